/*
 * Exercises the runtime's error handling. ErrorScope runs labelled steps and turns any exception
 * into a call to its handler. By default it also records the error in the shared Err() state,
 * unless built to leave that untouched. checked raises error 91 on an empty shared_ptr, and
 * runWithAbortRetryIgnore asks a chooser after each failure whether to repeat, skip or stop. Err()
 * is process-wide, so tests that set it clear it again.
 */
#include "platform/runtime/abort_retry_ignore.h"
#include "platform/runtime/checked_ref.h"
#include "platform/runtime/error_scope.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform::runtime;

TEST(ErrorScope, FailingStepIsReportedWithItsLabelAndTheProcedureGoesOn) {
    std::vector<std::pair<int, std::int32_t>> reports;
    ErrorScope scope([&](const PlatformError& e, int label) { reports.emplace_back(label, e.number); });
    int ran = 0;
    // step returns false when its callable throws and true when it completes, and the scope keeps
    // running later steps after a failure.
    EXPECT_FALSE(scope.step(3, [] { throw PlatformError(-2147203304, "LNS", "not online"); }));
    EXPECT_TRUE(scope.step(4, [&] { ++ran; }));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(3, -2147203304));
    EXPECT_EQ(ran, 1);
    // By default the failure is also copied into Err(), which keeps its number and description
    // after the step.
    EXPECT_EQ(Err().Number(), -2147203304);
    EXPECT_EQ(Err().Description(), "not online");
}

TEST(ErrorScope, AScopeThatReportsOnlyLeavesThePendingErrorAlone) {
    Err().Clear();
    Err().setNumber(7);
    int reports = 0;
    // With Pending::Untouched the handler is still called, but the error 7 set beforehand stays in
    // Err().
    ErrorScope scope([&](const PlatformError&, int) { ++reports; }, ErrorScope::Pending::Untouched);
    EXPECT_FALSE(scope.step(1, [] { throw PlatformError(5, "x", "y"); }));
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Err().Number(), 7);
    Err().Clear();
}

TEST(ErrorScope, ThrowingTestCountsAsHeld) {
    ErrorScope scope;
    // A test callable that throws counts as held (true) and adds one failure. One that returns
    // false is no failure, so failures() stays at 1.
    EXPECT_TRUE(scope.test(1, []() -> bool { throw PlatformError(5, "x", "y"); }));
    EXPECT_FALSE(scope.test(1, [] { return false; }));
    EXPECT_EQ(scope.failures(), 1);
}

TEST(ErrorScope, ForeignExceptionsBecomePlatformErrors) {
    PlatformError seen(0, "", "");
    ErrorScope scope([&](const PlatformError& e, int) { seen = e; });
    // A foreign exception is reported as kErrInvalidCall, with its what() text as the description.
    scope.step(0, [] { throw std::runtime_error("boom"); });
    EXPECT_EQ(seen.number, kErrInvalidCall);
    EXPECT_EQ(seen.description, "boom");
}

TEST(CheckedRef, EmptyReferenceRaisesError91) {
    std::shared_ptr<int> empty;
    try {
        checked(empty);
        FAIL();
    } catch (const PlatformError& e) {
        EXPECT_EQ(e.number, 91);
        EXPECT_EQ(e.description, "Object variable or With block variable not set");
    }
}

TEST(AbortRetryIgnore, RetryRepeatsIgnoreGoesOnAbortEnds) {
    int attempts = 0;
    std::vector<ErrorChoice> answers = {ErrorChoice::Retry, ErrorChoice::Ignore};
    // The answer Retry runs the step again and the next answer Ignore gives it up, so the step
    // runs twice and ends Ignored.
    auto outcome = runWithAbortRetryIgnore(
        [&] {
            ++attempts;
            throw PlatformError(6, "", "Overflow");
        },
        [&](const PlatformError&) {
            auto a = answers.front();
            answers.erase(answers.begin());
            return a;
        });
    EXPECT_EQ(outcome, StepOutcome::Ignored);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(runWithAbortRetryIgnore([] { throw PlatformError(6, "", ""); },
                                      [](const PlatformError&) { return ErrorChoice::Abort; }),
              StepOutcome::Aborted);
    // A step that does not throw never consults the chooser and ends Done.
    EXPECT_EQ(runWithAbortRetryIgnore([] {}, [](const PlatformError&) { return ErrorChoice::Abort; }),
              StepOutcome::Done);
}

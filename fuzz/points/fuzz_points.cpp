// Feeds arbitrary format names and value texts to every registered point
// class through the object server's fault injection.

#include "platform/lns/lns.h"
#include "platform/runtime/log_sink.h"
#include "platform/ui/scripted_message_boxes.h"
#include "point_cases.h"
#include "tests/support/temp_root.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace points_fuzz {

// A function-local static is created on first use, so the list exists even when another file's
// static initialisation reaches it first.
std::vector<PointCase>& cases() {
    static std::vector<PointCase> list;
    return list;
}

void script(platform::lns::FaultInjector& faults, const char* kind, const std::string& objectName,
            const FuzzInput& input) {
    using platform::lns::Times;
    const std::string k = kind;
    // Clearing first keeps faults queued for one input from answering the next.
    faults.clear();
    const bool foreign = (input.flags & kForeignError) != 0;
    auto fail = [&](const std::string& op, std::int32_t lnsNumber) {
        // The foreign flag swaps the LNS number for 6 in every raised failure; each failure is
        // raised once.
        faults.raise(k + op, objectName, foreign ? 6 : lnsNumber, "fuzzed failure", Times::Once);
    };
    if (input.flags & kFailFormatGet)
        fail(".FormatName", platform::lns::kErrNotOpen);
    if (input.flags & kFailFormatPut)
        fail(".FormatName=", platform::lns::kErrInvalidValue);
    if (input.flags & kFailValueGet)
        fail(".Value", platform::lns::kErrDeviceNotOnline);
    if (input.flags & kFailValuePut)
        fail(".Value=", platform::lns::kErrDeviceNotOnline);
    // Two answers each are queued for the format name and the value, first then second, each used
    // once.
    faults.returnText(k + ".FormatName", objectName, input.formatName, Times::Once);
    faults.returnText(k + ".FormatName", objectName, input.formatName2, Times::Once);
    faults.returnText(k + ".Value", objectName, input.valueText, Times::Once);
    faults.returnText(k + ".Value", objectName, input.valueText2, Times::Once);
}

void expectUnchanged(bool changed, const char* what) {
    if (changed) {
        std::fprintf(stderr, "%s left Changed set\n", what);
        // Aborting turns a left-set Changed flag into a crash the fuzzer records.
        std::abort();
    }
}

} // namespace points_fuzz

namespace {

// POINTS_FUZZ_CASES="SNVT_temp_p,SNVT_switch" narrows the run to those classes.
std::vector<points_fuzz::PointCase> selectedCases() {
    const char* only = std::getenv("POINTS_FUZZ_CASES");
    if (!only || !*only)
        return points_fuzz::cases();
    // Commas around both sides make only whole names match: SNVT_temp does not select SNVT_temp_p.
    const std::string wanted = std::string(",") + only + ",";
    std::vector<points_fuzz::PointCase> selected;
    for (const auto& c : points_fuzz::cases())
        if (wanted.find(std::string(",") + c.name + ",") != std::string::npos)
            selected.push_back(c);
    return selected;
}

// Splits data at 0xFF bytes into up to four texts.
points_fuzz::FuzzInput decode(const std::uint8_t* data, std::size_t size) {
    points_fuzz::FuzzInput input;
    if (size >= 1)
        input.flags = data[0];
    // Byte 0 is the flags and bytes 1 to 8 the value; an input shorter than 9 bytes keeps the
    // default value and gets no texts.
    if (size >= 9) {
        std::memcpy(&input.value, data + 1, sizeof input.value);
        data += 9;
        size -= 9;
    } else {
        size = 0;
    }
    std::string* fields[] = {&input.formatName, &input.valueText, &input.formatName2, &input.valueText2};
    std::size_t field = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // 0xFF moves to the next text, so no text can contain it; the fourth 0xFF ends decoding
        // and later bytes are dropped.
        if (data[i] == 0xFF) {
            if (++field == 4)
                break;
            continue;
        }
        fields[field]->push_back(static_cast<char>(data[i]));
    }
    return input;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // These statics are set up on the first input only; the case list is chosen once too, so a
    // later change to the variable is not seen.
    static test_support::TempRoot root;
    static auto boxes = platform::ui::ScriptedMessageBoxes::install();
    static const bool quiet = [] {
        platform::runtime::setLogSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    static const std::vector<points_fuzz::PointCase> list = selectedCases();
    if (size < 1 || list.empty())
        return 0;
    // The first byte picks the case modulo the count, so with 30 cases byte 65 picks case 5; the
    // rest of the bytes are the case's input.
    const auto& point = list[data[0] % list.size()];
    point.run(decode(data + 1, size - 1));
    // The scripted message boxes are cleared after every input, after the case has run.
    boxes->clear();
    return 0;
}

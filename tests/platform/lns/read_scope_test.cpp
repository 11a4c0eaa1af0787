/*
 * Tests ReadScope, which holds the reads made through one server to a single snapshot. The fixture
 * adds a second server, and its handle theirs_ writes the same nvoSpaceTemp that mine_ reads.
 * Inside a scope, mine_ keeps its snapshot until this server writes; a failed write leaves the
 * scope reading. Nested scopes keep the outer snapshot. A null object or a closed network gives a
 * scope that does nothing. Recorded calls, scripted texts and faults, and removed points behave
 * the same inside a scope as outside.
 */
#include "tests/platform/lns/lns_fixture.h"

namespace lns_test {
namespace {

using namespace platform::lns;

class ReadScopes : public LnsFixture {
  protected:
    void SetUp() override {
        LnsFixture::SetUp();
        other_ = openServer();
        mine_ = device_->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
        theirs_ = deviceOf(*other_)->Interface()->NetworkVariables()->Item("nvoSpaceTemp");
    }
    std::shared_ptr<LcaObjectServer> other_;
    std::shared_ptr<NetworkVariable> mine_;
    std::shared_ptr<NetworkVariable> theirs_;
};

TEST_F(ReadScopes, AScopeReadsOneSnapshotAndTheNextScopeSeesOtherWrites) {
    {
        // The scope is taken on the device, and reads through mine_, a point of that device, are
        // held by it.
        ReadScope reads(device_.get());
        ASSERT_TRUE(reads.active());
        EXPECT_EQ(mine_->Value(), "0\t0");
        theirs_->setRawValue({1, 2});
        // The other server's {1,2} is not seen while the snapshot lasts.
        EXPECT_EQ(mine_->Value(), "0\t0");
        {
            // Ending the nested scope does not end the outer one's snapshot.
            ReadScope nested(mine_);
            EXPECT_EQ(mine_->Value(), "0\t0");
        }
        EXPECT_EQ(mine_->Value(), "0\t0");
    }
    // With the outer scope gone, the next read sees the other server's write.
    EXPECT_EQ(mine_->Value(), "1\t2");
}

TEST_F(ReadScopes, AWriteInsideAScopeLosesNothingAnotherProgramWrote) {
    auto otherPoint = device_->Interface()->NetworkVariables()->Item("nviOccManCmd");
    ReadScope reads(device_.get());
    EXPECT_EQ(mine_->Value(), "0\t0");
    theirs_->setRawValue({3, 4});
    // This server's own write ends the snapshot. The next reads then show both the other server's
    // {3,4} and this write's {1}, and the other server also reads {1}.
    otherPoint->setRawValue({1});
    // The write ended the old snapshot: both writes show.
    EXPECT_EQ(mine_->Value(), "3\t4");
    EXPECT_EQ(otherPoint->rawValue(), (codecs::Bytes{1}));
    EXPECT_EQ(deviceOf(*other_)->Interface()->NetworkVariables()->Item("nviOccManCmd")->rawValue(),
              (codecs::Bytes{1}));
}

TEST_F(ReadScopes, AFailedWriteInsideAScopeKeepsTheScopeReading) {
    ReadScope reads(device_.get());
    // Three bytes for a two-byte variable are refused with kErrInvalidValue.
    EXPECT_EQ(errorOf([&] { mine_->setRawValue({1, 2, 3}); }).number, kErrInvalidValue);
    theirs_->setRawValue({5, 6});
    // The first read after the failed write takes a fresh snapshot showing 5\t6, and the scope
    // still holds it: the later {7,8} stays unseen.
    EXPECT_EQ(mine_->Value(), "5\t6");
    theirs_->setRawValue({7, 8});
    EXPECT_EQ(mine_->Value(), "5\t6");
}

TEST_F(ReadScopes, NoObjectOrAClosedNetworkGivesAScopeThatDoesNothing) {
    // A null object gives an inactive scope rather than an error.
    EXPECT_FALSE(ReadScope(nullptr).active());
    auto device = device_;
    network_->Close();
    // A scope taken on a device of a closed network is inactive, and reads through that device
    // still raise kErrNotOpen.
    ReadScope reads(device.get());
    EXPECT_FALSE(reads.active());
    EXPECT_EQ(errorOf([&] { device->State(); }).number, kErrNotOpen);
}

TEST_F(ReadScopes, ClosingTheNetworkInsideAScopeIsSafe) {
    ReadScope reads(device_.get());
    EXPECT_EQ(mine_->Value(), "0\t0");
    network_->Close();
    // Reads after the network closes inside a scope raise kErrNotOpen rather than using the
    // abandoned snapshot.
    EXPECT_EQ(errorOf([&] { mine_->Value(); }).number, kErrNotOpen);
}

// The snapshot's rows answer the gets, but every get is still recorded, and
// a scripted text or fault still wins, exactly as outside a scope.
TEST_F(ReadScopes, GetsInsideAScopeAreRecordedAndScriptedAsOutside) {
    auto& faults = server_->faults();
    auto cp = device_->Interface()->LonMarkObjects()->Item(2)->ConfigProperties()->Item("UCPTlowTempProt");
    const auto reads = [&] {
        return mine_->FormatName() + "|" + mine_->Value() + "|" + cp->FormatName() + "|" + cp->Value();
    };
    // Calls are cleared before each batch, so both lists hold just the four gets of reads(), once
    // outside and once inside the scope.
    faults.clearCalls();
    const auto outsideTexts = reads();
    const auto outsideCalls = faults.calls();
    ReadScope scope(device_.get());
    faults.clearCalls();
    EXPECT_EQ(reads(), outsideTexts);
    EXPECT_EQ(faults.calls(), outsideCalls);
    EXPECT_EQ(outsideCalls.size(), 4u);

    // The scripted text is keyed by method and point name, and it overrides the snapshot's value.
    faults.returnText("NetworkVariable.FormatName", "nvoSpaceTemp", "SNVT_temp_p#SI");
    EXPECT_EQ(mine_->FormatName(), "SNVT_temp_p#SI");
    faults.raise("ConfigProperty.Value", "", 42, "no answer");
    // The scripted fault's number, 42, comes back as the PlatformError's number.
    EXPECT_EQ(errorOf([&] { cp->Value(); }).number, 42);
}

TEST_F(ReadScopes, APointGoneInsideAScopeRaisesAsOutside) {
    auto cp = device_->Interface()->LonMarkObjects()->Item(2)->ConfigProperties()->Item("UCPTlowTempProt");
    ReadScope scope(device_.get());
    EXPECT_EQ(mine_->Value(), "0\t0");
    EXPECT_FALSE(cp->Value().empty());
    // Once the device is removed, its points raise kErrItemNotFound inside the scope instead of
    // answering from the snapshot.
    system_->Subsystems()->Item("Subsystem 1")->AppDevices()->Remove(device_->Name());
    EXPECT_EQ(errorOf([&] { mine_->Value(); }).number, kErrItemNotFound);
    EXPECT_EQ(errorOf([&] { mine_->FormatName(); }).number, kErrItemNotFound);
    EXPECT_EQ(errorOf([&] { cp->Value(); }).number, kErrItemNotFound);
    EXPECT_EQ(errorOf([&] { cp->FormatName(); }).number, kErrItemNotFound);
}

} // namespace
} // namespace lns_test

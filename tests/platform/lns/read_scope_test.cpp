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
        ReadScope reads(device_.get());
        ASSERT_TRUE(reads.active());
        EXPECT_EQ(mine_->Value(), "0\t0");
        theirs_->setRawValue({1, 2});
        EXPECT_EQ(mine_->Value(), "0\t0");
        {
            ReadScope nested(mine_);
            EXPECT_EQ(mine_->Value(), "0\t0");
        }
        EXPECT_EQ(mine_->Value(), "0\t0");
    }
    EXPECT_EQ(mine_->Value(), "1\t2");
}

TEST_F(ReadScopes, AWriteInsideAScopeLosesNothingAnotherProgramWrote) {
    auto otherPoint = device_->Interface()->NetworkVariables()->Item("nviOccManCmd");
    ReadScope reads(device_.get());
    EXPECT_EQ(mine_->Value(), "0\t0");
    theirs_->setRawValue({3, 4});
    otherPoint->setRawValue({1});
    // The write ended the old snapshot: both writes show.
    EXPECT_EQ(mine_->Value(), "3\t4");
    EXPECT_EQ(otherPoint->rawValue(), (codecs::Bytes{1}));
    EXPECT_EQ(deviceOf(*other_)->Interface()->NetworkVariables()->Item("nviOccManCmd")->rawValue(),
              (codecs::Bytes{1}));
}

TEST_F(ReadScopes, AFailedWriteInsideAScopeKeepsTheScopeReading) {
    ReadScope reads(device_.get());
    EXPECT_EQ(errorOf([&] { mine_->setRawValue({1, 2, 3}); }).number, kErrInvalidValue);
    theirs_->setRawValue({5, 6});
    EXPECT_EQ(mine_->Value(), "5\t6");
    theirs_->setRawValue({7, 8});
    EXPECT_EQ(mine_->Value(), "5\t6");
}

TEST_F(ReadScopes, NoObjectOrAClosedNetworkGivesAScopeThatDoesNothing) {
    EXPECT_FALSE(ReadScope(nullptr).active());
    auto device = device_;
    network_->Close();
    ReadScope reads(device.get());
    EXPECT_FALSE(reads.active());
    EXPECT_EQ(errorOf([&] { device->State(); }).number, kErrNotOpen);
}

TEST_F(ReadScopes, ClosingTheNetworkInsideAScopeIsSafe) {
    ReadScope reads(device_.get());
    EXPECT_EQ(mine_->Value(), "0\t0");
    network_->Close();
    EXPECT_EQ(errorOf([&] { mine_->Value(); }).number, kErrNotOpen);
}

} // namespace
} // namespace lns_test

/*
 * Builds the small network every object-server test starts from. SetUp starts fault listening on
 * the server, then creates and opens the network, opens its first system, imports smallInterface
 * into a template and adds one commissioned, online device from it. openServer opens a second
 * server on the same folder with the network and system 1 open. deviceOf walks a given server's
 * tree by name down to that device, so a test can compare what two separate handles see.
 */
#include "tests/platform/lns/lns_fixture.h"

namespace lns_test {

using namespace platform::lns;

xfb::DeviceInterface smallInterface() {
    xfb::DeviceInterface iface;
    iface.programId = kProgramId;
    // The object at index 2 is the one that owns UCPTlowTempProt below; tests reach it with
    // LonMarkObjects()->Item(2).
    iface.lonMarkObjects = {{0, "Virtual", 0}, {1, "Node", 0}, {2, "WSHP", 20001}};
    iface.networkVariables = {
        {"nvoSpaceTemp", 0, xfb::Direction::Output, "SNVT_temp_p", 2, "@2|1"},
        {"nviOccManCmd", 1, xfb::Direction::Input, "SNVT_occupancy", 1, ""},
        {"nvoCurrentAlarm", 2, xfb::Direction::Output, "SNVT_str_asc", 31, ""},
    };
    iface.configProperties = {
        {"UCPTlowTempProt", "UCPTtemp_p", 2, {xfb::CpOwner::Kind::LonMarkObject, 2, ""}, {0x00, 0x23}},
        {"SCPTlocation",
         "SCPT_str_asc",
         31,
         {xfb::CpOwner::Kind::LonMarkObject, 1, ""},
         codecs::Bytes(31, 0)},
        {"SCPTbypassTime",
         "SCPTbypassTime",
         2,
         {xfb::CpOwner::Kind::NetworkVariable, 0, "nviOccManCmd"},
         {0, 120}},
    };
    return iface;
}

void LnsFixture::SetUp() {
    server_ = LcaObjectServer::create();
    // Fault listening starts before Open, so the read-scope tests can later read and script calls
    // through server_->faults().
    server_->faults().listen();
    server_->Open();
    network_ = server_->createNetwork(kNetwork);
    network_->Open();
    system_ = network_->Systems()->Item(1);
    system_->Open();
    template_ = system_->TemplateLibrary()->DeviceTemplates()->Add("WSHP template", 1);
    template_->importInterface(smallInterface());
    auto subsystem = system_->Subsystems()->Add("Subsystem 1");
    // nvoSpaceTemp is given the format RAW, which is why its two bytes read back as tab-separated
    // text such as "0\t0".
    device_ = subsystem->AppDevices()->Add("WSHP-1", template_, {{"nvoSpaceTemp", "RAW"}});
    device_->setCommissioned(true);
    device_->setState(kStateOnline);
}

std::shared_ptr<LcaObjectServer> LnsFixture::openServer() {
    auto server = LcaObjectServer::create();
    server->Open();
    auto network = server->Networks()->Item(kNetwork);
    network->Open();
    network->Systems()->Item(1)->Open();
    return server;
}

// Every link is looked up on the given server, so the result is that server's own handle, not
// device_.
std::shared_ptr<AppDevice> LnsFixture::deviceOf(LcaObjectServer& server) {
    return server.Networks()
        ->Item(kNetwork)
        ->Systems()
        ->Item(1)
        ->Subsystems()
        ->Item("Subsystem 1")
        ->AppDevices()
        ->Item("WSHP-1");
}

} // namespace lns_test

// The child of BM_OpenToFirstReadFreshProcess: in a fresh process, opens the
// object server, the network named by argv[1] (in $LNS_ROOT) and its first
// system, resolves "Subsystem 1/WSHP-1", reads nvoSpaceTemp and writes the
// seconds that took, as a raw double, to stdout.

#include "platform/lns/lns.h"

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    using namespace platform::lns;
    if (argc != 2)
        return 2;
    const auto start = std::chrono::steady_clock::now();
    try {
        auto server = LcaObjectServer::create();
        server->Open();
        auto network = server->Networks()->Item(argv[1]);
        network->Open();
        auto system = network->Systems()->Item(1);
        system->Open();
        auto device = system->Subsystems()->Item("Subsystem 1")->AppDevices()->Item("WSHP-1");
        if (device->Interface()->NetworkVariables()->Item("nvoSpaceTemp")->Value().empty())
            return 1;
    } catch (...) {
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return std::fwrite(&seconds, sizeof seconds, 1, stdout) == 1 ? 0 : 1;
}

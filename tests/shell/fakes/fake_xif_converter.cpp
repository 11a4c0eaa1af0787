// A stand-in for the XIF converter whose behaviour the test picks through
// $WSHP_FAKE_CONVERTER: "write" writes a small .XFB (argv[2]) and succeeds,
// "fail" writes nothing and exits with 3, "hang" sleeps far beyond any wait,
// "exit-only" succeeds without writing. Each run appends its arguments to
// $WSHP_FAKE_CONVERTER_LOG when that is set.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    const char* mode = std::getenv("WSHP_FAKE_CONVERTER");
    const std::string behaviour = mode ? mode : "write";
    if (const char* log = std::getenv("WSHP_FAKE_CONVERTER_LOG")) {
        std::ofstream out(log, std::ios::app);
        for (int i = 1; i < argc; ++i)
            out << argv[i] << (i + 1 < argc ? "\t" : "\n");
    }
    if (argc != 3)
        return 2;
    if (behaviour == "fail")
        return 3;
    if (behaviour == "hang") {
        std::this_thread::sleep_for(std::chrono::minutes(10));
        return 0;
    }
    if (behaviour == "write")
        std::ofstream(argv[2], std::ios::binary) << "XFB\n";
    return 0;
}

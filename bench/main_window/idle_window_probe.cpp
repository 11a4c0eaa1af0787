// One figure of the idle window, taken in a process of its own so that the
// Qt platform is the one asked for (QT_QPA_PLATFORM, set by the benchmark
// that starts it) and nothing else runs beside the window: the configured
// window shown on the status tab, polling every POLL-MS (0: polling stopped),
// left alone inside Qt's own loop for SPAN-MS. Writes one line to OUT-FILE:
// "voluntary involuntary cpu_ms seconds", the context switches of all the
// process's threads (Qt's own X event thread among them) and their CPU time.
//
// usage: idle_window_probe POLL-MS SPAN-MS OUT-FILE

#include "bench/main_window/configured_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

double milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
}

void waitInQtLoop(int ms) {
    QEventLoop wait;
    QTimer::singleShot(ms, &wait, &QEventLoop::quit);
    wait.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: idle_window_probe POLL-MS SPAN-MS OUT-FILE\n");
        return 2;
    }
    const int pollMs = std::stoi(argv[1]);
    const int spanMs = std::stoi(argv[2]);
    auto& c = bench_window::configured();
    platform::ui::qt::QtFrontEnd frontEnd;
    c.window->Show();
    QApplication::processEvents();
    c.window->tabData.setTab(0);
    c.window->tmrActivity.setEnabled(false);
    c.window->tmrOverview.setEnabled(false);
    if (pollMs > 0) {
        c.window->tmrOverview.setInterval(pollMs);
        c.window->tmrOverview.setEnabled(true);
    }
    // The window's first paint, the first tick's filling of the boxes and
    // what they left behind, not counted.
    waitInQtLoop(pollMs + 1000);

    rusage before{}, after{};
    ::getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    waitInQtLoop(spanMs);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ::getrusage(RUSAGE_SELF, &after);

    const double cpuMs = milliseconds(after.ru_utime) + milliseconds(after.ru_stime) -
                         milliseconds(before.ru_utime) - milliseconds(before.ru_stime);
    std::ofstream(argv[3]) << (after.ru_nvcsw - before.ru_nvcsw) << ' '
                           << (after.ru_nivcsw - before.ru_nivcsw) << ' ' << cpuMs << ' ' << seconds << '\n';
    c.window->tmrOverview.setEnabled(false);
    c.window->Hide();
    return 0;
}

// director read DEVICE-PATH [--mode N]: binds the device model to the device,
// reads it in read mode N (99, every point, unless given) and prints each
// point of that mode's list with the values the model holds after the read:
// label TAB fields ("nvoSpaceTemp<TAB>Value=72.14"), the label being the one
// `show` prints and `set` takes. What the model and its
// points log goes to the error stream, as do their message boxes.

#include "device/point_table.h"
#include "device/vantorx_wshp.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/log_sink.h"
#include "platform/runtime/outside_text.h"
#include "platform/runtime/platform_error.h"
#include "platform/ui/message_box.h"
#include "tools/director/command_registry.h"
#include "tools/director/console_message_boxes.h"
#include "tools/director/context.h"
#include "tools/director/device_points.h"

#include <cstdint>
#include <memory>
#include <ostream>

namespace director {
namespace {

constexpr std::int16_t kAllPoints = 99;

// Log lines and boxes go to the error stream while the command runs.
class ModelOutput {
  public:
    explicit ModelOutput(std::ostream& err) : err_(err) {
        previousSink_ = platform::runtime::setLogSink(
            [this](const std::string& line) { err_ << "log: " << line << '\n'; });
        previousBoxes_ = platform::ui::setMessageBoxService(
            std::make_shared<ConsoleMessageBoxes>(err_, std::deque<std::string>{}, refuseAnswerAndExit));
    }
    ~ModelOutput() {
        platform::runtime::setLogSink(std::move(previousSink_));
        platform::ui::setMessageBoxService(std::move(previousBoxes_));
    }
    ModelOutput(const ModelOutput&) = delete;
    ModelOutput& operator=(const ModelOutput&) = delete;

  private:
    std::ostream& err_;
    platform::runtime::LogSink previousSink_;
    std::shared_ptr<platform::ui::MessageBoxService> previousBoxes_;
};

std::int16_t modeOf(const std::string& text) {
    try {
        return platform::runtime::textToInt16(text);
    } catch (const platform::runtime::PlatformError&) {
        throw UsageError("--mode takes a whole number from -32768 to 32767 (0 to 4 for one tab, 99 for every "
                         "point), not " +
                         platform::runtime::quoteOutsideText(text) + ".");
    }
}

int read(Context& context, const Args& args) {
    std::string path;
    std::int16_t mode = kAllPoints;
    bool switchesDone = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (!switchesDone && args[i] == kEndOfSwitches) {
            switchesDone = true;
        } else if (!switchesDone && args[i] == "--mode") {
            if (i + 1 >= args.size())
                throw UsageError("--mode needs a read mode.");
            mode = modeOf(args[++i]);
        } else if (path.empty()) {
            path = args[i];
        } else {
            throw UsageError("read takes one device path, NETWORK/SUBSYSTEM/DEVICE.");
        }
    }
    if (path.empty())
        throw UsageError("read takes one device path, NETWORK/SUBSYSTEM/DEVICE.");

    auto where = context.openDevice(path);
    ModelOutput output(context.err());
    device::VANTORXWSHP model;
    model.setDevice(where.device);
    model.ReadDevice(mode);

    const auto list = device::readList(mode);
    context.out() << "device " << path << ": read mode " << mode << ", " << list.size() << " points\n";
    int failures = 0;
    for (auto member : list) {
        context.out() << labelOfMember(*where.device, member) << '\t';
        try {
            context.out() << device::fieldsText(device::pointFields(model, member)) << '\n';
        } catch (const platform::runtime::PlatformError& e) {
            ++failures;
            context.out() << '\n';
            context.err() << "director: " << labelOfMember(*where.device, member) << ": " << e.description
                          << '\n';
        }
    }
    return failures == 0 ? 0 : 1;
}

const DirectorCommand kCommand{"read", "DEVICE-PATH [--mode N]",
                               "read the device with the device model in read mode N (99: every point) and "
                               "print the values it holds",
                               read};

} // namespace
} // namespace director

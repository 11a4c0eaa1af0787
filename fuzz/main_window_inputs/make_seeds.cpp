// Writes the fuzz target's seeds into the folder named on the command line:
// focus passes over every input box with the texts the window shows for the
// demo device, and with those texts changed, leaving by every road the
// target knows. Real texts get the fuzzer past "no number" at once.
//
//   make_main_window_seeds fuzz/corpus/main_window_inputs

#include "fuzz/main_window_inputs/input_targets.h"
#include "main_window/form/main_form.h"
#include "platform/runtime/conversions.h"
#include "platform/runtime/platform_error.h"
#include "tests/support/demo/demo_window.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

using fuzz_inputs::InputTarget;

// What a box shows before a refresh gave it a value.
constexpr const char* kNoValue = "---";

// The text each box shows once every tab was refreshed.
std::map<InputTarget, std::string> shownTexts(test_support::DemoWindow& demo) {
    std::map<InputTarget, std::string> shown;
    for (int tab = main_window::form::kTabStatus; tab <= main_window::form::kTabJumpers; ++tab) {
        try {
            // A refresh fills the tab shown.
            demo.window.tabData.setTab(tab);
            demo.window.RefreshMainForm(static_cast<std::int16_t>(tab));
        } catch (const platform::runtime::PlatformError&) {
        }
        for (const auto& target : fuzz_inputs::inputTargets()) {
            auto& box = demo.window.control(target.first, target.second);
            std::string text;
            if (auto* t = dynamic_cast<platform::ui::TextBox*>(&box))
                text = t->Text();
            else
                text = dynamic_cast<platform::ui::ComboBox&>(box).Text();
            if (!text.empty() && text != kNoValue)
                shown[target] = text;
        }
    }
    return shown;
}

// A text one step away: a number one higher, a list item the next one.
std::string changed(const InputTarget& target, const std::string& text) {
    for (const auto& box : main_window::comboBoxes()) {
        if (target.first != box.control.name)
            continue;
        for (std::size_t i = 0; i < box.choices.size(); ++i)
            if (box.choices[i].text == text)
                return std::string(box.choices[(i + 1) % box.choices.size()].text);
        return std::string(box.choices.front().text);
    }
    try {
        return platform::runtime::numberToText(platform::runtime::toNumber(text) + 1);
    } catch (const platform::runtime::PlatformError&) {
        return text + "x";
    }
}

void writeSeed(const std::filesystem::path& file, const std::map<InputTarget, std::string>& shown,
               bool change, unsigned char flags, bool switchUnitFirst) {
    const auto targets = fuzz_inputs::inputTargets();
    std::string bytes;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const auto it = shown.find(targets[i]);
        const std::string text = it == shown.end() ? "" : it->second;
        unsigned char stepFlags = flags;
        if (switchUnitFirst && i == 0)
            stepFlags |= fuzz_inputs::kSwitchUnit;
        bytes.push_back(static_cast<char>(i));
        bytes.push_back(static_cast<char>(stepFlags));
        bytes += change ? changed(targets[i], text) : text;
        bytes.push_back(static_cast<char>(fuzz_inputs::kEndOfText));
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_main_window_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    test_support::StandaloneDemoWindow standalone;
    const auto shown = shownTexts(*standalone.window);

    using namespace fuzz_inputs;
    struct Seed {
        const char* name;
        bool change;
        unsigned char flags;
        bool switchUnitFirst;
    } seeds[] = {
        {"focus_pass_shown", false, 0, false},
        {"focus_pass_changed", true, 0, false},
        {"focus_pass_changed_leaving", true, kLeave, false},
        {"focus_pass_changed_no_validation", true, kLeave | kNoValidation, false},
        {"focus_pass_changed_refreshing", true, kRefresh, false},
        {"focus_pass_changed_celsius", true, 0, true},
    };
    for (const auto& seed : seeds)
        writeSeed(folder / seed.name, shown, seed.change, seed.flags, seed.switchUnitFirst);
    std::cout << "wrote " << std::size(seeds) << " seeds for " << inputTargets().size() << " boxes ("
              << shown.size() << " showing a text) to " << folder.string() << '\n';
    return 0;
}

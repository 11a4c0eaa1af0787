/*
 * Implements a file dialog value object and a swappable process-wide service that answers it.
 * ShowOpen asks the current service and stores the chosen name. With no service or no choice,
 * FileName stays unchanged and the cancel error is raised only when CancelError is set.
 * ScriptedFileDialogs records each dialog and replays a list of answers in order.
 */
#include "platform/ui/file_dialog.h"

#include "platform/ui/ui_errors.h"

namespace platform::ui {

namespace {
std::shared_ptr<FileDialogService>& current() {
    // Heap-allocated and never destroyed, like the event loop.
    static auto* s = new std::shared_ptr<FileDialogService>();
    return *s;
}
} // namespace

std::string FileDialog::FileTitle() const {
    // "C:\dir/a.txt" gives "a.txt"; a name with no separator is returned whole.
    auto pos = FileName.find_last_of("\\/");
    return pos == std::string::npos ? FileName : FileName.substr(pos + 1);
}

std::vector<std::pair<std::string, std::string>> FileDialog::filters() const {
    std::vector<std::string> parts;
    std::string part;
    for (char c : Filter) {
        if (c == '|') {
            parts.push_back(part);
            part.clear();
        } else
            part.push_back(c);
    }
    if (!Filter.empty())
        parts.push_back(part);
    std::vector<std::pair<std::string, std::string>> out;
    // Pairs description and pattern: "Text|*.txt|All|*.*" gives ("Text","*.txt") and
    // ("All","*.*"); an unpaired last part is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
        out.emplace_back(parts[i], parts[i + 1]);
    return out;
}

void FileDialog::ShowOpen() {
    // Holds its own reference, so replacing the service during the call keeps this one alive.
    auto service = current();
    std::optional<std::string> chosen = service ? service->openFile(*this) : std::nullopt;
    if (chosen) {
        FileName = *chosen;
        return;
    }
    if (CancelError)
        raiseUi(kErrCancelSelected);
}

std::shared_ptr<FileDialogService> setFileDialogService(std::shared_ptr<FileDialogService> service) {
    auto previous = std::move(current());
    current() = std::move(service);
    return previous;
}

std::optional<std::string> ScriptedFileDialogs::openFile(const FileDialog& dialog) {
    shown_.push_back(dialog);
    // Once the script runs out, it answers nothing, which ShowOpen treats as a cancel.
    if (next_ >= script_.size())
        return std::nullopt;
    return script_[next_++];
}

} // namespace platform::ui

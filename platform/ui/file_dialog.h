#pragma once
// The file-open dialog as a control-like model: title, start folder, filter,
// flags and the chosen path. ShowOpen asks the installed service (a Qt dialog
// in the program, a scripted answer in tests); a cancel raises error 32755
// when CancelError is set, else leaves FileName as it was.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

// Flags the program may pass; the model keeps them and the Qt dialog honours
// the file-must-exist ones.
inline constexpr long cdlOFNReadOnly = 0x1;
inline constexpr long cdlOFNHideReadOnly = 0x4;
inline constexpr long cdlOFNPathMustExist = 0x800;
inline constexpr long cdlOFNFileMustExist = 0x1000;

class FileDialog {
  public:
    std::string DialogTitle;
    std::string InitDir;
    // "Description|*.ext|Other|*.a;*.b", as pairs separated by "|".
    std::string Filter;
    int FilterIndex = 1;
    long Flags = 0;
    bool CancelError = false;
    std::string FileName;          // full path, the chosen one after ShowOpen
    std::string FileTitle() const; // the name part of FileName

    void ShowOpen();

    // The filter as (description, patterns) pairs.
    std::vector<std::pair<std::string, std::string>> filters() const;
};

class FileDialogService {
  public:
    virtual ~FileDialogService() = default;
    // The chosen path, or nothing when cancelled.
    virtual std::optional<std::string> openFile(const FileDialog& dialog) = 0;
};

std::shared_ptr<FileDialogService> setFileDialogService(std::shared_ptr<FileDialogService> service);

// Tests: answers from a script and records each dialog shown.
class ScriptedFileDialogs : public FileDialogService {
  public:
    void choose(std::string path) { script_.push_back(std::move(path)); }
    void cancel() { script_.push_back(std::nullopt); }
    std::optional<std::string> openFile(const FileDialog& dialog) override;
    const std::vector<FileDialog>& shown() const { return shown_; }

  private:
    std::vector<std::optional<std::string>> script_;
    std::size_t next_ = 0;
    std::vector<FileDialog> shown_;
};

} // namespace platform::ui

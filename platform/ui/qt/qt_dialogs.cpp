/*
 * Shows the model's message boxes and file-open dialogs with Qt and maps the user's choice back to
 * model values. Each dialog is opened without blocking. The caller then waits in the program's
 * event loop until the dialog's finished signal sets a flag or the dialog is no longer visible.
 * The result is read only after that wait.
 */
#include "platform/ui/qt/qt_dialogs.h"

#include "platform/runtime/native_path.h"
#include "platform/ui/event_loop.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <map>

namespace platform::ui::qt {

namespace {

QMessageBox::StandardButton standardOf(MsgBoxResult r) {
    switch (r) {
    case MsgBoxResult::OK:
        return QMessageBox::Ok;
    case MsgBoxResult::Cancel:
        return QMessageBox::Cancel;
    case MsgBoxResult::Abort:
        return QMessageBox::Abort;
    case MsgBoxResult::Retry:
        return QMessageBox::Retry;
    case MsgBoxResult::Ignore:
        return QMessageBox::Ignore;
    case MsgBoxResult::Yes:
        return QMessageBox::Yes;
    case MsgBoxResult::No:
        return QMessageBox::No;
    }
    // Reached only by a value outside the listed results, which gets an OK button.
    return QMessageBox::Ok;
}

QMessageBox::Icon iconOf(MsgBoxIcon i) {
    switch (i) {
    case MsgBoxIcon::Critical:
        return QMessageBox::Critical;
    case MsgBoxIcon::Question:
        return QMessageBox::Question;
    case MsgBoxIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgBoxIcon::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// "Text files|*.txt;*.log" becomes "Text files (*.txt *.log)".
QString qtFilter(const FileDialog& d) {
    // Each pair becomes one Qt filter; QFileDialog splits the joined string at ";;".
    QStringList parts;
    for (const auto& [description, patterns] : d.filters())
        parts << QString::fromStdString(description) + " (" +
                     QString::fromStdString(patterns).replace(';', ' ') + ")";
    return parts.join(";;");
}

} // namespace

MsgBoxResult QtMessageBoxService::show(const MessageBoxRequest& request) {
    QMessageBox box(iconOf(request.icon), QString::fromStdString(request.title),
                    QString::fromStdString(request.text));
    // Device texts reach message boxes: never read them as markup.
    box.setTextFormat(Qt::PlainText);
    // Each addButton makes a new button, so the clicked button's pointer is the key back to the
    // result.
    std::map<QAbstractButton*, MsgBoxResult> answers;
    for (int i = 0; i < buttonCount(request.buttons); ++i) {
        MsgBoxResult r = buttonAt(request.buttons, i);
        QPushButton* b = box.addButton(standardOf(r));
        answers[b] = r;
        // An index that matches no button leaves Qt's own default choice.
        if (i == request.defaultButton)
            box.setDefaultButton(b);
    }
    box.setWindowModality(Qt::ApplicationModal);
    bool done = false;
    // The connection's context is the box, so it ends with the box; the flag lives in this call's
    // frame.
    QObject::connect(&box, &QMessageBox::finished, &box, [&done] { done = true; });
    box.open();
    eventLoop().waitWhile([&] { return !done && box.isVisible(); });
    auto it = answers.find(box.clickedButton());
    // A clicked button not found here, such as none at all, leaves the answer to escapeAnswer.
    return it == answers.end() ? escapeAnswer(request) : it->second;
}

std::optional<std::string> QtFileDialogService::openFile(const FileDialog& d) {
    QString start;
    if (!d.InitDir.empty())
        start = QString::fromStdString(platform::runtime::toNativePath(d.InitDir).string());
    QFileDialog dialog(nullptr, QString::fromStdString(d.DialogTitle), start, qtFilter(d));
    // With the must-exist flag the user can pick only an existing file; otherwise any name is
    // accepted.
    dialog.setFileMode((d.Flags & cdlOFNFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setWindowModality(Qt::ApplicationModal);
    auto filters = dialog.nameFilters();
    // FilterIndex counts from 1, so 2 selects the second filter; 0 or a number past the last keeps
    // Qt's default.
    if (d.FilterIndex >= 1 && d.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[d.FilterIndex - 1]);
    bool done = false;
    QObject::connect(&dialog, &QDialog::finished, &dialog, [&done] { done = true; });
    dialog.open();
    eventLoop().waitWhile([&] { return !done && dialog.isVisible(); });
    // Cancel or an empty selection gives nullopt; otherwise only the first selected file is
    // returned.
    if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

} // namespace platform::ui::qt

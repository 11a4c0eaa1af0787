/*
 * Builds a hidden dialog form and uses its file dialog to let the user pick an XIF file whose
 * program ID fits the one asked for. LocateXifFile loads the form for one question and drops it
 * afterwards. If a file was chosen, it passes that file to MakeXfbFile and returns the result.
 */
#include "shell/f_hidden.h"

#include "platform/ui/form_handle.h"
#include "shell/module_state.h"
#include "shell/program_id_range.h"
#include "shell/xif_files.h"

namespace shell {

namespace {
constexpr const char* kCaption = "None";
constexpr const char* kTitle = "Locate the XIF file with Program ID ";
constexpr const char* kFilter = "External Interface Files (*.XIF)|*.XIF";
// Only an existing file can be chosen; the read-only check box is hidden.
constexpr long kFlags = platform::ui::cdlOFNFileMustExist | platform::ui::cdlOFNHideReadOnly;
} // namespace

FHidden::FHidden() : Form("fHidden") {
    setCaption(kCaption);
    setControlBox(false);
    setMinButton(false);
    setMaxButton(false);
    setBorderStyle(platform::ui::kBorderFixedDialog);
    setShowInTaskbar(false);
    centerOnScreen();
}

std::string FHidden::DlgXIF(const std::string& importStr, const std::string& progIdStr) {
    try {
        // With CancelError set, Cancel raises an error, which the catch below turns into an empty
        // result.
        ComDlg.CancelError = true;
        ComDlg.Flags = kFlags;
        ComDlg.DialogTitle = kTitle + progIdStr;
        ComDlg.InitDir = importStr;
        ComDlg.Filter = kFilter;
        ComDlg.FilterIndex = 1;
        ComDlg.FileName.clear();
        ComDlg.ShowOpen();

        // Takes the first kPrefixLength characters of the file's program ID. The file is accepted
        // when progIdStr equals the candidate built for any model from kHighestModel down to
        // kLowestModel.
        const std::string prefix = ReadXifProgramId(ComDlg.FileName).substr(0, kPrefixLength);
        for (int model = kHighestModel; model >= kLowestModel; --model)
            if (progIdStr == ProgramIdCandidate(prefix, model))
                return ComDlg.FileName;
    } catch (...) {
        // Cancel, or a file that cannot be read: no file.
    }
    // A file whose ID fits no candidate also gives an empty result, with no message.
    return {};
}

void LocateXifFile(std::string& xifPath, const std::string& programId) {
    // Cleared first, so xifPath stays empty if a later step throws.
    xifPath.clear();
    std::string chosen;
    {
        platform::ui::FormHandle<FHidden> form;
        chosen = form->DlgXIF(g_XifDirectory, programId);
        // The form is dropped inside the block, before MakeXfbFile runs on the chosen file.
        form.drop();
    }
    if (!chosen.empty())
        xifPath = MakeXfbFile(chosen);
}

} // namespace shell

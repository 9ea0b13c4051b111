// The program's dialogs of the output operations, made of the widgets.
#include "output_dialogs.h"

#include "core/blocking_calls.h"
#include "file_dialog.h"
#include "import_dialog.h"
#include "skin_dialog.h"

namespace output {
namespace {

// Serves each dialog of the OutputDialogs seam with a widgets dialog or a skinned message box.
// MakeWindowDialogs returns one.
class WindowDialogs final : public OutputDialogs {
 public:
  std::wstring ChooseSaveFile(HWND owner, const std::wstring& fileName) override {
    widgets::FileDialog dialog(owner);
    dialog.SetExcelFilter();
    dialog.SetFileName(fileName.c_str());
    // A cancelled save dialog yields an empty string, the seam's "none chosen".
    if (!dialog.ShowSave()) return std::wstring();
    return dialog.GetPathName().GetData();
  }

  bool ChooseImportFile(HWND owner, const std::wstring& title, std::wstring* path) override {
    widgets::ImportResult result;
    auto* dialog = new widgets::CDlgImport(title.c_str(), &result, path->c_str());
    // Any result but 1 counts as cancel. `*path` then keeps what it showed.
    if (widgets::RunSkinDialog(dialog, owner) != 1) return false;
    *path = result.path.GetData();
    return true;
  }

  void Tell(HWND owner, const std::wstring& text) override {
    // One OK button and a warning icon.
    SkinUI::UIMessageBox(owner, text.c_str(), L"TarvelStock", MB_OK | MB_ICONWARNING);
  }
};

}  // namespace

std::unique_ptr<OutputDialogs> MakeWindowDialogs() { return std::make_unique<WindowDialogs>(); }

}  // namespace output

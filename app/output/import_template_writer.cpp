// A build step, run under Wine: writes the import templates with the KXXls.dll
// that lies beside it, so that the templates are the ones the program's own
// library reads. Into the "template" folder beside itself (the program's folder),
// or into the folder given as its one argument: a build whose own programs cannot
// run on the building machine takes the 64-bit build's writer, of the same
// sources. Exit code 0 when every template was written.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "app_paths.h"
#include "import_templates.h"
#include "library_binding.h"

namespace {

// The folder argument, or "template" beside the writer without one; with Windows
// separators and a closing one. Empty when neither is known.
std::wstring TemplateFolder() {
  int count = 0;
  wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::wstring folder = args != nullptr && count > 1 ? args[1] : L"";
  ::LocalFree(args);
  if (folder.empty()) {
    folder = shell::GetModuleDirectory();
    if (folder.empty()) return folder;
    folder += L"template";
  }
  for (wchar_t& c : folder)
    if (c == L'/') c = L'\\';
  if (folder.back() != L'\\') folder += L'\\';
  return folder;
}

}  // namespace

int main() {
  if (!shell::BindKXXls()) {
    std::fprintf(stderr, "import_template_writer: KXXls.dll cannot be bound\n");
    return 1;
  }
  const std::wstring folder = TemplateFolder();
  if (folder.empty() || !output::WriteImportTemplates(*g_xlsProc, folder)) {
    std::fprintf(stderr, "import_template_writer: a template could not be written\n");
    return 1;
  }
  return 0;
}

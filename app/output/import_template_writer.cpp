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

// The folder argument, if any, with Windows separators and a closing one; empty
// without an argument.
std::wstring FolderArgument() {
  int count = 0;
  wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::wstring folder = args != nullptr && count > 1 ? args[1] : L"";
  ::LocalFree(args);
  for (wchar_t& c : folder)
    if (c == L'/') c = L'\\';
  if (!folder.empty() && folder.back() != L'\\') folder += L'\\';
  return folder;
}

}  // namespace

int main() {
  if (!shell::BindKXXls()) {
    std::fprintf(stderr, "import_template_writer: KXXls.dll cannot be bound\n");
    return 1;
  }
  std::wstring folder = FolderArgument();
  if (folder.empty()) {
    folder = shell::GetModuleDirectory();
    for (wchar_t& c : folder)
      if (c == L'/') c = L'\\';
    if (!folder.empty()) folder += L"template\\";
  }
  if (folder.empty() || !output::WriteImportTemplates(*g_xlsProc, folder)) {
    std::fprintf(stderr, "import_template_writer: a template could not be written\n");
    return 1;
  }
  return 0;
}

// A build step, run under Wine: writes the import templates into the "template"
// folder beside itself (the program's folder) with the KXXls.dll that lies there,
// so that the templates are the ones the program's own library reads. Exit code 0
// when every template was written.
#include <windows.h>

#include <cstdio>

#include "app_paths.h"
#include "import_templates.h"
#include "library_binding.h"

int main() {
  if (!shell::BindKXXls()) {
    std::fprintf(stderr, "import_template_writer: KXXls.dll cannot be bound\n");
    return 1;
  }
  std::wstring folder = shell::GetModuleDirectory();
  for (wchar_t& c : folder)
    if (c == L'/') c = L'\\';
  if (folder.empty() || !output::WriteImportTemplates(*g_xlsProc, folder + L"template\\")) {
    std::fprintf(stderr, "import_template_writer: a template could not be written\n");
    return 1;
  }
  return 0;
}

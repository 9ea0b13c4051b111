// The empty templates of the spreadsheet imports: for each title an import
// dialog shows, the headings of the columns its import reads, in their order.
// The build writes them with the program's own KXXls.dll into the "template"
// folder beside the program ("<title>模板.xls"), where the import dialog's
// "点击下载模板" copies them from; row 1 of a sheet is its heading and never read,
// so a template filled in from row 2 imports as it stands.
#pragma once

#include <string>
#include <vector>

#include "xls_proc.h"

namespace output {

struct ImportTemplate {
  const wchar_t* title;
  std::vector<const wchar_t*> headings;
};

const std::vector<ImportTemplate>& ImportTemplates();

// Writes every template into `folder` (its path ending in a separator), each
// replacing a file of its name. False at the first that could not be written.
bool WriteImportTemplates(XlsProc& xls, const std::wstring& folder);

}  // namespace output

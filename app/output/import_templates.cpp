// The import templates and their headings (see import_templates.h).
#include "import_templates.h"

#include <windows.h>

#include "import_dialog.h"
#include "sheet_rows.h"

namespace output {

const std::vector<ImportTemplate>& ImportTemplates() {
  // The columns each import reads: products through the sheet's text, ten fields
  // in the product export's order; bill and order lines A to D; prices A to D;
  // parties A to J, as the party export writes them.
  static const std::vector<const wchar_t*> kLines = {L"商品名称", L"数量", L"单价", L"金额"};
  static const std::vector<ImportTemplate> kTemplates = {
      {L"商品资料导入",
       {L"商品名称", L"商品类别", L"计量单位", L"当前库存", L"最低库存", L"最高库存", L"进货价", L"批发价", L"零售价",
        L"备注"}},
      {L"销售单导入", kLines},
      {L"进货单导入", kLines},
      {L"销售预定单导入", kLines},
      {L"客户批发价导入", {L"客户名称", L"商品名称", L"单位", L"客户批发价"}},
      {L"供应商合同价导入", {L"供应商名称", L"商品名称", L"单位", L"供应商合同价"}},
      {L"客户资料导入",
       {L"客户名称", L"联系人", L"联系电话", L"传真", L"邮箱", L"QQ", L"地址", L"邮编", L"当前应收款", L"备注"}},
      {L"供应商资料导入",
       {L"供应商名称", L"联系人", L"联系电话", L"传真", L"邮箱", L"QQ", L"地址", L"邮编", L"当前应付款", L"备注"}},
  };
  return kTemplates;
}

bool WriteImportTemplates(XlsProc& xls, const std::wstring& folder) {
  ::CreateDirectoryW(folder.c_str(), nullptr);
  for (const ImportTemplate& sheet : ImportTemplates()) {
    const std::wstring path = folder + widgets::ImportTemplateName(sheet.title).GetData();
    // The library opens a file that is there as it stands: a template starts empty.
    ::DeleteFileW(path.c_str());
    if (xls.OpenBook(path) != 0) return false;
    bool written = true;
    for (size_t column = 0; column < sheet.headings.size(); ++column)
      written = xls.SetCellText(path, CellName(static_cast<int>(column), 1), sheet.headings[column]) == 0 && written;
    if (xls.CloseBook(path) != 0 || !written) return false;
  }
  return true;
}

}  // namespace output

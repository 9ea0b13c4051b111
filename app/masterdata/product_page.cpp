// The products page over the host (see product_page.h).
#include "product_page.h"

#include <cwchar>

#include "drop_choices.h"
#include "opening_figures.h"
#include "print_operations.h"
#include "product_categories.h"
#include "product_list.h"
#include "program_output.h"
#include "row_actions.h"
#include "table_export.h"

namespace masterdata {
namespace {

// Route name the page registers in Routes and the tab title OpenProductPage opens.
const wchar_t kPageName[] = L"商品";
const wchar_t kPanel[] = L"mid_hpkc";
const wchar_t kList[] = L"listhpkc";
const wchar_t kTree[] = L"hpkc_list_type";
// The quotation page's list: its rows open their product here.
const wchar_t kQuotationList[] = L"listfind";

// What the page shows the owner alone.
const wchar_t* const kOwnerButtons[] = {L"hpkc_btn_new_product", L"hpkc_btn_other", L"hpkc_operate", L"hpkc_report"};

// The stock reports the page's buttons open, by route name.
struct ReportButton {
  const wchar_t* button;
  const wchar_t* report;
};
// OnProductClick checks these before any other button, so a report button never reaches the picker
// or the operation chain.
const ReportButton kReportButtons[] = {{L"hpkc_btn_report_kcyj", L"库存预警"},
                                       {L"hpkc_btn_report_kctj", L"库存统计表"}};

// The drop buttons: the picker each opens and the field its choice goes into.
struct DropButton {
  const wchar_t* button;
  ProductPicker picker;
  const wchar_t* field;
};
// OpenPickerOf and OnPickerResult both use this table: the button name goes out as the picker's
// owner, and a result coming back with that owner finds its field here. Two buttons share the
// category picker but write to different fields.
const DropButton kDropButtons[] = {
    {L"hpkc_find_drop", ProductPicker::kProduct, L"hpkc_edit_find"},
    {L"hpkc_tpye_drop", ProductPicker::kCategory, L"hpkc_edit_type"},
    {L"hpkc_new_hplb_drop", ProductPicker::kCategory, L"hpkc_new_hplb"},
    {L"hpkc_new_jldw_drop", ProductPicker::kUnit, L"hpkc_new_jldw"},
    {L"hpkc_new_ywdw_drop", ProductPicker::kBusinessUnit, L"hpkc_new_ywdw"},
};

// _wcsicmp ignores case, so "HPKC_BTN_REPORT_KCTJ" matches "hpkc_btn_report_kctj".
bool SameName(const std::wstring& name, const wchar_t* control) { return _wcsicmp(name.c_str(), control) == 0; }

// Returns the first entry whose button matches the name, or nullptr when the name is not one of
// the drop buttons.
const DropButton* FindDropButton(const std::wstring& name) {
  for (const DropButton& button : kDropButtons)
    if (SameName(name, button.button)) return &button;
  return nullptr;
}

}  // namespace

// The dialogs get a callback capturing this, so picker results come back to OnPickerResult on this
// page.
ProductPage::ProductPage()
    : view_(MakeWindowMasterdataView()),
      dialogs_(MakeWindowProductDialogs(
          [this](pagekit::PageHost& host, const pagekit::PickerResult& result) { OnPickerResult(host, result); })) {}

// Takes any view and dialogs, so the page can run without a window.
ProductPage::ProductPage(std::unique_ptr<MasterdataView> view, std::unique_ptr<ProductDialogs> dialogs)
    : view_(std::move(view)), dialogs_(std::move(dialogs)) {}

std::vector<pagekit::PageRoute> ProductPage::Routes() const { return {{kPageName}}; }

void ProductPage::Open(pagekit::PageHost& host, const std::wstring&) { OpenProductPage(host); }

bool ProductPage::OnEvent(pagekit::PageHost& host, const pagekit::PageEvent& event) {
  switch (event.kind) {
    case pagekit::EventKind::kClick:
      // A click that carries a list name is a button inside a row, such as "item_mod", not a page
      // button.
      if (!event.list.empty()) return OnRowEvent(host, event);
      return OnProductClick(host, event.sender);
    case pagekit::EventKind::kItemActivate:
      return OnRowEvent(host, event);
    case pagekit::EventKind::kMenuCommand:
      return OnMenuCommand(host, event.sender);
    case pagekit::EventKind::kTextChanged:
      // The initial stock follows the current stock while it is typed.
      if (!SameName(event.sender, L"hpkc_new_dqkc")) return false;
      // Without data the derivation is skipped, but the change still counts as handled.
      if (host.Data() != nullptr) pagekit::DeriveInitialStock(host.Fields(), *host.Data());
      return true;
    default:
      return false;
  }
}

bool ProductPage::OnPickerResult(pagekit::PageHost& host, const pagekit::PickerResult& result) {
  pagekit::PageFields& fields = host.Fields();
  switch (result.kind) {
    // Unit and category results name their owners explicitly. Drop-list and product results go
    // through kDropButtons. An owner from another page returns false and writes nothing.
    case pagekit::PickerKind::kProductUnit:
      if (!SameName(result.owner, L"hpkc_new_jldw_drop")) return false;
      fields.SetText(L"hpkc_new_jldw", result.text);
      return true;
    case pagekit::PickerKind::kProductType:
      if (!SameName(result.owner, L"hpkc_tpye_drop") && !SameName(result.owner, L"hpkc_new_hplb_drop")) return false;
      // The owner is passed on so the helper can tell the search's category field from the form's.
      pagekit::ApplyCategoryChoice(fields, result.owner, result.text);
      return true;
    case pagekit::PickerKind::kDropList:
    case pagekit::PickerKind::kProduct: {
      const DropButton* button = FindDropButton(result.owner);
      if (button == nullptr) return false;
      fields.SetText(button->field, result.text);
      return true;
    }
    default:
      return false;
  }
}

// The list is loaded before the owner buttons are hidden. An owner session returns early, so this
// method never shows buttons again.
void ProductPage::OpenProductPage(pagekit::PageHost& host) {
  host.OpenPageTab(kPageName, kPanel, true);
  OpenProductList(host, *view_);
  if (host.CurrentSession().owner) return;
  for (const wchar_t* name : kOwnerButtons) host.Fields().SetVisible(name, false);
}

bool ProductPage::OnProductClick(pagekit::PageHost& host, const std::wstring& name) {
  for (const ReportButton& button : kReportButtons) {
    if (!SameName(name, button.button)) continue;
    host.OpenPageByName(button.report);
    return true;
  }
  // Reached only when no report button matched, and the drop buttons are checked before the named
  // operations.
  if (OpenPickerOf(host, name)) return true;
  if (SameName(name, L"hpkc_btn_find")) {
    LoadProductPageList(host, *view_, L"");
  } else if (SameName(name, L"hpkc_btn_hide_zero")) {
    ToggleHideZeroStock(host, *view_);
  } else if (SameName(name, L"hpkc_btn_batch_del")) {
    DeleteCheckedProducts(host, *view_);
  } else if (SameName(name, L"hpkc_btn_change_type")) {
    ChangeCheckedProductsType(host, *view_, *dialogs_);
  } else if (SameName(name, L"hpkc_btn_new_product") || SameName(name, L"hpkc_new_cancel")) {
    // The cancel button closes the open form empty, as a second click on
    // 新增商品 does.
    ClearProductForm(host, *view_, &editing_);
  } else if (SameName(name, L"hpkc_new_save")) {
    SaveProductForm(host, *view_, &editing_);
  } else if (SameName(name, L"hpkc_btn_other")) {
    ToggleProductOptions(host);
  } else if (SameName(name, L"hpkc_btn_add_type")) {
    AddProductType(host, *view_, *dialogs_, false);
  } else if (SameName(name, L"hpkc_btn_print")) {
    output::PrintList(host, L"listhpkc", {}, L"");
  } else if (SameName(name, L"hpkc_btn_export") || SameName(name, L"hpkc_btn_import")) {
    const output::ProgramOutput out(host.OwnerWindow());
    // A missing output is still a handled click, so the event is not offered elsewhere.
    if (!out.Ready()) return true;
    if (SameName(name, L"hpkc_btn_export"))
      output::ExportProducts(host, out.Export());
    else
      output::ImportProducts(host, out.Import());
  } else {
    return false;
  }
  return true;
}

// "修改" or a double-click on a product opens it, in this page's list and in the
// quotation list (the frame shows this page first); a double-click on a category
// fills the form's category or lists the category's products.
bool ProductPage::OnRowEvent(pagekit::PageHost& host, const pagekit::PageEvent& event) {
  // A category's double-click is always taken, even when its entry text is empty and nothing
  // happens.
  if (event.list == kTree && event.kind == pagekit::EventKind::kItemActivate) {
    const std::wstring category = view_->EntryText(host, event);
    if (!category.empty()) OnProductTypeActivate(host, *view_, category);
    return true;
  }
  if (event.list != kList && event.list != kQuotationList) return false;
  // On the product lists, only activation or the row's "item_mod" button counts. Any other row
  // click returns false.
  const bool modify = event.kind == pagekit::EventKind::kItemActivate || SameName(event.sender, L"item_mod");
  if (!modify) return false;
  // Only edit and find requests fill the form from the row's product name. Any other request
  // leaves the form as it is, but the event is still taken.
  const pagekit::RowAction action = pagekit::OpenListRow(host.Fields(), event.list, event.row);
  if (action.request == pagekit::RowRequest::kEditProduct || action.request == pagekit::RowRequest::kFindProduct)
    FillProductForm(host, &editing_, action.Value(L"item_商品名称"));
  return true;
}

// The add from the menu passes true, while the add button passes false.
bool ProductPage::OnMenuCommand(pagekit::PageHost& host, const std::wstring& item) {
  if (SameName(item, L"menu_product_type_add")) {
    AddProductType(host, *view_, *dialogs_, true);
  } else if (SameName(item, L"menu_product_type_mod")) {
    RenameProductType(host, *view_, *dialogs_);
  } else if (SameName(item, L"menu_product_type_del")) {
    DeleteProductType(host, *view_);
  } else {
    return false;
  }
  return true;
}

bool ProductPage::OpenPickerOf(pagekit::PageHost& host, const std::wstring& name) {
  const DropButton* button = FindDropButton(name);
  if (button == nullptr) return false;
  // The button's own name goes as the owner and its field as the target, so the result maps back
  // through FindDropButton.
  dialogs_->OpenPicker(host, button->picker, button->button, button->field);
  return true;
}

}  // namespace masterdata

// The product picker: every product at opening, the search box that narrows the
// list as the user types, one product by a click on its row or the ticked ones by
// "pdl_ok".
#include <cwchar>

#include "controls/edit.h"
#include "controls/list.h"
#include "controls/option.h"
#include "picker_loaders.h"
#include "picker_popups.h"

namespace widgets {
namespace {

// Cell of each row that holds the product name; both a row click and the ticked rows read their
// text from it.
const wchar_t kNameCell[] = L"item_商品名称";

}  // namespace

CDlgProductList::CDlgProductList(const PickerContext& context, CDlgProductListCallBack* callback,
                                 SkinUI::CControlUI* owner, void* extra, BYTE multipleChoice, int left, int top,
                                 int right, int bottom)
    : PickerPopup(context, owner, left, top, right, bottom),
      m_callback(callback),
      m_extra(extra),
      m_multipleChoice(multipleChoice) {
  // Called last because Fill runs during the window's creation and reads m_multipleChoice and the
  // context.
  Open(L"DlgProductList");
}

const wchar_t* CDlgProductList::GetWindowClassName() const { return L"DlgProductListWnd"; }

SkinUI::CUIString CDlgProductList::GetSkinFile() { return L"ProductDlgList.xml"; }

namespace {

SkinUI::CListUI* ProductList(SkinUI::CPaintManagerUI& pm) {
  SkinUI::CControlUI* control = pm.FindControl(L"list_product");
  // Null when the layout has no "list_product" or that control is not a list.
  return control != nullptr ? static_cast<SkinUI::CListUI*>(control->GetInterface(L"List")) : nullptr;
}

// Called after every load and search, since each of them rebuilds the list's header.
void HideSelectAll(SkinUI::CPaintManagerUI& pm) {
  if (SkinUI::CControlUI* box = pm.FindControl(L"sel_all_list_product")) box->SetVisible(false);
}

}  // namespace

void CDlgProductList::Fill() {
  // The OK button shows only in multiple-choice mode; a single choice goes by a row click.
  if (SkinUI::CControlUI* ok = m_PaintManager.FindControl(L"pdl_ok")) ok->SetVisible(m_multipleChoice != 0);
  if (SkinUI::CListUI* list = ProductList(m_PaintManager))
    LoadProductList(m_PaintManager, m_context.data, list, m_multipleChoice != 0);
  HideSelectAll(m_PaintManager);
}

bool CDlgProductList::KeepsOpenFor(HWND focus) {
  // Focus staying on the picker's own window keeps it open.
  if (focus != nullptr && focus == m_hWnd) return true;
  SkinUI::CControlUI* find = m_PaintManager.FindControl(L"pdl_find");
  // With no "pdl_find" in the layout, any focus move keeps the picker open.
  if (find == nullptr) return true;
  auto* edit = static_cast<SkinUI::CEditUI*>(find->GetInterface(L"Edit"));
  // Otherwise only the search box's native edit window keeps it open; a null focus closes it.
  return edit != nullptr && focus != nullptr && focus == edit->GetSafeWnd();
}

void CDlgProductList::Notify(SkinUI::TNotifyUI& msg) {
  if (msg.sender == nullptr) return;
  if (msg.type == L"itemclick") {
    // Only clicks on list rows count, not clicks on other controls.
    if (std::wcscmp(msg.sender->GetClass(), L"ListContainerElementUI") != 0) return;
    SkinUI::CControlUI* name = m_PaintManager.FindSubControlByName(msg.sender, kNameCell);
    // TakeChoice lets only the first click through, so the callback hears of a single product.
    if (name == nullptr || !TakeChoice(msg)) return;
    if (m_callback != nullptr) m_callback->OnProductSelect(name->GetText(), m_owner, m_extra);
    Close(1);
  } else if (msg.type == L"click" && msg.sender->GetName() == L"pdl_ok") {
    // Goes through the same one-choice gate as a row click.
    if (!TakeChoice(msg)) return;
    ReportTickedRows();
    Close(1);
  } else if (msg.type == L"textchanged" && msg.sender->GetName() == L"pdl_find") {
    // Each text change reruns the search against the whole table, not against the rows already
    // shown.
    if (SkinUI::CListUI* list = ProductList(m_PaintManager))
      SearchProductList(m_PaintManager, m_context.data, list, msg.sender->GetText());
    HideSelectAll(m_PaintManager);
  }
}

void CDlgProductList::ReportTickedRows() {
  std::vector<SkinUI::CUIString> names;
  if (SkinUI::CListUI* list = ProductList(m_PaintManager)) {
    for (int i = 0; i < list->GetCount(); ++i) {
      SkinUI::CControlUI* row = list->GetItemAt(i);
      SkinUI::CControlUI* tick = m_PaintManager.FindSubControlByName(row, L"item_chk");
      auto* box = tick != nullptr ? static_cast<SkinUI::COptionUI*>(tick->GetInterface(L"Option")) : nullptr;
      SkinUI::CControlUI* name = m_PaintManager.FindSubControlByName(row, kNameCell);
      // A row counts only when its box is ticked and its name cell has text. For example, three
      // rows with the second unticked give two names, in row order.
      if (box != nullptr && box->IsSelected() && name != nullptr && !name->GetText().IsEmpty())
        names.push_back(name->GetText());
    }
  }
  // The callback is called even when no row is ticked, with an empty list.
  if (m_callback != nullptr) m_callback->OnProductRowSelect(names, m_owner, m_extra);
}

}  // namespace widgets

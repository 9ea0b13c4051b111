// The two drop lists: the choices of a table or of given rows (CDlgDropList) and
// the deletable list of salesmen and business units (CDlgDropDelList).
#include <cwchar>

#include "controls/list.h"
#include "control_lookup.h"
#include "list_builders.h"
#include "picker_loaders.h"
#include "picker_popups.h"
#include "text_conversion.h"

namespace widgets {

CDlgDropList::CDlgDropList(const PickerContext& context, CDlgDropListCallBack* callback, const char* table,
                           const std::vector<DataField>& records, SkinUI::CControlUI* owner, BYTE rowsGiven, int left,
                           int top, int right, int bottom)
    : PickerPopup(context, owner, left, top, right, bottom),
      m_callback(callback),
      m_records(records),
      m_table(table != nullptr ? table : ""),
      m_rowsGiven(rowsGiven) {
  // Open is called only after every member has been set.
  Open(L"DlgDropList");
}

const wchar_t* CDlgDropList::GetWindowClassName() const { return L"DlgDropListWnd"; }

SkinUI::CUIString CDlgDropList::GetSkinFile() { return L"DlgDropList.xml"; }

void CDlgDropList::Fill() {
  // Each row's cell is found by the name "item_" followed by the first record's field name. For
  // example, a field "unit" gives "item_unit". With no records the name stays empty, and Notify
  // then reports nothing.
  if (!m_records.empty())
    m_itemName = SkinUI::CUIString(L"item_") + shell::WideFromAnsi(m_records.front().name).c_str();
  SkinUI::CControlUI* control = m_PaintManager.FindControl(L"list");
  auto* list = control != nullptr ? static_cast<SkinUI::CListUI*>(control->GetInterface(L"List")) : nullptr;
  if (list == nullptr) return;
  // With rows given, each record becomes its own one-column row holding that record's name and
  // value. Nothing is queried.
  if (m_rowsGiven != 0) {
    for (const DataField& record : m_records) {
      std::vector<DataField> row = {MakeDataField(record.name, record.value)};
      pagekit::AddListRow(m_PaintManager, &row, list, true);
    }
    return;
  }
  // Otherwise the records and the table name drive the query that fills the list.
  FillListFromQuery(m_records, list, m_table, m_context.data);
}

void CDlgDropList::Notify(SkinUI::TNotifyUI& msg) {
  // Only item clicks that TakeChoice accepts go on from here.
  if (msg.type != L"itemclick" || !TakeChoice(msg)) return;
  // Without records there is no cell to read: the click closes and reports nothing.
  if (msg.sender != nullptr && std::wcscmp(msg.sender->GetClass(), L"ListContainerElementUI") == 0 &&
      !m_itemName.IsEmpty()) {
    // The cell is looked up inside the clicked row. Its text goes to the callback together with
    // the control the list was opened for.
    SkinUI::CControlUI* cell = m_PaintManager.FindSubControlByName(msg.sender, m_itemName.GetData());
    if (cell != nullptr && m_callback != nullptr) m_callback->OnDropListSelect(cell->GetText(), m_owner);
  }
  // The list closes with 1 even when no cell was found or no callback was set.
  Close(1);
}

CDlgDropDelList::CDlgDropDelList(const PickerContext& context, SkinUI::CControlUI* owner, int left, int top, int right,
                                 int bottom)
    : PickerPopup(context, owner, left, top, right, bottom) {
  Open(L"DlgDropDelList");
}

const wchar_t* CDlgDropDelList::GetWindowClassName() const { return L"DlgDropDelListWnd"; }

SkinUI::CUIString CDlgDropDelList::GetSkinFile() { return L"ProductUnitDlgList.xml"; }

void CDlgDropDelList::Fill() {
  SkinUI::CBarListUI* list = FindBarList(m_PaintManager, L"list_product_unit");
  if (list == nullptr) return;
  // Small rows are set before the list is filled.
  list->SetSmallRows(true);
  FillDropList(m_context.data, m_owner, list);
}

void CDlgDropDelList::Notify(SkinUI::TNotifyUI& msg) {
  // The list is looked up on every notification and may be null; EntryOf receives it either way.
  SkinUI::CBarListUI* list = FindBarList(m_PaintManager, L"list_product_unit");
  if (msg.type == L"itemclick") {
    if (!TakeChoice(msg)) return;
    if (SkinUI::BarListNode* entry = EntryOf(list, msg.sender)) {
      // The chosen entry's text goes to the owner control before the popup closes.
      WriteDropChoice(m_owner, entry->text);
    }
    Close(1);
    return;
  }
  // A click on a row's "item_del" control deletes that row's entry. The popup does not close, so
  // more entries can be deleted in one go.
  if (msg.type == L"click" && msg.sender != nullptr && msg.sender->GetName() == L"item_del") {
    SkinUI::BarListNode* entry = EntryOf(list, msg.sender);
    if (entry == nullptr) return;
    // An entry whose delete deleted nothing stays: the list shows what is stored.
    if (DeleteDropListItem(m_context.data, m_owner, entry->text)) list->RemoveDataListNode(entry);
  }
}

}  // namespace widgets

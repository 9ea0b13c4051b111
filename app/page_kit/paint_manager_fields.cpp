// PageFields over a window's paint manager. A control is found by its name in the
// window, a cell by its name inside the row of its list; what a control is comes
// from the interfaces it answers, not from its name.
#include "paint_manager_fields.h"

#include "controls/date_time.h"
#include "controls/edit.h"
#include "controls/list.h"
#include "controls/node_list.h"
#include "controls/option.h"
#include "core/container_ui.h"
#include "row_cells.h"

namespace pagekit {
namespace {

// Asks the control for the named interface and casts the answer, so a null control and a control
// that does not answer both give null and callers check only one pointer.
template <class T>
T* As(SkinUI::CControlUI* control, const wchar_t* interfaceName) {
  return control != nullptr ? static_cast<T*>(control->GetInterface(interfaceName)) : nullptr;
}

// A write: false when the control is missing or not of the kind the write needs.
template <class T, class Change>
bool Apply(T* control, Change change) {
  // The lambdas take auto&, so this one helper serves plain controls, option boxes, date fields,
  // edits and lists alike.
  if (control == nullptr) return false;
  change(*control);
  return true;
}

// A tree list does not answer "List" (it is not taken for a plain list), but its
// rows are a list's rows all the same.
SkinUI::CNodeListUI* AsNodeList(SkinUI::CControlUI* control) {
  // Returning this from FindList as a CListUI* works because the tree list converts to the plain
  // list class.
  auto* records = As<SkinUI::IListRowRecordsUI>(control, L"IListRowRecords");
  return records != nullptr ? static_cast<SkinUI::CNodeListUI*>(records) : nullptr;
}

}  // namespace

SkinUI::CListUI* PaintManagerFields::FindList(const std::wstring& list) const {
  SkinUI::CControlUI* control = pm_.FindControl(list.c_str());
  // Plain lists are tried first, and only a control that does not answer "List" is asked for the
  // tree-list interface.
  if (auto* plain = As<SkinUI::CListUI>(control, L"List")) return plain;
  return AsNodeList(control);
}

SkinUI::CControlUI* PaintManagerFields::Row(const FieldRef& field) const {
  // A field with no list names a window control, not a cell, so it has no row.
  if (field.list.empty()) return nullptr;
  SkinUI::CListUI* list = FindList(field.list);
  // The index is checked before GetItemAt: row 5 of a five-row list, or row -1, gives null.
  if (list == nullptr || field.row < 0 || field.row >= list->GetCount()) return nullptr;
  return list->GetItemAt(field.row);
}

SkinUI::CControlUI* PaintManagerFields::Find(const FieldRef& field) const {
  // Window controls are found by name across the whole paint manager, but cells only inside their
  // own row, so cells of the same name in different rows stay apart.
  if (field.list.empty()) return pm_.FindControl(field.name.c_str());
  return MadeRowCell(Row(field), field.name.c_str());
}

int PaintManagerFields::RowIndex(const std::wstring& list, SkinUI::CControlUI* row) const {
  SkinUI::CListUI* control = FindList(list);
  return control != nullptr && row != nullptr ? control->GetItemIndex(row) : -1;
}

// A cell's text, existence and tick are read and written in a row's content
// while the row has not made its controls: a walk over every row of a long
// list makes none of them.
bool PaintManagerFields::Exists(const FieldRef& field) const {
  if (field.list.empty()) return Find(field) != nullptr;
  SkinUI::CUIString text;
  // The text read here is thrown away; only whether the row has a cell of that name counts.
  return ReadRowCell(Row(field), field.name.c_str(), text);
}

std::wstring PaintManagerFields::Text(const FieldRef& field) const {
  if (!field.list.empty()) {
    SkinUI::CUIString text;
    // A missing list, row or cell reads as empty text, the same as an empty cell.
    return ReadRowCell(Row(field), field.name.c_str(), text) ? std::wstring(text.GetData()) : std::wstring();
  }
  SkinUI::CControlUI* control = Find(field);
  return control != nullptr ? std::wstring(control->GetText().GetData()) : std::wstring();
}

bool PaintManagerFields::SetText(const FieldRef& field, const std::wstring& text) {
  if (!field.list.empty()) return WriteRowCell(Row(field), field.name.c_str(), text.c_str());
  return Apply(Find(field), [&](auto& control) { control.SetText(text.c_str()); });
}

bool PaintManagerFields::Visible(const FieldRef& field) const {
  SkinUI::CControlUI* control = Find(field);
  // A missing control reads as hidden rather than failing.
  return control != nullptr && control->IsVisible();
}

bool PaintManagerFields::SetVisible(const FieldRef& field, bool visible) {
  return Apply(Find(field), [&](auto& control) { control.SetVisible(visible); });
}

bool PaintManagerFields::Enabled(const FieldRef& field) const {
  SkinUI::CControlUI* control = Find(field);
  // A missing control reads as disabled.
  return control != nullptr && control->IsEnabled();
}

bool PaintManagerFields::SetEnabled(const FieldRef& field, bool enabled) {
  return Apply(Find(field), [&](auto& control) { control.SetEnabled(enabled); });
}

bool PaintManagerFields::Selected(const FieldRef& field) const {
  if (!field.list.empty()) {
    bool ticked = false;
    // The read must succeed and the box must be ticked, so a missing row or option reads as
    // unticked.
    return ReadRowTick(Row(field), field.name.c_str(), &ticked) && ticked;
  }
  auto* box = As<SkinUI::COptionUI>(Find(field), L"Option");
  return box != nullptr && box->IsSelected();
}

bool PaintManagerFields::SetSelected(const FieldRef& field, bool selected) {
  if (!field.list.empty()) return WriteRowTick(Row(field), field.name.c_str(), selected);
  // A control that is not an option box makes the write fail and changes nothing.
  return Apply(As<SkinUI::COptionUI>(Find(field), L"Option"), [&](auto& box) { box.Selected(selected); });
}

bool PaintManagerFields::Date(const FieldRef& field, SYSTEMTIME* date) const {
  // There is no row-content branch here, so a date cell in a list is reached through MadeRowCell
  // and its row makes its controls.
  auto* dateField = As<SkinUI::CDateTimeUI>(Find(field), L"DateTime");
  // A cleared field keeps its last time but shows none: it holds no date.
  if (dateField == nullptr || dateField->GetText().IsEmpty()) return false;
  // The caller may pass a null date to ask only whether the field holds one.
  if (date != nullptr) *date = dateField->GetTime();
  return true;
}

bool PaintManagerFields::SetDate(const FieldRef& field, const SYSTEMTIME& date) {
  // An invalid date is refused before the field is looked up, so it never reaches SetTime.
  if (!SkinUI::IsValidDate(date)) return false;
  SYSTEMTIME copy = date;
  return Apply(As<SkinUI::CDateTimeUI>(Find(field), L"DateTime"), [&](auto& dateField) { dateField.SetTime(&copy); });
}

std::wstring PaintManagerFields::Hint(const FieldRef& field) const {
  auto* edit = As<SkinUI::CEditUI>(Find(field), L"Edit");
  return edit != nullptr ? std::wstring(edit->GetHintText().GetData()) : std::wstring();
}

bool PaintManagerFields::SetHint(const FieldRef& field, const std::wstring& hint) {
  return Apply(As<SkinUI::CEditUI>(Find(field), L"Edit"), [&](auto& edit) { edit.SetHintText(hint.c_str()); });
}

std::wstring PaintManagerFields::ToolTip(const FieldRef& field) const {
  SkinUI::CControlUI* control = Find(field);
  return control != nullptr ? std::wstring(control->GetToolTip().GetData()) : std::wstring();
}

bool PaintManagerFields::SetAttribute(const FieldRef& field, const std::wstring& attribute, const std::wstring& value) {
  // True means only that the control was found; whether it knows the attribute is not checked
  // here.
  return Apply(Find(field), [&](auto& control) { control.SetAttribute(attribute.c_str(), value.c_str()); });
}

RECT PaintManagerFields::Position(const FieldRef& field) const {
  SkinUI::CControlUI* control = Find(field);
  // A missing control gives an empty rectangle at the origin.
  return control != nullptr ? control->GetPos() : RECT{0, 0, 0, 0};
}

bool PaintManagerFields::SetFocus(const FieldRef& field) {
  return Apply(Find(field), [](auto& control) { control.SetFocus(); });
}

bool PaintManagerFields::Focused(const FieldRef& field) const {
  SkinUI::CControlUI* control = Find(field);
  // The found control is compared with the paint manager's focus, so a control that is missing is
  // never reported as focused.
  return control != nullptr && pm_.GetFocus() == control;
}

int PaintManagerFields::RowCount(const std::wstring& list) const {
  SkinUI::CListUI* control = FindList(list);
  // An unknown list counts zero rows, the same as an empty one.
  return control != nullptr ? control->GetCount() : 0;
}

bool PaintManagerFields::ClearRows(const std::wstring& list) {
  return Apply(FindList(list), [](auto& rows) { rows.RemoveAll(); });
}

int PaintManagerFields::SelectedRow(const std::wstring& list) const {
  SkinUI::CListUI* control = FindList(list);
  return control != nullptr ? control->GetCurSel() : -1;
}

bool PaintManagerFields::SelectRow(const std::wstring& list, int row) {
  SkinUI::CListUI* control = FindList(list);
  // -1 is accepted and passed on to SelectItem: in a three-row list, -1 through 2 pass and 3
  // fails.
  if (control == nullptr || row < -1 || row >= control->GetCount()) return false;
  control->SelectItem(row);
  return true;
}

int PaintManagerFields::AddEntry(const std::wstring& list, const std::wstring& key, const std::wstring& layout) {
  // Only tree lists take entries, so a plain list or a missing control gives -1.
  SkinUI::CNodeListUI* tree = AsNodeList(pm_.FindControl(list.c_str()));
  if (tree == nullptr) return -1;
  SkinUI::BarListItemInfo info;
  info.text = key.c_str();
  // The key is also the node's text.
  info.key = key.c_str();
  SkinUI::BarListNode* node = tree->AddBarListNode(info, nullptr, layout.c_str());
  // The new row's index comes from looking up the node's row control, and it is -1 when the node
  // or its row was not made.
  return node != nullptr && node->row != nullptr ? tree->GetItemIndex(node->row) : -1;
}

std::wstring PaintManagerFields::EntryKey(const std::wstring& list, int row) const {
  SkinUI::CNodeListUI* tree = AsNodeList(pm_.FindControl(list.c_str()));
  if (tree == nullptr || row < 0 || row >= tree->GetCount()) return std::wstring();
  // The row control is mapped back to its node to get the key it was added with.
  SkinUI::BarListNode* node = tree->GetNodeOf(tree->GetItemAt(row));
  return node != nullptr ? std::wstring(node->key.GetData()) : std::wstring();
}

SkinUI::CControlUI* WindowControl(PageFields& fields, const FieldRef& field) {
  // With dynamic_cast, fields that are not a window's give null instead of a wrong cast.
  auto* window = dynamic_cast<PaintManagerFields*>(&fields);
  return window != nullptr ? window->Find(field) : nullptr;
}

SkinUI::CListUI* WindowList(PageFields& fields, const std::wstring& name) {
  SkinUI::CControlUI* control = WindowControl(fields, name);
  // A tree list does not answer "List", so only a plain list is returned here.
  return control != nullptr ? static_cast<SkinUI::CListUI*>(control->GetInterface(L"List")) : nullptr;
}

}  // namespace pagekit

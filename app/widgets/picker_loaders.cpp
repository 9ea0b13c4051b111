// What fills the popup pickers, and the edits that receive a drop list's choice.
#include "picker_loaders.h"

#include <cwchar>

#include "catalog_store.h"
#include "drop_list_store.h"
#include "list_builders.h"
#include "list_conditions.h"
#include "list_fill.h"
#include "text_conversion.h"

namespace widgets {
namespace {

// Layout file that each bar-list entry built by AddEntry is made from.
const wchar_t kEntryLayout[] = L"barlist_item.xml";

// The entry's text doubles as its key. A null parent is used for top-level entries. `deletable`
// decides whether the entry carries a delete button.
SkinUI::BarListNode* AddEntry(SkinUI::CBarListUI* list, const SkinUI::CUIString& text, SkinUI::BarListNode* parent,
                              bool deletable) {
  SkinUI::BarListItemInfo info;
  info.text = text;
  info.key = text;
  info.hasDelete = deletable;
  return list->AddBarListNode(info, parent, kEntryLayout);
}

}  // namespace

// The match ignores case, and the name must be longer than the suffix, so a button named just
// "_drop" gives an empty name. Example: "salesman_DROP" has 13 characters; its last 5 match, and
// Left(8) gives "salesman".
SkinUI::CUIString EditOfDropButton(const SkinUI::CUIString& owner) {
  const int length = owner.GetLength();
  if (length <= 5 || _wcsicmp(owner.GetData() + length - 5, L"_drop") != 0) return SkinUI::CUIString();
  return owner.Left(length - 5);
}

void WriteDropChoice(SkinUI::CControlUI* owner, const SkinUI::CUIString& text) {
  // Nothing is written without a window manager or without a served edit name. The edit is looked
  // up by name in the owner's own window, so it must sit in the same window as its drop button.
  if (owner == nullptr || owner->GetManager() == nullptr) return;
  const SkinUI::CUIString edit = EditOfDropButton(owner->GetName());
  if (edit.IsEmpty()) return;
  if (SkinUI::CControlUI* target = owner->GetManager()->FindControl(edit.GetData())) target->SetText(text);
}

void LoadUnitList(const PickerContext& context, SkinUI::CBarListUI* list) {
  if (list == nullptr) return;
  // The cache is read again from the database only when both a cache and a data object exist.
  // Without data, the list shows whatever the cache already holds.
  if (context.catalog != nullptr && context.data != nullptr)
    context.catalog->ReloadUnits(pagekit::CatalogStore(*context.data));
  // Loading again shows each unit once.
  list->RemoveAll();
  // Without a cache the list is left empty after the clear.
  if (context.catalog == nullptr) return;
  for (const std::wstring& unit : context.catalog->UnitNames()) {
    // Units get a delete button, unlike the categories of FillTypeBarList.
    if (list->FindBarListNode(unit.c_str()) == nullptr) AddEntry(list, unit.c_str(), nullptr, true);
  }
}

void FillTypeBarList(const PickerContext& context, SkinUI::CBarListUI* list) {
  if (list == nullptr) return;
  list->RemoveAll();
  if (context.catalog == nullptr) return;
  // The cache is ordered by level, so one walk adds every parent level before the
  // levels below it.
  for (const pagekit::CategoryEntry& type : context.catalog->Categories()) {
    // A name already in the tree is skipped, so a repeated category keeps its first place.
    if (list->FindBarListNode(type.name.c_str()) != nullptr) continue;
    // When the parent's name finds no entry, FindBarListNode gives null and the category goes in
    // at the top. Categories carry no delete button.
    AddEntry(list, type.name.c_str(), list->FindBarListNode(type.parent.c_str()), false);
  }
}

bool DeleteUnitByName(KXPDatavane* data, const SkinUI::CUIString& name) {
  if (data == nullptr) return false;
  // Only kDone counts as deleted; any other StoreResult gives false.
  return pagekit::CatalogStore(*data).DeleteUnit(name.GetData()) == pagekit::StoreResult::kDone;
}

namespace {

// The picker's product list: category and name, a header (with check boxes when
// several products may be chosen), then the rows that meet the condition.
void FillProductList(SkinUI::CPaintManagerUI& manager, KXPDatavane* data, SkinUI::CListUI* list,
                     const std::string& condition, int style) {
  list->RemoveAll();
  // Scrolls back to the top so that a refilled list starts in view.
  list->SetScrollPos(SIZE{0, 0});
  // The header is built from these two fields alone; the condition is appended only after it.
  std::vector<DataField> fields = {MakeDataField("商品类别", ""), MakeDataField("商品名称", "")};
  pagekit::BuildListHeader(manager, data, list, L"J4_V_Product_Inventory", &fields, style, L"");
  // With no data object the header stays and no rows are added.
  if (data == nullptr) return;
  fields.push_back(pagekit::RawCondition(condition));
  pagekit::ListFillContext context;
  context.manager = &manager;
  context.list = list;
  context.data = data;
  // OnListRow receives each matching row of the view, with the context naming the manager, the
  // list and the data object.
  data->QueryRecordsCallback("J4_V_Product_Inventory", pagekit::AsRowContext(&context), &fields, &pagekit::OnListRow);
}

}  // namespace

void FillListFromQuery(const std::vector<DataField>& fields, SkinUI::CListUI* list, const std::string& table,
                       KXPDatavane* data) {
  // These checks return before the list is cleared. A null data object, checked after the clear,
  // leaves it empty.
  if (list == nullptr || list->GetManager() == nullptr || fields.empty() || table.empty()) return;
  list->RemoveAll();
  if (data == nullptr) return;
  // The query is handed a pointer to a copy, never to the caller's const vector.
  std::vector<DataField> record = fields;
  pagekit::ListFillContext context;
  context.manager = list->GetManager();
  context.list = list;
  context.data = data;
  data->QueryRecordsCallback(table.c_str(), pagekit::AsRowContext(&context), &record, &pagekit::OnListRowChecked);
}

void SearchProductList(SkinUI::CPaintManagerUI& manager, KXPDatavane* data, SkinUI::CListUI* list,
                       const SkinUI::CUIString& text) {
  if (list == nullptr) return;
  FillProductList(manager, data, list,
                  pagekit::NameOrInitialsCondition("商品名称", shell::AnsiFromWide(text.GetData())),
                  pagekit::kListCheckBoxes);
}

void LoadProductList(SkinUI::CPaintManagerUI& manager, KXPDatavane* data, SkinUI::CListUI* list, bool multiSelect) {
  if (list == nullptr) return;
  // The "1=1" condition matches every row and only carries the ordering, by category descending.
  FillProductList(manager, data, list, " 1=1 order by 商品类别 desc", multiSelect ? pagekit::kListCheckBoxes : 0);
}

void FillDropList(KXPDatavane* data, SkinUI::CControlUI* owner, SkinUI::CBarListUI* list) {
  if (owner == nullptr || list == nullptr) return;
  list->RemoveAll();
  // A null data object leaves the list cleared.
  if (data == nullptr) return;
  pagekit::DropListStore store(*data);
  // The owner's name picks which stored source the entries come from.
  for (const std::wstring& name : store.Entries(pagekit::DropListSourceOf(owner->GetName().GetData())))
    AddEntry(list, name.c_str(), nullptr, true);
}

bool DeleteDropListItem(KXPDatavane* data, SkinUI::CControlUI* owner, const SkinUI::CUIString& text) {
  if (owner == nullptr || data == nullptr) return false;
  pagekit::DropListStore store(*data);
  // Uses the same source lookup as FillDropList, so the entry deleted is the one in the list this
  // owner shows.
  return store.Delete(pagekit::DropListSourceOf(owner->GetName().GetData()), text.GetData()) ==
         pagekit::StoreResult::kDone;
}

}  // namespace widgets

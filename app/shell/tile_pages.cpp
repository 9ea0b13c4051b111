// The tile pages: the module lists, the home tiles by role, the report tiles of
// the home and tile pages, the tile pages and the report centre, and the shop
// page with its side list.
#include "tile_pages.h"

#include <cwchar>
#include <utility>

#include "add_button_hover.h"
#include "control_lookup.h"
#include "controls/node_list.h"
#include "core/container_ui.h"
#include "grid_wnd.h"

namespace shell {

// Both `pm` and `session` are held by reference, so they must outlive these pages. Because
// `session` is a reference, a login that fills it after construction is seen by every later role
// check here.
TilePages::TilePages(SkinUI::CPaintManagerUI& pm, const pagekit::Session& session, OpenPageTab openPageTab)
    : m_pm(pm), m_session(session), m_openPageTab(std::move(openPageTab)) {}

// The list is filled lazily: an empty vector calls FixedModuleRows again, so a list with no fixed
// rows is asked for on every call. It is only assigned while empty, so pointers into a filled list
// stay valid for the object's life.
const std::vector<widgets::GridBarItem>& TilePages::ModuleRows(widgets::ModuleList list) {
  if (m_moduleLists[list].empty()) m_moduleLists[list] = widgets::FixedModuleRows(list);
  return m_moduleLists[list];
}

// Lists are searched in enum order and the first match wins, filling each list it passes. The
// returned pointer points into m_moduleLists, so it stays valid as long as these pages exist.
const widgets::GridBarItem* TilePages::FindModuleTile(const SkinUI::CUIString& name) {
  for (int list = 0; list < widgets::kModuleListCount; ++list) {
    for (const widgets::GridBarItem& item : ModuleRows(static_cast<widgets::ModuleList>(list))) {
      if (item.name == name) return &item;
    }
  }
  return nullptr;
}

// The owner flag picks the set: eight tiles for the owner, four for the clerk. Nothing is removed
// from the grid first.
void TilePages::BuildHomeTiles() {
  SkinUI::CControlUI* grid = m_pm.FindControl(L"main_grid");
  if (grid == nullptr) return;
  for (const widgets::GridBarItem& tile : widgets::HomeTiles(m_session.owner))
    widgets::AddGridBar(grid, tile.name, tile.image);
}

// Probes "listbaobiao0" to "listbaobiao19" and stops at the first name not found. For example,
// without "listbaobiao2" only lists 0 and 1 are filled, and "listbaobiao3" keeps whatever it held.
void TilePages::FillReportTiles() {
  for (int k = 0; k < 20; ++k) {
    SkinUI::CUIString name;
    name.Format(L"listbaobiao%d", k);
    SkinUI::CBarListUI* list = widgets::FindBarList(m_pm, name.GetData());
    if (list == nullptr) break;
    list->SetItemHeight(60);
    list->RemoveAll();
    // Each list is emptied before the role check, so a clerk's lists are cleared as well as
    // hidden.
    if (!m_session.owner) {
      // The reports are the owner's: the clerk's tile pages show no report panel.
      SkinUI::CUIString panel;
      panel.Format(L"baobiao%d", k);
      if (SkinUI::CControlUI* control = m_pm.FindControl(panel.GetData())) control->SetVisible(false);
      continue;
    }
    for (const widgets::GridBarItem& item : widgets::ReportTiles()) AddListBarItem(list, item);
  }
}

// The false makes the home tab unclosable.
void TilePages::OpenHomePage() { m_openPageTab(L"首页", L"mid_dpgl", false); }

// The tab is opened first so that its panel shows. The grid is then rebuilt from scratch on every
// opening, so the session's current role applies each time. Without the container, the tab still
// opens but no tiles are built.
void TilePages::OpenTilePage(widgets::ModuleList list) {
  const widgets::ModulePlace& place = widgets::PlaceOf(list);
  m_openPageTab(place.page, place.panel, true);
  auto* grid = widgets::FindContainer(m_pm, place.container);
  if (grid == nullptr) return;
  grid->RemoveAll();
  for (const widgets::GridBarItem& tile : ModuleRows(list)) {
    // The clerk does not see the tiles of the owner's pages (purchases, payables,
    // the cash book); what the clerk may open stays.
    if (!m_session.owner && widgets::OwnerOnlyPage(tile.name)) continue;
    widgets::AddGridBar(grid, tile.name, tile.image);
  }
}

// The tab and panel are those of the sales list, which is the first entry. All four lists are
// cleared and refilled on every opening; a list not found is skipped.
void TilePages::OpenReportCentre() {
  const widgets::ModuleList lists[] = {widgets::kModuleReportSales, widgets::kModuleReportBuying,
                                       widgets::kModuleReportStock, widgets::kModuleReportFunds};
  m_openPageTab(widgets::PlaceOf(lists[0]).page, widgets::PlaceOf(lists[0]).panel, true);
  for (widgets::ModuleList list : lists) {
    SkinUI::CBarListUI* bar = widgets::FindBarList(m_pm, widgets::PlaceOf(list).container);
    if (bar == nullptr) continue;
    bar->SetItemHeight(60);
    bar->RemoveAll();
    for (const widgets::GridBarItem& item : ModuleRows(list)) AddListBarItem(bar, item);
  }
}

void TilePages::OpenShopPage() {
  m_openPageTab(L"网店管理", L"mid_wdgl", true);
  SkinUI::CBarListUI* list = widgets::FindBarList(m_pm, L"listwdgl");
  // Built once: a later opening finds the entry the user chose still chosen.
  if (list == nullptr || list->GetCount() > 0) return;
  for (const widgets::GridBarItem& entry : widgets::ShopEntries()) AddEasyListBarItem(list, entry);
  if (list->GetCount() == 0) return;
  // Runs before SelectItem, so HighlightSideListEntry still reads the selection as it was before
  // this row is chosen.
  SelectShopEntry(list->GetItemAt(0));
  list->SelectItem(0);
}

// The shop page's side list: the clicked entry takes the highlighted picture from
// the entry selected before, and the sub-page of its name is the one shown.
void TilePages::SelectShopEntry(SkinUI::CControlUI* row) {
  // The list is looked up by name on each call. A row that is not an entry of "listwdgl" gives no
  // node, and nothing changes.
  SkinUI::CBarListUI* list = widgets::FindBarList(m_pm, L"listwdgl");
  SkinUI::BarListNode* node = list != nullptr && row != nullptr ? list->GetNodeOf(row) : nullptr;
  if (node == nullptr) return;
  HighlightSideListEntry(m_pm, list, row, widgets::ShopEntries());
  if (SkinUI::CContainerUI* area = widgets::FindContainer(m_pm, L"layout_wdgl")) {
    // Only the child named "layout_wdgl_" plus the entry's key stays visible. For key "X",
    // "layout_wdgl_X" shows and every other child is hidden. If no child has that name, all are
    // hidden.
    const SkinUI::CUIString shown = SkinUI::CUIString(L"layout_wdgl_") + node->key;
    for (int i = 0; i < area->GetCount(); ++i) area->GetItemAt(i)->SetVisible(area->GetItemAt(i)->GetName() == shown);
  }
}

// Only the home page's banner "baobiao0" follows `visible`.
void TilePages::ShowReportBanner(bool visible) {
  if (SkinUI::CControlUI* banner = m_pm.FindControl(L"baobiao0")) banner->SetVisible(visible);
  if (SkinUI::CControlUI* adv = m_pm.FindControl(L"adv0")) adv->SetVisible(false);
  if (SkinUI::CControlUI* adv = m_pm.FindControl(L"adv1")) adv->SetVisible(false);
}

// The dest rectangle 6,6,38,38 draws the picture as 32 by 32 pixels inset 6 pixels. For example,
// "a.png" gives "file='a.png' dest='6,6,38,38'".
SkinUI::CUIString EntryImage(const SkinUI::CUIString& image) {
  SkinUI::CUIString text;
  text.Format(L"file='%s' dest='6,6,38,38'", image.GetData());
  return text;
}

SkinUI::CContainerUI* AddBarEntryRow(SkinUI::CBarListUI* list, const SkinUI::CUIString& name,
                                     const SkinUI::CUIString& image, const wchar_t* layout) {
  if (list == nullptr) return nullptr;
  SkinUI::BarListItemInfo info;
  info.text = name;
  // Key and text are both the name, which is why ListItemPageName returns the entry's name.
  info.key = name;
  info.image = image;
  // The null parent makes the entry a top-level node.
  SkinUI::BarListNode* node = list->AddBarListNode(info, nullptr, layout);
  return node != nullptr && node->row != nullptr
             ? static_cast<SkinUI::CContainerUI*>(node->row->GetInterface(L"Container"))
             : nullptr;
}

void AddListBarItem(SkinUI::CBarListUI* list, const widgets::GridBarItem& item) {
  SkinUI::CContainerUI* row = AddBarEntryRow(list, item.name, item.image, L"listbar_item.xml");
  if (row == nullptr) return;
  if (SkinUI::CControlUI* label = row->FindSubControl(L"listbar_label"))
    label->SetBkImage(EntryImage(item.image).GetData());
  row->SetSubControlText(L"listbar_label_text", item.name.GetData());
  SkinUI::CControlUI* add = row->FindSubControl(L"bar_add");
  // The name "bar_add_<name>" lets the hover handler's prefix match find this "+" and makes it
  // findable by page.
  if (add != nullptr) add->SetName((SkinUI::CUIString(L"bar_add_") + item.name).GetData());
  widgets::ShowAddButtonOnHover(row->FindSubControl(L"listItemBtn"), add);
}

void AddEasyListBarItem(SkinUI::CBarListUI* list, const widgets::GridBarItem& item) {
  SkinUI::CContainerUI* row = AddBarEntryRow(list, item.name, item.image, L"listbar_easy_item.xml");
  if (row == nullptr) return;
  // The picture here has no margin, and the row gets no "+". This label is the one
  // HighlightSideListEntry swaps.
  if (SkinUI::CControlUI* label = row->FindSubControl(L"easy_item_label")) label->SetBkImage(item.image.GetData());
  row->SetSubControlText(L"easy_item_label_text", item.name.GetData());
}

SkinUI::CUIString ListItemPageName(SkinUI::CControlUI* button) {
  // Walks up from the button's parent and stops at the first BarListUI or DataListUI ancestor. If
  // the button is no node of that list, the result is empty, and no higher list is tried.
  for (SkinUI::CControlUI* up = button != nullptr ? button->GetParent() : nullptr; up != nullptr;
       up = up->GetParent()) {
    const wchar_t* cls = up->GetClass();
    if (std::wcscmp(cls, L"BarListUI") != 0 && std::wcscmp(cls, L"DataListUI") != 0) continue;
    SkinUI::BarListNode* node = static_cast<SkinUI::CNodeListUI*>(up)->GetNodeOf(button);
    return node != nullptr ? node->key : SkinUI::CUIString();
  }
  return SkinUI::CUIString();
}

void HighlightSideListEntry(SkinUI::CPaintManagerUI& pm, SkinUI::CBarListUI* list, SkinUI::CControlUI* row,
                            const std::vector<widgets::GridBarItem>& entries) {
  if (list == nullptr || row == nullptr) return;
  auto picture = [&](SkinUI::CControlUI* entryRow, bool highlighted) {
    SkinUI::BarListNode* entry = list->GetNodeOf(entryRow);
    SkinUI::CControlUI* label = pm.FindSubControlByName(entryRow, L"easy_item_label");
    if (entry == nullptr || label == nullptr) return;
    for (const widgets::GridBarItem& item : entries) {
      // Each entry whose name equals the row's key applies its picture, so with duplicate names
      // the last one wins.
      if (item.name == entry->key) label->SetBkImage((highlighted ? item.image2 : item.image).GetData());
    }
  };
  // This reads the list's current selection, so the call must come before the list selects `row`.
  // With no selection there is nothing to restore.
  SkinUI::CControlUI* previous = list->GetCurSel() >= 0 ? list->GetItemAt(list->GetCurSel()) : nullptr;
  if (previous != nullptr && previous != row) picture(previous, false);
  picture(row, true);
}

}  // namespace shell

// The main window's tile pages: the home tiles by role, the three tile pages
// ("基础资料", "进销存", "资金 "), the report centre's lists and the report tiles of
// the home and tile pages, and the shop page's side list of sub-pages. Each page
// opens or selects its tab, shows its panel and rebuilds its tiles or entries
// from the module lists, which are filled on first use and kept for the run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/bar_list.h"
#include "core/paint_manager.h"
#include "core/ui_string.h"
#include "grid_bar_items.h"
#include "session.h"

namespace shell {

class TilePages {
 public:
  // Opens or selects the tab of a page and shows its panel, as the page host does.
  using OpenPageTab = std::function<void(const std::wstring& tab, const std::wstring& panel, bool closable)>;

  // `session` is the frame's: the login fills it after the pages are made.
  TilePages(SkinUI::CPaintManagerUI& pm, const pagekit::Session& session, OpenPageTab openPageTab);

  // The start-up steps: the home tiles by role, and the report tiles of the home
  // and tile pages (the clerk's tile pages show no report panel).
  void BuildHomeTiles();
  void FillReportTiles();

  // The pages as the router opens them. The home tab cannot be closed.
  void OpenHomePage();
  void OpenTilePage(widgets::ModuleList list);
  void OpenReportCentre();
  void OpenShopPage();
  // Highlights that row of the shop page's side list and shows its sub-page.
  void SelectShopEntry(SkinUI::CControlUI* row);
  // The report panel's banner of the home page, shown or hidden; the adverts beside
  // it are hidden either way.
  void ShowReportBanner(bool visible);

  // A module list, filled with its fixed rows on first use and kept after.
  const std::vector<widgets::GridBarItem>& ModuleRows(widgets::ModuleList list);
  // The tile of that name in any module list; null when no module has one.
  const widgets::GridBarItem* FindModuleTile(const SkinUI::CUIString& name);

 private:
  SkinUI::CPaintManagerUI& m_pm;
  const pagekit::Session& m_session;
  OpenPageTab m_openPageTab;
  std::vector<widgets::GridBarItem> m_moduleLists[widgets::kModuleListCount];
};

// The picture of a bar list entry, drawn inside a 6-pixel margin.
SkinUI::CUIString EntryImage(const SkinUI::CUIString& image);
// A bar list's row for an entry, keyed and captioned by its name and made from
// `layout`; null without the list or when the row could not be made.
SkinUI::CContainerUI* AddBarEntryRow(SkinUI::CBarListUI* list, const SkinUI::CUIString& name,
                                     const SkinUI::CUIString& image, const wchar_t* layout);
// An entry of the report centre's lists (its "+" shown on hover) and of the shop
// page's side list.
void AddListBarItem(SkinUI::CBarListUI* list, const widgets::GridBarItem& item);
void AddEasyListBarItem(SkinUI::CBarListUI* list, const widgets::GridBarItem& item);

// The page a side-bar or report entry's "listItemBtn" opens: the name of the
// entry it belongs to, empty when it belongs to none.
SkinUI::CUIString ListItemPageName(SkinUI::CControlUI* button);

// A side list of sub-pages (the shop page's): the row takes its entry's highlighted
// picture from the row selected before, which gets its plain picture back.
void HighlightSideListEntry(SkinUI::CPaintManagerUI& pm, SkinUI::CBarListUI* list, SkinUI::CControlUI* row,
                            const std::vector<widgets::GridBarItem>& entries);

}  // namespace shell

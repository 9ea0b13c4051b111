// The main window's side bar ("listSideBar"): the user's shortcuts, loaded from
// the data object at start-up (the clerk sees four kinds only), added from the "+"
// of any tile or report entry, deleted one or all with their stored rows, and
// scrolled by its button. A shortcut in the clerk's side bar opens its page for
// the clerk too.
#pragma once

#include <functional>
#include <vector>

#include "controls/bar_list.h"
#include "core/paint_manager.h"
#include "core/ui_string.h"
#include "grid_bar_items.h"
#include "session.h"

namespace shell {

struct Shortcut {
  SkinUI::CUIString name;
  SkinUI::CUIString image;
  SkinUI::CUIString tip;
};

// The stored shortcuts the side bar shows to the owner (all) or to the clerk
// (those the clerk may see), in their stored order.
std::vector<Shortcut> ShortcutsShownTo(bool owner, const std::vector<Shortcut>& stored);

// The scroll position after one press of the side bar's scroll button: 10 pixels
// down, and from the end back to the top.
int NextSideBarScroll(int pos, int range);

// Whether the owner or the clerk may open the page; `inSideBar`: the side bar
// holds a shortcut of that name.
bool MayOpenPageAs(bool owner, const SkinUI::CUIString& page, bool inSideBar);

class SideBar {
 public:
  // The module tile of a name (its shortcut picture and tip), null for none.
  using FindModuleTile = std::function<const widgets::GridBarItem*(const SkinUI::CUIString& name)>;

  // `session` is the frame's: the login fills it before the side bar loads.
  SideBar(SkinUI::CPaintManagerUI& pm, const pagekit::Session& session, FindModuleTile findModuleTile);

  // The stored shortcuts the logged-in user sees.
  void Load();
  // A shortcut that is there already is replaced, never doubled; `store` writes it
  // to the data object too.
  void Add(const SkinUI::CUIString& name, const SkinUI::CUIString& image, const SkinUI::CUIString& tip, bool store);
  // All: every shortcut; otherwise the selected one. The stored rows go with them.
  void Delete(bool all);
  // The "+" of a tile or report entry: its shortcut joins the side bar and is stored.
  void AddModuleShortcut(const SkinUI::CUIString& name);
  void Scroll();
  // False for a page that only the owner opens, when the clerk is logged in and
  // has no shortcut to it.
  bool MayOpenPage(const SkinUI::CUIString& page);

 private:
  SkinUI::CBarListUI* List();

  SkinUI::CPaintManagerUI& m_pm;
  const pagekit::Session& m_session;
  FindModuleTile m_findModuleTile;
};

}  // namespace shell

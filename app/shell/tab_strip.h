// The main window's tab strip ("layoutContentTab"): one tab per open page in
// opening order, the one selected tab, stepping to its neighbours, closing with
// the tab to the right taking over, the run of whole tabs that fits the strip,
// and the close button of the tab under the cursor. The open tabs are read and
// written on the window's thread alone (its messages, timers and the plug-ins it
// calls), so they take no lock.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

#include "core/paint_manager.h"
#include "core/ui_string.h"

namespace shell {

// The tab a step from the selected one lands on, or -1 when nothing is selected
// or the step leaves the strip (there is no wrapping round).
int NeighbourTab(int selected, int step, int count);

// After the tab at `closed` went from a strip of `countBefore` tabs: the index,
// in the strip as it is now, of the tab that takes over the selection: the one to
// the right, or after the rightmost the one now last. -1 when none is left.
int SuccessorTab(int closed, int countBefore);

// The run of whole tabs the strip shows: from `first`, `count` of them.
struct TabRun {
  int first;
  int count;
};

// The run of `tabs` tabs of `tabWidth` with `padding` between them that fits
// `room`, holding the selected tab (-1: none), moved from the run shown now
// (starting at `shownFirst`, -1: none shown) no further than needed, and leaving
// no room unused at its end. False before the strip has a width to fit.
bool FitTabRun(int room, int padding, int tabWidth, int tabs, int shownFirst, int selected, TabRun* run);

class TabStrip {
 public:
  // `showPage` opens a page through the router; it runs for the tab that takes
  // over the selection when the selected tab closes or the selection steps.
  TabStrip(SkinUI::CPaintManagerUI& pm, std::function<void(const SkinUI::CUIString&)> showPage);

  // Selects the page's tab, made first (closable or not) when the page has none.
  // False when there is no tab: a layout without the strip, or no memory for its
  // controls. The callers show their panel either way; the tab only names it.
  bool Add(const SkinUI::CUIString& page, bool closable);
  void Close(const SkinUI::CUIString& page);
  void SelectPrev();
  void SelectNext();
  // The open tabs' pages, in the strip's order.
  std::vector<SkinUI::CUIString> OpenTabs() const { return m_open; }
  // The hover timer's tick: lights the close button of the tab under the cursor
  // and puts out the one lit before.
  void OnHoverTimer();

 private:
  void SelectNeighbour(int step);
  // Shows the run of whole tabs that fits the strip and holds the selected one.
  void ScrollToSelected();
  bool IsSelected(const SkinUI::CUIString& page);
  void Select(const SkinUI::CUIString& page);

  SkinUI::CPaintManagerUI& m_pm;
  std::function<void(const SkinUI::CUIString&)> m_showPage;
  std::vector<SkinUI::CUIString> m_open;
  // The close button of the tab under the cursor, by name: closing the tab frees
  // the button.
  SkinUI::CUIString m_hoveredClose;
};

}  // namespace shell

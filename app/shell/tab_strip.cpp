// The tab strip: its tabs made and removed as the pages open and close, the
// selection and its neighbours, the run of whole tabs shown, and the hover timer's
// close button.
#include "tab_strip.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <new>
#include <utility>

#include "control_lookup.h"
#include "controls/button.h"
#include "controls/horizontal_layout.h"
#include "controls/option.h"
#include "core/container_ui.h"

namespace shell {
namespace {

// Every control of a page's tab is named by a prefix plus the page ("tab_", "tab_layout_",
// "tab_close_"), which is how Add, Close, IsSelected and OnHoverTimer find them again without
// keeping pointers.
SkinUI::CUIString Named(const wchar_t* prefix, const SkinUI::CUIString& page) {
  return SkinUI::CUIString(prefix) + page;
}

}  // namespace

// The selected tab must be known and the target must lie inside the strip. For example, selected
// 1, step -1, count 3 gives 0, while selected 0, step -1 gives a target of -1 and so -1.
int NeighbourTab(int selected, int step, int count) {
  const int target = selected + step;
  if (selected < 0 || target < 0 || target >= count) return -1;
  return target;
}

// After the erase, the tab that was right of `closed` slides into index `closed`. With 3 tabs,
// closing 1 leaves 2, and 1 < 2 gives 1. Closing 2 gives left - 1 = 1, the tab now last.
int SuccessorTab(int closed, int countBefore) {
  const int left = countBefore - 1;
  if (left <= 0 || closed < 0) return -1;
  return closed < left ? closed : left - 1;
}

// More tabs than the strip holds would run on under its arrows, the last one cut
// and its cross out of reach. The strip shows as many whole tabs as fit, the
// tabs before that run hidden as if scrolled away; a selected tab outside the run
// moves it just far enough, and the run never leaves room unused at its end.
bool FitTabRun(int room, int padding, int tabWidth, int tabs, int shownFirst, int selected, TabRun* run) {
  // Returns before touching `run`, so the caller keeps every tab's visibility as it is.
  if (room <= 0 || tabWidth <= 0) return false;
  // n tabs take n*tabWidth + (n-1)*padding, so n = (room + padding) / (tabWidth + padding). For
  // example, 312 / 104 gives 3 for room 310, and 208 / 104 gives 2 for room 206. The max keeps one
  // tab even in a strip narrower than a tab.
  const int fits = std::max(1, (room + padding) / (tabWidth + padding));
  int first = shownFirst < 0 ? 0 : shownFirst;
  if (selected >= 0 && selected < first) first = selected;
  if (selected >= first + fits) first = selected - fits + 1;
  // Pulls the run back so it ends at the last tab. For example, 4 tabs with 3 fitting and first 3
  // becomes 1. With fewer tabs than fit, tabs - fits is negative and the run starts at 0, with
  // `count` still the number that fit.
  first = std::max(0, std::min(first, tabs - fits));
  *run = {first, fits};
  return true;
}

TabStrip::TabStrip(SkinUI::CPaintManagerUI& pm, std::function<void(const SkinUI::CUIString&)> showPage)
    : m_pm(pm), m_showPage(std::move(showPage)) {}

bool TabStrip::IsSelected(const SkinUI::CUIString& page) {
  SkinUI::COptionUI* tab = widgets::FindOption(m_pm, Named(L"tab_", page).GetData());
  return tab != nullptr && tab->IsSelected();
}

void TabStrip::Select(const SkinUI::CUIString& page) {
  if (SkinUI::COptionUI* option = widgets::FindOption(m_pm, Named(L"tab_", page).GetData())) option->Selected(true);
}

bool TabStrip::Add(const SkinUI::CUIString& page, bool closable) {
  // A page already open gets no second tab; its existing tab is selected instead.
  if (std::find(m_open.begin(), m_open.end(), page) != m_open.end()) {
    SkinUI::COptionUI* tab = widgets::FindOption(m_pm, Named(L"tab_", page).GetData());
    if (tab != nullptr && !tab->IsSelected()) tab->SetAttribute(L"selected", L"true");
    ScrollToSelected();
    return true;
  }
  SkinUI::CContainerUI* strip = widgets::FindContainer(m_pm, L"layoutContentTab");
  if (strip == nullptr) return false;

  // Each control is owned by a unique_ptr until its parent takes it, so an early return frees
  // whatever was already made.
  std::unique_ptr<SkinUI::CHorizontalLayoutUI> layout(new (std::nothrow) SkinUI::CHorizontalLayoutUI);
  if (!layout) return false;
  std::unique_ptr<SkinUI::COptionUI> option(new (std::nothrow) SkinUI::COptionUI);
  if (!option) return false;
  std::unique_ptr<SkinUI::CButtonUI> close(new (std::nothrow) SkinUI::CButtonUI);
  if (!close) return false;

  layout->SetName(Named(L"tab_layout_", page).GetData());
  // ScrollToSelected takes the widest fixed width among the strip's tabs as the tab width it fits.
  layout->SetFixedWidth(102);
  layout->SetFixedHeight(27);
  option->SetName(Named(L"tab_", page).GetData());
  option->SetText(page.GetData());
  option->SetToolTip(page.GetData());
  option->SetAttribute(L"group", L"maintab");
  option->SetAttribute(L"textcolor", L"#FFFFFFFF");
  option->SetAttribute(L"selectedtextcolor", L"#FF000000");
  option->SetAttribute(L"normalimage", L"Tab_normal.png");
  option->SetAttribute(L"hotimage", L"Tab_on.png");
  option->SetAttribute(L"pushedimage", L"tab_press.png");
  option->SetAttribute(L"selectedimage", L"tab_press.png");
  close->SetName(Named(L"tab_close_", page).GetData());
  close->SetAttribute(L"tooltip", L"关闭选项卡");
  close->SetAttribute(L"float", L"true");
  close->SetAttribute(L"pos", L"-13,5,-4,13");
  close->SetAttribute(L"normalimage", L"");
  close->SetAttribute(L"hotimage", L"file='tab_closeIcon_on.png'");
  close->SetAttribute(L"pushedimage", L"file='tab_closeIcon_push.png'");
  // The close button is hidden rather than left out, so every tab layout holds the option at index
  // 0 and its button after it.
  if (!closable) close->SetVisible(false);

  // The pointer is kept before release; from then on the layout and the strip own the controls.
  SkinUI::COptionUI* added = option.get();
  layout->Add(option.release());
  layout->Add(close.release());
  strip->Add(layout.release());
  m_open.push_back(page);

  // Selecting notifies the window, which may open or close tabs of its own.
  added->Selected(true);
  added->SetToolTip(page.GetData());
  ScrollToSelected();
  return true;
}

void TabStrip::Close(const SkinUI::CUIString& page) {
  SkinUI::CContainerUI* strip = widgets::FindContainer(m_pm, L"layoutContentTab");
  if (strip == nullptr) return;
  // Read before the removal, while the tab's option can still be found by name.
  const bool wasSelected = IsSelected(page);
  if (SkinUI::CControlUI* layout = m_pm.FindControl(Named(L"tab_layout_", page).GetData())) strip->Remove(layout);

  const auto closed = std::find(m_open.begin(), m_open.end(), page);
  // A page with no tab leaves m_open and the selection untouched.
  if (closed == m_open.end()) return;
  const int index = static_cast<int>(closed - m_open.begin());
  const int countBefore = static_cast<int>(m_open.size());
  m_open.erase(closed);
  const int successor = SuccessorTab(index, countBefore);
  // Closing a tab that was not selected, or the last tab, shows no other page, so the panel
  // already shown stays.
  if (!wasSelected || successor < 0) {
    ScrollToSelected();
    return;
  }
  // Copied rather than referenced, because selecting notifies the window, which may open or close
  // tabs and so change m_open.
  const SkinUI::CUIString next = m_open[successor];
  Select(next);
  ScrollToSelected();
  m_showPage(next);
}

void TabStrip::SelectNeighbour(int step) {
  if (m_open.size() < 2) return;
  int selected = -1;
  // Finds the selected tab by scanning every open page; it stays -1 when none is selected.
  for (size_t i = 0; i < m_open.size(); ++i) {
    if (IsSelected(m_open[i])) selected = static_cast<int>(i);
  }
  const int target = NeighbourTab(selected, step, static_cast<int>(m_open.size()));
  if (target < 0) return;
  const SkinUI::CUIString page = m_open[target];
  Select(page);
  ScrollToSelected();
  m_showPage(page);
}

void TabStrip::SelectPrev() { SelectNeighbour(-1); }

void TabStrip::SelectNext() { SelectNeighbour(1); }

// Works on the strip's children rather than m_open, so every child counts as a tab when indexes
// are taken and visibility is set.
void TabStrip::ScrollToSelected() {
  SkinUI::CContainerUI* strip = widgets::FindContainer(m_pm, L"layoutContentTab");
  if (strip == nullptr) return;
  const RECT rc = strip->GetPos();
  const RECT inset = strip->GetInset();
  const int count = strip->GetCount();
  int first = -1, selected = -1, tabWidth = 0;
  for (int i = 0; i < count; ++i) {
    auto* tab = static_cast<SkinUI::CContainerUI*>(strip->GetItemAt(i)->GetInterface(L"Container"));
    // Children that are not containers, or are empty, add no width, but they still take part in
    // the indexes used below.
    if (tab == nullptr || tab->GetCount() == 0) continue;
    tabWidth = std::max(tabWidth, tab->GetFixedWidth());
    // The first visible child marks where the run shown now starts.
    if (first < 0 && tab->IsVisible()) first = i;
    // Index 0 is the option, because Add puts it first in each tab layout.
    auto* option = static_cast<SkinUI::COptionUI*>(tab->GetItemAt(0)->GetInterface(L"Option"));
    if (option != nullptr && option->IsSelected()) selected = i;
  }
  TabRun run{};
  // Not laid out yet: every tab stays as it is until there is a width to fit.
  if (!FitTabRun(rc.right - rc.left - inset.left - inset.right, strip->GetChildPadding(), tabWidth, count, first,
                 selected, &run))
    return;
  for (int i = 0; i < count; ++i) strip->GetItemAt(i)->SetVisible(i >= run.first && i < run.first + run.count);
}

void TabStrip::OnHoverTimer() {
  POINT cursor;
  ::GetCursorPos(&cursor);
  ::ScreenToClient(m_pm.GetPaintWindow(), &cursor);
  SkinUI::CControlUI* under = m_pm.FindControl(cursor);
  SkinUI::CControlUI* close = nullptr;
  SkinUI::CUIString closeName;
  if (under != nullptr) {
    const SkinUI::CUIString name = under->GetName();
    // A name such as "tab_layout_X" also starts with "tab_". The name derived from it then finds
    // no close button, so the tick returns and the lit button stays as it is.
    if (_wcsnicmp(name.GetData(), L"tab_", 4) == 0) {
      closeName = SkinUI::CUIString(L"tab_close_") + name.Mid(4);
      close = m_pm.FindControl(closeName.GetData());
      // If the button under the cursor is already lit, there is nothing to send.
      if (close == nullptr || closeName == m_hoveredClose) return;
    }
  }
  auto send = [](SkinUI::CControlUI* control, int type) {
    SkinUI::TEventUI event = {};
    event.type = type;
    event.sender = control;
    event.timestamp = ::GetTickCount();
    control->DoEvent(event);
  };
  // The new button is lit before the one lit before is put out.
  if (close != nullptr) send(close, SkinUI::UIEV_MOUSE_ENTER);
  // Looked up again: the button remembered may have gone with its tab.
  if (!m_hoveredClose.IsEmpty()) {
    if (SkinUI::CControlUI* previous = m_pm.FindControl(m_hoveredClose.GetData()))
      send(previous, SkinUI::UIEV_MOUSE_LEAVE);
  }
  // The record is cleared when the cursor is over no tab, so later ticks send no second leave.
  m_hoveredClose = close != nullptr ? closeName : SkinUI::CUIString();
}

}  // namespace shell

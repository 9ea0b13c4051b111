// GridWndUI: drag to scroll and the fling that follows, on control timer 10.
#include "grid_wnd.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "add_button_hover.h"
#include "core/container_ui.h"
#include "core/dialog_builder.h"
#include "core/paint_manager.h"

namespace widgets {

// Makes the tile grid scroll by dragging and by flinging, both driven by timer kGridWndTimer at 50
// ms. A button press sets the drag flag and starts the timer, and each tick then moves the scroll
// position by the mouse's vertical travel since the last tick. Releasing turns the travel since
// that tick, clamped to ±120, into a fling. A wheel notch adds ±8 or ±12 to the running step,
// clamped to ±100. Each fling tick scrolls by a step that shrinks quadratically until the ticks
// run out or an edge is reached, and then the timer is killed. AddGridBar builds one tile into a
// container.
GridWndUI::GridWndUI() { SetItemSize(SIZE{110, 110}); }

GridWndUI::~GridWndUI() {
  // Killing the timer here stops the manager from sending ticks to a destroyed control.
  if (m_pManager != nullptr) m_pManager->KillTimer(this, kGridWndTimer);
}

int GridWndUI::CurrentStep() const {
  if (m_totalTicks <= 0) return 0;
  const double share = static_cast<double>(m_ticksLeft) / m_totalTicks;
  // Example: speed 60, 35 total ticks, 20 left: share ≈ 0.571, squared ≈ 0.327, times 60 ≈ 19.6,
  // truncated to a step of 19.
  return static_cast<int>(share * share * m_speed);
}

void GridWndUI::StopFling() {
  m_speed = 0;
  m_totalTicks = 0;
  m_ticksLeft = 0;
  if (m_pManager != nullptr) m_pManager->KillTimer(this, kGridWndTimer);
}

void GridWndUI::StartFling(int speed) {
  m_speed = speed;
  // The length grows with the square root of the speed: speed 120 gives 5 × 10 = 50 ticks (2.5 s
  // at 50 ms), and speed 8 gives 5 × 2 = 10 ticks.
  m_totalTicks = m_ticksLeft = 5 * static_cast<int>(std::sqrt(static_cast<double>(std::abs(speed))));
  // A fling of no speed or no length has nothing to share out per tick.
  if (m_speed == 0 || m_totalTicks == 0) {
    StopFling();
    return;
  }
  if (m_pManager != nullptr) m_pManager->SetTimer(this, kGridWndTimer, 50);
}

void GridWndUI::OnButtonDown(const SkinUI::TEventUI& event) {
  m_flags |= kDragFlag;
  m_last = event.point;
  m_speed = 0;
  m_totalTicks = 0;
  // Clearing the fling state makes a press stop a running fling at once, while the timer keeps
  // running so that it can follow the mouse.
  m_ticksLeft = 0;
  ::SetCursor(::LoadCursorW(nullptr, IDC_HAND));
  if (m_pManager != nullptr) m_pManager->SetTimer(this, kGridWndTimer, 50);
}

void GridWndUI::OnButtonUp(const SkinUI::TEventUI& event) {
  m_flags &= ~kDragFlag;
  ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
  // m_last is updated on every drag tick, so this is the travel since the last tick, not since the
  // press; a release after the mouse has stopped gives no fling.
  const int moved = event.point.y - m_last.y;
  if (moved == 0) {
    StopFling();
    return;
  }
  StartFling(std::max(-120, std::min(120, moved)));
}

void GridWndUI::OnWheel(const SkinUI::TEventUI& event) {
  const int step = CurrentStep();
  int speed = 0;
  switch (LOWORD(event.wParam)) {
    case SB_LINEUP:
      // Adds to the running step, so repeated notches speed up a fling; for example, step 10 with
      // a non-negative speed plus SB_LINEUP gives 18.
      speed = step + (m_speed < 0 ? 12 : 8);
      break;
    case SB_LINEDOWN:
      // A stopped fling (speed 0) takes the 8 branch here, as it does in the up case.
      speed = step - (m_speed < 1 ? 8 : 12);
      break;
    default:
      // Other wheel codes end here without reaching the base class.
      return;
  }
  StartFling(std::max(-100, std::min(100, speed)));
}

void GridWndUI::FollowMouse() {
  if (m_pManager == nullptr) return;
  const POINT now = m_pManager->GetMousePos();
  const SIZE pos = GetScrollPos();
  // Moving the mouse down lowers cy, so the content follows the pointer.
  SetScrollPos(SIZE{pos.cx, pos.cy + (m_last.y - now.y)});
  m_last = now;
}

void GridWndUI::FlingTick() {
  if (m_ticksLeft > 0 && m_totalTicks > 0) {
    --m_ticksLeft;
    const int step = CurrentStep();
    const SIZE pos = GetScrollPos();
    const SIZE range = GetScrollRange();
    // A positive step scrolls toward 0 and a negative one toward the range's end; the fling stops
    // once it reaches that edge or the step truncates to 0.
    if ((step > 0 && pos.cy != 0) || (step < 0 && pos.cy != range.cy)) {
      SetScrollPos(SIZE{pos.cx, pos.cy - step});
      return;
    }
  }
  StopFling();
}

void GridWndUI::DoEvent(SkinUI::TEventUI& event) {
  if (HandOnWhileMouseDisabled<CTileLayoutUI>(event, m_pParent)) return;
  switch (event.type) {
    case SkinUI::UIEV_BUTTON_DOWN:
      if (IsEnabled()) {
        OnButtonDown(event);
        return;
      }
      break;
    case SkinUI::UIEV_BUTTON_UP:
      // Only a release that ends this grid's own drag starts a fling; any other release goes on to
      // the base class.
      if (IsDragging()) {
        OnButtonUp(event);
        return;
      }
      break;
    case SkinUI::UIEV_SCROLL_WHEEL:
      OnWheel(event);
      return;
    case SkinUI::UIEV_TIMER:
      // Ticks of other timers go on to the base class.
      if (event.wParam == kGridWndTimer) {
        if (IsDragging()) {
          FollowMouse();
        } else {
          FlingTick();
        }
        return;
      }
      break;
    default:
      break;
  }
  CTileLayoutUI::DoEvent(event);
}

SkinUI::CControlUI* AddGridBar(SkinUI::CControlUI* grid, const SkinUI::CUIString& name,
                               const SkinUI::CUIString& image) {
  auto* container = grid != nullptr ? static_cast<SkinUI::CContainerUI*>(grid->GetInterface(L"Container")) : nullptr;
  if (container == nullptr) return nullptr;
  SkinUI::CDialogBuilder builder;
  SkinUI::CControlUI* tile = builder.Create(SkinUI::STRINGorID(L"gridbar.xml"), nullptr, nullptr, grid->GetManager());
  if (tile == nullptr) return nullptr;
  // Renamed before the tile joins the window, so that the window knows the new names.
  if (auto* parts = static_cast<SkinUI::CContainerUI*>(tile->GetInterface(L"Container"))) {
    if (SkinUI::CControlUI* logo = parts->FindSubControl(L"bar_logo")) logo->SetBkImage(image.GetData());
    if (SkinUI::CControlUI* label = parts->FindSubControl(L"bar_name")) label->SetText(name.GetData());
    SkinUI::CControlUI* button = parts->FindSubControl(L"bar_btn");
    SkinUI::CControlUI* add = parts->FindSubControl(L"bar_add");
    if (button != nullptr) button->SetName((SkinUI::CUIString(L"bar_btn_") + name).GetData());
    if (add != nullptr) add->SetName((SkinUI::CUIString(L"bar_add_") + name).GetData());
    ShowAddButtonOnHover(button, add);
  }
  // A tile the container refuses is deleted here, so a non-null return is always held by the
  // container.
  if (!container->Add(tile)) {
    delete tile;
    return nullptr;
  }
  return tile;
}

}  // namespace widgets

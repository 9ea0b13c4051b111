// Placing a picker inside its monitor's work area, and the second click of a
// double-click that chose from a picker.
#include "picker_placement.h"

#include <algorithm>
#include <cstdlib>

namespace widgets {
namespace {

// Along one axis: the start of a span of `length` (cut to the room there is) kept
// between `low` and `high`.
void FitAlong(LONG* start, LONG* end, LONG low, LONG high) {
  const LONG length = std::min(*end - *start, high - low);
  *start = std::max(low, std::min(*start, high - length));
  *end = *start + length;
}

// The choosing click not yet answered by a second one.
struct ChoosingClick {
  bool pending = false;
  POINT at{};
  DWORD time = 0;
  // The second click's button down was dropped: its button up goes too.
  bool droppingUp = false;
};

ChoosingClick g_click;

}  // namespace

RECT FitInWorkArea(const RECT& wanted, const RECT& work) {
  RECT rect = wanted;
  FitAlong(&rect.left, &rect.right, work.left, work.right);
  FitAlong(&rect.top, &rect.bottom, work.top, work.bottom);
  return rect;
}

RECT WorkAreaFor(const RECT& rect) {
  MONITORINFO info = {};
  info.cbSize = sizeof(info);
  if (::GetMonitorInfoW(::MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST), &info)) return info.rcWork;
  RECT work = {};
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return work;
}

void NoteChoosingClick(POINT screen, DWORD time) {
  g_click.pending = true;
  g_click.at = screen;
  g_click.time = time;
  g_click.droppingUp = false;
}

bool IsSecondClickOfChoice(UINT message, POINT screen, DWORD time) {
  if (message == WM_LBUTTONUP) {
    const bool drop = g_click.droppingUp;
    g_click.droppingUp = false;
    return drop;
  }
  if (message != WM_LBUTTONDOWN && message != WM_LBUTTONDBLCLK) return false;
  if (!g_click.pending) return false;
  g_click.pending = false;
  // Message times wrap around; the difference does not.
  const DWORD elapsed = time - g_click.time;
  const bool inTime = elapsed <= ::GetDoubleClickTime();
  const bool onTheSpot = std::abs(screen.x - g_click.at.x) <= ::GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                    std::abs(screen.y - g_click.at.y) <= ::GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  g_click.droppingUp = inTime && onTheSpot;
  return g_click.droppingUp;
}

}  // namespace widgets

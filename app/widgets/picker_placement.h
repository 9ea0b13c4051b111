// Where a popup picker stands and what its choosing click leaves behind. A picker
// opens at the rectangle its opener computed from the field it serves, which may
// run past the screen (a bill line's picker is as wide as the line and then some):
// it is moved and cut into the work area of its monitor, as the menus are, so
// that all of it (the product picker's 确定 at its top right) can be reached.
//
// A double-click on a picker's row: its first click chooses and closes the
// picker, so its second would land on whatever lies under the picker in the
// window below (another line's cell, another "..." that opens a new picker). The
// picker notes the click that chose; the window below drops the click that
// completes the double-click, as Windows tells one: within the double-click time
// and the double-click rectangle of the first.
#pragma once

#include <windows.h>

namespace widgets {

// `wanted` moved into `work` (no wider or taller than it): a rectangle that runs
// past one edge is moved back inside; one larger than the work area is cut to it.
RECT FitInWorkArea(const RECT& wanted, const RECT& work);
// The work area of the monitor that holds most of `rect` (the nearest one).
RECT WorkAreaFor(const RECT& rect);

// The picker's choosing click: where on the screen, and when (message time).
void NoteChoosingClick(POINT screen, DWORD time);
// For a left-button message of the window below (its point on the screen, its
// time): true for the button down (or double-click) that completes a double-click
// begun on the picker, and for the button up that follows it; the window drops
// them. Each noted click drops one second click at most.
bool IsSecondClickOfChoice(UINT message, POINT screen, DWORD time);

}  // namespace widgets

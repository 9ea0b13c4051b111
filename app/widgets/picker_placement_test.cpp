// Where a picker stands inside a work area, and which click of the window below a
// picker's choosing click drops: the second of a double-click only.
#include "picker_placement.h"

#include <gtest/gtest.h>

#include <string>

namespace widgets {
namespace {

std::string Text(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

TEST(PickerPlacement, APickerIsMovedAndCutIntoTheWorkArea) {
  const RECT work = {0, 0, 1600, 870};
  const struct {
    const char* what;
    RECT wanted;
    const char* placed;
  } cases[] = {
      {"inside: as asked", {200, 150, 397, 310}, "200,150,397,310"},
      // A bill line's picker in the maximised window: 1,733 wide from x 39.
      {"wider than the screen: cut to it", {39, 300, 1772, 600}, "0,300,1600,600"},
      {"past the right edge: moved back", {1500, 100, 1750, 250}, "1350,100,1600,250"},
      {"past the left edge: moved in", {-30, 100, 170, 250}, "0,100,200,250"},
      {"past the bottom: moved up", {100, 700, 350, 1000}, "100,570,350,870"},
      {"above the top: moved down", {100, -50, 350, 250}, "100,0,350,300"},
      {"taller than the screen: cut to it", {100, -10, 350, 1000}, "100,0,350,870"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.placed, Text(FitInWorkArea(c.wanted, work))) << c.what;
  // A work area that does not start at the screen's corner (a second monitor).
  EXPECT_EQ("1700,30,1900,180", Text(FitInWorkArea({1500, 30, 1700, 180}, {1700, 30, 3300, 900})));
}

TEST(PickerPlacement, OnlyTheSecondClickOfADoubleClickIsDropped) {
  const DWORD t = 100000;
  const DWORD late = t + ::GetDoubleClickTime() + 1;
  const int away = ::GetSystemMetrics(SM_CXDOUBLECLK) + 5;
  const struct {
    const char* what;
    UINT message;
    POINT at;
    DWORD time;
    bool down, up;  // the button down dropped, the button up after it dropped
  } cases[] = {
      {"at once, on the spot", WM_LBUTTONDOWN, {300, 200}, t + 120, true, true},
      {"as a double-click message", WM_LBUTTONDBLCLK, {300, 200}, t + 120, true, true},
      {"after the double-click time", WM_LBUTTONDOWN, {300, 200}, late, false, false},
      {"away from the first click", WM_LBUTTONDOWN, {300 + away, 200}, t + 120, false, false},
  };
  for (const auto& c : cases) {
    NoteChoosingClick({300, 200}, t);
    EXPECT_EQ(c.down, IsSecondClickOfChoice(c.message, c.at, c.time)) << c.what;
    EXPECT_EQ(c.up, IsSecondClickOfChoice(WM_LBUTTONUP, c.at, c.time + 50)) << c.what;
    // One choosing click drops one second click at most.
    EXPECT_FALSE(IsSecondClickOfChoice(WM_LBUTTONDOWN, c.at, c.time + 60)) << c.what;
    EXPECT_FALSE(IsSecondClickOfChoice(WM_LBUTTONUP, c.at, c.time + 70)) << c.what;
  }
  // No choosing click: nothing dropped; a button up alone is never dropped.
  EXPECT_FALSE(IsSecondClickOfChoice(WM_LBUTTONDOWN, {300, 200}, t + 200));
  NoteChoosingClick({300, 200}, t);
  EXPECT_FALSE(IsSecondClickOfChoice(WM_LBUTTONUP, {300, 200}, t + 30));
  EXPECT_TRUE(IsSecondClickOfChoice(WM_LBUTTONDOWN, {300, 200}, t + 60));
}

}  // namespace
}  // namespace widgets

/*
 * Opens the popup that belongs to a clicked drop button. PlanDropPopup picks the popup kind and
 * its screen rectangle from the frame's fields, its side, the button's name and the main window's
 * screen rectangle. The switch then builds that popup over the rectangle, passing the frame's
 * pickers and the button.
 */
#include "drop_popups.h"

#include "drop_buttons.h"
#include "main_frame.h"
#include "picker_popups.h"

namespace shell {

void OpenDropPopup(MainFrame& frame, SkinUI::CControlUI& button) {
  RECT window{};
  ::GetWindowRect(frame.GetHWND(), &window);
  pagekit::DropPopupPlan plan;
  // When planning fails, for instance for a button the plan does not know, no popup opens.
  if (!pagekit::PlanDropPopup(frame.Fields(), frame.Side(), button.GetName().GetData(), window, &plan)) return;
  const RECT& r = plan.rect;
  // The popups own themselves: each closes and frees itself.
  switch (plan.popup) {
    case pagekit::DropPopup::kDropList:
      // An empty table name reaches the list as null, and the fixedEntries flag is passed as 1 or
      // 0.
      new widgets::CDlgDropList(frame.Pickers(), &frame.Choices(), plan.table.empty() ? nullptr : plan.table.c_str(),
                                plan.entries, &button, plan.fixedEntries ? 1 : 0, r.left, r.top, r.right, r.bottom);
      break;
    case pagekit::DropPopup::kDeletableList:
      new widgets::CDlgDropDelList(frame.Pickers(), &button, r.left, r.top, r.right, r.bottom);
      break;
    case pagekit::DropPopup::kProductPicker:
      new widgets::CDlgProductList(frame.Pickers(), &frame.Choices(), &button, nullptr, 0, r.left, r.top, r.right,
                                   r.bottom);
      break;
    case pagekit::DropPopup::kCategoryPicker:
      new widgets::CDlgProductTypeList(frame.Pickers(), &frame.Choices(), &button, r.left, r.top, r.right, r.bottom);
      break;
  }
}

}  // namespace shell

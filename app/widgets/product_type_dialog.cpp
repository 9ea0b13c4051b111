// The product category dialog: the parent from the picker and the name's check.
#include "product_type_dialog.h"

#include <new>

#include "core/control_ui.h"
#include "picker_popups.h"

namespace widgets {

namespace {

// The category picker opens under the parent button, this wide.
constexpr int kTypeListWidth = 195;

}  // namespace

CDlgProductType::CDlgProductType(const PickerContext& context, const wchar_t* parent, const wchar_t* title,
                                 const wchar_t* name, ProductTypeResult* result)
    : SkinDialog(L"ProductTypeDlg.xml", title, EnterKey::kPassedOn), m_context(context), m_result(result) {
  // The result doubles as the starting values: OnLayoutBuilt copies these fields into the
  // controls, and a dialog left without a passing OK keeps them as given.
  m_result->parent = parent;
  m_result->name = name;
}

const wchar_t* CDlgProductType::GetWindowClassName() const { return L"DlgProductType"; }

void CDlgProductType::OnLayoutBuilt() {
  SetControlText(L"ProductType_Sel", m_result->parent);
  SetControlText(L"ProductType_name", m_result->name);
}

void CDlgProductType::OnDialogNotify(SkinUI::TNotifyUI& msg) {
  // The three shared buttons never get here, since Notify handles them first.
  if (msg.type == L"click" && msg.sender != nullptr && msg.sender->GetName() == L"ProductType_Sel")
    OpenTypeList(msg.sender);
}

void CDlgProductType::OpenTypeList(SkinUI::CControlUI* button) {
  const RECT at = button->GetPos();
  // The picker's top-left is the button's bottom-left in screen coordinates: with the button at
  // (10, 40)-(100, 64) and the client origin at (300, 200), the list spans x 310 to 505 from y
  // 264.
  POINT topLeft = {at.left, at.bottom};
  ::ClientToScreen(m_hWnd, &topLeft);
  new (std::nothrow) CDlgProductTypeList(m_context, this, button, topLeft.x, topLeft.y, topLeft.x + kTypeListWidth,
                                         topLeft.y + kPickerHeight);
}

void CDlgProductType::OnProductTypeSelect(SkinUI::CUIString text, SkinUI::CControlUI*) {
  // The picked text goes to the button only; OnOk reads it back from there.
  SetControlText(L"ProductType_Sel", text);
}

void CDlgProductType::OnOk() {
  const SkinUI::CUIString parent = GetControlText(L"ProductType_Sel");
  const SkinUI::CUIString name = GetControlText(L"ProductType_name");
  // Only the name is checked; an empty parent passes.
  if (name.IsEmpty()) {
    SetControlText(L"tip", L"类别不能为空！");
    return;
  }
  m_result->parent = parent;
  m_result->name = name;
  Close(kDialogOk);
}

}  // namespace widgets

// Finding a control of a given kind by name in a window.
#include "control_lookup.h"

#include <cwchar>

namespace widgets {

SkinUI::COptionUI* FindOption(SkinUI::CPaintManagerUI& pm, const wchar_t* name) {
  SkinUI::CControlUI* control = pm.FindControl(name);
  // Whether the control is an option goes by its GetInterface answer to "Option", so a control of
  // any class that answers that name is returned. A control that gives null there is treated as
  // not an option.
  return control != nullptr ? static_cast<SkinUI::COptionUI*>(control->GetInterface(L"Option")) : nullptr;
}

SkinUI::CContainerUI* FindContainer(SkinUI::CPaintManagerUI& pm, const wchar_t* name) {
  SkinUI::CControlUI* control = pm.FindControl(name);
  return control != nullptr ? static_cast<SkinUI::CContainerUI*>(control->GetInterface(L"Container")) : nullptr;
}

SkinUI::CBarListUI* FindBarList(SkinUI::CPaintManagerUI& pm, const wchar_t* name) {
  SkinUI::CControlUI* control = pm.FindControl(name);
  // Unlike the two lookups above, this one compares the exact class name "BarListUI" and does not
  // query an interface. A control that reports any other class name gives null.
  return control != nullptr && std::wcscmp(control->GetClass(), L"BarListUI") == 0
             ? static_cast<SkinUI::CBarListUI*>(control)
             : nullptr;
}

}  // namespace widgets

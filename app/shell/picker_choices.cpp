// A popup's choice lands in its field first; the page of the field then hears of it.
#include "picker_choices.h"

#include <utility>

#include "drop_choices.h"
#include "library_binding.h"
#include "quick_date.h"

namespace shell {

PickerChoices::PickerChoices(pagekit::PageFields& fields, OfferToPages offer)
    : m_fields(fields), m_offer(std::move(offer)) {}

// Offer sets the result's owner to the owner control's name when a control is given, so pages can
// tell which field the result belongs to; with no control, the owner stays empty.
void PickerChoices::Offer(pagekit::PickerResult result) {
  if (result.ownerControl != nullptr) result.owner = result.ownerControl->GetName().GetData();
  m_offer(result);
}

void PickerChoices::OnProductTypeSelect(SkinUI::CUIString text, SkinUI::CControlUI* owner) {
  // The field takes the category before the pages hear of it, so they see it already filled; a
  // null owner skips the field but still offers the result.
  if (owner != nullptr) pagekit::ApplyCategoryChoice(m_fields, owner->GetName().GetData(), text.GetData());
  Offer({pagekit::PickerKind::kProductType, L"", text.GetData(), {}, owner, nullptr});
}

void PickerChoices::OnProductUnitSelect(SkinUI::CUIString text, SkinUI::CControlUI* owner) {
  // A unit choice writes no field here; the pages get it only through Offer.
  Offer({pagekit::PickerKind::kProductUnit, L"", text.GetData(), {}, owner, nullptr});
}

void PickerChoices::OnProductSelect(SkinUI::CUIString name, SkinUI::CControlUI* owner, void* extra) {
  // The product choice is applied with the global data object, keyed by the owner's name.
  if (owner != nullptr) pagekit::ApplyProductChoice(m_fields, g_dataObject, owner->GetName().GetData(), name.GetData());
  Offer({pagekit::PickerKind::kProduct, L"", name.GetData(), {}, owner, extra});
}

void PickerChoices::OnProductRowSelect(std::vector<SkinUI::CUIString> names, SkinUI::CControlUI* owner, void* extra) {
  pagekit::PickerResult result{pagekit::PickerKind::kProductRows, L"", L"", {}, owner, extra};
  // Names keep the picker's order; an empty pick offers an empty list.
  for (const SkinUI::CUIString& name : names) result.names.push_back(name.GetData());
  Offer(result);
}

void PickerChoices::OnDropListSelect(SkinUI::CUIString text, SkinUI::CControlUI* owner) {
  if (owner != nullptr)
    pagekit::ApplyDropChoice(m_fields, owner->GetName().GetData(), text.GetData(), pagekit::LocalNow());
  Offer({pagekit::PickerKind::kDropList, L"", text.GetData(), {}, owner, nullptr});
}

}  // namespace shell

// Where the choice of a popup picker that the main window opened lands: in its
// field first (a category, a product with its columns, a drop-list text or date),
// then offered to the pages, which take the results of their own fields. The
// pickers the frame opens (a drop button's popup, a page's product picker) report
// here.
#pragma once

#include <functional>
#include <vector>

#include "page.h"
#include "page_fields.h"
#include "picker_callbacks.h"

namespace shell {

class PickerChoices : public CDlgProductTypeListCallBack,
                      public CDlgProductUnitListCallBack,
                      public CDlgProductListCallBack,
                      public CDlgDropListCallBack {
 public:
  // Hands a picker's result to the pages.
  using OfferToPages = std::function<void(const pagekit::PickerResult& result)>;

  PickerChoices(pagekit::PageFields& fields, OfferToPages offer);

  void OnProductTypeSelect(SkinUI::CUIString text, SkinUI::CControlUI* owner) override;
  void OnProductUnitSelect(SkinUI::CUIString text, SkinUI::CControlUI* owner) override;
  void OnProductSelect(SkinUI::CUIString name, SkinUI::CControlUI* owner, void* extra) override;
  void OnProductRowSelect(std::vector<SkinUI::CUIString> names, SkinUI::CControlUI* owner, void* extra) override;
  void OnDropListSelect(SkinUI::CUIString text, SkinUI::CControlUI* owner) override;

 private:
  void Offer(pagekit::PickerResult result);

  pagekit::PageFields& m_fields;
  OfferToPages m_offer;
};

}  // namespace shell

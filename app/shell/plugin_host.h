// The main window as the plug-ins' host: their pages (a DllWndUI from
// "<name>.xml" in the panel "mid_<name>", then "init" with this host), the four
// operations a plug-in calls on the host (SetControlAttribute,
// GetControlAttribute, GetParentName, AddMainGridItem), the notifications offered
// to the plug-ins before the frame's own handling, and a plug-in's page opened by
// the name of its home tile.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/control_ui.h"
#include "core/paint_manager.h"
#include "core/ui_string.h"
#include "plugin_api.h"

namespace shell {

class PluginHost : public DllApiInterface {
 public:
  // Opens or selects the tab of a page and shows its panel, as the page host does.
  using OpenPageTab = std::function<void(const std::wstring& tab, const std::wstring& panel, bool closable)>;

  PluginHost(SkinUI::CPaintManagerUI& pm, OpenPageTab openPageTab);

  int SetControlAttribute(std::string name, std::string attribute, std::string value) override;
  std::string GetControlAttribute(std::string name, std::string attribute, std::string parentName) override;
  std::string GetParentName(std::string name) override;
  void AddMainGridItem(std::string name, std::string image, DllApiInstance* plugin) override;

  // Adds every bound plug-in's page to "mid_layout", hidden, joins it to `panels`
  // and tells the plug-in "init".
  void BuildPages(std::vector<SkinUI::CControlUI*>& panels);
  // True when a plug-in took the notification; the frame then leaves it.
  bool OfferNotification(const SkinUI::TNotifyUI& msg);
  // The plug-in whose tile carries that page name (compared exactly): its tab and
  // panel. False when no plug-in has such a tile.
  bool OpenPage(const SkinUI::CUIString& pageName);

 private:
  SkinUI::CPaintManagerUI& m_pm;
  OpenPageTab m_openPageTab;
};

}  // namespace shell

// The plug-ins' host: their pages, the host operations they call, the
// notifications offered to them and their pages opened by tile name.
#include "plugin_host.h"

#include <cwchar>
#include <utility>

#include "control_lookup.h"
#include "controls/option.h"
#include "controls/vertical_layout.h"
#include "core/container_ui.h"
#include "dll_wnd.h"
#include "grid_wnd.h"
#include "library_binding.h"
#include "text_conversion.h"

namespace shell {

// Keeps a reference to the paint manager, so the manager must outlive the host; the callback is
// moved in and used only by OpenPage.
PluginHost::PluginHost(SkinUI::CPaintManagerUI& pm, OpenPageTab openPageTab)
    : m_pm(pm), m_openPageTab(std::move(openPageTab)) {}

// Without "mid_layout" no page is built and no plug-in receives "init". Pages are built in
// g_plugins order, and entries with no bound object are skipped.
void PluginHost::BuildPages(std::vector<SkinUI::CControlUI*>& panels) {
  SkinUI::CContainerUI* layout = widgets::FindContainer(m_pm, L"mid_layout");
  if (layout == nullptr) return;
  for (size_t i = 0; i < g_plugins.size(); ++i) {
    DllApiInstance* plugin = g_plugins[i].object;
    if (plugin == nullptr) continue;
    const char* rawName = plugin->GetName();
    // A plug-in that returns a null name is treated as having an empty name, which gives the panel
    // "mid_" and the layout file ".xml".
    const std::wstring name = WideFromAnsi(rawName != nullptr ? rawName : "");
    auto* page = new SkinUI::CVerticalLayoutUI;
    page->SetName((L"mid_" + name).c_str());
    page->Add(new widgets::DllWndUI((name + L".xml").c_str(), &m_pm));
    // A page the layout refuses is deleted here, is never added to `panels`, and its plug-in gets
    // no "init".
    if (!layout->Add(page)) {
      delete page;
      continue;
    }
    page->SetVisible(false);
    panels.push_back(page);
    // "init" is sent only after the page sits in the layout, so the plug-in can already reach its
    // own controls through the host operations.
    plugin->Notify("init", "", static_cast<DllApiInterface*>(this));
  }
}

// The walk follows g_plugins order, and the first plug-in that answers non-zero ends it. Later
// plug-ins never see that notification, and the caller leaves it unhandled.
bool PluginHost::OfferNotification(const SkinUI::TNotifyUI& msg) {
  if (g_plugins.empty()) return false;
  const std::string type = AnsiFromWide(msg.type.GetData());
  // A notification with no sender is passed on with an empty sender name.
  const std::string sender = msg.sender != nullptr ? AnsiFromWide(msg.sender->GetName().GetData()) : std::string();
  for (PluginEntry& plugin : g_plugins) {
    if (plugin.object != nullptr && plugin.object->Notify(type.c_str(), sender.c_str(), nullptr) != 0) return true;
  }
  return false;
}

bool PluginHost::OpenPage(const SkinUI::CUIString& pageName) {
  const std::string tile = AnsiFromWide(pageName.GetData());
  for (const PluginEntry& plugin : g_plugins) {
    // The tile name is compared in its ANSI form, and the first matching entry wins.
    if (plugin.object == nullptr || plugin.tileName != tile) continue;
    // The panel name is built the same way as in BuildPages, so it matches the page built for that
    // plug-in.
    m_openPageTab(pageName.GetData(), L"mid_" + WideFromAnsi(plugin.object->GetName()), true);
    return true;
  }
  return false;
}

int PluginHost::SetControlAttribute(std::string name, std::string attribute, std::string value) {
  SkinUI::CControlUI* control = m_pm.FindControl(WideFromAnsi(name).c_str());
  // The result is -1 when no control has that name and 0 otherwise; whether SetAttribute accepted
  // the attribute is not reported.
  if (control == nullptr) return -1;
  control->SetAttribute(WideFromAnsi(attribute).c_str(), WideFromAnsi(value).c_str());
  return 0;
}

std::string PluginHost::GetControlAttribute(std::string name, std::string attribute, std::string parentName) {
  const std::wstring wideName = WideFromAnsi(name);
  SkinUI::CControlUI* control = nullptr;
  // An empty parent name, or one that names no control, falls back to a search of the whole
  // window. A parent that exists but lacks the child yields an empty string.
  SkinUI::CControlUI* parent = parentName.empty() ? nullptr : m_pm.FindControl(WideFromAnsi(parentName).c_str());
  if (parent != nullptr) {
    control = m_pm.FindSubControlByName(parent, wideName.c_str());
  } else {
    control = m_pm.FindControl(wideName.c_str());
  }
  if (control == nullptr) return std::string();
  // Only the "state" of class "CheckBoxUI" answers "1" or "0". Every other class or attribute
  // answers with the control's text, so an option of another class answers its text even for
  // "state".
  if (std::wcscmp(control->GetClass(), L"CheckBoxUI") == 0 && attribute == "state") {
    auto* box = static_cast<SkinUI::COptionUI*>(control->GetInterface(L"Option"));
    return box != nullptr && box->IsSelected() ? "1" : "0";
  }
  return AnsiFromWide(control->GetText().GetData());
}

std::string PluginHost::GetParentName(std::string name) {
  SkinUI::CControlUI* control = m_pm.FindControl(WideFromAnsi(name).c_str());
  // The result is empty when the control is missing or has no parent.
  if (control == nullptr || control->GetParent() == nullptr) return std::string();
  return AnsiFromWide(control->GetParent()->GetName().GetData());
}

void PluginHost::AddMainGridItem(std::string name, std::string image, DllApiInstance* plugin) {
  // The tile is added only if "main_grid" exists, but the tile name below is recorded either way.
  // OpenPage later matches on that name.
  if (SkinUI::CControlUI* grid = m_pm.FindControl(L"main_grid"))
    widgets::AddGridBar(grid, WideFromAnsi(name).c_str(), WideFromAnsi(image).c_str());
  for (PluginEntry& entry : g_plugins) {
    if (entry.object == plugin) entry.tileName = name;
  }
}

}  // namespace shell

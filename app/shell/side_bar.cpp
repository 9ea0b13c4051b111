// The side bar's shortcuts: which the user sees, adding, replacing, deleting and
// storing them, and its scroll button.
#include "side_bar.h"

#include <string>
#include <utility>

#include "control_lookup.h"
#include "core/container_ui.h"
#include "library_binding.h"
#include "text_conversion.h"
#include "tile_pages.h"

namespace shell {

std::vector<Shortcut> ShortcutsShownTo(bool owner, const std::vector<Shortcut>& stored) {
  std::vector<Shortcut> shown;
  for (const Shortcut& shortcut : stored) {
    if (owner || widgets::ClerkMaySeeShortcut(shortcut.name)) shown.push_back(shortcut);
  }
  return shown;
}

int NextSideBarScroll(int pos, int range) { return pos >= range ? 0 : pos + 10; }

bool MayOpenPageAs(bool owner, const SkinUI::CUIString& page, bool inSideBar) {
  if (owner || !widgets::OwnerOnlyPage(page)) return true;
  // A shortcut the clerk may see (the owner put it in the side bar) opens its page
  // for the clerk too, by that shortcut and by the tab it opens.
  return widgets::ClerkMaySeeShortcut(page) && inSideBar;
}

SideBar::SideBar(SkinUI::CPaintManagerUI& pm, const pagekit::Session& session, FindModuleTile findModuleTile)
    : m_pm(pm), m_session(session), m_findModuleTile(std::move(findModuleTile)) {}

SkinUI::CBarListUI* SideBar::List() { return widgets::FindBarList(m_pm, L"listSideBar"); }

void SideBar::Load() {
  if (g_dataObject == nullptr) return;
  std::vector<SideBarItem> items;
  g_dataObject->GetSideBarItems(&items, nullptr);
  std::vector<Shortcut> stored;
  for (const SideBarItem& item : items) {
    stored.push_back(Shortcut{WideFromAnsi(item.name).c_str(), WideFromAnsi(item.image).c_str(),
                              WideFromAnsi(item.tip).c_str()});
  }
  // Already stored: writing them back would only move them to the end of the
  // stored order, behind the shortcuts a clerk does not see.
  for (const Shortcut& shortcut : ShortcutsShownTo(m_session.owner, stored))
    Add(shortcut.name, shortcut.image, shortcut.tip, false);
}

void SideBar::Add(const SkinUI::CUIString& name, const SkinUI::CUIString& image, const SkinUI::CUIString& tip,
                  bool store) {
  if (SkinUI::CBarListUI* list = List()) {
    if (SkinUI::BarListNode* old = list->FindBarListNode(name.GetData())) list->RemoveDataListNode(old);
    if (SkinUI::CContainerUI* row = AddBarEntryRow(list, name, image, L"sidebar_item.xml")) {
      row->SetText(name.GetData());
      if (SkinUI::CControlUI* button = row->FindSubControl(L"listItemBtn")) {
        button->SetBkImage(EntryImage(image).GetData());
        button->SetAttribute(L"normalimage", L"");
        button->SetToolTip(tip.GetData());
      }
    }
  }
  if (store && g_dataObject != nullptr) {
    g_dataObject->AddSideBarItem(AnsiFromWide(name.GetData()).c_str(), AnsiFromWide(image.GetData()).c_str(),
                                 AnsiFromWide(tip.GetData()).c_str());
  }
}

void SideBar::Delete(bool all) {
  SkinUI::CBarListUI* list = List();
  if (all && !m_session.owner) {
    // The clerk's side bar shows only some of the stored shortcuts: "all" are the
    // ones shown; the owner's others stay stored.
    if (list == nullptr) return;
    std::vector<std::string> shown;
    for (int i = 0; i < list->GetCount(); ++i) {
      if (SkinUI::BarListNode* node = list->GetNodeOf(list->GetItemAt(i)))
        shown.push_back(AnsiFromWide(node->text.GetData()));
    }
    list->RemoveAll();
    for (const std::string& name : shown) {
      if (g_dataObject != nullptr) g_dataObject->DeleteSideBarItem(name.c_str());
    }
    return;
  }
  if (all) {
    if (list != nullptr) list->RemoveAll();
    if (g_dataObject != nullptr) g_dataObject->DeleteSideBarItem(nullptr);
    return;
  }
  if (list == nullptr) return;
  SkinUI::BarListNode* node = list->GetNodeOf(list->GetItemAt(list->GetCurSel()));
  if (node == nullptr) return;
  const std::string name = AnsiFromWide(node->text.GetData());
  list->RemoveDataListNode(node);
  if (g_dataObject != nullptr) g_dataObject->DeleteSideBarItem(name.c_str());
}

void SideBar::AddModuleShortcut(const SkinUI::CUIString& name) {
  // A shortcut in the clerk's side bar opens its page for the clerk: the clerk
  // adds none to a page of the owner's.
  if (!m_session.owner && widgets::OwnerOnlyPage(name)) return;
  if (const wchar_t* image = widgets::BuiltInShortcutImage(name)) {
    Add(name, image, name, true);
    return;
  }
  // A tile of no module (a plug-in's, "短信") has no shortcut picture: nothing is added.
  if (const widgets::GridBarItem* item = m_findModuleTile(name)) Add(name, item->image, item->image2, true);
}

void SideBar::Scroll() {
  SkinUI::CBarListUI* list = List();
  if (list == nullptr) return;
  const SIZE pos = list->GetScrollPos();
  list->SetScrollPos(SIZE{pos.cx, NextSideBarScroll(pos.cy, list->GetScrollRange().cy)});
}

bool SideBar::MayOpenPage(const SkinUI::CUIString& page) {
  SkinUI::CBarListUI* list = List();
  return MayOpenPageAs(m_session.owner, page, list != nullptr && list->FindBarListNode(page.GetData()) != nullptr);
}

}  // namespace shell

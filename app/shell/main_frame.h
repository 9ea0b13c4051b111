// MainFrame: the program's one main window, and only the frame. It builds itself
// from the skin inside its own window creation, runs the login before it is first
// shown, refuses a second copy of the program, dispatches the notifications, hosts
// the pages and keeps the menus, the tray icon, the window buttons and the
// broadcast animation. Its parts are classes of their own that it owns and
// forwards to: the tab strip (tab_strip.h), the side bar (side_bar.h), the tile
// pages (tile_pages.h), the plug-in host (plugin_host.h) and the pickers' choices
// (picker_choices.h). Pages live in their own folders and see the frame as their
// PageHost; the frame offers them what its own rows leave (main_frame_pages.cpp).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "control_lookup.h"
#include "controls/option.h"
#include "core/container_ui.h"
#include "kxp_data.h"
#include "page_host.h"
#include "page_registry.h"
#include "paint_manager_fields.h"
#include "picker_choices.h"
#include "picker_context.h"
#include "catalog_cache.h"
#include "plugin_host.h"
#include "row_actions.h"
#include "side_bar.h"
#include "tab_strip.h"
#include "tile_pages.h"
#include "tray_clicks.h"
#include "tray_icon.h"
#include "core/ui_string.h"
#include "core/window_impl_base.h"
#include "controls/window_shadow.h"

namespace shell {

// Window timers of the main window.
constexpr UINT kTimerTrayClick = 101;
constexpr UINT kTimerBroadcast = 1001;
constexpr UINT kTimerSelectCell = 1002;
constexpr UINT kTimerTabHover = 1003;

// How the start-up inside the window's creation ended.
enum class StartupOutcome {
  kNotStarted,     // the skin could not be loaded: the window stays empty
  kRunning,        // logged in and ready to be shown
  kLoginRefused,   // the login window was left without a login
  kSecondInstance  // another copy runs; the user has been told
};

// Runs the login over the main window and answers 1 when a user logged in, whom
// it puts in `session`. Tests put their own in place of the login window.
using LoginRunner = UINT (*)(HWND mainWindow, pagekit::Session* session);
LoginRunner SetLoginRunner(LoginRunner runner);

class MainFrame;
// Makes the main window as the program does: hidden, its start-up (the login
// included) run inside its creation. The object frees itself when its window goes.
// Null when the window could not be made.
MainFrame* CreateMainWindow();

// Releases the single-instance mutex held by this process (tests share one Wine
// server, and so one mutex, between their cases).
void ReleaseSingleInstance();
// Takes the mutex again for this process, if it holds none.
void HoldSingleInstance();

class MainFrame : public SkinUI::WindowImplBase, public pagekit::PageHost {
 public:
  MainFrame();
  ~MainFrame() override;

  // Window base.
  const wchar_t* GetWindowClassName() const override;
  void OnFinalMessage(HWND hWnd) override;
  void InitWindow() override;
  SkinUI::CUIString GetSkinFolder() override;
  SkinUI::CUIString GetSkinFile() override;
  SkinUI::SKIN_RESOURCETYPE GetResourceType() const override;
  const wchar_t* GetResourceID() const override;
  LRESULT OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
  LRESULT OnCreate(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
  LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
  LRESULT OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
  LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override;
  LRESULT ResponseDefaultKeyEvent(WPARAM wParam) override;
  void Notify(SkinUI::TNotifyUI& msg) override;
  // The layout's plug-in pages ("DllWnd_<name>") and the builder's own tags.
  SkinUI::CControlUI* CreateControl(const wchar_t* pstrClass) override;

  // The frame's parts.
  TabStrip& Tabs() { return m_tabs; }
  SideBar& Shortcuts() { return m_sideBar; }
  TilePages& Tiles() { return m_tiles; }
  // What a plug-in calls, and the plug-ins' pages.
  PluginHost& Plugins() { return m_plugins; }
  // Where the choices of the pickers the frame opens land.
  PickerChoices& Choices() { return m_choices; }

  // What the pages see of the frame.
  void OpenPageTab(const std::wstring& tab, const std::wstring& panel, bool closable) override;
  void OpenPageByName(const std::wstring& page) override;
  pagekit::PageFields& Fields() override { return m_fields; }
  KXPDatavane* Data() override;
  pagekit::Session CurrentSession() const override;
  pagekit::PageSide Side() const override;
  void SetSide(pagekit::PageSide side) override;
  HWND OwnerWindow() const override { return m_hWnd; }
  bool OpenProductPicker(SkinUI::CControlUI* owner, void* extra, bool multiple, const RECT& screen) override;
  bool ClickControl(const std::wstring& name) override;
  // The categories and unit names the pickers and dialogs show, read at start-up.
  pagekit::CatalogCache& Catalog() override { return m_catalog; }
  // What a picker opened by the main window reads: the data object and the catalog.
  widgets::PickerContext Pickers();

  // The page host: the pages of the page folders, asked after the frame's own
  // rows, the panels of "mid_layout" and the page router.
  pagekit::PageRegistry& Pages() { return m_pages; }
  // Offers what the frame's own rows left to the pages; true when one took it.
  bool OfferToPages(pagekit::EventKind kind, SkinUI::CControlUI* sender, const SkinUI::CUIString& list = L"",
                    WPARAM wParam = 0, LPARAM lParam = 0, int row = -1);
  // A row's "修改", reserve button or double-click: the page of the list answers
  // it; a request no page answers yet says so under `caption`.
  void AnswerRowAction(const pagekit::RowAction& action, pagekit::EventKind kind, SkinUI::CControlUI* sender,
                       const wchar_t* caption);
  // Shows exactly that panel of "mid_layout".
  void ShowMidPanel(const SkinUI::CUIString& panel);
  // The page of a tile, a shortcut, a tab or a page's route name.
  void ShowPage(const SkinUI::CUIString& page);
  // The report page of that name.
  void OpenReportPage(const SkinUI::CUIString& page);

  // Notifications by type (the clicks: click_routes.cpp).
  void OnSelectChanged(SkinUI::TNotifyUI& msg);
  void OnItemActivate(SkinUI::TNotifyUI& msg);
  void OnItemClick(SkinUI::TNotifyUI& msg);
  // A column header: the page of the list first, else the list is sorted by it.
  void OnHeaderClick(SkinUI::TNotifyUI& msg);
  // An edit cell of a list row took (`gained`) or lost the focus: its row is
  // selected and its text chosen whole, its look goes with the focus.
  void OnCellFocus(SkinUI::TNotifyUI& msg, bool gained);
  // A list row double-clicked or activated by Enter.
  void OnListItemActivate(SkinUI::CControlUI* row, SkinUI::CControlUI* list);
  void OnTimer(UINT_PTR id);
  // The one dispatcher that every menu of the main window reports its choice to.
  void OnMenuCommand(const SkinUI::CUIString& item);

  // The window's commands: the close button and Alt+F4 (hide to the tray,
  // minimise or ask to exit), the way back from the tray, and the menus' account
  // commands.
  void OnCloseButton();
  void ConfirmExit();
  void RestoreFromTray();
  void ChangeUser();
  // Sets the logged-in account's password, after its recovery question when it
  // has one.
  void ShowSetPasswordDialog();
  // Mails the user's feedback to the support mailbox.
  void SendFeedback();

  StartupOutcome GetStartupOutcome() const { return m_startup; }
  widgets::TrayIcon& GetTrayIcon() { return m_tray; }
  // The broadcast animation's step: -1 (no wave) to 2 (three waves).
  int GetBroadcastStep() const { return m_broadcastStep; }

  BYTE m_bPurchaseSide = 0;
  // Who logged in, as the login answered; empty until then. The side bar and the
  // tile pages read it.
  pagekit::Session m_session;

 private:
  void OnClick(SkinUI::TNotifyUI& msg) override;

  SkinUI::CWndShadow m_shadow;
  SkinUI::CControlUI* m_focusedCell = nullptr;
  SkinUI::CControlUI* m_castWaves[3] = {nullptr, nullptr, nullptr};
  std::vector<SkinUI::CControlUI*> m_panels;
  pagekit::CatalogCache m_catalog;
  widgets::TrayIcon m_tray;
  HICON m_trayIcon = nullptr;
  widgets::TrayClicks m_trayClicks{m_tray,
                                   {kTimerTrayClick, L"menu_app_tray.xml", [this] { RestoreFromTray(); },
                                    [this] {
                                      ::BringWindowToTop(m_hWnd);
                                      ::SetForegroundWindow(m_hWnd);
                                    }}};

  StartupOutcome m_startup = StartupOutcome::kNotStarted;
  int m_broadcastStep = -1;
  bool m_broadcastTicking = false;

  // The parts get the paint manager and what they need of the frame as callbacks.
  pagekit::PaintManagerFields m_fields{m_PaintManager};
  TabStrip m_tabs{m_PaintManager, [this](const SkinUI::CUIString& page) { ShowPage(page); }};
  TilePages m_tiles{m_PaintManager, m_session,
                    [this](const std::wstring& tab, const std::wstring& panel, bool closable) {
                      OpenPageTab(tab, panel, closable);
                    }};
  SideBar m_sideBar{m_PaintManager, m_session,
                    [this](const SkinUI::CUIString& name) { return m_tiles.FindModuleTile(name); }};
  PickerChoices m_choices{m_fields, [this](const pagekit::PickerResult& result) {
                             m_pages.DispatchPickerResult(*this, result);
                           }};
  PluginHost m_plugins{m_PaintManager, [this](const std::wstring& tab, const std::wstring& panel, bool closable) {
                         OpenPageTab(tab, panel, closable);
                       }};
  pagekit::PageRegistry m_pages = pagekit::PageRegistry::FromRegisteredFactories();
};

}  // namespace shell

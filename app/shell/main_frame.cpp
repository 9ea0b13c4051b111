// MainFrame's construction, creation from the skin (with the plug-ins' layout
// tags), start-up sequence, single-instance guard and exit confirmation.
#include "main_frame.h"

#include <cstdlib>
#include <cwchar>
#include <new>

#include "account_options_store.h"
#include "catalog_store.h"
#include "app_paths.h"
#include "handle_scope.h"
#include "core/control_ui.h"
#include "dialog_builder_callback_ex.h"
#include "dll_wnd.h"
#include "frameless_window.h"
#include "library_binding.h"
#include "login_window.h"
#include "message_dialog.h"
#include "program_resources.h"
#include "controls/option.h"
#include "shell_utilities.h"
#include "startup_trace.h"
#include "text_conversion.h"

namespace shell {
namespace {

LoginRunner g_loginRunner = &RunLoginWindow;
// The single-instance mutex this process holds, from the first main window's
// start-up until it is released or the process ends.
HandleScope g_instanceMutex(nullptr);

const wchar_t kWindowClass[] = L"KXPlatform";

// False when another copy of the program runs: the user is told, and this one
// leaves the tray and quits.
bool CheckSingleInstance(widgets::TrayIcon& tray) {
  HandleScope mutex(::CreateMutexW(nullptr, FALSE, (std::wstring(L"h") + kWindowClass).c_str()));
  if (mutex.valid() && ::GetLastError() == ERROR_ALREADY_EXISTS) {
    mutex.reset();
    widgets::ShowMessageDialog(nullptr, L"错误", L"程序已经登陆 ，不能重复登陆!!", widgets::kMsgDlgIconInfo, 0);
    tray.RemoveIcon();
    ::PostQuitMessage(0);
    return false;
  }
  // A second main window of this process (tests make many) keeps the first one's.
  if (!g_instanceMutex.valid()) g_instanceMutex.reset(mutex.release());
  return true;
}

// The account's close setting, ticked in the settings page's two boxes. False when
// the layout lacks the setting, which ends the start-up early.
bool ApplyCloseSetting(SkinUI::CPaintManagerUI& pm, const std::wstring& account) {
  SkinUI::COptionUI* minimise = widgets::FindOption(pm, L"xtsz_chk_mini");
  SkinUI::COptionUI* exit = widgets::FindOption(pm, L"xtsz_chk_exit");
  if (minimise == nullptr || exit == nullptr) return false;
  if (g_dataObject == nullptr) return true;
  const pagekit::AccountOptions options = pagekit::AccountOptionsStore(*g_dataObject).Read(account);
  if (!options.stored) return true;
  if (options.minimiseOnClose) {
    minimise->Selected(true);
  } else {
    exit->Selected(true);
  }
  return true;
}

}  // namespace

MainFrame* CreateMainWindow() {
  MainFrame* frame = new (std::nothrow) MainFrame;
  if (frame == nullptr) return nullptr;
  // A window that fails in its creation has freed its object already.
  if (frame->Create(nullptr, L"KXPlatform", WS_OVERLAPPEDWINDOW, 0x20000, 0, 0, 600, 800) == nullptr) return nullptr;
  return frame;
}

LoginRunner SetLoginRunner(LoginRunner runner) {
  LoginRunner previous = g_loginRunner;
  g_loginRunner = runner != nullptr ? runner : &RunLoginWindow;
  return previous;
}

void ReleaseSingleInstance() { g_instanceMutex.reset(); }

void HoldSingleInstance() {
  if (!g_instanceMutex.valid()) g_instanceMutex.reset(::CreateMutexW(nullptr, FALSE, L"hKXPlatform"));
}

MainFrame::MainFrame() {
  m_shadow.SetDarkness(150);
  m_shadow.SetSharpness(5);
  m_shadow.SetSize(0);
  m_shadow.SetPosition(5, 5);
}

MainFrame::~MainFrame() = default;

const wchar_t* MainFrame::GetWindowClassName() const { return kWindowClass; }

void MainFrame::OnFinalMessage(HWND hWnd) {
  WindowImplBase::OnFinalMessage(hWnd);
  delete this;
}

SkinUI::CUIString MainFrame::GetSkinFolder() { return L"skin\\"; }

SkinUI::CUIString MainFrame::GetSkinFile() { return L"MainFrame.xml"; }

SkinUI::SKIN_RESOURCETYPE MainFrame::GetResourceType() const { return SkinUI::SKIN_FROM_ZIPRESOURCE; }

const wchar_t* MainFrame::GetResourceID() const { return MAKEINTRESOURCEW(IDR_SKIN_ARCHIVE); }

LRESULT MainFrame::ResponseDefaultKeyEvent(WPARAM) { return 0; }

LRESULT MainFrame::OnCreate(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) {
  TraceStartup("main window creating");
  widgets::AttachWindowShadow(m_shadow, m_hWnd);
  return WindowImplBase::OnCreate(uMsg, wParam, lParam, bHandled);
}

void MainFrame::InitWindow() {
  TraceStartup("main window skin built");
  ::SetWindowTextW(m_hWnd, L"TarvelStock");
  CreateDirectoryPath(AnsiFromWide(GetModuleDirectory() + L"temp/").c_str());

  // Without a login nothing else starts and the window is never shown.
  const UINT login = g_loginRunner(m_hWnd, &m_session);
  TraceStartup("login window closed");
  if (login != 1) {
    m_startup = StartupOutcome::kLoginRefused;
    return;
  }
  if (SkinUI::CControlUI* user = m_PaintManager.FindControl(L"user_name")) user->SetText(m_session.account.c_str());
  m_trayIcon = ::LoadIconW(SkinUI::CPaintManagerUI::GetInstance(), MAKEINTRESOURCEW(IDI_PROGRAM_ICON));
  m_tray.AddIcon(m_hWnd, m_trayIcon, L"TarvelStock");
  TraceStartup("tray icon added");
  ::BringWindowToTop(m_hWnd);
  ::SetForegroundWindow(m_hWnd);

  if (!CheckSingleInstance(m_tray)) {
    m_startup = StartupOutcome::kSecondInstance;
    return;
  }
  m_startup = StartupOutcome::kRunning;

  const wchar_t* const waves[] = {L"CastWave1", L"CastWave2", L"CastWave3"};
  for (int i = 0; i < 3; ++i) m_castWaves[i] = m_PaintManager.FindControl(waves[i]);
  if (m_castWaves[0] && m_castWaves[1] && m_castWaves[2]) ::SetTimer(m_hWnd, kTimerBroadcast, 500, nullptr);
  ::SetTimer(m_hWnd, kTimerTabHover, 300, nullptr);

  m_tiles.BuildHomeTiles();
  if (SkinUI::CControlUI* settings = m_PaintManager.FindControl(L"xtsz")) {
    if (!m_session.owner) settings->SetVisible(false);
  }
  m_sideBar.Load();

  if (g_dataObject != nullptr) m_catalog.ReloadCategories(pagekit::CatalogStore(*g_dataObject));
  if (SkinUI::CContainerUI* panels = widgets::FindContainer(m_PaintManager, L"mid_layout")) {
    for (int i = 0; i < panels->GetCount(); ++i) m_panels.push_back(panels->GetItemAt(i));
  }

  // A layout without the close-button setting gets no plug-in pages and no report tiles.
  if (!ApplyCloseSetting(m_PaintManager, m_session.account)) return;
  m_plugins.BuildPages(m_panels);
  m_tiles.FillReportTiles();
  ShowPage(L"首页");
  TraceStartup("start-up sequence done");
}

void MainFrame::ConfirmExit() {
  const UINT answer = widgets::ShowMessageDialog(m_hWnd, L"提示", L"确定要退出程序 ?", widgets::kMsgDlgIconInfo,
                                                 widgets::kMsgDlgCancelButton);
  if (answer == 2) return;
  m_tray.RemoveIcon();
  ::PostQuitMessage(0);
  if (::IsWindow(m_hWnd)) ::PostMessageW(m_hWnd, WM_CLOSE, 1, 0);
}

void MainFrame::OnCloseButton() {
  if (m_PaintManager.FindControl(L"xtsz_chk_mini") == nullptr) return;
  SkinUI::COptionUI* option = widgets::FindOption(m_PaintManager, L"xtsz_chk_mini");
  if (option != nullptr && option->IsSelected()) {
    // Hidden without a tray icon the window could never be brought back.
    if (m_tray.HasIcon()) {
      ::ShowWindow(m_hWnd, SW_HIDE);
    } else {
      SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    }
    return;
  }
  ConfirmExit();
}

SkinUI::CControlUI* MainFrame::CreateControl(const wchar_t* pstrClass) {
  if (pstrClass != nullptr && std::wcsncmp(pstrClass, L"DllWnd_", 7) == 0) {
    const std::wstring layout = std::wstring(pstrClass + 7) + L".xml";
    return new widgets::DllWndUI(layout.c_str(), &m_PaintManager);
  }
  return widgets::CDialogBuilderCallbackEx(&m_PaintManager).CreateControl(pstrClass);
}

widgets::PickerContext MainFrame::Pickers() { return widgets::PickerContext{g_dataObject, &m_catalog}; }

}  // namespace shell

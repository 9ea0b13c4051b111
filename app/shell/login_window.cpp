// The login window: accounts, the password check on a worker thread, keys, the
// tray icon and its menu.
#include "login_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "account_password.h"
#include "core/container_ui.h"
#include "core/control_ui.h"
#include "frameless_window.h"
#include "library_binding.h"
#include "controls/list_element.h"
#include "controls/list_interfaces.h"
#include "login_state.h"
#include "message_dialog.h"
#include "controls/option.h"
#include "controls/menu_window.h"
#include "program_resources.h"
#include "startup_trace.h"
#include "text_conversion.h"

namespace shell {
namespace {

// A logged-in account equal to this name sets the session's owner flag in OnLoginResult.
const char kOwnerAccount[] = "老板";

}  // namespace

CLoginWnd::CLoginWnd(pagekit::Session* session) : m_session(session) {}

const wchar_t* CLoginWnd::GetWindowClassName() const { return L"UILginWnd"; }

UINT CLoginWnd::GetClassStyle() const { return CS_SAVEBITS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW; }

// This runs as the window goes away, so the object frees itself here; RunLoginWindow's
// DestroyWindow ends up here too.
void CLoginWnd::OnFinalMessage(HWND) {
  m_pm.RemovePreMessageFilter(this);
  delete this;
}

// The tray icon is removed before the quit message is posted, which ends ShowModal's loop in
// RunLoginWindow.
void CLoginWnd::Quit() {
  m_tray.RemoveIcon();
  ::PostQuitMessage(0);
}

void CLoginWnd::BringUp() {
  ::BringWindowToTop(m_hWnd);
  ::SetForegroundWindow(m_hWnd);
  ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
}

void CLoginWnd::OnInitWindow() {
  m_icon = ::LoadIconW(SkinUI::CPaintManagerUI::GetInstance(), MAKEINTRESOURCEW(IDI_PROGRAM_ICON));
  // The icon stays in the tray until Quit removes it.
  m_tray.AddIcon(m_hWnd, m_icon, L"TarvelStock");
  ::SetForegroundWindow(m_hWnd);
  for (const wchar_t* name : {L"login_edit_acc", L"login_pwd"}) {
    if (SkinUI::CControlUI* edit = m_pm.FindControl(name)) {
      // Eight characters hold the limit in decimal plus its terminator: a limit of 32 becomes
      // "32".
      wchar_t value[8];
      std::swprintf(value, 8, L"%d", kLoginEditMaxChars);
      edit->SetAttribute(L"maxchar", value);
    }
  }

  std::vector<std::string> names;
  // With no data library the list stays empty and the combo gets no entries.
  if (g_dataObject != nullptr) g_dataObject->GetUserNames(&names);
  SkinUI::CControlUI* combo = m_pm.FindControl(L"login_acc_combo");
  // The combo is filled only when it exposes both the Container and IListOwner interfaces;
  // otherwise the first name fills the form directly.
  auto* items = combo != nullptr ? static_cast<SkinUI::CContainerUI*>(combo->GetInterface(L"Container")) : nullptr;
  auto* owner = combo != nullptr ? static_cast<SkinUI::IListOwnerUI*>(combo->GetInterface(L"IListOwner")) : nullptr;
  if (items != nullptr && owner != nullptr) {
    for (const std::string& name : names) {
      auto* item = new SkinUI::CListLabelElementUI;
      item->SetText(WideFromAnsi(name).c_str());
      items->Add(item);
    }
    // Selecting raises "itemselect", which fills the form for the first account.
    owner->SelectItem(0, false);
  } else if (!names.empty()) {
    OnAccountSelected(WideFromAnsi(names.front()).c_str());
  }
}

void CLoginWnd::OnAccountSelected(const SkinUI::CUIString& account) {
  if (SkinUI::CControlUI* edit = m_pm.FindControl(L"login_edit_acc")) edit->SetText(account);
  if (SkinUI::CControlUI* login = m_pm.FindControl(L"login_login")) login->SetFocus();
  if (g_dataObject == nullptr) return;
  const std::string name = AnsiFromWide(account.GetData());
  // The save flag decides below whether the stored password is shown or only acknowledged.
  const int savePassword = g_dataObject->GetSavePassword(name.c_str());
  // The library leaves the buffer untouched for an unknown account.
  char stored[kLoginTextSize] = {};
  g_dataObject->GetUserPassword(name.c_str(), stored);
  ShowPasswordLink(stored[0] != '\0');

  SkinUI::CControlUI* remember = m_pm.FindControl(L"login_chk_pwd");
  if (remember == nullptr) return;
  remember->SetAttribute(L"selected", savePassword ? L"true" : L"false");
  SkinUI::CControlUI* password = m_pm.FindControl(L"login_pwd");
  SkinUI::CControlUI* tip = m_pm.FindControl(L"login_tip");
  // With a stored password the field is editable and prefilled only when the account saves it.
  // Without one, the field turns read-only and empty, and the remember box is hidden.
  if (stored[0] != '\0') {
    if (password) {
      password->SetAttribute(L"readonly", L"false");
      password->SetText(savePassword ? WideFromAnsi(stored).c_str() : L"");
    }
    if (tip) tip->SetText(L"");
  } else {
    if (tip) tip->SetText(L"**该用户还未设置密码");
    remember->SetVisible(false);
    if (password) {
      password->SetAttribute(L"readonly", L"true");
      password->SetText(L"");
    }
  }
}

// The link to set or recover the password follows the account whatever the
// layout holds besides: without it a password could never be set at login.
void CLoginWnd::ShowPasswordLink(bool hasPassword) {
  if (SkinUI::CControlUI* forget = m_pm.FindControl(L"login_forget_pwd")) {
    forget->SetText(hasPassword ? L"找回密码" : L"设置密码");
    forget->SetVisible(true);
  }
}

// This runs on every change of the typed name, so the stored password is read only to pick the
// link's text and is zeroed at once.
void CLoginWnd::OnAccountTyped(const SkinUI::CUIString& account) {
  if (g_dataObject == nullptr) return;
  char stored[kLoginTextSize] = {};
  g_dataObject->GetUserPassword(AnsiFromWide(account.GetData()).c_str(), stored);
  ShowPasswordLink(stored[0] != '\0');
  ::SecureZeroMemory(stored, sizeof(stored));
}

// A result of 0 clears the tip, and any other value is shown with its code: -1, for example, shows
// when there is no data library. The busy image is hidden either way.
void CLoginWnd::ShowLoginError(int result) {
  if (SkinUI::CControlUI* gif = m_pm.FindControl(L"login_gif")) gif->SetVisible(false);
  SkinUI::CControlUI* tip = m_pm.FindControl(L"login_tip");
  if (tip == nullptr) return;
  if (result == 0) {
    tip->SetText(L"");
    return;
  }
  wchar_t text[64];
  std::swprintf(text, 64, L"登陆失败，错误码: %d", result);
  tip->SetText(text);
}

void CLoginWnd::OnLogin() {
  // One check at a time: the running check's result is what counts.
  if (m_busy) return;
  ShowLoginError(0);
  m_busy = 1;
  if (SkinUI::CControlUI* gif = m_pm.FindControl(L"login_gif")) gif->SetVisible(true);
  SkinUI::CControlUI* account = m_pm.FindControl(L"login_edit_acc");
  SkinUI::CControlUI* password = m_pm.FindControl(L"login_pwd");
  const std::string name = account != nullptr ? AnsiFromWide(account->GetText().GetData()) : std::string();
  // The name is kept so that OnLoginResult applies the save flag and the session to the checked
  // account even if the edit changes meanwhile.
  m_account = name;
  // The request carries its own copies to the worker; the password is converted
  // straight into the request, where the check wipes it.
  auto* request = new (std::nothrow) LoginRequest;
  if (request == nullptr) {
    OnLoginResult(1);
    return;
  }
  request->window = m_hWnd;
  CopyAnsiText(request->account, sizeof(request->account), name);
  // A hidden password field leaves the request's password all zeroes.
  if (password != nullptr && password->IsVisible())
    CopyAnsiFromWide(request->password, sizeof(request->password), password->GetText().GetData());
  // From here the worker owns the request; only when the thread cannot start is it deleted here.
  HANDLE worker = ::CreateThread(nullptr, 0, &LoginThreadProc, request, 0, nullptr);
  if (worker == nullptr) {
    delete request;
    OnLoginResult(1);
    return;
  }
  ::CloseHandle(worker);
}

int CheckLoginRequest(LoginRequest& request) {
  // Without a data library the check answers -1, which ShowLoginError shows as an error code.
  const int result = g_dataObject != nullptr ? g_dataObject->CheckUserPassword(request.account, request.password) : -1;
  request.WipePassword();
  return result;
}

DWORD WINAPI LoginThreadProc(void* parameter) {
  // The unique_ptr frees the request on every path, and its destructor wipes the password again.
  std::unique_ptr<LoginRequest> request(static_cast<LoginRequest*>(parameter));
  TraceStartup("login check started");
  ::Sleep(200);
  const int result = CheckLoginRequest(*request);
  TraceStartup("login check done");
  // Only the handle travels: a window closed meanwhile simply gets nothing.
  ::PostMessageW(request->window, kLoginResultMessage, static_cast<WPARAM>(result), 0);
  return 0;
}

void CLoginWnd::OnLoginResult(int result) {
  TraceStartup("login result received");
  ShowLoginError(result);
  if (result == 0) {
    SkinUI::CControlUI* remember = m_pm.FindControl(L"login_chk_pwd");
    // The remember box counts as ticked only when it exposes the Option interface and is selected.
    bool wanted = false;
    if (remember != nullptr) {
      auto* option = static_cast<SkinUI::COptionUI*>(remember->GetInterface(L"Option"));
      wanted = option != nullptr && option->IsSelected();
    }
    // The save flag is written only when it differs from the stored one.
    if (g_dataObject != nullptr && (g_dataObject->GetSavePassword(m_account.c_str()) != 0) != wanted)
      g_dataObject->SetSavePassword(m_account.c_str(), wanted);
    if (m_session != nullptr) *m_session = {WideFromAnsi(m_account), m_account == kOwnerAccount};
    // The close is posted, not sent, so m_busy is cleared below before the window handles it.
    if (::IsWindow(m_hWnd)) ::PostMessageW(m_hWnd, WM_CLOSE, 1, 0);
  }
  m_busy = 0;
}

void CLoginWnd::OnForgetPassword() {
  SkinUI::CControlUI* link = m_pm.FindControl(L"login_forget_pwd");
  SkinUI::CControlUI* edit = m_pm.FindControl(L"login_edit_acc");
  if (link == nullptr || edit == nullptr || g_dataObject == nullptr) return;
  const SkinUI::CUIString account = edit->GetText();
  const std::string name = AnsiFromWide(account.GetData());
  // A typed name that is no account would take a password nobody can log in with.
  std::vector<std::string> names;
  g_dataObject->GetUserNames(&names);
  // A name that is not among the library's accounts stops here with a tip, and focus goes back to
  // the edit.
  if (std::find(names.begin(), names.end(), name) == names.end()) {
    if (SkinUI::CControlUI* tip = m_pm.FindControl(L"login_tip")) tip->SetText(L"该账号不存在");
    edit->SetFocus();
    return;
  }
  // The account typed decides, as it stands now: the link's text follows the
  // combo and may speak of another account. A password that exists is replaced
  // only after its recovery question; without one nobody is logged in to vouch
  // for the change, so it is left to the owner's settings page.
  char stored[kLoginTextSize] = {};
  g_dataObject->GetUserPassword(name.c_str(), stored);
  // Only whether a password exists is kept; the buffer is zeroed straight after.
  const bool hasPassword = stored[0] != '\0';
  ::SecureZeroMemory(stored, sizeof(stored));
  if (hasPassword) {
    if (!HasRecoveryAnswer(name)) {
      widgets::ShowMessageDialog(
          m_hWnd, L"提示",
          L"该账号没有设置密保问题，无法在这里找回密码。请老板登录后在“系统设置”的“用户管理”中为它重设密码。",
          widgets::kMsgDlgIconWarning, 0);
      return;
    }
    // The change goes ahead only when AnswerRecoveryQuestion returns true.
    if (!AnswerRecoveryQuestion(m_hWnd, name, L"找回密码")) return;
  }
  const PasswordChange change = SetAccountPassword(m_hWnd, name);
  // A stored password refreshes the form for the same account; any outcome other than kStored or
  // kNotStored shows nothing.
  if (change == PasswordChange::kStored) {
    OnAccountSelected(account);
  } else if (change == PasswordChange::kNotStored) {
    widgets::ShowMessageDialog(m_hWnd, L"错误", L"密码设置失败！", widgets::kMsgDlgIconError, 0);
  }
}

// Clicks are told apart by the sender's name. Picking in the combo fills the form, and typing a
// name updates the password link.
void CLoginWnd::Notify(SkinUI::TNotifyUI& msg) {
  if (msg.sender == nullptr) return;
  const SkinUI::CUIString name = msg.sender->GetName();
  if (msg.type == L"windowinit") TraceStartup("login window first painted");
  if (msg.type == L"click") {
    if (name == L"closebtn" || name == L"login_cancel") {
      Quit();
    } else if (name == L"login_login") {
      OnLogin();
    } else if (name == L"login_forget_pwd") {
      OnForgetPassword();
    } else if (name == L"minbtn") {
      SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    }
  } else if (msg.type == L"itemselect" && name == L"login_acc_combo") {
    OnAccountSelected(msg.sender->GetText());
  } else if (msg.type == L"textchanged" && name == L"login_edit_acc") {
    OnAccountTyped(msg.sender->GetText());
  }
}

// Only timers and key presses are looked at. Timers go to the paint manager, Enter and Escape are
// taken, and every other message returns 0 with bHandled left unchanged.
LRESULT CLoginWnd::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) {
  if (uMsg == WM_TIMER) {
    LRESULT result = 0;
    bHandled = m_pm.MessageHandler(uMsg, wParam, lParam, result);
    return result;
  }
  if (uMsg != WM_KEYDOWN) return 0;
  if (wParam == VK_RETURN) {
    bHandled = true;
    SkinUI::CControlUI* account = m_pm.FindControl(L"login_edit_acc");
    SkinUI::CControlUI* password = m_pm.FindControl(L"login_pwd");
    // Enter moves focus to the first empty field. With the account filled and the password empty,
    // for example, focus goes to the password and no check starts.
    if (account != nullptr && account->GetText().IsEmpty()) {
      account->SetFocus();
    } else if (password != nullptr && password->GetText().IsEmpty()) {
      password->SetFocus();
    } else {
      if (SkinUI::CControlUI* login = m_pm.FindControl(L"login_login")) login->SetFocus();
      OnLogin();
    }
  } else if (wParam == VK_ESCAPE) {
    bHandled = true;
    Quit();
  }
  return 0;
}

LRESULT CLoginWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_CREATE) {
    widgets::AttachWindowShadow(m_shadow, m_hWnd);
    widgets::AddClipStyles(m_hWnd);
    // OnInitWindow runs only when the layout from login.xml was built.
    if (widgets::BuildWindowLayout(m_hWnd, m_pm, L"login.xml", this, this) != nullptr) OnInitWindow();
    return 0;
  }
  LRESULT result = 0;
  // Frameless window handling comes first; whatever it takes never reaches the handlers below.
  if (widgets::HandleFramelessMessage(m_hWnd, m_pm, true, uMsg, wParam, lParam, &result)) return result;
  // A timer is consumed here only when the tray click tracker claims it; other timers fall through
  // to the paint manager.
  if (uMsg == WM_TIMER && m_trayClicks.OnTimer(m_hWnd, wParam)) return 1;
  if (uMsg == kLoginResultMessage) {
    OnLoginResult(static_cast<int>(wParam));
    return 0;
  }
  // The tray menu's items are told apart by name: one brings the window up, the other quits.
  if (uMsg == SkinUI::WM_MENUCLICK) {
    const SkinUI::CUIString name = widgets::TakeMenuItemName(wParam);
    if (name == L"menu_login_show_app") {
      BringUp();
    } else if (name == L"menu_login_exit") {
      Quit();
    }
    return 0;
  }
  if (uMsg == widgets::kTrayCallbackMessage) {
    m_trayClicks.OnIconMessage(m_hWnd, lParam);
    return 0;
  }
  // The taskbar-created message arrives when the taskbar is recreated, and the tray object is told
  // so it can act on it.
  if (uMsg == widgets::TaskbarCreatedMessage()) {
    m_tray.OnTaskbarCreated();
    return 0;
  }
  if (m_pm.MessageHandler(uMsg, wParam, lParam, result)) return result;
  return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

UINT RunLoginWindow(HWND mainWindow, pagekit::Session* session) {
  CLoginWnd* login = new (std::nothrow) CLoginWnd(session);
  if (login == nullptr) return 0;
  // When the window cannot be created, the object is deleted here and 0 is returned, as for a
  // failed allocation.
  if (login->Create(mainWindow, L"", widgets::kDialogStyle, 0, 0, 0, 0, 0) == nullptr) {
    delete login;
    return 0;
  }
  login->CenterDesktopWindow();
  TraceStartup("login window created");
  const HWND hwnd = login->GetHWND();
  // The handle is also published in g_loginHwnd.
  g_loginHwnd = hwnd;
  const UINT result = login->ShowModal();
  // Left through the quit message, the window is still there; it goes now, and its
  // object with it.
  if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  return result;
}

}  // namespace shell

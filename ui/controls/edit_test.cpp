// The edit under Wine: attributes, the native window opened by a click over the
// text area, typing with "textchanged", Return, closing on focus loss with the
// text kept, limits, read-only, password and number-only, painting of hint and
// mask, and an edit freed while its native window is open.
#include <windowsx.h>

#include <string>
#include <vector>

#include "edit.h"
#include "gtest/gtest.h"
#include "core/test_support/test_canvas.h"
#include "core/test_support/test_images.h"
#include "core/test_support/test_window.h"

using namespace SkinUI;
using namespace SkinUI::test;

namespace {

// Builds the test window's markup: a 300 by 260 window holding the edit "e" at pos (default
// 10,10,210,40) with editAttributes spliced in, plus a floating Button "other" below it that takes
// the focus away from the edit.
std::wstring Layout(const std::wstring& editAttributes, const wchar_t* pos = L"10,10,210,40")
{
    return L"<Window size=\"300,260\"><Font name=\"Arial\" size=\"14\"/><VerticalLayout>"
           L"<Edit name=\"e\" float=\"true\" pos=\"" +
           std::wstring(pos) + L"\" " + editAttributes +
           L"/><Button name=\"other\" float=\"true\" pos=\"10,220,100,250\"/></VerticalLayout></Window>";
}

// Reads at most 255 characters; a longer native text would come back cut short.
std::wstring NativeText(HWND hWnd)
{
    wchar_t text[256] = {};
    ::GetWindowTextW(hWnd, text, 256);
    return text;
}

// Sends one WM_CHAR per character with a repeat count of 1, synchronously, so each character has
// reached the edit when SendMessageW returns.
void Type(HWND hWnd, const wchar_t* text)
{
    for (const wchar_t* p = text; *p != 0; ++p) ::SendMessageW(hWnd, WM_CHAR, *p, 1);
}

class EditTest : public ::testing::Test
{
public:
    // Each call rebuilds the whole window; resetting the unique_ptr destroys any window left by an
    // earlier Open.
    void Open(const std::wstring& attributes, const wchar_t* pos = L"10,10,210,40")
    {
        layout = Layout(attributes, pos);
        window.reset(new TestWindow(layout.c_str(), 300, 260));
        ASSERT_TRUE(window->ok());
        edit = window->Find<CEditUI>(L"e");
        ASSERT_NE(nullptr, edit);
        // The first paint focuses the first tab stop, the edit; start unfocused,
        // as a window the user is about to click into.
        LoseFocus();
    }
    // Clicks 20 pixels in from the edit's left edge at its vertical middle, inside the text area.
    // Returns the native window the click opened, or NULL if none opened.
    HWND ClickEdit()
    {
        RECT rc = edit->GetPos();
        window->Click(rc.left + 20, (rc.top + rc.bottom) / 2);
        return edit->GetSafeWnd();
    }
    void LoseFocus()
    {
        // Focusing "other" gives the native window WM_KILLFOCUS. That handler posts WM_CLOSE, so
        // the window is gone only after the message loop runs, which is why this pumps for up to
        // 2000 ms.
        window->pm.SetFocus(window->Find<CControlUI>(L"other"));
        PumpUntil([this] { return edit->GetSafeWnd() == NULL; }, 2000);
    }

    std::wstring layout;
    std::unique_ptr<TestWindow> window;
    CEditUI* edit = nullptr;
};

TEST_F(EditTest, AttributesSetTheirProperties)
{
    Open(L"readonly=\"true\" numberonly=\"true\" password=\"true\" maxchar=\"12\" hinttext=\"search\" "
         L"hinttextcolor=\"#FF112233\" nativebkcolor=\"FF445566\" normalimage=\"n.png\" hotimage=\"h.png\" "
         L"focusedimage=\"f.png\" disabledimage=\"d.png\" text=\"abc\"");
    // GetInterface answers "Edit" with the edit itself and also answers "Label", so code that asks
    // for a label finds an edit too.
    EXPECT_STREQ(L"EditUI", edit->GetClass());
    EXPECT_EQ(edit, edit->GetInterface(L"Edit"));
    EXPECT_NE(nullptr, edit->GetInterface(L"Label"));
    EXPECT_TRUE(edit->IsReadOnly());
    EXPECT_TRUE(edit->IsNumberOnly());
    // numberonly is kept as the native ES_NUMBER style bit, which Init ORs into the native
    // window's style.
    EXPECT_EQ(ES_NUMBER, edit->GetWindowStyls());
    EXPECT_TRUE(edit->IsPasswordMode());
    EXPECT_EQ(12u, edit->GetMaxChar());
    EXPECT_EQ(L"search", Str(edit->GetHintText()));
    EXPECT_EQ(0xFF112233u, edit->GetHintTextColor());
    EXPECT_EQ(0xFF445566u, edit->GetNativeEditBkColor());
    EXPECT_STREQ(L"n.png", edit->GetNormalImage());
    EXPECT_STREQ(L"h.png", edit->GetHotImage());
    EXPECT_STREQ(L"f.png", edit->GetFocusedImage());
    EXPECT_STREQ(L"d.png", edit->GetDisabledImage());
    EXPECT_EQ(L"abc", Str(edit->GetText()));
    // An enabled edit is both a tab stop and sets the cursor; disabling it drops both flags, as
    // the check further down shows.
    EXPECT_EQ(static_cast<UINT>(CTRLFLAG_TABSTOP | CTRLFLAG_SETCURSOR), edit->GetControlFlags());

    edit->SetAttribute(L"numberonly", L"false");
    // Only "true" switches the flag on: "1" reads as false and turns read-only off.
    edit->SetAttribute(L"readonly", L"1");
    EXPECT_FALSE(edit->IsNumberOnly());
    EXPECT_FALSE(edit->IsReadOnly());
    edit->SetEnabled(false);
    EXPECT_EQ(0u, edit->GetControlFlags());

    // An edit with no manager shows the defaults: 255 characters, '*' mask, padding 4,3,4,3, and
    // 0xFFFFFFFF as the unset native background colour.
    CEditUI fresh;
    EXPECT_EQ(255u, fresh.GetMaxChar());
    EXPECT_EQ(L'*', fresh.GetPasswordChar());
    EXPECT_EQ(0xFFFFFFFFu, fresh.GetNativeEditBkColor());
    EXPECT_EQ(0xFF999999u, fresh.GetHintTextColor());
    EXPECT_EQ(0xFFFFFFFFu, fresh.GetBkColor());
    EXPECT_EQ("4,3,4,3", RectText(fresh.GetTextPadding()));
}

TEST_F(EditTest, ClickOpensTheNativeWindowThatTypesClosesOnFocusLossAndKeepsTheText)
{
    Open(L"text=\"ab\"");
    HWND hNative = ClickEdit();
    PumpMessages();
    ASSERT_NE(HWND(NULL), hNative);
    wchar_t className[32] = {};
    ::GetClassNameW(hNative, className, 32);
    // The native window is registered under its own class name, which superclasses the system
    // "Edit" class.
    EXPECT_STREQ(L"EditWnd", className);
    EXPECT_EQ(window->GetHWND(), ::GetParent(hNative));
    EXPECT_EQ(L"ab", NativeText(hNative));
    EXPECT_TRUE(::IsWindowVisible(hNative));
    EXPECT_TRUE(edit->IsFocused());
    // The click selects everything.
    DWORD start = 0, end = 0;
    ::SendMessageW(hNative, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The click selects the whole text: 0..2 covers "ab".
    EXPECT_EQ(0u, start);
    EXPECT_EQ(2u, end);

    ::SendMessageW(hNative, EM_SETSEL, 2, 2);
    Type(hNative, L"cde");
    EXPECT_EQ(L"abcde", Str(edit->GetText()));
    // Each WM_CHAR raises its own EN_CHANGE, so three characters give three "textchanged".
    EXPECT_EQ(3, window->log.Count(L"textchanged"));

    // Set by the program: the native window follows, nothing is reported.
    edit->SetText(L"xyz");
    EXPECT_EQ(L"xyz", NativeText(hNative));
    EXPECT_EQ(3, window->log.Count(L"textchanged"));

    ::SendMessageW(hNative, WM_KEYDOWN, VK_RETURN, 1);
    // Return is reported to the owner and swallowed; the text does not change and the window stays
    // open.
    EXPECT_EQ(1, window->log.Count(L"return"));
    EXPECT_EQ(L"xyz", NativeText(hNative));

    // The same keys through the message loop, which lets the window's paint
    // manager see them first.
    ::SendMessageW(hNative, EM_SETSEL, 3, 3);
    ::PostMessageW(hNative, WM_CHAR, L'q', 1);
    ::PostMessageW(hNative, WM_KEYDOWN, VK_RETURN, 1);
    // The posted messages run through the window's message loop here; the checks below hold that
    // this path gives the same results as sending straight to the native window.
    PumpMessages();
    EXPECT_TRUE(::IsWindow(hNative));
    EXPECT_EQ(L"xyzq", Str(edit->GetText()));
    EXPECT_EQ(4, window->log.Count(L"textchanged"));
    EXPECT_EQ(2, window->log.Count(L"return"));
    // Puts the text back to "xyz" so the closing checks below compare against a known value.
    edit->SetText(L"xyz");

    LoseFocus();
    // OnFinalMessage clears the owner's window pointer, so GetSafeWnd turns NULL once the native
    // window is destroyed.
    EXPECT_EQ(HWND(NULL), edit->GetSafeWnd());
    EXPECT_FALSE(::IsWindow(hNative));
    EXPECT_EQ(L"xyz", Str(edit->GetText()));
    EXPECT_FALSE(edit->IsFocused());

    // Reopened, it starts from the kept text.
    hNative = ClickEdit();
    ASSERT_NE(HWND(NULL), hNative);
    EXPECT_EQ(L"xyz", NativeText(hNative));
}

TEST_F(EditTest, LimitsReadOnlyAndNumberOnlyReachTheNativeWindow)
{
    struct Case
    {
        const wchar_t* attributes;
        const wchar_t* typed;
        const wchar_t* expected;
    } cases[] = {
        {L"maxchar=\"3\"", L"abcdef", L"abc"},
        {L"readonly=\"true\" text=\"keep\"", L"zz", L"keep"},
        {L"numberonly=\"true\"", L"1a2b", L"12"},
        {L"numberonly=\"true\" numberonly=\"false\"", L"1a", L"1a"},
    };
    // Each case opens its own window and destroys it at the end, so no state carries into the next
    // case.
    for (const Case& c : cases) {
        Open(c.attributes);
        HWND hNative = ClickEdit();
        ASSERT_NE(HWND(NULL), hNative) << c.attributes;
        ::SendMessageW(hNative, EM_SETSEL, 0x7FFF, 0x7FFF);
        Type(hNative, c.typed);
        EXPECT_EQ(c.expected, NativeText(hNative)) << c.attributes;
        EXPECT_EQ(c.expected, Str(edit->GetText())) << c.attributes;
        LoseFocus();
        window.reset();
    }
}

TEST_F(EditTest, TypingPastTheLimitTellsTheOwnerWithTheLimit)
{
    Open(L"maxchar=\"3\"");
    std::vector<WPARAM> limits;
    // Only "textlimit" notifications sent by this edit are recorded, with their wParam.
    window->log.onNotify = [&](TNotifyUI& msg) {
        if (msg.type == L"textlimit" && msg.sender == edit) limits.push_back(msg.wParam);
    };
    HWND hNative = ClickEdit();
    ASSERT_NE(HWND(NULL), hNative);
    Type(hNative, L"abc");
    EXPECT_TRUE(limits.empty()) << "up to the limit nothing is said";
    Type(hNative, L"d");
    ASSERT_EQ(1u, limits.size());
    // The wParam carries the limit itself (maxchar 3), not the length of the text that was
    // rejected.
    EXPECT_EQ(3u, limits[0]);
    EXPECT_EQ(L"abc", NativeText(hNative));
    // Text set by the program is not the user's typing.
    edit->SetText(L"wxyz");
    EXPECT_EQ(1u, limits.size());
}

TEST_F(EditTest, ReadOnlyStillOpensAndSelectsForCopying)
{
    Open(L"readonly=\"true\" text=\"copy me\"");
    HWND hNative = ClickEdit();
    ASSERT_NE(HWND(NULL), hNative);
    EXPECT_TRUE(::GetWindowLongW(hNative, GWL_STYLE) & ES_READONLY);
    DWORD start = 0, end = 0;
    ::SendMessageW(hNative, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // 7 is the length of "copy me": a read-only edit still selects everything on the click.
    EXPECT_EQ(7u, end - start);
    edit->SetReadOnly(false);
    // Read-only reaches an open native window at once, without reopening it.
    EXPECT_FALSE(::GetWindowLongW(hNative, GWL_STYLE) & ES_READONLY);
}

TEST_F(EditTest, PasswordModeMasksTheNativeWindowAndThePaintedText)
{
    Open(L"password=\"true\" hinttext=\"HINT\" hinttextcolor=\"#FFFF0000\" textcolor=\"#FF0000FF\"");
    TestCanvas canvas(300, 260, 0xFFFFFFFF);
    window->PaintInto(canvas);
    const RECT area = {10, 10, 210, 40};
    // Neither text nor hint for an empty password.
    EXPECT_EQ(0, CountColor(canvas, area, Rgb{255, 0, 0}, 60));
    EXPECT_EQ(0, CountColor(canvas, area, Rgb{0, 0, 255}, 60));

    // Set before the click, so Init hands '#' to the native window when it creates it.
    edit->SetPasswordChar(L'#');
    HWND hNative = ClickEdit();
    ASSERT_NE(HWND(NULL), hNative);
    EXPECT_TRUE(::GetWindowLongW(hNative, GWL_STYLE) & ES_PASSWORD);
    EXPECT_EQ(L'#', static_cast<wchar_t>(::SendMessageW(hNative, EM_GETPASSWORDCHAR, 0, 0)));
    Type(hNative, L"secret");
    EXPECT_EQ(L"secret", Str(edit->GetText()));
    LoseFocus();
    canvas.Fill(0xFFFFFFFF);
    window->PaintInto(canvas);
    // After the native window closes, the masked text is painted in the text colour (blue) over
    // the edit's area.
    EXPECT_GT(CountColor(canvas, area, Rgb{0, 0, 255}, 60), 0);
}

TEST_F(EditTest, HintIsPaintedInItsColourOnlyWhileTheTextIsEmpty)
{
    Open(L"hinttext=\"HINT\" hinttextcolor=\"#FFFF0000\" textcolor=\"#FF0000FF\"");
    TestCanvas canvas(300, 260, 0xFFFFFFFF);
    const RECT area = {10, 10, 210, 40};
    window->PaintInto(canvas);
    EXPECT_GT(CountColor(canvas, area, Rgb{255, 0, 0}, 60), 0);
    edit->SetText(L"TEXT");
    canvas.Fill(0xFFFFFFFF);
    window->PaintInto(canvas);
    EXPECT_EQ(0, CountColor(canvas, area, Rgb{255, 0, 0}, 60));
    EXPECT_GT(CountColor(canvas, area, Rgb{0, 0, 255}, 60), 0);
}

TEST_F(EditTest, TallEditGetsANativeWindowOfTheFontHeightCentred)
{
    // font "0" makes the edit use font index 0, the same font GetFontInfo(0) measures below.
    Open(L"font=\"0\"", L"10,10,210,210");
    HWND hNative = ClickEdit();
    ASSERT_NE(HWND(NULL), hNative);
    RECT rc;
    ::GetWindowRect(hNative, &rc);
    ::MapWindowPoints(NULL, window->GetHWND(), reinterpret_cast<POINT*>(&rc), 2);
    const int fontHeight = window->pm.GetFontInfo(0)->tm.tmHeight;
    EXPECT_EQ(fontHeight, rc.bottom - rc.top);
    // The text area is the pos 10,10,210,210 less padding 4,3,4,3, so 14,13,206,207, 194 pixels
    // tall. The native window is one font height tall and centred in it: with a 16-pixel font, top
    // = 13 + (194 - 16) / 2 = 102.
    EXPECT_EQ(13 + (194 - fontHeight) / 2, rc.top);
    EXPECT_EQ(14, rc.left);
    EXPECT_EQ(206, rc.right);
    EXPECT_EQ(reinterpret_cast<WPARAM>(window->pm.GetFont(0)),
              static_cast<WPARAM>(::SendMessageW(hNative, WM_GETFONT, 0, 0)));
}

TEST_F(EditTest, HidingTheEditClosesItsNativeWindow)
{
    Open(L"");
    ASSERT_NE(HWND(NULL), ClickEdit());
    edit->SetVisible(false);
    PumpUntil([this] { return edit->GetSafeWnd() == NULL; }, 2000);
    EXPECT_EQ(HWND(NULL), edit->GetSafeWnd());
}

TEST_F(EditTest, AnEditFreedWhileItsNativeWindowIsOpenTakesTheWindowWithIt)
{
    Open(L"text=\"gone\"");
    HWND hNative = ClickEdit();
    ASSERT_NE(HWND(NULL), hNative);
    CContainerUI* parent = static_cast<CContainerUI*>(edit->GetParent());
    // With delayed destroy off, Remove deletes the edit at once, so the native window must already
    // be destroyed when IsWindow is checked on the next line.
    parent->SetDelayedDestroy(false);
    parent->Remove(edit);
    // The pointer now refers to a freed control and must not be used again.
    edit = nullptr;
    EXPECT_FALSE(::IsWindow(hNative));
    // Delivers any messages still queued after the destruction.
    PumpMessages();
}

TEST_F(EditTest, EstimateSizeUsesTheFontHeightWithoutAFixedHeight)
{
    Open(L"font=\"0\"");
    edit->SetFixedHeight(0);
    SIZE sz = edit->EstimateSize(SIZE{300, 300});
    // Without a fixed height the estimate is the font height plus the padding's top and bottom of
    // 3 each, e.g. 16 + 6 = 22.
    EXPECT_EQ(window->pm.GetFontInfo(0)->tm.tmHeight + 6, sz.cy);
    edit->SetFixedHeight(40);
    EXPECT_EQ(40, edit->EstimateSize(SIZE{300, 300}).cy);
}

TEST_F(EditTest, StateImagesFollowHotFocusedAndDisabledAndAnEmptyOneFallsBackToNormal)
{
    ScratchSkin skin(L"edit_states");
    // Each state gets a solid 10 by 10 image in its own colour, so the colour under one pixel
    // shows which image was painted.
    WriteBytes(skin.folder() + L"blue.png", EncodePng(SolidImage(10, 10, 0xFF0000FF)));
    WriteBytes(skin.folder() + L"green.png", EncodePng(SolidImage(10, 10, 0xFF00FF00)));
    WriteBytes(skin.folder() + L"red.png", EncodePng(SolidImage(10, 10, 0xFFFF0000)));
    WriteBytes(skin.folder() + L"gray.png", EncodePng(SolidImage(10, 10, 0xFF808080)));
    Open(L"normalimage=\"blue.png\" hotimage=\"green.png\" focusedimage=\"red.png\" disabledimage=\"gray.png\"");
    TestCanvas canvas(300, 260);
    // The steps run in order and each one starts from the state the previous step left.
    const struct
    {
        const char* what;
        void (*act)(EditTest&);
        Rgb color;
    } steps[] = {
        {"normal", [](EditTest&) {}, {0, 0, 255}},
        {"hot", [](EditTest& t) { t.window->Move(100, 25); }, {0, 255, 0}},
        {"focused", [](EditTest& t) { t.window->pm.SetFocus(t.edit); }, {255, 0, 0}},
        {"disabled", [](EditTest& t) { t.edit->SetEnabled(false); }, {128, 128, 128}},
        {"enabled, unfocused and left",
         [](EditTest& t) {
             t.edit->SetEnabled(true);
             t.window->pm.SetFocus(t.window->Find<CControlUI>(L"other"));
             // Sending WM_MOUSELEAVE clears the hot state that Move set earlier.
             t.window->Send(WM_MOUSELEAVE);
         },
         {0, 0, 255}},
        {"hot without a hot image",
         [](EditTest& t) {
             // An empty hot image makes the hot state paint the normal image.
             t.edit->SetHotImage(L"");
             t.window->Move(100, 25);
         },
         {0, 0, 255}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(*this);
        canvas.Fill(0xFF000000);
        window->PaintInto(canvas);
        // The pixel at 11,38 lies inside the edit but below its text area (which ends at 40 - 3 =
        // 37), so neither text nor a native window covers the state image there.
        EXPECT_TRUE(PixelNear(canvas, 11, 38, step.color));
    }
}

TEST_F(EditTest, NativeBackgroundColourPaintsTheNativeWindowOnlyWhenSet)
{
    // The first pass sets a native background colour; the second leaves it at the unset default.
    for (const wchar_t* attributes : {L"nativebkcolor=\"#FF445566\" textcolor=\"#FF010203\"", L""}) {
        Open(attributes);
        HWND hNative = ClickEdit();
        ASSERT_NE(HWND(NULL), hNative);
        HDC hDC = ::GetDC(hNative);
        // Sending WM_CTLCOLOREDIT to the paint window makes it hand the message back to the native
        // window's handler; the return value is that handler's brush.
        HBRUSH brush = reinterpret_cast<HBRUSH>(
            window->Send(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(hNative)));
        if (*attributes == 0) {
            // With no colour set the handler returns 0, leaving the system's own colours in place.
            EXPECT_EQ(HBRUSH(NULL), brush);
        } else {
            LOGBRUSH lb = {};
            ASSERT_EQ(static_cast<int>(sizeof(lb)), ::GetObjectW(brush, sizeof(lb), &lb));
            EXPECT_EQ(RGB(0x44, 0x55, 0x66), lb.lbColor);
            EXPECT_EQ(RGB(1, 2, 3), ::GetTextColor(hDC));
            // With a colour set, the handler paints text in the edit's text colour on a
            // transparent background, over a solid brush of the native colour.
            EXPECT_EQ(TRANSPARENT, ::GetBkMode(hDC));
        }
        ::ReleaseDC(hNative, hDC);
        LoseFocus();
        window.reset();
    }
}

} // namespace

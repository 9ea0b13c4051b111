// CContainerUI: the child list and its ownership, propagation to children,
// scrolling, searching, painting with clipping and floating placement.
#include "container_ui.h"

#include <cwchar>
#include <cstdlib>

#include "attribute_values.h"
#include "render_engine.h"
#include "scroll_bar.h"

namespace SkinUI {

// Children are destroyed with the container, and by default their deletion is deferred to the
// manager. The scroll bars stay null until EnableScrollBar creates them.
CContainerUI::CContainerUI()
    : m_iChildPadding(0),
      m_bAutoDestroy(true),
      m_bDelayedDestroy(true),
      m_bMouseChildEnabled(true),
      m_bScrollProcess(false),
      m_pVerticalScrollBar(NULL),
      m_pHorizontalScrollBar(NULL)
{
    ::ZeroMemory(&m_rcInset, sizeof(m_rcInset));
}

CContainerUI::~CContainerUI()
{
    // Cleared first so that DisposeChild deletes the children at once instead of queueing them
    // with the manager for later.
    m_bDelayedDestroy = false;
    // A container that goes asks for no layout and no repaint of its old place:
    // whoever let it go has asked already. Freeing a list's removed rows asked the
    // window to repaint each row's place, one call into the system per row.
    CStdPtrArray items(m_items);
    // The list is copied and emptied before any child is disposed, so a child's destructor finds
    // nothing of itself in it.
    m_items.Empty();
    for (int it = 0; it < items.GetSize(); it++) DisposeChild(static_cast<CControlUI*>(items[it]));
    // The container owns both scroll bars; deleting a null one does nothing.
    delete m_pVerticalScrollBar;
    delete m_pHorizontalScrollBar;
}

const wchar_t* CContainerUI::GetClass() const { return L"ContainerUI"; }

LPVOID CContainerUI::GetInterface(const wchar_t* pstrName)
{
    // "IContainer" returns the interface view and "Container" the class. Any other name, including
    // null, goes to the base class.
    if (pstrName != NULL && wcscmp(pstrName, L"IContainer") == 0) return static_cast<IContainerUI*>(this);
    if (pstrName != NULL && wcscmp(pstrName, L"Container") == 0) return static_cast<CContainerUI*>(this);
    return CControlUI::GetInterface(pstrName);
}

// ---- child list ------------------------------------------------------------------

CControlUI* CContainerUI::GetItemAt(int iIndex) const { return static_cast<CControlUI*>(m_items.GetAt(iIndex)); }
// Returns a negative index for a control that is not a child.
int CContainerUI::GetItemIndex(CControlUI* pControl) const { return m_items.Find(pControl); }
int CContainerUI::GetCount() const { return m_items.GetSize(); }

bool CContainerUI::SetItemIndex(CControlUI* pControl, int iIndex)
{
    // Moves a child. The new index counts positions in the list as it stands with the child
    // removed: moving A in [A,B,C] to 2 removes it, giving [B,C], then inserts it at 2, giving
    // [B,C,A].
    int current = m_items.Find(pControl);
    if (current < 0) return false;
    // Check the new place first, so that the child is never taken out and lost.
    if (iIndex < 0 || iIndex >= m_items.GetSize()) return false;
    NeedUpdate();
    m_items.Remove(current);
    return m_items.InsertAt(iIndex, pControl);
}

bool CContainerUI::Add(CControlUI* pControl) { return AddAt(pControl, m_items.GetSize()); }

bool CContainerUI::AddAt(CControlUI* pControl, int iIndex)
{
    // The index may equal the count, which appends. Add passes the count for this reason.
    if (pControl == NULL) return false;
    // Check the place before the child is attached to this container.
    if (iIndex < 0 || iIndex > m_items.GetSize()) return false;
    // The child joins this container's manager and takes this container as parent before it enters
    // the list.
    if (m_pManager != NULL) m_pManager->InitControls(pControl, this);
    // The child takes this container's visibility, also when it comes from a
    // hidden container that left it hidden.
    pControl->SetInternVisible(IsVisible());
    // A hidden container needs no new layout for a new child.
    if (IsVisible()) NeedUpdate();
    return m_items.InsertAt(iIndex, pControl);
}

void CContainerUI::DisposeChild(CControlUI* pControl)
{
    // With auto-destroy off the caller owns the child. It is only detached from this parent,
    // keeping its manager.
    if (!m_bAutoDestroy) {
        // The caller keeps the child: it must not point at a parent that no
        // longer holds it (and may be gone before the child is used again).
        if (pControl->GetParent() == this) pControl->SetManager(pControl->GetManager(), NULL, false);
        return;
    }
    // A deferred child is deleted later by the manager's cleanup; without a manager, or with
    // deferral off, it is deleted here.
    if (m_bDelayedDestroy && m_pManager != NULL) m_pManager->AddDelayedCleanup(pControl);
    else delete pControl;
}

bool CContainerUI::Remove(CControlUI* pControl)
{
    if (pControl == NULL) return false;
    int index = m_items.Find(pControl);
    if (index < 0) return false;
    // The layout is marked stale before the child leaves the list and is disposed.
    NeedUpdate();
    m_items.Remove(index);
    DisposeChild(pControl);
    return true;
}

bool CContainerUI::RemoveAt(int iIndex)
{
    // A null item gives false without touching the list.
    CControlUI* pControl = GetItemAt(iIndex);
    return pControl != NULL && Remove(pControl);
}

void CContainerUI::RemoveAll()
{
    // Take the list over first: a child's destructor must not see itself here.
    CStdPtrArray items(m_items);
    m_items.Empty();
    for (int it = 0; it < items.GetSize(); it++) DisposeChild(static_cast<CControlUI*>(items[it]));
    // Disposing happens while the list is already empty, then one relayout covers every removal.
    NeedUpdate();
}

// ---- plain settings ---------------------------------------------------------------------

RECT CContainerUI::GetInset() const { return m_rcInset; }

// Changing the inset changes where every child goes, so the layout is redone.
void CContainerUI::SetInset(RECT rcInset)
{
    m_rcInset = rcInset;
    NeedUpdate();
}

int CContainerUI::GetChildPadding() const { return m_iChildPadding; }

void CContainerUI::SetChildPadding(int iPadding)
{
    m_iChildPadding = iPadding;
    NeedUpdate();
}

bool CContainerUI::IsAutoDestroy() const { return m_bAutoDestroy; }
void CContainerUI::SetAutoDestroy(bool bAuto) { m_bAutoDestroy = bAuto; }
bool CContainerUI::IsDelayedDestroy() const { return m_bDelayedDestroy; }
void CContainerUI::SetDelayedDestroy(bool bDelayed) { m_bDelayedDestroy = bDelayed; }
bool CContainerUI::IsMouseChildEnabled() const { return m_bMouseChildEnabled; }
void CContainerUI::SetMouseChildEnabled(bool bEnable) { m_bMouseChildEnabled = bEnable; }

// ---- propagation -------------------------------------------------------------------------

void CContainerUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit)
{
    // Each child takes this container as its parent. The scroll bars follow the same manager, and
    // this container's own record is updated last.
    for (int it = 0; it < m_items.GetSize(); it++) {
        static_cast<CControlUI*>(m_items[it])->SetManager(pManager, this, bInit);
    }
    if (m_pVerticalScrollBar != NULL) m_pVerticalScrollBar->SetManager(pManager, this, bInit);
    if (m_pHorizontalScrollBar != NULL) m_pHorizontalScrollBar->SetManager(pManager, this, bInit);
    CControlUI::SetManager(pManager, pParent, bInit);
}

void CContainerUI::SetVisible(bool bVisible)
{
    // Nothing is pushed to the children when visibility does not change.
    if (m_bVisible == bVisible) return;
    CControlUI::SetVisible(bVisible);
    for (int it = 0; it < m_items.GetSize(); it++) {
        // Children take IsVisible(), which combines the container's own flag with what it
        // inherited, so children inside a hidden ancestor stay hidden.
        static_cast<CControlUI*>(m_items[it])->SetInternVisible(IsVisible());
    }
}

void CContainerUI::SetInternVisible(bool bVisible)
{
    // Inherited visibility passes through this container to every level below it.
    CControlUI::SetInternVisible(bVisible);
    for (int it = 0; it < m_items.GetSize(); it++) {
        static_cast<CControlUI*>(m_items[it])->SetInternVisible(IsVisible());
    }
}

void CContainerUI::SetMouseEnabled(bool bEnabled)
{
    // The scroll bars follow the container's mouse setting.
    if (m_pVerticalScrollBar != NULL) m_pVerticalScrollBar->SetMouseEnabled(bEnabled);
    if (m_pHorizontalScrollBar != NULL) m_pHorizontalScrollBar->SetMouseEnabled(bEnabled);
    CControlUI::SetMouseEnabled(bEnabled);
}

// ---- sub-controls by name ---------------------------------------------------------------

CControlUI* CContainerUI::FindSubControl(const wchar_t* pstrSubControlName)
{
    if (pstrSubControlName == NULL) return NULL;
    // Searches with no flags, so hidden and disabled children match too. Children are tried before
    // the container itself, which can match its own name last.
    return FindControl(CPaintManagerUI::FindControlFromNameProc, const_cast<wchar_t*>(pstrSubControlName), 0);
}

bool CContainerUI::SetSubControlText(const wchar_t* pstrSubControlName, const wchar_t* pstrText)
{
    CControlUI* pSubControl = FindSubControl(pstrSubControlName);
    // False when no control of that name exists, so nothing was set.
    if (pSubControl == NULL) return false;
    pSubControl->SetText(pstrText);
    return true;
}

bool CContainerUI::SetSubControlFixedHeight(const wchar_t* pstrSubControlName, int cy)
{
    CControlUI* pSubControl = FindSubControl(pstrSubControlName);
    if (pSubControl == NULL) return false;
    pSubControl->SetFixedHeight(cy);
    return true;
}

bool CContainerUI::SetSubControlFixedWdith(const wchar_t* pstrSubControlName, int cx)
{
    CControlUI* pSubControl = FindSubControl(pstrSubControlName);
    if (pSubControl == NULL) return false;
    pSubControl->SetFixedWidth(cx);
    return true;
}

bool CContainerUI::SetSubControlUserData(const wchar_t* pstrSubControlName, const wchar_t* pstrText)
{
    CControlUI* pSubControl = FindSubControl(pstrSubControlName);
    if (pSubControl == NULL) return false;
    pSubControl->SetUserData(pstrText);
    return true;
}

CUIString CContainerUI::GetSubControlText(const wchar_t* pstrSubControlName)
{
    CControlUI* pSubControl = FindSubControl(pstrSubControlName);
    return pSubControl != NULL ? pSubControl->GetText() : CUIString();
}

int CContainerUI::GetSubControlFixedHeight(const wchar_t* pstrSubControlName)
{
    CControlUI* pSubControl = FindSubControl(pstrSubControlName);
    // -1 tells a missing control apart from a real fixed height of 0.
    return pSubControl != NULL ? pSubControl->GetFixedHeight() : -1;
}

int CContainerUI::GetSubControlFixedWdith(const wchar_t* pstrSubControlName)
{
    CControlUI* pSubControl = FindSubControl(pstrSubControlName);
    return pSubControl != NULL ? pSubControl->GetFixedWidth() : -1;
}

CUIString CContainerUI::GetSubControlUserData(const wchar_t* pstrSubControlName)
{
    CControlUI* pSubControl = FindSubControl(pstrSubControlName);
    return pSubControl != NULL ? pSubControl->GetUserData() : CUIString();
}

// ---- geometry -------------------------------------------------------------------------------

void CContainerUI::SetPos(RECT rc)
{
    // The base layout gives every non-floating visible child the whole inset area. Floating
    // children are placed from their own fixed positions; layouts that stack children do their own
    // placement.
    CControlUI::SetPos(rc);
    if (m_items.IsEmpty()) return;
    rc = GetInsetArea();
    for (int it = 0; it < m_items.GetSize(); it++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[it]);
        if (!pControl->IsVisible()) continue;
        if (pControl->IsFloat()) SetFloatPos(it);
        else pControl->SetPos(rc);
    }
}

// A layout calls this first. With no children it resets the scroll bars for no content and returns
// false; otherwise it hands back the area for the children, less any visible bars.
bool CContainerUI::BeginLayout(RECT rc, RECT& rcChildren)
{
    CControlUI::SetPos(rc);
    if (m_items.IsEmpty()) {
        ProcessScrollBar(GetInsetArea(), 0, 0);
        return false;
    }
    rcChildren = GetChildArea();
    return true;
}

void CContainerUI::SetFloatPos(int iIndex)
{
    CControlUI* pControl = GetItemAt(iIndex);
    if (pControl == NULL || !pControl->IsVisible() || !pControl->IsFloat()) return;

    SIZE szXY = pControl->GetFixedXY();
    SIZE sz = {pControl->GetFixedWidth(), pControl->GetFixedHeight()};
    RECT rcCtrl;
    // A negative fixed x is measured from the right edge. In a container 0,0,300,200, x -10 and
    // width 50 give left 240, right 290.
    if (szXY.cx >= 0) {
        rcCtrl.left = m_rcItem.left + szXY.cx;
        rcCtrl.right = rcCtrl.left + sz.cx;
    } else {
        rcCtrl.left = m_rcItem.right + szXY.cx - sz.cx;
        rcCtrl.right = m_rcItem.right + szXY.cx;
    }
    // A negative y works the same from the bottom edge.
    if (szXY.cy >= 0) {
        rcCtrl.top = m_rcItem.top + szXY.cy;
        rcCtrl.bottom = rcCtrl.top + sz.cy;
    } else {
        rcCtrl.top = m_rcItem.bottom + szXY.cy - sz.cy;
        rcCtrl.bottom = m_rcItem.bottom + szXY.cy;
    }
    if (pControl->IsRelativePos()) {
        TRelativePosUI tRelativePos = pControl->GetRelativePos();
        SIZE szParent = {m_rcItem.right - m_rcItem.left, m_rcItem.bottom - m_rcItem.top};
        // A recorded parent width of 0 means no earlier layout: the control only records the size.
        // Otherwise the control moves and grows by percentages of the parent's growth. Width 200 →
        // 300 with a 50% move shifts left by 100 * 50 / 100 = 50.
        if (tRelativePos.szParent.cx != 0) {
            int nIncrementX = szParent.cx - tRelativePos.szParent.cx;
            int nIncrementY = szParent.cy - tRelativePos.szParent.cy;
            rcCtrl.left += nIncrementX * tRelativePos.nMoveXPercent / 100;
            rcCtrl.top += nIncrementY * tRelativePos.nMoveYPercent / 100;
            rcCtrl.right = rcCtrl.left + sz.cx + nIncrementX * tRelativePos.nZoomXPercent / 100;
            rcCtrl.bottom = rcCtrl.top + sz.cy + nIncrementY * tRelativePos.nZoomYPercent / 100;
        }
        // Records the current size so the next layout measures growth from it.
        pControl->SetRelativeParentSize(szParent);
    }
    pControl->SetPos(rcCtrl);
}

void CContainerUI::ProcessScrollBar(RECT rc, int cxRequired, int cyRequired)
{
    (void)cxRequired;
    // The horizontal bar, when shown, goes just below the given area, as tall as its fixed height.
    if (m_pHorizontalScrollBar != NULL && m_pHorizontalScrollBar->IsVisible()) {
        RECT rcScrollBarPos = {rc.left, rc.bottom, rc.right, rc.bottom + m_pHorizontalScrollBar->GetFixedHeight()};
        m_pHorizontalScrollBar->SetPos(rcScrollBarPos);
    }
    if (m_pVerticalScrollBar == NULL) return;

    // The overflow is the height the children need beyond the visible area: 500 needed in 300
    // gives 200.
    int cyScroll = cyRequired - (rc.bottom - rc.top);
    // Showing the bar narrows the child area, so the whole layout is redone. The flag stops the
    // nested pass from hiding the bar again and laying out once more.
    if (cyScroll > 0 && !m_pVerticalScrollBar->IsVisible()) {
        m_pVerticalScrollBar->SetVisible(true);
        m_pVerticalScrollBar->SetScrollRange(cyScroll);
        m_pVerticalScrollBar->SetScrollPos(0);
        m_bScrollProcess = true;
        SetPos(m_rcItem);
        m_bScrollProcess = false;
        return;
    }
    if (!m_pVerticalScrollBar->IsVisible()) return;

    // No overflow hides the bar and resets it. Outside a nested pass the layout is redone for the
    // wider area.
    if (cyScroll <= 0) {
        // Nothing to scroll: the bar goes away. While this container re-lays
        // itself out for a bar it has just shown, it does not lay out again.
        m_pVerticalScrollBar->SetVisible(false);
        m_pVerticalScrollBar->SetScrollPos(0);
        m_pVerticalScrollBar->SetScrollRange(0);
        if (!m_bScrollProcess) SetPos(m_rcItem);
        return;
    }

    // The bar goes just right of the given area, as wide as its fixed width.
    RECT rcScrollBarPos = {rc.right, rc.top, rc.right + m_pVerticalScrollBar->GetFixedWidth(), rc.bottom};
    m_pVerticalScrollBar->SetPos(rcScrollBarPos);
    // With an unchanged range the bar only needed placing.
    if (m_pVerticalScrollBar->GetScrollRange() == cyScroll) return;
    int iScrollPos = m_pVerticalScrollBar->GetScrollPos();
    m_pVerticalScrollBar->SetScrollRange(cyScroll);
    // When the new range pulled the position back, the children were placed for the old position
    // and are laid out again.
    if (iScrollPos > m_pVerticalScrollBar->GetScrollPos()) SetPos(m_rcItem);
}

// ---- scrolling -------------------------------------------------------------------------------

SIZE CContainerUI::GetScrollPos() const
{
    SIZE sz = {0, 0};
    // A hidden bar counts as position 0.
    if (m_pVerticalScrollBar != NULL && m_pVerticalScrollBar->IsVisible()) sz.cy = m_pVerticalScrollBar->GetScrollPos();
    if (m_pHorizontalScrollBar != NULL && m_pHorizontalScrollBar->IsVisible())
        sz.cx = m_pHorizontalScrollBar->GetScrollPos();
    return sz;
}

SIZE CContainerUI::GetScrollRange() const
{
    SIZE sz = {0, 0};
    if (m_pVerticalScrollBar != NULL && m_pVerticalScrollBar->IsVisible())
        sz.cy = m_pVerticalScrollBar->GetScrollRange();
    if (m_pHorizontalScrollBar != NULL && m_pHorizontalScrollBar->IsVisible())
        sz.cx = m_pHorizontalScrollBar->GetScrollRange();
    return sz;
}

void CContainerUI::SetScrollPos(SIZE szPos)
{
    int cx = 0;
    int cy = 0;
    // The move is the bar's position after setting minus before, so the children shift by the
    // distance the bar really moved, not by what was asked.
    if (m_pVerticalScrollBar != NULL && m_pVerticalScrollBar->IsVisible()) {
        int iLastScrollPos = m_pVerticalScrollBar->GetScrollPos();
        m_pVerticalScrollBar->SetScrollPos(szPos.cy);
        cy = m_pVerticalScrollBar->GetScrollPos() - iLastScrollPos;
    }
    if (m_pHorizontalScrollBar != NULL && m_pHorizontalScrollBar->IsVisible()) {
        int iLastScrollPos = m_pHorizontalScrollBar->GetScrollPos();
        m_pHorizontalScrollBar->SetScrollPos(szPos.cx);
        cx = m_pHorizontalScrollBar->GetScrollPos() - iLastScrollPos;
    }
    if (cx == 0 && cy == 0) return;
    for (int it = 0; it < m_items.GetSize(); it++) {
        CControlUI* pControl = static_cast<CControlUI*>(m_items[it]);
        // Floating children keep their places while the others shift; hidden ones are skipped.
        if (!pControl->IsVisible() || pControl->IsFloat()) continue;
        RECT rcPos = pControl->GetPos();
        ::OffsetRect(&rcPos, -cx, -cy);
        pControl->SetPos(rcPos);
    }
    Invalidate();
}

namespace {

int LineHeight(CPaintManagerUI* pManager)
{
    // One line is the default font's height plus 8; with a 16-pixel font, 24. Without a manager it
    // is 8.
    if (pManager == NULL) return 8;
    return pManager->GetDefaultFontInfo()->tm.tmHeight + 8;
}

}  // namespace

void CContainerUI::LineUp()
{
    SIZE sz = GetScrollPos();
    sz.cy -= LineHeight(m_pManager);
    SetScrollPos(sz);
}

void CContainerUI::LineDown()
{
    SIZE sz = GetScrollPos();
    sz.cy += LineHeight(m_pManager);
    SetScrollPos(sz);
}

// A page is what the child area shows.
static int PageHeight(const RECT& rcChildren) { return rcChildren.bottom - rcChildren.top; }
static int PageWidth(const RECT& rcChildren) { return rcChildren.right - rcChildren.left; }

void CContainerUI::PageUp()
{
    SIZE sz = GetScrollPos();
    // A page is the visible child area's height, so one page down shows what was just below.
    sz.cy -= PageHeight(GetChildArea());
    SetScrollPos(sz);
}

void CContainerUI::PageDown()
{
    SIZE sz = GetScrollPos();
    sz.cy += PageHeight(GetChildArea());
    SetScrollPos(sz);
}

void CContainerUI::HomeUp()
{
    SIZE sz = GetScrollPos();
    // Zero scrolls to the top.
    sz.cy = 0;
    SetScrollPos(sz);
}

void CContainerUI::EndDown()
{
    SIZE sz = GetScrollPos();
    // The range is the largest position, so this shows the bottom.
    sz.cy = GetScrollRange().cy;
    SetScrollPos(sz);
}

void CContainerUI::LineLeft()
{
    SIZE sz = GetScrollPos();
    // Sideways line steps are a fixed 8 pixels.
    sz.cx -= 8;
    SetScrollPos(sz);
}

void CContainerUI::LineRight()
{
    SIZE sz = GetScrollPos();
    sz.cx += 8;
    SetScrollPos(sz);
}

void CContainerUI::PageLeft()
{
    SIZE sz = GetScrollPos();
    sz.cx -= PageWidth(GetChildArea());
    SetScrollPos(sz);
}

void CContainerUI::PageRight()
{
    SIZE sz = GetScrollPos();
    sz.cx += PageWidth(GetChildArea());
    SetScrollPos(sz);
}

void CContainerUI::HomeLeft()
{
    SIZE sz = GetScrollPos();
    sz.cx = 0;
    SetScrollPos(sz);
}

void CContainerUI::EndRight()
{
    SIZE sz = GetScrollPos();
    sz.cx = GetScrollRange().cx;
    SetScrollPos(sz);
}

void CContainerUI::EnableScrollBar(bool bEnableVertical, bool bEnableHorizontal)
{
    if (bEnableVertical && m_pVerticalScrollBar == NULL) {
        // A new bar is owned by this container, joins its manager and takes the manager's default
        // "VScrollBar" attributes when there are any.
        m_pVerticalScrollBar = new CScrollBarUI();
        m_pVerticalScrollBar->SetOwner(this);
        m_pVerticalScrollBar->SetManager(m_pManager, NULL, false);
        if (m_pManager != NULL) {
            const wchar_t* pDefaultAttributes = m_pManager->GetDefaultAttributeList(L"VScrollBar");
            if (pDefaultAttributes != NULL) m_pVerticalScrollBar->ApplyAttributeList(pDefaultAttributes);
        }
    } else if (!bEnableVertical && m_pVerticalScrollBar != NULL) {
        // Disabling deletes the bar; its position is lost.
        delete m_pVerticalScrollBar;
        m_pVerticalScrollBar = NULL;
    }
    if (bEnableHorizontal && m_pHorizontalScrollBar == NULL) {
        m_pHorizontalScrollBar = new CScrollBarUI();
        m_pHorizontalScrollBar->SetHorizontal(true);
        m_pHorizontalScrollBar->SetOwner(this);
        m_pHorizontalScrollBar->SetManager(m_pManager, NULL, false);
        if (m_pManager != NULL) {
            const wchar_t* pDefaultAttributes = m_pManager->GetDefaultAttributeList(L"HScrollBar");
            if (pDefaultAttributes != NULL) m_pHorizontalScrollBar->ApplyAttributeList(pDefaultAttributes);
        }
    } else if (!bEnableHorizontal && m_pHorizontalScrollBar != NULL) {
        delete m_pHorizontalScrollBar;
        m_pHorizontalScrollBar = NULL;
    }
    // Showing or dropping a bar changes the child area, so the layout is redone.
    NeedUpdate();
}

CScrollBarUI* CContainerUI::GetVerticalScrollBar() const { return m_pVerticalScrollBar; }
CScrollBarUI* CContainerUI::GetHorizontalScrollBar() const { return m_pHorizontalScrollBar; }

int CContainerUI::FindSelectable(int iIndex, bool bForward) const
{
    // The start is clamped into range: with 5 children a start of 9 becomes 4.
    if (GetCount() == 0) return -1;
    if (iIndex < 0) iIndex = 0;
    if (iIndex >= GetCount()) iIndex = GetCount() - 1;
    const CContainerUI* self = this;
    auto selectable = [self](int i) {
        CControlUI* pControl = self->GetItemAt(i);
        // A child counts when it is a list item, visible and enabled.
        return pControl->GetInterface(L"ListItem") != NULL && pControl->IsVisible() && pControl->IsEnabled();
    };
    if (!bForward) {
        for (int i = iIndex; i >= 0; --i) {
            if (selectable(i)) return i;
        }
        // When nothing is found backwards, the search restarts forwards from 0, so a row is found
        // whenever any exists.
        return FindSelectable(0, true);
    }
    for (int i = iIndex; i < GetCount(); ++i) {
        if (selectable(i)) return i;
    }
    return -1;
}

// ---- events ------------------------------------------------------------------------------

void CContainerUI::DoEvent(TEventUI& event)
{
    if (HandOnWhileMouseDisabled<CControlUI>(event, m_pParent)) return;
    // Focus changes only set the flag and do not reach the base class.
    if (event.type == UIEV_SET_FOCUS) {
        m_bFocused = true;
        return;
    }
    if (event.type == UIEV_KILL_FOCUS) {
        m_bFocused = false;
        return;
    }
    // Keys and the wheel scroll along the vertical bar, or else the horizontal one.
    typedef void (CContainerUI::*Step)();
    struct KeyStep
    {
        WPARAM key;
        Step vertical;
        Step horizontal;
    };
    static const KeyStep kKeys[] = {
        {VK_DOWN, &CContainerUI::LineDown, &CContainerUI::LineRight},
        {VK_UP, &CContainerUI::LineUp, &CContainerUI::LineLeft},
        {VK_NEXT, &CContainerUI::PageDown, &CContainerUI::PageRight},
        {VK_PRIOR, &CContainerUI::PageUp, &CContainerUI::PageLeft},
        {VK_HOME, &CContainerUI::HomeUp, &CContainerUI::HomeLeft},
        {VK_END, &CContainerUI::EndDown, &CContainerUI::EndRight},
    };
    static const KeyStep kWheel[] = {
        {SB_LINEUP, &CContainerUI::LineUp, &CContainerUI::LineLeft},
        {SB_LINEDOWN, &CContainerUI::LineDown, &CContainerUI::LineRight},
    };
    // The vertical bar wins when it is visible and enabled; the horizontal one is used only when
    // the vertical one is not.
    const bool vertical =
        m_pVerticalScrollBar != NULL && m_pVerticalScrollBar->IsVisible() && m_pVerticalScrollBar->IsEnabled();
    const bool horizontal = !vertical && m_pHorizontalScrollBar != NULL && m_pHorizontalScrollBar->IsVisible() &&
                            m_pHorizontalScrollBar->IsEnabled();
    if (vertical || horizontal) {
        const KeyStep* steps = NULL;
        size_t count = 0;
        WPARAM code = 0;
        if (event.type == UIEV_KEY_DOWN) {
            steps = kKeys;
            count = sizeof(kKeys) / sizeof(kKeys[0]);
            code = event.key;
        } else if (event.type == UIEV_SCROLL_WHEEL) {
            steps = kWheel;
            count = sizeof(kWheel) / sizeof(kWheel[0]);
            // For the wheel, the direction comes as SB_LINEUP or SB_LINEDOWN in the low word of
            // wParam.
            code = LOWORD(event.wParam);
        }
        for (size_t i = 0; i < count; i++) {
            if (steps[i].key == code) {
                (this->*(vertical ? steps[i].vertical : steps[i].horizontal))();
                return;
            }
        }
    }
    // Keys and wheel codes with no matching step, and all other events, go to the base class.
    CControlUI::DoEvent(event);
}

// ---- attributes --------------------------------------------------------------------------

void CContainerUI::SetAttribute(const wchar_t* pstrName, const wchar_t* pstrValue)
{
    // A null name or value is ignored.
    if (pstrName == NULL || pstrValue == NULL) return;
    if (wcscmp(pstrName, L"inset") == 0) {
        SetInset(ParseRect(pstrValue));
    } else if (wcscmp(pstrName, L"mousechild") == 0) {
        SetMouseChildEnabled(ParseBool(pstrValue));
    } else if (wcscmp(pstrName, L"vscrollbar") == 0) {
        // Turning one bar on or off keeps the other as it is.
        EnableScrollBar(ParseBool(pstrValue), GetHorizontalScrollBar() != NULL);
    } else if (wcscmp(pstrName, L"vscrollbarstyle") == 0) {
        // A style turns the bar on before applying the list of attributes to it.
        EnableScrollBar(true, GetHorizontalScrollBar() != NULL);
        if (GetVerticalScrollBar() != NULL) GetVerticalScrollBar()->ApplyAttributeList(pstrValue);
    } else if (wcscmp(pstrName, L"hscrollbar") == 0) {
        EnableScrollBar(GetVerticalScrollBar() != NULL, ParseBool(pstrValue));
    } else if (wcscmp(pstrName, L"hscrollbarstyle") == 0) {
        EnableScrollBar(GetVerticalScrollBar() != NULL, true);
        if (GetHorizontalScrollBar() != NULL) GetHorizontalScrollBar()->ApplyAttributeList(pstrValue);
    } else if (wcscmp(pstrName, L"childpadding") == 0) {
        SetChildPadding(ParseInt(pstrValue));
    } else {
        CControlUI::SetAttribute(pstrName, pstrValue);
    }
}

// ---- search and painting ------------------------------------------------------------------

CControlUI* CContainerUI::FindControl(FINDCONTROLPROC Proc, LPVOID pData, UINT uFlags)
{
    if ((uFlags & FINDFLAG_VISIBLE) != 0 && !IsVisible()) return NULL;
    if ((uFlags & FINDFLAG_ENABLED) != 0 && !IsEnabled()) return NULL;
    if ((uFlags & FINDFLAG_HITTEST) != 0) {
        // A point outside the container hits nothing inside it.
        if (!::PtInRect(&m_rcItem, *static_cast<LPPOINT>(pData))) return NULL;
        // With mouse children off, only the scroll bars or the container itself can be hit.
        if (!m_bMouseChildEnabled) {
            CControlUI* pResult = NULL;
            if (m_pVerticalScrollBar != NULL) pResult = m_pVerticalScrollBar->FindControl(Proc, pData, uFlags);
            if (pResult == NULL && m_pHorizontalScrollBar != NULL)
                pResult = m_pHorizontalScrollBar->FindControl(Proc, pData, uFlags);
            if (pResult == NULL) pResult = CControlUI::FindControl(Proc, pData, uFlags);
            return pResult;
        }
    }

    CControlUI* pResult = NULL;
    // The scroll bars are searched before any child.
    if (m_pVerticalScrollBar != NULL) pResult = m_pVerticalScrollBar->FindControl(Proc, pData, uFlags);
    if (pResult == NULL && m_pHorizontalScrollBar != NULL)
        pResult = m_pHorizontalScrollBar->FindControl(Proc, pData, uFlags);
    if (pResult != NULL) return pResult;

    if ((uFlags & FINDFLAG_SELF_FIRST) != 0) {
        CControlUI* pControl = CControlUI::FindControl(Proc, pData, uFlags);
        if (pControl != NULL) return pControl;
    }

    RECT rc = GetChildArea();
    const int count = m_items.GetSize();
    for (int i = 0; i < count; i++) {
        // Top-first walks from the last child, the one painted last and so on top.
        int it = (uFlags & FINDFLAG_TOP_FIRST) != 0 ? count - 1 - i : i;
        CControlUI* pChild = static_cast<CControlUI*>(m_items[it]);
        CControlUI* pControl = pChild->FindControl(Proc, pData, uFlags);
        if (pControl == NULL) continue;
        // A hit on a non-floating child outside the child area is part of it that is clipped away,
        // e.g. scrolled out of sight or under a bar, so the search moves on.
        if ((uFlags & FINDFLAG_HITTEST) != 0 && !pControl->IsFloat() && !::PtInRect(&rc, *static_cast<LPPOINT>(pData)))
            continue;
        return pControl;
    }

    // Without self-first, the container itself is tried after its children.
    if ((uFlags & FINDFLAG_SELF_FIRST) == 0) return CControlUI::FindControl(Proc, pData, uFlags);
    return NULL;
}

RECT CContainerUI::GetInsetArea() const
{
    // The inset shrinks the item rectangle from each side.
    RECT rc = m_rcItem;
    rc.left += m_rcInset.left;
    rc.top += m_rcInset.top;
    rc.right -= m_rcInset.right;
    rc.bottom -= m_rcInset.bottom;
    return rc;
}

RECT CContainerUI::GetChildArea() const
{
    RECT rc = GetInsetArea();
    // Visible bars take their room from the right and bottom of the inset area.
    if (m_pVerticalScrollBar != NULL && m_pVerticalScrollBar->IsVisible())
        rc.right -= m_pVerticalScrollBar->GetFixedWidth();
    if (m_pHorizontalScrollBar != NULL && m_pHorizontalScrollBar->IsVisible())
        rc.bottom -= m_pHorizontalScrollBar->GetFixedHeight();
    return rc;
}

void CContainerUI::DoPaint(HDC hDC, const RECT& rcPaint)
{
    RECT rcTemp = {0, 0, 0, 0};
    // Nothing is painted when the request misses the container.
    if (!::IntersectRect(&rcTemp, &rcPaint, &m_rcItem)) return;

    CRenderClip clip;
    // The container's painting stays clipped to its own rectangle.
    CRenderClip::GenerateClip(hDC, rcTemp, clip);
    CControlUI::DoPaint(hDC, rcPaint);

    if (!m_items.IsEmpty()) {
        RECT rc = GetChildArea();

        // When the request misses the child area, only floating children, which may lie outside
        // it, can need painting.
        if (!::IntersectRect(&rcTemp, &rcPaint, &rc)) {
            for (int it = 0; it < m_items.GetSize(); it++) {
                CControlUI* pControl = static_cast<CControlUI*>(m_items[it]);
                if (!pControl->IsVisible() || !pControl->IsFloat()) continue;
                if (!::IntersectRect(&rcTemp, &rcPaint, &pControl->GetPos())) continue;
                if (!::IntersectRect(&rcTemp, &m_rcItem, &pControl->GetPos())) continue;
                pControl->DoPaint(hDC, rcPaint);
            }
        } else {
            CRenderClip childClip;
            CRenderClip::GenerateClip(hDC, rcTemp, childClip);
            for (int it = 0; it < m_items.GetSize(); it++) {
                CControlUI* pControl = static_cast<CControlUI*>(m_items[it]);
                if (!pControl->IsVisible()) continue;
                if (!::IntersectRect(&rcTemp, &rcPaint, &pControl->GetPos())) continue;
                if (pControl->IsFloat()) {
                    if (!::IntersectRect(&rcTemp, &m_rcItem, &pControl->GetPos())) continue;
                    // A floating child paints under the container's clip, not the child area's, so
                    // it can show outside the child area.
                    CRenderClip::UseOldClipBegin(hDC, childClip);
                    pControl->DoPaint(hDC, rcPaint);
                    CRenderClip::UseOldClipEnd(hDC, childClip);
                } else {
                    // A non-floating child that lies wholly outside the child area is skipped.
                    if (!::IntersectRect(&rcTemp, &rc, &pControl->GetPos())) continue;
                    pControl->DoPaint(hDC, rcPaint);
                }
            }
        }
    }

    // The bars are painted last, over the children.
    if (m_pVerticalScrollBar != NULL && m_pVerticalScrollBar->IsVisible()) {
        if (::IntersectRect(&rcTemp, &rcPaint, &m_pVerticalScrollBar->GetPos()))
            m_pVerticalScrollBar->DoPaint(hDC, rcPaint);
    }
    if (m_pHorizontalScrollBar != NULL && m_pHorizontalScrollBar->IsVisible()) {
        if (::IntersectRect(&rcTemp, &rcPaint, &m_pHorizontalScrollBar->GetPos()))
            m_pHorizontalScrollBar->DoPaint(hDC, rcPaint);
    }
}

}  // namespace SkinUI

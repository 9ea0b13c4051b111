/*
 * Runs the shared behaviour of a bill-like page: OnEvent routes the host's clicks, text changes,
 * return-box ticks and date updates to handlers, and the page switches between entry view and
 * history view by rewriting the toggle control, whose text is the only record of the mode. Each
 * side (sales or purchase) can hold one unsaved entry, either live on screen (typed_ with
 * typedSide_) or set aside as a Draft in drafts_ and written back on return. Line arithmetic goes
 * to lines_, which shares rates_; dialogs, tips, grids and pickers go through view_. While the
 * page writes fields itself it holds a Writing guard, and text changes raised then are swallowed
 * instead of being taken as typing.
 */
#include "document_page.h"

#include <algorithm>
#include <cwchar>

#include "money_text.h"
#include "record_fields.h"

namespace documents {

using pagekit::EventKind;
using pagekit::PageEvent;
using pagekit::PageHost;

namespace {

// The toggle reads kEntryToggle while the entry is shown (a click leads to the history) and
// kHistoryToggle while the history is shown; InHistory and ToggleHistory tell the mode from this
// text alone.
const wchar_t kEntryToggle[] = L"单据查询(<u>H</u>)";
const wchar_t kHistoryToggle[] = L"新增(<u>A</u>)";

// The cells of a line that an unsaved entry keeps (an order's line has no
// business unit), and the business unit's two, shown only for a product that has one.
const wchar_t* const kLineCells[] = {L"item_商品名称", L"item_单位", L"item_单位2", L"item_商品类别", L"item_数量",
                                     L"item_数量2",    L"item_单价", L"item_金额",  L"item_备注"};
// Only these two cells have their visibility restored row by row from a draft.
const wchar_t* const kSecondUnitCells[] = {L"item_单位2", L"item_数量2"};

}  // namespace

// When the grid has business units, the return box flips both quantity cells; otherwise it flips
// only the first.
DocumentPage::DocumentPage(const wchar_t* prefix, const GridNames& grid, const Captions& captions,
                           std::initializer_list<const wchar_t*> entry, std::unique_ptr<DocumentView> view,
                           LocalClock clock)
    : prefix_(prefix),
      list_(grid.list),
      quantityCells_(grid.businessUnits ? std::vector<const wchar_t*>{L"item_数量", L"item_数量2"}
                                        : std::vector<const wchar_t*>{L"item_数量"}),
      captions_(captions),
      view_(std::move(view)),
      clock_(clock),
      lines_(grid, rates_) {
  // Each role gets the page prefix, so "_custom" on the "xsd" page becomes "xsd_custom".
  for (const wchar_t* role : entry) entryFields_.push_back(prefix_ + role);
}

// The tab caption follows the side. Callers such as StartOver treat a missing line list as a tab
// that could not be shown.
bool DocumentPage::OpenTab(PageHost& host) {
  host.OpenPageTab(captions_.tab[Purchase(host)], L"mid_" + prefix_, true);
  return host.Fields().Exists(list_);
}

// The side is recorded so that typing on the sales side is never counted as the purchase side's
// entry.
void DocumentPage::MarkTyped(PageHost& host) {
  typed_ = true;
  typedSide_ = SideOf(host);
}

bool DocumentPage::HoldsUnsavedEntry(PageHost& host) const { return HoldsUnsavedEntry(SideOf(host)); }

// Does nothing unless typing is live. The screen is copied into the slot of the side it was typed
// on, which replaces any older draft kept there.
void DocumentPage::SetAsideEntry(PageHost& host) {
  if (!typed_) return;
  typed_ = false;
  drafts_[typedSide_] = ReadDraft(host);
}

// Returns false only when that side has nothing unsaved. Typing still on screen for this side just
// needs the tab; otherwise the current typing is put aside first, so it is not lost, and then this
// side's draft is taken.
bool DocumentPage::ReturnToEntry(PageHost& host) {
  const int side = SideOf(host);
  if (typed_ && typedSide_ == side && !InHistory(host)) {
    // Still on screen as the user left it.
    OpenTab(host);
    return true;
  }
  SetAsideEntry(host);
  if (!drafts_[side]) return false;
  // The draft is moved out and its slot emptied before showing, so the entry lives in one place
  // only; MarkTyped afterwards makes it count as unsaved again.
  const Draft draft = std::move(*drafts_[side]);
  drafts_[side].reset();
  OpenTab(host);
  ShowMode(host, false);
  ShowDraft(host, draft);
  MarkTyped(host);
  return true;
}

bool DocumentPage::HoldsUnsavedEntry(int side) const {
  // Unsaved means typing live on that side, or a draft kept for it.
  return (typed_ && typedSide_ == side) || drafts_[side].has_value();
}

bool DocumentPage::MayDiscardEntry(PageHost& host) { return MayDiscardEntry(host, host.Side()); }

// On refusal the entry stays untouched and false is returned; on agreement both the draft and the
// live typing of that side are dropped.
bool DocumentPage::MayDiscardEntry(PageHost& host, pagekit::PageSide side) {
  const int index = IndexOf(side);
  if (!AgreesToDiscard(host, index)) return false;
  ForgetEntry(index);
  return true;
}

bool DocumentPage::AgreesToDiscard(PageHost& host, int side) {
  // With nothing unsaved, no question is asked.
  if (!HoldsUnsavedEntry(side)) return true;
  const std::wstring caption = captions_.entry[side];
  return view_->ConfirmDiscard(host, caption + L"还没有保存，放弃已输入的内容吗？");
}

void DocumentPage::ForgetEntry(int side) {
  drafts_[side].reset();
  // Live typing is cleared only when it belongs to the side being forgotten.
  if (typedSide_ == side) typed_ = false;
}

// A field also keeps its date when it parses as one, so ShowDraft can set it back as a date
// instead of as text. Every row of the list is read, blank ones too, with only the cells that
// exist.
DocumentPage::Draft DocumentPage::ReadDraft(PageHost& host) const {
  const pagekit::PageFields& fields = host.Fields();
  Draft draft;
  for (const std::wstring& name : entryFields_) {
    Draft::Field field;
    field.name = name;
    field.text = fields.Text(name);
    field.dated = fields.Date(name, &field.date);
    draft.fields.push_back(field);
  }
  // The return box is kept because ShowDraft must set it before writing the lines, whose
  // quantities already carry their sign.
  draft.returns = fields.Selected(Name(L"_chk_th"));
  const int rows = fields.RowCount(list_);
  for (int row = 0; row < rows; ++row) {
    std::vector<std::pair<std::wstring, std::wstring>> cells;
    for (const wchar_t* cell : kLineCells)
      if (fields.Exists(pagekit::Cell(list_, row, cell)))
        cells.emplace_back(cell, fields.Text(pagekit::Cell(list_, row, cell)));
    draft.lines.push_back(std::move(cells));
    draft.secondUnitShown.push_back(fields.Visible(pagekit::Cell(list_, row, L"item_数量2")));
  }
  // Kept so that a stored document that was reopened and then set aside still replaces itself when
  // it is saved after coming back.
  draft.openedNumber = openedNumber_;
  draft.openedOutstanding = openedOutstanding_;
  return draft;
}

void DocumentPage::ShowDraft(PageHost& host, const Draft& draft) {
  pagekit::PageFields& fields = host.Fields();
  // Cached rates are dropped so the restored lines are not priced from what the previous screen
  // held.
  rates_.Forget();
  Writing writing(*this);
  // The return box first: ticking it turns the quantities on screen negative, and
  // the lines are to come back as they were kept.
  fields.SetSelected(Name(L"_chk_th"), draft.returns);
  fields.SetSelected(Name(L"_chk_ch"), !draft.returns);
  // The grid gets exactly the kept row count, which was the grid's own size when the draft was
  // read.
  view_->ShowLineGrid(host, list_, static_cast<int>(draft.lines.size()));
  for (size_t i = 0; i < draft.lines.size(); ++i) {
    const int row = static_cast<int>(i);
    for (const auto& cell : draft.lines[i]) fields.SetText(pagekit::Cell(list_, row, cell.first), cell.second);
    for (const wchar_t* cell : kSecondUnitCells)
      fields.SetVisible(pagekit::Cell(list_, row, cell), draft.secondUnitShown[i]);
  }
  for (const Draft::Field& field : draft.fields) {
    if (field.dated) {
      fields.SetDate(field.name, field.date);
    } else {
      fields.SetText(field.name, field.text);
    }
  }
  // Restored after the lines and fields, so the opened document's identity comes back with them.
  openedNumber_ = draft.openedNumber;
  openedOutstanding_ = draft.openedOutstanding;
  // A new document's number is taken at its save; while it was put aside another
  // may have taken it.
  if (openedNumber_.empty()) NewNumber(host);
}

bool DocumentPage::IsEntryField(const std::wstring& name) const {
  // The date and the number never count as typing, even when they are listed as entry fields.
  if (name == Name(L"_date") || name == Name(L"_id")) return false;
  return std::find(entryFields_.begin(), entryFields_.end(), name) != entryFields_.end();
}

void DocumentPage::ShowModeControls(PageHost& host, bool history) {
  pagekit::PageFields& fields = host.Fields();
  Writing writing(*this);
  // 1 for the purchase side, 0 for the sales side, the index into every captions_ array.
  const int side = Purchase(host) ? 1 : 0;
  // Each switch of mode resets the date to now and the return box to unticked with delivery
  // ticked.
  fields.SetDate(Name(L"_date"), Now());
  fields.SetText(Name(L"_view_his_list"), history ? kHistoryToggle : kEntryToggle);
  fields.SetText(Name(L"_caption"), history ? captions_.history[side] : captions_.entry[side]);
  fields.SetSelected(Name(L"_chk_th"), false);
  fields.SetSelected(Name(L"_chk_ch"), true);
  fields.SetText(Name(L"_chk_ch"), captions_.delivery[side]);
  fields.SetText(Name(L"_chk_th"), L"退货");
  fields.SetText(Name(L"_label_custom"), side ? L"供应商:" : L"客户:");
  fields.SetHint(Name(L"_custom"), side ? L"输入或选择供应商" : L"输入或选择客户");
  fields.SetText(Name(L"_type"), L"");
  // Entry layouts show only outside the history and list layouts only inside it, so the two views
  // never overlap.
  for (const wchar_t* entry : {L"_header", L"_hide_list", L"_hide_bottom"})
    fields.SetVisible(L"layout_" + prefix_ + entry, !history);
  for (const wchar_t* list : {L"_list_header", L"_show_list"}) fields.SetVisible(L"layout_" + prefix_ + list, history);
}

void DocumentPage::NewNumber(PageHost& host) {
  // Without a data store no number can be drawn and the id field is left as it was.
  if (host.Data() == nullptr) return;
  SYSTEMTIME date{};
  // The page's own date is used when the control holds one; otherwise today.
  if (!host.Fields().Date(Name(L"_date"), &date)) date = Now();
  Writing writing(*this);
  host.Fields().SetText(Name(L"_id"), NextDocumentNumber(*host.Data(), captions_.kind[Purchase(host)], DateOf(date)));
}

// Returns true only when the history has just been entered.
bool DocumentPage::ToggleHistory(PageHost& host) {
  if (host.Fields().Text(Name(L"_view_his_list")) != kEntryToggle) {
    // Back from the history: to the entry the user left unsaved, else a new one.
    if (ReturnToEntry(host)) return false;
    // The opened number is cleared so that the fresh document does not replace the one that was
    // opened.
    openedNumber_.clear();
    ShowMode(host, false);
    ShowNewDocument(host);
    return false;
  }
  // Live typing goes to its side's draft, carrying the opened number, before the page's own copy
  // is cleared.
  SetAsideEntry(host);
  openedNumber_.clear();
  ShowMode(host, true);
  return true;
}

bool DocumentPage::StartOver(PageHost& host) {
  // The user asked for the entry to be emptied.
  typed_ = false;
  if (!OpenTab(host)) return false;
  // A new document of its own: the number of the one that was opened stays with it.
  if (!openedNumber_.empty()) {
    openedNumber_.clear();
    NewNumber(host);
  }
  ShowEmptyLines(host);
  return true;
}

// Returns true when the page consumed the event and false when the frame should handle it.
bool DocumentPage::OnEvent(PageHost& host, const PageEvent& event) {
  switch (event.kind) {
    case EventKind::kItemActivate:
      if (event.list != list_ || event.row < 0) return false;
      OpenHistoryRow(host, event.row);
      return true;
    case EventKind::kClick: {
      // The concrete page's own buttons are tried first.
      if (OnClick(host, event.sender)) return true;
      if (event.sender == L"item_mod" && event.list == list_ && event.row >= 0) {
        OpenHistoryRow(host, event.row);
        return true;
      }
      if (event.sender != L"item_del" && event.sender != L"item_reserve") return false;
      std::wstring list;
      int row = -1;
      // Delete and product buttons need their list and row resolved by the view; buttons in any
      // other list are left to the frame.
      if (!view_->PlaceOf(host, event, &list, &row) || list != list_) return false;
      if (event.sender == L"item_del") {
        DeleteHistoryRow(host, row);
      } else {
        DropRowProduct(host, row);
      }
      return true;
    }
    case EventKind::kTextChanged: {
      // During the page's own writes, its prefixed controls and any grid cell are consumed
      // unhandled, so recalculated values do not recompute again or count as typing.
      if (writing_)
        return event.sender.compare(0, prefix_.size(), prefix_) == 0 || event.sender.rfind(L"item_", 0) == 0;
      std::wstring list;
      int row = -1;
      const bool cell = event.sender.rfind(L"item_", 0) == 0 && view_->PlaceOf(host, event, &list, &row);
      if (cell && list != list_) return false;
      // The party, the remark ... typed or chosen: the entry holds typing; the
      // frame's own handling of them goes on.
      if (!cell && IsEntryField(event.sender) && !InHistory(host)) MarkTyped(host);
      // Of the non-cell controls, only the percent and the due amount recompute anything.
      if (!cell && event.sender != Name(L"_percent") && event.sender != Name(L"_money_need")) return false;
      OnTextChanged(host, event);
      return true;
    }
    case EventKind::kSelectChanged:
      if (event.sender != Name(L"_chk_th")) return false;
      OnReturnBoxChanged(host);
      return true;
    case EventKind::kUpdateText:
      // Only senders named with the prefix and an underscore, such as "xsd_date", reach
      // OnDateChanged.
      if (event.sender.compare(0, prefix_.size() + 1, prefix_ + L"_") != 0) return false;
      OnDateChanged(host, event.sender);
      return true;
    default:
      return false;
  }
}

void DocumentPage::OnTextChanged(PageHost& host, const PageEvent& event) {
  // The Writing guard makes lines_'s own recalculated writes silent.
  MarkTyped(host);
  Writing writing(*this);
  std::wstring list;
  int row = -1;
  if (event.sender == Name(L"_percent")) {
    lines_.OnPercentChanged(host.Fields());
  } else if (event.sender == Name(L"_money_need")) {
    lines_.OnDueChanged(host.Fields());
  } else if (view_->PlaceOf(host, event, &list, &row)) {
    lines_.OnRowChanged(host.Fields(), host.Data(), row, event.sender);
  }
}

// Ticking the return box makes the positive quantities negative; clearing it
// makes the negative ones positive again. Zero and text that is no number stay as
// they are. Each turned cell recomputes its line as if typed, unless the page
// itself ticked the box while writing (a kept entry coming back).
void DocumentPage::OnReturnBoxChanged(PageHost& host) {
  pagekit::PageFields& fields = host.Fields();
  // Read before the guard below is constructed, so that it reflects who ticked the box.
  const bool typing = !writing_;
  const bool returning = fields.Selected(Name(L"_chk_th"));
  Writing writing(*this);
  const int rows = fields.RowCount(list_);
  for (int row = 0; row < rows; ++row) {
    for (const wchar_t* name : quantityCells_) {
      const pagekit::FieldRef cell = pagekit::Cell(list_, row, name);
      if (!fields.Exists(cell)) continue;
      // Text that is not a number reads as 0 and so is skipped. Ticked: "3" becomes -3 while "-2"
      // and "0" stay; cleared: "-2" becomes 2.
      const double quantity = std::wcstod(fields.Text(cell).c_str(), nullptr);
      if (returning ? quantity <= 0 : quantity >= 0) continue;
      fields.SetText(cell, pagekit::FormatMoneyAmount(-quantity).GetData());
      // When the page ticked the box itself, the values are turned but nothing is recomputed or
      // marked.
      if (!typing) continue;
      MarkTyped(host);
      lines_.OnRowChanged(fields, host.Data(), row, name);
    }
  }
}

bool DocumentPage::OnPickerResult(PageHost& host, const pagekit::PickerResult& result) {
  // Only product pickers opened by a line's "..." button are handled here.
  if (result.owner != L"item_reserve") return false;
  if (result.kind != pagekit::PickerKind::kProduct && result.kind != pagekit::PickerKind::kProductRows) return false;
  std::wstring list;
  int row = -1;
  // The line of the "..." that opened the picker, wherever the selection is.
  if (!view_->PlaceOfControl(host, result.ownerControl, &list, &row)) {
    list = list_;
    // Fallback: the row that DropRowProduct remembered when it opened the picker.
    row = pickerRow_;
  }
  if (list != list_ || row < 0) return false;
  if (result.kind == pagekit::PickerKind::kProduct) {
    SetRowProduct(host, row, result.text);
  } else {
    OnProductRowSelect(host, result.names, row);
  }
  return true;
}

// Names fill consecutive rows down from row and stop at the grid's end; with 3 names from row 48
// of 50, rows 48 and 49 are filled and the third name is dropped.
void DocumentPage::OnProductRowSelect(PageHost& host, const std::vector<std::wstring>& names, int row) {
  const int rows = host.Fields().RowCount(list_);
  for (size_t i = 0; i < names.size() && row >= 0 && row < rows; ++i, ++row) SetRowProduct(host, row, names[i]);
}

void DocumentPage::SetRowProduct(PageHost& host, int row, const std::wstring& product) {
  MarkTyped(host);
  bool found = false;
  {
    Writing writing(*this);
    found = lines_.SetRowProduct(host.Fields(), host.Data(), host.Side(), row, product);
  }
  if (found) view_->FocusAndSelect(host, pagekit::Cell(list_, row, L"item_数量"));
}

void DocumentPage::DropRowProduct(PageHost& host, int row) {
  // Remembered for OnPickerResult, in case the picker's owner control can no longer be placed.
  pickerRow_ = row;
  const RECT rect = PickerRect(view_->RowRect(host, list_, row), view_->WindowRect(host));
  view_->OpenProductPicker(host, list_, row, rect);
}

void DocumentPage::DeleteHistoryRow(PageHost& host, int row) {
  // A blank row has no number and deletes nothing. The row leaves the list only after the stored
  // delete succeeded; on failure it stays and an error is shown.
  if (!view_->ConfirmDelete(host)) return;
  const std::wstring number = host.Fields().Text(pagekit::Cell(list_, row, L"item_单据编号"));
  if (number.empty()) return;
  if (!DeleteStored(host, number)) {
    view_->ShowError(host, L"删除失败,单据 " + number + L" 未删除。");
    return;
  }
  view_->RemoveRow(host, list_, row);
}

void DocumentPage::ShowEmptyLines(PageHost& host) {
  rates_.Forget();
  Writing writing(*this);
  // A new entry always gets 50 empty rows.
  view_->ShowLineGrid(host, list_, 50);
}

void DocumentPage::ImportLines(PageHost& host, bool order) {
  if (!host.Fields().Exists(list_)) return;
  // From the history the lines come into a new entry of the side, which takes the
  // place of an entry kept aside there: asked about before anything is read. The
  // kept entry is dropped only once lines have come.
  const bool history = InHistory(host);
  const int side = SideOf(host);
  if (history && !AgreesToDiscard(host, side)) return;
  // An import with no lines changes nothing, and a kept entry on the side survives.
  const std::vector<output::ImportedLine> lines = view_->ImportLines(host, order);
  if (lines.empty()) return;
  if (history) {
    ForgetEntry(side);
    ShowNewDocument(host);
  }
  ShowImportedLines(host, lines);
}

void DocumentPage::ShowImportedLines(PageHost& host, const std::vector<output::ImportedLine>& lines) {
  MarkTyped(host);
  rates_.Forget();
  Writing writing(*this);
  // At least 50 rows, and more when the import is longer, so that no line is cut off.
  view_->ShowLineGrid(host, list_, std::max(50, static_cast<int>(lines.size())));
  pagekit::PageFields& fields = host.Fields();
  for (size_t i = 0; i < lines.size(); ++i) {
    const int row = static_cast<int>(i);
    const output::ImportedLine& line = lines[i];
    const std::pair<const wchar_t*, const std::wstring*> cells[] = {
        {L"item_商品名称", &line.product}, {L"item_单位", &line.unit},  {L"item_商品类别", &line.category},
        {L"item_数量", &line.quantity},    {L"item_单价", &line.price}, {L"item_金额", &line.amount}};
    for (const auto& cell : cells) fields.SetText(pagekit::Cell(list_, row, cell.first), *cell.second);
    // Each line is recomputed as if its quantity had been typed.
    lines_.OnRowChanged(fields, host.Data(), row, L"item_数量");
  }
}

// A line number of 0 or more places the tip on that row's cell; a negative one places it on the
// page control for the field. A field not in the table shows nothing.
void DocumentPage::ShowNumberTip(PageHost& host, int line, NumberField field) {
  struct Place {
    NumberField field;
    const wchar_t* name;  // a line's cell, or the page's control by its role
  };
  static const Place kPlaces[] = {{NumberField::kQuantity, L"item_数量"},  {NumberField::kSecondQuantity, L"item_数量2"},
                                  {NumberField::kPrice, L"item_单价"},     {NumberField::kAmount, L"item_金额"},
                                  {NumberField::kDue, L"_money_need"},     {NumberField::kPercent, L"_percent"},
                                  {NumberField::kPaid, L"_edit_money_actual"}};
  for (const Place& place : kPlaces) {
    if (place.field != field) continue;
    if (line >= 0)
      view_->ShowTip(host, pagekit::Cell(list_, line, place.name), pagekit::kNumberNeededTip, SIZE{150, 30},
                     POINT{-10, 20});
    else
      view_->ShowTip(host, Name(place.name), pagekit::kNumberNeededTip, SIZE{180, 30}, POINT{-80, 20});
    return;
  }
}

void DocumentPage::ShowNoLinesTip(PageHost& host, const std::wstring& text) {
  const pagekit::FieldRef first = pagekit::Cell(list_, 0, L"item_商品名称");
  // Without a first product cell the text falls back to an error dialog.
  if (host.Fields().Exists(first))
    view_->ShowTip(host, first, text, SIZE{180, 30}, POINT{-10, 20});
  else
    view_->ShowError(host, text);
}

bool DocumentPage::InHistory(PageHost& host) const {
  return host.Fields().Text(Name(L"_view_his_list")) == kHistoryToggle;
}

// Stored lines fill a grid of at least 50 rows, so a short document shows blank rows beneath its
// lines.
void DocumentPage::ShowStoredLines(PageHost& host, const std::vector<pagekit::Record>& lines) {
  rates_.Forget();
  Writing writing(*this);
  view_->ShowLines(host, list_, lines, 50);
}

// History rows are written under the guard, so filling the list never counts as typing.
void DocumentPage::ShowHistoryRows(PageHost& host, const HistoryShape& shape,
                                   const std::vector<std::vector<DataField>>& rows) {
  Writing writing(*this);
  view_->ShowHistory(host, list_, shape, rows);
}

}  // namespace documents

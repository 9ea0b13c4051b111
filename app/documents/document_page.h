// What the bill page and the order page share: a page of one document with lines
// (the grid and its line entry, the totals), its history, the text changes of its
// own controls (and only those the user made: the page's own writes raise
// "textchanged" too and are ignored), the sign of the quantities that follows the
// return box, the product picker under a line with the
// products it brings back, and the delete of a history row.
//
// An entry the user typed into and did not save is never dropped unasked. The
// page's controls serve both sides and the history as well, so an unsaved entry
// that something else is about to replace (the other side's tab, the history, a
// report showing the bills) is put aside first, one per side, and comes back as
// the user left it when the page's tab is selected again; opening another stored
// document, an order's shipment or an import from the history over it asks first.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bill_store.h"
#include "document_numbers.h"
#include "document_view.h"
#include "line_entry.h"
#include "field_records.h"
#include "page.h"
#include "spreadsheet_import.h"

namespace documents {

// The local date and time: a page takes its document date and number from it.
using LocalClock = SYSTEMTIME (*)();

class DocumentPage : public pagekit::Page {
 public:
  // What differs between the pages' two modes and two sides: [0] sales, [1] purchases.
  struct Captions {
    const wchar_t* tab[2];
    const wchar_t* entry[2];
    const wchar_t* history[2];
    const wchar_t* delivery[2];  // the "not a return" box
    DocumentKind kind[2];
  };

  bool OnEvent(pagekit::PageHost& host, const pagekit::PageEvent& event) override;
  bool OnPickerResult(pagekit::PageHost& host, const pagekit::PickerResult& result) override;

  // Products ticked in the picker opened under line `row`: one per line from that
  // line on, as many as there are lines.
  void OnProductRowSelect(pagekit::PageHost& host, const std::vector<std::wstring>& names, int row);
  // The product picker under line `row`.
  void DropRowProduct(pagekit::PageHost& host, int row);

  // Lines read from a spreadsheet: the grid emptied, one line each (and empty
  // lines up to 50), each line and the totals computed as after typing its quantity.
  void ShowImportedLines(pagekit::PageHost& host, const std::vector<output::ImportedLine>& lines);

  // Before another document replaces the entry of the side now set: true when the
  // side holds no unsaved typing (on screen or put aside), or the user agreed to
  // drop it (it is then forgotten); false when the user kept it.
  bool MayDiscardEntry(pagekit::PageHost& host);
  // The same for the entry of `side`, before the page is switched to that side.
  bool MayDiscardEntry(pagekit::PageHost& host, pagekit::PageSide side);
  // True while the side's entry holds typing not saved, on screen or put aside.
  bool HoldsUnsavedEntry(pagekit::PageHost& host) const;

  // The number of the stored document opened for editing; empty for a new one.
  const std::wstring& OpenedNumber() const { return openedNumber_; }
  // Remembers the stored document now shown for editing (the page that opens it).
  void SetOpenedNumber(const std::wstring& number) { openedNumber_ = number; }

 protected:
  // `entry`: the roles of the entry's own fields beside the lines (the date and
  // number first), as an unsaved entry keeps them.
  DocumentPage(const wchar_t* prefix, const GridNames& grid, const Captions& captions,
               std::initializer_list<const wchar_t*> entry, std::unique_ptr<DocumentView> view, LocalClock clock);

  // A control of the page by its role: Name(L"_id") is "xsd_id" on the bill page.
  std::wstring Name(const wchar_t* role) const { return prefix_ + role; }
  const std::wstring& ListName() const { return list_; }
  DocumentDate Today() const { return DateOf(clock_()); }
  SYSTEMTIME Now() const { return clock_(); }

  // The page's writes raise "textchanged" on the window at once: while one runs,
  // those notices are the page's own and change nothing.
  class Writing {
   public:
    explicit Writing(DocumentPage& page) : page_(page), outer_(!page.writing_) { page_.writing_ = true; }
    ~Writing() {
      if (outer_) page_.writing_ = false;
    }

   private:
    DocumentPage& page_;
    bool outer_;
  };

  // The tab and panel of the side, and whether the page has its list.
  bool OpenTab(pagekit::PageHost& host);
  // The page opened by its tab (or a route to it): the side's unsaved entry as the
  // user left it, shown again; false when the side has none (the caller starts a
  // new document). Another side's unsaved entry on screen is put aside first.
  bool ReturnToEntry(pagekit::PageHost& host);
  // Before the entry on screen is replaced: its unsaved typing put aside for its side.
  void SetAsideEntry(pagekit::PageHost& host);
  // The entry on screen now holds the user's unsaved typing, or nothing unsaved.
  void MarkTyped(pagekit::PageHost& host);
  void ForgetTyping() { typed_ = false; }
  // What both pages do to switch modes: the date, the toggle's text and the
  // caption, the delivery and return boxes, the party's label and hint, the
  // layouts of each mode.
  void ShowModeControls(pagekit::PageHost& host, bool history);
  // The history toggle: true when the page went into history mode (the caller
  // fills the list); false when it went back to a new document. An opened
  // document is forgotten either way.
  bool ToggleHistory(pagekit::PageHost& host);
  // Cancel: the lines emptied; an opened document gives way to a new number.
  bool StartOver(pagekit::PageHost& host);
  // A new document of the page: its mode and number, 50 empty lines.
  virtual void ShowNewDocument(pagekit::PageHost& host) = 0;
  virtual void ShowMode(pagekit::PageHost& host, bool history) = 0;
  // The next number of the date now in the page's date field.
  void NewNumber(pagekit::PageHost& host);
  bool Purchase(pagekit::PageHost& host) const { return host.Side() == pagekit::PageSide::kPurchase; }

  // The import button: the import dialog, then the sheet's lines into the grid;
  // from the history, into a new entry in place of the one kept aside, asked
  // about first.
  void ImportLines(pagekit::PageHost& host, bool order);
  // The grid of 50 empty lines, the business units looked up afresh.
  void ShowEmptyLines(pagekit::PageHost& host);
  // The history rows in the list.
  void ShowHistoryRows(pagekit::PageHost& host, const HistoryShape& shape,
                       const std::vector<std::vector<DataField>>& rows);

  // The page's own clicks: true when the control was one of its buttons.
  virtual bool OnClick(pagekit::PageHost& host, const std::wstring& sender) = 0;
  virtual void OnDateChanged(pagekit::PageHost& host, const std::wstring& sender) { (void)host, (void)sender; }
  // "修改" or a double-click on row `row` of the page's list.
  virtual void OpenHistoryRow(pagekit::PageHost& host, int row) { (void)host, (void)row; }
  // True while the page shows its history.
  bool InHistory(pagekit::PageHost& host) const;
  // The stored lines of that document in the grid, at least 50 rows.
  void ShowStoredLines(pagekit::PageHost& host, const std::vector<pagekit::Record>& lines);
  // Deletes the stored document of that number.
  virtual bool DeleteStored(pagekit::PageHost& host, const std::wstring& number) = 0;
  // The picker's rectangle on the screen for a row at `row` (client) in `window`.
  virtual RECT PickerRect(const RECT& row, const RECT& window) const = 0;

  // The tooltip at the field of a refused save whose text is no number: the
  // line's cell, or the amount below the lines (line -1).
  void ShowNumberTip(pagekit::PageHost& host, int line, NumberField field);
  // Why a save of a document without a product on any line stored nothing: at
  // the first line's product cell.
  void ShowNoLinesTip(pagekit::PageHost& host, const std::wstring& text);

  DocumentView& View() { return *view_; }
  LineEntry& Lines() { return lines_; }

  std::wstring openedNumber_;
  // The bill opened for editing: what it left outstanding (折后金额 − 收款金额).
  double openedOutstanding_ = 0;

 private:
  // An unsaved entry put aside: the entry's fields, the return box, the lines
  // (their cells' texts, the business-unit cells' visibility) and the stored
  // document it edits.
  struct Draft {
    struct Field {
      std::wstring name;
      std::wstring text;
      bool dated = false;
      SYSTEMTIME date{};
    };
    std::vector<Field> fields;
    bool returns = false;
    std::vector<std::vector<std::pair<std::wstring, std::wstring>>> lines;
    std::vector<bool> secondUnitShown;
    std::wstring openedNumber;
    double openedOutstanding = 0;
  };
  Draft ReadDraft(pagekit::PageHost& host) const;
  void ShowDraft(pagekit::PageHost& host, const Draft& draft);
  bool IsEntryField(const std::wstring& name) const;
  bool HoldsUnsavedEntry(int side) const;
  // True when side `side` (0 sales, 1 purchases) holds no unsaved typing or the
  // user agreed to drop it; the typing is kept either way.
  bool AgreesToDiscard(pagekit::PageHost& host, int side);
  // The side's unsaved typing, on screen or put aside, forgotten.
  void ForgetEntry(int side);
  static int IndexOf(pagekit::PageSide side) { return side == pagekit::PageSide::kPurchase ? 1 : 0; }
  static int SideOf(pagekit::PageHost& host) { return IndexOf(host.Side()); }

  void OnTextChanged(pagekit::PageHost& host, const pagekit::PageEvent& event);
  // The return box ticked or cleared: the sign of the quantities follows it.
  void OnReturnBoxChanged(pagekit::PageHost& host);
  void DeleteHistoryRow(pagekit::PageHost& host, int row);
  void SetRowProduct(pagekit::PageHost& host, int row, const std::wstring& product);

  std::wstring prefix_;
  std::wstring list_;
  // The quantity cells of a line whose sign the return box sets.
  std::vector<const wchar_t*> quantityCells_;
  const Captions& captions_;
  std::unique_ptr<DocumentView> view_;
  LocalClock clock_;
  UnitRates rates_;
  LineEntry lines_;
  bool writing_ = false;
  int pickerRow_ = -1;  // the line whose picker is open
  std::vector<std::wstring> entryFields_;
  // The entry on screen holds unsaved typing of side `typedSide_`.
  bool typed_ = false;
  int typedSide_ = 0;
  std::optional<Draft> drafts_[2];  // put aside, by side
};

}  // namespace documents

// Table-neutral record access: column lists, queries into a row set or a
// callback, and one-statement insert, update and delete built from field records.
#include <unordered_map>

#include "data_object.h"
#include "sql_functions.h"
#include "sql_text.h"
#include "statement_builder.h"
#include "text_encoding.h"

namespace {

std::vector<std::string> ColumnNames(CppSQLite3DB& db, const char* table) {
  std::vector<std::string> names;
  CppSQLite3Query query = db.execQuery(StringPrintf("pragma table_info (%s)", table));
  for (; !query.eof(); query.nextRow()) names.push_back(query.fieldValue("name"));
  return names;
}

// The number of columns of a table; inside a unit looked up once per table.
size_t ColumnCount(OperationConnection& db, const char* table) {
  if (!db.unit()) return ColumnNames(*db, table).size();
  std::map<std::string, size_t>& known = db.unit()->columnCounts();
  auto found = known.find(table);
  if (found != known.end()) return found->second;
  const size_t count = ColumnNames(*db, table).size();
  known.emplace(table, count);
  return count;
}

// Runs the select built from `record` and, for every row, writes the non-hidden
// fields' values from the columns of their names and calls `deliver`; `deliver`
// answers false to stop. The fields are looked at afresh for every row: a row
// callback holds the record itself and may change it.
//
// A field's column is looked up once per statement and again only when the
// field's name changes, and each distinct non-ASCII text of the statement is
// converted once: the name's conversion and search and the value's conversion
// (both through UTF-16) for every field of every row cost forty times the
// statement itself on a list of 100,000 records, whose names, parties and
// items repeat.
template <class Deliver>
void SelectInto(CppSQLite3DB& db, const std::string& sql, std::vector<DataField>& record, Deliver&& deliver) {
  // Bounds the texts remembered, so that a statement of millions of distinct
  // texts holds no more than this many.
  const size_t kRememberedTexts = 16384;
  std::vector<std::pair<std::string, int>> columns;  // by field position: name, column
  std::unordered_map<std::string, std::string> converted;  // UTF-8 text -> ANSI
  std::string utf8;
  CppSQLite3Query query = db.execQuery(sql);
  for (; !query.eof(); query.nextRow()) {
    if (columns.size() < record.size()) columns.resize(record.size(), {std::string(), -1});
    for (size_t i = 0; i < record.size(); ++i) {
      DataField& field = record[i];
      if (static_cast<unsigned char>(field.hidden) != 0) continue;
      if (columns[i].second < 0 || columns[i].first != field.name)
        columns[i] = {field.name, query.fieldIndex(field.name)};
      const int column = columns[i].second;
      const char* text = query.getStringField(column);
      if (text == nullptr) {
        field.value.clear();
        continue;
      }
      const size_t bytes = static_cast<size_t>(query.fieldBytes(column));
      // Dates, numbers and amounts are ASCII, which reads the same in both:
      // copied into the field's own buffer, with no look-up and no new string.
      if (IsAscii(std::string_view(text, bytes))) {
        field.value.assign(text, bytes);
        continue;
      }
      utf8.assign(text, bytes);
      auto found = converted.find(utf8);
      if (found != converted.end()) {
        field.value = found->second;
        continue;
      }
      field.value = Utf8ToAnsi(utf8);
      if (converted.size() < kRememberedTexts && field.value != utf8) converted.emplace(utf8, field.value);
    }
    if (!deliver()) break;
  }
}

}  // namespace

int KXPData::GetTableFields(const char* table, std::vector<DataField>* fields) {
  if (!table || !fields) return -1;
  return Guarded([&] {
    fields->clear();
    OperationConnection db = reading();
    for (const std::string& name : ColumnNames(*db, table)) fields->push_back(MakeDataField(name, ""));
    db.close();
    return 0;
  });
}

int KXPData::GetTableColumnNames(const char* table, std::vector<std::string>* names) {
  if (!table || !names) return -1;
  return Guarded([&] {
    OperationConnection db = reading();
    for (std::string& name : ColumnNames(*db, table)) names->push_back(std::move(name));
    db.close();
    return 0;
  });
}

int KXPData::QueryRecords(const char* table, std::vector<DataField>* record,
                          std::vector<std::vector<DataField>>* rows) {
  if (!table || !record || !rows) return -1;
  if (record->empty()) return 0;
  return Guarded([&] {
    const bool firstRowOnly = HasOrdering(*record);
    const std::string sql = BuildSelectStatement(table, *record, true);
    OperationConnection db = reading();
    SelectInto(*db, sql, *record, [&] {
      rows->push_back(*record);
      return !firstRowOnly;
    });
    db.close();
    return 0;
  });
}

int KXPData::QueryRecordsCallback(const char* table, intptr_t context, std::vector<DataField>* record,
                                  DataRowCallback onRow) {
  if (!table || !record || !onRow) return -1;
  if (record->empty()) return 0;
  return Guarded([&] {
    const std::string sql = BuildSelectStatement(table, *record, false);
    OperationConnection db = reading();
    if (!db.unit()) RegisterHanzi2Pinyin(*db);  // a unit's connection has it from its start
    SelectInto(*db, sql, *record, [&] {
      onRow(context, record);
      return true;
    });
    db.close();
    return 0;
  });
}

int KXPData::InsertRecord(const char* table, std::vector<DataField>* values) {
  if (!table || !values) return -1;
  if (values->empty()) return 0;
  return Guarded([&] {
    OperationConnection db = writing();
    {
      // One write lock for the column count and the insert.
      SqliteTransaction transaction(*db, db.transactionKind());
      const size_t columns = ColumnCount(db, table);
      db->execDML(BuildInsertStatement(table, *values, columns));
      transaction.commit();
    }
    db.close();
    return 0;
  });
}

int KXPData::UpdateRecord(const char* table, std::vector<DataField>* values, std::vector<DataField>* keys) {
  if (!table || !values || !keys) return -1;
  if (values->empty()) return 0;
  return Guarded([&] {
    execute(BuildUpdateStatement(table, *values, *keys));
    return 0;
  });
}

int KXPData::DeleteRecords(const char* table, std::vector<DataField>* keys) {
  if (!table || !keys) return -1;
  if (keys->empty()) return 0;
  return Guarded([&] {
    execute(BuildDeleteStatement(table, *keys));
    return 0;
  });
}

#pragma once
// Rows that other tables still hold: a title, a reason code or a code of the
// code table is not deleted while a column the catalogue marks refers to it.
#include <QString>
#include <vector>

#include "platform/db/database.h"

namespace reference {

struct RowUse {
  const db::TableDef* table = nullptr;
  qint64 rows = 0;
};

// Every table whose marked columns hold `key` of `table` (for kodlar: code
// `key` of group `code_group`), with how many of its rows do; tables with no
// such row are left out. One statement counts them all.
std::vector<RowUse> rows_using(db::Database& db, const QString& table, int code_group, qint64 key, int* code);

// `opening` followed by what uses the row ("3 personel, 1 kadro") and "..";
// empty when nothing uses it.
QString in_use_refusal(db::Database& db, const QString& opening, const QString& table, int code_group, qint64 key);

// The refusals of the three screens' deletes.
QString title_delete_refusal(db::Database& db, const db::Record& funv);
QString reason_code_delete_refusal(db::Database& db, const db::Record& hickod);
QString code_delete_refusal(db::Database& db, const db::Record& kodlar);
// A used code keeps its key: a change that moves it is refused.
QString code_key_change_refusal(db::Database& db, const db::Record& as_read, const db::Record& row);

}  // namespace reference

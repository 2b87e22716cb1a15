#pragma once
// School names of the education rows and birthplaces of the identity rows
// beside their Turkish upper-case form; the upper-case form is written back
// into one row at a time.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/login_state.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"

namespace person {

struct CaseEntry {
  qint64 SIC_NUM = 0;
  QString PER_ADI;   // the stored text
  QString PER_ADI2;  // its upper-case form
  QDate BIT_TAR;     // graduation date of a school entry; none for a birthplace
};

inline constexpr int kimkim_school_limit = 100;

// The whole text in Turkish upper case, runs of blanks made one, cut to `length`.
QString upper_cleaned(const QString& text, int length);

// The first 100 education rows in school-name order; every identity row in birthplace order.
std::vector<CaseEntry> school_name_entries(db::Database& db, int* code = nullptr);
std::vector<CaseEntry> birthplace_entries(db::Database& db, int* code = nullptr);

// Writes the upper-case school name into the entry's education row (the
// education screen's change flag); empty on success, the entry then holding
// the written text; else the text to show.
QString write_school_name(db::Database& db, const frame::LoginState& state, CaseEntry& entry);
// Writes `text` as the birthplace of the entry's identity row (the identity
// screen's change flag), likewise.
QString write_birthplace(db::Database& db, const frame::LoginState& state, CaseEntry& entry, const QString& text);

void kimkim(frame::ScreenContext& context);

}  // namespace person

#pragma once
// The rows of the general code table that a new database starts with: the
// groups the program reads by fixed number and the code lists every screen
// offers. The data is frame/seed/kodlar.tsv, compiled into the program.
#include <QString>

#include "platform/db/database.h"

namespace frame {

struct SeedResult {
  int code = 0;     // the status of a failed read or write (nothing is then added)
  int added = 0;    // rows written
  int present = 0;  // rows left as the database already had them
  int line = 0;     // the line of a text that cannot be read
  QString error;
  bool ok() const { return code == 0 && error.isEmpty(); }
};

// Reads the tab-separated rows (PKOD, KOD1, KOD2, MANA, MANA2, DEG1, DEG2,
// MANA3, MANA4, MANA5, DEG3; trailing columns may be left out; blank lines
// and lines beginning with "#" are skipped) and adds every row whose key is
// not in the table yet. Existing rows are never changed, so a second run
// adds nothing. A text with a bad line adds nothing at all.
SeedResult seed_code_table(db::Database& db, const QString& tsv_text);

}  // namespace frame

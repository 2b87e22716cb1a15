#pragma once
// The cadre list of guest lecturers, workers and contract staff (`mk`, 215):
// the fpkad rows of one number, of the numbers from 100000 up or of those
// below, on the register frame, with the add and change form of the same
// fields as `miskad` and its rules (rights group 35; below 100000 only the
// duty code changes and nothing is added).
#include <QString>
#include <unordered_map>
#include <vector>

#include "frame/register_frame.h"
#include "frame/screen_registry.h"
#include "schema/catalogue.h"

namespace person {

// SCX: 0 none, 1 one registry number, 2 from 100000 up, 3 below 100000.
struct MkChoice {
  int kind = 0;
  qint64 sic_num = 0;
};

// The names a listed row shows, each cut to 20 characters.
struct MkNames {
  QString KAD_UNV_ADI, GOR_UNV_ADI, GOR_KOD_ADI, AD_SOY, HIZ_ADI;
};

struct MkRow {
  db::Record row;  // fpkad, the columns the list reads
  MkNames names;
};

// The statement of the list up to its WHERE: the row's listed columns and its names joined.
QString mk_list_select(db::Database& db);
// The rows of the choice in registry-number order, with their names, in one statement.
std::vector<MkRow> load_mk_rows(db::Database& db, const MkChoice& choice, int* code = nullptr);

// What the list shows beside the rows, kept by registry number.
class MkNameCache {
 public:
  std::vector<db::Record> take(std::vector<MkRow> rows);
  // The names of a row, read again when the row is not known (after an add).
  const MkNames& of(db::Database& db, const db::Record& r);
  void refresh(db::Database& db, qint64 sic_num);

 private:
  // Asked once a row over the whole list: hashed, not a tree of twenty thousand nodes.
  std::unordered_map<qint64, MkNames> names_;
  // A row's columns ask for its names one after another; map elements stay put until erased.
  qint64 last_sic_ = 0;
  const MkNames* last_ = nullptr;
};

// "Sicil No > 100.000 olması gerekir.." for a row below 100000.
QString mk_delete_refusal(const db::Record& row);

frame::RegisterDecl mk_decl(const frame::LoginState& state, MkChoice& choice, MkNameCache& names, db::Database& db);

void mk(frame::ScreenContext& context);

}  // namespace person

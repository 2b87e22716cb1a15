#pragma once
// The cadre counts screen `kadro` ("Kadro ( Genel )"): the cadres of a campus,
// the holders of the chosen one, and the add, change and delete of cadre rows.
#include <map>

#include "frame/register_frame.h"
#include "frame/screen_registry.h"
#include "reference/cadre_counts.h"

namespace reference {

// The entries a cadre list showed last, by key, so the list's columns need no
// query per row; a row written since is read once when it is shown.
class CadreListEntries {
 public:
  explicit CadreListEntries(db::Database& db) : db_(db) {}
  std::vector<db::Record> take(std::vector<CadreEntry> entries);
  const CadreEntry& of(const db::Record& row);

 private:
  db::Database& db_;
  std::map<CadreKey, CadreEntry> entries_;
};

struct KadroChoice {
  qint64 campus = 1;  // UNI: 1 " Velmora Üniv.", 2 " Dervin v.s."
};

// `load_cadre_list`: every cadre of the campus in key order.
std::vector<CadreEntry> load_cadre_list(db::Database& db, qint64 campus, int* code = nullptr);

// The cadre register both cadre screens declare theirs on: columns, form, checks, delete test.
frame::RegisterDecl cadre_register_decl(CadreListEntries& entries);
frame::RegisterDecl kadro_decl(KadroChoice& choice, CadreListEntries& entries);

void kadro(frame::ScreenContext& c);

}  // namespace reference

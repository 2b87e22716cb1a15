// The cadre registers over every unit of their trees and the photo board on its
// largest unit, each beside the same statements read bare.
#include "bench/bench_support.h"
#include "frame/login_state.h"
#include "platform/db/status.h"
#include "reports/lists/bollst.h"
#include "reports/lists/cadre_registers.h"
#include "schema/catalogue.h"

namespace {

using lists::Register;
using lists::RegisterChoice;

const frame::CodeLists* lists(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }

std::vector<RegisterChoice> units_of(const frame::CodeList& tree) {
  std::vector<RegisterChoice> out;
  for (int i = 0; i < tree.size(); ++i)
    out.push_back({qint64(tree.number(i, QStringLiteral("ANA_H"))), qint64(tree.number(i, QStringLiteral("ALT_H"))),
                   qint64(tree.number(i, QStringLiteral("ABD_H"))), 1});
  return out;
}

qint64 registers(db::Database& db, Register r, const frame::CodeList& tree) {
  qint64 read = 0;
  for (const RegisterChoice& c : units_of(tree)) read += lists::fill_register(db, lists(db), r, c).read;
  return read;
}

// The fill's statements bare, each only where the fill sends it.
qint64 registers_bare(db::Database& db, Register r, const frame::CodeList& tree) {
  qint64 read = 0;
  for (const RegisterChoice& c : units_of(tree)) {
    const auto cadres = lists::register_cadres_statement(db, r, c);
    const qint64 k = bench::bare(db, cadres.sql, cadres.binds);
    if (k == 0) continue;
    const auto holders = lists::register_holders_statement(db, r, c);
    const qint64 h = bench::bare(db, holders.sql, holders.binds);
    read += k + h;
    if (h == 0 || r == Register::akddeftu) continue;
    const auto ledger = lists::register_ledger_statement(db, r, c);
    read += bench::bare(db, ledger.sql, ledger.binds);
  }
  return read;
}

qint64 akddef_all(db::Database& db) { return registers(db, Register::akddef, lists(db)->AKDQUE2); }
qint64 akddef_bare(db::Database& db) { return registers_bare(db, Register::akddef, lists(db)->AKDQUE2); }
qint64 idadef_all(db::Database& db) { return registers(db, Register::idadef, lists(db)->IDAQUE2); }
qint64 idadef_bare(db::Database& db) { return registers_bare(db, Register::idadef, lists(db)->IDAQUE2); }

// The unit with the most administrative staff on its cadre.
const lists::BoardChoice& largest_unit(db::Database& db) {
  static lists::BoardChoice c;
  static bool found = false;
  if (!found) {
    db::Cursor cur = db.query(QStringLiteral("SELECT KAD_ANA, KAD_ALT, KAD_ABD, COUNT(*) FROM %1 "
                                             "WHERE KAD_UNV > 200 AND KAD_UNV < 300 GROUP BY KAD_ANA, KAD_ALT, KAD_ABD "
                                             "ORDER BY COUNT(*) DESC, KAD_ANA, KAD_ALT, KAD_ABD")
                                  .arg(db.table_ref(schema::Fpkad::def())));
    if (cur.next() == db::status::ok) c = {cur.int_at(0), cur.int_at(1), cur.int_at(2), false};
    found = true;
  }
  return c;
}

qint64 bollst_search(db::Database& db) {
  return qint64(lists::board_persons(db, lists(db), largest_unit(db)).size());
}
qint64 bollst_bare(db::Database& db) {
  const auto s = lists::board_statement(db, largest_unit(db));
  return bench::bare(db, s.sql, s.binds);
}

const bool registered = bench::pair("lists/akddef_every_unit", akddef_all, akddef_bare) &&
                        bench::pair("lists/idadef_every_unit", idadef_all, idadef_bare) &&
                        bench::pair("lists/bollst_largest_unit", bollst_search, bollst_bare);

}  // namespace

// The cadre list of guest staff, choice 3 (every registry number below
// 100000): the rows with their names as the list shows them, beside the same
// statement read bare.
#include "bench/bench_support.h"
#include "frame/register_frame.h"
#include "person/mispnk.h"
#include "person/mk.h"

namespace {

qint64 mk_civil_servants(db::Database& db) {
  person::MkChoice choice{3, 0};
  person::MkNameCache names;
  frame::LoginState state;
  const frame::RegisterDecl decl = person::mk_decl(state, choice, names, db);
  frame::Register logic(decl, db, state);
  int code = 0;
  const std::vector<db::Record> rows = logic.load(&code);
  // What the list puts in its cells.
  qint64 cells = 0;
  for (const db::Record& r : rows)
    for (const frame::RegisterColumn& c : decl.columns) cells += (c.value ? c.value(r) : r.value(c.column)).isValid();
  return cells > 0 ? qint64(rows.size()) : 0;
}

qint64 mk_civil_servants_bare(db::Database& db) {
  return bench::bare(db, person::mk_list_select(db) + QStringLiteral("WHERE p.SIC_NUM < :g ORDER BY p.SIC_NUM"),
                     {{QStringLiteral(":g"), person::first_guest_number}});
}

const bool registered = bench::pair("mk/choice_3_below_100000", mk_civil_servants, mk_civil_servants_bare);

}  // namespace

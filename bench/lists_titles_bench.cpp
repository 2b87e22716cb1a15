// The holders of a cadre title (on the largest main unit and for title 106),
// the staff of every administrative class, the e-mail list over both tables and
// the holders list of the identity screen by title, each beside the same
// statement read bare.
#include "bench/bench_support.h"
#include "frame/login_state.h"
#include "reports/lists/identity_screens.h"
#include "reports/lists/int1.h"
#include "reports/lists/title_staff.h"
#include "schema/catalogue.h"

namespace {

const frame::CodeLists* code_lists(db::Database& db) { return bench::university_clerk(db).code_lists.get(); }

// The main unit with the most cadre records, found once.
lists::KadperChoice largest_unit(db::Database& db) {
  static int ana = [&db] {
    db::Cursor c = db.query(QStringLiteral("SELECT KAD_ANA, COUNT(*) FROM %1 GROUP BY KAD_ANA ORDER BY 2 DESC")
                                .arg(db.table_ref(schema::Fpkad::def())),
                            {});
    return c.next() == db::status::ok ? int(c.int_at(0)) : 0;
  }();
  return {true, ana, 0, 0, 0};
}
const lists::KadperChoice title_106{false, 0, 0, 0, 106};

qint64 kadper_with(db::Database& db, const lists::KadperChoice& c) {
  qint64 read = 0;
  lists::kadper_rows(db, code_lists(db), c, nullptr, &read);
  return read;
}
qint64 kadper_unit(db::Database& db) { return kadper_with(db, largest_unit(db)); }
qint64 kadper_unit_bare(db::Database& db) {
  const lists::KadperChoice c = largest_unit(db);
  return bench::bare(db, lists::kadper_statement(db, c), lists::kadper_binds(c));
}
qint64 kadper_title(db::Database& db) { return kadper_with(db, title_106); }
qint64 kadper_title_bare(db::Database& db) {
  return bench::bare(db, lists::kadper_statement(db, title_106), lists::kadper_binds(title_106));
}

const lists::SinperChoice class_9{9, 1, 1};
qint64 sinper_list(db::Database& db) { return qint64(lists::sinper_rows(db, code_lists(db), class_9).size()); }
qint64 sinper_bare(db::Database& db) {
  return bench::bare(db, lists::sinper_statement(db, class_9), lists::sinper_binds(class_9));
}

lists::Int1Choice every(int cal) { return {0, 999, 0, 9999, 1, cal}; }
qint64 int1_list(db::Database& db) {
  return qint64(lists::int1_rows(db, code_lists(db), every(1)).size() +
                lists::int1_rows(db, code_lists(db), every(2)).size());
}
qint64 int1_bare(db::Database& db) {
  return bench::bare(db, lists::int1_statement(db, every(1)), lists::int1_binds(every(1))) +
         bench::bare(db, lists::int1_statement(db, every(2)), lists::int1_binds(every(2)));
}

qint64 unvkim_list(db::Database& db) { return qint64(lists::title_people(db, code_lists(db), 106).size()); }
qint64 unvkim_bare(db::Database& db) {
  return bench::bare(db, lists::title_people_statement(db), {{QStringLiteral(":t"), 106}});
}

const bool registered = bench::pair("lists/kadper_largest_unit", kadper_unit, kadper_unit_bare) &&
                        bench::pair("lists/kadper_title_106", kadper_title, kadper_title_bare) &&
                        bench::pair("lists/sinper_class_9", sinper_list, sinper_bare) &&
                        bench::pair("lists/int1_both_tables", int1_list, int1_bare) &&
                        bench::pair("lists/unvkim_title_106", unvkim_list, unvkim_bare);

}  // namespace

// The decree register over every decree of one year beside the bare read of the same rows.
#include "bench/bench_support.h"
#include "decrees/fkar.h"
#include "decrees/fkarolr.h"
#include "schema/catalogue.h"

namespace {

decrees::DecreeFilter a_year() {
  decrees::DecreeFilter f;
  f.one_person = false;
  f.year = 2024;
  return f;
}

qint64 fkar_year(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<decrees::FkarInput>(db, state);
  in->filter = a_year();
  return bench::fill_register(decrees::fkar_decl(in), db, state);
}

qint64 fkar_year_bare(db::Database& db) {
  return bench::bare(db, person::person_rows_statement(db, schema::Fkar::def(), QStringLiteral("WHERE r.YIL = :y ORDER BY r.SIC_NUM, r.KNUM")),
                     {{QStringLiteral(":y"), 2024}});
}

const bool fkar_registered = bench::pair("fkar/year_list", fkar_year, fkar_year_bare);

// The approval register with the kind box on and no kind: every kind of the year, the same rows.
qint64 fkarolr_year(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<decrees::FkarolrInput>(db, state);
  in->filter = a_year();
  in->filter.kind_on = true;
  in->filter.no_kind_lists_all = true;
  return bench::fill_register(decrees::fkarolr_decl(in), db, state);
}

const bool fkarolr_registered = bench::pair("fkarolr/year_list", fkarolr_year, fkar_year_bare);

}  // namespace

// ---------------------------------------------------------------- the decrees with a before and an after state

#include "decrees/ykar_screens.h"
#include "frame/lookups.h"

namespace {

constexpr int persons = 200;

// The first persons that have such decrees, read once.
const std::vector<qint64>& decree_holders(db::Database& db) {
  static std::vector<qint64> out;
  if (out.empty()) {
    db::Cursor c = db.query(QStringLiteral("SELECT DISTINCT SIC_NUM FROM %1 ORDER BY SIC_NUM")
                                .arg(db.table_ref(schema::Ykar::def())));
    while (out.size() < size_t(persons) && c.next() == db::status::ok) out.push_back(c.int_at(0));
  }
  return out;
}

// Find in the register for each person: the one statement, then every column of the list.
qint64 yakkar_find(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  static auto in = std::make_shared<decrees::YkarInput>(db, state, decrees::yakkar_variant);
  static const frame::RegisterDecl decl = decrees::ykar_register_decl(in);
  in->filter.year_on = false;
  qint64 rows = 0;
  for (qint64 sic : decree_holders(db)) {
    in->filter.sic_num = sic;
    rows += bench::shown(decl, decl.load(db, state, nullptr));
  }
  return rows;
}

qint64 yakkar_find_bare(db::Database& db) {
  const QString sql =
      person::person_rows_statement(db, schema::Ykar::def(), QStringLiteral("WHERE r.SIC_NUM = :s ORDER BY r.SIC_NUM, r.KNUM"));
  qint64 rows = 0;
  for (qint64 sic : decree_holders(db)) rows += bench::bare(db, sql, {{QStringLiteral(":s"), sic}});
  return rows;
}

// A new decree of kind 3 as the form opens it: the cadre units, the next number, the calculation.
qint64 yakkar_new_decree(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  frame::Lookups lookups(db, state.code_lists.get());
  decrees::DecreeContext ctx{db, lookups, [](const QString&) {}, QDate::currentDate()};
  qint64 rows = 0;
  for (qint64 sic : decree_holders(db)) {
    decrees::YkarForm f;
    f.kind = 3;
    f.number = sic;
    f.BUGUN = QDate::currentDate();
    f.SCR.KAR_TUR = 3;
    const frame::PersonCadre pc = lookups.load_person_cadre(sic);
    f.SCR.KAD_ANA = pc.cadre.KAD_ANA;
    f.SCR.KNUM = decrees::next_decree_number(db, sic, nullptr, schema::Ykar::def());
    decrees::compute_ykar_decree(ctx, decrees::yakkar_variant, f);
    // The identity and cadre rows read, the number and the education rows between the blank lines.
    rows += (f.SCR.AD != QStringLiteral("---")) + (f.cadre ? 1 : 0) + 1 + qint64(f.education.size()) - 2;
  }
  return rows;
}

qint64 yakkar_new_decree_bare(db::Database& db) {
  const QString identity = bench::select_all(db, schema::Pnk::def(), QStringLiteral("WHERE SIC_NUM = :s"));
  const QString cadre = bench::select_all(db, schema::Fpkad::def(), QStringLiteral("WHERE SIC_NUM = :s"));
  const QString education =
      QStringLiteral("SELECT e.OKU_ADI, e.FAK_ADI, e.BOL_ADI, e.BIT_TAR, e.EGI_KOD FROM %1 e WHERE e.SIC_NUM = :s")
          .arg(db.table_ref(schema::Fegi::def()));
  const QString number =
      QStringLiteral("SELECT MAX(KNUM) FROM %1 WHERE SIC_NUM = :s").arg(db.table_ref(schema::Ykar::def()));
  qint64 rows = 0;
  for (qint64 sic : decree_holders(db))
    for (const QString* sql : {&identity, &cadre, &education, &number})
      rows += bench::bare(db, *sql, {{QStringLiteral(":s"), sic}});
  return rows;
}

const bool yakkar_registered = bench::pair("yakkar/find", yakkar_find, yakkar_find_bare) &&
                               bench::pair("yakkar/new_decree", yakkar_new_decree, yakkar_new_decree_bare);

}  // namespace

// ---------------------------------------------------------------- the contract-staff decrees

#include "decrees/sozkar.h"

namespace {

// "Tümü": every decree with its person, and every column of the list.
qint64 sozkar_all(db::Database& db) {
  frame::LoginState& state = bench::university_clerk(db);
  auto in = std::make_shared<decrees::SozkarInput>(db, state);
  in->one_person = false;
  return bench::fill_register(decrees::sozkar_register_decl(in), db, state);
}

qint64 sozkar_all_bare(db::Database& db) {
  return bench::bare(db, person::person_rows_statement(db, schema::Fsokar::def(), QStringLiteral("ORDER BY r.SIC_NUM, r.KNUM")),
                     {});
}

const bool sozkar_registered = bench::pair("sozkar/all", sozkar_all, sozkar_all_bare);

}  // namespace

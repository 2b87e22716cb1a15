#include "reports/lists/leaving_events.h"

#include "person/stored_text.h"
#include "platform/db/status.h"
#include "schema/catalogue.h"

namespace lists {

QString leavings_with_cadres_statement(db::Database& db) {
  const QString cadre = QStringLiteral(
      "%1.SIC_NUM, %1.KAD_ANA, %1.KAD_ALT, %1.KAD_ABD, %1.KAD_UNV, %1.GOR_ANA, %1.GOR_ALT, %1.GOR_ABD, %1.GOR_UNV, "
      "%1.KAD_DER");
  return QStringLiteral(
             "SELECT a.SIC_NUM, a.AYR_TAR, a.ACIK, %1, %2, n.SIC_NUM, n.TC_NUM, n.PER_ADI, n.SOY_ADI "
             "FROM %3 a LEFT JOIN %4 t ON t.SIC_NUM = a.SIC_NUM LEFT JOIN %5 p ON p.SIC_NUM = a.SIC_NUM "
             "LEFT JOIN %6 n ON n.SIC_NUM = a.SIC_NUM "
             "WHERE a.AYR_TAR >= :from AND a.AYR_TAR <= :to ORDER BY a.AYR_TAR, a.SIC_NUM")
      .arg(cadre.arg(QLatin1Char('t')), cadre.arg(QLatin1Char('p')), db.table_ref(schema::Fayri::def()),
           db.table_ref(schema::Fterk::def()), db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
}

db::Binds leavings_with_cadres_binds(const QDate& from, const QDate& to) {
  return {{QStringLiteral(":from"), from}, {QStringLiteral(":to"), to}};
}

std::vector<LeavingWithCadres> leavings_with_cadres(db::Database& db, const QDate& from, const QDate& to, int* code) {
  std::vector<LeavingWithCadres> out;
  db::Cursor c = db.stream(leavings_with_cadres_statement(db), leavings_with_cadres_binds(from, to));
  auto cadre = [&c](int at) {
    CadreOfLeaver r;
    r.found = !c.is_null(at);
    if (!r.found) return r;
    r.kad_ana = int(c.int_at(at + 1));
    r.kad_alt = int(c.int_at(at + 2));
    r.kad_abd = int(c.int_at(at + 3));
    r.kad_unv = int(c.int_at(at + 4));
    r.gor_ana = int(c.int_at(at + 5));
    r.gor_alt = int(c.int_at(at + 6));
    r.gor_abd = int(c.int_at(at + 7));
    r.gor_unv = int(c.int_at(at + 8));
    r.kad_der = int(c.int_at(at + 9));
    return r;
  };
  int st;
  while ((st = c.next()) == db::status::ok) {
    LeavingWithCadres e;
    e.SIC_NUM = c.int_at(0);
    e.AYR_TAR = c.date_at(1);
    e.ACIK = person::clip(c.value(2).toString());
    e.terk = cadre(3);
    e.active = cadre(13);
    e.has_person = !c.is_null(23);
    if (e.has_person) {
      e.TC_NUM = person::clip(c.value(24).toString());
      e.PER_ADI = c.value(25).toString();
      e.SOY_ADI = c.value(26).toString();
    }
    out.push_back(std::move(e));
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

}  // namespace lists

#include "person/fihrist.h"

#include "schema/catalogue.h"

namespace person {

namespace {

QString clip(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1].isSpace()) --n;
  return s.left(n);
}

}  // namespace

std::vector<qint64> fihrist_bounds(db::Database& db, int* code) {
  std::vector<qint64> out;
  db::Cursor c = db.select(schema::Kodlar::def(), QStringLiteral("WHERE PKOD = 1 AND KOD1 = 92 AND KOD2 <> 0 ORDER BY KOD2"),
                           {});
  schema::Kodlar k;
  int st;
  while ((st = c.next(k)) == db::status::ok) out.push_back(qRound64(double(k.DEG2)));
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

QString fihrist_statement(db::Database& db) {
  return QStringLiteral(
             "SELECT n.SIC_NUM, n.TC_NUM, n.EME_NUM, n.PER_ADI, n.SOY_ADI, n.SOY_AD1, n.ANA_ADI, p.SIC_NUM, t.SIC_NUM, "
             "COALESCE(p.CAL_KOD, t.CAL_KOD), COALESCE(p.KAD_UNV, t.KAD_UNV), COALESCE(p.GOR_ANA, t.GOR_ANA), "
             "COALESCE(p.GOR_ALT, t.GOR_ALT), COALESCE(p.GOR_ABD, t.GOR_ABD) FROM %1 n "
             "LEFT JOIN %2 p ON p.SIC_NUM = n.SIC_NUM LEFT JOIN %3 t ON t.SIC_NUM = n.SIC_NUM AND p.SIC_NUM IS NULL "
             "WHERE n.SIC_NUM < :top ORDER BY n.SIC_NUM DESC")
      .arg(db.table_ref(schema::Pnk::def()), db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fterk::def()));
}

std::vector<FihristRow> fihrist_rows(db::Database& db, const frame::CodeLists* lists, int mode, int* code) {
  int st = db::status::ok;
  const std::vector<qint64> bounds = fihrist_bounds(db, &st);
  std::vector<FihristRow> out;
  if (code) *code = st;
  if (bounds.empty() || st != db::status::ok) return out;
  const qint64 top = *std::max_element(bounds.begin(), bounds.end());
  const QString sql = fihrist_statement(db);
  // The persons highest number first, each built once.
  std::vector<FihristRow> persons;
  frame::Lookups l(db, lists);
  {
    db::Cursor c = db.query(sql, {{QStringLiteral(":top"), top}});
    while ((st = c.next()) == db::status::ok) {
      FihristRow r;
      r.SIC_NUM = c.value(0).toLongLong();
      r.TC_NUM = c.value(1).toString().left(11);
      r.EME_NUM = clip(c.value(2).toString().left(8));
      r.PER_ADI = clip(c.value(3).toString().left(14));
      r.SOY_ADI = clip(c.value(4).toString().left(16));
      r.SOY_AD1 = clip(c.value(5).toString().left(16));
      r.ANA_ADI = clip(c.value(6).toString().left(30));
      const bool active = !c.value(7).isNull(), leaver = !c.value(8).isNull();
      if (active || leaver) {
        r.STAT = active ? QString() : QStringLiteral("X");
        r.CAL = l.code_text(1, 1, c.value(9).toInt()).left(20);
        r.UNV_ADI = l.title_name(c.value(10).toInt()).left(30);
        r.ANA = c.value(11).toInt();
        r.ALT = c.value(12).toInt();
        const int abd = c.value(13).toInt();
        const frame::UnitNames u = l.unit_name_path(r.ANA, r.ALT, abd);
        r.HIZ_ADI = u.main.left(50);
        r.BOL_ADI = r.ALT == 0 ? QString() : u.sub.left(50);
        r.ABD_ADI = abd == 0 ? QString() : u.department.left(50);
      } else {
        r.STAT = QStringLiteral("-");
      }
      persons.push_back(std::move(r));
    }
  }
  if (st != db::status::end_of_data) {
    if (code) *code = st;
    return {};
  }
  if (code) *code = db::status::ok;
  // Each range in kod2 order: its persons are a run of the descending list.
  qint64 lower = 0;
  for (qint64 upper : bounds) {
    auto first = std::find_if(persons.begin(), persons.end(), [&](const FihristRow& r) { return r.SIC_NUM < upper; });
    int listed = 0;
    for (auto it = first; it != persons.end() && it->SIC_NUM >= lower; ++it) {
      out.push_back(*it);
      if (mode == fihrist_last_ten && ++listed == 11) {
        out.push_back(FihristRow{true});
        out.push_back(FihristRow{true});
        break;
      }
    }
    lower = upper;
  }
  return out;
}

}  // namespace person

#include "person/hizal.h"

#include "frame/lookups.h"
#include "schema/catalogue.h"

namespace person {

namespace {

QString clip(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1].isSpace()) --n;
  return s.left(n);
}

// A typed text as a LIKE pattern that matches it anywhere and nothing else.
QString contains_pattern(const QString& typed) {
  QString t = clip(typed);
  t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  t.replace(QLatin1Char('%'), QStringLiteral("\\%"));
  t.replace(QLatin1Char('_'), QStringLiteral("\\_"));
  return QLatin1Char('%') + t + QLatin1Char('%');
}

}  // namespace

QString sex_text(int code) {
  switch (code) {
    case 1: return QStringLiteral("Bay");
    case 2: return QStringLiteral("Bayan");
    default: return {};
  }
}

std::vector<HizalRow> hizal_rows(db::Database& db, DisplayNames& names, const HizalFilter& f, int* code) {
  QString sql = QStringLiteral(
                    "SELECT k.TC_NUM, k.PER_ADI, k.SOY_ADI, k.DOG_TAR, k.CIN_KOD, k.KAY_TAR, k.AKTIF, h.CAL_KOD, "
                    "h.KAD_ANA, h.KAD_ALT, h.GOR_ANA, h.GOR_ALT FROM %1 k JOIN %2 h ON h.TC_NUM = k.TC_NUM "
                    "WHERE k.AKTIF = :akt")
                    .arg(db.table_ref(schema::Sfbkimlik::def()), db.table_ref(schema::Sfbhareket::def()));
  db::Binds binds{{QStringLiteral(":akt"), f.active}};
  // A filter left empty or at 0 is not applied.
  const std::pair<const char*, const QString*> texts[] = {
      {"k.PER_ADI", &f.first_name}, {"k.SOY_ADI", &f.surname}, {"k.TC_NUM", &f.tc_number}};
  int n = 0;
  for (const auto& [column, text] : texts) {
    if (clip(*text).isEmpty()) continue;
    const QString ph = QStringLiteral(":t%1").arg(++n);
    sql += QStringLiteral(" AND %1 LIKE %2 ESCAPE '\\'").arg(QLatin1String(column), ph);
    binds.emplace_back(ph, contains_pattern(*text));
  }
  const std::pair<const char*, int> codes[] = {
      {"h.CAL_KOD", f.status}, {"h.KAD_ANA", f.cadre_place}, {"h.GOR_ANA", f.duty_place}};
  for (const auto& [column, value] : codes) {
    if (value == 0) continue;
    const QString ph = QStringLiteral(":c%1").arg(++n);
    sql += QStringLiteral(" AND %1 = %2").arg(QLatin1String(column), ph);
    binds.emplace_back(ph, value);
  }
  sql += QStringLiteral(" ORDER BY k.TC_NUM, h.KAY_TAR");
  std::vector<HizalRow> out;
  db::Cursor c = db.query(sql, binds);
  int st;
  while ((st = c.next()) == db::status::ok) {
    HizalRow r;
    r.CIN_KOD = clip(c.value(4).toString()).toInt();
    if (f.sex != 0 && r.CIN_KOD != f.sex) continue;
    r.TC_NUM = clip(c.value(0).toString());
    r.PER_ADI = clip(c.value(1).toString());
    r.SOY_ADI = clip(c.value(2).toString());
    r.DOG_TAR = db::to_date(c.value(3));
    r.KAY_TAR = db::to_date(c.value(5));
    r.AKTIF = c.value(6).toInt();
    r.CAL_KOD = c.value(7).toInt();
    r.CAL_ADI = names.code_text(1, r.CAL_KOD).left(25);
    r.CIN_ADI = sex_text(r.CIN_KOD);
    const int ka = c.value(8).toInt(), kb = c.value(9).toInt(), ga = c.value(10).toInt(), gb = c.value(11).toInt();
    r.KAD_HIZ = ka == 0 ? QString() : names.unit_path(ka, kb, 0).left(60);
    r.GOR_HIZ = ga == 0 ? QString() : names.unit_path(ga, gb, 0).left(60);
    out.push_back(std::move(r));
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

std::vector<HizalMovement> hizal_movements(db::Database& db, DisplayNames& names, const QString& tc, int* code) {
  std::vector<HizalMovement> out;
  db::Cursor c = db.select(schema::Sfbhareket::def(), QStringLiteral("WHERE TC_NUM = :tc ORDER BY KAY_TAR"),
                           {{QStringLiteral(":tc"), tc}});
  schema::Sfbhareket r;
  int st;
  while ((st = c.next(r)) == db::status::ok) {
    HizalMovement m;
    m.row = r;
    m.CAL_ADI = names.code_text(1, int(r.CAL_KOD)).left(30);
    m.KAD_UNV_ADI = names.title_name(int(r.KAD_UNV)).left(30);
    m.GOR_UNV_ADI = names.title_name(int(r.GOR_UNV)).left(30);
    m.KAD_HIZ_ADI = r.KAD_ANA == 0 ? QString() : names.unit_path(int(r.KAD_ANA), int(r.KAD_ALT), int(r.KAD_ABD)).left(70);
    m.GOR_HIZ_ADI = r.GOR_ANA == 0 ? QString() : names.unit_path(int(r.GOR_ANA), int(r.GOR_ALT), int(r.GOR_ABD)).left(70);
    out.push_back(std::move(m));
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

sheet::ListExport hizal_sheet(const std::vector<HizalRow>& rows, const QDate& today) {
  using sheet::HAlign;
  std::vector<sheet::ListColumn> cols = {{"TC_NUM", 8, HAlign::Right, "@"}, {"STATÜ", 14}, {"KADRO", 17, HAlign::Left},
                                         {"GÖREV", 17, HAlign::Left},      {"AD", 14},    {"SOYAD", 14},
                                         {"DOG-TAR", 8, HAlign::Right},    {"CİNS", 7}};
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  for (const HizalRow& r : rows)
    out.push_back({r.TC_NUM, r.CAL_ADI, r.KAD_HIZ, r.GOR_HIZ, r.PER_ADI, r.SOY_ADI, date_cell(r.DOG_TAR), r.CIN_ADI});
  sheet::ListExport list = person_list_sheet(QStringLiteral("HİZMET ALIMI LİSTESİ"), std::move(cols), std::move(out));
  list.caption = QStringLiteral("HİZMET ALIM LİSTESİ");
  list.orientation = sheet::Orientation::Landscape;
  list.date = today;
  list.date_column = 8;
  return list;
}

}  // namespace person

#include "decrees/decree_register.h"

#include "registers/mustafi.h"

namespace decrees {

std::vector<person::PersonRow> load_decree_list(db::Database& db, const DecreeFilter& f, int* code) {
  QStringList where;
  db::Binds binds;
  if (f.one_person) {
    where << QStringLiteral("r.SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  }
  if (f.kind_on && !(f.no_kind_lists_all && f.kind == 0)) {
    where << QStringLiteral("r.KAR_TUR = :kind");
    binds.emplace_back(QStringLiteral(":kind"), f.kind);
  }
  if (f.year_on) {
    where << QStringLiteral("r.YIL = :year");
    binds.emplace_back(QStringLiteral(":year"), f.year);
  }
  if (f.unit_on) {
    where << QStringLiteral("r.GOR_ANA >= :low AND r.GOR_ANA <= :high");
    binds.emplace_back(QStringLiteral(":low"), f.unit_low);
    binds.emplace_back(QStringLiteral(":high"), f.unit_high);
  }
  QString tail = where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")) + u' ';
  tail += QStringLiteral("ORDER BY r.SIC_NUM, r.KNUM");
  return person::rows_with_persons(db, schema::Fkar::def(), tail, binds, code);
}

qint64 next_decree_number(db::Database& db, qint64 sic_num, int* code) {
  int st = 0;
  const QVariant v =
      db.value(QStringLiteral("SELECT MAX(KNUM) FROM fkar WHERE SIC_NUM = :sic"), {{QStringLiteral(":sic"), sic_num}}, &st);
  if (code) *code = st;
  if (st != db::status::ok) return 0;
  return v.isNull() ? 1 : qRound64(v.toDouble()) + 1;
}

bool copy_last_decree(db::Database& db, schema::Fkar& scr, int* code) {
  int st = 0;
  const auto rows = db.rows<schema::Fkar>(QStringLiteral("WHERE SIC_NUM = :sic ORDER BY KNUM DESC LIMIT 1"),
                                          {{QStringLiteral(":sic"), scr.SIC_NUM}}, &st);
  if (code) *code = st;
  if (st != db::status::ok) return false;
  if (!rows.empty()) scr = rows.front();
  scr.KNUM = rows.empty() ? 1 : rows.front().KNUM + 1;
  return true;
}

RegistryNumber next_registry_number(db::Database& db, RegistryRange range) {
  const bool cadre = range == RegistryRange::cadre;
  const qint64 low = cadre ? 1 : 80000, high = cadre ? 9999 : 89999;
  QStringList parts;
  db::Binds binds;
  int i = 0;
  for (const char* table : {"fkar", "ykar", "pnk", "fpkad", "fterk", "sicrez"}) {
    const QString lo = QStringLiteral(":lo%1").arg(i), hi = QStringLiteral(":hi%1").arg(i);
    parts << QStringLiteral("SELECT MAX(SIC_NUM) AS n FROM %1 WHERE SIC_NUM >= %2 AND SIC_NUM <= %3")
                 .arg(QLatin1String(table), lo, hi);
    binds.emplace_back(lo, low);
    binds.emplace_back(hi, high);
    ++i;
  }
  int st = 0;
  const QVariant v =
      db.value(QStringLiteral("SELECT MAX(n) FROM (") + parts.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") m"),
               binds, &st);
  if (st != db::status::ok) return {0, db::error_message(st) + QLatin1Char(' ') + db.failing_file()};
  const qint64 next = v.isNull() ? low : qRound64(v.toDouble()) + 1;
  if (next > high) return {0, registry_range_full};
  return {next, {}};
}

int count_objectionable_staff(db::Database& db, const QString& first_name, const QString& surname, int* code) {
  db::Binds binds;
  const QStringList where = registers::sakinca_name_conditions(first_name, surname, binds);
  int st = 0;
  const QVariant v = db.value(QStringLiteral("SELECT COUNT(*) FROM fsak") +
                                  (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "))),
                              binds, &st);
  if (code) *code = st;
  return st == db::status::ok ? int(v.toLongLong()) : 0;
}

QString objectionable_staff_text(int count) {
  return count ? QString::number(count) + QStringLiteral(" tane sakıncalı personel mevcut")
               : QStringLiteral("Ad ve Soyad bilgilerine dayalı sakıncalı personel bulunamadı");
}

}  // namespace decrees

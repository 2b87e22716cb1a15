/*
 * Reads decree lists and works out the next decree and registry numbers. Both list loaders turn a
 * DecreeFilter into one SQL tail with named binds through `filter_tail`; the second also drops
 * persons the user may not see. The numbering functions take the highest stored number and add
 * one, with 0 as the sign of failure. Database status goes back through the optional `code`
 * pointer or, for registry numbers, as a refusal text.
 */
#include "decrees/decree_register.h"

#include "registers/mustafi.h"

namespace decrees {

namespace {

// The filter's conditions over the table's alias r, in decree number order.
QString filter_tail(const DecreeFilter& f, db::Binds& binds) {
  QStringList where;
  if (f.one_person) {
    where << QStringLiteral("r.SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  }
  // Kind 0 with no_kind_lists_all set adds no condition; without that flag it is compared
  // literally as kind 0.
  if (f.kind_on && !(f.no_kind_lists_all && f.kind == 0)) {
    where << QStringLiteral("r.KAR_TUR = :kind");
    binds.emplace_back(QStringLiteral(":kind"), f.kind);
  }
  if (f.year_on) {
    where << QStringLiteral("r.YIL = :year");
    binds.emplace_back(QStringLiteral(":year"), f.year);
  }
  // Both ends are included, so equal codes select one unit and a low code above the high one
  // selects nothing.
  if (f.unit_on) {
    where << QStringLiteral("r.GOR_ANA >= :low AND r.GOR_ANA <= :high");
    binds.emplace_back(QStringLiteral(":low"), f.unit_low);
    binds.emplace_back(QStringLiteral(":high"), f.unit_high);
  }
  QString tail = where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")) + u' ';
  return tail + QStringLiteral("ORDER BY r.SIC_NUM, r.KNUM");
}

}  // namespace

std::vector<person::PersonRow> load_decree_list(db::Database& db, const DecreeFilter& f, int* code) {
  db::Binds binds;
  const QString tail = filter_tail(f, binds);
  return person::rows_with_persons(db, schema::Fkar::def(), tail, binds, code);
}

std::vector<person::PersonRow> load_visible_decrees(db::Database& db, const frame::LoginState& state,
                                                    const db::TableDef& table, const DecreeFilter& f, int* code) {
  db::Binds binds;
  const QString tail = filter_tail(f, binds);
  std::vector<person::PersonRow> rows = person::rows_with_persons(db, table, tail, binds, code);
  // The visibility rule needs the login state, so it runs on the loaded rows and not in the
  // statement. It dereferences `person`, which each row must therefore have.
  std::erase_if(rows, [&](const person::PersonRow& r) { return !person::person_visible(state, *r.person); });
  return rows;
}

qint64 next_decree_number(db::Database& db, qint64 sic_num, int* code, const db::TableDef& table) {
  int st = 0;
  const QVariant v = db.value(QStringLiteral("SELECT MAX(KNUM) FROM %1 WHERE SIC_NUM = :sic").arg(db.table_ref(table)),
                              {{QStringLiteral(":sic"), sic_num}}, &st);
  if (code) *code = st;
  // Real numbers start at 1, so 0 can stand for a failed statement. MAX over no rows is NULL,
  // which gives 1 below.
  if (st != db::status::ok) return 0;
  return v.isNull() ? 1 : qRound64(v.toDouble()) + 1;
}

RegistryNumber next_registry_number(db::Database& db, RegistryRange range) {
  const bool cadre = range == RegistryRange::cadre;
  const qint64 low = cadre ? 1 : 80000, high = cadre ? 9999 : 89999;
  QStringList parts;
  db::Binds binds;
  int i = 0;
  // Bind names carry the table's index (:lo0, :hi0, :lo1 and so on) because all the selects share
  // one statement. The outer MAX ignores the NULL of a table with nothing in the range.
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
  // In the second range a highest number of 80412 gives 80413, while 89999 would give 90000 and is
  // refused.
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
  // A failed statement also returns 0; `code` tells it from a real count of none. With no
  // conditions at all, the whole table is counted.
  return st == db::status::ok ? int(v.toLongLong()) : 0;
}

QString objectionable_staff_text(int count) {
  return count ? QString::number(count) + QStringLiteral(" tane sakıncalı personel mevcut")
               : QStringLiteral("Ad ve Soyad bilgilerine dayalı sakıncalı personel bulunamadı");
}

}  // namespace decrees

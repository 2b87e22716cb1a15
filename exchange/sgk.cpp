/*
 * Builds seven staff lists for SGK from the cadre register and turns the rows into screen columns
 * and text lines. sgk_rows checks the choice and sends list 1 to identity_and_service, which
 * merges several reads per person, and the other lists to register_rows, which walks a single
 * statement. The rows then pass to sgk_text_lines or sgk_format_lines, which pick values by
 * position. The order of the values in a row is therefore shared by the builders, the column
 * tables and the writers, and has to change in all of them together.
 */
#include "exchange/sgk.h"

#include <QLocale>
#include <algorithm>
#include <map>

#include "frame/education_levels.h"
#include "exchange/list_files.h"
#include "frame/periods.h"
#include "frame/service_totals.h"
#include "person/stored_text.h"
#include "platform/textfile/record_layout.h"
#include "reports/lists/list_rows.h"
#include "schema/catalogue.h"

namespace exchange {

// Only a range (scc 2) can be unusable: both ends must be set and in order, so 100 to 100 passes
// and 100 to 50 does not. The other choices pass unchecked.
bool sgk_range_usable(const SgkChoice& c) { return c.scc != 2 || (c.sic1 != 0 && c.sic2 != 0 && c.sic2 >= c.sic1); }

namespace {

// Service classes by cadre title (from, to, class).
struct TitleClass {
  int from, to, hiz_sin;
};
constexpr TitleClass hiz_sin_table[] = {{201, 242, 1}, {243, 263, 3}, {265, 271, 4}, {281, 291, 9},
                                        {101, 109, 11}, {277, 277, 6}, {279, 279, 8}};

// SGK education levels by education code.
constexpr std::pair<int, int> egi_kod_table[] = {{1, 2},   {2, 3},   {3, 4},   {18, 5},  {4, 6},   {5, 7},
                                                 {6, 8},   {7, 8},   {8, 9},   {9, 10},  {12, 11}, {10, 12},
                                                 {11, 12}, {13, 12}, {14, 12}, {15, 12}, {16, 12}};

// The end-date columns of list 6 by education code (column from 0 among the twelve); the
// seventh, LTBT, no code fills.
constexpr std::pair<int, int> education_columns[] = {{1, 0}, {2, 1}, {3, 2},  {18, 3}, {4, 4},   {5, 5},  {6, 7},
                                                     {7, 7}, {8, 8}, {9, 9}, {12, 10}, {10, 11}, {11, 11}, {13, 11}};

}  // namespace

// Both ends belong to a range and the ranges do not overlap, so their order in the table is free.
// Title 277 gives 6, while 264 and 278 fall into gaps and give 0.
int service_class(int title) {
  for (const TitleClass& t : hiz_sin_table)
    if (title >= t.from && title <= t.to) return t.hiz_sin;
  return 0;
}

// Several codes share a level: 10, 11 and 13 to 16 all give 12, while 12 gives 11. A code without
// a pair, such as 17, gives 0.
int sgk_education_level(int egi_kod) {
  for (const auto& [code, level] : egi_kod_table)
    if (code == egi_kod) return level;
  return 0;
}

// Each part is padded to two digits but not cut: 5, 3, 12 gives "050312", and 100 years would make
// the text seven characters long.
QString yymmdd(int years, int months, int days) {
  auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  return two(years) + two(months) + two(days);
}

// Lists count from 1; a number outside the range gives a null string instead of reading past the
// array.
QString sgk_default_name(int list) {
  static const char* const names[sgk_list_count] = {"nhb", "hbb", "ab", "boh", "sgk", "egi", "eks"};
  return list >= 1 && list <= sgk_list_count ? QLatin1String(names[list - 1]) : QString();
}

namespace {

using person::PersonListRow;

// The condition and its binds are made together, so the placeholders in the text and the values
// supplied always match.
struct Selection {
  QString where;  // on the column given, empty for everybody
  db::Binds binds;
};

// The caller names the column because the statements differ: the joined ones need the alias p, the
// education read has a single table. A choice other than 2 or 3 selects everybody.
Selection selection(const SgkChoice& c, const QString& column) {
  if (c.scc == 2)
    return {column + QStringLiteral(" BETWEEN :sic1 AND :sic2"),
            {{QStringLiteral(":sic1"), c.sic1}, {QStringLiteral(":sic2"), c.sic2}}};
  if (c.scc == 3) return {column + QStringLiteral(" = :sic1"), {{QStringLiteral(":sic1"), c.sic1}}};
  return {};
}

// The leading blank is needed, as the statements put this text directly after a table name or a
// join condition.
QString where_of(const Selection& s) { return s.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + s.where; }

// The blank of an empty duration, the YYMMDD of any other.
QString duration_or_blank(double years, double months, double days) {
  // 0, 7, 3 gives "000703", while three zeros give an empty text and not "000000".
  if (years == 0 && months == 0 && days == 0) return QString();
  return yymmdd(int(years), int(months), int(days));
}

// Classes, degrees, steps and indicators are small whole numbers repeated on every row:
// their texts are made once.
constexpr int small_numbers = 1000;
// The caller must keep n from 0 to 999, as the index is not checked here. The texts live as long
// as the program, so the reference stays valid.
const QString& small_number(int n) {
  static const std::vector<QString> texts = [] {
    std::vector<QString> t;
    t.reserve(small_numbers);
    for (int i = 0; i < small_numbers; ++i) t.push_back(QString::number(i));
    return t;
  }();
  return texts[size_t(n)];
}

// Zero means "not given" here and becomes blank, unlike as_text, which writes "0".
QString number_or_blank(qint64 n) {
  if (n > 0 && n < small_numbers) return small_number(int(n));
  return n == 0 ? QString() : QString::number(n);
}

// The earlier of the entry into civil service and the commission date of a reserve officer.
QDate earliest_service(const QDate& entry, const QDate& commission) {
  // An invalid date must not reach the comparison, since it could win as the smaller one. When
  // both are invalid the result is invalid too.
  if (!entry.isValid()) return commission;
  if (!commission.isValid()) return entry;
  return std::min(entry, commission);
}

}  // namespace

// Only the binds are wanted, so the column name may be empty; it affects nothing but the
// condition's text.
db::Binds sgk_binds(const SgkChoice& choice) { return selection(choice, QString()).binds; }

// The order is part of the result: last_education keeps the final row of each person, so the
// graduation order decides which code that is.
QString sgk_education_statement(db::Database& db, const SgkChoice& choice) {
  return QStringLiteral("SELECT SIC_NUM, EGI_KOD FROM %1%2 ORDER BY SIC_NUM, %3")
      .arg(db.table_ref(schema::Fegi::def()), where_of(selection(choice, QStringLiteral("SIC_NUM"))),
           frame::education::graduation_order());
}

// Both readers fetch columns by position, so a column added or moved here shifts the indexes in
// identity_and_service or register_rows. The multi-argument arg() fills the markers by number,
// which lets %3 stand before %2.
QString sgk_statement(db::Database& db, int list, const SgkChoice& choice) {
  const Selection s = selection(choice, QStringLiteral("p.SIC_NUM"));
  const QString fpkad = db.table_ref(schema::Fpkad::def()), pnk = db.table_ref(schema::Pnk::def());
  QString sql;
  if (list == 1) {
    // ASK_KOD = 1 stands in the join and not in the WHERE, so a person without such a row is kept,
    // with a null MEZ_TAR. n.SIC_NUM is selected to tell whether an identity row was found.
    return QStringLiteral(
          "SELECT p.SIC_NUM, p.KAD_UNV, u.GEN_KOD, n.SIC_NUM, n.TC_NUM, n.EME_NUM, n.VER_NUM, n.PER_ADI, n.SOY_ADI, "
          "n.SOY_AD1, n.BAB_ADI, n.ANA_ADI, n.DOG_YER, n.DOG_TAR, n.MAH_KOY, n.CILT_NO, n.AIL_NUM, n.SIR_NUM, "
          "n.NUF_IL, n.NUF_ILC, n.CIN_KOD, n.SSK_NUM, n.BAG_NUM, p.MEM_TAR, f.MEZ_TAR "
          "FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM LEFT JOIN %3 u ON u.UNV_KOD = p.KAD_UNV "
          "LEFT JOIN %4 f ON f.SIC_NUM = p.SIC_NUM AND f.ASK_KOD = 1%5 ORDER BY p.SIC_NUM")
        .arg(fpkad, pnk, db.table_ref(schema::Funv::def()), db.table_ref(schema::Fask::def()), where_of(s));
  }
  // Lists 2, 4 and 5 join their own table with an inner join, so persons without a record there do
  // not appear. Lists 3 and 6 use a left join, and register_rows decides what becomes of those
  // persons.
  switch (list) {
    case 2:
      sql = QStringLiteral(
                "SELECT p.SIC_NUM, n.TC_NUM, p.KAD_UNV, r.BAS_TAR, r.BIT_TAR, r.ONC_YER, r.KAD_DER, r.GOR_DER, "
                "r.GOR_KAD, r.KHA_GOS, r.EME_GOS, r.KAZ_DER, r.KAZ_KAD, r.SEBEP FROM %1 p JOIN %3 r ON r.SIC_NUM = "
                "p.SIC_NUM LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM%4 ORDER BY p.SIC_NUM, r.BAS_TAR NULLS FIRST, r.BIT_TAR NULLS FIRST")
                .arg(fpkad, pnk, db.table_ref(schema::Sicoz::def()), where_of(s));
      break;
    case 3:
      sql = QStringLiteral(
                "SELECT p.SIC_NUM, n.TC_NUM, n.SIC_NUM, n.CIN_KOD, r.SIC_NUM, r.BAS_TAR, r.BIT_TAR, r.SAY_GUN, "
                "r.KAT_TAR, r.SEV_TAR, r.MEZ_TAR, r.TEG_NAS, r.GOR_YER, r.SICIL, r.MUAF FROM %1 p "
                "LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM LEFT JOIN %3 r ON r.SIC_NUM = p.SIC_NUM%4 ORDER BY p.SIC_NUM")
                .arg(fpkad, pnk, db.table_ref(schema::Fask::def()), where_of(s));
      break;
    case 4:
      sql = QStringLiteral(
                "SELECT p.SIC_NUM, n.TC_NUM, r.BAS_TAR, r.BIT_TAR, r.YIL, r.AY, r.GUN, r.TL, r.YTL, r.DOLAR, r.KANUN, "
                "r.BOR_KOD FROM %1 p JOIN %3 r ON r.SIC_NUM = p.SIC_NUM LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM%4 "
                "ORDER BY p.SIC_NUM, r.BAS_TAR NULLS FIRST, r.BOR_KOD")
                .arg(fpkad, pnk, db.table_ref(schema::Fborc::def()), where_of(s));
      break;
    case 5:
      sql = QStringLiteral(
                "SELECT p.SIC_NUM, n.TC_NUM, r.KUR_KOD, r.BAS_TAR, r.BIT_TAR, r.GUN_TOP, r.YIL, r.AY, r.GUN, r.KT_FLG "
                "FROM %1 p JOIN %3 r ON r.SIC_NUM = p.SIC_NUM LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM%4 "
                "ORDER BY p.SIC_NUM, r.BAS_TAR NULLS FIRST")
                .arg(fpkad, pnk, db.table_ref(schema::Fsb::def()), where_of(s));
      break;
    case 6:
      sql = QStringLiteral(
                "SELECT p.SIC_NUM, n.TC_NUM, r.SIC_NUM, r.EGI_KOD, r.BIT_TAR FROM %1 p LEFT JOIN %3 r ON r.SIC_NUM = "
                "p.SIC_NUM LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM%4 ORDER BY p.SIC_NUM, r.BIT_TAR NULLS FIRST")
                .arg(fpkad, pnk, db.table_ref(schema::Fegi::def()), where_of(s));
      break;
    default:
      sql = QStringLiteral(
                "SELECT p.SIC_NUM, n.SIC_NUM, n.EME_NUM, n.DOG_TAR FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = "
                "p.SIC_NUM%3 ORDER BY p.SIC_NUM")
                .arg(fpkad, pnk, where_of(s));
      break;
  }
  return sql;
}

namespace {

// The last education code of each person, by end date.
std::map<qint64, int> last_education(db::Database& db, const SgkChoice& choice, int* code) {
  const Selection s = selection(choice, QStringLiteral("SIC_NUM"));
  db::Cursor c = db.stream(sgk_education_statement(db, choice), s.binds);
  // Each row overwrites the person's earlier one, so the last in graduation order stands.
  std::map<qint64, int> out;
  int st;
  while ((st = c.next()) == db::status::ok) out[c.int_at(0)] = int(c.int_at(1));
  *code = lists::end_code(st);
  return out;
}

// Makes 30 values per person in three steps: identity and class from the main statement, the
// education level from a second read, the durations from the periods. Any failed read ends it with
// the code set and no rows.
SgkBuild identity_and_service(db::Database& db, const SgkChoice& choice, const QDate& today) {
  SgkBuild out;
  const Selection s = selection(choice, QStringLiteral("p.SIC_NUM"));
  const QString sql = sgk_statement(db, 1, choice);
  struct Read {
    PersonListRow row;
    bool identity = false;
    QDate entry, commission;
  };
  // Persons are collected first, because the later reads need the full set of numbers and the two
  // dates are used only once the periods are known.
  std::vector<Read> read;
  db::Cursor c = db.stream(sql, s.binds);
  auto text = [&c](int i, int width) { return person::clip(c.value(i).toString()).left(width); };
  int st;
  while ((st = c.next()) == db::status::ok) {
    Read r;
    r.row.sic_num = c.int_at(0);
    // A null here means the left join found no identity row; the person still gets a line, mostly
    // blank.
    r.identity = !c.is_null(3);
    const int title = int(c.int_at(1));
    QVariantList& v = r.row.values;
    v.reserve(30);
    if (r.identity) {
      // A VER_NUM shorter than 10 characters is left blank; a longer one is cut to its first 10.
      const QString ver = text(6, 10);
      const int sex = int(c.int_at(20));
      v << text(4, 11) << text(5, 8) << (ver.size() == 10 ? ver : QString());
      // The registry number whole: five digits of a six-digit one would name somebody else.
      v << r.row.sic_num << text(7, 20) << text(8, 20) << text(9, 20) << text(10, 20) << text(11, 20)
        << text(12, 20) << textfile::date_dmy(c.date_at(13)) << text(14, 20)
        << QString::number(c.int_at(15)) << text(16, 8) << text(17, 8) << text(18, 15) << text(19, 21)
        << (sex == 1 ? QStringLiteral("E") : sex == 2 ? QStringLiteral("K") : QString());
    } else {
      // The same 18 positions as in the branch above, 4 here and 14 blanks, so that the class
      // always lands at position 18.
      v << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << r.row.sic_num;
      for (int i = 4; i < 18; ++i) v << QString();
    }
    // Positions 18, 19 and 20. The 0 holds the place that v[20] is assigned to below, and must be
    // there for that assignment.
    v << service_class(title) << c.int_at(2) << 0;  // EGI_KOD follows from the education read
    if (r.identity) {
      v << text(21, 13) << text(22, 10);
      r.entry = c.date_at(23);
      r.commission = c.date_at(24);
    } else {
      v << QString() << QString();
    }
    read.push_back(std::move(r));
  }
  out.code = lists::end_code(st);
  if (out.code != 0) return out;

  const std::map<qint64, int> education = last_education(db, choice, &out.code);
  if (out.code != 0) return out;
  std::map<qint64, frame::PersonPeriods> periods;
  // For everybody the periods are read in one go; a smaller choice passes just the numbers found
  // above.
  if (choice.scc == 1) {
    periods = frame::read_all_periods(db, &out.code);
  } else {
    std::vector<qint64> persons;
    persons.reserve(read.size());
    for (const Read& r : read) persons.push_back(r.row.sic_num);
    periods = frame::read_periods_of(db, persons, &out.code);
  }
  if (out.code != 0) return out;

  // Stands in for a person without periods, so the totals are still computed, from empty lists.
  const frame::PersonPeriods none;
  out.rows.reserve(read.size());
  for (Read& r : read) {
    QVariantList& v = r.row.values;
    const auto e = education.find(r.row.sic_num);
    // A person without an education row gets 0, the same as a code without a level.
    v[20] = e == education.end() ? 0 : sgk_education_level(e->second);
    if (r.identity) {
      const auto it = periods.find(r.row.sic_num);
      const frame::PersonPeriods& p = it == periods.end() ? none : it->second;
      // Declared inside the loop so that one person's totals cannot run into the next one's.
      frame::ServiceTotals seniority, insured, debt;
      frame::compute_seniority(seniority, p.cadre, p.debts, today);
      frame::sum_insurance_service_days(insured, p.insurance);
      frame::sum_insurance_years_months_days(insured, p.insurance);
      frame::sum_debt_service(debt, p.debts);
      // Positions 23 to 29. Net seniority is written even when zero, as "000000", while the other
      // durations turn blank. Position 28 stays empty for everyone.
      v << textfile::date_dmy(earliest_service(r.entry, r.commission))
        << yymmdd(seniority.NET_YIL, seniority.NET_AY, seniority.NET_GUN)
        << duration_or_blank(insured.SSK_KAM_YIL, insured.SSK_KAM_AY, insured.SSK_KAM_GUN)
        << duration_or_blank(insured.SSK_OZE_YIL, insured.SSK_OZE_AY, insured.SSK_OZE_GUN)
        << duration_or_blank(insured.BAG_YIL, insured.BAG_AY, insured.BAG_GUN) << QString()
        << duration_or_blank(debt.BORC_YIL, debt.BORC_AY, debt.BORC_GUN);
    } else {
      for (int i = 0; i < 7; ++i) v << QString();
    }
    out.rows.push_back(std::move(r.row));
  }
  return out;
}

// The amount of a buy-back in 14 places, two decimals, commas between thousands. An amount
// whose commas do not fit (1,000,000,000.00 and more, old lira) keeps its 14 places without
// them, so its last digit stays in the column of every other row's; one that does not fit even
// so is given whole and the file is refused.
QString amount_text(double amount) {
  // The locale is fixed so that the machine's own settings cannot change the comma and the point.
  // 12345678901.5 takes 17 places with commas and 14 without, so it goes plain. 100000000000 needs
  // 15 even plain and comes back grouped at 18, too wide for the 17 of its column.
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const QString grouped = english.toString(amount, 'f', 2);
  if (grouped.size() <= amount_width) return textfile::fit_right(grouped, amount_width);
  const QString plain = QString::number(amount, 'f', 2);
  return plain.size() <= amount_width ? textfile::fit_right(plain, amount_width) : grouped;
}

// A number's plain decimal form, whole: the text line refuses one wider than its field.
QString as_text(double n) {
  // The range is tested before the cast, so int(n) cannot overflow. 7 takes the ready text, while
  // 2.5 fails the whole-number test and is formatted.
  if (n >= 0 && n < small_numbers && n == double(int(n))) return small_number(int(n));
  return textfile::plain_number(n);
}

// Lists 2 to 7: one statement over the cadre register and the list's own, in registry order.
SgkBuild register_rows(db::Database& db, int list, const SgkChoice& choice) {
  SgkBuild out;
  const Selection s = selection(choice, QStringLiteral("p.SIC_NUM"));
  const QString sql = sgk_statement(db, list, choice);
  db::Cursor c = db.stream(sql, s.binds);
  auto text = [&c](int i, int width) { return person::clip(c.value(i).toString()).left(width); };
  auto date = [&c](int i) { return textfile::date_dmy(c.date_at(i)); };
  auto unfilled = [&c](int i) { return unfilled_date(c.date_at(i)); };
  auto add = [&out](qint64 sic, QVariantList values) {
    PersonListRow r;
    r.sic_num = sic;
    r.values = std::move(values);
    out.rows.push_back(std::move(r));
  };
  const QString zeros = QStringLiteral("0000");
  int st;
  // One person's list 6 row is built from several records and added only when the next person
  // begins, so this state lives outside the loop.
  qint64 education_of = 0;  // list 6: the person whose row is being filled
  QVariantList education;
  while ((st = c.next()) == db::status::ok) {
    const qint64 sic = c.int_at(0);
    const QString tc = c.is_null(1) ? QString() : textfile::fit_left(text(1, 11), 11);
    switch (list) {
      case 2: {
        const int hiz = service_class(int(c.int_at(2)));
        // Built in its place: a list of values written out would be copied once more.
        QVariantList v;
        v.reserve(19);
        // Nineteen values in the column order of list 2. GOREV, ONC DER and ONC KAD are left
        // blank, and YEVMIYE and UCRET are given as "0000".
        v << sic << tc << unfilled(3) << unfilled(4) << text(5, 45) << QString() << zeros << zeros
          << number_or_blank(hiz) << as_text(c.real_at(6)) << as_text(c.real_at(7)) << as_text(c.real_at(8))
          << as_text(c.real_at(9)) << as_text(c.real_at(10)) << as_text(c.real_at(11)) << as_text(c.real_at(12))
          << QString() << QString() << text(13, 30);
        add(sic, std::move(v));
        break;
      }
      case 3:
        // Persons without an identity row are reported apart. Those with CIN_KOD 2, and those
        // without a record in the joined table, are passed over silently.
        if (c.is_null(2)) {
          out.without_identity.push_back(sic);
        } else if (c.int_at(3) != 2 && !c.is_null(4)) {
          add(sic, {sic, tc, date(5), date(6), number_or_blank(c.int_at(7)), date(8), date(9), date(10),
                    date(11), text(12, 20), text(13, 15), text(14, 40)});
        }
        break;
      case 4: {
        // The last of the three amounts that is not 0 stands, with its currency.
        QString amount, currency;
        // With 5000000 in TL, 5 in YTL and 0 in DOLAR, the row shows 5.00 and YTL. When all three
        // are 0, both fields stay empty.
        const std::pair<int, const char*> money[] = {{7, "TL"}, {8, "YTL"}, {9, "Dolar"}};
        for (const auto& [column, name] : money)
          if (c.real_at(column) != 0) {
            amount = amount_text(c.real_at(column));
            currency = QLatin1String(name);
          }
        // Kind 3 is written "03", and 0 is left blank.
        const qint64 kind = c.int_at(11);
        add(sic, {sic, tc, date(2), date(3), yymmdd(int(c.int_at(4)), int(c.int_at(5)), int(c.int_at(6))), amount,
                  currency, text(10, 15), kind == 0 ? QString() : QStringLiteral("%1").arg(kind, 2, 10, QLatin1Char('0'))});
        break;
      }
      case 5: {
        const qint64 kind = c.int_at(2);
        // Kinds below 3 give the total of days as a number, so 450 stays "450"; the others give
        // YYMMDD, so 2, 5, 10 becomes "020510".
        const QString length = kind < 3 ? as_text(c.real_at(5))
                                        : yymmdd(int(c.int_at(6)), int(c.int_at(7)), int(c.int_at(8)));
        add(sic, {sic, tc, number_or_blank(kind), date(3), date(4), length, as_text(c.real_at(9))});
        break;
      }
      case 6: {
        // The left join leaves one row of nulls for a person without education; it is reported
        // apart and starts no list row.
        if (c.is_null(2)) {
          out.without_education.push_back(sic);
          break;
        }
        // This works only because the statement sorts by person: a new number means the row in
        // hand is complete. The empty test covers the first person.
        if (sic != education_of || education.isEmpty()) {
          if (!education.isEmpty()) add(education_of, education);
          education_of = sic;
          education = {sic, tc};
          for (int i = 0; i < 12; ++i) education << QString();
        }
        const int kod = int(c.int_at(3));
        // Offset 2 skips the registry and identity numbers. Codes may share a column (6 and 7 do),
        // and since null dates sort first and the rest ascend, the latest date stands. A code
        // without a pair, such as 14, changes nothing.
        for (const auto& [code, at] : education_columns)
          if (code == kod) education[2 + at] = date(4);
        break;
      }
      default: {
        if (c.is_null(1)) {
          out.without_identity.push_back(sic);
          break;
        }
        const QString pension = text(2, 11);
        const QString born = unfilled(3);
        // The mark appears when the first two characters of the pension number differ from the
        // last two of the birth date's text.
        const QString mark = pension.left(2) != born.right(2) ? QStringLiteral("X") : QString();
        add(sic, {sic, pension, mark, born, c.date_at(3)});
        break;
      }
    }
  }
  // The last person has no successor to trigger the add in the loop, so that row is added here.
  if (!education.isEmpty()) add(education_of, education);
  out.code = lists::end_code(st);
  return out;
}

using textfile::Field;

// Headers, widths and field names of lists 2 to 6 in the order of their values; width 0: the
// registry number, shown but not written. A numbered field is written whole or not at all.
struct Column {
  const char* header;
  int width;
  const char* number = nullptr;  // the field's name when it holds a number
};
// Valid for lists 2 to 6 only; the index is not checked. Each entry describes the value at the
// same position in the rows of register_rows.
const std::vector<Column>& register_columns(int list) {
  static const std::vector<Column> columns[] = {
      {{"SIC_NUM", 0}, {"TC_NUM", 11}, {"BAS. TAR", 10}, {"BITIS TAR", 10}, {"ONC YER", 45}, {"GOREV", 30},
       {"YEVMIYE", 4}, {"UCRET", 4}, {"HIZ", 2, "HIZ_SIN"}, {"KAD DER", 2, "KAD_DER"}, {"GOR DER", 2, "GOR_DER"},
       {"GOR KAD", 1, "GOR_KAD"}, {"KHA GOS", 4, "KHA_GOS"}, {"EME GOS", 4, "EME_GOS"}, {"KAZ DER", 2, "KAZ_DER"},
       {"KAZ KAD", 1, "KAZ_KAD"}, {"ONC DER", 2}, {"ONC KAD", 1}, {"SEBEP", 30}},
      {{"SIC_NUM", 0}, {"TC_NUM", 11}, {"BAS. TAR", 10}, {"BITIS TAR", 10}, {"SAY GUN", 4, "SAY_GUN"}, {"GIR TAR", 10},
       {"SEV TAR", 10}, {"AST NAS", 10}, {"TEG NAS", 10}, {"GOR YER", 20}, {"SICIL", 15}, {"MUAF", 40}},
      {{"SIC_NUM", 0}, {"TC_NUM", 11}, {"BAS. TAR", 10}, {"BITIS TAR", 10}, {"SURE", 6}, {"MIKTAR", 17, "MIKTAR"},
       {"PARA", 5}, {"KANUN", 15}, {"BOR NEV", 2, "BOR_NEV"}},
      {{"SIC_NUM", 0}, {"TC_NUM", 11}, {"KUR", 1, "KUR_KOD"}, {"BAS. TAR", 10}, {"BITIS TAR", 10}, {"SURE", 6, "SURE"},
       {"KTO", 1, "KTO"}},
      {{"SIC_NUM", 0}, {"TC_NUM", 11}, {"IBT", 10}, {"OBT", 10}, {"LBT", 10}, {"Y4LBT", 10}, {"Y2BT", 10},
       {"Y3BT", 10}, {"LTBT", 10}, {"Y4BT", 10}, {"Y5BT", 10}, {"Y6BT", 10}, {"LEBT", 10}, {"DBT", 10}},
  };
  return columns[list - 2];
}

QStringList strings(const QVariantList& values) {
  QStringList out;
  out.reserve(values.size());
  for (const QVariant& v : values) out << v.toString();
  return out;
}

// The values of list 1 in the order `order` names them (-1: an empty field).
QStringList picked(const QVariantList& values, std::initializer_list<int> order) {
  // A position beyond the row gives an empty field, so a short row does not read out of bounds.
  QStringList out;
  for (int i : order) out << (i < 0 || i >= values.size() ? QString() : values[i].toString());
  return out;
}

}  // namespace

// An unusable range gives an empty build without touching the database.
SgkBuild sgk_rows(db::Database& db, int list, const SgkChoice& choice, const QDate& today) {
  if (!sgk_range_usable(choice)) return {};
  return list == 1 ? identity_and_service(db, choice, today) : register_rows(db, list, choice);
}

QStringList sgk_text_lines(int list, const std::vector<PersonListRow>& rows, QString* refusal) {
  QStringList out;
  // List 7 has no text form here and gives no lines.
  if (list < 1 || list > 6) return out;
  textfile::Layout layout;
  layout.terminator = QStringLiteral(";");
  std::initializer_list<int> order = {};
  static const std::initializer_list<int> list1 = {0,  1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                                   16, 17, 18, 19, 20, 21, 22, 3,  23, 24, 25, 26, 27, 28, 29};
  if (list == 1) {
    for (int i : list1) {
      // The widths go by position in the row, not by place in the line: i is the value's own
      // index, so the registry number, value 3, may move behind value 22 without disturbing them.
      const int width = i == 0 ? 11 : i == 1 ? 8 : i == 10 || i == 23 ? 10 : i == 17 ? 1 : i == 24 ? 6 : 0;
      layout.fields.push_back(width > 0 ? Field::text(width) : Field::trimmed());
    }
    order = list1;
  } else {
    const std::vector<Column>& columns = register_columns(list);
    // Starts at 1 because the registry number is not written; mid(1) below drops the same value
    // from each row.
    for (size_t i = 1; i < columns.size(); ++i)
      layout.fields.push_back(columns[i].number ? Field::whole(columns[i].width) : Field::text(columns[i].width));
  }
  out.reserve(qsizetype(rows.size()));
  for (const PersonListRow& r : rows) {
    textfile::Overflow overflow;
    out << layout.format(list == 1 ? picked(r.values, order) : strings(r.values.mid(1)), &overflow);
    if (overflow) {
      // One overflowing field refuses the whole file, and no lines are returned. The 1 makes up
      // for the registry number missing from the layout: field 7 of list 2 is column 8, named
      // HIZ_SIN.
      if (refusal)
        *refusal = overflow.person_message(r.sic_num,
                                    list == 1 ? QString() : QLatin1String(register_columns(list)[size_t(overflow.field) + 1].number));
      return {};
    }
  }
  return out;
}

QStringList sgk_format_lines(const std::vector<PersonListRow>& rows) {
  // Two empty fields (after EGI_KOD and after SSK_NUM), the province again, the durations at full width.
  static const std::initializer_list<int> order = {0,  1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 15, 16, 17,
                                                   18, 19, 20, -1, 21, -1, 22, 15, 3,  23, 24, 25, 26, 27, 28, 29};
  static const textfile::Layout layout = [] {
    textfile::Layout l;
    l.separator = QStringLiteral(";");
    int n = 0;
    for (int i : order) {
      // Here the widths go by place in the line, counted from 1, unlike in sgk_text_lines, because
      // value 15 occurs twice and blanks have no value. Inserting a field into the order shifts
      // every number that follows.
      ++n;
      // The registry number (25) padded to five but never cut: it is padded before, as it is.
      const int width = n == 1 ? 11 : n == 2 ? 8 : n == 10 || n == 26 ? 10 : n == 16 ? 1 : n >= 27 ? 6 : 0;
      l.fields.push_back(width > 0                                   ? Field::text(width)
                        : i < 0 || n == 25 || (n >= 17 && n <= 19) ? Field::as_is()
                                                                   : Field::trimmed());
    }
    return l;
  }();
  QStringList out;
  out.reserve(qsizetype(rows.size()));
  for (const PersonListRow& r : rows) {
    QStringList values = picked(r.values, order);
    // Index 24 is the 25th field. 123 gains two blanks, while 123456 keeps all six digits.
    values[24] = values[24].leftJustified(5);
    out << layout.format(values).left(sgk_format_width);
  }
  return out;
}

std::vector<person::PersonListColumnSet> sgk_column_sets() {
  using ui::column;
  using ui::unsorted;
  // The sets are added in list order, so list n is found at n - 1.
  std::vector<person::PersonListColumnSet> sets;
  static const std::pair<const char*, int> list1[] = {
      {"TC NUM", 11}, {"EME NUM", 8},  {"VER NUM", 10},  {"SICIL", 6},    {"AD", 14},      {"SOYAD", 14},
      {"İLK SOYAD", 12}, {"BAB ADI", 12}, {"ANA ADI", 12}, {"DOG YER", 12}, {"DOG TAR", 10}, {"MAH KÖY", 12},
      {"CILT", 5},    {"AİLE", 5},     {"SIRA", 5},      {"İL", 12},      {"İLC", 12},     {"C", 2},
      {"HIZ", 3},     {"UNV", 5},      {"EGI", 3},       {"SİG-NUM", 13}, {"BAG-NUM", 10}, {"SAN-BAS", 10},
      {"KAM-HİZ", 7}, {"SSK-KAM", 7},  {"SSK-OZE", 7},   {"BAG-HİZ", 7},  {"DİG-HİZ", 7},  {"BOR-HİZ", 7}};
  person::PersonListColumnSet first{QStringLiteral("QQ"), {}};
  int at = 0;
  for (const auto& [header, width] : list1) {
    // Position 3 is the registry number and 18 to 20 are the class, university and education
    // codes; these are right-aligned.
    const bool number = at == 3 || (at >= 18 && at <= 20);
    ui::ListColumn c = column(QString::fromUtf8(header), width, number ? Qt::AlignRight : Qt::AlignLeft);
    // Only the identity and class columns sort on a header click.
    first.columns.push_back({at <= 20 ? c : unsorted(c)});
    ++at;
  }
  sets.push_back(std::move(first));
  static const char* const queues[] = {"QQ3Q3", "Q3Q3", "Q4Q4", "ZZ5", "QQQ6"};
  for (int list = 2; list <= 6; ++list) {
    person::PersonListColumnSet set{QLatin1String(queues[list - 2]), {}};
    // Narrow columns are widened to 5 on screen, so KUR, 1 wide in the file, stays readable. Width
    // 0 marks the registry number, shown 7 wide.
    for (const Column& c : register_columns(list))
      set.columns.push_back({unsorted(column(QLatin1String(c.header), c.width == 0 ? 7 : std::max(c.width, 5),
                                             c.width == 0 ? Qt::AlignRight : Qt::AlignLeft))});
    sets.push_back(std::move(set));
  }
  // The five columns match the values of the default case in register_rows: the birth date comes
  // twice, as the text the mark was compared with and as a real date, and the mark is shown in
  // red.
  sets.push_back({QStringLiteral("ZZ7"),
                  {{unsorted(column(QStringLiteral("SICIL"), 7, Qt::AlignRight))},
                   {unsorted(column(QStringLiteral("EME NUM"), 11))},
                   {unsorted(column(QString(), 2)), Qt::red},
                   {unsorted(column(QStringLiteral("SDOG TAR"), 10))},
                   {unsorted(column(QStringLiteral("DOG TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")))}}});
  return sets;
}

}  // namespace exchange

/*
 * Works out when specialisation periods end, filters them by that end and declares the list and
 * form that show them. The load reads and filters with fiht_rows, passes the rows through the
 * input and lets number_rows compute the derived values of each one. The cells then ask listed_of,
 * which finds those values by person and start day and renews them when a row's length has
 * changed. Both the filter and the list get the end from specialisation_end, so they agree on it.
 */
#include "registers/fiht.h"

#include <algorithm>

#include "person/rows_by_person.h"
#include "schema/catalogue.h"

namespace registers {

// Years and months are added first, then the day is fitted to the month, and only then are the
// days added. 15.11.2020 plus 2 years, 14 months and 10 days: month 25 of 2022 becomes month 1 of
// 2024, and 15.01.2024 plus 10 days is 25.01.2024. An invalid start gives an invalid date.
QDate specialisation_end(const QDate& start, int years, int months, int days) {
  if (!start.isValid()) return {};
  int y = start.year() + years;
  int m = start.month() + months;
  // The screen carries once; a month count above 12 would leave a month past 12,
  // which no date has, so every whole year is carried.
  while (m > 12) {
    m -= 12;
    ++y;
  }
  // Needs the month already brought within 12. 31.01.2020 plus one month would be 31 February; the
  // 29 days of that month make it 29.02.2020.
  const int last_day = QDate(y, m, 1).daysInMonth();
  return QDate(y, m, std::min(start.day(), last_day)).addDays(days);
}

// A zero part leaves no gap, as the blank is put only between parts present: 2, 0, 15 gives "2 Yıl
// 15 Gün".
QString period_text(int years, int months, int days) {
  QStringList parts;
  if (years != 0) parts << QString::number(years) + QStringLiteral(" Yıl");
  if (months != 0) parts << QString::number(months) + QStringLiteral(" Ay");
  if (days != 0) parts << QString::number(days) + QStringLiteral(" Gün");
  return parts.join(QLatin1Char(' '));
}

QString extension_text(int years, int months, int days, const text::CodeTextFn& code_text, const QString& separator) {
  QStringList parts;
  // Skips a zero part, so the separator stands only between parts that are written; with all three
  // at 0 the text is empty.
  auto part = [&](int n, const char* unit) {
    if (n == 0) return;
    parts << QString::number(n) + QLatin1Char('(') + text::number_in_words(n, code_text) + QStringLiteral(") ") +
                 QString::fromUtf8(unit);
  };
  part(years, "Yıl");
  part(months, "Ay");
  part(days, "Gün");
  return parts.join(separator);
}

std::vector<person::PersonRow> fiht_rows(db::Database& db, const frame::LoginState& state, const FihtFilter& f,
                                         int* code, qint64* fetched) {
  std::vector<person::PersonRow> rows = person::rows_by_person(db, schema::Fiht::def(), f.sic_num, code);
  // Counted before the erase below, so a caller can tell "nothing read" from "everything filtered
  // out".
  if (fetched) *fetched = qint64(rows.size());
  const db::TableDef& t = schema::Fiht::def();
  const int bas = t.column_index(QStringLiteral("BAS_TAR")), yil = t.column_index(QStringLiteral("YIL")),
            ay = t.column_index(QStringLiteral("AY")), gun = t.column_index(QStringLiteral("GUN"));
  std::erase_if(rows, [&](const person::PersonRow& r) {
    // Visibility is tested first and applies whether or not the month search is on.
    if (!person::person_visible(state, *r.person)) return true;
    if (!f.ending_in_month) return false;
    // The end is not a stored column, so the month search has to compute it for each row. A row
    // without a valid start gets an invalid end, whose month and year are 0, and drops out as soon
    // as a month or year is set.
    const QDate end = specialisation_end(r.row.values[bas].toDate(), int(r.row.values[yil].toLongLong()),
                                         int(r.row.values[ay].toLongLong()), int(r.row.values[gun].toLongLong()));
    if (f.month != 0 && end.month() != f.month) return true;
    if (f.year != 0 && end.year() != f.year) return true;
    return false;
  });
  return rows;
}

namespace {

// Column positions, found once: the list asks for them for every cell it shows.
struct At {
  int sic, bas, yil, ay, gun;
};
const At& at() {
  // Set up on the first call and kept for the program's run; the record values are then reached by
  // position, without a search by name.
  static const At a = [] {
    const db::TableDef& t = schema::Fiht::def();
    return At{t.column_index(QStringLiteral("SIC_NUM")), t.column_index(QStringLiteral("BAS_TAR")),
              t.column_index(QStringLiteral("YIL")), t.column_index(QStringLiteral("AY")),
              t.column_index(QStringLiteral("GUN"))};
  }();
  return a;
}

// Registry number and start day in one number: the day takes the last seven digits.
qint64 key_of(const db::Record& r) {
  const QDate d = r.values[at().bas].toDate();
  return r.values[at().sic].toLongLong() * 10000000 + (d.isValid() ? d.toJulianDay() : 0);
}

}  // namespace

// Keeps the start and the length beside the results, since listed_of compares the length with the
// row later. The number is the caller's, so a recomputed row can keep its own.
FihtListed FihtInput::computed(const db::Record& r, const person::PersonColumns& p, int number) {
  FihtListed l;
  l.SIR_NUM = number;
  l.ST = p.mark();
  l.start = r.values[at().bas].toDate();
  l.years = int(r.values[at().yil].toLongLong());
  l.months = int(r.values[at().ay].toLongLong());
  l.days = int(r.values[at().gun].toLongLong());
  l.BIT_TAR = specialisation_end(l.start, l.years, l.months, l.days);
  // Lengths are two-digit fields; the three make one key.
  const qint64 length = (qint64(l.years) * 1000000) + (qint64(l.months) * 1000) + l.days;
  auto [text, added] = period_texts_.try_emplace(length);
  if (added) text->second = period_text(l.years, l.months, l.days);
  l.SURE = text->second;
  return l;
}

// Starts the list's computed values afresh for a new fill.
void FihtInput::number_rows(const std::vector<db::Record>& rows) {
  // last_ points into `listed`, so it must be dropped before the clear below destroys the entries.
  last_ = nullptr;
  listed.clear();
  listed.reserve(rows.size());
  last_number = 0;
  for (const db::Record& r : rows) {
    // Counted in a byte, as the list's column holds it.
    last_number = (last_number + 1) % 256;
    // The key holds only person and start day, so a second row with the same pair replaces the
    // entry of the first.
    listed.insert_or_assign(key_of(r), computed(r, person_of(r), last_number));
  }
}

// Tries the entry of the previous call first, then the map, and computes a new entry if neither
// has the row. The start needs no comparison of its own, because another start day gives another
// key.
const FihtListed& FihtInput::listed_of(const db::Record& row) {
  const auto key = key_of(row);
  FihtListed* l = last_ && key == last_key_ ? last_ : nullptr;
  if (!l) {
    auto it = listed.find(key);
    if (it == listed.end()) {
      last_number = (last_number + 1) % 256;
      it = listed.insert_or_assign(key, computed(row, person(row.values[at().sic].toLongLong()), last_number)).first;
    }
    l = &it->second;  // an entry stays where it is while others are added
    last_key_ = key;
    last_ = l;
  }
  // A length changed through the form shows at once; the number stays.
  if (l->years != row.values[at().yil].toLongLong() || l->months != row.values[at().ay].toLongLong() ||
      l->days != row.values[at().gun].toLongLong())
    *l = computed(row, person_of(row), l->SIR_NUM);
  return *l;
}

frame::RegisterDecl fiht_decl(std::shared_ptr<FihtInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fiht::def();
  s.title = QStringLiteral("  İHTİSAS SÜRELERİ ( 192 - fiht ) ");
  s.rights_group = fiht_rights_group;
  s.add_right_at_button = s.change_right_at_button = false;  // the form tests the flags on saving
  s.select_last_after_fill = true;
  s.whole_university_only = true;  // only the personnel department adds, changes and deletes
  s.close_form_after_failed_write = true;
  s.delete_question = QStringLiteral("Silinmesinden Eminmisiniz..!");
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("Çıkış");
  auto at = [](const char* c) { return person::column_value(schema::Fiht::def(), c); };
  auto listed = [in](const db::Record& r) -> const FihtListed& { return in->listed_of(r); };
  using ui::column;
  const Qt::Alignment right = Qt::AlignRight;
  s.columns = {
      {ui::unsorted(column("", 1)), {}, [](const db::Record&) { return QString(); }},
      {ui::unsorted(column("", 1)), {}, [listed](const db::Record& r) { return listed(r).ST; }},
      {ui::unsorted(column("S", 3, right)), {}, [listed](const db::Record& r) { return listed(r).SIR_NUM; }},
      {ui::unsorted(column("SİCİL", 6, right)), {}, at("SIC_NUM")},
      {ui::unsorted(column("AD - SOYAD", 20)), {}, at("AD_SOY")},
      {ui::unsorted(column("BÖLÜM", 20)), {}, at("HIZ_ADI")},
      {ui::unsorted(column("BAŞ. TARİH", 10, Qt::AlignLeft, "d06")), {}, at("BAS_TAR")},
      {ui::unsorted(column("YIL", 3, right)), {}, at("YIL")},
      {ui::unsorted(column("AY", 3, right)), {}, at("AY")},
      {ui::unsorted(column("GUN", 3, right)), {}, at("GUN")},
      {ui::unsorted(column("BİTİŞ", 10, Qt::AlignLeft, "d06")), {}, [listed](const db::Record& r) { return listed(r).BIT_TAR; }},
      {ui::unsorted(column("SÜRE", 16)), {}, [listed](const db::Record& r) { return listed(r).SURE; }},
  };
  using FK = frame::FieldKind;
  s.fields = {
      {"SIC_NUM", "Sicil No", 7, FK::Number, {}, true},
      {"AD_SOY", "Ad - Soyad"},
      {"HIZ_ADI", "Bölümü"},
      {"BAS_TAR", "Başlama  Tarihi"},
      {"YIL", "Süre ( Yıl - Ay - Gün )", 2, FK::Spin},
      {"AY", "", 2, FK::Spin},
      {"GUN", "", 2, FK::Spin},
  };
  s.focus_on_change = QStringLiteral("YIL");
  s.next_after_add = [](db::Record& r) { r = db::Record(schema::Fiht::def()); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  // number_rows works on the records that take returns, so it has to follow it; the cells find
  // their values ready after a fill.
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    std::vector<db::Record> rows = in->take(fiht_rows(db, state, in->filter, code, &in->fetched));
    in->number_rows(rows);
    return rows;
  };
  return s;
}

}  // namespace registers

/*
 * Lists the monthly union dues rows, edits them, carries a month forward into the next one and
 * builds two workbooks from the rows shown. The screen writes its controls into the shared
 * FsenaidInput before each fill; the declaration's load then runs either a free search or the load
 * of one month, and both read through dues_rows. Columns and workbooks draw on that same input,
 * with its caches of sexes and names. Its `period` flag decides whether a unit comes from the dues
 * row or from the person's present cadre. The counters are valid after a search, so after_fill has
 * to follow the fill.
 */
#include "registers/fsenaid.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <optional>

#include "service/stored_text.h"
#include "platform/text/text_utils.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "person/registry_number.h"
#include "platform/ui/prompt.h"
#include "registers/fsen.h"
#include "schema/catalogue.h"
#include "platform/ui/controls.h"

namespace registers {

namespace {

const QString fsenaid_title = QStringLiteral(" SENDİKA  AİDAT  LİSTESİ ( 242 - fsenaid ) ");
// Shared by both workbook refusals, so the summary and the list ask for year and month in the same
// words.
const QString year_month_refusal = QStringLiteral("Yıl ve ay seçili hale getirip sorgulayın..");
const QString empty_list_refusal = QStringLiteral("Lİste boş durumda , sorgulama yapınız..");

// Packs the three unit codes into one number, four decimal digits each for sub and department: 12,
// 3, 45 gives (12 * 10000 + 3) * 10000 + 45 = 1200030045. The key is unique, and can be split
// again, as long as sub and department stay within 0 to 9999.
qint64 unit_key(qint64 main, qint64 sub, qint64 department) { return (main * 10000 + sub) * 10000 + department; }

}  // namespace

// ---------------------------------------------------------------- search, period load, creation

QString fsenaid_statement(db::Database& db, const QString& tail) {
  // The table's own columns come first and in definition order, so a column index of the
  // definition is also its position in the result. dues_rows reads the nine columns after them by
  // fixed offset; adding or moving one here means changing the offsets there. The left joins keep
  // a dues row whose person has no identity or cadre row. The tail is appended after arg() has
  // run, so it is never searched for placeholders.
  QStringList cols;
  for (const auto& c : schema::Fsenaid::def().columns) cols << QStringLiteral("r.") + c.name;
  return QStringLiteral("SELECT %1, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, n.CIN_KOD, p.SIC_NUM, p.GOR_UNV, p.KAD_ANA, p.KAD_ALT, "
                        "p.KAD_ABD FROM %2 r LEFT JOIN %3 n ON n.SIC_NUM = r.SIC_NUM LEFT JOIN %4 p ON p.SIC_NUM = r.SIC_NUM ")
             .arg(cols.join(QStringLiteral(", ")), db.table_ref(schema::Fsenaid::def()), db.table_ref(schema::Pnk::def()),
                  db.table_ref(schema::Fpkad::def())) +
         tail;
}

namespace {

// Decides on a row as it is read, from its values and its person's sex (0: none).
using KeepRow = std::function<bool(const db::Cursor& row, int sex)>;

// The rows of the statement that `keep` keeps, each with what the lists show of its person.
// A row is decided on as it comes, and a dropped one reads only what the decision needs.
std::vector<person::PersonRow> dues_rows(db::Database& db, const QString& tail, const db::Binds& binds,
                                         std::unordered_map<qint64, int>& sexes, const KeepRow& keep, int* code) {
  const db::TableDef& t = schema::Fsenaid::def();
  std::vector<person::PersonRow> out;
  out.reserve(1024);
  sexes.reserve(sexes.size() + 1024);
  db::Cursor c = db.stream(fsenaid_statement(db, tail), binds);
  // Offset of the first joined column: own + 0 to own + 3 belong to the identity row, own + 4 to
  // own + 8 to the cadre row.
  const int own = int(t.columns.size());
  int st;
  while ((st = c.next()) == db::status::ok) {
    // The joined key is null exactly when the left join found no identity row; the sex then counts
    // as 0.
    const bool identity = !c.is_null(own);
    const int sex = identity ? int(c.int_at(own + 3)) : 0;
    // Decided before anything is built, so a dropped row costs no record and leaves no entry in
    // `sexes`. An empty function keeps every row.
    if (keep && !keep(c, sex)) continue;
    person::PersonRow r;
    r.row.def = &t;
    r.row.values.reserve(own);
    for (int i = 0; i < own; ++i) {
      const db::ColumnDef& col = t.columns[size_t(i)];
      // Values are appended in definition order, which is what lets the record be read by column
      // index later.
      switch (col.type) {
        case db::ColType::Int: r.row.values.append(c.int_at(i)); break;
        case db::ColType::Date: r.row.values.append(c.date_at(i)); break;
        default: r.row.values.append(c.text_at(i, col.length));
      }
    }
    person::PersonColumns p;
    // Relies on SIC_NUM being the first column of the table definition, as does the search when it
    // reads column 0.
    p.sic_num = db::int_value(r.row.values.front());
    p.identity = identity;
    p.first_name = text::clip_white(c.text_at(own + 1, 24));
    p.surname = text::clip_white(c.text_at(own + 2, 24));
    // A sex of 0 is stored as well, so sex_of finds the person here and sends no query of its own.
    sexes[p.sic_num] = sex;
    // Without a cadre row the person keeps the default cadre values; the source is set to 1 when
    // one was joined.
    if (!c.is_null(own + 4)) {
      p.cadre_source = 1;
      p.duty_title = int(c.int_at(own + 5));
      p.kad_ana = int(c.int_at(own + 6));
      p.kad_alt = int(c.int_at(own + 7));
      p.kad_abd = int(c.int_at(own + 8));
    }
    r.person = std::make_shared<const person::PersonColumns>(std::move(p));
    out.push_back(std::move(r));
  }
  // Running out of rows is the normal end and is reported as ok. Any other status is handed on,
  // and the rows read up to then are still returned.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

}  // namespace

std::vector<person::PersonRow> fsenaid_search(db::Database& db, const FsenaidFilter& f,
                                              std::unordered_map<qint64, int>* sexes, FsenaidCounts* counts,
                                              int* code) {
  QStringList where;
  db::Binds binds;
  // The union takes precedence: with a union chosen the registry number is ignored, and with
  // neither the search runs over all persons.
  if (f.union_code != 0) {
    where << QStringLiteral("r.SEN_KOD = :kod");
    binds.emplace_back(QStringLiteral(":kod"), f.union_code);
  } else if (f.sic_num != 0) {
    where << QStringLiteral("r.SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  }
  // Year and month are switched on separately, so a month alone lists that month of every year.
  if (f.year_on) {
    where << QStringLiteral("r.YIL = :yil");
    binds.emplace_back(QStringLiteral(":yil"), f.year);
  }
  if (f.month_on) {
    where << QStringLiteral("r.AY = :ay");
    binds.emplace_back(QStringLiteral(":ay"), f.month);
  }
  // With no condition at all the WHERE is left out and the whole table is listed. The order puts a
  // person's months one after the other.
  QString tail = where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
  tail += QStringLiteral("ORDER BY r.SIC_NUM, r.YIL, r.AY");
  // Stands in when the caller wants no sexes back, since dues_rows needs a map to fill.
  std::unordered_map<qint64, int> own;
  std::unordered_map<qint64, int>& sex = sexes ? *sexes : own;
  FsenaidCounts c;
  // Looked up once, before the rows are streamed, and used as the position in the result, where
  // the table's columns come first.
  const int union_at = schema::Fsenaid::def().column_index(QStringLiteral("SEN_KOD"));
  std::vector<person::PersonRow> rows = dues_rows(
      db, tail, binds, sex,
      [&](const db::Cursor& row, int s) {
        // Counted before the sex is tested, so with a sex filter on, rows of the other sex without
        // a union are counted too.
        if (row.int_at(union_at) == 0) ++c.without_union;
        // With a sex chosen, rows lacking one are simply dropped; the count and the numbers of
        // those without a sex are gathered when both sexes are listed.
        if (f.sex != 0) return s == f.sex;
        if (s != 1 && s != 2) {
          ++c.without_sex;
          c.persons_without_sex.push_back(row.int_at(0));
        }
        return true;
      },
      code);
  // Handed over after the stream has ended, replacing the caller's earlier counts as a whole
  // rather than adding to them.
  if (counts) *counts = std::move(c);
  return rows;
}

std::vector<person::PersonRow> fsenaid_period(db::Database& db, int year, int month, int sex,
                                              std::unordered_map<qint64, int>* sexes, int* code) {
  std::unordered_map<qint64, int> own;
  std::unordered_map<qint64, int>& s = sexes ? *sexes : own;
  // Left empty for sex 0, which dues_rows takes as keeping every row.
  KeepRow of_sex;
  if (sex != 0) of_sex = [sex](const db::Cursor&, int s) { return s == sex; };
  // Year and month are both bound here whatever the filter's switches say: a period is one exact
  // month, the one create_next_period would copy.
  return dues_rows(db, QStringLiteral("WHERE r.YIL = :yil AND r.AY = :ay ORDER BY r.SIC_NUM"),
                   {{QStringLiteral(":yil"), year}, {QStringLiteral(":ay"), month}}, s, of_sex, code);
}

std::pair<int, int> next_period(int year, int month) {
  // Month 5 of 2024 gives 2024 and 6; month 12 of 2024 gives 2025 and 1.
  return month >= 12 ? std::pair{year + 1, 1} : std::pair{year, month + 1};
}

namespace {

QString creation_failure(int year, int month, qint64 sic_num, int code) {
  // A registry number of 0 means that no single row could be blamed, so the text names the period
  // and the code alone.
  if (sic_num == 0) return QStringLiteral("%1-%2 dönemi, kayıt hatası..%3").arg(year).arg(month).arg(code);
  return QStringLiteral("%1-%2 dönemi, %3 sicil noda kayıt hatası..%4").arg(year).arg(month).arg(sic_num).arg(code);
}

// Copies the month's rows, or those of them whose registry numbers lie from `first` to
// `last`, into the target month in one statement.
int copy_month(db::Database& db, int year, int month, int ty, int tm, const QString& user, const QDate& today,
               int* written, std::optional<std::pair<qint64, qint64>> range = std::nullopt) {
  // Union, member number and unit are carried over unchanged, while year, month, user and date are
  // replaced by the bound values. Source and target are the same table, so %1 stands twice and one
  // arg() fills both. The registry number stays as it is, so each copied row belongs to the same
  // person as its source.
  QString sql = QStringLiteral(
                    "INSERT INTO %1 (SIC_NUM, YIL, AY, BIR_NUM, KAD_ANA, SEN_KOD, UYE_NO, USRNAME, KAY_TAR, KAD_ALT, KAD_ABD) "
                    "SELECT SIC_NUM, :ty, :tm, BIR_NUM, KAD_ANA, SEN_KOD, UYE_NO, :usr, :tar, KAD_ALT, KAD_ABD "
                    "FROM %1 WHERE YIL = :y AND AY = :m")
                    .arg(db.table_ref(schema::Fsenaid::def()));
  db::Binds binds{{QStringLiteral(":ty"), ty},   {QStringLiteral(":tm"), tm}, {QStringLiteral(":usr"), user},
                  {QStringLiteral(":tar"), today}, {QStringLiteral(":y"), year}, {QStringLiteral(":m"), month}};
  // Both ends are included. The condition is added to the end of the WHERE, which works because
  // the statement has nothing after it.
  if (range) {
    sql += QStringLiteral(" AND SIC_NUM BETWEEN :first AND :last");
    binds.emplace_back(QStringLiteral(":first"), range->first);
    binds.emplace_back(QStringLiteral(":last"), range->second);
  }
  return db.exec(sql, binds, written);
}

// The row a failed copy stumbled on, found by copying halves of the month in a unit that is
// taken back whatever happens: a few statements for any month, never one a row. 0 when
// no part of the month fails on its own.
qint64 failing_row(db::Database& db, int year, int month, int ty, int tm, const QString& user, const QDate& today,
                   int* code) {
  // The month's registry numbers in ascending order, so that any stretch of the vector can be
  // given to copy_month as a BETWEEN range by its first and last number.
  std::vector<qint64> numbers;
  for (db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM FROM %1 WHERE YIL = :y AND AY = :m ORDER BY SIC_NUM")
                                   .arg(db.table_ref(schema::Fsenaid::def())),
                               {{QStringLiteral(":y"), year}, {QStringLiteral(":m"), month}});
       c.next() == db::status::ok;)
    numbers.push_back(c.int_at(0));
  // Must come before the search below: size() - 1 on an empty vector would wrap round to a huge
  // index.
  if (numbers.empty()) return 0;
  // The outer unit around all the trial copies; it is never committed.
  db::Transaction probe(db, 0);
  if (probe.status() != db::status::ok) return 0;
  int last_code = db::status::ok;
  // Tries to copy the rows from one index to another, both included, and undoes the copy at once,
  // so that the next trial does not meet rows left by this one. The code of the latest failing
  // trial is kept for the caller.
  auto fails = [&](size_t from, size_t to) {
    // Taken back whatever happens, so its one statement needs no savepoint of its own.
    db::Transaction half(db, 0, db::Transaction::all_or_nothing);
    int n = 0;
    const int st = copy_month(db, year, month, ty, tm, user, today, &n, std::pair{numbers[from], numbers[to]});
    half.rollback();
    if (st != db::status::ok) last_code = st;
    return st != db::status::ok;
  };
  // Binary search over the sorted numbers. If the lower half fails, the search goes on there; if
  // it passes, the fault is taken to lie in the upper half without trying it. With 8 numbers and a
  // bad one at index 5: 0 to 3 passes, 4 to 5 fails, 4 alone passes, leaving 5. That is three
  // trials and one more to confirm.
  size_t lo = 0, hi = numbers.size() - 1;
  while (lo < hi && !db.connection_lost()) {
    const size_t mid = lo + (hi - lo) / 2;
    if (fails(lo, mid)) hi = mid;
    else lo = mid + 1;
  }
  // The remaining row is tried by itself, because the search ends on some row even when none fails
  // alone. Without this check a failure of the whole month would be blamed on an innocent row. The
  // caller's code is left untouched unless the check fails.
  if (db.connection_lost() || !fails(lo, lo)) return 0;
  *code = last_code;
  return numbers[lo];
}

}  // namespace

// Copies the given month into the one after it. Rights and input are checked first, then the
// count, the copy and the commit run in one unit; `st` carries the first failure through these
// steps, each being skipped once it is no longer ok. Every path shows its own message, so the
// caller needs the result just to decide what the list shows.
Creation create_next_period(db::Database& db, const frame::LoginState& state, int year, int month,
                            const QDate& today, int* rows_written) {
  // Set before the first return, so a refused or failed creation reports 0 rows.
  if (rows_written) *rows_written = 0;
  if (!state.rights.may_add(fsenaid_rights_group)) {
    ui::message(QStringLiteral("Oluşturma yetkiniz yok.."));
    return Creation::refused;
  }
  // The month box on the screen goes down to 0, so this case can be reached by hand.
  if (year == 0 || month == 0) {
    ui::message(QStringLiteral("Yıl ve ay sıfırdan farklı değer olacak.."));
    return Creation::refused;
  }
  const auto [ty, tm] = next_period(year, month);
  // The user stamp is cut to ten characters before it is bound to USRNAME.
  const QString user = state.UAD.left(10);
  // Tells whether the target month has rows. A failed query gives false and leaves its status in
  // *st, so the caller must look at both. The init captures are there because C++17 does not let a
  // lambda capture a structured binding by its name.
  const auto exists = [&, ty = ty, tm = tm](int* st) {
    const QVariant n = db.value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE YIL = :y AND AY = :m")
                                    .arg(db.table_ref(schema::Fsenaid::def())),
                                {{QStringLiteral(":y"), ty}, {QStringLiteral(":m"), tm}}, st);
    return *st == db::status::ok && n.toLongLong() > 0;
  };
  const QString exists_text = QStringLiteral("%1-%2 dönemine ait kayıt mevcut, yeni liste kaydedilemez..").arg(ty).arg(tm);
  const db::BatchPass pass(db);  // a whole month in one statement
  db::Transaction unit(db, 0, db::Transaction::all_or_nothing);
  int st = unit.status();
  // Counted inside the unit: a month is written whole or not at all.
  if (st == db::status::ok && exists(&st)) {
    unit.rollback();
    ui::message(exists_text);
    return Creation::exists;
  }
  int written = 0;
  if (st == db::status::ok) st = copy_month(db, year, month, ty, tm, user, today, &written);
  // The commit's status goes the same way as the copy's, so a month that fails at commit is also
  // handled as a failure below.
  if (st == db::status::ok) st = unit.commit();
  if (st != db::status::ok) {
    // Taken back first, so the new count and the trial copies below run outside the failed unit.
    unit.rollback();
    // After a lost connection nothing more is sent: the loss has been told, and the month
    // is written whole or not at all.
    if (db.connection_lost()) {
      ui::message(creation_failure(ty, tm, 0, st));
      return Creation::failed;
    }
    // Another station created the month between the count and the copy: the copy met
    // its rows (40), or waited on them past the lock time-out (43) and they are in now.
    // The month was counted empty in this unit, so any key met is the other station's row.
    int counted = db::status::ok;
    // A duplicate key settles the matter without another query. The count reports into its own
    // variable, so `st` still holds the original failure for the messages further down.
    if (st == db::status::duplicate_key || exists(&counted)) {
      ui::message(exists_text);
      return Creation::exists;
    }
    // Still held by the other station: halving would wait on it once a half.
    if (st == db::status::held_by_another) {
      ui::message(creation_failure(ty, tm, 0, st));
      return Creation::failed;
    }
    // Starts as the original failure; failing_row replaces it when it has pinned down a row.
    // Otherwise the number comes back as 0 and the message carries the first code.
    int code = st;
    const qint64 sic = failing_row(db, year, month, ty, tm, user, today, &code);
    // The other station's rows can also turn up during the trial copies. That again means the
    // month exists, not that a row is bad.
    if (code == db::status::duplicate_key) {
      ui::message(exists_text);
      return Creation::exists;
    }
    ui::message(creation_failure(ty, tm, sic, code));
    return Creation::failed;
  }
  if (rows_written) *rows_written = written;
  ui::message(QStringLiteral("Yeni dönem sendika kayıt işlemi tamamlandı.."));
  return Creation::written;
}

// ---------------------------------------------------------------- what a row shows

int FsenaidInput::sex_of(qint64 sic_num) {
  // Normally answered from what the last fill stored. A person not in the map is read once by
  // person_sex and remembered, including a sex of 0, until the next load clears the map.
  auto it = sexes.find(sic_num);
  if (it == sexes.end()) it = sexes.emplace(sic_num, person_sex(db, sic_num)).first;
  return it->second;
}

// The unit to show for a row. After a search it is the person's present cadre unit, or three zeros
// for someone not active; for a loaded month it is the unit stored in the dues row, which is the
// one copy_month carries over. List, sort-independent texts and the dues workbook all ask here, so
// they agree.
std::tuple<int, int, int> FsenaidInput::unit_of(const db::Record& row) {
  if (!period) {
    const person::PersonColumns& p = person_of(row);
    if (!p.active()) return {0, 0, 0};
    return {p.kad_ana, p.kad_alt, p.kad_abd};
  }
  return {int(row.value(QStringLiteral("KAD_ANA")).toLongLong()), int(row.value(QStringLiteral("KAD_ALT")).toLongLong()),
          int(row.value(QStringLiteral("KAD_ABD")).toLongLong())};
}

// Looks a unit's path up once per key. A main unit of 0 gives an empty text without a lookup. The
// reference stays good while further texts are added, since unordered_map does not move its
// elements, but load clears this map, so it must not be kept across a fill.
const QString& FsenaidInput::unit_text(int main, int sub, int department) {
  const qint64 key = unit_key(main, sub, department);
  auto it = unit_texts.find(key);
  if (it == unit_texts.end())
    it = unit_texts.emplace(key, main == 0 ? QString() : text::clip_white(names.unit_path(main, sub, department)).left(80)).first;
  return it->second;
}

// Cached by title code and cut to 30 characters. Unlike the unit texts, these are not dropped by
// load.
const QString& FsenaidInput::title_text(int title) {
  auto it = title_texts.find(title);
  if (it == title_texts.end()) it = title_texts.emplace(title, text::clip_white(names.title_name(title)).left(30)).first;
  return it->second;
}

// Names come from code list 39, the same list from which the summary workbook takes its unions,
// and are cut to 50 characters.
const QString& FsenaidInput::union_text(int code) {
  auto it = union_texts.find(code);
  if (it == union_texts.end()) it = union_texts.emplace(code, text::clip_white(names.code_text(39, code)).left(50)).first;
  return it->second;
}

// Describes the register: columns, form fields, loading and checks. The lambdas hold the shared
// pointer by value, so the input lives as long as the declaration that uses it.
frame::RegisterDecl fsenaid_decl(std::shared_ptr<FsenaidInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fsenaid::def();
  s.title = fsenaid_title;
  s.rights_group = fsenaid_rights_group;
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  s.select_last_after_fill = true;

  auto at = [](const char* c) { return person::column_value(schema::Fsenaid::def(), c); };
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->person_of(r); };
  using ui::column;
  const auto fixed = ui::unsorted;
  const Qt::Alignment right = Qt::AlignRight;
  auto sic = at("SIC_NUM");
  // Makes the reader for one of the three code columns: 0 main, 1 sub, 2 department. Each goes
  // through unit_of, so the codes always match the unit name beside them.
  auto unit_part = [in](int i) {
    return [in, i](const db::Record& r) {
      const auto u = in->unit_of(r);
      return QVariant(i == 0 ? std::get<0>(u) : i == 1 ? std::get<1>(u) : std::get<2>(u));
    };
  };
  auto union_code = at("SEN_KOD");
  // The order is relied on by position: the sort setting below addresses columns 9 to 11, and the
  // screen colours columns 3, 5, 8 and 13. Inserting a column means shifting those numbers.
  s.columns = {
      {column("YIL", 4, right), {}, at("YIL")},
      {column("AY", 2, right), {}, at("AY")},
      {column("SICIL", 6, right), {}, sic},
      // A loaded month shows who works and as what as well, so the clerk sees whom it copies.
      {column("CL", 1), {}, [person](const db::Record& r) { return person(r).mark(); }},
      {column("UNVAN", 16), {}, [in, person](const db::Record& r) {
         // Someone not active shows no title, whatever the cadre row holds.
         const auto& p = person(r);
         return !p.active() ? QString() : in->title_text(p.duty_title);
       }},
      {column("C", 1), {}, [in, sic](const db::Record& r) { return sex_letter(in->sex_of(sic(r).toLongLong())); }},
      {column("ADI", 12), {}, [person](const db::Record& r) {
         // A question mark marks a dues row whose person has no identity row, so it can be told
         // from a blank name.
         const auto& p = person(r);
         return p.identity ? p.first_name.left(20) : QStringLiteral("?");
       }},
      {column("SOYADI", 12), {}, [person](const db::Record& r) { return person(r).surname.left(20); }},
      {column("BIRNUM", 6, right), {}, at("BIR_NUM")},
      {column("", 3, right), {}, unit_part(0)},
      {column("", 3, right), {}, unit_part(1)},
      {column("", 3, right), {}, unit_part(2)},
      {column("KADRO BİRİMİ", 30), {}, [in](const db::Record& r) {
         const auto [a, b, c] = in->unit_of(r);
         return in->unit_text(a, b, c);
       }},
      {column("ÜYE NO", 8, right), {}, at("UYE_NO")},
      {column("", 2, right), {}, union_code},
      {fixed(column("SENDİKA ADI", 20)), {}, [in, union_code](const db::Record& r) {
         return in->union_text(union_code(r).toInt());
       }},
      {fixed(column("CK", 1, right)), {}, [in, sic](const db::Record& r) {
         // Any code other than 1 or 2 is shown as 0.
         const int s = in->sex_of(sic(r).toLongLong());
         return QVariant(s == 1 || s == 2 ? s : 0);
       }},
      // A loaded month shows the stamps its copy will carry.
      {fixed(column("USR", 10)), {}, [in, v = at("USRNAME")](const db::Record& r) {
         return in->period ? QVariant(in->state.UAD) : v(r);
       }},
      {fixed(column("KAY-TAR", 10, Qt::AlignLeft, "d06")), {}, [in, v = at("KAY_TAR")](const db::Record& r) {
         return in->period ? QVariant(in->today) : v(r);
       }},
  };
  // The three unit codes sort as one.
  for (int i = 9; i <= 11; ++i)
    s.columns[size_t(i)].sort_by = {QStringLiteral("KAD_ANA"), QStringLiteral("KAD_ALT"), QStringLiteral("KAD_ABD")};

  // May be null. The choice makers then return early and the colouring of the form is skipped, so
  // each use tests it first. The plain pointer does not keep the lists alive; the login state
  // does.
  const frame::CodeLists* lists = in->state.code_lists.get();
  auto units = [lists] {
    // The list opens with a blank entry of key 0 for no unit. Every unit therefore sits one place
    // further down in the drop-down than in AKDQUE2, which the colouring allows for.
    std::vector<frame::Choice> out{{qint64(0), QString()}};
    if (!lists) return out;
    const frame::CodeList& q = lists->AKDQUE2;
    for (int i = 0; i < q.size(); ++i) {
      const qint64 a = qint64(q.number(i, QStringLiteral("ANA_H"))), b = qint64(q.number(i, QStringLiteral("ALT_H"))),
                   c = qint64(q.number(i, QStringLiteral("ABD_H")));
      // The key is built by unit_key, so one choice stands for all three codes; the codes are also
      // written after the name for the clerk.
      out.push_back({unit_key(a, b, c), QStringLiteral("%1   %2 %3 %4").arg(q.text(i, QStringLiteral("HIZ_ADI"))).arg(a).arg(b).arg(c)});
    }
    return out;
  };
  auto unions = [lists] {
    std::vector<frame::Choice> out;
    if (!lists) return out;
    for (int i = 0; i < lists->SENQ.size(); ++i)
      out.push_back({qint64(lists->SENQ.number(i, QStringLiteral("KOD"))), text::clip_white(lists->SENQ.text(i, QStringLiteral("AD")))});
    return out;
  };
  using FK = frame::FieldKind;
  auto field = [](const char* col, const char* prompt, int width = 0, FK k = FK::Auto) {
    return frame::register_field(col, prompt, width, k);
  };
  frame::RegisterField number = field("SIC_NUM", "Sicil No", 6, FK::Number);
  // Shows the full name beside the typed number. Text that is not a number converts to 0 and gives
  // an empty note without reading the database.
  number.note = [](db::Database& db, const QString& typed) {
    const qint64 n = typed.trimmed().toLongLong();
    return n ? person::load_person_columns(db, n).full_name() : QString();
  };
  // One drop-down edits three columns: it is tied to KAD_ANA, while `chosen` and `shown` translate
  // between its key and the row's three codes.
  frame::RegisterField unit = field("KAD_ANA", "Kadro Birimi  .................", 0, FK::Choice);
  unit.use_label = QStringLiteral("BIRIM");
  unit.choices = units;
  // A unit the tree does not hold shows no entry; the row keeps it unless another is chosen.
  unit.chosen = [](db::Record& row, const QVariant& code) {
    // An invalid value means that nothing was picked, and the row's codes stay as they are.
    if (!code.isValid()) return;
    const qint64 k = code.toLongLong();
    // Undoes unit_key: 1200030045 / 100000000 is 12, 1200030045 / 10000 % 10000 is 3, and
    // 1200030045 % 10000 is 45. All three columns must be set together, or the row would mix two
    // units.
    row.set(QStringLiteral("KAD_ANA"), k / 100000000);
    row.set(QStringLiteral("KAD_ALT"), k / 10000 % 10000);
    row.set(QStringLiteral("KAD_ABD"), k % 10000);
  };
  unit.shown = [](const db::Record& row) -> QVariant {
    return unit_key(row.value(QStringLiteral("KAD_ANA")).toLongLong(), row.value(QStringLiteral("KAD_ALT")).toLongLong(),
                    row.value(QStringLiteral("KAD_ABD")).toLongLong());
  };
  frame::RegisterField union_field = field("SEN_KOD", "Sendika .................", 0, FK::Choice);
  union_field.choices = unions;
  union_field.code_beside = true;
  union_field.chosen = [](db::Record& row, const QVariant& code) {
    if (code.isValid()) row.set(QStringLiteral("SEN_KOD"), code);
  };
  s.fields = {
      number,
      field("YIL", "Yıl - Ay  ........................", 4, FK::Number),
      field("AY", "Ay", 2, FK::Number),
      field("BIR_NUM", " Birim No .......................", 4, FK::Number),
      unit,
      union_field,
      field("UYE_NO", "Sendika Üye No .................", 10, FK::Number),
  };

  // Runs on each fill. The date and the caches of sexes and unit texts are renewed first, so
  // changes made since the last fill show up. The month load uses year, month and sex from the
  // filter and leaves the counters alone; the search uses the whole filter and renews them.
  s.load = [in](db::Database& db, const frame::LoginState&, int* code) {
    in->today = QDate::currentDate();
    in->sexes.clear();
    in->unit_texts.clear();
    const FsenaidFilter& f = in->filter;
    if (in->period) return in->take(fsenaid_period(db, f.year, f.month, f.sex, &in->sexes, code));
    return in->take(fsenaid_search(db, f, &in->sexes, &in->counts, code));
  };
  // A new row starts in the current month.
  s.init_new = [](db::Record& r) {
    const QDate d = QDate::currentDate();
    r.set(QStringLiteral("YIL"), d.year());
    r.set(QStringLiteral("AY"), d.month());
  };
  // A non-empty text refuses the row. Zero is refused for year and month here for the same reason
  // as in create_next_period: 0 means not filled in.
  s.validate = [](db::Database&, const db::Record& row, bool) -> QString {
    if (row.value(QStringLiteral("SIC_NUM")).toLongLong() == 0) return QStringLiteral("Sicil numarası sıfır olamaz..");
    if (row.value(QStringLiteral("YIL")).toLongLong() == 0 || row.value(QStringLiteral("AY")).toLongLong() == 0)
      return QStringLiteral("Yıl ve ay sıfırdan farklı değer olacak..");
    return {};
  };
  // The form for the next entry starts from a bare record, so nothing of the row just added is
  // carried over.
  s.next_after_add = [](db::Record& r) { r = db::Record(schema::Fsenaid::def()); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  s.focus_on_change = QStringLiteral("BIR_NUM");
  s.decorate_form = [lists](frame::RegisterForm& form) {
    person::show_stamps(form);
    // The units by level: light red, light yellow, white.
    if (auto* drop = qobject_cast<QComboBox*>(form.field(QStringLiteral("KAD_ANA"))); drop && lists) {
      const frame::CodeList& q = lists->AKDQUE2;
      // Item i of the code list is entry i + 1 of the drop-down, after the blank one. The second
      // bound stops the loop should the drop-down hold fewer entries than the list.
      for (int i = 0; i < q.size() && i + 1 < drop->count(); ++i) {
        const int level = int(q.number(i, QStringLiteral("STY")));
        const QColor c = level == 1 ? QColor(255, 134, 134) : level == 2 ? union_light_yellow : union_white;
        drop->setItemData(i + 1, c, Qt::BackgroundRole);
      }
    }
    if (form.adding())
      if (QWidget* w = form.field(QStringLiteral("SIC_NUM"))) w->setFocus();
  };
  return s;
}

// ---------------------------------------------------------------- the two workbooks

QString dues_summary_refusal(const DuesSheetInput& w, size_t rows) {
  // The conditions are tested in order and the first one that holds gives the message; an empty
  // result lets the summary go ahead. Zero is tested besides the switches because the month box
  // allows it.
  if (!w.year_on || !w.month_on || w.year == 0 || w.month == 0) return year_month_refusal;
  // The summary counts men and women for every union, so rows searched for a single union would
  // leave the others at 0.
  if (w.union_code != 0) return QStringLiteral("Sendika seçmeden sorgulama yapınız..");
  if (rows == 0) return empty_list_refusal;
  return {};
}

QString dues_list_refusal(const DuesSheetInput& w, size_t rows) {
  // A chosen union is no obstacle here, unlike in the summary: the list names it in its head.
  if (!w.year_on || !w.month_on) return year_month_refusal;
  if (rows == 0) return empty_list_refusal;
  return {};
}

namespace {

// The month's text from code list 93, put in brackets after year and month in both workbooks.
QString month_text(FsenaidInput& in, int month) {
  return text::clip_white(frame::Lookups(in.db, in.state.code_lists.get()).code_text(1, 93, month));
}

// Page settings common to both workbooks: portrait, no margins, not centred, and no grid, as the
// sheets draw their own lines.
void sheet_page(sheet::Workbook& wb, const QString& caption) {
  sheet::Worksheet& s = wb.sheet();
  s.page().orientation = sheet::Orientation::Portrait;
  wb.set_caption(caption);
  s.page().set_margins(0);
  s.page().center_horizontally = false;
  s.page().center_vertically = false;
  s.show_gridlines(false);
}

}  // namespace

// Counts the rows shown, by union and sex. Rows 1 and 2 hold the titles, row 3 the heads, the
// unions start at row 4 and the totals follow the last union: with 5 unions they take rows 4 to 8
// and the totals row 9.
sheet::Workbook dues_summary_sheet(FsenaidInput& in, const std::vector<db::Record>& rows, const DuesSheetInput& w) {
  using sheet::Edge;
  using sheet::HAlign;
  using sheet::Range;
  struct Union {
    int code;
    QString name;
    int men = 0, women = 0;
  };
  std::vector<Union> unions;
  // Every union of the code list gets a line, even one without a member among the rows. The entry
  // with code 0 is left out.
  for (const schema::Kodlar& k :
       in.db.rows<schema::Kodlar>(QStringLiteral("WHERE PKOD = 1 AND KOD1 = 39 ORDER BY KOD2")))
    if (k.KOD2 != 0) unions.push_back({int(k.KOD2), k.MANA.left(40)});
  // Finds a union's place in the vector by its code, so each row is counted without searching the
  // list.
  std::unordered_map<int, size_t> by_code;
  for (size_t i = 0; i < unions.size(); ++i) by_code.emplace(unions[i].code, i);
  int men = 0, women = 0;
  for (const db::Record& r : rows) {
    auto it = by_code.find(int(r.value(QStringLiteral("SEN_KOD")).toLongLong()));
    // A row without a union, or with a code not in the list, is left out of the totals too, so the
    // totals equal the sums of the columns above them.
    if (it == by_code.end()) continue;
    const int sex = in.sex_of(r.value(QStringLiteral("SIC_NUM")).toLongLong());
    // The comma keeps both increments under the one condition. A sex other than 1 or 2 is counted
    // nowhere.
    if (sex == 1) ++unions[it->second].men, ++men;
    if (sex == 2) ++unions[it->second].women, ++women;
  }

  sheet::Workbook wb;
  sheet::Worksheet& s = wb.sheet();
  sheet_page(wb, QStringLiteral("MEMUR SENDİKA AİDATI İCMAL LİSTESİ"));
  const int U = int(unions.size());
  s.font_name(Range(1, 1, 2 * U + 5, 4), QStringLiteral("Tahoma"));
  s.font_size(Range(1, 1, 2 * U + 5, 4), 8);
  s.merge("A1:D1");
  s.merge("A2:D2");
  const double widths[] = {6, 25, 10, 10};
  for (int c = 0; c < 4; ++c) s.column_width(Range(1, c + 1), widths[c]);
  s.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  s.set(2, 1, QStringLiteral("MEMUR SENDİKA AİDATI İCMAL LİSTESİ ( %1 / %2 - %3 )").arg(w.year).arg(w.month).arg(month_text(in, w.month)));
  s.h_align("A1", HAlign::Center);
  s.h_align("A2", HAlign::Center);
  s.border("A2:D2", Edge::Bottom);
  s.border("A3:D3", Edge::Left);
  s.border("A3:D3", Edge::Bottom);
  s.h_align("A3:D3", HAlign::Center);
  for (int c = 1; c <= 4; ++c) s.border(Range(3, c), Edge::Left);
  s.border("D3", Edge::Right);
  const char* heads[] = {"SEN.NO", "SENDİKA ADI", "ERKEK", "KADIN"};
  for (int c = 0; c < 4; ++c) s.set(3, c + 1, heads[c]);
  for (int u = 1; u <= U; ++u) {
    const Union& x = unions[size_t(u - 1)];
    // Runs to 5 for a sheet of four columns: the left edge of the fifth closes the right side of
    // the fourth.
    for (int c = 1; c <= 5; ++c) s.border(Range(3 + u, c), Edge::Left);
    s.set(3 + u, 1, x.code);
    s.set(3 + u, 2, x.name);
    s.set(3 + u, 3, x.men);
    s.set(3 + u, 4, x.women);
  }
  // Falls under the last union, or under the heads when there is no union at all.
  s.border(Range(3 + U, 1, 3 + U, 4), Edge::Bottom);
  s.set(4 + U, 2, "TOPLAM");
  s.set(4 + U, 3, men);
  s.set(4 + U, 4, women);
  return wb;
}

// One line for each row shown, in the order given. Rows 1 and 2 hold the titles, 3 to 5 the
// period, the union and its address, 6 the heads, and row k of the list goes to sheet row 6 + k,
// so 3 rows take 7 to 9.
sheet::Workbook dues_list_sheet(FsenaidInput& in, const std::vector<db::Record>& rows, const DuesSheetInput& w,
                                const QDate& today) {
  using sheet::Edge;
  using sheet::HAlign;
  using sheet::Range;
  sheet::Workbook wb;
  sheet::Worksheet& s = wb.sheet();
  sheet_page(wb, QStringLiteral("MEMUR SENDİKA AİDAT LİSTESİ"));
  const int R = int(rows.size());
  // 2 * R + 5 reaches the last row, 6 + R, from one row on; dues_list_refusal turns an empty list
  // away before the sheet is built.
  s.font_name(Range(1, 1, 2 * R + 5, 6), QStringLiteral("Tahoma"));
  s.font_size(Range(1, 1, 2 * R + 5, 6), 8);
  s.merge("A1:F1");
  s.merge("A2:F2");
  const double widths[] = {4, 8, 8, 20, 20, 30};
  for (int c = 0; c < 6; ++c) s.column_width(Range(1, c + 1), widths[c]);
  s.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  s.set(2, 1, QStringLiteral("MEMUR SENDİKA AİDAT LİSTESİ ( ") + service::dmy(today) + QStringLiteral(" )"));
  s.h_align("A1", HAlign::Center);
  s.h_align("A2", HAlign::Center);
  s.border("A2:F2", Edge::Bottom);
  s.h_align("A4:A6", HAlign::Left);
  s.border("A3:A5", Edge::Left);
  // The left edge of column G serves as the right border of the three head lines.
  s.border("G3:G5", Edge::Left);
  // The address is the second text, index 1, of the union's entry in code list 39.
  const QString address =
      text::clip_white(frame::Lookups(in.db, in.state.code_lists.get()).load_code_texts(1, 39, w.union_code).mana[1]);
  s.set(3, 1, " Yıl / Ay       ");
  s.set(3, 3, QStringLiteral(": %1 / %2 ( %3 )").arg(w.year).arg(w.month).arg(month_text(in, w.month)));
  s.border("A3:F3", Edge::Bottom);
  s.set(4, 1, " Sendika Adı    ");
  s.set(4, 3, QStringLiteral(": ") + text::clip_white(w.union_name));
  s.border("A4:F4", Edge::Bottom);
  s.set(5, 1, " Sendika Adresi  ");
  s.set(5, 3, QStringLiteral(": ") + address);
  s.border("A5:F5", Edge::Bottom);
  s.border("A6:F6", Edge::Bottom);
  s.h_align("A6:F6", HAlign::Center);
  for (int c = 1; c <= 6; ++c) s.border(Range(6, c), Edge::Left);
  s.border("F6", Edge::Right);
  const char* heads[] = {"SIRA", "SİCİL NO", "ÜYE NO", "ADI", "SOYADI", "BİRİMİ"};
  for (int c = 0; c < 6; ++c) s.set(6, c + 1, heads[c]);
  // The rows' column lines, a column at a time: the same cells, without a call per cell.
  if (R > 0)
    for (int c = 1; c <= 7; ++c) s.border(Range(7, c, 6 + R, c), Edge::Left);
  // The two values written are read where they lie, not copied into a typed row each.
  const db::TableDef& t = schema::Fsenaid::def();
  // The positions are looked up once, since they are the same for all rows.
  const int sic_at = t.column_index(QStringLiteral("SIC_NUM")), no_at = t.column_index(QStringLiteral("UYE_NO"));
  int k = 0;
  for (const db::Record& r : rows) {
    ++k;
    const qint64 sic_num = db::int_value(r.values[sic_at]);
    const person::PersonColumns& p = in.person(sic_num);
    // Follows the same rule as the list on screen, so the workbook names the unit the clerk sees
    // there.
    const auto [x, y, z] = in.unit_of(r);
    const int row = 6 + k;
    s.set(row, 1, k);
    s.set(row, 2, sic_num);
    // Written as text, unlike the registry number beside it, which goes in as a number.
    s.set(row, 3, QString::number(db::int_value(r.values[no_at])));
    s.set(row, 4, p.identity ? p.first_name.left(20) : QStringLiteral("?"));
    s.set(row, 5, p.surname.left(20));
    s.set(row, 6, in.unit_text(x, y, z));
  }
  s.border(Range(6 + R, 1, 6 + R, 6), Edge::Bottom);
  return wb;
}

// ---------------------------------------------------------------- the screen

namespace {

// The dues screen: it adds its filters, counters and buttons to the person register and shares one
// FsenaidInput with the declaration it hands to the base class. Filter values reach load through
// before_fill; counts come back through after_fill.
class FsenaidScreen : public person::PersonRegisterScreen {
 public:
  // The base class is initialised before in_, so fsenaid_decl takes its copy of the pointer before
  // it is moved into the member.
  FsenaidScreen(std::shared_ptr<FsenaidInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(fsenaid_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Used in place of the filters' lists when the login has none; static, so it outlives the
    // constructor.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    auto label = [panel](const char* t) { return new QLabel(QString::fromUtf8(t), panel); };
    union_ = frame::code_filter(panel, QStringLiteral("SEN_ADI"), lists ? lists->SENQ : none);
    union_code_ = frame::code_entry_beside(union_, QStringLiteral("SEN_KOD"));
    sex_ = frame::code_filter(panel, QStringLiteral("CINSIYET"), lists ? lists->qq(9) : none);
    const QDate today = QDate::currentDate();
    year_on_ = new QCheckBox(QStringLiteral("Yıl"), panel);
    year_on_->setObjectName(QStringLiteral("YIL_SEC"));
    year_ = new QSpinBox(panel);
    year_->setObjectName(QStringLiteral("YIL"));
    year_->setRange(1980, 2100);
    month_on_ = new QCheckBox(QStringLiteral("Ay"), panel);
    month_on_->setObjectName(QStringLiteral("AY_SEC"));
    month_ = new QSpinBox(panel);
    month_->setObjectName(QStringLiteral("AY"));
    // 0 can be set; create_next_period and the summary refuse it with a message.
    month_->setRange(0, 12);
    without_sex_ = counter(panel, "CINSIYETSIZ");
    without_union_ = counter(panel, "SENDIKASIZ");
    grid->addWidget(label("Sendika"), 0, 0);
    grid->addWidget(union_, 0, 1);
    grid->addWidget(union_code_, 0, 2);
    grid->addWidget(label("Cinsiyet"), 1, 0);
    grid->addWidget(sex_, 1, 1);
    grid->addWidget(year_on_, 2, 0);
    grid->addWidget(year_, 2, 1);
    grid->addWidget(month_on_, 3, 0);
    grid->addWidget(month_, 3, 1);
    grid->addWidget(label("Cinsiyet bilgisi olmayan personel sayısı .."), 0, 3);
    grid->addWidget(without_sex_, 0, 4);
    grid->addWidget(label("Sendika bilgisi olmayan personel sayısı .."), 1, 3);
    grid->addWidget(without_union_, 1, 4);
    grid->addWidget(label("CL : X çalışmayan personel"), 2, 3, 1, 2);
    filter_row()->addWidget(panel);
    filter_row()->addStretch(1);
    // Year and month are preset to today, but their check boxes start unticked, so a search is not
    // narrowed to them until the user ticks them.
    year_->setValue(today.year());
    month_->setValue(today.month());

    person::add_screen_button(*this, QStringLiteral("BNUFUS"), QStringLiteral("Nufus"), QStringLiteral("pnk"));
    person::add_screen_button(*this, QStringLiteral("BKADRO"), QStringLiteral("Kadro"), QStringLiteral("qpr"));
    auto* create = make_button(QStringLiteral("BYENI"), QStringLiteral("Sonraki ayın sendika aidatlarını oluştur"));
    auto* summary = make_button(QStringLiteral("BICMAL"), QStringLiteral("Aidat İcmal Listesi"));
    summary->setToolTip(QStringLiteral("Yil ve ay secerek sorgulama yapiniz.."));
    auto* dues = make_button(QStringLiteral("BSENLIST"), QStringLiteral("Sendika Aidat Listesi"));
    dues->setToolTip(QStringLiteral("Sendika, yil ve ay secerek sorgulama yapiniz.."));
    auto* finder = make_button(QStringLiteral("BPERBUL"), QStringLiteral("PERSONEL BULMA"));
    // The button is greyed out when no screen of that name is registered.
    finder->setEnabled(frame::screen_exists(QStringLiteral("perbul")));
    auto* more = new QHBoxLayout;
    for (QPushButton* b : {create, summary, dues, finder}) more->addWidget(b);
    more->addStretch(1);
    // Puts the button row just before the last item of the screen's layout. The cast is unchecked
    // and needs that layout to be a box layout.
    static_cast<QBoxLayout*>(layout())->insertLayout(layout()->count() - 1, more);
    connect(create, &QPushButton::clicked, this, [this] { create_next(); });
    connect(summary, &QPushButton::clicked, this, [this] { summary_sheet(); });
    connect(dues, &QPushButton::clicked, this, [this] { dues_sheet(); });
    // Printing from the register gives the same workbook as the dues list button.
    own_decl().print = [this](frame::RegisterScreen&) { dues_sheet(); };
    connect(finder, &QPushButton::clicked, this, [this] {
      frame::ScreenContext inner{this->context().db, this->context().state, this};
      frame::open_screen(QStringLiteral("perbul"), inner, 0);
    });

    // Positions in the declaration's columns: 3 is CL, 5 is C, 8 is BIRNUM and 13 is ÜYE NO. The
    // lambda copies them because it outlives this constructor.
    const int dark_red = 3, green = 5, red = 8, blue = 13;
    list()->list()->foreground = [=](int, int column) -> QColor {
      if (column == dark_red) return QColor(128, 0, 0);
      if (column == green) return QColor(0, 128, 0);
      if (column == red) return QColor(255, 0, 0);
      if (column == blue) return QColor(0, 0, 255);
      return {};
    };
    // Moves the controls into the shared filter, where load reads them. Year and month are copied
    // even when unticked, since the load of one month uses them without looking at the switches.
    before_fill = [this] {
      FsenaidFilter& f = in_->filter;
      f.sic_num = sic_num();
      f.union_code = ui::chosen_code(union_);
      f.sex = ui::chosen_code(sex_);
      f.year_on = year_on_->isChecked();
      f.year = year_->value();
      f.month_on = month_on_->isChecked();
      f.month = month_->value();
      // Set together with the filter, so load and unit_of work on the same kind of list.
      in_->period = loading_period_;
      return true;
    };
  }

  // After a search: the counters, and the message of each person without a sex.
  void after_fill() {
    // The load of one month does not count, so the counters on the screen keep the figures of the
    // last search.
    if (in_->period) return;
    without_sex_->setText(QString::number(in_->counts.without_sex));
    without_union_->setText(QString::number(in_->counts.without_union));
    for (qint64 n : in_->counts.persons_without_sex)
      ui::message(QString::number(n) + QStringLiteral(" sicil nolu personelin cinsiyeti ? "));
    // Emptied once told, so calling this again without a new search does not repeat the messages.
    in_->counts.persons_without_sex.clear();
  }
  void search() {
    loading_period_ = false;
    reload();
    after_fill();
  }

 private:
  // Static because it is called for the base class's constructor, before the object itself exists.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.own_procedure = QStringLiteral("fsenaid");
    return o;
  }
  QLineEdit* counter(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(QStringLiteral("0"), parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setMaximumWidth(60);
    return e;
  }
  // Takes year, month and union from the controls at the moment a workbook is asked for. The
  // union's name stays empty when none is chosen or the login has no code lists.
  DuesSheetInput window() {
    DuesSheetInput w;
    w.year_on = year_on_->isChecked();
    w.month_on = month_on_->isChecked();
    w.year = year_->value();
    w.month = month_->value();
    w.union_code = ui::chosen_code(union_);
    if (w.union_code && context().state.code_lists)
      w.union_name = context().state.code_lists->SENQ.text_of(w.union_code, QStringLiteral("AD"));
    return w;
  }
  void create_next() {
    // The spin boxes count here even if their check boxes are unticked; the month shown in them is
    // the one copied.
    const int y = year_->value(), m = month_->value();
    const Creation c = create_next_period(context().db, context().state, y, m, QDate::currentDate());
    // A refusal leaves the list as it was. After a success or a failure the method goes on and
    // loads the source month.
    if (c == Creation::refused) return;
    if (c == Creation::exists) {
      // The list was emptied before the count, as the screen always did.
      list()->list()->clear();
      return;
    }
    // The list shows the month that was copied.
    loading_period_ = true;
    // The flag has to be up while the list is refilled, because before_fill copies it into the
    // input. It is lowered straight after, so the next fill is an ordinary search again.
    reload();
    loading_period_ = false;
  }
  void summary_sheet() {
    const DuesSheetInput w = window();
    // Both workbooks work on the rows the list is showing, not on a fresh query.
    const std::vector<db::Record> rows = person::shown_rows(*this);
    if (QString why = dues_summary_refusal(w, rows.size()); !why.isEmpty()) {
      ui::message(why);
      return;
    }
    const sheet::SaveResult r = sheet::save_and_open(dues_summary_sheet(*in_, rows, w), QStringLiteral("sendika_icmal"));
    if (!r.ok()) ui::message(r.error);
  }
  void dues_sheet() {
    const DuesSheetInput w = window();
    const std::vector<db::Record> rows = person::shown_rows(*this);
    if (QString why = dues_list_refusal(w, rows.size()); !why.isEmpty()) {
      ui::message(why);
      return;
    }
    const sheet::SaveResult r =
        sheet::save_and_open(dues_list_sheet(*in_, rows, w, QDate::currentDate()), QStringLiteral("sendika_aidat"));
    if (!r.ok()) ui::message(r.error);
  }

  std::shared_ptr<FsenaidInput> in_;
  QComboBox *union_ = nullptr, *sex_ = nullptr;
  QLineEdit *union_code_ = nullptr, *without_sex_ = nullptr, *without_union_ = nullptr;
  QCheckBox *year_on_ = nullptr, *month_on_ = nullptr;
  QSpinBox *year_ = nullptr, *month_ = nullptr;
  // True just while create_next reloads the list.
  bool loading_period_ = false;
};

}  // namespace

// Opens the screen. The screen lives on this function's stack and the connected lambdas hold it by
// reference, which holds good because exec is the last call before it goes out of scope.
void fsenaid(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<FsenaidInput>(context.db, context.state);
  FsenaidScreen s(in, context);
  // The button is found by its object name; if there is none, the screen still opens, without this
  // wiring.
  if (QPushButton* b = s.findChild<QPushButton*>(QStringLiteral("BBUL"))) {
    // The search button's own fill, with the counters and messages after it.
    QObject::disconnect(b, &QPushButton::clicked, nullptr, nullptr);
    QObject::connect(b, &QPushButton::clicked, &s, [&s] { s.search(); });
  }
  // Qt calls slots in the order they were connected, so this one runs after those the screen's
  // constructor attached to the same signal.
  QObject::connect(s.registry_number(), &person::RegistryNumberCombo::accepted, &s, [&s] { s.after_fill(); });
  s.start(sic_num);
  // Comes after start, since it shows the counts a fill has left in the input.
  s.after_fill();
  s.exec();
}

}  // namespace registers

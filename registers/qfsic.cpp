/*
 * Keeps the yearly grades of staff: lists them, computes and stores averages, edits single rows
 * and exports the list as a workbook. A joined statement brings grades and person data, and the
 * loader turns its rows into GradeEntry values that share one person part per person. QfsicScreen
 * holds these entries, with list row ids as positions in them, so the list is rebuilt when an
 * entry is removed. GradeForm writes one row in a transaction and then hands the new entry back to
 * the screen. Averages are calculated in memory and written in blocks, with a row by row retry for
 * a block that fails.
 */
#include "registers/qfsic.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <cstdio>

#include "frame/code_lists.h"
#include "frame/popup_menu.h"
#include "frame/register_frame.h"
#include "person/person_register.h"
#include "person/registry_number.h"
#include "platform/db/block_update.h"
#include "platform/sheet/workbook.h"
#include "platform/text/text_utils.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/progress.h"
#include "platform/ui/prompt.h"
#include "platform/text/pictures.h"

namespace registers {

namespace {

const QString browse_title = QStringLiteral("   SİCİL NOTLARI (194 - qfsic) - ");
// The mark for a positive report in the list. load_grade_list and entry_of_written_row both use
// it, so a row just edited looks like one just loaded.
const QString marked = QStringLiteral("X");

// Written by hand: the list formats three dates and three tracks for each of
// thousands of persons, and the locale's formatter costs more than the read.
QString day_text(const QDate& d) {
  // An absent date gives an empty text. 5 March 2024 becomes "05/03/2024".
  if (!d.isValid()) return {};
  int y = 0, m = 0, day = 0;
  d.getDate(&y, &m, &day);
  char buf[16];
  const int n = std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", day, m, y);
  return QString::fromLatin1(buf, n);
}

// Degree 3 and step 4 give "3/4". Two 64-bit numbers take at most 20 characters each, so with the
// slash and the closing zero 42 of the 48 bytes are the most that is used.
QString track(qint64 degree, qint64 step) {
  char buf[48];
  const int n = std::snprintf(buf, sizeof buf, "%lld/%lld", static_cast<long long>(degree), static_cast<long long>(step));
  return QString::fromLatin1(buf, n);
}

// Columns of the statement, by position: the row's own, then its person's in one.
enum Col { c_sic, c_yil, c_not, c_ort, c_im, c_ols, c_person };

// The person's columns each kind of entry reads, by position in the packed column:
// the identity and the names, then the cadre record's.
enum PersonCol { p_pnk, p_first, p_last, p_cadre, p_unv, p_ana, p_kad_der, p_eme_der, p_eme_kad, p_kaz_der,
                 p_kaz_kad, p_ode_der, p_ode_kad, p_eme_tar, p_kaz_tar, p_ode_tar, p_penalty };

// The order must follow PersonCol, since the values are later picked by position. The duty set
// ends at p_ana with 6 expressions and the cadre set runs to p_penalty with 17. Both put title and
// unit at the same two positions, so person_part can read these without knowing which set it got.
// A new column has to be added here and in the enum at the same place.
QStringList person_expressions(GradeColumns columns) {
  QStringList e = {QStringLiteral("n.SIC_NUM"), QStringLiteral("n.PER_ADI"), QStringLiteral("n.SOY_ADI"),
                   QStringLiteral("p.SIC_NUM")};
  if (columns == GradeColumns::duty) return e << QStringLiteral("p.GOR_UNV") << QStringLiteral("p.GOR_ANA");
  return e << QStringLiteral("p.KAD_UNV") << QStringLiteral("p.KAD_ANA") << QStringLiteral("p.KAD_DER")
           << QStringLiteral("p.EME_DER") << QStringLiteral("p.EME_KAD") << QStringLiteral("p.KAZ_DER")
           << QStringLiteral("p.KAZ_KAD") << QStringLiteral("p.ODE_DER") << QStringLiteral("p.ODE_KAD")
           << QStringLiteral("p.EME_TAR") << QStringLiteral("p.KAZ_TAR") << QStringLiteral("p.ODE_TAR")
           << QStringLiteral("c.KAR_TAR");
}

// What the rows of one person have in common. The penalty date is kept as a date beside its text
// in `who`, because the list has a date column for it.
struct PersonPart {
  std::shared_ptr<const GradePerson> who;
  QDate czt;
};

// `v`: the packed person columns, the empty view for NULL.
PersonPart person_part(const QStringView* v, person::DisplayNames& names, GradeColumns columns) {
  auto p = std::make_shared<GradePerson>();
  auto n = [&](int i) { return db::packed_int(v[i]); };
  person::PersonColumns who;
  // The registry number comes through a left join, so an empty value here means that the person
  // has no identity row.
  who.identity = !v[p_pnk].isEmpty();
  who.first_name = v[p_first].left(30).trimmed().toString();
  who.surname = v[p_last].left(30).trimmed().toString();
  p->AD_SOY = who.full_name().left(30);
  // The positions after p_ana are filled for the cadre set alone, so they must not be read when
  // the duty set was asked for.
  const bool cadre = columns == GradeColumns::cadre;
  // Without a matching cadre record the title, unit and tracks stay empty, instead of being looked
  // up or printed from zeros.
  if (!v[p_cadre].isEmpty()) {
    p->UNV_ADI = names.title_name(int(n(p_unv))).left(30);
    p->HIZ_ADI = names.main_unit_name(int(n(p_ana))).left(30);
    if (cadre) {
      p->KAD_DER = QString::number(n(p_kad_der)).left(2);
      p->EME = track(n(p_eme_der), n(p_eme_kad));
      p->KAZ = track(n(p_kaz_der), n(p_kaz_kad));
      p->ODE = track(n(p_ode_der), n(p_ode_kad));
      p->EME_TAR = day_text(db::packed_date(v[p_eme_tar]));
      p->KAZ_TAR = day_text(db::packed_date(v[p_kaz_tar]));
      p->ODE_TAR = day_text(db::packed_date(v[p_ode_tar]));
    }
  }
  PersonPart part;
  // This stands outside the cadre record test on purpose: the decision date comes from a join of
  // its own, so a person can have one without a cadre record.
  if (cadre) {
    part.czt = db::packed_date(v[p_penalty]);
    p->DSP = day_text(part.czt);
  }
  part.who = std::move(p);
  return part;
}

}  // namespace

// Left joins keep a grade row whose person has no identity or cadre record. The penalty table is
// grouped by person before it is joined; joined directly, a person with three decisions would get
// every grade row three times. That join is added for the cadre set only, as the duty set does not
// refer to `c`.
QString grade_list_statement(db::Database& db, GradeColumns columns) {
  // The person's columns come once, on the person's first row (the rows come by person and year).
  QString sql = QStringLiteral(
                    "SELECT f.SIC_NUM, f.YIL, f.NOTT, f.ORT_NOT, f.IM, f.OLS, %4"
                    " FROM %1 f LEFT JOIN %2 n ON n.SIC_NUM = f.SIC_NUM LEFT JOIN %3 p ON p.SIC_NUM = f.SIC_NUM")
                    .arg(db.table_ref(schema::Fsic::def()), db.table_ref(schema::Pnk::def()),
                         db.table_ref(schema::Fpkad::def()),
                         db::once_per_key(db::packed_columns(db, person_expressions(columns)),
                                          QStringLiteral("f.SIC_NUM"), QStringLiteral("ORDER BY f.YIL")));
  // The latest decision date, whatever order the rows come in.
  if (columns == GradeColumns::cadre)
    sql += QStringLiteral(" LEFT JOIN (SELECT SIC_NUM, MAX(KAR_TAR) AS KAR_TAR FROM %1 GROUP BY SIC_NUM) c"
                          " ON c.SIC_NUM = f.SIC_NUM")
               .arg(db.table_ref(schema::Fcez::def()));
  // load_grade_list depends on this order: a person's rows must be adjacent, and the lowest year
  // must come first because that row carries the packed columns.
  return sql + QStringLiteral(" ORDER BY f.SIC_NUM, f.YIL");
}

// Reads the whole grade list in one pass. Person data is unpacked when the registry number changes
// and reused for the rows that follow, so names and titles are looked up once a person and not
// once a year.
std::vector<GradeEntry> load_grade_list(db::Database& db, person::DisplayNames& names, int* code,
                                        GradeColumns columns) {
  static const QString one = QStringLiteral("1"), zero = QStringLiteral("0");
  std::vector<GradeEntry> out;
  out.reserve(4096);
  db::Cursor c = db.stream(grade_list_statement(db, columns));
  const qsizetype person_count = person_expressions(columns).size();
  // Sized for the larger set, 17 views; the duty set fills the first 6.
  QStringView fields[p_penalty + 1];
  PersonPart part;
  // Starting at -1 makes a first row with number 0 count as a new person too.
  qint64 last = -1;
  int st;
  while ((st = c.next()) == db::status::ok) {
    GradeEntry e;
    e.SIC_NUM = c.int_at(c_sic);
    if (e.SIC_NUM != last) {
      // The views in `fields` do not own their characters, so `packed` has to live until
      // person_part has copied what it needs. It must not become a temporary inside the call
      // below.
      const QString packed = c.value(c_person).toString();
      db::unpack_columns(packed, fields, int(person_count));
      part = person_part(fields, names, columns);
      last = e.SIC_NUM;
    }
    e.YIL = int(c.int_at(c_yil));
    e.NOTT = int(c.int_at(c_not));
    e.ORT_NOT = c.real_at(c_ort);
    e.IM = c.text_at(c_im, 1).trimmed();
    const qint64 ols = c.int_at(c_ols);
    // The cadre list shows "X" or nothing, while the duty list carries "1" or "0". Code that tests
    // OLS has to know which set was loaded.
    e.OLS = columns == GradeColumns::cadre ? (ols == 1 ? marked : QString()) : (ols == 1 ? one : zero);
    // The pointer is shared: a person with ten years of grades has ten entries and one
    // GradePerson.
    e.who = part.who;
    e.CZT = part.czt;
    out.push_back(std::move(e));
  }
  // The end of the rows counts as ok. After any other status the caller still gets the entries
  // read so far, so it must look at the code before trusting the list to be complete.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// The fifth column names the source of the cadre data: 1 for the first table, 2 for the second, 0
// for neither. A person found in both counts as 1, and a column that is NULL in the first is then
// filled from the second.
QString person_grades_statement(db::Database& db) {
  // The number stands in for a row of its own, so a person without grades still brings
  // the identity and cadre columns; the cadre tables hold one row a person at most.
  return QStringLiteral(
             "SELECT n.SIC_NUM, n.TC_NUM, n.PER_ADI, n.SOY_ADI,"
             " CASE WHEN p.SIC_NUM IS NOT NULL THEN 1 WHEN t.SIC_NUM IS NOT NULL THEN 2 ELSE 0 END,"
             " COALESCE(p.GOR_UNV, t.GOR_UNV), COALESCE(p.GOR_ANA, t.GOR_ANA), COALESCE(p.KAD_ANA, t.KAD_ANA),"
             " COALESCE(p.KAD_ALT, t.KAD_ALT), COALESCE(p.KAD_ABD, t.KAD_ABD),"
             " f.SIC_NUM, f.YIL, f.NOTT, f.ORT_NOT, f.IM"
             " FROM (SELECT CAST(:s AS BIGINT) AS S) d LEFT JOIN %1 n ON n.SIC_NUM = d.S"
             " LEFT JOIN %2 p ON p.SIC_NUM = d.S LEFT JOIN %3 t ON t.SIC_NUM = d.S"
             " LEFT JOIN %4 f ON f.SIC_NUM = d.S ORDER BY f.SIC_NUM, f.YIL")
      .arg(db.table_ref(schema::Pnk::def()), db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fterk::def()),
           db.table_ref(schema::Fsic::def()));
}

PersonGrades load_person_grades(db::Database& db, qint64 sic_num, int* code) {
  PersonGrades g;
  db::Cursor c = db.stream(person_grades_statement(db), {{QStringLiteral(":s"), sic_num}});
  int st;
  bool first = true;
  while ((st = c.next()) == db::status::ok) {
    // Columns 0 to 9 repeat on each row of the join, so they are taken from the first one only.
    if (first) {
      first = false;
      g.identity = !c.is_null(0);
      g.TC_NUM = c.text_at(1, 11).trimmed();
      g.PER_ADI = c.text_at(2, 30).trimmed();
      g.SOY_ADI = c.text_at(3, 30).trimmed();
      g.cadre_source = int(c.int_at(4));
      g.GOR_UNV = int(c.int_at(5));
      g.GOR_ANA = int(c.int_at(6));
      g.KAD_ANA = int(c.int_at(7));
      g.KAD_ALT = int(c.int_at(8));
      g.KAD_ABD = int(c.int_at(9));
    }
    // A person without grades yields a single row whose grade columns are NULL. It has given the
    // identity above and adds no entry.
    if (c.is_null(10)) continue;
    GradeEntry e;
    e.SIC_NUM = c.int_at(10);
    e.YIL = int(c.int_at(11));
    e.NOTT = int(c.int_at(12));
    e.ORT_NOT = c.real_at(13);
    e.IM = c.text_at(14, 1).trimmed();
    g.grades.push_back(std::move(e));
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return g;
}

// One queue for the whole process, created at the first call. It is handed out by reference and
// keeps its content between calls, so its users share it and have to empty it themselves.
std::vector<GradeEntry>& grade_queue() {
  static std::vector<GradeEntry> queue;
  return queue;
}

// Two kinds of result: the messages name the single rows that were refused, while the code tells
// whether the surrounding transaction could start and commit. An ok code can therefore come with
// messages.
QStringList write_grade_averages(db::Database& db, const std::vector<GradeEntry>& entries, int* code) {
  QStringList messages;
  const QString sql = QStringLiteral("UPDATE %1 SET ORT_NOT = :o WHERE SIC_NUM = :s AND YIL = :y")
                          .arg(db.table_ref(schema::Fsic::def()));
  auto write = [&](const GradeEntry& e) {
    int rows = 0;
    const int st = db.exec(sql, {{QStringLiteral(":o"), e.ORT_NOT}, {QStringLiteral(":s"), e.SIC_NUM},
                                 {QStringLiteral(":y"), e.YIL}},
                           &rows);
    if (st != db::status::ok) return st;
    // An UPDATE that matches nothing still succeeds, so the row count is what reveals a grade that
    // has since disappeared.
    return rows == 0 ? int(db::status::not_found) : int(db::status::ok);
  };
  // Names the row in a message: number 12345 and year 2023 give "12345..2023".
  auto where = [](const GradeEntry& e) { return QString::number(e.SIC_NUM) + QStringLiteral("..") + QString::number(e.YIL); };
  // The rows go in blocks of one statement each, under a savepoint; a block that
  // fails or misses a row is taken back and written again row by row, each row
  // under a savepoint of its own, so one refused row leaves the others written.
  db::Transaction unit(db, 1, db::Transaction::all_or_nothing);
  if (unit.status() != db::status::ok) {
    if (code) *code = unit.status();
    return messages;
  }
  // The two key columns come before the value column, and the loop below fills `values` in this
  // same order: number, year, average.
  db::BlockUpdate averages(db, schema::Fsic::def(), {QStringLiteral("SIC_NUM"), QStringLiteral("YIL")},
                           {QStringLiteral("ORT_NOT")});
  // The block is cut down to what one statement can take. It has to be at least 1, or the loop
  // below would not advance. With 250 entries and a block of 100 the ranges are 0 to 100, 100 to
  // 200 and 200 to 250.
  const size_t block = std::min<size_t>(grade_average_block_rows, averages.max_rows());
  std::vector<QVariant> values;
  for (size_t from = 0; from < entries.size(); from += block) {
    const size_t to = std::min(entries.size(), from + block);
    values.clear();
    for (size_t i = from; i < to; ++i) {
      values.emplace_back(entries[i].SIC_NUM);
      values.emplace_back(entries[i].YIL);
      values.emplace_back(entries[i].ORT_NOT);
    }
    bool clean = false;
    {
      db::Transaction whole(db, 1, db::Transaction::all_or_nothing);
      int rows = 0;
      // The tests stop at the first failure, so the commit is reached only when the number of rows
      // written equals the size of the block. The inner braces end this transaction before the
      // retry begins; without them the single rows would be written inside the failed one.
      clean = whole.status() == db::status::ok && averages.write(values, &rows) == db::status::ok &&
              size_t(rows) == to - from && whole.commit() == db::status::ok;
    }
    if (clean) continue;
    for (size_t i = from; i < to; ++i) {
      db::Transaction one(db, 1, db::Transaction::all_or_nothing);
      const int st = write(entries[i]);
      if (st == db::status::ok && one.commit() == db::status::ok) continue;
      // Only a row that was not there gets the "get" text; a failed write and a failed commit of
      // the single row share the other one.
      messages << where(entries[i]) + (st == db::status::not_found ? QStringLiteral("  get hatası oluştu..")
                                                                   : QStringLiteral("  kayıt put hatası oluştu.."));
    }
  }
  const int st = unit.commit();
  if (code) *code = st;
  return messages;
}

// A failed load returns at once, so averages worked out from part of a person's years are never
// stored. After a good load, run.code is set anew by the writing step. The duty columns are enough
// here and spare the penalty join.
AverageRun recompute_grade_averages(db::Database& db, person::DisplayNames& names) {
  AverageRun run;
  run.entries = load_grade_list(db, names, &run.code, GradeColumns::duty);
  if (run.code != db::status::ok) return run;
  running_averages(run.entries);
  run.messages = write_grade_averages(db, run.entries, &run.code);
  return run;
}

// Builds its result in memory and writes nothing back. The stored OLS and average are cleared
// first, so what mark_positive_report_years leaves in the entries does not mix with old values.
std::vector<GradeEntry> positive_report_list(db::Database& db, person::DisplayNames& names, int* code) {
  std::vector<GradeEntry> entries = load_grade_list(db, names, code, GradeColumns::duty);
  for (GradeEntry& e : entries) {
    e.OLS.clear();  // the working list carries no positive report of its own
    e.ORT_NOT = 0;
  }
  mark_positive_report_years(entries);
  return entries;
}

// Builds the list entry from the row in hand, without running the large list statement again; only
// the person is read. Tracks, their dates and the penalty date are not filled, so they are blank
// in the list until the next full load.
GradeEntry entry_of_written_row(db::Database& db, person::DisplayNames& names, const schema::Fsic& row) {
  GradeEntry e;
  e.SIC_NUM = row.SIC_NUM;
  e.YIL = int(row.YIL);
  e.NOTT = int(row.NOTT);
  e.ORT_NOT = row.ORT_NOT;
  e.IM = row.IM.trimmed();
  e.OLS = row.OLS == 1 ? marked : QString();
  const person::PersonColumns p = person::load_person_columns(db, row.SIC_NUM);
  auto who = std::make_shared<GradePerson>();
  who->AD_SOY = p.full_name().left(30);
  if (p.active()) {
    who->UNV_ADI = names.title_name(p.duty_title).left(30);
    who->HIZ_ADI = names.main_unit_name(p.gor_ana).left(30);
  }
  e.who = std::move(who);
  return e;
}

// Rows 1 and 2 hold the titles, row 4 the headings, and the entries start at row 5 across the
// columns A to P. The order is that of `entries`.
sheet::Workbook step_candidates_sheet(const std::vector<GradeEntry>& entries, const QDate& today) {
  sheet::Workbook book;
  book.set_caption(QStringLiteral("KADEME ALACAK PERSONEL LİSTESİ"));
  sheet::Worksheet& ws = book.sheet();
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
  ws.font_name("A1:P1000", QStringLiteral("Tahoma"));
  ws.font_size("A1:P1000", 7);
  ws.merge("A1:P1");
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.merge("A2:P2");
  ws.set(2, 1, QStringLiteral("KADEME ALACAK PERSONEL LİSTESİ (") + day_text(today) + QStringLiteral(")"));
  // Each track takes two columns, the track and its date. The heading stands over the date, so
  // "EME" is above column 12 and column 11 has none. An empty text here leaves the cell untouched.
  const char* const heads[] = {"SİCİL", "UNVAN", "AD-SOYAD", "BİRİMİ", "YIL", "NOT", "ORT", "OLS",
                               "DSP",   "KD",    "",         "EME",    "",    "KAZ", "",    "ODE"};
  for (int c = 0; c < 16; ++c)
    if (*heads[c]) ws.set(4, c + 1, QString::fromUtf8(heads[c]));
  // `r` is the next free row. With no entries it stays 5, and the number format further down is
  // skipped, since its range would run from 5 back to 4.
  int r = 5;
  for (const GradeEntry& e : entries) {
    const GradePerson& p = e.person();
    // Number, year, grade and average go in as numbers, so the sheet can sort and sum them; the
    // other columns are texts.
    ws.set(r, 1, double(e.SIC_NUM));
    ws.set(r, 2, p.UNV_ADI);
    ws.set(r, 3, p.AD_SOY);
    ws.set(r, 4, p.HIZ_ADI);
    ws.set(r, 5, double(e.YIL));
    ws.set(r, 6, double(e.NOTT));
    ws.set(r, 7, e.ORT_NOT);
    ws.set(r, 8, e.OLS);
    ws.set(r, 9, p.DSP);
    ws.set(r, 10, p.KAD_DER);
    ws.set(r, 11, p.EME);
    ws.set(r, 12, p.EME_TAR);
    ws.set(r, 13, p.KAZ);
    ws.set(r, 14, p.KAZ_TAR);
    ws.set(r, 15, p.ODE);
    ws.set(r, 16, p.ODE_TAR);
    ws.select(sheet::Range(r, 1));
    ++r;
  }
  // The three tracks stay texts ("3/4" is no date): one format over each column's rows,
  // not three a row, which cost more than the rest of the sheet.
  if (r > 5)
    for (int c : {11, 13, 15}) ws.number_format(sheet::Range(5, c, r - 1, c), QStringLiteral("@"));
  const std::pair<const char*, int> widths[] = {{"A1", 4}, {"B1:D1", 15}, {"E1:H1", 3}, {"I1", 7}, {"J1", 2},
                                                {"K1", 3}, {"L1", 7},     {"M1", 3},    {"N1", 7}, {"O1", 3},
                                                {"P1", 7}};
  for (const auto& [range, w] : widths) ws.column_width(range, w);
  return book;
}

// ---------------------------------------------------------------- the screen

namespace {

class GradeForm;

// Owns the entries and the list that shows them. The public methods are what GradeForm uses to put
// its saved row into the list, so the form never touches entries_ itself.
class QfsicScreen : public ui::Screen {
 public:
  explicit QfsicScreen(frame::ScreenContext& c);

  void find();
  void add_entry(const GradeEntry& e);
  void replace_selected(const GradeEntry& e);
  frame::ScreenContext& context() { return ctx_; }
  person::DisplayNames& names() { return names_; }
  // Points into entries_, so the result is valid only until that vector changes; null when no row
  // is selected.
  const GradeEntry* selected() const;
  QString flags() const { return ctx_.state.rights.group(qfsic_rights_group); }

 private:
  void show_entries();
  QVariantList values_of(const GradeEntry& e) const;
  void open_form(bool adding);
  void remove_row();
  void drop_from_list();
  void export_sheet();
  void recompute();
  void window_averages();
  void option_clicked(int option, bool checked);
  StepYears years() const;
  void refresh_captions();
  void popup(const QPoint& at);

  frame::ScreenContext& ctx_;
  person::DisplayNames names_;
  std::vector<GradeEntry> entries_;
  StepOptions options_;
  person::RegistryNumberCombo* sic_ = nullptr;
  QLabel* name_ = nullptr;
  QLabel* count_ = nullptr;
  QCheckBox* all_ = nullptr;
  ui::ListBox* list_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* compute_ = nullptr;
  QCheckBox* option_[StepOptions::count] = {};
  QLineEdit *positive_from_ = nullptr, *positive_to_ = nullptr, *complete_from_ = nullptr, *complete_to_ = nullptr;
  QLineEdit* penalty_date_ = nullptr;
};

// Adds or changes one grade row. After a change it stays open on the same row; after an add it
// moves on to the person's next year. as_read_ is the row as stored and adding_ decides between
// the two ways of saving, so the two must be changed together.
class GradeForm : public ui::Screen {
 public:
  GradeForm(QfsicScreen& owner, bool adding, const schema::Fsic& row)
      : ui::Screen(ui::record_title(browse_title, owner.flags()), &owner), owner_(owner), adding_(adding), as_read_(row) {
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    sic_ = ui::digits_entry(this, QStringLiteral("SIC_NUM"), 7);
    form->addRow(QStringLiteral("Sicil No"), sic_);
    year_ = new QSpinBox(this);
    year_->setObjectName(QStringLiteral("YIL"));
    year_->setRange(0, 9999);
    form->addRow(QStringLiteral("Yıl"), year_);
    grade_ = ui::digits_entry(this, QStringLiteral("NOTT"), 3);
    form->addRow(QStringLiteral("Not"), grade_);
    mark_ = new QLineEdit(this);
    mark_->setObjectName(QStringLiteral("IM"));
    mark_->setMaxLength(1);
    form->addRow(QStringLiteral("IM"), mark_);
    positive_ = new QCheckBox(QStringLiteral("Olumlu sicil aldı"), this);
    positive_->setObjectName(QStringLiteral("OLS"));
    form->addRow(QString(), positive_);
    average_ = new QLineEdit(this);
    average_->setObjectName(QStringLiteral("ORT_NOT"));
    // Up to three digits and two decimals, with a comma or a point between them; typed() turns the
    // comma into a point.
    average_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}([.,]\\d{0,2})?")), average_));
    form->addRow(QStringLiteral("Ortalama"), average_);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = make_button(QStringLiteral("BKABUL"), QStringLiteral("Kabül"));
    auto* cancel = make_button(QStringLiteral("BIPTAL"), QStringLiteral("İptal"));
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    ok->setDefault(true);
    for (auto* b : {ok, cancel, quit}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &GradeForm::accept_pressed);
    connect(cancel, &QPushButton::clicked, this, &GradeForm::cancel_pressed);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    if (adding_) {
      schema::Fsic empty;
      // A new entry starts with last year: a form opened in 2025 proposes 2024.
      empty.YIL = QDate::currentDate().year() - 1;
      show_row(empty);
    } else {
      show_row(row);
      grade_->setFocus();
    }
  }

 private:
  void show_row(const schema::Fsic& r) {
    // Number 0 means no person yet and shows as an empty field, which typed() reads back as 0.
    sic_->setText(r.SIC_NUM ? QString::number(r.SIC_NUM) : QString());
    year_->setValue(int(r.YIL));
    grade_->setText(QString::number(r.NOTT));
    mark_->setText(r.IM.trimmed());
    positive_->setChecked(r.OLS == 1);
    average_->setText(QString::number(r.ORT_NOT, 'f', 2));
  }
  schema::Fsic typed() const {
    // Starts from the stored row, so columns without a field on the form keep their values when it
    // is written.
    schema::Fsic r = as_read_;
    r.SIC_NUM = sic_->text().trimmed().toLongLong();
    r.YIL = year_->value();
    r.NOTT = grade_->text().trimmed().toLongLong();
    r.IM = mark_->text().left(1);
    r.OLS = positive_->isChecked() ? 1 : 0;
    r.ORT_NOT = QString(average_->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    return r;
  }
  // The order is right, key, refusal for the person, write, list. Each failure returns with the
  // fields as typed, and the list is touched only after the commit, so it does not show a row that
  // was not stored.
  void accept_pressed() {
    db::Database& db = owner_.context().db;
    const frame::LoginState& state = owner_.context().state;
    schema::Fsic row = typed();
    if (adding_) {
      if (!frame::check_add_right(state, qfsic_rights_group)) return;
      // Number and year form the key of the row, so an add without either of them stops here, with
      // no message.
      if (row.SIC_NUM == 0 || row.YIL == 0) return;
    } else if (!frame::check_change_right(state, qfsic_rights_group)) {
      return;
    }
    if (const QString why = person::person_row_refusal(db, row.record()); !why.isEmpty()) {
      ui::message(why);
      return;
    }
    int st;
    {
      // The block ends the transaction before a message is shown, so it is not held open while the
      // user reads. Each step runs only if the one before it was ok, and the first failing status
      // is what gets reported.
      db::Transaction tx(db, 1);
      st = tx.status();
      if (st == db::status::ok) st = adding_ ? db.add(row) : db.put(as_read_, row);
      if (st == db::status::ok) st = tx.commit();
    }
    if (st != db::status::ok) {
      ui::message(db::error_message(st));
      return;  // the form keeps what was typed
    }
    const GradeEntry e = entry_of_written_row(db, owner_.names(), row);
    if (!adding_) {
      // The stored row is now this one; a second press of the button must start from it and not
      // from the row read when the form was opened.
      as_read_ = row;
      owner_.replace_selected(e);
      return;
    }
    owner_.add_entry(e);
    // Prepares the next year of the same person: after 2023 the form shows 2024 with the grade,
    // mark and average emptied. The number and the positive report tick stay, so a run of years
    // can be typed by entering grades alone.
    row.YIL += 1;
    row.NOTT = 0;
    row.IM.clear();
    row.ORT_NOT = 0;
    show_row(row);
    grade_->setFocus();
    grade_->selectAll();
  }
  // Empties the form without closing it. From here on accept_pressed asks for the add right, even
  // if the form was opened to change a row.
  void cancel_pressed() {
    schema::Fsic empty;
    empty.YIL = QDate::currentDate().year() - 1;
    adding_ = true;  // an emptied form adds
    // typed() starts from as_read_, so without this reset the columns not shown on the form would
    // pass from the old row into the new one.
    as_read_ = empty;
    show_row(empty);
    sic_->setFocus();
  }

  QfsicScreen& owner_;
  bool adding_;
  schema::Fsic as_read_;
  QLineEdit* sic_ = nullptr;
  QSpinBox* year_ = nullptr;
  QLineEdit* grade_ = nullptr;
  QLineEdit* mark_ = nullptr;
  QCheckBox* positive_ = nullptr;
  QLineEdit* average_ = nullptr;
};

QfsicScreen::QfsicScreen(frame::ScreenContext& c)
    : ui::Screen(ui::record_title(browse_title, c.state.rights.group(qfsic_rights_group)), c.parent),
      ctx_(c),
      names_(c.db, c.state.code_lists.get()) {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Sicil No"), this));
  const frame::CodeLists* lists = c.state.code_lists.get();
  // Without loaded code lists the combo gets a null name list.
  sic_ = new person::RegistryNumberCombo(lists ? &lists->ADSOYQUE : nullptr, this);
  top->addWidget(sic_);
  name_ = new QLabel(this);
  name_->setObjectName(QStringLiteral("ADSOYX"));
  name_->setMinimumWidth(200);
  top->addWidget(name_);
  all_ = new QCheckBox(QStringLiteral("Tüm bilgileri göster"), this);
  all_->setObjectName(QStringLiteral("TUM"));
  all_->setChecked(true);
  top->addWidget(all_);
  auto* find_button = make_button(QStringLiteral("BBUL"), QStringLiteral("BUL"));
  top->addWidget(find_button);
  count_ = new QLabel(QStringLiteral("0"), this);
  count_->setObjectName(QStringLiteral("KISI"));
  top->addWidget(count_);
  top->addStretch(1);
  layout->addLayout(top);

  list_ = new ui::ListBox(this);
  list_->setObjectName(QStringLiteral("LST"));
  using ui::column;
  const Qt::Alignment right = Qt::AlignRight;
  // The 21 columns stand in the order in which values_of returns its values; a column added to one
  // must be added to the other at the same place.
  list_->list()->set_columns({column("", 1), column("Sicil", 6, right), column("UNVAN", 16), column("AD - SOYAD", 18),
                              column("BİRİM", 16), column("İM", 2), column("YIL", 4, right), column("NOT", 3, right),
                              column("O-NOT", 6, right), column("OS", 2), column("DSP", 10), column("HT", 2),
                              column("KD", 2, right), column("", 5), column("EME", 10), column("", 5),
                              column("KAZ", 10), column("", 5), column("ODE", 10), column("", 10, Qt::AlignLeft, "d06"),
                              column("", 2)});
  layout->addWidget(list_, 1);

  auto* box = new QGroupBox(this);
  auto* grid = new QVBoxLayout(box);
  auto year_entry = [&](const char* label, int value) {
    auto* e = ui::digits_entry(box, QString::fromLatin1(label), 4);
    // The text is set before the signal is connected. Otherwise refresh_captions would run here
    // and years() would read the entry fields that are still null.
    e->setText(QString::number(value));
    e->setMaximumWidth(50);
    connect(e, &QLineEdit::textChanged, this, &QfsicScreen::refresh_captions);
    return e;
  };
  const StepYears d;
  positive_from_ = year_entry("YIL2A", d.positive_from);
  positive_to_ = year_entry("YIL2B", d.positive_to);
  complete_from_ = year_entry("YIL4A", d.complete_from);
  complete_to_ = year_entry("YIL4B", d.complete_to);
  penalty_date_ = new QLineEdit(text::day_month_year(d.penalty_after), box);
  penalty_date_->setObjectName(QStringLiteral("DIS_TAR"));
  penalty_date_->setMaximumWidth(90);
  connect(penalty_date_, &QLineEdit::textChanged, this, &QfsicScreen::refresh_captions);
  for (int i = 0; i < StepOptions::count; ++i) {
    auto* row = new QHBoxLayout;
    option_[i] = new QCheckBox(box);
    option_[i]->setObjectName(QStringLiteral("OPT%1").arg(i + 1));
    // The options stay off until find() has loaded a list and options_ says which of them may be
    // used.
    option_[i]->setEnabled(false);
    row->addWidget(option_[i], 1);
    // The index runs from 0 and the options from 1, so these branches put the year fields beside
    // options 2 and 4 and the penalty date beside option 3.
    if (i == 1) {
      row->addWidget(positive_from_);
      row->addWidget(positive_to_);
    } else if (i == 2) {
      row->addWidget(new QLabel(QStringLiteral("Ceza tarihi"), box));
      row->addWidget(penalty_date_);
    } else if (i == 3) {
      row->addWidget(complete_from_);
      row->addWidget(complete_to_);
    }
    grid->addLayout(row);
    // `clicked` comes from the user only, not from a setChecked in code, so a state set by the
    // program does not start an option.
    connect(option_[i], &QCheckBox::clicked, this, [this, i](bool on) { option_clicked(i + 1, on); });
  }
  grid->addWidget(new QLabel(QStringLiteral("Hesaplamada IM : X (olumlu sicil alanlar) hesaplama dışı tutulur.."), box));
  refresh_captions();
  layout->addWidget(box);

  auto* buttons = new QHBoxLayout;
  compute_ = make_button(QStringLiteral("BISLEM"), QStringLiteral("İslem"));
  auto* window = make_button(QStringLiteral("BORTHESAP"), QStringLiteral("Ort. Hesap"));
  auto* add = make_button(QStringLiteral("BEKLE"), QStringLiteral("Ekle"));
  auto* change = make_button(QStringLiteral("BDUZELT"), QStringLiteral("Düzelt"));
  auto* del = make_button(QStringLiteral("BSIL"), QStringLiteral("Sil"));
  auto* drop = make_button(QStringLiteral("BLISTEDENSIL"), QStringLiteral("Listeden sil"));
  auto* sheet_button = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
  auto* summary = make_button(QStringLiteral("BSICOZ"), QStringLiteral("Sicil Özeti"));
  auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  bar_ = new QProgressBar(this);
  bar_->setObjectName(QStringLiteral("PB"));
  bar_->setRange(0, 40);
  bar_->setTextVisible(false);
  bar_->setMaximumWidth(120);
  for (auto* b : {compute_, window, add, change, del, drop, sheet_button, summary}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(bar_);
  buttons->addWidget(quit);
  layout->addLayout(buttons);
  // The button depends on a screen that may not be registered; it is then disabled with a tooltip,
  // so a press cannot ask for a screen that is not there.
  if (!frame::screen_exists(QStringLiteral("faksicoz"))) {
    summary->setEnabled(false);
    summary->setToolTip(QStringLiteral("Henüz yok"));
  }

  connect(find_button, &QPushButton::clicked, this, &QfsicScreen::find);
  connect(add, &QPushButton::clicked, this, [this] { open_form(true); });
  connect(change, &QPushButton::clicked, this, [this] { open_form(false); });
  connect(list_, &ui::ListBox::row_activated, this, [this](int) { open_form(false); });
  connect(del, &QPushButton::clicked, this, &QfsicScreen::remove_row);
  connect(drop, &QPushButton::clicked, this, &QfsicScreen::drop_from_list);
  connect(sheet_button, &QPushButton::clicked, this, &QfsicScreen::export_sheet);
  connect(compute_, &QPushButton::clicked, this, &QfsicScreen::recompute);
  connect(window, &QPushButton::clicked, this, &QfsicScreen::window_averages);
  connect(summary, &QPushButton::clicked, this, [this] {
    // Takes the number in the box and not the selected row. Selecting a row copies its number
    // there, so this serves both a typed person and a chosen one.
    const qint64 n = sic_->value();
    if (n == 0) return;
    frame::ScreenContext inner{ctx_.db, ctx_.state, this};
    frame::open_screen(QStringLiteral("faksicoz"), inner, n);
  });
  connect(quit, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &ui::ListBox::current_row_changed, this, [this](int) {
    if (const GradeEntry* e = selected()) sic_->set_value(e->SIC_NUM);
  });
  connect(list_, &ui::ListBox::row_menu, this, [this](int, const QPoint& at) { popup(at); });
  resize(1100, 640);
}

// Gives the values in the column order set in the constructor. Zero in FLG or OLSX becomes an
// empty cell. The average is shown with two decimals, and CZT goes in as a date because its column
// formats it.
QVariantList QfsicScreen::values_of(const GradeEntry& e) const {
  const GradePerson& p = e.person();
  return {e.FLG ? QVariant(e.FLG) : QVariant(QString()), e.SIC_NUM, p.UNV_ADI, p.AD_SOY, p.HIZ_ADI, e.IM, e.YIL,
          e.NOTT, QString::number(e.ORT_NOT, 'f', 2), e.OLS, p.DSP, e.HATA, p.KAD_DER, p.EME, p.EME_TAR, p.KAZ,
          p.KAZ_TAR, p.ODE, p.ODE_TAR, e.CZT, e.OLSX ? QVariant(e.OLSX) : QVariant(QString())};
}

// Replaces the whole list, which makes row ids and positions in entries_ agree again. Selecting
// the last row also changes the number in the box through current_row_changed.
void QfsicScreen::show_entries() {
  std::vector<QVariantList> rows;
  rows.reserve(entries_.size());
  ui::RowProgress progress(bar_, 40);
  for (const GradeEntry& e : entries_) {
    rows.push_back(values_of(e));
    progress.step();
  }
  list_->list()->set_rows(std::move(rows));
  count_->setText(QString::number(entries_.size()));
  if (!entries_.empty()) list_->select_row(int(entries_.size()) - 1);
}

const GradeEntry* QfsicScreen::selected() const {
  const int row = list_->current_row();
  if (row < 0 || row >= list_->list()->size()) return nullptr;
  // The row id, not the place on the screen, is the index into entries_. Both ends are checked, so
  // a row without a matching entry counts as no selection.
  const int id = list_->list()->row_id(row);
  return id >= 0 && id < int(entries_.size()) ? &entries_[size_t(id)] : nullptr;
}

void QfsicScreen::find() {
  const qint64 n = sic_->value();
  // The name is looked up on each search; the list is read again only when the box for all
  // information is ticked. Number 0 clears the name.
  name_->setText(n ? person::load_person_columns(ctx_.db, n).full_name() : QString());
  if (!all_->isChecked()) return;
  int code = 0;
  entries_ = load_grade_list(ctx_.db, names_, &code);
  // A failed load still shows the rows read before it, after the message.
  if (code != db::status::ok) ui::message(db::error_message(code));
  show_entries();
  options_.list_loaded(entries_.empty());
  for (int i = 0; i < StepOptions::count; ++i) option_[i]->setEnabled(options_.enabled(i + 1));
}

void QfsicScreen::add_entry(const GradeEntry& e) {
  // Row ids are the positions in entries_: the list is rebuilt whenever an entry leaves it.
  entries_.push_back(e);
  // Added at the end of both, so the new row's id equals the entry's position without a rebuild.
  list_->list()->append_row(values_of(e));
  list_->select_row(list_->list()->size() - 1);
  count_->setText(QString::number(entries_.size()));
}

// The number of entries does not change, so the other ids stay right and replacing the one row is
// enough.
void QfsicScreen::replace_selected(const GradeEntry& e) {
  const int row = list_->current_row();
  if (!selected()) return;
  const int id = list_->list()->row_id(row);
  entries_[size_t(id)] = e;
  list_->list()->replace_row(row, values_of(e));
}

void QfsicScreen::open_form(bool adding) {
  schema::Fsic row;
  if (!adding) {
    const GradeEntry* e = selected();
    if (!e) return;
    row.SIC_NUM = e->SIC_NUM;
    row.YIL = e->YIL;
    // An entry holds only what the list shows, so the full row is read by its key before editing.
    // If it cannot be read, the form does not open.
    if (ctx_.db.get(row) != db::status::ok) return;
  }
  GradeForm form(*this, adding, row);
  form.exec();
}

// Right, selection and question come first, then the delete in a transaction. The entry leaves the
// list only after the commit; a failure leaves the list as it was.
void QfsicScreen::remove_row() {
  if (!frame::check_delete_right(ctx_.state, qfsic_rights_group)) return;
  const GradeEntry* e = selected();
  if (!e) return;
  if (!ui::ask_yes_no(QStringLiteral("Silinecek Eminmisin ..!"))) return;
  schema::Fsic row;
  row.SIC_NUM = e->SIC_NUM;
  row.YIL = e->YIL;
  int st;
  {
    db::Transaction tx(ctx_.db, 1);
    st = tx.status();
    // Reading the row first distinguishes one that is already gone, which gets its own message,
    // from a delete that fails.
    if (st == db::status::ok) st = ctx_.db.get(row);
    if (st == db::status::not_found) {
      ui::message(QStringLiteral("Seçme yok"));
      return;
    }
    if (st == db::status::ok) st = ctx_.db.del(row);
    if (st == db::status::ok) st = tx.commit();
  }
  if (st != db::status::ok) {
    ui::message(db::error_message(st));
    return;
  }
  drop_from_list();
}

void QfsicScreen::drop_from_list() {
  const int row = list_->current_row();
  if (!selected()) return;
  // Every later entry moves down by one, so with entry 2 gone the former 3 becomes 2. The ids in
  // the list are then out of step, which is why it is rebuilt at once.
  entries_.erase(entries_.begin() + list_->list()->row_id(row));
  show_entries();
  // Keeps the selection at the same place: dropping row 4 of five selects min(4, 3) = 3. When the
  // list is now empty this asks for row -1.
  list_->select_row(std::min(row, int(entries_.size()) - 1));
}

// Exports the entries held in memory in their own order, including averages or marks worked out on
// the screen but not stored.
void QfsicScreen::export_sheet() {
  const sheet::SaveResult r = sheet::save_and_open(step_candidates_sheet(entries_, QDate::currentDate()), QStringLiteral("qfsic"));
  if (!r.ok()) ui::message(r.error);
}

void QfsicScreen::recompute() {
  // A named object, so the pass covers the whole function; an unnamed one would end on this same
  // line.
  const db::BatchPass pass(ctx_.db);
  AverageRun run = recompute_grade_averages(ctx_.db, names_);
  // The count is taken before the entries are moved out of `run` on the next line.
  compute_->setText(QStringLiteral("İslem ") + QString::number(run.entries.size()));
  entries_ = std::move(run.entries);
  show_entries();
  // Refused rows are reported one at a time after the list is shown, and the status of the whole
  // run comes last.
  for (const QString& m : run.messages) ui::message(m);
  if (run.code != db::status::ok) ui::message(db::error_message(run.code));
}

// Shows the positive report years in place of the current list. Nothing is stored, so find()
// brings the stored values back.
void QfsicScreen::window_averages() {
  int code = 0;
  entries_ = positive_report_list(ctx_.db, names_, &code);
  if (code != db::status::ok) ui::message(db::error_message(code));
  show_entries();
}

// Reads the fields as they are while being typed in: an empty year gives 0, and a date that is
// incomplete or wrong falls back to the default penalty date.
StepYears QfsicScreen::years() const {
  StepYears y;
  y.positive_from = positive_from_->text().toInt();
  y.positive_to = positive_to_->text().toInt();
  y.complete_from = complete_from_->text().toInt();
  y.complete_to = complete_to_->text().toInt();
  bool ok = false;
  const QDate d = frame::parse_date(penalty_date_->text(), &ok);
  y.penalty_after = ok && d.isValid() ? d : StepYears{}.penalty_after;
  return y;
}

// Runs on each keystroke in the year and date fields, so the option texts always name the limits
// that would be used.
void QfsicScreen::refresh_captions() {
  const StepYears y = years();
  for (int i = 0; i < StepOptions::count; ++i)
    if (option_[i]) option_[i]->setText(option_caption(i + 1, y));
}

// `option` counts from 1, as in StepOptions. The entries are passed to accept, and after a tick
// the list is rebuilt from them. The enabled states are then read anew, since one option can
// change which others are open.
void QfsicScreen::option_clicked(int option, bool checked) {
  const QString why = options_.accept(option, checked, entries_, years());
  if (!why.isEmpty()) {
    ui::message(why);
    return;
  }
  if (checked) show_entries();
  for (int i = 0; i < StepOptions::count; ++i) option_[i]->setEnabled(options_.enabled(i + 1));
}

void QfsicScreen::popup(const QPoint& at) {
  frame::PopupHost host;
  host.print = [this] { export_sheet(); };
  // Asked when the menu needs a person; with no row selected there is no number rather than a 0.
  host.selected_sic_num = [this]() -> std::optional<qint64> {
    const GradeEntry* e = selected();
    if (!e) return std::nullopt;
    return e->SIC_NUM;
  };
  host.ignored << QStringLiteral("Istifa") << QStringLiteral("Izin");
  // Screens opened from the menu get this screen as their parent and share its database and login
  // state.
  frame::ScreenContext inner{ctx_.db, ctx_.state, this};
  frame::show_popup_menu(frame::popup_menu_records_text(), host, ctx_.state, &inner, at, this);
}

}  // namespace

void qfsic(frame::ScreenContext& context) {
  QfsicScreen s(context);
  s.exec();
}

}  // namespace registers

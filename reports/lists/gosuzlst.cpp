/*
 * Makes the list of academic staff whose terms of duty are to be extended, shown in a window and
 * written out as a sheet with signature blocks. The rows come either from one main unit or from
 * registry numbers typed by the user, and typed numbers win when both are given. Both statements
 * return the same twelve columns, so one reader, named_rows, serves them: it drains the cursor
 * first and only then looks names up. The window keeps the last result in built_, from which both
 * its list and the sheet are made, while the signers' texts live in the login state.
 */
#include "reports/lists/gosuzlst.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <map>
#include <set>
#include <unordered_map>

#include "frame/letter_controls.h"
#include "frame/lookups.h"
#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/text/pictures.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "promotions/list_fields.h"
#include "reports/headcount/list_screen.h"
#include "reports/headcount/sheet_page.h"
#include "schema/catalogue.h"
#include "platform/ui/controls.h"

namespace lists {

namespace {

// The cadre unit as the form names it: sub-unit and department, the main unit
// left out (a missing level is an empty name). One lookup per unit, not per row.
class CadreUnitNames {
 public:
  CadreUnitNames(db::Database& db, const frame::CodeLists* lists) : lookups_(db, lists) {}
  const QString& of(int ana, int alt, int abd) {
    // Packs the three codes into one key: 12, 3 and 45 give 1200030045. Keys stay distinct only
    // while the sub-unit and department codes are below 10000, and the product needs 64 bits.
    const qint64 k = (qint64(ana) * 10000 + alt) * 10000 + abd;
    auto it = names_.find(k);
    if (it == names_.end()) {
      QString name;
      // Main unit 0 means no unit: it gets an empty name without a lookup, and that answer is kept
      // too.
      if (ana != 0) {
        const frame::UnitNames u = lookups_.unit_name_path(ana, alt, abd);
        name = person::clip(u.sub) + u' ' + person::clip(u.department);
      }
      it = names_.emplace(k, name).first;
    }
    // The reference stays good while further units are added, since an unordered_map does not move
    // its elements when it grows.
    return it->second;
  }

 private:
  frame::Lookups lookups_;
  std::unordered_map<qint64, QString> names_;
};

// The columns of both statements, from 0 on: number, identity's number, first
// name, surname, title, unit triple, degree, term end, whether a cadre record
// was found, the appointment article (code list 1/42 of the title).
// A row as read; its names are looked up once the statement is read to the
// end, so no lookup runs on the connection while the rows stream in.
struct ReadRow {
  GosuzRow row;
  // While this is false the codes below stay 0 and the row's degree, term end and article keep
  // their defaults.
  bool found = false;
  int title = 0, ana = 0, alt = 0, abd = 0;
};

// The column numbers here are tied to the SELECT lists of both statements; a column added to one
// must be added to the other at the same place.
ReadRow read_row(const db::Cursor& c) {
  ReadRow r;
  r.row.SIC_NUM = c.int_at(0);
  // Column 1 comes from the identity table through a left join, so null means the number has no
  // identity and dashes stand for the name.
  r.row.ADSOY = c.is_null(1) ? QStringLiteral("---")
                             : person::clip(frame::person_full_name(c.value(2).toString(), c.value(3).toString()));
  r.found = c.int_at(10) != 0;
  // Only the statement for typed numbers can give 0 here; the one by unit selects a constant 1.
  if (!r.found) return r;
  r.title = int(c.int_at(4));
  r.ana = int(c.int_at(5));
  r.alt = int(c.int_at(6));
  r.abd = int(c.int_at(7));
  r.row.KAD_DER = int(c.int_at(8));
  r.row.SON_TAR = c.date_at(9);
  r.row.KAN_MAD = person::clip(c.value(11).toString().left(200));
  return r;
}

// The statement's rows read to the end, then named; `code` the read's status.
std::vector<GosuzRow> named_rows(db::Database& db, const frame::CodeLists* lists, db::Cursor& c, int* code) {
  std::vector<ReadRow> read;
  int st;
  while ((st = c.next()) == db::status::ok) read.push_back(read_row(c));
  // The end of the data is the normal way out and is reported as ok. With another status the rows
  // read before it are still named and returned, so a caller must look at the code to know that
  // the list is short.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  person::DisplayNames names(db, lists);
  CadreUnitNames units(db, lists);
  std::vector<GosuzRow> out;
  out.reserve(read.size());
  for (ReadRow& r : read) {
    // A number without cadre record has the empty record's title 0, named as any missing title.
    r.row.UNV_ADI = names.title_name(r.title);
    if (r.found) r.row.KAD_ADI = units.of(r.ana, r.alt, r.abd);
    out.push_back(std::move(r.row));
  }
  return out;
}

// Both ends count. With the range on, a row without a term end fails, just as a null fails the
// BETWEEN of the unit statement, so both ways of searching agree.
bool in_range(const TermRange& range, const QDate& d) {
  return !range.on || (d.isValid() && d >= range.from && d <= range.to);
}

// The code list of the appointment articles, by title.
constexpr int article_codes = 42;

}  // namespace

// Splits at commas and keeps order and repeats. "123456, 12a,,0" gives the number 123456 and the
// rejects "12a" and "0"; the empty item between the commas is dropped silently.
TypedNumbers gosuzlst_numbers(const QString& text) {
  TypedNumbers out;
  // The last item counts whether or not a comma closes it.
  for (const QString& item : text.trimmed().split(u',')) {
    const QString t = item.trimmed();
    if (t.isEmpty()) continue;
    bool ok = false;
    const qint64 n = t.toLongLong(&ok);
    // Zero, negative values and numbers too large for 64 bits are rejected along with plain text.
    if (ok && n > 0) out.numbers.push_back(n);
    else out.not_numbers << t;
  }
  return out;
}

// The date placeholders exist only when `range` is true, so the same flag must go to
// gosuzlst_unit_binds. Identity and article are left joined, so a record lacking either keeps its
// row.
QString gosuzlst_unit_statement(db::Database& db, bool range) {
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_UNV, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, "
             "p.KAD_DER, p.SON_TAR, 1, k.MANA FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM "
             "LEFT JOIN %4 k ON k.PKOD = :pkod AND k.KOD1 = :article AND k.KOD2 = p.KAD_UNV WHERE p.CAL_KOD = :cal AND p.KAD_ANA = :ana AND p.KAD_UNV BETWEEN :unv1 AND :unv2 AND p.UNI = :uni%3 "
             "ORDER BY p.KAD_UNV, p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()),
           range ? QStringLiteral(" AND p.SON_TAR BETWEEN :tr1 AND :tr2") : QString(),
           db.table_ref(schema::Kodlar::def()));
}

// The title limits 103 to 107 and the codes for :cal and :uni are fixed here, not chosen in the
// window. The two dates are added only with the range on, to match the placeholders in the
// statement.
db::Binds gosuzlst_unit_binds(int unit, const TermRange& range) {
  db::Binds b{{QStringLiteral(":cal"), 1},      {QStringLiteral(":ana"), unit}, {QStringLiteral(":unv1"), 103},
              {QStringLiteral(":unv2"), 107}, {QStringLiteral(":uni"), 1},
              {QStringLiteral(":pkod"), 1},       {QStringLiteral(":article"), article_codes}};
  if (range.on) {
    b.push_back({QStringLiteral(":tr1"), range.from});
    b.push_back({QStringLiteral(":tr2"), range.to});
  }
  return b;
}

// Here the database applies the date range, while gosuzlst_by_numbers tests it on the rows after
// reading.
std::vector<GosuzRow> gosuzlst_by_unit(db::Database& db, const frame::CodeLists* lists, int unit,
                                       const TermRange& range, int* code) {
  db::Cursor c = db.stream(gosuzlst_unit_statement(db, range.on), gosuzlst_unit_binds(unit, range));
  return named_rows(db, lists, c, code);
}

// Needs at least one number, since VALUES with no rows is not valid SQL. Two numbers give the
// placeholders :s0 and :s1. The second record table is joined only where the first has no row for
// the number, so the COALESCE columns never mix the two records of one person. Column 10 is 0 when
// neither has one. There is no ORDER BY, because the caller puts the rows back in typed order.
QString gosuzlst_numbers_statement(db::Database& db, size_t numbers) {
  QStringList marks;
  for (size_t i = 0; i < numbers; ++i) marks << QStringLiteral("(CAST(:s%1 AS BIGINT))").arg(i);
  // The typed numbers are a table of their own, so a number nobody holds still gives its row.
  return QStringLiteral(
             "SELECT s.column1, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, COALESCE(p.KAD_UNV, t.KAD_UNV), "
             "COALESCE(p.KAD_ANA, t.KAD_ANA), COALESCE(p.KAD_ALT, t.KAD_ALT), COALESCE(p.KAD_ABD, t.KAD_ABD), "
             "COALESCE(p.KAD_DER, t.KAD_DER), COALESCE(p.SON_TAR, t.SON_TAR), "
             "CASE WHEN p.SIC_NUM IS NULL AND t.SIC_NUM IS NULL THEN 0 ELSE 1 END, k.MANA "
             "FROM (VALUES %1) s LEFT JOIN %2 n ON n.SIC_NUM = s.column1 LEFT JOIN %3 p ON p.SIC_NUM = s.column1 "
             "LEFT JOIN %4 t ON t.SIC_NUM = s.column1 AND p.SIC_NUM IS NULL "
             "LEFT JOIN %5 k ON k.PKOD = :pkod AND k.KOD1 = :article AND k.KOD2 = COALESCE(p.KAD_UNV, t.KAD_UNV)")
      .arg(marks.join(QStringLiteral(", ")), db.table_ref(schema::Pnk::def()), db.table_ref(schema::Fpkad::def()),
           db.table_ref(schema::Fterk::def()), db.table_ref(schema::Kodlar::def()));
}

// The names :s0, :s1 and so on follow the position in the list, so the statement must be built for
// exactly this list's size.
db::Binds gosuzlst_numbers_binds(const std::vector<qint64>& distinct) {
  db::Binds b{{QStringLiteral(":pkod"), 1}, {QStringLiteral(":article"), article_codes}};
  for (size_t i = 0; i < distinct.size(); ++i) b.push_back({QStringLiteral(":s%1").arg(i), distinct[i]});
  return b;
}

// Reads each number once but answers in the order typed, repeats included: 5, 3, 5 binds 5 and 3
// and returns the rows for 5, 3, 5, as far as the date range lets them through.
std::vector<GosuzRow> gosuzlst_by_numbers(db::Database& db, const frame::CodeLists* lists,
                                          const std::vector<qint64>& numbers, const TermRange& range, int* code) {
  // Set before the early return below, so an empty list reports success and not whatever the
  // caller's variable held.
  if (code) *code = db::status::ok;
  std::vector<GosuzRow> out;
  if (numbers.empty()) return out;
  std::vector<qint64> distinct;
  std::set<qint64> seen;
  for (qint64 n : numbers)
    if (seen.insert(n).second) distinct.push_back(n);
  std::unordered_map<qint64, GosuzRow> by_number;
  db::Cursor c = db.stream(gosuzlst_numbers_statement(db, distinct.size()), gosuzlst_numbers_binds(distinct));
  // emplace keeps the first row for a number, so a join that matched several times still gives one
  // row per number.
  for (GosuzRow& r : named_rows(db, lists, c, code)) by_number.emplace(r.SIC_NUM, std::move(r));
  for (qint64 n : numbers) {
    auto it = by_number.find(n);
    if (it == by_number.end()) continue;  // a read that ended early
    // The row is copied, not moved, because a repeated number will need it again.
    if (in_range(range, it->second.SON_TAR)) out.push_back(it->second);
  }
  return out;
}

// ---------------------------------------------------------------- the sheet

sheet::Workbook gosuzlst_sheet(const std::vector<GosuzRow>& rows, const GosuzSheetTexts& x) {
  using sheet::Edge;
  using sheet::HAlign;
  using sheet::Range;
  sheet::Workbook book;
  // No caption of its own; the left margin leaves room to file the sheet.
  sheet::Worksheet& ws = headcount::sheet_page(book, QString(), sheet::Orientation::Portrait, false);
  ws.page().left_margin = 10;
  // Rows 1 to 8 hold the heading and person i stands on row 9 + i. `last` is the final person's
  // row, 11 for three people, or the heading's own row 8 for none; everything below the table is
  // placed from it.
  const int n = int(rows.size()), last = 8 + n;
  const int L = 12;
  const double widths[L] = {2, 4, 14, 10, 20, 2, 7, 2, 2, 2, 7, 15};
  for (int c = 1; c <= L; ++c) ws.column_width(Range(1, c), widths[c - 1]);

  for (int r : {4, 5}) {
    ws.merge(Range(r, 1, r, L));
    ws.h_align(Range(r, 1, r, L), HAlign::Center);
  }
  ws.set(4, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  ws.set(5, 1, "GÖREV SÜRESİ UZATIM LİSTESİ");
  ws.set(6, 1, x.unit_name);
  ws.border(Range(6, 1, 6, L), Edge::Bottom);
  // A null leaves the cell without a heading. The heading in column 8 stands over columns 8 to 10,
  // which row 8 divides into day, month and year.
  const char* heads[] = {nullptr, "SİCİL", "AD-SOYAD", "KADRO UNVAN", "KADRO BİRİMİ", "KD", "SON TAR", "UZA.SÜRE",
                         nullptr, nullptr, "UZ.TARİH", "ATAMA MADDESİ"};
  for (int c = 1; c <= L; ++c)
    if (heads[c - 1]) ws.set(7, c, heads[c - 1]);
  ws.border(Range("H7:J7"), Edge::Bottom);
  ws.set(8, 8, "Gün");
  ws.set(8, 9, "Ay");
  ws.set(8, 10, "Yıl");
  ws.border(Range(8, 1, 8, L), Edge::Bottom);
  for (int r = 4; r <= 7; ++r) ws.row_height(r, "17,75");
  ws.bold(Range(4, 1, 6, L));

  for (int i = 0; i < n; ++i) {
    const GosuzRow& g = rows[size_t(i)];
    const int r = 9 + i;
    ws.select(Range(r, 1));
    ws.set(r, 1, i + 1);
    ws.set(r, 2, g.SIC_NUM);
    ws.set(r, 3, g.ADSOY);
    ws.set(r, 4, g.UNV_ADI);
    ws.set(r, 5, g.KAD_ADI);
    ws.h_align(Range(r, 5), HAlign::Left);
    ws.set(r, 6, g.KAD_DER);
    // The date goes in as text, so its right alignment has to be set by hand.
    ws.set(r, 7, text::day_month_year(g.SON_TAR));
    ws.h_align(Range(r, 7), HAlign::Right);
    // Columns 8 to 11, the length and new date of the extension, get only placeholders: GosuzRow
    // carries no values for them.
    ws.set(r, 8, "_");
    for (int c : {9, 10, 11}) ws.set(r, c, " ");
    ws.set(r, 12, g.KAN_MAD);
    ws.border(Range(r, L), Edge::Right);
  }
  ws.border(Range(last, 1, last, L), Edge::Bottom);
  // Runs one column past the table, because the left edge of column 13 draws its closing line on
  // the right.
  for (int c = 1; c <= L + 1; ++c) ws.border(Range(7, c, last, c), Edge::Left);

  ws.set(last + 1, 1,
         "     Yukarıda unvanı, adı ve soyadı yazılı üniversitemiz akademik personelinin, ilgili birim tekliflerine "
         "istinaden görev sürelerinin karşılarında belirtilen tarihlere kadar");
  ws.set(last + 2, 1, " uzatılmasını olurlarınıza arz ve teklif ederim.");
  // `row` is an offset from the last person's row, so the signatures move down as the list grows:
  // with three people, offset 5 is row 16 and offset 13 is row 24.
  struct Signed {
    int row, column;
    QString text;
    bool bold;
  };
  const Signed signs[] = {{5, 11, QStringLiteral("e-imzalıdır"), true},
                          {6, 3, QStringLiteral("Uygun görüşle arz ederim"), false},
                          {6, 11, x.PGEN_ADI, false},
                          {7, 3, QStringLiteral("e-imzalıdır"), true},
                          {7, 11, x.PGEN_UNV, false},
                          {8, 3, x.RYD_ADI, false},
                          {9, 3, x.RYD_UNV, false},
                          {10, 5, QStringLiteral("e-imzalıdır"), true},
                          {11, 5, QStringLiteral("UYGUNDUR"), false},
                          {12, 5, x.POL_ADI, false},
                          {13, 5, x.POL_UNV, false}};
  for (const Signed& s : signs) {
    const Range at(last + s.row, s.column);
    ws.set(at, s.text);
    ws.h_align(at, HAlign::Center);
    if (s.bold) ws.bold(at);
  }
  ws.set(last + 18, 1,
         "Yukarıda unvanı, adı ve soyadı yazılı Üniversitemiz akademik personelinin görev sürelerinin uzatılmasına "
         "ilişkin Rektörlük Oluru gönderilmiştir.");
  ws.set(last + 19, 1, "Bilgilerinizi ve gereğini rica ederim.");
  // The first addressee decides for the whole block: if it is blank, the second one and both
  // information addressees are left out as well.
  if (!x.DAG1.trimmed().isEmpty()) {
    ws.set(last + 21, 1, "DAĞITIM");
    ws.set(last + 22, 1, "Gereğine");
    ws.set(last + 22, 5, "Bilgisine");
    for (const Range& b : {Range(last + 21, 1), Range(last + 22, 1), Range(last + 22, 5)}) ws.bold(b);
    ws.set(last + 23, 1, x.DAG1);
    ws.set(last + 23, 5, x.BIL1);
    ws.set(last + 24, 1, x.DAG2);
    ws.set(last + 24, 5, x.BIL2);
  }
  // Row n + 34 lies two rows below the lowest text, which is at last + 24, or n + 32. If more
  // lines are added under the block, this range has to grow with them.
  headcount::list_font(ws, Range(1, 1, n + 34, 14));
  return book;
}

// ---------------------------------------------------------------- the window

namespace {

using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;

// Held comes first among the bases because bases are built in that order, and PersonListScreen is
// given the declaration that Held stores.
class Gosuzlst : private headcount::Held, public PersonListScreen {
 public:
  explicit Gosuzlst(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent) {
    frame::LoginState& st = context.state;
    const frame::CodeLists* lists = st.code_lists.get();
    auto* grid = new QGridLayout;
    int row = 0;
    auto label = [&](const QString& text, int r, int c) { grid->addWidget(new QLabel(text, this), r, c); };

    label(QStringLiteral("Birim ....."), row, 0);
    unit_ = promotions::code_drop(this, "FAK_ADI", lists ? &lists->FAKQ : nullptr, QStringLiteral("AD"),
                                  QStringLiteral("KOD"));
    // Starts with no unit picked, so a search needs a deliberate choice; sheet_texts gives an
    // empty unit name in this state.
    unit_->setCurrentIndex(-1);
    grid->addWidget(unit_, row++, 1, 1, 2);

    label(QStringLiteral("Sicil No  ....."), row, 0);
    numbers_ = new QLineEdit(this);
    numbers_->setObjectName(QStringLiteral("SICXX"));
    // The length also bounds the statement: six-digit numbers parted by single commas fit 35
    // times, taking 244 characters.
    numbers_->setMaxLength(250);
    numbers_->setToolTip(QStringLiteral("123456,234567,345678,\nsicil numaralarini seklinde giriniz"));
    grid->addWidget(numbers_, row++, 1, 1, 4);

    const QStringList names = frame::list_texts(lists ? &lists->ADQUE : nullptr, QStringLiteral("AD"));
    const QStringList ranks = frame::list_texts(lists ? &lists->UNVADIQUE : nullptr, QStringLiteral("UNVADI"));
    // One row of the form for each signer, with two drops whose texts are kept in the login state,
    // where sheet_texts reads them again. `names_first` decides which list fills which drop: for
    // PGEN and POL the `names` list goes to the field ending in _UNV, for RYD the `ranks` list
    // does.
    struct Signer {
      const char* caption;
      const char* first_name;
      QString* first;
      const char* second_name;
      QString* second;
      bool names_first;  // the list of 1/26 in the first drop, 1/25 in the second
      const char *tip26, *tip25;
    };
    const Signer signers[] = {
        {" Gen. Sek......", "PGEN_UNV", &st.PGEN_UNV, "PGEN_ADI", &st.PGEN_ADI, true, "kodlar ( 1, 26, 8 )",
         "kodlar ( 1, 25, 8 )"},
        {"Rek. Yrd......", "RYD_UNV", &st.RYD_UNV, "RYD_ADI", &st.RYD_ADI, false, "kodlar (1,26,1)", "kodlar (1,25,1)"},
        {"Rektör .....", "POL_UNV", &st.POL_UNV, "POL_ADI", &st.POL_ADI, true, "kodlar (1,26,1)", "kodlar (1,25,1)"}};
    for (const Signer& s : signers) {
      label(QString::fromUtf8(s.caption), row, 0);
      QComboBox* a = frame::bound_drop(this, QString::fromLatin1(s.first_name), s.names_first ? names : ranks,
                                       *s.first, 40);
      QComboBox* b = frame::bound_drop(this, QString::fromLatin1(s.second_name), s.names_first ? ranks : names,
                                       *s.second, 40);
      // The tip goes with the list and not with the position, so it changes sides together with
      // names_first.
      a->setToolTip(QString::fromLatin1(s.names_first ? s.tip26 : s.tip25));
      b->setToolTip(QString::fromLatin1(s.names_first ? s.tip25 : s.tip26));
      grid->addWidget(a, row, 1, 1, 2);
      grid->addWidget(b, row, 3, 1, 2);
      ++row;
    }
    grid->addWidget(frame::bound_line(this, QStringLiteral("P_RA"), 29, st.P_RA), row++, 1, 1, 2);

    range_ = new QCheckBox(QStringLiteral("  Görev süresi son tarih aralığı ........"), this);
    range_->setObjectName(QStringLiteral("TR"));
    grid->addWidget(range_, row, 0);
    // The dates are preset to the year from today, but they count only once the box beside them is
    // ticked.
    const QDate today = QDate::currentDate();
    from_ = promotions::date_field(this, "ODT1", today);
    to_ = promotions::date_field(this, "ODT2", today.addDays(365));
    grid->addWidget(from_, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("< -- >"), this), row, 2, Qt::AlignCenter);
    grid->addWidget(to_, row++, 3);

    const frame::CodeList* places = lists ? lists->find(QStringLiteral("QQ79")) : nullptr;
    const QStringList addressees = frame::list_texts(places, QStringLiteral("MANA"));
    struct Addressee {
      const char* name;
      QString* value;
      int r, c;
    };
    label(QStringLiteral("Dağıtım ..."), row, 0);
    label(QStringLiteral("Bilgi ..."), row + 1, 0);
    // The addresses of the members are handed over so that each drop works on the window's own
    // strings, which sheet_texts reads later; unlike the signers, they end with the window.
    for (const Addressee& a : {Addressee{"DAG1", &dag1_, row, 1}, Addressee{"DAG2", &dag2_, row, 3},
                               Addressee{"BIL1", &bil1_, row + 1, 1}, Addressee{"BIL2", &bil2_, row + 1, 3}})
      grid->addWidget(frame::bound_drop(this, QString::fromLatin1(a.name), addressees, *a.value, 60), a.r, a.c, 1, 2);
    // Steps over both rows just filled, since the loop placed its drops from `row` without
    // advancing it.
    row += 2;
    filter_area()->addLayout(grid);

    auto* typed = new QHBoxLayout;
    typed_ = new ui::ListBox(this);
    typed_->setObjectName(QStringLiteral("LSTX"));
    typed_->list()->set_columns({column(QStringLiteral("SİCİL"), 8, Qt::AlignRight)});
    typed_->setMaximumHeight(90);
    typed->addWidget(typed_);
    kisi_ = headcount::count_label(this, typed, QString());
    typed->addStretch(1);
    filter_area()->addLayout(typed);

    // After the frame has filled the list: what was passed over, in one message.
    connect(find_button(), &QPushButton::clicked, this, [this] {
      if (!skipped_.isEmpty())
        ui::message(QStringLiteral("Sicil numarası olmadığı için alınmayanlar: ") + skipped_.join(QStringLiteral(", ")));
    });
  }

  std::vector<GosuzRow> shown() const { return headcount::shown_of(*this, built_); }
  // The values are matched to GosuzSheetTexts by position alone. All are strings, so two swapped
  // ones would compile and print under the wrong signature.
  GosuzSheetTexts sheet_texts() {
    const frame::LoginState& s = context().state;
    return {unit_->currentIndex() >= 0 ? unit_->currentText() : QString(),
            s.PGEN_UNV, s.PGEN_ADI, s.RYD_UNV, s.RYD_ADI, s.POL_UNV, s.POL_ADI, dag1_, dag2_, bil1_, bil2_};
  }

 private:
  // Static because it runs while the bases are still being built, before a member of this class
  // exists. Its callbacks therefore receive the screen as an argument, and the casts hold because
  // only Gosuzlst uses this declaration.
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("GÖREV SÜRESİ UZATIM LİSTESİ  ( 9 - gosuzlst )");
    d.list_name = QStringLiteral("LST");
    // The columns follow the order of the values that run puts in each row. NUM is a running count
    // and is kept out of sorting.
    d.columns = {{ui::unsorted(column("NUM", 3, Qt::AlignRight, "n3b"))},
                 {column("SICIL", 7, Qt::AlignRight, "n7b")},
                 {column("ADI - SOYADI", 24)},
                 {column("KADRO UNVANI", 20)},
                 {column("KADRO  BIRIMI", 30)},
                 {column("DER", 3, Qt::AlignRight, "n3b")},
                 {column("SON_TAR", 10, Qt::AlignLeft, "d06")},
                 {column("ATAMA MADDESİ", 30)}};
    d.may_search = [](PersonListScreen& s) { return static_cast<Gosuzlst&>(s).has_choice(); };
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Gosuzlst&>(s).run(code); };
    d.count_caption = [](const std::vector<PersonListRow>& rows) { return QString::number(rows.size()); };
    d.progress_wrap = 45;
    d.activated = [](PersonListScreen& s, int) { s.open_for_selected(QStringLiteral("kimgos")); };
    d.person_popup = false;
    d.sheet = [](PersonListScreen& s) {
      auto& g = static_cast<Gosuzlst&>(s);
      return gosuzlst_sheet(g.shown(), g.sheet_texts());
    };
    d.sheet_file = QStringLiteral("gosuzlst");
    d.size = QSize(1200, 660);
    return d;
  }

  bool has_choice() const {
    return !numbers_->text().trimmed().isEmpty() || ui::chosen_code(unit_) != 0;
  }

  // Typed text of any kind takes the numbers path, even if nothing in it is a number; the unit is
  // then ignored and the list comes out empty. A failed read still shows the rows that arrived
  // before it.
  std::vector<PersonListRow> run(int* code) {
    const TermRange range{range_->isChecked(), from_->date(), to_->date()};
    int st = db::status::ok;
    // Emptied on each search, so the message after the search never names rejects from an earlier
    // one.
    skipped_.clear();
    std::vector<QVariantList> typed;
    if (!numbers_->text().trimmed().isEmpty()) {
      const TypedNumbers t = gosuzlst_numbers(numbers_->text());
      skipped_ = t.not_numbers;
      // Lists each accepted number as typed, whether or not the search finds a row for it within
      // the date range.
      for (qint64 n : t.numbers) typed.push_back({n});
      built_ = gosuzlst_by_numbers(context().db, context().state.code_lists.get(), t.numbers, range, &st);
    } else {
      built_ = gosuzlst_by_unit(context().db, context().state.code_lists.get(), ui::chosen_code(unit_), range, &st);
    }
    // On the unit path `typed` is empty, which clears the numbers left from an earlier search.
    typed_->list()->set_rows(std::move(typed));
    if (code) *code = st;
    headcount::report_read_failure(st);
    kisi_->setText(QString::number(built_.size()));
    int num = 0;
    // The count grows with each call, so NUM starts at 1 on every search and follows the order of
    // built_.
    return headcount::indexed_rows(built_, [&num](const GosuzRow& r) {
      return QVariantList{++num, r.SIC_NUM, r.ADSOY, r.UNV_ADI, r.KAD_ADI, r.KAD_DER, r.SON_TAR, r.KAN_MAD};
    });
  }

  QComboBox* unit_ = nullptr;
  QLineEdit* numbers_ = nullptr;
  QCheckBox* range_ = nullptr;
  QDateEdit *from_ = nullptr, *to_ = nullptr;
  ui::ListBox* typed_ = nullptr;
  QLabel* kisi_ = nullptr;
  QString dag1_, dag2_, bil1_, bil2_;
  QStringList skipped_;
  // Must stay as run left it until the next search, because shown() works from it to make the
  // sheet.
  std::vector<GosuzRow> built_;
};

}  // namespace

void gosuzlst(frame::ScreenContext& context) {
  Gosuzlst s(context);
  s.exec();
}

}  // namespace lists

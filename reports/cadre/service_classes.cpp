/*
 * Counts cadre figures by service class, a band of title codes, and lays them out as sheets for
 * three report windows. In each window a run fills a count matrix from grouped queries, replays
 * the progress steps, and returns a workbook maker that shares the matrix. Before a run the same
 * workbook functions get a null matrix and give the headings alone. Two windows are linked through
 * the session's class ranges: a gen4 run rewrites them from the code table, and the next gen3 run
 * takes its columns from them.
 */
#include "reports/cadre/service_classes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "platform/text/text_utils.h"
#include "frame/lookups.h"
#include "frame/outbox.h"
#include "platform/sheet/style.h"
#include "platform/text/pictures.h"
#include "platform/ui/prompt.h"
#include "reports/cadre/cadre_counts.h"
#include "reports/cadre/house_sheet.h"
#include "reports/cadre/title_tables.h"
#include "reports/cadre/unit_marks.h"
#include "schema/catalogue.h"

namespace cadre {

namespace {

// A cursor loop stops on any status but ok, and running out of rows is the normal stop; that is
// folded to ok here, so whatever else is left is a real failure.
int end_code(int st) { return st == db::status::end_of_data ? db::status::ok : st; }

void align(sheet::Worksheet& ws, const sheet::Range& r, int code) {
  if (auto a = sheet::h_align_from_code(code)) ws.h_align(r, *a);
}

// The page as every sheet here ends it: no gridlines, no margins.
void bare_page(sheet::Worksheet& ws, bool centred) {
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = ws.page().center_vertically = centred;
}

const QString class_totals = QStringLiteral("TOPLAM ..... : ");

// A pair of figures per class: both from the book's `sums`, then, when `staff`
// is set, the figure `counted` of every pair replaced by its head counts. One
// grouped statement per source; the rows are the caller's.
int class_pairs(db::Database& db, std::vector<MatrixRowHead> rows, bool by_main, int main_unit,
                const std::vector<ServiceClass>& classes, std::vector<FkadSum> sums,
                const std::optional<CountSource>& staff, int counted, CountMatrix& m) {
  // Each class gives two entries in `pairs`, alike but for the last number, 0 for the first sum
  // and 1 for the second, and one entry in `heads`. With 7 classes that is 14 columns from the
  // book and 7 of head counts.
  ColumnSet pairs, heads;
  for (const ServiceClass& c : classes) {
    pairs.push_back({c.first, c.last, 0, 0, 0});
    pairs.push_back({c.first, c.last, 0, 0, 1});
    heads.push_back({c.first, c.last});
  }
  CountSource book;
  book.table = CountSource::book;
  book.sums = std::move(sums);
  // `rows` is copied when `staff` is set, because the head counts need it again. Both queries get
  // the same rows, which is what lets row r of `counts` go into row r of `m`. If the second query
  // fails, `m` still holds the book's figures.
  int st = fill_counts(db, staff ? rows : std::move(rows), by_main, main_unit, pairs, book, m);
  if (st != 0 || !staff) return st;
  CountMatrix counts(MatrixShape{int(classes.size()), 1});
  if ((st = fill_counts(db, std::move(rows), by_main, main_unit, heads, *staff, counts)) != 0) return st;
  for (int r = 0; r < m.unit_rows(); ++r)
    for (int k = 0; k < int(classes.size()); ++k) m.set(r, m.column(k, counted), counts.at(r, k));
  // Taken after the replacement, since sums made from the book's figures would no longer match the
  // cells.
  m.total();
  return 0;
}

// The steps of a table by class and unit: one per unit and class naming the
// unit, then the row totals (one per class added) and the column totals (one
// per row added).
void class_steps(const CountMatrix& m, int classes, const ReportStep& step) {
  // Called once the counting is done, so the steps replay the work rather than follow it. With 3
  // units and 7 classes there are 21 naming units, 21 for row totals and 3 for column totals, 45
  // in all.
  if (!step) return;
  for (int r = 0; r < m.unit_rows(); ++r) {
    const QString unit = QString::number(m.key(r).ana) + QStringLiteral("  ") + m.caption(r);
    for (int k = 0; k < classes; ++k) step(unit);
  }
  for (int r = 0; r < m.unit_rows() * classes; ++r) step(QStringLiteral("SATIR TOPLAMI BULUNUYOR"));
  for (int r = 0; r < m.unit_rows(); ++r) step(QStringLiteral("SUTUN TOPLAMI BULUNUYOR"));
}

// A window over the marked main units whose bar wraps and starts at 0 every run.
ReportDecl class_decl(const QString& procedure, const QString& title) {
  ReportDecl d = marked_units_decl(procedure, title);
  d.progress_form = ui::WrapForm::wrap_or_add;
  d.keep_progress = false;
  d.done_status = QStringLiteral("SUTUN TOPLAMI BULUNUYOR");
  return d;
}

// The windows whose rows are units: `HIZO` names the unit in hand, `PF` the bar, "Iptal" leaves.
void by_unit_window(ReportDecl& d) {
  d.leave_text = QStringLiteral("Iptal");
  d.status_name = QStringLiteral("HIZO");
  d.status_chars = 30;
  d.progress_name = QStringLiteral("PF");
}

// Row `row` in pairs from column B to `last`: each pair merged over its heading
// (`head` of the pair, from 1), "Dolu" and "Boş" under it, the three aligned.
void dolu_bos_pairs(sheet::Worksheet& ws, int row, int last, int code, const std::function<sheet::CellValue(int)>& head) {
  // `last` is the first column of the last pair, so the sheet is written up to `last` + 1. With
  // `last` 16 the pairs start at columns 2, 4 and so on to 16, and `head` gets 1 to 8.
  for (int c = 2; c <= last; c += 2) {
    ws.merge(sheet::Range(row, c, row, c + 1));
    for (auto [r, col] : {std::pair{row, c}, std::pair{row + 1, c}, std::pair{row + 1, c + 1}})
      align(ws, sheet::Range(r, col), code);
    ws.set(row, c, head(c / 2));
    ws.set(row + 1, c, QStringLiteral("Dolu"));
    ws.set(row + 1, c + 1, QStringLiteral("Boş"));
  }
}

// The matrix from sheet row `first`: the caption, then every count not 0 as a number.
void count_rows(sheet::Worksheet& ws, const CountMatrix* m, int first) {
  for (int r = 0; m && r < m->rows(); ++r) {
    ws.set(r + first, 1, m->caption(r));
    for (int j = 0; j < m->columns(); ++j)
      if (const qint64 v = m->at(r, j); v != 0) ws.set(r + first, j + 2, v);
  }
}

QString footer_of(db::Database& db, frame::CodeLists* lists) {
  frame::Lookups lookups(db, lists);
  return letter_footer(lookups);
}

}  // namespace

// ---------------------------------------------------------------- gen3

std::vector<ServiceClass> shared_classes(const frame::CodeLists* lists, int count) {
  // The result has `count` entries in every case: without lists, or past the slots that exist, a
  // class keeps the band 0 to 0, so the number of matrix columns does not depend on the session.
  // `code` stays empty.
  std::vector<ServiceClass> out(static_cast<size_t>(count));
  if (!lists) return out;
  for (int k = 0; k < count && k < int(lists->title_class_ranges.size()); ++k) {
    const frame::TitleClassRange& r = lists->title_class_ranges[size_t(k)];
    out[size_t(k)].first = int(r.lower);
    out[size_t(k)].last = int(r.upper);
  }
  return out;
}

int gen3_table(db::Database& db, std::vector<MatrixRowHead> units, const std::vector<ServiceClass>& classes,
               const ClassSource& source, CountMatrix& m, const ReportStep& step) {
  m = CountMatrix(MatrixShape{int(classes.size()), 2, 1, class_totals});
  std::optional<CountSource> staff;
  if (source.filled != ClassSource::book) {
    staff.emplace();
    staff->place = source.filled == ClassSource::cadre_place ? Place::cadre : Place::duty;
    staff->status = source.status;
  }
  // The sums are in the order filled, empty, and the 0 makes head counts replace the filled figure
  // only. gen32 puts the used sum second and so passes 1.
  const int st = class_pairs(db, std::move(units), true, 0, classes, {FkadSum::used, FkadSum::empty}, staff, 0, m);
  if (st == 0) class_steps(m, int(classes.size()), step);
  return st;
}

QStringList gen3_headers(const frame::CodeLists* lists) {
  QStringList out;
  if (!lists) return out;
  for (int r = 0; r < lists->SINDIMQ.size() && out.size() < 10; ++r)
    out << lists->SINDIMQ.text(r, QStringLiteral("SINIF")).left(6);
  return out;
}

sheet::Workbook gen3_workbook(const CountMatrix* m, const QStringList& headers, const QString& left_footer,
                              const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  // Headings fill rows 3 and 4 and the counts start at row 5, so the last row is `rows` + 4: with
  // 10 units and a totals row, 15. The caption and eight pairs, seven classes and the total, make
  // 17 columns.
  const int rows = m ? m->rows() : 0;
  ws.page().orientation = sheet::Orientation::Portrait;
  book.set_caption(QStringLiteral("HİZMET SINIFLARININ ANA BİRİMLERE GÖRE DOLU - BOŞ SAYILARI"));
  ws.font_name(sheet::Range(1, 1, rows + 4, 17), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(1, 1, rows + 4, 17), 8);
  ws.borders(sheet::Range(3, 1, rows + 4, 17));
  for (const char* r : {"A1:N1", "A2:N2", "O2:Q2"}) ws.merge(r);
  ws.column_width("A1", 18);
  ws.column_width("B1:Q1", 4);
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.set(2, 1, QStringLiteral("HİZMET SINIFLARININ ANA BİRİMLERE GÖRE DOLU - BOŞ SAYILARI"));
  ws.set(2, 15, text::report_date(today));
  ws.set(4, 1, QStringLiteral("ANA BİRİM ADI"));
  for (const char* r : {"A1", "A2", "B3"}) align(ws, r, 3);
  // `value` returns an empty string past the end of the list, so a short or missing `SINDIMQ`
  // gives blank headings instead of an invalid index. The total's caption must be set after this
  // call, since the eighth pair gets a heading here too.
  dolu_bos_pairs(ws, 3, 16, 3, [&headers](int k) { return headers.value(k - 1); });
  ws.set(3, 16, QStringLiteral("TOPLAM"));
  count_rows(ws, m, 5);
  bare_page(ws, true);
  ws.page().left_footer = left_footer;
  return book;
}

namespace {

// What the window holds beside the frame's choices: the status picked, the session's lists.
struct Gen3Picks {
  // One instance is shared by the lambdas of a declaration: the combo box writes `status` and a
  // run reads it.
  int status = 0;
  frame::CodeLists* lists = nullptr;
};

QWidget* gen3_controls(frame::ScreenContext& c, QWidget* parent, const std::shared_ptr<Gen3Picks>& picks) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* lists_row = new QHBoxLayout;
  lists_row->addWidget(main_unit_marks(c, box), 3);
  auto* classes = new QVBoxLayout;
  classes->addWidget(new QLabel(QStringLiteral("Kodlar.. kod1 = 98"), box));
  static frame::CodeList none;
  frame::CodeList& sindimq = c.state.code_lists ? c.state.code_lists->SINDIMQ : none;
  classes->addWidget(new UnitMarks(sindimq,
                                   {{QStringLiteral("SINIF"), QStringLiteral("SINIF")},
                                    {QStringLiteral("UNV1"), QStringLiteral("UNV1"), 3},
                                    {QStringLiteral("UNV2"), QStringLiteral("UNV2"), 3}},
                                   QStringLiteral("SDQ"), box),
                     1);
  lists_row->addLayout(classes, 2);
  layout->addLayout(lists_row, 1);
  box->setMinimumHeight(260);
  layout->addWidget(new QLabel(QStringLiteral(" * Listedeki açık renkli birimler hesaplamaya katılır.."), box));

  // `CAL_ADI` over `QQ1`, preset to its second entry; `CAL_KOD` shows the code.
  auto* status = new QComboBox(box);
  status->setObjectName(QStringLiteral("CAL_ADI"));
  const frame::CodeList& qq1 = c.state.code_lists ? c.state.code_lists->qq(1) : none;
  for (int r = 0; r < qq1.size(); ++r) {
    const int code = int(qq1.number(r, QStringLiteral("KOD")));
    status->addItem(qq1.text(r, QStringLiteral("MANA")).leftJustified(30) + QStringLiteral("  ") +
                        (code == 0 ? QString() : QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'))),
                    code);
  }
  auto* code = new QLineEdit(box);
  code->setObjectName(QStringLiteral("CAL_KOD"));
  code->setReadOnly(true);
  code->setFocusPolicy(Qt::NoFocus);
  code->setMaximumWidth(40);
  // Keeps `picks` and the `CAL_KOD` field in step with the combo box. No selection, index -1,
  // counts as status 0, for which the field is cleared.
  auto chosen = [status, code, picks](int index) {
    picks->status = index < 0 ? 0 : status->itemData(index).toInt();
    code->setText(picks->status == 0 ? QString() : QString::number(picks->status));
  };
  QObject::connect(status, &QComboBox::currentIndexChanged, box, chosen);
  // With two or more entries this picks the second, with one the first, with none -1. Qt sends
  // `currentIndexChanged` only on a change, and a filled combo box already stands at its first
  // entry, so one entry or none sends nothing; the direct call below covers those cases.
  status->setCurrentIndex(std::min(1, status->count() - 1));
  chosen(status->currentIndex());
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(QStringLiteral("Statü .."), box);
  label->setObjectName(QStringLiteral("STRING2"));
  row->addWidget(label);
  row->addWidget(status, 1);
  row->addWidget(code);
  layout->addLayout(row);
  return box;
}

}  // namespace

ReportDecl gen3_decl() {
  ReportDecl d = class_decl(QStringLiteral("gen3"), QStringLiteral("HİZMET SINIFLARININ DOLU - BOŞ DAĞILIMI ( 69 - gen3 )"));
  // New picks for each declaration, so an opening does not inherit the status of an earlier
  // window; the lambdas keep them alive as long as the declaration.
  auto picks = std::make_shared<Gen3Picks>();
  d.on_open = [picks](frame::ScreenContext& c) { picks->lists = c.state.code_lists.get(); };
  d.own_control = [picks](frame::ScreenContext& c, QWidget* parent) { return gen3_controls(c, parent, picks); };
  d.options = {{QStringLiteral("TM"),
                {QStringLiteral(" Dolu ve boş kadroları kadro defterinden bul ( fkad )"),
                 QStringLiteral(" Doluları kişisel kadro yeri ( fpkad ) , boşları kadro defterinden ( fkad ) bul"),
                 QStringLiteral(" Boşları kişisel görev yeri ( fpkad ) , boşları kadro defterinden ( fkad ) bul")},
                1}};
  by_unit_window(d);
  d.wrap = 30;
  // `on_open` has to run before this; otherwise `picks->lists` is still null and the class
  // headings come out blank.
  d.sheet_before_run = [picks](db::Database& db) {
    return gen3_workbook(nullptr, gen3_headers(picks->lists), footer_of(db, picks->lists), QDate::currentDate());
  };
  d.run = [picks](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    ReportRun r;
    const int source = choice.options.at(0);
    ClassSource s;
    s.filled = source == 1 ? ClassSource::book : source == 2 ? ClassSource::cadre_place : ClassSource::duty_place;
    s.status = picks->status;
    auto m = std::make_shared<CountMatrix>();
    std::vector<MatrixRowHead> units;
    if (choice.lists) units = marked_units(choice.lists->main_unit_flag_queue, true);
    r.code = gen3_table(db, std::move(units), shared_classes(choice.lists, gen3_classes), s, *m, step);
    // The maker can run after this lambda has returned, so it shares ownership of the matrix. `db`
    // and `lists` are only borrowed and must still exist when the workbook is made.
    r.workbook = [m, lists = choice.lists, &db] {
      return gen3_workbook(m.get(), gen3_headers(lists), footer_of(db, lists), QDate::currentDate());
    };
    return r;
  };
  return d;
}

// ---------------------------------------------------------------- gen4

std::vector<ServiceClass> read_service_classes(db::Database& db, int* code) {
  const QString sql = QStringLiteral("SELECT MANA, DEG1, DEG2 FROM %1 WHERE PKOD = 1 AND KOD1 = 98 AND KOD2 <> 0 ORDER BY KOD2")
                          .arg(db.table_ref(schema::Kodlar::def()));
  std::vector<ServiceClass> out;
  db::Cursor c = db.query(sql, {});
  int st = 0;
  while ((st = c.next()) == db::status::ok)
    out.push_back({text::clip_blanks(c.text_at(0, 10)), int(c.real_at(1)), int(c.real_at(2))});
  // After a failed read the classes got so far are still returned, so a caller that needs them all
  // must pass `code` and check it.
  if (code) *code = end_code(st);
  return out;
}

namespace {
const int status_classes = 7;
}  // namespace

int gen4_table(db::Database& db, frame::CodeLists* lists, const std::vector<MatrixRowHead>& units, int uni,
               CountMatrix& m, const ReportStep& step) {
  int st = 0;
  const std::vector<ServiceClass> classes = read_service_classes(db, &st);
  // A failed read returns before anything changes: the shared ranges and `m` keep what they held.
  if (st != 0) return st;
  if (lists) {
    // Refreshed from the code table, as the login loads them, for the screens after this one.
    lists->title_class_ranges.fill({});
    // The slots were cleared first, so those past the classes read hold 0 to 0 rather than an old
    // band. Classes beyond the last slot still get a row in the table, but no slot.
    for (size_t k = 0; k < classes.size() && k < lists->title_class_ranges.size(); ++k)
      lists->title_class_ranges[k] = {double(classes[k].first), double(classes[k].last)};
  }
  std::vector<MatrixRowHead> heads;
  // One band covering all classes for the query; `high` below `low` means no class seen yet. Bands
  // 201 to 242 and 284 to 284 give 201 to 284, so a title in the gap, such as 250, comes back too
  // and is dropped in the loop over the rows.
  int low = 0, high = -1;
  for (const ServiceClass& c : classes) {
    heads.push_back({{}, c.code.left(10)});
    if (high < low || c.first < low) low = c.first;
    high = std::max(high, c.last);
  }
  m = CountMatrix(MatrixShape{class_degrees, 2, 1, QStringLiteral("TOPLAM..:")});
  m.reset(std::move(heads));
  // An empty unit list would give `IN ()`, which standard SQL does not allow, and without classes
  // the band is 0 to -1. In both cases the query is skipped and nothing is added.
  if (!units.empty() && !classes.empty()) {
    QString sql = QStringLiteral(
                      "SELECT UNV_KOD, KAD_DER, SUM(KUL_SAY), SUM(BOS_SAY) FROM %1 WHERE UNI = :uni AND KAD_DER >= 1 "
                      "AND KAD_DER <= :degrees AND UNV_KOD >= :first AND UNV_KOD <= :last AND ANA_K IN (")
                      .arg(db.table_ref(schema::Fkad::def()));
    db::Binds binds{{QStringLiteral(":uni"), uni},
                    {QStringLiteral(":degrees"), class_degrees},
                    {QStringLiteral(":first"), low},
                    {QStringLiteral(":last"), high}};
    // One bind per unit, named by its position: three units give `:u0, :u1, :u2`.
    for (size_t i = 0; i < units.size(); ++i) {
      const QString name = QStringLiteral(":u%1").arg(i);
      sql += (i ? QStringLiteral(", ") : QString()) + name;
      binds.emplace_back(name, units[i].key.ana);
    }
    sql += QStringLiteral(") GROUP BY UNV_KOD, KAD_DER");
    db::Cursor c = db.query(sql, binds);
    while ((st = c.next()) == db::status::ok) {
      const int title = int(c.int_at(0));
      const int degree = int(c.int_at(1));
      // A row comes per title and degree while a class can span many titles, so sums are added to
      // the cell. Title 205 at degree 3 with sums 10 and 4, in a class from 201 to 242, adds them
      // to the two figures of degree index 2. The query's limits on `KAD_DER` keep that index
      // within 0 to 13. A title inside two overlapping bands counts in both.
      for (size_t k = 0; k < classes.size(); ++k) {
        if (title < classes[k].first || title > classes[k].last) continue;
        for (int p = 0; p < 2; ++p)
          m.set(int(k), m.column(degree - 1, p), m.at(int(k), m.column(degree - 1, p)) + c.int_at(2 + p));
      }
    }
    // After a failed read the sums added so far are partial, so the matrix is emptied; the shared
    // ranges have already been replaced and stay so.
    if ((st = end_code(st)) != 0) {
      m.reset({});
      return st;
    }
  }
  m.total();
  if (step && !units.empty()) {
    // A step per degree, class and unit; the status names the last unit with the pair's sums.
    const QString unit = units.back().caption.leftJustified(30);
    QString last;
    // Seven classes are gone through whatever the code table holds: past the classes read
    // the row is the totals row, then rows without a name, and their sums stay 0.
    for (int d = 1; d <= class_degrees; ++d)
      for (int k = 0; k < status_classes; ++k) {
        const bool read = k < m.unit_rows();
        const QString name = k < m.rows() ? m.caption(k) : QString();
        last = (QStringLiteral("DERECE..:") + QString::number(d) + QStringLiteral("..SINIF..:") + name.leftJustified(10) +
                QStringLiteral("....BİRİM.:") + unit + QStringLiteral("...kul.:") +
                QString::number(read ? m.at(k, m.column(d - 1, 0)) : 0) + QStringLiteral("...bos.:") +
                QString::number(read ? m.at(k, m.column(d - 1, 1)) : 0))
                   .left(100);
        for (size_t u = 0; u < units.size(); ++u) step(last);
      }
    // With 2 units, 7 classes and one totals row, the loops above make 14 * 7 * 2 = 196 steps and
    // this adds 8 * 15 + 7 = 127, 323 in all.
    for (int r = 0; r < m.rows() * (class_degrees + 1) + m.unit_rows(); ++r) step(last);
  }
  return 0;
}

sheet::Workbook gen4_workbook(const CountMatrix* m, const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  const int rows = m ? m->rows() : 0;
  bare_page(ws, false);
  ws.page().orientation = sheet::Orientation::Landscape;
  book.set_caption(QStringLiteral("HİZMET SINIFLARININ DERECELERE GÖRE DOLU - BOŞ DAĞILIMI"));
  // Every class has its row, so the font reaches the last of them.
  ws.font_name(sheet::Range(1, 1, std::max(20, rows + 5), 31), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(1, 1, std::max(20, rows + 5), 31), 8);
  ws.borders(sheet::Range(3, 1, rows + 5, 31));
  ws.border_color(sheet::Range(3, 1, rows + 5, 31), 48);
  for (const char* r : {"A1:AE1", "A2:AB2", "AC2:AE2", "AD3:AE3", "B3:AC3"}) ws.merge(r);
  ws.column_width("A1", "7,3");
  ws.column_width("B1:AC1", "3,9");
  ws.column_width("AD1:AE1", "3,7");
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.set(2, 1, QStringLiteral("HİZMET SINIFLARININ DERECELERE GÖRE DOLU - BOŞ DAĞILIMI"));
  align(ws, "AC2", -4152);
  ws.set(2, 29, text::report_date(today));
  ws.set(3, 2, QStringLiteral("DERECELER"));
  ws.set(4, 1, QStringLiteral("HZM"));
  ws.set(5, 1, QStringLiteral("SNF"));
  for (const char* r : {"A1", "A2", "B3"}) align(ws, r, -4108);
  // The headings are numbers, 1 to 15. The fifteenth stands over the total's pair and is replaced
  // by its caption on the next line, so the order matters.
  dolu_bos_pairs(ws, 4, 30, -4108, [](int d) { return qint64(d); });
  ws.set(4, 30, QStringLiteral("TOPLAM"));
  count_rows(ws, m, 6);
  return book;
}

ReportDecl gen4_decl() {
  ReportDecl d = class_decl(QStringLiteral("gen4"),
                            QStringLiteral("HİZMET SINIFLARININ DERECELERE GÖRE DOLU - BOŞ DAĞILIMI ( 71 - gen4 )"));
  d.own_control = [](frame::ScreenContext& c, QWidget* parent) -> QWidget* {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(main_unit_marks(c, box), 1);
    box->setMinimumHeight(260);
    auto* note = new QLabel(QStringLiteral("Bilgiler üniversite kadrolarından ( fkad ) çekilmektedir.."), box);
    note->setObjectName(QStringLiteral("STRING1"));
    layout->addWidget(note);
    return box;
  };
  d.university = true;
  d.leave_text = QStringLiteral("Çıkış");
  d.wrap = 50;
  d.keep_progress = true;
  d.done_status.clear();
  // It prints nothing, yet leaves the page state as a fresh one for the next window.
  d.on_open = [](frame::ScreenContext&) { report::print_page_queue().clear(); };
  d.sheet_before_run = [](db::Database&) { return gen4_workbook(nullptr, QDate::currentDate()); };
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    ReportRun r;
    auto m = std::make_shared<CountMatrix>();
    std::vector<MatrixRowHead> units;
    if (choice.lists) units = marked_units(choice.lists->main_unit_flag_queue, true);
    // `choice.lists` is passed on to be changed: once the classes are read, the shared ranges that
    // gen3 uses in its next run are rewritten.
    r.code = gen4_table(db, choice.lists, units, choice.uni, *m, step);
    if (r.code == 0) ui::message(QStringLiteral("İşlemler bitti.."));
    r.workbook = [m] { return gen4_workbook(m.get(), QDate::currentDate()); };
    return r;
  };
  return d;
}

// ---------------------------------------------------------------- gen32

const std::array<ServiceClass, 6>& gen32_classes() {
  // The bands leave titles 282, 283, 285 and 287 in no class. Counting and headings both go
  // through this array, so its order is the column order; a seventh class would run into the
  // sheet's fixed total columns.
  static const std::array<ServiceClass, 6> classes{{{QStringLiteral("GIH"), 201, 242},
                                                    {QStringLiteral("SHS"), 243, 264},
                                                    {QStringLiteral("THS"), 265, 281},
                                                    {QStringLiteral("AHS"), 284, 284},
                                                    {QStringLiteral("DHS"), 286, 286},
                                                    {QStringLiteral("YHS"), 288, 299}}};
  return classes;
}

int gen32_table(db::Database& db, int scope, int main_unit, ClassSource::Counted used, CountMatrix& m,
                const ReportStep& step) {
  const std::vector<ServiceClass> classes(gen32_classes().begin(), gen32_classes().end());
  m = CountMatrix(MatrixShape{int(classes.size()), 2, 1, class_totals});
  int st = 0;
  std::vector<MatrixRowHead> units = unit_rows(db, scope_query(scope, main_unit), &st);
  if (st != 0) {
    m.reset({});
    return st;
  }
  std::optional<CountSource> staff;
  if (used != ClassSource::book) {
    staff.emplace();
    staff->place = used == ClassSource::cadre_place ? Place::cadre : Place::duty;
  }
  // Scope 1 counts by main unit. The main unit chosen matters only for scope 2 and is passed as 0
  // otherwise, so a leftover choice has no effect. Head counts replace the used figure, the second
  // of the pair, hence the 1.
  st = class_pairs(db, std::move(units), scope == 1, scope == 2 ? main_unit : 0, classes,
                   {FkadSum::allocated, FkadSum::used}, staff, 1, m);
  if (st == 0) class_steps(m, int(classes.size()), step);
  return st;
}

sheet::Workbook gen32_workbook(const CountMatrix* m, const QString& left_footer, const QDate& today) {
  sheet::Workbook book;
  sheet::Worksheet& ws = book.sheet(1);
  // Without rows `n` is -1 and `n + 6` is 5, the second heading row, so the borders end there and
  // the loop reading `m` does not run. Ten units and the totals row give 10, filling rows 6 to 16.
  const int n = (m ? m->rows() : 0) - 1;  // the rows above the totals row
  const QString title = QStringLiteral("Hizmet Sınıflarının Ana Birimlere Göre SER-KUL Dağılımı");
  book.set_caption(title);
  // The font reaches every row written, however many units there are.
  ws.font_name(sheet::Range(1, 1, std::max(60, n + 6), 19), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(1, 1, std::max(60, n + 6), 19), 7);
  for (const char* r : {"A1:O1", "A2:O2", "N3:O3"}) ws.merge(r);
  ws.column_width("A1", 22);
  ws.column_width("B1:O1", "3,5");
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.set(2, 1, title);
  ws.set(3, 14, text::report_date(today));
  align(ws, "A1", -4108);
  align(ws, "A2", -4108);
  align(ws, "A3", 2);
  int c = 2;
  for (const ServiceClass& k : gen32_classes()) {
    ws.merge(sheet::Range(4, c, 4, c + 1));
    ws.set(4, c, k.code);
    align(ws, sheet::Range(4, c), 3);
    c += 2;
  }
  ws.merge("N4:O4");
  ws.set(4, 14, QStringLiteral("TOPLAM"));
  align(ws, "N4", 3);
  // Skipped without rows, where the range would run from row 6 back to row 5.
  if (n + 6 >= 6) align(ws, sheet::Range(6, 2, n + 6, 15), 1);
  ws.borders(sheet::Range(4, 1, n + 6, 15));
  for (int col = 2; col <= 14; col += 2) {
    ws.set(5, col, QStringLiteral("SER"));
    ws.set(5, col + 1, QStringLiteral("KUL"));
    align(ws, sheet::Range(5, col, 5, col + 1), 3);
  }
  for (int r = 0; r <= n; ++r) {
    ws.set(r + 6, 1, m->caption(r));
    for (int j = 0; j < m->columns(); ++j) {
      // The figure goes in as the text the picture gives, not as a number as in the other two
      // sheets; an empty text leaves the cell unset.
      const QString shown = picture_text(m->at(r, j), QStringLiteral("n5b"));
      if (!shown.isEmpty()) ws.set(r + 6, j + 2, shown);
    }
  }
  bare_page(ws, true);
  ws.page().left_footer = left_footer;
  return book;
}

ReportDecl gen32_decl() {
  ReportDecl d = class_decl(QStringLiteral("gen32"), QStringLiteral("HİZMET SINIFLARININ SER - KUL DAĞILIMI ( 70 - gen32 )"));
  d.own_control = nullptr;
  d.status_label = QStringLiteral("Birim .. :");
  d.scope = true;
  d.scope_labels = {QStringLiteral(" Fakülteler Bazında"), QStringLiteral(" Bir Fakültenin ABD leri"),
                    QStringLiteral(" Tüm Fakülte ve ABD leri")};
  d.main_units = ReportDecl::HANAKODQUE;
  d.options = {{QStringLiteral("TM"),
                {QStringLiteral(" Üni. Kadro"), QStringLiteral(" Perkad Kadro Yeri"), QStringLiteral(" Perkad Görev Yeri")},
                1,
                QStringLiteral("Kullanılan Sayı")}};
  by_unit_window(d);
  d.wrap = 50;
  // A shared cell for the pointer: each lambda copies its captures, so a plain pointer copied into
  // `sheet_before_run` would stay null after `on_open` runs.
  auto lists = std::make_shared<frame::CodeLists*>(nullptr);
  d.on_open = [lists](frame::ScreenContext& c) { *lists = c.state.code_lists.get(); };
  d.sheet_before_run = [lists](db::Database& db) {
    return gen32_workbook(nullptr, footer_of(db, *lists), QDate::currentDate());
  };
  d.run = [](db::Database& db, const ReportChoices& choice, const ReportStep& step) {
    ReportRun r;
    const int source = choice.options.at(0);
    const ClassSource::Counted used =
        source == 1 ? ClassSource::book : source == 2 ? ClassSource::cadre_place : ClassSource::duty_place;
    auto m = std::make_shared<CountMatrix>();
    r.code = gen32_table(db, choice.scope, choice.main_unit, used, *m, step);
    r.workbook = [m, lists = choice.lists, &db] {
      return gen32_workbook(m.get(), footer_of(db, lists), QDate::currentDate());
    };
    return r;
  };
  return d;
}

}  // namespace cadre

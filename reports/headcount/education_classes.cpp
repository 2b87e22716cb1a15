/*
 * Counts the civil servants, the persons with a cadre title of 201 to 299, by education in two
 * ways: by education level and sex for a screen and a workbook, and by service class, education
 * band and sex for a printed matrix. Both counts read the persons with one statement and their
 * education rows with a second one under the same condition, then join the two in memory by
 * registry number. The counting functions take only the database and code lists and hand back a
 * status code with their figures. The screen and the report declaration run them and draw the
 * result, so a failed read has to be noticed through that code before the figures are used.
 */
#include "reports/headcount/education_classes.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <map>

#include "frame/lookups.h"
#include "person/person_list_frame.h"
#include "person/stored_text.h"
#include "platform/db/status.h"
#include "platform/sheet/style.h"
#include "platform/text/pictures.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reports/cadre/matrix_output.h"
#include "reports/cadre/report_frame.h"
#include "reports/headcount/education_rows.h"
#include "reports/headcount/sheet_page.h"
#include "schema/catalogue.h"

namespace headcount {

namespace {

// The names bound here must match the placeholders in civil_servants_where for the same flag:
// `:cal` is bound only when the condition contains it. The bounds are exclusive, so titles 200 and
// 300 themselves stay out.
const db::Binds civil_servant_binds(bool working_only) {
  db::Binds b{{QStringLiteral(":lo"), 200}, {QStringLiteral(":hi"), 300}};
  if (working_only) b.push_back({QStringLiteral(":cal"), 1});
  return b;
}

// The condition names its columns through the alias `p`, so a statement that uses it must give the
// cadre table that alias.
QString civil_servants_where(bool working_only) {
  return working_only ? QStringLiteral("p.KAD_UNV > :lo AND p.KAD_UNV < :hi AND p.CAL_KOD = :cal")
                      : QStringLiteral("p.KAD_UNV > :lo AND p.KAD_UNV < :hi");
}

// The civil servants with their identity beside them, in title order.
struct Servant {
  qint64 sic_num = 0;
  int title = 0, ana = 0, alt = 0, abd = 0;
  // False when the left join found no identity row; the sex is then 0 and the person is named
  // "---".
  bool has_identity = false;
  // 1 is counted as a man and 2 as a woman; 0 marks a person whose sex is not known.
  int sex = 0;
  QString first_name, surname;
};

// The left join keeps persons without an identity row, so that they can be reported as incomplete
// instead of vanishing from the result. If the read breaks off, the rows fetched so far are still
// returned, so callers must look at `code` first.
std::vector<Servant> civil_servants(db::Database& db, bool working_only, int* code) {
  const QString sql = QStringLiteral(
                          "SELECT p.SIC_NUM, p.KAD_UNV, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, n.SIC_NUM, n.CIN_KOD, n.PER_ADI, "
                          "n.SOY_ADI FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE %3 ORDER BY p.KAD_UNV, p.SIC_NUM")
                          .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()),
                               civil_servants_where(working_only));
  std::vector<Servant> out;
  db::Cursor c = db.stream(sql, civil_servant_binds(working_only));
  int st;
  // Any status but ok ends the loop. Reaching the end of the data is the normal way out and is
  // turned into ok below; another status goes to the caller as it is.
  while ((st = c.next()) == db::status::ok) {
    Servant s;
    s.sic_num = c.int_at(0);
    s.title = int(c.int_at(1));
    s.ana = int(c.int_at(2));
    s.alt = int(c.int_at(3));
    s.abd = int(c.int_at(4));
    // Column 5 is the join key on the identity side, which is null only when no row matched. The
    // sex or the names could be empty in a row that exists, so they would not do as the test.
    s.has_identity = !c.is_null(5);
    s.sex = s.has_identity ? int(c.int_at(6)) : 0;
    s.first_name = c.value(7).toString();
    s.surname = c.value(8).toString();
    out.push_back(std::move(s));
  }
  *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Passes the person selection on as a subquery with the binds of civil_servants, so the same flag
// must go to both calls for the education rows to cover the persons read.
EducationRows civil_servant_education(db::Database& db, bool working_only, int* code) {
  return education_rows_of(
      db, QStringLiteral("SELECT p.SIC_NUM FROM %1 p WHERE %2").arg(db.table_ref(schema::Fpkad::def()), civil_servants_where(working_only)),
      civil_servant_binds(working_only), code);
}

QString full_name(const Servant& s) {
  return s.has_identity ? frame::person_full_name(s.first_name, s.surname) : QStringLiteral("---");
}

// A code that has no matching alignment leaves the range as it was.
void align(sheet::Worksheet& ws, const sheet::Range& r, int code) {
  if (auto a = sheet::h_align_from_code(code)) ws.h_align(r, *a);
}

}  // namespace

// The same exclusive bounds as in civil_servant_binds, to be changed together with them: 201 and
// 299 pass, 200 and 300 do not.
bool civil_servant_title(int kad_unv) { return kad_unv > 200 && kad_unv < 300; }

// ------------------------------------------------------------ egicin

EgicinCount egicin_count(db::Database& db, const frame::CodeLists* lists) {
  EgicinCount out;
  // Maps a level code to its position in `out.levels`. Positions stay valid while the vector
  // grows, where pointers to its elements would not.
  std::map<int, size_t> level_at;
  if (lists) {
    const frame::CodeList& levels = lists->qq(2);
    for (int i = 0; i < levels.size(); ++i) {
      const int k = int(levels.number(i, QStringLiteral("KOD")));
      // Code 0 is kept free for the total row, and of a repeated code the first entry counts.
      if (k == 0 || level_at.count(k)) continue;
      level_at[k] = out.levels.size();
      out.levels.push_back({k, levels.text(i, QStringLiteral("MANA")).left(40)});
    }
  }
  const std::vector<Servant> servants = civil_servants(db, true, &out.code);
  EducationRows education;
  if (out.code == db::status::ok) education = civil_servant_education(db, true, &out.code);
  // A failure returns the code alone; the levels gathered above are dropped, so no table of zeros
  // passes for a result.
  if (out.code != db::status::ok) return {out.code};
  frame::Lookups l(db, lists);
  for (const Servant& s : servants) {
    const int e = last_level(education, s.sic_num);
    const auto level = level_at.find(e);
    // A person without a sex code, or whose last level is not in the code list, goes to the
    // missing list with an X in each column that lacks data, and is not counted. Without code
    // lists `level_at` is empty, so each person ends up here.
    if (s.sex == 0 || level == level_at.end()) {
      out.missing.push_back({s.sic_num, full_name(s).left(40), s.sex == 0 ? QStringLiteral("X") : QString(),
                             level == level_at.end() ? QStringLiteral("X") : QString()});
      continue;
    }
    EgicinLevel& row = out.levels[level->second];
    if (s.sex == 1) ++row.BAY;
    if (s.sex == 2) ++row.BAYAN;
    out.counted.push_back({s.sic_num, full_name(s).left(40), l.title_name(s.title).left(40),
                           l.unit_name_path_simple(s.ana, s.alt, s.abd).main.left(40), s.ana, s.title, e});
  }
  // The total row carries code 0, which no real level can have, and it is appended only after the
  // loop so that it does not add itself in.
  EgicinLevel total{0, QStringLiteral(" TOPLAM")};
  for (EgicinLevel& r : out.levels) {
    r.TOP = r.BAY + r.BAYAN;
    total.BAY += r.BAY;
    total.BAYAN += r.BAYAN;
    total.TOP += r.TOP;
  }
  out.levels.push_back(total);
  return out;
}

// Keeps the title order of the count. Code 0, the total row, yields nobody, because a counted
// person always has a level from the list.
std::vector<EgicinPerson> egicin_level_persons(const EgicinCount& count, int level_code) {
  std::vector<EgicinPerson> out;
  for (const EgicinPerson& p : count.counted)
    if (p.EGI_KOD == level_code) out.push_back(p);
  return out;
}

// Expects the total as the last element of `levels`, as egicin_count leaves it, and draws it like
// any other row. Rows 1 to 4 hold the headings, so three elements fill rows 5 to 7.
sheet::Workbook egicin_workbook(const std::vector<EgicinLevel>& levels, const QDate& today) {
  using sheet::Edge;
  using sheet::Range;
  sheet::Workbook book;
  sheet::Worksheet& ws = sheet_page(book, QStringLiteral("İDARİ PERSONEL EĞİTİM CİNSİYET DAĞILIMI"), sheet::Orientation::Portrait, true);
  const int n = int(levels.size());
  ws.font_name(Range(1, 1, n + 4, 5), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, n + 4, 5), 7);
  ws.column_width("A1", 3);
  ws.column_width("B1", 20);
  ws.column_width("C1:E1", 6);
  ws.border("A2:E2", Edge::Bottom);
  ws.border("A4:E4", Edge::Bottom);
  for (const char* r : {"A3:A4", "B3:B4", "C3:C4", "D3:D4", "E3:E4"}) ws.border(r, Edge::Left);
  ws.border("E3:E4", Edge::Right);
  ws.merge("A1:E1");
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.merge("A2:E2");
  ws.set(2, 1, QStringLiteral("İDARİ PERSONEL EĞİTİM CİNSİYET DAĞILIMI"));
  ws.set(2, 5, text::report_date(today));
  align(ws, "A1", -4108);
  align(ws, "A2", -4108);
  ws.merge("C3:D3");
  align(ws, "C3:D3", -4108);
  ws.set(3, 3, QStringLiteral("CİNSİYET"));
  ws.border("C3:D3", Edge::Bottom);
  const char* const heads[] = {"KOD", "EĞİTİM DÜZEYİ", "BAY", "BAYAN", "TOPLAM"};
  for (int c = 0; c < 5; ++c) ws.set(4, c + 1, QString::fromUtf8(heads[c]));
  // Zeros are left as blank cells, which also keeps the code 0 of the total row off the sheet.
  auto figure = [&](int r, int c, qint64 v) {
    if (v != 0) ws.set(r, c, v);
  };
  for (int k = 1; k <= n; ++k) {
    const int r = k + 4;
    const EgicinLevel& l = levels[size_t(k - 1)];
    for (int c = 1; c <= 5; ++c) ws.border(Range(r, c), Edge::Left);
    ws.border(Range(r, 5), Edge::Right);
    figure(r, 1, l.KOD);
    ws.set(r, 2, l.MANA);
    figure(r, 3, l.BAY);
    figure(r, 4, l.BAYAN);
    figure(r, 5, l.TOP);
    ws.border(Range(r, 1, r, 5), Edge::Bottom);
  }
  return book;
}

namespace {

// "Bul" runs the count and fills the level and missing lists; "Kimler" then lists the persons of
// the chosen level out of the stored count, without reading the database again.
class EgicinScreen : public person::PersonListScreen {
 public:
  explicit EgicinScreen(frame::ScreenContext& context) : PersonListScreen(list_declaration(), context, context.parent) {
    auto* row = new QHBoxLayout;
    levels_ = new ui::ListBox(this);
    levels_->setObjectName(QStringLiteral("EGDLST"));
    levels_->list()->set_columns({ui::column(QString(), 3, Qt::AlignRight, QStringLiteral("n3b")),
                                  ui::column(QStringLiteral("ÖĞRENİM DURUMU"), 30),
                                  ui::column(QStringLiteral("BAY"), 5, Qt::AlignRight, QStringLiteral("n6b")),
                                  ui::column(QStringLiteral("BAYAN"), 5, Qt::AlignRight, QStringLiteral("n6b")),
                                  ui::column(QStringLiteral("TOP."), 5, Qt::AlignRight, QStringLiteral("n6b"))});
    row->addWidget(levels_, 3);
    auto* missing_box = new QVBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Bilgisi eksik olanlar....."), this);
    caption->setObjectName(QStringLiteral("STRING1"));
    missing_box->addWidget(caption);
    missing_ = new ui::ListBox(this);
    missing_->setObjectName(QStringLiteral("EKOLST"));
    missing_->list()->set_columns({ui::column(QStringLiteral("SICIL"), 7, Qt::AlignRight, QStringLiteral("n7b")),
                                   ui::column(QStringLiteral("ADI - SOYADI"), 24), ui::column(QStringLiteral("CİNS."), 4),
                                   ui::column(QStringLiteral("EĞİ."), 4)});
    missing_box->addWidget(missing_);
    row->addLayout(missing_box, 2);
    filter_area()->addLayout(row);
    add_button(QStringLiteral("BKIM"), QStringLiteral("Kimler"), [this] { show_level(); });
    // After the frame's own handler: the caption counts the persons counted, not the rows shown.
    connect(find_button(), &QPushButton::clicked, this,
            [this] { find_button()->setText(QString::number(count_.counted.size())); });
  }

  const EgicinCount& count() const { return count_; }
  std::vector<person::PersonListRow>& shown_persons() { return shown_; }

  // Replaces the stored count and both lists together. After a failed count it receives empty
  // vectors, so the figures of an earlier run do not stay on the screen.
  void fill(EgicinCount count) {
    count_ = std::move(count);
    std::vector<QVariantList> levels, missing;
    // The values follow the column order set in the constructor. The level code has to stay first,
    // since show_level reads it back from there.
    for (const EgicinLevel& l : count_.levels) levels.push_back({l.KOD, l.MANA, l.BAY, l.BAYAN, l.TOP});
    for (const EgicinMissing& m : count_.missing) missing.push_back({m.SIC_NUM, m.AD_SOY, m.CINS, m.EGI});
    levels_->list()->set_rows(std::move(levels));
    missing_->list()->set_rows(std::move(missing));
  }

 private:
  static const person::PersonListDecl& list_declaration() {
    // One declaration serves every instance of the screen, so its handlers must not capture a
    // screen; they take it as an argument and cast it to EgicinScreen.
    static const person::PersonListDecl decl = [] {
      person::PersonListDecl d;
      d.title = QStringLiteral("****** MEMURLARIN EĞİTİM - CİNSİYET DAĞILIMI ( 94 - egicin )******");
      d.list_name = QStringLiteral("KIMLST");
      d.columns = {{ui::column(QStringLiteral("SİCİL"), 7, Qt::AlignRight, QStringLiteral("n7b"))},
                   {ui::column(QStringLiteral("AD-SOYAD"), 24)},
                   {ui::column(QStringLiteral("KADRO-UNVAN"), 20)},
                   {ui::column(QStringLiteral("KADRO-BİRİM"), 24)},
                   {ui::column(QStringLiteral("ANA_H"), 5, Qt::AlignRight)},
                   {ui::column(QStringLiteral("UNV_KOD"), 5, Qt::AlignRight)},
                   {ui::column(QStringLiteral("EGİ_KOD"), 5, Qt::AlignRight)}};
      d.find_text = QStringLiteral("Bul");
      d.progress_wrap = 60;
      d.select_last = false;
      d.person_popup = false;
      d.close_text = QStringLiteral("İptal");
      d.search = [](person::PersonListScreen& s, int* code) {
        auto& e = static_cast<EgicinScreen&>(s);
        EgicinCount count = egicin_count(s.context().db, s.context().state.code_lists.get());
        *code = count.code;
        if (count.code != db::status::ok) ui::message(db::code_shown(count.code));
        // This moves the count away, so the code has to be taken from it beforehand.
        e.fill(std::move(count));
        return e.shown_persons();  // the level shown stays until "Kimler" shows another
      };
      d.sheet = [](person::PersonListScreen& s) {
        return egicin_workbook(static_cast<EgicinScreen&>(s).count().levels, QDate::currentDate());
      };
      d.sheet_file = QStringLiteral("egicin");
      d.size = QSize(1100, 640);
      return d;
    }();
    return decl;
  }

  void show_level() {
    const int row = levels_->current_row();
    // Cleared before the selection is checked, so "Kimler" without a chosen level empties the
    // person list.
    shown_.clear();
    if (row >= 0 && row < levels_->list()->size()) {
      const int code = levels_->list()->row(row).value(0).toInt();
      // The values in the inner braces follow the seven columns of the declaration.
      for (const EgicinPerson& p : egicin_level_persons(count_, code))
        shown_.push_back({p.SIC_NUM, {p.SIC_NUM, p.AD_SOY, p.UNV_ADI, p.HIZ_ADI, p.ANA_H, p.UNV_KOD, p.EGI_KOD}, 0, p.ANA_H});
    }
    // The caption is read before set_rows and put back after it, so the button goes on showing the
    // number of persons counted, not that of the level listed.
    const QString caption = find_button()->text();
    set_rows(shown_);
    find_button()->setText(caption);
  }

  // Both list boxes are children of the screen, which deletes them.
  ui::ListBox* levels_ = nullptr;
  ui::ListBox* missing_ = nullptr;
  EgicinCount count_;
  // What the person list shows now; the search hands it back so that a new count leaves the listed
  // level in place.
  std::vector<person::PersonListRow> shown_;
};

}  // namespace

void egicin(frame::ScreenContext& context) {
  EgicinScreen s(context);
  s.exec();
}

// ------------------------------------------------------------ memeg

int memeg_class(int kad_unv) {
  struct Range {
    int low, high;
  };
  // The ranges join without gap or overlap from 201 to 299, and the position plus one is the
  // class: title 250 lies in 243 to 264 and gives 2. Their order must match memeg_labels.
  static constexpr Range classes[] = {{201, 242}, {243, 264}, {265, 274}, {275, 276}, {277, 278}, {279, 280}, {281, 299}};
  for (int i = 0; i < 7; ++i)
    if (kad_unv >= classes[i].low && kad_unv <= classes[i].high) return i + 1;
  // No class: the title lies outside 201 to 299.
  return 0;
}

// Folds the level codes into the five column groups of the matrix: 1 to 3 stay as they are, 7
// gives 4, 12 gives 5. Anything else, such as 0 or 17, gives 0, and memeg_count leaves that person
// out.
int education_band(int level) {
  if (level >= 1 && level <= 3) return level;
  if (level >= 4 && level <= 9) return 4;
  if (level >= 10 && level <= 16) return 5;
  return 0;
}

namespace {

// Row captions in the order of the classes from memeg_class; class 1 is the first.
const QStringList memeg_labels = {QStringLiteral("GIH"), QStringLiteral("SH"), QStringLiteral("TH"), QStringLiteral("EOH"),
                                  QStringLiteral("AH"),  QStringLiteral("DH"), QStringLiteral("YH")};

cadre::CountMatrix memeg_table() {
  cadre::MatrixShape shape;
  shape.groups = 5;
  // Women, men and their sum, in that order within each education band.
  shape.group_size = 3;
  shape.totals_caption = QStringLiteral("TOPLAM");
  cadre::CountMatrix m(shape);
  std::vector<cadre::MatrixRowHead> heads;
  for (int i = 0; i < memeg_labels.size(); ++i) heads.push_back({{i + 1, 0, 0}, memeg_labels[i]});
  m.reset(std::move(heads));
  return m;
}

}  // namespace

MemegCount memeg_count(db::Database& db) {
  MemegCount out{0, 0, 0, memeg_table()};
  // Unlike egicin, this count does not restrict itself to working persons; the education read
  // below must be given the same flag.
  const std::vector<Servant> servants = civil_servants(db, false, &out.code);
  EducationRows education;
  if (out.code == db::status::ok) education = civil_servant_education(db, false, &out.code);
  if (out.code != db::status::ok) return out;
  // The number of persons selected, while `persons` counts just those that landed in a cell; the
  // difference is those skipped below for lack of a class, band or sex.
  out.read = qint64(servants.size());
  cadre::CountMatrix& m = out.table;
  for (const Servant& s : servants) {
    const int c = memeg_class(s.title), b = education_band(last_level(education, s.sic_num));
    // Only 1 and 2 have cells: another sex code would land in the next band.
    if (c == 0 || b == 0 || (s.sex != 1 && s.sex != 2)) continue;
    const int position = s.sex == 2 ? 0 : 1;  // "K", "E"
    // Classes and bands start at 1, rows and groups at 0. A woman with title 250 and level 7 has
    // class 2 and band 4, and adds one to row 1, group 3, position 0.
    m.set(c - 1, m.column(b - 1, position), m.at(c - 1, m.column(b - 1, position)) + 1);
    ++out.persons;
  }
  // The sum cell of each band is filled once the counting is over, and total() runs last, when the
  // cells of the five bands are final.
  for (int r = 0; r < m.unit_rows(); ++r)
    for (int b = 0; b < 5; ++b) m.set(r, m.column(b, 2), m.at(r, m.column(b, 0)) + m.at(r, m.column(b, 1)));
  m.total();
  return out;
}

report::Pages memeg_pages(const cadre::CountMatrix& table, const QDate& day) {
  cadre::MatrixReportDecl d;
  d.head_lines = {{QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESİ"), Qt::AlignCenter},
                  {QStringLiteral("MEMURLARIN ÖĞRENİM DURUMLARI İTİBARİYLE HİZMET SINIFLARINA DAĞILIMI"), Qt::AlignCenter},
                  {text::report_date(day), Qt::AlignRight}};
  d.axis_caption.clear();
  // The span covers groups 0 to 4, the education bands; the sixth label below belongs to the
  // totals group and stays outside it.
  d.spans = {{QStringLiteral("ÖĞRENİM DURUMLARI"), 0, 4}};
  d.group_labels = {QStringLiteral("İLKOKUL"), QStringLiteral("ORTAOKUL"), QStringLiteral("LİSE"),
                    QStringLiteral("YÜKSEKÖĞRENİM"), QStringLiteral("LİS.ÜSTÜ ÖĞRENİM"), QStringLiteral("TOPLAM")};
  // Must keep the order in which memeg_count places them: women at position 0, men at 1, the sum
  // at 2.
  d.position_labels = {QStringLiteral("K"), QStringLiteral("E"), QStringLiteral("T")};
  d.name_columns = {{{QStringLiteral("HİZMET"), QStringLiteral("SINIFLARI")}, 8}};
  d.cell_chars = cadre::cell_widths(table, -1);
  // 11 by 14 inches, the long side across.
  d.paper = report::custom_paper(355.6, 279.4);
  // The width given above is already the longer side, so the page is not to be turned once more.
  d.orientation = QPageLayout::Portrait;
  return cadre::matrix_pages(table, d);
}

namespace {

// The widgets a run writes its count to. They belong to the window; both pointers are null until
// own_control has built the control.
struct MemegWindow {
  QLabel* persons = nullptr;
  QWidget* window = nullptr;
};

}  // namespace

cadre::ReportDecl memeg_decl() {
  // Captured by copy in both handlers below, so it outlives this function and lets the run reach
  // what own_control created.
  auto shown = std::make_shared<MemegWindow>();
  cadre::ReportDecl d;
  d.procedure = QStringLiteral("memeg");
  d.title = QStringLiteral("****** MEMURLARIN HİZMET SINIFLARINA GÖRE EĞİTİM DAĞILIMI ( 93 - memeg )******");
  d.variant = cadre::ReportDecl::A;
  d.scope = false;
  d.main_units = cadre::ReportDecl::no_main_units;
  d.accept_name = QStringLiteral("BBUL");
  d.accept_text = QStringLiteral("Bul");
  d.paging = false;
  d.page_numbers = false;
  // The count on the button and in `KISI` follows the run; there is no status line.
  d.status_line = false;
  d.done_status.clear();
  d.own_control = [shown](frame::ScreenContext&, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Kişi Sayısı ........"), box));
    shown->persons = new QLabel(QStringLiteral("0"), box);
    shown->persons->setObjectName(QStringLiteral("KISI"));
    row->addWidget(shown->persons);
    row->addStretch(1);
    shown->window = parent;
    // Printing is for users of program code 40 and more; the login gives every user 1.
    if (auto* print = parent->findChild<QPushButton*>(QStringLiteral("YAZDIR"))) print->setEnabled(false);
    return box;
  };
  // The choices are not used, as this report offers none. A failed count returns just its code and
  // leaves the numbers on the label and button as they were.
  d.run = [shown](db::Database& db, const cadre::ReportChoices&, const cadre::ReportStep&) {
    cadre::ReportRun r;
    MemegCount count = memeg_count(db);
    r.code = count.code;
    if (r.code != db::status::ok) return r;
    r.pages = memeg_pages(count.table, QDate::currentDate());
    if (shown->persons) shown->persons->setText(QString::number(count.persons));
    // The button is looked up by the name given in `accept_name`; the two must change together, or
    // its caption would no longer follow the count.
    if (shown->window)
      if (auto* find = shown->window->findChild<QPushButton*>(QStringLiteral("BBUL")))
        find->setText(QString::number(count.persons));
    return r;
  };
  return d;
}

void memeg(frame::ScreenContext& context) { cadre::open_report(context, memeg_decl()); }

}  // namespace headcount

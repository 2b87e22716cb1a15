/*
 * Lists staff from the cadre register: gen22 and gen47 those whose cadre and duty entries differ,
 * gen53 those within a range of titles, units and degrees. For each, one function builds the
 * statement, one the bound values, and a reader turns the codes of the rows found into names. The
 * windows on top keep the typed rows: gen22 writes them straight to a sheet, while gen47 and gen53
 * show them in a person list and print from it. In those two, run() must refill built_ before its
 * rows reach the list, because shown() relates one to the other.
 */
#include "reports/lists/cadre_duty_lists.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "frame/lookups.h"
#include "person/list_sheets.h"
#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/sheet/list_export.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "promotions/list_fields.h"
#include "reports/headcount/list_screen.h"
#include "reports/lists/list_rows.h"
#include "schema/catalogue.h"

namespace lists {

namespace {

// One differing level is enough: cadre 5/2/0 against duty 5/3/0 counts. The brackets are needed
// because the callers join this with AND. A null code makes its comparison unknown, so it does not
// list a person by itself.
const QString places_differ =
    QStringLiteral("(p.KAD_ANA <> p.GOR_ANA OR p.KAD_ALT <> p.GOR_ALT OR p.KAD_ABD <> p.GOR_ABD)");

// The unit's own name: the department slot of the simple path, which repeats
// the level above where a code is 0.
QString own_unit_name(frame::Lookups& l, int ana, int alt, int abd) {
  return l.unit_name_path_simple(ana, alt, abd).department;
}

}  // namespace

// ---------------------------------------------------------------- gen22

bool gen22_may_search(int unv1, int unv2) { return unv1 != 0 && unv2 != 0 && unv2 >= unv1; }

// fpkad_with_pnk() supplies the FROM part with the names p and n. gen22_rows() reads by position:
// 4 to 6 are the cadre place, 7 to 9 the duty place, 10 the cadre title; keep the two in step.
QString gen22_statement(db::Database& db) {
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.GOR_ANA, "
             "p.GOR_ALT, p.GOR_ABD, p.KAD_UNV %1 WHERE p.CAL_KOD = 1 AND p.KAD_UNV BETWEEN :unv1 AND :unv2 AND %2 "
             "ORDER BY p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_UNV, p.KAD_DER, p.SIC_NUM")
      .arg(fpkad_with_pnk(db), places_differ);
}

// BETWEEN takes in both ends, so 101 to 300 includes titles 101 and 300.
db::Binds gen22_binds(int unv1, int unv2) {
  return {{QStringLiteral(":unv1"), unv1}, {QStringLiteral(":unv2"), unv2}};
}

std::vector<Gen22Row> gen22_rows(db::Database& db, const frame::CodeLists* lists, int unv1, int unv2, int* code) {
  std::vector<Gen22Row> out;
  // Set before the range test, so that a search that is not run reports ok and not a stale code.
  if (code) *code = db::status::ok;
  // A bound of 0 or a range such as 300 to 101 gives an empty result without touching the
  // database.
  if (!gen22_may_search(unv1, unv2)) return out;
  person::DisplayNames names(db, lists);
  db::Cursor c = db.stream(gen22_statement(db), gen22_binds(unv1, unv2));
  int st;
  while ((st = c.next()) == db::status::ok) {
    Gen22Row r;
    r.SIC_NUM = c.int_at(0);
    // A null here means that the join found no name row; the person stays in the list with both
    // name fields empty.
    if (!c.is_null(1)) {
      r.PER_ADI = person::clip(c.value(2).toString());
      r.SOY_ADI = person::clip(c.value(3).toString());
    }
    r.KAD_YER = names.unit_path(int(c.int_at(4)), int(c.int_at(5)), int(c.int_at(6)));
    r.GOR_YER = names.unit_path(int(c.int_at(7)), int(c.int_at(8)), int(c.int_at(9)));
    r.UNV_ADI = names.title_name(int(c.int_at(10)));
    out.push_back(std::move(r));
  }
  // Rows read before a failure are still returned; the code tells whether the list is complete.
  if (code) *code = end_code(st);
  return out;
}

// Builds the sheet from finished rows and a given day, without database or clock, so the same
// input gives the same content.
sheet::Workbook gen22_workbook(const std::vector<Gen22Row>& rows, const QDate& today) {
  using sheet::HAlign;
  using sheet::ListColumn;
  const QString title = QStringLiteral("KADRO VE GÖREV YERİ FARKLI PERSONEL LİSTESİ");
  std::vector<std::vector<sheet::CellValue>> cells;
  cells.reserve(rows.size());
  for (const Gen22Row& r : rows)
    cells.push_back({double(r.SIC_NUM), r.PER_ADI, r.SOY_ADI, r.KAD_YER, r.GOR_YER, r.UNV_ADI});
  sheet::ListExport list({QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"), title},
                         {ListColumn(QStringLiteral("SİCİL"), 5, HAlign::Right), ListColumn(QStringLiteral("AD"), 10),
                          ListColumn(QStringLiteral("SOYAD"), 12), ListColumn(QStringLiteral("KADRO YERİ"), 48),
                          ListColumn(QStringLiteral("GÖREV YERİ"), 42), ListColumn(QStringLiteral("UNVANI"), 15)},
                         std::move(cells));
  // The setup is used without a test for a missing one, so its name must be known to
  // list_sheet_setup(). The settings below come after it and so prevail over it.
  person::apply_sheet_setup(list, *person::list_sheet_setup(QStringLiteral("gen22")));
  list.date = today;
  // The date goes over the sixth and last column; the title takes the five before it.
  list.date_column = 6;
  list.title_width = 5;
  list.font_name.clear();  // the sheet keeps its own font
  list.font_size = 8;
  list.title_font_size = 8;
  list.data_outer_sides = true;
  sheet::Workbook book = list.build();
  // The heading row is asked of the list rather than counted by hand, and it can be made bold only
  // once the book is built.
  book.sheet().bold(sheet::Range(list.header_row(), 1, list.header_row(), 6));
  return book;
}

namespace {

// A window without a list: it asks for the title range and turns the result directly into a sheet.
// The number found appears as the caption of the find button.
class Gen22 : public ui::Screen {
 public:
  explicit Gen22(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("        KADRO VE GÖREV YERİ DEĞİŞİK KİŞİLER  ( 79 - gen22 )"), context.parent),
        context_(context) {
    // May be null when no code lists are loaded.
    const frame::CodeList* titles = context.state.code_lists ? &context.state.code_lists->UNVQ : nullptr;
    unv1_ = promotions::range_bound(this, "UNV_ADI1", "UNV1", titles, QStringLiteral("AD"), QStringLiteral("KOD"));
    unv2_ = promotions::range_bound(this, "UNV_ADI2", "UNV2", titles, QStringLiteral("AD"), QStringLiteral("KOD"));
    // The bounds as the window opens, with no name shown.
    for (auto [b, v] : {std::pair{&unv1_, 101}, std::pair{&unv2_, 300}}) {
      b->drop->setCurrentIndex(-1);
      b->code->setText(QString::number(v));
    }
    auto* top = new QVBoxLayout(this);
    top->addLayout(headcount::range_grid(this, {{QStringLiteral("Ünvan .. :"), {&unv1_, &unv2_}}}));
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("PB"));
    // The top value of 60 belongs with the remainder by 61 in search().
    progress_->setRange(0, 60);
    progress_->setValue(0);
    top->addWidget(progress_);
    auto* buttons = new QHBoxLayout;
    find_ = make_button(QStringLiteral("BBUL"), QStringLiteral("Bul"));
    connect(find_, &QPushButton::clicked, this, [this] { search(); });
    QPushButton* leave = make_button(QStringLiteral("BIPTAL"), QStringLiteral("İptal"));
    connect(leave, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addStretch(1);
    buttons->addWidget(find_);
    buttons->addWidget(leave);
    top->addLayout(buttons);
    resize(700, 200);
  }

 private:
  // Unsuitable bounds end the search before anything is reset, so the bar and the button keep what
  // the last search showed.
  void search() {
    const int a = unv1_.value(), b = unv2_.value();
    if (!gen22_may_search(a, b)) return;
    progress_->setValue(0);
    int st = db::status::ok;
    const std::vector<Gen22Row> rows = gen22_rows(context_.db, context_.state.code_lists.get(), a, b, &st);
    // A failure is reported first; the sheet is then still written with the rows that were read.
    headcount::report_read_failure(st);
    // Wraps so that the value stays from 0 to 60: 60 rows fill the bar, 61 give 0 and 130 give 8.
    progress_->setValue(int(rows.size() % 61));
    find_->setText(QString::number(rows.size()));
    sheet::save_and_open(gen22_workbook(rows, QDate::currentDate()), QStringLiteral("gen22"));
  }

  frame::ScreenContext& context_;
  promotions::RangeBound unv1_, unv2_;
  QProgressBar* progress_ = nullptr;
  QPushButton* find_ = nullptr;
};

}  // namespace

// Runs the window modally on the stack and returns when it is closed.
void gen22(frame::ScreenContext& context) {
  Gen22 s(context);
  s.exec();
}

// ---------------------------------------------------------------- gen47

QString gen47_statement(db::Database& db, int seco) {
  // The test is the program's own, chosen by number, never input.
  const QString differ = seco == 2 ? places_differ : QStringLiteral("p.KAD_UNV <> p.GOR_UNV");
  // With seco 2 the places must differ, with any other value the titles, so the statement is
  // complete even before a choice is made. The unit and title ranges test the cadre side in both
  // cases. Columns 4 and 5 are the titles, 6 to 8 the cadre place and 9 to 11 the duty place.
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_UNV, p.GOR_UNV, p.KAD_ANA, p.KAD_ALT, "
             "p.KAD_ABD, p.GOR_ANA, p.GOR_ALT, p.GOR_ABD %1 WHERE p.SIC_NUM < :limit AND %2 "
             "AND p.KAD_ANA BETWEEN :fak1 AND :fak2 AND p.KAD_UNV BETWEEN :unv1 AND :unv2 ORDER BY p.SIC_NUM")
      .arg(fpkad_with_pnk(db), differ);
}

// The number limit is the same for each search, and the statement compares with less than, so the
// limit itself is left out.
db::Binds gen47_binds(const Gen47Choice& c) {
  return {{QStringLiteral(":limit"), gen47_number_limit}, {QStringLiteral(":fak1"), c.fak1},
          {QStringLiteral(":fak2"), c.fak2},              {QStringLiteral(":unv1"), c.unv1},
          {QStringLiteral(":unv2"), c.unv2}};
}

// Unlike gen22 it does not test the ranges first: reversed bounds reach the database, where
// BETWEEN matches nothing, and the list comes back empty.
std::vector<KgRow> gen47_rows(db::Database& db, const frame::CodeLists* lists, const Gen47Choice& choice, int* code) {
  person::DisplayNames names(db, lists);
  // A reference into names, which must therefore stay alive through the loop.
  frame::Lookups& units = names.lookups();
  std::vector<KgRow> out;
  db::Cursor c = db.stream(gen47_statement(db, choice.seco), gen47_binds(choice));
  int st;
  while ((st = c.next()) == db::status::ok) {
    KgRow r;
    r.SIC_NUM = c.int_at(0);
    // A person without a name row is kept and shown with dashes.
    r.AD_SOY = c.is_null(1) ? QStringLiteral("--")
                            : person::clip(c.value(2).toString()) + u' ' + person::clip(c.value(3).toString());
    r.KAD_UNV = names.title_name(int(c.int_at(4)));
    r.GOR_UNV = names.title_name(int(c.int_at(5)));
    // Just the unit's own name here, where gen22 gives the whole path.
    r.KAD_YER = own_unit_name(units, int(c.int_at(6)), int(c.int_at(7)), int(c.int_at(8)));
    r.GOR_YER = own_unit_name(units, int(c.int_at(9)), int(c.int_at(10)), int(c.int_at(11)));
    out.push_back(std::move(r));
  }
  if (code) *code = end_code(st);
  return out;
}

// The names are the keys filled by gen47_print_rows(). The columns reach 8300 + 2000 = 10300,
// which the landscape page has to hold, and the number's column has no heading.
person::ListPrintLayout gen47_print_layout() {
  person::ListPrintLayout l;
  l.university = {QStringLiteral("T.C.  VELMORA  UNIVERSITESI")};
  l.title = QStringLiteral("ANA BIRIMLERDE BULUNAN AKADEMIK PERSONELLER");
  l.page.orientation = QPageLayout::Landscape;
  l.rows_per_page = 45;
  l.columns = {{QStringLiteral("SIC"), 0, 600, {}, Qt::AlignRight | Qt::AlignVCenter},
               {QStringLiteral("AD"), 700, 2000, QStringLiteral("ADI-SOYADI")},
               {QStringLiteral("KUNV"), 2750, 2000, QStringLiteral("KADRO UNVANI")},
               {QStringLiteral("GUNV"), 4800, 1400, QStringLiteral("GOREV UNVANI")},
               {QStringLiteral("KYER"), 6250, 2000, QStringLiteral("KADRO")},
               {QStringLiteral("GYER"), 8300, 2000, QStringLiteral("GOREV")}};
  return l;
}

// The cuts go with the widths of the layout: the duty title has a column of 1400 and gets 20
// letters, the other texts have 2000 and get 30.
std::vector<report::Values> gen47_print_rows(const std::vector<KgRow>& rows) {
  // The registry number whole: five places would cut a six-digit one.
  return print_rows_of(rows, [](const KgRow& r) -> report::Values {
    return {{QStringLiteral("SIC"), QString::number(r.SIC_NUM)}, {QStringLiteral("AD"), r.AD_SOY.left(30)},
            {QStringLiteral("KUNV"), r.KAD_UNV.left(30)},         {QStringLiteral("GUNV"), r.GOR_UNV.left(20)},
            {QStringLiteral("KYER"), r.KAD_YER.left(30)},         {QStringLiteral("GYER"), r.GOR_YER.left(30)}};
  });
}

// The cells follow the headings by position. The registry number is passed as a double, so that it
// is a number in the sheet and not text.
sheet::Workbook gen47_workbook(const std::vector<KgRow>& rows, const QDate& today) {
  using sheet::ListColumn;
  const QString title = QStringLiteral("KADRO, GÖREV YERLERİ VE UNVANLARI LİSTESİ");
  std::vector<std::vector<sheet::CellValue>> cells;
  cells.reserve(rows.size());
  for (const KgRow& r : rows) cells.push_back({double(r.SIC_NUM), r.AD_SOY, r.KAD_UNV, r.GOR_UNV, r.KAD_YER, r.GOR_YER});
  sheet::ListExport list({QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"), title},
                         {ListColumn(QStringLiteral("SİCİL"), 4), ListColumn(QStringLiteral("AD-SOYAD"), 18),
                          ListColumn(QStringLiteral("KAD_UNV"), 18), ListColumn(QStringLiteral("GOR_UNV"), 18),
                          ListColumn(QStringLiteral("KAD_YER"), 18), ListColumn(QStringLiteral("GOR_YER"), 18)},
                         std::move(cells));
  // Dereferenced without a test, so list_sheet_setup() must know gen47. What is set below replaces
  // the same settings from there.
  person::apply_sheet_setup(list, *person::list_sheet_setup(QStringLiteral("gen47")));
  list.date = today;
  list.date_column = 6;
  list.title_width = 5;
  list.data_outer_sides = true;
  sheet::Workbook book = list.build();
  // The university's line spans the date's column too.
  book.sheet().merge(sheet::Range(1, 1, 1, 6));
  return book;
}

namespace {

using headcount::Held;
using headcount::Ranges;
using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;

// The remembered row of the lists whose person and remove buttons act only
// once the clerk has chosen a row: a fill forgets it.
class ChosenRow {
 public:
  // The slots hold the address of this object, so it must not be moved or copied after the call
  // and must live as long as the list can send signals. As a member of the same window it does.
  // The screen's list and find button must already exist.
  void watch(PersonListScreen& s) {
    QObject::connect(s.find_button(), &QPushButton::clicked, &s, [this] { chosen_ = false; });
  // Keys moving over the list choose; the fill's and the sorts' own moves do not.
    QObject::connect(s.list(), &ui::ListBox::current_row_changed, &s, [this, &s](int row) {
      // The focus tells the clerk's key moves from moves made by the program, which run while the
      // focus is elsewhere.
      if (s.list()->hasFocus()) chosen_ = row >= 0;
    });
    // Activating or clicking a row is a choice of its own, so the focus is not asked for here.
    QObject::connect(s.list(), &ui::ListBox::row_activated, &s, [this](int row) { chosen_ = row >= 0; });
    QObject::connect(s.list(), &QAbstractItemView::clicked, &s, [this](const QModelIndex& i) { chosen_ = i.isValid(); });
  }
  bool chosen() const { return chosen_; }

 private:
  bool chosen_ = false;
};

// Held must stay the first base. Bases are built in the order listed, and PersonListScreen is
// handed the declaration stored in Held; the other way round it would get one not yet built.
class Gen47 : private Held, public PersonListScreen {
 public:
  explicit Gen47(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent),
        ranges_(this, context.state.code_lists.get()),
        print_(gen47_print_layout(), [this] { return gen47_print_rows(shown()); }, person::ListPrint::Mode::at_once) {
    filter_area()->addLayout(headcount::range_grid(this, {{QStringLiteral("Ana Birim ......"), {&ranges_.fak1, &ranges_.fak2}},
                                                          {QStringLiteral("Ünvan  .................."), {&ranges_.unv1, &ranges_.unv2}}}));
    ranges_.first_to_last();
    QGroupBox* seco = ui::option_group(this, QStringLiteral("SECO"),
                                       {QStringLiteral(" Kadro ve Görev Ünvanı Farklı Olanlar"),
                                        QStringLiteral(" Kadro ve Görev Yerleri Farklı Kişiler")},
                                       1, [this](int v) { choice_.seco = v; });
    filter_area()->addWidget(seco);
    // Possible only in the body, when the base has made its list and its find button.
    chosen_.watch(*this);
    add_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kimlik"), [this] {
      // Without a row chosen by the clerk the button does nothing, even if the fill has left a
      // current row.
      if (chosen_.chosen()) open_for_selected(QStringLiteral("kimgos"));
    });
    add_button(QStringLiteral("BSIL"), QStringLiteral("Sil"), [this] {
      if (chosen_.chosen()) remove_selected();
    });
    print_.add_buttons(*this, true, QStringLiteral("YAZDIR"), QStringLiteral("Yaz"));
  }

  // The typed rows behind the list, for the sheet and the print; they are matched with the vector
  // run() last filled.
  std::vector<KgRow> shown() const { return headcount::shown_of(*this, built_); }

 private:
  // Static, because it runs before any part of the window exists. For that reason the callbacks
  // get the screen as an argument instead of capturing this.
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("  KADRO VE GÖREV ÜNVANLARI DEĞİŞİK KİŞİLER ( 55 - gen47 )");
    d.list_name = QStringLiteral("LST");
    // Six headings in the order of the values that run() returns.
    d.columns = {{column("SICIL", 7, Qt::AlignRight)}, {column("AD - SOYAD", 26)},   {column("KADRO ÜNVAN", 22)},
                 {column("GÖREV ÜNVANI", 22)},         {column("KADRO BİRİMİ", 24)}, {column("GÖREV BİRİMİ", 24)}};
    // The cast holds because this declaration goes to no other screen than Gen47.
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Gen47&>(s).run(code); };
    d.count_caption = [](const std::vector<PersonListRow>& rows) { return QString::number(rows.size()); };
    d.progress_wrap = 60;
    d.person_popup = false;
    d.sheet = [](PersonListScreen& s) { return gen47_workbook(static_cast<Gen47&>(s).shown(), QDate::currentDate()); };
    d.sheet_file = QStringLiteral("gen47");
    d.close_text = QStringLiteral("İptal");
    d.size = QSize(1200, 640);
    return d;
  }

  // Called by the list for a search. The fields are read into choice_ first; the option group has
  // already set seco through its callback. Then built_ is replaced, and its rows are returned in
  // the same order, which shown() depends on.
  std::vector<PersonListRow> run(int* code) {
    frame::LoginState& state = context().state;
    ranges_.keep(state);
    ranges_.into(choice_);
    int st = db::status::ok;
    built_ = gen47_rows(context().db, state.code_lists.get(), choice_, &st);
    // The code goes back to the list as well as into the message, and a caller that passes null
    // gets the message alone.
    if (code) *code = st;
    headcount::report_read_failure(st);
    return headcount::indexed_rows(built_, [](const KgRow& r) {
      return QVariantList{r.SIC_NUM, r.AD_SOY, r.KAD_UNV, r.GOR_UNV, r.KAD_YER, r.GOR_YER};
    });
  }

  Ranges ranges_;
  Gen47Choice choice_;
  std::vector<KgRow> built_;
  ChosenRow chosen_;
  person::ListPrint print_;
};

}  // namespace

// Modal: returns when the window is closed.
void gen47(frame::ScreenContext& context) {
  Gen47 s(context);
  s.exec();
}

// ---------------------------------------------------------------- gen53

namespace {

// Column names for the gen53 statement, ready to be put into its text.
struct Kinds {
  QString title, unit, alt, abd, degree;
};
// Title and unit are chosen independently: xs1 = 2 with xs2 = 1 gives p.GOR_UNV together with
// p.KAD_ANA, p.KAD_ALT and p.KAD_ABD. The three unit columns switch together, so a place is never
// mixed from cadre and duty codes.
Kinds kinds_of(const Gen53Choice& c) {
  // Column names are the program's own, chosen by number, never input.
  const bool duty_title = c.xs1 == 2, duty_unit = c.xs2 == 2;
  // The order is that of the XS3 choices. The clamp below keeps the index from 0 to 2: an xs3 of 0
  // takes the first name, one of 7 the last.
  static const char* degrees[] = {"p.ODE_DER", "p.KAZ_DER", "p.EME_DER"};
  return {duty_title ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV"),
          duty_unit ? QStringLiteral("p.GOR_ANA") : QStringLiteral("p.KAD_ANA"),
          duty_unit ? QStringLiteral("p.GOR_ALT") : QStringLiteral("p.KAD_ALT"),
          duty_unit ? QStringLiteral("p.GOR_ABD") : QStringLiteral("p.KAD_ABD"),
          QLatin1String(degrees[std::clamp(c.xs3, 1, 3) - 1])};
}

}  // namespace

// The same names are put into the SELECT and the WHERE, so the title, unit and degree shown are
// those that were tested. gen53_rows() reads the title at 4, the unit at 5 to 7 and the degree at
// 8.
QString gen53_statement(db::Database& db, const Gen53Choice& choice) {
  const Kinds k = kinds_of(choice);
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, %1, %2, %3, %4, %5 %6 "
             "WHERE %1 BETWEEN :unv1 AND :unv2 AND %2 BETWEEN :fak1 AND :fak2 AND %5 BETWEEN :der1 AND :der2 "
             "ORDER BY p.SIC_NUM")
      .arg(k.title, k.unit, k.alt, k.abd, k.degree, fpkad_with_pnk(db));
}

// The values go in as bounds with both ends included: der1 = 3 and der2 = 5 find degrees 3, 4 and
// 5.
db::Binds gen53_binds(const Gen53Choice& c) {
  return {{QStringLiteral(":unv1"), c.unv1}, {QStringLiteral(":unv2"), c.unv2}, {QStringLiteral(":fak1"), c.fak1},
          {QStringLiteral(":fak2"), c.fak2}, {QStringLiteral(":der1"), c.der1}, {QStringLiteral(":der2"), c.der2}};
}

// Works as gen47_rows() does, but cuts the title and the unit name to 30 characters here, so that
// the list and the print carry the same text.
std::vector<AyRow> gen53_rows(db::Database& db, const frame::CodeLists* lists, const Gen53Choice& choice, int* code) {
  person::DisplayNames names(db, lists);
  frame::Lookups& units = names.lookups();
  std::vector<AyRow> out;
  db::Cursor c = db.stream(gen53_statement(db, choice), gen53_binds(choice));
  int st;
  while ((st = c.next()) == db::status::ok) {
    AyRow r;
    r.SIC_NUM = c.int_at(0);
    // The clip runs over the joined name; dashes replace it when the join found no name row.
    r.AD_SOY = c.is_null(1) ? QStringLiteral("---")
                            : person::clip(frame::person_full_name(c.value(2).toString(), c.value(3).toString()));
    r.UNV_ADI = names.title_name(int(c.int_at(4))).left(30);
    r.HIZ_ADI = own_unit_name(units, int(c.int_at(5)), int(c.int_at(6)), int(c.int_at(7))).left(30);
    r.DER = int(c.int_at(8));
    out.push_back(std::move(r));
  }
  if (code) *code = end_code(st);
  return out;
}

// Five columns ending at 5300 + 2000 = 7300, narrower than the six of gen47, with room for 60 rows
// a page. The names are the keys of gen53_print_rows().
person::ListPrintLayout gen53_print_layout() {
  person::ListPrintLayout l;
  l.title = QStringLiteral("ÜNVAN - HİZMET SINIFLARINDA DERECE DAĞILIMI");
  l.rows_per_page = 60;
  l.columns = {{QStringLiteral("SIC"), 0, 600, QStringLiteral("SİCİL"), Qt::AlignRight | Qt::AlignVCenter},
               {QStringLiteral("DER"), 700, 300, QStringLiteral("DER"), Qt::AlignRight | Qt::AlignVCenter},
               {QStringLiteral("BIRIM"), 1100, 2200, QStringLiteral("BİRİM")},
               {QStringLiteral("UNV"), 3350, 1900, QStringLiteral("ÜNVAN")},
               {QStringLiteral("AD"), 5300, 2000, QStringLiteral("ADI-SOYADI")}};
  return l;
}

// Title and unit need no cut, since gen53_rows() has made it. The degree prints with two digits, 7
// as 07.
std::vector<report::Values> gen53_print_rows(const std::vector<AyRow>& rows) {
  return print_rows_of(rows, [](const AyRow& r) -> report::Values {
    return {{QStringLiteral("SIC"), QString::number(r.SIC_NUM)},
                   {QStringLiteral("DER"), text::zero_padded(r.DER, 2)},
                   {QStringLiteral("BIRIM"), r.HIZ_ADI},
                   {QStringLiteral("UNV"), r.UNV_ADI},
                   {QStringLiteral("AD"), r.AD_SOY}};
  });
}

namespace {

// Built like Gen47, with Held as first base for the same reason. It adds the degree range, three
// option groups and buttons that sort the list.
class Gen53 : private Held, public PersonListScreen {
 public:
  explicit Gen53(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent),
        ranges_(this, context.state.code_lists ? &context.state.code_lists->HANAKODQUE : nullptr, QStringLiteral("MANA"),
                QStringLiteral("KOD"), context.state.code_lists ? &context.state.code_lists->UNVQUE : nullptr,
                QStringLiteral("UNV_ADI"), QStringLiteral("UNV_KOD")),
        print_(gen53_print_layout(), [this] { return gen53_print_rows(shown()); }, person::ListPrint::Mode::at_once) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    // Without code lists the unit bounds fall back to 0. The title bounds below are fixed numbers
    // and do not depend on the lists.
    headcount::set_bound(ranges_.fak1, lists ? lists->main_unit_code_first : 0);
    headcount::set_bound(ranges_.fak2, lists ? lists->main_unit_code_last : 0);
    headcount::set_bound(ranges_.unv1, 101);
    headcount::set_bound(ranges_.unv2, 300);
    filter_area()->addLayout(headcount::range_grid(this, {{QStringLiteral("Birim ....."), {&ranges_.fak1, &ranges_.fak2}},
                                                          {QStringLiteral("Ünvan ....."), {&ranges_.unv1, &ranges_.unv2}}}));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Derece .. :"), this));
    // Makes the two degree fields alike and stores them in der1_ and der2_, from which run() reads
    // them.
    for (auto [spin, name] : {std::pair{&der1_, "DER1"}, std::pair{&der2_, "DER2"}}) {
      *spin = new QSpinBox(this);
      (*spin)->setObjectName(QLatin1String(name));
      (*spin)->setRange(0, 16);
      (*spin)->setValue(0);
      row->addWidget(*spin);
    }
    const QStringList places = {QStringLiteral(" Kadro"), QStringLiteral(" Görev")};
    // The numbers set here for XS1, XS2 and XS3 are those that kinds_of() turns into column names.
    QGroupBox* xs1 = ui::option_group(this, QStringLiteral("XS1"), places, 1, [this](int v) { choice_.xs1 = v; });
    xs1->setTitle(QStringLiteral("Ünvan"));
    QGroupBox* xs2 = ui::option_group(this, QStringLiteral("XS2"), places, 1, [this](int v) { choice_.xs2 = v; });
    xs2->setTitle(QStringLiteral("Hizmet"));
    QGroupBox* xs3 = ui::option_group(
        this, QStringLiteral("XS3"), {QStringLiteral(" öde_der"), QStringLiteral(" kaz_der"), QStringLiteral(" eme_der")},
        1, [this](int v) { choice_.xs3 = v; });
    xs3->setTitle(QStringLiteral("Derece"));
    for (QGroupBox* g : {xs1, xs2, xs3}) row->addWidget(g);
    kisi_ = headcount::count_label(this, row, QStringLiteral("Kişi  ......"));
    row->addStretch(1);
    filter_area()->addLayout(row);

    chosen_.watch(*this);
    // Qt runs the slots of a signal in the order they were connected. This one reads size(), so it
    // must stay connected behind the one that fills the list.
    connect(find_button(), &QPushButton::clicked, this, [this] { kisi_->setText(QString::number(size())); });
    add_button(QStringLiteral("BSIL"), QStringLiteral("Sil"), [this] {
      if (chosen_.chosen()) remove_selected();
    });
    add_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kimlik"), [this] {
      if (chosen_.chosen()) open_for_selected(QStringLiteral("kimgos"));
    });
    // The last number is the column in declaration(): 0 SICIL, 1 DER, 2 UNVAN, 3 ADI-SOYADI, 4
    // BIRIM. Moving a column there means renumbering here.
    add_sort_buttons(*this, {{"BSIC_NUM", "Sicil", 0}, {"BDER", "Der", 1}, {"BUNV_ADI", "Ünvan", 2}, {"BAD_SOY", "Ad-Soyad", 3}, {"BHIZ_ADI", "Birim", 4}});
    print_.add_buttons(*this, true, QStringLiteral("BYAZ"), QStringLiteral("Yaz"));
  }

  std::vector<AyRow> shown() const { return headcount::shown_of(*this, built_); }

 private:
  // Static for the same reason as in Gen47: it runs before the window's own parts exist.
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("ÜNVAN - HİZMET SINIFLARINDA DERECE DAĞILIMI ( 56 - gen53 )");
    d.list_name = QStringLiteral("AYLISTE");
    d.columns = {{column("SICIL", 7, Qt::AlignRight)}, {column("DER", 3, Qt::AlignRight)}, {column("UNVAN", 26)},
                 {column("ADI-SOYADI", 28)}, {column("BIRIM", 28)}};
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Gen53&>(s).run(code); };
    d.find_text = QStringLiteral("Bul");
    // Gives the same text whatever the number of rows; the count is shown in kisi_ instead.
    d.count_caption = [](const std::vector<PersonListRow>&) { return QStringLiteral("Bul"); };
    d.progress_wrap = 60;
    d.photo = false;
    d.person_popup = false;
    d.size = QSize(1100, 640);
    return d;
  }

  // Reads the ranges and the two degree fields into choice_, where the option groups have already
  // put their numbers, then replaces built_ and returns its rows in the same order.
  std::vector<PersonListRow> run(int* code) {
    frame::LoginState& state = context().state;
    ranges_.keep(state);
    ranges_.into(choice_);
    choice_.der1 = der1_->value();
    choice_.der2 = der2_->value();
    int st = db::status::ok;
    built_ = gen53_rows(context().db, state.code_lists.get(), choice_, &st);
    if (code) *code = st;
    headcount::report_read_failure(st);
    return headcount::indexed_rows(built_, [](const AyRow& r) {
      // The degree goes in as two-digit text, because as text 7 would sort behind 10 while 07
      // sorts before it. The order is that of the headings, with the title ahead of the name.
      return QVariantList{r.SIC_NUM, text::zero_padded(r.DER, 2), r.UNV_ADI, r.AD_SOY, r.HIZ_ADI};
    });
  }

  Ranges ranges_;
  QSpinBox *der1_ = nullptr, *der2_ = nullptr;
  QLabel* kisi_ = nullptr;
  Gen53Choice choice_;
  // Refilled by run() at each search and read by shown(); empty before the first one.
  std::vector<AyRow> built_;
  ChosenRow chosen_;
  person::ListPrint print_;
};

}  // namespace

// Modal like the other two; the window and its rows are gone when the call returns.
void gen53(frame::ScreenContext& context) {
  Gen53 s(context);
  s.exec();
}

}  // namespace lists

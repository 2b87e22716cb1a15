/*
 * Prints the staff of one unit in seven columns by academic title, with or without the cadre
 * degree before each name. yok_list reads the unit and sorts the names into columns, yok_lines
 * turns these into page lines, and yok_pages draws them. Two report declarations share all of this
 * and differ in one flag. The window's controls live in a shared object that the declaration's
 * callbacks hold, so a run sees the choices as they stand at that moment.
 */
#include "reports/lists/yoklist.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <algorithm>

#include "frame/lookups.h"
#include "person/stored_text.h"
#include "platform/db/status.h"
#include "platform/report/page_print.h"
#include "platform/report/report.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"
#include <QPrinter>
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "reports/cadre/listing.h"
#include "schema/catalogue.h"

namespace lists {

// Reads the staff placed in exactly the chosen unit, with all three codes equal, and adds each
// name to the column of its title. Rows come by registry number, so each column keeps that order.
YokList yok_list(db::Database& db, const frame::CodeLists* lists, const YokChoice& choice, int* code) {
  YokList out;
  // Column names are the program's own, chosen by number, never input.
  const bool duty = choice.place != 2;
  // The place choice sets the prefix of the three unit columns. Both title columns are always
  // selected, at positions 5 and 6, and the title choice only decides which of them is read.
  const QString sql =
      QStringLiteral("SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_DER, p.GOR_UNV, p.KAD_UNV FROM %1 p "
                     "LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE p.%3_ANA = :ana AND p.%3_ALT = :alt AND "
                     "p.%3_ABD = :abd ORDER BY p.SIC_NUM")
          .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()),
               duty ? QStringLiteral("GOR") : QStringLiteral("KAD"));
  db::Cursor c = db.stream(sql, {{QStringLiteral(":ana"), choice.unit.ana},
                                 {QStringLiteral(":alt"), choice.unit.alt},
                                 {QStringLiteral(":abd"), choice.unit.abd}});
  int st;
  while ((st = c.next()) == db::status::ok) {
    // Counts each row read, including people whose title belongs to none of the columns, so the
    // total can exceed the names printed.
    ++out.read;
    const QString name = c.is_null(1) ? QStringLiteral("---")
                                      : person::clip(frame::person_full_name(c.value(2).toString(), c.value(3).toString()));
    // The cut covers the whole entry: with a one-digit degree, "1 | " takes 4 of the 31 characters
    // and leaves 27 for the name.
    const QString entry = (choice.degrees ? QString::number(c.int_at(4)) + QStringLiteral(" | ") + name : name).left(31);
    const int title = int(c.int_at(choice.title_basis == 2 ? 6 : 5));
    // Titles run from 101 upwards in column order, so 103 goes to index 2, the third column. A
    // title outside the range is skipped, which also keeps the index inside the array.
    if (title >= 101 && title <= 100 + yok_columns) out.columns[size_t(title - 101)].push_back(entry);
  }
  // Reaching the end of the data is the normal finish and is passed on as ok, so callers can treat
  // any other code as a failure.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  frame::Lookups lookups(db, lists);
  const frame::UnitNames names = lookups.unit_name_path_simple(choice.unit.ana, choice.unit.alt, choice.unit.abd);
  out.A1 = names.main;
  out.A2 = names.sub;
  out.A3 = names.department;
  return out;
}

// Turns the seven lists, which differ in length, into lines that hold one entry per column. Places
// past the end of a shorter list stay empty strings.
std::vector<std::array<QString, yok_columns>> yok_lines(const YokList& list) {
  size_t longest = 0;
  for (const auto& column : list.columns) longest = std::max(longest, column.size());
  // Whole pages, and no page without a name: a list ending on a page's last line stops there.
  const size_t per_page = yok_lines_per_page;
  // Rounds up to full pages: a longest column that exactly fills one page gives one, a single name
  // more gives two. An empty unit still gets one page of blank lines.
  const size_t lines = std::max<size_t>(1, (longest + per_page - 1) / per_page) * per_page;
  std::vector<std::array<QString, yok_columns>> out(lines);
  for (size_t k = 0; k < list.columns.size(); ++k)
    for (size_t i = 0; i < list.columns[k].size(); ++i) out[i][k] = list.columns[k][i];
  return out;
}

// Draws the pages: a heading on top of each, ruled lines below it, and the titles of the
// university and unit once after the last line.
report::Pages yok_pages(const YokList& list, bool degrees, const QDate& today) {
  static const char* const heads[yok_columns] = {"PROFESOR", "DOCENT",     "YRD. DOCENT", "OGR. -GOR.",
                                                 "OKUTMAN",  "ARAS. GOR.", "UZMAN"};
  report::Report r;
  r.page.orientation = QPageLayout::Landscape;
  r.font = report::Font{QStringLiteral("Times New Roman"), 7};
  const report::Mils width = r.page.body().width(), column = width / yok_columns, line = 190;
  // The entries from yok_list hold at most 31 characters, so the limit of 30 can drop one more,
  // while 34 leaves entries with a degree whole.
  const int chars = degrees ? 34 : 30;

  report::Band heading;
  const report::Font bold{QString(), 8, true};
  heading.items.push_back(report::text_item(QRect(width - 1500, 0, 1500, line), text::day_month_year(today), {},
                                            Qt::AlignRight | Qt::AlignVCenter));
  heading.items.push_back(report::line_item(QRect(0, line + 20, width, 0)));
  for (int k = 0; k < yok_columns; ++k)
    heading.items.push_back(report::text_item(QRect(k * column, line + 40, column, line), QLatin1String(heads[k]), bold,
                                              Qt::AlignHCenter | Qt::AlignVCenter));
  heading.items.push_back(report::line_item(QRect(0, 2 * line + 60, width, 0)));
  // With a line of 190 the date ends at 190, the rules lie at 210 and 440 with the column heads
  // between them, and the band is 460 high.
  heading.height = 2 * line + 80;

  report::Band closing;
  const QString title = degrees ? QStringLiteral("T.C.  VELMORA  UNIVERSITESI DOLU KADROLAR (MEVCUT ÇALIŞANLAR)")
                                : QStringLiteral("T.C.  VELMORA  UNIVERSITESI");
  int y = 60;
  // Four centred lines of 210 each, starting at 60, make the band 900 high. A unit without one of
  // the names would keep the space for it.
  for (const QString& text : {title, list.A1, list.A2, list.A3}) {
    closing.items.push_back(report::text_item(QRect(0, y, width, line + 20), text, bold, Qt::AlignHCenter | Qt::AlignVCenter));
    y += line + 20;
  }
  closing.height = y;

  report::Band page_end;
  page_end.ends_page = true;
  report::Composer composer(r);
  const auto lines = yok_lines(list);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i % yok_lines_per_page == 0) {
      // The page is ended before each heading but the first, so no empty page comes out in front.
      if (i > 0) composer.print(page_end);
      composer.print(heading);
    }
    report::Band detail;
    detail.height = line;
    for (int k = 0; k < yok_columns; ++k) {
      // Each line draws its own piece of the column rules, even where it has no name, and together
      // they form unbroken verticals down the page.
      detail.items.push_back(report::line_item(QRect(k * column, 0, 0, line)));
      if (!lines[i][size_t(k)].isEmpty())
        detail.items.push_back(report::text_item(QRect(k * column + 30, 0, column - 40, line), lines[i][size_t(k)].left(chars)));
    }
    // The right edge is drawn at the full width rather than at a multiple of the column width, so
    // the last column takes up what the division leaves over.
    detail.items.push_back(report::line_item(QRect(width, 0, 0, line)));
    composer.print(detail);
  }
  composer.print(closing);
  return composer.finish();
}

namespace {

// The window's own choices, read by the run as they stand at " Kabül".
struct YokControls {
  // Set by yok_controls, which must have run before choice() is called.
  QComboBox* unit = nullptr;
  const frame::CodeList* units = nullptr;
  ui::ListBox* names = nullptr;  // `LST` of yoklist: the columns as read, without pages
  int place = 1, title_basis = 1;

  YokChoice choice(bool degrees) const {
    YokChoice c;
    // The box stores each unit's list index plus one and 0 for the blank entry. The third unit is
    // stored as 3 and read back as index 2, while the blank gives -1 and leaves the unit at its
    // default.
    const int at = unit->currentData().toInt() - 1;
    if (units && at >= 0 && at < units->size())
      c.unit = {int(units->number(at, QStringLiteral("ANA_H"))), int(units->number(at, QStringLiteral("ALT_H"))),
                int(units->number(at, QStringLiteral("ABD_H")))};
    c.place = place;
    c.title_basis = title_basis;
    c.degrees = degrees;
    return c;
  }
};

// `BLST`: the chosen unit's staff read as " Kabül" reads them, shown in the
// seven columns line by line, without the pages' empty lines.
void show_names(frame::ScreenContext& context, YokControls& w) {
  int code = 0;
  const YokList list = yok_list(context.db, context.state.code_lists.get(), w.choice(false), &code);
  // On a failed read the message is shown and the list keeps its former names, even though some
  // rows may have been read.
  if (code != db::status::ok) {
    ui::message(db::code_shown(code));
    return;
  }
  size_t longest = 0;
  for (const auto& column : list.columns) longest = std::max(longest, column.size());
  // Only as many lines as the longest column needs; a unit without names in these titles empties
  // the list.
  std::vector<QVariantList> rows(longest, QVariantList(yok_columns));
  for (size_t k = 0; k < list.columns.size(); ++k)
    for (size_t i = 0; i < list.columns[k].size(); ++i) rows[i][qsizetype(k)] = list.columns[k][i].left(40);
  w.names->list()->set_rows(std::move(rows));
}

QWidget* yok_controls(frame::ScreenContext& context, QWidget* parent, YokControls& w, bool degrees) {
  // Static because w.units may go on pointing to it after this function returns, when the login
  // has no lists.
  static const frame::CodeList none;
  const frame::CodeLists* lists = context.state.code_lists.get();
  auto* box = new QWidget(parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  w.units = lists ? &lists->HQUE : &none;
  w.unit = new QComboBox(box);
  w.unit->setObjectName(QStringLiteral("BIRIM"));
  w.unit->setToolTip(QStringLiteral("BİRİMLER"));
  w.unit->setMinimumContentsLength(40);
  w.unit->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  w.unit->addItem(QString(), 0);
  for (int i = 0; i < w.units->size(); ++i) w.unit->addItem(w.units->text(i, QStringLiteral("HIZ_KOD")), i + 1);
  cadre::add_choice_row(grid, QStringLiteral("ABD ..."), w.unit);
  const QStringList places{QStringLiteral(" Görev"), QStringLiteral(" Kadro")};
  // The callbacks write into w by reference, so the controls object has to outlive these widgets.
  QGroupBox* sec1 = ui::option_group(box, QStringLiteral("SEC1"), places, 1, [&w](int v) { w.place = v; });
  sec1->setTitle(QStringLiteral(" Yer Secimi"));
  QGroupBox* sec2 = ui::option_group(box, QStringLiteral("SEC2"), places, 1, [&w](int v) { w.title_basis = v; });
  sec2->setTitle(QStringLiteral("Ünvan Secimi"));
  cadre::add_choice_row(grid, QString(), sec1, sec2);
  // The on-screen list and its button exist only in the variant without degrees. In the other one
  // w.names stays null, and nothing there calls show_names.
  if (!degrees) {
    w.names = new ui::ListBox(box);
    w.names->setObjectName(QStringLiteral("LST"));
    std::vector<ui::ListColumn> columns;
    for (const char* head : {"PROFESÖR", "DOÇENT", "YRD.DOÇ", "OGR. GOR", "OKUTMAN", "ARŞ.GOR", "UZMAN"})
      columns.push_back(ui::column(QString::fromUtf8(head), 16));
    w.names->list()->set_columns(std::move(columns));
    w.names->setMaximumHeight(140);
    auto* show = new QPushButton(QStringLiteral("Listele"), box);
    show->setObjectName(QStringLiteral("BLST"));
    QObject::connect(show, &QPushButton::clicked, box, [&context, &w] { show_names(context, w); });
    grid->addWidget(w.names, grid->rowCount(), 0, 1, 3);
    grid->addWidget(show, grid->rowCount(), 0);
  }
  return box;
}

// Builds the declaration that both reports share; `degrees` decides about the on-screen list, the
// entries and the closing title.
cadre::ReportDecl yok_decl(const QString& procedure, const QString& title, bool degrees) {
  cadre::ReportDecl d = cadre::listing_decl(procedure, title);
  d.count_label = QStringLiteral(" Toplam Kisi ...");
  d.page_count_caption = QStringLiteral("Top. Sayfa .....");
  d.page_number_caption = QStringLiteral(" Sayfa ...");
  d.accept_text = QStringLiteral(" Kabül");
  d.leave_text = QStringLiteral("Çıkış");
  d.print_text = QStringLiteral("Yaz");
  // "Yaz" prints and the window stays for the next unit.
  d.print = [](const report::Pages& pages, QWidget*) {
    QPrinter& printer = ui::current_printer();
    if (pages.empty()) return;
    // Pages that cannot go out say why, rather than vanish.
    if (!report::printer_problem(printer).isEmpty() || report::print_pages(pages, printer) < 0)
      ui::message(report::print_failure_text(printer));
  };
  // Both callbacks hold this pointer, so the widgets built by one and the run started by the other
  // work on the same choices for as long as the declaration lives.
  auto controls = std::make_shared<YokControls>();
  d.own_control = [controls, degrees](frame::ScreenContext& context, QWidget* parent) {
    return yok_controls(context, parent, *controls, degrees);
  };
  d.run = [controls, degrees](db::Database& db, const cadre::ReportChoices& choice, const cadre::ReportStep&) {
    cadre::ReportRun r;
    const YokList list = yok_list(db, choice.lists, controls->choice(degrees), &r.code);
    // A failed read returns its code with neither count nor pages, so a partial list is not laid
    // out.
    if (r.code != 0) return r;
    r.count = list.read;
    r.pages = yok_pages(list, degrees, QDate::currentDate());
    return r;
  };
  return d;
}

}  // namespace

// The plain variant: names without the degree, and the "Listele" preview in the window.
cadre::ReportDecl yoklist_decl() {
  return yok_decl(QStringLiteral("yoklist"), QStringLiteral(" YÖK AD-SOYAD ( Prof - Uzman ) LİSTESİ ( 107 - yoklist )"),
                  false);
}

// The variant with degrees: the cadre degree precedes each name, the closing title says filled
// cadres, and the window has no preview.
cadre::ReportDecl yoklist2_decl() {
  return yok_decl(QStringLiteral("yoklist2"), QStringLiteral(" YÖK AD-SOYAD ( Prof - Uzman ) LİSTESİ ( 108 - yoklist2 )"),
                  true);
}

}  // namespace lists

/*
 * Builds two supplementary-payment lists from cadre records joined to identity rows. For each, a
 * statement and its binds feed a row reader, which walks the cursor and turns codes into names,
 * and the typed rows go to the outputs. The yanodeme window keeps its last read in built_, and its
 * grid, printout and file are made from it without another statement. The yanode list is a
 * declaration for the report frame, whose run reads the rows for one title and lays them out as
 * pages. Cursor columns are read by position, so a SELECT and its reader change together.
 */
#include "reports/lists/payment_lists.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "frame/education_levels.h"
#include "frame/sonuc_export.h"
#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/report/paged_list.h"
#include "platform/text/pictures.h"
#include "platform/textfile/record_layout.h"
#include "platform/ui/printer.h"
#include "reports/cadre/report_frame.h"
#include "reports/headcount/list_screen.h"
#include "reports/lists/list_rows.h"
#include "schema/catalogue.h"

namespace lists {

namespace {

// Gives SQL text, not a code: an expression tied to p.SIC_NUM, so it only works in a statement
// that names fpkad p, as fpkad_with_pnk does.
QString last_education_code(db::Database& db) {
  return frame::education::latest_education_code(db.table_ref(schema::Fegi::def()), QStringLiteral("p.SIC_NUM"));
}

// The found argument is the position of n.SIC_NUM. The LEFT JOIN leaves it null when the person
// has no identity row, so the key tells a missing row from one whose names are blank.
QString full_name_or_missing(db::Cursor& c, int found, int first, int surname) {
  return c.is_null(found) ? QStringLiteral("---")
                          : person::clip(frame::person_full_name(c.value(first).toString(), c.value(surname).toString()));
}

}  // namespace

// With ana 12, alt 3 and abd 5 the lookup gets (12, 0, 0) and the main name is taken; with abd 0
// it gets (12, 3, 0) and the sub name. The department code only picks the branch and is never
// looked up.
QString payment_unit_name(frame::Lookups& names, int ana, int alt, int abd) {
  return abd != 0 ? names.unit_name_path_simple(ana, 0, 0).main : names.unit_name_path_simple(ana, alt, 0).sub;
}

// Positions for the reader: 0 and 1 the two registry numbers, 2 and 3 the names, 4 the title, 5
// KAD_DER, 6 to 8 the cadre unit, 9 to 11 the duty unit, 12 the last education. BETWEEN takes in
// both bounds, and a first bound above the last finds nobody.
QString yanodeme_statement(db::Database& db) {
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_UNV, p.KAD_DER, p.KAD_ANA, p.KAD_ALT, "
             "p.KAD_ABD, p.GOR_ANA, p.GOR_ALT, p.GOR_ABD, %1 %2 "
             "WHERE p.KAD_UNV BETWEEN :unv1 AND :unv2 AND p.GOR_ANA BETWEEN :fak1 AND :fak2 ORDER BY p.SIC_NUM")
      .arg(last_education_code(db), fpkad_with_pnk(db));
}

db::Binds yanodeme_binds(const YanodemeChoice& c) {
  return {{QStringLiteral(":unv1"), c.unv1}, {QStringLiteral(":unv2"), c.unv2},
          {QStringLiteral(":fak1"), c.fak1}, {QStringLiteral(":fak2"), c.fak2}};
}

// A failed read still returns the rows fetched before it, so the result is complete only when code
// comes back ok.
std::vector<YanRow> yanodeme_rows(db::Database& db, const frame::CodeLists* lists, const YanodemeChoice& choice,
                                  int* code) {
  person::DisplayNames names(db, lists);
  frame::Lookups& units = names.lookups();
  std::vector<YanRow> out;
  db::Cursor c = db.stream(yanodeme_statement(db), yanodeme_binds(choice));
  int st;
  while ((st = c.next()) == db::status::ok) {
    YanRow r;
    r.SIC_NUM = c.int_at(0);
    r.AD_SOY = full_name_or_missing(c, 1, 2, 3).left(30);
    r.UNV_ADI = names.title_name(int(c.int_at(4))).left(30);
    r.KAD_DER = QString::number(c.int_at(5));
    r.KAD_HIZ = payment_unit_name(units, int(c.int_at(6)), int(c.int_at(7)), int(c.int_at(8))).left(30);
    r.GOR_HIZ = payment_unit_name(units, int(c.int_at(9)), int(c.int_at(10)), int(c.int_at(11))).left(30);
    r.OGR_DUR = QString::number(c.is_null(12) ? 0 : c.int_at(12));
    out.push_back(std::move(r));
  }
  if (code) *code = end_code(st);
  return out;
}

// Each column gives its start and width, spaced so that neighbours do not touch: AD starts at 560
// and is 1700 wide, ending at 2260, before UNV at 2290. The keys have to match those in
// yanodeme_print_rows.
person::ListPrintLayout yanodeme_print_layout() {
  person::ListPrintLayout l;
  l.print_date = false;
  l.rows_per_page = yanodeme_rows_per_page;
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  l.columns = {{QStringLiteral("SIC"), 0, 500, QStringLiteral("SİCİL"), right},
               {QStringLiteral("AD"), 560, 1700, QStringLiteral("ADI - SOYADI")},
               {QStringLiteral("UNV"), 2290, 1500, QStringLiteral("UNVAN")},
               {QStringLiteral("KD"), 3820, 220, QStringLiteral("KD"), right},
               {QStringLiteral("KYER"), 4080, 1500, QStringLiteral("KADRO YERİ")},
               {QStringLiteral("GYER"), 5610, 1450, QStringLiteral("GOREV YERİ")},
               {QStringLiteral("OGR"), 7100, 220, QStringLiteral("OGR"), right}};
  return l;
}

std::vector<report::Values> yanodeme_print_rows(const std::vector<YanRow>& rows) {
  // The registry number whole: five places would cut a six-digit one.
  return print_rows_of(rows, [](const YanRow& r) -> report::Values {
    return {{QStringLiteral("SIC"), QString::number(r.SIC_NUM)},
                   {QStringLiteral("AD"), r.AD_SOY.left(31)},
                   {QStringLiteral("UNV"), r.UNV_ADI.left(25)},
                   {QStringLiteral("KD"), r.KAD_DER.left(2)},
                   {QStringLiteral("KYER"), r.KAD_HIZ.left(25)},
                   {QStringLiteral("GYER"), r.GOR_HIZ.left(20)},
                   {QStringLiteral("OGR"), r.OGR_DUR.left(2)}};
  });
}

QString yanodeme_line(const YanRow& r) {
  using textfile::Field;
  // Seven places for the number and its blanks: a sixth digit takes one of them.
  static const textfile::Layout layout{{Field::text(7), Field::text(30), Field::text(2), Field::text(30),
                                        Field::text(2), Field::text(2), Field::text(2), Field::text(2),
                                        Field::text(2), Field::text(30), Field::text(2), Field::text(30)}};
  // One value per field, in the layout's order; the empty ones fill the two-character gaps.
  // Registry number 4821 becomes 04821 and takes five of its seven places. Leaving out an empty
  // value would shift each later value into the wrong field.
  return layout.format({QString::number(r.SIC_NUM).rightJustified(5, u'0'), r.AD_SOY, {}, r.UNV_ADI, {}, r.OGR_DUR,
                        {}, r.KAD_DER, {}, r.KAD_HIZ, {}, r.GOR_HIZ});
}

QStringList yanodeme_lines(const std::vector<YanRow>& rows) { return lines_of(rows, yanodeme_line); }

// ---------------------------------------------------------------- yanode

QString yanode_statement(db::Database& db) {
  const QString fegi = db.table_ref(schema::Fegi::def());
  // KAD_DER comes before KAD_UNV here, the reverse of yanodeme_statement, and the education is at
  // position 9. EXISTS tests for a code 0 row without joining it, so a person with two such rows
  // is not listed twice for it.
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_DER, p.KAD_UNV, p.KAD_ANA, p.KAD_ALT, "
             "p.KAD_ABD, %1 %2 WHERE p.KAD_UNV = :title "
             "AND EXISTS (SELECT 1 FROM %3 e WHERE e.SIC_NUM = p.SIC_NUM AND e.EGI_KOD = 0) ORDER BY p.SIC_NUM")
      .arg(last_education_code(db), fpkad_with_pnk(db), fegi);
}

db::Binds yanode_binds(int title) { return {{QStringLiteral(":title"), title}}; }

std::vector<YanodeRow> yanode_rows(db::Database& db, const frame::CodeLists* lists, int title, int* code) {
  frame::Lookups units(db, lists);
  std::vector<YanodeRow> out;
  db::Cursor c = db.stream(yanode_statement(db), yanode_binds(title));
  int st;
  while ((st = c.next()) == db::status::ok) {
    YanodeRow r;
    r.SIC_NUM = c.int_at(0);
    r.AD_SOY = full_name_or_missing(c, 1, 2, 3).left(30);
    r.KAD_DER = int(c.int_at(4));
    r.KAD_UNV = int(c.int_at(5));
    r.ABD = units.unit_name_path_simple(int(c.int_at(6)), int(c.int_at(7)), int(c.int_at(8))).department.left(30);
    // The statement asks for some education of code 0, but this is the one that ended last, so
    // someone with a later education of code 4 is listed with 4.
    r.EGI_KOD = int(c.int_at(9));
    out.push_back(std::move(r));
  }
  if (code) *code = end_code(st);
  return out;
}

// Codes are padded with zeros: KAD_DER 5 prints as 05 and title 7 as 007. The last column ends at
// 9150 (8800 plus 350), against 7320 in the yanodeme layout, and this list sets its own paper.
report::Pages yanode_pages(const std::vector<YanodeRow>& rows) {
  person::ListPrintLayout l;
  l.university = {QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESİ"), QStringLiteral("PERSONEL DAİRE BAŞKANLIĞI")};
  l.print_date = false;
  l.rows_per_page = yanode_rows_per_page;
  l.page.paper = report::custom_paper(279.4, 279.4);
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  l.columns = {{QStringLiteral("SIC"), 0, 600, QStringLiteral("SİCİL"), right},
               {QStringLiteral("AD"), 700, 2600, QStringLiteral("ADI SOYADI")},
               {QStringLiteral("DER"), 3400, 350, QStringLiteral("DER"), right},
               {QStringLiteral("UNV"), 3850, 450, QStringLiteral("UNV"), right},
               {QStringLiteral("BIRIM"), 4400, 4300, QStringLiteral("BİRİMİ")},
               {QStringLiteral("EGI"), 8800, 350, QStringLiteral("EGİ"), right}};
  std::vector<report::Values> values;
  values.reserve(rows.size());
  for (const YanodeRow& r : rows)
    values.push_back({{QStringLiteral("SIC"), QString::number(r.SIC_NUM)},
                      {QStringLiteral("AD"), r.AD_SOY},
                      {QStringLiteral("DER"), text::zero_padded(r.KAD_DER, 2)},
                      {QStringLiteral("UNV"), text::zero_padded(r.KAD_UNV, 3)},
                      {QStringLiteral("BIRIM"), r.ABD},
                      {QStringLiteral("EGI"), text::zero_padded(r.EGI_KOD, 2)}});
  return person::list_print_pages(l, values, QDate::currentDate());
}

// ---------------------------------------------------------------- the windows

namespace {

using headcount::Held;
using headcount::Ranges;
using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;

// Held comes first among the bases because C++ builds bases in that order: the declaration has to
// exist before PersonListScreen takes it in its constructor.
class Yanodeme : private Held, public PersonListScreen {
 public:
  explicit Yanodeme(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent),
        ranges_(this, context.state.code_lists ? &context.state.code_lists->HANAKODQUE : nullptr, QStringLiteral("MANA"),
                QStringLiteral("KOD"), context.state.code_lists ? &context.state.code_lists->UNVQUE : nullptr,
                QStringLiteral("UNV_ADI"), QStringLiteral("UNV_KOD")),
        print_(yanodeme_print_layout(), [this] { return yanodeme_print_rows(shown()); },
               person::ListPrint::Mode::last_page_waits) {
    // May be null. The ranges then have no code lists to offer and both unit bounds open at 0,
    // which matches only records whose GOR_ANA is 0.
    const frame::CodeLists* lists = context.state.code_lists.get();
    headcount::set_bound(ranges_.unv1, 101);
    headcount::set_bound(ranges_.unv2, 300);
    // The login's main units, as the other lists of the department open.
    headcount::set_bound(ranges_.fak1, lists ? lists->main_unit_code_first : 0);
    headcount::set_bound(ranges_.fak2, lists ? lists->main_unit_code_last : 0);
    filter_area()->addLayout(headcount::range_grid(this, {{QStringLiteral("Ünvan ....."), {&ranges_.unv1, &ranges_.unv2}},
                                                          {QStringLiteral("Birim ....."), {&ranges_.fak1, &ranges_.fak2}}}));
    auto* row = new QHBoxLayout;
    disket_ = new frame::SonucChoice(this, QString(), 1, {.name_label = QStringLiteral("Dosya İsmi ....")});
    disket_->name_field()->setMaxLength(8);
    row->addWidget(disket_);
    kisi_ = headcount::count_label(this, row, QStringLiteral("Kişi Sayısı ......"));
    row->addStretch(1);
    filter_area()->addLayout(row);
    // Qt calls slots in the order they were connected, and the base constructor has already run,
    // so a search connected there is over before size() is read.
    connect(find_button(), &QPushButton::clicked, this, [this] { kisi_->setText(QString::number(size())); });
    // Writes rows of the last search, without a new read: changed range entries have no effect on
    // the file until the search is run again.
    add_button(QStringLiteral("BDISKET"), QStringLiteral("Disket"), [this] {
      frame::sonuc_to_chosen(yanodeme_lines(shown()), *disket_, QStringLiteral("İşlem Tamamlandı"), true,
                             frame::ask_to_replace, true);
    });
    // The numbers are positions in the columns of declaration(), counted from 0: 5 is KADRO-BİRİMİ
    // and 6 GÖREV-BİRİMİ. Moving a column there means changing them here and the value order in
    // run().
    add_sort_buttons(*this, {{"BUNV", "Ünvan", 2}, {"BKAD_HIZ", "Kadro Birimi", 5}, {"BGOR_HIZ", "Görev Birimi", 6}, {"BAD", "Ad-Soyad", 1}, {"BSIC", "Sicil", 0}});
    print_.add_buttons(*this, true);
  }

  std::vector<YanRow> shown() const { return headcount::shown_of(*this, built_); }

 private:
  // Static because it is called while the bases are being built, before any member of this class
  // exists.
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("YAN ÖDEME ( 81 - yanodeme )");
    d.columns = {{column("SICIL", 7, Qt::AlignRight)}, {column("AD - SOY", 26)}, {column("UNVAN", 22)},
                 {column("OGR", 3, Qt::AlignRight)},   {column("KD", 3, Qt::AlignRight)},
                 {column("KADRO-BİRİMİ", 26)},          {column("GÖREV-BİRİMİ", 26)}};
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Yanodeme&>(s).run(code); };
    d.find_label = QStringLiteral("BKABUL");
    d.find_text = QStringLiteral("Kabul");
    d.count_caption = [](const std::vector<PersonListRow>&) { return QStringLiteral("Kabul"); };
    d.close_text = QStringLiteral("İptal");
    d.size = QSize(1200, 640);
    return d;
  }

  std::vector<PersonListRow> run(int* code) {
    YanodemeChoice c{ranges_.unv1.value(), ranges_.unv2.value(), ranges_.fak1.value(), ranges_.fak2.value()};
    int st = db::status::ok;
    // Replaces built_ even when the read fails part way, so the grid rows and the rows for print
    // and file come from the same read.
    built_ = yanodeme_rows(context().db, context().state.code_lists.get(), c, &st);
    if (code) *code = st;
    headcount::report_read_failure(st);
    return headcount::indexed_rows(built_, [](const YanRow& r) {
      return QVariantList{r.SIC_NUM, r.AD_SOY, r.UNV_ADI, r.OGR_DUR, r.KAD_DER, r.KAD_HIZ, r.GOR_HIZ};
    });
  }

  Ranges ranges_;
  frame::SonucChoice* disket_ = nullptr;
  QLabel* kisi_ = nullptr;
  std::vector<YanRow> built_;
  person::ListPrint print_;
};

}  // namespace

cadre::ReportDecl yanode_decl() {
  cadre::ReportDecl d;
  d.procedure = QStringLiteral("yanode");
  d.title = QStringLiteral("   YAN ÖDEME DURUMUNDAKİ KİŞİLER ( 80 - yanode )");
  d.variant = cadre::ReportDecl::A;
  d.scope = false;
  d.main_units = cadre::ReportDecl::no_main_units;
  d.title_choice = QStringLiteral("UNV_KOD");
  d.title_list = cadre::ReportDecl::UNVQ;
  d.title_choice_label = QStringLiteral("Ünvan ....");
  d.title_first_entry = true;
  d.page_count_caption = QStringLiteral("Toplam Sayfa . :");
  d.page_number_caption = QStringLiteral("Sayfa .... :");
  d.status_line = false;
  d.done_status.clear();
  d.reopen = false;
  d.wrap = 60;
  // The pages go to the printer and the window stays for the next title.
  d.print = [](const report::Pages& pages, QWidget*) {
    if (!pages.empty()) report::print_pages(pages, ui::current_printer());
  };
  d.run = [](db::Database& db, const cadre::ReportChoices& choice, const cadre::ReportStep& step) {
    cadre::ReportRun r;
    const std::vector<YanodeRow> rows = yanode_rows(db, choice.lists, choice.title, &r.code);
    // Rows read before a failure are dropped here, so no incomplete pages are laid out; the
    // yanodeme window keeps such rows.
    if (r.code != 0) return r;
    if (step) step(QString());
    r.count = qint64(rows.size());
    r.pages = yanode_pages(rows);
    return r;
  };
  return d;
}

void yanodeme(frame::ScreenContext& context) {
  Yanodeme s(context);
  s.exec();
}

void yanode(frame::ScreenContext& context) {
  // Built on the first call and kept until the program ends, so the reference given to open_report
  // stays valid after this function returns.
  static const cadre::ReportDecl decl = yanode_decl();
  cadre::open_report(context, decl);
}

}  // namespace lists

/*
 * Lists staff or leavers with their internet addresses and offers the list as a sheet. The window
 * gathers the user's choices in one Int1Choice: the option groups write into it as they change,
 * and the ranges are copied in when a search starts. int1_rows then turns that choice into a
 * statement and its binds, streams the result and shapes the rows with cached names. The list, the
 * sheet export and the count all rest on the rows of the last search.
 */
#include "reports/lists/int1.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/ui/controls.h"
#include "reports/headcount/list_screen.h"
#include "reports/lists/list_rows.h"
#include "reports/lists/unit_names.h"
#include "schema/catalogue.h"

namespace lists {

// Table names cannot be bound as values, so they are placed in the text, while the four range
// limits remain binds. The columns are read by number in int1_rows, 0 for the registry number up
// to 9 for the flag, so their order is part of the contract between the two.
QString int1_statement(db::Database& db, const Int1Choice& choice) {
  // The two tables are the program's own, chosen by number, never input.
  const db::TableDef& listed = choice.cal == 2 ? schema::Fterk::def() : schema::Fpkad::def();
  // The cadre table that is not listed serves only the EXISTS test, which sets the flag for a
  // person found in both.
  const db::TableDef& other = choice.cal == 2 ? schema::Fpkad::def() : schema::Fterk::def();
  QString address;
  // COALESCE and RTRIM make a null, an empty and an all-blank address count alike as no address. A
  // cadre record without an identity row therefore appears under choice 3 and not under 2. The
  // leading space is needed, as the text is joined directly to the :unv2 placeholder.
  if (choice.ia == 2) address = QStringLiteral(" AND RTRIM(COALESCE(n.INT_ADR, '')) <> ''");
  else if (choice.ia == 3) address = QStringLiteral(" AND RTRIM(COALESCE(n.INT_ADR, '')) = ''");
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, n.INT_ADR, p.KAD_UNV, p.KAD_ANA, p.KAD_ALT, "
             "p.KAD_ABD, CASE WHEN EXISTS (SELECT 1 FROM %3 o WHERE o.SIC_NUM = p.SIC_NUM) THEN 1 ELSE 0 END "
             "FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM "
             "WHERE p.KAD_ANA BETWEEN :fak1 AND :fak2 AND p.KAD_UNV BETWEEN :unv1 AND :unv2%4 ORDER BY p.SIC_NUM")
      .arg(db.table_ref(listed), db.table_ref(schema::Pnk::def()), db.table_ref(other), address);
}

// The limits go to BETWEEN as they are, so a reversed range such as 5 to 3 matches no row and
// gives an empty list, not an error.
db::Binds int1_binds(const Int1Choice& c) {
  return {{QStringLiteral(":fak1"), c.fak1},
          {QStringLiteral(":fak2"), c.fak2},
          {QStringLiteral(":unv1"), c.unv1},
          {QStringLiteral(":unv2"), c.unv2}};
}

std::vector<Int1Row> int1_rows(db::Database& db, const frame::CodeLists* lists, const Int1Choice& choice, int* code) {
  person::DisplayNames names(db, lists);
  UnitNameCache units(db, lists);
  std::vector<Int1Row> out;
  db::Cursor c = db.stream(int1_statement(db, choice), int1_binds(choice));
  int st;
  while ((st = c.next()) == db::status::ok) {
    Int1Row r;
    r.SIC_NUM = c.int_at(0);
    // Without an identity row the name and address stay empty, but the cadre record is still
    // listed with its title and unit.
    if (!c.is_null(1)) {
      r.ADSOY = person::clip(frame::person_full_name(c.value(2).toString(), c.value(3).toString())).left(50);
      r.INT_ADR = person::clip(c.value(4).toString()).left(50);
    }
    r.UNV_ADI = names.title_name(int(c.int_at(5))).left(25);
    r.KAD_ANA = int(c.int_at(6));
    // The whole unit is looked up, but only its main name is shown, which is why KAD_ALT and
    // KAD_ABD are read and not kept.
    r.HIZ_ADI = units.of(r.KAD_ANA, int(c.int_at(7)), int(c.int_at(8))).main.left(25);
    if (c.int_at(9) != 0) r.ST = QStringLiteral("?");
    out.push_back(std::move(r));
  }
  if (code) *code = end_code(st);
  return out;
}

namespace {

using headcount::Held;
using headcount::Ranges;
using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using sheet::ListColumn;
using ui::column;

// The order of construction matters: Held first, since PersonListScreen is given the declaration
// in it, then the screen, then ranges_, which takes the screen as its parent.
class Int1 : private Held, public PersonListScreen {
 public:
  explicit Int1(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent),
        ranges_(this, context.state.code_lists.get()) {
    filter_area()->addLayout(headcount::range_grid(this, {{QStringLiteral("Birim ......"), {&ranges_.fak1, &ranges_.fak2}},
                                                          {QStringLiteral("Ünvan ...."), {&ranges_.unv1, &ranges_.unv2}}}));
    ranges_.first_to_last();
    auto* options = new QHBoxLayout;
    // The texts stand in the order of the ia values 1, 2 and 3 that int1_statement tests, so a new
    // choice needs a branch there as well. The next group follows cal in the same way.
    options->addWidget(ui::option_group(this, QStringLiteral("IA"),
                                        {QStringLiteral(" Tümü"), QStringLiteral(" İnternet adresi olanlar"),
                                         QStringLiteral(" İnternet adresi olmayanlar")},
                                        1, [this](int v) { choice_.ia = v; }));
    options->addWidget(ui::option_group(this, QStringLiteral("CAL"),
                                        {QStringLiteral(" Çalışanlar"), QStringLiteral(" Ayrılanlar")}, 1,
                                        [this](int v) { choice_.cal = v; }));
    options->addStretch(1);
    filter_area()->addLayout(options);
    add_person_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kimlik"), QStringLiteral("kimgos"));
    count_ = headcount::count_label(this, button_row(), QStringLiteral("Kişi"));
  }

 private:
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("PERSONEL İNTERNET ADRESLERİ ( 17 - int1)");
    d.list_name = QStringLiteral("LST");
    d.columns = {{column("NUM", 7, Qt::AlignRight, "n7b")},
                 {column("ST", 2, Qt::AlignLeft, "s1"), Qt::red},
                 {column("ÜNVAN", 24, Qt::AlignLeft, "s30")},
                 {column("AD - SOYAD", 28, Qt::AlignLeft, "s40")},
                 {column("", 3, Qt::AlignRight, "n3b")},
                 {column("BİRİMİ", 24, Qt::AlignLeft, "s30")},
                 {column("İNTERNET ADRESİ", 34, Qt::AlignLeft, "s50")}};
    d.find_label = QStringLiteral("BKABUL");
    d.find_text = QStringLiteral("BUL");
    // The caption is the same for any result, because run() shows the number of rows in count_
    // instead.
    d.count_caption = [](const std::vector<PersonListRow>&) { return QStringLiteral("BUL"); };
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Int1&>(s).run(code); };
    d.legend = {QStringLiteral("?  :  Problem var kontrol ediniz...")};
    d.person_popup = false;
    d.activated = [](PersonListScreen& s, int) { s.open_for_selected(QStringLiteral("kimgos")); };
    // The number after each sheet column is the position of the list column it is taken from,
    // counted from 0. Position 4, the main unit's code, is left out, so moving a column in
    // d.columns means renumbering here.
    d.sheet = [](PersonListScreen& s) {
      sheet::ListExport list = person::sheet_of_list(
          s, QStringLiteral("int1"), QStringLiteral("EMAİL ADRESLERİ"),
          {{ListColumn(QStringLiteral("SİCİL"), 5), 0, true}, {ListColumn(QString(), 1), 1},
           {ListColumn(QStringLiteral("UNVAN"), 20), 2}, {ListColumn(QStringLiteral("AD-SOYAD"), 20), 3},
           {ListColumn(QStringLiteral("BİRİM"), 18), 5}, {ListColumn(QStringLiteral("EMAİL"), 25), 6}});
      // The date stands alone in F3, on a line of its own under the two titles.
      list.title_lines << QString();
      list.font_rows_margin = 4;
      return list.build();
    };
    d.sheet_file = QStringLiteral("int1");
    d.size = QSize(1250, 640);
    return d;
  }

  // Only the ranges are read here; ia and cal already stand in choice_ from the callbacks of the
  // option groups. A failed read is reported, yet the rows read before it are still counted and
  // shown.
  std::vector<PersonListRow> run(int* code) {
    choice_.fak1 = ranges_.fak1.value();
    choice_.fak2 = ranges_.fak2.value();
    choice_.unv1 = ranges_.unv1.value();
    choice_.unv2 = ranges_.unv2.value();
    const std::vector<Int1Row> rows = int1_rows(context().db, context().state.code_lists.get(), choice_, code);
    if (code) headcount::report_read_failure(*code);
    count_->setText(QString::number(rows.size()));
    std::vector<PersonListRow> out;
    out.reserve(rows.size());
    // The registry number goes in twice, once beside the cells and once as the first of them. The
    // seven cells follow the order of d.columns.
    for (const Int1Row& r : rows)
      out.push_back({r.SIC_NUM, {r.SIC_NUM, r.ST, r.UNV_ADI, r.ADSOY, r.KAD_ANA, r.HIZ_ADI, r.INT_ADR}});
    return out;
  }

  Ranges ranges_;
  QLabel* count_ = nullptr;
  Int1Choice choice_;
};

}  // namespace

void int1(frame::ScreenContext& context) {
  Int1 s(context);
  s.exec();
}

}  // namespace lists

/*
 * Two windows list staff from their cadre records: one by unit, title or both, the other by a
 * range of title codes that stands for a service class, with an optional unit. In both, the
 * controls become a choice, the choice yields a statement and its binds in two separate functions,
 * and one cursor pass turns the result into rows that the window lays out as cells. Statement and
 * binds test the same conditions, so a change to one needs the same change in the other. Cells are
 * addressed by position, both by the column declarations and by the sheet exports.
 */
#include "reports/lists/title_staff.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "frame/education_levels.h"
#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/ui/controls.h"
#include "platform/ui/photo.h"
#include "reports/headcount/list_screen.h"
#include "reports/lists/list_rows.h"
#include "reports/lists/unit_names.h"
#include "schema/catalogue.h"

namespace lists {

namespace {

// The name the lists show, "---" for a cadre record without an identity row.
QString full_name(const db::Cursor& c, int sic_at) {
  // `sic_at` is the column of the identity row's own number, null when the outer join found no
  // identity. The given name and surname must be selected right after it, as both statements here
  // do from column 1.
  if (c.is_null(sic_at)) return QStringLiteral("---");
  return person::clip(frame::person_full_name(c.value(sic_at + 1).toString(), c.value(sic_at + 2).toString()));
}

}  // namespace

// ---------------------------------------------------------------- kadper

KadperSelection kadper_selection(const KadperChoice& c) {
  // Without a unit the sub-unit and department codes play no part: a title alone selects by title,
  // and neither selects nothing.
  if (!c.unit_chosen) return c.title == 0 ? KadperSelection::nothing : KadperSelection::title;
  // The level comes from the row's own codes, so units of 100 and more are read whole.
  if (c.alt == 0 && c.abd != 0) return KadperSelection::unchanged;
  // A title given along with the unit does not change the selection; it only narrows the unit's
  // rows.
  return KadperSelection::unit;
}

// Meant for the `unit` and `title` selections only. Any other falls into the title branch, whose
// `:unv` may then have no bind, which is why kadper_rows returns before building the statement.
QString kadper_statement(db::Database& db, const KadperChoice& c) {
  QString where, order;
  if (kadper_selection(c) == KadperSelection::unit) {
    where = QStringLiteral("p.KAD_ANA = :ana");
    // A level left at 0 adds no condition: main unit 12 alone reads all its sub-units, 12 with
    // sub-unit 3 reads that sub-unit with all its departments.
    if (c.alt != 0) where += QStringLiteral(" AND p.KAD_ALT = :alt");
    if (c.alt != 0 && c.abd != 0) where += QStringLiteral(" AND p.KAD_ABD = :abd");
    if (c.title != 0) where += QStringLiteral(" AND p.KAD_UNV = :unv");
    // The order must keep a person's joined education rows next to each other, because kadper_rows
    // starts a new entry whenever the number changes.
    order = QStringLiteral("p.SIC_NUM");
  } else {
    where = QStringLiteral("p.KAD_UNV = :unv");
    // The number comes last but is still needed: it keeps the education rows of one person
    // together among colleagues in the same department.
    order = QStringLiteral("p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.SIC_NUM");
  }
  // Each person's education rows in graduation order: the last one read is the latest.
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_UNV, p.KAD_DER, p.KAD_ANA, p.KAD_ALT, "
             "p.KAD_ABD, e.SIC_NUM, e.EGI_KOD %1 LEFT JOIN %2 e ON e.SIC_NUM = p.SIC_NUM WHERE %3 ORDER BY %4, %5")
      .arg(fpkad_with_pnk(db), db.table_ref(schema::Fegi::def()), where, order,
           frame::education::graduation_order(QStringLiteral("e")));
}

// Binds exactly the placeholders that kadper_statement writes for the same choice.
db::Binds kadper_binds(const KadperChoice& c) {
  db::Binds b;
  if (kadper_selection(c) == KadperSelection::unit) {
    b.push_back({QStringLiteral(":ana"), c.ana});
    if (c.alt != 0) b.push_back({QStringLiteral(":alt"), c.alt});
    if (c.alt != 0 && c.abd != 0) b.push_back({QStringLiteral(":abd"), c.abd});
  }
  // Serves both selections: an extra filter within a unit, and the only condition of a title read,
  // where the title cannot be 0.
  if (c.title != 0) b.push_back({QStringLiteral(":unv"), c.title});
  return b;
}

// Folds the joined rows into one entry per person in a single pass. A person with three education
// rows gives one entry, filled from the first row and carrying the level of the third.
std::vector<KdpqRow> kadper_rows(db::Database& db, const frame::CodeLists* lists, const KadperChoice& choice,
                                 int* code, qint64* read) {
  // Both outputs are set before the early return, so a choice that reads nothing reports success
  // and zero rows.
  if (code) *code = db::status::ok;
  if (read) *read = 0;
  std::vector<KdpqRow> out;
  const KadperSelection what = kadper_selection(choice);
  if (what != KadperSelection::unit && what != KadperSelection::title) return out;
  person::DisplayNames names(db, lists);
  UnitNameCache units(db, lists);
  db::Cursor c = db.stream(kadper_statement(db, choice), kadper_binds(choice));
  int st;
  while ((st = c.next()) == db::status::ok) {
    // Counts joined rows, not people: someone with three education rows adds three here and one to
    // the result.
    if (read) ++*read;
    const qint64 sic = c.int_at(0);
    // Comparing with the last entry alone is enough because the statement's order keeps equal
    // numbers adjacent.
    if (out.empty() || out.back().SIC_NUM != sic) {
      KdpqRow r;
      r.SIC_NUM = sic;
      r.AD_SOY = full_name(c, 1);
      r.UNV_ADI = names.title_name(int(c.int_at(4))).left(30);
      r.KAD_DER = int(c.int_at(5));
      const frame::UnitNames& u = units.of(int(c.int_at(6)), int(c.int_at(7)), int(c.int_at(8)));
      r.ANA_HIZ = u.main.left(30);
      r.ABD_HIZ = u.department.left(30);
      out.push_back(std::move(r));
    }
    // A later education row of the person replaces the level of the earlier one.
    if (!c.is_null(9)) out.back().EGI_DUR = names.code_text(2, int(c.int_at(10))).left(30);
  }
  // `st` holds the status that ended the loop. The rows gathered up to then are returned in either
  // case, so a caller has to look at `code` to notice a partial list.
  if (code) *code = end_code(st);
  return out;
}

// ---------------------------------------------------------------- sinper

namespace {

// Both bounds are exclusive, since the statement compares with `>` and `<`. GIH with 200 and 243
// covers 201 to 242, and SHS with 242 and 265 covers 243 to 264, so neighbouring classes meet
// without sharing a code although their written bounds overlap. The last entry spans 201 to 299,
// which takes in every class but the first.
const ServiceClass service_classes[service_class_count] = {
    {" AKD", 100, 110, "AKD"}, {" GIH", 200, 243, "GIH"}, {" SHS", 242, 265, "SHS"},
    {" THS", 264, 275, "THS"}, {" EOH", 274, 277, "EOH"}, {" AHS", 276, 279, "AHS"},
    {" DHS", 278, 281, "DHS"}, {" YHS", 280, 300, "YHS"}, {" Tüm İdari Sınıflar", 200, 300, ""},
};

}  // namespace

// Classes are numbered from 1. A value outside the table is pulled to its nearest end, so 0 gives
// the first class and a value above the count gives the last, and the index stays in bounds.
const ServiceClass& service_class(int value) {
  return service_classes[std::clamp(value, 1, service_class_count) - 1];
}

// The title kind and the place are independent: people can be picked by the title of one kind and
// the unit of the other.
QString sinper_statement(db::Database& db, const SinperChoice& c) {
  // Column names are the program's own, chosen by number, never input.
  const QString title = c.title_kind == 2 ? QStringLiteral("p.KAD_UNV") : QStringLiteral("p.GOR_UNV");
  // The same prefix serves the unit filter and the three unit codes selected, so the unit shown is
  // the one the filter looked at.
  const QString place = c.place == 2 ? QStringLiteral("KAD") : QStringLiteral("GOR");
  QString where = QStringLiteral("%1 > :lower AND %1 < :upper").arg(title);
  // A department code without a sub-unit drops the unit filter altogether, as does a main unit of
  // 0, and the whole title range is read. sinper_binds repeats this test so that no unit bind is
  // left without a placeholder.
  if (c.ana != 0 && !(c.alt == 0 && c.abd != 0)) {
    where += QStringLiteral(" AND p.%1_ANA = :ana").arg(place);
    if (c.alt != 0) where += QStringLiteral(" AND p.%1_ALT = :alt").arg(place);
    if (c.alt != 0 && c.abd != 0) where += QStringLiteral(" AND p.%1_ABD = :abd").arg(place);
  }
  // The title table is joined twice: `u` on the chosen title kind, for the class name, and `k` on
  // the cadre title, for the printed title. Both are outer joins, so a code missing from the table
  // still leaves the person in the list. The row reader takes columns by number, so their order
  // here is fixed.
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_UNV, p.KAD_DER, %1, p.%2_ANA, p.%2_ALT, "
             "p.%2_ABD, u.SIN_ADI, k.UNV_KOD, k.UNV_ADI %3 LEFT JOIN %4 u ON u.UNV_KOD = %1 "
             "LEFT JOIN %4 k ON k.UNV_KOD = p.KAD_UNV WHERE %5 ORDER BY p.SIC_NUM")
      .arg(title, place, fpkad_with_pnk(db), db.table_ref(schema::Funv::def()), where);
}

// The bounds are bound as they stand in the table; the exclusive comparison is the statement's
// part.
db::Binds sinper_binds(const SinperChoice& c) {
  const ServiceClass& k = service_class(c.service_class);
  db::Binds b{{QStringLiteral(":lower"), k.lower}, {QStringLiteral(":upper"), k.upper}};
  if (c.ana != 0 && !(c.alt == 0 && c.abd != 0)) {
    b.push_back({QStringLiteral(":ana"), c.ana});
    if (c.alt != 0) b.push_back({QStringLiteral(":alt"), c.alt});
    if (c.alt != 0 && c.abd != 0) b.push_back({QStringLiteral(":abd"), c.abd});
  }
  return b;
}

// Gives one entry per row read, with no folding, unlike kadper_rows.
std::vector<SinperRow> sinper_rows(db::Database& db, const frame::CodeLists* lists, const SinperChoice& choice,
                                   int* code) {
  const ServiceClass& k = service_class(choice.service_class);
  const QString fixed = QString::fromUtf8(k.text);
  UnitNameCache units(db, lists);
  std::vector<SinperRow> out;
  db::Cursor c = db.stream(sinper_statement(db, choice), sinper_binds(choice));
  int st;
  while ((st = c.next()) == db::status::ok) {
    SinperRow r;
    r.SIC_NUM = c.int_at(0);
    r.AD_SOY = full_name(c, 1).left(30);
    // The cadre title's name comes with the row: a code without a title costs no lookup.
    r.UNV_ADI = c.is_null(11) ? QStringLiteral("---") : person::clip(c.value(12).toString()).left(30);
    r.KAD_DER = QString::number(c.int_at(5)).left(2);
    // The code of the chosen title kind, while UNV_ADI above is the name of the cadre title. When
    // the choice is not the cadre title, the two may belong to different titles.
    r.UNV_KOD = int(c.int_at(6));
    r.HIZ_ADI = units.of(int(c.int_at(7)), int(c.int_at(8)), int(c.int_at(9))).department.left(30);
    // A class with a text of its own stamps it on every row. Otherwise each row shows the first
    // three characters of its own title's class, or nothing when the title join found no match.
    r.SIN_ADI = fixed.isEmpty() ? (c.is_null(10) ? QString() : person::clip(c.value(10).toString()).left(3)) : fixed;
    out.push_back(std::move(r));
  }
  if (code) *code = end_code(st);
  return out;
}

// ---------------------------------------------------------------- the windows

namespace {

using headcount::Held;
using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using sheet::HAlign;
using sheet::ListColumn;
using ui::column;

// The unit drop over HQUE (a blank entry first): the picked row's own three codes.
QComboBox* unit_drop(QWidget* parent, const frame::CodeLists* lists) {
  auto* drop = new QComboBox(parent);
  drop->setObjectName(QStringLiteral("HIZ_KOD"));
  for (const frame::Choice& c : person::unit_choices(lists ? &lists->HQUE : nullptr, "HIZ_KOD"))
    drop->addItem(c.text, c.code);
  // With the size policy below, the width follows this length and not the longest unit name, so
  // long names do not stretch the window.
  drop->setMinimumContentsLength(40);
  drop->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  return drop;
}

struct UnitCodes {
  int ana = 0, alt = 0, abd = 0;
};
// Splits the packed code into three decimal groups: 12003045 gives main unit 12, sub-unit 3 and
// department 45. With no current entry the data converts to 0 and all three codes are 0.
UnitCodes unit_of(const QComboBox* drop) {
  const qint64 v = drop->currentData().toLongLong();
  return {int(v / 1000000), int(v / 1000 % 1000), int(v % 1000)};
}

void open_kimgos(PersonListScreen& s, int) { s.open_for_selected(QStringLiteral("kimgos")); }

// `Held` has to stay the first base. Bases are built in the order they are listed, so the
// declaration already exists when PersonListScreen receives `held`, and it is destroyed after that
// base.
class Kadper : private Held, public PersonListScreen {
 public:
  explicit Kadper(frame::ScreenContext& context) : Held{declaration()}, PersonListScreen(held, context, context.parent) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* row = new QHBoxLayout;
    unit_ = unit_drop(this, lists);
    row->addWidget(new QLabel(QStringLiteral("Birim"), this));
    row->addWidget(unit_, 1);
    title_ = ui::digits_entry(this, QStringLiteral("UNV_KOD"), 3);
    titles_ = new QComboBox(this);
    titles_->setObjectName(QStringLiteral("UNVQUE"));
    // The blank entry carries 0, which the handler below turns into an empty title field.
    titles_->addItem(QString(), 0);
    if (lists)
      for (int i = 0; i < lists->UNVQUE.size(); ++i) {
        const qint64 k = qint64(lists->UNVQUE.number(i, QStringLiteral("UNV_KOD")));
        titles_->addItem(QStringLiteral("%1  %2  %3  %4")
                             .arg(k, 3)
                             .arg(lists->UNVQUE.text(i, QStringLiteral("UNV_ADI")).left(30), -30)
                             .arg(qint64(lists->UNVQUE.number(i, QStringLiteral("GEN_KOD"))), 5)
                             .arg(lists->UNVQUE.text(i, QStringLiteral("SIN_ADI"))),
                         k);
      }
    // The drop only fills the digits field; the field is what choice() reads. `activated` fires on
    // a user's pick alone, and typing a code does not move the drop.
    connect(titles_, qOverload<int>(&QComboBox::activated), this, [this](int) {
      const qint64 k = titles_->currentData().toLongLong();
      title_->setText(k == 0 ? QString() : QString::number(k));
    });
    row->addWidget(new QLabel(QStringLiteral("Ünvan"), this));
    row->addWidget(title_);
    row->addWidget(titles_, 1);
    filter_area()->addLayout(row);
    add_person_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kimlik"), QStringLiteral("kimgos"));
    // The window opens on the placeholder's photo.
    if (photo()) photo()->show_person(99999);
  }

  KadperChoice choice() const {
    KadperChoice c;
    const UnitCodes u = unit_of(unit_);
    c.unit_chosen = u.ana != 0;
    c.ana = u.ana;
    c.alt = u.alt;
    c.abd = u.abd;
    // An empty field converts to 0, the value for no title.
    c.title = title_->text().trimmed().toInt();
    return c;
  }

 private:
  // Static, because it runs before the window exists. The callbacks therefore capture nothing and
  // cast the screen they are handed.
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("    KADRODA BULUNAN PERSONELİN LİSTESİ ( 20 - KADPER)");
    d.list_name = QStringLiteral("LST");
    d.columns = {{column("SICIL", 7, Qt::AlignRight, "n7b")},
                 {column("UNVANI", 24)},
                 {column("ADI - SOYADI", 26)},
                 {ui::unsorted(column("", 3, Qt::AlignRight, "n2b"))},
                 {column("ANA-HİZ", 24)},
                 {column("ABD-HİZ", 24)},
                 {ui::unsorted(column("EGİ-DUR", 20))}};
    // Only the `unchanged` selection is refused. `nothing` passes, and its search yields an empty
    // list.
    d.may_search = [](PersonListScreen& s) {
      return kadper_selection(static_cast<Kadper&>(s).choice()) != KadperSelection::unchanged;
    };
    d.search = [](PersonListScreen& s, int* code) {
      auto& k = static_cast<Kadper&>(s);
      const std::vector<KdpqRow> rows = kadper_rows(k.context().db, k.context().state.code_lists.get(), k.choice(), code);
      if (code) headcount::report_read_failure(*code);
      std::vector<PersonListRow> out;
      out.reserve(rows.size());
      // The cells must follow the order of `d.columns`; the sheet below picks them by the same
      // positions.
      for (const KdpqRow& r : rows)
        out.push_back({r.SIC_NUM, {r.SIC_NUM, r.UNV_ADI, r.AD_SOY, r.KAD_DER, r.ANA_HIZ, r.ABD_HIZ, r.EGI_DUR}});
      return out;
    };
    d.count_caption = [](const std::vector<PersonListRow>& rows) { return QString::number(rows.size()); };
    d.progress_wrap = 100;
    d.activated = open_kimgos;
    d.print = [](PersonListScreen& s) { s.export_sheet(); };
    d.sheet = [](PersonListScreen& s) {
      // The number after each column is the cell's position in the search rows. Position 3, the
      // degree, is left out of the sheet.
      sheet::ListExport list = person::sheet_of_list(
          s, QStringLiteral("kadper"), QStringLiteral("PERSONEL LİSTESİ"),
          {{ListColumn(QStringLiteral("SİCİL"), 4), 0, true}, {ListColumn(QStringLiteral("UNVANI"), 14), 1},
           {ListColumn(QStringLiteral("AD-SOYAD"), 20), 2}, {ListColumn(QStringLiteral("BİRİMİ"), 14), 4},
           {ListColumn(QStringLiteral("ANA BİLİM DALI"), 14), 5}, {ListColumn(QStringLiteral("EĞİTİMİ"), 14), 6}});
      // The list's sheet carries no date.
      list.date = QDate();
      list.date_column = 0;
      list.font_rows_margin = 3;
      return list.build();
    };
    d.sheet_file = QStringLiteral("kadper");
    d.size = QSize(1180, 620);
    return d;
  }

  QComboBox* unit_ = nullptr;
  QLineEdit* title_ = nullptr;
  QComboBox* titles_ = nullptr;
};

// The option groups write into `choice_` as they change, while the unit is read from its drop only
// when a search asks for it.
class Sinper : private Held, public PersonListScreen {
 public:
  explicit Sinper(frame::ScreenContext& context) : Held{declaration()}, PersonListScreen(held, context, context.parent) {
    auto* row = new QHBoxLayout;
    unit_ = unit_drop(this, context.state.code_lists.get());
    row->addWidget(new QLabel(QStringLiteral("Birim"), this));
    row->addWidget(unit_, 1);
    QGroupBox* yer = ui::option_group(this, QStringLiteral("YER"), {QStringLiteral(" Görev"), QStringLiteral(" Kadro")}, 1,
                                      [this](int v) { choice_.place = v; });
    yer->setTitle(QStringLiteral("YER"));
    QGroupBox* unv = ui::option_group(this, QStringLiteral("UNV"), {QStringLiteral(" Görev"), QStringLiteral(" Kadro")}, 1,
                                      [this](int v) { choice_.title_kind = v; });
    unv->setTitle(QStringLiteral("ÜNVAN"));
    row->addWidget(yer);
    row->addWidget(unv);
    filter_area()->addLayout(row);
    QStringList classes;
    // The captions go in table order from 1, the numbering service_class expects, so the option
    // picked can be passed on as the class number.
    for (int k = 1; k <= service_class_count; ++k) classes << QString::fromUtf8(service_class(k).radio);
    QGroupBox* seco = ui::option_group(this, QStringLiteral("SECO"), classes, 9,
                                       [this](int v) { choice_.service_class = v; });
    seco->setTitle(QStringLiteral("SINIF SEÇENEĞİ"));
    filter_area()->addWidget(seco);

    add_button(QStringLiteral("BSIL"), QStringLiteral("SİL"), [this] {
      if (chosen_) remove_selected();
    });
    add_person_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kimlik"), QStringLiteral("kimgos"));
    count_ = headcount::count_label(this, button_row(), QStringLiteral("Kişi"));
    // "SİL" acts once a row has been chosen, not on the one a fill highlights: the
    // find button's press and click enclose the fill.
    connect(find_button(), &QPushButton::pressed, this, [this] { filling_ = true; });
    // Qt calls the slots of a signal in the order they were connected, so this one has to stay
    // behind the connection that runs the fill. Were the flag cleared first, the row highlighted
    // by the fill would count as chosen.
    connect(find_button(), &QPushButton::clicked, this, [this] { filling_ = false; });
    // A negative row means that no row is current, which is no choice either.
    connect(list(), &ui::ListBox::current_row_changed, this, [this](int row) {
      if (row >= 0 && !filling_) chosen_ = true;
    });
  }

  // Not const: it stores the current unit codes in `choice_` next to the options before returning
  // a copy.
  SinperChoice choice() {
    const UnitCodes u = unit_of(unit_);
    choice_.ana = u.ana;
    choice_.alt = u.alt;
    choice_.abd = u.abd;
    return choice_;
  }
  void counted(int n) { count_->setText(QString::number(n)); }

 private:
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("    ÜNVAN SINIFLARINDAKI PERSONEL LİSTESİ ( 21 - sinper)");
    d.list_name = QStringLiteral("SPQLST");
    d.columns = {{column("SINIF", 5)},
                 {column("BIRIMI", 26)},
                 {column("SICIL", 7, Qt::AlignRight, "n7b")},
                 {column("ADI - SOYADI", 26)},
                 {column("UNVANI", 20, Qt::AlignLeft, "s20")},
                 {column("DER", 3, Qt::AlignRight)},
                 {column("", 4, Qt::AlignRight, "n3b")}};
    d.find_label = QStringLiteral("BKABUL");
    d.search = [](PersonListScreen& s, int* code) {
      auto& k = static_cast<Sinper&>(s);
      const std::vector<SinperRow> rows = sinper_rows(k.context().db, k.context().state.code_lists.get(), k.choice(), code);
      if (code) headcount::report_read_failure(*code);
      k.counted(int(rows.size()));
      std::vector<PersonListRow> out;
      out.reserve(rows.size());
      for (const SinperRow& r : rows)
        out.push_back({r.SIC_NUM, {r.SIN_ADI, r.HIZ_ADI, r.SIC_NUM, r.AD_SOY, r.UNV_ADI, r.KAD_DER, r.UNV_KOD}});
      return out;
    };
    // The caption ignores the rows because the search has already put their number in the window's
    // own count label through counted().
    d.count_caption = [](const std::vector<PersonListRow>&) { return QStringLiteral(" BUL"); };
    d.person_popup = false;
    d.activated = open_kimgos;
    // The sheet's column order differs from the list's: the positions run 0, 1, 2, 5, 4, 3, so the
    // degree precedes the title and name. Position 6, the title code, is not exported.
    d.sheet = [](PersonListScreen& s) {
      sheet::ListExport list = person::sheet_of_list(
          s, QStringLiteral("sinper"), QStringLiteral("HİZMET SINIFINDA BULUNAN PERSONELLER"),
          {{ListColumn(QStringLiteral("SNF"), 5, HAlign::Right), 0},
           {ListColumn(QStringLiteral("BİRİM"), 24), 1},
           {ListColumn(QStringLiteral("SİCİL"), 5), 2, true},
           {ListColumn(QStringLiteral("KD"), 2), 5},
           {ListColumn(QStringLiteral("UNVAN"), 20, HAlign::Left), 4},
           {ListColumn(QStringLiteral("AD-SOYAD"), 20), 3}});
      list.data_outer_sides = true;
      list.font_rows_margin = 3;
      list.title_width = 5;  // the titles over A to E, the date in F2
      return list.build();
    };
    d.sheet_file = QStringLiteral("sinper");
    d.size = QSize(1100, 640);
    return d;
  }

  QComboBox* unit_ = nullptr;
  QLabel* count_ = nullptr;
  SinperChoice choice_;
  bool chosen_ = false, filling_ = false;
};

}  // namespace

// The window is a local object, so its filters and rows end with the call and the next opening
// starts afresh.
void kadper(frame::ScreenContext& context) {
  Kadper s(context);
  s.exec();
}

void sinper(frame::ScreenContext& context) {
  Sinper s(context);
  s.exec();
}

}  // namespace lists

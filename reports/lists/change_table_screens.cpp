// The windows of the change tables: the list corrected through an edit panel
// (change, add, remove, up, down), in memory only, then given out as a sheet.
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/lookups.h"
#include "person/person_list_frame.h"
#include "platform/db/status.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "promotions/list_fields.h"
#include "reports/headcount/list_screen.h"
#include "reports/lists/change_tables.h"

namespace lists {

namespace {

using namespace headcount::list_names;

// A field of the edit panel and the list column (from 0) it shows and writes.
struct PanelField {
  // Becomes the object name of the edit.
  const char* name;
  // UTF-8 text of the label. Null sets no label, for a field that shares the label of its left
  // neighbour.
  const char* prompt;
  // Must be a value of the table's column enum, since it indexes the row's values directly.
  int column;
  enum Kind { text, number, date } kind = text;
  int width = 30;
  // When false, selecting a row still shows the value, but what is typed there is ignored.
  bool written = true;  // taken by change and add
  int grid_row = -1, grid_column = 0;  // place in the panel; by order when -1
};

// The table of a change-table window, corrected by hand: selecting a row puts
// it in the panel; change writes the panel into the selected row, add appends
// the current row with the panel in it. Nothing reaches the database.
class ChangeTableScreen : private headcount::Held, public PersonListScreen {
 public:
  // The bases are built in the order of the class head: Held takes the declaration first, so that
  // PersonListScreen can be given `held`. Turning the two round would hand over a member not yet
  // built.
  ChangeTableScreen(frame::ScreenContext& context, PersonListDecl decl, std::vector<PanelField> fields,
                    const QString& change_text)
      : Held{std::move(decl)}, PersonListScreen(held, context, context.parent), fields_(std::move(fields)) {
    const QDate today = QDate::currentDate();
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(QStringLiteral("Tarih ............"), this));
    // The range opens on the last 30 days up to today.
    tr1_ = promotions::date_field(this, "TR1", today.addDays(-30));
    tr2_ = promotions::date_field(this, "TR2", today);
    dates->addWidget(tr1_);
    dates->addWidget(tr2_);
    dates->addWidget(new QLabel(QStringLiteral("Tarih Zorunludur"), this));
    kisi_ = headcount::count_label(this, dates, QStringLiteral("Kişi"));
    dates->addStretch(1);
    filter_area()->addLayout(dates);

    // The panel is filled here but not yet placed. The derived constructor must add panel() to the
    // filter area, which lets it put its own controls above the panel first.
    panel_ = new QGridLayout;
    int at = 0;
    for (const PanelField& f : fields_) {
      auto* e = new QLineEdit(this);
      e->setObjectName(QLatin1String(f.name));
      e->setMaxLength(f.width);
      if (f.kind == PanelField::date) e->setInputMask(QStringLiteral("99/99/9999"));
      // Fields without a place go three to a row by their index: the fifth, at = 4, lands in row
      // 1, column 1. Each field column takes two grid columns, so its label is in grid column 2
      // and its edit in 3.
      const int row = f.grid_row >= 0 ? f.grid_row : at / 3;
      const int col = f.grid_row >= 0 ? f.grid_column : at % 3;
      if (f.prompt) panel_->addWidget(new QLabel(QString::fromUtf8(f.prompt), this), row, col * 2);
      panel_->addWidget(e, row, col * 2 + 1);
      // edits_ grows in step with fields_; the panel code pairs the two by index.
      edits_.push_back(e);
      ++at;
    }

    // Connected after the edits exist, because selected_row writes into them.
    connect(list(), &ui::ListBox::current_row_changed, this, [this](int row) { selected_row(row); });
    add_button(QStringLiteral("BSIL"), QStringLiteral("Sil"), [this] { remove_selected(); });
    add_button(QStringLiteral("BEKLE"), QStringLiteral("Ekle"), [this] { add_row(); });
    add_button(QStringLiteral("BATA"), change_text, [this] { change_selected(); });
    add_button(QStringLiteral("BUP"), QStringLiteral("Yukarı"), [this] { move_selected(-1); });
    add_button(QStringLiteral("BDOWN"), QStringLiteral("Aşağı"), [this] { move_selected(+1); });
    add_person_button(QStringLiteral("BQPR"), QStringLiteral("Kadro Bilgisi"), QStringLiteral("qpr"));
    add_person_button(QStringLiteral("BTERKGOS"), QStringLiteral("Ayrılan"), QStringLiteral("terkgos"));
  }

 protected:
  QGridLayout* panel() const { return panel_; }
  QDate from() const { return tr1_->date(); }
  QDate to() const { return tr2_->date(); }
  // The rows of a fill, the problems it met told in one box.
  std::vector<PersonListRow> filled(std::vector<PersonListRow> rows, const ChangeTableFill& fill, int* code) {
    // `code` may be null. The status is passed on even when rows came back, so the caller can tell
    // a partial list.
    if (code) *code = fill.code;
    if (!fill.problems.isEmpty()) ui::message(fill.problems.join(QLatin1Char('\n')));
    headcount::report_read_failure(fill.code);
    kisi_->setText(QString::number(rows.size()));
    // The last row read becomes the pattern for an added row until the user selects another. An
    // empty fill clears it, so a row of the previous search is not carried over.
    current_ = rows.empty() ? std::optional<PersonListRow>() : std::optional<PersonListRow>(rows.back());
    return rows;
  }
  // Static so that a declaration can hold it as a plain function pointer. The cast needs the
  // screen to be a ChangeTableScreen, which holds as long as the declarations naming this check
  // belong to classes derived from it.
  static bool dates_checked(PersonListScreen& s) {
    auto& self = static_cast<ChangeTableScreen&>(s);
    if (change_table_dates_ok(self.from(), self.to())) return true;
    ui::message(change_table_date_message);
    return false;
  }

 private:
  // Copies the selected row into current_ and shows it in the panel. When there is no such row,
  // both keep what they had, so a row can still be added from them.
  void selected_row(int row) {
    const PersonListRow* r = row_at(row);
    if (!r) return;
    current_ = *r;
    for (size_t i = 0; i < fields_.size(); ++i) {
      // value() gives an invalid QVariant for a column beyond the row, which text and number
      // fields show as an empty edit.
      const QVariant& v = r->values.value(fields_[i].column);
      QString shown;
      switch (fields_[i].kind) {
        // 0 is shown as an empty edit, and with_panel reads an empty edit back as 0, so a missing
        // number survives a change untouched.
        case PanelField::number: shown = v.toLongLong() ? QString::number(v.toLongLong()) : QString(); break;
        case PanelField::date: shown = text::day_month_year(v.toDate()); break;
        case PanelField::text: shown = v.toString(); break;
      }
      edits_[i]->setText(shown);
    }
  }

  // `row` with the written fields of the panel in it.
  PersonListRow with_panel(PersonListRow row) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
      const PanelField& f = fields_[i];
      // A row shorter than the field's column is left as it is, since writing by index past its
      // end would fail.
      if (!f.written || f.column >= row.values.size()) continue;
      const QString typed = edits_[i]->text().trimmed();
      switch (f.kind) {
        // Text that is not a whole number becomes 0.
        case PanelField::number: row.values[f.column] = typed.toLongLong(); break;
        // The pattern must agree with the input mask of date fields, two digits, two digits, four
        // digits. "05/03/2024" is 5 March; an incomplete or impossible date gives a null QDate.
        case PanelField::date: row.values[f.column] = QDate::fromString(typed, QStringLiteral("dd/MM/yyyy")); break;
        case PanelField::text: row.values[f.column] = typed; break;
      }
      // Column 0 holds the person number in both tables. The row carries that number a second time
      // in sic_num, and the two must stay equal when the cell is typed over.
      if (f.column == 0) row.sic_num = typed.toLongLong();
    }
    return row;
  }

  // Without a selected row nothing happens.
  void change_selected() {
    if (const PersonListRow* r = selected()) replace_selected(with_panel(*r));
  }

  // Starts from a copy of current_, so columns the panel lacks, such as the unit codes, come from
  // that row. With no current row the base has person number 0 and one empty value per column;
  // without those values with_panel would skip the fields.
  void add_row() {
    PersonListRow base = current_ ? *current_ : PersonListRow{0, QVariantList(decl().columns.size())};
    append_row(with_panel(std::move(base)));
  }

  // Same length and order as edits_, fixed after the constructor.
  std::vector<PanelField> fields_;
  std::vector<QLineEdit*> edits_;
  QGridLayout* panel_ = nullptr;
  QDateEdit *tr1_ = nullptr, *tr2_ = nullptr;
  QLabel* kisi_ = nullptr;
  std::optional<PersonListRow> current_;  // the row selected last, else the last one filled
};

// The settings both tables share; columns, search and sheet are added by the declaration of each.
PersonListDecl change_table_decl(const QString& title, const QString& list_name) {
  PersonListDecl d;
  d.title = title;
  d.list_name = list_name;
  d.person_popup = false;
  // The caption leaves the rows aside; the number found is shown by filled() in the label beside
  // the dates.
  d.count_caption = [](const std::vector<PersonListRow>&) { return QStringLiteral(" BUL"); };
  d.size = QSize(1300, 680);
  return d;
}

// ---------------------------------------------------------------- ayrcet

enum AyrCol { a_sic, a_tc, a_dr, a_ad, a_hiz, a_abd_adi, a_der, a_unv, a_tar, a_acik, a_ana, a_alt, a_abd };

// Reads a list row back into the record the sheet is made from, so corrections by hand reach the
// sheet. It undoes the value list built in run(), and both follow AyrCol. The leaving date is text
// here, not a date.
AyrcetRow ayrcet_row_of(const PersonListRow& r) {
  const QVariantList& v = r.values;
  AyrcetRow a;
  a.SIC_NUM = v.value(a_sic).toLongLong();
  a.TC_NUM = v.value(a_tc).toString();
  a.DR = v.value(a_dr).toString();
  a.AD_SOY = v.value(a_ad).toString();
  a.HIZ_ADI = v.value(a_hiz).toString();
  a.ABD_ADI = v.value(a_abd_adi).toString();
  a.KAD_DER = v.value(a_der).toInt();
  a.UNV_ADI = v.value(a_unv).toString();
  a.AYR_TAR = v.value(a_tar).toString();
  a.ACIK = v.value(a_acik).toString();
  a.ANA = v.value(a_ana).toInt();
  a.ALT = v.value(a_alt).toInt();
  a.ABD = v.value(a_abd).toInt();
  return a;
}

// The table of people who left: a change table with title and unit ranges and the options of the
// search. The screen's values reach the query through choice_.
class Ayrcet : public ChangeTableScreen {
 public:
  // declaration() and panel_fields() are called before any member of this class exists, which is
  // why both are static.
  explicit Ayrcet(frame::ScreenContext& context)
      : ChangeTableScreen(context, declaration(), panel_fields(), QStringLiteral("Değiştir")),
        ranges_(this, context.state.code_lists.get()) {
    const frame::CodeLists* l = context.state.code_lists.get();
    filter_area()->addLayout(headcount::range_grid(this, {{QStringLiteral("Unvan ....."), {&ranges_.unv1, &ranges_.unv2}},
                                                          {QStringLiteral("Birim ............"), {&ranges_.fak1, &ranges_.fak2}}}));
    // Without code lists the ranges keep the state they were built with.
    if (l) {
      // The defaults named by the lookups, also where the drop lists lack them.
      frame::Lookups look(context.db, l);
      // The pairs hold pointers because set_bound must change the controls in ranges_, not copies
      // of them.
      for (auto [bound, code] : {std::pair{&ranges_.unv1, l->title_code_bounds.first},
                                 std::pair{&ranges_.unv2, l->title_code_bounds.last}})
        headcount::set_bound(*bound, code, look.title_name(code).left(30));
      for (auto [bound, code] : {std::pair{&ranges_.fak1, l->main_unit_code_first},
                                 std::pair{&ranges_.fak2, l->main_unit_code_last}})
        headcount::set_bound(*bound, code, look.unit_name_path_simple(code, 0, 0).main);
    }
    auto* options = new QHBoxLayout;
    ddd_ = new QCheckBox(QStringLiteral(" Tamamıyla Ayrılanları Bul"), this);
    ddd_->setObjectName(QStringLiteral("DDD"));
    ddd_->setChecked(true);
    const QStringList places = {QStringLiteral(" Kadro"), QStringLiteral(" Görev")};
    // The two option groups write into choice_ as soon as they are clicked, whereas dates, ranges
    // and the check box are read when a search runs.
    QGroupBox* brm = ui::option_group(this, QStringLiteral("BRM"), places, 1, [this](int v) { choice_.unit_place = v; });
    brm->setTitle(QStringLiteral("BİRİM YERİ"));
    QGroupBox* unvv = ui::option_group(this, QStringLiteral("UNVV"), places, 1, [this](int v) { choice_.title_basis = v; });
    unvv->setTitle(QStringLiteral("UNVAN"));
    sc_ = new QCheckBox(QStringLiteral(" Döküme Sicil Nosunuda ilave et"), this);
    sc_->setObjectName(QStringLiteral("SC"));
    options->addWidget(ddd_);
    options->addWidget(brm);
    options->addWidget(unvv);
    options->addWidget(sc_);
    options->addStretch(1);
    filter_area()->addLayout(options);
    filter_area()->addLayout(panel());
  }

  // Takes the rows as they now stand in the list, with changed, added, removed and moved rows.
  std::vector<AyrcetRow> shown() const {
    std::vector<AyrcetRow> out;
    for (const PersonListRow& r : shown_rows()) out.push_back(ayrcet_row_of(r));
    return out;
  }
  bool with_numbers() const { return sc_->isChecked(); }

 private:
  // The columns must stand in the order of AyrCol, because sorting, the panel and the row
  // conversion go by those positions.
  static PersonListDecl declaration() {
    PersonListDecl d = change_table_decl(
        QStringLiteral("                  AYRILANLARIN  CETVELİ ( 114 - ayrcet )"), QStringLiteral("ACLST"));
    // The unit column sorts by unit name and then department name. The ANA column sorts by the
    // three unit codes and then the degree, so ALT and ABD need no sort of their own.
    d.columns = {{column("SİCNUM", 7, Qt::AlignRight, "n7b")},
                 {column("TC NUM", 11)},
                 {column("", 1)},
                 {column("AD - SOYAD", 24)},
                 {sorted_by(column("BİRİMİ", 24), {a_hiz, a_abd_adi})},
                 {column("ABD", 24)},
                 {column("KD", 2, Qt::AlignRight, "n2b")},
                 {column("UNVAN", 20)},
                 {column("TARİH", 10)},
                 {column("NEDENİ", 30)},
                 {sorted_by(column("ANA", 3, Qt::AlignRight, "n3b"), {a_ana, a_alt, a_abd, a_der})},
                 {ui::unsorted(column("ALT", 3, Qt::AlignRight, "n3b"))},
                 {ui::unsorted(column("ABD", 3, Qt::AlignRight, "n3b"))}};
    d.legend = {QStringLiteral("X : İşaretli personel tamamıyla ayrılmıştır.")};
    d.may_search = &ChangeTableScreen::dates_checked;
    // The callbacks get the base type. The cast holds because this declaration is passed on by
    // Ayrcet's constructor alone.
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Ayrcet&>(s).run(code); };
    d.sheet = [](PersonListScreen& s) {
      auto& self = static_cast<Ayrcet&>(s);
      return ayrcet_workbook(self.shown(), self.with_numbers(), QDate::currentDate());
    };
    d.sheet_file = QStringLiteral("ayrcet");
    return d;
  }

  static std::vector<PanelField> panel_fields() {
    using F = PanelField;
    // Nine fields without a place fill three rows of three. The title mark DR and the unit codes
    // have no field, so a change leaves them alone. The person number is shown but not written,
    // and the date is plain text of up to 10 characters with no mask.
    return {{"TC_NUM", "TC No ...", a_tc, F::text, 11},
            {"AD_SOY", "Ad-Soyad ........", a_ad},
            {"HIZ_ADI", "Birimi ...........", a_hiz},
            {"ABD_ADI", "A.B.D. .............", a_abd_adi},
            {"UNV_ADI", "Unvan ..................", a_unv},
            {"KAD_DER", "Derece ............", a_der, F::number, 3},
            {"AYR_TAR", "Tarih ..........", a_tar, F::text, 10},
            {"ACIK", "Neden .........", a_acik, F::text, 50},
            {"SIC_NUM", "Sicil No ..........", a_sic, F::number, 7, false}};
  }

  // Completes choice_ from the controls; the unit place and title basis are already in it from
  // their option groups.
  std::vector<PersonListRow> run(int* code) {
    choice_.from = from();
    choice_.to = to();
    choice_.unv1 = ranges_.unv1.value();
    choice_.unv2 = ranges_.unv2.value();
    choice_.fak1 = ranges_.fak1.value();
    choice_.fak2 = ranges_.fak2.value();
    choice_.entirely_only = ddd_->isChecked();
    ChangeTableFill fill;
    std::vector<PersonListRow> rows;
    // The values must follow AyrCol one by one. The person number goes in twice, as the row's own
    // number and as column 0. `fill` collects the status and the problems, which filled() then
    // reports.
    for (const AyrcetRow& r : ayrcet_rows(context().db, context().state.code_lists.get(), choice_, &fill))
      rows.push_back({r.SIC_NUM, QVariantList{r.SIC_NUM, r.TC_NUM, r.DR, r.AD_SOY, r.HIZ_ADI, r.ABD_ADI, r.KAD_DER,
                                              r.UNV_ADI, r.AYR_TAR, r.ACIK, r.ANA, r.ALT, r.ABD}});
    return filled(std::move(rows), fill, code);
  }

  headcount::Ranges ranges_;
  QCheckBox *ddd_ = nullptr, *sc_ = nullptr;
  AyrcetChoice choice_;
};

// ---------------------------------------------------------------- ogrcet

enum OgrCol {
  o_sic, o_tc, o_ad, o_hiz1, o_hiz2, o_abd1, o_abd2, o_der1, o_unv1, o_der2, o_unv2, o_tarih, o_ana, o_alt, o_abd
};

// The counterpart of the value list in run(). The list's sixteenth column is an empty one and is
// not read back. The date stays a QDate, as the panel's date field writes it.
OgrcetRow ogrcet_row_of(const PersonListRow& r) {
  const QVariantList& v = r.values;
  OgrcetRow o;
  o.SIC_NUM = v.value(o_sic).toLongLong();
  o.TC_NUM = v.value(o_tc).toString();
  o.AD_SOY = v.value(o_ad).toString();
  o.HIZ_ADI1 = v.value(o_hiz1).toString();
  o.HIZ_ADI2 = v.value(o_hiz2).toString();
  o.ABD_ADI1 = v.value(o_abd1).toString();
  o.ABD_ADI2 = v.value(o_abd2).toString();
  o.KAD_DER1 = v.value(o_der1).toInt();
  o.UNV_ADI1 = v.value(o_unv1).toString();
  o.KAD_DER2 = v.value(o_der2).toInt();
  o.UNV_ADI2 = v.value(o_unv2).toString();
  o.TARIH = v.value(o_tarih).toDate();
  o.ANA = v.value(o_ana).toInt();
  o.ALT = v.value(o_alt).toInt();
  o.ABD = v.value(o_abd).toInt();
  return o;
}

// The table of old and new cadres of appointed teaching staff. Its search takes the two dates and
// nothing else, so there is no choice record to keep.
class Ogrcet : public ChangeTableScreen {
 public:
  explicit Ogrcet(frame::ScreenContext& context)
      : ChangeTableScreen(context, declaration(), panel_fields(), QStringLiteral("ATA")) {
    for (const char* line : {"Sorgulama ; Üniversiteye giriş tarihi veya ünvan alış ", "tarihleri üzerinden yapılır...",
                             "!!!   Akademik personelde kadro derecesi alış tarihi, doçentlerde ise üniversiteye giriş "
                             "tarihi esas alınır.."})
      filter_area()->addWidget(new QLabel(QString::fromUtf8(line), this));
    // The headings go above the edits of the old and new values: field columns 1 and 2 have their
    // edits in grid columns 1 * 2 + 1 = 3 and 2 * 2 + 1 = 5. Row 0 is free because the fields' own
    // places start at row 1.
    panel()->addWidget(new QLabel(QStringLiteral("ESKİ"), this), 0, 3);
    panel()->addWidget(new QLabel(QStringLiteral("YENİ"), this), 0, 5);
    filter_area()->addLayout(panel());
  }

  // As in the other table, the sheet gets the rows with the corrections made by hand.
  std::vector<OgrcetRow> shown() const {
    std::vector<OgrcetRow> out;
    for (const PersonListRow& r : shown_rows()) out.push_back(ogrcet_row_of(r));
    return out;
  }

 private:
  static PersonListDecl declaration() {
    PersonListDecl d = change_table_decl(
        QStringLiteral("   ATANAN ÖĞRETİM ELEMANLARININ KADRO DEĞİŞİKLİK CETVELİ ( 113 - ogrcet )"),
        QStringLiteral("OCLST"));
    // The order is that of OgrCol, plus one unnamed column at the end. The new department column
    // sorts by the three unit codes rather than by the name it shows.
    d.columns = {{column("SİCİL", 7, Qt::AlignRight, "n7b")},
                 {column("TC NUM", 12)},
                 {column("AD - SOYAD", 24)},
                 {unsorted(column("BİRİM-ESKİ", 20))},
                 {sorted_by(column("BİRİM-YENİ", 20), {o_hiz2, o_abd2})},
                 {unsorted(column("ABD-ESKİ", 20))},
                 {sorted_by(column("ABD-YENİ", 20), {o_ana, o_alt, o_abd})},
                 {column("E-DER", 3, Qt::AlignRight, "n2")},
                 {column("E-UNV", 20)},
                 {column("Y-DER", 3, Qt::AlignRight, "n2")},
                 {column("Y-UNV", 20)},
                 {column("TARİH", 10, Qt::AlignLeft, "d06")},
                 {unsorted(column("ANA", 3, Qt::AlignRight, "n3b"))},
                 {unsorted(column("ALT", 3, Qt::AlignRight, "n3b"))},
                 {unsorted(column("ABD", 3, Qt::AlignRight, "n3b"))},
                 {unsorted(column("", 1))}};
    d.may_search = &ChangeTableScreen::dates_checked;
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Ogrcet&>(s).run(code); };
    d.sheet = [](PersonListScreen& s) { return ogrcet_workbook(static_cast<Ogrcet&>(s).shown(), QDate::currentDate()); };
    d.sheet_file = QStringLiteral("ogrcet");
    return d;
  }

  static std::vector<PanelField> panel_fields() {
    using F = PanelField;
    // Places are given outright so that old and new values stand side by side; the new one has no
    // prompt and shares its neighbour's label. Unlike in the other table, the person number is
    // written here, so changing it also changes the row's sic_num. The unit codes have no field
    // and keep their values.
    return {{"TC_NUM", "TC Num ................", o_tc, F::text, 12, true, 1, 0},
            {"AD_SOY", "Ad-Soyad ......", o_ad, F::text, 30, true, 2, 0},
            {"HIZ_ADI1", "Birim ...............", o_hiz1, F::text, 30, true, 1, 1},
            {"HIZ_ADI2", nullptr, o_hiz2, F::text, 30, true, 1, 2},
            {"ABD_ADI1", "A.B.D.  ..............", o_abd1, F::text, 30, true, 2, 1},
            {"ABD_ADI2", nullptr, o_abd2, F::text, 30, true, 2, 2},
            {"UNV_ADI1", "Unvan ...........", o_unv1, F::text, 30, true, 3, 1},
            {"UNV_ADI2", nullptr, o_unv2, F::text, 30, true, 3, 2},
            {"KAD_DER1", "Kad.Der........", o_der1, F::number, 2, true, 4, 1},
            {"KAD_DER2", nullptr, o_der2, F::number, 2, true, 4, 2},
            {"TARIH", "Tarih ....", o_tarih, F::date, 10, true, 3, 0},
            {"SIC_NUM", "Sicil No ........", o_sic, F::number, 7, true, 4, 0}};
  }

  // The dates were checked through may_search; this reads them from the controls again.
  std::vector<PersonListRow> run(int* code) {
    ChangeTableFill fill;
    std::vector<PersonListRow> rows;
    // The closing empty string fills the unnamed sixteenth column, so that the values match the
    // declared columns in number.
    for (const OgrcetRow& r : ogrcet_rows(context().db, context().state.code_lists.get(), from(), to(), &fill))
      rows.push_back({r.SIC_NUM, QVariantList{r.SIC_NUM, r.TC_NUM, r.AD_SOY, r.HIZ_ADI1, r.HIZ_ADI2, r.ABD_ADI1,
                                              r.ABD_ADI2, r.KAD_DER1, r.UNV_ADI1, r.KAD_DER2, r.UNV_ADI2, r.TARIH,
                                              r.ANA, r.ALT, r.ABD, QString()}});
    return filled(std::move(rows), fill, code);
  }
};

}  // namespace

// The list and its corrections live in this local window and are gone once exec() returns; what is
// to be kept must be given out as a sheet before that.
void ayrcet(frame::ScreenContext& context) {
  Ayrcet s(context);
  s.exec();
}

void ogrcet(frame::ScreenContext& context) {
  Ogrcet s(context);
  s.exec();
}

}  // namespace lists

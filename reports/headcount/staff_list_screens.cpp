// The windows of the staff lists: declarations on the person list frame with
// their own fields, print buttons and outputs.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/sonuc_export.h"
#include "person/egitek.h"
#include "person/person_list_frame.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "promotions/list_fields.h"
#include "promotions/range_fields.h"
#include "reports/headcount/list_screen.h"
#include "reports/headcount/staff_lists.h"

namespace headcount {

namespace {

using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using promotions::RangeBound;
using ui::column;

// What the four lists share: no person popup, the identity view on a double click.
PersonListDecl list_decl(const QString& title, const QString& list_name, std::vector<person::PersonListColumn> columns,
                         int progress_wrap, QSize size) {
  PersonListDecl d;
  d.title = title;
  d.list_name = list_name;
  d.columns = std::move(columns);
  // Reads the size of the rows it is handed, so the caption needs no state of its own. Egihiztr
  // and Maho2 clear it because they write the number into a label themselves.
  d.count_caption = [](const std::vector<PersonListRow>& rows) { return QString::number(rows.size()); };
  d.person_popup = false;
  d.progress_wrap = progress_wrap;
  // A screen that wants no reaction to a double click must empty this after the call, as Egihiztr
  // does.
  d.activated = [](PersonListScreen& s, int) { s.open_for_selected(QStringLiteral("kimgos")); };
  d.size = size;
  return d;
}

// ---------------------------------------------------------------- egicindu

class Egicindu : private Held, public PersonListScreen {
 public:
  // Held is the first base class, so the declaration is built before PersonListScreen is given
  // held. Swapping the two bases would hand over an object that does not exist yet. The print
  // callback looks at built_ when it runs, so it prints the rows of the latest search and not
  // those present at construction.
  explicit Egicindu(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent),
        ranges_(this, context.state.code_lists.get()),
        print_(egicindu_print_layout(), [this] { return egicindu_print_rows(shown_of(*this, built_)); },
               person::ListPrint::Mode::preview) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    const QString kod = QStringLiteral("KOD");
    // Without loaded code lists the pointer stays null and the education drop-downs are made with
    // no list behind them; the opening values below are then skipped too.
    const frame::CodeList* qq2 = lists ? &lists->qq(2) : nullptr;
    const QString mana = QStringLiteral("MANA");
    // Each drop-down is made before its code entry, because the entry is given the drop-down it
    // belongs to.
    egi1_.drop = promotions::code_drop(this, "EGI_ADI1", qq2, mana, kod);
    egi1_.code = promotions::code_entry(this, "EGI_KOD1", egi1_.drop, 2);
    egi2_.drop = promotions::code_drop(this, "EGI_ADI2", qq2, mana, kod);
    egi2_.code = promotions::code_entry(this, "EGI_KOD2", egi2_.drop, 2);
    filter_area()->addLayout(range_grid(this, {{QStringLiteral("Ünvan"), {&ranges_.unv1, &ranges_.unv2}},
                                               {QStringLiteral("Birim"), {&ranges_.fak1, &ranges_.fak2}},
                                               {QStringLiteral("Eğitim"), {&egi1_, &egi2_}}}));
    auto* options = new QHBoxLayout;
    const QStringList bases = {QStringLiteral(" Kadro"), QStringLiteral(" Görev")};
    // The option groups write straight into choice_, so run does not read them again. It copies
    // only the ranges and the text fields.
    QGroupBox* xs1 = ui::option_group(this, QStringLiteral("XS1"), bases, 1, [this](int v) { choice_.title_basis = v; });
    xs1->setTitle(QStringLiteral("Ünvan"));
    QGroupBox* xs2 = ui::option_group(this, QStringLiteral("XS2"), bases, 1, [this](int v) { choice_.unit_basis = v; });
    xs2->setTitle(QStringLiteral("Birim"));
    // The third option is preset, so the window opens with both sexes: 1 is men, 2 women, 3 all.
    QGroupBox* cin = ui::option_group(this, QStringLiteral("CIN"),
                                      {QStringLiteral(" Bay"), QStringLiteral(" Bayan"), QStringLiteral(" Tümü")}, 3,
                                      [this](int v) { choice_.sex = v; });
    cin->setTitle(QStringLiteral("Cinsiyet"));
    for (QGroupBox* g : {xs1, xs2, cin}) options->addWidget(g);
    auto* names = new QGridLayout;
    // The order here fixes the positions in prefixes_, which run reads by index: 0 school, 1
    // faculty, 2 department. Moving a line would send its text to the wrong condition.
    const std::pair<const char*, const char*> entries[] = {
        {"OA", "Okul Adı ......."}, {"FA", "Fakülte Adı ..."}, {"BA", "Bölüm Adı ..."}};
    int line = 0;
    for (const auto& [name, caption] : entries) {
      auto* e = new QLineEdit(this);
      e->setObjectName(QString::fromLatin1(name));
      e->setMaxLength(30);
      names->addWidget(new QLabel(QString::fromUtf8(caption), this), line, 0);
      // The line number moves on only here, after the label has used it, so caption and entry
      // share a grid row.
      names->addWidget(e, line++, 1);
      prefixes_.push_back(e);
    }
    options->addLayout(names, 1);
    filter_area()->addLayout(options);

    // Opening values: the whole title and main-unit lists, every education level.
    if (lists) {
      set_bound(ranges_.unv1, lists->title_code_bounds.first);
      set_bound(ranges_.unv2, lists->title_code_bounds.last);
      set_bound(ranges_.fak1, lists->main_unit_code_first);
      set_bound(ranges_.fak2, lists->main_unit_code_last);
      set_bound(egi1_, 1);
      // The upper bound is the KOD of the list's last row. The empty test must come first, since
      // size() - 1 has no row to point at in an empty list.
      if (qq2 && !qq2->empty()) set_bound(egi2_, int(qq2->number(qq2->size() - 1, kod)));
    }
    // One right decides both printing and editing. The identity button below is not tied to it.
    const bool may = person::may_print_lists(context.state.user_main_unit, context.state.user_sub_unit);
    print_.add_buttons(*this, may);
    QPushButton* edit = add_button(QStringLiteral("BDUZELT"), QStringLiteral("Düzelt"), [this] { edit_row(); });
    edit->setEnabled(may);
    add_button(QStringLiteral("BKIMGOS"), QStringLiteral("KİMLİK"), [this] { open_for_selected(QStringLiteral("kimgos")); });
    // Qt calls slots in the order they were connected, so this message follows whatever the base
    // constructor attached to the same button. It takes no account of the search's status or of
    // the number of rows found.
    connect(find_button(), &QPushButton::clicked, this, [] { ui::message(QStringLiteral("Sorgulama bitti..")); });
  }

 private:
  // Static because it runs while the base classes are still being built, when no member of the
  // screen can be used.
  static PersonListDecl declaration() {
    PersonListDecl d = list_decl(QStringLiteral(".....EĞİTİMİNİ ALMIŞ KİŞİLERİN BİLGİLERİ ( 24 - egicindu )"),
                                 QStringLiteral("LST"), {}, 60, QSize(1200, 640));
    d.list_caption = QStringLiteral(" Eğitim .....");
    // The order must match the values that run puts in each row, cell by cell: ten columns here,
    // ten values there. A column added or moved in one place needs the same change in the other.
    d.columns = {{column("SİCİL", 7, Qt::AlignRight, QStringLiteral("n7b"))},
                 {column("UNVAN", 18)},
                 {column("    ADI-SOYADI", 20)},
                 {column("BIRIM", 18)},
                 {column("CIN", 5)},
                 {column("EGI", 12)},
                 {column("MEZ-TAR", 10, Qt::AlignLeft, QStringLiteral("d06"))},
                 {column("OKUL ADI", 18)},
                 {ui::unsorted(column("FAKULTE", 18))},
                 {ui::unsorted(column("BOLUM", 18))}};
    // The cast holds because this declaration is handed only to an Egicindu, through its own
    // constructor.
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Egicindu&>(s).run(code); };
    return d;
  }

  std::vector<PersonListRow> run(int* code) {
    frame::LoginState& state = context().state;
    // Comes before keep and into, so that the remembered ranges and the query both take the bounds
    // as this call leaves them.
    ranges_.own_main_unit_only(state);
    ranges_.keep(state);
    ranges_.into(choice_);
    choice_.level1 = egi1_.value();
    choice_.level2 = egi2_.value();
    choice_.school = prefixes_[0]->text();
    choice_.faculty = prefixes_[1]->text();
    choice_.department = prefixes_[2]->text();
    // The typed rows stay in built_ while the list receives only their cells. Printing and
    // edit_row go back to built_ for fields the list does not show, such as EGI_KOD.
    built_ = egicindu_rows(context().db, state.code_lists.get(), choice_, code);
    return indexed_rows(built_, [](const EgcqRow& r) {
      return QVariantList{r.SIC_NUM, r.UNV_ADI, r.ADSOY,   r.HIZ_ADI, r.CIN,
                          r.EGI,     r.BIT_TAR, r.OKU_ADI, r.FAK_ADI, r.BOL_ADI};
    });
  }

  // Opens the education form on the selected person's record. The last value of a list row is its
  // index in built_, so the right record is found even after the list has been sorted: a row shown
  // first whose last value is 7 still opens built_[7]. With nothing selected, or without the
  // change right, it returns before any form is made.
  void edit_row() {
    const PersonListRow* r = selected();
    if (!r) return;
    const EgcqRow& row = built_[size_t(r->values.last().toLongLong())];
    if (!frame::check_change_right(context().state, person::egitek_rights_group)) return;
    // The inner context has this window as its parent and shares the database and login state with
    // it.
    frame::ScreenContext inner{context().db, context().state, this};
    person::egitek_form(inner, 2, row.BIT_TAR, row.EGI_KOD, row.SIC_NUM);
  }

  Ranges ranges_;
  RangeBound egi1_, egi2_;
  std::vector<QLineEdit*> prefixes_;
  EgicinduChoice choice_;
  std::vector<EgcqRow> built_;
  person::ListPrint print_;
};

// ---------------------------------------------------------------- egihiztr

class Egihiztr : private Held, public PersonListScreen {
 public:
  // The ranges get their lists and column names spelled out here, unlike in the other screens.
  // Each list is tested for null first because the code lists may not be loaded.
  explicit Egihiztr(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent),
        ranges_(this, context.state.code_lists ? &context.state.code_lists->HANAKODQUE : nullptr, QStringLiteral("MANA"),
                QStringLiteral("KOD"), context.state.code_lists ? &context.state.code_lists->UNVQUE : nullptr,
                QStringLiteral("UNV_ADI"), QStringLiteral("UNV_KOD")),
        print_(egihiztr_print_layout(), [this] { return egihiztr_print_rows(shown_of(*this, built_)); },
               person::ListPrint::Mode::direct) {
    filter_area()->addLayout(
        range_grid(this, {{QStringLiteral("Ünvan Aralığı ........"), {&ranges_.unv1, &ranges_.unv2}},
                          {QStringLiteral(" Birim ............................."), {&ranges_.fak1, &ranges_.fak2}}}));
    auto* counts = new QHBoxLayout;
    kisi_ = count_label(this, counts, QStringLiteral("Kişi Sayısı ......"));
    counts->addStretch(1);
    filter_area()->addLayout(counts);
    // The opening ranges of the list, whatever the lists hold.
    set_bound(ranges_.unv1, 101);
    // These bounds are fixed numbers, so they are set outside any test for loaded lists: titles
    // 101 to 300 and units 1 to 32.
    set_bound(ranges_.unv2, 300);
    set_bound(ranges_.fak1, 1);
    set_bound(ranges_.fak2, 32);
    // Each pair is a button's object name and the column it sorts by. The number is an index into
    // the columns of declaration(), and the caption is that column's header: BTARIH has 5 and so
    // reads TARİH. If a column is moved there, the numbers here must follow. The columns at 4 and
    // 6 have no button.
    const std::pair<const char*, int> sorts[] = {
        {"BSIC_NUM", 0}, {"BAD_SOY", 1}, {"BUNV_ADI", 2}, {"BOGR_DUR", 3}, {"BTARIH", 5}};
    for (const auto& [name, col] : sorts) {
      const QString header = held.columns[size_t(col)].view.header;
      // col is captured by value because it belongs to the loop and is gone by the time the button
      // is pressed.
      add_button(QString::fromLatin1(name), header, [this, col] { list()->list()->sort(col); });
    }
    add_button(QStringLiteral("BDISK"), QStringLiteral("Disket"), [this] { export_text(); });
    print_.add_buttons(*this, true, QStringLiteral("YAZDIR"));
  }

 private:
  static PersonListDecl declaration() {
    PersonListDecl d = list_decl(QStringLiteral("ÖĞR.DUR - GÖR_BİR  - TARİH - KADDER ( 29 - egihiztr )"),
                                 QStringLiteral("KIMLST"), {}, 60, QSize(1100, 620));
    // Seven columns, in the order in which run lists its seven values. The sort buttons in the
    // constructor depend on these positions as well.
    d.columns = {{column("SICIL", 7, Qt::AlignRight, QStringLiteral("n7b"))},
                 {column("AD - SOY", 20)},
                 {column("GOR-UNV", 18)},
                 {column("OGR-DUR", 18)},
                 {column("BİRİM", 18)},
                 {column("TARİH", 10, Qt::AlignLeft, QStringLiteral("d06"))},
                 {column("DER", 4, Qt::AlignRight)}};
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Egihiztr&>(s).run(code); };
    d.find_label = QStringLiteral("BKABUL");
    d.find_text = QStringLiteral(" Kabul");
    // Replaces what list_decl has set, so these assignments must come after that call. The count
    // goes to the kisi_ label instead, and a double click does nothing.
    d.count_caption = {};
    d.close_text = QStringLiteral("İptal");
    d.photo = false;
    d.activated = {};
    return d;
  }

  std::vector<PersonListRow> run(int* code) {
    frame::LoginState& state = context().state;
    ranges_.keep(state);
    built_ = egihiztr_rows(context().db, state.code_lists.get(), ranges_.unv1.value(), ranges_.unv2.value(),
                           ranges_.fak1.value(), ranges_.fak2.value(), code);
    // Shows the number of rows in built_ whatever the status in code, so after a read that broke
    // off it is the number received until then.
    kisi_->setText(QString::number(built_.size()));
    return indexed_rows(built_, [](const EgihiztrRow& r) {
      return QVariantList{r.SIC_NUM, r.AD_SOY, r.UNV_ADI, r.OGR_DUR, r.HIZ_ADI, r.TARIH, r.KAD_DER};
    });
  }

  void export_text() {
    // The progress display is optional, hence the test for null before it is reset.
    if (progress()) progress()->setValue(0);
    kisi_->setText(QStringLiteral("0"));
    // The file is the list's alone: each export replaces the last.
    frame::sonuc_to_diskette(egihiztr_lines(shown_of(*this, built_)), frame::replace_always);
  }

  Ranges ranges_;
  QLabel* kisi_ = nullptr;
  std::vector<EgihiztrRow> built_;
  person::ListPrint print_;
};

// ---------------------------------------------------------------- maho2

class Maho2 : private Held, public PersonListScreen {
 public:
  // Has no ListPrint member: its output is the sheet named in declaration(), built from the rows
  // as they are shown.
  explicit Maho2(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent), ranges_(this, context.state.code_lists.get()) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    filter_area()->addLayout(range_grid(this, {{QStringLiteral("Birim ....."), {&ranges_.fak1, &ranges_.fak2}},
                                               {QStringLiteral("Ünvan ....."), {&ranges_.unv1, &ranges_.unv2}}}));
    auto* counts = new QHBoxLayout;
    kisi_ = count_label(this, counts, QString());
    counts->addStretch(1);
    filter_area()->addLayout(counts);
    // The unit range comes from the code lists and stays unset without them, while the title range
    // below is fixed at 201 to 299 and is set in either case.
    if (lists) {
      set_bound(ranges_.fak1, lists->main_unit_code_first);
      set_bound(ranges_.fak2, lists->main_unit_code_last);
    }
    set_bound(ranges_.unv1, 201);
    set_bound(ranges_.unv2, 299);
    add_button(QStringLiteral("BSATSIL"), QStringLiteral("Satır Sil"), [this] { take_out(); });
  }

 private:
  static PersonListDecl declaration() {
    PersonListDecl d = list_decl(QStringLiteral("---- BEKLEMELİ PERSONEL  ( 45 - maho2 )----"), QStringLiteral("LST"),
                                 {}, 45, QSize(1250, 620));
    // Fourteen columns, matched one by one by the values in list_rows. The first has no header and
    // gets a 0 in each row. The second holds SS, the running number that take_out writes anew.
    d.columns = {{ui::unsorted(column(QString(), 2))},
                 {ui::unsorted(column("SS", 4, Qt::AlignRight))},
                 {column("SICIL", 7, Qt::AlignRight, QStringLiteral("n7b"))},
                 {column("ADI - SOYADI", 20)},
                 {column("UNVANI", 16)},
                 {column("DER", 4, Qt::AlignRight)},
                 {column("EME", 5)},
                 {column("KAZ", 5)},
                 {column("ODE", 5)},
                 {column("ANA BIRIMI", 18)},
                 {column("EME_TAR", 10, Qt::AlignLeft, QStringLiteral("d06"))},
                 {column("KAZ_TAR", 10, Qt::AlignLeft, QStringLiteral("d06"))},
                 {column("ODE_TAR", 10, Qt::AlignLeft, QStringLiteral("d06"))},
                 {column("ALT BIRIMI", 18)}};
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Maho2&>(s).run(code); };
    d.find_label = QStringLiteral("BKABUL");
    d.find_text = QStringLiteral("Kabul");
    d.count_caption = {};
    // Takes shown() and not built_, so the sheet has the order on the screen and lacks the rows
    // that were taken out.
    d.sheet = [](PersonListScreen& s) { return maho2_sheet(static_cast<Maho2&>(s).shown()); };
    d.sheet_file = QStringLiteral("maho2");
    return d;
  }

  std::vector<PersonListRow> run(int* code) {
    frame::LoginState& state = context().state;
    ranges_.keep(state);
    built_ = maho2_rows(context().db, state.code_lists.get(), ranges_.fak1.value(), ranges_.fak2.value(),
                        ranges_.unv1.value(), ranges_.unv2.value(), code);
    kisi_->setText(QString::number(built_.size()));
    return list_rows(built_);
  }

  // Shared by run and take_out, so a list refilled after a removal has the same cells as one
  // filled by a search, and its row indexes are counted afresh against the vector passed in.
  static std::vector<PersonListRow> list_rows(const std::vector<Maho2Row>& rows) {
    return indexed_rows(rows, [](const Maho2Row& r) {
      return QVariantList{0,     r.SS,    r.SIC_NUM, r.ADSOY,   r.UNV_ADI, r.KAD_DER, r.EME,
                          r.KAZ, r.ODE,   r.ANA_ADI, r.EME_TAR, r.KAZ_TAR, r.ODE_TAR, r.ALT_ADI};
    });
  }

  std::vector<Maho2Row> shown() const { return shown_of(*this, built_); }

  // The row leaves the list alone; the others are numbered again in the order shown.
  void take_out() {
    // A negative row means that nothing is selected, and then the list is left as it is.
    const int at = list()->current_row();
    if (at < 0) return;
    std::vector<Maho2Row> rows = shown();
    // The position in the list can be used as an index here only because shown() gives the rows in
    // display order. In built_ the same index could be another person once the list has been
    // sorted.
    rows.erase(rows.begin() + at);
    // With the second of four rows taken out, the former third and fourth become 2 and 3.
    for (size_t i = 0; i < rows.size(); ++i) rows[i].SS = int(i) + 1;
    // built_ must be replaced before the list is refilled, since the indexes in the list's rows
    // point into it. Nothing is written to the database, so the next search brings the removed
    // person back if the conditions still fit.
    built_ = std::move(rows);
    set_rows(list_rows(built_));
    // The selection stays at the same position, or moves to the new last row: removing row 3 of
    // rows 0 to 3 selects row 2. An emptied list gets no selection.
    if (size() > 0) list()->select_row(std::min(at, size() - 1));
  }

  Ranges ranges_;
  QLabel* kisi_ = nullptr;
  std::vector<Maho2Row> built_;
};

// ---------------------------------------------------------------- dogyer

class Dogyer : private Held, public PersonListScreen {
 public:
  explicit Dogyer(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent),
        ranges_(this, context.state.code_lists.get()),
        print_(dogyer_print_layout(), [this] { return dogyer_print_rows(shown_of(*this, built_)); },
               person::ListPrint::Mode::preview) {
    filter_area()->addLayout(range_grid(this, {{QStringLiteral("Birim"), {&ranges_.fak1, &ranges_.fak2}},
                                               {QStringLiteral("Ünvan"), {&ranges_.unv1, &ranges_.unv2}}}));
    auto* place = new QHBoxLayout;
    place->addWidget(new QLabel(QStringLiteral("Doğum Yeri ..... :"), this));
    dog_yer_ = new QLineEdit(this);
    dog_yer_->setObjectName(QStringLiteral("DOG_YER"));
    dog_yer_->setMaxLength(20);
    place->addWidget(dog_yer_, 1);
    cal_ = new QCheckBox(QStringLiteral(" Çalışanları göster ( *  :  Üniversiteden Ayrıldı )"), this);
    cal_->setObjectName(QStringLiteral("CAL"));
    // Ticked from the start, so the first search runs with working_only set unless the user clears
    // it.
    cal_->setChecked(true);
    place->addWidget(cal_);
    kisi_ = count_label(this, place, QString());
    filter_area()->addLayout(place);
    auto* dates = new QHBoxLayout;
    const QDate today = QDate::currentDate();
    // The period opens at 90 and 18 times 365 days before today. Leap days are not counted, so the
    // bounds fall some days after the exact anniversaries. The dates reach the query on each
    // search but come with the dgt_ flag, which starts unticked.
    tr1_ = promotions::date_field(this, "TR1", today.addDays(-32850));
    tr2_ = promotions::date_field(this, "TR2", today.addDays(-6570));
    dgt_ = new QCheckBox(QStringLiteral(" Doğum Tarihlerini dikkate al"), this);
    dgt_->setObjectName(QStringLiteral("DGT"));
    for (QWidget* w : std::initializer_list<QWidget*>{tr1_, tr2_, dgt_}) dates->addWidget(w);
    const QStringList places = {QStringLiteral("Kadro"), QStringLiteral("Görev")};
    QGroupBox* unvv = ui::option_group(this, QStringLiteral("UNVV"), places, 1, [this](int v) { choice_.title_place = v; });
    unvv->setTitle(QStringLiteral("ÜNVAN"));
    // " Tümü" stands first and means 3.
    QGroupBox* cino = ui::option_group(this, QStringLiteral("CINO"),
                                       {QStringLiteral("Tümü"), QStringLiteral("Bay"), QStringLiteral("Bayan")}, 1,
                                       [this](int v) { choice_.sex = v == 1 ? 3 : v - 1; });
    cino->setTitle(QStringLiteral("CİNSİYET"));
    QGroupBox* brm = ui::option_group(this, QStringLiteral("BRM"), {QStringLiteral("Kadro "), QStringLiteral("Görev")}, 1,
                                      [this](int v) { choice_.unit_place = v; });
    brm->setTitle(QStringLiteral("BİRİM YERİ"));
    for (QWidget* w : std::initializer_list<QWidget*>{unvv, cino, brm}) dates->addWidget(w);
    dates->addStretch(1);
    filter_area()->addLayout(dates);
    ranges_.first_to_last();
    print_.add_buttons(*this, person::may_print_lists(context.state.user_main_unit, context.state.user_sub_unit));
    add_button(QStringLiteral("BKIMGOS"), QStringLiteral("KİMLİK"), [this] { open_for_selected(QStringLiteral("kimgos")); });
  }

 private:
  static PersonListDecl declaration() {
    PersonListDecl d = list_decl(QStringLiteral("  PERSONEL DOĞUM YERLERİ ( 22 - DOGYER )"), QStringLiteral("LST"), {},
                                 40, QSize(1200, 640));
    // Ten columns in the order of the ten values in run.
    d.columns = {{column("SICNUM", 7, Qt::AlignRight, QStringLiteral("n7b"))},
                 {column("ST", 2), Qt::red},
                 {column("UNVAN", 16)},
                 {column("BİRİMİ", 18)},
                 {column("ADSOY", 20)},
                 {column("CİN", 6)},
                 {column("DOGUM YERI", 14)},
                 {column("TARIH", 10, Qt::AlignLeft, QStringLiteral("d06"))},
                 {column("BABA ADI", 12)},
                 {column("NUF YER", 14)}};
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Dogyer&>(s).run(code); };
    return d;
  }

  // Fills the rest of choice_ on each search; title_place, sex and unit_place were already written
  // by the option groups when the user chose them. The own-unit call comes before the ranges are
  // kept and copied, as in Egicindu.
  std::vector<PersonListRow> run(int* code) {
    frame::LoginState& state = context().state;
    ranges_.own_main_unit_only(state);
    ranges_.keep(state);
    choice_.birthplace = dog_yer_->text();
    choice_.working_only = cal_->isChecked();
    ranges_.into(choice_);
    // The flag goes along with both dates, which are copied whether it is ticked or not.
    choice_.dates = dgt_->isChecked();
    choice_.tr1 = tr1_->date();
    choice_.tr2 = tr2_->date();
    built_ = dogyer_rows(context().db, state.code_lists.get(), choice_, code);
    kisi_->setText(QString::number(built_.size()));
    return indexed_rows(built_, [](const NqRow& r) {
      return QVariantList{r.SIC_NUM, r.ST,      r.UNV_ADI, r.HIZ_ADI, r.ADSOY,
                          r.CIN,     r.DOG_YER, r.DOG_TAR, r.BAB_ADI, r.NUF_IL};
    });
  }

  Ranges ranges_;
  QLineEdit* dog_yer_ = nullptr;
  QCheckBox *cal_ = nullptr, *dgt_ = nullptr;
  QDateEdit *tr1_ = nullptr, *tr2_ = nullptr;
  QLabel* kisi_ = nullptr;
  DogyerChoice choice_;
  std::vector<NqRow> built_;
  person::ListPrint print_;
};

}  // namespace

// The screen lives on the stack, so its rows, choices and print object last until exec() returns
// and are then gone. Each opening starts from the constructor's values and whatever the login
// state holds. The three functions below work the same way.
void egicindu(frame::ScreenContext& context) {
  Egicindu s(context);
  s.exec();
}

void egihiztr(frame::ScreenContext& context) {
  Egihiztr s(context);
  s.exec();
}

void maho2(frame::ScreenContext& context) {
  Maho2 s(context);
  s.exec();
}

void dogyer(frame::ScreenContext& context) {
  Dogyer s(context);
  s.exec();
}

}  // namespace headcount

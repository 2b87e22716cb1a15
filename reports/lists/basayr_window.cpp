// The window of the starters and leavers: the choices above, the two lists in
// their tabs (each a read-only person list with its photo, its printed list,
// sheet, text file and delete button), the person buttons below acting on the
// list of the tab in front.
#include <QBoxLayout>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/sonuc_export.h"
#include "person/person_list_frame.h"
#include "person/person_list_print.h"
#include "platform/sheet/workbook.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "promotions/list_fields.h"
#include "reports/headcount/list_screen.h"
#include "reports/lists/basayr.h"

namespace lists {

namespace {

using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;
using ui::unsorted;

// The text that fixed() puts into the settings of both diskette files, bas.dat and ayr.dat.
const QString completion = QStringLiteral("Kopyalama Tamamlandı");

// Holds what the two lists share: activating a row opens kimgos for the selected person, and the
// person popup is off. The callers add the name, the columns and, for the leavers, the legend.
PersonListDecl list_decl(const QString& name, std::vector<person::PersonListColumn> columns) {
  PersonListDecl d;
  d.list_name = name;
  d.columns = std::move(columns);
  d.person_popup = false;
  d.activated = [](PersonListScreen& s, int) { s.open_for_selected(QStringLiteral("kimgos")); };
  return d;
}

// The order of the columns is a contract with fill(), which hands over twelve values by position:
// SIC_NUM stands under the first heading, UNI_TAR under BAŞ-TARİH, NOT1 under the last. A column
// added or moved here needs the same change there.
PersonListDecl starters_decl() {
  const QString dmy = QStringLiteral("d06");
  return list_decl(QStringLiteral("BASLISTE"),
                   {{column("SİCİL", 6, Qt::AlignRight)}, {unsorted(column("TC", 11))}, {column("KAD_HİZ_ADI", 20)},
                    {column("KAD_ABD_ADI", 20)}, {column("GOR_HİZ_ADI", 20)}, {column("UNVANI", 18)},
                    {column("ESKİ GÖR. UNV.", 12)}, {column("ADI ve SOYADI", 20)},
                    {column("BAŞ-TARİH", 10, Qt::AlignLeft, dmy)}, {column("BAŞLAMA NEDENİ", 18)},
                    {unsorted(column("SON İŞLEM", 18))}, {unsorted(column("NOT1", 18))}});
}

// Thirteen columns, matched by position with the values fill() builds from a LeaverRow. Unlike the
// starters' list, column 0 is the ST mark and the registry number comes second; person_button()
// reads the mark from column 0, so it must stay first.
PersonListDecl leavers_decl() {
  const QString dmy = QStringLiteral("d06");
  PersonListDecl d = list_decl(
      QStringLiteral("AYRLISTE"),
      {{unsorted(column("ST", 2)), Qt::red}, {column("SİCİL", 7, Qt::AlignRight, QStringLiteral("n7b"))},
       {unsorted(column("TC", 11))}, {column("FAK ADI", 20)}, {column("ABD ADI", 20)}, {column("UNVANI", 18)},
       {column("ADI ve SOYADI", 20)}, {column("AYR-TARİH", 10, Qt::AlignLeft, dmy)},
       {unsorted(column("UNİ-TARİH", 10, Qt::AlignLeft, dmy))}, {column("AYRILMA NEDENİ", 18)},
       {unsorted(column("DOĞUM TARİHİ", 10, Qt::AlignLeft, dmy))}, {unsorted(column("SON EĞİTİM DURUMU", 18))},
       {unsorted(column("BASLAMA NEDENİ", 18))}});
  // Explains the ST mark to the clerk: a marked person left between the dates but is at work
  // again.
  d.legend = {QStringLiteral(
      "*  :  Belirlenen tarihler arasında ayrılmış fakat tekrar çalışmaya başlamış personeli gösterir ..")};
  return d;
}

// The names in the first place (SIC, BIRIM and so on) are the keys starter_print_rows() fills, so
// both must change together. The numbers are a left edge and a width with 20 between the columns:
// BIRIM starts at 470, is 1800 wide and ends at 2270, and UNV starts at 2290.
person::ListPrintLayout starters_print() {
  person::ListPrintLayout l;
  l.title = QStringLiteral("GÖREVE BAŞLIYANLARIN LİSTESİ");
  l.font = report::Font{QStringLiteral("MS Sans Serif"), 7};
  l.columns = {{QStringLiteral("SIC"), 0, 450, QStringLiteral("SİCİL")},
               {QStringLiteral("BIRIM"), 470, 1800, QStringLiteral("BİRİMİ")},
               {QStringLiteral("UNV"), 2290, 1800, QStringLiteral("ÜNVAN")},
               {QStringLiteral("AD"), 4110, 1850, QStringLiteral("ADI SOYADI")},
               {QStringLiteral("TARIH"), 5980, 700, QStringLiteral("TARİH")},
               {QStringLiteral("NEDEN"), 6700, 1200, QStringLiteral("BAŞLAMA NEDENİ")}};
  return l;
}

// Works with leaver_print_rows() as starters_print() does with its own rows, but gives the unit
// two columns.
person::ListPrintLayout leavers_print() {
  person::ListPrintLayout l;
  l.title = QStringLiteral("AYRILANLARIN LİSTESİ");
  l.font = report::Font{QStringLiteral("MS Sans Serif"), 7};
  // ABD has no heading of its own: BİRİMİ over ANA stands for both unit columns. To widen one
  // column, shift the left edges of all that follow, since they are absolute.
  l.columns = {{QStringLiteral("SIC"), 0, 450, QStringLiteral("SİCİL")},
               {QStringLiteral("ANA"), 470, 1500, QStringLiteral("BİRİMİ")},
               {QStringLiteral("ABD"), 1990, 1500},
               {QStringLiteral("UNV"), 3510, 1500, QStringLiteral("ÜNVAN")},
               {QStringLiteral("AD"), 5030, 1600, QStringLiteral("ADI SOYADI")},
               {QStringLiteral("TARIH"), 6650, 700, QStringLiteral("TARİH")},
               {QStringLiteral("NEDEN"), 7370, 1200, QStringLiteral("AYRILMA NEDENİ")}};
  return l;
}

// A list tab: the person list without its own find and close buttons.
PersonListScreen* tab_list(const PersonListDecl& decl, frame::ScreenContext& context, QWidget* parent) {
  auto* s = new PersonListScreen(decl, context, parent);
  // A widget that keeps a window flag opens as its own window even when it has a parent.
  // Qt::Widget clears it, so that the list sits inside the tab.
  s->setWindowFlags(Qt::Widget);
  // One Kabul and one Çıkış in the window serve both lists, so the buttons of the single list are
  // hidden.
  for (QPushButton* b : {s->find_button(), s->findChild<QPushButton*>(QStringLiteral("BCIKIS"))}) {
    // findChild gives null when the list has no button of that name.
    if (!b) continue;
    b->hide();
    // A hidden button would still be found by its object name. Without a name it cannot be
    // mistaken for a button of the window, nor for its twin in the other tab.
    b->setObjectName(QString());
  }
  return s;
}

// Starts at 0 because the lists are empty until the first Kabul; fill() writes the later values.
QLineEdit* count_field(QWidget* parent, const char* name) {
  auto* e = new QLineEdit(QStringLiteral("0"), parent);
  e->setObjectName(QLatin1String(name));
  e->setReadOnly(true);
  e->setMaximumWidth(60);
  return e;
}

// The controls collect the search in choice_, fill() reads the database into starters_built_ or
// leavers_built_ and shows the rows, and the sheets, text files and prints take their rows back
// through shown_starters() and shown_leavers(). The list widgets and the built vectors must
// therefore be replaced together.
class Basayr : public ui::Screen {
 public:
  // The two print objects get lambdas that reach starters_ and leavers_, which are still null
  // while the initializers run. The body sets them before it adds the print buttons.
  explicit Basayr(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("BAŞLAMA - AYRILMA  ( 83 - basayr )"), context.parent),
        context_(context),
        ranges_(this, context.state.code_lists.get()),
        starters_print_(starters_print(), [this] { return starter_print_rows(); }, person::ListPrint::Mode::at_once),
        leavers_print_(leavers_print(), [this] { return leaver_print_rows(); }, person::ListPrint::Mode::at_once) {
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(headcount::range_grid(this, {{QStringLiteral("Birim ....."), {&ranges_.fak1, &ranges_.fak2}},
                                                 {QStringLiteral("Ünvan ....."), {&ranges_.unv1, &ranges_.unv2}}}));
    // Without code lists there are no first and last codes to offer, and the bounds stay as Ranges
    // made them.
    if (const frame::CodeLists* l = context.state.code_lists.get()) {
      headcount::set_bound(ranges_.fak1, l->main_unit_code_first);
      headcount::set_bound(ranges_.fak2, l->main_unit_code_last);
      headcount::set_bound(ranges_.unv1, l->title_code_bounds.first);
      headcount::set_bound(ranges_.unv2, l->title_code_bounds.last);
    }
    auto* dates = new QHBoxLayout;
    // Read once, so that both dates come from the same day even around midnight. The range opens
    // on the last 30 days: on 31 March it runs from 1 March to 31 March.
    const QDate today = QDate::currentDate();
    tar1_ = promotions::date_field(this, "TAR1", today.addDays(-30));
    tar2_ = promotions::date_field(this, "TAR2", today);
    dates->addWidget(new QLabel(QStringLiteral("Tarih ....."), this));
    dates->addWidget(tar1_);
    dates->addWidget(tar2_);
    dates->addStretch(1);
    left->addLayout(dates);
    auto* reasons = new QHBoxLayout;
    // What is typed in these two fields goes into the search as a prefix: BAS_NED as start_prefix,
    // ACIK as leave_prefix.
    bas_ned_ = reason_field(reasons, "BAS_NED", QStringLiteral("Başlama Nedeni ..."));
    acik_ = reason_field(reasons, "ACIK", QStringLiteral(" Ayrılma Nedeni ........"));
    left->addLayout(reasons);
    top->addLayout(left, 1);

    auto* kinds = new QVBoxLayout;
    // The choices count from 1, so the leaving date is 3. fill() tests for that number to decide
    // which of the two lists it reads; reordering the texts would break that test.
    QGroupBox* trtr = ui::option_group(
        this, QStringLiteral("TRTR"),
        {QStringLiteral(" Kadro Alış Tarihi"), QStringLiteral(" Üniversiteye Giriş Tarihi"), QStringLiteral(" Ayrılma Tarihi")},
        1, [this](int v) { choice_.date_kind = v; });
    kinds->addWidget(trtr);
    auto* places = new QHBoxLayout;
    // Title and unit place are chosen separately, so a search can combine the cadre title with the
    // duty unit.
    const QStringList two = {QStringLiteral(" Kadro"), QStringLiteral(" Görev")};
    QGroupBox* unvv = ui::option_group(this, QStringLiteral("UNVV"), two, 1, [this](int v) { choice_.title_kind = v; });
    unvv->setTitle(QStringLiteral("ÜNVAN"));
    QGroupBox* brm = ui::option_group(this, QStringLiteral("BRM"), two, 1, [this](int v) { choice_.unit_kind = v; });
    brm->setTitle(QStringLiteral("BİRİM YERİ"));
    QGroupBox* cins = ui::option_group(this, QStringLiteral("CINS"),
                                       {QStringLiteral(" Bay"), QStringLiteral(" Bayan"), QStringLiteral(" Tümü")}, 3,
                                       [this](int v) { choice_.sex = v; });
    for (QGroupBox* g : {unvv, brm, cins}) places->addWidget(g);
    kinds->addLayout(places);
    top->addLayout(kinds);
    outer->addLayout(top);

    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("SHEET1"));
    starters_ = tab_list(starters_decl_, context, tabs_);
    leavers_ = tab_list(leavers_decl_, context, tabs_);
    // The order of the tabs matters: fill() and current() take index 1 to be the leavers.
    tabs_->addTab(starters_, QStringLiteral("BAŞLAYANLAR"));
    tabs_->addTab(leavers_, QStringLiteral("AYRILANLAR"));
    outer->addWidget(tabs_, 1);

    // Every clerk who may open the window prints its lists: the lists show all staff to all of them.
    const bool may_print = true;
    starters_->add_button(QStringLiteral("BSIL1"), QStringLiteral("Sil"), [this] { starters_->remove_selected(); });
    starters_print_.add_buttons(*starters_, may_print, QStringLiteral("BASYAZ"), QStringLiteral("Yazdır"));
    // The rows are fetched at the click, not when the button is made, so the sheet follows the
    // latest search.
    starters_->add_button(QStringLiteral("BEXBAS"), QStringLiteral("Excel"),
                          [this] { save(starters_sheet(shown_starters()).build(), QStringLiteral("basayr_bas")); });
    starters_->add_button(QStringLiteral("BBAS"), QStringLiteral("C:\\bas.dat"), [this] {
      frame::sonuc_to_diskette(bas_lines(shown_starters()), frame::replace_always, fixed(QStringLiteral("bas.dat")));
    });
    // Label and count are inserted at places 0 and 1, at the head of the button row.
    starters_->button_row()->insertWidget(0, new QLabel(QStringLiteral("Kişi Sayısı .."), starters_));
    kisi1_ = count_field(starters_, "KISI1");
    starters_->button_row()->insertWidget(1, kisi1_);

    leavers_->add_button(QStringLiteral("BSIL2"), QStringLiteral("Sil"), [this] { leavers_->remove_selected(); });
    leavers_print_.add_buttons(*leavers_, may_print, QStringLiteral("AYRYAZ"), QStringLiteral("Yazdır"));
    leavers_->add_button(QStringLiteral("BEXAYR"), QStringLiteral("Excel"),
                         [this] { save(leavers_sheet(shown_leavers()).build(), QStringLiteral("basayr_ayr")); });
    leavers_->add_button(QStringLiteral("BAYR"), QStringLiteral("C:\\ayr.dat"), [this] {
      frame::sonuc_to_diskette(ayr_lines(shown_leavers()), frame::replace_always, fixed(QStringLiteral("ayr.dat")));
    });
    leavers_->button_row()->insertWidget(0, new QLabel(QStringLiteral("Kişi Sayısı .."), leavers_));
    kisi2_ = count_field(leavers_, "KISI2");
    leavers_->button_row()->insertWidget(1, kisi2_);
    // The star repeats the mark of the ST column: the field beside it counts the leavers who are
    // at work again, while KISI2 counts all the leavers found.
    leavers_->button_row()->insertWidget(2, new QLabel(QStringLiteral("*"), leavers_));
    ayba_ = count_field(leavers_, "AYBA");
    leavers_->button_row()->insertWidget(3, ayba_);

    auto* buttons = new QHBoxLayout;
    // The empty procedure name is deliberate: person_button() then chooses between qpr and qterk
    // at the click.
    person_button(buttons, "BQPR", QStringLiteral("Kadro"), QString());
    person_button(buttons, "BEGITEK", QStringLiteral("Eğitim"), QStringLiteral("egitek"));
    person_button(buttons, "BSICOZ", QStringLiteral("Sicil"), QStringLiteral("sicoz"));
    person_button(buttons, "BAYRI", QStringLiteral("Ayri"), QStringLiteral("ayri"));
    person_button(buttons, "BPNK", QStringLiteral("Nüfus"), QStringLiteral("pnk"));
    buttons->addStretch(1);
    QPushButton* kabul = make_button(QStringLiteral("BKABUL"), QStringLiteral("Kabul"));
    connect(kabul, &QPushButton::clicked, this, [this] { fill(); });
    buttons->addWidget(kabul);
    QPushButton* leave = make_button(QStringLiteral("BIPTAL"), QStringLiteral("Çıkış"));
    connect(leave, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(leave);
    outer->addLayout(buttons);
    resize(1300, 640);
  }

  // Fills the list of the chosen date kind; the other stays empty.
  void fill() {
    // Kind 3 fills the leavers' list, so its tab is brought to the front.
    if (choice_.date_kind == 3) tabs_->setCurrentIndex(1);
    // The option groups have already written their numbers into choice_ through their callbacks.
    // The bounds, dates and reason texts are read here, at the moment of the search.
    ranges_.into(choice_);
    choice_.tar1 = tar1_->date();
    choice_.tar2 = tar2_->date();
    choice_.start_prefix = bas_ned_->text();
    choice_.leave_prefix = acik_->text();
    // Both vectors are emptied, though one of them is read again: otherwise the list not asked for
    // would keep the rows and the count of an earlier search.
    starters_built_.clear();
    leavers_built_.clear();
    int code = 0, rejoined = 0;
    if (choice_.date_kind == 3) {
      // The leavers come with a second result, the count of those who are back, which is 0 for a
      // search of starters.
      Leavers l = basayr_leavers(context_.db, context_.state.code_lists.get(), choice_, &code);
      leavers_built_ = std::move(l.rows);
      rejoined = l.rejoined;
    } else {
      starters_built_ = basayr_starters(context_.db, context_.state.code_lists.get(), choice_, &code);
    }
    // Both lists are set after either search, which also empties the one not asked for. The values
    // follow the columns of starters_decl().
    starters_->set_rows(headcount::indexed_rows(starters_built_, [](const StarterRow& r) {
      return QVariantList{r.SIC_NUM, r.TC_NUM,  r.KAD_ANA_ADI, r.KAD_ABD_ADI, r.GOR_ANA_ADI, r.UNV_ADI,
                          r.ESK_UNV, r.AD_SOY,  r.UNI_TAR,     r.BAS_NED,     r.SON_ISL,     r.NOT1};
    }));
    leavers_->set_rows(headcount::indexed_rows(leavers_built_, [](const LeaverRow& r) {
      // ST goes first, where person_button() looks for it; the rest follows the columns of
      // leavers_decl().
      return QVariantList{r.ST,     r.SIC_NUM, r.TC_NUM, r.ANA_ADI, r.ABD_ADI, r.UNV_ADI, r.AD_SOY,
                          r.AYR_TAR, r.UNI_TAR, r.ACIK,  r.DOG_TAR, r.EGI_AD,  r.BAS_NED};
    }));
    // The counts are those of the search just made.
    kisi1_->setText(QString::number(starters_built_.size()));
    kisi2_->setText(QString::number(leavers_built_.size()));
    ayba_->setText(QString::number(rejoined));
    // Reported last, when the lists and counts already belong to this search and not to the one
    // before.
    headcount::report_read_failure(code);
  }

  // The typed rows behind the list, for the sheet, the text file and the print. shown_of() is
  // given the list together with the vector it was filled from, so starters_built_ may not change
  // without a new set_rows().
  std::vector<StarterRow> shown_starters() const { return headcount::shown_of(*starters_, starters_built_); }
  std::vector<LeaverRow> shown_leavers() const { return headcount::shown_of(*leavers_, leavers_built_); }

 private:
  // Adds the label and then the field to the row, and limits the entry to 20 characters.
  QLineEdit* reason_field(QHBoxLayout* row, const char* name, const QString& label) {
    row->addWidget(new QLabel(label, this));
    auto* e = new QLineEdit(this);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(20);
    row->addWidget(e);
    return e;
  }

  // Both text files use the same settings and differ in the name alone.
  static frame::FixedSonuc fixed(const QString& name) {
    frame::FixedSonuc f;
    f.file_name = name;
    f.target = textfile::ExportTarget::c;
    f.completion = completion;
    f.empty_first_line = true;
    f.padded = true;
    return f;
  }

  // Silent on success; a failure to save or open is shown with the text the sheet code gives.
  static void save(const sheet::Workbook& wb, const QString& file) {
    const sheet::SaveResult r = sheet::save_and_open(wb, file);
    if (!r.ok()) ui::message(r.error);
  }

  // The list of the tab in front.
  PersonListScreen* current() const { return tabs_->currentIndex() == 1 ? leavers_ : starters_; }

  // The list is looked up at the click, so one button serves both tabs. The procedure name is
  // captured by value because the reference ends with this call.
  void person_button(QHBoxLayout* row, const char* name, const QString& text, const QString& procedure) {
    QPushButton* b = make_button(QLatin1String(name), text);
    connect(b, &QPushButton::clicked, this, [this, procedure] {
      PersonListScreen* list = current();
      QString screen = procedure;
      if (screen.isEmpty()) {
        // A leaver not back at work has his cadre among the leavers'.
        const PersonListRow* r = list->selected();
        // A leaver with an empty mark gets qterk, one marked with a star qpr. The test for
        // leavers_ is needed because column 0 of the starters is the registry number. With no row
        // selected the choice falls to qpr.
        screen = list == leavers_ && r && r->values.value(0).toString().isEmpty() ? QStringLiteral("qterk")
                                                                                   : QStringLiteral("qpr");
      }
      list->open_person_screen(screen);
    });
    row->addWidget(b);
  }

  // The keys are the column names of starters_print(). Long texts are cut to suit the columns: a
  // unit name of 35 letters prints its first 30.
  std::vector<report::Values> starter_print_rows() const {
    std::vector<report::Values> out;
    for (const StarterRow& r : shown_starters())
      out.push_back({{QStringLiteral("SIC"), QString::number(r.SIC_NUM)},
                     {QStringLiteral("BIRIM"), r.KAD_ABD_ADI.left(30)},
                     {QStringLiteral("UNV"), r.UNV_ADI.left(30)},
                     {QStringLiteral("AD"), r.AD_SOY.left(31)},
                     {QStringLiteral("TARIH"), text::day_month_year(r.UNI_TAR)},
                     {QStringLiteral("NEDEN"), r.BAS_NED.left(20)}});
    return out;
  }
  // Same scheme as the starters, but the date is the day of leaving and the reason comes from
  // ACIK.
  std::vector<report::Values> leaver_print_rows() const {
    std::vector<report::Values> out;
    for (const LeaverRow& r : shown_leavers())
      out.push_back({{QStringLiteral("SIC"), QString::number(r.SIC_NUM)},
                     {QStringLiteral("ANA"), r.ANA_ADI.left(30)},
                     {QStringLiteral("ABD"), r.ABD_ADI.left(30)},
                     {QStringLiteral("UNV"), r.UNV_ADI.left(30)},
                     {QStringLiteral("AD"), r.AD_SOY.left(31)},
                     {QStringLiteral("TARIH"), text::day_month_year(r.AYR_TAR)},
                     {QStringLiteral("NEDEN"), r.ACIK.left(20)}});
    return out;
  }

  frame::ScreenContext& context_;
  headcount::Ranges ranges_;
  // Members rather than temporaries: tab_list() takes them by reference, and here they stay in
  // place while the window is in use.
  const PersonListDecl starters_decl_ = starters_decl();
  const PersonListDecl leavers_decl_ = leavers_decl();
  // Written piece by piece by the option groups and completed by fill(), so it is whole only after
  // fill() has read the fields.
  BasayrChoice choice_;
  QDateEdit *tar1_ = nullptr, *tar2_ = nullptr;
  QLineEdit *bas_ned_ = nullptr, *acik_ = nullptr, *kisi1_ = nullptr, *kisi2_ = nullptr, *ayba_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  PersonListScreen *starters_ = nullptr, *leavers_ = nullptr;
  // The rows of the last search. At most one of the two vectors has any, since fill() empties both
  // and reads one.
  std::vector<StarterRow> starters_built_;
  std::vector<LeaverRow> leavers_built_;
  person::ListPrint starters_print_, leavers_print_;
};

}  // namespace

// Runs the window modally: the call returns when the clerk closes it, so the context need only
// live that long.
void basayr(frame::ScreenContext& context) {
  Basayr s(context);
  s.exec();
}

}  // namespace lists

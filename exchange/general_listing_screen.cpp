/*
 * Runs the general listing's screen: it gathers the search conditions, lists the people found and
 * writes them to a spreadsheet or a text file. The constructor builds the widgets; run() checks
 * the ticked dates, turns the widgets into ListingConditions, keeps the search's result in built_
 * and converts it to list rows. Both outputs later take their rows through shown() and their
 * columns from the marks in catalogue_. Several tables are matched by position alone: the date
 * conditions, the three tracks, the catalogue and the hidden list values.
 */
#include "exchange/general_listing_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <iterator>

#include "exchange/general_listing.h"
#include "exchange/listing_columns.h"
#include "exchange/listing_outputs.h"
#include "platform/sys/settings.h"
#include "platform/ui/controls.h"
#include "platform/ui/pictures.h"
#include "platform/ui/prompt.h"
#include "reports/headcount/list_screen.h"

namespace exchange {

namespace {

using person::PersonListColumn;
using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;

// The list shows field 1 in its first column and field n + 1 in column n up to field 59;
// the hidden values after them are the cadre codes column 40 sorts by, the row icon
// (field 2) of the first column, then the row's index.
constexpr int shown_columns = 58;
// These land after the 58 shown values, at zero-based positions 58 to 62, which the sort of column
// 40 in list_columns() names literally. Adding or removing a code here means changing that sort
// list too; icon_at follows by itself.
constexpr int hidden_codes[] = {61, 62, 63, 64, 69};
// 58 + 5 = 63, the zero-based position at which run() pushes field 2.
constexpr int icon_at = shown_columns + int(std::size(hidden_codes));

// Builds the column declarations in the same order in which run() pushes a row's values, so a
// change to the field mapping has to be made in both places.
std::vector<PersonListColumn> list_columns() {
  std::vector<PersonListColumn> out;
  for (int n = 1; n <= shown_columns; ++n) {
    // Field 2 is skipped because it serves as the icon: column 1 is field 1, column 2 is field 3,
    // column 58 is field 59.
    const int field = n == 1 ? 1 : n + 1;
    const ListingColumn& c = listing_column(field);
    // A width of 0 becomes 7 and others are held between 6 and 24, so 3 gives 6 and 40 gives 24.
    const int width = c.width == 0 ? 7 : std::clamp(c.width, 6, 24);
    ui::ListColumn v = ui::column(QString::fromUtf8(c.list), width, field == 1 ? Qt::AlignRight : Qt::AlignLeft);
    if (n == 1) v.icon_value = icon_at;
    // n counts columns from 1 while the sort positions count values from 0: column 5 sorts by its
    // own value (position 4, field 6) and then by the next one (position 5, field 7). Columns 41
    // to 58 are not sortable.
    if (n == 5) v = ui::sorted_by(v, {4, 5});
    else if (n == 40) v = ui::sorted_by(v, {58, 59, 60, 61, 62});
    else if (n > 40) v = ui::unsorted(v);
    out.push_back({v});
  }
  return out;
}

// Held comes first among the bases because bases are built in that order: the declaration must
// exist before PersonListScreen receives it.
class Screen : private headcount::Held, public PersonListScreen {
 public:
  // The code lists may be absent, so the range pickers then get null in place of the unit and
  // title lists. The catalogue is built here from the user's name and the IBAN setting, before
  // catalogue_box() lists its entries.
  explicit Screen(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent),
        ranges_(this, context.state.code_lists.get() ? &context.state.code_lists->FAKQ : nullptr,
                QStringLiteral("AD"), QStringLiteral("KOD"),
                context.state.code_lists.get() ? &context.state.code_lists->UNVQ : nullptr, QStringLiteral("AD"),
                QStringLiteral("KOD"), {"FAKADI1", "FAKADI2", "UNV_ADI1", "UNV_ADI2"}),
        today_(QDate::currentDate()),
        catalogue_(build_column_catalogue(context.state.UAD, sys::setting(sys::key::iban_column_users))) {
    // Must be set before the first code_drop(), which fills its entries from it; conditions_page()
    // below depends on this as well.
    lists_ = context.state.code_lists.get();
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addLayout(headcount::range_grid(this, {{QStringLiteral("Birim ...."), {&ranges_.fak1, &ranges_.fak2}},
                                                 {QStringLiteral("Ünvan ...."), {&ranges_.unv1, &ranges_.unv2}}}));
    ranges_.first_to_last();
    auto* options = new QHBoxLayout;
    auto two = QStringList{QStringLiteral(" Kadro"), QStringLiteral(" Görev")};
    // The option groups report the chosen number, counted from 1, into a member, and conditions()
    // reads the member instead of the buttons. The initial choice passed here has to agree with
    // the member's initial value, 1.
    QGroupBox* xs1 = ui::option_group(this, QStringLiteral("XS1"), two, 1, [this](int v) { xs1_ = v; });
    xs1->setTitle(QStringLiteral("Ünvan"));
    QGroupBox* xs2 = ui::option_group(this, QStringLiteral("XS2"), two, 1, [this](int v) { xs2_ = v; });
    xs2->setTitle(QStringLiteral("Birim"));
    QGroupBox* uni = ui::option_group(
        this, QStringLiteral("UNI"),
        {QStringLiteral(" Velmora Üniv."), QStringLiteral(" Dervin v.s. (13,14,15,28,36,47,50)")}, 1,
        [this](int v) { uni_ = v; });
    options->addWidget(xs1);
    options->addWidget(xs2);
    options->addWidget(uni);
    left->addLayout(options);
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel(QStringLiteral("Statü ..."), this));
    cal_adi_ = code_drop(QStringLiteral("CAL_ADI"), 1);
    cal_kod_ = ui::digits_entry(this, QStringLiteral("CAL_KOD"), 3);
    cal_kod_->setText(QStringLiteral("1"));
    // findData gives -1 when the list has no code 1, or when there are no lists; the blank entry
    // at index 0 is then chosen.
    cal_adi_->setCurrentIndex(std::max(0, cal_adi_->findData(1)));
    // The search reads the digits in CAL_KOD, not this drop. activated fires only on a choice by
    // the user, so the setCurrentIndex above does not rewrite the digits. Choosing the blank entry
    // writes 0, which stands for every status.
    connect(cal_adi_, &QComboBox::activated, this,
            [this](int i) { cal_kod_->setText(QString::number(cal_adi_->itemData(i).toInt())); });
    status->addWidget(cal_adi_);
    status->addWidget(cal_kod_);
    status->addWidget(new QLabel(QStringLiteral("Dosya adı .."), this));
    dos_adi_ = new QLineEdit(this);
    dos_adi_->setObjectName(QStringLiteral("DOS_ADI"));
    dos_adi_->setMaxLength(8);
    // The upper bound is exclusive, so the names run from ay1 to ay1000, at most six characters
    // and within the limit of 8.
    dos_adi_->setText(QStringLiteral("ay") + QString::number(QRandomGenerator::global()->bounded(1, 1001)));
    status->addWidget(dos_adi_);
    status->addStretch(1);
    left->addLayout(status);
    top->addLayout(left, 3);
    top->addWidget(catalogue_box(), 2);
    filter_area()->addLayout(top);

    // The conditions on one tab, the list on the other.
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SHEET"));
    tabs->addTab(conditions_page(), QStringLiteral("SEÇENEKLER"));
    auto* page = new QWidget(tabs);
    auto* page_layout = new QVBoxLayout(page);
    page_layout->setContentsMargins(0, 0, 0, 0);
    // Adding the list to this layout gives it the tab page as its parent, so it shows and hides
    // with the tab.
    page_layout->addWidget(list());  // taken out of the frame's own layout
    tabs->addTab(page, QStringLiteral("LİSTE"));
    filter_area()->addWidget(tabs, 1);
    tabs_ = tabs;

    // Icon 1 marks working staff, icon 2 a leaver.
    list()->list()->set_icons({ui::working_staff_icon(), ui::leaver_icon()});
    find_button()->setIcon(ui::find_icon());
    add_button(QStringLiteral("BEXCEL"), QString(), [this] { spreadsheet(); })->setIcon(ui::spreadsheet_icon());
    add_button(QStringLiteral("BDISKET"), QString(), [this] { text_file(); })->setIcon(ui::diskette_icon());
  }

  std::vector<CatalogueEntry>& catalogue() { return catalogue_; }

 private:
  // Static because it runs while the bases are still being built, before any member of Screen
  // exists. That is why the callbacks take the screen as an argument and cast it back; the cast
  // holds because this declaration is handed only to a Screen.
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("  GENEL LİSTELEME VE DÖKÜM PROGRAMI ( 118 - ayedek )");
    d.list_name = QStringLiteral("LST");
    d.columns = list_columns();
    d.find_text = QStringLiteral("BUL");
    d.count_caption = [](const std::vector<PersonListRow>& rows) { return QString::number(rows.size()); };
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Screen&>(s).run(code); };
    d.progress_wrap = 30;
    d.print = [](PersonListScreen& s) { static_cast<Screen&>(s).spreadsheet(); };
    d.activated = [](PersonListScreen& s, int) { s.open_for_selected(QStringLiteral("kimgos")); };
    d.size = QSize(1340, 720);
    return d;
  }

  // Gives a drop whose entries carry their code as item data. The blank first entry has code 0,
  // and list rows with code 0 are left out, so 0 can only mean that nothing was chosen. Without
  // code lists the blank entry is the only one.
  QComboBox* code_drop(const QString& name, int group, bool editable = false) {
    auto* drop = new QComboBox(this);
    drop->setObjectName(name);
    drop->setEditable(editable);
    drop->addItem(QString(), 0);
    if (lists_) {
      const frame::CodeList& list = lists_->qq(group);
      for (int r = 0; r < list.size(); ++r) {
        const int code = int(list.number(r, QStringLiteral("KOD")));
        if (code != 0) drop->addItem(list.value(r, QStringLiteral("MANA")).toString().trimmed(), code);
      }
    }
    return drop;
  }
  // With no current entry the data is an invalid QVariant and the result is 0, the same as for the
  // blank entry.
  static int code_of(const QComboBox* drop) { return drop->currentData().toInt(); }

  QSpinBox* spin(const QString& name, int value, int top = 99) {
    auto* s = new QSpinBox(this);
    s->setObjectName(name);
    // The range goes first because a spin box forces its value into the range in force at that
    // moment.
    s->setRange(0, top);
    s->setValue(value);
    return s;
  }

  // Holds pointers only; the widgets belong to their Qt parents. Copies therefore refer to the
  // same widgets, which lets these be returned by value and kept in vectors.
  struct RangeFields {
    QCheckBox* on = nullptr;
    ui::DateField *first = nullptr, *last = nullptr;
  };
  // Lays the box and its two dates on one grid row and leaves advancing the row to the caller. The
  // dates start at today minus 365 days and today, the defaults of the search, and the box starts
  // unticked.
  RangeFields date_range(QGridLayout* grid, int row, const QString& prompt, const QString& check, const QString& a,
                         const QString& b) {
    RangeFields f;
    f.on = new QCheckBox(prompt, this);
    f.on->setObjectName(check);
    f.first = ui::date_entry(this, a, today_.addDays(-365));
    f.last = ui::date_entry(this, b, today_);
    // The messages name the condition as its box does, without the leader dots.
    const QString caption = ui::prompt_caption(prompt);
    f.first->set_caption(caption);
    f.last->set_caption(caption);
    grid->addWidget(f.on, row, 0);
    grid->addWidget(f.first, row, 1);
    grid->addWidget(f.last, row, 2);
    return f;
  }
  // Takes the dates as they stand, ticked or not, and checks nothing; run() calls dates_hold()
  // first.
  static DateRange read(const RangeFields& f) { return {f.on->isChecked(), f.first->date(), f.last->date()}; }
  // The ticked date conditions hold real dates, each end after its start.
  bool dates_hold() const {
    // Pointers into cadre_dates_ and tracks_ stay good because neither vector grows after the page
    // is built. The check stops at the first ticked range that fails. The dates read into a and b
    // are dropped, as conditions() reads the fields again.
    std::vector<const RangeFields*> ranges;
    for (const RangeFields& f : cadre_dates_) ranges.push_back(&f);
    for (const Track& t : tracks_) ranges.push_back(&t.date);
    ranges.push_back(&birth_);
    QDate a, b;
    for (const RangeFields* f : ranges)
      if (f->on->isChecked() && !ui::read_period(f->first, f->last, &a, &b)) return false;
    return true;
  }

  // Builds the tab and fills cadre_dates_ and tracks_ by appending, so it may run only once per
  // screen: a second call would append new entries after those conditions() finds by index. It
  // needs lists_ and today_ to be set.
  QWidget* conditions_page() {
    auto* page = new QWidget(this);
    auto* columns = new QHBoxLayout(page);
    auto* left = new QGroupBox(QStringLiteral("657 SAYILI KADROLU MEMURLAR İÇİN"), page);
    auto* lg = new QGridLayout(left);
    int r = 0;
    lg->addWidget(new QLabel(QStringLiteral("Kadro Derecesi ....."), left), r, 0);
    kad_der1_ = spin(QStringLiteral("KAD_DER1"), 0);
    kad_der2_ = spin(QStringLiteral("KAD_DER2"), 13);
    lg->addWidget(kad_der1_, r, 1);
    lg->addWidget(kad_der2_, r++, 2);
    // The order of these rows is the order of the cadre array in conditions(). Swapping two rows
    // here alone would send one condition's dates to another.
    const char* dates[][4] = {{"Üniv. Giriş Tar. ...", "SE_1", "UGT1", "UGT2"},
                              {"Mem. Giriş Tar. ....", "SE_2", "MGT1", "MGT2"},
                              {"Gör.Sür.Son.Tar. ...", "SE_3", "ST1", "ST2"},
                              {"Asalet Alış Tar. ...", "SE_4", "AT1", "AT2"},
                              {"Kadro Alış Tar. ....", "SE_5", "KAT1", "KAT2"},
                              {"Ünvan Alış Tar. ....", "SE_6", "UAT1", "UAT2"}};
    for (auto& d : dates)
      cadre_dates_.push_back(date_range(lg, r++, QString::fromUtf8(d[0]), d[1], d[2], d[3]));
    // Each row gives the heading, the names of the four bounds, the tick box, the two dates and
    // the last entry. The order is the one conditions() expects: EME, KAZ, ODE. An empty last name
    // means the track has no such field.
    const char* tracks[][9] = {{"EMEKLİLİĞE ESAS", "EME_DER1", "EME_DER2", "EME_KAD1", "EME_KAD2", "SE_7", "EMT1", "EMT2", "EME_GOS"},
                               {"KAZANILMIŞ HAK AYLIĞI", "KAZ_DER1", "KAZ_DER2", "KAZ_KAD1", "KAZ_KAD2", "SE_8", "KAZT1", "KAZT2", "KHA_GOS"},
                               {"ÖDEMEYE ESAS", "ODE_DER1", "ODE_DER2", "ODE_KAD1", "ODE_KAD2", "SE_9", "ODT1", "ODT2", ""}};
    for (auto& t : tracks) {
      // A track takes three grid rows: heading, bounds, date. The grade row and the six dates use
      // rows 0 to 6, so the tracks start at rows 7, 10 and 13.
      lg->addWidget(new QLabel(QString::fromUtf8(t[0]), left), r++, 0, 1, 3);
      Track k;
      k.der1 = spin(t[1], 0);
      k.der2 = spin(t[2], 15);
      k.kad1 = spin(t[3], 0);
      k.kad2 = spin(t[4], 10);
      lg->addWidget(new QLabel(QStringLiteral("Derece / Kademe ..."), left), r, 0);
      auto* bounds = new QHBoxLayout;
      for (QSpinBox* s : {k.der1, k.der2, k.kad1, k.kad2}) bounds->addWidget(s);
      // False for the third track, whose gos pointer stays null and must not be read.
      if (*t[8]) {
        k.gos = ui::digits_entry(this, QString::fromUtf8(t[8]), 6);
        k.gos->setText(QStringLiteral("0"));
        bounds->addWidget(k.gos);
      }
      lg->addLayout(bounds, r++, 1, 1, 2);
      k.date = date_range(lg, r++, QStringLiteral("Terfi Tarihi ......"), t[5], t[6], t[7]);
      tracks_.push_back(k);
    }
    columns->addWidget(left);

    auto* right = new QVBoxLayout;
    auto* people = new QGroupBox(QStringLiteral("NÜFUS"), page);
    auto* pg = new QGridLayout(people);
    cin_ = code_drop(QStringLiteral("CIN_ACI"), 9);
    med_ = code_drop(QStringLiteral("MED_ACI"), 8);
    kan_ = code_drop(QStringLiteral("KAN_ACI"), 6);
    const std::pair<const char*, QWidget*> drops[] = {
        {"Cinsiyet ....", cin_}, {"Medeni Durum ....", med_}, {"Kan Gurubu ....", kan_}};
    r = 0;
    for (auto& d : drops) {
      pg->addWidget(new QLabel(QString::fromUtf8(d.first), people), r, 0);
      pg->addWidget(d.second, r++, 1, 1, 2);
    }
    // Each entry carries the address of the member to fill, so the loop both creates the field and
    // stores it where conditions() looks for it.
    const std::tuple<const char*, const char*, int, QLineEdit**> texts[] = {
        {"Doğum Yeri ....", "DOG_YER", 20, &dog_yer_}, {"Nufus İl ....", "NUF_IL", 10, &nuf_il_},
        {"Nufus İlçe ....", "NUF_ILC", 10, &nuf_ilc_}};
    for (auto& [prompt, name, width, field] : texts) {
      *field = new QLineEdit(people);
      (*field)->setObjectName(QString::fromUtf8(name));
      (*field)->setMaxLength(width);
      pg->addWidget(new QLabel(QString::fromUtf8(prompt), people), r, 0);
      pg->addWidget(*field, r++, 1, 1, 2);
    }
    birth_ = date_range(pg, r++, QStringLiteral("Doğum Tarihi ...."), QStringLiteral("SE_10"), QStringLiteral("DT1"),
                        QStringLiteral("DT2"));
    right->addWidget(people);
    auto* military = new QGroupBox(QStringLiteral("ASKERLİK"), page);
    auto* mg = new QHBoxLayout(military);
    mg->addWidget(new QLabel(QStringLiteral("Askerlik Durumu ...."), military));
    ask1_ = code_drop(QStringLiteral("ASK_ADI1"), 12);
    ask2_ = code_drop(QStringLiteral("ASK_ADI2"), 12);
    mg->addWidget(ask1_);
    mg->addWidget(ask2_);
    right->addWidget(military);
    auto* education = new QGroupBox(QStringLiteral("EĞİTİM"), page);
    auto* eg = new QGridLayout(education);
    egi1_ = code_drop(QStringLiteral("EGI_ADI1"), 2);
    egi2_ = code_drop(QStringLiteral("EGI_ADI2"), 2);
    egi1_->setToolTip(QStringLiteral("(En fazla iki  egitim duzeyi secilebilir..)"));
    egi2_->setToolTip(egi1_->toolTip());
    eg->addWidget(new QLabel(QStringLiteral("Eğitim Düzeyi ...."), education), 0, 0);
    eg->addWidget(egi1_, 0, 1);
    eg->addWidget(egi2_, 0, 2);
    // Editable, so a school missing from the list can be typed. conditions() therefore reads this
    // drop's text and not its code.
    oku_ = code_drop(QStringLiteral("OKU_ADIX"), 50, true);
    oku_->lineEdit()->setMaxLength(40);
    fak_ = new QLineEdit(education);
    fak_->setObjectName(QStringLiteral("FAK_ADIX"));
    fak_->setMaxLength(20);
    bol_ = new QLineEdit(education);
    bol_->setObjectName(QStringLiteral("BOL_ADIX"));
    bol_->setMaxLength(20);
    const std::pair<const char*, QWidget*> names[] = {
        {"Okul Adı ....", oku_}, {"Fakülte Adı ....", fak_}, {"Bölüm Adı ....", bol_}};
    // Row 0 already holds the two education levels.
    r = 1;
    for (auto& n : names) {
      eg->addWidget(new QLabel(QString::fromUtf8(n.first), education), r, 0);
      eg->addWidget(n.second, r++, 1, 1, 2);
    }
    right->addWidget(education);
    const std::pair<const char*, QCheckBox**> checks[] = {
        {" Sadece Mecburi Hizmeti Bulunanları Döktür", &se11_},
        {" Çalışan personeli dikkate al", &se12_},
        {" Dışardan gelen personeli bul ( 35. madde )", &se13_},
        {" Terfi listesinde yok olanları döktür", &se15_}};
    // Paired with checks by position; a new box needs an entry in both arrays and a higher loop
    // bound.
    const char* check_names[] = {"SE_11", "SE_12", "SE_13", "SE_15"};
    for (int i = 0; i < 4; ++i) {
      *checks[i].second = new QCheckBox(QString::fromUtf8(checks[i].first), page);
      (*checks[i].second)->setObjectName(QLatin1String(check_names[i]));
      right->addWidget(*checks[i].second);
    }
    QGroupBox* signature = ui::option_group(
        page, QStringLiteral("SE_14"),
        {QStringLiteral(" Tüm personel"), QStringLiteral(" Elektronik imzası olanlar"),
         QStringLiteral(" Elektronik imzası olmayanlar")},
        1, [this](int v) { se14_ = v; });
    signature->setTitle(QStringLiteral("Eimza"));
    right->addWidget(signature);
    right->addStretch(1);
    columns->addLayout(right);
    return page;
  }

  // The tree rows are added in catalogue order, and row i stands for catalogue_[i] from then on.
  // Sorting or filtering the tree would break that link and mark the wrong columns for output.
  QWidget* catalogue_box() {
    auto* box = new QGroupBox(QStringLiteral("Çıktı almak için listeden açıklama işaretleyin"), this);
    auto* v = new QVBoxLayout(box);
    alst_ = new QTreeWidget(box);
    alst_->setObjectName(QStringLiteral("ALST"));
    alst_->setHeaderLabels({QStringLiteral("AÇIKLAMA"), QStringLiteral("KOD")});
    alst_->setRootIsDecorated(false);
    alst_->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const CatalogueEntry& e : catalogue_)
      alst_->addTopLevelItem(new QTreeWidgetItem({e.heading, QString::number(e.number)}));
    alst_->resizeColumnToContents(0);
    // Rewrites every mark from the selection after each change, so the marks cannot drift from
    // what the user sees.
    connect(alst_, &QTreeWidget::itemSelectionChanged, this, [this] {
      for (int i = 0; i < alst_->topLevelItemCount(); ++i)
        catalogue_[size_t(i)].marked = alst_->topLevelItem(i)->isSelected();
    });
    // Option 2 selects all and option 1 none. Each setSelected that changes a row fires the
    // handler above, which recomputes all marks, so they pass through partial states during the
    // loop: with three rows, one marked, then two, then three. They are right again when the loop
    // ends.
    QGroupBox* all = ui::option_group(box, QStringLiteral("OPTXX"), {QString(), QString()}, 1, [this](int value) {
      mark_all(catalogue_, value == 2);
      for (int i = 0; i < alst_->topLevelItemCount(); ++i) alst_->topLevelItem(i)->setSelected(value == 2);
    });
    const auto buttons = all->findChildren<QRadioButton*>();
    // The count is checked because both buttons are then reached by index.
    if (buttons.size() == 2) {
      buttons[0]->setToolTip(QStringLiteral("Listeden hicbiri secili degil"));
      buttons[1]->setToolTip(QStringLiteral("Listenin hepsini secer.."));
    }
    v->addWidget(all);
    v->addWidget(alst_, 1);
    box->setMaximumHeight(190);
    return box;
  }

  // Copies the widgets' present state into a fresh ListingConditions without judging it; the
  // checks on dates and ranges are in run().
  ListingConditions conditions() const {
    ListingConditions c;
    ranges_.into(c);
    c.xs1 = xs1_;
    c.xs2 = xs2_;
    // An emptied field reads as 0, which means every status.
    c.cal_kod = cal_kod_->text().toInt();
    c.uni = uni_;
    c.kad_der1 = kad_der1_->value();
    c.kad_der2 = kad_der2_->value();
    // Same order as the rows of dates in conditions_page(), and the six entries must exist by now.
    DateRange* cadre[] = {&c.uni_tar, &c.mem_tar, &c.son_tar, &c.asa_tar, &c.kad_tar, &c.unv_tar};
    for (size_t i = 0; i < 6; ++i) *cadre[i] = read(cadre_dates_[i]);
    const Track& e = tracks_[0];
    const Track& k = tracks_[1];
    const Track& o = tracks_[2];
    c.eme_der1 = e.der1->value(), c.eme_der2 = e.der2->value(), c.eme_kad1 = e.kad1->value(), c.eme_kad2 = e.kad2->value();
    c.kaz_der1 = k.der1->value(), c.kaz_der2 = k.der2->value(), c.kaz_kad1 = k.kad1->value(), c.kaz_kad2 = k.kad2->value();
    c.ode_der1 = o.der1->value(), c.ode_der2 = o.der2->value(), c.ode_kad1 = o.kad1->value(), c.ode_kad2 = o.kad2->value();
    c.eme_tar = read(e.date);
    c.kaz_tar = read(k.date);
    c.ode_tar = read(o.date);
    // Only the first two tracks have this field. Empty text gives 0.
    c.eme_gos = e.gos->text().toDouble();
    c.kha_gos = k.gos->text().toDouble();
    c.cin_kod = code_of(cin_), c.med_kod = code_of(med_), c.kan_kod = code_of(kan_);
    c.dog_yer = dog_yer_->text(), c.nuf_il = nuf_il_->text(), c.nuf_ilc = nuf_ilc_->text();
    c.dog_tar = read(birth_);
    c.ask_kod1 = code_of(ask1_), c.ask_kod2 = code_of(ask2_);
    c.egi_kod1 = code_of(egi1_), c.egi_kod2 = code_of(egi2_);
    // The school is whatever stands in the box, typed or picked, cut to 40 characters; the other
    // two are limited by their fields.
    c.oku_adi = oku_->currentText().left(40), c.fak_adi = fak_->text(), c.bol_adi = bol_->text();
    c.se11 = se11_->isChecked(), c.se12 = se12_->isChecked(), c.se13 = se13_->isChecked(), c.se15 = se15_->isChecked();
    c.se14 = se14_;
    return c;
  }

  // The search behind BUL. built_ is emptied first, so a refused search leaves no earlier rows for
  // the outputs. A refusal returns an empty list with code 0, since no read has failed.
  std::vector<PersonListRow> run(int* code) {
    built_.clear();
    if (code) *code = 0;
    if (!dates_hold()) return {};
    const ListingConditions c = conditions();
    // Equal bounds pass and select a single unit: 5 to 5 is accepted, 7 to 5 is refused. The
    // titles below follow the same rule.
    if (c.fak2 < c.fak1) {
      ui::message(QStringLiteral("İkinci seçilen birim birinci seçimden büyük olması gerekir.."));
      return {};
    }
    if (c.unv2 < c.unv1) {
      ui::message(QStringLiteral("İkinci seçilen ünvan birinci seçimden büyük olması gerekir.."));
      return {};
    }
    const frame::LoginState& st = context().state;
    // The IBAN right is worked out from the same user and setting as the catalogue in the
    // constructor.
    const ListingUser user{st.UAD, st.user_main_unit,
                           sees_iban_column(st.UAD, sys::setting(sys::key::iban_column_users))};
    const int read = search_listing(context().db, lists_, c, user, today_, built_);
    if (code) *code = read;
    // A failure does not discard the result: the rows accepted before it are still in built_ and
    // are listed below.
    headcount::report_read_failure(read);
    std::vector<PersonListRow> rows;
    rows.reserve(built_.size());
    for (size_t i = 0; i < built_.size(); ++i) {
      const ListingRow& b = built_[i];
      PersonListRow r;
      r.sic_num = b[1].toLongLong();
      // ListingRow counts fields from 1, so b[1] is the first. Field 1 keeps its stored value; the
      // others go in as text.
      for (int n = 1; n <= shown_columns; ++n) {
        const int field = n == 1 ? 1 : n + 1;
        r.values.push_back(field == 1 ? QVariant(b[1]) : QVariant(b.text(field)));
      }
      // The order of these pushes is fixed by list_columns(): codes at positions 58 to 62, the
      // icon at 63, and at 64 the row's place in built_.
      for (int f : hidden_codes) r.values.push_back(b[f]);
      r.values.push_back(b[2]);
      r.values.push_back(qint64(i));
      r.kad_ana = b[61].toInt();
      // Field 65 is neither shown nor among the hidden codes, so this is the only way it reaches
      // the list row.
      r.gor_ana = b[65].toInt();
      rows.push_back(std::move(r));
    }
    // Reached only when a search has run; a refused one leaves the user on the tab where the
    // conditions can be corrected.
    tabs_->setCurrentIndex(1);
    return rows;
  }

  // Both outputs take their rows from here instead of from built_ directly, so they work from the
  // list and not just from the last search.
  std::vector<ListingRow> shown() const { return headcount::shown_of(*this, built_); }

  // Serves the BEXCEL button and the list's print action. It stops with a message when the list
  // has no rows, then when no catalogue entry is marked, before any workbook is made.
  void spreadsheet() {
    if (size() == 0) {
      ui::message(QStringLiteral("Lütfen sorgulama yapınız.."));
      return;
    }
    if (marked_count(catalogue_) == 0) {
      ui::message(QStringLiteral("Açıklama listesinden satır seçiniz.."));
      return;
    }
    sheet::save_and_open(listing_workbook(shown(), catalogue_), QStringLiteral("ayedek"));
  }

  void text_file() {
    // The file of the same name is written again, as the department expects of this list.
    export_listing_text(shown(), catalogue_, dos_adi_->text(), [](const QString&) { return true; });
  }

  // One group of grade and step bounds with its promotion date range; gos is null where the group
  // has no such field.
  struct Track {
    QSpinBox *der1 = nullptr, *der2 = nullptr, *kad1 = nullptr, *kad2 = nullptr;
    QLineEdit* gos = nullptr;
    RangeFields date;
  };

  headcount::Ranges ranges_;
  // Taken once when the screen opens, so the default date ranges and each search count from the
  // same day.
  QDate today_;
  std::vector<CatalogueEntry> catalogue_;
  const frame::CodeLists* lists_ = nullptr;
  // The full rows of the last search. List rows carry an index into this vector, so it must not be
  // reordered or trimmed between searches.
  std::vector<ListingRow> built_;
  int xs1_ = 1, xs2_ = 1, uni_ = 1, se14_ = 1;
  QComboBox *cal_adi_ = nullptr, *cin_ = nullptr, *med_ = nullptr, *kan_ = nullptr, *ask1_ = nullptr,
            *ask2_ = nullptr, *egi1_ = nullptr, *egi2_ = nullptr, *oku_ = nullptr;
  QLineEdit *cal_kod_ = nullptr, *dos_adi_ = nullptr, *dog_yer_ = nullptr, *nuf_il_ = nullptr, *nuf_ilc_ = nullptr,
            *fak_ = nullptr, *bol_ = nullptr;
  QSpinBox *kad_der1_ = nullptr, *kad_der2_ = nullptr;
  std::vector<RangeFields> cadre_dates_;
  std::vector<Track> tracks_;
  RangeFields birth_;
  QCheckBox *se11_ = nullptr, *se12_ = nullptr, *se13_ = nullptr, *se15_ = nullptr;
  QTreeWidget* alst_ = nullptr;
  QTabWidget* tabs_ = nullptr;
};

}  // namespace

// The screen lives on the stack and exec() holds until it closes, so the conditions, marks and
// results last for one opening only. The context must outlive the call.
void ayedek(frame::ScreenContext& context) {
  Screen screen(context);
  screen.exec();
}

}  // namespace exchange

// The windows of the education lists gen7, gen8 and gen15: declarations on the
// read-only person list with their own fields and buttons.
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/code_lists.h"
#include "frame/code_controls.h"
#include "frame/lookups.h"
#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "platform/ui/prompt.h"
#include "reports/headcount/education_list_parts.h"
#include "reports/headcount/education_lists.h"
#include "platform/ui/controls.h"

namespace headcount {

namespace {

using person::PersonListColumn;
using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;

// Headers hold Turkish letters and go through fromUtf8; pictures are plain ASCII such as "n7b". An
// empty picture leaves the value without a format.
PersonListColumn col(const char* header, int width, Qt::Alignment align = Qt::AlignLeft, const char* picture = "") {
  return {ui::column(QString::fromUtf8(header), width, align, QString::fromLatin1(picture))};
}

// The find button counts the rows found; an empty result shows its own text again.
std::function<QString(const std::vector<PersonListRow>&)> count_or(const QString& text) {
  return [text](const std::vector<PersonListRow>& rows) { return rows.empty() ? text : QString::number(rows.size()); };
}

ui::DateField* period_date(QWidget* parent, const QString& use_label, const QDate& d) {
  return ui::date_entry(parent, use_label, d);
}

// The ranges and the unit and title kinds a window shows, as a choice.
StaffChoice choice_of(const RangeDrops& r, bool duty_units, bool duty_titles, int campus) {
  StaffChoice c;
  c.unit_low = ui::chosen_code(r.unit_low);
  c.unit_high = ui::chosen_code(r.unit_high);
  c.title_low = ui::chosen_code(r.title_low);
  c.title_high = ui::chosen_code(r.title_high);
  c.duty_units = duty_units;
  c.duty_titles = duty_titles;
  // The campus is set for all three windows, so a list covers one campus at a time. The status
  // stays unset here; gen15 adds it after the call.
  c.campus = campus;
  return c;
}

// The number of the chosen option goes unchanged into StaffChoice::campus and so is compared with
// fpkad.UNI: the second entry means campus 2. Reordering these texts would change which staff are
// read.
const QStringList campuses = {QStringLiteral(" Velmora Üniv."), QStringLiteral(" Dervin v.s.")};
// Option 1 is the cadre and option 2 the duty, which is why gen7 and gen8 test the kinds with ==
// 2. gen15 shows the two the other way round and has its own list.
const QStringList cadre_or_duty = {QStringLiteral(" Kadro"), QStringLiteral(" Görev")};

// What the education windows declare alike: the window's build and sheet, its
// sheet file, no person popup, the find button counting the rows.
template <class Screen>
PersonListDecl education_list(const QString& title, const QString& list_name, const QString& file,
                              const QString& find_text = QStringLiteral(" BUL")) {
  PersonListDecl d;
  d.title = title;
  d.list_name = list_name;
  d.find_text = find_text;
  d.count_caption = count_or(find_text);
  d.person_popup = false;
  // The casts are unchecked: Screen has to be the class that is opened with this declaration, and
  // it must offer build(int*) and a const sheet(). Passing another screen's declaration to a
  // constructor would compile and then read the wrong object.
  d.search = [](PersonListScreen& s, int* code) { return static_cast<Screen&>(s).build(code); };
  d.sheet = [](PersonListScreen& s) { return static_cast<const Screen&>(s).sheet(); };
  d.sheet_file = file;
  d.size = QSize(1250, 660);
  return d;
}

// ---------------------------------------------------------------- gen7

class Gen7Screen : public PersonListScreen {
 public:
  Gen7Screen(const PersonListDecl& decl, frame::ScreenContext& context) : PersonListScreen(decl, context, context.parent) {
    ranges_ = range_drops(this, filter_area(), context.state.code_lists.get());
    auto* options = new QHBoxLayout;
    // The preset 1 equals the starting value of title_kind_, so the window and the member agree
    // before the user touches the option. The same holds for the other option groups; change a
    // preset and its member together.
    options->addWidget(titled_options(this, QStringLiteral("XUNV"), QStringLiteral(" Ünvan "), cadre_or_duty, 1,
                                      [this](int v) { title_kind_ = v; },
                                      QStringLiteral("Döküm kadro veya görev ünvanına göre düzenlenir")));
    options->addWidget(titled_options(this, QStringLiteral("XHIZ"), QStringLiteral(" Birim "), cadre_or_duty, 1,
                                      [this](int v) { unit_kind_ = v; },
                                      QStringLiteral("Döküm kadro veya görev birimine göre düzenlenir")));
    options->addWidget(titled_options(this, QStringLiteral("UNI"), QString(), campuses, 1, [this](int v) { campus_ = v; }));
    options->addWidget(titled_options(this, QStringLiteral("EG"), QStringLiteral(" Eğitim "),
                                      {QStringLiteral(" Son"), QStringLiteral(" Tüm")}, 1, [this](int v) { scope_ = v; }));
    options->addStretch(1);
    filter_area()->addLayout(options);
    auto* marks = new QHBoxLayout;
    fao_ = new QCheckBox(QStringLiteral("  Fakülte Adı Olmayanlar"), this);
    fao_->setObjectName(QStringLiteral("FAO"));
    bao_ = new QCheckBox(QStringLiteral(" Bölüm Adı olmayanlar"), this);
    bao_->setObjectName(QStringLiteral("BAO"));
    marks->addWidget(fao_);
    marks->addWidget(bao_);
    marks->addStretch(1);
    filter_area()->addLayout(marks);
    // The rows are first taken in the order shown, so the numbers gen7_mark gives run from 1 down
    // the list as the user sees it, also after a sort by a header click.
    add_button(QStringLiteral("BISARET"), QStringLiteral("İŞARETLE"), [this] {
      table_ = shown();
      gen7_mark(table_, fao_->isChecked(), bao_->isChecked());
      show_table();
    });
    add_button(QStringLiteral("BSIL"), QStringLiteral("Sil"), [this] {
      // Taking the shown order first keeps the user's sorting when the shorter list is put back.
      // Nothing is written to the database; a new search brings the removed rows in again.
      table_ = shown();
      gen7_remove_marked(table_);
      show_table();
    })->setToolTip(QStringLiteral("Sadece listeden siler.."));
    name_close_button(*this, QStringLiteral("İptal"));
  }

  // Runs for the find button. It settles the unit range, reads the typed rows into table_, where
  // the mark and delete buttons and the sheet find them later, and returns their display form.
  std::vector<PersonListRow> build(int* code) {
    const frame::LoginState& state = context().state;
    // A user outside the personnel department lists his own main unit only.
    if (state.user_main_unit != 99) {
      const int own = int(state.user_main_unit);
      const QString name = frame::Lookups(context().db, state.code_lists.get()).unit_name_path_simple(own, 0, 0).main;
      // The own unit goes into the two drops, not straight into the choice, so the window shows
      // what was really listed and choice_of reads it back from there. With own unit 12 both
      // inclusive bounds become 12, whatever range the user had chosen.
      choose_code(ranges_.unit_low, own, name);
      choose_code(ranges_.unit_high, own, name);
    }
    // The window's option numbers become plain flags here: 2 is the duty for both kinds and " Tüm"
    // for the scope, so with scope_ 1 each person gives one row with the latest education.
    table_ = gen7_rows(context().db, state.code_lists.get(), choice_of(ranges_, unit_kind_ == 2, title_kind_ == 2, campus_),
                       scope_ == 2, code);
    return rows_of(table_);
  }

  // The list table in the order shown (a header click sorts it).
  std::vector<Gen7Row> shown() const { return in_shown_order(*this, table_); }
  // The sheet is made from the shown order too, so it follows sorting, marking and deleting done
  // on the window since the search.
  sheet::Workbook sheet() const { return gen7_sheet(shown(), QDate::currentDate()); }

 private:
  // The fifteen values stand in the order of the columns in gen7_decl; a column added or moved
  // there has to be added or moved here. MEM_TAR and UNI_TAR have no column and stay in table_
  // alone.
  static std::vector<PersonListRow> rows_of(const std::vector<Gen7Row>& table) {
    return list_rows(table, [](const Gen7Row& r) -> QVariantList {
      return {r.FLG,     r.SS,      r.SIC_NUM, r.TC_NUM,  r.UNV_ADI, r.AD_SOY,  r.KAD_DER, r.ANA_ADI,
              r.EGI_KOD, r.MEZ_TAR, r.OKU_ADI, r.FAK_ADI, r.BOL_ADI, r.ALT_ADI, r.ABD_ADI};
    });
  }
  // The list changed on the window: the find button keeps the build's count.
  void show_table() {
    // The caption has to be read before set_rows and written back after it. After a search that
    // found 40 rows and a deletion of 5, the button still says 40.
    const QString count = find_button()->text();
    set_rows(rows_of(table_));
    find_button()->setText(count);
  }

  RangeDrops ranges_;
  // Option numbers counted from 1. For the two kinds 1 is the cadre and 2 the duty; scope_ 1 is
  // the latest education row and 2 every row; campus_ is the campus code itself.
  int title_kind_ = 1, unit_kind_ = 1, campus_ = 1, scope_ = 1;
  QCheckBox *fao_ = nullptr, *bao_ = nullptr;
  // The typed rows behind the list, replaced by each search and by each press of the mark or
  // delete button. The marks are kept here in FLG, not in the list widget.
  std::vector<Gen7Row> table_;
};

const PersonListDecl& gen7_decl() {
  // Built on the first opening and shared by the later ones, so it must hold nothing that belongs
  // to a single window. What changes from one opening to the next lives in the Gen7Screen.
  static const PersonListDecl decl = [] {
    PersonListDecl d = education_list<Gen7Screen>(
        QStringLiteral("------    BİRİMLERE GÖRE EĞİTİM DÜZEYLERİ ( 73 - gen7 )  ------"), QStringLiteral("LST"),
        QStringLiteral("gen7"));
    // The mark and the running number are the two columns a header click does not sort; the others
    // are left sortable.
    d.columns = {{ui::unsorted(ui::column(QString(), 2))},
                 {ui::unsorted(ui::column(QStringLiteral("SS"), 5, Qt::AlignRight))},
                 col("SICIL", 7, Qt::AlignRight, "n7b"),
                 col("TC_NUM", 11),
                 col("UNVANI", 16),
                 col("ADI - SOYADI", 20),
                 col("DER", 3, Qt::AlignRight),
                 col("FAKULTE", 18),
                 col("EGİ", 3, Qt::AlignRight, "n3b"),
                 col("MEZ-TAR", 10, Qt::AlignLeft, "d06"),
                 col("OKUL AD", 18),
                 col("FAK. ADİ", 18),
                 col("BOLUM ADİ", 18),
                 col("ALT ADİ", 18),
                 col("ABD ADI", 18)};
    return d;
  }();
  return decl;
}

// ---------------------------------------------------------------- gen8

class Gen8Screen : public PersonListScreen {
 public:
  Gen8Screen(const PersonListDecl& decl, frame::ScreenContext& context) : PersonListScreen(decl, context, context.parent) {
    // An empty code list takes the place of the login's lists when there are none, so the level
    // drop can still be built. It is static and so outlives each window that might refer to it.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    const QDate today = QDate::currentDate();
    filter_area()->addWidget(
        new QLabel(QStringLiteral("** Sorgulama kriterleri gri renkli birim ve unvanlara göre yapılır..."), this));
    ranges_ = range_drops(this, filter_area(), lists);
    auto* level = new QHBoxLayout;
    level->addWidget(new QLabel(QStringLiteral("EĞİTİM DÜZEYİ"), this));
    level_ = frame::code_filter(this, QStringLiteral("EGI_ADI"), lists ? lists->qq(2) : none);
    level->addWidget(level_);
    // The entry shows the code of the chosen level and is read-only, so the level is picked in the
    // drop alone, which is also where build and may_search read it.
    QLineEdit* code = frame::code_entry_beside(level_, QStringLiteral("KOD"));
    code->setReadOnly(true);
    level->addWidget(code);
    terx_ = new QCheckBox(QStringLiteral("  Terfi Tarihini dikkate al ...."), this);
    terx_->setObjectName(QStringLiteral("TERX"));
    level->addWidget(terx_);
    ter_tar_ = period_date(this, QStringLiteral("TER_TAR"), today);
    level->addWidget(ter_tar_);
    level->addStretch(1);
    filter_area()->addLayout(level);
    auto* period = new QHBoxLayout;
    egg_ = new QCheckBox(QStringLiteral(" Mezuniyet tarihini dikkate al ...."), this);
    egg_->setObjectName(QStringLiteral("EGG"));
    period->addWidget(egg_);
    // The period opens on the last 365 days. That is a count of days, not a calendar year, so
    // across a 29 February it starts one day later in the calendar than today's date a year ago.
    // Both dates count only when EGG is ticked.
    mt1_ = period_date(this, QStringLiteral("MT1"), today.addDays(-365));
    mt2_ = period_date(this, QStringLiteral("MT2"), today);
    period->addWidget(mt1_);
    period->addWidget(mt2_);
    period->addStretch(1);
    filter_area()->addLayout(period);
    auto* options = new QHBoxLayout;
    options->addWidget(titled_options(this, QStringLiteral("XHIZ"), QStringLiteral("Birim"), cadre_or_duty, 1,
                                      [this](int v) { unit_kind_ = v; }));
    options->addWidget(titled_options(this, QStringLiteral("XUNV"), QStringLiteral("Ünvan"), cadre_or_duty, 1,
                                      [this](int v) { title_kind_ = v; }));
    options->addWidget(titled_options(this, QStringLiteral("UNI"), QString(), campuses, 1, [this](int v) { campus_ = v; }));
    options->addWidget(new QLabel(QStringLiteral("(13,14,15,28,36,47,50)"), this));
    options->addWidget(titled_options(this, QStringLiteral("CN"), QStringLiteral("Cinsiyet"),
                                      {QStringLiteral(" Tümü"), QStringLiteral(" Bay"), QStringLiteral(" Bayan")}, 1,
                                      [this](int v) { sex_ = v; }));
    options->addStretch(1);
    filter_area()->addLayout(options);
    name_close_button(*this, QStringLiteral("İptal"));
  }

  // A search wants a level and, with the graduation period on, a period that does not end before it starts.
  bool may_search() const {
    // Code 0 means that no level is chosen. This window lists a single level, so the search stops
    // here with a message.
    if (ui::chosen_code(level_) == 0) {
      ui::message(QStringLiteral("Lütfen Eğitim Düzeyi Seçiniz..."));
      return false;
    }
    // A date field is read only when its box is ticked, so bad text in an unused field does not
    // block the search. This has to come before the comparison below, which needs both dates of
    // the period to be readable.
    if ((terx_->isChecked() && !ui::DateField::read_all({ter_tar_})) ||
        (egg_->isChecked() && !ui::DateField::read_all({mt1_, mt2_})))
      return false;
    // Equal dates pass, so a period of one day is accepted.
    if (egg_->isChecked() && mt2_->date() < mt1_->date()) {
      ui::message(person::period_ends_early);
      return false;
    }
    return true;
  }

  std::vector<PersonListRow> build(int* code) {
    Gen8Choice c;
    c.staff = choice_of(ranges_, unit_kind_ == 2, title_kind_ == 2, campus_);
    c.level = ui::chosen_code(level_);
    c.sex = sex_;
    // The two date conditions are optionals: an unticked box leaves its optional empty and the
    // condition out. For the promotion only the day and month of the date count, so the year in
    // the field makes no difference.
    if (terx_->isChecked()) c.promotion_day = ter_tar_->date();
    if (egg_->isChecked()) c.graduation_period = std::make_pair(mt1_->date(), mt2_->date());
    // The level's text is taken at the search, not when the sheet is made, so the sheet names the
    // level its rows were read for even if the user has picked another one since. Without code
    // lists the text stays as it was.
    if (const frame::CodeLists* lists = context().state.code_lists.get())
      level_text_ = lists->qq(2).text_of(c.level).left(50);
    built_ = gen8_rows(context().db, context().state.code_lists.get(), c, code);
    // Ten values in the order of the columns in gen8_decl. MEZ_TAR and EGI_KOD are already text in
    // Gen8Row, which is why their columns carry no date or number picture.
    return list_rows(built_, [](const Gen8Row& r) -> QVariantList {
      return {r.SIC_NUM, r.TC_NUM, r.UNV_ADI, r.PER_ADI, r.SOY_ADI, r.HIZ_ADI, r.ABD_ADI, r.MEZ_TAR, r.EGI_KOD, r.OKU_ADI};
    });
  }

  sheet::Workbook sheet() const { return gen8_sheet(in_shown_order(*this, built_), level_text_, QDate::currentDate()); }

 private:
  RangeDrops ranges_;
  QComboBox* level_ = nullptr;
  QCheckBox *terx_ = nullptr, *egg_ = nullptr;
  ui::DateField *ter_tar_ = nullptr, *mt1_ = nullptr, *mt2_ = nullptr;
  int unit_kind_ = 1, title_kind_ = 1, campus_ = 1, sex_ = 1;
  // Belongs to built_: both are set by the same search and go to gen8_sheet together.
  QString level_text_;
  std::vector<Gen8Row> built_;
};

const PersonListDecl& gen8_decl() {
  static const PersonListDecl decl = [] {
    PersonListDecl d = education_list<Gen8Screen>(QStringLiteral(" PERSONEL EĞİTİM DÜZEYLERİ ( 74 - gen8 )"),
                                                  QStringLiteral("GEN8LST"), QStringLiteral("gen8"),
                                                  QStringLiteral("BUL"));
    d.columns = {col("SICIL", 7, Qt::AlignRight, "n7b"), col("TC", 11),      col("UNVAN", 16),   col("AD", 12),
                 col("SOYAD", 12),                        col("BİRİM", 18),   col("ABD", 18),     col("MEZ_TAR", 10),
                 col("EK", 3, Qt::AlignRight),            col("OKU_ADİ", 40)};
    d.progress_wrap = 30;
    // The check is hooked in beside the search taken from education_list; gen7 and gen15 have no
    // such check and search with whatever is chosen.
    d.may_search = [](PersonListScreen& s) { return static_cast<Gen8Screen&>(s).may_search(); };
    return d;
  }();
  return decl;
}

// ---------------------------------------------------------------- gen15

class Gen15Screen : public PersonListScreen {
 public:
  Gen15Screen(const PersonListDecl& decl, frame::ScreenContext& context)
      : PersonListScreen(decl, context, context.parent) {
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    ranges_ = range_drops(this, filter_area(), lists, QStringLiteral("Ana Birim ........................"),
                          QStringLiteral("Ünvan .................................."));
    auto* codes = new QHBoxLayout;
    codes->addWidget(new QLabel(QStringLiteral("Çalışma Statüsü . ......................."), this));
    status_ = frame::code_filter(this, QStringLiteral("CAL_ADI"), lists ? lists->qq(1) : none);
    // The window opens on status 1, with its text looked up so that the drop can show it.
    choose_code(status_, 1, frame::Lookups(context.db, lists).code_text(1, 1, 1));
    codes->addWidget(status_);
    QLineEdit* status_code = frame::code_entry_beside(status_, QStringLiteral("CAL_KOD"));
    status_code->setReadOnly(true);
    // The entry is created after the drop was set, so its text is put in by hand. It must name the
    // same code as the choose_code call above.
    status_code->setText(QStringLiteral("1"));
    codes->addWidget(status_code);
    codes->addWidget(new QLabel(QStringLiteral("Eği.Düz. ............................"), this));
    level_ = frame::code_filter(this, QStringLiteral("EGI_ADI"), lists ? lists->qq(2) : none);
    codes->addWidget(level_);
    QLineEdit* level_code = frame::code_entry_beside(level_, QStringLiteral("EGI_KOD"));
    level_code->setReadOnly(true);
    codes->addWidget(level_code);
    codes->addStretch(1);
    filter_area()->addLayout(codes);
    auto* options = new QHBoxLayout;
    // The reverse of cadre_or_duty: here option 1 is the duty, so this window starts on the duty
    // title and unit, and build tests for 1 where the other two windows test for 2.
    const QStringList duty_or_cadre = {QStringLiteral(" Görev"), QStringLiteral(" Kadro")};
    options->addWidget(titled_options(this, QStringLiteral("SX1"), QStringLiteral("Ünvan"), duty_or_cadre, 1,
                                      [this](int v) { title_kind_ = v; }));
    options->addWidget(titled_options(this, QStringLiteral("SX2"), QStringLiteral("Birim"), duty_or_cadre, 1,
                                      [this](int v) { unit_kind_ = v; }));
    options->addWidget(titled_options(this, QStringLiteral("UNI"), QString(), campuses, 1, [this](int v) { campus_ = v; }));
    options->addStretch(1);
    filter_area()->addLayout(options);
    // The education and cadre screens open empty, under their program flags.
    add_button(QStringLiteral("BEGITEK"), QStringLiteral("Egitim"), [this] { open_empty(QStringLiteral("egitek"), 220); })
        ->setToolTip(QStringLiteral("Egitim"));
    add_button(QStringLiteral("BQPR"), QStringLiteral("Kadro"), [this] { open_empty(QStringLiteral("qpr"), 212); })
        ->setToolTip(QStringLiteral("Kadro"));
    name_close_button(*this, QStringLiteral("İptal"));
  }

  std::vector<PersonListRow> build(int* code) {
    // Mind the == 1, which follows from duty_or_cadre. With gen7's test the two options would
    // silently swap their meaning.
    StaffChoice c = choice_of(ranges_, unit_kind_ == 1, title_kind_ == 1, campus_);
    // The status is a condition of this list alone; gen7 and gen8 leave it unset.
    c.status = ui::chosen_code(status_);
    // A level of 0, nothing chosen, is allowed here: gen15_rows then takes persons of any level
    // and gives the latest one of each.
    built_ = gen15_rows(context().db, context().state.code_lists.get(), c, ui::chosen_code(level_), code);
    // Sixteen values in the order of the columns in gen15_decl: first the names and personal data,
    // then the six bare codes they were looked up from.
    return list_rows(built_, [](const Gen15Row& r) -> QVariantList {
      return {r.ANA_ADI, r.ALT_ADI, r.ABD_ADI, r.YAN_ADI, r.SIC_NUM, r.UNV_ADI, r.KAD_DER, r.AD_SOY,
              r.EGI_ADI, r.DOG_TAR, r.UNV_KOD, r.EGI_KOD, r.ANA,     r.ALT,     r.ABD,     r.YAN};
    });
  }

  sheet::Workbook sheet() const { return gen15_sheet(in_shown_order(*this, built_), QDate::currentDate()); }

 private:
  void open_empty(const QString& procedure, int program) {
    // Without the right to the program the button does nothing and gives no message. The numbers
    // passed by the two buttons are those of the target screens, not of gen15.
    if (!context().state.rights.program(program)) return;
    // The inner context carries this window as parent in place of the caller's, so the opened
    // screen belongs to the list it was started from.
    frame::ScreenContext inner{context().db, context().state, this};
    frame::open_screen(procedure, inner, 0);
  }

  RangeDrops ranges_;
  QComboBox *status_ = nullptr, *level_ = nullptr;
  int title_kind_ = 1, unit_kind_ = 1, campus_ = 1;
  std::vector<Gen15Row> built_;
};

const PersonListDecl& gen15_decl() {
  static const PersonListDecl decl = [] {
    PersonListDecl d = education_list<Gen15Screen>(
        QStringLiteral(" ANA BİRİMLERDEKİ PERSONELİN AD-SOYAD DAĞILIMI ( 110 - gen15 )"), QStringLiteral("LST"),
        QStringLiteral("gen15"));
    d.columns = {col("BİRİM", 18),         col("BOLUM", 16),
                 col("ABD", 16),           col("YANDAL", 20),
                 col("SİCİL", 7, Qt::AlignRight, "n7b"), col("UNVAN", 16),
                 col("KD", 3, Qt::AlignRight), col("ADI - SOYADI", 20),
                 col("EGİTİM", 14),        col("DOG-TAR", 10, Qt::AlignLeft, "d06"),
                 col("UNV", 4, Qt::AlignRight), col("EGİ", 3, Qt::AlignRight),
                 col("ANA", 3, Qt::AlignRight), col("ALT", 3, Qt::AlignRight),
                 col("ABD", 3, Qt::AlignRight), col("YAN", 3, Qt::AlignRight)};
    d.progress_wrap = 60;
    return d;
  }();
  return decl;
}

}  // namespace

void gen7(frame::ScreenContext& context) {
  // The window lives on the stack: exec returns when it is closed, and the rows it built go with
  // it. context has to stay valid until then.
  Gen7Screen s(gen7_decl(), context);
  s.exec();
}

void gen8(frame::ScreenContext& context) {
  Gen8Screen s(gen8_decl(), context);
  s.exec();
}

void gen15(frame::ScreenContext& context) {
  Gen15Screen s(gen15_decl(), context);
  s.exec();
}

}  // namespace headcount

/*
 * Runs the pay screens as modal dialogs: four registers, each driven by a declaration, and an
 * accrual view that does its own searching. Where a register can be narrowed, the limit is a
 * shared value held by both the declaration and the widgets of a row added on top; a widget writes
 * it and the next load reads it. The accrual view keeps its result in rows_, and the photo, the
 * payslip and the person screens get from the current list row to that vector through the row id.
 * register_pay_screens() has to run before these screens can be opened by name.
 */
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "reference/pay_screens.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/register_frame.h"
#include "platform/sys/settings.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"

namespace reference {

using ui::column;
using ui::digits_entry;

namespace {


// A row above the register's list for the screen's own limit.
void add_top_row(frame::RegisterScreen& screen, QLayout* row) {
  // Index 0 puts the row above what the register has already laid out, and the screen's layout
  // takes ownership of it. This relies on the register screen using a box layout.
  if (auto* box = qobject_cast<QBoxLayout*>(screen.layout())) box->insertLayout(0, row);
}

// A drop list with a code field beside it: choosing fills the code, typing a code shows its entry.
void pair_with_code(QComboBox* combo, QLineEdit* code, const std::vector<frame::Choice>& choices) {
  // The blank entry with code 0 has to come first: both handlers below treat index 0 as "nothing
  // chosen".
  combo->addItem(QString(), qint64(0));
  for (const auto& c : choices) combo->addItem(c.text, c.code);
  // activated and textEdited fire for the user's actions, not for changes made by code, so the two
  // handlers cannot set each other off in a loop.
  QObject::connect(combo, &QComboBox::activated, code, [combo, code](int i) {
    const qint64 v = combo->itemData(i).toLongLong();
    code->setText(v == 0 ? QString() : QString::number(v));
  });
  QObject::connect(code, &QLineEdit::textEdited, combo, [combo](const QString& t) {
    // Empty text converts to 0 and so finds the blank entry. An unknown code also shows the blank
    // entry but stays in the field: with codes 1 and 120, typing "12" shows entry 1 after the
    // first digit and the blank after the second.
    const int i = combo->findData(t.trimmed().toLongLong());
    combo->setCurrentIndex(i < 0 ? 0 : i);
  });
}

}  // namespace

// ---------------------------------------------------------------- register screens

void pekgos(db::Database& db, const frame::LoginState& state, double, double title, double, QWidget* parent) {
  // Shared between the load in the declaration and the handler of the code field, so a change in
  // the field reaches the load without rebuilding the declaration.
  auto limit = std::make_shared<qint64>(qint64(title));
  auto names = std::make_shared<PayNames>();
  const frame::RegisterDecl decl = pekgos_decl(db, state, limit, names);
  frame::RegisterScreen screen(decl, db, state, parent);
  auto* row = new QHBoxLayout;
  auto* combo = new QComboBox(&screen);
  combo->setObjectName(QStringLiteral("UNV_ADI"));
  auto* code = digits_entry(&screen, QStringLiteral("UNV_KOD"), 4);
  pair_with_code(combo, code, title_choices(db, state));
  row->addWidget(new QLabel(QStringLiteral("Unvan"), &screen));
  row->addWidget(combo, 1);
  row->addWidget(code);
  add_top_row(screen, row);
  // textChanged, unlike textEdited, also fires when the drop list fills the code, so both ways of
  // choosing a title reach the limit. The list itself is not reloaded here; the new limit counts
  // from the next load.
  QObject::connect(code, &QLineEdit::textChanged, &screen, [limit](const QString& t) { *limit = t.trimmed().toLongLong(); });
  // Setting the text by code does not move the drop list, because the pairing listens to typing
  // alone, so the entry is selected separately. A title that is not among the choices leaves the
  // drop list blank while its code still limits the rows.
  if (*limit != 0) {
    code->setText(QString::number(*limit));
    const int i = combo->findData(*limit);
    combo->setCurrentIndex(i < 0 ? 0 : i);
  }
  screen.exec();
}

void pude(db::Database& db, const frame::LoginState& state, QWidget* parent) {
  // Has to start with the same value as the tick box below: the box is ticked before its handler
  // is connected, so that first tick does not reach the flag.
  auto only_working = std::make_shared<bool>(true);
  const frame::RegisterDecl decl = pude_decl(db, state, std::make_shared<PayNames>(), only_working);
  frame::RegisterScreen screen(decl, db, state, parent);
  auto* row = new QGridLayout;
  auto* working = new QCheckBox(QStringLiteral("Sadece çalışanları bul"), &screen);
  working->setObjectName(QStringLiteral("CALISAN"));
  working->setChecked(true);
  // Changes the flag and nothing else; the rows follow at the next load.
  QObject::connect(working, &QCheckBox::toggled, &screen, [only_working](bool on) { *only_working = on; });
  // The title and education drop lists with their codes, the degree and the row
  // count: the clerk's notes beside the list; they do not limit the rows.
  auto* title = new QComboBox(&screen);
  title->setObjectName(QStringLiteral("UNV_ADI"));
  auto* title_code = digits_entry(&screen, QStringLiteral("UNV_KOD"), 4);
  pair_with_code(title, title_code, title_choices(db, state));
  auto* education = new QComboBox(&screen);
  education->setObjectName(QStringLiteral("EGI_ADI"));
  education->setToolTip(QStringLiteral("EĞİTİM TÜRÜ"));
  auto* education_code = digits_entry(&screen, QStringLiteral("EGI_KOD"), 3);
  pair_with_code(education, education_code, education_choices(db, state));
  auto* degree = digits_entry(&screen, QStringLiteral("GA_DER"), 2);
  auto* count = digits_entry(&screen, QStringLiteral("KAYIT"), 6);
  count->setReadOnly(true);
  row->addWidget(working, 0, 0, 1, 2);
  row->addWidget(new QLabel(QStringLiteral("Unvan"), &screen), 1, 0);
  row->addWidget(title, 1, 1);
  row->addWidget(title_code, 1, 2);
  row->addWidget(new QLabel(QStringLiteral("GA Derece"), &screen), 1, 3);
  row->addWidget(degree, 1, 4);
  row->addWidget(new QLabel(QStringLiteral("Eğitim"), &screen), 2, 0);
  row->addWidget(education, 2, 1);
  row->addWidget(education_code, 2, 2);
  row->addWidget(count, 2, 4);
  row->setColumnStretch(1, 1);
  add_top_row(screen, row);
  // Capturing the screen by reference works because exec() does not return until the dialog
  // closes, so the screen outlives the calls made while it is open.
  auto show_count = [&screen, count] { count->setText(QString::number(screen.list()->list()->size())); };
  // A full reload arrives as a reset, single rows as inserts or removals; without all three
  // connections the count would go stale after one kind of change.
  QObject::connect(screen.list()->list(), &QAbstractItemModel::modelReset, &screen, show_count);
  QObject::connect(screen.list()->list(), &QAbstractItemModel::rowsInserted, &screen, show_count);
  QObject::connect(screen.list()->list(), &QAbstractItemModel::rowsRemoved, &screen, show_count);
  screen.exec();
}

void kadtlp(db::Database& db, const frame::LoginState& state, qint64 sic_num, QWidget* parent) {
  // Starts with the caller's number, so the first load is already limited to that person; 0 lists
  // the requests without a limit to one person.
  auto person = std::make_shared<qint64>(sic_num);
  const frame::RegisterDecl decl = kadtlp_decl(db, state, person, std::make_shared<PayNames>());
  frame::RegisterScreen screen(decl, db, state, parent);
  auto* row = new QHBoxLayout;
  // The staff drop list: choosing a person shows the photo and lists that person's requests.
  auto* staff = new QComboBox(&screen);
  staff->setObjectName(QStringLiteral("SIC_NUM"));
  // Editable so that a registry number missing from the list can be typed. NoInsert keeps typed
  // text from becoming an entry that has no number behind it.
  staff->setEditable(true);
  staff->setInsertPolicy(QComboBox::NoInsert);
  staff->addItem(QString(), qint64(0));
  // Without the lists of the login the drop list holds just its blank entry, and a number can
  // still be typed.
  if (state.code_lists) {
    const frame::CodeList& q = state.code_lists->ADSOYQUE;
    for (int i = 0; i < q.size(); ++i) {
      const qint64 sic = qint64(q.number(i, QStringLiteral("SIC_NUM")));
      // Number 0 is skipped because it would mean "no limit". The number has to stay in front,
      // followed by a space, since the Enter handler cuts it off there.
      if (sic != 0) staff->addItem(QString::number(sic) + QStringLiteral("  ") + q.text(i, QStringLiteral("ADSOY")), sic);
    }
  }
  // Only the whole university chooses whose requests it sees.
  staff->setEnabled(state.whole_university());
  auto* photo = new ui::PhotoControl(&screen);
  photo->setObjectName(QStringLiteral("RESIM"));
  photo->setFixedSize(90, 110);
  auto* tc = digits_entry(&screen, QStringLiteral("TC_NUM"), 11);
  tc->setReadOnly(true);
  row->addWidget(new QLabel(QStringLiteral("Sicil No"), &screen));
  row->addWidget(staff, 1);
  row->addWidget(new QLabel(QStringLiteral("TC Num"), &screen));
  row->addWidget(tc);
  row->addWidget(photo);
  add_top_row(screen, row);
  // The number has to be stored before reload(), because the load reads it from there; the other
  // way round would list the previous person's requests.
  auto choose = [&screen, person, photo](qint64 sic) {
    *person = sic;
    if (sic != 0) photo->show_person(sic);
    else photo->clear_photo();
    screen.reload();
  };
  // Shows the person the screen was opened for without calling choose(): the limit already holds
  // the number, so no reload is needed. A person missing from the list appears as the bare number.
  if (sic_num != 0) {
    const int i = staff->findData(sic_num);
    if (i >= 0) staff->setCurrentIndex(i);
    else staff->setEditText(QString::number(sic_num));
    photo->show_person(sic_num);
  }
  QObject::connect(staff, &QComboBox::activated, &screen, [staff, choose](int i) { choose(staff->itemData(i).toLongLong()); });
  // For "1234  NAME" the part before the first space gives 1234. Empty text, or text that starts
  // with a name, converts to 0 and lifts the limit.
  QObject::connect(staff->lineEdit(), &QLineEdit::returnPressed, &screen, [staff, choose] {
    // A typed registry number, or the number in front of the chosen name.
    choose(staff->currentText().trimmed().section(QLatin1Char(' '), 0, 0).toLongLong());
  });
  // The identity number and the photo of the chosen request's person.
  QObject::connect(screen.list(), &ui::ListBox::current_row_changed, &screen, [&screen, tc, photo](int r) {
    // Without a current record both numbers become 0, which empties the field and clears the
    // photo. Moving through the list leaves the limit in person untouched.
    const db::Record* rec = screen.record_at(r);
    const qint64 v = rec ? rec->value(QStringLiteral("TC_NUM")).toLongLong() : 0;
    // Eleven digits do not fit into 32 bits, so the number stays a qint64 throughout.
    tc->setText(v == 0 ? QString() : QString::number(v));
    const qint64 sic = rec ? rec->value(QStringLiteral("SIC_NUM")).toLongLong() : 0;
    if (sic != 0) photo->show_person(sic);
    else photo->clear_photo();
  });
  screen.exec();
}

void m_sabit(db::Database& db, const frame::LoginState& state, QWidget* parent) {
  // Built at the first opening and kept for later ones. That works here because the declaration
  // takes no database, login or limit; the other registers bind such values and build theirs at
  // each opening.
  static const frame::RegisterDecl decl = m_sabit_decl();
  frame::RegisterScreen screen(decl, db, state, parent);
  screen.exec();
}

// ---------------------------------------------------------------- accrual view

AccrualScreen::AccrualScreen(frame::ScreenContext& context)
    : ui::Screen(QStringLiteral("     MAAŞ TAHAKKUK BİLGİLERİ (m_tahak)"), context.parent), context_(context) {
  db::Database& db = context.db;
  const frame::LoginState& state = context.state;
  auto* layout = new QVBoxLayout(this);
  auto* top = new QGridLayout;

  const QDate today = QDate::currentDate();
  month_ = new QSpinBox(this);
  month_->setObjectName(QStringLiteral("AY"));
  // 0 is allowed here and in the year, and stands for every month or every year in the search.
  month_->setRange(0, 12);
  month_->setValue(today.month());
  year_ = new QSpinBox(this);
  year_->setObjectName(QStringLiteral("YIL"));
  year_->setRange(0, 9999);
  year_->setValue(today.year());
  top->addWidget(new QLabel(QStringLiteral("Ay .............. :"), this), 0, 0);
  top->addWidget(month_, 0, 1);
  top->addWidget(new QLabel(QStringLiteral("Yıl ................. :"), this), 1, 0);
  top->addWidget(year_, 1, 1);

  auto* kinds = new QGroupBox(QStringLiteral("  Seçiniz  "), this);
  kinds->setObjectName(QStringLiteral("SCC"));
  auto* kinds_layout = new QVBoxLayout(kinds);
  by_unit_ = new QRadioButton(QStringLiteral(" Birim .........."), kinds);
  by_title_ = new QRadioButton(QStringLiteral(" Ünvan ......."), kinds);
  by_sic_ = new QRadioButton(QStringLiteral(" Sicil No ...."), kinds);
  by_unit_->setObjectName(QStringLiteral("SCC1"));
  by_title_->setObjectName(QStringLiteral("SCC2"));
  by_sic_->setObjectName(QStringLiteral("SCC3"));
  // Radio buttons with the same parent exclude each other, so the group box is what keeps a single
  // kind checked.
  for (auto* r : {by_unit_, by_title_, by_sic_}) kinds_layout->addWidget(r);
  by_unit_->setChecked(true);
  top->addWidget(kinds, 0, 2, 3, 1);

  units_ = new QComboBox(this);
  units_->setObjectName(QStringLiteral("FAK_ADI"));
  unit_ = digits_entry(this, QStringLiteral("FAK1"), 3);
  pair_with_code(units_, unit_, main_unit_choices(db, state));
  titles_ = new QComboBox(this);
  titles_->setObjectName(QStringLiteral("UNV_ADI"));
  title_ = digits_entry(this, QStringLiteral("UNV1"), 3);
  pair_with_code(titles_, title_, title_choices(db, state));
  sic_num_ = digits_entry(this, QStringLiteral("SIC_NUM"), 7);
  top->addWidget(units_, 0, 3);
  top->addWidget(unit_, 0, 4);
  top->addWidget(titles_, 1, 3);
  top->addWidget(title_, 1, 4);
  top->addWidget(sic_num_, 2, 4);
  auto* search = make_button(QStringLiteral("BKABUL"), QStringLiteral("Bul"));
  top->addWidget(search, 2, 3, Qt::AlignRight);
  photo_ = new QLabel(this);
  photo_->setObjectName(QStringLiteral("RESIM"));
  photo_->setFixedSize(90, 110);
  photo_->setScaledContents(true);
  top->addWidget(photo_, 0, 5, 3, 1);
  top->setColumnStretch(3, 1);
  layout->addLayout(top);

  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("PB"));
  // The 60 steps match the count given to RowProgress in search(); change both together.
  progress_->setRange(0, 60);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  layout->addWidget(progress_);

  list_ = new ui::ListBox(this);
  list_->setObjectName(QStringLiteral("LST"));
  const auto right = Qt::AlignRight;
  // The order has to match the values that search() puts into each row, since they are paired by
  // position: twelve columns, twelve values.
  list_->list()->set_columns({column(QStringLiteral(" SICIL"), 7, right), column(QStringLiteral("UNVAN"), 20),
                              column(QStringLiteral("BİRİM"), 25), column(QStringLiteral("    ADI - SOYADI"), 25),
                              column(QStringLiteral("YIL"), 4, right), column(QStringLiteral("AY"), 2, right),
                              column(QStringLiteral("KT"), 2, right), column(QString(), 2),
                              column(QStringLiteral("KD"), 2, right),
                              column(QStringLiteral("GELİR"), 9, right, QStringLiteral("n9.2")),
                              column(QStringLiteral("KESİNTİ"), 9, right, QStringLiteral("n9.2")),
                              column(QStringLiteral("NET"), 9, right, QStringLiteral("n9.2"))});
  layout->addWidget(list_, 1);

  auto* buttons = new QHBoxLayout;
  auto* constants = make_button(QStringLiteral("BBB"), QStringLiteral("Katsayı"));
  auto* slip = make_button(QStringLiteral("BMBORDRO"), QStringLiteral("Maaş Bordro"));
  slip->setToolTip(QStringLiteral("Listeyi excel dosyasına aktar"));
  auto* cadre = make_button(QStringLiteral("BQPR"), QStringLiteral("Kadro"));
  auto* identity = make_button(QStringLiteral("BPNK"), QStringLiteral("Kimlik"));
  auto* finder = make_button(QStringLiteral("BPERBUL"), QStringLiteral("Personel Bul"));
  auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  for (auto* b : {constants, slip, cadre, identity, finder}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(quit);
  layout->addLayout(buttons);

  connect(search, &QPushButton::clicked, this, &AccrualScreen::search);
  connect(constants, &QPushButton::clicked, this, &AccrualScreen::month_constants);
  connect(slip, &QPushButton::clicked, this, &AccrualScreen::payslip);
  // The number is the rights group that open_person_screen() checks before it opens the screen.
  connect(cadre, &QPushButton::clicked, this, [this] { open_person_screen(QStringLiteral("qpr"), 4); });
  connect(identity, &QPushButton::clicked, this, [this] { open_person_screen(QStringLiteral("pnk"), 5); });
  // Needs no selected row, so it bypasses open_person_screen() and passes 0 as the person.
  connect(finder, &QPushButton::clicked, this, [this] { frame::open_screen(QStringLiteral("perbul"), context_, 0); });
  connect(quit, &QPushButton::clicked, this, &QDialog::reject);
  // A change of kind toggles two buttons, one off and one on; acting on the one that goes on gives
  // a single update.
  for (auto* r : {by_unit_, by_title_, by_sic_})
    connect(r, &QRadioButton::toggled, this, [this](bool on) {
      if (on) selection_kind_changed();
    });
  connect(list_, &ui::ListBox::current_row_changed, this, [this](int) { show_photo(); });
  // The first button was checked before the handlers were connected, so the fields get their first
  // enabled state from this call.
  selection_kind_changed();
  resize(1000, 600);
}

// Opens the fields of the checked kind and locks the others. Locked fields keep their text, and
// search() still copies it; the kind in the selection tells which code counts.
void AccrualScreen::selection_kind_changed() {
  const bool unit = by_unit_->isChecked(), title = by_title_->isChecked(), sic = by_sic_->isChecked();
  units_->setEnabled(unit);
  unit_->setEnabled(unit);
  titles_->setEnabled(title);
  title_->setEnabled(title);
  sic_num_->setEnabled(sic);
}

// Turns a list position into a row id, which is the index into rows_, so the right row is found
// even when the display order differs: position 0 with id 5 gives rows_[5]. The pointer goes stale
// when the next search replaces rows_, so it must not be kept. No current row, or an id outside
// the vector, gives null.
AccrualRow* AccrualScreen::row_at(int list_row) {
  if (list_row < 0 || list_row >= list_->list()->size()) return nullptr;
  const int id = list_->list()->row_id(list_row);
  return id >= 0 && id < int(rows_.size()) ? &rows_[size_t(id)] : nullptr;
}

// The cast lets this const method share the lookup in row_at(); the row goes out as const, so
// callers cannot change it.
const AccrualRow* AccrualScreen::selected() const {
  return const_cast<AccrualScreen*>(this)->row_at(list_->current_row());
}

void AccrualScreen::search() {
  progress_->setValue(0);
  AccrualSelection s;
  // Unit is the fallback when neither of the other two buttons is checked.
  s.kind = by_title_->isChecked() ? AccrualKind::title : by_sic_->isChecked() ? AccrualKind::sic_num : AccrualKind::unit;
  s.unit = unit_->text().trimmed().toLongLong();
  s.title = title_->text().trimmed().toLongLong();
  s.sic_num = sic_num_->text().trimmed().toLongLong();
  s.year = year_->value();
  s.month = month_->value();
  // A refused selection returns before rows_ is touched, so the previous result stays listed and
  // usable.
  if (QString why = check_accrual_selection(s); !why.isEmpty()) {
    ui::message(why);
    return;
  }
  int code = 0;
  rows_ = accrual_search(context_.db, context_.state, s, &code);
  // The error is reported but the filling goes on with whatever rows came back, so the list does
  // not keep ids that belong to the previous result.
  if (code != db::status::ok) ui::message(db::error_message(code));
  std::vector<QVariantList> values;
  values.reserve(rows_.size());
  ui::RowProgress progress(progress_, 60);  // redrawn on a timer, not per row
  for (const auto& r : rows_) {
    values.push_back({r.SICILNO, r.UNV_ADI, r.HIZ_ADI, r.AD_SOY, r.pay.YIL, r.pay.AY, r.pay.KAYTIP, r.pay.MEMTIP,
                      r.KAD_DER, r.GELTOP, r.KESTOP, r.ODEMIK});
    progress.step();
  }
  // The values go in the order of rows_, which is what makes a row id usable as an index into it.
  list_->list()->set_rows(std::move(values));
  progress.reset();
  // Selects the last row found: with three rows that is id 2, turned into its position in the
  // list.
  if (!rows_.empty()) list_->select_row(list_->list()->row_of_id(int(rows_.size()) - 1));
  // Called directly as well, so that an empty result clears the previous person's picture.
  show_photo();
}

// Puts the constants of the month in the spin boxes into the selected row, in memory, and a
// payslip made afterwards uses them. The other rows keep the constants of their own month, and the
// next search replaces the change. It goes through row_at() because selected() gives a row that
// cannot be written.
void AccrualScreen::month_constants() {
  AccrualRow* r = row_at(list_->current_row());
  if (!r) return;
  r->constants = accrual_month_constants(context_.db, year_->value(), month_->value());
}

void AccrualScreen::payslip() {
  const AccrualRow* r = selected();
  // A row without a registry number gets no payslip, just as no row does, and no message appears.
  if (!r || r->SICILNO == 0) return;
  const sheet::SaveResult saved = accrual_payslip(context_.db, context_.state, *r);
  if (!saved.ok()) ui::message(saved.error);
}

void AccrualScreen::show_photo() {
  const AccrualRow* r = selected();
  // Starts empty and is set in any case, so a missing row, file or readable image clears the label
  // instead of leaving the previous person's picture.
  QPixmap picture;
  if (r) {
    const QString file =
        sys::folder_setting(sys::key::photo_folder) + frame::pad_registry_number(r->SICILNO) + QStringLiteral(".JPG");
    if (QFileInfo::exists(file)) picture.load(file);
  }
  photo_->setPixmap(picture);
}

void AccrualScreen::open_person_screen(const QString& procedure, int rights_group) {
  const AccrualRow* r = selected();
  // Returns silently without a row, a registry number or the right to the group. The row is tested
  // first because the number is read from it.
  if (!r || r->SICILNO == 0 || !context_.state.rights.may_open(rights_group)) return;
  frame::open_screen(procedure, context_, r->SICILNO);
}

void m_tahak(frame::ScreenContext& context) {
  // Lives on the stack until exec() returns, so its found rows and any constants fetched into them
  // are gone at the next opening.
  AccrualScreen screen(context);
  screen.exec();
}

// ---------------------------------------------------------------- registry

void register_pay_screens() {
  using frame::ScreenContext;
  // Opens with title 0, which means no limit; the number passed by the caller is ignored.
  frame::register_screen(QStringLiteral("pekgos"),
                         [](ScreenContext& c, qint64) { pekgos(c.db, c.state, 0, 0, 0, c.parent); });
  frame::register_screen(QStringLiteral("pude"), [](ScreenContext& c, qint64) { pude(c.db, c.state, c.parent); });
  // The one entry here that uses the caller's number, so that another screen can open the requests
  // of one person.
  frame::register_screen(QStringLiteral("kadtlp"),
                         [](ScreenContext& c, qint64 sic_num) { kadtlp(c.db, c.state, sic_num, c.parent); });
  frame::register_screen(QStringLiteral("m_sabit"), [](ScreenContext& c, qint64) { m_sabit(c.db, c.state, c.parent); });
  // Gets the whole context, not just its parts, because the view passes it on when it opens other
  // screens.
  frame::register_screen(QStringLiteral("m_tahak"), [](ScreenContext& c, qint64) { m_tahak(c); });
}

}  // namespace reference

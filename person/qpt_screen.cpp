/*
 * Builds the form on which a clerk records that a person leaves the cadre. Choosing a number loads
 * the active record into read-only entries, and person_read adds the names, the union and
 * disability lines and a proposed event number. The clerk fills in the date, reason, explanation
 * and destination, which leaving_event() collects. accept_pressed checks the date, hands the row
 * as read and the event to leave_cadre, sends the returned mails when the status is ok, and then
 * follows the returned LeaveEnd. The move button is enabled by person_read and disabled again by
 * cleared().
 */
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "frame/code_lists.h"
#include "platform/text/text_utils.h"
#include "frame/register_frame.h"
#include "frame/session_values.h"
#include "person/cadre_grid.h"
#include "person/qpt.h"
#include "person/registry_number.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/text/pictures.h"

namespace person {


namespace {

// The focus name is the object name the constructor gives to the leaving date entry, so the two
// strings have to stay equal.
PersonFormDecl qpt_decl() {
  PersonFormDecl d;
  d.table = &schema::Fpkad::def();
  d.focus_after_choose = QStringLiteral("AYR_TAR");
  return d;
}

// The labels allow mouse selection, so a clerk can copy a name or number from them although
// nothing can be typed there.
QLabel* shown_text(QWidget* parent, const QString& name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return l;
}

}  // namespace

// own_ carries the same database and login state as the caller's context but names this dialog as
// parent, so a screen opened from here belongs to this one and not to the caller.
QptScreen::QptScreen(frame::ScreenContext& context, QWidget* parent)
    : PersonForm(QStringLiteral("PERSONEL  KADRO -- > TERK ( 217 - qpt )"), qpt_decl(), context, parent),
      own_{context.db, context.state, this} {
  adsoy_ = shown_text(this, QStringLiteral("ADSOY"));
  top_row()->insertWidget(0, new QLabel(QStringLiteral("Sicil No"), this));
  top_row()->addWidget(registry_number());
  top_row()->addWidget(adsoy_, 1);

  auto* record = new QGroupBox(QStringLiteral("Kadro Bilgileri"), this);
  auto* g = new QGridLayout(record);
  int row = 0;
  auto label = [&](const QString& text, int r, int c) { g->addWidget(new QLabel(text, record), r, c); };
  label(QStringLiteral("Çal.Durumu"), row, 0);
  g->addWidget(number_entry(QStringLiteral("CAL_KOD"), 2), row, 1);
  cal_adi_ = shown_text(record, QStringLiteral("CAL_ADI"));
  g->addWidget(cal_adi_, row, 2, 1, 3);
  label(QStringLiteral("TC No"), row, 5);
  g->addWidget(text_entry(QStringLiteral("TC_NUM"), 11), row, 6);
  ++row;
  CadreGrid grid(*this, record, g);
  grid.row = row;
  grid.units();
  grid.unit_names({&kad_adi_, &gor_adi_, &esk_adi_}, 4);
  row = grid.row;
  // Each entry holds the address of a label member, so the loop below can create the label and
  // store it in the right member.
  struct Title {
    const char* label;
    const char* column;
    QLabel** name;
  };
  const Title titles[] = {{"Kadro Ünvanı", "KAD_UNV", &kad_unv_adi_},
                          {"Eski Kadro Ünvanı", "ESK_KAD_UNV", &esk_kad_unv_adi_},
                          {"Görev Ünvanı", "GOR_UNV", &gor_unv_adi_},
                          {"Eski Görev Ünvanı", "ESK_GOR_UNV", &esk_gor_unv_adi_}};
  for (int i = 0; i < 4; ++i) {
    const Title& t = titles[i];
    // Two titles share a grid row, the second starting at column 4. For i = 3 this gives r = row +
    // 1 and c = 4, so the code entry lands in column 5 and the name in columns 6 and 7. The four
    // titles fill two rows, hence the step of 2 after the loop.
    const int r = row + i / 2, c = (i % 2) * 4;
    label(QString::fromUtf8(t.label), r, c);
    g->addWidget(number_entry(QString::fromLatin1(t.column), 4), r, c + 1);
    *t.name = shown_text(record, QString::fromLatin1(t.column) + QStringLiteral("_ADI"));
    g->addWidget(*t.name, r, c + 2, 1, 2);
  }
  row += 2;
  label(QStringLiteral("Kadro Der."), row, 0);
  g->addWidget(number_entry(QStringLiteral("KAD_DER"), 2), row, 1);
  // The row just filled was placed by hand, so the grid helper has to continue one below it.
  grid.row = row + 1;
  grid.pay_tracks({PayTrack::ODE, PayTrack::KAZ, PayTrack::EME}, false);
  grid.dates({CadreDate::MEM_TAR, CadreDate::KAD_TAR, CadreDate::ASA_TAR, CadreDate::UNI_TAR, CadreDate::UNV_TAR,
              CadreDate::SON_TAR});
  row = grid.seniority();
  label(QStringLiteral("Ek Gösterge"), row, 4);
  g->addWidget(number_entry(QStringLiteral("KHA_GOS"), 5), row, 5);
  ++row;
  label(QStringLiteral("Başlama Nedeni"), row, 0);
  g->addWidget(text_entry(QStringLiteral("BAS_NED"), 30), row, 1, 1, 3);
  label(QStringLiteral("Kimden Açıldı"), row, 4);
  g->addWidget(text_entry(QStringLiteral("KIM_ACI"), 30), row, 5, 1, 3);
  ++row;
  user_ = shown_text(record, QStringLiteral("USRNAME"));
  date_ = shown_text(record, QStringLiteral("KAY_TAR"));
  label(QStringLiteral("Kullanici Adi"), row, 0);
  g->addWidget(user_, row, 1, 1, 2);
  label(QStringLiteral("Kayit tarihi"), row, 4);
  g->addWidget(date_, row, 5, 1, 2);
  body()->addWidget(record);
  // The record is shown, never edited here.
  for (QLineEdit* e : record->findChildren<QLineEdit*>()) e->setReadOnly(true);

  auto* lines = new QVBoxLayout;
  sendika_ = shown_text(this, QStringLiteral("SENDIKA"));
  ozur_ = shown_text(this, QStringLiteral("OZUR"));
  for (QLabel* l : {sendika_, ozur_}) {
    l->setStyleSheet(QStringLiteral("QLabel { color: rgb(200, 0, 0); }"));
    lines->addWidget(l);
  }
  body()->addLayout(lines);

  auto* leaving = new QGroupBox(QStringLiteral("Ayrılış"), this);
  auto* lg = new QGridLayout(leaving);
  lg->addWidget(new QLabel(QStringLiteral("Ayrılış Tarihi"), leaving), 0, 0);
  ayr_tar_ = new QLineEdit(leaving);
  ayr_tar_->setObjectName(QStringLiteral("AYR_TAR"));
  ayr_tar_->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
  ayr_tar_->setMaxLength(10);
  // Room for eleven digits plus 12 pixels, a little more than the ten characters of a full date.
  ayr_tar_->setMaximumWidth(ayr_tar_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 11 + 12);
  lg->addWidget(ayr_tar_, 0, 1);
  lg->addWidget(new QLabel(QStringLiteral("Ayrılış No"), leaving), 0, 2);
  ayr_num_ = shown_text(leaving, QStringLiteral("AYR_NUM"));
  lg->addWidget(ayr_num_, 0, 3);
  lg->addWidget(new QLabel(QStringLiteral("Sebep"), leaving), 1, 0);
  seb_kod_ = new QLineEdit(leaving);
  seb_kod_->setObjectName(QStringLiteral("SEB_KOD"));
  // Up to four digits or nothing at all pass the validator. An empty entry converts to 0, which
  // stands for no reason chosen.
  seb_kod_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), seb_kod_));
  seb_kod_->setMaximumWidth(60);
  lg->addWidget(seb_kod_, 1, 1);
  reasons_ = new QComboBox(leaving);
  reasons_->setObjectName(QStringLiteral("QQ20"));
  // The blank entry with code 0 must stay at index 0, because both cleared() and the handler for a
  // typed code fall back to that index.
  reasons_->addItem(QString(), 0);
  // Without loaded code lists the drop-down keeps just its blank entry, and the reason can still
  // be typed as a number. Rows with code 0 are skipped because 0 already means no reason.
  if (const frame::CodeLists* lists = state().code_lists.get()) {
    const frame::CodeList& q = lists->qq(20);
    for (int i = 0; i < q.size(); ++i)
      if (qint64 k = qint64(q.number(i, QStringLiteral("KOD"))); k != 0)
        reasons_->addItem(q.text(i, QStringLiteral("MANA")), k);
  }
  // The width follows 30 characters instead of the longest reason, so a long text in the list
  // can't stretch the form.
  reasons_->setMinimumContentsLength(30);
  reasons_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  lg->addWidget(reasons_, 1, 2, 1, 2);
  // The activated signal comes from a choice by the user and not from setCurrentIndex, so the
  // handler below can move the list without this one overwriting the typed code or the
  // explanation. The text is cut to 30 characters because setText should match what the
  // explanation entry holds.
  connect(reasons_, qOverload<int>(&QComboBox::activated), this, [this](int) {
    const qint64 k = reasons_->currentData().toLongLong();
    seb_kod_->setText(k == 0 ? QString() : QString::number(k));
    acik_->setText(k == 0 ? QString() : reasons_->currentText().left(30));
  });
  // A typed code moves the list but leaves the explanation alone. A code that is not in the list
  // selects the blank entry while the number stays in place, and leaving_event() reads the number,
  // not the list.
  connect(seb_kod_, &QLineEdit::editingFinished, this, [this] {
    const int i = reasons_->findData(seb_kod_->text().trimmed().toLongLong());
    reasons_->setCurrentIndex(i < 0 ? 0 : i);
  });
  lg->addWidget(new QLabel(QStringLiteral("Açıklama"), leaving), 2, 0);
  acik_ = new QLineEdit(leaving);
  acik_->setObjectName(QStringLiteral("ACIK"));
  acik_->setMaxLength(30);
  lg->addWidget(acik_, 2, 1, 1, 3);
  lg->addWidget(new QLabel(QStringLiteral("Gittiği Yer"), leaving), 3, 0);
  adres_ = new QLineEdit(leaving);
  adres_->setObjectName(QStringLiteral("ADRES"));
  adres_->setMaxLength(50);
  lg->addWidget(adres_, 3, 1, 1, 3);
  body()->addWidget(leaving);
  auto* reminder = new QLabel(QStringLiteral("!!  Aktarma işleminden sonra kadro defterinden personeli silmeyi unutma ...."), this);
  reminder->setObjectName(QStringLiteral("HATIRLATMA"));
  reminder->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 200); font-weight: bold; }"));
  body()->addWidget(reminder);

  // The form's accept button serves as the move button under its own name and text. Deleting has
  // no place here, so that button is hidden and delete_pressed does nothing.
  QPushButton* move = accept_button();
  move->setObjectName(QStringLiteral("BAKTAR"));
  move->setText(QStringLiteral("Terk Aktar"));
  move->show();
  delete_button()->hide();
  specialisation_ = make_button(QStringLiteral("BIHTISAS"), QStringLiteral("İhtisas"));
  buttons()->insertWidget(1, specialisation_);
  // The button stays visible but disabled, with a tooltip, as long as no screen is registered
  // under this name.
  const bool built = frame::screen_exists(QStringLiteral("fiht"));
  specialisation_->setEnabled(built);
  if (!built) specialisation_->setToolTip(QStringLiteral("Henüz yok"));
  connect(specialisation_, &QPushButton::clicked, this,
          [this] { frame::open_screen(QStringLiteral("fiht"), own_, registry_number()->value()); });
  clear_form();
  show_placeholder_photo();
  resize(1100, 680);
}

frame::Lookups QptScreen::lookups() { return frame::Lookups(db(), state().code_lists.get()); }

// The parse result in ok is not passed on, so a caller has to check the date first, as
// accept_pressed does with the same text.
LeavingEvent QptScreen::leaving_event() const {
  LeavingEvent e;
  bool ok = false;
  e.AYR_TAR = frame::parse_date(ayr_tar_->text(), &ok);
  e.SEB_KOD = seb_kod_->text().trimmed().toLongLong();
  e.ACIK = acik_->text();
  e.ADRES = adres_->text();
  return e;
}

// The union and disability lines are emptied first, so those of the previous person can't remain
// beside a new number. When nothing is found the whole form is emptied and the focus returns to
// the number for another try.
void QptScreen::person_read(bool found) {
  sendika_->clear();
  ozur_->clear();
  if (!found) {
    ui::message(QStringLiteral("Bu numarada Kayıt Bulunamadı ..!"));
    cleared();
    registry_number()->setFocus();
    return;
  }
  const schema::Fpkad r = schema::Fpkad::from(SCR());
  frame::Lookups l = lookups();
  const frame::PersonIdentity who = l.load_person_identity(r.SIC_NUM);
  adsoy_->setText(text::clip_blanks(who.first_name) + QLatin1Char(' ') + text::clip_blanks(who.surname));
  cal_adi_->setText(l.code_text(1, 1, int(r.CAL_KOD)));
  kad_adi_->setText(l.unit_name_path(int(r.KAD_ANA), int(r.KAD_ALT), int(r.KAD_ABD)).path.left(90));
  gor_adi_->setText(l.unit_name_path(int(r.GOR_ANA), int(r.GOR_ALT), int(r.GOR_ABD)).path.left(90));
  esk_adi_->setText(l.unit_name_path(int(r.ESK_ANA), int(r.ESK_ALT), int(r.ESK_ABD)).path.left(90));
  // Code 0 means no title and gives an empty text without a lookup.
  auto title = [&l](qint64 code) { return code == 0 ? QString() : l.title_name(int(code)); };
  kad_unv_adi_->setText(title(r.KAD_UNV));
  gor_unv_adi_->setText(title(r.GOR_UNV));
  esk_gor_unv_adi_->setText(title(r.ESK_GOR_UNV));
  esk_kad_unv_adi_->setText(title(r.ESK_KAD_UNV));
  // These two show the logged-in user and today's date, not values taken from the loaded record.
  user_->setText(text::clip_blanks(state().UAD));
  date_->setText(text::dotted_day_month_year(QDate::currentDate()));
  sendika_->setText(union_line(db(), r.SIC_NUM, QDate::currentDate()));
  ozur_->setText(disability_line(db(), r.SIC_NUM));
  // A proposal: the event takes the number drawn when it is written.
  const frame::ServerNumber next = frame::next_leaver_number(db());
  // If no number could be obtained the label stays blank, and the move remains possible.
  ayr_num_->setText(next.ok() ? QString::number(next.value) : QString());
  move_button()->setEnabled(true);
}

void QptScreen::cleared() {
  set_mode(form_mode::none);
  for (QLabel* l : {adsoy_, cal_adi_, kad_adi_, gor_adi_, esk_adi_, kad_unv_adi_, esk_kad_unv_adi_, gor_unv_adi_,
                    esk_gor_unv_adi_, sendika_, ozur_, ayr_num_, user_, date_})
    if (l) l->clear();
  for (QLineEdit* e : {ayr_tar_, seb_kod_, acik_, adres_})
    if (e) e->clear();
  if (reasons_) reasons_->setCurrentIndex(0);
  // Nothing to move until a person is loaded.
  accept_button()->setEnabled(false);
}

// Answering No closes the screen, whereas a wrong date keeps it open with the entries untouched
// and the focus on the date.
void QptScreen::accept_pressed() {
  if (mode() != form_mode::change) return;
  if (!ui::ask_yes_no(QStringLiteral("Aktarma Yapilsinmi ..!"))) {
    reject();
    return;
  }
  bool ok = false;
  frame::parse_date(ayr_tar_->text(), &ok);
  if (!ok) {
    ui::message(QStringLiteral("Tarih hatalı : ") + ayr_tar_->text());
    ayr_tar_->setFocus();
    return;
  }
  // The move works from the row as it was read from the database, not from the contents of the
  // entries.
  const LeaveResult r = leave_cadre(db(), state(), schema::Fpkad::from(as_read()), leaving_event());
  if (r.status == db::status::ok) {
    for (const frame::MailArgs& m : r.mails) frame::mailgnd(db(), state(), m, this);
    // The number the event really got replaces the proposal, which may differ if another leaving
    // was written in between. A result of 0 means no number was given, and the label is left as it
    // is.
    if (r.AYR_NUM) ayr_num_->setText(QString::number(r.AYR_NUM));
  }
  switch (r.end) {
    case LeaveEnd::closed: reject(); break;
    case LeaveEnd::cleared:
      clear_form();
      show_placeholder_photo();
      registry_number()->setFocus();
      break;
    case LeaveEnd::kept:
      // After a refusal or failure the entries are still there, so the missing reason can be read
      // from the form again and the clerk is led to the list.
      if (r.status != db::status::ok && leaving_event().SEB_KOD == 0) reasons_->setFocus();
      break;
    case LeaveEnd::shown: break;
  }
}

// With a number the person is loaded before the dialog starts its loop, so it opens already
// filled. With 0 it opens empty and waits for a number.
void qpt(frame::ScreenContext& context, qint64 sic_num) {
  QptScreen screen(context, context.parent);
  if (sic_num != 0) {
    screen.registry_number()->set_value(sic_num);
    screen.choose(sic_num);
  }
  screen.exec();
}

}  // namespace person

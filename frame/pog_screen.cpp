/*
 * Builds two dialogs over the outbox: a browser that searches, shows and re-marks rows, and a
 * small one that renumbers them. A search collects the fields into an OutboxSearch, keeps the
 * found rows in entries_ and fills the list, whose row ids are indexes into entries_. F5 and F9
 * lead to mark(), from the list or from the rest of the dialog; it changes the database first and
 * then updates entries_ and the list from the row that was written.
 */
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "frame/pog_screen.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "platform/ui/prompt.h"
#include "platform/text/pictures.h"

namespace frame {

using ui::column;
using ui::digits_entry;

namespace {

QLineEdit* text_entry(QWidget* parent, const QString& name, int length) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaxLength(length);
  return e;
}

}  // namespace

// ---------------------------------------------------------------- PogScreen

PogScreen::PogScreen(db::Database& db, const LoginState& state, QWidget* parent)
    : ui::Screen(QStringLiteral("VERİ AKIŞI ( 250 - pog )"), parent), db_(db), state_(state) {
  auto* layout = new QVBoxLayout(this);
  list_ = new ui::ListBox(this);
  list_->setObjectName(QStringLiteral("LST"));
  const auto right = Qt::AlignRight;
  list_->list()->set_columns({column(QStringLiteral("SİC NUM"), 7, right), column(QStringLiteral("TC NUM"), 11),
                              column(QStringLiteral("AD SOY"), 24), column(QStringLiteral("DR"), 3, right),
                              column(QStringLiteral("ZAMAN"), 8),
                              column(QStringLiteral("TARİH"), 10, Qt::AlignLeft, QStringLiteral("d06")),
                              column(QStringLiteral("USR"), 10), column(QStringLiteral("KONT"), 14),
                              column(QStringLiteral("İSL"), 3, right), column(QStringLiteral("PROG"), 10),
                              column(QStringLiteral("SATNUM"), 8, right), column(QStringLiteral("ACIKLAMA"), 20),
                              column(QStringLiteral("STR"), 60)});
  // Lets eventFilter see F5 and F9 before the list does when the list has the focus.
  list_->installEventFilter(this);
  layout->addWidget(list_, 1);

  auto* keys = new QHBoxLayout;
  keys->addWidget(new QLabel(QStringLiteral("F5 : Seçili satırdaki kaydın kont değerinin  H:0  yapar"), this));
  keys->addSpacing(24);
  keys->addWidget(new QLabel(QStringLiteral("F9 : Hitapa işlenmeyecek satır"), this));
  keys->addStretch(1);
  layout->addLayout(keys);

  auto* grid = new QGridLayout;
  auto* kinds = new QGroupBox(this);
  kinds->setObjectName(QStringLiteral("SXX"));
  auto* kinds_layout = new QVBoxLayout(kinds);
  by_sic_ = new QRadioButton(QStringLiteral("Sicil No ....."), kinds);
  by_tc_ = new QRadioButton(QStringLiteral("TC Num ..."), kinds);
  by_date_ = new QRadioButton(QStringLiteral("Tarih ........."), kinds);
  by_sic_->setObjectName(QStringLiteral("SXX1"));
  by_tc_->setObjectName(QStringLiteral("SXX2"));
  by_date_->setObjectName(QStringLiteral("SXX3"));
  for (auto* r : {by_sic_, by_tc_, by_date_}) kinds_layout->addWidget(r);
  by_sic_->setChecked(true);

  sic_num_ = digits_entry(this, QStringLiteral("SIC_NUM"), 7);
  tc_num_ = text_entry(this, QStringLiteral("TC_NUM"), 11);
  from_ = ui::date_entry(this, QStringLiteral("TR1"), {});
  to_ = ui::date_entry(this, QStringLiteral("TR2"), {});
  method_ = digits_entry(this, QStringLiteral("ISLEM"), 3);
  user_ = text_entry(this, QStringLiteral("USRNM"), 10);
  auto* dates = new QHBoxLayout;
  dates->addWidget(from_);
  dates->addWidget(to_);
  grid->addWidget(kinds, 0, 0, 3, 1);
  grid->addWidget(sic_num_, 0, 1);
  grid->addWidget(tc_num_, 1, 1);
  grid->addLayout(dates, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("İşlem ........"), this), 0, 2);
  grid->addWidget(method_, 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("Kullanıcı ..."), this), 1, 2);
  grid->addWidget(user_, 1, 3);
  // The caption doubles as the hit counter: search() replaces the 0 with the number of entries
  // found.
  search_ = make_button(QStringLiteral("BBUL"), QStringLiteral("0"));
  search_->setToolTip(QStringLiteral("Bul"));
  grid->addWidget(search_, 2, 3);
  grid->setColumnStretch(4, 1);
  layout->addLayout(grid);

  auto* str_row = new QHBoxLayout;
  str_row->addWidget(new QLabel(QStringLiteral("Str ........................."), this));
  text_ = new QPlainTextEdit(this);
  text_->setObjectName(QStringLiteral("STRX"));
  text_->setReadOnly(true);
  text_->setMaximumHeight(QFontMetrics(text_->font()).lineSpacing() * 4 + 12);
  str_row->addWidget(text_, 1);
  layout->addLayout(str_row);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(new QLabel(QStringLiteral("Açıklama ..."), this));
  note_ = text_entry(this, QStringLiteral("ACIKLAMA"), 100);
  note_->setReadOnly(true);
  bottom->addWidget(note_, 1);
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("PB"));
  // The range matches the 60 handed to RowProgress in search(); change both together.
  progress_->setRange(0, 60);
  progress_->setValue(0);
  progress_->setTextVisible(false);
  bottom->addWidget(progress_);
  auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  bottom->addWidget(quit);
  layout->addLayout(bottom);

  const QDate today = QDate::currentDate();
  from_->set_date(today.addDays(-10));
  to_->set_date(today);
  method_->setText(QStringLiteral("0"));

  connect(search_, &QPushButton::clicked, this, &PogScreen::search);
  connect(quit, &QPushButton::clicked, this, &QDialog::reject);
  connect(list_, &ui::ListBox::current_row_changed, this, [this](int) { show_selected(); });
  resize(1100, 620);
}

OutboxSearch PogScreen::input() const {
  OutboxSearch s;
  // The registry number is the fallback when neither of the other two buttons is checked.
  s.kind = by_tc_->isChecked()     ? OutboxSearchKind::by_tc_num
           : by_date_->isChecked() ? OutboxSearchKind::by_date
                                   : OutboxSearchKind::by_sic_num;
  // Empty or unreadable text converts to 0, as it does for the method below, so
  // check_outbox_search sees a 0 and not the text.
  s.sic_num = sic_num_->text().trimmed().toLongLong();
  s.tc_num = tc_num_->text().trimmed();
  s.from = from_->date();
  s.to = to_->date();
  s.method = method_->text().trimmed().toInt();
  s.user = user_->text();
  return s;
}

// The order must match the columns set in the constructor: thirteen values for thirteen columns.
QVariantList PogScreen::values_of(const OutboxEntry& e) const {
  const schema::Pog& r = e.row;
  // STR is masked before the cut to 254 characters, so the masking sees the whole text and not a
  // token broken off at the end.
  return {r.SIC_NUM, r.TC_NUM,    e.AD_SOY, r.DRM,          r.ZAMAN,    r.TARIH,
          r.USRNAME, r.KONTROL,   r.ISLEM,  r.PROG.left(10), r.SATNUM, r.ACIKLAMA,
          mask_outbox_token(r.STR).left(254)};
}

void PogScreen::search() {
  // The date fields need to be readable only for a date search. A failed read or check ends the
  // search with the old list still in place.
  if (by_date_->isChecked() && !ui::DateField::read_all({from_, to_})) return;
  const OutboxSearch s = input();
  if (QString why = check_outbox_search(s); !why.isEmpty()) {
    ui::message(why);
    return;
  }
  int code = 0;
  // Replacing entries_ ends the life of pointers from entry_at, and the list's ids belong to the
  // old search until set_rows below.
  entries_ = search_outbox(db_, s, &code);
  // After an error the list is still rebuilt from whatever came back, so that it agrees with
  // entries_.
  if (code != db::status::ok) ui::message(db::error_message(code));
  std::vector<QVariantList> rows;
  rows.reserve(entries_.size());
  ui::RowProgress progress(progress_, 60);  // redrawn on a timer, not per row
  for (const auto& e : entries_) {
    rows.push_back(values_of(e));
    progress.step();
  }
  list_->list()->set_rows(std::move(rows));
  search_->setText(QString::number(entries_.size()));
  progress.reset();
  // Selects the last entry found. With 5 entries its id is 4, and row_of_id turns that into the
  // row where the list shows it.
  if (!entries_.empty()) list_->select_row(list_->list()->row_of_id(int(entries_.size()) - 1));
  // Needed for an empty result too, where no entry is selected and both text fields must be
  // blanked.
  show_selected();
}

// Turns a place in the list into an entry by way of the row's id. Null means no entry, as when the
// row is out of range. The pointer goes into entries_ and holds only until the next search.
const OutboxEntry* PogScreen::entry_at(int row) const {
  if (row < 0 || row >= list_->list()->size()) return nullptr;
  int id = list_->list()->row_id(row);
  return id >= 0 && id < int(entries_.size()) ? &entries_[size_t(id)] : nullptr;
}

void PogScreen::show_selected() {
  const OutboxEntry* e = entry_at(list_->current_row());
  note_->setText(e ? e->row.ACIKLAMA.left(100) : QString());
  // Shows the whole masked text, where the list cell stops at 254 characters.
  text_->setPlainText(e ? mask_outbox_token(e->row.STR) : QString());
}

void PogScreen::mark(bool passive) {
  const int row = list_->current_row();
  const OutboxEntry* e = entry_at(row);
  // SATNUM is the key handed to the database calls, so a row with 0 is left alone.
  if (!e || e->row.SATNUM == 0) return;
  schema::Pog written;
  const int st = passive ? retire_outbox_row(db_, state_, e->row.SATNUM, &written)
                         : resend_outbox_row(db_, state_, e->row.SATNUM, &written);
  // On any other status entries_ and the list stay as they were.
  if (st != db::status::ok) return;
  // Looked up again for writing, as entry_at gives a const pointer. Only the row part is replaced,
  // so AD_SOY stays as the search found it.
  OutboxEntry& stored = entries_[size_t(list_->list()->row_id(row))];
  stored.row = written;
  list_->list()->replace_row(row, values_of(stored));
  // Called directly, since the selection has not moved and the note and text may have changed.
  show_selected();
}

void PogScreen::send_again() { mark(false); }
void PogScreen::mark_passive() { mark(true); }

bool PogScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_F5 || key == Qt::Key_F9) {
      mark(key == Qt::Key_F9);
      // Consumes the key, so that it does not travel on to keyPressEvent and mark the row a second
      // time.
      return true;
    }
  }
  return ui::Screen::eventFilter(watched, event);
}

// Takes F5 and F9 when another field has the focus: Qt passes a key that a child ignores up to the
// dialog.
void PogScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F5 || e->key() == Qt::Key_F9) {
    mark(e->key() == Qt::Key_F9);
    return;
  }
  ui::Screen::keyPressEvent(e);
}

// ---------------------------------------------------------------- AktarScreen

AktarScreen::AktarScreen(db::Database& db, const LoginState& state, QWidget* parent)
    : ui::Screen(QStringLiteral("     FİLE  AKTARMA"), parent), db_(db), state_(state) {
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Aktarılan Kayıt ................"), this));
  counter_ = new QLineEdit(this);
  counter_->setObjectName(QStringLiteral("KISI"));
  counter_->setReadOnly(true);
  counter_->setText(QStringLiteral("0"));
  counter_->setAlignment(Qt::AlignRight);
  row->addWidget(counter_);
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = make_button(QStringLiteral("BKABUL"), QStringLiteral("Kabul"));
  auto* cancel = make_button(QStringLiteral("BIPTAL"), QStringLiteral("Iptal"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { run(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

RenumberResult AktarScreen::run() {
  const RenumberResult r = renumber_outbox(db_, state_);
  // Set before either message, so the count already stands in the field when the message appears,
  // on failure too.
  counter_->setText(QString::number(r.rows));
  if (r.code == db::status::ok) {
    ui::message(QStringLiteral("Aktarılan Kayıt : ") + QString::number(r.rows));
  } else {
    // The whole renumbering is one unit: on failure every row keeps its number.
    const QString text = db::error_message(r.code).trimmed();
    // The code is shown even when there is no text for it; a blank separates the two otherwise.
    ui::message(QStringLiteral("Error..") + QString::number(r.code) + (text.isEmpty() ? QString() : QStringLiteral(" ") + text));
  }
  return r;
}

// exec() returns only when the dialog closes, so the screen can live on the stack; aktar works
// alike.
void pog(db::Database& db, const LoginState& state, QWidget* parent) {
  PogScreen screen(db, state, parent);
  screen.exec();
}

void aktar(db::Database& db, const LoginState& state, QWidget* parent) {
  AktarScreen screen(db, state, parent);
  screen.exec();
}

}  // namespace frame

/*
 * Two modal dialogs on a common base: one writes insurance periods from the service record into
 * fsb, the other deletes military lines. The find button fills the upper list through show_lines,
 * moving the current row shows the person's photo, and activating a row calls the tool's take,
 * which fills the lower list for that person. F5 deletes the current line in both tools; F6 writes
 * an fsb row in the first and does nothing in the second. A shown row leads back to its entry by
 * row id, so row numbers go through line() before use.
 */
#include <QBoxLayout>
#include <algorithm>
#include <optional>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include "frame/code_lists.h"
#include "frame/user_admin.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "platform/ui/sound.h"
#include "platform/sys/settings.h"
#include "service/sicoz_repair.h"

namespace service {

namespace {

QLabel* heading(QWidget* parent, const QString& text) {
  auto* l = new QLabel(text, parent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// Read-only and without focus, so tabbing passes over it and its text comes from the code alone.
QLineEdit* count_field(QWidget* parent, const QString& use_label) {
  auto* e = ui::digits_entry(parent, use_label, 6);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  return e;
}

// The tools' common part: the service-record list with F5, the photo, the person screens.
class RepairScreen : public ui::Screen {
 public:
  // Keeps a reference to the context, so the caller's context has to live until the dialog is
  // closed. The derived constructors must run build_lines, make_photo and make_progress before a
  // list is filled or a row chosen, because the base uses count_ and photo_ without a null test.
  RepairScreen(const QString& title, frame::ScreenContext& c) : ui::Screen(title, c.parent), ctx_(c) {}

 protected:
  void build_lines(QBoxLayout* into, std::vector<ui::ListColumn> columns) {
    auto* head = new QHBoxLayout;
    head->addWidget(heading(this, QStringLiteral(" SİCÖZ    S İ C İ L    Ö Z E T İ")));
    head->addStretch(1);
    count_ = count_field(this, QStringLiteral("KAYIT"));
    head->addWidget(count_);
    into->addLayout(head);
    lines_ = new ui::ListBox(this);
    lines_->setObjectName(QStringLiteral("LST"));
    lines_->list()->set_columns(std::move(columns));
    // Keys pressed in the list come to eventFilter first, which is how F5 and F6 reach the tool.
    lines_->installEventFilter(this);
    into->addWidget(lines_, 1);
    // line() gives null for a row of -1, so when no row is current the last photo stays.
    connect(lines_, &ui::ListBox::current_row_changed, this, [this](int row) {
      if (const SicozEntry* e = line(row)) photo_->show_person(e->SIC_NUM);
    });
    connect(lines_, &ui::ListBox::row_activated, this, [this](int row) {
      if (const SicozEntry* e = line(row)) take(*e);
    });
  }
  ui::PhotoControl* make_photo() {
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("FOTO"));
    photo_->setFixedSize(110, 140);
    return photo_;
  }
  QProgressBar* make_progress() {
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("PB"));
    bar_->setTextVisible(false);
    bar_->setMaximumWidth(140);
    return bar_;
  }
  // A button opening a screen of the person `whom` gives; disabled while that screen is not built.
  QPushButton* person_button(const QString& label, const QString& text, const QString& procedure,
                             std::function<qint64()> whom) {
    auto* b = make_button(label, text);
    b->setEnabled(frame::screen_exists(procedure));
    connect(b, &QPushButton::clicked, this, [this, procedure, whom] {
      // The opened screen gets this dialog as its parent. whom is asked at the click, so the
      // button follows the person chosen by then.
      frame::ScreenContext inner{ctx_.db, ctx_.state, this};
      frame::open_screen(procedure, inner, whom());
    });
    return b;
  }

  // The values must come in the order and number of the columns the same class passes to
  // build_lines.
  virtual QVariantList line_values(const SicozEntry& e) const = 0;
  // Called when a row is activated; fills the lower list for the line's person.
  virtual void take(const SicozEntry& e) = 0;
  // A tool without an F6 action keeps this empty body; eventFilter still swallows the key.
  virtual void f6() {}

  void show_lines(std::vector<SicozEntry> lines, int code) {
    // A failed read is reported, yet the lines that arrived before it are still listed.
    if (code != db::status::ok) ui::message(db::error_message(code));
    // Set before the list is filled, because line() takes the row ids of the filled list as
    // positions in entries_.
    entries_ = std::move(lines);
    ui::fill_list(lines_, bar_, entries_, [this](const SicozEntry& e) { return line_values(e); });
    show_count();
  }
  // The count also becomes the find button's caption: after a search with 12 lines the button
  // reads 12, and after one F5 it reads 11.
  void show_count() {
    count_->setText(QString::number(lines_->list()->size()));
    if (find_) find_->setText(QString::number(lines_->list()->size()));
  }
  // Finds the entry by the row's id, the place it had when the list was filled. After row 1 of
  // five is removed, the new row 1 carries id 2 and still leads to entries_[2]. The pointer holds
  // until show_lines replaces entries_.
  const SicozEntry* line(int row) const {
    if (row < 0 || row >= lines_->list()->size()) return nullptr;
    const int id = lines_->list()->row_id(row);
    return id >= 0 && id < int(entries_.size()) ? &entries_[size_t(id)] : nullptr;
  }
  void f5() {
    const int row = lines_->current_row();
    const SicozEntry* e = line(row);
    if (!e) return;
    // A refused, declined or failed delete leaves the list as it was, and so does a line already
    // gone.
    if (remove_sicoz_line(ctx_.db, ctx_.state, *e) != RemoveResult::removed) return;
    // The entry stays in entries_, since erasing it would shift the positions the other row ids
    // stand for. If the last row went, the one before it is chosen: with three rows and row 2
    // removed, n is 2 and row 1 becomes current.
    lines_->list()->remove_row(row);
    // The next line takes the place, so a run of twins goes one F5 after another.
    if (const int n = lines_->list()->size(); n > 0) lines_->select_row(std::min(row, n - 1));
    show_count();
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning true ends the event here, so the list box does not act on F5 or F6 itself; other
    // keys pass on to the base.
    if (watched == lines_ && event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_F5) {
        f5();
        return true;
      }
      if (key == Qt::Key_F6) {
        f6();
        return true;
      }
    }
    return ui::Screen::eventFilter(watched, event);
  }

  frame::ScreenContext& ctx_;
  ui::ListBox* lines_ = nullptr;
  QLineEdit* count_ = nullptr;
  // Created by the derived constructors and not by the base, hence the null test in show_count.
  QPushButton* find_ = nullptr;
  QProgressBar* bar_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  // Indexed by row id and not by row number; a new search replaces it as a whole and F5 does not
  // shorten it.
  std::vector<SicozEntry> entries_;
};

// ---------------------------------------------------------------- fsbsic

class FsbsicScreen : public RepairScreen {
 public:
  explicit FsbsicScreen(frame::ScreenContext& c)
      : RepairScreen(QStringLiteral("SİCOZ (SSK,BAĞKUR..) den fsb ye aktarım ... ( fsbsic )"), c) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    reason_ = ui::digits_entry(this, QStringLiteral("SEB_KOD"), 6);
    reason_->setText(QString::number(fsbsic_default_reason));
    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("KUR_KOD"));
    // Index 0 is the blank choice with data 0. show_length falls back to it, and preview_selected
    // takes it to mean that no kind name is shown.
    kind_->addItem(QString(), 0);
    if (c.state.code_lists) {
      const frame::CodeList& q = c.state.code_lists->qq(7);
      // Code 0 is skipped, as the blank choice already holds that number. Each kind's number is
      // written after its text.
      for (int i = 0; i < q.size(); ++i)
        if (const int k = int(q.number(i, QStringLiteral("KOD"))); k != 0)
          kind_->addItem(frame::clipped(q.text(i, QStringLiteral("MANA"))) + QStringLiteral("  (%1)").arg(k), k);
    }
    days_ = ui::digits_entry(this, QStringLiteral("GUN"), 2);
    months_ = ui::digits_entry(this, QStringLiteral("AY"), 2);
    years_ = ui::digits_entry(this, QStringLiteral("YIL"), 2);
    total_ = ui::digits_entry(this, QStringLiteral("GUN_TOP"), 6);
    find_ = make_button(QStringLiteral("BBUL"), QStringLiteral("Bul"));
    top->addWidget(new QLabel(QStringLiteral("Sebep Kodu"), this));
    top->addWidget(reason_);
    top->addWidget(find_);
    top->addWidget(new QLabel(QStringLiteral("Kurum"), this));
    top->addWidget(kind_, 1);
    for (auto [label, w] : {std::pair{"Gün", days_}, {"Ay", months_}, {"Yıl", years_}, {"Toplam Gün", total_}}) {
      top->addWidget(new QLabel(QString::fromUtf8(label), this));
      top->addWidget(w);
    }
    top->addWidget(make_progress());
    layout->addLayout(top);
    auto* legend = new QLabel(QStringLiteral("F6  :  sicoz den fsb  ye kayıt yap.."), this);
    legend->setStyleSheet(QStringLiteral("color: #8b0000;"));
    layout->addWidget(legend);

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // Nine columns, filled in this order by line_values.
    build_lines(left, {ui::column(QStringLiteral("SICIL"), 7, Qt::AlignRight, QStringLiteral("n7b")),
                       ui::column(QStringLiteral("BAS TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
                       ui::column(QStringLiteral("BİT TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
                       ui::column(QStringLiteral("KUR"), 3, Qt::AlignRight),
                       ui::column(QStringLiteral("UNV"), 14), ui::column(QStringLiteral("SEB"), 5, Qt::AlignRight),
                       ui::column(QStringLiteral("SEBEP"), 24), ui::column(QStringLiteral("YER"), 24),
                       ui::column(QStringLiteral("GÜN"), 6, Qt::AlignRight, QStringLiteral("n6b"))});
    middle->addLayout(left, 3);
    middle->addWidget(make_photo(), 0, Qt::AlignTop);
    layout->addLayout(middle, 1);

    auto* head = new QHBoxLayout;
    head->addWidget(heading(this, QStringLiteral("FSB  -  SSK BAĞKUR")));
    head->addStretch(1);
    period_count_ = count_field(this, QStringLiteral("KAYIT2"));
    head->addWidget(period_count_);
    layout->addLayout(head);
    periods_ = new ui::ListBox(this);
    periods_->setObjectName(QStringLiteral("LST2"));
    // Twelve columns in the order of period_values. SICIL has to stay at position 1, where the
    // handler below reads the person's number.
    periods_->list()->set_columns({ui::column(QStringLiteral("F"), 2, Qt::AlignRight, QStringLiteral("n1b")),
                                   ui::column(QStringLiteral("SICIL"), 7, Qt::AlignRight, QStringLiteral("n7b")),
                                   ui::column(QStringLiteral("BAŞLAMA"), 10, Qt::AlignLeft, QStringLiteral("d06")),
                                   ui::column(QStringLiteral("BİTİŞ"), 10, Qt::AlignLeft, QStringLiteral("d06")),
                                   ui::column(QStringLiteral("KURUM"), 14), ui::column(QStringLiteral("GÜN"), 3, Qt::AlignRight),
                                   ui::column(QStringLiteral("AY"), 3, Qt::AlignRight),
                                   ui::column(QStringLiteral("YIL"), 3, Qt::AlignRight),
                                   ui::column(QStringLiteral("TOPLAM"), 6, Qt::AlignRight, QStringLiteral("n6b")),
                                   ui::column(QStringLiteral("HİZMET YERİ"), 24),
                                   ui::column(QStringLiteral("TC NO"), 11), ui::column(QStringLiteral("AD-SOYAD"), 20)});
    layout->addWidget(periods_, 1);
    connect(periods_, &ui::ListBox::current_row_changed, this, [this](int row) {
      if (row >= 0 && row < int(periods_->list()->size())) person_ = periods_->list()->row(row).value(1).toLongLong();
    });

    auto* bottom = new QHBoxLayout;
    auto* preview = make_button(QStringLiteral("BAKTAR"), QStringLiteral("Aktar"));
    bottom->addWidget(preview);
    bottom->addStretch(1);
    // Read at the click: the person last set by a row change in the lower list, an activated line,
    // an F6 or a preview.
    auto whom = [this] { return person_; };
    bottom->addWidget(person_button(QStringLiteral("BFSB"), QStringLiteral("FSB  ye git"), QStringLiteral("fsb"), whom));
    bottom->addWidget(person_button(QStringLiteral("BNUFUS"), QStringLiteral("Nüfus"), QStringLiteral("pnk"), whom));
    bottom->addWidget(person_button(QStringLiteral("BSICOZ"), QStringLiteral("Sicil Özeti"), QStringLiteral("sicoz"), whom));
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    bottom->addWidget(quit);
    layout->addLayout(bottom);

    connect(find_, &QPushButton::clicked, this, [this] {
      int code = 0;
      // The chosen kind goes to lines whose title names none, so changing the choice later does
      // not alter lines already listed. An empty reason field searches for reason 0.
      auto lines = sicoz_lines_of_reason(ctx_.db, reason_->text().toLongLong(), kind_->currentData().toInt(), &code);
      show_lines(std::move(lines), code);
    });
    // Runs as well when show_length moves the choice, so length_.kind then holds the number the
    // drop list shows.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { length_.kind = kind_->currentData().toInt(); });
    connect(preview, &QPushButton::clicked, this, [this] { preview_selected(); });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    // A line dragged from the list and dropped anywhere on the window is previewed, as "Aktar" does.
    setAcceptDrops(true);
    // The list's mouse events arrive at its viewport and its keys at the list box itself, so the
    // drag needs this second filter.
    lines_->viewport()->installEventFilter(this);
    resize(1100, 680);
  }

 protected:
  // Starts a drag once the pointer has moved far enough with the left button down. The distance
  // adds both directions: 6 right and 4 down make 10. The press is passed on, so the list can
  // still select the row that start_drag then takes. Keys and the events of other objects go to
  // the base filter.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == lines_->viewport()) {
      if (event->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::LeftButton) drag_from_ = m->position().toPoint();
      } else if (event->type() == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(event);
        if ((m->buttons() & Qt::LeftButton) && drag_from_ &&
            (m->position().toPoint() - *drag_from_).manhattanLength() >= QApplication::startDragDistance()) {
          // Cleared before the drag begins, so one press starts one drag and the next needs a new
          // press.
          drag_from_.reset();
          start_drag();
          // The move that began the drag is kept from the list, which could otherwise take it as a
          // selection sweep.
          return true;
        }
      } else if (event->type() == QEvent::MouseButtonRelease) {
        drag_from_.reset();
      }
    }
    return RepairScreen::eventFilter(watched, event);
  }
  void dragEnterEvent(QDragEnterEvent* e) override {
    // Accepting on entry is what lets Qt deliver the moves and the drop; a drag without this
    // format is left unaccepted.
    if (e->mimeData()->hasFormat(QString::fromLatin1(sicoz_line_mime_type))) e->acceptProposedAction();
  }
  void dragMoveEvent(QDragMoveEvent* e) override {
    if (e->mimeData()->hasFormat(QString::fromLatin1(sicoz_line_mime_type))) e->acceptProposedAction();
  }
  void dropEvent(QDropEvent* e) override {
    bool ok = false;
    // The payload is a row id as text. Text that is no number, or an id whose row is no longer
    // listed, ends the drop without accepting it.
    const int id = QString::fromLatin1(e->mimeData()->data(QString::fromLatin1(sicoz_line_mime_type))).toInt(&ok);
    const int row = ok ? lines_->list()->row_of_id(id) : -1;
    if (row < 0) return;
    e->acceptProposedAction();
    // preview_selected works on the current row, so the dropped line is made current first.
    lines_->select_row(row);
    ui::play_sound(sys::setting(sys::key::sound_file), false);
    preview_selected();
  }

 private:
  void start_drag() {
    const int row = lines_->current_row();
    if (!line(row)) return;
    auto* data = new QMimeData;
    // Carries the id and not the row number, so dropEvent finds the same line wherever it stands
    // by then.
    data->setData(QString::fromLatin1(sicoz_line_mime_type), QByteArray::number(lines_->list()->row_id(row)));
    // QDrag takes over the mime data and Qt disposes of the drag object afterwards, so neither is
    // deleted here.
    auto* drag = new QDrag(lines_);
    drag->setMimeData(data);
    // Blocks until the drop or its cancelling; the copy action leaves the row in the list.
    drag->exec(Qt::CopyAction);
  }

  QVariantList line_values(const SicozEntry& e) const override {
    // KUR_KOD shows the kind the title names, else the drop list's choice at the time of the
    // search.
    return {e.SIC_NUM, e.BAS_TAR, e.BIT_TAR, e.KUR_KOD, e.UNV_ADI, e.SEB_KOD, e.SEBEP, e.ONC_YER, e.GUN_TOP};
  }
  // Static, so fill_list can take it as a plain function. F6 and the preview build their appended
  // rows with it too, which keeps the columns alike.
  static QVariantList period_values(const FsbPeriod& p) {
    return {p.FLG, p.SIC_NUM, p.BAS_TAR, p.BIT_TAR, p.KUR_ADI, p.GUN, p.AY, p.YIL, p.GUN_TOP, p.HIZ_YER, p.TC_NUM, p.AD_SOY};
  }
  // A kind that is not in the drop list falls back to the blank choice. GUN, AY and YIL are not
  // written here and keep what was typed.
  void show_length() {
    const int i = kind_->findData(length_.kind);
    kind_->setCurrentIndex(i < 0 ? 0 : i);
    total_->setText(QString::number(length_.total_days));
  }
  // Reads the fields as they stand at the call; an empty one counts as 0.
  MoveLength typed_length() const {
    MoveLength m;
    m.kind = kind_->currentData().toInt();
    m.days = days_->text().toInt();
    m.months = months_->text().toInt();
    m.years = years_->text().toInt();
    m.total_days = total_->text().toLongLong();
    return m;
  }
  // Prepares the length from the line: title BAĞ-KUR with reason 1460 gün gives kind 3 and total
  // 1460. A reason without a leading number sets the total to 0, over anything typed. Then the
  // person's fsb rows are listed, flagged where they start on the line's day.
  void take(const SicozEntry& e) override {
    photo_->show_person(e.SIC_NUM);
    // Starts from the typed values, so the day, month and year counts, and the kind when the title
    // names none, survive the change of line.
    length_ = typed_length();
    if (e.kind_known) length_.kind = e.KUR_KOD;  // a title naming no kind leaves the choice alone
    length_.total_days = leading_days(e.SEBEP);
    show_length();
    int code = 0;
    auto periods = fsb_periods_of(ctx_.db, e.SIC_NUM, e.BAS_TAR, &code);
    if (code != db::status::ok) ui::message(db::error_message(code));
    ui::fill_list(periods_, bar_, periods, &FsbsicScreen::period_values);
    period_count_->setText(QString::number(periods_->list()->size()));
    person_ = e.SIC_NUM;
  }
  // Writes the fields as they stand now, with corrections made since take. The service-record line
  // stays where it is; removing it is a separate F5. A refusal or failure leaves the lower list as
  // it was.
  void f6() override {
    const SicozEntry* e = line(lines_->current_row());
    if (!e) return;
    FsbPeriod added;
    if (QString why = add_fsb_row(ctx_.db, ctx_.state, *e, typed_length(), &added); !why.isEmpty()) {
      ui::message(why);
      return;
    }
    // Appended at the end without a new read, so it can stand outside the date order the list was
    // filled in.
    periods_->list()->append_row(period_values(added));
    period_count_->setText(QString::number(periods_->list()->size()));
    person_ = e->SIC_NUM;
  }
  // Adds to the lower list a row like the one F6 would write, without touching the database. It
  // has flag 0 and no name or TC number, which sets it apart from a row F6 has written.
  void preview_selected() {
    const SicozEntry* e = line(lines_->current_row());
    if (!e) return;
    const MoveLength m = typed_length();
    FsbPeriod p;
    p.SIC_NUM = e->SIC_NUM;
    p.BAS_TAR = e->BAS_TAR;
    p.BIT_TAR = e->BIT_TAR;
    // Cut to 60 as in fsb_row_of, so the preview shows the text that would be stored.
    p.HIZ_YER = e->ONC_YER.left(60);
    p.KUR_KOD = m.kind;
    // Worded as in the drop list, with the kind's number in brackets, whereas a row from F6
    // carries the plain code text.
    p.KUR_ADI = kind_->currentIndex() > 0 ? kind_->currentText() : QString();
    p.GUN = m.days, p.AY = m.months, p.YIL = m.years, p.GUN_TOP = m.total_days;
    periods_->list()->append_row(period_values(p));
    // Previewed rows are counted too, so the number can exceed the rows stored.
    period_count_->setText(QString::number(periods_->list()->size()));
    person_ = e->SIC_NUM;
  }

  QLineEdit* reason_ = nullptr;
  QComboBox* kind_ = nullptr;
  QLineEdit *days_ = nullptr, *months_ = nullptr, *years_ = nullptr, *total_ = nullptr;
  QLineEdit* period_count_ = nullptr;
  ui::ListBox* periods_ = nullptr;
  // What take worked out for show_length to display; F6 and the preview read the fields instead.
  MoveLength length_;
  // The person the bottom buttons open; 0 until a row or an action has set one.
  qint64 person_ = 0;
  // Where the left button went down in the list; empty once a drag has begun or the button is
  // released.
  std::optional<QPoint> drag_from_;
};

// ---------------------------------------------------------------- asksic

class AsksicScreen : public RepairScreen {
 public:
  // Has no search fields, since the lines are found by two fixed title codes.
  explicit AsksicScreen(frame::ScreenContext& c) : RepairScreen(QStringLiteral(" SİCOZ (ASKER..) den silme ... ( fask )"), c) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // The caption stays empty until the first search, when show_count writes the number of lines
    // beside the icon.
    find_ = make_button(QStringLiteral("BBUL"), QString());
    find_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    find_->setToolTip(QStringLiteral("Bul"));
    top->addWidget(find_);
    top->addWidget(make_progress());
    top->addStretch(1);
    layout->addLayout(top);
    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // Eight columns, matched by line_values; the two without a heading hold the title code and the
    // reason code.
    build_lines(left, {ui::column(QStringLiteral("SICIL"), 7, Qt::AlignRight, QStringLiteral("n7b")),
                       ui::column(QStringLiteral("BAS TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
                       ui::column(QStringLiteral("BİT TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
                       ui::column(QString(), 6, Qt::AlignRight), ui::column(QStringLiteral("UNV"), 16),
                       ui::column(QString(), 5, Qt::AlignRight), ui::column(QStringLiteral("SEBEP"), 26),
                       ui::column(QStringLiteral(" YER"), 26)});
    middle->addLayout(left, 3);
    middle->addWidget(make_photo(), 0, Qt::AlignTop);
    layout->addLayout(middle, 1);
    layout->addWidget(heading(this, QStringLiteral("ASKERLİK")));
    military_ = new ui::ListBox(this);
    military_->setObjectName(QStringLiteral("LST2"));
    // The first column is the flag, 1 on a row that starts on the day of the taken line. The
    // person's number has to stay at position 1, where the photo handler reads it.
    military_->list()->set_columns({ui::column(QString(), 2, Qt::AlignRight),
                                    ui::column(QStringLiteral("SICIL"), 7, Qt::AlignRight, QStringLiteral("n7b")),
                                    ui::column(QStringLiteral("UNVAN"), 16), ui::column(QStringLiteral("BİRİM"), 18),
                                    ui::column(QStringLiteral("ADI - SOYADI"), 22), ui::column(QStringLiteral("STATÜ"), 16),
                                    ui::column(QStringLiteral("  Başlama Tar."), 11, Qt::AlignLeft, QStringLiteral("d6")),
                                    ui::column(QStringLiteral("    Bitiş Tarihi"), 11, Qt::AlignLeft, QStringLiteral("d6")),
                                    ui::column(QStringLiteral("KOD"), 3, Qt::AlignRight)});
    layout->addWidget(military_, 1);
    auto show_military_photo = [this](int row) {
      if (row >= 0 && row < military_->list()->size()) photo_->show_person(military_->list()->row(row).value(1).toLongLong());
    };
    connect(military_, &ui::ListBox::current_row_changed, this, show_military_photo);
    connect(military_, &ui::ListBox::row_activated, this, show_military_photo);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    // Goes by the line last activated, while the next button goes by the current line, so the two
    // can open different persons.
    bottom->addWidget(person_button(QStringLiteral("BASKER"), QStringLiteral("Askerliğe  git"), QStringLiteral("asker"),
                                    [this] { return taken_; }));
    bottom->addWidget(person_button(QStringLiteral("BNUFUS"), QStringLiteral("Nüfus"), QStringLiteral("pnk"), [this] {
      const SicozEntry* e = line(lines_->current_row());
      return e ? e->SIC_NUM : qint64(0);
    }));
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    bottom->addWidget(quit);
    layout->addLayout(bottom);

    connect(find_, &QPushButton::clicked, this, [this] {
      int code = 0;
      auto lines = military_sicoz_lines(ctx_.db, &code);
      show_lines(std::move(lines), code);
    });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    resize(1100, 680);
  }

 private:
  // The fourth value is the title code, where the other tool shows the insurance kind; the day
  // count is left out.
  QVariantList line_values(const SicozEntry& e) const override {
    return {e.SIC_NUM, e.BAS_TAR, e.BIT_TAR, e.UNV_KOD, e.UNV_ADI, e.SEB_KOD, e.SEBEP, e.ONC_YER};
  }
  // Lists the person's military rows next to the line, so the flag shows whether one of them
  // begins on the same day before F5 is pressed. The delete itself does not look at that flag.
  void take(const SicozEntry& e) override {
    photo_->show_person(e.SIC_NUM);
    int code = 0;
    const auto rows = military_rows_of(ctx_.db, ctx_.state, e, &code);
    if (code != db::status::ok) ui::message(db::error_message(code));
    ui::fill_list(military_, bar_, rows, [](const MilitaryEntry& m) -> QVariantList {
      return {m.FLG, m.SIC_NUM, m.UNV_ADI, m.HIZ_ADI, m.ADSOY, m.MANA, m.BAS_TAR, m.BIT_TAR, m.ASK_KOD};
    });
    taken_ = e.SIC_NUM;
  }

  ui::ListBox* military_ = nullptr;
  // Set on activation alone; until then BASKER passes on 0.
  qint64 taken_ = 0;
};

}  // namespace

// exec returns when the dialog is closed, so the screen on the stack and the context it refers to
// both last for the whole run.
void fsbsic(frame::ScreenContext& context) {
  FsbsicScreen screen(context);
  screen.exec();
}

// Modal in the same way; the list starts empty, as nothing is searched before the find button is
// pressed.
void asksic(frame::ScreenContext& context) {
  AsksicScreen screen(context);
  screen.exec();
}

}  // namespace service

#include "platform/ui/screen.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <functional>
#include <QComboBox>
#include <QFontMetrics>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

#include "platform/text/text_utils.h"
#include "platform/ui/printer.h"
#include "platform/ui/prompt.h"

namespace ui {

Screen::Screen(const QString& title, QWidget* parent) : QDialog(parent) {
  setWindowTitle(title);
  setModal(true);
  setSizeGripEnabled(true);
}

QPushButton* Screen::make_button(const QString& use_label, const QString& text) {
  auto* b = new QPushButton(text, this);
  b->setObjectName(use_label);
  b->setAutoDefault(false);
  return b;
}

QPushButton* Screen::add_accept_row(QBoxLayout* layout, const QString& accept_text, const QString& leave_text,
                                    const QString& leave_label) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  auto* ok = make_button(QStringLiteral("BKABUL"), accept_text);
  auto* leave = make_button(leave_label, leave_text);
  ok->setDefault(true);
  row->addWidget(ok);
  row->addWidget(leave);
  layout->addLayout(row);
  connect(leave, &QPushButton::clicked, this, &QDialog::reject);
  return ok;
}

namespace {
const char* const kept_storable = "personel_kept_storable";
const char* const wheel_when_focused = "personel_wheel_when_focused";

// The scrolling area a control lies in on this screen, if any.
QAbstractScrollArea* scrolling_area_of(QWidget* w, const QWidget* screen) {
  for (QWidget* p = w->parentWidget(); p && p != screen; p = p->parentWidget())
    if (auto* area = qobject_cast<QAbstractScrollArea*>(p)) return area;
  return nullptr;
}

bool holds_focus(const QWidget* w) {
  const QWidget* f = QApplication::focusWidget();
  return w->hasFocus() || (f && w->isAncestorOf(f));
}

// A NUL or half a surrogate pair, pasted or typed, leaves an entry at once: PostgreSQL refuses
// the first and SQLite stores the second changed, so neither may reach a statement.
void keep_storable(QLineEdit* e) {
  if (e->property(kept_storable).toBool()) return;
  e->setProperty(kept_storable, true);
  QObject::connect(e, &QLineEdit::textChanged, e, [e](const QString& t) {
    if (!text::has_unstorable_characters(t)) return;
    const int cursor = int(text::storable_text(QStringView(t).left(e->cursorPosition())).size());
    e->setText(text::storable_text(t));
    e->setCursorPosition(cursor);
  });
}

void keep_storable(QPlainTextEdit* e) {
  if (e->property(kept_storable).toBool()) return;
  e->setProperty(kept_storable, true);
  QObject::connect(e, &QPlainTextEdit::textChanged, e, [e] {
    const QString t = e->toPlainText();
    if (text::has_unstorable_characters(t)) e->setPlainText(text::storable_text(t));
  });
}
}  // namespace

void Screen::showEvent(QShowEvent* e) {
  // Entry fields and buttons take the arrow keys for moving between controls;
  // lists and drop lists keep them for their own rows.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractButton*>(w))
      w->installEventFilter(this);
    // Drop lists and spin boxes have entries of their own inside them, found here too.
    if (auto* line = qobject_cast<QLineEdit*>(w)) keep_storable(line);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) keep_storable(memo);
    // A wheel turned to scroll a long form would otherwise change whichever drop list,
    // number or date passes under the pointer: there only a control the clerk picked takes it.
    if ((qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) && scrolling_area_of(w, this)) {
      w->setFocusPolicy(Qt::StrongFocus);
      w->setProperty(wheel_when_focused, true);
      w->installEventFilter(this);
    }
  }
  // A title bar cuts a long title: the window opens as wide as its title needs,
  // beside the icon and the three buttons, in the bold face of most window managers.
  QFont title_font = font();
  title_font.setBold(true);
  const int title_width = QFontMetrics(title_font).horizontalAdvance(windowTitle().trimmed()) + 120;
  if (width() < title_width) resize(qMin(title_width, screen_room_width), height());
  QDialog::showEvent(e);
  if (!unchanged_taken_) mark_unchanged();
}

void Screen::ask_before_leaving_changes(QWidget* watched, const QString& question) {
  watched_ = watched;
  leave_question_ = question;
  if (isVisible()) mark_unchanged();
}

QStringList Screen::values_now() const {
  QStringList out;
  for (const QWidget* w : (watched_ ? watched_ : static_cast<const QWidget*>(this))->findChildren<QWidget*>()) {
    if (auto* line = qobject_cast<const QLineEdit*>(w)) out << line->text();
    else if (auto* memo = qobject_cast<const QPlainTextEdit*>(w)) out << memo->toPlainText();
    else if (auto* combo = qobject_cast<const QComboBox*>(w)) out << QString::number(combo->currentIndex()) + combo->currentText();
    else if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) out << spin->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w); b && b->isCheckable()) out << (b->isChecked() ? "1" : "0");
  }
  return out;
}

void Screen::mark_unchanged() {
  unchanged_ = values_now();
  unchanged_taken_ = true;
}

bool Screen::holds_changes() const { return unchanged_taken_ && values_now() != unchanged_; }

bool Screen::may_leave() {
  if (leave_question_.isEmpty() || !holds_changes()) return true;
  return ask_yes_no(leave_question_);
}

void Screen::closeEvent(QCloseEvent* e) {
  if (!may_leave()) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

namespace {

// A drop list as wide as its longest entry (an address of a hundred letters in the
// department's lists) would widen the window past a small screen: it stays as wide as a
// short entry, and its open list shows the entries whole.
void keep_drop_lists_narrow(QWidget* screen) {
  constexpr int widest = 20;  // letters
  for (QComboBox* c : screen->findChildren<QComboBox*>()) {
    if (c->sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon) continue;
    int longest = 0;
    for (int i = 0; i < c->count(); ++i) longest = qMax(longest, int(c->itemText(i).trimmed().size()));
    if (longest > widest) keep_narrow(c, widest);
  }
}

}  // namespace

void keep_narrow(QComboBox* drop, int letters) {
  drop->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  drop->setMinimumContentsLength(letters);
  drop->view()->setMinimumWidth(drop->view()->sizeHintForColumn(0) + drop->view()->verticalScrollBar()->sizeHint().width());
}

void Screen::setVisible(bool visible) {
  // Before the window shows, so the moved controls show with it.
  if (visible && !scroll_checked_) {
    scroll_checked_ = true;
    keep_drop_lists_narrow(this);
    scroll_body_when_tall();
  }
  QDialog::setVisible(visible);
}

namespace {

// Holds the part of a window above its buttons when the window is taller or wider
// than a small screen: as large as its content up to `max_size`, scrolling beyond it;
// sideways only when the content is wider than the screen, so a window that fits
// across stays as wide as its content.
class FittingScrollArea : public QScrollArea {
 public:
  FittingScrollArea(QWidget* content, QSize max_size, QWidget* parent)
      : QScrollArea(parent), max_height_(max_size.height()), max_width_(max_size.width()) {
    setWidget(content);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(content->minimumSizeHint().width() > max_width_ ? Qt::ScrollBarAsNeeded
                                                                                  : Qt::ScrollBarAlwaysOff);
  }
  QSize sizeHint() const override { return around(widget()->sizeHint()); }
  QSize minimumSizeHint() const override { return around(widget()->minimumSizeHint()); }

 private:
  QSize around(QSize content) const {
    const int bar = content.height() > max_height_ ? verticalScrollBar()->sizeHint().width() : 0;
    const int under = content.width() > max_width_ ? horizontalScrollBar()->sizeHint().height() : 0;
    return QSize(qMin(content.width() + bar, max_width_) + 2 * frameWidth(),
                 qMin(content.height() + under, max_height_) + 2 * frameWidth());
  }
  int max_height_, max_width_;
};

}  // namespace

void Screen::scroll_body_when_tall() {
  auto* box = qobject_cast<QBoxLayout*>(layout());
  if (!box || box->count() < 2) return;
  const QSize least = minimumSizeHint();
  if (least.height() <= screen_room_height && least.width() <= screen_room_width) return;
  // Everything above the last row (the buttons) scrolls; the buttons stay in sight.
  auto* moved = new QVBoxLayout;
  moved->setContentsMargins(0, 0, 0, 0);
  while (box->count() > 1) {
    QLayoutItem* item = box->takeAt(0);
    if (QLayout* l = item->layout()) {
      l->setParent(nullptr);
      moved->addLayout(l);
    } else if (QWidget* w = item->widget()) {
      moved->addWidget(w);
      delete item;
    } else {
      moved->addItem(item);
    }
  }
  const int buttons = box->itemAt(0)->sizeHint().height() + box->spacing() + 2 * box->contentsMargins().top();
  auto* inner = new QWidget;
  inner->setLayout(moved);
  const int sides = box->contentsMargins().left() + box->contentsMargins().right();
  box->insertWidget(0, new FittingScrollArea(inner, QSize(screen_room_width - sides - 16, screen_room_height - buttons - 16), this), 1);
  box->activate();  // the window's least size is now the scrolled one
  resize(qMin(width(), screen_room_width), qMin(height(), screen_room_height));
}

bool Screen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel && watched->property(wheel_when_focused).toBool()) {
    auto* w = static_cast<QWidget*>(watched);
    if (!holds_focus(w)) {
      if (QAbstractScrollArea* area = scrolling_area_of(w, this)) QCoreApplication::sendEvent(area->viewport(), event);
      return true;
    }
  }
  if (event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    if (k->modifiers() == Qt::NoModifier && (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)) {
      focusNextPrevChild(k->key() == Qt::Key_Down);
      return true;
    }
    // An entry would take Ctrl+Y as its own redo; on a screen it is the printer choice.
    if (k->key() == Qt::Key_Y && k->modifiers() == Qt::ControlModifier) {
      if (printer_key_) choose_printer(this);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void Screen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && !may_leave()) return;
  if (e->key() == Qt::Key_Y && e->modifiers() == Qt::ControlModifier) {
    if (printer_key_) choose_printer(this);
    return;
  }
  QDialog::keyPressEvent(e);
}

QString record_title(const QString& base, const QString& flags, RightsWord word) {
  return base + (word == RightsWord::dotted ? QStringLiteral("İEDS:") : QStringLiteral("IEDS:")) + flags;
}

void move_layout_into(QWidget* page, QBoxLayout* from, int keep_last) {
  auto* to = new QVBoxLayout(page);
  to->setContentsMargins(0, 0, 0, 0);
  std::function<void(QLayout*)> adopt = [&](QLayout* l) {
    for (int i = 0; i < l->count(); ++i) {
      QLayoutItem* it = l->itemAt(i);
      if (QWidget* w = it->widget()) w->setParent(page);
      else if (QLayout* sub = it->layout()) adopt(sub);
    }
  };
  while (from->count() > keep_last) {
    const int stretch = from->stretch(0);
    QLayoutItem* it = from->takeAt(0);
    if (QWidget* w = it->widget()) {
      w->setParent(page);
      to->addWidget(w, stretch);
      delete it;
    } else if (QLayout* l = it->layout()) {
      adopt(l);
      to->addLayout(l, stretch);
    } else {
      to->addItem(it);
    }
  }
}

QTabWidget* into_tabs(QWidget* owner, QBoxLayout* box, int keep_last, const QString& first_caption, QWidget* second,
                      const QString& second_caption) {
  auto* tabs = new QTabWidget(owner);
  tabs->setObjectName(QStringLiteral("TABS"));
  auto* first = new QWidget(tabs);
  move_layout_into(first, box, keep_last);
  tabs->addTab(first, first_caption);
  tabs->addTab(second, second_caption);
  box->insertWidget(0, tabs);
  return tabs;
}

}  // namespace ui

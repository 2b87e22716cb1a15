#pragma once
// The base of every screen: a modal dialog with the keys of the house (Up and
// Down move between controls, Ctrl+Y chooses the printer).
#include <QDialog>
#include <QString>
#include <QStringList>

class QPushButton;
class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace ui {

class Screen : public QDialog {
  Q_OBJECT
 public:
  explicit Screen(const QString& title, QWidget* parent = nullptr);

  // A button whose objectName is its use label ("BKABUL").
  QPushButton* make_button(const QString& use_label, const QString& text);
  // Off: Ctrl+Y opens no printer choice here, and the printer chosen last stays.
  void set_printer_key(bool on) { printer_key_ = on; }
  // The accept and leave buttons at the foot of a form, right-aligned; leaving
  // closes the window. Returns the accept button, the default one.
  QPushButton* add_accept_row(QBoxLayout* layout, const QString& accept_text = QStringLiteral("Kabul"),
                              const QString& leave_text = QStringLiteral("Iptal"),
                              const QString& leave_label = QStringLiteral("BIPTAL"));

  // From now on Escape and the window's close button ask `question` first when the form
  // holds what it did not hold when it was shown (or last marked); "Hayır" keeps it open.
  // Only the controls inside `watched` count when it is given.
  void ask_before_leaving_changes(QWidget* watched = nullptr, const QString& question = QString::fromUtf8(leave_question));
  // What the form holds now is kept: after a write that leaves the form open.
  void mark_unchanged();
  // True when there is something leaving would lose.
  virtual bool holds_changes() const;
  // Asks the leave question when there is something to lose; true when the window may close.
  bool may_leave();

  static constexpr const char* leave_question = "Yapılan değişiklikler kaydedilmedi.\nÇıkmak istediğinizden emin misiniz?";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 public:
  void setVisible(bool visible) override;

 private:
  // A window taller or wider than a small screen scrolls what lies above its buttons.
  void scroll_body_when_tall();
  QStringList values_now() const;
  bool scroll_checked_ = false;
  bool printer_key_ = true;
  QString leave_question_;  // empty: the window closes without asking
  QWidget* watched_ = nullptr;
  QStringList unchanged_;
  bool unchanged_taken_ = false;
};

// The smallest screen of the department's workstations, less its panel and the title bar.
inline constexpr int screen_room_width = 1366;
inline constexpr int screen_room_height = 768 - 70;

// A drop list as wide as `letters` whatever its entries; its open list shows them whole.
void keep_narrow(QComboBox* drop, int letters);

// The word before the four flags of a record screen's title: most screens write
// "IEDS:", some "İEDS:".
enum class RightsWord { plain, dotted };
// Composes the title of a record screen: "... - IEDS:" followed by the four flags.
QString record_title(const QString& base, const QString& rights_group_flags, RightsWord word = RightsWord::plain);

// Moves what a layout holds, but its last `keep_last` items, onto `page` (the
// first tab of a window that gains tabs), keeping its order and stretch.
void move_layout_into(QWidget* page, QBoxLayout* from, int keep_last = 0);
// Tabs ("TABS") in place of what `box` held: that on the first tab, `second` on
// the next; its last `keep_last` items (the buttons under both) stay below.
QTabWidget* into_tabs(QWidget* owner, QBoxLayout* box, int keep_last, const QString& first_caption, QWidget* second,
                      const QString& second_caption);

}  // namespace ui

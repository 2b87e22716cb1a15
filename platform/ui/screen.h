#pragma once
// The base of every screen: a modal dialog with the keys of the house (Up and
// Down move between controls, Ctrl+Y chooses the printer).
#include <QDialog>
#include <QString>

class QPushButton;
class QLabel;
class QLineEdit;

namespace ui {

class Screen : public QDialog {
  Q_OBJECT
 public:
  explicit Screen(const QString& title, QWidget* parent = nullptr);

  // A button whose objectName is its use label ("BKABUL").
  QPushButton* make_button(const QString& use_label, const QString& text);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
};

// Composes the title of a record screen: "... - IEDS:" followed by the four flags.
QString record_title(const QString& base, const QString& rights_group_flags);

}  // namespace ui

#pragma once
// The window every official form to an outside body is built on: the person is
// chosen from the staff list or by number, the photo shows, the person popup
// opens the person's record screens, and the screen adds its own fields and
// output. Nothing of the window writes to the database. A screen declares what
// differs in a FormDecl and fills in its own part through the accessors.
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "frame/letter_rules.h"
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/ui/screen.h"

class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace frame {
class CodeList;
}
namespace person {
class RegistryNumberCombo;
}
namespace ui {
class PhotoControl;
}

namespace forms {

enum class Chooser {
  staff_list,    // a drop list over ADSOYQUE into which a number may be typed
  number_entry,  // a plain entry
};

struct FormDecl {
  QString procedure;  // "askbir"
  QString title;      // the window title as the menu opens it
  Chooser chooser = Chooser::staff_list;
  bool find_button = true;  // "BBUL" beside the number; Enter acts as it
  QString find_caption = QStringLiteral("Bul");
  // Staff list: the ADSOYQUE fields shown, with their headings.
  std::vector<std::pair<QString, QString>> staff_columns;
  QString photo_name = QStringLiteral("RESIM");
  QString output_button = QStringLiteral("BWORD");  // clicked by the popup's "Yaz"
  bool arrow_keys = true;  // Up and Down move between controls
  bool print_tab = false;  // tabs "Bilgi" and "Döküm"
  QString info_caption = QStringLiteral("Bilgi"), print_caption = QStringLiteral("Döküm");
};

using frame::may_choose;

class FormWindow : public ui::Screen {
  Q_OBJECT
 public:
  FormWindow(const FormDecl& decl, frame::ScreenContext& context);

  const FormDecl& decl() const { return decl_; }
  frame::ScreenContext& context() { return context_; }
  frame::Lookups& lookups() { return lookups_; }

  // The screen's own fields, below the chooser on the "Bilgi" tab.
  QGridLayout* own_grid() { return own_; }
  // The second column beside them (letter block, official, initials).
  QGridLayout* side_grid() { return side_; }
  // The "Döküm" tab's layout; null without one.
  QVBoxLayout* print_page() { return print_; }
  // Output buttons go here, before "Çıkış".
  QPushButton* add_button(const QString& use_label, const QString& caption, const std::function<void()>& on_click);
  // A button that acts on the chosen person: it gets the accepted person (see take_person)
  // and does nothing after a refusal.
  QPushButton* add_person_button(const QString& use_label, const QString& caption,
                                 const std::function<void(qint64)>& on_click);

  // The number in the field as typed (0 when empty).
  qint64 sic_num() const;
  void set_sic_num(qint64 sic_num);
  ui::PhotoControl* photo() { return photo_; }

  // The person selection: runs when the number is accepted (a pick, Enter, "BBUL")
  // and the staff rule lets it through.
  std::function<void(qint64)> on_select;

  // A control's text by its use name: entries, drop lists, multi-line texts.
  QString text(const QString& name) const;
  void set_text(const QString& name, const QString& value);

  // Accepts the number in the field: the staff rule, then the selection.
  // False when the rule refused it.
  bool accept_number();
  // The person the window acts on: the accepted number; a number typed since is
  // accepted first, and a refused one gives none. 0 with an empty field.
  std::optional<qint64> take_person();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void show_popup();

  FormDecl decl_;
  frame::ScreenContext& context_;
  frame::Lookups lookups_;
  person::RegistryNumberCombo* staff_ = nullptr;
  QLineEdit* number_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  QGridLayout* own_ = nullptr;
  QGridLayout* side_ = nullptr;
  QVBoxLayout* print_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  qint64 accepted_ = 0;  // the last number the staff rule let through
};

}  // namespace forms

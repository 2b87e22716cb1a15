#pragma once
// Screen 123, the HITAP preparation window: a unit (or one person), a category
// and the working staff or the leavers; Find builds the category's records,
// TXT writes them as the category's ';' file. The window writes nothing to
// the database.
#include <array>
#include <vector>

#include "exchange/hitap/records.h"
#include "exchange/hitap/selection.h"
#include "frame/screen_registry.h"
#include "platform/ui/screen.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class QLabel;

namespace ui {
class DateField;
class ListBox;
class PhotoControl;
}  // namespace ui

namespace hitap {

// The categories this window builds; the others stay disabled until their builders come.
bool live_category(int category);

class HitapScreen : public ui::Screen {
 public:
  explicit HitapScreen(frame::ScreenContext& context);

  // The records of a category's last build in this window (1 to 8).
  const std::vector<Record>& records(int category) const { return lists_[size_t(category - 1)]; }
  int category() const { return category_; }
  // Records of the last build or lines of the last write.
  int row_counter() const { return progress_.counter; }

 private:
  void choose_unit(int row);
  void choose_category(int category);
  void find();
  void write_text();
  void show_list();
  void sort_by_header(int column);
  void row_moved(int row);
  void open_person(const QString& procedure);
  qint64 selected_sic_num(QString* cal = nullptr) const;
  RunInputs inputs() const;
  QString unit_code_text() const;

  frame::ScreenContext& context_;
  std::array<std::vector<Record>, category_count> lists_;
  int category_ = 1;
  BuildProgress progress_;

  ui::ListBox* units_ = nullptr;
  QLineEdit *fkod1_ = nullptr, *fk2_ = nullptr, *sic_num_ = nullptr;
  ui::DateField* ayrtar_ = nullptr;
  QButtonGroup *tero_ = nullptr, *secxx_ = nullptr;
  QCheckBox *md35_ = nullptr, *ayrx_ = nullptr, *hbta_ = nullptr, *sttt_ = nullptr;
  ui::DateField *hbta1_ = nullptr, *hbta2_ = nullptr;
  QLineEdit *st1_ = nullptr, *st2_ = nullptr, *pth_ = nullptr, *dos_adi_ = nullptr;
  ui::ListBox* list_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
  QPlainTextEdit* txx_ = nullptr;
  QProgressBar* pb_ = nullptr;
  QPushButton* find_ = nullptr;
  QLabel* record_dates_ = nullptr;  // the dates and law the category's records carry, from the settings
};

// The procedure `hitap`.
void hitap_screen(frame::ScreenContext& context);

}  // namespace hitap

#pragma once
// The screens of the pay reference data and their registration.
#include <vector>

#include "frame/screen_registry.h"
#include "platform/ui/list_box.h"
#include "platform/ui/screen.h"
#include "reference/pay_reference.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QRadioButton;
class QSpinBox;

namespace reference {

// The salary accrual view ("MAAŞ TAHAKKUK BİLGİLERİ").
class AccrualScreen : public ui::Screen {
  Q_OBJECT
 public:
  explicit AccrualScreen(frame::ScreenContext& context);

  void search();           // the search button
  void month_constants();  // "Katsayı": the chosen month's constants for the highlighted row's next payslip
  void payslip();          // "Maaş Bordro"
  ui::ListBox* list() const { return list_; }
  const AccrualRow* selected() const;

 private:
  void selection_kind_changed();
  void show_photo();
  void open_person_screen(const QString& procedure, int rights_group);
  AccrualRow* row_at(int list_row);

  frame::ScreenContext& context_;
  QSpinBox *month_ = nullptr, *year_ = nullptr;
  QComboBox *units_ = nullptr, *titles_ = nullptr;
  QLineEdit *unit_ = nullptr, *title_ = nullptr, *sic_num_ = nullptr;
  QRadioButton *by_unit_ = nullptr, *by_title_ = nullptr, *by_sic_ = nullptr;
  QProgressBar* progress_ = nullptr;
  ui::ListBox* list_ = nullptr;
  QLabel* photo_ = nullptr;
  std::vector<AccrualRow> rows_;  // by list row id
};

// `title` (0: none) limits the list and loads it at once; the degree and the third value are not used.
void pekgos(db::Database& db, const frame::LoginState& state, double degree = 0, double title = 0, double third = 0,
            QWidget* parent = nullptr);
void pude(db::Database& db, const frame::LoginState& state, QWidget* parent = nullptr);
// `sic_num` (0: everybody) limits the list and loads it at once.
void kadtlp(db::Database& db, const frame::LoginState& state, qint64 sic_num = 0, QWidget* parent = nullptr);
void m_sabit(db::Database& db, const frame::LoginState& state, QWidget* parent = nullptr);
void m_tahak(frame::ScreenContext& context);

// pekgos, pude, kadtlp, m_sabit and m_tahak in the screen registry.
void register_pay_screens();

}  // namespace reference

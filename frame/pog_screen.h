#pragma once
// The outbox browser ("VERİ AKIŞI") and the renumbering tool ("FİLE AKTARMA").
#include <vector>

#include "frame/login_state.h"
#include "frame/outbox.h"
#include "platform/db/database.h"
#include "platform/ui/list_box.h"
#include "platform/ui/screen.h"

namespace ui {
class DateField;
}

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace frame {

class PogScreen : public ui::Screen {
  Q_OBJECT
 public:
  PogScreen(db::Database& db, const LoginState& state, QWidget* parent = nullptr);

  // The search button: checks the input, then fills the list.
  void search();
  // F5 and F9 on the selected entry.
  void send_again();
  void mark_passive();

  ui::ListBox* list() const { return list_; }
  const std::vector<OutboxEntry>& entries() const { return entries_; }
  // The entry shown at a list position, or nullptr.
  const OutboxEntry* entry_at(int row) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  OutboxSearch input() const;
  QVariantList values_of(const OutboxEntry& e) const;
  void show_selected();
  void mark(bool passive);

  db::Database& db_;
  const LoginState& state_;
  ui::ListBox* list_ = nullptr;
  ui::DateField *from_ = nullptr, *to_ = nullptr;
  QLineEdit *sic_num_ = nullptr, *method_ = nullptr, *user_ = nullptr,
            *tc_num_ = nullptr, *note_ = nullptr;
  QRadioButton *by_sic_ = nullptr, *by_tc_ = nullptr, *by_date_ = nullptr;
  QPushButton* search_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QProgressBar* progress_ = nullptr;
  std::vector<OutboxEntry> entries_;  // by list row id
};

class AktarScreen : public ui::Screen {
  Q_OBJECT
 public:
  AktarScreen(db::Database& db, const LoginState& state, QWidget* parent = nullptr);
  // "Kabul": renumbers and reports the outcome.
  RenumberResult run();

 private:
  db::Database& db_;
  const LoginState& state_;
  QLineEdit* counter_ = nullptr;
};

void pog(db::Database& db, const LoginState& state, QWidget* parent = nullptr);
void aktar(db::Database& db, const LoginState& state, QWidget* parent = nullptr);

}  // namespace frame

#pragma once
// The contract-staff decree form: mode 1 adds a decree for a person, mode 2
// changes the row the register read. Nothing is written before "Kabul".
#include <optional>

#include "decrees/sozkar.h"
#include "person/person_form.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace decrees {

class ContractDecreeForm : public person::PersonForm {
 public:
  ContractDecreeForm(frame::ScreenContext& context, int mode, qint64 sic_num, const std::optional<db::Record>& row);
  // The row "Kabul" wrote, once it has.
  const std::optional<db::Record>& written() const { return written_; }
  // The form's values as the sheet takes them.
  ContractSheetInput sheet_input();
  const QStringList& education() const { return education_; }

 protected:
  void accept_pressed() override;
  void delete_pressed() override {}
  void cancel_pressed() override { exit_pressed(); }

 private:
  void build();
  QComboBox* picked(const QString& column, const std::vector<frame::Choice>& choices, int width = 0);
  void fill();
  void show_education();
  void add_duty_place_note();

  frame::Lookups lookups_;
  std::optional<db::Record> written_;
  QStringList education_;
  QPushButton* from_person_ = nullptr;
  QComboBox *oad_ = nullptr, *gad_ = nullptr, *gor_ana_name_ = nullptr;
  QLineEdit *ounvan_ = nullptr, *rektora_ = nullptr, *gunvan_ = nullptr, *genseka_ = nullptr;
  QCheckBox *ra_ = nullptr, *ga_ = nullptr;
};

}  // namespace decrees

#pragma once
// The registers of the decrees with a before and an after state and their
// decree form. The academic register `yakkar` is one declaration of them; the
// administrative one is another YkarVariant.
#include <memory>
#include <optional>

#include "decrees/decree_register.h"
#include "decrees/decree_sheet.h"
#include "decrees/ykar_calc.h"
#include "frame/register_frame.h"
#include "frame/screen_registry.h"
#include "person/person_form.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace decrees {

inline const QString years_of_place[4] = {QStringLiteral(" (1 Yıl için)"), QStringLiteral(" (2 Yıl için)"),
                                          QStringLiteral(" (3 Yıl için)"), QString()};

struct YkarInput : person::PersonListState {
  YkarInput(db::Database& db, frame::LoginState& state, const YkarVariant& variant)
      : PersonListState(db, state), variant(variant) {}
  const YkarVariant& variant;
  DecreeFilter filter;
  int add_kind = 0;                      // the kind the register passes to an add
  std::function<qint64()> selected_sic;  // the typed number, else the chosen row's
};

frame::RegisterDecl ykar_register_decl(std::shared_ptr<YkarInput> in);

// The decree form: mode 1 adds a decree of `kind` for `sic_num`, mode 2
// changes `row`. Nothing is written before "Kabul".
class YkarDecreeForm : public person::PersonForm {
 public:
  YkarDecreeForm(const YkarVariant& variant, frame::ScreenContext& context, int mode, int kind, qint64 sic_num,
                 const std::optional<db::Record>& row);
  // The row "Kabul" wrote, once it has.
  const std::optional<db::Record>& written() const { return written_; }
  const YkarForm& calculation() const { return calc_; }
  int years_option() const;
  void choose_years(int option);  // 1 to 4, as the option is accepted; the academic form only
  // The approval sheet's values: the form's as they stand, stored or not.
  DecreeSheetInput sheet_input();

 protected:
  void accept_pressed() override;
  void delete_pressed() override {}
  void cancel_pressed() override { exit_pressed(); }

 private:
  void build();
  QComboBox* picked(const QString& column, const std::vector<frame::Choice>& choices, int width = 0);
  void into_calc();
  void from_calc();
  bool needs_number();
  void from_person(bool previous_decree);
  void new_registry_number();
  void show_hitap_name();
  void approval_sheet_pressed();
  void show_unit_names(bool by_cadre_record);
  QString kind_name(int kind);

  const YkarVariant& variant_;
  frame::Lookups lookups_;
  YkarForm calc_;
  std::optional<db::Record> written_;
  QComboBox* kind_name_ = nullptr;
  QLabel *hit_name_ = nullptr, *kad_ana_name_ = nullptr, *gor_ana_name_ = nullptr;
  QRadioButton *drm_cadre_ = nullptr, *drm_staff_ = nullptr;
  QButtonGroup* years_ = nullptr;
  QString pgen_aci_;  // neither stored nor printed
  QPushButton *from_person_ = nullptr, *from_previous_ = nullptr;
};

void ykar_register(const YkarVariant& variant, frame::ScreenContext& context, qint64 sic_num);
void yakkar(frame::ScreenContext& context, qint64 sic_num);
void yidkar(frame::ScreenContext& context, qint64 sic_num);
void register_ykar_screens();

}  // namespace decrees

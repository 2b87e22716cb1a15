#pragma once
// The cadre record screen `qpr` (212) on the single-record person form: the
// record's fields, the service-record line, the unit trees and the panels.
#include <QDate>
#include <vector>

#include "person/person_form.h"
#include "person/qpr.h"
#include "person/qpr_panels.h"
#include "person/unit_tree.h"

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;

namespace ui {
class ListBox;
}

namespace person {

class QprScreen : public PersonForm {
  Q_OBJECT
 public:
  explicit QprScreen(frame::ScreenContext& context, QWidget* parent = nullptr);

  // The screen's values beside SCR.
  ServiceLine line() const;
  const CadrePanels& panels() const { return panels_; }
  UnitTree* unit_tree(int which) const { return trees_[size_t(which)]; }  // 0 cadre, 1 duty, 2 old unit
  ui::ListBox* service_lines() const { return lines_; }
  ui::ListBox* duties() const { return duties_; }
  ui::ListBox* specialisation() const { return periods_; }
  QPushButton* reminder() const { return reminder_; }
  // The background of a panel style in the service record (true) or the duties list.
  static QColor style_colour(int style, bool service_record);
  // The records popup of the loaded person, as its icon opens it.
  void open_records_popup(const QPoint& at);

 protected:
  bool may_choose(qint64 sic_num) override;
  void person_read(bool found) override;
  bool offers_new_person() override;
  void new_person_taken() override;
  void cleared() override;
  void accept_pressed() override;
  void delete_pressed() override;
  void cancel_pressed() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* build_form();
  QWidget* build_line();
  QWidget* build_panels();
  QLineEdit* title_field(QGridLayout* grid, int row, int col, const QString& label, const QString& column,
                         const frame::CodeList& titles, bool sets_line);
  QLineEdit* line_entry(const QString& name, int chars, bool date = false);
  void take_title(const QString& column, bool sets_line);
  void select_title(const QString& column, qint64 code);
  void set_reason_list(qint64 title);
  void reason_chosen(int index);
  void reason_typed();
  void lock_dates(int which);  // 1: end date locked, 2: start date locked, 0: both open
  void show_extras();  // check boxes, options and labels from SCR
  void take_extras();
  void show_line(const ServiceLine& l);
  void show_panels();
  void clear_panels();
  // Shows one triple's tree; `reposition` walks it to what the triple's entries hold.
  void show_tree(int which, bool reposition);
  void unit_chosen(int which, const UnitTriple& u);
  void open_procedure(const QString& procedure, int program_right);
  bool take_all();
  frame::Lookups lookups();

  frame::ScreenContext& context_;
  frame::ScreenContext own_;  // what this screen gives the screens it opens
  CadrePanels panels_;
  std::vector<UnitNode> units_;
  std::vector<UnitTree*> trees_;
  std::vector<QLabel*> tree_captions_;
  std::vector<QLineEdit*> main_unit_fields_;
  QLabel *adsoy_ = nullptr, *tc_ = nullptr, *user_ = nullptr, *date_ = nullptr, *kim_aci_ = nullptr,
         *yan_dal_ = nullptr, *ekgost_ = nullptr, *class_kad_ = nullptr, *class_gor_ = nullptr;
  QCheckBox *md35_ = nullptr, *sk4046_ = nullptr, *sovv_ = nullptr;
  QButtonGroup *trf_ = nullptr, *uni_ = nullptr;
  QComboBox *reasons_ = nullptr, *start_reasons_ = nullptr;
  QComboBox* cal_adi_ = nullptr;
  const frame::CodeList* reason_list_ = nullptr;
  QLineEdit *bas_ = nullptr, *bit_ = nullptr, *kon_ = nullptr, *ttar_ = nullptr, *xseb_ = nullptr, *gorev_ = nullptr,
            *onc_yer_ = nullptr, *pua_maa_ = nullptr;
  qint64 gen_kod_ = 0;
  QString xsebep_;  // the reason text of the line: chosen, typed or loaded
  QString sin_adi_;
  ui::ListBox *lines_ = nullptr, *duties_ = nullptr, *periods_ = nullptr;
  QPushButton* reminder_ = nullptr;
  QLabel* periods_caption_ = nullptr;
  std::vector<QLabel*> total_cells_;  // four per row of total_rows()
};

void qpr(frame::ScreenContext& context, qint64 sic_num);
// Registers qpr with the frame's screen registry.
void register_cadre_screens();

}  // namespace person

#pragma once
// The grid the cadre-record forms (leavers, guest staff, the cadre record, the
// leaving form) lay their fields on. The grid knows each row's labels, columns
// and widths; a form declares which rows it shows and in which order.
#include <QString>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace frame {
class CodeLists;
}

namespace person {

class PersonForm;

// The dates the forms show (label and column), by column name.
enum class CadreDate { MEM_TAR, KAD_TAR, ASA_TAR, UNI_TAR, UNV_TAR, SON_TAR };
// The pay tracks: degree, step, date and, where shown, the indicator.
enum class PayTrack { ODE, KAZ, EME };

// A title row: the code entry (four digits, or five letters when `text`) and its
// title drop list (COLUMN_ADI) over UNVQ or, when `all_titles`, UNVTUMQ.
struct CadreTitle {
  const char* label;
  const char* column;
  bool text = false;
  bool all_titles = false;
};

class CadreGrid {
 public:
  CadreGrid(PersonForm& form, QWidget* box, QGridLayout* grid) : form_(form), box_(box), grid_(grid) {}

  int row = 0;  // the next row the grid fills

  void label(const QString& text, int r, int c);
  // One title row each, the drop list spanning three columns; the drop lists with their entries.
  std::vector<std::pair<QComboBox*, QLineEdit*>> titles(std::initializer_list<CadreTitle> rows,
                                                        const frame::CodeLists* lists);
  // The six dates in the order given, three to a row.
  void dates(const std::array<CadreDate, 6>& order);
  // One row a track, in the order given; the indicator (five digits) after the date when asked.
  void pay_tracks(std::initializer_list<PayTrack> order, bool indicators);
  // The seniority row (days, months, years); the row it took.
  int seniority();
  // The cadre, duty and former units (main, sub, department entries); their main entries.
  std::array<QLineEdit*, 3> units();
  // Beside the unit rows just laid: each unit's name (PREFIX_ADI), `span` columns wide.
  void unit_names(const std::array<QLabel**, 3>& names, int span);

 private:
  PersonForm& form_;
  QWidget* box_;
  QGridLayout* grid_;
};

}  // namespace person

#pragma once
// A list over a code list with a `FLG` field in which several entries are
// marked: a click, Space or Enter turns an entry's mark on or off, marked
// entries are shown highlighted. The marks are written into the list itself,
// the session's shared one, so they outlast the window and every other window
// showing the list sees them.
#include <QString>
#include <QTableView>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "reports/cadre/count_matrix.h"

namespace cadre {

struct MarkColumn {
  QString field;
  QString header;
  int digits = 0;  // numbers shown with at least this many digits
};

class UnitMarks : public QTableView {
 public:
  UnitMarks(frame::CodeList& list, std::vector<MarkColumn> columns, const QString& use_label, QWidget* parent);
  void toggle(int row);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
};

// `FCQLST`: the marks of the session's `main_unit_flag_queue` ("ANA", "   HIZMET ADI"
// and the mark), shared by every window showing it; an empty widget without lists.
QWidget* main_unit_marks(frame::ScreenContext& context, QWidget* parent);

// The entries whose `FLG` is not 0, in list order: `ANA_H`, `ALT_H`, `ABD_H`
// and `HIZ_ADI` as a row head (the name cut to 30 characters).
std::vector<MatrixRowHead> marked_units(const frame::CodeList& list, bool whole_main_unit);

}  // namespace cadre

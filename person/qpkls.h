#pragma once
// The cadre occupancy popup (`qpkls`): one cadre's allocated, used and empty
// positions as fkad holds them, and every active record that holds the cadre,
// shown as they are (the window does not reconcile them).
#include <QString>
#include <vector>

#include "frame/screen_registry.h"
#include "platform/ui/screen.h"
#include "reference/cadre_counts.h"

namespace ui {
class ListBox;
}

namespace person {

struct CadreOccupancy {
  QString SER_SAY = QStringLiteral("???"), KUL_SAY = QStringLiteral("???"), BOS_SAY = QStringLiteral("???");
  QString HIZ_ADI;  // the three level names, 90
  QString UNV_ADI;  // "Ünvan..: " + title + "  Derece..: " + degree
  std::vector<reference::CadreHolder> holders;
  int code = 0;  // of a failed holder read
};

CadreOccupancy load_cadre_occupancy(db::Database& db, const frame::LoginState& state, const reference::CadreKey& k);

class QpklsScreen : public ui::Screen {
  Q_OBJECT
 public:
  QpklsScreen(frame::ScreenContext& context, const reference::CadreKey& k, QWidget* parent = nullptr);
  ui::ListBox* holders() const { return list_; }
  const CadreOccupancy& occupancy() const { return data_; }

 private:
  void view_selected();

  frame::ScreenContext& context_;
  CadreOccupancy data_;
  ui::ListBox* list_ = nullptr;
};

void qpkls(frame::ScreenContext& context, const reference::CadreKey& k);

}  // namespace person

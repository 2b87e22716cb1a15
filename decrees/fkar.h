#pragma once
// `fkar` (15): the decree register and its decree form.
#include <memory>
#include <set>

#include "decrees/decree_register.h"
#include "frame/register_frame.h"
#include "frame/screen_registry.h"

namespace decrees {

inline const QString fkar_title = QStringLiteral(" KAYITLI KARARNAME LİSTESİ ( 15 - fkar )");
inline const QString decree_form_title = QStringLiteral("KARARNAME KAYDI (fkar)");
inline const QString registry_number_needed = QStringLiteral("Sicil No sıfırdan farklı olması gerekir..");
inline const QString decree_key_needed = QStringLiteral("Sicil No ve Kararname numarası sıfırdan farklı olması gerekir..");

struct FkarInput : person::PersonListState {
  using PersonListState::PersonListState;
  DecreeFilter filter;
  std::function<qint64()> selected_sic;  // the typed number, else the list's current row's
  // Decrees the form stored while the list is open: their row shows the decree's own wording.
  std::set<std::pair<qint64, qint64>> worded;
  // The third line under the Secretary General's name on the sheet: the open form's own.
  QString PGEN_ACI;
};

frame::RegisterSpec fkar_spec(std::shared_ptr<FkarInput> in);

void fkar(frame::ScreenContext& context, qint64 sic_num);
void register_screens();

}  // namespace decrees

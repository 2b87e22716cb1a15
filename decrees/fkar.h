#pragma once
// `fkar` (15): the decree register and its decree form.
#include <memory>
#include <set>

#include "decrees/cover_letter.h"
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
  std::function<const db::Record*()> current_row;  // the list's, or nullptr
  // The approval form's own steps: when the form opens, before its first
  // calculation, and whenever the person's records filled the form again.
  std::function<void(frame::RegisterForm&)> form_opening;
  std::function<void(const struct DecreeForm&)> person_filled;
  // The third line under the Secretary General's name on the sheet, and the cover
  // letter's inputs: the open form's own.
  QString PGEN_ACI;
  FormCoverLetter form_letter;
};

frame::RegisterDecl fkar_decl(std::shared_ptr<FkarInput> in);
// The decree form's own controls and events; the approval form leaves out the
// screens of the person's records, the register's sheet and cover letter, and
// keeps its officials and letter on a tab of its own.
void decorate_decree_form(frame::RegisterForm& form, std::shared_ptr<FkarInput> in, bool approval);

// What the approval register's browse does otherwise.
struct DecreeBrowse {
  QString procedure = QStringLiteral("fkar");
  bool every_user_edits = false;  // else only unit 99/2
  bool plain_count = false;       // "12" rather than "(12)"
  bool finder = false;            // the person finder left of "Ekle"
  bool no_kind_lists_all = false;
};
// The browse over `decl`, filled at once for a number not 0.
void run_decree_browse(frame::ScreenContext& context, std::shared_ptr<FkarInput> in, frame::RegisterDecl decl,
                       const DecreeBrowse& browse, qint64 sic_num);

void fkar(frame::ScreenContext& context, qint64 sic_num);
void register_screens();

}  // namespace decrees

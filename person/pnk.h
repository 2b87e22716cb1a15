#pragma once
// The identity and population record of staff under law 657 and academic
// staff (screen `pnk`, rights group 5): the stored pnk row beside the
// population registry's answer, saved with its change message, the person's
// web self-service account and the notification e-mail of a new person.
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "frame/login_state.h"
#include "frame/mailgnd.h"
#include "frame/outbox.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"

namespace person {

inline constexpr int pnk_rights_group = 5;

// The change message of an identity record, codes 1 (add) and 2 (change).
const frame::outbox::Layout<schema::Pnk>& identity_outbox_layout();

// One entry of the relatives list.
struct RelativeEntry {
  qint64 SIC_NUM = 0;
  qint64 TC_NUM = 0;
  QString AD_SOY;  // the chosen person's name
  qint64 TC_NUM1 = 0;
  QString YAKINLIK, AD, SOYAD;
  QDate DOG_TAR;
  QString CNSYT, MDNYT;
};

// What choosing a person reads: the row, the relatives, whether a cadre record is active.
struct IdentityView {
  int status = db::status::not_found;  // of the pnk read
  schema::Pnk row;
  std::vector<RelativeEntry> relatives;  // read only for a stored person
  bool active = false;                   // the person has an fpkad row
};
IdentityView load_identity_view(db::Database& db, qint64 sic_num);
// Whether the person has an active cadre record; only "not found" says no.
bool has_active_cadre(db::Database& db, qint64 sic_num);

// The first save check that fails: its message and the column that takes the focus.
struct SaveRefusal {
  QString message;
  QString focus;
};
std::optional<SaveRefusal> check_identity_save(const schema::Pnk& scr);

struct IdentitySave {
  int status = db::status::ok;  // -1 for a refusal
  QString focus;                // the column a refused check sends the focus to
  bool account_added = false;
  bool clear_form = false;  // the form empties itself after the save
  std::optional<frame::MailArgs> notification;  // to be sent now that the save is committed
};

// "Kabul" in mode 1 (add) or 2 (change): the checks, the objectionable-person
// warnings, then one unit of work: the pnk row, its change message and, for a
// new person without one, the web account. Every refusal and failure has
// been shown; on a failure nothing is stored.
IdentitySave save_identity(db::Database& db, const frame::LoginState& state, int mode, const schema::Pnk& as_read,
                           const schema::Pnk& scr, const frame::outbox::PayloadContext& context = {});

// "Sil": the right, the question, the delete. Relatives and web account stay.
// -1 for a refusal, delete_declined for No to the question.
inline constexpr int delete_declined = -2;
int delete_identity(db::Database& db, const frame::LoginState& state, const schema::Pnk& as_read,
                    int rights_group = pnk_rights_group);

// A fresh initial web password: six characters drawn at random.
QString new_web_password();

void pnk(frame::ScreenContext& context, qint64 sic_num);

// Registers pnk and mispnk with the frame's screen registry.
void register_identity_screens();

}  // namespace person

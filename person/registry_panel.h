#pragma once
// The population-registry answer beside a person's stored identity row: the
// read-only panel the identity screens fill from the registry, the words the
// registry uses for sex and marital status, the pull with its attempts, and
// "Aktar", which copies the answer into the form's working record.
#include <QString>
#include <functional>

#include "frame/identity_registry.h"
#include "frame/login_state.h"
#include "schema/catalogue.h"

namespace person {

// The registry pull is a program right of its own.
inline constexpr int registry_pull_right = 243;

// The identity screen reads the registry's words with Turkish letters, the
// other screens in plain letters ("Kadın" against "Kadin").
enum class WordForms { identity_screen, other_screens };

struct CodeWord {
  int code = 0;
  QString text;  // the display text
};
CodeWord sex_of_word(const QString& word, WordForms forms);
CodeWord marital_status_of_word(const QString& word, WordForms forms);

struct RegistryPanel {
  bool answered = false;  // the registry answered (whatever it held)
  QString XMR_AD, XMR_SOYAD, XMR_DOGTAR, XMR_ANNE, XMR_BABA, XMR_KIZAD, XMR_DOGYER, XMR_AIL_NUM, XMR_BIR_NUM,
      XMR_MAH_KOY, XMR_CILT, XMR_IL, XMR_ILCE, XMR_SER_NUM, XMR_KAY_NUM, XMR_VER_ILC_AD, XMR_VER_NED, XMR_VER_TAR,
      XMR_ADR_NO, XMR_IL_KOD2, XMR_IL2, XMR_ILC_KOD2, XMR_ILCE2, XMR_MAH_KOD, XMR_MAH, XMR_CSB_KOD, XMR_CSB, XMR_KAPI;
  // The old-style card's series and number: no position of the answer carries them.
  QString XMR_CUZ_SER, XMR_CUZ_NUM;
  QString tc_num;  // position 11, not shown
  int XXCIN_KOD = 0;
  QString XCIN_ACI;
  int XXMED_KOD = 0;
  QString XMED_ACI;

  bool has_name() const { return !XMR_AD.isEmpty() || !XMR_SOYAD.isEmpty(); }
};

RegistryPanel registry_panel(const frame::IdentityRegistryAnswer& answer, WordForms forms);

// A registry date text (day, month, four-digit year, any separators); no date for anything else.
QDate registry_date(const QString& text);

struct PullOptions {
  int attempts = 5;                     // the identity screen asks up to five times
  bool report_nothing_found = true;     // "Bilgiye ulaşılamadı.." after the last attempt
  WordForms forms = WordForms::identity_screen;
  std::function<void(int attempt)> attempt_started;  // the screen's counter SYC
};

// Asks the registry for the identity number of the form. Without program
// right 243 nothing is asked. Refusals and failures have been shown.
RegistryPanel pull_identity(db::Database& db, frame::IdentityRegistry& registry, const frame::LoginState& state,
                            const QString& tc_num, const PullOptions& options = {});

enum class TransferKind {
  identity_screen,  // pnk: the card serial, the maiden surname only into an empty one, the address block
  guest_staff,      // mispnk: the old card's series and number, the maiden surname always, no address block
};

// "Aktar": copies into the working record each field the answer holds; a
// field the answer leaves empty, and everything without an answer, keeps
// what the form has. Texts are cut to their columns. Returns the columns copied.
int transfer_registry_answer(const RegistryPanel& panel, schema::Pnk& scr, TransferKind kind);

}  // namespace person

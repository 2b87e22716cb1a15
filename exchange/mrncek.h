#pragma once
// `mrncek`: a person's stored identity row beside the population registry's
// answer, the answer copied into the row and saved as the identity screen
// saves a change (its right, its change message in the same unit of work).
// A list offers the persons whose parents' names are missing.
#include <QDate>
#include <QString>
#include <vector>

#include "frame/identity_registry.h"
#include "frame/screen_registry.h"
#include "schema/catalogue.h"

namespace exchange {

// The registry's side of the window, from one answer.
struct RegistrySide {
  QString ad, soyad, dogtar, anne, baba, kizad, dogyer, tc, ail_num, bir_num, mah_koy, cilt, il, ilce, kay_num,
      ver_ilc_ad, ver_ned, ver_tar, adr_no, il_kod2, il2, ilc_kod2, ilce2, mah_kod, mah, csb_kod, csb, kapi;
  int cin_kod = 0, med_kod = 0;
  QString cin_text, med_text;
  QString raw;  // the whole answer, MR_STR
};
RegistrySide registry_side(const frame::IdentityRegistryAnswer& answer);

struct CodedText {
  int code = 0;
  QString text;
};
// The registry's words for sex and marital status, compared exactly without trailing blanks.
CodedText sex_of(const QString& registry_text);
CodedText marital_status_of(const QString& registry_text);

// "Aktar": the registry's values into the row, each cut to its column; the
// address only into a row without one. The card series and number stay.
void take_over(const RegistrySide& side, schema::Pnk& row);

// The window's own checks before a save, empty when the row may be saved.
QString pull_refusal(const schema::Pnk& row);

// The save: the window's checks, then the identity screen's change (its right,
// checks, "PUT.." and the change message in one unit). The status; -1 for a refusal.
int save_pulled(db::Database& db, const frame::LoginState& state, const schema::Pnk& as_read, const schema::Pnk& row);

struct Candidate {
  qint64 sic_num = 0;
  QString tc_num, per_adi, soy_adi, bab_adi, ana_adi;
};
inline constexpr int candidate_limit = 100;
// "Liste bul": persons with an identity number of 11 characters ending in an
// even digit and neither parent's name, by registry number, at most 100, in one statement.
QString candidates_statement(db::Database& db);
std::vector<Candidate> candidates(db::Database& db, int* code = nullptr);

void mrncek(frame::ScreenContext& context, qint64 sic_num);
// With a registry of the caller's (the tests' stand-in).
void mrncek_with(frame::ScreenContext& context, frame::IdentityRegistry& registry);

}  // namespace exchange

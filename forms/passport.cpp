// The passport request's records and the family members' registry fetch.
#include "forms/passport.h"

#include "platform/text/text_utils.h"
#include "frame/letter_rules.h"
#include "person/fisci.h"

namespace forms {

namespace {


// A slot field the registry fills: its answer position and width.
struct AnswerField {
  QString FamilySlot::*field;
  int position;
  int width;
};
// Positions index the registry's answer and widths are in characters. TC_NUM is not in the table,
// so copying an answer leaves the number asked for untouched.
const AnswerField answer_fields[] = {
    {&FamilySlot::PER_ADI, 1, 25},  {&FamilySlot::SOY_ADI, 2, 25},  {&FamilySlot::DOG_TAR, 3, 12},
    {&FamilySlot::ANA_ADI, 5, 25},  {&FamilySlot::BAB_ADI, 7, 25},  {&FamilySlot::DOG_YER, 10, 20},
    {&FamilySlot::AIL_NUM, 17, 6},  {&FamilySlot::SIR_NUM, 18, 6},  {&FamilySlot::MAH_KOY, 19, 30},
    {&FamilySlot::CILT_NO, 20, 10}, {&FamilySlot::NUF_IL, 21, 20},  {&FamilySlot::NUF_ILC, 22, 20},
    {&FamilySlot::VER_YER, 29, 20}, {&FamilySlot::VER_TAR, 32, 12},
};
constexpr int marital_position = 14;
constexpr int spouse_attempts = 20;

}  // namespace

PassportPerson read_passport_person(db::Database& db, const frame::CodeLists* lists, qint64 sic_num, PassportKind kind) {
  PassportPerson p;
  p.identity.SIC_NUM = sic_num;
  p.identity_status = db.get(p.identity);
  // On a failure here cadre_status keeps its initial 0, so callers must test identity_status
  // first.
  if (p.identity_status != db::status::ok) return p;
  schema::Fpkad cadre;
  cadre.SIC_NUM = sic_num;
  p.cadre_status = db.get(cadre);
  if (p.cadre_status != db::status::ok) return p;
  p.title = cadre.KAD_UNV;
  p.degree = cadre.KAD_DER;
  if (kind == PassportKind::special) p.education = person::fisci_education_lines(db, lists, sic_num);
  return p;
}

// Service returns digits and words apart; special puts its whole statement in digits and leaves
// words empty. Degree 3 with title 150 names law 2547 and with title 250 law 657, while title 300
// gives just 3.
PassportDegree passport_degree(PassportKind kind, int title, int degree, frame::Lookups& lookups) {
  const QString d = QString::number(degree);
  if (kind == PassportKind::service) return {d, text::number_in_words(degree, lookups.code_text_fn())};
  const QString word = QStringLiteral(" (") + text::clip_blanks(lookups.code_text(1, 65, degree)) + QLatin1Char(')');
  if (title < 200) return {QStringLiteral("2547 sayılı Yasa, Kadro Derecesi : ") + d + word, {}};
  if (title < 300) return {QStringLiteral("657 sayılı D.M.K. , Kadro Derecesi : ") + d + word, {}};
  return {d, {}};
}

std::optional<QString> registry_marital_text(const QString& word) {
  static const std::pair<const char*, const char*> words[] = {
      {"Bekar", "Bekar"},
      {"Evli", "Evli"},
      {"Dul", "Dul"},
      {"Bosanmis", "Boşanmış"},
      {"EvliliginFeshi", "Evliliğin Feshi"},
      {"EvliliginIptali", "Evliliğin İptali"},
      {"Bilinmeyen", ""},
  };
  const QString w = text::clip_blanks(word);
  // The match is exact, case included. Bilinmeyen yields an empty text, which clears the slot,
  // whereas a word not in the table yields nullopt and leaves it alone.
  for (const auto& [from, to] : words)
    if (w == QLatin1String(from)) return QString::fromUtf8(to);
  return std::nullopt;
}

void apply_family_answer(FamilySlot& slot, const frame::IdentityRegistryAnswer& a, PassportKind kind) {
  // This field survives an unknown word, while the loop below overwrites its fields even with
  // empty text.
  if (const auto marital = registry_marital_text(a.at(marital_position))) slot.MED_ACI = marital->left(20);
  for (const AnswerField& f : answer_fields) slot.*(f.field) = a.at(f.position).left(f.width);
  if (kind == PassportKind::service) {
    // The registry has no series and number of the old identity card.
    slot.NUF_SER.clear();
    slot.NUF_NUM.clear();
  } else {
    slot.SER_NUM = a.MR_SER_NUM().left(10);
  }
}

int fetch_family_member(db::Database& db, frame::IdentityRegistry& registry, const frame::LoginState& login,
                        FamilySlot& slot, PassportKind kind, bool spouse) {
  int asked = 0;
  for (;;) {
    const frame::IdentityLookup l = frame::fetch_identity_from_registry(db, registry, login, 0, slot.TC_NUM);
    // Rounds that had nothing to ask are not counted, so the result is the number of questions put
    // to the registry.
    if (l.outcome != frame::IdentityOutcome::nothing_to_ask) ++asked;
    // The slot is written before the completeness test, so after 20 incomplete answers for a
    // spouse it still holds the last one.
    apply_family_answer(slot, l.answer, kind);
    // Only an answer without a parent's name is asked again: a failure would fail again.
    const bool complete = !l.answer.MR_BABA().isEmpty() && !l.answer.MR_ANNE().isEmpty();
    // Children leave after the first round; a spouse goes round again only on a successful answer
    // that lacks a parent's name.
    if (!spouse || !l.ok() || complete || asked >= spouse_attempts) return asked;
  }
}

}  // namespace forms

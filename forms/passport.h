#pragma once
// Passport requests to the police directorate: the service passport and the
// special passport, one screen design for both kinds. The person's identity,
// cadre and education come from the records, the family members from the
// population registry or by hand; the form's front and back pages are built
// from the fields as they stand on the screen. Nothing is written back.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "frame/identity_registry.h"
#include "frame/lookups.h"
#include "frame/screen_registry.h"
#include "platform/sheet/workbook.h"
#include "schema/catalogue.h"

namespace forms {

enum class PassportKind { service, special };

// One family member (member 1 the spouse, 2 to 4 the children): the slot of
// suffix member + 1 on the screen.
struct FamilySlot {
  QString TC_NUM, SOY_ADI, PER_ADI, BAB_ADI, ANA_ADI, DOG_YER, DOG_TAR, MED_ACI, NUF_IL, NUF_ILC, MAH_KOY, CILT_NO,
      AIL_NUM, SIR_NUM, VER_YER, VER_TAR;
  QString NUF_SER, NUF_NUM;  // service
  QString SER_NUM;           // special
  bool operator==(const FamilySlot&) const = default;
};

// The fields the pages read, as the screen shows them.
struct PassportFields {
  schema::Pnk SCR;  // the working copy of the person's identity row
  qint64 SIC_NUM = 0;
  QString MED_ACI, TARIH, UNV_ADI, KAD_DER, KAD_DER_ACI, ULK_ADI, OGR_ADR1, OGR_ADR2, EGI_D1;
  QDate BAS_TAR, BIT_TAR;
  QString POL_ADI, POL_UNV, PON_ADI, PON_UNV;
  std::array<FamilySlot, 4> members;
};

// What the find reads for a registry number, in at most three statements.
struct PassportPerson {
  int identity_status = 0;  // of the pnk row; ok when found
  schema::Pnk identity;
  int cadre_status = 0;  // of the fpkad row; leavers have none
  int title = 0, degree = 0;
  QStringList education;  // the special screen's lines, in graduation order
};
PassportPerson read_passport_person(db::Database& db, const frame::CodeLists* lists, qint64 sic_num, PassportKind kind);

// The degree field and its words: service the digits and the words; special a
// statement by the law of the title (below 200 academic, 200 to 299 civil servant).
struct PassportDegree {
  QString digits, words;
};
PassportDegree passport_degree(PassportKind kind, int title, int degree, frame::Lookups& lookups);

// The registry's marital word as the form writes it; nullopt leaves the slot's text.
std::optional<QString> registry_marital_text(const QString& word);
// A registry answer into a slot: each value cut to the slot's width, dates kept as
// the registry writes them; an empty answer empties the copied fields.
void apply_family_answer(FamilySlot& slot, const frame::IdentityRegistryAnswer& answer, PassportKind kind);
// Fills the slot from the registry by its identity number. The spouse is asked
// again, up to 20 times in all, while an answer lacks a parent's name; a failure
// is shown once and not repeated. The number of questions asked.
int fetch_family_member(db::Database& db, frame::IdentityRegistry& registry, const frame::LoginState& login,
                        FamilySlot& slot, PassportKind kind, bool spouse);

// The telephone and e-mail line of the service front page.
QString contact_line(const schema::Pnk& scr);
// The nine fixed statements of the special front page on the cadre degree.
const QStringList& degree_statements();

sheet::Workbook build_passport_front_page(const PassportFields& f, PassportKind kind);
sheet::Workbook build_passport_back_page(const PassportFields& f, PassportKind kind);

void hpasport(frame::ScreenContext& context);
void pasport3(frame::ScreenContext& context);
// With a registry of the caller's (the tests').
void passport_screen(frame::ScreenContext& context, PassportKind kind, frame::IdentityRegistry& registry);

}  // namespace forms

#pragma once
// The identity-card copy: a person's card data from the stored identity row or
// from the population registry, on a one-page sheet signed by an official.
#include <QDate>
#include <QString>

#include "frame/screen_registry.h"
#include "person/registry_panel.h"
#include "platform/report/pages.h"

namespace person {

// Where the data come from ("Bilgiler nereden çekilsin").
enum class CardSource { stored = 1, registry = 2 };

struct CardSearch {
  enum Outcome { filled, asked, not_found, bad_input, check_tc, refused } outcome = bad_input;
  RegistryPanel panel;  // the display fields
  QString tc_num;       // the identity number the sheet prints when the registry gives none
  QString CEP_TLF, INT_ADR;
  qint64 sic_num = 0;
  int code = 0;         // of a missing identity row
  QString message;      // shown in a box
  QString durum;        // the message line
  bool build() const { return outcome == asked; }
};

// The search button: a registry number (five characters at most) reads the
// identity row, and asks the registry when `source` says so; an identity number
// typed without one always asks the registry. Asking needs program right 243.
CardSearch card_copy_search(db::Database& db, frame::IdentityRegistry& registry, const frame::LoginState& state,
                            const QString& sic_text, const QString& tc_text, CardSource source);

// The display fields from a stored identity row (no central address).
RegistryPanel panel_of_identity_row(db::Database& db, const frame::LoginState& state, const schema::Pnk& row);

struct CardSheet {
  RegistryPanel panel;
  QString tc_num, INT_ADR, CEP_TLF;
  QString FAK_ADI, OAD, OUNVAN;
  QDate today;
  QString footer, footer_mail;  // kodlar 1/70/1-3 and 1/70/4
  QString logo, second_logo, photo;  // image files; empty for none
};
// The footer texts of kodlar 1/70.
void load_card_footer(db::Database& db, CardSheet& sheet);

report::Pages card_copy_pages(const CardSheet& sheet);

void cuzdan(frame::ScreenContext& context);
// With a registry of the caller's (the tests').
void cuzdan(frame::ScreenContext& context, frame::IdentityRegistry& registry);

}  // namespace person

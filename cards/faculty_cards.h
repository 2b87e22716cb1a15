#pragma once
// The identity cards of one faculty, printed over card pictures of their own:
// the academic card `zakd` and the administrative card `zida`, with the "Dr."
// rule of doctor_rule.h; and the entry card `girbas`, one selected person's
// card at a time over card pictures of its own.
#include "cards/card_run.h"

namespace cards {

const CardRunDecl& zakd_decl();
const CardRunDecl& zida_decl();

void zakd_row(const CardPerson& p, const CardNames& names, CardRow& row);
void zida_row(const CardPerson& p, const CardNames& names, CardRow& row);
void girbas_row(const CardPerson& p, const CardNames& names, CardRow& row);
const CardRunDecl& girbas_decl();
void girbas(frame::ScreenContext& context);

// The title bound of `zida`: UNV1 from 200 to 299, UNV2 from 201 to 299, UNV1 below UNV2.
bool faculty_administrative_titles(int unv1, int unv2);

void zakd(frame::ScreenContext& context);
void zida(frame::ScreenContext& context);

}  // namespace cards

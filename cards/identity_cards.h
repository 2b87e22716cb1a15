#pragma once
// The identity cards of academic, administrative and retired staff and the
// collar cards, each a declaration on the card run, with the row rules their
// tests call.
#include "cards/card_run.h"

namespace cards {

const CardRunDecl& kimbasaka_decl();
const CardRunDecl& kimbasida_decl();
const CardRunDecl& kimbas2_decl();
const CardRunDecl& kimbas5_decl();  // collar cards, two one-sided cards a page
const CardRunDecl& emebas_decl();
const CardRunDecl& kimidabo_decl();

// The row fillers.
void kimbasaka_row(const CardPerson& p, const CardNames& names, CardRow& row);
void kimbasida_row(const CardPerson& p, const CardNames& names, CardRow& row);
void kimbas2_row(const CardPerson& p, const CardNames& names, CardRow& row);
void kimbas5_row(const CardPerson& p, const CardNames& names, CardRow& row);
void emebas_row(const CardPerson& p, const CardNames& names, CardRow& row);
void kimidabo_row(const CardPerson& p, const CardNames& names, CardRow& row);

// The position line of the academic cards, by the duty title.
QString academic_position(int duty_title);

void kimbasaka(frame::ScreenContext& context);
void kimbasida(frame::ScreenContext& context);
void kimbas2(frame::ScreenContext& context);
void kimbas5(frame::ScreenContext& context);
void emebas(frame::ScreenContext& context);
void kimidabo(frame::ScreenContext& context);

}  // namespace cards

#pragma once
// The three name lists that go to outside bodies on diskette: `yok1` (names,
// pension and identity numbers), `asklst` (birth date, sex, military status,
// address) and `email` (unit and e-mail address). One design: active staff in
// a title range and a main-unit range, the cadre or the duty title and unit,
// one statement in title order; rows without an identity record keep their
// place with "--" and "0". Each list writes its rows as blank-joined columns
// through the two forms of the SONUC export.
#include <QString>
#include <QStringList>
#include <vector>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "person/person_list_frame.h"
#include "platform/db/database.h"

namespace exchange {

enum class DisketteKind { yok1, asklst, email };

struct DisketteChoice {
  int unv1 = 101, unv2 = 109, fak1 = 0, fak2 = 0;  // both bounds inclusive
  int xs1 = 1;  // title: 1 the cadre's (KAD_UNV), 2 the duty's (GOR_UNV)
  int xs2 = 1;  // unit: 1 the cadre's (KAD_*), 2 the duty's (GOR_*)
  int scx = 1;  // `email`: 1 every row, 2 with an address, 3 without one
};

// The one statement of a build; the column names are the program's own, chosen by number.
QString diskette_statement(db::Database& db, const DisketteChoice& choice);
db::Binds diskette_binds(const DisketteChoice& choice);

// The list's rows in title order, their values in the order of the list's columns:
//   yok1:   ANA_ADI, ABD_ADI, KAD_DER, UNV_ADI, PER_ADI, SOY_ADI, SIC_NUM, EME_NUM, TC_NUM
//   asklst: ABD_ADI, UNV_ADI, AD_SOY, SIC_NUM, DOG_TAR (a date), CINS, ASK_DUR, ADRES
//   email:  SIC_NUM, UNV_ADI, PER_ADI, SOY_ADI, HIZ_ADI, EMAIL
// A failed read ends the rows there; `code` tells why.
std::vector<person::PersonListRow> diskette_rows(db::Database& db, const frame::CodeLists* lists, DisketteKind kind,
                                                 const DisketteChoice& choice, int* code = nullptr);

// The two buttons of a list window and the lines each writes.
enum class DisketteButton { bdisket, byaz };
QStringList diskette_lines(DisketteKind kind, DisketteButton button, const std::vector<person::PersonListRow>& rows);

void yok1(frame::ScreenContext& context);
void asklst(frame::ScreenContext& context);
void email(frame::ScreenContext& context);

}  // namespace exchange

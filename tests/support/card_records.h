#pragma once
// Records of the card screens' tests: a cadre record with its titles and both
// unit triples, the active one (fpkad) or a leaver's (fterk).
#include <array>

#include "tests/support/person_records.h"

namespace testing_support {

struct CardCadre {
  qint64 sic = 0;
  int kad_unv = 0, gor_unv = 0;
  std::array<int, 3> cadre_unit{}, duty_unit{};  // main unit, sub-unit, department
  int working = 0;
};

class CardRecords : public PersonRecords {
 protected:
  void add_card_cadre(const CardCadre& r, bool active = true) {
    auto fill = [&](auto& c) {
      c.SIC_NUM = r.sic;
      c.CAL_KOD = r.working;
      c.KAD_UNV = r.kad_unv;
      c.GOR_UNV = r.gor_unv;
      c.KAD_ANA = r.cadre_unit[0];
      c.KAD_ALT = r.cadre_unit[1];
      c.KAD_ABD = r.cadre_unit[2];
      c.GOR_ANA = r.duty_unit[0];
      c.GOR_ALT = r.duty_unit[1];
      c.GOR_ABD = r.duty_unit[2];
    };
    if (active) {
      schema::Fpkad c;
      fill(c);
      ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
    } else {
      schema::Fterk c;
      fill(c);
      ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
    }
  }
};

}  // namespace testing_support

#pragma once
// An active cadre record of the staff lists' tests: working, its cadre and
// duty title `title`, its cadre place the unit given; the test sets the rest.
#include "schema/catalogue.h"

namespace testing_support {

inline schema::Fpkad working_cadre(qint64 sic, int title, int ana, int alt = 0, int abd = 0) {
  schema::Fpkad c;
  c.SIC_NUM = sic;
  c.CAL_KOD = 1;
  c.KAD_UNV = title;
  c.GOR_UNV = title;
  c.KAD_ANA = ana;
  c.KAD_ALT = alt;
  c.KAD_ABD = abd;
  return c;
}

}  // namespace testing_support

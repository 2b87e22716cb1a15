#pragma once
// A cadre row at 3/2 on every track of a post of degree 3, the promotion lists' usual case.
#include <QDate>

#include "schema/catalogue.h"

namespace testing_support {

inline schema::Fpkad cadre_at_3_2(qint64 sic, int ana, int alt, int title) {
  schema::Fpkad c;
  c.SIC_NUM = sic;
  c.KAD_ANA = ana;
  c.KAD_ALT = alt;
  c.KAD_UNV = title;
  c.KAD_DER = 3;
  c.TRF_LST = 1;
  c.EME_DER = c.KAZ_DER = c.ODE_DER = 3;
  c.EME_KAD = c.KAZ_KAD = c.ODE_KAD = 2;
  c.EME_TAR = c.KAZ_TAR = c.ODE_TAR = QDate(2019, 8, 1);
  c.SON_TAR = QDate(2028, 9, 30);
  return c;
}

}  // namespace testing_support

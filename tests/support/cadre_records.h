#pragma once
// Records of the cadre reports' tests: cadre-book rows, academic staff and
// leavers, and the sheets the screens saved, read back.
#include "platform/sheet/reader.h"
#include "tests/support/person_records.h"

namespace testing_support {

class CadreRecords : public PersonRecords {
 protected:
  void add_book(const schema::Fkad& k) { ASSERT_EQ(t->add(k), 0) << t->driver_text().toStdString(); }
  static schema::Fkad book_row(int ana, int alt, int abd, int title, int der, int ser, int kul, int bos, int md35 = 0,
                               int blo = 0) {
    schema::Fkad k;
    k.ANA_K = ana;
    k.ALT_K = alt;
    k.ABD_K = abd;
    k.UNV_KOD = title;
    k.KAD_DER = der;
    k.SER_SAY = ser;
    k.KUL_SAY = kul;
    k.BOS_SAY = bos;
    k.BLO_SAY = blo;
    k.MD35 = md35;
    return k;
  }
  // A member of academic staff: cadre and duty place, duty and cadre title, dates.
  void add_staff(qint64 sic, int kad_ana, int gor_ana, int gor_unv, int kad_unv, QDate entered = {}, QDate cadre = {},
                 int working = 1, int kad_alt = 0) {
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = working;
    c.KAD_ANA = kad_ana;
    c.KAD_ALT = kad_alt;
    c.GOR_ANA = gor_ana;
    c.GOR_UNV = gor_unv;
    c.KAD_UNV = kad_unv;
    c.ESK_KAD_UNV = kad_unv;
    c.UNI_TAR = entered;
    c.KAD_TAR = cadre;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  void add_leaver(qint64 sic, QDate left, int title, int ana, bool with_record = true) {
    schema::Fayri a;
    a.SIC_NUM = sic;
    a.AYR_TAR = left;
    a.ACIK = "İstifa";
    ASSERT_EQ(t->add(a), 0) << t->driver_text().toStdString();
    if (with_record && !t->rows<schema::Fterk>("WHERE SIC_NUM = " + QString::number(sic)).size()) {
      schema::Fterk r;
      r.SIC_NUM = sic;
      r.KAD_UNV = title;
      r.KAD_ANA = ana;
      ASSERT_EQ(t->add(r), 0) << t->driver_text().toStdString();
    }
  }
  // The sheet the screen saved last under `name`, read back.
  sheet::Grid saved_sheet(const QString& name) {
    sheet::ReadResult r = sheet::read_first_sheet(output_folder() + name + ".xlsx");
    EXPECT_TRUE(r.ok()) << name.toStdString();
    return r.grid;
  }
  static int first(int title) { return 2 * (title - 100); }  // the sheet column of a pair's first count
};

}  // namespace testing_support

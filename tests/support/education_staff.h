#pragma once
// Staff with identity, cadre, education and duty rows as the education reports'
// tests need them: one call a person, the sex code and the status where they
// matter, an identity row left out where the case needs none.
#include <set>

#include "tests/support/cadre_records.h"

namespace testing_support {

class EducationStaff : public CadreRecords {
 protected:
  struct Study {
    int level = 0;
    QDate graduated;  // invalid: not dated
    QString department, cls;
  };
  // `sex` < 0: no identity row. The cadre and duty title are `title`.
  void servant(qint64 sic, int title, int sex, std::vector<Study> studies = {}, int status = 1, int kad_ana = 5,
               int gor_ana = 5, int uni = 1) {
    if (sex >= 0) {
      schema::Pnk p;
      p.SIC_NUM = sic;
      p.TC_NUM = QString::number(10000000000LL + sic);
      p.PER_ADI = "ad" + QString::number(sic);
      p.SOY_ADI = "SOY" + QString::number(sic);
      p.CIN_KOD = sex;
      ASSERT_EQ(t->add(p), 0) << t->driver_text().toStdString();
    }
    schema::Fpkad c;
    c.SIC_NUM = sic;
    c.CAL_KOD = status;
    c.KAD_UNV = title;
    c.GOR_UNV = title;
    c.KAD_ANA = kad_ana;
    c.GOR_ANA = gor_ana;
    c.KAD_DER = 3;
    c.UNI = uni;
    c.MEM_TAR = QDate(2001, 2, 3);
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
    studied(sic, std::move(studies));
  }
  void studied(qint64 sic, std::vector<Study> studies) {
    for (const Study& s : studies) {
      schema::Fegi e;
      e.SIC_NUM = sic;
      e.EGI_KOD = s.level;
      e.BIT_TAR = s.graduated;
      e.BOL_ADI = s.department;
      e.OKU_ADI = "Okul" + QString::number(s.level);
      e.SNF = s.cls;
      ASSERT_EQ(t->add(e), 0) << t->driver_text().toStdString();
    }
  }
  // An administrative duty of a unit from `from` to `to`.
  void duty(qint64 sic, int ana, int title, const QDate& from, const QDate& to) {
    schema::Fidgor g;
    g.SIC_NUM = sic;
    g.ANA = ana;
    g.UNV_KOD = title;
    g.BAS_TAR = from;
    g.BIT_TAR = to;
    ASSERT_EQ(t->add(g), 0) << t->driver_text().toStdString();
  }
  // Marks exactly these main units of the shared flag list.
  void mark_only(const std::set<int>& units) {
    frame::CodeList& q = state.code_lists->main_unit_flag_queue;
    const int flg = q.field_index("FLG");
    for (int r = 0; r < q.size(); ++r) q.set_value(r, flg, units.count(int(q.number(r, "ANA_H"))) ? 1 : 0);
  }
};

}  // namespace testing_support

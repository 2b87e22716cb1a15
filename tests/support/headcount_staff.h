#pragma once
// A small university for the headcount reports: units of both campuses, an
// inactive faculty, a faculty with a sub-unit and departments, titles in a
// list order of their own, and staff with every kind of sex code.
#include "tests/support/cadre_records.h"

namespace testing_support {

class HeadcountStaff : public CadreRecords {
 protected:
  void SetUp() override {
    CadreRecords::SetUp();
    add_unit(1, 0, 0, "Rektörlük", 1, 1);
    add_unit(2, 0, 0, "Fen Fakültesi", 2, 1);
    add_unit(2, 1, 0, "Fizik Bölümü", 3, 1);
    add_unit(2, 1, 1, "Katıhal", 4, 1);
    add_unit(2, 0, 3, "Yetim", 5, 1);   // a department without a sub-unit
    add_unit(3, 0, 0, "Dervin MYO", 6, 2);
    add_unit(4, 0, 0, "Kapalı Fakülte", 7, 1);
    ASSERT_EQ(t->exec("UPDATE fhiz SET AKT = 0 WHERE ANA_H = 4"), 0);
    // The list group puts 110 between the academic titles.
    titled(101, 6101, "Profesör", "ÖY", 10);
    titled(102, 6102, "Doçent", "ÖY", 20);
    titled(104, 6104, "Öğretim Görevlisi", "ÖY", 40);
    titled(106, 0, "Araştırma Görevlisi", "ÖY", 60);
    titled(110, 6110, "Uzman Hekim", "SH", 65);
    titled(109, 6109, "Eğitim Planlamacısı", "ÖY", 70);
    titled(2101, 5101, "Şef", "GİH", 2101);
    titled(3001, 7001, "Sözleşmeli", "SÖZ", 3001);
    // sic, sex (0: no pnk row), kad_ana, kad_alt, kad_abd, gor_ana, gor_unv, kad_unv, status
    member(1, 1, 2, 0, 0, 2, 101, 102);
    member(2, 2, 2, 0, 0, 2, 101, 101);
    member(3, 3, 2, 0, 0, 2, 101, 101);  // neither sex
    member(4, 0, 2, 0, 0, 2, 102, 102);  // no identity row
    member(5, 2, 2, 1, 1, 1, 106, 106);
    ASSERT_EQ(t->exec("UPDATE fpkad SET MD35 = 1 WHERE SIC_NUM = 5"), 0);
    member(6, 1, 2, 1, 0, 2, 104, 104, 2);
    member(7, 1, 1, 0, 0, 1, 2101, 2101);
    member(8, 2, 1, 0, 0, 1, 110, 110);
    member(9, 1, 2, 0, 3, 3, 101, 101);  // in the department without a sub-unit
    member(10, 1, 3, 0, 0, 3, 3001, 3001);
    load_lists();
  }
  void titled(int code, qint64 gen, const QString& name, const QString& cls, int list_group) {
    schema::Funv u;
    u.UNV_KOD = code;
    u.GEN_KOD = gen;
    u.UNV_ADI = name;
    u.SIN_ADI = cls;
    u.XYZ_KOD = list_group;
    ASSERT_EQ(t->add(u), 0) << t->driver_text().toStdString();
  }
  void member(qint64 sic, int sex, int kad_ana, int kad_alt, int kad_abd, int gor_ana, int gor_unv, int kad_unv,
              int status = 1) {
    if (sex != 0) {
      add_person(sic, QString::number(10000000000 + sic), "Ad" + QString::number(sic), "Soyad");
      ASSERT_EQ(t->exec("UPDATE pnk SET CIN_KOD = :s WHERE SIC_NUM = :n", {{":s", sex}, {":n", sic}}), 0);
    }
    add_staff(sic, kad_ana, gor_ana, gor_unv, kad_unv, {}, {}, status, kad_alt);
    ASSERT_EQ(t->exec("UPDATE fpkad SET KAD_ABD = :d WHERE SIC_NUM = :n", {{":d", kad_abd}, {":n", sic}}), 0);
  }
  ui::ScriptedPrompts prompts;
};

}  // namespace testing_support

#pragma once
// The staff both union screens are tested over: two sexes, three units with a
// sub-unit, one title, two active persons and a leaver.
#include <QString>

#include "schema/catalogue.h"
#include "tests/support/person_records.h"

namespace testing_support {

class UnionStaff : public PersonRecords {
 protected:
  void add_union_staff() {
    add_code(9, 1, "Erkek");
    add_code(9, 2, "Kadın");
    add_unit(5, 0, 0, "Tıp Fakültesi");
    add_unit(5, 3, 0, "Dahiliye");
    add_unit(7, 0, 0, "Rektörlük");
    add_unit(9, 0, 0, "Hukuk Fakültesi");
    add_title(50, "Memur");
    add_person(11, "11111111110", "AYŞE", "Çelik");
    set_sex(11, 2);
    add_cadre(11, 5, 7, 50);
    set_cadre_sub(11, 3);
    add_person(12, "22222222220", "Mehmet", "Demir");
    set_sex(12, 1);
    add_cadre(12, 9, 9, 50);
    add_person(13, "33333333330", "Leyla", "Ayrılan");
    set_sex(13, 2);
    add_cadre(13, 5, 5, 50, false);
  }
  void set_sex(qint64 sic, int sex) {
    ASSERT_EQ(t->exec("UPDATE pnk SET CIN_KOD = :c WHERE SIC_NUM = :s", {{":c", sex}, {":s", sic}}), 0);
  }
  void set_cadre_sub(qint64 sic, int sub) {
    ASSERT_EQ(t->exec("UPDATE fpkad SET KAD_ALT = :a WHERE SIC_NUM = :s", {{":a", sub}, {":s", sic}}), 0);
  }
};

}  // namespace testing_support

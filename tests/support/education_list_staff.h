/*
 * Fills the code, title and unit tables in SetUp, then lets each test add people piece by piece
 * through small insert helpers. The cadre, identity, branch and buy-back rows of one person are
 * tied together only by the registry number, so a test can leave any of them out.
 */
#pragma once
// Staff with education, science-branch and buy-back rows for the tests of the
// education lists: two faculties and the rectorate, titles, the education
// levels and the employment statuses of the code table.
#include "tests/support/cadre_records.h"

namespace testing_support {

class EducationListStaff : public CadreRecords {
 protected:
  void SetUp() override {
    CadreRecords::SetUp();
    add_code(1, 1, "Kadrolu");
    add_code(1, 2, "Sözleşmeli");
    add_code(2, 8, "Lisans");
    add_code(2, 14, "Yüksek Lisans");
    add_code(2, 15, "Doktora");
    add_title(101, "Profesör");
    add_title(102, "Doçent");
    add_title(250, "Memur");
    add_unit(5, 0, 0, "Fen Fakültesi", 1, 1);
    add_unit(5, 1, 0, "Fizik Bölümü", 0, 1);
    add_unit(5, 1, 2, "Katıhal ABD", 0, 1);
    add_unit(6, 0, 0, "Tıp Fakültesi", 2, 1);
    add_unit(40, 0, 0, "Rektörlük", 3, 1);
  }
  // The defaults describe a member with title 101 in main unit 5, both seeded by SetUp, and with
  // status 1. A test names only the fields that matter to it, but must give sic, which otherwise
  // stays 0. ode_tar starts as an invalid date.
  struct Member {
    qint64 sic = 0;
    int kad_ana = 5, kad_alt = 0, kad_abd = 0, kad_unv = 101;
    int gor_ana = 5, gor_alt = 0, gor_abd = 0, gor_unv = 101;
    int kad_der = 1, status = 1, campus = 1;
    QDate mem_tar{2000, 1, 1}, uni_tar{2001, 1, 1}, ode_tar{};
    int sig_yil = 0, sig_ay = 0, sig_gun = 0;
  };
  void add_member(const Member& m) {
    schema::Fpkad c;
    c.SIC_NUM = m.sic;
    c.CAL_KOD = m.status;
    c.UNI = m.campus;
    c.KAD_ANA = m.kad_ana;
    c.KAD_ALT = m.kad_alt;
    c.KAD_ABD = m.kad_abd;
    c.KAD_UNV = m.kad_unv;
    c.GOR_ANA = m.gor_ana;
    c.GOR_ALT = m.gor_alt;
    c.GOR_ABD = m.gor_abd;
    c.GOR_UNV = m.gor_unv;
    c.KAD_DER = m.kad_der;
    c.MEM_TAR = m.mem_tar;
    c.UNI_TAR = m.uni_tar;
    c.ODE_TAR = m.ode_tar;
    c.SIG_YIL = m.sig_yil;
    c.SIG_AY = m.sig_ay;
    c.SIG_GUN = m.sig_gun;
    ASSERT_EQ(t->add(c), 0) << t->driver_text().toStdString();
  }
  // An identity row with the sex code and birth date.
  void add_identity(qint64 sic, const QString& first, const QString& surname, int sex, const QDate& born = {}) {
    // Pads the registry number on the left with ones to eleven characters, so 42 becomes
    // 11111111142 and different numbers of up to eleven digits without leading ones stay easy to
    // tell apart.
    add_person(sic, QString::number(sic).rightJustified(11, '1'), first, surname);
    // The sex code and birth date are not passed to add_person, so they are set afterwards on the
    // row it has just inserted. An invalid birth date is bound as a null value.
    ASSERT_EQ(t->exec("UPDATE pnk SET CIN_KOD = :c, DOG_TAR = :d WHERE SIC_NUM = :s",
                      {{":c", sex}, {":d", born.isValid() ? QVariant(born) : QVariant()}, {":s", sic}}),
              0)
        << t->driver_text().toStdString();
  }
  // The four numbers together identify the branch; add_branch has to repeat the same four for a
  // person's row to refer to this name.
  void add_branch_name(int ana, int alt, int abd, int bd, const QString& name) {
    schema::Fbd b;
    b.ANA_H = ana;
    b.ALT_H = alt;
    b.ABD_H = abd;
    b.BD_H = bd;
    b.HIZ_ADI = name;
    ASSERT_EQ(t->add(b), 0) << t->driver_text().toStdString();
  }
  void add_branch(qint64 sic, const QDate& from, const QDate& to, int ana, int alt, int abd, int bd) {
    schema::Fpbd b;
    b.SIC_NUM = sic;
    b.BAS_TAR = from;
    b.BIT_TAR = to;
    b.ANA_H = ana;
    b.ALT_H = alt;
    b.ABD_H = abd;
    b.BD_H = bd;
    ASSERT_EQ(t->add(b), 0) << t->driver_text().toStdString();
  }
  // The kind is fixed at 2, so these rows vary only in person, start date and length.
  void add_buy_back(qint64 sic, const QDate& from, int years, int months, int days) {
    schema::Fborc b;
    b.SIC_NUM = sic;
    b.BOR_KOD = 2;
    b.BAS_TAR = from;
    b.YIL = years;
    b.AY = months;
    b.GUN = days;
    ASSERT_EQ(t->add(b), 0) << t->driver_text().toStdString();
  }
  // Accepts any container whose elements have SIC_NUM. It keeps order and duplicates, so a
  // comparison also checks sorting and repeated rows.
  static std::vector<qint64> numbers_of(const auto& rows) {
    std::vector<qint64> out;
    for (const auto& r : rows) out.push_back(r.SIC_NUM);
    return out;
  }
};

}  // namespace testing_support

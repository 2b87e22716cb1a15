/*
 * Seeds the code rows, titles, units and three persons before each test, and supplies the texts
 * and dates that expectations are compared with. SetUp writes no cadre row for anyone: a test
 * calls cadre() with the degrees and steps it wants and then runs its calculation against the
 * stored rows.
 */
#pragma once
// The persons of the decree calculations: one with every record (identity,
// cadre, education, leave, military service), one with identity and cadre
// only, one without a cadre record; the code rows the kinds read.
#include <gtest/gtest.h>

#include "frame/lookups.h"
#include "tests/support/person_records.h"

namespace testing_support::decree_people {

const QString ga_warning = QStringLiteral("Ödemeye esas derece ve kademesini kontrol ediniz..");
const QString kha_warning = QStringLiteral("Kazanılmış hak derece ve kademesini kontrol ediniz..");
// Differs from kha_warning by one letter, so the two cannot be swapped in an exact comparison.
const QString kha_warning_3_5 = QStringLiteral("Kazanıkmış hak derece ve kademesini kontrol ediniz..");
const QString em_warning = QStringLiteral("Emekliliğe esas derece ve kademesini kontrol ediniz..");
const QString title_article_message =
    QStringLiteral("Bu kararname türü için kanun maddeleri 104,105,106,107 unvan kodları için tanımlanmıştır");
const QString check_new_degrees = QStringLiteral("Yeni derece ve kademeleri kontrol ediniz..");
const QString no_cadre = QStringLiteral("Bu kişi kayıtlı değildir...");
const QString opening = QStringLiteral("Yukarıda durumu açık olan adı geçenin ");
const QString kept_article = QStringLiteral("Önceki madde");

// SetUp stores the same text under code 32, so a test can build its expected article from the
// number alone: article(5) is "657 S.K. 5. madde".
inline QString article(int n) { return QStringLiteral("657 S.K. %1. madde").arg(n); }
inline QString wording(int kind) { return QStringLiteral("Karar türü %1").arg(kind); }
// Takes the day first, the reverse of QDate's own order: d(10, 3, 2011) is 10 March 2011.
inline QDate d(int day, int month, int year) { return QDate(year, month, day); }

// The person with every record: identity, cadre, five education rows (two of level 17),
// two unpaid leaves and an annual one, military service. Person 9 has identity and
// cadre only; person 8 has no cadre record.
constexpr qint64 full = 7, bare = 9, no_cadre_person = 8;
// em_date is a leap day, so the same day and month does not exist in the following year.
const QDate ga_date = d(10, 3, 2011), kha_date = d(15, 3, 2011), em_date = d(29, 2, 2008);
const QDate term_end = d(1, 9, 2013), title_date = d(15, 5, 2010);

struct Degree {
  int degree, step;
};

// Every degree defaults to 4 with step 1, and both titles to 104, so a test sets only the values
// its case is about.
struct Cadre {
  Degree ga{4, 1}, kha{4, 1}, em{4, 1};
  int cadre_degree = 4;
  int title = 104;
  int duty_title = 104;
  QDate son_tar = term_end;
  QDate unv_tar = title_date;
};

class DecreePeople : public testing_support::PersonRecords {
 protected:
  void SetUp() override {
    PersonRecords::SetUp();
    for (int n = 1; n <= 60; ++n) add_code(32, n, article(n));
    for (int k = 1; k <= 24; ++k) add_code(55, k, wording(k), QStringLiteral("Onay cümlesi %1").arg(k));
    add_code(2, 5, "Lise");
    add_code(2, 8, "Lisans");
    add_code(2, 9, "Yüksek Lisans");
    add_code(2, 17, "Doktora");
    add_code(79, 5, "Fen Fakültesi Dekanlığına");
    add_title(103, "Öğretim Görevlisi", "ÖY");
    add_title(104, "Doçent", "ÖY");
    add_title(105, "Yardımcı Doçent", "ÖY");
    add_title(106, "Okutman", "ÖY");
    add_title(108, "Araştırma Görevlisi", "ÖY");
    add_title(110, "Uzman", "ÖY");
    add_title(201, "Şube Müdürü", "GİH");
    add_unit(5, 0, 0, "Fen Fakültesi");
    add_unit(5, 2, 0, "Fizik Bölümü");
    add_unit(5, 2, 3, "Katıhal Fiziği");
    // The ten fixed digits plus a one-digit registry number make an eleven-digit TC_NUM, such as
    // 11111111117 for person 7. A longer registry number would make it too long.
    for (qint64 sic : {full, bare, no_cadre_person}) {
      schema::Pnk p;
      p.SIC_NUM = sic;
      p.PER_ADI = QStringLiteral("Ayşe%1").arg(sic);
      p.SOY_ADI = QStringLiteral("Çelik%1").arg(sic);
      p.TC_NUM = QStringLiteral("1111111111%1").arg(sic);
      p.DOG_TAR = d(3, 4, 1970);
      p.DOG_YER = "Ankara";
      add(p);
    }
    // This row has no graduation date, so code that orders by date meets an empty one.
    education(full, "Ankara Lisesi", "", "", QDate(), 5);
    education(full, "Ankara Üniversitesi", "Fen Fakültesi", "Fizik", d(30, 6, 1992), 8);
    education(full, "Hacettepe Üniversitesi", "Fen Bilimleri Enstitüsü", "Fizik", d(15, 7, 1995), 9);
    // The two rows of level 17 go in with the later date first, 2005 before 2001, so insertion
    // order and date order disagree.
    education(full, "Hacettepe Üniversitesi", "Fen Bilimleri Enstitüsü", "Fizik", d(20, 1, 2005), 17);
    education(full, "Gazi Üniversitesi", "Fen Bilimleri Enstitüsü", "Fizik", d(15, 7, 2001), 17);
    // This leave lies wholly inside the next one of the same kind, which runs from February 2009
    // to December 2011, so adding up both lengths would count those months twice.
    leave(full, d(1, 1, 2010), d(30, 6, 2010), 6);
    leave(full, d(1, 2, 2009), d(31, 12, 2011), 6);
    leave(full, d(2, 1, 2012), d(31, 1, 2012), 1);
    schema::Fask military;
    military.SIC_NUM = full;
    military.BAS_TAR = d(5, 8, 1993);
    military.BIT_TAR = d(5, 2, 1995);
    add(military);
  }

  // A fatal assertion needs a void function and leaves only that function, so after a failed
  // insert the test itself carries on.
  template <class Row>
  void add(const Row& row) {
    ASSERT_EQ(t->add(row), 0) << t->driver_text().toStdString();
  }
  void education(qint64 sic, const QString& school, const QString& faculty, const QString& department,
                 const QDate& graduated, int level) {
    add_education(sic, school, faculty, department, graduated, level);
  }
  void leave(qint64 sic, const QDate& from, const QDate& to, int kind) {
    schema::Fizin l;
    l.SIC_NUM = sic;
    l.BAS_TAR = from;
    l.BIT_TAR = to;
    l.IZI_KOD = kind;
    add(l);
  }
  // Deletes the person's row before inserting, so a test may call it again to change the cadre.
  // Cadre and duty share main unit 5 and sub-unit 2; passing another duty_department makes the two
  // units differ in the department alone.
  void cadre(qint64 sic, const Cadre& c, int duty_department = 3) {
    ASSERT_EQ(t->exec("DELETE FROM " + t->table_ref(schema::Fpkad::def()) + " WHERE SIC_NUM = :s", {{":s", sic}}), 0);
    schema::Fpkad p;
    p.SIC_NUM = sic;
    p.CAL_KOD = 1;
    p.KAD_UNV = c.title;
    p.GOR_UNV = c.duty_title;
    p.KAD_DER = c.cadre_degree;
    p.ODE_DER = c.ga.degree;
    p.ODE_KAD = c.ga.step;
    p.KAZ_DER = c.kha.degree;
    p.KAZ_KAD = c.kha.step;
    p.EME_DER = c.em.degree;
    p.EME_KAD = c.em.step;
    p.ODE_TAR = ga_date;
    p.KAZ_TAR = kha_date;
    p.EME_TAR = em_date;
    p.SON_TAR = c.son_tar;
    p.UNV_TAR = c.unv_tar;
    p.KAD_ANA = p.GOR_ANA = 5;
    p.KAD_ALT = p.GOR_ALT = 2;
    p.KAD_ABD = 3;
    p.GOR_ABD = duty_department;
    p.KHA_GOS = 3600;
    p.EME_GOS = 3000;
    add(p);
  }

  // Constructed together with the fixture object, so it exists before SetUp writes the code rows.
  frame::Lookups lookups{t.db()};
  QStringList messages;
  const QDate today = d(18, 12, 2026);
};

}  // namespace testing_support::decree_people

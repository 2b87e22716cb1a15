/*
 * Checks the insurance period code that needs no database: the outbox texts for add, change and
 * delete, the checks of the form and the length found from two dates. The message tests build one
 * sample period, turn it into a request and compare it with stored golden files.
 */
#include <gtest/gtest.h>

#include "service/fsb.h"
#include "tests/support/golden.h"

using namespace testing_support;

namespace {

QString golden(const char* name) { return golden_text(QStringLiteral("tests/fixtures/person/outbox/") + name); }

service::InsuranceMessage period() {
  service::InsuranceMessage m;
  m.tc_11 = "12345678950";
  m.ssk_number = "SSK12345678";
  m.row.KUR_KOD = 1;
  m.row.BAS_TAR = QDate(1995, 1, 1);
  m.row.BIT_TAR = QDate(1996, 12, 31);
  m.row.GUN_TOP = 730;
  m.row.HIZ_YER = "TCDD Ankara";
  m.row.KT_FLG = 1;
  m.row.KHA = 2;
  m.row.KIB_TAR = QDate(2000, 5, 5);
  m.row.KAY_TAR = QDate(2024, 3, 9);
  return m;
}

QString request(const frame::outbox::Layout<service::InsuranceMessage>& layout, const service::InsuranceMessage& m,
                const frame::OutboxWriter& w) {
  return frame::outbox_request_text("TOKEN", frame::outbox::payload(layout, m), w);
}

TEST(InsuranceMessages, MatchTheGoldenTexts) {
  service::InsuranceMessage m = period();
  EXPECT_EQ(request(service::insurance_layout(), m, frame::outbox::fsb_add), golden("fsb_add.txt"));
  // The old dates are set after the add text is compared, since they belong to the change. The
  // delete below starts from a fresh period without them.
  m.old_start = QDate(1995, 2, 1);
  m.old_end = QDate(1996, 11, 30);
  EXPECT_EQ(request(service::insurance_layout(), m, frame::outbox::fsb_change), golden("fsb_change.txt"));
  const QString deleted = request(service::insurance_delete_layout(), period(), frame::outbox::fsb_delete);
  EXPECT_EQ(deleted, golden("fsb_delete.txt"));
  // Index 1 is the part between the first two dollar signs; 17 separators there mean 18 fields.
  EXPECT_EQ(deleted.split('$').at(1).count('@'), 17) << "the delete message ends after field 18";
}

TEST(InsurancePeriods, ChecksOfTheForm) {
  struct Case {
    int kind, gun, ay, yil, kiddkt;
    bool sic, start;
    const char* refusal;
  };
  // A missing number or start is refused first. Without a length, kinds 2 and 4 are refused while
  // 0, 3 and 5 pass; two months are enough for kind 1. The KHA box is refused for kind 2 but
  // accepted for kinds 1 and 0.
  const Case cases[] = {
      {1, 1, 0, 0, 0, false, true, "Sicil no ve başlama tarihi zorunludur.."},
      {1, 1, 0, 0, 0, true, false, "Sicil no ve başlama tarihi zorunludur.."},
      {3, 0, 0, 0, 0, true, true, ""},
      {4, 0, 0, 0, 0, true, true, "Gün, ay, yıl değerlerinden en az birisi sıfırdan farklı olması gerekir.."},
      {2, 0, 0, 0, 0, true, true, "Gün, ay, yıl değerlerinden en az birisi sıfırdan farklı olması gerekir.."},
      {1, 0, 2, 0, 1, true, true, ""},
      {0, 0, 0, 0, 1, true, true, ""},
      {2, 5, 0, 0, 1, true, true, "KHA dikkate al tuşu sadece SSK-Kamu da geçerlidir.."},
      {5, 0, 0, 0, 0, true, true, ""},
  };
  for (const Case& c : cases) {
    schema::Fsb r;
    r.SIC_NUM = c.sic ? 5 : 0;
    if (c.start) r.BAS_TAR = QDate(2000, 1, 1);
    r.KUR_KOD = c.kind;
    r.GUN = c.gun;
    r.AY = c.ay;
    r.YIL = c.yil;
    r.KIDDKT = c.kiddkt;
    EXPECT_EQ(service::fsb_check(r), QString::fromUtf8(c.refusal)) << c.kind << " " << c.kiddkt;
  }
}

TEST(InsurancePeriods, FindPeriodLength) {
  schema::Fsb r;
  r.BAS_TAR = QDate(2000, 3, 15);
  r.BIT_TAR = QDate(2003, 5, 10);
  service::find_period_length(r);
  EXPECT_EQ((std::array<qint64, 4>{r.YIL, r.AY, r.GUN, r.GUN_TOP}), (std::array<qint64, 4>{3, 1, 26, 1151}));
  // An end before the start: no length, the total days keep their value.
  r.BAS_TAR = QDate(2003, 5, 10);
  r.BIT_TAR = QDate(2000, 3, 15);
  // A value that the calculation would not give, so an untouched total can be told from a
  // recomputed or cleared one.
  r.GUN_TOP = 77;
  service::find_period_length(r);
  EXPECT_EQ((std::array<qint64, 4>{r.YIL, r.AY, r.GUN, r.GUN_TOP}), (std::array<qint64, 4>{0, 0, 0, 77}));
}

}  // namespace

/*
 * Checks the functions around a service record row without a database: its outgoing messages, its
 * date marker, the refusals before a write, the stamps and the list's date styles. The messages
 * are built from one shared sample row and compared with whole golden texts, so a changed value in
 * that row calls for changed fixtures as well.
 */
#include <gtest/gtest.h>

#include "service/sicoz.h"
#include "tests/support/golden.h"

using namespace testing_support;

namespace {

QString golden(const char* name) { return golden_text(QStringLiteral("tests/fixtures/service/outbox/") + name); }

schema::Sicoz period() {
  schema::Sicoz r;
  r.SIC_NUM = 31;
  r.TTAR = 1;
  r.BAS_TAR = QDate(2001, 3, 1);
  r.EME_DER = 5;
  r.EME_GOS = 1320;
  r.EME_KAD = 2;
  r.ONC_YER = QStringLiteral("Velmora Üniv. Rektörlük");
  r.SIN_ADI = QStringLiteral("GİH ");  // a class of three letters in its four places
  r.KAD_DER = 5;
  r.KAZ_DER = 4;
  r.KHA_GOS = 900;
  r.KAZ_KAD = 3;
  r.KON_TAR = QDate(2001, 3, 2);
  r.HKAY_NUM = 777;
  r.GOR_DER = 6;
  r.GOR_KAD = 1;
  r.UNV_KOD = 12345;
  r.XSEB_KOD = 101;
  return r;
}

TEST(ServiceRecordMessages, MatchTheGoldenTexts) {
  // Only the change message gets this earlier reading. It differs from the row being sent in both
  // dates, the new row having no end date.
  const schema::Sicoz before = [] {
    schema::Sicoz r = period();
    r.BAS_TAR = QDate(2001, 1, 1);
    r.BIT_TAR = QDate(2001, 12, 31);
    return r;
  }();
  struct Case {
    const char* what;
    QString tc;
    const schema::Sicoz* as_read;
    const frame::OutboxWriter* writer;
    const char* file;
    int fields;
  };
  const Case cases[] = {
      {"add", "31313131310", nullptr, &frame::outbox::sicoz_add, "sicoz_add.txt", 25},
      {"change", "31313131310", &before, &frame::outbox::sicoz_change, "sicoz_change.txt", 25},
      {"delete", "31313131310", nullptr, &frame::outbox::sicoz_delete, "sicoz_delete.txt", 23},
      {"no identity", QString(), nullptr, &frame::outbox::sicoz_add, "sicoz_add_without_identity.txt", 25},
  };
  for (const Case& c : cases) {
    const service::ServiceRecordMessage m = service::service_record_message(period(), c.tc, c.as_read);
    // The delete message has its own layout of 23 fields against 25, so layout and writer must be
    // chosen together.
    const bool deleting = c.writer == &frame::outbox::sicoz_delete;
    const QString text = frame::outbox_request_text(
        "TOKEN",
        frame::outbox::payload(deleting ? service::service_record_delete_layout() : service::service_record_layout(),
                               m),
        *c.writer);
    EXPECT_EQ(text, golden(c.file)) << c.what;
    // The fields stand after the first '$' up to the next one and are parted by '@', so 24 signs
    // make 25 fields.
    EXPECT_EQ(text.split('$').at(1).count('@') + 1, c.fields) << c.what;
  }
}

TEST(ServiceRecordRows, ReasonFlagsGiveTheDateMarker) {
  struct Case {
    int bas, bit, ttar;
  };
  // When both flags are set the end date wins: 1 and 1 give 2.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{0, 1, 2}, Case{1, 1, 2}})
    EXPECT_EQ(service::ttar_of_reason(c.bas, c.bit), c.ttar) << c.bas << c.bit;
}

TEST(ServiceRecordRows, RowsThatMayNotBeWritten) {
  struct Case {
    qint64 sic, reason;
    bool start, end;
    const char* refusal;
  };
  // An empty refusal means the row may be written. One date of the two is enough. Each refused row
  // breaks just one rule, so the order of the checks is not pinned here.
  const Case cases[] = {
      {0, 5, true, true, "Sicil numarası zorunludur..."},
      {31, 0, true, true, "Sebep kodu zorunludur..."},
      {31, 5, false, false, "Başlama veya bitiş tarihi zorunludur.."},
      {31, 5, false, true, ""},  // an event known by its end date only
      {31, 5, true, false, ""},  // an open period
  };
  for (const Case& c : cases) {
    schema::Sicoz r;
    r.SIC_NUM = c.sic;
    r.XSEB_KOD = c.reason;
    if (c.start) r.BAS_TAR = QDate(2000, 1, 1);
    if (c.end) r.BIT_TAR = QDate(2000, 6, 1);
    EXPECT_EQ(service::service_row_refusal(r), QString::fromUtf8(c.refusal)) << c.sic << " " << c.reason;
  }
}

TEST(ServiceRecordRows, StampsDescribeTheLastWrite) {
  schema::Sicoz r;
  service::stamp_service_row(r, true, "memur", QDate(2026, 1, 2));
  EXPECT_EQ((std::tuple{r.PROG, r.UPD, r.USRNAME, r.KAY_TAR}),
            (std::tuple{QString("223-sicoz-ADD"), qint64(0), QString("memur"), QDate(2026, 1, 2)}));
  // The same row is stamped again, so the update must overwrite what the add left: UPD goes from 0
  // to 1.
  service::stamp_service_row(r, false, "sef", QDate(2026, 1, 3));
  EXPECT_EQ((std::tuple{r.PROG, r.UPD, r.USRNAME}), (std::tuple{QString("223-sicoz-UPD"), qint64(1), QString("sef")}));
}

TEST(ServiceRecordList, DateStylesFollowTheMarker) {
  // Markers 1 and 2 give mirrored pairs; marker 0 gives style 3 twice, the style whose colour is
  // checked below.
  EXPECT_EQ(service::date_styles(1), std::pair(1, 2));
  EXPECT_EQ(service::date_styles(2), std::pair(2, 1));
  EXPECT_EQ(service::date_styles(0), std::pair(3, 3));
  EXPECT_EQ(service::date_style_colour(3), QColor(0xFF, 0x8E, 0x8E));
}

}  // namespace

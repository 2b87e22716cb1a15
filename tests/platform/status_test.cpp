#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "platform/db/status.h"

TEST(ErrorMessages, HoldTheRuntimeTextsAndBlankForOthers) {
  struct Case {
    int code;
    const char* text;
  } cases[] = {
      {2, "Hata-2 : Dosya bulunamadı ..!"},
      {35, "Hata-35 : Kayıt bulunamadı ..!"},
      {40, "Hata-40 : Kayıt mevcut ..!"},
      {76, "Hata-76 : Geçersiz index  ..!"},
      {89, "Hata-89 : Record Changed By Another Station ..!"},
      {801, "Hata-801 : Değişken bulunamadı ..!"},
      {6, ""},
      {0, ""},
      {1000, ""},
      {-1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(db::error_message(c.code), QString::fromUtf8(c.text)) << c.code;
}

TEST(ConnectionText, NamesTheEngineAndItsPlace) {
  auto s = db::parse_connection_text("sqlite:/var/lib/personel/personel.db");
  EXPECT_TRUE(s.valid());
  EXPECT_EQ(s.engine, db::Engine::Sqlite);
  EXPECT_EQ(s.path, "/var/lib/personel/personel.db");

  auto p = db::parse_connection_text("postgresql://personel:gizli%40@dbhost:5433/kayit?sslmode=require");
  EXPECT_TRUE(p.valid());
  EXPECT_EQ(p.engine, db::Engine::Postgres);
  EXPECT_EQ(p.host, "dbhost");
  EXPECT_EQ(p.port, 5433);
  EXPECT_EQ(p.user, "personel");
  EXPECT_EQ(p.password, "gizli@");
  EXPECT_EQ(p.database, "kayit");
  EXPECT_TRUE(p.options.contains("sslmode=require"));
  for (const char* option : {"connect_timeout=5", "keepalives=1", "keepalives_idle=", "tcp_user_timeout="})
    EXPECT_TRUE(p.options.contains(option)) << option;
  // An option the text names itself is kept, not doubled.
  auto own = db::parse_connection_text("postgresql://personel@dbhost/kayit?connect_timeout=2&keepalives_idle=60");
  EXPECT_EQ(own.options.count("connect_timeout="), 1);
  EXPECT_TRUE(own.options.contains("connect_timeout=2"));
  EXPECT_TRUE(own.options.contains("keepalives_idle=60"));
  EXPECT_FALSE(own.options.contains("keepalives_idle=15"));

  for (const char* bad : {"", "oracle:x", "sqlite:", "postgresql://host"})
    EXPECT_FALSE(db::parse_connection_text(bad).valid()) << bad;
}

// Lists convert each driver value where it lies; the shared text a driver hands out must
// not change under another holder.
TEST(CanonicalValues, AreMadeInPlaceAsTheCopyingConversionMakesThem) {
  struct Case {
    db::ColType type;
    int length;
    QVariant in, out;
  };
  const Case cases[] = {
      {db::ColType::Int, 0, QVariant(qlonglong(7)), QVariant(qlonglong(7))},
      {db::ColType::Int, 0, QVariant(42), QVariant(qlonglong(42))},
      {db::ColType::Int, 0, QVariant(qulonglong(123456789012)), QVariant(qlonglong(123456789012))},
      {db::ColType::Int, 0, QVariant(QMetaType(QMetaType::ULongLong)), QVariant(qlonglong(0))},
      {db::ColType::Int, 0, QVariant(QStringLiteral("12")), QVariant(qlonglong(12))},
      {db::ColType::Int, 0, QVariant(2.6), QVariant(qlonglong(3))},
      {db::ColType::Int, 0, QVariant(), QVariant(qlonglong(0))},
      {db::ColType::Real, 0, QVariant(QStringLiteral("1.5")), QVariant(1.5)},
      {db::ColType::Real, 0, QVariant(), QVariant(0.0)},
      {db::ColType::Text, 0, QVariant(QStringLiteral("ANKARA   ")), QVariant(QStringLiteral("ANKARA"))},
      {db::ColType::Text, 4, QVariant(QStringLiteral("ANKARA")), QVariant(QStringLiteral("ANKA"))},
      {db::ColType::Text, 5, QVariant(QStringLiteral("AB   CD")), QVariant(QStringLiteral("AB"))},
      {db::ColType::Text, 0, QVariant(qlonglong(15)), QVariant(QStringLiteral("15"))},
      {db::ColType::Text, 0, QVariant(), QVariant(QString())},
      {db::ColType::Date, 0, QVariant(QStringLiteral("2004-02-29")), QVariant(QDate(2004, 2, 29))},
      {db::ColType::Date, 0, QVariant(QDate(1999, 1, 2)), QVariant(QDate(1999, 1, 2))},
      {db::ColType::Date, 0, QVariant(QStringLiteral("  ")), QVariant(QDate())},
  };
  for (const Case& c : cases) {
    QVariant held = c.in;  // the driver's copy
    QVariant v = held;
    db::normalize(c.type, c.length, v);
    EXPECT_EQ(v, c.out) << c.in.toString().toStdString();
    EXPECT_EQ(v.metaType(), c.out.metaType()) << c.in.toString().toStdString();
    EXPECT_EQ(db::normalized(c.type, c.length, c.in), c.out) << c.in.toString().toStdString();
    EXPECT_EQ(held, c.in) << "the driver's copy changed: " << c.in.toString().toStdString();
  }
}

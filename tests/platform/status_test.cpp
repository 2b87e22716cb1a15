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

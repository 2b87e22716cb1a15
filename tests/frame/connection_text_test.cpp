#include <gtest/gtest.h>

#include "frame/connection_text.h"

using frame::decode_connection_string;
using frame::encode_connection_string;

TEST(ConnectionScramble, RoundTripsAnyText) {
  QString long_text;
  for (int i = 0; i < 2000; ++i) long_text += QChar(u"aşİığÜ/ç 9"[i % 10]);
  const QString cases[] = {
      "sqlite:/var/lib/personel/personel.db",
      "postgresql://personel:Çok/Gizli şifre@db.velmora.edu.tr:5432/personel",
      "İıŞşĞğÜüÖöÇç",
      "",
      long_text,
  };
  for (const QString& plain : cases) {
    QString scrambled = encode_connection_string(plain);
    EXPECT_FALSE(plain.size() > 3 && scrambled.contains(plain.mid(1, 3))) << "not scrambled";
    EXPECT_EQ(decode_connection_string(scrambled), plain) << plain.left(40).toStdString();
    EXPECT_EQ(decode_connection_string(scrambled + "   "), plain);  // trailing blanks of the stored value
  }
  // Longer texts are cut to the 2000 characters a connection text can hold.
  EXPECT_EQ(decode_connection_string(encode_connection_string(long_text + "xyz")).size(), 2000);
}

TEST(ConnectionScramble, DependsOnTheKeyAndRejectsDamage) {
  const QString plain = "sqlite:/data/p.db";
  QString a = encode_connection_string(plain, "1-2-3");
  QString b = encode_connection_string(plain, "73-29-1301");
  EXPECT_NE(a, b);
  EXPECT_NE(decode_connection_string(a, "73-29-1301"), plain);
  EXPECT_EQ(decode_connection_string(a, "1-2-3"), plain);
  // A damaged group yields no character rather than a wrong one.
  QString damaged = b;
  damaged[0] = damaged[0] == '9' ? '8' : '9';
  EXPECT_EQ(decode_connection_string(damaged), plain.mid(1));
}

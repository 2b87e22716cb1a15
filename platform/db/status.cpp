/*
 * Turns a numeric status code into the Turkish text shown to the user. error_message searches a
 * fixed table, and code_shown falls back to the bare number for a code the table does not have.
 */
#include "platform/db/status.h"

#include <array>
#include <utility>

namespace db {

namespace {
// Each text carries its own code ("Hata-35"), so the number in the text and the one beside it must
// be kept equal. The texts are UTF-8.
const std::pair<int, const char*> texts[] = {
    {2, "Hata-2 : Dosya bulunamadı ..!"},
    {3, "Hata-3 : Yol bulunamadı ..!"},
    {4, "Hata-4 : Çok sayıda açık dosya var ..!"},
    {5, "Hata-5 : Kayıda erişim başarısız ..!"},
    {7, "Hata-7 : Hafızada bozukluk mevcut ..!"},
    {8, "Hata-8 : Yetersiz bellek ..!"},
    {30, "Hata-30 : Kayıt anahtarı hatası ..!"},
    {32, "Hata-32 : Dosya şu anda kilitli ..!"},
    {33, "Hata-33 : Kayıt kullanılamaz durumda ..!"},
    {35, "Hata-35 : Kayıt bulunamadı ..!"},
    {36, "Hata-36 : Geçersiz bilgi tipi ..!"},
    {37, "Hata-37 : Dosya açık değil ..!"},
    {38, "Hata-38 : Geçersiz anahtar tipi ..!"},
    {40, "Hata-40 : Kayıt mevcut ..!"},
    {43, "Hata-43 : Kayıt başkası tarafından kullanılıyor ..!"},
    {45, "Hata-45 : Geçersiz dosya ismi ..!"},
    {46, "Hata-46 : Anahtar yapısı tekrar kurulmalı ..!"},
    {47, "Hata-47 : Geçersiz kayıt bildirimi ..!"},
    {48, "Hata-48 : Ekleme yapılamadı ..!"},
    {52, "Hata-52 : Dosya açık durumda ..!"},
    {53, "Hata-53 : Geçersiz program dosyası ..!"},
    {54, "Hata-54 : Yaratma durumu yok ..!"},
    {56, "Hata-56 : Logout zaten aktif ..!"},
    {57, "Hata-57 : Geçersiz memo dosyası ..!"},
    {63, "Hata-63 : Dosya açılımı yapılanması başarısız ..!"},
    {64, "Hata-64 : Dosya paylaşımı başarısız ..!"},
    {65, "Hata-65 : Rollback başarısız ..!"},
    {73, "Hata-73 : Memo erişimi başarısız ..!"},
    {75, "Hata-75 : Geçersiz alan tipi ..!"},
    {76, "Hata-76 : Geçersiz index  ..!"},
    {77, "Hata-77 : Geçersiz index erişimi ..!"},
    {78, "Hata-78 : Parametre sayısı yetersiz ..!"},
    {79, "Hata-79 : Dosyadaki bilgi tipi belirsiz ..!"},
    {80, "Hata-80 : Dosya sürücü fonksiyonu belirsiz ..!"},
    {81, "Hata-81 : Bilinmeyen hata verildi ..!"},
    {88, "Hata-88 : Geçersiz anahtar uzunluğu ..!"},
    {89, "Hata-89 : Record Changed By Another Station ..!"},
    {90, "Hata-90 : Dosya sürücü hatası ..!"},
    {800, "Hata-800 : Illegal Expression ..!"},
    {801, "Hata-801 : Değişken bulunamadı ..!"},
};
}  // namespace

// A plain search from the top, so with two rows for one code the first would win. The empty result
// is how code_shown learns that there is no text.
QString error_message(int code) {
  for (const auto& [c, t] : texts)
    if (c == code) return QString::fromUtf8(t);
  return {};
}

// Code 43 gives "Hata-43 : ..." with its text, while 0, the ok status, has no row and gives just
// "0".
QString code_shown(int code) {
  const QString text = error_message(code);
  return text.isEmpty() ? QString::number(code) : text;
}

}  // namespace db

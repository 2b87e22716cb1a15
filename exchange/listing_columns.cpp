/*
 * Holds the fixed table that describes the listing's fields and derives from it the catalogue in
 * which a user marks columns. The catalogue copies number, heading and cell format from the table,
 * while widths and field names are looked up later by number through listing_column(). The IBAN
 * field is the last entry, so leaving it out for a user without the right means stopping one entry
 * early. Both the lookup and that early stop depend on the table being in field order without
 * gaps.
 */
#include "exchange/listing_columns.h"

#include <QRegularExpression>

namespace exchange {

// The table is built at the first call and lives until the program ends, so callers may keep
// pointers to its entries. A new field must take the next number at the end, since position and
// number have to agree. A width of 0 leaves a value unpadded and uncut in the text file. From
// field 60 on the list heading is nullptr, so it must be tested before use. The entries with a
// text cell are the three degree/step pairs, 33, 36 and 39.
const std::vector<ListingColumn>& listing_columns() {
  static const std::vector<ListingColumn> columns{
      {1, "SIC_NUM", "Sicil No", "SICIL", 0, false},
      {2, "ICO1", "İcon", nullptr, 0, false},
      {3, "EME_NUM", "Emekli No", "EME-NUM", 8, false},
      {4, "TC_NUM", "TC kimlik No", "TC-NUM", 12, false},
      {5, "INT_ADR", "İnternet Adresi", "EMAİL", 40, false},
      {6, "PER_ADI", "Personel   Adı", "    AD", 14, false},
      {7, "SOY_ADI", "Personel Soyadı", "SOYAD", 16, false},
      {8, "EV_TEL", "Ev Telefon  No", "EV-TLF", 7, false},
      {9, "IS_TEL", "İş Telefon", "İS-TLF", 22, false},
      {10, "SAK_DUR", "Özürlü Durumu", "SAK-DUR", 2, false},
      {11, "ANA_ADI", "Anne Adı", "ANNE-ADI", 14, false},
      {12, "BAB_ADI", "Baba Adı", "BAB-ADI", 14, false},
      {13, "NUF_SN", "Nufus Seri ve No", "NUF-SER", 10, false},
      {14, "CIL_NUM", "Cilt No", "CİLT", 8, false},
      {15, "SIR_NUM", "Birey No", "SIR_NUM", 8, false},
      {16, "AIL_NUM", "Aile Sıra No", "AİL_NUM", 8, false},
      {17, "CIN_ACI", "Cinsiyet", "CİNS", 5, false},
      {18, "MED_ACI", "Medeni Durumu", "MED-DUR", 10, false},
      {19, "KAN_ACI", "Kan Gurubu", "KAN-GUR", 7, false},
      {20, "DOG_YER", "Doğum Yeri", "DOG-YER", 20, false},
      {21, "DOG_TAR", "Doğum Tarihi", "DOG-TAR", 10, false},
      {22, "NUF_IL", "Nufus İl", "NUF-İL", 20, false},
      {23, "NUF_ILC", "Nufus İlçe", "NUF-İLC", 20, false},
      {24, "MAH_KOY", "Mahalle/Köy", "MAH-KOY", 20, false},
      {25, "VER_TAR", "Veriliş Tarihi", "VER_TAR", 10, false},
      {26, "KAD_DER", "Kadro Derecesi", "DER", 2, false},
      {27, "UNI_TAR", "Üniversiteye Giriş Tarihi", "UNİ-TAR", 10, false},
      {28, "MEM_TAR", "Memuriyete Giriş Tarihi", "MEM-TAR", 10, false},
      {29, "SON_TAR", "Görev Süresi Son Tarihi", "SON-TAR", 10, false},
      {30, "ASA_TAR", "Asalet Alış Tarihi", "ASA-TAR", 10, false},
      {31, "KAD_TAR", "Kadro Alış Tarihi", "KAD-TAR", 10, false},
      {32, "UNV_TAR", "Unvan Alış Tarihi", "UNV-TAR", 10, false},
      {33, "EME", "Emekliliğe Esas Derece/Kademe", "EME", 5, true},
      {34, "EME_TAR", "Emekliliğe Esas Terfi Tarihi", "EME-TAR", 10, false},
      {35, "EME_GOS", "Emekliliğe Esas Ek Gösterge", "EKGOS", 7, false},
      {36, "KAZ", "Kaz.Hak.Ayl. Derece/Kademe", "KAZ", 5, true},
      {37, "KAZ_TAR", "Kaz.Hak.Ayl. Terfi Tarihi", "KAZ-TAR", 10, false},
      {38, "KHA_GOS", "Kaz.Hak.Ayl. Ek Gösterge", "EKGOS", 7, false},
      {39, "ODE", "Ödemeye Esas Derece/Kademe", "ÖDE", 5, true},
      {40, "ODE_TAR", "Ödemeye Esas Terfi Tarihi", "ODE-TAR", 10, false},
      {41, "KAD_ANA_HIZ", "Kadro Birimi", "KADRO-BIRIM", 40, false},
      {42, "KAD_ALT_HIZ", "Kadro Bölümü", "BOLUM", 40, false},
      {43, "KAD_ABD_HIZ", "Kadro Ana Bilim Dalı", "ABD", 40, false},
      {44, "KAD_UNV_ADI", "Kadro Unvanı", "UNVAN", 40, false},
      {45, "GOR_ANA_HIZ", "Görev Birimi", "GOREV-BIRIM", 40, false},
      {46, "GOR_ALT_HIZ", "Görev Bölümü", "BOLUM", 40, false},
      {47, "GOR_ABD_HIZ", "Görev Ana Bilim Dalı", "ABD", 40, false},
      {48, "GOR_UNV_ADI", "Görev Unvan Adı", "UNVAN", 40, false},
      {49, "ASK_ACI", "Askerlik Açıklama", "ASKERLİK", 30, false},
      {50, "ASK_BAS", "Askerlik Başlama Tarihi", "ASK_BAS", 10, false},
      {51, "ASK_BIT", "Askerlik Bitiş Tarihi", "ASK_BİT", 10, false},
      {52, "EGI_ACI", "Eğitim (Açıklama)", "EGİ_ACI", 30, false},
      {53, "OKU_ADI", "Eğitim (Okul Adı)", "OKU_ADI", 40, false},
      {54, "FAK_ADI", "Eğitim (Fakülte Adı)", "FAK_ADI", 40, false},
      {55, "BOL_ADI", "Eğitim (Bölüm Adı)", "BOL_ADI", 40, false},
      {56, "EGI_TAR", "Eğitim (Mezuniyet Tarihi)", "EGİ_TAR", 10, false},
      {57, "CEP_TLF", "Cep Telefonu", "CEP-TLF", 15, false},
      {58, "MEC_HIZ", "Mecburi Hizmet", "MEC-HIZ", 50, false},
      {59, "BAS_NED", "Başlama Nedeni", "BAS-NED", 50, false},
      {60, "SINIF", "Unvan Sınıfı", nullptr, 5, false},
      {61, "KAD_ANA", "Kadro Fak.Kod", nullptr, 0, false},
      {62, "KAD_ALT", "Kadro Bölüm Kod", nullptr, 0, false},
      {63, "KAD_ABD", "Kadro A.B.D.Kod", nullptr, 0, false},
      {64, "KAD_UNV", "Kadro Unvan Kod", nullptr, 0, false},
      {65, "GOR_ANA", "Görev Fak.Kod", nullptr, 0, false},
      {66, "GOR_ALT", "Görev Bölüm Kod", nullptr, 0, false},
      {67, "GOR_ABD", "Görev A.B.D.Kod", nullptr, 0, false},
      {68, "GOR_UNV", "Görev Unvan Kod", nullptr, 0, false},
      {69, "KAD_DRC", "Kadro Derecesi", nullptr, 0, false},
      {70, "AYR", "Aktif / Pasif", nullptr, 0, false},
      {71, "EIM_TAR", "Eimza bitiş tarihi", nullptr, 10, false},
      {72, "ADR1", "Ev Adres1", nullptr, 50, false},
      {73, "ADR2", "Ev Adres2", nullptr, 50, false},
      {74, "EV_IL", "Ev İl", nullptr, 50, false},
      {75, "AYR_TAR", "Ayrılma Tarihi", nullptr, 10, false},
      {76, "AYR_SEB", "Ayrılma Sebebi", nullptr, 80, false},
      {77, "IBN_NUM", "IBAN numarası", nullptr, 50, false},
  };
  return columns;
}

// Field 1 is at index 0. A number outside 1 to 77 makes at() throw std::out_of_range; 0 does so
// too, because 0 - 1 becomes a huge size_t.
const ListingColumn& listing_column(int number) { return listing_columns().at(size_t(number - 1)); }

bool sees_iban_column(const QString& user, const QString& iban_users) {
  const QString name = user.trimmed();
  // A blank user name is refused before the setting is looked at.
  if (name.isEmpty()) return false;
  static const QRegularExpression separators(QStringLiteral("[\\s,;]+"));
  // Whole names are compared, with case: "ayse, mehmet;can" splits into three names, and "can"
  // matches while "Can" or "ca" does not. An empty setting yields no names, so nobody sees the
  // column.
  return iban_users.split(separators, Qt::SkipEmptyParts).contains(name);
}

std::vector<CatalogueEntry> build_column_catalogue(const QString& user, const QString& iban_users) {
  // The last field offered: 77 for a listed user, otherwise 76.
  const int last = sees_iban_column(user, iban_users) ? listing_iban_field : listing_iban_field - 1;
  std::vector<CatalogueEntry> out;
  out.reserve(size_t(last));
  for (const ListingColumn& c : listing_columns()) {
    // Leaving the loop here is right only while the table ascends by number; a field placed after
    // the IBAN entry would be lost for the other users.
    if (c.number > last) break;
    out.push_back({c.number, QString::fromUtf8(c.heading), c.text_cell, false});
  }
  return out;
}

void mark_all(std::vector<CatalogueEntry>& catalogue, bool marked) {
  // Works on the entries the catalogue has, so a column withheld from the user cannot become
  // marked here.
  for (CatalogueEntry& e : catalogue) e.marked = marked;
}

}  // namespace exchange

/*
 * Holds the main menu and the tool bar as constant tables and works out from the user's rights
 * what can be seen, lit and opened. initial_menu_rights() gives the state without any rights, and
 * apply_menu_rights() then switches on what the login state allows. A chosen entry goes through
 * choose(), which tests a second, separate need and returns a Choice; run() opens the screens of
 * that Choice or shows its refusal text and leaves the other kinds to its caller. The vectors in
 * MenuRights follow the tables row by row, so a row's position is its key.
 */
#include "frame/main_menu.h"

#include "frame/screen_registry.h"
#include "platform/ui/prompt.h"

namespace frame::menu {

namespace {

using S = Section;

// An Enable decides whether an item is lit, and enabled_by() turns it into yes or no. This kind
// does not look at the user, but the item can still be out of reach while its section is hidden.
constexpr Enable always{EnableKind::always};
// No right lights such an item; it stays grey for every user.
constexpr Enable never{EnableKind::never};
// Lit when the login state says whole_university(); no program flag is looked at.
constexpr Enable unit{EnableKind::unit};
// The number is a program flag, asked with rights.program().
constexpr Enable flag(int k) { return {EnableKind::flag, k}; }
// One of the two is enough: either(152) lights the item for a user with program flag 152, and also
// for a whole-university user without that flag.
constexpr Enable either(int k) { return {EnableKind::flag_or_unit, k}; }
// The number is a screen group asked with may_open(), not a program flag, although both are kept
// in the same field. opened(57) and flag(57) therefore test different rights.
constexpr Enable opened(int n) { return {EnableKind::screen_open, n}; }

// A Need is tested when the entry is chosen, and need_met() answers it. It comes on top of the
// Enable: an item with flag(231) and open(1) is lit by program flag 231, but is refused unless the
// user may also open group 1.
constexpr Need none{};
constexpr Need open(int n) { return {NeedKind::open, n}; }
// Any one of the add, change and delete rights is enough; the open right alone is not.
constexpr Need acd(int n) { return {NeedKind::add_change_delete, n}; }
// Like acd, but the open right counts too, so a user who may only look is let in. The items qpt
// and qterk show the difference: both ask group 6, the first with acd and the second with any4.
constexpr Need any4(int n) { return {NeedKind::any_of_four, n}; }
// Asks a program flag at the click, which may differ from the one that lights the entry: the
// button BTLF is lit by flag 121 and opens its screen only with flag 241.
constexpr Need program(int k) { return {NeedKind::program_flag, k}; }
// The number is the lowest level let in: level(88) accepts 88 and above and refuses 87. It is the
// one need whose refusal shows a message.
constexpr Need level(int l) { return {NeedKind::user_level, l}; }

// Stands in the group column for items that belong to no named group such as KADRO or SENDİKA.
constexpr const char* top = "";
// For rows that name no procedure. With Action::screen such a row does nothing when chosen, even
// if it is lit, and built() does not count it as missing.
constexpr const char* nothing = nullptr;

// The rows must stand in the order of the Section values, because section() uses the value as an
// index. The number at the end is the program flag that shows the section or, for HİTAP, which is
// in view from the start, the one that enables it. YAZI and MAAŞ need no flag, so their rows give
// none; what a user can do there depends on the items alone.
const SectionDef section_table[] = {
    {S::genel, "GENEL", Shown::by_flag, 160},
    {S::tek, " TEK", Shown::by_flag, 161},
    {S::kutuk, " KÜTÜK", Shown::by_flag, 162},
    {S::yazi, " YAZI", Shown::always},
    {S::perdok, " PERDOK", Shown::by_flag, 164},
    {S::uni, " UNİ", Shown::by_flag, 165},
    {S::lst1, " LST1", Shown::by_flag, 166},
    {S::lst2, " LST2", Shown::by_flag, 167},
    {S::lst3, " LST3", Shown::by_flag, 168},
    {S::lst4, " LST4", Shown::by_flag, 169},
    {S::akd, " AKD", Shown::by_flag, 170},
    {S::hitap, " HİTAP", Shown::disabled_by_flag, 178},
    {S::aktarma, " AKTARMA", Shown::by_flag, 171},
    {S::basim, " BASIM", Shown::by_flag, 172},
    {S::user, " USER", Shown::by_flag, 173},
    {S::evr, " EVR", Shown::by_flag, 174},
    {S::sp, " SP", Shown::by_flag, 175},
    {S::maas, " MAAŞ", Shown::always},
};
// Stops the build when a section is added without its row or the other way round. It compares the
// counts only, so two rows in the wrong order would pass.
static_assert(std::size(section_table) == section_count);

// Every menu argument is 0 or an empty text, which is what a screen gets
// without a person; the table therefore names only the procedure.
const MenuItem item_table[] = {

    // GENEL
    {S::genel, "KADRO", "Listeli Kadro", "katelist", flag(231), open(1)},
    {S::genel, "KADRO", "Kadro ( Genel )", "kadro", flag(232), open(1)},
    {S::genel, "KADRO", "Serbest Kadro Sayıları", "fser", flag(233), open(1)},
    {S::genel, "KADRO", "Serbest Kadro Sayıları Kontrolü", "serkont", flag(234), acd(1)},
    {S::genel, "KADRO", "Kadro Defteri ( pdef )", "pdef", flag(235)},
    {S::genel, "KADRO", "Kadro Kontrol", "kadhata", flag(236), acd(1)},
    {S::genel, top, "Hizmet", "hizmet", flag(227)},
    {S::genel, top, "Bilim Dalları", "bd", flag(228)},
    {S::genel, top, "Ünvan", "unvan", flag(229)},
    {S::genel, top, "Kodlar", "kodlar", flag(237), open(24)},
    {S::genel, top, "Hizmet Cetveli Kodları", "hickod", flag(230), open(24)},
    {S::genel, top, "Ek Göstergeler", "pekgos", flag(240)},
    {S::genel, top, "Fihrist", "fihrist", flag(61)},
    {S::genel, top, "Şifre Değiştirme", "change_own_password", always},
    {S::genel, top, "Yazıcı Seçimi", nothing, always},
    {S::genel, top, "Veri Akışı", "pog", flag(250)},
    {S::genel, top, "Çıkış", nothing, always, none, nullptr, Action::exit},

    // TEK
    {S::tek, top, "Personel Bulma (perbul)", "perbul", flag(209)},
    {S::tek, top, "Nüfus Cüzdanı Örneği (cuzdan)", "cuzdan", flag(210), open(5)},
    {S::tek, top, "657 Kadrolu Personel Nüfus ve Kimlik Bilgileri (pnk)", "pnk", flag(211)},
    {S::tek, top, "657 Kadrolu Personel Kadro Bilgileri (qpr)", "qpr", flag(212)},
    {S::tek, top, "657 Kadrolu Personel Kadro Hareket Bilgileri (ptpkad)", "ptpkad", flag(213), open(47)},
    {S::tek, top, "Memur, İşçi, Sözleşmeli Kadro Bilgisi (miskad)", "miskad", flag(214), open(35)},
    {S::tek, top, "Memur, İşçi, Sözleşmeli Kimlik Bilgisi (mispnk)", "mispnk", flag(216), open(40)},
    {S::tek, top, "Memur, İşçi, Sözleşmeli (Kadro Bilgisi2)", "mk", flag(215)},
    {S::tek, top, "İşçi Bürosu ( fisci )", "fisci", flag(254)},
    {S::tek, top, "Hizmet Alımı Personel (hizal)", "hizal", flag(245)},
    {S::tek, top, "Kadro --> Terk (qpt)", "qpt", flag(217), acd(6)},
    {S::tek, top, "Terk Bilgileri (qterk)", "qterk", flag(218), any4(6)},
    {S::tek, top, "Askerlik Bilgileri (asker)", "asker", flag(219)},
    {S::tek, top, "Eğitim (egitek)", "egitek", flag(220)},
    {S::tek, top, "Akrabalık Bilgileri (pakr)", "pakr", flag(221)},
    {S::tek, top, "İnternet Erişimli Kullanıcılar (eusr)", "eusr", flag(222), open(36)},
    {S::tek, top, "Yeni Hizmet Cetveli ( sicoz )", "sicoz", flag(223), open(8), "qonce"},
    {S::tek, top, "Eski Hizmet Cetveli (qonce)", "qonce", flag(223)},
    {S::tek, top, "Tazminat ( tzmnt )", "tzmnt", flag(253)},
    {S::tek, top, "İşçi Kimlik Bilgileri (fiskim)", "fiskim", flag(224), open(38)},
    {S::tek, top, "Personelin Eksik Bilgileri (eksik)", "eksik", flag(225)},
    {S::tek, top, "Personel hizmet süresi", "tophiz", flag(226)},
    {S::tek, top, "Rezerve sicil numaraları", "sicrez", opened(57)},

    // KÜTÜK
    {S::kutuk, top, "İzinler", "izin", flag(182), open(18)},
    {S::kutuk, top, "İstifa / Askerlik Nedeni ile Ayrılma Tarihleri", "fist", flag(183)},
    {S::kutuk, top, "Kurslar", "kurs", flag(184)},
    {S::kutuk, top, "Personel bilim dalı", "fpbd", flag(185), open(43)},
    {S::kutuk, top, "Borçlanma", "borc", flag(186)},
    {S::kutuk, top, "Dernekler", "dernek", flag(187)},
    {S::kutuk, top, "E-imza", "eimz", flag(246)},
    {S::kutuk, top, "Ayrılanlar", "ayri", flag(188)},
    {S::kutuk, top, "Müstafiler", "mustafi", flag(189), open(26)},
    {S::kutuk, top, "Yabancı Dil ve Diğer Sınavlar", "dil", flag(190)},
    {S::kutuk, top, "İdari Görevler", "qidgor", flag(10)},
    {S::kutuk, top, "Sakıncalı Personel", "sakinca", flag(191), open(27)},
    {S::kutuk, top, "İhtisas Süreleri", "fiht", flag(192), open(17)},
    {S::kutuk, "SENDİKA", "Sendika kayıtları", "fsen", flag(193)},
    {S::kutuk, "SENDİKA", "Sendika aidatları", "fsenaid", flag(242)},
    {S::kutuk, top, "Sicil Notları", "qfsic", flag(194), open(29)},
    {S::kutuk, top, "Olumlu Sicil Alanlar (folsic)", "folsic", flag(195), open(23)},
    {S::kutuk, top, "Devlet Memurları Boş Sicil Raporu (dmsr)", "dmsr", flag(180)},
    {S::kutuk, top, "SSK ve Bağkur Hizmetleri (fsb)", "fsb", flag(196)},
    {S::kutuk, top, "Hasta sevk Bilgileri (psevk)", "psevk", flag(197), open(28)},
    {S::kutuk, top, "Alınan Ceza ve Disiplin Suçları", "fcez", flag(145)},
    {S::kutuk, top, "Alınan Ceza ve Disiplin Suçları(2)", "cezdis", flag(145)},
    {S::kutuk, top, "Statü", "meusrst", flag(147)},
    {S::kutuk, top, "Özürlü personel (psak)", "psak", flag(198)},
    {S::kutuk, top, "Rektörlük Vekaleti (prv)", "prv", flag(199)},
    {S::kutuk, top, "Görevlendirme Tanımı(grv)", "grv", flag(201), open(15)},
    {S::kutuk, top, "13b görevlendirme (pgor13b)", "pgor13b", flag(202)},
    {S::kutuk, top, "Personel Yazı Parafları (pprf)", "pprf", flag(148), open(50)},
    {S::kutuk, top, "Görev Aylığı Ek Göstergeleri (pude)", "pude", flag(156), open(51)},
    {S::kutuk, top, "Kadro Talepleri (kadtlp)", "kadtlp", flag(244)},

    // YAZI
    {S::yazi, top, "Yazı Sabitleri", "yazsab", unit},
    {S::yazi, top, "Askerlik Sevk Tehiri", "ast", either(1)},
    {S::yazi, top, "Askerlik Sevk Tehiri (Birime)", "askbir", unit},
    {S::yazi, top, "Atama İdari (ataida)", "ataida", either(152)},
    {S::yazi, top, "Atama Akademik (ataaka)", "ataaka", either(153)},
    {S::yazi, top, "Bilgi Edinme (biled)", "biled", unit},
    {S::yazi, top, "Boş Yazı (bosyaz)", "bosyaz", unit},
    {S::yazi, top, "Doçentlik Belgesi (docbel)", "docbel", either(157)},
    {S::yazi, top, "Doçent ek.gös.değişikliği (docolr)", "docolr", unit},
    {S::yazi, top, "Ek4 Formu (ek4form)", "ek4form", either(155)},
    {S::yazi, top, "Emeklilik", "emek", unit},
    {S::yazi, top, "Evlilik", "evlilik", unit},
    {S::yazi, top, "Göreve Başlama Yazısı", "gby", unit, acd(15)},
    {S::yazi, top, "Göreve Başlama Yazısı Hakkında", "gbyh", unit},
    {S::yazi, top, "Görevden Ayrılma", "gayr", unit},
    {S::yazi, top, "Görevlendirme 13/b-4 (Akademik)", "grv13ba", either(154)},
    {S::yazi, top, "Görevlendirme 13/b-4 (İdari)", "grv13bi", unit},
    {S::yazi, top, "Hizmet Cetveli Hakkında", "hizcethk", either(60)},
    {S::yazi, top, "İlgili Makama", "imame", unit},
    {S::yazi, top, "İlişik Kesme (Olurlu)", "ilkesol", unit},
    {S::yazi, top, "İstifa", "istifa", unit},
    {S::yazi, top, "İstifa (Olurlu)", "istolur", unit},
    {S::yazi, top, "Muvafakat (muvaf)", "muvaf", unit},
    {S::yazi, top, "Pasaport ( YENİ )", "pasport3", either(247)},
    {S::yazi, top, "Pasaport (Hizmet)", "hpasport", unit},
    {S::yazi, top, "Sendika Üyeliği", "senuye", either(49)},
    {S::yazi, top, "Sicil Bildirimi (sicilbil)", "sicilbil", either(151)},
    {S::yazi, top, "Sicil Dosyası Teslimi", "sicdos", unit},
    {S::yazi, top, "Sigortalı Hizmet", "sighiz", unit},
    {S::yazi, top, "Soyadı değişikliği", "soydeg", unit},
    {S::yazi, top, "SSK Hizmeti Hakkında", "sskhizhk", unit},
    {S::yazi, top, "SSK Tahsis Dairesine", "ssktah", unit},
    {S::yazi, top, "Tebliğ", "teblig", unit},
    {S::yazi, top, "Tebrik", "tebrik", unit},
    {S::yazi, top, "Uzmanlık Eğitimi", "uzegi", unit},
    {S::yazi, top, "Ücretsiz İzin ( Olurlu )", "ucizol", unit},
    {S::yazi, top, "Vekalet Görevlendirmesi ( Olurlu )", "vekgorol", either(48)},
    {S::yazi, top, "Yurt dışı izin", "yiy", unit},
    {S::yazi, top, "YÖK değişiklik cetveli", "degcet", unit},

    // PERDOK
    {S::perdok, top, "Birimlerdeki Sicil Özeti (faksicoz)", "faksicoz", flag(239)},
    {S::perdok, top, "İştirakçi Bilgi Kütüğü", "istirak", flag(12)},
    {S::perdok, top, "Derece Terfisi Dökümü ( AKADEMİK )", "aktete", flag(13)},
    {S::perdok, top, "Boş Kararname", "boskarar", flag(14)},
    {S::perdok, top, "Akademik Kararname Girişleri", "yakkar", flag(200)},
    {S::perdok, top, "Akademik Olrlu Derece Terfisi Listesi (akterlst", "akterlst", flag(8)},
    {S::perdok, top, "İdari Kararname Girişleri", "yidkar", flag(200)},
    {S::perdok, top, "Kararname Girişleri", "fkar", flag(15), open(19)},
    {S::perdok, top, "Kararname Girişleri (Olurlu)", "fkarolr", flag(16), open(19)},
    {S::perdok, top, "Sözleşmeli Personel Kararname Girişleri", "sozkar", flag(158)},
    {S::perdok, top, "İnternet Adresleri", "int1", flag(17)},
    {S::perdok, top, "1 derece alanlar", "dtd", flag(18)},
    {S::perdok, top, "Personel Kıdem Sureleri Listeleme", "kidsrhs", flag(19)},
    {S::perdok, top, "Öğretim Elemanları Sicil Raporu (oesr)", "oesr", either(179)},
    {S::perdok, top, "Senato Kararları", "senato", always},

    // UNİ
    {S::uni, top, "ETİKET - A4 - 8 x 3 (petk)", "petk", flag(146)},
    {S::uni, top, "ETİKET - İdari Personel (idaeti)", "idaeti", flag(207)},
    {S::uni, top, "ETİKET - Akademik Personel (akdeti)", "akdeti", flag(208)},

    // LST1
    {S::lst1, top, "Kadroda Bulunan Personeller", "kadper", flag(20)},
    {S::lst1, top, "Hizmet Sınıfında Bulunan Personeller", "sinper", flag(21)},
    {S::lst1, top, "Doğum Yerleri", "dogyer", flag(22)},
    {S::lst1, top, "Fotolu Bölüm Listesi", "bollst", flag(23)},
    {S::lst1, top, "Eğitim-Cinsiyet Ünvana Göre Dağılımı", "egicindu", flag(24)},
    {S::lst1, top, "Bölümlerdeki Personel Kimlikleri", "huviyet", flag(25)},
    {S::lst1, top, "Ünvanda &Çalışan Personeller", "unvkim", flag(26)},
    {S::lst1, top, "Gör.Baş.Tar - Hiz.Sür", "akdgf", flag(27)},
    {S::lst1, top, "Öğr.Dur-Gör.Baş.Tar - Hiz.Sür", "ogrhiz", flag(28)},
    {S::lst1, top, "Öğr.Dur-Gör.Bir - İşe.Baş.Tar", "egihiztr", flag(29)},
    {S::lst1, top, "Akd.Per.Kadro Tıkanıklığı", "riko", flag(30)},
    {S::lst1, top, "Görev Süresi Uzatım Listesi", "gosuzlst", flag(9)},

    // LST2
    {S::lst2, top, "İdari Defter", "idadef", flag(31)},
    {S::lst2, top, "Akademik Defter", "akddef", flag(32)},
    {S::lst2, top, "Birim Akademik Defter (akddeftu)", "akddeftu", flag(150)},
    {S::lst2, top, "İdari Personel Fakültelere Göre D-B Dağılımı(Grafik)", "idagra", flag(33)},
    {S::lst2, top, "İdari Ünvan Sınıflarında Birimlere Göre Derece Dağılımı", "sinhizde", flag(34)},
    {S::lst2, top, "TERFİ LİSTESİ - Kontrolü (eme-kaz-öde) (tekoli)", "tekoli", flag(35)},
    {S::lst2, top, "TERFİ LİSTESİ - Kontrol Dökümü (itd)", "itd", flag(36)},
    {S::lst2, top, "TERFİ LİSTESİ - Kontrol Dökümü yıllık (itdyil)", "itdyil", flag(37)},
    {S::lst2, top, "TERFİ LİSTESİ - İdari Personel (idater)", "idater", flag(38)},
    {S::lst2, top, "TERFİ LİSTESİxxx - İdari Personel (xidater)", "xidater", flag(39)},
    {S::lst2, top, "TERFİ LİSTESİ - Akademik Personel (akdter)", "akdter", flag(40)},
    {S::lst2, top, "TERFİ LİSTESİ - Yeni Terfi (yenter)", "yenter", flag(50)},
    {S::lst2, top, "Tekli Akademik Personel Terfi Listesi", nothing, flag(41)},
    {S::lst2, top, "Belirli Yaşlardaki Personel", "yasbul", flag(42)},
    {S::lst2, top, "Ana Birimlerde Mem.Gir-Uni.Gir-Kad.Al-Ünv.Al_Tarih.", "gen25", flag(43)},
    {S::lst2, top, "Egitim Sebebi ile Kadro Tıkanıklığı", "maho", flag(44)},
    {S::lst2, top, "Kadro Tıkanıklığı (Maho2)", "maho2", flag(45)},
    {S::lst2, top, "Görevlendirme Dökümü", "gordok", flag(46)},
    {S::lst2, top, "Fakülteler - Ünvanlara Göre Ünvan Alış Tarihleri", "unval", flag(47)},
    {S::lst2, top, "İmza Listesi", "imzlst4", flag(51)},

    // LST3
    {S::lst3, top, "Ünvanlara Göre Bay-Bayan Sayıları", "unvcin", flag(52)},
    {S::lst3, top, "Birimlerdeki Bay-Bayan Sayıları", "cinbir", flag(53)},
    {S::lst3, top, "Fakülte-Akd.Unvan Bay-Bayan Sayıları", "fakcin", flag(205)},
    {S::lst3, top, "Fakülte ABD lerinde Unvan Bay-Bayan Sayıları(Akademik)", "fbircin", flag(206)},
    {S::lst3, top, "Aylık Listesi", "aylik", flag(54)},
    {S::lst3, top, "Kadro ve Görev Ünvanı Değişik Kişiler (gen47)", "gen47", flag(55)},
    {S::lst3, top, "Hizmet-Ünvan larda derece dağılımı (gen53)", "gen53", flag(56)},
    {S::lst3, top, "Tarih Aralıklarındaki Personeller gen55)", "gen55", flag(57)},
    {S::lst3, top, "İdari Per.Dolu Dağılımı(FPKAD) (gen145)", "gen145", flag(58)},
    {S::lst3, top, "Unvan-Birim-Derece Dolu-Boş dağılımı (gen60)", "gen60", flag(59)},

    // LST4
    {S::lst4, top, "3 Aylık Kadrolar(Dolu-Boş,Dolu,Boş (Gen44b)", "gen44b", flag(62)},
    {S::lst4, top, "Ana Birimde Memurların Dolu-Boş Toplamı (gen30)", "gen30", flag(63)},
    {S::lst4, top, "İdari Ünvan-Derece SER-DOL Ara Toplamlı (unsider3)", "unsider3", flag(64)},
    {S::lst4, "İdari Ünvan-Derece Dağılımı", "Dolu veya Boş (unvder)", "unvder", flag(65)},
    {S::lst4, "İdari Ünvan-Derece Dağılımı", "Dolu-Boş (undedb)", "undedb", flag(66)},
    {S::lst4, "İdari Ünvan-Derece Dağılımı", "&Sınıf Alt Toplam (unsider)", "unsider", flag(67)},
    {S::lst4, "İdari Ünvan-Derece Dağılımı", "&Sınıf Ara Toplam (unsider2)", "unsider2", flag(68)},
    {S::lst4, top, "Hizmet Sınıflarının Ana Birimlere Göre DB Dağılımı(gen3)", "gen3", flag(69)},
    {S::lst4, top, "Hizmet Sınıflarının Ana Birimlere Göre SER-KUL Dağılımı(gen32)", "gen32", flag(70)},
    {S::lst4, top, "Hizmet Sınıflarının Derecelere Göre DB Dağılımı(gen4)", "gen4", flag(71)},
    {S::lst4, top, "ABD' lerdeki Kadroların Dolu-Boş ve Ad-Soyadlara Göre Dökümü(gen6)", "gen6", flag(72)},
    {S::lst4, top, "Personel Eğitim Düzeyleri(gen7)", "gen7", flag(73)},
    {S::lst4, top, "Eğitim Düzeyindeki Personeller(gen8)", "gen8", flag(74)},
    {S::lst4, top, "YÖK Eğitim Düzeyi (ek10)", "ek10", flag(90)},
    {S::lst4, top, "Eğitim-Sınıf (egisin)", "egisin", flag(251)},
    {S::lst4, top, "Belirli Fakültedeki Personeller(fakegi)", "fakegi", flag(75)},
    {S::lst4, top, "Unvan-Derece-Cinsiyet(udbb)", "udbb", flag(76)},
    {S::lst4, top, "Unvan-Derece-DoluBoş-Cinsiyet (usekdb)", "usekdb", flag(252)},
    {S::lst4, top, "Fihrist (gen20)", "gen20", flag(78)},
    {S::lst4, top, "Kadro ve Görev Yerleri Değişik Kişiler (gen22)", "gen22", flag(79)},
    {S::lst4, top, "Yan Ödeme", "yanode", flag(80)},
    {S::lst4, top, "Yan Ödeme2", "yanodeme", flag(81)},
    {S::lst4, top, "Göreve Başlıyanlar", "gorbas", flag(82)},
    {S::lst4, top, "Göreve Başlıyanlar-Ayrılanlar", "basayr", flag(83)},
    {S::lst4, top, "Ünvan-Birim Dolu-Boş Sayıları", "dilo2", flag(84)},
    {S::lst4, top, "Kadro Hareketleri", "kadharek", flag(85)},
    {S::lst4, top, "Ünvan Alış Süreleri Listesi(gen41)", "gen41", flag(86)},
    {S::lst4, top, "Ünvan Alış Sürelerinin Hesaplanması(1)", "unvsure", flag(87)},
    {S::lst4, top, "Tarihli Ünvan Alış Süresi Hesaplanması(2)", "unvsure2", flag(88)},
    {S::lst4, top, "Tarihli Ünvan Alış Süresi Hesaplanması(3)", "unvsure3", flag(89)},
    {S::lst4, top, "Yaşlara Göre Personel Dağılımı", "yasmem", flag(91)},
    {S::lst4, top, "Ünvan-Cinsiyet Dağılımı", "akdyas", flag(92)},
    {S::lst4, top, "Memur Ünvan Sınıflarının Eğitim-Cinsiyet Dağılımı", "memeg", flag(93)},
    {S::lst4, top, "Memurların Eğitim-Cinsiyet Dağılımı", "egicin", flag(94)},
    {S::lst4, top, "Boş Kadro Formu", "bkf", flag(95)},

    // AKD
    {S::akd, top, "Dolu-Boş ,Dolu ,Boş Dağılımı (FKAD)( GEN112 )", "gen112", flag(96)},
    {S::akd, top, "Dolu-Boş ,Dolu ,Boş Dağılımı (Eski) (FKAD)( GEN112e )", "gen112e", flag(96)},
    {S::akd, top, "Serbest - Kullanılan Dağılımı (FKAD-FPKAD)( GEN113 )", "gen113", flag(97)},
    {S::akd, top, "Dereceli DOLU-BOŞ Dağılımı (FKAD)( GEN11 )", "gen11", flag(98)},
    {S::akd, top, "Dereceli DOLU veya BOŞ Dağılım (FKAD) ( GEN21 )", "gen21", flag(99)},
    {S::akd, top, "Dolu Dağılımı(FPKAD) (gen144)", "gen144", flag(100)},
    {S::akd, top, "Sayılı Cetvel-A(FPKAD) (sayceta)", "sayceta", flag(101)},
    {S::akd, top, "Sayılı Cetvel-B(FPKAD) (saycetb)", "saycetb", flag(102)},
    {S::akd, top, "Sayılı Cetvel-C(FPKAD) (saycetc)", "saycetc", flag(103)},
    {S::akd, top, "YÖK Akademik Dolu-Boş Dagılımı(gen35)", "gen35", flag(104)},
    {S::akd, top, "Akademik Ünvan-Derece Dolu-Boş Durumları(unvder2)", "unvder2", flag(105)},
    {S::akd, top, "Akademik Personelin Dolu-Boş Dağılımı(Grafik)(akdgra)", "akdgra", flag(106)},
    {S::akd, top, "YÖK Listesi (yoklist)", "yoklist", flag(107)},
    {S::akd, top, "Dreceli YOK Listesi (yoklist2)", "yoklist2", flag(108)},
    {S::akd, top, "1. SAYILI CETVEL(cetvel1)", "cetvel1", flag(109)},
    {S::akd, top, "Birimlerdeki Personelin Eğitim Sorgulaması(gen15)", "gen15", flag(110)},
    {S::akd, top, "Tarih aralıklarında toplam sayılar (gen147)", "gen147", flag(112)},
    {S::akd, top, "Öğretim Elemanlarının Kadro Değişiklik Cetveli ( ogrcet)", "ogrcet", flag(113)},
    {S::akd, top, "Ayrılanların Cetveli ( ayrcet)", "ayrcet", flag(114)},
    {S::akd, top, "Akademik personele ilişkin bilgiler (apib)", "apib", flag(115)},
    {S::akd, top, "Atanan Yrd.Doçentlere ilişkin form (yokydc)", "yokydc", flag(116)},
    {S::akd, top, "Tüm akademik personel ve idari görevleri (akigor)", "akigor", flag(117)},

    // HİTAP
    {S::hitap, top, "Personel unvan kodları", "hitpud", flag(248)},
    {S::hitap, top, "Mahkeme", "hitmah", flag(249)},
    {S::hitap, top, "Birleştirme", nothing, never},
    {S::hitap, top, "Borçlanma", nothing, never},
    {S::hitap, top, "Hata", nothing, never},
    {S::hitap, top, "Hizmet Açık Süre", nothing, never},
    {S::hitap, top, "Hizmet Cetveli", nothing, never},
    {S::hitap, top, "İhsas", nothing, never},
    {S::hitap, top, "Kurs", nothing, never},
    {S::hitap, top, "Mahkeme", nothing, never},
    {S::hitap, top, "Tazminat", nothing, never},

    // AKTARMA
    {S::aktarma, top, "Adsoy Listesi (ASCII) --> A:", "ayedek", flag(118)},
    {S::aktarma, top, "Adsoy Listesi (ASCII) --> A: (YOK1)", "yok1", flag(119)},
    {S::aktarma, top, "Asker Listesi (ASCII) --> A: (asklst)", "asklst", flag(120)},
    {S::aktarma, top, "Telefon Listesi ( DBF )", "tlflst", flag(121)},
    {S::aktarma, top, "Email Listesi ( DBF )", "email", flag(122)},
    {S::aktarma, top, "SGK DÖKÜMLERİ", "sgk", flag(123)},
    {S::aktarma, top, "Hitap", "hitap", flag(123)},

    // BASIM
    {S::basim, top, "Kimlik Basma ( AKADEMİK )", "kimbasaka", flag(124)},
    {S::basim, top, "Kimlik Basma İdari (Boş Karta) ( kimidabo )", "kimidabo", flag(159)},
    {S::basim, top, "Kimlik Basma ( İDARİ )", "kimbasida", flag(144)},
    {S::basim, top, "Kimlik Basma Boş ( İDARİ )", "kimbas2", flag(125)},
    {S::basim, top, "Kimlik Basma ( SERBEST )", "kimbas3", flag(126)},
    {S::basim, top, "Kimlik Basma ( BOŞ KARTA )", "kimbas4", flag(127)},
    {S::basim, top, "Kimlik Basma ( BOŞ KARTA Yaka)", "kimbas5", flag(128)},
    {S::basim, top, "İşçi Kimlik Basma", "iscibas", flag(129)},
    {S::basim, top, "Giriş kartı Basma", "girbas", flag(181)},
    {S::basim, top, "Geçici İşçi Kimlik Basma", "gisbas", flag(130)},
    {S::basim, top, "MOG Kimlik Basma", "mogbas", flag(131)},
    {S::basim, top, "Erasmus Kimlik Basma", "erasmus", flag(149)},
    {S::basim, top, "Hastane Kimlik Basma", "hasbas", flag(132)},
    {S::basim, top, "Tıp Fakültesi Kimlik Basma", "tipbas", flag(133)},
    {S::basim, top, "EMEKLİ Kimlik Basma", "emebas", flag(134)},
    {S::basim, top, "İsim Listesi (Kimlik Basma)", "islist", flag(135)},
    {S::basim, top, "Teknokent (Kimlik Basma)", "tekno", flag(136)},
    {S::basim, top, "Arka Boş Basım", "arkabos", flag(137)},
    {S::basim, top, "Etiket Basımı", "etiket1", flag(138)},
    {S::basim, top, "Kimlik Kontrol", "kimkont", flag(139)},
    {S::basim, top, "okd", "okd", flag(140)},
    {S::basim, top, "Ziraat Akademik Kimlik Basma", "zakd", flag(203)},
    {S::basim, top, "Ziraat İdari Kimlik Basma", "zida", flag(204)},

    // USER
    {S::user, top, "SİCİL ÖZETİ OPERASYONLARI ( sicopr )", "sicopr", always},
    {S::user, top, "SİCİL DÖKÜMÜ ( sicdok )", "sicdok", always},
    {S::user, top, "SICOZ (ssk,bağkur) --> fsb ye aktarım.. ( fsbsic )", "fsbsic", always},
    {S::user, top, "SICOZ (asker-terhis) --> asker ye aktarım..  ( asksic )", "asksic", always},
    {S::user, "U S E R ***", "Kullanıcılar  ( user )", "user", always, level(88)},
    {S::user, "U S E R ***", "Veri tabanı kullanıcı hakları ( vthak )", "vthak", always},
    {S::user, "U S E R ***", "Programları hangi kullanıcılar kullanıyor ( prghak )", "prghak", always},
    {S::user, "U S E R ***", "Personelin program hakları ( perprghk )", "perprghk", always},
    {S::user, top, "Eski Hizmet Cetveli (qonce)", "qonce", always},
    {S::user, top, "Ek gösterge hesabı (ekgoshes)", "ekgoshes", always},

    // EVR
    {S::evr, top, "Gelen Evrak", "evgel", flag(141)},
    {S::evr, top, "Giden Evrak", "evgid", flag(142)},
    {S::evr, top, "Kararname", "evkar", flag(143)},

    // SP
    {S::sp, top, "Mail Gönder ( mailgnd )", "mailgnd", always},
    {S::sp, top, "Akraba Duplicate (akrakt)", "akrakt", always},
    {S::sp, top, "Görev Aktarma (grvakt)", "grvakt", always},
    {S::sp, top, "Görevlendirme Eski (fgor)", "qgorev", always, open(15)},
    {S::sp, top, "pnkkont", "pnkkont", always},
    {S::sp, top, "reslop", nothing, always},
    {S::sp, top, "gen11z", "gen11z", always},
    {S::sp, top, "Kadro Aktarma", "kadroakt", always, open(1)},
    {S::sp, top, "File Aktarma", "flaktar", always},
    {S::sp, top, "Hizmet Cetveli Kodları Aktarma (hicakt)", "hicakt", always},
    {S::sp, top, "13b görev toplu aktarma (p13bakt)", "p13bakt", always},
    {S::sp, top, "Unvan Kodları Aktarma", "unvakt", always},
    {S::sp, top, "kimakt", "kimakt", always},
    {S::sp, top, "version", "ver", always},
    {S::sp, top, "Dizinden Foto Aktarımı (fotdiz)", nothing, always},
    {S::sp, top, "Foto Aktarımı (pfoto)", "pfoto", always},
    {S::sp, top, "Foto Blob Aktarımı (sfib)", "sfib", always},
    {S::sp, top, "Aktar", "aktar", always},
    {S::sp, top, "Kimkim", "kimkim", always},
    {S::sp, top, "tcaktar", "tcaktar", always},
    {S::sp, top, "sicnumko", "sicnumko", always},
    {S::sp, top, "Mernisten nüfus bilgilerini çek", "mrncek", always},

    // MAAŞ
    // No program flag enables the two salary screens; the open flag of their screen group does.
    {S::maas, top, "Tahakkuk Listesi", "m_tahak", opened(rights_group::salary)},
    {S::maas, top, "Katsayı", nothing, never},
    {S::maas, top, "Gösterge", nothing, never},
    {S::maas, top, "Sabitler", "m_sabit", opened(rights_group::salary)},
    {S::maas, top, "Geliştirme Ödenekleri", nothing, never},
    {S::maas, top, "Makam Ek Gösterge", nothing, never},
    {S::maas, top, "İdari Görev Ödenekleri", nothing, never},
    {S::maas, top, "Görev Tazminat", nothing, never},
    {S::maas, top, "Temsil Tazminat", nothing, never},
    {S::maas, top, "Üniversite Ödeneği", nothing, never},
    {S::maas, top, "Memur Emekli Keseneği", nothing, never},
    {S::maas, top, "İcmal", nothing, never},
    {S::maas, top, "Parametre", nothing, never},
    {S::maas, top, "Fark", nothing, never},
    {S::maas, top, "Katkı Payları", nothing, never},
    {S::maas, top, "Ek Bordro", nothing, never},
    {S::maas, top, "Kaguk", nothing, never},
};

// The number after the tip is the program flag that lights the button, and 0 means lit for
// everybody. The need at the end is tested on top of it at the click: BQPR is lit by flag 212, but
// opens qpr only for a user who may open group 4. Rows with an action other than Action::screen
// name no procedure, since choosing them opens no screen from this table.
const ToolButton button_table[] = {
    {"BQPR", "Kadro", "Personel kadro bilgileri", 212, Action::screen, "qpr", open(4)},
    {"BCIKIS", "Çıkış", "Program terk", 0, Action::exit},
    {"BPERHAK", "Perhak", "Kullanici hak bilgileri", 0, Action::screen, "perhak"},
    {"BEGITEK", "Eğitim", "Personel egitim bilgileri", 220, Action::screen, "egitek", open(7)},
    {"BFKAR", "Kararname", "Personel Kararname ", 15, Action::screen, "fkar", open(19)},
    {"BSICOZ", "Sicil Özeti", "Personel sicil ozeti ( sicoz )", 223, Action::screen, "sicoz", open(8)},
    {"BPERBUL", "Bul", "Personel bul", 209, Action::screen, "perbul"},
    {"BASKER", "Askerlik", "Personel askerlik bilgileri", 219, Action::screen, "asker", open(11)},
    {"BKATELIST", "katelist", "Üniversite kadro bilgileri", 231, Action::screen, "katelist", open(1)},
    {"BPNK", "Kimlik", "Kimlik bilgileri", 211, Action::screen, "pnk", open(5)},
    {"BGEN55", "gen55", "Gorev sureleri (gen55)", 57, Action::screen, "gen55", program(57)},
    {"BFAKSICOZ", "faksicoz", "Birimlerdeki personelin sicil bilgileri", 239, Action::screen, "faksicoz"},
    {"BADSOYLISTE", "İsim Listesi", "Calisan ve ayrilan personel isim listesi yap...", 0, Action::staff_list},
    {"BQTERK", "Ayrılanlar", "Ayrilan personel kadro bilgisi", 218, Action::screen, "qterk", acd(6)},
    {"BYAZ", "Yazıcı", "YAZICI SECIMI", 0, Action::printer},
    {"BPHAK", "Haklar", "PERSONEL HAK KONTROL", 0, Action::rights_reload},
    {"BBAGLAN", "Bağlan", "Resim ve dosya gormek icin server baglantisi yapar..", 0, Action::share_connect},
    {"BTLF", "Telefon", "personel telefon", 121, Action::screen, "tlf", program(241)},
    {"BWEB", "Güncelle",
     "Personel programini yuklemek icin explore acarak \nyandaki web adrsine erisim saglar.\n"
     "Yukleme islemi baslamadan evvel \npersonel proramini kapatiniz..",
     0, Action::update_page},
};

}  // namespace

// The span points at the constant table itself, so it stays valid as long as the program runs and
// its positions match section_visible and section_enabled.
std::span<const SectionDef> sections() { return section_table; }

// Takes the enum value as the row number without a search or a range check, which is why the table
// order must follow the enum.
const SectionDef& section(Section s) { return section_table[size_t(s)]; }

// Rows come in menu order. A position in this span is the index that item_enabled and
// item_reachable() use, so a caller that sorts or filters the rows must keep the original
// position.
std::span<const MenuItem> items() { return item_table; }

// A position in this span is the index into button_enabled.
std::span<const ToolButton> tool_buttons() { return button_table; }

// Compares the whole text exactly, with any "&" and blanks in it. The section is needed because
// texts repeat between sections: "Borçlanma" stands in both KÜTÜK and HİTAP. Inside one section
// the first match wins, so "Mahkeme" in HİTAP gives the row that opens hitmah and not the grey one
// further down. The group is not compared. The result is null when nothing matches.
const MenuItem* find_item(Section s, const QString& text) {
  for (const MenuItem& i : item_table)
    if (i.section == s && QString::fromUtf8(i.text) == text) return &i;
  return nullptr;
}

// Use labels are compared as Latin-1, so they must stay plain ASCII; a Turkish letter, stored as
// UTF-8, would not match. The item texts above do hold such letters and are therefore decoded as
// UTF-8. Null when no button has the label.
const ToolButton* find_button(const QString& use_label) {
  for (const ToolButton& b : button_table)
    if (QLatin1String(b.use_label) == use_label) return &b;
  return nullptr;
}

// Pointer arithmetic against the table, so the argument must be a row of the table itself, as
// items() and find_item() give it. For a copy of a row the result would be meaningless.
int index_of(const MenuItem& item) { return int(&item - item_table); }

// As for the items, the argument must be the table's own row, from tool_buttons() or
// find_button(), and not a copy.
int index_of(const ToolButton& button) { return int(&button - button_table); }

// A lit item is of no use in a section that is hidden or grey, so all three must hold. With
// program flag 248 but not 178, the first HİTAP item is lit, yet its section is disabled and the
// result is false. The index must be a valid row, and the vectors must have been filled by
// initial_menu_rights(). The item's need is not asked here; that happens in choose().
bool MenuRights::item_reachable(int i) const {
  const int s = int(item_table[size_t(i)].section);
  return section_visible[size_t(s)] && section_enabled[size_t(s)] && item_enabled[size_t(i)];
}

// The state of a user with no rights at all. It also gives the vectors their length, one entry for
// each table row, which apply_menu_rights() relies on when it writes by index.
MenuRights initial_menu_rights() {
  MenuRights r;
  for (const SectionDef& s : section_table) {
    // Sections of both other kinds are visible from the start, so YAZI, MAAŞ and HİTAP begin in
    // view and the rest hidden.
    r.section_visible.push_back(s.shown != Shown::by_flag);
    // A section shown by flag is enabled although still hidden, so apply_menu_rights() needs to
    // change just one value for it. At the start GENEL is hidden and enabled, YAZI visible and
    // enabled, HİTAP visible and disabled.
    r.section_enabled.push_back(s.shown != Shown::disabled_by_flag);
  }
  // Even the items for whole-university users start grey, because the login state is not known
  // here. An item that is always on can still be out of reach: "Şifre Değiştirme" is lit from the
  // start but stands in GENEL, which is hidden until flag 160 shows it.
  for (const MenuItem& i : item_table) r.item_enabled.push_back(i.enable.kind == EnableKind::always);
  // Flag 0 means that no right is needed, as for BCIKIS.
  for (const ToolButton& b : button_table) r.button_enabled.push_back(b.flag == 0);
  return r;
}

// Judges the item alone; whether its section is shown or enabled is left to item_reachable().
// e.flag is read as a program flag or as a screen group depending on the kind, and is not used by
// the other kinds.
bool enabled_by(const Enable& e, const LoginState& state) {
  switch (e.kind) {
    case EnableKind::always: return true;
    case EnableKind::never: return false;
    case EnableKind::flag: return state.rights.program(e.flag);
    case EnableKind::unit: return state.whole_university();
    case EnableKind::flag_or_unit: return state.rights.program(e.flag) || state.whole_university();
    case EnableKind::screen_open: return state.rights.may_open(e.flag);
  }
  // Reached only for a value outside the enum; such an item stays grey.
  return false;
}

// Switches things on and never off, so rights that were taken away, or those of an earlier user,
// do not disappear by calling it again; for that, start from a fresh initial_menu_rights(). The
// vectors must already have their full length, because they are written by index without a check.
void apply_menu_rights(MenuRights& r, const LoginState& state) {
  const Rights& rights = state.rights;
  for (size_t i = 0; i < std::size(section_table); ++i) {
    const SectionDef& s = section_table[i];
    // Flag 160 brings GENEL into view. Its items are judged on their own below, so a section can
    // appear with some or all of its items grey.
    if (s.shown == Shown::by_flag && rights.program(s.flag)) r.section_visible[i] = true;
    // For a section that is already in view the flag lifts the grey state instead: flag 178
    // enables HİTAP.
    if (s.shown == Shown::disabled_by_flag && rights.program(s.flag)) r.section_enabled[i] = true;
  }
  // Goes through all sections, hidden ones too, so item_enabled does not depend on which sections
  // the user sees.
  for (size_t i = 0; i < std::size(item_table); ++i)
    if (enabled_by(item_table[i].enable, state)) r.item_enabled[i] = true;
  // Button flags are program flags throughout; the other kinds that items have do not exist for
  // buttons. Flag 0 is tested first, so that it is not looked up as a program flag.
  for (size_t i = 0; i < std::size(button_table); ++i)
    if (button_table[i].flag == 0 || rights.program(button_table[i].flag)) r.button_enabled[i] = true;
  // These two lists have no row in the tables, so their flags 176 and 177 are tested directly.
  // Like the rest they are only ever switched on here.
  if (rights.program(176)) r.assignments13b_list_visible = true;
  if (rights.program(177)) r.admin_duties_list_visible = true;
}

// The number means something different for each kind: a screen group for the three rights kinds, a
// program flag, or a user level. A user who may only change in group 1 passes acd(1) and any4(1)
// but fails open(1); one who may only open passes open(1) and any4(1) but fails acd(1).
bool need_met(const Need& n, const LoginState& state) {
  const Rights& r = state.rights;
  switch (n.kind) {
    // Rows that name no need end here, so for them the lit state is the whole condition.
    case NeedKind::none: return true;
    case NeedKind::open: return r.may_open(n.number);
    case NeedKind::add_change_delete: return r.may_add(n.number) || r.may_change(n.number) || r.may_delete(n.number);
    case NeedKind::any_of_four:
      return r.may_open(n.number) || r.may_add(n.number) || r.may_change(n.number) || r.may_delete(n.number);
    case NeedKind::program_flag: return r.program(n.number);
    // A minimum and not an exact match, so higher levels pass as well.
    case NeedKind::user_level: return state.user_level >= n.number;
  }
  // Reached only for a value outside the enum, which then counts as not met.
  return false;
}

namespace {

// The one place where a click becomes a Choice, shared by menu items and tool buttons. It opens
// nothing and changes nothing, so it can be called just to learn what a click would do. procedure
// and then may be null.
Choice decide(Action action, const char* procedure, const char* then, const Need& need, const LoginState& state) {
  Choice c;
  // Tested before the action is looked at, so a need on a row also guards actions that open no
  // screen.
  if (!need_met(need, state)) {
    c.kind = Choice::refused;
    // Only a refusal by user level carries a text. Other refusals leave the message empty, and
    // run() then stays silent.
    if (need.kind == NeedKind::user_level) c.message = QStringLiteral("Giriş Hakkınız Yok...");
    return c;
  }
  switch (action) {
    // Leaving the program is only reported here; the caller of run() has to do it.
    case Action::exit: c.kind = Choice::exit; return c;
    case Action::screen:
      if (!procedure) return c;  // an item that does nothing
      c.kind = Choice::open;
      c.procedures << QString::fromUtf8(procedure);
      // The second screen comes after the first in the list, and run() keeps that order: the TEK
      // item for sicoz gives sicoz, then qonce. The one need of the row, open(8) here, covers both
      // screens.
      if (then) c.procedures << QString::fromUtf8(then);
      return c;
    // Everything else, such as the printer choice or the reload of rights, goes back with its
    // action for the caller to carry out. A new action therefore needs no case here, but it does
    // need one where the Choice is handled.
    default:
      c.kind = Choice::special;
      c.action = action;
      return c;
  }
}

}  // namespace

// Asks the need but not the Enable: whether the item is lit and its section shown is answered by
// item_reachable(), which the caller has to consult for itself.
Choice choose(const MenuItem& item, const LoginState& state) {
  return decide(item.action, item.procedure, item.then, item.need, state);
}

// Buttons have no second screen, so a button opens one screen at most. As for items, the flag that
// lights the button is not asked again here.
Choice choose(const ToolButton& button, const LoginState& state) {
  return decide(button.action, button.procedure, nullptr, button.need, state);
}

// Carries out what can be done without the main window, namely showing a refusal and opening
// screens. The choice is handed back unchanged so that the caller can act on exit and special; a
// choice that does nothing passes through without effect.
Choice run(const Choice& choice, ScreenContext& context) {
  if (choice.kind == Choice::refused && !choice.message.isEmpty()) ui::message(choice.message);
  // The screens open in list order. The 0 stands for no person, as with every menu argument.
  if (choice.kind == Choice::open)
    for (const QString& p : choice.procedures) open_screen(p, context, 0);
  return choice;
}

// True when choosing the item cannot run into a screen that does not exist. Rows with another
// action or without a procedure count as built, because they look up no screen. Only the first
// procedure is checked, not the one in then.
bool built(const MenuItem& item) {
  return item.action != Action::screen || !item.procedure || screen_exists(QString::fromUtf8(item.procedure));
}

// There is no test for a missing procedure, because each button row with Action::screen names one.
// A new button of that kind must do so too.
bool built(const ToolButton& button) {
  return button.action != Action::screen || screen_exists(QString::fromUtf8(button.procedure));
}

// The Turkish text says that the entry is not there yet; it goes with entries for which built()
// gives false.
QString not_built_tip() { return QStringLiteral("Henüz yok"); }

}  // namespace frame::menu

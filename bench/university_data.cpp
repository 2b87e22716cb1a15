/*
 * Supplies the fixed tables of a made-up university: its units, titles, reasons, staffing mixes,
 * subjects of study and plain word lists. Each function hands out a const reference to vectors
 * built on its first call and unchanged afterwards, so the functions can be called in any order.
 * The tables are tied together by bare numbers and enum values: a sub-unit in units() carries a
 * Profile, profile_titles() turns that into weighted title codes, titles() gives such a code an
 * Edu and a Field, and bachelor_studies() and associate_programmes() turn the Field into subjects.
 * Nothing here checks those ties, so a code changed in one table must be changed by hand in the
 * others.
 */
#include "bench/university_data.h"

namespace demo::data {

using K = UnitKind;
using P = Profile;

// Lists 38 main units in rising code order. The codes have gaps, so a place in the vector is not a
// code: units()[2] is code 10, not 2 or 3. Find a unit by comparing its first value, and give a
// new row a code that no other row uses.
const std::vector<UnitDecl>& units() {
  // A row may stop early, as the institutes 30 to 33 do, and its remaining members then take their
  // defaults. Teaching departments carry P::None with 0, or only a name; a named profile comes
  // with a count above 0. Some third-level strings hold several names parted by "|": the first
  // entry under "Dahili Tıp Bilimleri" is one string with nine names, written as two literals that
  // the compiler joins because no comma stands between them. A comma added there would make two
  // entries out of one.
  static const std::vector<UnitDecl> u = {
      {1, "Rektörlük", "Rektörlük", K::Rectorate, 1, true, 0, 3, false,
       {
           {"Genel Sekreterlik", P::Office, 3},
           {"İdari ve Mali İşler Daire Başkanlığı", P::Office, 4,
            {"Satın Alma Şube Müdürlüğü", "Taşınır Kayıt Şube Müdürlüğü", "Tahakkuk Şube Müdürlüğü"}},
           {"Strateji Geliştirme Daire Başkanlığı", P::Office, 4,
            {"Bütçe ve Performans Şube Müdürlüğü", "Muhasebe Şube Müdürlüğü"}},
           {"Öğrenci İşleri Daire Başkanlığı", P::Office, 6},
           {"Bilgi İşlem Daire Başkanlığı", P::It, 5, {"Yazılım Şube Müdürlüğü", "Ağ ve Sistem Şube Müdürlüğü"}},
           {"Kütüphane ve Dok. Daire Başkanlığı", P::Library, 8},
           {"Sağlık Kültür ve Spor Daire Başkanlığı", P::HealthCentre, 10},
           {"Yapı İşleri ve Teknik Daire Başkanlığı", P::Technical, 6,
            {"Proje Şube Müdürlüğü", "Yapım Şube Müdürlüğü", "Bakım Onarım Şube Müdürlüğü"}},
           {"Hukuk Müşavirliği", P::Legal, 3},
           {"Döner Sermaye İşletme Müdürlüğü", P::Office, 3},
           {"Basın ve Halkla İlişkiler Müdürlüğü", P::Office, 2},
           {"Koruma ve Güvenlik Müdürlüğü", P::Security, 16},
           {"Uluslararası İlişkiler Ofisi", P::Office, 1},
           {"İç Denetim Birimi", P::Office, 1},
       }},
      {2, "Araştırma ve Uygulama Hastanesi", "Hastane", K::Hospital, 1, true, 0, 0, false,
       {
           {"Başhekimlik", P::HospitalOffice, 8},
           {"Hastane Müdürlüğü", P::HospitalOffice, 20},
           {"Başhemşirelik", P::Clinic, 5},
           {"Acil Servis", P::Clinic, 24},
           {"Ameliyathane", P::Clinic, 28},
           {"Yoğun Bakım Ünitesi", P::Clinic, 28},
           {"Merkez Laboratuvarı", P::Lab, 12},
           {"Radyoloji Ünitesi", P::Clinic, 12},
           {"Eczane", P::Pharmacy, 6},
           {"Poliklinikler", P::Clinic, 22},
           {"Kan Merkezi", P::Clinic, 6},
           {"Diyaliz Ünitesi", P::Clinic, 8},
           {"Sterilizasyon Ünitesi", P::Clinic, 6},
           {"Tıbbi Kayıt ve Arşiv", P::HospitalOffice, 8},
           {"Hasta Hakları Birimi", P::HospitalOffice, 2},
           {"Dahiliye Servisi", P::Clinic, 18},
           {"Genel Cerrahi Servisi", P::Clinic, 15},
           {"Çocuk Servisi", P::Clinic, 14},
           {"Kadın Doğum Servisi", P::Clinic, 12},
           {"Onkoloji Servisi", P::Clinic, 11},
           {"Kardiyoloji Servisi", P::Clinic, 12},
           {"Nöroloji Servisi", P::Clinic, 8},
           {"Ortopedi Servisi", P::Clinic, 8},
           {"Psikiyatri Servisi", P::Clinic, 6},
           {"Yenidoğan Yoğun Bakım", P::Clinic, 10},
           {"Teknik Hizmetler Birimi", P::Technical, 8},
           {"Yemekhane", P::HospitalOffice, 4},
       }},
      {10, "Tıp Fakültesi", "Tıp Fak.", K::Faculty, 1, true, 5, 8, true,
       {
           {"Temel Tıp Bilimleri", P::None, 0,
            {"Anatomi", "Fizyoloji", "Tıbbi Biyokimya", "Histoloji ve Embriyoloji", "Tıbbi Mikrobiyoloji",
             "Tıbbi Farmakoloji", "Tıbbi Biyoloji", "Biyoistatistik", "Tıbbi Genetik", "Tıp Tarihi ve Etik"}},
           {"Dahili Tıp Bilimleri", P::None, 0,
            {"İç Hastalıkları|Gastroenteroloji|Nefroloji|Endokrinoloji ve Metabolizma|Hematoloji|Romatoloji|"
             "Tıbbi Onkoloji|Geriatri|İmmünoloji ve Alerji",
             "Kardiyoloji",
             "Çocuk Sağlığı ve Hastalıkları|Çocuk Kardiyolojisi|Çocuk Nefrolojisi|Neonatoloji|Çocuk Nörolojisi|"
             "Çocuk Hematolojisi ve Onkolojisi|Çocuk Endokrinolojisi",
             "Nöroloji", "Ruh Sağlığı ve Hastalıkları", "Deri ve Zührevi Hastalıklar", "Göğüs Hastalıkları",
             "Enfeksiyon Hastalıkları", "Fiziksel Tıp ve Rehabilitasyon", "Radyoloji", "Nükleer Tıp",
             "Radyasyon Onkolojisi", "Aile Hekimliği", "Halk Sağlığı", "Adli Tıp", "Acil Tıp"}},
           {"Cerrahi Tıp Bilimleri", P::None, 0,
            {"Genel Cerrahi|Cerrahi Onkoloji|Gastroenteroloji Cerrahisi|Travma ve Acil Cerrahi",
             "Kadın Hastalıkları ve Doğum|Perinatoloji|Jinekolojik Onkoloji|Üreme Endokrinolojisi",
             "Ortopedi ve Travmatoloji", "Göz Hastalıkları", "Kulak Burun Boğaz Hastalıkları",
             "Anesteziyoloji ve Reanimasyon|Algoloji|Yoğun Bakım", "Üroloji", "Beyin ve Sinir Cerrahisi",
             "Kalp ve Damar Cerrahisi", "Göğüs Cerrahisi", "Plastik ve Rekonstrüktif Cerrahi", "Çocuk Cerrahisi",
             "Tıbbi Patoloji"}},
       }},
      {11, "Diş Hekimliği Fakültesi", "Diş Hek. Fak.", K::Faculty, 1, true, 3, 6, true,
       {
           {"Klinik Bilimler", P::None, 0,
            {"Ağız Diş ve Çene Cerrahisi", "Ağız Diş ve Çene Radyolojisi", "Endodonti", "Ortodonti",
             "Periodontoloji", "Protetik Diş Tedavisi", "Çocuk Diş Hekimliği", "Restoratif Diş Tedavisi"}},
           {"Temel Bilimler"},
       }},
      {12, "Eczacılık Fakültesi", "Ecz. Fak.", K::Faculty, 1, true, 2, 3, true,
       {
           {"Eczacılık Meslek Bilimleri", P::None, 0,
            {"Farmasötik Teknoloji", "Farmakognozi", "Farmasötik Kimya", "Farmakoloji", "Farmasötik Toksikoloji"}},
           {"Temel Eczacılık Bilimleri", P::None, 0,
            {"Analitik Kimya", "Biyokimya", "Farmasötik Botanik", "Farmasötik Mikrobiyoloji"}},
       }},
      {13, "Mühendislik Fakültesi", "Müh. Fak.", K::Faculty, 1, true, 2, 5, true,
       {
           {"Bilgisayar Mühendisliği", P::None, 0,
            {"Bilgisayar Yazılımı", "Bilgisayar Donanımı", "Bilgisayar Bilimleri"}},
           {"Elektrik-Elektronik Mühendisliği", P::None, 0,
            {"Elektronik", "Telekomünikasyon", "Devreler ve Sistemler", "Elektrik Tesisleri",
             "Kontrol ve Kumanda Sistemleri"}},
           {"İnşaat Mühendisliği", P::None, 0, {"Yapı", "Geoteknik", "Hidrolik", "Ulaştırma", "Yapı Malzemesi"}},
           {"Makine Mühendisliği", P::None, 0,
            {"Termodinamik", "Makine Teorisi ve Dinamiği", "Konstrüksiyon ve İmalat", "Enerji", "Mekanik"}},
           {"Kimya Mühendisliği", P::None, 0,
            {"Temel İşlemler ve Termodinamik", "Kimyasal Teknolojiler", "Proses ve Reaktör Tasarımı"}},
           {"Endüstri Mühendisliği", P::None, 0, {"Yöneylem Araştırması", "Endüstri Mühendisliği"}},
           {"Çevre Mühendisliği", P::None, 0, {"Çevre Teknolojisi", "Çevre Bilimleri"}},
           {"Jeoloji Mühendisliği", P::None, 0, {"Genel Jeoloji", "Mineraloji-Petrografi", "Uygulamalı Jeoloji"}},
       }},
      {14, "Fen Fakültesi", "Fen Fak.", K::Faculty, 1, true, 2, 4, true,
       {
           {"Matematik", P::None, 0,
            {"Analiz ve Fonksiyonlar Teorisi", "Cebir ve Sayılar Teorisi", "Geometri", "Topoloji",
             "Uygulamalı Matematik"}},
           {"Fizik", P::None, 0,
            {"Atom ve Molekül Fiziği", "Katıhal Fiziği", "Nükleer Fizik", "Genel Fizik",
             "Yüksek Enerji ve Plazma Fiziği"}},
           {"Kimya", P::None, 0, {"Analitik Kimya", "Anorganik Kimya", "Organik Kimya", "Fizikokimya", "Biyokimya"}},
           {"Biyoloji", P::None, 0, {"Botanik", "Zooloji", "Moleküler Biyoloji", "Hidrobiyoloji", "Genel Biyoloji"}},
           {"İstatistik", P::None, 0, {"İstatistik Teorisi", "Uygulamalı İstatistik"}},
       }},
      {15, "Edebiyat Fakültesi", "Edb. Fak.", K::Faculty, 1, true, 2, 4, false,
       {
           {"Türk Dili ve Edebiyatı", P::None, 0,
            {"Eski Türk Edebiyatı", "Yeni Türk Edebiyatı", "Türk Halk Edebiyatı", "Türk Dili"}},
           {"Tarih", P::None, 0,
            {"Eskiçağ Tarihi", "Ortaçağ Tarihi", "Yeniçağ Tarihi", "Yakınçağ Tarihi", "Türkiye Cumhuriyeti Tarihi"}},
           {"Coğrafya", P::None, 0, {"Beşeri ve İktisadi Coğrafya", "Fiziki Coğrafya"}},
           {"Felsefe", P::None, 0, {"Felsefe Tarihi", "Sistematik Felsefe ve Mantık"}},
           {"Sosyoloji", P::None, 0, {"Sosyoloji Tarihi", "Uygulamalı Sosyoloji"}},
           {"Psikoloji", P::None, 0, {"Deneysel Psikoloji", "Klinik Psikoloji", "Sosyal Psikoloji"}},
           {"İngiliz Dili ve Edebiyatı"},
           {"Arkeoloji", P::None, 0, {"Klasik Arkeoloji", "Protohistorya ve Önasya Arkeolojisi"}},
       }},
      {16, "İktisadi ve İdari Bilimler Fakültesi", "İİBF", K::Faculty, 1, true, 2, 5, false,
       {
           {"İktisat", P::None, 0, {"İktisat Teorisi", "İktisat Politikası", "İktisat Tarihi", "Uluslararası İktisat"}},
           {"İşletme", P::None, 0,
            {"Muhasebe ve Finansman", "Üretim Yönetimi ve Pazarlama", "Yönetim ve Organizasyon",
             "Sayısal Yöntemler"}},
           {"Kamu Yönetimi", P::None, 0,
            {"Siyaset ve Sosyal Bilimler", "Yönetim Bilimleri", "Kent ve Çevre Bilimleri"}},
           {"Maliye", P::None, 0, {"Mali İktisat", "Mali Hukuk"}},
           {"Uluslararası İlişkiler", P::None, 0, {"Uluslararası Hukuk", "Uluslararası Politika"}},
           {"Ekonometri", P::None, 0, {"Ekonometri", "İstatistik"}},
       }},
      {17, "Hukuk Fakültesi", "Hukuk Fak.", K::Faculty, 1, true, 2, 3, false,
       {
           {"Kamu Hukuku", P::None, 0,
            {"Anayasa Hukuku", "İdare Hukuku", "Ceza ve Ceza Muhakemesi Hukuku", "Milletlerarası Hukuk",
             "Vergi Hukuku", "Hukuk Felsefesi ve Sosyolojisi"}},
           {"Özel Hukuk", P::None, 0,
            {"Medeni Hukuk", "Ticaret Hukuku", "Medeni Usul ve İcra İflas Hukuku", "İş ve Sosyal Güvenlik Hukuku",
             "Roma Hukuku", "Milletlerarası Özel Hukuk"}},
       }},
      {18, "Eğitim Fakültesi", "Eğt. Fak.", K::Faculty, 1, true, 2, 4, false,
       {
           {"Eğitim Bilimleri", P::None, 0,
            {"Eğitim Programları ve Öğretim", "Rehberlik ve Psikolojik Danışmanlık", "Eğitim Yönetimi",
             "Eğitimde Ölçme ve Değerlendirme"}},
           {"Matematik ve Fen Bilimleri Eğitimi", P::None, 0, {"Matematik Eğitimi", "Fen Bilgisi Eğitimi"}},
           {"Türkçe ve Sosyal Bilimler Eğitimi", P::None, 0, {"Türkçe Eğitimi", "Sosyal Bilgiler Eğitimi"}},
           {"Temel Eğitim", P::None, 0, {"Sınıf Eğitimi", "Okul Öncesi Eğitimi"}},
           {"Yabancı Diller Eğitimi", P::None, 0, {"İngiliz Dili Eğitimi", "Alman Dili Eğitimi"}},
           {"Özel Eğitim", P::None, 0, {"Zihin Engelliler Eğitimi"}},
       }},
      {19, "Ziraat Fakültesi", "Zir. Fak.", K::Faculty, 1, true, 2, 3, true,
       {
           {"Tarla Bitkileri"},
           {"Bahçe Bitkileri"},
           {"Bitki Koruma"},
           {"Toprak Bilimi ve Bitki Besleme"},
           {"Zootekni"},
           {"Tarım Ekonomisi"},
           {"Gıda Mühendisliği"},
       }},
      {20, "Veteriner Fakültesi", "Vet. Fak.", K::Faculty, 1, true, 2, 3, true,
       {
           {"Temel Bilimler", P::None, 0,
            {"Veteriner Anatomi", "Veteriner Fizyoloji", "Veteriner Histoloji ve Embriyoloji",
             "Veteriner Biyokimya"}},
           {"Klinik Öncesi Bilimler", P::None, 0,
            {"Veteriner Mikrobiyoloji", "Veteriner Parazitoloji", "Veteriner Patoloji",
             "Veteriner Farmakoloji ve Toksikoloji"}},
           {"Klinik Bilimler", P::None, 0,
            {"Veteriner İç Hastalıkları", "Veteriner Cerrahi", "Veteriner Doğum ve Jinekoloji"}},
           {"Zootekni ve Hayvan Besleme", P::None, 0, {"Zootekni", "Hayvan Besleme ve Beslenme Hast."}},
       }},
      {21, "Mimarlık Fakültesi", "Mim. Fak.", K::Faculty, 1, true, 1, 2, false,
       {
           {"Mimarlık", P::None, 0,
            {"Bina Bilgisi", "Mimarlık Tarihi", "Restorasyon", "Yapı Bilgisi", "Mimari Tasarım"}},
           {"Şehir ve Bölge Planlama"},
           {"İç Mimarlık"},
           {"Peyzaj Mimarlığı"},
       }},
      {22, "İletişim Fakültesi", "İlet. Fak.", K::Faculty, 1, true, 1, 2, false,
       {{"Gazetecilik"}, {"Halkla İlişkiler ve Tanıtım"}, {"Radyo Televizyon ve Sinema"}}},
      {23, "İlahiyat Fakültesi", "İlh. Fak.", K::Faculty, 1, true, 1, 2, false,
       {
           {"Temel İslam Bilimleri", P::None, 0,
            {"Tefsir", "Hadis", "Kelam", "İslam Hukuku", "Arap Dili ve Belagatı"}},
           {"Felsefe ve Din Bilimleri", P::None, 0,
            {"Din Psikolojisi", "Din Sosyolojisi", "Din Eğitimi", "Dinler Tarihi"}},
           {"İslam Tarihi ve Sanatları", P::None, 0,
            {"İslam Tarihi", "Türk İslam Sanatları Tarihi", "Türk Din Musikisi"}},
       }},
      {24, "Güzel Sanatlar Fakültesi", "GSF", K::Faculty, 1, true, 1, 2, false,
       {{"Resim"}, {"Heykel"}, {"Grafik Tasarım"}, {"Müzik"}, {"Seramik ve Cam"}}},
      {25, "Sağlık Bilimleri Fakültesi", "Sağ. Bil. Fak.", K::Faculty, 1, true, 2, 3, false,
       {
           {"Hemşirelik", P::None, 0,
            {"Hemşirelik Esasları", "İç Hastalıkları Hemşireliği", "Cerrahi Hastalıkları Hemşireliği",
             "Kadın Sağlığı ve Doğum Hemşireliği", "Çocuk Sağlığı Hemşireliği", "Halk Sağlığı Hemşireliği",
             "Ruh Sağlığı Hemşireliği"}},
           {"Ebelik"},
           {"Fizyoterapi ve Rehabilitasyon"},
           {"Beslenme ve Diyetetik"},
           {"Sağlık Yönetimi"},
       }},
      {26, "Spor Bilimleri Fakültesi", "Spor Bil. Fak.", K::Faculty, 1, true, 1, 2, false,
       {{"Beden Eğitimi ve Spor Öğretmenliği"}, {"Antrenörlük Eğitimi"}, {"Spor Yöneticiliği"}, {"Rekreasyon"}}},
      {27, "Turizm Fakültesi", "Turizm Fak.", K::Faculty, 1, true, 1, 2, false,
       {{"Turizm İşletmeciliği"}, {"Turizm Rehberliği"}, {"Gastronomi ve Mutfak Sanatları"}}},
      {30, "Fen Bilimleri Enstitüsü", "FBE", K::Institute, 1, true, 0, 2},
      {31, "Sağlık Bilimleri Enstitüsü", "SBE", K::Institute, 1, true, 0, 2},
      {32, "Sosyal Bilimler Enstitüsü", "SOBE", K::Institute, 1, true, 0, 2},
      {33, "Eğitim Bilimleri Enstitüsü", "EBE", K::Institute, 1, true, 0, 1},
      {40, "Yabancı Diller Yüksekokulu", "YDYO", K::School, 1, true, 4, 2, false,
       {{"Temel İngilizce"}, {"Modern Diller"}}},
      {41, "Devlet Konservatuvarı", "Konservatuvar", K::School, 1, true, 1, 2, false,
       {{"Müzik"}, {"Sahne Sanatları"}, {"Türk Musikisi"}}},
      {42, "Sağlık Hizmetleri Meslek Yüksekokulu", "SHMYO", K::Vocational, 1, true, 1, 2, false,
       {{"Tıbbi Hizmetler ve Teknikler"},
        {"Terapi ve Rehabilitasyon"},
        {"Sağlık Bakım Hizmetleri"},
        {"Tıbbi Dokümantasyon ve Sekreterlik"}}},
      {43, "Teknik Bilimler Meslek Yüksekokulu", "TBMYO", K::Vocational, 1, true, 1, 2, false,
       {{"Bilgisayar Teknolojileri"},
        {"Elektrik ve Enerji"},
        {"Makine ve Metal Teknolojileri"},
        {"İnşaat"},
        {"Elektronik ve Otomasyon"}}},
      {44, "Sosyal Bilimler Meslek Yüksekokulu", "SBMYO", K::Vocational, 1, true, 1, 2, false,
       {{"Muhasebe ve Vergi"},
        {"Büro Hizmetleri ve Sekreterlik"},
        {"Pazarlama ve Dış Ticaret"},
        {"Yönetim ve Organizasyon"}}},
      {45, "Adalet Meslek Yüksekokulu", "AMYO", K::Vocational, 1, true, 1, 1, false, {{"Hukuk"}}},
      {46, "Kaleköy Meslek Yüksekokulu", "Kaleköy MYO", K::Vocational, 1, true, 1, 2, false,
       {{"Bitkisel ve Hayvansal Üretim"}, {"Bilgisayar Teknolojileri"}, {"Muhasebe ve Vergi"}}},
      {47, "Yenice Meslek Yüksekokulu", "Yenice MYO", K::Vocational, 1, true, 1, 2, false,
       {{"Otel Lokanta ve İkram Hizmetleri"},
        {"Motorlu Araçlar ve Ulaştırma Tek."},
        {"Büro Hizmetleri ve Sekreterlik"}}},
      {48, "Eğitim Yüksekokulu", "EYO", K::School, 1, false, 0, 0},
      {50, "Dervin Meslek Yüksekokulu", "Dervin MYO", K::Vocational, 2, true, 1, 2, false,
       {{"Bilgisayar Teknolojileri"}, {"Muhasebe ve Vergi"}, {"Sağlık Bakım Hizmetleri"}}},
      {51, "Dervin Uygulamalı Bilimler Yüksekokulu", "Dervin UBYO", K::School, 2, true, 1, 2, false,
       {{"Bankacılık ve Finans"}, {"Uluslararası Ticaret ve Lojistik"}}},
      {52, "Dervin Kampüs Koordinatörlüğü", "Dervin Koord.", K::Centre, 2, true, 0, 4},
      {60, "Uygulama ve Araştırma Merkezleri", "UYGAR", K::Centre, 1, true, 0, 1, false,
       {
           {"Sürekli Eğitim Merkezi", P::Office, 1},
           {"Türkçe Öğretimi Merkezi", P::Office, 1},
           {"Merkezi Araştırma Laboratuvarı", P::Lab, 3},
           {"Uzaktan Eğitim Merkezi", P::It, 2},
           {"Kadın Çalışmaları Merkezi", P::Office, 1},
       }},
      // The personnel department's own main unit: its users (99/2) see the whole university.
      {99, "Rektörlük Merkez Birimleri", "Merkez", K::Rectorate, 1, true, 0, 1, false,
       {
           {"Rektörlük Özel Kalem Müdürlüğü", P::Office, 2},
           {"Personel Daire Başkanlığı", P::Office, 4,
            {"Akademik Personel Şube Müdürlüğü", "İdari Personel Şube Müdürlüğü", "Özlük ve Emeklilik Şube Müdürlüğü",
             "Hizmet İçi Eğitim Şube Müdürlüğü"}},
           {"Yazı İşleri Müdürlüğü", P::Office, 2},
       }},
  };
  // The vector is const and lives until the program ends, so callers may keep references to its
  // rows and need not copy them. The order of the sub-units matters as well: the personnel
  // department, called 99/2 in the comment on unit 99, is the second entry there, and a row put
  // before it would make it the third.
  return u;
}

// Describes 72 titles in rising code order, again with gaps: titles()[9] is code 110 and
// titles()[10] is code 200. The aliases E and F shorten the rows and are known only inside this
// function.
const std::vector<TitleDecl>& titles() {
  using E = Edu;
  using F = Field;
  // The fifth value is no copy of the code and cannot be worked out from it: 210 has 2010, but 270
  // has 2080 and 280 has 2090. It is no unique key either, since 110 and 290 both hold 0. The two
  // number pairs in a row each put the lower value first, as 3, 14 and 0, 36 do for code 210; keep
  // that order, because a range read from a swapped pair would be empty.
  static const std::vector<TitleDecl> t = {
      {101, "ÖÜ", "Profesör", "Prof.", 1001, 1, 0, 1, 1, E::Senior, F::Own, 14, 40},
      {102, "ÖÜ", "Doçent", "Doç.", 1002, 1, 0, 1, 3, E::Senior, F::Own, 8, 32},
      {103, "ÖÜ", "Doktor Öğretim Üyesi", "Dr.Öğr.Üyesi", 1003, 1, 0, 1, 5, E::Senior, F::Own, 3, 26},
      {104, "ÖG", "Öğretim Görevlisi", "Öğr.Gör.", 1004, 1, 0, 1, 7, E::Lecturer, F::Own, 1, 34},
      {105, "ÖG", "Okutman", "Okt.", 1005, 1, 0, 1, 7, E::Bachelor, F::Own, 1, 30},
      {106, "ÖY", "Araştırma Görevlisi", "Arş.Gör.", 1006, 1, 0, 4, 7, E::ResearchAssistant, F::Own, 0, 9},
      {107, "ÖY", "Uzman", "Uzm.", 1007, 1, 0, 1, 6, E::Lecturer, F::Own, 1, 25},
      {108, "ÖY", "Çevirici", "Çev.", 1008, 1, 0, 1, 7, E::Bachelor, F::Own, 1, 20},
      {109, "ÖY", "Eğitim-Öğretim Planlamacısı", "Planl.", 1009, 0, 0, 1, 7, E::Bachelor, F::Own, 1, 20},
      {110, "ÖÜ", "Yardımcı Doçent", "Yrd.Doç.", 0, 0, 0, 3, 5, E::Senior, F::Own, 3, 26},

      {200, "GİH", "Araştırmacı", "Araşt.", 2000, 1, 0, 1, 9, E::Bachelor, F::Office, 0, 36},
      {201, "GİH", "Genel Sekreter", "Gen.Sek.", 2001, 1, 1, 1, 1, E::Bachelor, F::Office, 16, 36},
      {202, "GİH", "Genel Sekreter Yardımcısı", "Gen.Sek.Yrd.", 2002, 1, 1, 1, 1, E::Bachelor, F::Office, 14, 36},
      {203, "GİH", "Daire Başkanı", "Dai.Bşk.", 2003, 1, 1, 1, 1, E::Bachelor, F::Office, 14, 36},
      {204, "GİH", "Fakülte Sekreteri", "Fak.Sek.", 2004, 1, 0, 1, 3, E::Bachelor, F::Office, 10, 36},
      {205, "GİH", "Yüksekokul Sekreteri", "YO Sek.", 2005, 1, 0, 1, 3, E::Bachelor, F::Office, 10, 36},
      {206, "GİH", "Enstitü Sekreteri", "Ens.Sek.", 2006, 1, 0, 1, 3, E::Bachelor, F::Office, 10, 36},
      {207, "GİH", "Şube Müdürü", "Şb.Md.", 2007, 1, 0, 1, 3, E::Bachelor, F::Office, 10, 36},
      {208, "GİH", "Hastane Müdürü", "Hast.Md.", 2008, 1, 0, 1, 3, E::Bachelor, F::Office, 12, 36},
      {209, "GİH", "Şef", "Şef", 2009, 1, 0, 1, 5, E::BachelorPlus, F::Office, 6, 36},
      {210, "GİH", "Memur", "Memur", 2010, 1, 0, 3, 14, E::BachelorPlus, F::Office, 0, 36},
      {211, "GİH", "Bilgisayar İşletmeni", "Bilg.İşl.", 2011, 1, 0, 3, 14, E::BachelorPlus, F::Office, 0, 36},
      {212, "GİH", "Veri Hazırlama ve Kontrol İşletmeni", "VHKİ", 2012, 1, 0, 3, 14, E::BachelorPlus, F::Office,
       0, 36},
      {213, "GİH", "Sekreter", "Sekr.", 2013, 1, 0, 3, 14, E::HighSchool, F::Office, 0, 36},
      {214, "GİH", "Ayniyat Saymanı", "Ayn.Say.", 2014, 1, 0, 3, 12, E::BachelorPlus, F::Office, 2, 36},
      {215, "GİH", "Koruma ve Güvenlik Görevlisi", "Kor.Güv.", 2015, 1, 0, 5, 14, E::HighSchool, F::Security, 0,
       34},
      {216, "GİH", "Şoför", "Şoför", 2016, 1, 0, 5, 14, E::HighSchool, F::Support, 0, 36},
      {217, "GİH", "Kütüphaneci", "Küt.", 2017, 1, 0, 1, 9, E::Bachelor, F::Library, 0, 36},
      {230, "THS", "Mühendis", "Müh.", 2030, 1, 0, 1, 9, E::Bachelor, F::Engineering, 0, 36},
      {231, "THS", "Mimar", "Mimar", 2031, 1, 0, 1, 9, E::Bachelor, F::Architecture, 0, 36},
      {232, "THS", "Programcı", "Prog.", 2032, 1, 0, 1, 11, E::Associate, F::Computing, 0, 34},
      {233, "THS", "Çözümleyici", "Çöz.", 2033, 1, 0, 1, 9, E::Bachelor, F::Computing, 2, 34},
      {234, "THS", "Tekniker", "Tekn.", 2034, 1, 0, 1, 11, E::Associate, F::Technician, 0, 36},
      {235, "THS", "Teknisyen", "Teks.", 2035, 1, 0, 3, 13, E::HighSchool, F::Technician, 0, 36},
      {236, "THS", "Biyolog", "Biyolog", 2036, 1, 0, 1, 9, E::Bachelor, F::Science, 0, 34},
      {237, "THS", "Kimyager", "Kimyager", 2037, 1, 0, 1, 9, E::Bachelor, F::Science, 0, 34},
      {238, "THS", "İstatistikçi", "İst.", 2038, 1, 0, 1, 9, E::Bachelor, F::Science, 0, 34},
      {250, "SHS", "Uzman Tabip", "Uzm.Dr.", 2050, 1, 0, 1, 3, E::Specialist, F::Medicine, 4, 34},
      {251, "SHS", "Tabip", "Dr.", 2051, 1, 0, 1, 5, E::Medical, F::Medicine, 0, 34},
      {252, "SHS", "Diş Tabibi", "Dt.", 2052, 1, 0, 1, 5, E::Bachelor, F::Dentistry, 0, 34},
      {253, "SHS", "Eczacı", "Ecz.", 2053, 1, 0, 1, 7, E::Bachelor, F::Pharmacy, 0, 34},
      {254, "SHS", "Hemşire", "Hemş.", 2054, 1, 0, 1, 11, E::Nursing, F::Nurse, 0, 34},
      {255, "SHS", "Ebe", "Ebe", 2055, 1, 0, 1, 11, E::Nursing, F::Midwife, 0, 34},
      {256, "SHS", "Sağlık Teknikeri", "Sağ.Tekn.", 2056, 1, 0, 1, 11, E::Associate, F::HealthTech, 0, 34},
      {257, "SHS", "Sağlık Teknisyeni", "Sağ.Teks.", 2057, 1, 0, 3, 13, E::HighSchool, F::HealthTech, 0, 34},
      {258, "SHS", "Laborant", "Lab.", 2058, 1, 0, 3, 13, E::HighSchool, F::HealthTech, 0, 34},
      {259, "SHS", "Anestezi Teknikeri", "Anes.Tekn.", 2059, 1, 0, 1, 11, E::Associate, F::HealthTech, 0, 34},
      {260, "SHS", "Diyetisyen", "Dyt.", 2060, 1, 0, 1, 9, E::Bachelor, F::Nutrition, 0, 34},
      {261, "SHS", "Fizyoterapist", "Fzt.", 2061, 1, 0, 1, 9, E::Bachelor, F::Physio, 0, 34},
      {262, "SHS", "Psikolog", "Psk.", 2062, 1, 0, 1, 9, E::Bachelor, F::Psychology, 0, 34},
      {263, "SHS", "Sosyal Çalışmacı", "Sos.Çal.", 2063, 1, 0, 1, 9, E::Bachelor, F::Social, 0, 34},
      {264, "SHS", "Tıbbi Teknolog", "Tıb.Tekn.", 2064, 1, 0, 1, 9, E::Bachelor, F::HealthTech, 0, 34},
      {270, "AHS", "Hukuk Müşaviri", "Huk.Müş.", 2080, 1, 1, 1, 1, E::Bachelor, F::Law, 12, 36},
      {271, "AHS", "Avukat", "Av.", 2081, 1, 0, 1, 9, E::Bachelor, F::Law, 0, 34},
      {280, "YHS", "Hizmetli", "Hizm.", 2090, 1, 0, 5, 15, E::Primary, F::Support, 0, 36},
      {281, "YHS", "Aşçı", "Aşçı", 2091, 1, 0, 5, 15, E::Primary, F::Support, 0, 36},
      {282, "YHS", "Bekçi", "Bekçi", 2092, 1, 0, 5, 15, E::Primary, F::Security, 0, 36},
      {283, "YHS", "Kaloriferci", "Kal.", 2093, 1, 0, 5, 15, E::Primary, F::Support, 0, 36},
      {290, "SHS", "Başhemşire", "Başhemş.", 0, 0, 0, 1, 5, E::Nursing, F::Nurse, 10, 34},
      {291, "GİH", "Daktilograf", "Dakt.", 2990, 0, 0, 5, 14, E::HighSchool, F::Office, 0, 36},

      // Administrative duties held beside a cadre; nobody's cadre title.
      {301, "", "Rektör", "Rektör", 4001, 1, 1, 1, 1, E::Senior, F::Own, 20, 40},
      {302, "", "Rektör Yardımcısı", "Rek.Yrd.", 4002, 1, 1, 1, 1, E::Senior, F::Own, 15, 40},
      {303, "", "Dekan", "Dekan", 4003, 1, 1, 1, 1, E::Senior, F::Own, 15, 40},
      {304, "", "Dekan Yardımcısı", "Dek.Yrd.", 4004, 1, 0, 1, 1, E::Senior, F::Own, 8, 40},
      {305, "", "Enstitü Müdürü", "Ens.Md.", 4005, 1, 1, 1, 1, E::Senior, F::Own, 15, 40},
      {306, "", "Yüksekokul Müdürü", "YO Md.", 4006, 1, 1, 1, 1, E::Senior, F::Own, 10, 40},
      {307, "", "Bölüm Başkanı", "Böl.Bşk.", 4007, 1, 0, 1, 1, E::Senior, F::Own, 10, 40},
      {308, "", "Anabilim Dalı Başkanı", "ABD Bşk.", 4008, 1, 0, 1, 1, E::Senior, F::Own, 10, 40},
      {309, "", "Müdür Yardımcısı", "Md.Yrd.", 4009, 1, 0, 1, 1, E::Senior, F::Own, 5, 40},
      {310, "", "Merkez Müdürü", "Mrk.Md.", 4010, 1, 0, 1, 1, E::Senior, F::Own, 8, 40},
      {311, "", "Başhekim", "Başhekim", 4011, 1, 1, 1, 1, E::Specialist, F::Medicine, 15, 40},
      {312, "", "Başhekim Yardımcısı", "Başhek.Yrd.", 4012, 1, 0, 1, 1, E::Specialist, F::Medicine, 10, 40},
  };
  // Before a row is removed or given another code, look for the code in profile_titles(), which
  // refers to these rows by number alone. Codes 201 to 208, 270, 290 and 291, the academic titles
  // and the duties from 301 on are in none of its lists, so choosing by profile does not produce
  // them.
  return t;
}

// Lists 41 reasons whose codes run from 1 to 41 without a gap, so here the code is the place plus
// one: reasons()[12] is code 13. A row inserted in the middle or taken out would end that, so new
// reasons belong at the end.
const std::vector<ReasonDecl>& reasons() {
  // Of the five numbers after the name, the first four are 0 or 1 and the last runs from 0 to 7.
  // The third and fourth are mostly opposites: code 13 has 0, 1 and code 10 has 1, 0. Code 39 has
  // both set, and codes 38, 40 and 41 have neither, so one cannot be derived from the other and
  // both must be read.
  static const std::vector<ReasonDecl> r = {
      {1, "Açıktan Atama", 1, 1, 1, 0, 1},
      {2, "Naklen Atama", 1, 1, 1, 0, 1},
      {3, "Kurumlar Arası Nakil", 1, 1, 1, 0, 1},
      {4, "Yeniden Atama", 1, 1, 1, 0, 1},
      {5, "Kademe İlerlemesi", 1, 1, 1, 0, 2},
      {6, "Derece Yükselmesi", 1, 1, 1, 0, 2},
      {7, "Unvan Değişikliği", 1, 1, 1, 0, 2},
      {8, "Öğrenim Durumu Değişikliği", 1, 1, 1, 0, 2},
      {9, "Askerlik Nedeniyle Ayrılış", 1, 1, 0, 1, 3},
      {10, "Askerlik Dönüşü Göreve Başlama", 1, 1, 1, 0, 3},
      {11, "Aylıksız İzne Ayrılış", 1, 1, 0, 1, 3},
      {12, "Aylıksız İzin Dönüşü", 1, 1, 1, 0, 3},
      {13, "İstifa", 1, 1, 0, 1, 4},
      {14, "Emeklilik", 1, 1, 0, 1, 4},
      {15, "Yaş Haddinden Emeklilik", 1, 1, 0, 1, 4},
      {16, "Vefat", 1, 1, 0, 1, 4},
      {17, "Müstafi Sayılma", 0, 1, 0, 1, 4},
      {18, "Profesörlüğe Atama", 1, 0, 1, 0, 2},
      {19, "Doçentliğe Atama", 1, 0, 1, 0, 2},
      {20, "Dr. Öğretim Üyeliğine Atama", 1, 0, 1, 0, 2},
      {21, "Araştırma Görevliliğine Atama", 1, 0, 1, 0, 1},
      {22, "Öğretim Görevliliğine Atama", 1, 0, 1, 0, 1},
      {23, "Görev Süresi Uzatımı", 1, 0, 1, 0, 2},
      {24, "Görev Süresi Bitimi", 1, 0, 0, 1, 4},
      {25, "Görevlendirme (2547/38)", 1, 0, 1, 0, 5},
      {26, "Yurt İçi Görevlendirme (2547/39)", 1, 0, 1, 0, 5},
      {27, "Yurt Dışı Görevlendirme (2547/39)", 1, 0, 1, 0, 5},
      {28, "Aday Memurluğa Atama", 0, 1, 1, 0, 1},
      {29, "Asalet Tasdiki", 0, 1, 1, 0, 2},
      {30, "Sınıf Değişikliği", 0, 1, 1, 0, 2},
      {31, "Kadro Değişikliği", 1, 1, 1, 0, 2},
      {32, "Kıdem Aylığı Artışı", 0, 1, 1, 0, 2},
      {33, "Olumlu Sicil Kademe Ödülü", 0, 1, 1, 0, 2},
      {34, "Disiplin Cezası (Kademe Durdurma)", 1, 1, 1, 0, 6},
      {35, "Görevden Uzaklaştırma", 1, 1, 0, 1, 6},
      {36, "Göreve İade", 1, 1, 1, 0, 6},
      {37, "Mahkeme Kararı ile Göreve Dönüş", 1, 1, 1, 0, 6},
      {38, "Hizmet Birleştirmesi", 1, 1, 0, 0, 7},
      {39, "Sözleşme Yenileme", 1, 1, 1, 1, 7},
      {40, "Eski Kod (Kullanılmıyor)", 0, 0, 0, 0, 0},
      {41, "Geçici Görev Yolluğu Kaydı", 0, 0, 0, 0, 0},
  };
  // Codes 40 and 41 are in the result with all five numbers at 0. A caller that wants only reasons
  // with a flag set has to filter them out itself; the table does not leave them out.
  return r;
}

// Gives the mix of titles for a profile as pairs of title code and weight. The weights are
// relative: several lists do not add up to 100, so a share is the weight divided by the sum of its
// own list. All the lists are built on the first call, whichever profile was asked for. The codes
// must exist in titles(), and a mistyped one would be noticed only when somebody looks it up.
const std::vector<WeightedTitle>& profile_titles(Profile p) {
  // This list is empty and its weights add up to 0. A caller that draws a title must test for that
  // first, or it would divide by zero or read an element that is not there.
  static const std::vector<WeightedTitle> none;
  // The weights add up to 91, so title 210 with weight 30 has a share of 30/91, about 33 percent.
  // Adding a pair lowers the share of every other title in the list, even though their numbers
  // stay the same.
  static const std::vector<WeightedTitle> office = {{209, 6}, {210, 30}, {211, 25}, {212, 14}, {213, 3},
                                                    {214, 1}, {216, 2},  {280, 8},  {238, 1}, {200, 1}};
  // The sum is 102, with 210 and 211 at 25 each, or just under a quarter. No row of units() names
  // DeanOffice, so a caller has to ask for this mix itself; it cannot be reached by following the
  // profile of a listed sub-unit.
  static const std::vector<WeightedTitle> dean = {{209, 8},  {210, 25}, {211, 25}, {212, 10}, {280, 20},
                                                  {235, 4},  {234, 2},  {216, 3},  {215, 3},  {213, 2}};
  // The weights add up to 100 and so read as percentages: 235 and 234 together take 55, and 236,
  // 237 and 280 take 10 each.
  static const std::vector<WeightedTitle> lab = {{235, 30}, {234, 25}, {258, 15}, {236, 10}, {237, 10}, {280, 10}};
  // The sum is 109, not 100: title 254 with weight 55 gets 55/109, about half. The five titles
  // with weight 1 come to less than one percent each, so a small group drawn from this list will
  // often have none of them. Raising 254 by ten would also raise the sum, giving 65/119, or about
  // 55 percent.
  static const std::vector<WeightedTitle> clinic = {{254, 55}, {256, 10}, {257, 6}, {255, 3}, {259, 5}, {280, 10},
                                                    {250, 3},  {251, 2},  {213, 4}, {211, 4}, {261, 1}, {260, 1},
                                                    {262, 1},  {263, 1},  {258, 2}, {264, 1}};
  // The sum is 101, so the weights are very nearly percentages. Titles 210, 211 and 212 hold 65 of
  // it, and the rest is spread thinly over support and technical titles.
  static const std::vector<WeightedTitle> hospital_office = {{210, 25}, {211, 25}, {212, 15}, {209, 6},
                                                             {280, 10}, {234, 5},  {235, 5},  {230, 2},
                                                             {216, 3},  {281, 3},  {283, 2}};
  // The weights add up to 100. Titles 234 and 235 make up 55 of them, while the office title 210
  // keeps 7, so this mix has few clerks.
  static const std::vector<WeightedTitle> technical = {{230, 15}, {231, 5}, {234, 25}, {235, 30},
                                                       {283, 5},  {280, 8}, {216, 5},  {210, 7}};
  // The weights add up to 100, and titles 232 and 233, the two marked Field::Computing in
  // titles(), take 40. The others bring fields of their own, such as Engineering for 230.
  static const std::vector<WeightedTitle> it = {{232, 30}, {233, 10}, {230, 15}, {211, 20}, {234, 15}, {235, 10}};
  // The weights add up to 100. Summed from the left they reach 35, 55, 80, 90 and 100, so a number
  // from 0 to 99 picks by the first sum above it: 60 passes 35 and 55 and picks title 211.
  static const std::vector<WeightedTitle> library = {{217, 35}, {210, 20}, {211, 25}, {280, 10}, {212, 10}};
  // Title 271 takes 70 of 100. Title 270, though also a law title, is left out, so it has to be
  // placed by other means than this mix.
  static const std::vector<WeightedTitle> legal = {{271, 70}, {210, 20}, {211, 10}};
  // Title 215 takes 85 of 100 and 282 another 10. Both carry Field::Security in titles(), so 95
  // percent of this mix leads to the security subjects and programmes further down.
  static const std::vector<WeightedTitle> security = {{215, 85}, {282, 10}, {209, 5}};
  // The weights add up to 100, of which the health titles 251, 254, 252 and 262 have 40. The
  // largest weights, 20 each, belong to 254 and 280.
  static const std::vector<WeightedTitle> health_centre = {{251, 10}, {254, 20}, {252, 5}, {262, 5},
                                                           {281, 15}, {280, 20}, {210, 15}, {211, 10}};
  // Four titles sum to 100. Title 253 is in no other list, so dropping it here would leave no
  // profile that yields it; the same holds for 217 in the library list and 271 in the legal one.
  static const std::vector<WeightedTitle> pharmacy = {{253, 40}, {257, 30}, {210, 15}, {280, 15}};
  // The switch has no default on purpose of checking: compilers that warn about unhandled enum
  // values can then point here when a Profile is added. A new profile needs its list above and its
  // case here.
  switch (p) {
    case Profile::None: return none;
    case Profile::Office: return office;
    case Profile::DeanOffice: return dean;
    case Profile::Lab: return lab;
    case Profile::Clinic: return clinic;
    case Profile::HospitalOffice: return hospital_office;
    case Profile::Technical: return technical;
    case Profile::It: return it;
    case Profile::Library: return library;
    case Profile::Legal: return legal;
    case Profile::Security: return security;
    case Profile::HealthCentre: return health_centre;
    case Profile::Pharmacy: return pharmacy;
  }
  // Reached only by a value that matches none of the cases, for example a number cast to Profile.
  // Such a value gets the empty list, the same answer as None, and the function does not run off
  // its end without returning.
  return none;
}

// Holds 100 given names, and female_names() holds 98, so an index drawn for one list may be past
// the end of the other: 99 is valid here only. Take the range from size() of the list in use. The
// names contain letters such as ğ and ş that Latin-1 does not have, so a conversion through
// Latin-1 would garble them.
const std::vector<const char*>& male_names() {
  static const std::vector<const char*> v = {
      "Ahmet", "Mehmet", "Mustafa", "Ali", "Hüseyin", "Hasan", "İbrahim", "İsmail", "Osman", "Yusuf", "Murat",
      "Ömer", "Ramazan", "Halil", "Süleyman", "Abdullah", "Mahmut", "Recep", "Salih", "Fatih", "Kadir", "Emre",
      "Hakan", "Adem", "Kemal", "Yaşar", "Bekir", "Musa", "Metin", "Serkan", "Orhan", "Burak", "Engin", "Erkan",
      "Gökhan", "Cem", "Cengiz", "Levent", "Volkan", "Tolga", "Onur", "Kaan", "Barış", "Uğur", "Selçuk", "Sinan",
      "Tuncay", "Erdem", "Oğuz", "Cihan", "Ercan", "Şükrü", "Necati", "Nuri", "Rıza", "Tahsin", "Turgut", "Yılmaz",
      "Zafer", "Aydın", "Bülent", "Cahit", "Doğan", "Ertuğrul", "Faruk", "Gürkan", "Hilmi", "İlhan", "Kürşat",
      "Lütfi", "Mert", "Nihat", "Özgür", "Polat", "Rahmi", "Sadık", "Şahin", "Taner", "Ufuk", "Vedat", "Yavuz",
      "Zeki", "Alper", "Anıl", "Berk", "Çağlar", "Emin", "Ferhat", "Görkem", "Haluk", "Emirhan", "Yiğit", "Arda",
      "Eren", "Kerem", "Serdar", "Tamer", "Umut", "Cevdet", "Nevzat"};
  // The elements are pointers to string literals, which last as long as the program. Nobody has to
  // free them, and a caller may store the pointer without copying the text.
  return v;
}

// No name here is also in male_names(), so the list a name came from settles the sex. Anything
// that stores the two separately must choose the sex first and the list after it.
const std::vector<const char*>& female_names() {
  static const std::vector<const char*> v = {
      "Fatma", "Ayşe", "Emine", "Hatice", "Zeynep", "Elif", "Meryem", "Şerife", "Zehra", "Sultan", "Hanife",
      "Merve", "Havva", "Zeliha", "Esra", "Fadime", "Özlem", "Hülya", "Yasemin", "Gülsüm", "Leyla", "Hacer",
      "Derya", "Sevgi", "Filiz", "Aynur", "Gül", "Songül", "Dilek", "Büşra", "Tuğba", "Kübra", "Sibel", "Serap",
      "Nurcan", "Pınar", "Ebru", "Gamze", "Seda", "Burcu", "Aslı", "Ceren", "Damla", "Ezgi", "Gizem", "İrem",
      "Melike", "Nazlı", "Özge", "Selin", "Tuba", "Ümran", "Yeliz", "Zerrin", "Nermin", "Necla", "Nurten",
      "Perihan", "Şule", "Türkan", "Sevim", "Saadet", "Nilgün", "Meltem", "Canan", "Bahar", "Çiğdem", "Gülay",
      "Hande", "Işıl", "Jale", "Lale", "Müge", "Nalan", "Oya", "Reyhan", "Semra", "Şeyma", "Tülay", "Ülkü",
      "Vildan", "Yıldız", "Zübeyde", "Aylin", "Buket", "Cansu", "Duygu", "Esin", "Feride", "Gönül", "Hilal",
      "İpek", "Kader", "Mine", "Neslihan", "Rukiye", "Sinem", "Şenay"};
  // Order carries no weight: with an even draw each name comes up once in 98 on average. To make a
  // name more common it would have to be repeated, as universities() does with its first entry.
  return v;
}

// One list serves both sexes. Some entries are given names as well, for example "Yılmaz", "Metin"
// and "Gül", so independent draws can give a person the same word twice; a caller that does not
// want this must compare the texts and draw again.
const std::vector<const char*>& surnames() {
  static const std::vector<const char*> v = {
      "Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Yıldız", "Yıldırım", "Öztürk", "Aydın", "Özdemir", "Arslan",
      "Doğan", "Kılıç", "Aslan", "Çetin", "Kara", "Koç", "Kurt", "Özkan", "Şimşek", "Polat", "Özcan", "Korkmaz",
      "Çakır", "Erdoğan", "Yavuz", "Can", "Acar", "Şen", "Aktaş", "Güler", "Yalçın", "Güneş", "Bozkurt", "Bulut",
      "Keskin", "Ünal", "Turan", "Gül", "Özer", "Işık", "Kaplan", "Avcı", "Sarı", "Tekin", "Taş", "Köse", "Yüksel",
      "Ateş", "Aksoy", "Akın", "Karataş", "Erdem", "Kaçar", "Toprak", "Altun", "Bayram", "Uçar", "Çiftçi",
      "Durmaz", "Sönmez", "Tunç", "Demirci", "Gündüz", "Karaca", "Akbulut", "Eren", "Ekinci", "Coşkun", "Çınar",
      "Kocabaş", "Uysal", "Kahraman", "Başaran", "Özbek", "Güven", "Aydoğan", "Akgül", "Bilgin", "Duman", "Oral",
      "Tuna", "Karakaya", "Soylu", "Yazıcı", "Sezer", "Ergün", "Esen", "Uzun", "Önal", "Kalkan", "Metin",
      "Cengiz", "Ercan", "Akyüz", "Ay", "Atalay", "Çalışkan", "Dinç", "Eker", "Gök", "Karaman", "Tan", "Kılınç",
      "Savaş", "Yurt", "Zengin", "Akdeniz", "Altıntaş", "Aydemir", "Balcı", "Bayrak", "Cömert", "Dağ",
      "Demirtaş", "Dursun", "Erol", "Gümüş", "İnce", "Karakuş", "Kaymak", "Koca", "Kuru", "Oğuz", "Öz", "Özkaya",
      "Özyurt", "Pehlivan", "Sağlam", "Sevim", "Soysal", "Şeker", "Taşkın", "Temiz", "Topal", "Türkmen", "Uslu",
      "Varol", "Yaman", "Yaşar", "Yiğit", "Yücel", "Zorlu", "Akpınar", "Bektaş", "Çoban", "Karabulut",
      "Kocaman", "Özgen", "Sarıkaya", "Tosun", "Ilgaz", "Yazgan", "Ertürk", "Gürbüz", "Özdoğan"};
  // With 100 male and 98 female given names against this list, different people can easily share a
  // full name. Names therefore cannot serve as keys, and a person has to be told apart by a
  // number.
  return v;
}

// The first 29 names stand in the order of the Turkish plate codes, so Ankara at index 5 is 06.
// After that the two part: Hatay is at index 29 but has plate code 31. Do not work out a plate
// code from an index.
const std::vector<const char*>& provinces() {
  static const std::vector<const char*> v = {
      "Adana", "Adıyaman", "Afyonkarahisar", "Ağrı", "Amasya", "Ankara", "Antalya", "Artvin", "Aydın",
      "Balıkesir", "Bilecik", "Bingöl", "Bitlis", "Bolu", "Burdur", "Bursa", "Çanakkale", "Çankırı", "Çorum",
      "Denizli", "Diyarbakır", "Edirne", "Elazığ", "Erzincan", "Erzurum", "Eskişehir", "Gaziantep", "Giresun",
      "Gümüşhane", "Hatay", "Isparta", "Mersin", "İstanbul", "İzmir", "Kars", "Kastamonu", "Kayseri",
      "Kırklareli", "Kırşehir", "Kocaeli", "Konya", "Kütahya", "Malatya", "Manisa", "Kahramanmaraş", "Mardin",
      "Muğla", "Muş", "Nevşehir", "Niğde", "Ordu", "Rize", "Sakarya", "Samsun", "Siirt", "Sinop", "Sivas",
      "Tekirdağ", "Tokat", "Trabzon", "Tunceli", "Şanlıurfa", "Uşak", "Van", "Yozgat", "Zonguldak", "Aksaray",
      "Bayburt", "Karaman", "Kırıkkale", "Batman", "Bartın", "Ardahan", "Iğdır", "Yalova", "Karabük", "Kilis",
      "Osmaniye", "Düzce"};
  // There are 79 entries. Text that comes from another list is not sure to be among them:
  // garrisons() has names that a search here would not find.
  return v;
}

// The fifteen districts are tied to no province, so a district and a province drawn separately
// form a pair that need not exist on a map. "Kaleköy", "Yenice" and "Dervin" also occur in the
// names of units 46, 47 and 50 to 52; renaming one of them here leaves the unit names as they
// were.
const std::vector<const char*>& districts() {
  static const std::vector<const char*> v = {"Kaleköy", "Yenice",   "Akçaova",  "Bozyazı", "Gölbaşı",
                                             "Karaağaç", "Esentepe", "Yeşilyurt", "Ortaköy", "Sarıcakaya",
                                             "Dervin",  "Çamlıca",  "Kuzören",  "Taşova",  "Akyazı"};
  return v;
}

// These are bare names, without a word for "neighbourhood", so the code that writes an address has
// to add it. "Esentepe" is a district as well, and an address can thus hold it twice.
const std::vector<const char*>& neighbourhoods() {
  static const std::vector<const char*> v = {"Cumhuriyet", "Atatürk", "Yenişehir", "Bahçelievler", "Kültür",
                                             "Fatih",      "Gazi",    "Yıldıztepe", "Esentepe",     "Karşıyaka",
                                             "Hürriyet",   "Mimar Sinan", "Barış", "Zafer",        "Üniversite",
                                             "Kazım Karabekir", "Yunus Emre", "Mevlana"};
  return v;
}

// Like the neighbourhoods, the streets come without a word for "street". "Atatürk", "Cumhuriyet"
// and "Gazi" are in both lists, so the text alone does not tell which part of an address it is.
const std::vector<const char*>& streets() {
  static const std::vector<const char*> v = {"İstiklal", "Atatürk",      "Cumhuriyet", "İnönü",  "Gazi",
                                             "Fevzi Çakmak", "Millet",   "Hükümet",    "Okul",   "Çamlık",
                                             "Ihlamur",  "Lale",         "Menekşe",    "Gül",    "Kampüs",
                                             "Zübeyde Hanım", "Mithatpaşa", "Karanfil"};
  return v;
}

// The first name is entered three times among 27 entries. An even draw by index therefore returns
// it 3 times in 27, or once in nine, and each of the others once in 27.
const std::vector<const char*>& universities() {
  // The repeats are the weighting, so removing duplicates or copying the list into a set would
  // change how often the first name is drawn. Compare entries by their text: equal literals may or
  // may not share one address, and comparing the pointers could give either answer.
  static const std::vector<const char*> v = {
      "Velmora Üniversitesi", "Velmora Üniversitesi", "Velmora Üniversitesi", "Ankara Üniversitesi",
      "Hacettepe Üniversitesi", "Gazi Üniversitesi", "Orta Doğu Teknik Üniversitesi", "İstanbul Üniversitesi",
      "İstanbul Teknik Üniversitesi", "Boğaziçi Üniversitesi", "Ege Üniversitesi", "Dokuz Eylül Üniversitesi",
      "Atatürk Üniversitesi", "Ondokuz Mayıs Üniversitesi", "Karadeniz Teknik Üniversitesi", "Selçuk Üniversitesi",
      "Erciyes Üniversitesi", "Çukurova Üniversitesi", "Anadolu Üniversitesi", "Marmara Üniversitesi",
      "Uludağ Üniversitesi", "Akdeniz Üniversitesi", "Fırat Üniversitesi", "Cumhuriyet Üniversitesi",
      "İnönü Üniversitesi", "Yıldız Teknik Üniversitesi", "Dervin Üniversitesi"};
  return v;
}

// Kept apart from universities(), so a caller decides how often a foreign degree occurs by how
// often it turns to this list. The seven names are in their own languages and have accented
// letters too.
const std::vector<const char*>& foreign_universities() {
  static const std::vector<const char*> v = {"University of Manchester", "Technische Universität München",
                                             "University of Texas at Austin", "Université de Strasbourg",
                                             "Universiteit Leiden", "University of Leeds", "Universität Wien"};
  return v;
}

// Four names with equal chances in an even draw. Only the name is given here; a branch or an
// account number has to come from the caller.
const std::vector<const char*>& banks() {
  static const std::vector<const char*> v = {"T.C. Ziraat Bankası", "Türkiye Halk Bankası",
                                             "Türkiye Vakıflar Bankası", "Türkiye İş Bankası"};
  return v;
}

// Twelve employers outside the public service. The legal form, such as "A.Ş." or "Ltd. Şti.", is
// part of the text, so nothing needs to be added when a name is written out.
const std::vector<const char*>& private_employers() {
  static const std::vector<const char*> v = {
      "Anadolu Tekstil A.Ş.", "Yıldız İnşaat Ltd. Şti.", "Özel Kent Hastanesi", "Bereket Gıda San. A.Ş.",
      "Özel Başarı Dershanesi", "Kuzey Otomotiv A.Ş.", "Ege Yazılım Ltd. Şti.", "Güneş Eczanesi",
      "Marmara Lojistik A.Ş.", "Özel Şifa Tıp Merkezi", "Akdeniz Turizm A.Ş.", "Demir Mimarlık Bürosu"};
  return v;
}

// The kind of employment stands in brackets inside the string: four entries end in "(İşçi)" and
// two in "(4/B)". Code that needs the employer or the kind alone has to split at the bracket.
const std::vector<const char*>& public_employers() {
  static const std::vector<const char*> v = {"Velmora Belediyesi (İşçi)", "Karayolları Bölge Md. (İşçi)",
                                             "Devlet Su İşleri (İşçi)", "TCDD İşletmesi (İşçi)",
                                             "Velmora Devlet Hastanesi (4/B)", "İl Milli Eğitim Md. (4/B)"};
  return v;
}

// Seven entries, of which "Özel sektör" names a sector and not an employer. It is plain text like
// the rest, so a search for it among private_employers() finds nothing.
const std::vector<const char*>& spouse_employers() {
  static const std::vector<const char*> v = {"İl Milli Eğitim Müdürlüğü", "Velmora Üniversitesi",
                                             "Velmora Devlet Hastanesi", "Özel sektör", "Velmora Belediyesi",
                                             "Vergi Dairesi Başkanlığı", "Adliye"};
  return v;
}

// Fifteen places, not all of them provinces: "Hakkari", "Şırnak" and "Sarıkamış" are not in
// provinces(). Store the text as it is and do not turn it into an index of that list.
const std::vector<const char*>& garrisons() {
  static const std::vector<const char*> v = {"Erzurum", "Kars", "Ankara", "Van", "Hakkari", "Şırnak", "İzmir",
                                             "Çanakkale", "Edirne", "Sarıkamış", "Tokat", "Isparta", "Burdur",
                                             "Manisa", "Kayseri"};
  return v;
}

// Maps a field to pairs of faculty and department. The 21 fields handled below share 19 lists,
// since Security uses that of Support and Own that of Office. No list is empty, so a caller may
// draw from the result without testing for that, which is not true of associate_programmes(). Keep
// the two strings of a pair together: taken from different pairs they could name a department the
// faculty does not have.
const std::vector<Study>& bachelor_studies(Field f) {
  // Four of the seven pairs are from one faculty, so an even draw returns that faculty four times
  // in seven. "İşletme" appears under two faculties, and the department alone does not show which
  // pair was drawn.
  static const std::vector<Study> office = {
      {"İktisadi ve İdari Bilimler Fakültesi", "İşletme"}, {"İktisadi ve İdari Bilimler Fakültesi", "İktisat"},
      {"İktisadi ve İdari Bilimler Fakültesi", "Kamu Yönetimi"}, {"İktisadi ve İdari Bilimler Fakültesi", "Maliye"},
      {"Edebiyat Fakültesi", "Tarih"}, {"Edebiyat Fakültesi", "Sosyoloji"}, {"Açıköğretim Fakültesi", "İşletme"}};
  // Both pairs lead to the same department through different schools. The second school is no unit
  // of units(), so it cannot be looked up there by name.
  static const std::vector<Study> nurse = {{"Sağlık Bilimleri Fakültesi", "Hemşirelik"},
                                           {"Hemşirelik Yüksekokulu", "Hemşirelik"}};
  static const std::vector<Study> midwife = {{"Sağlık Bilimleri Fakültesi", "Ebelik"}};
  // Neither pair names a technical health subject; those are in the programme list of
  // associate_programmes() for the same field.
  static const std::vector<Study> health_tech = {{"Sağlık Bilimleri Fakültesi", "Sağlık Yönetimi"},
                                                 {"Fen Fakültesi", "Biyoloji"}};
  // With a single pair the result is the same for every draw. The department "Tıp" is not among
  // the sub-units of unit 10, which are its three divisions, so the pair is text and no reference
  // into units().
  static const std::vector<Study> medicine = {{"Tıp Fakültesi", "Tıp"}};
  static const std::vector<Study> dentistry = {{"Diş Hekimliği Fakültesi", "Diş Hekimliği"}};
  static const std::vector<Study> pharmacy = {{"Eczacılık Fakültesi", "Eczacılık"}};
  // Five of the eight departments of unit 13, spelled as they are there. The match is by text
  // only, so a department renamed in units() has to be renamed here too.
  static const std::vector<Study> engineering = {
      {"Mühendislik Fakültesi", "İnşaat Mühendisliği"}, {"Mühendislik Fakültesi", "Makine Mühendisliği"},
      {"Mühendislik Fakültesi", "Elektrik-Elektronik Mühendisliği"},
      {"Mühendislik Fakültesi", "Bilgisayar Mühendisliği"}, {"Mühendislik Fakültesi", "Çevre Mühendisliği"}};
  static const std::vector<Study> architecture = {{"Mimarlık Fakültesi", "Mimarlık"}};
  // The computer engineering pair is also in the engineering list. Finding it on a person
  // therefore does not prove that the title's field was Computing.
  static const std::vector<Study> computing = {{"Mühendislik Fakültesi", "Bilgisayar Mühendisliği"},
                                               {"Fen Fakültesi", "Matematik"}, {"Fen Fakültesi", "İstatistik"}};
  // Both faculties are absent from units(), so these degrees can only be shown as text and not
  // linked to one of its rows.
  static const std::vector<Study> technician = {{"Teknik Eğitim Fakültesi", "Elektrik Eğitimi"},
                                                {"Teknoloji Fakültesi", "Makine Mühendisliği"}};
  static const std::vector<Study> law = {{"Hukuk Fakültesi", "Hukuk"}};
  // The faculty is unit 15, but this department is not among its sub-units; a search for the pair
  // in units() would find the first half only.
  static const std::vector<Study> library = {{"Edebiyat Fakültesi", "Bilgi ve Belge Yönetimi"}};
  static const std::vector<Study> psychology = {{"Edebiyat Fakültesi", "Psikoloji"}};
  static const std::vector<Study> social = {{"Sağlık Bilimleri Fakültesi", "Sosyal Hizmet"}};
  static const std::vector<Study> nutrition = {{"Sağlık Bilimleri Fakültesi", "Beslenme ve Diyetetik"}};
  static const std::vector<Study> physio = {{"Sağlık Bilimleri Fakültesi", "Fizyoterapi ve Rehabilitasyon"}};
  // Titles 236, 237 and 238 all carry Field::Science, so the field alone does not say which of the
  // three subjects goes with a title. A caller that needs them to agree must choose by the title
  // code.
  static const std::vector<Study> science = {{"Fen Fakültesi", "Biyoloji"}, {"Fen Fakültesi", "Kimya"},
                                             {"Fen Fakültesi", "İstatistik"}};
  // Both pairs belong to the open-education faculty, which units() does not have. This list is
  // returned for Security as well, so a change made for one of the two fields reaches the other.
  static const std::vector<Study> support = {{"Açıköğretim Fakültesi", "İşletme"},
                                             {"Açıköğretim Fakültesi", "Kamu Yönetimi"}};
  // As in profile_titles(), no default is given, and a compiler can warn when a Field has no case.
  // Stacked labels share the return below them.
  switch (f) {
    case Field::Nurse: return nurse;
    case Field::Midwife: return midwife;
    case Field::HealthTech: return health_tech;
    case Field::Medicine: return medicine;
    case Field::Dentistry: return dentistry;
    case Field::Pharmacy: return pharmacy;
    case Field::Engineering: return engineering;
    case Field::Architecture: return architecture;
    case Field::Computing: return computing;
    case Field::Technician: return technician;
    case Field::Law: return law;
    case Field::Library: return library;
    case Field::Psychology: return psychology;
    case Field::Social: return social;
    case Field::Nutrition: return nutrition;
    case Field::Physio: return physio;
    case Field::Science: return science;
    case Field::Support:
    case Field::Security: return support;
    // Own has no subjects of its own in this table and gets the office pairs. The academic titles
    // 101 to 110 carry it, so a caller that wants their subject to fit their department must find
    // it before asking here.
    case Field::Own:
    case Field::Office: return office;
  }
  // Only a value outside the listed ones arrives here. It gets the office pairs and not an empty
  // list, which keeps the result non-empty for every input.
  return office;
}

// Maps a field to the names of two-year programmes, without a school. Ten of the fields have none
// and get an empty list, so test the result before drawing from it. In titles() the rows marked
// E::Associate are 232, 234, 256 and 259; their fields are Computing, Technician and HealthTech,
// and each of these has programmes here.
const std::vector<const char*>& associate_programmes(Field f) {
  // Also returned for Library and Support. Titles marked E::BachelorPlus are all in Field::Office
  // and therefore find programmes in this list.
  static const std::vector<const char*> office = {"Büro Yönetimi ve Yönetici Asistanlığı",
                                                  "Muhasebe ve Vergi Uygulamaları", "Bankacılık ve Sigortacılık",
                                                  "Yerel Yönetimler"};
  // Six programmes, the same for every title with Field::HealthTech. Title 259 is an anaesthesia
  // technician, yet an even draw gives "Anestezi" only once in six; a closer fit needs a choice by
  // title.
  static const std::vector<const char*> health = {"Tıbbi Laboratuvar Teknikleri", "Anestezi", "Tıbbi Görüntüleme Teknikleri",
                                                  "İlk ve Acil Yardım", "Ameliyathane Hizmetleri", "Diyaliz"};
  // The suffix "(Önlisans)" is part of the text and sets these apart from the bachelor departments
  // of the same name. Nurse and Midwife share the list, so the field does not decide which of the
  // two is drawn.
  static const std::vector<const char*> nurse = {"Hemşirelik (Önlisans)", "Ebelik (Önlisans)"};
  // One list for three fields, though titles() marks the Engineering and Architecture rows with
  // E::Bachelor. For those two it matters only when a caller asks for a programme in spite of
  // that.
  static const std::vector<const char*> technical = {"Elektrik", "Makine", "İnşaat Teknolojisi",
                                                     "İklimlendirme ve Soğutma", "Elektronik Teknolojisi"};
  static const std::vector<const char*> computing = {"Bilgisayar Programcılığı", "Bilgisayar Teknolojisi"};
  // Here Security has a list of its own, whereas bachelor_studies() lets it share the one of
  // Support. The two switches group the fields differently, so a change in one is no guide for the
  // other.
  static const std::vector<const char*> security = {"Özel Güvenlik ve Koruma", "Adalet"};
  // Stays empty for good, and size() is 0. An index drawn from 0 to size() minus 1 would wrap
  // round to a huge unsigned number, so the test has to come before the subtraction.
  static const std::vector<const char*> none;
  switch (f) {
    case Field::Office:
    case Field::Library:
    case Field::Support: return office;
    case Field::Nurse:
    case Field::Midwife: return nurse;
    case Field::HealthTech: return health;
    case Field::Technician:
    case Field::Engineering:
    case Field::Architecture: return technical;
    case Field::Computing: return computing;
    case Field::Security: return security;
    // Own, Medicine, Dentistry, Pharmacy, Law, Psychology, Social, Nutrition, Physio and Science
    // end here. The default also takes in any Field added later, and it silences the compiler's
    // hint about an unhandled value: a new field that should have programmes must be given a case
    // by hand, or it quietly gets the empty list.
    default: return none;
  }
}

}  // namespace demo::data

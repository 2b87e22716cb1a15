/*
 * Defines four of the move letters as LetterDecl records, settings plus functions that a
 * LetterWindow calls, and gathers them with ataaka_decl and ataida_decl in one list. For a letter,
 * own_fields adds the widgets, own_search fills them from the database for the entered number, and
 * the after_ functions or own_fill copy the window's text into a letter::Fill. The functions share
 * no variables: data passes between them through the window's fields, found by object name. A name
 * given in a fields function therefore has to match the one used in the search and fill functions.
 * Within a search the order matters, because body sentences are built from fields filled a few
 * steps earlier.
 */
#include "letters/moves.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/text/text_utils.h"
#include "person/qterk.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "platform/text/pictures.h"

namespace letters {

namespace {


// Goes before values only on their way into the letter; the window's own fields hold the bare
// text.
const QString colon = QStringLiteral(": ");

// The literals passed here include Turkish letters, so the bytes are read as UTF-8.
QString s(const char* text) { return QString::fromUtf8(text); }

// The names are object names of fields in the window; each field found under such a name is set to
// empty text.
void clear(LetterWindow& w, std::initializer_list<const char*> names) {
  for (const char* n : names) w.set_text(s(n), QString());
}

// The note takes the row after the grid's last one and spans both columns, so its place depends on
// when it is called among the add_line calls.
void note(LetterWindow& w, const QString& text) {
  QGridLayout* g = w.own_grid();
  g->addWidget(new QLabel(text, &w), g->rowCount(), 0, 1, 2);
}

QPlainTextEdit* long_text(LetterWindow& w, const char* name, const QString& caption) {
  auto* e = new QPlainTextEdit(&w);
  e->setObjectName(s(name));
  e->setTabChangesFocus(true);
  e->setMaximumHeight(90);
  QGridLayout* g = w.own_grid();
  // Read once, before anything is added: the label would raise rowCount, and the editor would then
  // land one row below its caption.
  const int row = g->rowCount();
  g->addWidget(new QLabel(caption, &w), row, 0);
  g->addWidget(e, row, 1);
  return e;
}

// A leaver's cadre record read as the active one, for the person fields.
schema::Fpkad as_cadre(const schema::Fterk& t) {
  // Only the fields named below are carried over; the others keep the defaults of a new Fpkad.
  // Code that starts to read another field of a leaver's cadre needs it copied here as well.
  schema::Fpkad c;
  c.SIC_NUM = t.SIC_NUM;
  c.KAD_DER = t.KAD_DER;
  c.KAD_UNV = t.KAD_UNV;
  c.KAD_ANA = t.KAD_ANA;
  c.KAD_ALT = t.KAD_ALT;
  c.KAD_ABD = t.KAD_ABD;
  c.GOR_UNV = t.GOR_UNV;
  c.GOR_ANA = t.GOR_ANA;
  c.GOR_ALT = t.GOR_ALT;
  c.GOR_ABD = t.GOR_ABD;
  c.UNI_TAR = t.UNI_TAR;
  return c;
}

// Uses the duty unit codes (GOR_), not the cadre ones (KAD_), so for someone working outside their
// cadre unit the place of duty is given.
QString duty_unit_of_university(LetterWindow& w, const schema::Fpkad& c) {
  return QStringLiteral("Velmora Üniversitesi -") +
         text::clip_blanks(w.lookups().unit_name_path(int(c.GOR_ANA), int(c.GOR_ALT), int(c.GOR_ABD)).path);
}

// ---------------------------------------------------------------- gayr

void gayr_fields(LetterWindow& w) {
  frame::Lookups& l = w.lookups();
  // NER1 has to exist already and be an editable combo box, since the results of findChild and
  // lineEdit are used without a check.
  w.findChild<QComboBox*>(QStringLiteral("NER1"))->lineEdit()->setMaxLength(90);
  QGridLayout* g = w.own_grid();
  g->addWidget(w.new_list(QStringLiteral("NER2"), QStringLiteral("QQ79"), 90), g->rowCount(), 1);
  w.add_line(QStringLiteral("AYR_TAR"), QStringLiteral("Ayrılma tarihi ......"), 10);
  w.add_line(QStringLiteral("ADRES"), QStringLiteral("Gittiği Yer ........................"), 50);
  w.add_line(QStringLiteral("ACIK"), QStringLiteral("Ayrılma Sebebi ......."), 50);
  // Five attachment rows, captioned on the first only. For k = 3 the fields are EK3B and EK3C,
  // both preset from entry 3 of the same code group; gayr_after_person reads them back by these
  // names.
  for (int k = 1; k <= 5; ++k) {
    const int row = g->rowCount();
    g->addWidget(new QLabel(k == 1 ? QStringLiteral("Ek ..............") : QString(), &w), row, 0);
    auto* h = new QHBoxLayout;
    h->addWidget(w.new_list(QStringLiteral("EK%1B").arg(k), QStringLiteral("QQ78"), 50), 3);
    h->addWidget(w.new_line(QStringLiteral("EK%1C").arg(k), 50), 1);
    g->addLayout(h, row, 1);
    w.set_text(QStringLiteral("EK%1B").arg(k), l.code_text(1, 85, k));
    w.set_text(QStringLiteral("EK%1C").arg(k), l.code_text2(1, 85, k));
  }
  note(w, QStringLiteral("Belge kayıt yeri :  ") + sys::folder_setting(sys::key::output_folder));
  // The same two default texts go to the NER and the DAG pair. gayr_search later replaces NER1
  // alone, so NER2 and the DAG fields keep what is set here or typed by the user.
  const QString first = text::clip_blanks(l.code_text(1, 79, 120)), second = text::clip_blanks(l.code_text(1, 79, 121));
  w.set_text(QStringLiteral("NER1"), first);
  w.set_text(QStringLiteral("NER2"), second);
  w.set_text(QStringLiteral("DAG1"), first);
  w.set_text(QStringLiteral("DAG2"), second);
}

// Fills the window for the entered number and returns false when no cadre record is found. In that
// case the number is already rebuilt, the leaving fields are blank and the photo is cleared, but
// the body texts stay as they were.
bool gayr_search(LetterWindow& w) {
  const qint64 n = w.sic_num();
  // The number carries the person even when no cadre record is found.
  w.rebuild_number();
  // Emptied before the lookup, so neither an unknown number nor a person without a leaving record
  // keeps the previous person's date, place and reason.
  clear(w, {"AYR_TAR", "ADRES", "ACIK"});
  const CadreAndLeaving found = cadre_and_leaving(w.context().db, w.lookups(), n);
  const frame::PersonCadre& pc = found.cadre;
  if (!pc.found) {
    ui::message(QStringLiteral("Kişi Kayıtlı değil.."));
    w.clear_photo();
    return false;
  }
  // Still at work: said, and the letter is made all the same.
  if (pc.source == 1) ui::message(QStringLiteral("Bu kişi halen çalışmaktadır.."));
  w.fill_person_fields(pc.cadre);
  // Empty for a person still at work, as cadre_and_leaving reads no leaving then; the three fields
  // stay blank as cleared above.
  if (const auto& last = found.leaving) {
    w.set_text(QStringLiteral("AYR_TAR"), text::day_month_year(last->AYR_TAR));
    w.set_text(QStringLiteral("ADRES"), last->ADRES);
    // Cut to the 50 characters that the ACIK line was given in gayr_fields.
    w.set_text(QStringLiteral("ACIK"), last->ACIK.left(50));
  }
  // AYR_TAR is read back from the window, so it must be filled before this. The date is padded or
  // cut to exactly ten characters: a blank date leaves a gap of ten spaces in the sentence, to be
  // completed by hand.
  w.set_text(QStringLiteral("TXT1"),
             QStringLiteral("Üniversitemizde görev yapan aşağıda Adı, Soyadı, Unvanı ve Kadro Birimi belirtilen personel ") +
                 w.text(QStringLiteral("AYR_TAR")).leftJustified(10, QLatin1Char(' '), true) +
                 QStringLiteral(" tarihi itibariyle üniversitemizdeki görevinden ayrılmıştır."));
  w.set_text(QStringLiteral("TXT2"), QStringLiteral("Bilgilerinizi ve gereğini arz ederim."));
  w.set_text(QStringLiteral("NER1"), QStringLiteral("İDARİ VE MALİ İŞLER DAİRE BAŞKANLIĞINA"));
  w.show_photo(n);
  return true;
}

void gayr_after_person(LetterWindow& w, letter::Fill& f) {
  f.set("acik", colon + w.text(QStringLiteral("ACIK")));
  f.set("adres", colon + w.text(QStringLiteral("ADRES")));
  // Two parallel lists, one entry per row. Blank rows are added too, so the same position in both
  // lists means the same row of the window.
  QStringList texts, seconds;
  for (int k = 1; k <= 5; ++k) {
    texts << w.text(QStringLiteral("EK%1B").arg(k));
    seconds << w.text(QStringLiteral("EK%1C").arg(k));
  }
  fill_attachments(f, texts, QStringLiteral("ek"), seconds);
}

// ---------------------------------------------------------------- muvaf

// Each body holds two paragraphs; the letter gets them apart by CR LF (consent_text).

const char* const administrative_consent =
    "      ..... olarak görev yapan ..... Üniversitemizde bir göreve naklen atanması düşünülmektedir. \n"
    "      Bilgilerinizi ve adı geçenin görevinden ayrılmasında sakınca bulunmadığı takdirde; incelenmek ve uygun "
    "görüldüğünde naklen atanmasına esas teşkil etmek üzere varsa ek göstergesini belirten onaylı sicil özetini, nüfus "
    "cüzdanı örneğini ve öğrenim belgesi ile son iki yıla ait sicil raporlarının gönderilmesini, hakkında adli ve "
    "inzibati bir soruşturmasının ve icralık bir durumunun bulunup bulunmadığının bildirilmesini, yapılmış güvenlik "
    "soruşturması var ise bir suretinin Rektörlüğümüze gönderilmesini arz ederim.";
const char* const academic_consent =
    "      Üniversiteniz..... Fakültesi ..... Anabilim Dalı öğretim elemanı ..... , ..... tarihinde yayınlanan akademik "
    "ilan neticesinde Üniversitemiz ..... Fakültesi ..... Bölümü ..... Anabilim Dalı ..... kadrosuna naklen atanması "
    "düşünülmektedir.\n"
    "      Bilgilerinizi ve adı geçenin görevinden ayrılmasında sakınca görülmediği takdirde incelenmek üzere hizmet "
    "cetvelinin maaş ek göstergesi belirtilerek ve son iki yıla ait sicil raporlarının gönderilmesini ve hakkında adli "
    "idari ve inzibati soruşturmanın bulunup bulunmadığının Rektörlüğümüze bildirilmesini arz ederim.";

void muvaf_fields(LetterWindow& w) {
  QGridLayout* g = w.own_grid();
  // NER1 is made here, whereas the other letters of this group find it already in the window; this
  // letter's declaration turns letter_lines off.
  QComboBox* to = w.new_list(QStringLiteral("NER1"), QStringLiteral("QQ50"), 50);
  int row = g->rowCount();
  g->addWidget(new QLabel(QStringLiteral("Nereye ............"), &w), row, 0);
  g->addWidget(to, row, 1);
  // The signal comes only from a user's pick, so setting the edit text does not call this again.
  // The text is taken from the list item and not from the edit line, so picking the same
  // institution twice does not add the ending twice.
  QObject::connect(to, qOverload<int>(&QComboBox::activated), &w,
                   [to](int i) { to->setEditText(rectorate_addressee(to->itemText(i))); });
  g->addWidget(w.new_list(QStringLiteral("NER2"), QStringLiteral("QQ60"), 50), g->rowCount(), 1);
  // Both bodies can be edited before the letter is made, and the dots in them are places to
  // complete. The edited text is what goes out, because consent_text reads the editors and not the
  // constants.
  long_text(w, "TEXT1", QStringLiteral("İdari\nAçıklama ......"))->setPlainText(s(administrative_consent));
  long_text(w, "TEXT2", QStringLiteral("Akademik\nAçıklama ......"))->setPlainText(s(academic_consent));
  note(w, QStringLiteral("Açıklama içindeki son paragrafdaki arz/rica ederim durumuna dikkat ediniz"));
  auto* h = new QHBoxLayout;
  // One button per kind of consent; the third value is the letter number, 1 administrative and 2
  // academic.
  for (const auto& [name, caption, which] : {std::tuple{"BWORDIDA", "İdari Muvafakat", 1},
                                             std::tuple{"BWORDAKA", "Akademik Muvafakat", 2}}) {
    QPushButton* b = w.make_button(s(name), s(caption));
    // The number is captured by value, since the loop variable is gone when the button is clicked.
    // consent_text and muvaf_file_name later tell the two letters apart by comparing
    // produced_letter() with 2.
    QObject::connect(b, &QPushButton::clicked, &w, [&w, which] { w.produce(which); });
    h->addWidget(b);
  }
  h->addStretch();
  row = g->rowCount();
  g->addLayout(h, row, 0, 1, 2);
}

// QPlainTextEdit keeps paragraphs apart by line feeds; the letter wants CR LF.
QString consent_text(const LetterWindow& w, int which) {
  QString t = w.text(which == 2 ? QStringLiteral("TEXT2") : QStringLiteral("TEXT1"));
  // Existing CR LF pairs are first reduced to LF. Without this step "a\r\nb" would come out of the
  // next replacement as "a\r\r\nb", with a stray CR; with it the pair comes out unchanged.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return t;
}

// Sets the whole letter from the window's fields. There is no person search behind this letter, so
// everything in it was typed, picked or preset.
void muvaf_fill(LetterWindow& w, letter::Fill& f) {
  f.set("ner1", w.text(QStringLiteral("NER1")));
  f.set("ner2", w.text(QStringLiteral("NER2")));
  // The body stands in a box drawn on the page, as the consent letters always had it.
  f.boxes.push_back({QStringLiteral("textbox1"), 72, 270, 440, 140, consent_text(w, w.produced_letter())});
  f.set("oad", w.text(QStringLiteral("OAD")));
  f.set("ounvan", w.text(QStringLiteral("OUNVAN")));
}

// One file per identity number and kind, so one consent letter does not replace another.
QString muvaf_file_name(const LetterWindow& w) {
  // A blank identity number becomes 0, so an academic letter without one is named
  // muvaf-0-akademik.docx. Letters of one kind that lack the number therefore share a single name.
  const QString tc = text::clip_blanks(w.text(QStringLiteral("TC_NUM"))).trimmed();
  return QStringLiteral("muvaf-") + (tc.isEmpty() ? QStringLiteral("0") : letter::file_name_part(tc)) +
         (w.produced_letter() == 2 ? QStringLiteral("-akademik") : QStringLiteral("-idari")) + QStringLiteral(".docx");
}

// ---------------------------------------------------------------- sicdos

void sicdos_body(LetterWindow& w) {
  // Choice 1 gives the text for sending the file to the other institution, any other value the
  // text for having received it. Both body fields are overwritten whole, so wording typed by the
  // user is lost when the choice or the person changes.
  if (w.choice(QStringLiteral("SSS")) == 1) {
    w.set_text(QStringLiteral("TXT1"), QStringLiteral("Üniversitemizde görev yapmakta iken kurumumuza atanan aşağıda adı "
                                                      "soyadı yazılı personelin sicil dosyası ekte gönderilmiştir."));
    w.set_text(QStringLiteral("TXT2"), QStringLiteral("Bilgilerinizi ve adı geçene ait sicil dosyası teslim alındığında ikinci "
                                                      "nüsha dizi pusulasının onaylanarak Rektörlüğümüze gönderilmesini arz ederim."));
  } else {
    // The first part is clipped at its end and the second begins with a blank, so exactly one
    // space joins them.
    w.set_text(QStringLiteral("TXT1"),
               text::clip_blanks(QStringLiteral("Kurumunuzda görev yapmakta iken Üniversitemize naklen atanan aşağıda adı soyadı "
                                          "yazılı personelin")) +
                   QStringLiteral(" sicil dosyası teslim alınmış olup ikinci nüsha dizi pusulası onaylanarak ekte gönderilmiştir."));
    w.set_text(QStringLiteral("TXT2"), QStringLiteral("Bilgilerinizi ve gereğini rica ederim."));
  }
}

void sicdos_fields(LetterWindow& w) {
  frame::Lookups& l = w.lookups();
  note(w, QStringLiteral("Bilgiler fterk den çekilmektedir.."));
  QButtonGroup* which =
      w.add_choice(QStringLiteral("SSS"), QStringLiteral("     Sicil Dosyası"), {QStringLiteral(" İstemek"), QStringLiteral("Teslim Almak")});
  // idClicked reports the user's clicks only; for the first text and after a search sicdos_body
  // has to be called directly.
  QObject::connect(which, &QButtonGroup::idClicked, &w, [&w](int) { sicdos_body(w); });
  w.findChild<QComboBox*>(QStringLiteral("NER1"))->lineEdit()->setMaxLength(50);
  QGridLayout* g = w.own_grid();
  g->addWidget(w.new_list(QStringLiteral("NER2"), QStringLiteral("QQ79"), 50), g->rowCount(), 1);
  note(w, QStringLiteral("ESKİ"));
  w.add_line(QStringLiteral("ESK_HIZ_ADI"), QStringLiteral("Görev Birimi .........."), 80);
  w.add_line(QStringLiteral("ESK_UNV_ADI"), QStringLiteral("Unvanı ............"), 100);
  note(w, QStringLiteral("YENİ"));
  w.add_line(QStringLiteral("YEN_HIZ_ADI"), QStringLiteral("Görev Birimi .........."), 80);
  w.add_line(QStringLiteral("YEN_UNV_ADI"), QStringLiteral("Unvanı .............."), 100);
  w.add_line(QStringLiteral("ILGI"), QStringLiteral("İlgi ......................."), 100);
  w.set_text(QStringLiteral("NER1"), QStringLiteral("SAĞLIK BAKANLIĞINA"));
  w.set_text(QStringLiteral("NER2"), QStringLiteral("ANKARA"));
  // Presets two of the three attachment fields that sicdos_decl asks for; the third is left to the
  // user.
  w.set_text(QStringLiteral("EK1"), QStringLiteral("Sicil Dosyası"));
  w.set_text(QStringLiteral("EK2"), QStringLiteral("Dizi Pusulası"));
  // Official 2 approves this letter, not the letter constants' one.
  w.set_text(QStringLiteral("OAD"), text::clip_blanks(l.code_text(1, 26, 2)));
  w.set_text(QStringLiteral("OUNVAN"), text::clip_blanks(l.code_text(1, 25, 2)));
  // Comes last because it reads the SSS choice made above and writes the body for whichever option
  // is set at the start.
  sicdos_body(w);
}

// Returns true in every case, even when no record is found: the message is shown and the unit and
// title fields are left blank for typing, so the letter can still be made. gayr_search and
// imame_search stop in that case.
bool sicdos_search(LetterWindow& w) {
  const qint64 n = w.sic_num();
  const CadreAndLeaving found = cadre_and_leaving(w.context().db, w.lookups(), n);
  const frame::PersonCadre& pc = found.cadre;
  if (pc.found && pc.source == 1) {
    // The file came from elsewhere: what the user typed as the old place stays.
    w.set_text(QStringLiteral("YEN_HIZ_ADI"), duty_unit_of_university(w, pc.cadre));
    w.set_text(QStringLiteral("YEN_UNV_ADI"), w.lookups().title_name(int(pc.cadre.KAD_UNV)));
  } else {
    // Shown for a leaver as well as for an unknown number, since both lack an active cadre record.
    // All four fields are emptied first, so nothing of the previous person remains where no value
    // follows.
    ui::message(QStringLiteral("Kişi kadrosu kayıtlı değil"));
    clear(w, {"ESK_HIZ_ADI", "ESK_UNV_ADI", "YEN_HIZ_ADI", "YEN_UNV_ADI"});
    // A leaver: the cadre held here is the old place, and the destination noted in the latest
    // leaving is the new one. The new title is not in these records and stays blank.
    if (pc.found) {
      w.set_text(QStringLiteral("ESK_UNV_ADI"), w.lookups().title_name(int(pc.cadre.KAD_UNV)));
      w.set_text(QStringLiteral("ESK_HIZ_ADI"), duty_unit_of_university(w, pc.cadre));
      if (found.leaving) w.set_text(QStringLiteral("YEN_HIZ_ADI"), found.leaving->ADRES);
    }
  }
  w.rebuild_number();
  // The body depends on the choice alone, not on the person; calling it here puts the standard
  // wording back for each new search.
  sicdos_body(w);
  w.show_photo(n);
  return true;
}

void sicdos_after_addressee(LetterWindow& w, letter::Fill& f) {
  f.set("ner2", w.text(QStringLiteral("NER2")));
  // The field is set only when something was typed; otherwise the letter would carry the words
  // "İlgi :" with nothing after them.
  const QString ilgi = text::clip_blanks(w.text(QStringLiteral("ILGI")));
  if (!ilgi.isEmpty()) f.set("ilgi", QStringLiteral("İlgi : ") + ilgi);
}

void sicdos_after_person(LetterWindow& w, letter::Fill& f) {
  for (const char* n : {"ESK_HIZ_ADI", "ESK_UNV_ADI", "YEN_HIZ_ADI", "YEN_UNV_ADI"})
    f.set(s(n).toLower(), colon + w.text(s(n)));
}

// ---------------------------------------------------------------- imame

void imame_fields(LetterWindow& w) {
  // The choice decides which table imame_search reads: option 2 takes the leavers' records,
  // anything else the active cadre.
  w.add_choice(QStringLiteral("MKM"), QStringLiteral("İlgili Makama"), {QStringLiteral(" Çalışanlar"), QStringLiteral(" Emekliler")});
  w.findChild<QComboBox*>(QStringLiteral("NER1"))->lineEdit()->setMaxLength(50);
  w.add_line(QStringLiteral("KD"), QStringLiteral("Kadro Der ....."), 10);
  w.add_line(QStringLiteral("TXT3"), QString(), 254);
  w.add_line(QStringLiteral("BAB_ADI"), QStringLiteral("Baba - Anne Adı ................"), 40);
  w.add_line(QStringLiteral("ANA_ADI"), QString(), 40);
  w.add_line(QStringLiteral("DOG_YER"), QStringLiteral("Doğum Yeri ve Tarihi ............"), 30);
  w.add_line(QStringLiteral("DOG_TAR"), QString(), 30);
  // No code list is given here; show_education fills the items from the person's own records after
  // each successful search.
  QComboBox* education = w.add_list(QStringLiteral("EGI_D1"), QStringLiteral("Eğitim Düzeyi ......................"), nullptr);
  education->lineEdit()->setMaxLength(150);
  education->setToolTip(QStringLiteral("EĞİTİM"));
  w.add_line(QStringLiteral("EGI_DUZ"), QString(), 60)->setReadOnly(true);
  // ACIK and TARIH have the group box as their parent, yet imame_search and imame_body reach them
  // by object name through the window like the other fields.
  auto* left = new QGroupBox(QStringLiteral("Eğer personel ayrılmış ise..."), &w);
  auto* lg = new QGridLayout(left);
  lg->addWidget(new QLabel(QStringLiteral("Ayrılma Nedeni ............"), left), 0, 0);
  lg->addWidget(w.new_line(QStringLiteral("ACIK"), 30, left), 0, 1);
  lg->addWidget(new QLabel(QStringLiteral("Ayrılma Tarihi ......."), left), 1, 0);
  lg->addWidget(w.new_line(QStringLiteral("TARIH"), 10, left), 1, 1);
  QGridLayout* g = w.own_grid();
  g->addWidget(left, g->rowCount(), 0, 1, 2);
}

// For former staff the sentence takes TARIH and ACIK from the window, so both must be filled
// before the call. Missing values do not stop it: a blank date becomes ten spaces.
void imame_body(LetterWindow& w, int mkm) {
  w.set_text(QStringLiteral("NER1"), QStringLiteral("İLGİLİ MAKAMA"));
  // Ends in the middle of a word on purpose: "yapma" continues as "yapmakta iken," for a leaver
  // and as "yapmaktadır." for current staff.
  const QString head = QStringLiteral("Aşağıda açık kimliği ve kadro bilgileri verilen personel Üniversitemizde görev yapma");
  w.set_text(QStringLiteral("TXT1"),
             mkm == 2 ? head + QStringLiteral("kta iken,") + QLatin1Char(' ') +
                            w.text(QStringLiteral("TARIH")).leftJustified(10, QLatin1Char(' '), true) +
                            QStringLiteral(" tarihinde ") + text::clip_blanks(w.text(QStringLiteral("ACIK"))) +
                            QStringLiteral(" sebebiyle görevinden ayrılmıştır")
                      : head + QStringLiteral("ktadır."));
  w.set_text(QStringLiteral("TXT2"), QStringLiteral("Bu yazı adı geçenin isteği üzerine kendisine verilmiştir."));
  w.set_text(QStringLiteral("TXT3"), QStringLiteral("Bilgilerinizi ve gereğini rica ederim."));
}

// A blank line before and after the person's lines; the last record's line chosen.
void show_education(LetterWindow& w, const CertificatePerson& p) {
  // With two records the list holds blank, first, second, blank, and index 2, the number of
  // records, is the last record. Without records it holds two blanks and index 0 selects the first
  // of them. The blank rows let the user print no education at all.
  auto* list = w.findChild<QComboBox*>(QStringLiteral("EGI_D1"));
  list->clear();
  list->addItem(QString());
  list->addItems(p.education);
  list->addItem(QString());
  list->setCurrentIndex(int(p.education.size()));
  w.set_text(QStringLiteral("EGI_DUZ"), text::clip_blanks(p.last_level));
}

// Fills the certificate in steps and returns false at two points: when the chosen table lacks the
// person, and when the identity record is missing. At the second point the cadre fields and the
// body are already filled, while the parents' names, birth data and education stay blank.
bool imame_search(LetterWindow& w) {
  const qint64 n = w.sic_num();
  // Nothing of the previous person outlives a pick that stops early.
  clear(w, {"TARIH", "ACIK", "KD", "BAB_ADI", "ANA_ADI", "DOG_YER", "DOG_TAR", "EGI_DUZ"});
  // The education list is emptied apart from the text fields because its items belong to the
  // previous person too, not just the line shown.
  if (auto* list = w.findChild<QComboBox*>(QStringLiteral("EGI_D1"))) list->clear();
  const int mkm = w.choice(QStringLiteral("MKM"));
  // The option alone picks the table: a leaver searched under current staff is reported as not
  // found, with no fallback to the other table.
  const CertificatePerson p = certificate_person(w.context().db, w.lookups(), mkm == 2, n);
  if (!p.found) {
    ui::message(mkm == 2 ? QStringLiteral("Terk de kayıtlı değil") : QStringLiteral("Kadroda kayıtlı değil"));
    w.clear_photo();
    return false;
  }
  const schema::Fpkad& c = p.cadre;
  // The latest leaving decides; without one the date stays blank.
  if (p.leaving) {
    w.set_text(QStringLiteral("TARIH"), text::day_month_year(p.leaving->AYR_TAR));
    // Cut to the 30 characters allowed in the ACIK line of this window. Like the date, it has to
    // be in place before imame_body builds its sentence.
    w.set_text(QStringLiteral("ACIK"), p.leaving->ACIK.left(30));
  }
  w.fill_person_fields(c);
  // Degree 3 is shown as 3 followed by its text from the code table in brackets.
  w.set_text(QStringLiteral("KD"), QString::number(c.KAD_DER) + QStringLiteral(" (") +
                                       text::clip_blanks(w.lookups().code_text(1, 65, int(c.KAD_DER))) + QLatin1Char(')'));
  w.rebuild_number();
  imame_body(w, mkm);
  const frame::PersonIdentity& who = w.identity();
  if (!who.found) {
    ui::message(QStringLiteral("Nufus Bilgileri (pnk) kayıtlı değil"));
    w.clear_photo();
    return false;
  }
  w.set_text(QStringLiteral("BAB_ADI"), text::clip_blanks(who.father_name));
  w.set_text(QStringLiteral("ANA_ADI"), text::clip_blanks(who.mother_name));
  w.set_text(QStringLiteral("DOG_YER"), text::clip_blanks(who.birthplace));
  w.set_text(QStringLiteral("DOG_TAR"), text::day_month_year(who.birth_date));
  w.show_photo(n);
  // Left to the end so that the education list is filled only for a person whose cadre and
  // identity were both found.
  show_education(w, p);
  return true;
}

void imame_after_person(LetterWindow& w, letter::Fill& f) {
  f.set("txt3", w.text(QStringLiteral("TXT3")));
  for (const char* n : {"BAB_ADI", "ANA_ADI", "DOG_YER", "DOG_TAR"}) f.set(s(n).toLower(), colon + w.text(s(n)));
  // The identity number is set under a second form name here, with the colon in front.
  f.set("tc_num2", colon + w.text(QStringLiteral("TC_NUM")));
  f.set("kad_der", colon + w.text(QStringLiteral("KD")));
  // Takes the line now showing in EGI_D1, whether the last record chosen by show_education or
  // another picked by the user. The read-only EGI_DUZ field of the window is not what is printed.
  f.set("egi_duz", colon + w.text(QStringLiteral("EGI_D1")));
}

}  // namespace

QString rectorate_addressee(const QString& institution) {
  // "ABC ÜNİV." loses its final dot and becomes "ABC ÜNİVERSİTESİ REKTÖRLÜĞÜNE". The drop is
  // blind: whatever the last character is, it goes. For a blank name nothing is dropped, as
  // chopped must not be asked for more characters than there are, and the ending stands alone.
  return (text::clip_blanks(institution).chopped(text::clip_blanks(institution).isEmpty() ? 0 : 1) +
          QStringLiteral("ERSİTESİ REKTÖRLÜĞÜNE"))
      .left(50);
}

CadreAndLeaving cadre_and_leaving(db::Database& db, frame::Lookups& lookups, qint64 sic_num) {
  CadreAndLeaving r;
  r.cadre = lookups.load_person_cadre(sic_num);
  // Source 1 marks the active record. The leaving is read only for a found person with another
  // source, which saves the second query for current staff and leaves `leaving` empty for them.
  if (r.cadre.found && r.cadre.source != 1) r.leaving = person::latest_leaving(db, sic_num);
  return r;
}

// Reads one cadre table, chosen by the caller, and does not try the other, unlike
// cadre_and_leaving. The education rows are read the same way for both kinds of staff.
CertificatePerson certificate_person(db::Database& db, frame::Lookups& lookups, bool former_staff, qint64 sic_num) {
  CertificatePerson p;
  if (former_staff) {
    schema::Fterk t;
    // The number is put in the record first because it tells get which row to read.
    t.SIC_NUM = sic_num;
    // Every status but ok ends here, a failed read as well as a missing row, and the caller sees
    // both as not found.
    if (db.get(t) != db::status::ok) return p;
    p.cadre = as_cadre(t);
    p.leaving = person::latest_leaving(db, sic_num);
  } else {
    p.cadre.SIC_NUM = sic_num;
    if (db.get(p.cadre) != db::status::ok) return p;
  }
  p.found = true;
  // Undated rows count as the oldest on either engine.
  const auto rows = db.rows<schema::Fegi>(QStringLiteral("WHERE SIC_NUM = :s ORDER BY BIT_TAR NULLS FIRST"),
                                          {{QStringLiteral(":s"), sic_num}});
  // Relies on the query's order: last_level is overwritten on each pass and ends as that of the
  // latest dated record. Rows dated 2001, none and 1990 arrive as none, 1990, 2001, so the level
  // of 2001 remains. Without rows it stays empty.
  for (const schema::Fegi& e : rows) {
    p.last_level = lookups.code_text(1, 2, int(e.EGI_KOD));
    p.education << education_line(e, p.last_level);
  }
  return p;
}

// A dated record reads place - date - level; an undated one has only a blank between place and
// level. An empty school, faculty or department still leaves its separating blank. The cut at 140
// takes from the end, so a very long place name costs the level first.
QString education_line(const schema::Fegi& e, const QString& level_text) {
  const QString place =
      text::clip_blanks(e.OKU_ADI) + QLatin1Char(' ') + text::clip_blanks(e.FAK_ADI) + QLatin1Char(' ') + text::clip_blanks(e.BOL_ADI);
  const QString line = e.BIT_TAR.isValid() ? place + QStringLiteral(" - ") + text::day_month_year(e.BIT_TAR) + QStringLiteral(" - ") +
                                                 text::clip_blanks(level_text)
                                           : place + QLatin1Char(' ') + text::clip_blanks(level_text);
  return line.left(140);
}

LetterDecl gayr_decl() {
  LetterDecl s;
  s.procedure = QStringLiteral("gayr");
  s.title = QStringLiteral("GÖREVDEN AYRILMA  (gayr)");
  s.template_name = QStringLiteral("gayr");
  s.file_plan_row = 26;
  s.save_prefix = QStringLiteral("gorayr");
  s.date_placeholder = QStringLiteral(".../.../");
  s.attachments = 0;
  // In each row come the window's field name, its caption, the greatest length, the piece of
  // person data that fills it and the form field it is printed in.
  s.person_fields = {{QStringLiteral("HIZ_ADI"), QStringLiteral("Birimi .........."), 100, PersonData::cadre_unit, QStringLiteral("hiz_adi")},
                     {QStringLiteral("UNV_ADI"), QStringLiteral("Unvanı ............"), 100, PersonData::cadre_title, QStringLiteral("unv_adi")},
                     {QStringLiteral("KAD_DER"), QStringLiteral("Kadro Derecesi ......"), 2, PersonData::cadre_degree, QStringLiteral("kad_der")}};
  s.own_fields = gayr_fields;
  s.own_search = gayr_search;
  s.after_addressee = [](LetterWindow& w, letter::Fill& f) { f.set("ner2", w.text(QStringLiteral("NER2"))); };
  s.after_person = gayr_after_person;
  // Has to name the fields that the two fill functions of this letter set; the loop adds fifteen
  // more for the attachments, ek1a, ek1b, ek1c up to ek5c.
  s.own_form_fields = {"ner2", "acik", "adres", "ek"};
  for (int k = 1; k <= 5; ++k)
    for (const char* c : {"a", "b", "c"}) s.own_form_fields << QStringLiteral("ek%1").arg(k) + QString::fromLatin1(c);
  return s;
}

LetterDecl muvaf_decl() {
  LetterDecl s;
  s.procedure = QStringLiteral("muvaf");
  s.title = QStringLiteral("MUVAFAKAT (muvaf)");
  s.template_name = QStringLiteral("muvaf");
  s.file_plan_row = 10;
  s.save_prefix = QStringLiteral("muvaf");
  s.date_placeholder = QStringLiteral(".../.../");
  s.attachments = 0;
  s.distribution = false;
  // With the person part off there is no own_search either: muvaf_fields makes the inputs and
  // muvaf_fill sets the letter's fields.
  s.person = false;
  s.letter_lines = false;
  s.own_fields = muvaf_fields;
  s.own_fill = muvaf_fill;
  // Overrides naming by prefix alone, as the name depends on the identity number and on which of
  // the two letters is produced.
  s.own_file_name = muvaf_file_name;
  s.own_form_fields = {"ner1", "ner2", "textbox1", "oad", "ounvan"};
  return s;
}

LetterDecl sicdos_decl() {
  LetterDecl s;
  s.procedure = QStringLiteral("sicdos");
  s.title = QStringLiteral("SİCİL DOSYASI TESLİMATI (sicdos)");
  s.template_name = QStringLiteral("sicdos");
  s.file_plan_row = 8;
  s.save_prefix = QStringLiteral("sicdos");
  s.date_field = QStringLiteral("DOKT");
  s.date_placeholder = QStringLiteral(".../.../");
  s.attachments = 3;
  s.typed_attachments = true;
  s.distribution = false;
  s.prints_sic_num = true;
  s.own_fields = sicdos_fields;
  s.own_search = sicdos_search;
  s.after_addressee = sicdos_after_addressee;
  s.after_person = sicdos_after_person;
  // ilgi is listed although sicdos_after_addressee sets it only when a reference was typed.
  s.own_form_fields = {"ner2", "ilgi", "esk_hiz_adi", "esk_unv_adi", "yen_hiz_adi", "yen_unv_adi"};
  return s;
}

LetterDecl imame_decl() {
  LetterDecl s;
  s.procedure = QStringLiteral("imame");
  s.title = QStringLiteral("İLGİLİ MAKAMA (imame)");
  s.template_name = QStringLiteral("imame");
  s.file_plan_row = 93;
  s.save_prefix = QStringLiteral("imame");
  s.date_field = QStringLiteral("PARTAR");
  s.attachments = 0;
  s.distribution = false;
  s.whole_number_entry = true;
  s.number_list_units = true;
  // The two duty rows have an empty form name: they are shown in the window without a letter field
  // of their own. The degree is not among these rows, since imame_search composes it in KD and
  // imame_after_person sets kad_der.
  s.person_fields = {
      {QStringLiteral("KAD_UNV"), QStringLiteral("Kadro Unvanı ............"), 100, PersonData::cadre_title, QStringLiteral("unv_adi")},
      {QStringLiteral("GOR_UNV"), QStringLiteral("Görev Unvanı ............"), 100, PersonData::duty_title, QString()},
      {QStringLiteral("KAD_HIZ"), QStringLiteral("Kadro Birimi ............."), 100, PersonData::cadre_unit, QStringLiteral("hiz_adi")},
      {QStringLiteral("GOR_HIZ"), QStringLiteral("Görev Birimi ............"), 100, PersonData::duty_unit, QString()}};
  s.own_fields = imame_fields;
  s.own_search = imame_search;
  s.after_person = imame_after_person;
  s.own_form_fields = {"txt3", "bab_adi", "ana_adi", "dog_yer", "dog_tar", "tc_num2", "kad_der", "egi_duz"};
  return s;
}

// Builds a new list on each call; a further letter of this group is added by putting its
// declaration function here.
std::vector<LetterDecl> move_letters() {
  return {ataaka_decl(), ataida_decl(), gayr_decl(), muvaf_decl(), sicdos_decl(), imame_decl()};
}

}  // namespace letters

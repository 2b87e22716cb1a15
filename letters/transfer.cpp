// The transfer-appointment windows: three letters about one appointment (to the
// former institution, to the unit, to the person), each from its own fields.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "frame/screen_registry.h"
#include "platform/text/text_utils.h"
#include "letters/moves.h"
#include "platform/text/pictures.h"

namespace letters {

namespace {


const QString colon = QStringLiteral(": ");

// The name is both the widget's name and the key for reading it back. Letters may share a form
// field, because one document holds one letter: both the institution's and the unit's first line
// go to ner3.
struct AddresseeLine {
  const char* name;
  const char* list;     // a code list, or none
  const char* initial;  // opening value
  const char* form_field;
};

// One of the window's letters. The first addressee line of the person's letter is
// followed by the person's name.
struct OneLetter {
  const char* caption;
  const char* button;
  const char* button_text;
  std::vector<AddresseeLine> lines;
  bool to_person;
  const char* reference;
  const char* attachment, *attachment2;
  const char* text1, *text2;
};

// The order of the letters matters: a letter's place, counted from 1, is the number its button
// passes to produce(). The line width applies to addressee lines only; references, attachments and
// texts have fixed widths.
struct TransferWindow {
  std::vector<OneLetter> letters;
  int line_width;
  bool tabs;
  bool person_fields_printed;
};

const char* const saglik = "SAĞLIK ARAŞTIRMA VE UYGULAMA MERKEZİ(HASTANESİ) MÜDÜRLÜĞÜNE";

// Kept as a static object because transfer_decl() stores a reference to it that is used long after
// the call. Here letter 1 goes to the institution, 2 to the unit and 3 to the person.
const TransferWindow& academic() {
  static const TransferWindow w{
      {{"KURUMA", "BWORDKURUM", "Kuruma",
        {{"KURNER1", "QQ35", "", "ner3"}, {"KURNER2", "QQ60", "", "ner4"}},
        false, "ILGIKURUM", "EKKURUM", "EKKURUM2", "TXTKUR1", "TXTKUR2"},
       {"BİRİME", "BWORDBIRIM", "Birime",
        {{"BIRNER1", "QQ79", saglik, "ner3"}, {"BIRNER2", "QQ60", "NORVEST", "ner4"}},
        false, "ILGIBIRIM", "EKBIRIM", "EKBIRIM2", "TXTBIR1", "TXTBIR2"},
       {"KİŞİYE", "BWORDKISI", "Kişiye",
        {{"KISNER1", nullptr, "Sayın ", "ner1"}, {"KISNER2", nullptr, "", "ner2"}, {"KISNER3", nullptr, "", "ner3"},
         {"KISNER4", "QQ60", "", "ner4"}},
        true, "ILGIKISI", "EKKISI", "EKKISI2", "TXTKIS1", "TXTKIS2"}},
      100, true, true};
  return w;
}

// The order differs from academic(): letter 1 is the person's, 2 the institution's and 3 the
// unit's, so a letter number means nothing without its own table.
const TransferWindow& administrative() {
  static const TransferWindow w{
      {{"Kişiye", "BWORDKISI", "Kişiye",
        {{"NER1", nullptr, "Sayın ", "ner1"}, {"NER2", nullptr, "", "ner2"}, {"NER3", nullptr, "", "ner3"},
         {"NER4", "QQ60", "", "ner4"}},
        true, "ILGIKISI", "EKKISI", "EKKISI2", "TKIS1", "TKIS2"},
       {"Kuruma", "BWORDKURUM", "Kuruma", {{"NER5", nullptr, "", "ner3"}, {"NER6", "QQ60", "", "ner4"}},
        false, "ILGIKURUM", "EKKURUM", "EKKURUM2", "TKUR1", "TKUR2"},
       {"Birime", "BWORDBIRIM", "Birime", {{"NER7", "QQ79", saglik, "ner3"}, {"NER8", "QQ60", "NORVEST", "ner4"}},
        false, "ILGIBIRIM", "EKBIRIM", "EKBIRIM2", "TBIR1", "TBIR2"}},
      80, false, false};
  return w;
}

// The tables hold Turkish text as plain char literals, which must be decoded as UTF-8 to keep
// letters such as Ğ and İ.
QString s(const char* text) { return QString::fromUtf8(text); }

// The person's letter refers to a petition dated today, the day the window is opened; the others
// leave dots for the date and number. It is only an opening value and can be overwritten in the
// field.
QString reference_default(const OneLetter& l) {
  return l.to_person ? QStringLiteral("İlgi : ") + text::day_month_year(QDate::currentDate()) +
                           QStringLiteral(" tarihli dilekçeniz.")
                     : QStringLiteral("İlgi : .... tarih ve ..... sayılı yazı");
}

// The letters' fields, in tabs or framed groups, each with its button.
void build_letters(LetterWindow& w, const TransferWindow& t) {
  // Just one of tabs and groups is set, according to t.tabs, and the end of the loop tests tabs to
  // decide where the finished page goes. holder is whichever widget carries the pages.
  QWidget* holder = nullptr;
  QTabWidget* tabs = nullptr;
  QHBoxLayout* groups = nullptr;
  if (t.tabs) {
    tabs = new QTabWidget(&w);
    holder = tabs;
  } else {
    holder = new QWidget(&w);
    groups = new QHBoxLayout(holder);
    groups->setContentsMargins(0, 0, 0, 0);
  }
  for (std::size_t i = 0; i < t.letters.size(); ++i) {
    const OneLetter& l = t.letters[i];
    QWidget* page = t.tabs ? new QWidget(tabs) : new QGroupBox(s(l.caption), holder);
    page->setObjectName(s(l.caption));
    auto* g = new QGridLayout(page);
    int row = 0;
    for (const AddresseeLine& a : l.lines) {
      // The cast gives both branches of the conditional one type, as a list and a plain line are
      // different widget classes.
      QWidget* c = a.list ? static_cast<QWidget*>(w.new_list(s(a.name), s(a.list), t.line_width, page))
                          : w.new_line(s(a.name), t.line_width, page);
      g->addWidget(new QLabel(row == 0 ? QStringLiteral("Nereye ......") : QString(), page), row, 0);
      g->addWidget(c, row++, 1);
    }
    g->addWidget(new QLabel(QStringLiteral("İlgi ......"), page), row, 0);
    g->addWidget(w.new_line(s(l.reference), 100, page), row++, 1);
    // Pointers are compared here, not text. That is enough to label just the first row, because
    // the two attachment names of a letter differ; the same holds for the two texts below.
    for (const char* ek : {l.attachment, l.attachment2}) {
      g->addWidget(new QLabel(ek == l.attachment ? QStringLiteral("Ek .........") : QString(), page), row, 0);
      g->addWidget(w.new_list(s(ek), QStringLiteral("QQ78"), 100, page), row++, 1);
    }
    for (const char* txt : {l.text1, l.text2}) {
      g->addWidget(new QLabel(txt == l.text1 ? QStringLiteral("Açıklama ......") : QString(), page), row, 0);
      g->addWidget(w.new_line(s(txt), 254, page), row++, 1);
    }
    QPushButton* b = w.make_button(s(l.button), s(l.button_text));
    b->setParent(page);
    // Counted from 1 and copied into the button's handler, since i has moved on by the time of a
    // click. In the academic window i = 2 gives 3, which fill_letter() turns back into index 2,
    // the person's letter.
    const int which = int(i) + 1;
    QObject::connect(b, &QPushButton::clicked, &w, [&w, which] { w.produce(which); });
    g->addWidget(b, row, 1, Qt::AlignRight);
    if (tabs) tabs->addTab(page, s(l.caption));
    else groups->addWidget(page, 1);
  }
  QGridLayout* own = w.own_grid();
  // Goes below whatever the window's own grid already holds, so option groups added earlier stay
  // above the letters.
  own->addWidget(holder, own->rowCount(), 0, 1, 2);
  // A second pass, once the fields exist, because set_text() reaches them by name.
  for (const OneLetter& l : t.letters) {
    for (const AddresseeLine& a : l.lines) w.set_text(s(a.name), s(a.initial));
    w.set_text(s(l.reference), reference_default(l));
  }
}

// The letter number is brought into range before use: with three letters, 0 gives the first, 3 the
// third and 5 also the third. The table must hold at least one letter, or the clamp has no valid
// range.
void fill_letter(LetterWindow& w, letter::Fill& f, const TransferWindow& t) {
  const OneLetter& l = t.letters[std::size_t(std::clamp(w.produced_letter(), 1, int(t.letters.size())) - 1)];
  // Only the first line of the person's letter is joined with ADSOY, so "Sayın " becomes "Sayın AD
  // SOYAD" in the document while the window's field keeps the greeting alone. The other lines go
  // in as typed.
  for (std::size_t k = 0; k < l.lines.size(); ++k) {
    const QString v = w.text(s(l.lines[k].name));
    f.set(s(l.lines[k].form_field),
          l.to_person && k == 0 ? text::clip_blanks(v) + QLatin1Char(' ') + text::clip_blanks(w.text(QStringLiteral("ADSOY"))) : v);
  }
  f.set("ilgi", w.text(s(l.reference)));
  f.set("txt1", w.text(s(l.text1)));
  f.set("txt2", w.text(s(l.text2)));
  // The form field is the widget's name in small letters. QString::toLower() ignores the system's
  // language, so HIZ_ADI becomes hiz_adi; Turkish case rules would give a dotless ı and miss the
  // names in letter_form_fields().
  if (t.person_fields_printed)
    for (const char* n : {"UNV_ADI", "ADSOY", "HIZ_ADI"})
      f.set(s(n).toLower(), colon + text::clip_blanks(w.text(s(n))));
  f.set("ek", w.text(s(l.attachment)));
  f.set("ek2", w.text(s(l.attachment2)));
  f.set("oad", w.text(QStringLiteral("OAD")));
  f.set("ounvan", w.text(QStringLiteral("OUNVAN")));
}

// One list serves the window's three letters, so it holds more than some of them fill: ner1 and
// ner2 get values only in the person's letter. A field added to fill_letter() belongs here too,
// under the same person_fields_printed condition.
QStringList letter_form_fields(const TransferWindow& t) {
  QStringList f{"ner1", "ner2", "ner3", "ner4", "ilgi", "txt1", "txt2", "ek", "ek2", "oad", "ounvan"};
  if (t.person_fields_printed) f << "unv_adi" << "adsoy" << "hiz_adi";
  return f;
}

// The number from the user's own prefix, whatever the number list shows.
void number_of_person(LetterWindow& w) {
  // Both searches call this, so a number typed by hand is replaced when a person is read.
  w.set_text(QStringLiteral("ESAYI"), frame::letter_number(w.context().state.user_number_prefix, w.lookups(),
                                                           w.decl().file_plan_row, w.sic_num()));
}

// Rewrites the six texts from the three choices, the current year and the person's unit and title,
// replacing hand edits. TXTKUR2 is passed in as well, because for one kind of appointment
// ataaka_texts() gives it back unchanged.
void ataaka_body(LetterWindow& w) {
  const TransferTexts x = ataaka_texts(w.choice(QStringLiteral("ATA")), w.choice(QStringLiteral("SHR")), w.choice(QStringLiteral("TYUS")), QDate::currentDate().year(),
                                       w.text(QStringLiteral("HIZ_ADI")), w.text(QStringLiteral("UNV_ADI")),
                                       w.text(QStringLiteral("TXTKUR2")));
  const std::pair<const char*, const QString*> texts[] = {{"TXTKUR1", &x.kur1}, {"TXTKUR2", &x.kur2},
                                                          {"TXTKIS1", &x.kis1}, {"TXTKIS2", &x.kis2},
                                                          {"TXTBIR1", &x.bir1}, {"TXTBIR2", &x.bir2}};
  // Empty results are written too: with choice 2 of ATA the institution's two texts are cleared.
  for (const auto& [name, text] : texts) w.set_text(s(name), *text);
}

// A click on any choice in the group rebuilds the texts at once; the choice number is ignored
// because ataaka_body() reads all three groups itself.
void option_group(LetterWindow& w, const char* name, const QString& caption, const QStringList& choices) {
  QObject::connect(w.add_choice(s(name), caption, choices), &QButtonGroup::idClicked, &w, [&w](int) { ataaka_body(w); });
}

void open_screen_button(LetterWindow& w, QHBoxLayout* h, const char* name, const QString& caption,
                        const QString& procedure, bool with_person) {
  QPushButton* b = w.make_button(s(name), caption);
  h->addWidget(b);
  // Looked up once, while the window is built: a screen that is not registered leaves a disabled
  // button.
  b->setEnabled(frame::screen_exists(procedure));
  // procedure is copied into the handler, as the caller's string may be gone by the time of a
  // click. The connection is tied to w, so it cannot outlive the window it refers to.
  QObject::connect(b, &QPushButton::clicked, &w, [&w, procedure, with_person] {
    // When the screen needs a person and take_person() gives none, nothing opens. A screen that
    // needs none is opened with registry number 0.
    const std::optional<qint64> n = with_person ? w.take_person() : std::optional<qint64>(0);
    if (!n) return;
    frame::ScreenContext c{w.context().db, w.context().state, &w};
    frame::open_screen(procedure, c, *n);
  });
}

// The cadre book opens only for a user who may write in it.
void pdef_button(LetterWindow& w, QHBoxLayout* h) {
  QPushButton* b = w.make_button(QStringLiteral("BPDEF"), QStringLiteral("Pdef"));
  h->addWidget(b);
  QObject::connect(b, &QPushButton::clicked, &w, [&w] {
    // Rights are read at the click, not when the button is made. Any one of adding, changing or
    // deleting is enough; without all three the click does nothing and shows no message.
    const frame::Rights& r = w.context().state.rights;
    const int group = 45;
    if (!r.may_add(group) && !r.may_change(group) && !r.may_delete(group)) return;
    frame::ScreenContext c{w.context().db, w.context().state, &w};
    frame::open_screen(QStringLiteral("pdef"), c, 0);
  });
}

// addLayout() gives the new row to the grid, which then owns it. Call it after build_letters() to
// have the buttons under the letters.
QHBoxLayout* button_row(LetterWindow& w) {
  auto* h = new QHBoxLayout;
  QGridLayout* own = w.own_grid();
  own->addLayout(h, own->rowCount(), 0, 1, 2);
  return h;
}

// The order counts: the choices and the letters' text fields must exist before the closing
// ataaka_body(), which reads the former and writes the latter. That call gives the texts their
// opening form before a person is chosen.
void ataaka_fields(LetterWindow& w) {
  option_group(w, "ATA", QStringLiteral("Atanma Şekli"),
               {QStringLiteral("Naklen"), QStringLiteral("Açıktan"), QStringLiteral("Yeniden")});
  option_group(w, "SHR", QString(), {QStringLiteral("İl içi"), QStringLiteral("İl dışı")});
  option_group(w, "TYUS", QStringLiteral("Atanma Netice"),
               {QStringLiteral("TUS"), QStringLiteral("YDUS"), QStringLiteral("İlan"), QStringLiteral("YÖK İlan")});
  auto* from_decree = new QCheckBox(QStringLiteral("Bilgileri kararname dosyasından çek"), &w);
  from_decree->setObjectName(QStringLiteral("FKAR_CHK"));
  QGridLayout* g = w.own_grid();
  g->addWidget(from_decree, g->rowCount(), 1);
  // Ticking or unticking reads the current person again, so the fields follow the chosen source at
  // once. With no registry number there is nothing to read.
  QObject::connect(from_decree, &QCheckBox::clicked, &w, [&w] {
    if (w.sic_num() != 0) w.search();
  });
  build_letters(w, academic());
  QHBoxLayout* h = button_row(w);
  pdef_button(w, h);
  open_screen_button(w, h, "BPERBUL", QStringLiteral("Personel Bul"), QStringLiteral("perbul"), false);
  open_screen_button(w, h, "BFKAR", QStringLiteral("Kararname"), QStringLiteral("fkar"), true);
  h->addStretch();
  ataaka_body(w);
}

// Unit and title are first taken from the registry. If the box is ticked and a decree exists, the
// decree's values replace them, along with the name and TC number; with no decree the registry's
// stay. The unit path is cut to 90, the width transfer_decl() gives the field.
bool ataaka_search(LetterWindow& w) {
  const qint64 n = w.sic_num();
  frame::Lookups& l = w.lookups();
  w.set_text(QStringLiteral("UNV_ADI"), l.title_with_doctorate(n));
  w.set_text(QStringLiteral("HIZ_ADI"), text::clip_blanks(l.person_duty_unit_path(n).path).left(90));
  if (w.checked(QStringLiteral("FKAR_CHK"))) {
    if (const auto d = last_decree(w.context().db, n)) {
      w.set_text(QStringLiteral("TC_NUM"), d->TC_NUM);
      w.set_text(QStringLiteral("ADSOY"), text::clip_blanks(d->AD) + QLatin1Char(' ') + text::clip_blanks(d->SOY_AD));
      w.set_text(QStringLiteral("UNV_ADI"), text::clip_blanks(d->YKAD));
      w.set_text(QStringLiteral("HIZ_ADI"), text::clip_blanks(d->YGOR1) + QLatin1Char(' ') + text::clip_blanks(d->YGOR2));
    }
  }
  number_of_person(w);
  // The texts name the person's unit and title, so they follow the search.
  ataaka_body(w);
  return true;
}

// The texts depend only on name, unit and title, so they are rebuilt at opening and after each
// search. Before a person is read, those places are blank.
void ataida_body(LetterWindow& w) {
  const QString name = text::clip_blanks(w.text(QStringLiteral("ADSOY"))), unit = text::clip_blanks(w.text(QStringLiteral("HIZ_ADI"))),
                title = text::clip_blanks(w.text(QStringLiteral("UNV_ADI")));
  // The middle of the sentence, shared by the institution's and the unit's letters; each puts its
  // own opening and the name before it.
  const QString placed = QStringLiteral("'' in Üniversitemiz ") + unit + QStringLiteral("''ne ") + title;
  w.set_text(QStringLiteral("TKIS1"), QStringLiteral("Üniversitemiz ") + unit + QStringLiteral("''ne ") + title +
                                          QStringLiteral(" olarak atanmanız yapılmış olup; Kurumunuza tebliğ edilmiştir."));
  w.set_text(QStringLiteral("TKIS2"),
             QStringLiteral("Bilgilerinizi ve tebellüğ tarihinden itibaren onbeş gün içerisinde görevinize başlamanızı ve "
                            "1(bir) adet fotoğrafınızı Rektörlüğümüz Personel Daire Başkanlığına iletmenizi rica ederim "));
  w.set_text(QStringLiteral("TKUR1"), QStringLiteral("Bakanlığınıza bağlı ..... olarak görev yapan ") + name + placed +
                                          QStringLiteral(" olarak naklen atanması yapılmış olup, karar örneği ekte gönderilmiştir."));
  w.set_text(QStringLiteral("TKUR2"),
             QStringLiteral("Bilgilerinizi ve ilgiliye tebliğ ile görevinden ayrılış tarihinin bildirilmesini, maaş nakil "
                            "ilmuhaberinin düzenlenerek, sicil dosyasının devren Rektörlüğümüze gönderilmesini arz ederim "));
  w.set_text(QStringLiteral("TBIR1"), QStringLiteral("... olarak görev yapan ") + name + placed +
                                          QStringLiteral(" olarak naklen atanması") +
                                          QStringLiteral(" yapılmış olup, karar örneği ekte gönderilmiştir."));
  w.set_text(QStringLiteral("TBIR2"), QStringLiteral("Bilgilerinizi ve adı geçenin görevine başlama tarihinin "
                                                     "Rektörlüğümüze bildirilmesini rica ederim."));
}

// The greeting goes back to its opening value for the new person. Title and unit must be set
// before ataida_body(), which reads them back from the fields; so must ADSOY, which is not set
// here.
bool ataida_search(LetterWindow& w) {
  const qint64 n = w.sic_num();
  frame::Lookups& l = w.lookups();
  w.set_text(QStringLiteral("NER1"), QStringLiteral("Sayın "));
  w.set_text(QStringLiteral("UNV_ADI"), l.person_duty_title_name(n));
  w.set_text(QStringLiteral("HIZ_ADI"), text::clip_blanks(l.person_duty_unit_path(n).path).left(90));
  number_of_person(w);
  ataida_body(w);
  return true;
}

// What the two windows have in common; the caller adds procedure, title, template, fields and
// search. The shared attachments and letter lines are switched off, and build_letters() gives each
// letter its own.
LetterDecl transfer_decl(const TransferWindow& t) {
  LetterDecl s;
  s.file_plan_row = 10;
  s.date_placeholder = QStringLiteral(".../.../");
  s.attachments = 0;
  s.distribution = false;
  s.find_button = false;
  s.photo = false;
  s.letter_lines = false;
  s.number_list_units = true;
  s.person_fields = {{QStringLiteral("UNV_ADI"), QStringLiteral("Kadro Unvan ...."), 50, PersonData::duty_title, QString()},
                     {QStringLiteral("HIZ_ADI"), QStringLiteral("Birim ........................."), 90,
                      PersonData::duty_unit, QString()}};
  // t is held by reference, so it must outlive the declaration. The static tables of academic()
  // and administrative() do; a temporary would not.
  s.own_fill = [&t](LetterWindow& w, letter::Fill& f) { fill_letter(w, f, t); };
  s.own_form_fields = letter_form_fields(t);
  return s;
}

}  // namespace

// The latest decree is the one with the highest KNUM. A person with no decree gives an empty
// result, which ataaka_search() takes as a reason to keep the registry's values.
std::optional<schema::Fkar> last_decree(db::Database& db, qint64 sic_num) {
  const auto rows = db.rows<schema::Fkar>(QStringLiteral("WHERE SIC_NUM = :s ORDER BY KNUM DESC LIMIT 1"),
                                          {{QStringLiteral(":s"), sic_num}});
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

// The choice numbers follow the order in ataaka_fields(), counted from 1: for ata 1 is Naklen, 2
// Açıktan and 3 Yeniden. The institution's two texts are made only for 1 and 3 and are otherwise
// left empty; the person's and the unit's are always made.
TransferTexts ataaka_texts(int ata, int shr, int tyus, int year, const QString& unit, const QString& title,
                           const QString& kur2) {
  TransferTexts x;
  const QString y = QString::number(year);
  if (ata == 1 || ata == 3) {
    QString base = QStringLiteral("Üniversitemize naklen ataması yapılan aşağıda ad, soyad bilgileri verilen personele ait "
                                  "karar örneği ekte gönderilmiştir.");
    // The sentence is written for choice 1 and holds the word once, so replacing it changes
    // nothing else.
    if (ata == 3) base.replace(QStringLiteral("naklen"), QStringLiteral("yeniden"));
    QString lead;
    // With year 2024, choice 1 puts "2024 Sonbahar dönemi TUS neticesinde " before the sentence.
    // Choices 3 and 4 begin with "//2024", leaving day and month to be written in. Any other
    // number leaves the lead empty and the sentence starts by itself.
    switch (tyus) {
      case 1: lead = y + QStringLiteral(" Sonbahar dönemi TUS neticesinde "); break;
      case 2: lead = y + QStringLiteral(" Sonbahar dönemi YDUS neticesinde "); break;
      case 3: lead = QStringLiteral("//") + y + QStringLiteral(" tarihinde .. gazetesinde yayınlanan akademik ilan neticesinde "); break;
      case 4:
        lead = QStringLiteral("//") + y +
               QStringLiteral(" tarihinde Yüksek Öğretim Kurumu Başkanlığı nın internet sitesinde yayınlanan ") +
               QStringLiteral("akademik ilan neticesinde ");
        break;
    }
    x.kur1 = lead + text::clip_blanks(base);
    // For choice 3 the caller's text comes back as it was, so what stands in TXTKUR2 is kept.
    x.kur2 = ata == 1 ? QStringLiteral("Bilgilerinizi ve ilgiliye tebliğ ile görevinden ayrılış tarihinin bildirilmesini ve "
                                       "maaş nakil ilmühaberinin düzenlenerek sicil dosyasının devren Rektörlüğümüze "
                                       "gönderilmesini arz ederim.")
                      : kur2;
  }
  // The leading blank belongs to the word, since the texts below join it straight onto the word
  // before. Any number other than 2 or 3 reads as naklen.
  const QString how = ata == 2 ? QStringLiteral(" açıktan") : ata == 3 ? QStringLiteral(" yeniden") : QStringLiteral(" naklen");
  x.kis1 = QStringLiteral("Üniversitemiz ") + text::clip_blanks(unit) + QLatin1Char(' ') + text::clip_blanks(title) +
           QStringLiteral(" kadrosuna") + how + QStringLiteral(" atanmanız yapılmış olup, karar örneği kurumunuza gönderilmiştir.");
  // Only choice 2, outside the province, gives fifteen days; choice 1 or none gives the next
  // working day.
  x.kis2 = QStringLiteral("Bilgilerinizi ve tebliğ") +
           (shr == 2 ? QStringLiteral(" tarihinden itibaren 15(onbeş) gün içerisinde görevinize başlamanızı rica ederim.")
                     : QStringLiteral(" tarihini izleyen ilk işgünü içerisinde görevinize başlamanızı rica ederim."));
  x.bir1 = QStringLiteral("Üniversitemize") + how +
           QStringLiteral(" ataması yapılan aşağıda ad, soyad bilgileri verilen personele ait karar örneği ekte gönderilmiştir.");
  x.bir2 = QStringLiteral("Bilgilerinizi ve adıgeçenin göreve başlama tarihinin Rektörlüğümüze bildirilmesini rica ederim.");
  return x;
}

// The table given to transfer_decl() must be the one ataaka_fields() builds from, because
// fill_letter() reads the fields by the names in that table.
LetterDecl ataaka_decl() {
  LetterDecl s = transfer_decl(academic());
  s.procedure = QStringLiteral("ataaka");
  s.title = QStringLiteral("Naklen Atanma Hakkında ( AKADEMİK ) ( 153 - ataaka )");
  s.template_name = QStringLiteral("ataaka");
  s.save_prefix = QStringLiteral("ataaka");
  s.own_fields = ataaka_fields;
  s.own_search = ataaka_search;
  return s;
}

LetterDecl ataida_decl() {
  LetterDecl s = transfer_decl(administrative());
  s.procedure = QStringLiteral("ataida");
  s.title = QStringLiteral("Naklen Atanma Hakkında (İdari) ( 152 - ataida )");
  s.template_name = QStringLiteral("ataida");
  s.save_prefix = QStringLiteral("ataida");
  s.footer_line_width = 80;
  // The texts are written last, into fields that build_letters() has just made. There are no
  // option groups here, so after opening only a search rewrites them.
  s.own_fields = [](LetterWindow& w) {
    build_letters(w, administrative());
    QHBoxLayout* h = button_row(w);
    pdef_button(w, h);
    h->addStretch();
    ataida_body(w);
  };
  s.own_search = ataida_search;
  return s;
}

}  // namespace letters

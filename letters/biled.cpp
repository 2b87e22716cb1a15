/*
 * Declares two letters that share a set of person slots: each declaration gives the letter window
 * callbacks that build its fields, number it, fill the document and name the file. The slots are a
 * child widget of the window, created by the field callback and found there by the others, so that
 * callback has to run first. Completing a person's number looks the persons up and sets the body
 * text. The teblig letter also has a printed page: the window's fields are copied into a
 * TebligPage, turned into named values and placed items, and joined to the letterhead.
 */
#include "letters/biled.h"

#include <QDate>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "platform/text/text_utils.h"
#include "letters/person_slots.h"

namespace letters {

namespace {


PersonSlots* slots_of(const LetterWindow& w) { return w.findChild<PersonSlots*>(); }

QString year() { return QString::number(QDate::currentDate().year()); }

// The slots go into the letter's own part, across its two columns.
PersonSlots* add_slots(LetterWindow& w, bool with_unit, int title_width) {
  // The window as parent owns the slots and is what lets slots_of find them.
  auto* persons = new PersonSlots(&w, with_unit, title_width);
  QGridLayout* g = w.own_grid();
  g->addWidget(persons, g->rowCount(), 0, 1, 2);
  return persons;
}

// Sets both paragraphs anew each time a number is completed, so text typed into them before is
// replaced.
void biled_look_up(LetterWindow& w) {
  PersonSlots* persons = slots_of(w);
  persons->show_photos();
  persons->look_up(w.lookups(), true);
  w.set_text(QStringLiteral("TXT1"),
             QStringLiteral("İlgili yazılarınız ekinde Başkanlığımıza gönderilen aşağıda bilgileri verilen üniversitemiz "
                            "personelinin Bilgi Edinme Hakkı Kanunu kapsamında yapmış olduğu başvurular ile istenen bilgi "
                            "ve belgeler ilgililere gönderilmiştir."));
  w.set_text(QStringLiteral("TXT2"), QStringLiteral("Bilgilerinizi rica ederim."));
}

void biled_fields(LetterWindow& w) {
  PersonSlots* persons = add_slots(w, true, 30);
  persons->number_completed = [&w] { biled_look_up(w); };
  QLineEdit* head = w.add_line(QStringLiteral("ILGI0"), QString(), 10);
  head->setText(QStringLiteral("İlgi : "));
  head->setReadOnly(true);
  const char* letters_of[] = {"a", "b", "c", "d"};
  // The field name counts from 1 and the letters from 0: k = 2 fills ILGI2 with "b) ." followed by
  // the current year. The gaps before the year and after the slash are for the user to complete.
  for (int k = 1; k <= 4; ++k)
    w.add_line(QStringLiteral("ILGI%1").arg(k), QString(), 90)
        ->setText(QString::fromLatin1(letters_of[k - 1]) + QStringLiteral(") .") + year() +
                  QStringLiteral(" gün ve B.30.2.VLM.00.63.00.00/  sayılı yazı"));
  w.preset_approver(11);
  w.set_text(QStringLiteral("NER1"), QStringLiteral("BASIN VE HALKLA İLİŞKİLER MÜDÜRLÜĞÜNE"));
}

// The lookup comes first, then the letter number is built again, because number_line in
// teblig_decl takes the number of slot 1. The biled letter passes 0 there, so its lookup has no
// such step.
void teblig_find(LetterWindow& w) {
  slots_of(w)->look_up(w.lookups(), false);
  w.rebuild_number();
  w.set_text(QStringLiteral("TXT1"),
             QStringLiteral("Biriminizde görev yapan, aşağıda adı, soyadı belirtilen Üniversitemiz personelinin Bilgi "
                            "Edinme Hakkı Kanunu kapsamında Basın ve Halkla İlişkiler Şube Müdürlüğüne yapmış olduğu "
                            "başvuru üzerine düzenlenen kapalı zarf ilişikte gönderilmiştir."));
  w.set_text(QStringLiteral("TXT2"),
             QStringLiteral("Bilgilerinizi ve bahse konu yazının ilgiliye tebliğ edilerek, düzenlenecek tebellüğ "
                            "belgesinin Rektörlüğümüze gönderilmesi hususunda gereğini rica ederim."));
}

// Takes a copy of the window's fields, so that the values and the page can be built from plain
// data without the window.
TebligPage teblig_page_of(LetterWindow& w) {
  TebligPage p;
  p.head.number = w.text(QStringLiteral("ESAYI"));
  p.head.subject = w.text(QStringLiteral("EKONU"));
  p.head.tc_line = false;
  p.head.initials_date = w.text(QStringLiteral("TARIH"));
  p.head.initials = w.initials();
  load_letterhead_frame(p.head, w.lookups(), w.context().state);
  p.addressee = w.text(QStringLiteral("NER1"));
  p.addressee2 = w.text(QStringLiteral("NER2"));
  // The body the document carries, so the page is the same letter.
  p.body = w.text(QStringLiteral("TXT1")) + QStringLiteral("\n\n") + w.text(QStringLiteral("TXT2"));
  p.approver = w.text(QStringLiteral("OAD"));
  p.approver_title = w.text(QStringLiteral("OUNVAN"));
  p.attachments = {w.text(QStringLiteral("EK1")), w.text(QStringLiteral("EK2"))};
  const PersonSlots* persons = slots_of(w);
  // Slot k goes to persons[k - 1]. An empty slot, number 0, keeps its defaults and its place: with
  // slots 1 and 3 filled, the second line of the printed table stays blank and the third is not
  // moved up.
  for (int k = 1; k <= PersonSlots::count; ++k) {
    TebligPage::Person& person = p.persons[k - 1];
    person.sic_num = persons->number(k);
    if (person.sic_num == 0) continue;
    person.tc_num = w.text(QStringLiteral("TC_NUM%1").arg(k));
    person.name = w.text(QStringLiteral("ADSOY%1").arg(k));
    person.title = w.text(QStringLiteral("UNV_ADI%1").arg(k));
  }
  return p;
}

void teblig_fields(LetterWindow& w) {
  w.add_line(QStringLiteral("NER2"), QString(), 90)->setText(QStringLiteral("NORVEST"));
  PersonSlots* persons = add_slots(w, false, 100);
  // Photos are refreshed when a number is completed, but not by the Bul button, which runs
  // teblig_find alone.
  persons->number_completed = [&w, persons] {
    persons->show_photos();
    teblig_find(w);
  };
  auto* buttons = new QHBoxLayout;
  auto* find = w.make_button(QStringLiteral("BBUL"), QStringLiteral("Bul"));
  QObject::connect(find, &QPushButton::clicked, &w, [&w] { teblig_find(w); });
  auto* pop = w.make_button(QStringLiteral("BPOP"), QStringLiteral("Kişi"));
  // Slot 1 is read at the click, so the popup gets the person entered by then and not the one
  // present when the window was built.
  QObject::connect(pop, &QPushButton::clicked, &w, [&w, persons] {
    show_letter_popup(w.context(), &w, [&w] { w.produce(); }, persons->number(1));
  });
  buttons->addWidget(find);
  buttons->addWidget(pop);
  buttons->addStretch();
  // The slots are already in the grid, so its row count places the buttons below them.
  QGridLayout* g = w.own_grid();
  g->addLayout(buttons, g->rowCount(), 1);
  w.set_text(QStringLiteral("EK1"), w.lookups().code_text(1, 83, 4));
  w.preset_approver(2);
  w.set_text(QStringLiteral("NER1"), QString());
}

QString slot_file_name(const QString& prefix, const LetterWindow& w) {
  return prefix + QLatin1Char('-') + slots_of(w)->numbers_joined() + QStringLiteral(".docx");
}

// The settings both letters start from; each declaration adds its own to the copy it gets.
// after_person reads the slots when the document is filled, not when the declaration is made.
LetterDecl slots_letter() {
  LetterDecl s;
  s.one_person = false;
  s.distribution = false;
  s.date_placeholder = QStringLiteral(".../.../");
  s.after_person = [](LetterWindow& w, letter::Fill& f) { slots_of(w)->fill(f); };
  return s;
}

}  // namespace

// The first line decides for the whole block: if it is blank nothing is set, even when later lines
// have text. Otherwise all four are set. With "a) x", "", "c) y" and "", ilgi2 becomes ten blanks
// and ilgi3 ten blanks followed by "c) y", which indents it below the heading.
void fill_references(letter::Fill& fill, const std::array<QString, 4>& lines) {
  if (text::clip_blanks(lines[0]).isEmpty()) return;
  fill.set("ilgi1", QStringLiteral("İlgi  : ") + text::clip_blanks(lines[0]));
  for (int k = 1; k < 4; ++k) fill.set(QStringLiteral("ilgi%1").arg(k + 1), QString(10, QLatin1Char(' ')) + text::clip_blanks(lines[k]));
}

namespace {

// The keys must match the field names in teblig_items, by which the page finds its text. An empty
// slot gets empty strings, so each name used there has a value. The body is cut at 5000 characters
// and a title at 20.
report::Values teblig_own_values(const TebligPage& p) {
  report::Values v;
  v[QStringLiteral("WNER1")] = p.addressee;
  v[QStringLiteral("WNER2")] = p.addressee2;
  v[QStringLiteral("WTEXT10")] = p.body.left(5000);
  for (int k = 1; k <= 4; ++k) {
    const TebligPage::Person& person = p.persons[k - 1];
    const bool filled = person.sic_num != 0;
    v[QStringLiteral("WSIC_NUM%1").arg(k)] = filled ? QString::number(person.sic_num) : QString();
    v[QStringLiteral("WTC_NUM%1").arg(k)] = filled ? person.tc_num : QString();
    v[QStringLiteral("WADSOY%1").arg(k)] = filled ? person.name : QString();
    v[QStringLiteral("WUNV_ADI%1").arg(k)] = filled ? person.title.left(20) : QString();
  }
  v[QStringLiteral("WAD")] = p.approver;
  v[QStringLiteral("WUNVAN")] = p.approver_title;
  v[QStringLiteral("WEK1")] = p.attachments[0];
  v[QStringLiteral("WEK2")] = p.attachments[1];
  return v;
}

// Rectangles are x, y, width and height. The four table columns must not overlap: 700 + 850 ends
// at 1550, before the next starts at 1600, and the last ends at 7200, the right edge of the body.
// Slot k stands at 5100 + 220 * k, so slot 4 runs from 5980 to 6180 and clears the approver's name
// at 6400.
std::vector<report::Item> teblig_items() {
  std::vector<report::Item> items;
  const QString times = QStringLiteral("Times New Roman");
  const report::Font plain{times, 12}, bold{times, 12, true}, small{times, 10}, small_bold{times, 10, true};
  const Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;
  items.push_back(report::field_item(QRect(700, 2450, 6500, 230), QStringLiteral("WNER1"), bold, centre));
  items.push_back(report::field_item(QRect(700, 2700, 6500, 230), QStringLiteral("WNER2"), plain, centre));
  report::Item body = report::field_item(QRect(700, 3100, 6500, 1900), QStringLiteral("WTEXT10"), plain,
                                         Qt::AlignLeft | Qt::AlignTop);
  // The body box ends at 5000, just above the table captions at 5100, so a taller box would run
  // into them.
  body.wrap = true;
  items.push_back(body);
  const int columns[] = {700, 1600, 2900, 5100};
  const int widths[] = {850, 1250, 2150, 2100};
  const char* captions[] = {"Sicil No", "TC No", "Ad Soyad", "Kadro Unvanı"};
  const char* fields[] = {"WSIC_NUM", "WTC_NUM", "WADSOY", "WUNV_ADI"};
  for (int c = 0; c < 4; ++c) {
    items.push_back(report::text_item(QRect(columns[c], 5100, widths[c], 200), QString::fromUtf8(captions[c]), small_bold));
    for (int k = 1; k <= 4; ++k)
      items.push_back(report::field_item(QRect(columns[c], 5100 + 220 * k, widths[c], 200),
                                         QString::fromLatin1(fields[c]) + QString::number(k), small));
  }
  items.push_back(report::field_item(QRect(4300, 6400, 2900, 220), QStringLiteral("WAD"), plain, centre));
  items.push_back(report::field_item(QRect(4300, 6630, 2900, 220), QStringLiteral("WUNVAN"), plain, centre));
  items.push_back(report::text_item(QRect(700, 7200, 500, 200), QStringLiteral("Ek :"), plain));
  items.push_back(report::field_item(QRect(1200, 7200, 6000, 200), QStringLiteral("WEK1"), plain));
  items.push_back(report::field_item(QRect(1200, 7420, 6000, 200), QStringLiteral("WEK2"), plain));
  return items;
}

// The letterhead carrying teblig's own part as its body.
Letterhead with_teblig_part(const TebligPage& p) {
  Letterhead l = p.head;
  l.body = teblig_items();
  l.body_values = teblig_own_values(p);
  return l;
}

}  // namespace

// The values and the printed page come from the same combined letterhead, so a change in
// with_teblig_part reaches both.
report::Values teblig_values(const TebligPage& p) { return letterhead_values(with_teblig_part(p)); }

report::Pages prepare_teblig_page(const TebligPage& p) { return prepare_letterhead_page(with_teblig_part(p)); }

LetterDecl biled_decl() {
  LetterDecl s = slots_letter();
  s.procedure = QStringLiteral("biled");
  s.title = QStringLiteral("BİLGi EDİNME (biled)");
  s.template_name = QStringLiteral("biled");
  // Keep this equal to the 93 passed to letter_number below; teblig_decl repeats its 95 in the
  // same way.
  s.file_plan_row = 93;
  s.attachments = 0;
  s.own_fields = biled_fields;
  s.number_line = [](LetterWindow& w, const QString& prefix) {
    return frame::letter_number(prefix, w.lookups(), 93, 0);
  };
  // The read-only label ILGI0 is not passed on, because fill_references writes the heading into
  // the first line itself.
  s.after_addressee = [](LetterWindow& w, letter::Fill& f) {
    fill_references(f, {w.text(QStringLiteral("ILGI1")), w.text(QStringLiteral("ILGI2")), w.text(QStringLiteral("ILGI3")),
                        w.text(QStringLiteral("ILGI4"))});
  };
  s.own_file_name = [](const LetterWindow& w) { return slot_file_name(QStringLiteral("biled"), w); };
  // Names the form fields this letter fills beyond the common ones. The true goes with the
  // with_unit value that biled_fields gives add_slots; teblig has false in both places, and the
  // two should change together.
  s.own_form_fields = QStringList{QStringLiteral("ilgi1"), QStringLiteral("ilgi2"), QStringLiteral("ilgi3"),
                                  QStringLiteral("ilgi4")} +
                      slot_form_fields(true);
  return s;
}

LetterDecl teblig_decl() {
  LetterDecl s = slots_letter();
  s.procedure = QStringLiteral("teblig");
  s.title = QStringLiteral("TEBELLÜĞ (teblig)");
  s.template_name = QStringLiteral("teblig");
  s.file_plan_row = 95;
  s.attachments = 3;
  s.attachment_list = QStringLiteral("EKQ");
  s.own_fields = teblig_fields;
  // The page is collected from the window at each call, so it carries what the fields hold at that
  // moment.
  s.printout = [](LetterWindow& w) { return prepare_teblig_page(teblig_page_of(w)); };
  s.number_line = [](LetterWindow& w, const QString& prefix) {
    return frame::letter_number(prefix, w.lookups(), 95, slots_of(w)->number(1));
  };
  s.after_addressee = [](LetterWindow& w, letter::Fill& f) { f.set("ner2", w.text(QStringLiteral("NER2"))); };
  s.own_file_name = [](const LetterWindow& w) { return slot_file_name(QStringLiteral("teblig"), w); };
  s.own_form_fields = QStringList{QStringLiteral("ner2")} + slot_form_fields(false);
  return s;
}

}  // namespace letters

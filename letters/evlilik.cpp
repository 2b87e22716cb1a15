/*
 * Describes two letters about a changed name as LetterDecl values, which carry the fixed settings
 * and the callbacks for a LetterWindow. The callbacks share no variables: they pass values through
 * the window's named fields, so a name used in one must match the others. The marriage letter adds
 * surname fields, fills them from the identity record and copies them into the form when it is
 * filled. The surname letter has one callback, which sets its texts, addressee, attachments and
 * approver together.
 */
#include "letters/evlilik.h"
#include "platform/text/text_utils.h"

#include <QLineEdit>

namespace letters {

namespace {


// Put before both surnames on the form; with an empty surname the colon is still printed.
const QString colon = QStringLiteral(": ");

// Fills EK1 to EK3 from three consecutive codes of a group: group 83 from 1 reads codes 1, 2 and
// 3. The count of three agrees with the attachments setting of both letters.
void attachments_from(LetterWindow& w, int group, int first) {
  for (int k = 1; k <= 3; ++k)
    w.set_text(QStringLiteral("EK%1").arg(k), text::clip_blanks(w.lookups().code_text(1, group, first + k - 1)));
}

// Creates the surname lines that evlilik_person later fills by name. Attachments, approver and
// addressee are set here and not in evlilik_body, so rewriting the body leaves edits to them
// alone.
void evlilik_fields(LetterWindow& w) {
  w.add_line(QStringLiteral("SOYAD_Y"), QStringLiteral("Yeni Soyadı ......."), 30);
  w.add_line(QStringLiteral("SOYAD_E"), QStringLiteral("Eski Soyadı ......."), 30);
  attachments_from(w, 83, 1);
  w.preset_approver(11);
  w.set_text(QStringLiteral("NER1"), QStringLiteral("İDARİ VE MALİ İŞLER DAİRE BAŞKANLIĞINA"));
}

// The names as the identity record holds them, the first name alone in ADSOY; a
// person without one leaves the three blank.
void evlilik_person(LetterWindow& w, const schema::Fpkad&) {
  // The names come from the window's identity, not from the cadre record passed in, which is
  // unused.
  const frame::PersonIdentity& who = w.identity();
  w.set_text(QStringLiteral("ADSOY"), who.found ? who.first_name : QString());
  w.set_text(QStringLiteral("SOYAD_Y"), who.found ? who.surname : QString());
  w.set_text(QStringLiteral("SOYAD_E"), who.found ? who.maiden_surname : QString());
}

void evlilik_body(LetterWindow& w) {
  w.set_text(QStringLiteral("TXT1"), QStringLiteral("Aşağıda adı-soyadı yazılı Üniversitemiz personelinin medeni durum "
                                                    "değişikliği ile ilgili belgeler ekte gönderilmiştir. "));
  w.set_text(QStringLiteral("TXT2"), QStringLiteral("Bilgilerinizi ve gereğini rica ederim."));
}

// Written again on every search, over what was typed before it.
void soydeg_body(LetterWindow& w) {
  w.set_text(QStringLiteral("TXT1"), QStringLiteral("Aşağıda adı geçen Üniversitemiz personelinin soyadı değişikliği ile "
                                                    "ilgili belgeler ekte gönderilmiştir."));
  w.set_text(QStringLiteral("TXT2"), QStringLiteral("Bilgilerinizi ve gereğini arz ederim"));
  // Addressee, attachments and approver belong to the body here, so changes made to them by hand
  // are replaced together with the texts.
  w.set_text(QStringLiteral("NER1"), w.lookups().code_text(1, 79, 3));
  attachments_from(w, 81, 1);
  w.preset_approver(11);
}

}  // namespace

LetterDecl evlilik_decl() {
  LetterDecl s;
  s.procedure = QStringLiteral("evlilik");
  s.title = QStringLiteral("E V L İ L İ K  (evlilik)");
  s.template_name = QStringLiteral("evlilik");
  s.file_plan_row = 49;
  s.save_prefix = QStringLiteral("evlilik");
  s.date_placeholder = QStringLiteral(".../.../");
  s.attachments = 3;
  s.distribution = false;
  s.popup = false;
  s.prints_sic_num = true;
  s.sic_num_after_name = true;
  s.person_fields = {
      {QStringLiteral("HIZ_ADI"), QStringLiteral("Birimi .........."), 60, PersonData::cadre_main_unit, QStringLiteral("hiz_adi")},
      {QStringLiteral("UNV_ADI"), QStringLiteral("Unvanı ............"), 100, PersonData::cadre_title, QStringLiteral("unv_adi")}};
  s.own_fields = evlilik_fields;
  s.person_found = evlilik_person;
  s.body_texts = evlilik_body;
  // Reads the window's fields and not the identity record, so a surname corrected by hand is the
  // one printed.
  s.after_person = [](LetterWindow& w, letter::Fill& f) {
    f.set("soyad_y", colon + w.text(QStringLiteral("SOYAD_Y")));
    f.set("soyad_e", colon + w.text(QStringLiteral("SOYAD_E")));
  };
  // The same two names that after_person sets; they have to be changed together.
  s.own_form_fields = {QStringLiteral("soyad_y"), QStringLiteral("soyad_e")};
  return s;
}

// Sets neither own_fields nor person_found: the letter needs no extra lines, and soydeg_body does
// the work that evlilik spreads over several callbacks.
LetterDecl soydeg_decl() {
  LetterDecl s;
  s.procedure = QStringLiteral("soydeg");
  s.title = QStringLiteral("SOYADI DEĞİŞİKLİĞİ (soydeg)");
  s.template_name = QStringLiteral("soydeg");
  s.file_plan_row = 8;
  s.save_prefix = QStringLiteral("soydeg");
  s.attachments = 3;
  s.numbered_attachments = false;
  s.distribution = false;
  s.prints_sic_num = true;
  s.approver_as_ad = true;
  s.person_fields = {
      {QStringLiteral("KAD_HIZ"), QStringLiteral("Kadro Birimi .........."), 80, PersonData::cadre_unit, QStringLiteral("kad_hiz")},
      {QStringLiteral("GOR_HIZ"), QStringLiteral("Görev Birimi .........."), 80, PersonData::duty_unit, QStringLiteral("gor_hiz")},
      {QStringLiteral("UNV_ADI"), QStringLiteral("Unvanı ............"), 100, PersonData::cadre_title, QStringLiteral("unv_adi")}};
  s.body_texts = soydeg_body;
  return s;
}

}  // namespace letters

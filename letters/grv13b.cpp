/*
 * Declares two letters for an assignment within the university, one for academic and one for
 * administrative staff, from a single builder. Each public function fills a Twin with its wording
 * and passes it to assignment_decl, which starts from approval_letter and adds the person fields,
 * the new unit list and the hooks. The administrative flag is the one switch in behaviour: it sets
 * general and adds the otar form field. The hooks run after the Twin is gone, so they carry copies
 * of what they need.
 */
#include <QComboBox>
#include <QLineEdit>

#include "letters/approvals.h"
#include "platform/ui/prompt.h"

namespace letters {

namespace {

// Holds what differs between the two letters; whatever is equal belongs in assignment_decl. The
// initialisers are positional, so the order of the members matters.
struct Twin {
  const char* procedure;
  QString title, addressee, proposal, approval_note, closing;
  bool administrative;
};

LetterDecl assignment_decl(const Twin& t) {
  LetterDecl s = approval_letter(QString::fromLatin1(t.procedure), t.title, QStringLiteral("gorev13b"), 33,
                                 QStringLiteral("gorev13b"));
  s.texts = {QStringLiteral("TXT1"), QStringLiteral("TXT2"), QStringLiteral("TXT3")};
  s.general = t.administrative;
  s.distribution_keeps_addressee = true;
  s.person_fields = {
      {QStringLiteral("KAD_HIZ"), QStringLiteral("Kadro Birimi .............................."), 80, PersonData::cadre_unit, QString()},
      {QStringLiteral("UNV_ADI"), QStringLiteral("Unvanı ..............."), 100, PersonData::cadre_title, QStringLiteral("unv_adi")},
      // The present duty unit goes to the letter without being shown.
      {QStringLiteral("GOR_HIZ"), QString(), 80, PersonData::duty_unit, QStringLiteral("gor_hiz"), false}};
  // Without an identity record the user is told and the hook answers false.
  s.before_search = [](LetterWindow&, const frame::PersonIdentity& who) {
    if (!who.found) ui::message(QStringLiteral("Personelin nüfus kaydı bulunamadı.."));
    return who.found;
  };
  // The addressee is copied into the hook because t refers to a temporary that ends with the
  // caller's return statement. A capture by reference would dangle.
  s.own_fields = [addressee = t.addressee](LetterWindow& w) {
    const frame::CodeLists* lists = w.context().state.code_lists.get();
    // Without loaded code lists the field gets a null list instead of a dereferenced null pointer.
    w.add_list(QStringLiteral("YEN_GOR_HIZ"), QStringLiteral("Yeni Görev Birimi ................"),
               lists ? &lists->BIRIMKHQ : nullptr)
        ->lineEdit()
        ->setMaxLength(80);
    w.set_text(QStringLiteral("NER1"), addressee);
    w.set_text(QStringLiteral("OILGI"), QStringLiteral("İlgi : tarihli ve B.30.2.VLM.0.01.00.00.71/... sayılı yazı."));
  };
  s.body_texts = [t](LetterWindow& w) {
    w.set_text(QStringLiteral("TXT1"), t.proposal);
    w.set_text(QStringLiteral("TXT2"), t.approval_note);
    w.set_text(QStringLiteral("TXT3"), t.closing);
  };
  const bool dated = t.administrative;
  s.after_person = [dated](LetterWindow& w, letter::Fill& f) {
    // Read when the form is filled, so the unit chosen last is the one that goes into the letter.
    f.set("yen_gor_hiz", QStringLiteral(": ") + w.text(QStringLiteral("YEN_GOR_HIZ")));
    if (dated) f.set("otar", w.text(QStringLiteral("TARIH")));
  };
  s.own_form_fields = {QStringLiteral("yen_gor_hiz")};
  // Declared under the same condition as the hook above fills it; keep the two in step.
  if (dated) s.own_form_fields << QStringLiteral("otar");
  return s;
}

// Both sentence openings end in a blank, so the words appended to them must not start with one.
// They are initialised at program start, so no static initialiser elsewhere may call the functions
// below.
const QString opening = QStringLiteral("Aşağıda adı, soyadı yazılı Üniversitemiz personelinin 2547 sayılı Kanunun 13/b-4 maddesi gereğince ");
const QString note = QStringLiteral("Adı, soyadı yazılı Üniversitemiz personelinin kurumiçi görevlendirmesi ile ilgili ");

}  // namespace

LetterDecl grv13ba_decl() {
  return assignment_decl({"grv13ba", QStringLiteral("AKADEMİK KURUMİÇİ GÖREVLENDİRME ( 154 - grv13ba )"),
                          QStringLiteral("REKTÖR KARARI"), opening + QStringLiteral("görevlendirilmesi tensip kılınmıştır."),
                          note + QStringLiteral("tensip kararı yukarıdadır."), QStringLiteral("Bilgilerinizi ve gereğini rica ederim."),
                          false});
}

// The closing also asks for the dates of leaving and starting duty to be reported, and the final
// true switches on general and otar.
LetterDecl grv13bi_decl() {
  return assignment_decl(
      {"grv13bi", QString(39, QLatin1Char(' ')) + QStringLiteral("İDARİ KURUMİÇİ GÖREVLENDİRME    (grv13bi)"),
       QStringLiteral("REKTÖRLÜK MAKAMINA"), opening + QStringLiteral("görevlendirilmesini olurlarınıza arz ve teklif ederim."),
       note + QStringLiteral("Rektörlük oluru yukarıdadır."),
       QStringLiteral("Bilgilerinizi ve adı geçenin görevinden ayrılma/görevine başlama tarihinin bildirilmesini rica ederim."),
       true});
}

}  // namespace letters

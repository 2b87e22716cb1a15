/*
 * Declares the two resignation letters, istifa and istolur, on a common base. resignation_decl
 * sets the person fields, the file plan row and the form values they share; each public function
 * then adds its names, its fields and its body function. Both letters are driven by two dates,
 * DIL_TAR for the petition and IST_TAR for the leaving date, which are read from the window
 * whenever texts or form values are built. istolur additionally writes the reference and the two
 * texts of the letter that passes the approval on.
 */
#include "letters/istifa.h"
#include "platform/text/pictures.h"

#include <QGridLayout>
#include <QLabel>

namespace letters {

namespace {

QDate date_of(LetterWindow& w, const QString& name) { return w.date(name); }

void istifa_body(LetterWindow& w) {
  // Both dates are formatted first, since each goes into a different sentence: the petition into
  // TXT1, the leaving date into TXT2.
  const QString petition = text::day_month_year(date_of(w, QStringLiteral("DIL_TAR"))), leaving = text::day_month_year(date_of(w, QStringLiteral("IST_TAR")));
  w.set_text(QStringLiteral("TXT1"), QStringLiteral("     Aşağıda adı, soyadı yazılı Üniversitemiz personeli ") + petition +
                                         QStringLiteral(" tarihli dilekçesi ile istifa isteğinde bulunmuştur."));
  w.set_text(QStringLiteral("TXT2"),
             QStringLiteral("     Adı geçenin 657 Sayılı Devlet Memurları Kanunu nun 94. maddesi gereğince ") + leaving +
                 QStringLiteral(" tarihi itibariyle istifasının kabulünü olurlarınıza arz ve teklif ederim."));
}

// Unlike istifa_body, this one names the leaving date in TXT1 as well as in TXT2, and repeats the
// petition date in the reference.
void istolur_body(LetterWindow& w) {
  const QString petition = text::day_month_year(date_of(w, QStringLiteral("DIL_TAR"))), leaving = text::day_month_year(date_of(w, QStringLiteral("IST_TAR")));
  w.set_text(QStringLiteral("TXT1"), QStringLiteral("Aşağıda adı, soyadı yazılı Üniversitemiz personeli ") + petition +
                                         QStringLiteral(" tarihli dilekçesi ile ") + leaving +
                                         QStringLiteral(" tarihi itibari ile istifa isteğinde bulunmuştur."));
  w.set_text(QStringLiteral("TXT2"),
             QStringLiteral("Adı geçenin 657 Sayılı Devlet Memurları Kanunu`nun 94. maddesi gereğince ") + leaving +
                 QStringLiteral(" tarihi itibariyle istifasının kabulünü olurlarınıza arz ve teklif ederim."));
  // Takes the place of the undated reference set with the fields. A number typed over the dots is
  // lost at the next rebuild, which starts from the dots again.
  w.set_text(QStringLiteral("OILGI"), QStringLiteral("İlgi : ") + petition +
                                          QStringLiteral(" tarihli ve B.30.2.VLM.0.01.00.00.71/... sayılı yazı."));
  w.set_text(QStringLiteral("TXT3"),
             QStringLiteral("Adı, soyadı yazılı Üniversitemiz personelinin istifası ile ilgili Rektörlük oluru yukarıdadır."));
  w.set_text(QStringLiteral("TXT4"), QStringLiteral("Bilgilerinizi ve gereğini rica ederim."));
}

// The two dates, today when the window opens; a change rebuilds the texts.
void date_fields(LetterWindow& w, const QString& leaving_caption) {
  // The names are what date_of is asked for in the body and form functions. Only the caption of
  // the leaving date differs between the letters, hence the parameter.
  w.add_date(QStringLiteral("DIL_TAR"), QStringLiteral("Dilekçe Tarihi .."));
  w.add_date(QStringLiteral("IST_TAR"), leaving_caption);
  w.set_text(QStringLiteral("NER1"), QStringLiteral("REKTÖRLÜK MAKAMINA"));
}

// The same two dates as in the texts, here as separate form values with a colon in front, to stand
// behind a caption.
void date_form_fields(LetterWindow& w, letter::Fill& f) {
  f.set("dil_tar", QStringLiteral(": ") + text::day_month_year(date_of(w, QStringLiteral("DIL_TAR"))));
  f.set("ist_tar", QStringLiteral(": ") + text::day_month_year(date_of(w, QStringLiteral("IST_TAR"))));
}

// Returns a new declaration on each call, so what one letter changes does not reach the other.
// Procedure, title, template, save prefix, own_fields and body_texts are left for the caller to
// set.
LetterDecl resignation_decl() {
  LetterDecl s;
  s.variant = Variant::approval;
  s.file_plan_row = 28;
  s.date_placeholder = QStringLiteral(".../.../");
  s.person_fields = {
      {QStringLiteral("KAD_HIZ"), QStringLiteral("Kadro Birimi .........."), 80, PersonData::cadre_unit, QString()},
      {QStringLiteral("GOR_HIZ"), QStringLiteral("Görev Birimi .........."), 80, PersonData::duty_unit_department,
       QStringLiteral("gor_hiz")},
      {QStringLiteral("UNV_ADI"), QStringLiteral("Unvanı ..............."), 100, PersonData::cadre_title,
       QStringLiteral("unv_adi")}};
  s.after_person = date_form_fields;
  s.own_form_fields = {QStringLiteral("dil_tar"), QStringLiteral("ist_tar")};
  s.person_in_body = false;  // the texts carry the two dates only
  return s;
}

}  // namespace

LetterDecl istifa_decl() {
  LetterDecl s = resignation_decl();
  s.procedure = QStringLiteral("istifa");
  s.title = QStringLiteral("İSTİFA  (istifa)");
  s.template_name = QStringLiteral("istifa");
  s.save_prefix = QStringLiteral("istifa");
  // istifa ends with the approval, so it goes without the distribution letter that istolur keeps.
  s.distribution_letter = false;
  s.name_width = 41;
  // The hook receives the window alone, so the lambda supplies the caption that date_fields needs.
  s.own_fields = [](LetterWindow& w) { date_fields(w, QStringLiteral("İstifa Tarihi ............")); };
  s.body_texts = istifa_body;
  return s;
}

LetterDecl istolur_decl() {
  LetterDecl s = resignation_decl();
  s.procedure = QStringLiteral("istolur");
  s.title = QStringLiteral("OLURLU İSTİFA  (istolur)");
  s.template_name = QStringLiteral("istolur");
  s.save_prefix = QStringLiteral("istolur");
  s.own_fields = [](LetterWindow& w) {
    date_fields(w, QStringLiteral("İstifa Tarihi .."));
    // A starting text without a date; istolur_body later writes the petition date into it.
    w.set_text(QStringLiteral("OILGI"), QStringLiteral("İlgi : tarihli ve B.30.2.VLM.0.01.00.00.71/... sayılı yazı."));
  };
  s.body_texts = istolur_body;
  return s;
}

}  // namespace letters

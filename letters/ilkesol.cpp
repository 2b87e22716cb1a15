/*
 * Builds the approval letter that ends a person's employment after postgraduate or medical
 * training, both as a form and as a page drawn item by item. ilkesol_decl starts from
 * approval_letter and hooks in the functions here: the identity check with its military service
 * reminder, the fields, the texts, the form values and the printout. The typed date TT and the IZZ
 * buttons feed severance_proposal, whose result lands in the editable TEXT1. Form and page both
 * read TEXT1 back from the window, so they carry the user's edits.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "frame/login_state.h"
#include "platform/text/text_utils.h"
#include "letters/approvals.h"
#include "letters/letterhead.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"

namespace letters {

namespace {


const QString colon = QStringLiteral(": ");

// Gives 1 to 3 for the first checked button. With no button checked, or none created yet, it falls
// back to 1, so ilkesol_body can rely on a usable number.
int programme(LetterWindow& w) {
  for (int k = 1; k <= 3; ++k)
    if (auto* b = w.findChild<QRadioButton*>(QStringLiteral("IZZ_%1").arg(k)); b && b->isChecked()) return k;
  return 1;
}

QDate severance_date(LetterWindow& w) { return w.date(QStringLiteral("TT")); }

// Called on Enter in the date field and on a change of the kind; each call composes TEXT1 anew and
// drops edits made there.
void ilkesol_body(LetterWindow& w) {
  w.set_text(QStringLiteral("TEXT1"), severance_proposal(programme(w), severance_date(w)));
  w.set_text(QStringLiteral("TXT2"), QStringLiteral("Adı, soyadı yazılı Üniversitemiz personelinin ilişiğinin kesilmesi ile "
                                                    "ilgili Rektörlük oluru yukarıdadır."));
  w.set_text(QStringLiteral("TXT3"), QStringLiteral("Bilgilerinizi ve gereğini rica ederim."));
}

void ilkesol_fields(LetterWindow& w) {
  QGridLayout* g = w.own_grid();
  QLineEdit* date = w.add_typed_date(QStringLiteral("TT"), QStringLiteral("İlişik kesme tarihi ..............."));
  date->setPlaceholderText(QStringLiteral("gg/aa/yyyy"));
  QObject::connect(date, &QLineEdit::returnPressed, &w, [&w] { ilkesol_body(w); });
  auto* reminder = new QLineEdit(&w);
  reminder->setObjectName(QStringLiteral("ASK_BIL"));
  reminder->setMaxLength(120);
  reminder->setReadOnly(true);
  // The row before rowCount is the one the date field has just taken, so the reminder stands
  // beside the date. Another row added in between would move it.
  g->addWidget(reminder, g->rowCount() - 1, 2);
  // The callback ignores the index it is given, since programme reads the buttons themselves. It
  // looks for them as IZZ_1 to IZZ_3, so the group name and the order of the captions must stay in
  // line with severance_proposal.
  QGroupBox* kind = ui::option_group(
      &w, QStringLiteral("IZZ"),
      {QStringLiteral(" Enstitü (Y.Lisans)"), QStringLiteral(" Enstitü (Doktora)"), QStringLiteral(" Tıp")}, 1,
      [&w](int) { ilkesol_body(w); });
  g->addWidget(kind, g->rowCount(), 0, 1, 2);
  auto* proposal = new QPlainTextEdit(&w);
  proposal->setObjectName(QStringLiteral("TEXT1"));
  proposal->setMaximumHeight(80);
  // Tab moves to the next field instead of entering a tab character into the proposal.
  proposal->setTabChangesFocus(true);
  // Kept in a variable because adding the label makes rowCount grow; asking again would put the
  // edit box one row below its label.
  const int row = g->rowCount();
  g->addWidget(new QLabel(QStringLiteral("Açıklama ................"), &w), row, 0);
  g->addWidget(proposal, row, 1, 1, 2);
  w.set_text(QStringLiteral("NER1"), QStringLiteral("REKTÖRLÜK MAKAMINA"));
  w.set_text(QStringLiteral("OILGI"), QStringLiteral("İlgi : tarihli ve B.30.2.VLM.0.01.00.00.71/... sayılı yazı."));
}

bool ilkesol_identity(LetterWindow& w, const frame::PersonIdentity& who) {
  // Cleared before any return, so the reminder for the previous person does not stay beside the
  // next one.
  w.set_text(QStringLiteral("ASK_BIL"), QString());
  if (!who.found) {
    ui::message(QStringLiteral("Personelin nüfus kaydı bulunamadı.."));
    return false;
  }
  // The service record is looked up for sex code 1 only; for others the reminder stays empty.
  if (who.sex_code != 1) return true;
  schema::Fask military;
  military.SIC_NUM = w.sic_num();
  const bool has = w.context().db.get(military) == db::status::ok;
  // The kind is looked up only when a record was read, as ASK_KOD has no meaning otherwise. The
  // start date may be passed in both cases, because military_reminder ignores it without a record.
  w.set_text(QStringLiteral("ASK_BIL"),
             military_reminder(w.sic_num(), has, has ? w.lookups().code_text(1, 12, int(military.ASK_KOD)) : QString(),
                               military.BAS_TAR));
  return true;
}

void ilkesol_form_fields(LetterWindow& w, letter::Fill& f) {
  f.set("tt", colon + text::day_month_year(severance_date(w)));
  // The proposal travels as a text box with its own position numbers instead of a plain form field
  // like tt.
  f.boxes.push_back({QStringLiteral("textbox1"), 72, 175, 450, 78, w.text(QStringLiteral("TEXT1"))});
}

// The ticked distribution line, the last when several are.
QString addressee_unit(LetterWindow& w) {
  // Stays empty when none of the three is ticked; with D1 and D3 ticked, DAG3 is the result.
  QString unit;
  for (int k = 1; k <= 3; ++k)
    if (w.checked(QStringLiteral("D%1").arg(k))) unit = w.text(QStringLiteral("DAG%1").arg(k));
  return unit;
}

// Works in three steps: the letterhead data, then the values by field name, then the items that
// place those values on the page. An item finds its value by name only, so a name in an item must
// match the one used in put. WTC_NUM is not put here; that number goes along as l.tc_num.
report::Pages ilkesol_page(LetterWindow& w) {
  Letterhead l;
  l.number = w.text(QStringLiteral("ESAYI"));
  l.subject = w.text(QStringLiteral("EKONU"));
  l.tc_num = w.text(QStringLiteral("TC_NUM"));
  l.initials_date = w.text(QStringLiteral("TARIH"));
  // The index equals the number in the field names, so slot 0 is not set here.
  for (int k = 1; k <= 6; ++k) {
    l.initials.name[k] = w.text(QStringLiteral("AD%1").arg(k));
    l.initials.title[k] = w.text(QStringLiteral("UN%1").arg(k));
  }
  load_letterhead_frame(l, w.lookups(), w.context().state);

  report::Values v;
  auto put = [&v](const char* field, const QString& value) { v[QString::fromLatin1(field)] = value; };
  put("WESAYI2", colon + l.number);
  put("WSIC_NUM", colon + w.text(QStringLiteral("SIC_NUM")).trimmed());
  put("WADSOY", colon + w.text(QStringLiteral("ADSOY")));
  put("WKAD_UNV", colon + text::clip_blanks(w.text(QStringLiteral("UNV_ADI"))));
  put("WGOR_HIZ", colon + w.text(QStringLiteral("GOR_HIZ")));
  put("WTT", colon + text::day_month_year(severance_date(w)));
  put("WNER1", w.text(QStringLiteral("NER1")));
  put("WTEXT10", w.text(QStringLiteral("TEXT1")));
  put("WOILGI", w.text(QStringLiteral("OILGI")));
  put("WGEN_ADI", w.text(QStringLiteral("GEN_ADI")));
  put("WGEN_UNV", w.text(QStringLiteral("GEN_UNV")));
  put("WA1", w.text(QStringLiteral("AD")));
  // On behalf of the rector, the line from REKTORA comes second and the title third. Otherwise the
  // title moves up to the second line and the third is empty, which avoids a gap under the name.
  const bool rector = w.checked(QStringLiteral("RA"));
  put("WA2", rector ? w.text(QStringLiteral("REKTORA")) : w.text(QStringLiteral("UNVAN")));
  put("WA3", rector ? w.text(QStringLiteral("UNVAN")) : QString());
  put("WOAD", w.text(QStringLiteral("OAD")));
  put("WOUNVAN", w.text(QStringLiteral("OUNVAN")));
  put("WODAG1", addressee_unit(w));
  put("WODAG2", w.text(QStringLiteral("DAG4")));
  put("WDAGITIM", w.text(QStringLiteral("DAGITIM")));
  for (int k = 1; k <= 3; ++k) v[QStringLiteral("WDAG%1").arg(k)] = w.text(QStringLiteral("DAG%1").arg(k));

  const QString times = QStringLiteral("Times New Roman");
  const report::Font plain{times, 11}, bold{times, 11, true};
  // Refers to the letterhead's own list, so items pushed below are already part of l.
  std::vector<report::Item>& b = l.body;
  // field shows a value looked up by name, fixed shows the text itself; both align left unless
  // told otherwise.
  auto field = [&b](QRect r, const char* name, report::Font f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    b.push_back(report::field_item(r, QString::fromLatin1(name), f, a));
  };
  auto fixed = [&b](QRect r, const char* text, report::Font f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    b.push_back(report::text_item(r, QString::fromUtf8(text), f, a));
  };
  // Rectangles are left, top, width and height. Most lines end at 7200 (700 + 6500, 1400 + 5800,
  // 2900 + 4300, 4200 + 3000); keep that sum when moving a left edge.
  field(QRect(700, 2320, 6500, 200), "WNER1", bold, Qt::AlignHCenter | Qt::AlignVCenter);
  // Built by hand because the field helper has no way to set wrap. The box reaches down to 2560 +
  // 1100 = 3660, just above the first table row at 3700.
  report::Item proposal = report::field_item(QRect(700, 2560, 6500, 1100), QStringLiteral("WTEXT10"), plain);
  proposal.wrap = true;
  b.push_back(proposal);
  const std::pair<const char*, const char*> rows[] = {{"Sicil Numarası", "WSIC_NUM"},   {"TC No", "WTC_NUM"},
                                                      {"Adı ve Soyadı", "WADSOY"},      {"Kadro Unvanı", "WKAD_UNV"},
                                                      {"Görev Birimi", "WGOR_HIZ"},     {"İlişik Kesme Tarihi", "WTT"}};
  // Six rows at a step of 200 start at 3700 and the last at 4700, ending at 4890. A seventh would
  // start at 4900 and run into the signature at 4950.
  int top = 3700;
  for (const auto& [caption, name] : rows) {
    fixed(QRect(1000, top, 1900, 190), caption, plain);
    field(QRect(2900, top, 4300, 190), name, plain);
    top += 200;
  }
  field(QRect(4200, 4950, 3000, 190), "WGEN_ADI", plain, Qt::AlignHCenter | Qt::AlignVCenter);
  field(QRect(4200, 5140, 3000, 190), "WGEN_UNV", plain, Qt::AlignHCenter | Qt::AlignVCenter);
  fixed(QRect(700, 5400, 6500, 200), "OLUR", bold, Qt::AlignHCenter | Qt::AlignVCenter);
  // WA1 to WA3 stand at 5600, 5790 and 5980; the last ends at 6170, clear of the number line at
  // 6250.
  for (int k = 0; k < 3; ++k)
    b.push_back(report::field_item(QRect(700, 5600 + 190 * k, 6500, 190), QStringLiteral("WA%1").arg(k + 1), plain,
                                         Qt::AlignHCenter | Qt::AlignVCenter));
  fixed(QRect(700, 6250, 700, 190), "Sayı", plain);
  field(QRect(1400, 6250, 5800, 190), "WESAYI2", plain);
  field(QRect(700, 6450, 6500, 190), "WOILGI", plain);
  field(QRect(700, 6700, 6500, 200), "WODAG1", bold, Qt::AlignHCenter | Qt::AlignVCenter);
  field(QRect(700, 6900, 6500, 190), "WODAG2", plain, Qt::AlignHCenter | Qt::AlignVCenter);
  field(QRect(4200, 7900, 3000, 190), "WOAD", plain, Qt::AlignHCenter | Qt::AlignVCenter);
  field(QRect(4200, 8090, 3000, 190), "WOUNVAN", plain, Qt::AlignHCenter | Qt::AlignVCenter);
  field(QRect(700, 8350, 3000, 190), "WDAGITIM", plain);
  // k starts at 1, so the first line falls at 8540, directly under the heading that begins at 8350
  // and is 190 high.
  for (int k = 1; k <= 3; ++k)
    b.push_back(report::field_item(QRect(700, 8350 + 190 * k, 5000, 190), QStringLiteral("WDAG%1").arg(k), plain));
  // Copied into the letterhead, so every put has to come before this line.
  l.body_values = v;
  return prepare_letterhead_page(l);
}

}  // namespace

// Puts the sentence together piece by piece. Most pieces start with a blank because append clips
// the text before joining; a blank at the end of a piece would not survive the next append.
QString severance_proposal(int programme, const QDate& date) {
  const QString quote = QStringLiteral("\"");
  QString t = QStringLiteral("      Aşağıda adı, soyadı yazılı Üniversitemiz personelinin,");
  // Each piece follows the clipped text so far.
  auto append = [&t](const QString& piece) { t = text::clip_blanks(t) + piece; };
  // Programme 3 matches neither branch, so the text goes from the person straight to the
  // regulation without naming a completed degree.
  if (programme == 1) append(QStringLiteral(" Yüksek Lisans öğrenimini tamamlaması nedeni ile "));
  else if (programme == 2) append(QStringLiteral(" Doktora öğrenimini tamamlaması nedeni ile "));
  append(QStringLiteral(" ") + quote +
         QStringLiteral("Lisansüstü Öğretim Görenlerden Öğretim Yardımcısı Kadrolarına Atanacakların Hak ve "));
  append(QStringLiteral(" Yükümlülükleri ile Tıpta Uzmanlık Öğrencilerinin Giriş Sınavları Hakkındaki Yönetmeliğin "));
  append(QStringLiteral(" 10.maddesi") + quote + QStringLiteral(" gereğince ") + text::day_month_year(date) +
         QStringLiteral(" tarihi itibari ile ilişiğinin kesilmesini"));
  append(QStringLiteral(" olurlarınıza arz ve teklif ederim."));
  return t;
}

// For 1234 without a record the line starts "1234 sicil nolu kişinin askerlik kaydı yoktur", and
// kind_text and start are not used. With a record, both follow the number.
QString military_reminder(qint64 sic_num, bool has_record, const QString& kind_text, const QDate& start) {
  const QString number = QString::number(sic_num);
  if (!has_record) return number + QStringLiteral(" sicil nolu kişinin askerlik kaydı yoktur, MSB askerlik sevkini unutma");
  return number + QStringLiteral(" sicil nolu kişinin askerlik kaydı : ") + text::clip_blanks(kind_text) + QStringLiteral("   ") +
         text::day_month_year(start) + QStringLiteral("  MSB sevk yazısı ?");
}

LetterDecl ilkesol_decl() {
  LetterDecl s = approval_letter(QStringLiteral("ilkesol"), QStringLiteral("İLİŞİK KESME  (ilkesol)"), QStringLiteral("ilkesol"),
                                 26, QStringLiteral("ilikes"));
  // TEXT1 is left out here because ilkesol_fields creates it as a box of several lines.
  s.texts = {QStringLiteral("TXT2"), QStringLiteral("TXT3")};
  s.name_width = 41;
  s.distribution_keeps_addressee = true;
  s.person_fields = {
      {QStringLiteral("KAD_HIZ"), QStringLiteral("Kadro Birimi .........."), 80, PersonData::cadre_unit, QString()},
      {QStringLiteral("GOR_HIZ"), QStringLiteral("Görev Birimi .........."), 80, PersonData::duty_unit, QStringLiteral("gor_hiz")},
      {QStringLiteral("UNV_ADI"), QStringLiteral("Unvanı ..............."), 100, PersonData::cadre_title, QStringLiteral("unv_adi")}};
  s.before_search = ilkesol_identity;
  s.own_fields = ilkesol_fields;
  s.body_texts = ilkesol_body;
  s.after_person = ilkesol_form_fields;
  s.printout = ilkesol_page;
  // Must name exactly what ilkesol_form_fields fills: the date field and the text box.
  s.own_form_fields = {QStringLiteral("tt"), QStringLiteral("textbox1")};
  return s;
}

}  // namespace letters

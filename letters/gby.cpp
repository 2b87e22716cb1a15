/*
 * Describes the letter reporting that a person has started work, with a choice of start date and a
 * line for total service. Finding a person fills both dates, selects one and computes the service.
 * The opening paragraph is composed from the selected date and the reason for starting, and
 * composed again when the user changes either. State is kept in the window's named fields, so the
 * final form takes the service figures as they stand there, including changes by hand.
 */
#include "letters/gby.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/text/text_utils.h"
#include "frame/code_lists.h"
#include "frame/periods.h"
#include "frame/service_totals.h"
#include "platform/text/pictures.h"

namespace letters {

namespace {


// Gives 2 for the university entry date and 1 for the cadre date. A missing or unchecked second
// button counts as 1.
int start_choice(LetterWindow& w) {
  auto* university = w.findChild<QRadioButton*>(QStringLiteral("TRH2"));
  return university && university->isChecked() ? 2 : 1;
}

// Serves as the body callback and as the handler of both choices. Each run rewrites the texts,
// both addressees, the distribution and the first attachment, so edits to those are lost when a
// date or reason is chosen.
void gby_body(LetterWindow& w) {
  const schema::Fpkad* c = w.cadre();
  // Without a cadre record there is no start date to write, and the fields keep their contents.
  if (!c) return;
  const QDate start = start_choice(w) == 2 ? c->UNI_TAR : c->KAD_TAR;
  w.set_text(QStringLiteral("TXT1"),
             QStringLiteral("Üniversitemize ") + text::clip_blanks(w.text(QStringLiteral("BASNED"))) +
                 QStringLiteral(" atanan aşağıda adı, soyadı, unvanı ve kadro birimi belirtilen ") +
                 QStringLiteral("personel ") + text::day_month_year(start) +
                 QStringLiteral(" tarihi itibariyle görevine başlamış olup, aşağıdaki belgeler ekte gönderilmiştir."));
  w.set_text(QStringLiteral("TXT2"), QStringLiteral("Bilgilerinizi ve gereğini rica ederim."));
  frame::Lookups& l = w.lookups();
  // Each text is read once and used twice, so the addressees and the first two distribution
  // entries start out equal.
  const QString first = l.code_text(1, 73, 1), second = l.code_text(1, 73, 2);
  w.set_text(QStringLiteral("NER1"), first);
  w.set_text(QStringLiteral("NER2"), second);
  w.set_text(QStringLiteral("DAG1"), first);
  w.set_text(QStringLiteral("DAG2"), second);
  w.set_text(QStringLiteral("EK1"), l.code_text(1, 78, 4));
}

void gby_fields(LetterWindow& w) {
  const frame::CodeLists* lists = w.context().state.code_lists.get();
  QGridLayout* g = w.own_grid();
  QButtonGroup* group = w.add_choice(QStringLiteral("TRH"), QStringLiteral("İşe Başlama Tarihi"),
                                     {QStringLiteral("Kadro Alış Tarihi"), QStringLiteral("Üniversiteye Giriş Tarihi")});
  g->addWidget(new QLabel(QStringLiteral("Kadro ve universite giris tarihleri farkli ise kadro alis tarihi esas alinir.."), &w),
               g->rowCount(), 1);
  // idClicked comes from a click and not from setChecked, so the selection made in gby_person does
  // not run the body by itself.
  QObject::connect(group, &QButtonGroup::idClicked, &w, [&w](int) { gby_body(w); });
  w.add_line(QStringLiteral("KAD_TAR"), QStringLiteral("Kadro Alış Tarihi"), 10)->setReadOnly(true);
  w.add_line(QStringLiteral("UNI_TAR"), QStringLiteral("Üniversiteye Giriş Tarihi"), 10)->setReadOnly(true);
  QComboBox* reason = w.add_list(QStringLiteral("BASNED"), QStringLiteral("Başlama Nedeni ....."), lists ? &lists->GBYQ : nullptr);
  reason->lineEdit()->setMaxLength(70);
  QObject::connect(reason, qOverload<int>(&QComboBox::activated), &w, [&w](int) { gby_body(w); });
  w.add_list(QStringLiteral("NER2"), QStringLiteral("Makam 2"), lists ? lists->find(QStringLiteral("QQ80")) : nullptr)
      ->lineEdit()
      ->setMaxLength(80);
  // The fourth character tells the names apart: 'G' occurs there in TP_GUN alone, so the first box
  // carries the caption for all three.
  for (const char* n : {"TP_GUN", "TP_AY", "TP_YIL"}) {
    QLineEdit* e = w.add_line(QString::fromLatin1(n),
                              n[3] == 'G' ? QStringLiteral("Toplam Hizmet Süresi (Gün-Ay-Yıl) ...") : QString(), 2);
    e->setText(QStringLiteral("0"));
  }
}

void gby_person(LetterWindow& w, const schema::Fpkad& c) {
  w.set_text(QStringLiteral("KAD_TAR"), text::day_month_year(c.KAD_TAR));
  w.set_text(QStringLiteral("UNI_TAR"), text::day_month_year(c.UNI_TAR));
  // A registry number of zero means no person: the totals go back to 0 so that the previous
  // person's service does not stay, and the date choice is left as it is.
  if (c.SIC_NUM == 0) {
    for (const char* n : {"TP_GUN", "TP_AY", "TP_YIL"}) w.set_text(QString::fromLatin1(n), QStringLiteral("0"));
    return;
  }
  // Differing dates select the cadre date, as the note in the window says. With 01.03.2020 for the
  // cadre and 15.09.2018 for the university, TRH1 is checked and the paragraph uses 01.03.2020.
  // With equal dates either button gives the same text. The buttons must already exist from
  // gby_fields.
  const bool same = c.KAD_TAR == c.UNI_TAR;
  w.findChild<QRadioButton*>(same ? QStringLiteral("TRH2") : QStringLiteral("TRH1"))->setChecked(true);
  // The searched person's total service, as the service summary shows it.
  const frame::ServiceTotals t = frame::service_totals(w.context().db, c.SIC_NUM, QDate::currentDate());
  // The service is counted up to today, not to the start date chosen for the letter.
  w.set_text(QStringLiteral("TP_GUN"), QString::number(int(t.QSIG_GUN)));
  w.set_text(QStringLiteral("TP_AY"), QString::number(int(t.QSIG_AY)));
  w.set_text(QStringLiteral("TP_YIL"), QString::number(int(t.QSIG_YIL)));
}

}  // namespace

// Leaves out parts that are zero: 5 days, 0 months and 12 years end in ": 5 Gün 12 Yıl". With all
// three zero the result is empty, without the caption.
QString total_service_line(int days, int months, int years) {
  if (days == 0 && months == 0 && years == 0) return {};
  QString s = QStringLiteral("Göreve Başlama Tarihi İle Toplam Hizmet :");
  const std::pair<int, const char*> parts[] = {{days, " Gün"}, {months, " Ay"}, {years, " Yıl"}};
  for (const auto& [n, unit] : parts)
    if (n != 0) s += QLatin1Char(' ') + QString::number(n) + QString::fromUtf8(unit);
  return s;
}

LetterDecl gby_decl() {
  LetterDecl s;
  s.procedure = QStringLiteral("gby");
  s.title = QStringLiteral("GÖREVE BAŞLAMA YAZISI (gby)");
  s.template_name = QStringLiteral("gby");
  s.file_plan_row = 10;
  s.save_prefix = QStringLiteral("gorbasyaz");
  s.person_fields = {{QStringLiteral("UNV_ADI"), QStringLiteral("Unvanı"), 100, PersonData::cadre_title, QStringLiteral("unv_adi")},
                     {QStringLiteral("HIZ_ADI"), QStringLiteral("Kadro Birimi"), 100, PersonData::cadre_unit, QStringLiteral("hiz_adi")},
                     {QStringLiteral("KAD_DER"), QStringLiteral("Derece"), 2, PersonData::cadre_degree, QStringLiteral("kad_der")}};
  s.own_fields = gby_fields;
  s.person_found = gby_person;
  s.body_texts = gby_body;
  s.after_addressee = [](LetterWindow& w, letter::Fill& f) { f.set("ner2", w.text(QStringLiteral("NER2"))); };
  // toInt() gives 0 for an empty or non-numeric box, so such a part drops out of the line.
  s.after_person = [](LetterWindow& w, letter::Fill& f) {
    f.set("top_hiz", total_service_line(w.text(QStringLiteral("TP_GUN")).toInt(), w.text(QStringLiteral("TP_AY")).toInt(),
                                        w.text(QStringLiteral("TP_YIL")).toInt()));
  };
  // Must list the names that the two callbacks above set on the form.
  s.own_form_fields = {QStringLiteral("ner2"), QStringLiteral("top_hiz")};
  return s;
}

}  // namespace letters

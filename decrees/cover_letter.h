#pragma once
// The decree cover letters: the printed letter of the decree registers for up
// to five marked decrees of one kind, and the spreadsheet letter of the decree
// form for the decree being edited. Nothing is stored.
#include <QString>
#include <vector>

#include "frame/letter_rules.h"
#include "frame/login_state.h"
#include "platform/report/report.h"
#include "platform/sheet/workbook.h"

namespace decrees {

inline const QString one_kind_only = QStringLiteral("Tek bir kararname türünde döküm olabilir..");
inline const QString five_at_most = QStringLiteral("5 kişiden fazla döküm yapmayınız..");
inline const QString register_number_line = QStringLiteral("Sayı  : B.30.2.VLM.0.70.71.00/");
inline const QString finance_addressee = QStringLiteral("İDARİ VE MALİ İŞLER DAİRE BAŞKANLIĞINA");

// The letter's body as the tab starts with it; the approval register's has one
// more blank before its line break.
QString cover_letter_body(bool approval);
// ".../.../" and the year: the dots stand for the day and the month.
QString cover_date_line(const QDate& today);

// The inputs of the registers' "Döküm Dosyası" tab.
struct CoverLetterInputs {
  QString number_line;  // the register's fixed number, empty on the approval register
  int KUL_KOD = 0;
  QString KULAD;
  frame::InitialsSlots officials;  // AD1..AD6, UN1..UN6
  QString A1, A2;                  // the signature block
  QString NER1, NER2, NER3 = QStringLiteral("NORVEST");
  QString TEXT1;
};
// The tab as it opens: the login state's profile and initials, blank signature lines.
CoverLetterInputs cover_letter_inputs(const frame::LoginState& state, bool approval);

// A marked decree of the list, as the letter names its person.
struct CoverPerson {
  qint64 sic_num = 0;
  QString tc_number, title, first_name, surname;
  int kind = 0;
  QString kind_name;  // KAR_ADI
};

// Why no letter may be built of these marked rows (in list order); empty when it may.
QString cover_letter_refusal(const std::vector<CoverPerson>& marked);

// The register's letter page, P1$DOKUM: one band of 7427 x 11198 thousandths of an inch.
const report::Report& decree_cover_letter_report();
// The band's values for the marked rows.
report::Values decree_cover_letter_values(const CoverLetterInputs& in, const std::vector<CoverPerson>& marked,
                                          frame::Lookups& lookups, const QDate& today, const QString& logo);
report::Pages print_decree_cover_letter(const CoverLetterInputs& in, const std::vector<CoverPerson>& marked,
                                        frame::Lookups& lookups, const QDate& today, const QString& logo);

// The decree form's letter, built as a workbook.
struct FormCoverLetter {
  QString ESAYI = register_number_line;
  QString EKONU, NER1, NER2, text;
  frame::InitialsSlots officials;
  QString POL_UNV, POL_ADI;
  qint64 sic_num = 0;
  QString first_name, surname, YKAD;
  QString unit_names;  // the three levels of the unit the form looked up, joined
};
// The form's letter text for a decree kind's name.
QString form_cover_letter_text(const QString& kind_name);
sheet::Workbook decree_cover_letter_sheet(const FormCoverLetter& in, frame::Lookups& lookups, const QDate& today,
                                          const QString& logo);
// "ust_yazi-" + registry number + "-" + decree number.
QString cover_letter_file_name(qint64 sic_num, qint64 decree_number);

}  // namespace decrees

#pragma once
// The two letters of the specialisation periods: the extension letter of the
// browse (template "ihtisas", gathered on the "YAZI" tab from the clicked row's
// person) and the letter of the edit form (template "tis").
#include <QDate>
#include <QString>
#include <array>
#include <vector>

#include "frame/login_state.h"
#include "frame/lookups.h"
#include "platform/letter/letter.h"

namespace registers {

// One period of the person, as the letter's table shows it.
struct LetterPeriod {
  QDate start, end;
  QString length;  // the list's SURE
};

struct LetterPanel {
  QString number, subject, reference;
  QString addressee1 = QStringLiteral("TIP FAKÜLTESİ DEKANLIĞINA");
  QString addressee2 = QStringLiteral("NORVEST");
  qint64 sic_num = 0;
  QString name, unit, title, title_date, tc_number, period, start, end, extension, body1, body2;
  QString profile_name;
  int profile_code = 0;
  std::array<QString, 7> initials_name, initials_title;  // slots 1..6
  QString approver_name, approver_title;
  bool for_rector = false;
  QString rector_text = QStringLiteral("Rektör a.");
  QString initials_date;
  std::vector<LetterPeriod> periods;  // the person's periods in list order
};

// "..../..../" + the year.
QString dotted_date(int year);
// The letter number: the prefix (clipped), "-", code text 1/95/92 (clipped) and,
// for a person, "[" + registry number + "]-".
QString letter_number(const QString& prefix, frame::Lookups& lookups, qint64 sic_num);

// The panel when the screen opens: the user's prefix, profile, initials and approver.
LetterPanel default_letter_panel(const frame::LoginState& state, frame::Lookups& lookups, const QDate& today);

// A listed period as the panel reads it.
struct PanelRow {
  qint64 sic_num = 0;
  QString name, department, length;  // AD_SOY, HIZ_ADI, SURE
  QDate start, end;
  int years = 0, months = 0, days = 0;
};

// Fills the panel from the clicked row; start, end, extension and the period
// table come from that person's rows of the list (the last of them is the latest).
void load_letter_panel(LetterPanel& panel, const frame::LoginState& state, frame::Lookups& lookups,
                       const PanelRow& clicked, const std::vector<PanelRow>& list);
// Body 1 and body 2 from the extension text.
void set_extension_texts(LetterPanel& panel);
// A number prefix chosen from YAZSAYQ: its first 23 characters.
void choose_number_prefix(LetterPanel& panel, frame::Lookups& lookups, const QString& prefix);
// A letter profile: its rows (pkod 1, kod1 = the code, kod2 not 0) fill the initials
// slots in turn, at most six; code 0 empties all six.
int choose_profile(LetterPanel& panel, db::Database& db, frame::Lookups& lookups, int code, const QString& name);

letter::Form ihtisas_form();
letter::Fill ihtisas_fill(const LetterPanel& panel, frame::Lookups& lookups);
QString ihtisas_file_name(const LetterPanel& panel);

// The edit form's letter.
struct FormLetter {
  QString number = QStringLiteral("Sayı : B.30.2.VLM.0.70.71.00/");
  QString date;
  int year = 0;
  QString subject = QStringLiteral("Konu : İhtisas Süresi");
  QString heading = QStringLiteral("TIP FAKÜLTESİ DEKANLIĞINA");
  QString city = QStringLiteral("NORVEST");
  QString reference = QStringLiteral("İLGİ :  tarih ve B.30.2.VLM.  sayılı yazı");
  QString unit, title, text1, text2;
  QString approver_name, approver_title;
  std::array<QString, 7> initials_name, initials_title;  // slots 1..6
  QString end_date;
  // The form's row.
  qint64 sic_num = 0;
  QString name;
  QDate start;
  int years = 0, months = 0, days = 0;
};

// The form letter as a form opens; mode 2 gets the two texts.
FormLetter default_form_letter(const QDate& today, bool changing, const QString& title, const QString& name);
QString form_letter_text1(const QString& title, const QString& name);

letter::Form tis_form();
letter::Fill tis_fill(const FormLetter& f, frame::Lookups& lookups);
QString tis_file_name(const FormLetter& f);

}  // namespace registers

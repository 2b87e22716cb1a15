#pragma once
// `qgorev`: the older per-person assignment register (table fgor). The list
// with its filters, the assignment form and the delete; the letter of the
// chosen assignment on "YAZI" (word-processor letter, printed page on "DÖKÜM",
// letter sheet) and the two list sheets. The search is one statement that
// brings each row's person, cadre, leaver's row and education marks along;
// names of titles, units and codes come from the lists loaded at login.
#include <QDate>
#include <QString>
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "assignments/grv.h"
#include "frame/letter_rules.h"
#include "person/person_register.h"
#include "platform/letter/letter.h"
#include "platform/report/report.h"
#include "platform/sheet/workbook.h"
#include "schema/catalogue.h"

namespace assignments {

inline const QString qgorev_found = QStringLiteral("BULMA İŞLEMİ TAMAMLANDI !!!");
inline const QString qgorev_choose_row = QStringLiteral("Lütfen listeden personel seçiniz...");
inline const QString qgorev_docent_warning = QStringLiteral("Eğitim bilgisinde doçentliğini almış..");
inline const QString no_duty_place = QStringLiteral("Görev yeri belli değil..");

// The filters are those of the newer assignment list; its number, year and days are not used here.
using QgorevFilter = GrvFilter;

// What the list shows of a row beyond the stored columns.
struct OldAssignmentPerson {
  QString tc, first_name, surname;
  QString title;         // second wording of the cadre title (" Dr." for doctors); blank without active row
  int cadre_title = 0;   // 0 without active row
  QString unit;          // the duty unit's name, from the active row, else the leaver's
  bool docent = false;   // an education row of code 17
};

// One row of the list.
struct OldAssignment {
  schema::Fgor row;
  OldAssignmentPerson person;
  QString kind_text, travel_text, payment_text, authority_text;
};

// The unit name of the list: the main unit's name, and a blank and the name of
// the row of all three codes when sub-unit or department is not 0.
QString old_assignment_unit(frame::Lookups& lookups, int main, int sub, int department);
// The title with " Dr." for the cadre titles 104 to 109 of a doctor (cut at 30).
QString mark_doctorate_title(const QString& title, int cadre_title, bool doctor);

// The one statement of the search and what it binds.
QString old_assignments_statement(db::Database& db, const QgorevFilter& f, db::Binds& binds);

// The screen's state beside the frame's rows.
struct QgorevInput {
  QgorevInput(db::Database& db, frame::LoginState& state, QDate today)
      : db(db), state(state), today(today), names(db, state.code_lists.get()), lookups(db, state.code_lists.get()) {}
  db::Database& db;
  frame::LoginState& state;
  QDate today;
  person::DisplayNames names;
  frame::Lookups lookups;
  QgorevFilter filter;
  qint64 total = 0, persons = 0;  // "Toplam Kayıt" and "Kişi sayısı" of the last search
  std::unordered_map<qint64, OldAssignmentPerson> people;
  std::unordered_map<qint64, QString> units;  // unit names by their three codes

  // The search: the rows, counted, their persons kept.
  std::vector<db::Record> search(int* code = nullptr);
  // A row as the list shows it; the person read when the search did not (a row added since).
  OldAssignment entry(const db::Record& r);
  const OldAssignmentPerson& person(qint64 sic_num);
  const QString& unit_name(int main, int sub, int department);
};

frame::RegisterDecl qgorev_decl(std::shared_ptr<QgorevInput> in);

// ---- The letter of the chosen row ("YAZI").

struct OldAssignmentLetter {
  QString ESAYI, NER1, NER2, NER3, NER4, EKONU, TC_NUM, ILGI1, ILGI2, ILGI3, TEXT1, OAD, OUNVAN;
  bool RA = false;
  QString REKTORA = QStringLiteral("Rektör a.");
  QString ACC1 = QStringLiteral("Açıklama"), ACC2, ACC3;
  QString AD_SOY, GOR_YER, GOR_ULK, GOR_TAR, YOL_YEV, ODE_ACI, GOR_DAY, GOR_KON, MESAJ;
  QString EK1, EK2, EK3;
  QString DAGITIM = QStringLiteral("DAĞITIM :"), DAG1, DAG2, DAG3;
  QString TARIH, KULAD;
  int KUL_KOD = 0;
  frame::InitialsSlots initials;  // AD1..AD6 (name), UN1..UN6 (title)
  double TEXT1Y = 150, TEXT2Y = 385;
  // Of the chosen row: its travel code (the body paragraph) and its person's identity number.
  int travel = 0;
  QString row_tc;
  bool row_chosen = false;
};

// The fields when the window opens.
OldAssignmentLetter opening_letter(const frame::LoginState& state, frame::Lookups& lookups, const QDate& today);
// The body paragraph: "Biriminizde" or, with a second addressee, "Üniversitemizde"; code 4 of the travel allowance
// gives the "uygun görülmüştür" paragraph.
void build_article39_text(OldAssignmentLetter& l);
// The fields of a chosen row; the number from the chosen number-list entry (`number_entry`).
void fill_assignment_letter(OldAssignmentLetter& l, const OldAssignment& a, frame::Lookups& lookups,
                            const QString& number_entry);
// The picks of the tab's lists.
void pick_number(OldAssignmentLetter& l, frame::Lookups& lookups, const QString& entry, qint64 searched_sic_num);
void pick_addressee(OldAssignmentLetter& l, int which, const QString& text);  // 1 to 3
// The letter profile: the shared five-slot rule; its number row gives ESAYI. The status of the read.
int pick_profile(OldAssignmentLetter& l, db::Database& db, frame::Lookups& lookups, int code, const QString& name);

letter::Form qgorev_form();
letter::Fill qgorev_fill(const OldAssignmentLetter& l, frame::Lookups& lookups);
// "qgorev-" + registry number + "-" + first day.
QString qgorev_file_name(qint64 sic_num, const QDate& start);

// The printed letter: one detail band at its places; the two logos as given (empty: none).
report::Band assignment_letter_band(const OldAssignmentLetter& l, frame::Lookups& lookups, const QString& logo,
                                    const QString& second_logo);
report::Pages prepare_assignment_letter_page(const OldAssignmentLetter& l, frame::Lookups& lookups,
                                             const QString& logo, const QString& second_logo);

// ---- Sheets.

// The letter laid out on a sheet; each text box over the rows its point position falls on.
sheet::Workbook write_assignment_letter_sheet(const OldAssignmentLetter& l, frame::Lookups& lookups, const QString& logo,
                                              const QString& second_logo);
// The row of a sheet a point position falls on (rows of 12.5 points).
int sheet_row_at(double points);
// The list sheets, in list order.
sheet::Workbook export_assignment_list_two_rows(const std::vector<OldAssignment>& rows, const QDate& today);
sheet::Workbook export_assignment_list_one_row(const std::vector<OldAssignment>& rows, const QDate& today);

void qgorev(frame::ScreenContext& context, qint64 unused);

}  // namespace assignments

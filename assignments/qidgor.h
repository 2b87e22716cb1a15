#pragma once
// `qidgor` (10): the administrative duties of the staff (table fidgor), one row
// per term of a duty title in a unit, with the list's filters, the duty form,
// the two duty sheets and the change messages of every stored change.
#include <QDate>
#include <memory>
#include <unordered_map>
#include <vector>

#include "frame/lookups.h"
#include "person/person_register.h"
#include "platform/sheet/workbook.h"
#include "schema/catalogue.h"

namespace assignments {

struct DutyFilter {
  qint64 sic_num = 0;        // 0: every person
  bool active_only = false;  // running today
  bool in_range = false;     // the term meets the range
  QDate from, to;
  int manner = 0;            // ASA_VEK; 0: every manner
  bool university_on = false;  // by titles the option is always compared
  int university = 1;        // UNI of the cadre record
  bool unit_on = false;
  int ana = 0, alt = 0, abd = 0;
  bool by_titles = false;
  std::vector<int> titles;   // the marked duty titles, when by_titles
};

// What the duty list needs of a person besides the identity and cadre columns.
struct DutyPerson {
  int sex = 0;           // pnk CIN_KOD
  bool level17 = false;  // an education row of code 17
  bool valid_certificate = false;  // an e-signature certificate valid today
  QDate certificate_end;  // end of the latest-starting certificate
  int branch = 0;         // union branch of the latest current membership; 0 none
  int uni = 0;            // UNI of the cadre record
};

// One shown duty: the stored row and what the list derives from it.
struct DutyEntry {
  schema::Fidgor row;
  QString CINS, EIMZ, AD_SOY, GORUNV, KOL, ATA, ANA_ADI, ALT_ADI, ABD_ADI, TC_NUM, PER_ADI, SOY_ADI, INT_ADR;
  int STY1 = 1;
  QDate EIM_TAR;
};

// The list's state: the persons and their duty columns of the last fill.
struct QidgorInput : person::PersonListState {
  QidgorInput(db::Database& db, frame::LoginState& state, QDate today = QDate::currentDate())
      : PersonListState(db, state), today(today) {}
  QDate today;
  DutyFilter filter;
  std::unordered_map<qint64, DutyPerson> duty_persons;
  std::unordered_map<qint64, QString> person_titles;
  std::unordered_map<qint64, frame::UnitNames> unit_names;
  // The person's duty columns: from the last fill, else read (one statement).
  const DutyPerson& duty_person(qint64 sic_num);
  // The one row builder of the list, for filled and stored rows alike.
  DutyEntry entry(const db::Record& row);
};

// The one statement of the duty list (the filter's rows before the checks made per row).
QString duty_rows_statement(db::Database& db, const DutyFilter& f, const QDate& today, db::Binds& binds);
// The duties the filter admits, each with its person, in one statement.
std::vector<person::PersonRow> duty_rows(QidgorInput& in, int* code = nullptr);

// The three union-branch duty titles of each branch.
bool branch_title(int duty_title);

inline const QString no_title_marked = QStringLiteral("Lütfen en az 1 adet idari görev seçiniz..");
inline const QString number_refusal = QStringLiteral("Sicil No sıfır olamaz , > 999 999 olamaz..");
inline const QString end_before_start = QStringLiteral("Bitiş tarihi başlangıç tarihinden küçük olmaması gerekir..");
inline const QString union_warning = QStringLiteral("Bu idari görev için personelin sendika üyesi olmaması gerekir");

// The union text of the form and whether the person is a current member.
struct UnionSummary {
  QString text;
  bool member = false;
};
UnionSummary duty_union_summary(db::Database& db, qint64 sic_num, const QDate& today);

frame::RegisterDecl qidgor_decl(std::shared_ptr<QidgorInput> in);

// The two sheets of the shown duties.
sheet::Workbook duty_list_sheet(const std::vector<DutyEntry>& rows, const QDate& today);
sheet::Workbook duty_contact_sheet(const std::vector<DutyEntry>& rows, const QDate& today);

void qidgor(frame::ScreenContext& context, qint64 sic_num);

}  // namespace assignments

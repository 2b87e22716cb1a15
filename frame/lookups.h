#pragma once
// The shared lookups that turn registry numbers and codes into the names,
// titles and texts the screens show. Each returns its result as a value.
// Titles, unit names, code texts and reason codes come from the lists loaded
// at login when a Lookups is given them, and from the database only for a
// code the lists do not hold; a person lookup costs at most one query.
#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <set>
#include <tuple>

#include "platform/db/database.h"
#include "platform/text/text_utils.h"
#include "schema/catalogue.h"

namespace frame {

class CodeLists;

struct PersonIdentity {
  bool found = false;
  QString first_name;  // "?" when the person has no identity record
  QString surname, maiden_surname, full_name, tc_number, mother_name, father_name, birthplace, work_phone, extension,
      mobile_phone, ssk_number, bagkur_number, pension_number, internet_address;
  QDate birth_date;
  int sex_code = 0, marital_code = 0, blood_group_code = 0;
};

struct PersonCadre {
  int source = 0;      // 1 when the row is the person's active cadre (fpkad)
  bool found = false;  // in fpkad or, for a leaver, in fterk
  // The cadre columns; TC_NUM, USRNAME, KAY_TAR and ODE_GOS are not copied.
  schema::Fpkad cadre;
};

struct UnitNames {
  QString path;  // up to 120 characters
  QString main, sub, department;
};

// The level names unit_name_path_simple gives for a zero sub-unit or department: most
// screens read the row of the level above again (so a main unit's own name fills all
// three levels); the lists that show the sub-unit in a column of its own leave it empty.
enum class ZeroLevels { repeat, blank };

struct ScienceBranchNames {
  QString main, sub, department, branch;
};

struct CodeTexts {
  std::array<QString, 5> mana;  // MANA, MANA2 .. MANA5
};

struct LastEducation {
  int level_code = 0;
  QString level_text, school, faculty, department;
  QDate graduation;
};

struct EducationHalf {
  int level_code = 0;
  QString level_text, school, faculty, department;
  QDate graduation;
};

struct EducationEntryLatest {
  bool person_found = false;
  EducationHalf at_entry;  // completed before entry into civil service
  EducationHalf latest;    // completed after it
};

struct ServiceReason {
  bool found = false;
  QString text = QStringLiteral("???");
  int AKD = 0, IDA = 0, BAS = 0, BIT = 0, NEV = 0;
};

// The rules of service_reason_kind and earliest_service_date on values already read,
// for the lists that read the reason rows or the dates of many persons in one statement.
// Kind: 2 when the reason ends a period (BIT 1), else 1 when it starts one (BAS 1), else 0.
int service_reason_kind_of(int bas, int bit);
// The earlier of the cadre's civil-service start and the military date; the other when one is empty.
QDate earlier_service_date(const QDate& entry, const QDate& commission);

class Lookups {
 public:
  explicit Lookups(db::Database& db, const CodeLists* lists = nullptr) : db_(db), lists_(lists) {}

  // Persons (pnk).
  PersonIdentity load_person_identity(qint64 sic_num);
  QString person_ssk_number(qint64 sic_num);
  QString person_tc_number(qint64 sic_num);
  QString person_surname(qint64 sic_num);            // "---" when missing
  QString person_first_name_proper(qint64 sic_num);  // "---" when missing
  QString person_full_name(qint64 sic_num);          // "---" when missing
  int person_sex_code(qint64 sic_num);

  // Cadre records (fpkad, then fterk).
  PersonCadre load_person_cadre(qint64 sic_num);
  QString person_duty_title_short(qint64 sic_num);  // "---" when missing
  QString person_duty_title_name(qint64 sic_num);   // "---" when missing
  qint64 person_duty_main_unit(qint64 sic_num);     // active staff only
  UnitNames person_duty_unit_path(qint64 sic_num);
  UnitNames person_cadre_unit_path(qint64 sic_num);
  QDate earliest_service_date(qint64 sic_num);
  QString title_with_doctorate(qint64 sic_num);  // the short duty title, + " Dr." for a doctor

  // Titles (funv).
  QString title_name(int title);        // "---" when missing
  QString title_name2(int title);       // "---" when missing
  QString title_name_short(int title);  // UNV_ADI3; "---" when missing
  QString title_class_code(int title);  // "---" when missing
  QString title_name_by_gen_code(double gen_code);
  QString title_class_by_gen_code(double gen_code);
  int last_title_entitlement(qint64 sic_num);
  double additional_indicator(int title, int degree, int indicator_number);

  // Codes (kodlar): blank for code 0 and for a missing row.
  QString code_text(int system, int group, int code);
  QString code_text2(int system, int group, int code);
  // The five texts of a row; code 0 gives the group's header row.
  CodeTexts load_code_texts(int system, int group, int code);
  // code_text for the text utilities (number words, law articles).
  text::CodeTextFn code_text_fn();

  // Units (fhiz) and science branches (fbd).
  UnitNames unit_name_path(int main, int sub, int department);
  UnitNames unit_short_path(int main, int sub, int department);
  UnitNames unit_name_path_simple(int main, int sub, int department, ZeroLevels zero = ZeroLevels::repeat);
  QString unit_document_code(double main, double sub, double department);
  ScienceBranchNames science_branch_path(int main, int sub, int department, int branch);

  // Education (fegi).
  LastEducation load_last_education(qint64 sic_num);
  int last_education_code(qint64 sic_num);
  // Shows " sicil nolu kişi sistemde yoktur.." after the text when the person has no cadre record.
  EducationEntryLatest education_at_entry_and_latest(const QString& sic_num_text);

  // Service-record reason codes (hickod).
  ServiceReason load_service_reason_code(double code);
  int service_reason_kind(double code);  // 0, 1 start date required, 2 end date required

 private:
  const schema::Kodlar* code_row(int system, int group, int code, schema::Kodlar& buffer);
  const schema::Funv* title_row(int title, schema::Funv& buffer);
  struct UnitLevels {
    const schema::Fhiz* level[3] = {nullptr, nullptr, nullptr};
    schema::Fhiz buffer[3];
  };
  void unit_levels(int main, int sub, int department, UnitLevels& out);
  UnitNames person_unit_path(qint64 sic_num, bool duty);
  std::optional<schema::Pnk> person(qint64 sic_num);

  // A code the database was asked for and did not hold, by table: a list of many rows
  // showing the same missing code costs one query for it, not one per row.
  enum class Source { kodlar, funv, fhiz, hickod };
  bool known_missing(Source s, int a, int b = 0, int c = 0) const { return missing_.count({s, a, b, c}) > 0; }
  void note_missing(Source s, int a, int b = 0, int c = 0) { missing_.insert({s, a, b, c}); }

  db::Database& db_;
  const CodeLists* lists_;
  std::set<std::tuple<Source, int, int, int>> missing_;
};

// The order of a person's education rows over fegi as "f", the latest last
// (education::graduation_order).
extern const QString graduation_order;

// The registry number with leading zeros to six digits, as photo file names
// use it; numbers of seven digits and more are written whole.
QString pad_registry_number(qint64 sic_num);

// A person's full name as lists show it: the first name in proper case, one
// blank, the surname as stored, both clipped, cut to 50 ("Mehmet Ali YILDIRIM").
QString person_full_name(const QString& first_name, const QString& surname);

}  // namespace frame

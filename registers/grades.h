#pragma once
// The yearly report grades (`fsic`) and the step-award list built on them: the
// list entries of the grades screen, the running averages, the six-grade window
// that finds the positive-report years, and the four options that narrow the
// list to the staff due a step. Everything here works on the list in memory;
// reading and writing the table is in qfsic.h.
#include <QDate>
#include <QString>
#include <memory>
#include <vector>

namespace registers {

// What the grades list shows of a person, shared by all the person's years.
struct GradePerson {
  QString UNV_ADI, AD_SOY, HIZ_ADI;
  QString DSP;  // date of the latest penalty, dd/mm/yyyy
  QString KAD_DER;
  QString EME, KAZ, ODE;  // degree/step
  QString EME_TAR, KAZ_TAR, ODE_TAR;
};

// One entry of the grades list (FSICQ). A list holds a row per person and year
// of the whole university, so the person's texts are held once, not per year.
struct GradeEntry {
  int FLG = 0;
  qint64 SIC_NUM = 0;
  QString IM;  // "X": a positive-report year, which ends a run of grades
  int YIL = 0;
  int NOTT = 0;
  double ORT_NOT = 0;
  QString OLS;  // "X" when the person received a positive report that year
  QString HATA;
  QDate CZT;  // the latest penalty; invalid when none
  int OLSX = 0;
  std::shared_ptr<const GradePerson> who;

  const GradePerson& person() const {
    static const GradePerson none;
    return who ? *who : none;
  }
};

// Running averages of each person's grades in year order: the sum over the count,
// rounded up to a whole number; a grade of 0 counts like any other.
void running_averages(std::vector<GradeEntry>& entries);

// The six-grade window over one person's entries in year order: a stored "X"
// empties the run, a grade of 0 is passed over, and a run of six whose average
// passes 89 marks its year "X" and starts afresh. Entries outside any run show 0.
void apply_six_grade_window(std::vector<GradeEntry>& person);
// The window over every person of a list ordered by registry number and year.
void mark_positive_report_years(std::vector<GradeEntry>& entries);

// The years the options look at; the screen's entries, these by default.
struct StepYears {
  int positive_from = 2008, positive_to = 2010;  // option 2
  int complete_from = 2007, complete_to = 2010;  // option 4
  QDate penalty_after{2010, 12, 31};             // option 3
};

// Option 1: drops the entries marked "X".
void drop_marked_rows(std::vector<GradeEntry>& entries);
// Option 2: around each positive report of the years, the person's entries among the
// five positions before it and the three after are marked; then the marked are dropped.
void mark_positive_years(std::vector<GradeEntry>& entries, const StepYears& years);
// Option 3: the entries of persons penalised after the date are dropped.
void mark_penalised_after_date(std::vector<GradeEntry>& entries, const StepYears& years);
// Option 4: a person without a grade entry for every year of the range has the last
// five entries marked; nothing is dropped.
void mark_missing_years(std::vector<GradeEntry>& entries, const StepYears& years);

// The captions of the four options, with the years they use.
QString option_caption(int option, const StepYears& years);

// Which options may be accepted: the loaded list opens the first, each accepted
// option the next.
class StepOptions {
 public:
  static constexpr int count = 4;
  bool enabled(int option) const { return option >= 1 && option <= count && enabled_[option - 1]; }
  void list_loaded(bool empty);
  // An option accepted with its box as it now stands; the message for an empty
  // list (nothing changed) or empty. The option's work runs when `checked`.
  QString accept(int option, bool checked, std::vector<GradeEntry>& entries, const StepYears& years);

 private:
  bool enabled_[count] = {false, false, false, false};
};

inline const QString empty_list_text = QStringLiteral("Liste boşsa işlem yapılamaz..");

}  // namespace registers

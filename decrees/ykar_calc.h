#pragma once
// The calculation of the decrees with a before and an after state (`ykar`):
// the engine's track rules, conversion, title article and education lines,
// with the rows of this record's own. The academic and the administrative
// forms are variants of it.
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "decrees/decree_calc.h"
#include "schema/catalogue.h"

namespace decrees {

// What the academic and the administrative decree differ in.
struct YkarVariant {
  QString module;              // "yakkar", "yidkar"
  QString register_title;      // the register's window title
  QString form_title;          // the decree form's window title
  int explanation_group = 58;  // the code list the explanation lines come from
  int preset_kind = 0;         // the kind the register's filter starts with, on when not 0
};

extern const YkarVariant yakkar_variant;

// The decree form's working record and the values the calculation reads and sets.
struct YkarForm {
  schema::Ykar SCR;
  int request = 1;    // 1 adding, 2 changing
  int kind = 0;       // the kind the form was opened with to add; 0 otherwise
  qint64 number = 0;  // the registry number the form was opened with
  QDate BUGUN;        // the effective date of the rules
  QStringList education;  // the lines the EGI_Dn drop lists offer
  QDate education_17_date;
  int KAD_UNV = 0;
  // Main unit, sub-unit and department of the cadre unit, old then new.
  std::array<QString, 6> cadre_unit_texts;
  // The person's cadre record as the fill read it; the rules work from it.
  std::optional<schema::Fpkad> cadre;
};

inline const QString ykar_footnote =
    QStringLiteral("Bilgilerinizi ve adı geçenin göreve başlama tarihinin Rektörlüğümüze bildirilmesini rica ederim.");
// "Yukarıda durumu açık olan adı geçenin " + the wording + the ending its last letter asks for.
QString ykar_approval_sentence(const QString& wording);

// Prepares a new decree of the form's kind (adding, kind not 0), then copies
// the education lines into EGI_D1 .. EGI_D5 in every mode.
void compute_ykar_decree(DecreeContext& ctx, const YkarVariant& variant, YkarForm& form);
// The identity, titles, units, indicators and tracks of both sides from the
// person's records. Without a cadre record it warns and empties the cadre side.
void fill_ykar_from_person(DecreeContext& ctx, YkarForm& form);
// education and education_17_date from the person's education rows.
void load_ykar_education_lines(DecreeContext& ctx, YkarForm& form);

}  // namespace decrees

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
  // The administrative decree's own rules: the cadre place, the footer lines,
  // some law articles and fewer explanation lines.
  bool administrative = false;
};

extern const YkarVariant yakkar_variant;
extern const YkarVariant yidkar_variant;

// The administrative form's lead-in of its approval sentence and its follow-up line.
inline const QString administrative_lead_in = QStringLiteral("Yukarıda durumu açık olan adı geçenin");
// "Bilgilerinizi ve adı geçenin " + the new title + " olarak görevine başlama ...".
QString administrative_follow_up(const QString& new_title);

// A pay track's old and new degree, step and date in the record.
struct YkarTrack {
  qint64 schema::Ykar::*old_degree;
  qint64 schema::Ykar::*old_step;
  QDate schema::Ykar::*old_date;
  qint64 schema::Ykar::*new_degree;
  qint64 schema::Ykar::*new_step;
  QDate schema::Ykar::*new_date;
};
// GA, KHA, EM: the order the rules and the sheets go through them.
extern const YkarTrack ykar_tracks[3];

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
// The administrative variant gives the main unit's name alone as the cadre
// place and the follow-up line of the new title.
void fill_ykar_from_person(DecreeContext& ctx, YkarForm& form, const YkarVariant& variant = yakkar_variant);
// education and education_17_date from the person's education rows.
void load_ykar_education_lines(DecreeContext& ctx, YkarForm& form);

}  // namespace decrees

#pragma once
// The decree calculation: a new decree of the decree forms comes pre-filled
// with the person's tracks, dates, wording and law article. One engine serves
// every decree form; what the forms do differently is a row of DecreeVariant.
// Nothing is written to the database here; the form stores the record.
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

#include "frame/lookups.h"
#include "platform/db/database.h"
#include "platform/text/text_utils.h"
#include "schema/catalogue.h"

namespace decrees {

// What one decree form does differently from the others.
struct DecreeVariant {
  QString module;                     // "fkar", "fkarolr"
  bool education_on_every_call;       // else the education lines are set only when adding
  int education_lines;                // EGI_D1 .. EGI_Dn
  int education_width;                // characters of a line of the education list
  // Kind 1: KIM_AC for cadre titles kind1_kim_ac_from .. kind1_kim_ac_to, emptied otherwise.
  QString kind1_kim_ac;
  int kind1_kim_ac_from, kind1_kim_ac_to;
  int kind1_default_article;          // 0: the article is left as it is
  int kind1_article31_to;             // titles 106 .. this one cite article 31
  int kind10_article_for_106;         // kind 10's article for duty title 106
  bool computes_kind24;
  // EGOR2 puts the department between sub-unit and title: by the duty department
  // code (" A.B.D. ") or, when adding, by the department name (" A.B.D./ ").
  bool department_by_duty_code;
  bool sets_addressee;                // NER1 from code 1/79 of the main unit
  bool keeps_qualification_date;      // the last level-17 graduation date
};

extern const DecreeVariant fkar_variant;     // the decree register's form
extern const DecreeVariant fkarolr_variant;  // the approval register's form

// The decree form: its working record and the variables the calculation reads and sets.
struct DecreeForm {
  schema::Fkar SCR;
  int request = 1;      // 1 adding, 2 changing
  int kind = 0;         // the kind the form was opened with to add; 0 otherwise
  qint64 number = 0;    // the registry number the form was opened with
  QDate BUGUN;          // reference date of the calculation
  QString opening_phrase = QStringLiteral("Yukarıda durumu açık olan adı geçenin");
  QStringList education;  // the lines the EGI_Dn drop lists offer
  int KAD_UNV = 0;        // the person's cadre title, 0 without a cadre record
  QString NER1;           // addressee
  QDate qualification_date;
  QString conversion_value = QStringLiteral("   ");
  int article_switch = 0;  // 1 step advance, 2 degree advance

  // The person's cadre record as fill_decree_person read it; the rules read the
  // current degrees, steps and dates from it.
  std::optional<schema::Fpkad> cadre;
  // The identity record it read, for forms that print more of it.
  std::optional<schema::Pnk> person;
};

struct DecreeContext {
  db::Database& db;
  frame::Lookups& lookups;
  text::MessageFn show_message;  // every warning, in the order the calculation gives them
  QDate today;                   // the decree date fill_decree_person sets
};

// Pre-fills the form for its kind; called when the form opens and by "Tekrar yap",
// which recomputes from the person's records and so drops the user's edits.
void compute_decree_by_kind(DecreeContext& ctx, const DecreeVariant& variant, DecreeForm& form);

// The person's identity, cadre, place of duty and pay tracks into the old
// fields, copied to the new ones. Without a cadre record it warns and leaves
// the cadre, unit and track fields empty.
void fill_decree_person(DecreeContext& ctx, const DecreeVariant& variant, DecreeForm& form);

// The person's education lines, between a blank first and last line, in one statement.
void load_decree_education_lines(DecreeContext& ctx, const DecreeVariant& variant, DecreeForm& form);

// KAN_MAD by the cadre title and the article switch (1 or 2); a title outside
// 104 to 107 warns and gives "????".
void pick_law_article_by_title(DecreeContext& ctx, DecreeForm& form);

// The degree and step after an appointment to an associate professor's cadre,
// as "1/4"; nothing for a pair outside the table.
std::optional<QString> degree_step_conversion(int degree, int step);

}  // namespace decrees

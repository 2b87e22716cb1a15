// The person's data of a decree: identity, cadre, place of duty, pay tracks and
// education lines, the law article by title and the degree conversion.
#include "decrees/decree_calc.h"
#include "platform/text/text_utils.h"
#include "decrees/decree_rules.h"
#include "decrees/decree_text.h"
#include "platform/text/pictures.h"

namespace decrees {

// The bounds 0 and -1 of kind1_kim_ac form an empty range, in keeping with its empty text.
const DecreeVariant fkar_variant{
    .module = QStringLiteral("fkar"),
    .education_on_every_call = true,
    .education_lines = 5,
    .education_width = 170,
    .kind1_kim_ac = {},
    .kind1_kim_ac_from = 0,
    .kind1_kim_ac_to = -1,
    .kind1_default_article = 12,
    .kind1_article31_to = 109,
    .kind10_article_for_106 = 7,
    .computes_kind24 = true,
    .department_by_duty_code = true,
    .sets_addressee = false,
    .keeps_qualification_date = true,
};

// In this file the variant changes three things: the department text depends on the request and
// not on the duty code, NER1 is filled, and the qualification date is left alone.
const DecreeVariant fkarolr_variant{
    .module = QStringLiteral("fkarolr"),
    .education_on_every_call = false,
    .education_lines = 4,
    .education_width = 105,
    .kind1_kim_ac = QStringLiteral("YÖK Bşk.`nın 30.06.1994 tarihli yazısı ile Rektörlükten aktarıldı"),
    .kind1_kim_ac_from = 101,
    .kind1_kim_ac_to = 107,
    .kind1_default_article = 0,
    .kind1_article31_to = 107,
    .kind10_article_for_106 = 21,
    .computes_kind24 = false,
    .department_by_duty_code = false,
    .sets_addressee = true,
    .keeps_qualification_date = false,
};

namespace {

// A whole number kept in a REAL column, as text ("3600", not "3600.0").
QString number_text(double v) { return QString::number(v, 'f', 0); }

// Covers the fields that `fill_decree_person` derives from the cadre record, old and new side
// alike. A field added to that part of the function has to be added here too, or it keeps the
// previous person's value.
void clear_cadre_fields(DecreeForm& form) {
  schema::Fkar& r = form.SCR;
  for (QString* s : {&r.EKAD, &r.YKAD, &r.EGOR1, &r.EGOR2, &r.YGOR1, &r.YGOR2, &r.EKD, &r.YKD, &r.EGA, &r.EKH,
                     &r.EEM, &r.YGA, &r.YKH, &r.YEM, &r.KHAGOS_E, &r.EMEGOS_E, &r.KHAGOS_Y, &r.EMEGOS_Y})
    s->clear();
  for (QDate* d : {&r.EGA_TAR, &r.EKH_TAR, &r.EEM_TAR, &r.YGA_TAR, &r.YKH_TAR, &r.YEM_TAR}) *d = QDate();
  r.GOR_ANA = r.GOR_ALT = 0;
  form.NER1.clear();
}

}  // namespace

// SCR.SIC_NUM must be set before the call, as both the identity and the cadre record are read by
// it. The old side of the decree is filled from the cadre record and then copied to the new side,
// so both start out equal.
void fill_decree_person(DecreeContext& ctx, const DecreeVariant& variant, DecreeForm& form) {
  schema::Fkar& r = form.SCR;
  form.KAD_UNV = 0;
  // Reset before any read, so that the early return below cannot leave an earlier person's records
  // in the form.
  form.cadre.reset();
  form.person.reset();

  // Without an identity record the birth line and identity number stay empty.
  schema::Pnk person;
  person.SIC_NUM = r.SIC_NUM;
  // Any status other than ok counts as no identity record, and the function goes on to the cadre.
  const bool has_person = ctx.db.get(person) == db::status::ok;
  if (has_person) form.person = person;
  r.DOG_YY = has_person ? text::short_day_month_year(person.DOG_TAR) + QStringLiteral(" - ") + person.DOG_YER
                        : QString();
  r.KAR_TAR = ctx.today;
  r.TC_NUM = has_person ? person.TC_NUM : QString();

  schema::Fpkad c;
  c.SIC_NUM = r.SIC_NUM;
  if (ctx.db.get(c) != db::status::ok) {
    ctx.show_message(QStringLiteral("Bu kişi kayıtlı değildir..."));
    // Nothing of another person's record may reach this decree.
    clear_cadre_fields(form);
    // KAD_UNV is still 0 and `cadre` empty at this point, while the decree date and identity
    // fields set above remain.
    return;
  }
  form.cadre = c;

  const QString title = text::clip_white(ctx.lookups.title_name(int(c.KAD_UNV)));
  r.EKAD = title;
  // Titles from 201 up carry their class code: title "X" with code "Y" becomes "X (Y )".
  if (c.KAD_UNV >= 201) r.EKAD += QStringLiteral(" (") + text::clip_white(ctx.lookups.title_class_code(int(c.KAD_UNV))) + " )";
  form.KAD_UNV = int(c.KAD_UNV);
  r.GOR_ANA = c.GOR_ANA;
  r.GOR_ALT = c.GOR_ALT;
  r.YKAD = r.EKAD;

  const frame::UnitNames unit = ctx.lookups.unit_name_path(int(c.KAD_ANA), int(c.KAD_ALT), int(c.KAD_ABD));
  const QString l1 = text::clip_white(unit.main), l2 = text::clip_white(unit.sub), l3 = text::clip_white(unit.department);
  r.EGOR1 = QStringLiteral("Velmora Üniversitesi ") + l1;
  r.YGOR1 = r.EGOR1;
  // With sub-unit S, department D and title T, the first form gives "S D A.B.D. T" when GOR_ABD is
  // set and "S T" otherwise. The second gives "S D A.B.D./ T" for request 1 with a department, and
  // otherwise keeps D without the suffix.
  if (variant.department_by_duty_code)
    r.EGOR2 = c.GOR_ABD != 0 ? l2 + " " + l3 + QStringLiteral(" A.B.D. ") + title : l2 + " " + title;
  else
    r.EGOR2 = form.request == 1 && !l3.isEmpty() ? l2 + " " + l3 + QStringLiteral(" A.B.D./ ") + title
                                                 : l2 + " " + l3 + " " + title;
  r.YGOR2 = r.EGOR2;

  r.KHAGOS_E = number_text(c.KHA_GOS);
  r.EMEGOS_E = number_text(c.EME_GOS);
  r.KHAGOS_Y = r.KHAGOS_E;
  r.EMEGOS_Y = r.EMEGOS_E;
  r.EKD = QString::number(c.KAD_DER);
  r.YKD = r.EKD;

  r.EGA = degree_step(c.ODE_DER, c.ODE_KAD);
  r.EKH = degree_step(c.KAZ_DER, c.KAZ_KAD);
  r.EEM = degree_step(c.EME_DER, c.EME_KAD);
  r.EGA_TAR = c.ODE_TAR;
  r.EKH_TAR = c.KAZ_TAR;
  r.EEM_TAR = c.EME_TAR;
  // The copies come after the three old tracks are complete; a change made to the old side below
  // this point would not reach the new one.
  r.YGA = r.EGA;
  r.YKH = r.EKH;
  r.YEM = r.EEM;
  r.YGA_TAR = r.EGA_TAR;
  r.YKH_TAR = r.EKH_TAR;
  r.YEM_TAR = r.EEM_TAR;

  // Other variants leave NER1 as it was here, though the path without a cadre record clears it for
  // both.
  if (variant.sets_addressee) form.NER1 = ctx.lookups.code_text(1, 79, int(c.KAD_ANA));
}

void load_decree_education_lines(DecreeContext& ctx, const DecreeVariant& variant, DecreeForm& form) {
  // Graduations without a date sort first on both engines.
  EducationLines e = education_lines(ctx.db, form.SCR.SIC_NUM, variant.education_width, false, false);
  form.education = std::move(e.lines);
  // Assigned even when no row of level 17 was read, so the date of an earlier person gives way to
  // an invalid one.
  if (variant.keeps_qualification_date) form.qualification_date = e.level17;
}

void pick_law_article_by_title(DecreeContext& ctx, DecreeForm& form) {
  // For title 105 with switch 0 the article already in the form stays. Title 201 has no such
  // restriction and is looked up whatever the switch.
  const bool title_has_articles = form.KAD_UNV >= 104 && form.KAD_UNV <= 107;
  // With a title that has articles, only a step or degree advance chooses one.
  if (title_has_articles && form.article_switch != 1 && form.article_switch != 2) return;
  form.SCR.KAN_MAD =
      text::law_article_for_title(form.KAD_UNV, form.article_switch, ctx.lookups.code_text_fn(), ctx.show_message);
}

// Degree 4 step 5 converts to 3 and 2, returned as text; a pair outside the table, such as any of
// degree 6, gives no value.
std::optional<QString> degree_step_conversion(int degree, int step) {
  const auto pair = degree_step_pair(degree, step);
  if (!pair) return std::nullopt;
  return degree_step(pair->first, pair->second);
}

}  // namespace decrees

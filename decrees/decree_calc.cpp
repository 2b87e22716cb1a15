// The decree calculation: the person step, the header of each decree kind as a
// row of one table, the three track rules and the kinds with steps of their own.
#include "decrees/decree_calc.h"

#include <functional>
#include <tuple>

#include "platform/text/text_utils.h"
#include "decrees/decree_rules.h"
#include "decrees/decree_text.h"
#include "frame/periods.h"
#include "platform/text/pictures.h"

namespace decrees {

namespace {

using Rule = TrackRule;

// Pointers to members, so one loop can serve the three pay tracks. The value and the dates lie in
// the decree record, degree and step in the cadre record the advance starts from.
struct Track {
  QString schema::Fkar::*value;
  QDate schema::Fkar::*old_date;
  QDate schema::Fkar::*new_date;
  qint64 schema::Fpkad::*degree;
  qint64 schema::Fpkad::*step;
};

// The order GA, KHA, EM is fixed: apply_rule and kind22 test the index, and track_warnings is read
// with it.
const Track tracks[3] = {
    {&schema::Fkar::YGA, &schema::Fkar::EGA_TAR, &schema::Fkar::YGA_TAR, &schema::Fpkad::ODE_DER,
     &schema::Fpkad::ODE_KAD},
    {&schema::Fkar::YKH, &schema::Fkar::EKH_TAR, &schema::Fkar::YKH_TAR, &schema::Fpkad::KAZ_DER,
     &schema::Fpkad::KAZ_KAD},
    {&schema::Fkar::YEM, &schema::Fkar::EEM_TAR, &schema::Fkar::YEM_TAR, &schema::Fpkad::EME_DER,
     &schema::Fpkad::EME_KAD},
};

// Working view of one calculation: references only, so r is the form's own SCR and what one step
// writes is seen by the next.
struct Calc {
  DecreeContext& ctx;
  const DecreeVariant& variant;
  DecreeForm& form;
  schema::Fkar& r;
  QString code_text(int group, int code) { return ctx.lookups.code_text(1, group, code); }
  void article(int n) { r.KAN_MAD = code_text(32, n); }
  int cadre_degree() const { return r.EKD.trimmed().toInt(); }
  // The duty title, 0 without a cadre record.
  qint64 duty_title() const { return form.cadre ? form.cadre->GOR_UNV : 0; }
  void new_dates(const QDate& d) { r.YGA_TAR = r.YKH_TAR = r.YEM_TAR = d; }
};

// Applies a track rule to GA, KHA and EM in turn; `after` sees each track's advance.
void apply_rule(Calc& c, Rule rule, const QString& kha_warning,
                const std::function<void(int track, Advance, qint64 step)>& after = {}) {
  // Without a cadre record the tracks have no starting point, so values, dates and warnings are
  // all skipped.
  if (rule == Rule::none || !c.form.cadre) return;
  for (int i = 0; i < 3; ++i) {
    const Track& t = tracks[i];
    const qint64 d = (*c.form.cadre).*t.degree, k = (*c.form.cadre).*t.step;
    const TrackOutcome o = track_outcome(rule, {d, k, c.r.*t.old_date}, c.cadre_degree(), c.form.BUGUN);
    if (o.warn) c.ctx.show_message(i == 1 && !kha_warning.isEmpty() ? kha_warning : track_warnings[i]);
    // The value and the date are set independently; without an advance the value filled in earlier
    // stays.
    if (o.advance != Advance::none) c.r.*t.value = degree_step(o.degree, o.step);
    if (o.date) c.r.*t.new_date = *o.date;
    // Called for a track without an advance too, and with the step before the advance, not the new
    // one.
    if (after) after(i, o.advance, k);
  }
}

// ---------------------------------------------------------------- steps of their own

void kind1(Calc& c) {
  const int title = c.form.KAD_UNV;
  // Both ends of the range count. Outside it KIM_AC is emptied, replacing the header's text.
  const bool own_text = title >= c.variant.kind1_kim_ac_from && title <= c.variant.kind1_kim_ac_to;
  c.r.KIM_AC = own_text ? c.variant.kind1_kim_ac : QString();
  const int n = kind1_article(title, c.variant.kind1_default_article, c.variant.kind1_article31_to);
  if (n != 0) c.article(n);
  c.r.YKD.clear();
}

// A person without a cadre record has title 0 and so gets article 6.
void kind2(Calc& c) { c.article(c.form.KAD_UNV >= 200 ? 1 : 6); }

void kind5(Calc& c) {
  c.r.YGOR2 = text::clip_white(c.r.YGOR2) + QStringLiteral(" (ASİL)");
  c.r.EGOR2 = text::clip_white(c.r.EGOR2) + QStringLiteral(" (ADAY)");
  std::tie(c.r.NOT1, c.r.NOT2) = candidate_service_lines(c.r.EGA_TAR, c.r.YGA_TAR);
}

void kind8(Calc& c) {
  // The leave that ends last; a leave without an end sorts before every other.
  const auto leave = c.ctx.db.rows<schema::Fizin>(
      QStringLiteral("WHERE SIC_NUM = :s AND IZI_KOD = 6 "
                     "ORDER BY BIT_TAR DESC NULLS LAST LIMIT 1"),
      {{QStringLiteral(":s"), c.r.SIC_NUM}});
  // The leave's start becomes the old date and its end the new one on the three tracks; NOT1 below
  // reads them back, so it must come later.
  if (!leave.empty()) {
    c.r.EGA_TAR = c.r.EKH_TAR = c.r.EEM_TAR = leave.front().BAS_TAR;
    c.new_dates(leave.front().BIT_TAR);
  } else {
    c.ctx.show_message(QStringLiteral("Personele ait ücretsiz izin bulunamadı.."));
  }
  c.r.NOT1 = text::clip_white(frame::duration_text(c.r.EGA_TAR, c.r.YGA_TAR)) +
             QStringLiteral(" süre ile ücretsiz izin kullanılması nedeniyle;");
  c.r.NOT2 = QStringLiteral("Terfi Tarihi : GA:     , KHA:     , EM:   ");
}

void kind9(Calc& c) {
  c.r.NOT1 = text::day_month_year(c.r.EGA_TAR) + "-" + text::day_month_year(c.r.YGA_TAR) +
             QStringLiteral(" tarihleri arasında Üniv.de geçen ") +
             text::clip_white(frame::duration_text(c.r.EGA_TAR, c.r.YGA_TAR)) + QStringLiteral(" hizmeti ile,");
  schema::Fask military;
  military.SIC_NUM = c.r.SIC_NUM;
  // Any status but ok counts as no military service and leaves NOT2 and NOT3 unwritten here.
  if (c.ctx.db.get(military) != db::status::ok) {
    c.ctx.show_message(QStringLiteral("Askerlik hizmeti bulunamadı.."));
  } else {
    c.r.NOT2 = text::short_day_month_year(military.BAS_TAR) + QStringLiteral(" - ") +
               text::short_day_month_year(military.BIT_TAR) + QStringLiteral(" tarihleri arasında askerlikte geçen hizmeti");
    c.r.NOT3 = QStringLiteral("değerlendirilmiş olup, Terfi Tarihi:");
  }
  c.r.AC2 = QStringLiteral("Terfi Tarihi");
}

// The article of a term extension by the duty title; other titles keep article 8.
void article_by_duty_title(Calc& c, int for_106) {
  // The qualifier is needed: the plain name would find this function, not the rule in decrees. A
  // result of 0 keeps the header's article.
  if (const int n = decrees::article_by_duty_title(c.duty_title(), for_106)) c.article(n);
}

void kind10(Calc& c) {
  article_by_duty_title(c, c.variant.kind10_article_for_106);
  c.r.YKD = c.r.EKD;
}

void keep_cadre_degree(Calc& c) { c.r.YKD = c.r.EKD; }

void kind14(Calc& c) {
  c.r.YKAD = QStringLiteral("Doçent");
  c.r.YKD.clear();
  if (c.form.cadre) {
    for (const Track& t : tracks) {
      const qint64 d = (*c.form.cadre).*t.degree, k = (*c.form.cadre).*t.step;
      // A pair outside the table leaves the track as copied; the warning below asks to check it.
      if (const auto pair = associate_professor_pair(int(d), int(k))) {
        c.r.*t.value = degree_step(pair->first, pair->second);
        // Of the tracks that meet the test, the last in GA, KHA, EM order wins. With a pair found,
        // 1/2 passes by its degree and 3/4 by its step, while 3/2 does not.
        if (d <= 1 || k >= 4) c.form.conversion_value = c.r.*t.value;
      }
    }
  }
  c.ctx.show_message(check_new_degrees);
}

void kind15(Calc& c) {
  c.r.YKAD = QStringLiteral("Profesör");
  c.r.YKD = QStringLiteral("1");
}

void kind16(Calc& c) {
  c.r.YKAD = QStringLiteral("Yardımcı Doçent");
  c.r.YKD.clear();
  c.r.YGA = c.r.YKH;
}

void kind22(Calc& c) {
  article_by_duty_title(c, 21);
  // Called here because the callback is needed, which the shared call in apply_kind_row does not
  // pass.
  apply_rule(c, Rule::masters, {}, [&](int track, Advance advance, qint64 step) {
    // GA counts at any step, KHA and EM only from step 3, so an advance of KHA from step 2 leaves
    // the article alone. A later track overwrites an earlier one's choice.
    if (advance == Advance::none || (track > 0 && step < 3)) return;
    c.form.article_switch = advance == Advance::step ? 1 : 2;
    pick_law_article_by_title(c.ctx, c.form);
  });
}

// Kinds 23 and 24: the additional indicator, without the header.
void additional_indicator(Calc& c, bool associate) {
  c.form.article_switch = 0;
  c.r.KIM_AC = QStringLiteral("Kendi Kadrosu");
  c.r.SUR_ATA = associate ? QStringLiteral("Doçent Ek Gösterge Değişikliği") : QStringLiteral("Ek Gösterge Değişikliği");
  c.r.AC1 = QStringLiteral("Ek Göst.Değ.Tar.");
  c.r.AC2 = associate ? QStringLiteral("Doçent Unvan Alış Tarihi") : QStringLiteral("Unvan Alış Tarihi");
  c.r.KAR_TAR = c.form.BUGUN;
  const QDate title_date = c.form.cadre ? c.form.cadre->UNV_TAR : QDate();
  c.r.EGA_TAR = c.r.EKH_TAR = c.r.EEM_TAR = title_date;
  // Kind 24 takes the qualification date; kind 23 adds four years, so a title date in 2018 gives
  // 2022.
  c.new_dates(associate ? c.form.qualification_date : plus_years(title_date, 4));
  c.r.KHAGOS_Y = c.r.EMEGOS_Y = associate ? QStringLiteral("4800") : QStringLiteral("6400");
  c.r.KAN_MAD = c.ctx.lookups.load_code_texts(1, 32, 56).mana[0];
  c.r.ATA1 = c.ctx.lookups.load_code_texts(1, 55, associate ? 24 : 23).mana[1];
}

// ---------------------------------------------------------------- the kinds' table

// The kind's own part beside its shared header: the approval sentence's ending and its own steps.
struct KindRow {
  int kind;
  QString suffix;
  void (*own)(Calc&);  // after the header, before the track rule
};

// The endings follow the vowels of the Turkish noun before them. kind_rows copies both strings at
// start-up, so they must be defined above it.
const QString ni = QStringLiteral("ni olurlarınıza arz ederim.");
const QString ni_dotless = QStringLiteral("nı olurlarınıza arz ederim.");

// A kind needs both a row here and a kind_header entry, which apply_kind_row dereferences
// untested. A null own leaves the work to the header and the track rule.
const KindRow kind_rows[] = {
    {1, ni, kind1},
    {2, ni, kind2},
    {3, ni, nullptr},
    {5, QStringLiteral("sini olurlarınıza arz ederim."), kind5},
    {6, ni, nullptr},
    {7, ni, nullptr},
    {8, QStringLiteral("nü olurlarınıza arz ederim."), kind8},
    {9, ni, kind9},
    {10, ni_dotless, kind10},
    {11, ni, keep_cadre_degree},
    {12, ni, keep_cadre_degree},
    {13, ni, keep_cadre_degree},
    {14, ni_dotless, kind14},
    {15, ni_dotless, kind15},
    {16, ni_dotless, kind16},
    {22, ni, kind22},
};

void apply_kind_row(Calc& c, const KindRow& row) {
  const KindHeader& h = *kind_header(row.kind);
  if (!h.first_message.isEmpty()) c.ctx.show_message(h.first_message);
  // Cleared first because kind22 sets it only on a qualifying advance; a repeated calculation
  // would otherwise keep the old choice.
  if (row.kind == 22) c.form.article_switch = 0;
  c.r.KIM_AC = h.KIM_AC;
  c.r.SUR_ATA = c.code_text(55, int(c.r.KAR_TUR));
  c.r.AC1 = h.new_caption;
  c.r.KAR_TAR = c.form.BUGUN;
  if (h.dates == NewDates::today) c.new_dates(c.form.BUGUN);
  // Without a cadre record this blanks the three new dates. Values of h.dates other than these two
  // leave them as filled in.
  if (h.dates == NewDates::term_end) c.new_dates(c.form.cadre ? c.form.cadre->SON_TAR : QDate());
  if (h.article != 0) c.article(h.article);
  // No blank before the suffix, as it is the ending of the word SUR_ATA closes with.
  c.r.ATA1 = text::clip_white(c.form.opening_phrase) + " " + text::clip_white(c.r.SUR_ATA) + row.suffix;
  c.r.AC2 = h.old_caption;
  // After the header, so a step can override it, and before the track rule, whose advances have
  // the last word.
  if (row.own) row.own(c);
  apply_rule(c, h.rule, row.kind == 3 || row.kind == 5 ? kha_warning_of_3_and_5 : QString());
}

void apply_kind(Calc& c) {
  const int kind = c.form.kind;
  if (kind == 4) {
    c.ctx.show_message(text::clip_white(c.code_text(55, int(c.r.KAR_TUR))) + QStringLiteral(" durumu için program hazır değil..."));
    return;
  }
  if (kind == 23) return additional_indicator(c, false);
  if (kind == 24) {
    if (c.variant.computes_kind24) additional_indicator(c, true);
    return;
  }
  for (const KindRow& row : kind_rows)
    if (row.kind == kind) return apply_kind_row(c, row);
}

void set_education_fields(const DecreeVariant& variant, DecreeForm& form) {
  schema::Fkar& r = form.SCR;
  copy_education_lines(form.education, {&r.EGI_D1, &r.EGI_D2, &r.EGI_D3, &r.EGI_D4, &r.EGI_D5}, variant.education_lines);
}

}  // namespace

void compute_decree_by_kind(DecreeContext& ctx, const DecreeVariant& variant, DecreeForm& form) {
  Calc c{ctx, variant, form, form.SCR};
  if (form.request == 1 && form.kind != 0) {
    form.SCR.SIC_NUM = form.number;
    form.SCR.AD = ctx.lookups.person_first_name_proper(form.number);
    form.SCR.SOY_AD = ctx.lookups.person_surname(form.number);
    // Must come before apply_kind: it reads the cadre record that the kind steps and the track
    // rules start from.
    fill_decree_person(ctx, variant, form);
    load_decree_education_lines(ctx, variant, form);
    apply_kind(c);
  }
  if (variant.education_on_every_call || form.request == 1) set_education_fields(variant, form);
  // Last, since the steps append to texts and may outgrow their columns; it also runs when
  // changing.
  cut_to_columns(form.SCR);
}

}  // namespace decrees

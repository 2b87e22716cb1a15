// The rows of the decrees with a before and an after state: each kind's own
// steps over the engine's shared header, track rules and conversion.
#include "decrees/ykar_calc.h"

#include <tuple>

#include "platform/text/text_utils.h"
#include "decrees/decree_rules.h"
#include "decrees/decree_text.h"
#include "frame/periods.h"
#include "platform/text/pictures.h"

namespace decrees {

// Works out a decree from a person's records: the cadre record gives the state before, which is
// copied as the state after and then changed by the steps of the decree's kind.
// compute_ykar_decree() runs this in a fixed order: fill(), the education lines, apply_kind(), the
// closing sentences and the cut to the column widths. The steps share the struct C, whose
// reference into the form's record lets a later step build on what an earlier one wrote. Degrees,
// steps and dates are reached through the member pointers of ykar_tracks, so a rule is written
// once for all three tracks.
const YkarVariant yakkar_variant{
    .module = QStringLiteral("yakkar"),
    .register_title = QStringLiteral("YENİ KARARNAME LİSTESİ ( 200 - yakkar )"),
    .form_title = QStringLiteral("KARARNAME KAYDI (200 - yakkar)"),
    .explanation_group = 58,
    .preset_kind = 0,
};

// The administrative flag makes the kinds skip the explanation lists, shortens the cadre unit to
// its main unit and has ATA1 and ATA2 worded differently.
const YkarVariant yidkar_variant{
    .module = QStringLiteral("yidkar"),
    .register_title = QStringLiteral("YENİ İDARİ KARARNAME LİSTESİ ( 200 - yidkar )"),
    .form_title = QStringLiteral("İDARİ PERSONEL KARARNAME KAYDI (yidkar)"),
    .explanation_group = 57,
    .preset_kind = 11,
    .administrative = true,
};

QString administrative_follow_up(const QString& new_title) {
  return QStringLiteral("Bilgilerinizi ve adı geçenin ") + text::clip_white(new_title) +
         QStringLiteral(" olarak görevine başlama tarihinin Rektörlüğümüze bildirilmesini rica ederim.");
}

// Each row holds degree, step and date of the old side, then the same of the new side. The order
// of the rows is a contract: fill() pairs them by position with its cadre columns, and
// apply_rule() treats row 1 as the KAZ track.
const YkarTrack ykar_tracks[3] = {
    {&schema::Ykar::EODE_DER, &schema::Ykar::EODE_KAD, &schema::Ykar::EODE_TAR, &schema::Ykar::YODE_DER,
     &schema::Ykar::YODE_KAD, &schema::Ykar::YODE_TAR},
    {&schema::Ykar::EKAZ_DER, &schema::Ykar::EKAZ_KAD, &schema::Ykar::EKAZ_TAR, &schema::Ykar::YKAZ_DER,
     &schema::Ykar::YKAZ_KAD, &schema::Ykar::YKAZ_TAR},
    {&schema::Ykar::EEME_DER, &schema::Ykar::EEME_KAD, &schema::Ykar::EEME_TAR, &schema::Ykar::YEME_DER,
     &schema::Ykar::YEME_KAD, &schema::Ykar::YEME_TAR},
};

// Joins the wording to the request with the Turkish ending its last letter asks for. "Ek Gösterge
// Değişikliği" ends in i and gives "Ek Gösterge Değişikliğini olurlarınıza arz ederim."
QString ykar_approval_sentence(const QString& wording) {
  const QString w = text::clip_white(wording);
  // The default begins with a blank and is used for any other last letter; the two endings below
  // attach directly to the word.
  QString ending = QStringLiteral(" olurlarınıza arz ederim.");
  // U+0131 is the Turkish dotless ı, a different letter from the i tested next.
  if (w.endsWith(QChar(0x0131))) ending = QStringLiteral("nı olurlarınıza arz ederim.");
  else if (w.endsWith(QLatin1Char('i'))) ending = QStringLiteral("ni olurlarınıza arz ederim.");
  return QStringLiteral("Yukarıda durumu açık olan adı geçenin ") + w + ending;
}

namespace {

using Y = schema::Ykar;

using YTrack = YkarTrack;

// Whole number without an exponent: 4800.0 gives "4800" and 0 gives "0".
QString number_text(double v) { return QString::number(v, 'f', 0); }

// What the steps of a kind work on. It holds references only and r has to be the record inside
// `form`, so it must not outlive the call that made it.
struct C {
  DecreeContext& ctx;
  const YkarVariant& variant;
  YkarForm& form;
  Y& r;
  bool admin() const { return variant.administrative; }
  QString code_text(int group, int code) { return ctx.lookups.code_text(1, group, code); }
  void article(int n) { r.KAN_MAD = code_text(32, n); }
  // Sets all three tracks at once; an empty date clears them.
  void new_dates(const QDate& d) {
    for (const YTrack& t : ykar_tracks) r.*t.new_date = d;
  }
  void old_dates(const QDate& d) {
    for (const YTrack& t : ykar_tracks) r.*t.old_date = d;
  }
  // Without a cadre record the title counts as 0.
  qint64 duty_title() const { return form.cadre ? form.cadre->GOR_UNV : 0; }
  // ACI1 .. ACI8 from the rows from .. from + 7 of the explanation list, by the
  // full key (row numbers past 255), in one statement; a missing row is empty.
  void explanation_rows(int from) {
    QString* lines[] = {&r.ACI1, &r.ACI2, &r.ACI3, &r.ACI4, &r.ACI5, &r.ACI6, &r.ACI7, &r.ACI8};
    for (QString* l : lines) l->clear();
    db::Cursor c = ctx.db.query(
        QStringLiteral("SELECT KOD2, MANA FROM %1 WHERE PKOD = 1 AND KOD1 = :g AND KOD2 >= :a AND KOD2 <= :b")
            .arg(ctx.db.table_ref(schema::Kodlar::def())),
        {{QStringLiteral(":g"), variant.explanation_group}, {QStringLiteral(":a"), from},
         {QStringLiteral(":b"), from + 7}});
    while (c.next() == db::status::ok) *lines[c.int_at(0) - from] = c.text_at(1, 250);
  }
  // The lines from `first` on from the codes 1 .. of the explanation list.
  void explanation_codes(int first) {
    QString* lines[] = {&r.ACI1, &r.ACI2, &r.ACI3, &r.ACI4, &r.ACI5, &r.ACI6, &r.ACI7, &r.ACI8};
    // With first = 3, code 1 goes to ACI3 and code 6 to ACI8. The lines before `first` are left as
    // they are, so a kind can write its own text there.
    for (int i = first; i <= 8; ++i) *lines[i - 1] = code_text(variant.explanation_group, i - first + 1);
  }
  // Reads both dates at the moment of the call, so the new date must have been set before.
  QString service_span(const QString& tail) {
    return text::day_month_year(r.EODE_TAR) + "-" + text::day_month_year(r.YODE_TAR) +
           QStringLiteral(" tarihleri arasında Üniv.de geçen ") + text::clip_white(frame::duration_text(r.EODE_TAR, r.YODE_TAR)) +
           tail;
  }
};

// The track rules over the cadre record; `after` sees each track's advance.
void apply_rule(C& c, TrackRule rule, const QString& kha_warning,
                const std::function<void(int track, Advance, qint64 step)>& after = {}) {
  // Without a cadre record there is no old state to advance from.
  if (rule == TrackRule::none || !c.form.cadre) return;
  for (int i = 0; i < 3; ++i) {
    const YTrack& t = ykar_tracks[i];
    // The outcome is worked out from the old side, the old cadre degree and the form's day, so a
    // kind that replaces old dates must do so before this.
    const TrackOutcome o =
        track_outcome(rule, {c.r.*t.old_degree, c.r.*t.old_step, c.r.*t.old_date}, c.r.EKD, c.form.BUGUN);
    if (o.warn) c.ctx.show_message(i == 1 && !kha_warning.isEmpty() ? kha_warning : track_warnings[i]);
    // Without an advance the degree and step copied by fill() stand. The date is decided
    // separately below and may change all the same.
    if (o.advance != Advance::none) {
      c.r.*t.new_degree = o.degree;
      c.r.*t.new_step = o.step;
    }
    if (o.date) c.r.*t.new_date = *o.date;
    // Called for each track, also for one that did not advance, and with the old step, not the new
    // one.
    if (after) after(i, o.advance, c.r.*t.old_step);
  }
}

// ---------------------------------------------------------------- the kinds' own steps

void kind1(C& c) {
  c.article(kind1_article(c.form.KAD_UNV, 12, 109));
  c.r.YKD = 0;
}

void kind5(C& c) {
  c.r.YGORBIR = text::clip_white(c.r.YGORBIR) + QStringLiteral(" (ASİL)");
  c.r.EGORBIR = text::clip_white(c.r.EGORBIR) + QStringLiteral(" (ADAY)");
  std::tie(c.r.ACI1, c.r.ACI2) = candidate_service_lines(c.r.EODE_TAR, c.r.YODE_TAR);
  if (!c.admin()) c.explanation_codes(3);
}

void kind8(C& c) {
  // The unpaid leave that ends last.
  const auto leave = c.ctx.db.rows<schema::Fizin>(
      QStringLiteral("WHERE SIC_NUM = :s AND IZI_KOD = 6 "
                     "ORDER BY BIT_TAR DESC NULLS LAST LIMIT 1"),
      {{QStringLiteral(":s"), c.r.SIC_NUM}});
  QString span;
  // The leave's start and end become the old and new dates of all tracks, and the length is then
  // taken from those dates. A leave without an end date sorts last, so it is used only when there
  // is no other.
  if (!leave.empty()) {
    c.old_dates(leave.front().BAS_TAR);
    c.new_dates(leave.front().BIT_TAR);
    span = text::clip_white(frame::duration_text(c.r.EODE_TAR, c.r.YODE_TAR));
  } else {
    // No leave was found: the dates stay as they were and the length in ACI1 stays empty.
    c.ctx.show_message(QStringLiteral("Personele ait ücretsiz izin bulunamadı.."));
  }
  c.r.ACI1 = span + QStringLiteral(" süre ile ücretsiz izin kullanılması nedeniyle;");
  c.r.ACI2 = QStringLiteral("Terfi Tarihi : GA:     , KHA:     , EM:   ");
  if (!c.admin()) c.explanation_codes(3);
}

void kind9(C& c) {
  c.r.YGORBIR = text::clip_white(c.r.YGORBIR);
  c.r.EGORBIR = text::clip_white(c.r.EGORBIR);
  c.r.ACI1 = c.service_span(QStringLiteral(" hizmeti ile,"));
  schema::Fask military;
  military.SIC_NUM = c.r.SIC_NUM;
  if (c.ctx.db.get(military) != db::status::ok) {
    c.ctx.show_message(QStringLiteral("Askerlik hizmeti bulunamadı.."));
  } else {
    c.r.ACI2 = text::day_month_year(military.BAS_TAR) + QStringLiteral(" - ") + text::day_month_year(military.BIT_TAR) +
               QStringLiteral(" tarihleri arasında askerlikte geçen hizmeti");
    c.r.ACI3 = QStringLiteral("değerlendirilmiş olup, Terfi Tarihi:");
  }
  if (!c.admin()) c.explanation_codes(4);
}

void kind10(C& c) {
  // A result of 0 means no article for this duty title, and the one already set stays.
  if (const int n = article_by_duty_title(c.duty_title(), 7)) c.article(n);
  c.r.YKD = c.r.EKD;
}

void keep_cadre_degree(C& c) { c.r.YKD = c.r.EKD; }

// Reads each old degree and step as a pair and writes the converted pair to the new side. As the
// old side is not touched, the result does not depend on the order of the tracks.
void kind14(C& c) {
  c.r.YKADUNV = QStringLiteral("Doçent");
  c.r.YKD = 0;
  if (!c.admin()) c.explanation_rows(141);
  // A pair off the conversion table keeps the track as copied; the hint asks to check it.
  for (const YTrack& t : ykar_tracks)
    if (const auto pair = associate_professor_pair(int(c.r.*t.old_degree), int(c.r.*t.old_step))) {
      c.r.*t.new_degree = pair->first;
      c.r.*t.new_step = pair->second;
    }
  c.ctx.show_message(check_new_degrees);
}

void kind15(C& c) {
  c.r.YKADUNV = QStringLiteral("Profesör");
  c.r.YKD = 1;
  if (!c.admin()) c.explanation_rows(151);
}

// The ODE track takes over the new degree and step of the KAZ track but keeps its own date. The
// explanations are rows 161 to 168.
void kind16(C& c) {
  c.r.YKADUNV = QStringLiteral("Yardımcı Doçent");
  c.r.YKD = 0;
  c.r.YODE_DER = c.r.YKAZ_DER;
  c.r.YODE_KAD = c.r.YKAZ_KAD;
  if (!c.admin()) c.explanation_rows(161);
}

// Runs the track rule itself, because this is the kind that needs to look at each track's advance.
void kind22(C& c) {
  if (const int n = article_by_duty_title(c.duty_title(), 21)) c.article(n);
  // The academic title check only warns and keeps the duty title's article;
  // on the administrative decree the last check's article stands.
  apply_rule(c, TrackRule::masters, {}, [&](int track, Advance advance, qint64 step) {
    // The first track is checked on any advance, the other two only from old step 3 on: a KAZ
    // track advancing from step 2 is passed over.
    if (advance == Advance::none || (track > 0 && step < 3)) return;
    const QString article = text::law_article_for_title(c.form.KAD_UNV, advance == Advance::step ? 1 : 2,
                                                        c.ctx.lookups.code_text_fn(), c.ctx.show_message);
    if (c.admin()) c.r.KAN_MAD = article;
  });
}

// Serves kinds 23 and 24, which apply_kind() sends here without going through the table, so the
// wording and captions are set here as well.
void additional_indicator(C& c, bool associate) {
  c.r.KIM_AC = own_cadre_text;
  c.r.SUR_ATA = associate ? QStringLiteral("Doçent Ek Gösterge Değişikliği") : QStringLiteral("Ek Gösterge Değişikliği");
  c.r.YACI = QStringLiteral("Ek Göst.Değ.Tar.");
  c.r.EACI = associate ? QStringLiteral("Doçent Unvan Alış Tarihi") : QStringLiteral("Unvan Alış Tarihi");
  // Without a cadre record the date is empty, and the old dates are cleared with it.
  const QDate title_date = c.form.cadre ? c.form.cadre->UNV_TAR : QDate();
  c.old_dates(title_date);
  // Without a level-17 graduation the associate professor's new dates stay empty.
  c.new_dates(associate ? c.form.education_17_date : plus_years(title_date, 4));
  const QString figure = associate ? QStringLiteral("4800") : QStringLiteral("6400");
  // The same figure goes to two text columns and, as a number, to ODEGOS_Y.
  c.r.KHAGOS_Y = c.r.EMEGOS_Y = figure;
  c.r.ODEGOS_Y = figure.toDouble();
  if (c.admin()) {
    c.r.KAN_MAD = c.code_text(32, 56);
    c.r.ATA1 = c.ctx.lookups.code_text2(1, 55, associate ? 24 : 23);
  } else if (!associate) {
    c.explanation_rows(231);
  }
}

// ATA1 of the administrative decree: the lead-in, the wording and the ending
// the kind asks for; kind 4 sets none.
void administrative_approval(C& c) {
  struct Ending {
    std::initializer_list<int> kinds;
    const char* text;
  };
  // Each kind of ykar_kinds stands in exactly one of these groups. A kind added to that table
  // needs a place here too, or its administrative decree gets no ATA1.
  static const Ending endings[] = {
      {{1, 2, 3, 6, 7, 9, 11, 12, 13, 22}, "ni olurlarınıza arz ederim."},
      {{5}, "sini olurlarınıza arz ederim."},
      {{8}, "nü olurlarınıza arz ederim."},
      {{10, 14, 15, 16}, "nı olurlarınıza arz ederim."},
  };
  for (const Ending& e : endings)
    for (int k : e.kinds)
      if (k == c.form.kind) c.r.ATA1 = administrative_lead_in + u' ' + text::clip_white(c.r.SUR_ATA) + QString::fromUtf8(e.text);
}

// One row per kind that follows the common path; `own` is null when the kind has no steps of its
// own.
struct YkarKind {
  int kind;
  int article;  // 0: the shared header's, or the kind's own steps choose it
  void (*own)(C&);
};

// Kinds 4, 23, 24 and 25 are missing here because the switch in apply_kind() deals with them and
// returns first.
const YkarKind ykar_kinds[] = {
    {1, 0, kind1},  {2, 6, nullptr},  {3, 0, nullptr},  {5, 0, kind5},   {6, 0, nullptr},  {7, 0, nullptr},
    {8, 0, kind8},  {9, 0, kind9},    {10, 0, kind10},  {11, 0, keep_cadre_degree},        {12, 0, keep_cadre_degree},
    {13, 0, keep_cadre_degree},       {14, 0, kind14},  {15, 0, kind15}, {16, 0, kind16},  {22, 0, kind22},
};

// Applies one kind: the special kinds leave through the switch, the others take header, own steps
// and track rule in that order. A kind found in neither place changes nothing.
void apply_kind(C& c) {
  const int kind = c.form.kind;
  switch (kind) {
    case 4:
      c.ctx.show_message(text::clip_white(c.code_text(55, int(c.r.KAR_TUR))) + QStringLiteral(" durumu için program hazır değil..."));
      return;
    case 23: return additional_indicator(c, false);
    case 24: return additional_indicator(c, true);
    case 25:
      if (!c.admin()) c.explanation_rows(251);
      return;
    default: break;
  }
  for (const YkarKind& row : ykar_kinds) {
    if (row.kind != kind) continue;
    // The result is used without a test, so each kind of the table must have a header.
    const KindHeader& h = *kind_header(kind);
    if (!h.first_message.isEmpty()) c.ctx.show_message(h.first_message);
    // The wording follows the code in KAR_TUR. It must be set before administrative_approval(),
    // which builds ATA1 from it.
    c.r.SUR_ATA = c.code_text(55, int(c.r.KAR_TUR));
    c.r.YACI = h.new_caption;
    c.r.EACI = h.old_caption;
    c.r.KIM_AC = h.KIM_AC;
    if (h.dates == NewDates::today) c.new_dates(c.form.BUGUN);
    // Without a cadre record there is no end of term, and the new dates are cleared.
    if (h.dates == NewDates::term_end) c.new_dates(c.form.cadre ? c.form.cadre->SON_TAR : QDate());
    // The table's article goes before the header's; 0 in both leaves the choice to the kind's own
    // steps.
    int article = row.article ? row.article : h.article;
    // On the administrative decree the cadre title decides for kind 2: title 150 gives article 6,
    // title 200 gives article 1.
    if (kind == 2 && c.admin()) article = c.form.KAD_UNV < 200 ? 6 : 1;
    if (article) c.article(article);
    // Runs before the track rule, which reads the old dates a kind may have replaced, as kind 8
    // does.
    if (row.own) row.own(c);
    apply_rule(c, h.rule, kind == 3 || kind == 5 ? kha_warning_of_3_and_5 : QString());
    if (c.admin()) administrative_approval(c);
    return;
  }
}

// Clears both sides for a person without a cadre record. Otherwise a second fill of the same form
// would leave the earlier person's titles, units and tracks standing.
void empty_cadre_side(YkarForm& form) {
  Y& r = form.SCR;
  for (QString* s : {&r.EKADUNV, &r.YKADUNV, &r.EKADBIR, &r.YKADBIR, &r.EGORBIR, &r.YGORBIR, &r.KHAGOS_E, &r.KHAGOS_Y,
                     &r.EMEGOS_E, &r.EMEGOS_Y})
    s->clear();
  for (const YTrack& t : ykar_tracks) {
    r.*t.old_degree = r.*t.old_step = r.*t.new_degree = r.*t.new_step = 0;
    r.*t.old_date = r.*t.new_date = QDate();
  }
  r.EKD = r.YKD = 0;
  r.ODEGOS_E = r.ODEGOS_Y = 0;
  r.GOR_ANA = r.GOR_ALT = 0;
  form.cadre_unit_texts = {};
}

}  // namespace

namespace {

// The fill with the identity row it read, for the names of a new decree.
std::optional<schema::Pnk> fill(DecreeContext& ctx, YkarForm& form, bool administrative) {
  Y& r = form.SCR;
  // Reset before any read, so that a failed lookup cannot leave the rules working with an earlier
  // person's cadre.
  form.KAD_UNV = 0;
  form.cadre.reset();
  schema::Pnk person;
  person.SIC_NUM = r.SIC_NUM;
  const bool has_person = ctx.db.get(person) == db::status::ok;
  std::optional<schema::Pnk> read;
  if (has_person) read = person;
  r.DOG_YY = has_person ? text::day_month_year(person.DOG_TAR) + QStringLiteral(" - ") + person.DOG_YER : QString();
  r.TC_NUM = has_person ? person.TC_NUM : QString();

  schema::Fpkad c;
  c.SIC_NUM = r.SIC_NUM;
  if (ctx.db.get(c) != db::status::ok) {
    ctx.show_message(QStringLiteral("Bu kişi kayıtlı değildir..."));
    empty_cadre_side(form);
    // The identity is still returned, so a person without a cadre record gets the right name on
    // the decree.
    return read;
  }
  form.cadre = c;
  r.EKADUNV = text::clip_white(ctx.lookups.title_name(int(c.KAD_UNV)));
  // Titles above 200 show their class code in brackets: 201 gets one, 200 does not.
  if (c.KAD_UNV > 200) r.EKADUNV += QStringLiteral(" (") + text::clip_white(ctx.lookups.title_class_code(int(c.KAD_UNV))) + " )";
  form.KAD_UNV = int(c.KAD_UNV);
  r.GOR_ANA = c.GOR_ANA;
  r.GOR_ALT = c.GOR_ALT;
  r.YKADUNV = r.EKADUNV;

  const frame::UnitNames duty = ctx.lookups.unit_name_path(int(c.GOR_ANA), int(c.GOR_ALT), int(c.GOR_ABD));
  r.EGORBIR = text::clip_white(duty.main) + " " + text::clip_white(duty.sub);
  if (c.GOR_ABD != 0) r.EGORBIR += " " + text::clip_white(duty.department) + QStringLiteral(" A.B.D. ");
  r.YGORBIR = r.EGORBIR;

  const frame::UnitNames unit = ctx.lookups.unit_name_path(int(c.KAD_ANA), int(c.KAD_ALT), int(c.KAD_ABD));
  const QString l1 = text::clip_white(unit.main), l2 = text::clip_white(unit.sub);
  QString l3 = text::clip_white(unit.department);
  if (administrative) {
    r.EKADBIR = r.YKADBIR = l1;
  } else {
    r.EKADBIR = r.YKADBIR = l1 + " " + l2 + " " + l3;
    // Added after the joined line is built, so the abbreviation appears only in the separate unit
    // texts.
    if (!l3.isEmpty()) l3 += QStringLiteral(" A.B.D.");
    form.cadre_unit_texts = {l1, l2, l3, l1, l2, l3};
  }

  r.KHAGOS_E = r.KHAGOS_Y = number_text(c.KHA_GOS);
  r.ODEGOS_E = r.ODEGOS_Y = c.ODE_GOS;
  r.EMEGOS_E = r.EMEGOS_Y = number_text(c.EME_GOS);
  r.EKD = r.YKD = c.KAD_DER;
  // These three arrays must keep the order of ykar_tracks, as the loop below pairs them by
  // position.
  const qint64 schema::Fpkad::*degrees[3] = {&schema::Fpkad::ODE_DER, &schema::Fpkad::KAZ_DER, &schema::Fpkad::EME_DER};
  const qint64 schema::Fpkad::*steps[3] = {&schema::Fpkad::ODE_KAD, &schema::Fpkad::KAZ_KAD, &schema::Fpkad::EME_KAD};
  const QDate schema::Fpkad::*dates[3] = {&schema::Fpkad::ODE_TAR, &schema::Fpkad::KAZ_TAR, &schema::Fpkad::EME_TAR};
  for (int i = 0; i < 3; ++i) {
    const YTrack& t = ykar_tracks[i];
    // The new side starts as a copy of the old one, so whatever a kind does not touch shows as
    // unchanged.
    r.*t.old_degree = r.*t.new_degree = c.*degrees[i];
    r.*t.old_step = r.*t.new_step = c.*steps[i];
    r.*t.old_date = r.*t.new_date = c.*dates[i];
  }
  // Made before the kind's steps run, so it carries the title taken from the cadre record.
  if (administrative) r.ATA2 = administrative_follow_up(r.YKADUNV);
  return read;
}

}  // namespace

// Refreshes identity, units and tracks without applying a kind; the identity row that fill()
// returns is not needed here.
void fill_ykar_from_person(DecreeContext& ctx, YkarForm& form, const YkarVariant& variant) {
  fill(ctx, form, variant.administrative);
}

// Also keeps the level-17 graduation date, which kind 24 uses for its new dates.
void load_ykar_education_lines(DecreeContext& ctx, YkarForm& form) {
  EducationLines e = education_lines(ctx.db, form.SCR.SIC_NUM, 170, true, true);
  form.education = std::move(e.lines);
  form.education_17_date = e.level17;
}

void compute_ykar_decree(DecreeContext& ctx, const YkarVariant& variant, YkarForm& form) {
  C c{ctx, variant, form, form.SCR};
  // The decree is worked out only for request 1 with a kind chosen. Any other call just copies the
  // education lines and cuts the texts.
  if (form.request == 1 && form.kind != 0) {
    form.SCR.SIC_NUM = form.number;
    // The names as the lookups give them, from the identity row the fill reads.
    const std::optional<schema::Pnk> person = fill(ctx, form, variant.administrative);
    // The first name is put into proper case with Turkish letters, the surname is taken as stored,
    // and "---" marks a number without an identity row.
    form.SCR.AD = person ? text::turkish_proper_case(person->PER_ADI) : QStringLiteral("---");
    form.SCR.SOY_AD = person ? person->SOY_ADI : QStringLiteral("---");
    // Must come before apply_kind(), because kind 24 reads the graduation date loaded here.
    load_ykar_education_lines(ctx, form);
    apply_kind(c);
    // The administrative decree keeps the follow-up line of the fill; its kind set ATA1.
    if (!variant.administrative) {
      form.SCR.ATA1 = ykar_footnote;
      // The sentence is built from the wording the kind has just set, so it cannot be made
      // earlier.
      form.SCR.ATA2 = ykar_approval_sentence(form.SCR.SUR_ATA);
    }
  }
  Y& r = form.SCR;
  copy_education_lines(form.education, {&r.EGI_D1, &r.EGI_D2, &r.EGI_D3, &r.EGI_D4, &r.EGI_D5}, 5);
  // Comes last, so that every text put together above is cut to what its column holds.
  cut_to_columns(form.SCR);
}

}  // namespace decrees

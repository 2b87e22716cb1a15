/*
 * Turns one person's stored rows into the read-only figures shown beside the cadre record.
 * load_cadre_panels runs the reads in sequence, passes the rows through the style and date
 * functions and returns one filled CadrePanels; load_duties is also usable alone for a person who
 * has no cadre record. The caller hands in today's date, so the colours, the reminder and the
 * totals of one load agree with each other. Failed reads do not stop the load: the first bad
 * status is kept beside whatever was read. total_rows is a fixed table from which the screen both
 * builds and fills its totals grid.
 */
#include "person/qpr_panels.h"

#include "platform/text/text_utils.h"
#include "frame/service_totals.h"
#include "frame/outbox.h"
#include "reference/cadre_counts.h"
#include "platform/text/pictures.h"

namespace person {


// TTAR tells which date of the line counts: with 1 the start stays white and the end is greyed,
// with 2 it is the other way round. A line with 0 has neither date marked and turns red on both
// sides; another value leaves both cells without a colour.
void line_styles(qint64 ttar, int& start_style, int& end_style) {
  switch (ttar) {
    case 0: start_style = end_style = panel_style::red; break;
    case 1: start_style = panel_style::white; end_style = panel_style::second; break;
    case 2: start_style = panel_style::second; end_style = panel_style::white; break;
    default: start_style = end_style = panel_style::none; break;
  }
}

// The comparison runs on whole days left. With today on 1 March, an end on 1 April leaves 31 days
// and stays white, 31 March leaves 30 and turns to the second style, and 1 March itself leaves 0
// and is already red.
int duty_style(const QDate& end, const QDate& today) {
  if (!end.isValid()) return panel_style::red;
  const qint64 left = today.daysTo(end);
  if (left > 30) return panel_style::white;
  if (left >= 1) return panel_style::second;
  return panel_style::red;
}

// Plain day arithmetic, without regard to leap years or real month lengths. 4 years, 2 months and
// 10 days add 1460 + 60 + 10 = 1530 days, and one year from 1 January 2020 ends on 31 December
// 2020. An invalid start gives an invalid end, which specialisation_reminder takes as nothing to
// remind of.
QDate specialisation_end(const QDate& start, qint64 years, qint64 months, qint64 days) {
  if (!start.isValid()) return {};
  return start.addDays(years * 365 + months * 30 + days);
}

// Builds the reminder from the signed number of days between today and the end: positive while the
// period runs, negative once it is over. Without a valid end the default Reminder comes back,
// which is hidden and empty.
Reminder specialisation_reminder(const QDate& s, const QDate& e, const QDate& today) {
  Reminder r;
  if (!e.isValid()) return r;
  const qint64 left = today.daysTo(e);
  if (left > 0 && left < 31) r.text = QStringLiteral("Bitime ") + QString::number(left) + QStringLiteral(" gün kaldı..");
  if (left < 0 && -left < 31) r.text = QStringLiteral("Süre ") + QString::number(-left) + QStringLiteral(" gün geçti..");
  // A period that has begun and has more than 31 days left gets the same wording plus the icon. It
  // cannot overlap the case of 1 to 30 days left, so the two never compete for the text.
  if (s.isValid() && s < today && today < e.addDays(-31)) {
    r.text = QStringLiteral("Bitime ") + QString::number(left) + QStringLiteral(" gün kaldı..");
    r.ok_icon = true;
  }
  // The reminder outlives the period by 31 days: it still shows on the 31st day after the end and
  // is gone on the 32nd.
  r.visible = !(e.addDays(31) < today);
  return r;
}

// The rows come back by value even when the read breaks off, so the caller may hold a partial list
// and has to look at code to know. The status pointer may be null for callers that do not care.
std::vector<DutyLine> load_duties(db::Database& db, frame::Lookups&, qint64 sic_num, const QDate& today, int* code) {
  // The appointment manner's text comes with the rows, so no duty costs a query of its own.
  const db::TableDef& def = schema::Fidgor::def();
  // The LEFT JOIN keeps duties whose ASA_VEK is 0 or has no code text; an inner join would drop
  // them from the panel. Their appointment text simply ends up empty.
  db::Cursor c = db.query(QStringLiteral("SELECT %1, k.MANA FROM fidgor f LEFT JOIN kodlar k ON k.PKOD = 1 AND "
                                         "k.KOD1 = 23 AND k.KOD2 = f.ASA_VEK AND f.ASA_VEK <> 0 "
                                         "WHERE f.SIC_NUM = :s ORDER BY f.BAS_TAR NULLS FIRST, f.UNV_KOD")
                              .arg(reference::joined_columns(def, QStringLiteral("f"))),
                          {{QStringLiteral(":s"), sic_num}});
  std::vector<DutyLine> out;
  int st;
  while ((st = c.next()) == db::status::ok) {
    DutyLine d;
    d.row = reference::joined_row<schema::Fidgor>(c, 0);
    // MANA is selected behind the record's own columns, so its index equals the number of columns
    // of the table definition and moves along when a column is added there.
    d.appointment = text::clip_blanks(c.value(int(def.columns.size())).toString()).left(10);
    d.style = duty_style(d.row.BIT_TAR, today);
    out.push_back(std::move(d));
  }
  // Running out of rows is the normal way for the loop to end, so it is reported as ok; a
  // different status is a real failure and goes out unchanged.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// The reads are independent of each other, so a failure in one leaves its panel short and the rest
// are still filled. The caller sees the failure only through the code in the result.
CadrePanels load_cadre_panels(db::Database& db, frame::Lookups& lookups, const schema::Fpkad& p, const QDate& today) {
  CadrePanels out;
  const db::Binds person{{QStringLiteral(":s"), p.SIC_NUM}};
  // Keeps the first failure: later ones find out.code already set and are dropped.
  auto note = [&](int st) {
    if (st != db::status::ok && out.code == db::status::ok) out.code = st;
  };
  // One status variable serves the reads below in turn, so it has to be noted before the next read
  // overwrites it.
  int st = 0;

  // From whom the person's numbered position was opened.
  db::Cursor kim = db.query(QStringLiteral("SELECT AD_KIM FROM pdef WHERE ANA_K = :a AND ALT_K = :b AND ABD_K = :c "
                                           "AND UNV_KOD = :u AND KAD_DER = :d AND SIC_NUM = :s ORDER BY SIR_NUM"),
                            {{QStringLiteral(":a"), p.KAD_ANA}, {QStringLiteral(":b"), p.KAD_ALT},
                             {QStringLiteral(":c"), p.KAD_ABD}, {QStringLiteral(":u"), p.KAD_UNV},
                             {QStringLiteral(":d"), p.KAD_DER}, {QStringLiteral(":s"), p.SIC_NUM}});
  while ((st = kim.next()) == db::status::ok) out.KIM_ACI = text::clip_blanks(kim.value(0).toString()).left(40);
  // Rows overwrite KIM_ACI as they come, so the one with the highest SIR_NUM stands. A cursor loop
  // finishes with end_of_data, which must be filtered out here or note would record it as a
  // failure.
  if (st != db::status::end_of_data) note(st);

  int n = 0;
  for (const auto& r : db.rows<schema::Fiht>(QStringLiteral("WHERE SIC_NUM = :s ORDER BY BAS_TAR NULLS FIRST"), person, &st)) {
    // The end date is worked out from the start and the three lengths and is not read from the
    // row. The number is a running count in order of start date.
    out.specialisation.push_back({++n, r.BAS_TAR, specialisation_end(r.BAS_TAR, r.YIL, r.AY, r.GUN), r.YIL, r.AY, r.GUN});
  }
  note(st);
  // back() needs at least one element. Because the rows are sorted by start, the last one is the
  // period that began latest, and the reminder speaks of that one.
  if (!out.specialisation.empty())
    out.reminder = specialisation_reminder(out.specialisation.back().start, out.specialisation.back().end, today);

  // The second branch: the last period read, empty when its branch is not found.
  db::Cursor branch = db.query(QStringLiteral("SELECT b.HIZ_ADI, f.BAS_TAR, f.BIT_TAR, b.BD_H FROM fpbd f "
                                              "LEFT JOIN fbd b ON b.ANA_H = f.ANA_H AND b.ALT_H = f.ALT_H "
                                              "AND b.ABD_H = f.ABD_H AND b.BD_H = f.BD_H "
                                              "WHERE f.SIC_NUM = :s ORDER BY f.BAS_TAR NULLS FIRST"),
                               person);
  auto day = [](const QVariant& v) {
    const QDate d = db::to_date(v);
    return text::day_month_year(d);
  };
  while ((st = branch.next()) == db::status::ok) {
    // BD_H is part of the join condition, so a null here means no matching branch row. Clearing
    // the text keeps an earlier period's branch from standing in for the last one.
    if (branch.value(3).isNull()) {
      out.YAN_DAL.clear();
      continue;
    }
    // Gives the branch name followed by the period in brackets, as "name (start - end)". The cut
    // at 100 applies to the finished text, so a very long name costs the dates at the end.
    out.YAN_DAL = (text::clip_blanks(branch.value(0).toString()) + QStringLiteral(" (") + day(branch.value(1)) +
                   QStringLiteral(" - ") + day(branch.value(2)) + QLatin1Char(')'))
                      .left(100);
  }
  if (st != db::status::end_of_data) note(st);

  out.totals = frame::service_totals(db, p.SIC_NUM, today, &st);
  note(st);

  for (const auto& r : db.rows<schema::Sicoz>(QStringLiteral("WHERE SIC_NUM = :s ORDER BY BAS_TAR NULLS FIRST, SATNUM"), person, &st)) {
    ServiceRecordLine l{r};
    line_styles(r.TTAR, l.start_style, l.end_style);
    out.lines.push_back(std::move(l));
  }
  note(st);

  // load_duties has already turned the normal end of data into ok, so its status can be noted
  // directly.
  out.duties = load_duties(db, lookups, p.SIC_NUM, today, &st);
  note(st);
  return out;
}

// ---------------------------------------------------------------- totals panel

namespace {

using T = frame::ServiceTotals;
// Keeps the table below short. Rows without a span pass 0 for years, months and days and carry
// just the day total.
TotalValues of(double y, double m, double d, double t) { return {y, m, d, t}; }

}  // namespace

// Built on the first call and kept for the life of the program, so callers may hold the reference.
// The screen makes four cells for a row in this order and later finds them again by position, so
// rows may be added or moved here without touching the screen. The lambdas must stay free of
// captures, since values is a plain function pointer.
const std::vector<TotalRow>& total_rows() {
  static const std::vector<TotalRow> rows = {
      {"Brüt Hizmeti", "MBRUT_GTOP", true,
       [](const T& t) { return of(t.MBRUT_YIL, t.MBRUT_AY, t.MBRUT_GUN, t.MBRUT_GTOP); },
       "Gun toplami = ( brut yil * 360 ) + ( brut ay * 30 ) + brut gun"},
      {"Sig. Sür Kamu", "SSK_KAM_GTOP", true,
       [](const T& t) { return of(t.SSK_KAM_YIL, t.SSK_KAM_AY, t.SSK_KAM_GUN, t.SSK_KAM_GTOP); },
       "SSK kamuda gecen gun sayisi\nBu toplamda 4B olarak calistigi gun sayisi dahil edilmez."},
      {"Sig. Sür Özel", "SSK_OZE_GTOP", true,
       [](const T& t) { return of(t.SSK_OZE_YIL, t.SSK_OZE_AY, t.SSK_OZE_GUN, t.SSK_OZE_GTOP); },
       "SSK ozel sektorde gecen gun sayisi"},
      {"Özelde geçen sürenin % 75 i", "SSK_OZE_G75_TOP", false,
       [](const T& t) { return of(0, 0, 0, t.SSK_OZE_G75_TOP); },
       "Bu deger personelin aldigi egitimin turune gore özelde gecen\nsurenin % 75 idir."},
      {"Bağkur", "BAG_GTOP", true, [](const T& t) { return of(t.BAG_YIL, t.BAG_AY, t.BAG_GUN, t.BAG_GTOP); },
       "Bagkur ' da gecen gun sayisi"},
      {"Diğer", "DIG_GTOP", true, [](const T& t) { return of(t.DIG_YIL, t.DIG_AY, t.DIG_GUN, t.DIG_GTOP); },
       "ssk_kamu, ssk_ozel, bag_kur hizmetleri disindaki\ndiger hizmetlerde gecen gun sayisi"},
      {"18 yaş altında geçen süre", "XY18_GTOP", false, [](const T& t) { return of(0, 0, 0, t.XY18_GTOP); },
       "fsb dosyasinda y18 sutununa girilen 18 yas alti\ngun sayilarini toplayarak bulunur.."},
      {"Alt öğrenimde geçen süre", "XAOGS_GTOP", false, [](const T& t) { return of(0, 0, 0, t.XAOGS_GTOP); },
       "fsb dosyasinda aogs sutununa girilen gun sayilarini\ntoplayarak bulunur.."},
      {"4B hizmeti", "M4B_GTOP", true, [](const T& t) { return of(t.M4B_YIL, t.M4B_AY, t.M4B_GUN, t.M4B_GTOP); },
       "4B de gecen gun sayisi\nfsb dosyasi"},
      {"Borçlanma", "BORC_GTOP", true,
       [](const T& t) { return of(t.BORC_YIL, t.BORC_AY, t.BORC_GUN, t.BORC_GTOP); },
       "F(borcbul)\nBorc gun toplami = ( borc_yil * 360 ) + ( borc_ay * 30 ) + borc_gun"},
      {"Asker(Borclanma)", "BORC_ASK_GTOP", false, [](const T& t) { return of(0, 0, 0, t.BORC_ASK_GTOP); },
       "Borclanilmis askerlik hizmet gun sayisi\nE.K.E.A. hizmetinden dusulmekte."},
      {"İstifa Süresi", "IST_GTOP", true, [](const T& t) { return of(t.IST_YIL, t.IST_AY, t.IST_GUN, t.IST_GTOP); },
       "istifa gun toplami = ( ist_yil * 360 ) + ( ist_ay * 30 ) + ist_gun"},
      {"Ücretsiz İzin", "UCR_GTOP", true, [](const T& t) { return of(t.UCR_YIL, t.UCR_AY, t.UCR_GUN, t.UCR_GTOP); },
       "F(borcbul)\nBorc gun toplami = ( borc_yil * 360 ) + ( borc_ay * 30 ) + borc_gun"},
      {"Askerlik", "ASK_GTOP", true, [](const T& t) { return of(t.ASK_YIL, t.ASK_AY, t.ASK_GUN, t.ASK_GTOP); },
       "F(borcbul)\nBorc gun toplami = ( borc_yil * 360 ) + ( borc_ay * 30 ) + borc_gun"},
      {"Asker(SSK-Bağkur)", "XAS_BAG_GTOP", false, [](const T& t) { return of(0, 0, 0, t.XAS_BAG_GTOP); },
       "SSK veya BAĞKUR hizmetine gecen askerlik gun sayisi\nE.K.E.A kidemi ve toplam sigorta hizmetinden dusulmekte."},
      {"Ssk-kamu dikkate al.gün sayısı", "KAMDKTAL", false, [](const T& t) { return of(0, 0, 0, t.KAMDKTAL); },
       "KHA hesabinda ;\nkamuda gecen gun sayisi - alt ogrenim gun sayisi\n- 18 yas altinda gecen sure ;\ndikkate "
       "alacagiz.."},
      {"Top.Sig.Süresi", "QSIG_GTOP", true,
       [](const T& t) { return of(t.QSIG_YIL, t.QSIG_AY, t.QSIG_GUN, t.QSIG_GTOP); },
       "Toplam sigorta gun sayisi = Brut gun + 4b gun + kamuda gecen sigortali hizmet\n+ ozelde gecen hizmet sinifina "
       "ait sure + askerlik hizmeti  + borclanma\n+ 18 yas alti suresi + Alt ogretimde gecen sure + diger hizmet "
       "süreleri\n- istifa suresi - ucretsiz izin suresi"},
      {"E.K.E.A. Kıdemi", "XEKE_GTOP", true,
       [](const T& t) { return of(t.XEKE_YIL, t.XEKE_AY, t.XEKE_GUN, t.XEKE_GTOP); },
       "EKEA gun toplami\nMemuriyette gecen gun toplami = Brut gun + 4b gun + kamuda gecen sigortali hizmet\n+ ozelde "
       "gecen hizmet sinifina ait sure + bagkurda gecen sure + askerlik hizmeti\n+ diger hizmet süreleri  + "
       "borclanma\n- istifa suresi - ucretsiz izin suresi - 18 yas alti sure - alt ogrenim sure\n( Askerlik borclanma "
       "hesaba dahil edilmez )\nBagkur hizmeti  EKEA hesaplamasini etkilemez..\nDiger hizmeti EKEA hesaplamasini "
       "etkilemez.."},
      {"K.H.A. Kıdemi", "XKHA_GTOP", true,
       [](const T& t) { return of(t.XKHA_YIL, t.XKHA_AY, t.XKHA_GUN, t.XKHA_GTOP); },
       "KHA gun toplami\nMemuriyette gecen gun toplami = Brut gun + 4b gun + kamuda gecen sigortali hizmet\n+ ozelde "
       "gecen hizmet sinifina ait surenin 0.75 i + borclanma + askerlik hizmeti\n- istifa suresi - ucretsiz izin suresi "
       "- askerlik borçlanmasi\n( Askerlik borclanma hesaba dahil edilmez )\nBagkur hizmeti  KHA hesaplamasini "
       "etkilemez..\nDiger hizmeti KHA hesaplamasini etkilemez.."},
  };
  return rows;
}

}  // namespace person

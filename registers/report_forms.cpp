/*
 * Builds two printed report forms and gathers the data that fills them. Staff of the login's main
 * unit are read into a sorted list, and each entry becomes the values of the first form's page.
 * For the second form, a registry number is turned into a set of text fields plus the duties
 * running today and the possible first superiors. Those fields feed either a drawn report page or
 * a letter template with its file name. Layouts and values meet by field name alone, so a name
 * changed on one side must be changed on the other.
 */
#include "registers/report_forms.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

#include "service/stored_text.h"
#include "platform/text/text_utils.h"
#include "frame/education_levels.h"
#include "person/person_register.h"
#include "schema/catalogue.h"

namespace registers {

namespace {

// Put before the values of the first form's page. The second form's letter uses its own shorter
// prefix, and its drawn page uses none.
const QString colon = QStringLiteral(":  ");

}  // namespace

// Reads the two staff tables in turn, each with one joined statement, then sorts the merged list
// by first name and surname. The status goes to `code` when the caller passes one; the list is
// returned even after a failure, holding the tables that were read to their end.
std::vector<ReportStaffEntry> load_unit_staff_for_report(db::Database& db, const frame::LoginState& state, int* code) {
  std::vector<ReportStaffEntry> out;
  frame::Lookups lookups(db, state.code_lists.get());
  const QString pnk = db.table_ref(schema::Pnk::def());
  int st = db::status::ok;
  // Active staff are read first. The later sort is stable, so when two entries have equal names
  // the active one stays ahead of the leaver.
  for (const db::TableDef* t : {&schema::Fpkad::def(), &schema::Fterk::def()}) {
    const bool leavers = t == &schema::Fterk::def();
    // The LEFT JOIN keeps staff who have no identity row. Their n.SIC_NUM comes back null, and
    // that is how the loop recognises them.
    db::Cursor c = db.query(
        QStringLiteral("SELECT p.SIC_NUM, p.GOR_ANA, p.KAD_UNV, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, n.DOG_TAR, n.TC_NUM "
                       "FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE p.GOR_ANA = :ana")
            .arg(db.table_ref(*t), pnk),
        {{QStringLiteral(":ana"), state.user_main_unit}});
    // The title code travels beside its entry because the entry stores just the looked-up name.
    // Nothing reaches the result until the table has been read to its end.
    std::vector<std::pair<ReportStaffEntry, int>> read;
    while ((st = c.next()) == db::status::ok) {
      ReportStaffEntry e;
      e.SIC_NUM = c.int_at(0);
      e.GOR_ANA = c.int_at(1);
      const bool identity = c.value(3).isValid() && !c.value(3).isNull();
      if (identity) {
        e.PER_ADI = text::clip_white(c.text_at(4, 30));
        e.SOY_ADI = text::clip_white(c.text_at(5, 30));
        e.DOG_TAR = c.date_at(6);
        e.TC_NUM = text::clip_white(c.text_at(7, 12));
      }
      // Being a leaver outranks a missing identity: a leaver without an identity row shows X, not
      // a question mark. An active person with an identity has an empty mark.
      e.STT = leavers ? QStringLiteral("X") : identity ? QString() : QStringLiteral("?");
      read.emplace_back(std::move(e), int(c.int_at(2)));
    }
    // End of data is the normal way out of the loop and is turned back into ok. With another
    // status this table's rows are dropped, and a failure on the first table also skips the
    // second.
    if (st != db::status::end_of_data) break;
    st = db::status::ok;
    // Title names come from the login's lists, after the read.
    for (auto& [e, title] : read) {
      e.UNV_ADI = lookups.title_name(title).left(45);
      out.push_back(std::move(e));
    }
  }
  if (code) *code = st;
  // Names need Turkish collation: a plain QString comparison goes by character code and would put
  // Ç or Ş after Z.
  QCollator turkish(QLocale(QLocale::Turkish, QLocale::Turkey));
  std::stable_sort(out.begin(), out.end(), [&](const ReportStaffEntry& a, const ReportStaffEntry& b) {
    if (int c = turkish.compare(a.PER_ADI, b.PER_ADI); c != 0) return c < 0;
    return turkish.compare(a.SOY_ADI, b.SOY_ADI) < 0;
  });
  return out;
}

// The keys are the field names that dmsr_report places on the page. With `probation` set, the year
// is ignored and a fixed word is printed in its place.
report::Values dmsr_page_values(const ReportStaffEntry& e, bool probation, int year) {
  report::Values v;
  v[QStringLiteral("SIC_NUM")] = colon + QString::number(e.SIC_NUM);
  v[QStringLiteral("TC_NUM")] = colon + e.TC_NUM;
  v[QStringLiteral("PER_ADI")] = colon + e.PER_ADI;
  v[QStringLiteral("SOY_ADI")] = colon + e.SOY_ADI;
  v[QStringLiteral("DOG_TAR")] = colon + service::dmy(e.DOG_TAR);
  v[QStringLiteral("UNV_ADI")] = colon + e.UNV_ADI;
  v[QStringLiteral("YIL")] = probation ? QStringLiteral(":  ASALET") : colon + QString::number(year);
  return v;
}

// Lays the page out as one detail band, measured in millimetres. The picture field FOTO is not
// among the keys that dmsr_page_values sets.
report::Report dmsr_report() {
  using report::mm;
  report::Report r;
  report::Band b;
  b.height = mm(250);
  const report::Font title{QStringLiteral("Times New Roman"), 16, true};
  const report::Font label{QStringLiteral("Times New Roman"), 11, true};
  const report::Font value{QStringLiteral("Times New Roman"), 11};
  auto centre = [&](int top, const QString& text) {
    b.items.push_back(report::text_item(QRect(0, mm(top), mm(170), mm(9)), text, title, Qt::AlignCenter));
  };
  centre(10, QStringLiteral("T.C."));
  centre(20, QStringLiteral("DEVLET MEMURLARI "));
  centre(30, QStringLiteral("SİCİL RAPORU"));
  b.items.push_back(report::text_item(QRect(0, mm(55), mm(80), mm(8)), QStringLiteral("MEMURUN"), label));
  report::Item photo;
  photo.kind = report::ItemKind::picture;
  photo.rect = QRect(mm(135), mm(45), mm(32), mm(40));
  photo.field = QStringLiteral("FOTO");
  b.items.push_back(photo);
  // The frame reuses the picture's rectangle, so moving the photo moves both.
  b.items.push_back(report::box_item(photo.rect));
  const std::pair<const char*, const char*> rows[] = {
      {"ADI", "PER_ADI"},           {"SOYADI", "SOY_ADI"},          {"DOĞUM TARİHİ", "DOG_TAR"},
      {"SİCİL NUMARASI", "SIC_NUM"}, {"T.C. NUMARASI", "TC_NUM"},    {"GÖREVİ", "UNV_ADI"},
  };
  // Six rows at a step of 11 run from 95 to 150 and leave `top` at 161. The two-line year label
  // then sits at 161 and 167, with its value level with the second line.
  int top = 95;
  for (const auto& [text, field] : rows) {
    b.items.push_back(report::text_item(QRect(0, mm(top), mm(55), mm(8)), QString::fromUtf8(text), label));
    b.items.push_back(report::field_item(QRect(mm(55), mm(top), mm(115), mm(8)), QString::fromLatin1(field), value));
    top += 11;
  }
  b.items.push_back(report::text_item(QRect(0, mm(top), mm(55), mm(8)), QStringLiteral("SİCİL RAPORUNUN"), label));
  b.items.push_back(report::text_item(QRect(0, mm(top + 6), mm(55), mm(8)), QStringLiteral("AİT OLDUĞU YIL"), label));
  b.items.push_back(report::field_item(QRect(mm(55), mm(top + 6), mm(115), mm(8)), QStringLiteral("YIL"), value));
  r.detail = b;
  return r;
}

// ---------------------------------------------------------------- oesr

int duty_style(const QDate& end, const QDate& today) {
  // Days left, counted from today: an end date of today gives 0 and style 3, tomorrow up to 30
  // days ahead gives 2, and 31 days or more gives 1.
  const qint64 days = today.daysTo(end);
  if (days <= 0) return 3;
  if (days <= 30) return 2;
  return 1;
}

QString duty_person_title(frame::Lookups& lookups, int duty_title, bool level15, bool active) {
  if (!active) return QStringLiteral("????");
  // The doctorate matters for code 103 alone, which is then looked up as 102. The suffix test
  // below uses the replaced code, so this case gets the name of 102 followed by the suffix, while
  // code 104 keeps its bare name.
  const int code = duty_title == 103 && level15 ? 102 : duty_title;
  const QString name = lookups.title_name(code);
  return code > 103 ? name : name + QStringLiteral(" Dr.");
}

// Fills `f` in place and returns what was found along with the duties and candidates. The cadre
// record comes first, since it supplies the title codes and the main unit that the later steps
// use.
OesrFind find_oesr_person(db::Database& db, frame::Lookups& lookups, qint64 sic_num, const QDate& today,
                          OesrFields& f) {
  OesrFind out;
  f.SIC_NUM = QString::number(sic_num);
  schema::Fpkad cadre;
  cadre.SIC_NUM = sic_num;
  // Any status but ok counts as having no cadre record: the personal fields are emptied and
  // neither duties nor candidates are looked up. The registry number is already set and stays.
  if (db.get(cadre) != db::status::ok) {
    f.ADSOY.clear();
    f.BAB_ADI.clear();
    f.DOG_YER_YIL.clear();
    f.KURUM.clear();
    return out;
  }
  out.cadre = true;
  out.main_unit = int(cadre.KAD_ANA);
  schema::Pnk p;
  p.SIC_NUM = sic_num;
  out.identity = db.get(p) == db::status::ok;
  // A cadre record without an identity row does not end the search. The personal fields are
  // emptied, and the duties and candidates are still read.
  if (out.identity) {
    f.ADSOY = text::clip_white(lookups.title_name(int(cadre.KAD_UNV))) + QLatin1Char(' ') + text::clip_white(p.PER_ADI) + QLatin1Char(' ') +
              text::clip_white(p.SOY_ADI);
    f.KURUM = QStringLiteral("Velmora Üniversitesi ") + text::clip_white(lookups.unit_name_path_simple(out.main_unit, 0, 0).main);
    f.BAB_ADI = text::clip_white(p.BAB_ADI);
    // Just the year of birth is printed. With no valid date the text ends after the dash.
    f.DOG_YER_YIL = text::clip_white(p.DOG_YER) + QStringLiteral(" - ") + (p.DOG_TAR.isValid() ? QString::number(p.DOG_TAR.year()) : QString());
  } else {
    f.ADSOY.clear();
    f.BAB_ADI.clear();
    f.DOG_YER_YIL.clear();
    f.KURUM.clear();
  }

  // The person's duties: one statement, with the education mark beside each row.
  int level15 = 0;
  {
    db::Cursor c = db.query(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SIC_NUM = :s AND EGI_KOD = :level")
                                .arg(db.table_ref(schema::Fegi::def())),
                            {{QStringLiteral(":s"), sic_num}, {QStringLiteral(":level"), frame::education::doctorate}});
    if (c.next() == db::status::ok) level15 = int(c.int_at(0));
  }
  // Worked out once because it depends on the person, not on the single duty; every duty entry
  // below carries the same title.
  const QString gorunv = duty_person_title(lookups, int(cadre.GOR_UNV), level15 > 0, true);
  for (const schema::Fidgor& d : db.rows<schema::Fidgor>(QStringLiteral("WHERE SIC_NUM = :s ORDER BY BAS_TAR NULLS FIRST"),
                                                         {{QStringLiteral(":s"), sic_num}})) {
    // Keeps duties running today, both end days included: one that starts or ends today counts. A
    // missing start or end date rules the duty out.
    if (!d.BAS_TAR.isValid() || d.BAS_TAR > today || !d.BIT_TAR.isValid() || d.BIT_TAR < today) continue;
    DutyEntry e;
    e.SIC_NUM = sic_num;
    e.AD_SOY = f.ADSOY;
    e.GORUNV = gorunv;
    e.UNV_ADI = text::clip_white(d.UNV_ADI);
    e.HIZ_ADI = text::clip_white(d.HIZ_ADI);
    e.BAS_TAR = d.BAS_TAR;
    e.BIT_TAR = d.BIT_TAR;
    e.UNV_KOD = int(d.UNV_KOD);
    e.ANA = int(d.ANA);
    e.ALT = int(d.ALT);
    e.ABD = int(d.ABD);
    // Ended duties were skipped above, so style 3 here marks a duty whose last day is today.
    e.STY1 = duty_style(d.BIT_TAR, today);
    out.duties.push_back(e);
  }
  // Rows came ordered by start date, so the last one kept is the running duty that began latest.
  if (!out.duties.empty()) f.BAS_TAR = service::dmy(out.duties.back().BAS_TAR);

  // The first-superior candidates of the unit, each with its holder, in one statement.
  if (out.main_unit != 0) {
    const auto rows = person::rows_with_persons(
        db, schema::Fidgor::def(), QStringLiteral("WHERE r.ANA = :ana AND r.UNV_KOD IN (403, 433, 445) ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST"),
        {{QStringLiteral(":ana"), out.main_unit}});
    for (const person::PersonRow& r : rows) {
      const schema::Fidgor d = schema::Fidgor::from(r.row);
      if (!d.BAS_TAR.isValid() || d.BAS_TAR > today || !d.BIT_TAR.isValid() || d.BIT_TAR < today) continue;
      out.candidates.push_back({text::clip_white(lookups.title_name(r.person->duty_title)) + QLatin1Char(' ') + r.person->full_name(),
                                text::clip_white(d.UNV_ADI)});
    }
    // The last candidate is the preset one. Given the query's order, that is the holder with the
    // highest registry number and, among that person's running duties, the one that started
    // latest.
    if (!out.candidates.empty()) {
      f.AD_SOY1 = out.candidates.back().name;
      f.UNV_ADI1 = out.candidates.back().title;
    }
  }
  return out;
}

// Draws the second form as a single band, with a running `y` in millimetres that carries each
// block below the one before. The field names match the keys of oesr_page_values, apart from the
// picture FOTO.
report::Report oesr_report() {
  using report::mm;
  report::Report r;
  report::Band b;
  b.height = mm(270);
  const report::Font head{QStringLiteral("Times New Roman"), 14, true};
  const report::Font label{QStringLiteral("Times New Roman"), 10, true};
  const report::Font value{QStringLiteral("Times New Roman"), 10};
  const report::Font small{QStringLiteral("Times New Roman"), 9};
  auto text = [&](int x, int y, int w, const QString& s, report::Font f, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    b.items.push_back(report::text_item(QRect(mm(x), mm(y), mm(w), mm(6)), s, f, a));
  };
  auto field = [&](int x, int y, int w, const char* name) {
    b.items.push_back(report::field_item(QRect(mm(x), mm(y), mm(w), mm(6)), QString::fromLatin1(name), value));
  };
  text(0, 5, 170, QStringLiteral("ÖĞRETİM ELEMANLARI İÇİN"), head, Qt::AlignCenter);
  text(0, 12, 170, QStringLiteral("SİCİL RAPORU"), head, Qt::AlignCenter);
  text(140, 20, 30, QStringLiteral("GİZLİ"), head, Qt::AlignRight | Qt::AlignVCenter);
  field(0, 20, 80, "SIC_YIL");
  report::Item photo;
  photo.kind = report::ItemKind::picture;
  photo.rect = QRect(mm(140), mm(30), mm(28), mm(36));
  photo.field = QStringLiteral("FOTO");
  b.items.push_back(photo);
  b.items.push_back(report::box_item(photo.rect));
  const std::pair<const char*, const char*> rows[] = {
      {"Sicil No", "SIC_NUM"},  {"Adı ve Soyadı", "ADSOY"},         {"Baba Adı", "BAB_ADI"},
      {"Doğum Yeri ve Yılı", "DOG_YER_YIL"}, {"Çalıştığı Yükseköğretim Kurumu", "KURUM"},
      {"Bu Göreve Başlama Tarihi", "BAS_TAR"}};
  // Six rows of 7 take `y` from 30 to 72, and the gap below starts the superiors' block at 76.
  int y = 30;
  for (const auto& [l, f] : rows) {
    text(0, y, 60, QString::fromUtf8(l), label);
    field(60, y, 78, f);
    y += 7;
  }
  y += 4;
  const char* heads[] = {"I. SİCİL AMİRİ", "II. SİCİL AMİRİ", "III. SİCİL AMİRİ"};
  // Three columns, 55 wide at a step of 57, start at 0, 57 and 114. The last ends at 169, inside
  // the 170 used for full-width items.
  for (int k = 0; k < 3; ++k) {
    const int x = k * 57;
    text(x, y, 55, QString::fromUtf8(heads[k]), label);
    text(x, y + 7, 55, QStringLiteral("Adı ve Soyadı"), small);
    field(x, y + 12, 55, k == 0 ? "AD_SOY1" : k == 1 ? "AD_SOY2" : "AD_SOY3");
    text(x, y + 18, 55, QStringLiteral("Ünvanı"), small);
    field(x, y + 23, 55, k == 0 ? "UNV_ADI1" : k == 1 ? "UNV_ADI2" : "UNV_ADI3");
    text(x, y + 29, 55, QStringLiteral("Sicil Belgesinin"), small);
    text(x, y + 33, 55, QStringLiteral("Düzenleme Tarihi ........"), small);
    text(x, y + 39, 55, QStringLiteral("İmza ........"), small);
  }
  // From 76 this moves to 126. The first ruled line falls at 144, the four text lines start at
  // 150, and the second ruled line falls at 178.
  y += 50;
  text(0, y, 170, QStringLiteral("Öğretim, Araştırma ve Uygulama"), label);
  text(0, y + 5, 170, QStringLiteral("Yeteneği"), label);
  b.items.push_back(report::line_item(QRect(0, mm(y + 18), mm(170), 0)));
  y += 24;
  for (const char* l : {"Yükseköğretim kanunu'nun 4 ve 5.", "maddelerinde belirtilen amaç ve",
                        "ilkeleri gerçekleştirmedeki tutumu", "ve uyumu"}) {
    text(0, y, 170, QString::fromUtf8(l), label);
    y += 5;
  }
  b.items.push_back(report::line_item(QRect(0, mm(y + 8), mm(170), 0)));
  y += 14;
  text(0, y, 170, QStringLiteral("Sicil Amirinin Nihai Kanaati"), label);
  y += 7;
  const char* opinions[] = {"BİRİNCİ SİCİL AMİRİNİN", "İKİNCİ SİCİL AMİRİNİN", "ÜÇÜNCÜ SİCİL AMİRİNİN KANAATİ(Gerektiğinde)"};
  for (int k = 0; k < 3; ++k) {
    // Placed directly because the `text` helper fixes the height at 6, while these captions get
    // 10. The box starts 11 below the caption's top; with `y` at 191 it spans 202 to 232, within
    // the band's 270.
    b.items.push_back(report::text_item(QRect(mm(k * 57), mm(y), mm(55), mm(10)), QString::fromUtf8(opinions[k]), small));
    b.items.push_back(report::box_item(QRect(mm(k * 57), mm(y + 11), mm(55), mm(30))));
  }
  r.detail = b;
  return r;
}

// Values go in without a colon prefix, unlike those of the first form and of oesr_fill.
report::Values oesr_page_values(const OesrFields& f) {
  report::Values v;
  v[QStringLiteral("SIC_NUM")] = f.SIC_NUM;
  v[QStringLiteral("ADSOY")] = f.ADSOY;
  v[QStringLiteral("KURUM")] = f.KURUM;
  v[QStringLiteral("DOG_YER_YIL")] = f.DOG_YER_YIL;
  v[QStringLiteral("BAB_ADI")] = f.BAB_ADI;
  v[QStringLiteral("BAS_TAR")] = f.BAS_TAR;
  v[QStringLiteral("AD_SOY1")] = f.AD_SOY1;
  v[QStringLiteral("AD_SOY2")] = f.AD_SOY2;
  v[QStringLiteral("AD_SOY3")] = f.AD_SOY3;
  v[QStringLiteral("UNV_ADI1")] = f.UNV_ADI1;
  v[QStringLiteral("UNV_ADI2")] = f.UNV_ADI2;
  v[QStringLiteral("UNV_ADI3")] = f.UNV_ADI3;
  v[QStringLiteral("SIC_YIL")] = f.SIC_YIL;
  return v;
}

// Declares the letter's field names. They are the same thirteen that oesr_fill sets, so both lists
// must change together.
letter::Form oesr_form() {
  return {QStringLiteral("oesr"), QStringLiteral("oesr"),
          {"adsoy", "bab_adi", "dog_yer_yil", "kurum", "bas_tar", "sic_num", "sic_yil", "ad_soy1", "unv_adi1",
           "ad_soy2", "unv_adi2", "ad_soy3", "unv_adi3"}};
}

letter::Fill oesr_fill(const OesrFields& f) {
  letter::Fill l;
  l.template_name = QStringLiteral("oesr");
  const QString c = QStringLiteral(": ");
  l.set("adsoy", c + f.ADSOY);
  l.set("bab_adi", c + f.BAB_ADI);
  l.set("dog_yer_yil", c + f.DOG_YER_YIL);
  l.set("kurum", c + f.KURUM);
  l.set("bas_tar", c + f.BAS_TAR);
  // Pads the number on the right to eight characters: 1234 gains four blanks, and a number of
  // eight or more digits is unchanged.
  l.set("sic_num", c + f.SIC_NUM.leftJustified(8, QLatin1Char(' ')));
  l.set("sic_yil", c + f.SIC_YIL);
  l.set("ad_soy1", c + f.AD_SOY1);
  l.set("unv_adi1", c + f.UNV_ADI1);
  l.set("ad_soy2", c + f.AD_SOY2);
  l.set("unv_adi2", c + f.UNV_ADI2);
  l.set("ad_soy3", c + f.AD_SOY3);
  l.set("unv_adi3", c + f.UNV_ADI3);
  l.footer = letter::Footer{QString(), 10};
  return l;
}

// Joins a fixed prefix, the registry number and the cleaned name with dashes, so number 1234 gives
// a name starting with emek-1234-. The name part goes through letter::file_name_part because it
// comes from stored text.
QString oesr_file_name(const OesrFields& f) {
  // The number's padding would end up inside the name; a file name has no use for it.
  return QStringLiteral("emek-") + f.SIC_NUM.trimmed() + QLatin1Char('-') + letter::file_name_part(text::clip_white(f.ADSOY)) +
         QStringLiteral(".doc");
}

}  // namespace registers

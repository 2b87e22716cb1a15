// The degree-promotion form: loading a person, the form's own rules, the
// printed page and the sheet.
#include "decrees/aktete.h"

#include "frame/education_levels.h"
#include "decrees/approval_form.h"
#include "decrees/decree_rules.h"
#include "decrees/decree_text.h"
#include "frame/code_lists.h"
#include "platform/text/pictures.h"
#include "platform/text/text_utils.h"

namespace decrees {

namespace {

// Fills, corrects and outputs the approval form of a degree or step promotion. An Aktete starts
// with the fixed texts and signatories, load_aktete_person copies the cadre record into both the
// old and the new post, and the rule functions then change the form in place. The rules start from
// the old post and the stored department, so a person is loaded first. The printed page and the
// sheet are each built from a table of small functions that read one value from the form and never
// change it.
QString number_text(double v) { return QString::number(v, 'f', 0); }

// The indicator as the form prints it: nothing for 0.
QString indicator(const QString& s) { return s.trimmed().toDouble() == 0 ? QString() : s; }

}  // namespace

// In these calls 26 fills the names and 25 the titles, while the last number picks the signatory:
// 1 for the PO fields, 8 for the PG fields. PGEN_ACI starts empty.
Aktete aktete_opening(frame::Lookups& lookups) {
  Aktete f;
  f.PR_RA = QStringLiteral("Rektör a.");
  f.KIM = QStringLiteral("Kendi Kadrosu");
  f.ESKI = QStringLiteral("Terfi Tarihi");
  f.PO_ADI = text::clip_white(lookups.code_text(1, 26, 1));
  f.PO_UNV = text::clip_white(lookups.code_text(1, 25, 1));
  f.PG_ADI = text::clip_white(lookups.code_text(1, 26, 8));
  f.PG_UNV = text::clip_white(lookups.code_text(1, 25, 8));
  return f;
}

QString aktete_approval_sentence(const QString& name, const QString& manner) {
  return QStringLiteral("Yukarıda durumu açık olan ") + text::clip_white(name) + QStringLiteral(" `in ") + text::clip_white(manner) +
         QStringLiteral(" `nı olurlarınıza arz ederim.");
}

// The cut comes before the clipping, so blanks left at the cut are clipped too. Only the page
// field XSURETLE and the sentence rebuilt by the window go through here; the sheet writes SUR_ATA
// uncut.
QString aktete_manner(const Aktete& form) { return text::clip_white(form.SUR_ATA.left(55)); }

// Both posts get the same values, so a later difference comes from a rule or from the user. The
// new dates, YENI and KAN_MAD are not touched here. The department line and the sentence come
// after the fields they are made of.
void load_aktete_person(db::Database& db, frame::Lookups& lookups, const frame::CodeLists* lists, Aktete& f,
                        qint64 sic_num) {
  f.SIC_NUM = sic_num;
  // Set even if no record is found below. The school line of the printed page is looked up by this
  // number.
  f.loaded = sic_num;

  // The education lines as this form shows them: 105 characters, dates with their zeros.
  f.education = education_lines(db, sic_num, 105, false, true).lines;
  // Element 0 of the list is passed over, and an entry without a line is cleared, so nothing of
  // the previous person stays. With 4 elements, EGI_D[0] to EGI_D[2] get elements 1 to 3 and the
  // last two become empty.
  for (int i = 0; i < 5; ++i) f.EGI_D[size_t(i)] = i + 1 < f.education.size() ? f.education[i + 1] : QString();

  schema::Pnk person;
  person.SIC_NUM = sic_num;
  const bool has_person = db.get(person) == db::status::ok;
  f.DOG_YER = has_person ? text::clip_white(person.DOG_YER) : QString();
  f.DOG_TAR = has_person ? text::day_month_year(person.DOG_TAR) : QString();
  f.TC_NUM = has_person ? person.TC_NUM : QString();
  f.ADSOY = has_person ? frame::person_full_name(person.PER_ADI, person.SOY_ADI) : QStringLiteral("---");

  schema::Fpkad c;
  c.SIC_NUM = sic_num;
  // The load goes on with a fresh record, so the codes, degrees and dates of the previous person
  // are cleared and do not stay in the form. The key is lost too, but nothing below reads it.
  if (db.get(c) != db::status::ok) c = schema::Fpkad{};  // every cadre value empty or 0
  f.KAD_UNV1 = f.KAD_UNV21 = int(c.KAD_UNV);
  f.KAD_UNV22 = int(c.GOR_UNV);
  f.SON_TAR = c.SON_TAR;
  f.KAD_DER = f.KAD_DER2 = int(c.KAD_DER);
  f.ODE_DER = f.ODE_DER2 = int(c.ODE_DER);
  f.ODE_KAD = f.ODE_KAD2 = int(c.ODE_KAD);
  f.KAZ_DER = f.KAZ_DER2 = int(c.KAZ_DER);
  f.KAZ_KAD = f.KAZ_KAD2 = int(c.KAZ_KAD);
  f.EME_DER = f.EME_DER2 = int(c.EME_DER);
  f.EME_KAD = f.EME_KAD2 = int(c.EME_KAD);
  f.ODE_TAR = c.ODE_TAR;
  f.KAZ_TAR = c.KAZ_TAR;
  f.EME_TAR = c.EME_TAR;
  // Held as text without decimals, so 3600.0 reads 3600. A zero is stored as 0 and blanked only by
  // indicator() on the printed page.
  f.KHA_GOS = f.KHA_GOS2 = number_text(c.KHA_GOS);
  f.EME_GOS = f.EME_GOS2 = number_text(c.EME_GOS);
  f.NOT1 = text::clip_white(c.MEC_HIZ);

  const frame::UnitNames unit = lookups.unit_name_path_simple(int(c.KAD_ANA), int(c.KAD_ALT), int(c.KAD_ABD));
  f.BIR_AD11 = f.BIR_AD21 = QStringLiteral("Velmora Üniversitesi  ") + text::clip_white(unit.main);
  f.BIR_AD12 = f.BIR_AD22 = unit.sub;
  // A zero code leaves the name empty whatever the lookup gave. The bare name is kept apart from
  // BIR_AD13 and BIR_AD23 so that apply_department_rule can start from it each time.
  f.department = c.KAD_ABD != 0 ? text::clip_white(unit.department) : QString();
  apply_department_rule(f);
  // A person placed directly in a main unit has both codes 0 and gets no sub-unit line; if either
  // code is set, the name from the lookup stays.
  if (c.KAD_ALT == 0 && c.KAD_ABD == 0) f.BIR_AD12 = f.BIR_AD22 = QString();

  // A title the table does not hold gives blank texts.
  const std::optional<schema::Funv> cadre_title = form_title(db, lists, int(c.KAD_UNV));
  const QString cadre_name = cadre_title ? text::clip_white(cadre_title->UNV_ADI) : QString();
  f.UNV_AD11 = f.UNV_AD21 =
      cadre_title ? cadre_name + QStringLiteral(" (") + text::clip_white(cadre_title->SIN_ADI) + QStringLiteral(")") : QString();
  f.UNV_AD12 = f.UNV_AD22 = cadre_name;
  // A duty title that differs from the cadre title takes over the second line in both posts. If
  // its code is not found, the line goes blank and does not fall back to the cadre name.
  if (c.GOR_UNV != c.KAD_UNV) {
    const std::optional<schema::Funv> duty = form_title(db, lists, int(c.GOR_UNV));
    f.UNV_AD12 = f.UNV_AD22 = duty ? text::clip_white(duty->UNV_ADI) : QString();
  }
  // Uses the name just loaded and the manner still in the form, and replaces a sentence the user
  // edited by hand.
  f.OLUR = aktete_approval_sentence(f.ADSOY, f.SUR_ATA);
}

// Works from the stored department and not from the lines it writes, so switching back and forth
// piles up no suffixes: for Fizik, ABD 1 gives Fizik Anabilim Dalı and 2 gives Fizik. Hand
// corrections in both lines are overwritten.
void apply_department_rule(Aktete& f) {
  const QString line = f.department.isEmpty() ? QString()
                       : f.ABD == 1          ? f.department + QStringLiteral(" Anabilim Dalı")
                                             : f.department;
  f.BIR_AD13 = f.BIR_AD23 = line;
}

// Kinds 2 and 3 set the new dates, kind 3 also raises steps, and the law article is looked up for
// every kind. Degrees are left alone, so a change of degree is entered by hand.
void choose_decree_kind(Aktete& f, int kind, const QString& kind_text, const text::CodeTextFn& code_text,
                        const text::MessageFn& show_message) {
  f.decree_kind = kind;
  f.YENI = kind_text;
  // An empty SON_TAR is copied as well and clears the three new dates.
  if (kind == 2 || kind == 3) f.ODE_TAR2 = f.KAZ_TAR2 = f.EME_TAR2 = f.SON_TAR;
  if (kind == 3) {
    // From the old post each time, so choosing the kind again raises nothing twice.
    f.ODE_KAD2 = f.ODE_KAD + 1;
    f.KAZ_KAD2 = f.KAZ_KAD + 1;
    // The retirement step rises only if SON_TAR has the day and month of EME_TAR; the year is not
    // compared. With EME_KAD 2 and both dates on day 15 of month 3, EME_KAD2 becomes 3; with
    // EME_TAR on day 1 it stays 2. The validity tests are needed because two empty dates both
    // report day 0 and month 0 and would count as equal.
    const bool anniversary = f.SON_TAR.isValid() && f.EME_TAR.isValid() && f.SON_TAR.day() == f.EME_TAR.day() &&
                             f.SON_TAR.month() == f.EME_TAR.month();
    f.EME_KAD2 = anniversary ? f.EME_KAD + 1 : f.EME_KAD;
  }
  // The article is looked up with the old post's title, degrees and steps, so the steps raised
  // above do not affect it.
  text::DecreeArticleArgs a;
  a.decree_kind = kind;
  a.title = f.KAD_UNV1;
  a.cadre_degree = f.KAD_DER;
  a.payment_degree = f.ODE_DER;
  a.payment_step = f.ODE_KAD;
  a.acquired_degree = f.KAZ_DER;
  a.acquired_step = f.KAZ_KAD;
  a.retirement_degree = f.EME_DER;
  a.retirement_step = f.EME_KAD;
  // Overwrites an article typed by hand. The cut at 100 matches the width of the KAN_MAD entry in
  // the window.
  f.KAN_MAD = text::law_article_for_decree(a, code_text, show_message).left(100);
}

// An empty date is passed on too, so clearing the GA date clears the other two.
void ga_date_accepted(Aktete& f) { f.KAZ_TAR2 = f.EME_TAR2 = f.ODE_TAR2; }

QString last_school_line(db::Database& db, qint64 sic_num) {
  // The table reference and the sort order are program text put in by arg(), while the number is a
  // bound value.
  const QString sql = QStringLiteral(
                          "SELECT OKU_ADI, FAK_ADI, BOL_ADI FROM %1 WHERE SIC_NUM = :s "
                          "ORDER BY %2 LIMIT 1")
                          .arg(db.table_ref(schema::Fegi::def()), frame::education::latest_first_order());
  db::Cursor row = db.query(sql, {{QStringLiteral(":s"), sic_num}});
  // No graduation and a failed query both give an empty line.
  if (row.next() != db::status::ok) return {};
  // The blanks are added even around an empty part, so a row without a faculty shows two of them
  // between school and department. Three parts of 45 characters make 137 with the blanks, more
  // than the 90 that compose_promotion_report keeps.
  return text::clip_white(row.text_at(0, 45)) + u' ' + text::clip_white(row.text_at(1, 45)) + u' ' + text::clip_white(row.text_at(2, 45));
}

namespace {

using A = const Aktete&;
using Field = FormField<Aktete>;

QString ds(int d, int k) { return degree_step(d, k); }

// A row holds a field's name, its two position numbers, a length and the function that reads the
// value. compose_promotion_report uses the table twice, to place the fields and to collect their
// values, so a new field needs only one row here. The functions capture nothing, which lets one
// table serve every form.
const std::vector<Field>& promotion_fields() {
  // With GA set, PGEN_ACI takes the line under PG_ADI and PG_UNV moves one line down; without it
  // the lower line is blank. RA does the same with PR_RA and PO_UNV. Both lines of a pair must
  // test the same flag, or a title would print twice or not at all.
  static const std::vector<Field> fields = {
      {"XDOK_TAR3", 6583, 354, 10, [](A f) { return form_date(f.DD_TAR); }},
      {"XSIC_NUM", 94, 583, 35,
       [](A f) { return QStringLiteral("Sicil Numarası ...: VLM - ") + QString::number(f.SIC_NUM).rightJustified(5, u'0'); }},
      {"XXPER_ADI", 2448, 583, 60, [](A f) { return QStringLiteral("Adı ve Soyadı ... : ") + text::clip_white(f.ADSOY); }},
      {"XXDOG_YER", 94, 833, 70,
       [](A f) {
         // DOG_TAR is already text, so it is clipped here and does not go through form_date like
         // the QDate members.
         return QStringLiteral("Doğum Yeri ve Tarihi ... : ") + text::clip_white(f.DOG_YER) + QStringLiteral("  -  ") + text::clip_white(f.DOG_TAR);
       }},
      {"XXTC_NUM", 4792, 833, 75, [](A f) { return QStringLiteral("T.C. Numarası ... : ") + f.TC_NUM; }},
      {"XUNV_AD21", 2458, 1448, 40, [](A f) { return f.UNV_AD21; }},
      {"XBIR_AD21", 2438, 1688, 55, [](A f) { return f.BIR_AD21; }},
      {"XBIR_AD22", 2438, 1865, 30, [](A f) { return f.BIR_AD22; }},
      {"XBIR_AD23", 4406, 1865, 46, [](A f) { return f.BIR_AD23; }},
      {"XUNV_AD22", 2438, 2052, 30, [](A f) { return f.UNV_AD22; }},
      {"XYUK_DOK1", 3906, 2052, 20, [](A f) { return f.YUK_DOK1; }},
      {"XACI1", 5229, 2052, 38, [](A f) { return f.ACI1; }},
      {"XKAD_DER2", 1594, 2531, 0, [](A f) { return QString::number(f.KAD_DER2); }},
      {"XODE2", 2719, 2531, 6, [](A f) { return ds(f.ODE_DER2, f.ODE_KAD2); }},
      {"XKAZ2", 3990, 2531, 6, [](A f) { return ds(f.KAZ_DER2, f.KAZ_KAD2); }},
      {"XEME2", 5531, 2531, 6, [](A f) { return ds(f.EME_DER2, f.EME_KAD2); }},
      {"WWKHA_GOS2", 6771, 2531, 8, [](A f) { return indicator(f.KHA_GOS2); }},
      {"XACI2", 1229, 2771, 20, [](A f) { return f.YENI; }},
      {"XODE_TAR2", 2531, 2771, 10, [](A f) { return form_date(f.ODE_TAR2); }},
      {"XKAZ_TAR2", 3781, 2771, 10, [](A f) { return form_date(f.KAZ_TAR2); }},
      {"XEME_TAR2", 5219, 2771, 10, [](A f) { return form_date(f.EME_TAR2); }},
      {"XSURETLE", 2469, 3010, 55, [](A f) { return aktete_manner(f); }},
      {"XUNV_AD11", 2479, 3292, 40, [](A f) { return f.UNV_AD11; }},
      {"XBIR_AD11", 2469, 3531, 55, [](A f) { return f.BIR_AD11; }},
      {"XBIR_AD12", 2469, 3719, 30, [](A f) { return f.BIR_AD12; }},
      {"XBIR_AD13", 4406, 3719, 46, [](A f) { return f.BIR_AD13; }},
      {"XUNV_AD12", 2469, 3927, 30, [](A f) { return f.UNV_AD12; }},
      {"XYUK_DOK2", 4469, 3927, 20, [](A f) { return f.YUK_DOK2; }},
      {"XKAD_DER1", 1646, 4542, 0, [](A f) { return QString::number(f.KAD_DER); }},
      {"XODE1", 2792, 4542, 6, [](A f) { return ds(f.ODE_DER, f.ODE_KAD); }},
      {"XKAZ1", 4042, 4542, 6, [](A f) { return ds(f.KAZ_DER, f.KAZ_KAD); }},
      {"XEME1", 5552, 4542, 6, [](A f) { return ds(f.EME_DER, f.EME_KAD); }},
      {"WWKHA_GOS", 6802, 4542, 8, [](A f) { return indicator(f.KHA_GOS); }},
      {"XACI3", 1240, 4802, 20, [](A f) { return f.ESKI; }},
      {"XODE_TAR1", 2531, 4802, 10, [](A f) { return form_date(f.ODE_TAR); }},
      {"XKAZ_TAR1", 3792, 4802, 10, [](A f) { return form_date(f.KAZ_TAR); }},
      {"XEME_TAR1", 5250, 4802, 10, [](A f) { return form_date(f.EME_TAR); }},
      {"XKIMDEN", 2500, 5083, 75, [](A f) { return f.KIM; }},
      {"XDEK", 2500, 5385, 75, [](A f) { return f.DEK_TEK; }},
      {"XBIR", 2500, 5646, 75, [](A f) { return f.BIR_TEK; }},
      {"XYON", 2500, 5937, 75, [](A f) { return f.YON_KUR; }},
      {"XKAN", 2500, 6198, 75, [](A f) { return f.KAN_MAD; }},
      {"WWNOT1", 1292, 6448, 150, [](A f) { return f.NOT1; }},
      {"WWNOT2", 1292, 6615, 150, [](A f) { return f.NOT2; }},
      {"WWNOT3", 1292, 6781, 150, [](A f) { return f.NOT3; }},
      {"TEXT1", 104, 7063, 300, [](A f) { return f.OLUR; }, true, 7800},
      {"WPG_ADI", 5760, 7542, 30, [](A f) { return f.PG_ADI; }},
      {"WPG_UNV", 5760, 7708, 30, [](A f) { return f.GA ? f.PGEN_ACI : f.PG_UNV; }},
      {"WPGEN_ACI", 5760, 7875, 35, [](A f) { return f.GA ? f.PG_UNV : QString(); }},
      {"XDOK_TAR2", 2771, 7990, 10, [](A f) { return form_date(f.DD_TAR); }},
      {"WPO_ADI", 2771, 8313, 30, [](A f) { return f.PO_ADI; }},
      {"WPO_UNV", 2771, 8490, 30, [](A f) { return f.RA ? f.PR_RA : f.PO_UNV; }},
      {"WPR_RA", 2771, 8646, 35, [](A f) { return f.RA ? f.PO_UNV : QString(); }},
  };
  return fields;
}

}  // namespace

report::Pages compose_promotion_report(const Aktete& form, const QString& school_line) {
  const report::Report r = approval_form_report();
  report::Band band;
  // The band has to reach below its lowest field, WPR_RA at 8646.
  band.height = 8900;
  add_approval_form_frame(band);
  band.items.push_back(form_text(104, 1115, QStringLiteral("Mezun Olduğu Okul . :")));
  // MOKU_ADI is not in the field table because its value is an argument and not a member of the
  // form. Its place is added here and its value further down, under the same name and with the
  // same 90 characters.
  band.items.push_back(form_field(1354, 1115, QStringLiteral("MOKU_ADI"), 90));
  band.items.push_back(form_text(2771, 7823, QStringLiteral("Uygundur")));
  add_form_fields(band, promotion_fields());
  report::Values values = form_values(promotion_fields(), form);
  values.insert(QStringLiteral("MOKU_ADI"), school_line.left(90));
  report::Composer composer(r);
  composer.print(band, values);
  return composer.finish();
}

// Any TERO other than 2 gives the GA date. The result is empty if that date was not filled.
QDate promotion_report_date(const Aktete& form) { return form.TERO == 2 ? form.EME_TAR2 : form.ODE_TAR2; }

namespace {

using Cell = SheetCellOf<Aktete>;
using F = SheetFormat;

// The decoded text is captured by value, so each cell owns its copy and does not depend on the
// pointer.
Cell text_cell(int column, const char* t) {
  const QString s = QString::fromUtf8(t);
  return {column, [s](A) { return s; }};
}
// Empty parts are not skipped: A, an empty part and B come out with two blanks between A and B.
QString joined(std::initializer_list<QString> parts) {
  QStringList out;
  for (const QString& p : parts) out << text::clip_white(p);
  return out.join(u' ');
}

// A row holds its number, its cells as column and reader, and its formats as kind and cell range.
// A range may cover other rows, as A3:A29 in row 3 does, so moving or adding a row means
// correcting the ranges of its neighbours too.
SheetLayoutOf<Aktete> build_promotion_layout() {
  SheetLayoutOf<Aktete> l;
  l.caption = QStringLiteral("İDARİ PERSONEL DERECE TERFİSİ DÖKÜMÜ");
  l.last_row = 40;
  l.widths = {{"B", 10}, {"C", 13}, {"D", 11}, {"E", 14}, {"F", 13}, {"G", 13}, {"H", 11}};
  // Rows 13 and 20 share these headings except the last. Column 3 is left out because both rows
  // merge B with C.
  auto heads = [](const char* em_head) {
    return std::vector<Cell>{text_cell(2, "Kadro Derecesi "),   text_cell(4, "Görev Aylığı "),
                             text_cell(5, "Kazanılmış Hak Aylığı "), text_cell(6, "KHA./GA.Gös.Üstü"),
                             text_cell(7, "Emekli Muktesebi "),  text_cell(8, em_head)};
  };
  // Puts the cells of b in front of those of a, so the label in column 1 comes before the
  // headings, which start at column 2.
  auto with = [](std::vector<Cell> a, std::vector<Cell> b) {
    a.insert(a.begin(), b.begin(), b.end());
    return a;
  };
  // Rows 10 to 15 show the new post and rows 17 to 22 the old one in the same order, so a change
  // to one block has its counterpart seven rows away.
  l.rows = {
      {1, {text_cell(1, "T.C. VELMORA ÜNİVERSİTESİ")}, {{F::merge, "A1:H1"}, {F::center, "A1:H1"}}},
      {2, {text_cell(1, "PERSONEL DAİRE BAŞKANLIĞI")}, {{F::merge, "A2:H2"}, {F::center, "A2:H2"}, {F::bottom, "A2:H2"}}},
      {3,
       {{1, [](A f) { return QStringLiteral("Sicil Numarası ..: ") + QString::number(f.SIC_NUM); }},
        {3, [](A f) { return QStringLiteral("Adı ve Soyadı ..: ") + text::clip_white(f.ADSOY); }},
        text_cell(6, "Karar Tarih ve No ..: ")},
       {{F::bottom, "A3:H3"}, {F::left, "A3:A29"}, {F::right, "H3:H29"}}},
      {4,
       {{1, [](A f) { return QStringLiteral("Doğum Yeri ve Tarihi ..: ") + text::clip_white(f.DOG_YER) + QStringLiteral(" - ") + f.DOG_TAR; }},
        {6, [](A f) { return QStringLiteral("TC Kimlik No ..: ") + f.TC_NUM; }}},
       {{F::bottom, "A4:H4"}}},
      {5, {text_cell(1, "Mezun Olduğu Okul ..:"), {3, [](A f) { return text::clip_white(f.EGI_D[0]); }}}, {{F::merge, "A5:B5"}}},
      {6, {{3, [](A f) { return text::clip_white(f.EGI_D[1]); }}}},
      {7, {{3, [](A f) { return text::clip_white(f.EGI_D[2]); }}}},
      {8, {{3, [](A f) { return text::clip_white(f.EGI_D[3]); }}}},
      {9, {{3, [](A f) { return text::clip_white(f.EGI_D[4]); }}}, {{F::bottom, "A9:H9"}}},
      {10, {text_cell(2, "Kadro Unvanı "), {4, [](A f) { return f.UNV_AD21; }}},
       {{F::merge, "B10:C10"}, {F::bottom, "B10:H10"}, {F::left, "B10:B15"}, {F::left, "D10:D27"},
        {F::center, "A10:A16"}, {F::center, "B10:B13"}}},
      {11, {text_cell(2, "Yaptığı "), {4, [](A f) { return joined({f.BIR_AD21, f.BIR_AD22}); }}}, {{F::merge, "B11:C11"}}},
      {12,
       {text_cell(1, "Atandığı"), text_cell(2, "Görev"),
        {4, [](A f) { return joined({f.BIR_AD23, f.UNV_AD22, f.YUK_DOK1, f.ACI1}); }}},
       {{F::merge, "B12:C12"}, {F::bottom, "B12:H12"}}},
      {13, with(heads("EM.Gös.Üstü "), {text_cell(1, "Görev")}),
       {{F::merge, "B13:C13"}, {F::left, "D13:D15"}, {F::left, "E13:E15"}, {F::left, "F13:F15"}, {F::left, "G13:G15"},
        {F::left, "H13:H15"}, {F::left, "B13:H15"}, {F::center, "B13:H16"}, {F::bottom, "B13:H14"}, {F::inside, "B13:H15"}}},
      {14,
       {{2, [](A f) { return QString::number(f.KAD_DER2); }}, {4, [](A f) { return ds(f.ODE_DER2, f.ODE_KAD2); }},
        {5, [](A f) { return ds(f.KAZ_DER2, f.KAZ_KAD2); }}, {6, [](A f) { return f.KHA_GOS2; }},
        {7, [](A f) { return ds(f.EME_DER2, f.EME_KAD2); }}, {8, [](A f) { return f.EME_GOS2; }}},
       {{F::merge, "B14:C14"}, {F::text, "B14:H14"}}},
      {15,
       {{2, [](A f) { return f.YENI; }}, {4, [](A f) { return form_date(f.ODE_TAR2); }},
        {5, [](A f) { return form_date(f.KAZ_TAR2); }}, {7, [](A f) { return form_date(f.EME_TAR2); }}},
       {{F::merge, "B15:C15"}, {F::bottom, "A15:H15"}}},
      {16, {text_cell(1, "Ne Suretle Atandığı ...."), {4, [](A f) { return f.SUR_ATA; }}},
       {{F::merge, "A16:C16"}, {F::merge, "D16:H16"}, {F::bottom, "A16:H16"}, {F::general, "A16"}, {F::general, "D16"}}},
      {17, {text_cell(2, "Kadro Unvanı "), {4, [](A f) { return f.UNV_AD11; }}},
       {{F::merge, "B17:C17"}, {F::center, "B17"}, {F::bottom, "B17:H17"}, {F::left, "B17:B22"}}},
      {18, {text_cell(2, "Yaptığı "), {4, [](A f) { return joined({f.BIR_AD11, f.BIR_AD12}); }}},
       {{F::merge, "B18:C18"}, {F::center, "B18"}}},
      {19,
       {text_cell(1, "Eski"), text_cell(2, "Görev "), {4, [](A f) { return joined({f.BIR_AD13, f.UNV_AD12, f.YUK_DOK2}); }}},
       {{F::merge, "B19:C19"}, {F::center, "A19"}, {F::center, "B19"}, {F::left, "B19:H22"}, {F::bottom, "B19:H21"},
        {F::inside, "B19:H22"}}},
      {20, with(heads("EM.Gös.Üstü"), {text_cell(1, "Görevi")}),
       {{F::merge, "B20:C20"}, {F::center, "A20"}, {F::center, "B20:H22"}, {F::left, "D20:D22"}, {F::left, "E20:E22"},
        {F::left, "F20:F22"}, {F::left, "G20:G22"}, {F::left, "H20:H22"}}},
      {21,
       {{2, [](A f) { return QString::number(f.KAD_DER); }}, {4, [](A f) { return ds(f.ODE_DER, f.ODE_KAD); }},
        {5, [](A f) { return ds(f.KAZ_DER, f.KAZ_KAD); }}, {6, [](A f) { return f.KHA_GOS; }},
        {7, [](A f) { return ds(f.EME_DER, f.EME_KAD); }}, {8, [](A f) { return f.EME_GOS; }}},
       {{F::merge, "B21:C21"}, {F::text, "B21:H21"}}},
      {22,
       {{2, [](A f) { return f.ESKI; }}, {4, [](A f) { return form_date(f.ODE_TAR); }},
        {5, [](A f) { return form_date(f.KAZ_TAR); }}, {7, [](A f) { return form_date(f.EME_TAR); }}},
       {{F::merge, "B22:C22"}, {F::bottom, "A22:H22"}}},
      {23, {text_cell(1, "Kadronun Kimden Açıldığı ...."), {4, [](A f) { return f.KIM; }}},
       {{F::merge, "A23:B23"}, {F::general, "A23"}, {F::bottom, "A23:H23"}}},
      {24, {text_cell(2, "Dekanlık Teklifi "), {4, [](A f) { return f.DEK_TEK; }}}, {{F::bottom, "B24:H24"}, {F::left, "B24:B30"}}},
      {25, {text_cell(1, "Atanmasına"), text_cell(2, "Birim Teklifi "), {4, [](A f) { return f.BIR_TEK; }}},
       {{F::bottom, "B25:H25"}}},
      {26, {text_cell(1, "Esas Olan"), text_cell(2, "Yön. Kur. Kararı "), {4, [](A f) { return f.YON_KUR; }}},
       {{F::bottom, "B26:H26"}}},
      {27, {text_cell(2, "Kanun Maddesi "), {4, [](A f) { return f.KAN_MAD; }}}, {{F::bottom, "A27:H27"}}},
      {28, {text_cell(1, "Not .....: "), {2, [](A f) { return f.NOT1; }}}},
      {29, {{2, [](A f) { return f.NOT2; }}}},
      {30, {{2, [](A f) { return f.NOT3; }}}, {{F::bottom, "A30:H30"}}},
      {31, {{1, [](A f) { return f.OLUR; }}}},
      {33, {{6, [](A f) { return f.PG_ADI; }}}, {{F::merge, "F33:G33"}, {F::center, "F33:G33"}}},
      {34, {{6, [](A f) { return f.GA ? f.PGEN_ACI : f.PG_UNV; }}}, {{F::merge, "F34:G34"}, {F::center, "F34:G34"}}},
      {35, {{6, [](A f) { return f.GA ? f.PG_UNV : QString(); }}}, {{F::merge, "F35:G35"}, {F::center, "F35:G35"}}},
      {36, {text_cell(4, "Uygundur")}, {{F::center, "D36"}}},
      {37, {{4, [](A f) { return form_date(f.DD_TAR); }}}, {{F::center, "D37"}}},
      {38, {}, {{F::center, "D38"}}},
      {39, {{4, [](A f) { return f.PO_ADI; }}}, {{F::center, "D39"}}},
      {40, {{4, [](A f) { return f.RA ? f.PR_RA : f.PO_UNV; }}}, {{F::center, "D40"}}},
      {41, {{4, [](A f) { return f.RA ? f.PO_UNV : QString(); }}}, {{F::center, "D41"}}},
  };
  return l;
}

}  // namespace

// Built on the first call and then shared, which works because the cells hold no form and get one
// when the sheet is written.
const SheetLayoutOf<Aktete>& promotion_sheet_layout() {
  static const SheetLayoutOf<Aktete> layout = build_promotion_layout();
  return layout;
}

sheet::Workbook build_promotion_sheet(const Aktete& form) { return write_decree_sheet(promotion_sheet_layout(), form); }

// The number is not padded: 123 gives aktete-123, while the printed page shows 00123.
QString promotion_sheet_file_name(const Aktete& form) { return QStringLiteral("aktete-") + QString::number(form.SIC_NUM); }

}  // namespace decrees

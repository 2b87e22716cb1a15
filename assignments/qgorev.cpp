/*
 * Searches the older assignment records with their people, turns a chosen one into an official
 * letter, and exports the list as spreadsheets. QgorevInput::search() runs one statement and fills
 * a cache of persons beside the rows; entry() then joins a row with its person and its code texts.
 * From such an entry fill_assignment_letter() fills an OldAssignmentLetter that opening_letter()
 * has started and the pick functions may change. That one letter object feeds three outputs: the
 * fields of a template, a printed page and a sheet. The list exports reduce entries to
 * AssignmentPerson rows and rework existing layouts.
 */
#include "assignments/qgorev.h"

#include <QFileInfo>

#include "platform/text/text_utils.h"
#include "platform/sheet/letter_sheet.h"
#include "assignments/assignment_sheets.h"
#include "assignments/where.h"
#include "platform/db/status.h"
#include "platform/text/pictures.h"

namespace assignments {

namespace {

// The two marks the search reads with each row, after the person's columns.
const QStringList education_marks = {
    QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM %1 e WHERE e.SIC_NUM = r.SIC_NUM AND e.EGI_KOD IN (11, 13, 15)) "
                   "THEN 1 ELSE 0 END"),
    QStringLiteral("CASE WHEN EXISTS (SELECT 1 FROM %1 e WHERE e.SIC_NUM = r.SIC_NUM AND e.EGI_KOD = 17) THEN 1 ELSE 0 END"),
};

}  // namespace

// The most exact unit wins: with a department its name follows the main unit's, else the sub
// unit's does. Main 12, sub 3, department 0 gives the names of 12 and 3; main 12 alone gives one
// name without a second part.
QString old_assignment_unit(frame::Lookups& lookups, int main, int sub, int department) {
  const frame::UnitNames n = lookups.unit_name_path_simple(main, sub, department);
  if (sub == 0 && department == 0) return text::clip_blanks(n.main);
  return text::clip_blanks(n.main) + QLatin1Char(' ') + text::clip_blanks(department != 0 ? n.department : n.sub);
}

// Cadre titles 104 to 109, ends included, get " Dr." when the person has the doctorate mark. The
// result is held to 30 characters: a title of 28 would grow to 32 and so ends in " D".
QString mark_doctorate_title(const QString& title, int cadre_title, bool doctor) {
  if (cadre_title < 104 || cadre_title > 109 || !doctor) return title;
  return (text::clip_blanks(title) + QStringLiteral(" Dr.")).left(30);
}

// The text and the binds belong together: w adds values to binds as it writes the conditions, so
// both must go to the same stream call. The order by person number is more than looks, as search()
// counts persons by it.
QString old_assignments_statement(db::Database& db, const QgorevFilter& f, db::Binds& binds) {
  Where w(binds);
  w.equal(QStringLiteral("r.SIC_NUM"), f.sic_num);
  if (f.no_leavers) w.add(QStringLiteral("p.SIC_NUM IS NOT NULL"));
  // The unit range binds active staff only; a leaver's row passes it.
  if (f.units)
    w.add(QStringLiteral("(p.SIC_NUM IS NULL OR p.GOR_ANA BETWEEN %1 AND %2)")
              .arg(w.bind(qint64(f.unit_low)), w.bind(qint64(f.unit_high))));
  // Unlike the unit range, this one also drops leavers, because a comparison with their null title
  // is never true in SQL.
  if (f.titles)
    w.add(QStringLiteral("p.GOR_UNV BETWEEN %1 AND %2").arg(w.bind(qint64(f.title_low)), w.bind(qint64(f.title_high))));
  w.equal(QStringLiteral("r.ODE_SEK"), f.payment);
  w.equal(QStringLiteral("r.GOR_KOD"), f.kind);
  w.equal(QStringLiteral("r.YOL_KOD"), f.travel);
  w.equal(QStringLiteral("r.MAKAM"), f.authority);
  if (f.dates) w.between(QStringLiteral("r.BAS_TAR"), f.from, f.to);
  w.prefix(QStringLiteral("r.IL"), f.city);
  w.prefix(QStringLiteral("r.ULKE"), f.country);
  if (f.recorded) w.between(QStringLiteral("r.KAY_TAR"), f.recorded_from, f.recorded_to);
  const QString fegi = db.table_ref(schema::Fegi::def());
  // The two marks are appended after the person's columns, doctorate first and then code 17;
  // search() reads them in that order.
  return person::person_rows_statement(db, schema::Fgor::def(), db.table_ref(schema::Fgor::def()),
                                       w.text() + QStringLiteral(" ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST, r.GOR_KOD"),
                                       {education_marks[0].arg(fegi), education_marks[1].arg(fegi)});
}

// Caches unit names, since many rows can share a unit. The key packs three codes into one number:
// 12, 3 and 45 give 1200030045. It stays unique while sub and department are between 0 and 9999.
const QString& QgorevInput::unit_name(int main, int sub, int department) {
  const qint64 k = (qint64(main) * 10000 + sub) * 10000 + department;
  auto it = units.find(k);
  if (it == units.end()) it = units.emplace(k, old_assignment_unit(lookups, main, sub, department)).first;
  return it->second;
}

namespace {

// Shared by search() and person(), so a cached person is built by the same rules whichever way it
// was read. One who isn't active gets neither a title text nor a cadre title, so the letter's
// title rules have nothing to go by.
OldAssignmentPerson person_of(QgorevInput& in, const person::PersonColumns& p, bool doctor, bool docent) {
  OldAssignmentPerson o;
  o.tc = p.tc_number;
  o.first_name = p.first_name;
  o.surname = p.surname;
  if (p.active()) {
    o.cadre_title = p.cadre_title;
    o.title = mark_doctorate_title(in.names.title_name2(p.cadre_title), p.cadre_title, doctor);
  }
  o.unit = p.cadre_source == 0 ? no_duty_place : in.unit_name(p.gor_ana, p.gor_alt, p.gor_abd);
  o.docent = docent;
  return o;
}

}  // namespace

// Empties the person cache and both totals first, so a repeated search starts anew and persons
// read for the last one are not reused. The filter must be set before the call.
std::vector<db::Record> QgorevInput::search(int* code) {
  db::Binds binds;
  const QString sql = old_assignments_statement(db, filter, binds);
  std::vector<db::Record> out;
  people.clear();
  total = persons = 0;
  db::Cursor c = db.stream(sql, binds);
  const db::TableDef& t = schema::Fgor::def();
  // A result row holds the table's own columns, then the person's, then the two marks. With, say,
  // 30 own and 12 person columns the marks are at 42 and 43, counted from 0.
  const int own = int(t.columns.size());
  const int marks = own + person::person_column_count;
  db::RowReader reader(t);
  // 0 means no row yet. As rows come sorted by number, a change of number is a new person: 5, 5, 9
  // counts 1, stays at 1, then gives 2.
  qint64 previous = 0;
  int st;
  while ((st = c.next()) == db::status::ok) {
    db::Record r(t);
    reader.read(c, r);
    // Relies on the person number being the first column of the table definition.
    const qint64 sic = r.values[0].toLongLong();
    if (!people.count(sic))
      people.emplace(sic, person_of(*this, person::person_columns_at(c, own, sic), c.int_at(marks) != 0,
                                    c.int_at(marks + 1) != 0));
    // The persons are counted as the rows come, ordered by number.
    if (previous == 0) persons = 1;
    else if (previous != sic) ++persons;
    previous = sic;
    out.push_back(std::move(r));
  }
  total = qint64(out.size());
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

const OldAssignmentPerson& QgorevInput::person(qint64 sic_num) {
  auto it = people.find(sic_num);
  if (it != people.end()) return it->second;
  // A row added since the search: its person is read once.
  const person::PersonColumns p = person::load_person_columns(db, sic_num);
  int st = 0;
  // The codes repeat those in education_marks; the two must change together, or a person added
  // later would be titled by other rules than one found by the search.
  const QVariant doctor = db.value(
      QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SIC_NUM = :s AND EGI_KOD IN (11, 13, 15)").arg(db.table_ref(schema::Fegi::def())),
      {{QStringLiteral(":s"), sic_num}}, &st);
  const QVariant docent = db.value(
      QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SIC_NUM = :s AND EGI_KOD = 17").arg(db.table_ref(schema::Fegi::def())),
      {{QStringLiteral(":s"), sic_num}}, &st);
  return people.emplace(sic_num, person_of(*this, p, doctor.toLongLong() > 0, docent.toLongLong() > 0)).first->second;
}

// The person comes through person(), so turning a whole search result into entries needs no query
// per row for people already cached. Travel and payment texts are cut to 40 and 100 characters
// here, and the letter and the exports take them cut.
OldAssignment QgorevInput::entry(const db::Record& r) {
  OldAssignment a;
  a.row = schema::Fgor::from(r);
  a.person = person(a.row.SIC_NUM);
  const AssignmentCodeTexts t =
      assignment_code_texts(names, int(a.row.GOR_KOD), int(a.row.YOL_KOD), int(a.row.ODE_SEK), int(a.row.MAKAM));
  a.kind_text = t.kind;
  a.travel_text = t.travel.left(40);
  a.payment_text = t.payment.left(100);
  a.authority_text = t.authority;
  return a;
}

// ---------------------------------------------------------------- the letter

OldAssignmentLetter opening_letter(const frame::LoginState& state, frame::Lookups& lookups, const QDate& today) {
  OldAssignmentLetter l;
  for (int k = 1; k <= 6; ++k) {
    l.initials.name[k] = state.PAD[size_t(k)];
    l.initials.title[k] = state.PUN[size_t(k)];
  }
  l.OAD = state.PON_ADI;
  l.OUNVAN = state.PON_UNV;
  l.KULAD = state.PKULAD;
  l.KUL_KOD = state.PKUL_KOD.trimmed().toInt();
  l.ESAYI = frame::letter_number(state.user_number_prefix, lookups, 32, 0);
  l.EKONU = lookups.load_code_texts(1, 95, 32).mana[1];
  l.TARIH = QStringLiteral("..../..../") + QString::number(today.year());
  build_article39_text(l);
  return l;
}

// Writes TEXT1 anew from NER2 and travel, the two things its wording depends on. Callers run it
// after changing either, and it replaces whatever TEXT1 held, changes by hand included. A second
// addressee switches the opening from the addressee's own unit to the whole university.
void build_article39_text(OldAssignmentLetter& l) {
  const QString opening = text::clip_blanks(l.NER2).isEmpty() ? QStringLiteral("Biriminizde görev yapan aşağıda adı, soyadı")
                                                         : QStringLiteral("Üniversitemizde görev yapan aşağıda adı, soyadı");
  const QString paragraph =
      opening + (l.travel == 4
                     ? QStringLiteral(" geçen personelin belirtildiği şekilde görevlendirilmesi Rektörlüğümüzce uygun görülmüştür.")
                     : QStringLiteral(" ve görevlendirme bilgileri yazılı personelin 2547 sayılı Yasanın 39.maddesi uyarınca "
                                      "görevlendirilmesi ile ilgili Rektörlük Oluru ekte gönderilmiştir."));
  const QString indent(7, QLatin1Char(' '));
  l.TEXT1 = indent + paragraph + QStringLiteral("\r\n") + indent + QStringLiteral("Bilgilerinizi ve gereğini rica ederim.");
}

void fill_assignment_letter(OldAssignmentLetter& l, const OldAssignment& a, frame::Lookups& lookups,
                            const QString& number_entry) {
  // Kinds 1 and 2 supply the subject themselves; higher kinds are put in brackets after
  // "Görevlendirme". Kind 0 leaves both subject and number as they were.
  const int kind = int(a.row.GOR_KOD);
  if (kind == 1 || kind == 2) l.EKONU = a.kind_text;
  else if (kind > 2) l.EKONU = QStringLiteral("Görevlendirme(") + text::clip_blanks(a.kind_text) + QLatin1Char(')');
  if (kind > 0) {
    // Kinds 1 and 2 have number plans of their own, 34 and 35; higher kinds share 32, the plan
    // opening_letter() and pick_number() use as well.
    const int plan = kind == 1 ? 34 : kind == 2 ? 35 : 32;
    l.ESAYI = frame::letter_number(frame::number_list_prefix(number_entry), lookups, plan, 0);
  }
  const OldAssignmentPerson& p = a.person;
  l.AD_SOY = text::clip_blanks(p.title) + QLatin1Char(' ') + text::clip_blanks(p.first_name) + QLatin1Char(' ') + text::clip_blanks(p.surname);
  l.GOR_YER = text::clip_blanks(p.unit);
  if (p.cadre_title >= 101 && p.cadre_title <= 103) l.GOR_YER += QStringLiteral(" - Öğretim Üyesi");
  else if (p.cadre_title >= 104 && p.cadre_title <= 109) l.GOR_YER += QStringLiteral(" - Öğretim Elemanı");
  l.GOR_ULK = text::clip_blanks(a.row.IL) + QStringLiteral(" / ") + text::clip_blanks(a.row.ULKE);
  l.GOR_TAR = text::day_month_year(a.row.BAS_TAR) + QStringLiteral(" - ") + text::day_month_year(a.row.BIT_TAR);
  l.YOL_YEV = a.travel_text;
  l.ODE_ACI = a.payment_text;
  l.GOR_DAY = QStringLiteral(" 2547 Sayılı Yasanın 39.Maddesi");
  l.GOR_KON = a.row.KONU;
  l.ACC2 = a.row.ACIK;
  l.ILGI1 = a.row.ILGI.left(60);
  // The number is kept twice: the template takes TC_NUM, while the printed page and the sheet take
  // row_tc.
  l.TC_NUM = p.tc;
  l.row_tc = p.tc;
  l.travel = int(a.row.YOL_KOD);
  l.row_chosen = true;
  // Set for each chosen row, so a warning from the row before is cleared when it does not apply.
  // It takes both cadre title 103 and the mark for education code 17.
  l.MESAJ = p.cadre_title == 103 && p.docent ? qgorev_docent_warning : QString();
  // Has to follow the assignment of l.travel above, since travel value 4 changes the paragraph.
  build_article39_text(l);
}

void pick_number(OldAssignmentLetter& l, frame::Lookups& lookups, const QString& entry, qint64 searched_sic_num) {
  l.ESAYI = frame::letter_number(frame::number_list_prefix(entry), lookups, 32, searched_sic_num);
}

// Copies addressees into the distribution list, which starts with the second one: choosing 1
// leaves DAG1 alone while NER2 is blank, and choosing 2 then sets DAG1 and DAG2 together. Picking
// 3 does not rebuild the body, whose wording doesn't depend on NER3.
void pick_addressee(OldAssignmentLetter& l, int which, const QString& text) {
  if (which == 1) {
    l.NER1 = text;
    if (!text::clip_blanks(l.NER2).isEmpty()) l.DAG1 = l.NER1;
    build_article39_text(l);
  } else if (which == 2) {
    l.NER2 = text;
    l.DAG2 = l.NER2;
    l.DAG1 = l.NER1;
    build_article39_text(l);
  } else if (which == 3) {
    l.NER3 = text;
    l.DAG3 = l.NER3;
  }
}

int pick_profile(OldAssignmentLetter& l, db::Database& db, frame::Lookups& lookups, int code, const QString& name) {
  l.KUL_KOD = code;
  l.KULAD = name;
  int st = db::status::ok;
  const std::vector<frame::ProfileRow> rows = frame::read_profile_rows(db, code, &st);
  frame::pick_letter_profile(l.initials, l.ESAYI, rows, lookups, code);
  return st;
}

namespace {

const QStringList letter_fields = {
    "tc_num", "esayi", "ekonu", "ner1", "ner2", "ner3", "ner4", "ilgi1", "ilgi2", "ilgi3", "textbox1", "oad", "ra",
    "ounvan", "ad_soy", "gor_yer", "gor_ulk", "gor_tar", "yol_yev", "ode_aci", "gor_day", "gor_kon", "acik1", "acik2",
    "ek1", "ek2", "ek3", "dagitim", "dag1", "dag2", "dag3", "un1", "ad1", "un2", "ad2", "un3", "ad3", "un4", "ad4",
    "un5", "ad5", "un6", "ad6"};

bool blank(const QString& s) { return text::clip_blanks(s).isEmpty(); }

}  // namespace

letter::Form qgorev_form() {
  return letter::Form{QStringLiteral("qgorev-") + QStringLiteral("<sicil>-<başlama tarihi>"), QStringLiteral("qgorev"),
                      letter_fields};
}

letter::Fill qgorev_fill(const OldAssignmentLetter& l, frame::Lookups& lookups) {
  letter::Fill f;
  f.template_name = QStringLiteral("qgorev");
  f.set(QStringLiteral("tc_num"), l.TC_NUM);
  f.set(QStringLiteral("esayi"), l.ESAYI);
  f.set(QStringLiteral("ekonu"), l.EKONU);
  f.set(QStringLiteral("ner1"), l.NER1);
  f.set(QStringLiteral("ner2"), l.NER2);
  f.set(QStringLiteral("ner3"), l.NER3);
  f.set(QStringLiteral("ner4"), l.NER4);
  // Only the first reference carries the label; the next two are indented by seven blanks. A blank
  // reference gives an empty field without label or indent.
  f.set(QStringLiteral("ilgi1"), blank(l.ILGI1) ? QString() : QStringLiteral("İlgi  :") + text::clip_blanks(l.ILGI1));
  const QString indent(7, QLatin1Char(' '));
  f.set(QStringLiteral("ilgi2"), blank(l.ILGI2) ? QString() : indent + text::clip_blanks(l.ILGI2));
  f.set(QStringLiteral("ilgi3"), blank(l.ILGI3) ? QString() : indent + text::clip_blanks(l.ILGI3));
  f.set(QStringLiteral("textbox1"), text::clip_blanks(l.TEXT1));
  f.set(QStringLiteral("oad"), l.OAD);
  // The signature closes up: with RA set, REKTORA comes under the name and the signer's title
  // below it; without RA the title moves up into this field and the last one is empty.
  f.set(QStringLiteral("ra"), l.RA ? l.REKTORA : l.OUNVAN);
  f.set(QStringLiteral("ounvan"), l.RA ? l.OUNVAN : QString());
  const std::pair<const char*, const QString*> person[] = {
      {"ad_soy", &l.AD_SOY}, {"gor_yer", &l.GOR_YER}, {"gor_ulk", &l.GOR_ULK}, {"gor_tar", &l.GOR_TAR},
      {"yol_yev", &l.YOL_YEV}, {"ode_aci", &l.ODE_ACI}, {"gor_day", &l.GOR_DAY}, {"gor_kon", &l.GOR_KON}};
  for (const auto& [name, value] : person) f.set(QString::fromLatin1(name), QStringLiteral(": ") + text::clip_blanks(*value));
  const bool note = !blank(l.ACC2);
  f.set(QStringLiteral("acik1"), note ? QStringLiteral("Açıklama") : QString());
  f.set(QStringLiteral("acik2"), note ? QStringLiteral(": ") + text::clip_blanks(l.ACC2) : QString());
  // The first line decides for the group: with EK1 blank, EK2 and EK3 are left out even if filled.
  // DAG1 does the same for the distribution below.
  const bool attachments = !blank(l.EK1);
  f.set(QStringLiteral("ek1"), attachments ? l.EK1 : QString());
  f.set(QStringLiteral("ek2"), attachments ? l.EK2 : QString());
  f.set(QStringLiteral("ek3"), attachments ? l.EK3 : QString());
  const bool distribution = !blank(l.DAG1);
  f.set(QStringLiteral("dagitim"), distribution ? l.DAGITIM : QString());
  f.set(QStringLiteral("dag1"), distribution ? l.DAG1 : QString());
  f.set(QStringLiteral("dag2"), distribution ? l.DAG2 : QString());
  f.set(QStringLiteral("dag3"), distribution ? l.DAG3 : QString());
  frame::fill_initials(f, l.initials, l.TARIH);
  f.footer = frame::letter_footer(lookups);
  return f;
}

QString qgorev_file_name(qint64 sic_num, const QDate& start) {
  return QStringLiteral("qgorev-") + QString::number(sic_num) + QLatin1Char('-') +
         text::dotted_day_month_year(start) + QStringLiteral(".doc");
}

// ---------------------------------------------------------------- the printed page

report::Band assignment_letter_band(const OldAssignmentLetter& l, frame::Lookups& lookups, const QString& logo,
                                    const QString& second_logo) {
  // Everything is placed by fixed coordinates within the band. One text line is 177 high, so
  // neighbouring lines step by about that much: 1969, 2146, 2323.
  report::Band b;
  b.height = 11200;
  const report::Font bold{QString(), 12, true};
  const report::Font small{QString(), 10};
  auto text = [&b](int top, int left, int width, const QString& t, report::Font f = {}, int height = 177) {
    b.items.push_back(report::text_item(QRect(left, top, width, height), t, f));
  };
  auto picture = [&b](int left, int width, const QString& file) {
    if (!file.isEmpty() && QFileInfo(file).isFile()) b.items.push_back(report::picture_item(QRect(left, 677, width, 573), file));
  };
  picture(719, 594, logo);
  picture(5427, 990, second_logo);
  text(667, 3219, 510, QStringLiteral("T.C. "), bold);
  text(896, 1896, 3323, QStringLiteral("VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ"), bold);
  text(1115, 2531, 2198, QStringLiteral("Personel Daire Başkanlığı"), bold);
  text(1969, 229, 531, QStringLiteral("Sayı "));
  text(1969, 771, 4198, QStringLiteral(": ") + text::clip_blanks(l.ESAYI));
  text(2146, 229, 531, QStringLiteral("Konu"));
  text(2146, 771, 4302, QStringLiteral(": ") + text::clip_blanks(l.EKONU));
  text(2323, 229, 531, QStringLiteral("TC No"));
  text(2323, 771, 4302, QStringLiteral(": ") + text::clip_blanks(l.row_tc));
  // The addressees close up below the first; the references fill their block from the bottom.
  QStringList to{text::clip_blanks(l.NER1)};
  for (const QString* n : {&l.NER2, &l.NER3, &l.NER4})
    if (!blank(*n)) to << text::clip_blanks(*n);
  // Four lines are placed in any case, the spare ones empty. With NER1 and NER3 filled they take
  // 2760 and 2927. NER1 holds the first line even when blank.
  const int to_top[] = {2760, 2927, 3083, 3250};
  for (int i = 0; i < 4; ++i) text(to_top[i], 521, 6083, i < to.size() ? to[i] : QString());
  QStringList refs;
  for (const QString* r : {&l.ILGI1, &l.ILGI2, &l.ILGI3})
    if (!blank(*r)) refs << text::clip_blanks(*r);
  const int ref_top[] = {3573, 3740, 3906};
  // With two references first_ref is 1, so they take 3740 and 3906 and the label stands beside
  // 3740. With none it is 3, which no slot reaches, and both texts stay empty.
  const int first_ref = 3 - int(refs.size());
  for (int i = 0; i < 3; ++i) {
    text(ref_top[i], 219, 438, i == first_ref ? QStringLiteral("İlgi : ") : QString());
    text(ref_top[i], 656, 6219, i >= first_ref ? refs[i - first_ref] : QString());
  }
  b.items.push_back(report::text_item(QRect(208, 4125, 6708, 813), text::clip_blanks(l.TEXT1)));
  // back() is the item just pushed, so these settings must follow it directly.
  b.items.back().wrap = true;
  b.items.back().align = Qt::AlignJustify | Qt::AlignTop;
  const QStringList signature = l.RA ? QStringList{l.OAD, l.REKTORA, l.OUNVAN} : QStringList{l.OAD, l.OUNVAN, QString()};
  const int sign_top[] = {5021, 5198, 5375};
  for (int i = 0; i < 3; ++i) text(sign_top[i], 2656, 4198, text::clip_blanks(signature[i]));
  struct Line {
    int top, label_width, value_width;
    const char* label;
    const QString* value;
  };
  const Line person[] = {{6167, 1542, 4948, "Unvanı, Adı Soyadı", &l.AD_SOY},
                         {6344, 1542, 5500, "Görev Yeri ve Görevi", &l.GOR_YER},
                         {6521, 1542, 4927, "Görevli Gideceği Yer", &l.GOR_ULK},
                         {6708, 1583, 4927, "Görev Tarihleri", &l.GOR_TAR},
                         {6896, 1542, 4927, "Yolluk - Yevmiye", &l.YOL_YEV},
                         {7052, 1542, 4927, "Ödeme Şekli", &l.ODE_ACI},
                         {7219, 1635, 5521, "Görev Dayanağı", &l.GOR_DAY},
                         {7406, 1542, 5521, "Görev Konusu", &l.GOR_KON}};
  for (const Line& p : person) {
    text(p.top, 135, p.label_width, QString::fromUtf8(p.label));
    // Told apart by its address, not its text. The subject gets 438 in height and wraps, so it can
    // run over more than one line; the others keep the height of one.
    const bool subject = p.value == &l.GOR_KON;
    text(p.top, 1771, p.value_width, QStringLiteral(": ") + text::clip_blanks(*p.value), {}, subject ? 438 : 177);
    if (subject) b.items.back().wrap = true, b.items.back().align = Qt::AlignLeft | Qt::AlignTop;
  }
  const bool note = !blank(l.ACC2);
  text(7875, 156, 1427, note ? text::clip_blanks(l.ACC1) : QString());
  text(7875, 1771, 5865, note ? QStringLiteral(": ") + text::clip_blanks(l.ACC2) : QString());
  text(8031, 1771, 5865, note ? QStringLiteral(": ") + text::clip_blanks(l.ACC3) : QString());
  const int ek_top[] = {8281, 8448, 8615};
  const QString* eks[] = {&l.EK1, &l.EK2, &l.EK3};
  for (int i = 0; i < 3; ++i) text(ek_top[i], 198, 5865, text::clip_blanks(*eks[i]));
  const bool distribution = !blank(l.DAGITIM);
  report::Font underlined;
  underlined.underline = true;
  text(8854, 198, 5865, distribution ? text::clip_blanks(l.DAGITIM) : QString(), underlined);
  const int dag_top[] = {9031, 9208, 9385};
  const QString* dags[] = {&l.DAG1, &l.DAG2, &l.DAG3};
  for (int i = 0; i < 3; ++i) text(dag_top[i], 198, 5865, distribution ? text::clip_blanks(*dags[i]) : QString());
  for (int n = 1; n <= 6; ++n) {
    // Each initial has a fixed place: slot 6 starts at 10500 and ends at 10677, above the rule at
    // 10781. A slot with a blank title stays empty and later ones do not move up.
    const int top = 9615 + 177 * (n - 1);
    const bool used = !blank(l.initials.title[n]);
    text(top, 198, 3250, used ? text::clip_blanks(l.TARIH) + QLatin1Char(' ') + text::clip_blanks(l.initials.title[n]) : QString());
    text(top, 3490, 2583, used ? QStringLiteral(": ") + text::clip_blanks(l.initials.name[n]) : QString());
  }
  b.items.push_back(report::line_item(QRect(146, 10781, 7000, 0)));
  QStringList footer;
  for (int k = 1; k <= 3; ++k) footer << text::clip_blanks(lookups.code_text(1, 70, k));
  text(10813, 146, 7021, footer.join(QString(6, QLatin1Char(' '))), small);
  text(10969, 146, 2583, QStringLiteral("Email : ") + lookups.code_text(1, 70, 4), small);
  return b;
}

report::Pages prepare_assignment_letter_page(const OldAssignmentLetter& l, frame::Lookups& lookups, const QString& logo,
                                             const QString& second_logo) {
  report::Report r;
  r.font = report::Font{QStringLiteral("Times New Roman"), 12};
  r.page.margins = QMarginsF(0, 0, 0, 0);
  r.detail = assignment_letter_band(l, lookups, logo, second_logo);
  report::Composer c(r);
  c.print(r.detail);
  c.end_page();
  return c.finish();
}

// ---------------------------------------------------------------- sheets

int sheet_row_at(double points) { return int(points / 12.5) + 1; }

namespace {

// Column widths of the letter sheet in points: A is 11 characters, the others the default.
constexpr double first_column_points = 61.5, column_points = 48;

// Column A is 61.5 points wide and the rest 48 each: 24 falls in column 1, and 110 gives 2 +
// int(48.5 / 48) = 3.
int sheet_column_at(double points) {
  if (points < first_column_points) return 1;
  return 2 + int((points - first_column_points) / column_points);
}

// A text box at a point rectangle: the rows and columns it covers.
void text_box_at(sheet::Worksheet& s, double left, double top, double width, double height, const QString& text) {
  // The box snaps to whole cells, so it can be larger than asked: left 110 and width 375 cover
  // columns 3 to 10.
  s.text_box(sheet::Range(sheet_row_at(top), sheet_column_at(left), sheet_row_at(top + height),
                          sheet_column_at(left + width)),
             text);
}

}  // namespace

sheet::Workbook write_assignment_letter_sheet(const OldAssignmentLetter& l, frame::Lookups& lookups, const QString& logo,
                                              const QString& second_logo) {
  using sheet::HAlign;
  using sheet::Range;
  sheet::Workbook wb;
  sheet::Worksheet& s = sheet::open_letter_sheet(wb, QStringLiteral("PERSONEL GÖREVLENDİRME"), 11);
  // sheet_row_at() divides by 12.5, so this height must stay the same or the text boxes drift away
  // from their rows: 100 points give row 9.
  s.row_height(Range(1, 1, 70, 1), "12,5");
  // A missing picture leaves its place empty.
  if (!logo.isEmpty() && QFileInfo(logo).isFile()) s.insert_picture("B4", logo, {0, 32});
  if (!second_logo.isEmpty() && QFileInfo(second_logo).isFile()) s.insert_picture("I4", second_logo, {0, 32});
  const char* heads[] = {"T.C.", "VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ", "Personel Daire Başkanlığı"};
  for (int i = 0; i < 3; ++i) {
    const int row = 3 + i;
    s.merge(Range(row, 3, row, 8));
    s.h_align(Range(row, 3), HAlign::Center);
    s.bold(Range(row, 3));
    s.set(row, 3, QString::fromUtf8(heads[i]));
  }
  auto put = [&s](int row, int column, const QString& v) {
    const QString t = text::clip_blanks(v);
    if (!t.isEmpty()) s.set(row, column, t);
  };
  put(7, 1, QStringLiteral("Sayı"));
  put(7, 2, QStringLiteral(": B.30.2.VLM.0.70.71.00/"));
  put(8, 1, QStringLiteral("Konu"));
  put(8, 2, QStringLiteral(": ") + text::clip_blanks(l.EKONU));
  put(9, 1, QStringLiteral("TC No"));
  put(9, 2, QStringLiteral(": ") + text::clip_blanks(l.row_tc));
  // r is the last row written; k counts the addressee and reference lines and later moves the body
  // box down. The helpers write at r, so r has to be advanced before each call.
  int r = 9, k = 0;
  auto across = [&](const QString& v, HAlign a) {
    s.merge(Range(r, 1, r, 11));
    s.h_align(Range(r, 1), a);
    put(r, 1, v);
  };
  for (const QString* n : {&l.NER1, &l.NER2, &l.NER3, &l.NER4})
    if (!blank(*n)) ++r, ++k, across(*n, HAlign::Center);
  if (!blank(l.ILGI1)) r += 2, ++k, across(l.ILGI1, HAlign::Left);
  for (const QString* g : {&l.ILGI2, &l.ILGI3})
    if (!blank(*g)) ++r, ++k, across(*g, HAlign::Left);
  r += 10;  // room for the body
  // m continues from k with the extra lines further down, an RA line and the notes, because the
  // subject box stands below them and must move with both.
  int m = k;
  auto signature = [&](const QString& v) {
    s.merge(Range(r, 7, r, 9));
    s.h_align(Range(r, 7), HAlign::Center);
    put(r, 7, v);
  };
  signature(l.OAD);
  if (l.RA) ++r, ++m, signature(l.REKTORA);
  ++r, signature(l.OUNVAN);
  r += 5;
  // The subject is not in this list: its label gets a row below and its text goes into a box at
  // the end, where it can span several rows.
  const std::pair<const char*, const QString*> lines[] = {
      {"Unvanı, Adı Soyadı", &l.AD_SOY}, {"Görev Yeri ve Görevi", &l.GOR_YER}, {"Görevli Gideceği Yer", &l.GOR_ULK},
      {"Görev Tarihleri", &l.GOR_TAR},   {"Yolluk - Yevmiye", &l.YOL_YEV},     {"Ödeme Şekli", &l.ODE_ACI},
      {"Görev Dayanağı", &l.GOR_DAY}};
  for (const auto& [label, value] : lines) {
    ++r;
    put(r, 1, QString::fromUtf8(label));
    put(r, 3, QStringLiteral(": ") + text::clip_blanks(*value));
  }
  if (!blank(l.ACC2)) {
    ++r, ++m;
    put(r, 1, QStringLiteral("Açıklama"));
    put(r, 3, QStringLiteral(": ") + text::clip_blanks(l.ACC2));
    if (!blank(l.ACC3)) ++r, ++m, put(r, 3, QStringLiteral(": ") + text::clip_blanks(l.ACC3));
  }
  ++r;
  put(r, 1, QStringLiteral("Görev Konusu"));
  if (!blank(l.EK1)) r += 2, put(r, 1, l.EK1);
  for (const QString* e : {&l.EK2, &l.EK3})
    if (!blank(*e)) ++r, put(r, 1, *e);
  if (!blank(l.DAG1)) {
    r += 2;
    put(r, 1, l.DAGITIM);
    s.underline(Range(r, 1));
    for (const QString* d : {&l.DAG1, &l.DAG2, &l.DAG3})
      if (!blank(*d)) ++r, put(r, 1, *d);
  }
  for (int n = 1; n <= 6; ++n) {
    if (blank(l.initials.title[n])) continue;
    // A blank row precedes the first initial. Slots without a title are skipped and the rest close
    // up, unlike on the printed page.
    r += n == 1 ? 2 : 1;
    put(r, 1, l.TARIH);
    put(r, 2, l.initials.title[n]);
    put(r, 5, QStringLiteral(": ") + text::clip_blanks(l.initials.name[n]));
  }
  QStringList footer;
  for (int c = 1; c <= 3; ++c) footer << text::clip_blanks(lookups.code_text(1, 70, c));
  s.page().left_footer = QStringLiteral("&\"Times New Roman\"&8") + sheet::section_text(footer.join(QStringLiteral("   ")));
  // Both boxes wait until here because k and m must be final. Each counted line moves its box by
  // 10 points: with k = 3 the body stands 30 points below TEXT1Y.
  text_box_at(s, 24, k * 10 + l.TEXT1Y, 320, 65, text::clip_blanks(l.TEXT1));
  text_box_at(s, 110, m * 10 + l.TEXT2Y, 375, 30, QStringLiteral(": ") + text::clip_blanks(l.GOR_KON));
  return wb;
}

namespace {

AssignmentPerson as_sheet_row(const OldAssignment& a) {
  AssignmentPerson p;
  p.sic_num = a.row.SIC_NUM;
  p.title = a.person.title;
  p.first_name = a.person.first_name;
  p.surname = a.person.surname;
  p.unit = a.person.unit;
  p.start = a.row.BAS_TAR;
  p.end = a.row.BIT_TAR;
  p.days = assignment_days(a.row.BAS_TAR, a.row.BIT_TAR);
  p.city = a.row.IL.left(20);
  p.country = a.row.ULKE.left(20);
  p.travel_text = a.travel_text;
  p.payment_text = a.payment_text;
  p.subject = a.row.KONU;
  return p;
}

std::vector<AssignmentPerson> sheet_rows(const std::vector<OldAssignment>& rows) {
  std::vector<AssignmentPerson> out;
  out.reserve(rows.size());
  for (const OldAssignment& a : rows) out.push_back(as_sheet_row(a));
  return out;
}

}  // namespace

sheet::Workbook export_assignment_list_two_rows(const std::vector<OldAssignment>& rows, const QDate& today) {
  SheetLayout l = double_line_layout();
  // The days of an assignment close its second line, where the frame of the newer list has its narrow column.
  SheetColumn& days = l.columns.back();
  days.width = 6;
  days.line1 = {};
  days.line2 = [](const AssignmentPerson& p) { return sheet::CellValue(double(p.days)); };
  return assignment_sheet(l, sheet_rows(rows), today);
}

sheet::Workbook export_assignment_list_one_row(const std::vector<OldAssignment>& rows, const QDate& today) {
  SheetLayout l;
  l.merged = 10;
  const SheetLayout single = single_line_layout();
  // Finds a column of the single line layout by its first heading and returns a copy. An unknown
  // heading gives a column made from 0 alone, so the headings named below must match that layout
  // to the letter.
  auto from_single = [&single](const char* head) {
    for (const SheetColumn& c : single.columns)
      if (c.head1 == QString::fromUtf8(head)) return c;
    return SheetColumn{0};
  };
  const PersonCell none;
  auto with = [](SheetColumn c, sheet::Measure width, const char* head) {
    c.width = std::move(width);
    c.head1 = QString::fromUtf8(head);
    return c;
  };
  SheetColumn first = from_single("BAŞ-TAR"), last = from_single("BİT-TAR");
  SheetColumn place = from_single("GÖREV YERİ");
  place.align1 = sheet::HAlign::Left;
  l.columns = {
      from_single("SİCİL"),
      with(from_single("ÜNVAN"), 9, "ÜNVAN"),
      from_single("AD-SOYAD"),
      from_single("BİRİMİ"),
      with(first, 6, "KISA SÜRELİ"),
      with(last, 6, ""),
      {6, QStringLiteral("UZUN SÜRELİ"), {}, none, none},
      with(place, 13, "GÖREV YERİ"),
      with(from_single("YOLLUK"), 23, "YOLLUK"),
      with(from_single("KONU"), 60, "KONU"),
  };
  sheet::Workbook wb = assignment_sheet(l, sheet_rows(rows), today);
  // Columns 5 and 6 are the start and end dates; their heading cells become one under "KISA
  // SÜRELİ". The second heading is empty, so the merge loses no text.
  wb.sheet().merge(sheet::Range(4, 5, 4, 6));
  return wb;
}

}  // namespace assignments

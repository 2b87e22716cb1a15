/*
 * Lists, edits, prints and exports entries that set a person's old degree/step values beside the
 * new ones. The screen turns its controls into a filter for the query; for paper, the rows to
 * print become lines with repeated cells left blank, which are then laid out on landscape pages,
 * while the workbook gets the shown rows in full. In the form, a button fills a new entry from the
 * person's cadre and gives it the next number for that person and year. The form callbacks share
 * one set of label and photo pointers, emptied when their box is destroyed.
 */
#include "registers/folsic.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "service/stored_text.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "person/person_register.h"
#include "platform/report/preview.h"
#include "platform/report/page_print.h"
#include "platform/report/report.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/controls.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"

namespace registers {

namespace {

const QString folsic_title = QStringLiteral(" OLUMLU SİCİL LİSTESİ ( 195 - folsic )");

// Degree 3 and step 2 give "3/2".
QString track(qint64 degree, qint64 step) { return QStringLiteral("%1/%2").arg(degree).arg(step); }
// Only an exact zero becomes dashes; other values lose their fraction, so 2200.0 prints "2200" and
// 0.5 prints "0".
QString indicator(double v) { return v == 0 ? QStringLiteral("-----") : QString::number(qint64(v)); }

}  // namespace

// A zero number, a zero year or an unset unit range leaves its condition out, so an empty filter
// reads the whole table. Values are bound, not pasted into the text: person 1234 with year 2020
// gives "WHERE SIC_NUM = :sic AND YIL = :yil ORDER BY NUM".
std::vector<db::Record> load_folsic_list(db::Database& db, const FolsicFilter& f, int* code) {
  QStringList where;
  db::Binds binds;
  if (f.sic_num != 0) {
    where << QStringLiteral("SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  }
  if (f.year != 0) {
    where << QStringLiteral("YIL = :yil");
    binds.emplace_back(QStringLiteral(":yil"), f.year);
  }
  if (f.unit_range) {
    where << QStringLiteral("KAD_ANA >= :lo AND KAD_ANA <= :hi");
    binds.emplace_back(QStringLiteral(":lo"), f.unit_low);
    binds.emplace_back(QStringLiteral(":hi"), f.unit_high);
  }
  QString tail = where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND "));
  // With person and year both fixed, the running number is enough to sort by. Without a person,
  // SIC_NUM leads the order, which keeps one person's entries together; folsic_print_lines relies
  // on that to blank repeated cells.
  if (f.sic_num != 0 && f.year != 0) tail += QStringLiteral(" ORDER BY NUM");
  else if (f.sic_num != 0) tail += QStringLiteral(" ORDER BY ODE_TAR NULLS FIRST, YIL, NUM");
  else tail += QStringLiteral(" ORDER BY SIC_NUM, ODE_TAR NULLS FIRST, YIL, NUM");
  std::vector<db::Record> out;
  db::Cursor c = db.stream_select(schema::Folsic::def(), tail, binds);
  db::Record r;
  int st;
  while ((st = c.next(r)) == db::status::ok) out.push_back(std::move(r));
  // Reaching the end of the data is the normal way out and is reported as ok. Any other status is
  // passed on, and the rows read before it are still returned.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Needs row.SIC_NUM set beforehand. Returns false before touching the row when no cadre is found
// or its source is not 1; on success it overwrites the person, title, unit, track, date and
// indicator fields, but leaves the year, number and notes alone.
bool fill_folsic_from_cadre(db::Database& db, const frame::LoginState& state, schema::Folsic& row) {
  frame::Lookups look(db, state.code_lists.get());
  const frame::PersonCadre pc = look.load_person_cadre(row.SIC_NUM);
  if (!pc.found || pc.source != 1) return false;
  const schema::Fpkad& k = pc.cadre;
  row.AD_SOY = look.person_full_name(row.SIC_NUM).left(30);
  row.UNV_KOD = k.KAD_UNV;
  row.KAD_UNV = look.title_name(int(k.KAD_UNV)).left(30);
  row.KAD_DER = k.KAD_DER;
  row.KAD_ANA = k.KAD_ANA;
  row.KAD_ALT = k.KAD_ALT;
  row.KAD_ABD = k.KAD_ABD;
  const frame::UnitNames u = look.unit_name_path(int(k.KAD_ANA), int(k.KAD_ALT), 0);
  // Sub-unit code 0 means that the main unit's name is stored; with any other code it is the
  // sub-unit's name.
  row.HIZ_ADI = (k.KAD_ALT == 0 ? u.main : u.sub).trimmed().left(30);
  // Old and new halves start out equal, here and for the tracks and indicator below, so the user
  // has only to alter what changed on the new side.
  row.EME1 = row.EME2 = track(k.EME_DER, k.EME_KAD);
  row.KAZ1 = row.KAZ2 = track(k.KAZ_DER, k.KAZ_KAD);
  row.ODE1 = row.ODE2 = track(k.ODE_DER, k.ODE_KAD);
  row.EME_TAR = k.EME_TAR;
  row.KAZ_TAR = k.KAZ_TAR;
  row.ODE_TAR = k.ODE_TAR;
  row.EK_GOS1 = row.EK_GOS2 = k.KHA_GOS;
  return true;
}

// Counts on from the highest number, so gaps are not refilled: 1, 2 and 5 give 6. For a person and
// year without entries MAX yields null, which counts as 0 and gives 1. A "not found" status is
// therefore reported as ok.
qint64 next_folsic_number(db::Database& db, qint64 sic_num, qint64 year, int* code) {
  int st = 0;
  const QVariant v = db.value(QStringLiteral("SELECT MAX(NUM) FROM %1 WHERE SIC_NUM = :s AND YIL = :y")
                                  .arg(db.table_ref(schema::Folsic::def())),
                              {{QStringLiteral(":s"), sic_num}, {QStringLiteral(":y"), year}}, &st);
  if (code) *code = st == db::status::not_found ? int(db::status::ok) : st;
  return (v.isNull() ? 0 : v.toLongLong()) + 1;
}

FolsicEducation folsic_education(db::Database& db, const frame::LoginState& state, qint64 sic_num) {
  frame::Lookups look(db, state.code_lists.get());
  const frame::EducationEntryLatest e = look.education_at_entry_and_latest(QString::number(sic_num));
  // The latest education wins if it has a level code or a school name; otherwise the one held at
  // entry is used. One half is taken whole, so school, level and graduation date are never mixed
  // from both.
  const frame::EducationHalf& h = e.latest.level_code != 0 || !e.latest.school.trimmed().isEmpty() ? e.latest : e.at_entry;
  return {h.school.trimmed(), h.level_text.trimmed(), h.graduation};
}

// Turns each entry into one to three lines: the entry itself, plus one line for each of NOT2 and
// NOT3 that is not blank. Entries of one person must be adjacent, because each is compared only
// with the entry just before it.
std::vector<FolsicLine> folsic_print_lines(const std::vector<schema::Folsic>& rows) {
  std::vector<FolsicLine> out;
  // No registry number is expected to be -1, so the first entry counts as a new person and gets
  // all its cells.
  qint64 last_sic = -1;
  qint64 last_degree = -1;
  QString last_title;
  for (const schema::Folsic& r : rows) {
    FolsicLine l;
    const QString title = r.KAD_UNV.trimmed();
    if (r.SIC_NUM != last_sic) {
      l.sic = QString::number(r.SIC_NUM);
      l.name = r.AD_SOY.trimmed();
      l.degree = QString::number(r.KAD_DER);
      l.title = title;
      l.unit = r.HIZ_ADI.trimmed();
    } else {
      // Within one person the degree and title are printed only where they change: degrees 3, 3, 2
      // print as 3, blank, 2. The number, name and unit stay on the person's first line.
      if (r.KAD_DER != last_degree) l.degree = QString::number(r.KAD_DER);
      if (title != last_title) l.title = title;
    }
    // Updated for every entry, even when its cells were left blank, so a return to an earlier
    // value shows again: 3, 2, 3 prints all three.
    last_sic = r.SIC_NUM;
    last_degree = r.KAD_DER;
    last_title = title;
    // The order here must match the widths in track_w and the headings in header_band, since all
    // three are walked with the same index.
    const QString olds[] = {r.EME1, r.KAZ1, r.ODE1, indicator(r.EK_GOS1)};
    const QString news[] = {r.EME2, r.KAZ2, r.ODE2, indicator(r.EK_GOS2)};
    for (int i = 0; i < 4; ++i) {
      l.old_tracks[i] = olds[i].trimmed();
      l.new_tracks[i] = news[i].trimmed();
    }
    l.dates[0] = service::dmy(r.EME_TAR);
    l.dates[1] = service::dmy(r.KAZ_TAR);
    l.dates[2] = service::dmy(r.ODE_TAR);
    l.note = r.NOT1.trimmed();
    out.push_back(l);
    for (const QString& more : {r.NOT2, r.NOT3}) {
      if (more.trimmed().isEmpty()) continue;
      FolsicLine n;
      n.note_only = true;
      n.note = more.trimmed();
      out.push_back(n);
    }
  }
  return out;
}

namespace {

// Column left edges and widths of the printed list, in thousandths of an inch.
struct Cols {
  int x, w;
};
const Cols sic_c{0, 500}, name_c{500, 1400}, degree_c{1900, 250}, title_c{2150, 1100}, unit_c{3250, 1100};
// Each block starts where the one before it ends. The unit column ends at 3250 + 1100 = 4350; the
// four tracks take 400 + 400 + 400 + 450 = 1650, giving 6000 and 7650; three dates of 650 take
// 1950, giving 9600. A changed width has to be carried through all the later edges.
constexpr int old_x = 4350, new_x = 6000, dates_x = 7650, note_x = 9600;
constexpr int track_w[4] = {400, 400, 400, 450};
constexpr int date_w = 650;
constexpr int line_h = 150;

// Builds the headings in two levels: group names at 560 over the old, new and date blocks, and
// column names at 720. The column names end at 720 + 150 = 870, just above the rule at 890, and
// the band closes at 920.
report::Band header_band(const QDate& date, int width) {
  using report::text_item;
  report::Band b;
  const report::Font bold{QString(), 9, true};
  const report::Font small{QString(), 7, true};
  b.items.push_back(text_item(QRect(0, 0, width, 180), QStringLiteral("T.C.  VELMORA  ÜNİVERSİTESİ"), bold, Qt::AlignCenter));
  b.items.push_back(text_item(QRect(0, 180, width, 180), QStringLiteral("OLUMLU SİCİL LİSTESİ"), bold, Qt::AlignCenter));
  b.items.push_back(text_item(QRect(0, 360, width / 2, 160), QStringLiteral("PERSONEL DAİRE BAŞKANLIĞI"), small));
  b.items.push_back(text_item(QRect(width - 1200, 360, 1200, 160), service::dmy(date), small, Qt::AlignRight | Qt::AlignVCenter));
  const int top = 560, low = 720;
  auto head = [&](int x, int w, int y, const char* t) {
    b.items.push_back(text_item(QRect(x, y, w, 150), QString::fromUtf8(t), small, Qt::AlignCenter));
  };
  head(sic_c.x, sic_c.w, low, "SİCİL");
  head(name_c.x, name_c.w, low, "AD-SOYAD");
  head(degree_c.x, degree_c.w, low, "DR");
  head(title_c.x, title_c.w, low, "KADRO ÜNVANI");
  head(unit_c.x, unit_c.w, low, "BİRİMİ");
  // The literal 1650 is the sum of the four track widths and must follow them if they change.
  head(old_x, 1650, top, "ESKİ DURUMU");
  head(new_x, 1650, top, "YENİ DURUMU");
  head(dates_x, 3 * date_w, top, "TARİHLER");
  const char* const tracks[] = {"E.M.", "K.H.A.", "G.A.", "E.G."};
  for (int base : {old_x, new_x}) {
    int x = base;
    for (int i = 0; i < 4; ++i) {
      head(x, track_w[i], low, tracks[i]);
      x += track_w[i];
    }
  }
  // Only the first three tracks have a date of their own; the indicator has none, so the loop
  // stops at three.
  for (int i = 0; i < 3; ++i) head(dates_x + i * date_w, date_w, low, tracks[i]);
  head(note_x, width - note_x, low, "AÇIKLAMA");
  b.items.push_back(report::line_item(QRect(0, 890, width, 0)));
  b.height = 920;
  return b;
}

// Puts one line into a band of fixed height. Empty texts add no item, but the band still takes its
// full height, so blanked cells do not shift what follows.
report::Band line_band(const FolsicLine& l, int width) {
  using report::text_item;
  report::Band b;
  b.height = line_h;
  const report::Font f{QString(), 7};
  auto cell = [&](int x, int w, const QString& t, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) {
    if (!t.isEmpty()) b.items.push_back(text_item(QRect(x, 0, w, line_h), t, f, a));
  };
  if (l.note_only) {
    // A note-only line has no dates, so its text starts three date columns further left, at 9600 -
    // 1950 = 7650, and gains that width.
    cell(note_x - 3 * date_w, width - (note_x - 3 * date_w), l.note);
    return b;
  }
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  cell(sic_c.x, sic_c.w - 50, l.sic, right);
  cell(name_c.x + 50, name_c.w - 50, l.name);
  cell(degree_c.x, degree_c.w, l.degree, Qt::AlignCenter);
  cell(title_c.x, title_c.w, l.title);
  cell(unit_c.x, unit_c.w, l.unit);
  for (int base : {old_x, new_x}) {
    const QString* v = base == old_x ? l.old_tracks : l.new_tracks;
    int x = base;
    for (int i = 0; i < 4; ++i) {
      cell(x, track_w[i], v[i], Qt::AlignCenter);
      x += track_w[i];
    }
  }
  for (int i = 0; i < 3; ++i) cell(dates_x + i * date_w, date_w, l.dates[i], Qt::AlignCenter);
  cell(note_x, width - note_x, l.note);
  return b;
}

}  // namespace

// Pages are filled by counting lines, not by measuring height, and note-only lines count like the
// others. Every page ends with one closing rule. An empty list still gives the header and a rule.
report::Pages print_folsic_list(const std::vector<FolsicLine>& lines, const QDate& login_date) {
  report::Report r;
  r.page.orientation = QPageLayout::Landscape;
  r.font = report::Font{QStringLiteral("Arial"), 7};
  const int width = r.page.body().width();
  r.page_header = header_band(login_date, width);
  report::Band closing;
  closing.height = 40;
  closing.items.push_back(report::line_item(QRect(0, 20, width, 0)));
  report::Composer composer(r);
  int count = 0;
  bool page_full = false;
  for (const FolsicLine& l : lines) {
    // A full page is closed at once; the next one opens only for a line that follows.
    if (page_full) composer.start_page();
    page_full = false;
    composer.print(line_band(l, width));
    if (++count == folsic_lines_per_page) {
      composer.print(closing);
      count = 0;
      page_full = true;
    }
  }
  // When the last line filled its page exactly, the rule is already there; printing it again would
  // double it or run past the page.
  if (!page_full) composer.print(closing);
  return composer.finish();
}

// Writes one row per entry below four heading rows, so 10 entries end in row 14. Unlike the
// printed list, it repeats the person's cells on each row and takes only the first note.
sheet::Workbook folsic_sheet(const std::vector<schema::Folsic>& rows, const QDate& today) {
  sheet::Workbook book;
  book.set_caption(QStringLiteral("  OLUMLU SİCİL LİSTESİ"));
  sheet::Worksheet& ws = book.sheet();
  const int n = int(rows.size());
  const sheet::Range all(1, 1, n + 4, 18);
  ws.font_name(all, QStringLiteral("Tahoma"));
  ws.font_size(all, 7);
  ws.page().orientation = sheet::Orientation::Landscape;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
  const std::pair<const char*, const char*> widths[] = {{"A1", "4"},     {"B1", "16"},    {"C1", "3"},  {"D1", "16"},
                                                        {"E1", "16"},    {"F1:H1", "3"},  {"I1", "6"},  {"J1:L1", "4"},
                                                        {"M1", "6"},     {"N1:P1", "8"},  {"Q1", "20"}};
  for (const auto& [range, w] : widths) ws.column_width(range, w);
  ws.font_size("A1:P2", 8);
  ws.bold("A1:P2");
  ws.row_height(1, 14);
  ws.merge("A1:P1");
  ws.h_align("A1:P1", sheet::HAlign::Center);
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.merge("A2:P2");
  ws.h_align("A2:P2", sheet::HAlign::Center);
  ws.set(2, 1, QStringLiteral("  OLUMLU SİCİL LİSTESİ"));
  ws.h_align("Q2", sheet::HAlign::Right);
  ws.set(2, 17, service::dmy(today));
  ws.border("A2:Q2", sheet::Edge::Bottom);
  ws.row_height(3, 14);
  ws.border("A3", sheet::Edge::Left);
  ws.border("Q3", sheet::Edge::Right);
  ws.merge("F3:I3");
  ws.h_align("F3:I3", sheet::HAlign::Center);
  ws.set(3, 6, QStringLiteral("ESKİ DURUMU"));
  ws.merge("J3:M3");
  ws.h_align("J3:M3", sheet::HAlign::Center);
  ws.set(3, 10, QStringLiteral("YENİ DURUMU"));
  const char* const heads[] = {"SİCİL", "AD-SOYAD", "KD",   "UNVAN",   "BİRİM",   "EME",     "KAZ",     "ODE",     "EK-GOS",
                               "EME2",  "KAZ2",     "ODE2", "EK-GOS2", "EME-TAR", "KAZ-TAR", "ODE-TAR", "AÇIKLAMA"};
  ws.h_align("A4:Q4", sheet::HAlign::Center);
  for (int c = 0; c < 17; ++c) ws.set(4, c + 1, QString::fromUtf8(heads[c]));
  ws.border("A4", sheet::Edge::Left);
  ws.border("Q4", sheet::Edge::Right);
  ws.border("A4:Q4", sheet::Edge::Bottom);
  int r = 5;
  for (const schema::Folsic& f : rows) {
    ws.h_align(sheet::Range(r, 6, r, 16), sheet::HAlign::Right);
    // "@" is the spreadsheet's text format. It is set before the values go in, so that a track
    // such as "3/2" stays text and is not taken for a date.
    ws.number_format(sheet::Range(r, 6, r, 13), QStringLiteral("@"));
    ws.border(sheet::Range(r, 1), sheet::Edge::Left);
    ws.border(sheet::Range(r, 17), sheet::Edge::Right);
    ws.set(r, 1, double(f.SIC_NUM));
    ws.set(r, 2, f.AD_SOY.trimmed());
    ws.set(r, 3, double(f.KAD_DER));
    ws.set(r, 4, f.KAD_UNV.trimmed());
    ws.set(r, 5, f.HIZ_ADI.trimmed());
    // A zero indicator is written as "0" here, not as the dashes of the printed list.
    const QString texts[] = {f.EME1, f.KAZ1, f.ODE1, QString::number(qint64(f.EK_GOS1)),
                             f.EME2, f.KAZ2, f.ODE2, QString::number(qint64(f.EK_GOS2))};
    for (int i = 0; i < 8; ++i) ws.set(r, 6 + i, texts[i].trimmed());
    ws.set(r, 14, service::dmy(f.EME_TAR));
    ws.set(r, 15, service::dmy(f.KAZ_TAR));
    ws.set(r, 16, service::dmy(f.ODE_TAR));
    ws.set(r, 17, f.NOT1.trimmed());
    ws.select(sheet::Range(r + 1, 1));
    ++r;
  }
  // After the loop r is one past the last entry, hence r - 1. With no entries that would be the
  // heading row, which already has its bottom line.
  if (n > 0) ws.border(sheet::Range(r - 1, 1, r - 1, 17), sheet::Edge::Bottom);
  return book;
}

// The callbacks keep a reference to state, so it must outlive the returned declaration and any
// form opened from it.
frame::RegisterDecl folsic_decl(frame::LoginState& state) {
  frame::RegisterDecl s;
  s.table = &schema::Folsic::def();
  s.title = folsic_title;
  s.title_with_rights = false;
  s.form_title = QStringLiteral("OLUMLU SİCİL KAYDI (folsic)");
  s.rights_group = folsic_rights_group;
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.select_last_after_fill = true;
  s.stamp = false;
  auto at = [](const char* c) { return person::column_value(schema::Folsic::def(), c); };
  using ui::column;
  const Qt::Alignment right = Qt::AlignRight;
  // Wraps a column getter so that the indicator shows as a whole number: 2200.0 becomes 2200.
  auto ekg = [](std::function<QVariant(const db::Record&)> v) {
    return [v](const db::Record& r) { return QVariant(qint64(v(r).toDouble())); };
  };
  s.columns = {
      {column("YIL", 4, right), {}, at("YIL")},
      {column("SİCİL", 6, right), {}, at("SIC_NUM")},
      {column("NUM", 3, right), {}, at("NUM")},
      {column("KD", 2, right), {}, at("KAD_DER")},
      {column("AD - SOYAD", 20), {}, at("AD_SOY")},
      {column("EME1", 5), {}, at("EME1")},
      {column("KAZ1", 5), {}, at("KAZ1")},
      {column("ODE1", 5), {}, at("ODE1")},
      {column("EKG1", 5, right), {}, ekg(at("EK_GOS1"))},
      {column("EME2", 5), {}, at("EME2")},
      {column("KAZ2", 5), {}, at("KAZ2")},
      {column("ODE2", 5), {}, at("ODE2")},
      {column("EKG2", 5, right), {}, ekg(at("EK_GOS2"))},
      {column("ODE-TAR", 10, Qt::AlignLeft, "d06"), {}, at("ODE_TAR")},
      {column("KAZ-TAR", 10, Qt::AlignLeft, "d06"), {}, at("KAZ_TAR")},
      {column("EME-TAR", 10, Qt::AlignLeft, "d06"), {}, at("EME_TAR")},
      {column("", 5, right), {}, at("UNV_KOD")},
      {ui::unsorted(column("KAD-UNV", 18)), {}, at("KAD_UNV")},
      {ui::unsorted(column("", 3, right)), {}, at("KAD_ANA")},
      {ui::unsorted(column("", 3, right)), {}, at("KAD_ALT")},
      {ui::unsorted(column("", 3, right)), {}, at("KAD_ABD")},
      {ui::unsorted(column("", 18)), {}, at("HIZ_ADI")},
      {ui::unsorted(column("", 20)), {}, at("NOT1")},
      {ui::unsorted(column("", 20)), {}, at("NOT2")},
      {ui::unsorted(column("", 20)), {}, at("NOT3")},
  };
  using FK = frame::FieldKind;
  s.fields = {
      {"SIC_NUM", "Sicil No", 7, FK::Number},
      {"YIL", "Yıl", 4, FK::Number},
      {"NUM", "Sıra", 3, FK::Number},
      {"AD_SOY", "Adı Soyadı"},
      {"KAD_UNV", "Kadro Ünvanı"},
      {"UNV_KOD", "Ünvan Kodu", 5, FK::Number},
      {"KAD_ANA", "Ana Birim", 4, FK::Number},
      {"KAD_ALT", "Alt Birim", 4, FK::Number},
      {"KAD_ABD", "Bölüm", 4, FK::Number},
      {"HIZ_ADI", "Birim Adı"},
      {"KAD_DER", "Kadro Derecesi", 2, FK::Number},
      {"EME1", "ESKİ  Emekliliğe Esas"},
      {"KAZ1", "ESKİ  Kazanılmış Hak"},
      {"ODE1", "ESKİ  Görev Aylığı"},
      {"EK_GOS1", "ESKİ  Ek Gösterge", 5, FK::Number},
      {"EME2", "YENİ  Emekliliğe Esas"},
      {"KAZ2", "YENİ  Kazanılmış Hak"},
      {"ODE2", "YENİ  Görev Aylığı"},
      {"EK_GOS2", "YENİ  Ek Gösterge", 5, FK::Number},
      {"EME_TAR", "Emekliliğe Esas Tarihi"},
      {"KAZ_TAR", "Kazanılmış Hak Tarihi"},
      {"ODE_TAR", "Görev Aylığı Tarihi"},
      {"NOT1", "Not ( 1 )"},
      {"NOT2", "Not ( 2 )"},
      {"NOT3", "Not ( 3 )"},
  };
  s.init_new = [](db::Record& r) { r.set(QStringLiteral("YIL"), QDate::currentDate().year()); };
  // The registry number is asked for before the rights.
  s.refuse_quietly = [](const db::Record& r, bool) {
    if (r.value(QStringLiteral("SIC_NUM")).toLongLong() != 0) return false;
    ui::message(QStringLiteral("Sicil numarası sıfırdan farklı olması gerekir.."));
    return true;
  };
  s.add_right = frame::RightCheck::after_entries;
  s.change_right = frame::RightCheck::after_entries;
  // Runs its checks only for a new entry. The button in the form fills both codes from the cadre;
  // for a person without a usable cadre they have to be typed in.
  s.validate = [](db::Database&, const db::Record& r, bool adding) -> QString {
    if (!adding) return {};
    if (r.value(QStringLiteral("UNV_KOD")).toLongLong() == 0) return QStringLiteral("Ünvan kodu sıfır olamaz..");
    if (r.value(QStringLiteral("KAD_ANA")).toLongLong() == 0) return QStringLiteral("Ana Birim Kodu sıfır olamaz..");
    return {};
  };
  s.add_failure = frame::failure::bare_code();
  s.change_failure = frame::failure::bare_code();
  s.delete_failure = frame::failure::message_then_table(schema::Folsic::def());
  // The education and photo the form shows, cleared for the next row after an add.
  struct FormParts {
    QLabel *school = nullptr, *graduation = nullptr, *level = nullptr;
    ui::PhotoControl* photo = nullptr;
  };
  // Shared, because the callbacks below outlive this function and must all see the same pointers.
  // A null school label means that no form is open.
  auto parts = std::make_shared<FormParts>();
  // Number 0 blanks the three labels and the photo instead of looking anybody up.
  auto show_person = [parts, &state](db::Database& db, qint64 sic) {
    if (!parts->school) return;
    const FolsicEducation e = sic ? folsic_education(db, state, sic) : FolsicEducation{};
    parts->school->setText(e.school);
    parts->graduation->setText(service::dmy(e.graduation));
    parts->level->setText(e.level);
    if (sic) parts->photo->show_person(sic);
    else parts->photo->clear_photo();
  };
  s.next_after_add = [parts](db::Record& r) {
    r = db::Record(schema::Folsic::def());
    // The replaced row has lost its year, so the default from init_new is set again here.
    r.set(QStringLiteral("YIL"), QDate::currentDate().year());
    if (!parts->school) return;
    for (QLabel* l : {parts->school, parts->graduation, parts->level}) l->clear();
    parts->photo->clear_photo();
  };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  s.decorate_form = [parts, show_person, &state](frame::RegisterForm& form) {
    auto* box = new QGroupBox(QStringLiteral("ÖĞRENİM"), &form);
    auto* row = new QHBoxLayout(box);
    parts->school = new QLabel(box);
    parts->school->setObjectName(QStringLiteral("OKUL"));
    parts->graduation = new QLabel(box);
    parts->graduation->setObjectName(QStringLiteral("MEZ_TAR"));
    parts->level = new QLabel(box);
    parts->level->setObjectName(QStringLiteral("OGRENIM"));
    parts->photo = new ui::PhotoControl(box);
    parts->photo->setObjectName(QStringLiteral("FOTO"));
    parts->photo->setFixedSize(75, 90);
    row->addWidget(parts->school, 2);
    row->addWidget(parts->graduation, 1);
    row->addWidget(parts->level, 2);
    row->addWidget(parts->photo);
    person::add_to_form(form, box);
    // The labels and the photo are children of the box and die with it. Emptying the shared
    // pointers at that moment makes the null checks in the other callbacks hold; without it they
    // would use deleted widgets.
    QObject::connect(box, &QObject::destroyed, [parts] { *parts = FormParts{}; });
    auto* use = new QPushButton(QStringLiteral("Personel Bilgisinden Yararlan"), &form);
    use->setObjectName(QStringLiteral("BYARARLAN"));
    // In a dialog an auto-default button can be pressed by Enter in a field, which would overwrite
    // what has just been typed.
    use->setAutoDefault(false);
    person::add_to_form(form, use);
    db::Database& db = form.logic().db();
    QObject::connect(use, &QPushButton::clicked, &form, [&form, &db, &state, show_person] {
      // Takes the typed values into the row first, since the number and year are read from there.
      // If that fails, nothing is filled.
      if (!form.take_values()) return;
      schema::Folsic r = schema::Folsic::from(form.edit_row());
      if (r.SIC_NUM == 0) {
        ui::message(QStringLiteral("Sicil No sıfırdan farklı olması gerekir.."));
        return;
      }
      // When an existing entry is being changed the button stops here, so its stored values and
      // number stay.
      if (!form.adding()) return;
      fill_folsic_from_cadre(db, state, r);  // without an active cadre row the values stay as they are
      // Worked out even if the cadre gave nothing, from the person and year now in the form.
      r.NUM = next_folsic_number(db, r.SIC_NUM, r.YIL);
      form.edit_row() = r.record();
      form.show_values();
      show_person(db, r.SIC_NUM);
    });
    // A new entry has no person yet, so the education and photo stay blank until the button is
    // used.
    if (!form.adding()) show_person(db, form.row().value(QStringLiteral("SIC_NUM")).toLongLong());
  };
  return s;
}

// ---------------------------------------------------------------- the screen

namespace {

class FolsicScreen : public person::PersonRegisterScreen {
 public:
  explicit FolsicScreen(frame::ScreenContext& context)
      : PersonRegisterScreen(folsic_decl(context.state), options(), context, context.parent) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    // Serves as an empty list when the login state carries no code lists. It is static, so it
    // remains valid after the constructor returns.
    static const frame::CodeList none;
    year_ = ui::digits_entry(this, QStringLiteral("YIL"), 4);
    year_->setText(QString::number(QDate::currentDate().year()));
    year_->setMaximumWidth(60);
    filter_row()->addWidget(new QLabel(QStringLiteral("Yıl"), this));
    filter_row()->addWidget(year_);
    choice_ = ui::option_group(this, QStringLiteral("SECENEK"),
                               {QStringLiteral("Tüm Kayıtlar"), QStringLiteral("Ana Birimler ...")}, 1, {});
    choice_->setTitle(QStringLiteral("SEÇENEK"));
    filter_row()->addWidget(choice_);
    low_ = frame::code_filter(this, QStringLiteral("ANA1"), lists ? lists->ANAQ : none);
    high_ = frame::code_filter(this, QStringLiteral("ANA2"), lists ? lists->ANAQ : none);
    filter_row()->addWidget(low_);
    filter_row()->addWidget(high_);
    print_choice_ = ui::option_group(this, QStringLiteral("YAZDIR"),
                                     {QStringLiteral("Tüm Liste"), QStringLiteral("Seçili Satırlar")}, 1, {});
    filter_row()->addWidget(print_choice_);
    filter_row()->addStretch(1);
    // Rows are chosen for "Seçili Satırlar" with Ctrl and Shift, as in any list.
    list()->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // Set here and not in folsic_decl because it reads the screen's own controls; each load
    // therefore uses the filter as it stands at that moment.
    own_decl().load = [this](db::Database& db, const frame::LoginState&, int* code) {
      return load_folsic_list(db, filter(), code);
    };
    auto* excel = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    auto* print = make_button(QStringLiteral("BYAZ"), QStringLiteral("Yazdır"));
    auto* look = make_button(QStringLiteral("BGORUNTU"), QStringLiteral("Görüntü"));
    // Each button goes in at position 3 and pushes the earlier ones along, so the order on screen
    // is the reverse of this list: Görüntü, Yazdır, Excel.
    for (auto* b : {excel, print, look}) button_row()->insertWidget(3, b);
    // Exports the shown rows whatever the print choice says; that choice affects only printing and
    // preview.
    connect(excel, &QPushButton::clicked, this, [this] {
      const sheet::SaveResult r = sheet::save_and_open(folsic_sheet(rows_shown(), QDate::currentDate()), QStringLiteral("folsic"));
      if (!r.ok()) ui::message(r.error);
    });
    connect(look, &QPushButton::clicked, this, [this] { report::gorme(pages(), this); });
    connect(print, &QPushButton::clicked, this, [this] {
      const report::Pages p = pages();
      if (!p.empty()) report::print_or_report(p);
    });
    own_decl().popup = [](frame::RegisterScreen&, int, const QPoint&) {};
  }

  FolsicFilter filter() const {
    FolsicFilter f;
    f.sic_num = sic_num();
    // An empty year field converts to 0, which drops the year condition and lists every year.
    f.year = year_->text().toInt();
    // The second radio button is found by the group's name plus "_2" and used without a check, so
    // renaming the group or reordering its options has to be matched here. The same holds for
    // YAZDIR_2 below.
    f.unit_range = choice_->findChild<QRadioButton*>(QStringLiteral("SECENEK_2"))->isChecked();
    f.unit_low = ui::chosen_code(low_);
    f.unit_high = ui::chosen_code(high_);
    return f;
  }

  // The entries to print: all of them, or those chosen in the list.
  std::vector<schema::Folsic> rows_to_print() const {
    const bool chosen_only = print_choice_->findChild<QRadioButton*>(QStringLiteral("YAZDIR_2"))->isChecked();
    std::vector<schema::Folsic> out;
    const auto* sel = list()->selectionModel();
    const int n = list()->list()->size();
    // Goes through the list in its present order, and the blanking of repeats follows that order.
    // If only chosen rows are wanted and none is selected, the result is empty.
    for (int i = 0; i < n; ++i) {
      if (chosen_only && !(sel && sel->isRowSelected(i, QModelIndex()))) continue;
      if (const db::Record* r = record_at(i)) out.push_back(schema::Folsic::from(*r));
    }
    return out;
  }
  std::vector<schema::Folsic> rows_shown() const {
    std::vector<schema::Folsic> out;
    for (const db::Record& r : person::shown_rows(*this)) out.push_back(schema::Folsic::from(r));
    return out;
  }
  // Dates the pages with DOK_TAR if it is valid, otherwise with today. Although const, each call
  // also replaces the global preview queue, for printing as well as for preview.
  report::Pages pages() const {
    const QDate d = context_state().DOK_TAR.isValid() ? context_state().DOK_TAR : QDate::currentDate();
    report::Pages p = print_folsic_list(folsic_print_lines(rows_to_print()), d);
    report::preview_page_queue() = p;
    return p;
  }

 private:
  // The cast is needed to call context() from const methods; the state is handed out as const, so
  // callers cannot change it through this.
  const frame::LoginState& context_state() const { return const_cast<FolsicScreen*>(this)->context().state; }
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.long_popup = false;
    return o;
  }
  QLineEdit* year_ = nullptr;
  QGroupBox* choice_ = nullptr;
  QGroupBox* print_choice_ = nullptr;
  QComboBox *low_ = nullptr, *high_ = nullptr;
};

}  // namespace

// The screen lives on the stack for as long as exec runs. The context must last at least that
// long, since the form callbacks refer to its state.
void folsic(frame::ScreenContext& context) {
  FolsicScreen s(context);
  s.exec();
}

}  // namespace registers

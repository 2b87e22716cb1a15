/*
 * Finds staff by registry number or by unit, title and status ranges, works out their service
 * periods up to a chosen day, and shows the result in a window and as a spreadsheet. Fields are
 * numbered from 1, and that one numbering ties together the names, the list columns and the sheet
 * columns. A search fills the entries with identity data only; the periods come from a separate
 * compute step, which reads the service records and writes the totals into the same entries. The
 * screen keeps the entries beside the rows of its list, and both are rebuilt together after each
 * step.
 */
#include "service/kidsrhs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <unordered_map>

#include "platform/text/text_utils.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/register_frame.h"
#include "frame/service_totals.h"
#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "person/registry_number.h"
#include "platform/text/pictures.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "service/stored_text.h"
#include "platform/ui/controls.h"

namespace service {

namespace {

// Fields 5 to 60 are the 56 period values, stored from index 0: field 5 is periods[0], field 13
// (KG) is periods[8], field 60 is periods[55]. Moving a name in the table below means moving these
// bounds and the order in set_periods() with it.
constexpr int first_period_field = 5;  // EG
constexpr int last_period_field = 60;  // O75

}  // namespace

// The position in this table is the field number less one, so names[0] is field 1. The list and
// the sheet take their headers from here and their values from SeniorityEntry::field(), which must
// keep the same order. Both stop at 62; the last name, MEM_TAR, is the entry date in its date
// form, while field 4 carries it as text.
const std::array<const char*, seniority_field_count>& seniority_field_names() {
  static const std::array<const char*, seniority_field_count> names = {
      "SIC_NUM", "UNV_ADI", "ADSOY", "MEM_TARST", "EG",   "EA",  "EY",  "EGT",  "IG",   "IA",      "IY",
      "IGT",     "KG",      "KA",    "KY",        "KGT",  "OG",  "OA",  "OY",   "OGT",  "BGG",     "BGA",
      "BGY",     "BGGT",    "DG",    "DA",        "DY",   "DGT", "G4",  "A4",   "Y4",   "G4T",     "RG",
      "RA",      "RY",      "RGT",   "AG",        "AA",   "AY",  "AGT", "UG",   "UA",   "UY",      "UGT",
      "YG",      "YA",      "YY",    "YGT",       "ZG",   "ZA",  "ZY",  "ZGT",  "SG",   "SA",      "SY",
      "SGT",     "SKDG",    "AOGS",  "Y18",       "O75",  "DOG_TAR", "TC_NUM", "MEM_TAR"};
  return names;
}

// Looks a value up by its one-based field number. The identity fields sit on both sides of the
// period block, so they are named one by one and the block is reached by subtraction. A number
// outside 1 to 63 gives an invalid QVariant rather than an error.
QVariant SeniorityEntry::field(int number) const {
  switch (number) {
    case 1: return SIC_NUM;
    case 2: return UNV_ADI;
    case 3: return ADSOY;
    case 4: return MEM_TARST;
    case 61: return DOG_TAR;
    case 62: return TC_NUM;
    case 63: return MEM_TAR;
    default:
      if (number >= first_period_field && number <= last_period_field) return periods[size_t(number - first_period_field)];
      return {};
  }
}

// Flattens the totals into the period block: 13 categories of four values fill indexes 0 to 51,
// and four single day counts fill 52 to 55. Nothing ties a value to its name except its position,
// so a category added or moved here must be moved in seniority_field_names(), in the sheet's group
// captions and in the legend too.
void set_periods(SeniorityEntry& e, const frame::ServiceTotals& t) {
  // Days, months, years and the day total of each category, in the field order.
  const double values[56] = {
      t.MBRUT_GUN,   t.MBRUT_AY,  t.MBRUT_YIL,  t.MBRUT_GTOP,                                   // gross
      t.IST_GUN,     t.IST_AY,    t.IST_YIL,    t.IST_GTOP,                                     // resignation gaps
      t.SSK_KAM_GUN, t.SSK_KAM_AY, t.SSK_KAM_YIL, t.SSK_KAM_GTOP,                               // SSK public
      t.SSK_OZE_GUN, t.SSK_OZE_AY, t.SSK_OZE_YIL, t.SSK_OZE_GTOP,                               // SSK private
      t.BAG_GUN,     t.BAG_AY,    t.BAG_YIL,    t.BAG_GTOP,                                     // Bağ-Kur
      t.DIG_GUN,     t.DIG_AY,    t.DIG_YIL,    t.DIG_GTOP,                                     // other work
      t.M4B_GUN,     t.M4B_AY,    t.M4B_YIL,    t.M4B_GTOP,                                     // 4/B
      double(t.BORC_GUN), double(t.BORC_AY), double(t.BORC_YIL), t.BORC_GTOP,                   // buy-back
      t.ASK_GUN,     t.ASK_AY,    t.ASK_YIL,    t.ASK_GTOP,                                     // military
      t.UCR_GUN,     t.UCR_AY,    t.UCR_YIL,    t.UCR_GTOP,                                     // unpaid leave
      t.XKHA_GUN,    t.XKHA_AY,   t.XKHA_YIL,   t.XKHA_GTOP,                                    // KHA
      t.XEKE_GUN,    t.XEKE_AY,   t.XEKE_YIL,   t.XEKE_GTOP,                                    // EKEA
      t.QSIG_GUN,    t.QSIG_AY,   t.QSIG_YIL,   t.QSIG_GTOP,                                    // total insured
      t.KAMDKTAL,    t.XAOGS_GTOP, t.XY18_GTOP, t.SSK_OZE_G75_TOP};
  // Overwrites the whole block, so nothing from an earlier computation for another reference day
  // remains.
  std::copy(std::begin(values), std::end(values), e.periods.begin());
}

// Selects the staff and fills the identity fields; the periods are left for
// compute_seniority_periods(). The left join keeps a person who has no identity row, with the
// name, number and birth date coming from nulls. On a failed read the rows gathered so far are
// still returned, and only the code tells the caller that the list is incomplete.
std::vector<SeniorityEntry> find_seniority_staff(db::Database& db, const frame::LoginState& state,
                                                 const SeniorityFilter& f, int* code) {
  QString sql = QStringLiteral(
                    "SELECT p.SIC_NUM, p.KAD_UNV, p.MEM_TAR, n.PER_ADI, n.SOY_ADI, n.TC_NUM, n.DOG_TAR "
                    "FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE ")
                    .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
  db::Binds binds;
  // A registry number replaces the other filters altogether: the person is found whatever their
  // status, unit or title.
  if (f.sic_num != 0) {
    sql += QStringLiteral("p.SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  } else {
    // Both ranges include their ends, so equal bounds select one unit or one title, and a low
    // bound above the high one selects nobody.
    sql += QStringLiteral("p.CAL_KOD = :st AND p.KAD_ANA >= :u1 AND p.KAD_ANA <= :u2 "
                          "AND p.KAD_UNV >= :t1 AND p.KAD_UNV <= :t2");
    binds.emplace_back(QStringLiteral(":st"), f.status);
    binds.emplace_back(QStringLiteral(":u1"), f.unit_low);
    binds.emplace_back(QStringLiteral(":u2"), f.unit_high);
    binds.emplace_back(QStringLiteral(":t1"), f.title_low);
    binds.emplace_back(QStringLiteral(":t2"), f.title_high);
  }
  // A user whose main unit is not 99 sees only people tied to that unit by either of two columns.
  // This applies to a search by registry number as well. The parentheses matter: AND binds tighter
  // than OR, and without them the second half would let people past the other conditions.
  if (state.user_main_unit != 99) {
    sql += QStringLiteral(" AND (p.GOR_ANA = :ua OR p.KAD_ANA = :ua)");
    binds.emplace_back(QStringLiteral(":ua"), state.user_main_unit);
  }
  sql += QStringLiteral(" ORDER BY p.SIC_NUM");
  person::DisplayNames names(db, state.code_lists.get());
  // The texts are gathered first and the entries made at their final count: an entry
  // carries all its periods, and a growing list of them would copy every one again.
  struct Found {
    qint64 sic_num;
    QString title, name, entry_text, birth_text, tc_num;
    QDate entry;
  };
  std::vector<Found> found;
  // Buffered: a title missing from the login lists is looked up inside the loop.
  db::Cursor c = db.query(sql, binds);
  // Only a positive hint is used; a negative one cast to size_t would ask for an enormous
  // reservation.
  if (const qint64 n = c.size_hint(); n > 0) found.reserve(size_t(n));
  int st;
  while ((st = c.next()) == db::status::ok) {
    Found& e = found.emplace_back();
    e.sic_num = c.int_at(0);
    e.title = names.title_name(int(c.int_at(1))).left(30);
    e.entry = db::to_date(c.value(2));
    e.entry_text = text::short_day_month_year(e.entry);
    const QString first = text::clip_white(c.value(3).toString()), last = text::clip_white(c.value(4).toString());
    // The 30 characters include the joining blank: a first name of 15 letters leaves room for 14
    // of the surname.
    e.name = text::clip_white((first + QLatin1Char(' ') + last).left(30));
    e.tc_num = text::clip_white(c.value(5).toString()).left(11);
    e.birth_text = text::short_day_month_year(db::to_date(c.value(6)));
  }
  // Running out of rows is the normal way out of the loop and is reported as ok; another status is
  // passed on as it is.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  std::vector<SeniorityEntry> out(found.size());
  for (size_t i = 0; i < found.size(); ++i) {
    SeniorityEntry& e = out[i];
    Found& f = found[i];
    e.SIC_NUM = f.sic_num;
    e.UNV_ADI = std::move(f.title);
    e.ADSOY = std::move(f.name);
    e.MEM_TAR = f.entry;
    e.MEM_TARST = std::move(f.entry_text);
    e.DOG_TAR = std::move(f.birth_text);
    e.TC_NUM = std::move(f.tc_num);
  }
  return out;
}

namespace {

// Counts the records behind one person's totals. The cadre and the military record count once each
// when present, the lists by their length: a cadre record, no military one, two insurance rows and
// one leave make 4.
qint64 rows_of_periods(const frame::PersonPeriods& p) {
  return (p.cadre ? 1 : 0) + (p.military ? 1 : 0) +
         qint64(p.insurance.size() + p.debts.size() + p.leaves.size() + p.gaps.size());
}

}  // namespace

// Computes the periods of the given entries in place, up to the reference day. One entry is served
// by a read for that person; two or more share a single read of everybody's periods, which avoids
// a round of queries per person. In that case rows_read counts the records of everyone read, not
// just of the people in the list. The totals are written even when the returned code is not ok, so
// the caller has to look at the code.
int compute_seniority_periods(db::Database& db, std::vector<SeniorityEntry>& entries, const QDate& reference,
                              qint64* rows_read) {
  if (rows_read) *rows_read = 0;
  if (entries.empty()) return db::status::ok;
  int code = db::status::ok;
  // Read once here, since the same exclusions apply to each person in the run.
  const QString excluded = frame::excluded_military_codes(db);
  if (entries.size() == 1) {
    const frame::PersonPeriods p = frame::read_person_periods(db, entries.front().SIC_NUM, &code);
    if (rows_read) *rows_read = rows_of_periods(p);
    set_periods(entries.front(), frame::combined_service_totals(p, excluded, reference));
    return code;
  }
  const std::map<qint64, frame::PersonPeriods> all = frame::read_all_periods(db, &code);
  if (rows_read)
    for (const auto& [sic, p] : all) *rows_read += rows_of_periods(p);
  // Stands in for a person without any period rows, so that their totals are computed from nothing
  // instead of keeping older values. Being a constant object like the map's values, it lets the
  // conditional below pick a reference without copying a person's records.
  static const frame::PersonPeriods none;
  for (SeniorityEntry& e : entries) {
    auto it = all.find(e.SIC_NUM);
    set_periods(e, frame::combined_service_totals(it == all.end() ? none : it->second, excluded, reference));
  }
  return code;
}

// Explains the column headers beside the list: 13 lines for the four-column categories, in field
// order, then four for the single day counts. The labels are display text and are not used to look
// up fields.
const std::vector<std::pair<QString, QString>>& seniority_legend() {
  static const std::vector<std::pair<QString, QString>> legend = {
      {"EG, EA, EY ", "Emeklilik brüt süre ( Gün,Ay,Yıl,Güntoplamı )"},
      {"IG, IA, IY ", "İstifada geçen süreler"},
      {"KG, KA, KY ", "SSK kamuda geçen süreler"},
      {"OG, OA, OY ", "SSK Özel sektörde geçen süreler"},
      {"BG, BA, BY ", "Bağkur da geçen süreler"},
      {"DG, DA, DY ", "Diğer çalışma süreleri"},
      {"G4, A4, Y4 ", "4B çalışma süreleri"},
      {"RG, RA, RY ", "Borçlanma süreleri"},
      {"AG, AA, AY ", "Askerlikte geçen süre"},
      {"UG, UA, UY ", "Ücretsiz izinde geçen süreler"},
      {"YG, YA, YY ", "KHA kıdem süresi"},
      {"ZG, ZA, ZY ", "EKEA kıdem süresi"},
      {"SG, SA, SY ", "Toplam sigorta süresi"},
      {"SKDG ", "SSK-KAMU hizmetinde dikkate alınacak gün sayısı"},
      {"AOGS ", "Alt öğretimde geçen gün sayısı"},
      {"Y18 ", "18 yaş altı gün sayısı"},
      {"OG75 ", "SSK-ÖZEL de geçen sürenin %75 i"},
  };
  return legend;
}

// Builds the printable list: two title rows, the category captions in row 3, the field names in
// row 4 and one person per row from row 5. Sheet column numbers equal field numbers, which is why
// the cells can be filled straight from field(). Later formatting calls overlap earlier ones on
// purpose, so their order matters.
sheet::Workbook seniority_sheet(const std::vector<SeniorityEntry>& entries, const QDate& today) {
  constexpr int columns = 62;
  sheet::Workbook wb;
  wb.set_caption(QStringLiteral("KIDEM SÜRESİ LİSTESİ"));
  sheet::Worksheet& ws = wb.sheet();
  // Three people end at row 7. With no entries this is 4, and the headings are still laid out and
  // framed.
  const int last_row = 4 + int(entries.size());
  const sheet::Range all(1, 1, last_row, columns);
  ws.font_name(all, QStringLiteral("Tahoma"));
  ws.font_size(all, 7);
  ws.show_gridlines(false);
  ws.page().orientation = sheet::Orientation::Landscape;
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.row_height(sheet::Range(1, 1, last_row, 1), 14);

  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.set(2, 1, QStringLiteral("KIDEM SÜRESİ LİSTESİ ( ") + text::format_picture(today, QStringLiteral("@d6")) +
                   QStringLiteral(" )"));
  for (int r : {1, 2}) {
    ws.merge(sheet::Range(r, 1, r, 26));
    ws.h_align(sheet::Range(r, 1, r, 26), sheet::HAlign::Center);
  }
  ws.bold(sheet::Range(1, 1, 2, columns));
  ws.border(sheet::Range(2, 1, 2, columns), sheet::Edge::Bottom);

  static const char* const groups[] = {"Brüt Süre", "İstifa Süre", "SSK-KAMU", "SSK-ÖZEL", "BAĞKUR",
                                       "DİĞER ÇALIŞMA", "4B SÜRE", "BORÇLANMA", "ASKERLİK", "ÜCRETSİZ İZİN",
                                       "K.H.A.", "E.K.E.A", "TOPLAM SİGORTA"};
  // Each category spans its days, months, years and day total: the first takes columns 5 to 8, the
  // thirteenth 53 to 56. The six single columns follow from 57.
  for (int g = 0; g < 13; ++g) {
    const int c = 5 + 4 * g;
    ws.set(3, c, QString::fromUtf8(groups[g]));
    ws.merge(sheet::Range(3, c, 3, c + 3));
    ws.h_align(sheet::Range(3, c, 3, c + 3), sheet::HAlign::Center);
  }
  static const char* const singles[] = {"SSKKAM.DİG.GÜN.", "ALT.ÖĞR.GEÇ.GÜN.", "18YAŞALTIGÜN",
                                        "SSKÖZEL%75",      "DOĞ-TAR",          "TC-NUM"};
  for (int i = 0; i < 6; ++i) ws.set(3, 57 + i, QString::fromUtf8(singles[i]));
  const auto& names = seniority_field_names();
  for (int c = 1; c <= columns; ++c) ws.set(4, c, QString::fromLatin1(names[size_t(c - 1)]));

  int row = 5;
  for (const SeniorityEntry& e : entries) {
    for (int c = 1; c <= columns; ++c) {
      const QVariant v = e.field(c);
      if (c == 2 || c == 3) {
        ws.set(row, c, v.toString());  // title and name always
        continue;
      }
      // The type is tested before the number is read, so digits held as text, such as TC_NUM, are
      // written as text and not turned into a number. Blank texts and zero values leave the cell
      // empty, which keeps the wide sheet readable.
      if (v.metaType().id() == QMetaType::QString) {
        if (!v.toString().trimmed().isEmpty()) ws.set(row, c, v.toString());
      } else if (v.toDouble() != 0) {
        ws.set(row, c, v.toDouble());
      }
    }
    ++row;
  }

  // Widths as the program sends them, decimal comma and all.
  ws.column_width(sheet::Range(1, 1, 1, 70), "2,1");
  // The day totals need more room than the narrow default just set. The steps 8, 12, 16 and so on
  // also reach column 60, which is not a category total; the table below gives it its own width
  // afterwards.
  for (int c = 8; c <= columns; c += 4) ws.column_width(sheet::Range(1, c, 1, c), "3,6");
  const std::pair<int, const char*> widths[] = {{1, "4"},  {2, "10"}, {3, "10"}, {4, "7"}, {57, "5"},
                                                {58, "5"}, {59, "5"}, {60, "7"}, {61, "7"}, {62, "8"}};
  for (const auto& [c, w] : widths) ws.column_width(sheet::Range(1, c, 1, c), w);

  // Right alignment covers row 3 as well and undoes the centring of the category captions, so the
  // loop after it centres them again.
  if (last_row >= 3) ws.h_align(sheet::Range(3, 1, last_row, columns), sheet::HAlign::Right);
  for (int g = 0; g < 13; ++g) {
    const int c = 5 + 4 * g;
    ws.h_align(sheet::Range(3, c, 3, c + 3), sheet::HAlign::Center);
  }
  // Without entries the last row is 4 and the range would run backwards from 5, hence the test.
  if (last_row >= 5) ws.h_align(sheet::Range(5, 2, last_row, 3), sheet::HAlign::Left);
  // A vertical line opens each identity column, each category and each single column. Column 5
  // already starts the first category, so the loop goes on from 9; inside a category no lines are
  // drawn.
  std::vector<int> left_edges = {1, 2, 3, 4, 5};
  for (int c = 9; c <= 53; c += 4) left_edges.push_back(c);
  for (int c = 57; c <= 62; ++c) left_edges.push_back(c);
  for (int c : left_edges) ws.border(sheet::Range(3, c, last_row, c), sheet::Edge::Left);
  ws.border(sheet::Range(3, columns, last_row, columns), sheet::Edge::Right);
  ws.border(sheet::Range(last_row, 1, last_row, columns), sheet::Edge::Bottom);
  return wb;
}

// ---------------------------------------------------------------- the screen

namespace {

class KidsrhsScreen;

const person::PersonListDecl& kidsrhs_decl();

// The window over the list. The base class holds the displayed rows, while this class holds the
// full entries they were made from; a step that changes the entries must also hand over new rows,
// or the list and the sheet would disagree.
class KidsrhsScreen : public person::PersonListScreen {
 public:
  KidsrhsScreen(frame::ScreenContext& context, qint64 sic_num);

  SeniorityFilter filter() const;
  std::vector<SeniorityEntry>& entries() { return entries_; }
  void compute();
  void show_entries();

 private:
  // Source of both the rows and the sheet. In search order at first; compute() puts it in the
  // order then shown.
  std::vector<SeniorityEntry> entries_;
  person::RegistryNumberCombo* sic_num_ = nullptr;
  QComboBox *unit_low_ = nullptr, *unit_high_ = nullptr, *title_low_ = nullptr, *title_high_ = nullptr,
            *status_ = nullptr;
  QLineEdit* today_ = nullptr;
  QLabel* name_ = nullptr;
};

// Turns entries into list rows with fields 1 to 62 in order. The values count from 0, so field 3,
// the name, is values[2].
std::vector<person::PersonListRow> rows_of(const std::vector<SeniorityEntry>& entries) {
  std::vector<person::PersonListRow> rows;
  rows.reserve(entries.size());
  for (const SeniorityEntry& e : entries) {
    person::PersonListRow r;
    r.sic_num = e.SIC_NUM;
    r.values.reserve(62);
    for (int c = 1; c <= 62; ++c) r.values.push_back(e.field(c));
    rows.push_back(std::move(r));
  }
  return rows;
}

// Describes the list to the base class: columns, captions and callbacks. It is built once and
// shared by each opening of the window, so the callbacks capture nothing and reach the current
// screen through their argument.
const person::PersonListDecl& kidsrhs_decl() {
  static const person::PersonListDecl decl = [] {
    person::PersonListDecl d;
    d.title = QStringLiteral("PERSONEL KIDEM SURELERİ HESABI ( 19 - kidsrhs )");
    d.list_name = QStringLiteral("KSQ");
    d.find_text = QStringLiteral("Bul");
    d.count_caption = [](const std::vector<person::PersonListRow>& rows) { return QString::number(rows.size()); };
    d.photo = true;
    d.progress_wrap = 60;
    const auto& names = seniority_field_names();
    for (int c = 1; c <= 62; ++c) {
      const QString header = QString::fromLatin1(names[size_t(c - 1)]);
      ui::ListColumn col;
      if (c == 1) col = ui::column(header, 7, Qt::AlignRight, QStringLiteral("n7b"));
      else if (c == 2 || c == 3) col = ui::column(header, 22);
      else if (c == 4 || c == 61) col = ui::column(header, 10);
      else if (c == 62) col = ui::column(header, 11);
      else col = ui::column(header, 5, Qt::AlignRight, QStringLiteral("n6b"));
      // Only the number, title and name columns can be sorted.
      col.sortable = c <= 3;
      d.columns.push_back({col});
    }
    d.search = [](person::PersonListScreen& s, int* code) {
      // The cast holds because this declaration is handed to the base class by KidsrhsScreen's
      // constructor alone. The entries are stored before the rows are made, so both come from the
      // same search.
      auto& k = static_cast<KidsrhsScreen&>(s);
      k.entries() = find_seniority_staff(s.context().db, s.context().state, k.filter(), code);
      return rows_of(k.entries());
    };
    d.print = [](person::PersonListScreen& s) {
      // A selected row is required, yet the sheet is built from the whole set of entries and not
      // from the selected person.
      if (s.selected()) s.export_sheet();
    };
    d.sheet = [](person::PersonListScreen& s) {
      return seniority_sheet(static_cast<KidsrhsScreen&>(s).entries(), QDate::currentDate());
    };
    d.sheet_file = QStringLiteral("kidsrhs");
    return d;
  }();
  return decl;
}

// Builds the filter area, the legend and the compute button, then sets the starting filters.
// Without login code lists the combos get an empty list instead, so the window still opens.
KidsrhsScreen::KidsrhsScreen(frame::ScreenContext& context, qint64 sic_num)
    : person::PersonListScreen(kidsrhs_decl(), context, context.parent) {
  const frame::CodeLists* lists = context.state.code_lists.get();
  static const frame::CodeList none;
  auto* top = new QHBoxLayout;
  auto* filters = new QVBoxLayout;
  auto* person_row = new QHBoxLayout;
  person_row->addWidget(new QLabel(QStringLiteral("Sicil No"), this));
  sic_num_ = new person::RegistryNumberCombo(lists ? &lists->ADSOYQUE : nullptr, this);
  person_row->addWidget(sic_num_);
  name_ = new QLabel(this);
  name_->setObjectName(QStringLiteral("ADSOY"));
  person_row->addWidget(name_, 1);
  filters->addLayout(person_row);

  auto* ranges = new QHBoxLayout;
  ranges->addWidget(new QLabel(QStringLiteral("BİRİM ADI"), this));
  unit_low_ = frame::code_filter(this, QStringLiteral("ANA1"), lists ? lists->FAKQ : none);
  unit_high_ = frame::code_filter(this, QStringLiteral("ANA2"), lists ? lists->FAKQ : none);
  ranges->addWidget(unit_low_);
  ranges->addWidget(unit_high_);
  filters->addLayout(ranges);
  auto* titles = new QHBoxLayout;
  titles->addWidget(new QLabel(QStringLiteral("UNVAN ADI"), this));
  title_low_ = frame::code_filter(this, QStringLiteral("UNV1"), lists ? lists->UNVQ : none);
  title_high_ = frame::code_filter(this, QStringLiteral("UNV2"), lists ? lists->UNVQ : none);
  titles->addWidget(title_low_);
  titles->addWidget(title_high_);
  filters->addLayout(titles);
  auto* status_row = new QHBoxLayout;
  status_row->addWidget(new QLabel(QStringLiteral("CAL DUR"), this));
  status_ = frame::code_filter(this, QStringLiteral("CAL_KOD"), lists ? lists->qq(1) : none);
  // findData() gives -1 when the list has no code 1; the first entry is then chosen instead of
  // leaving the combo without a selection.
  status_->setCurrentIndex(std::max(0, status_->findData(1)));
  status_row->addWidget(status_);
  status_row->addWidget(new QLabel(QStringLiteral("Bugün"), this));
  today_ = new QLineEdit(text::dotted_day_month_year(QDate::currentDate()), this);
  today_->setObjectName(QStringLiteral("BUGUN"));
  today_->setFixedWidth(today_->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
  status_row->addWidget(today_);
  status_row->addStretch(1);
  filters->addLayout(status_row);
  top->addLayout(filters);

  // The bounds of this list only: the seventh entry of the faculty list at both
  // ends (the blank entry counts), the second and the last title.
  auto pick = [](QComboBox* c, int index) {
    // Keeps the index between 1 and the last entry, so the blank entry 0 is never picked: index 6
    // in a list of four entries becomes 3. A list with nothing beyond its first entry is left
    // alone, which also keeps std::clamp's bounds in order.
    if (c->count() > 1) c->setCurrentIndex(std::clamp(index, 1, c->count() - 1));
  };
  pick(unit_low_, 6);
  pick(unit_high_, 6);
  pick(title_low_, 1);
  pick(title_high_, title_high_->count() - 1);

  auto* legend = new ui::ListBox(this);
  legend->setObjectName(QStringLiteral("KACIQ"));
  legend->list()->set_columns({ui::column(QStringLiteral("AD1"), 12), ui::column(QStringLiteral("AD2"), 44)});
  std::vector<QVariantList> lines;
  for (const auto& [a, b] : seniority_legend()) lines.push_back({a, b});
  legend->list()->set_rows(std::move(lines));
  legend->setMaximumHeight(150);
  top->addWidget(legend, 1);
  filter_area()->addLayout(top);

  add_button(QStringLiteral("BHESAP"), QStringLiteral("Hesap"), [this] { compute(); });
  // Shows the name of the current row beside the number box and clears it when no row is selected.
  connect(list(), &ui::ListBox::current_row_changed, this, [this](int) {
    const person::PersonListRow* r = selected();
    name_->setText(r ? r->values.value(2).toString() : QString());
  });
  resize(1200, 640);
  // Opened for one person, the window searches at once. This has to come last, because the search
  // reads the filter combos created above. The preset unit and title bounds do not matter here,
  // since a registry number overrides them.
  if (sic_num != 0) {
    sic_num_->set_value(sic_num);
    search();
  }
}

// Collects the window's choices as they stand. The ranges are filled in even when a number is
// given; find_seniority_staff() decides which of them count.
SeniorityFilter KidsrhsScreen::filter() const {
  SeniorityFilter f;
  f.sic_num = sic_num_->value();
  f.status = ui::chosen_code(status_);
  f.unit_low = ui::chosen_code(unit_low_);
  f.unit_high = ui::chosen_code(unit_high_);
  f.title_low = ui::chosen_code(title_low_);
  f.title_high = ui::chosen_code(title_high_);
  return f;
}

// Fills in the periods for the people now in the list, up to the day typed into the window. An
// unreadable day gives a message and leaves the list as it was.
void KidsrhsScreen::compute() {
  bool ok = false;
  const QDate day = frame::parse_date(today_->text(), &ok);
  if (!ok || !day.isValid()) {
    ui::message(QStringLiteral("Tarih hatalı..."));
    return;
  }
  // In the order the list shows its entries.
  std::unordered_map<qint64, size_t> at;
  // Maps each number to its entry so the shown rows can be matched without searching the vector
  // each time. For a number that occurs twice, emplace() keeps the first position.
  for (size_t i = 0; i < entries_.size(); ++i) at.emplace(entries_[i].SIC_NUM, i);
  std::vector<SeniorityEntry> shown;
  shown.reserve(entries_.size());
  for (const person::PersonListRow& r : shown_rows())
    if (auto it = at.find(r.sic_num); it != at.end()) shown.push_back(entries_[it->second]);
  compute_seniority_periods(context().db, shown, day);
  // The shown order becomes the entries' own order: with 10, 20, 30 sorted downwards in the list,
  // the entries are now 30, 20, 10, and the sheet follows. An entry with no shown row drops out.
  entries_ = std::move(shown);
  show_entries();
}

// Replaces the rows and puts the selection back on the same person. The number is read first,
// because the old rows are gone after set_rows(); it is matched by number since a row's position
// may have changed.
void KidsrhsScreen::show_entries() {
  const qint64 keep = selected_sic_num();
  set_rows(rows_of(entries_));
  for (int i = 0; i < size(); ++i)
    if (row_at(i)->sic_num == keep) list()->select_row(i);
}

}  // namespace

// The screen exists only for the duration of this call, so the entries and computed periods are
// discarded when it closes. A nonzero number opens it with that person already found.
void kidsrhs(frame::ScreenContext& context, qint64 sic_num) {
  KidsrhsScreen s(context, sic_num);
  s.exec();
}

}  // namespace service

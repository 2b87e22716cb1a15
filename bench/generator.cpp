/*
 * Fills an empty database with an invented university, its units, staff and their records, drawn
 * from a seed so that equal options give equal rows. generate_university checks the options,
 * refuses a database that already holds persons, and runs Generator::run inside one transaction.
 * The generator first builds the organisation and plans every person in memory, then derives the
 * rows of each register from that plan through one prepared INSERT per table. The order of the
 * steps matters: later writers read maps, counters and even table rows that earlier ones left, and
 * each draw from a shared random stream shifts the draws after it. A failed statement throws
 * Failure, which ends the run and leaves the transaction uncommitted.
 */
#include "bench/generator.h"

#include <QSet>
#include <set>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <algorithm>
#include <array>
#include <map>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "bench/university_data.h"
#include "frame/education_levels.h"
#include "frame/outbox.h"
#include "platform/text/day_numbers.h"
#include "platform/text/text_utils.h"
#include "platform/text/turkish.h"
#include "schema/catalogue.h"
#include "platform/text/pictures.h"

namespace demo {

// Linear search by exact table name. The answer 0 covers both a table without a writer and one
// whose writer inserted nothing, such as the cadre snapshots of a very small university.
int GeneratorResult::rows_of(const QString& table) const {
  for (const auto& [name, n] : rows)
    if (name == table) return n;
  return 0;
}

namespace {

using data::Edu;
using data::Field;
using data::Profile;
using data::TitleDecl;
using data::UnitKind;
using data::UnitDecl;

// The highest education a person plans for, by the code of list 1/2 its row
// mostly carries; a row may carry a neighbouring code of the same level (a
// vocational high school, a five-year or medical bachelor, a master without thesis).
namespace level {
namespace e = frame::education;
// The codes are used as an ordered scale, not just as labels: write_education tests top <= middle,
// top > high and top >= bachelor, and write_military takes p.edu >= bachelor for a graduate. A new
// level has to keep that order.
constexpr int primary = e::primary, middle = e::middle, high = e::high, associate = e::associate,
              bachelor = e::bachelor, master = e::master, doctorate = e::doctorate, speciality = e::medical_speciality,
              art = e::art_proficiency;
// The levels of research after the master: a doctorate, a medical speciality or proficiency in art.
constexpr bool doctoral(int l) { return l == doctorate || l == speciality || l == art; }
}  // namespace level

// std's distributions differ between library versions; the engine does not.
class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}
  // Both ends are included. The 64-bit draw is multiplied by the size of the range and the upper
  // 64 bits of the product are kept: for 1 to 6 the span is 6, and a draw of half the engine's
  // range gives 3, hence 4. The 128-bit type keeps the product from overflowing.
  qint64 between(qint64 lo, qint64 hi) {
    // An empty or reversed range yields lo without using up a draw. Many callers pass such ranges
    // on purpose, so whether the stream moves depends on the arguments as well as on the number of
    // calls.
    if (hi <= lo) return lo;
    auto span = static_cast<unsigned __int128>(static_cast<std::uint64_t>(hi - lo) + 1);
    return lo + static_cast<qint64>((static_cast<unsigned __int128>(engine_()) * span) >> 64);
  }
  int between(int lo, int hi) { return int(between(qint64(lo), qint64(hi))); }
  // The upper 53 bits fill the mantissa of a double exactly, so the result lies in [0, 1).
  // chance(1.0) is therefore certain, chance(0.0) impossible, and either one still consumes a
  // draw.
  double unit() { return double(engine_() >> 11) * 0x1.0p-53; }
  bool chance(double p) { return unit() < p; }
  template <class T>
  const T& pick(const std::vector<T>& v) {
    // The list must hold at least one element: for an empty one between(0, -1) returns 0 and
    // element 0 would be read. Callers with a list that may be empty test it first, as
    // write_education does with the associate programmes.
    return v[size_t(between(0, int(v.size()) - 1))];
  }
  // An index into weights, with probability proportional to its weight.
  template <class W>
  size_t weighted(const std::vector<W>& items, int (*weight_of)(const W&)) {
    // Weights are relative and need not add up to 100. With weights 70, 20 and 10 the draw x lies
    // in 0 to 99; x = 75 becomes 5 after the first entry and -15 after the second, so index 1 is
    // returned. An entry of weight 0 cannot push x below zero and is passed over.
    qint64 total = 0;
    for (const auto& i : items) total += weight_of(i);
    qint64 x = between(qint64(0), total - 1);
    for (size_t k = 0; k < items.size(); ++k) {
      x -= weight_of(items[k]);
      if (x < 0) return k;
    }
    // Reached when the loop never takes x below zero, which happens when the weights add up to 0:
    // the last index is then returned. The list itself must not be empty.
    return items.size() - 1;
  }
  QDate day_between(QDate a, QDate b) {
    // Equal or reversed days give the first one back, with no draw. Callers lean on this when a
    // career is too short for the window they ask for.
    if (!(a < b)) return a;
    return QDate::fromJulianDay(between(a.toJulianDay(), b.toJulianDay()));
  }
  // Text, not a number, so leading zeros survive. Each digit costs one draw.
  QString digits(int n) {
    QString s;
    s.reserve(n);
    for (int i = 0; i < n; ++i) s += QChar(u'0' + between(0, 9));
    return s;
  }

 private:
  std::mt19937_64 engine_;
};

// Thrown by value from any depth of the generator and caught in generate_university, which copies
// both fields into the result. The code is one of the db::status kind, so callers can test it like
// any other database result.
struct Failure {
  int code;
  QString text;
};

// One prepared INSERT per table, reused for every row: far cheaper than a
// statement built and prepared per row.
class TableWriter {
 public:
  // Prepares the INSERT with the placeholders :v0, :v1 and so on, one per column in the order of
  // the table definition. The database and the definition are kept by reference and must outlive
  // the writer.
  TableWriter(db::Database& db, const db::TableDef& t) : db_(db), def_(t), query_(db.sql()) {
    QStringList cols, marks;
    for (size_t i = 0; i < t.columns.size(); ++i) {
      cols << t.columns[i].name;
      marks << QStringLiteral(":v%1").arg(i);
    }
    QString sql = QStringLiteral("INSERT INTO ") + db.table_ref(t) + QStringLiteral(" (") + cols.join(u',') +
                  QStringLiteral(") VALUES (") + marks.join(u',') + u')';
    if (!query_.prepare(sql)) fail();
  }
  template <class Row>
  void add(const Row& row) {
    write(row.values());
  }
  // Values are matched to columns by position, so v has to follow the column order of the
  // definition, as Row::values() does here. A list that is too short gives an invalid QVariant for
  // the missing columns, because QList::value does not fail on an index past the end.
  void write(const QVariantList& v) {
    for (size_t i = 0; i < def_.columns.size(); ++i) {
      const auto& c = def_.columns[i];
      // Each value is first normalised to the column's type and length and only then converted for
      // the engine. Binding by index works with named placeholders too, since Qt numbers them in
      // order of appearance.
      query_.bindValue(int(i), db_.to_engine(db::normalized(c.type, c.length, v.value(int(i)))));
    }
    if (!query_.exec()) fail();
    // Counted after the statement succeeded; a failing row has already left through the exception.
    ++rows_;
  }
  int rows() const { return rows_; }
  const QString& name() const { return def_.name; }

 private:
  // The error is read from the query before anything else can run on it. The text starts with the
  // table's external name, because the driver's message alone may not say which of the many tables
  // was being filled.
  [[noreturn]] void fail() {
    QSqlError e = query_.lastError();
    throw Failure{db_.map_error(e), db_.external_name(def_) + QStringLiteral(": ") + e.text()};
  }
  db::Database& db_;
  const db::TableDef& def_;
  QSqlQuery query_;
  int rows_ = 0;
};

// ------------------------------------------------------------------ units

struct Unit {
  // The address of a unit: a main unit has alt and abd 0, a sub-unit has abd 0, and a department
  // has all three set. The same triple is written to the ANA, ALT and ABD columns of the
  // registers.
  int ana = 0, alt = 0, abd = 0;
  QString name;
  QString department;  // the field its academics studied
  QString faculty;     // name of its main unit
  // Points into the list returned by data::units(), shared by a main unit and everything below it.
  // write_reference compares these pointers to notice where the next main unit begins.
  const UnitDecl* decl = nullptr;
};

// A place where staff can be put. The unit is an index into Organisation::units, not a unit code,
// and the weight only means something relative to the other slots of the same list. Academic slots
// carry Profile::None, since their titles come from pick_academic_title and not from a profile.
struct Slot {
  int unit;
  Profile profile;
  int weight;
};
int slot_weight(const Slot& s) { return s.weight; }

// Tries the suffixes in order and takes the first that keeps the name within 39 characters. A
// branch name of 30 characters plus " Bilim Dalı" would be 41, so " BD" is used and gives 33.
// Callers end the list with an empty suffix, and a name too long even for that is cut.
QString with_suffix(const QString& name, std::initializer_list<const char*> suffixes) {
  for (const char* s : suffixes) {
    QString n = name + QString::fromUtf8(s);
    if (n.size() <= 39) return n;
  }
  return name.left(39);
}

// Replaces the long words for the kind of unit by their abbreviations and leaves the rest alone:
// "Personel Daire Başkanlığı" becomes "Personel Dai.Bşk.". The result is used for KISAD and for
// the place of a service-record line.
QString short_unit_name(QString s) {
  s.replace(QStringLiteral("Anabilim Dalı"), QStringLiteral("ABD"));
  s.replace(QStringLiteral("Bölümü"), QStringLiteral("Böl."));
  s.replace(QStringLiteral("Daire Başkanlığı"), QStringLiteral("Dai.Bşk."));
  s.replace(QStringLiteral("Şube Müdürlüğü"), QStringLiteral("Şb.Md."));
  s.replace(QStringLiteral("Meslek Yüksekokulu"), QStringLiteral("MYO"));
  return s;
}

// Splits the units into two worlds. Academic ones get suffixes on their names, academic slots and
// the AKD flag; the others, such as the rectorate and hospitals, get office slots on their
// sub-units and the IDR flag.
bool academic_kind(UnitKind k) {
  return k == UnitKind::Faculty || k == UnitKind::Institute || k == UnitKind::School || k == UnitKind::Vocational;
}

// A row with bd 0 is a heading: main unit, sub-unit or department above the branches. Readers that
// want real branches must filter on bd, as write_personnel_registers does.
struct Branch {
  int ana, alt, abd, bd;
  QString name;
};

// Slots refer to units by index, so units may be appended but not removed or reordered once slots
// exist.
struct Organisation {
  std::vector<Unit> units;
  std::vector<Branch> branches;  // fbd rows, levels above the branches included
  std::vector<Slot> academic_slots;
  std::vector<Slot> staff_slots;
};

// Turns the nested declarations into flat lists. The numbers alt and abd are the positions in the
// declaration plus one, so inserting an entry in the middle renumbers the units after it. Every
// unit is appended after its parent, which keeps the rows of one main unit together.
Organisation build_organisation() {
  Organisation o;
  for (const UnitDecl& s : data::units()) {
    const QString main_name = QString::fromUtf8(s.name);
    const int main_index = int(o.units.size());
    o.units.push_back({s.ana, 0, 0, main_name, main_name, main_name, &s});
    if (s.office_weight > 0) {
      Profile p = academic_kind(s.kind) ? Profile::DeanOffice : Profile::Office;
      // Office weights are tripled because the slots compete in one list with the laboratory
      // slots, whose weights are 2 and 1.
      o.staff_slots.push_back({main_index, p, 3 * s.office_weight});
    }
    const bool academic = academic_kind(s.kind);
    for (size_t i = 0; i < s.subs.size(); ++i) {
      const data::SubDecl& sub = s.subs[i];
      const int alt = int(i) + 1;
      const QString bare = QString::fromUtf8(sub.name);
      const QString sub_name = academic ? with_suffix(bare, {" Bölümü", " Böl.", ""}) : bare;
      const int sub_index = int(o.units.size());
      o.units.push_back({s.ana, alt, 0, sub_name, bare, main_name, &s});
      if (sub.profile != Profile::None) o.staff_slots.push_back({sub_index, sub.profile, 3 * sub.weight});
      if (academic && sub.abds.empty()) {
        // A sub-unit without departments takes its academics itself, at three times the weight of
        // one department. A sub-unit with three departments therefore attracts about as many
        // people as one with none.
        if (s.academic_weight > 0) o.academic_slots.push_back({sub_index, Profile::None, 3 * s.academic_weight});
        if (s.labs) o.staff_slots.push_back({sub_index, Profile::Lab, 2});
      }
      bool branch_levels_written = false;
      for (size_t j = 0; j < sub.abds.size(); ++j) {
        // A department entry has the form "name|branch|branch". The first part is the department
        // and each further part becomes a science branch numbered from 1; an entry without a bar
        // has no branches.
        QStringList parts = QString::fromUtf8(sub.abds[j]).split(u'|');
        const QString abd_bare = parts.takeFirst();
        const int abd = int(j) + 1;
        const QString abd_name = academic ? with_suffix(abd_bare, {" Anabilim Dalı", " ABD", ""}) : abd_bare;
        const int abd_index = int(o.units.size());
        o.units.push_back({s.ana, alt, abd, abd_name, abd_bare, main_name, &s});
        if (academic && s.academic_weight > 0)
          o.academic_slots.push_back({abd_index, Profile::None, s.academic_weight});
        if (academic && s.labs) o.staff_slots.push_back({abd_index, Profile::Lab, 1});
        if (!academic && sub.profile != Profile::None)
          o.staff_slots.push_back({abd_index, sub.profile, 3 * sub.weight});
        if (parts.isEmpty()) continue;
        // The heading rows above the branches are written when the first department with branches
        // turns up, so sub-units without branches leave nothing in the branch list and none of
        // them is repeated.
        if (!branch_levels_written) {
          // Looking at the last row alone is enough to see whether the main unit's heading exists,
          // since all rows of one main unit are written in one stretch.
          if (o.branches.empty() || o.branches.back().ana != s.ana) o.branches.push_back({s.ana, 0, 0, 0, main_name});
          o.branches.push_back({s.ana, alt, 0, 0, sub_name});
          branch_levels_written = true;
        }
        o.branches.push_back({s.ana, alt, abd, 0, abd_name});
        for (int k = 0; k < parts.size(); ++k)
          o.branches.push_back({s.ana, alt, abd, k + 1, with_suffix(parts[k], {" Bilim Dalı", " BD", ""})});
      }
      // The clinical faculties keep their revolving-fund office as department 99 of the first sub-unit.
      if (academic && alt == 1 && (s.ana == 10 || s.ana == 11)) {
        // The slot takes the current size of the list as its index, which is the place the unit is
        // about to get. The slot must therefore be added before the unit on the following line.
        o.staff_slots.push_back({int(o.units.size()), Profile::Office, 1});
        o.units.push_back({s.ana, alt, 99, QStringLiteral("Döner Sermaye İşletmesi"), sub_name, main_name, &s});
      }
    }
  }
  return o;
}

// The posts every unit has exactly one (or a few) of.
std::vector<int> head_titles(const Unit& u) {
  const UnitKind k = u.decl->kind;
  // Main units get their head by kind; below them the name decides, and only in non-academic
  // units. A code listed twice stands for two posts, as with the two 202 beside the 201.
  if (u.alt == 0 && u.abd == 0) {
    if (k == UnitKind::Faculty) return {204};
    if (k == UnitKind::School || k == UnitKind::Vocational) return {205};
    if (k == UnitKind::Institute) return {206};
    return {};
  }
  if (academic_kind(k)) return {};
  if (u.name == QStringLiteral("Genel Sekreterlik")) return {201, 202, 202};
  if (u.name == QStringLiteral("Hukuk Müşavirliği")) return {270};
  // This exact name has to be tested before the general ending "Müdürlüğü" further down, which it
  // also has: otherwise the post would get 207 instead of 208.
  if (u.name == QStringLiteral("Hastane Müdürlüğü")) return {208};
  if (u.name.endsWith(QStringLiteral("Daire Başkanlığı"))) return {203};
  if (u.name.endsWith(QStringLiteral("Müdürlüğü"))) return {207};
  return {};
}

// ------------------------------------------------------------------ persons

// Pay track: degree 15..1 and step 1..3 (up to 4 at the top degree).
struct Track {
  int degree = 15, step = 1;
};

// None marks an active person. Any other value sends the cadre record to fterk instead of fpkad
// and adds a leaving event. The values travel as ints through the weight table of pick_leaving.
enum class Leaving { None, Retirement, Resignation, Transfer, Death, TermEnd, AgeLimit };

// The complete plan of one person, made by plan_person before a single row about that person is
// written. Later steps read it and do not change it. Other containers keep pointers to these
// objects, so the vector holding them must not grow or be sorted after write_people has begun.
struct Person {
  int order = 0;  // generation order, the tie-breaker of the registry order
  qint64 sic = 0;
  bool male = true;
  const TitleDecl* title = nullptr;
  int unit = 0, duty_unit = 0;
  int duty_title = 0;
  // The degree of the post, which may differ from the degree the person has earned in kha. A
  // higher number is a lower rank, as degrees run from 15 up to 1.
  int kad_der = 0;
  Track kha;  // acquired-right degree and step at the end of the career
  Leaving leaving = Leaving::None;
  // For active staff this is today's date, so the same calculations serve both groups: age, length
  // of service and last promotion are measured at the end of the career or now.
  QDate career_end;
  QDate birth, mem_tar, uni_tar, unv_tar;
  int edu = level::high;  // highest planned education
  int status = 1;         // CAL_KOD of an active person (list 1/1)
  int doctorate_age = 0;
  // Both are invalid dates for a person without a gap; write_gap tests the first one.
  QDate gap_start, gap_end;  // a resignation and the return
  int credit_years = 0, credit_months = 0, credit_days = 0;
  bool md35 = false;
  QString first, last, father, mother, maiden;
  QString tc;
  QString full_name() const { return first + u' ' + last; }
};

// Where the assignments of both registers go.
const char* const cities[] = {"Ankara", "İstanbul", "İzmir", "Antalya", "Bursa", "Konya"};
const char* const countries[] = {"ALMANYA", "FRANSA", "İTALYA", "JAPONYA"};

bool academic_title(int code) { return code > 100 && code < 200; }

// The map is built on the first call and holds pointers into data::titles(), whose elements must
// stay where they are. The code has to exist there, because at() throws for an unknown one.
const TitleDecl& title_of(int code) {
  static const std::map<int, const TitleDecl*> by_code = [] {
    std::map<int, const TitleDecl*> m;
    for (const auto& t : data::titles()) m[t.code] = &t;
    return m;
  }();
  return *by_code.at(code);
}

double male_share(int code) {
  switch (code) {
    case 254: case 255: return 0.08;
    case 213: return 0.2;
    case 260: case 262: case 263: return 0.3;
    case 215: case 282: return 0.88;
    case 216: case 283: return 0.98;
    case 230: case 232: case 233: case 234: case 235: return 0.75;
    case 101: return 0.68;
    case 102: return 0.6;
    default: return 0.5;
  }
}

struct WeightedInt {
  int value, weight;
};
int wi_weight(const WeightedInt& w) { return w.weight; }

// Picks the mix by kind of unit: vocational schools and other schools have their own, unit 40 has
// the language mix, and everything else uses the one for faculties. The weights are relative;
// those for faculties add up to 92, so title 106 comes up 28 times in 92.
int pick_academic_title(Random& r, const UnitDecl& s) {
  static const std::vector<WeightedInt> faculty = {{101, 18}, {102, 11}, {103, 20}, {104, 10},
                                                   {105, 1},  {106, 28}, {107, 3},  {109, 1}};
  static const std::vector<WeightedInt> language = {{104, 35}, {105, 50}, {103, 8}, {101, 2},
                                                    {102, 2},  {106, 3},  {108, 6}};
  static const std::vector<WeightedInt> vocational = {{104, 60}, {103, 25}, {102, 5}, {101, 3}, {106, 2},
                                                      {107, 5}};
  static const std::vector<WeightedInt> school = {{104, 35}, {103, 25}, {102, 10}, {101, 8}, {106, 12}, {107, 10}};
  const std::vector<WeightedInt>* mix = &faculty;
  if (s.kind == UnitKind::Vocational) mix = &vocational;
  if (s.kind == UnitKind::School) mix = s.ana == 40 ? &language : &school;
  return (*mix)[r.weighted(*mix, wi_weight)].value;
}

// Translates the education a title asks for into one level for one person. Seniors depend on the
// unit: in unit 10 it is a medical speciality, in units 24 and 41 usually proficiency in art.
// Branches with a single answer return without a draw.
int pick_level(Random& r, Edu e, const UnitDecl* unit) {
  using namespace level;
  auto mix = [&](std::vector<WeightedInt> v) { return v[r.weighted(v, wi_weight)].value; };
  switch (e) {
    case Edu::Senior:
      if (unit && unit->ana == 10) return speciality;
      if (unit && (unit->ana == 24 || unit->ana == 41)) return mix({{art, 60}, {doctorate, 40}});
      return doctorate;
    case Edu::Lecturer: return mix({{master, 60}, {doctorate, 35}, {bachelor, 5}});
    case Edu::ResearchAssistant: return mix({{bachelor, 55}, {master, 45}});
    case Edu::Bachelor: return mix({{bachelor, 85}, {master, 15}});
    case Edu::BachelorPlus: return mix({{high, 25}, {associate, 25}, {bachelor, 45}, {master, 5}});
    case Edu::Associate: return mix({{associate, 70}, {bachelor, 20}, {high, 10}});
    case Edu::HighSchool: return mix({{high, 65}, {associate, 20}, {bachelor, 15}});
    case Edu::Primary: return mix({{primary, 30}, {middle, 30}, {high, 40}});
    case Edu::Medical: return bachelor;
    case Edu::Specialist: return speciality;
    case Edu::Nursing: return mix({{high, 10}, {associate, 20}, {bachelor, 65}, {master, 5}});
  }
  return high;
}

// Age on entering the civil service, by highest education before it.
int entry_age(Random& r, int edu) {
  switch (edu) {
    case level::primary:
    case level::middle: return r.between(18, 30);
    case level::high: return r.between(19, 30);
    case level::associate: return r.between(21, 31);
    case level::bachelor: return r.between(23, 32);
    case level::master: return r.between(25, 33);
    // Covers the doctorate, the speciality and proficiency in art. plan_person does not use it for
    // senior academics: it passes bachelor for them and then works out the entry from the age at
    // the doctorate.
    default: return r.between(24, 30);
  }
}

// Completed years, as in an age: from 15 March 2000 to 14 March 2010 gives 9, one day later 10.
// The result is negative when the second date lies before the first; advance() treats that as
// zero.
int full_years(QDate from, QDate to) {
  int y = to.year() - from.year();
  if (to.month() < from.month() || (to.month() == from.month() && to.day() < from.day())) --y;
  return y;
}

// The degree and step at which a career begins. Six years of study lift a bachelor from 9/1 to 8/2
// and the levels above a master from 9/3 to 8/3.
Track start_track(int edu, bool six_year_study) {
  switch (edu) {
    case level::primary: return {15, 1};
    case level::middle: return {14, 1};
    case level::high: return {12, 1};
    case level::associate: return {10, 2};
    case level::bachelor: return six_year_study ? Track{8, 2} : Track{9, 1};
    case level::master: return {9, 2};
    default: return six_year_study ? Track{8, 3} : Track{9, 3};
  }
}

// Lays all degrees and steps on one line, three steps to a degree, and moves along it by one step
// a year. From 9/1 with 10 years the index is 18 + 10 = 28, which reads back as degree 6, step 2.
// Index 42 is 1/1, and from there the step stops at 4 however long the career.
Track advance(Track t, int years) {
  int index = (15 - t.degree) * 3 + (t.step - 1) + std::max(0, years);
  if (index >= 42) return {1, 1 + std::min(index - 42, 3)};
  return {15 - index / 3, index % 3 + 1};
}

// The last step of a track standing at the post's degree: 4 at degree 1, 6 at 2, 8 at 3, then 9
// (the rules set none from degree 8 on; nine is as far as a career gets).
int step_ceiling(int degree) { return degree == 1 ? 4 : degree == 2 ? 6 : degree == 3 ? 8 : 9; }

// The base figure is that of step 1, and each further step adds the increment of its degree: 1/4
// gives 1320 + 3 * 60 = 1500 and 9/2 gives 620 + 40 = 660. The degree is clamped to 1 to 15, so
// the unused entry 0 of the table is not read; the step is taken as it is.
double indicator(Track t) {
  static const int base[16] = {0, 1320, 1155, 1020, 915, 835, 760, 705, 660, 620, 590, 560, 545, 530, 515, 500};
  int d = std::clamp(t.degree, 1, 15);
  int inc = d == 1 ? 60 : d <= 3 ? 55 : d <= 6 ? 45 : d <= 9 ? 40 : d <= 12 ? 25 : 20;
  return base[d] + (t.step - 1) * inc;
}

// The latest yearly return of the start date that is not after until: a start on 10 May 2000 seen
// on 1 March 2010 gives 10 May 2009. In the first year it is the start itself.
QDate last_anniversary(QDate start, QDate until) {
  QDate d = start.addYears(full_years(start, until));
  return d > until ? start : d;
}

// A period as the service record counts it: calendar years, months and days,
// more than 29 days making a month and more than 11 months a year.
struct Span {
  int years = 0, months = 0, days = 0;
};

// Both days count, hence the extra day at the end. From 20 January to 9 March 2021 the end becomes
// 10 March; the raw difference of 2 months and -10 days borrows the 28 days of February and
// becomes 1 month and 18 days.
Span span_of(QDate from, QDate to) {
  QDate end = to.addDays(1);
  int y = end.year() - from.year(), m = end.month() - from.month(), d = end.day() - from.day();
  if (d < 0) {
    --m;
    // The day before the first of the end month is the last day of the month before, so its day
    // number is that month's length, leap years included.
    d += QDate(end.year(), end.month(), 1).addDays(-1).day();
  }
  if (m < 0) {
    --y;
    m += 12;
  }
  // From 1 to 30 January the difference is 30 days, which becomes one month and no days. This has
  // to come before the check on months, as it can raise them from 11 to 12.
  if (d > 29) {
    ++m;
    d -= 30;
  }
  if (m > 11) {
    ++y;
    m -= 12;
  }
  return {y, m, d};
}

// Draws nine digits, the first not zero, and computes the last two so that the checksums of a
// Turkish identity number hold. With a 1 followed by eight zeros the tenth digit is 7 and the
// eleventh 8. It repeats until the number is new to the given set.
QString identity_number(Random& r, std::unordered_set<std::uint64_t>& used) {
  for (;;) {
    int d[11];
    d[0] = r.between(1, 9);
    for (int i = 1; i < 9; ++i) d[i] = r.between(0, 9);
    int odd = d[0] + d[2] + d[4] + d[6] + d[8], even = d[1] + d[3] + d[5] + d[7];
    // In C++ the remainder of a negative number is negative: an odd sum of 1 and an even sum of 36
    // give -29 and thus -9. Adding 10 before the second remainder turns that into the digit 1.
    d[9] = ((odd * 7 - even) % 10 + 10) % 10;
    int sum = 0;
    for (int i = 0; i < 10; ++i) sum += d[i];
    d[10] = sum % 10;
    std::uint64_t n = 0;
    QString s;
    for (int x : d) {
      n = n * 10 + std::uint64_t(x);
      s += QChar(u'0' + x);
    }
    // The set is shared by every caller and every random stream of the generator, so staff,
    // relatives, guests and applicants cannot receive the same number. A collision costs another
    // round of draws.
    if (used.insert(n).second) return s;
  }
}

// Builds a Turkish IBAN of 26 characters: TR, two check digits and 22 digits of bank, reserve and
// account number. The bank part is drawn between 10 and 67 so that it has two digits.
QString iban(Random& r) {
  const int bank = r.between(10, 67);
  QString bban = QStringLiteral("000") + QString::number(bank) + u'0' + r.digits(16);
  QString check = bban + QStringLiteral("292700");  // "TR00" moved to the end, letters as numbers
  int mod = 0;
  // The 28 digits fit no integer type, so the remainder is carried from digit to digit and stays
  // below 97. The check number 98 - mod lies between 2 and 98 and is padded to two places.
  for (QChar c : check) mod = (mod * 10 + (c.unicode() - u'0')) % 97;
  return QStringLiteral("TR") + QStringLiteral("%1").arg(98 - mod, 2, 10, QChar(u'0')) + bban;
}

QString mobile(Random& r) {
  // One draw per statement: the order of evaluation of operands is unspecified.
  const int net = r.between(30, 59);
  const QString a = r.digits(3);
  const QString b = r.digits(2);
  const QString c = r.digits(2);
  return QStringLiteral("05%1 %2 %3 %4").arg(net).arg(a, b, c);
}

QString ascii_lower(const QString& s) {
  QString a = text::ascii_transliterate(text::turkish_lower(s));
  a.remove(u' ');
  return a;
}

// The index is drawn as 0 to 5 at each place of use, so a change in the number of names has to be
// repeated there.
const char* const user_names[] = {"AYILDIZ", "MKARA", "SCELIK", "EDOGAN", "FAKSOY", "HGUNES"};

// Holds the plan, the writers and the random streams of one run. An object is good for one call of
// run(): the counters and maps are filled on the way and not reset.
class Generator {
 public:
  Generator(db::Database& db, const GeneratorOptions& o) : db_(db), opt_(o), rng_(o.seed) {}

  // The order is part of the contract. The plan must exist before the number ranges are written;
  // write_people fills the maps that write_cadres reads; write_cadres sets the sequence that the
  // service-record lines continue; write_union_dues queries the rows of write_unions;
  // set_sequences needs the final counters. Moving a step that draws from rng_ also changes all
  // later rows drawn from it for the same seed.
  void run() {
    org_ = build_organisation();
    write_reference();
    plan_people();
    write_number_ranges();
    write_people();
    write_cadres();
    write_duties();
    write_service_record_lines();
    write_unions();
    write_specialisation_periods();
    write_payroll();
    write_screen_examples();
    write_relatives();
    write_worker_periods();
    write_disabled_staff();
    write_grades_and_penalties();
    write_personnel_registers();
    write_specialisation_extensions();
    write_service_record_cases();
    write_union_dues();
    write_guests();
    write_empty_registers();
    write_decrees();
    write_state_decrees();
    write_contract_decrees();
    write_assignment_definitions();
    write_old_assignments();
    write_document_books();
    write_edge_cases();
    set_sequences();
  }

  // Tables come out in the order in which they were first used. The numbers are the rows that
  // passed through a TableWriter: monthly lists copied inside the database by write_union_dues and
  // rows deleted by SQL do not change them.
  std::vector<std::pair<QString, int>> counts() const {
    std::vector<std::pair<QString, int>> out;
    for (const auto* w : order_) out.emplace_back(w->name(), w->rows());
    return out;
  }

 private:
  // Creates the writer of a table on first use and finds it again by the table's name. The map
  // owns the writers through unique_ptr, so the addresses kept in order_ stay valid while the map
  // grows.
  TableWriter& writer(const db::TableDef& t) {
    auto& slot = writers_[t.name];
    if (!slot) {
      slot = std::make_unique<TableWriter>(db_, t);
      order_.push_back(slot.get());
    }
    return *slot;
  }
  template <class Row>
  void put(const Row& row) {
    writer(Row::def()).add(row);
  }
  QString user() { return QString::fromLatin1(user_names[rng_.between(0, 5)]); }
  // Record stamps: the records were typed in when the system came into use, or later.
  QDate stamp_after(QDate d) {
    d = std::max(d, QDate(2002, 3, 1));
    // Both ends are capped at today, so no record is stamped in the future. When d itself is later
    // than today the two ends coincide and today is returned without a draw.
    return rng_.day_between(std::min(d, opt_.today), std::min(d.addDays(120), opt_.today));
  }
  const Unit& unit(int i) const { return org_.units[size_t(i)]; }

  // ------------------------------------------------------------ reference data

  void write_reference() {
    int order = 0;
    const UnitDecl* last_decl = nullptr;
    for (const Unit& u : org_.units) {
      const UnitDecl& s = *u.decl;
      // Units of one declaration follow each other, so a change of pointer marks the next main
      // unit. All rows below it share the running number that goes into ANA_HX.
      if (&s != last_decl) {
        ++order;
        last_decl = &s;
      }
      schema::Fhiz h;
      h.ANA_H = u.ana;
      h.ALT_H = u.alt;
      h.ABD_H = u.abd;
      h.HIZ_ADI = u.name;
      const bool academic = academic_kind(s.kind);
      h.IDR = academic ? 0 : 1;
      h.AKD = academic ? 1 : 0;
      // Two faculties list their departments one by one in the numbered tables.
      h.ST1 = s.active && u.abd < 90 && (u.abd == 0 || (academic && (s.ana == 13 || s.ana == 14))) ? 1 : 0;
      h.ST2 = s.kind == UnitKind::Faculty && u.alt == 0 ? 1 : 0;
      h.ST3 = s.kind == UnitKind::Hospital || u.name.startsWith(QStringLiteral("Yapı İşleri")) ||
                      u.name.startsWith(QStringLiteral("Koruma"))
                  ? 1
                  : 0;
      // The main unit carries its own number here and a sub-unit its number within the main unit;
      // departments and non-academic units have 0.
      h.OGR = academic && u.abd == 0 ? (u.alt == 0 ? s.ana : u.alt) : 0;
      h.AKT = s.active ? 1 : 0;
      h.KISAD = u.alt == 0 ? QString::fromUtf8(s.short_name) : short_unit_name(u.name);
      h.EVRAD = official_name(u);
      h.ANA_HX = order;
      h.UNI = s.uni;
      put(h);
    }
    for (const Branch& b : org_.branches) {
      schema::Fbd f;
      f.ANA_H = b.ana;
      f.ALT_H = b.alt;
      f.ABD_H = b.abd;
      f.BD_H = b.bd;
      f.HIZ_ADI = b.name;
      put(f);
    }
    for (const TitleDecl& t : data::titles()) {
      schema::Funv f;
      f.UNV_KOD = t.code;
      f.SIN_ADI = QString::fromUtf8(t.service_class);
      // Title 101 gives 10707. write_service_record_lines and write_indicators compute the same
      // expression, and the codes match across the tables only while the three stay equal.
      f.GEN_KOD = 10000 + t.code * 7;
      f.UNV_ADI = QString::fromUtf8(t.name);
      f.UNV_ADI2 = text::turkish_upper(f.UNV_ADI);
      f.UNV_ADI3 = QString::fromUtf8(t.short_name);
      f.ST = t.in_use;
      f.XYZ_KOD = t.xyz;
      f.SEN = t.union_bar;
      put(f);
    }
    for (const data::ReasonDecl& s : data::reasons()) {
      schema::Hickod h;
      h.KOD = s.code;
      h.MANA = QString::fromUtf8(s.text);
      h.AKD = s.academic;
      h.IDA = s.administrative;
      h.BAS = s.needs_start;
      h.BIT = s.needs_end;
      h.NEV = s.kind;
      put(h);
    }
  }

  // Sub-units and departments are prefixed with the name of their main unit, except under the
  // rectorate, where the name stands alone. Main units get the word for their head's office by
  // kind.
  QString official_name(const Unit& u) const {
    const UnitDecl& s = *u.decl;
    if (u.alt != 0) return s.kind == UnitKind::Rectorate ? u.name : u.faculty + u' ' + u.name;
    switch (s.kind) {
      case UnitKind::Rectorate: return QStringLiteral("Velmora Üniversitesi Rektörlüğü");
      case UnitKind::Hospital: return u.name + QStringLiteral(" Başhekimliği");
      case UnitKind::Faculty: return u.name + QStringLiteral(" Dekanlığı");
      case UnitKind::Centre: return u.name;
      default: return u.name + QStringLiteral(" Müdürlüğü");
    }
  }

  // ------------------------------------------------------------ numbering ranges

  // The ranges go in before the persons numbered in them: wider ones replace the
  // shipped bounds, and the guests from 100000 get a range of their own.
  void write_number_ranges() {
    // One name more than there are planned ranges: the last is the guests' range, which the loop
    // below reaches with k equal to number_ranges.
    static const char* const names[number_ranges + 1] = {"İdari personel",      "Akademik personel",
                                                        "İşçiler",             "Sözleşmeli personel",
                                                        "Geçici personel",     "Misafir personel"};
    for (int k = 0; k <= number_ranges; ++k) {
      const qint64 bound = k < number_ranges ? ranges_.bounds[size_t(k)] : last_guest_number;
      schema::Kodlar row;
      row.PKOD = 1;
      row.KOD1 = 92;
      row.KOD2 = k + 1;
      // The row is looked up by the three key fields set above. Found, it also brings the values
      // already in the database; not found, the same object is completed and added.
      int code = db_.get(row);
      if (code == db::status::ok) {
        // An existing range is touched only when the plan had to widen the ranges, and an existing
        // guest range not even then. Bounds set in the database beforehand thus survive a
        // university that fits into the shipped ones.
        if (!ranges_.widened || k == number_ranges) continue;
        schema::Kodlar wider = row;
        // The change starts from a copy of the row as read, so its other columns keep their
        // values; put() receives the old and the new state.
        wider.DEG2 = double(bound);
        code = db_.put(row, wider);
      } else if (code == db::status::not_found) {
        row.MANA = QString::fromUtf8(names[k]);
        row.DEG2 = double(bound);
        code = db_.add(row);
      }
      if (code != db::status::ok) throw Failure{code, QStringLiteral("kodlar: ") + db_.driver_text()};
    }
  }

  // ------------------------------------------------------------ planning

  void plan_people() {
    // The requested staff count means active people; leavers come on top, one for every twelve and
    // at least one. For 1200 active staff that makes 100 leavers, 1300 people in all and a target
    // of 585 academics.
    const int active = opt_.staff_count;
    const int leavers = std::max(1, active / 12);
    const int total = active + leavers;
    const int academic_target = int(total * 0.45);

    // One entry per post, not per unit: a unit with three posts appears three times. Units marked
    // as inactive get no head.
    std::vector<std::pair<int, int>> heads;  // unit, title
    for (size_t i = 0; i < org_.units.size(); ++i)
      if (org_.units[i].decl->active)
        for (int t : head_titles(org_.units[i])) heads.emplace_back(int(i), t);
    // A small university keeps only some of its posts filled.
    const double head_share = std::min(1.0, (total - academic_target) / (10.0 * double(heads.size())));
    // The share is chosen so that on average the posts take a tenth of the non-academic headcount,
    // up to all posts. With 715 such people and 100 posts each post is filled with probability
    // 0.715.
    std::vector<std::pair<int, int>> filled;
    for (const auto& h : heads)
      if (rng_.chance(head_share)) filled.push_back(h);

    people_.reserve(size_t(total));
    for (int i = 0; i < total; ++i) {
      Person p;
      p.order = i;
      // The first staff_count people are active and the rest are leavers. Their last day lies
      // between 20 days and eight years back; for those leaving at the age limit plan_person sets
      // it anew.
      if (i >= active) p.leaving = pick_leaving();
      p.career_end = p.leaving == Leaving::None ? opt_.today
                                                : opt_.today.addDays(-rng_.between(20, 8 * 365));
      int title_code;
      // Heads are placed first, among the active staff.
      if (i < int(filled.size()) && i < active) {
        p.unit = filled[size_t(i)].first;
        title_code = filled[size_t(i)].second;
      } else if (rng_.chance(double(academic_target) / total)) {
        const Slot& s = org_.academic_slots[rng_.weighted(org_.academic_slots, slot_weight)];
        p.unit = s.unit;
        title_code = pick_academic_title(rng_, *unit(s.unit).decl);
      } else {
        const Slot& s = org_.staff_slots[rng_.weighted(org_.staff_slots, slot_weight)];
        p.unit = s.unit;
        // The slot's profile supplies the mix of titles, so an office, a laboratory and a dean's
        // office are staffed differently.
        const auto& mix = data::profile_titles(s.profile);
        title_code = mix[rng_.weighted(mix, +[](const data::WeightedTitle& w) { return w.weight; })].code;
      }
      p.title = &title_of(title_code);
      // plan_person reads the unit, the title, the reason for leaving and the career end, so these
      // four must be set by now. Everything else about the person follows from them.
      plan_person(p);
      people_.push_back(std::move(p));
    }
    // Registry numbers follow the order of entry into the university, each kind
    // of staff in its own range of list 1/92.
    std::sort(people_.begin(), people_.end(), [](const Person& a, const Person& b) {
      // The generation order breaks ties, which makes the order complete; without it std::sort
      // could place people with the same entry date differently from one library to another.
      return a.uni_tar != b.uni_tar ? a.uni_tar < b.uni_tar : a.order < b.order;
    });
    std::array<int, number_ranges> of_kind{};
    for (const Person& p : people_) ++of_kind[size_t(range_of(p))];
    ranges_ = plan_ranges(of_kind);
    std::array<qint64, number_ranges> next{};
    std::array<int, number_ranges> gap{};
    for (int k = 0; k < number_ranges; ++k) {
      // A range starts above the bound of the one before, the first above 100. Numbers are raised
      // before they are given out, so the lower limit itself stays unused.
      const qint64 lower = k == 0 ? 100 : ranges_.bounds[size_t(k - 1)];
      next[size_t(k)] = lower;
      const qint64 room = ranges_.bounds[size_t(k)] - 1 - lower;
      // Leaves random gaps of up to three numbers while there is room. With 19898 free numbers,
      // 5000 people get steps of 1 to 3, but 10000 people get steps of 1. Since count times gap
      // does not exceed the room, the last number stays below the bound.
      gap[size_t(k)] = of_kind[size_t(k)] == 0 ? 1 : int(std::clamp<qint64>(room / of_kind[size_t(k)], 1, 3));
    }
    for (Person& p : people_) {
      const size_t k = size_t(range_of(p));
      // People are visited in order of entry, so the numbers rise with the entry date within each
      // kind of staff, though not across kinds.
      next[k] += rng_.between(1, gap[k]);
      p.sic = next[k];
    }
  }

  // The ranges of list 1/92 in kod2 order: administrative staff, academics,
  // workers, contract staff, temporary staff. Each bound is the first number
  // above its range, as the directory reads them.
  static constexpr int number_ranges = 5;
  // Each range is open at both ends: the bound of one range is neither its own last number nor the
  // first of the next.
  struct Ranges {
    std::array<qint64, number_ranges> bounds{19999, 49999, 59999, 69999, 79999};
    bool widened = false;
  };
  // Only the first two ranges receive planned people; the other three exist for the bounds and are
  // counted as empty by plan_ranges.
  static int range_of(const Person& p) { return academic_title(p.title->code) ? 1 : 0; }

  // The shipped ranges while every kind fits in its own; otherwise wider ones,
  // laid end to end below the guests' numbers as a larger site would set them.
  static Ranges plan_ranges(const std::array<int, number_ranges>& of_kind) {
    Ranges r;
    bool fits = true;
    for (int k = 0; k < number_ranges; ++k) {
      const qint64 lower = k == 0 ? 100 : r.bounds[size_t(k - 1)];
      // The strict comparison keeps the bound free: the first shipped range takes up to 19898
      // people, because 100 + 19898 is still below 19999.
      fits = fits && lower + of_kind[size_t(k)] < r.bounds[size_t(k)];
    }
    if (fits) return r;
    r.widened = true;
    const qint64 top = 99999;
    // Tries round bounds first, ending in 999, then in 99, and at last exact ones. Rounding wastes
    // numbers, so a coarse step may fail where a finer one still fits below 100000.
    for (const qint64 step : {qint64(1000), qint64(100), qint64(1)}) {
      // Rounds up to the next number that ends in nines: with step 1000, 20101 becomes 20999 and
      // 20999 stays as it is. Step 1 leaves the number alone.
      auto up = [step](qint64 x) { return step == 1 ? x : (x + 1 + step - 1) / step * step - 1; };
      qint64 lower = 100;
      std::array<qint64, number_ranges> b{};
      int empty = 0;
      for (int k = 0; k < number_ranges; ++k) empty += of_kind[size_t(k)] == 0 ? 1 : 0;
      qint64 used = 0;
      // Each range needs one number more than its people, for the bound. The remainder is divided
      // by the empty ranges plus one, and that extra share is the reserve that rounding up may eat
      // into.
      for (int k = 0; k < number_ranges; ++k) used += of_kind[size_t(k)] + 1;
      // What is left over is shared by the ranges nobody is numbered in.
      const qint64 spare = empty == 0 ? 0 : std::max<qint64>(0, (top - 100 - used) / (empty + 1));
      for (int k = 0; k < number_ranges; ++k) {
        const qint64 need = of_kind[size_t(k)] == 0 ? std::max<qint64>(1, step == 1 ? spare : spare / step * step)
                                                    : of_kind[size_t(k)] + 1;
        // The bound is at least one above the previous one and at most 99999, just below the first
        // guest number. The cap can leave a range too small, which is why the result is tested
        // again below.
        b[size_t(k)] = std::min(top, std::max(lower + 1, up(lower + need)));
        lower = b[size_t(k)];
      }
      bool ok = true;
      qint64 low = 100;
      for (int k = 0; k < number_ranges; ++k) {
        ok = ok && low + of_kind[size_t(k)] < b[size_t(k)];
        low = b[size_t(k)];
      }
      if (ok) {
        r.bounds = b;
        return r;
      }
    }
    return r;
  }

  Leaving pick_leaving() {
    static const std::vector<WeightedInt> w = {{int(Leaving::Retirement), 40}, {int(Leaving::Resignation), 20},
                                               {int(Leaving::Transfer), 25},   {int(Leaving::Death), 3},
                                               {int(Leaving::TermEnd), 8},     {int(Leaving::AgeLimit), 4}};
    // The weights add up to 100 and can be read as percentages: 40 retire, 25 transfer and so on.
    // The result is cast back from the int stored in the table.
    return Leaving(w[rng_.weighted(w, wi_weight)].value);
  }

  // Chooses ages and lengths first and then counts back from career_end to the entry and the
  // birth. The corrections that follow each repair one rule, and a later one may rely on an
  // earlier one, so their order matters.
  void plan_person(Person& p) {
    const TitleDecl& t = *p.title;
    const bool academic = academic_title(t.code);
    const UnitDecl& decl = *unit(p.unit).decl;
    p.male = rng_.chance(male_share(t.code));
    p.edu = pick_level(rng_, t.edu, &decl);
    const bool senior = t.edu == Edu::Senior;
    const int age_limit = academic ? 67 : 65;

    int service = rng_.between(t.service_min, t.service_max);
    int entry = entry_age(rng_, senior ? level::bachelor : p.edu);
    int after_doctorate = 0;
    if (senior) {
      // For seniors the doctorate is the fixed point: entry lies up to six years before it but not
      // before 23, and the service must reach past it by 10 years for title 101 and 5 for title
      // 102. With a doctorate at 30 and entry at 27 a 101 has served at least 13 years.
      p.doctorate_age = rng_.between(28, 33);
      entry = std::max(23, p.doctorate_age - rng_.between(0, 6));
      after_doctorate = t.code == 101 ? 10 : t.code == 102 ? 5 : 1;
      service = std::max(service, p.doctorate_age - entry + after_doctorate);
    }
    // Specialists who are not senior academics enter after their medical studies, so the general
    // entry age is replaced.
    if (p.edu == level::speciality && !senior) entry = rng_.between(25, 31);
    if (p.leaving == Leaving::Retirement) service = std::max(service, rng_.between(25, 33));
    if (p.leaving == Leaving::AgeLimit) service = std::max(service, age_limit - entry);
    if (p.leaving == Leaving::Resignation) service = std::min(service, rng_.between(1, 15));
    // No one serves beyond the age limit, 67 for academics and 65 for others. The small random
    // deduction keeps those who are cut here from ending exactly at the limit.
    if (entry + service > age_limit) service = std::max(0, age_limit - entry - rng_.between(0, 2));
    // Someone who leaves because of age must reach the limit exactly. This undoes the deduction of
    // the line above when that line was applied.
    if (p.leaving == Leaving::AgeLimit) service = age_limit - entry;

    // Whole years are blurred by up to 364 days twice, once for the entry and once for the birth.
    // A person can thus come out almost two years older than entry plus service, which the next
    // checks take care of.
    p.mem_tar = p.career_end.addYears(-service).addDays(-rng_.between(0, 364));
    p.birth = p.mem_tar.addYears(-entry).addDays(-rng_.between(0, 364));
    // The last day moves to the birthday on which the limit is reached. The blur above made the
    // person at least that old at the planned end, so the date moves back and not forward.
    if (p.leaving == Leaving::AgeLimit) p.career_end = p.birth.addYears(age_limit);
    // For everybody else an age at or over the limit is corrected on the birth date, which moves
    // to 1 to 300 days short of the limit. Entry and career end stay where they are.
    if (p.leaving != Leaving::AgeLimit && full_years(p.birth, p.career_end) >= age_limit)
      p.birth = p.career_end.addYears(-age_limit).addDays(rng_.between(1, 300));
    // Moving the birth date can leave the entry before the 18th birthday, so this has to follow
    // it.
    if (p.mem_tar < p.birth.addYears(18)) p.mem_tar = p.birth.addYears(18).addDays(rng_.between(1, 200));
    // A person with no full year of service may have been given an entry on the last day itself.
    // The entry is moved at least 20 days before it, so that periods inside the career have some
    // length.
    if (p.mem_tar >= p.career_end) p.mem_tar = p.career_end.addDays(-rng_.between(20, 300));

    p.uni_tar = p.mem_tar;
    // Three in ten served elsewhere first and came to the university at least a year after
    // entering the service and at least 60 days before the end. An entry here later than mem_tar
    // is what fill_cadre takes for a transfer.
    if (rng_.chance(0.3) && p.mem_tar.addYears(1) < p.career_end.addDays(-60))
      p.uni_tar = rng_.day_between(p.mem_tar.addYears(1), p.career_end.addDays(-60));
    if (rng_.chance(0.03) && p.mem_tar.addYears(2) < p.career_end.addYears(-2)) {
      // The gap needs a career of more than four years: it starts at least one year in, and at
      // least two years before the end, and it closes at least one year before the end.
      p.gap_start = rng_.day_between(p.mem_tar.addYears(1), p.career_end.addYears(-2));
      p.gap_end = std::min(p.gap_start.addDays(rng_.between(60, 4 * 365)), p.career_end.addYears(-1));
      // Someone who resigned and came back has the return as the start at the university, not the
      // first entry, unless the university date is later still.
      p.uni_tar = std::max(p.uni_tar, p.gap_end.addDays(1));
    }

    p.unv_tar = p.uni_tar;
    if (senior) {
      QDate doctorate = p.birth.addYears(p.doctorate_age);
      // The title needs both the years after the doctorate and a person already in service, so the
      // later of the two dates counts.
      QDate earliest = std::max(doctorate.addYears(after_doctorate), p.mem_tar);
      // Capping the start keeps the window in order when the career is too short; the title then
      // falls 30 days before the career end.
      p.unv_tar = rng_.day_between(std::min(earliest, p.career_end.addDays(-30)), p.career_end.addDays(-30));
    } else if (academic && p.mem_tar < p.uni_tar) {
      p.unv_tar = p.uni_tar;
    }
    // The doctorate comes before the title, and the associate professorship between the two.
    if (senior) {
      const int room = t.code == 101 ? 5 : t.code == 102 ? 2 : 0;
      // write_education adds up to 300 days to the doctorate, so the same 300 are reserved here.
      // If the years do not fit, the age is recalculated from the title: a 101 titled at 40 gets
      // 40 - 5 - 1 = 34, and 24 is the floor.
      if (!(p.birth.addYears(p.doctorate_age + room).addDays(300) < p.unv_tar))
        p.doctorate_age = std::max(24, full_years(p.birth, p.unv_tar) - room - 1);
    }

    p.duty_unit = p.unit;
    p.duty_title = t.code;
    if (rng_.chance(0.06)) {
      const auto& candidates = academic ? org_.academic_slots : org_.staff_slots;
      // The draw covers the whole list of the same kind of staff, so now and then it returns the
      // person's own unit and nothing changes.
      p.duty_unit = candidates[rng_.weighted(candidates, slot_weight)].unit;
    }
    // Codes below 209 are the heads placed by head_titles; they keep the duty of their own post.
    if (!academic && t.code >= 209 && rng_.chance(0.04)) p.duty_title = rng_.chance(0.5) ? 209 : 211;
    // Academics serving under another title than their cadre's.
    if (t.code == 106 && rng_.chance(0.04)) p.duty_title = 104;
    if (t.code == 104 && rng_.chance(0.03)) p.duty_title = 107;
    if (t.code == 102 && rng_.chance(0.06)) p.duty_title = 103;
    if (p.leaving == Leaving::None) {
      // Staff on unpaid leave, in military service, seconded, suspended or abroad.
      const double x = rng_.unit();
      // One draw is compared with rising limits, so the shares are the differences: 2.5 % get
      // status 2, 3.5 % status 3, 2.5 % status 4, 0.3 % status 5 and 0.6 % status 6. Women who
      // fall into the share of status 3 stay at 1.
      if (x < 0.025) p.status = 2;
      else if (x < 0.06) p.status = p.male ? 3 : 1;
      else if (x < 0.085) p.status = 4;
      else if (x < 0.088) p.status = 5;
      else if (x < 0.094) p.status = 6;
      if (p.status == 4 || p.status == 6) {
        const auto& elsewhere = academic ? org_.academic_slots : org_.staff_slots;
        // These two statuses mean work in another unit, so the duty unit is redrawn until it
        // differs from the cadre's. Eight tries bound the loop where there is just one slot to
        // choose from.
        for (int tries = 0; tries < 8 && p.duty_unit == p.unit; ++tries)
          p.duty_unit = elsewhere[rng_.weighted(elsewhere, slot_weight)].unit;
      }
    }
    p.md35 = p.leaving == Leaving::None && rng_.chance(0.005);

    const auto& first_names = p.male ? data::male_names() : data::female_names();
    p.first = QString::fromUtf8(rng_.pick(first_names));
    if (rng_.chance(0.08)) {
      QString second = QString::fromUtf8(rng_.pick(first_names));
      // A second name is dropped when it repeats the first or makes the full given name too long.
      if (second != p.first && p.first.size() + second.size() < 24) p.first += u' ' + second;
    }
    p.last = QString::fromUtf8(rng_.pick(data::surnames()));
    p.father = QString::fromUtf8(rng_.pick(data::male_names()));
    p.mother = QString::fromUtf8(rng_.pick(data::female_names()));
    if (!p.male && rng_.chance(0.45)) {
      QString maiden = QString::fromUtf8(rng_.pick(data::surnames()));
      if (maiden != p.last) p.maiden = maiden;
    }
    // Names are kept in capitals, as the finder is told to type them.
    for (QString* name : {&p.first, &p.last, &p.father, &p.mother, &p.maiden}) *name = text::turkish_upper(*name);
    p.tc = identity_number(rng_, tc_used_);

    // One person in ten brings credited service. The years move the earned track just below, while
    // the full period shifts the date of the retirement track in fill_cadre.
    if (rng_.chance(0.1)) {
      p.credit_years = rng_.between(0, 2);
      p.credit_months = rng_.between(0, 11);
      p.credit_days = rng_.between(0, 29);
    }
    const bool six_years = t.field == Field::Medicine || (academic && decl.ana == 10);
    // Academics with a doctoral level start from the bachelor's track, as they entered before that
    // degree. An office worker with a high school starts at 12/1; after 12 years the index is 9 +
    // 12 = 21, which is degree 8, step 1.
    p.kha = advance(start_track(academic && level::doctoral(p.edu) ? level::bachelor : p.edu, six_years),
                    full_years(p.mem_tar, p.career_end) + p.credit_years);
    int degree = p.kha.degree;
    if (!academic) {
      static const std::vector<WeightedInt> lag = {{0, 55}, {1, 30}, {2, 15}};
      // Adding to the degree makes the post lower than the rank the person has earned. fill_cadre
      // treats these people separately: their pay track waits at the degree of the post.
      degree += lag[rng_.weighted(lag, wi_weight)].value;
    }
    // The title's own limits win over the track, so the post can also end up higher than the
    // earned degree.
    p.kad_der = std::clamp(degree, t.degree_min, t.degree_max);
  }

  // ------------------------------------------------------------ people

  void write_people() {
    // Collects pointers while the rows are written, so that the leaving events can be numbered by
    // date afterwards. The steps within one person build on each other: education leaves the
    // doctorate's end for the military service, that leaves its period for the insured periods,
    // and the buy-backs leave the unpaid leaves for write_leave.
    std::vector<const Person*> leavers;
    for (const Person& p : people_) {
      write_identity(p);
      write_cadre_record(p);
      if (p.leaving != Leaving::None) leavers.push_back(&p);
      Pre pre;
      write_education(p, pre);
      write_military(p, pre);
      write_insured_periods(p, pre);
      write_buy_backs(p);
      write_leave(p);
      write_gap(p);
    }
    std::stable_sort(leavers.begin(), leavers.end(),
                     [](const Person* a, const Person* b) { return a->career_end < b->career_end; });
    // Numbers start at 1 with the earliest leaver. The stable sort keeps people with the same last
    // day in registry order, so the numbering is repeatable.
    int number = 0;
    for (const Person* p : leavers) write_leaving_event(*p, ++number);
  }

  // What the earlier steps of one person left for the later ones.
  struct Pre {
    bool military_before_service = false;
    std::vector<std::pair<QDate, QDate>> busy;  // insured or military periods before service
    QDate doctorate_end;
  };

  // Periods include both their ends, so two that share a single day overlap, while one that starts
  // the day after another ends does not.
  static bool overlaps(const std::vector<std::pair<QDate, QDate>>& v, QDate a, QDate b) {
    for (const auto& [s, e] : v)
      if (!(b < s || e < a)) return true;
    return false;
  }

  QString address() {
    const QString quarter = QString::fromUtf8(rng_.pick(data::neighbourhoods()));
    const QString street = QString::fromUtf8(rng_.pick(data::streets()));
    const int door = rng_.between(1, 180);
    QString a = quarter + QStringLiteral(" Mah. ") + street + QStringLiteral(" Cad. No:") + QString::number(door);
    if (rng_.chance(0.7)) a += QStringLiteral(" D:") + QString::number(rng_.between(1, 24));
    return a;
  }

  QString place(double local_share) {
    return rng_.chance(local_share) ? QStringLiteral("Velmora") : QString::fromUtf8(rng_.pick(data::provinces()));
  }

  void write_identity(const Person& p) {
    schema::Pnk n;
    n.SIC_NUM = p.sic;
    n.TC_NUM = p.tc;
    n.PER_ADI = p.first;
    n.SOY_ADI = p.last;
    n.SOY_AD1 = p.maiden;
    n.BAB_ADI = p.father;
    n.ANA_ADI = p.mother;
    n.CIN_KOD = p.male ? 1 : 2;
    n.DOG_TAR = p.birth;
    n.DOG_YER = place(0.3);
    n.NUF_IL = rng_.chance(0.8) ? n.DOG_YER : place(0.3);
    n.NUF_ILC = rng_.chance(0.6) ? QStringLiteral("Merkez") : QString::fromUtf8(rng_.pick(data::districts()));
    n.MAH_KOY = QString::fromUtf8(rng_.pick(data::neighbourhoods())) + QStringLiteral(" Mah.");
    n.CILT_NO = rng_.between(1, 240);
    n.AIL_NUM = QString::number(rng_.between(1, 2400));
    n.SIR_NUM = QString::number(rng_.between(1, 90));
    n.KAY_NUM = QString::number(rng_.between(1, 999999));
    // Age at the end of the career, or today for active staff, so that a leaver's family data fit
    // the time of the record.
    const int age = full_years(p.birth, p.career_end);
    int marital = 1;
    // The chance of being married starts at 0.3 at 24 and rises by 0.06 a year: 0.66 at 30, and
    // from 35 on the cap of 0.92 applies. Some of the married over 40 are then changed to code 3
    // or 4.
    if (age >= 24 && rng_.chance(std::min(0.92, 0.3 + (age - 24) * 0.06))) marital = 2;
    if (marital == 2 && age > 40 && rng_.chance(0.08)) marital = rng_.chance(0.7) ? 4 : 3;
    n.MED_KOD = marital;
    if (marital >= 2) n.COC_SAY = rng_.between(0, age > 30 ? 4 : 2);
    if (marital == 2 && rng_.chance(0.6)) {
      n.ESI_NER = rng_.between(1, 4);
      n.ESI_KUR = QString::fromUtf8(rng_.pick(data::spouse_employers()));
    }
    if (rng_.chance(0.05)) n.YUK_SAY = rng_.between(1, 2);
    static const std::vector<WeightedInt> blood = {{3, 38}, {1, 29}, {5, 14}, {7, 7},
                                                   {4, 5},  {2, 4},  {6, 2},  {8, 1}};
    n.KAN_KOD = blood[rng_.weighted(blood, wi_weight)].value;
    n.KON_KOD = rng_.between(0, 3);
    if (rng_.chance(0.01)) n.SAK_DUR = rng_.between(1, 3);
    // fill_cadre applies the same date to its SGK column; the two have to change together or the
    // identity and the cadre record disagree.
    n.SGK_KOD = p.mem_tar < QDate(2008, 10, 1) ? 1 : 2;
    // A card is issued at 15 at the earliest and not before 1990. The upper end is kept a day
    // later than 1990 begins, so that the window is not reversed for careers that ended before.
    n.VER_TAR = rng_.day_between(std::max(p.birth.addYears(15), QDate(1990, 1, 1)),
                                 std::max(p.career_end, QDate(1990, 1, 2)));
    // The date of issue decides the form of the number: later cards have one serial of a letter,
    // two digits, a letter and five digits, earlier ones a separate series and number. Just one of
    // the two sets of columns is filled.
    if (n.VER_TAR >= QDate(2017, 1, 2)) {
      n.SER_NUM = QStringLiteral("A") + rng_.digits(2);
      n.SER_NUM += QChar(u'A' + rng_.between(0, 25));
      n.SER_NUM += rng_.digits(5);
      n.VER_NED = QStringLiteral("Yenileme");
    } else {
      n.NUF_SER = QChar(u'A' + rng_.between(0, 25));
      n.NUF_SER += rng_.digits(2);
      n.NUF_NUM = rng_.digits(6);
      n.VER_NED = rng_.chance(0.8) ? QStringLiteral("Değişiklik") : QStringLiteral("Kayıp");
    }
    n.VER_YER = n.NUF_ILC == QStringLiteral("Merkez") ? n.NUF_IL + QStringLiteral(" Nüfus Md.")
                                                      : n.NUF_ILC + QStringLiteral(" Nüfus Md.");
    n.VER_NUM = rng_.digits(10);
    n.VER_DAI = rng_.chance(0.8) ? QStringLiteral("Kale Vergi Dairesi") : QStringLiteral("Çarşı Vergi Dairesi");
    n.EME_NUM = rng_.digits(8);
    if (rng_.chance(0.35)) n.SSK_NUM = rng_.digits(13);
    n.ADR1 = address();
    if (rng_.chance(0.3)) n.ADR2 = QString::fromUtf8(rng_.pick(data::streets())) + QStringLiteral(" Apt.");
    n.EV_IL = rng_.chance(0.9) ? QStringLiteral("Velmora") : QString::fromUtf8(rng_.pick(data::provinces()));
    if (rng_.chance(0.5)) {
      n.ADR_IL = n.EV_IL;
      n.ADR_ILC = QStringLiteral("Merkez");
      n.ADR_MAH = QString::fromUtf8(rng_.pick(data::neighbourhoods()));
      n.ADR_CAD = QString::fromUtf8(rng_.pick(data::streets()));
      n.ADR_KAP = QString::number(rng_.between(1, 180));
      n.ADR_NO = rng_.digits(10);
    }
    if (rng_.chance(0.4)) n.EV_TEL = rng_.digits(7);
    n.IS_TEL = QStringLiteral("0364 223") + rng_.digits(4);
    n.IS_DAH = rng_.digits(4);
    n.CEP_TLF = mobile(rng_);
    // Only the first given name is used, so a double name does not lengthen the address. Some
    // addresses get a digit appended before the domain is added.
    n.INT_ADR = ascii_lower(p.first.section(u' ', 0, 0)) + u'.' + ascii_lower(p.last);
    if (rng_.chance(0.15)) n.INT_ADR += QString::number(rng_.between(1, 9));
    n.INT_ADR += QStringLiteral("@velmora.edu.tr");
    n.BNK_ADI = QString::fromUtf8(rng_.pick(data::banks()));
    n.IBN_NUM = iban(rng_);
    n.SUB_KOD = rng_.between(100, 999);
    n.HSP_NUM = rng_.between(10000000, 99999999);
    n.USRNAME = user();
    n.KAY_TAR = stamp_after(p.uni_tar);
    put(n);
  }

  template <class R>
  void fill_cadre(R& r, const Person& p) {
    // Fills the columns that active and departed staff have in common; R is Fpkad or Fterk, so a
    // leaver's record has the same content as if the person had stayed until career_end. The
    // caller puts the row.
    const TitleDecl& t = *p.title;
    const bool academic = academic_title(t.code);
    const Unit& u = unit(p.unit);
    const Unit& d = unit(p.duty_unit);
    r.SIC_NUM = p.sic;
    r.CAL_KOD = p.status;
    r.KAD_UNV = t.code;
    r.GOR_UNV = p.duty_title;
    r.UNI_TAR = p.uni_tar;
    r.MEM_TAR = p.mem_tar;
    r.SIG_YIL = p.credit_years;
    r.SIG_AY = p.credit_months;
    r.SIG_GUN = p.credit_days;
    Track kha = p.kha;
    r.KAD_DER = p.kad_der;
    // Three tracks are kept side by side: kha for the acquired right, eme for retirement and ode
    // for pay. They start equal, and the following lines move them apart.
    Track eme = kha;
    if (kha.step < 3 && rng_.chance(0.15)) ++eme.step;
    Track ode = kha;
    if (t.code >= 101 && t.code <= 103) {
      // Senior academics are paid at the degree of their post. The step carries over when they
      // have also earned that degree, otherwise pay begins at step 1.
      ode = {int(r.KAD_DER), kha.degree == r.KAD_DER ? kha.step : 1};
    } else if (r.KAD_DER > kha.degree) {
      // The pay track waits at the post's degree and gains a step a year up to its ceiling.
      const int post = int(r.KAD_DER);
      // Post at 5 and earned degree 4/2: three steps for the one degree ahead plus 2 gives 5/5.
      // Post at 3 and earned 1/2 gives 3 * 2 + 2 = 8, which is just the ceiling of degree 3.
      ode = {post, std::min(step_ceiling(post), 3 * (post - kha.degree) + kha.step)};
      // In some cases the post holds back not only the pay but all tracks, each standing at the
      // last step of the post's degree. The local kha is changed here, while the plan in p.kha
      // keeps the earned value.
      if (post >= 2 && post <= 7 && rng_.chance(0.3)) kha = eme = ode = {post, step_ceiling(post)};
    }
    // Steps are gained on the anniversary of the entry, so by default all three dates are the last
    // anniversary before the career end.
    const QDate track_date = last_anniversary(p.mem_tar, p.career_end);
    r.KAZ_DER = kha.degree;
    r.KAZ_KAD = kha.step;
    r.EME_DER = eme.degree;
    r.EME_KAD = eme.step;
    r.ODE_DER = ode.degree;
    r.ODE_KAD = ode.step;
    r.KAZ_TAR = r.EME_TAR = r.ODE_TAR = track_date;
    // Credited service moves the retirement track's date; a later degree change the pay track's.
    if (p.credit_years || p.credit_months || p.credit_days)
      r.EME_TAR = last_anniversary(
          p.mem_tar.addYears(-p.credit_years).addMonths(-p.credit_months).addDays(-p.credit_days), p.career_end);
    // The pay date is moved back only if ten months earlier, the largest shift, still lies after
    // the entry.
    if (rng_.chance(0.03) && track_date.addMonths(-10) > p.mem_tar) r.ODE_TAR = track_date.addMonths(-rng_.between(1, 10));
    // Promotions dated on a leap day.
    if (rng_.chance(0.01)) {
      // Walks back from the last year to the most recent 29 February that is not after the career
      // end, stopping short of the year of entry. A short career without a leap day keeps its
      // dates.
      for (int y = p.career_end.year(); y > p.mem_tar.year(); --y)
        if (const QDate leap(y, 2, 29); leap.isValid() && leap <= p.career_end) {
          r.KAZ_TAR = r.EME_TAR = r.ODE_TAR = leap;
          break;
        }
    }
    // A newcomer's pay track has no promotion date yet.
    if (full_years(p.mem_tar, p.career_end) == 0 && rng_.chance(0.5)) r.ODE_TAR = QDate();
    // About one in ten has the three dates in one month with EM on another day than KHA,
    // so the month list's two rows of a person occur. Taken from the number, not the
    // random stream, so the rest of the university stays as it was.
    if (p.sic % 10 == 3 && r.KAZ_TAR.isValid() && r.ODE_TAR.isValid() && r.KAZ_TAR.month() == r.ODE_TAR.month()) {
      const QDate k = r.KAZ_TAR;
      // Moves the day by 14 within the same month: the 10th becomes the 24th and the 20th the 6th.
      // The result lies between 1 and 28 when moving up and starts at 1 when moving down, so every
      // month has it.
      const QDate moved(k.year(), k.month(), k.day() <= 14 ? k.day() + 14 : k.day() - 14);
      if (moved.isValid() && moved <= p.career_end && !(moved < p.mem_tar)) r.EME_TAR = moved;
    }
    // Computed after the last change of the tracks, as each figure must match the degree and step
    // stored beside it.
    r.KHA_GOS = indicator(kha);
    r.EME_GOS = indicator(eme);
    r.ODE_GOS = indicator(ode);
    r.KAD_ANA = u.ana;
    r.KAD_ALT = u.alt;
    r.KAD_ABD = u.abd;
    r.GOR_ANA = d.ana;
    r.GOR_ALT = d.alt;
    r.GOR_ABD = d.abd;
    if (rng_.chance(0.12)) {
      const Unit& e = unit(org_.staff_slots[rng_.weighted(org_.staff_slots, slot_weight)].unit);
      r.ESK_ANA = e.ana;
      r.ESK_ALT = e.alt;
      r.ESK_ABD = e.abd;
    }
    // The former title of a 101 is 102 and that of a 102 is 103, one code further in both cases; a
    // 103 often came from 106.
    if (t.code == 101 || t.code == 102) r.ESK_KAD_UNV = r.ESK_GOR_UNV = t.code + 1;
    else if (t.code == 103 && rng_.chance(0.6)) r.ESK_KAD_UNV = r.ESK_GOR_UNV = 106;
    r.KAD_TAR = std::max(p.unv_tar, p.uni_tar);
    r.UNV_TAR = p.unv_tar;
    if (rng_.chance(0.85)) r.KAD_DER_TAR = rng_.day_between(r.KAD_TAR, p.career_end);
    // Staff outside the academic titles become permanent one year after entry, so someone in the
    // first year has no date yet.
    if (!academic && full_years(p.mem_tar, p.career_end) >= 1) r.ASA_TAR = p.mem_tar.addYears(1);
    if (t.code == 103 || t.code == 106 || (t.code == 104 && rng_.chance(0.3))) {
      // Appointments for a term: four years for title 103, three for 106 and two for 104. The end
      // is moved on by whole terms until it is not before the career end: a 106 appointed on 1
      // September 2015 and seen in January 2020 has a term ending on 1 September 2021.
      const int term = t.code == 103 ? 4 : t.code == 106 ? 3 : 2;
      QDate end = p.unv_tar.addYears(term);
      while (end < p.career_end) end = end.addYears(term);
      r.SON_TAR = end;
    }
    // A start at the university later than the entry into service means a transfer, and this test
    // comes first so that it also holds for senior academics.
    if (p.uni_tar > p.mem_tar) r.BAS_NED = QStringLiteral("Naklen Atama");
    else if (academic && t.code <= 103) r.BAS_NED = QStringLiteral("Kurum İçi Atama");
    else r.BAS_NED = QStringLiteral("Açıktan Atama");
    if (t.code == 106 && rng_.chance(0.4)) r.MEC_HIZ = QStringLiteral("2547/35 kapsamında mecburi hizmet");
    if (rng_.chance(0.4)) {
      static const char* const actions[] = {"Kademe ilerlemesi", "Derece terfi", "Unvan değişikliği",
                                            "Görevlendirme", "Kadro değişikliği"};
      r.SON_ISL = QString::fromUtf8(actions[rng_.between(0, 4)]) + u' ' + QString::number(track_date.year());
    }
    r.GOR_KOD = academic ? p.duty_title : 0;
    r.TRF_LST = rng_.chance(0.95) ? 1 : 0;
    r.TC_NUM = p.tc;
    r.SK_4046 = rng_.chance(0.005) ? 1 : 0;
    r.MD35 = p.md35 ? 1 : 0;
    r.SGK = p.mem_tar < QDate(2008, 10, 1) ? 1 : 2;
    r.USRNAME = user();
    r.KAY_TAR = rng_.day_between(r.KAD_TAR, p.career_end);
    r.UNI = u.decl->uni;
  }

  void write_cadre_record(const Person& p) {
    // Active staff and leavers go to different tables, and both are remembered by cadre for
    // write_cadres: holders fill posts, recent leavers leave vacant ones behind.
    if (p.leaving == Leaving::None) {
      schema::Fpkad r;
      fill_cadre(r, p);
      put(r);
      // A copy of the finished row, not of the person, because fill_cadre draws at random and a
      // second call would not give the same record.
      if (rng_.chance(0.05)) snapshot_rows_.push_back(r);
      holders_[cadre_key(p)].push_back(&p);
      if (p.md35) ++md35_[cadre_key(p)];
    } else {
      schema::Fterk r;
      fill_cadre(r, p);
      put(r);
      // Only departures within the last three years leave a trace in the book; the posts of
      // earlier leavers count as gone.
      if (p.career_end > opt_.today.addYears(-3)) vacated_[cadre_key(p)].push_back(&p);
    }
  }

  using CadreKey = std::array<int, 5>;  // ANA, ALT, ABD, UNV, DER
  // Identifies a post by the unit of the cadre, not of the duty, with title and degree. The order
  // of the five numbers is also the order in which write_cadres walks the map.
  CadreKey cadre_key(const Person& p) const {
    const Unit& u = unit(p.unit);
    return {u.ana, u.alt, u.abd, p.title->code, p.kad_der};
  }

  // The number comes from the order of departure and is used twice: as the number of the event and
  // to choose which leavers get another reason code.
  void write_leaving_event(const Person& p, int number) {
    schema::Fayri a;
    a.SIC_NUM = p.sic;
    a.AYR_TAR = p.career_end;
    a.AYR_NUM = number;
    switch (p.leaving) {
      case Leaving::Retirement: a.SEB_KOD = 1; a.ACIK = QStringLiteral("Emeklilik (isteğe bağlı)"); break;
      case Leaving::Resignation: a.SEB_KOD = 2; a.ACIK = QStringLiteral("İstifa"); break;
      case Leaving::Transfer:
        a.SEB_KOD = 3;
        a.ACIK = QStringLiteral("Naklen ayrılış");
        // The replacement keeps a transfer from naming the very university the person is leaving.
        a.ADRES = QString::fromUtf8(rng_.pick(data::universities())).replace(QStringLiteral("Velmora"),
                                                                             QStringLiteral("Ankara")) +
                  QStringLiteral(" Rektörlüğü");
        break;
      case Leaving::Death: a.SEB_KOD = 4; a.ACIK = QStringLiteral("Vefat"); break;
      case Leaving::TermEnd: a.SEB_KOD = 6; a.ACIK = QStringLiteral("Görev süresinin bitimi"); break;
      case Leaving::AgeLimit: a.SEB_KOD = 5; a.ACIK = QStringLiteral("Yaş haddinden emeklilik"); break;
      case Leaving::None: break;
    }
    // One leaver in three carries a reason of the HITAP files' lists, so both of their modes find leavers;
    // chosen by the leaving number, the random sequence of the university stays as it was.
    static const int hitap_reasons[] = {10, 15, 20, 35, 45, 55};
    // The numbers 3, 6 and 9 take the entries 15, 20 and 35; number 18 wraps round to the first
    // entry, 10. The text in ACIK stays as the switch set it.
    if (p.leaving != Leaving::None && number % 3 == 0) a.SEB_KOD = hitap_reasons[(number / 3) % 6];
    if (a.ADRES.isEmpty() && p.leaving != Leaving::Death) a.ADRES = address();
    a.USRNAME = user();
    a.KAY_TAR = stamp_after(p.career_end);
    put(a);
  }

  // ------------------------------------------------------------ education

  struct Study {
    int level;  // the code of list 1/2 the row carries
    QDate start, end;
    QString school, faculty, department;
    bool in_progress = false;
  };

  // Uses only the year of the given date. June and July both have a 30th, so the day is valid in
  // either month.
  QDate graduation(QDate around) {
    const int month = rng_.between(6, 7);
    return QDate(around.year(), month, rng_.between(1, 30));
  }

  // Where the bachelor's degree was taken decides its code and its length.
  static int bachelor_code(const Person& p, const Unit& u) {
    namespace e = frame::education;
    const bool academic = academic_title(p.title->code);
    const int ana = u.decl->ana;
    // The title's field counts for everyone, the unit only for academics: an office worker in unit
    // 10 has not studied medicine because of the place of work.
    if (p.title->field == Field::Medicine || (academic && ana == 10)) return e::medicine;
    if (p.title->field == Field::Dentistry || (academic && (ana == 11 || ana == 20))) return e::dentistry_veterinary;
    if (p.title->field == Field::Pharmacy || (academic && ana == 12)) return e::bachelor_five_year;
    return e::bachelor;
  }

  void write_education(const Person& p, Pre& pre) {
    namespace e = frame::education;
    const TitleDecl& t = *p.title;
    const bool academic = academic_title(t.code);
    const Unit& u = unit(p.unit);
    const int bachelor_as = bachelor_code(p, u);
    const bool medicine = bachelor_as == e::medicine;
    // Rows are gathered in the order of study and written at the end of the method. Each later
    // degree is derived from the end of the one before, and the final loop can then drop or move
    // rows with the whole history at hand.
    std::vector<Study> rows;
    const int top = p.edu;
    QDate high_end = graduation(p.birth.addYears(rng_.between(17, 18)));
    QString city = place(0.4);
    auto uni = [&] { return QString::fromUtf8(rng_.pick(data::universities())); };
    data::Study study{nullptr, nullptr};  // academics studied their own department's field
    // For Field::Own both pointers stay null, which tells the two lambdas below to use the names
    // of the person's own unit.
    if (t.field != Field::Own) study = rng_.pick(data::bachelor_studies(t.field));
    const QString own_faculty = u.faculty, own_department = u.department;
    auto bachelor_faculty = [&] { return study.faculty ? QString::fromUtf8(study.faculty) : own_faculty; };
    auto bachelor_department = [&] {
      if (study.department) return QString::fromUtf8(study.department);
      // The bachelor's degree belongs to the sub-unit, not to the department below it, so the
      // parent is looked up; the higher degrees carry the department itself.
      return u.alt != 0 ? unit_of(u.ana, u.alt, 0).department : own_department;
    };

    if (top <= level::middle) {
      QDate primary_end = graduation(p.birth.addYears(12));
      // Since 1997 primary and middle school are one eight-year school.
      const bool eight_years = primary_end.addYears(3).year() >= 1998;
      if (!eight_years && (top == level::primary || rng_.chance(0.5)))
        rows.push_back({e::primary, primary_end.addYears(-5), primary_end,
                        city + QStringLiteral(" ") + QString::fromUtf8(rng_.pick(data::neighbourhoods())) +
                            QStringLiteral(" İlkokulu"),
                        {}, {}});
      if (top == level::middle || eight_years)
        rows.push_back({eight_years ? e::primary_eight_year : e::middle, primary_end.addDays(70),
                        primary_end.addYears(3), city + QString::fromUtf8(eight_years ? " İlköğretim Okulu" : " Ortaokulu"),
                        {}, {}});
    }
    // The high school is certain when it is the highest level. Above that it is listed for six in
    // ten, and for three in ten of those with a doctoral level, as the register often lacks the
    // early schools.
    const bool has_high = top == level::high || (top > level::high && rng_.chance(level::doctoral(top) ? 0.3 : 0.6));
    if (has_high) {
      static const char* const kinds[] = {" Lisesi", " Anadolu Lisesi", " Fen Lisesi", " Meslek Lisesi",
                                          " Sağlık Meslek Lisesi", " Endüstri Meslek Lisesi", " İmam Hatip Lisesi"};
      // The index selects both the name and the code: 3 to 5 are vocational schools and get their
      // own code, the others the general one. The vocational kind follows the field of the title,
      // 4 for health and 5 for technicians.
      int k = rng_.between(0, 2);
      if (top <= level::associate && rng_.chance(0.4))
        k = t.field == Field::Nurse || t.field == Field::HealthTech ? 4 : t.field == Field::Technician ? 5 : 3;
      if (top == level::high && rng_.chance(0.05)) k = 6;
      rows.push_back({k >= 3 && k <= 5 ? e::vocational_high : e::high, high_end.addYears(-4).addDays(80), high_end,
                      city + QString::fromUtf8(kinds[k]), {}, {}});
    }
    if (top == level::associate) {
      const auto& programmes = data::associate_programmes(t.field);
      const bool three_years = rng_.chance(0.12);
      // The extra year of a three-year college is added to the end as well, and the start is
      // counted back from there, so the length of the row matches its code.
      QDate end = graduation(high_end.addYears(rng_.between(2, 4) + (three_years ? 1 : 0)));
      QString programme = programmes.empty() ? QStringLiteral("Büro Yönetimi ve Yönetici Asistanlığı")
                                             : QString::fromUtf8(rng_.pick(programmes));
      rows.push_back({three_years ? e::college : e::associate, end.addYears(three_years ? -3 : -2).addDays(80), end,
                      uni(), three_years ? QStringLiteral("Yüksekokul") : QStringLiteral("Meslek Yüksekokulu"),
                      programme});
    }
    QDate bachelor_end;
    if (top >= level::bachelor) {
      // The length must agree with bachelor_code: six years for medicine, four for the ordinary
      // degree and five for the codes in between.
      const int years = medicine ? 6 : bachelor_as == e::bachelor ? 4 : 5;
      bachelor_end = graduation(high_end.addYears(years + (rng_.chance(0.3) ? 1 : 0)));
      // Seniors have a fixed doctorate, so a bachelor's degree less than three years before it is
      // moved to four years before, or five for medicine.
      if (p.doctorate_age && bachelor_end > p.birth.addYears(p.doctorate_age - 3))
        bachelor_end = graduation(p.birth.addYears(p.doctorate_age - 4 - (medicine ? 1 : 0)));
      // A preparatory year lengthens the study at its beginning; the end and everything derived
      // from it stay.
      const bool prep = rng_.chance(0.1);
      rows.push_back({bachelor_as, bachelor_end.addYears(-years - (prep ? 1 : 0)).addDays(80), bachelor_end,
                      uni(), bachelor_faculty(), medicine ? QStringLiteral("Tıp") : bachelor_department()});
    }
    const bool senior = t.edu == Edu::Senior;
    // For seniors the end comes from the planned age, and the addition of up to 300 days is the
    // margin plan_person has checked against the title. Others leave it invalid, and it is worked
    // out from the previous degree below.
    QDate doctorate_end = senior ? p.birth.addYears(p.doctorate_age).addDays(rng_.between(0, 300)) : QDate();
    QDate master_end;
    if (top == level::master || ((top == level::doctorate || top == level::art) && rng_.chance(0.85))) {
      master_end = graduation(bachelor_end.addYears(rng_.between(2, 3)));
      // Leaves three years between the master's and the doctorate by moving the master's, because
      // the doctorate is tied to the title.
      if (doctorate_end.isValid() && master_end > doctorate_end.addYears(-3))
        master_end = doctorate_end.addYears(-3).addDays(-rng_.between(0, 200));
      // If that pushed the master's before the bachelor's, the order of the degrees wins and it is
      // placed two years after the bachelor's.
      if (master_end <= bachelor_end) master_end = bachelor_end.addYears(2);
      // Outside the academic staff a master's is often one without a thesis.
      const int code = !academic && top == level::master && rng_.chance(0.4) ? e::master_without_thesis : e::master;
      rows.push_back({code, master_end.addYears(-2), master_end, uni(),
                      academic ? QStringLiteral("Fen Bilimleri Enstitüsü") : QStringLiteral("Sosyal Bilimler Enstitüsü"),
                      academic ? own_department : bachelor_department()});
      if (academic && u.decl->ana == 10) rows.back().faculty = QStringLiteral("Sağlık Bilimleri Enstitüsü");
    } else if (t.code == 106 && top == level::bachelor && p.leaving == Leaving::None && rng_.chance(0.4)) {
      // A research assistant's master's still running.
      const QDate start = rng_.day_between(std::max(p.mem_tar, bachelor_end.addDays(60)),
                                           std::max(p.mem_tar, bachelor_end.addDays(60)).addYears(2));
      if (start < opt_.today)
        rows.push_back({e::master, start, QDate(), uni(), QStringLiteral("Fen Bilimleri Enstitüsü"), own_department,
                        true});
    }
    if (level::doctoral(top)) {
      QDate end = doctorate_end;
      if (!end.isValid()) {
        // The speciality and the cases without a master's follow the bachelor's degree directly.
        QDate from = master_end.isValid() ? master_end : bachelor_end;
        end = from.addYears(top == level::speciality ? rng_.between(4, 5) : rng_.between(3, 5))
                  .addDays(rng_.between(0, 200));
      }
      const int years = top == level::speciality ? 5 : 4;
      const bool abroad = top == level::doctorate && rng_.chance(0.06);
      QString school = abroad ? QString::fromUtf8(rng_.pick(data::foreign_universities())) : uni();
      QString faculty = top == level::speciality ? QStringLiteral("Tıp Fakültesi")
                        : academic && u.decl->ana == 10 ? QStringLiteral("Sağlık Bilimleri Enstitüsü")
                                                        : QStringLiteral("Fen Bilimleri Enstitüsü");
      if (academic && (u.decl->kind == UnitKind::Faculty) &&
          (u.decl->ana == 15 || u.decl->ana == 16 || u.decl->ana == 17 || u.decl->ana == 18 || u.decl->ana == 23))
        faculty = QStringLiteral("Sosyal Bilimler Enstitüsü");
      Study s{top, end.addYears(-years), end, school, faculty, own_department};
      if (abroad) s.faculty = QStringLiteral("Graduate School");
      rows.push_back(s);
      // Left for write_military, which may place the service after the doctorate.
      pre.doctorate_end = s.end;
      // Must be set before the rows are written: write_education_row looks here to mark the
      // doctorate as taken abroad.
      if (abroad) abroad_.insert(p.sic);
      // Associate professors and professors passed the associate professorship, before the chair.
      if (t.code == 101 || t.code == 102) {
        // The window for the associate professorship: at least 30 days after the doctorate and at
        // the latest the day before the present title.
        const QDate lo = end.addDays(30), hi = p.unv_tar.addDays(-1);
        QDate docent = t.code == 102 ? p.unv_tar.addDays(-rng_.between(20, 300))
                                     : end.addYears(rng_.between(4, 7)).addDays(rng_.between(0, 200));
        // std::clamp requires its lower limit not to exceed the upper one, hence the inner max.
        // For title 101 the upper limit is also three years before the chair.
        docent = std::clamp(docent, lo, std::max(lo, std::min(hi, t.code == 101 ? p.unv_tar.addYears(-3) : hi)));
        // When doctorate and title lie too close for both limits, the one before the title is
        // kept.
        if (docent > hi) docent = hi;
        rows.push_back({e::associate_professorship, docent, docent, QStringLiteral("Üniversitelerarası Kurul"), {},
                        own_department});
      }
    }
    // End of the last row written. It is used to keep the ends strictly rising, so no two finished
    // studies of a person share an end date.
    QDate previous;
    for (Study& s : rows) {
      if (s.in_progress) {
        write_education_row(p, s);
        continue;
      }
      // A study whose end falls on or after the end of the career is left out entirely, which for
      // active staff means no degree dated today or later.
      if (!(s.end < p.career_end)) continue;  // not finished while in service
      if (previous.isValid() && !(previous < s.end)) s.end = previous.addDays(1);
      previous = s.end;
      write_education_row(p, s);
    }
  }

  // Writes one study and fills the columns that follow from its code. course_beside_doctorate also
  // calls it after the other tables are done, so it must not depend on what write_education holds
  // locally.
  void write_education_row(const Person& p, const Study& s) {
    namespace e = frame::education;
    schema::Fegi f;
    f.SIC_NUM = p.sic;
    f.BAS_TAR = s.start;
    f.BIT_TAR = s.end;
    f.EGI_KOD = s.level;
    f.OKU_ADI = s.school;
    f.FAK_ADI = s.faculty;
    f.BOL_ADI = s.department;
    // Being in the set concerns just the doctorate: the earlier degrees of the same person remain
    // domestic and get no equivalence certificate.
    const bool foreign = abroad_.count(p.sic) && (s.level == e::doctorate);
    if (foreign) {
      f.YURT = 1;
      f.OKU_DENK = QStringLiteral("YÖK denklik belgesi");
      f.BOL_DENK = s.department;
      f.DENK_TAR = s.end.addDays(rng_.between(60, 400));
    }
    f.HAZ = s.level >= e::bachelor && s.level <= e::medicine && rng_.chance(0.1) ? 1 : 0;
    const QDate known = s.in_progress ? s.start : s.end;
    // The degree is reported within 90 days of its end or, if it was earned before, of the entry
    // into service. The outer minimum keeps the date from passing today unless the study itself
    // lies later.
    f.KIB_TAR = std::min(std::max(known, p.mem_tar).addDays(rng_.between(0, 90)), std::max(opt_.today, known));
    // The codes are tested from the highest band down, so each falls into the first it reaches: 1
    // from the bachelor's up, 2 from the associate degree, 3 from the high school and 0 below.
    f.EKGS = s.level >= e::bachelor ? 1 : s.level >= e::associate ? 2 : s.level >= e::high ? 3 : 0;
    f.USRNAME = user();
    f.KAY_TAR = stamp_after(f.KIB_TAR);
    // Numbered across all persons. set_sequences hands the last number to the database, so rows
    // typed in later continue after it.
    f.SAT_NUM = ++education_number_;
    // Civil servants' rows carry a service class; drawn from a stream of its own so the other data stay as they were.
    if (p.title && p.title->code > 200 && p.title->code < 300) {
      static const char* const classes[] = {"SH", "GİH", "1", "2", "7", ""};
      f.SNF = QString::fromUtf8(classes[class_rng_.between(0, 5)]);
    }
    put(f);
  }

  // Linear search over the units by address. An address that does not exist yields the first unit,
  // so the reference is valid in any case but says nothing about whether the unit was found.
  const Unit& unit_of(int ana, int alt, int abd) const {
    for (const Unit& u : org_.units)
      if (u.ana == ana && u.alt == alt && u.abd == abd) return u;
    return org_.units.front();
  }

  // ------------------------------------------------------------ military service

  int military_months(QDate start, bool graduate, bool officer) const {
    // The length depends on the year in which the service starts. Officers are tested first,
    // because they are graduates as well: a start in 2000 means 16 months for an officer, 8 for
    // another graduate and 15 for the rest.
    const int y = start.year();
    if (officer) return y < 1992 ? 18 : y < 2003 ? 16 : 12;
    if (graduate) return y < 2003 ? 8 : 6;
    return y < 1992 ? 18 : y < 2003 ? 15 : y < 2013 ? 15 : y < 2019 ? 12 : 6;
  }

  void write_military(const Person& p, Pre& pre) {
    // Leaves before any draw, so the rows of a woman do not move the stream here.
    if (!p.male) return;
    schema::Fask f;
    f.SIC_NUM = p.sic;
    const int age = full_years(p.birth, p.career_end);
    const bool graduate = p.edu >= level::bachelor;
    int status;
    // Code 4 is a deferral for study: anyone under 24 at the career end, and half of those with
    // title 106.
    if (age < 24 || (p.title->code == 106 && rng_.chance(0.5))) status = 4;
    else {
      static const std::vector<WeightedInt> w = {{1, 70}, {2, 15}, {5, 7}, {3, 8}};
      status = w[rng_.weighted(w, wi_weight)].value;
      // Service as an officer requires a university degree; without one the draw falls back to
      // ordinary service.
      if (status == 2 && !graduate) status = 1;
    }
    // The working status decides over the drawn one: a person recorded as away on military service
    // must have a service that is running.
    if (p.status == 3) status = graduate && rng_.chance(0.3) ? 2 : 1;  // serving now
    f.ASK_KOD = status;
    if (p.status == 3) {
      // Started 20 to 150 days ago. The shortest term in military_months is six months, so the end
      // lies after today and the person is really serving.
      const QDate start = opt_.today.addDays(-rng_.between(20, 150));
      const int months = military_months(start, graduate, status == 2);
      f.BAS_TAR = start;
      f.BIT_TAR = start.addMonths(months).addDays(-1);
      f.SEV_TAR = start.addDays(-rng_.between(10, 40));
      f.GOR_YER = QString::fromUtf8(rng_.pick(data::garrisons()));
      f.KIB_TAR = start.addDays(rng_.between(1, 15));
    } else if (status == 1 || status == 2) {
      const bool officer = status == 2;
      QDate start;
      // A service after the doctorate interrupts the career and is possible only if the doctorate
      // was finished after the entry.
      bool during_service = pre.doctorate_end.isValid() && pre.doctorate_end > p.mem_tar && rng_.chance(0.4);
      int months = 0;
      if (during_service) {
        start = pre.doctorate_end.addDays(rng_.between(30, 300));
        months = military_months(start, graduate, officer);
        // If it would not be over before the career ends, the attempt is given up and the service
        // is placed before the entry instead.
        if (start.addMonths(months) >= p.career_end) during_service = false;
      }
      if (!during_service) {
        QDate latest = p.mem_tar.addDays(-rng_.between(30, 700));
        // The length depends on the start, which is not known yet, so the year of the end stands
        // in for it. The start is then counted back by that many months.
        months = military_months(latest, graduate, officer);
        start = latest.addMonths(-months);
        // A service that would begin before the 20th birthday does not fit in front of the entry.
        // The person becomes exempt, the row is written at once, and nothing is added to pre.
        if (start < p.birth.addYears(20)) {
          f.ASK_KOD = 3;
          f.MUAF = QStringLiteral("Sağlık nedeniyle muaf");
          f.USRNAME = user();
          f.KAY_TAR = stamp_after(p.uni_tar);
          f.SAT_NUM = ++military_number_;
          put(f);
          return;
        }
      }
      f.BAS_TAR = start;
      f.BIT_TAR = start.addMonths(months).addDays(-1);
      f.SEV_TAR = start.addDays(-rng_.between(10, 40));
      f.GOR_YER = QString::fromUtf8(rng_.pick(data::garrisons()));
      if (officer) {
        f.KAT_TAR = start;
        f.MEZ_TAR = start.addMonths(2).addDays(rng_.between(0, 20));
        f.TEG_NAS = f.MEZ_TAR.addMonths(6);
        static const char* const branches[] = {"Piyade", "Topçu", "İstihkam", "Muhabere", "Levazım", "Sağlık"};
        f.SIN_NO = QString::fromUtf8(branches[rng_.between(0, 5)]) + QStringLiteral(" - ") +
                   QString::number(start.year()) + u'/';
        f.SIN_NO += QString::number(rng_.between(1, 4));
        f.SICIL = QString::number(start.year()) + u'-' + rng_.digits(5);
      } else {
        f.KBAS_TAR = start.addDays(rng_.between(28, 60));
        f.KBIT_TAR = f.BIT_TAR;
      }
      if (rng_.chance(0.01)) f.SAY_GUN = rng_.between(1, 30);
      f.KIB_TAR = std::max(f.BIT_TAR, p.mem_tar).addDays(rng_.between(5, 60));
      pre.military_before_service = f.BIT_TAR < p.mem_tar;
      // Reserves the period, so that write_insured_periods does not place a job on the same days.
      if (pre.military_before_service) pre.busy.emplace_back(f.BAS_TAR, f.BIT_TAR);
    } else if (status == 5) {
      QDate start = rng_.day_between(std::max(p.birth.addYears(22), QDate(2000, 1, 1)),
                                     std::max(p.career_end.addDays(-40), QDate(2000, 1, 2)));
      f.BAS_TAR = start;
      // Both ends count, so these are 21 days from 2019 on and 28 days before.
      f.BIT_TAR = start.addDays(start.year() >= 2019 ? 20 : 27);
      f.MUAF = QStringLiteral("Bedelli askerlik");
      pre.busy.emplace_back(f.BAS_TAR, f.BIT_TAR);
    } else if (status == 3) {
      static const char* const notes[] = {"Sağlık nedeniyle muaf", "Kalıcı sağlık raporu",
                                          "Şehit kardeşi olması nedeniyle muaf"};
      f.MUAF = QString::fromUtf8(notes[rng_.between(0, 2)]);
    } else {
      f.MUAF = QStringLiteral("Öğrenim nedeniyle tecilli");
    }
    if (rng_.chance(0.02))
      f.MSB_GD1 = QStringLiteral("MSB Askeralma Dairesine ") + p.uni_tar.toString(QStringLiteral("dd.MM.yyyy")) +
                  QStringLiteral(" tarihli yazı");
    f.USRNAME = user();
    f.KAY_TAR = stamp_after(std::max(p.uni_tar, f.BIT_TAR.isValid() ? f.BIT_TAR : p.uni_tar));
    f.SAT_NUM = ++military_number_;
    put(f);
    // About a third of those who served before their entry buy the time back. The paid short
    // service does not set the flag and is not bought back.
    if (f.BIT_TAR.isValid() && pre.military_before_service && rng_.chance(0.35)) {
      schema::Fborc b = buy_back(p, 1, f.BAS_TAR, f.BIT_TAR);
      b.KUR_ADI = QStringLiteral("Milli Savunma Bakanlığı");
      b.KUR_IL = f.GOR_YER;
      b.KUR_ILC = QStringLiteral("Merkez");
      put(b);
    }
  }

  // ------------------------------------------------------------ insured and bought-back periods

  schema::Fborc buy_back(const Person& p, int kind, QDate from, QDate to) {
    // Builds the row without writing it: the caller adds the institution and puts it. Kind 1 is
    // used for military service, 2 for leave after a birth and 3 for work abroad.
    schema::Fborc b;
    b.SIC_NUM = p.sic;
    b.BOR_KOD = kind;
    b.BAS_TAR = from;
    b.BIT_TAR = to;
    Span s = span_of(from, to);
    b.YIL = s.years;
    b.AY = s.months;
    b.GUN = s.days;
    // The total counts calendar days including both ends, while years, months and days above
    // follow the rounding of span_of; the two need not convert into each other.
    b.TOP_GUN = from.daysTo(to) + 1;
    // A debt can arise once the period is over and the person is in service, whichever is later,
    // and it is dated within four years of that point.
    b.BOR_TAR = rng_.day_between(std::max(p.mem_tar, to), std::max(p.mem_tar, to).addYears(4));
    if (b.BOR_TAR > p.career_end) b.BOR_TAR = p.career_end;
    // The date of the debt, not of the period, decides the law that is quoted.
    b.KANUN = b.BOR_TAR < QDate(2008, 10, 1) ? QStringLiteral("5434") : QStringLiteral("5510/41");
    b.SAN_FLG = 1;
    const double days = double(b.TOP_GUN);
    // The currency lost six zeros on 1 January 2005, so earlier debts are stored as large round
    // amounts in TL and later ones with two decimals in YTL. One of the two is filled.
    if (b.BOR_TAR < QDate(2005, 1, 1)) b.TL = std::round(days * rng_.between(4000, 30000)) * 1000;
    else b.YTL = std::round(days * rng_.between(15, 60) * 100) / 100;
    // A payment is recorded only if the debt is at least half a year older than the career end;
    // otherwise it stays open. The amount paid is whichever of the two currencies is set.
    if (b.BOR_TAR.addMonths(6) < p.career_end) {
      b.ODE_TAR = b.BOR_TAR.addDays(rng_.between(20, 700));
      if (b.ODE_TAR > p.career_end) b.ODE_TAR = p.career_end;
      b.ODE_TUT = b.YTL > 0 ? b.YTL : b.TL;
    }
    b.KIB_TAR = b.BOR_TAR.addDays(rng_.between(0, 30));
    b.KAY_TAR = stamp_after(b.KIB_TAR);
    b.USRNAME = user();
    return b;
  }

  void write_insured_periods(const Person& p, Pre& pre) {
    const bool academic = academic_title(p.title->code);
    if (!rng_.chance(academic ? 0.18 : 0.4)) return;
    const QString cls = QString::fromUtf8(p.title->service_class);
    const bool counts_75 = cls == QStringLiteral("AHS") || cls == QStringLiteral("THS") || cls == QStringLiteral("SHS");
    const int periods = rng_.between(1, 3);
    // Periods are laid out backwards from the entry into service. The limit is the latest day on
    // which the next, earlier one may end.
    QDate limit = p.mem_tar.addDays(-rng_.between(1, 200));
    const QDate earliest = p.birth.addYears(rng_.chance(0.15) ? 16 : 18);
    for (int i = 0; i < periods; ++i) {
      int length = rng_.between(60, 6 * 365);
      QDate end = limit;
      QDate start = end.addDays(-length);
      // The start is cut at the age of 18, or of 16 for some, which may leave nothing of the
      // period; the following test then skips it.
      if (start < earliest) start = earliest;
      if (!(start < end) || overlaps(pre.busy, start, end)) {
        // A collision uses up one of the attempts and moves the limit before the colliding period,
        // so a person may get fewer periods than drawn.
        limit = start.addDays(-30);
        continue;
      }
      static const std::vector<WeightedInt> kinds = {{2, 50}, {1, 25}, {3, 20}, {4, 5}};
      const int kind = kinds[rng_.weighted(kinds, wi_weight)].value;
      schema::Fsb s;
      s.SIC_NUM = p.sic;
      s.BAS_TAR = start;
      s.BIT_TAR = end;
      s.KUR_KOD = kind;
      Span sp = span_of(start, end);
      s.YIL = sp.years;
      s.AY = sp.months;
      s.GUN = sp.days;
      s.GUN_TOP = start.daysTo(end) + 1;
      const QDate adult = p.birth.addYears(18);
      // Counts the days worked before the 18th birthday. With the birthday on 10 May and a start
      // on 1 May there are 9; a period that ends before the birthday counts in full, last day
      // included, thanks to the added day.
      if (start < adult) s.Y18 = start.daysTo(std::min(adult, end.addDays(1)));
      if (kind == 2 && counts_75) s.G75 = s.GUN_TOP;
      if (kind == 1 && rng_.chance(0.1)) s.M4B = s.GUN_TOP;
      if (kind == 1) s.KIDDKT = rng_.chance(0.7) ? 1 : 0;
      if (kind == 2) s.KT_FLG = rng_.chance(0.1) ? 1 : 0;
      s.KHA = kind == 1 ? 1 : 0;
      s.HIZ_YER = QString::fromUtf8(kind == 1   ? rng_.pick(data::public_employers())
                                    : kind == 3 ? "Serbest meslek (Bağ-Kur)"
                                    : kind == 4 ? "Yurt dışı hizmet"
                                                : rng_.pick(data::private_employers()));
      s.KIB_TAR = p.mem_tar.addDays(rng_.between(0, 700));
      s.USRNAME = user();
      s.KAY_TAR = stamp_after(s.KIB_TAR);
      s.UPD = rng_.chance(0.2) ? 1 : 0;
      put(s);
      pre.busy.emplace_back(start, end);
      // The next period ends before this one starts, so the periods of one person do not touch
      // each other.
      limit = start.addDays(-rng_.between(1, 400));
      if (limit < earliest.addDays(60)) break;
    }
  }

  void write_buy_backs(const Person& p) {
    // Unpaid leave after a birth, later bought back as birth debt.
    if (!p.male && rng_.chance(0.12)) {
      // The birth lies between the ages of 24 and 42, at least one year after the start at the
      // university and one year before the career end. If these limits cross, no leave is written.
      QDate from_min = std::max(p.uni_tar.addYears(1), p.birth.addYears(24));
      QDate from_max = std::min(p.career_end.addYears(-1), p.birth.addYears(42));
      if (from_min < from_max) {
        QDate birth = rng_.day_between(from_min, from_max);
        QDate from = birth.addDays(7 * 16);  // after the maternity leave
        QDate to = from.addDays(rng_.between(180, 720));
        // The leave and its buy-back belong together: both are recorded or, when the leave would
        // reach the career end, neither.
        if (to < p.career_end) {
          unpaid_[p.sic].push_back({from, to, birth});
          schema::Fborc b = buy_back(p, 2, from, to);
          b.KUR_ADI = QStringLiteral("Velmora Üniversitesi");
          b.KUR_IL = QStringLiteral("Velmora");
          b.KUR_ILC = QStringLiteral("Merkez");
          put(b);
        }
      }
    } else if (rng_.chance(0.02)) {
      QDate from = rng_.day_between(p.uni_tar, std::max(p.uni_tar, p.career_end.addYears(-1)));
      QDate to = std::min(from.addDays(rng_.between(30, 500)), p.career_end.addDays(-1));
      // An invalid birth date marks an unpaid leave without a birth, for which write_leave adds no
      // maternity leave.
      if (from < to) unpaid_[p.sic].push_back({from, to, QDate()});
      // Some take another one later.
      if (from < to && rng_.chance(0.4) && to.addYears(1) < p.career_end.addDays(-60)) {
        const QDate again = rng_.day_between(to.addYears(1), p.career_end.addDays(-60));
        unpaid_[p.sic].push_back({again, std::min(again.addDays(rng_.between(30, 300)), p.career_end.addDays(-1)), QDate()});
      }
    }
    // The leave of a person on unpaid leave now runs past today.
    if (p.status == 2) {
      auto& leaves = unpaid_[p.sic];
      // The start is first kept 30 days clear of the arrival and then of the last leave already
      // planned, and finally held at today. The last cap makes sure the leave has begun, as the
      // person's status says.
      QDate from = std::max(opt_.today.addDays(-rng_.between(30, 400)), p.uni_tar.addDays(30));
      if (!leaves.empty()) from = std::max(from, leaves.back().to.addDays(30));
      from = std::min(from, opt_.today);
      leaves.push_back({from, opt_.today.addDays(rng_.between(30, 365)), QDate()});
    }
    // Needs at least 25 years of age at entry, so that up to 900 days of work abroad and the pause
    // after it fit into adult life.
    if (rng_.chance(0.01) && p.mem_tar.addYears(-3) > p.birth.addYears(22)) {
      QDate to = p.mem_tar.addDays(-rng_.between(30, 300));
      schema::Fborc b = buy_back(p, 3, to.addDays(-rng_.between(200, 900)), to);
      b.KUR_ADI = QStringLiteral("Yurt dışı işyeri");
      b.KUR_IL = QStringLiteral("Almanya");
      put(b);
    }
  }

  // ------------------------------------------------------------ leave and resignation gaps

  QDate after_workdays(QDate start, int days) {
    // Finds the last day of a leave counted in working days, the first day included: three days
    // from a Thursday are Thursday, Friday and Monday. The number of days must be at least 1,
    // because the count is compared after it was raised; holidays are not considered.
    QDate d = start;
    int counted = 0;
    for (;;) {
      if (d.dayOfWeek() <= 5 && ++counted == days) return d;
      d = d.addDays(1);
    }
  }

  void leave_row(const Person& p, QDate from, QDate to, int kind, int year, int carried, int this_year, int used,
                 int left, std::vector<std::pair<QDate, QDate>>& taken) {
    schema::Fizin z;
    z.SIC_NUM = p.sic;
    z.BAS_TAR = from;
    z.BIT_TAR = to;
    z.IZI_KOD = kind;
    z.BU_YIL = year;
    // The balance columns have a meaning for annual leave alone. For the other kinds the callers
    // pass zeros and the columns keep their defaults.
    if (kind == 1) {
      z.GEC_YIL = year - 1;
      z.GEC_IZI = carried;
      z.BU_IZI = this_year;
      z.KAL_IZI = left;
    }
    z.KUL_IZI = used;
    const bool abroad = rng_.chance(0.04);
    z.ULKE = abroad ? QString::fromUtf8(rng_.pick(std::vector<const char*>{"Almanya", "Hollanda", "Fransa",
                                                                             "İngiltere", "Gürcistan"}))
                    : QStringLiteral("Türkiye");
    z.IL = abroad ? QString() : place(0.35);
    if (kind == 1) {
      const QString quarter = QString::fromUtf8(rng_.pick(data::neighbourhoods()));
      z.ADRES = quarter + QStringLiteral(" Mah. No:") + QString::number(rng_.between(1, 180));
    }
    z.TEL = mobile(rng_);
    const Unit& d = unit(p.duty_unit);
    z.GOR_ANA = d.ana;
    z.GOR_ALT = d.alt;
    z.GOR_ABD = d.abd;
    // Entered by the personnel department (unit 99) mostly, so its account may correct them.
    z.FAK = rng_.chance(0.9) ? 99 : d.ana;
    z.USRNAME = user();
    // Leaves are entered up to ten days ahead, though not later than today even when the leave
    // itself starts in the future.
    z.KAY_TAR = std::min(from.addDays(-rng_.between(0, 10)), opt_.today);
    put(z);
    // Registers the days, so that the overlap tests of the leaves still to be drawn see them.
    taken.emplace_back(from, to);
  }

  void write_leave(const Person& p) {
    std::vector<std::pair<QDate, QDate>> taken;
    // The planned unpaid leaves go in first. They are fixed by buy-backs and status, whereas the
    // other kinds can be dropped or moved around them.
    if (auto it = unpaid_.find(p.sic); it != unpaid_.end()) {
      for (const Unpaid& u : it->second) {
        // Maternity leave runs from 56 days before the birth to 55 days after it, 112 days in all.
        // The unpaid leave was planned to begin 112 days after the birth, so the two do not
        // overlap.
        if (u.birth.isValid())
          leave_row(p, u.birth.addDays(-56), u.birth.addDays(7 * 16 - 57), 4, u.birth.year(), 0, 0, 112, 0, taken);
        leave_row(p, u.from, u.to, 6, u.from.year(), 0, 0, int(u.from.daysTo(u.to) + 1), 0, taken);
      }
    }
    // Covers the last three calendar years of the career, or fewer if the person arrived later.
    const int first_year = std::max(p.career_end.year() - 2, p.uni_tar.year());
    // A negative value means that no year has been handled yet; the first one draws its carried
    // days at random and later ones inherit what was left.
    int carried = -1;
    for (int year = first_year; year <= p.career_end.year(); ++year) {
      const QDate year_start = std::max(QDate(year, 1, 2), p.uni_tar.addDays(30));
      const QDate year_end = std::min(QDate(year, 12, 20), p.career_end.addDays(-3));
      if (!(year_start < year_end)) continue;
      // Thirty days from ten completed years of service, twenty before. The years are counted on 1
      // January, so the right does not change within a year.
      const int entitlement = full_years(p.mem_tar, QDate(year, 1, 1)) >= 10 ? 30 : 20;
      if (carried < 0) carried = rng_.between(0, entitlement);
      int available = carried + entitlement;
      const int parts = rng_.between(1, 3);
      QDate cursor = year_start;
      for (int k = 0; k < parts && available > 0; ++k) {
        // With 8 days carried and 20 new ones there are 28; a leave of 15 leaves 13, and the next
        // part can take at most those. The remainder is stored with each row.
        const int used = std::min(available, rng_.between(3, 15));
        QDate from = rng_.day_between(cursor, std::min(cursor.addDays(150), year_end));
        while (from.dayOfWeek() > 5) from = from.addDays(1);
        QDate to = after_workdays(from, used);
        // The first leave that does not fit ends the planning of this year; days already deducted
        // belong to leaves that were written.
        if (!(to < year_end) || overlaps(taken, from, to)) break;
        available -= used;
        leave_row(p, from, to, 1, year, carried, entitlement, used, available, taken);
        cursor = to.addDays(20);
      }
      // Unused days pass to the next year, but not more than one year's entitlement.
      carried = std::min(available, entitlement);
      if (rng_.chance(0.25)) {
        QDate from = rng_.day_between(year_start, year_end);
        QDate to = from.addDays(rng_.between(0, 6));
        // Sick and other short leaves are simply left out when they collide or run past the year.
        // They do not reduce the annual balance.
        if (to < year_end && !overlaps(taken, from, to))
          leave_row(p, from, to, 3, year, 0, 0, int(from.daysTo(to) + 1), 0, taken);
      }
      if (rng_.chance(0.1)) {
        QDate from = rng_.day_between(year_start, year_end);
        QDate to = from.addDays(rng_.between(0, 2));
        if (to < year_end && !overlaps(taken, from, to))
          leave_row(p, from, to, 2, year, 0, 0, int(from.daysTo(to) + 1), 0, taken);
      }
      if (p.male && rng_.chance(0.03)) {
        QDate from = rng_.day_between(year_start, year_end);
        QDate to = after_workdays(from, 10);
        if (to < year_end && !overlaps(taken, from, to)) leave_row(p, from, to, 5, year, 0, 0, 10, 0, taken);
      }
    }
  }

  void write_gap(const Person& p) {
    if (!p.gap_start.isValid()) return;
    schema::Fist f;
    f.SIC_NUM = p.sic;
    f.BAS_TAR = p.gap_start;
    f.BIT_TAR = p.gap_end;
    // Length of the gap as the service record counts it, so it can be compared with the rows of
    // the other periods.
    Span s = span_of(p.gap_start, p.gap_end);
    f.YIL = s.years;
    f.AY = s.months;
    f.GUN = s.days;
    f.AD_SOY = p.full_name();
    put(f);
  }

  // ------------------------------------------------------------ duties

  // Administrative duties of senior academics (three-year terms, some running
  // out now) and 13/b-4 assignments of other staff, so the reminders have work.
  void write_duties() {
    // Every code here must exist in data::titles(), because title_of() is asked for its name
    // below.
    static const int duty_titles[] = {303, 304, 307, 308, 309, 310};
    int duties = 0, assignments = 0;
    for (const Person& p : people_) {
      if (p.leaving != Leaving::None || !p.title) continue;
      const Unit& u = unit(p.unit);
      const bool senior = p.title->code >= 101 && p.title->code <= 103;
      if (senior && rng_.chance(0.18)) {
        schema::Fidgor d;
        d.SIC_NUM = p.sic;
        // Ends between two months ago and three years ahead; one in ten within ten days.
        QDate end = rng_.chance(0.1) ? opt_.today.addDays(rng_.between(0, 10))
                                     : rng_.day_between(opt_.today.addDays(-60), opt_.today.addYears(3));
        d.BIT_TAR = end;
        // The extra day makes the term exactly three years with both ends counted: one that ends
        // on 14 March 2027 began on 15 March 2024.
        d.BAS_TAR = end.addYears(-3).addDays(1);
        d.UNV_KOD = duty_titles[rng_.between(0, 5)];
        d.ANA = u.ana;
        d.ALT = u.alt;
        d.ABD = u.abd;
        d.UNV_ADI = title_of(int(d.UNV_KOD)).name;
        d.HIZ_ADI = u.name.left(38);
        d.ASA_VEK = rng_.chance(0.85) ? 1 : 2;
        d.SIRA = ++duties;
        d.USRNAME = user();
        d.KAY_TAR = stamp_after(d.BAS_TAR);
        put(d);
      } else if (!senior && rng_.chance(0.03)) {
        // Any unit may be the destination, the person's own included; the cadre columns keep the
        // home unit and the duty columns the other one.
        const Unit& other = unit(rng_.between(0, int(org_.units.size()) - 1));
        schema::Pgor13b a;
        a.SIC_NUM = p.sic;
        QDate end = rng_.chance(0.2) ? opt_.today.addDays(rng_.between(1, 30))
                                     : rng_.day_between(opt_.today, opt_.today.addYears(1));
        a.BIT_TAR = end;
        a.BAS_TAR = end.addYears(-1).addDays(1);
        a.KAD_ANA = u.ana;
        a.KAD_ALT = u.alt;
        a.KAD_ABD = u.abd;
        a.GOR_ANA = other.ana;
        a.GOR_ALT = other.alt;
        a.GOR_ABD = other.abd;
        a.YIL = 1;
        a.OLR_TAR = a.BAS_TAR.addDays(-rng_.between(3, 20));
        a.OLR_SAY = QStringLiteral("VLM.%1").arg(++assignments, 4, 10, QLatin1Char('0'));
        put(a);
      }
    }
  }

  // An assignment's kind, codes and destination: abroad one time in seven, else a province.
  template <class Row>
  static void draw_kind_and_place(Random& r, Row& g) {
    // The stream is a parameter because the two registers that use this have engines of their own.
    // An assignment abroad has a country and an empty province, one at home a province and Turkey.
    const bool abroad = r.chance(0.15);
    g.GOR_KOD = abroad ? 2 : 1;
    g.YOL_KOD = r.between(1, 4);
    g.MAKAM = r.between(1, 3);
    g.ODE_SEK = r.between(1, 4);
    g.IL = abroad ? QString() : QString::fromUtf8(cities[r.between(0, 5)]);
    g.ULKE = abroad ? QString::fromUtf8(countries[r.between(0, 3)]) : QStringLiteral("TÜRKİYE");
  }

  // Assignment definitions of the last three years with their persons, and the
  // acting-rector register; from a stream of their own, after every other table.
  void write_assignment_definitions() {
    Random r(opt_.seed * 0x9e3779b97f4a7c15ULL + 31);
    std::vector<const Person*> active;
    for (const Person& p : people_)
      if (p.leaving == Leaving::None && p.title) active.push_back(&p);
    if (active.empty()) return;
    // The number of assignments grows with the staff, one per thirty active people and year, with
    // a minimum of three. Numbering restarts every year, so year and number together identify an
    // assignment.
    const int per_year = std::max(3, int(active.size() / 30));
    for (int year = opt_.today.year() - 2; year <= opt_.today.year(); ++year) {
      for (int n = 1; n <= per_year; ++n) {
        schema::Grv g;
        g.YIL = year;
        g.GRV_NUM = n;
        g.BAS_TAR = r.day_between(QDate(year, 1, 1), std::min(QDate(year, 12, 31), opt_.today));
        if (r.chance(0.9)) g.BIT_TAR = g.BAS_TAR.addDays(r.between(0, 20));
        g.KAY_TAR = g.BAS_TAR.addDays(-r.between(1, 15));
        draw_kind_and_place(r, g);
        g.KONU = QStringLiteral("Bilimsel toplantı %1/%2").arg(year).arg(n);
        // The limit by the number of active people is essential: the loop below collects different
        // persons until it has this many and could not end if fewer existed.
        const int persons = std::min(r.between(1, 6), int(active.size()));
        std::set<qint64> chosen;
        while (int(chosen.size()) < persons) chosen.insert(active[size_t(r.between(0, int(active.size()) - 1))]->sic);
        g.KIS_SAY = persons;
        put(g);
        for (qint64 sic : chosen) {
          schema::Grvkis k;
          k.YIL = year;
          k.GRV_NUM = n;
          k.SIC_NUM = sic;
          k.KAY_TAR = g.KAY_TAR;
          put(k);
        }
      }
    }
    const int periods = std::max(2, int(active.size() / 600));
    QDate day = opt_.today.addYears(-10);
    for (int i = 0; i < periods; ++i) {
      const Person& p = *active[size_t(r.between(0, int(active.size()) - 1))];
      schema::Prv v;
      v.SIC_NUM = p.sic;
      // The gap of at least 20 days to the previous start is longer than the 14 days a period
      // lasts at most, so two acting rectors do not overlap.
      day = day.addDays(r.between(20, 120));
      v.BAS_TAR = day;
      v.BIT_TAR = day.addDays(r.between(2, 14));
      v.AD_SOY = QStringLiteral("Vekil %1").arg(p.sic);
      v.KONU = QStringLiteral("Rektörün yurt dışı görevi");
      v.IL = QStringLiteral("Ankara");
      v.ULKE = QStringLiteral("TÜRKİYE");
      v.VEK = QStringLiteral("Rektör Yardımcısı");
      put(v);
    }
  }

  // The older per-person assignment register: a few assignments of one person in
  // eight, leavers' too, over the last three years; from a stream of its own.
  void write_old_assignments() {
    Random r(opt_.seed * 0x9e3779b97f4a7c15ULL + 32);
    for (const Person& p : people_) {
      if (!p.title || !r.chance(0.125)) continue;
      std::set<QDate> days;  // one kind of assignment a day
      const int n = r.between(1, 3);
      for (int i = 0; i < n; ++i) {
        schema::Fgor g;
        g.SIC_NUM = p.sic;
        g.BAS_TAR = r.day_between(opt_.today.addYears(-3), opt_.today);
        // A day drawn twice is skipped, not redrawn, so a person may have fewer assignments than
        // n.
        if (!days.insert(g.BAS_TAR).second) continue;
        g.BIT_TAR = g.BAS_TAR.addDays(r.between(0, 10));
        g.KAY_TAR = std::min(g.BAS_TAR.addDays(r.between(0, 20)), opt_.today);
        draw_kind_and_place(r, g);
        g.KONU = QStringLiteral("Bilimsel toplantı %1").arg(i + 1);
        g.ILGI = QStringLiteral("Dekanlık yazısı");
        put(g);
      }
    }
  }

  // ------------------------------------------------------------ cadre screen panels

  // The panel rows draw from a stream of their own, so the rows written after
  // them stay as they were before these tables were filled.
  Random& panel_rng() {
    // Created on first use and then shared by the service-record lines, the unions and the
    // specialisation periods, and by the names and stamps of later registers. The order of those
    // steps therefore matters among themselves, but not for rng_.
    if (!panel_rng_) panel_rng_ = std::make_unique<Random>(opt_.seed * 0x9e3779b97f4a7c15ULL + 18);
    return *panel_rng_;
  }
  QString panel_user() { return QString::fromLatin1(user_names[panel_rng().between(0, 5)]); }
  QDate panel_stamp_after(QDate d) {
    d = std::max(d, QDate(2002, 3, 1));
    return panel_rng().day_between(std::min(d, opt_.today), std::min(d.addDays(120), opt_.today));
  }

  // Service-record lines of working staff: the entry into service and a line
  // every few years of the career, each numbered from SICSATNUM. A last line
  // whose reason dates the start is the period still running: no end date.
  void write_service_record_lines() {
    std::vector<const data::ReasonDecl*> reasons;
    for (const data::ReasonDecl& r : data::reasons()) reasons.push_back(&r);
    if (reasons.empty()) return;
    for (const Person& p : people_) {
      if (p.leaving != Leaving::None || !p.title || !p.mem_tar.isValid()) continue;
      const TitleDecl& t = *p.title;
      const Unit& u = unit(p.unit);
      QDate day = p.mem_tar;
      // The track restarts from the education and rises by three years a line, one degree at a
      // time; it is a plausible history and is not matched to the person's planned track.
      Track track = start_track(p.edu, false);
      // A line is held back until the next one exists, because only the last of a person may be
      // left open at its end.
      std::optional<schema::Sicoz> pending;
      for (int line = 0; line < 8 && day <= opt_.today; ++line) {
        const data::ReasonDecl& r = *reasons[size_t(panel_rng().between(0, int(reasons.size()) - 1))];
        schema::Sicoz s;
        s.SIC_NUM = p.sic;
        s.BAS_TAR = day;
        s.BIT_TAR = day;
        s.TTAR = r.needs_end ? 2 : 1;
        s.KAD_DER = track.degree;
        s.EME_DER = s.GOR_DER = s.KAZ_DER = track.degree;
        s.EME_KAD = s.GOR_KAD = s.KAZ_KAD = track.step;
        s.KHA_GOS = s.EME_GOS = indicator(track);
        s.ONC_YER = (QStringLiteral("Vlm.Ünv.") + short_unit_name(u.name)).left(59);
        s.XSEB_KOD = r.code;
        s.XSEBEP = QString::fromUtf8(r.text).left(110);
        s.UNV_ADI = QString::fromUtf8(t.name).left(49);
        s.UNV_KOD = 10000 + t.code * 7;
        s.SIN_ADI = QString::fromUtf8(t.service_class);
        s.KON_TAR = day.addDays(panel_rng().between(1, 30));
        // Continues the numbers that write_cadres gave to the posts, as both draw on the same
        // sequence. write_cadres assigns the counter, so it has to run first.
        s.SATNUM = ++sic_sequence_;
        s.PROG = QStringLiteral("212-qpr-ADD");
        s.USRNAME = panel_user();
        s.KAY_TAR = panel_stamp_after(day);
        if (pending) put(*pending);
        pending = s;
        // At least two years lie between two lines; write_service_record_cases relies on that when
        // it moves a first line by 400 days.
        day = day.addYears(panel_rng().between(2, 5)).addDays(panel_rng().between(0, 60));
        track = advance(track, 3);
      }
      if (!pending) continue;
      // TTAR 1 was set for reasons that have no end, so the last period of this kind is still
      // running.
      if (pending->TTAR == 1) pending->BIT_TAR = QDate();
      put(*pending);
    }
  }

  // Union memberships: a third of working staff, a few with an earlier one that ended;
  // the hospital's staff in the health branch, everybody else in education.
  void write_unions() {
    // The first three are the education unions and the last two the health unions; the index
    // ranges below depend on this order.
    static const char* const unions[] = {"Eğitim-Bir-Sen", "Eğitim-Sen", "Türk Eğitim-Sen", "Sağlık-Sen",
                                         "Türk Sağlık-Sen"};
    for (const Person& p : people_) {
      if (p.leaving != Leaving::None || !panel_rng().chance(0.33)) continue;
      const bool health = unit(p.unit).decl->kind == UnitKind::Hospital;
      schema::Fsen f;
      f.SIC_NUM = p.sic;
      f.KOL = health ? 1 : 2;
      f.USRNAME = panel_user();
      // Memberships begin in 2002 at the earliest, or with the entry into service if that is
      // later.
      const QDate first = std::max(p.mem_tar.isValid() ? p.mem_tar : opt_.today.addYears(-5), QDate(2002, 1, 1));
      // The former membership needs a start more than three years ago, which leaves room for at
      // least 200 days of membership and an end a year before today.
      if (panel_rng().chance(0.15) && first < opt_.today.addYears(-3)) {
        f.AD = QString::fromUtf8(unions[health ? 3 : panel_rng().between(0, 2)]);
        f.UYE_NO = QString::number(panel_rng().between(10000, 99999));
        f.UYE_TAR = first;
        f.SON_TAR = panel_rng().day_between(first.addDays(200), opt_.today.addYears(-1));
        f.KAY_TAR = panel_stamp_after(f.UYE_TAR);
        put(f);
      }
      f.AD = QString::fromUtf8(unions[health ? panel_rng().between(3, 4) : panel_rng().between(0, 2)]);
      f.UYE_NO = QString::number(panel_rng().between(10000, 99999));
      f.UYE_TAR = panel_rng().day_between(std::max(first, opt_.today.addYears(-2)), opt_.today.addDays(-1));
      // The row object is reused, so the end date of the former membership has to be cleared
      // before the current one is written.
      f.SON_TAR = {};
      f.KAY_TAR = panel_stamp_after(f.UYE_TAR);
      put(f);
    }
  }

  // The document books of the last three years: about 12,000 incoming and as
  // many outgoing documents a year for the whole university, a decree for one
  // member of staff in ten; serial numbers in registration order, from a
  // stream of their own so the rows before them stay as they were.
  void write_document_books() {
    books_rng_ = std::make_unique<Random>(opt_.seed * 0x9e3779b97f4a7c15ULL + 23);
    Random& r = *books_rng_;
    static const char* const places[] = {"Rektörlük", "Dekanlık", "YÖK Başkanlığı", "Maliye Bakanlığı",
                                         "SGK İl Müdürlüğü", "Hastane Başhekimliği", "Noterlik", "Valilik"};
    static const char* const summaries[] = {"Atama", "Görevlendirme", "İzin", "Nakil", "İstifa", "Emeklilik",
                                            "Bilgi istemi", "Terfi", "Kadro"};
    // Scales with the staff: 1000 people give 600 documents a year in each of the two books.
    const int documents = std::max(1, int(12000LL * opt_.staff_count / 20000));
    const int decrees = std::max(1, opt_.staff_count / 10);
    qint64 stamp = 0;
    // The stamp joins the day number and a counter that runs through all three books and all
    // years, so documents of the same day still differ.
    auto next_stamp = [&](QDate d) { return QString::number(text::day_number(d)) + QString::number(++stamp); };
    for (int year = opt_.today.year() - 2; year <= opt_.today.year(); ++year) {
      const QDate first(year, 1, 2), last = year == opt_.today.year() ? opt_.today : QDate(year, 12, 31);
      // The current year is cut at today and the number of documents is reduced in proportion. On
      // 1 January the count of days is 0 and the year stays empty.
      const int days = int(first.daysTo(last)) + 1;
      for (int book = 0; book < 2; ++book) {
        const int n = int(qint64(documents) * days / 365);
        for (int i = 0; i < n; ++i) {
          // Spreads the documents evenly, so the dates rise with the serial number as in a book
          // kept by hand: number 300 of 600 in a full year falls 182 days after the first day.
          const QDate day = first.addDays(qint64(i) * days / std::max(1, n));
          const QString place = QString::fromUtf8(places[r.between(0, 7)]);
          const QString summary = QString::fromUtf8(summaries[r.between(0, 8)]) + QStringLiteral(" hk.");
          const QString attachment = r.chance(0.3) ? QStringLiteral("%1 sayfa").arg(r.between(1, 9)) : QString();
          if (book == 0) {
            schema::Fevgel g;
            g.SIR_NUM = i + 1;
            g.KAY_TAR = day;
            g.KAY_YIL = year;
            g.TS = next_stamp(day);
            g.GEL_YER = place;
            g.EVR_NUM = QString::number(r.between(100, 99999));
            g.EVR_TAR = day.addDays(-r.between(1, 10));
            g.EK = attachment;
            g.OZ = summary;
            put(g);
          } else {
            schema::Fevgid g;
            g.SIR_NUM = i + 1;
            g.KAY_TAR = day;
            g.KAY_YIL = year;
            g.TS = next_stamp(day);
            g.GID_YER = place;
            g.EK = attachment;
            g.OZ = summary;
            put(g);
          }
        }
      }
      // The decree book follows the same scheme with its own serial numbers, which also restart
      // each year.
      const int n = int(qint64(decrees) * days / 365);
      for (int i = 0; i < n && !people_.empty(); ++i) {
        const Person& p = people_[size_t(r.between(0, int(people_.size()) - 1))];
        schema::Fevkar k;
        k.SIR_NUM = i + 1;
        k.SIC_NUM = p.sic;
        k.KAY_TAR = first.addDays(qint64(i) * days / std::max(1, n));
        k.KAR_TAR = k.KAY_TAR.addDays(-r.between(0, 20));
        k.KAY_YIL = year;
        k.TS = next_stamp(k.KAY_TAR);
        k.UNV_ADI = QStringLiteral("Memur");
        k.AD_SOY = QStringLiteral("Personel %1").arg(p.sic);
        k.KAR_TUR = r.between(1, 5);
        put(k);
      }
    }
  }

  // Relatives as the population register gives them: two per person (a parent
  // and a spouse or child), from a stream of their own, written last so the
  // rows before them stay as they were.
  Random& relatives_rng() {
    // Shared with write_worker_periods, which continues this stream; swapping the two would change
    // the rows of both.
    if (!relatives_rng_) relatives_rng_ = std::make_unique<Random>(opt_.seed * 0x9e3779b97f4a7c15ULL + 22);
    return *relatives_rng_;
  }
  void write_relatives() {
    Random& r = relatives_rng();
    for (const Person& p : people_) {
      for (int k = 0; k < 2; ++k) {
        // The first round writes a parent and the second a child. All columns that differ between
        // them test k.
        schema::Pakr a;
        a.SIC_NUM = p.sic;
        a.TC_NUM = p.tc.toLongLong();
        // Drawn against the same set as the staff, so a relative cannot carry the number of an
        // employee.
        a.TC_NUM1 = identity_number(r, tc_used_).toLongLong();
        const bool male = r.chance(0.5);
        a.AD = text::turkish_upper(QString::fromUtf8(r.pick(male ? data::male_names() : data::female_names()))).left(49);
        a.SOYAD = k == 0 ? p.last.left(49) : text::turkish_upper(QString::fromUtf8(r.pick(data::surnames()))).left(49);
        a.YAKINLIK = QString::fromUtf8(k == 0 ? (male ? "Babası" : "Annesi") : (male ? "Oğlu" : "Kızı"));
        a.CNSYT = QString::fromUtf8(male ? "Erkek" : "Kadın");
        a.MDNYT = QString::fromUtf8(k == 0 ? "Evli" : "Bekar");
        a.DOG_TAR = k == 0 ? p.birth.addYears(-r.between(20, 35)) : p.birth.addYears(r.between(20, 35));
        a.DOG_YER = QStringLiteral("Velmora");
        a.ANA_AD = k == 0 ? QString() : text::turkish_upper(QString::fromUtf8(r.pick(data::female_names()))).left(19);
        a.BAB_AD = k == 0 ? QString() : p.first.left(19);
        a.AIL_NUM = r.between(1, 999);
        a.BRY_NUM = r.between(1, 99);
        a.CLT_KOD = r.between(1, 200);
        a.KAY_TAR = panel_stamp_after(opt_.today.addYears(-3));
        put(a);
      }
    }
  }

  // Employment periods of the workers' office for about one person in
  // twenty: the current one and, for some, an earlier one that ended.
  void write_worker_periods() {
    Random& r = relatives_rng();
    for (const Person& p : people_) {
      if (!r.chance(0.05)) continue;
      const Unit& u = unit(p.unit);
      schema::Fisci f;
      f.SIC_NUM = p.sic;
      f.TC_NUM = p.tc.left(11);
      f.CAL_KOD = r.between(1, 2);
      f.UNV_KOD = r.between(1, 5);
      f.FIR_KOD = r.between(1, 3);
      f.KAD_ANA = f.GOR_ANA = u.ana;
      f.KAD_ALT = f.GOR_ALT = u.alt;
      f.KAD_ABD = f.GOR_ABD = u.abd;
      f.EHLYT = r.chance(0.3) ? QStringLiteral("B") : QString();
      f.USRNAME = panel_user();
      const QDate start = r.day_between(opt_.today.addYears(-10), opt_.today.addDays(-30));
      // The earlier period ends at least 30 days before the current one starts and begins three to
      // eight years before it, so the two do not overlap.
      if (r.chance(0.3)) {
        f.BAS_TAR = start.addYears(-r.between(3, 8));
        f.BIT_TAR = start.addDays(-r.between(30, 400));
        f.SEB_KOD = r.between(1, 5);
        f.KAY_TAR = f.BAS_TAR;
        put(f);
      }
      f.BAS_TAR = start;
      // The same object serves both rows; the end date and the reason of the earlier period must
      // be cleared.
      f.BIT_TAR = {};
      f.SEB_KOD = 0;
      f.KAY_TAR = start;
      put(f);
    }
  }

  // Specialisation periods of the hospital's staff: four or five years, some ending soon.
  void write_specialisation_periods() {
    for (const Person& p : people_) {
      if (p.leaving != Leaving::None || unit(p.unit).decl->kind != UnitKind::Hospital || !panel_rng().chance(0.25)) continue;
      schema::Fiht f;
      f.SIC_NUM = p.sic;
      f.YIL = panel_rng().between(4, 5);
      // One in five ends within 40 days before or after today, so that lists of periods about to
      // end have entries.
      const QDate end = panel_rng().chance(0.2) ? opt_.today.addDays(panel_rng().between(-40, 40))
                                         : panel_rng().day_between(opt_.today.addYears(-3), opt_.today.addYears(4));
      // The start is counted back with years of 365 days, so it can miss the calendar date by a
      // leap day.
      f.BAS_TAR = end.addDays(-f.YIL * 365);
      f.AD_SOY = p.full_name().left(40);
      f.HIZ_ADI = unit(p.unit).name.left(40);
      put(f);
    }
  }

  // ------------------------------------------------------------ salary

  // Salary constants and the payroll of the last twelve months (only the last one
  // for a large university, so the benchmark database stays quick to make).
  void write_payroll() {
    // Months are written from the oldest to the newest, each with its row of constants first and
    // then one payroll row per active person. People appear in every month covered, with the
    // values of today's plan.
    const QDate this_month(opt_.today.year(), opt_.today.month(), 1);
    const int months = opt_.staff_count <= 5000 ? 12 : 1;
    for (int back = months - 1; back >= 0; --back) {
      const QDate m = this_month.addMonths(-back);
      schema::MSabit c;
      c.YIL = m.year();
      c.AY = m.month();
      c.MAS_KAD = 0.9 + 0.01 * (m.year() - 2020) + 0.002 * m.month();
      c.TAB_AY_KAT_SAY = 14.2 + 0.05 * m.month();
      c.YAN_ODE_KAT_SAY = 0.29;
      c.CCK_YRD_0_6 = 500;
      c.CCK_YRD_6_UZR = 250;
      c.AILE_YRD = 1700;
      c.DOG_YRD = 3000;
      c.EME_KISI_KSN = 16;
      c.EME_KRM_KSN = 20;
      c.DAMGA_VER = 0.00759;
      c.GELIR_VER = 15;
      c.EN_YKS_DEV_MEM_GOS = 8000;
      c.KAY_TAR = m;
      put(c);
      for (const Person& p : people_) {
        if (p.leaving != Leaving::None || !p.title) continue;
        const bool academic = academic_title(p.title->code);
        schema::Memmaas r;
        r.SICILNO = p.sic;
        r.YIL = m.year();
        r.AY = m.month();
        r.KAYTIP = 1;
        r.MEMTIP = academic ? QStringLiteral("A") : QStringLiteral("M");
        // Example for the track 9/1 in January 2024: the indicator 620 times 0.942 is 584.04,
        // eighteen times that is 10512.72, and with 12000 added the gross pay starts at 22512.72
        // before the random part.
        const double base = indicator(p.kha) * c.MAS_KAD;
        const double gross = std::round((base * 18 + 12000 + rng_.between(0, 3000)) * 100) / 100;
        const double cut = std::round(gross * 0.27 * 100) / 100;
        r.TABTUT = std::round(base * 2 * 100) / 100;
        r.AILTUT = p.male && rng_.chance(0.6) ? c.AILE_YRD : 0;
        // Academics and other staff have separate columns for the same three sums; the net amount
        // is gross less 27 %. The unused set keeps its defaults.
        if (academic) {
          r.OGR_GELTOP = gross;
          r.OGR_KESTOP = cut;
          r.OGR_ODEMIK = gross - cut;
        } else {
          r.MEM_GELTOP = gross;
          r.MEM_KESTOP = cut;
          r.MEM_ODEMIK = gross - cut;
        }
        put(r);
      }
    }
  }

  // ------------------------------------------------------------ examples for the other screens

  // Rows of the registers that nothing above fills, so that each screen of the
  // program shows some. Drawn last, so the rows above stay as they were.
  void write_screen_examples() {
    write_indicators();
    write_duty_pay_degrees();
    write_cadre_requests();
    write_internet_accounts();
    write_letter_initials();
    write_outbox();
  }

  // Additional indicators of the administrative titles' top degrees, by education, this year and last.
  void write_indicators() {
    static const double by_degree[][3] = {{1500, 2200, 3600}, {1100, 1500, 2200}, {900, 1100, 1500}, {0, 900, 1100}};
    // Last year's figures are nine tenths of this year's, so 1500 becomes 1350. Both years are
    // written so that a change between them can be seen.
    for (int year : {opt_.today.year() - 1, opt_.today.year()}) {
      const double rise = year == opt_.today.year() ? 1.0 : 0.9;
      for (const TitleDecl& t : data::titles()) {
        // Administrative titles in use with a code of 1 to 3999 in xyz. write_duty_pay_degrees
        // applies the same filter, so the two tables speak of the same titles.
        if (academic_title(t.code) || !t.in_use || t.xyz <= 0 || t.xyz >= 4000) continue;
        // The degrees of the title are cut to 1 to 4, as the table above has a row for just those
        // four.
        for (int der = std::max(1, t.degree_min); der <= std::min(4, t.degree_max); ++der) {
          const auto& v = by_degree[der - 1];
          schema::Pekgos e;
          e.YIL = year;
          e.KAD_UNV = t.code;
          e.DER = der;
          e.GEN_KOD = 10000 + t.code * 7;
          e.EKGOS1 = std::round(v[0] * rise);
          e.EKGOS2 = std::round(v[1] * rise);
          e.EKGOS3 = std::round(v[2] * rise);
          put(e);
        }
      }
    }
  }

  // Duty-pay degrees of the office titles with their indicator, for bachelor and associate holders.
  void write_duty_pay_degrees() {
    int n = 0;
    for (const TitleDecl& t : data::titles()) {
      if (academic_title(t.code) || !t.in_use || t.xyz <= 0 || t.xyz >= 4000 || t.degree_min > 3) continue;
      for (int der = std::max(1, t.degree_min); der <= std::min(3, t.degree_max); ++der)
        for (int egi : {level::bachelor, level::associate}) {
          schema::Pude u;
          u.UNV_KOD = t.code;
          u.GA_DER = der;
          // One date per education, so both rows of a degree keep apart in the key.
          u.TARIH = egi == level::bachelor ? QDate(2006, 7, 15) : QDate(2006, 7, 16);
          u.KTS = QStringLiteral("DEMO%1").arg(++n, 8, 10, QLatin1Char('0'));
          // Each degree below the first costs 700: bachelor holders get 3600, 2900 and 2200,
          // associate holders 2200, 1500 and 800.
          u.EK_GOS = (egi == level::bachelor ? 3600 : 2200) - (der - 1) * 700;
          u.EGI_KOD = egi;
          put(u);
        }
    }
  }

  // Requests for a post: staff asking to move, and people of other institutions.
  void write_cadre_requests() {
    static const char* const reasons[] = {"Naklen atama", "Açıktan atama", "Unvan değişikliği", "Yeniden atama"};
    static const char* const states[] = {"Değerlendirmede", "Olumlu", "Olumsuz", "Kadro bekliyor"};
    // One request per 80 staff, but at least 4 and at most 40: a staff of 1600 gives 20.
    const int count = std::clamp(opt_.staff_count / 80, 4, 40);
    std::vector<const Person*> staff;
    for (const Person& p : people_)
      if (p.leaving == Leaving::None && p.title && !academic_title(p.title->code)) staff.push_back(&p);
    std::unordered_set<qint64> asked;  // a person has one request: the identity number is the key
    for (int n = 1; n <= count; ++n) {
      schema::Kadtlp k;
      k.SIR_NUM = n;
      const Unit& target = unit(rng_.between(0, int(org_.units.size()) - 1));
      k.KAD_ANA = target.ana;
      k.KAD_ALT = target.alt;
      k.HIZ_ADI = target.name.left(50);
      // Odd numbers are the university's own staff and even ones outsiders; without administrative
      // staff everybody is an outsider.
      if (n % 2 && !staff.empty()) {
        const Person& p = *staff[size_t(rng_.between(0, int(staff.size()) - 1))];
        // A person drawn a second time is skipped, which leaves a gap in the serial numbers.
        if (!asked.insert(p.sic).second) continue;
        k.TC_NUM = p.tc.toLongLong();
        k.SIC_NUM = p.sic;
        k.PER_ADI = p.first.left(20);
        k.SOY_ADI = p.last.left(25);
        k.ONC_UNV = p.title->code;
        k.ONC_KDR = p.kad_der;
        k.KAZ_DER = p.kha.degree;
        k.BAS_TAR = p.mem_tar;
        k.HIZ_YIL = full_years(p.mem_tar, opt_.today);
        k.KUR_ADI = QStringLiteral("Velmora Üniversitesi");
        k.ATA_UNV = p.title->code;
        k.ATA_KDR = p.kad_der;
      } else {
        const bool male = rng_.chance(0.5);
        k.TC_NUM = identity_number(rng_, tc_used_).toLongLong();
        k.PER_ADI = QString::fromUtf8(rng_.pick(male ? data::male_names() : data::female_names())).left(20);
        k.SOY_ADI = text::turkish_upper(QString::fromUtf8(rng_.pick(data::surnames()))).left(25);
        const TitleDecl& t = rng_.pick(data::titles());
        k.ONC_UNV = t.code;
        // Limits below 1 are lifted to 1 for titles without a proper range of degrees; the earned
        // degree below is kept at 1 or more in the same way.
        k.ONC_KDR = rng_.between(std::max(1, t.degree_min), std::max(1, t.degree_max));
        k.KAZ_DER = std::max<qint64>(1, k.ONC_KDR - rng_.between(0, 2));
        k.BAS_TAR = rng_.day_between(opt_.today.addYears(-25), opt_.today.addYears(-2));
        k.HIZ_YIL = full_years(k.BAS_TAR, opt_.today);
        k.KUR_ADI = QString::fromUtf8(rng_.pick(data::public_employers())).left(25);
        k.ATA_UNV = t.code;
        k.ATA_KDR = k.ONC_KDR;
      }
      k.TLF_NUM = mobile(rng_);
      k.ATA_NED = QString::fromUtf8(reasons[rng_.between(0, 3)]);
      k.DURUM = QString::fromUtf8(states[rng_.between(0, 3)]);
      put(k);
    }
  }

  // Web self-service accounts of most active staff: the initial password is
  // the start of the identity number until the person changes it.
  void write_internet_accounts() {
    QSet<QString> names;
    for (const Person& p : people_) {
      if (p.leaving != Leaving::None || !p.title || !rng_.chance(0.6)) continue;
      schema::Eusr e;
      e.SIC_NUM = p.sic;
      QString base = ascii_lower(p.first.left(1) + p.last).left(8);
      e.AD = base;
      // Taken names are varied by replacing what follows the seventh character with a digit: 2 to
      // 9, then 0 and 1. After ten failures the person simply gets no account.
      for (int k = 2; names.contains(e.AD) && k < 12; ++k) e.AD = base.left(7) + QString::number(k % 10);
      if (names.contains(e.AD)) continue;
      names.insert(e.AD);
      e.PAS = rng_.chance(0.7) ? p.tc.left(6) : ascii_lower(p.last).left(4) + rng_.digits(4);
      e.AD_SOY = p.full_name();
      e.EMAIL = e.AD + QStringLiteral("@velmora.edu.tr");
      e.UNVAN = p.title->code;
      e.TC_NUM = p.tc;
      e.BIRIM = unit(p.duty_unit).ana;
      e.KAY_TAR = stamp_after(p.uni_tar);
      put(e);
    }
  }

  // The letter initials of the personnel department's clerks: their own number
  // prefix and the officials (code group 25) who initial their letters.
  void write_letter_initials() {
    int written = 0;
    for (const Person& p : people_) {
      const Unit& u = unit(p.duty_unit);
      // Clerks are found by the unit they work in, not by their cadre, and must sit in a sub-unit
      // of unit 99. At most eight are written.
      if (p.leaving != Leaving::None || u.ana != 99 || u.alt == 0 || written >= 8) continue;
      const Unit* office = nullptr;
      // Goes up from a department to the sub-unit above it, as it is the name of the sub-unit that
      // tells whether this is the personnel office.
      for (const Unit& o : org_.units)
        if (o.ana == u.ana && o.alt == u.alt && o.abd == 0) office = &o;
      if (!office || !office->name.startsWith(QStringLiteral("Personel Daire"))) continue;
      schema::Pprf f;
      f.SIC_NUM = p.sic;
      f.BOL_KOD = u.ana;
      f.PRF1 = rng_.chance(0.5) ? 14 : 16;  // Şef or Memur
      f.PRF2 = rng_.chance(0.5) ? 11 : 13;  // the branch manager
      f.PRF3 = 10;
      f.PRF4 = 12;
      f.PRF5 = rng_.chance(0.5) ? 8 : 0;
      // The office's own code only: the letter adds "-", its file-plan code and the person.
      f.SAYI = QStringLiteral("E-%1%2").arg(rng_.digits(8).left(7)).arg(rng_.between(1, 9));
      put(f);
      ++written;
    }
  }

  // Change messages as the person screens leave them: the identity and cadre of
  // recent starters and their military records; the last ten days' still wait.
  void write_outbox() {
    const QString token = frame::outbox_token();
    auto message = [&](const Person& p, const frame::OutboxWriter& w, QDate day, const QStringList& payload) {
      schema::Pog g;
      g.SIC_NUM = p.sic;
      g.TC_NUM = p.tc;
      g.STR = frame::outbox_request_text(token, QStringList{p.tc} + payload, w);
      // Some writers expect their own code in this column and others 0; the writer's description
      // says which.
      g.DRM = w.drm_carries_code ? w.code : 0;
      g.ZAMAN = QTime(rng_.between(8, 16), rng_.between(0, 59), rng_.between(0, 59)).toString(QStringLiteral("hh:mm:ss"));
      g.TARIH = day;
      g.USRNAME = user();
      g.KONTROL = day > opt_.today.addDays(-10) ? frame::outbox::waiting : QStringLiteral("I:1@H:1@");
      g.ISLEM = w.code;
      g.PROG = QString::fromLatin1(w.prog);
      g.SATNUM = ++outbox_number_;
      put(g);
    };
    const QDate from = opt_.today.addYears(-1);
    for (const Person& p : people_) {
      if (p.leaving != Leaving::None || !p.title) continue;
      const QDate start = std::max(p.uni_tar, p.mem_tar);
      // People who did not start within the last year normally have no message; one in a hundred
      // gets a change of an existing record instead.
      if (start < from || start > opt_.today) {
        if (!rng_.chance(0.01)) continue;
        // A change of an older record within the last month.
        const QDate day = rng_.day_between(opt_.today.addDays(-30), opt_.today);
        message(p, frame::outbox::pnk_change, day, {p.first, p.last, text::day_month_year(p.birth)});
        continue;
      }
      // A starter leaves two messages, the identity first and the cadre after it, with rising
      // numbers; half of the men add one for the military record.
      message(p, frame::outbox::pnk_add, start, {p.first, p.last, text::day_month_year(p.birth)});
      message(p, frame::outbox::qpr_add, start,
              {frame::outbox_number(p.title->code), frame::outbox_number(p.kad_der), text::day_month_year(start)});
      if (p.male && rng_.chance(0.5))
        message(p, frame::outbox::asker_add, start.addDays(rng_.between(0, 5)), {frame::outbox_number(1)});
    }
  }

  // ------------------------------------------------------------ cadres

  void write_cadres() {
    // Every cadre that holds or lately lost somebody, and a few never filled.
    std::map<CadreKey, int> cadres;
    // Adding 0 just creates the key; the value is not used. The map removes duplicates between the
    // two sources and fixes the order in which the posts are numbered.
    for (const auto& [k, v] : holders_) cadres[k] += 0;
    for (const auto& [k, v] : vacated_) cadres[k] += 0;
    const int extra = std::max(1, int(cadres.size() / 30));
    for (int i = 0; i < extra; ++i) {
      const Person& p = people_[size_t(rng_.between(0, int(people_.size()) - 1))];
      // A cadre like that of some person, up to one degree away and within the title's limits. It
      // may hit one that exists already, in which case nothing is added.
      CadreKey k = {unit(p.unit).ana, unit(p.unit).alt, unit(p.unit).abd, p.title->code,
                    std::clamp(p.kad_der + rng_.between(-1, 1), p.title->degree_min, p.title->degree_max)};
      cadres[k] += 0;
    }
    std::map<std::pair<int, int>, int> free_by_title;  // UNV, DER -> allocated
    qint64 kts = 0;
    for (const auto& [key, unused] : cadres) {
      std::vector<const Person*> held;
      if (auto it = holders_.find(key); it != holders_.end()) held = it->second;
      std::vector<const Person*> left;
      if (auto it = vacated_.find(key); it != vacated_.end()) left = it->second;
      // The holders are listed in the order in which they took the post, the later of title and
      // arrival. This decides their line numbers below.
      std::stable_sort(held.begin(), held.end(), [](const Person* a, const Person* b) {
        return std::max(a->unv_tar, a->uni_tar) < std::max(b->unv_tar, b->uni_tar);
      });
      static const std::vector<WeightedInt> spare = {{0, 50}, {1, 25}, {2, 15}, {3, 7}, {4, 3}};
      // Vacant posts are those left by recent leavers plus a few spare ones. A cadre without a
      // holder gets one more, so that every cadre of the book has at least one post.
      const int empty = int(left.size()) + spare[rng_.weighted(spare, wi_weight)].value + (held.empty() ? 1 : 0);
      const int used = int(held.size());
      const TitleDecl& t = title_of(key[3]);
      const Unit& u = unit_of(key[0], key[1], key[2]);
      schema::Fkad f;
      f.ANA_K = key[0];
      f.ALT_K = key[1];
      f.ABD_K = key[2];
      f.UNV_KOD = key[3];
      f.KAD_DER = key[4];
      f.KUL_SAY = used;
      f.BOS_SAY = empty;
      f.SER_SAY = used + empty;
      // A few rows of the book have drifted from their holders, as the book's checks expect to find.
      if (rng_.chance(0.02)) {
        // Moves one post between used and vacant without touching the total. The step goes down
        // only with a holder and up only with a vacancy, so neither figure becomes negative.
        const int drift = used > 0 && rng_.chance(0.5) ? -1 : empty > 0 ? 1 : 0;
        f.KUL_SAY = used + drift;
        f.BOS_SAY = empty - drift;
      }
      f.BLO_SAY = rng_.chance(0.05) ? rng_.between(1, 2) : 0;
      f.MD35 = md35_.count(key) ? md35_[key] : 0;
      f.UNI = u.decl->uni;
      put(f);
      // Sums the posts over all units by title and degree for the table of allocated cadres
      // written at the end.
      free_by_title[{key[3], key[4]}] += int(f.SER_SAY);

      const bool academic = academic_title(t.code);
      static const char* const academic_basis[] = {"2914 S.K. Ek Cetvel", "2547 S.K. 33. Madde",
                                                   "2547 S.K. 50/d Madde", "YÖK Kadro Tahsisi"};
      static const char* const staff_basis[] = {"190 S.KHK Cetvel", "Kadro İhdası (B.K.K.)", "657 S.K. 4/A Madde",
                                                "Kadro Değişikliği (D.P.B.)"};
      for (int n = 1; n <= f.SER_SAY; ++n) {
        schema::Pdef d;
        d.ANA_K = key[0];
        d.ALT_K = key[1];
        d.ABD_K = key[2];
        d.SIN_ADI = QString::fromUtf8(t.service_class);
        d.UNV_KOD = key[3];
        d.KAD_DER = key[4];
        d.SIR_NUM = n;
        d.DAYANAK = QString::fromUtf8(academic ? academic_basis[rng_.between(0, 3)] : staff_basis[rng_.between(0, 3)]);
        if (n <= used) {
          const Person& h = *held[size_t(n - 1)];
          d.SIC_NUM = h.sic;
          d.AD_SOY = h.full_name();
          if (rng_.chance(0.003)) d.IZI = 1;
        } else {
          const int k = n - used - 1;
          if (k < int(left.size())) {
            d.SIC_KIM = left[size_t(k)]->sic;
            d.AD_KIM = left[size_t(k)]->full_name();
          } else if (rng_.chance(0.15)) {
            static const char* const notes[] = {"Naklen atama için ayrıldı", "İlana çıkıldı",
                                                "Rektörlük oluru ile rezerve"};
            d.REZ = QString::fromUtf8(notes[rng_.between(0, 2)]);
          }
          if (rng_.chance(0.02)) d.DEG = 1;
        }
        d.KTS = ++kts;
        d.UNI = u.decl->uni;
        put(d);
      }
    }
    // From here on the service-record lines continue the numbering of the posts. This is an
    // assignment, so numbers given out before it would be lost.
    sic_sequence_ = kts;
    const QDate latest(opt_.today.year(), 1, 1);
    for (const auto& [k, n] : free_by_title) {
      schema::Fser s;
      s.UNV_KOD = k.first;
      s.UNV_ADI = QString::fromUtf8(title_of(k.first).name);
      s.KAD_DER = k.second;
      s.SER_SAY = n;
      s.TARIH = latest;
      put(s);
      if (rng_.chance(0.3)) {
        // Some titles also have last year's row with a smaller allocation, not below zero, so that
        // the growth from one year to the next can be read.
        s.SER_SAY = std::max(0, n - rng_.between(1, 5));
        s.TARIH = latest.addYears(-1);
        put(s);
      }
    }
  }

  // Disabled staff and disabled relatives of staff: about one person in
  // thirty, from a stream of its own, so the rows before stay as they were.
  // Decrees of the register: a few per person over the last years, numbered 1, 2, 3 per person.
  void write_decrees() {
    static const char* const wordings[] = {"Atanması", "Naklen Atanması", "Kademe İlerlemesi", "Derece Terfii"};
    Random r(opt_.seed * 0x9e3779b97f4a7c15ULL + 59);
    for (const Person& p : people_) {
      const int n = r.between(0, 3);
      const Unit& d = unit(p.duty_unit);
      for (int k = 1; k <= n; ++k) {
        schema::Fkar f;
        f.SIC_NUM = p.sic;
        f.KNUM = k;
        f.YIL = opt_.today.year() - r.between(0, 4);
        f.KAR_TAR = r.day_between(QDate(int(f.YIL), 1, 1), QDate(int(f.YIL), 12, 28));
        f.KAY_TAR = f.KAR_TAR;
        f.KAR_NUM = QString::number(r.between(1, 9999));
        f.KAR_TUR = r.between(1, 4);
        // The kind of decree doubles as the index of its wording, so the upper limit of the draw
        // must equal the number of wordings.
        f.SUR_ATA = QString::fromUtf8(wordings[f.KAR_TUR - 1]);
        f.AD = p.first;
        f.SOY_AD = p.last;
        f.TC_NUM = p.tc;
        f.GOR_ANA = d.ana;
        f.GOR_ALT = d.alt;
        f.YKAD = QString::fromUtf8(p.title->name).left(40);
        put(f);
      }
    }
  }

  // Decrees with a before and an after state for about a third of the staff, one to
  // three each, from a stream of their own so the rows before stay as they were.
  void write_state_decrees() {
    Random r(opt_.seed * 0x9e3779b97f4a7c15ULL + 61);
    for (const Person& p : people_) {
      if (!r.chance(0.35)) continue;
      const int n = r.between(1, 3);
      const Unit& d = unit(p.duty_unit);
      for (int k = 1; k <= n; ++k) {
        schema::Ykar y;
        y.SIC_NUM = p.sic;
        y.KNUM = k;
        y.YIL = opt_.today.year() - r.between(0, 4);
        y.KAY_TAR = r.day_between(QDate(int(y.YIL), 1, 1), QDate(int(y.YIL), 12, 28));
        y.USRNAME = QStringLiteral("memur");
        y.KAR_TUR = r.between(1, 16);
        y.AD = p.first;
        y.SOY_AD = p.last;
        y.TC_NUM = p.tc;
        y.GOR_ANA = d.ana;
        y.GOR_ALT = d.alt;
        y.KAD_ANA = d.ana;
        y.KAD_ALT = d.alt;
        // Title and degree are the same before and after; the change such a decree shows is the
        // one step added to the pay track below.
        y.EKADUNV = y.YKADUNV = QString::fromUtf8(p.title->name).left(40);
        y.EODE_DER = y.YODE_DER = r.between(1, 9);
        y.EODE_KAD = r.between(1, 3);
        y.YODE_KAD = y.EODE_KAD + 1;
        put(y);
      }
    }
  }

  // The transfer decrees of administrative staff who came from contract posts: about
  // one in eight, one decree each and now and then a corrected second, from a stream of their own.
  void write_contract_decrees() {
    Random r(opt_.seed * 0x9e3779b97f4a7c15ULL + 67);
    // The fixed day on which the contracts end and the new tracks begin. The decrees are dated
    // from this day to the end of the same year.
    const QDate transfer(2011, 8, 1);
    for (const Person& p : people_) {
      if (academic_title(p.title->code) || !r.chance(0.12)) continue;
      const int n = r.chance(0.1) ? 2 : 1;
      const Unit& d = unit(p.duty_unit);
      for (int k = 1; k <= n; ++k) {
        schema::Fsokar f;
        f.SIC_NUM = p.sic;
        f.KNUM = k;
        f.TC_NUM = p.tc;
        f.AD = p.first;
        f.SOY_AD = p.last;
        f.KAR_TAR = r.day_between(transfer, QDate(2011, 12, 28));
        f.KAY_TAR = f.KAR_TAR;
        f.YIL = 2011;
        f.KAR_NUM = r.chance(0.9) ? QString::number(r.between(1, 9999)) : QStringLiteral("B-") + QString::number(k);
        f.GOR_ANA = d.ana;
        f.GOR_ALT = d.alt;
        f.YKAD = f.EKAD = QString::fromUtf8(p.title->name).left(40);
        f.B4_TAR1 = r.day_between(QDate(2006, 1, 1), QDate(2010, 12, 28));
        f.B4_TAR2 = transfer;
        f.B4_SUR = QStringLiteral("3 Yıl 8 Ay 16 Gün");
        f.YGA_TAR = f.YKH_TAR = f.YEM_TAR = transfer;
        put(f);
      }
    }
  }

  void write_disabled_staff() {
    static const char* const diagnoses[] = {"Görme kaybı", "İşitme kaybı", "Ortopedik", "Kronik hastalık",
                                            "Zihinsel"};
    static const char* const degrees[] = {"%40", "%50", "%60", "%80"};
    Random r(opt_.seed * 0x9e3779b97f4a7c15ULL + 41);
    for (const Person& p : people_) {
      if (!r.chance(0.033)) continue;
      const int n = r.chance(0.2) ? 2 : 1;
      QString previous;  // the key is the member and the name
      for (int k = 0; k < n; ++k) {
        schema::Psak a;
        a.SIC_NUM = p.sic;
        // Only the first row can be the member of staff; the relation is then 1. A second row is
        // always a relative, with the staff member's surname.
        const bool self = k == 0 && r.chance(0.6);
        a.YAK_DER = self ? 1 : r.between(2, 4);
        a.AD_SOY = self ? p.full_name().left(30)
                        : (QString::fromUtf8(r.pick(r.chance(0.5) ? data::male_names() : data::female_names())) +
                           u' ' + p.last)
                              .left(30);
        if (a.AD_SOY == previous) continue;
        previous = a.AD_SOY;
        a.GIR_DUR = r.chance(0.7) ? 1 : 2;
        a.RAP_TAR = r.day_between(opt_.today.addYears(-8), opt_.today.addDays(-10));
        a.RAP_KUR = QStringLiteral("Velmora Üniversitesi Hastanesi");
        a.TANI = QString::fromUtf8(diagnoses[r.between(0, 4)]);
        a.SAK_DUR = a.TANI;
        a.SAK_DER = QString::fromUtf8(degrees[r.between(0, 3)]);
        a.YAZ_TAR = a.RAP_TAR.addDays(r.between(3, 30)).toString(QStringLiteral("dd/MM/yyyy")) +
                    QStringLiteral(" - ") + QString::number(r.between(100, 9999));
        put(a);
      }
    }
  }

  // Report grades of the last six years of every active person, the penalties of a few
  // and the positive-report steps of some, from a stream of their own.
  void write_grades_and_penalties() {
    Random r(opt_.seed * 0x9e3779b97f4a7c15ULL + 32);
    static const char* const penalties[] = {"Uyarma", "Kınama", "Aylıktan kesme", "Kademe ilerlemesinin durdurulması"};
    // Grades are given for finished years, so the last one is the year before today.
    const int last = opt_.today.year() - 1;
    for (const Person& p : people_) {
      if (p.leaving != Leaving::None) continue;
      // Starts with the year after the entry, the first full one, and goes back at most six years.
      // For today in 2024 and an entry in 2020 the years are 2021 to 2023; someone who entered
      // this year gets none.
      const int first = std::max(last - 5, (p.mem_tar.isValid() ? p.mem_tar.year() : last - 5) + 1);
      for (int y = first; y <= last; ++y) {
        schema::Fsic g;
        g.SIC_NUM = p.sic;
        g.YIL = y;
        g.NOTT = r.chance(0.05) ? 0 : r.between(70, 100);
        g.OLS = g.NOTT > 95 && r.chance(0.3) ? 1 : 0;
        put(g);
      }
      if (r.chance(0.03)) {
        const int n = r.between(1, 2);
        for (int k = 0; k < n; ++k) {
          schema::Fcez c;
          c.SIC_NUM = p.sic;
          // Each penalty has a window of its own: the first lies eight to four years back, the
          // second within the last four years. The windows do not share a day, so two penalties of
          // a person differ in date.
          c.KAR_TAR = r.day_between(opt_.today.addYears(-8 + 4 * k), opt_.today.addYears(-4 + 4 * k).addDays(-1));
          c.SUC = QString::fromUtf8(penalties[r.between(0, 3)]);
          // This name comes from rng_ and not from the local stream, so each penalty also moves
          // the main stream for the steps that still use it.
          c.USRNAME = user();
          c.KAY_TAR = std::min(opt_.today, c.KAR_TAR.addDays(r.between(1, 30)));
          put(c);
        }
      }
      if (r.chance(0.05)) {
        const Unit& u = unit(p.unit);
        schema::Folsic f;
        f.YIL = r.between(last - 3, last + 1);
        f.SIC_NUM = p.sic;
        f.NUM = 1;
        f.UNV_KOD = p.title->code;
        f.KAD_ANA = u.ana;
        f.KAD_ALT = u.alt;
        f.KAD_ABD = u.abd;
        f.KAD_DER = p.kad_der;
        const QString before = QStringLiteral("%1/%2").arg(p.kha.degree).arg(p.kha.step);
        // The positive report is worth one step on each of the three tracks, counted from the
        // earned track in the plan.
        const QString after = QStringLiteral("%1/%2").arg(p.kha.degree).arg(p.kha.step + 1);
        f.EME1 = f.KAZ1 = f.ODE1 = before;
        f.EME2 = f.KAZ2 = f.ODE2 = after;
        f.ODE_TAR = f.KAZ_TAR = f.EME_TAR = QDate(int(f.YIL), r.between(1, 12), 1);
        f.AD_SOY = p.full_name().left(30);
        f.KAD_UNV = QString::fromUtf8(p.title->name).left(30);
        f.HIZ_ADI = u.name.left(30);
        put(f);
      }
    }
  }

  // Languages, e-signature certificates, courses, science-branch periods and
  // associations, from a stream of their own so the rows before stay as they were.
  void write_personnel_registers() {
    Random r(opt_.seed * 0x9e3779b97f4a7c15ULL + 33);
    // Real branches grouped by the address of their department, so an academic's own branches are
    // found with one lookup. The pointers refer to org_, which no longer changes.
    std::map<std::tuple<int, int, int>, std::vector<const Branch*>> branches;
    for (const Branch& b : org_.branches)
      if (b.bd != 0) branches[{b.ana, b.alt, b.abd}].push_back(&b);
    static const char* const levels[] = {"A", "B", "C", "D", "E"};
    static const char* const subjects[] = {"Hizmet içi eğitim", "Yangın güvenliği", "Bilgi güvenliği",
                                           "İlk yardım", "Resmi yazışma kuralları", "İş sağlığı ve güvenliği"};
    static const char* const bodies[] = {"Velmora Valiliği", "Üniversite Personel Daire Başkanlığı",
                                         "Halk Eğitim Merkezi", "Türk Standartları Enstitüsü"};
    static const char* const associations[] = {"Velmora Dağcılık Derneği", "Kızılay Velmora Şubesi",
                                               "Tabipler Derneği", "Mühendisler Derneği", "Satranç Kulübü"};
    for (const Person& p : people_) {
      const bool academic = academic_title(p.title->code);
      const QDate from = std::max(p.mem_tar.isValid() ? p.mem_tar : opt_.today.addYears(-20), QDate(1995, 1, 1));
      // Newcomers of the last 40 days are skipped. All windows below end 20 or 30 days before
      // today, so for everyone else they have at least a few days.
      if (from >= opt_.today.addDays(-40)) continue;
      if (r.chance(academic ? 0.7 : 0.15)) {
        const int n = r.between(1, 2);
        const QDate base = r.day_between(from, opt_.today.addDays(-30));
        for (int k = 0; k < n; ++k) {
          schema::Fdil f;
          f.SIC_NUM = p.sic;
          // The second language is drawn from 2 to 5 and therefore differs from the first, which
          // has code 1. It is dated 400 days earlier.
          f.DIL_KOD = k == 0 ? 1 : r.between(2, 5);
          f.SIN_TUR = r.between(1, 3);
          f.DIL_DUZ = QString::fromLatin1(levels[r.between(0, 4)]);
          f.BAS_TAR = base.addDays(-400 * k);
          f.PUAN = r.between(5000, 10000) / 100.0;
          put(f);
        }
      }
      if (r.chance(0.12)) {
        schema::Eimz e;
        e.SIC_NUM = p.sic;
        e.SURE = 3;
        e.BAS_NED = r.between(1, 3);
        e.OKU_TIP = r.between(1, 2);
        e.SER_TUR = r.between(1, 2);
        e.USRNAME = QString::fromLatin1(user_names[r.between(0, 5)]);
        const QDate start = r.day_between(std::max(from, opt_.today.addYears(-5)), opt_.today.addDays(-20));
        // An earlier certificate lasted its three years and ended on the day the current one
        // starts, provided that it still began after the entry.
        if (r.chance(0.3) && start.addYears(-3) > from) {
          e.BAS_TAR = start.addYears(-3);
          e.BIT_TAR = start;
          e.KAY_TAR = e.BAS_TAR;
          put(e);
        }
        e.BAS_TAR = start;
        e.BIT_TAR = start.addYears(3);
        e.KAY_TAR = start;
        put(e);
      }
      if (r.chance(0.3)) {
        const int n = r.between(1, 3);
        QDate start = r.day_between(std::max(from, opt_.today.addYears(-6)), opt_.today.addDays(-20));
        // Courses are laid out from the latest backwards with at least 60 days in between, and the
        // loop stops at the entry into service.
        for (int k = 0; k < n; ++k, start = start.addDays(-r.between(60, 400))) {
          if (start < from) break;
          schema::Fkurs c;
          c.SIC_NUM = p.sic;
          c.BAS_TAR = start;
          c.BIT_TAR = start.addDays(r.between(0, 10));
          c.KUR_KOD = r.between(1, 4);
          c.KONU = QString::fromUtf8(subjects[r.between(0, 5)]);
          c.KRLS = QString::fromUtf8(bodies[r.between(0, 3)]);
          c.SURE = QStringLiteral("%1 saat").arg(r.between(4, 40));
          c.IL = QStringLiteral("Velmora");
          c.ULKE = QStringLiteral("Türkiye");
          c.KAT = QStringLiteral("Birim personeli");
          c.EGT = QStringLiteral("Uzman eğitmen");
          put(c);
        }
      }
      const Unit& u = unit(p.unit);
      // Departments without branches are absent from the map. The tests are ordered so that the
      // iterator is used only when the department was found.
      if (auto it = branches.find({u.ana, u.alt, u.abd}); academic && it != branches.end() && r.chance(0.6)) {
        const Branch& b = *it->second[size_t(r.between(0, int(it->second.size()) - 1))];
        schema::Fpbd f;
        f.SIC_NUM = p.sic;
        f.BAS_TAR = r.day_between(from, opt_.today.addDays(-30));
        f.ANA_H = b.ana;
        f.ALT_H = b.alt;
        f.ABD_H = b.abd;
        f.BD_H = b.bd;
        put(f);
      }
      if (r.chance(0.04)) {
        schema::Fder d;
        d.SIC_NUM = p.sic;
        d.BAS_TAR = r.day_between(from, opt_.today.addDays(-30));
        d.MAKAM = r.between(1, 3);
        d.DER_ADI = QString::fromUtf8(associations[r.between(0, 4)]).left(25);
        d.IL = QStringLiteral("Velmora");
        d.ULKE = QStringLiteral("Türkiye");
        put(d);
      }
    }
  }

  // Specialisation periods of medical staff that were extended: the normal
  // length, then one to three extensions, each starting where the last ended.
  // They lie before the periods of write_specialisation_periods(), so no key meets one of those.
  void write_specialisation_extensions() {
    Random rng(opt_.seed * 0x9e3779b97f4a7c15ULL + 34);
    for (const Person& p : people_) {
      if (p.leaving != Leaving::None || unit(p.unit).decl->kind != UnitKind::Hospital || !rng.chance(0.2)) continue;
      schema::Fiht f;
      f.SIC_NUM = p.sic;
      f.AD_SOY = p.full_name().left(40);
      f.HIZ_ADI = unit(p.unit).name.left(40);
      f.BAS_TAR = rng.day_between(QDate(2001, 1, 1), QDate(2009, 12, 31));
      f.YIL = rng.between(4, 5);
      f.AY = 0;
      f.GUN = 0;
      const int extensions = rng.between(1, 3);
      // One more round than there are extensions, as the first row is the regular period. The
      // lengths for the next row are drawn at the end of each round.
      for (int i = 0; i <= extensions; ++i) {
        put(f);
        // Computes the next start from the length just written, plus one day, before that length
        // is replaced below.
        f.BAS_TAR = f.BAS_TAR.addYears(int(f.YIL)).addMonths(int(f.AY)).addDays(f.GUN + 1);
        f.YIL = rng.chance(0.5) ? 1 : 0;
        f.AY = f.YIL ? 0 : 6;
        f.GUN = rng.chance(0.2) ? rng.between(1, 20) : 0;
      }
    }
  }

  // What the service record's checks look for in a real department: staff whose
  // record is not entered yet, first periods entered well after the entry into
  // service, and rows without a general title code.
  void write_service_record_cases() {
    const QString t = db_.table_ref(schema::Sicoz::def());
    // Dates can be added to directly in PostgreSQL, where an integer counts as days; the other
    // engine needs its date function for the same 400 days.
    const QString later = db_.engine() == db::Engine::Postgres ? QStringLiteral("BAS_TAR + 400")
                                                               : QStringLiteral("date(BAS_TAR, '+400 days')");
    // The remainders pick scattered but repeatable people and lines. The space after the percent
    // sign matters: it keeps QString::arg from reading the number as a placeholder. A first line
    // moved by 400 days still lies before the second, which comes at least two years later.
    const QString steps[] = {
        QStringLiteral("DELETE FROM %1 WHERE SIC_NUM % 53 = 0").arg(t),
        QStringLiteral("UPDATE %1 SET BAS_TAR = %2 WHERE SIC_NUM % 41 = 0 AND (SIC_NUM, BAS_TAR) IN "
                       "(SELECT x.SIC_NUM, MIN(x.BAS_TAR) FROM %1 x GROUP BY x.SIC_NUM)")
            .arg(t, later),
        QStringLiteral("UPDATE %1 SET UNV_KOD = 0 WHERE SATNUM % 61 = 0").arg(t),
    };
    for (const QString& sql : steps)
      if (const int code = db_.exec(sql); code != db::status::ok) throw Failure{code, t + QStringLiteral(": ") + db_.driver_text()};
  }

  // More union members (about 40 % of the working staff in all) and twelve
  // monthly dues lists of the members with a continuing membership, the last
  // one the month before today.
  void write_union_dues() {
    Random rng(opt_.seed * 0x9e3779b97f4a7c15ULL + 31);
    static const char* const unions[] = {"Eğitim-Bir-Sen", "Türk Eğitim-Sen", "Eğitim-Sen", "Sağlık-Sen",
                                         "Türk Sağlık-Sen"};  // codes 1 to 5 of the union list
    const QString fsen = db_.table_ref(schema::Fsen::def());
    // Read back from the table because write_unions keeps no record of its choices. It holds the
    // union code of each person with a continuing membership.
    std::unordered_map<qint64, int> union_of;
    {
      db::Cursor c = db_.query(QStringLiteral("SELECT SIC_NUM, AD FROM %1 WHERE SON_TAR IS NULL").arg(fsen));
      while (c.next() == db::status::ok) {
        const QString name = c.value(1).toString().trimmed();
        int code = 1;
        // The unions are matched by name, as this list is in another order than the one in
        // write_unions. A name that is not found counts as code 1.
        for (int k = 0; k < 5; ++k)
          if (name == QString::fromUtf8(unions[k])) code = k + 1;
        union_of[c.value(0).toLongLong()] = code;
      }
    }
    int working = 0;
    for (const Person& p : people_) working += p.leaving == Leaving::None ? 1 : 0;
    // The target is two fifths of the working staff less the members there are; left counts those
    // who can still be chosen. With 100 people and 33 members, 7 more are wanted out of 67.
    int wanted = working * 2 / 5 - int(union_of.size()), left = working - int(union_of.size());
    for (const Person& p : people_) {
      if (p.leaving != Leaving::None || union_of.count(p.sic)) continue;
      // Takes each candidate with probability wanted / left, both of which shrink on the way. This
      // gives exactly the number wanted, spread over the whole list, in a single pass.
      const bool take = wanted > 0 && rng.between(0, left - 1) < wanted;
      --left;
      if (!take) continue;
      --wanted;
      const bool health = unit(p.unit).decl->kind == UnitKind::Hospital;
      const int code = health ? rng.between(4, 5) : rng.between(1, 3);
      schema::Fsen f;
      f.SIC_NUM = p.sic;
      f.KOL = health ? 1 : 2;
      f.AD = QString::fromUtf8(unions[code - 1]);
      f.UYE_NO = QString::number(rng.between(10000, 99999));
      const QDate first = std::max(p.mem_tar.isValid() ? p.mem_tar : opt_.today.addYears(-5), QDate(2002, 1, 1));
      // New members joined two years ago or earlier, so they appear in all twelve lists.
      f.UYE_TAR = rng.day_between(std::min(first, opt_.today.addYears(-2)), opt_.today.addYears(-2));
      f.USRNAME = QString::fromLatin1(user_names[rng.between(0, 5)]);
      f.KAY_TAR = std::min(f.UYE_TAR.addDays(rng.between(0, 60)), opt_.today);
      put(f);
      union_of[p.sic] = code;
    }
    // The last month in full, the eleven before it copied from it.
    const QDate last = QDate(opt_.today.year(), opt_.today.month(), 1).addMonths(-1);
    for (const Person& p : people_) {
      auto it = union_of.find(p.sic);
      if (it == union_of.end()) continue;
      const Unit& u = unit(p.unit);
      schema::Fsenaid a;
      a.SIC_NUM = p.sic;
      a.YIL = last.year();
      a.AY = last.month();
      a.BIR_NUM = rng.between(1, 9999);
      a.KAD_ANA = u.ana;
      a.KAD_ALT = u.alt;
      a.KAD_ABD = u.abd;
      a.SEN_KOD = it->second;
      a.UYE_NO = rng.between(10000, 99999);
      a.USRNAME = QString::fromLatin1(user_names[rng.between(0, 5)]);
      a.KAY_TAR = last;
      put(a);
    }
    const QString dues = db_.table_ref(schema::Fsenaid::def());
    for (int back = 1; back < 12; ++back) {
      const QDate m = last.addMonths(-back);
      // Copies the last month inside the database with year, month and stamp replaced. Members who
      // joined only after the month in question are left out by comparing with the first day of
      // the month that follows it.
      const int code = db_.exec(
          QStringLiteral("INSERT INTO %1 (SIC_NUM, YIL, AY, BIR_NUM, KAD_ANA, SEN_KOD, UYE_NO, USRNAME, KAY_TAR, KAD_ALT, KAD_ABD) "
                         "SELECT a.SIC_NUM, :y, :m, a.BIR_NUM, a.KAD_ANA, a.SEN_KOD, a.UYE_NO, a.USRNAME, :tar, a.KAD_ALT, a.KAD_ABD "
                         "FROM %1 a WHERE a.YIL = :ly AND a.AY = :lm AND a.SIC_NUM IN "
                         "(SELECT f.SIC_NUM FROM %2 f WHERE f.SON_TAR IS NULL AND f.UYE_TAR < :next)")
              .arg(dues, fsen),
          {{QStringLiteral(":y"), m.year()},
           {QStringLiteral(":m"), m.month()},
           {QStringLiteral(":tar"), m},
           {QStringLiteral(":ly"), last.year()},
           {QStringLiteral(":lm"), last.month()},
           {QStringLiteral(":next"), m.addMonths(1)}});
      if (code != db::status::ok) throw Failure{code, dues + QStringLiteral(": ") + db_.driver_text()};
    }
  }

  // ------------------------------------------------------------ guests and the smaller registers

  static constexpr qint64 first_guest_number = 100000, last_guest_number = 199999;

  // Guest lecturers from 100000 up: an identity and an active record, no cadre of the book.
  void write_guests() {
    Random r(opt_.seed * 0x9e3779b97f4a7c15ULL + 41);
    // One guest per 200 staff, at least three. Guests are not part of people_, so the registers
    // built from that list do not contain them.
    const int guests = std::max(3, opt_.staff_count / 200);
    for (int i = 0; i < guests; ++i) {
      const Slot& slot = org_.academic_slots[r.weighted(org_.academic_slots, slot_weight)];
      const Unit& u = unit(slot.unit);
      const bool male = r.chance(0.55);
      schema::Pnk n;
      n.SIC_NUM = first_guest_number + i;
      n.TC_NUM = identity_number(r, tc_used_);
      n.PER_ADI = text::turkish_upper(QString::fromUtf8(r.pick(male ? data::male_names() : data::female_names())));
      n.SOY_ADI = text::turkish_upper(QString::fromUtf8(r.pick(data::surnames())));
      n.BAB_ADI = text::turkish_upper(QString::fromUtf8(r.pick(data::male_names())));
      n.ANA_ADI = text::turkish_upper(QString::fromUtf8(r.pick(data::female_names())));
      n.CIN_KOD = male ? 1 : 2;
      n.DOG_TAR = opt_.today.addYears(-r.between(30, 60)).addDays(-r.between(0, 364));
      n.DOG_YER = QString::fromUtf8(r.pick(data::provinces()));
      n.NUF_IL = n.DOG_YER;
      n.USRNAME = QString::fromLatin1(user_names[r.between(0, 5)]);
      n.KAY_TAR = opt_.today.addDays(-r.between(10, 700));
      put(n);
      schema::Fpkad f;
      // Entered as an active record with title 104 and the same unit for cadre and duty. Degrees,
      // steps and pay stay unset, and no post is added to the book.
      f.SIC_NUM = n.SIC_NUM;
      f.TC_NUM = n.TC_NUM;
      f.CAL_KOD = 1;
      f.KAD_UNV = f.GOR_UNV = f.GOR_KOD = 104;
      f.KAD_ANA = f.GOR_ANA = u.ana;
      f.KAD_ALT = f.GOR_ALT = u.alt;
      f.KAD_ABD = f.GOR_ABD = u.abd;
      f.UNI_TAR = f.MEM_TAR = f.KAD_TAR = f.UNV_TAR = n.KAY_TAR;
      f.BAS_NED = QStringLiteral("Misafir öğretim elemanı");
      f.USRNAME = n.USRNAME;
      f.KAY_TAR = n.KAY_TAR;
      f.UNI = u.decl->uni;
      put(f);
    }
  }

  // Reserved numbers, snapshots of cadre records, objectionable persons and
  // hospital referrals, from a stream of their own.
  void write_empty_registers() {
    Random r(opt_.seed * 0x9e3779b97f4a7c15ULL + 42);
    // The next numbers of the two ranges in use, kept for people about to join.
    std::array<qint64, 2> highest{};
    // The numbers have gaps, so the highest one is looked up instead of being derived from the
    // count.
    for (const Person& p : people_) highest[size_t(range_of(p))] = std::max(highest[size_t(range_of(p))], p.sic);
    for (int k = 0; k < 2; ++k) {
      // Reserves up to three numbers directly after the last one in use, fewer if the range ends
      // before that.
      for (int i = 1; i <= 3 && highest[size_t(k)] + i < ranges_.bounds[size_t(k)]; ++i) {
        const Unit& u = unit(k == 1 ? org_.academic_slots[r.weighted(org_.academic_slots, slot_weight)].unit
                                    : org_.staff_slots[r.weighted(org_.staff_slots, slot_weight)].unit);
        schema::Sicrez s;
        s.SIC_NUM = highest[size_t(k)] + i;
        const bool male = r.chance(0.5);
        s.PER_ADI = text::turkish_upper(QString::fromUtf8(r.pick(male ? data::male_names() : data::female_names()))).left(15);
        s.SOY_ADI = text::turkish_upper(QString::fromUtf8(r.pick(data::surnames()))).left(25);
        s.TC_NUM = identity_number(r, tc_used_);
        s.UNV_KOD = k == 1 ? 106 : 210;
        s.ANA_H = u.ana;
        s.ALT_H = u.alt;
        s.ABD_H = u.abd;
        s.AD_SOY = (s.PER_ADI + u' ' + s.SOY_ADI).left(25);
        s.KAY_TAR = opt_.today.addDays(-r.between(1, 60));
        put(s);
      }
    }
    write_cadre_snapshots(r);
    static const char* const bodies[] = {"Velmora Valiliği", "Emniyet Müdürlüğü", "Cumhuriyet Başsavcılığı"};
    for (int i = 0; i < std::max(4, opt_.staff_count / 300); ++i) {
      schema::Fsak f;
      const bool male = r.chance(0.7);
      f.PER_ADI = text::turkish_upper(QString::fromUtf8(r.pick(male ? data::male_names() : data::female_names()))).left(14);
      f.SOY_ADI = text::turkish_upper(QString::fromUtf8(r.pick(data::surnames()))).left(16);
      f.BAB_ADI = text::turkish_upper(QString::fromUtf8(r.pick(data::male_names()))).left(13);
      f.DOG_TAR = opt_.today.addYears(-r.between(22, 60)).addDays(-r.between(0, 364)).addDays(-i);
      f.DOG_IL = f.NUF_IL = QString::fromUtf8(r.pick(data::provinces())).left(14);
      f.DOG_ILC = f.NUF_ILC = QStringLiteral("Merkez");
      f.NUF_MAH = QString::fromUtf8(r.pick(data::neighbourhoods())).left(14);
      f.GOR_YER = QString::fromUtf8(bodies[r.between(0, 2)]);
      f.TAR_SAY = opt_.today.addDays(-r.between(30, 3000)).toString(QStringLiteral("dd.MM.yyyy")) +
                  QStringLiteral(" tarih ve ") + QString::number(r.between(100, 9999)) + QStringLiteral(" sayılı yazı");
      f.TC_NUM = identity_number(r, tc_used_);
      put(f);
    }
    // Referrals of the health centre, numbered from 1 in each of the last two years.
    std::vector<const Person*> active;
    for (const Person& p : people_)
      if (p.leaving == Leaving::None) active.push_back(&p);
    for (int year = opt_.today.year() - 1; year <= opt_.today.year(); ++year) {
      const QDate first(year, 1, 2), last = std::min(QDate(year, 12, 28), opt_.today);
      const int count = std::max(3, opt_.staff_count / 100);
      std::vector<QDate> days;
      for (int i = 0; i < count; ++i) days.push_back(r.day_between(first, last));
      // The days are drawn at random and sorted before numbering, so the serial number rises with
      // the date within a year.
      std::sort(days.begin(), days.end());
      int number = 0;
      for (const QDate& d : days) {
        const Person& p = *active[size_t(r.between(0, int(active.size()) - 1))];
        schema::Psevk s;
        s.KAY_NUM = ++number;
        s.TARIH = d;
        s.YIL = year;
        s.KUR_ADI = QStringLiteral("Velmora Devlet Hastanesi");
        s.AD_SOY = p.full_name();
        s.YAK_DER = r.between(1, 5);
        s.HAS_AD = text::turkish_upper(QString::fromUtf8(r.pick(data::female_names()))) + u' ' + p.last;
        // For the relations 1 and 4 the name is drawn again, from the other sex than that of the
        // member of staff; the other relations keep the first draw.
        if (s.YAK_DER == 1 || s.YAK_DER == 4) s.HAS_AD = text::turkish_upper(QString::fromUtf8(r.pick(
                                                      p.male ? data::female_names() : data::male_names()))) + u' ' + p.last;
        put(s);
      }
    }
  }

  // Earlier states of some cadre records, as the record was copied at each change:
  // a year ago a step lower on every track, and today's.
  void write_cadre_snapshots(Random& r) {
    const db::TableDef& from = schema::Fpkad::def();
    const db::TableDef& to = schema::Ptpkad::def();
    std::vector<int> source;
    // Maps each column of the snapshot table to the column of the same name in the cadre table. A
    // name without a counterpart gives a negative index and is left null below.
    for (const auto& c : to.columns) source.push_back(from.column_index(c.name));
    auto at = [&](const char* name) { return to.column_index(QString::fromLatin1(name)); };
    TableWriter& out = writer(to);
    for (const schema::Fpkad& now : snapshot_rows_) {
      const QVariantList v = now.values();
      QVariantList row;
      for (int i : source) row.push_back(i >= 0 ? v.value(i) : QVariant());
      const QDate changed = opt_.today.addDays(-r.between(1, 300));
      QVariantList before = row;
      // The state of a year earlier: each step above 1 goes down by one while the degree stays,
      // and the three promotion dates move back one year. Dates that are not set remain so.
      for (const char* step : {"KAZ_KAD", "EME_KAD", "ODE_KAD"})
        if (const int k = at(step); before[k].toInt() > 1) before[k] = before[k].toInt() - 1;
      for (const char* date : {"KAZ_TAR", "EME_TAR", "ODE_TAR"})
        if (const int k = at(date); before[k].toDate().isValid()) before[k] = before[k].toDate().addYears(-1);
      const QDate earlier = changed.addYears(-1);
      for (auto [values, day] : {std::pair<QVariantList*, QDate>{&before, earlier}, {&row, changed}}) {
        // The key is the five-digit day number followed by seven digits of time: 8 o'clock is
        // 2880000 hundredths, written as 2880001. Up to 17 o'clock the figure keeps its seven
        // digits, so the keys sort by time.
        const int count = r.between(8 * 360000, 17 * 360000);  // hundredths of a second in office hours
        (*values)[at("KTS")] = QStringLiteral("%1%2").arg(text::day_number(day), 5, 10, QLatin1Char('0')).arg(count + 1, 7, 10,
                                                                                                       QLatin1Char('0'));
        (*values)[at("USERX")] = QString::fromLatin1(user_names[r.between(0, 5)]);
        (*values)[at("KAY_TAR")] = day;
        // The list is in the column order of the target table, as the writer expects, and so goes
        // to write() without a row object.
        out.write(*values);
      }
    }
  }

  // ------------------------------------------------------------ edge rows

  // The rows a department's data hold that no list may trip over: a cadre of a title the
  // title table no longer lists, a duty title 0, an education still in progress beside a
  // finished doctorate (of a working and of a departed academic), leavers typed in before
  // degrees and steps were recorded. Made from the rows above after every other row,
  // so everything else stays as it was.
  void write_edge_cases() {
    // The cases are cut from finished rows by query, so they depend on what the earlier steps
    // wrote and come after them. A small university may lack a suitable row, and the case is then
    // skipped.
    retired_title_cadre();
    duty_title_zero();
    course_beside_doctorate(false);
    course_beside_doctorate(true);
    leavers_without_degrees();
  }

  void edge_exec(const QString& sql, const db::Binds& binds = {}) {
    if (const int code = db_.exec(sql, binds); code != db::status::ok)
      throw Failure{code, sql + QStringLiteral(": ") + db_.driver_text()};
  }
  // The first row of `sql`, empty when there is none.
  QVariantList edge_row(const QString& sql, const db::Binds& binds = {}) {
    // Reads one row and drops the cursor. Having no row is a normal answer here, while any other
    // status ends the run.
    db::Cursor c = db_.query(sql, binds);
    const int code = c.next();
    if (code == db::status::ok) return c.row();
    if (code != db::status::end_of_data) throw Failure{code, sql + QStringLiteral(": ") + db_.driver_text()};
    return {};
  }

  // The first administrative working member of staff on a used cadre takes it over to a title
  // code the title table lacks (the highest free code of the office titles): the book, its
  // ledger and the free cadres move with the holder, so the book still adds up.
  void retired_title_cadre() {
    // Searches from 299 downwards for a code that no title has. It stays 0 if the whole range is
    // taken, and the method then changes nothing.
    int retired = 0;
    for (int code = 299; code > 200 && !retired; --code)
      if (std::none_of(data::titles().begin(), data::titles().end(), [&](const auto& t) { return t.code == code; }))
        retired = code;
    // The join makes sure that the person's cadre is in the book and has a holder to take away.
    // Guests are excluded by their number.
    const QVariantList p = edge_row(QStringLiteral(
        "SELECT f.SIC_NUM, f.KAD_ANA, f.KAD_ALT, f.KAD_ABD, f.KAD_UNV, f.KAD_DER, k.UNI FROM fpkad f JOIN fkad k ON "
        "k.ANA_K = f.KAD_ANA AND k.ALT_K = f.KAD_ALT AND k.ABD_K = f.KAD_ABD AND k.UNV_KOD = f.KAD_UNV AND "
        "k.KAD_DER = f.KAD_DER WHERE f.CAL_KOD = 1 AND f.KAD_UNV BETWEEN 201 AND 299 AND f.GOR_UNV = f.KAD_UNV "
        "AND k.KUL_SAY > 0 AND f.SIC_NUM < 100000 ORDER BY f.SIC_NUM"));
    if (!retired || p.isEmpty()) return;
    const qint64 sic = p[0].toLongLong();
    const db::Binds old = {{QStringLiteral(":a"), p[1]}, {QStringLiteral(":b"), p[2]}, {QStringLiteral(":c"), p[3]},
                           {QStringLiteral(":u"), p[4]}, {QStringLiteral(":d"), p[5]}};
    const QString key = QStringLiteral(" ANA_K = :a AND ALT_K = :b AND ABD_K = :c AND UNV_KOD = :u AND KAD_DER = :d");
    // The old cadre loses its holder and gains a vacancy, so its total stays the same. Its ledger
    // line is emptied next, found by the person's number together with the key.
    edge_exec(QStringLiteral("UPDATE fkad SET KUL_SAY = KUL_SAY - 1, BOS_SAY = BOS_SAY + 1 WHERE") + key, old);
    db::Binds ledger = old;
    ledger.push_back({QStringLiteral(":s"), sic});
    ledger.push_back({QStringLiteral(":none"), QString()});
    edge_exec(QStringLiteral("UPDATE pdef SET SIC_NUM = 0, AD_SOY = :none WHERE SIC_NUM = :s AND") + key, ledger);
    edge_exec(QStringLiteral("UPDATE fpkad SET KAD_UNV = :u, GOR_UNV = :u2 WHERE SIC_NUM = :s"),
              {{QStringLiteral(":u"), retired}, {QStringLiteral(":u2"), retired}, {QStringLiteral(":s"), sic}});
    // The new cadre has one post and it is taken. Book, ledger and allocation all get their row
    // with the new code, at the same degree and in the same unit.
    schema::Fkad k;
    k.ANA_K = p[1].toInt();
    k.ALT_K = p[2].toInt();
    k.ABD_K = p[3].toInt();
    k.UNV_KOD = retired;
    k.KAD_DER = p[5].toInt();
    k.SER_SAY = 1;
    k.KUL_SAY = 1;
    k.BOS_SAY = 0;
    k.BLO_SAY = 0;
    k.MD35 = 0;
    k.UNI = p[6].toInt();
    put(k);
    schema::Pdef d;
    d.ANA_K = k.ANA_K;
    d.ALT_K = k.ALT_K;
    d.ABD_K = k.ABD_K;
    // The class comes from the former title, as the new code is by definition unknown to
    // title_of(), which would throw.
    d.SIN_ADI = QString::fromUtf8(title_of(p[4].toInt()).service_class);
    d.UNV_KOD = retired;
    d.KAD_DER = k.KAD_DER;
    d.SIR_NUM = 1;
    d.SIC_NUM = sic;
    for (const Person& h : people_)
      if (h.sic == sic) d.AD_SOY = h.full_name();
    d.DAYANAK = QStringLiteral("Kadro Değişikliği (D.P.B.)");
    d.KTS = ++sic_sequence_;
    d.UNI = k.UNI;
    put(d);
    schema::Fser s;
    s.UNV_KOD = retired;
    s.KAD_DER = k.KAD_DER;
    s.SER_SAY = 1;
    s.TARIH = QDate(opt_.today.year(), 1, 1);
    put(s);
  }

  // The next working member of the office titles is on duty without a duty title.
  void duty_title_zero() {
    // Sorted downwards, so the choice starts from the opposite end to the one in
    // retired_title_cadre, which takes the lowest number.
    const QVariantList p = edge_row(QStringLiteral(
        "SELECT SIC_NUM FROM fpkad WHERE CAL_KOD = 1 AND KAD_UNV BETWEEN 201 AND 299 AND GOR_UNV = KAD_UNV AND "
        "SIC_NUM < 100000 ORDER BY SIC_NUM DESC"));
    if (!p.isEmpty()) edge_exec(QStringLiteral("UPDATE fpkad SET GOR_UNV = 0 WHERE SIC_NUM = :s"), {{QStringLiteral(":s"), p[0]}});
  }

  // The first assistant professor with a finished doctorate (or the first departed academic
  // with one) follows a bachelor's course that has not ended.
  void course_beside_doctorate(bool leaver) {
    // People who already have a study without an end are excluded, so the added one is their only
    // open row. Active staff and leavers are searched in different tables with different title
    // conditions.
    const QVariantList p = edge_row(
        QStringLiteral("SELECT x.SIC_NUM, e.BIT_TAR FROM %1 x JOIN fegi e ON e.SIC_NUM = x.SIC_NUM WHERE e.EGI_KOD = 15 "
                       "AND e.BIT_TAR IS NOT NULL AND x.KAD_UNV %2 AND x.SIC_NUM < 100000 AND NOT EXISTS (SELECT 1 FROM "
                       "fegi o WHERE o.SIC_NUM = x.SIC_NUM AND o.BIT_TAR IS NULL) ORDER BY x.SIC_NUM")
            .arg(leaver ? QStringLiteral("fterk") : QStringLiteral("fpkad"),
                 leaver ? QStringLiteral("BETWEEN 101 AND 199") : QStringLiteral("= 103")));
    if (p.isEmpty()) return;
    // write_education_row needs the planned person, so the number from the query is traced back to
    // people_.
    const Person* who = nullptr;
    for (const Person& h : people_)
      if (h.sic == p[0].toLongLong()) who = &h;
    if (!who) return;
    Study s;
    s.level = frame::education::bachelor;
    // Starts two years after the doctorate, but at least a year before today, so the course is
    // under way.
    s.start = std::min(p[1].toDate().addYears(2), opt_.today.addYears(-1));
    s.school = QStringLiteral("Anadolu Üniversitesi");
    s.faculty = QStringLiteral("Açıköğretim Fakültesi");
    s.department = QStringLiteral("İşletme");
    s.in_progress = true;
    // The last rows of all: a draw here changes no row before.
    write_education_row(*who, s);
  }

  // The two leavers of the lowest numbers were typed in before degrees and steps were kept.
  void leavers_without_degrees() {
    edge_exec(QStringLiteral(
        "UPDATE fterk SET KAD_DER = NULL, EME_DER = NULL, EME_KAD = NULL, KAZ_DER = NULL, KAZ_KAD = NULL, "
        "ODE_DER = NULL, ODE_KAD = NULL WHERE SIC_NUM IN (SELECT SIC_NUM FROM fterk WHERE SIC_NUM < 100000 "
        "ORDER BY SIC_NUM LIMIT 2)"));
  }

  // Rows numbered here must not collide with the numbers the screens draw later.
  void set_sequences() {
    // Pairs each sequence with the last number given out above. SICSATNUM covers both the posts
    // and the service-record lines.
    const std::pair<const char*, qint64> values[] = {
        {"SICSATNUM", sic_sequence_}, {"FEGISATNUM", education_number_}, {"FASKSATNUM", military_number_},
        {"POGSATNUM", outbox_number_}};
    for (const auto& [name, value] : values) {
      int code;
      if (db_.engine() == db::Engine::Postgres) {
        // With a default minimum of 1 setval would reject 0; a sequence from which nothing was
        // taken can stay as it is.
        if (value == 0) continue;
        db_.value(QStringLiteral("SELECT setval(CAST(:s AS regclass), :v)"),
                  {{QStringLiteral(":s"), QStringLiteral("personel.") + QString::fromLatin1(name).toLower()},
                   {QStringLiteral(":v"), value}},
                  &code);
      } else {
        // Without native sequences the numbers are kept in a table, where 0 is an ordinary value
        // and needs no exception.
        code = db_.exec(QStringLiteral("UPDATE personel_sequences SET value = :v WHERE name = :n"),
                        {{QStringLiteral(":v"), value}, {QStringLiteral(":n"), QString::fromLatin1(name)}});
      }
      if (code != db::status::ok) throw Failure{code, QString::fromLatin1(name) + QStringLiteral(": ") + db_.driver_text()};
    }
  }

  // An unpaid leave planned by write_buy_backs and written by write_leave. The birth date is set
  // only when the leave follows a birth.
  struct Unpaid {
    QDate from, to, birth;
  };

  db::Database& db_;
  // Declared before the random engines because members are initialised in this order and both rng_
  // and class_rng_ take their seed from the options.
  GeneratorOptions opt_;
  Random rng_;
  Random class_rng_{opt_.seed ^ 0x5eed0c1a55ULL};
  std::unique_ptr<Random> panel_rng_, relatives_rng_, books_rng_;
  Organisation org_;
  // holders_ and vacated_ point into this vector, so after write_people it must not be sorted,
  // extended or copied away.
  std::vector<Person> people_;
  // One set for the whole run, whichever stream draws the number. A longer or shorter list of
  // people can therefore also cause a redraw in a separate stream.
  std::unordered_set<std::uint64_t> tc_used_;
  std::map<QString, std::unique_ptr<TableWriter>> writers_;
  // The writers in order of first use, for counts(); they are owned by writers_.
  std::vector<TableWriter*> order_;
  // Active holders and recent leavers by cadre, filled in write_cadre_record and read in
  // write_cadres.
  std::map<CadreKey, std::vector<const Person*>> holders_, vacated_;
  std::map<CadreKey, int> md35_;
  std::map<qint64, std::vector<Unpaid>> unpaid_;
  std::vector<schema::Fpkad> snapshot_rows_;
  Ranges ranges_;
  std::unordered_set<qint64> abroad_;
  // The last number given out in each numbered register. They start at 0 and are raised before
  // use, so the first row has number 1.
  qint64 education_number_ = 0, military_number_ = 0, sic_sequence_ = 0, outbox_number_ = 0;
};

}  // namespace

// Reports failures through the result and not by throwing Failure. The rows are filled in on
// success alone; on any other path the result holds just the code and the text.
GeneratorResult generate_university(db::Database& db, const GeneratorOptions& options) {
  GeneratorResult result;
  // Checked before the database is touched. The date must be valid because nearly every date in
  // the plan is counted from it.
  if (options.staff_count < 1 || options.staff_count > max_staff_count || !options.today.isValid()) {
    result.code = db::status::driver_error;
    result.error = QStringLiteral("staff count must be 1..%1 and the date valid").arg(max_staff_count);
    return result;
  }
  int code = 0;
  // The identity table stands for the whole database: each generated person has a row there, so
  // one count tells whether a university has been generated or entered before.
  QVariant persons = db.value(QStringLiteral("SELECT COUNT(*) FROM ") + db.table_ref(schema::Pnk::def()), {}, &code);
  if (code != db::status::ok) {
    result.code = code;
    result.error = db.driver_text();
    return result;
  }
  if (persons.toLongLong() > 0) {
    result.code = db::status::duplicate_key;
    result.error = QStringLiteral("the database already holds %1 persons").arg(persons.toLongLong());
    return result;
  }
  // Everything from the first unit to the sequences belongs to this one transaction, so a run that
  // fails halfway leaves no partial university.
  db::Transaction tx(db, 30);
  if (tx.status() != db::status::ok) {
    result.code = tx.status();
    result.error = db.driver_text();
    return result;
  }
  // Created after the transaction and therefore destroyed before it: on an early return the
  // prepared statements are gone by the time the rollback takes place.
  Generator g(db, options);
  try {
    g.run();
  } catch (const Failure& f) {
    result.code = f.code;
    result.error = f.text;
    return result;  // the transaction rolls back
  }
  // The commit can fail as well, so its status becomes the result before the row counts are handed
  // out.
  result.code = tx.commit();
  if (result.code != db::status::ok) {
    result.error = db.driver_text();
    return result;
  }
  result.rows = g.counts();
  return result;
}

}  // namespace demo

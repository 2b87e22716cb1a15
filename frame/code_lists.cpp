#include "frame/code_lists.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <utility>

#include "frame/login_state.h"
#include "platform/text/text_utils.h"
#include "platform/text/turkish.h"
#include "platform/ui/prompt.h"

namespace frame {

using FT = FieldType;

// ================================================================ CodeList

int CodeList::field_index(const QString& name) const {
  for (size_t i = 0; i < fields_.size(); ++i)
    if (fields_[i].name == name) return int(i);
  return -1;
}

namespace {

// The value already has the form `fitted` gives it for the field. A typed null holds
// its type's empty value, which `fitted` replaces: empty texts and zeros are left to it.
bool has_form(const FieldDef& d, const QVariant& v) {
  const int id = v.metaType().id();
  if (d.type == FT::Text) {
    if (id != QMetaType::QString) return false;
    const QString& s = *static_cast<const QString*>(v.constData());
    return !s.isEmpty() && (d.width <= 0 || s.size() <= d.width) && !s.endsWith(QLatin1Char(' '));
  }
  if (d.type == FT::Real) return id == QMetaType::Double && *static_cast<const double*>(v.constData()) != 0;
  return id == QMetaType::LongLong && *static_cast<const qlonglong*>(v.constData()) != 0;
}

}  // namespace

QVariant CodeList::fitted(int field, const QVariant& v) const {
  const FieldDef& d = fields_[size_t(field)];
  // A value that already has the field's form is taken over directly: a login fits some
  // hundred thousand values, and the general conversions below go through QMetaType. A typed
  // null (PostgreSQL) holds its type's empty value, which is what they would give.
  const int id = v.metaType().id();
  if (d.type == FT::Text) {
    if (id == QMetaType::QString) {
      const QString& s = *static_cast<const QString*>(v.constData());
      if ((d.width <= 0 || s.size() <= d.width) && (s.isEmpty() || s.back() != u' ')) return QVariant(s);
    }
  } else if (d.type == FT::Real) {
    if (id == QMetaType::Double) return QVariant(*static_cast<const double*>(v.constData()));
    if (id == QMetaType::LongLong) return QVariant(double(*static_cast<const qlonglong*>(v.constData())));
  } else if (id == QMetaType::LongLong) {
    return QVariant(*static_cast<const qlonglong*>(v.constData()));
  } else if (id == QMetaType::Int) {
    return QVariant(qlonglong(*static_cast<const int*>(v.constData())));
  }
  if (d.type == FT::Text) {
    QString s = v.isNull() ? QString() : v.toString();
    if (d.width > 0 && s.size() > d.width) s.truncate(d.width);
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    s.truncate(n);
    return s;
  }
  if (d.type == FT::Real) return v.isNull() ? 0.0 : v.toDouble();
  // A whole-number field takes the whole part of a real, as the original's assignment does.
  if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float)
    return QVariant(qlonglong(std::trunc(v.toDouble())));
  return QVariant(v.isNull() ? qlonglong(0) : v.toLongLong());
}

void CodeList::append(const QVariantList& values) {
  const qsizetype n = qsizetype(fields_.size());
  QVariantList row;
  row.reserve(n);
  const qsizetype given = std::min(n, values.size());
  for (qsizetype i = 0; i < given; ++i) row.append(fitted(int(i), values.at(i)));
  for (qsizetype i = given; i < n; ++i) {
    switch (fields_[size_t(i)].type) {
      case FT::Text: row.append(QVariant(QString())); break;
      case FT::Real: row.append(QVariant(0.0)); break;
      default: row.append(QVariant(qlonglong(0))); break;
    }
  }
  rows_.push_back(std::move(row));
}

void CodeList::append(QVariantList&& values) {
  // An entry built for the list is fitted where it stands: most of its values have
  // their field's form already, and a login appends some hundred thousand of them.
  const qsizetype n = qsizetype(fields_.size());
  if (values.size() > n) values.resize(n);
  for (qsizetype i = 0; i < values.size(); ++i)
    if (!has_form(fields_[size_t(i)], values.at(i))) values[i] = fitted(int(i), values.at(i));
  values.reserve(n);
  for (qsizetype i = values.size(); i < n; ++i) {
    switch (fields_[size_t(i)].type) {
      case FT::Text: values.append(QVariant(QString())); break;
      case FT::Real: values.append(QVariant(0.0)); break;
      default: values.append(QVariant(qlonglong(0))); break;
    }
  }
  rows_.push_back(std::move(values));
}

void CodeList::sort_by(const QString& field) {
  int f = field_index(field);
  if (f < 0 || rows_.size() < 2) return;
  std::vector<size_t> order(rows_.size());
  std::iota(order.begin(), order.end(), size_t(0));
  if (fields_[size_t(f)].type == FT::Text) {
    // Each entry's place in Turkish order, found once: a staff list of 20,000 names sorts in milliseconds.
    std::vector<QString> texts;
    texts.reserve(rows_.size());
    for (const auto& r : rows_) texts.push_back(r.at(f).toString());
    const std::vector<int> place = text::turkish_ranks(texts);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return place[a] < place[b]; });
  } else {
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return rows_[a].at(f).toDouble() < rows_[b].at(f).toDouble(); });
  }
  std::vector<QVariantList> sorted;
  sorted.reserve(rows_.size());
  for (size_t i : order) sorted.push_back(std::move(rows_[i]));
  rows_ = std::move(sorted);
}

QVariant CodeList::value(int row, int field) const {
  if (row < 0 || row >= size() || field < 0 || field >= int(fields_.size())) return {};
  return rows_[size_t(row)].at(field);
}

void CodeList::set_value(int row, const QString& field, const QVariant& v) {
  const int f = field_index(field);
  if (row < 0 || row >= size() || f < 0) return;
  rows_[size_t(row)][f] = fitted(f, v);
}

int CodeList::find(const QString& field, const QVariant& v) const {
  int f = field_index(field);
  if (f < 0) return -1;
  bool text = fields_[size_t(f)].type == FT::Text;
  for (int i = 0; i < size(); ++i) {
    const QVariant& x = rows_[size_t(i)].at(f);
    if (text ? x.toString() == v.toString() : x.toDouble() == v.toDouble()) return i;
  }
  return -1;
}

QString CodeList::text_of(double code, const QString& text_field, const QString& code_field) const {
  int i = find(code_field, code);
  return i < 0 ? QString() : text(i, text_field);
}

// ================================================================ declarations

namespace {

enum class Src { none, MANA, MANA2, KOD1, KOD2, DEG1, DEG2, DEG3 };
enum class Blank { none, leading, trailing };
enum class Extra { none, zero_text_first, officials, class_ranges, profile_headers };

struct Col {
  const char* name;
  FT type;
  int width;
  Src src;
};

// A loader of the code table is a declaration: its group, its fields and where they come from.
struct KodlarLoader {
  const char* loader;
  const char* list;
  int pkod;
  int group;
  std::vector<Col> cols;
  Blank blank = Blank::none;
  const char* sort_by = nullptr;
  Extra extra = Extra::none;
};

const std::vector<KodlarLoader>& kodlar_loaders() {
  using enum Src;
  const auto lead = Blank::leading, trail = Blank::trailing, none_ = Blank::none;
  static const std::vector<KodlarLoader> t = {
      {"load_yak_queue", "YAKQ", 1, 19, {{"MANA", FT::Text, 20, MANA}, {"KOD", FT::Byte, 0, KOD2}}, lead},
      {"load_course_queue2", "KURQUE", 1, 19, {{"KOD", FT::Short, 0, KOD2}, {"MANA", FT::Text, 60, MANA}}},
      {"load_referral_queue", "SEVQUE", 1, 11, {{"KOD", FT::Short, 0, KOD2}, {"MANA", FT::Text, 10, MANA}}},
      {"load_leave_code_queue", "IZKODQ", 1, 13, {{"MANA", FT::Text, 90, MANA}, {"KOD", FT::Short, 0, KOD2}}, trail,
       "MANA"},
      {"load_leave_queue", "IZIQUE", 1, 13, {{"KOD", FT::Short, 0, KOD2}, {"MANA", FT::Text, 60, MANA}}},
      {"load_course_queue", "KURQ", 1, 22, {{"MANA", FT::Text, 45, MANA}, {"KOD", FT::Real, 0, KOD2}}, trail, "MANA"},
      {"load_title_name_queue", "UNVADIQUE", 1, 25, {{"UNVADI", FT::Text, 40, MANA}}},
      {"load_signatory_title_queue", "officials_queue", 1, 25,
       {{"AD", FT::Text, 50, MANA2}, {"UNVAN", FT::Text, 50, MANA}, {"KOD", FT::Real, 0, KOD2},
        {"SIC_NUM", FT::Real, 0, none}},
       lead},
      {"load_approval_queue", "ONAYQUE", 1, 26, {{"KOD", FT::Short, 0, KOD2}, {"MANA", FT::Text, 50, MANA}}},
      {"load_ad_queue", "ADQUE", 1, 26, {{"AD", FT::Text, 40, MANA}}},
      {"load_kim_queue", "KIMQ", 1, 31, {{"MANA", FT::Text, 90, MANA}, {"KOD", FT::Short, 0, KOD2}}, lead},
      {"load_start_reason_queue", "BASNEDQ", 1, 36, {{"MANA", FT::Text, 40, MANA}, {"KOD", FT::Short, 0, KOD2}},
       lead},
      {"load_union_queue", "SENQ", 1, 39,
       {{"AD", FT::Text, 40, MANA}, {"KOL", FT::Real, 0, DEG3}, {"KOD", FT::Real, 0, KOD2}}, lead},
      {"load_duty_queue", "GOREVQ", 1, 41, {{"GOREV", FT::Text, 40, MANA}}, none_, "GOREV"},
      {"load_fb_queue", "FBQ", 1, 43, {{"MANA", FT::Text, 50, MANA}}, none_, "MANA"},
      {"load_payment_section_queue", "ODESEKQ", 1, 46, {{"MANA", FT::Text, 60, MANA}, {"KOD", FT::Short, 0, KOD2}},
       lead, "MANA"},
      {"load_nsa_queue", "NSAQ", 1, 49, {{"MANA", FT::Text, 100, MANA}, {"KOD", FT::Real, 0, KOD2}}, lead},
      {"load_faculty_code_queue", "KODFAKQ", 1, 51, {{"AD", FT::Text, 30, MANA}, {"KOD", FT::Real, 0, none}}, none_,
       "AD"},
      {"load_department_queue", "BOLQ", 1, 52, {{"AD", FT::Text, 30, MANA}}, none_, "AD"},
      {"load_start_letter_queue", "GBYQ", 1, 56, {{"MANA", FT::Text, 70, MANA}, {"KOD", FT::Byte, 0, KOD2}}, trail,
       "MANA"},
      {"load_code63_queue", "QQ63", 1, 63, {{"MANA", FT::Text, 100, MANA}, {"KOD", FT::Real, 0, KOD2}}, none_,
       nullptr, Extra::zero_text_first},
      {"load_code67_queue", "QQ67", 1, 67, {{"MANA", FT::Text, 100, MANA}, {"KOD", FT::Short, 0, KOD2}}, lead},
      {"load_duty_period_queue", "GORDAYQ", 1, 68, {{"MANA", FT::Text, 100, MANA}, {"KOD", FT::Real, 0, KOD2}},
       lead},
      {"load_category_section_queue", "KATSEKQ", 1, 71,
       {{"MANA", FT::Text, 100, MANA}, {"KOD", FT::Real, 0, KOD2}}, trail, "MANA"},
      {"load_duty_opening_queue", "GRVACIQ", 1, 72, {{"MANA", FT::Text, 100, MANA}, {"KOD", FT::Short, 0, KOD2}},
       lead},
      {"load_code78_queue", "QQ78", 1, 78, {{"MANA", FT::Text, 100, MANA}, {"KOD", FT::Short, 0, KOD2}}, lead},
      {"load_code79_queue", "QQ79", 1, 79,
       {{"MANA", FT::Text, 100, MANA}, {"ESAYI", FT::Text, 80, MANA2}, {"MAKAM", FT::Real, 0, DEG1},
        {"OAD", FT::Text, 80, none}, {"OUNV", FT::Text, 80, none}, {"KOD", FT::Short, 0, KOD2}},
       lead, "MANA", Extra::officials},
      {"load_ek_queue", "EKQ", 1, 83, {{"MANA", FT::Text, 30, MANA}, {"KOD", FT::Short, 0, KOD2}}, trail, "MANA"},
      {"load_unit_head_queue", "BIRIMKHQ", 1, 84, {{"MANA", FT::Text, 90, MANA}, {"KOD", FT::Real, 0, KOD1}}, lead,
       "MANA"},
      {"load_day_queue", "DAYQ", 1, 88, {{"AD", FT::Text, 90, MANA}, {"KOD", FT::Real, 0, KOD2}}, lead, "AD"},
      {"load_code89_queue", "QQ89", 1, 89, {{"KOD", FT::Real, 0, KOD2}, {"MANA", FT::Text, 45, MANA}}, trail, "KOD"},
      {"load_letter_count_queue", "YAZSAYQ", 1, 94,
       {{"MANA", FT::Text, 90, MANA}, {"MANA2", FT::Text, 90, MANA2}, {"KOD", FT::Real, 0, KOD1}}, lead, "MANA"},
      {"load_sdp_queue", "SDPQ", 1, 95,
       {{"MANA1", FT::Text, 60, MANA}, {"MANA2", FT::Text, 60, MANA2}, {"KOD", FT::Short, 0, KOD2}}, lead},
      {"load_sindim_queue", "SINDIMQ", 1, 98,
       {{"SINIF", FT::Text, 5, MANA}, {"UNV1", FT::Real, 0, DEG1}, {"UNV2", FT::Real, 0, DEG2}}, none_, nullptr,
       Extra::class_ranges},
      {"load_user_paraf_queue", "KULPRFQ", 1, 0, {{"MANA", FT::Text, 40, MANA}, {"KOD", FT::Short, 0, KOD1}}, lead,
       "MANA", Extra::profile_headers},
      {"load_code150_queue", "QQ150", 1, 150,
       {{"AD1", FT::Text, 60, MANA}, {"AD2", FT::Text, 60, MANA2}, {"KOD", FT::Real, 0, KOD2},
        {"FLG", FT::Byte, 0, none}},
       none_, "AD1"},
      {"load_program_code_queue", "PKODQ", 50, 1, {{"KOD2", FT::Byte, 0, KOD2}, {"MANA", FT::Text, 101, MANA}}},
      {"load_user_status_queue", "USRSTQ", 50, 2, {{"KOD2", FT::Byte, 0, KOD2}, {"MANA", FT::Text, 101, MANA}}},
  };
  return t;
}

std::vector<FieldDef> fields_of(const std::vector<Col>& cols) {
  std::vector<FieldDef> out;
  for (const Col& c : cols) out.push_back({QString::fromLatin1(c.name), c.type, c.width});
  return out;
}

// The numbered lists of load_all_code_queues: groups, layout, text column, blank entry, sort field.
struct QqGroup {
  std::vector<int> groups;
  int text_width;
  FT code_type;
  bool flag;  // the layout has a FLG byte
  Src text;
  bool blank;
  const char* sort_by;
  bool filled = true;  // false: emptied, maybe given its blank entry and sorted, but receives no rows
};

std::vector<int> range(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> v;
  for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
  return v;
}

constexpr int qq602 = 602;  // QQ602: group 60 by its second text

const std::vector<QqGroup>& qq_groups() {
  using enum Src;
  static const std::vector<QqGroup> t = {
      {{1}, 30, FT::Short, true, MANA, true, "KOD"},
      {{2}, 90, FT::Byte, true, MANA, true, "KOD"},
      {{3, 4, 5, 7, 10, 12}, 90, FT::Byte, true, MANA, true, "MANA"},
      {{6, 8}, 90, FT::Short, true, MANA, true, "MANA"},
      {{9}, 5, FT::Short, true, MANA, true, "MANA"},
      {join({{11, 13, 14}, range(16, 19), range(21, 25), range(27, 31)}), 99, FT::Byte, true, MANA, true, "MANA"},
      {{26}, 99, FT::Byte, true, MANA, true, "MANA", false},
      {{15}, 99, FT::Byte, true, MANA, true, "KOD"},
      {{20}, 100, FT::Short, false, MANA, true, "MANA"},
      {{32}, 180, FT::Short, false, MANA, true, "MANA"},
      {{33, 36, 37, 38, 39}, 180, FT::Short, false, MANA, false, "MANA"},
      {{34}, 180, FT::Short, false, MANA, true, nullptr},
      {{35}, 180, FT::Real, false, MANA, false, "MANA"},
      {{40, 44, 50}, 100, FT::Real, false, MANA, false, "MANA"},
      {{53, 57, 98, 230, 231, 235, 240}, 100, FT::Real, false, MANA, true, "MANA"},
      {{54}, 100, FT::Short, false, MANA, false, "MANA"},
      {{55}, 60, FT::Byte, true, MANA, false, "MANA"},
      {{58}, 100, FT::Real, false, MANA, true, nullptr},
      {{60}, 100, FT::Real, false, MANA, true, "MANA"},
      {{qq602}, 100, FT::Real, false, MANA2, true, "MANA"},
      {{63}, 100, FT::Real, false, MANA, false, nullptr},
      {{64}, 100, FT::Real, false, MANA2, true, "KOD"},
      {{67, 78}, 100, FT::Short, false, MANA, false, nullptr},
      // Second addressee lines of the letters: kept in code order, as the user numbered them.
      {{80}, 100, FT::Real, false, MANA, false, nullptr},
      {{89}, 45, FT::Real, false, MANA, false, "MANA"},
      {{210, 211, 212}, 100, FT::Real, false, MANA, true, nullptr},
      {{232}, 100, FT::Real, false, MANA, false, "MANA", false},
      {range(68, 77), 100, FT::Short, false, MANA, false, nullptr, false},
  };
  return t;
}

// Every list that load_all_code_queues empties.
const std::vector<int>& qq_emptied() {
  static const std::vector<int> t =
      join({range(1, 60), {qq602}, range(61, 100), {230, 231, 232, 235, 240, 210, 211, 212}});
  return t;
}

std::vector<FieldDef> qq_fields(const QqGroup& g) {
  std::vector<FieldDef> f{{"MANA", FT::Text, g.text_width}, {"KOD", g.code_type, 0}};
  if (g.flag) f.push_back({"FLG", FT::Byte, 0});
  return f;
}

// Layouts of the unit, title, reason-code, cadre and staff lists.
struct Layout {
  CodeList CodeLists::*list;
  const char* name;
  std::vector<FieldDef> fields;
};

std::vector<FieldDef> tree_fields(int width) {
  return {{"HIZ_ADI", FT::Text, width}, {"STY", FT::Byte, 0}, {"ANA_H", FT::Real, 0}, {"ALT_H", FT::Real, 0},
          {"ABD_H", FT::Real, 0}};
}

std::vector<FieldDef> coloured_fields() {
  return {{"HIZ_KOD", FT::Text, 50}, {"CNFG", FT::Long, 0},     {"CNBG", FT::Long, 0},     {"CSFG", FT::Long, 0},
          {"CSBG", FT::Long, 0},     {"ANA_H", FT::Real, 0},    {"ALT_H", FT::Real, 0},    {"ABD_H", FT::Real, 0},
          {"ANA_ADI", FT::Text, 50}, {"ALT_ADI", FT::Text, 50}, {"ABD_ADI", FT::Text, 50}};
}

std::vector<FieldDef> reason_fields(int width) {
  return {{"MANA", FT::Text, width}, {"KOD", FT::Real, 0},  {"AKD", FT::Text, 1},  {"IDA", FT::Text, 1},
          {"NEV", FT::Real, 0},      {"BAS", FT::Byte, 0},  {"BIT", FT::Byte, 0},  {"TTAR", FT::Byte, 0},
          {"STY1", FT::Byte, 0},     {"ISL", FT::Real, 0}};
}

std::vector<FieldDef> title_fields(const char* extra = nullptr) {
  std::vector<FieldDef> f{{"AD", FT::Text, 50},
                          {"KOD", FT::Real, 0},
                          {"GEN_KOD", FT::Real, 0},
                          {"SIN_ADI", FT::Text, 3},
                          {"XYZ_KOD", FT::Real, 0}};
  if (extra) f.push_back({QString::fromLatin1(extra), FT::Byte, 0});
  return f;
}

const std::vector<Layout>& layouts() {
  using C = CodeLists;
  static const std::vector<Layout> t = {
      {&C::UNVQUE, "UNVQUE",
       {{"UNV_KOD", FT::Short, 0},
        {"UNV_ADI", FT::Text, 40},
        {"GEN_KOD", FT::Real, 0},
        {"SIN_ADI", FT::Text, 3},
        {"XYZ_KOD", FT::Real, 0}}},
      {&C::UNVANQUE, "UNVANQUE",
       {{"UNV_KOD", FT::Short, 0},
        {"SIN_ADI", FT::Text, 3},
        {"UNV_ADI", FT::Text, 80},
        {"GEN_KOD", FT::Real, 0},
        {"XYZ_KOD", FT::Real, 0},
        {"UNV_ADI2", FT::Text, 40},
        {"UNV_ADI3", FT::Text, 40},
        {"ST", FT::Real, 0},
        {"SEN", FT::Real, 0}}},
      {&C::UNVQ, "UNVQ", title_fields()},
      {&C::UNVTUMQ, "UNVTUMQ", title_fields("STY1")},
      {&C::IDUNQ, "IDUNQ", title_fields("FLG")},
      {&C::IDGORQ, "IDGORQ",
       {{"MANA", FT::Text, 40}, {"KOD", FT::Real, 0}, {"XYZ_KOD", FT::Real, 0}, {"SEN", FT::Real, 0},
        {"FLG", FT::Byte, 0}}},
      {&C::MYOQ, "MYOQ",
       {{"ANA_H", FT::Real, 0}, {"ALT_H", FT::Real, 0}, {"ABD_H", FT::Real, 0}, {"HIZ_ADI", FT::Text, 40},
        {"FLG", FT::Byte, 0}, {"ST1", FT::Byte, 0}}},
      {&C::FAKQ, "FAKQ", {{"AD", FT::Text, 30}, {"KOD", FT::Real, 0}}},
      {&C::ANAQ, "ANAQ",
       {{"MANA", FT::Text, 60}, {"ANA_H", FT::Real, 0}, {"ANA_HX", FT::Real, 0}, {"UNI", FT::Real, 0}}},
      {&C::HANAKODQUE, "HANAKODQUE", {{"KOD", FT::Real, 0}, {"MANA", FT::Text, 40}, {"FLG", FT::Byte, 0}}},
      {&C::HANAQUE, "HANAQUE", {{"HIZ_KOD", FT::Text, 45}}},
      {&C::main_unit_flag_queue, "main_unit_flag_queue",
       {{"ANA_H", FT::Real, 0}, {"ALT_H", FT::Real, 0}, {"ABD_H", FT::Real, 0}, {"HIZ_ADI", FT::Text, 30},
        {"FLG", FT::Byte, 0}, {"UNI", FT::Real, 0}, {"ST1", FT::Byte, 0}}},
      {&C::HIZADQUE, "HIZADQUE", {{"HIZ_ADI", FT::Text, 45}}},
      {&C::EVRADQ, "EVRADQ",
       {{"EVRAD", FT::Text, 100}, {"ANA_H", FT::Real, 0}, {"ALT_H", FT::Real, 0}, {"ABD_H", FT::Real, 0}}},
      {&C::IDAQUE, "IDAQUE", {{"MANA", FT::Text, 30}, {"KOD", FT::Real, 0}}},
      {&C::AKDQUE, "AKDQUE", {{"MANA", FT::Text, 30}, {"KOD", FT::Real, 0}}},
      {&C::IDAQUE2, "IDAQUE2", tree_fields(50)},
      {&C::AKDQUE2, "AKDQUE2", tree_fields(50)},
      {&C::HIZ123Q, "HIZ123Q", tree_fields(40)},
      {&C::HXQ, "HXQ",
       {{"HIZ_ADI", FT::Text, 40}, {"TREELEVEL", FT::Long, 0}, {"ANA_H", FT::Real, 0}, {"ALT_H", FT::Real, 0},
        {"ABD_H", FT::Real, 0}, {"BD_H", FT::Real, 0}, {"UNI", FT::Real, 0}}},
      // KOD has room for codes of three digits, which the two-digit texts do not cut.
      {&C::HIZMETQUE, "HIZMETQUE",
       {{"KOD", FT::Text, 9},     {"TREELEVEL", FT::Long, 0}, {"HIZ_ADI", FT::Text, 40}, {"IDR", FT::Text, 1},
        {"AKD", FT::Text, 1},     {"ST1", FT::Text, 1},       {"ST2", FT::Text, 1},      {"ST3", FT::Text, 1},
        {"ANA_H", FT::Real, 0},   {"ALT_H", FT::Real, 0},     {"ABD_H", FT::Real, 0},    {"ANA_HX", FT::Real, 0},
        {"OGR", FT::Byte, 0},     {"AKT", FT::Byte, 0},       {"KISAD", FT::Text, 50},   {"EVRAD", FT::Text, 100},
        {"UNI", FT::Real, 0}}},
      {&C::HISCQUE, "HISCQUE", coloured_fields()},
      {&C::HQUE, "HQUE", coloured_fields()},
      {&C::HIZQUE, "HIZQUE", {{"ANA_H", FT::Byte, 0}, {"HIZ_ADI", FT::Text, 40}}},
      {&C::HICTUMQ, "HICTUMQ", reason_fields(120)},
      {&C::HICQ, "HICQ", reason_fields(90)},
      {&C::HICAKDQ, "HICAKDQ", reason_fields(120)},
      {&C::HICIDAQ, "HICIDAQ", reason_fields(120)},
      {&C::HICKODQ, "HICKODQ", reason_fields(90)},
      {&C::KQ, "KQ",
       {{"ANA_K", FT::Real, 0},       {"ALT_K", FT::Real, 0},    {"ABD_K", FT::Real, 0},    {"UNV_KOD", FT::Short, 0},
        {"KAD_DER", FT::Short, 0},    {"SER_SAY", FT::Short, 0}, {"KUL_SAY", FT::Short, 0}, {"BOS_SAY", FT::Short, 0},
        {"BLO_SAY", FT::Short, 0},    {"UNV_ADI", FT::Text, 40}, {"REZ", FT::Text, 90},     {"MD35", FT::Real, 0},
        {"ANA_ADI", FT::Text, 50},    {"ALT_ADI", FT::Text, 50}, {"ABD_ADI", FT::Text, 50},
        {"UNV_GEN_KOD", FT::Real, 0}, {"UNI", FT::Real, 0}}},
      {&C::ADSOYQUE, "ADSOYQUE",
       {{"SIC_NUM", FT::Long, 0}, {"STAT", FT::Text, 1}, {"ADSOY", FT::Text, 45}, {"UNV_ADI", FT::Text, 45},
        {"KAD_ANA", FT::Real, 0}, {"KAD_ADI", FT::Text, 45}, {"GOR_ANA", FT::Real, 0}, {"GOR_ADI", FT::Text, 45}}},
  };
  return t;
}

// Lists of the code table by name, for find().
const std::map<QString, CodeList CodeLists::*>& kodlar_members() {
  using C = CodeLists;
  static const std::map<QString, CodeList C::*> t = {
      {"YAKQ", &C::YAKQ},         {"KURQUE", &C::KURQUE},   {"SEVQUE", &C::SEVQUE},
      {"IZKODQ", &C::IZKODQ},     {"IZIQUE", &C::IZIQUE},   {"KURQ", &C::KURQ},
      {"UNVADIQUE", &C::UNVADIQUE}, {"officials_queue", &C::officials_queue}, {"ONAYQUE", &C::ONAYQUE},
      {"ADQUE", &C::ADQUE},       {"KIMQ", &C::KIMQ},       {"BASNEDQ", &C::BASNEDQ},
      {"SENQ", &C::SENQ},         {"GOREVQ", &C::GOREVQ},   {"FBQ", &C::FBQ},
      {"ODESEKQ", &C::ODESEKQ},   {"NSAQ", &C::NSAQ},       {"KODFAKQ", &C::KODFAKQ},
      {"BOLQ", &C::BOLQ},         {"GBYQ", &C::GBYQ},       {"GORDAYQ", &C::GORDAYQ},
      {"KATSEKQ", &C::KATSEKQ},   {"GRVACIQ", &C::GRVACIQ}, {"EKQ", &C::EKQ},
      {"BIRIMKHQ", &C::BIRIMKHQ}, {"DAYQ", &C::DAYQ},       {"YAZSAYQ", &C::YAZSAYQ},
      {"SDPQ", &C::SDPQ},         {"SINDIMQ", &C::SINDIMQ}, {"KULPRFQ", &C::KULPRFQ},
      {"PKODQ", &C::PKODQ},       {"USRSTQ", &C::USRSTQ},
  };
  return t;
}

CodeList CodeLists::*kodlar_member(const QString& name) {
  const auto& t = kodlar_members();
  auto it = t.find(name);
  return it == t.end() ? nullptr : it->second;
}

int qq_number(const QString& name) {
  if (!name.startsWith(QLatin1String("QQ"))) return -1;
  bool ok = false;
  int n = name.mid(2).toInt(&ok);
  return ok ? n : -1;
}

}  // namespace

// ================================================================ CodeLists

CodeLists::CodeLists() {
  for (int n : qq_emptied()) QQ[n] = CodeList({{"MANA", FT::Text, 100}, {"KOD", FT::Real, 0}});
  for (const QqGroup& g : qq_groups())
    for (int n : g.groups) QQ[n] = CodeList(qq_fields(g));
  for (const KodlarLoader& k : kodlar_loaders()) {
    QString name = QString::fromLatin1(k.list);
    if (int n = qq_number(name); n > 0)
      QQ[n] = CodeList(fields_of(k.cols));
    else
      this->*kodlar_member(name) = CodeList(fields_of(k.cols));
  }
  for (const Layout& l : layouts()) this->*(l.list) = CodeList(l.fields);
}

const CodeList& CodeLists::qq(int n) const {
  static const CodeList none;
  auto it = QQ.find(n);
  return it == QQ.end() ? none : it->second;
}

CodeList* CodeLists::find(const QString& name) {
  if (int n = qq_number(name); n > 0) {
    auto it = QQ.find(n);
    return it == QQ.end() ? nullptr : &it->second;
  }
  if (auto m = kodlar_member(name)) return &(this->*m);
  for (const Layout& l : layouts())
    if (name == QLatin1String(l.name)) return &(this->*(l.list));
  return nullptr;
}

const CodeList* CodeLists::find(const QString& name) const { return const_cast<CodeLists*>(this)->find(name); }

QStringList CodeLists::names() const {
  QStringList n;
  for (const auto& [number, list] : QQ) n << QStringLiteral("QQ%1").arg(number);
  for (const auto& [name, member] : kodlar_members()) n << name;
  for (const Layout& l : layouts()) n << QString::fromLatin1(l.name);
  return n;
}

const schema::Kodlar* CodeLists::code_row(int pkod, int kod1, int kod2) const {
  auto it = codes_.find({pkod, kod1, kod2});
  return it == codes_.end() ? nullptr : &it->second;
}

const schema::Funv* CodeLists::title_row(int code) const {
  auto it = titles_.find(code);
  return it == titles_.end() ? nullptr : &it->second;
}

const schema::Funv* CodeLists::title_by_gen_code(qint64 gen_code) const {
  auto it = title_by_gen_.find(gen_code);
  return it == title_by_gen_.end() ? nullptr : title_row(it->second);
}

const schema::Fhiz* CodeLists::unit_row(int main, int sub, int department) const {
  auto it = units_.find({main, sub, department});
  return it == units_.end() ? nullptr : &it->second;
}

const schema::Hickod* CodeLists::reason_row(int code) const {
  auto it = reasons_.find(code);
  return it == reasons_.end() ? nullptr : &it->second;
}

// ================================================================ loaders

namespace {

// One source table as read for the loaders: every row in one statement, in the
// order the loaders list them; a failed read is remembered with its code.
template <class Row>
struct SourceTable {
  bool read = false;
  int code = 0;
  QString file, text;
  std::vector<Row> rows;
};

// The rows a loader keeps of a source table, in the table's order, without copies.
template <class Row>
class Picked {
 public:
  struct It {
    typename std::vector<const Row*>::const_iterator i;
    const Row& operator*() const { return **i; }
    It& operator++() {
      ++i;
      return *this;
    }
    bool operator!=(const It& o) const { return i != o.i; }
  };
  It begin() const { return {rows.begin()}; }
  It end() const { return {rows.end()}; }
  bool empty() const { return rows.empty(); }
  const Row& front() const { return *rows.front(); }
  const Row& back() const { return *rows.back(); }
  std::vector<const Row*> rows;
};

}  // namespace

// The login's loaders build their 65 lists from one read of each source table.
struct CodeSources {
  SourceTable<schema::Kodlar> kodlar;
  SourceTable<schema::Fhiz> fhiz;
  SourceTable<schema::Funv> funv;
  SourceTable<schema::Hickod> hickod;
};

struct ListLoading {
  using Db = db::Database;
  using Sources = CodeSources;

  // A failed read ends its loop; the list keeps what was read and the failure
  // is shown once per code and table, so a lost connection does not raise a
  // box for every list.
  static void report(CodeLists& l, Db& db, const QString& list, int code, const QString& file = {}) {
    LoadError e{list, code, db.failing_file().isEmpty() ? file : db.failing_file(), db.driver_text()};
    bool shown = std::any_of(l.load_errors.begin(), l.load_errors.end(),
                             [&](const LoadError& x) { return x.code == e.code && x.file == e.file; });
    l.load_errors.push_back(e);
    if (shown) return;
    QString text = db::error_message(code);
    if (text.isEmpty()) text = QStringLiteral("Hata..") + QString::number(code);
    ui::message(text + QLatin1Char(' ') + e.file);
  }

  // The rows Database::rows gives for the same statement.
  template <class Row>
  static std::vector<Row> read(CodeLists& l, Db& db, const QString& list, const QString& tail,
                               const db::Binds& binds = {}) {
    std::vector<Row> rows;
    const db::TableDef& t = Row::def();
    QString sql = QStringLiteral("SELECT ") + t.column_names().join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                  db.table_ref(t);
    if (!tail.isEmpty()) sql += QLatin1Char(' ') + tail;
    db::Cursor c = db.stream(sql, binds);
    int st;
    while ((st = c.next()) == db::status::ok) {
      ++l.rows_read;
      rows.emplace_back().read(c);
    }
    if (st != db::status::end_of_data) report(l, db, list, st, db.external_name(t));
    return rows;
  }

  static SourceTable<schema::Kodlar>& table(Sources& s, const schema::Kodlar*) { return s.kodlar; }
  static SourceTable<schema::Fhiz>& table(Sources& s, const schema::Fhiz*) { return s.fhiz; }
  static SourceTable<schema::Funv>& table(Sources& s, const schema::Funv*) { return s.funv; }
  static SourceTable<schema::Hickod>& table(Sources& s, const schema::Hickod*) { return s.hickod; }
  static QString source_order(const schema::Kodlar*) { return QStringLiteral("ORDER BY PKOD, KOD1, KOD2"); }
  // ANA_H last breaks the ties of the main-unit lists, which are ordered by ANA_HX, ANA_H.
  static QString source_order(const schema::Fhiz*) { return QStringLiteral("ORDER BY ANA_HX, ALT_H, ABD_H, ANA_H"); }
  static QString source_order(const schema::Funv*) { return QStringLiteral("ORDER BY XYZ_KOD, UNV_KOD"); }
  static QString source_order(const schema::Hickod*) { return QStringLiteral("ORDER BY KOD"); }

  // The rows of the source table that `keep` accepts, read from the database at the first
  // use in this set of sources. A failed read is reported for every list that needed it
  // (one box per code and table) and gives no rows.
  template <class Row, class Keep>
  static Picked<Row> pick(CodeLists& l, Db& db, Sources& s, const QString& list, Keep&& keep) {
    SourceTable<Row>& t = table(s, static_cast<const Row*>(nullptr));
    if (!t.read) {
      t.read = true;
      const std::vector<LoadError>::size_type before = l.load_errors.size();
      t.rows = read<Row>(l, db, list, source_order(static_cast<const Row*>(nullptr)));
      if (l.load_errors.size() > before) {
        t.code = l.load_errors.back().code;
        t.file = l.load_errors.back().file;
        t.text = l.load_errors.back().text;
        t.rows.clear();
      }
    } else if (t.code != 0) {
      l.load_errors.push_back({list, t.code, t.file, t.text});
    }
    Picked<Row> out;
    if (t.code != 0) return out;
    out.rows.reserve(t.rows.size());
    for (const Row& r : t.rows)
      if (keep(r)) out.rows.push_back(&r);
    return out;
  }

  static QVariant source(const schema::Kodlar& r, Src s) {
    switch (s) {
      case Src::none: return {};
      case Src::MANA: return r.MANA;
      case Src::MANA2: return r.MANA2;
      case Src::KOD1: return r.KOD1;
      case Src::KOD2: return r.KOD2;
      case Src::DEG1: return r.DEG1;
      case Src::DEG2: return r.DEG2;
      case Src::DEG3: return r.DEG3;
    }
    return {};
  }

  static void run_kodlar(CodeLists& l, Db& db, Sources& s, const KodlarLoader& k) {
    const QString name = QString::fromLatin1(k.list);
    CodeList& list = *l.find(name);
    list.clear();
    if (k.blank == Blank::leading) list.append_blank();
    if (k.extra == Extra::zero_text_first) list.append({QStringLiteral("0"), 0});

    const Picked<schema::Kodlar> rows = pick<schema::Kodlar>(l, db, s, name, [&k](const schema::Kodlar& r) {
      if (k.extra == Extra::profile_headers) return r.PKOD == 1 && r.KOD1 > 100 && r.KOD1 < 130 && r.KOD2 == 0;
      // The signing officials come with the addressees.
      if (k.extra == Extra::officials) return r.PKOD == 1 && (r.KOD1 == 25 || r.KOD1 == k.group);
      return r.PKOD == k.pkod && r.KOD1 == k.group;
    });

    std::map<qint64, const schema::Kodlar*> officials;
    if (k.extra == Extra::class_ranges) l.title_class_ranges.fill({});
    int ordinal = 0;
    for (const schema::Kodlar& r : rows) {
      if (k.extra == Extra::officials && r.KOD1 == 25) {
        officials[r.KOD2] = &r;
        continue;
      }
      if (k.extra != Extra::profile_headers && r.KOD2 == 0) continue;
      QVariantList v;
      for (const Col& c : k.cols) v << source(r, c.src);
      if (k.extra == Extra::officials) {
        // DEG1 names the signing official; 0 names nobody (it would be the group's header).
        qint64 official = qint64(std::trunc(r.DEG1));
        auto it = official != 0 ? officials.find(official) : officials.end();
        if (it != officials.end()) {
          v[3] = it->second->MANA2;
          v[4] = it->second->MANA;
        }
      }
      list.append(v);
      if (k.extra == Extra::class_ranges && ++ordinal <= int(l.title_class_ranges.size()))
        l.title_class_ranges[size_t(ordinal - 1)] = {r.DEG1, r.DEG2};
    }
    if (k.blank == Blank::trailing) list.append_blank();
    if (k.sort_by) list.sort_by(QString::fromLatin1(k.sort_by));
  }

  // The numbered lists do not all put the text first (QQ89 begins with its code).
  static void append_code(CodeList& list, const QVariant& text, qint64 code) {
    QVariantList v(qsizetype(list.fields().size()));
    v[list.field_index(QStringLiteral("MANA"))] = text;
    v[list.field_index(QStringLiteral("KOD"))] = code;
    list.append(v);
  }

  static void all_code_queues(CodeLists& l, Db& db, Sources& s) {
    std::map<int, std::vector<std::pair<int, Src>>> feeds;  // group -> (list, text)
    for (int n : qq_emptied()) l.QQ[n].clear();
    for (const QqGroup& g : qq_groups()) {
      for (int n : g.groups) {
        if (g.blank) l.QQ[n].append_blank();
        if (g.filled) feeds[n == qq602 ? 60 : n].push_back({n, g.text});
      }
    }

    const Picked<schema::Kodlar> rows =
        pick<schema::Kodlar>(l, db, s, QStringLiteral("QQ"), [](const schema::Kodlar& r) { return r.PKOD == 1; });
    // The same pass gives the lookups every code of system 1.
    l.codes_.clear();
    std::vector<const schema::Kodlar*> countries;
    for (const schema::Kodlar& r : rows) {
      l.codes_[{int(r.PKOD), int(r.KOD1), int(r.KOD2)}] = r;
      if (r.KOD2 == 0) continue;
      if (r.KOD1 == 62) countries.push_back(&r);
      auto it = feeds.find(int(r.KOD1));
      if (it == feeds.end()) continue;
      for (const auto& [n, text] : it->second) append_code(l.QQ[n], source(r, text), r.KOD2);
    }
    for (const QqGroup& g : qq_groups())
      if (g.sort_by)
        for (int n : g.groups) l.QQ[n].sort_by(QString::fromLatin1(g.sort_by));

    // Turkey first, then the countries in name order, Turkey's own row among them.
    CodeList& qq62 = l.QQ[62];
    qq62.append_blank();
    append_code(qq62, QStringLiteral("TÜRKİYE"), 160);
    CodeList countries_by_name = CodeList(qq62.fields());
    for (const schema::Kodlar* r : countries) append_code(countries_by_name, r->MANA, r->KOD2);
    countries_by_name.sort_by(QStringLiteral("MANA"));
    for (const QVariantList& v : countries_by_name.rows()) qq62.append(v);
  }

  // ------------------------------------------------------------ titles

  template <class Keep>
  static Picked<schema::Funv> titles(CodeLists& l, Db& db, Sources& s, const QString& list, Keep&& keep) {
    return pick<schema::Funv>(l, db, s, list, std::forward<Keep>(keep));
  }

  static void title_queue(CodeLists& l, Db& db, Sources& s) {
    l.UNVQUE.clear();
    for (const auto& r : titles(l, db, s, "UNVQUE", [](const schema::Funv& r) { return r.XYZ_KOD > 0; }))
      l.UNVQUE.append({r.UNV_KOD, r.UNV_ADI, r.GEN_KOD, r.SIN_ADI});
  }

  static void cadre_title_queue(CodeLists& l, Db& db, Sources& s) {
    // Every title is read, so the title lookups find the duty titles above 4000 as well.
    l.UNVANQUE.clear();
    l.titles_.clear();
    l.title_by_gen_.clear();
    for (const auto& r : titles(l, db, s, "UNVANQUE", [](const schema::Funv&) { return true; })) {
      l.titles_[int(r.UNV_KOD)] = r;
      l.title_by_gen_[r.GEN_KOD] = int(r.UNV_KOD);
      if (r.XYZ_KOD < 4000) l.UNVANQUE.append({r.UNV_KOD, r.SIN_ADI, r.UNV_ADI, r.GEN_KOD, r.XYZ_KOD});
    }
  }

  static void title_queues3(CodeLists& l, Db& db, Sources& s) {
    l.UNVQ.clear();
    l.UNVTUMQ.clear();
    l.IDUNQ.clear();
    l.UNVQ.append_blank();
    l.UNVTUMQ.append_blank();
    for (const auto& r :
         titles(l, db, s, "UNVQ", [](const schema::Funv& r) { return r.XYZ_KOD > 0 && r.XYZ_KOD < 4000; })) {
      QVariantList v{r.UNV_ADI, r.UNV_KOD, r.GEN_KOD, r.SIN_ADI, r.XYZ_KOD};
      l.UNVQ.append(v);
      l.UNVTUMQ.append(v + QVariantList{r.ST == 1 ? 1 : 2});
      l.IDUNQ.append(v + QVariantList{r.XYZ_KOD > 2000 && r.XYZ_KOD < 3000 ? 1 : 0});
    }
  }

  static void admin_duty_title_queue(CodeLists& l, Db& db, Sources& s) {
    l.IDGORQ.clear();
    for (const auto& r : titles(l, db, s, "IDGORQ", [](const schema::Funv& r) {
           return (r.XYZ_KOD > 2000 && r.XYZ_KOD < 2150) || (r.XYZ_KOD > 4000 && r.XYZ_KOD < 5000);
         }))
      l.IDGORQ.append({r.UNV_ADI, r.UNV_KOD, r.XYZ_KOD, r.SEN});
    l.IDGORQ.append_blank();
    l.IDGORQ.sort_by(QStringLiteral("MANA"));
  }

  static void title_code_bounds(CodeLists& l, Db& db, Sources& s) {
    l.title_code_bounds = {};
    auto rows = titles(l, db, s, "title_code_bounds", [](const schema::Funv& r) { return r.XYZ_KOD != 0; });
    if (rows.empty()) return;
    l.title_code_bounds.first = int(rows.front().UNV_KOD);
    l.title_code_bounds.last = int(rows.back().UNV_KOD);
  }

  // ------------------------------------------------------------ units

  enum class Shape { main, sub, department };
  // A zero sub-unit under a non-zero department has no shape of its own; it is listed as a department.
  static Shape shape(const schema::Fhiz& r) {
    if (r.ABD_H != 0) return Shape::department;
    return r.ALT_H == 0 ? Shape::main : Shape::sub;
  }
  static bool is_main(const schema::Fhiz& r) { return r.ALT_H == 0 && r.ABD_H == 0; }

  static QString two_digits(qint64 n) {
    return n >= 0 && n < 10 ? QStringLiteral("0") + QString::number(n) : QString::number(n);
  }

  static bool any_unit(const schema::Fhiz&) { return true; }

  // Active units in the order ANA_HX, ALT_H, ABD_H (main units: ANA_HX, ANA_H).
  template <class Keep = bool (*)(const schema::Fhiz&)>
  static Picked<schema::Fhiz> active_units(CodeLists& l, Db& db, Sources& s, const QString& list,
                                           Keep keep = &any_unit) {
    return pick<schema::Fhiz>(l, db, s, list, [&](const schema::Fhiz& r) { return r.AKT != 0 && keep(r); });
  }

  static void vocational_school_queue(CodeLists& l, Db& db, Sources& s) {
    l.MYOQ.clear();
    for (const auto& r : active_units(l, db, s, "MYOQ", [](const schema::Fhiz& r) { return r.ST1 == 1; }))
      l.MYOQ.append({r.ANA_H, r.ALT_H, r.ABD_H, r.HIZ_ADI, 1});
  }

  static void faculty_queue(CodeLists& l, Db& db, Sources& s) {
    l.FAKQ.clear();
    l.FAKQ.append_blank();
    for (const auto& r : active_units(l, db, s, "FAKQ", &is_main)) l.FAKQ.append({r.HIZ_ADI, r.ANA_H});
  }

  static void main_unit_queue2(CodeLists& l, Db& db, Sources& s) {
    l.ANAQ.clear();
    l.ANAQ.append_blank();
    for (const auto& r : active_units(l, db, s, "ANAQ", &is_main))
      l.ANAQ.append({r.HIZ_ADI, r.ANA_H, r.ANA_HX, r.UNI});
  }

  static void main_unit_code_queue(CodeLists& l, Db& db, Sources& s) {
    l.HANAKODQUE.clear();
    for (const auto& r : active_units(l, db, s, "HANAKODQUE", &is_main))
      l.HANAKODQUE.append({r.ANA_H, r.HIZ_ADI});
  }

  static void main_unit_queue(CodeLists& l, Db& db, Sources& s) {
    l.HANAQUE.clear();
    l.main_unit_code_first = 1;
    l.main_unit_code_last = 0;
    for (const auto& r : active_units(l, db, s, "HANAQUE", &is_main)) {
      l.HANAQUE.append({two_digits(r.ANA_H).leftJustified(8) + QLatin1Char(' ') + r.HIZ_ADI});
      l.main_unit_code_last = int(r.ANA_H);
    }
  }

  static void main_unit_flags(CodeLists& l, Db& db, Sources& s) {
    l.main_unit_flag_queue.clear();
    for (const auto& r : active_units(l, db, s, "main_unit_flag_queue", &is_main))
      l.main_unit_flag_queue.append({r.ANA_H, r.ALT_H, r.ABD_H, r.HIZ_ADI, r.AKT, r.UNI});
  }

  static void unit_name_queue(CodeLists& l, Db& db, Sources& s) {
    l.HIZADQUE.clear();
    for (const auto& r : active_units(l, db, s, "HIZADQUE")) l.HIZADQUE.append({r.HIZ_ADI});
  }

  static void document_code_queue(CodeLists& l, Db& db, Sources& s) {
    l.EVRADQ.clear();
    for (const auto& r : active_units(l, db, s, "EVRADQ"))
      if (!r.EVRAD.trimmed().isEmpty()) l.EVRADQ.append({r.EVRAD, r.ANA_H, r.ALT_H, r.ABD_H});
    l.EVRADQ.append_blank();
    l.EVRADQ.sort_by(QStringLiteral("EVRAD"));
  }

  static void unit_code_names(CodeList& list, const Picked<schema::Fhiz>& rows) {
    list.clear();
    for (const auto& r : rows) {
      // "ANA ALT ABD name", put together in one pass.
      QString text;
      text.reserve(r.HIZ_ADI.size() + 16);
      text += QString::number(r.ANA_H) + QLatin1Char(' ');
      text += QString::number(r.ALT_H) + QLatin1Char(' ');
      text += QString::number(r.ABD_H) + QLatin1Char(' ');
      text += r.HIZ_ADI;
      list.append({std::move(text)});
    }
  }

  static void indented_tree(CodeList& list, const Picked<schema::Fhiz>& rows, int sub_indent) {
    list.clear();
    for (const auto& r : rows) {
      Shape s = shape(r);
      int level = s == Shape::main ? 1 : s == Shape::sub ? 2 : 3;
      QString name = QString((level - 1) * sub_indent, QLatin1Char(' ')) + r.HIZ_ADI;
      list.append({name, level, r.ANA_H, r.ALT_H, r.ABD_H});
    }
  }

  static int tree_level(const schema::Fhiz& r) {
    Shape s = shape(r);
    return s == Shape::main ? -1 : s == Shape::sub ? -2 : 3;
  }

  static void admin_unit_list(CodeLists& l, Db& db, Sources& s) { unit_code_names(l.IDAQUE, active_units(l, db, s, "IDAQUE", [](const schema::Fhiz& r) { return r.IDR == 1; })); }
  static void academic_unit_list(CodeLists& l, Db& db, Sources& s) {
    unit_code_names(l.AKDQUE, active_units(l, db, s, "AKDQUE", [](const schema::Fhiz& r) { return r.AKD == 1; }));
  }
  static void admin_unit_tree(CodeLists& l, Db& db, Sources& s) { indented_tree(l.IDAQUE2, active_units(l, db, s, "IDAQUE2", [](const schema::Fhiz& r) { return r.IDR == 1; }), 3); }
  static void academic_unit_tree(CodeLists& l, Db& db, Sources& s) {
    indented_tree(l.AKDQUE2, active_units(l, db, s, "AKDQUE2", [](const schema::Fhiz& r) { return r.AKD == 1; }), 3);
  }
  static void unit123_queue(CodeLists& l, Db& db, Sources& s) { indented_tree(l.HIZ123Q, active_units(l, db, s, "HIZ123Q"), 5); }

  static void unit_tree(CodeLists& l, Db& db, Sources& s) {
    l.HXQ.clear();
    for (const auto& r : active_units(l, db, s, "HXQ"))
      l.HXQ.append({r.HIZ_ADI, tree_level(r), r.ANA_H, r.ALT_H, r.ABD_H, 0, r.UNI});
  }

  static void service_unit_queue(CodeLists& l, Db& db, Sources& s) {
    // Inactive units are read too: the unit lookups need them, the list does not show them.
    l.HIZMETQUE.clear();
    l.units_.clear();
    auto flag = [](qint64 v) { return QString::number(v); };
    for (const auto& r : pick<schema::Fhiz>(l, db, s, "HIZMETQUE", &any_unit)) {
      l.units_[{int(r.ANA_H), int(r.ALT_H), int(r.ABD_H)}] = r;
      if (r.AKT == 0) continue;
      l.HIZMETQUE.append({two_digits(r.ANA_H) + two_digits(r.ALT_H) + two_digits(r.ABD_H), tree_level(r), r.HIZ_ADI,
                          flag(r.IDR), flag(r.AKD), flag(r.ST1), flag(r.ST2), flag(r.ST3), r.ANA_H, r.ALT_H, r.ABD_H,
                          r.ANA_HX, r.OGR, r.AKT, r.KISAD, r.EVRAD, r.UNI});
    }
  }

  static void coloured_tree(CodeList& list, const Picked<schema::Fhiz>& rows) {
    constexpr qint64 red = 255, blue = 16711680, plain = -1;
    list.clear();
    QString main_name, sub_name;
    for (const auto& r : rows) {
      QString code = two_digits(r.ANA_H) + QLatin1Char(' ') + two_digits(r.ALT_H) + QLatin1Char(' ') +
                     two_digits(r.ABD_H) + QLatin1Char(' ') + r.HIZ_ADI;
      qint64 fg = plain;
      QString ana, alt, abd;
      switch (shape(r)) {
        case Shape::main:
          main_name = r.HIZ_ADI;
          ana = r.HIZ_ADI;
          fg = red;
          break;
        case Shape::sub:
          sub_name = r.HIZ_ADI;
          ana = main_name;
          alt = r.HIZ_ADI;
          fg = blue;
          break;
        case Shape::department:
          ana = main_name;
          alt = sub_name;
          abd = r.HIZ_ADI;
          break;
      }
      list.append({code, fg, plain, plain, plain, r.ANA_H, r.ALT_H, r.ABD_H, ana, alt, abd});
    }
  }

  static void unit_code_list(CodeLists& l, Db& db, Sources& s) { coloured_tree(l.HISCQUE, active_units(l, db, s, "HISCQUE", [](const schema::Fhiz& r) { return r.ST3 == 1; })); }
  static void unit_code_list_all(CodeLists& l, Db& db, Sources& s) { coloured_tree(l.HQUE, active_units(l, db, s, "HQUE")); }

  // ------------------------------------------------------------ reason codes, cadres

  static QVariantList reason_entry(const schema::Hickod& r, bool flags_as_yes_no) {
    auto star = [](qint64 v) { return v == 1 ? QStringLiteral("*") : QString(); };
    qint64 bas = flags_as_yes_no ? (r.BAS == 1 ? 1 : 0) : r.BAS;
    qint64 bit = flags_as_yes_no ? (r.BIT == 1 ? 1 : 0) : r.BIT;
    int ttar = r.BIT == 1 ? 2 : r.BAS == 1 ? 1 : 0;
    return {r.MANA, r.KOD, star(r.AKD), star(r.IDA), r.NEV, bas, bit, ttar};
  }

  static Picked<schema::Hickod> reasons(CodeLists& l, Db& db, Sources& s, const QString& list) {
    return pick<schema::Hickod>(l, db, s, list, [](const schema::Hickod&) { return true; });
  }

  static void reason_queue_all(CodeLists& l, Db& db, Sources& s) {
    l.HICTUMQ.clear();
    l.HICTUMQ.append_blank();
    for (const auto& r : reasons(l, db, s, "HICTUMQ")) l.HICTUMQ.append(reason_entry(r, true));
    l.HICTUMQ.sort_by(QStringLiteral("MANA"));
  }

  static void reason_queues(CodeLists& l, Db& db, Sources& s) {
    for (CodeList* q : {&l.HICQ, &l.HICAKDQ, &l.HICIDAQ}) {
      q->clear();
      q->append_blank();
    }
    l.reasons_.clear();
    for (const auto& r : reasons(l, db, s, "HICQ")) {
      l.reasons_[int(r.KOD)] = r;
      QVariantList e = reason_entry(r, false);
      l.HICQ.append(e);
      if (r.AKD == 1) l.HICAKDQ.append(e);
      if (r.IDA == 1) l.HICIDAQ.append(e);
    }
    for (CodeList* q : {&l.HICQ, &l.HICAKDQ, &l.HICIDAQ}) q->sort_by(QStringLiteral("MANA"));
  }

  static void reason_code_queue(CodeLists& l, Db& db, Sources& s) {
    l.HICKODQ.clear();
    l.HICKODQ.append({QString(), 0, QStringLiteral("0"), QStringLiteral("0")});
    for (const auto& r : reasons(l, db, s, "HICKODQ")) l.HICKODQ.append(reason_entry(r, false));
    l.HICKODQ.sort_by(QStringLiteral("MANA"));
  }

  static void cadre_queue(CodeLists& l, Db& db, Sources&) {
    // The login's largest list: the counts go straight into the entries by position,
    // without typed rows or a list of values per row in between.
    const db::TableDef& t = schema::Fkad::def();
    l.KQ.clear();
    db::Cursor c = db.stream(QStringLiteral("SELECT ANA_K, ALT_K, ABD_K, UNV_KOD, KAD_DER, SER_SAY, KUL_SAY, BOS_SAY, "
                                            "BLO_SAY FROM ") +
                             db.table_ref(t) + QStringLiteral(" ORDER BY ANA_K, ALT_K, ABD_K, UNV_KOD, KAD_DER"));
    // The entry in the list's own form: the unit triple as reals, the title, degree
    // and counts as whole numbers, the names and the rest empty.
    const std::vector<FieldDef>& fields = l.KQ.fields();
    int st;
    while ((st = c.next()) == db::status::ok) {
      ++l.rows_read;
      QVariantList v(qsizetype(fields.size()));
      QVariant* e = v.data();
      for (int i = 0; i < 3; ++i) e[i] = QVariant(double(c.int_at(i)));
      for (int i = 3; i < 9; ++i) e[i] = QVariant(qlonglong(c.int_at(i)));
      for (size_t i = 9; i < fields.size(); ++i)
        e[i] = fields[i].type == FT::Text ? QVariant(QString())
               : fields[i].type == FT::Real ? QVariant(0.0)
                                            : QVariant(qlonglong(0));
      l.KQ.rows_.push_back(std::move(v));
    }
    if (st != db::status::end_of_data) report(l, db, QStringLiteral("KQ"), st, db.external_name(t));
  }

  // ------------------------------------------------------------ staff

  static void staff_queue(CodeLists& l, Db& db, qint64 main_unit, qint64 sub_unit, bool everybody,
                          const std::function<void()>& step = {}) {
    CodeList& q = l.ADSOYQUE;
    q.clear();
    q.append_blank();
    if (!everybody && main_unit == 0) return;

    // Status 1 holds for both unit conditions.
    QString cond[2];
    db::Binds binds;
    for (int i = 0; i < 2; ++i) {
      const QString m = QStringLiteral(":m%1").arg(i), s = QStringLiteral(":s%1").arg(i);
      if (everybody) {
        cond[i] = QStringLiteral("CAL_KOD = 1");
      } else if (sub_unit == 0) {
        cond[i] = QStringLiteral("CAL_KOD = 1 AND (GOR_ANA = %1 OR KAD_ANA = %1)").arg(m);
        binds.emplace_back(m, main_unit);
      } else {
        cond[i] = QStringLiteral("CAL_KOD = 1 AND ((GOR_ANA = %1 AND GOR_ALT = %2) OR (KAD_ANA = %1 AND KAD_ALT = %2))")
                      .arg(m, s);
        binds.emplace_back(m, main_unit);
        binds.emplace_back(s, sub_unit);
      }
    }
    // Names, titles and unit names come with the rows: one query for the whole list.
    const QString cols = QStringLiteral("SIC_NUM, KAD_UNV, KAD_ANA, KAD_ALT, GOR_ANA, GOR_ALT");
    const QString sql =
        QStringLiteral(
            "SELECT s.STAT, s.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, t.UNV_KOD, t.UNV_ADI, s.KAD_ANA, s.GOR_ANA, "
            "ka.HIZ_ADI, kb.HIZ_ADI, ga.HIZ_ADI, gb.HIZ_ADI, s.KAD_ALT, s.GOR_ALT "
            "FROM (SELECT 0 AS STAT, %1 FROM fpkad WHERE %2 UNION ALL SELECT 1 AS STAT, %1 FROM fterk WHERE %3) s "
            "LEFT JOIN pnk n ON n.SIC_NUM = s.SIC_NUM "
            "LEFT JOIN funv t ON t.UNV_KOD = s.KAD_UNV "
            "LEFT JOIN fhiz ka ON ka.ANA_H = s.KAD_ANA AND ka.ALT_H = 0 AND ka.ABD_H = 0 "
            "LEFT JOIN fhiz kb ON kb.ANA_H = s.KAD_ANA AND kb.ALT_H = s.KAD_ALT AND kb.ABD_H = 0 "
            "LEFT JOIN fhiz ga ON ga.ANA_H = s.GOR_ANA AND ga.ALT_H = 0 AND ga.ABD_H = 0 "
            "LEFT JOIN fhiz gb ON gb.ANA_H = s.GOR_ANA AND gb.ALT_H = s.GOR_ALT AND gb.ABD_H = 0")
            .arg(cols, cond[0], cond[1]);
    db::Cursor c = db.stream(sql, binds);
    auto clip = [](const QVariant& v) {
      QString s = v.toString();
      qsizetype n = s.size();
      while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
      return s.left(n);
    };
    // Unit and title names are made once each and shared by their entries: a list of
    // 20,000 entries has a few hundred of them.
    std::map<std::pair<qint64, qint64>, QString> unit_names;
    auto unit_name = [&](qint64 main, int sub_code, int main_name) -> QString {
      auto [it, added] = unit_names.try_emplace({main, sub_unit == 0 ? 0 : c.int_at(sub_code)});
      if (added) {
        it->second = clip(c.value(main_name));
        if (sub_unit != 0) {
          const QString below = clip(c.value(main_name + 1));
          it->second.reserve(it->second.size() + 1 + below.size());
          it->second.append(QLatin1Char('-')).append(below);
        }
      }
      return it->second;
    };
    std::map<qint64, QString> title_names;
    const QString none = QStringLiteral("---");
    int st;
    while ((st = c.next()) == db::status::ok) {
      ++l.rows_read;
      QString name = none;
      if (!c.is_null(2)) {
        const QString given = text::turkish_proper_case(c.value(3).toString()), surname = clip(c.value(4));
        name.clear();
        name.reserve(given.size() + 1 + surname.size());
        name.append(given).append(QLatin1Char(' ')).append(surname);
        if (name.size() > 50) name.truncate(50);
      }
      QString title = none;
      if (const QVariant code = c.value(5); !code.isNull()) {
        auto [it, added] = title_names.try_emplace(code.toLongLong());
        if (added) it->second = clip(c.value(6)).left(31);
        title = it->second;
      }
      QVariantList entry;
      entry.reserve(8);
      entry.append(c.value(1).toLongLong());
      entry.append(c.value(0).toInt() == 1 ? QStringLiteral("X") : QString());
      entry.append(std::move(name));
      entry.append(std::move(title));
      const qint64 cadre_unit = c.value(7).toLongLong(), duty_unit = c.value(8).toLongLong();
      entry.append(cadre_unit);
      entry.append(unit_name(cadre_unit, 13, 9));
      entry.append(duty_unit);
      entry.append(unit_name(duty_unit, 14, 11));
      q.append(std::move(entry));
      if (step) step();
    }
    if (st != db::status::end_of_data) report(l, db, QStringLiteral("ADSOYQUE"), st, QStringLiteral("personel.fpkad"));
    q.sort_by(QStringLiteral("ADSOY"));
  }

  // ------------------------------------------------------------ login order

  using Fn = std::function<void(CodeLists&, Db&, Sources&)>;

  static Fn plain(void (*f)(CodeLists&, Db&, Sources&)) { return f; }

  static const std::map<QString, Fn>& by_name() {
    static const std::map<QString, Fn> t = [] {
      std::map<QString, Fn> m;
      for (const KodlarLoader& k : kodlar_loaders())
        m[QString::fromLatin1(k.loader)] = [&k](CodeLists& l, Db& db, Sources& s) { run_kodlar(l, db, s, k); };
      m["load_all_code_queues"] = plain(&all_code_queues);
      m["load_title_queue"] = plain(&title_queue);
      m["load_cadre_title_queue"] = plain(&cadre_title_queue);
      m["load_title_queues3"] = plain(&title_queues3);
      m["load_admin_duty_title_queue"] = plain(&admin_duty_title_queue);
      m["compute_title_code_bounds"] = plain(&title_code_bounds);
      m["load_vocational_school_queue"] = plain(&vocational_school_queue);
      m["load_faculty_queue"] = plain(&faculty_queue);
      m["load_main_unit_queue2"] = plain(&main_unit_queue2);
      m["load_main_unit_code_queue"] = plain(&main_unit_code_queue);
      m["load_main_unit_queue"] = plain(&main_unit_queue);
      m["load_main_unit_flag_queue"] = plain(&main_unit_flags);
      m["load_unit_name_queue"] = plain(&unit_name_queue);
      m["load_document_code_queue"] = plain(&document_code_queue);
      m["load_admin_unit_list"] = plain(&admin_unit_list);
      m["load_academic_unit_list"] = plain(&academic_unit_list);
      m["load_admin_unit_tree"] = plain(&admin_unit_tree);
      m["load_academic_unit_tree"] = plain(&academic_unit_tree);
      m["load_unit123_queue"] = plain(&unit123_queue);
      m["load_unit_tree"] = plain(&unit_tree);
      m["load_service_unit_queue"] = plain(&service_unit_queue);
      m["load_unit_code_list"] = plain(&unit_code_list);
      m["load_unit_code_list_all"] = plain(&unit_code_list_all);
      m["load_service_reason_queue_all"] = plain(&reason_queue_all);
      m["load_service_reason_queues"] = plain(&reason_queues);
      m["load_service_reason_code_queue"] = plain(&reason_code_queue);
      m["load_cadre_queue"] = plain(&cadre_queue);
      return m;
    }();
    return t;
  }
};

namespace {

// The login order with the progress text shown after each loader.
const std::pair<const char*, const char*> login_order[] = {
    {"load_ad_queue", "adquex"},
    {"load_academic_unit_list", "akdx"},
    {"load_academic_unit_tree", "akdx2"},
    {"load_main_unit_queue2", "anaqx"},
    {"load_start_reason_queue", "basnedqx"},
    {"load_unit_head_queue", "birimkhqx"},
    {"load_department_queue", "bolx"},
    {"load_day_queue", "dayqx"},
    {"load_ek_queue", "ekqx"},
    {"load_document_code_queue", "evradqx"},
    {"load_faculty_queue", "fakqx"},
    {"load_faculty_code_queue", "kodfakqx"},
    {"load_fb_queue", "fbqx"},
    {"load_all_code_queues", "qqxx"},
    {"load_code63_queue", "qq63x"},
    {"load_code67_queue", "qq67x"},
    {"load_code78_queue", "qq78x"},
    {"load_code79_queue", "qq79x"},
    {"load_code89_queue", "qq89x"},
    {"load_code150_queue", "qq150x"},
    {"load_start_letter_queue", "gbyqx"},
    {"load_duty_period_queue", "gordayqx"},
    {"load_duty_queue", "gorevquex"},
    {"load_duty_opening_queue", "grvaciqx"},
    {"load_main_unit_queue", "hanaquex"},
    {"load_main_unit_code_queue", "hanakodquex"},
    {"load_service_reason_code_queue", "hickodqx"},
    {"load_service_reason_queues", "hicqx"},
    {"load_service_reason_queue_all", "hictumqx"},
    {"load_unit123_queue", "hiz123qx"},
    {"load_unit_name_queue", "hizadquex"},
    {"load_service_unit_queue", "hizmetquex "},
    {"load_unit_code_list", "hiscquex"},
    {"load_unit_code_list_all", "hquex"},
    {"load_unit_tree", "hxq"},
    {"load_main_unit_flag_queue", "fcqx"},
    {"load_admin_unit_list", "idax"},
    {"load_admin_unit_tree", "idax2"},
    {"load_admin_duty_title_queue", "idgorquex"},
    {"load_leave_queue", "iziquex"},
    {"load_leave_code_queue", "izkodqx"},
    {"load_category_section_queue", "katsekqx"},
    {"load_cadre_queue", "kqx"},
    {"load_user_paraf_queue", "kulprfqx"},
    {"load_course_queue2", "kurquex"},
    {"load_course_queue", "kurqx"},
    {"load_vocational_school_queue", "myoqx"},
    {"load_nsa_queue", "nsaqx"},
    {"load_payment_section_queue", "odesekqx"},
    {"load_approval_queue", "onayquex"},
    {"load_signatory_title_queue", "onqx"},
    {"load_program_code_queue", "pkodqx"},
    {"load_sdp_queue", "sdpqx"},
    {"load_union_queue", "senqx"},
    {"load_referral_queue", "sevquex"},
    {"load_sindim_queue", "sindimx"},
    {"load_kim_queue", "kimqx"},
    {"load_cadre_title_queue", "unvx"},
    {"load_title_queues3", "unvqx"},
    {"load_title_queue", "unvquex"},
    {"compute_title_code_bounds", "unvminmax"},
    {"load_title_name_queue", "unvadiquex"},
    {"load_user_status_queue", "usrstqx"},
    {"load_yak_queue", "yakqx"},
    {"load_letter_count_queue", "yazsayqx"},
};

}  // namespace

std::vector<LoaderStep> code_list_loaders(CodeLists& lists, db::Database& db, const LoginState&) {
  std::vector<LoaderStep> steps;
  const auto& fns = ListLoading::by_name();
  // Shared by the steps of this login: each source table is read once, by the first step that needs it.
  auto sources = std::make_shared<CodeSources>();
  for (const auto& [loader, text] : login_order) {
    const ListLoading::Fn& fn = fns.at(QString::fromLatin1(loader));
    steps.push_back({QString::fromLatin1(text), [&fn, &lists, &db, sources] { fn(lists, db, *sources); }});
  }
  return steps;
}

void load_unit_staff_queue(CodeLists& lists, db::Database& db, const LoginState& state,
                           const std::function<void()>& step) {
  ListLoading::staff_queue(lists, db, state.user_main_unit, state.user_sub_unit, false, step);
}

void load_staff_queue(CodeLists& lists, db::Database& db, qint64 main_unit, qint64 sub_unit, bool everybody,
                      const std::function<void()>& step) {
  ListLoading::staff_queue(lists, db, main_unit, sub_unit, everybody, step);
}

void load_all_code_queues(CodeLists& lists, db::Database& db) {
  CodeSources sources;
  ListLoading::all_code_queues(lists, db, sources);
}

void load_main_unit_flag_queue(CodeLists& lists, db::Database& db) {
  CodeSources sources;
  ListLoading::main_unit_flags(lists, db, sources);
}

}  // namespace frame

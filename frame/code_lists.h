#pragma once
// The drop lists filled once at login: the code lists of the general code
// table, the unit, title, reason-code and cadre lists, and the staff list.
// Every list is a CodeList (named fields, entries in order); CodeLists holds
// them all under their own names and keeps the rows the shared lookups need,
// so lists of thousands of rows can show names without a query per row.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <array>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "platform/db/database.h"
#include "schema/catalogue.h"

namespace frame {

struct LoginState;

enum class FieldType { Text, Byte, Short, Long, Real };

struct FieldDef {
  QString name;
  FieldType type = FieldType::Text;
  int width = 0;  // characters of a Text field
};

// One code list: a fixed layout of named fields and its entries in order.
// Texts are kept without trailing blanks and cut to their field's width;
// numbers are kept whole (a code above 255 in a byte field is not wrapped).
class CodeList {
 public:
  CodeList() = default;
  explicit CodeList(std::vector<FieldDef> fields) : fields_(std::move(fields)) {}

  const std::vector<FieldDef>& fields() const { return fields_; }
  int field_index(const QString& name) const;  // -1 when the list has no such field
  int size() const { return int(rows_.size()); }
  bool empty() const { return rows_.empty(); }
  const std::vector<QVariantList>& rows() const { return rows_; }

  void clear() { rows_.clear(); }
  // Values in field order; missing ones are blank or 0.
  void append(const QVariantList& values);
  // The same, fitting the values where they stand (a list of thousands of entries).
  void append(QVariantList&& values);
  // An entry whose texts are blank and whose numbers are 0.
  void append_blank() { append({}); }
  // One value of an entry, fitted to its field (a mark set on a shown list).
  void set_value(int row, int field, const QVariant& v) { rows_[size_t(row)][field] = fitted(field, v); }
  // Ascending and stable; texts in Turkish order, so blank entries come first.
  void sort_by(const QString& field);

  QVariant value(int row, int field) const;
  QVariant value(int row, const QString& field) const { return value(row, field_index(field)); }
  QString text(int row, const QString& field) const { return value(row, field).toString(); }
  // A value of one entry changed in place (a mark the user sets on a list of the login).
  void set_value(int row, const QString& field, const QVariant& v);
  double number(int row, const QString& field) const { return value(row, field).toDouble(); }

  // The first entry whose field holds the value, or -1.
  int find(const QString& field, const QVariant& v) const;
  // The display text of a code: `text_field` of the first entry whose
  // `code_field` is the code; blank when there is none.
  QString text_of(double code, const QString& text_field = QStringLiteral("MANA"),
                  const QString& code_field = QStringLiteral("KOD")) const;

 private:
  friend struct ListLoading;
  QVariant fitted(int field, const QVariant& v) const;
  std::vector<FieldDef> fields_;
  std::vector<QVariantList> rows_;
};

struct TitleClassRange {
  double lower = 0;  // lowest title code of the service class
  double upper = 0;  // title code bound of the class
};

// A read that failed with a code other than end of data, as reported.
struct LoadError {
  QString list;
  int code = 0;
  QString file;
  QString text;
};

class CodeLists {
 public:
  CodeLists();  // every list with its layout, empty

  // Lists of the general code table.
  CodeList YAKQ, KURQUE, SEVQUE, IZKODQ, IZIQUE, KURQ, UNVADIQUE, officials_queue, ONAYQUE, ADQUE, KIMQ, BASNEDQ,
      SENQ, GOREVQ, FBQ, ODESEKQ, NSAQ, KODFAKQ, BOLQ, GBYQ, GORDAYQ, KATSEKQ, GRVACIQ, EKQ, BIRIMKHQ, DAYQ, YAZSAYQ,
      SDPQ, SINDIMQ, KULPRFQ, PKODQ, USRSTQ;
  // The numbered lists QQ1 to QQ240 and QQ602 (group 60 by its second text),
  // including QQ63, QQ67, QQ78, QQ79, QQ89 and QQ150 of their own loaders.
  std::map<int, CodeList> QQ;
  const CodeList& qq(int n) const;  // an empty list for a number that has none

  // Element k-1 holds the title-code range of service class k (1 to 10).
  std::array<TitleClassRange, 10> title_class_ranges{};

  // Title lists.
  CodeList UNVQUE, UNVANQUE, UNVQ, UNVTUMQ, IDUNQ, IDGORQ;
  struct {
    int first = 0;
    int last = 0;
  } title_code_bounds;

  // Unit lists (active units only).
  CodeList MYOQ, FAKQ, ANAQ, HANAKODQUE, HANAQUE, main_unit_flag_queue, HIZADQUE, EVRADQ, IDAQUE, AKDQUE, IDAQUE2,
      AKDQUE2, HIZ123Q, HXQ, HIZMETQUE, HISCQUE, HQUE;
  int main_unit_code_first = 0;
  int main_unit_code_last = 0;
  // Letter and list windows bind to HIZQUE; no loader fills it.
  CodeList HIZQUE;

  // Service-record reason codes, cadres, staff.
  CodeList HICTUMQ, HICQ, HICAKDQ, HICIDAQ, HICKODQ, KQ, ADSOYQUE;

  // A list by its name ("IZKODQ", "QQ62", "officials_queue"), or nullptr.
  CodeList* find(const QString& name);
  const CodeList* find(const QString& name) const;
  // The name of every list find() answers.
  QStringList names() const;

  // Rows kept for the lookups, as read by the loaders: every code row of
  // system 1, every title, every unit (inactive ones too), every reason code.
  const schema::Kodlar* code_row(int pkod, int kod1, int kod2) const;
  const schema::Funv* title_row(int code) const;
  // Every title by its code, in code order.
  const std::map<int, schema::Funv>& title_rows() const { return titles_; }
  // The last title (in list order) with this general code.
  const schema::Funv* title_by_gen_code(qint64 gen_code) const;
  const schema::Fhiz* unit_row(int main, int sub, int department) const;
  const schema::Hickod* reason_row(int code) const;

  // Reads that failed while loading; each failure was also shown once.
  std::vector<LoadError> load_errors;
  // Rows the loaders have fetched, so a benchmark can hold them against the bare reads.
  qint64 rows_read = 0;

 private:
  friend struct ListLoading;
  std::map<std::tuple<int, int, int>, schema::Kodlar> codes_;
  std::map<int, schema::Funv> titles_;
  std::map<qint64, int> title_by_gen_;  // general code -> title code
  std::map<std::tuple<int, int, int>, schema::Fhiz> units_;
  std::map<int, schema::Hickod> reasons_;
};

struct LoaderStep {
  QString progress_text;
  std::function<void()> run;
};

// The 65 login loaders other than the staff list, in login order, each with
// the text the login window shows after it. The steps keep references to
// the lists and the database.
std::vector<LoaderStep> code_list_loaders(CodeLists& lists, db::Database& db, const LoginState& state);

// ADSOYQUE for the user's unit: active staff and leavers (marked "X") whose
// employment status is 1 and whose duty or cadre unit is the user's, sorted
// by name after a blank first entry. A user without a main unit gets only
// the blank entry. `step` runs once per entry read (a progress bar).
void load_unit_staff_queue(CodeLists& lists, db::Database& db, const LoginState& state,
                           const std::function<void()>& step = {});
// The same for any unit; `everybody` lists all staff of status 1 (the main
// window's list for users of the whole university).
void load_staff_queue(CodeLists& lists, db::Database& db, qint64 main_unit, qint64 sub_unit, bool everybody = false,
                      const std::function<void()>& step = {});

// Also run outside the login: the salary-status screen reloads the numbered
// lists, the free and blocked cadre table the main-unit flags.
void load_all_code_queues(CodeLists& lists, db::Database& db);
void load_main_unit_flag_queue(CodeLists& lists, db::Database& db);

}  // namespace frame

#pragma once
// The change outbox: every tracked change of a person's data leaves one
// message row in `pog`, written in the same unit of work as the change, so a
// change without its message (or a message without its change) is never
// stored. A service outside the program delivers the rows and keeps their
// delivery flags; the browser here lets the department send a row again or
// retire it, and the renumbering tool puts the row numbers back in order.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <vector>

#include "frame/login_state.h"
#include "platform/text/text_utils.h"
#include "platform/db/database.h"
#include "schema/catalogue.h"

namespace frame {

// One kind of message: the method code, the program label, whether DRM
// carries the code (else 0) and whether the text puts "@" before each "$".
struct OutboxWriter {
  int code = 0;
  const char* prog = "";
  bool drm_carries_code = false;
  bool at_before_dollar = false;
};

// The writers of the system and their codes. Code 12 is written by three
// different messages; 6 and 24 to 29 are not used.
namespace outbox {
inline constexpr OutboxWriter pnk_add{1, "211-pnk-ADD", false};
inline constexpr OutboxWriter pnk_change{2, "211-pnk-UPD", false};
inline constexpr OutboxWriter qpr_add{3, "212-qpr-ADD", false};
inline constexpr OutboxWriter qpr_change{4, "212-qpr-UPD", false};
inline constexpr OutboxWriter qpt_delete{5, "217-qpt-DEL", false};
inline constexpr OutboxWriter qidgor_add{7, "10-qidgor-ADD", false, true};
inline constexpr OutboxWriter qidgor_change{8, "10-qidgor-UPD", false, true};
inline constexpr OutboxWriter qidgor_delete{9, "10-qidgor-DEL", false, true};
// The 13/b-4 screen is number 202; its full name does not fit the 14 characters of PROG.
inline constexpr OutboxWriter pgor13b_add{10, "202-p13b-ADD", false, true};
inline constexpr OutboxWriter pgor13b_change{11, "202-p13b-UPD", false, true};
inline constexpr OutboxWriter pgor13b_delete{12, "202-p13b-DEL", false, true};
inline constexpr OutboxWriter qpr_approval{12, "212-qpr-ADD", true};  // add and change alike
inline constexpr OutboxWriter sicoz_add{12, "223-sicoz-ADD", true};
inline constexpr OutboxWriter sicoz_change{13, "223-sicoz-UPD", true};
inline constexpr OutboxWriter sicoz_delete{14, "223-sicoz-DEL", true};
inline constexpr OutboxWriter fsb_add{15, "196-fsb-ADD", true};
inline constexpr OutboxWriter fsb_change{16, "196-fsb-UPD", true};
inline constexpr OutboxWriter fsb_delete{17, "196-fsb-DEL", true};
inline constexpr OutboxWriter hitpud_add{18, "248-hitpud-ADD", true};
inline constexpr OutboxWriter hitpud_change{19, "248-hitpud-UPD", true};
inline constexpr OutboxWriter hitpud_delete{20, "248-hitpud-DEL", true};
inline constexpr OutboxWriter asker_add{21, "219-asker-ADD", true};
inline constexpr OutboxWriter asker_change{22, "219-asker-UPD", true};
inline constexpr OutboxWriter asker_delete{23, "219-asker-DEL", true};
// The receiving system knows these two by the first 14 characters of "249 - hitmah-ADD" and "-PUT".
inline constexpr OutboxWriter hitmah_add{30, "249 - hitmah-A", true};
inline constexpr OutboxWriter hitmah_change{31, "249 - hitmah-P", true};
inline constexpr OutboxWriter hitmah_delete{32, "249-hitmah-DEL", true};
inline constexpr OutboxWriter egitek_add{33, "220-fegi-ADD", true};
inline constexpr OutboxWriter egitek_change{34, "220-fegi-UPD", true};

inline constexpr int text_limit = 1300;
inline const QString waiting = QStringLiteral("I:0@H:0@");
inline const QString passive = QStringLiteral("I:0@H:Pasif@");
}  // namespace outbox

// Payload numbers as the receiving systems read them: whole numbers without decimals
// (their dates are text::day_month_year's, an empty date an empty field).
QString outbox_number(double v);

// ------------------------------------------------------------ layouts
//
// A writer's payload is a table of fields over the row it reports (any
// struct: a table row, or the cadre row together with the identity it
// needs). Each field says how its value is written; the fields are joined
// by "@", so an empty field still keeps its place.
namespace outbox {

enum class Encoding {
  empty,           // nothing between its "@"
  text,            // as stored
  clipped,         // trailing blanks removed
  padded,          // blank-padded (and cut) to `width`
  whole_number,    // 3, 0, 120
  date,            // dd/mm/yyyy
  date_d6,         // the d6 picture, d/M/yyyy
  day_number,      // the platform's day count, 1900-01-01 is 36163
  unit,            // three codes of two digits each, "050102"
  word,            // a fixed name of the receiving system
  institution_id,  // the installation's institution id setting
  zero_padded,     // a whole number with leading zeros to `width` digits; a wider one whole
  position_id,     // the receiving system's position id setting
  today,           // the day of writing, dd/mm/yyyy
  trim_so_far,     // not a field: trailing blanks of the text built so far go
};

// What a payload needs besides the row; taken from the settings and the
// clock unless a test fixes it.
struct PayloadContext {
  QDate today = QDate::currentDate();
  QString institution_id = institution_id_setting();
  QString position_id = position_id_setting();
  static QString institution_id_setting();
  static QString position_id_setting();
};

template <class Row>
struct Field {
  Encoding encoding = Encoding::empty;
  std::function<QVariant(const Row&)> value;  // a unit gives a list of three codes
  int width = 0;
  QString word;
};

template <class Row>
using Layout = std::vector<Field<Row>>;

// One field's text from its value (the row has been asked already).
QString encode_field(Encoding e, const QVariant& value, int width, const QString& word, const PayloadContext& c);

// The field constructors of a layout over Row; a getter is a member pointer
// or anything callable with the row.
template <class Row>
struct Fields {
  template <class Get>
  static Field<Row> of(Encoding e, Get get, int width = 0) {
    return {e, [get](const Row& r) { return QVariant::fromValue(std::invoke(get, r)); }, width, {}};
  }
  template <class Get>
  static Field<Row> text(Get get) { return of(Encoding::text, get); }
  template <class Get>
  static Field<Row> clipped(Get get) { return of(Encoding::clipped, get); }
  template <class Get>
  static Field<Row> padded(Get get, int width) { return of(Encoding::padded, get, width); }
  template <class Get>
  static Field<Row> number(Get get) { return of(Encoding::whole_number, get); }
  template <class Get>
  static Field<Row> date(Get get) { return of(Encoding::date, get); }
  template <class Get>
  static Field<Row> date_d6(Get get) { return of(Encoding::date_d6, get); }
  template <class Get>
  static Field<Row> day_number(Get get) { return of(Encoding::day_number, get); }
  template <class A, class B, class C>
  static Field<Row> unit(A main, B sub, C department) {
    return {Encoding::unit,
            [main, sub, department](const Row& r) {
              return QVariant(QVariantList{QVariant::fromValue(std::invoke(main, r)),
                                           QVariant::fromValue(std::invoke(sub, r)),
                                           QVariant::fromValue(std::invoke(department, r))});
            },
            0,
            {}};
  }
  static Field<Row> word(const QString& w) { return {Encoding::word, {}, 0, w}; }
  static Field<Row> empty() { return {}; }
  static Field<Row> institution_id() { return {Encoding::institution_id, {}, 0, {}}; }
  template <class Get>
  static Field<Row> zero_padded(Get get, int width) { return of(Encoding::zero_padded, get, width); }
  static Field<Row> position_id() { return {Encoding::position_id, {}, 0, {}}; }
  static Field<Row> today() { return {Encoding::today, {}, 0, {}}; }
  static Field<Row> trim_so_far() { return {Encoding::trim_so_far, {}, 0, {}}; }
};

// The payload of a row: the fields in order, "@" between them.
template <class Row>
QString payload(const Layout<Row>& layout, const Row& row, const PayloadContext& context = {}) {
  QString out;
  bool first = true;
  for (const Field<Row>& f : layout) {
    if (f.encoding == Encoding::trim_so_far) {
      out = text::clip_blanks(out);
      continue;
    }
    if (!first) out += QLatin1Char('@');
    first = false;
    out += encode_field(f.encoding, f.value ? f.value(row) : QVariant(), f.width, f.word, context);
  }
  return out;
}

}  // namespace outbox

// The request text: token, "$", the payload (fields joined by "@"), "$",
// the code ("@$" in place of "$" for the writers that use it). Trailing
// blanks of the part before the code go; the whole is cut to 1300 characters.
QString outbox_request_text(const QString& token, const QString& payload, const OutboxWriter& writer);
inline QString outbox_request_text(const QString& token, const QStringList& fields, const OutboxWriter& writer) {
  return outbox_request_text(token, fields.join(QLatin1Char('@')), writer);
}

// The installation's request token.
QString outbox_token();

// Everything before the first "$" (the token) replaced by asterisks, for
// every place a user sees a request text.
QString mask_outbox_token(const QString& request_text);

// Appends the message row of a change: the identity number looked up, the
// row numbered from POGSATNUM, "I:0@H:0@", the time and the user. Inside an
// open transaction it joins it and the caller commits both or neither;
// alone it commits its own row. A failure, the sequence's included, shows
// "Hata.." + code + file and returns the code; the caller must then not
// commit its change.
[[nodiscard]] int append_outbox_payload(db::Database& db, const LoginState& state, qint64 sic_num,
                                        const OutboxWriter& writer, const QString& payload);
[[nodiscard]] inline int append_outbox_row(db::Database& db, const LoginState& state, qint64 sic_num,
                                           const OutboxWriter& writer, const QStringList& fields) {
  return append_outbox_payload(db, state, sic_num, writer, fields.join(QLatin1Char('@')));
}
template <class Row>
[[nodiscard]] int append_outbox_row(db::Database& db, const LoginState& state, qint64 sic_num,
                                    const OutboxWriter& writer, const outbox::Layout<Row>& layout, const Row& row,
                                    const outbox::PayloadContext& context = {}) {
  return append_outbox_payload(db, state, sic_num, writer, outbox::payload(layout, row, context));
}

// A change and its message as one unit of work: `change` runs in a
// transaction, the message follows, and both are committed or neither.
// `change` shows its own failures; the code of the first failure is returned.
int write_with_outbox_payload(db::Database& db, const LoginState& state, const std::function<int()>& change,
                              qint64 sic_num, const OutboxWriter& writer, const QString& payload);
inline int write_with_outbox(db::Database& db, const LoginState& state, const std::function<int()>& change,
                             qint64 sic_num, const OutboxWriter& writer, const QStringList& fields) {
  return write_with_outbox_payload(db, state, change, sic_num, writer, fields.join(QLatin1Char('@')));
}
template <class Row>
int write_with_outbox(db::Database& db, const LoginState& state, const std::function<int()>& change, qint64 sic_num,
                      const OutboxWriter& writer, const outbox::Layout<Row>& layout, const Row& row,
                      const outbox::PayloadContext& context = {}) {
  return write_with_outbox_payload(db, state, change, sic_num, writer, outbox::payload(layout, row, context));
}

// ------------------------------------------------------------ the browser

enum class OutboxSearchKind { by_sic_num = 1, by_tc_num = 2, by_date = 3 };

struct OutboxSearch {
  OutboxSearchKind kind = OutboxSearchKind::by_sic_num;
  qint64 sic_num = 0;
  QString tc_num;
  QDate from, to;
  int method = 0;  // 0: every method code
  QString user;    // blank: every user; else a part of the user name
};

struct OutboxEntry {
  schema::Pog row;
  QString AD_SOY;  // the person's full name
};

// The refusal text of a search that cannot run, empty when it can.
QString check_outbox_search(const OutboxSearch& s);
// The rows of the search by date and time of writing, with the names, in one query.
std::vector<OutboxEntry> search_outbox(db::Database& db, const OutboxSearch& s, int* code = nullptr);

// F5 (send again: "I:0@H:0@") and F9 (no HITAP delivery: "I:0@H:Pasif@"
// with the date and time in ACIKLAMA) on the row numbered `satnum`. A
// failure has been shown (the bare code, or "PUT(pog) hatası.." + code).
// `row` receives the row as written.
// The browser's writes hold the operator to the change flag of the outbox's
// rights group (free group 55 of the screen list); a refusal is shown and gives -1.
inline constexpr int outbox_rights_group = 55;
int resend_outbox_row(db::Database& db, const LoginState& op, qint64 satnum, schema::Pog* row = nullptr);
int retire_outbox_row(db::Database& db, const LoginState& op, qint64 satnum, schema::Pog* row = nullptr);

// The note F9 writes: "dd/mm/yyyy..hh:mm:ss".
QString passive_note(const QDateTime& at);

// ------------------------------------------------------------ renumbering

struct RenumberResult {
  int code = 0;
  qint64 rows = 0;  // rows renumbered; 0 when the unit was rolled back
};

// Numbers every row 1, 2, 3 ... in the order of writing (date, time, then
// the old number), in one transaction; the sequence is not touched.
// Needs the change flag of the outbox's rights group (code -1 without it).
RenumberResult renumber_outbox(db::Database& db, const LoginState& op);

}  // namespace frame

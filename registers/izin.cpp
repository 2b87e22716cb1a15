/*
 * Shows the leave records of staff as a filtered list, edits them in a form, and writes the list
 * as a sheet and a single leave as a letter. The screen copies its controls into the filter of a
 * shared input object before a fill; the load turns that filter into a statement, joins the
 * persons and drops rows the user may not see. The declaration's callbacks hold the same input,
 * which caches display texts and carries the person's unit from the check of a new row to its
 * writing. The letter is built from what stands on the form and is not stored.
 */
#include "registers/izin.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include "service/stored_text.h"
#include "platform/ui/controls.h"
#include "platform/text/text_utils.h"
#include "platform/sheet/letter_sheet.h"
#include "frame/register_frame.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/letter_rules.h"
#include "frame/lookups.h"
#include "frame/service_totals.h"
#include "person/registry_number.h"
#include "platform/sys/settings.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "registers/common.h"
#include "schema/catalogue.h"
#include "platform/text/pictures.h"

namespace registers {

namespace {

const QString browse_title = QStringLiteral("   ALINAN  İZİNLER ( 182 -izin )");
const QString form_title = QStringLiteral("  ALINAN  İZİNLER ( 182 - izin ) - ");

}  // namespace

// Zero parts are left out, so 12, 0, 5 reads "12  YIL  5  GÜN" and three zeros give an empty text.
// The blanks around the words differ between the cases, so the branches cannot be folded into one
// join without changing the text.
QString service_length_text(int y, int m, int d) {
  const QString Y = QString::number(y), M = QString::number(m), D = QString::number(d);
  if (y == 0 && m == 0) return d == 0 ? QString() : D + QStringLiteral("  GÜN");
  if (y == 0) return d == 0 ? M + QStringLiteral("  AY") : M + QStringLiteral("  AY  ") + D + QStringLiteral("  GÜN");
  if (m == 0) return d == 0 ? Y + QStringLiteral("  YIL") : Y + QStringLiteral("  YIL  ") + D + QStringLiteral("  GÜN");
  if (d == 0) return Y + QStringLiteral("  YIL ") + M + QStringLiteral("  AY");
  return Y + QStringLiteral("  YIL  ") + M + QStringLiteral("  AY  ") + D + QStringLiteral("  GÜN");
}

// The step to 30 days needs more than 10 net years: 10 still gives 20, 11 gives 30.
QString leave_entitlement_text(int year, int net_years) {
  return QString::number(year) + QStringLiteral(" yılı içerisinde kullanabileceği izin süresi ") +
         (net_years > 10 ? QStringLiteral("30") : QStringLiteral("20")) + QStringLiteral(" gündür");
}

// The first day counts as a day used, hence the minus one: 5 days from 1 March end on 5 March.
// With 0 days the result is the day before the first, which the period check in the screen's
// options allows for.
QDate leave_last_day(const QDate& first, int used) { return first.isValid() ? first.addDays(used - 1) : QDate(); }

// Both end dates are themselves allowed. An invalid date is refused here too, so the caller needs
// no test of its own for an empty first day.
bool leave_first_day_allowed(const QDate& first) {
  return first.isValid() && first >= QDate(1975, 1, 1) && first <= QDate(2050, 1, 1);
}

// ---------------------------------------------------------------- the list

QString izin_tail(const frame::LoginState& state, const IzinFilter& f, db::Binds* binds) {
  // Each active filter adds one condition and its bound values together, and the conditions are
  // joined by AND. Values go in as binds, so the placeholder in the text and the name passed to
  // bind must stay the same.
  QStringList where;
  auto bind = [&](const char* name, const QVariant& v) { binds->emplace_back(QString::fromLatin1(name), v); };
  if (f.sic_num != 0) {
    where << QStringLiteral("r.SIC_NUM = :sic");
    bind(":sic", f.sic_num);
  }
  // Main unit 99 is not restricted. Other users get the rows whose stored GOR_ANA is their own
  // unit, whatever unit the person is in now.
  if (state.user_main_unit != 99) {
    where << QStringLiteral("r.GOR_ANA = :ana");
    bind(":ana", qint64(state.user_main_unit));
  }
  // The year as the first and the last day of it, the same rows on every engine.
  if (f.year_on) {
    where << QStringLiteral("r.BAS_TAR >= :y1 AND r.BAS_TAR <= :y2");
    bind(":y1", QDate(f.year, 1, 1));
    bind(":y2", QDate(f.year, 12, 31));
  }
  // The range is independent of the year: with both on, a leave must begin inside both.
  if (f.range_on) {
    // An empty first date bounds nothing; an empty second date admits no row.
    if (f.from.isValid()) {
      where << QStringLiteral("r.BAS_TAR >= :d1");
      bind(":d1", f.from);
    }
    if (f.to.isValid()) {
      where << QStringLiteral("r.BAS_TAR <= :d2");
      bind(":d2", f.to);
    } else {
      where << QStringLiteral("1 = 0");
    }
  }
  if (f.kind != 0) {
    where << QStringLiteral("r.IZI_KOD = :kod");
    bind(":kod", f.kind);
  }
  QString tail;
  // With no condition the tail starts directly at ORDER BY, so the WHERE word is added only when
  // the list has something in it.
  if (!where.isEmpty()) tail = QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")) + QLatin1Char(' ');
  // A person's leaves come out together by first day, those without a first day ahead of the dated
  // ones.
  return tail + QStringLiteral("ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST");
}

const QStringList& izin_list_columns() {
  // The address and telephone are the form's only: it reads its row again whole.
  static const QStringList c = [] {
    // The list is taken from the table definition, so a column added there is read as well unless
    // it is named among the exceptions. The query and the declaration both use this one list and
    // so agree on the columns.
    QStringList out;
    for (const db::ColumnDef& col : schema::Fizin::def().columns)
      if (!QStringList{QStringLiteral("ADRES"), QStringLiteral("IL"), QStringLiteral("ULKE"), QStringLiteral("TEL")}.contains(col.name))
        out << col.name;
    return out;
  }();
  return c;
}

std::vector<person::PersonRow> izin_rows(db::Database& db, const frame::LoginState& state, const IzinFilter& f,
                                         int* code) {
  db::Binds binds;
  // This call fills binds as well as returning the text, so it has to come before the query that
  // uses both.
  const QString tail = izin_tail(state, f, &binds);
  std::vector<person::PersonRow> rows =
      person::rows_with_persons(db, schema::Fizin::def(), izin_list_columns(), tail, binds, code,
                                person::PersonPart::name_and_units);
  // These two tests need the person's data, which the tail over the leave table does not reach, so
  // they run on the rows already read. The unit condition in the statement does not replace
  // person_visible; a row must pass both.
  std::erase_if(rows, [&](const person::PersonRow& r) {
    if (f.working_only && !r.person->active()) return true;
    return !person::person_visible(state, *r.person);
  });
  return rows;
}

const QString& IzinInput::name_of(qint64 sic_num) {
  // The text is made at the first request and then served from the map, as the list asks for it
  // again and again. The reference returned points into the map and ends when the load clears it,
  // so callers must not keep it across a fill.
  auto it = names_shown.find(sic_num);
  if (it == names_shown.end()) it = names_shown.emplace(sic_num, person(sic_num).full_name().left(35)).first;
  return it->second;
}

const QString& IzinInput::kind_text(int kind) {
  auto it = kinds_shown.find(kind);
  // The text is cut to 10 characters, the width of its list column, and the sheet gets the same
  // cut text.
  if (it == kinds_shown.end()) it = kinds_shown.emplace(kind, names.code_text(13, kind).left(10)).first;
  return it->second;
}

const QString& IzinInput::unit_text(int main, int sub, int department) {
  // Packs the three codes into one number: 3, 12, 5 becomes 30012 and then 300120005. Two units
  // cannot share a key as long as sub and department stay between 0 and 9999. The first cast makes
  // the whole sum 64 bits wide.
  const qint64 key = (qint64(main) * 10000 + sub) * 10000 + department;
  auto it = units_shown.find(key);
  if (it == units_shown.end()) it = units_shown.emplace(key, names.unit_path(main, sub, department).left(90)).first;
  return it->second;
}

IzinShown IzinInput::shown(const db::Record& row) {
  const schema::Fizin z = schema::Fizin::from(row);
  const auto& p = this->person(z.SIC_NUM);
  IzinShown s;
  // The star stands for a person who is no longer active, the same sign the list shows and the
  // screen explains beside its filters.
  s.st = p.active() ? QString() : QStringLiteral("*");
  s.ad_soy = name_of(z.SIC_NUM);
  s.mana = kind_text(int(z.IZI_KOD));
  // The unit is the one stored in the leave row, not the person's present one, so an old leave
  // keeps the unit it was entered under.
  s.gor_hiz_adi = unit_text(int(z.GOR_ANA), int(z.GOR_ALT), int(z.GOR_ABD));
  return s;
}

// Describes the list, the form and the rules for saving as data and callbacks. The callbacks hold
// the shared input by value, so it lives as long as the declaration does. On an add,
// refuse_quietly and validate test the row, and before_write uses what validate found.
frame::RegisterDecl izin_decl(std::shared_ptr<IzinInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fizin::def();
  s.title = browse_title;
  s.title_with_rights = false;
  s.form_title = form_title;
  s.form_title_with_rights = true;
  s.rights_group = izin_rights_group;
  s.add_right_at_button = s.change_right_at_button = false;  // the form tests the flags on saving
  s.delete_question = QStringLiteral("Silinecek Eminmisin ..!");
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  s.double_click_needs_change_flag = false;
  s.select_last_after_fill = true;
  s.focus_on_change = QStringLiteral("BIT_TAR");

  // The reader for a column is made here while the declaration is built, and the cells then call
  // the finished reader instead of looking the column up by name.
  auto at = [](const char* c) { return person::column_value(schema::Fizin::def(), c); };
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->person_of(r); };
  using ui::column;
  const Qt::Alignment right = Qt::AlignRight;
  auto num = [&](const char* head, const char* col, int width = 4) {
    return frame::RegisterColumn{column(QString::fromUtf8(head), width, right), {}, at(col)};
  };
  auto kind = at("IZI_KOD");
  auto unit = [at](const char* a, const char* b, const char* c) {
    // The readers are made when unit() is called and moved into the returned function, which reads
    // the three codes of a row as one tuple.
    return [x = at(a), y = at(b), z = at(c)](const db::Record& r) {
      return std::tuple{x(r).toInt(), y(r).toInt(), z(r).toInt()};
    };
  };
  auto duty = unit("GOR_ANA", "GOR_ALT", "GOR_ABD");
  // Several columns have a blank head because they show a bare code or year beside a named column,
  // such as the kind's number before its text.
  s.columns = {
      num("SICIL", "SIC_NUM", 6),
      {ui::unsorted(column("", 1)), {}, [person](const db::Record& r) { return person(r).active() ? QString() : QStringLiteral("*"); }},
      {column("ADI-SOYADI", 20), {}, [in, sic = at("SIC_NUM")](const db::Record& r) { return in->name_of(sic(r).toLongLong()); }},
      num("", "IZI_KOD", 2),
      {column("IZIN TURU", 10), {}, [in, kind](const db::Record& r) { return in->kind_text(kind(r).toInt()); }},
      {column("BAS-TAR", 10, Qt::AlignLeft, "d06"), {}, at("BAS_TAR")},
      {column("BİT-TAR", 10, Qt::AlignLeft, "d06"), {}, at("BIT_TAR")},
      num("", "GEC_YIL"),
      num("GEÇ", "GEC_IZI", 3),
      num("", "BU_YIL"),
      num("BU", "BU_IZI", 3),
      num("KUL", "KUL_IZI", 3),
      num("KAL", "KAL_IZI", 3),
      {ui::unsorted(column("GÖREV BİRİMİ", 30)), {}, [in, duty](const db::Record& r) {
         auto [a, b, c] = duty(r);
         return in->unit_text(a, b, c);
       }},
      {ui::unsorted(column("", 3, right)), {}, at("GOR_ANA")},
      {ui::unsorted(column("", 3, right)), {}, at("GOR_ALT")},
      {ui::unsorted(column("", 3, right)), {}, at("GOR_ABD")},
      {ui::unsorted(column("USRNAME", 10)), {}, at("USRNAME")},
      {ui::unsorted(column("KAY_TAR", 10, Qt::AlignLeft, "d06")), {}, at("KAY_TAR")},
      {ui::unsorted(column("", 3, right)), {}, at("FAK")},
  };

  // This is a plain pointer taken from the login state and kept by the choices callback, so the
  // code lists must outlive the declaration. Without lists the choice field is simply offered no
  // entries.
  const frame::CodeLists* lists = in->state.code_lists.get();
  auto kinds = [lists] { return lists ? frame::choices_of(lists->IZKODQ) : std::vector<frame::Choice>{}; };
  using FK = frame::FieldKind;
  frame::RegisterField sic = frame::register_field("SIC_NUM", "Sicil No", 7, FK::Number);
  // Person, kind and first day are locked when a row is changed. The checks on these three values
  // can therefore be left to the adding case, as refuse_quietly and validate do.
  sic.key_locked_on_change = true;
  frame::RegisterField kind_field = frame::register_field("IZI_KOD", "İzin Türü", 0, FK::Choice);
  kind_field.choices = kinds;
  kind_field.key_locked_on_change = true;
  kind_field.code_beside = true;
  frame::RegisterField first = frame::register_field("BAS_TAR", "Başlama Tarihi");
  first.key_locked_on_change = true;
  s.fields = {
      sic,
      kind_field,
      frame::register_field("GEC_YIL", "Geçen Yıl", 4, FK::Number),
      frame::register_field("GEC_IZI", "Geçen yıldan devreden izin", 3, FK::Number),
      frame::register_field("BU_YIL", "Bu Yıl", 4, FK::Number),
      frame::register_field("BU_IZI", "Bu yılki izin", 3, FK::Number),
      frame::register_field("KUL_IZI", "Kullandığı izin", 3, FK::Number),
      frame::register_field("KAL_IZI", "Kalan izin", 3, FK::Number),
      first,
      frame::register_field("BIT_TAR", "Bitiş Tarihi"),
      frame::register_field("ADRES", "Adres"),
      frame::register_field("IL", "İl"),
      frame::register_field("ULKE", "Ülke"),
      frame::register_field("TEL", "Telefon"),
  };

  s.list_columns = izin_list_columns();
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    // Persons' names are made afresh after a load, while the texts of kinds and units stay cached
    // for the life of the input.
    in->names_shown.clear();
    // The filter read here was set by the screen's before_fill, so a load sees the controls as
    // they stood when the fill began.
    return in->take(izin_rows(db, state, in->filter, code));
  };
  // A new row is stamped with the user's main unit. validate_change later compares this stamp, so
  // it decides who may change the row.
  s.init_new = [in](db::Record& r) { r.set(QStringLiteral("FAK"), qint64(in->state.user_main_unit)); };
  s.refuse_quietly = [](const db::Record& row, bool adding) {
    // The refusal gives no text: a new row with no person, no kind or a first day outside the
    // permitted dates is turned back without a message.
    if (!adding) return false;
    return row.value(QStringLiteral("SIC_NUM")).toLongLong() == 0 || row.value(QStringLiteral("IZI_KOD")).toLongLong() == 0 ||
           !leave_first_day_allowed(row.value(QStringLiteral("BAS_TAR")).toDate());
  };
  s.validate = [in](db::Database& db, const db::Record& row, bool adding) -> QString {
    // Reset before anything else, so that a refused add or a change cannot leave an earlier
    // person's unit waiting for before_write.
    in->unit_found = false;
    if (!adding) return {};
    const qint64 sic_num = row.value(QStringLiteral("SIC_NUM")).toLongLong();
    frame::PersonCadre c = frame::Lookups(db, in->state.code_lists.get()).load_person_cadre(sic_num);
    if (!c.found) return QString::number(sic_num) + QStringLiteral(" nolu kişi personel sistemine kayıtlı değil..");
    // The unit is kept in the input because before_write gets the row but not the cadre record
    // read here. Setting the flag after the test for a found person means an unknown number never
    // supplies a unit.
    in->unit_found = true;
    in->gor_ana = int(c.cadre.GOR_ANA);
    in->gor_alt = int(c.cadre.GOR_ALT);
    in->gor_abd = int(c.cadre.GOR_ABD);
    return {};
  };
  // A row can be changed only by a user of the unit that entered it.
  s.validate_change = [in](db::Database&, const db::Record&, const db::Record& row) -> QString {
    // The stamp made by init_new must equal the user's main unit. There is no exception for 99
    // here, although such a user sees all units in the list.
    const qint64 fak = row.value(QStringLiteral("FAK")).toLongLong();
    if (fak == qint64(in->state.user_main_unit)) return {};
    return QString::number(fak) + QStringLiteral(" birimine ait kaydı düzeltme yetkiniz yok..Biriminiz : ") +
           QString::number(qint64(in->state.user_main_unit));
  };
  s.before_write = [in](db::Database&, db::Record& row) {
    if (!in->unit_found) return;  // a change keeps the unit stored with the add
    row.set(QStringLiteral("GOR_ANA"), in->gor_ana);
    row.set(QStringLiteral("GOR_ALT"), in->gor_alt);
    row.set(QStringLiteral("GOR_ABD"), in->gor_abd);
    // The unit serves one write. A later row has to pass validate again before it gets one.
    in->unit_found = false;
  };
  return s;
}

// ---------------------------------------------------------------- the list's sheet

sheet::Workbook izin_sheet(IzinInput& in, const std::vector<db::Record>& rows, const QDate& today) {
  using sheet::Edge;
  using sheet::HAlign;
  using sheet::Range;
  sheet::Workbook wb;
  sheet::Worksheet& s = wb.sheet();
  const int R = int(rows.size());
  // Rows 1 to 4 are headings and the data begins in row 5, so 10 leaves end in row 14. With no
  // leaves last is 4, and the frame closes under the headings.
  const int last = R + 4;
  // The font covers 13 columns, one more than the table fills; column M is given a width but no
  // value.
  s.font_name(Range(1, 1, last, 13), QStringLiteral("Tahoma"));
  s.font_size(Range(1, 1, last, 13), 7);
  s.page().orientation = sheet::Orientation::Landscape;
  wb.set_caption(QStringLiteral("İZİN LİSTESİ"));
  s.show_gridlines(false);
  s.page().set_margins(0);
  s.page().center_horizontally = false;
  s.page().center_vertically = false;
  const int widths[] = {4, 14, 25, 7, 7, 7, 3, 4, 3, 4, 8, 5, 5};
  for (int c = 0; c < 13; ++c) s.column_width(Range(1, c + 1), widths[c]);

  s.font_size("A1:M2", 8);
  s.bold("A1:M2");
  s.row_height(1, 14);
  s.merge("A1:J1");
  s.h_align("A1", HAlign::Center);
  s.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  s.row_height(2, 14);
  s.h_align("A2", HAlign::Center);
  s.merge("A2:J2");
  s.set(2, 1, "İZİN LİSTESİ");
  s.merge("K2:L2");
  s.h_align("K2:L2", HAlign::Right);
  s.set(2, 11, service::dmy(today));
  s.border("A2:L2", Edge::Bottom);

  s.row_height(3, 14);
  for (int c : {1, 2, 3, 4, 5, 6, 7, 9, 11, 12}) s.border(Range(3, c, last, c), Edge::Left);
  s.border(Range(3, 12, last, 12), Edge::Right);
  s.set(3, 4, "İZİN");
  s.set(3, 5, "BAŞLAMA");
  s.set(3, 6, "BİTİŞ");
  s.merge("G3:H3");
  s.set(3, 7, "GEÇEN");
  s.merge("I3:J3");
  s.set(3, 9, "BU");
  s.set(3, 11, "KULLANDIĞI");
  s.set(3, 12, "KALAN");
  const char* heads[] = {"SİCİL", "AD-SOYAD", "BİRİM", "TÜRÜ", "TARİHİ", "TARİHİ",
                         "YIL",   "KUL.",     "YIL",   "KUL.", "İZİN",   "İZİN"};
  for (int c = 0; c < 12; ++c) s.set(4, c + 1, heads[c]);
  s.border("A4:L4", Edge::Bottom);

  // Starts on the heading row and is raised before use, so the first leave lands in row 5.
  int r = 4;
  for (const db::Record& row : rows) {
    ++r;
    const schema::Fizin z = schema::Fizin::from(row);
    const IzinShown shown = in.shown(row);
    // "@" is the spreadsheet's text format. It is put on the cells of the row before the values
    // are written to them.
    s.number_format(Range(r, 7, r, 14), QStringLiteral("@"));
    s.h_align(Range(r, 5, r, 14), HAlign::Right);
    s.select(Range(r + 1, 1));
    s.set(r, 1, z.SIC_NUM);
    s.set(r, 2, shown.ad_soy);
    s.set(r, 3, shown.gor_hiz_adi);
    s.set(r, 4, shown.mana);
    // An invalid date leaves its cell empty, with the border still drawn by the range set above.
    if (z.BAS_TAR.isValid()) s.set(r, 5, service::dmy(z.BAS_TAR));
    if (z.BIT_TAR.isValid()) s.set(r, 6, service::dmy(z.BIT_TAR));
    s.set(r, 7, z.GEC_YIL);
    s.set(r, 8, z.GEC_IZI);
    s.set(r, 9, z.BU_YIL);
    s.set(r, 10, z.BU_IZI);
    s.set(r, 11, z.KUL_IZI);
    s.set(r, 12, z.KAL_IZI);
  }
  s.border(Range(last, 1, last, 12), Edge::Bottom);
  return wb;
}

// ---------------------------------------------------------------- the leave letter

QString leave_letter_body(db::Database& db, const frame::CodeLists* lists) {
  frame::Lookups look(db, lists);
  // Both lines of the body start with seven blanks. The first holds texts 1 and 2 of group 74
  // joined by a blank, the second holds text 3. This is only the starting text, which the user can
  // edit on the form.
  const QString indent(7, QLatin1Char(' '));
  return indent + text::clip_white(look.code_text(1, 74, 1)) + QLatin1Char(' ') + text::clip_white(look.code_text(1, 74, 2)) +
         QLatin1Char('\n') + indent + text::clip_white(look.code_text(1, 74, 3));
}

// Builds the letter from its arguments alone, without reading the database, so the same input
// gives the same letter. print_leave_letter gathers the stored texts and the logo path for it.
sheet::Workbook leave_letter(const LeaveLetter& l, const QString& number_text, const QString& footer,
                             const QString& logo) {
  using sheet::HAlign;
  using sheet::Range;
  sheet::Workbook wb;
  // s refers to a sheet inside wb, so wb must stay in place until the last write to s.
  sheet::Worksheet& s = sheet::open_letter_sheet(wb, QStringLiteral("İZİN YAZISI"), 12);

  s.h_align("F2", HAlign::Center);
  s.select("F2");
  // Without the logo the letter is written all the same.
  if (!logo.isEmpty() && QFileInfo(logo).isFile()) s.insert_picture("F2", logo, {0, 31.5});

  // One line of the letter spans columns A to K of its row.
  auto line = [](int row) { return Range(row, 1, row, 11); };
  frame::write_letter_lines(s, {
                                   {line(5), HAlign::Center, true, QStringLiteral("T.C.")},
                                   {line(6), HAlign::Center, true, QStringLiteral("VELMORA ÜNİVERSİTESİ REKTÖRLÜĞÜ")},
                                   {line(7), HAlign::Center, true, QStringLiteral("Personel Daire Başkanlığı")},
                                   {line(9), HAlign::General, false, QStringLiteral("Sayı : ") + number_text},
                                   {line(10), HAlign::General, false, QStringLiteral("Konu : VLM-") + QString::number(l.sic_num)},
                                   {line(12), HAlign::Center, false, l.addressee},
                                   {line(13), HAlign::Center, false, l.province},
                                   {line(14), HAlign::Center, false, QString()},
                                   {line(15), HAlign::Left, false, l.reference1},
                                   {line(16), HAlign::Left, false, l.reference2},
                               });
  // The text box of the body: from 30 points left and 270 down, 460 wide.
  s.text_box("A18:K23", text::clip_white(l.body));
  s.merge("G25:I25");
  s.h_align("G25:I25", HAlign::Center);
  s.set(25, 7, l.signatory);
  s.merge("G26:I26");
  s.h_align("G26:I26", HAlign::Center);
  s.set(26, 7, l.signatory_title);
  // The leading codes are the spreadsheet's own footer marks for font and size: Times New Roman at
  // 8 points. They must stand before the text they apply to.
  s.page().left_footer = QStringLiteral("&\"Times New Roman\"&8") + sheet::section_text(footer);
  return wb;
}

QString leave_letter_logo(const frame::LoginState& state) {
  // The folder from the login state is used if it exists, otherwise the one from the settings. The
  // picture itself is not looked for here; leave_letter tests the file and goes on without it.
  QString folder = state.template_folder.trimmed();
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = sys::folder_setting(sys::key::template_folder);
  return QDir(folder).filePath(QStringLiteral("Velmora.jpg"));
}

sheet::SaveResult print_leave_letter(db::Database& db, const frame::LoginState& state, const LeaveLetter& letter) {
  frame::Lookups look(db, state.code_lists.get());
  // The letter's number and the three parts of the footer come from stored code texts, so they are
  // read anew for each letter. The footer parts are separated by three blanks, which remain even
  // when a part is empty.
  const QString number = look.code_text(1, 45, 4);
  const QString footer = text::clip_white(look.code_text(1, 70, 1)) + QStringLiteral("   ") + text::clip_white(look.code_text(1, 70, 2)) +
                         QStringLiteral("   ") + text::clip_white(look.code_text(1, 70, 3));
  const sheet::Workbook wb = leave_letter(letter, number, footer, leave_letter_logo(state));
  // The registry number is part of the file name, so letters of different persons get different
  // names. Success or failure goes back to the caller, which shows the error.
  return sheet::save_and_open(wb, QStringLiteral("izin_yazisi-") + QString::number(letter.sic_num));
}

// ---------------------------------------------------------------- the form

namespace {

QLabel* shown_label(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setMinimumWidth(260);
  return l;
}

// Each level's name clipped, joined by one blank.
QString joined(const frame::UnitNames& u) { return text::clip_white(u.main) + QLatin1Char(' ') + text::clip_white(u.sub) + QLatin1Char(' ') + text::clip_white(u.department); }

QComboBox* letter_combo(QWidget* parent, const char* name, const frame::CodeList* list, const char* field) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setEditable(true);
  c->setMinimumContentsLength(40);
  // The item's data is its position in the code list, which the signatory's handler uses to find
  // the matching title. Without a list the box is empty but can still be typed into.
  if (list)
    for (int i = 0; i < list->size(); ++i) c->addItem(list->text(i, QString::fromLatin1(field)), i);
  // Qt selects the first item added to an empty box. Clearing the index and the text keeps a name
  // nobody chose out of the letter.
  c->setCurrentIndex(-1);
  c->setEditText(QString());
  return c;
}

// Adds to a freshly made form the person's texts, the letter panel and two screen buttons, then
// arranges everything in two columns. The handlers keep references to the database and the login
// state, so both must outlive the form. Widgets are passed as pointers and belong to the form
// through their parents.
void edit_leave(IzinInput& in, frame::RegisterForm& form, frame::ScreenContext& context) {
  db::Database& db = form.logic().db();
  const frame::LoginState& state = form.logic().state();
  const frame::CodeLists* lists = state.code_lists.get();
  frame::Lookups look(db, lists);

  auto* panel = new QWidget(&form);
  auto* grid = new QFormLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  QLabel* unit = shown_label(panel, "FAK_ADI");
  QLabel* place = shown_label(panel, "GOREV_YERI");
  QLabel* title_name = shown_label(panel, "UNVAN_ADSOY");
  QLabel* length = shown_label(panel, "HIZMET_SURESI");
  QLabel* entitlement = shown_label(panel, "IZIN_HAKKI");
  grid->addRow(QStringLiteral("Birim"), unit);
  grid->addRow(QStringLiteral("Görev Yeri"), place);
  grid->addRow(QStringLiteral("Unvan - Ad Soyad"), title_name);
  grid->addRow(QStringLiteral("Hizmet Süresi"), length);
  grid->addRow(QStringLiteral("Bu yılki izin hakkı"), entitlement);
  grid->addRow(new QLabel(QStringLiteral("* Aylıksız izin girişlerinde başlama ve bitiş tarihi zorunludur.."), panel));
  person::add_to_form(form, panel);

  // On an add this value was already set by init_new, so the user's own unit is shown; on a change
  // it is the unit that entered the row.
  const int fak = int(form.row().value(QStringLiteral("FAK")).toLongLong());
  const frame::UnitNames fak_names = look.unit_name_path_simple(fak, 0, 0);
  unit->setText(text::clip_white(fak_names.main));
  // Until a person is chosen, a new row shows the entering unit as the place of duty. The person's
  // handler below replaces it.
  if (form.adding()) place->setText(joined(fak_names));

  const bool adding = form.adding();
  person::show_person_on_form(form, [&db, lists, adding, place, title_name, length, entitlement](qint64 n) {
    if (!adding) return;  // the key of a change does not move; its texts stay blank
    if (n == 0) return;
    const frame::PersonPeriods periods = frame::read_person_periods(db, n);
    frame::ServiceTotals totals;
    // The totals are cleared first, so the computation starts from zeros.
    frame::clear_date_difference(totals);
    const QDate today = QDate::currentDate();
    frame::compute_seniority(totals, periods.cadre, periods.debts, today);
    length->setText(service_length_text(totals.NET_YIL, totals.NET_AY, totals.NET_GUN));
    // The entitlement follows the net years of service as of today and names today's year, even if
    // the leave being entered begins in another one.
    entitlement->setText(leave_entitlement_text(today.year(), totals.NET_YIL));
    const person::PersonColumns p = person::load_person_columns(db, n);
    // Title, name and place are shown for active staff and cleared for others, so the texts of a
    // person chosen before do not remain. Length of service and entitlement are shown in both
    // cases.
    if (p.active()) {
      frame::Lookups names(db, lists);
      title_name->setText(text::clip_white(names.title_name(p.duty_title)) + QLatin1Char(' ') + p.full_name());
      place->setText(joined(names.unit_name_path(p.gor_ana, p.gor_alt, p.gor_abd)));
    } else {
      title_name->clear();
      place->clear();
    }
  });

  // The last day follows the first day and the days used.
  auto* first = qobject_cast<QLineEdit*>(form.field(QStringLiteral("BAS_TAR")));
  auto* last = qobject_cast<QLineEdit*>(form.field(QStringLiteral("BIT_TAR")));
  auto* used = qobject_cast<QLineEdit*>(form.field(QStringLiteral("KUL_IZI")));
  // The cast yields null for a field that is absent or of another type, and then the last day is
  // simply not computed.
  if (first && last && used)
    QObject::connect(first, &QLineEdit::editingFinished, &form, [first, last, used] {
      // The days used stand before the first day on the form, so entered in order they are there
      // when this runs. A text that is no date leaves the last day as it was.
      bool ok = false;
      const QDate d = frame::parse_date(first->text(), &ok);
      if (!ok || !d.isValid()) return;
      // An empty number of days reads as 0: from 10 March the last day becomes 9 March, while 3
      // days give 12 March.
      last->setText(text::dotted_day_month_year(leave_last_day(d, used->text().trimmed().toInt())));
    });
  if (auto* kinds = qobject_cast<QComboBox*>(form.field(QStringLiteral("IZI_KOD"))))
    QObject::connect(kinds, &QComboBox::activated, &form, [&form] {
      // Choosing a kind moves on to the days carried over, past the year field between them.
      // activated fires on the user's choice and not when the program sets the box.
      if (QWidget* w = form.field(QStringLiteral("GEC_IZI"))) w->setFocus();
    });

  // The letter panel.
  auto* letter = new QGroupBox(QStringLiteral("İZİN YAZISI"), &form);
  auto* lf = new QFormLayout(letter);
  QComboBox* addressee = letter_combo(letter, "MAKAM", lists ? &lists->qq(79) : nullptr, "MANA");
  QComboBox* province = letter_combo(letter, "IL_SATIRI", lists ? &lists->qq(60) : nullptr, "MANA");
  auto* ref1 = new QLineEdit(QStringLiteral("İlgi :"), letter);
  ref1->setObjectName(QStringLiteral("ILGI1"));
  ref1->setMaxLength(100);
  auto* ref2 = new QLineEdit(letter);
  ref2->setObjectName(QStringLiteral("ILGI2"));
  ref2->setMaxLength(100);
  QComboBox* signatory = letter_combo(letter, "IMZA_AD", lists ? &lists->officials_queue : nullptr, "AD");
  // lineEdit() exists because letter_combo made the box editable; on a fixed list it would be
  // null.
  signatory->lineEdit()->setMaxLength(30);
  auto* signatory_title = new QLineEdit(letter);
  signatory_title->setObjectName(QStringLiteral("IMZA_UNVAN"));
  signatory_title->setMaxLength(30);
  auto* body = new QPlainTextEdit(leave_letter_body(db, lists), letter);
  body->setObjectName(QStringLiteral("YAZI"));
  body->setMaximumHeight(90);
  QObject::connect(body, &QPlainTextEdit::textChanged, body, [body] {
    // The body holds 1000 characters.
    const QString t = body->toPlainText();
    // Setting the text fires textChanged again, but the second call finds 1000 characters and
    // stops, so the nesting ends there.
    if (t.size() > 1000) body->setPlainText(t.left(1000));
  });
  QObject::connect(signatory, &QComboBox::activated, signatory_title, [signatory, signatory_title, lists](int i) {
    if (!lists || i < 0) return;
    // The stored position, not the row in the box, leads to the official's entry, so the title
    // belongs to the chosen name.
    const int at = signatory->itemData(i).toInt();
    signatory_title->setText(lists->officials_queue.text(at, QStringLiteral("UNVAN")).left(30));
  });
  lf->addRow(QStringLiteral("Makam"), addressee);
  lf->addRow(QStringLiteral("İl"), province);
  lf->addRow(QStringLiteral("İlgi 1"), ref1);
  lf->addRow(QStringLiteral("İlgi 2"), ref2);
  lf->addRow(QStringLiteral("İmza Ad Soyad"), signatory);
  lf->addRow(QStringLiteral("İmza Unvan"), signatory_title);
  lf->addRow(QStringLiteral("Yazı"), body);
  auto* draw = new QPushButton(QStringLiteral("Excel"), letter);
  draw->setObjectName(QStringLiteral("BYAZI"));
  draw->setToolTip(QStringLiteral("İzin yazısı"));
  // An auto-default button in a dialog can be pressed by Enter in an entry field, which would open
  // a letter while the user is still typing.
  draw->setAutoDefault(false);
  lf->addRow(draw);
  person::add_to_form(form, letter);
  auto* sic = qobject_cast<QLineEdit*>(form.field(QStringLiteral("SIC_NUM")));
  QObject::connect(draw, &QPushButton::clicked, &form, [&db, &state, sic, addressee, province, ref1, ref2, signatory,
                                                         signatory_title, body] {
    // The values are read at the moment of the click, so the letter shows what is on the form even
    // if the row has not been saved.
    LeaveLetter l;
    l.sic_num = sic ? sic->text().trimmed().toLongLong() : 0;
    l.addressee = addressee->currentText();
    l.province = province->currentText();
    l.reference1 = ref1->text();
    l.reference2 = ref2->text();
    l.signatory = signatory->currentText();
    l.signatory_title = signatory_title->text();
    l.body = body->toPlainText();
    const sheet::SaveResult r = print_leave_letter(db, state, l);
    if (!r.ok()) ui::message(r.error);
  });

  // The finder and the person's cadre record.
  auto* buttons = new QHBoxLayout;
  auto screen_button = [&](const char* label, const char* text, const char* procedure, bool with_person) {
    auto* b = form.make_button(QString::fromLatin1(label), QString::fromUtf8(text));
    b->setAutoDefault(false);
    const QString proc = QString::fromLatin1(procedure);
    // The button is disabled when the program knows no screen of that name.
    b->setEnabled(frame::screen_exists(proc));
    QObject::connect(b, &QPushButton::clicked, &form, [&form, &context, proc, with_person, sic] {
      const qint64 n = with_person && sic ? sic->text().trimmed().toLongLong() : 0;
      // The cadre screen needs a person, so without a number the click does nothing. The finder is
      // opened with 0 instead.
      if (with_person && n == 0) return;
      // The inner context names the form as parent, so the new screen opens over the form and not
      // over the list.
      frame::ScreenContext inner{context.db, context.state, &form};
      frame::open_screen(proc, inner, n);
    });
    buttons->addWidget(b);
  };
  screen_button("BPERBUL", "Personel Bul", "perbul", false);
  screen_button("BKADRO", "Personel kadro bilgileri", "qpr", true);
  buttons->addStretch(1);
  auto* holder = new QWidget(&form);
  holder->setLayout(buttons);
  person::add_to_form(form, holder);

  // The entries on the left, what the form shows and the letter on the right, so
  // the form fits a workstation's screen.
  auto* box = static_cast<QBoxLayout*>(form.layout());
  // Item 0 of the form's layout is taken to be the entry fields. This has to run after the
  // add_to_form calls, since whatever is in the layout by now goes to the right column in its
  // present order.
  QLayoutItem* fields = box->takeAt(0);
  auto* left = new QVBoxLayout;
  left->addItem(fields);
  left->addStretch(1);
  auto* right = new QVBoxLayout;
  while (box->count() > 1) right->addItem(box->takeAt(0));
  auto* columns = new QHBoxLayout;
  columns->addLayout(left, 1);
  columns->addLayout(right, 1);
  // The two columns go in at the front of the layout emptied above. Items are moved, not copied,
  // so the widgets and their connections are unchanged.
  box->insertLayout(0, columns);
  (void)in;
}

// ---------------------------------------------------------------- the screen

class IzinScreen : public person::PersonRegisterScreen {
 public:
  // The base class is built first, so izin_decl takes its copy of the pointer before in is moved
  // into in_. The filter controls are then added in the order in which they appear in the row.
  IzinScreen(std::shared_ptr<IzinInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(izin_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Static, so an empty list is there to refer to when the login state has no code lists.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    // Every user may choose a person; the choice waits for the search.
    registry_number()->set_read_only(false);
    progress()->hide();

    const int year = QDate::currentDate().year();
    filter_row()->addWidget(new QLabel(QStringLiteral("İzin Türü"), this));
    kind_ = frame::code_filter(this, QStringLiteral("IZIN_TURU"), lists ? lists->IZKODQ : none);
    filter_row()->addWidget(kind_);
    year_on_ = check("YIL_SEC", "Yıl");
    year_ = new QSpinBox(this);
    year_->setObjectName(QStringLiteral("YIL"));
    year_->setRange(1975, 2050);
    // The box accepts 1975 to 2050; a clock outside that is brought to the nearer end.
    year_->setValue(qBound(1975, year, 2050));
    filter_row()->addWidget(year_);
    range_on_ = check("TARIHLER", "Tarihler");
    // The range starts as the current year, 1 January to 31 December, but has no effect until its
    // box is checked.
    from_ = ui::typed_date_entry(this, QStringLiteral("TARIH1"), QStringLiteral("01/01/%1").arg(year));
    to_ = ui::typed_date_entry(this, QStringLiteral("TARIH2"), QStringLiteral("31/12/%1").arg(year));
    filter_row()->addWidget(from_);
    filter_row()->addWidget(to_);
    working_ = check("CALISAN", "Çalışan personeli göster");
    filter_row()->addWidget(new QLabel(QStringLiteral("*   Ayrılan personel"), this));
    filter_row()->addStretch(1);

    frame::add_sheet_button(*this, [this] { export_sheet(); });
    auto* finder = make_button(QStringLiteral("BPERBUL"), QStringLiteral("Personel Bul"));
    button_row()->insertWidget(4, finder);
    finder->setEnabled(frame::screen_exists(QStringLiteral("perbul")));
    connect(finder, &QPushButton::clicked, this, [this] {
      frame::ScreenContext inner{this->context().db, this->context().state, this};
      frame::open_screen(QStringLiteral("perbul"), inner, 0);
    });
    person::add_screen_button(*this, QStringLiteral("BKADRO"), QStringLiteral("Personel kadro bilgileri"),
                              QStringLiteral("qpr"));

    own_decl().popup = [](frame::RegisterScreen&, int, const QPoint&) {};  // no menu on this list
    // Called with a form to complete; the captured this gives it the screen's input and context,
    // so the screen must outlive its forms.
    own_decl().decorate_form = [this](frame::RegisterForm& form) { edit_leave(*in_, form, this->context()); };
    before_fill = [this] {
      // Writes straight into the shared input, whose filter the load callback then reads. Year and
      // range are copied even with their boxes unchecked, as izin_tail looks at the flags first.
      IzinFilter& f = in_->filter;
      f.sic_num = sic_num();
      f.kind = ui::chosen_code(kind_);
      f.year_on = year_on_->isChecked();
      f.year = year_->value();
      f.range_on = range_on_->isChecked();
      typed_date_range(from_, to_, false, &f.from, &f.to);  // a text that is no date: no bound
      f.working_only = working_->isChecked();
      return true;
    };
  }

 private:
  // Static because it runs while the base class's arguments are being worked out, when no member
  // of this screen exists yet.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.long_popup = false;
    o.own_procedure = QStringLiteral("izin");
    o.selector_searches = false;
    o.selector_caption = QStringLiteral("Biriminizdeki  personel  listesi");
    // The last day the form sets from the days used is one before the first for a leave of no days.
    o.periods = {{QStringLiteral("BAS_TAR"), QStringLiteral("BIT_TAR"), person::period_ends_early, [](const db::Record& r) {
                    // For a leave of 0 days from 10 March, leave_last_day gives 9 March; a stored
                    // 9 March is equal and yields false, while 8 March yields true.
                    return r.value(QStringLiteral("BIT_TAR")).toDate() !=
                           leave_last_day(r.value(QStringLiteral("BAS_TAR")).toDate(), r.value(QStringLiteral("KUL_IZI")).toInt());
                  }}};
    return o;
  }
  QCheckBox* check(const char* name, const char* text) {
    // The caption holds Turkish letters and is read as UTF-8; the object name is plain Latin.
    auto* c = new QCheckBox(QString::fromUtf8(text), this);
    c->setObjectName(QString::fromLatin1(name));
    filter_row()->addWidget(c);
    return c;
  }
  void export_sheet() {
    // The sheet takes the rows the list shows at this moment, so it follows the last search and
    // not filters changed since.
    const sheet::SaveResult r = sheet::save_and_open(izin_sheet(*in_, person::shown_rows(*this), QDate::currentDate()),
                                                     QStringLiteral("izin"));
    if (!r.ok()) ui::message(r.error);
  }

  // The same object the declaration's callbacks hold: what before_fill writes here is what the
  // load reads.
  std::shared_ptr<IzinInput> in_;
  QComboBox* kind_ = nullptr;
  QCheckBox *year_on_ = nullptr, *range_on_ = nullptr, *working_ = nullptr;
  QSpinBox* year_ = nullptr;
  QLineEdit *from_ = nullptr, *to_ = nullptr;
};

}  // namespace

void izin(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<IzinInput>(context.db, context.state);
  IzinScreen s(in, context);
  // The screen is given its person before exec shows it. It lives on the stack, so it is gone when
  // this function returns.
  s.start(sic_num);
  s.exec();
}

}  // namespace registers

/*
 * Builds list and form declarations for pay reference tables and cadre requests, reads their rows,
 * exports two of the lists, and searches pay records to fill payslips. Where a list shows names
 * for codes, its load callback refreshes a shared PayNames before it reads the rows. Selections
 * and names are held by shared pointers, so callbacks see later changes. Choice lists capture the
 * database and login state by reference, so both must outlive the declaration. For a payslip,
 * accrual_search supplies the row and accrual_payslip puts it into a layout and saves it.
 */
#include "reference/pay_reference.h"

#include "platform/sheet/layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "platform/sys/settings.h"
#include "platform/sys/templates.h"
#include "platform/ui/prompt.h"
#include "reference/cadre_screens.h"
#include "platform/text/pictures.h"

namespace reference {

using frame::Choice;
using frame::FieldKind;
using frame::RegisterColumn;
using frame::RegisterField;

namespace {

// Only trailing spaces go; leading ones stay. A text of nothing but spaces becomes empty, which
// the stamp test in pude_decl relies on.
QString clipped(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
  return s.left(n);
}

ui::ListColumn column(const QString& header, int width, Qt::Alignment align = Qt::AlignLeft,
                      const QString& picture = {}) {
  ui::ListColumn c;
  c.header = header;
  c.width = width;
  c.align = align;
  c.picture = picture;
  return c;
}

// A column read straight from a database column, with no function. The default alignment suits
// numbers, so text and date columns pass AlignLeft themselves.
RegisterColumn shown(const QString& header, int width, const char* col, const QString& picture = {},
                     Qt::Alignment align = Qt::AlignRight) {
  return {column(header, width, align, picture), QString::fromLatin1(col), {}};
}

// The counterpart of shown: no database column is named, and the value comes from the function
// alone.
RegisterColumn computed(const QString& header, int width, std::function<QVariant(const db::Record&)> f) {
  return {column(header, width), {}, std::move(f)};
}

RegisterField field(const char* col, const QString& prompt, int width = 0, FieldKind kind = FieldKind::Auto) {
  RegisterField f;
  f.column = QString::fromLatin1(col);
  f.prompt = prompt;
  f.width = width;
  f.kind = kind;
  return f;
}

// The choices are passed as a function and not as a finished list, so building the field reads
// nothing from the database.
RegisterField choice_field(const char* col, const QString& prompt, std::function<std::vector<Choice>()> choices) {
  RegisterField f = field(col, prompt, 0, FieldKind::Choice);
  f.choices = std::move(choices);
  return f;
}

// An empty or non-numeric value becomes 0 in both helpers, so the tests against 0 in the callbacks
// below also catch a field left blank.
qint64 whole(const db::Record& r, const char* col) { return r.value(QString::fromLatin1(col)).toLongLong(); }
double number(const db::Record& r, const char* col) { return r.value(QString::fromLatin1(col)).toDouble(); }

// Reads typed rows and turns each back into the record form that the load callbacks return, in
// query order. The status goes straight from db.rows into code.
template <class Row>
std::vector<db::Record> records(db::Database& db, const QString& tail, const db::Binds& binds, int* code) {
  std::vector<db::Record> out;
  for (const Row& r : db.rows<Row>(tail, binds, code)) out.push_back(r.record());
  return out;
}

// The common head of the two list exports: the university, the list's title with the date, Tahoma 7.
void list_sheet_head(sheet::Worksheet& ws, const QString& title, QDate today, int rows, const QString& last_column) {
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
  // Data starts in row 5, so the last row is the count plus 4: ten rows and column L give A1:L14.
  // With no rows the range ends at the heading row 4.
  const QString all = QStringLiteral("A1:%1%2").arg(last_column).arg(rows + 4);
  ws.font_name(sheet::Range(all), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(all), 7);
  // The head must stay within rows 1 and 2, because the callers write their column headings in row
  // 4.
  ws.merge(sheet::Range("A1:F1"));
  ws.h_align(sheet::Range("A1:F1"), sheet::HAlign::Center);
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.merge(sheet::Range("A2:F2"));
  ws.h_align(sheet::Range("A2:F2"), sheet::HAlign::Center);
  ws.set(2, 1, title + QStringLiteral(" (") + text::day_month_year(today) + QLatin1Char(')'));
}

// Success is silent; only a failed save brings up a message.
void show_save_result(const sheet::SaveResult& r) {
  if (!r.ok()) ui::message(r.error);
}

}  // namespace

// ---------------------------------------------------------------- names

void PayNames::load(db::Database& db, const frame::LoginState& state) {
  // With login lists present only a plain pointer to them is kept and no table is read. The
  // pointer does not own them, so the lists must live as long as this object uses them.
  lists_ = state.code_lists.get();
  // Both maps are emptied before the early return, so a repeated load neither keeps names of
  // deleted rows nor leaves old entries beside the login lists.
  titles_.clear();
  education_.clear();
  if (lists_) return;
  for (const auto& t : db.rows<schema::Funv>()) titles_[t.UNV_KOD] = t;
  for (const auto& k : db.rows<schema::Kodlar>(QStringLiteral("WHERE PKOD = 1 AND KOD1 = 2")))
    education_[k.KOD2] = clipped(k.MANA);
}

// Returns null for an unknown code. Without login lists the pointer leads into titles_, which the
// next load clears, so it must not be kept across a load.
const schema::Funv* PayNames::title(qint64 code) const {
  if (lists_) return lists_->title_row(int(code));
  auto it = titles_.find(code);
  return it == titles_.end() ? nullptr : &it->second;
}

// An unknown title shows as three dashes, so a row with a code that is no longer in the title
// table stays visible as such.
QString PayNames::title_name(qint64 code) const {
  const schema::Funv* t = title(code);
  return t ? clipped(t->UNV_ADI) : QStringLiteral("---");
}

QString PayNames::education_name(qint64 code) const {
  // Code 0 means no education and is answered before any lookup. The map is loaded without a
  // condition on KOD2, so a group row with KOD2 0 could otherwise show its heading here.
  if (code == 0) return {};
  if (lists_) {
    const schema::Kodlar* k = lists_->code_row(1, 2, int(code));
    // Unlike title_name, an unknown code gives an empty text.
    return k ? clipped(k->MANA) : QString();
  }
  auto it = education_.find(code);
  return it == education_.end() ? QString() : it->second;
}

std::vector<Choice> title_choices(db::Database& db, const frame::LoginState& state) {
  std::vector<Choice> out;
  // The login list is used only when it holds entries; a missing or an empty one leads to the
  // table. The two other choice functions below follow the same pattern.
  if (state.code_lists && !state.code_lists->UNVQ.empty()) {
    const frame::CodeList& q = state.code_lists->UNVQ;
    for (int i = 0; i < q.size(); ++i) {
      const qint64 code = qint64(q.number(i, QStringLiteral("KOD")));
      // Code 0 is left out because the forms treat 0 as nothing chosen.
      if (code != 0) out.push_back({code, q.text(i, QStringLiteral("AD"))});
    }
    return out;
  }
  // Offers titles with XYZ_KOD from 1 to 3999. A row that holds a title outside this range can
  // still show its name without login lists, since PayNames::load reads the whole title table.
  for (const auto& t : db.rows<schema::Funv>(QStringLiteral("WHERE XYZ_KOD > 0 AND XYZ_KOD < 4000 ORDER BY XYZ_KOD, UNV_KOD")))
    out.push_back({t.UNV_KOD, clipped(t.UNV_ADI)});
  return out;
}

std::vector<Choice> education_choices(db::Database& db, const frame::LoginState& state) {
  std::vector<Choice> out;
  // List 2 is the login copy of code group 2, the same group the query below reads. There KOD2 > 0
  // does the work of the test for code 0.
  if (state.code_lists && !state.code_lists->qq(2).empty()) {
    const frame::CodeList& q = state.code_lists->qq(2);
    for (int i = 0; i < q.size(); ++i) {
      const qint64 code = qint64(q.number(i, QStringLiteral("KOD")));
      if (code != 0) out.push_back({code, q.text(i, QStringLiteral("MANA"))});
    }
    return out;
  }
  for (const auto& k : db.rows<schema::Kodlar>(QStringLiteral("WHERE PKOD = 1 AND KOD1 = 2 AND KOD2 > 0 ORDER BY KOD2")))
    out.push_back({k.KOD2, clipped(k.MANA)});
  return out;
}

std::vector<Choice> main_unit_choices(db::Database& db, const frame::LoginState& state) {
  std::vector<Choice> out;
  if (state.code_lists && !state.code_lists->FAKQ.empty()) {
    const frame::CodeList& q = state.code_lists->FAKQ;
    for (int i = 0; i < q.size(); ++i) {
      const qint64 code = qint64(q.number(i, QStringLiteral("KOD")));
      if (code != 0) out.push_back({code, q.text(i, QStringLiteral("AD"))});
    }
    return out;
  }
  // A main unit is the row whose sub-unit and department codes are both 0; without that condition
  // each sub-unit would appear under its main unit's code.
  for (const auto& u : db.rows<schema::Fhiz>(QStringLiteral("WHERE ALT_H = 0 AND ABD_H = 0 ORDER BY ANA_H")))
    out.push_back({u.ANA_H, u.HIZ_ADI.trimmed()});
  return out;
}

// ---------------------------------------------------------------- pekgos

std::vector<db::Record> load_indicator_list(db::Database& db, qint64 title, int* code) {
  // Title 0 means no limit. The title then joins the sort order, since the rows of one year are no
  // longer all of one title.
  if (title != 0)
    return records<schema::Pekgos>(db, QStringLiteral("WHERE KAD_UNV = :t ORDER BY YIL, DER"),
                                   {{QStringLiteral(":t"), title}}, code);
  return records<schema::Pekgos>(db, QStringLiteral("ORDER BY YIL, KAD_UNV, DER"), {}, code);
}

// Writes the rows in the order given and does no sorting of its own. The names must have been
// loaded before, as only codes are in the rows.
sheet::Workbook export_indicator_list(const std::vector<schema::Pekgos>& rows, const PayNames& names, QDate today) {
  sheet::Workbook wb;
  wb.set_caption(QStringLiteral("EK GÖSTERGELER"));
  sheet::Worksheet& ws = wb.sheet();
  list_sheet_head(ws, QStringLiteral("EK GÖSTERGE"), today, int(rows.size()), QStringLiteral("L"));
  const char* headers[] = {"KAD_UNV", "GEN_KOD", "UNVAN ADI", "DER", "EKGOS1", "EKGOS2", "EKGOS3"};
  const int widths[] = {4, 4, 25, 4, 5, 5, 5};
  for (int c = 0; c < 7; ++c) {
    ws.set(4, c + 1, QString::fromLatin1(headers[c]));
    // Widths are set through a range of one cell, with array index c standing for sheet column c +
    // 1.
    ws.column_width(sheet::Range(1, c + 1, 1, c + 1), widths[c]);
  }
  int r = 5;
  for (const auto& p : rows) {
    ws.set(r, 1, p.KAD_UNV);
    ws.set(r, 2, p.GEN_KOD);
    ws.set(r, 3, names.title_name(p.KAD_UNV).left(40));
    ws.set(r, 4, p.DER);
    ws.set(r, 5, p.EKGOS1);
    ws.set(r, 6, p.EKGOS2);
    ws.set(r, 7, p.EKGOS3);
    ++r;
  }
  return wb;
}

// The caller keeps title_limit and names too: a new value in title_limit takes effect at the next
// load, without building the declaration again.
frame::RegisterDecl pekgos_decl(db::Database& db, const frame::LoginState& state, std::shared_ptr<qint64> title_limit,
                                std::shared_ptr<PayNames> names) {
  names->load(db, state);  // rows added before the first load show their names too
  frame::RegisterDecl s;
  s.add_right_at_button = s.change_right_at_button = false;  // the form alone tests the rights
  s.table = &schema::Pekgos::def();
  s.title = QStringLiteral("EK GÖSTERGELER ( 240 - pekgos )");
  s.title_with_rights = false;
  s.form_title = QStringLiteral("EK GÖSTERGELER  (pekgos2)");
  s.focus_on_change = QStringLiteral("EKGOS1");
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  s.add_failure = frame::failure::text_then_code(QStringLiteral("Kayıt ekleme hatası.."));
  s.change_failure = frame::failure::text_then_code(QStringLiteral("Düzeltme hatası.."));
  s.double_click_needs_change_flag = false;
  s.select_last_after_fill = true;
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.delete_failure = [](int code) { return QStringLiteral("Bilgi silinemedi..") + QString::number(code); };
  s.caption = QStringLiteral("EK-GOS1 : LİSE      EK-GOS2 : ÖNLİSANS      EK-GOS3 : LİSANS");
  s.rights_group = pekgos_rights_group;
  s.whole_university_only = true;
  s.columns = {
      shown(QStringLiteral("YIL"), 5, "YIL", QStringLiteral("n5b")),
      shown(QStringLiteral("KOD"), 4, "KAD_UNV", QStringLiteral("n4b")),
      shown(QStringLiteral("GKOD"), 6, "GEN_KOD", QStringLiteral("n6b")),
      computed(QStringLiteral("UNVAN ADI"), 30,
               [names](const db::Record& r) { return QVariant(names->title_name(whole(r, "KAD_UNV")).left(40)); }),
      shown(QStringLiteral("DER"), 3, "DER", QStringLiteral("n2b")),
      shown(QStringLiteral("EK-GOS1"), 7, "EKGOS1", QStringLiteral("n6b")),
      shown(QStringLiteral("EK-GOS2"), 7, "EKGOS2", QStringLiteral("n6b")),
      shown(QStringLiteral("EK-GOS3"), 7, "EKGOS3", QStringLiteral("n6b")),
  };
  RegisterField general_code = field("GEN_KOD", QStringLiteral("Genel Kod"), 6);
  general_code.read_only = true;  // the chosen title's, copied when the row is written
  s.fields = {
      field("YIL", QStringLiteral("Yıl"), 5),
      choice_field("KAD_UNV", QStringLiteral("Kadro Unvanı"), [&db, &state] { return title_choices(db, state); }),
      field("DER", QStringLiteral("Derece"), 2),
      field("EKGOS1", QStringLiteral("Ek gösterge (1)   Lise ve dengi"), 6),
      field("EKGOS2", QStringLiteral("Ek gösterge (2)   Önlisans"), 6),
      field("EKGOS3", QStringLiteral("Ek gösterge (3)   Lisans"), 6),
      general_code,
  };
  // Index 1 is KAD_UNV in the list above; a field put before it moves this index.
  s.fields[1].code_beside = true;  // the chosen title's code on grey ground
  // Names are refreshed before the rows are read, so a title renamed since the last load is shown
  // under its new name if the source of the names has it.
  s.load = [title_limit, names](db::Database& d, const frame::LoginState& st, int* code) {
    names->load(d, st);
    return load_indicator_list(d, *title_limit, code);
  };
  // Decided once, while the declaration is built. A limit set later does not change it; with 0 the
  // whole table is read only when asked for.
  s.load_on_open = *title_limit != 0;
  s.init_new = [](db::Record& r) { r.set(QStringLiteral("YIL"), 1995); };
  // The record passed in is the one just added, so what is not reset here carries over: KAD_UNV
  // and EKGOS3 stay, while the degree and the first two indicators start again at 0.
  s.next_after_add = [](db::Record& r) {
    // The next degree of the same title; the bachelor's indicator usually repeats.
    r.set(QStringLiteral("YIL"), 1995);
    r.set(QStringLiteral("DER"), 0);
    r.set(QStringLiteral("EKGOS1"), 0.0);
    r.set(QStringLiteral("EKGOS2"), 0.0);
  };
  s.focus_after_add = QStringLiteral("DER");
  s.validate = [](db::Database& d, const db::Record& row, bool) -> QString {
    schema::Funv t;
    t.UNV_KOD = whole(row, "KAD_UNV");
    // The title must exist in the title table, not merely be filled in, because before_write takes
    // the general code from that row.
    if (t.UNV_KOD == 0 || d.get(t) != db::status::ok) return QStringLiteral("Kadro unvanı seçiniz..");
    return {};
  };
  // The general code is fetched again at each write, so changing the title of a row also changes
  // its GEN_KOD. If the title cannot be read, the value already in the row stays.
  s.before_write = [](db::Database& d, db::Record& row) {
    schema::Funv t;
    t.UNV_KOD = whole(row, "KAD_UNV");
    if (d.get(t) == db::status::ok) row.set(QStringLiteral("GEN_KOD"), t.GEN_KOD);
  };
  // Exports the rows as the list holds them now, in their present order, and does not query the
  // table again.
  s.extra_buttons = {{QStringLiteral("BEXCEL"), QStringLiteral("Excel"), [names](frame::RegisterScreen& screen) {
                        std::vector<schema::Pekgos> rows;
                        for (int i = 0; i < screen.list()->list()->size(); ++i)
                          rows.push_back(schema::Pekgos::from(*screen.record_at(i)));
                        show_save_result(sheet::save_and_open(
                            export_indicator_list(rows, *names, QDate::currentDate()), QStringLiteral("pekgos")));
                      }}};
  return s;
}

// ---------------------------------------------------------------- pude

QString new_row_stamp() {
  // Milliseconds since 1970 take eight base-36 digits until the year 2059;
  // four random digits keep two rows of the same moment apart.
  QString t = QString::number(QDateTime::currentMSecsSinceEpoch(), 36).toUpper().rightJustified(8, QLatin1Char('0'));
  // The bound is 1679616, so the largest value is 1679615, written ZZZZ, and four digits are
  // enough. Smaller values are padded: 35 becomes Z and then 000Z.
  QString r = QString::number(QRandomGenerator::global()->bounded(36 * 36 * 36 * 36), 36).toUpper();
  // Eight time digits and four random ones make exactly 12. Should the time part grow to nine
  // digits, right(12) drops its first one and keeps the length.
  return (t + r.rightJustified(4, QLatin1Char('0'))).right(12);
}

std::vector<db::Record> load_duty_pay_list(db::Database& db, int* code, bool only_working) {
  // Within one title and degree, rows without a date come before the dated ones.
  if (!only_working) return records<schema::Pude>(db, QStringLiteral("ORDER BY UNV_KOD, GA_DER, TARIH NULLS FIRST"), {}, code);
  const QString staff = db.table_ref(schema::Fpkad::def());
  // Keeps only titles that at least one staff record has as its cadre title or its duty title. The
  // single arg call fills both %1 places with the same table.
  return records<schema::Pude>(
      db,
      QStringLiteral("WHERE UNV_KOD IN (SELECT KAD_UNV FROM %1) OR UNV_KOD IN (SELECT GOR_UNV FROM %1) "
                     "ORDER BY UNV_KOD, GA_DER, TARIH NULLS FIRST")
          .arg(staff),
      {}, code);
}

// Like the indicator export, this relies on names being loaded and keeps the order of the rows it
// is given.
sheet::Workbook export_duty_pay_list(const std::vector<schema::Pude>& rows, const PayNames& names, QDate today) {
  sheet::Workbook wb;
  const QString title = QStringLiteral("GÖREV AYLIĞI DERECE VE EK GÖSTERGESİ");
  wb.set_caption(title);
  sheet::Worksheet& ws = wb.sheet();
  list_sheet_head(ws, title, today, int(rows.size()), QStringLiteral("F"));
  const char* headers[] = {"KOD", "UNVAN ADI", "GA DER", "EK GOS", "", "EĞİTİM"};
  const int widths[] = {5, 14, 5, 6, 4, 16};
  for (int c = 0; c < 6; ++c) {
    // Column 5 holds the education code and has no heading, so its empty text is skipped. The
    // headings are read as UTF-8 because letters such as Ğ and İ are not in Latin-1.
    if (*headers[c]) ws.set(4, c + 1, QString::fromUtf8(headers[c]));
    ws.column_width(sheet::Range(1, c + 1, 1, c + 1), widths[c]);
  }
  int r = 5;
  for (const auto& p : rows) {
    ws.border(sheet::Range(r, 1, r, 6), sheet::Edge::Bottom);
    ws.set(r, 1, p.UNV_KOD);
    ws.set(r, 2, names.title_name(p.UNV_KOD).left(30));
    ws.set(r, 3, p.GA_DER);
    ws.set(r, 4, p.EK_GOS);
    ws.set(r, 5, p.EGI_KOD);
    ws.set(r, 6, names.education_name(p.EGI_KOD).left(30));
    ++r;
  }
  return wb;
}

// The switch only_working is shared with the caller and read at each load, so turning it over and
// loading again is enough to change the list.
frame::RegisterDecl pude_decl(db::Database& db, const frame::LoginState& state, std::shared_ptr<PayNames> names,
                              std::shared_ptr<bool> only_working) {
  names->load(db, state);  // rows added before the first load show their names too
  frame::RegisterDecl s;
  s.add_right_at_button = s.change_right_at_button = false;  // the form alone tests the rights
  s.table = &schema::Pude::def();
  s.title = QStringLiteral("GÖREV AYLIĞI DERECE VE EK GÖSTERGELERİ ( 156 - pude )");
  s.title_with_rights = false;
  s.form_title = QStringLiteral("GÖREV AYLIĞI EK GÖSTERGE");
  s.progress_wrap = 60;
  s.close_text = QStringLiteral("Cikis");
  s.add_failure = frame::failure::bare_code();
  s.change_failure = frame::failure::bare_code();
  // The three values are asked for before the rights.
  s.add_right = frame::RightCheck::after_checks;
  // Works together with refuse_quietly below: an incomplete row is turned away before the rights
  // are looked at.
  s.change_right = frame::RightCheck::after_checks;
  s.double_click_needs_change_flag = false;
  s.select_last_after_fill = true;
  s.rights_group = pude_rights_group;
  s.whole_university_only = true;
  s.columns = {
      shown(QStringLiteral("KOD"), 4, "UNV_KOD", QStringLiteral("n4b")),
      computed(QStringLiteral("UNVAN"), 30,
               [names](const db::Record& r) { return QVariant(names->title_name(whole(r, "UNV_KOD")).left(30)); }),
      shown(QStringLiteral("GA"), 3, "GA_DER", QStringLiteral("n2b")),
      shown(QStringLiteral("EK-GOS"), 6, "EK_GOS", QStringLiteral("n6b")),
      shown(QStringLiteral("EĞİ"), 3, "EGI_KOD", QStringLiteral("n3b")),
      computed(QStringLiteral("EĞİTİM"), 30,
               [names](const db::Record& r) { return QVariant(names->education_name(whole(r, "EGI_KOD")).left(30)); }),
      shown(QStringLiteral("TARİH"), 10, "TARIH", QStringLiteral("d06"), Qt::AlignLeft),
  };
  s.fields = {
      choice_field("UNV_KOD", QStringLiteral("Unvan"), [&db, &state] { return title_choices(db, state); }),
      field("GA_DER", QStringLiteral("GA Derecesi"), 2, FieldKind::Spin),
      field("EK_GOS", QStringLiteral("Ek Gösterge"), 6),
      choice_field("EGI_KOD", QStringLiteral("Eğitim Türü"), [&db, &state] { return education_choices(db, state); }),
      field("TARIH", QStringLiteral("Tarih")),
  };
  // Indexes 0 and 3 are UNV_KOD and EGI_KOD, the two fields with choice lists; keep them in step
  // with the list above.
  s.fields[0].code_beside = s.fields[3].code_beside = true;
  s.load = [names, only_working](db::Database& d, const frame::LoginState& st, int* code) {
    names->load(d, st);
    return load_duty_pay_list(d, code, *only_working);
  };
  s.load_on_open = false;
  // The stamp is set as soon as the new row is made, because a later change finds the row by it.
  s.init_new = [](db::Record& r) { r.set(QStringLiteral("KTS"), new_row_stamp()); };
  s.next_after_add = [](db::Record& r) {
    // Nothing is carried over from the row just added. The fresh record also drops the old stamp,
    // so a new one must follow; otherwise two rows would share the value by which a change finds
    // its row.
    r = db::Record(schema::Pude::def());
    r.set(QStringLiteral("KTS"), new_row_stamp());
  };
  s.focus_after_add = QStringLiteral("UNV_KOD");
  // Without a title, a degree or an indicator "Kabul" does nothing; the form stays.
  s.refuse_quietly = [](const db::Record& row, bool) {
    // The indicator is tested as a decimal number and not through whole, so a fraction such as 0.4
    // still counts as entered.
    return whole(row, "UNV_KOD") == 0 || whole(row, "GA_DER") == 0 || number(row, "EK_GOS") == 0;
  };
  // A change reads its row by the row's own stamp and tells the code when it cannot.
  s.change_key = QStringLiteral("PUDE_K2");
  s.change_read_failure = frame::failure::bare_code();
  // A stamp already present is never replaced here. One made only of spaces counts as missing,
  // since clipped reduces it to an empty text.
  s.before_write = [](db::Database&, db::Record& row) {
    // Rows from before the stamp was given get theirs at their next change.
    if (clipped(row.value(QStringLiteral("KTS")).toString()).isEmpty()) row.set(QStringLiteral("KTS"), new_row_stamp());
  };
  // The names are shared with the load callback, so the export uses the same ones as the list on
  // the screen.
  s.extra_buttons = {{QStringLiteral("BEXCEL"), QStringLiteral("Excel"), [names](frame::RegisterScreen& screen) {
                        std::vector<schema::Pude> rows;
                        for (int i = 0; i < screen.list()->list()->size(); ++i)
                          rows.push_back(schema::Pude::from(*screen.record_at(i)));
                        show_save_result(sheet::save_and_open(
                            export_duty_pay_list(rows, *names, QDate::currentDate()), QStringLiteral("pude")));
                      }}};
  return s;
}

// ---------------------------------------------------------------- kadtlp

std::vector<db::Record> load_cadre_request_list(db::Database& db, const frame::LoginState& state, qint64 sic_num,
                                                int* code) {
  // Conditions and their bound values are gathered side by side; each placeholder added to the
  // text needs its entry in binds. Person number 0 means everyone.
  QStringList where;
  db::Binds binds;
  if (sic_num != 0) {
    where << QStringLiteral("k.SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), sic_num);
  }
  // Main unit 99 sees all requests. For a user of unit 12, a person with an active record in unit
  // 15 is left out even if a leaver's record names unit 12, because that one counts only without
  // an active record. A request whose SIC_NUM is in neither table is seen by 99 alone.
  if (state.user_main_unit != 99) {
    // The person's unit from the active cadre record, or from the leavers' one when there is none.
    const QString fpkad = db.table_ref(schema::Fpkad::def()), fterk = db.table_ref(schema::Fterk::def());
    where << QStringLiteral("(EXISTS (SELECT 1 FROM %1 p WHERE p.SIC_NUM = k.SIC_NUM AND (p.KAD_ANA = :u1 OR p.GOR_ANA = :u2)) "
                            "OR (NOT EXISTS (SELECT 1 FROM %1 q WHERE q.SIC_NUM = k.SIC_NUM) AND EXISTS (SELECT 1 FROM %2 t "
                            "WHERE t.SIC_NUM = k.SIC_NUM AND (t.KAD_ANA = :u3 OR t.GOR_ANA = :u4))))")
                 .arg(fpkad, fterk);
    // The same unit is bound four times because each place in the condition has a placeholder of
    // its own.
    for (const char* u : {":u1", ":u2", ":u3", ":u4"}) binds.emplace_back(QString::fromLatin1(u), state.user_main_unit);
  }
  const db::TableDef& t = schema::Kadtlp::def();
  QStringList cols;
  // Columns are named one by one in the order of the table definition, so that result column i
  // belongs to definition column i when the records are filled below.
  for (const auto& c : t.columns) cols << QStringLiteral("k.") + c.name;
  QString sql = QStringLiteral("SELECT %1 FROM %2 k").arg(cols.join(QStringLiteral(", ")), db.table_ref(t));
  if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
  sql += QStringLiteral(" ORDER BY k.SIC_NUM, k.BAS_TAR NULLS FIRST, k.TC_NUM");
  std::vector<db::Record> out;
  db::Cursor c = db.query(sql, binds);
  int st;
  while ((st = c.next()) == db::status::ok) {
    // Built by hand because this query goes through db.query and not through the typed rows: each
    // raw value is converted by the type and length of its column.
    db::Record r(t);
    for (size_t i = 0; i < t.columns.size(); ++i)
      r.values[qsizetype(i)] = db::Database::from_engine(t.columns[i].type, t.columns[i].length, c.value(int(i)));
    out.push_back(std::move(r));
  }
  // As in the other loaders here, a status other than the normal end is handed on, and the rows
  // read before it are still returned.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// The person number is shared with the caller: the load callback reads its current value, and 0
// lists the requests of everyone the user may see.
frame::RegisterDecl kadtlp_decl(db::Database& db, const frame::LoginState& state, std::shared_ptr<qint64> sic_num,
                                std::shared_ptr<PayNames> names) {
  names->load(db, state);
  frame::RegisterDecl s;
  s.table = &schema::Kadtlp::def();
  s.title = QStringLiteral("KADRO TALEPLERİ ( 244 - kadtlp )");
  s.title_with_rights = false;
  s.form_title = QStringLiteral("KADRO TALEBİ");
  s.progress_wrap = 60;
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  s.double_click_needs_change_flag = false;
  s.rights_group = frame::rights_group::kadtlp;
  s.whole_university_only = true;
  auto title_of = [names](const char* col) {
    // The function keeps the pointer col and not a copy of the text, so title_of must be given
    // string literals or other text that outlives the columns.
    return [names, col](const db::Record& r) { return QVariant(names->title_name(whole(r, col)).left(25)); };
  };
  s.columns = {
      shown(QStringLiteral("SN"), 4, "SIR_NUM", QStringLiteral("n4b")),
      computed(QStringLiteral("TC_NUM"), 11,
               [](const db::Record& r) {
                 const qint64 tc = whole(r, "TC_NUM");
                 // A number of 0 stands for none and is shown as an empty cell.
                 return QVariant(tc == 0 ? QString() : QString::number(tc));
               }),
      shown(QStringLiteral("SICIL"), 6, "SIC_NUM", QStringLiteral("n7b")),
      shown(QStringLiteral("AD"), 15, "PER_ADI", {}, Qt::AlignLeft),
      shown(QStringLiteral("SOYAD"), 15, "SOY_ADI", {}, Qt::AlignLeft),
      shown(QStringLiteral("KOD"), 4, "ONC_UNV", QStringLiteral("n4b")),
      computed(QStringLiteral("UNVAN"), 20, title_of("ONC_UNV")),
      shown(QStringLiteral("KD"), 2, "ONC_KDR", QStringLiteral("n2b")),
      shown(QStringLiteral("KAZ"), 3, "KAZ_DER", QStringLiteral("n2b")),
      shown(QStringLiteral("BAŞ.TAR"), 10, "BAS_TAR", QStringLiteral("d06"), Qt::AlignLeft),
      shown(QStringLiteral("YIL"), 3, "HIZ_YIL", QStringLiteral("n2b")),
      shown(QStringLiteral("TLF"), 12, "TLF_NUM", {}, Qt::AlignLeft),
      shown(QStringLiteral("CAL KURUM"), 20, "KUR_ADI", {}, Qt::AlignLeft),
      shown(QStringLiteral("ANA"), 3, "KAD_ANA", QStringLiteral("n2b")),
      shown(QStringLiteral("ALT"), 3, "KAD_ALT", QStringLiteral("n2b")),
      shown(QStringLiteral("BİRİM"), 25, "HIZ_ADI", {}, Qt::AlignLeft),
      shown(QStringLiteral("KOD"), 4, "ATA_UNV", QStringLiteral("n4b")),
      computed(QStringLiteral("ATA UNV"), 20, title_of("ATA_UNV")),
      shown(QStringLiteral("KD"), 2, "ATA_KDR", QStringLiteral("n2b")),
      shown(QStringLiteral("ATAMA NEDENİ"), 20, "ATA_NED", {}, Qt::AlignLeft),
      shown(QStringLiteral("DURUM"), 20, "DURUM", {}, Qt::AlignLeft),
  };
  // Counts by position, so a column inserted among the first five pushes the last of them, SOYAD,
  // out of the sortable ones.
  for (size_t i = 5; i < s.columns.size(); ++i) s.columns[i].view.sortable = false;  // the first five sort
  RegisterField sic = field("SIC_NUM", QStringLiteral("Sicil No"), 7);
  // The person number and the start date can be entered for a new request but are locked when an
  // existing one is changed.
  sic.key_locked_on_change = true;
  RegisterField start = field("BAS_TAR", QStringLiteral("Başlama  Tarihi"));
  start.key_locked_on_change = true;
  auto titles = [&db, &state] { return title_choices(db, state); };
  // The institutions of code group 50; a name not in the list may be typed.
  RegisterField institution = choice_field("KUR_ADI", QStringLiteral("Çalıştığı"), [&db] {
    std::vector<Choice> out;
    for (const auto& k : db.rows<schema::Kodlar>(QStringLiteral("WHERE PKOD = 1 AND KOD1 = 50 AND KOD2 > 0 ORDER BY KOD2"))) {
      const QString name = clipped(k.MANA).left(25);
      // Value and label are the same text, so the row stores the institution's name and not its
      // code. That is what lets a typed name go into the same column.
      out.push_back({name, name});
    }
    return out;
  });
  institution.editable = true;
  // The requested post's unit: its main and sub-unit codes (characters 1-2 and 4-5
  // of the unit list's code) and its name.
  RegisterField unit = choice_field("KAD_ANA", QStringLiteral("Atanacağı"), [&db, &state] {
    // The empty first entry carries code 0, which allows a request without a unit.
    std::vector<Choice> out{{qint64(0), QString()}};
    for (const auto& u : cadre_unit_choices(db, state))
      if (u.abd == 0 && u.ana != 0) out.push_back({u.ana * 100 + u.alt, u.text});
    return out;
  });
  unit.use_label = QStringLiteral("HIZ_KOD");
  // Unpacks the chosen number: 1205 gives main unit 12 and sub-unit 5, 1200 gives 12 and 0, and
  // the empty entry sets both to 0.
  unit.chosen = [](db::Record& r, const QVariant& code) {
    const qint64 c = code.toLongLong();
    r.set(QStringLiteral("KAD_ANA"), c / 100);
    r.set(QStringLiteral("KAD_ALT"), c % 100);
  };
  // Must pack exactly as the choice list does, or the stored unit would not be found among the
  // entries when the form opens.
  unit.shown = [](const db::Record& r) { return QVariant(whole(r, "KAD_ANA") * 100 + whole(r, "KAD_ALT")); };
  s.fields = {
      field("SIR_NUM", QStringLiteral("Sıra No"), 5),
      field("TC_NUM", QStringLiteral("TC num"), 11),
      sic,
      field("PER_ADI", QStringLiteral("Ad - Soyad")),
      field("SOY_ADI", QStringLiteral("Soyad")),
      institution,
      choice_field("ONC_UNV", QStringLiteral("Çalıştığı Unvan"), titles),
      field("ONC_KDR", QStringLiteral("Kadro Derecesi"), 2),
      start,
      field("HIZ_YIL", QStringLiteral("Hizmet Yılı"), 2),
      field("TLF_NUM", QStringLiteral("Tlf No")),
      unit,
      choice_field("ATA_UNV", QStringLiteral("Atanacağı Unvan"), titles),
      field("ATA_KDR", QStringLiteral("Kadro Derecesi"), 2),
      field("ATA_NED", QStringLiteral("Atama nedeni")),
      field("DURUM", QStringLiteral("Durum")),
  };
  s.load = [sic_num, names](db::Database& d, const frame::LoginState& st, int* code) {
    names->load(d, st);
    return load_cadre_request_list(d, st, *sic_num, code);
  };
  // Fixed when the declaration is built: opened for one person the list is read at once, otherwise
  // it waits for the user.
  s.load_on_open = *sic_num != 0;
  s.validate = [](db::Database& d, const db::Record& row, bool) -> QString {
    if (whole(row, "TC_NUM") == 0) return QStringLiteral("TC numarası giriniz..");
    return {};
  };
  s.before_write = [](db::Database& d, db::Record& row) {
    // The unit name follows the requested post's unit.
    const int ana = int(whole(row, "KAD_ANA")), alt = int(whole(row, "KAD_ALT"));
    // The name is rebuilt from the codes at each write and cut to 50 characters, so it cannot
    // drift from the chosen unit. With main unit 0 the stored name is left alone.
    if (ana != 0) row.set(QStringLiteral("HIZ_ADI"), frame::Lookups(d).unit_name_path(ana, alt, 0).path.left(50));
  };
  return s;
}

// ---------------------------------------------------------------- m_sabit

std::vector<db::Record> m_sabit_list_load(db::Database& db, int* code) {
  // Oldest month first; with select_last_after_fill in the declaration, the selection lands on the
  // latest one.
  return records<schema::MSabit>(db, QStringLiteral("ORDER BY YIL, AY"), {}, code);
}

frame::RegisterDecl m_sabit_decl() {
  frame::RegisterDecl s;
  s.add_right_at_button = s.change_right_at_button = false;  // the form alone tests the rights
  s.table = &schema::MSabit::def();
  s.title = QStringLiteral("   SABİTLER TABLOSU (msabit)");
  s.title_with_rights = false;
  s.form_title = QStringLiteral("     MAAŞ SABİTLERİ");
  s.accept_text = QStringLiteral(" Kabul");
  // The code stands on the first line and its text on the second.
  s.change_failure = [](int code) { return QString::number(code) + QLatin1Char('\n') + db::error_message(code); };
  s.double_click_needs_change_flag = false;
  s.select_last_after_fill = true;
  // The constants decide every payslip: their add, change and delete flags are the
  // salary group's, whose open flag the menu item tests.
  s.rights_group = frame::rights_group::salary;
  s.columns = {
      shown(QStringLiteral("YIL"), 5, "YIL", QStringLiteral("n5")),
      shown(QStringLiteral("AY"), 2, "AY", QStringLiteral("n2")),
      shown(QStringLiteral("MAK"), 8, "MAS_KAD", QStringLiteral("n8.6")),
      shown(QStringLiteral("TAB.AY.KAT."), 8, "TAB_AY_KAT_SAY", QStringLiteral("n8.6")),
      shown(QStringLiteral("YAN.ODE.KAT."), 8, "YAN_ODE_KAT_SAY", QStringLiteral("n8.6")),
      shown(QStringLiteral("COC<7"), 5, "CCK_YRD_0_6", QStringLiteral("n5")),
      shown(QStringLiteral("COC>6"), 5, "CCK_YRD_6_UZR", QStringLiteral("n5")),
      shown(QStringLiteral("AILE.YRD"), 5, "AILE_YRD", QStringLiteral("n5")),
      shown(QStringLiteral("DOG.YRD"), 5, "DOG_YRD", QStringLiteral("n5")),
      shown(QStringLiteral("OLU_YRD"), 5, "OLU_YRD_DGR", QStringLiteral("n5")),
      shown(QStringLiteral("OLU_YRD"), 5, "OLU_YRD_MEM", QStringLiteral("n5")),
      shown(QStringLiteral("EKISKSN"), 8, "EME_KISI_KSN", QStringLiteral("n8.3")),
      shown(QStringLiteral("EKURKSN"), 8, "EME_KRM_KSN", QStringLiteral("n8.3")),
      computed(QStringLiteral("KAYTAR"), 10,
               [](const db::Record& r) {
                 // The date goes through a function because it is shown in the short form, not
                 // with the d06 picture used for dates elsewhere.
                 const QDate d = r.value(QStringLiteral("KAY_TAR")).toDate();
                 return QVariant(text::short_day_month_year(d));
               }),
  };
  // The month is the month of entry; the year may be changed. Every other
  // column belongs to the salary system and goes through a change unchanged.
  s.fields = {
      field("KAY_TAR", QStringLiteral("Kayıt Tarihi")),  // the day of the save replaces it
      field("YIL", QStringLiteral("Yıl"), 6),
      field("EN_YKS_DEV_MEM_GOS", QStringLiteral("En Yüksek Devlet Memuru Maaşı (Maaş Kat. X 9.500)"), 10),
      field("YAN_ODE_KAT_SAY", QStringLiteral("Yan Ödeme Katsayısı"), 15),
      field("DAMGA_VER", QStringLiteral("Damga Vergisi (Binde)"), 5),
      field("EME_KISI_KSN", QStringLiteral("Em.San.Kes. Kat.(Kişi)"), 5),
      field("EME_KRM_KSN", QStringLiteral("Em.San.Kes. Kat.(Kurum)"), 5),
  };
  s.load = [](db::Database& d, const frame::LoginState&, int* code) { return m_sabit_list_load(d, code); };
  s.load_on_open = false;
  // The form has no field for AY, so a new row gets its month here. YIL and AY are also what
  // accrual_month_constants and the payslip search match on.
  s.init_new = [](db::Record& r) {
    const QDate today = QDate::currentDate();
    r.set(QStringLiteral("YIL"), today.year());
    r.set(QStringLiteral("AY"), today.month());
    r.set(QStringLiteral("KAY_TAR"), today);
  };
  return s;
}

// ---------------------------------------------------------------- m_tahak

QString check_accrual_selection(const AccrualSelection& s) {
  // One of the three is enough to pass. An empty result means the selection is accepted; otherwise
  // it is the message for the user.
  if (s.unit == 0 && s.title == 0 && s.sic_num == 0) return QStringLiteral("Birim, unvan veya sicil numarası seçiniz..");
  return {};
}

// Gives one row for each pay record that matches, so a person appears once per month and record
// type. The kind picks the main condition; year and month narrow it, and 0 in either leaves it
// open.
std::vector<AccrualRow> accrual_search(db::Database& db, const frame::LoginState& state, const AccrualSelection& s,
                                       int* code) {
  const db::TableDef& m = schema::Memmaas::def();
  // The results are read by position further down, 0 to 15 in this order. A new column is best put
  // at the end: inserted earlier, it shifts the numbers used below.
  QStringList cols{QStringLiteral("p.SIC_NUM"),  QStringLiteral("p.KAD_DER"),
                   QStringLiteral("u.UNV_ADI"),  QStringLiteral("h1.HIZ_ADI"),
                   QStringLiteral("h2.HIZ_ADI"), QStringLiteral("h3.HIZ_ADI"),
                   QStringLiteral("p.GOR_ALT"),  QStringLiteral("p.GOR_ABD"),
                   QStringLiteral("n.PER_ADI"),  QStringLiteral("n.SOY_ADI"),
                   QStringLiteral("n.TC_NUM"),   QStringLiteral("n.EME_NUM"),
                   QStringLiteral("s.EN_YKS_DEV_MEM_GOS"), QStringLiteral("s.MAS_KAD"),
                   QStringLiteral("s.TAB_AY_KAT_SAY"),     QStringLiteral("s.YAN_ODE_KAT_SAY")};
  // The pay columns start right after the fixed ones, at 16 here. Taken from the size, it follows
  // when a fixed column is appended.
  const int first_pay = int(cols.size());
  for (const auto& c : m.columns) cols << QStringLiteral("m.") + c.name;

  db::Binds binds;
  QStringList where;
  // Only the value belonging to the kind is used; the other two are ignored even if filled in.
  // Each branch adds its condition, so the WHERE text is never empty for these kinds.
  switch (s.kind) {
    case AccrualKind::unit:
      where << QStringLiteral("p.KAD_ANA = :sel");
      binds.emplace_back(QStringLiteral(":sel"), s.unit);
      break;
    case AccrualKind::title:
      where << QStringLiteral("p.KAD_UNV = :sel");
      binds.emplace_back(QStringLiteral(":sel"), s.title);
      break;
    case AccrualKind::sic_num:
      where << QStringLiteral("p.SIC_NUM = :sel");
      binds.emplace_back(QStringLiteral(":sel"), s.sic_num);
      break;
  }
  if (s.year != 0) {
    where << QStringLiteral("m.YIL = :yil");
    binds.emplace_back(QStringLiteral(":yil"), s.year);
  }
  if (s.month != 0) {
    where << QStringLiteral("m.AY = :ay");
    binds.emplace_back(QStringLiteral(":ay"), s.month);
  }
  // Limits the search to the units allowed by the login state. It is given binds to add its own
  // values to, so it has to run before the query is sent; the prefix ties its condition to the
  // staff table.
  if (QString units = frame::unit_condition(state, binds, QStringLiteral("p.")); !units.isEmpty()) where << units;

  const QString fhiz = db.table_ref(schema::Fhiz::def());
  // Pay records are joined strictly, so staff without any are left out, while the left joins keep
  // a row whose title, unit, person or constants are absent. The h1, h2 and h3 joins fetch the
  // main unit, sub-unit and department of the duty post. All eight texts go in with one arg call,
  // so a percent sign inside one is not taken for a place marker.
  const QString sql =
      QStringLiteral("SELECT %1 FROM %2 p JOIN %3 m ON m.SICILNO = p.SIC_NUM "
                     "LEFT JOIN %4 u ON u.UNV_KOD = p.KAD_UNV "
                     "LEFT JOIN %5 h1 ON h1.ANA_H = p.GOR_ANA AND h1.ALT_H = 0 AND h1.ABD_H = 0 "
                     "LEFT JOIN %5 h2 ON h2.ANA_H = p.GOR_ANA AND h2.ALT_H = p.GOR_ALT AND h2.ABD_H = 0 "
                     "LEFT JOIN %5 h3 ON h3.ANA_H = p.GOR_ANA AND h3.ALT_H = p.GOR_ALT AND h3.ABD_H = p.GOR_ABD "
                     "LEFT JOIN %6 n ON n.SIC_NUM = p.SIC_NUM "
                     "LEFT JOIN %7 s ON s.YIL = m.YIL AND s.AY = m.AY "
                     "WHERE %8 ORDER BY p.SIC_NUM, m.YIL, m.AY, m.KAYTIP")
          .arg(cols.join(QStringLiteral(", ")), db.table_ref(schema::Fpkad::def()), db.table_ref(m),
               db.table_ref(schema::Funv::def()), fhiz, db.table_ref(schema::Pnk::def()),
               db.table_ref(schema::MSabit::def()), where.join(QStringLiteral(" AND ")));

  std::vector<AccrualRow> out;
  // Nothing else is sent while the rows come.
  db::Cursor c = db.stream(sql, binds);
  // Cuts to the width first and then drops trailing spaces, so a cut that ends after a space
  // leaves none behind.
  auto text = [&c](int i, int width) { return clipped(c.value(i).toString().left(width)); };
  int st;
  while ((st = c.next()) == db::status::ok) {
    AccrualRow r;
    r.SICILNO = c.value(0).toLongLong();
    r.KAD_DER = c.value(1).toLongLong();
    // A null name means the title was not found, shown with the same dashes as in
    // PayNames::title_name.
    r.UNV_ADI = c.value(2).isNull() ? QStringLiteral("---") : text(2, 30);
    r.HIZ_ADI = text(3, 60);
    const QString sub = text(4, 60);
    // The sub-unit is named only when there is one and its name differs from the main unit's,
    // which avoids printing one name twice. The department depends on it: where the sub-unit is
    // left out, ABD_ADI stays empty too.
    if (c.value(6).toLongLong() != 0 && sub != r.HIZ_ADI) {
      r.ALT_ADI = sub;
      if (c.value(7).toLongLong() != 0) r.ABD_ADI = text(5, 60);
    }
    // A question mark stands for a person without a personal record. Otherwise first name and
    // surname are joined and cut to 30 characters together.
    r.AD_SOY = c.value(8).isNull() ? QStringLiteral("?") : (text(8, 30) + QLatin1Char(' ') + text(9, 30)).left(30);
    r.TC_NUM = text(10, 11);
    r.EME_NUM = text(11, 10);
    // In the same order as accrual_month_constants returns them. When the month has no constants
    // row the nulls become 0, and fill_payslip leaves those cells empty.
    r.constants = {c.value(12).toDouble(), c.value(13).toDouble(), c.value(14).toDouble(), c.value(15).toDouble()};
    QVariantList values;
    values.reserve(qsizetype(m.columns.size()));
    for (size_t i = 0; i < m.columns.size(); ++i)
      values << db::Database::from_engine(m.columns[i].type, m.columns[i].length, c.value(first_pay + int(i)));
    // set_values takes the whole row at once, so the list must hold a value for each table column
    // in definition order.
    r.pay.set_values(values);
    const auto& p = r.pay;
    // Each total is chosen on its own: OGR 0 with MEM 1500 gives 1500, and OGR 2000 with MEM 1500
    // gives 2000.
    r.GELTOP = p.OGR_GELTOP != 0 ? p.OGR_GELTOP : p.MEM_GELTOP;
    r.KESTOP = p.OGR_KESTOP != 0 ? p.OGR_KESTOP : p.MEM_KESTOP;
    r.ODEMIK = p.OGR_ODEMIK != 0 ? p.OGR_ODEMIK : p.MEM_ODEMIK;
    out.push_back(std::move(r));
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Year or month 0 means no single month is chosen, and no query is made. A month without a row, or
// a failed read, gives the same default constants, so the caller cannot tell these cases apart.
MonthConstants accrual_month_constants(db::Database& db, int year, int month) {
  if (year == 0 || month == 0) return {};
  schema::MSabit s;
  s.YIL = year;
  s.AY = month;
  if (db.get(s) != db::status::ok) return {};
  return {s.EN_YKS_DEV_MEM_GOS, s.MAS_KAD, s.TAB_AY_KAT_SAY, s.YAN_ODE_KAT_SAY};
}

// ---------------------------------------------------------------- payslip

std::optional<sheet::Workbook> payslip_from_layout(const QString& layout_text, QString* error) {
  return sheet::workbook_from_layout(layout_text, QStringLiteral("Bordro şablonu"), error);
}

QString payslip_layout_path(const frame::LoginState& state) {
  // Found as the letters are, with their fallbacks.
  return sys::find_template(state.template_folder, QStringLiteral("payslip/maasbordro.txt"));
}

// Fills the named cells and goes on when a name is missing from the workbook, collecting it
// instead. An empty result means that all cells were found; the caller decides what a gap means.
QStringList fill_payslip(sheet::Workbook& wb, const AccrualRow& row, const QString& month_text, const QDateTime& now) {
  QStringList missing;
  auto put = [&](const QString& name, sheet::CellValue v) {
    if (!wb.set_named(name, std::move(v))) missing << name;
  };
  // An amount of 0 leaves its cell empty; the layout holds no value of its own there.
  auto amount = [&](const QString& name, double v) { put(name, v != 0 ? sheet::CellValue(v) : sheet::CellValue()); };
  // The pay row is also taken as a record so that the lists of names below can read columns by
  // their text.
  const db::Record pay = row.pay.record();
  auto paid = [&](const char* col) { return pay.value(QString::fromLatin1(col)).toDouble(); };

  put(QStringLiteral("ZAMAN"), text::day_month_year(now.date()) + QStringLiteral(" - ") +
                                   now.toString(QStringLiteral("hh:mm")));
  put(QStringLiteral("SICILNO"), row.SICILNO);
  put(QStringLiteral("UNV_ADI"), row.UNV_ADI);
  put(QStringLiteral("HIZ_ADI"), row.HIZ_ADI);
  put(QStringLiteral("ALT_ADI"), row.ALT_ADI);
  put(QStringLiteral("ABD_ADI"), row.ABD_ADI);
  put(QStringLiteral("AD_SOY"), row.AD_SOY);
  put(QStringLiteral("TC_NUM"), row.TC_NUM);
  put(QStringLiteral("EME_NUM"), row.EME_NUM);
  put(QStringLiteral("KAD_DER"), row.KAD_DER);
  put(QStringLiteral("YILAY"), QString::number(row.pay.YIL) + QStringLiteral(" / ") + month_text);
  amount(QStringLiteral("EYDM"), row.constants.EYDM);
  amount(QStringLiteral("MAA_KAT"), row.constants.MAA_KAT);
  amount(QStringLiteral("TAB_AYL"), row.constants.TAB_AYL);
  amount(QStringLiteral("YOK"), row.constants.YOK);
  // Each of these names is both a pay column and a cell of the layout, so a name added here must
  // exist in both.
  for (const char* col : {"AGIODE",  "AGIORA",  "AGITUT", "AILTUT", "BHDEBH",  "COCTUT", "DGFAIZ",   "DIGKES",
                          "DILTUT",  "DNTEKTUT", "DNTTUT", "EGTTUT", "EKODEME", "FARTUT", "GECHIZ",   "GELODE",
                          "HIZBOR",  "ICRA",    "IDGTUT", "INZCEZ", "ISGTUT",  "ISV_GSS", "ISV_MALUL", "KEFALET",
                          "KIDTUT",  "KIRA",    "NAFAKA", "OZEGEL", "OZHTUT",  "RISTUT", "SAH_GSS",  "SENTUT",
                          "SENYARD", "TABTUT",  "TEMTUT", "UNITUT", "Y10_KEFALET"})
    amount(QString::fromLatin1(col), paid(col));
  amount(QStringLiteral("GELTOP"), row.GELTOP);
  amount(QStringLiteral("KESTOP"), row.KESTOP);
  amount(QStringLiteral("ODEMIK"), row.ODEMIK);
  // A row fills one of the two computations; where both hold a value the academic one counts.
  auto either = [&](const QString& name) {
    // Applies the rule used for the totals in accrual_search to one pair of columns: AYLMAT reads
    // OGR_AYLMAT and, if that is 0, MEM_AYLMAT.
    const double ogr = paid(("OGR_" + name).toLatin1().constData());
    return ogr != 0 ? ogr : paid(("MEM_" + name).toLatin1().constData());
  };
  for (const char* name : {"AYLMAT", "DAMRES", "EKGTUT", "EMKTUT", "GELVER", "GORTUT", "LOJTUT", "MAKTUT", "Y15EMK",
                           "Y20DVKK", "Y20EMK", "Y25GIR", "YILMAT"})
    amount(QString::fromLatin1(name), either(QString::fromLatin1(name)));
  // One value goes into two cells, which need different names in the layout.
  amount(QStringLiteral("Y12GSS1"), either(QStringLiteral("Y12GSS")));
  amount(QStringLiteral("Y12GSS2"), either(QStringLiteral("Y12GSS")));
  // With EKGART 100 and KIDART 50 this is 2 x 100 + 50 = 250, and the second cell gets twice that,
  // 500.
  const double y100 = 2 * either(QStringLiteral("EKGART")) + row.pay.KIDART;
  amount(QStringLiteral("Y100ART1"), y100);
  amount(QStringLiteral("Y100ART2"), 2 * y100);
  return missing;
}

// Reads the layout, fills it and only then saves, so each failure before the last step returns its
// message without writing a workbook.
sheet::SaveResult accrual_payslip(db::Database& db, const frame::LoginState& state, const AccrualRow& row) {
  QString error;
  std::optional<sheet::Workbook> wb =
      sheet::workbook_from_layout_file(payslip_layout_path(state), QStringLiteral("Bordro şablonu"), &error);
  if (!wb) return {{}, error};
  wb->set_caption(QStringLiteral("MAAŞ BORDROSU"));
  // The month's text comes from code group 93 of system 1, through the login lists when there are
  // any.
  const QString month = frame::Lookups(db, state.code_lists.get()).code_text(1, 93, int(row.pay.AY));
  const QStringList missing = fill_payslip(*wb, row, month, QDateTime::currentDateTime());
  // One undefined cell stops the payslip, since saving it would hand out a document with an amount
  // silently left off. The message names all the missing cells at once.
  if (!missing.isEmpty()) return {{}, QStringLiteral("Bordro şablonunda tanımsız alan: ") + missing.join(QStringLiteral(", "))};
  // The month is padded to two digits: person 1234, year 2020 and month 3 give
  // maasbordro_1234_2020_03, so one person's files sort by month.
  const QString name = QStringLiteral("maasbordro_%1_%2_%3")
                           .arg(row.SICILNO)
                           .arg(row.pay.YIL)
                           .arg(row.pay.AY, 2, 10, QLatin1Char('0'));
  return sheet::save_and_open(*wb, name);
}

}  // namespace reference

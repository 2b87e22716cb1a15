/*
 * Keeps the list of service-record reason codes and imports new ones from a workbook. The list
 * screen is built from a declaration whose load step reads an option shared with the screen's
 * option group, so a changed option takes effect at the next load. The import has two stages: the
 * sheet is read into lines, each holding a record and perhaps a refusal, and those lines then go
 * to write_import. The import screen keeps them pending between the stages, while
 * import_reason_codes does both in one call. List and import use the same rights group, 24.
 */
#include "reference/hickod.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <cmath>
#include <map>
#include <set>

#include "platform/text/text_utils.h"
#include "platform/ui/prompt.h"
#include "reference/in_use.h"
#include "reference/list_reload.h"

namespace reference {

using frame::Choice;
using frame::FieldKind;

namespace {

// A value that does not convert to a number reads as 0, so callers cannot tell an empty column
// from a stored 0.
qint64 iv(const db::Record& r, const char* column) { return r.value(QString::fromLatin1(column)).toLongLong(); }

// Only an exact 1 gives the star; other values leave the cell blank.
QVariant star(const db::Record& r, const char* column) { return iv(r, column) == 1 ? QStringLiteral("*") : QString(); }

std::vector<Choice> yes_no() { return {{qint64(0), QStringLiteral("Hayır")}, {qint64(1), QStringLiteral("Evet")}}; }

// Exports the rows now in the screen's list, so the chosen option also limits the sheet. Rows
// without a record are skipped.
void export_reason_codes(frame::RegisterScreen& s) {
  std::vector<schema::Hickod> entries;
  for (int i = 0; i < s.list()->list()->size(); ++i)
    if (const db::Record* r = s.record_at(i)) entries.push_back(schema::Hickod::from(*r));
  sheet::SaveResult saved = sheet::save_and_open(export_reason_code_list(entries, QDate::currentDate()),
                                                 QStringLiteral("sebep_kodlari"));
  if (!saved.ok()) ui::message(saved.error);
}

// A whole number from 0 (or 1) to the top, or the refusal.
QString whole_in_range(const sheet::CellValue& v, const QString& what, double lowest, std::optional<double>* out) {
  *out = cell_number(v);
  // Text that is no number leaves *out empty. A number refused below stays in *out, so the import
  // line can still show it.
  if (!*out) return what + QStringLiteral(" sayı değil: ") + v.text();
  const double d = **out;
  // With lowest 1, 2.5 fails the floor test, 0 is too low and 100000 is above the top; 1 and 99999
  // both pass.
  if (d != std::floor(d) || d < lowest || d > reason_code_max)
    return what + QStringLiteral(" %1 ile %2 arasında bir tam sayı olmalı: ").arg(lowest).arg(reason_code_max) + v.text();
  return {};
}

}  // namespace

// Returns the rows in code order. After a failed read the result holds the rows fetched so far, so
// a caller that must have the whole list has to look at code, which may be null if the caller does
// not care.
std::vector<db::Record> load_reason_code_list(db::Database& db, ReasonOption option, int* code) {
  // Each condition ends in a space because ORDER BY is appended directly; with no condition the
  // query starts at ORDER BY.
  QString where;
  switch (option) {
    case ReasonOption::all: break;
    case ReasonOption::academic_or_administrative: where = QStringLiteral("WHERE AKD = 1 OR IDA = 1 "); break;
    case ReasonOption::academic: where = QStringLiteral("WHERE AKD = 1 "); break;
    case ReasonOption::administrative: where = QStringLiteral("WHERE IDA = 1 "); break;
    case ReasonOption::unused: where = QStringLiteral("WHERE AKD = 0 AND IDA = 0 "); break;
  }
  std::vector<db::Record> out;
  db::Cursor c = db.select(schema::Hickod::def(), where + QStringLiteral("ORDER BY KOD"));
  db::Record r;
  int st;
  while ((st = c.next(r)) == db::status::ok) out.push_back(r);
  // Reaching the end is the normal way out of the loop, so it is reported as ok; another status is
  // passed on as the failure.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// The end date wins when both flags are set: bas 1 with bit 1 gives 2, bas 1 with bit 0 gives 1,
// and neither gives 0.
int reason_date_kind(qint64 bas, qint64 bit) { return bit == 1 ? 2 : bas == 1 ? 1 : 0; }

bool reason_code_unused(const db::Record& row) { return iv(row, "AKD") != 1 && iv(row, "IDA") != 1; }

// An empty result means the row may be saved. The code is tested first, so a row with two faults
// reports the code.
QString reason_form_refusal(const db::Record& row) {
  const qint64 code = iv(row, "KOD");
  if (code < 1 || code > reason_code_max) return QStringLiteral("Kod 1 ile %1 arasında olmalıdır..").arg(reason_code_max);
  // Trimming first means a description made of blanks is refused like an empty one.
  if (row.value(QStringLiteral("MANA")).toString().trimmed().isEmpty()) return QStringLiteral("Açıklama boş olamaz..");
  return {};
}

// Takes today as a parameter instead of reading the clock, so the same entries and date can be
// exported again.
sheet::Workbook export_reason_code_list(const std::vector<schema::Hickod>& entries, const QDate& today) {
  std::vector<std::vector<sheet::CellValue>> rows;
  rows.reserve(entries.size());
  for (const auto& e : entries) rows.push_back({e.KOD, e.MANA});
  return list_sheet(QStringLiteral(" HİZMET CETVELİ SEBEP KODLARI"), QStringLiteral("HİZMET CETVELİ SEBEP KODLARI"),
                    {{QStringLiteral("KOD"), 5}, {QStringLiteral("AÇIKLAMA"), 70}}, rows, today);
}

// The declaration holds a share of the option through its load callback. Whoever changes the
// option must hold the same pointer, otherwise the list keeps loading with the old choice.
frame::RegisterDecl hickod_decl(std::shared_ptr<ReasonOption> option) {
  frame::RegisterDecl s;
  s.add_right_at_button = s.change_right_at_button = false;  // the form alone tests the rights
  s.table = &schema::Hickod::def();
  s.title = QStringLiteral("HİZMET CETVELİ SEBEP KODLARI ( 230 - hickod )");
  s.title_with_rights = false;
  s.form_title = QStringLiteral("HİZMET CETVELİ SEBEP KODLARI");
  s.focus_on_change = QStringLiteral("MANA");
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  s.add_failure = frame::failure::message_then_table(schema::Hickod::def());
  s.change_failure = frame::failure::message_then_table(schema::Hickod::def());
  s.double_click_needs_change_flag = false;
  s.select_last_after_fill = true;
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.delete_failure = [](int code) { return QStringLiteral("Bilgi silinemedi..") + QString::number(code); };
  s.before_delete = reason_code_delete_refusal;
  // A written code also changes the lists held in the login state, so these are reloaded after the
  // write.
  s.after_write = [](frame::Register& r, frame::WriteKind, const db::Record&) { reload_login_lists(r.db(), r.state()); };
  // The import tests and writes under this same number; change them together.
  s.rights_group = 24;
  auto c = [](const char* name) { return QString::fromLatin1(name); };
  // The order matters outside this function: hickod() colours the description by its position,
  // which is 3 counting from 0. AKD, İDA and TTAR have no source column and are computed from the
  // record.
  s.columns = {
      {{c("KOD"), 5, Qt::AlignRight, c("n5b")}, c("KOD")},
      {{c("AKD"), 3, Qt::AlignCenter}, {}, [](const db::Record& r) { return star(r, "AKD"); }},
      {{QStringLiteral("İDA"), 3, Qt::AlignCenter}, {}, [](const db::Record& r) { return star(r, "IDA"); }},
      {{c("MANA"), 50}, c("MANA")},
      {{c("BAS"), 3, Qt::AlignRight, c("n1b")}, c("BAS")},
      {{QStringLiteral("BİT"), 3, Qt::AlignRight, c("n1b")}, c("BIT")},
      {{c("NEV"), 5, Qt::AlignRight}, c("NEV")},
      {{c("ISL"), 5, Qt::AlignRight, c("n5b")}, c("ISL")},
      {{c("TTAR"), 4, Qt::AlignRight, c("n1b"), false}, {}, [](const db::Record& r) {
         return QVariant(reason_date_kind(iv(r, "BAS"), iv(r, "BIT")));
       }},
  };
  // The code is locked when changing: service records keep reason codes.
  s.fields = {
      {c("KOD"), c("Kod"), 5, FieldKind::Auto, {}, true},
      {c("MANA"), QStringLiteral("Açıklama")},
      {c("AKD"), QStringLiteral("Akademik kod"), 0, FieldKind::Choice, yes_no},
      {c("IDA"), QStringLiteral("İdari kod"), 0, FieldKind::Choice, yes_no},
      {c("NEV"), c("Nevi"), 5},
      {c("BAS"), QStringLiteral("Başlama tarihi zorunlu"), 0, FieldKind::Choice, yes_no},
      {c("BIT"), QStringLiteral("Bitiş tarihi zorunlu"), 0, FieldKind::Choice, yes_no},
  };
  // The option is read through the pointer at the time of each load, not when the declaration is
  // built.
  s.load = [option](db::Database& db, const frame::LoginState&, int* code) {
    return load_reason_code_list(db, *option, code);
  };
  s.load_on_open = false;
  s.validate = [](db::Database&, const db::Record& row, bool) { return reason_form_refusal(row); };
  s.whole_university_only = true;
  s.extra_buttons = {{c("BEXCEL"), QStringLiteral("Excel"), export_reason_codes}};
  s.popup = [](frame::RegisterScreen&, int, const QPoint&) {};  // the list has no popup menu
  return s;
}

void hickod(db::Database& db, const frame::LoginState& state, QWidget* parent) {
  // Made anew for each opening, so the screen starts with all codes. The declaration is a plain
  // local for the same reason: a static one would keep the pointer from the first opening, while
  // the option group changed another.
  auto option = std::make_shared<ReasonOption>(ReasonOption::all);
  const frame::RegisterDecl decl = hickod_decl(option);
  frame::RegisterScreen screen(decl, db, state, parent);
  // The captions stand in the order of the ReasonOption values 1 to 5, and the chosen number is
  // cast straight to the enum. A new option must be added at the same place in both.
  add_option_group(screen, QStringLiteral("KD"),
                   {QStringLiteral("Tüm kodlar"), QStringLiteral("Akademik + İdari"), QStringLiteral("Akademik"),
                    QStringLiteral("İdari"), QStringLiteral("Kullanılmayan kodlar")},
                   int(*option), [option](int v) { *option = ReasonOption(v); });
  const int text_column = 3;
  // Red marks the description alone. An invalid QColor stands for no special colour, and is also
  // the answer when the row has no record.
  screen.list()->list()->foreground = [&screen](int row, int column) {
    const db::Record* r = column == text_column ? screen.record_at(row) : nullptr;
    return r && reason_code_unused(*r) ? QColor(213, 0, 0) : QColor();
  };
  screen.exec();
}

// ---------------------------------------------------------------- import

SheetImport read_reason_code_sheet(db::Database& db, const QString& path, int first_row, int last_row) {
  SheetImport out;
  // Two zeros mean the whole sheet. Otherwise both bounds must be positive and first less than
  // last, so 5 to 9 is accepted, while 5 to 0 and 5 to 5 are refused.
  if (first_row != 0 || last_row != 0) {
    if (first_row <= 0 || last_row <= 0) {
      out.error = QStringLiteral("Başlangıç ve bitiş satır nosu sıfır olamaz..");
      return out;
    }
    if (first_row >= last_row) {
      out.error = QStringLiteral("Başlangıç sayısı >= bitiş sayısı olamaz..");
      return out;
    }
  }
  sheet::ReadLimits limits;  // columns A to D
  limits.rows = reason_code_max;
  limits.columns = 4;
  sheet::ReadResult file = sheet::read_first_sheet(path, limits);
  if (!file.ok()) {
    out.error = file.message;
    return out;
  }
  int code = 0;
  // The codes in the table are read once up front, so each sheet row is checked in memory without
  // a query of its own.
  std::set<qint64> existing;
  db::Cursor c = db.query(QStringLiteral("SELECT KOD FROM hickod"));
  while ((code = c.next()) == db::status::ok) existing.insert(qRound64(c.value(0).toDouble()));
  // A broken read would leave the set incomplete and let existing codes pass as new, so the whole
  // import stops here.
  if (code != db::status::end_of_data) {
    out.error = db::error_message(code) + QLatin1Char(' ') + db.external_name(schema::Hickod::def());
    return out;
  }

  const db::ColumnDef* mana = schema::Hickod::def().column(QStringLiteral("MANA"));
  const sheet::Grid& g = file.grid;
  const int first = first_row ? first_row : 1;
  // A last row beyond the sheet is cut to the sheet's end. If the first row lies beyond it too,
  // the loop does not run and the no-rows error below is set.
  const int last = last_row ? std::min(last_row, g.row_count()) : g.row_count();
  std::map<qint64, int> codes;  // code -> first sheet row
  for (int r = first; r <= last; ++r) {
    const sheet::CellValue &a = g.at(r, 1), &b = g.at(r, 2), &kind = g.at(r, 3), &nev = g.at(r, 4);
    // The text is cut to the column's length, or to 89 characters if the definition has no such
    // column, so long descriptions are shortened rather than refused.
    const QString text = b.text().trimmed().left(mana ? mana->length : 89);
    // Blank rows are dropped without a refusal, so gaps in the sheet do no harm. A row with even
    // one filled cell among the four is kept and checked.
    if (a.is_empty() && text.isEmpty() && kind.is_empty() && nev.is_empty()) continue;
    ImportLine line;
    line.sheet_row = r;
    line.row = db::Record(schema::Hickod::def());
    const QString date = text::clip_white(kind.text());
    line.row.set(QStringLiteral("MANA"), text);
    // The match is on the exact caption. Other text sets both date flags to 0 and does not refuse
    // the row.
    line.row.set(QStringLiteral("BAS"), date == QStringLiteral("Başlama Tarihi") ? 1 : 0);
    line.row.set(QStringLiteral("BIT"), date == QStringLiteral("Bitiş Tarihi") ? 1 : 0);

    std::optional<double> number;
    if (a.is_empty()) line.refusal = QStringLiteral("Kod boş");
    else line.refusal = whole_in_range(a, QStringLiteral("Kod"), 1, &number);
    // A missing or non-numeric code is stored as 0; a refused 12.5 shows as 12. The refusal on the
    // line marks it in either case.
    const qint64 kod = number ? qint64(*number) : 0;
    line.row.set(QStringLiteral("KOD"), kod);
    // The first fault found is the one reported; later checks run only while there is no refusal.
    if (line.refusal.isEmpty() && text.isEmpty()) line.refusal = QStringLiteral("Açıklama boş");
    if (line.refusal.isEmpty() && !nev.is_empty()) {
      std::optional<double> n;
      line.refusal = whole_in_range(nev, QStringLiteral("Nevi"), 0, &n);
      if (n) line.row.set(QStringLiteral("NEV"), qint64(*n));
    }
    if (line.refusal.isEmpty()) {
      // Only rows that passed so far claim their code. With code 12 in sheet rows 3 and 7, row 3
      // stands and row 7 is refused with a message naming row 3.
      if (auto [at, fresh] = codes.emplace(kod, r); !fresh)
        line.refusal = QStringLiteral("Kod %1. satırda da var").arg(at->second);
      else if (existing.count(kod))
        line.refusal = QStringLiteral("Kod %1 veritabanında mevcut").arg(kod);
    }
    out.lines.push_back(std::move(line));
  }
  if (out.lines.empty()) out.error = QStringLiteral("Dosyada aktarılacak satır yok..");
  return out;
}

std::vector<schema::Hickod> load_reason_code_import_list(db::Database& db, int* code) {
  return db.rows<schema::Hickod>(QStringLiteral("ORDER BY KOD"), {}, code);
}

ImportOutcome import_reason_codes(db::Database& db, const frame::LoginState& state, const QString& path, int first_row,
                                  int last_row) {
  // Tested before the file is opened, so a user without the right gets this answer whatever the
  // file holds.
  if (!state.rights.may_add(24)) return {false, 0, QStringLiteral("Kayıt ekleme hakkınız yok..")};
  return write_import(db, state, 24, read_reason_code_sheet(db, path, first_row, last_row));
}

void hicakt(db::Database& db, const frame::LoginState& state, QWidget* parent) {
  auto c = [](const char* name) { return QString::fromLatin1(name); };
  ImportScreen screen(QStringLiteral("HİZMET CETVELİ KOD AKTARMA (hicakt)"),
                      {{c("KOD"), 5, Qt::AlignRight, c("n5b")},
                       {c("A"), 2, Qt::AlignCenter},
                       {QStringLiteral("İ"), 2, Qt::AlignCenter},
                       {c("ADI"), 50},
                       {c("BAS"), 3, Qt::AlignRight},
                       {c("BIT"), 3, Qt::AlignRight},
                       {c("NEV"), 5, Qt::AlignRight, c("n5b")}},
                      [c](const db::Record& r) {
                        return QVariantList{r.value(c("KOD")),  QString::number(iv(r, "AKD")).left(1),
                                            QString::number(iv(r, "IDA")).left(1), r.value(c("MANA")),
                                            r.value(c("BAS")),  r.value(c("BIT")), r.value(c("NEV"))};
                      },
                      parent);
  // Shared by the file button and the read button, so a chosen file stays in force for repeated
  // reads. The button callbacks hold references to these locals, which is sound because exec()
  // returns before they go out of scope.
  QString path;
  auto* file = new QLabel(&screen);
  file->setObjectName(c("DOSYA"));
  auto row_field = [&](const char* name, const QString& prompt) {
    screen.controls()->addWidget(new QLabel(prompt, &screen));
    auto* e = new QLineEdit(&screen);
    e->setObjectName(c(name));
    // At most five digits can be typed, which matches the highest row limit of 99999. An empty
    // field converts to 0, and two empty fields therefore read the whole sheet.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,5}")), e));
    e->setMaximumWidth(QFontMetrics(e->font()).horizontalAdvance(QLatin1Char('0')) * 7 + 12);
    screen.controls()->addWidget(e);
    return e;
  };
  auto choose = [&] {
    QString chosen = choose_workbook(&screen);
    // A cancelled dialog keeps the earlier path and reports false, which lets the read button
    // stop.
    if (chosen.isEmpty()) return false;
    path = chosen;
    file->setText(path);
    return true;
  };
  screen.add_button(c("BEXAC"), QStringLiteral("1 - Excel Aç"), [&] { choose(); });
  QLineEdit* first = row_field("BASSAY", QStringLiteral("Başlama Satırı"));
  QLineEdit* last = row_field("BITSAY", QStringLiteral("Bitiş Satırı"));
  screen.controls()->addWidget(new QLabel(QStringLiteral("( 1 .... 40 )"), &screen));
  screen.add_button(c("BEXQUE"), QStringLiteral("2 - Excel (sebcet.xls) --> Que"), [&] {
    if (path.isEmpty() && !choose()) return;
    SheetImport read = read_reason_code_sheet(db, path, first->text().toInt(), last->text().toInt());
    // The message is taken before the result is moved into the screen, since read cannot be relied
    // on afterwards. An error for the whole file goes before refusals of single lines.
    const QString problem = !read.error.isEmpty() ? read.error : read.refused() ? read.refusal_text() : QString();
    screen.show_import(std::move(read));
    if (!problem.isEmpty()) ui::message(problem);
  });
  screen.add_button(c("BFQ"), c("FQ"), [&] {
    int code = 0;
    std::vector<db::Record> rows;
    for (const auto& h : load_reason_code_import_list(db, &code)) rows.push_back(h.record());
    // After a failure the rows read so far are still shown, following the message.
    if (code != db::status::ok) ui::message(db::error_message(code));
    screen.show_rows(rows);
  });
  screen.add_button(c("BQVT"), QStringLiteral("3 - que --> veritabanı"), [&] {
    ImportOutcome done = write_import(db, state, 24, screen.pending());
    ui::message(done.message);
    // The pending lines are cleared only after success, so a failed write can be tried again
    // without reading the sheet.
    if (done.ok) screen.clear_pending();
  });
  screen.controls()->addStretch(1);
  screen.add_button(c("BCIKIS"), QStringLiteral("Çıkış"), [&] { screen.reject(); });
  qobject_cast<QVBoxLayout*>(screen.layout())->insertWidget(1, file);
  screen.exec();
}

}  // namespace reference

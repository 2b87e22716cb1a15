/*
 * Runs two disciplinary registers, the penalties of persons (Fcez) and the investigations
 * (Pcezdis), and exports both in one sheet layout. For penalties, FcezScreen writes its controls
 * into a shared FcezInput, penalty_rows reads and filters by it, and the columns and the sheet
 * look up persons and names there. Investigations have a declaration alone, run by a plain
 * RegisterScreen, and draw their record number from a sequence on saving. Each side turns its
 * records into BookRow cells, which discipline_book places by position in columns A to I.
 */
#include "registers/discipline.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "service/stored_text.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "person/registry_number.h"
#include "platform/sheet/workbook.h"
#include "platform/ui/prompt.h"
#include "platform/ui/controls.h"

namespace registers {

namespace {

const QString fcez_title = QStringLiteral("   DİSİPLİN CEZALARI ( 145 - fcez ) ");
const QString cezdis_title = QStringLiteral("   DİSİPLİN CEZALARI ( 145 x - cezdis ) ");
const QString book_title = QStringLiteral("DİSİPLİN VE CEZA SORUŞTURMA DEFTERİ");

// Speaks up only when saving or opening fails; success passes without a message.
void save_sheet(const sheet::Workbook& book, const QString& name) {
  const sheet::SaveResult r = sheet::save_and_open(book, name);
  if (!r.ok()) ui::message(r.error);
}

}  // namespace

// Looks each code up once and keeps the full text, because the callers cut it to different
// lengths, 45 in the list and the sheet and 30 on the form. Code 0 gives an empty text and is not
// stored.
QString FcezInput::title2(int code) {
  if (code == 0) return {};
  auto it = titles2_.find(code);
  if (it == titles2_.end()) it = titles2_.emplace(code, lookups.title_name2(code)).first;
  return it->second;
}

// Works like title2, keeping only the main part of the looked-up unit path.
QString FcezInput::main_unit(int code) {
  if (code == 0) return {};
  auto it = units_.find(code);
  if (it == units_.end()) it = units_.emplace(code, lookups.unit_name_path_simple(code, 0, 0).main).first;
  return it->second;
}

// Reads the rows with their persons in one statement, then erases those the working and title
// filters reject. A sic_num of 0 leaves out the WHERE clause and reads everybody's penalties.
std::vector<person::PersonRow> penalty_rows(db::Database& db, const FcezInput& in, int* code) {
  db::Binds binds;
  // Rows are grouped by person, oldest decision first, and those without a decision date lead
  // their person's group.
  QString tail = QStringLiteral("ORDER BY r.SIC_NUM, r.KAR_TAR NULLS FIRST");
  if (in.sic_num != 0) {
    // Goes in front of the ORDER BY, and the space at its end keeps the two clauses apart: "WHERE
    // r.SIC_NUM = :sic ORDER BY ...".
    tail.prepend(QStringLiteral("WHERE r.SIC_NUM = :sic "));
    binds.emplace_back(QStringLiteral(":sic"), in.sic_num);
  }
  std::vector<person::PersonRow> rows = person::rows_with_persons(db, schema::Fcez::def(), tail, binds, code);
  // A lower bound above the upper one leaves the titles unfiltered.
  const bool titles = in.title_low != 0 && in.title_high != 0 && in.title_low <= in.title_high;
  std::erase_if(rows, [&](const person::PersonRow& r) {
    const person::PersonColumns& p = *r.person;
    if (in.working_only && !p.active()) return true;
    // A person without a cadre source counts as title 0, so a filter with a positive lower bound
    // leaves that person out. The list and the sheet show a blank title in the same case.
    const int title = p.cadre_source != 0 ? p.duty_title : 0;
    return titles && (title < in.title_low || title > in.title_high);
  });
  return rows;
}

// The stored functions share ownership of the input and read it when they run. Only the penalty
// choices hold a raw pointer to the code lists, which must therefore outlive the declaration.
frame::RegisterDecl fcez_decl(std::shared_ptr<FcezInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fcez::def();
  s.title = fcez_title;
  s.rights_group = discipline_rights_group;
  s.add_right_at_button = s.change_right_at_button = false;  // the form tests the flags on saving
  s.double_click_needs_change_flag = false;
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->person_of(r); };
  auto at = [](const char* c) { return person::column_value(schema::Fcez::def(), c); };
  using ui::column;
  ui::ListColumn mark = column("", 1);
  mark.sortable = false;
  s.columns = {
      {column("SİCİL", 6, Qt::AlignRight), {}, at("SIC_NUM")},
      {mark, {}, [person](const db::Record& r) { return person(r).mark(); }},
      {column("AD - SOYAD", 20), {}, [person](const db::Record& r) { return person(r).full_name().left(45); }},
      {column("UNVAN", 18), {}, [in, person](const db::Record& r) {
         const auto& p = person(r);
         return p.cadre_source ? in->title2(p.duty_title).left(45) : QString();
       }},
      {column("BİRİM", 18), {}, [in, person](const db::Record& r) {
         const auto& p = person(r);
         return p.cadre_source ? in->main_unit(p.kad_ana).left(45) : QString();
       }},
      {column("CEZA.TAR", 10, Qt::AlignLeft, "d06"), {}, at("KAR_TAR")},
      {column("CEZA", 30), {}, at("SUC")},
  };
  const frame::CodeLists* lists = in->state.code_lists.get();
  using FK = frame::FieldKind;
  frame::RegisterField sic{"SIC_NUM", "Sicil No", 7, FK::Number};
  // Both halves of a choice are the wording itself, not its code. SUC therefore holds text, which
  // the list column and the sheet show without a lookup. Entries of group 54 with a blank text are
  // left out.
  frame::RegisterField penalty{"SUC", "Disiplin cezası", 0, FK::Choice, [lists] {
                                 std::vector<frame::Choice> out;
                                 if (!lists) return out;
                                 const frame::CodeList& q = lists->qq(54);
                                 for (int i = 0; i < q.size(); ++i) {
                                   const QString t = q.text(i, QStringLiteral("MANA")).trimmed();
                                   if (!t.isEmpty()) out.push_back({t, t});
                                 }
                                 return out;
                               }};
  penalty.editable = true;
  s.fields = {sic, {"KAR_TAR", "Karar Tarihi"}, penalty};
  s.focus_on_change = QStringLiteral("KAR_TAR");
  s.change_read_failure = frame::failure::bare_code();
  // A person and a decision date before anything, the rights included.
  s.refuse_quietly = [](const db::Record& r, bool) {
    return r.value(QStringLiteral("SIC_NUM")).toLongLong() == 0 || !r.value(QStringLiteral("KAR_TAR")).toDate().isValid();
  };
  s.add_right = frame::RightCheck::after_entries;
  s.change_right = frame::RightCheck::after_entries;
  // The next entry starts from a blank record, so a second penalty for the same person needs the
  // number typed again.
  s.next_after_add = [](db::Record& r) { r = db::Record(schema::Fcez::def()); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  s.load = [in](db::Database& db, const frame::LoginState&, int* code) { return in->take(penalty_rows(db, *in, code)); };
  // Adds two labels for title and unit, which the callback below refills for the person number it
  // is given.
  s.decorate_form = [in](frame::RegisterForm& form) {
    auto* panel = new QWidget(&form);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(panel);
    title->setObjectName(QStringLiteral("UNVAN"));
    auto* unit = new QLabel(panel);
    unit->setObjectName(QStringLiteral("BIRIM"));
    row->addWidget(title, 1);
    row->addWidget(unit, 1);
    person::add_to_form(form, panel);
    // Loads the person from the database, since a number entered on the form need not be among the
    // listed rows. A number of 0 skips the query and uses a default PersonColumns. The labels
    // belong to a panel parented to the form, so the callback must not outlive the form.
    person::show_person_on_form(form, [in, title, unit](qint64 n) {
      const person::PersonColumns p = n ? person::load_person_columns(in->db, n) : person::PersonColumns{};
      title->setText(p.cadre_source ? in->title2(p.duty_title).left(30) : QString());
      unit->setText(p.cadre_source ? in->main_unit(p.kad_ana).left(30) : QString());
    });
    person::show_stamps(form);
  };
  return s;
}

// Rows 1 and 2 hold the titles, rows 4 and 5 the two-line heading, and the data starts in row 6.
// With no rows the result is the heading alone.
sheet::Workbook discipline_book(const std::vector<BookRow>& rows) {
  sheet::Workbook book;
  book.set_caption(book_title);
  sheet::Worksheet& ws = book.sheet();
  ws.page().orientation = sheet::Orientation::Landscape;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
  ws.merge("A1:I1");
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.merge("A2:I2");
  ws.set(2, 1, book_title);
  ws.h_align("A1", sheet::HAlign::Center);
  ws.h_align("A2", sheet::HAlign::Center);
  const int r_count = int(rows.size());
  // The last data row is r_count + 5, so the font reaches three rows further: ten rows fill 6 to
  // 15 and the font runs to 18.
  const sheet::Range all(1, 1, r_count + 8, 9);
  ws.font_name(all, QStringLiteral("Tahoma"));
  ws.font_size(all, 7);
  ws.set(4, 1, QStringLiteral("SİCİL"));
  ws.set(4, 6, QStringLiteral("VERİLEN KARARIN"));
  ws.set(4, 9, QStringLiteral("İTİRAZ"));
  // These go into A5 to E5 and complete the words of row 4 where there are any: "SİCİL" stands
  // above "NO", as "İTİRAZ" stands above "TARİHİ" in column I.
  const char* const heads[] = {"NO", "AD-SOYAD", "GÖREVİ", "SUÇ TARİHİ", "İSNAD EDİLEN SUÇ"};
  for (int c = 0; c < 5; ++c) ws.set(5, c + 1, QString::fromUtf8(heads[c]));
  ws.set(5, 9, QStringLiteral("TARİHİ"));
  ws.border("A3:I3", sheet::Edge::Bottom);
  ws.border("A5:I5", sheet::Edge::Bottom);
  ws.merge("F4:G4");
  // G has no edge here because F and G share the merged heading F4:G4. J lies outside the nine
  // columns, and its left edge closes the heading on the right.
  for (const char* r : {"A4:A5", "B4:B5", "C4:C5", "D4:D5", "E4:E5", "F4:F5", "H4:H5", "I4:I5", "J4:J5"})
    ws.border(r, sheet::Edge::Left);
  const int widths[] = {5, 14, 17, 11, 34, 7, 6, 12, 6};
  for (int c = 0; c < 9; ++c) ws.column_width(sheet::Range(1, c + 1), widths[c]);
  int r = 6;
  for (const BookRow& row : rows) {
    const sheet::Range line(r, 1, r, 9);
    ws.border(line, sheet::Edge::Left);
    ws.border(line, sheet::Edge::Bottom);
    for (int c = 0; c < int(row.size()) && c < 9; ++c) {
      const sheet::CellValue& v = row[size_t(c)];
      // Blank values are not written, so the empty third cell of an investigation leaves column C
      // untouched. The is_text test has to come before text_ptr is dereferenced.
      if (v.is_empty() || (v.is_text() && v.text_ptr()->isEmpty())) continue;
      ws.set(r, c + 1, v);
    }
    ws.select(sheet::Range(r, 1));
    ++r;
  }
  return book;
}

// Gives five cells per penalty, matching the heads of columns A to E in discipline_book; a
// different order here would put values under the wrong head.
std::vector<BookRow> penalty_book_rows(FcezInput& in, const std::vector<db::Record>& rows) {
  std::vector<BookRow> out;
  out.reserve(rows.size());
  for (const db::Record& rec : rows) {
    const schema::Fcez f = schema::Fcez::from(rec);
    const person::PersonColumns& p = in.person(f.SIC_NUM);
    out.push_back({double(f.SIC_NUM), p.full_name().left(45), p.cadre_source ? in.title2(p.duty_title).left(45) : QString(),
                   service::dmy(f.KAR_TAR), f.SUC});
  }
  return out;
}

// The investigation's record number, the suspect, the offence date and act, the
// decision (its code, then its date and number) and the objection with its date.
std::vector<BookRow> investigation_book_rows(const std::vector<db::Record>& rows) {
  std::vector<BookRow> out;
  out.reserve(rows.size());
  for (const db::Record& rec : rows) {
    const schema::Pcezdis d = schema::Pcezdis::from(rec);
    // A code of 0 becomes an empty cell, which discipline_book skips, so no 0 is printed in the
    // decision column.
    auto code = [](qint64 v) { return v ? sheet::CellValue(double(v)) : sheet::CellValue(); };
    out.push_back({double(d.SATNUM), d.SUP_HEL, QString(), service::dmy(d.SUC_TAR), d.FIIL, code(d.KARAR),
                   d.KAR_TAR_SAY, d.ITIRAZ, service::dmy(d.ITI_TAR)});
  }
  return out;
}

// next_after_add keeps a reference to state, so the state must outlive the declaration. The form
// decoration copies the code_lists pointer instead.
frame::RegisterDecl cezdis_decl(frame::LoginState& state) {
  frame::RegisterDecl s;
  s.table = &schema::Pcezdis::def();
  s.title = cezdis_title;
  s.rights_group = discipline_rights_group;
  s.add_right_at_button = s.change_right_at_button = false;  // the form tests the flags on saving
  s.double_click_needs_change_flag = false;
  s.load_on_open = false;
  s.select_last_after_fill = true;
  s.change_read_failure = frame::failure::bare_code();
  auto at = [](const char* c) { return person::column_value(schema::Pcezdis::def(), c); };
  using ui::column;
  s.columns = {
      {column("SN", 5, Qt::AlignRight), {}, at("SATNUM")},
      {column("SİKAYETCİ", 18), {}, at("SIK_YET")},
      {column("SUPHELİ", 18), {}, at("SUP_HEL")},
      {column("SORUŞTURMACI", 18), {}, at("SOR_KIS")},
      {column("FİİL", 24), {}, at("FIIL")},
      {column("SUÇ-TAR", 10, Qt::AlignLeft, "d06"), {}, at("SUC_TAR")},
      {ui::unsorted(column("KARAR", 5, Qt::AlignRight)), {}, [k = at("KARAR")](const db::Record& r) {
         // A 0 is shown as an empty cell, as in the exported sheet.
         const qint64 v = k(r).toLongLong();
         return v ? QVariant(v) : QVariant(QString());
       }},
      {ui::unsorted(column("", 1)), {}, [i = at("ITIRAZ")](const db::Record& r) { return i(r).toString().left(1); }},
  };
  using FK = frame::FieldKind;
  // Not open to typing, because before_write supplies the number from the sequence.
  frame::RegisterField number{"SATNUM", "Kayit sira no", 5, FK::Number};
  number.read_only = true;
  // One-character entries, numeric unless told otherwise; ITIRAZ is the one that takes text.
  auto digit = [](const char* column, const char* prompt, FK kind = FK::Number) {
    return frame::RegisterField{column, QString::fromUtf8(prompt), 1, kind};
  };
  s.fields = {
      number,
      {"SIK_YET", "Şikayetçi"},
      {"SUP_HEL", "Şüpheli"},
      {"SOR_TEK", "Soruşturmacı teklifi"},
      {"SOR_KIS", "Soruşturmacı"},
      {"SOR_TAR", "Soruşturma tarihi"},
      {"ITI_TAR", "İtiraz tarihi"},
      {"ITI_SON", "İtiraz sonucu"},
      {"KAR_TAR_SAY", "Karar tarih ve sayı", 30},
      {"DAN_TAR_SAY", "Danıştay tarih ve sayı", 30},
      digit("KARAR", "Karar"),
      digit("ITIRAZ", "İtiraz varmı", FK::Text),
      digit("DAN_KAR", "Danıştay karar"),
      digit("ITI_MAK", "İtiraz makamı"),
      digit("MAKAM", "Makam"),
  };
  // A new investigation takes the next record number when it is saved.
  auto failed_draw = std::make_shared<int>(0);
  // This hook returns nothing, so a failed draw is left in failed_draw, which write_hook shares
  // and reports. It is cleared first, or one failed draw would make later saves fail too.
  s.before_write = [failed_draw](db::Database& db, db::Record& row) {
    *failed_draw = 0;
    // A row that already has a number keeps it, so changing an investigation uses up no sequence
    // value.
    if (row.value(QStringLiteral("SATNUM")).toLongLong() != 0) return;
    int code = 0;
    const qint64 n = db.next_sequence_value(QStringLiteral("PCEZDISSATNUM"), &code);
    // A code of 0 without a usable number, for example n = 0, would look like success to
    // write_hook, so driver_error is stored in its place.
    if (code == db::status::ok && n > 0) row.set(QStringLiteral("SATNUM"), n);
    else *failed_draw = code ? code : int(db::status::driver_error);
  };
  // Relies on before_write having run for the same save. It returns the stored code, 0 when the
  // draw succeeded or none was needed, and puts the sequence name after the error text.
  s.write_hook = [failed_draw](db::Database&, frame::WriteKind, const db::Record&, const db::Record&) {
    const int code = *failed_draw;
    if (code) ui::message(db::error_message(code) + QStringLiteral("PCEZDISSATNUM"));
    return code;
  };
  // The blank record has no SATNUM, so saving it draws a new number; only the user name and
  // today's date are filled in beforehand.
  s.next_after_add = [&state](db::Record& r) {
    r = db::Record(schema::Pcezdis::def());
    r.set(QStringLiteral("USRNAME"), state.UAD);
    r.set(QStringLiteral("KAY_TAR"), QDate::currentDate());
  };
  s.focus_after_add = QStringLiteral("SIK_YET");
  s.decorate_form = [lists = state.code_lists](frame::RegisterForm& form) {
    // The decisions for reference beside the code entries of authority, objection,
    // objection authority, decision and council-of-state decision; the codes are
    // typed in the entries, what the lists show is not stored.
    for (const char* column : {"MAKAM", "ITIRAZ", "ITI_MAK", "KARAR", "DAN_KAR"}) {
      QWidget* entry = form.field(QString::fromLatin1(column));
      // A column without an entry on the form, or a form without a layout, is passed over and gets
      // no reference list.
      if (!entry || !form.layout()) continue;
      auto* pair = new QWidget(&form);
      auto* row = new QHBoxLayout(pair);
      row->setContentsMargins(0, 0, 0, 0);
      auto* ref = new QComboBox(pair);
      ref->setObjectName(QString::fromLatin1(column) + QStringLiteral("_LISTE"));
      ref->setToolTip(QStringLiteral("SONUÇ KARARI"));
      if (lists) {
        const frame::CodeList& q = lists->qq(54);
        // Each item joins code and text, so code 3 reads "3" followed by its wording, and the user
        // can see which digit to type.
        for (int i = 0; i < q.size(); ++i)
          if (const QString t = q.text(i, QStringLiteral("MANA")).trimmed(); !t.isEmpty())
            ref->addItem(QStringLiteral("%1 %2").arg(q.text(i, QStringLiteral("KOD")), t));
      }
      // The pair must take the entry's place before the entry moves into the pair's own row, since
      // replaceWidget has to find it in the form's layout. It returns the old layout item, which
      // the caller owns and deletes; the entry widget itself lives on.
      delete form.layout()->replaceWidget(entry, pair);
      row->addWidget(entry);
      row->addWidget(ref, 1);
    }
    person::show_stamps(form);
  };
  // Reads the whole table again in record-number order, so the sheet holds all investigations
  // whatever the screen shows. If the read fails, the error is shown and no sheet is made.
  s.extra_buttons = {{QStringLiteral("BEXCEL"), QStringLiteral("Excel"), [](frame::RegisterScreen& screen) {
                        int code = 0;
                        const auto rows = screen.logic().db().rows<schema::Pcezdis>(QStringLiteral("ORDER BY SATNUM"), {}, &code);
                        if (code != db::status::ok) {
                          ui::message(db::error_message(code));
                          return;
                        }
                        std::vector<db::Record> records;
                        records.reserve(rows.size());
                        for (const auto& r : rows) records.push_back(r.record());
                        save_sheet(discipline_book(investigation_book_rows(records)), QStringLiteral("cezdis"));
                      }}};
  s.popup = [](frame::RegisterScreen&, int, const QPoint&) {};
  s.close_text = QStringLiteral("Cikis");
  return s;
}

// ---------------------------------------------------------------- the screens

namespace {

class FcezScreen : public person::PersonRegisterScreen {
 public:
  // The base is built first, so fcez_decl copies the pointer before the move into in_ empties it.
  FcezScreen(std::shared_ptr<FcezInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(fcez_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Every user may look up a person's penalties, as in the service record.
    registry_number()->set_read_only(false);
    const frame::CodeLists* lists = context.state.code_lists.get();
    static const frame::CodeList none;
    filter_row()->addWidget(new QLabel(QStringLiteral("UNVAN"), this));
    low_ = frame::code_filter(this, QStringLiteral("UNV1"), lists ? lists->UNVQ : none);
    high_ = frame::code_filter(this, QStringLiteral("UNV2"), lists ? lists->UNVQ : none);
    // The first and the last title of the list.
    if (low_->count() > 1) low_->setCurrentIndex(1);
    // With a single entry this is index 0; with none it is -1, which QComboBox takes as no
    // selection.
    high_->setCurrentIndex(high_->count() - 1);
    filter_row()->addWidget(low_);
    filter_row()->addWidget(high_);
    filter_row()->addStretch(1);
    // Sets the four values penalty_rows reads. A further filter must be copied here too, or load
    // never sees it.
    before_fill = [this] {
      in_->sic_num = sic_num();
      in_->title_low = ui::chosen_code(low_);
      in_->title_high = ui::chosen_code(high_);
      in_->working_only = working_only();
      return true;
    };
    // The button is looked up by object name, and the test keeps the screen working if no button
    // has that name.
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BBUL"))) b->setText(QStringLiteral("BUL"));
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BCIKIS"))) b->setText(QStringLiteral("Cikis"));
    auto* excel = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    // Positions count from 0, so the button becomes the fourth item of the row.
    button_row()->insertWidget(3, excel);
    // Exports the rows taken from the screen, filters included, unlike the investigation button,
    // which queries the table anew.
    connect(excel, &QPushButton::clicked, this, [this] {
      save_sheet(discipline_book(penalty_book_rows(*in_, person::shown_rows(*this))), QStringLiteral("fcez"));
    });
    own_decl().popup = [](frame::RegisterScreen&, int, const QPoint&) {};
  }

 private:
  // Static because the base constructor needs its result before any member of FcezScreen exists.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.every_user_edits = true;
    o.long_popup = false;
    o.working_text = QStringLiteral("Sadece çalışanları bul");
    o.working_on_open = true;
    return o;
  }
  std::shared_ptr<FcezInput> in_;
  QComboBox *low_ = nullptr, *high_ = nullptr;
};

}  // namespace

void fcez(frame::ScreenContext& context) {
  auto in = std::make_shared<FcezInput>(context.db, context.state);
  FcezScreen s(in, context);
  s.exec();
}

// The declaration refers to context.state, which holds because the screen and the declaration both
// end with this call.
void cezdis(frame::ScreenContext& context) {
  frame::RegisterDecl decl = cezdis_decl(context.state);
  frame::RegisterScreen s(decl, context.db, context.state, context.parent);
  if (auto* b = s.findChild<QPushButton*>(QStringLiteral("BBUL"))) b->setText(QStringLiteral("BUL"));
  s.exec();
}

}  // namespace registers

/*
 * Lists, edits and exports the foreign-language rows of the Fdil table together with the columns
 * of the person each row belongs to. One DilInput is shared by the screen, the register
 * declaration and the sheet: before_fill copies the filter controls into it, the declaration's
 * load passes that filter to dil_rows and hands the result to take. dil_rows reads through
 * rows_by_person and does the rest of the filtering in memory. The column functions and dil_sheet
 * then look up persons, titles and code texts through the same DilInput.
 */
#include "registers/dil.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/controls.h"
#include "platform/text/text_utils.h"
#include "frame/register_frame.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "person/rows_by_person.h"
#include "registers/common.h"
#include "schema/catalogue.h"
#include "platform/text/pictures.h"

namespace registers {

namespace {

const QString dil_title = QStringLiteral("  YABANCI DİL DÜZEYLERİ VE DİĞER SINAVLAR  ( 190 - dil ) ");  // "IEDS:" follows the blank

}  // namespace

// Without code lists only the dates are set and the four bounds stay 0. For a user of main unit 99
// the range 0 to 0 then keeps just the rows whose unit and title are both 0.
DilFilter dil_defaults(const frame::CodeLists* lists, const QDate& today) {
  DilFilter f;
  // 10950 is 30 times 365 with no leap days counted, so the date usually falls seven or eight days
  // after the same calendar day thirty years back.
  f.from = today.addDays(-10950);
  f.to = today;
  if (!lists) return f;
  f.unit_low = frame::list_code(lists->FAKQ, 1, QStringLiteral("KOD"));
  f.unit_high = frame::list_code(lists->FAKQ, -1, QStringLiteral("KOD"));
  f.title_low = frame::list_code(lists->UNVQ, 1, QStringLiteral("KOD"));
  f.title_high = frame::list_code(lists->UNVQ, -1, QStringLiteral("KOD"));
  return f;
}

// Starts from what rows_by_person returns and erases the rows that fail a test; the status of the
// read goes to code and the filters do not touch it. The column positions are looked up once,
// before the loop, so each row is read by index.
std::vector<person::PersonRow> dil_rows(db::Database& db, const frame::LoginState& state, const DilFilter& f,
                                        int* code) {
  std::vector<person::PersonRow> rows = person::rows_by_person(db, schema::Fdil::def(), f.sic_num, code);
  const db::TableDef& t = schema::Fdil::def();
  const int dil_at = t.column_index(QStringLiteral("DIL_KOD")), sin_at = t.column_index(QStringLiteral("SIN_TUR")),
            duz_at = t.column_index(QStringLiteral("DIL_DUZ")), tar_at = t.column_index(QStringLiteral("BAS_TAR"));
  // Both sides are trimmed, so a stored "B " matches a typed "B", and an entry of spaces switches
  // the level test off.
  const QString level = f.level.trimmed();
  // The unit, title and date ranges are tested for users of main unit 99 alone. For a user of unit
  // 12, say, changing those controls alters nothing in the list, and person_visible decides which
  // persons appear.
  const bool whole = state.user_main_unit == 99;
  std::erase_if(rows, [&](const person::PersonRow& r) {
    const person::PersonColumns& p = *r.person;
    const QVariantList& v = r.row.values;
    if (f.language != 0 && v[dil_at].toInt() != f.language) return true;
    if (f.exam != 0 && v[sin_at].toInt() != f.exam) return true;
    if (!level.isEmpty() && v[duz_at].toString().trimmed() != level) return true;
    if (!person::person_visible(state, p)) return true;
    if (whole) {
      // Both ends are inclusive: 10 to 20 keeps 10 and 20. A reversed range such as 20 to 10
      // removes every row, since any code is below 20 or above 10; penalty_rows in the discipline
      // register treats that case differently.
      if (p.gor_ana < f.unit_low || p.gor_ana > f.unit_high) return true;
      if (p.duty_title < f.title_low || p.duty_title > f.title_high) return true;
      if (!date_within(v[tar_at].toDate(), f.from, f.to)) return true;
    }
    if (f.working_only && !p.active()) return true;
    return false;
  });
  return rows;
}

// Looks a title up on its first use and keeps the clipped text, an empty one included, so a long
// list costs one lookup per code. Code 0 becomes "---" without a lookup. Entries last as long as
// this DilInput, so a changed title name shows when the screen is opened again.
QString DilInput::title_name2(int code) {
  auto it = titles2_.find(code);
  if (it == titles2_.end()) {
    frame::Lookups l(db, state.code_lists.get());
    it = titles2_.emplace(code, code == 0 ? QStringLiteral("---") : text::clip_white(l.title_name2(code))).first;
  }
  return it->second;
}

// The unit shown is kad_ana, whereas dil_rows filters on gor_ana, so a row can show a unit that
// lies outside the chosen range.
QString DilInput::unit_text(const person::PersonColumns& p) {
  if (p.cadre_source == 0) return QStringLiteral("???");
  return names.main_unit_name(p.kad_ana).left(30);
}

// The functions stored here hold the shared pointer by value, which keeps the input alive as long
// as the declaration. The filter and the person columns are read when a function runs, not when
// the declaration is built.
frame::RegisterDecl dil_decl(std::shared_ptr<DilInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fdil::def();
  s.title = dil_title;
  s.rights_group = dil_rights_group;
  s.add_right_at_button = s.change_right_at_button = false;  // the form tests the flags on saving
  s.select_last_after_fill = true;
  auto at = [](const char* c) { return person::column_value(schema::Fdil::def(), c); };
  // The return type is spelled out because a lambda would otherwise deduce a value and copy the
  // whole PersonColumns for every cell.
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->person_of(r); };
  auto lang = at("DIL_KOD"), exam = at("SIN_TUR");
  using ui::column;
  // For the untitled columns at the end: the raw language and exam codes, whose texts stand in
  // earlier columns, and a constant 0.
  auto narrow = [](const char* head) {
    ui::ListColumn c = column(QString::fromUtf8(head), 2, Qt::AlignRight, QStringLiteral("n3b"));
    c.sortable = false;
    return c;
  };
  s.columns = {
      {column("SICIL", 6, Qt::AlignRight), {}, at("SIC_NUM")},
      {column("TC_NUM", 11), {}, [person](const db::Record& r) { return person(r).tc_number.left(11); }},
      {column("UNVAN", 18), {}, [in, person](const db::Record& r) { return in->title_name2(person(r).duty_title).left(30); }},
      {column("AD - SOYAD", 20), {}, [person](const db::Record& r) { return person(r).full_name().left(45); }},
      {column("BİRİMİ", 18), {}, [in, person](const db::Record& r) { return in->unit_text(person(r)); }},
      {column("YABANCI DİL", 10), {}, [in, lang](const db::Record& r) { return in->names.code_text(10, lang(r).toInt()).left(10); }},
      {column("SINAV", 10), {}, [in, exam](const db::Record& r) { return in->names.code_text(21, exam(r).toInt()).left(10); }},
      {column("PUAN", 8, Qt::AlignRight, QStringLiteral("n8.3")), {}, at("PUAN")},
      {column("DÜZEY", 3), {}, at("DIL_DUZ")},
      {column("ALDIĞI TARİH", 10, Qt::AlignLeft, QStringLiteral("d06")), {}, at("BAS_TAR")},
      {narrow(""), {}, lang},
      {narrow(""), {}, exam},
      {narrow(""), {}, [](const db::Record&) { return QVariant(0); }},
  };
  // A raw pointer that the choice functions keep, so the code lists of the state must outlive the
  // declaration.
  const frame::CodeLists* lists = in->state.code_lists.get();
  // Returns a function, so the choices are built when it is called; without lists it gives an
  // empty choice list.
  auto codes = [lists](int group) {
    return [lists, group] { return lists ? frame::choices_of(lists->qq(group)) : std::vector<frame::Choice>{}; };
  };
  // Text that is not a whole number, such as "12a", converts to 0 and gives an empty name without
  // a query.
  auto name_of = [](db::Database& db, const QString& typed) {
    const qint64 n = typed.trimmed().toLongLong();
    return n ? person::load_person_columns(db, n).full_name() : QString();
  };
  using FK = frame::FieldKind;
  s.fields = {
      {"SIC_NUM", "Sicil No", 6, FK::Number, {}, false, {}, false, {}, {}, false, name_of},
      {"DIL_KOD", "Yabancı Dil", 0, FK::Choice, codes(10)},
      {"SIN_TUR", "Sınav Türü", 0, FK::Choice, codes(21)},
      {"PUAN", "Puan", 10, FK::Decimal},
      {"DIL_DUZ", "Düzey", 1, FK::Text},
      {"BAS_TAR", "Aldığı Tarih"},
  };
  for (auto& f : s.fields)
    if (f.kind == FK::Choice) f.code_beside = true;
  // Reads in->filter at the moment of loading, so whatever before_fill stored last is what
  // applies.
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    return in->take(dil_rows(db, state, in->filter, code));
  };
  // Without a person or a language "Kabul" does nothing.
  s.own_accept = [](frame::RegisterForm& form) {
    // Only these two are demanded here; exam kind, score, level and date may be left empty as far
    // as this test goes.
    return form.row().value(QStringLiteral("SIC_NUM")).toLongLong() == 0 ||
           form.row().value(QStringLiteral("DIL_KOD")).toLongLong() == 0;
  };
  s.add_failure = frame::failure::bare_code();
  s.change_failure = frame::failure::bare_code();
  s.change_read_failure = frame::failure::bare_code();
  // A blank record replaces the saved one, so neither the person nor the language carries over to
  // the next entry.
  s.next_after_add = [](db::Record& r) { r = db::Record(schema::Fdil::def()); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  s.focus_on_change = QStringLiteral("DIL_KOD");
  s.decorate_form = [](frame::RegisterForm& form) {
    if (form.adding())
      if (QWidget* w = form.field(QStringLiteral("SIC_NUM"))) w->setFocus();
  };
  return s;
}

// The ten cells pushed for each row must keep the order of the ten columns declared in cols; a
// column added to one needs its counterpart in the other.
sheet::ListExport dil_sheet(DilInput& in, const std::vector<db::Record>& rows, const QDate& today) {
  std::vector<sheet::ListColumn> cols = {{"SİCİL", 5, sheet::HAlign::Right}, {"UNVAN", 14}, {"AD-SOYAD", 17},
                                         {"BİRİMİ", 17}, {"DİL", 7}, {"SINAV", 6}, {"PUAN", 5}, {"DUZ", 5},
                                         {"TARİH", 7, sheet::HAlign::Right}, {"", 11}};
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  for (const db::Record& r : rows) {
    const schema::Fdil f = schema::Fdil::from(r);
    const person::PersonColumns& p = in.person(f.SIC_NUM);
    out.push_back({f.SIC_NUM, in.title_name2(p.duty_title).left(30), p.full_name().left(45), in.unit_text(p),
                   in.names.code_text(10, int(f.DIL_KOD)).left(10), in.names.code_text(21, int(f.SIN_TUR)).left(10),
                   f.PUAN, text::clip_white(f.DIL_DUZ), person::date_cell(f.BAS_TAR), p.tc_number.left(11)});
  }
  const QString title = QStringLiteral("PERSONEL YABANCI DİL DÜZEYLERİ");
  sheet::ListExport list = person::person_list_sheet(
      title + QStringLiteral(" (") + text::day_month_year(today) + QLatin1Char(')'), std::move(cols),
      std::move(out));
  list.title_lines << QString();  // row 3 stays empty
  // The caption is the bare title; the heading above the list also carries the date in brackets.
  list.caption = title;
  list.orientation = sheet::Orientation::Portrait;
  list.title_width = 9;  // the identity number in J stands beside the titles
  list.title_bold = false;
  list.title_font_size = 7;
  // A line under each row and no side edges; J, the identity number, stands outside.
  list.bordered_width = 9;
  list.header_sides_only = true;
  list.rules_under_rows = true;
  list.heads_font_only = true;
  return list;
}

// ---------------------------------------------------------------- the screen

namespace {

class DilScreen : public person::PersonRegisterScreen {
 public:
  // The base class is initialised before in_, so dil_decl takes its copy of the pointer before
  // std::move empties it. Moving it any earlier would leave the declaration with a null input.
  DilScreen(std::shared_ptr<DilInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(dil_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Static, because list returns a reference to it and a temporary would be gone by the time the
    // reference is used.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto list = [&](const frame::CodeList& (*pick)(const frame::CodeLists&)) -> const frame::CodeList& {
      return lists ? pick(*lists) : none;
    };
    // The same defaults that dil put into the filter, used here to preset the controls, from which
    // before_fill reads them back.
    const DilFilter d = dil_defaults(lists, QDate::currentDate());
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    language_ = frame::code_filter(panel, QStringLiteral("DIL_ACI"), lists ? lists->qq(10) : none);
    exam_ = frame::code_filter(panel, QStringLiteral("SIN_ACI"), lists ? lists->qq(21) : none);
    level_ = new QLineEdit(panel);
    level_->setObjectName(QStringLiteral("DIL_DUZ"));
    level_->setMaxLength(1);
    level_->setMaximumWidth(30);
    const auto titles = [](const frame::CodeLists& l) -> const frame::CodeList& { return l.UNVQ; };
    const auto units = [](const frame::CodeLists& l) -> const frame::CodeList& { return l.ANAQ; };
    title_low_ = frame::code_filter(panel, QStringLiteral("UNV_ADI1"), list(titles), d.title_low);
    title_high_ = frame::code_filter(panel, QStringLiteral("UNV_ADI2"), list(titles), d.title_high);
    unit_low_ = frame::code_filter(panel, QStringLiteral("FAKADI1"), list(units), d.unit_low);
    unit_high_ = frame::code_filter(panel, QStringLiteral("FAKADI2"), list(units), d.unit_high);
    from_ = ui::date_picker(panel, QStringLiteral("TAR1"), d.from);
    to_ = ui::date_picker(panel, QStringLiteral("TAR2"), d.to);
    auto label = [panel](const char* t) { return new QLabel(QString::fromUtf8(t), panel); };
    grid->addWidget(label("Yabancı Dil"), 0, 0);
    grid->addWidget(language_, 0, 1);
    grid->addWidget(label("Sınav Türü"), 0, 2);
    grid->addWidget(exam_, 0, 3);
    grid->addWidget(label("Düzey"), 0, 4);
    grid->addWidget(level_, 0, 5);
    grid->addWidget(label("Görev Ünvan"), 1, 0);
    grid->addWidget(title_low_, 1, 1);
    grid->addWidget(title_high_, 1, 2, 1, 2);
    grid->addWidget(label("Görev Birim"), 2, 0);
    grid->addWidget(unit_low_, 2, 1);
    grid->addWidget(unit_high_, 2, 2, 1, 2);
    grid->addWidget(label("Tarih aralığı"), 3, 0);
    grid->addWidget(from_, 3, 1);
    grid->addWidget(to_, 3, 2);
    filter_row()->addWidget(panel);
    filter_row()->addStretch(1);

    frame::add_sheet_button(*this, [this] { export_sheet(); });
    own_decl().print = [this](frame::RegisterScreen&) { export_sheet(); };
    // Sets every field of DilFilter from the screen. A new filter field has to be copied here as
    // well, or its control has no effect on the load.
    before_fill = [this] {
      DilFilter& f = in_->filter;
      f.sic_num = sic_num();
      f.language = ui::chosen_code(language_);
      f.exam = ui::chosen_code(exam_);
      f.level = level_->text();
      f.unit_low = ui::chosen_code(unit_low_);
      f.unit_high = ui::chosen_code(unit_high_);
      f.title_low = ui::chosen_code(title_low_);
      f.title_high = ui::chosen_code(title_high_);
      f.from = ui::picked_date(from_);
      f.to = ui::picked_date(to_);
      f.working_only = working_only();
      return true;
    };
  }

 private:
  // Static because it is called for an argument of the base constructor, when no member of
  // DilScreen exists yet.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.working_text = QStringLiteral(" Sadece çalışanları bul");
    o.working_on_open = true;
    o.long_popup = false;
    o.own_procedure = QStringLiteral("dil");
    return o;
  }
  // The rows come from the screen through shown_rows, while persons and code texts are looked up
  // in in_.
  void export_sheet() {
    person::save_list_sheet(dil_sheet(*in_, person::shown_rows(*this), QDate::currentDate()), "dil");
  }

  // The same object that the declaration's functions hold; this is how values written by
  // before_fill reach load.
  std::shared_ptr<DilInput> in_;
  QComboBox *language_ = nullptr, *exam_ = nullptr, *title_low_ = nullptr, *title_high_ = nullptr,
            *unit_low_ = nullptr, *unit_high_ = nullptr;
  QLineEdit* level_ = nullptr;
  QDateEdit *from_ = nullptr, *to_ = nullptr;
};

}  // namespace

// The screen gets a copy of the pointer, and the input is freed once the screen, its declaration
// and this function have let go of it.
void dil(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<DilInput>(context.db, context.state);
  in->filter = dil_defaults(context.state.code_lists.get(), QDate::currentDate());
  DilScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

}  // namespace registers

/*
 * Shows the staff's e-signature certificates in a filtered list, takes new and changed ones
 * through a form, and writes the shown rows to a sheet. One EimzInput is shared by the screen and
 * the closures of its declaration. Before a fill the screen copies its controls into the input's
 * filter; the declared load then reads the rows with eimz_rows and hands them to the input, from
 * which the cells take the person and the code names. The export starts from the rows the screen
 * shows, so it follows the same filter.
 */
#include "registers/eimz.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "frame/register_frame.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "person/rows_by_person.h"
#include "schema/catalogue.h"

namespace registers {

namespace {

const QString eimz_title = QStringLiteral(" EİMZA ( 246 - eimz ) ");

// Both bounds of a pair set, or the pair is off.
bool pair_admits(int value, int low, int high) { return low == 0 || high == 0 || (value >= low && value <= high); }

}  // namespace

std::vector<person::PersonRow> eimz_rows(db::Database& db, const frame::LoginState& state, const EimzFilter& f,
                                         int* code) {
  // Only the registry number goes into the read; units, titles and the working flag are tested on
  // the rows that come back.
  std::vector<person::PersonRow> rows = person::rows_by_person(db, schema::Eimz::def(), f.sic_num, code);
  (void)state;
  // A row must pass all the tests to stay. With a unit pair of 10 and 20, duty unit 25 is dropped;
  // with 10 and 0 the pair is off and 25 stays. The duty unit and duty title are compared, not the
  // cadre ones.
  std::erase_if(rows, [&](const person::PersonRow& r) {
    const person::PersonColumns& p = *r.person;
    if (!pair_admits(p.gor_ana, f.ranges.unit_low, f.ranges.unit_high)) return true;
    if (!pair_admits(p.duty_title, f.ranges.title_low, f.ranges.title_high)) return true;
    return f.working_only && !p.active();
  });
  return rows;
}

// Replaces the whole record, so the registry number and both dates are unset again whatever `keep`
// says.
void eimz_next_entry(db::Record& row, bool keep, const frame::LoginState& state) {
  // Built beside `row` because the kept codes are still read from the old record; `row` may be
  // overwritten only at the end.
  db::Record next(schema::Eimz::def());
  if (keep)
    for (const char* c : {"BAS_NED", "OKU_TIP", "SER_TUR"}) next.set(QString::fromLatin1(c), row.value(QString::fromLatin1(c)));
  // The duration restarts at 3 even with `keep`; a duration typed for the previous person is not
  // carried over.
  next.set(QStringLiteral("SURE"), 3);
  next.set(QStringLiteral("USRNAME"), state.UAD);
  next.set(QStringLiteral("KAY_TAR"), QDate::currentDate());
  row = next;
}

// The closures below hold `in` by shared pointer, so the input lives as long as the declaration
// does. They read its filter and its tick when they are called, not when the declaration is built.
frame::RegisterDecl eimz_decl(std::shared_ptr<EimzInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Eimz::def();
  s.title = eimz_title;
  s.rights_word = ui::RightsWord::dotted;
  s.rights_group = frame::rights_group::eimz;
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.select_last_after_fill = true;
  s.close_form_after_failed_write = true;
  auto at = [](const char* c) { return person::column_value(schema::Eimz::def(), c); };
  // The written reference return type matters: without it the lambda would return a copy of the
  // person's columns for each cell.
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->person_of(r); };
  // Turns a code column into its name from the given code list. An unset code reads as 0 and is
  // looked up as 0.
  auto code_of = [in](int group, std::function<QVariant(const db::Record&)> v) {
    return [in, group, v](const db::Record& r) { return QVariant(in->names.code_text(group, v(r).toInt())); };
  };
  using ui::column;
  auto unsorted = [](ui::ListColumn c) {
    c.sortable = false;
    return c;
  };
  auto code = [](ui::ListColumn c) {
    c.picture = QStringLiteral("n3b");
    return c;
  };
  // Each code stands in a narrow column with its name in the next one. The groups 210, 211 and 212
  // belong to BAS_NED, OKU_TIP and SER_TUR here, in the form's choices and in the sheet, so a
  // change to one has to be made in all three places.
  s.columns = {
      {column("SICIL", 6, Qt::AlignRight), {}, at("SIC_NUM")},
      {column("", 1), {}, [person](const db::Record& r) { return person(r).mark(); }},
      {column("GÖREV UNVAN", 16), {}, [in, person](const db::Record& r) { return in->names.title_name(person(r).duty_title).left(40); }},
      {column("ADI - SOYADI", 20), {}, [person](const db::Record& r) { return person(r).plain_name(50); }},
      {column("GÖREV BİRİM", 20), {}, [in, person](const db::Record& r) {
         const person::PersonColumns& p = person(r);
         return in->names.unit_path(p.gor_ana, p.gor_alt, p.gor_abd).left(90);
       }},
      {column("BAS TARİH", 10, Qt::AlignLeft, "d06"), {}, at("BAS_TAR")},
      {column("BİT TARİH", 10, Qt::AlignLeft, "d06"), {}, at("BIT_TAR")},
      {code(column("", 2, Qt::AlignRight)), {}, at("BAS_NED")},
      {column("BAŞLAMA NEDENİ", 14), {}, code_of(210, at("BAS_NED"))},
      {code(column("", 2, Qt::AlignRight)), {}, at("OKU_TIP")},
      {column("OKUYUCU TİPİ", 14), {}, code_of(211, at("OKU_TIP"))},
      {code(column("", 2, Qt::AlignRight)), {}, at("SER_TUR")},
      {column("SERTİFİKA TÜRÜ", 14), {}, code_of(212, at("SER_TUR"))},
      {unsorted(column("SURE", 3, Qt::AlignRight)), {}, at("SURE")},
      {unsorted(column("KULLANICI", 10)), {}, at("USRNAME")},
      {unsorted(column("KAY TAR", 10, Qt::AlignLeft, "d06")), {}, at("KAY_TAR")},
      {unsorted(column("TC NUM", 11)), {}, [person](const db::Record& r) { return person(r).tc_number.left(11); }},
      {unsorted(column("EMAİL", 20)), {}, [in, person](const db::Record& r) { return person(r).email.left(50); }},
      {unsorted(column("KADRO UNVAN", 16)), {}, [in, person](const db::Record& r) { return in->names.title_name(person(r).cadre_title).left(40); }},
      {unsorted(column("KADRO BİRİM", 20)), {}, [in, person](const db::Record& r) {
         const person::PersonColumns& p = person(r);
         return in->names.unit_path(p.kad_ana, p.kad_alt, p.kad_abd).left(90);
       }},
  };
  // A plain pointer that the choice closures keep: the login state's code lists must outlive the
  // declaration.
  const frame::CodeLists* lists = in->state.code_lists.get();
  // These lists have no blank entry of their own: one stands first for "not chosen".
  auto codes = [lists](int group) {
    // The choices are made when the closure is called. Without code lists the result is just the
    // blank entry, so the field still has its 0.
    return [lists, group] {
      std::vector<frame::Choice> out{{QVariant(0), QString()}};
      if (lists)
        for (auto& c : frame::choices_of(lists->qq(group))) out.push_back(std::move(c));
      return out;
    };
  };
  // Gives the name for a typed registry number. Empty or non-numeric text converts to 0 and yields
  // an empty name without reading the database.
  auto name_of = [](db::Database& db, const QString& typed) {
    const qint64 n = typed.trimmed().toLongLong();
    return n ? person::load_person_columns(db, n).full_name().left(40) : QString();
  };
  using FK = frame::FieldKind;
  s.fields = {
      {"SIC_NUM", "Sicil No", 6, FK::Number, {}, false, {}, false, {}, {}, false, name_of},
      {"BAS_TAR", "Baş-Bitiş  Tarihi"},
      {"BIT_TAR", ""},
      {"BAS_NED", "Başlama Nedeni", 0, FK::Choice, codes(210)},
      {"OKU_TIP", "Kart Okuyucu Tipi", 0, FK::Choice, codes(211)},
      {"SER_TUR", "Sertifika türü", 0, FK::Choice, codes(212)},
      {"SURE", "Süre ( Yıl )", 1, FK::Number},
  };
  // Goes by the field's kind, so a choice field added to the list above gets its code shown as
  // well.
  for (auto& f : s.fields)
    if (f.kind == FK::Choice) f.code_beside = true;
  // Uses the filter as it stands at this moment; the screen has to refresh it before the load
  // runs.
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    return in->take(eimz_rows(db, state, in->filter, code));
  };
  s.validate = [](db::Database&, const db::Record& row, bool) -> QString {
    // A number never entered reads as 0, so it is refused with the same message as a typed 0.
    if (row.value(QStringLiteral("SIC_NUM")).toLongLong() == 0) return QStringLiteral("Sicil Numarası giriniz..");
    return {};
  };
  s.add_right = frame::RightCheck::after_checks;
  // The tick is read after the add, so its latest state decides what the next entry keeps.
  s.next_after_add = [in](db::Record& row) { eimz_next_entry(row, in->keep_for_next, in->state); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  s.decorate_form = [in](frame::RegisterForm& form) {
    auto* keep = new QCheckBox(QStringLiteral("Ekleme bilgileri sonraki kayda taşı"), &form);
    keep->setObjectName(QStringLiteral("TASI"));
    // The tick starts set when adding and cleared when changing. The input is written here
    // directly because the toggled signal is connected only afterwards, and setChecked would not
    // report it.
    in->keep_for_next = form.adding();
    keep->setChecked(in->keep_for_next);
    // The form is the connection's context, so the handler goes away with the form, while the
    // captured input may live on.
    QObject::connect(keep, &QCheckBox::toggled, &form, [in](bool on) { in->keep_for_next = on; });
    person::add_to_form(form, keep);
    person::show_stamps(form);
    if (form.adding())
      if (QWidget* w = form.field(QStringLiteral("SIC_NUM"))) w->setFocus();
  };
  return s;
}

// Builds the sheet from rows already chosen and reads no filter itself; the date on it is the
// caller's `today`.
sheet::ListExport eimz_sheet(EimzInput& in, const std::vector<db::Record>& rows, const QDate& today) {
  // The values pushed below follow this order by position: 14 headings, 14 cells. Here the reader
  // type comes before the reason, unlike in the list on the screen.
  std::vector<sheet::ListColumn> cols = {
      {"SİCİL", 5, sheet::HAlign::Right}, {"TC NO", 10}, {"AD-SOYAD", 16}, {"E-MAİL", 20}, {"KADRO BİRİMİ", 15},
      {"KADRO UNVANI", 8}, {"GOREV BİRİMİ", 7}, {"GOREV UNVANI", 7}, {"İMZ BAŞTAR", 8}, {"İMZ BİTTAR", 8},
      {"SÜRE", 4}, {"OKU TİP", 6}, {"BAŞV.NED.", 8}, {"SERT.TÜRÜ", 12}};
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  for (const db::Record& r : rows) {
    const schema::Eimz e = schema::Eimz::from(r);
    const person::PersonColumns& p = in.person(e.SIC_NUM);
    out.push_back({e.SIC_NUM, p.tc_number.left(11), p.plain_name(50), p.email.left(50),
                   in.names.unit_path(p.kad_ana, p.kad_alt, p.kad_abd).left(90),
                   in.names.title_name(p.cadre_title).left(40),
                   in.names.unit_path(p.gor_ana, p.gor_alt, p.gor_abd).left(90),
                   in.names.title_name(p.duty_title).left(40), person::date_cell(e.BAS_TAR),
                   person::date_cell(e.BIT_TAR), double(e.SURE), in.names.code_text(211, int(e.OKU_TIP)),
                   in.names.code_text(210, int(e.BAS_NED)), in.names.code_text(212, int(e.SER_TUR))});
  }
  sheet::ListExport list = person::person_list_sheet(QStringLiteral("EİMZA LİSTESİ"), std::move(cols), std::move(out));
  list.date = today;
  list.title_width = 12;
  return list;
}

// ---------------------------------------------------------------- the screen

namespace {

class EimzScreen : public person::PersonRegisterScreen {
 public:
  // The base is built first and eimz_decl gets its own copy of the pointer; `in` is moved into in_
  // only after that, so both hold the same input.
  EimzScreen(std::shared_ptr<EimzInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(eimz_decl(in), options(), context, context.parent), in_(std::move(in)) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    if (lists) {
      // The ranges open on the first and the last unit and title of the lists.
      set_drop("ANA1", frame::list_code(lists->ANAQ, 1, QStringLiteral("ANA_H")));
      // Position -1 asks for the last entry as 1 asks for the first, so the pair spans the list
      // from end to end.
      set_drop("ANA2", frame::list_code(lists->ANAQ, -1, QStringLiteral("ANA_H")));
      set_drop("UNV1", frame::list_code(lists->UNVQ, 1, QStringLiteral("KOD")));
      set_drop("UNV2", frame::list_code(lists->UNVQ, -1, QStringLiteral("KOD")));
    }
    frame::add_sheet_button(*this, [this] { export_sheet(); });
    own_decl().print = [this](frame::RegisterScreen&) { export_sheet(); };
    // This is the link between the controls and the load: in_ is the object the declaration's
    // closures hold, so what is stored here is what eimz_rows filters by.
    before_fill = [this] {
      in_->filter.sic_num = sic_num();
      in_->filter.ranges = ranges();
      in_->filter.working_only = working_only();
      return true;
    };
  }

 private:
  // Static because it is called while the base is being constructed, when no member of this class
  // exists yet.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.ranges = true;
    o.working_text = QStringLiteral("Çalışan Personeli Göster");
    o.working_on_open = true;
    o.own_procedure = QStringLiteral("eimz");
    o.progress_wrap = 30;
    return o;
  }
  // Selects the entry carrying `code` in the named drop-down. If there is no such control or no
  // such entry, the selection stays as it was.
  void set_drop(const char* name, int code) {
    if (auto* d = findChild<QComboBox*>(QString::fromLatin1(name)))
      if (int i = d->findData(code); i >= 0) d->setCurrentIndex(i);
  }
  void export_sheet() {
    const std::vector<db::Record> rows = person::shown_rows(*this);
    // An empty list writes no sheet.
    if (rows.empty()) return;
    person::save_list_sheet(eimz_sheet(*in_, rows, QDate::currentDate()), "eimz");
  }

  std::shared_ptr<EimzInput> in_;
};

}  // namespace

// The input is made anew for each opening, so no filter or tick survives from an earlier one.
// start has to come before exec, which runs the screen.
void eimz(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<EimzInput>(context.db, context.state);
  EimzScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

}  // namespace registers

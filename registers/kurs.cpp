/*
 * Lists the courses staff attended, filters them, exports them to a sheet and stores new ones, one
 * person at a time or a whole list at once. One shared KursInput ties the parts together: the
 * screen's before_fill hook writes the filter into it, the declaration's load hook reads that
 * filter through kurs_rows, and the column functions take persons and names from the same object.
 * The edit form shares it as well: its widgets set the bulk flag and the chosen numbers, which
 * validate, own_accept and add_failure then read. The filter therefore has to be written before a
 * fill.
 */
#include "registers/kurs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "platform/ui/controls.h"
#include "platform/text/text_utils.h"
#include "frame/register_frame.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "person/rows_by_person.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/common.h"
#include "schema/catalogue.h"

namespace registers {

namespace {

const QString kurs_title = QStringLiteral(" ALINAN  KURSLAR ( 184 - kurs ) ");

}  // namespace

// With null lists both unit codes stay 0, which kurs_rows takes as no unit range at all.
KursFilter kurs_defaults(const frame::CodeLists* lists, const QDate& today) {
  KursFilter f;
  // A fixed count of days, not a calendar year: when a 29 February lies in between, the start
  // falls one day later than the same date of the year before.
  f.from = today.addDays(-365);
  f.to = today;
  if (lists) {
    f.unit_low = frame::list_code(lists->ANAQ, 1, QStringLiteral("ANA_H"));
    f.unit_high = frame::list_code(lists->ANAQ, -1, QStringLiteral("ANA_H"));
  }
  return f;
}

// Only the registry number goes to the query; visibility, kind, dates and units are tested in
// memory on the rows that come back. The status of the read goes to the caller through code.
std::vector<person::PersonRow> kurs_rows(db::Database& db, const frame::LoginState& state, const KursFilter& f,
                                         int* code) {
  std::vector<person::PersonRow> rows = person::rows_by_person(db, schema::Fkurs::def(), f.sic_num, code);
  const db::TableDef& t = schema::Fkurs::def();
  // The positions are looked up once here, so the predicate below does not search the column names
  // again for each row.
  const int kind_at = t.column_index(QStringLiteral("KUR_KOD")), start_at = t.column_index(QStringLiteral("BAS_TAR"));
  const bool ranged = f.unit_low != 0 && f.unit_high != 0;
  // True from the predicate drops the row. The order of the tests matters, since the activity test
  // ends the decision for some rows before the unit range is reached.
  std::erase_if(rows, [&](const person::PersonRow& r) {
    const person::PersonColumns& p = *r.person;
    // Tested first: a person this login may not see is dropped whatever the filter says.
    if (!person::person_visible(state, p)) return true;
    if (f.kind != 0 && r.row.values[kind_at].toInt() != f.kind) return true;
    if (f.dates && !date_within(r.row.values[start_at].toDate(), f.from, f.to)) return true;
    // Settles a person who is not active here: dropped with working_only, kept without it. Moving
    // the unit test above this line would compare the range with a unit such a person does not
    // have.
    if (!p.active()) return f.working_only;
    // Both ends belong to the range: with 10 and 20, units 10 and 20 stay and 21 goes. With 20 and
    // 10 no unit can pass, so no active member is left.
    return ranged && (p.gor_ana < f.unit_low || p.gor_ana > f.unit_high);
  });
  return rows;
}

// The left join keeps a staff row that has no matching name row, so such a number still appears in
// the list.
std::vector<StaffName> list_all_staff_names(db::Database& db) {
  const QString sql = QStringLiteral(
                          "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = "
                          "p.SIC_NUM ORDER BY p.SIC_NUM")
                          .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
  std::vector<StaffName> out;
  db::Cursor c = db.stream(sql, {});
  while (c.next() == db::status::ok) {
    person::PersonColumns p;
    p.sic_num = c.value(0).toLongLong();
    // The second SIC_NUM is selected for this test alone: it is null exactly when the join found
    // no name row.
    p.identity = !c.value(1).isNull();
    p.first_name = text::clip_white(c.value(2).toString());
    p.surname = text::clip_white(c.value(3).toString());
    out.push_back({p.sic_num, p.full_name()});
  }
  return out;
}

// Describes the register to the frame: columns, edit fields and hooks. The hooks hold the input by
// shared pointer, so they keep it alive themselves. The input must not be null, as it is read
// while the declaration is being built.
frame::RegisterDecl kurs_decl(std::shared_ptr<KursInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fkurs::def();
  s.title = kurs_title;
  s.rights_word = ui::RightsWord::dotted;
  s.rights_group = kurs_rights_group;
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.select_last_after_fill = true;
  s.close_form_after_failed_write = true;
  auto at = [](const char* c) { return person::column_value(schema::Fkurs::def(), c); };
  // The return type is spelled out because a lambda without it would return a copy of the person
  // for every cell.
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->person_of(r); };
  auto kind = at("KUR_KOD");
  auto col = [](const char* head, int width, const QString& picture = {}) {
    ui::ListColumn c = ui::column(QString::fromUtf8(head), width, Qt::AlignLeft, picture);
    c.sortable = false;
    return c;
  };
  // The white space is clipped before the cut, so blanks in front do not use up the length. This
  // width counts characters of the value, not the column's width: KRLS is cut at 50 in a column of
  // 16.
  auto text = [at](const char* c, int width) {
    return [v = at(c), width](const db::Record& r) { return QVariant(text::clip_white(v(r).toString()).left(width)); };
  };
  // The middle slot, which can hold a field name, stays empty because each cell here is computed
  // by the function that follows it.
  s.columns = {
      {col("SICIL", 6), {}, at("SIC_NUM")},
      {col("UNVAN", 16), {}, [in, person](const db::Record& r) {
         const person::PersonColumns& p = person(r);
         return p.active() ? in->names.title_name(p.cadre_title).left(30) : QStringLiteral("???");
       }},
      {col("ADI - SOYADI", 20), {}, [person](const db::Record& r) { return person(r).full_name().left(45); }},
      {col("KADRO BİRİM", 20), {}, [in, person](const db::Record& r) {
         const person::PersonColumns& p = person(r);
         return p.active() ? in->names.unit_path(p.kad_ana, p.kad_alt, p.kad_abd).left(90) : QString();
       }},
      {col("GÖREV BİRİM", 20), {}, [in, person](const db::Record& r) {
         const person::PersonColumns& p = person(r);
         return p.active() ? in->names.unit_path(p.gor_ana, p.gor_alt, p.gor_abd).left(90) : QString();
       }},
      {col("KURSUN TÜRÜ", 14), {}, [in, kind](const db::Record& r) { return in->names.code_text(22, kind(r).toInt()).left(30); }},
      {col("BAS TARİH", 10, QStringLiteral("d06")), {}, at("BAS_TAR")},
      {col("BİT TARİH", 10, QStringLiteral("d06")), {}, at("BIT_TAR")},
      {col("VEREN KURULUŞ", 16), {}, text("KRLS", 50)},
      {col("SÜRESİ", 10), {}, text("SURE", 30)},
      {col("KONU", 20), {}, text("KONU", 60)},
      {col("KATILIMCILAR", 20), {}, text("KAT", 80)},
      {col("EĞİTİMCİLER", 16), {}, text("EGT", 60)},
      {col("ADRES", 16), {}, text("ADRES", 60)},
      {col("İL", 10), {}, text("IL", 20)},
  };
  // A borrowed pointer, kept by the kinds function below. The object in code_lists has to live as
  // long as the declaration is in use.
  const frame::CodeLists* lists = in->state.code_lists.get();
  auto kinds = [lists] {
    return lists ? frame::choices_of(lists->KURQ) : std::vector<frame::Choice>{};
  };
  // Text that is not a number converts to 0, as an empty entry does, and gives an empty name
  // without reading the database.
  auto name_of = [](db::Database& db, const QString& typed) {
    const qint64 n = typed.trimmed().toLongLong();
    return n ? person::load_person_columns(db, n).full_name() : QString();
  };
  using FK = frame::FieldKind;
  // The members are filled by position, so SIC_NUM spells out the defaults in between to let
  // name_of land in its own slot.
  s.fields = {
      {"SIC_NUM", "Sicil No ...", 6, FK::Number, {}, false, {}, false, {}, {}, false, name_of},
      {"BAS_TAR", "Başlama  Tarihi"},
      {"BIT_TAR", "Bitiş  Tarihi"},
      {"KUR_KOD", "Kurs  Türü", 0, FK::Choice, kinds},
      {"KONU", "Konu veya Adı"},
      {"KRLS", "Veren Kuruluş"},
      {"KAT", "Katılımcılar"},
      {"EGT", "Eğitimciler"},
      {"ADRES", "Kurs Adresi"},
      {"IL", "İl"},
      {"ULKE", "Ülke"},
      {"SURE", "Süresi"},
      {"MAL", "Maliyeti"},
  };
  // Index 3 is KUR_KOD, counting from 0 in the list above. A field inserted before it would move
  // this setting to the wrong field.
  s.fields[3].code_beside = true;
  // The filter is read at the moment of the fill, so the values before_fill stored last are the
  // ones that count.
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    return in->take(kurs_rows(db, state, in->filter, code));
  };
  // An empty text accepts the row. In bulk mode a missing number passes, because own_accept puts
  // one in for each chosen person.
  s.validate = [in](db::Database&, const db::Record& row, bool) -> QString {
    if (!in->bulk && row.value(QStringLiteral("SIC_NUM")).toLongLong() == 0)
      return QStringLiteral("Sicil Numarası giriniz..");
    return {};
  };
  s.add_right = frame::RightCheck::after_checks;
  // A refused entry of the list is reported by its code alone.
  s.add_failure = [in](int code) { return in->bulk ? QString::number(code) : db::error_message(code); };
  s.next_after_add = [](db::Record& r) { r = db::Record(schema::Fkurs::def()); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  s.focus_on_change = QStringLiteral("BIT_TAR");
  // Returning false leaves the saving to the frame, as for a change or a single entry. Returning
  // true means the press is dealt with here, even when nothing was stored.
  s.own_accept = [in](frame::RegisterForm& form) {
    if (!form.adding() || !in->bulk) return false;
    // The right is asked once for the whole list. On refusal the form is not accepted, so the
    // typed course and the chosen numbers remain.
    if (!frame::check_add_right(in->state, kurs_rights_group)) return true;
    if (in->chosen.empty()) {
      ui::message(QStringLiteral("Liste boşken kayıt yapılamaz"));
      return true;
    }
    // Each entry is its own unit of work: a refused one leaves the others stored.
    for (const StaffName& e : in->chosen) {
      // A fresh copy of the typed course each time, with only the number replaced. For 101, 102
      // and 103 with 102 refused, two rows are stored and just those two are reported through
      // record_added.
      db::Record r = form.row();
      r.set(QStringLiteral("SIC_NUM"), e.sic_num);
      if (form.logic().add(r) == db::status::ok) form.record_added(r);
    }
    // Reached when the whole list has been tried, so the form closes even if some entries were
    // refused.
    form.accept();
    return true;
  };
  s.decorate_form = [in](frame::RegisterForm& form) {
    person::add_form_heading(form, QStringLiteral("KATILINAN  KURSLAR"));
    // The input outlives the form. Without this reset, a list chosen in an earlier form would
    // still be there in the next one.
    in->bulk = false;
    in->chosen.clear();
    // The form owns the box, and the box owns the widgets made below. The box is also the context
    // of the connections, so the handlers go away together with the widgets they point to.
    auto* box = new QWidget(&form);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* one = new QRadioButton(QStringLiteral("Sicil No ..."), box);
    one->setObjectName(QStringLiteral("SECIM1"));
    one->setChecked(true);
    auto* many = new QRadioButton(QStringLiteral("Sicil Noları --->"), box);
    many->setObjectName(QStringLiteral("SECIM2"));
    auto* number = new QLineEdit(box);
    number->setObjectName(QStringLiteral("LSIC_NUM"));
    // At most seven digits, or nothing, so the later conversion to a 64-bit number cannot
    // overflow.
    number->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,7}")), number));
    number->setMaximumWidth(80);
    auto* add = new QPushButton(QStringLiteral("Ekle"), box);
    add->setObjectName(QStringLiteral("BLEKLE"));
    // A push button in a dialog is an auto-default one unless told otherwise, and Enter in an
    // entry could then press it.
    add->setAutoDefault(false);
    auto* chosen = new ui::ListBox(box);
    chosen->setObjectName(QStringLiteral("SECLST"));
    chosen->list()->set_columns({ui::column(QStringLiteral("SİCİL"), 6, Qt::AlignRight), ui::column(QStringLiteral("ADI SOYADI"), 24)});
    auto* remove = new QPushButton(QStringLiteral("SİL"), box);
    remove->setObjectName(QStringLiteral("BLSIL"));
    remove->setAutoDefault(false);
    auto* prepare = new QPushButton(QStringLiteral("Ad-Soyad Listesi Hazırla"), box);
    prepare->setObjectName(QStringLiteral("BHAZIRLA"));
    prepare->setAutoDefault(false);
    auto* staff = new ui::ListBox(box);
    staff->setObjectName(QStringLiteral("PERLST"));
    staff->list()->set_columns({ui::column(QStringLiteral("SİCİL"), 6, Qt::AlignRight), ui::column(QStringLiteral("ADI SOYADI"), 24)});
    auto* move = new QPushButton(QStringLiteral("-->"), box);
    move->setObjectName(QStringLiteral("BTASI"));
    move->setAutoDefault(false);
    grid->addWidget(one, 0, 0);
    grid->addWidget(many, 0, 1);
    grid->addWidget(number, 0, 2);
    grid->addWidget(add, 0, 3);
    grid->addWidget(prepare, 1, 0, 1, 2);
    grid->addWidget(remove, 1, 3);
    grid->addWidget(staff, 2, 0, 1, 2);
    grid->addWidget(move, 2, 2);
    grid->addWidget(chosen, 2, 3);
    // Matches the single-number choice checked above; that check came before the toggled handler
    // was connected, so the handler did not do this.
    for (QWidget* w : std::initializer_list<QWidget*>{number, add, chosen, remove}) w->setEnabled(false);
    // Several numbers make sense only for new rows, and own_accept makes the same test.
    one->setEnabled(form.adding());
    many->setEnabled(form.adding());

    // A reference to the form's database, so the handlers that capture it refer to that object and
    // not to a local of this function.
    db::Database& db = form.logic().db();
    // Rebuilds the whole list from in->chosen, which is the real data; the list box is only its
    // picture. It has to be called after each change of the vector.
    auto show_chosen = [in, chosen] {
      std::vector<QVariantList> rows;
      for (const StaffName& e : in->chosen) rows.push_back({e.sic_num, e.name});
      chosen->list()->set_rows(std::move(rows));
    };
    // Radio buttons with one parent exclude each other, so choosing the other one also toggles
    // this one and a single handler is enough. Switching back clears the flag but keeps the
    // numbers already chosen.
    QObject::connect(many, &QRadioButton::toggled, box, [in, number, add, chosen, remove](bool on) {
      in->bulk = on;
      for (QWidget* w : std::initializer_list<QWidget*>{number, add, chosen, remove}) w->setEnabled(on);
    });
    QObject::connect(add, &QPushButton::clicked, box, [in, number, &db, show_chosen] {
      const qint64 n = number->text().trimmed().toLongLong();
      if (n == 0) return;
      in->chosen.push_back({n, person::load_person_columns(db, n).full_name()});
      show_chosen();
      // Zero is what the test above ignores, so pressing the button again adds nothing.
      number->setText(QStringLiteral("0"));
      number->setFocus();
    });
    QObject::connect(remove, &QPushButton::clicked, box, [in, chosen, show_chosen] {
      const int row = chosen->current_row();
      if (row < 0) return;
      // The row on view is translated to its id, and that id, not the position on view, indexes
      // in->chosen. With three numbers chosen, ids 0 to 2 are accepted.
      const int id = chosen->list()->row_id(row);
      if (id < 0 || id >= int(in->chosen.size())) return;
      in->chosen.erase(in->chosen.begin() + id);
      show_chosen();
    });
    QObject::connect(prepare, &QPushButton::clicked, box, [staff, &db] {
      std::vector<QVariantList> rows;
      for (const StaffName& e : list_all_staff_names(db)) rows.push_back({e.sic_num, e.name});
      staff->list()->set_rows(std::move(rows));
      // Selecting a row lets the move button work at once; an empty list has none to select.
      if (staff->list()->size() > 0) staff->select_row(staff->list()->size() - 1);
    });
    QObject::connect(move, &QPushButton::clicked, box, [in, staff, show_chosen] {
      const int row = staff->current_row();
      if (row < 0) return;
      // Relies on the order the prepare handler gave its rows: number first, then name. The name
      // is taken from the list, so no further read is needed.
      const QVariantList& v = staff->list()->row(row);
      in->chosen.push_back({v.value(0).toLongLong(), v.value(1).toString()});
      show_chosen();
    });
    person::add_to_form(form, box);
    if (form.adding())
      if (QWidget* w = form.field(QStringLiteral("SIC_NUM"))) w->setFocus();
  };
  return s;
}

// Headings and cells are matched by position: 15 of each, in the same order. A column added to one
// list needs its partner at the same place in the other.
sheet::ListExport kurs_sheet(KursInput& in, const std::vector<db::Record>& rows, const QDate& today) {
  std::vector<sheet::ListColumn> cols = {
      {"SİCİL", 5, sheet::HAlign::Right}, {"UNVANI", 10}, {"AD-SOYAD", 16}, {"KADRO BİRİMİ", 20}, {"GOREV BİRİMİ", 15},
      {"KURS TÜRÜ", 8}, {"BAS-TAR", 7, sheet::HAlign::Right}, {"BİT-TAR", 7, sheet::HAlign::Right},
      {"VEREN KURULUŞ", 22}, {"SÜRESİ", 10}, {"KONU", 10}, {"KATILIMCILAR", 10}, {"EĞİTMEN", 10}, {"ADRES", 10},
      {"İL", 10}};
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  for (const db::Record& r : rows) {
    const schema::Fkurs k = schema::Fkurs::from(r);
    // Persons are looked up in the input, so the rows should come from its latest fill.
    const person::PersonColumns& p = in.person(k.SIC_NUM);
    const bool active = p.active();
    // Title, name and units are cut as on the screen, but the course texts are only clipped: KONU
    // stops at 60 characters in the list and goes out whole here.
    out.push_back({k.SIC_NUM, active ? in.names.title_name(p.cadre_title).left(30) : QStringLiteral("???"),
                   p.full_name().left(45),
                   active ? in.names.unit_path(p.kad_ana, p.kad_alt, p.kad_abd).left(90) : QString(),
                   active ? in.names.unit_path(p.gor_ana, p.gor_alt, p.gor_abd).left(90) : QString(),
                   in.names.code_text(22, int(k.KUR_KOD)).left(30), person::date_cell(k.BAS_TAR),
                   person::date_cell(k.BIT_TAR), text::clip_white(k.KRLS), text::clip_white(k.SURE), text::clip_white(k.KONU), text::clip_white(k.KAT), text::clip_white(k.EGT),
                   text::clip_white(k.ADRES), text::clip_white(k.IL)});
  }
  sheet::ListExport list = person::person_list_sheet(QStringLiteral("KURS LİSTESİ"), std::move(cols), std::move(out));
  list.date = today;
  list.date_column = 9;
  list.title_width = 8;
  return list;
}

// ---------------------------------------------------------------- the screen

namespace {

class KursScreen : public person::PersonRegisterScreen {
 public:
  // The base is built before the members, so kurs_decl gets its own copy of the pointer before the
  // move into in_ empties the parameter.
  KursScreen(std::shared_ptr<KursInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(kurs_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Stands in when there are no code lists. Being static, it can be passed by reference without
    // a copy and outlasts the screen.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    const KursFilter d = kurs_defaults(lists, QDate::currentDate());
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    kind_ = frame::code_filter(panel, QStringLiteral("KUR_ACI"), lists ? lists->KURQ : none);
    unit_low_ = frame::code_filter(panel, QStringLiteral("FAKADI1"), lists ? lists->ANAQ : none, d.unit_low);
    unit_high_ = frame::code_filter(panel, QStringLiteral("FAKADI2"), lists ? lists->ANAQ : none, d.unit_high);
    dates_ = new QCheckBox(QStringLiteral("Tarihler ..."), panel);
    dates_->setObjectName(QStringLiteral("TARIHLER"));
    dates_->setChecked(true);
    from_ = ui::date_picker(panel, QStringLiteral("TAR1"), d.from);
    to_ = ui::date_picker(panel, QStringLiteral("TAR2"), d.to);
    from_->set_caption(QStringLiteral("Tarih1"));
    to_->set_caption(QStringLiteral("Tarih2"));
    grid->addWidget(new QLabel(QStringLiteral("Kurs Türü"), panel), 0, 0);
    grid->addWidget(kind_, 0, 1, 1, 2);
    grid->addWidget(frame::code_entry_beside(kind_, QStringLiteral("KUR_KOD")), 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Birim"), panel), 1, 0);
    grid->addWidget(unit_low_, 1, 1);
    grid->addWidget(unit_high_, 1, 2);
    grid->addWidget(dates_, 2, 0);
    grid->addWidget(from_, 2, 1);
    grid->addWidget(to_, 2, 2);
    filter_row()->addWidget(panel);
    filter_row()->addStretch(1);

    frame::add_sheet_button(*this, [this] { export_sheet(); });
    own_decl().print = [this](frame::RegisterScreen&) { export_sheet(); };
    // Copies the widgets into the shared filter just before a fill; returning false calls the fill
    // off.
    before_fill = [this] {
      KursFilter& f = in_->filter;
      f.sic_num = sic_num();
      f.kind = ui::chosen_code(kind_);
      f.unit_low = ui::chosen_code(unit_low_);
      f.unit_high = ui::chosen_code(unit_high_);
      f.dates = dates_->isChecked();
      // The period is read only while the box is ticked, so unusable dates do not matter
      // otherwise: kurs_rows then ignores both ends.
      if (f.dates && !ui::read_period(from_, to_, &f.from, &f.to)) return false;
      f.working_only = working_only();
      return true;
    };
  }

 private:
  // Static because it is called for the base class constructor, before this object's own members
  // exist.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.working_text = QStringLiteral("Çalışan Personeli Göster");
    o.working_on_open = true;
    o.long_popup = false;
    o.progress_wrap = 30;
    return o;
  }
  // Exports the rows on view rather than reading the table again, and makes no sheet when there
  // are none.
  void export_sheet() {
    const std::vector<db::Record> rows = person::shown_rows(*this);
    if (rows.empty()) return;
    person::save_list_sheet(kurs_sheet(*in_, rows, QDate::currentDate()), "kurs");
  }

  // The same object the declaration's hooks hold. The widget pointers below do not own anything;
  // Qt's parents do.
  std::shared_ptr<KursInput> in_;
  QComboBox *kind_ = nullptr, *unit_low_ = nullptr, *unit_high_ = nullptr;
  QCheckBox* dates_ = nullptr;
  ui::DateField *from_ = nullptr, *to_ = nullptr;
};

}  // namespace

// exec blocks until the screen closes, so the screen can live on the stack and the context stays
// valid for its hooks.
void kurs(frame::ScreenContext& context, qint64) {
  auto in = std::make_shared<KursInput>(context.db, context.state);
  in->filter = kurs_defaults(context.state.code_lists.get(), QDate::currentDate());
  KursScreen s(in, context);
  s.exec();
}

}  // namespace registers

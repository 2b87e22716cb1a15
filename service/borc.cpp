/*
 * Lists and edits the bought-back service periods of staff in a register screen with a person
 * filter and a debt-kind filter. The screen, the declaration's callbacks and the column functions
 * share one BorcInput through a shared pointer. Before a fill the screen writes its filters into
 * that input; the load callback then reads them, fetches the rows and passes them through the
 * input's take, and the columns ask the same input for names.
 */
#include "service/borc.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/periods.h"
#include "person/rows_by_person.h"
#include "schema/catalogue.h"
#include "platform/ui/controls.h"

namespace service {

namespace {

const QString title_base = QStringLiteral("   BORÇLANMA ( 186 - borc ) ");

}  // namespace

// The person number goes into the fetch itself, while the user's visibility and the debt kind are
// applied to the fetched rows in memory. The result code is the one the fetch sets; filtering does
// not change it.
std::vector<person::PersonRow> borc_rows(db::Database& db, const frame::LoginState& state, const BorcFilter& f,
                                         int* code) {
  std::vector<person::PersonRow> rows = person::rows_by_person(db, schema::Fborc::def(), f.sic_num, code);
  const int kind_at = schema::Fborc::def().column_index(QStringLiteral("BOR_KOD"));
  std::erase_if(rows, [&](const person::PersonRow& r) {
    if (!person::person_visible(state, *r.person)) return true;
    // Kind 0 keeps all kinds: with f.kind 3 a row of kind 2 is erased, with f.kind 0 it stays.
    return f.kind != 0 && r.row.values[kind_at].toInt() != f.kind;
  });
  return rows;
}

// The callbacks that need the input capture the shared pointer by value, so it lives as long as
// the declaration that holds them.
frame::RegisterDecl borc_decl(std::shared_ptr<BorcInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fborc::def();
  s.title = title_base;
  s.rights_group = borc_rights_group;
  s.accept_text = QStringLiteral("Kabül");
  using ui::column;
  const Qt::Alignment right = Qt::AlignRight;
  // Builds a reader for one column of the table, which the list columns below use to get their
  // value from a record.
  auto at = [](const char* c) { return person::column_value(schema::Fborc::def(), c); };
  auto date = at;
  auto kind = at("BOR_KOD");
  s.columns = {
      {column("SICIL", 6, right), {}, at("SIC_NUM")},
      {column("AD- SOYAD", 20), {}, [in](const db::Record& r) {
         // The name comes from the person the input holds for the row, not from a column of the
         // debt table.
         return in->person_of(r).full_name();
       }},
      {column("", 2, right), {}, at("BOR_KOD")},
      {column("BORÇ TÜRÜ", 14), {}, [in, kind](const db::Record& r) {
         // The kind's text is looked up in code group 15, the group that also feeds the form's
         // choices and the screen's filter.
         return in->names.code_text(15, kind(r).toInt()).left(40);
       }},
      {column("BAŞ.TAR", 10, Qt::AlignLeft, "d06"), {}, date("BAS_TAR")},
      {column("BİT:TAR", 10, Qt::AlignLeft, "d06"), {}, date("BIT_TAR")},
      {column("GUN", 3, right), {}, at("GUN")},
      {column("AY", 3, right), {}, at("AY")},
      {column("YIL", 3, right), {}, at("YIL")},
      {column("TL", 10, right), {}, at("TL")},
      {column("YTL", 8, right), {}, at("YTL")},
      {column("DOLAR", 8, right), {}, at("DOLAR")},
      {column("SF", 2, right), {}, at("SAN_FLG")},
      {column("KANUN", 8), {}, at("KANUN")},
      {ui::unsorted(column("BORTAR", 10, Qt::AlignLeft, "d06")), {}, date("BOR_TAR")},
      {ui::unsorted(column("ODETAR", 10, Qt::AlignLeft, "d06")), {}, date("ODE_TAR")},
      {ui::unsorted(column("KIBTAR", 10, Qt::AlignLeft, "d06")), {}, date("KIB_TAR")},
      {ui::unsorted(column("KAYTAR", 10, Qt::AlignLeft, "d06")), {}, date("KAY_TAR")},
      {ui::unsorted(column("ODETUT", 8, right)), {}, at("ODE_TUT")},
      {ui::unsorted(column("TOPGUN", 6, right)), {}, at("TOP_GUN")},
      {ui::unsorted(column("USRNAME", 8)), {}, at("USRNAME")},
      {ui::unsorted(column("KURUM", 16)), {}, at("KUR_ADI")},
      {ui::unsorted(column("İL", 10)), {}, at("KUR_IL")},
      {ui::unsorted(column("ILCE", 10)), {}, at("KUR_ILC")},
  };

  // The two choice builders keep this raw pointer, so the code lists must outlive the declaration.
  // It may be null, in which case just the empty choice is offered.
  const frame::CodeLists* lists = in->state.code_lists.get();
  auto kinds = [lists] {
    // Code 0 is put in first as the empty choice, and a 0 entry in the list itself is skipped so
    // that it does not appear twice.
    std::vector<frame::Choice> out{{0, QString()}};
    if (lists)
      for (const auto& c : frame::choices_of(lists->qq(15)))
        if (c.code.toInt() != 0) out.push_back({c.code, QStringLiteral("%1 %2").arg(c.code.toInt()).arg(c.text)});
    return out;
  };
  // The law numbers offered; any other may be typed.
  auto laws = [lists] {
    std::vector<frame::Choice> out{{0, QString()}};
    if (lists)
      for (const auto& c : frame::choices_of(lists->qq(24)))
        if (c.code.toInt() != 0) out.push_back({c.code, c.text.trimmed()});
    return out;
  };
  using FK = frame::FieldKind;
  s.fields = {
      {"SIC_NUM", "Sicil No", 7, FK::Number, {}, true},
      {"BOR_KOD", "Borç Türü", 0, FK::Choice, kinds, true},
      {"BAS_TAR", "Başlama Tarihi", 0, FK::Date, {}, true},
      {"BIT_TAR", "Bitiş Tarihi"},
      {"GUN", "Gün", 3},
      {"AY", "Ay", 3},
      {"YIL", "Yıl", 3},
      {"TOP_GUN", "Toplam Gün", 6},
      {"BOR_TAR", "Borç  Tarihi"},
      {"ODE_TAR", "Ödeme Tarihi"},
      {"KIB_TAR", "Kurum İbraz Tarihi"},
      {"TL", "TL"},
      {"YTL", "YTL"},
      {"DOLAR", "DOLAR"},
      {"ODE_TUT", "Ödeme Miktarı"},
      {"KANUN", "Kanun No", 15, FK::Choice, laws, false, {}, true},
      {"KUR_ADI", "Kurum Adı"},
      {"KUR_IL", "Kurum İl"},
      {"KUR_ILC", "Kurum İlçe"},
      {"SAN_FLG", "Sandık Borçlanmasına Dahil Et", 0, FK::Check},
  };
  // The filter is read when the load runs, so the values the screen stored just before the fill
  // are the ones used.
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    return in->take(borc_rows(db, state, in->filter, code));
  };
  // After an add the next form starts from a blank record of the same table; nothing is carried
  // over from the row just saved.
  s.next_after_add = [](db::Record& row) { row = db::Record(*row.def); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  s.decorate_form = [](frame::RegisterForm& form) {
    // The button works on a typed copy of the record and writes the whole copy back. It sets days,
    // months and years from the start and end dates and leaves TOP_GUN as it was.
    person::add_length_button(form, [](db::Record& r) {
      schema::Fborc b = schema::Fborc::from(r);
      const frame::Span span = frame::date_difference(b.BAS_TAR, b.BIT_TAR);
      b.GUN = span.days;
      b.AY = span.months;
      b.YIL = span.years;
      r = b.record();
    });
    person::show_stamps(form);
    // The person's numbers and cadre grades between the name and the photo.
    auto* panel = new QWidget(&form);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    // The order here fixes the indexes 0 to 4 that the person callback below uses to fill the
    // labels, so both must change together.
    const std::pair<const char*, const char*> shown[] = {
        {"TC_NUM", "TC No"}, {"EME_NUM", "Emekli Sicil No"}, {"KAD_DER", "Kadro Der."},
        {"KAZ_KAD", "KH Kademe"}, {"KHA_GOS", "KH Gösterge"}};
    std::vector<QLabel*> values;
    for (const auto& [name, prompt] : shown) {
      const int at = int(values.size());
      // Three prompts to a column pair, filled downwards: entry 2 lands in row 2, column 0, and
      // entry 3 in row 0, column 2, each with its value one column to the right.
      grid->addWidget(new QLabel(QString::fromUtf8(prompt), panel), at % 3, (at / 3) * 2);
      auto* v = new QLabel(panel);
      v->setObjectName(QString::fromLatin1(name));
      // Room for eleven digits is kept even while the label is empty, so the layout does not shift
      // when a person is shown.
      v->setMinimumWidth(v->fontMetrics().horizontalAdvance(QStringLiteral("00000000000")) + 4);
      grid->addWidget(v, at % 3, (at / 3) * 2 + 1);
      values.push_back(v);
    }
    db::Database& db = form.logic().db();
    const frame::CodeLists* lists = form.logic().state().code_lists.get();
    // The callback outlives this function. It copies the label pointers and refers to the database
    // itself, not to a local, so both remain usable while the form is open.
    person::show_person_on_form(form, [&db, lists, values](qint64 n) {
      // Number 0 means no person: empty structs are used without a query, which blanks all five
      // labels.
      const person::PersonColumns p = n ? person::load_person_columns(db, n) : person::PersonColumns{};
      const frame::PersonCadre c = n ? frame::Lookups(db, lists).load_person_cadre(n) : frame::PersonCadre{};
      // A zero is shown as an empty label, and a fraction is cut off.
      auto number = [](double v) { return v != 0 ? QString::number(qint64(v)) : QString(); };
      values[0]->setText(p.tc_number.trimmed());
      values[1]->setText(p.pension_number.trimmed());
      // The three cadre values are shown only when a cadre row was found.
      values[2]->setText(c.found ? number(c.cadre.KAD_DER) : QString());
      values[3]->setText(c.found ? number(c.cadre.KAZ_KAD) : QString());
      values[4]->setText(c.found ? number(c.cadre.KHA_GOS) : QString());
    });
    person::beside_person_on_form(form, panel);
    // When an existing row is opened the cursor goes to the end date; on an add the form's own
    // focus is left alone.
    if (!form.adding())
      if (QWidget* w = form.field(QStringLiteral("BIT_TAR"))) w->setFocus();
  };
  return s;
}

namespace {

// Adds the debt-kind filter to the person register. The base class is initialised before in_, so
// borc_decl takes its copies of the pointer before the parameter is moved from.
class BorcScreen : public person::PersonRegisterScreen {
 public:
  BorcScreen(std::shared_ptr<BorcInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(borc_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Static, so that a reference to this empty list stays valid after the constructor has ended.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    filter_row()->addWidget(new QLabel(QStringLiteral("BORC TÜRÜ"), this));
    kind_ = frame::code_filter(this, QStringLiteral("BOR_KOD"), lists ? lists->qq(15) : none);
    filter_row()->addWidget(kind_);
    filter_row()->addStretch(1);
    // Hands both filters to the shared input, from which the load callback takes them.
    before_fill = [this] {
      in_->filter.sic_num = sic_num();
      in_->filter.kind = ui::chosen_code(kind_);
      return true;
    };
  }

 private:
  // Static because it is called while the base class is still being constructed, before this
  // class's members exist.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.long_popup = false;
    o.own_procedure = QStringLiteral("borc");
    o.change_right_before_form = true;
    return o;
  }
  std::shared_ptr<BorcInput> in_;
  QComboBox* kind_ = nullptr;
};

}  // namespace

// The input is built first because both the declaration and the screen hold it; start gets the
// person number before the dialog runs.
void borc(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<BorcInput>(context.db, context.state);
  BorcScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

}  // namespace service

/*
 * Lists, edits, messages and exports a person's insured periods outside the civil service.
 * FsbScreen copies its controls into the filter of a shared FsbInput, and the load hook of
 * fsb_decl reads that filter through fsb_rows, so the screen and the declaration must hold the
 * same object. On saving, the hooks check the row in two stages, mark it as new or changed, and
 * append an outbox message in one of two field layouts. The Excel button and the print hook both
 * hand the shown rows to fsb_sheet.
 */
#include "service/fsb.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/periods.h"
#include "person/registry_number.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "platform/ui/controls.h"

namespace service {

namespace {

const QString title_base = QStringLiteral("  SSK ve BAĞKUR HİZMETLERİ ( 196 - fsb ) - ");

// The fields a change and a delete share; the delete pads the workplace.
frame::outbox::Layout<InsuranceMessage> insurance_fields(bool padded_place) {
  using F = frame::outbox::Fields<InsuranceMessage>;
  using M = InsuranceMessage;
  // The workplace goes into three positions of the layout, so the choice between padded and plain
  // is made once here and the three stay alike.
  auto place = [padded_place] {
    return padded_place ? F::padded([](const M& m) { return m.row.HIZ_YER; }, 61)
                        : F::text([](const M& m) { return m.row.HIZ_YER; });
  };
  // The sequence of entries is the sequence of fields in the message. The empty ones hold a
  // position, so removing one would shift the fields behind it, and the callers append their own
  // fields after the last one.
  return {
      F::text(&M::tc_11),
      F::empty(),
      F::number([](const M& m) { return double(m.row.KUR_KOD); }),
      F::text(&M::ssk_number),
      F::date([](const M& m) { return m.row.BAS_TAR; }),
      F::date([](const M& m) { return m.row.BIT_TAR; }),
      F::number([](const M& m) { return double(m.row.GUN_TOP); }),
      place(),
      place(),
      F::empty(),
      F::empty(),
      place(),
      F::empty(),
      F::empty(),
      F::number([](const M& m) { return double(m.row.KT_FLG); }),
      F::empty(),
      F::number([](const M& m) { return double(m.row.KHA); }),
  };
}

}  // namespace

// Adds and changes share this layout. An add leaves old_start and old_end as null dates, because
// the write hook fills them for a change only.
const frame::outbox::Layout<InsuranceMessage>& insurance_layout() {
  using F = frame::outbox::Fields<InsuranceMessage>;
  using M = InsuranceMessage;
  // The static local is built on the first call and lives until the program ends, so the returned
  // reference stays valid.
  static const frame::outbox::Layout<InsuranceMessage> layout = [] {
    auto l = insurance_fields(false);
    l.push_back(F::date([](const M& m) { return m.row.KIB_TAR; }));
    l.push_back(F::date(&M::old_start));
    l.push_back(F::date(&M::old_end));
    return l;
  }();
  return layout;
}

// Shares the common fields with the other layout but ends in KAY_TAR, without KIB_TAR and the two
// old dates.
const frame::outbox::Layout<InsuranceMessage>& insurance_delete_layout() {
  using F = frame::outbox::Fields<InsuranceMessage>;
  using M = InsuranceMessage;
  static const frame::outbox::Layout<InsuranceMessage> layout = [] {
    auto l = insurance_fields(true);
    l.push_back(F::date([](const M& m) { return m.row.KAY_TAR; }));
    return l;
  }();
  return layout;
}

// The query narrows by Y18 and registry number; visibility, working state and kind are tested
// afterwards on the rows in memory. A filter with under_18 set and sic_num 5 gives "WHERE r.Y18 >
// 0 AND r.SIC_NUM = :sic" and the ordering.
std::vector<person::PersonRow> fsb_rows(db::Database& db, const frame::LoginState& state, const FsbFilter& f,
                                        int* code) {
  db::Binds binds;
  QStringList where;
  if (f.under_18) where << QStringLiteral("r.Y18 > 0");
  if (f.sic_num != 0) {
    where << QStringLiteral("r.SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  }
  // With no condition the tail starts empty, since a bare WHERE would not be valid SQL.
  QString tail = where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND "));
  // The search over all staff for days before the 18th birthday keeps the database's order.
  if (!(f.under_18 && f.sic_num == 0)) tail += QStringLiteral(" ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST");
  std::vector<person::PersonRow> rows = person::rows_with_persons(db, schema::Fsb::def(), tail, binds, code);
  // The position is looked up once, before the loop, instead of once per row.
  const int kind_at = schema::Fsb::def().column_index(QStringLiteral("KUR_KOD"));
  // Returning true drops the row. The person pointer is used without a test, so rows_with_persons
  // has to attach a person to each row it returns.
  std::erase_if(rows, [&](const person::PersonRow& r) {
    if (!person::person_visible(state, *r.person)) return true;
    if (f.working_only && !r.person->active()) return true;
    return f.kind != 0 && r.row.values[kind_at].toInt() != f.kind;
  });
  return rows;
}

namespace {
// The checks "Kabül" makes before the right of the form, and the one after it.
QString fsb_entry_check(const schema::Fsb& r) {
  // These are checked before the right, so a user without it still hears first about a missing
  // number or start date.
  if (r.SIC_NUM == 0 || !r.BAS_TAR.isValid()) return QStringLiteral("Sicil no ve başlama tarihi zorunludur..");
  // A KIDDKT mark with kind 2 is refused; with kind 1 it passes.
  if (r.KIDDKT == 1 && r.KUR_KOD > 1) return QStringLiteral("KHA dikkate al tuşu sadece SSK-Kamu da geçerlidir..");
  return {};
}
// Kinds 1, 2 and 4 need a length. A row of kind 1 with 0 days, 0 months and 0 years is refused
// even if GUN_TOP is filled, while kind 3 passes with the same zeros.
QString fsb_length_check(const schema::Fsb& r) {
  const bool length_needed = r.KUR_KOD == 1 || r.KUR_KOD == 2 || r.KUR_KOD == 4;
  if (length_needed && r.GUN == 0 && r.AY == 0 && r.YIL == 0)
    return QStringLiteral("Gün, ay, yıl değerlerinden en az birisi sıfırdan farklı olması gerekir..");
  return {};
}
}  // namespace

// Runs both stages in the order of the form, without the right between them; the first refusal
// found is the one returned.
QString fsb_check(const schema::Fsb& r) {
  QString why = fsb_entry_check(r);
  return why.isEmpty() ? fsb_length_check(r) : why;
}

// GUN, AY and YIL are overwritten on each call, but GUN_TOP keeps its earlier value when a date is
// missing or the start is not before the end. The end day is not counted: 1 January to 11 January
// gives 10.
void find_period_length(schema::Fsb& r) {
  const frame::Span s = frame::date_difference(r.BAS_TAR, r.BIT_TAR);
  r.GUN = s.days;
  r.AY = s.months;
  r.YIL = s.years;
  if (r.BAS_TAR.isValid() && r.BIT_TAR.isValid() && r.BAS_TAR < r.BIT_TAR) r.GUN_TOP = r.BAS_TAR.daysTo(r.BIT_TAR);
}

// The closures hold the shared input by shared_ptr, so it lives as long as the declaration that
// uses it. They also pass state to each other through it: the filter goes to load and the adding
// flag from validate to before_write.
frame::RegisterDecl fsb_decl(std::shared_ptr<FsbInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fsb::def();
  s.title = title_base;
  s.rights_group = fsb_rights_group;
  s.accept_text = QStringLiteral("Kabül");
  // The return type is spelled out because a lambda would otherwise return the person's columns by
  // value and copy them for each cell.
  auto person = [in](const db::Record& r) -> const person::PersonColumns& {
    return in->person_of(r);
  };
  auto at = [](const char* c) { return person::column_value(schema::Fsb::def(), c); };
  auto col = at;
  // This getter and the next are named because the institution and star columns translate the raw
  // value instead of showing it.
  auto kind = at("KUR_KOD");
  auto kiddkt = at("KIDDKT");
  using ui::column;
  const Qt::Alignment right = Qt::AlignRight;
  s.columns = {
      {column("SICIL", 6, right), {}, at("SIC_NUM")},
      {column("TC NUM", 11), {}, [person](const db::Record& r) { return person(r).tc_number; }},
      {column("", 1), {}, [person](const db::Record& r) { return person(r).mark(); }},
      {column("AD- SOYAD", 20), {}, [person](const db::Record& r) { return person(r).plain_name(30); }},
      {column("DOG TAR", 10, Qt::AlignLeft, "d06"), {}, [person](const db::Record& r) { return person(r).birth_date; }},
      {column("MEM TAR", 10, Qt::AlignLeft, "d06"), {}, [person](const db::Record& r) { return person(r).mem_tar; }},
      {column("MEZ TAR", 10, Qt::AlignLeft, "d06"), {}, [](const db::Record&) { return QVariant(); }},
      {column("BAS TAR", 10, Qt::AlignLeft, "d06"), {}, col("BAS_TAR")},
      {column("BİT TAR", 10, Qt::AlignLeft, "d06"), {}, col("BIT_TAR")},
      {column("", 2, right), {}, at("KUR_KOD")},
      {column("KURUMU", 12), {}, [in, kind](const db::Record& r) {
         return in->names.code_text(7, kind(r).toInt()).left(30);
       }},
      {column("GUN", 3, right), {}, at("GUN")},
      {column("AY", 3, right), {}, at("AY")},
      {column("YIL", 3, right), {}, at("YIL")},
      {column("", 1), {}, [kiddkt](const db::Record& r) {
         return kiddkt(r).toInt() == 1 ? QStringLiteral("*") : QString();
       }},
      {column("GUNTOP", 6, right), {}, at("GUN_TOP")},
      {column("Y18", 4, right), {}, at("Y18")},
      {column("AOGS", 4, right), {}, at("AOGS")},
      {column("G75", 4, right), {}, at("G75")},
      {column("M4B", 4, right), {}, at("M4B")},
      {column("KTG", 3, right), {}, at("KT_FLG")},
      {column("KHA", 3, right), {}, at("KHA")},
      {column("", 4, right), {}, [person](const db::Record& r) { return person(r).cadre_title; }},
      {column("", 4), {}, [person, in](const db::Record& r) { return in->names.title_class(person(r).cadre_title); }},
      {column("UNVAN ADI", 16), {}, [person, in](const db::Record& r) {
         return in->names.title_name(person(r).cadre_title).left(30);
       }},
      {column("HİZMET YERİ", 20), {}, at("HIZ_YER")},
      {ui::unsorted(column("EGİTİM", 8)), {}, [](const db::Record&) { return QVariant(); }},
      {column("KULLANICI", 8), {}, at("USRNAME")},
      {column("KAY-TAR", 10, Qt::AlignLeft, "d06"), {}, col("KAY_TAR")},
      {column("KAD UNV", 4, right), {}, [person](const db::Record& r) { return person(r).cadre_title; }},
  };

  // The closures below keep this plain pointer, so the lists have to stay alive while the
  // declaration is in use. It may be null.
  const frame::CodeLists* lists = in->state.code_lists.get();
  // Returns a function, so the choices are built when the form asks for them. The blank choice
  // with code 0 comes first, a code 0 from the list is skipped so as not to appear twice, and
  // without lists the blank is the only choice.
  auto codes = [lists](int group) {
    return [lists, group] {
      std::vector<frame::Choice> out{{0, QString()}};
      if (!lists) return out;
      for (const auto& c : frame::choices_of(lists->qq(group)))
        if (c.code.toInt() != 0) out.push_back({c.code, QStringLiteral("%1 %2").arg(c.code.toInt()).arg(c.text)});
      return out;
    };
  };
  using FK = frame::FieldKind;
  // The length button fills GUN, AY, YIL and GUN_TOP; Y18, AOGS, G75 and M4B keep what was
  // entered.
  s.fields = {
      {"SIC_NUM", "Sicil No", 7, FK::Number, {}, true},
      {"BAS_TAR", "Başlama Tarihi", 0, FK::Date, {}, true},
      {"BIT_TAR", "Bitiş Tarihi"},
      {"KIB_TAR", "Kurum İbraz Tarihi"},
      {"GUN", "Gün", 3},
      {"AY", "Ay", 3},
      {"YIL", "Yıl", 3},
      {"GUN_TOP", "Toplam Gün", 6},
      {"KUR_KOD", "Kurumu", 0, FK::Choice, codes(7)},
      {"HIZ_YER", "Hizmet Yeri"},
      {"Y18", "Y18", 5},
      {"AOGS", "AOGS", 5},
      {"G75", "G75", 5},
      {"M4B", "M4B", 5},
      {"KIDDKT", "KHA hesabında dikkate al  (  SSK Kamu hizmetinde hesaplamaya dahil edilir  )", 0, FK::Check},
      {"KHA", "KHA değerlendirmesi", 0, FK::Choice, codes(64)},
      {"KT_FLG", "Kıdem Tazminatı Aldı", 0, FK::Check},
  };

  // The filter is read at load time, not when the declaration is built, so the screen's
  // before_fill has to update it first.
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    return in->take(fsb_rows(db, state, in->filter, code));
  };
  // The list window opens the form for everybody; "Kabül" tests the right
  // between the entries' checks and the length's.
  s.add_right_at_button = s.change_right_at_button = false;
  s.add_right = s.change_right = frame::RightCheck::after_entries;
  // The hook hands back only a yes or no, so it shows the reason itself before refusing.
  s.refuse_quietly = [](const db::Record& row, bool) {
    const QString why = fsb_entry_check(schema::Fsb::from(row));
    if (!why.isEmpty()) ui::message(why);
    return !why.isEmpty();
  };
  // Notes whether the row is being added, because before_write is not told. Validation therefore
  // has to run before before_write, or UPD would follow the previous save.
  s.validate = [in](db::Database&, const db::Record& row, bool adding) {
    in->adding = adding;
    return fsb_length_check(schema::Fsb::from(row));
  };
  // UPD becomes 0 for a new row and 1 for a changed one. HKAY_NUM is cleared on an add so that no
  // number left in the record goes along.
  s.before_write = [in](db::Database&, db::Record& row) {
    row.set(QStringLiteral("UPD"), in->adding ? 0 : 1);
    if (in->adding) row.set(QStringLiteral("HKAY_NUM"), 0);
  };
  // An added period leaves the form empty for the next one.
  s.next_after_add = [](db::Record& row) { row = db::Record(*row.def); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  // The identity is read again from the database for the message, and the status of the append is
  // handed back to the caller.
  s.write_hook = [in](db::Database& db, frame::WriteKind kind, const db::Record& as_read, const db::Record& row) {
    const bool removing = kind == frame::WriteKind::remove;
    InsuranceMessage m;
    // A delete describes the row as it was read; an add or a change describes the row being
    // written.
    m.row = schema::Fsb::from(removing ? as_read : row);
    const person::PersonColumns p = person::load_person_columns(db, m.row.SIC_NUM);
    m.tc_11 = p.tc_11();
    m.ssk_number = p.ssk_number;
    // If the start moves from 1 March to 1 April, the row carries 1 April and old_start 1 March.
    if (kind == frame::WriteKind::change) {
      const schema::Fsb old = schema::Fsb::from(as_read);
      m.old_start = old.BAS_TAR;
      m.old_end = old.BIT_TAR;
    }
    // Writer and layout are chosen in two separate places and have to agree: the delete writer
    // goes with the delete layout, the other two with the shared one.
    const frame::OutboxWriter& writer = kind == frame::WriteKind::add      ? frame::outbox::fsb_add
                                        : kind == frame::WriteKind::change ? frame::outbox::fsb_change
                                                                           : frame::outbox::fsb_delete;
    return frame::append_outbox_row(db, in->state, m.row.SIC_NUM, writer,
                                    removing ? insurance_delete_layout() : insurance_layout(), m);
  };
  s.decorate_form = [](frame::RegisterForm& form) {
    // The button works on a typed copy, so the result must be turned back into a record for the
    // form to see it.
    person::add_length_button(form, [](db::Record& r) {
      schema::Fsb f = schema::Fsb::from(r);
      find_period_length(f);
      r = f.record();
    });
    auto* reminder = new QLabel(
        QStringLiteral("*  SSK-KAMU, SSK-ÖZEL, DİĞER hizmet sürelerinde gün sayısı önemlidir, girmeyi unutmayınız..\n"
                       "*  BAĞ-KUR hizmet süresinde başlama ve bitiş tarihlerini girmeyi unutmayınız..."),
        &form);
    person::add_to_form(form, reminder);
    auto* numbers = new QLabel(&form);
    numbers->setObjectName(QStringLiteral("KIMLIK"));
    person::add_to_form(form, numbers);
    person::show_stamps(form);
    // The callback below captures this reference by reference, which binds to the database itself
    // and not to the local name. It may run after this function returns, as long as the database
    // is open.
    db::Database& db = form.logic().db();
    person::show_person_on_form(form, [numbers, &db](qint64 n) {
      // Without a number the label is emptied, so the previous person's numbers do not stay on the
      // form.
      if (!n) {
        numbers->clear();
        return;
      }
      const person::PersonColumns p = person::load_person_columns(db, n);
      numbers->setText(QStringLiteral("TC No: %1   SSK No: %2   Emekli No: %3   Bağkur No: %4")
                           .arg(p.tc_number, p.ssk_number, p.pension_number, p.bagkur_number));
    });
    // When an existing period is opened the cursor goes to its end date; for a new one the focus
    // is left alone.
    if (!form.adding())
      if (QWidget* w = form.field(QStringLiteral("BIT_TAR"))) w->setFocus();
  };
  return s;
}

// Works from the rows it is given and does not query the periods again, so the sheet follows the
// caller's selection and order.
sheet::ListExport fsb_sheet(FsbInput& in, const std::vector<db::Record>& rows, const QDate& today) {
  std::vector<sheet::ListColumn> cols = {
      {"SİCİL", 4, sheet::HAlign::Right}, {"TC NUM", 8}, {"AD-SOYAD", 18}, {"BAŞ-TAR", 7}, {"BİT-TAR", 7},
      {"KURUM ADI", 14}, {"GUN", 4}, {"AY", 3}, {"YIL", 3}, {"GUN TOP", 6}, {"HİZ YER", 18}, {"MEM TAR", 7}};
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  for (const db::Record& r : rows) {
    const schema::Fsb f = schema::Fsb::from(r);
    const person::PersonColumns& p = in.person(f.SIC_NUM);
    // The twelve cells must stay in the order of the twelve headings above; nothing here ties them
    // together by name.
    out.push_back({f.SIC_NUM, p.tc_number, p.plain_name(30), person::date_cell(f.BAS_TAR), person::date_cell(f.BIT_TAR),
                   in.names.code_text(7, int(f.KUR_KOD)), f.GUN, f.AY, f.YIL, f.GUN_TOP, f.HIZ_YER,
                   person::date_cell(p.mem_tar)});
  }
  sheet::ListExport list =
      person::person_list_sheet(QStringLiteral("SSK VE BAĞKUR HİZMETLERİ"), std::move(cols), std::move(out));
  list.date = today;
  list.date_column = 11;
  list.bordered_width = 11;
  list.header_sides_only = true;
  person::person_register_page(list);
  return list;
}

// ---------------------------------------------------------------- the screen

namespace {

class FsbScreen : public person::PersonRegisterScreen {
 public:
  // The base class is built before the members, so fsb_decl takes its own copy of the pointer
  // before it is moved into in_.
  FsbScreen(std::shared_ptr<FsbInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(fsb_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Stands in for code list 7 when no lists are loaded; being static, it outlives the
    // constructor.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    filter_row()->addWidget(new QLabel(QStringLiteral("Kurumu"), this));
    kind_ = frame::code_filter(this, QStringLiteral("KUR_KOD"), lists ? lists->qq(7) : none);
    filter_row()->addWidget(kind_);
    under_18_ = new QCheckBox(QStringLiteral("18 yaş altı SSK vs. hizmet başlangıcı olanları bul ( Y18 )"), this);
    under_18_->setObjectName(QStringLiteral("Y18"));
    filter_row()->addWidget(under_18_);
    filter_row()->addStretch(1);
    auto* sheet_button = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    // Positions count from 0, so the button goes in after the first three items of the row.
    button_row()->insertWidget(3, sheet_button);
    connect(sheet_button, &QPushButton::clicked, this, [this] { export_sheet(); });
    own_decl().print = [this](frame::RegisterScreen&) { export_sheet(); };
    person::add_screen_button(*this, QStringLiteral("BKADRO"), QStringLiteral("Kadro"), QStringLiteral("qpr"));
    person::add_screen_button(*this, QStringLiteral("BEGITIM"), QStringLiteral("Eğitim"), QStringLiteral("egitek"));
    // Copies the controls into the shared filter before each fill; without this the list would be
    // read with the previous choices.
    before_fill = [this] {
      in_->filter.sic_num = sic_num();
      in_->filter.kind = ui::chosen_code(kind_);
      in_->filter.working_only = working_only();
      in_->filter.under_18 = under_18_->isChecked();
      return true;
    };
  }

 private:
  // Static because the base-class initialiser calls it before this object's own members exist.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.working_text = QStringLiteral("Çalışanları dikkate al");
    o.working_on_open = true;
    o.own_procedure = QStringLiteral("fsb");
    return o;
  }
  // Exports the rows the list is showing, so the screen's filters apply to the sheet too.
  void export_sheet() {
    person::save_list_sheet(fsb_sheet(*in_, person::shown_rows(*this), QDate::currentDate()), "fsb");
  }

  std::shared_ptr<FsbInput> in_;
  QComboBox* kind_ = nullptr;
  QCheckBox* under_18_ = nullptr;
};

}  // namespace

// The screen lives on this stack frame and exec returns when it closes; start passes the number on
// before that.
void fsb(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<FsbInput>(context.db, context.state);
  FsbScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

}  // namespace service

/*
 * Lists, edits and exports the military service records of staff. AskerScreen copies its filter
 * controls into a shared AskerInput; the load callback of asker_decl reads and filters the rows
 * with them, and the column callbacks take names and titles from the same object. The write
 * callbacks also pass failure codes and notices to one another through it, with write_hook adding
 * an outbox message and, if asked for, a buy-back period. asker_sheet turns the rows on display
 * into a spreadsheet.
 */
#include "person/asker.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/session_values.h"
#include "person/stored_text.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "platform/ui/controls.h"

namespace person {

namespace {

const QString title_base = QStringLiteral("   ASKERLİK   LİSTESİ ( 219 - asker ) ");

}  // namespace

// Maps the stored status code to the one sent in the outbox message. Several stored codes can
// share one sent code: 4, 5 and 19 all give 2. A code without a case, such as 6, is sent as 0, so
// a new status needs a line here.
int military_status_sent(int ask_kod) {
  switch (ask_kod) {
    case 7: return 1;
    case 4: case 5: case 19: return 2;
    case 1: case 2: return 3;
    case 11: case 17: return 4;
    case 8: case 12: case 18: case 20: return 5;
    case 3: return 6;
    case 13: return 7;
    case 14: return 8;
    case 15: return 9;
    case 16: return 10;
    default: return 0;
  }
}

const frame::outbox::Layout<MilitaryMessage>& military_layout() {
  using F = frame::outbox::Fields<MilitaryMessage>;
  using M = MilitaryMessage;
  // Fields are identified by position alone, so the empty second one has to stay to keep the rest
  // in place. SIN_NO and SICIL travel as one text: "A" and "12" give "A--12", and two blanks still
  // give "--". The layout is built once, on first use.
  static const frame::outbox::Layout<MilitaryMessage> layout = {
      F::text(&M::tc_11),
      F::empty(),
      F::number([](const M& m) { return military_status_sent(int(m.row.ASK_KOD)); }),
      F::date([](const M& m) { return m.row.BAS_TAR; }),
      F::date([](const M& m) { return m.row.BIT_TAR; }),
      F::number([](const M& m) { return double(m.row.SAY_GUN); }),
      F::date([](const M& m) { return m.row.KAT_TAR; }),
      F::date([](const M& m) { return m.row.MEZ_TAR; }),
      F::date([](const M& m) { return m.row.TEG_NAS; }),
      F::text([](const M& m) { return clip(m.row.SIN_NO) + QStringLiteral("--") + clip(m.row.SICIL); }),
      F::clipped([](const M& m) { return m.row.MUAF; }),
      F::clipped([](const M& m) { return m.row.GOR_YER; }),
      F::date([](const M& m) { return m.row.KBAS_TAR; }),
      F::date([](const M& m) { return m.row.KBIT_TAR; }),
      F::date([](const M& m) { return m.row.KIB_TAR; }),
  };
  return layout;
}

// Only the registry number narrows the SQL; the other conditions are tested in memory, because
// they need the person's columns joined to each row. The status of the read goes to code, and the
// filter runs on whatever rows came back.
std::vector<PersonRow> asker_rows(db::Database& db, const frame::LoginState& state, const AskerFilter& f, int* code) {
  db::Binds binds;
  QString tail;
  // Number 0 stands for everyone, and only then is an order needed.
  if (f.sic_num != 0) {
    tail = QStringLiteral("WHERE r.SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  } else {
    tail = QStringLiteral("ORDER BY r.SIC_NUM");
  }
  std::vector<PersonRow> rows = rows_with_persons(db, schema::Fask::def(), tail, binds, code);
  // Looked up once, outside the predicate, which runs for each row.
  const int status_at = schema::Fask::def().column_index(QStringLiteral("ASK_KOD"));
  // erase_if keeps the remaining rows in their order, so the list stays sorted by registry number.
  std::erase_if(rows, [&](const PersonRow& r) {
    const PersonColumns& p = *r.person;
    if (!person_visible(state, p)) return true;
    if (f.working_only && !p.active()) return true;
    if (f.status != 0 && r.row.values[status_at].toInt() != f.status) return true;
    // One range in use is enough to drop people who are not active, even when working_only is off.
    // With a unit range of 10 to 20, an inactive person of unit 15 is left out.
    if (f.ranges.any()) {
      // The ranges look at the active cadre record; a pair left at 0 to 0 is not applied.
      if (!p.active()) return true;
      if (!in_range(p.gor_ana, f.ranges.unit_low, f.ranges.unit_high)) return true;
      if (!in_range(p.duty_title, f.ranges.title_low, f.ranges.title_high)) return true;
    }
    return false;
  });
  return rows;
}

// The callbacks hold the shared pointer by value, so the input lives as long as any of them, even
// after the caller has let go of its own copy.
frame::RegisterDecl asker_decl(std::shared_ptr<AskerInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fask::def();
  s.title = title_base;
  s.rights_group = asker_rights_group;
  // The return type is written out because a lambda would otherwise return a copy of the person's
  // columns on each call.
  auto person = [in](const db::Record& r) -> const PersonColumns& {
    return in->person_of(r);
  };
  auto at = [](const char* c) { return column_value(schema::Fask::def(), c); };
  auto date = at;
  auto status = at("ASK_KOD");
  using ui::column;
  auto unsorted = [](ui::ListColumn c) {
    c.sortable = false;
    return c;
  };
  s.columns = {
      {column("SICIL", 6, Qt::AlignRight), {}, at("SIC_NUM")},
      {column("", 1), {}, [person](const db::Record& r) { return person(r).mark(); }},
      {column("UNVAN", 18), {}, [person, in](const db::Record& r) {
         return in->names.title_name(person(r).duty_title).left(30);
       }},
      {column("BİRİM", 18), {}, [person, in](const db::Record& r) {
         return in->names.main_unit_name(person(r).gor_ana).left(30);
       }},
      {column("ADI - SOYADI", 22), {}, [person](const db::Record& r) { return person(r).full_name(); }},
      {column("STATÜ", 16), {}, [in, status](const db::Record& r) {
         // Code list 12 also feeds the form's choices, the screen's status filter and the sheet,
         // so these uses have to change together.
         return in->names.code_text(12, status(r).toInt()).left(50);
       }},
      {column("Sevk Tar.", 10, Qt::AlignLeft, "d06"), {}, date("SEV_TAR")},
      {column("Başlama Tar.", 10, Qt::AlignLeft, "d06"), {}, date("BAS_TAR")},
      {column("Bitiş Tarihi", 10, Qt::AlignLeft, "d06"), {}, date("BIT_TAR")},
      {column("Oku.Gir.Tar", 10, Qt::AlignLeft, "d06"), {}, date("KAT_TAR")},
      {column("Ast.Nas.Tar", 10, Qt::AlignLeft, "d06"), {}, date("MEZ_TAR")},
      {column("Teg.Nas.Tar", 10, Qt::AlignLeft, "d06"), {}, date("TEG_NAS")},
      {unsorted(column("Sınıf Dönem", 12)), {}, at("SIN_NO")},
      {unsorted(column("Görev Yer", 12)), {}, at("GOR_YER")},
      {unsorted(column("KOD", 3, Qt::AlignRight)), {}, at("ASK_KOD")},
  };

  // May be null, in which case the form offers no statuses. The plain pointer is captured below,
  // so the code lists must stay loaded while the form can still ask for them.
  const frame::CodeLists* lists = in->state.code_lists.get();
  auto statuses = [lists] {
    return lists ? frame::choices_of(lists->qq(12)) : std::vector<frame::Choice>{};
  };
  using FK = frame::FieldKind;
  s.fields = {
      {"SIC_NUM", "Sicil No", 7, FK::Number, {}, true},
      {"ASK_KOD", "ASK TİP", 0, FK::Choice, statuses},
      {"SEV_TAR", "Sevk tarihi"},
      {"BAS_TAR", "Başlama Tarihi"},
      {"BIT_TAR", "Bitiş Tarihi"},
      {"KBAS_TAR", "Kıta Baş-Bit. Tarihi"},
      {"KBIT_TAR", ""},
      {"KAT_TAR", "Okula giriş tarihi"},
      {"MEZ_TAR", "AstTeğ. (nasıp) tarihi"},
      {"TEG_NAS", "Teğ. (nasıp) tarihi"},
      {"SIN_NO", "Sınıf - Dönemi"},
      {"SICIL", "Sicil No", 15, FK::Text, {}, false, "SICIL"},
      {"SAY_GUN", "Sayılmayan Gün", 3},
      {"MUAF", "Muaf Açıklaması"},
      {"GOR_YER", "Görev Yeri"},
      {"KIB_TAR", "Kuruma İbraz Tarihi"},
      {"MSB_GD1", "Giden Yazı - 1"}, {"MSB_GD2", "Giden Yazı - 2"},
      {"MSB_GD3", "Giden Yazı - 3"}, {"MSB_GD4", "Giden Yazı - 4"},
      {"MSB_GL1", "Gelen Yazı - 1"}, {"MSB_GL2", "Gelen Yazı - 2"},
      {"MSB_GL3", "Gelen Yazı - 3"}, {"MSB_GL4", "Gelen Yazı - 4"},
  };

  // The filter is read at each load, so the screen has to fill it beforehand.
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    return in->take(asker_rows(db, state, in->filter, code));
  };
  s.validate = [in](db::Database&, const db::Record&, bool) -> QString {
    // Refused only when all three are 0: 0 days, 6 months and 0 years pass. Without the tick the
    // numbers are not looked at.
    if (in->buy_back && in->days == 0 && in->months == 0 && in->years == 0)
      return QStringLiteral("Tüm borçlanma değerleri sıfır olamaz...");
    return {};
  };
  // Clears what the previous write left; an old sequence_failure would make write_hook turn down
  // the next write as well. It must run before before_add, which may set that code.
  s.before_write = [in](db::Database& db, db::Record& row) {
    in->notices.clear();
    in->sequence_failure = 0;
    in->writing_sic_num = row.value(QStringLiteral("SIC_NUM")).toLongLong();
  };
  // A change replaces the row: its number and HITAP record number stay as read.
  s.before_add = [in](db::Database& db, db::Record& row) {
    row.set(QStringLiteral("HKAY_NUM"), 0);
    // This callback has no return value, so a failed request for a number is kept in
    // sequence_failure, and write_hook returns it as the status of the write. SAT_NUM is set only
    // when a number was obtained.
    frame::ServerNumber n = frame::next_military_number(db);
    if (n.ok()) row.set(QStringLiteral("SAT_NUM"), n.value);
    else in->sequence_failure = n.code;
  };
  s.add_failure = [in](int code) {
    return db::error_message(code) + QStringLiteral("...") + in->db.failing_file() +
           QStringLiteral("...sic_num:") + QString::number(in->writing_sic_num);
  };
  s.change_failure = [in](int code) { return db::error_message(code) + in->db.failing_file(); };
  // Runs in two parts: first the outbox message, for each kind of write, then the buy-back period,
  // for adds and changes with the tick set. The returned status stands for both, so a failure in
  // either is reported to the register.
  s.write_hook = [in](db::Database& db, frame::WriteKind kind, const db::Record& as_read, const db::Record& row) {
    if (in->sequence_failure != 0) return in->sequence_failure;  // shown when the number was asked for
    const frame::OutboxWriter& writer = kind == frame::WriteKind::add      ? frame::outbox::asker_add
                                        : kind == frame::WriteKind::change ? frame::outbox::asker_change
                                                                           : frame::outbox::asker_delete;
    // A delete is reported with the row as it was read, an add or change with the row as written.
    const db::Record& reported = kind == frame::WriteKind::remove ? as_read : row;
    MilitaryMessage m{schema::Fask::from(reported), {}};
    // The identity number is not in the military row, so it is read from the person's record for
    // the message.
    m.tc_11 = load_person_columns(db, m.row.SIC_NUM).tc_11();
    int st = frame::append_outbox_row(db, in->state, m.row.SIC_NUM, writer, military_layout(), m);
    // Without a successful outbox row no period is tried, and a delete leaves existing periods
    // alone.
    if (st != db::status::ok || kind == frame::WriteKind::remove || !in->buy_back) return st;

    // The buy-back period: refused by the right or by a period already there, the military row alone is saved.
    if (!in->state.rights.may_add(borc_rights_group)) {
      in->notices << QStringLiteral("Borclanma ekleme hakkınız yok..");
      return st;
    }
    schema::Fborc b;
    b.SIC_NUM = m.row.SIC_NUM;
    b.BOR_KOD = 1;
    b.BAS_TAR = m.row.BAS_TAR;
    // A copy is used for the search, because a successful get fills the record it is given, and b
    // must keep only the new values.
    schema::Fborc existing = b;
    const int found = db.get(existing);
    // Here ok is the unwelcome answer: a period with this person, code and start date is already
    // stored. The notice waits for after_write, and st is still ok, so the military row is kept.
    if (found == db::status::ok) {
      in->notices << QStringLiteral("Borç kaydı yapılamadı...");
      return st;
    }
    // Any other status is a real read failure; it is shown at once and returned as the result of
    // the write.
    if (found != db::status::not_found) {
      ui::message(QStringLiteral("Borç kaydı yapılamadı..."));
      return found;
    }
    b.BIT_TAR = m.row.BIT_TAR;
    // The amounts are stored as typed and not worked out from the two dates: 10, 5 and 1 in the
    // form give GUN 10, AY 5 and YIL 1.
    b.GUN = in->days;
    b.AY = in->months;
    b.YIL = in->years;
    st = db.add(b);
    if (st != db::status::ok) ui::message(QStringLiteral("Borç kaydı yapılamadı..."));
    return st;
  };
  s.decorate_form = [in](frame::RegisterForm& form) {
    // The buy-back part belongs to the form only and starts at 0 each time.
    in->buy_back = false;
    in->days = in->months = in->years = 0;
    auto* box = new QGroupBox(QStringLiteral("Borçlanma"), &form);
    auto* row = new QHBoxLayout(box);
    auto* tick = new QCheckBox(QStringLiteral("Borçlanmaya işlensin"), box);
    tick->setObjectName(QStringLiteral("BORC"));
    row->addWidget(tick);
    row->addWidget(new QLabel(QStringLiteral("Gün - Ay - Yıl"), box));
    // The box is the receiver, so the connection ends when the form and its box are destroyed.
    QObject::connect(tick, &QCheckBox::toggled, box, [in](bool on) { in->buy_back = on; });
    // Pairs each edit's object name with the member it fills, so one loop serves all three.
    const std::pair<const char*, int AskerInput::*> numbers[] = {
        {"BGUN", &AskerInput::days}, {"BAY", &AskerInput::months}, {"BYIL", &AskerInput::years}};
    for (const auto& [label, member] : numbers) {
      auto* e = new QLineEdit(QStringLiteral("0"), box);
      e->setObjectName(QString::fromLatin1(label));
      e->setMaximumWidth(40);
      // Up to three digits or nothing, so the largest value is 999, and an emptied field converts
      // to 0.
      e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), e));
      // The member pointer is copied into the lambda, since the loop variable is gone by the time
      // text is typed.
      QObject::connect(e, &QLineEdit::textChanged, box, [in, m = member](const QString& t) { (*in).*m = t.toInt(); });
      row->addWidget(e);
    }
    row->addStretch(1);
    add_to_form(form, box);
    show_stamps(form);
    show_person_on_form(form);
  };
  // Shows the notices gathered during the write, then empties the list so that they are not shown
  // twice.
  s.after_write = [in](frame::Register&, frame::WriteKind, const db::Record&) {
    for (const QString& n : in->notices) ui::message(n);
    in->notices.clear();
  };
  return s;
}

sheet::ListExport asker_sheet(AskerInput& in, const std::vector<db::Record>& rows, const QDate& today) {
  // The cells pushed below must follow this order. It differs from the screen's list, where the
  // unit comes before the name and the status code has a column of its own.
  std::vector<sheet::ListColumn> cols = {
      {"SİCİL", 5, sheet::HAlign::Right}, {"UNVAN", 14}, {"AD-SOYAD", 15}, {"BİRİM", 15}, {"STATÜ", 15},
      {"SEVK TAR.", 7}, {"BAŞ.TAR", 7}, {"BİT.TAR", 7}, {"OKU.GİR.TAR.", 7}, {"AST.NAS.TAR", 7},
      {"TEG.NAS.TAR", 7}, {"SINIF-DÖNEM", 15}, {"GÖREV YER", 15}};
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  for (const db::Record& r : rows) {
    const schema::Fask f = schema::Fask::from(r);
    const PersonColumns& p = in.person(f.SIC_NUM);
    out.push_back({f.SIC_NUM, in.names.title_name(p.duty_title).left(30), p.full_name(),
                   in.names.main_unit_name(p.gor_ana).left(30), in.names.code_text(12, int(f.ASK_KOD)),
                   date_cell(f.SEV_TAR), date_cell(f.BAS_TAR), date_cell(f.BIT_TAR), date_cell(f.KAT_TAR),
                   date_cell(f.MEZ_TAR), date_cell(f.TEG_NAS), clip(f.SIN_NO), clip(f.GOR_YER)});
  }
  sheet::ListExport list = person_list_sheet(QStringLiteral("ASKERLİK LİSTESİ"), std::move(cols), std::move(out));
  // Keeps an empty title line for the date to stand in.
  list.title_lines << QString();  // the date row
  list.date = today;
  list.date_column = 12;
  person_register_page(list);
  return list;
}

// ---------------------------------------------------------------- the screen

namespace {

class AskerScreen : public PersonRegisterScreen {
 public:
  // The base class is initialised before in_, so asker_decl still gets a valid pointer before the
  // move empties the parameter.
  AskerScreen(std::shared_ptr<AskerInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(asker_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Stands in when the login state has no code lists, so the status filter is still built, only
    // without entries.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    filter_row()->addWidget(new QLabel(QStringLiteral("ASKERLİK  STATÜSÜ"), this));
    status_ = frame::code_filter(this, QStringLiteral("ASK_KOD"), lists ? lists->qq(12) : none);
    filter_row()->addWidget(status_);
    filter_row()->addStretch(1);
    auto* sheet_button = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    button_row()->insertWidget(3, sheet_button);
    connect(sheet_button, &QPushButton::clicked, this, [this] { export_sheet(); });
    // Printing runs the same export as the Excel button.
    own_decl().print = [this](frame::RegisterScreen&) { export_sheet(); };
    // Carries the controls' values into the shared filter before a fill; the load callback sees
    // nothing of the controls themselves. A new filter control has to be copied here too.
    before_fill = [this] {
      in_->filter.sic_num = sic_num();
      in_->filter.status = ui::chosen_code(status_);
      in_->filter.ranges = ranges();
      in_->filter.working_only = working_only();
      return true;
    };
  }

 private:
  // Static because it is called for the base class's constructor argument, before any member of
  // this class exists.
  static PersonRegisterOptions options() {
    PersonRegisterOptions o;
    o.ranges = true;
    o.working_text = QStringLiteral("Çalışan personeli dikkate al");
    o.long_popup = false;
    o.own_procedure = QStringLiteral("asker");
    o.change_right_before_form = true;
    o.periods = {{QStringLiteral("BAS_TAR"), QStringLiteral("BIT_TAR")}};
    return o;
  }
  // Exports the rows the list is showing instead of reading the table again, so the sheet matches
  // the filters in use.
  void export_sheet() { save_list_sheet(asker_sheet(*in_, shown_rows(*this), QDate::currentDate()), "asker"); }

  std::shared_ptr<AskerInput> in_;
  QComboBox* status_ = nullptr;
};

}  // namespace

void asker(frame::ScreenContext& context, qint64 sic_num) {
  // One input serves both the screen, which writes the filter, and the declaration's callbacks,
  // which read it; two separate ones would leave the filter without effect.
  auto in = std::make_shared<AskerInput>(context.db, context.state);
  AskerScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

}  // namespace person

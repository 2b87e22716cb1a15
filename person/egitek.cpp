/*
 * Lists staff education rows, edits them in a form and exports them to a sheet, all from the one
 * declaration egitek_decl builds. A shared EgitekInput ties the steps together: before_fill copies
 * the filter boxes into it, the load hook hands that filter to egitek_rows, and column functions
 * look up persons and names through it. Writes use it too: before_add leaves a failed row number
 * there, the write hook queues the change message and then records the earned title, and
 * after_write shows the notices gathered. egitek_form uses the same declaration without the list
 * screen.
 */
#include "person/egitek.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/session_values.h"
#include "person/stored_text.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "platform/ui/controls.h"

namespace person {

namespace {

const QString title_base = QStringLiteral("   EĞİTİM  BİLGİLERİ ( 220 - egitek ) ");

// Sets the title earned by education in the cadre record: the active one,
// else the leaver's. A person with neither is told so; the save goes on.
int record_title_by_education(db::Database& db, const schema::Fegi& row, QStringList& notices) {
  // Levels other than 14, 15 and 16 give 0 and leave the cadre record unread. For level 15,
  // EGI_UNV becomes 102 and EGI_TAR takes the graduation date.
  const int title = title_by_education(int(row.EGI_KOD));
  if (title == 0) return db::status::ok;
  schema::Fpkad active;
  active.SIC_NUM = row.SIC_NUM;
  int st = db.get(active);
  if (st == db::status::ok) {
    schema::Fpkad changed = active;
    // The row as read stays untouched in active, because put takes it beside the changed copy;
    // editing active in place would lose the old values.
    changed.EGI_UNV = title;
    changed.EGI_TAR = row.BIT_TAR;
    st = db.put(active, changed);
    if (st != db::status::ok) ui::message(QStringLiteral("Eğitim bilgisi fpkad bilgisine işlenemedi.."));
    return st;
  }
  // Only a missing fpkad row leads on to fterk. Another failure does not tell whether the person
  // is there, so its status goes back and the leaver's record is not tried.
  if (st != db::status::not_found) {
    ui::message(QStringLiteral("Eğitim bilgisi fpkad bilgisine işlenemedi.."));
    return st;
  }
  schema::Fterk left;
  left.SIC_NUM = row.SIC_NUM;
  st = db.get(left);
  if (st == db::status::not_found) {
    // Queued rather than shown, as this runs inside the write hook; after_write opens the box. The
    // ok status below lets the save stand.
    notices << QStringLiteral("Kişiye ait kadro bilgileri fpkad ve fterk de yoktur..");
    return db::status::ok;
  }
  if (st == db::status::ok) {
    schema::Fterk changed = left;
    changed.EGI_UNV = title;
    changed.EGI_TAR = row.BIT_TAR;
    st = db.put(left, changed);
  }
  // Reached after a failed read of fterk as well as a failed put, so one message serves both.
  if (st != db::status::ok) ui::message(QStringLiteral("Eğitim bilgisi fterk bilgisine işlenemedi.."));
  return st;
}

}  // namespace

int title_by_education(int egi_kod) {
  switch (egi_kod) {
    case 16: return 101;
    case 15: return 102;
    case 14: return 103;
    default: return 0;
  }
}

const frame::outbox::Layout<EducationMessage>& education_layout() {
  using F = frame::outbox::Fields<EducationMessage>;
  using M = EducationMessage;
  // Built once, on the first call, and shared by later ones. The entries carry no names, so a
  // field is known by its place: OKU_ADI is the eleventh, and the four empty ones after it bring
  // the length to fifteen. Inserting or dropping an entry shifts those behind it.
  static const frame::outbox::Layout<EducationMessage> layout = {
      F::text(&M::tc_11),
      F::text([](const M& m) { return m.row.BOL_ADI; }),
      F::text([](const M& m) { return m.row.BOL_DENK; }),
      F::text([](const M& m) { return m.row.OKU_DENK; }),
      F::date([](const M& m) { return m.row.DENK_TAR; }),
      F::number([](const M& m) { return double(m.row.HAZ); }),
      F::date([](const M& m) { return m.row.KIB_TAR; }),
      F::date([](const M& m) { return m.row.BIT_TAR; }),
      F::number([](const M& m) { return double(m.row.EGI_KOD); }),
      F::number([](const M& m) { return double(m.row.YURT); }),
      F::text([](const M& m) { return m.row.OKU_ADI; }),
      F::empty(),
      F::empty(),
      F::empty(),
      F::empty(),
  };
  return layout;
}

QString starts_with_pattern(const QString& text) {
  QString p;
  // Worst case: each character needs an escape and one % follows, hence twice the length plus one.
  p.reserve(text.size() * 2 + 1);
  for (QChar c : text) {
    // The escape sign is escaped as well, or a typed ! would act on the character after it. For
    // example A_5% becomes A!_5!%%, where the last % alone is a wildcard. The sign must match the
    // ESCAPE '!' in egitek_rows.
    if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('!')) p += QLatin1Char('!');
    p += c;
  }
  return p + QLatin1Char('%');
}

// Filters in two stages: SQL narrows by school or by person, then erase_if drops rows by the
// person's data, the level and the abroad mark. A school name outranks a person number; with
// neither, the whole table is read.
std::vector<PersonRow> egitek_rows(db::Database& db, const frame::LoginState& state, const EgitekFilter& f, int* code) {
  db::Binds binds;
  QString tail;
  const QString school = clip(f.school);
  // Rows of one school, faculty and department by person and row number, so both engines
  // list them alike (the school search has no order of its own: it takes the list's).
  const QString by_school = QStringLiteral(
      " ORDER BY r.OKU_ADI NULLS FIRST, r.FAK_ADI NULLS FIRST, r.BOL_ADI NULLS FIRST, r.SIC_NUM, r.SAT_NUM NULLS FIRST");
  if (!school.isEmpty()) {
    tail = QStringLiteral("WHERE r.OKU_ADI LIKE :school ESCAPE '!'") + by_school;
    // The name travels as a bound value, so quotes in it cannot break the statement; the LIKE
    // wildcards still count there, which is why it is escaped first.
    binds.emplace_back(QStringLiteral(":school"), starts_with_pattern(school));
  } else if (f.sic_num != 0) {
    // One person's rows run by graduation date, undated ones first, unlike the school order of the
    // other two cases.
    tail = QStringLiteral("WHERE r.SIC_NUM = :sic ORDER BY r.SIC_NUM, r.BIT_TAR NULLS FIRST");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  } else {
    // by_school starts with a space so it can follow the WHERE clause; here it opens the tail, so
    // that character is cut.
    tail = by_school.mid(1);
  }
  std::vector<PersonRow> rows = rows_with_persons(db, schema::Fegi::def(), tail, binds, code);
  const auto& def = schema::Fegi::def();
  // Row values are read by position, so both positions are looked up once here instead of for each
  // row.
  const int level_at = def.column_index(QStringLiteral("EGI_KOD"));
  const int abroad_at = def.column_index(QStringLiteral("YURT"));
  std::erase_if(rows, [&](const PersonRow& r) {
    const PersonColumns& p = *r.person;
    // 200 is the dividing number: 150 stays in the academic list, 250 in the administrative one,
    // and exactly 200 passes both tests.
    if (f.staff == StaffKind::academic && p.duty_title > 200) return true;
    if (f.staff == StaffKind::administrative && p.duty_title < 200) return true;
    if (!person_visible(state, p)) return true;
    // Level 0 switches this test off, so it cannot be used to ask for rows whose level is 0.
    if (f.level != 0 && r.row.values[level_at].toInt() != f.level) return true;
    if (f.working_only && !p.active()) return true;
    return f.abroad_only && r.row.values[abroad_at].toInt() == 0;
  });
  return rows;
}

// The lambdas capture the shared pointer by value, so the declaration keeps the input alive even
// after the caller lets go. Filter, names and notices are read when a hook runs, not when the
// declaration is built.
frame::RegisterDecl egitek_decl(std::shared_ptr<EgitekInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fegi::def();
  s.title = title_base;
  s.rights_group = egitek_rights_group;
  // The return type is spelled out because a deduced one would drop the reference and copy
  // PersonColumns for each cell.
  auto person = [in](const db::Record& r) -> const PersonColumns& {
    return in->person_of(r);
  };
  auto at = [](const char* c) { return column_value(schema::Fegi::def(), c); };
  auto date = at;
  // Caps the shown text without touching the record: with width 40, a school name of 60 characters
  // shows its first 40.
  auto cut = [at](const char* c, int width) {
    return [v = at(c), width](const db::Record& r) { return v(r).toString().left(width); };
  };
  auto level = at("EGI_KOD");
  using ui::column;
  const Qt::Alignment right = Qt::AlignRight;
  // The level appears twice: DÜZEY shows its text from code group 2, EG_KOD the bare number.
  s.columns = {
      {column("SİCİL", 6, right), {}, at("SIC_NUM")},
      {column("UNVAN", 16), {}, [person, in](const db::Record& r) {
         return in->names.title_name(person(r).duty_title).left(45);
       }},
      {column("ADI - SOYADI", 20), {}, [person](const db::Record& r) { return person(r).full_name().left(45); }},
      {column("MEM-TAR", 10, Qt::AlignLeft, "d06"), {}, [person](const db::Record& r) { return person(r).mem_tar; }},
      {column("MEZ-TAR", 10, Qt::AlignLeft, "d06"), {}, date("BIT_TAR")},
      {column("KİB-TAR", 10, Qt::AlignLeft, "d06"), {}, date("KIB_TAR")},
      {column("DÜZEY", 12), {}, [in, level](const db::Record& r) {
         return in->names.code_text(2, level(r).toInt()).left(25);
       }},
      {column("EKGS", 4, right), {}, at("EKGS")},
      {column("OKUL ADI", 18), {}, cut("OKU_ADI", 40)},
      {column("FAKÜLTE ADI", 18), {}, cut("FAK_ADI", 40)},
      {column("BÖLÜM ADI", 18), {}, cut("BOL_ADI", 40)},
      {ui::unsorted(column("EG_KOD", 3, right)), {}, at("EGI_KOD")},
      {ui::unsorted(column("DDKT", 3, right)), {}, at("DKKT")},
      {ui::unsorted(column("DURUM", 14)), {}, at("DURUM")},
      {ui::unsorted(column("UH", 4, right)), {}, at("UNV_HAK")},
      {ui::unsorted(column("USRNAME", 8)), {}, at("USRNAME")},
      {ui::unsorted(column("KAY_TAR", 10, Qt::AlignLeft, "d06")), {}, date("KAY_TAR")},
      {ui::unsorted(column("KAD_HİZ_ADI", 20)), {}, [person, in](const db::Record& r) {
         const PersonColumns& p = person(r);
         return in->names.unit_path(p.kad_ana, p.kad_alt, p.kad_abd).left(60);
       }},
      {ui::unsorted(column("SNF", 3)), {}, at("SNF")},
  };

  // The choice functions below hold this bare pointer without owning the lists, so the lists must
  // outlive the declaration's use. When it is null, a choice offers its blank entry alone.
  const frame::CodeLists* lists = in->state.code_lists.get();
  // Returns a function that builds the entries when called. Code 0 is skipped in the group because
  // the blank entry in front already stands for it; any other code shows its number before the
  // text.
  auto codes = [lists](int group) {
    return [lists, group] {
      std::vector<frame::Choice> out{{0, QString()}};
      if (lists)
        for (const auto& c : frame::choices_of(lists->qq(group)))
          if (c.code.toInt() != 0) out.push_back({c.code, QStringLiteral("%1 %2").arg(c.code.toInt()).arg(c.text)});
      return out;
    };
  };
  // Works like codes but reads UNVQ; the condition that fetches KOD also drops a KOD of 0, the
  // blank entry's value.
  auto titles = [lists] {
    std::vector<frame::Choice> out{{0, QString()}};
    if (lists)
      for (int i = 0; i < lists->UNVQ.size(); ++i)
        if (int k = int(lists->UNVQ.number(i, QStringLiteral("KOD"))))
          out.push_back({k, QStringLiteral("%1 %2").arg(k).arg(lists->UNVQ.text(i, QStringLiteral("AD")))});
    return out;
  };
  // Keyed by text, unlike the two above: the value is the first three characters of MANA, while
  // the box shows it whole. An entry ABCDE is thus stored as ABC. Blank texts are skipped, since
  // the empty entry is already there.
  auto classes = [lists] {
    std::vector<frame::Choice> out{{QString(), QString()}};
    if (lists) {
      const frame::CodeList& l = lists->qq(98);
      for (int i = 0; i < l.size(); ++i)
        if (QString t = clip(l.text(i, QStringLiteral("MANA"))); !t.isEmpty()) out.push_back({t.left(3), t});
    }
    return out;
  };
  using FK = frame::FieldKind;
  // SIC_NUM and BIT_TAR, the two flagged true, are also the pair egitek_form sets to fetch a row.
  s.fields = {
      {"SIC_NUM", "Sicil No", 7, FK::Number, {}, true},
      {"BAS_TAR", "Başlama  Tarihi"},
      {"BIT_TAR", "Bitiş  Tarihi", 0, FK::Date, {}, true},
      {"EGI_KOD", "Eğitim  Düzeyi", 0, FK::Choice, codes(2)},
      {"OKU_ADI", "Okul  Adı"},
      {"FAK_ADI", "Fakülte  Adı"},
      {"BOL_ADI", "Bölüm  Adı"},
      {"SNF", "Eğitime bağlı hizmet sınıfı", 0, FK::Choice, classes},
      {"KIB_TAR", "Kuruma İbraz Tarihi"},
      {"DENK_TAR", "Denklik tarihi"},
      {"OKU_DENK", "Denk Okul"},
      {"BOL_DENK", "Denk Bölüm"},
      {"UNV_HAK", "Eğitime bağlı hak edilen unvan", 0, FK::Choice, titles},
      {"DURUM", "Durum"},
      {"EKGS", "Eğitime bağlı ek gösterge", 0, FK::Choice, codes(89)},
      {"YURT", "Eğitimi yurt dışında aldı", 0, FK::Check},
      {"HAZ", "Hazırlık sınıfını okudu", 0, FK::Check},
      {"DKKT", "Ek gösterge hesabında bu eğitim durumunu hesaba katma", 0, FK::Check},
  };

  // Reads in->filter at each load, so whatever before_fill last put there decides the rows.
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    return in->take(egitek_rows(db, state, in->filter, code));
  };
  // Has to run ahead of before_add, or it would wipe the failure recorded there. Clearing it also
  // keeps a failed add from stopping a later change.
  s.before_write = [in](db::Database& db, db::Record& row) {
    in->notices.clear();
    in->sequence_failure = 0;
  };
  // A change replaces the row: its number and HITAP record number stay as read.
  s.before_add = [in](db::Database& db, db::Record& row) {
    // A new row starts with no HITAP record number, even if the form was filled from another row's
    // values.
    row.set(QStringLiteral("HKAY_NUM"), 0);
    // This hook returns nothing, so a failed number is parked in sequence_failure and the write
    // hook returns it as the status.
    frame::ServerNumber n = frame::next_education_number(db);
    if (n.ok()) row.set(QStringLiteral("SAT_NUM"), n.value);
    else in->sequence_failure = n.code;
  };
  // Steps stop at the first failure, and the title is tried only after the message row has been
  // appended. A delete leaves early, so the title already in the cadre record stays as it is.
  s.write_hook = [in](db::Database& db, frame::WriteKind kind, const db::Record&, const db::Record& row) {
    if (kind == frame::WriteKind::remove) return int(db::status::ok);  // a delete sends no message
    if (in->sequence_failure != 0) return in->sequence_failure;
    EducationMessage m{schema::Fegi::from(row), {}};
    // Reads the person from the database by the row's number rather than from the loaded list,
    // which egitek_form does not fill.
    m.tc_11 = load_person_columns(db, m.row.SIC_NUM).tc_11();
    const frame::OutboxWriter& writer =
        kind == frame::WriteKind::add ? frame::outbox::egitek_add : frame::outbox::egitek_change;
    int st = frame::append_outbox_row(db, in->state, m.row.SIC_NUM, writer, education_layout(), m);
    if (st != db::status::ok) return st;
    return record_title_by_education(db, m.row, in->notices);
  };
  // Clears the notices once shown, so none appears again after the next write.
  s.after_write = [in](frame::Register&, frame::WriteKind, const db::Record&) {
    for (const QString& n : in->notices) ui::message(n);
    in->notices.clear();
  };
  s.decorate_form = [](frame::RegisterForm& form) {
    auto* numbers = new QLabel(&form);
    numbers->setObjectName(QStringLiteral("KIMLIK"));
    add_to_form(form, numbers);
    show_stamps(form);
    db::Database& db = form.logic().db();
    auto* lists = form.logic().state().code_lists.get();
    // Called with the person number on the form; 0 empties the label. The lambda holds db by
    // reference, so the database must outlive the form.
    show_person_on_form(form, [numbers, &db, lists](qint64 n) {
      if (!n) {
        numbers->clear();
        return;
      }
      const PersonColumns p = load_person_columns(db, n);
      DisplayNames names(db, lists);
      // Both values go into one arg call, so a % sign in the first cannot be taken for the second
      // placeholder.
      numbers->setText(QStringLiteral("TC No: %1   Kadro unvanı: %2").arg(p.tc_number, names.title_name(p.cadre_title)));
    });
    // In a change the cursor starts at the first field after the person number. The null test
    // covers a form that lacks the field.
    if (!form.adding())
      if (QWidget* w = form.field(QStringLiteral("BAS_TAR"))) w->setFocus();
  };
  return s;
}

// Takes the rows it is given, so the caller decides what is exported and in which order.
sheet::ListExport egitek_sheet(EgitekInput& in, const std::vector<db::Record>& rows) {
  std::vector<sheet::ListColumn> cols = {{"SİCİL", 4, sheet::HAlign::Right}, {"UNVANI", 14}, {"AD-SOYAD", 14},
                                         {"MEZ-TAR", 8},  {"", 8},  {"OKUL ADI", 15}, {"FAKÜLTE ADI", 15},
                                         {"BÖLÜM ADI", 17}, {"KADRO BİRİMİ", 20}};
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  for (const db::Record& r : rows) {
    const schema::Fegi f = schema::Fegi::from(r);
    const PersonColumns& p = in.person(f.SIC_NUM);
    // The nine values must keep the order of cols above; the fifth, under an empty heading, is the
    // level's text. Names go out whole here, without the 40 and 45 character cuts of the screen
    // list.
    out.push_back({f.SIC_NUM, in.names.title_name(p.duty_title), p.full_name(), date_cell(f.BIT_TAR),
                   in.names.code_text(2, int(f.EGI_KOD)), f.OKU_ADI, f.FAK_ADI, f.BOL_ADI,
                   in.names.unit_path(p.kad_ana, p.kad_alt, p.kad_abd)});
  }
  sheet::ListExport list = person_list_sheet(QStringLiteral("PERSONEL EĞİTİM LİSTESİ"), std::move(cols), std::move(out));
  list.title_width = list.bordered_width = 8;  // the cadre unit stands outside, in I
  person_register_page(list);
  return list;
}

// ---------------------------------------------------------------- the screen

namespace {

// The schooling's years, shown and counted from its two dates.
std::vector<RowPeriod> egitek_periods() { return {{QStringLiteral("BAS_TAR"), QStringLiteral("BIT_TAR")}}; }

// Adds the filter row, the staff choice and the export to the person register. Its in_ is the same
// object the declaration's hooks hold, which is how the boxes reach the load.
class EgitekScreen : public PersonRegisterScreen {
 public:
  // in is copied for egitek_decl and moved only into in_. Bases are initialised before members, so
  // the move cannot empty it too early.
  EgitekScreen(std::shared_ptr<EgitekInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(egitek_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Stands in for group 2 when there are no code lists; static, so a reference to it stays valid
    // after the constructor.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    filter_row()->addWidget(new QLabel(QStringLiteral("EĞİTİM DÜZEYİ"), this));
    level_ = frame::code_filter(this, QStringLiteral("EGI_KOD"), lists ? lists->qq(2) : none);
    filter_row()->addWidget(level_);
    filter_row()->addWidget(new QLabel(QStringLiteral("Okul Adı"), this));
    school_ = new QComboBox(this);
    school_->setObjectName(QStringLiteral("OKU_ADI"));
    school_->setEditable(true);
    // Typed text is used as a filter but does not join the drop-down entries.
    school_->setInsertPolicy(QComboBox::NoInsert);
    school_->addItem(QString());
    if (lists)
      for (int i = 0; i < lists->qq(50).size(); ++i)
        if (QString t = lists->qq(50).text(i, QStringLiteral("MANA")); !t.isEmpty()) school_->addItem(t);
    school_->lineEdit()->setObjectName(QStringLiteral("OKU_ADI"));
    filter_row()->addWidget(school_, 1);
    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(QStringLiteral("Personel seçimi"), this));
    staff_ = new QButtonGroup(this);
    const char* texts[] = {"Tümü", "Akademik", "İdari"};
    const char* labels[] = {"TUMU", "AKADEMIK", "IDARI"};
    // The button ids 0, 1 and 2 are cast to StaffKind in before_fill, so these texts must keep the
    // order of that enum.
    for (int i = 0; i < 3; ++i) {
      auto* b = new QRadioButton(QString::fromUtf8(texts[i]), this);
      b->setObjectName(QString::fromLatin1(labels[i]));
      staff_->addButton(b, i);
      choice->addWidget(b);
    }
    // One button has to be checked from the start: with none, checkedId would give -1, which is no
    // StaffKind.
    staff_->button(0)->setChecked(true);
    abroad_ = new QCheckBox(QStringLiteral("Yurt dışı eğitimleri göster"), this);
    abroad_->setObjectName(QStringLiteral("YURT"));
    working_ = new QCheckBox(QStringLiteral("Sadece çalışan personeli göster"), this);
    working_->setObjectName(QStringLiteral("CALISAN"));
    working_->setChecked(true);
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("ADSOY"));
    choice->addWidget(abroad_);
    choice->addWidget(working_);
    choice->addWidget(name_, 1);
    // The cast is unchecked and relies on the base screen's layout being a box layout. Index 1
    // places the row after the first item.
    static_cast<QBoxLayout*>(layout())->insertLayout(1, choice);
    auto* sheet_button = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    button_row()->insertWidget(3, sheet_button);
    connect(sheet_button, &QPushButton::clicked, this, [this] { export_sheet(); });
    // Set here rather than in egitek_decl, because the export needs the screen's shown rows.
    own_decl().print = [this](frame::RegisterScreen&) { export_sheet(); };
    add_screen_button(*this, QStringLiteral("BKADRO"), QStringLiteral("Kadro"), QStringLiteral("qpr"));
    add_screen_button(*this, QStringLiteral("BSICOZ"), QStringLiteral("Sicil Ozeti"), QStringLiteral("sicoz"), true);
    // Copies all six filter values afresh, so a cleared box also clears its old filter before the
    // next load.
    before_fill = [this] {
      in_->filter.sic_num = sic_num();
      in_->filter.level = ui::chosen_code(level_);
      in_->filter.school = school_->currentText();
      in_->filter.staff = StaffKind(staff_->checkedId());
      in_->filter.abroad_only = abroad_->isChecked();
      in_->filter.working_only = working_->isChecked();
      // this-> is needed because the constructor's parameter of the same name hides the method,
      // and the lambda does not capture it.
      name_->setText(sic_num() ? load_person_columns(this->context().db, sic_num()).full_name() : QString());
      return true;
    };
  }

 private:
  // Static, since it is called for the base's arguments, before the screen itself exists.
  static PersonRegisterOptions options() {
    PersonRegisterOptions o;
    o.own_procedure = QStringLiteral("egitek");
    o.change_right_before_form = true;
    o.periods = egitek_periods();
    return o;
  }
  // Exports the rows the list shows at that moment, with no new query.
  void export_sheet() { save_list_sheet(egitek_sheet(*in_, shown_rows(*this)), "egitek"); }

  std::shared_ptr<EgitekInput> in_;
  QComboBox* level_ = nullptr;
  QComboBox* school_ = nullptr;
  QButtonGroup* staff_ = nullptr;
  QCheckBox *abroad_ = nullptr, *working_ = nullptr;
  QLabel* name_ = nullptr;
};

}  // namespace

void egitek(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<EgitekInput>(context.db, context.state);
  EgitekScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

// Mode 2 changes an existing row; any other mode adds one, and then the date and person passed in
// are not used.
bool egitek_form(frame::ScreenContext& context, int mode, const QDate& bit_tar, int egi_kod, qint64 sic_num) {
  (void)egi_kod;  // the key is the person and the graduation date
  auto in = std::make_shared<EgitekInput>(context.db, context.state);
  frame::RegisterDecl decl = egitek_decl(in);
  // Uses the same date pair as EgitekScreen's options, and completes the declaration before the
  // Register is built from it.
  refuse_rows_of_nobody(decl, egitek_periods());
  frame::Register logic(decl, context.db, context.state);
  db::Record row = logic.new_row();
  const bool adding = mode != 2;
  if (!adding) {
    row.set(QStringLiteral("SIC_NUM"), sic_num);
    row.set(QStringLiteral("BIT_TAR"), bit_tar);
    // get fills the rest of the row from the two key values set above. If it fails, no form opens,
    // and the caller sees the same false as for a form closed without writing.
    if (context.db.get(row) != db::status::ok) return false;
  }
  frame::RegisterForm form(logic, row, adding, context.parent);
  form.exec();
  return form.written();
}

}  // namespace person

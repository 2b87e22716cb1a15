/*
 * Lists, edits and exports the 13/b-4 assignments. A fill starts in the screen, which copies its
 * filter widgets into the shared input; the unit or number then narrows the SQL, and the other
 * filters are applied in memory to the joined rows. The register declaration, the list colours and
 * the workbook all draw on the same entry built from a row, so screen and export show the same
 * names and units. Adds, changes and deletes run through the register, whose write hook appends
 * the outbox message. The input is held by shared pointer because the declaration's callbacks and
 * the screen both use it.
 */
#include "assignments/pgor13b.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/register_frame.h"
#include "assignments/messages.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/outbox.h"
#include "platform/ui/list_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "platform/text/pictures.h"

namespace assignments {

namespace {

// Moves a form field into a row of its own so that displays can stand beside it.
QHBoxLayout* row_around(frame::RegisterForm& form, QWidget* field) {
  // The form may hold several form layouts, so each is asked for the field's position; a negative
  // row means the field is not directly in that one.
  for (QFormLayout* fl : form.findChildren<QFormLayout*>()) {
    int at = -1;
    QFormLayout::ItemRole role;
    fl->getWidgetPosition(field, &at, &role);
    if (at < 0) continue;
    // Takes out and deletes only the layout item. The widget lives on and goes into the new row,
    // which is then put back at the same position and role, so the prompt beside it stays where it
    // was.
    delete fl->takeAt(fl->indexOf(field));
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    fl->setLayout(at, role, row);
    return row;
  }
  // Also reached when the field was already moved into a row, since the form layout then holds
  // that row and not the field. Callers must test for null.
  return nullptr;
}

const QString pgor13b_title = QStringLiteral("  GÖREVLENDİRME ( 202 - pgor13b ) HK:");
// The same number as import13b_rights_group, so the import and this register ask for the same
// right.
constexpr int rights_group = 49;

// Applies the conditions that the SQL leaves out, and does so for a search by number too: a person
// outside the title range is dropped even when asked for directly. An unticked box sets no
// condition; a ticked one asks for the value 1. Visibility for the logged-in user has the last
// word.
bool admitted(const AssignmentFilter& f, const frame::LoginState& state, const schema::Pgor13b& g,
              const person::PersonColumns& p) {
  if (f.full_time && g.TZ != 1) return false;
  if (f.keeps_duties && g.AGU != 1) return false;
  if (f.some_days && g.HBG != 1) return false;
  auto inside = [&](const QDate& d) { return d.isValid() && d >= f.from && d <= f.to; };
  if (f.dates && !(inside(g.BAS_TAR) && inside(g.BIT_TAR))) return false;
  if (p.cadre_title < f.title_low || p.cadre_title > f.title_high) return false;
  return person::person_visible(state, p);
}

}  // namespace

// Gives 3 for an assignment that is over or has no end date, 2 for one in its last ten days and 1
// otherwise. With an end of 20 March, 10 March gives 1, 11 to 20 March give 2, and 21 March gives
// 3, so the end day itself still counts as running.
int assignment_style(const QDate& end, const QDate& today) {
  if (!end.isValid() || end < today) return 3;
  if (today >= end.addDays(-9)) return 2;
  return 1;
}

// A person's number wins over the unit, and with neither the whole table is read. Each placeholder
// is added to the text together with its bind, so the two always match. The alias r has to be the
// one that rows_with_persons gives the assignment table.
QString assignment_rows_tail(const AssignmentFilter& f, db::Binds& binds) {
  QString tail;
  if (f.sic_num != 0) {
    tail = QStringLiteral("WHERE r.SIC_NUM = :sic ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  } else if (f.ana != 0) {
    tail = QStringLiteral("WHERE r.GOR_ANA = :ana");
    binds.emplace_back(QStringLiteral(":ana"), qint64(f.ana));
    // A level of 0 means the whole unit above it. Unit 12/3/0 asks for GOR_ANA 12 and GOR_ALT 3
    // and leaves GOR_ABD open.
    if (f.alt != 0) {
      tail += QStringLiteral(" AND r.GOR_ALT = :alt");
      binds.emplace_back(QStringLiteral(":alt"), qint64(f.alt));
    }
    if (f.abd != 0) {
      tail += QStringLiteral(" AND r.GOR_ABD = :abd");
      binds.emplace_back(QStringLiteral(":abd"), qint64(f.abd));
    }
    tail += QStringLiteral(" ORDER BY r.GOR_ANA, r.GOR_ALT, r.GOR_ABD, r.SIC_NUM");
  } else {
    tail = QStringLiteral("ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST");
  }
  return tail;
}

// The status goes straight to the caller through code; it is not examined here, so the caller must
// check it before relying on the rows.
std::vector<person::PersonRow> assignment_rows(Pgor13bInput& in, int* code) {
  const AssignmentFilter& f = in.filter;
  db::Binds binds;
  const QString tail = assignment_rows_tail(f, binds);
  std::vector<person::PersonRow> rows = person::rows_with_persons(in.db, schema::Pgor13b::def(), tail, binds, code);
  // Each row needs its person set, because the filter reads the cadre title and visibility from
  // it.
  std::erase_if(rows, [&](const person::PersonRow& r) {
    return !admitted(f, in.state, schema::Pgor13b::from(r.row), *r.person);
  });
  return rows;
}

// Turns codes into the texts that the list and the workbook show. The row itself stays in the
// entry, so dates and numbers can still be used as values, and the names are cut to fixed lengths.
AssignmentEntry Pgor13bInput::entry(const db::Record& r) {
  AssignmentEntry e;
  e.row = schema::Pgor13b::from(r);
  const person::PersonColumns& p = person_of(r);
  // Only the value 1 gives an X, the same test that the check box filters use.
  auto mark = [](qint64 v) { return v == 1 ? QStringLiteral("X") : QString(); };
  e.ST = p.mark();
  e.TZ = mark(e.row.TZ);
  e.AGU = mark(e.row.AGU);
  e.HBG = mark(e.row.HBG);
  e.UNV_ADI = names.title_name(p.cadre_title).left(30);
  e.AD_SOY = p.full_name().left(45);
  e.GOR_HIZ = names.unit_path(int(e.row.GOR_ANA), int(e.row.GOR_ALT), int(e.row.GOR_ABD)).left(60);
  e.KAD_HIZ = names.unit_path(int(e.row.KAD_ANA), int(e.row.KAD_ALT), int(e.row.KAD_ABD)).left(60);
  e.style = assignment_style(e.row.BIT_TAR, today);
  return e;
}

frame::RegisterDecl pgor13b_decl(std::shared_ptr<Pgor13bInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Pgor13b::def();
  s.title = pgor13b_title;
  s.rights_group = rights_group;
  s.whole_university_only = true;
  s.select_last_after_fill = true;
  s.stamp = false;
  // Holds the entry of the row asked for last. Several columns of one row need the same entry, and
  // building it means looking up the person, the title and two unit paths, so neighbouring cells
  // share one result.
  auto last = std::make_shared<std::pair<QVariantList, AssignmentEntry>>();
  auto entry = [in, last](const db::Record& r) -> const AssignmentEntry& {
    // The empty test matters at the start: a record without values would equal the initial empty
    // key and get an entry that was never built.
    if (last->first != r.values || last->first.isEmpty()) *last = {r.values, in->entry(r)};
    return last->second;
  };
  // Makes a column reader from a pointer to an entry field. The value is copied into the QVariant
  // at once, so it does not matter that the next row replaces the entry behind the reference.
  auto text = [entry](QString AssignmentEntry::*m) {
    return [entry, m](const db::Record& r) { return QVariant(entry(r).*m); };
  };
  auto at = [](const char* c) { return person::column_value(schema::Pgor13b::def(), c); };
  using ui::column;
  using ui::unsorted;
  // Sort keys shared by neighbouring columns: a click on days, months or years sorts by years
  // first, then months, then days, so the result follows the length of the assignment.
  const QStringList by_length = {QStringLiteral("YIL"), QStringLiteral("AY"), QStringLiteral("GUN")};
  const QStringList by_duty_unit = {QStringLiteral("GOR_ANA"), QStringLiteral("GOR_ALT"), QStringLiteral("GOR_ABD")};
  const QStringList by_cadre_unit = {QStringLiteral("KAD_ANA"), QStringLiteral("KAD_ALT"), QStringLiteral("KAD_ABD")};
  // The list colouring addresses these columns by position, so inserting or moving one among the
  // first nine means changing the bounds there as well.
  s.columns = {
      {unsorted(column("", 1)), {}, text(&AssignmentEntry::ST)},
      {unsorted(column("T", 1)), {}, text(&AssignmentEntry::TZ)},
      {unsorted(column("A", 1)), {}, text(&AssignmentEntry::AGU)},
      {unsorted(column("H", 1)), {}, text(&AssignmentEntry::HBG)},
      {column("SIC_NUM", 6, Qt::AlignRight), {}, at("SIC_NUM")},
      {column("GOR_UNV_ADI", 14), {}, text(&AssignmentEntry::UNV_ADI)},
      {column("AD- SOYAD", 20), {}, text(&AssignmentEntry::AD_SOY)},
      {column("BAS_TAR", 10, Qt::AlignLeft, "d06"), {}, at("BAS_TAR")},
      {column("BIT_TAR", 10, Qt::AlignLeft, "d06"), {}, at("BIT_TAR")},
      {column("G", 2, Qt::AlignRight), {}, at("GUN"), by_length},
      {column("A", 2, Qt::AlignRight), {}, at("AY"), by_length},
      {column("Y", 2, Qt::AlignRight), {}, at("YIL"), by_length},
      {column("", 3, Qt::AlignRight), {}, at("GOR_ANA"), by_duty_unit},
      {column("", 3, Qt::AlignRight), {}, at("GOR_ALT"), by_duty_unit},
      {column("", 3, Qt::AlignRight), {}, at("GOR_ABD"), by_duty_unit},
      {column("GÖREV YERİ", 24), {}, text(&AssignmentEntry::GOR_HIZ), by_duty_unit},
      {column("", 3, Qt::AlignRight), {}, at("KAD_ANA"), by_cadre_unit},
      {unsorted(column("", 3, Qt::AlignRight)), {}, at("KAD_ALT")},
      {unsorted(column("", 3, Qt::AlignRight)), {}, at("KAD_ABD")},
      {unsorted(column("KADRO YERİ", 24)), {}, text(&AssignmentEntry::KAD_HIZ)},
  };

  const frame::CodeLists* lists = in->state.code_lists.get();
  // One list stands for three columns of the table. The field is named after the first of them,
  // which is why the form code below finds it as KAD_ANA or GOR_ANA.
  auto place = [lists](const char* prompt, const char* a, const char* b, const char* c) {
    frame::RegisterField f = person::unit_triple_field(a, b, c);
    f.column = QString::fromLatin1(a);
    f.prompt = QString::fromUtf8(prompt);
    f.width = 40;
    f.kind = frame::FieldKind::Choice;
    // The choices are fetched when the form asks for them. The lambda holds a plain pointer, so
    // the code lists of the login state have to outlive the form; without lists a null pointer is
    // passed on.
    f.choices = [lists] { return person::unit_choices(lists ? &lists->HIZ123Q : nullptr, "HIZ_ADI"); };
    return f;
  };
  using FK = frame::FieldKind;
  frame::RegisterField number = frame::register_field("SIC_NUM", "Sicil No .........................", 6, FK::Number);
  // Person and start date identify an assignment, so neither may change once the row exists.
  number.key_locked_on_change = true;
  frame::RegisterField start = frame::register_field("BAS_TAR", "Başlama  Tarihi  ..........", 0, FK::Date);
  start.key_locked_on_change = true;
  auto how = [](const char* column, const char* prompt) {
    frame::RegisterField f = frame::register_field(column, prompt, 0, FK::Check);
    f.area = QStringLiteral("Ne Şekilde Görevlendirildi ");
    return f;
  };
  s.fields = {
      number,
      start,
      frame::register_field("BIT_TAR", "Bitiş  Tarihi .............. :", 0, FK::Date),
      frame::register_field("GUN", "Görev Süresi ...........", 2, FK::Number),
      frame::register_field("AY", "", 2, FK::Number),
      frame::register_field("YIL", "( Gün - Ay - Yıl )", 2, FK::Number),
      frame::register_field("OLR_TAR", "Olur tarih ve sayı .........................", 0, FK::Date),
      frame::register_field("OLR_SAY", "", 20),
      how("TZ", " Tam zamanlı "),
      how("AGU", " Asli görevleri uhdesinde"),
      how("HBG", " Haftanın belirli günleri"),
      place("Kadro Birimi .........................", "KAD_ANA", "KAD_ALT", "KAD_ABD"),
      place("Görev Birimi .........................", "GOR_ANA", "GOR_ALT", "GOR_ABD"),
  };
  s.focus_on_change = QStringLiteral("BIT_TAR");
  // Nothing happens while the number or the start is missing.
  s.refuse_quietly = [](const db::Record& row, bool) {
    return row.value(QStringLiteral("SIC_NUM")).toLongLong() == 0 || !row.value(QStringLiteral("BAS_TAR")).toDate().isValid();
  };
  s.add_right = frame::RightCheck::after_entries;
  s.change_right = frame::RightCheck::after_entries;
  // After an add only the person goes; the next one shares the rest.
  s.next_after_add = [](db::Record& row) { row.set(QStringLiteral("SIC_NUM"), qint64(0)); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  s.write_hook = [in](db::Database& db, frame::WriteKind kind, const db::Record& as_read, const db::Record& row) {
    AssignmentMessage m;
    // A delete reports the row as it was read; an add or a change reports the row as written.
    m.row = schema::Pgor13b::from(kind == frame::WriteKind::remove ? as_read : row);
    const person::PersonColumns p = person::load_person_columns(db, m.row.SIC_NUM);
    m.tc = p.tc_11();
    // Someone without an active record is reported with title 0, even if the loaded columns carry
    // one.
    m.duty_title = p.active() ? p.duty_title : 0;
    const frame::OutboxWriter& w = kind == frame::WriteKind::add      ? frame::outbox::pgor13b_add
                                   : kind == frame::WriteKind::change ? frame::outbox::pgor13b_change
                                                                      : frame::outbox::pgor13b_delete;
    // The status of the outbox write is handed back to the register, since message and change
    // belong to one unit of work.
    return frame::append_outbox_row(db, in->state, m.row.SIC_NUM, w, assignment_layout(), m);
  };
  s.load = [in](db::Database&, const frame::LoginState&, int* code) { return in->take(assignment_rows(*in, code)); };
  // Nothing is loaded at opening; the first fill needs the filter that the screen gathers.
  s.load_on_open = false;
  s.decorate_form = [in](frame::RegisterForm& form) {
    auto* number = qobject_cast<QLineEdit*>(form.field(QStringLiteral("SIC_NUM")));
    auto* cadre = qobject_cast<QComboBox*>(form.field(QStringLiteral("KAD_ANA")));
    if (!number || !cadre) return;
    // The person's name and duty title, each on its own label beside the number.
    if (QHBoxLayout* row = row_around(form, number)) {
      auto* name = new QLabel(&form);
      name->setObjectName(QStringLiteral("ADSOY"));
      auto* title = new QLabel(&form);
      title->setObjectName(QStringLiteral("UNVAN"));
      row->addWidget(name, 2);
      row->addWidget(title, 2);
      // Looks the person up again on each call. An empty or non-numeric entry converts to 0 and
      // clears both labels without a query.
      auto show = [in, number, name, title] {
        const qint64 n = number->text().trimmed().toLongLong();
        frame::Lookups l(in->db, nullptr);
        name->setText(n ? l.person_full_name(n) : QString());
        title->setText(n ? l.person_duty_title_name(n) : QString());
      };
      QObject::connect(number, &QLineEdit::editingFinished, &form, show);
      // Clears the labels at the first keystroke, so the old person's name never stands beside a
      // new number; they fill again when editing is finished.
      QObject::connect(number, &QLineEdit::textChanged, &form, [name, title] {
        name->clear();
        title->clear();
      });
      // A change opens with its number already in place, and no edit would trigger the lookup.
      if (!form.adding()) show();
    }
    // The three codes of the chosen unit beside each unit list.
    for (const char* unit : {"KAD", "GOR"}) {
      const QString prefix = QString::fromLatin1(unit);
      auto* drop = qobject_cast<QComboBox*>(form.field(prefix + QStringLiteral("_ANA")));
      QHBoxLayout* row = drop ? row_around(form, drop) : nullptr;
      if (!row) continue;
      std::vector<QLineEdit*> codes;
      for (const char* level : {"_ANA_KOD", "_ALT_KOD", "_ABD_KOD"}) {
        auto* e = new QLineEdit(&form);
        e->setObjectName(prefix + QString::fromLatin1(level));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 3 + 12);
        row->addWidget(e);
        codes.push_back(e);
      }
      auto show_codes = [drop, codes] {
        const qint64 c = drop->currentIndex() >= 0 ? drop->currentData().toLongLong() : 0;
        // The choice packs the three levels into one number with three digits each for the lower
        // two. 12003004 gives 12, 3 and 4; without a selection all three show 0.
        const qint64 parts[] = {c / 1000000, c / 1000 % 1000, c % 1000};
        for (int i = 0; i < 3; ++i) codes[i]->setText(QString::number(parts[i]));
      };
      QObject::connect(drop, &QComboBox::currentIndexChanged, &form, show_codes);
      // The list may already have its value, and the signal only reports later changes.
      show_codes();
    }
    // From here on only an add is concerned: a change keeps the cadre unit stored with the
    // assignment.
    if (!form.adding()) return;
    // The cadre unit of the person, active or a leaver, when the number is accepted.
    QObject::connect(number, &QLineEdit::editingFinished, &form, [in, number, cadre] {
      const qint64 n = number->text().trimmed().toLongLong();
      if (!n) return;
      const person::PersonColumns p = person::load_person_columns(in->db, n);
      // Without a cadre record there is no unit to propose, so the present choice stays.
      if (p.cadre_source == 0) return;
      // A unit missing from the list gives -1 and leaves the choice alone. Setting the index also
      // refreshes the three code fields through their signal.
      if (int i = cadre->findData(person::unit_choice_code(p.kad_ana, p.kad_alt, p.kad_abd)); i >= 0) cadre->setCurrentIndex(i);
    });
  };
  return s;
}

// Builds the workbook in memory and saves nothing. Rows 1 to 3 carry the title and date, row 4 the
// headings, and the entries follow from row 5 in the order given.
sheet::Workbook assignment13b_sheet(const std::vector<AssignmentEntry>& rows, const QDate& today) {
  using sheet::Edge;
  using sheet::HAlign;
  using sheet::Range;
  sheet::Workbook wb;
  sheet::Worksheet& s = wb.sheet();
  s.page().orientation = sheet::Orientation::Landscape;
  wb.set_caption(QStringLiteral("13B GÖREVLENDİRME LİSTESİ"));
  s.page().set_margins(0);
  s.show_gridlines(false);
  const int n = int(rows.size());
  s.font_name(Range(1, 1, 2 * n + 5, 10), QStringLiteral("Tahoma"));
  s.font_size(Range(1, 1, 2 * n + 5, 10), 7);
  s.merge("A1:J1");
  s.merge("A2:J2");
  s.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  s.set(2, 1, "13B GÖREVLENDİRME LİSTESİ");
  s.h_align("A1:J2", HAlign::Center);
  s.set(3, 10, text::day_month_year(today));
  s.border("A3:J3", Edge::Bottom);
  const char* heads[] = {"SİCİL", "ÜNVAN", "AD-SOYAD", "BAŞ.TAR", "BİT.TAR", "GÜN", "AY", "YIL", "KADRO BİRİMİ",
                         "GÖREVLENDİRİLDİĞİ BİRİMİ"};
  // The widths and the headings above go by position, ten of each for columns A to J.
  const double widths[] = {5, 16, 18, 7, 7, 3, 3, 3, 23, 33};
  for (int c = 1; c <= 10; ++c) {
    s.column_width(Range(1, c), widths[c - 1]);
    s.set(4, c, QString::fromUtf8(heads[c - 1]));
  }
  s.border("A4:J4", Edge::Bottom);
  s.border("A4:H4", Edge::Left);
  s.border("H4", Edge::Right);
  // A zero or a missing date becomes an empty cell, so an unset duration does not print as 0.
  auto number = [](qint64 v) { return v ? sheet::CellValue(double(v)) : sheet::CellValue(); };
  auto date = [](const QDate& d) { return d.isValid() ? sheet::CellValue(text::day_month_year(d)) : sheet::CellValue(); };
  for (int i = 0; i < n; ++i) {
    const AssignmentEntry& e = rows[size_t(i)];
    const int r = 5 + i;
    s.set(r, 1, double(e.row.SIC_NUM));
    s.set(r, 2, e.UNV_ADI);
    s.set(r, 3, e.AD_SOY);
    s.set(r, 4, date(e.row.BAS_TAR));
    s.set(r, 5, date(e.row.BIT_TAR));
    s.set(r, 6, number(e.row.GUN));
    s.set(r, 7, number(e.row.AY));
    s.set(r, 8, number(e.row.YIL));
    s.set(r, 9, e.KAD_HIZ);
    s.set(r, 10, e.GOR_HIZ);
  }
  // With no rows the ranges below would end in row 4, before their first row 5.
  if (n > 0) {
    s.h_align(Range(5, 1, 4 + n, 1), HAlign::Right);
    // Covers columns 2 to 5 in one go; the next line must come after it to turn the two date
    // columns back to the right.
    s.h_align(Range(5, 2, 4 + n, 5), HAlign::Left);
    s.h_align(Range(5, 4, 4 + n, 5), HAlign::Right);
    s.h_align(Range(5, 6, 4 + n, 8), HAlign::Right);
    s.border(Range(5, 1, 4 + n, 10), Edge::Left);
    s.border(Range(5, 10, 4 + n, 10), Edge::Right);
    // Closes the table under the last entry: with three entries that is row 7.
    s.border(Range(4 + n, 1, 4 + n, 10), Edge::Bottom);
  }
  return wb;
}

// ---------------------------------------------------------------- the screen

namespace {

// Adds the unit, title, kind and date filters, the export and the row colours to the shared person
// register.
class Pgor13bScreen : public person::PersonRegisterScreen {
 public:
  // The base class is built first and takes its own copy of the pointer, so moving it into in_
  // afterwards is harmless.
  Pgor13bScreen(std::shared_ptr<Pgor13bInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(pgor13b_decl(in), options(), context, context.parent), in_(std::move(in)) {
    own_decl().popup = [](frame::RegisterScreen&, int, const QPoint&) {};
    build_filters();
    frame::add_sheet_button(*this, [this] { save(); });
    person::add_person_search_button(*this, QStringLiteral("Personel Bulma"));
    list()->list()->background = [this](int row, int column) -> QColor {
      // Colours only SIC_NUM to BIT_TAR, columns 4 to 8 counted from 0; the marks before them and
      // the durations and units after them get no colour from here.
      if (column < 4 || column > 8) return {};
      const db::Record* r = record_at(row);
      if (!r) return {};
      // Yellow marks an assignment in its last days and red one that has ended or has no end date,
      // as assignment_style() decides.
      switch (in_->entry(*r).style) {
        case 2: return QColor(255, 255, 185);
        case 3: return QColor(255, 134, 134);
        default: return QColor(Qt::white);
      }
    };
    before_fill = [this] { return gather(); };
  }

 private:
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.long_popup = false;
    o.number_caption = QStringLiteral("Sicil  ......");
    o.own_procedure = QStringLiteral("pgor13b");
    return o;
  }
  void save() {
    std::vector<AssignmentEntry> rows;
    // Exports the rows the list shows, in that order, without reading the database again.
    for (const db::Record& r : person::shown_rows(*this)) rows.push_back(in_->entry(r));
    sheet::SaveResult r = sheet::save_and_open(assignment13b_sheet(rows, in_->today), QStringLiteral("pgor13b"));
    if (!r.ok()) ui::message(r.error);
  }
  // Builds the filter in a local copy and hands it over only when both dates could be read, so a
  // bad date leaves the previous filter untouched.
  bool gather() {
    AssignmentFilter f;
    f.sic_num = sic_num();
    // Same packing as in the form: 12003000 becomes 12/3/0. With nothing selected all three are 0,
    // which sets no unit condition.
    const qint64 u = unit_->currentIndex() >= 0 ? unit_->currentData().toLongLong() : 0;
    f.ana = int(u / 1000000);
    f.alt = int(u / 1000 % 1000);
    f.abd = int(u % 1000);
    f.title_low = ui::chosen_code(low_);
    f.title_high = ui::chosen_code(high_);
    f.full_time = tz_->isChecked();
    f.keeps_duties = agu_->isChecked();
    f.some_days = hbg_->isChecked();
    f.dates = dates_->isChecked();
    // Both dates must be readable even when the date box is not ticked.
    if (!ui::read_date_entry(from_, QStringLiteral("başlangıç tarihi"), &f.from) ||
        !ui::read_date_entry(to_, QStringLiteral("bitiş tarihi"), &f.to))
      return false;
    in_->filter = f;
    return true;
  }
  void build_filters() {
    auto* panel = new QWidget(this);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    const frame::CodeLists* lists = context().state.code_lists.get();
    unit_ = new QComboBox(panel);
    unit_->setObjectName(QStringLiteral("HQUE"));
    for (const frame::Choice& c : person::unit_choices(lists ? &lists->HQUE : nullptr, "HIZ_KOD")) unit_->addItem(c.text, c.code);
    auto title_drop = [panel, lists](const char* name, bool last) {
      auto* d = new QComboBox(panel);
      d->setObjectName(QString::fromLatin1(name));
      if (lists)
        for (int i = 0; i < lists->UNVQ.size(); ++i)
          d->addItem(lists->UNVQ.text(i, "AD"), int(lists->UNVQ.number(i, "KOD")));
      // The first entry is the empty one: the range opens on the second and the last.
      d->setCurrentIndex(last ? d->count() - 1 : std::min(1, d->count() - 1));
      return d;
    };
    low_ = title_drop("UNV1", false);
    high_ = title_drop("UNV2", true);
    auto check = [panel](const char* name, const char* text) {
      auto* b = new QCheckBox(QString::fromUtf8(text), panel);
      b->setObjectName(QString::fromLatin1(name));
      return b;
    };
    tz_ = check("TZ", " Tam zamanlı");
    agu_ = check("AGU", " Asli görevleri uhdesinde");
    hbg_ = check("HBG", " Haftanın belirli günleri");
    dates_ = check("TARIH", " Başlama veya bitiş aşağıdaki tarihler arasında olan personeli bul..");
    // The period opens on the 365 days up to today.
    from_ = ui::date_entry(panel, QStringLiteral("TAR1"), in_->today.addDays(-365));
    to_ = ui::date_entry(panel, QStringLiteral("TAR2"), in_->today);
    auto* r1 = new QHBoxLayout;
    r1->addWidget(new QLabel(QStringLiteral("Birim  ......"), panel));
    r1->addWidget(unit_, 1);
    r1->addWidget(new QLabel(QStringLiteral("Unvan ..."), panel));
    r1->addWidget(low_, 1);
    r1->addWidget(new QLabel(QStringLiteral("< -- >"), panel));
    r1->addWidget(high_, 1);
    v->addLayout(r1);
    auto* r2 = new QHBoxLayout;
    r2->addWidget(tz_);
    r2->addWidget(agu_);
    r2->addWidget(hbg_);
    r2->addWidget(dates_);
    r2->addWidget(from_);
    r2->addWidget(to_);
    v->addLayout(r2);
    v->addWidget(new QLabel(QStringLiteral("X : Personel ayrılmış durumda .."), panel));
    filter_row()->addWidget(panel, 1);
  }

  // Shared with the callbacks of the declaration: the filter that gather() puts here is the one
  // the next load reads.
  std::shared_ptr<Pgor13bInput> in_;
  QComboBox *unit_ = nullptr, *low_ = nullptr, *high_ = nullptr;
  QCheckBox *tz_ = nullptr, *agu_ = nullptr, *hbg_ = nullptr, *dates_ = nullptr;
  QLineEdit *from_ = nullptr, *to_ = nullptr;
};

}  // namespace

// The input is created per call, so filters do not carry over from one opening of the screen to
// the next.
void pgor13b(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<Pgor13bInput>(context.db, context.state);
  Pgor13bScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

}  // namespace assignments

/*
 * Keeps the register of people who stood in for the rectorate: a filtered list, a form to add and
 * change rows, and a spreadsheet. The widgets and the query meet in one shared PrvInput: before a
 * fill the screen copies its widgets into the filter, and the load function of the declaration
 * reads that same filter to build the query. Cell texts and form choices come from closures set up
 * with the declaration. The sheet is made from the rows on show, not from a new query.
 */
#include "assignments/prv.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/text/text_utils.h"
#include "assignments/assignment_sheets.h"
#include "assignments/where.h"
#include "frame/code_lists.h"
#include "person/registry_number.h"
#include "platform/db/status.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "platform/text/pictures.h"

namespace assignments {

namespace {

const QString prv_title = QStringLiteral("                        REKTÖRLÜĞE VEKALET EDENLER   ( 199 - prv )");
const QString prv_caption = QStringLiteral("REKTÖRLÜĞE VEKALET EDENLER");
constexpr int rights_group = 44;

}  // namespace

// Turns the filter into one WHERE clause with bound values and streams the matching records into
// memory. The date range is applied to the start date alone, so a period that began before the
// range and runs into it is left out.
std::vector<db::Record> acting_rector_rows(db::Database& db, const PrvFilter& f, int* code) {
  db::Binds binds;
  Where w(binds);
  w.equal(QStringLiteral("SIC_NUM"), f.sic_num);
  if (f.dates) w.between(QStringLiteral("BAS_TAR"), f.from, f.to);
  w.prefix(QStringLiteral("IL"), f.city);
  w.prefix(QStringLiteral("ULKE"), f.country);
  std::vector<db::Record> out;
  db::Cursor c = db.stream_select(schema::Prv::def(), w.text() + QStringLiteral(" ORDER BY SIC_NUM, BAS_TAR NULLS FIRST"), binds);
  db::Record r(schema::Prv::def());
  int st;
  while ((st = c.next(r)) == db::status::ok) out.push_back(std::move(r));
  // Reaching the end of the data is the normal finish and is reported as ok. Another status goes
  // to the caller as it is, with the rows read up to then, so a caller that passes no code can't
  // tell a short list from a full one.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

QString acting_rector_refusal(const schema::Prv& row) {
  if (row.SIC_NUM == 0) return prv_number_refusal;
  if (row.IL.trimmed().isEmpty()) return prv_city_refusal;
  if (row.ULKE.trimmed().isEmpty()) return prv_country_refusal;
  return {};
}

// The slash appears just when both parts hold text: "İzmir" and "Türkiye" give "İzmir / Türkiye",
// "İzmir" alone gives "İzmir", and two blank parts give an empty text.
QString acting_rector_place(const QString& city, const QString& country) {
  const QString c = text::clip_blanks(city), k = text::clip_blanks(country);
  if (!c.isEmpty() && !k.isEmpty()) return c + QStringLiteral(" / ") + k;
  return c.isEmpty() ? k : c;
}

sheet::Workbook acting_rector_sheet(const std::vector<schema::Prv>& rows) {
  using sheet::Edge;
  using sheet::Range;
  sheet::Workbook wb;
  sheet::Worksheet& s = open_list_sheet(wb, prv_caption, 6);
  // Headings stand in row 3 and data starts in row 4, so the last row is n + 3: two rows fill 4
  // and 5. With no rows the ranges end at the headings.
  const int n = int(rows.size());
  s.font_name(Range(1, 1, n + 3, 6), QStringLiteral("Tahoma"));
  s.font_size(Range(1, 1, n + 3, 6), 7);
  const sheet::Measure widths[] = {"3,5", 20, 16, 20, 20, 20};
  const char* heads[] = {"SİCİL", "AD-SOYAD", "TARİH", "KONU", "YER", "VEKALET"};
  for (int c = 1; c <= 6; ++c) {
    s.column_width(Range(1, c), widths[c - 1]);
    s.set(3, c, QString::fromUtf8(heads[c - 1]));
  }
  s.border("A2:F2", Edge::Bottom);
  s.border("A3:F3", Edge::Bottom);
  // The left edge of G closes column F.
  for (int c = 1; c <= 7; ++c) s.border(Range(3, c, n + 3, c), Edge::Left);
  for (int k = 0; k < n; ++k) {
    const schema::Prv& p = rows[size_t(k)];
    const int r = k + 4;
    // Blank values leave the cell unset. The lambda shares its name with the namespace text, which
    // works because a name in front of :: is looked up among namespaces and types, not variables.
    auto text = [&](int c, const QString& v) {
      const QString t = text::clip_blanks(v);
      if (!t.isEmpty()) s.set(r, c, t);
    };
    s.set(r, 1, double(p.SIC_NUM));
    text(2, p.AD_SOY);
    text(3, text::day_month_year(p.BAS_TAR) + QStringLiteral(" - ") + text::day_month_year(p.BIT_TAR));
    text(4, p.KONU);
    text(5, acting_rector_place(p.IL, p.ULKE));
    text(6, p.VEK);
    s.border(Range(r, 1, r, 6), Edge::Bottom);
  }
  return wb;
}

frame::RegisterDecl prv_decl(std::shared_ptr<PrvInput> in, const frame::LoginState& state) {
  frame::RegisterDecl s;
  s.table = &schema::Prv::def();
  s.title = prv_title;
  s.title_with_rights = false;
  s.form_title = QStringLiteral("             REKTÖRE VEKALET EDENLER");
  s.rights_group = rights_group;
  s.whole_university_only = true;
  s.stamp = false;
  s.load_on_open = false;
  s.select_last_after_fill = true;
  s.delete_question = QStringLiteral("Silinecek Eminmisin ..!");
  using ui::column;
  using ui::unsorted;
  // Each cell by its column's place, found once: a name is looked up column by column.
  auto place = [](const char* c) {
    // Runs once per column while the declaration is built. The assertion catches a misspelt column
    // in a debug build; in a release build it is compiled out and the index -1 would reach the
    // cell readers.
    const int i = schema::Prv::def().column_index(QString::fromLatin1(c));
    Q_ASSERT(i >= 0);
    return i;
  };
  auto at = [place](const char* c) {
    return [i = place(c)](const db::Record& r) { return r.values.value(i); };
  };
  auto cut = [place](const char* c, int n) {
    return [i = place(c), n](const db::Record& r) { return QVariant(r.values.value(i).toString().left(n)); };
  };
  s.columns = {
      {column("SİCİL", 5, Qt::AlignRight), {}, at("SIC_NUM"), {"SIC_NUM"}},
      {column("AD-SOYAD", 18), {}, cut("AD_SOY", 30), {"AD_SOY"}},
      {column("BAS-TAR", 10, Qt::AlignRight, "d06"), {}, at("BAS_TAR")},
      {column("BIT-TAR", 10, Qt::AlignRight, "d06"), {}, at("BIT_TAR")},
      {column("KONU", 12), {}, cut("KONU", 30), {"KONU"}},
      {column("İL", 9), {}, cut("IL", 10), {"IL"}},
      {column(" ULKE", 10), {}, cut("ULKE", 12), {"ULKE"}},
      {column("VEKİL", 28), {}, cut("VEK", 200), {"VEK"}},
      {column("AÇIKLAMA", 20), {}, cut("ACIK", 60), {"ACIK"}},
      {unsorted(column("YIL", 5, Qt::AlignRight)), {},
       [i = place("YIL")](const db::Record& r) {
         const qint64 y = r.values.value(i).toLongLong();
         return y ? QVariant(y) : QVariant(QString());
       }},
      {unsorted(column("", 1)), {}, [](const db::Record&) { return QVariant(QString()); }},
  };
  // The choice closures keep this raw pointer and read the lists each time they are called, so the
  // code lists of the login state must outlive the declaration. A null pointer yields empty
  // choices.
  const frame::CodeLists* lists = state.code_lists.get();
  auto officials = [lists] {
    std::vector<frame::Choice> out;
    if (lists)
      for (int i = 0; i < lists->officials_queue.size(); ++i)
        out.push_back({i, lists->officials_queue.text(i, "AD")});
    return out;
  };
  auto names = [lists](int n) {
    return [lists, n] {
      std::vector<frame::Choice> out;
      if (lists)
        for (int i = 0; i < lists->qq(n).size(); ++i) out.push_back({i, lists->qq(n).text(i, "MANA")});
      return out;
    };
  };
  using FK = frame::FieldKind;
  auto typed = [](const char* c, const char* p, int width, std::function<std::vector<frame::Choice>()> ch) {
    frame::RegisterField f = frame::register_field(c, p, width, FK::Choice);
    f.choices = std::move(ch);
    f.editable = true;
    return f;
  };
  frame::RegisterField number = frame::register_field("SIC_NUM", "Sicil No .................", 6, FK::Number);
  s.fields = {
      number,
      typed("AD_SOY", "Ad-Soyad .................", 40, officials),
      frame::register_field("BAS_TAR", "Baş. Tarihi .......", 0, FK::Date),
      frame::register_field("BIT_TAR", "Bitiş  Tarihi .......", 0, FK::Date),
      frame::register_field("KONU", "Konu .................", 120),
      typed("IL", " İl ........................", 20, names(60)),
      typed("ULKE", "Ülke ..................", 15, names(62)),
      typed("VEK", "Vekalet ..................", 39, officials),
      frame::register_field("ACIK", "Açıklama ..........", 49),
  };
  s.focus_on_change = QStringLiteral("BIT_TAR");
  // The checks come before the right and before any unit of work is opened.
  s.validate = [](db::Database&, const db::Record& row, bool adding) {
    return adding ? acting_rector_refusal(schema::Prv::from(row)) : QString();
  };
  s.add_right = frame::RightCheck::after_checks;
  // The closure holds a share of PrvInput and reads the filter at the time of the load, so it sees
  // what gather() stored last.
  s.load = [in](db::Database& db, const frame::LoginState&, int* code) { return acting_rector_rows(db, in->filter, code); };
  return s;
}

namespace {

class PrvScreen : public person::PersonRegisterScreen {
 public:
  // The base class is built first and prv_decl gets its own copy of the pointer, so moving `in`
  // into in_ afterwards leaves the declaration's copy intact.
  PrvScreen(std::shared_ptr<PrvInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(prv_decl(in, context.state), options(), context, context.parent), in_(std::move(in)) {
    if (!context.state.whole_university()) registry_number()->setEnabled(false);
    build_filters();
    sheet_ = make_button(QStringLiteral("BLISTE"), QStringLiteral("LİSTE"));
    sheet_->setEnabled(false);
    // Placed in front of the last three items of the row: with six items it becomes index 3.
    button_row()->insertWidget(button_row()->count() - 3, sheet_);
    connect(sheet_, &QPushButton::clicked, this, [this] {
      std::vector<schema::Prv> rows;
      for (const db::Record& r : person::shown_rows(*this)) rows.push_back(schema::Prv::from(r));
      sheet::SaveResult res = sheet::save_and_open(acting_rector_sheet(rows), QStringLiteral("prv"));
      if (!res.ok()) ui::message(res.error);
    });
    before_fill = [this] { return gather(); };
    // Qt calls slots in the order of connection, so this one runs after any handler the base class
    // connected in its constructor.
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BBUL")))
      connect(b, &QPushButton::clicked, this, [this] { after_fill(); });
    connect(registry_number(), &person::RegistryNumberCombo::accepted, this, [this](qint64) { after_fill(); });
  }

 private:
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.long_popup = false;
    o.number_free = true;  // the form's own checks decide
    o.own_procedure = QStringLiteral("prv");
    return o;
  }
  // Builds a fresh filter and replaces the shared one whole, so nothing of the last search stays
  // behind. The dates are stored even with the box unticked; acting_rector_rows looks at them when
  // the flag is set.
  bool gather() {
    PrvFilter f;
    f.sic_num = sic_num();
    f.dates = dates_->isChecked();
    bool ok = true;
    f.from = frame::parse_date(from_->text(), &ok);
    f.to = frame::parse_date(to_->text(), &ok);
    f.city = city_->text();
    f.country = country_->text();
    in_->filter = f;
    return true;
  }
  // Brings the parts around the list in line with it, so it must run once the list is filled: the
  // total is read from the list's size. Number 0 means no person was chosen and empties the name.
  void after_fill() {
    sheet_->setEnabled(true);
    frame::Lookups l(context().db, context().state.code_lists.get());
    name_->setText(sic_num() ? l.person_full_name(sic_num()) : QString());
    total_->setText(QString::number(list()->list()->size()));
    ui::message(prv_found);
  }
  // gather() reads these widgets through the members, so the constructor calls this before a
  // search can run. The panel is their parent and deletes them with itself.
  void build_filters() {
    auto* panel = new QWidget(this);
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(0, 0, 0, 0);
    auto line = [panel](const char* name) {
      auto* e = new QLineEdit(panel);
      e->setObjectName(QString::fromLatin1(name));
      return e;
    };
    name_ = new QLabel(panel);
    name_->setObjectName(QStringLiteral("ADSOYX"));
    dates_ = new QCheckBox(QStringLiteral("  Tarih .................."), panel);
    dates_->setObjectName(QStringLiteral("TRH"));
    from_ = line("TRH1");
    to_ = line("TRH2");
    city_ = line("ILX");
    country_ = line("ULKEX");
    total_ = new QLabel(QStringLiteral("0"), panel);
    total_->setObjectName(QStringLiteral("KISI"));
    h->addWidget(name_, 1);
    h->addWidget(dates_);
    h->addWidget(from_);
    h->addWidget(to_);
    h->addWidget(new QLabel(QStringLiteral("İl ..............."), panel));
    h->addWidget(city_);
    h->addWidget(new QLabel(QStringLiteral("Ülke .............."), panel));
    h->addWidget(country_);
    h->addWidget(new QLabel(QStringLiteral("Toplam Kayıt ..."), panel));
    h->addWidget(total_);
    filter_row()->addWidget(panel, 1);
  }

  std::shared_ptr<PrvInput> in_;
  QPushButton* sheet_ = nullptr;
  QLabel *name_ = nullptr, *total_ = nullptr;
  QCheckBox* dates_ = nullptr;
  QLineEdit *from_ = nullptr, *to_ = nullptr, *city_ = nullptr, *country_ = nullptr;
};

}  // namespace

void prv(frame::ScreenContext& context, qint64) {
  auto in = std::make_shared<PrvInput>();
  PrvScreen s(in, context);
  s.exec();
}

}  // namespace assignments

/*
 * Lists the stored ptpkad snapshots of one person or of all visible persons and colours the values
 * that differ from the snapshot before. ptpkad_rows reads, filters and compares; run_search
 * flattens each result into one line of values: number, shown columns, marks, then USERX and KTS.
 * The colouring and the detail labels read that line back by position, so the order in which
 * run_search appends and the offsets derived from shown_columns have to stay in step.
 */
#include "person/ptpkad.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "frame/code_lists.h"
#include "person/person_form.h"
#include "person/person_list_frame.h"
#include "person/registry_number.h"
#include "platform/text/day_numbers.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "platform/text/pictures.h"

namespace person {

// A number of 0 means no restriction to one person. Rows of persons the user may not see are
// dropped here, before comparison, so the screen does not receive them.
std::vector<PtpkadRow> ptpkad_rows(db::Database& db, const frame::LoginState& state, qint64 sic_num, int* code) {
  const db::TableDef& t = schema::Ptpkad::def();
  db::Binds binds;
  QString tail;
  if (sic_num != 0) {
    tail = QStringLiteral("WHERE r.SIC_NUM = :sic ");
    binds.emplace_back(QStringLiteral(":sic"), sic_num);
  }
  // The comparison below looks just at the row before, so a person's snapshots must arrive
  // together and in KTS order.
  tail += QStringLiteral("ORDER BY r.SIC_NUM, r.KTS");
  std::array<int, ptpkad_compared.size()> at{};
  // Positions are looked up once, not per row. Each name in ptpkad_compared has to be a column of
  // the table, since the result is used as an index unchecked.
  for (size_t i = 0; i < at.size(); ++i) at[i] = t.column_index(QString::fromLatin1(ptpkad_compared[i]));
  const int key = t.column_index(QStringLiteral("SIC_NUM"));

  std::vector<PtpkadRow> out;
  for (PersonRow& r : rows_with_persons(db, t, tail, binds, code)) {
    if (!person_visible(state, *r.person)) continue;
    // The marks start zeroed and stay so for a person's first snapshot, which has nothing to be
    // compared with.
    PtpkadRow row{std::move(r.row), std::move(r.person), {}};
    // A snapshot is compared only with the same person's previous one.
    if (!out.empty() && out.back().row.values[key] == row.row.values[key]) {
      const db::Record& before = out.back().row;
      // A compared column holding 5, 5 and 4 in three snapshots of one person is left unmarked in
      // the first, marked same in the second and changed in the third.
      for (size_t i = 0; i < at.size(); ++i)
        row.style[i] = before.values[at[i]] == row.row.values[at[i]] ? same : changed;
    }
    out.push_back(std::move(row));
  }
  return out;
}

// The first five characters are a day number, possibly padded with blanks. Text that is not a
// number gives an invalid date instead of day 0.
QDate ptpkad_day(const QString& kts) {
  bool ok = false;
  const qint64 day = kts.left(5).trimmed().toLongLong(&ok);
  return ok ? text::date_of_day_number(day) : QDate();
}

// The seven characters after the day count hundredths of a second, starting at 1 for midnight. So
// 4320001 gives 4320000 * 10 ms, which is 12:00:00, and the highest value, 8640000, gives
// 23:59:59.99. Anything outside that range, or not a number, returns an invalid time, which the
// screen shows as blank.
QTime ptpkad_time(const QString& kts) {
  bool ok = false;
  const qint64 count = kts.mid(5, 7).trimmed().toLongLong(&ok);
  if (!ok || count < 1 || count > 8640000) return {};
  return QTime(0, 0).addMSecs(int((count - 1) * 10));
}

// ---------------------------------------------------------------- the screen

namespace {

// The list columns after "SICIL": the compared ones (with their marks), then the units.
struct Shown {
  const char* heading;
  const char* column;
  int width;
  // Dates are aligned left with the date picture; the other columns are numbers, aligned right.
  bool date;
};
// The first entries must follow the order of ptpkad_compared, because the colouring pairs list
// column n with mark n - 1. Further columns belong at the end. Headings repeat, so a value is
// looked up by its column name, not by its heading.
const Shown shown_columns[] = {
    {"KD", "KAD_DER", 3, false},  {"K-UNV", "KAD_UNV", 5, false}, {"G-UNV", "GOR_UNV", 5, false},
    {"SONTAR", "SON_TAR", 10, true}, {"ASATAR", "ASA_TAR", 10, true}, {"ED", "EME_DER", 3, false},
    {"EK", "EME_KAD", 3, false},  {"TAR", "EME_TAR", 10, true},   {"KD", "KAZ_DER", 3, false},
    {"KK", "KAZ_KAD", 3, false},  {"TAR", "KAZ_TAR", 10, true},   {"OD", "ODE_DER", 3, false},
    {"OK", "ODE_KAD", 3, false},  {"TAR", "ODE_TAR", 10, true},   {"KA", "KAD_ANA", 3, false},
    {"ALT", "KAD_ALT", 3, false}, {"ABD", "KAD_ABD", 3, false},   {"GA", "GOR_ANA", 3, false},
    {"ALT", "GOR_ALT", 3, false}, {"ABD", "GOR_ABD", 3, false},
};

const QColor changed_colour(255, 134, 134);
// Position 0 holds the registry number and the 20 shown columns take 1 to 20, so the marks begin
// at 21.
constexpr int first_style_value = 1 + int(std::size(shown_columns));  // the marks follow the shown values

// Holds the declaration in a base class of its own. Bases are constructed in the order listed, so
// it has to stand before PersonListScreen for held to exist when that constructor receives it.
struct PtpkadDecl {
  PersonListDecl held;
};

class PtpkadScreen : private PtpkadDecl, public PersonListScreen {
 public:
  explicit PtpkadScreen(frame::ScreenContext& context)
      : PtpkadDecl{declaration()}, PersonListScreen(held, context, context.parent),
        names_(context.db, context.state.code_lists.get()) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* number_row = new QHBoxLayout;
    number_row->addWidget(new QLabel(QStringLiteral("Sicil No"), this));
    number_ = new RegistryNumberCombo(lists ? &lists->ADSOYQUE : nullptr, this);
    // Users without the whole-university right cannot type another number; theirs comes from the
    // caller of the screen.
    number_->set_read_only(!context.state.whole_university());
    number_row->addWidget(number_);
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("ADSOY"));
    number_row->addWidget(name_, 1);
    filter_area()->addLayout(number_row);
    auto* details = new QFormLayout;
    // show_row fills the labels by position, so its list of texts must keep this order and this
    // count of seven.
    const std::pair<const char*, const char*> texts[] = {
        {"V_USERX", "Kullanıcı"},          {"V_TARIH", "Tarih"},          {"V_SAAT", "Saat"},
        {"V_KAD_UNV", "Kadro Unvanı"},     {"V_GOR_UNV", "Görev Unvanı"}, {"V_KAD_BIRIM", "Kadro Birimi"},
        {"V_GOR_BIRIM", "Görev Birimi"}};
    for (const auto& [label, prompt] : texts) {
      auto* l = new QLabel(this);
      l->setObjectName(QString::fromLatin1(label));
      details->addRow(QString::fromUtf8(prompt), l);
      detail_.push_back(l);
    }
    filter_area()->addLayout(details);

    list()->list()->background = [this](int row, int column) -> QColor {
      const PersonListRow* r = row_at(row);
      // Column 0 is the registry number and has no mark. List column 3 gives marked = 2, whose
      // mark lies at position 23 of the line. Columns past the compared ones get the invalid
      // colour, meaning no background of their own.
      const int marked = column - 1;
      if (!r || marked < 0 || marked >= int(ptpkad_compared.size())) return {};
      switch (r->values.value(first_style_value + marked).toInt()) {
        case same: return QColor(Qt::white);
        case changed: return changed_colour;
        default: return {};
      }
    };
    QPushButton* person = add_button(QStringLiteral("BKIMGOS"), QStringLiteral("Personel"),
                                     [this] { open_for_selected(QStringLiteral("kimgos")); });
    person->setEnabled(frame::screen_exists(QStringLiteral("kimgos")));
    if (!person->isEnabled()) person->setToolTip(QStringLiteral("Henüz yok"));
    connect(number_, &RegistryNumberCombo::accepted, this, [this](qint64 n) { show_person(n); });
    connect(list(), &ui::ListBox::current_row_changed, this, [this](int row) { show_row(row); });
  }

  // Opened with 0, the window waits for the user to search. Otherwise the number must be set
  // before search(), because run_search takes it from the entry.
  void start(qint64 sic_num) {
    photo()->show_person(placeholder_photo);
    if (sic_num == 0) return;
    number_->set_value(sic_num);
    show_person(sic_num);
    search();
  }

 private:
  // Static because it runs while the base classes are being set up, before there is a screen
  // object to use.
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("PERSONEL KADRO HAREKETİ  ( 213 - ptpkad )");
    d.list_name = QStringLiteral("LST");
    d.columns = {{ui::column(QStringLiteral("SICIL"), 7, Qt::AlignRight, QStringLiteral("n7b"))}};
    for (const Shown& s : shown_columns)
      d.columns.push_back({ui::column(QString::fromLatin1(s.heading), s.width, s.date ? Qt::AlignLeft : Qt::AlignRight,
                                      s.date ? QStringLiteral("d06") : QStringLiteral("n5b"))});
    d.search = [](PersonListScreen& s, int* code) { return static_cast<PtpkadScreen&>(s).run_search(code); };
    d.activated = [](PersonListScreen& s, int) { s.open_for_selected(QStringLiteral("kimgos")); };
    d.person_popup = false;
    d.find_text = QStringLiteral("Bul");
    d.size = QSize(1100, 620);
    return d;
  }
  void show_person(qint64 n) {
    name_->setText(n ? load_person_columns(context().db, n).full_name() : QString());
    photo()->show_person(placeholder_photo);
  }
  // Ranges over what ptpkad_rows returns and may be called with a null code, in which case no
  // failure is shown.
  std::vector<PersonListRow> run_search(int* code) {
    std::vector<PersonListRow> out;
    for (PtpkadRow& r : ptpkad_rows(context().db, context().state, number_->value(), code)) {
      PersonListRow row;
      row.sic_num = r.row.value(QStringLiteral("SIC_NUM")).toLongLong();
      row.gor_ana = r.person->gor_ana;
      row.kad_ana = r.person->kad_ana;
      row.values = {row.sic_num};
      for (const Shown& s : shown_columns) row.values.push_back(r.row.value(QString::fromLatin1(s.column)));
      for (int st : r.style) row.values.push_back(st);
      // These follow the marks and have no list column; they are carried along for show_row, which
      // gets the user, day and time from them.
      for (const char* c : {"USERX", "KTS"}) row.values.push_back(r.row.value(QString::fromLatin1(c)));
      out.push_back(std::move(row));
    }
    // A read that fails shows the code, the file and the text; the rows read so far stay.
    if (code && *code != db::status::ok)
      ui::message(QString::number(*code) + QStringLiteral("...") + schema::Ptpkad::def().name + QStringLiteral("----") +
                  db::error_message(*code));
    return out;
  }
  void show_row(int at) {
    const PersonListRow* r = row_at(at);
    // Starts as one empty text per label, so a missing row blanks the details instead of leaving
    // those of the row before.
    QStringList t(int(detail_.size()));
    if (r) {
      // Finds a shown value by its column name; the + 1 steps over the registry number. A name
      // that is not in shown_columns gives 0, so the columns used below must stay in that table.
      auto value = [&](const char* column) {
        for (size_t i = 0; i < std::size(shown_columns); ++i)
          if (qstrcmp(shown_columns[i].column, column) == 0) return r->values.value(int(i) + 1).toInt();
        return 0;
      };
      // The first position after the marks, where run_search put USERX; KTS is the next one.
      const int extra = first_style_value + int(ptpkad_compared.size());
      const QString kts = r->values.value(extra + 1).toString();
      const QDate day = ptpkad_day(kts);
      const QTime time = ptpkad_time(kts);
      t = {r->values.value(extra).toString().trimmed(),
           text::day_month_year(day),
           time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : QString(),
           names_.title_name(value("KAD_UNV")),
           names_.title_name(value("GOR_UNV")),
           names_.unit_path(value("KAD_ANA"), value("KAD_ALT"), value("KAD_ABD")).left(90),
           names_.unit_path(value("GOR_ANA"), value("GOR_ALT"), value("GOR_ABD")).left(90)};
    }
    for (size_t i = 0; i < detail_.size(); ++i) detail_[i]->setText(t[int(i)]);
  }

  DisplayNames names_;
  RegistryNumberCombo* number_ = nullptr;
  QLabel* name_ = nullptr;
  std::vector<QLabel*> detail_;
};

}  // namespace

void ptpkad(frame::ScreenContext& context, qint64 sic_num) {
  // The screen lives on the stack, and start has already searched by the time exec blocks, so a
  // given person's lines are there when the window appears.
  PtpkadScreen s(context);
  s.start(sic_num);
  s.exec();
}

}  // namespace person

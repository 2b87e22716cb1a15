/*
 * Lists staff with their latest education, starting date and length of service, on screen and as a
 * worksheet. The screen's search calls OgrhizScreen::build, which reads the four typed codes, has
 * ogrhiz_rows join staff, education and debt periods in memory, and keeps the result in built_.
 * The worksheet is made from those kept rows in the order shown, without reading the database
 * again, so a search has to come first for it to hold any persons.
 */
#include "reports/headcount/ogrhiz.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <unordered_map>

#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/periods.h"
#include "person/person_list_frame.h"
#include "platform/ui/controls.h"
#include "reports/headcount/education_list_parts.h"
#include "reports/headcount/education_lists.h"

namespace headcount {

// Days come first: 5, 3 and 12 give "5 Gün 3 AY 12 Yıl".
QString service_length_text(int days, int months, int years) {
  return QStringLiteral("%1 Gün %2 AY %3 Yıl").arg(days).arg(months).arg(years);
}

// Three reads, for staff, education and debt periods, are matched by registry number in hash maps,
// so there is no query per person. One row comes out per staff member, in the order of the staff
// read.
std::vector<OgrhizRow> ogrhiz_rows(db::Database& db, const frame::CodeLists* lists, int program_number,
                                   const OgrhizChoice& choice, const QDate& today, int* code) {
  StaffChoice staff_choice;
  staff_choice.unit_low = choice.unit_low;
  staff_choice.unit_high = choice.unit_high;
  staff_choice.title_low = choice.title_low;
  staff_choice.title_high = choice.title_high;
  // Both ranges are compared with the duty unit and duty title, in line with the title shown,
  // which is also the duty one.
  staff_choice.duty_units = staff_choice.duty_titles = true;
  int st = db::status::ok;
  const std::vector<StaffMember> staff = read_staff(db, staff_choice, StaffOrder::registry_number, &st);
  EducationRows education;
  std::unordered_map<qint64, std::vector<frame::DebtPeriod>> debts;
  // Each later read runs only if the earlier ones succeeded and there is somebody to read for; st
  // carries the first failure through.
  if (st == db::status::ok && !staff.empty()) education = read_education(db, staff_choice, 0, &st);
  if (st == db::status::ok && !staff.empty()) {
    db::Binds binds;
    // The debts are limited by the same staff condition as the staff themselves, which also adds
    // its values to the binds. The cadre table is joined as p for that condition.
    const QString sql = QStringLiteral(
                            "SELECT b.SIC_NUM, b.BOR_KOD, b.GUN, b.AY, b.YIL FROM fborc b "
                            "JOIN fpkad p ON p.SIC_NUM = b.SIC_NUM WHERE ") +
                        staff_condition(staff_choice, binds);
    db::Cursor c = db.stream(sql, binds);
    while ((st = c.next()) == db::status::ok)
      debts[c.int_at(0)].push_back({int(c.int_at(1)), int(c.int_at(2)), int(c.int_at(3)), int(c.int_at(4))});
    // Only the end of the rows counts as success; another status stays in st as a failure.
    if (st == db::status::end_of_data) st = db::status::ok;
  }
  // The rows are built even after a failed read, from whatever was fetched, so the caller has to
  // check the code before taking them as complete.
  if (code) *code = st;
  RunNames names(db, lists);
  std::vector<OgrhizRow> out;
  out.reserve(staff.size());
  for (const StaffMember& m : staff) {
    OgrhizRow r;
    r.SIC_NUM = m.sic_num;
    r.TARIH = m.mem_tar;
    r.AD_SOY = m.identity ? frame::person_full_name(m.first_name, m.surname).left(30).trimmed() : QStringLiteral("---");
    r.UNV_ADI = names.title(m.gor_unv).left(30).trimmed();
    // Fresh totals for each person, so nothing carries over from the one before.
    frame::ServiceTotals totals;
    const auto d = debts.find(m.sic_num);
    const std::vector<frame::DebtPeriod> none;
    // The length of service runs up to the given day and takes in the starting date, the insured
    // days, months and years of the cadre record, and the person's debt periods. A person without
    // debts gets an empty list.
    frame::compute_seniority(totals, frame::CadreEntry{m.mem_tar, m.sig_gun, m.sig_ay, m.sig_yil},
                             d == debts.end() ? none : d->second, today);
    r.HIZ_SUR = service_length_text(totals.NET_GUN, totals.NET_AY, totals.NET_YIL);
    // Years come first here, the reverse of the service length: 12 years, 3 months and 5 days show
    // as "12/3/5".
    r.SIG_SUR = QStringLiteral("%1/%2/%3").arg(m.sig_yil).arg(m.sig_ay).arg(m.sig_gun);
    const auto e = education.find(m.sic_num);
    // The last row of a person's education counts as the current one; without education rows the
    // level is 0.
    const int level = e == education.end() ? 0 : e->second.back().level;
    r.OGR_DUR = names.code_text(program_number, 2, level).left(30).trimmed();
    out.push_back(std::move(r));
  }
  return out;
}

sheet::Workbook ogrhiz_sheet(const std::vector<OgrhizRow>& rows, const QDate& today) {
  constexpr int width = 7;
  const QString title = QStringLiteral("Öğr.Dur-Gör.Baş.Tar - Hiz.Sür");
  const int n = int(rows.size());
  sheet::Workbook wb;
  wb.set_caption(title);
  sheet::Worksheet& ws = wb.sheet();
  ws.font_name(sheet::Range(1, 1, n + 3, 10), QStringLiteral("Tahoma"));
  ws.font_size(sheet::Range(1, 1, n + 3, 10), 7);
  list_page(ws, sheet::Orientation::Landscape);
  const sheet::Measure widths[width] = {"4,5", 10, 17, 20, 8, 20, 20};
  for (int c = 1; c <= width; ++c) ws.column_width(sheet::Range(1, c), widths[c - 1]);
  ws.font_size(sheet::Range(1, 1, 2, 6), 8);
  ws.bold(sheet::Range(1, 1, 2, 6));
  ws.row_height(1, "14");
  title_line(ws, 1, 6, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  // The title stops at column 6, which leaves column 7 of the same line for the date.
  title_line(ws, 2, 6, title);
  ws.set(2, 7, dmy(today));
  ws.h_align(sheet::Range(2, 7), sheet::HAlign::Right);
  ws.border(sheet::Range(2, 1, 2, width), sheet::Edge::Bottom);
  ws.row_height(3, "14");
  ws.h_align(sheet::Range(3, 1), sheet::HAlign::Right);
  std::vector<std::vector<sheet::CellValue>> cells;
  cells.reserve(rows.size());
  for (const OgrhizRow& r : rows)
    cells.push_back({double(r.SIC_NUM), text_cell(r.UNV_ADI), text_cell(r.AD_SOY), text_cell(r.OGR_DUR),
                     text_cell(dmy(r.TARIH)), text_cell(r.HIZ_SUR), text_cell(r.SIG_SUR)});
  const int last =
      list_table(ws, 3, {"SİCİL", "UNVANI", "AD-SOYAD", "ÖĞRENİM", "TARİH", "HİZ", "SİG"}, true, width, cells, width);
  if (n > 0)
    for (int c : {1, 5}) ws.h_align(sheet::Range(4, c, last, c), sheet::HAlign::Right);
  ws.select(sheet::Range(last + 1, 1));
  return wb;
}

// ---------------------------------------------------------------- the screen

namespace {

// A combo holding a code of `digits` digits, with the entries of `list` to pick
// from; picking one takes its code.
QComboBox* code_combo(QWidget* parent, const QString& use_label, const frame::CodeList* list, const QString& code_field,
                      const QString& text_field, int digits, int initial) {
  auto* c = new QComboBox(parent);
  c->setObjectName(use_label);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  // The pattern lets the entry be empty as well as hold up to `digits` digits; an empty one is
  // read as 0 by code_of.
  c->lineEdit()->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(digits)), c));
  if (list)
    for (int i = 0; i < list->size(); ++i) {
      const int k = int(list->number(i, code_field));
      // The entry shows code and name, for example "12 NAME", and carries the bare code as its
      // data.
      c->addItem(QStringLiteral("%1 %2").arg(k).arg(list->text(i, text_field)), k);
    }
  // A pick would leave "12 NAME" in the edit line, which toInt reads as 0. Replacing it with "12"
  // keeps the text a plain number for code_of.
  QObject::connect(c, &QComboBox::activated, c, [c](int i) { c->setEditText(QString::number(c->itemData(i).toInt())); });
  // Set after the entries are added, since the first added item becomes current and puts its own
  // text in the line.
  c->setEditText(QString::number(initial));
  c->setMinimumContentsLength(digits + 2);
  return c;
}

int code_of(const QComboBox* c) { return c->currentText().trimmed().toInt(); }

class OgrhizScreen : public person::PersonListScreen {
 public:
  OgrhizScreen(const person::PersonListDecl& decl, frame::ScreenContext& context)
      : PersonListScreen(decl, context, context.parent) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    // A default choice supplies the opening bounds, so the window starts with the same ranges as
    // an unset OgrhizChoice.
    const OgrhizChoice d;
    auto* grid = new QGridLayout;
    unv1_ = code_combo(this, QStringLiteral("UNV1"), lists ? &lists->UNVQUE : nullptr, QStringLiteral("UNV_KOD"),
                       QStringLiteral("UNV_ADI"), 3, d.title_low);
    unv2_ = code_combo(this, QStringLiteral("UNV2"), lists ? &lists->UNVQUE : nullptr, QStringLiteral("UNV_KOD"),
                       QStringLiteral("UNV_ADI"), 3, d.title_high);
    fak1_ = code_combo(this, QStringLiteral("FAK1"), lists ? &lists->HANAKODQUE : nullptr, QStringLiteral("KOD"),
                       QStringLiteral("MANA"), 2, d.unit_low);
    fak2_ = code_combo(this, QStringLiteral("FAK2"), lists ? &lists->HANAKODQUE : nullptr, QStringLiteral("KOD"),
                       QStringLiteral("MANA"), 2, d.unit_high);
    grid->addWidget(new QLabel(QStringLiteral("Ünvan ....."), this), 0, 0);
    grid->addWidget(unv1_, 0, 1);
    grid->addWidget(unv2_, 0, 2);
    grid->addWidget(new QLabel(QStringLiteral(" Birim ..........."), this), 1, 0);
    grid->addWidget(fak1_, 1, 1);
    grid->addWidget(fak2_, 1, 2);
    kisi_ = ui::count_display(this, QStringLiteral("KISI"), 6, QStringLiteral("0"));
    grid->addWidget(kisi_, 1, 3);
    grid->setColumnStretch(4, 1);
    filter_area()->addLayout(grid);
    name_close_button(*this, QStringLiteral("İptal"));
  }

  // Replaces the kept rows with a new search and shows their number. The values go out in the
  // order of the declared columns, so a change to one has to be made in the other.
  std::vector<person::PersonListRow> build(int* code) {
    OgrhizChoice c;
    c.title_low = code_of(unv1_);
    c.title_high = code_of(unv2_);
    c.unit_low = code_of(fak1_);
    c.unit_high = code_of(fak2_);
    const frame::LoginState& state = context().state;
    built_ = ogrhiz_rows(context().db, state.code_lists.get(), state.program_number, c, QDate::currentDate(), code);
    kisi_->setText(QString::number(built_.size()));
    return list_rows(built_, [](const OgrhizRow& r) -> QVariantList {
      return {r.SIC_NUM, r.UNV_ADI, r.AD_SOY, r.OGR_DUR, r.TARIH, r.HIZ_SUR, r.SIG_SUR};
    });
  }

  // Returns the kept rows in the order the list has now, so the worksheet follows the user's
  // sorting.
  std::vector<OgrhizRow> shown() const { return in_shown_order(*this, built_); }

 private:
  QComboBox *unv1_ = nullptr, *unv2_ = nullptr, *fak1_ = nullptr, *fak2_ = nullptr;
  QLineEdit* kisi_ = nullptr;
  std::vector<OgrhizRow> built_;
};

const person::PersonListDecl& ogrhiz_decl() {
  // Built on first use and kept for the program's life, so the reference handed to the screen does
  // not dangle.
  static const person::PersonListDecl decl = [] {
    person::PersonListDecl d;
    d.title = QStringLiteral("                ÖĞR.DUR - GÖR_BAŞ_TAR  - HİZMET SÜRESİ ( 28 - ogrhiz )");
    d.list_name = QStringLiteral("LST");
    using ui::column;
    d.columns = {{column("SICIL", 7, Qt::AlignRight, QStringLiteral("n7b"))},
                 {column("GOR-UNV", 20)},
                 {column("AD - SOY", 22)},
                 {column("OGR-DUR", 20)},
                 {column("TARİH", 10, Qt::AlignLeft, QStringLiteral("d06"))},
                 {column("HİZ - SÜR", 18)},
                 {ui::unsorted(column("SİG- SÜR", 10))}};
    d.find_label = QStringLiteral("BKABUL");
    d.find_text = QStringLiteral(" Kabul");
    d.count_caption = [](const std::vector<person::PersonListRow>&) { return QStringLiteral(" Kabul"); };
    d.person_popup = false;
    // The cast holds because ogrhiz() creates an OgrhizScreen with this declaration; another
    // screen class must not be given it.
    d.search = [](person::PersonListScreen& s, int* code) { return static_cast<OgrhizScreen&>(s).build(code); };
    d.sheet = [](person::PersonListScreen& s) {
      return ogrhiz_sheet(static_cast<OgrhizScreen&>(s).shown(), QDate::currentDate());
    };
    d.sheet_file = QStringLiteral("ogrhiz");
    d.size = QSize(1000, 600);
    return d;
  }();
  return decl;
}

}  // namespace

void ogrhiz(frame::ScreenContext& context) {
  OgrhizScreen s(ogrhiz_decl(), context);
  s.exec();
}

}  // namespace headcount

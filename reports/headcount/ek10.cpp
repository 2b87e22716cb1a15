/*
 * Builds a staff list with the departments people studied in, sorted into three level groups, and
 * shows it on screen or as a workbook. The screen's controls are gathered into a filter, which
 * becomes the conditions of two reads: one for the persons, one for the education of those same
 * persons. The results are joined in memory by SIC_NUM and handed to the list frame as rows of
 * values. The workbook is built from the rows the list shows, turned back into report rows, so the
 * order of the values must agree in both directions.
 */
#include "reports/headcount/ek10.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "frame/code_controls.h"
#include "frame/lookups.h"
#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "platform/db/status.h"
#include "platform/sheet/style.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "reports/headcount/education_rows.h"
#include "reports/headcount/sheet_page.h"
#include "schema/catalogue.h"

namespace headcount {

// Sorts an education level code into one of three report columns, or 0 for a level the report
// leaves out: 10 gives 1, 13 gives 2, 17 gives 3 and 7 gives 0. The legend in list_declaration
// spells out the same codes as text, so the two must be changed together.
int ek10_group(int level) {
  switch (level) {
    case 8: case 9: case 10: case 11: case 14: return 1;
    case 12: case 13: case 15: return 2;
    case 17: return 3;
    default: return 0;
  }
}

namespace {

// The conditions on fpkad p (and pnk n) and their values.
QString ek10_where(const Ek10Filter& f, db::Binds* binds) {
  const QString unit = f.unit_basis == 2 ? QStringLiteral("p.GOR_ANA") : QStringLiteral("p.KAD_ANA");
  const QString title = f.title_basis == 2 ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV");
  // For whole-number codes both ranges include their ends: 3 to 7 becomes > 2 AND < 8. A low bound
  // above the high one, such as 7 to 3, asks for > 6 AND < 4 and matches nobody.
  QString where = QStringLiteral("%1 > :ul - 1 AND %1 < :uh + 1 AND %2 > :tl - 1 AND %2 < :th + 1").arg(unit, title);
  *binds = {{QStringLiteral(":ul"), f.unit_low}, {QStringLiteral(":uh"), f.unit_high},
            {QStringLiteral(":tl"), f.title_low}, {QStringLiteral(":th"), f.title_high}};
  // Status 0 means no condition on status, so its placeholder is bound only when it is also in the
  // text.
  if (f.status != 0) {
    where += QStringLiteral(" AND p.CAL_KOD = :cal");
    binds->push_back({QStringLiteral(":cal"), f.status});
  }
  // The option numbers run one ahead of the stored codes because option 1 stands for everyone:
  // option 2 asks for CIN_KOD 1 and option 3 for CIN_KOD 2.
  if (f.sex == 2 || f.sex == 3) {
    where += QStringLiteral(" AND n.CIN_KOD = :sex");
    binds->push_back({QStringLiteral(":sex"), f.sex - 1});
  }
  return where;
}

}  // namespace

// Fills binds as a side effect of building the text, so the two belong together and must come from
// the same call. The chosen bases steer the conditions and the sort order only; the title and unit
// columns selected for display come from the KAD_ fields either way. ek10_rows reads the columns
// by position, so a change to the SELECT list must be matched there.
QString ek10_persons_statement(db::Database& db, const Ek10Filter& f, db::Binds* binds) {
  const QString levels = f.unit_basis == 2 ? QStringLiteral("p.GOR_ANA, p.GOR_ALT, p.GOR_ABD")
                                           : QStringLiteral("p.KAD_ANA, p.KAD_ALT, p.KAD_ABD");
  const QString title = f.title_basis == 2 ? QStringLiteral("p.GOR_UNV") : QStringLiteral("p.KAD_UNV");
  return QStringLiteral(
             "SELECT p.SIC_NUM, n.TC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_UNV, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.GOR_ANA "
             "FROM %1 p JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE %3 ORDER BY %4, %5, p.KAD_DER, p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), ek10_where(f, binds), levels, title);
}

// Returns the complete list or nothing: a failure in either read gives an empty vector and puts
// the status in code, which may be null.
std::vector<Ek10Row> ek10_rows(db::Database& db, const frame::CodeLists* lists, const Ek10Filter& filter, int* code) {
  std::vector<Ek10Row> out;
  db::Binds binds;
  const QString sql = ek10_persons_statement(db, filter, &binds);
  // Declared outside the block because it is checked after the cursor and the lookups have been
  // destroyed.
  int st;
  {
    db::Cursor c = db.stream(sql, binds);
    frame::Lookups l(db, lists);
    while ((st = c.next()) == db::status::ok) {
      Ek10Row r;
      r.SIC_NUM = c.int_at(0);
      r.TC_NUM = person::clip(c.value(1).toString().left(11));
      r.PER_ADI = person::clip(c.value(2).toString());
      r.SOY_ADI = person::clip(c.value(3).toString());
      r.UNV_ADI = l.title_name(int(c.int_at(4))).left(30);
      r.kad_ana = int(c.int_at(5));
      const frame::UnitNames u = l.unit_name_path_simple(r.kad_ana, int(c.int_at(6)), int(c.int_at(7)));
      r.ANA_ADI = u.main.left(30);
      r.ALT_ADI = u.sub.left(30);
      r.ABD_ADI = u.department.left(30);
      r.gor_ana = int(c.int_at(8));
      out.push_back(std::move(r));
    }
  }
  // Running out of rows is the normal way for the loop to end; another status means the list is
  // incomplete, so the rows read so far are dropped.
  if (st != db::status::end_of_data) {
    if (code) *code = st;
    return {};
  }
  // The conditions are built a second time with their own binds, so that education is asked for
  // under the same filter as the persons above, without the sort order.
  db::Binds persons_binds;
  const QString persons = QStringLiteral("SELECT p.SIC_NUM FROM %1 p JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE %3")
                              .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()),
                                   ek10_where(filter, &persons_binds));
  const EducationRows education = education_rows_of(db, persons, persons_binds, &st);
  if (st != db::status::ok) {
    if (code) *code = st;
    return {};
  }
  for (Ek10Row& r : out) {
    const auto it = education.find(r.SIC_NUM);
    // A person without education rows stays in the list with the three department fields blank.
    if (it == education.end()) continue;
    // In graduation order: each field ends with its group's latest row.
    for (const EducationRow& e : it->second) {
      switch (ek10_group(e.level)) {
        // Later rows overwrite earlier ones: with level 8 followed by level 10, ACI1 keeps the
        // department of level 10, even if that one is blank.
        case 1: r.ACI1 = e.department.left(60); break;
        case 2: r.ACI2 = e.department.left(60); break;
        case 3: r.ACI3 = e.department.left(60); break;
        default: break;
      }
    }
  }
  if (code) *code = db::status::ok;
  return out;
}

// Lays out three merged title lines, a ruled row 4, the headings in row 5 and the persons from row
// 6 on. The eleven columns are fixed in the ranges, the headings and the cell array alike, so
// adding one means changing all of them.
sheet::Workbook ek10_workbook(const std::vector<Ek10Row>& rows) {
  using sheet::Edge;
  using sheet::Range;
  sheet::Workbook book;
  // The caption as the department's program has always written it.
  sheet::Worksheet& ws = sheet_page(book, QStringLiteral("EK!= - YÖK EĞİTİM DÜZEYLERİ"), sheet::Orientation::Landscape, true);
  ws.column_width("A1", 5);
  ws.column_width("B1", 8);
  ws.column_width("C1", 13);
  ws.column_width("D1:K1", 14);
  ws.font_name("A1:K4", QStringLiteral("Tahoma"));
  ws.font_size("A1:K4", 8);
  ws.bold("A1:K4");
  const char* const titles[] = {"EK-10", "ÜNİVERSİTENİN ADI :  VELMORA ÜNİVERSİTESİ",
                                "ÖĞRETİM ELEMANLARININ GİRDİKLERİ DERSLER VE UZMANLIK ALANLARI"};
  for (int r = 1; r <= 3; ++r) {
    ws.h_align(Range(r, 1), sheet::HAlign::Center);
    ws.merge(Range(r, 1, r, 11));
    ws.set(r, 1, QString::fromUtf8(titles[r - 1]));
  }
  ws.border("A4:K4", Edge::Bottom);
  ws.border("A5", Edge::Left);
  ws.border("K5", Edge::Right);
  const char* const heads[] = {"SİCİL", "TC NUM", "UNVAN", "AD", "SOYAD", "BİRİM", "BOLUM", "ABD",
                               "LİSANS/LİSANSÜSTÜ PROGRAM", "DOKTORA YAPTIĞI ALAN", "DOÇENTLİK ALANI"};
  for (int c = 0; c < 11; ++c) ws.set(5, c + 1, QString::fromUtf8(heads[c]));
  ws.border("A5:K5", Edge::Bottom);
  // Starts on the heading row, so with no persons the closing border below falls on row 5.
  int r = 5;
  for (const Ek10Row& e : rows) {
    ++r;
    ws.border(Range(r, 1), Edge::Left);
    ws.border(Range(r, 11), Edge::Right);
    ws.font_name(Range(r, 1, r, 11), QStringLiteral("Tahoma"));
    ws.font_size(Range(r, 1, r, 11), 7);
    const sheet::CellValue cells[] = {e.SIC_NUM, e.TC_NUM, e.UNV_ADI, e.PER_ADI, e.SOY_ADI, e.ANA_ADI,
                                      e.ALT_ADI, e.ABD_ADI, e.ACI1, e.ACI2, e.ACI3};
    for (int c = 0; c < 11; ++c)
      if (!cells[c].is_text() || !cells[c].text().isEmpty()) ws.set(r, c + 1, cells[c]);
  }
  ws.border(Range(r, 1, r, 11), Edge::Bottom);
  return book;
}

namespace {

class Ek10Screen : public person::PersonListScreen {
 public:
  explicit Ek10Screen(frame::ScreenContext& context) : PersonListScreen(list_declaration(), context, context.parent) {
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* grid = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto row = [&](const QString& caption, std::initializer_list<QWidget*> widgets) {
      auto* r = new QHBoxLayout;
      r->addWidget(new QLabel(caption, this));
      for (QWidget* w : widgets) r->addWidget(w, 1);
      left->addLayout(r);
    };
    status_ = frame::code_filter(this, QStringLiteral("CAL_ADI"), lists ? lists->qq(1) : none);
    // The search reads this field, not the combo box. Choosing a status copies its code here,
    // while typing a code leaves the combo as it was; blank or non-numeric text becomes 0, which
    // lifts the status condition.
    status_code_ = new QLineEdit(QStringLiteral("1"), this);
    status_code_->setObjectName(QStringLiteral("CAL_KOD"));
    status_code_->setMaxLength(2);
    status_code_->setMaximumWidth(40);
    status_->setCurrentIndex(std::max(0, status_->findData(1)));
    connect(status_, &QComboBox::activated, this,
            [this](int) { status_code_->setText(QString::number(ui::chosen_code(status_))); });
    row(QStringLiteral("Çalışma Statüsü  ........."), {status_, status_code_});
    unit_low_ = frame::code_filter(this, QStringLiteral("FAKADI1"), lists ? lists->ANAQ : none);
    unit_high_ = frame::code_filter(this, QStringLiteral("FAKADI2"), lists ? lists->ANAQ : none);
    row(QStringLiteral("Fakülte Kod  ........."), {unit_low_, unit_high_});
    title_low_ = frame::code_filter(this, QStringLiteral("UNV_ADI1"), lists ? lists->UNVQ : none);
    title_high_ = frame::code_filter(this, QStringLiteral("UNV_ADI2"), lists ? lists->UNVQ : none);
    row(QStringLiteral("Ünvan Aralığı ......"), {title_low_, title_high_});
    // The bounds open on the first and last main unit of FAKQ and title of UNVQ.
    if (lists) {
      // Entry 0 of the list is passed over: with five entries the bounds are entries 1 and 4. A
      // code the combo box lacks gives -1 from findData, which max turns into the first choice.
      auto bounds = [](QComboBox* low, QComboBox* high, const frame::CodeList& list, const QString& field) {
        if (list.size() < 2) return;
        low->setCurrentIndex(std::max(0, low->findData(int(list.number(1, field)))));
        high->setCurrentIndex(std::max(0, high->findData(int(list.number(list.size() - 1, field)))));
      };
      bounds(unit_low_, unit_high_, lists->FAKQ, QStringLiteral("KOD"));
      bounds(title_low_, title_high_, lists->UNVQ, QStringLiteral("KOD"));
    }
    grid->addLayout(left, 2);
    auto* options = new QVBoxLayout;
    auto* unit_basis = ui::option_group(this, QStringLiteral("XHIZ"), {QStringLiteral(" Kadro"), QStringLiteral(" Görev")}, 1,
                                        [this](int n) { filter_.unit_basis = n; });
    unit_basis->setTitle(QStringLiteral(" Birim"));
    unit_basis->setToolTip(QStringLiteral("Döküm kadro veya görev birimlerine göre düzenlenir"));
    auto* title_basis = ui::option_group(this, QStringLiteral("XUNV"), {QStringLiteral(" Kadro"), QStringLiteral(" Görev")}, 1,
                                         [this](int n) { filter_.title_basis = n; });
    title_basis->setTitle(QStringLiteral("Ünvan"));
    title_basis->setToolTip(QStringLiteral("Döküm kadro veya görev ünvanına göre düzenlenir"));
    auto* sex = ui::option_group(this, QStringLiteral("CN"), {QStringLiteral(" Tümü"), QStringLiteral(" Bay"), QStringLiteral(" Bayan")},
                                 1, [this](int n) { filter_.sex = n; });
    sex->setTitle(QStringLiteral("Cinsiyet"));
    options->addWidget(unit_basis);
    options->addWidget(title_basis);
    options->addWidget(sex);
    grid->addLayout(options, 1);
    filter_area()->addLayout(grid);
  }

  // Takes the option-group choices already kept in filter_ and reads the other controls at the
  // moment of the search.
  Ek10Filter filter() const {
    Ek10Filter f = filter_;
    f.status = status_code_->text().trimmed().toInt();
    f.unit_low = ui::chosen_code(unit_low_);
    f.unit_high = ui::chosen_code(unit_high_);
    f.title_low = ui::chosen_code(title_low_);
    f.title_high = ui::chosen_code(title_high_);
    return f;
  }
  std::vector<Ek10Row>& rows() { return rows_; }

 private:
  // Built once and shared by every opening of the screen, so its functions capture no screen and
  // work on the one passed to them.
  static const person::PersonListDecl& list_declaration() {
    static const person::PersonListDecl decl = [] {
      person::PersonListDecl d;
      d.title = QStringLiteral("YÖK EĞİTİM DÜZEYLERİ ( 90 - ek10 )");
      d.list_name = QStringLiteral("EK10LST");
      auto col = [](const char* header, int width, Qt::Alignment align = Qt::AlignLeft, const char* picture = "") {
        return person::PersonListColumn{ui::column(QString::fromUtf8(header), width, align, QString::fromLatin1(picture))};
      };
      d.columns = {col("SICIL", 7, Qt::AlignRight, "n7b"), col("T.C.", 11), col("UNVAN", 14), col("AD", 12),
                   col("SOYAD", 12), col("BİRİM", 16), col("ALT", 14), col("ABD", 14),
                   col("LİS-LİSUST", 18), col("DOKTORA", 18), col("DOÇENT", 18)};
      d.legend = {QStringLiteral("Kod = 8 , 9, 10 , 11 , 14 : Lisans , Y.Lisans"), QStringLiteral("Kod = 12, 13, 15  : Doktora"),
                  QStringLiteral("Kod = 17 Doçent")};
      d.count_caption = [](const std::vector<person::PersonListRow>& rows) { return QString::number(rows.size()); };
      d.progress_wrap = 30;
      d.close_text = QStringLiteral("İptal");
      d.search = [](person::PersonListScreen& s, int* code) {
        auto& e = static_cast<Ek10Screen&>(s);
        e.rows() = ek10_rows(s.context().db, s.context().state.code_lists.get(), e.filter(), code);
        if (*code != db::status::ok) ui::message(db::code_shown(*code));
        std::vector<person::PersonListRow> out;
        out.reserve(e.rows().size());
        // The values follow the order of d.columns, and the sheet function below picks them out by
        // the same positions.
        for (const Ek10Row& r : e.rows())
          out.push_back({r.SIC_NUM,
                         {r.SIC_NUM, r.TC_NUM, r.UNV_ADI, r.PER_ADI, r.SOY_ADI, r.ANA_ADI, r.ALT_ADI, r.ABD_ADI, r.ACI1,
                          r.ACI2, r.ACI3},
                         r.gor_ana,
                         r.kad_ana});
        return out;
      };
      d.sheet = [](person::PersonListScreen& s) {
        // As shown, in the list's order.
        std::vector<Ek10Row> shown;
        for (const person::PersonListRow& r : s.shown_rows()) {
          auto v = [&r](int i) { return r.values.value(i).toString(); };
          // Position 0 is skipped because the number comes from sic_num. The two unit codes are
          // not filled in, as the workbook does not use them.
          shown.push_back({r.sic_num, v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10)});
        }
        return ek10_workbook(shown);
      };
      d.sheet_file = QStringLiteral("ek10");
      d.size = QSize(1200, 640);
      return d;
    }();
    return decl;
  }

  QComboBox *status_ = nullptr, *unit_low_ = nullptr, *unit_high_ = nullptr, *title_low_ = nullptr, *title_high_ = nullptr;
  QLineEdit* status_code_ = nullptr;
  Ek10Filter filter_;
  std::vector<Ek10Row> rows_;
};

}  // namespace

// The screen is local to this call, so its filter and rows are gone once exec returns.
void ek10(frame::ScreenContext& context) {
  Ek10Screen s(context);
  s.exec();
}

}  // namespace headcount

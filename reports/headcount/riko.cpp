/*
 * Lists the holders of a range of cadre titles in a range of main units, filtered by up to three
 * degree and step values, on a screen and as a sheet. One choice record feeds two builders, the
 * statement text and its bound values, which must agree on the conditions they include. The reader
 * streams the result and turns each row into display text. The screen's search callback fills the
 * choice from the fields, calls the reader and hands the cells to the list; the sheet is laid out
 * from that same list, by cell position.
 */
#include "reports/headcount/riko.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "frame/lookups.h"
#include "person/person_list_frame.h"
#include "person/person_register.h"
#include "person/stored_text.h"
#include "promotions/list_fields.h"
#include "reports/headcount/list_screen.h"
#include "schema/catalogue.h"

namespace headcount {

// riko_rows reads the columns by position, 0 to 14 in this order, so a column put in between
// shifts those after it. The left join keeps a cadre row that has no identity row; its second
// SIC_NUM is then null.
QString riko_statement(db::Database& db, const RikoChoice& choice) {
  QString sql = QStringLiteral(
                    "SELECT p.SIC_NUM, n.SIC_NUM, n.PER_ADI, n.SOY_ADI, p.KAD_UNV, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, "
                    "p.KAD_DER, p.ODE_DER, p.ODE_KAD, p.ODE_TAR, p.EME_DER, p.EME_KAD, p.EME_TAR "
                    "FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM "
                    "WHERE p.KAD_ANA BETWEEN :fak1 AND :fak2 AND p.KAD_UNV BETWEEN :unv1 AND :unv2")
                    .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
  // A field left at 0 asks for any value: its condition is left out.
  if (choice.kad_der != 0) sql += QStringLiteral(" AND p.KAD_DER = :kad_der");
  if (choice.ode_der != 0) sql += QStringLiteral(" AND p.ODE_DER = :ode_der");
  if (choice.ode_kad != 0) sql += QStringLiteral(" AND p.ODE_KAD = :ode_kad");
  // Added last because the optional conditions above extend the WHERE clause. The registry number
  // as last key fixes the order within one unit and title.
  return sql + QStringLiteral(" ORDER BY p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_UNV, p.SIC_NUM");
}

db::Binds riko_binds(const RikoChoice& choice) {
  db::Binds b{{QStringLiteral(":fak1"), choice.fak1},
              {QStringLiteral(":fak2"), choice.fak2},
              {QStringLiteral(":unv1"), choice.unv1},
              {QStringLiteral(":unv2"), choice.unv2}};
  // The same tests as in riko_statement: a placeholder and its value come or go together. With
  // kad_der 3 and the other two 0, both sides add only :kad_der.
  if (choice.kad_der != 0) b.push_back({QStringLiteral(":kad_der"), choice.kad_der});
  if (choice.ode_der != 0) b.push_back({QStringLiteral(":ode_der"), choice.ode_der});
  if (choice.ode_kad != 0) b.push_back({QStringLiteral(":ode_kad"), choice.ode_kad});
  return b;
}

std::vector<RikoRow> riko_rows(db::Database& db, const frame::CodeLists* lists, const RikoChoice& choice, int* code) {
  person::DisplayNames names(db, lists);
  std::vector<RikoRow> out;
  db::Cursor c = db.stream(riko_statement(db, choice), riko_binds(choice));
  // Joins two neighbouring integer columns of the current row, so 3 and 1 show as 3/1. It holds
  // the cursor by reference and can only be called after a next() that gave a row.
  auto track = [&c](int at) { return QStringLiteral("%1/%2").arg(c.int_at(at)).arg(c.int_at(at + 1)).left(5); };
  int st;
  while ((st = c.next()) == db::status::ok) {
    RikoRow r;
    r.SIC_NUM = c.int_at(0);
    r.AD_SOY = c.is_null(1) ? QStringLiteral("---")
                            : person::clip(frame::person_full_name(c.value(2).toString(), c.value(3).toString()));
    r.UNV_ADI = names.title_name(int(c.int_at(4)));
    r.HIZ_ADI = names.unit_path(int(c.int_at(5)), int(c.int_at(6)), int(c.int_at(7))).left(90);
    r.KAD_DER = QString::number(c.int_at(8));
    r.ODE = track(9);
    r.ODE_TAR = c.date_at(11);
    r.EME = track(12);
    r.EME_TAR = c.date_at(14);
    out.push_back(std::move(r));
  }
  // Running out of rows is how a good read ends, so it is reported as ok; another status goes out
  // unchanged.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

namespace {

using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;

// Held comes before PersonListScreen because bases are built in declaration order, and the
// screen's constructor takes the declaration that Held stores.
class Riko : private Held, public PersonListScreen {
 public:
  explicit Riko(frame::ScreenContext& context)
      : Held{declaration()}, PersonListScreen(held, context, context.parent),
        ranges_(this, context.state.code_lists ? &context.state.code_lists->HANAKODQUE : nullptr,
                QStringLiteral("MANA"), QStringLiteral("KOD"),
                context.state.code_lists ? &context.state.code_lists->UNVQUE : nullptr, QStringLiteral("UNV_ADI"),
                QStringLiteral("UNV_KOD")) {
    filter_area()->addLayout(
        range_grid(this, {{QStringLiteral("Birim .................."), {&ranges_.fak1, &ranges_.fak2}},
                          {QStringLiteral("Kadro Unv....."), {&ranges_.unv1, &ranges_.unv2}}}));
    auto* degrees = new QHBoxLayout;
    degrees->addWidget(new QLabel(QStringLiteral("Görev Aylığı ......"), this));
    ode_der_ = promotions::spin_field(this, "ODE_DER", 0, 99, 0);
    degrees->addWidget(ode_der_);
    degrees->addWidget(new QLabel(QStringLiteral("/"), this));
    ode_kad_ = promotions::spin_field(this, "ODE_KAD", 0, 99, 0);
    degrees->addWidget(ode_kad_);
    degrees->addSpacing(20);
    degrees->addWidget(new QLabel(QStringLiteral("Derece ............."), this));
    // 1 to 12; 0, where it opens, asks for any degree.
    kad_der_ = promotions::spin_field(this, "KAD_DER", 0, 12, 0);
    degrees->addWidget(kad_der_);
    degrees->addSpacing(20);
    kisi_ = count_label(this, degrees, QStringLiteral("Kişi  ........"));
    degrees->addStretch(1);
    filter_area()->addLayout(degrees);
    // Without the login's lists the unit bounds are not set here; the title bounds below do not
    // depend on them.
    if (const frame::CodeLists* lists = context.state.code_lists.get()) {
      set_bound(ranges_.fak1, lists->main_unit_code_first);
      set_bound(ranges_.fak2, lists->main_unit_code_last);
    }
    set_bound(ranges_.unv1, 100);
    set_bound(ranges_.unv2, 110);
    if (QPushButton* close = findChild<QPushButton*>(QStringLiteral("BCIKIS"))) close->setObjectName(QStringLiteral("BIPTAL"));
  }

 private:
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("  AKADEMİK PERSONEL ( 30 - riko )");
    d.list_name = QStringLiteral("LST");
    const QString dmy = QStringLiteral("d06");
    d.columns = {{column("SICIL", 7, Qt::AlignRight)}, {column("AD - SOYAD", 22)}, {column("KADRO ÜNVAN", 20)},
                 {column("BİRİM", 34)},                 {column("DER", 3)},         {column("ODE", 5)},
                 {column("TARİH", 10, Qt::AlignLeft, dmy)}, {column("EME", 5)},    {column("TARİH", 10, Qt::AlignLeft, dmy)}};
    // The cast holds because this declaration is private to Riko and given only to a Riko's own
    // base.
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Riko&>(s).run(code); };
    d.count_caption = {};
    d.photo = false;
    d.person_popup = false;
    d.sheet = [](PersonListScreen& s) { return static_cast<Riko&>(s).list_sheet().build(); };
    d.sheet_file = QStringLiteral("riko");
    d.size = QSize(1250, 660);
    return d;
  }

  std::vector<PersonListRow> run(int* code) {
    RikoChoice choice;
    choice.fak1 = ranges_.fak1.value();
    choice.fak2 = ranges_.fak2.value();
    choice.unv1 = ranges_.unv1.value();
    choice.unv2 = ranges_.unv2.value();
    choice.kad_der = kad_der_->value();
    choice.ode_der = ode_der_->value();
    choice.ode_kad = ode_kad_->value();
    ranges_.keep(context().state);
    int st = db::status::ok;
    const std::vector<RikoRow> rows = riko_rows(context().db, context().state.code_lists.get(), choice, &st);
    if (code) *code = st;
    // A failure is reported, yet the rows read before it are still counted and listed.
    report_read_failure(st);
    kisi_->setText(QString::number(rows.size()));
    // The cells stand in the order of the columns in declaration(), and list_sheet picks them by
    // these positions, 0 for SIC_NUM to 8 for EME_TAR.
    return indexed_rows(rows, [](const RikoRow& r) {
      return QVariantList{r.SIC_NUM, r.AD_SOY, r.UNV_ADI, r.HIZ_ADI, r.KAD_DER, r.ODE, r.ODE_TAR, r.EME, r.EME_TAR};
    });
  }

  sheet::ListExport list_sheet() const {
    using sheet::HAlign;
    using sheet::ListColumn;
    const HAlign right = HAlign::Right;
    // The text format keeps a spreadsheet from taking a value such as 3/1 for a date.
    const QString text = QStringLiteral("@");
    ListColumn ode_date(QStringLiteral("ODE"), 7, right), eme_date(QStringLiteral("EME"), 7, right);
    ode_date.joined = eme_date.joined = true;  // F:G and H:I each read as one box
    // The number after each column is the cell it takes from run's rows: the sheet puts the title,
    // cell 2, before the name, cell 1.
    sheet::ListExport list = person::sheet_of_list(
        *this, QStringLiteral("riko"), QStringLiteral("EĞİTİM SEBEBİYLE KADRO TIKANIKLIĞI"),
        {{ListColumn(QStringLiteral("SİCİL"), QStringLiteral("4,5"), right), 0, true},
         {ListColumn(QStringLiteral("UNVANI"), 10), 2},
         {ListColumn(QStringLiteral("AD-SOYAD"), 17), 1},
         {ListColumn(QStringLiteral("BİRİMİ"), 50, HAlign::Left), 3},
         {ListColumn(QStringLiteral("KD"), 3, HAlign::Left), 4},
         {ListColumn(QString(), 3, HAlign::General, text), 5},
         {ode_date, 6},
         {ListColumn(QString(), 3, HAlign::General, text), 7},
         {eme_date, 8}});
    list.title_width = 8;
    list.data_outer_sides = true;
    list.font_rows_margin = 3;
    return list;
  }

  Ranges ranges_;
  QSpinBox *ode_der_ = nullptr, *ode_kad_ = nullptr, *kad_der_ = nullptr;
  QLabel* kisi_ = nullptr;
};

}  // namespace

void riko(frame::ScreenContext& context) {
  Riko s(context);
  s.exec();
}

}  // namespace headcount

/*
 * Lists academic staff with the administrative duties they hold around today, on screen and as a
 * workbook. akigor_rows reads the duties into a map by person, then the staff, giving one row per
 * duty or a single row when there is none, and fetches names after the reads. The first row of a
 * person carries all his columns; continuation rows have SIC_NUM 0 and tell their person by
 * SIC_NUM2. The window shows every row as it is, while akigor_workbook folds the rows of a person
 * back into one line, so both depend on his rows staying together. The last fill is kept in the
 * window and is what the workbook is made from.
 */
#include "reports/lists/akigor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <map>

#include "person/person_list_frame.h"
#include "person/stored_text.h"
#include "platform/db/status.h"
#include "platform/text/pictures.h"
#include "reports/headcount/list_screen.h"
#include "reports/lists/leaving_events.h"
#include "schema/catalogue.h"

namespace lists {

namespace {
// Shared by both statements, which call the staff table p for its sake. Both bounds are exclusive:
// titles 101 to 199 are taken.
const QString staff_where = QStringLiteral("p.KAD_UNV > 100 AND p.KAD_UNV < 200 AND p.CAL_KOD = 1");
}

// The left join keeps staff without an identity row; the null n.SIC_NUM marks them for
// akigor_rows.
QString akigor_staff_statement(db::Database& db) {
  return QStringLiteral(
             "SELECT p.SIC_NUM, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_UNV, n.SIC_NUM, n.TC_NUM, n.PER_ADI, "
             "n.SOY_ADI FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE %3 ORDER BY p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), staff_where);
}

QString akigor_duties_statement(db::Database& db) {
  // An empty end date is never current, an empty start is before any day (the
  // day number 0); the duties of a person in their key's order.
  return QStringLiteral(
             "SELECT g.SIC_NUM, g.UNV_ADI, g.BAS_TAR, g.BIT_TAR FROM %1 g JOIN %2 p ON p.SIC_NUM = g.SIC_NUM "
             "WHERE %3 AND (g.BAS_TAR IS NULL OR g.BAS_TAR <= :last_start) AND g.BIT_TAR >= :first_end "
             "ORDER BY g.SIC_NUM, g.UNV_KOD, g.BAS_TAR NULLS FIRST, g.ANA, g.ALT, g.ABD")
      .arg(db.table_ref(schema::Fidgor::def()), db.table_ref(schema::Fpkad::def()), staff_where);
}

// Leaves a day on either side: on 10 May a duty counts if it starts by 11 May and ends on 9 May or
// later.
db::Binds akigor_duty_binds(const QDate& today) {
  return {{QStringLiteral(":last_start"), today.addDays(1)}, {QStringLiteral(":first_end"), today.addDays(-1)}};
}

// The duties come first and whole, because each person's rows are built the moment he is read. If
// that read fails the result is empty; if the staff read fails the rows so far are kept and the
// status goes out through code.
AkigorFill akigor_rows(db::Database& db, const frame::CodeLists* lists, const QDate& today, bool at_most_40,
                       int* code) {
  struct Duty {
    QString name;
    QDate start, end;
  };
  std::map<qint64, std::vector<Duty>> duties;
  int st;
  {
    db::Cursor c = db.stream(akigor_duties_statement(db), akigor_duty_binds(today));
    while ((st = c.next()) == db::status::ok)
      duties[c.int_at(0)].push_back({person::clip(c.value(1).toString()), c.date_at(2), c.date_at(3)});
  }
  AkigorFill out;
  if (st != db::status::end_of_data) {
    if (code) *code = st;
    return out;
  }
  {
  db::Cursor c = db.stream(akigor_staff_statement(db));
  while ((st = c.next()) == db::status::ok) {
    AkigorRow r;
    // SIC_NUM2 is repeated on every row of the person, while SIC_NUM will stay on his first row
    // alone.
    r.SIC_NUM = r.SIC_NUM2 = c.int_at(0);
    r.ANA = int(c.int_at(1));
    r.ALT = int(c.int_at(2));
    r.ABD = int(c.int_at(3));
    r.UNV_KOD = int(c.int_at(4));
    // Without an identity row the number and name stay blank, but the person is still listed with
    // his unit and duties.
    if (!c.is_null(5)) {
      r.TC_NUM = person::clip(c.value(6).toString());
      r.AD_SOY = person::clip(c.value(7).toString()) + QLatin1Char(' ') + person::clip(c.value(8).toString());
    }
    const auto held = duties.find(r.SIC_NUM);
    if (held == duties.end()) {
      out.rows.push_back(std::move(r));
      if (at_most_40 && out.rows.size() > size_t(akigor_stop_rows)) break;
      ++out.KISI;
      continue;
    }
    bool first = true;
    for (const Duty& d : held->second) {
      AkigorRow row;
      // Copied and not moved, since the continuation rows still take their codes from r.
      if (first) row = r;
      else {
        row.SIC_NUM2 = r.SIC_NUM2;
        row.ANA = r.ANA;
        row.ALT = r.ALT;
        row.ABD = r.ABD;
        row.UNV_KOD = r.UNV_KOD;
      }
      row.GOR_ADI = d.name;
      row.BAS_TAR = d.start;
      row.BIT_TAR = d.end;
      out.rows.push_back(std::move(row));
      first = false;
    }
  }
  }
  // Named once the read is over: a code the login's lists lack is asked of the
  // database, which must not cut into a read still streaming.
  PlaceNames names(db, lists);
  for (AkigorRow& r : out.rows) {
    // A continuation row has its codes but gets no names, so unit and title show once a person.
    if (r.SIC_NUM == 0) continue;
    r.HIZ_ADI = names.simple(r.ANA, 0, 0).main;
    r.UNV_ADI = names.title(r.UNV_KOD);
  }
  // The end of the data becomes ok, and a stop at the row limit leaves ok as it was; anything else
  // is a failed read.
  if (st == db::status::end_of_data) st = db::status::ok;
  if (code) *code = st;
  return out;
}

// Three heading lines, then a line per person with his duties joined in the fifth column.
sheet::Workbook akigor_workbook(const std::vector<AkigorRow>& rows, const QDate& today) {
  using sheet::HAlign;
  using sheet::Range;
  sheet::Workbook book;
  book.set_caption(QStringLiteral("AKADEMİK PERSONEL VE İDARİ GÖREVLER LİSTESİ"));
  sheet::Worksheet& ws = book.sheet();
  ws.page().orientation = sheet::Orientation::Landscape;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.bold("A1:G3");
  // Sized by rows, which is enough because folding can only shorten the list: a person with three
  // duties has three rows but one line.
  ws.font_name(Range(1, 1, int(rows.size()) + 3, 7), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, int(rows.size()) + 3, 7), 7);
  ws.merge("A1:E1");
  ws.set(1, 1, "T.C. VELMORA ÜNİVERSİTESİ");
  ws.merge("A2:E2");
  ws.set(2, 1, QStringLiteral("AKADEMİK PERSONEL VE İDARİ GÖREVLER LİSTESİ (") + text::day_month_year(today) +
                   QLatin1Char(')'));
  for (const char* r : {"A1", "A2", "A3:E3"}) ws.h_align(r, HAlign::Center);
  const char* heads[] = {"TC NUM", "UNVAN", "AD-SOYAD", "BİRİMİ", "GÖREVLERİ"};
  const double widths[] = {8, 10, 18, 18, 90};
  for (int c = 1; c <= 5; ++c) {
    ws.set(3, c, heads[c - 1]);
    ws.column_width(Range(1, c), widths[c - 1]);
  }
  int line = 3;
  // One line per person: the rows of a person follow one another, the first with the person's own columns.
  for (size_t i = 0; i < rows.size();) {
    const AkigorRow& head = rows[i];
    QStringList names;
    size_t j = i;
    // The first pass always matches the head itself, so j ends past i and the outer loop moves on.
    // Rows without a duty name add nothing to the list.
    for (; j < rows.size() && rows[j].SIC_NUM2 == head.SIC_NUM2; ++j)
      if (!rows[j].GOR_ADI.isEmpty()) names << person::clip(rows[j].GOR_ADI);
    ++line;
    // With truncation on, each text is padded or cut to an exact length, 11 here and 40 in the
    // next three.
    ws.set(line, 1, head.TC_NUM.leftJustified(11, u' ', true));
    ws.set(line, 2, head.UNV_ADI.leftJustified(40, u' ', true));
    ws.set(line, 3, head.AD_SOY.leftJustified(40, u' ', true));
    ws.set(line, 4, head.HIZ_ADI.leftJustified(40, u' ', true));
    // The joined names are cut at 150 characters, which may fall inside a name; with no duties the
    // cell stays unset.
    if (!names.isEmpty()) ws.set(line, 5, names.join(QLatin1Char(',')).left(150));
    i = j;
  }
  // line is the last one written, so without rows it is still 3 and the heading alone is framed.
  ws.borders(Range(3, 1, line, 5));
  return book;
}

// ---------------------------------------------------------------- the window

namespace {

using person::PersonListRow;
using person::PersonListScreen;
using person::PersonListDecl;
using ui::column;

// The window over the list. As the first base, Held is built before PersonListScreen, which takes
// the declaration from it.
class Akigor : private headcount::Held, public PersonListScreen {
 public:
  explicit Akigor(frame::ScreenContext& context) : Held{declaration()}, PersonListScreen(held, context, context.parent) {
    auto* options = new QHBoxLayout;
    kg_ = new QCheckBox(QStringLiteral(" En fazla 40 kayıt göster"), this);
    kg_->setObjectName(QStringLiteral("KG"));
    options->addWidget(kg_);
    options->addWidget(new QLabel(QStringLiteral("**  Görev Süresi Bitenler"), this));
    options->addWidget(new QLabel(QStringLiteral("** Süre Bitmesine 1 Ay Kalanlar"), this));
    kisi_ = headcount::count_label(this, options, QStringLiteral("Kişi"));
    options->addStretch(1);
    filter_area()->addLayout(options);
    add_button(QStringLiteral("BIDG"), QStringLiteral(" İdari Görevler"), [this] { open_duties(); });
    // There is nothing to export before the first search; run enables the button again.
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BEXCEL"))) b->setEnabled(false);
  }

  const std::vector<AkigorRow>& built() const { return fill_.rows; }

 private:
  static PersonListDecl declaration() {
    PersonListDecl d;
    d.title = QStringLiteral("                   AKADEMİK PERSONELLER VE İDARİ GÖREVLER ( 117 - akigor )");
    d.list_name = QStringLiteral("IGLST");
    // Every column is made unsortable, since sorting would part continuation rows from the row
    // that names their person.
    auto fixed = [](ui::ListColumn c) { return person::PersonListColumn{ui::unsorted(std::move(c))}; };
    d.columns = {fixed(column("SİCİL", 7, Qt::AlignRight, "n7b")), fixed(column("TC NUM", 11)),
                 fixed(column("UNVAN", 20)), fixed(column("AD - SOYAD", 25)), fixed(column("BİRİM", 25)),
                 fixed(column("GÖREVİ", 40)), fixed(column("BAŞ TAR.", 10, Qt::AlignLeft, "d06")),
                 fixed(column("BİT TAR", 10, Qt::AlignLeft, "d06")), fixed(column("ANA", 3, Qt::AlignRight, "n3b")),
                 fixed(column("ALT", 3, Qt::AlignRight, "n3b")), fixed(column("ABD", 3, Qt::AlignRight, "n3b")),
                 fixed(column("UNV", 3, Qt::AlignRight, "n3b")), fixed(column("SİC", 6, Qt::AlignRight, "n6b")),
                 fixed(column("", 1))};
    d.search = [](PersonListScreen& s, int* code) { return static_cast<Akigor&>(s).run(code); };
    d.person_popup = false;
    d.activated = [](PersonListScreen& s, int) { static_cast<Akigor&>(s).open_duties(); };
    // Takes the rows from the last search without reading again, but dates the heading with the
    // day of the export.
    d.sheet = [](PersonListScreen& s) {
      return akigor_workbook(static_cast<Akigor&>(s).built(), QDate::currentDate());
    };
    d.sheet_file = QStringLiteral("akigor");
    d.size = QSize(1300, 650);
    return d;
  }

  // Replaces fill_ whole, so list, count and workbook come from the same search. The fourteen
  // values below follow the order of the columns in declaration, the last one being empty for the
  // unnamed column.
  std::vector<PersonListRow> run(int* code) {
    int st = db::status::ok;
    fill_ = akigor_rows(context().db, context().state.code_lists.get(), QDate::currentDate(), kg_->isChecked(), &st);
    if (code) *code = st;
    headcount::report_read_failure(st);
    kisi_->setText(QString::number(fill_.KISI));
    if (auto* b = findChild<QPushButton*>(QStringLiteral("BEXCEL"))) b->setEnabled(true);
    std::vector<PersonListRow> out;
    out.reserve(fill_.rows.size());
    // The photo of the row's person, also on a continuation row.
    for (const AkigorRow& r : fill_.rows)
      out.push_back({r.SIC_NUM2, QVariantList{r.SIC_NUM, r.TC_NUM, r.UNV_ADI, r.AD_SOY, r.HIZ_ADI, r.GOR_ADI, r.BAS_TAR,
                                              r.BIT_TAR, r.ANA, r.ALT, r.ABD, r.UNV_KOD, r.SIC_NUM2, QString()}});
    return out;
  }

  // The duty screen for the row's registry number; a continuation row's is 0,
  // which opens the screen without a person.
  void open_duties() {
    // Does nothing when no row is selected or the login lacks the right asked for here. Reached
    // both from the button and from activating a row.
    const PersonListRow* r = selected();
    if (!r || !context().state.rights.program(10)) return;
    frame::ScreenContext inner{context().db, context().state, this};
    frame::open_screen(QStringLiteral("qidgor"), inner, r->values.value(0).toLongLong());
  }

  QCheckBox* kg_ = nullptr;
  QLabel* kisi_ = nullptr;
  AkigorFill fill_;
};

}  // namespace

void akigor(frame::ScreenContext& context) {
  Akigor s(context);
  s.exec();
}

}  // namespace lists

/*
 * Lists the staff and the duty holders of the marked units who have an education row of a chosen
 * class, on a window and on a sheet. egisin_rows reads the cadre staff, the running duties and the
 * education rows of both, one after the other, groups them in memory and then walks the marked
 * units. The window turns the result into list values by position, and the sheet is rebuilt from
 * those values in the order shown, so the column order is shared by the search, the sheet and
 * EgisinRow. Registry number 0 stands for the blank row between staff and duty holders throughout.
 */
#include "reports/headcount/egisin.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <map>

#include "frame/lookups.h"
#include "person/person_list_frame.h"
#include "person/stored_text.h"
#include "platform/db/status.h"
#include "platform/sheet/style.h"
#include "platform/text/pictures.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "reports/cadre/unit_marks.h"
#include "reports/headcount/education_rows.h"
#include "reports/headcount/sheet_page.h"
#include "schema/catalogue.h"

namespace headcount {

// Gives the printed wording for a class code. Text that is not a number counts as 0 and falls to
// the default, so "SH" and "2" both give the health wording, while " 3 " is trimmed and gives the
// technical one.
QString class_wording(const QString& cls) {
  bool number = false;
  const int v = cls.trimmed().toInt(&number);
  switch (number ? v : 0) {
    case 1: return QStringLiteral("Genel_İdari_Hizmetleri_Sınıfı");
    case 3: return QStringLiteral("Teknik_Hizmetleri_Sınıfı");
    case 7: return QStringLiteral("Yardımcı_Hizmetleri_Sınıfı");
    default: return QStringLiteral("Sağlık_Hizmetleri_Sınıfı");
  }
}

// The LEFT JOIN keeps persons without an identity row. n.SIC_NUM is selected beside p.SIC_NUM for
// that reason: when it is null, take_identity knows that the row is missing. egisin_rows reads the
// columns by number, so a change of their order has to be made there as well.
QString egisin_staff_statement(db::Database& db) {
  return QStringLiteral(
             "SELECT p.SIC_NUM, p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.KAD_DER, p.GOR_UNV, p.KAD_UNV, p.MEM_TAR, p.UNI_TAR, "
             "p.GOR_ANA, n.SIC_NUM, n.TC_NUM, n.PER_ADI, n.SOY_ADI FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM "
             "WHERE p.UNI = :uni ORDER BY p.KAD_ANA, p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
}

// The duty holders of every unit at once, with their cadre record (a leaver's
// where there is no active one); the lowest title of the duties running today.
QString egisin_duty_statement(db::Database& db) {
  // The inner select gives one row per unit and person: with titles 12 and 40 running in the same
  // unit, DD is 12. The table aliased t is joined only where p has no row, so each COALESCE takes
  // the whole record from one of them and a null in an active record is not filled from a
  // leaver's. The day is bound twice, as :t1 and :t2, and both ends of a duty count as running.
  return QStringLiteral(
             "SELECT d.ANA, d.SS, d.DD, n.SIC_NUM, n.TC_NUM, n.PER_ADI, n.SOY_ADI, "
             "COALESCE(p.KAD_DER, t.KAD_DER), COALESCE(p.GOR_UNV, t.GOR_UNV), COALESCE(p.KAD_UNV, t.KAD_UNV), "
             "COALESCE(p.KAD_ANA, t.KAD_ANA), COALESCE(p.KAD_ALT, t.KAD_ALT), COALESCE(p.KAD_ABD, t.KAD_ABD), "
             "COALESCE(p.MEM_TAR, t.MEM_TAR), COALESCE(p.UNI_TAR, t.UNI_TAR), COALESCE(p.GOR_ANA, t.GOR_ANA) FROM "
             "(SELECT g.ANA AS ANA, g.SIC_NUM AS SS, MIN(g.UNV_KOD) AS DD FROM %1 g "
             "WHERE g.BAS_TAR <= :t1 AND g.BIT_TAR >= :t2 AND EXISTS (SELECT 1 FROM %2 e WHERE e.SNF = :snf AND "
             "e.SIC_NUM = g.SIC_NUM) GROUP BY g.ANA, g.SIC_NUM) d "
             "LEFT JOIN %3 n ON n.SIC_NUM = d.SS LEFT JOIN %4 p ON p.SIC_NUM = d.SS "
             "LEFT JOIN %5 t ON t.SIC_NUM = d.SS AND p.SIC_NUM IS NULL ORDER BY d.ANA, d.SS")
      .arg(db.table_ref(schema::Fidgor::def()), db.table_ref(schema::Fegi::def()), db.table_ref(schema::Pnk::def()),
           db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fterk::def()));
}

// Selects the persons of both lists for the IN of education_statement, and UNION drops those who
// are in both. It takes every running duty without the class condition, so it may select more
// persons than the lists hold; their education rows are simply not looked up.
QString egisin_persons_subquery(db::Database& db) {
  return QStringLiteral("SELECT p.SIC_NUM FROM %1 p WHERE p.UNI = :uni UNION SELECT g.SIC_NUM FROM %2 g "
                        "WHERE g.BAS_TAR <= :t1 AND g.BIT_TAR >= :t2")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fidgor::def()));
}

namespace {

const QString category = QStringLiteral("Diğer_Sağlık_Personeli");
const QString working = QStringLiteral("Aktif Çalışıyor");

// The person's last education row of the class, or nullptr.
const EducationRow* matching_row(const EducationRows& education, qint64 sic_num, const QString& cls) {
  const auto it = education.find(sic_num);
  if (it == education.end()) return nullptr;
  const EducationRow* found = nullptr;
  // The loop runs to the end on purpose: the rows are in graduation order, so the last match is
  // the latest. With rows of classes SH, 3, SH and class SH the third is returned. cls must come
  // in trimmed. The result points into the map and is good only as long as the map is.
  for (const EducationRow& e : it->second)
    if (e.cls.trimmed() == cls) found = &e;
  return found;
}

void take_education(EgisinRow& r, const EducationRow& e) {
  r.EGI_KOD = e.level;
  r.BIT_TAR = e.graduated;
  r.OKU_ADI = e.school;
  r.FAK_ADI = e.faculty;
  r.BOL_ADI = e.department;
  // The branch is not read from a column of its own; it is the first 30 characters of the
  // department name.
  r.BRNS = e.department.left(30);
}

// The identity as load_person_identity gives it: "?" for a person without a row.
void take_identity(EgisinRow& r, const db::Cursor& c, int at) {
  // `at` is the column of n.SIC_NUM, followed by the number and the two names. A null there can
  // only come from the LEFT JOIN finding no row.
  if (c.is_null(at)) {
    r.PER_ADI = QStringLiteral("?");
    return;
  }
  // Cut to the width first and clipped after, so that blanks left at the end by the cut go as
  // well.
  r.TC_NUM = person::clip(c.value(at + 1).toString().left(11));
  r.PER_ADI = person::clip(c.value(at + 2).toString().left(30));
  r.SOY_ADI = person::clip(c.value(at + 3).toString().left(30));
}

// Code 0 is no title and no unit: a duty holder without any cadre row is not
// worth a query for it.
QString title_of(frame::Lookups& l, int title) { return title == 0 ? QStringLiteral("---") : l.title_name(title); }

// Fills the two titles and the three unit names, cut to their widths: UNV_ADI is the duty title
// and AKD the cadre title. The two int titles stand side by side, so the compiler would not notice
// if a caller swapped them.
void take_cadre_names(EgisinRow& r, frame::Lookups& l, int gor_unv, int kad_unv, int ana, int alt, int abd) {
  r.UNV_ADI = title_of(l, gor_unv).left(45);
  r.AKD = title_of(l, kad_unv).left(30);
  // Main unit 0 gives three empty names without a lookup, as for a duty holder with no cadre
  // record, whose joined columns are null.
  const frame::UnitNames u = ana == 0 ? frame::UnitNames{} : l.unit_name_path_simple(ana, alt, abd);
  r.HIZ_ANA = u.main.left(40);
  r.HIZ_ALT = u.sub.left(40);
  r.HIZ_ABD = u.department.left(40);
}

}  // namespace

EgisinList egisin_rows(db::Database& db, const frame::CodeLists* lists, const std::vector<int>& marked,
                       const QString& chosen, const QDate& today) {
  EgisinList out;
  const QString cls = chosen.trimmed();
  const QString health = QStringLiteral("SH");
  // Text for the window's statement field only, with the bound values written behind it; the reads
  // below bind their values themselves. It is set before the first return, so the window can show
  // it even when no unit is marked or a read fails.
  out.statement = egisin_duty_statement(db) + QStringLiteral("  [:t1 = :t2 = %1, :snf = %2]")
                                                  .arg(today.toString(Qt::ISODate), health);
  if (marked.empty()) return out;
  const db::Binds today_binds{{QStringLiteral(":t1"), today}, {QStringLiteral(":t2"), today}};

  // Keeps the codes beside the row until it is known that the person will be listed. The names are
  // looked up only then, which spares the lookups for everyone without a matching education row.
  struct Staff {
    EgisinRow row;
    int gor_unv = 0, kad_unv = 0, alt = 0, abd = 0;
  };
  // Holds the staff of all units, not just the marked ones; the choice is made in the loop at the
  // end. Within a unit the order is that of the statement, by registry number.
  std::map<int, std::vector<Staff>> staff;  // by cadre main unit
  int st;
  {
    // The block ends the cursor's life before the duty statement is started.
    db::Cursor c = db.stream(egisin_staff_statement(db), {{QStringLiteral(":uni"), 1}});
    while ((st = c.next()) == db::status::ok) {
      Staff s;
      s.row.SIC_NUM = c.int_at(0);
      s.row.kad_ana = int(c.int_at(1));
      s.alt = int(c.int_at(2));
      s.abd = int(c.int_at(3));
      s.row.KAD_DER = int(c.int_at(4));
      s.gor_unv = int(c.int_at(5));
      s.kad_unv = int(c.int_at(6));
      s.row.MEM_TAR = c.date_at(7);
      s.row.UNI_TAR = c.date_at(8);
      s.row.gor_ana = int(c.int_at(9));
      take_identity(s.row, c, 10);
      staff[s.row.kad_ana].push_back(std::move(s));
      // Counts the rows fetched by the staff and duty reads, before units and class are applied,
      // so it is usually larger than the number of rows listed.
      ++out.read;
    }
  }
  // Any end other than end_of_data is a failure. The persons read so far are dropped and the
  // status goes back with no rows, so a partial list cannot pass for a full one.
  if (st != db::status::end_of_data) return {st, {}, out.statement, 0};

  std::map<int, std::vector<Staff>> holders;  // by duty unit
  {
    db::Binds binds = today_binds;
    binds.push_back({QStringLiteral(":snf"), health});
    db::Cursor c = db.stream(egisin_duty_statement(db), binds);
    while ((st = c.next()) == db::status::ok) {
      Staff s;
      s.row.SIC_NUM = c.int_at(1);
      s.row.IDRK = int(c.int_at(2));
      take_identity(s.row, c, 3);
      s.row.KAD_DER = int(c.int_at(7));
      s.gor_unv = int(c.int_at(8));
      s.kad_unv = int(c.int_at(9));
      s.row.kad_ana = int(c.int_at(10));
      s.alt = int(c.int_at(11));
      s.abd = int(c.int_at(12));
      s.row.MEM_TAR = c.date_at(13);
      s.row.UNI_TAR = c.date_at(14);
      s.row.gor_ana = int(c.int_at(15));
      // The key is the unit of the duty, while kad_ana in the row is the cadre unit. A person with
      // duties in two marked units is therefore listed under both, and once more among the staff
      // when the cadre unit is marked too.
      holders[int(c.int_at(0))].push_back(std::move(s));
      ++out.read;
    }
  }
  if (st != db::status::end_of_data) return {st, {}, out.statement, 0};

  db::Binds persons_binds = today_binds;
  persons_binds.push_back({QStringLiteral(":uni"), 1});
  const EducationRows education = education_rows_of(db, egisin_persons_subquery(db), persons_binds, &st);
  // The test is for ok here, not end_of_data: education_rows_of has already turned the normal end
  // into ok.
  if (st != db::status::ok) return {st, {}, out.statement, 0};

  frame::Lookups l(db, lists);
  const QString cls_wording = class_wording(cls);
  // The output follows the order of `marked`. Each unit gives its staff, one blank row and its
  // duty holders, and the blank row is written even when one of the two groups, or both, are
  // empty.
  for (int unit : marked) {
    if (const auto it = staff.find(unit); it != staff.end())
      for (Staff& s : it->second) {
        // A person without an education row of the chosen class is left out here; this is where
        // the class narrows the staff.
        const EducationRow* e = matching_row(education, s.row.SIC_NUM, cls);
        if (!e) continue;
        // Works on a copy, so the grouped rows stay as they were read.
        EgisinRow r = s.row;
        take_education(r, *e);
        take_cadre_names(r, l, s.gor_unv, s.kad_unv, s.row.kad_ana, s.alt, s.abd);
        r.KTGR = category;
        r.DRM = working;
        r.SNF = cls_wording;
        out.rows.push_back(std::move(r));
      }
    // The unit's duty holders follow its staff, whoever its last member was.
    out.rows.push_back(EgisinRow{});
    if (const auto it = holders.find(unit); it != holders.end())
      for (Staff& s : it->second) {
        // Holders pass two conditions: the duty statement has asked for an education row of class
        // SH, and this asks for one of the chosen class.
        const EducationRow* e = matching_row(education, s.row.SIC_NUM, cls);
        if (!e) continue;
        EgisinRow r = s.row;
        r.IDR_UNV = title_of(l, r.IDRK).left(45);
        take_education(r, *e);
        take_cadre_names(r, l, s.gor_unv, s.kad_unv, s.row.kad_ana, s.alt, s.abd);
        r.KTGR = category;
        // A fixed wording, in line with the SH condition of the duty statement; the staff rows
        // take theirs from the chosen class.
        r.SNF = QStringLiteral("Sağlık_Hizmetleri_Sınıfı");
        r.DRM = working;
        out.rows.push_back(std::move(r));
      }
  }
  return out;
}

sheet::Workbook egisin_workbook(const std::vector<EgisinRow>& rows) {
  using sheet::Edge;
  using sheet::Range;
  sheet::Workbook book;
  sheet::Worksheet& ws = sheet_page(book, QStringLiteral("PERSONEL EĞİTİM LİSTESİ"), sheet::Orientation::Portrait, false);
  const int n = int(rows.size());
  // Three heading rows and n data rows, 22 columns wide. With no rows the range is just the
  // headings.
  ws.font_name(Range(1, 1, n + 3, 22), QStringLiteral("Tahoma"));
  ws.font_size(Range(1, 1, n + 3, 22), 7);
  ws.column_width("A1", 5);
  ws.column_width("B1", 8);
  ws.column_width("C1:E1", 14);
  ws.column_width("F1:H1", 15);
  ws.column_width("I1", 17);
  ws.column_width("J1", 13);
  ws.font_size("A1:J2", 8);
  ws.bold("A1:J2");
  for (int r = 1; r <= 3; ++r) ws.row_height(r, 14);
  ws.merge("A1:J1");
  ws.h_align("A1", sheet::HAlign::Center);
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.h_align("A2", sheet::HAlign::Center);
  ws.merge("A2:J2");
  ws.set(2, 1, QStringLiteral("PERSONEL EĞİTİM LİSTESİ"));
  ws.border("A2:J2", Edge::Bottom);
  // Borders are drawn for columns A to J only, the part under the merged title. Columns 11 to 22
  // are filled as well but stay without lines and without a set width.
  auto edges = [&ws](int r) {
    for (int c = 1; c <= 10; ++c) ws.border(Range(r, c), Edge::Left);
    ws.border(Range(r, 10), Edge::Right);
  };
  edges(3);
  const char* const heads[] = {"SİCİL",      "TC NUM",      "AD",          "SOYAD",    "SINIF",         "KATEGORİ",
                               "BRANŞ",      "AKADEMİK UNVAN", "İDARİ UNVAN", "DURUM",  "GÖREV UNVAN",   "KD",
                               "KADRO BİRİM", "KADRO BÖLÜM ", "KADRO ABD",   "EGİ_KOD",  "MEZ.TAR",       "OKU ADI",
                               "FAK ADI",    "BOL ADI",     "MEM TAR",     "UNİ TAR"};
  // The 22 headings and the 22 entries of `cells` below match by position, so a column has to be
  // added or moved in both, and the alignment list 17, 21, 22 checked with them.
  for (int c = 0; c < 22; ++c) ws.set(3, c + 1, QString::fromUtf8(heads[c]));
  ws.border("A3:J3", Edge::Bottom);
  int r = 3;
  for (const EgisinRow& e : rows) {
    ++r;
    // The three date columns. They are written as text by report_date, so the right alignment has
    // to be set for them.
    for (int c : {17, 21, 22}) ws.h_align(Range(r, c), sheet::HAlign::Right);
    edges(r);
    // In the row between staff and duty holders the number fields are 0. They are given as empty
    // cells, or the blank row would show zeros.
    const bool blank = e.SIC_NUM == 0;
    const sheet::CellValue cells[] = {
        blank ? sheet::CellValue() : sheet::CellValue(e.SIC_NUM), e.TC_NUM, e.PER_ADI, e.SOY_ADI, e.SNF, e.KTGR, e.BRNS,
        e.AKD, e.IDR_UNV, e.DRM, e.UNV_ADI, blank ? sheet::CellValue() : sheet::CellValue(e.KAD_DER), e.HIZ_ANA,
        e.HIZ_ALT, e.HIZ_ABD, blank ? sheet::CellValue() : sheet::CellValue(e.EGI_KOD),
        text::report_date(e.BIT_TAR), e.OKU_ADI, e.FAK_ADI, e.BOL_ADI, text::report_date(e.MEM_TAR),
        text::report_date(e.UNI_TAR)};
    // Neither empty cells nor empty texts are written, so a cell without a value stays really
    // empty on the sheet.
    for (int c = 0; c < 22; ++c)
      if (!cells[c].is_empty() && (!cells[c].is_text() || !cells[c].text().isEmpty())) ws.set(r, c + 1, cells[c]);
  }
  // Closes the table under its last row. Without rows the line under the headings already does
  // that.
  if (r > 3) ws.border(Range(r, 1, r, 10), Edge::Bottom);
  return book;
}

namespace {

class EgisinScreen : public person::PersonListScreen {
 public:
  explicit EgisinScreen(frame::ScreenContext& context) : PersonListScreen(list_declaration(), context, context.parent) {
    static const frame::CodeList none;
    frame::CodeLists* lists = context.state.code_lists.get();
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* class_row = new QHBoxLayout;
    class_row->addWidget(new QLabel(QStringLiteral("Sınıf ................."), this));
    cls_ = new QComboBox(this);
    cls_->setObjectName(QStringLiteral("SINIF"));
    cls_->addItem(QString(), QStringLiteral("   "));
    if (lists) {
      const frame::CodeList& classes = lists->qq(98);
      for (int i = 0; i < classes.size(); ++i) {
        const int k = int(classes.number(i, QStringLiteral("KOD")));
        // Code 0 is not offered as a class.
        if (k == 0) continue;
        const QString name = classes.text(i, QStringLiteral("MANA"));
        // The entry shows the name and code but carries the first three characters of the name,
        // and those are what is compared with the class of an education row. A name that begins
        // with "SH " carries "SH ", which egisin_rows trims to "SH".
        cls_->addItem(QStringLiteral("%1 %2").arg(name).arg(k), name.left(3));
      }
    }
    class_row->addWidget(cls_, 1);
    left->addLayout(class_row);
    QGroupBox* marks = ui::option_group(
        this, QStringLiteral("OPTXX"), {QStringLiteral("Listeden hicbiri secili degil"), QStringLiteral("Listenin hepsini secer..")},
        1, [](int) {});
    // Accepting an option acts, the one already chosen too: the marks may have changed since.
    for (int n : {1, 2})
      if (auto* b = marks->findChild<QAbstractButton*>(QStringLiteral("OPTXX_%1").arg(n)))
        connect(b, &QAbstractButton::clicked, this, [this, n] { mark_all(n == 2); });
    left->addWidget(marks);
    statement_ = new QPlainTextEdit(this);
    statement_->setObjectName(QStringLiteral("STRF"));
    statement_->setReadOnly(true);
    statement_->setMaximumHeight(70);
    left->addWidget(statement_);
    top->addLayout(left, 2);
    // The marks are kept in the login's own unit list, which the view merely shows: mark_all
    // writes to it and marked reads it back. Without code lists there is no view, marks_ stays
    // null and a search finds no marked unit.
    if (lists) {
      marks_ = new cadre::UnitMarks(lists->main_unit_flag_queue,
                                    {{QStringLiteral("ANA_H"), QStringLiteral("ANA"), 2},
                                     {QStringLiteral("HIZ_ADI"), QStringLiteral("   BİRİM ADI")},
                                     {QStringLiteral("FLG"), QString()}},
                                    QStringLiteral("FCQLST"), this);
      marks_->setMaximumHeight(140);
      top->addWidget(marks_, 3);
    }
    filter_area()->addLayout(top);
    add_button(QStringLiteral("BQPR"), QStringLiteral("Kadro"), [this] { open_for_selected(QStringLiteral("qpr")); });
  }

  std::vector<int> marked() const {
    std::vector<int> out;
    if (const frame::CodeLists* lists = context().state.code_lists.get())
      for (const cadre::MatrixRowHead& h : cadre::marked_units(lists->main_unit_flag_queue, true)) out.push_back(h.key.ana);
    return out;
  }
  // Gives the three characters stored with the entry, blanks included; trimming is left to
  // egisin_rows.
  QString chosen_class() const { return cls_->currentData().toString(); }
  void show_statement(const QString& text) { statement_->setPlainText(text.left(2000)); }
  std::vector<EgisinRow>& rows() { return rows_; }

 private:
  // Lets const methods such as marked reach the context. The call has to name PersonListScreen,
  // otherwise this function would call itself.
  frame::ScreenContext& context() const { return const_cast<EgisinScreen*>(this)->PersonListScreen::context(); }

  void mark_all(bool on) {
    frame::CodeLists* lists = context().state.code_lists.get();
    if (!lists) return;
    frame::CodeList& q = lists->main_unit_flag_queue;
    const int flg = q.field_index(QStringLiteral("FLG"));
    for (int r = 0; r < q.size(); ++r) q.set_value(r, flg, on ? 1 : 0);
    // The values were changed in the list behind the view, so the view has to be told to draw
    // itself again.
    if (marks_) marks_->viewport()->update();
  }

  // Built once and shared by all openings. Its callbacks get the screen as an argument and cast it
  // without a check, so the declaration fits EgisinScreen alone.
  static const person::PersonListDecl& list_declaration() {
    static const person::PersonListDecl decl = [] {
      person::PersonListDecl d;
      d.title = QStringLiteral("   EĞİTİM - SINIF ( 251 - egisin ) ");
      d.list_name = QStringLiteral("LST");
      struct C {
        const char* header;
        int width;
        const char* picture;
      };
      const C columns[] = {{"SİCİL", 7, "n7b"},     {"TC NUM", 11, ""},     {"UNVAN", 16, ""},      {"", 4, "n4b"},
                           {"İDR_UNV", 16, ""},     {"AD", 12, ""},         {"SOYAD", 12, ""},      {"KD", 3, "n3b"},
                           {"KADRO BİRİM", 18, ""}, {"KADRO BOLUM", 18, ""}, {"KADRO ABD", 18, ""},  {"EGİ", 3, "n3b"},
                           {"MEZ_TAR", 10, "d06"},  {"OKUL ADI", 20, ""},   {"FAKÜLTE ADI", 20, ""}, {"BÖLÜM ADI", 20, ""},
                           {"MEM-TAR", 10, "d06"},  {"UNİ-TAR", 10, "d06"}, {"SINIF", 20, ""},      {"KATEGORİ", 18, ""},
                           {"BRANŞ", 18, ""},       {"AKD UNVAN", 16, ""},  {"İDARİ UNVAN", 10, ""}, {"DURUM", 14, ""}};
      for (int i = 0; i < 24; ++i) {
        const C& c = columns[i];
        // A picture that begins with n marks a number column, which is aligned right. An empty
        // picture is fine, as its first character is then the closing zero.
        const bool number = c.picture[0] == 'n';
        ui::ListColumn col = ui::column(QString::fromUtf8(c.header), c.width, number ? Qt::AlignRight : Qt::AlignLeft,
                                        QString::fromLatin1(c.picture));
        // Indexes 0 to 14 run from the registry number to the faculty name.
        col.sortable = i < 15;  // "BÖLÜM ADI" and after do nothing
        d.columns.push_back({col});
      }
      d.count_caption = [](const std::vector<person::PersonListRow>& rows) { return QString::number(rows.size()); };
      d.progress_wrap = 60;
      d.search = [](person::PersonListScreen& s, int* code) {
        auto& e = static_cast<EgisinScreen&>(s);
        EgisinList list = egisin_rows(s.context().db, s.context().state.code_lists.get(), e.marked(), e.chosen_class(),
                                      QDate::currentDate());
        *code = list.code;
        if (list.code != db::status::ok) ui::message(db::code_shown(list.code));
        // The statement is shown after a failed search too, beside the message with the code.
        e.show_statement(list.statement);
        e.rows() = std::move(list.rows);
        std::vector<person::PersonListRow> out;
        out.reserve(e.rows().size());
        for (const EgisinRow& r : e.rows()) {
          if (r.SIC_NUM == 0) {
            // Key 0 and 24 empty values, one for each column. The sheet callback recognises the
            // separator by this key.
            out.push_back({0, QVariantList(24)});
            continue;
          }
          // The 24 values follow the columns array above and are read back by number in the sheet
          // callback. The duty and cadre main units go along beside them, outside the visible
          // columns.
          out.push_back({r.SIC_NUM,
                         {r.SIC_NUM, r.TC_NUM, r.UNV_ADI, r.IDRK, r.IDR_UNV, r.PER_ADI, r.SOY_ADI, r.KAD_DER, r.HIZ_ANA,
                          r.HIZ_ALT, r.HIZ_ABD, r.EGI_KOD, r.BIT_TAR, r.OKU_ADI, r.FAK_ADI, r.BOL_ADI, r.MEM_TAR,
                          r.UNI_TAR, r.SNF, r.KTGR, r.BRNS, r.AKD, r.IDA, r.DRM},
                         r.gor_ana,
                         r.kad_ana});
        }
        return out;
      };
      // Printing goes through the same sheet as the export, so both give the same rows and order.
      d.print = [](person::PersonListScreen& s) { s.export_sheet(); };
      d.sheet = [](person::PersonListScreen& s) {
        // As shown: a sorted list gives its sheet in that order.
        std::vector<EgisinRow> shown;
        for (const person::PersonListRow& r : s.shown_rows()) {
          EgisinRow e;
          // For key 0 the default row is kept, which egisin_workbook again treats as the blank
          // one.
          if (r.sic_num != 0) {
            const QVariantList& v = r.values;
            auto t = [&v](int i) { return v.value(i).toString(); };
            auto n = [&v](int i) { return v.value(i).toInt(); };
            auto day = [&v](int i) { return v.value(i).toDate(); };
            // Fills the row by position: the order has to match both the members of EgisinRow and
            // the values made by the search, with 3 for IDRK and 12 for BIT_TAR. gor_ana and
            // kad_ana are not passed and keep their defaults; the sheet does not use them.
            e = EgisinRow{r.sic_num, t(1),  t(2),  n(3),  t(4),  t(5),    t(6),    n(7),  t(8),  t(9),  t(10), n(11), day(12),
                          t(13),     t(14), t(15), day(16), day(17), t(18), t(19), t(20), t(21), t(22), t(23)};
          }
          shown.push_back(std::move(e));
        }
        return egisin_workbook(shown);
      };
      d.sheet_file = QStringLiteral("egisin");
      d.size = QSize(1250, 680);
      return d;
    }();
    return decl;
  }

  QComboBox* cls_ = nullptr;
  QPlainTextEdit* statement_ = nullptr;
  cadre::UnitMarks* marks_ = nullptr;
  // The rows of the last search. The sheet does not read them but takes the list's own values,
  // because those follow the sorting.
  std::vector<EgisinRow> rows_;
};

}  // namespace

void egisin(frame::ScreenContext& context) {
  EgisinScreen s(context);
  s.exec();
}

}  // namespace headcount

/*
 * Compares cadre numbers kept in several tables and shows where they disagree. serkont() starts
 * from the allotments in fser, sets them against the sums in fkad and the people counted in fpkad,
 * and leads from a title and degree to its units and then to their holders. kadhata() tests the
 * fkad rows one by one and shows, for the chosen error, the holders in fpkad and the positions in
 * pdef. The load and check functions do the reading and judging without any widget; the screens
 * keep the last result in local variables and use row ids as indexes into it. Only the first
 * screen can leave out article 35 staff.
 */
#include "reference/cadre_checks.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <array>
#include <map>
#include <tuple>

#include "platform/text/text_utils.h"
#include "frame/lookups.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "reference/cadre_screens.h"
#include "platform/text/pictures.h"

namespace reference {

namespace {
// The check screens' bar: it steps while the rows are built, redrawn on a timer.
QProgressBar* progress_bar(QWidget* parent) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(QStringLiteral("PB"));
  bar->setTextVisible(false);
  bar->setMaximumWidth(160);
  return bar;
}
}  // namespace

namespace {

using TitleDegree = std::pair<qint64, qint64>;

// Begins with a blank so it can follow WHERE or AND directly. COALESCE matters: a null MD35
// compared with <> 1 would be neither true nor false and the person would drop out of the count.
// An alias has to bring its own dot.
QString article35_condition(bool leave_out, const QString& alias) {
  return leave_out ? QStringLiteral(" COALESCE(%1MD35, 0) <> 1").arg(alias) : QString();
}

// Counts people in fpkad by title and degree, in one grouped read. A pair without holders is
// missing from the map, not present with 0, so callers look it up with find().
std::map<TitleDegree, qint64> holders_by_title(db::Database& db, bool leave_out_article35, int* code) {
  std::map<TitleDegree, qint64> out;
  QString sql = QStringLiteral("SELECT KAD_UNV, KAD_DER, COUNT(*) FROM fpkad");
  if (leave_out_article35) sql += QStringLiteral(" WHERE") + article35_condition(true, {});
  db::Cursor c = db.query(sql + QStringLiteral(" GROUP BY KAD_UNV, KAD_DER"));
  int st;
  while ((st = c.next()) == db::status::ok) out[{c.value(0).toLongLong(), c.value(1).toLongLong()}] = c.value(2).toLongLong();
  // Written only on failure, so a good read here does not wipe out an error the caller has already
  // noted in the same variable.
  if (code && st != db::status::end_of_data) *code = st;
  return out;
}

}  // namespace

// The rows come from fser alone: a title and degree known only to fkad or fpkad gets no row. Three
// reads follow one another, and the results of the last two are joined to the rows in memory by
// title and degree.
std::vector<FreeCadreCheck> check_free_cadres(db::Database& db, bool leave_out_article35, int* code) {
  if (code) *code = db::status::ok;
  std::vector<FreeCadreCheck> out;
  // A row without a date is the oldest of its title and degree on both engines.
  db::Cursor f = db.query(QStringLiteral(
      "SELECT UNV_KOD, UNV_ADI, KAD_DER, SER_SAY, TARIH FROM fser "
      "ORDER BY UNV_KOD, KAD_DER, CASE WHEN TARIH IS NULL THEN 0 ELSE 1 END, TARIH NULLS FIRST"));
  int st;
  // Relies on the ORDER BY: rows of one title and degree are adjacent and dated upwards, so
  // comparing with the last row kept is enough. For a pair with no date, 2001 and 2004, each
  // replaces the one before and the 2004 row stays.
  while ((st = f.next()) == db::status::ok) {
    FreeCadreCheck e;
    e.UNV_KOD = f.value(0).toLongLong();
    e.UNV_ADI = text::clip_blanks(f.value(1).toString().left(30));
    e.KAD_DER = f.value(2).toLongLong();
    e.SER_SAY = f.value(3).toLongLong();
    e.TARIH = db::to_date(f.value(4));
    if (!out.empty() && out.back().UNV_KOD == e.UNV_KOD && out.back().KAD_DER == e.KAD_DER)
      out.back() = e;  // the latest date of the group is the one in force
    else
      out.push_back(e);
  }
  // A broken first read returns the rows so far without the comparison, so their HATA says nothing
  // about them.
  if (st != db::status::end_of_data) {
    if (code) *code = st;
    return out;
  }

  // The four sums stand in the order of the SELECT: SER_SAY, KUL_SAY, BOS_SAY, MD35. The indexes 0
  // to 3 used further down depend on it.
  std::map<TitleDegree, std::array<qint64, 4>> sums;
  db::Cursor k = db.query(QStringLiteral(
      "SELECT UNV_KOD, KAD_DER, SUM(SER_SAY), SUM(KUL_SAY), SUM(BOS_SAY), SUM(MD35) FROM fkad GROUP BY UNV_KOD, KAD_DER"));
  while ((st = k.next()) == db::status::ok)
    sums[{k.value(0).toLongLong(), k.value(1).toLongLong()}] = {k.value(2).toLongLong(), k.value(3).toLongLong(),
                                                               k.value(4).toLongLong(), k.value(5).toLongLong()};
  // An error from here on goes into `code` while the rows are still compared with whatever was
  // read, so the marks count only when the code is ok.
  if (st != db::status::end_of_data && code) *code = st;
  const auto holders = holders_by_title(db, leave_out_article35, code);

  for (auto& e : out) {
    const TitleDegree td{e.UNV_KOD, e.KAD_DER};
    // A pair that fkad does not know keeps the default values of its fields and still goes through
    // the comparison.
    if (auto it = sums.find(td); it != sums.end()) {
      e.SER_SAY2 = it->second[0];
      e.KUL = it->second[1];
      e.BOS = it->second[2];
      e.MD35 = it->second[3];
    }
    if (auto it = holders.find(td); it != holders.end()) e.KUL2 = it->second;
    // Three rules must hold: people counted equal the used posts, the allotment equals the fkad
    // sum, and that sum equals used plus empty. With SER_SAY 10, SER_SAY2 10, KUL 7, BOS 3 and
    // KUL2 7 there is no mark; with KUL2 at 6 the first rule fails and the row gets an X.
    const bool wrong = e.KUL2 != e.KUL || e.SER_SAY != e.SER_SAY2 || e.SER_SAY2 != e.KUL + e.BOS;
    e.HATA = wrong ? QStringLiteral("X") : QString();
  }
  return out;
}

// Breaks one title and degree down by unit: counts the holders per unit first, then walks the fkad
// rows and sets each stored KUL_SAY beside its count. People in a unit that has no fkad row for
// this pair do not show up here.
TitleCadres load_title_cadres(db::Database& db, qint64 title, qint64 degree, bool leave_out_article35, int* code) {
  TitleCadres out;
  const db::Binds td = {{QStringLiteral(":u"), title}, {QStringLiteral(":d"), degree}};
  // Keyed by main unit, sub unit and department codes, since title and degree are already fixed by
  // the bound values.
  std::map<std::tuple<qint64, qint64, qint64>, qint64> held;
  QString sql = QStringLiteral("SELECT KAD_ANA, KAD_ALT, KAD_ABD, COUNT(*) FROM fpkad WHERE KAD_UNV = :u AND KAD_DER = :d");
  if (leave_out_article35) sql += QStringLiteral(" AND") + article35_condition(true, {});
  db::Cursor h = db.query(sql + QStringLiteral(" GROUP BY KAD_ANA, KAD_ALT, KAD_ABD"), td);
  int st;
  while ((st = h.next()) == db::status::ok)
    held[{h.value(0).toLongLong(), h.value(1).toLongLong(), h.value(2).toLongLong()}] = h.value(3).toLongLong();
  // Without the counts each unit with used posts could look wrong, so a failed read returns before
  // any cadre is listed.
  if (st != db::status::end_of_data) {
    if (code) *code = st;
    return out;
  }
  auto rows = db.rows<schema::Fkad>(
      QStringLiteral("WHERE UNV_KOD = :u AND KAD_DER = :d ORDER BY ANA_K, ALT_K, ABD_K"), td, code);
  for (const auto& r : rows) {
    TitleCadreCheck e;
    e.row = r;
    if (auto it = held.find({r.ANA_K, r.ALT_K, r.ABD_K}); it != held.end()) e.KUL_SAY2 = it->second;
    e.HATA = e.KUL_SAY2 != r.KUL_SAY ? QStringLiteral("X") : QString();
    // The totals add up the stored fkad numbers, not the people counted, so kul_total can differ
    // from the sum of KUL_SAY2.
    out.ser_total += r.SER_SAY;
    out.bos_total += r.BOS_SAY;
    out.kul_total += r.KUL_SAY;
    out.cadres.push_back(std::move(e));
  }
  return out;
}

// Reads the holders of one cadre and drops those with MD35 equal to 1 afterwards, the same test
// article35_condition() makes in SQL. Keep the two alike, or the names listed will not fit the
// counts above them.
std::vector<CadreHolder> load_check_holders(db::Database& db, const CadreKey& k, bool leave_out_article35, int* code) {
  std::vector<CadreHolder> all = cadre_holders(db, k, code);
  if (!leave_out_article35) return all;
  std::vector<CadreHolder> out;
  for (auto& h : all)
    if (h.MD35 != 1) out.push_back(std::move(h));
  return out;
}

// Gives each fkad cadre with its number of holders in one statement. The people are grouped by the
// full five-part key before the join, so a cadre meets at most one count and is not multiplied.
// The LEFT JOIN keeps cadres nobody holds: with KUL_SAY 3 and no fpkad row the count is 0 and the
// difference comes to light. Rows with main unit 0 are left out, and MD35 plays no part.
QString cadre_count_statement() {
  return QStringLiteral("SELECT ") + joined_columns(schema::Fkad::def(), QStringLiteral("k")) +
         QStringLiteral(", COALESCE(h.N, 0) FROM fkad k LEFT JOIN ("
                        "SELECT KAD_ANA, KAD_ALT, KAD_ABD, KAD_UNV, KAD_DER, COUNT(*) AS N FROM fpkad "
                        "GROUP BY KAD_ANA, KAD_ALT, KAD_ABD, KAD_UNV, KAD_DER) h "
                        "ON h.KAD_ANA = k.ANA_K AND h.KAD_ALT = k.ALT_K AND h.KAD_ABD = k.ABD_K "
                        "AND h.KAD_UNV = k.UNV_KOD AND h.KAD_DER = k.KAD_DER "
                        "WHERE k.ANA_K <> 0 ORDER BY k.ANA_K, k.ALT_K, k.ABD_K, k.UNV_KOD, k.KAD_DER");
}

CadreCountCheck check_cadre_counts(db::Database& db, int* code) {
  CadreCountCheck out;
  // The holder count follows the Fkad columns in the SELECT, so its index equals their number and
  // moves along when a column is added.
  const int n = int(schema::Fkad::def().columns.size());
  // Nothing else is sent while the rows come.
  db::Cursor c = db.stream(cadre_count_statement());
  int st;
  while ((st = c.next()) == db::status::ok) {
    const schema::Fkad f = joined_row<schema::Fkad>(c, 0);
    const qint64 holders = c.value(n).toLongLong();
    // Counts cadres, while HATSAY counts error lines. A cadre with SER_SAY 5, KUL_SAY 3, BOS_SAY 1
    // and 4 holders adds 1 here and 2 there, since 5 is not 3 + 1 and 4 is not 3.
    ++out.PROSAY;
    // A cadre failing both rules is listed twice.
    if (f.SER_SAY != f.KUL_SAY + f.BOS_SAY) out.errors.push_back({f, QStringLiteral("KADRO SAYILARI HATALI")});
    if (holders != f.KUL_SAY) out.errors.push_back({f, QStringLiteral("PERSONEL SAYISI FARKLI SERBEST SAYI")});
  }
  out.HATSAY = qint64(out.errors.size());
  // The normal end of data is turned into ok for the caller; any other status passes through, and
  // the result then covers only the cadres read before it.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Leaves article 35 staff in, because the count in cadre_count_statement() includes them too.
std::vector<CadreHolder> load_error_holders(db::Database& db, const CadreKey& k, int* code) {
  return cadre_holders(db, k, code);
}

// Finds the pdef positions of one cadre that carry a person's number; those with SIC_NUM 0 or null
// are skipped. The key is copied into each result because the WHERE fixes all five parts, so they
// need not be read back.
std::vector<LedgerHolder> load_error_positions(db::Database& db, const CadreKey& k, int* code) {
  std::vector<LedgerHolder> out;
  db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM, AD_SOY FROM pdef WHERE ANA_K = :a AND ALT_K = :b AND "
                                         "ABD_K = :c AND UNV_KOD = :u AND KAD_DER = :d AND SIC_NUM <> 0 ORDER BY SIC_NUM"),
                          {{QStringLiteral(":a"), k.ana},
                           {QStringLiteral(":b"), k.alt},
                           {QStringLiteral(":c"), k.abd},
                           {QStringLiteral(":u"), k.unv},
                           {QStringLiteral(":d"), k.der}});
  int st;
  while ((st = c.next()) == db::status::ok) out.push_back({c.value(0).toLongLong(), text::clip_blanks(c.value(1).toString()), k});
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

sheet::Workbook export_error_holders(const std::vector<CadreHolder>& holders, const QDate& today) {
  using sheet::Range;
  sheet::Workbook wb;
  wb.set_caption(QStringLiteral(" PERSONEL LİSTESİ"));
  sheet::Worksheet& ws = wb.sheet();
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  ws.page().center_vertically = false;
  ws.merge(Range("A1:F1"));
  ws.set(1, 1, QStringLiteral("T.C. VELMORA ÜNİVERSİTESİ"));
  ws.merge(Range("A2:F2"));
  ws.set(2, 1, QStringLiteral(" PERSONEL LİSTESİ (") + text::day_month_year(today) + QLatin1Char(')'));
  ws.h_align(Range("A1:F2"), sheet::HAlign::Center);
  ws.set(4, 1, QStringLiteral("SİCİL"));
  ws.set(4, 2, QStringLiteral("UNVAN"));
  ws.set(4, 3, QStringLiteral("AD-SOYAD"));
  ws.set(4, 4, QStringLiteral("DER"));
  // Ends at the last holder: 3 holders give 3 + 4 = 7. With none it ends at the head line, so the
  // range never turns round.
  const Range body(1, 1, int(holders.size()) + 4, 5);
  ws.font_name(body, QStringLiteral("Tahoma"));
  ws.font_size(body, 7);
  ws.column_width(Range("A1"), 4);
  ws.column_width(Range("B1"), 17);
  ws.column_width(Range("C1"), 17);
  ws.column_width(Range("D1"), 7);
  int row = 5;
  for (const auto& h : holders) {
    ws.set(row, 1, h.SIC_NUM);
    ws.set(row, 2, h.UNV_ADI);
    ws.set(row, 3, h.AD_SOY);
    ws.set(row, 4, h.KAD_DER);
    ++row;
  }
  return wb;
}

// ---------------------------------------------------------------- screens

namespace {

// The label becomes the object name, by which the field can be found among the children of its
// window. It starts at 0, the same text the screens put back after a new run.
QLineEdit* count_field(QWidget* parent, const char* use_label) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(use_label));
  e->setReadOnly(true);
  e->setMaximumWidth(80);
  e->setText(QStringLiteral("0"));
  return e;
}

QString count_text(qint64 v) { return QString::number(v); }

}  // namespace

// Works in three levels: BUL fills the title list, activating a title loads its units, and
// activating a unit loads its holders. The slots capture locals by reference, which holds because
// exec() keeps this function running until the window closes.
void serkont(frame::ScreenContext& c) {
  ui::Screen screen(QStringLiteral("  SERBEST KADRO KONTROL EKRANI  ( 234 - serkont )"), c.parent);
  auto* layout = new QVBoxLayout(&screen);
  const Qt::Alignment right = Qt::AlignRight;

  layout->addWidget(new QLabel(QStringLiteral("ÜNVANA AİT SERBEST KADRO SAYILARI"), &screen));
  layout->addWidget(new QLabel(QStringLiteral("FSER                    ----------FKAD------------          FPKAD"), &screen));
  auto* free_list = new ui::ListBox(&screen);
  free_list->setObjectName(QStringLiteral("SERQLISTE"));
  free_list->list()->set_columns({{QString(), 2},
                                  {QStringLiteral("KOD"), 4, right},
                                  {QStringLiteral("UNVAN ADI"), 24},
                                  {QStringLiteral("DER"), 3, right},
                                  {QStringLiteral("SER"), 5, right, QStringLiteral("n5b")},
                                  {QStringLiteral("SER2"), 5, right, QStringLiteral("n5b")},
                                  {QStringLiteral("KUL"), 5, right, QStringLiteral("n5b")},
                                  {QStringLiteral("BOS"), 5, right, QStringLiteral("n5b")},
                                  {QStringLiteral("MD35"), 5, right, QStringLiteral("n5b")},
                                  {QStringLiteral("KUL"), 5, right, QStringLiteral("n5b")},
                                  {QStringLiteral("TARİH"), 10, Qt::AlignLeft, QStringLiteral("d06")}});
  // Colour tells the source of a number: blue for fser (columns 4 and 10), red for the fkad sums
  // (5 to 8) and for the mark, green on grey for the people counted in fpkad (9). The numbers
  // follow the column order above, so moving a column means changing them here.
  free_list->list()->foreground = [](int, int column) {
    if (column == 0 || (column >= 5 && column <= 8)) return QColor(Qt::red);
    if (column == 4 || column == 10) return QColor(Qt::blue);
    if (column == 9) return QColor(Qt::darkGreen);
    return QColor();
  };
  free_list->list()->background = [](int, int column) { return column == 9 ? QColor(Qt::lightGray) : QColor(); };
  layout->addWidget(free_list, 2);

  layout->addWidget(new QLabel(QStringLiteral("ÜNVAN - DERECE, YE AİT KADRO SAYISI..."), &screen));
  auto* cadre_list = new ui::ListBox(&screen);
  cadre_list->setObjectName(QStringLiteral("KADROLISTE"));
  cadre_list->list()->set_columns({{QString(), 2},
                                   {QStringLiteral("ANA"), 3, right},
                                   {QStringLiteral("ALT"), 3, right},
                                   {QStringLiteral("ABD"), 3, right},
                                   {QStringLiteral("UNVAN"), 5, right},
                                   {QStringLiteral("DER."), 3, right},
                                   {QStringLiteral("BLOKE"), 5, right, QStringLiteral("n5b")},
                                   {QStringLiteral("SER"), 5, right, QStringLiteral("n5b")},
                                   {QStringLiteral("BOS"), 5, right, QStringLiteral("n5b")},
                                   {QStringLiteral("KUL"), 5, right, QStringLiteral("n5b")},
                                   {QStringLiteral("KUL - FPKAD"), 8, right, QStringLiteral("n5b")}});
  // Red marks the error sign and, in column 10, the counted holders that are compared with the
  // stored KUL in column 9.
  cadre_list->list()->foreground = [](int, int column) {
    return column == 0 || column == 10 ? QColor(Qt::red) : QColor();
  };
  auto* totals = new QHBoxLayout;
  auto* ser_total = count_field(&screen, "ZSERTOP");
  auto* bos_total = count_field(&screen, "ZBOSTOP");
  auto* kul_total = count_field(&screen, "ZKULTOP");
  auto* cadre_count = count_field(&screen, "KADSAY");
  for (auto* w : {ser_total, bos_total, kul_total, cadre_count}) totals->addWidget(w);
  totals->addStretch(1);
  auto* names = new QHBoxLayout;
  QLineEdit* level_names[3];
  for (int i = 0; i < 3; ++i) {
    level_names[i] = new QLineEdit(&screen);
    level_names[i]->setObjectName(QString::fromLatin1(i == 0 ? "ANA_ADI" : (i == 1 ? "ALT_ADI" : "ABD_ADI")));
    level_names[i]->setReadOnly(true);
    level_names[i]->setMaxLength(50);
    names->addWidget(level_names[i]);
  }
  auto* holders = new HolderList(c, HolderList::Shape::units, QStringLiteral("KIMLISTE"), nullptr, &screen);
  auto* holder_count = count_field(&screen, "KISSAY");
  auto* middle = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(cadre_list, 1);
  left->addLayout(totals);
  auto* right_side = new QVBoxLayout;
  right_side->addLayout(names);
  right_side->addWidget(holders, 1);
  right_side->addWidget(holder_count);
  middle->addLayout(left, 1);
  middle->addLayout(right_side, 1);
  layout->addLayout(middle, 2);

  auto* article35 = new QCheckBox(QStringLiteral(" Dışarıdan gelen personeli dikkate alma (35. madde) "), &screen);
  article35->setObjectName(QStringLiteral("MD35"));
  // Starts ticked. The box is read at each query, so a change shows only at the next BUL or the
  // next activated row.
  article35->setChecked(true);
  layout->addWidget(article35);
  for (const char* legend : {"ser1 : Üniversiteye tahsis edilen toplam serbest kadro sayısıdır ( fser dosyasından alınır..)",
                             "ser2, kul, bos :  FKAD serbest, kullanılan, boş kadro miktarı",
                             "KUL :  FPKAD unvana ait toplam personel sayısı", "X : Hatalı kadro"})
    layout->addWidget(new QLabel(QString::fromUtf8(legend), &screen));
  auto* buttons = new QHBoxLayout;
  auto* run = screen.make_button(QStringLiteral("BKABUL"), QStringLiteral("BUL"));
  auto* view = screen.make_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kişi Bilgisi"));
  auto* quit = screen.make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  auto* bar = progress_bar(&screen);
  buttons->addWidget(run);
  buttons->addWidget(view);
  buttons->addStretch(1);
  buttons->addWidget(bar);
  buttons->addWidget(quit);
  layout->addLayout(buttons);

  // The results behind the two upper lists. A list's row id is used as an index here, so these
  // must keep the order in which the rows were handed over.
  std::vector<FreeCadreCheck> checks;
  TitleCadres cadres;
  QObject::connect(run, &QPushButton::clicked, &screen, [&] {
    int code = 0;
    {
      // The inner block ends the pass as soon as the checks are read, before the rows are built
      // and a message can hold things up.
      const db::BatchPass pass(c.db);
      checks = check_free_cadres(c.db, article35->isChecked(), &code);
    }
    std::vector<QVariantList> rows;
    ui::RowProgress progress(bar);
    for (const auto& e : checks) {
      // The values stand in the order of the eleven columns set above, the X mark first and the
      // date last.
      rows.push_back({e.HATA, e.UNV_KOD, e.UNV_ADI, e.KAD_DER, e.SER_SAY, e.SER_SAY2, e.KUL, e.BOS, e.MD35, e.KUL2, e.TARIH});
      progress.step();
    }
    progress.reset();
    free_list->list()->set_rows(std::move(rows));
    // The units and holders below belong to a title of the earlier run, so they are emptied and
    // their counts go back to 0.
    cadre_list->list()->clear();
    holders->clear();
    for (auto* w : {ser_total, bos_total, kul_total, cadre_count, holder_count}) w->setText(QStringLiteral("0"));
    // Shown last, so the rows that were read are already in the list behind the message.
    if (code != db::status::ok) ui::message(db::error_message(code));
  });
  QObject::connect(free_list, &ui::ListBox::row_activated, &screen, [&](int row) {
    const int id = free_list->list()->row_id(row);
    // Guards the index: a row without an id, or an id beyond the current results, is ignored.
    if (id < 0 || id >= int(checks.size())) return;
    cadres = load_title_cadres(c.db, checks[size_t(id)].UNV_KOD, checks[size_t(id)].KAD_DER, article35->isChecked());
    std::vector<QVariantList> rows;
    for (const auto& e : cadres.cadres) {
      const schema::Fkad& f = e.row;
      rows.push_back({e.HATA, f.ANA_K, f.ALT_K, f.ABD_K, f.UNV_KOD, f.KAD_DER, f.BLO_SAY, f.SER_SAY, f.BOS_SAY,
                      f.KUL_SAY, e.KUL_SAY2});
    }
    cadre_list->list()->set_rows(std::move(rows));
    ser_total->setText(count_text(cadres.ser_total));
    bos_total->setText(count_text(cadres.bos_total));
    kul_total->setText(count_text(cadres.kul_total));
    cadre_count->setText(count_text(qint64(cadres.cadres.size())));
  });
  QObject::connect(cadre_list, &ui::ListBox::row_activated, &screen, [&](int row) {
    const int id = cadre_list->list()->row_id(row);
    if (id < 0 || id >= int(cadres.cadres.size())) return;
    const schema::Fkad& f = cadres.cadres[size_t(id)].row;
    frame::UnitNames u = frame::Lookups(c.db).unit_name_path(int(f.ANA_K), int(f.ALT_K), int(f.ABD_K));
    // The cut at 50 characters agrees with the maxLength given to these three fields.
    level_names[0]->setText(u.main.left(50));
    level_names[1]->setText(u.sub.left(50));
    level_names[2]->setText(u.department.left(50));
    holders->set_holders(load_check_holders(c.db, key_of(f), article35->isChecked()));
    holder_count->setText(count_text(qint64(holders->holders().size())));
  });
  QObject::connect(view, &QPushButton::clicked, holders, &HolderList::view_selected);
  QObject::connect(quit, &QPushButton::clicked, &screen, &QDialog::reject);
  screen.resize(1150, 680);
  screen.exec();
}

// One run lists the faulty cadres, and moving through them refills both lower lists, so the
// holders in fpkad can be compared with the positions in pdef for the same key. A cadre listed for
// both rules shows the same people on either line.
void kadhata(frame::ScreenContext& c) {
  ui::Screen screen(QStringLiteral("KADRO HATALARI KONTROL EKRANI ( 236 - kadhata )"), c.parent);
  auto* layout = new QVBoxLayout(&screen);
  const Qt::Alignment right = Qt::AlignRight;
  layout->addWidget(new QLabel(QStringLiteral(" FKAD ( üniversite kadro bilgileri )"), &screen));
  auto* errors = new ui::ListBox(&screen);
  errors->setObjectName(QStringLiteral("KADROLISTE"));
  errors->setToolTip(QStringLiteral("Bilgiler universite kadro bilgilerinden  ( fkad )  çekiliyor .."));
  errors->list()->set_columns({{QStringLiteral("ANA"), 3, right},
                               {QStringLiteral("ALT"), 3, right},
                               {QStringLiteral("ABD"), 3, right},
                               {QStringLiteral("UNVAN"), 5, right},
                               {QStringLiteral("DER."), 3, right},
                               {QStringLiteral("SER"), 4, right},
                               {QStringLiteral("KUL"), 4, right},
                               {QStringLiteral("BOS"), 4, right},
                               {QStringLiteral("BLOKE"), 4, right},
                               {QStringLiteral("   ACIKLAMA"), 40}});
  layout->addWidget(errors, 2);
  auto* counts = new QFormLayout;
  auto* read = count_field(&screen, "PROSAY");
  auto* found = count_field(&screen, "HATSAY");
  counts->addRow(QStringLiteral("Toplam Kadro :"), read);
  counts->addRow(QStringLiteral(" Hatalı Kadro Sayısı ..:"), found);
  layout->addLayout(counts);

  auto* lower = new QHBoxLayout;
  auto* holders_side = new QVBoxLayout;
  holders_side->addWidget(new QLabel(QStringLiteral("FPKAD ( personel kadro bilgileri )"), &screen));
  auto* holders = new HolderList(c, HolderList::Shape::names, QStringLiteral("KADCALLISTE"), nullptr, &screen);
  holders->list()->setToolTip(QStringLiteral("Bilgiler personel kadro bilgilerinden  ( fpkad )  çekiliyor .."));
  auto* holder_count = count_field(&screen, "KPQ");
  holder_count->setToolTip(QStringLiteral("Personel kadro bilgilerinde bulunan kadro sayisi ..."));
  holders_side->addWidget(holders, 1);
  holders_side->addWidget(holder_count);
  auto* ledger_side = new QVBoxLayout;
  ledger_side->addWidget(new QLabel(QStringLiteral("PDEF  ( kadro defteri )"), &screen));
  auto* positions = new ui::ListBox(&screen);
  positions->setObjectName(QStringLiteral("LST3"));
  positions->list()->set_columns({{QStringLiteral("SICIL"), 7, right},
                                  {QStringLiteral("AD_SOYAD"), 24},
                                  {QStringLiteral("ANA"), 3, right},
                                  {QStringLiteral("ALT"), 3, right},
                                  {QStringLiteral("ABD"), 3, right},
                                  {QStringLiteral("UNV"), 4, right},
                                  {QStringLiteral("DER"), 3, right}});
  auto* position_count = count_field(&screen, "PDFKIS");
  ledger_side->addWidget(positions, 1);
  ledger_side->addWidget(position_count);
  lower->addLayout(holders_side, 1);
  lower->addLayout(ledger_side, 1);
  layout->addLayout(lower, 2);

  auto* buttons = new QHBoxLayout;
  auto* run = screen.make_button(QStringLiteral("BKABUL"), QStringLiteral("Kabul"));
  auto* excel = screen.make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
  auto* view = screen.make_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kişi Bilgisi"));
  auto* quit = screen.make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  auto* bar = progress_bar(&screen);
  for (auto* b : {run, excel, view}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(bar);
  buttons->addWidget(quit);
  layout->addLayout(buttons);

  CadreCountCheck check;
  QObject::connect(run, &QPushButton::clicked, &screen, [&] {
    int code = 0;
    {
      const db::BatchPass pass(c.db);
      // The new result replaces the old one before set_rows(), so a row change during the refill
      // already finds matching errors.
      check = check_cadre_counts(c.db, &code);
    }
    std::vector<QVariantList> rows;
    rows.reserve(check.errors.size());
    ui::RowProgress progress(bar);
    for (const auto& e : check.errors) {
      const schema::Fkad& f = e.row;
      rows.push_back({f.ANA_K, f.ALT_K, f.ABD_K, f.UNV_KOD, f.KAD_DER, f.SER_SAY, f.KUL_SAY, f.BOS_SAY, f.BLO_SAY, e.ACIK});
      progress.step();
    }
    progress.reset();
    errors->list()->set_rows(std::move(rows));
    // Emptied after the error list is filled, so the lower part starts blank even if the refill
    // set a current row.
    holders->clear();
    positions->list()->clear();
    read->setText(count_text(check.PROSAY));
    found->setText(count_text(check.HATSAY));
    holder_count->setText(QStringLiteral("0"));
    position_count->setText(QStringLiteral("0"));
    if (code != db::status::ok) ui::message(db::error_message(code));
  });
  QObject::connect(errors, &ui::ListBox::current_row_changed, &screen, [&](int row) {
    // A negative row means no current row; it becomes -1 and the slot returns, leaving the lower
    // lists as they are.
    const int id = row < 0 ? -1 : errors->list()->row_id(row);
    if (id < 0 || id >= int(check.errors.size())) return;
    const CadreKey k = key_of(check.errors[size_t(id)].row);
    holders->set_holders(load_error_holders(c.db, k));
    holder_count->setText(count_text(qint64(holders->holders().size())));
    std::vector<QVariantList> rows;
    for (const auto& p : load_error_positions(c.db, k))
      rows.push_back({p.SIC_NUM, p.AD_SOY, p.cadre.ana, p.cadre.alt, p.cadre.abd, p.cadre.unv, p.cadre.der});
    // Has to come before the next line, which moves the rows away and leaves their size
    // unspecified.
    position_count->setText(count_text(qint64(rows.size())));
    positions->list()->set_rows(std::move(rows));
  });
  QObject::connect(excel, &QPushButton::clicked, &screen, [&] {
    sheet::SaveResult saved =
        sheet::save_and_open(export_error_holders(holders->holders(), QDate::currentDate()), QStringLiteral("kadro_kontrol"));
    if (!saved.ok()) ui::message(saved.error);
  });
  QObject::connect(view, &QPushButton::clicked, holders, &HolderList::view_selected);
  QObject::connect(quit, &QPushButton::clicked, &screen, &QDialog::reject);
  screen.resize(1100, 680);
  screen.exec();
}

}  // namespace reference

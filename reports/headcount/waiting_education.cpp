/*
 * Builds the printed listing of waiting administrative staff, one line a person with title, unit
 * and last education. The run callback in maho_decl calls waiting_for_education, which reads the
 * staff, then their education rows into a map by person, and last fetches the names; maho_pages
 * lays out the finished rows. Both statements share one condition and one set of binds, so they
 * speak of the same people. A failed read empties the rows and passes its status back, and the run
 * then ends before any page is made.
 */
#include "reports/headcount/waiting_education.h"

#include <unordered_map>

#include "frame/lookups.h"
#include "platform/db/status.h"
#include "reports/cadre/listing.h"
#include "schema/catalogue.h"

namespace headcount {

namespace {

// The title bound is exclusive and the step bound inclusive: title 200 is left out and 201 taken,
// step 3 is left out and 4 taken.
constexpr int administrative_above = 200, least_step = 4;
constexpr int waiting_degrees[] = {3, 5, 7};

// The staff the list takes, over fpkad as "p".
const QString waiting_staff =
    QStringLiteral("p.KAD_UNV > :t AND p.KAZ_DER IN (:d1, :d2, :d3) AND p.KAZ_KAD >= :k");

// The names must match the placeholders in waiting_staff; a mark added there needs its value here,
// for both statements at once.
db::Binds waiting_binds() {
  return {{QStringLiteral(":t"), administrative_above},
          {QStringLiteral(":d1"), waiting_degrees[0]},
          {QStringLiteral(":d2"), waiting_degrees[1]},
          {QStringLiteral(":d3"), waiting_degrees[2]},
          {QStringLiteral(":k"), least_step}};
}

// Reaching the end is how a read loop normally stops, so it counts as ok and what stays non-zero
// is a real failure.
int end_code(int st) { return st == db::status::end_of_data ? db::status::ok : st; }

}  // namespace

std::vector<WaitingRow> waiting_for_education(db::Database& db, const frame::CodeLists* lists, int* code,
                                              const std::function<void()>& step) {
  std::vector<WaitingRow> out;
  // Clears the rows read so far, so a caller never gets half a list along with an error code.
  auto fail = [&](int st) {
    if (code) *code = st;
    out.clear();
    return out;
  };
  struct Read {
    int title = 0, unit = 0;
  };
  // Title and unit codes kept for the naming pass: read[i] belongs to out[i], so the two must be
  // filled in step and neither reordered alone.
  std::vector<Read> read;
  {
    db::Cursor c = db.query(
        QStringLiteral("SELECT p.SIC_NUM, p.KAD_UNV, p.KAZ_DER, p.KAZ_KAD, p.KAD_ANA, n.SIC_NUM, n.PER_ADI, n.SOY_ADI "
                       "FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE %3 "
                       "ORDER BY p.KAD_ANA, p.KAD_ALT, p.KAD_ABD, p.SIC_NUM")
            .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()), waiting_staff),
        waiting_binds());
    int st = 0;
    while ((st = c.next()) == db::status::ok) {
      WaitingRow r;
      r.sic_num = c.int_at(0);
      r.degree = int(c.int_at(2));
      r.step = int(c.int_at(3));
      // Column 5 is the identity row's own key, null when the left join found none; such a person
      // stays in the list under dashes.
      r.name = c.is_null(5) ? QStringLiteral("---") : frame::person_full_name(c.text_at(6, 40), c.text_at(7, 40)).left(30);
      read.push_back({int(c.int_at(1)), int(c.int_at(4))});
      out.push_back(std::move(r));
    }
    if ((st = end_code(st)) != 0) return fail(st);
  }
  // The last row of each person in graduation order is his last education.
  std::unordered_map<qint64, int> last;
  last.reserve(out.size());
  {
    // The sort by person and then graduation is what lets the plain assignment below work: with
    // codes 2 and then 5 for a person, 5 overwrites 2.
    db::Cursor c = db.query(QStringLiteral("SELECT f.SIC_NUM, f.EGI_KOD FROM %1 f JOIN %2 p ON p.SIC_NUM = f.SIC_NUM "
                                           "WHERE %3 ORDER BY f.SIC_NUM, %4")
                                .arg(db.table_ref(schema::Fegi::def()), db.table_ref(schema::Fpkad::def()), waiting_staff,
                                     frame::graduation_order),
                            waiting_binds());
    int st = 0;
    while ((st = c.next()) == db::status::ok) last[c.int_at(0)] = int(c.int_at(1));
    if ((st = end_code(st)) != 0) return fail(st);
  }
  // Both cursors have gone out of scope by now, so a lookup that turns to the database does not
  // run into an open read.
  frame::Lookups lookups(db, lists);
  for (size_t i = 0; i < out.size(); ++i) {
    WaitingRow& r = out[i];
    r.title_name = lookups.title_name(read[i].title).left(20);
    r.unit_name = lookups.unit_name_path_simple(read[i].unit, 0, 0).main.left(25);
    // A person without education rows keeps code 0.
    if (auto it = last.find(r.sic_num); it != last.end()) r.education_code = it->second;
    r.education = lookups.code_text(1, 2, r.education_code).left(30);
    if (step) step();
  }
  if (code) *code = 0;
  return out;
}

report::Pages maho_pages(const std::vector<WaitingRow>& rows, const QDate& today) {
  report::Report r = cadre::listing_report();
  r.page_header = cadre::listing_heading({QStringLiteral("İDARİ EĞİTİM SEBEBİYLE KADRO TIKANIKLIĞI")}, today);
  report::Composer composer(r);
  report::Band line;
  for (const WaitingRow& w : rows) {
    // The widths 20, 30, 25 and 30 repeat the cuts made in waiting_for_education; change them in
    // pairs.
    cadre::refill_listing_line(line, {{0, 0, QString::number(w.sic_num)},
                                     {8, 20, w.title_name},
                                     {29, 30, w.name},
                                     {60, 0, QString::number(w.degree)},
                                     {63, 0, QString::number(w.step)},
                                     {67, 25, w.unit_name},
                                     {93, 0, QString::number(w.education_code)},
                                     {96, 30, w.education}});
    composer.print(line);
  }
  // A run without rows still gives its page with the heading.
  if (rows.empty()) composer.start_page();
  return composer.finish();
}

cadre::ReportDecl maho_decl() {
  cadre::ReportDecl d = cadre::listing_decl(
      QStringLiteral("maho"), QStringLiteral("---- İDARİ BEKLEMELİ PERSONELİN EĞİTİM DURUMLARI ( 44 - maho )----"));
  d.note = QStringLiteral("İdari Personelde Derecesi 3-5-7 ve Kademesi 3 ten Büyük Olanlar Alındı");
  d.accept_name = QStringLiteral("BBUL");
  d.accept_text = QString();
  d.accept_picture = true;
  d.count_on_accept = true;
  d.print_text = QStringLiteral("Yaz");
  d.printer_key = false;
  d.reopen = false;
  d.progress_form = ui::WrapForm::add_then_wrap;
  d.wrap = 45;
  // Progress shows a running number from 1, sent while the rows are named and not while they are
  // read.
  d.run = [](db::Database& db, const cadre::ReportChoices& choice, const cadre::ReportStep& step) {
    cadre::ReportRun r;
    qint64 n = 0;
    const std::vector<WaitingRow> rows = waiting_for_education(db, choice.lists, &r.code, [&] { step(QString::number(++n)); });
    if (r.code != 0) return r;
    r.count = qint64(rows.size());
    r.accept_text = QString::number(r.count);
    r.pages = maho_pages(rows, QDate::currentDate());
    return r;
  };
  return d;
}

}  // namespace headcount

/*
 * Offers two list screens over the fpkad table, each with one writing action. One lists the rows
 * whose CAL_KOD is 0 and moves the selected one into fterk on F5; the other lists the rows without
 * a KAD_DER_TAR and gives all shown rows one date. Both read their rows through a streamed query.
 * Both writes test the user's right first and then run in an all-or-nothing transaction, and the
 * list on the screen changes only after the write has succeeded.
 */
#include "exchange/cadre_transfer.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/lookups.h"
#include "frame/user_admin.h"
#include "person/cadre_rows.h"
#include "person/person_list_frame.h"
#include "person/qpr.h"
#include "platform/sys/settings.h"
#include "platform/text/text_utils.h"
#include "platform/ui/controls.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace exchange {

// The left join keeps rows whose person is missing from the second table; their n.SIC_NUM is then
// null. non_working_rows() reads the columns by position, so a change of their order must be made
// there too.
QString non_working_statement(db::Database& db) {
  return QStringLiteral(
             "SELECT p.SIC_NUM, p.TC_NUM, p.CAL_KOD, p.KAD_ANA, p.GOR_ANA, p.KAD_UNV, n.SIC_NUM, n.TC_NUM, n.PER_ADI, "
             "n.SOY_ADI FROM %1 p LEFT JOIN %2 n ON n.SIC_NUM = p.SIC_NUM WHERE p.CAL_KOD = 0 ORDER BY p.SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Pnk::def()));
}

std::vector<NonWorkingRow> non_working_rows(db::Database& db, int* code) {
  std::vector<NonWorkingRow> out;
  db::Cursor c = db.stream(non_working_statement(db));
  int st;
  // The loop ends at the end of the data or at an error. In both cases the rows read so far are
  // returned, so a caller has to look at the code to know whether the list is whole.
  while ((st = c.next()) == db::status::ok) {
    NonWorkingRow& r = out.emplace_back();
    r.sic_num = c.int_at(0);
    r.tc_num = text::clip_blanks(c.text_at(1, 11));
    // The row's own number comes first; the person's record fills in when that one is blank.
    if (r.tc_num.isEmpty()) r.tc_num = text::clip_blanks(c.text_at(7, 11));
    r.cal_kod = c.int_at(2);
    r.kad_ana = c.int_at(3);
    r.gor_ana = c.int_at(4);
    // A missing unit takes the value of the other: 0 and 120 become 120 and 120. If both are 0
    // they stay 0.
    if (r.kad_ana == 0) r.kad_ana = r.gor_ana;
    else if (r.gor_ana == 0) r.gor_ana = r.kad_ana;
    r.kad_unv = c.int_at(5);
    // A null in column 6 means the join found no person, so there is no name to put together.
    r.name = c.is_null(6) ? QStringLiteral("---") : frame::person_full_name(c.text_at(8, 50), c.text_at(9, 50));
  }
  // Reaching the end of the data is the normal finish and is reported as ok; any other status is
  // passed on. `code` may be null.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// The name from the settings goes before the login name, and either is cut to 10 characters.
QString transfer_stamp_user(const frame::LoginState& state) {
  const QString set = text::clip_blanks(sys::setting(sys::key::transfer_stamp_user));
  return (set.isEmpty() ? text::clip_blanks(state.UAD) : set).left(10);
}

// Copies the person's fpkad row into fterk, then deletes the original, and reports at which step
// it ended. The source row is read again by its number, because the list row carries just a few of
// its columns.
MoveResult move_to_leavers(db::Database& db, const frame::LoginState& state, const NonWorkingRow& row,
                           const QDate& today) {
  MoveResult out;
  // Without the right the result keeps its defaults and an empty message, so flaktar() shows
  // nothing of its own.
  if (!frame::check_delete_right(state, person::qpr_rights_group)) return out;
  auto fail = [&](MoveEnd end, int code, const QString& text) {
    out.end = end;
    out.code = code;
    out.message = text + db::code_shown(code);
    return out;
  };
  // The add and the delete belong together: with one alone the person would stand in both tables
  // or in neither. Each early return below leaves before the commit.
  db::Transaction tx(db, 1, db::Transaction::all_or_nothing);
  if (tx.status() != db::status::ok) return fail(MoveEnd::not_read, tx.status(), QStringLiteral("Personel bilgisine erişilemedi GET.."));
  schema::Fpkad active;
  active.SIC_NUM = row.sic_num;
  int st = db.get(active);
  if (st != db::status::ok) return fail(MoveEnd::not_read, st, QStringLiteral("Personel bilgisine erişilemedi GET.."));
  schema::Fterk left = person::leaver_row(active);
  // These come after leaver_row() so that they replace the copied values. The list row may hold a
  // number taken from the person's record or a unit filled in from the other one.
  left.TC_NUM = row.tc_num.left(11);
  left.KAD_ANA = row.kad_ana;
  left.GOR_ANA = row.gor_ana;
  left.USRNAME = transfer_stamp_user(state);
  left.KAY_TAR = today;
  st = db.add(left);
  if (st != db::status::ok) return fail(MoveEnd::not_added, st, QStringLiteral("fterk ADD hata.."));
  st = db.del(active);
  if (st != db::status::ok) return fail(MoveEnd::not_deleted, st, QStringLiteral("fpkad DELETE hata.."));
  st = tx.commit();
  // No text of its own here, so the message is the code alone.
  if (st != db::status::ok) return fail(MoveEnd::not_committed, st, QString());
  out.end = MoveEnd::moved;
  return out;
}

namespace {

person::PersonListDecl flaktar_decl() {
  person::PersonListDecl s;
  s.title = QStringLiteral("AKTARMA (flaktar)");
  s.list_name = QStringLiteral("FFQ");
  using ui::column;
  s.columns = {{column("SICNUM", 7, Qt::AlignRight)}, {column("TC_NUM", 12)},
               {column("CAL", 3, Qt::AlignRight)},    {column("KAD", 4, Qt::AlignRight)},
               {column("GOR", 4, Qt::AlignRight)},    {column("UNV", 4, Qt::AlignRight)},
               {column("AD SOYAD", 30)}};
  s.count_caption = [](const std::vector<person::PersonListRow>& rows) { return QString::number(rows.size()); };
  s.photo = false;
  s.person_popup = false;
  // An empty handler, so a request for the popup menu does nothing.
  s.popup = [](person::PersonListScreen&, int, const QPoint&) {};
  s.legend = {QStringLiteral("F5: seçili satırı ayrılanlara aktarır.")};
  s.search = [](person::PersonListScreen& screen, int* code) {
    std::vector<person::PersonListRow> out;
    for (const NonWorkingRow& r : non_working_rows(screen.context().db, code))
      out.push_back({r.sic_num, {r.sic_num, r.tc_num, r.cal_kod, r.kad_ana, r.gor_ana, r.kad_unv, r.name}, int(r.gor_ana),
                     int(r.kad_ana)});
    return out;
  };
  s.size = QSize(760, 560);
  return s;
}

}  // namespace

void flaktar(frame::ScreenContext& context) {
  const person::PersonListDecl decl = flaktar_decl();
  person::PersonListScreen screen(decl, context, context.parent);
  QObject::connect(screen.find_button(), &QPushButton::clicked, &screen, [] {
    // After the last row the list tells the end of the data.
    ui::message(QString::number(db::status::end_of_data));
  });
  frame::on_function_keys(screen.list(), [&screen](int key) {
    if (key != 5) return;
    const person::PersonListRow* sel = screen.selected();
    if (!sel) return;
    // Only the four fields that move_to_leavers() reads are filled; positions 1, 3 and 4 are
    // TC_NUM, KAD and GOR. The other fields keep their defaults.
    NonWorkingRow row;
    row.sic_num = sel->sic_num;
    row.tc_num = sel->values[1].toString();
    row.kad_ana = sel->values[3].toLongLong();
    row.gor_ana = sel->values[4].toLongLong();
    const MoveResult r = move_to_leavers(screen.context().db, screen.context().state, row);
    // The line leaves the list only after the commit, so a failed move keeps it there for another
    // try.
    if (r.end == MoveEnd::moved) screen.remove_selected();
    else if (!r.message.isEmpty()) ui::message(r.message);
  });
  screen.exec();
}

QString undated_statement(db::Database& db) {
  return QStringLiteral("SELECT SIC_NUM, KAD_DER_TAR, TC_NUM FROM %1 WHERE KAD_DER_TAR IS NULL ORDER BY SIC_NUM")
      .arg(db.table_ref(schema::Fpkad::def()));
}

// Works like non_working_rows(): rows read before an error are still returned, and the code tells
// whether the list is whole.
std::vector<UndatedRow> undated_rows(db::Database& db, int* code) {
  std::vector<UndatedRow> out;
  db::Cursor c = db.stream(undated_statement(db));
  int st;
  while ((st = c.next()) == db::status::ok) out.push_back({c.int_at(0), c.date_at(1), text::clip_blanks(c.text_at(2, 11))});
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// Writes one date to all the given numbers, or to none. `done` tells success; `rows` is the count
// the update reported.
DatingResult date_rows(db::Database& db, const frame::LoginState& state, const std::vector<qint64>& sic_nums,
                       const QDate& date) {
  DatingResult out;
  if (!frame::check_change_right(state, person::qpr_rights_group)) return out;
  // Tested before the empty list, so a missing date is reported even when there is nothing to
  // update.
  if (!date.isValid()) {
    out.message = QStringLiteral("Kadro Terfi Tarihini giriniz..");
    return out;
  }
  // Nothing to date counts as done, without opening a transaction.
  if (sic_nums.empty()) {
    out.done = true;
    return out;
  }
  db::Transaction tx(db, 1, db::Transaction::all_or_nothing);
  int st = tx.status();
  // Each step runs only while the status is ok, so the one branch below handles a failed start,
  // update or commit alike.
  if (st == db::status::ok)
    st = db.exec(QStringLiteral("UPDATE %1 SET KAD_DER_TAR = :d WHERE %2")
                     .arg(db.table_ref(schema::Fpkad::def()), db.one_of(QStringLiteral("SIC_NUM"), QStringLiteral(":rows"))),
                 {{QStringLiteral(":d"), db.to_engine(date)}, {QStringLiteral(":rows"), db.number_set(sic_nums)}},
                 &out.rows);
  if (st == db::status::ok) st = tx.commit();
  if (st != db::status::ok) {
    // The update may already have counted its rows when the commit fails, and none of them are
    // kept then.
    out.rows = 0;
    out.code = st;
    out.message = QStringLiteral("fpkad PUT hata..") + db::code_shown(st);
    return out;
  }
  out.done = true;
  return out;
}

void kimakt(frame::ScreenContext& context) {
  person::PersonListDecl decl;
  decl.title = QStringLiteral("AKTARMA YARDIMCI PROGRAMI");
  decl.list_name = QStringLiteral("LIST");
  using ui::column;
  decl.columns = {{column("sicnum", 7, Qt::AlignRight)}, {column("kad_ter_tar", 10, Qt::AlignLeft, "d06")},
                  {column("vatnum", 12)}};
  decl.photo = false;
  decl.person_popup = false;
  decl.popup = [](person::PersonListScreen&, int, const QPoint&) {};
  decl.size = QSize(560, 560);
  // Declared before the screen because the search captures it by reference, but made after it, as
  // its child. The search must not run until count_display() has set it.
  QLineEdit* count = nullptr;
  decl.search = [&count](person::PersonListScreen& screen, int* code) {
    std::vector<person::PersonListRow> out;
    for (const UndatedRow& r : undated_rows(screen.context().db, code))
      out.push_back({r.sic_num, {r.sic_num, r.kad_der_tar, r.tc_num}});
    count->setText(QString::number(out.size()));
    return out;
  };
  person::PersonListScreen screen(decl, context, context.parent);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("KISI"), &screen));
  count = ui::count_display(&screen, QStringLiteral("KISI"), 6);
  row->addWidget(count);
  row->addSpacing(20);
  row->addWidget(new QLabel(QStringLiteral("Kadro Terfi Tarihi ..."), &screen));
  ui::DateField* date = ui::date_entry(&screen, QStringLiteral("KAD_DER_TAR"), QDate());
  row->addWidget(date);
  row->addStretch(1);
  screen.filter_area()->addLayout(row);
  QObject::connect(screen.find_button(), &QPushButton::clicked, &screen,
                   [] { ui::message(QStringLiteral("işlem tamam..")); });
  screen.add_button(QStringLiteral("BAKTAR"), QStringLiteral("Aktar"), [&screen, date] {
    QDate d;
    // An entry that cannot be read as a date ends the action before anything is written.
    if (!ui::read_date_entry(date, QStringLiteral("Kadro Terfi Tarihi"), &d)) return;
    // The numbers come from the rows on the screen, not from a new query, so a row that appeared
    // in the table since the search is left alone.
    std::vector<person::PersonListRow> rows = screen.shown_rows();
    std::vector<qint64> numbers;
    for (const person::PersonListRow& r : rows) numbers.push_back(r.sic_num);
    const DatingResult r = date_rows(screen.context().db, screen.context().state, numbers, d);
    if (!r.message.isEmpty()) ui::message(r.message);
    // The list stays as it was after a failure or without the right; the second case brings no
    // message here.
    if (!r.done) return;
    // The new date is put into the rows in memory. A fresh search would drop them instead, as they
    // no longer lack a date.
    for (person::PersonListRow& x : rows) x.values[1] = d;
    screen.set_rows(std::move(rows));
  });
  screen.exec();
}

}  // namespace exchange

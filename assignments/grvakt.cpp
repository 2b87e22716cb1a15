/*
 * Carries one year of old assignment records over into the newer tables in three steps: the
 * assignments, their persons, and the number of persons on each assignment. Each step checks the
 * right to add, works in its own transaction and returns a TransferOutcome, which the screen then
 * reports. The first step takes the rows that the search put in the list; the other two read the
 * database by year. The order matters, since persons are stored only for assignments already
 * present and the count reads the persons stored before it. A row that cannot be written is noted
 * and passed over, while a failed query or commit stops the step.
 */
#include "assignments/grvakt.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "platform/db/status.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"

namespace assignments {

namespace {

const QString no_add_right = QStringLiteral("Kayıt ekleme hakkınız yok..");

QString n(qint64 v) { return QString::number(v); }

QString unit_failure(db::Database& db, int code) {
  return db::error_message(code) + QLatin1Char(' ') + db.failing_file();
}

// Opens the step's unit of work, or says why it cannot run.
bool may_store(db::Database& db, const frame::LoginState& state, db::Transaction& tx, TransferOutcome& out) {
  // The caller has already opened the transaction, but nothing has been written yet, so a refusal
  // here leaves the tables as they were.
  if (!state.rights.may_add(transfer_rights_group)) {
    out.stop = no_add_right;
    return false;
  }
  if (tx.status() != db::status::ok) {
    out.stop = unit_failure(db, tx.status());
    return false;
  }
  return true;
}

// The last act of each step. Only a successful commit sets `ran`, on which the screen relies
// before it shows new rows; after a failed commit nothing was kept, so the count goes back to 0.
void finish(db::Database& db, db::Transaction& tx, TransferOutcome& out) {
  const int st = tx.commit();
  if (st != db::status::ok) {
    out.stop = unit_failure(db, st);
    out.stored = 0;
    return;
  }
  out.ran = true;
}

// Only the key and the recording date are filled in; the other columns of the row stay at their
// defaults.
TransferRow row_of(const schema::Grv& g) {
  TransferRow r;
  r.row.YIL = g.YIL;
  r.row.GRV_NUM = g.GRV_NUM;
  r.row.KAY_TAR = g.KAY_TAR;
  return r;
}

}  // namespace

// The order by number puts the records of one assignment next to each other, which
// transfer_assignments relies on. The caller must look at `code`, as the returned rows alone do
// not tell an error from an empty year.
std::vector<TransferRow> find_old_assignments(db::Database& db, int year, int* code) {
  std::vector<TransferRow> out;
  for (schema::Fgor& f :
       db.rows<schema::Fgor>(QStringLiteral("WHERE YIL = :y ORDER BY GRV_NUM, SIC_NUM"), {{":y", year}}, code)) {
    TransferRow r;
    r.row = std::move(f);
    // Cut to the same 20 characters that the transfer stores, so the list shows what will be
    // written.
    r.row.IL = r.row.IL.left(20);
    r.row.ULKE = r.row.ULKE.left(20);
    out.push_back(std::move(r));
  }
  return out;
}

// The old table has one record per person, the new one a single row per assignment. Only the first
// of neighbouring records with the same year and number is used: 12, 12, 13 gives two assignments.
// Equal numbers must therefore stand together in the list.
TransferOutcome transfer_assignments(db::Database& db, const frame::LoginState& state,
                                     const std::vector<TransferRow>& list) {
  TransferOutcome out;
  // Nothing to do: `ran` stays false and `stop` empty, and the screen then says nothing.
  if (list.empty()) return out;
  db::Transaction tx(db);
  if (!may_store(db, state, tx, out)) return out;
  const schema::Fgor* last = nullptr;
  for (int i = 0; i < int(list.size()); ++i) {
    const schema::Fgor& f = list[size_t(i)].row;
    if (last && last->YIL == f.YIL && last->GRV_NUM == f.GRV_NUM) continue;
    // Set before the add, so if the first record of an assignment fails, its other records are not
    // tried and the failure is named once.
    last = &f;
    schema::Grv g;
    g.YIL = f.YIL;
    g.GRV_NUM = f.GRV_NUM;
    g.KAY_TAR = f.KAY_TAR;
    g.BAS_TAR = f.BAS_TAR;
    g.BIT_TAR = f.BIT_TAR;
    g.GOR_KOD = f.GOR_KOD;
    g.YOL_KOD = f.YOL_KOD;
    g.MAKAM = f.MAKAM;
    g.ODE_SEK = f.ODE_SEK;
    // The texts are cut to fixed lengths on the way, so longer old texts lose their end. The
    // single old reference goes into ILGI1.
    g.IL = f.IL.left(20);
    g.ULKE = f.ULKE.left(20);
    g.ADRES = f.ADRES.left(50);
    g.ACIK = f.ACIK.left(70);
    g.KONU = f.KONU.left(250);
    g.ILGI1 = f.ILGI.left(100);
    // Starts at zero; the third step puts in the real number once the persons are stored.
    g.KIS_SAY = 0;
    const int st = db.add(g);
    if (st != db::status::ok) {
      out.failures << n(f.GRV_NUM) + QStringLiteral(" nolu görev kaydı yapılamadı ") + n(st);
      continue;
    }
    ++out.stored;
    out.rows.push_back(list[size_t(i)]);
    // Remembers the place in the list that was handed in, so that the screen can select the last
    // row stored.
    out.positions.push_back(i);
  }
  finish(db, tx, out);
  return out;
}

TransferOutcome transfer_persons(db::Database& db, const frame::LoginState& state, int year) {
  TransferOutcome out;
  db::Transaction tx(db);
  if (!may_store(db, state, tx, out)) return out;
  int code = 0;
  const auto assignments =
      db.rows<schema::Grv>(QStringLiteral("WHERE YIL = :y ORDER BY YIL, GRV_NUM"), {{":y", year}}, &code);
  std::vector<schema::Fgor> old;
  // The second query runs only if the first one worked, so one test of `code` below covers both.
  if (code == db::status::ok)
    old = db.rows<schema::Fgor>(QStringLiteral("WHERE YIL = :y ORDER BY GRV_NUM, SIC_NUM"), {{":y", year}}, &code);
  if (code != db::status::ok) {
    out.stop = unit_failure(db, code);
    return out;
  }
  // Both lists are in number order: one walk pairs each assignment with its records.
  auto f = old.begin();
  // Both positions only move forward. With assignments 5 and 7 and old records 5, 5, 6, 7, the
  // first takes two records, 6 is passed over because it has no assignment, and 7 takes one.
  for (const schema::Grv& g : assignments) {
    while (f != old.end() && f->GRV_NUM < g.GRV_NUM) ++f;
    TransferRow shown = row_of(g);
    for (; f != old.end() && f->GRV_NUM == g.GRV_NUM; ++f) {
      schema::Grvkis k;
      k.YIL = f->YIL;
      k.GRV_NUM = f->GRV_NUM;
      k.SIC_NUM = f->SIC_NUM;
      k.KAY_TAR = f->KAY_TAR;
      const int st = db.add(k);
      if (st != db::status::ok) {
        // One person that cannot be stored does not hold up the others; the message gives year,
        // assignment and registry number.
        out.failures << n(f->YIL) + QStringLiteral("---") + n(f->GRV_NUM) + QStringLiteral("---") + n(f->SIC_NUM) +
                            QStringLiteral("    nolu görev kaydı yapılamadı ") + n(st);
        continue;
      }
      ++out.stored;
      // Overwritten by each person stored, so the row ends up showing the last one. It keeps its
      // default if none was stored.
      shown.row.SIC_NUM = f->SIC_NUM;
    }
    // Added even when the assignment had no old records, so the list shows every assignment of the
    // year.
    out.rows.push_back(shown);
  }
  finish(db, tx, out);
  return out;
}

TransferOutcome count_persons(db::Database& db, const frame::LoginState& state, int year) {
  TransferOutcome out;
  db::Transaction tx(db);
  if (!may_store(db, state, tx, out)) return out;
  const QString grv = db.table_ref(schema::Grv::def()), grvkis = db.table_ref(schema::Grvkis::def());
  // The left join keeps assignments without persons, and counting k.SIC_NUM gives them 0, because
  // COUNT of a column leaves out nulls. COUNT(*) would give them 1.
  db::Cursor c = db.query(QStringLiteral("SELECT g.GRV_NUM, g.KAY_TAR, COUNT(k.SIC_NUM) FROM %1 g LEFT JOIN %2 k "
                                         "ON k.YIL = g.YIL AND k.GRV_NUM = g.GRV_NUM WHERE g.YIL = :y "
                                         "GROUP BY g.GRV_NUM, g.KAY_TAR ORDER BY g.GRV_NUM")
                              .arg(grv, grvkis),
                          {{":y", year}});
  std::vector<TransferRow> counted;
  int st = 0;
  while ((st = c.next()) == db::status::ok) {
    TransferRow r;
    r.row.YIL = year;
    r.row.GRV_NUM = c.int_at(0);
    r.row.KAY_TAR = c.date_at(1);
    r.count = int(c.int_at(2));
    counted.push_back(r);
  }
  // The loop ends on any status but ok. Only the end of the data means that every row was read;
  // otherwise no count is written.
  if (st != db::status::end_of_data) {
    out.stop = unit_failure(db, st);
    return out;
  }
  {
    // Every count in one statement; only when it fails are the rows written one by one, so
    // the one that cannot be written is named and the others are kept.
    db::Transaction all(db);
    st = all.status();
    if (st == db::status::ok)
      st = db.exec(QStringLiteral("UPDATE %1 SET KIS_SAY = (SELECT COUNT(*) FROM %2 k WHERE k.YIL = %1.YIL AND "
                                  "k.GRV_NUM = %1.GRV_NUM) WHERE YIL = :y")
                       .arg(grv, grvkis),
                   {{":y", year}});
    if (st == db::status::ok) st = all.commit();
  }
  if (st == db::status::ok) {
    out.rows = std::move(counted);
    // Taken from out.rows, because `counted` has just been moved from.
    out.stored = int(out.rows.size());
  } else {
    // Writes the counts read above, row by row. Only rows that were written go into the result,
    // while the others are named with their count and status.
    for (const TransferRow& r : counted) {
      const int put = db.exec(QStringLiteral("UPDATE %1 SET KIS_SAY = :c WHERE YIL = :y AND GRV_NUM = :n").arg(grv),
                              {{":c", r.count}, {":y", year}, {":n", r.row.GRV_NUM}});
      if (put != db::status::ok) {
        out.failures << n(year) + QStringLiteral("...") + n(r.row.GRV_NUM) + QStringLiteral("   ") + n(r.count) +
                            QStringLiteral(" kişi put edilemedi..") + n(put);
        continue;
      }
      ++out.stored;
      out.rows.push_back(r);
    }
  }
  finish(db, tx, out);
  return out;
}

namespace {

// A window over the three steps. The list and rows_ belong together: a row's id in the list is its
// index in rows_, whatever order a header sort gives the rows on the screen.
class GrvaktScreen : public ui::Screen {
 public:
  explicit GrvaktScreen(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("GÖREV  AKTARMA  (grvakt)"), context.parent), context_(context) {
    year_ = new QSpinBox(this);
    year_->setObjectName(QStringLiteral("YIL"));
    year_->setRange(0, 9999);
    year_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    year_->setValue(QDate::currentDate().year());
    persons_ = counter(QStringLiteral("KISSAY"));
    total_ = counter(QStringLiteral("TOPSAY"));
    photo_ = new ui::PhotoControl(this);

    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("LST"));
    auto c = [](const char* h, int w, const char* pic, bool sorts) {
      // The first letter of the picture decides the side: those starting with n are set to the
      // right, the rest to the left.
      ui::ListColumn col = ui::column(QString::fromUtf8(h), w, pic[0] == 'n' ? Qt::AlignRight : Qt::AlignLeft,
                                      QLatin1String(pic));
      return sorts ? col : ui::unsorted(col);
    };
    // Eighteen columns, in the same order as the values show_rows puts in each row; a change to
    // one needs the same change to the other.
    list_->list()->set_columns({c("YIL", 5, "n5b", true),      c("GN", 5, "n5b", true),
                                c("KS", 3, "n2b", false),      c("SİCİL", 6, "n5", true),
                                c("ODE", 4, "n3b", true),      c("GOR", 4, "n3b", true),
                                c("YOL", 4, "n3b", true),      c("MAK", 4, "n3b", true),
                                c("BAS-TAR", 10, "d06", true), c("BIT-TAR", 10, "d06", true),
                                c("KAY-TAR", 10, "d06", true), c("   İL", 10, "s10", true),
                                c("   ULKE", 10, "s10", true), c("ADRES", 12, "s200", false),
                                c("ACIK", 14, "s30", false),   c(" ILGI", 12, "s12", false),
                                c("KONU", 26, "s60", false),   c("FLG", 3, "n2b", false)});
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int row) {
      // Goes through the id, since after a sort the row number no longer matches the index in
      // rows_. With no row selected the photo is cleared.
      const int id = row >= 0 ? list_->list()->row_id(row) : -1;
      if (id >= 0 && id < int(rows_.size())) photo_->show_person(rows_[size_t(id)].row.SIC_NUM);
      else photo_->clear_photo();
    });

    QPushButton* find = make_button(QStringLiteral("BBUL"), QStringLiteral("BUL"));
    QPushButton* step1 = make_button(QStringLiteral("BGRV"), QStringLiteral("grv aktar ( 1 )"));
    QPushButton* step2 = make_button(QStringLiteral("BGRVKIS"), QStringLiteral("grvkis aktar ( 2 )"));
    QPushButton* step3 = make_button(QStringLiteral("BKISSAY"), QStringLiteral("kişi sayısı bul ( 3 )"));
    QPushButton* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    connect(find, &QPushButton::clicked, this, &GrvaktScreen::find);
    connect(step1, &QPushButton::clicked, this, [this] {
      if (rows_.empty()) return;
      // The list is handed over in the order shown, so the positions that come back are also row
      // numbers of the list.
      TransferOutcome done = transfer_assignments(context_.db, context_.state, listed());
      persons_->setText(QStringLiteral("0"));
      if (done.ran && !done.positions.empty()) {
        // Positions start at 0, so the last one plus one tells how far the list was worked
        // through: position 41 shows 42. The list itself stays, unlike in the other two steps.
        total_->setText(n(done.positions.back() + 1));
        list_->select_row(done.positions.back());
      }
      report(done);
    });
    connect(step2, &QPushButton::clicked, this, [this] {
      persons_->setText(QStringLiteral("0"));
      // Works on the year in the box and not on the rows listed, so no search is needed first.
      show_step(transfer_persons(context_.db, context_.state, year_->value()));
    });
    connect(step3, &QPushButton::clicked, this, [this] {
      TransferOutcome done = count_persons(context_.db, context_.state, year_->value());
      // Shows the count of the last assignment, read before `done` is moved away in the next line.
      persons_->setText(done.rows.empty() ? QStringLiteral("0") : n(done.rows.back().count));
      show_step(std::move(done));
    });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Yil ....."), this));
    top->addWidget(year_);
    top->addSpacing(16);
    top->addWidget(new QLabel(QStringLiteral("Kişi sayısı ......"), this));
    top->addWidget(persons_);
    top->addSpacing(16);
    top->addWidget(new QLabel(QStringLiteral("Toplam Kayıt ..."), this));
    top->addWidget(total_);
    top->addStretch(1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {find, step1, step2, step3}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(photo_);
    buttons->addWidget(quit);
    auto* body = new QHBoxLayout;
    body->addWidget(list_, 1);
    body->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body, 1);
    resize(1200, 600);
  }

 private:
  QLineEdit* counter(const QString& name) { return ui::count_display(this, name, 7, QStringLiteral("0")); }
  // The list rows in their present order (after a header sort too).
  std::vector<TransferRow> listed() const {
    std::vector<TransferRow> out;
    for (int i = 0; i < list_->list()->size(); ++i) out.push_back(rows_[size_t(list_->list()->row_id(i))]);
    return out;
  }
  void show_rows(std::vector<TransferRow> rows) {
    // Replaced before the list is filled, because selecting a row looks up its person in rows_.
    rows_ = std::move(rows);
    std::vector<QVariantList> shown;
    shown.reserve(rows_.size());
    for (const TransferRow& r : rows_) {
      const schema::Fgor& f = r.row;
      shown.push_back({f.YIL, f.GRV_NUM, r.count, f.SIC_NUM, f.ODE_SEK, f.GOR_KOD, f.YOL_KOD, f.MAKAM, f.BAS_TAR,
                       f.BIT_TAR, f.KAY_TAR, f.IL, f.ULKE, f.ADRES, f.ACIK, f.ILGI, f.KONU, 0});
    }
    list_->list()->set_rows(std::move(shown));
    total_->setText(n(qint64(rows_.size())));
    if (!rows_.empty()) list_->select_row(int(rows_.size()) - 1);
  }
  void find() {
    int code = 0;
    auto rows = find_old_assignments(context_.db, year_->value(), &code);
    // Shown even when the query failed, so rows of an earlier search do not stay behind; the error
    // follows as a message.
    show_rows(std::move(rows));
    if (code != db::status::ok) ui::message(unit_failure(context_.db, code));
    ui::message(find_done);
  }
  void show_step(TransferOutcome done) {
    // A step that did not run leaves the former list in place.
    if (done.ran) show_rows(std::move(done.rows));
    report(done);
  }
  static void report(const TransferOutcome& done) {
    // A step that never ran shows its reason if it has one; the closing message is kept for steps
    // that were committed.
    if (!done.ran) {
      if (!done.stop.isEmpty()) ui::message(done.stop);
      return;
    }
    // The rows skipped, at most twenty of them, in one box before the closing message.
    if (!done.failures.isEmpty()) {
      QStringList shown = done.failures.mid(0, 20);
      // The last line gives the number left out: 25 failures show 20 lines and "... (5)".
      if (done.failures.size() > 20) shown << QStringLiteral("... (%1)").arg(done.failures.size() - 20);
      ui::message(shown.join(QLatin1Char('\n')));
    }
    ui::message(store_done);
  }

  // Only a reference, so the context must outlive the screen; grvakt sees to that by running the
  // window to its end before it returns.
  frame::ScreenContext& context_;
  QSpinBox* year_;
  QLineEdit *persons_, *total_;
  ui::PhotoControl* photo_;
  ui::ListBox* list_;
  std::vector<TransferRow> rows_;
};

}  // namespace

void grvakt(frame::ScreenContext& context, qint64) {
  GrvaktScreen screen(context);
  screen.exec();
}

}  // namespace assignments

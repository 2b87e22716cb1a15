/*
 * Turns a range of worksheet rows into 13/b-4 assignment rows, shows them as a preview and then
 * stores the preview. The screen keeps the opened grid, and a read takes a row range from it,
 * looks up names and cadre units in one query and appends the lines to those already pending.
 * Storing works from the records inside the pending lines, so changes to the sheet or the entry
 * fields after a read do not reach them. The key check sets each line's refusal before the shared
 * import code gets the preview. The steps run in the order open, read, store.
 */
#include "assignments/p13bakt.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>
#include <map>
#include <set>

#include "platform/ui/controls.h"
#include "frame/lookups.h"
#include "platform/db/status.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "platform/text/pictures.h"

namespace assignments {

namespace {

// The defaults stand for a number without any record: an empty name and unit 0/0/0.
struct Known {
  QString name;
  qint64 ana = 0, alt = 0, abd = 0;
};

// Names and cadre units of the numbers, in one statement: the active record
// wins over the leaver's.
std::map<qint64, Known> persons_of(db::Database& db, const std::set<qint64>& numbers, int* code) {
  std::map<qint64, Known> out;
  *code = db::status::ok;
  // Without this return the statement would contain IN (), which is not valid SQL.
  if (numbers.empty()) return out;
  db::Binds binds;
  // Writes one placeholder per number and adds its bind in the same step, so text and binds stay
  // in line. Each of the three lists needs its own prefix to keep the names distinct: for two
  // numbers, "a" gives :a0,:a1 and "b" gives :b0,:b1. Each bind carries its name, so it does not
  // matter which of the three calls the compiler runs first.
  auto in_list = [&](const char* prefix) {
    QStringList names;
    int i = 0;
    for (qint64 n : numbers) {
      const QString name = QStringLiteral(":%1%2").arg(QLatin1String(prefix)).arg(i++);
      binds.emplace_back(name, n);
      names << name;
    }
    return names.join(QLatin1Char(','));
  };
  // The first column tells the reading loop which table a row came from. The branches of a UNION
  // ALL must agree in their columns, hence the 0 and '' fillers.
  const QString sql =
      QStringLiteral(
          "SELECT 1, SIC_NUM, KAD_ANA, KAD_ALT, KAD_ABD, '', '' FROM %1 WHERE SIC_NUM IN (%4) "
          "UNION ALL SELECT 2, SIC_NUM, KAD_ANA, KAD_ALT, KAD_ABD, '', '' FROM %2 WHERE SIC_NUM IN (%5) "
          "UNION ALL SELECT 3, SIC_NUM, 0, 0, 0, PER_ADI, SOY_ADI FROM %3 WHERE SIC_NUM IN (%6)")
          .arg(db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fterk::def()), db.table_ref(schema::Pnk::def()),
               in_list("a"), in_list("b"), in_list("c"));
  // UNION ALL promises no row order. Remembering the numbers whose source 1 row has arrived keeps
  // a later source 2 row from replacing its unit, while an earlier source 2 row is simply
  // overwritten.
  std::set<qint64> active;
  db::Cursor c = db.query(sql, binds);
  int st = 0;
  while ((st = c.next()) == db::status::ok) {
    const int source = int(c.int_at(0));
    const qint64 sic = c.int_at(1);
    // The first row of a person creates the entry, whatever its source, so name and unit meet in
    // one place.
    Known& k = out[sic];
    if (source == 3) {
      k.name = frame::person_full_name(c.text_at(5, 40), c.text_at(6, 40));
    } else if (source == 1 || !active.count(sic)) {
      if (source == 1) active.insert(sic);
      k.ana = c.int_at(2);
      k.alt = c.int_at(3);
      k.abd = c.int_at(4);
    }
  }
  // Any status but ok ends the loop, and only end_of_data is a normal end. After a failure the map
  // may be partial, so the caller has to look at the code first.
  if (st != db::status::end_of_data) *code = st;
  return out;
}

// Gives 0 for a cell that holds no usable number. The bound is tested before rounding because
// llround has no defined result for a value outside its range; below 1e15 a double still holds
// whole numbers exactly. A cell of 1234.6 becomes 1235.
qint64 registry_number(const sheet::CellValue& v) {
  const std::optional<double> d = reference::cell_number(v);
  return d && std::abs(*d) < 1e15 ? qint64(std::llround(*d)) : 0;
}

}  // namespace

// Zero is tested first, so 0 to 0 gets the zero message and not the one about order; 5 to 5 gets
// the order message and 2 to 41 passes.
QString import13b_range_refusal(int first, int last) {
  if (first == 0 || last == 0) return zero_row_refusal;
  if (first >= last) return row_order_refusal;
  return {};
}

sheet::ReadResult open_13b_import_sheet(const QString& path) {
  sheet::ReadLimits limits;
  limits.columns = 5;
  sheet::ReadResult file = sheet::read_first_sheet(path, limits);
  if (!file.ok()) return file;
  // One filled cell in the five columns is enough to accept the sheet. Rows and columns count from
  // 1. A file that was read without error but holds only blank cells falls through to the Empty
  // error below.
  for (int r = 1; r <= file.grid.row_count(); ++r)
    for (int c = 1; c <= 5; ++c)
      if (!file.grid.at(r, c).is_empty()) return file;
  file.error = sheet::ReadError::Empty;
  file.message = QStringLiteral("Dosyada aktarılacak satır yok..");
  return file;
}

reference::SheetImport read_13b_import_rows(db::Database& db, const sheet::Grid& sheet, int first, int last,
                                            const Import13bBatch& batch) {
  reference::SheetImport out;
  // The range is tested here again, before any query, so the function does not depend on its
  // caller having done it.
  out.error = import13b_range_refusal(first, last);
  if (!out.error.isEmpty()) return out;
  std::set<qint64> numbers;
  // Collecting the numbers first lets one query serve the whole range, and the set drops repeats.
  for (int r = first; r <= last; ++r) numbers.insert(registry_number(sheet.at(r, 1)));
  int code = 0;
  const auto known = persons_of(db, numbers, &code);
  if (code != db::status::ok) {
    out.error = db::error_message(code) + QLatin1Char(' ') + db.failing_file();
    return out;
  }
  for (int r = first; r <= last; ++r) {
    const qint64 sic = registry_number(sheet.at(r, 1));
    const auto k = known.find(sic);
    // An unknown number still gives a line, with an empty name and zero units, so the user sees it
    // in the preview.
    const Known person = k == known.end() ? Known{} : k->second;
    schema::Pgor13b g;
    g.SIC_NUM = sic;
    g.BAS_TAR = batch.start;
    g.BIT_TAR = batch.end;
    g.KAD_ANA = person.ana;
    g.KAD_ALT = person.alt;
    g.KAD_ABD = person.abd;
    g.GOR_ANA = batch.duty_unit;
    g.AGU = 1;
    g.OLR_TAR = batch.approval;
    g.OLR_SAY = batch.approval_number.left(20);
    reference::ImportLine line;
    line.sheet_row = r;
    // Storing reads this record and not g, so it has to be taken after the last field is set.
    line.row = g.record();
    // The identity number and the name written in the sheet are only shown; g does not receive
    // them. The written name stands beside the name held in the database, which lets the user spot
    // a wrong registry number before storing.
    const QString tc = sheet.at(r, 2).text().trimmed().left(11);
    const QString written = sheet.at(r, 4).text().trimmed() + QLatin1Char(' ') + sheet.at(r, 5).text().trimmed();
    // These twenty values go by position and must keep the order of columns() in the screen.
    line.shown = {g.SIC_NUM, tc,        written.left(45), person.name.left(45), g.BAS_TAR, g.BIT_TAR, g.GUN,
                  g.AY,      g.YIL,     g.KAD_ANA,        g.KAD_ALT,            g.KAD_ABD, g.GOR_ANA, g.GOR_ALT,
                  g.GOR_ABD, g.TZ,      g.AGU,            g.HBG,                g.OLR_TAR, g.OLR_SAY};
    out.lines.push_back(std::move(line));
  }
  return out;
}

reference::ImportOutcome store_13b_import_rows(db::Database& db, const frame::LoginState& state,
                                               reference::SheetImport& preview) {
  if (!state.rights.may_add(import13b_rights_group)) return {false, 0, QStringLiteral("Kayıt ekleme hakkınız yok..")};
  // The key (person, start) of every line against the table and the lines before it,
  // so a duplicate anywhere stops the import before a row is written.
  QDate low, high;
  // The earliest and latest start bound the query below. Lines from several reads may carry
  // different starts: with 1 March and 15 May, only stored rows from that span are fetched.
  for (const auto& l : preview.lines) {
    const QDate d = l.row.value(QStringLiteral("BAS_TAR")).toDate();
    if (!low.isValid() || d < low) low = d;
    if (!high.isValid() || d > high) high = d;
  }
  std::set<std::pair<qint64, QDate>> stored;
  if (!preview.lines.empty()) {
    int code = 0;
    const auto rows = db.rows<schema::Pgor13b>(QStringLiteral("WHERE BAS_TAR BETWEEN :l AND :h"),
                                               {{":l", low}, {":h", high}}, &code);
    if (code != db::status::ok) return {false, 0, db::error_message(code) + QLatin1Char(' ') + db.failing_file()};
    for (const auto& r : rows) stored.insert({r.SIC_NUM, r.BAS_TAR});
  }
  // Maps each key to the sheet row that used it first. If rows 4 and 9 share person and start, row
  // 9 is refused with a message naming row 4, and row 4 itself stays without a refusal.
  std::map<std::pair<qint64, QDate>, int> seen;
  for (auto& l : preview.lines) {
    const std::pair<qint64, QDate> key{l.row.value(QStringLiteral("SIC_NUM")).toLongLong(),
                                       l.row.value(QStringLiteral("BAS_TAR")).toDate()};
    // The same preview can be stored again after a refusal, so the old verdict must go first.
    l.refusal.clear();
    if (stored.count(key))
      l.refusal = QStringLiteral("%1 sicil nolu kişinin %2 başlama tarihli kaydı mevcut")
                      .arg(key.first)
                      .arg(text::dotted_day_month_year(key.second));
    else if (auto [at, fresh] = seen.emplace(key, l.sheet_row); !fresh)
      l.refusal = QStringLiteral("Aynı kişi ve başlama tarihi %1. satırda da var").arg(at->second);
  }
  return reference::write_import(db, state, import13b_rights_group, preview);
}

namespace {

class P13baktScreen : public reference::ImportScreen {
 public:
  // columns() is called before the base class is constructed, which works because it is static.
  explicit P13baktScreen(frame::ScreenContext& context)
      : reference::ImportScreen(QStringLiteral("13b görev toplu aktarma (p13bakt)"), columns(),
                                [](const db::Record&) { return QVariantList{}; }, context.parent),
        context_(context) {
    first_ = row_field(QStringLiteral("BAS"));
    last_ = row_field(QStringLiteral("BIT"));
    // A default batch supplies the opening values of the fields; read_rows() builds its own batch
    // from what they hold later.
    const Import13bBatch batch;
    start_ = ui::date_picker(this, QStringLiteral("BAS_TAR"), batch.start);
    end_ = ui::date_picker(this, QStringLiteral("BIT_TAR"), batch.end);
    approval_ = ui::date_picker(this, QStringLiteral("OLR_TAR"), batch.approval);
    number_ = new QLineEdit(batch.approval_number, this);
    number_->setObjectName(QStringLiteral("OLR_SAY"));
    number_->setMaxLength(20);
    unit_ = new QSpinBox(this);
    unit_->setObjectName(QStringLiteral("GOR_ANA"));
    unit_->setRange(0, 999);
    unit_->setValue(batch.duty_unit);
    unit_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    file_ = new QLabel(this);
    file_->setObjectName(QStringLiteral("DOSYA"));

    auto* rows = new QHBoxLayout;
    rows->addWidget(new QLabel(QStringLiteral("Başlama Satırı ..."), this));
    rows->addWidget(first_);
    rows->addWidget(new QLabel(QStringLiteral("( 1 .... 40 )"), this));
    rows->addSpacing(12);
    rows->addWidget(new QLabel(QStringLiteral("Bitiş Satırı ............"), this));
    rows->addWidget(last_);
    rows->addSpacing(12);
    rows->addWidget(file_, 1);
    auto* fields = new QHBoxLayout;
    fields->addWidget(new QLabel(QStringLiteral("Başlama - Bitiş :"), this));
    fields->addWidget(start_);
    fields->addWidget(end_);
    fields->addSpacing(12);
    fields->addWidget(new QLabel(QStringLiteral("Olur Tarih - Sayı :"), this));
    fields->addWidget(approval_);
    fields->addWidget(number_);
    fields->addSpacing(12);
    fields->addWidget(new QLabel(QStringLiteral("Görev Birimi :"), this));
    fields->addWidget(unit_);
    fields->addStretch(1);
    auto* top = qobject_cast<QBoxLayout*>(layout());
    // Both go in at position 0, so the one inserted last, the row range, ends up on top.
    top->insertLayout(0, fields);
    top->insertLayout(0, rows);

    add_button(QStringLiteral("BEXCEL"), QStringLiteral("1 - Excel Aç"), [this] { open_sheet(); });
    add_button(QStringLiteral("BQUE"), QStringLiteral("2 - Excel (sebcet.xls) --> Que"), [this] { read_rows(); });
    // count_field() appends to the same button row, so the order of these calls puts each counter
    // right after its button.
    read_count_ = count_field(QStringLiteral("SAY2"));
    add_button(QStringLiteral("BVT"), QStringLiteral("3 - que --> veritabanı"), [this] { store(); });
    stored_count_ = count_field(QStringLiteral("SAY3"));
    controls()->addStretch(1);
    add_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"), [this] { reject(); });
    resize(1200, 600);
  }

 private:
  static std::vector<ui::ListColumn> columns() {
    // The first letter of the picture sets the alignment: "n" goes right, and anything else, the
    // empty default included, goes left.
    auto c = [](const char* h, int w, const char* pic = "") {
      return ui::unsorted(ui::column(QString::fromUtf8(h), w, pic[0] == 'n' ? Qt::AlignRight : Qt::AlignLeft,
                                     QLatin1String(pic)));
    };
    // The registry number sorts by itself, the identity number's heading by the database name.
    return {ui::sorted_by(c("SIC_NUM", 7, "n6b"), {1}),
            ui::sorted_by(c("TC_NUM", 11), {4}),
            c("AD- SOYAD", 24),
            c("AD- SOYAD2", 24),
            c("BAS_TAR", 10, "d06"),
            c("BIT_TAR", 10, "d06"),
            c("G", 2, "n2b"),
            c("A", 2, "n2b"),
            c("Y", 2, "n2b"),
            c("KAD_ANA", 7, "n3b"),
            c("KAD_ALT", 7, "n3b"),
            c("KAD_ABD", 7, "n3b"),
            c("GOR_ANA", 7, "n3b"),
            c("GOR_ALT", 7, "n3b"),
            c("GOR_ABD", 7, "n3b"),
            c("TZ", 2, "n2b"),
            c("AGU", 3, "n2b"),
            c("HBG", 3, "n2b"),
            c("OLR_TAR", 10, "d06"),
            c("OLR SAY", 12)};
  }
  // The field opens on 0, a value the range check refuses, so both rows must be entered before a
  // read.
  QSpinBox* row_field(const QString& name) {
    auto* s = new QSpinBox(this);
    s->setObjectName(name);
    s->setRange(0, sheet::default_row_limit);
    s->setButtonSymbols(QAbstractSpinBox::NoButtons);
    s->setValue(0);
    return s;
  }
  QLineEdit* count_field(const QString& name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setReadOnly(true);
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    controls()->addWidget(e);
    return e;
  }
  void open_sheet() {
    const QString path = reference::choose_workbook(this);
    if (path.isEmpty()) return;
    // The result is checked before sheet_ is touched, so a file that cannot be used leaves the
    // earlier sheet and its path in place.
    sheet::ReadResult file = open_13b_import_sheet(path);
    if (!file.ok()) {
      ui::message(file.message);
      return;
    }
    sheet_ = std::move(file.grid);
    has_sheet_ = true;
    file_->setText(path);
  }
  void read_rows() {
    const QString refusal = import13b_range_refusal(first_->value(), last_->value());
    if (!refusal.isEmpty()) {
      ui::message(refusal);
      return;
    }
    if (!has_sheet_) return;
    Import13bBatch batch;
    batch.start = ui::picked_date(start_);
    batch.end = ui::picked_date(end_);
    batch.approval = ui::picked_date(approval_);
    batch.approval_number = number_->text().trimmed();
    batch.duty_unit = unit_->value();
    reference::SheetImport read = read_13b_import_rows(context_.db, sheet_, first_->value(), last_->value(), batch);
    if (!read.error.isEmpty()) {
      ui::message(read.error);
      return;
    }
    // A second read adds to the preview.
    reference::SheetImport all = pending();
    // Reading the same range twice therefore doubles its lines, and the key check in store() then
    // refuses the second set.
    for (auto& l : read.lines) all.lines.push_back(std::move(l));
    // The count covers the whole preview, not just this read, and is taken before the lines are
    // moved away.
    read_count_->setText(QString::number(all.lines.size()));
    show_import(std::move(all));
  }
  void store() {
    reference::SheetImport preview = pending();
    // The preview is passed by reference so that the refusals come back in its lines.
    reference::ImportOutcome done = store_13b_import_rows(context_.db, context_.state, preview);
    if (done.ok) stored_count_->setText(QString::number(done.written));
    // The lines stay for a look at what was written or refused.
    show_import(std::move(preview));
    ui::message(done.message);
  }

  frame::ScreenContext& context_;
  QSpinBox *first_, *last_, *unit_;
  QDateEdit *start_, *end_, *approval_;
  QLineEdit* number_;
  QLabel* file_;
  QLineEdit *read_count_ = nullptr, *stored_count_ = nullptr;
  // Kept after a read so that several ranges can be taken from one workbook.
  sheet::Grid sheet_;
  bool has_sheet_ = false;
};

}  // namespace

void p13bakt(frame::ScreenContext& context, qint64) {
  P13baktScreen screen(context);
  screen.exec();
}

}  // namespace assignments

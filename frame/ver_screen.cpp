/*
 * Maintains the version register: creates its table on first use, lists the rows and adds, changes
 * or deletes them. The list screen opens a form on a new or freshly read row; the form checks the
 * input and hands it to save_version, while a deletion goes straight to delete_version. Both
 * writers check the user's right, then ask about the highest number that would result, and then
 * open a transaction. After a successful write the screen updates its own list without a second
 * query.
 */
#include "frame/ver_screen.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <optional>

#include "frame/screen_registry.h"
#include "frame/startup.h"
#include "frame/user_admin.h"
#include "platform/db/ddl.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "platform/text/pictures.h"

namespace frame {

namespace {
// Returned when a right is lacking or a question is answered with no, before a transaction is
// opened. The form tells it from a database status and stays open.
constexpr int refused = -1;
}

bool ensure_version_table(db::Database& db) {
  if (db::table_exists(db, schema::Ver::def())) return true;
  db::SchemaReport r = db::create_schema(db, {&schema::Ver::def()}, {});
  if (r.code != db::status::ok) {
    ui::message(QString::number(r.code));
    return false;
  }
  ui::message(QStringLiteral("VER YARATILDI.."));
  return true;
}

// The ascending order matters to the callers: next_version_number takes the last row as the
// highest, and the screen selects the last row after loading.
std::vector<schema::Ver> load_version_list(db::Database& db, int* code) {
  return db.rows<schema::Ver>(QStringLiteral("ORDER BY NUM"), {}, code);
}

double next_version_number(db::Database& db) {
  auto rows = load_version_list(db);
  return rows.empty() ? 1 : rows.back().NUM + 1;
}

// Works out the result before anything is written. Rows are matched by NUM alone, and 0 is the
// answer for a register left empty. With 5, 6 and 7 stored, changing 7 to 4 skips the 7, finds 6,
// and the added 4 does not raise it, so the answer is 6.
double highest_version_after(db::Database& db, const schema::Ver* removed, const schema::Ver* added) {
  double highest = 0;
  for (const auto& r : load_version_list(db))
    if (!removed || r.NUM != removed->NUM) highest = std::max(highest, r.NUM);
  if (added) highest = std::max(highest, added->NUM);
  return highest;
}

bool confirm_version_gate(double highest) {
  if (highest == program_version) return true;
  return ui::ask_yes_no(QStringLiteral("Bu işlemden sonra veri tabanının versiyonu %1 olacak. Versiyonu %2 olan "
                                       "programlar (bu program da) açılışta güncelleme isteyip çalışmayacak. "
                                       "Devam edilsin mi?")
                            .arg(shortest_number(highest), shortest_number(program_version)));
}

// The questions come before the transaction, so none is held open while a dialog waits for the
// user. A null as_read selects the add right and db.add, otherwise the change right and db.put.
int save_version(db::Database& db, const LoginState& op, const schema::Ver* as_read, const schema::Ver& row) {
  if (as_read ? !check_change_right(op, version_rights_group) : !check_add_right(op, version_rights_group))
    return refused;
  if (!confirm_version_gate(highest_version_after(db, as_read, &row))) return refused;
  db::Transaction tx(db, 1);
  int st = tx.status();
  // Each step runs only while the status is ok, so the first failing code is the one shown and
  // returned.
  if (st == db::status::ok) st = as_read ? db.put(*as_read, row) : db.add(row);
  if (st == db::status::ok) st = tx.commit();
  if (st != db::status::ok) ui::message(QString::number(st));
  return st;
}

// The right is checked first, so a user without it sees neither question. Passing false for ask
// leaves out the first question but not the one about the highest number.
int delete_version(db::Database& db, const LoginState& op, const schema::Ver& as_read, bool ask) {
  if (!check_delete_right(op, version_rights_group)) return refused;
  if (ask && !ui::ask_yes_no(QStringLiteral("Silinmesinden Eminmisiniz..!"))) return refused;
  if (!confirm_version_gate(highest_version_after(db, &as_read, nullptr))) return refused;
  db::Transaction tx(db, 1);
  int st = tx.status();
  // Read again inside the transaction, into a copy, because the listed row may be older than the
  // stored one. If that read fails, del is not reached and the code is shown.
  schema::Ver now = as_read;
  if (st == db::status::ok) st = db.get(now);
  if (st == db::status::ok) st = db.del(now);
  if (st == db::status::ok) st = tx.commit();
  if (st != db::status::ok) ui::message(QString::number(st));
  return st;
}

// ================================================================ the screens

namespace {

class VersionForm : public ui::Screen {
 public:
  VersionForm(db::Database& db, const LoginState& op, const schema::Ver* as_read, const schema::Ver& row,
              QWidget* parent)
      : ui::Screen(QStringLiteral("   VERSİYON"), parent), db_(db), op_(op) {
    if (as_read) as_read_ = *as_read;
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    date_ = new ui::DateField(this, QStringLiteral("TARIH"), row.TARIH, {}, QLatin1Char('.'));
    date_->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
    number_ = new QLineEdit(shortest_number(row.NUM), this);
    number_->setObjectName(QStringLiteral("NUM"));
    // Allows up to six digits, so 999999 at most. An empty field also passes here; accept_pressed
    // reads it as 0 and turns it away.
    number_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), number_));
    form->addRow(QStringLiteral("Tarih ........"), date_);
    form->addRow(QStringLiteral("Versiyon ...."), number_);
    layout->addLayout(form);
    auto* ok = add_accept_row(layout);
    connect(ok, &QPushButton::clicked, this, &VersionForm::accept_pressed);
    date_->setFocus();
  }

  const schema::Ver& row() const { return row_; }
  bool written() const { return written_; }

 private:
  void accept_pressed() {
    QDate d;
    if (!date_->read(&d)) return;
    if (!d.isValid()) {
      ui::message(QStringLiteral("Tarih hatalı.."));
      date_->setFocus();
      return;
    }
    if (number_->text().toLongLong() <= 0) {
      ui::message(QStringLiteral("Versiyon numarası sıfır olamaz.."));
      number_->setFocus();
      return;
    }
    row_.TARIH = d;
    row_.NUM = double(number_->text().toLongLong());
    int st = save_version(db_, op_, as_read_ ? &*as_read_ : nullptr, row_);
    // A refusal keeps the form open with its input, so the user can alter the number and try
    // again. A database failure, already shown by save_version, closes it with reject.
    if (st == refused) return;
    written_ = st == db::status::ok;
    written_ ? accept() : reject();
  }

  db::Database& db_;
  const LoginState& op_;
  std::optional<schema::Ver> as_read_;
  schema::Ver row_;
  bool written_ = false;
  ui::DateField* date_;
  QLineEdit* number_;
};

// A list row's id serves as its index into rows_, so a list position must go through row_id first.
// A deleted row keeps its element in rows_, since erasing it would shift the index of the later
// ones.
class VersionScreen : public ui::Screen {
 public:
  VersionScreen(db::Database& db, const LoginState& op, QWidget* parent)
      : ui::Screen(QStringLiteral("PROGRAM VERSİYON LİSTESİ"), parent), db_(db), op_(op) {
    auto* layout = new QVBoxLayout(this);
    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("VERLST"));
    list_->list()->set_columns({ui::column(QStringLiteral("TARİH"), 11, Qt::AlignLeft, QStringLiteral("d06")),
                                ui::column(QStringLiteral("KEY"), 7, Qt::AlignRight, QStringLiteral("n6b"))});
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    auto* add = make_button(QStringLiteral("BEKLE"), QStringLiteral("Ekle"));
    auto* change = make_button(QStringLiteral("BDUZELT"), QStringLiteral("Düzelt"));
    auto* del = make_button(QStringLiteral("BSIL"), QStringLiteral("Sil"));
    auto* load = make_button(QStringLiteral("BBUL"), QStringLiteral("Listele"));
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    for (auto* b : {add, change, del}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(load);
    buttons->addWidget(quit);
    layout->addLayout(buttons);
    connect(load, &QPushButton::clicked, this, &VersionScreen::reload);
    connect(add, &QPushButton::clicked, this, &VersionScreen::on_add);
    connect(change, &QPushButton::clicked, this, &VersionScreen::on_change);
    connect(del, &QPushButton::clicked, this, &VersionScreen::on_delete);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &ui::ListBox::row_activated, this, [this](int) { on_change(); });
    resize(380, 460);
  }

  ui::ListBox* list() const { return list_; }

 private:
  static QVariantList values_of(const schema::Ver& v) { return {v.TARIH, v.NUM}; }

  // With ids 0, 1 and 2 and the middle row removed, position 1 has id 2 and still finds rows_[2].
  // The pointer holds only until rows_ is next assigned or grown.
  const schema::Ver* row_at(int row) const {
    if (row < 0 || row >= list_->list()->size()) return nullptr;
    int id = list_->list()->row_id(row);
    return id >= 0 && id < int(rows_.size()) ? &rows_[size_t(id)] : nullptr;
  }

  void reload() {
    int code = 0;
    rows_ = load_version_list(db_, &code);
    if (code != db::status::ok) ui::message(QString::number(code));
    std::vector<QVariantList> rows;
    for (const auto& r : rows_) rows.push_back(values_of(r));
    list_->list()->set_rows(std::move(rows));
    if (!rows_.empty()) list_->select_row(list_->list()->size() - 1);
  }

  void on_add() {
    schema::Ver fresh;
    fresh.TARIH = QDate::currentDate();
    fresh.NUM = next_version_number(db_);
    VersionForm form(db_, op_, nullptr, fresh, this);
    if (form.exec() != QDialog::Accepted || !form.written()) return;
    // Appended to rows_ and to the list together, so that the new list row's id is the last index
    // of rows_, which the selection below relies on.
    rows_.push_back(form.row());
    list_->list()->append_row(values_of(form.row()));
    list_->select_row(list_->list()->row_of_id(int(rows_.size()) - 1));
  }

  void on_change() {
    int row = list_->current_row();
    const schema::Ver* shown = row_at(row);
    if (!shown) return;
    schema::Ver now = *shown;
    // The form starts from the row as stored now, and the same copy goes to save_version as the
    // row before the change. When it can't be read, no form opens.
    if (db_.get(now) != db::status::ok) return;
    VersionForm form(db_, op_, &now, now, this);
    if (form.exec() != QDialog::Accepted || !form.written()) return;
    rows_[size_t(list_->list()->row_id(row))] = form.row();
    list_->list()->replace_row(row, values_of(form.row()));
  }

  void on_delete() {
    int row = list_->current_row();
    const schema::Ver* shown = row_at(row);
    if (!shown) return;
    if (delete_version(db_, op_, *shown) != db::status::ok) return;
    list_->list()->remove_row(row);
  }

  db::Database& db_;
  const LoginState& op_;
  std::vector<schema::Ver> rows_;
  ui::ListBox* list_;
};

}  // namespace

void ver(ScreenContext& context) {
  if (!ensure_version_table(context.db)) return;
  VersionScreen screen(context.db, context.state, context.parent);
  screen.exec();
}

}  // namespace frame

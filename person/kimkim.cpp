/*
 * Lists school names or birthplaces beside their upper-case form and writes one chosen row back.
 * Both lists use CaseEntry, and a valid BIT_TAR is what tells a school entry from a birthplace;
 * each writer turns away the other's entries by it. The dialog keeps the entries in entries_, and
 * its rows refer to them by id. Both save buttons go through save(), which redraws the row after a
 * successful write. A writer checks the change right, reads the row afresh and puts the old and
 * new rows together.
 */
#include "person/kimkim.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "person/egitek.h"
#include "person/pnk.h"
#include "platform/text/turkish.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"

namespace person {

namespace {
const QString not_found = QStringLiteral("Kayda ulaşılamadı...");
const QString no_change_right = QStringLiteral("Kayıt düzeltme hakkınız yok..");

// Returns 0 for a column the table does not have, which upper_cleaned() takes as "do not cut".
int column_length(const db::TableDef& t, const char* name) {
  const db::ColumnDef* c = t.column(QString::fromLatin1(name));
  return c ? c->length : 0;
}
}  // namespace

// The cut comes last, so the limit counts cleaned characters and not surplus blanks. " izmir
// lisesi" becomes "İZMİR LİSESİ", and with length 5 "İZMİR".
QString upper_cleaned(const QString& text, int length) {
  QString s = text::turkish_upper(text).simplified();
  return length > 0 ? s.left(length) : s;
}

std::vector<CaseEntry> school_name_entries(db::Database& db, int* code) {
  std::vector<CaseEntry> out;
  const int len = column_length(schema::Fegi::def(), "OKU_ADI");
  // SIC_NUM and BIT_TAR settle the order among equal names, so the rows that fall within the limit
  // do not vary between reads. Rows without a date are listed too, though write_school_name()
  // refuses them.
  for (const auto& r : db.rows<schema::Fegi>(
           QStringLiteral("ORDER BY OKU_ADI COLLATE tr, SIC_NUM, BIT_TAR NULLS FIRST LIMIT %1").arg(kimkim_school_limit), {}, code))
    out.push_back({r.SIC_NUM, r.OKU_ADI, upper_cleaned(r.OKU_ADI, len), r.BIT_TAR});
  return out;
}

// Reads without a limit. The empty date given to each entry marks it as a birthplace for the
// writers.
std::vector<CaseEntry> birthplace_entries(db::Database& db, int* code) {
  std::vector<CaseEntry> out;
  const int len = column_length(schema::Pnk::def(), "DOG_YER");
  for (const auto& r : db.rows<schema::Pnk>(QStringLiteral("ORDER BY DOG_YER COLLATE tr, SIC_NUM"), {}, code))
    out.push_back({r.SIC_NUM, r.DOG_YER, upper_cleaned(r.DOG_YER, len), QDate()});
  return out;
}

QString write_school_name(db::Database& db, const frame::LoginState& state, CaseEntry& entry) {
  if (!state.rights.may_change(egitek_rights_group)) return no_change_right;
  schema::Fegi row;
  row.SIC_NUM = entry.SIC_NUM;
  row.BIT_TAR = entry.BIT_TAR;
  // SIC_NUM and BIT_TAR together pick the education row, so an entry without a date is refused
  // before any read.
  if (!entry.BIT_TAR.isValid() || db.get(row) != db::status::ok) return not_found;
  schema::Fegi changed = row;
  // From the name as stored now, whole: the list may show an older or shorter text.
  changed.OKU_ADI = upper_cleaned(row.OKU_ADI, column_length(schema::Fegi::def(), "OKU_ADI"));
  if (const int st = db.put(row, changed); st != db::status::ok) return QStringLiteral("PUT..") + QString::number(st);
  // Reached after a successful put; on any earlier return the entry keeps its old texts, and the
  // list stays true to it.
  entry.PER_ADI = entry.PER_ADI2 = changed.OKU_ADI;
  return {};
}

QString write_birthplace(db::Database& db, const frame::LoginState& state, CaseEntry& entry, const QString& text) {
  if (!state.rights.may_change(pnk_rights_group)) return no_change_right;
  schema::Pnk row;
  row.SIC_NUM = entry.SIC_NUM;
  if (entry.BIT_TAR.isValid() || db.get(row) != db::status::ok) return not_found;  // a school entry has no birthplace
  schema::Pnk changed = row;
  // Blanks are tidied and the length is kept to the column, but the case stays as given: the
  // caller decides what is stored.
  changed.DOG_YER = text.simplified().left(column_length(schema::Pnk::def(), "DOG_YER"));
  if (const int st = db.put(row, changed); st != db::status::ok) return QStringLiteral("PUT..") + QString::number(st);
  entry.PER_ADI = changed.DOG_YER;
  // Length 0 means no cut; the birthplace has already been cut to its column above.
  entry.PER_ADI2 = upper_cleaned(changed.DOG_YER, 0);
  return {};
}

namespace {

class KimkimScreen : public ui::Screen {
 public:
  KimkimScreen(frame::ScreenContext& c) : ui::Screen(QStringLiteral("kimkim (personel büyük--küçük harf)"), c.parent), ctx_(c) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* schools = make_button(QStringLiteral("BOKUL"), QStringLiteral("okul adı"));
    auto* places = make_button(QStringLiteral("BDOGYER"), QStringLiteral("dogyer"));
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("AD2"));
    edit_->setMaxLength(20);
    top->addWidget(schools);
    top->addWidget(places);
    top->addWidget(edit_, 1);
    layout->addLayout(top);
    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("LST"));
    list_->list()->set_columns({ui::column(QStringLiteral("SICIL"), 7, Qt::AlignRight, QStringLiteral("n7b")),
                                ui::column(QStringLiteral("AD1"), 30), ui::column(QStringLiteral("AD2"), 30),
                                ui::column(QStringLiteral("TARİH"), 10, Qt::AlignLeft, QStringLiteral("d06"))});
    layout->addWidget(list_, 1);
    auto* bottom = new QHBoxLayout;
    auto* save_school = make_button(QStringLiteral("BKAYDETOKUL"), QStringLiteral("KAYDET (okul_adı)"));
    auto* save_place = make_button(QStringLiteral("BKAYDETDOG"), QStringLiteral("KAYDET (doğum yeri)"));
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    bottom->addWidget(save_school);
    bottom->addWidget(save_place);
    bottom->addStretch(1);
    bottom->addWidget(quit);
    layout->addLayout(bottom);

    // The read is the argument of fill(), so code_ is set before fill() looks at it.
    connect(schools, &QPushButton::clicked, this, [this] { fill(school_name_entries(ctx_.db, &code_)); });
    connect(places, &QPushButton::clicked, this, [this] { fill(birthplace_entries(ctx_.db, &code_)); });
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int row) {
      const CaseEntry* e = entry(row);
      edit_->setText(e ? e->PER_ADI2 : QString());
    });
    // A double-click or Enter saves a school name whichever list is shown; on a birthplace row the
    // missing date makes the writer answer not_found.
    connect(list_, &ui::ListBox::row_activated, this, [this](int) { save_school_name(); });
    connect(save_school, &QPushButton::clicked, this, [this] { save_school_name(); });
    connect(save_place, &QPushButton::clicked, this, [this] { save_birthplace(); });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    resize(820, 560);
  }

 private:
  // Goes through the row's id, not its position, to find the entry. The pointer aims into entries_
  // and is void once fill() replaces the vector; null means no such row.
  CaseEntry* entry(int row) {
    if (row < 0 || row >= list_->list()->size()) return nullptr;
    const int id = list_->list()->row_id(row);
    return id >= 0 && id < int(entries_.size()) ? &entries_[size_t(id)] : nullptr;
  }
  static QVariantList values(const CaseEntry& e) { return {e.SIC_NUM, e.PER_ADI.left(30), e.PER_ADI2.left(30), e.BIT_TAR}; }
  // A failed read is reported, yet the list is still replaced by whatever rows came, so rows of
  // the other kind do not stay on screen.
  void fill(std::vector<CaseEntry> entries) {
    if (code_ != db::status::ok) ui::message(db::error_message(code_));
    entries_ = std::move(entries);
    ui::fill_list(list_, nullptr, entries_, &KimkimScreen::values);
  }
  // The writer receives the entry by reference and updates it itself. A non-empty answer is the
  // reason for refusal: it is shown, and the row and the edit line stay untouched, so the user can
  // correct the text and try again.
  void save(const std::function<QString(CaseEntry&)>& write) {
    const int row = list_->current_row();
    CaseEntry* e = entry(row);
    if (!e) return;
    if (QString why = write(*e); !why.isEmpty()) {
      ui::message(why);
      return;
    }
    list_->list()->replace_row(row, values(*e));
    edit_->setText(e->PER_ADI2);
  }
  void save_school_name() {
    save([this](CaseEntry& e) { return write_school_name(ctx_.db, ctx_.state, e); });
  }
  void save_birthplace() {
    save([this](CaseEntry& e) { return write_birthplace(ctx_.db, ctx_.state, e, edit_->text()); });
  }

  frame::ScreenContext& ctx_;
  ui::ListBox* list_ = nullptr;
  QLineEdit* edit_ = nullptr;
  std::vector<CaseEntry> entries_;
  int code_ = 0;
};

}  // namespace

// Modal: returns when the dialog closes. The screen keeps a reference to the context, which
// outlives it here.
void kimkim(frame::ScreenContext& context) {
  KimkimScreen screen(context);
  screen.exec();
}

}  // namespace person

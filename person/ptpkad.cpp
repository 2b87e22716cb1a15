#include "person/ptpkad.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>

#include "frame/code_lists.h"
#include "person/person_form.h"
#include "person/registry_number.h"
#include "platform/text/day_numbers.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"

namespace person {

std::vector<PtpkadRow> ptpkad_rows(db::Database& db, const frame::LoginState& state, qint64 sic_num, int* code) {
  const db::TableDef& t = schema::Ptpkad::def();
  db::Binds binds;
  QString tail;
  if (sic_num != 0) {
    tail = QStringLiteral("WHERE r.SIC_NUM = :sic ");
    binds.emplace_back(QStringLiteral(":sic"), sic_num);
  }
  tail += QStringLiteral("ORDER BY r.SIC_NUM, r.KTS");
  std::array<int, ptpkad_compared.size()> at{};
  for (size_t i = 0; i < at.size(); ++i) at[i] = t.column_index(QString::fromLatin1(ptpkad_compared[i]));
  const int key = t.column_index(QStringLiteral("SIC_NUM"));

  std::vector<PtpkadRow> out;
  for (PersonRow& r : rows_with_persons(db, t, tail, binds, code)) {
    if (!person_visible(state, r.person)) continue;
    PtpkadRow row{std::move(r.row), std::move(r.person), {}};
    // A snapshot is compared only with the same person's previous one.
    if (!out.empty() && out.back().row.values[key] == row.row.values[key]) {
      const db::Record& before = out.back().row;
      for (size_t i = 0; i < at.size(); ++i)
        row.style[i] = before.values[at[i]] == row.row.values[at[i]] ? same : changed;
    }
    out.push_back(std::move(row));
  }
  return out;
}

QDate ptpkad_day(const QString& kts) {
  bool ok = false;
  const qint64 day = kts.left(5).trimmed().toLongLong(&ok);
  return ok ? text::date_of_day_number(day) : QDate();
}

QTime ptpkad_time(const QString& kts) {
  bool ok = false;
  const qint64 count = kts.mid(5, 7).trimmed().toLongLong(&ok);
  if (!ok || count < 1 || count > 8640000) return {};
  return QTime(0, 0).addMSecs(int((count - 1) * 10));
}

// ---------------------------------------------------------------- the screen

namespace {

// The list columns after "SICIL": the compared ones (with their marks), then the units.
struct Shown {
  const char* heading;
  const char* column;
  int width;
  bool date;
};
const Shown shown_columns[] = {
    {"KD", "KAD_DER", 3, false},  {"K-UNV", "KAD_UNV", 5, false}, {"G-UNV", "GOR_UNV", 5, false},
    {"SONTAR", "SON_TAR", 10, true}, {"ASATAR", "ASA_TAR", 10, true}, {"ED", "EME_DER", 3, false},
    {"EK", "EME_KAD", 3, false},  {"TAR", "EME_TAR", 10, true},   {"KD", "KAZ_DER", 3, false},
    {"KK", "KAZ_KAD", 3, false},  {"TAR", "KAZ_TAR", 10, true},   {"OD", "ODE_DER", 3, false},
    {"OK", "ODE_KAD", 3, false},  {"TAR", "ODE_TAR", 10, true},   {"KA", "KAD_ANA", 3, false},
    {"ALT", "KAD_ALT", 3, false}, {"ABD", "KAD_ABD", 3, false},   {"GA", "GOR_ANA", 3, false},
    {"ALT", "GOR_ALT", 3, false}, {"ABD", "GOR_ABD", 3, false},
};

const QColor changed_colour(255, 134, 134);

class PtpkadScreen : public ui::Screen {
 public:
  explicit PtpkadScreen(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("PERSONEL KADRO HAREKETİ  ( 213 - ptpkad )"), context.parent),
        context_(context),
        names_(context.db, context.state.code_lists.get()) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* number_row = new QHBoxLayout;
    number_row->addWidget(new QLabel(QStringLiteral("Sicil No"), this));
    number_ = new RegistryNumberCombo(lists ? &lists->ADSOYQUE : nullptr, this);
    number_->set_read_only(!context.state.whole_university());
    number_row->addWidget(number_);
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("ADSOY"));
    number_row->addWidget(name_, 1);
    left->addLayout(number_row);
    auto* details = new QFormLayout;
    const std::pair<const char*, const char*> texts[] = {
        {"V_USERX", "Kullanıcı"},          {"V_TARIH", "Tarih"},        {"V_SAAT", "Saat"},
        {"V_KAD_UNV", "Kadro Unvanı"},     {"V_GOR_UNV", "Görev Unvanı"}, {"V_KAD_BIRIM", "Kadro Birimi"},
        {"V_GOR_BIRIM", "Görev Birimi"}};
    for (const auto& [label, prompt] : texts) {
      auto* l = new QLabel(this);
      l->setObjectName(QString::fromLatin1(label));
      details->addRow(QString::fromUtf8(prompt), l);
      detail_.push_back(l);
    }
    left->addLayout(details);
    top->addLayout(left, 1);
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("FOTO"));
    photo_->setFixedSize(90, 110);
    top->addWidget(photo_);
    layout->addLayout(top);

    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("LST"));
    std::vector<ui::ListColumn> cols{ui::column(QStringLiteral("SICIL"), 7, Qt::AlignRight)};
    for (const Shown& s : shown_columns)
      cols.push_back(ui::column(QString::fromLatin1(s.heading), s.width, s.date ? Qt::AlignLeft : Qt::AlignRight,
                                s.date ? QStringLiteral("d06") : QStringLiteral("n5b")));
    list_->list()->set_columns(cols);
    list_->list()->background = [this](int row, int column) -> QColor {
      const int id = list_->list()->row_id(row);
      const int marked = column - 1;
      if (id < 0 || id >= int(rows_.size()) || marked < 0 || marked >= int(ptpkad_compared.size())) return {};
      switch (rows_[size_t(id)].style[size_t(marked)]) {
        case same: return QColor(Qt::white);
        case changed: return changed_colour;
        default: return {};
      }
    };
    layout->addWidget(list_, 1);

    auto* buttons = new QHBoxLayout;
    auto* find = make_button(QStringLiteral("BBUL"), QStringLiteral("Bul"));
    person_ = make_button(QStringLiteral("BKIMGOS"), QStringLiteral("Personel"));
    person_->setEnabled(frame::screen_exists(QStringLiteral("kimgos")));
    if (!person_->isEnabled()) person_->setToolTip(QStringLiteral("Henüz yok"));
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    buttons->addWidget(person_);
    buttons->addStretch(1);
    buttons->addWidget(find);
    buttons->addWidget(quit);
    layout->addLayout(buttons);

    connect(find, &QPushButton::clicked, this, [this] { fill(); });
    connect(person_, &QPushButton::clicked, this, [this] { open_person(); });
    connect(quit, &QPushButton::clicked, this, [this] {
      rows_.clear();
      reject();
    });
    connect(number_, &RegistryNumberCombo::accepted, this, [this](qint64 n) { show_person(n); });
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int row) { show_row(row); });
    connect(list_, &ui::ListBox::row_activated, this, [this](int) { open_person(); });
    resize(1100, 620);
  }

  void start(qint64 sic_num) {
    photo_->show_person(placeholder_photo);
    if (sic_num == 0) return;
    number_->set_value(sic_num);
    show_person(sic_num);
    fill();
  }

 private:
  void show_person(qint64 n) {
    name_->setText(n ? load_person_columns(context_.db, n).full_name() : QString());
    photo_->show_person(placeholder_photo);
  }
  void fill() {
    int code = 0;
    rows_ = ptpkad_rows(context_.db, context_.state, number_->value(), &code);
    std::vector<QVariantList> values;
    values.reserve(rows_.size());
    for (const PtpkadRow& r : rows_) {
      QVariantList v{r.row.value(QStringLiteral("SIC_NUM"))};
      for (const Shown& s : shown_columns) v.push_back(r.row.value(QString::fromLatin1(s.column)));
      values.push_back(std::move(v));
    }
    list_->list()->set_rows(std::move(values));
    if (!rows_.empty()) list_->select_row(list_->list()->size() - 1);
    else show_row(-1);
    if (code != db::status::ok) ui_error(code);
  }
  // A read that fails shows the code, the file and the text; the rows read so far stay.
  void ui_error(int code) {
    ui::message(QString::number(code) + QStringLiteral("...") + schema::Ptpkad::def().name + QStringLiteral("----") +
                db::error_message(code));
  }
  const PtpkadRow* row_at(int row) const {
    if (row < 0 || row >= list_->list()->size()) return nullptr;
    const int id = list_->list()->row_id(row);
    return id >= 0 && id < int(rows_.size()) ? &rows_[size_t(id)] : nullptr;
  }
  void show_row(int row) {
    const PtpkadRow* r = row_at(row);
    QStringList t(int(detail_.size()));
    if (r) {
      const QString kts = r->row.value(QStringLiteral("KTS")).toString();
      const QDate day = ptpkad_day(kts);
      const QTime time = ptpkad_time(kts);
      auto n = [&](const char* c) { return r->row.value(QString::fromLatin1(c)).toInt(); };
      t = {r->row.value(QStringLiteral("USERX")).toString().trimmed(),
           day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
           time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : QString(),
           names_.title_name(n("KAD_UNV")),
           names_.title_name(n("GOR_UNV")),
           names_.unit_path(n("KAD_ANA"), n("KAD_ALT"), n("KAD_ABD")).left(90),
           names_.unit_path(n("GOR_ANA"), n("GOR_ALT"), n("GOR_ABD")).left(90)};
      photo_->show_person(r->row.value(QStringLiteral("SIC_NUM")).toLongLong());
    }
    for (size_t i = 0; i < detail_.size(); ++i) detail_[i]->setText(t[int(i)]);
  }
  void open_person() {
    const PtpkadRow* r = row_at(list_->current_row());
    if (!r || !frame::screen_exists(QStringLiteral("kimgos"))) return;
    frame::ScreenContext inner{context_.db, context_.state, this};
    frame::open_screen(QStringLiteral("kimgos"), inner, r->row.value(QStringLiteral("SIC_NUM")).toLongLong());
  }

  frame::ScreenContext& context_;
  DisplayNames names_;
  std::vector<PtpkadRow> rows_;  // by list row id
  RegistryNumberCombo* number_ = nullptr;
  QLabel* name_ = nullptr;
  std::vector<QLabel*> detail_;
  ui::PhotoControl* photo_ = nullptr;
  ui::ListBox* list_ = nullptr;
  QPushButton* person_ = nullptr;
};

}  // namespace

void ptpkad(frame::ScreenContext& context, qint64 sic_num) {
  PtpkadScreen s(context);
  s.start(sic_num);
  s.exec();
}

}  // namespace person

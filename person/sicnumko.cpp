#include "person/sicnumko.h"

#include <QBoxLayout>
#include <QProgressBar>
#include <QPushButton>

#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"
#include "schema/catalogue.h"

namespace person {

namespace {
QString clip(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1].isSpace()) --n;
  return s.left(n);
}
}  // namespace

QString sicnumko_statement(db::Database& db) {
  return QStringLiteral(
                          "SELECT 1, SIC_NUM, PER_ADI, SOY_ADI FROM %1 WHERE SIC_NUM >= 1 AND SIC_NUM <= :a "
                          "UNION ALL SELECT 2, SIC_NUM, NULL, NULL FROM %2 WHERE SIC_NUM >= 1 AND SIC_NUM <= :b "
                          "UNION ALL SELECT 3, SIC_NUM, NULL, NULL FROM %3 WHERE SIC_NUM >= 1 AND SIC_NUM <= :c")
                          .arg(db.table_ref(schema::Pnk::def()), db.table_ref(schema::Fpkad::def()),
                               db.table_ref(schema::Fterk::def()));
}

std::vector<SicnumkoEntry> sicnumko_rows(db::Database& db, int last, int* code, qint64* read) {
  std::vector<SicnumkoEntry> out(size_t(std::max(last, 0)));
  for (int i = 0; i < last; ++i) out[size_t(i)].number = i + 1;
  db::Cursor c = db.query(sicnumko_statement(db), {{QStringLiteral(":a"), last}, {QStringLiteral(":b"), last}, {QStringLiteral(":c"), last}});
  int st;
  qint64 rows = 0;
  while ((st = c.next()) == db::status::ok) {
    ++rows;
    const qint64 n = c.value(1).toLongLong();
    if (n < 1 || n > last) continue;
    SicnumkoEntry& e = out[size_t(n - 1)];
    switch (c.value(0).toInt()) {
      case 1:
        e.sicil = n;
        e.name = clip((clip(c.value(2).toString()) + QLatin1Char(' ') + clip(c.value(3).toString())).left(30));
        break;
      case 2: e.fpkad = QStringLiteral("X"); break;
      default: e.fterk = QStringLiteral("X"); break;
    }
  }
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  if (read) *read = rows;
  return out;
}

sheet::Workbook sicnumko_sheet(const std::vector<SicnumkoEntry>& entries) {
  sheet::Workbook wb;
  sheet::Worksheet& ws = wb.sheet(1);
  ws.page().orientation = sheet::Orientation::Portrait;
  ws.show_gridlines(false);
  ws.page().set_margins(0);
  ws.page().center_horizontally = true;
  const int rows = std::max(int(entries.size()), 1);
  const sheet::Range all(1, 1, rows, 5);
  ws.font_name(all, QStringLiteral("Tahoma"));
  ws.font_size(all, 7);
  for (size_t i = 0; i < entries.size(); ++i) {
    const SicnumkoEntry& e = entries[i];
    const int row = int(i) + 1;
    ws.set(row, 1, row);
    ws.set(row, 2, e.sicil);
    ws.set(row, 3, e.name);
    ws.set(row, 4, e.fpkad);
    ws.set(row, 5, e.fterk);
  }
  return wb;
}

}  // namespace person

namespace person {

namespace {

class SicnumkoScreen : public ui::Screen {
 public:
  explicit SicnumkoScreen(frame::ScreenContext& context) : ui::Screen(QStringLiteral("sicnumko"), context.parent), context_(context) {
    auto* layout = new QVBoxLayout(this);
    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("LST"));
    using ui::column;
    list_->list()->set_columns({column(QString(), 6, Qt::AlignRight), column("SICIL", 6, Qt::AlignRight, QStringLiteral("n6b")),
                                column("AD_SOY", 30), column("FPKAD", 5, Qt::AlignCenter),
                                column("TERK", 5, Qt::AlignCenter)});
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setTextVisible(false);
    buttons->addWidget(progress_, 1);
    auto* find = make_button(QStringLiteral("BBUL"), QStringLiteral("BUL"));
    auto* sheet = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    for (QPushButton* b : {find, sheet, quit}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(find, &QPushButton::clicked, this, [this] { fill(); });
    connect(sheet, &QPushButton::clicked, this, [this] { export_sheet(); });
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    resize(560, 640);
  }

 private:
  void fill() {
    int code = 0;
    entries_ = sicnumko_rows(context_.db, sicnumko_last, &code);
    if (code != db::status::ok) ui::message(db::error_message(code));
    ui::fill_list(list_, progress_, entries_, [](const SicnumkoEntry& e) {
      return QVariantList{e.number, e.sicil, e.name, e.fpkad, e.fterk};
    });
  }
  void export_sheet() {
    sheet::SaveResult r = sheet::save_and_open(sicnumko_sheet(entries_), QStringLiteral("sicnumko"));
    if (!r.ok()) ui::message(r.error);
  }

  frame::ScreenContext& context_;
  std::vector<SicnumkoEntry> entries_;
  ui::ListBox* list_ = nullptr;
  QProgressBar* progress_ = nullptr;
};

}  // namespace

void sicnumko(frame::ScreenContext& context, qint64) {
  SicnumkoScreen s(context);
  s.exec();
}

}  // namespace person

#include "person/fihrist.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "frame/popup_menu.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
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

std::vector<qint64> fihrist_bounds(db::Database& db, int* code) {
  std::vector<qint64> out;
  db::Cursor c = db.select(schema::Kodlar::def(), QStringLiteral("WHERE PKOD = 1 AND KOD1 = 92 AND KOD2 <> 0 ORDER BY KOD2"),
                           {});
  schema::Kodlar k;
  int st;
  while ((st = c.next(k)) == db::status::ok) out.push_back(qRound64(double(k.DEG2)));
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

QString fihrist_statement(db::Database& db) {
  return QStringLiteral(
             "SELECT n.SIC_NUM, n.TC_NUM, n.EME_NUM, n.PER_ADI, n.SOY_ADI, n.SOY_AD1, n.ANA_ADI, p.SIC_NUM, t.SIC_NUM, "
             "COALESCE(p.CAL_KOD, t.CAL_KOD), COALESCE(p.KAD_UNV, t.KAD_UNV), COALESCE(p.GOR_ANA, t.GOR_ANA), "
             "COALESCE(p.GOR_ALT, t.GOR_ALT), COALESCE(p.GOR_ABD, t.GOR_ABD) FROM %1 n "
             "LEFT JOIN %2 p ON p.SIC_NUM = n.SIC_NUM LEFT JOIN %3 t ON t.SIC_NUM = n.SIC_NUM AND p.SIC_NUM IS NULL "
             "WHERE n.SIC_NUM < :top ORDER BY n.SIC_NUM DESC")
      .arg(db.table_ref(schema::Pnk::def()), db.table_ref(schema::Fpkad::def()), db.table_ref(schema::Fterk::def()));
}

std::vector<FihristRow> fihrist_rows(db::Database& db, const frame::CodeLists* lists, int mode, int* code) {
  int st = db::status::ok;
  const std::vector<qint64> bounds = fihrist_bounds(db, &st);
  std::vector<FihristRow> out;
  if (code) *code = st;
  if (bounds.empty() || st != db::status::ok) return out;
  const qint64 top = *std::max_element(bounds.begin(), bounds.end());
  const QString sql = fihrist_statement(db);
  // The persons highest number first, each built once.
  std::vector<FihristRow> persons;
  frame::Lookups l(db, lists);
  {
    db::Cursor c = db.query(sql, {{QStringLiteral(":top"), top}});
    while ((st = c.next()) == db::status::ok) {
      FihristRow r;
      r.SIC_NUM = c.value(0).toLongLong();
      r.TC_NUM = c.value(1).toString().left(11);
      r.EME_NUM = clip(c.value(2).toString().left(8));
      r.PER_ADI = clip(c.value(3).toString().left(14));
      r.SOY_ADI = clip(c.value(4).toString().left(16));
      r.SOY_AD1 = clip(c.value(5).toString().left(16));
      r.ANA_ADI = clip(c.value(6).toString().left(30));
      const bool active = !c.value(7).isNull(), leaver = !c.value(8).isNull();
      if (active || leaver) {
        r.STAT = active ? QString() : QStringLiteral("X");
        r.CAL = l.code_text(1, 1, c.value(9).toInt()).left(20);
        r.UNV_ADI = l.title_name(c.value(10).toInt()).left(30);
        r.ANA = c.value(11).toInt();
        r.ALT = c.value(12).toInt();
        const int abd = c.value(13).toInt();
        const frame::UnitNames u = l.unit_name_path(r.ANA, r.ALT, abd);
        r.HIZ_ADI = u.main.left(50);
        r.BOL_ADI = r.ALT == 0 ? QString() : u.sub.left(50);
        r.ABD_ADI = abd == 0 ? QString() : u.department.left(50);
      } else {
        r.STAT = QStringLiteral("-");
      }
      persons.push_back(std::move(r));
    }
  }
  if (st != db::status::end_of_data) {
    if (code) *code = st;
    return {};
  }
  if (code) *code = db::status::ok;
  // Each range in kod2 order: its persons are a run of the descending list.
  qint64 lower = 0;
  for (qint64 upper : bounds) {
    auto first = std::find_if(persons.begin(), persons.end(), [&](const FihristRow& r) { return r.SIC_NUM < upper; });
    int listed = 0;
    for (auto it = first; it != persons.end() && it->SIC_NUM >= lower; ++it) {
      out.push_back(*it);
      if (mode == fihrist_last_ten && ++listed == 11) {
        out.push_back(FihristRow{true});
        out.push_back(FihristRow{true});
        break;
      }
    }
    lower = upper;
  }
  return out;
}

}  // namespace person

// ---------------------------------------------------------------- the screen

namespace {

class FihristScreen : public ui::Screen {
 public:
  explicit FihristScreen(frame::ScreenContext& context)
      : ui::Screen(QStringLiteral("FİHRİST ( 61 - fihrist )"), context.parent), context_(context) {
    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    head->addWidget(ui::option_group(this, QStringLiteral("MOD"),
                                     {QStringLiteral(" En son 10 personel"), QStringLiteral(" Tüm personel")}, mode_,
                                     [this](int m) { mode_ = m; }));
    find_ = make_button(QStringLiteral("BBUL"), QStringLiteral("BUL"));
    find_->setAutoDefault(false);
    head->addWidget(find_);
    auto* legend = new QVBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("X  : Ayrılan personel"), this));
    legend->addWidget(new QLabel(QStringLiteral("-   :  Kayıtlı değil"), this));
    head->addLayout(legend);
    head->addStretch(1);
    photo_ = new ui::PhotoControl(this);
    photo_->setObjectName(QStringLiteral("FOTO"));
    photo_->setFixedSize(90, 110);
    head->addWidget(photo_);
    top->addLayout(head);

    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("FIHQ"));
    using ui::column;
    std::vector<ui::ListColumn> cols = {
        column(QStringLiteral("NUM"), 7, Qt::AlignRight), column(QStringLiteral("TC-NUM"), 11),
        column(QStringLiteral("EME-NUM"), 8), column(QStringLiteral("ST"), 2, Qt::AlignCenter),
        column(QStringLiteral("CAL"), 14), column(QStringLiteral("PER-ADI"), 12), column(QStringLiteral("SOYADI"), 12),
        column(QStringLiteral("KIZLIK SOYAD"), 12), column(QStringLiteral("KADRO UNVAN"), 18),
        column(QStringLiteral("GOREV BİRİM"), 20), column(QStringLiteral("GOREV BOLUM"), 20),
        column(QStringLiteral("GOREV ABD"), 20), column(QStringLiteral("ANA-ADI"), 12),
        column(QStringLiteral("BİRİM"), 5, Qt::AlignRight, QStringLiteral("n3b")),
        column(QStringLiteral("BOLUM"), 5, Qt::AlignRight, QStringLiteral("n3b"))};
    for (size_t i = 10; i < cols.size(); ++i) cols[i].sortable = false;
    list_->list()->set_columns(std::move(cols));
    list_->list()->foreground = [](int, int column) { return column == 3 ? QColor(Qt::red) : QColor(); };
    top->addWidget(list_, 1);

    auto* foot = new QHBoxLayout;
    foot->addStretch(1);
    auto* close = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    close->setAutoDefault(false);
    foot->addWidget(close);
    top->addLayout(foot);
    resize(1200, 600);

    connect(find_, &QPushButton::clicked, this, [this] { fill(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &ui::ListBox::current_row_changed, this, [this](int) {
      if (qint64 n = selected()) photo_->show_person(n);
    });
    connect(list_, &ui::ListBox::row_menu, this, [this](int, const QPoint& at) { popup(at); });
  }

  void fill() {
    find_->setText(QString());
    int code = 0;
    const std::vector<FihristRow> rows = fihrist_rows(context_.db, context_.state.code_lists.get(), mode_, &code);
    std::vector<QVariantList> values;
    values.reserve(rows.size());
    for (const FihristRow& r : rows) {
      if (r.blank) {
        values.push_back(QVariantList(15));
        continue;
      }
      values.push_back({r.SIC_NUM, r.TC_NUM, r.EME_NUM, r.STAT, r.CAL, r.PER_ADI, r.SOY_ADI, r.SOY_AD1, r.UNV_ADI,
                        r.HIZ_ADI, r.BOL_ADI, r.ABD_ADI, r.ANA_ADI, r.ANA, r.ALT});
    }
    list_->list()->set_rows(std::move(values));
    if (!rows.empty()) list_->select_row(list_->list()->size() - 1);
    find_->setText(QString::number(rows.size()));
  }
  ui::ListBox* list() const { return list_; }

 private:
  qint64 selected() const {
    const int row = list_->current_row();
    return row < 0 ? 0 : list_->list()->row(row).value(0).toLongLong();
  }
  void popup(const QPoint& at) {
    frame::PopupHost host;
    host.selected_sic_num = [this]() -> std::optional<qint64> {
      if (qint64 n = selected()) return n;
      return std::nullopt;
    };
    for (const char* c : {"Kadro defteri", "Istifa", "Izin"}) host.ignored << QString::fromUtf8(c);
    frame::ScreenContext inner{context_.db, context_.state, this};
    frame::show_popup_menu(frame::popup_menu_long_text(), host, context_.state, &inner, at, this);
  }

  frame::ScreenContext& context_;
  int mode_ = fihrist_last_ten;
  QPushButton* find_ = nullptr;
  ui::ListBox* list_ = nullptr;
  ui::PhotoControl* photo_ = nullptr;
};

}  // namespace

void fihrist(frame::ScreenContext& context, qint64) {
  // Every caller's list fills, the main menu's too.
  FihristScreen s(context);
  s.fill();
  s.exec();
}

}  // namespace person

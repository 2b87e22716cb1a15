/*
 * Shows one cadre in a modal popup: its three counts, its unit path and title, and the records
 * that hold it. The data is read once, while the screen is being constructed and before its
 * widgets exist, so labels and list show the state at opening and do not follow later changes.
 * From the list, a button or an activated row leads on to the screen `kimgos` for the selected
 * person.
 */
#include "person/qpkls.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "frame/lookups.h"
#include "platform/ui/list_box.h"

namespace person {

CadreOccupancy load_cadre_occupancy(db::Database& db, const frame::LoginState& state, const reference::CadreKey& k) {
  CadreOccupancy o;
  schema::Fkad f = reference::fkad_with_key(k);
  if (db.get(f) == db::status::ok) {
    o.SER_SAY = QString::number(f.SER_SAY).left(3);
    o.KUL_SAY = QString::number(f.KUL_SAY).left(3);
    o.BOS_SAY = QString::number(f.BOS_SAY).left(3);
  }
  frame::Lookups lookups(db, state.code_lists.get());
  o.HIZ_ADI = lookups.unit_name_path_simple(int(k.ana), int(k.alt), int(k.abd)).path.left(90);
  o.UNV_ADI = (QStringLiteral("Ünvan..: ") + lookups.title_name(int(k.unv)) + QStringLiteral("  Derece..: ") +
               QString::number(k.der))
                  .left(40);
  o.holders = reference::cadre_holders(db, k, &o.code);
  return o;
}

// Keeps a reference to the caller's context, which must outlive the screen; qpkls meets this by
// running the window modally.
QpklsScreen::QpklsScreen(frame::ScreenContext& context, const reference::CadreKey& k, QWidget* parent)
    : ui::Screen(QStringLiteral("***********     KADRO BİLGİSİ"), parent), context_(context),
      data_(load_cadre_occupancy(context.db, context.state, k)) {
  auto* outer = new QVBoxLayout(this);
  auto* counts = new QGridLayout;
  auto label = [this](const QString& name, const QString& text) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    return l;
  };
  counts->addWidget(new QLabel(QStringLiteral("Serbest"), this), 0, 0);
  counts->addWidget(label(QStringLiteral("SER_SAY"), data_.SER_SAY), 0, 1);
  counts->addWidget(new QLabel(QStringLiteral("Kullanılan"), this), 0, 2);
  counts->addWidget(label(QStringLiteral("KUL_SAY"), data_.KUL_SAY), 0, 3);
  counts->addWidget(new QLabel(QStringLiteral("Boş"), this), 0, 4);
  counts->addWidget(label(QStringLiteral("BOS_SAY"), data_.BOS_SAY), 0, 5);
  outer->addLayout(counts);
  outer->addWidget(label(QStringLiteral("HIZ_ADI"), data_.HIZ_ADI));
  outer->addWidget(label(QStringLiteral("UNV_ADI"), data_.UNV_ADI));

  list_ = new ui::ListBox(this);
  list_->setObjectName(QStringLiteral("KADQ"));
  list_->list()->set_columns({ui::column(QStringLiteral("SICIL"), 7, Qt::AlignRight),
                              ui::column(QStringLiteral("UNVAN"), 24), ui::column(QStringLiteral("AD_SOYAD"), 26),
                              ui::column(QStringLiteral("DER"), 4, Qt::AlignRight)});
  std::vector<QVariantList> rows;
  rows.reserve(data_.holders.size());
  // The number must stay in column 0, because view_selected reads it back from there.
  for (const auto& h : data_.holders) rows.push_back({h.SIC_NUM, h.UNV_ADI.left(45), h.AD_SOY.left(45), h.KAD_DER});
  list_->list()->set_rows(std::move(rows));
  outer->addWidget(list_, 1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* view = make_button(QStringLiteral("BGOSTER"), QStringLiteral("Göster"));
  view->setEnabled(frame::screen_exists(QStringLiteral("kimgos")));
  if (!view->isEnabled()) view->setToolTip(QStringLiteral("Henüz yok"));
  QPushButton* exit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  buttons->addWidget(view);
  buttons->addWidget(exit);
  outer->addLayout(buttons);
  connect(view, &QPushButton::clicked, this, [this] { view_selected(); });
  connect(list_, &ui::ListBox::row_activated, this, [this](int) { view_selected(); });
  connect(exit, &QPushButton::clicked, this, &QDialog::accept);
  resize(620, 420);
}

void QpklsScreen::view_selected() {
  const int r = list_->current_row();
  // A negative row means that nothing is selected, for example in an empty list.
  if (r < 0) return;
  // The new context names this window as parent, so `kimgos` opens over the popup and not over the
  // popup's own caller.
  frame::ScreenContext c{context_.db, context_.state, this};
  frame::open_screen(QStringLiteral("kimgos"), c, list_->list()->row(r).value(0).toLongLong());
}

void qpkls(frame::ScreenContext& context, const reference::CadreKey& k) {
  QpklsScreen s(context, k, context.parent);
  s.exec();
}

}  // namespace person

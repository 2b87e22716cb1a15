/*
 * Lets the user edit the constants that letters take from the login state: the number prefix,
 * three signatories with their titles, the user code and profile, and six initialling officials.
 * The input controls are given the state's own fields, so there is no save step, and leaving the
 * screen undoes nothing here. Controls that depend on others are built after them, whatever their
 * place in the grid.
 */
#include "letters/yazsab.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "frame/code_lists.h"
#include "frame/letter_controls.h"
#include "frame/lookups.h"
#include "platform/ui/prompt.h"
#include "platform/ui/screen.h"

namespace letters {

void yazsab(frame::ScreenContext& context) {
  frame::LoginState& s = context.state;
  // Set at every opening, whatever an earlier visit left.
  s.PSAYI = QStringLiteral("Sayı  : B.30.2.VLM.0.70.71.00/");
  s.P_RA = QStringLiteral("Rektör a.");
  const frame::CodeLists* lists = s.code_lists.get();

  ui::Screen w(QStringLiteral("YAZI SABİTLERİ  (yazsab)"), context.parent);
  auto* top = new QVBoxLayout(&w);
  auto* grid = new QGridLayout;
  top->addLayout(grid);
  int row = 0;
  auto add = [&](const QString& caption, QWidget* a, QWidget* b = nullptr) {
    grid->addWidget(new QLabel(caption, &w), row, 0);
    grid->addWidget(a, row, 1);
    if (b) grid->addWidget(b, row, 2);
    ++row;
  };
  add(QStringLiteral("Sayı ....................."), frame::bound_line(&w, QStringLiteral("PSAYI"), 50, s.PSAYI));
  // The pointers lead into the login state, so the controls made in the loop work on s itself and
  // not on copies.
  const struct {
    const char* caption;
    const char* name;
    const char* title_name;
    QString* value;
    QString* title;
  } signers[] = {{"Genel Sekreter .......", "PGEN_ADI", "PGEN_UNV", &s.PGEN_ADI, &s.PGEN_UNV},
                 {"OLUR ........", "POL_ADI", "POL_UNV", &s.POL_ADI, &s.POL_UNV},
                 {"ONAY ......", "PON_ADI", "PON_UNV", &s.PON_ADI, &s.PON_UNV}};
  for (const auto& g : signers) {
    // Made before the name control, which takes it as an argument, although it stands to its
    // right.
    QLineEdit* title = frame::bound_line(&w, QString::fromLatin1(g.title_name), 50, *g.title);
    add(QString::fromUtf8(g.caption), frame::bound_official(&w, QString::fromLatin1(g.name), lists, *g.value, title, 50), title);
  }
  add(QString(), frame::bound_line(&w, QStringLiteral("P_RA"), 20, s.P_RA));

  auto* code = frame::bound_line(&w, QStringLiteral("PKUL_KOD"), 3, s.PKUL_KOD);
  const frame::InitialsControls initials =
      frame::initials_controls(&w, QStringLiteral("PAD"), QStringLiteral("PUN"), lists, s.PAD, s.PUN);
  QComboBox* profile = frame::profile_drop(&w, QStringLiteral("PKULAD"), lists, s.PKULAD, context.db, initials,
                                           [code](int kod, const QString&) {
                                             // Code 0 is shown as an empty field, while 12 gives
                                             // "12".
                                             code->setText(kod == 0 ? QString() : QString::number(kod));
                                           });
  // This signal comes for typed text as well as for a picked entry, so PKULAD follows both.
  QObject::connect(profile, &QComboBox::editTextChanged, &w, [&s](const QString& t) { s.PKULAD = t; });
  add(QStringLiteral("Kullanıcı .."), code, profile);
  // Names and titles are numbered from 1 to 6 here; index 0 is not placed. Only the first row
  // carries the caption.
  for (int k = 1; k <= 6; ++k) add(k == 1 ? QStringLiteral("Paraf ..") : QString(), initials.names[k], initials.titles[k]);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  QPushButton* leave = w.make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
  QObject::connect(leave, &QPushButton::clicked, &w, &QDialog::reject);
  buttons->addWidget(leave);
  top->addLayout(buttons);
  w.exec();
}

}  // namespace letters

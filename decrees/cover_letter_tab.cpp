/*
 * Lays out the inputs of the decree cover letter beside a picture of its first page and builds the
 * letter on demand. The constructor fills in_ from the login state and hands its fields to the
 * controls; build_letter later reads in_, not the controls. The rows to print come through the
 * marked_ callback, asked at each press, so the tab keeps no list of its own. row_chosen only
 * fills in addressees and leaves the page alone.
 */
#include "decrees/cover_letter_tab.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "frame/code_lists.h"
#include "frame/letter_controls.h"
#include "platform/report/page_picture.h"
#include "platform/ui/prompt.h"

namespace decrees {

// in_ is filled in the initialiser list because the controls below take their first values from
// it. The parameter marked is moved from there, so later code must use marked_.
CoverLetterTab::CoverLetterTab(frame::ScreenContext& context, bool approval,
                               std::function<std::vector<CoverPerson>()> marked, QWidget* parent)
    : QWidget(parent), context_(context), marked_(std::move(marked)), in_(cover_letter_inputs(context.state, approval)) {
  const frame::CodeLists* lists = context.state.code_lists.get();
  auto* top = new QHBoxLayout(this);
  auto* grid = new QGridLayout;
  top->addLayout(grid, 1);
  int row = 0;
  // Puts the caption in column 0 of the current row without moving on; the row++ of the control
  // that follows does that, so a caption goes before its control.
  auto label = [&](const char* text) { grid->addWidget(new QLabel(QString::fromUtf8(text), this), row, 0); };

  label("Kullanıcı .....");
  auto* code = new QLineEdit(in_.KUL_KOD ? QString::number(in_.KUL_KOD) : QString(), this);
  code->setObjectName(QStringLiteral("KUL_KOD"));
  code->setReadOnly(true);
  const frame::InitialsControls initials = frame::initials_controls(this, QStringLiteral("AD"), QStringLiteral("UN"), lists,
                                                                 in_.officials.name, in_.officials.title);
  QComboBox* profile = frame::profile_drop(this, QStringLiteral("KULAD"), lists, in_.KULAD, context.db, initials,
                                           [this, code](int kod, const QString& name) {
                                             in_.KUL_KOD = kod;
                                             in_.KULAD = name;
                                             code->setText(kod ? QString::number(kod) : QString());
                                           });
  grid->addWidget(profile, row, 1);
  grid->addWidget(code, row++, 2);
  // Slots count from 1 here; name and title share a row, so only the second call advances it.
  for (int k = 1; k <= 6; ++k) {
    grid->addWidget(initials.names[k], row, 1);
    grid->addWidget(initials.titles[k], row++, 2);
  }
  label("Onay .......");
  const QStringList titles = frame::list_texts(lists ? &lists->UNVADIQUE : nullptr, QStringLiteral("UNVADI"));
  const QStringList names = frame::list_texts(lists ? &lists->ADQUE : nullptr, QStringLiteral("AD"));
  grid->addWidget(frame::bound_drop(this, QStringLiteral("A1"), titles, in_.A1, 40), row++, 1, 1, 2);
  grid->addWidget(frame::bound_drop(this, QStringLiteral("A2"), names, in_.A2, 40), row++, 1, 1, 2);
  const QStringList addressees = frame::list_texts(lists ? &lists->qq(79) : nullptr, QStringLiteral("MANA"));
  label("Nereye(1)");
  ner1_ = frame::bound_drop(this, QStringLiteral("NER1"), addressees, in_.NER1, 90);
  grid->addWidget(ner1_, row++, 1, 1, 2);
  label("Nereye(2)");
  ner2_ = frame::bound_drop(this, QStringLiteral("NER2"), addressees, in_.NER2, 90);
  grid->addWidget(ner2_, row++, 1, 1, 2);
  label("Nereye(3)");
  grid->addWidget(frame::bound_line(this, QStringLiteral("NER3"), 60, in_.NER3), row++, 1, 1, 2);
  auto* body = new QPlainTextEdit(in_.TEXT1, this);
  body->setObjectName(QStringLiteral("TEXT1"));
  body->setFont(QFont(approval ? QStringLiteral("Times New Roman") : QStringLiteral("Tahoma")));
  body->setMaximumHeight(90);
  // Connected after the body got its text, so in_.TEXT1 stays as opened until the first edit.
  // Breaks become CR LF before the cut, so each counts as two: 600 characters with 10 breaks among
  // them take 610 of the 1000.
  connect(body, &QPlainTextEdit::textChanged, this, [this, body] {
    in_.TEXT1 = body->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).left(1000);
  });
  grid->addWidget(body, row++, 0, 1, 3);
  auto* build = new QPushButton(QStringLiteral("Üst Yazı"), this);
  build->setObjectName(QStringLiteral("BUST"));
  // Otherwise Enter in an input field could press this button when the tab sits in a QDialog.
  build->setAutoDefault(false);
  connect(build, &QPushButton::clicked, this, &CoverLetterTab::build_letter);
  grid->addWidget(build, row++, 1);
  grid->setRowStretch(row, 1);

  auto* right = new QVBoxLayout;
  page_ = new report::PagePicture(QStringLiteral("RESIM10"), QSize(300, 424), this);
  right->addWidget(page_);
  const QIcon printer = QIcon::fromTheme(QStringLiteral("document-print"));
  auto* print = page_->make_print_button(QStringLiteral("BYAZ"), printer.isNull() ? QStringLiteral("Yazdır") : QString(), this);
  print->setIcon(printer);
  right->addWidget(print, 0, Qt::AlignLeft);
  right->addStretch(1);
  auto* quit = new QPushButton(QStringLiteral("Çıkış"), this);
  quit->setObjectName(QStringLiteral("BCIKIS"));
  quit->setAutoDefault(false);
  // Does nothing when the window holding the tab is not a QDialog.
  connect(quit, &QPushButton::clicked, this, [this] {
    if (auto* d = qobject_cast<QDialog*>(window())) d->reject();
  });
  right->addWidget(quit, 0, Qt::AlignRight);
  top->addLayout(right);
}

// Overwrites whatever the user had typed in the first two addressees; Nereye(3) is left alone.
// setEditText works only on an editable combo box.
void CoverLetterTab::row_chosen(const QString& duty_unit) {
  ner1_->setEditText(duty_unit);
  ner2_->setEditText(finance_addressee);
}

void CoverLetterTab::build_letter() {
  const std::vector<CoverPerson> marked = marked_();
  const QString refusal = cover_letter_refusal(marked);
  if (!refusal.isEmpty()) {
    ui::message(refusal);  // the letter shown before stays
    return;
  }
  frame::Lookups lookups(context_.db, context_.state.code_lists.get());
  page_->show_pages(print_decree_cover_letter(in_, marked, lookups, QDate::currentDate(),
                                              frame::letter_logo(false, context_.state)));
}

}  // namespace decrees

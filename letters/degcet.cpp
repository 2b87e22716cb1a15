/*
 * Describes one letter as a declaration whose hooks work on the LetterWindow they are given. The
 * field hook first adds the extra controls and then writes the opening texts into them and into
 * the window's other fields. Picking a month afterwards rewrites the two body texts from the code
 * texts. The word processor can also be started alone, or a document made from the template
 * without data.
 */
#include "letters/degcet.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include "platform/text/text_utils.h"
#include "frame/code_lists.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"

namespace letters {

namespace {


// Joins the first code text, the chosen month and the second into TXT1, and puts the third into
// TXT2. With "A", "B" and "MART/2024" TXT1 reads "A MART/2024 B". Each pick overwrites what was
// typed in both fields.
void month_picked(LetterWindow& w) {
  const frame::CodeTexts body = w.lookups().load_code_texts(1, 74, 30);
  w.set_text(QStringLiteral("TXT1"), text::clip_blanks(body.mana[0]) + QLatin1Char(' ') + text::clip_blanks(w.text(QStringLiteral("AY_YIL"))) +
                                         QLatin1Char(' ') + text::clip_blanks(body.mana[1]));
  w.set_text(QStringLiteral("TXT2"), text::clip_blanks(body.mana[2]));
}

// The program is started detached, so it keeps running after this one ends. Its path is passed
// apart from the empty argument list, so blanks in the path do not split it.
void start_word_processor() {
  const QString program = sys::setting(sys::key::word_processor);
  if (!QProcess::startDetached(program, {})) ui::message(QStringLiteral("Kelime işlemci başlatılamadı: ") + program);
}

void degcet_fields(LetterWindow& w) {
  const frame::CodeLists* lists = w.context().state.code_lists.get();
  frame::Lookups& l = w.lookups();
  w.add_list(QStringLiteral("NER2"), QString(), lists ? lists->find(QStringLiteral("QQ79")) : nullptr)->lineEdit()->setMaxLength(50);
  QComboBox* month = w.add_list(QStringLiteral("AY_YIL"), QStringLiteral("Ay / YIL ..............."), nullptr);
  month->addItems(month_list(QDate::currentDate().year()));
  // Adding items to an empty box makes the first one current; -1 clears that, so January does not
  // look chosen.
  month->setCurrentIndex(-1);
  month->lineEdit()->setMaxLength(50);
  // This signal comes only from the user's pick, also when the same month is picked again.
  QObject::connect(month, qOverload<int>(&QComboBox::activated), &w, [&w](int) { month_picked(w); });
  QString footer;
  // The four parts are joined with nothing between them, so any separator must be in the code
  // texts.
  for (int k = 1; k <= 4; ++k) footer += text::clip_blanks(l.code_text(1, 70, k));
  QLineEdit* tel = w.add_line(QStringLiteral("ADTEL"), QString(), 150);
  tel->setText(footer);
  tel->setReadOnly(true);

  auto* buttons = new QHBoxLayout;
  auto* program = w.make_button(QStringLiteral("BWORDPROG"), QStringLiteral("word prog aç"));
  // Only the configured program is started.
  program->setEnabled(!sys::setting(sys::key::word_processor).isEmpty());
  QObject::connect(program, &QPushButton::clicked, &w, [] { start_word_processor(); });
  auto* blank = w.make_button(QStringLiteral("BWORDDOS"), QStringLiteral("verisiz word aç"));
  // Only the template name is set, so no control's text reaches this document. Its own file name
  // keeps it apart from the filled degcet.docx.
  QObject::connect(blank, &QPushButton::clicked, &w, [&w] {
    letter::Fill empty;
    empty.template_name = w.decl().template_name;
    save_letter(w.context().state.template_folder, empty, QStringLiteral("degcet-bos.docx"));
  });
  buttons->addWidget(program);
  buttons->addWidget(blank);
  buttons->addStretch();
  QGridLayout* g = w.own_grid();
  g->addLayout(buttons, g->rowCount(), 1);

  w.set_text(QStringLiteral("ESAYI"), text::clip_blanks(w.context().state.user_number_prefix) + QStringLiteral("/299-"));
  w.set_text(QStringLiteral("EKONU"), QStringLiteral("Değişiklik"));
  // The six fields EK1 to EK6 go with the attachment count in degcet_decl(); change both together.
  for (int k = 1; k <= 6; ++k) w.set_text(QStringLiteral("EK%1").arg(k), l.code_text(1, 67, k));
  w.preset_approver(1);
  w.set_text(QStringLiteral("NER1"), QStringLiteral("YÜKSEKÖĞRETİM KURULU BAŞKANLIĞINA"));
  w.set_text(QStringLiteral("NER2"), QStringLiteral("ANKARA"));
}

}  // namespace

// The names are decoded as UTF-8 because several hold Turkish letters. The order is the
// calendar's, so index 0 is January.
QStringList month_list(int year) {
  QStringList months;
  for (const char* m : {"OCAK/", "ŞUBAT/", "MART/", "NİSAN/", "MAYIS/", "HAZİRAN/", "TEMMUZ/", "AĞUSTOS/", "EYLÜL/", "EKİM/",
                        "KASIM/", "ARALIK/"})
    months << QString::fromUtf8(m) + QString::number(year);
  return months;
}

LetterDecl degcet_decl() {
  LetterDecl s;
  s.procedure = QStringLiteral("degcet");
  s.title = QString(29, QLatin1Char(' ')) + QStringLiteral("YÖK değişiklik  (degcet)");
  s.template_name = QStringLiteral("degcet");
  s.date_placeholder = QStringLiteral(".../.../");
  s.one_person = false;
  s.distribution = false;
  s.attachments = 6;
  s.attachment_list = QStringLiteral("QQ67");
  s.chained_attachments = 3;
  s.own_fields = degcet_fields;
  // A picked prefix is the whole number: this letter has no file-plan code.
  s.number_line = [](LetterWindow&, const QString& prefix) { return prefix; };
  // NER2 is a control this letter adds itself, so its text is passed on here, under the name that
  // own_form_fields lists.
  s.after_addressee = [](LetterWindow& w, letter::Fill& f) { f.set("ner2", w.text(QStringLiteral("NER2"))); };
  // The name is fixed because there is no person to tell the files apart.
  s.own_file_name = [](const LetterWindow&) { return QStringLiteral("degcet.docx"); };
  s.own_form_fields = {QStringLiteral("ner2")};
  return s;
}

}  // namespace letters

/*
 * Sends messages and questions through one function that picks where they go. An active script
 * comes first, then the terminal when there is no QApplication, and otherwise a modal box.
 * Questions that nobody can answer count as No.
 */
#include "platform/ui/prompt.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMessageBox>
#include <cstdio>

namespace ui {

namespace {
// The innermost living script, or null when real prompts are used.
ScriptedPrompts* current_script = nullptr;
}

Answer dispatch(const Prompt& p) {
  if (current_script) {
    current_script->shown_.push_back(p);
    // A message takes no answer from the queue, so scripts list answers for questions only.
    if (p.kind == PromptKind::Message) return Answer::Ok;
    if (current_script->answers_.empty()) return Answer::No;
    Answer a = current_script->answers_.front();
    current_script->answers_.pop_front();
    return a;
  }
  // A plain QCoreApplication, or none at all, fails this cast; creating a widget then would abort
  // the program.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    // Without a window system (the admin tool) the text goes to the terminal.
    std::fprintf(stderr, "%s\n", p.text.toLocal8Bit().constData());
    return p.kind == PromptKind::Message ? Answer::Ok : Answer::No;
  }
  QMessageBox box;
  box.setText(p.text);
  if (!p.detail.isEmpty()) box.setInformativeText(p.detail);
  box.setWindowTitle(p.caption.isEmpty() ? QStringLiteral(" ") : p.caption);
  if (p.kind == PromptKind::Message) {
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return Answer::Ok;
  }
  box.setIcon(QMessageBox::Question);
  box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::No);
  // The buttons exist only once setStandardButtons has run.
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Evet"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Hayır"));
  return box.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void message(const QString& text, const QString& caption, const QString& detail) {
  dispatch({PromptKind::Message, text, caption, detail});
}

bool ask_yes_no(const QString& text, const QString& caption) {
  return dispatch({PromptKind::YesNo, text, caption}) == Answer::Yes;
}

ScriptedPrompts::ScriptedPrompts(std::deque<Answer> answers) : answers_(std::move(answers)) {
  // Scripts nest: the inner one takes over and its destructor brings the outer back, so they must
  // end in reverse order of creation.
  previous_ = current_script;
  current_script = this;
}

ScriptedPrompts::~ScriptedPrompts() { current_script = previous_; }

QStringList ScriptedPrompts::texts() const {
  QStringList out;
  for (const auto& p : shown_) out << p.text;
  return out;
}

}  // namespace ui

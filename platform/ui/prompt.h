#pragma once
// Every message box of the program goes through here, so tests can answer
// them from a script and no test ever blocks on a box.
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

namespace ui {

enum class Answer { Ok, Yes, No };

enum class PromptKind { Message, YesNo };

struct Prompt {
  PromptKind kind;
  QString text;
  QString caption;
  QString detail;  // shown under the text
};

// Shows an OK box; `detail` goes under the text, which stays as given.
void message(const QString& text, const QString& caption = {}, const QString& detail = {});
// Asks a Yes/No question with No preselected; true for Yes.
bool ask_yes_no(const QString& text, const QString& caption = {});

// Replaces the real boxes while alive: records every prompt and answers the
// questions in order (No when the script runs out).
class ScriptedPrompts {
 public:
  explicit ScriptedPrompts(std::deque<Answer> answers = {});
  ~ScriptedPrompts();
  ScriptedPrompts(const ScriptedPrompts&) = delete;
  ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

  void answer_next(Answer a) { answers_.push_back(a); }
  const std::vector<Prompt>& shown() const { return shown_; }
  QStringList texts() const;
  QString last_text() const { return shown_.empty() ? QString() : shown_.back().text; }
  void clear() { shown_.clear(); }

 private:
  friend Answer dispatch(const Prompt&);
  std::deque<Answer> answers_;
  std::vector<Prompt> shown_;
  ScriptedPrompts* previous_ = nullptr;
};

}  // namespace ui

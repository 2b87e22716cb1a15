#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <functional>

#include "frame/code_lists.h"
#include "frame/screen_registry.h"
#include "person/person_form.h"
#include "person/registry_number.h"
#include "platform/ui/prompt.h"
#include "app/every_screen.h"
#include "tests/support/person_records.h"
#include "tests/support/ui_driver.h"

using namespace testing_support;

namespace {

// Every window the program opens must be usable on the smallest screen of the
// department's workstations: each registered screen, opened as the menu opens
// it, and the add form of each that has one.
class ScreensFit : public PersonRecords {
 protected:
  const QString forty = QStringLiteral("BİLGİSAYAR VE ÖĞRETİM TEKNOLOJİLERİ EĞİT");

  void SetUp() override {
    PersonRecords::SetUp();
    app::register_every_screen();
    add_unit(3, 0, 0, forty);
    add_title(152, forty, "AKD");
    add_person(41, "41414141410", "Deniz", "Kaya");
    add_cadre(41, 3, 3, 152);
    load_lists();
    lengthen_every_list();
  }

  // The department's lists hold names of forty letters (units, schools, officials,
  // staff): each list gets one, so a control that grows with its longest entry shows.
  void lengthen_every_list() {
    ASSERT_EQ(forty.size(), 40);
    auto lists = std::make_shared<frame::CodeLists>(*state.code_lists);
    for (const QString& name : lists->names()) {
      frame::CodeList* list = lists->find(name);
      ASSERT_NE(list, nullptr) << name.toStdString();
      QVariantList entry;
      for (const frame::FieldDef& f : list->fields())
        entry << (f.type == frame::FieldType::Text ? QVariant(forty) : QVariant(0));
      list->append(entry);
    }
    state.code_lists = lists;
  }
};

// Until `done` turns true, runs `step` on every modal dialog that opens above
// `below` (a procedure may ask in a window of its own before its screen opens).
void on_each_dialog(QPointer<QWidget> below, const std::shared_ptr<bool>& done, std::function<void(QDialog*)> step) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  auto seen = std::make_shared<QList<QPointer<QDialog>>>();
  QObject::connect(timer, &QTimer::timeout, [timer, below, done, step, seen] {
    if (*done) {
      timer->stop();
      timer->deleteLater();
      return;
    }
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!d || d == below.data() || !d->isVisible() || seen->contains(d)) return;
    seen->append(d);
    step(d);
  });
  timer->start();
}

// Runs `act` on `screen`, closing whatever window it opens above it.
void closing_what_opens(QDialog* screen, const std::function<void()>& act) {
  auto done = std::make_shared<bool>(false);
  on_each_dialog(screen, done, [](QDialog* d) { d->reject(); });
  act();
  *done = true;
}

// A screen at work, as a clerk sees it: the person chosen where it takes one.
void choose_person(QDialog* screen, qint64 n) {
  if (auto* combo = screen->findChild<person::RegistryNumberCombo*>();
      combo && combo->isVisibleTo(screen) && combo->isEnabled()) {
    combo->set_value(n);
    emit combo->accepted(n);
    return;
  }
  auto* e = screen->findChild<QLineEdit*>(QStringLiteral("SIC_NUM"));
  if (!e || e->window() != screen || !e->isVisibleTo(screen) || !e->isEnabled() || e->isReadOnly()) return;
  e->setText(QString::number(n));
  auto* find = screen->findChild<QPushButton*>(QStringLiteral("BBUL"));
  if (find && find->isVisibleTo(screen) && find->isEnabled()) find->click();
  else key(e, Qt::Key_Return);
}

// The screen fits as it opens, with a person chosen, on each of its tabs, and, where
// it is a person's form, opened for a person to add ("Kayit Yok Eklensinmi ..!" answered Yes).
void expect_fits_at_work(QDialog* screen, ui::ScriptedPrompts& prompts) {
  expect_fits_screen(screen);
  closing_what_opens(screen, [&] { choose_person(screen, 41); });
  QApplication::processEvents();
  {
    SCOPED_TRACE("a person chosen");
    expect_fits_screen(screen);
  }
  for (QTabWidget* tabs : screen->findChildren<QTabWidget*>()) {
    if (tabs->window() != screen || !tabs->isVisibleTo(screen)) continue;
    const int was = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      if (!tabs->isTabEnabled(i)) continue;
      SCOPED_TRACE("tab " + tabs->tabText(i).toStdString());
      closing_what_opens(screen, [&] { tabs->setCurrentIndex(i); });
      QApplication::processEvents();
      expect_fits_screen(screen);
    }
    tabs->setCurrentIndex(was);
  }
  if (qobject_cast<person::PersonForm*>(screen)) {
    SCOPED_TRACE("a person to add");
    prompts.answer_next(ui::Answer::Yes);
    closing_what_opens(screen, [&] { choose_person(screen, 77); });
    QApplication::processEvents();
    expect_fits_screen(screen);
  }
}

TEST_F(ScreensFit, EveryScreenAndItsAddFormFitASmallScreen) {
  ui::ScriptedPrompts prompts;
  auto ctx = context();
  const QStringList screens = frame::registered_screens();
  ASSERT_GT(screens.size(), 50);
  int windows = 0, forms = 0;
  // Pictures of the widest screens and of tall forms, kept for a person to look at.
  const QStringList kept = {"hpasport", "pnk", "qpr", "sicoz"}, kept_forms = {"asker", "pakr", "qfsic"};
  for (const QString& name : screens) {
    SCOPED_TRACE(name.toStdString());
    auto returned = std::make_shared<bool>(false);
    on_each_dialog(QApplication::activeModalWidget(), returned, [&](QDialog* screen) {
      ++windows;
      expect_fits_at_work(screen, prompts);
      if (kept.contains(name)) kept_screenshot(screen, name + "_1366x768.png");
      auto* add = screen->findChild<QPushButton*>(QStringLiteral("BEKLE"));
      if (add && add->isVisibleTo(screen) && add->isEnabled()) {
        auto form_closed = std::make_shared<bool>(false);
        on_each_dialog(screen, form_closed, [&](QDialog* form) {
          ++forms;
          SCOPED_TRACE("form " + form->windowTitle().toStdString());
          expect_fits_screen(form);
          if (kept_forms.contains(name)) kept_screenshot(form, name + "_form_1366x768.png");
          form->reject();
        });
        add->click();
        *form_closed = true;
      }
      screen->reject();
      // A screen at work when closed (the notice mail sends as it opens) asks
      // first; the answer lets it go, so the next screen can open.
      if (screen->isVisible()) {
        prompts.answer_next(ui::Answer::Yes);
        screen->reject();
      }
    });
    frame::open_screen(name, ctx, 0);
    *returned = true;
  }
  RecordProperty("windows", windows);
  RecordProperty("forms", forms);
  EXPECT_GE(windows, screens.size());
}

}  // namespace

// Both engines write the same: every registered screen (the lists, reports and
// exports of the report, card and exchange subsystems first) runs over one small
// generated university on SQLite and on PostgreSQL in this one process, its
// buttons pressed as a clerk presses them, and what each shows and writes
// (list rows, status fields, messages, page texts, sheet cells, letter fields,
// text files byte for byte) must be the same. The university holds the edge
// rows (empty dates and degrees, codes the lists lack), where the engines part
// when a statement leaves the order of empty values to the engine.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <map>
#include <set>

#include "app/every_screen.h"
#include "bench/generator.h"
#include "frame/code_lists.h"
#include "frame/code_table_seed.h"
#include "frame/seed_data.h"
#include "frame/login_state.h"
#include "frame/screen_registry.h"
#include "platform/letter/letter.h"
#include "platform/report/page_view.h"
#include "platform/report/preview.h"
#include "platform/sheet/reader.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "tests/support/file_bytes.h"
#include "tests/support/office.h"
#include "tests/support/page_lines.h"
#include "tests/support/session_printer.h"
#include "tests/support/test_db.h"

using namespace testing_support;

namespace {

// Every registered screen: first those of the subsystems that list, report and export
// (registered on top of the earlier subsystems'), then the earlier ones, whose lists read
// the same nullable dates and codes and whose buttons may change records the lists read.
QStringList output_screens() {
  app::register_record_screens();
  const QStringList earlier = frame::registered_screens();
  app::register_output_screens();
  QStringList out;
  for (const QString& s : frame::registered_screens())
    if (!earlier.contains(s)) out << s;
  out += earlier;
  // The notice mail is sent as its window opens, and answers when the mail server does.
  out.removeAll(QStringLiteral("mailgnd"));
  return out;
}

// Buttons a clerk presses to see or write a list; not those that change records, page,
// zoom, look a person up or leave.
bool pressable(const QPushButton* b) {
  static const QRegularExpression skipped(QStringLiteral(
      "^(B?SIL.*|BSATSIL|BEKLE|BDUZELT|BIPTAL|B?CIKIS.*|BKAYIT|BKAYDET|BYENI|BLOBSTOR|BSS\\d*|BOS\\d*|BOSS|"
      "B?ZOOM\\d*|KZOOM\\d*|BONCE.*|BSONRA.*|ONCESAYFA|SONRASAYFA|BUP|BDOWN)$"));
  return !b->objectName().isEmpty() && !skipped.match(b->objectName()).hasMatch();
}

// What one engine's run shows and writes, screen by screen.
class EngineRun {
 public:
  EngineRun(const QString& engine, const QString& folder) : engine_(engine), folder_(folder) {}

  std::vector<std::pair<QString, QStringList>> screens;
  std::map<QString, qint64> milliseconds;

  void all(db::Database& db, frame::LoginState& state, const QStringList& names) {
    ui::ScriptedPrompts prompts(std::deque<ui::Answer>(100000, ui::Answer::Yes));
    prompts_ = &prompts;
    frame::ScreenContext ctx{db, state, nullptr};
    // What the other engine's run left in the process-wide queues is not this run's.
    report::preview_page_queue().clear();
    report::print_page_queue().clear();
    for (const QString& name : names) {
      screens.emplace_back(name, QStringList());
      lines_ = &screens.back().second;
      shown_pages_.clear();
      auto done = std::make_shared<bool>(false);
      watch(nullptr, done, 0);
      QElapsedTimer took;
      took.start();
      frame::open_screen(name, ctx, 0);
      milliseconds[name] = took.elapsed();
      *done = true;
      QApplication::processEvents();
      capture_outside(QStringLiteral("closed"));
    }
    prompts_ = nullptr;
  }

 private:
  // Until `done`, drives every modal dialog that opens above `below`.
  void watch(QPointer<QWidget> below, const std::shared_ptr<bool>& done, int depth) {
    auto* timer = new QTimer;
    timer->setInterval(2);
    auto seen = std::make_shared<QList<QPointer<QDialog>>>();
    QObject::connect(timer, &QTimer::timeout, [this, timer, below, done, seen, depth] {
      if (*done) {
        timer->stop();
        timer->deleteLater();
        return;
      }
      if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
      }
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!d || d == below.data() || !d->isVisible() || seen->contains(d)) return;
      seen->append(d);
      drive(d, depth);
    });
    timer->start();
  }

  // Presses the buttons in order, then those a press showed or let go (the sheet and print
  // buttons once a list is made), each with the dialogs it opens driven one level deeper.
  void press(QDialog* d, QList<QPointer<QPushButton>> buttons, int depth) {
    QPointer<QDialog> alive(d);
    for (int pass = 0; pass < 2 && alive; ++pass) {
      QList<QPointer<QPushButton>> later;
      for (const QPointer<QPushButton>& b : buttons) {
        if (!alive || !alive->isVisible()) return;
        if (!b) continue;
        if (!b->isVisibleTo(d) || !b->isEnabled()) {
          later << b;
          continue;
        }
        auto done = std::make_shared<bool>(false);
        watch(d, done, depth + 1);
        b->click();
        *done = true;
        QApplication::processEvents();
        if (!alive) return;
        capture(d, QStringLiteral("pressed ") + b->objectName());
      }
      buttons = later;
    }
  }

  void drive(QDialog* d, int depth) {
    QPointer<QDialog> alive(d);
    if (qobject_cast<QFileDialog*>(d) || d->inherits("QAbstractPrintDialog") || d->inherits("QPageSetupDialog")) {
      d->reject();
      return;
    }
    if (auto* preview = qobject_cast<report::PreviewWindow*>(d)) {
      add(QStringLiteral("preview"), all_page_lines(preview->pages()));
      d->reject();
      return;
    }
    fill_inputs(d);
    capture(d, QStringLiteral("opened"));
    if (depth < 2) {
      QList<QPointer<QPushButton>> buttons, writers;
      for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->window() == d && pressable(b)) buttons << b;
      // The buttons that make a list first, so the sheet and file buttons write it.
      static const QStringList makers = {"BBUL", "BUL", "BKABUL", "BHAZIRLA", "BHAZIR", "BHAZ2", "BKIMGOS", "BHESAP"};
      std::stable_sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) {
        return makers.contains(a->objectName()) && !makers.contains(b->objectName());
      });
      press(d, buttons, depth);
      // Each other choice of the screen's options (which list, which file), made and written again.
      static const QRegularExpression writes(QStringLiteral("EXCEL|DISK|TXT|RPT|YAZ|DOSYA"));
      for (const auto& b : buttons)
        if (b && (makers.contains(b->objectName()) || writes.match(b->objectName()).hasMatch())) writers << b;
      // One option at a time: the others of its group stay as the screen opened.
      QList<QPointer<QRadioButton>> options;
      std::map<QWidget*, QPointer<QRadioButton>> opened_with;
      if (depth == 0)
        for (QRadioButton* r : d->findChildren<QRadioButton*>())
          if (r->window() == d) {
            options << r;
            if (r->isChecked()) opened_with[r->parentWidget()] = r;
          }
      for (const QPointer<QRadioButton>& r : options) {
        if (!alive || !alive->isVisible()) break;
        if (!r || r->isChecked() || !r->isVisibleTo(d) || !r->isEnabled()) continue;
        r->click();
        QApplication::processEvents();
        if (!alive) break;
        capture(d, QStringLiteral("chose ") + r->text().trimmed());
        press(d, writers, depth);
        if (!alive) break;
        if (const auto back = opened_with[r->parentWidget()]; back && back->isEnabled()) back->click();
      }
    }
    if (!alive) return;
    d->reject();
    if (alive && alive->isVisible()) {
      prompts_->answer_next(ui::Answer::Yes);
      d->reject();
    }
  }

  // The inputs a screen draws at random are given.
  static void fill_inputs(QDialog* d) {
    static const struct {
      const char* control;
      const char* text;
    } inputs[] = {{"DOS_ADI", "ay1"}};
    for (const auto& i : inputs)
      if (auto* e = d->findChild<QLineEdit*>(QLatin1String(i.control)); e && e->text().startsWith(u'a'))
        e->setText(QLatin1String(i.text));

  }

  void add(const QString& what, const QStringList& lines) {
    for (const QString& l : lines) *lines_ << what + QStringLiteral(": ") + plain(l);
  }
  QString plain(QString s) const { return s.replace(folder_, QStringLiteral("<out>")); }

  void capture(QDialog* d, const QString& step) {
    *lines_ << QStringLiteral("[%1] %2").arg(d->windowTitle(), step);
    for (QAbstractItemView* v : d->findChildren<QAbstractItemView*>()) {
      if (v->window() != d || !v->isVisibleTo(d) || !v->model()) continue;
      const QAbstractItemModel* m = v->model();
      QStringList rows;
      for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
        rows << cells.join(QStringLiteral(" | "));
      }
      add(QStringLiteral("list ") + v->objectName(), rows);
    }
    for (QLineEdit* e : d->findChildren<QLineEdit*>())
      if (e->window() == d && e->isVisibleTo(d) && !e->text().isEmpty())
        add(QStringLiteral("field ") + e->objectName(), {e->text()});
    // Pages are read once each: a long run of cards costs its drawing once.
    for (report::PageView* v : d->findChildren<report::PageView*>()) {
      const auto& source = v->pages().source;
      if (v->window() != d || !source || shown_pages_[v] == source) continue;
      shown_pages_[v] = source;
      add(QStringLiteral("pages ") + v->objectName(), all_page_lines(v->pages()));
    }
    capture_outside(step);
  }

  // The messages shown, the page queues filled and the files written since the last look.
  void capture_outside(const QString& step) {
    const auto& shown = prompts_->shown();
    for (; prompts_seen_ < shown.size(); ++prompts_seen_) add(QStringLiteral("message"), {shown[prompts_seen_].text});
    for (report::Pages* q : {&report::preview_page_queue(), &report::print_page_queue()}) {
      if (q->source && q->source != queued_[q]) add(QStringLiteral("queued pages"), all_page_lines(*q));
      queued_[q] = q->source;
    }
    QDirIterator it(folder_, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      // A file written again with what it held is no news on either engine (a workbook's
      // bytes carry the moment of writing, so what it holds is compared).
      const QFileInfo info(path);
      const auto stamp = std::make_pair(info.size(), info.lastModified());
      if (stamps_[path] == stamp) continue;
      stamps_[path] = stamp;
      const QStringList lines = contents(path);
      const QByteArray held = QCryptographicHash::hash(lines.join(u'\n').toUtf8(), QCryptographicHash::Sha256);
      if (written_[path] == held) continue;
      written_[path] = held;
      add(QStringLiteral("file ") + plain(path) + QStringLiteral(" after ") + step, lines);
    }
  }

  static QStringList contents(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    QStringList out;
    if (suffix == QLatin1String("xlsx")) {
      const sheet::ReadResult r = sheet::read_first_sheet(path);
      if (!r.ok()) return {QStringLiteral("unreadable: ") + r.message};
      for (int row = 1; row <= r.grid.row_count(); ++row) {
        QStringList cells;
        for (int c = 1; c <= r.grid.column_count(); ++c) cells << r.grid.text(row, c);
        out << cells.join(QStringLiteral(" | "));
      }
      return out;
    }
    if (suffix == QLatin1String("docx")) {
      QString error;
      out = field_lines(letter::filled_fields(path, &error)).split(u'\n');
      if (!error.isEmpty()) out << error;
      return out;
    }
    // A PDF carries its moment of writing; its pages are read where they were composed.
    if (suffix == QLatin1String("pdf")) return {};
    // Text files byte for byte: each byte one character, lines at LF so a CR stays visible.
    const QByteArray bytes = file_bytes(path);
    for (const QByteArray& line : bytes.split('\n')) out << QString::fromLatin1(line).replace(u'\r', QStringLiteral("\\r"));
    return out;
  }

  QString engine_, folder_;
  QStringList* lines_ = nullptr;
  ui::ScriptedPrompts* prompts_ = nullptr;
  size_t prompts_seen_ = 0;
  // The sources seen are held, so a new one cannot come at the address of an old one.
  std::map<const report::Pages*, std::shared_ptr<report::PageSource>> queued_;
  std::map<const report::PageView*, std::shared_ptr<report::PageSource>> shown_pages_;  // of the screen at work
  std::map<QString, std::pair<qint64, QDateTime>> stamps_;
  std::map<QString, QByteArray> written_;
};

// One engine's university, its clerk logged in with every right, and its own output folders.
struct University {
  explicit University(const QString& engine) : t(engine) {
    demo::GeneratorOptions o;
    o.staff_count = 100;
    o.today = QDate::currentDate();
    EXPECT_TRUE(frame::seed_code_table(t.db(), frame::code_table_seed_text()).ok());
    const demo::GeneratorResult r = demo::generate_university(t.db(), o);
    EXPECT_EQ(r.code, 0) << r.error.toStdString();
    state.UAD = "memur";
    state.user_main_unit = 99;
    state.user_sub_unit = 2;
    state.user_level = 99;
    QString hak(frame::Rights::groups * 4, '1'), programs(frame::Rights::programs, '1');
    state.rights = frame::Rights::from_strings(&hak, &programs);
    auto lists = std::make_shared<frame::CodeLists>();
    for (auto& step : frame::code_list_loaders(*lists, t.db(), state)) step.run();
    frame::load_staff_queue(*lists, t.db(), 99, 2, true);
    state.code_lists = lists;
  }
  TestDb t;
  frame::LoginState state;
};

QString first_difference(const QStringList& a, const QStringList& b) {
  for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
    const QString x = i < a.size() ? a[i] : QStringLiteral("(nothing)");
    const QString y = i < b.size() ? b[i] : QStringLiteral("(nothing)");
    if (x != y) return QStringLiteral("line %1\n  sqlite:     %2\n  postgresql: %3").arg(i + 1).arg(x, y);
  }
  return {};
}

TEST(EnginesAgree, EveryListReportAndExportWritesTheSameOnBothEngines) {
  QElapsedTimer clock;
  clock.start();
  const QStringList names = output_screens();
  ASSERT_GT(names.size(), 250);
  QTemporaryDir dir;
  const QByteArray settings_before = qgetenv("PERSONEL_SETTINGS");
  qputenv("PERSONEL_SETTINGS", (dir.path() + "/settings.ini").toUtf8());
  SessionPrinter printer;
  printer.to_pdf(dir.path() + "/printed.pdf");
  std::vector<EngineRun> runs;
  for (const QString& engine : {QStringLiteral("sqlite"), QStringLiteral("postgresql")}) {
    // The same folder for both, emptied between them, so paths inside what is written agree.
    const QString out = dir.path() + "/out/";
    QDir(out).removeRecursively();
    for (const char* sub : {"", "a/", "c/", "vesika/"}) ASSERT_TRUE(QDir().mkpath(out + sub));
    ASSERT_TRUE(sys::set_setting(sys::key::output_folder, out));
    ASSERT_TRUE(sys::set_setting(sys::key::export_a, out + "a/"));
    ASSERT_TRUE(sys::set_setting(sys::key::export_c, out + "c/"));
    ASSERT_TRUE(sys::set_setting(sys::key::photo_folder, out + "vesika/"));
    University u(engine);
    if (::testing::Test::HasFailure()) return;
    runs.emplace_back(engine, QDir(out).absolutePath());
    runs.back().all(u.t.db(), u.state, names);
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
  }
  if (settings_before.isNull()) qunsetenv("PERSONEL_SETTINGS");
  else qputenv("PERSONEL_SETTINGS", settings_before);
  ASSERT_EQ(runs.size(), 2u);
  ASSERT_EQ(runs[0].screens.size(), runs[1].screens.size());
  // For a look at what was compared: PERSONEL_ENGINE_RUNS names a folder for one file per engine.
  if (const QString keep = qEnvironmentVariable("PERSONEL_ENGINE_RUNS"); !keep.isEmpty())
    for (size_t r = 0; r < runs.size(); ++r) {
      QFile f(keep + (r == 0 ? "/sqlite.txt" : "/postgresql.txt"));
      if (!f.open(QIODevice::WriteOnly)) continue;
      for (const auto& [name, lines] : runs[r].screens)
        f.write(("== " + name + " " + QString::number(runs[r].milliseconds[name]) + " ms\n" + lines.join(u'\n') + "\n").toUtf8());
    }
  int lines = 0;
  for (size_t i = 0; i < runs[0].screens.size(); ++i) {
    const auto& [name, a] = runs[0].screens[i];
    lines += int(a.size());
    const QString diff = first_difference(a, runs[1].screens[i].second);
    EXPECT_TRUE(diff.isEmpty()) << name.toStdString() << ": " << diff.toStdString();
  }
  RecordProperty("screens", int(names.size()));
  RecordProperty("lines", lines);
  RecordProperty("milliseconds", int(clock.elapsed()));
  std::cout << names.size() << " screens, " << lines << " lines compared in " << clock.elapsed() << " ms\n";
}

}  // namespace

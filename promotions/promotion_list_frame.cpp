/*
 * Provides the screen the promotion lists share, the editor of a single row and the conversion
 * between promotion rows and the general list's rows. A declaration supplies what differs from
 * list to list; it is completed with defaults and the search hook before the base screen sees it.
 * The rows on the screen are the working state: the editing commands take a copy with rows(),
 * change it and put it back with show_rows, which also refreshes the declared queue. corrected_
 * marks unsaved changes by hand: editing commands set it, and a build, a load or a successful save
 * clears it.
 */
#include "promotions/promotion_list_frame.h"
#include "platform/ui/controls.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>

#include "platform/db/status.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"

namespace promotions {

// The columns stand in the order in which list_row_of writes its values, so the two must change
// together. The first ODE, KAZ, EME group is the degree and step before the promotion, the second
// the one after it.
std::vector<person::PersonListColumn> step_list_columns(const QString& unit_head) {
  using ui::column;
  return {{column(QString(), 2)},
          {column("SICIL", 7)},
          {column("AD - SOYAD", 26)},
          {column("ÜNVAN", 22)},
          {column("BİRİMİ", 26)},
          {column("DER", 4, Qt::AlignRight)},
          {column("ODE", 5, Qt::AlignRight)},
          {column("KAZ", 5, Qt::AlignRight)},
          {column("EME", 5, Qt::AlignRight)},
          {column("ODE", 5, Qt::AlignRight)},
          {column("KAZ", 5, Qt::AlignRight)},
          {column("EME", 5, Qt::AlignRight)},
          {column("TARİH", 11, Qt::AlignRight, QStringLiteral("d06"))},
          {column(unit_head, 5)}};
}

// These values follow the 14 that step_list_columns shows. They have no column there but travel
// with the row, so they survive the way to the screen and back.
void append_indicators(person::PersonListRow& l, const PromotionRow& r) {
  l.values << r.ODE_GOS << r.KHA_GOS << r.EME_GOS << r.ODE_GOS2 << r.KHA_GOS2 << r.EME_GOS2;
}

// The targets stand in the order append_indicators writes. A row too short to hold them gives 0,
// since value() past the end yields an empty variant.
void read_indicators(PromotionRow& r, const person::PersonListRow& l, int from) {
  double* to[] = {&r.ODE_GOS, &r.KHA_GOS, &r.EME_GOS, &r.ODE_GOS2, &r.KHA_GOS2, &r.EME_GOS2};
  for (int i = 0; i < 6; ++i) *to[i] = l.values.value(from + i).toDouble();
}

person::PersonListRow list_row_of(const PromotionRow& r) {
  person::PersonListRow out;
  out.sic_num = r.SIC_NUM;
  // A zero FLG or ANA_H becomes an empty text so that the cell stays blank; promotion_row_of reads
  // it back as 0. Fields not written here, such as ODE_TAR or STY1, are lost on the way through
  // the list unless a declaration brings its own to_list and from_list.
  out.values = {r.FLG ? QVariant(r.FLG) : QVariant(QString()), r.SIC_NUM, r.AD_SOY, r.UNVAN, r.BIRIM, r.DER,
                r.ODE1, r.KAZ1, r.EME1, r.ODE2, r.KAZ2, r.EME2, r.TAR, r.ANA_H ? QVariant(r.ANA_H) : QVariant(QString())};
  append_indicators(out, r);
  return out;
}

// The reverse of list_row_of, index for index; a missing value leaves an empty text, 0 or an
// invalid date.
PromotionRow promotion_row_of(const person::PersonListRow& r) {
  PromotionRow p;
  const auto text = [&](int i) { return r.values.value(i).toString(); };
  p.FLG = r.values.value(0).toInt();
  p.SIC_NUM = r.values.value(1).toLongLong();
  p.AD_SOY = text(2);
  p.UNVAN = text(3);
  p.BIRIM = text(4);
  p.DER = r.values.value(5).toInt();
  p.ODE1 = text(6);
  p.KAZ1 = text(7);
  p.EME1 = text(8);
  p.ODE2 = text(9);
  p.KAZ2 = text(10);
  p.EME2 = text(11);
  p.TAR = r.values.value(12).toDate();
  p.ANA_H = r.values.value(13).toInt();
  read_indicators(p, r, 14);
  return p;
}

// Edits `row` in a modal dialog. The row changes only when the dialog is accepted and the function
// returns true; after a cancel it is as it was.
bool edit_promotion_row(QWidget* parent, const QString& title, PromotionRow& row, int degree_digits, bool indicators) {
  QDialog d(parent);
  d.setWindowTitle(title);
  auto* grid = new QGridLayout(&d);
  int line = 0;
  // The text is cut to the width of the entry on opening, and accepting the dialog writes back the
  // text as it then stands.
  const auto entry = [&](const QString& name, const QString& text, int width, const QString& pattern = {}) {
    auto* e = new QLineEdit(text.left(width), &d);
    e->setObjectName(name);
    e->setMaxLength(width);
    if (!pattern.isEmpty()) e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    return e;
  };
  // Each call takes one grid line and moves on to the next, so the order of the calls is the order
  // on the screen.
  const auto prompt = [&](const QString& text, QWidget* w) {
    grid->addWidget(new QLabel(text, &d), line, 0);
    grid->addWidget(w, line++, 1, 1, 3);
  };
  // A registry number of 0 is shown as blank, and a blank entry is read back as 0; the degree
  // below works the same way.
  QLineEdit* sic = entry("SIC_NUM", row.SIC_NUM ? QString::number(row.SIC_NUM) : QString(), 9, "\\d{0,9}");
  QLineEdit* name = entry("AD_SOY", row.AD_SOY, 31);
  QLineEdit* unvan = entry("UNVAN", row.UNVAN, 30);
  QLineEdit* birim = entry("BIRIM", row.BIRIM, 30);
  QLineEdit* der = entry("DER", row.DER ? QString::number(row.DER) : QString(), degree_digits,
                         QStringLiteral("\\d{0,%1}").arg(degree_digits));
  prompt(QStringLiteral("Sicil Numarası .......... :"), sic);
  prompt(QStringLiteral("Adı - Soyadı ............. :"), name);
  prompt(QStringLiteral("Ünvan ..................... :"), unvan);
  prompt(QStringLiteral("Birimi ........................ :"), birim);
  prompt(QStringLiteral("Derece .................... :"), der);
  // Created here but placed further down, because the two layouts arrange the same six entries
  // differently.
  QLineEdit* before[3] = {entry("ODE1", row.ODE1, 4), entry("KAZ1", row.KAZ1, 4), entry("EME1", row.EME1, 4)};
  QLineEdit* after[3] = {entry("ODE2", row.ODE2, 4), entry("KAZ2", row.KAZ2, 4), entry("EME2", row.EME2, 4)};
  // The pointers stay null without `indicators`, so every use of them has to stand under that
  // flag.
  QLineEdit* gos[6] = {};  // ODE_GOS, KHA_GOS, EME_GOS, then the three after
  // Only the whole part is shown, 1320.5 as 1320, and a zero as blank.
  const auto number = [](double v) { return v ? QString::number(qint64(v)) : QString(); };
  if (indicators) {
    // Names, values and the targets written back at the end share one order, three before the
    // promotion and three after, so gos[i] and gos[3 + i] belong to the same track.
    const char* names[] = {"ODE_GOS", "KHA_GOS", "EME_GOS", "ODE_GOS2", "KHA_GOS2", "EME_GOS2"};
    const double values[] = {row.ODE_GOS, row.KHA_GOS, row.EME_GOS, row.ODE_GOS2, row.KHA_GOS2, row.EME_GOS2};
    for (int i = 0; i < 6; ++i) gos[i] = entry(QString::fromLatin1(names[i]), number(values[i]), 7, QStringLiteral("\\d{0,7}"));
    grid->addWidget(new QLabel(QStringLiteral("Bulunduğu ( Derece - Gösterge )"), &d), line, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Yükseleceği ( Derece - Gösterge )"), &d), line, 3, 1, 2);
    ++line;
    const QString prompts[] = {QStringLiteral("ÖDE................................."),
                               QStringLiteral("KAZ..............................."),
                               QStringLiteral("EME.......................................")};
    for (int i = 0; i < 3; ++i) {
      grid->addWidget(new QLabel(prompts[i], &d), line, 0);
      grid->addWidget(before[i], line, 1);
      grid->addWidget(gos[i], line, 2);
      grid->addWidget(after[i], line, 3);
      grid->addWidget(gos[3 + i], line, 4);
      ++line;
    }
  } else {
    const QStringList heads = {QStringLiteral("ÖDE"), QStringLiteral("KAZ  "), QStringLiteral("EME  ")};
    for (int i = 0; i < 3; ++i) grid->addWidget(new QLabel(heads[i], &d), line, i + 1);
    ++line;
    grid->addWidget(new QLabel(QStringLiteral("Bulunduğu ............... :"), &d), line, 0);
    for (int i = 0; i < 3; ++i) grid->addWidget(before[i], line, i + 1);
    ++line;
    grid->addWidget(new QLabel(QStringLiteral("Yükseleceği ............. :"), &d), line, 0);
    for (int i = 0; i < 3; ++i) grid->addWidget(after[i], line, i + 1);
    ++line;
  }
  ui::DateField* tar = ui::date_entry(&d, QStringLiteral("TAR"), row.TAR);
  prompt(QStringLiteral("Tarih ........................ :"), tar);
  auto* ok = new QPushButton(QStringLiteral("Kabul"), &d);
  ok->setObjectName(QStringLiteral("BKABUL"));
  auto* cancel = new QPushButton(QStringLiteral("İptal"), &d);
  cancel->setObjectName(QStringLiteral("BIPTAL"));
  // A degree/step that is not one is refused here, before it reaches the list and the stored month.
  QObject::connect(ok, &QPushButton::clicked, &d, [&] {
    QDate typed;
    // An unreadable date returns without accept(), so the dialog stays open.
    if (!tar->read(&typed)) return;
    const QString heads[] = {QStringLiteral("ÖDE"), QStringLiteral("KAZ"), QStringLiteral("EME")};
    // Goes through the three entries before the promotion, then the three after it, and stops at
    // the first problem: i = 4 is after[1], announced as "Yükseleceği KAZ". The faulty text is
    // focused and selected so that typing replaces it.
    for (int i = 0; i < 6; ++i) {
      QLineEdit* e = i < 3 ? before[i] : after[i - 3];
      const QString problem = degree_step_problem(e->text());
      if (problem.isEmpty()) continue;
      ui::message((i < 3 ? QStringLiteral("Bulunduğu ") : QStringLiteral("Yükseleceği ")) + heads[i % 3] + QStringLiteral(": ") +
                  problem);
      e->setFocus();
      e->selectAll();
      return;
    }
    d.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
  grid->addWidget(ok, line, 2);
  grid->addWidget(cancel, line, 3);
  sic->setFocus();
  if (d.exec() != QDialog::Accepted) return false;
  // Nothing is checked: the list takes the row as typed.
  PromotionRow r = row;
  // The copy started from `row`, so fields without an entry here, such as FLG and ANA_H, keep
  // their values.
  r.SIC_NUM = sic->text().toLongLong();
  r.AD_SOY = name->text();
  r.UNVAN = unvan->text();
  r.BIRIM = birim->text();
  r.DER = der->text().toInt();
  r.ODE1 = before[0]->text();
  r.KAZ1 = before[1]->text();
  r.EME1 = before[2]->text();
  r.ODE2 = after[0]->text();
  r.KAZ2 = after[1]->text();
  r.EME2 = after[2]->text();
  r.TAR = tar->date();
  if (indicators) {
    double* to[] = {&r.ODE_GOS, &r.KHA_GOS, &r.EME_GOS, &r.ODE_GOS2, &r.KHA_GOS2, &r.EME_GOS2};
    for (int i = 0; i < 6; ++i) *to[i] = gos[i]->text().toDouble();
  }
  row = r;
  return true;
}

// Returns the message to show, or an empty text when the entry is acceptable. A blank entry is
// accepted, as a track may have no degree and step.
QString degree_step_problem(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return {};
  static const QRegularExpression form(QStringLiteral("^(\\d{1,2})/(\\d)$"));
  const QRegularExpressionMatch m = form.match(t);
  // Text of another form leaves both numbers at 0, so one range test refuses wrong form and wrong
  // range alike: "3/2" passes, while "3-2", "16/1" and "12/0" do not.
  const int degree = m.hasMatch() ? m.captured(1).toInt() : 0;
  const int step = m.hasMatch() ? m.captured(2).toInt() : 0;
  if (degree < 1 || degree > 15 || step < 1 || step > 9)
    return QStringLiteral("\"%1\" derece/kademe değil (derece 1-15, kademe 1-9, örnek 3/2).").arg(t);
  return {};
}

// Completes the caller's declaration in place and returns its list part for the base constructor.
// It runs before the base class is constructed, so it may work on `decl` only.
const person::PersonListDecl& PromotionListScreen::completed(PromotionListDecl& decl) {
  person::PersonListDecl& s = decl.list;
  // The search of the general list becomes the build: the rows run_build returns are the search
  // result.
  s.search = [](person::PersonListScreen& screen, int*) { return static_cast<PromotionListScreen&>(screen).run_build(); };
  s.count_caption = [](const std::vector<person::PersonListRow>& rows) { return QString::number(rows.size()); };
  s.progress_wrap = 40;
  // A declaration's own converters take precedence; they have to be given as a matching pair,
  // since every edit sends the rows through both.
  if (!decl.to_list) decl.to_list = list_row_of;
  if (!decl.from_list) decl.from_list = promotion_row_of;

  s.person_popup = decl.person_popup;
  // The sheet hook holds a reference to the declaration, which must therefore outlive the screen.
  if (decl.sheet)
    s.sheet = [&decl](person::PersonListScreen& screen) { return decl.sheet(static_cast<PromotionListScreen&>(screen)); };
  if (decl.person_popup && decl.sheet) s.print = [](person::PersonListScreen& screen) { screen.export_sheet(); };
  return s;
}

PromotionListScreen::PromotionListScreen(PromotionListDecl& decl, frame::ScreenContext& context)
    : PersonListScreen(completed(decl), context, context.parent), decl_(decl) {
  // The queue is shared beyond this screen, so rows left from an earlier list must go before
  // anything reads it.
  decl_.queue().clear();
  add_button(QStringLiteral("BKAYDET"), QStringLiteral("KAYDET"), [this] { save_monthly_promotion_list(); });
  add_button(QStringLiteral("BKAYBUL"), QStringLiteral("KAYIT BUL"), [this] { load_monthly_promotion_list(); });
  add_button(QStringLiteral("BEKLE"), QStringLiteral("Ekle"), [this] { add_row(); });
  add_button(QStringLiteral("BDUZELT"), QStringLiteral("Düzelt"), [this] { change_row(); });
  add_button(QStringLiteral("BSIL"), QStringLiteral("Sil"), [this] { delete_row(); });
  add_button(QStringLiteral("BUP"), QString(), [this] { move_row(-1); })->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  add_button(QStringLiteral("BDOWN"), QString(), [this] { move_row(1); })->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  add_button(QStringLiteral("BQPR"), QStringLiteral("Kadro"), [this] { open_for_selected(QStringLiteral("qpr")); });
  add_button(QStringLiteral("BKABUL"), QStringLiteral("Kabul"), {});
  // "Çıkış" and Escape ask before rows corrected by hand and not saved are lost.
  ask_before_leaving_changes();
  // The button already closes the screen through the base class. That connection is removed first,
  // otherwise the screen would close without waiting for the answer of may_leave().
  if (auto* close = findChild<QPushButton*>(QStringLiteral("BCIKIS"))) {
    disconnect(close, &QPushButton::clicked, this, nullptr);
    connect(close, &QPushButton::clicked, this, [this] {
      if (may_leave()) accept();
    });
  }
  kisi_ = new QLabel(QStringLiteral("0"), this);
  kisi_->setObjectName(QStringLiteral("KISI"));
  kisi_->setMinimumWidth(40);
  button_row()->insertWidget(0, kisi_);
}

// Gives a fresh copy in the order shown, so a row position in the list control is also an index
// into it. Changes to the copy reach the screen only through show_rows.
std::vector<PromotionRow> PromotionListScreen::rows() const {
  std::vector<PromotionRow> out;
  for (const person::PersonListRow& r : shown_rows()) out.push_back(decl_.from_list(r));
  return out;
}

// Replaces the rows on the screen and in the queue together, which keeps the two alike. A `select`
// outside the list, such as -1, selects nothing.
void PromotionListScreen::show_rows(const std::vector<PromotionRow>& rows, int select) {
  std::vector<person::PersonListRow> out;
  out.reserve(rows.size());
  for (const PromotionRow& r : rows) out.push_back(decl_.to_list(r));
  set_rows(std::move(out));
  if (select >= 0 && select < size()) list()->select_row(select);
  decl_.queue() = rows;
}

void PromotionListScreen::set_kisi(int n) {
  kisi_value_ = n;
  kisi_->setText(QString::number(n));
}

// Called as the list's search. The rows come back to the base screen as the result, even after a
// failure: the message is shown and the rows built until then remain.
std::vector<person::PersonListRow> PromotionListScreen::run_build() {
  set_kisi(0);
  int code = 0;
  QString error;
  std::vector<PromotionRow> built;
  // The list grows on the screen while it is built, a few times a second rather than per
  // row, so a long build shows its rows without paying for a redraw each.
  QElapsedTimer since_shown;
  since_shown.start();
  if (decl_.build)
    built = decl_.build(
        *this,
        [this, &since_shown](const std::vector<PromotionRow>& rows) {
          set_kisi(int(rows.size()));
          // The total is not known during the build, so the bar runs round: with a maximum of 40,
          // row 40 fills it and row 41 starts again at 0.
          if (QProgressBar* pb = progress()) pb->setValue(int(rows.size() % (pb->maximum() + 1)));
          if (since_shown.elapsed() >= refresh_interval_ms) {
            show_rows(rows, -1);
            // Lets the window repaint but holds back clicks and keys, so that no command can work
            // on a half-built list.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            since_shown.restart();
          }
        },
        &code, &error);
  // The last refresh on the screen may lie some rows back, so the queue takes the complete list
  // here.
  decl_.queue() = built;
  corrected_ = false;
  if (code) ui::message(db::error_message(code) + QLatin1Char(' ') + error);
  std::vector<person::PersonListRow> out;
  out.reserve(built.size());
  for (const PromotionRow& r : built) out.push_back(decl_.to_list(r));
  return out;
}

// Saves the rows shown under the declared month. The questions come before the first change to the
// database, so a "no" to any of them leaves the stored month and the screen as they are.
void PromotionListScreen::save_monthly_promotion_list() {
  set_kisi(0);
  const auto [month, year] = decl_.month_year(*this);
  // March 2024 gives 32024; a declaration with month 0 and year 0 gives 0, the single working
  // copy.
  const qint64 key = month_key(month, year);
  std::vector<PromotionRow> list = rows();
  db::Database& db = context().db;
  const int stored = saved_row_count(db, decl_.saved, key);
  // Storing an empty list deletes the month, hence the separate question; the replacement question
  // below is skipped for an empty list.
  if (list.empty() && stored > 0 && !ui::ask_yes_no(QStringLiteral("Liste boş. Bu ayın kayıtlı listesi silinsin mi?")))
    return;
  // The stored key allows a registry number once per month, so repeats are dropped here or the
  // save ends. Only the saved list is shortened; the screen keeps all its rows.
  if (const std::vector<qint64> twice = repeated_registry_numbers(list); !twice.empty()) {
    QStringList numbers;
    for (qint64 n : twice) numbers << QString::number(n);
    if (!ui::ask_yes_no(QStringLiteral("Listede birden çok satırı olan sicil numaraları: %1. "
                                       "Her sicilin yalnız ilk satırı kaydedilsin mi?")
                            .arg(numbers.join(QStringLiteral(", ")))))
      return;
    list = first_of_each(list);
  }
  // A stored month is replaced whole: the clerk says so first.
  if (!list.empty() && stored > 0) {
    // Key 0 has no month to name; others are written with two digits, as 03/2024.
    const QString month_text = key == 0 ? QStringLiteral("Kayıtlı") : QStringLiteral("%1/%2 için kayıtlı")
                                                                          .arg(month, 2, 10, QLatin1Char('0'))
                                                                          .arg(year);
    if (!ui::ask_yes_no(month_text + QStringLiteral(" %1 satırlık liste var. Silinip yerine bu liste kaydedilsin mi?").arg(stored)))
      return;
  }
  // The transaction has been undone at this point. corrected_ stays as it was, so corrections by
  // hand still count as unsaved when leaving.
  if (int st = store_monthly_promotion_list(db, decl_.saved, key, list)) {
    ui::message(QStringLiteral("Liste kaydedilemedi, kayıtlı liste değişmedi: ") + db::error_message(st) +
                QLatin1Char(' ') + db.driver_text());
    return;
  }
  corrected_ = false;
  ui::message(QStringLiteral("Eski bilgiler silindi.."));
  ui::message(QStringLiteral("Yeni bilgiler kayıt edildi.."));
}

// Replaces whatever is on the screen with the stored rows, without asking about unsaved
// corrections.
void PromotionListScreen::load_monthly_promotion_list() {
  set_kisi(0);
  const auto [month, year] = decl_.month_year(*this);
  int code = 0;
  std::vector<PromotionRow> loaded = read_monthly_promotion_list(context().db, decl_.saved, month_key(month, year), &code);
  // A declaration can adjust the rows here, before they reach the screen and the queue.
  if (decl_.loaded) loaded = decl_.loaded(std::move(loaded));
  show_rows(loaded);
  corrected_ = false;
  set_kisi(int(loaded.size()));
  // The message comes after the rows are shown, so a partial read is visible behind it.
  if (code) ui::message(db::error_message(code) + QLatin1Char(' ') + context().db.driver_text());
}

void PromotionListScreen::add_row() {
  PromotionRow row;
  if (!edit_promotion_row(this, decl_.editor_title, row, decl_.editor_degree_digits, decl_.editor_indicators)) return;
  std::vector<PromotionRow> list = rows();
  list.push_back(row);
  // The new row goes to the end and is selected there.
  show_rows(list, int(list.size()) - 1);
  corrected_ = true;
}

void PromotionListScreen::change_row() {
  const int at = list()->current_row();
  if (at < 0) return;
  std::vector<PromotionRow> list = rows();
  // The editor works directly on the element of the copy; a cancel leaves it alone and the screen
  // is not redrawn.
  if (!edit_promotion_row(this, decl_.editor_title, list[size_t(at)], decl_.editor_degree_digits,
                          decl_.editor_indicators)) return;
  show_rows(list, at);
  corrected_ = true;
}

void PromotionListScreen::delete_row() {
  const int at = list()->current_row();
  if (at < 0) return;
  std::vector<PromotionRow> list = rows();
  // A reference into the list, valid only until the erase below.
  const PromotionRow& r = list[size_t(at)];
  if (!ui::ask_yes_no(QStringLiteral("%1 %2 listeden silinsin mi?").arg(r.SIC_NUM).arg(r.AD_SOY.trimmed()))) return;
  list.erase(list.begin() + at);
  // The selection moves to the row that followed, or to the new last one: of five rows, deleting
  // index 1 selects 1 and deleting index 4 selects 3. Deleting the only row gives -1, no
  // selection.
  show_rows(list, std::min(at, int(list.size()) - 1));
  corrected_ = true;
}

void PromotionListScreen::move_row(int by) {
  const int at = list()->current_row();
  const int to = at + by;
  // The test of `at` is needed on its own: with nothing selected, at = -1 and a step of 1 would
  // give the valid target 0.
  if (at < 0 || to < 0 || to >= size()) return;
  std::vector<PromotionRow> list = rows();
  std::swap(list[size_t(at)], list[size_t(to)]);
  // The selection follows the moved row, so repeated clicks carry the same row on.
  show_rows(list, to);
  corrected_ = true;
}

}  // namespace promotions

/*
 * Shows a person's yearly grades, lets the clerk mark some of them and prints the marked ones in a
 * notice under the letterhead. Accepting a registry number loads the person and moves the grades
 * into the queue that registers::grade_queue hands out, which the list mirrors row by row. Marking
 * changes the flag in that queue, and make_page later reads the flags back in list order. The page
 * itself is a letterhead whose body items and values are filled in by with_notice, for both the
 * printed pages and the plain values.
 */
#include "letters/sicilbil.h"

#include <QComboBox>
#include <algorithm>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/text/text_utils.h"
#include "frame/letter_rules.h"
#include "letters/printed_letter.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/qfsic.h"

namespace letters {


const QString sicilbil_paragraph = QStringLiteral(
    "      Yukarıda açık kimliği yazılan personelin sicil dosyası incelenerek, yıllara göre sicil raporlarının puan "
    "ortalamaları aşağıya çıkarılmış olup, adı geçen hakkında açılan adli ve idari bir soruşturma bulunmamaktadır.");

// Reads the person and the grades in one load and turns the unit and title codes into text. The
// load's status goes into p.code and does not stop the work, so the caller has to check it;
// whatever was read is still returned.
GradeNoticePerson read_grade_notice_person(db::Database& db, frame::Lookups& lookups, qint64 sic_num) {
  GradeNoticePerson p;
  registers::PersonGrades g = registers::load_person_grades(db, sic_num, &p.code);
  p.tc_num = g.TC_NUM;
  // The name is cut to 30 characters before trimming, so a cut that lands on a space leaves no
  // trailing blank. Without an identity record the name stays empty.
  p.full_name = g.identity ? (g.PER_ADI + QLatin1Char(' ') + g.SOY_ADI).left(30).trimmed() : QString();
  auto shown = std::make_shared<registers::GradePerson>();
  shown->AD_SOY = p.full_name;
  // A leaver has no active cadre row; the leavers' copy gives the title and units then.
  if (g.cadre_source != 0) {
    p.duty_title = lookups.title_name(g.GOR_UNV);
    p.cadre_unit = text::clip_blanks(lookups.unit_name_path(g.KAD_ANA, g.KAD_ALT, g.KAD_ABD).path);
    shown->UNV_ADI = p.duty_title.left(30);
    shown->HIZ_ADI = lookups.unit_name_path(g.GOR_ANA, 0, 0).main.left(30);
  } else {
    p.duty_title = QStringLiteral("---");
  }
  // The grades share one GradePerson through a shared pointer, which keeps it alive after this
  // function returns and the grades are moved into the queue.
  for (registers::GradeEntry& e : g.grades) e.who = shown;
  p.grades = std::move(g.grades);
  return p;
}

// Takes the marked rows in the order given and stops once the page's lines are full, so marked
// rows beyond that are not printed. The pointers must not be null and must stay valid during the
// call.
std::vector<YearLine> marked_years(const std::vector<const registers::GradeEntry*>& in_list_order,
                                   frame::Lookups& lookups) {
  std::vector<YearLine> out;
  for (const registers::GradeEntry* e : in_list_order) {
    if (e->FLG != 1) continue;
    if (int(out.size()) == sicilbil_year_lines) break;
    // A grade of 85 gives "85 ( ", the text found for code 85, and " )". The cut to 40 characters
    // applies to the whole line, so a long text can lose its closing bracket.
    out.push_back({QString::number(e->YIL).left(4),
                   (QString::number(e->NOTT) + QStringLiteral(" ( ") + text::clip_blanks(lookups.code_text(1, 86, e->NOTT)) +
                    QStringLiteral(" )"))
                       .left(40)});
  }
  return out;
}

namespace {

const QString times = QStringLiteral("Times New Roman");

constexpr int table_top = 4200, table_row = 200;
constexpr int halves[2] = {700, 4000};

// Lays out the notice below the letterhead. The field names used here are the keys with_notice
// fills, so a renamed field has to change in both places.
std::vector<report::Item> notice_items() {
  const report::Font plain{times, 11};
  const report::Font bold{times, 11, true};
  std::vector<report::Item> items;
  items.push_back(report::text_item(QRect(700, 1450, 6500, 250), QStringLiteral("PERSONEL SİCİL FORMU"),
                                    report::Font{times, 13, true}, Qt::AlignHCenter | Qt::AlignVCenter));
  const std::pair<const char*, const char*> lines[] = {
      {"Adı Soyadı", "WADSOY"}, {"Sicil No", "WSIC_NUM"}, {"TC No", "WTC_NUM"}, {"Ünvanı", "WUNV_ADI"}, {"Birimi", "WHIZ_ADI"}};
  // Each line is 200 high on a step of 210, so the five start at 1850, 2060, 2270, 2480 and 2690
  // and end at 2890, above the paragraph at 3000.
  int top = 1850;
  for (const auto& [caption, field] : lines) {
    items.push_back(report::text_item(QRect(700, top, 1100, 200), QString::fromUtf8(caption), plain));
    items.push_back(report::field_item(QRect(1800, top, 5400, 200), QString::fromLatin1(field), plain));
    top += 210;
  }
  report::Item body = report::field_item(QRect(700, 3000, 6500, 1000), QStringLiteral("WTEXT10"), plain,
                                         Qt::AlignLeft | Qt::AlignTop);
  body.wrap = true;
  items.push_back(body);
  // An empty field name means fixed text; otherwise the cell shows the value stored under that
  // name. Both kinds get a frame, which draws the table.
  auto cell = [&](QRect r, const QString& text, const QString& field, const report::Font& f) {
    report::Item i = field.isEmpty() ? report::text_item(r, text, f) : report::field_item(r, field, f);
    i.frame = true;
    items.push_back(i);
  };
  for (int left : halves) {
    cell(QRect(left, table_top, 800, table_row), QStringLiteral("Yıl"), {}, bold);
    cell(QRect(left + 800, table_top, 2400, table_row), QStringLiteral("Sicil Notu"), {}, bold);
  }
  // Two lines a row: odd lines on the left, even ones on the right.
  for (int n = 1; n <= sicilbil_year_lines; ++n) {
    // For n = 3 the column is halves[0] = 700 and the row 4200 + 200 * (1 + 1) = 4600; n = 4
    // shares that row at 4000. The 1 skips the heading row.
    const int left = halves[(n - 1) % 2];
    const int row = table_top + table_row * (1 + (n - 1) / 2);
    cell(QRect(left, row, 800, table_row), {}, QStringLiteral("WYIL%1").arg(n), plain);
    cell(QRect(left + 800, row, 2400, table_row), {}, QStringLiteral("WNOT%1").arg(n), plain);
  }
  items.push_back(report::field_item(QRect(4400, 7000, 2800, 200), QStringLiteral("WAD"), plain,
                                     Qt::AlignHCenter | Qt::AlignVCenter));
  items.push_back(report::field_item(QRect(4400, 7210, 2800, 200), QStringLiteral("WUNVAN"), plain,
                                     Qt::AlignHCenter | Qt::AlignVCenter));
  return items;
}

// Works on a copy of the letterhead, so the caller's page stays unchanged and can be used again.
Letterhead with_notice(const GradeNoticePage& page) {
  Letterhead l = page.head;
  l.number_lines = false;
  l.body = notice_items();
  report::Values& v = l.body_values;
  const QString colon = QStringLiteral(": ");
  // With no person the identity values are blank, without even the colon, though the captions
  // still print because they are fixed text.
  const bool person = page.sic_num != 0;
  v[QStringLiteral("WSIC_NUM")] = person ? colon + QString::number(page.sic_num) : QString();
  v[QStringLiteral("WTC_NUM")] = person ? colon + page.tc_num : QString();
  v[QStringLiteral("WADSOY")] = person ? colon + page.full_name : QString();
  // The cut includes the leading ": ", which leaves 38 characters for the title and 88 for the
  // unit below.
  v[QStringLiteral("WUNV_ADI")] = person ? (colon + page.duty_title).left(40) : QString();
  v[QStringLiteral("WHIZ_ADI")] = person ? (colon + page.cadre_unit).left(90) : QString();
  v[QStringLiteral("WTEXT10")] = page.body.left(1000);
  v[QStringLiteral("WAD")] = page.approver;
  v[QStringLiteral("WUNVAN")] = page.approver_title;
  // Unused lines are set to blank instead of being skipped, so each year and grade field of the
  // table has a value. Lines count from 1 and the vector from 0.
  for (int n = 1; n <= sicilbil_year_lines; ++n) {
    const bool used = n <= int(page.years.size());
    v[QStringLiteral("WYIL%1").arg(n)] = used ? page.years[size_t(n - 1)].year : QString();
    v[QStringLiteral("WNOT%1").arg(n)] = used ? page.years[size_t(n - 1)].grade : QString();
  }
  return l;
}

}  // namespace

// Goes through the same with_notice as the printed page, so the values given here are those the
// page is made from.
report::Values sicilbil_values(const GradeNoticePage& page) { return letterhead_values(with_notice(page)); }

report::Pages prepare_sicilbil_page(const GradeNoticePage& page) { return prepare_letterhead_page(with_notice(page)); }

namespace {

class Sicilbil : public PrintedLetterWindow {
 public:
  explicit Sicilbil(frame::ScreenContext& context)
      : PrintedLetterWindow(QString(32, QLatin1Char(' ')) + QStringLiteral("SİCİL BİLDİRİMİ ( 151 - sicilbil )"), context,
                            QStringLiteral("   BİLGİ"), QStringLiteral("    DÖKÜM")) {
    // The controls must exist before open_values writes to them; open_initials in particular needs
    // the fields that add_initials creates.
    build();
    open_values();
  }

 private:
  // The identity fields and the paragraph fill columns 0 to 2, the initials start at column 3 and
  // the photo sits in column 6. Controls placed with add_row move next_row_ on by themselves;
  // those put on the grid directly need it done by hand.
  void build() {
    QGridLayout* g = grid();
    QWidget* info = data_tab();
    add_registry_number(QStringLiteral("Sicil No .........."), false, [this] { accept_number(); });
    tc_ = line(QStringLiteral("TC_NUM"), 11);
    add_row(QStringLiteral("TC No"), tc_);
    name_ = line(QStringLiteral("ADSOY"), 30);
    add_row(QStringLiteral("Adı Soyadı"), name_, 2);
    title_ = line(QStringLiteral("UNV_ADI"), 100);
    add_row(QStringLiteral("Ünvanı"), title_, 2);
    unit_ = line(QStringLiteral("HIZ_ADI"), 100);
    add_row(QStringLiteral("Birimi"), unit_, 2);
    body_ = new QPlainTextEdit(info);
    body_->setObjectName(QStringLiteral("TEXT1"));
    body_->setMaximumHeight(90);
    body_->setTabChangesFocus(true);
    g->addWidget(body_, next_row_, 0, 2, 3);
    // The paragraph box covers two grid rows, so next_row_ moves past both; otherwise the approver
    // line would land on its lower half.
    next_row_ += 2;
    approver_title_ = line(QStringLiteral("OUNVAN"), 30);
    approver_ = official(QStringLiteral("OAD"), approver_title_);
    // add_row places the caption and the name and returns their row, which puts the title beside
    // them in column 2.
    g->addWidget(approver_title_, add_row(QStringLiteral("Onay ......................."), approver_), 2);
    add_photo(0, 6, 5);
    // The hint and the list span the full width, so they start below the longer of the two blocks.
    // Here both end at 8.
    int row = std::max(next_row_, add_initials(0, 3, QStringLiteral("TARIH"), 12));
    g->addWidget(new QLabel(QStringLiteral(" Dökülmek istenen satırları 1 ile işaretleyin..."), info), row++, 0, 1, 7);
    list_ = new ui::ListBox(info);
    list_->setObjectName(QStringLiteral("FSICLISTE"));
    list_->list()->set_columns({ui::column(QString(), 2, Qt::AlignCenter), ui::column(QStringLiteral("Sicil"), 7, Qt::AlignRight),
                                ui::column(QStringLiteral("UNVAN"), 20), ui::column(QStringLiteral("AD - SOYAD"), 20),
                                ui::column(QStringLiteral("BİRİM"), 20), ui::column(QStringLiteral("YIL"), 5, Qt::AlignRight),
                                ui::column(QStringLiteral("NOT"), 4, Qt::AlignRight),
                                ui::column(QStringLiteral("ORT-NOT"), 7, Qt::AlignRight), ui::column(QStringLiteral("İM"), 3)});
    list_->setMinimumHeight(150);
    // A click toggles the mark in the first column alone, so selecting a row by its other cells
    // leaves the marks as they are.
    connect(list_, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
      if (i.column() == 0) toggle_mark(list_->list()->row_of_index(i));
    });
    list_->installEventFilter(this);
    g->addWidget(list_, row++, 0, 1, 7);
    setMinimumWidth(1100);
  }

  // Space toggles the current row and is consumed here, so the list does not handle the same key
  // as well. Other keys and watched objects go on to the base class.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
      toggle_mark(list_->current_row());
      return true;
    }
    return PrintedLetterWindow::eventFilter(watched, event);
  }

  void open_values() {
    // The queue lives outside this window, so rows left from earlier use must go before make_page
    // or a toggle can read them.
    registers::grade_queue().clear();
    open_initials(QStringLiteral(".../.../") + QString::number(QDate::currentDate().year()));
    // Setting the edit text does not fire the pick handler that copies a title, so the title is
    // looked up and set separately.
    approver_->setEditText(lookups_.code_text(1, 26, 11));
    approver_title_->setText(lookups_.code_text(1, 25, 11));
  }


  // The values must follow the order and number of the columns set in build. Both the first fill
  // and a toggled row use this, so a row looks the same either way.
  static QVariantList shown(const registers::GradeEntry& e) {
    const registers::GradePerson& p = e.person();
    return {QString::number(e.FLG), e.SIC_NUM, p.UNV_ADI, p.AD_SOY, p.HIZ_ADI, e.YIL, e.NOTT,
            QString::number(e.ORT_NOT, 'f', 2), e.IM};
  }

  // Runs after the permission check on the typed number. A number of 0 leaves the person, the list
  // and the queue as they were and just puts the standard paragraph back. In either case text the
  // clerk typed into the paragraph is replaced.
  void accept_number() {
    const qint64 n = sic_num();
    if (n != 0) {
      show_photo(n);
      std::vector<registers::GradeEntry>& queue = registers::grade_queue();
      queue.clear();
      GradeNoticePerson p = read_grade_notice_person(context_.db, lookups_, n);
      // A failed load is reported but not final: the fields and the list are still filled with
      // what came, so they do not keep showing the previous person.
      if (p.code != db::status::ok) ui::message(db::error_message(p.code));
      tc_->setText(p.tc_num);
      name_->setText(p.full_name);
      title_->setText(p.duty_title);
      unit_->setText(p.cadre_unit);
      // The queue takes the grades before the rows are built from it, so a row's id equals its
      // position in the queue. toggle_mark and make_page depend on that.
      queue = std::move(p.grades);
      shown_sic_num_ = n;
      std::vector<QVariantList> rows;
      rows.reserve(queue.size());
      for (const registers::GradeEntry& e : queue) rows.push_back(shown(e));
      list_->list()->set_rows(std::move(rows));
    }
    body_->setPlainText(sicilbil_paragraph);
  }

  // Flips the flag in the queue and redraws that one row. A flag of 1 becomes 0 and any other
  // value becomes 1. Rows or ids out of range, such as -1 when nothing is selected, are ignored.
  void toggle_mark(int row) {
    std::vector<registers::GradeEntry>& queue = registers::grade_queue();
    if (row < 0 || row >= list_->list()->size()) return;
    const int id = list_->list()->row_id(row);
    if (id < 0 || id >= int(queue.size())) return;
    registers::GradeEntry& e = queue[size_t(id)];
    e.FLG = e.FLG == 1 ? 0 : 1;
    list_->list()->replace_row(row, shown(e));
  }

  report::Pages make_page() override {
    GradeNoticePage p;
    p.head.initials_date = initials_date();
    p.head.initials = initials();
    // Completes the letterhead from the lookups and the login state; the initials and their date
    // were taken from the window just before.
    load_letterhead_frame(p.head, lookups_, context_.state);
    // The identity lines are those the window shows, of the number last accepted.
    p.sic_num = sic_num() == 0 ? 0 : shown_sic_num_;
    p.tc_num = tc_->text();
    p.full_name = name_->text();
    p.duty_title = title_->text();
    p.cadre_unit = unit_->text();
    p.body = body_->toPlainText();
    p.approver = approver_->currentText();
    p.approver_title = approver_title_->text();
    const std::vector<registers::GradeEntry>& queue = registers::grade_queue();
    std::vector<const registers::GradeEntry*> in_order;
    // Walks the visible rows, so the years print in the order the list shows them. The pointers
    // lead into the queue, which must not change until marked_years returns.
    for (int r = 0; r < list_->list()->size(); ++r) {
      const int id = list_->list()->row_id(r);
      if (id >= 0 && id < int(queue.size())) in_order.push_back(&queue[size_t(id)]);
    }
    p.years = marked_years(in_order, lookups_);
    return prepare_sicilbil_page(p);
  }

  QLineEdit *tc_ = nullptr, *name_ = nullptr, *title_ = nullptr, *unit_ = nullptr,
            *approver_title_ = nullptr;
  QComboBox* approver_ = nullptr;
  QPlainTextEdit* body_ = nullptr;
  ui::ListBox* list_ = nullptr;
  qint64 shown_sic_num_ = 0;
};

}  // namespace

// Runs modally and returns when the window closes; the window holds a reference to context, which
// must live that long.
void sicilbil(frame::ScreenContext& context) {
  Sicilbil w(context);
  w.exec();
}

}  // namespace letters

/*
 * Builds the one window that serves all three books: a generic register screen with a row of
 * search controls placed above its list. The screen and the declaration's load function share one
 * BookSearch. Radio buttons and the decree kind write into it at once, while the year, number,
 * text and dates are copied when the find button is pressed, just before the reload. The document
 * books also get controls for printing the list and a label preview; the decree book gets a kind
 * filter and the chosen person's photo.
 */
#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "frame/code_lists.h"
#include "letters/books/books.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/controls.h"
#include "platform/report/page_print.h"
#include "platform/ui/prompt.h"

namespace letters::books {

namespace {

// The declaration must exist before the frame's screen, so the holder comes first.
struct DeclHolder {
  explicit DeclHolder(frame::RegisterDecl s) : held(std::move(s)) {}
  frame::RegisterDecl held;
};

// The widgets are children of the screen, which deletes them, so the plain pointers below own
// nothing. Those a book has no use for stay null: place_, sat1_ and sat2_ in the decree book,
// kind_ in the other two.
class BookScreen : private DeclHolder, public frame::RegisterScreen {
 public:
  BookScreen(BookKind book, frame::ScreenContext& c, std::shared_ptr<BookSearch> search)
      : DeclHolder(book_decl(book, c, search)), RegisterScreen(held, c.db, c.state, c.parent), search_(search) {
    const bool decrees = book == BookKind::decrees;
    const QDate today = QDate::currentDate();
    auto* controls = new QHBoxLayout;
    QStringList kinds;
    if (decrees) {
      kinds = {QStringLiteral(" Sıra Num ..........."), QStringLiteral(" Ad Soyad ........."),
               QStringLiteral(" Kayıt Tar ......."), QStringLiteral(" Bu yılın kayıtları")};
    } else {
      kinds = {QStringLiteral(" Sıra Num ......"),
               book == BookKind::incoming ? QStringLiteral(" Gelen Yer .....") : QStringLiteral(" Giden Yer ...."),
               QStringLiteral(" Kayıt Tarihi ... "), QStringLiteral(" Bu yılın kayıtları"),
               book == BookKind::incoming ? QStringLiteral(" Özü ...") : QStringLiteral(" Özü ....")};
    }
    // The decree book starts on the search by registration dates. The others start on 0, for which
    // book_rows returns no rows until a search is chosen.
    search_->kind = decrees ? 3 : 0;
    QGroupBox* group = ui::option_group(this, QStringLiteral("SECO"), kinds, search_->kind,
                                        [this](int k) { search_->kind = k; });
    // Each choice of the decrees' whole year, also of the one already chosen, takes the year in the box.
    if (auto* whole = decrees ? group->findChild<QRadioButton*>(QStringLiteral("SECO_4")) : nullptr)
      connect(whole, &QRadioButton::clicked, this, [this] { search_->whole_year = year_->value(); });
    // The cast is unchecked: it relies on option_group giving its box a QBoxLayout.
    static_cast<QBoxLayout*>(group->layout())->setDirection(QBoxLayout::TopToBottom);
    controls->addWidget(group);

    auto* entries = new QVBoxLayout;
    number_ = entry(QStringLiteral("SIR_NUM"), 6);
    entries->addWidget(number_);
    if (decrees) {
      text_ = entry(QStringLiteral("AD_SOY"), 30);
      entries->addWidget(text_);
    } else {
      place_ = new QComboBox(this);
      place_->setObjectName(book == BookKind::incoming ? QStringLiteral("GEL_YER") : QStringLiteral("GID_YER"));
      place_->setEditable(true);
      place_->lineEdit()->setMaxLength(30);
      // Without code lists the combo has no entries, but a place can still be typed.
      if (c.state.code_lists)
        for (const auto& ch : frame::choices_of(c.state.code_lists->qq(35))) place_->addItem(ch.text);
      // Qt selects the first entry added to an empty combo; this clears it, so that no place is
      // searched for by accident.
      place_->setCurrentIndex(-1);
      entries->addWidget(place_);
    }
    auto* dates = new QHBoxLayout;
    kt1_ = date_box(QStringLiteral("KT1"), today.addDays(-1));
    kt2_ = date_box(QStringLiteral("KT2"), today);
    dates->addWidget(kt1_);
    dates->addWidget(kt2_);
    entries->addLayout(dates);
    if (!decrees) {
      text_ = entry(QStringLiteral("OZ"), 20);
      entries->addWidget(text_);
    }
    controls->addLayout(entries);

    auto* right = new QVBoxLayout;
    if (decrees) {
      auto* kind_row = new QHBoxLayout;
      kind_row->addWidget(new QLabel(QStringLiteral("Tür ....."), this));
      kind_ = new QComboBox(this);
      kind_->setObjectName(QStringLiteral("TUR_ACI"));
      // The blank first entry carries code 0, which book_rows takes as no filter by kind.
      kind_->addItem(QString(), 0);
      if (c.state.code_lists)
        for (const auto& ch : frame::choices_of(c.state.code_lists->qq(44))) kind_->addItem(ch.text, ch.code);
      kind_row->addWidget(kind_, 1);
      auto* code = new QLineEdit(this);
      code->setObjectName(QStringLiteral("KAR_TUR"));
      code->setReadOnly(true);
      code->setMaximumWidth(50);
      kind_row->addWidget(code);
      // The chosen kind filters every later search until another is chosen.
      connect(kind_, &QComboBox::currentIndexChanged, this, [this, code](int i) {
        // Index -1, nothing selected, counts as 0 too, so both cases lift the filter.
        search_->decree_kind = i < 0 ? 0 : kind_->itemData(i).toInt();
        code->setText(search_->decree_kind ? QString::number(search_->decree_kind) : QString());
      });
      right->addLayout(kind_row);
      // The chosen row's person in the photo.
      auto* photo = new ui::PhotoControl(this);
      photo->setObjectName(QStringLiteral("RESIM"));
      photo->setFixedSize(90, 110);
      controls->addWidget(photo);
      // When no record belongs to the current row, as after the list is emptied, the last person's
      // photo must not stay beside it.
      connect(list(), &ui::ListBox::current_row_changed, this, [this, photo](int row) {
        const db::Record* r = record_at(row);
        if (r) photo->show_person(r->value(QStringLiteral("SIC_NUM")).toLongLong());
        else photo->clear_photo();
      });
    }
    auto* year_row = new QHBoxLayout;
    year_row->addWidget(new QLabel(QString::fromUtf8(decrees ? "YIL ......"
                                                     : book == BookKind::incoming ? "YIL ........"
                                                                                  : "YIL ....."),
                                   this));
    year_ = new QSpinBox(this);
    year_->setObjectName(QStringLiteral("BUYIL"));
    year_->setRange(1900, 9999);
    year_->setValue(today.year());
    year_row->addWidget(year_);
    right->addLayout(year_row);
    if (!decrees) {
      // The printed list: every row or a range of serial numbers.
      QGroupBox* print = ui::option_group(this, QStringLiteral("YAZZ"), {QStringLiteral(" Tüm Liste"), QStringLiteral(" Aralık")}, 0,
                                          [this](int k) { print_choice_ = k; });
      right->addWidget(print);
      auto* bounds = new QHBoxLayout;
      sat1_ = entry(QStringLiteral("SAT1"), 6);
      sat2_ = entry(QStringLiteral("SAT2"), 6);
      sat1_->setText(QStringLiteral("0"));
      sat2_->setText(QStringLiteral("0"));
      bounds->addWidget(sat1_);
      bounds->addWidget(sat2_);
      auto* yaz = make_button(QStringLiteral("BYAZ"), QStringLiteral("Yaz"));
      bounds->addWidget(yaz);
      right->addLayout(bounds);
      connect(yaz, &QPushButton::clicked, this, [this, book] { print_list(book); });
    }
    right->addStretch(1);
    controls->addLayout(right);
    if (!decrees) {
      // The last label printed or shown.
      auto* label = new QLabel(this);
      label->setObjectName(QStringLiteral("RESIM"));
      label->setFrameShape(QFrame::Box);
      label->setFixedSize(242, 96);
      controls->addWidget(label, 0, Qt::AlignTop);
    }
    controls->addStretch(1);
    // The base class has already built its layout with the list; index 0 puts the controls above
    // it.
    static_cast<QBoxLayout*>(layout())->insertLayout(0, controls);

    // In the documents books a new year moves the date bounds to the same days of that
    // year; in the decree book it moves nothing.
    if (!decrees)
      connect(year_, &QSpinBox::valueChanged, this, [this](int y) {
        for (ui::DateField* e : {kt1_, kt2_}) {
          const QDate d = e->date();
          if (!d.isValid()) continue;  // blank or no date: left as typed
          QDate moved(y, d.month(), d.day());
          // Only 29 February can fail to exist in another year: 29.02.2024 moved to 2023 becomes
          // 28.02.2023.
          if (!moved.isValid()) moved = QDate(y, d.month(), 28);
          e->set_date(moved);
        }
      });
    if (auto* find = findChild<QPushButton*>(QStringLiteral("BBUL"))) {
      find->setText(QStringLiteral("BUL"));
      // The entries are read when the button is pressed, before the frame's fill.
      QObject::disconnect(find, &QPushButton::clicked, this, nullptr);
      // Connected after the disconnect above, which would otherwise drop this handler too. The
      // frame's own handler has to go, or it would load with the entries of the previous search.
      connect(find, &QPushButton::clicked, this, [this] {
        // Stops before anything is copied, so a date that cannot be read leaves the last search's
        // entries as they were.
        if (!ui::DateField::read_all({kt1_, kt2_})) return;
        search_->year = year_->value();
        search_->number = number_->text().trimmed().toLongLong();
        // Kind 2 searches the place in the document books. The decree book has no place_, so its
        // kind 2 takes the name from text_; kind 5 takes the summary from the same pointer. Kinds
        // that search no text ignore this value.
        search_->text = search_->kind == 2 && place_ ? place_->currentText() : text_->text();
        search_->from = kt1_->date();
        search_->to = kt2_->date();
        reload();
      });
    }
  }

 private:
  // Prints what the list holds now, without a new search: entries changed since the last press of
  // the find button have no effect. A refused range ends here with its message.
  void print_list(BookKind book) {
    const qint64 from = sat1_->text().trimmed().toLongLong(), to = sat2_->text().trimmed().toLongLong();
    if (const QString why = book_print_refusal(from, to); !why.isEmpty()) {
      ui::message(why);
      return;
    }
    report::print_or_report(book_list_pages(book, listed_rows(*this), print_choice_, from, to));
  }

  // The width is the greatest number of characters that can be typed, not a size on the screen.
  QLineEdit* entry(const QString& name, int width) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(width);
    return e;
  }
  ui::DateField* date_box(const QString& name, const QDate& d) { return ui::date_entry(this, name, d); }

  // The same object the declaration's load function holds; replacing the pointer here would cut
  // the screen off from its searches.
  std::shared_ptr<BookSearch> search_;
  QLineEdit* number_ = nullptr;
  // The name in the decree book, the summary in the other two.
  QLineEdit* text_ = nullptr;
  QComboBox* place_ = nullptr;
  QComboBox* kind_ = nullptr;
  ui::DateField *kt1_ = nullptr, *kt2_ = nullptr;
  QSpinBox* year_ = nullptr;
  QLineEdit *sat1_ = nullptr, *sat2_ = nullptr;
  // 1 for the whole list, 2 for the range, 0 while neither has been chosen.
  int print_choice_ = 0;
};

// Every opening gets a fresh BookSearch, so no entry survives from an earlier window. The screen
// lives on the stack, and exec() holds it until it is closed.
void run_book(BookKind book, frame::ScreenContext& c) {
  BookScreen s(book, c, std::make_shared<BookSearch>());
  s.exec();
}

}  // namespace

// Ties each screen name to its book; the number passed along with the context is not used.
void register_screens() {
  frame::register_screen(QStringLiteral("evgel"), [](frame::ScreenContext& c, qint64) { run_book(BookKind::incoming, c); });
  frame::register_screen(QStringLiteral("evgid"), [](frame::ScreenContext& c, qint64) { run_book(BookKind::outgoing, c); });
  frame::register_screen(QStringLiteral("evkar"), [](frame::ScreenContext& c, qint64) { run_book(BookKind::decrees, c); });
}

}  // namespace letters::books

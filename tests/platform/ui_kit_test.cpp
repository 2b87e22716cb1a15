/*
 * Drives real Qt widgets, list models and text formatters, then reads back their texts, pixels,
 * signals and focus. Expected results are either fixed values or come from a second route to the
 * same answer, such as a label drawn in the same font or QDate's own pattern. Each test builds its
 * own objects, but the settings variable in the environment and the installed Qt translators
 * belong to the whole process, so the tests that set them remove them at their end. Focus tests
 * need their window shown and activated before they send events.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTranslator>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QProgressBar>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/text/pictures.h"
#include "platform/ui/drawing.h"
#include "platform/ui/list_box.h"
#include "platform/ui/photo.h"
#include "platform/ui/progress.h"
#include "platform/ui/translations.h"
#include "tests/support/ui_driver.h"

namespace {

TEST(UiPhoto, ShowsThePersonsPhotoOrNothing) {
  QTemporaryDir dir;
  QString ini = dir.path() + "/s.ini";
  qputenv("PERSONEL_SETTINGS", ini.toUtf8());
  {
    // The inner scope matters: QSettings writes its file when it is destroyed, so the folder is on
    // disk before the first path is asked for.
    QSettings s(ini, QSettings::IniFormat);
    s.setValue("personel/photo_folder", dir.path());
  }
  // The number is padded to six digits, 42 giving 000042; one of seven digits is used whole.
  EXPECT_EQ(ui::photo_path(42), dir.path() + "/000042.JPG");
  EXPECT_EQ(ui::photo_path(1234567), dir.path() + "/1234567.JPG") << "long numbers are not cut";
  QImage img(30, 40, QImage::Format_RGB32);
  img.fill(Qt::darkBlue);
  ASSERT_TRUE(img.save(dir.path() + "/000042.JPG", "JPG"));
  ui::PhotoControl photo;
  EXPECT_TRUE(photo.show_person(42));
  EXPECT_FALSE(photo.pixmap().isNull());
  // Asked after a successful show, so the earlier picture has to be cleared and not merely left
  // unreplaced.
  EXPECT_FALSE(photo.show_person(43));
  EXPECT_TRUE(photo.pixmap().isNull()) << "a missing photo leaves the control empty";
  qunsetenv("PERSONEL_SETTINGS");
}

// What is drawn stays and follows the surface's size: a box drawn upwards from
// its base in layout units lands at twice the pixels on a surface twice as big.
TEST(UiDrawing, KeepsItsItemsAndScalesThemWithTheSurface) {
  // A surface of 100 by 50 layout units at 2 pixels each, hence the minimum size of 200 by 100.
  ui::DrawingSurface s(nullptr, 100, 50, 2);
  EXPECT_EQ(s.minimumSize(), QSize(200, 100));
  s.set_pen(Qt::blue);
  // The negative height draws upwards: from the base at 40 the box covers 10 to 40 down and 10 to
  // 30 across.
  s.box(10, 40, 20, -30, QColor(255, 128, 128));
  // The last two numbers are an extent and not an end point, so this line runs level at 45 across
  // the whole width.
  s.line(0, 45, 100, 0);
  ASSERT_EQ(s.items().size(), 2u);
  EXPECT_EQ(s.items()[0].pen, QColor(Qt::blue));
  // The same unit points are sampled at both sizes: (20, 25) inside the box, (20, 5) above it and
  // (50, 45) on the line. At factor 4 the first becomes pixel (80, 100). Nothing is drawn again
  // between the sizes, so the stored items must supply the second picture.
  for (int factor : {2, 4}) {
    s.resize(100 * factor, 50 * factor);
    const QImage img = s.grab().toImage();
    EXPECT_EQ(img.pixelColor(20 * factor, 25 * factor), QColor(255, 128, 128)) << factor;
    EXPECT_NE(img.pixelColor(20 * factor, 5 * factor), QColor(255, 128, 128)) << factor << ": above the box";
    EXPECT_EQ(img.pixelColor(50 * factor, 45 * factor), QColor(Qt::blue)) << factor;
  }
}

TEST(UiProgress, StartsAgainPastItsWrapValue) {
  QProgressBar bar;
  ui::RowProgress p(&bar, 60);
  for (int i = 0; i < 60; ++i) p.step();
  EXPECT_EQ(p.value(), 60);
  // The wrap value itself is shown, and the step after it gives 0 and not 1.
  p.step();
  EXPECT_EQ(p.value(), 0);
}

TEST(UiProgress, AFinishedRunShowsItsBarFullAndKeepsItsValue) {
  QProgressBar bar;
  struct Case {
    int steps, value;
    bool full;
  };
  // A run of 5 fills the bar by bringing the maximum down to 5, not by raising the value. At 61
  // steps the value has wrapped to 0, and like a run without steps it must not count as full; a
  // QProgressBar with a range of 0 to 0 would show as busy.
  const Case cases[] = {{5, 5, true}, {60, 60, true}, {61, 0, false}, {0, 0, false}};
  for (const Case& c : cases) {
    // All cases share one bar, so a new RowProgress has to undo the range and value the last one
    // left. Were the 5 kept, the next run of 60 steps would wrap and not end at 60.
    ui::RowProgress p(&bar, 60);
    for (int i = 0; i < c.steps; ++i) p.step();
    p.finish();
    EXPECT_EQ(bar.value(), c.value) << c.steps;
    EXPECT_EQ(bar.value() == bar.maximum(), c.full) << c.steps;
  }
  ui::restart_range(&bar, 60);
  EXPECT_EQ(bar.maximum(), 60) << "a new run steps over the whole range";
  bar.setValue(7);
  ui::show_run_finished(&bar);
  // Unlike a new RowProgress, this restores the maximum to 60 but leaves the value at 7.
  ui::restart_range(&bar, 60);
  EXPECT_EQ(bar.value(), 7) << "and goes on from where the last one stood";
}

TEST(UiProgress, TheThreeWrapForms) {
  struct Case {
    ui::WrapForm form;
    std::vector<int> values;  // from 0, wrap value 3
  };
  // With wrap value 3 the forms differ in what follows 2. The first turns 3 into 0 at once, so 3
  // is never seen; the second shows 3 and spends a whole step on 0; the third shows 3 and goes
  // straight to 1, so 0 is seen only before the first step.
  const Case cases[] = {
      {ui::WrapForm::add_then_wrap, {1, 2, 0, 1, 2, 0}},
      {ui::WrapForm::wrap_or_add, {1, 2, 3, 0, 1, 2}},
      {ui::WrapForm::wrap_then_add, {1, 2, 3, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    int v = 0;
    for (size_t i = 0; i < c.values.size(); ++i) {
      v = ui::progress_step(v, 3, c.form);
      EXPECT_EQ(v, c.values[i]) << int(c.form) << " step " << i;
    }
  }
}

TEST(UiListModel, PicturesBlanksAndTurkishSort) {
  ui::ListModel m;
  m.set_columns({{"Ad", 10}, {"Sicil", 6, Qt::AlignRight, "n6b"}, {"Tarih", 10, Qt::AlignLeft, "d06"}});
  m.set_rows({{QString("Demir"), qint64(0), QDate(2024, 3, 5)},
              {QString("Çelik"), qint64(12), QDate()},
              {QString("Cem"), qint64(7), QDate(2023, 1, 1)}});
  EXPECT_EQ(m.display_text(0, 1), "") << "blank for zero";
  EXPECT_EQ(m.display_text(1, 1), "12");
  EXPECT_EQ(m.display_text(0, 2), "05/03/2024");
  EXPECT_EQ(m.display_text(1, 2), "");
  // Plain code order would put Çelik after Demir; the Turkish alphabet has Ç between C and D.
  m.sort(0);
  QStringList order;
  for (int i = 0; i < m.size(); ++i) order << m.row(i)[0].toString();
  EXPECT_EQ(order, (QStringList{"Cem", "Çelik", "Demir"}));
  EXPECT_EQ(m.row_id(1), 1) << "a row keeps its id through sorting";
  // Demir comes first because its stored 0 is the least of 0, 7 and 12, though the cell is shown
  // blank.
  m.sort(1);
  EXPECT_EQ(m.row(0)[0].toString(), "Demir");
  m.sort(2);
  order.clear();
  for (int i = 0; i < m.size(); ++i) order << m.row(i)[0].toString();
  EXPECT_EQ(order, (QStringList{"Çelik", "Cem", "Demir"})) << "an empty date sorts first";
}

// A column holding texts and numbers, and a row shorter than the columns, still sort.
TEST(UiListModel, SortsMixedAndShortRows) {
  ui::ListModel m;
  m.set_columns({{"Ad", 10}, {"Kod", 6}});
  // The row without a second cell sorts first, and the text "2" goes before the number 3, so a
  // column of mixed types still gets one order.
  m.set_rows({{QString("b"), qint64(3)}, {QString("a"), QString("2")}, {QString("c")}});
  m.sort(1);
  QStringList order;
  for (int i = 0; i < m.size(); ++i) order << m.row(i)[0].toString();
  EXPECT_EQ(order, (QStringList{"c", "a", "b"}));
}

// Every way of choosing a row reports it once, and the handler already reads
// the new row as current: a mouse press makes a row current before it selects it.
TEST(UiListBox, ClickKeyAndProgramChoiceFireTheSameHandlerOnce) {
  // The flat list and the tree go through the same steps, because row numbers must mean the same
  // in both.
  for (bool tree : {false, true}) {
    ui::ListBox list;
    list.list()->set_columns({{"Kod", 6}, {"Ad", 20}});
    std::vector<QVariantList> rows;
    for (int i = 0; i < 6; ++i) rows.push_back({i, QStringLiteral("Satır %1").arg(i)});
    std::vector<int> levels;
    // One depth for each row: rows 0 and 3 are tops with two rows under each. The depth goes from
    // 0 to 2 without a 1 between, which the model has to accept.
    if (tree) levels = {0, 2, 2, 0, 2, 2};
    list.list()->set_rows(rows, levels);
    // Rows under a closed parent are not visible, so the clicks on rows 1, 2 and 4 need the tree
    // open.
    list.expandAll();
    list.resize(400, 300);
    list.show();
    std::vector<std::pair<int, int>> seen;  // (signalled row, current_row() inside the handler)
    // Reading current_row() inside the handler is the point: a pair such as (2, 2) shows that the
    // new row was already current when the signal came.
    QObject::connect(&list, &ui::ListBox::current_row_changed, [&](int r) { seen.push_back({r, list.current_row()}); });
    std::vector<int> activated;
    QObject::connect(&list, &ui::ListBox::row_activated, [&](int r) { activated.push_back(r); });
    using Seen = std::vector<std::pair<int, int>>;
    const char* shape = tree ? "tree" : "flat";

    testing_support::click_row(&list, 2);
    EXPECT_EQ(seen, (Seen{{2, 2}})) << shape;
    EXPECT_EQ(list.current_row(), 2) << shape;
    testing_support::click_row(&list, 2);
    EXPECT_EQ(seen.size(), 1u) << "the same row again is no change: " << shape;
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(seen.back(), (std::pair{3, 3})) << shape;
    list.select_row(5);
    EXPECT_EQ(seen.back(), (std::pair{5, 5})) << shape;
    testing_support::click_row(&list, 1);
    EXPECT_EQ(seen.back(), (std::pair{1, 1})) << shape;
    // Four changes so far: the click on 2, the key to 3, the program's choice of 5 and the click
    // on 1. The repeated click on 2 added none.
    EXPECT_EQ(seen.size(), 4u) << shape;
    testing_support::double_click_row(&list, 4);
    EXPECT_EQ(seen.back(), (std::pair{4, 4})) << shape;
    EXPECT_EQ(activated, std::vector<int>{4}) << shape;

    // Rows read anew lose the selection; choosing the same position reports again.
    list.list()->set_rows(rows, levels);
    EXPECT_EQ(list.current_row(), -1) << shape;
    // Counted after the rows were replaced, so a report caused by losing the selection is not
    // mixed up with the one from select_row.
    const size_t before = seen.size();
    list.select_row(4);
    EXPECT_EQ(seen.size(), before + 1) << shape;
    EXPECT_EQ(list.current_row(), 4) << shape;
  }
}

namespace {
// The rows of pixels of `image` that hold ink (anything clearly darker than the background).
std::pair<int, int> ink_rows(const QImage& image) {
  const QRgb background = image.pixel(image.width() - 1, image.height() / 2);
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) + 80 < qGray(background)) {
        if (first < 0) first = y;
        last = y;
        // Leaves only the scan across: one dark pixel settles this row, and the next rows are
        // still searched so that the last one is found.
        break;
      }
  return {first, last};
}
}  // namespace

// The marks of Ö, Ü, Ğ, İ, Ş and Ç survive in a list row as they do in a label.
TEST(UiListBox, TurkishCapitalsAreNotCutInARow) {
  const QString text = QStringLiteral("ÖÜĞİŞÇ");
  struct Case {
    const char* family;  // empty: the program's own font
    int points;
  };
  const Case cases[] = {{"", 0}, {"", 14}, {"DejaVu Sans", 9}, {"DejaVu Sans", 12}, {"Liberation Sans", 10}, {"Liberation Serif", 11}};
  // Each font draws the same text in a list row and in a label with room to spare, and the heights
  // of the two inks are compared. An empty family or a size of 0 keeps what the application font
  // has.
  for (const Case& c : cases) {
    QFont font = QApplication::font();
    if (*c.family) font.setFamily(QString::fromLatin1(c.family));
    if (c.points) font.setPointSize(c.points);
    const std::string label_text = std::string(*c.family ? c.family : "application font") + " " + std::to_string(c.points);

    ui::ListBox list;
    list.setFont(font);
    list.setAlternatingRowColors(false);
    list.header()->hide();
    list.list()->set_columns({{"Ad", 20}});
    list.list()->set_rows({{text}, {text}});
    list.resize(400, 200);
    list.show();
    // Lets the list finish its layout before the row's rectangle is asked for.
    QApplication::processEvents();
    const QRect row = list.visualRect(list.list()->index_of_row(0));
    // visualRect answers in the viewport's coordinates, so the viewport is grabbed and not the
    // list with its frame.
    const QImage in_row = list.viewport()->grab(QRect(0, row.top(), row.width(), row.height())).toImage();

    QLabel reference(text);
    reference.setFont(font);
    // The wide margin keeps the accents off the label's edges, so its ink is a full measure, and
    // leaves plain background at the right where ink_rows takes its sample.
    reference.setContentsMargins(20, 20, 20, 20);
    reference.setAutoFillBackground(true);
    reference.adjustSize();
    const QImage in_label = reference.grab().toImage();

    const auto [row_top, row_bottom] = ink_rows(in_row);
    const auto [label_top, label_bottom] = ink_rows(in_label);
    // Without these two checks a pair of blank pictures would agree, as -1 less -1 is 0 on both
    // sides.
    ASSERT_GE(label_top, 0) << label_text;
    ASSERT_GE(row_top, 0) << label_text;
    // Ink on the very first or last pixel line may have been cut there, so at least one free line
    // is required at each end.
    EXPECT_GT(row_top, 0) << "the marks reach the row's top edge: " << label_text;
    EXPECT_LT(row_bottom, in_row.height() - 1) << "the letters reach the row's bottom edge: " << label_text;
    EXPECT_NEAR(row_bottom - row_top, label_bottom - label_top, 1) << "the row shows all the ink a label does: " << label_text;
    EXPECT_GE(row.height(), ui::ListBox::row_height_for(font)) << label_text;
  }
}

// Qt's own dialogs, as the program starts them, in Turkish.
TEST(UiTranslations, QtsOwnButtonsAndFileDialogSpeakTurkish) {
  ASSERT_TRUE(ui::install_qt_translations()) << "qtbase_tr.qm in " << ui::qt_translations_folder().toStdString()
                                             << " (scripts/setup installs qt6-translations-l10n)";
  QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // The ampersand only marks the shortcut letter and can sit anywhere in the text, so it is
  // removed before comparing.
  EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text().remove('&'), "İptal");
  EXPECT_EQ(box.button(QDialogButtonBox::Ok)->text().remove('&'), "Tamam");

  QTemporaryDir dir;
  QFileDialog files(nullptr, QStringLiteral("Dosya Seçimi"), dir.path());
  // A native dialog would be drawn by the platform with its own texts; Qt's own one has a button
  // box that findChild can reach and takes its words from the translator.
  files.setOption(QFileDialog::DontUseNativeDialog);
  files.setAcceptMode(QFileDialog::AcceptOpen);
  files.resize(720, 460);
  files.show();
  QApplication::processEvents();
  auto* buttons = files.findChild<QDialogButtonBox*>();
  ASSERT_TRUE(buttons);
  QStringList texts;
  for (auto* b : buttons->buttons()) texts << b->text().remove('&');
  EXPECT_TRUE(texts.contains("İptal")) << texts.join("|").toStdString();
  EXPECT_FALSE(texts.contains("Cancel")) << texts.join("|").toStdString();
  EXPECT_FALSE(texts.contains("Open")) << texts.join("|").toStdString();
  testing_support::kept_screenshot(&files, "file_dialog.png");

  // Other tests of this program see Qt's texts as they were.
  for (auto* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    // Taken out of the application before it is deleted. The loop runs over a list collected
    // beforehand, so deleting a translator does not disturb it.
    QCoreApplication::removeTranslator(t);
    delete t;
  }
}

// The cases tell the marks apart: with a final b zero is blank (n6b gives "", n6 gives 0), a
// leading 0 pads (42 under n06 gives 000042, 5 March under d06 gives 05/03/2024), and s3 cuts
// Ankara to Ank. An invalid date is written as an empty text.
TEST(TextPictures, FormatNumbersDatesAndTexts) {
  struct Case {
    QVariant v;
    const char* picture;
    const char* out;
  } cases[] = {
      {qint64(42), "n6b", "42"},         {qint64(0), "n6b", ""},      {qint64(0), "n6", "0"},
      {qint64(42), "n06", "000042"},     {12.5, "n8.2", "12.50"},     {QDate(2024, 3, 5), "d6", "5/3/2024"},
      {QDate(2024, 3, 5), "d06", "05/03/2024"}, {QDate(), "d06", ""}, {QString("Ankara"), "s3", "Ank"},
      {QDate(1999, 12, 31), "d6", "31/12/1999"}, {QDate(2024, 3, 5), "@D", "05.03.2024"},
      {QDate(999, 1, 2), "d06", "02/01/0999"},   {QDate(2024, 3, 15), "d6", "15/3/2024"},
  };
  for (const auto& c : cases) EXPECT_EQ(text::format_picture(c.v, c.picture), c.out) << c.picture;
}

// Lists write their dates without parsing a picture each time; they must write what the picture does.
TEST(TextPictures, DirectDateFormattersWriteWhatThePicturesWrite) {
  // The invalid date at the end belongs here too: the direct writers must give the same empty text
  // for it as the pictures do.
  for (const QDate& d : {QDate(2024, 3, 5), QDate(1999, 12, 31), QDate(2000, 10, 1), QDate(999, 1, 2), QDate()}) {
    EXPECT_EQ(text::day_month_year(d), text::format_picture(d, "d06")) << d.toString().toStdString();
    EXPECT_EQ(text::short_day_month_year(d), text::format_picture(d, "d6")) << d.toString().toStdString();
  }
}

// Every screen, sheet and page writes its dates through these writers: each must write what
// the date's own pattern writes, for any year.
TEST(TextPictures, DateWritersWriteWhatTheirPatternsWrite) {
  // Pairs a writer with the pattern it stands for. QDate::toString supplies the expected text, so
  // a new writer needs just one more line in the table. The years 999 and 12345 have fewer and
  // more digits than the pattern's four.
  struct Writer {
    QString (*write)(const QDate&);
    const char* pattern;
  };
  const Writer writers[] = {{text::day_month_year, "dd/MM/yyyy"},
                            {text::short_day_month_year, "d/M/yyyy"},
                            {text::dotted_day_month_year, "dd.MM.yyyy"},
                            {text::short_dotted_day_month_year, "d.M.yyyy"}};
  for (const Writer& w : writers)
    for (const QDate& d : {QDate(2024, 3, 5), QDate(1999, 12, 31), QDate(2000, 10, 1), QDate(999, 1, 2),
                           QDate(12345, 6, 7), QDate()})
      EXPECT_EQ(w.write(d), d.toString(QString::fromLatin1(w.pattern))) << w.pattern << " " << d.toString().toStdString();
}

}  // namespace

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/screen.h"

namespace {
TEST(UiScreen, UpAndDownMoveBetweenEntries) {
  ui::Screen s("Deneme ( 1 - deneme )");
  auto* layout = new QVBoxLayout(&s);
  QLineEdit* e[3];
  // The loop variable is a reference to the pointer, so each new entry is stored in the array as
  // well as laid out; the screen is its parent and deletes it.
  for (auto*& x : e) layout->addWidget(x = new QLineEdit(&s));
  s.show();
  // Qt gives keyboard focus only within the active window, so without this the hasFocus checks
  // could fail whatever the keys do.
  QApplication::setActiveWindow(&s);
  e[0]->setFocus();
  QApplication::processEvents();
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  // sendEvent returns after the event has been handled, so the focus can be checked on the next
  // line.
  QApplication::sendEvent(e[0], &down);
  EXPECT_TRUE(e[1]->hasFocus());
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(e[1], &up);
  EXPECT_TRUE(e[0]->hasFocus());
  // The title's closing blank does not double the one before IEDS, while the run of three blanks
  // inside it is kept.
  EXPECT_EQ(ui::record_title("ASKERLİK   LİSTESİ ( 219 - asker ) ", "1101"), "ASKERLİK   LİSTESİ ( 219 - asker ) IEDS:1101");
}

// The wheel over a long form scrolls it; a drop list, number or date under the pointer
// keeps its value unless the clerk picked it first.
TEST(UiScreen, TheWheelChangesOnlyTheControlThatHasTheFocus) {
  ui::Screen s("Deneme ( 1 - deneme )");
  auto* layout = new QVBoxLayout(&s);
  // Forty entries before and forty after the three controls make the form too tall to fit, so
  // there is something to scroll.
  for (int i = 0; i < 40; ++i) layout->addWidget(new QLineEdit(&s));
  auto* combo = new QComboBox(&s);
  combo->addItems({"Genel Sekreter", "Hukuk Müşaviri", "Rektör Yardımcısı"});
  // Starting on the middle item leaves room both ways, as does the 5 in the number below, so a
  // value that stays put was not simply stopped at the end of its range.
  combo->setCurrentIndex(1);
  auto* spin = new QSpinBox(&s);
  spin->setValue(5);
  auto* date = new QDateEdit(QDate(2028, 3, 20), &s);
  for (QWidget* w : std::initializer_list<QWidget*>{combo, spin, date}) layout->addWidget(w);
  for (int i = 0; i < 40; ++i) layout->addWidget(new QLineEdit(&s));
  s.add_accept_row(layout);
  s.show();
  QApplication::setActiveWindow(&s);
  QApplication::processEvents();
  auto* area = s.findChild<QScrollArea*>();
  ASSERT_NE(area, nullptr) << "the form is taller than the screen";
  // QSpinBox and QDateEdit both derive from QAbstractSpinBox, which makes the cast valid for them;
  // a control of another kind added to the loops needs its own branch.
  const auto value = [&](QWidget* w) -> QString {
    if (w == combo) return combo->currentText();
    return static_cast<QAbstractSpinBox*>(w)->text();
  };
  const auto wheel = [](QWidget* w) {
    // An angle of -120 is one notch of an ordinary wheel turned towards the user, which scrolls
    // down.
    QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
  };
  for (QWidget* w : std::initializer_list<QWidget*>{combo, spin, date}) {
    // The focus goes to the button first, since the round before left it on a control. The bar is
    // reset after that, because moving the focus may itself scroll, and the check below must see
    // only the wheel's effect.
    s.findChild<QPushButton*>("BKABUL")->setFocus();
    area->verticalScrollBar()->setValue(0);
    const QString before = value(w);
    wheel(w);
    EXPECT_EQ(value(w), before) << w->metaObject()->className();
    EXPECT_GT(area->verticalScrollBar()->value(), 0) << "the form scrolls instead";
    w->setFocus();
    ASSERT_TRUE(w->hasFocus());
    // The same notch again, so the focus is the only difference between a value that stays and one
    // that changes.
    wheel(w);
    EXPECT_NE(value(w), before) << "a picked control takes the wheel: " << w->metaObject()->className();
  }
}

// A NUL or a lone surrogate half pasted into an entry of a screen leaves it at once, the rest
// and a whole surrogate pair stay, and the cursor stays where the paste ended.
TEST(UiScreen, EntriesDropWhatNoEngineStoresAlike) {
  ui::Screen s("Deneme ( 1 - deneme )");
  auto* layout = new QVBoxLayout(&s);
  auto* line = new QLineEdit(&s);
  auto* memo = new QPlainTextEdit(&s);
  auto* combo = new QComboBox(&s);
  combo->setEditable(true);
  layout->addWidget(line);
  layout->addWidget(memo);
  layout->addWidget(combo);
  s.show();
  // One character outside the basic plane, which QString keeps as two halves, so it adds 2 to
  // size().
  const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
  // Three units have to go: the NUL, a high half followed by a blank, and a low half after a
  // letter. The last stands directly before the whole pair, so a filter must match halves in order
  // and not just drop neighbours.
  const QString pasted = QString("Ay") + QChar(0) + "şe" + QChar(0xD800) + " Işık" + QChar(0xDC01) + pair;
  const QString kept = "Ayşe Işık" + pair;
  line->insert(pasted);
  EXPECT_EQ(line->text(), kept);
  // The pasted text was three units longer than what is kept, so the cursor has to move back by
  // those three to stay at the end.
  EXPECT_EQ(line->cursorPosition(), kept.size());
  memo->insertPlainText(pasted);
  EXPECT_EQ(memo->toPlainText(), kept);
  // An editable drop list types through a line edit of its own, which must be filtered like the
  // entries placed directly on the screen.
  combo->lineEdit()->insert(pasted);
  EXPECT_EQ(combo->currentText(), kept);
}

}  // namespace

#pragma once
// Small controls that many screens build the same way.
#include <QDate>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <functional>
#include <QList>

class QComboBox;
class QGroupBox;
class QIcon;
class QWidget;

namespace ui {

// The one entry of a date. It shows its date in the screen's picture ("dd/MM/yyyy"
// unless the screen names another separator), takes digits, "." and "/" only, and
// gives its caller a QDate: no screen reads a date out of the text itself. Text that
// is no date (31.02.2026) is never turned into another date: `read` refuses it.
class DateField : public QLineEdit {
  Q_OBJECT
 public:
  DateField(QWidget* parent, const QString& use_label, const QDate& initial = {}, const QString& caption = {},
            QChar separator = QLatin1Char('/'));

  // What the messages call the field ("Başlangıç Tarihi"; "Tarih" unless given).
  void set_caption(const QString& caption) { caption_ = caption; }
  const QString& caption() const { return caption_; }

  void set_date(const QDate& d);
  // The date held: none when blank, and none when the text is no date.
  QDate date() const;
  // Blank or a real date.
  bool holds_date() const;
  // The date held (none when blank); false, with "Tarih hatalı : " + caption said and
  // the focus back here, when the text is no date.
  bool read(QDate* d);
  // "Tarih hatalı : " + caption when the text is no date; empty when blank or a date.
  QString problem() const;
  // read over each field in turn: false at the first that holds no date.
  static bool read_all(const QList<DateField*>& fields);

 signals:
  // The text now holds another real date, or became blank (an invalid QDate).
  void date_changed(const QDate& d);

 private:
  QString caption_;
  QChar separator_;
  QDate last_;
};

// Both ends of a period, each read as DateField::read does; then false with
// `end_before_start` said (focus on `to`) when both are dates and the end lies
// before the start.
bool read_period(DateField* from, DateField* to, QDate* start, QDate* end,
                 const QString& end_before_start = QStringLiteral("Tarih1, tarih2 den büyük olamaz.."));

// The text of the control with this use label below `root`: an entry, a drop
// list's entry or a multi-line text (empty when there is none), and setting it.
QString control_text(const QWidget* root, const QString& use_label);
void set_control_text(QWidget* root, const QString& use_label, const QString& value);

// An entry that takes up to `digits` digits, as wide as they need.
QLineEdit* digits_entry(QWidget* parent, const QString& use_label, int digits);

// A prompt without its leader dots ("Mem. Giriş Tar. ...." -> "Mem. Giriş Tar."), as
// a message names the field.
QString prompt_caption(const QString& prompt);

// A DateField starting at `initial` (the shorter way many screens make one).
DateField* date_entry(QWidget* parent, const QString& use_label, const QDate& initial);
// Makes an entry wide enough for a whole date.
void fit_date(QLineEdit* e);
// The date a DateField holds, as DateField::read with `caption` naming it.
bool read_date_entry(DateField* e, const QString& caption, QDate* date);

// The person finder's picture: a head and shoulders.
QIcon person_icon();

// A read-only number display (a count, a page number) `digits` wide, right-aligned.
QLineEdit* count_display(QWidget* parent, const QString& use_label, int digits, const QString& text = {});

// A row of option buttons named button_prefix + number (1 based; the prefix is
// use_label + "_" when empty); `chosen` gets the number of the button turned on.
QGroupBox* option_group(QWidget* parent, const QString& use_label, const QStringList& texts, int initial,
                        std::function<void(int)> chosen, const QString& button_prefix = {});

// The date entries of the screens' filters, all DateFields:
// - one starting at `d` (blank for none);
DateField* date_picker(QWidget* parent, const QString& use_label, const QDate& d);
QDate picked_date(const DateField* e);  // its date; none when blank or no date
// - one starting with `text` as typed, so a filter can refuse a text that is no date.
DateField* typed_date_entry(QWidget* parent, const QString& use_label, const QString& text);

// The code a drop list's chosen entry carries, 0 when nothing is chosen.
int chosen_code(const QComboBox* drop);

}  // namespace ui

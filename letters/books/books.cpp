/*
 * Holds what the three books share and where they part: their tables, the numbering, the row
 * stamps, the search query and the declaration that tells the generic register screen its columns,
 * fields, checks and buttons. A search goes from the screen through the shared BookSearch to the
 * declaration's load function, which has book_rows read one year's records. A new record gets its
 * date and number from init_new, its final year from before_write and its stamp from before_add.
 * next_after_add then prepares the record that follows. The functions given to the declaration
 * keep references into the screen's context, which must outlive them.
 */
#include "letters/books/books.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTime>
#include <QTimer>

#include "platform/text/text_utils.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/session_values.h"
#include "person/person_register.h"
#include "platform/text/day_numbers.h"
#include "platform/text/turkish.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "platform/report/page_print.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace letters::books {

namespace {

// Meaningful for the two document books only; the decree book gets the outgoing column's name too,
// and its branches do not use it.
QString place_column(BookKind book) {
  return book == BookKind::incoming ? QStringLiteral("GEL_YER") : QStringLiteral("GID_YER");
}

// Reaching the end of the data is reported as ok, so any other code is a real failure. Rows read
// before a failure are still returned; the caller must look at the code to know whether the list
// is complete.
std::vector<db::Record> read_all(db::Database& db, const db::TableDef& t, const QString& tail, const db::Binds& binds,
                                 int* code) {
  std::vector<db::Record> out;
  db::Cursor c = db.stream_select(t, tail, binds);
  db::Record r;
  int st;
  while ((st = c.next(r)) == db::status::ok) out.push_back(std::move(r));
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

}  // namespace

const db::TableDef& table_of(BookKind book) {
  switch (book) {
    case BookKind::incoming: return schema::Fevgel::def();
    case BookKind::outgoing: return schema::Fevgid::def();
    case BookKind::decrees: break;
  }
  return schema::Fevkar::def();
}

// Numbers run separately within each registration year: with 41 as the year's highest the answer
// is 42. Nothing is reserved by asking, and the form lets the number be changed.
qint64 propose_number(db::Database& db, BookKind book, int year, int* code) {
  const QVariant v = db.value(QStringLiteral("SELECT MAX(SIR_NUM) FROM %1 WHERE KAY_YIL = :y").arg(db.table_ref(table_of(book))),
                              {{QStringLiteral(":y"), year}}, code);
  // MAX over no rows gives NULL, so the first record of a year gets 1.
  return v.isNull() ? 1 : v.toLongLong() + 1;
}

// The day number's digits followed by those of the hundredths since midnight, without padding:
// 08:00:01.23 contributes 2880123.
QString book_stamp(const QDate& day, int hundredths) {
  return QString::number(text::day_number(day)) + QString::number(hundredths);
}

QString next_book_stamp() {
  // Two rows saved within one hundredth of a second would share a stamp, the
  // row's identity; the later one takes the next hundredth.
  static QDate last_day;
  // Kept for the life of the program, so the stamps of all three books come from one sequence.
  static int last = -1;
  const QDate today = QDate::currentDate();
  int now = QTime::currentTime().msecsSinceStartOfDay() / 10;
  // A second save at 2880123 gets 2880124, and a third in the same hundredth 2880125. The
  // comparison also covers a clock set back during the day. On another day the time is taken as it
  // is.
  if (today == last_day && now <= last) now = last + 1;
  last_day = today;
  last = now;
  return book_stamp(today, now);
}

// Kind 1 searches the serial number, 2 the place or the decree's name, 3 a range of registration
// dates, 4 the whole year and 5 the summary. The conditions are added to one WHERE text, with the
// typed values passed as binds.
std::vector<db::Record> book_rows(db::Database& db, BookKind book, const BookSearch& s, int* code) {
  if (code) *code = db::status::ok;
  const bool decrees = book == BookKind::decrees;
  // With no search chosen, or one the book lacks, the answer is an empty list with an ok code and
  // no query is run. Decrees have no summary search, so they stop at 4.
  if (s.kind < 1 || s.kind > (decrees ? 4 : 5)) return {};
  db::Binds binds{{QStringLiteral(":y"), s.year}};
  // The year holds for every kind of search, dates included: a range from 20 December 2023 to 10
  // January 2024 with year 2023 gives the December rows only.
  QString where = QStringLiteral("WHERE KAY_YIL = :y");
  QString order = decrees ? QStringLiteral(" ORDER BY KAY_TAR NULLS FIRST, SIR_NUM") : QStringLiteral(" ORDER BY SIR_NUM");
  const QString typed = text::clip_white(s.text);
  switch (s.kind) {
    case 1:
      where += QStringLiteral(" AND SIR_NUM = :n");
      binds.emplace_back(QStringLiteral(":n"), s.number);
      break;
    case 2:
      // Leaves only the year, and the decree kind if one is set, in the query; the name is tested
      // after the rows are read.
      if (decrees) break;  // the name is compared in Turkish upper case below
      [[fallthrough]];
    case 5: {
      // Only the document books come this far, with the place for kind 2 and the summary for kind
      // 5. The column name is put into the text directly, which is possible because it comes from
      // this code and not from the user.
      const QString column = s.kind == 2 ? place_column(book) : QStringLiteral("OZ");
      // Typed texts are literal prefixes: a quote, "%" or "_" is only a letter.
      where += QStringLiteral(" AND %1 LIKE :p ESCAPE '!'").arg(column);
      // The pattern and the ESCAPE '!' above belong together; changing the escape letter in one
      // place alone would break the search.
      binds.emplace_back(QStringLiteral(":p"), frame::prefix_like_pattern(typed));
      // Incoming documents are sorted by the column searched, so equal places stand together;
      // outgoing ones stay in number order.
      if (book == BookKind::incoming) order = QStringLiteral(" ORDER BY %1, SIR_NUM").arg(column);
      break;
    }
    case 3:
      where += QStringLiteral(" AND KAY_TAR >= :a AND KAY_TAR <= :b");
      // Both ends are included, so the same day twice finds that day. Rows without a registration
      // date fail the comparison and are left out.
      binds.emplace_back(QStringLiteral(":a"), s.from);
      binds.emplace_back(QStringLiteral(":b"), s.to);
      break;
    case 4:
      // For the document books the year condition alone already gives the whole year.
      if (!decrees) break;
      where += QStringLiteral(" AND KAY_TAR >= :a AND KAY_TAR <= :b");
      // The year taken when the whole-year button was last clicked; 0 means it was not, and the
      // search's own year is used instead.
      binds.emplace_back(QStringLiteral(":a"), QDate(s.whole_year ? s.whole_year : s.year, 1, 1));
      binds.emplace_back(QStringLiteral(":b"), QDate(s.whole_year ? s.whole_year : s.year, 12, 31));
      break;
    default: break;
  }
  // Narrows whichever search was chosen; it is not a search of its own.
  if (decrees && s.decree_kind != 0) {
    where += QStringLiteral(" AND KAR_TUR = :t");
    binds.emplace_back(QStringLiteral(":t"), s.decree_kind);
  }
  std::vector<db::Record> rows = read_all(db, table_of(book), where + order, binds, code);
  if (decrees && s.kind == 2) {
    // The stored name is raised by Turkish rules, where i becomes İ and ı becomes I, which a plain
    // comparison in the query need not follow. An empty text is a prefix of every name and keeps
    // all rows.
    std::erase_if(rows, [&](const db::Record& r) {
      return !text::turkish_upper(r.value(QStringLiteral("AD_SOY")).toString()).startsWith(typed);
    });
  }
  return rows;
}

// ---------------------------------------------------------------- the declarations

namespace {

struct Texts {
  const char* title;
  const char* form_title;
  const char* place_radio;
  const char* summary_radio;
  const char* year_caption;
};

Texts texts_of(BookKind book) {
  switch (book) {
    case BookKind::incoming:
      return {"   GELEN EVRAK DEFTERİ ( 141 - evgel )", "GELEN EVRAK KAYDI", " Gelen Yer .....", " Özü ...",
              "YIL ........"};
    case BookKind::outgoing:
      return {"     GİDEN EVRAK DEFTERİ ( 142 - evgid )", "         GİDEN EVRAK KAYDI", " Giden Yer ....", " Özü ....",
              "YIL ....."};
    case BookKind::decrees: break;
  }
  return {"     KARARNAME DEFTERİ ( 143 - evkar )", "KARARNAME KAYDI", " Ad Soyad .........", "", "YIL ......"};
}

int rights_group_of(BookKind book) {
  switch (book) {
    case BookKind::incoming: return incoming_rights_group;
    case BookKind::outgoing: return outgoing_rights_group;
    case BookKind::decrees: break;
  }
  return decrees_rights_group;
}

// Given to the declaration as its change_key. Each case has to name a key of the table that
// table_of returns for the same book.
QString stamp_key(BookKind book) {
  switch (book) {
    case BookKind::incoming: return QStringLiteral("FEVGEL_K2");
    case BookKind::outgoing: return QStringLiteral("FEVGID_K2");
    case BookKind::decrees: break;
  }
  return QStringLiteral("FEVKAR_K2");
}

// Gives no choices when the login carries no code lists; the forms then open with empty lists.
std::vector<frame::Choice> code_choices(const frame::LoginState& state, int list) {
  if (!state.code_lists) return {};
  return frame::choices_of(state.code_lists->qq(list));
}

// The decree kinds' texts by code, from the login's list: no query per row.
std::function<QString(int)> kind_texts(const frame::LoginState& state) {
  // Held by a shared pointer, so copies of the returned function use one map. If a code comes
  // twice, emplace keeps the first text.
  auto texts = std::make_shared<std::map<int, QString>>();
  for (const auto& ch : code_choices(state, 44)) texts->emplace(ch.code.toInt(), ch.text);
  return [texts](int k) {
    const auto at = texts->find(k);
    // Code 0, which stands for no kind, and codes missing from the list both give an empty text.
    return k == 0 || at == texts->end() ? QString() : at->second;
  };
}

// The form being shown, so a failed add can put the cursor back on the number.
struct FormHolder {
  // Set by decorate_form and read by add_failure, which is not handed the form itself. Null while
  // no form is open.
  frame::RegisterForm* form = nullptr;
  qint64 last_added = 0;
};

// The label's part of its page, scaled to the picture beside the list.
void show_label(QLabel& picture, const report::Pages& label) {
  const report::PageSetup& setup = label.setup;
  // The label is printed at the corner of the page's body, so its rectangle is moved by the
  // margins before it is looked for on the whole page.
  const QRect area = book_label_area().translated(setup.body().topLeft());
  // Divided as a double, since whole numbers would give 0: a picture 240 wide over an area of 3600
  // gives one fifteenth, and the label's height of 1400 becomes 93.
  const double scale = double(picture.contentsRect().width()) / area.width();
  const QSize page(int(setup.size().width() * scale), int(setup.size().height() * scale));
  // The whole page is drawn at the reduced size first; the label is then cut out with the same
  // scale.
  const QImage image = report::page_image(label, 0, page);
  picture.setPixmap(QPixmap::fromImage(image.copy(QRectF(area.x() * scale, area.y() * scale, area.width() * scale,
                                                         area.height() * scale).toRect())));
}

// A timer of zero fires once the current event has been handled, so this focus comes after any
// that the running code still sets. The widget is also the timer's context: if it is destroyed
// first, the call is dropped.
void focus_later(QWidget* w) {
  if (w) QTimer::singleShot(0, w, [w] { w->setFocus(); });
}

}  // namespace

// Fills in what the books have in common, then the columns, fields and checks of the one asked
// for, then the buttons and the steps around saving. The functions stored here run later, so they
// hold shared pointers to the search and the form holder, and plain references to the database and
// login state.
frame::RegisterDecl book_decl(BookKind book, frame::ScreenContext& context, std::shared_ptr<BookSearch> search) {
  using ui::column;
  const Texts t = texts_of(book);
  const bool decrees = book == BookKind::decrees;
  const QString place = place_column(book);
  auto holder = std::make_shared<FormHolder>();
  frame::RegisterDecl s;
  s.table = &table_of(book);
  s.title = QString::fromUtf8(t.title);
  s.form_title = QString::fromUtf8(t.form_title);
  s.rights_group = rights_group_of(book);
  // Nothing is read when the window opens; the rows come when the find button starts a search.
  s.load_on_open = false;
  s.select_last_after_fill = true;
  s.stamp = false;  // the registration date is the form's, not the day of the change
  s.change_key = stamp_key(book);
  s.cancel_text = decrees ? QStringLiteral("İptal") : QStringLiteral("Çıkış");
  s.double_click_needs_change_flag = false;
  // The buttons open the form; "Kabul" tests the rights.
  s.add_right_at_button = false;
  s.change_right_at_button = false;
  s.popup = [](frame::RegisterScreen&, int, const QPoint&) {};
  // Holds the pointer, not a copy of the search, so each load sees what the screen has written
  // since the last one.
  s.load = [book, search](db::Database& db, const frame::LoginState&, int* code) {
    return book_rows(db, book, *search, code);
  };
  frame::LoginState* state = &context.state;
  if (decrees) {
    const auto kind_text = kind_texts(*state);
    // The kind's place in the row, found once rather than by name for every row listed.
    const int kind_at = s.table->column_index(QStringLiteral("KAR_TUR"));
    s.columns = {
        {column("SIRA NO", 7, Qt::AlignRight), "SIR_NUM"},
        {column("SİCİL NO", 8, Qt::AlignRight), "SIC_NUM"},
        {column("UNVAN", 20), "UNV_ADI"},
        {column("AD - SOYAD", 25), "AD_SOY"},
        {column("KAR - TARİH", 10, Qt::AlignLeft, "d06"), "KAR_TAR"},
        {column("KAY-TAR", 10, Qt::AlignLeft, "d06"), "KAY_TAR"},
        {column("TÜRÜ", 25), {}, [kind_text, kind_at](const db::Record& r) {
           // value() gives an empty QVariant for a position outside the row, which becomes code 0
           // and an empty text.
           return QVariant(kind_text(r.values.value(kind_at).toInt()));
         }},
        {column("", 1), "TS"},
    };
    frame::RegisterField kind = frame::register_field("KAR_TUR", "Türü ...................", 40, frame::FieldKind::Choice);
    // A function rather than a fixed list, so the choices come from the login state when they are
    // asked for.
    kind.choices = [state] { return code_choices(*state, 44); };
    kind.code_beside = true;
    kind.use_label = QStringLiteral("TUR_ACI");
    s.fields = {
        frame::register_field("SIR_NUM", "Sıra No ..............", 6, frame::FieldKind::Number),
        frame::register_field("SIC_NUM", "Sicil No ............", 6, frame::FieldKind::Number),
        kind,
        frame::register_field("UNV_ADI", "Unvan Adi ........", 30),
        frame::register_field("AD_SOY", "Ad - Soyad ........", 34),
        frame::register_field("KAR_TAR", "Karar.Tarihi ........", 10, frame::FieldKind::Date),
        frame::register_field("KAY_TAR", "Kayıt Tarihi ........", 10, frame::FieldKind::Date),
    };
    // The kind is asked for before any right, so the message comes also to a user who may not add.
    s.validate = [](db::Database&, const db::Record& r, bool) {
      return r.value(QStringLiteral("KAR_TUR")).toInt() == 0 ? QStringLiteral("Kararname türü muhakkak seçilmelidir..")
                                                             : QString();
    };
    s.add_right = frame::RightCheck::after_checks;
    s.change_right = frame::RightCheck::after_checks;
    // Stops a new decree whose person number is blank or zero, without a message. A missing kind
    // is left out here because validate already answers it with one.
    s.refuse_quietly = [](const db::Record& r, bool adding) {
      return adding && r.value(QStringLiteral("KAR_TUR")).toInt() != 0 && r.value(QStringLiteral("SIC_NUM")).toLongLong() == 0;
    };
    s.focus_after_add = QStringLiteral("SIC_NUM");
  } else {
    if (book == BookKind::incoming) {
      s.columns = {
          {column("SIRA NO", 7, Qt::AlignRight), "SIR_NUM"},
          {column("GELDİĞİ YER", 25), "GEL_YER"},
          {column("NUM", 9), "EVR_NUM"},
          {column("TARİH", 10, Qt::AlignLeft, "d06"), "EVR_TAR"},
          {column("İLİŞİK", 15), "EK"},
          {column("ÖZÜ", 25), "OZ"},
          {column("KAY-TAR", 10, Qt::AlignLeft, "d06"), "KAY_TAR"},
          {column("", 1), "TS"},
      };
    } else {
      s.columns = {
          {column("SIRA NO", 7, Qt::AlignRight), "SIR_NUM"},
          {column("GİTTİĞİ YER", 30), "GID_YER"},
          {column("İLİŞİK", 20), "EK"},
          {column("ÖZÜ", 30), "OZ"},
          {column("KAY-TAR", 10, Qt::AlignLeft, "d06"), "KAY_TAR"},
          {column("", 1), "TS"},
      };
    }
    frame::RegisterField where = frame::register_field(
        place.toLatin1().constData(), book == BookKind::incoming ? "Geldiği Yer (*) ........" : "Gittiği Yer ..........", 39,
        frame::FieldKind::Choice);
    where.editable = true;
    where.choices = [state] {
      std::vector<frame::Choice> c = code_choices(*state, 35);
      // The combo stores the text itself; the code has no place in the row.
      for (auto& ch : c) ch.code = ch.text;
      return c;
    };
    if (book == BookKind::incoming) {
      s.fields = {
          frame::register_field("SIR_NUM", "Sıra No ....................", 6, frame::FieldKind::Number),
          where,
          frame::register_field("EVR_NUM", "Numarası ...............", 9),
          frame::register_field("EVR_TAR", "Tarih .......................", 10, frame::FieldKind::Date),
          frame::register_field("EK", "İlişiği ....................", 39),
          frame::register_field("OZ", "Özü (*) .................", 39),
          frame::register_field("KAY_TAR", "Kayıt Tarihi (*) ........", 10, frame::FieldKind::Date),
      };
      // Text made of white space alone counts as blank, both here and in the quiet refusal below.
      s.validate = [](db::Database&, const db::Record& r, bool) {
        if (text::clip_white(r.value(QStringLiteral("GEL_YER")).toString()).isEmpty() ||
            text::clip_white(r.value(QStringLiteral("OZ")).toString()).isEmpty())
          return QStringLiteral("Geldiği yer ve öz kısmı boş olamaz..");
        return QString();
      };
      s.add_right = frame::RightCheck::after_checks;
      s.change_right = frame::RightCheck::after_checks;
      // A serial number of 0 keeps the record from being saved, for additions and changes alike.
      // Empty texts are excepted, as they have validate's message.
      s.refuse_quietly = [](const db::Record& r, bool) {
        return !text::clip_white(r.value(QStringLiteral("GEL_YER")).toString()).isEmpty() &&
               !text::clip_white(r.value(QStringLiteral("OZ")).toString()).isEmpty() &&
               r.value(QStringLiteral("SIR_NUM")).toLongLong() == 0;
      };
    } else {
      s.fields = {
          frame::register_field("SIR_NUM", "Sıra No ..............", 6, frame::FieldKind::Number),
          where,
          frame::register_field("EK", "İlişiği .................", 39),
          frame::register_field("OZ", "Özü ...................", 39),
          frame::register_field("KAY_TAR", "Kayıt Tarihi ...........", 10, frame::FieldKind::Date),
      };
      // The right first, then an empty place keeps a new row's form open without a word;
      // a change asks for the right only.
      s.refuse_quietly = [](const db::Record& r, bool adding) {
        return adding && text::clip_white(r.value(QStringLiteral("GID_YER")).toString()).isEmpty();
      };
    }
    s.focus_after_add = place;
    s.focus_on_change = place;
  }
  {
    // Exports the rows standing in the list, without a new query. The kind texts are gathered when
    // the declaration is made; only the decree layout asks for them.
    s.extra_buttons.push_back({QStringLiteral("BEXCEL"), QStringLiteral("Excel"), [book, kind = kind_texts(*state)](frame::RegisterScreen& screen) {
                                 const std::vector<db::Record> rows = listed_rows(screen);
                                 const sheet::SaveResult r =
                                     sheet::save_and_open(book_sheet(book, rows, QDate::currentDate(), kind), book_sheet_name(book));
                                 // Only a failure is told; after a success the user gets no
                                 // message from here.
                                 if (!r.ok()) ui::message(r.error);
                               }});
  }
  if (!decrees) {
    s.extra_buttons.push_back({QStringLiteral("BBARKOD"), QStringLiteral("Barkod yaz"), [book](frame::RegisterScreen& screen) {
                                 // No current row gives no record, which leads to the request to
                                 // choose one.
                                 const db::Record* row = screen.record_at(screen.list()->current_row());
                                 if (!row) {
                                   ui::message(QStringLiteral("Listeden evrak seçiniz.."));
                                   return;
                                 }
                                 const report::Pages label = book_label_pages(book, *row);
                                 // The decree book gives the name RESIM to its photo, but has no
                                 // barcode button, so the name means the label picture here.
                                 if (auto* picture = screen.findChild<QLabel*>(QStringLiteral("RESIM"))) show_label(*picture, label);
                                 // The outgoing book's label is only shown.
                                 if (book == BookKind::incoming) report::print_or_report(label);
                               }});
  }
  s.change_failure = [](int) { return QStringLiteral("Düzeltme Hatası..."); };
  s.delete_read_failure = [](int code) { return db::error_message(code); };
  s.delete_failure = [](int code) { return db::error_message(code); };
  // Puts the cursor on the serial number if the form is still open and returns the text for the
  // user. For decrees the database driver's own words and the code are shown first.
  s.add_failure = [holder, &db = context.db, decrees](int code) {
    if (holder->form) focus_later(holder->form->field(QStringLiteral("SIR_NUM")));
    if (decrees) ui::message(db.driver_text() + QStringLiteral("..") + QString::number(code));
    return QStringLiteral("Kayıt Hatası...");
  };
  // The date, the year and the proposed number all come from one reading of today, so they agree
  // even at midnight.
  s.init_new = [book, holder, &db = context.db](db::Record& r) {
    const QDate today = QDate::currentDate();
    r.set(QStringLiteral("KAY_TAR"), today);
    r.set(QStringLiteral("KAY_YIL"), today.year());
    r.set(QStringLiteral("SIR_NUM"), propose_number(db, book, today.year()));
  };
  s.before_write = [](db::Database&, db::Record& r) {
    // The year follows the registration date the form holds.
    const QDate d = r.value(QStringLiteral("KAY_TAR")).toDate();
    // A record dated 31.12.2023 but entered in January 2024 goes into the 2023 book; the serial
    // number stays as the form has it. Without a valid date the year already in the record is
    // kept.
    if (d.isValid()) r.set(QStringLiteral("KAY_YIL"), d.year());
  };
  // Given on adding only: the stamp identifies the row, so a change must leave it alone.
  s.before_add = [](db::Database&, db::Record& r) { r.set(QStringLiteral("TS"), next_book_stamp()); };
  const db::TableDef* table = s.table;
  // Prepares the next entry without asking the database: after 57 comes 58, also when the user
  // typed the 57 over the proposal.
  s.next_after_add = [table](db::Record& r) {
    // Has to be read before the next line, which replaces the record by a blank one so that no
    // text carries over.
    const qint64 next = r.value(QStringLiteral("SIR_NUM")).toLongLong() + 1;
    r = db::Record(*table);
    const QDate today = QDate::currentDate();
    r.set(QStringLiteral("KAY_TAR"), today);
    r.set(QStringLiteral("KAY_YIL"), today.year());
    r.set(QStringLiteral("SIR_NUM"), next);
  };
  // The lookups are made once and shared by every form the screen opens. They hold a plain pointer
  // to the login's code lists, which must outlive them.
  s.decorate_form = [holder, book, lookups = std::make_shared<frame::Lookups>(context.db, state->code_lists.get())](
                        frame::RegisterForm& form) {
    holder->form = &form;
    // Without this, add_failure could reach for a form that is gone. The comparison matters when a
    // newer form has registered itself before the older one is destroyed: the newer one then
    // stays.
    QObject::connect(&form, &QObject::destroyed, [holder, f = &form] {
      if (holder->form == f) holder->form = nullptr;
    });
    if (book == BookKind::decrees) {
      // Taken before the staff combo is put on the form, while the field is still the plain entry.
      // The focus below asks for the field again, as another widget may answer to the name by
      // then.
      auto* number = qobject_cast<QLineEdit*>(form.field(QStringLiteral("SIC_NUM")));
      if (!number) return;
      // The person is picked from the staff list or typed; the entry behind the combo keeps the number.
      person::staff_drop_on_form(form);
      focus_later(form.field(QStringLiteral("SIC_NUM")));
      // An accepted registry number brings the name and the cadre title; both stay editable.
      QObject::connect(number, &QLineEdit::editingFinished, &form, [&form, number, lookups] {
        const qint64 sic = number->text().trimmed().toLongLong();
        // A blank, zero or non-numeric entry leaves the name and title as they are.
        if (sic == 0) return;
        if (auto* name = qobject_cast<QLineEdit*>(form.field(QStringLiteral("AD_SOY"))))
          name->setText(lookups->person_full_name(sic));
        // A person without an active cadre record leaves the title empty.
        const frame::PersonCadre cadre = lookups->load_person_cadre(sic);
        // A source other than 1 clears the title, so that the previous person's title does not
        // stay beside the new name.
        if (auto* title = qobject_cast<QLineEdit*>(form.field(QStringLiteral("UNV_ADI"))))
          title->setText(cadre.source == 1 ? lookups->title_name(int(cadre.cadre.KAD_UNV)) : QString());
        // Passes over the name and title, which have just been filled, to the decree's date.
        focus_later(form.field(QStringLiteral("KAR_TAR")));
      });
    } else if (form.adding() && book == BookKind::incoming) {
      // A new incoming document starts at its serial number. Changes to one, and both additions
      // and changes in the outgoing book, start at the place.
      focus_later(form.field(QStringLiteral("SIR_NUM")));
    } else {
      focus_later(form.field(place_column(book)));
    }
  };
  return s;
}

}  // namespace letters::books

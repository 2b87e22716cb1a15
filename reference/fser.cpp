/*
 * Lists, edits, prepares and exports the free cadre counts on top of the frame's register screen.
 * The controls above the list only record the clerk's wishes in one FserChoice; the load function
 * made by fser_decl reads that object at each fill and either queries the table or hands over a
 * prepared list once. Because load holds a reference, the FserChoice must outlive the declaration
 * and the screen. The export takes the rows from the screen, turns them all into lines first, and
 * writes only when every title code fits.
 */
#include "reference/fser.h"
#include "platform/ui/controls.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/sonuc_export.h"
#include "platform/text/text_utils.h"
#include "platform/textfile/record_layout.h"
#include "platform/ui/prompt.h"
#include "reference/cadre_counts.h"
#include "reference/cadre_screens.h"

namespace reference {

// Builds the condition and its bind together, then runs a single query. The option for all rows
// leaves both empty. With by_title and no title chosen, title is 0 and the query looks for code 0,
// not for every title.
std::vector<schema::Fser> load_free_cadres(db::Database& db, FreeCadreFilter filter, qint64 title, const QDate& date,
                                           int* code) {
  QString where;
  db::Binds binds;
  if (filter == FreeCadreFilter::by_title) {
    where = QStringLiteral("WHERE UNV_KOD = :u ");
    binds = {{QStringLiteral(":u"), title}};
  } else if (filter == FreeCadreFilter::by_date) {
    // No date chosen matches no row.
    if (!date.isValid()) {
      // No query ran, so the status is set here; otherwise the caller would test a value nobody
      // assigned.
      if (code) *code = db::status::ok;
      return {};
    }
    where = QStringLiteral("WHERE TARIH = :t ");
    binds = {{QStringLiteral(":t"), date}};
  }
  // Undated rows come first within a title and the latest date last, so the row in force ends its
  // title's group.
  return db.rows<schema::Fser>(where + QStringLiteral("ORDER BY UNV_KOD, TARIH NULLS FIRST, KAD_DER"), binds, code);
}

bool dated_list_date_valid(const QDate& d) {
  // Both limits are included: 01.01.2050 passes, 02.01.2050 does not.
  return d.isValid() && d >= QDate(1980, 7, 25) && d <= QDate(2050, 1, 1);
}

std::vector<schema::Fser> prefill_dated_titles(db::Database& db, const QDate& date, int* code) {
  std::vector<schema::Fser> out;
  for (const auto& t : db.rows<schema::Funv>(QStringLiteral("WHERE XYZ_KOD <> 0 ORDER BY XYZ_KOD, UNV_KOD"), {}, code)) {
    schema::Fser f;
    f.UNV_KOD = t.UNV_KOD;
    // Cut to 42 characters, the width of the name field in free_cadre_line.
    f.UNV_ADI = text::clip_blanks(t.UNV_ADI.left(42));
    f.TARIH = date;
    out.push_back(std::move(f));
  }
  return out;
}

QString free_cadre_line(const schema::Fser& row, textfile::Overflow* overflow) {
  // Built on the first call and reused. The values passed to format() must follow the order of
  // these fields. The comma counts as a place: 9,999 fills the five, 12,000 needs six and is
  // reported as an overflow.
  static const textfile::Layout layout{
      {textfile::Field::number(5), textfile::Field::text(42), textfile::Field::as_is(), textfile::Field::as_is()},
      QStringLiteral("  ")};
  return layout.format({textfile::whole_number(row.UNV_KOD, true), row.UNV_ADI, textfile::plain_number(double(row.SER_SAY)),
                        textfile::date_dmy(row.TARIH)},
                       overflow);
}

// Stops at the first code that does not fit. refusal must not be null and is written only in that
// case, so callers pass an empty string and test whether it is still empty.
QStringList free_cadre_lines(const std::vector<schema::Fser>& rows, QString* refusal) {
  QStringList lines;
  for (const auto& r : rows) {
    textfile::Overflow overflow;
    lines << free_cadre_line(r, &overflow);
    if (overflow) {
      *refusal = overflow.message(QStringLiteral("%1 kodlu ünvanın").arg(r.UNV_KOD), QStringLiteral("UNV_KOD"));
      // The lines made so far are dropped, so a caller cannot write a partial list.
      return {};
    }
  }
  return lines;
}

textfile::Outcome export_free_cadres(const std::vector<schema::Fser>& rows, const QString& folder,
                                     const QString& typed_name, const textfile::ReplaceQuestion& replace) {
  QString refusal;
  const QStringList lines = free_cadre_lines(rows, &refusal);
  if (!refusal.isEmpty()) return {textfile::Outcome::Status::refused, QString(), refusal};
  return frame::export_sonuc_as(lines, folder, typed_name, replace ? replace : frame::ask_to_replace, false);
}

// The declaration keeps a reference to choice but its own copies of titles, so only choice has to
// stay alive as long as the declaration is used.
frame::RegisterDecl fser_decl(FserChoice& choice, const std::vector<TitleChoice>& titles) {
  frame::RegisterDecl s;
  s.add_right_at_button = s.change_right_at_button = false;  // the form alone tests the rights
  s.table = &schema::Fser::def();
  s.title = QStringLiteral("  SERBEST KADRO SAYILARI ( 233 - fser ) - ");
  s.form_title = QStringLiteral("           SERBEST KADRO SAYILARI ( fser )");
  s.double_click_needs_change_flag = false;
  s.progress_wrap = 40;
  s.focus_on_change = QStringLiteral("SER_SAY");
  s.select_last_after_fill = true;
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("Çıkış");
  s.rights_group = free_cadre_rights_group;
  const Qt::Alignment right = Qt::AlignRight;
  // fser() sorts by position in this list: 0 is the title code and 4 the date. Moving a column
  // means changing those calls too.
  s.columns = {
      {{QStringLiteral("UNV_KOD"), 6, right}, QStringLiteral("UNV_KOD")},
      {{QStringLiteral("UNV_ADI"), 40}, QStringLiteral("UNV_ADI")},
      {{QStringLiteral("DERECE"), 6, right, QStringLiteral("n4b")}, QStringLiteral("KAD_DER")},
      {{QStringLiteral("SER_SAY"), 7, right, QStringLiteral("n6b")}, QStringLiteral("SER_SAY")},
      {{QStringLiteral("TARİH"), 10, Qt::AlignLeft, QStringLiteral("d06")}, QStringLiteral("TARIH")},
  };
  // The stored value is the bare code as qint64; the text shown puts the name after it.
  // before_write and the form handler both look titles up by that code.
  frame::RegisterField title{QStringLiteral("UNV_KOD"), QStringLiteral("Unvan Kodu ........."), 0,
                             frame::FieldKind::Choice, [titles] {
                               std::vector<frame::Choice> out;
                               for (const auto& t : titles)
                                 out.push_back({QVariant::fromValue<qint64>(t.code),
                                                QString::number(t.code) + QStringLiteral("  ") + t.name});
                               return out;
                             }};
  title.use_label = QStringLiteral("SCR:UNV_KOD");
  auto field = [](const char* column, const char* prompt, int width) {
    frame::RegisterField f{QString::fromLatin1(column), QString::fromUtf8(prompt), width};
    f.use_label = QStringLiteral("SCR:") + f.column;
    return f;
  };
  frame::RegisterField name = field("UNV_ADI", "Unvan Adı ...........", 42);
  name.read_only = true;  // follows the chosen title when the row is written
  s.fields = {title, name, field("KAD_DER", "Derece ................", 2), field("SER_SAY", "Serbest Sayı ....", 5),
              field("TARIH", "Tarih ....................", 10)};
  s.load = [&choice](db::Database& db, const frame::LoginState&, int* code) {
    std::vector<schema::Fser> rows;
    if (choice.show_prepared) {
      // Cleared before the rows are handed over, so the prepared list is shown for one fill and
      // the next one reads the table again.
      choice.show_prepared = false;
      rows = choice.prepared;
      if (code) *code = db::status::ok;
    } else {
      rows = load_free_cadres(db, choice.filter, choice.title, choice.date, code);
    }
    std::vector<db::Record> out;
    out.reserve(rows.size());
    // Prepared and stored rows both become generic records here, so the frame treats them alike.
    for (const auto& r : rows) out.push_back(r.record());
    return out;
  };
  s.load_on_open = false;
  s.before_write = [titles](db::Database&, db::Record& row) {
    // The stored title name follows the chosen title.
    const qint64 code = row.value(QStringLiteral("UNV_KOD")).toLongLong();
    // Stays empty when the code is not among titles, and the row is then written with an empty
    // name. The list passed in must therefore hold every title that a stored row may use.
    QString name;
    for (const auto& t : titles)
      if (t.code == code) name = t.name.left(40);
    row.set(QStringLiteral("UNV_ADI"), name);
  };
  s.next_after_add = [](db::Record& r) {
    // The next row of the same date.
    const QVariant date = r.value(QStringLiteral("TARIH"));
    // The date has to be read before this line, which replaces the whole record. After adding a
    // row dated 01.05.2020, the next one starts with that date and nothing else filled in.
    r = db::Record(schema::Fser::def());
    r.set(QStringLiteral("TARIH"), date);
  };
  s.focus_after_add = QStringLiteral("UNV_KOD");
  s.decorate_form = [titles](frame::RegisterForm& form) {
    // Choosing a title shows its name at once and moves on to the count.
    auto* title_box = qobject_cast<QComboBox*>(form.field(QStringLiteral("UNV_KOD")));
    auto* name_field = qobject_cast<QLineEdit*>(form.field(QStringLiteral("UNV_ADI")));
    QWidget* count = form.field(QStringLiteral("SER_SAY"));
    if (!title_box || !name_field) return;
    // The signal also comes when the program changes the index, not only on the clerk's choice.
    // With the form as context object, the connection ends with the form. The count field may be
    // missing, so it is tested separately.
    QObject::connect(title_box, &QComboBox::currentIndexChanged, &form, [titles, title_box, name_field, count](int) {
      const qint64 code = title_box->currentData().toLongLong();
      QString name;
      for (const auto& t : titles)
        if (t.code == code) name = t.name.left(40);
      name_field->setText(name);
      if (count) count->setFocus();
    });
  };
  return s;
}

void fser(frame::ScreenContext& c) {
  // Declared before the screen so that it is destroyed after it; the load function and the
  // handlers below refer to it.
  FserChoice choice;
  const std::vector<TitleChoice> titles = cadre_title_choices(c.db, c.state);
  // The form offers every title, so a row of a title without a list group keeps its title when changed.
  const std::vector<TitleChoice> every_title = cadre_title_choices(c.db, c.state, true);
  const frame::RegisterDecl decl = fser_decl(choice, every_title);
  frame::RegisterScreen screen(decl, c.db, c.state, c.parent);
  screen.list()->setObjectName(QStringLiteral("FSERLISTE"));

  auto* top = new QFormLayout;
  auto* option = new QGroupBox(&screen);
  option->setObjectName(QStringLiteral("OPTX"));
  auto* option_row = new QHBoxLayout(option);
  auto* options = new QButtonGroup(option);
  // The button ids are the numeric values of FreeCadreFilter, since the click handler casts the id
  // straight to that type. Button 1 is checked at the start to agree with the default filter of
  // FserChoice.
  for (auto [id, text] : {std::pair{1, " Tümü"}, std::pair{2, " Unvana Göre Bul"}, std::pair{3, " Tarihe Göre Bul"}}) {
    auto* r = new QRadioButton(QString::fromUtf8(text), option);
    r->setObjectName(QStringLiteral("OPTX_%1").arg(id));
    r->setChecked(id == 1);
    options->addButton(r, id);
    option_row->addWidget(r);
  }
  auto* title = title_drop_list(&screen, QStringLiteral("UNV_KOD"), titles);
  auto* list_date = new ui::DateField(&screen, QStringLiteral("TARIH2"), {}, {}, QLatin1Char('.'));
  list_date->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
  top->addRow(option);
  top->addRow(QStringLiteral("UNVAN ADI"), title);
  top->addRow(QStringLiteral("Tarih"), list_date);
  if (auto* box = qobject_cast<QBoxLayout*>(screen.layout())) box->insertLayout(0, top);

  auto* tools = new QHBoxLayout;
  auto* by_code = screen.make_button(QStringLiteral("BUNV_KOD"), QStringLiteral("UNV_KOD"));
  auto* by_date = screen.make_button(QStringLiteral("BTARIH"), QStringLiteral("TARİH"));
  auto* by_name = screen.make_button(QStringLiteral("BUNV_ADI"), QStringLiteral("UNV_ADI"));
  auto* prepare = screen.make_button(QStringLiteral("BYENKAD"), QStringLiteral("Yeni tarihli kadro ekleme"));
  prepare->setToolTip(QStringLiteral("Unvan dosyasinda bulunan tum uvanlar icin tarihli kayit olusturur"));
  auto* prepare_date = new ui::DateField(&screen, QStringLiteral("TARIH"), {}, {}, QLatin1Char('.'));
  prepare_date->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
  auto* target = new frame::SonucChoice(&screen, QString(), 0, {.name_label = QStringLiteral("Dosya Adı ..."), .a = QStringLiteral("1 - A:/"), .c = QStringLiteral("2 - C:/")});
  auto* write = screen.make_button(QStringLiteral("BDISKET"), QStringLiteral("Disket"));
  auto* counter = new QLabel(QStringLiteral("0"), &screen);
  counter->setObjectName(QStringLiteral("KISI"));
  for (QWidget* w : {static_cast<QWidget*>(by_code), static_cast<QWidget*>(by_date), static_cast<QWidget*>(by_name)})
    tools->addWidget(w);
  tools->addSpacing(20);
  tools->addWidget(prepare);
  tools->addWidget(new QLabel(QStringLiteral("Tarih ..."), &screen));
  tools->addWidget(prepare_date);
  tools->addSpacing(20);
  tools->addWidget(target);
  tools->addWidget(write);
  tools->addStretch(1);
  tools->addWidget(counter);
  // Inserting at count() - 1 puts the tool row just before the layout's last item, which stays at
  // the bottom.
  if (auto* box = qobject_cast<QBoxLayout*>(screen.layout())) box->insertLayout(box->count() - 1, tools);

  auto count_rows = [&screen, counter] { counter->setText(QString::number(screen.list()->list()->size())); };
  // Only the wish is stored. The rows change at the next fill, not when an option, title or date
  // is picked.
  QObject::connect(options, &QButtonGroup::idClicked, &screen, [&choice](int id) { choice.filter = FreeCadreFilter(id); });
  QObject::connect(title, &QComboBox::currentIndexChanged, &screen, [&choice, title, &titles](int) {
    int i = chosen_entry(title);
    // The position belongs to titles, the vector that filled this drop list, and not to
    // every_title, whose order differs. The blank entry becomes title 0.
    choice.title = i < 0 ? 0 : titles[size_t(i)].code;
  });
  QObject::connect(list_date, &QLineEdit::textChanged, &screen,
                   [&choice, list_date] { choice.date = list_date->date(); });
  // The frame's "BUL" reads the list; the counter follows it.
  if (auto* find = screen.findChild<QPushButton*>(QStringLiteral("BBUL"))) {
    find->setText(QStringLiteral("BUL"));
    // Qt calls slots in the order they were connected, so the count is right only if the frame
    // connected its own read earlier.
    QObject::connect(find, &QPushButton::clicked, &screen, count_rows);
  }
  QObject::connect(by_code, &QPushButton::clicked, &screen, [&screen] {
    screen.list()->list()->sort(4);  // date within each title code
    screen.list()->list()->sort(0);
  });
  // The last sort decides the main order and the earlier one survives among equal values, which
  // needs a sort that keeps equal rows in place. Here the rows end up by date, and by title code
  // within one date.
  QObject::connect(by_date, &QPushButton::clicked, &screen, [&screen] {
    screen.list()->list()->sort(0);
    screen.list()->list()->sort(4);
  });
  // Shows one row for each listed title on the given date. The rows exist only on the screen and
  // in choice; nothing is stored here.
  QObject::connect(prepare, &QPushButton::clicked, &screen, [&, prepare_date] {
    QDate d;
    if (!prepare_date->read(&d)) return;
    if (!dated_list_date_valid(d)) {
      ui::message(QStringLiteral("Lütfen Geçerli Tarih Giriniz...."));
      return;
    }
    choice.prepared = prefill_dated_titles(c.db, d);
    // Must be set before reload(), because the load function tests it during that call.
    choice.show_prepared = true;
    screen.reload();
    count_rows();
  });
  QObject::connect(write, &QPushButton::clicked, &screen, [&, target] {
    std::vector<schema::Fser> rows;
    // Rows come from the screen and not from a new query, so the file holds what the last fill
    // brought, including a prepared list that is not in the table.
    for (int i = 0; i < screen.list()->list()->size(); ++i)
      if (const db::Record* r = screen.record_at(i)) rows.push_back(schema::Fser::from(*r));
    QString refusal;
    const QStringList lines = free_cadre_lines(rows, &refusal);
    // Checked before the target is touched: one code that is too wide stops the whole export with
    // a message.
    if (!refusal.isEmpty()) {
      ui::message(refusal);
      return;
    }
    const textfile::Outcome done = frame::sonuc_to_chosen(lines, *target, QStringLiteral("Kopyalama Tamamlandı"), false);
    // After a successful write the counter shows the number of lines written; otherwise it keeps
    // its old value.
    if (done.ok()) counter->setText(QString::number(lines.size()));
  });
  screen.resize(1000, 680);
  // Runs until the screen is closed. The handlers refer to local variables of this function, so it
  // must not return while the screen is still in use.
  screen.exec();
}

}  // namespace reference

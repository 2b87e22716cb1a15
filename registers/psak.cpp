/*
 * Lists disability records of staff and their relatives, with a search by member, name, relation
 * and leaving dates, an edit form and a sheet export. The screen checks the typed search and
 * stores it in a shared PsakInput; the load hook passes that filter to psak_rows, which turns it
 * into one statement, and hands the rows to PsakInput::fill. The columns then ask
 * PsakInput::member for the person behind a row, which remembers the last one found. That memory
 * must be cleared on each fill, so new rows have to go through fill and not straight to take.
 */
#include "registers/psak.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/controls.h"
#include "platform/text/text_utils.h"
#include "frame/register_frame.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "frame/session_values.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/common.h"
#include "schema/catalogue.h"

namespace registers {

namespace {

const QString psak_title = QStringLiteral("    ÖZÜRLÜ PERSONEL LİSTESİ ( 198 - psak )");
const QString no_row_text = QStringLiteral("Listeden çalışan bir personel seçiniz..");

}  // namespace

// The dates matter only while the search for leavers is on and both are valid. Equal dates pass
// and mean a single day. An empty text means no objection.
QString psak_range_refusal(const PsakFilter& f) {
  if (f.left_between && f.from.isValid() && f.to.isValid() && f.to < f.from)
    return QStringLiteral("İlk tarih ikinciden küçük olması gerekir..");
  return {};
}

// Conditions and their bound values are added in pairs, and what the filter leaves blank adds
// neither. In the statement r is the row of this register and p the member's cadre record.
std::vector<person::PersonRow> psak_rows(db::Database& db, const frame::LoginState& state, const PsakFilter& f,
                                         int* code) {
  QStringList where;
  db::Binds binds;
  // A name of blanks counts as none, so the registry number is used then.
  const QString name = text::clip_white(f.name);
  if (!name.isEmpty()) {
    // Names that begin with the text, whoever is selected; "%" and "_" are letters here.
    where << QStringLiteral("r.AD_SOY LIKE :ad ESCAPE '!'");
    binds.emplace_back(QStringLiteral(":ad"), frame::prefix_like_pattern(name));
  } else if (f.sic_num != 0) {
    where << QStringLiteral("r.SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  }
  // p is the member's active cadre record (see person_rows_statement).
  if (f.working_only) where << QStringLiteral("p.SIC_NUM IS NOT NULL");
  // Widens the list rather than narrowing it to leavers: active members stay, and those with a
  // leaving date in the period are added, both end days included. Together with working_only it
  // would add nobody, since that condition already demands an active record.
  if (f.left_between) {
    where << QStringLiteral(
                 "(p.SIC_NUM IS NOT NULL OR EXISTS (SELECT 1 FROM %1 a WHERE a.SIC_NUM = r.SIC_NUM "
                 "AND a.AYR_TAR >= :d1 AND a.AYR_TAR <= :d2))")
                 .arg(db.table_ref(schema::Fayri::def()));
    binds.emplace_back(QStringLiteral(":d1"), f.from);
    binds.emplace_back(QStringLiteral(":d2"), f.to);
  }
  // Zero stands for any relation and adds no condition.
  if (f.relation != 0) {
    where << QStringLiteral("r.YAK_DER = :yak");
    binds.emplace_back(QStringLiteral(":yak"), qint64(f.relation));
  }
  QString tail = where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND "));
  // Rows of one member come one after the other, which lets PsakInput::member reuse its last
  // lookup.
  tail += QStringLiteral(" ORDER BY r.SIC_NUM, r.AD_SOY");
  std::vector<person::PersonRow> rows = person::rows_with_persons(db, schema::Psak::def(), tail, binds, code);
  // Visibility depends on the login and is tested here on the loaded persons, so the result can
  // hold fewer rows than the statement returned.
  std::erase_if(rows, [&](const person::PersonRow& r) { return !person::person_visible(state, *r.person); });
  return rows;
}

// Several columns of a row ask for the same person, so the last answer is kept. For rows numbered
// 7, 7, 9 read in order, the person is looked up twice, not once for each cell.
const person::PersonColumns& PsakInput::member(const db::Record& row) {
  const qint64 sic = row.values.value(0).toLongLong();  // SIC_NUM comes first
  // The null test forces a lookup after a fill, even when the first row has the same number as the
  // last one asked for.
  if (!last_ || sic != last_sic_) {
    last_ = &person(sic);  // elements of the map stay where they are until the next fill
    last_sic_ = sic;
  }
  return *last_;
}

std::vector<db::Record> PsakInput::fill(std::vector<person::PersonRow> rows) {
  // Must come before take: a new fill may move or drop the persons, and the remembered pointer
  // would then lead nowhere.
  last_ = nullptr;
  return take(std::move(rows));
}

// Builds the description the frame works from. Its hooks share the input by pointer, so the
// filter, the persons and the open form are the same for all of them.
frame::RegisterDecl psak_decl(std::shared_ptr<PsakInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Psak::def();
  s.title = psak_title;
  s.title_with_rights = false;
  s.form_title = QStringLiteral("      SAKATLIK DURUMU");
  s.rights_group = psak_rights_group;
  s.add_right_at_button = s.change_right_at_button = false;  // the form tests the flags on saving
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.cancel_text = QStringLiteral("Çıkış");
  s.double_click_needs_change_flag = false;
  s.select_last_after_fill = true;
  // A failed change closes the form; a failed add leaves it open to correct the entry.
  s.change_failure = [in](int code) {
    if (in->form) in->form->reject();
    return db::error_message(code);
  };
  using ui::column;
  auto at = [](const char* c) { return person::column_value(schema::Psak::def(), c); };
  // Goes through member for its remembered person. The written return type avoids a copy for each
  // cell.
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->member(r); };
  const Qt::Alignment right = Qt::AlignRight;
  // One reader serves two columns: the bare code and, beside it, the text found for that code.
  auto relation = at("YAK_DER");
  s.columns = {
      {column("SİCİL", 6, right), {}, at("SIC_NUM")},
      {column("GD", 2, right), {}, at("GIR_DUR")},
      {column("ST", 2), {}, [person](const db::Record& r) { return person(r).mark(); }},
      {column("PER_ADI", 20), {}, [person](const db::Record& r) { return person(r).full_name().left(31); }},
      {column("SAKAT", 20), {}, at("AD_SOY")},
      {column("", 3, right), {}, relation},
      {column("YAKINLIK", 12), {}, [in, relation](const db::Record& r) {
         return in->names.code_text(19, relation(r).toInt()).left(15);
       }},
      {column("RAP_TAR", 10, Qt::AlignLeft, "d06"), {}, at("RAP_TAR")},
      {column("RAP_KUR", 16), {}, at("RAP_KUR")},
      {column("TANI", 16), {}, at("TANI")},
      {column("SAK_DUR", 16), {}, at("SAK_DUR")},
      {ui::unsorted(column("SAK_DER", 12)), {}, at("SAK_DER")},
      {ui::unsorted(column("YAZI-TARİH", 16)), {}, at("YAZ_TAR")},
      {ui::unsorted(column("GOR_HİZ", 24)), {}, [person, in](const db::Record& r) {
         // Someone no longer active has no duty unit, so the path stays empty here and the three
         // unit codes after it show 0.
         const person::PersonColumns& p = person(r);
         return p.active() ? in->names.unit_path(p.gor_ana, p.gor_alt, p.gor_abd).left(90) : QString();
       }},
      {ui::unsorted(column("ANA", 4, right)), {}, [person](const db::Record& r) { return person(r).active() ? person(r).gor_ana : 0; }},
      {ui::unsorted(column("ALT", 4, right)), {}, [person](const db::Record& r) { return person(r).active() ? person(r).gor_alt : 0; }},
      {ui::unsorted(column("ABD", 4, right)), {}, [person](const db::Record& r) { return person(r).active() ? person(r).gor_abd : 0; }},
  };

  const frame::CodeLists* lists = in->state.code_lists.get();
  auto relations = [lists] { return lists ? frame::choices_of(lists->YAKQ) : std::vector<frame::Choice>{}; };
  using FK = frame::FieldKind;
  frame::RegisterField number{"SIC_NUM", "Sicil No .........................", 7, FK::Number};
  // Gives the name for the typed number, cut to 20 characters. An entry that is empty or not a
  // number converts to 0 and gives no name, without a database read.
  number.note = [](db::Database& db, const QString& typed) {
    const qint64 n = typed.trimmed().toLongLong();
    return n ? person::load_person_columns(db, n).full_name().left(20) : QString();
  };
  // Made as a named object so that code_beside can be set directly, without counting positions in
  // the field list.
  frame::RegisterField kin{"YAK_DER", "Yakınlığı ....................", 0, FK::Choice, relations};
  kin.code_beside = true;
  s.fields = {
      number,
      kin,
      {"AD_SOY", "Adı Soyadı ......................", 30},
      {"RAP_TAR", "Rapor Tarih  ..................."},
      {"RAP_KUR", "Veren Kurum .............."},
      {"TANI", " Tanı .................................."},
      {"SAK_DUR", "Sakatlık Durumu ............"},
      {"SAK_DER", "Sakatlık Derecesi .................."},
      {"YAZ_TAR", " Yazı Tarihi .................."},
  };
  s.focus_on_change = QStringLiteral("RAP_TAR");
  // The form stays open with what was typed, for the next relative of the same member.
  s.next_after_add = [](db::Record&) {};
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    return in->fill(psak_rows(db, state, in->filter, code));
  };
  // Adds the two radio buttons for GIR_DUR. That column is not among the fields above, so this
  // group is where the form lets it be set.
  s.decorate_form = [in](frame::RegisterForm& form) {
    in->form = &form;
    auto* box = new QGroupBox(QStringLiteral("Özür Durumu"), &form);
    auto* row = new QHBoxLayout(box);
    const std::pair<const char*, int> kinds[] = {{"İşe girişte özürlü", 1}, {"İşe girdikten sonra özürlü", 2}};
    // An empty value converts to 0, which matches neither 1 nor 2, so a new record starts with no
    // button checked.
    const int now = int(form.row().value(QStringLiteral("GIR_DUR")).toLongLong());
    for (const auto& [text, value] : kinds) {
      auto* b = new QRadioButton(QString::fromUtf8(text), box);
      b->setObjectName(QStringLiteral("GIR_DUR%1").arg(value));
      // Done before the handler is connected, so showing the stored value does not write it back
      // to the row.
      b->setChecked(now == value);
      // Changing the choice toggles both buttons. From 1 to 2, the first reports off and is
      // ignored, the second reports on and stores 2. The value is captured as a copy because the
      // loop variable is gone by then.
      QObject::connect(b, &QRadioButton::toggled, &form, [&form, v = value](bool on) {
        if (on) form.edit_row().set(QStringLiteral("GIR_DUR"), v);
      });
      row->addWidget(b);
    }
    row->addStretch(1);
    person::add_to_form(form, box);
  };
  return s;
}

// Eleven headings and eleven cells for each row, matched by position alone; both lists have to
// change together.
sheet::ListExport psak_sheet(PsakInput& in, const std::vector<db::Record>& rows, const QDate& today) {
  using sheet::HAlign;
  std::vector<sheet::ListColumn> cols = {
      {"SİCİL", 4, HAlign::Right}, {"PER_ADI", 13}, {"AD_SOYAD", 12}, {"YAKINLIK", 6, HAlign::Left},
      {"RAP_TAR", 7, HAlign::Right}, {"KURUM", 20, HAlign::Left}, {"TANI", 20}, {"SAK.DURUM", 14},
      {"SAK.DERECE", 15, HAlign::Left}, {"YAZI TARİH_NO", 21}, {"GÖREV BİRİMİ", 30}};
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  for (const db::Record& r : rows) {
    const schema::Psak p = schema::Psak::from(r);
    // Taken from the input's loaded persons, so the rows should belong to its latest fill.
    const person::PersonColumns& who = in.person(p.SIC_NUM);
    out.push_back({p.SIC_NUM, who.full_name().left(31), text::clip_white(p.AD_SOY), in.names.code_text(19, int(p.YAK_DER)).left(15),
                   person::date_cell(p.RAP_TAR), text::clip_white(p.RAP_KUR), text::clip_white(p.TANI), text::clip_white(p.SAK_DUR), text::clip_white(p.SAK_DER),
                   text::clip_white(p.YAZ_TAR),
                   who.active() ? in.names.unit_path(who.gor_ana, who.gor_alt, who.gor_abd).left(90) : QString()});
  }
  sheet::ListExport list =
      person::person_list_sheet(QStringLiteral("ÖZÜRLÜ PERSONEL LİSTESİ"), std::move(cols), std::move(out));
  list.date = today;
  list.date_column = 10;
  list.title_width = 9;
  return list;
}

// ---------------------------------------------------------------- the screen

namespace {

class PsakScreen : public person::PersonRegisterScreen {
 public:
  // The declaration gets its copy of the pointer first: the base is constructed before in_, and
  // the move happens only then.
  PsakScreen(std::shared_ptr<PsakInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(psak_decl(in), options(), context, context.parent), in_(std::move(in)) {
    const frame::CodeLists* lists = context.state.code_lists.get();
    static const frame::CodeList none;
    const QDate today = QDate::currentDate();
    filter_row()->addWidget(new QLabel(QStringLiteral(" Adı ............."), this));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("AD"));
    name_->setMaxLength(10);
    // Sized by the letter M, a wide one, so that ten capitals fit; ten is also the most the entry
    // accepts.
    name_->setFixedWidth(QFontMetrics(name_->font()).horizontalAdvance(QLatin1Char('M')) * 10 + 12);
    filter_row()->addWidget(name_);
    filter_row()->addWidget(new QLabel(QStringLiteral("Yakınlık ......"), this));
    relation_ = frame::code_filter(this, QStringLiteral("YAKINLIK"), lists ? lists->YAKQ : none);
    filter_row()->addWidget(relation_);
    working_ = new QCheckBox(QStringLiteral("Çalışan personeli göster"), this);
    working_->setObjectName(QStringLiteral("CALISAN"));
    working_->setChecked(true);
    left_ = new QCheckBox(QStringLiteral("Tarihler arasında ayrılanları göster"), this);
    left_->setObjectName(QStringLiteral("AYRILAN"));
    const QString shown = QStringLiteral("dd.MM.yyyy");
    // The entries hold text, so the default period of the last 90 days is written in the day,
    // month, year form.
    from_ = ui::typed_date_entry(this, QStringLiteral("TAR1"), today.addDays(-90).toString(shown));
    to_ = ui::typed_date_entry(this, QStringLiteral("TAR2"), today.toString(shown));
    for (QWidget* w : std::initializer_list<QWidget*>{working_, left_, from_, to_}) filter_row()->addWidget(w);
    auto* legend = new QLabel(QStringLiteral("X : Ayrılmış personel"), this);
    filter_row()->addWidget(legend);
    filter_row()->addStretch(1);
    // The two boxes rule each other out.
    connect(working_, &QCheckBox::clicked, this, [this](bool on) {
      if (on) left_->setChecked(false);
    });
    connect(left_, &QCheckBox::clicked, this, [this](bool on) {
      if (on) working_->setChecked(false);
    });

    if (auto* search = findChild<QPushButton*>(QStringLiteral("BBUL"))) search->setText(QStringLiteral("BUL"));
    // Column 2, counting from 0, is "ST", the one that shows the person's mark. The number has to
    // follow if the columns are reordered.
    list()->list()->foreground = [](int, int column) -> QColor {
      return column == 2 ? QColor(Qt::red) : QColor();
    };
    own_decl().popup = [](frame::RegisterScreen&, int, const QPoint&) {};  // the list has no menu
    screen_button("BAYRILMA", "Ayrılma Bilgisi", "ayri");
    screen_button("BKADRO", "Personel Kadro Bilgisi", "qpr");
    frame::add_sheet_button(*this, [this] { export_sheet(); });

    // The search is gathered in a local filter and stored only when all checks have passed, so a
    // refused entry leaves the filter of the present list as it was. The dates must be read before
    // psak_range_refusal can compare them.
    before_fill = [this] {
      PsakFilter f;
      f.sic_num = sic_num();
      f.name = name_->text();
      f.relation = ui::chosen_code(relation_);
      f.working_only = working_->isChecked();
      f.left_between = left_->isChecked();
      if (!typed_date_range(from_, to_, f.left_between, &f.from, &f.to)) return false;
      if (QString why = psak_range_refusal(f); !why.isEmpty()) {
        ui::message(why);
        return false;
      }
      in_->filter = f;
      return true;
    };
  }

 private:
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.long_popup = false;
    o.own_procedure = QStringLiteral("psak");
    return o;
  }
  // No program right is asked for these two: the list already shows the member.
  void screen_button(const char* label, const char* text, const char* procedure) {
    QPushButton* b = make_button(QString::fromLatin1(label), QString::fromUtf8(text));
    // Keeps the last three items of the row at its end. With 8 items the first button goes to
    // index 5; with 9 the second goes to 6, right after it, so the buttons stand in the order of
    // the calls.
    button_row()->insertWidget(button_row()->count() - 3, b);
    const QString proc = QString::fromLatin1(procedure);
    // The button is greyed out when no screen is known under that name.
    b->setEnabled(frame::screen_exists(proc));
    // proc is captured by value, since the local is gone when the button is pressed.
    connect(b, &QPushButton::clicked, this, [this, proc] {
      const qint64 n = selected_sic_num();
      if (n == 0) {
        ui::message(no_row_text);
        return;
      }
      // Passes on the same database and login, with this screen as the parent of the one being
      // opened.
      frame::ScreenContext inner{context().db, context().state, this};
      frame::open_screen(proc, inner, n);
    });
  }
  // Writes out the rows on view with today's date; the table is not read again.
  void export_sheet() {
    person::save_list_sheet(psak_sheet(*in_, person::shown_rows(*this), QDate::currentDate()), "psak");
  }

  std::shared_ptr<PsakInput> in_;
  QLineEdit *name_ = nullptr, *from_ = nullptr, *to_ = nullptr;
  QComboBox* relation_ = nullptr;
  QCheckBox *working_ = nullptr, *left_ = nullptr;
};

}  // namespace

// The filter needs no starting values here: before_fill replaces it whole from the widgets. exec
// returns when the screen closes, so the stack object lasts long enough.
void psak(frame::ScreenContext& context) {
  auto in = std::make_shared<PsakInput>(context.db, context.state);
  PsakScreen s(in, context);
  s.exec();
}

}  // namespace registers

/*
 * Declares and opens two registers of persons known by name and birth date. Both load through the
 * records template in the same name order and refuse incomplete rows through key_refusal. The
 * first lists its whole table and needs no shared state. The second shares a SakincaInput between
 * screen and declaration: the search button writes the filter there and then reloads, the load
 * hook reads it, and the open edit form is remembered there so that a failed change can close it.
 */
#include "registers/mustafi.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/text/text_utils.h"
#include "frame/session_values.h"
#include "person/person_register.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace registers {

namespace {

// Among persons of the same name, those without a birth date come first. The text is put at the
// end of a statement, so a condition before it must end with a space.
const QString name_order = QStringLiteral("ORDER BY PER_ADI, SOY_ADI, DOG_TAR NULLS FIRST");

// The key of both lists: a person is known by the two names and the birth date.
QString key_refusal(const db::Record& row) {
  // A name made of blanks counts as missing, and so does a null date, which converts to an invalid
  // one. An empty result accepts the row.
  if (text::clip_white(row.value(QStringLiteral("PER_ADI")).toString()).isEmpty() ||
      text::clip_white(row.value(QStringLiteral("SOY_ADI")).toString()).isEmpty() ||
      !row.value(QStringLiteral("DOG_TAR")).toDate().isValid())
    return QStringLiteral("Adı, soyadı ve doğum tarihi giriniz..");
  return {};
}

// Row is needed only for its def(), the table to select from. The rows come back as plain records,
// so one template serves both lists.
template <class Row>
std::vector<db::Record> records(db::Database& db, const QString& tail, const db::Binds& binds, int* code) {
  std::vector<db::Record> out;
  db::Cursor c = db.stream_select(Row::def(), tail, binds);
  db::Record r;
  int st;
  while ((st = c.next(r)) == db::status::ok) out.push_back(std::move(r));
  // Running out of rows is the normal end and is reported as ok. Any other status is passed on,
  // together with the rows read before it.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// A zero timer fires once control is back in the event loop, so this focus is set after the
// current handling is done. The widget is the timer's context: if it is destroyed first, the call
// is dropped. Null is ignored.
void focus_later(QWidget* w) {
  if (w) QTimer::singleShot(0, w, [w] { w->setFocus(); });
}

}  // namespace

frame::RegisterDecl mustafi_decl() {
  frame::RegisterDecl s;
  s.table = &schema::Fmus::def();
  s.title = QStringLiteral("   MUSTAFİLER ( 189 - mustafi ) ");
  s.rights_group = mustafi_rights_group;
  s.whole_university_only = true;
  s.load_on_open = false;
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.select_last_after_fill = true;
  s.progress_wrap = 60;
  s.close_form_after_failed_write = true;
  using ui::column;
  s.columns = {
      {column("AD", 15), "PER_ADI"},
      {column("SOYAD", 17), "SOY_ADI"},
      {column("DOĞUM YERİ", 10), "DOG_IL"},
      {column("DOĞUM TARİHİ", 13, Qt::AlignLeft, "d06"), "DOG_TAR"},
      {column("KURUM", 15), "KURUM"},
  };
  s.fields = {
      {"PER_ADI", "Adı"},           {"SOY_ADI", "Soyadı"},    {"BAB_ADI", "Baba Adı"},
      {"ANA_ADI", "Anne Adı"},      {"DOG_IL", "Doğum Yeri"}, {"DOG_ILC", "İlçe"},
      {"DOG_TAR", "Doğum  Tarihi"}, {"KURUM", "Kurum", 40},
  };
  // Takes no account of the login state or of a filter; a fill reads the complete table.
  s.load = [](db::Database& db, const frame::LoginState&, int* code) {
    return records<schema::Fmus>(db, name_order, {}, code);
  };
  s.validate = [](db::Database&, const db::Record& row, bool) { return key_refusal(row); };
  s.next_after_add = [](db::Record& r) { r = db::Record(schema::Fmus::def()); };
  s.focus_after_add = QStringLiteral("PER_ADI");
  s.focus_on_change = QStringLiteral("BAB_ADI");
  s.popup = [](frame::RegisterScreen&, int, const QPoint&) {};
  return s;
}

// Each condition is added together with its bound value, so the same binds must go to the
// statement that uses the conditions. A first name of " ALI " with a blank surname gives one
// condition and one bind, for "ALI".
QStringList sakinca_name_conditions(const QString& first_name, const QString& surname, db::Binds& binds) {
  const QString first = text::clip_white(first_name), last = text::clip_white(surname);
  QStringList where;
  // Typed texts are literal prefixes: a quote, "%" or "_" in them is only a letter.
  if (!first.isEmpty()) {
    where << QStringLiteral("PER_ADI LIKE :ad ESCAPE '!'");
    binds.emplace_back(QStringLiteral(":ad"), frame::prefix_like_pattern(first));
  }
  if (!last.isEmpty()) {
    where << QStringLiteral("SOY_ADI LIKE :soyad ESCAPE '!'");
    binds.emplace_back(QStringLiteral(":soyad"), frame::prefix_like_pattern(last));
  }
  return where;
}

// With all three entries blank there is no condition and the whole list is read.
std::vector<db::Record> sakinca_rows(db::Database& db, const SakincaFilter& f, int* code) {
  const QString tc = text::clip_white(f.tc_number);
  db::Binds binds;
  QStringList where = sakinca_name_conditions(f.first_name, f.surname, binds);
  // The number is tried only when no name was typed. With both a surname and a number entered, the
  // number plays no part.
  if (where.isEmpty() && !tc.isEmpty()) {
    where << QStringLiteral("TC_NUM LIKE :tc ESCAPE '!'");
    binds.emplace_back(QStringLiteral(":tc"), frame::prefix_like_pattern(tc));
  }
  // The closing space separates the last condition from the ORDER BY text that follows.
  QString tail = where.isEmpty() ? QString() : QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")) + u' ';
  return records<schema::Fsak>(db, tail + name_order, binds, code);
}

frame::RegisterDecl sakinca_decl(std::shared_ptr<SakincaInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fsak::def();
  s.title = QStringLiteral("  SAKINCALI PERSONEL LİSTESİ ( 191 - sakinca ) ");
  s.rights_group = sakinca_rights_group;
  s.whole_university_only = true;
  s.load_on_open = false;
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.select_last_after_fill = true;
  s.progress_wrap = 60;
  s.cancel_text = QStringLiteral("Çıkış");
  // The identity-number warning comes before the rights.
  s.add_right = frame::RightCheck::after_checks;
  s.change_right = frame::RightCheck::after_checks;
  // A failed add keeps what was typed, so the person is not lost; a failed change closes.
  s.change_failure = [in](int code) {
    if (in->form) in->form->reject();
    return db::error_message(code);
  };
  using ui::column;
  ui::ListColumn tc = column(" TC NUM", 11);
  tc.sortable = false;
  s.columns = {
      {tc, "TC_NUM"},
      {column("  ADI", 14), "PER_ADI"},
      {column("SOYADI", 16), "SOY_ADI"},
      {column("  DOGUM TAR.", 10, Qt::AlignLeft, "d06"), "DOG_TAR"},
      {column("BABA ADI", 14), "BAB_ADI"},
      {column("DOGDUGU IL", 14), "DOG_IL"},
      {column("ILCE", 14), "DOG_ILC"},
      {column("GOREV YERI", 30), "GOR_YER"},
      {column("TARIH-SAYI", 30), "TAR_SAY"},
  };
  s.fields = {
      {"TC_NUM", "TC Num", 11},
      {"PER_ADI", "Adı Soyadı"},
      {"SOY_ADI", ""},
      {"DOG_TAR", "Doğum  Tarihi"},
      {"BAB_ADI", "Baba Adı"},
      {"DOG_IL", "Doğum Yeri (Il)"},
      {"DOG_ILC", "İlçe"},
      {"NUF_IL", "NUFUSA KAYITLI OLDUĞU  İl"},
      {"NUF_ILC", "İlçe"},
      {"NUF_MAH", "Mahalle"},
      {"NUF_KOY", "Köy"},
      {"GOR_YER", "Kurum", 50},
      {"TAR_SAY", "Tarih ve Sayı", 50},
  };
  s.load = [in](db::Database& db, const frame::LoginState&, int* code) { return sakinca_rows(db, in->filter, code); };
  s.validate = [](db::Database&, const db::Record& row, bool) {
    const QString tc = text::clip_white(row.value(QStringLiteral("TC_NUM")).toString());
    // A short number is only a warning: the notice may not give it whole.
    if (!tc.isEmpty() && tc.size() < 11) ui::message(QStringLiteral("TC nosu hatalı , kontrol ediniz.."));
    return key_refusal(row);
  };
  // The next person starts with the identity number of the previous one.
  s.next_after_add = [](db::Record& r) {
    // Taken out before the record is replaced on the next line, which would otherwise lose it.
    const QVariant tc = r.value(QStringLiteral("TC_NUM"));
    r = db::Record(schema::Fsak::def());
    r.set(QStringLiteral("TC_NUM"), tc);
  };
  s.focus_after_add = QStringLiteral("PER_ADI");
  s.focus_on_change = QStringLiteral("BAB_ADI");
  s.popup = [](frame::RegisterScreen&, int, const QPoint&) {};
  s.decorate_form = [in](frame::RegisterForm& form) {
    // Set anew for each form that opens; the QPointer turns null by itself when the form is
    // deleted.
    in->form = &form;
    auto* clear = new QPushButton(QStringLiteral("İptal"), &form);
    clear->setObjectName(QStringLiteral("BTEMIZLE"));
    clear->setAutoDefault(false);
    if (form.adding()) focus_later(form.field(QStringLiteral("PER_ADI")));
    QObject::connect(clear, &QPushButton::clicked, &form, [&form] {
      // While a stored person is being changed the button does nothing, so it cannot wipe that
      // row.
      if (!form.adding()) return;
      auto* tc = qobject_cast<QLineEdit*>(form.field(QStringLiteral("TC_NUM")));
      db::Record r(schema::Fsak::def());
      // The number is read from the widget, since show_values further down overwrites the field.
      // It is kept while the other entries are emptied.
      if (tc) r.set(QStringLiteral("TC_NUM"), tc->text());
      form.edit_row() = r;
      form.show_values();
      if (QWidget* w = form.field(QStringLiteral("PER_ADI"))) w->setFocus();
    });
    person::add_to_form(form, clear);
  };
  return s;
}

// ---------------------------------------------------------------- the screens

namespace {

// The holder is the first base on purpose: bases are built in the order they are declared, so
// held_decl exists before RegisterScreen is given it.
class NameListScreen : private person::RegisterDeclHolder, public frame::RegisterScreen {
 public:
  NameListScreen(frame::RegisterDecl decl, frame::ScreenContext& context)
      : RegisterDeclHolder(std::move(decl)), RegisterScreen(held_decl, context.db, context.state, context.parent) {}
};

QLineEdit* search_entry(QWidget* parent, QBoxLayout* row, const QString& prompt, const QString& use_label, int width) {
  row->addWidget(new QLabel(prompt, parent));
  auto* e = new QLineEdit(parent);
  e->setObjectName(use_label);
  e->setMaxLength(width);
  // Wide enough for up to 20 digits plus 12 pixels of margin. With digits 8 pixels wide, a width
  // of 11 gives 100 pixels and one of 40 gives 172.
  e->setMinimumWidth(QFontMetrics(e->font()).horizontalAdvance(QLatin1Char('0')) * qMin(width, 20) + 12);
  row->addWidget(e);
  return e;
}

}  // namespace

void mustafi(frame::ScreenContext& context) {
  NameListScreen s(mustafi_decl(), context);
  s.exec();
}

// The declaration's hooks and the button handler below hold the same input, which is how the typed
// search reaches the load.
void sakinca(frame::ScreenContext& context) {
  auto in = std::make_shared<SakincaInput>();
  frame::RegisterDecl decl = sakinca_decl(in);
  NameListScreen s(decl, context);
  auto* row = new QHBoxLayout;
  QLineEdit* tc = search_entry(&s, row, QStringLiteral("TC Num"), QStringLiteral("ARA_TC"), 11);
  QLineEdit* first = search_entry(&s, row, QStringLiteral("Adı"), QStringLiteral("ARA_AD"), 20);
  QLineEdit* last = search_entry(&s, row, QStringLiteral("Soyadı"), QStringLiteral("ARA_SOYAD"), 20);
  row->addStretch(1);
  // Puts the search row at the top. The cast is unchecked, so the screen's layout has to be a box
  // layout.
  static_cast<QBoxLayout*>(s.layout())->insertLayout(0, row);
  if (auto* search = s.findChild<QPushButton*>(QStringLiteral("BBUL"))) {
    search->setEnabled(context.state.whole_university());
    // The entries are read when the button is pressed, before the frame's fill.
    QObject::disconnect(search, &QPushButton::clicked, &s, nullptr);
    QObject::connect(search, &QPushButton::clicked, &s, [&s, in, tc, first, last] {
      // Filled by position: number, first name, surname, as SakincaFilter declares them. It has to
      // come before reload, which runs the load hook that reads it.
      in->filter = {tc->text(), first->text(), last->text()};
      s.reload();
    });
  }
  s.exec();
}

}  // namespace registers

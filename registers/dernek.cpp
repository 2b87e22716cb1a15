/*
 * Keeps the associations a person belongs to, one row per membership, on the shared person
 * register frame. The screen and the declaration's callbacks share one DernekInput: before each
 * fill the screen writes the chosen person's number into it, and the load callback reads the rows
 * with that number, drops those the user may not see and passes the rest through take. The name
 * column later asks the same input for the person of a row.
 */
#include "registers/dernek.h"

#include "frame/code_lists.h"
#include "frame/popup_menu.h"
#include "person/rows_by_person.h"
#include "schema/catalogue.h"

namespace registers {

std::vector<person::PersonRow> dernek_rows(db::Database& db, const frame::LoginState& state, qint64 sic_num,
                                           int* code) {
  std::vector<person::PersonRow> rows = person::rows_by_person(db, schema::Fder::def(), sic_num, code);
  // Visibility is tested after the read, on the person attached to each row, so the status in code
  // speaks of the read and not of how many rows are left.
  std::erase_if(rows, [&](const person::PersonRow& r) { return !person::person_visible(state, *r.person); });
  return rows;
}

frame::RegisterDecl dernek_decl(std::shared_ptr<DernekInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fder::def();
  s.title = QStringLiteral("   KAYITLI OLUNAN DERNEKLER ( 187 - dernek ) ");
  s.rights_group = dernek_rights_group;
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.select_last_after_fill = true;
  s.close_form_after_failed_write = true;
  // Stamping is switched off for this table, and a new row starts with no user or date filled in.
  s.stamp = false;
  // The browse's buttons refuse; the form they opened accepts what it is given.
  s.add_right = frame::RightCheck::button_only;
  s.change_right = frame::RightCheck::button_only;
  auto at = [](const char* c) { return person::column_value(schema::Fder::def(), c); };
  auto fixed = [](const char* head, int width, Qt::Alignment align = Qt::AlignLeft, const char* picture = "") {
    ui::ListColumn c = ui::column(QString::fromUtf8(head), width, align, QString::fromLatin1(picture));
    // Applied to every column, so the list stays in the order it was loaded.
    c.sortable = false;
    return c;
  };
  s.columns = {
      {fixed("SICIL", 6, Qt::AlignRight, "n05"), {}, at("SIC_NUM")},
      {fixed("ADI - SOYADI", 24), {}, [in](const db::Record& r) { return in->person_of(r).full_name().left(45); }},
      {fixed("DERNEK ADI", 15), {}, [v = at("DER_ADI")](const db::Record& r) { return v(r).toString().left(15); }},
      {fixed("Baslama Tarih.", 10, Qt::AlignLeft, "d06"), {}, at("BAS_TAR")},
      {fixed(" Bitis Tarihi", 10, Qt::AlignLeft, "d06"), {}, at("BIT_TAR")},
  };
  const frame::CodeLists* lists = in->state.code_lists.get();
  auto authorities = [lists] {
    std::vector<frame::Choice> out;
    if (!lists) return out;
    const frame::CodeList& q = lists->qq(14);
    for (int i = 0; i < q.size(); ++i) {
      const QVariant k = q.value(i, QStringLiteral("KOD"));
      // Code and text are shown together, so code 3 with text X reads "3 X". Code 0 stays in the
      // list as an empty line, which lets the user choose no authority.
      out.push_back({k, k.toLongLong() ? k.toString() + QLatin1Char(' ') + q.text(i, QStringLiteral("MANA")) : QString()});
    }
    return out;
  };
  using FK = frame::FieldKind;
  s.fields = {
      {"SIC_NUM", "Sicil No", 6, FK::Number, {}, false, {}, false, {}, {}, false,
       [](db::Database& db, const QString& typed) {
         // Text that is not a number turns into 0, and the name stays empty without asking the
         // database.
         const qint64 n = typed.trimmed().toLongLong();
         return n ? person::load_person_columns(db, n).full_name() : QString();
       }},
      {"BAS_TAR", "Başlama Tarihi"},
      {"BIT_TAR", "Bitiş Tarihi"},
      {"MAKAM", "İzin Veren Makam", 0, FK::Choice, authorities},
      {"DER_ADI", "Dernek Adı"},
      {"KONU", "Konusu"},
      {"ADRES", "Adresi"},
      {"IL", "İl"},
      {"ULKE", "Ülke"},
      {"TEL", "Telefon"},
  };
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    return in->take(dernek_rows(db, state, in->sic_num, code));
  };
  // The key must be there: the person and the start of the membership.
  s.validate = [](db::Database&, const db::Record& row, bool) -> QString {
    // The tests run in form order and the first text returned is the refusal; an empty text lets
    // the row through. The end date is not tested, so a membership may be open.
    if (row.value(QStringLiteral("SIC_NUM")).toLongLong() == 0) return QStringLiteral("Sicil Numarası giriniz..");
    if (!row.value(QStringLiteral("BAS_TAR")).toDate().isValid()) return QStringLiteral("Başlama Tarihi giriniz..");
    return {};
  };
  // The next row starts entirely blank, the person's number included, which is why the focus goes
  // back to that field.
  s.next_after_add = [](db::Record& r) { r = db::Record(schema::Fder::def()); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  s.focus_on_change = QStringLiteral("BIT_TAR");
  s.decorate_form = [](frame::RegisterForm& form) {
    person::staff_drop_on_form(form);
    // A new row needs its person first; on a change the focus is left to focus_on_change.
    if (form.adding())
      if (QWidget* w = form.field(QStringLiteral("SIC_NUM"))) w->setFocus();
  };
  return s;
}

// ---------------------------------------------------------------- the screen

namespace {

class DernekScreen : public person::PersonRegisterScreen {
 public:
  // The declaration takes its copy of the pointer before the member takes over the original.
  DernekScreen(std::shared_ptr<DernekInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(dernek_decl(in), options(), context, context.parent), in_(std::move(in)) {
    before_fill = [this] {
      // Must be set before the load, which reads the number from the shared input.
      in_->sic_num = sic_num();
      return true;
    };
    // The short popup: "Yaz" has nothing to print here.
    own_decl().print = {};
    own_decl().popup = [this](frame::RegisterScreen&, int, const QPoint& at) {
      // The menu gets just these three actions, each going to the screen's own handler.
      frame::PopupHost host;
      host.add = [this] { on_add(); };
      host.change = [this] { on_change(); };
      host.remove = [this] { on_delete(); };
      // Written with this-> because the constructor's parameter of the same name hides the member
      // function, and the lambda does not capture that parameter.
      frame::show_popup_menu(frame::popup_menu_short_text(), host, this->context().state, nullptr, at, this);
    };
  }

 private:
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.long_popup = false;
    o.photo_follows_row = false;  // a row is only selected here
    return o;
  }
  // The same object the load callback and the name column hold.
  std::shared_ptr<DernekInput> in_;
};

}  // namespace

void dernek(frame::ScreenContext& context, qint64 sic_num) {
  // Refers to the context's database and login state, so the context must stay alive until exec
  // returns.
  auto in = std::make_shared<DernekInput>(context.db, context.state);
  DernekScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

}  // namespace registers

/*
 * Lists and edits the yearly compensation rows of one person or of all, through a RegisterDecl run
 * by a PersonRegisterScreen. Before a fill the screen copies the number in its entry into the
 * shared TzmntInput, and the declaration's load reads the rows for that number from there. The
 * same input carries the callback that empties the person panel, which exists only once a form has
 * been decorated.
 */
#include "person/tzmnt.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QPointer>

#include "frame/lookups.h"
#include "person/registry_number.h"
#include "platform/ui/photo.h"
#include "schema/catalogue.h"

namespace person {

namespace {

const QString title_base = QStringLiteral("   TAZMİNAT ( 253 - tzmnt ) ");

// The amount and score columns in table order, with their list headings and entry widths.
struct Amount {
  const char* column;
  const char* heading;
  const char* prompt;
  int width;
};
// Drives both the list columns and the form's entry fields, so an amount added here appears in
// both. Each column name must exist in the Tzmnt table.
const Amount amounts[] = {
    {"IGZ", "İG_ZAM", "İş güçlüğü zammı", 12},          {"IGZ_NOT", "İGZ_NOT", "Not", 9},
    {"IRZ", "İRZ", "İş Riski Zammı", 12},                {"IRZ_NOT", "İRZ_NOT", "Not", 12},
    {"TGZ", "TGZ", "Temininde güçlük zammı", 12},        {"TGZ_NOT", "TGZ_NOT", "Not", 9},
    {"MSZ", "MSZAM", "Mali Sorumluluk Zammı", 11},       {"OHT", "OZHİTZ", "Özel Hizmet Tazminatı", 11},
    {"BPT", "BUPRTZ", "Büyük Proje Tazminatı", 11},      {"BOEKTZ", "BOEKTZ", "Bölüm Ek Tazminatı", 11},
    {"ONY_NOT", "ONYONT", "Önceki Yöre Notu", 11},       {"DIG_TAZ", "DİGTAZ", "Diğer Tazminatlar", 11},
};

// The person's texts on the form: name, identity number, cadre title and degree.
void show_person_panel(frame::RegisterForm& form, TzmntInput& in) {
  auto* panel = new QWidget(&form);
  auto* grid = new QFormLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  const std::pair<const char*, const char*> labels[] = {{"PER_ADI", "Adı"},
                                                        {"SOY_ADI", "Soyadı"},
                                                        {"TC_NUM", "TC Num."},
                                                        {"KAD_UNV_ADI", "Kadro Unvanı"},
                                                        {"KAD_DER", "Kadro Derecesi"}};
  // Guarded pointers, because the callback left in TzmntInput can outlive the form: a destroyed
  // label reads as null and is skipped.
  std::vector<QPointer<QLabel>> shown;
  for (const auto& [name, prompt] : labels) {
    auto* l = new QLabel(panel);
    l->setObjectName(QString::fromLatin1(name));
    grid->addRow(QString::fromUtf8(prompt), l);
    shown.emplace_back(l);
  }
  add_to_form(form, panel);
  db::Database& db = form.logic().db();
  const frame::CodeLists* lists = in.state.code_lists.get();
  // Number 0 touches no table and blanks the five labels.
  auto fill = [&db, lists, shown](qint64 n) {
    QStringList texts(5);
    if (n != 0) {
      frame::Lookups look(db, lists);
      const frame::PersonIdentity id = look.load_person_identity(n);
      const frame::PersonCadre cadre = look.load_person_cadre(n);
      // The order must match `labels` above, as texts are assigned by index. Title and degree stay
      // blank without a cadre row, and so does a degree of 0.
      texts = {id.first_name, id.surname, id.tc_number, cadre.found ? look.title_name(int(cadre.cadre.KAD_UNV)) : QString(),
               cadre.found && cadre.cadre.KAD_DER ? QString::number(cadre.cadre.KAD_DER) : QString()};
    }
    for (int i = 0; i < 5; ++i)
      if (shown[size_t(i)]) shown[size_t(i)]->setText(texts[i]);
  };
  show_person_on_form(form, fill);
  // The name and photo beside the number go with the texts when the form is emptied.
  QPointer<QLabel> name = form.findChild<QLabel*>(QStringLiteral("ADSOY"));
  // findChild gives null when the form has no such control, and the callback tests for that as
  // well as for a control already destroyed.
  QPointer<ui::PhotoControl> photo = form.findChild<ui::PhotoControl*>(QStringLiteral("FOTO"));
  // Each form that opens replaces the callback of the one before, so it refers to the latest form.
  in.clear_person_panel = [fill, name, photo] {
    fill(0);
    if (name) name->clear();
    if (photo) photo->clear_photo();
  };
}

}  // namespace

// With number 0 the WHERE part is left out and the rows of all persons are read; the visibility
// test then removes those the user may not see.
std::vector<PersonRow> tzmnt_rows(db::Database& db, const frame::LoginState& state, qint64 sic_num, int* code) {
  db::Binds binds;
  QString tail;
  if (sic_num != 0) {
    tail = QStringLiteral("WHERE r.SIC_NUM = :sic ");
    binds.emplace_back(QStringLiteral(":sic"), sic_num);
  }
  tail += QStringLiteral("ORDER BY r.SIC_NUM, r.YIL");
  std::vector<PersonRow> rows = rows_with_persons(db, schema::Tzmnt::def(), tail, binds, code);
  std::erase_if(rows, [&](const PersonRow& r) { return !person_visible(state, *r.person); });
  return rows;
}

frame::RegisterDecl tzmnt_decl(std::shared_ptr<TzmntInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Tzmnt::def();
  s.title = title_base;
  s.rights_group = tzmnt_rights_group;
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  // Without the spelled-out return type the lambda would return a copy of the person's columns at
  // each call.
  auto person = [in](const db::Record& r) -> const PersonColumns& { return in->person_of(r); };
  auto at = [](const char* c) { return column_value(schema::Tzmnt::def(), c); };
  using ui::column;
  s.columns = {
      {column("SICIL", 7, Qt::AlignRight), {}, at("SIC_NUM")},
      {column("TC_NUM", 11), {}, [person](const db::Record& r) { return person(r).tc_number; }},
      {column("UNV_ADI", 20), {}, [person, in](const db::Record& r) {
         const PersonColumns& p = person(r);
         // A cadre source of 0 means there is no cadre to take a title from, so the cell stays
         // blank.
         return p.cadre_source ? in->names.title_name(p.cadre_title).left(30) : QString();
       }},
      {column("AD- SOYAD", 22), {}, [person](const db::Record& r) { return person(r).plain_name(30); }},
      {column("YIL", 4, Qt::AlignRight), {}, at("YIL")},
  };
  for (const Amount& a : amounts)
    s.columns.push_back({column(QString::fromUtf8(a.heading), 9, Qt::AlignRight, QStringLiteral("n12b")), {}, at(a.column)});
  s.columns.push_back({column("KAY_TAR", 10, Qt::AlignLeft, QStringLiteral("d06")), {}, at("KAY_TAR")});
  // Built as a variable first because sortable has to be changed before the column is copied into
  // the list.
  ui::ListColumn user = column("USRNAME", 10);
  user.sortable = false;
  s.columns.push_back({user, {}, at("USRNAME")});

  using FK = frame::FieldKind;
  s.fields = {{"SIC_NUM", "Sicil No", 7, FK::Number, {}, true}, {"YIL", "Yıl", 4, FK::Number, {}, true}};
  for (const Amount& a : amounts)
    s.fields.push_back({QString::fromLatin1(a.column), QString::fromUtf8(a.prompt), a.width, FK::Decimal});
  s.focus_on_change = QStringLiteral("IGZ");

  s.init_new = [](db::Record& r) { r.set(QStringLiteral("YIL"), QDate::currentDate().year()); };
  // The fresh record has lost the year as well, so it is set again as in init_new. The panel is
  // emptied too, or it would go on showing the last person beside a blank number.
  s.next_after_add = [in](db::Record& r) {
    r = db::Record(schema::Tzmnt::def());
    r.set(QStringLiteral("YIL"), QDate::currentDate().year());
    if (in->clear_person_panel) in->clear_person_panel();
  };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  // A write that fails shows the code's text alone and closes the form.
  s.close_form_after_failed_write = true;
  // Reads in->sic_num when it runs, not when the declaration is built, so each reload follows the
  // number set by before_fill.
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    return in->take(tzmnt_rows(db, state, in->sic_num, code));
  };
  s.decorate_form = [in](frame::RegisterForm& form) {
    show_stamps(form);
    show_person_panel(form, *in);
  };
  return s;
}

namespace {

class TzmntScreen : public PersonRegisterScreen {
 public:
  // tzmnt_decl copies the pointer while the base is built; only afterwards does in_ take over the
  // parameter.
  TzmntScreen(std::shared_ptr<TzmntInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(tzmnt_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Assigned once the base exists. It passes the number now in the screen's entry to the load
    // lambda, which has no access to the screen itself.
    before_fill = [this] {
      in_->sic_num = sic_num();
      return true;
    };
  }

 private:
  static PersonRegisterOptions options() {
    PersonRegisterOptions o;
    o.long_popup = false;
    return o;
  }
  std::shared_ptr<TzmntInput> in_;
};

}  // namespace

// The entry must be set before reload(), since before_fill takes the number from it. Without a
// number nothing is read on opening, which spares a read of the whole table.
void tzmnt(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<TzmntInput>(context.db, context.state);
  TzmntScreen s(in, context);
  if (sic_num != 0) {
    // Opening with a number lists its rows; the photograph waits for a chosen row.
    s.registry_number()->set_value(sic_num);
    s.reload();
  }
  s.exec();
}

}  // namespace person

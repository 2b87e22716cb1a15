/*
 * Keeps the register of reserved numbers by filling in a RegisterDecl and running it in a
 * PersonRegisterScreen. sicrez_rows reads the rows and drops those the user may not see, and the
 * declaration's load hands the rest to the shared SicrezInput, whose names and login state the
 * column and write lambdas also use. The unit is stored in three columns but chosen as one packed
 * code, so the chosen and shown lambdas must stay exact inverses of each other.
 */
#include "person/sicrez.h"

#include "frame/code_lists.h"
#include "schema/catalogue.h"

namespace person {

namespace {

const QString title_text = QStringLiteral("REZERVE EDİLEN SİCİL NUMARALARI ( 243 - sicrez )");

// A unit of the drop list as one code: main, sub-unit and department packed.
qint64 unit_code(qint64 ana, qint64 alt, qint64 abd) { return (ana * 1000 + alt) * 1000 + abd; }

// The blank entry with code 0 comes first, so a record without a unit still has an entry to show.
// Without code lists it is the one choice offered.
std::vector<frame::Choice> unit_choices(const frame::CodeLists* lists) {
  std::vector<frame::Choice> out{{qint64(0), QString()}};
  if (!lists) return out;
  const frame::CodeList& q = lists->HQUE;
  for (int i = 0; i < q.size(); ++i)
    out.push_back({unit_code(qint64(q.number(i, QStringLiteral("ANA_H"))), qint64(q.number(i, QStringLiteral("ALT_H"))),
                             qint64(q.number(i, QStringLiteral("ABD_H")))),
                   q.text(i, QStringLiteral("HIZ_KOD"))});
  return out;
}

// Titles with code 0 are left out because 0 already belongs to the blank entry. The name goes in
// with the last arg(), so a percent sign in it is not taken for a placeholder.
std::vector<frame::Choice> title_choices(const frame::CodeLists* lists) {
  std::vector<frame::Choice> out{{qint64(0), QString()}};
  if (!lists) return out;
  const frame::CodeList& q = lists->UNVQ;
  for (int i = 0; i < q.size(); ++i) {
    const qint64 k = qint64(q.number(i, QStringLiteral("KOD")));
    if (k != 0) out.push_back({k, QStringLiteral("%1 %2").arg(k).arg(q.text(i, QStringLiteral("AD")))});
  }
  return out;
}

}  // namespace

std::vector<PersonRow> sicrez_rows(db::Database& db, const frame::LoginState& state, int* code) {
  std::vector<PersonRow> rows = rows_with_persons(
      db, schema::Sicrez::def(), QStringLiteral("ORDER BY r.SIC_NUM DESC LIMIT %1").arg(sicrez_list_limit), {}, code);
  // The test needs the person joined to the row, so it runs after the read. It dereferences
  // r.person unchecked: rows_with_persons has to supply one for each row.
  std::erase_if(rows, [&](const PersonRow& r) { return !person_visible(state, *r.person); });
  return rows;
}

// The lambdas hold `in` by shared pointer, so it lives at least as long as the declaration that
// uses it.
frame::RegisterDecl sicrez_decl(std::shared_ptr<SicrezInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Sicrez::def();
  s.title = title_text;
  s.title_with_rights = false;
  s.form_title = title_text;
  s.rights_group = sicrez_rights_group;
  s.double_click_needs_change_flag = false;  // the double click refuses as "Düzelt" does
  s.close_when_delete_declined = true;
  s.close_form_after_failed_write = true;
  s.select_last_after_fill = true;
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  s.stamp = false;  // the table keeps the user's full name; set below

  auto at = [](const char* c) { return column_value(schema::Sicrez::def(), c); };
  auto unit = at;
  using ui::column;
  const QStringList unit_keys{QStringLiteral("ANA_H"), QStringLiteral("ALT_H"), QStringLiteral("ABD_H")};
  s.columns = {
      {column("SICIL", 7, Qt::AlignRight), {}, at("SIC_NUM")},
      {column("ADI", 12), {}, at("PER_ADI")},
      {column("SOYADI", 14), {}, at("SOY_ADI")},
      {column("TC", 11), {}, at("TC_NUM")},
      {column("KOD", 4, Qt::AlignRight, QStringLiteral("n4b")), {}, at("UNV_KOD")},
      {column("UNVAN", 20), {}, [in, u = at("UNV_KOD")](const db::Record& r) {
         return in->names.title_name(u(r).toInt()).left(75);
       }},
      {column("ANA", 3, Qt::AlignRight, QStringLiteral("n3b")), {}, unit("ANA_H"), unit_keys},
      {column("ALT", 3, Qt::AlignRight, QStringLiteral("n3b")), {}, unit("ALT_H"), unit_keys},
      {column("ABD", 3, Qt::AlignRight, QStringLiteral("n3b")), {}, unit("ABD_H"), unit_keys},
      {column("BİRİMİ", 30), {}, [in, a = at("ANA_H"), b = at("ALT_H"), c = at("ABD_H")](const db::Record& r) {
         return in->names.unit_path(a(r).toInt(), b(r).toInt(), c(r).toInt()).left(75);
       }},
      {column("KULLANICI", 16), {}, at("AD_SOY")},
      {column("KAY-TAR", 10, Qt::AlignLeft, QStringLiteral("d6")), {}, at("KAY_TAR")},
  };

  // A borrowed pointer, kept by the choice lambdas below: the code lists must outlive them. It may
  // be null, which both choice functions accept.
  const frame::CodeLists* lists = in->state.code_lists.get();
  using FK = frame::FieldKind;
  // ANA_H stands in for all three unit columns here and comes again below as a display field, so
  // each of the two gets a label of its own.
  frame::RegisterField unit_field{"ANA_H", "Birim", 0, FK::Choice, [lists] { return unit_choices(lists); }};
  unit_field.use_label = QStringLiteral("BIRIM");
  // Unpacks what unit_code packed: 12005007 gives main 12, sub-unit 5 (12005 % 1000) and
  // department 7. This holds only while sub-unit and department stay within 0 to 999. The blank
  // choice sets all three to 0.
  unit_field.chosen = [](db::Record& row, const QVariant& code) {
    const qint64 k = code.toLongLong();
    row.set(QStringLiteral("ANA_H"), k / 1000000);
    row.set(QStringLiteral("ALT_H"), k / 1000 % 1000);
    row.set(QStringLiteral("ABD_H"), k % 1000);
  };
  // Packs the three columns again so that the drop list can find the record's entry: 12, 5 and 7
  // give 12005007.
  unit_field.shown = [](const db::Record& row) -> QVariant {
    return unit_code(row.value(QStringLiteral("ANA_H")).toLongLong(), row.value(QStringLiteral("ALT_H")).toLongLong(),
                     row.value(QStringLiteral("ABD_H")).toLongLong());
  };
  // Read-only fields for columns shown as plain values, such as the codes behind the two drop
  // lists. The V_ labels keep them apart from the entry fields on the same column.
  auto shown_only = [](const char* column, const char* prompt, const char* label) {
    frame::RegisterField f{column, prompt};
    f.read_only = true;
    f.use_label = QString::fromLatin1(label);
    return f;
  };
  s.fields = {
      {"SIC_NUM", "Sicil No", 7, FK::Number},
      {"TC_NUM", "TC Kimlik No", 11, FK::Text},
      {"PER_ADI", "Adı", 15, FK::Text},
      {"SOY_ADI", "Soyadı", 25, FK::Text},
      {"UNV_KOD", "Ünvan", 0, FK::Choice, [lists] { return title_choices(lists); }},
      unit_field,
      shown_only("UNV_KOD", "Ünvan Kodu", "V_UNV_KOD"),
      shown_only("ANA_H", "Ana", "V_ANA_H"),
      shown_only("ALT_H", "Alt", "V_ALT_H"),
      shown_only("ABD_H", "Abd", "V_ABD_H"),
      shown_only("KAY_TAR", "Kayıt Tarihi", "V_KAY_TAR"),
      shown_only("AD_SOY", "Kullanıcı", "V_AD_SOY"),
  };
  s.focus_on_change = QStringLiteral("PER_ADI");
  // The next reservation starts from an empty record, so nothing of the person just added carries
  // over.
  s.next_after_add = [](db::Record& r) { r = db::Record(schema::Sicrez::def()); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  // Sets the writer's name, cut to 25 characters, and the day on the row before it is written,
  // replacing whatever the record held there.
  s.before_write = [in](db::Database&, db::Record& row) {
    row.set(QStringLiteral("AD_SOY"), in->state.UAD_SOY.left(25));
    row.set(QStringLiteral("KAY_TAR"), QDate::currentDate());
  };
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    return in->take(sicrez_rows(db, state, code));
  };
  return s;
}

namespace {

class SicrezScreen : public PersonRegisterScreen {
 public:
  // The base is built before in_, so sicrez_decl copies the pointer before std::move empties the
  // parameter.
  SicrezScreen(std::shared_ptr<SicrezInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(sicrez_decl(in), options(), context, context.parent), in_(std::move(in)) {}

 private:
  // Static because it is called while the base class is still being constructed.
  static PersonRegisterOptions options() {
    PersonRegisterOptions o;
    o.own_procedure = QStringLiteral("sicrez");
    o.number_free = true;  // a number is reserved before anybody holds it
    return o;
  }
  std::shared_ptr<SicrezInput> in_;
};

}  // namespace

// The number passed in is ignored: the register lists reservations and not one person's rows, and
// it is filled before the window opens.
void sicrez(frame::ScreenContext& context, qint64) {
  auto in = std::make_shared<SicrezInput>(context.db, context.state);
  SicrezScreen s(in, context);
  s.reload();
  s.exec();
}

}  // namespace person

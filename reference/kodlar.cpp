/*
 * Declares the screen for the code table and supplies its rows, key text and write rules. The
 * declaration holds only settings and callbacks; the register frame is given the database and
 * login state when the screen is opened. Rows come from load_code_table_list, limited by the
 * user's level. After a write the login lists are read again through reload_login_lists. Deletes
 * and key changes are handed to the refusal functions for codes.
 */
#include "reference/kodlar.h"

#include "platform/text/pictures.h"
#include "reference/in_use.h"
#include "reference/list_reload.h"
#include "schema/catalogue.h"

namespace reference {

using frame::RegisterColumn;
using frame::RegisterField;

// Both parts have a fixed width, so for codes up to 9999 and 999 the text sorts in the same order
// as the numbers.
QString kodlar_code_text(qint64 kod1, qint64 kod2) {
  return QLatin1Char(' ') + text::zero_padded(kod1, 4) + QLatin1Char(' ') + text::zero_padded(kod2, 3);
}

std::vector<db::Record> load_code_table_list(db::Database& db, const frame::LoginState& state, int* code) {
  // The rights model's screen list is for the administrators of level 90 only.
  QString where = QStringLiteral("WHERE PKOD = 1");
  if (state.user_level != 90) where += QStringLiteral(" AND KOD1 <> 90");
  std::vector<db::Record> out;
  db::Cursor c = db.select(schema::Kodlar::def(), where + QStringLiteral(" ORDER BY PKOD, KOD1, KOD2"));
  db::Record r;
  int st;
  while ((st = c.next(r)) == db::status::ok) out.push_back(r);
  // Running out of rows is the normal end and is reported as ok. After another status the rows
  // read so far are still returned, so a caller must look at code to know whether the list is
  // whole.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

frame::RegisterDecl kodlar_decl() {
  frame::RegisterDecl s;
  s.add_right_at_button = s.change_right_at_button = false;  // the form alone tests the rights
  s.table = &schema::Kodlar::def();
  s.title = QStringLiteral("  PERSONEL KODLAR  LİSTESİ ( 237 - kodlar ) - ");
  s.caption = QStringLiteral("KULLANILAN KODLAR");
  s.rights_group = 24;
  s.select_last_after_fill = true;
  s.focus_on_change = QStringLiteral("MANA");
  // Cuts the text for display only; the record keeps its full length, which the form allows up to
  // 250 characters. The column name is copied into the returned function.
  auto text136 = [](const char* col) {
    QString c = QString::fromLatin1(col);
    return [c](const db::Record& r) { return QVariant(r.value(c).toString().left(136)); };
  };
  s.columns = {
      {{QStringLiteral("Kod"), 11}, {}, [](const db::Record& r) {
         return QVariant(kodlar_code_text(r.value("KOD1").toLongLong(), r.value("KOD2").toLongLong()));
       }},
      {{QStringLiteral("Açıklama"), 40}, {}, text136("MANA")},
      {{QStringLiteral("Açıklama (2)"), 30}, {}, text136("MANA2")},
      {{QStringLiteral("Değer1"), 8, Qt::AlignRight, QStringLiteral("n8b")}, QStringLiteral("DEG1")},
      {{QStringLiteral("Değer2"), 8, Qt::AlignRight, QStringLiteral("n8b")}, QStringLiteral("DEG2")},
      {{QStringLiteral("Değer3"), 8, Qt::AlignRight, QStringLiteral("n8b")}, QStringLiteral("DEG3")},
      {{QStringLiteral("Kod1"), 5, Qt::AlignRight}, QStringLiteral("KOD1")},
      {{QStringLiteral("Kod2"), 5, Qt::AlignRight}, QStringLiteral("KOD2")},
      {{QStringLiteral("Pkod"), 4, Qt::AlignRight}, QStringLiteral("PKOD")},
  };
  s.fields = {
      {QStringLiteral("KOD1"), QStringLiteral("Kod1"), 3},
      {QStringLiteral("KOD2"), QStringLiteral("Kod2"), 3},
      {QStringLiteral("MANA"), QStringLiteral("Açıklama"), 250},
      {QStringLiteral("MANA2"), QStringLiteral("Açıklama (2)"), 250},
      {QStringLiteral("MANA3"), QStringLiteral("Açıklama (3)"), 250},
      {QStringLiteral("MANA4"), QStringLiteral("Açıklama (4)"), 250},
      {QStringLiteral("MANA5"), QStringLiteral("Açıklama (5)"), 250},
      {QStringLiteral("DEG1"), QStringLiteral("Değer1"), 8},
      {QStringLiteral("DEG2"), QStringLiteral("Değer2"), 8},
      {QStringLiteral("DEG3"), QStringLiteral("Değer3"), 8},
      {QStringLiteral("PKOD"), QStringLiteral("Proje Kodu"), 3},
  };
  s.load = load_code_table_list;
  s.load_on_open = false;  // the list is read when the user asks for it
  // Rows with KOD2 0 stand for the group itself and get -1; the codes under them get 2.
  s.tree_level = [](const db::Record& r) { return r.value("KOD2").toLongLong() == 0 ? -1 : 2; };
  s.init_new = [](db::Record& r) { r.set("PKOD", 1); };
  s.next_after_add = [](db::Record& r) {
    // The next code of the same group: KOD1 and DEG3 stay.
    r.set("PKOD", 1);
    // After 26/3 is saved the form offers 26/4.
    r.set("KOD2", r.value("KOD2").toLongLong() + 1);
    for (const char* c : {"MANA", "MANA2", "MANA3", "MANA4", "MANA5"}) r.set(c, QString());
    r.set("DEG1", 0.0);
    r.set("DEG2", 0.0);
  };
  s.focus_after_add = QStringLiteral("MANA");
  s.before_delete = code_delete_refusal;
  // The kind of write is not looked at, so whatever write calls this refreshes the lists.
  s.after_write = [](frame::Register& r, frame::WriteKind, const db::Record&) { reload_login_lists(r.db(), r.state()); };
  s.validate_change = code_key_change_refusal;
  return s;
}

void kodlar(db::Database& db, const frame::LoginState& state, QWidget* parent) {
  // Built once and shared by later openings, which works because the declaration captures no
  // database, login state or window.
  static const frame::RegisterDecl decl = kodlar_decl();
  frame::RegisterScreen screen(decl, db, state, parent);
  screen.exec();
}

}  // namespace reference

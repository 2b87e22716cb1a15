/*
 * Declares the cadre register and runs the modal screen that lists a campus's cadres with the
 * holders of the selected one. kadro_decl takes the shared declaration and adds a load that reads
 * the chosen campus and hands the entries to CadreListEntries, which returns plain records for the
 * list. The columns later ask the same object for the full entry of a record, so one
 * CadreListEntries must serve both and outlive the screen.
 */
#include "platform/ui/controls.h"
#include "reference/kadro.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/ui/photo.h"
#include "reference/cadre_screens.h"

namespace reference {

// Replaces the whole cache with one load and returns the rows in the order given. References
// handed out by of() end here, because the map is cleared.
std::vector<db::Record> CadreListEntries::take(std::vector<CadreEntry> entries) {
  entries_.clear();
  std::vector<db::Record> rows;
  rows.reserve(entries.size());
  for (auto& e : entries) {
    rows.push_back(e.row.record());
    // The record and the key are taken before the entry is moved into the map, since e must not be
    // read after the move.
    CadreKey k = key_of(e.row);
    entries_[k] = std::move(e);
  }
  return rows;
}

// Answers from the cache only when the whole row still equals the cached one, not just its key.
// After a change of SER_SAY from 3 to 4, say, the first call reads the entry again and stores it
// under the same key. The reference stays valid until take() clears the map, but a later re-read
// of that key overwrites what it points to.
const CadreEntry& CadreListEntries::of(const db::Record& row) {
  schema::Fkad f = schema::Fkad::from(row);
  auto it = entries_.find(key_of(f));
  if (it != entries_.end() && it->second.row == f) return it->second;
  CadreEntry e = cadre_entry(db_, f);
  // The reserved ledger positions belong to the cadre's key, not to its counts.
  if (it != entries_.end()) e.REZ = it->second.REZ;
  return entries_.insert_or_assign(key_of(f), std::move(e)).first->second;
}

std::vector<CadreEntry> load_cadre_list(db::Database& db, qint64 campus, int* code) {
  return load_cadres(db, campus, nullptr, code);
}

namespace {

frame::RegisterField count_field(const char* column, const char* prompt, int width) {
  frame::RegisterField f{QString::fromLatin1(column), QString::fromUtf8(prompt), width};
  f.use_label = QStringLiteral("SCR:") + f.column;
  return f;
}

}  // namespace

frame::RegisterDecl cadre_register_decl(CadreListEntries& entries) {
  frame::RegisterDecl s;
  s.add_right_at_button = s.change_right_at_button = false;  // the form alone tests the rights
  s.table = &schema::Fkad::def();
  s.title = QStringLiteral("  KADRO  LİSTESİ ( 232 - kadro ) - ");
  s.form_title = QStringLiteral("KADRO  EKRANI");
  // The form's own checks come first, the rights last; a double click is "Düzelt".
  s.add_right = frame::RightCheck::after_checks;
  s.change_right = frame::RightCheck::after_checks;
  s.double_click_needs_change_flag = false;
  s.focus_on_change = QStringLiteral("SER_SAY");
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  s.rights_group = 1;
  // Wraps a getter on CadreEntry as a column value. It holds entries by reference, so the
  // declaration must not be used after entries is gone.
  auto entry = [&entries](auto get) {
    return [&entries, get](const db::Record& r) { return QVariant(get(entries.of(r))); };
  };
  const Qt::Alignment right = Qt::AlignRight;
  // The positions matter: katelist_decl replaces columns 5, 10, 12, 13 and 14 by index, so
  // inserting or moving a column here means adjusting it there too.
  s.columns = {
      {{QStringLiteral("ANA"), 3, right}, QStringLiteral("ANA_K")},
      {{QStringLiteral("ALT"), 3, right}, QStringLiteral("ALT_K")},
      {{QStringLiteral("ABD"), 3, right}, QStringLiteral("ABD_K")},
      {{QString(), 4, right}, QStringLiteral("UNV_KOD")},
      {{QStringLiteral("UNVAN"), 20}, {}, entry([](const CadreEntry& e) { return e.UNV_ADI; })},
      {{QStringLiteral("DER."), 3, right}, QStringLiteral("KAD_DER")},
      {{QStringLiteral("SER"), 4, right, QStringLiteral("n4b")}, QStringLiteral("SER_SAY")},
      {{QStringLiteral("KUL"), 4, right, QStringLiteral("n4b")}, QStringLiteral("KUL_SAY")},
      {{QStringLiteral("BOS"), 4, right, QStringLiteral("n4b")}, QStringLiteral("BOS_SAY")},
      {{QStringLiteral("BLO"), 4, right, QStringLiteral("n4b")}, QStringLiteral("BLO_SAY")},
      {{QStringLiteral("REZ"), 4, right, QStringLiteral("n4b")}, {}, [](const db::Record&) { return QVariant(0); }},
      {{QStringLiteral("MD35"), 4, right, QStringLiteral("n4b")}, QStringLiteral("MD35")},
      {{QStringLiteral("FAK"), 40}, {}, entry([](const CadreEntry& e) { return e.HIZ_ADI; })},
      {{QStringLiteral("BÖLÜM"), 12}, {}, [](const db::Record&) { return QVariant(QString()); }},
      {{QStringLiteral("ABD"), 12}, {}, [](const db::Record&) { return QVariant(QString()); }},
      {{QStringLiteral("UNV_GEN_KOD"), 6}, {}, [](const db::Record&) { return QVariant(QString()); }},
  };
  frame::RegisterField uni{QStringLiteral("UNI"), QString(), 0, frame::FieldKind::Choice,
                           [] { return std::vector<frame::Choice>{{QVariant::fromValue<qint64>(1), QStringLiteral(" Velmora")}, {QVariant::fromValue<qint64>(2), QStringLiteral(" Dervin")}}; }};
  uni.use_label = QStringLiteral("SCR:UNI");
  s.fields = {count_field("ANA_K", "Ana  Kadro  Birimi", 3),
              count_field("ALT_K", "Alt  Kadro  Birimi", 3),
              count_field("ABD_K", "Ana  Bilim  Dali", 3),
              count_field("UNV_KOD", "Ünvan  Kodu", 4),
              count_field("KAD_DER", "Kadro  Derecesi", 2),
              count_field("SER_SAY", "Serbest  Sayı", 5),
              count_field("KUL_SAY", "Kullanılan  Sayı", 5),
              count_field("BOS_SAY", "Boş  Sayı", 5),
              count_field("BLO_SAY", "Bloke  Sayı", 5),
              count_field("MD35", "Dışarıdan Gelen Personel Sayısı (Madde 35)", 5),
              uni};
  s.load_on_open = false;  // the list is read when the user presses the button
  s.init_new = [](db::Record& r) { r.set(QStringLiteral("UNI"), 1); };
  // Checks the degree under the cadre_counts rule; katelist_decl replaces this with a check under
  // cadre_ledger.
  s.validate = [](db::Database& db, const db::Record& row, bool) {
    return cadre_form_refusal(db, schema::Fkad::from(row), DegreeRule::cadre_counts);
  };
  s.before_delete = [](db::Database& db, const db::Record& row) {
    return cadre_delete_refusal(db, schema::Fkad::from(row));
  };
  return s;
}

// The load reads choice.campus when it runs, not when it is declared, so it follows the option
// buttons. Both arguments are kept by reference.
frame::RegisterDecl kadro_decl(KadroChoice& choice, CadreListEntries& entries) {
  frame::RegisterDecl s = cadre_register_decl(entries);
  s.load = [&choice, &entries](db::Database& db, const frame::LoginState&, int* code) {
    return entries.take(load_cadre_list(db, choice.campus, code));
  };
  return s;
}

void kadro(frame::ScreenContext& c) {
  KadroChoice choice;
  CadreListEntries entries(c.db);
  const frame::RegisterDecl decl = kadro_decl(choice, entries);
  frame::RegisterScreen screen(decl, c.db, c.state, c.parent);

  // Choosing a campus only stores it; the list keeps its rows until the next load. The starting
  // option 1 matches the default campus of KadroChoice.
  auto* campus = ui::option_group(&screen, QStringLiteral("UNI"), {QStringLiteral(" Velmora Üniv."), QStringLiteral(" Dervin v.s.")}, 1,
                                  [&choice](int id) { choice.campus = id; });
  // Index count - 2 puts the group in front of the last two items of the row: with six items it
  // goes in at 4.
  screen.button_row()->insertWidget(screen.button_row()->count() - 2, campus);

  auto* photo = new ui::PhotoControl(&screen);
  photo->setObjectName(QStringLiteral("RESIM"));
  auto* holders = new HolderList(c, HolderList::Shape::names, QStringLiteral("KADCALLISTE"), photo, &screen);
  auto* view = screen.make_button(QStringLiteral("BKIMGOS"), QStringLiteral("Kişi Bilgisi"));
  QObject::connect(view, &QPushButton::clicked, holders, &HolderList::view_selected);
  auto* lower = new QHBoxLayout;
  lower->addWidget(holders, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(photo);
  side->addWidget(view);
  side->addStretch(1);
  lower->addLayout(side);
  if (auto* box = qobject_cast<QBoxLayout*>(screen.layout())) box->insertLayout(box->count() - 1, lower);

  // The staff list always belongs to the cadre chosen last.
  QObject::connect(screen.list(), &ui::ListBox::current_row_changed, &screen, [&screen, holders, &c](int) {
    const db::Record* r = screen.selected();
    holders->set_holders(r ? cadre_holders(c.db, key_of(schema::Fkad::from(*r))) : std::vector<CadreHolder>{});
  });
  screen.resize(1100, 680);
  // exec() returns only when the screen closes, which keeps the locals captured by reference alive
  // for the handlers.
  screen.exec();
}

}  // namespace reference

/*
 * Proposes registry numbers for guest staff, checks and writes their fpkad row, and shows it on a
 * form with three unit trees. The free functions hold the rules and put up the messages; the
 * screen hands them the row as read and the row as typed, then closes, clears or stays according
 * to the GuestEnd they return. When a person is read, the entries are filled first, because the
 * titles and the tree take their codes from them. A number below 100000 can have its duty code
 * changed here, but it can be neither added nor deleted.
 */
#include "person/miskad.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/code_lists.h"
#include "frame/outbox.h"
#include "person/cadre_grid.h"
#include "person/mispnk.h"
#include "person/registry_number.h"
#include "person/title_drop.h"
#include "platform/ui/prompt.h"

namespace person {


namespace {

QString code_and_file(db::Database& db, int st) { return QString::number(st) + QLatin1Char(' ') + db.failing_file(); }

}  // namespace

// One query asks all four tables, with each branch limited to numbers from first_guest_number up,
// so a lower number never counts. MAX over no rows is NULL and the outer MAX passes over NULLs, so
// the result is NULL just when no table holds such a number. A highest number of 100457 gives
// 100458; none at all gives 100000.
qint64 next_guest_number(db::Database& db, int* code) {
  int st = 0;
  const QVariant v = db.value(
      QStringLiteral("SELECT MAX(n) FROM ("
                     "SELECT MAX(SIC_NUM) AS n FROM fpkad WHERE SIC_NUM >= :g1 UNION ALL "
                     "SELECT MAX(SIC_NUM) FROM fterk WHERE SIC_NUM >= :g2 UNION ALL "
                     "SELECT MAX(SIC_NUM) FROM pnk WHERE SIC_NUM >= :g3 UNION ALL "
                     "SELECT MAX(SIC_NUM) FROM sicrez WHERE SIC_NUM >= :g4) m"),
      {{QStringLiteral(":g1"), first_guest_number},
       {QStringLiteral(":g2"), first_guest_number},
       {QStringLiteral(":g3"), first_guest_number},
       {QStringLiteral(":g4"), first_guest_number}},
      &st);
  if (code) *code = st;
  // 0 stands for a failed query. It cannot be taken for a proposal, since those start at 100000.
  if (st != db::status::ok) return 0;
  return v.isNull() ? first_guest_number : qRound64(v.toDouble()) + 1;
}

schema::Fpkad guest_cadre_row(const schema::Fpkad& loaded, const schema::Fpkad& scr) {
  schema::Fpkad row = scr;
  // Below the limit the typed row is dropped as a whole: if degree and duty code were both edited
  // for 54321, the duty code alone reaches the table.
  if (scr.SIC_NUM < first_guest_number) {
    row = loaded;
    row.GOR_KOD = scr.GOR_KOD;
  }
  // Set after the branch, so a row taken from the form also carries the stored user and date, not
  // what the form holds for them.
  row.USRNAME = loaded.USRNAME;
  row.KAY_TAR = loaded.KAY_TAR;
  return row;
}

// The refusals return with status -1 and end kept, so the screen leaves the entries as typed.
GuestCadreWrite save_guest_cadre(db::Database& db, const frame::LoginState& state, int mode, const schema::Fpkad& loaded,
                                 const schema::Fpkad& scr) {
  GuestCadreWrite out;
  if (mode != form_mode::add && mode != form_mode::change) return out;
  schema::Pnk who;
  who.SIC_NUM = scr.SIC_NUM;
  // A cadre row needs an identity row behind it, in a change as well as in an add. A read that
  // fails for another reason is refused with the same message.
  if (db.get(who) != db::status::ok) {
    ui::message(QStringLiteral("Personele ait kimlik bilgisi önce girilmesi gerekir !!!"));
    return out;
  }
  const int g = guest_cadre_rights_group;
  if (mode == form_mode::add) {
    // The range test belongs to adding alone: 99999 is refused and 100000 passes. A change below
    // the limit goes on, and guest_cadre_row restricts what it writes.
    if (scr.SIC_NUM < first_guest_number) {
      ui::message(QStringLiteral("Sicil numarası 100.000 den büyük olması gerekir.."));
      return out;
    }
    if (!state.rights.may_add(g)) {
      ui::message(QStringLiteral("Kayıt ekleme hakkınız yok.."));
      return out;
    }
    schema::Fpkad row = scr;
    row.USRNAME.clear();
    row.KAY_TAR = QDate();
    out.status = db.add(row);
    // A failed add keeps what was typed, so the clerk can put it right.
    if (out.status != db::status::ok) ui::message(QString::number(out.status) + QStringLiteral(" ADD(fpkad).."));
    else out.end = GuestEnd::cleared;
    return out;
  }
  if (!state.rights.may_change(g)) {
    ui::message(QStringLiteral("Kayıt düzeltme hakkınız yok.."));
    return out;
  }
  // The stored row goes along with the new one, so loaded has to be the row as it was read,
  // without the clerk's edits.
  out.status = db.put(loaded, guest_cadre_row(loaded, scr));
  if (out.status != db::status::ok) {
    ui::message(QStringLiteral("PUT(fpkad) ") + code_and_file(db, out.status));
    // Unlike a failed add, a failed change closes the screen, and the typed values go with it.
    out.end = GuestEnd::closed;
  } else {
    out.end = GuestEnd::cleared;
  }
  return out;
}

GuestCadreWrite delete_guest_cadre(db::Database& db, const frame::LoginState& state, int mode,
                                   const schema::Fpkad& loaded) {
  GuestCadreWrite out;
  if (!state.rights.may_delete(guest_cadre_rights_group)) {
    ui::message(QStringLiteral("Kayıt silme hakkınız yok.."));
    return out;
  }
  if (loaded.SIC_NUM < first_guest_number) {
    ui::message(QStringLiteral("Sicil No > 100.000 olmak zorunda.."));
    return out;
  }
  // Set before the question, so a No, a failed delete and a completed one all close the screen.
  // The refusals above have already returned with kept and leave it open.
  out.end = GuestEnd::closed;
  if (!ui::ask_yes_no(QStringLiteral("Silinecek Eminmisin ..!")) || mode != form_mode::change) return out;
  out.status = db.del(loaded);
  if (out.status != db::status::ok) ui::message(QStringLiteral("DELETE(fpkad)...") + code_and_file(db, out.status));
  else ui::message(QStringLiteral("Personelin Kadro Kaydı Silindi..."));
  return out;
}

// ---------------------------------------------------------------- the screen

namespace {

PersonFormDecl miskad_decl() {
  PersonFormDecl d;
  d.table = &schema::Fpkad::def();
  d.rights_group = guest_cadre_rights_group;
  d.focus_after_choose = QStringLiteral("KAD_DER");
  return d;
}

// Both arrays use the index of unit_tree(). A prefix joined with _ANA, _ALT or _ABD gives the name
// of an entry, so index 1 leads to GOR_ANA, GOR_ALT and GOR_ABD.
const char* const tree_titles[] = {"KADRO BİRİMLER", "GÖREV BİRİMLER", "ESKİ BİRİM"};
const char* const tree_prefixes[] = {"KAD", "GOR", "ESK"};

}  // namespace

MiskadScreen::MiskadScreen(frame::ScreenContext& context, QWidget* parent)
    : PersonForm(QStringLiteral("MİS.ÖĞR.GÖR, İŞÇİ, SÖZLEŞMELİ  KADRO  BİLGİLERİ ( 214 - miskad )"), miskad_decl(),
                 context, parent),
      own_{context.db, context.state, this} {
  const frame::CodeLists* lists = state().code_lists.get();
  adsoy_ = new QLabel(this);
  adsoy_->setObjectName(QStringLiteral("ADSOY"));
  note_ = new QLabel(QStringLiteral("<-- Sadece görev kodu değişebilir.."), this);
  note_->setObjectName(QStringLiteral("NOT"));
  note_->setStyleSheet(QStringLiteral("QLabel { color: rgb(200, 0, 0); font-weight: bold; }"));
  top_row()->insertWidget(0, new QLabel(QStringLiteral("Sicil No"), this));
  top_row()->addWidget(registry_number());
  top_row()->addWidget(adsoy_, 1);

  auto* columns = new QHBoxLayout;
  auto* box = new QGroupBox(this);
  auto* g = new QGridLayout(box);
  auto label = [&](const QString& text, int r, int c) { g->addWidget(new QLabel(text, box), r, c); };
  int row = 0;
  label(QStringLiteral("Çal.Kod"), row, 0);
  QComboBox* cal = code_drop(QStringLiteral("CAL_KOD"), lists ? lists->qq(1) : frame::CodeList{}, QStringLiteral("CAL_ADI"));
  // The entry is read-only, which leaves the drop beside it as the way to pick the code.
  static_cast<QLineEdit*>(field(QStringLiteral("CAL_KOD")))->setReadOnly(true);
  g->addWidget(field(QStringLiteral("CAL_KOD")), row, 1);
  g->addWidget(cal, row, 2, 1, 3);
  label(QStringLiteral("Kadro Der."), row, 5);
  g->addWidget(number_entry(QStringLiteral("KAD_DER"), 2), row, 6);
  ++row;
  CadreGrid grid(*this, box, g);
  // The grid counts on from this row and keeps the next free one in grid.row. The local row is out
  // of date until it is taken back after the units.
  grid.row = row;
  titles_ = grid.titles({{"Kadro Ünvanı", "KAD_UNV"},
                         {"Görev Ünvanı", "GOR_UNV"},
                         {"Eski Görev Ünvanı", "ESK_GOR_UNV"},
                         {"Eski Kadro Ünvanı", "ESK_KAD_UNV"},
                         {"Görev Kodu", "GOR_KOD", false, true}},
                        lists);
  // One row back from the grid's next free row, to stand beside the duty code, the last of the
  // titles and the one the note speaks of.
  g->addWidget(note_, grid.row - 1, 5, 1, 3);
  grid.dates({CadreDate::MEM_TAR, CadreDate::ASA_TAR, CadreDate::UNI_TAR, CadreDate::SON_TAR, CadreDate::KAD_TAR,
              CadreDate::UNV_TAR});
  grid.pay_tracks({PayTrack::ODE, PayTrack::KAZ, PayTrack::EME}, false);
  grid.label(QStringLiteral("Ek Gösterge"), grid.row, 0);
  g->addWidget(number_entry(QStringLiteral("KHA_GOS"), 5), grid.row, 1);
  ++grid.row;
  // eventFilter passes an entry's place in this list to show_tree, so the units must come in the
  // order of tree_prefixes: KAD, GOR, ESK.
  for (QLineEdit* main : grid.units()) {
    main->installEventFilter(this);
    main_unit_fields_.push_back(main);
  }
  row = grid.row;
  const std::pair<const char*, const char*> texts[] = {
      {"Başlama Nedeni", "BAS_NED"}, {"Kimden Açıldı", "KIM_ACI"}, {"Mec.Hiz.Sür", "MEC_HIZ"}};
  for (const auto& [l, c] : texts) {
    label(QString::fromUtf8(l), row, 0);
    g->addWidget(text_entry(QString::fromLatin1(c), 30), row, 1, 1, 4);
    ++row;
  }
  columns->addWidget(box, 3);

  auto* side = new QVBoxLayout;
  units_ = load_unit_tree(db());
  for (int i = 0; i < 3; ++i) {
    auto* caption = new QLabel(QString::fromUtf8(tree_titles[i]), this);
    auto* tree = new UnitTree(this);
    tree->setObjectName(QStringLiteral("H%1Q").arg(i + 1));
    tree->set_units(units_);
    tree->setMinimumWidth(320);
    side->addWidget(caption);
    side->addWidget(tree, 1);
    tree_captions_.push_back(caption);
    trees_.push_back(tree);
    const QString p = QString::fromLatin1(tree_prefixes[i]);
    // p is captured by value because the local string ends with this pass of the loop, while the
    // choice is made later. The three codes go into the entries of this tree's own prefix.
    connect(tree, &UnitTree::chosen, this, [this, p](const UnitTriple& u) {
      static_cast<QLineEdit*>(field(p + QStringLiteral("_ANA")))->setText(QString::number(u.ana));
      static_cast<QLineEdit*>(field(p + QStringLiteral("_ALT")))->setText(QString::number(u.alt));
      static_cast<QLineEdit*>(field(p + QStringLiteral("_ABD")))->setText(QString::number(u.abd));
    });
  }
  columns->addLayout(side, 2);
  body()->addLayout(columns);

  QPushButton* next = make_button(QStringLiteral("BYENISICIL"), QStringLiteral("Yeni Personel Sicil No Bul"));
  buttons()->insertWidget(0, next);
  connect(next, &QPushButton::clicked, this, [this] {
    int code = 0;
    const qint64 n = next_guest_number(db(), &code);
    if (code != db::status::ok) ui::message(db::error_message(code) + QLatin1Char(' ') + db().failing_file());
    else registry_number()->set_value(n);  // a proposal, loaded once accepted
  });
  QPushButton* identity = make_button(QStringLiteral("BNUFUS"), QStringLiteral("NUFUS"));
  QPushButton* finder = make_button(QStringLiteral("BPERBUL"), QStringLiteral("NUFUS"));
  finder->setToolTip(QStringLiteral("Personel bul"));
  buttons()->insertWidget(1, identity);
  buttons()->insertWidget(2, finder);
  for (auto [b, procedure] : {std::pair{identity, "mispnk"}, std::pair{finder, "perbul"}}) {
    const QString p = QString::fromLatin1(procedure);
    // A button whose procedure has no screen stays visible but disabled, and its tooltip is
    // replaced by one that says so.
    b->setEnabled(frame::screen_exists(p));
    if (!b->isEnabled()) b->setToolTip(QStringLiteral("Henüz yok"));
  }
  // own_ names this screen as the parent, so the identity screen opens over it. The number is read
  // at the click, not when the button is made.
  connect(identity, &QPushButton::clicked, this,
          [this] { frame::open_screen(QStringLiteral("mispnk"), own_, registry_number()->value()); });
  connect(finder, &QPushButton::clicked, this, [this] { frame::open_screen(QStringLiteral("perbul"), own_, 0); });

  show_buttons_by_rights();
  hide_trees();
  note_->hide();
  clear_form();
  show_placeholder_photo();
  resize(1300, 680);
}

frame::Lookups MiskadScreen::lookups() { return frame::Lookups(db(), state().code_lists.get()); }

void MiskadScreen::hide_trees() {
  for (size_t i = 0; i < trees_.size(); ++i) {
    trees_[i]->hide();
    tree_captions_[i]->hide();
  }
}

// Shows one tree at a time. Its position comes from the entries and not from the stored row, so
// codes typed or picked since the read are followed; an empty entry counts as 0.
void MiskadScreen::show_tree(int which) {
  hide_trees();
  const QString p = QString::fromLatin1(tree_prefixes[which]);
  auto code = [this, &p](const char* level) {
    return static_cast<QLineEdit*>(field(p + QString::fromLatin1(level)))->text().trimmed().toLongLong();
  };
  UnitTree* tree = trees_[size_t(which)];
  tree->set_units(units_);
  tree->position({code("_ANA"), code("_ALT"), code("_ABD")});
  tree->show();
  tree_captions_[size_t(which)]->show();
}

// The code entry leads and the drop follows, so the entries must hold their values before this
// runs.
void MiskadScreen::show_titles() {
  for (const auto& [drop, code] : titles_) show_title_of_entry(drop, code);
}

// The focus event is watched, not swallowed: it goes on to the base filter, whose answer is
// returned.
bool MiskadScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn)
    for (size_t i = 0; i < main_unit_fields_.size(); ++i)
      if (watched == main_unit_fields_[i]) show_tree(int(i));
  return PersonForm::eventFilter(watched, event);
}

void MiskadScreen::before_read(qint64 sic_num) {
  note_->hide();
  hide_trees();
  adsoy_->setText(lookups().person_full_name(sic_num));
}

void MiskadScreen::person_read(bool found) {
  // Without a cadre row the note and trees stay hidden, as before_read left them.
  if (!found) return;
  // The values must come first: show_titles and show_tree both read the entries, and would
  // otherwise work from the previous contents.
  show_values();
  show_titles();
  if (registry_number()->value() < first_guest_number) note_->show();
  show_tree(0);
}

void MiskadScreen::new_person_taken() {}

void MiskadScreen::cleared() {
  set_mode(form_mode::none);
  // note_ is null until the constructor has made it. adsoy_ is made just before it, so this one
  // test covers both labels.
  if (!note_) return;
  adsoy_->clear();
  note_->hide();
  hide_trees();
  show_titles();
}

void MiskadScreen::accept_pressed() {
  // Runs before SCR() is used, and nothing is written when it fails.
  if (!take_values()) return;
  const GuestCadreWrite w = save_guest_cadre(db(), state(), mode(), schema::Fpkad::from(as_read()),
                                             schema::Fpkad::from(SCR()));
  note_->hide();
  if (w.end == GuestEnd::closed) {
    reject();
    return;
  }
  // With kept neither branch applies, and the entries stay for the clerk to correct.
  if (w.end == GuestEnd::cleared) {
    clear_form();
    show_placeholder_photo();
    registry_number()->setFocus();
  }
}

void MiskadScreen::delete_pressed() {
  const GuestCadreWrite w = delete_guest_cadre(db(), state(), mode(), schema::Fpkad::from(as_read()));
  if (w.end == GuestEnd::closed) reject();
}

void miskad(frame::ScreenContext& context, qint64 sic_num) {
  MiskadScreen screen(context, context.parent);
  // 0 opens the screen without a person. Otherwise the number is set before the choice, because
  // person_read tests registry_number() to decide on the note.
  if (sic_num != 0) {
    screen.registry_number()->set_value(sic_num);
    screen.choose(sic_num);
  }
  screen.exec();
}

}  // namespace person

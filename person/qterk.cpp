/*
 * Maintains the records of people who have left the cadre and can put one back among the active
 * records. The free functions do the database work: they check rights, show their own messages and
 * report a status plus a flag telling the screen to close. QterkScreen gathers the entries, calls
 * them and then closes, empties itself or stays as it is. A return adds the active row, deletes
 * the leaver row and, for a working person, updates the cadre counts in one transaction. The
 * leaving event is read from its own table and merely displayed.
 */
#include "person/qterk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/text/text_utils.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "frame/outbox.h"
#include "person/cadre_grid.h"
#include "person/cadre_rows.h"
#include "person/registry_number.h"
#include "person/title_drop.h"
#include "platform/ui/prompt.h"
#include "reference/cadre_counts.h"
#include "reference/katelist.h"
#include "platform/text/pictures.h"

namespace person {


namespace {

QString n(qint64 v) { return QString::number(v); }

// Gives the start of an error text: the status number, a blank and the name of the file that
// failed.
QString code_and_file(db::Database& db, int st) { return n(st) + QLatin1Char(' ') + db.failing_file(); }

}  // namespace

// Returns nothing when the query yields no row. The code pointer is handed straight to the query
// for callers that want its status.
std::optional<schema::Fayri> latest_leaving(db::Database& db, qint64 sic_num, int* code) {
  // One row, whatever the person's history; an undated event counts as the earliest on
  // either engine.
  const auto rows = db.rows<schema::Fayri>(QStringLiteral("WHERE SIC_NUM = :s ORDER BY AYR_TAR DESC NULLS LAST LIMIT 1"),
                                           {{QStringLiteral(":s"), sic_num}}, code);
  if (rows.empty()) return std::nullopt;
  return rows.back();
}

// A registry number of 0, or a mode other than add or change, returns the untouched result without
// a message. The row as read is needed for a change alone, where put receives it together with the
// new row.
LeaverWrite save_leaver_record(db::Database& db, const frame::LoginState& state, int mode, const schema::Fterk& as_read,
                               const schema::Fterk& scr, const QDate& today) {
  LeaverWrite out;
  if (scr.SIC_NUM == 0 || (mode != form_mode::add && mode != form_mode::change)) return out;
  const bool adding = mode == form_mode::add;
  const int g = qterk_rights_group;
  // The right that is tested follows the mode: adding needs the add right of the group and
  // changing needs the change right.
  if (adding ? !state.rights.may_add(g) : !state.rights.may_change(g)) {
    ui::message(adding ? QStringLiteral("Kayıt ekleme yetkiniz yok..") : QStringLiteral("Kayıt düzeltme yetkiniz yok.."));
    return out;
  }
  // The user and date are stamped on a copy, so they replace whatever the form carried and the
  // caller's row stays unchanged.
  schema::Fterk row = scr;
  row.USRNAME = text::clip_blanks(state.UAD);
  row.KAY_TAR = today;
  out.status = adding ? db.add(row) : db.put(as_read, row);
  if (out.status != db::status::ok) {
    ui::message(adding ? QStringLiteral("ADD(fterk) Terke kayıt yapılamadı")
                       : code_and_file(db, out.status) + QStringLiteral("  PUT(fterk)"));
    // A database failure asks the screen to close, while a missing right returns earlier without
    // this flag and leaves the entries in place.
    out.closes = true;
  }
  return out;
}

// Declining the question gets its own status, so a caller can tell it from a database failure. It
// doesn't set the close flag either, and the screen keeps the record.
LeaverWrite delete_leaver_record(db::Database& db, const frame::LoginState& state, const schema::Fterk& as_read) {
  LeaverWrite out;
  if (!state.rights.may_delete(qterk_rights_group)) {
    ui::message(QStringLiteral("Kayıt silme yetkiniz yok.."));
    return out;
  }
  if (!ui::ask_yes_no(QStringLiteral("Silinecek Eminmisin ..!"))) {
    out.status = leaver_delete_declined;
    return out;
  }
  out.status = db.del(as_read);
  if (out.status != db::status::ok) {
    ui::message(code_and_file(db, out.status) + QStringLiteral(" DELETE(fterk)"));
    out.closes = true;
  }
  return out;
}

ReturnResult return_to_active(db::Database& db, const frame::LoginState& state, const schema::Fterk& loaded,
                              const QDate& today) {
  ReturnResult out;
  if (!state.rights.may_delete(qterk_rights_group)) {
    ui::message(QStringLiteral("Kayıt aktarma yetkiniz yok.."));
    return out;
  }
  // This one flag decides three things below: whether the cadre counts are updated, how the
  // messages are worded and whether the screen closes afterwards.
  const bool working = loaded.CAL_KOD == 1;
  schema::Fpkad back = active_row(loaded);
  back.USRNAME = text::clip_blanks(state.UAD);
  back.KAY_TAR = today;

  // The add, the delete and the count change belong together. Every failure after this point
  // returns before the commit, so a person is not left in both tables or in neither.
  db::Transaction tx(db, 1, db::Transaction::all_or_nothing);
  int st = tx.status();
  if (st != db::status::ok) {
    ui::message(db::error_message(st) + QLatin1Char(' ') + db.failing_file());
    out.status = st;
    return out;
  }
  // Shows the text, records the code and returns a copy of the result, so each step can fail in a
  // single statement. The screen is asked to close just for a working person.
  auto fail = [&](const QString& text, int code) {
    ui::message(text);
    out.status = code;
    out.closes = working;
    return out;
  };
  st = db.add(back);
  if (st != db::status::ok)
    return fail(working ? code_and_file(db, st) + QStringLiteral(" ADD(fpkad)") : db::code_shown(st) + QStringLiteral("--ADD(fpkad)"),
                st);
  st = db.del(loaded);
  if (st != db::status::ok)
    return fail(working ? code_and_file(db, st) + QStringLiteral(" DELETE(fterk)")
                        : db::code_shown(st) + QStringLiteral("--DELETE(fterk)"),
                st);
  // For someone who is not working no cadre is touched, and move keeps its initial value.
  reference::CadreMove move;
  if (working) {
    // A cadre without room keeps the person among the leavers.
    move = reference::return_into_cadre(db, back);
    // A failed outcome is a database error with its own code. Other outcomes that are not ok are
    // refusals, which bring a message but no database code, so -1 is reported.
    if (move.outcome == reference::MoveOutcome::failed)
      return fail(code_and_file(db, move.code) + QStringLiteral(" PUT(fkad)"), move.code);
    if (!move.ok()) return fail(move.message(), -1);
  }
  // The commit can fail as well and is handled like the steps before it. The result becomes ok
  // only after it has succeeded.
  st = tx.commit();
  if (st != db::status::ok) return fail(db::error_message(st) + QLatin1Char(' ') + db.failing_file(), st);
  out.status = db::status::ok;
  out.closes = working;
  out.counted = move.outcome == reference::MoveOutcome::moved;
  return out;
}

// ---------------------------------------------------------------- the screen

namespace {

PersonFormDecl qterk_decl() {
  PersonFormDecl d;
  d.table = &schema::Fterk::def();
  d.rights_group = qterk_rights_group;
  d.focus_after_choose = QStringLiteral("KAD_DER");
  return d;
}

QLabel* shown_text(QWidget* parent, const QString& name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  return l;
}

}  // namespace

// The window title ends with the user's rights for this group. own_ names this dialog as parent
// for the screens opened from its buttons.
QterkScreen::QterkScreen(frame::ScreenContext& context, QWidget* parent)
    : PersonForm(QStringLiteral("   TERK  KADRO  BİLGİSİ ( 218 - qterk ) IEDS:") +
                     context.state.rights.group(qterk_rights_group),
                 qterk_decl(), context, parent),
      own_{context.db, context.state, this} {
  const frame::CodeLists* lists = state().code_lists.get();
  adsoy_ = shown_text(this, QStringLiteral("ADSOY"));
  top_row()->insertWidget(0, new QLabel(QStringLiteral("Sicil No"), this));
  top_row()->addWidget(registry_number());
  top_row()->addWidget(adsoy_, 1);

  auto* box = new QGroupBox(this);
  auto* g = new QGridLayout(box);
  auto label = [&](const QString& text, int r, int c) { g->addWidget(new QLabel(text, box), r, c); };
  int row = 0;
  label(QStringLiteral("Çal.Durumu"), row, 0);
  // The drop-down is built first because field() on the next line asks for the CAL_KOD entry that
  // belongs to it. Without loaded code lists it gets an empty list.
  QComboBox* cal = code_drop(QStringLiteral("CAL_KOD"), lists ? lists->qq(1) : frame::CodeList{}, QStringLiteral("CAL_ADI"));
  g->addWidget(field(QStringLiteral("CAL_KOD")), row, 1);
  g->addWidget(cal, row, 2, 1, 2);
  label(QStringLiteral("TC No"), row, 4);
  g->addWidget(text_entry(QStringLiteral("TC_NUM"), 11), row, 5);
  ++row;
  CadreGrid grid(*this, box, g);
  grid.row = row;
  titles_ = grid.titles({{"Kadro Ünvanı", "KAD_UNV"},
                         {"Görev Ünvanı", "GOR_UNV"},
                         {"Eski Ünvan", "ESK_UNV", true},
                         {"Görev Kodu", "GOR_KOD", false, true}},
                        lists);
  // A title code can't be typed, since its entry is read-only. The pairs are kept in titles_ so
  // that show_titles can go through them again after a load or a clear.
  for (auto& [drop, code] : titles_) code->setReadOnly(true);
  row = grid.row;
  label(QStringLiteral("Kadro Der."), row, 0);
  g->addWidget(number_entry(QStringLiteral("KAD_DER"), 2), row, 1);
  // This box is not one of the form's entries, so its value is carried by hand: show_names sets it
  // from the record and accept_pressed writes it back.
  sk4046_ = new QCheckBox(QStringLiteral("4046 Sayılı Kanun"), box);
  sk4046_->setObjectName(QStringLiteral("SK_4046"));
  g->addWidget(sk4046_, row, 2, 1, 2);
  ++row;
  grid.row = row;
  grid.dates({CadreDate::UNI_TAR, CadreDate::MEM_TAR, CadreDate::SON_TAR, CadreDate::ASA_TAR, CadreDate::KAD_TAR,
              CadreDate::UNV_TAR});
  grid.seniority();
  grid.pay_tracks({PayTrack::KAZ, PayTrack::ODE, PayTrack::EME}, true);
  grid.units();
  grid.unit_names({&kad_adi_, &gor_adi_, &esk_adi_}, 3);
  row = grid.row;
  const std::pair<const char*, const char*> texts[] = {{"Başlama Nedeni", "BAS_NED"}, {"Kimden Açıldı", "KIM_ACI"},
                                                       {"Mec.Hiz.Sür", "MEC_HIZ"},    {"Son İşlem", "SON_ISL"},
                                                       {"Not", "NOT1"}};
  // Two texts share a row. The fifth, i = 4, goes to row + 2 in column 0, so three rows are used
  // and row advances by 3.
  for (int i = 0; i < 5; ++i) {
    label(QString::fromUtf8(texts[i].first), row + i / 2, (i % 2) * 4);
    g->addWidget(text_entry(QString::fromLatin1(texts[i].second), 30), row + i / 2, (i % 2) * 4 + 1, 1, 3);
  }
  row += 3;
  for (const char* c : {"USRNAME", "KAY_TAR"}) {
    // The first letter tells the two columns apart: USRNAME goes on the left as text and KAY_TAR
    // on the right as a date. Both are read-only because saving stamps them anew.
    label(QString::fromLatin1(c), row, c[0] == 'U' ? 0 : 4);
    QLineEdit* e = c[0] == 'U' ? text_entry(QString::fromLatin1(c), 10) : date_entry(QString::fromLatin1(c));
    e->setReadOnly(true);
    g->addWidget(e, row, c[0] == 'U' ? 1 : 5);
  }
  body()->addWidget(box);

  auto* leaving = new QGroupBox(
      QStringLiteral("Ayrılma tarihi, nedeni, gittiği yer bilgileri fayri isimli dosyadan gelmektedir.. ( Düzeltme işlemi )"),
      this);
  auto* lg = new QGridLayout(leaving);
  // Plain labels, filled by show_names from the latest leaving event, so saving this form does not
  // change that event.
  ayr_tar_ = shown_text(leaving, QStringLiteral("AYR_TAR"));
  acik_ = shown_text(leaving, QStringLiteral("ACIK"));
  adres_ = shown_text(leaving, QStringLiteral("ADRES"));
  lg->addWidget(new QLabel(QStringLiteral("Ayrılış Tarihi"), leaving), 0, 0);
  lg->addWidget(ayr_tar_, 0, 1);
  lg->addWidget(new QLabel(QStringLiteral("Nedeni"), leaving), 1, 0);
  lg->addWidget(acik_, 1, 1);
  lg->addWidget(new QLabel(QStringLiteral("Gittiği Yer"), leaving), 2, 0);
  lg->addWidget(adres_, 2, 1);
  body()->addWidget(leaving);

  cadres_ = make_button(QStringLiteral("BKADRO"), QStringLiteral("Kadro bilgisi"));
  leavers_ = make_button(QStringLiteral("BAYRI"), QStringLiteral("Ayrılanlar Dosyası"));
  return_ = make_button(QStringLiteral("BFPKAD"), QStringLiteral("Fpkad Aktar"));
  buttons()->insertWidget(1, cadres_);
  buttons()->insertWidget(2, leavers_);
  buttons()->insertWidget(3, return_);
  if (!frame::screen_exists(QStringLiteral("ayri"))) {
    leavers_->setEnabled(false);
    leavers_->setToolTip(QStringLiteral("Henüz yok"));
  }
  // The entries are taken over first, so the cadre list opens for the units now on the form and
  // not for those last loaded.
  connect(cadres_, &QPushButton::clicked, this, [this] {
    take_values();
    const db::Record& r = SCR();
    reference::katelist(own_, r.value(QStringLiteral("KAD_ANA")).toLongLong(), r.value(QStringLiteral("KAD_ALT")).toLongLong(),
                        r.value(QStringLiteral("KAD_ABD")).toLongLong());
  });
  connect(leavers_, &QPushButton::clicked, this,
          [this] { frame::open_screen(QStringLiteral("ayri"), own_, registry_number()->value()); });
  connect(return_, &QPushButton::clicked, this, [this] { return_pressed(); });
  // The delete button is shown after the rights have been applied, so it is visible whatever they
  // are. The right itself is tested when the button is pressed.
  show_buttons_by_rights();
  delete_button()->show();
  set_record_buttons(false);
  clear_form();
  show_placeholder_photo();
  resize(1100, 680);
}

frame::Lookups QterkScreen::lookups() { return frame::Lookups(db(), state().code_lists.get()); }

// Deleting and returning both need a stored record, so the two buttons are switched together.
void QterkScreen::set_record_buttons(bool on) {
  delete_button()->setEnabled(on);
  return_->setEnabled(on);
}

void QterkScreen::show_names() {
  const schema::Fterk r = schema::Fterk::from(SCR());
  frame::Lookups l = lookups();
  // Joins the unit names with single blanks and drops the empty ones: a main unit "A" with no
  // sub-unit and a department "C" gives "A C".
  auto path = [&l](qint64 a, qint64 b, qint64 c) {
    const frame::UnitNames u = l.unit_name_path_simple(int(a), int(b), int(c));
    QStringList parts;
    for (const QString& s : {u.main, u.sub, u.department})
      if (!text::clip_blanks(s).isEmpty()) parts << text::clip_blanks(s);
    return parts.join(QLatin1Char(' '));
  };
  adsoy_->setText(l.person_full_name(r.SIC_NUM).left(30));
  kad_adi_->setText(path(r.KAD_ANA, r.KAD_ALT, r.KAD_ABD));
  gor_adi_->setText(path(r.GOR_ANA, r.GOR_ALT, r.GOR_ABD));
  esk_adi_->setText(path(r.ESK_ANA, r.ESK_ALT, r.ESK_ABD));
  sk4046_->setChecked(r.SK_4046 == 1);
  // Without a leaving event the three labels are emptied, so nothing of the previous person
  // remains.
  const auto ev = latest_leaving(db(), r.SIC_NUM);
  ayr_tar_->setText(ev ? text::dotted_day_month_year(ev->AYR_TAR) : QString());
  acik_->setText(ev ? ev->ACIK : QString());
  adres_->setText(ev ? ev->ADRES : QString());
}

void QterkScreen::show_titles() {
  for (const auto& [drop, code] : titles_) show_title_of_entry(drop, code);
}

// The entries are filled before the titles, because show_titles works from the code entries. When
// no record is found the two record buttons go off and the rest is left alone.
void QterkScreen::person_read(bool found) {
  set_record_buttons(found);
  if (!found) return;
  show_values();
  show_titles();
  show_names();
}

// A new person has no leaver record yet, so the name is looked up by the number that was entered.
void QterkScreen::new_person_taken() {
  adsoy_->setText(lookups().person_full_name(registry_number()->value()).left(30));
}

void QterkScreen::cleared() {
  set_mode(form_mode::none);
  for (QLabel* l : {adsoy_, kad_adi_, gor_adi_, esk_adi_, ayr_tar_, acik_, adres_})
    if (l) l->clear();
  if (sk4046_) sk4046_->setChecked(false);
  show_titles();
  // set_record_buttons uses return_ without testing it, so the test has to be made here in case
  // the button does not exist yet.
  if (return_) set_record_buttons(false);
}

void QterkScreen::clear_all() {
  clear_form();
  show_placeholder_photo();
  registry_number()->setFocus();
}

// The tick is written into the record after the entries are taken and before the row is built from
// it, otherwise the saved row would miss it.
void QterkScreen::accept_pressed() {
  if (!take_values()) return;
  SCR().set(QStringLiteral("SK_4046"), sk4046_->isChecked() ? 1 : 0);
  const LeaverWrite w = save_leaver_record(db(), state(), mode(), schema::Fterk::from(as_read()),
                                           schema::Fterk::from(SCR()));
  // Closing is tested first. A refusal neither closes nor clears, so the clerk keeps what was
  // typed.
  if (w.closes) {
    reject();
    return;
  }
  if (w.status == db::status::ok) clear_all();
}

void QterkScreen::delete_pressed() {
  if (mode() != form_mode::change) return;
  const LeaverWrite w = delete_leaver_record(db(), state(), schema::Fterk::from(as_read()));
  if (w.closes) {
    reject();
    return;
  }
  if (w.status == db::status::ok) clear_all();
}

// The right is tested before the question, so nobody confirms a return that would be refused.
// return_to_active tests it again for callers that come another way. Answering No closes the
// screen, unlike No to a deletion.
void QterkScreen::return_pressed() {
  if (mode() != form_mode::change) return;
  if (!state().rights.may_delete(qterk_rights_group)) {
    ui::message(QStringLiteral("Kayıt aktarma yetkiniz yok.."));
    return;
  }
  if (!ui::ask_yes_no(QStringLiteral("fpkad \" a Aktarma Yapılsınmı ..!"))) {
    reject();
    return;
  }
  // The row as read, not as edited: a return carries what was stored.
  const ReturnResult r = return_to_active(db(), state(), schema::Fterk::from(as_read()));
  // For a working person the screen closes on success as well as on failure, and is emptied first
  // if the return succeeded. For others a success empties the form for the next number and a
  // failure leaves it as it was.
  if (r.closes) {
    if (r.status == db::status::ok) clear_form();
    reject();
    return;
  }
  if (r.status == db::status::ok) clear_all();
}

void qterk(frame::ScreenContext& context, qint64 sic_num) {
  QterkScreen screen(context, context.parent);
  // A number of 0 opens the screen empty. Any other number is loaded before the dialog starts to
  // run.
  if (sic_num != 0) {
    screen.registry_number()->set_value(sic_num);
    screen.choose(sic_num);
  }
  screen.exec();
}

}  // namespace person

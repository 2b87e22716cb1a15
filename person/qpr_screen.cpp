/*
 * Shows and edits one person's cadre record, with the entries and a service-record line on the
 * left and the photo, panels and unit trees on the right. PersonForm drives it through hooks:
 * choosing a person leads to may_choose and person_read, which fill the panels, the line and the
 * trees. The record being edited lives in SCR(); widgets that are not entries of the form are
 * copied to and from it by show_extras and take_extras, while the service-record line stays apart
 * and travels as a ServiceLine. On accept, take_all must succeed before the record and the line go
 * to save_cadre_record. The three unit trees, their captions and the three main unit fields share
 * one index order, KAD, GOR, ESK.
 */
#include "person/qpr_screen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

#include "platform/text/text_utils.h"
#include "frame/code_lists.h"
#include "frame/popup_menu.h"
#include "frame/register_frame.h"
#include "person/cadre_grid.h"
#include "person/qpkls.h"
#include "person/registry_number.h"
#include "platform/ui/photo.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reference/pay_screens.h"
#include "reference/pdef.h"
#include "platform/text/pictures.h"

namespace person {


namespace {

// The settings handed to the base form. It is a free function because its result is needed while
// PersonForm is being constructed, before the members of QprScreen exist.
PersonFormDecl qpr_decl() {
  PersonFormDecl d;
  d.table = &schema::Fpkad::def();
  d.rights_group = qpr_rights_group;
  d.buttons_for_whole_university_only = true;
  d.unit_rule = true;
  d.focus_after_choose = QStringLiteral("BAS_NED");
  return d;
}

// Stands in for a code list when the state holds none. The static object lets callers bind a
// reference to it for as long as they like.
const frame::CodeList& empty_list() {
  static const frame::CodeList none;
  return none;
}

// Parallel to tree_prefixes below: 0 is the cadre unit, 1 the duty unit, 2 the old unit. A prefix
// joined with _ANA, _ALT or _ABD gives a column name, such as KAD_ANA, so changing the order or
// the text here changes which columns a tree writes.
const char* const tree_titles[] = {"KADRO BİRİMLER", "GÖREV BİRİMLER", "ESKİ BİRİM"};
const char* const tree_prefixes[] = {"KAD", "GOR", "ESK"};

}  // namespace

// The three build functions come first because the rest of the constructor works on what they
// create: it loads units into the trees, hides the panels' widgets and clears the form. The photo
// placeholder and the size come last.
QprScreen::QprScreen(frame::ScreenContext& context, QWidget* parent)
    : PersonForm(QStringLiteral(" 657 TABİ PERSONEL  KADRO  BİLGİLERİ (212-QPR) IEDS:") +
                     context.state.rights.group(qpr_rights_group),
                 qpr_decl(), context, parent),
      context_(context), own_{context.db, context.state, this} {
  const frame::LoginState& st = state();
  // Users without rights for the whole university cannot type a registry number here.
  if (!st.whole_university()) registry_number()->set_read_only(true);

  adsoy_ = new QLabel(this);
  adsoy_->setObjectName(QStringLiteral("ADSOY"));
  tc_ = new QLabel(this);
  tc_->setObjectName(QStringLiteral("TC_NUM"));
  top_row()->insertWidget(0, new QLabel(QStringLiteral("Sicil No"), this));
  top_row()->addWidget(registry_number());
  top_row()->addWidget(new QLabel(QStringLiteral("Ad-Soyad-TC"), this));
  top_row()->addWidget(adsoy_, 1);
  top_row()->addWidget(tc_);

  auto* columns = new QHBoxLayout;
  auto* left = new QVBoxLayout;
  left->addWidget(build_form());
  left->addWidget(build_line());
  columns->addLayout(left, 3);
  columns->addWidget(build_panels(), 2);
  body()->addLayout(columns);

  // Buttons that open other screens, in a row of their own above the form's
  // buttons: in one row they are wider than a workstation's screen.
  auto* openings_row = new QHBoxLayout;
  // Moves the base form's button row into a new vertical layout, so that the openings can stand
  // above it.
  if (auto* outer = qobject_cast<QBoxLayout*>(layout())) {
    auto* foot = new QVBoxLayout;
    outer->takeAt(outer->indexOf(buttons()));  // the item is the row itself, kept
    // A layout that still has a parent is refused by addLayout, so the row must be free before
    // foot can take it.
    buttons()->setParent(nullptr);
    foot->addLayout(openings_row);
    foot->addLayout(buttons());
    outer->addLayout(foot);
  }
  // Makes a button through the base form, puts it into the openings row and hands it back so that
  // the caller can connect it. The label is the button's own identifier and the text is what the
  // user reads.
  auto add_button = [this, openings_row](const QString& label, const QString& text, const QString& tip = {}) {
    QPushButton* b = make_button(label, text);
    if (!tip.isEmpty()) b->setToolTip(tip);
    openings_row->addWidget(b);
    return b;
  };
  const frame::Rights& r = st.rights;
  // A target counts as available when its screen is registered and the user holds the program
  // right; 0 as right means that no right is asked for.
  auto registered = [&](const char* procedure, int right) {
    return frame::screen_exists(QString::fromLatin1(procedure)) && (right == 0 || r.program(right));
  };
  struct Opening {
    const char* label;
    const char* text;
    const char* procedure;
    int right;
  };
  // Button label, caption, screen name and program right. A further screen that opens for the
  // chosen person needs just one more entry here.
  const Opening openings[] = {
      {"BEGITIM", "Eğitim", "egitek", 220}, {"B13B4", "13/b-4", "pgor13b", 202}, {"BNUFUS", "Nüfus", "pnk", 0},
      {"BSICOZ", "Sicil Özeti", "sicoz", 223}, {"BYABDIL", "Yab.Dil", "dil", 190}, {"BKARAR", "Kararname", "fkar", 15},
  };
  for (const Opening& o : openings) {
    QPushButton* b = add_button(QString::fromLatin1(o.label), QString::fromUtf8(o.text));
    bool allowed = registered(o.procedure, o.right);
    // pnk asks for no program right, so the whole-university condition is added here by hand.
    if (qstrcmp(o.procedure, "pnk") == 0) allowed = allowed && st.whole_university();
    b->setEnabled(allowed);
    // The tooltip separates the two reasons for a disabled button: the screen does not exist yet,
    // or the user may not open it.
    if (!frame::screen_exists(QString::fromLatin1(o.procedure))) b->setToolTip(QStringLiteral("Henüz yok"));
    // Name and right are copied so that the click handler owns them; the table is local to this
    // constructor and is gone by the time someone clicks.
    const QString procedure = QString::fromLatin1(o.procedure);
    const int right = o.right;
    connect(b, &QPushButton::clicked, this, [this, procedure, right] { open_procedure(procedure, right); });
  }
  QPushButton* fihrist = add_button(QStringLiteral("BFIHRIST"), QStringLiteral("Fihrist"),
                                    QStringLiteral("Personel kadro bilgilerindeki son sicil numaralarini bulur..\n"
                                                   "Fihrist nufus bilgilerini esas alir.."));
  fihrist->setEnabled(frame::screen_exists(QStringLiteral("fihrist")));
  // Passes a fixed 1 instead of the registry number, so this button works without a chosen person.
  connect(fihrist, &QPushButton::clicked, this, [this] { frame::open_screen(QStringLiteral("fihrist"), own_, 1); });

  QPushButton* occupancy =
      add_button(QStringLiteral("BKADKONT"), QStringLiteral("Kadro Kont."),
                 QStringLiteral("Ekrandaki  kadro bilgisindeki, serbest,kullanilan,bos\n"
                                "kadro bilgilerini ve bu kadroda calisanlari gorebilirsiniz..."));
  occupancy->setEnabled(st.whole_university());
  connect(occupancy, &QPushButton::clicked, this, [this] {
    if (!state().whole_university()) return;
    // Brings the typed values into SCR first, so the occupancy is asked for the cadre now on the
    // screen and not for the one that was loaded.
    take_values();
    qpkls(own_, reference::cadre_of(schema::Fpkad::from(SCR())));
  });

  QPushButton* ledger = add_button(QStringLiteral("BPDEF"), QStringLiteral("Kadro Defteri"));
  const int lg = reference::ledger_rights_group;
  ledger->setVisible(r.may_delete(lg));
  connect(ledger, &QPushButton::clicked, this, [this] {
    const frame::Rights& rr = state().rights;
    if (!rr.may_add(lg) && !rr.may_change(lg) && !rr.may_delete(lg)) return;
    // As with the occupancy button, the ledger opens on the cadre as typed, so the entries are
    // collected first.
    take_values();
    reference::pdef(own_, reference::cadre_of(schema::Fpkad::from(SCR())));
  });

  QPushButton* indicators =
      add_button(QStringLiteral("BEKGOS"), QStringLiteral("Ek Gösterge"),
                 QStringLiteral("Kadro unvani, gorev ayligi derecesine ve egitim durumuna bagli olan \n"
                                "ek gosterge tablosuna gider"));
  // The table opens at the cadre title and the ODE degree from the entries, which take_values has
  // just brought into SCR.
  connect(indicators, &QPushButton::clicked, this, [this] {
    take_values();
    reference::pekgos(db(), state(), 0, SCR().value(QStringLiteral("KAD_UNV")).toDouble(),
                      SCR().value(QStringLiteral("ODE_DER")).toDouble(), this);
  });

  QPushButton* popup = add_button(QStringLiteral("BPOPUP"), QStringLiteral("..."));
  // The point is the button's lower left corner in screen coordinates, so the menu drops down from
  // the button.
  connect(popup, &QPushButton::clicked, this, [this, popup] { open_records_popup(popup->mapToGlobal(QPoint(0, popup->height()))); });

  QPushButton* calc = add_button(QStringLiteral("BHESAP"), QStringLiteral("Hesap Mak."));
  // Without a known calculator program there is nothing to start, hence the disabled button. The
  // calculator is started detached and goes on running when this screen closes.
  calc->setEnabled(!calculator_program().isEmpty());
  connect(calc, &QPushButton::clicked, this, [] { QProcess::startDetached(calculator_program(), {}); });

  openings_row->addStretch(1);
  show_buttons_by_rights();
  cancel_button()->setVisible(accept_button()->isVisible() || delete_button()->isVisible());

  int code = 0;
  // The unit tree is read once and shared by the three widgets, which differ in position and
  // target columns but not in content.
  units_ = load_unit_tree(db(), &code);
  for (UnitTree* t : trees_) t->set_units(units_);
  // Trees and captions start hidden; show_tree brings up one pair when a record is read or a main
  // unit field gets the focus.
  for (size_t i = 0; i < trees_.size(); ++i) {
    trees_[i]->hide();
    tree_captions_[i]->hide();
  }
  periods_->hide();
  periods_caption_->hide();
  reminder_->hide();
  clear_form();
  show_placeholder_photo();
  resize(1340, 680);
}

// Made anew on each call, so it works with the code lists the state holds at that moment, which
// may be none.
frame::Lookups QprScreen::lookups() { return frame::Lookups(db(), state().code_lists.get()); }

// ---------------------------------------------------------------- building

QLineEdit* QprScreen::title_field(QGridLayout* grid, int row, int col, const QString& label, const QString& column,
                                  const frame::CodeList& titles, bool sets_line) {
  // Lays out a label, a code entry and a drop-down in three neighbouring grid columns starting at
  // col. The two inputs follow each other: choosing a title writes its code, and typing a code
  // selects the title through take_title. With sets_line the choice also feeds the service-record
  // line.
  grid->addWidget(new QLabel(label, this), row, col);
  QLineEdit* code = number_entry(column, 4);
  grid->addWidget(code, row, col + 1);
  auto* drop = new QComboBox(this);
  // select_title finds the drop-down again by this name, so the suffix must be the same in both
  // places.
  drop->setObjectName(column + QStringLiteral("_ADI"));
  // The empty entry at index 0 means no title and carries code 0. select_title falls back to it,
  // so it has to stay first.
  drop->addItem(QString(), 0);
  for (int i = 0; i < titles.size(); ++i) {
    const qint64 k = qint64(titles.number(i, QStringLiteral("KOD")));
    // A list row with code 0 would be a second "no title" entry, so it is left out.
    if (k != 0) drop->addItem(titles.text(i, QStringLiteral("AD")), k);
  }
  drop->setMinimumContentsLength(14);
  drop->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  grid->addWidget(drop, row, col + 2);
  // activated fires for the user's choice and not for setCurrentIndex, so select_title can move
  // the drop-down without setting this handler off.
  connect(drop, qOverload<int>(&QComboBox::activated), this, [this, column, code, drop, sets_line](int) {
    const qint64 k = drop->currentData().toLongLong();
    code->setText(k == 0 ? QString() : QString::number(k));
    // setText does not raise editingFinished, so the record gets the new code directly here.
    SCR().set(column, k);
    // A new cadre title changes the line as well: its title text, the GEN_KOD and SIN_ADI that
    // have no entry of their own, and the list of reasons to choose from.
    if (sets_line) {
      frame::Lookups l = lookups();
      gorev_->setText(k == 0 ? QString() : l.title_name(int(k)));
      const frame::CodeLists* lists = state().code_lists.get();
      const schema::Funv* row = lists ? lists->title_row(int(k)) : nullptr;
      // Without code lists or without a row for the title, both values go back to zero and empty,
      // so nothing of the previous title is left for the line.
      gen_kod_ = row ? row->GEN_KOD : 0;
      sin_adi_ = row ? text::clip_blanks(row->SIN_ADI) : QString();
      set_reason_list(k);
    }
  });
  connect(code, &QLineEdit::editingFinished, this, [this, column, sets_line] { take_title(column, sets_line); });
  return code;
}

// Moves the drop-down to code k. A code missing from the list shows the empty entry, while the
// typed code stays in its field.
void QprScreen::select_title(const QString& column, qint64 k) {
  if (auto* drop = findChild<QComboBox*>(column + QStringLiteral("_ADI"))) {
    const int i = drop->findData(k);
    drop->setCurrentIndex(i < 0 ? 0 : i);
  }
}

// Runs when a typed code is finished. Text that is no number reads as 0 and selects the empty
// entry. The line's title follows the cadre title in change mode only.
void QprScreen::take_title(const QString& column, bool sets_line) {
  auto* code = static_cast<QLineEdit*>(field(column));
  const qint64 k = code->text().trimmed().toLongLong();
  select_title(column, k);
  if (sets_line && mode() == form_mode::change) gorev_->setText(k == 0 ? QString() : lookups().title_name(int(k)));
}

// Entries of the service-record line are created here and not by the base form's helpers, so line
// and show_line carry their values by hand. The object name matters: take_all looks the dates up
// by it.
QLineEdit* QprScreen::line_entry(const QString& name, int chars, bool date) {
  auto* e = new QLineEdit(this);
  e->setObjectName(name);
  // Date entries ignore chars and take ten characters. The width is that of eleven digits plus 12
  // pixels, to leave air around a full date.
  if (date) {
    e->setPlaceholderText(QStringLiteral("gg.aa.yyyy"));
    e->setMaxLength(10);
    e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 11 + 12);
  } else {
    e->setMaxLength(chars);
  }
  return e;
}

// Fills the grid from top to bottom with a running row number; drawing a new line means placing
// its widgets and then raising row. Without loaded code lists the drop-downs stay empty but the
// code entries still work.
QWidget* QprScreen::build_form() {
  auto* box = new QGroupBox(this);
  auto* g = new QGridLayout(box);
  g->setHorizontalSpacing(3);  // eight columns: the window must fit a small screen
  const frame::CodeLists* lists = state().code_lists.get();
  const frame::CodeList& unvq = lists ? lists->UNVQ : empty_list();
  const frame::CodeList& unvtumq = lists ? lists->UNVTUMQ : empty_list();
  int row = 0;
  auto label = [&](const QString& text, int r, int c) { g->addWidget(new QLabel(text, box), r, c); };

  label(QStringLiteral("Başlama Nedeni"), row, 0);
  QLineEdit* bas_ned = text_entry(QStringLiteral("BAS_NED"), 16);
  g->addWidget(bas_ned, row, 1, 1, 2);
  start_reasons_ = new QComboBox(box);
  start_reasons_->setObjectName(QStringLiteral("BASNEDQ"));
  start_reasons_->setMinimumContentsLength(8);
  start_reasons_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  start_reasons_->addItem(QString());
  if (lists)
    for (int i = 0; i < lists->BASNEDQ.size(); ++i) start_reasons_->addItem(lists->BASNEDQ.text(i, QStringLiteral("MANA")));
  // The drop-down is a typing aid. The value kept is the text in BAS_NED, which may also be typed
  // freely.
  connect(start_reasons_, qOverload<int>(&QComboBox::activated), this,
          [this, bas_ned](int) { bas_ned->setText(start_reasons_->currentText()); });
  g->addWidget(start_reasons_, row, 3);
  label(QStringLiteral("Çal.Kod"), row, 4);
  // code_drop comes first because it creates the CAL_KOD entry that field() fetches on the next
  // line. The same order holds for SGK further down.
  cal_adi_ = code_drop(QStringLiteral("CAL_KOD"), lists ? lists->qq(1) : empty_list(), QStringLiteral("CAL_ADI"));
  g->addWidget(field(QStringLiteral("CAL_KOD")), row, 5);
  g->addWidget(cal_adi_, row, 6);
  ++row;

  label(QStringLiteral("Kadro Der.-Tar"), row, 0);
  g->addWidget(number_entry(QStringLiteral("KAD_DER"), 2), row, 1);
  g->addWidget(date_entry(QStringLiteral("KAD_DER_TAR")), row, 2);
  ++row;
  // The one title field that passes true for sets_line: the service-record line follows the cadre
  // title, not the duty, old or education titles.
  title_field(g, row, 0, QStringLiteral("Kadro Unvanı"), QStringLiteral("KAD_UNV"), unvq, true);
  class_kad_ = new QLabel(box);
  class_kad_->setObjectName(QStringLiteral("KAD_SNF"));
  g->addWidget(class_kad_, row, 3);
  title_field(g, row, 4, QStringLiteral("Eski kadro unvani"), QStringLiteral("ESK_KAD_UNV"), unvq, false);
  ++row;
  title_field(g, row, 0, QStringLiteral("Görev Ünvanı"), QStringLiteral("GOR_UNV"), unvq, false);
  class_gor_ = new QLabel(box);
  class_gor_->setObjectName(QStringLiteral("GOR_SNF"));
  g->addWidget(class_gor_, row, 3);
  title_field(g, row, 4, QStringLiteral("Eski Görev"), QStringLiteral("ESK_GOR_UNV"), unvq, false);
  ++row;
  // This code draws on UNVTUMQ, where the other title fields use UNVQ.
  QLineEdit* gor_kod = title_field(g, row, 0, QStringLiteral("Görev Kodu"), QStringLiteral("GOR_KOD"), unvtumq, false);
  gor_kod->setToolTip(QStringLiteral("Gorev kodu ek dersle ilgilidir...."));
  title_field(g, row, 4, QStringLiteral("Ünvan (Eğitim)"), QStringLiteral("EGI_UNV"), unvq, false);
  g->addWidget(date_entry(QStringLiteral("EGI_TAR")), row, 7);
  ++row;

  // CadreGrid goes on in the same layout, so it is told the current row and the row is read back
  // after its blocks are placed. Forgetting either step would put widgets on top of each other.
  CadreGrid grid(*this, box, g);
  grid.row = row;
  grid.dates({CadreDate::MEM_TAR, CadreDate::KAD_TAR, CadreDate::ASA_TAR, CadreDate::UNI_TAR, CadreDate::UNV_TAR,
              CadreDate::SON_TAR});
  grid.pay_tracks({PayTrack::ODE, PayTrack::KAZ, PayTrack::EME}, true);
  row = grid.row;
  ekgost_ = new QLabel(box);
  ekgost_->setObjectName(QStringLiteral("EKGOST"));
  ekgost_->setToolTip(QStringLiteral("(bilgi ek gosterge tablosundan geliyor )"));
  // row already stands behind the pay tracks here, so the cell is found by counting three rows
  // back. A change to the list of tracks or to the blocks in between has to be matched here.
  g->addWidget(ekgost_, row - 3, 5);

  // The position in main_unit_fields_ is the number of the tree that eventFilter shows, so units()
  // has to deliver the fields in the order of tree_prefixes.
  for (QLineEdit* main : grid.units()) {
    main->installEventFilter(this);
    main_unit_fields_.push_back(main);
  }
  row = grid.row;

  label(QStringLiteral("Son İşlem"), row, 0);
  g->addWidget(text_entry(QStringLiteral("SON_ISL"), 24), row, 1, 1, 3);
  label(QStringLiteral("Not"), row, 4);
  g->addWidget(text_entry(QStringLiteral("NOT1"), 24), row, 5, 1, 3);
  ++row;
  label(QStringLiteral("Mec.Hiz.Sür"), row, 0);
  g->addWidget(text_entry(QStringLiteral("MEC_HIZ"), 20), row, 1, 1, 2);
  label(QStringLiteral("SGK"), row, 3);
  QComboBox* sgk = code_drop(QStringLiteral("SGK"), lists ? lists->qq(63) : empty_list(), QStringLiteral("SGK_ADI"));
  g->addWidget(field(QStringLiteral("SGK")), row, 4);
  g->addWidget(sgk, row, 5, 1, 2);
  ++row;

  sk4046_ = new QCheckBox(QStringLiteral("4046 Sayılı Kanun"), box);
  sk4046_->setObjectName(QStringLiteral("SK_4046"));
  md35_ = new QCheckBox(QStringLiteral("Dışarıdan Gelen Pers.(Madde 35)"), box);
  md35_->setObjectName(QStringLiteral("MD35"));
  md35_->setToolTip(QStringLiteral("Madde 35 e gore calisan personel icin universite\nkadrolarinda degisiklik olmaz.."));
  g->addWidget(sk4046_, row, 0, 1, 2);
  g->addWidget(md35_, row, 2, 1, 3);
  ++row;
  // Builds a pair of radio buttons in a group of its own, so that the two pairs in this box do not
  // switch each other off.
  auto options = [&](const QString& caption, const QString& name, const QString& a, const QString& b, int r, int c) {
    label(caption, r, c);
    auto* group = new QButtonGroup(box);
    auto* first = new QRadioButton(a, box);
    auto* second = new QRadioButton(b, box);
    first->setObjectName(name + QStringLiteral("1"));
    second->setObjectName(name + QStringLiteral("2"));
    group->addButton(first, 1);
    // The button ids are the values stored in the record: TRF_LST knows 1 and 0, UNI knows 1 and
    // 2. show_extras and take_extras rely on this and need no translation.
    group->addButton(second, name == QLatin1String("TRF_LST") ? 0 : 2);
    g->addWidget(first, r, c + 1);
    g->addWidget(second, r, c + 2);
    return group;
  };
  trf_ = options(QStringLiteral("Terfi Listesi"), QStringLiteral("TRF_LST"), QStringLiteral(" Var"),
                 QStringLiteral(" Yok"), row, 0);
  uni_ = options(QStringLiteral("Üniversite"), QStringLiteral("UNI"), QStringLiteral(" Velmora"),
                 QStringLiteral(" Dervin"), row, 4);
  ++row;
  // Dates keep their full width wherever the grid puts them.
  for (QLineEdit* e : box->findChildren<QLineEdit*>())
    if (e->placeholderText() == QLatin1String("gg.aa.yyyy")) e->setMinimumWidth(e->maximumWidth());
  label(QStringLiteral("Kimden Açıldı"), row, 0);
  kim_aci_ = new QLabel(box);
  kim_aci_->setObjectName(QStringLiteral("KIM_ACI"));
  kim_aci_->setToolTip(QStringLiteral("Bilgi  pdef  den cekiliyor.."));
  g->addWidget(kim_aci_, row, 1, 1, 3);
  user_ = new QLabel(box);
  user_->setObjectName(QStringLiteral("USRNAME"));
  date_ = new QLabel(box);
  date_->setObjectName(QStringLiteral("KAY_TAR"));
  label(QStringLiteral("Kullanici Adi"), row, 4);
  g->addWidget(user_, row, 5);
  label(QStringLiteral("Kayit tarihi"), row, 6);
  g->addWidget(date_, row, 7);
  return box;
}

// Builds the entries for one new service-record line. They do not belong to SCR: show_line fills
// them, line collects them, and accept_pressed hands the result over beside the record.
QWidget* QprScreen::build_line() {
  auto* box = new QGroupBox(QStringLiteral("Sicil Özeti"), this);
  auto* g = new QGridLayout(box);
  const frame::CodeLists* lists = state().code_lists.get();
  g->addWidget(new QLabel(QStringLiteral("Görevi"), box), 0, 0);
  gorev_ = line_entry(QStringLiteral("GOREV"), 60);
  g->addWidget(gorev_, 0, 1, 1, 3);
  auto* titles = new QComboBox(box);
  titles->setObjectName(QStringLiteral("GOREV_ADI"));
  titles->addItem(QString(), 0);
  if (lists)
    for (int i = 0; i < lists->UNVQ.size(); ++i)
      if (qint64 k = qint64(lists->UNVQ.number(i, QStringLiteral("KOD"))); k != 0)
        titles->addItem(lists->UNVQ.text(i, QStringLiteral("AD")), k);
  // A title chosen here changes the line alone and leaves the cadre title as it is. GEN_KOD and
  // SIN_ADI are kept in members because no entry shows them.
  connect(titles, qOverload<int>(&QComboBox::activated), this, [this, titles](int) {
    const qint64 k = titles->currentData().toLongLong();
    const frame::CodeLists* l = state().code_lists.get();
    const schema::Funv* row = l ? l->title_row(int(k)) : nullptr;
    gorev_->setText(k == 0 ? QString() : titles->currentText());
    gen_kod_ = row ? row->GEN_KOD : 0;
    sin_adi_ = row ? text::clip_blanks(row->SIN_ADI) : QString();
  });
  g->addWidget(titles, 0, 4, 1, 2);

  g->addWidget(new QLabel(QStringLiteral("Sebep"), box), 1, 0);
  xseb_ = line_entry(QStringLiteral("XSEB_KOD"), 4);
  xseb_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), xseb_));
  g->addWidget(xseb_, 1, 1);
  reasons_ = new QComboBox(box);
  reasons_->setObjectName(QStringLiteral("XSEBEP"));
  reasons_->setMinimumContentsLength(40);
  reasons_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  g->addWidget(reasons_, 1, 2, 1, 4);
  // Choosing from the list and typing a code take different paths, and reason_typed moves the list
  // with setCurrentIndex, which does not raise activated. So the two cannot call each other in a
  // circle.
  connect(reasons_, qOverload<int>(&QComboBox::activated), this, [this](int i) { reason_chosen(i); });
  connect(xseb_, &QLineEdit::editingFinished, this, [this] { reason_typed(); });

  g->addWidget(new QLabel(QStringLiteral("Baş.Bit.Tar"), box), 2, 0);
  bas_ = line_entry(QStringLiteral("BAS_TAR"), 10, true);
  bit_ = line_entry(QStringLiteral("BIT_TAR"), 10, true);
  g->addWidget(bas_, 2, 1);
  g->addWidget(bit_, 2, 2);
  g->addWidget(new QLabel(QStringLiteral("Kon Tar"), box), 2, 3);
  kon_ = line_entry(QStringLiteral("KON_TAR"), 10, true);
  kon_->setToolTip(QStringLiteral("Kurum onay tarihi"));
  g->addWidget(kon_, 2, 4);
  ttar_ = line_entry(QStringLiteral("TTAR"), 1);
  // Admits an empty field or one digit from 0 to 2, the values for which line_styles has a colour
  // rule.
  ttar_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-2]?")), ttar_));
  ttar_->setToolTip(QStringLiteral("ttar = 1 baslama tarihi\nttar = 2 bitis tarihi"));
  ttar_->setMaximumWidth(40);
  g->addWidget(ttar_, 2, 5);
  // An unreadable or empty date is not copied, so clearing one field leaves the other as it was.
  auto copy_date = [this](QLineEdit* from, QLineEdit* to, bool approval) {
    bool ok = false;
    const QDate d = frame::parse_date(from->text(), &ok);
    if (!ok || !d.isValid()) return;
    to->setText(text::dotted_day_month_year(d));
    if (approval) kon_->setText(text::dotted_day_month_year(d));
  };
  // A finished start date goes into the end date and the approval date too: 01.03.2024 in the
  // first field puts it in all three. The end date is copied to the start alone. When lock_dates
  // has closed one of the two, this is how it gets its value, since a read-only field still
  // accepts setText.
  connect(bas_, &QLineEdit::editingFinished, this, [this, copy_date] { copy_date(bas_, bit_, true); });
  connect(bit_, &QLineEdit::editingFinished, this, [this, copy_date] { copy_date(bit_, bas_, false); });

  g->addWidget(new QLabel(QStringLiteral("Puan/Maaş"), box), 3, 0);
  pua_maa_ = line_entry(QStringLiteral("PUA_MAA"), 11);
  g->addWidget(pua_maa_, 3, 1);
  g->addWidget(new QLabel(QStringLiteral("Yer"), box), 3, 2);
  onc_yer_ = line_entry(QStringLiteral("ONC_YER"), 65);
  onc_yer_->setToolTip(QStringLiteral("Bilgi fhiz.kisad cekilmektedir.."));
  g->addWidget(onc_yer_, 3, 3, 1, 3);
  // The state of this box goes out as SOVV with the line; the entries are collected whether it is
  // ticked or not.
  sovv_ = new QCheckBox(QStringLiteral("Sicil Özetine İşlensin.."), box);
  sovv_->setObjectName(QStringLiteral("SOVV"));
  sovv_->setToolTip(QStringLiteral("Kadro duzeltme durumunda calisir.\nMavi yazili alanlar, sicil ozetine islenir.\n"
                                   "Kayda girmesi icin bu kutu isaretlenmelidir."));
  g->addWidget(sovv_, 4, 0, 1, 3);
  // The fields the line writes are blue.
  for (QLineEdit* e : {gorev_, xseb_, bas_, bit_, kon_, ttar_, pua_maa_, onc_yer_})
    e->setStyleSheet(QStringLiteral("QLineEdit { color: rgb(0, 0, 200); }"));
  return box;
}

// Creates the widgets of the right-hand side without data. show_panels fills them later from
// panels_, and the trees take their units at the end of the constructor.
QWidget* QprScreen::build_panels() {
  auto* side = new QWidget(this);
  auto* v = new QVBoxLayout(side);
  v->setContentsMargins(0, 0, 0, 0);
  // The photo heads the panels rather than a column of its own, which would
  // make the window wider than a workstation's screen.
  v->addWidget(photo(), 0, Qt::AlignRight);
  auto* tabs = new QTabWidget(side);
  tabs->setObjectName(QStringLiteral("PANELS"));
  v->addWidget(tabs, 3);

  auto* totals = new QWidget(tabs);
  auto* tg = new QGridLayout(totals);
  tg->setVerticalSpacing(1);
  tg->setHorizontalSpacing(3);
  tg->addWidget(new QLabel(QStringLiteral("Yıl"), totals), 0, 1);
  tg->addWidget(new QLabel(QStringLiteral("Ay"), totals), 0, 2);
  tg->addWidget(new QLabel(QStringLiteral("Gün"), totals), 0, 3);
  tg->addWidget(new QLabel(QStringLiteral("Gün Top."), totals), 0, 4);
  int r = 1;
  // total_cells_ grows by four labels per row, in the order years, months, days, day total.
  // show_panels computes positions from that, so a skipped or additional cell would shift the rows
  // after it.
  for (const TotalRow& row : total_rows()) {
    tg->addWidget(new QLabel(QString::fromUtf8(row.label), totals), r, 0);
    for (int i = 0; i < 4; ++i) {
      auto* cell = new QLabel(totals);
      cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The day-total cell alone carries the row's name and its tooltip.
      if (i == 3) {
        cell->setObjectName(QString::fromLatin1(row.name));
        cell->setToolTip(QString::fromUtf8(row.tooltip));
      }
      tg->addWidget(cell, r, i + 1);
      total_cells_.push_back(cell);
    }
    ++r;
  }
  tg->setRowStretch(r, 1);
  tabs->addTab(totals, QStringLiteral("Hizmet Süreleri"));

  auto* record_page = new QWidget(tabs);
  auto* rv = new QVBoxLayout(record_page);
  auto* duty_page = new QWidget(tabs);
  auto* dv = new QVBoxLayout(duty_page);
  // Takes the columns by value and moves them into the list. Their order fixes the order of the
  // values that show_panels supplies.
  auto list = [&](QWidget* page, QVBoxLayout* layout, const QString& name, std::vector<ui::ListColumn> cols) {
    auto* l = new ui::ListBox(page);
    l->setObjectName(name);
    l->list()->set_columns(std::move(cols));
    l->setMinimumHeight(90);
    layout->addWidget(l, 1);
    return l;
  };
  using ui::column;
  lines_ = list(record_page, rv, QStringLiteral("SICOZQ"),
                {column(QStringLiteral("SİCİL"), 7, Qt::AlignRight), column(QStringLiteral("UNV"), 4, Qt::AlignRight),
                 column(QStringLiteral("SIN"), 4), column(QStringLiteral(" UNVAN ADI"), 20),
                 column(QStringLiteral("BAS. TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
                 column(QStringLiteral("BITIS TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
                 column(QStringLiteral("XKOD"), 4, Qt::AlignRight), column(QStringLiteral("  XSEBEP"), 24),
                 column(QStringLiteral("ÇAL. YER"), 20), column(QStringLiteral("KD"), 3, Qt::AlignRight),
                 column(QStringLiteral(" OD"), 3, Qt::AlignRight), column(QStringLiteral(" OK"), 3, Qt::AlignRight),
                 column(QStringLiteral("KH"), 3, Qt::AlignRight), column(QStringLiteral("KK"), 3, Qt::AlignRight),
                 column(QStringLiteral("KHAG"), 5, Qt::AlignRight), column(QStringLiteral("ED"), 3, Qt::AlignRight),
                 column(QStringLiteral("EK"), 3, Qt::AlignRight), column(QStringLiteral("EMEG"), 5, Qt::AlignRight),
                 column(QStringLiteral("TAR"), 3, Qt::AlignRight), column(QStringLiteral("SATNUM"), 7, Qt::AlignRight),
                 column(QStringLiteral("PUAN"), 5, Qt::AlignRight), column(QStringLiteral("GG"), 2),
                 column(QStringLiteral("CG"), 2)});
  // Asked for a cell's colour while the list is shown, it looks into panels_ by row number, so the
  // list must hold the rows in the same order as panels_.lines. Columns 4 and 5 are the start and
  // end dates; other cells and rows out of range get an invalid colour, meaning none of their own.
  lines_->list()->background = [this](int row, int col) {
    const auto& ls = panels_.lines;
    if (row < 0 || size_t(row) >= ls.size() || (col != 4 && col != 5)) return QColor();
    return style_colour(col == 4 ? ls[size_t(row)].start_style : ls[size_t(row)].end_style, true);
  };
  tabs->addTab(record_page, QStringLiteral("Sicil Özeti"));
  dv->addWidget(new QLabel(QStringLiteral("İdari Görevler"), duty_page));
  duties_ = list(duty_page, dv, QStringLiteral("IDGORQ"),
                 {column(QStringLiteral("İDARİ GÖREVİ"), 24), column(QStringLiteral("BİRİM"), 24),
                  column(QStringLiteral("BAŞ TAR."), 10, Qt::AlignLeft, QStringLiteral("d06")),
                  column(QStringLiteral("BİT TAR"), 10, Qt::AlignLeft, QStringLiteral("d06")),
                  column(QStringLiteral("ASA_VEK"), 10), column(QStringLiteral("UNV"), 4, Qt::AlignRight),
                  column(QStringLiteral("ANA"), 3, Qt::AlignRight), column(QStringLiteral("ALT"), 3, Qt::AlignRight),
                  column(QStringLiteral("ABD"), 3, Qt::AlignRight)});
  // Duties are coloured across the whole row, so the column is ignored.
  duties_->list()->background = [this](int row, int) {
    const auto& ds = panels_.duties;
    if (row < 0 || size_t(row) >= ds.size()) return QColor();
    return style_colour(ds[size_t(row)].style, false);
  };

  periods_caption_ = new QLabel(QStringLiteral("Ihtisas  suresi"), duty_page);
  dv->addWidget(periods_caption_);
  periods_ = list(duty_page, dv, QStringLiteral("IHTQ"),
                  {column(QStringLiteral("NO"), 3, Qt::AlignRight),
                   column(QStringLiteral("BAŞ. TARİH"), 10, Qt::AlignLeft, QStringLiteral("d06")),
                   column(QStringLiteral("YIL"), 3, Qt::AlignRight), column(QStringLiteral("AY"), 3, Qt::AlignRight),
                   column(QStringLiteral("GUN"), 3, Qt::AlignRight),
                   column(QStringLiteral("BİTİŞ TAR."), 10, Qt::AlignLeft, QStringLiteral("d06"))});
  reminder_ = make_button(QStringLiteral("BIHTISAS"), QString());
  dv->addWidget(reminder_);
  // Goes through open_procedure like the other openings, so a missing person or a missing right
  // 192 makes the click do nothing.
  connect(reminder_, &QPushButton::clicked, this, [this] { open_procedure(QStringLiteral("fiht"), 192); });

  dv->addWidget(new QLabel(QStringLiteral("Yan Dal"), duty_page));
  yan_dal_ = new QLabel(duty_page);
  yan_dal_->setObjectName(QStringLiteral("YAN_DAL"));
  dv->addWidget(yan_dal_);
  tabs->addTab(duty_page, QStringLiteral("İdari Görev - İhtisas"));

  for (int i = 0; i < 3; ++i) {
    auto* caption = new QLabel(QString::fromUtf8(tree_titles[i]), side);
    auto* tree = new UnitTree(side);
    tree->setObjectName(QString::fromLatin1(tree_prefixes[i]) + QStringLiteral("_TREE"));
    tree->setMinimumHeight(200);
    v->addWidget(caption);
    v->addWidget(tree, 2);
    tree_captions_.push_back(caption);
    trees_.push_back(tree);
    // The loop index is captured by value and tells unit_chosen which group of columns the choice
    // belongs to.
    connect(tree, &UnitTree::chosen, this, [this, i](const UnitTriple& u) { unit_chosen(i, u); });
  }
  side->setMinimumWidth(330);
  return side;
}

// The same style number has two shades, as the service record and the duties use their own tints.
// An unknown style or none gives an invalid colour, which leaves the cell as the list draws it.
QColor QprScreen::style_colour(int style, bool service_record) {
  switch (style) {
    case panel_style::white: return QColor(255, 255, 255);
    case panel_style::second: return service_record ? QColor(164, 164, 164) : QColor(255, 255, 185);
    case panel_style::red: return service_record ? QColor(255, 142, 142) : QColor(255, 134, 134);
    default: return QColor();
  }
}

// ---------------------------------------------------------------- field rules

void QprScreen::set_reason_list(qint64 title) {
  const frame::CodeLists* lists = state().code_lists.get();
  // Titles below 200, including 0 for no title, use HICAKDQ and titles above 200 use HICIDAQ.
  // Title 200 itself keeps the list already shown.
  if (!lists || title == 200) return;
  const frame::CodeList* wanted = title < 200 ? &lists->HICAKDQ : &lists->HICIDAQ;
  // Changing between two titles of the same group leaves the list alone, and with it the reason
  // already selected.
  if (wanted == reason_list_) return;
  reason_list_ = wanted;
  reasons_->clear();
  // The item data is the row's index in the code list and not the reason code. Rows with code 0
  // are skipped, so the position in the drop-down and the index in the list can differ. The blank
  // entry carries -1, which reason_chosen rejects.
  reasons_->addItem(QString(), -1);
  for (int i = 0; i < wanted->size(); ++i)
    if (qint64(wanted->number(i, QStringLiteral("KOD"))) != 0) reasons_->addItem(wanted->text(i, QStringLiteral("MANA")), i);
}

// 1 closes the end date, 2 closes the start date, and another value opens both. A new style sheet
// replaces the old one completely, so both texts repeat the blue that marks the fields of the
// line.
void QprScreen::lock_dates(int which) {
  const QString open = QStringLiteral("QLineEdit { color: rgb(0, 0, 200); background: white; }");
  const QString grey = QStringLiteral("QLineEdit { color: rgb(0, 0, 200); background: rgb(192, 192, 192); }");
  bas_->setReadOnly(which == 2);
  bit_->setReadOnly(which == 1);
  bas_->setStyleSheet(which == 2 ? grey : open);
  bit_->setStyleSheet(which == 1 ? grey : open);
}

// Takes over a reason picked from the list: its code, its text and, through the BAS and BIT flags,
// which of the two dates is to be typed. The blank entry ends the method before a field is
// touched.
void QprScreen::reason_chosen(int index) {
  const int i = reasons_->itemData(index).toInt();
  if (!reason_list_ || i < 0 || i >= reason_list_->size()) return;
  const frame::CodeList& l = *reason_list_;
  xseb_->setText(QString::number(qint64(l.number(i, QStringLiteral("KOD")))));
  xsebep_ = l.text(i, QStringLiteral("MANA"));
  // Rows of HICIDAQ supply a TTAR of their own. It is set before the flags are looked at, because
  // a BAS or BIT flag replaces it with 1 or 2.
  if (reason_list_ == &state().code_lists->HICIDAQ) ttar_->setText(QString::number(qint64(l.number(i, QStringLiteral("TTAR")))));
  const bool bas = qint64(l.number(i, QStringLiteral("BAS"))) == 1, bit = qint64(l.number(i, QStringLiteral("BIT"))) == 1;
  // A reason that marks a start: the end date is closed and both dates are emptied, so no earlier
  // date remains. Typing the start then fills the end through copy_date.
  if (bas) {
    lock_dates(1);
    bas_->clear();
    bit_->clear();
    ttar_->setText(QStringLiteral("1"));
    bas_->setFocus();
  }
  // The mirror case for reasons that mark an end. It comes second, so if a row carries both flags
  // the end date is the one left open.
  if (bit) {
    lock_dates(2);
    bas_->clear();
    bit_->clear();
    ttar_->setText(QStringLiteral("2"));
    bit_->setFocus();
  }
}

// Takes a typed code and looks it up through lookups, independently of the list on show. Unlike a
// choice from the list, it keeps dates that have already been typed.
void QprScreen::reason_typed() {
  const qint64 code = xseb_->text().trimmed().toLongLong();
  const frame::ServiceReason r = lookups().load_service_reason_code(double(code));
  // The text is the found row's, never what the list showed before; a code the
  // list does not hold shows no entry.
  xsebep_ = r.found ? text::clip_blanks(r.text) : QString();
  // findText returns -1 for a reason that exists but belongs to the other list. The drop-down is
  // then blank while xsebep_ still holds the right text for the line.
  reasons_->setCurrentIndex(r.found ? reasons_->findText(xsebep_) : -1);
  // An unknown code leaves TTAR and the date locks as they were and just removes the old tooltip.
  if (!r.found) {
    reasons_->setToolTip(QString());
    return;
  }
  reasons_->setToolTip(r.text);
  if (r.BAS == 1) {
    lock_dates(1);
    ttar_->setText(QStringLiteral("1"));
    bas_->setFocus();
  }
  // Tested after BAS, so BIT decides when both flags are set, as in reason_chosen.
  if (r.BIT == 1) {
    lock_dates(2);
    ttar_->setText(QStringLiteral("2"));
    bit_->setFocus();
  }
}

// Collects the line from its entries and cuts texts to the same lengths the entries allow. The ok
// flag goes unread here because take_all has already refused unreadable dates; accept_pressed
// keeps that order.
ServiceLine QprScreen::line() const {
  ServiceLine l;
  bool ok = false;
  l.BAS_TAR = frame::parse_date(bas_->text(), &ok);
  l.BIT_TAR = frame::parse_date(bit_->text(), &ok);
  l.KON_TAR = frame::parse_date(kon_->text(), &ok);
  l.TTAR = ttar_->text().trimmed().toLongLong();
  l.XSEB_KOD = xseb_->text().trimmed().toLongLong();
  // Without a reason code there is no reason text either, even if xsebep_ still holds one.
  l.XSEBEP = l.XSEB_KOD == 0 ? QString() : xsebep_.left(70);
  l.GOREV = gorev_->text().left(60);
  l.GEN_KOD = gen_kod_;
  l.SIN_ADI = sin_adi_.left(3);
  l.ONC_YER = onc_yer_->text().left(65);
  l.PUA_MAA = pua_maa_->text().left(11);
  l.SOVV = sovv_->isChecked();
  return l;
}

// The reverse of line. Zero codes show as blank, and an empty ServiceLine therefore clears the
// whole box. Setting the texts raises no editingFinished, so neither the date copying nor the
// reason lookup runs.
void QprScreen::show_line(const ServiceLine& l) {
  bas_->setText(text::dotted_day_month_year(l.BAS_TAR));
  bit_->setText(text::dotted_day_month_year(l.BIT_TAR));
  kon_->setText(text::dotted_day_month_year(l.KON_TAR));
  ttar_->setText(l.TTAR == 0 ? QString() : QString::number(l.TTAR));
  xseb_->setText(l.XSEB_KOD == 0 ? QString() : QString::number(l.XSEB_KOD));
  reasons_->setCurrentIndex(-1);
  // The text is kept in the member although the drop-down is blank, so line can return it
  // unchanged.
  xsebep_ = l.XSEBEP;
  gorev_->setText(l.GOREV);
  gen_kod_ = l.GEN_KOD;
  sin_adi_ = l.SIN_ADI;
  onc_yer_->setText(l.ONC_YER);
  pua_maa_->setText(l.PUA_MAA);
  sovv_->setChecked(l.SOVV);
  // Opens both dates again, since a lock belongs to the reason chosen before.
  lock_dates(0);
}

// ---------------------------------------------------------------- SCR beside the entries

void QprScreen::show_extras() {
  // Carries SCR to the widgets that are not entries of the form: check boxes, radio buttons,
  // labels and title drop-downs. Callers change SCR first and call this afterwards.
  const db::Record& s = SCR();
  sk4046_->setChecked(s.value(QStringLiteral("SK_4046")).toLongLong() == 1);
  md35_->setChecked(s.value(QStringLiteral("MD35")).toLongLong() == 1);
  const qint64 trf = s.value(QStringLiteral("TRF_LST")).toLongLong();
  // A value other than 1 falls on button 0, so this pair has a button set after the call.
  if (QAbstractButton* b = trf_->button(trf == 1 ? 1 : 0)) b->setChecked(true);
  const qint64 uni = s.value(QStringLiteral("UNI")).toLongLong();
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted for
  // a moment to clear both. This matters for UNI 0, which has no button and must show neither as
  // chosen.
  uni_->setExclusive(false);
  for (QAbstractButton* b : uni_->buttons()) b->setChecked(false);
  uni_->setExclusive(true);
  if (QAbstractButton* b = uni_->button(int(uni))) b->setChecked(true);
  user_->setText(s.value(QStringLiteral("USRNAME")).toString());
  date_->setText(text::dotted_day_month_year(s.value(QStringLiteral("KAY_TAR")).toDate()));
  tc_->setText(s.value(QStringLiteral("TC_NUM")).toString());
  for (const QString& c : {QStringLiteral("KAD_UNV"), QStringLiteral("ESK_KAD_UNV"), QStringLiteral("GOR_UNV"),
                           QStringLiteral("ESK_GOR_UNV"), QStringLiteral("GOR_KOD"), QStringLiteral("EGI_UNV")})
    select_title(c, s.value(c).toLongLong());
}

// The way back from the widgets to SCR. UNI without a choice reports id -1 and is stored as 0.
// KIM_ACI comes from its label, which show_panels filled from the position read with the panels.
void QprScreen::take_extras() {
  db::Record& s = SCR();
  s.set(QStringLiteral("SK_4046"), sk4046_->isChecked() ? 1 : 0);
  s.set(QStringLiteral("MD35"), md35_->isChecked() ? 1 : 0);
  s.set(QStringLiteral("TRF_LST"), trf_->checkedId() == 1 ? 1 : 0);
  s.set(QStringLiteral("UNI"), uni_->checkedId() < 0 ? 0 : uni_->checkedId());
  s.set(QStringLiteral("KIM_ACI"), kim_aci_->text());
}

// Brings the whole screen into SCR and checks the dates of the line. On false the user has
// something to correct and the caller must not go on to save.
bool QprScreen::take_all() {
  // Fields outside the form's entries survive take_values.
  const db::Record before = SCR();
  if (!take_values()) return false;
  // The first three are displayed in labels and the rest are not created as entries in build_form,
  // so their values are put back from the copy made above.
  for (const char* c : {"TC_NUM", "USRNAME", "KAY_TAR", "BAG_GUN", "BAG_AY", "BAG_YIL", "SSK_KAM", "SSK_OZE", "SSK_GO",
                        "SSK_AO", "SSK_YO", "SIG_GUN", "SIG_AY", "SIG_YIL"})
    SCR().set(QString::fromLatin1(c), before.value(QString::fromLatin1(c)));
  take_extras();
  // These dates are outside SCR, so they are tested here, whether or not the line is marked for
  // entry. The first unreadable one is reported and gets the focus.
  for (const char* d : {"BAS_TAR", "BIT_TAR", "KON_TAR"}) {
    auto* e = findChild<QLineEdit*>(QString::fromLatin1(d));
    bool ok = false;
    frame::parse_date(e->text(), &ok);
    if (!ok) {
      ui::message(QStringLiteral("Tarih hatalı : ") + e->text());
      e->setFocus();
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------- loading

bool QprScreen::may_choose(qint64 n) {
  // The base form decides first. If it refuses, the panels of the person shown before are emptied,
  // so they cannot be taken for the refused one's.
  if (!PersonForm::may_choose(n)) {
    clear_panels();
    return false;
  }
  frame::Lookups l = lookups();
  const QString name = l.person_full_name(n);
  const QString tc = text::clip_blanks(l.person_tc_number(n));
  // A cadre record needs a person with a name and an identity number; "---" counts as no name.
  // Setting the registry number to 0 also makes the openings that need a person do nothing.
  if (name == QLatin1String("---") || text::clip_blanks(name).isEmpty() || tc.isEmpty()) {
    registry_number()->set_value(0);
    adsoy_->clear();
    ui::message(QStringLiteral(
        "Personele ait adsoy , tc_num bilgileri bulunamadı lütfen nufüs bilgilerini giriniz.."));
    return false;
  }
  return true;
}

// Fills the screen once the base form has looked for the record. With found the values are already
// in SCR; without it the screen shows the name, the identity number and the duties.
void QprScreen::person_read(bool found) {
  const qint64 n = registry_number()->value();
  frame::Lookups l = lookups();
  // Read once, so that the duty colours, the reminder and the totals of this load refer to the
  // same day.
  const QDate today = QDate::currentDate();
  // Panels and line are emptied before the new data comes in, because the path without a record
  // fills only part of them.
  clear_panels();
  show_line({});
  adsoy_->setText(l.person_full_name(n).left(31));
  if (!found) {
    // Without a cadre record only the administrative duties are shown.
    panels_.duties = load_duties(db(), l, n, today);
    SCR().set(QStringLiteral("TC_NUM"), l.person_tc_number(n));
    show_panels();
    tc_->setText(SCR().value(QStringLiteral("TC_NUM")).toString());
    return;
  }
  // The work code of a stored record is closed to editing. cleared and new_person_taken open it
  // again, so a further field locked here needs the matching line in both.
  field(QStringLiteral("CAL_KOD"))->setEnabled(false);
  cal_adi_->setEnabled(false);
  md35_->setEnabled(may_change_article35(state().UAD));
  // A typed copy of SCR, used for the panels, the line and the trees below.
  const schema::Fpkad r = schema::Fpkad::from(SCR());
  class_kad_->setText(l.title_class_code(int(r.KAD_UNV)));
  class_gor_->setText(l.title_class_code(int(r.GOR_UNV)));
  panels_ = load_cadre_panels(db(), l, r, today);
  show_panels();
  // The line starts from the record's cadre title and unit.
  ServiceLine line;
  // Proposes the current cadre title as the text of the new line; the user may overwrite it.
  line.GOREV = l.title_name(int(r.KAD_UNV)).left(60);
  const frame::CodeLists* lists = state().code_lists.get();
  if (const schema::Funv* t = lists ? lists->title_row(int(r.KAD_UNV)) : nullptr) {
    line.GEN_KOD = t->GEN_KOD;
    line.SIN_ADI = text::clip_blanks(t->SIN_ADI);
  }
  // The prefix takes 8 of the 65 characters the field holds, so the final cut leaves up to 57 for
  // the unit path.
  line.ONC_YER = (QStringLiteral("Vlm.Ünv.") +
                  l.unit_short_path(int(r.KAD_ANA), int(r.KAD_ALT), int(r.KAD_ABD)).path.left(65))
                     .left(65);
  show_line(line);
  // Offers the reasons that suit the record's title, before the user has touched the title field.
  set_reason_list(r.KAD_UNV);
  ekgost_->setText(QString::number(l.additional_indicator(int(r.KAD_UNV), int(r.ODE_DER), 0)));
  // The unit triples stand in the order of tree_prefixes, so index i fits trees_[i].
  const UnitTriple units[] = {{r.KAD_ANA, r.KAD_ALT, r.KAD_ABD}, {r.GOR_ANA, r.GOR_ALT, r.GOR_ABD},
                              {r.ESK_ANA, r.ESK_ALT, r.ESK_ABD}};
  for (int i = 0; i < 3; ++i) trees_[size_t(i)]->position(units[i]);
  // The three trees have just been positioned from the record, so the cadre tree is merely made
  // visible here. Later changes of focus reposition from the typed codes.
  show_tree(0, false);
  show_extras();
}

// Someone who may change records is offered a new person as well, even without the right to add.
bool QprScreen::offers_new_person() {
  const frame::Rights& r = state().rights;
  return r.may_add(qpr_rights_group) || r.may_change(qpr_rights_group);
}

// Prepares SCR for a person who gets a first cadre record: on the promotion list, university 1,
// and stamped with the present user and day. show_extras must come last, as it is what carries
// these defaults to the widgets.
void QprScreen::new_person_taken() {
  const qint64 n = SCR().value(QStringLiteral("SIC_NUM")).toLongLong();
  adsoy_->setText(lookups().person_full_name(n).left(31));
  // Undoes the locks that person_read may have set for a stored record viewed before.
  md35_->setEnabled(true);
  field(QStringLiteral("CAL_KOD"))->setEnabled(true);
  cal_adi_->setEnabled(true);
  db::Record& s = SCR();
  s.set(QStringLiteral("TRF_LST"), 1);
  s.set(QStringLiteral("UNI"), 1);
  s.set(QStringLiteral("TC_NUM"), lookups().person_tc_number(n));
  s.set(QStringLiteral("USRNAME"), state().UAD);
  s.set(QStringLiteral("KAY_TAR"), QDate::currentDate());
  show_extras();
}

// Brings the parts this class adds back to the empty state: default values in SCR, open fields,
// blank labels, panels and line. Unlike new_person_taken it sets no university.
void QprScreen::cleared() {
  SCR().set(QStringLiteral("TRF_LST"), 1);
  SCR().set(QStringLiteral("USRNAME"), state().UAD);
  SCR().set(QStringLiteral("KAY_TAR"), QDate::currentDate());
  field(QStringLiteral("CAL_KOD"))->setEnabled(true);
  cal_adi_->setEnabled(true);
  md35_->setEnabled(true);
  adsoy_->clear();
  class_kad_->clear();
  class_gor_->clear();
  ekgost_->clear();
  clear_panels();
  show_line({});
  // Comes after the defaults are in SCR; called earlier it would show the values from before the
  // clearing.
  show_extras();
}

// A default CadrePanels has zero totals and empty lists, which show_panels turns into blank cells,
// and it also hides the periods and the reminder.
void QprScreen::clear_panels() {
  panels_ = CadrePanels{};
  show_panels();
}

// Writes panels_ to the widgets. It reads nothing from the database, so it may be called again
// whenever panels_ has changed.
void QprScreen::show_panels() {
  const auto& rows = total_rows();
  // Zero shows as an empty cell, and fractions are cut off, not rounded: 12.9 shows as 12.
  auto number = [](double v) { return v == 0 ? QString() : QString::number(qint64(v)); };
  for (size_t i = 0; i < rows.size(); ++i) {
    const TotalValues t = rows[i].values(panels_.totals);
    // Row i owns the cells from i * 4 to i * 4 + 3, so the third row uses cells 8 to 11 with its
    // day total in 11. Rows without a span leave the first three blank.
    total_cells_[i * 4]->setText(rows[i].span ? number(t.years) : QString());
    total_cells_[i * 4 + 1]->setText(rows[i].span ? number(t.months) : QString());
    total_cells_[i * 4 + 2]->setText(rows[i].span ? number(t.days) : QString());
    total_cells_[i * 4 + 3]->setText(number(t.total));
  }
  ui::fill_list(lines_, nullptr, panels_.lines, [](const ServiceRecordLine& e) {
    const schema::Sicoz& s = e.row;
    // The values follow the columns declared in build_panels one for one, and the last two columns
    // are left empty. The dates must stay at positions 4 and 5, where the background function
    // colours them.
    return QVariantList{s.SIC_NUM, s.UNV_KOD, s.SIN_ADI, s.UNV_ADI.left(30), s.BAS_TAR, s.BIT_TAR, s.XSEB_KOD,
                        s.XSEBEP.left(60), s.ONC_YER.left(45), s.KAD_DER, s.GOR_DER, s.GOR_KAD, s.KAZ_DER, s.KAZ_KAD,
                        s.KHA_GOS, s.EME_DER, s.EME_KAD, s.EME_GOS, s.TTAR, s.SATNUM, s.PUAN, QString(), QString()};
  });
  ui::fill_list(duties_, nullptr, panels_.duties, [](const DutyLine& d) {
    const schema::Fidgor& f = d.row;
    // Nine values for the nine duty columns; the appointment text stands under the ASA_VEK
    // heading.
    return QVariantList{f.UNV_ADI.left(40), f.HIZ_ADI.left(40), f.BAS_TAR, f.BIT_TAR, d.appointment,
                        f.UNV_KOD,          f.ANA,              f.ALT,     f.ABD};
  });
  ui::fill_list(periods_, nullptr, panels_.specialisation, [](const SpecialisationPeriod& p) {
    return QVariantList{p.number, p.start, p.years, p.months, p.days, p.end};
  });
  // Without specialisation periods the list, its caption and the reminder disappear together.
  const bool any = !panels_.specialisation.empty();
  periods_->setVisible(any);
  periods_caption_->setVisible(any);
  reminder_->setText(panels_.reminder.text);
  reminder_->setIcon(panels_.reminder.ok_icon ? style()->standardIcon(QStyle::SP_DialogApplyButton) : QIcon());
  // Both conditions are needed: the person has periods, and the last one has not been over for
  // more than 31 days.
  reminder_->setVisible(any && panels_.reminder.visible);
  yan_dal_->setText(panels_.YAN_DAL);
  kim_aci_->setText(panels_.KIM_ACI);
}

// ---------------------------------------------------------------- unit trees

bool QprScreen::eventFilter(QObject* watched, QEvent* event) {
  // Entering one of the three main unit fields brings up the tree that belongs to it. The event
  // still goes on to the base class, so the field gets its focus as usual.
  if (event->type() == QEvent::FocusIn)
    for (size_t i = 0; i < main_unit_fields_.size(); ++i)
      if (watched == main_unit_fields_[i]) show_tree(int(i), true);
  return PersonForm::eventFilter(watched, event);
}

void QprScreen::show_tree(int which, bool reposition) {
  // Shows the tree with the given index and hides the others together with their captions. With
  // reposition the tree moves to the unit now typed in the entries.
  for (size_t i = 0; i < trees_.size(); ++i) {
    const bool shown = int(i) == which;
    trees_[i]->setVisible(shown);
    tree_captions_[i]->setVisible(shown);
  }
  if (!reposition) return;
  const QString p = QString::fromLatin1(tree_prefixes[which]);
  auto code = [&](const char* part) {
    auto* e = qobject_cast<QLineEdit*>(field(p + QLatin1String(part)));
    // An empty or unreadable code, or a missing entry, counts as 0.
    return e ? e->text().trimmed().toLongLong() : 0;
  };
  trees_[size_t(which)]->position({code("_ANA"), code("_ALT"), code("_ABD")});
}

void QprScreen::unit_chosen(int which, const UnitTriple& u) {
  // Writes the chosen unit to the three columns of the tree's group, both into the entries the
  // user sees and into SCR.
  const QString p = QString::fromLatin1(tree_prefixes[which]);
  auto put = [&](const char* part, qint64 v) {
    // The record is set even when a column has no line edit on the form.
    if (auto* e = qobject_cast<QLineEdit*>(field(p + QLatin1String(part)))) e->setText(QString::number(v));
    SCR().set(p + QLatin1String(part), v);
  };
  put("_ANA", u.ana);
  put("_ALT", u.alt);
  put("_ABD", u.abd);
  // Done after each choice in a tree, since moving a person is where an active union membership
  // matters. The message informs; the chosen unit stays.
  const UnionState s = union_check(db(), registry_number()->value(), QDate::currentDate());
  if (s.active) ui::message(s.text);
}

// ---------------------------------------------------------------- buttons

void QprScreen::open_procedure(const QString& procedure, int program_right) {
  // Common way out to the other screens for the chosen person. fkar is the one screen that may
  // open without a person, and then it receives 0. The right is tested again here, whatever the
  // button's state.
  const qint64 n = registry_number()->value();
  if (n == 0 && procedure != QLatin1String("fkar")) return;
  if (program_right != 0 && !state().rights.program(program_right)) return;
  frame::open_screen(procedure, own_, n);
}

void QprScreen::open_records_popup(const QPoint& at) {
  const qint64 n = registry_number()->value();
  if (n == 0) return;
  frame::PopupHost host;
  // The number is captured by value, so the menu stays with the person who was chosen when it was
  // opened.
  host.selected_sic_num = [n]() -> std::optional<qint64> { return n; };
  // The menu's way to the ledger has its own program right, 235, while the ledger button tests the
  // rights group. It too takes the typed cadre.
  host.cadre_ledger = [this] {
    if (!state().rights.program(235)) return;
    take_values();
    reference::pdef(own_, reference::cadre_of(schema::Fpkad::from(SCR())));
  };
  host.ignored = {QStringLiteral("Kadro")};
  // A menu text held in the state takes precedence; the built-in one serves when that is empty.
  const QString text =
      state().popup_menu_records.isEmpty() ? frame::popup_menu_records_text() : state().popup_menu_records;
  frame::show_popup_menu(text, host, state(), &own_, at, this);
}

// Saves the record together with the line. It passes the record as it was read beside the one on
// the screen, and the mode, so the save has to run before clear_form and set_mode.
void QprScreen::accept_pressed() {
  if (!take_all()) return;
  const schema::Fpkad loaded = schema::Fpkad::from(as_read());
  const schema::Fpkad scr = schema::Fpkad::from(SCR());
  const CadreSave r = save_cadre_record(db(), state(), mode(), loaded, scr, line());
  // kept leaves the entries as they are for the user to go on with, closed ends the dialog, and
  // cleared goes on below to make the form ready for the next person.
  switch (r.end) {
    case FormEnd::kept: return;
    case FormEnd::closed: accept(); return;
    case FormEnd::cleared: break;
  }
  clear_form();
  set_mode(form_mode::none);
  show_placeholder_photo();
  registry_number()->setFocus();
  // The notification and the union warnings come from the save result, not from the form, so they
  // can still be shown after it has been cleared.
  if (r.notification) frame::mailgnd(db(), state(), *r.notification, this);
  for (const QString& w : r.union_warnings) ui::message(w);
}

// Works from the record as it was read, so entries changed on the screen have no influence on what
// is passed for deletion. The dialog closes afterwards.
void QprScreen::delete_pressed() {
  delete_cadre_record(db(), state(), mode(), schema::Fpkad::from(as_read()));
  clear_form();
  set_mode(form_mode::none);
  accept();
}

// The base form does its own cancelling first; the mode is then set back so the screen waits for a
// new choice.
void QprScreen::cancel_pressed() {
  PersonForm::cancel_pressed();
  set_mode(form_mode::none);
}

// Opens the screen and stays in exec until it is closed, which is why the object can live on the
// stack. With a registry number the person is loaded before the window appears; 0 opens it empty.
void qpr(frame::ScreenContext& context, qint64 sic_num) {
  QprScreen screen(context, context.parent);
  if (sic_num != 0) {
    screen.registry_number()->set_value(sic_num);
    screen.choose(sic_num);
  }
  screen.exec();
}

// Makes the screen reachable under the name "qpr" for open_screen. The constructor asks
// screen_exists while building its buttons, so registrations like this one have to be done before
// such a screen is opened.
void register_cadre_screens() {
  frame::register_screen(QStringLiteral("qpr"), [](frame::ScreenContext& c, qint64 n) { qpr(c, n); });
}

}  // namespace person

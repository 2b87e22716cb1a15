// The decree form of the decrees with a before and an after state.
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "decrees/decree_rules.h"
#include "platform/text/text_utils.h"
#include "decrees/decree_sheet.h"
#include "decrees/decree_text.h"
#include "decrees/form_entries.h"
#include "decrees/fkar.h"
#include "decrees/ykar_screens.h"
#include "frame/code_lists.h"
#include "frame/login.h"
#include "person/registry_number.h"
#include "platform/ui/prompt.h"
#include "platform/text/pictures.h"

namespace decrees {

namespace {

// A null list gives an empty vector, so the form still opens with plain entries when the code
// lists are not loaded. The callers in build() pass nullptr for that case instead of testing it at
// every field.
std::vector<frame::Choice> choices(const frame::CodeList* list, const char* code, const char* text) {
  return list ? frame::choices_of(*list, QString::fromLatin1(code), QString::fromLatin1(text))
              : std::vector<frame::Choice>{};
}

QLabel* shown_name(QWidget* parent, const char* use_label) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(use_label));
  l->setMinimumWidth(160);
  l->setWordWrap(true);  // a long unit name takes a second line rather than the form's width
  return l;
}

}  // namespace

// Any mode other than add takes the changing branch and dereferences row, so the caller must pass
// a record for it. The order matters: BUGUN and the signatories are set first because build()
// copies them into widgets, and the branches after build() use the buttons and labels it makes.
// Both branches end in compute_ykar_decree() and from_calc(), which bring calc_ into the fields.
YkarDecreeForm::YkarDecreeForm(const YkarVariant& variant, frame::ScreenContext& context, int mode, int kind,
                               qint64 sic_num, const std::optional<db::Record>& row)
    : PersonForm(variant.form_title, person::PersonFormDecl{&schema::Ykar::def(), frame::rights_group::yakkar_yidkar},
                 context, context.parent),
      variant_(variant),
      lookups_(context.db, context.state.code_lists.get()) {
  // A number picked or typed is only the decree's person; the fill comes with the buttons.
  disconnect(registry_number(), &person::RegistryNumberCombo::accepted, this, &PersonForm::choose);
  set_mode(mode);
  calc_.request = mode;
  calc_.BUGUN = QDate::currentDate();
  if (variant_.administrative) {
    // Every opening starts from the login's approving official and Secretary General.
    frame::load_signatory(lookups_, 1, state().POL_UNV, state().POL_ADI);
    frame::load_signatory(lookups_, 8, state().PGEN_UNV, state().PGEN_ADI);
  }
  build();
  const QDate today = QDate::currentDate();
  if (mode == person::form_mode::add) {
    // The new record is filled in calc_.SCR, not in the form's own SCR(); nothing of it shows
    // until from_calc() below copies it over.
    schema::Ykar& r = calc_.SCR;
    r.USRNAME = state().UAD;
    r.SIC_NUM = sic_num;
    r.KAR_TUR = kind;
    if (variant_.administrative) {
      // The pointers let the loop index reach the eight separate members: i = 0 puts code 1 of the
      // explanation group into ACI1, and i = 7 puts code 8 into ACI8.
      QString* lines[] = {&r.ACI1, &r.ACI2, &r.ACI3, &r.ACI4, &r.ACI5, &r.ACI6, &r.ACI7, &r.ACI8};
      for (int i = 0; i < 8; ++i) *lines[i] = lookups_.code_text(1, variant_.explanation_group, i + 1).left(150);
      r.ATA1 = administrative_lead_in + QStringLiteral("....");
      r.ATA2 = QStringLiteral("Bilgilerinizi ve adı geçenin ... olarak görevine başlama tarihinin bildirilmesini rica ederim");
    }
    r.KAY_TAR = today;
    r.YIL = today.year();
    calc_.kind = kind;
    calc_.number = sic_num;
    // The units come from the person's cadre record at opening. Their entries are read-only on the
    // form, so the user cannot correct them there.
    const frame::PersonCadre pc = lookups_.load_person_cadre(sic_num);
    r.KAD_ANA = pc.cadre.KAD_ANA;
    r.KAD_ALT = pc.cadre.KAD_ALT;
    r.GOR_ANA = pc.cadre.GOR_ANA;
    r.GOR_ALT = pc.cadre.GOR_ALT;
    // KNUM cannot be typed on the form, so a new decree needs its number here. from_person() may
    // set it again later.
    r.KNUM = next_decree_number(db(), sic_num, nullptr, schema::Ykar::def());
    kind_name_->setCurrentText(kind_name(kind));
    show_unit_names(false);
  } else {
    calc_.SCR = schema::Ykar::from(*row);
    // The row as read is kept apart from the edited one: accept_pressed() hands both to put() and
    // takes the old stamps back from it.
    set_as_read(*row);
    // Both buttons run from_person(), which overwrites the person's data and can give the decree a
    // new KNUM. That must not happen to a decree already stored, so they work in adding mode
    // alone.
    from_person_->setEnabled(false);
    from_previous_->setEnabled(false);
    kind_name_->setCurrentText(kind_name(int(calc_.SCR.KAR_TUR)));
    DecreeContext ctx{db(), lookups_, [](const QString& m) { ui::message(m); }, today};
    // This has to come before compute_ykar_decree(), which copies the education lines into EGI_D1
    // to EGI_D5 in every mode.
    load_ykar_education_lines(ctx, calc_);
    show_unit_names(true);
  }
  DecreeContext ctx{db(), lookups_, [](const QString& m) { ui::message(m); }, today};
  // The calculation works on calc_ alone and knows nothing of the widgets, so from_calc() must
  // follow it for the result to be seen.
  compute_ykar_decree(ctx, variant_, calc_);
  from_calc();
  show_hitap_name();
  accept_button()->show();
  focus(QStringLiteral("SIC_NUM"));
}

// Kind 0 means that no kind was chosen and gives an empty name without a lookup. Other kinds are
// looked up in list 55, the same list that fills the drop list beside KAR_TUR.
QString YkarDecreeForm::kind_name(int kind) { return kind ? lookups_.code_text(1, 55, kind) : QString(); }

// The form holds its data twice: SCR() is the record behind the entries, calc_.SCR the typed
// struct the rules work on. Call this before a calculation that starts from what the user typed,
// since from_calc() replaces the whole of SCR() and would otherwise discard it.
void YkarDecreeForm::into_calc() {
  take_values();
  calc_.SCR = schema::Ykar::from(SCR());
}

// The opposite way of into_calc(): the calculated struct becomes the form's record, then the
// entries are redrawn from it. The values that are no columns of the record, the education choices
// and KAD_UNV, are put into their widgets by hand.
void YkarDecreeForm::from_calc() {
  SCR() = calc_.SCR.record();
  show_values();
  // The drop lists of the education lines offer the person's lines.
  for (const char* c : {"EGI_D1", "EGI_D2", "EGI_D3", "EGI_D4", "EGI_D5"}) {
    // picked() lays a drop list over a text entry, so the list is expected as the entry's parent.
    // The cast gives null where it is not, and that field is then skipped.
    auto* drop = qobject_cast<QComboBox*>(field(QString::fromLatin1(c))->parentWidget());
    if (!drop) continue;
    // Emptying and refilling an editable combo box changes its text, because the first item added
    // to an empty box becomes the current one. The text is therefore saved before and put back
    // after, even when it is not among the offered lines.
    const QString kept = drop->currentText();
    drop->clear();
    drop->addItems(calc_.education);
    drop->setCurrentText(kept);
  }
  if (auto* e = findChild<QLineEdit*>(QStringLiteral("KAD_UNV_SHOWN")))
    e->setText(calc_.KAD_UNV ? QString::number(calc_.KAD_UNV) : QString());
}

// The text entry remains the field tied to the column, and the list is laid over it. A value can
// thus be picked or typed freely, and both reach the record through the entry.
QComboBox* YkarDecreeForm::picked(const QString& column, const std::vector<frame::Choice>& offered, int width) {
  return drop_over_entry(this, column, text_entry(column, width), offered);
}

// Builds the widgets and connects them, and takes no decree values. Entries are tied to the record
// by their column name, which is how take_values() and show_values() move data for them. Widgets
// without a column, such as BUGUN, the signatories and the years, need their own code to be filled
// or read.
void YkarDecreeForm::build() {
  const frame::CodeLists* lists = state().code_lists.get();
  top_row()->addWidget(new QLabel(QStringLiteral("Sicil No"), this));
  top_row()->addWidget(registry_number());
  top_row()->addWidget(new QLabel(QStringLiteral("Kar. No"), this));
  top_row()->addWidget(number_entry(QStringLiteral("KNUM"), 3));
  top_row()->addWidget(new QLabel(QStringLiteral("Türü"), this));
  top_row()->addWidget(number_entry(QStringLiteral("KAR_TUR"), 3));
  kind_name_ = new QComboBox(this);
  kind_name_->setObjectName(QStringLiteral("KAR_TUR_ADI"));
  kind_name_->setEditable(true);
  kind_name_->setInsertPolicy(QComboBox::NoInsert);
  for (const frame::Choice& ch : choices(lists ? &lists->qq(55) : nullptr, "KOD", "MANA"))
    kind_name_->addItem(ch.text, ch.code);
  kind_name_->setMinimumWidth(220);
  top_row()->addWidget(kind_name_, 1);
  // The kind's code changes through the kind list or the wording list, and KNUM through the code
  // that numbers the decree; neither is typed.
  set_read_only({QStringLiteral("KNUM"), QStringLiteral("KAR_TUR")}, true);
  // The signal activated comes from the user's choice and not from setCurrentText(), so filling
  // the form does not set the kind. take_values() goes first because show_values() redraws every
  // entry from the record, and text typed but not yet taken would be lost. The other handlers that
  // change the record follow the same order.
  connect(kind_name_, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    take_values();
    SCR().set(QStringLiteral("KAR_TUR"), kind_name_->itemData(i).toLongLong());
    show_values();
  });

  auto* tabs = new QTabWidget(this);
  body()->addWidget(tabs);
  auto page = [tabs](const QString& title) { return tab_page(tabs, title); };

  // ---- the person and the form's own buttons
  QWidget* p1 = page(QStringLiteral("Kişi"));
  auto* g1 = new QGridLayout(p1);
  auto* who = new QFormLayout;
  who->addRow(QStringLiteral("TC Kimlik No"), text_entry(QStringLiteral("TC_NUM")));
  who->addRow(QStringLiteral("Adı"), text_entry(QStringLiteral("AD")));
  who->addRow(QStringLiteral("Soyadı"), text_entry(QStringLiteral("SOY_AD")));
  who->addRow(QStringLiteral("Doğum ......"), text_entry(QStringLiteral("DOG_YY")));
  for (int i = 1; i <= 5; ++i)
    who->addRow(i == 1 ? QStringLiteral("Eğitim .......") : QString(),
                picked(QStringLiteral("EGI_D%1").arg(i), {}, 60));
  g1->addLayout(who, 0, 0, 1, 2);
  auto* stamps = new QFormLayout;
  stamps->addRow(QStringLiteral("Kullanıcı"), text_entry(QStringLiteral("USRNAME")));
  stamps->addRow(QStringLiteral("Kayıt Tarihi"), date_entry(QStringLiteral("KAY_TAR")));
  stamps->addRow(QStringLiteral("Yıl"), number_entry(QStringLiteral("YIL"), 5));
  auto* bugun = new QLineEdit(text::day_month_year(calc_.BUGUN), this);
  bugun->setObjectName(QStringLiteral("BUGUN"));
  bugun->setReadOnly(true);
  stamps->addRow(QStringLiteral("tarihini dikkate al.."), bugun);
  auto* title = new QLineEdit(this);
  title->setObjectName(QStringLiteral("KAD_UNV_SHOWN"));
  title->setReadOnly(true);
  stamps->addRow(QStringLiteral("Kadro Ünvan Kodu"), title);
  auto* units = new QHBoxLayout;
  units->addWidget(number_entry(QStringLiteral("KAD_ANA"), 3));
  units->addWidget(number_entry(QStringLiteral("KAD_ALT"), 3));
  units->addWidget(kad_ana_name_ = shown_name(this, "KAD_ANA_ADI"));
  stamps->addRow(QStringLiteral("Kadro Birimi"), units);
  auto* duty = new QHBoxLayout;
  duty->addWidget(number_entry(QStringLiteral("GOR_ANA"), 3));
  duty->addWidget(number_entry(QStringLiteral("GOR_ALT"), 3));
  duty->addWidget(gor_ana_name_ = shown_name(this, "GOR_ANA_ADI"));
  stamps->addRow(QStringLiteral("Görev Birimi"), duty);
  set_read_only({"USRNAME", "KAY_TAR", "YIL", "KAD_ANA", "KAD_ALT", "GOR_ANA", "GOR_ALT"}, true);
  g1->addLayout(stamps, 1, 0);
  auto* acts = new QGridLayout;
  auto button = [&](const char* label, const char* text, int r, int c) {
    auto* b = new QPushButton(QString::fromUtf8(text), p1);
    b->setObjectName(QString::fromLatin1(label));
    // Push buttons in a dialog are auto-default in Qt, so Enter pressed in an entry could
    // otherwise set off one of these actions.
    b->setAutoDefault(false);
    acts->addWidget(b, r, c);
    return b;
  };
  QPushButton* new_number = button("BYP", "Yeni Personel Sicil Numarası Al", 0, 0);
  auto* drm = new QWidget(p1);
  auto* drm_row = new QHBoxLayout(drm);
  drm_row->setContentsMargins(0, 0, 0, 0);
  drm_row->addWidget(new QLabel(QStringLiteral("Durum"), drm));
  drm_cadre_ = new QRadioButton(QStringLiteral(" Kadrolu"), drm);
  drm_cadre_->setObjectName(QStringLiteral("DRM1"));
  drm_staff_ = new QRadioButton(QStringLiteral(" Hizmetli"), drm);
  drm_staff_->setObjectName(QStringLiteral("DRM2"));
  // The two radio buttons exclude each other because they share the parent drm. The cadre range is
  // the starting choice, and it is set before toggled is connected, so opening the form does not
  // fetch a number.
  drm_cadre_->setChecked(true);
  drm_row->addWidget(drm_cadre_);
  drm_row->addWidget(drm_staff_);
  acts->addWidget(drm, 0, 1);
  from_person_ = button("BYAR", "Personel Bilgisinden Yararlan", 1, 0);
  from_previous_ = button("BYAR2", "Personel Bilgisi ve Önceki Kararnameden Yararlan", 1, 1);
  QPushButton* check = button("BSAKPER", "Sakıncalı Personel", 2, 0);
  check->setToolTip(QStringLiteral("Ad ve soyadı sakıncalı personel kayıtlarında ara"));
  auto* note = new QLabel(QStringLiteral("Dikkat : Önceki kayıtlarımızda \nad ve soyadın bitişik olduğunu \nunutmayınız..."), p1);
  note->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
  acts->addWidget(note, 2, 1);
  QPushButton* objectionable = button("BSP", "Sakıncalı Personel", 3, 0);
  objectionable->setToolTip(QStringLiteral("Sakıncalı personel listesini aç"));
  QPushButton* summary = button("BSICIL", "Sicil Özet Dökümü", 3, 1);
  QPushButton* cadre = button("BQPR", "  Kadro", 4, 0);
  QPushButton* identity = button("BPNK", " Nufus", 4, 1);
  QPushButton* education = button("BEGITEK", " Eğitim", 5, 0);
  QPushButton* approval = button("BEXCEL", "Kararname", 5, 1);
  g1->addLayout(acts, 1, 1);

  // ---- the old and the new state
  QWidget* p2 = page(QStringLiteral("Eski / Yeni Durum"));
  auto* g2 = new QGridLayout(p2);
  const std::vector<frame::Choice> titles = choices(lists ? &lists->UNVQ : nullptr, "KOD", "AD");
  // Builds one side from its letter. The letter is a prefix in most column names but a suffix in
  // the three indicator columns: for 'E' the first track ties EODE_DER, EODE_KAD, EODE_TAR and
  // ODEGOS_E. Both sides must keep this naming, or an entry would be tied to the wrong column.
  auto side = [&](const char* caption, char s, int col) {
    const QString p = QString(QLatin1Char(s));
    auto* f = new QFormLayout;
    f->addRow(new QLabel(QString::fromUtf8(caption), p2));
    QComboBox* title = picked(p + "KADUNV", titles, 30);
    f->addRow(QStringLiteral("Kadro ünvanı ....."), title);
    // A new title the user picks or types rewrites the follow-up line of the administrative decree.
    if (s == 'Y' && variant_.administrative) {
      // Typing arrives by textEdited and picking by activated. Neither is sent when the program
      // sets the text, so show_values() here does not call the handler again, and loading a stored
      // decree leaves its ATA2 as it was written.
      auto follow = [this](const QString& t) {
        take_values();
        SCR().set(QStringLiteral("YKADUNV"), t);
        SCR().set(QStringLiteral("ATA2"), administrative_follow_up(t).left(150));
        show_values();
      };
      connect(title, qOverload<int>(&QComboBox::activated), this,
              [title, follow](int i) { follow(title->itemText(i)); });
      connect(title->lineEdit(), &QLineEdit::textEdited, this, follow);
    }
    f->addRow(QStringLiteral("Kadro yeri .... :"), text_entry(p + "KADBIR", 40));
    f->addRow(QStringLiteral("Görev yeri .... :"), text_entry(p + "GORBIR", 40));
    f->addRow(QStringLiteral("Kadro Derecesi ......"), number_entry(p + "KD", 2));
    f->addRow(QStringLiteral("Tarih başlığı"), text_entry(p + "ACI"));
    auto track = [&](const char* label, const QString& der, const QString& kad, const QString& tar, const QString& gos) {
      auto* row = new QHBoxLayout;
      row->addWidget(number_entry(der, 2));
      row->addWidget(number_entry(kad, 2));
      row->addWidget(date_entry(tar));
      // The first track's indicator is entered as a number, while the KHAGOS and EMEGOS columns
      // are entered as text.
      if (gos.startsWith(QLatin1String("ODEGOS"))) row->addWidget(number_entry(gos, 6));
      else row->addWidget(text_entry(gos, 6));
      f->addRow(QString::fromUtf8(label), row);
    };
    const QString tail = s == 'E' ? QStringLiteral("_E") : QStringLiteral("_Y");
    const bool admin = variant_.administrative;
    track(admin ? "GA D/K" : "Gör Ay ..........", p + "ODE_DER", p + "ODE_KAD", p + "ODE_TAR", "ODEGOS" + tail);
    track(admin ? "KHA D/K" : "Kaz. Hak ...........", p + "KAZ_DER", p + "KAZ_KAD", p + "KAZ_TAR", "KHAGOS" + tail);
    track(admin ? "Eme D/K" : "Eme Esas .....", p + "EME_DER", p + "EME_KAD", p + "EME_TAR", "EMEGOS" + tail);
    g2->addLayout(f, 0, col);
  };
  side("YENİ DURUM", 'Y', 0);
  side("ESKİ DURUM", 'E', 1);
  // The administrative decree has no term of the cadre place.
  if (!variant_.administrative) {
    auto* ky = new QWidget(p2);
    auto* ky_row = new QHBoxLayout(ky);
    ky_row->addWidget(new QLabel(QStringLiteral("  Kaç yıl için  "), ky));
    // The group's ids run from 1 to 4 and are the option numbers choose_years() expects; 4 stands
    // for no term. For the administrative variant years_ is not created here, and years_option()
    // and choose_years() both test for that.
    years_ = new QButtonGroup(this);
    const char* years_text[4] = {" 1 Yıl", " 2 Yıl", " 3 Yıl", " Hiçbiri"};
    for (int i = 0; i < 4; ++i) {
      auto* b = new QRadioButton(QString::fromUtf8(years_text[i]), ky);
      b->setObjectName(QStringLiteral("KY%1").arg(i + 1));
      years_->addButton(b, i + 1);
      ky_row->addWidget(b);
    }
    years_->button(4)->setChecked(true);
    g2->addWidget(ky, 1, 0, 1, 2);
    connect(years_, &QButtonGroup::idClicked, this, [this](int id) { choose_years(id); });
  }

  // ---- the wording
  QWidget* p3 = page(QStringLiteral("Metin"));
  auto* f3 = new QFormLayout(p3);
  QComboBox* wording = picked(QStringLiteral("SUR_ATA"), choices(lists ? &lists->NSAQ : nullptr, "KOD", "MANA"), 60);
  f3->addRow(QStringLiteral("Ne Suretle Atandı ......... :"), wording);
  // The code of the picked wording is also the decree's kind, so one choice sets two columns.
  connect(wording, qOverload<int>(&QComboBox::activated), this, [this, wording](int i) {
    take_values();
    SCR().set(QStringLiteral("SUR_ATA"), wording->itemText(i));
    SCR().set(QStringLiteral("KAR_TUR"), wording->itemData(i).toLongLong());
    show_values();  // the kind's name stays what it was
  });
  f3->addRow(QStringLiteral("Kimden Aç..........."), text_entry(QStringLiteral("KIM_AC"), 60));
  auto* hit = new QHBoxLayout;
  QLineEdit* hit_code = number_entry(QStringLiteral("HIT_KOD"), 5);
  hit->addWidget(hit_code);
  hit->addWidget(hit_name_ = shown_name(p3, "HIT_ADI"), 1);
  f3->addRow(QStringLiteral("Hitap kodu"), hit);
  // The name is a label and no column, so it has to be looked up again after the code is edited.
  // take_values() must run first because show_hitap_name() reads the record, not the entry.
  connect(hit_code, &QLineEdit::editingFinished, this, [this] {
    take_values();
    show_hitap_name();
  });
  f3->addRow(QStringLiteral("Kanun Mad........"),
             picked(QStringLiteral("KAN_MAD"), choices(lists ? &lists->qq(32) : nullptr, "KOD", "MANA"), 60));
  const std::vector<frame::Choice> lines =
      choices(lists ? &lists->qq(variant_.explanation_group) : nullptr, "KOD", "MANA");
  for (int i = 1; i <= 8; ++i)
    f3->addRow(QStringLiteral("Açık ( %1 ) ..........").arg(i), picked(QStringLiteral("ACI%1").arg(i), lines, 60));
  f3->addRow(QStringLiteral("Alt Yazı ................."), text_entry(QStringLiteral("ATA1"), 60));
  f3->addRow(QStringLiteral("Alt Yazı"), text_entry(QStringLiteral("ATA2"), 60));

  // ---- distribution and signatories
  QWidget* p4 = page(QStringLiteral("Dağıtım ve İmza"));
  auto* f4 = new QFormLayout(p4);
  const std::vector<frame::Choice> addressees = choices(lists ? &lists->qq(79) : nullptr, "KOD", "MANA");
  for (int i = 1; i <= 5; ++i)
    f4->addRow(i == 1 ? QStringLiteral("Dağıtım") : QString(), picked(QStringLiteral("DAG%1").arg(i), addressees, 50));
  for (int i = 1; i <= 3; ++i)
    f4->addRow(i == 1 ? QStringLiteral("Bilgi") : QString(), picked(QStringLiteral("BIL%1").arg(i), addressees, 50));
  // The signatories are the login's: a change stays for every later sheet and letter.
  frame::LoginState& st = state();
  const std::vector<frame::Choice> names = choices(lists ? &lists->ADQUE : nullptr, "AD", "AD");
  const std::vector<frame::Choice> ranks = choices(lists ? &lists->UNVADIQUE : nullptr, "UNVADI", "UNVADI");
  // The name and rank parameters are references to fields of the login state. The handlers capture
  // those fields themselves and write to them as the user types, so what is passed here must
  // outlive the form; a local string must not be used. The row is returned so that a caller can
  // add a further entry to it.
  auto signatory = [&](const char* label, const char* caption, QString& name, QString& rank, bool title_follows) {
    auto* row = new QHBoxLayout;
    auto* n = new QComboBox(p4);
    auto* u = new QComboBox(p4);
    n->setObjectName(QString::fromLatin1(label) + QStringLiteral("_ADI"));
    u->setObjectName(QString::fromLatin1(label) + QStringLiteral("_UNV"));
    for (QComboBox* c : {n, u}) {
      c->setEditable(true);
      c->setInsertPolicy(QComboBox::NoInsert);
      c->setMinimumWidth(200);
      row->addWidget(c);
    }
    for (const frame::Choice& ch : names) n->addItem(ch.text);
    for (const frame::Choice& ch : ranks) u->addItem(ch.text);
    // The login's values are set before the handlers are connected. Adding the first item already
    // changes the box's text, and with an earlier connection that item would overwrite the login's
    // name before it was shown.
    n->setCurrentText(name);
    u->setCurrentText(rank);
    connect(n, &QComboBox::currentTextChanged, this, [&name](const QString& t) { name = t; });
    connect(u, &QComboBox::currentTextChanged, this, [&rank](const QString& t) { rank = t; });
    // The title beside a picked name is the one at the same place of the officials' list.
    if (title_follows)
      connect(n, qOverload<int>(&QComboBox::activated), this, [this, u](int i) {
        const frame::CodeLists* l = state().code_lists.get();
        if (l && i >= 0 && i < l->officials_queue.size())
          u->setCurrentText(l->officials_queue.text(i, QStringLiteral("UNVAN")));
      });
    f4->addRow(QString::fromUtf8(caption), row);
    return row;
  };
  auto* pra = new QLineEdit(st.P_RA, p4);
  pra->setObjectName(QStringLiteral("P_RA"));
  pra->setMaxLength(29);
  connect(pra, &QLineEdit::textChanged, this, [this](const QString& t) { state().P_RA = t; });
  if (variant_.administrative) {
    // Only the administrative form has the PGEN row with its extra entry. That entry's text is
    // kept in pgen_aci_, a member of the form, unlike the names and titles, which go to the login
    // state.
    QHBoxLayout* gen = signatory("PGEN", "Gen.Sek. ..............", st.PGEN_ADI, st.PGEN_UNV, false);
    auto* aci = new QLineEdit(p4);
    aci->setObjectName(QStringLiteral("PGEN_ACI"));
    aci->setMaxLength(30);
    connect(aci, &QLineEdit::textChanged, this, [this](const QString& t) { pgen_aci_ = t; });
    gen->addWidget(aci);
    signatory("RYD", "Rek.Yrd..............", st.RYD_ADI, st.RYD_UNV, false);
    signatory("POL", "Uygundur ............", st.POL_ADI, st.POL_UNV, false)->addWidget(pra);
  } else {
    signatory("POL", "POL", st.POL_ADI, st.POL_UNV, true);
    signatory("RYD", "RYD", st.RYD_ADI, st.RYD_UNV, true);
    signatory("PDB", "PDB", st.PDB_ADI, st.PDB_UNV, true);
    f4->addRow(QStringLiteral("İmza öneki"), pra);
  }

  // ---- the buttons
  connect(new_number, &QPushButton::clicked, this, [this] { new_registry_number(); });
  connect(approval, &QPushButton::clicked, this, [this] { approval_sheet_pressed(); });
  // The staff button is toggled both when it is chosen and when it is left, so this one connection
  // covers the change in either direction. A decree being changed keeps its registry number when
  // the status is switched.
  connect(drm_staff_, &QRadioButton::toggled, this, [this](bool) {
    if (mode() == person::form_mode::add) new_registry_number();
  });
  connect(from_person_, &QPushButton::clicked, this, [this] { from_person(false); });
  connect(from_previous_, &QPushButton::clicked, this, [this] { from_person(true); });
  connect(check, &QPushButton::clicked, this, [this] {
    // The names are taken from the entries first, so the search uses what is typed now and not
    // what was last stored in the record.
    take_values();
    const int n = count_objectionable_staff(db(), SCR().value(QStringLiteral("AD")).toString(),
                                            SCR().value(QStringLiteral("SOY_AD")).toString());
    ui::message(objectionable_staff_text(n));
    focus(QStringLiteral("DOG_YY"));
  });
  connect(objectionable, &QPushButton::clicked, this, [this] {
    frame::ScreenContext c{db(), state(), this};
    frame::open_screen(QStringLiteral("sakinca"), c, 0);
  });
  for (auto [b, procedure] : {std::pair{summary, "sicdok"}, std::pair{cadre, "qpr"}, std::pair{identity, "pnk"},
                              std::pair{education, "egitek"}}) {
    // The lambda needs its own copy of the name, as it runs long after the loop has ended.
    const QString p = QString::fromLatin1(procedure);
    connect(b, &QPushButton::clicked, this, [this, p] {
      if (!needs_number()) return;
      frame::ScreenContext c{db(), state(), this};
      frame::open_screen(p, c, SCR().value(QStringLiteral("SIC_NUM")).toLongLong());
    });
  }
}

// Besides testing the number, this takes the entries into SCR(). The callers rely on that and read
// the record directly afterwards.
bool YkarDecreeForm::needs_number() {
  take_values();
  if (SCR().value(QStringLiteral("SIC_NUM")).toLongLong() != 0) return true;
  ui::message(registry_number_needed);
  return false;
}

// The status buttons choose the range the number is taken from. On a refusal the method returns
// before the record is touched.
void YkarDecreeForm::new_registry_number() {
  const RegistryNumber n =
      next_registry_number(db(), drm_staff_->isChecked() ? RegistryRange::staff : RegistryRange::cadre);
  if (!n.refusal.isEmpty()) {
    ui::message(n.refusal);  // the field keeps its number
    return;
  }
  take_values();
  SCR().set(QStringLiteral("SIC_NUM"), n.number);
  show_values();
  focus(QStringLiteral("KNUM"));
}

// The fill runs on calc_ and not on the entries: typed values go in by into_calc(), the person's
// data and education lines are laid over them, the decree number follows, and from_calc() shows
// the result. Nothing is written to the decree's table here; that waits for accept_pressed().
void YkarDecreeForm::from_person(bool previous_decree) {
  if (!needs_number()) return;
  into_calc();
  DecreeContext ctx{db(), lookups_, [](const QString& m) { ui::message(m); }, QDate::currentDate()};
  fill_ykar_from_person(ctx, calc_);
  load_ykar_education_lines(ctx, calc_);
  int code = 0;
  if (previous_decree) {
    // A failed copy is reported but does not end the method, so the person's data already filled
    // in still reaches the form.
    if (!copy_last_decree(db(), calc_.SCR, &code)) ui::message(db::error_message(code) + QLatin1Char(' ') + db().failing_file());
  } else {
    calc_.SCR.KNUM = next_decree_number(db(), calc_.SCR.SIC_NUM, &code, schema::Ykar::def());
  }
  // This must stay after the last step that fills the record and before from_calc(), so that the
  // form receives the texts as they were cut.
  cut_to_columns(calc_.SCR);
  from_calc();
}

int YkarDecreeForm::years_option() const { return years_ ? years_->checkedId() : 0; }

// Gathers the sheet's input from three places: the decree from the entries, the unit texts from
// calc_, and the signatories from the login state, which their boxes keep up to date. The year is
// today's and not the decree's YIL.
DecreeSheetInput YkarDecreeForm::sheet_input() {
  take_values();
  DecreeSheetInput d;
  d.decree = schema::Ykar::from(SCR());
  d.cadre_unit_texts = calc_.cadre_unit_texts;
  d.HIT_ADI = hit_name_->text();
  const frame::LoginState& st = state();
  d.PGEN_UNV = st.PGEN_UNV, d.PGEN_ADI = st.PGEN_ADI, d.PGEN_ACI = pgen_aci_;
  d.POL_UNV = st.POL_UNV, d.POL_ADI = st.POL_ADI, d.P_RA = st.P_RA;
  d.RYD_UNV = st.RYD_UNV, d.RYD_ADI = st.RYD_ADI, d.PDB_UNV = st.PDB_UNV, d.PDB_ADI = st.PDB_ADI;
  d.year = QDate::currentDate().year();
  return d;
}

void YkarDecreeForm::approval_sheet_pressed() {
  // The sheet shows what the form holds, saved or not.
  const DecreeSheetInput d = sheet_input();
  // The file name begins with the variant's module and a hyphen, for example yakkar-.
  const sheet::SaveResult r = sheet::save_and_open(approval_sheet(variant_.administrative, d),
                                                   approval_sheet_file_name(variant_.module + u'-', d.decree));
  if (!r.ok()) ui::message(r.error);
}

// Writes the new cadre place with the chosen term at its end. The text is built anew from the unit
// names and not from the present YKADBIR, so going from one year to three replaces the term and
// does not add a second one.
void YkarDecreeForm::choose_years(int option) {
  if (!years_) return;
  if (QAbstractButton* b = years_->button(option)) b->setChecked(true);
  take_values();
  // The cadre unit of the last fill, else the decree's own unit.
  std::array<QString, 3> level{calc_.cadre_unit_texts[0], calc_.cadre_unit_texts[1], calc_.cadre_unit_texts[2]};
  if (level[0].isEmpty() && level[1].isEmpty() && level[2].isEmpty()) {
    const frame::UnitNames u = lookups_.unit_name_path(SCR().value(QStringLiteral("KAD_ANA")).toInt(),
                                                       SCR().value(QStringLiteral("KAD_ALT")).toInt(), 0);
    level = {text::clip_white(u.main), text::clip_white(u.sub), text::clip_white(u.department)};
  }
  // The option is held within 1 to 4 before it becomes an index: 3 gives element 2, and 9 would be
  // taken as 4 and give element 3.
  const QString suffix = years_of_place[qBound(1, option, 4) - 1];
  SCR().set(QStringLiteral("YKADBIR"), (level[0] + " " + level[1] + " " + level[2] + suffix).left(100));
  // Element 5 is the new side's department. It must get the same term as YKADBIR because
  // sheet_input() passes these texts on to the sheet, whereas element 2, the source of the text,
  // stays without it.
  calc_.cadre_unit_texts[5] = (level[2] + suffix).left(60);
  show_values();
}

// Reads the code from SCR(), so the record must be up to date. Code 0, an unknown code or code
// lists that are not loaded leave the label empty.
void YkarDecreeForm::show_hitap_name() {
  const frame::CodeLists* lists = state().code_lists.get();
  const int code = SCR().value(QStringLiteral("HIT_KOD")).toInt();
  const schema::Hickod* row = lists && code ? lists->reason_row(code) : nullptr;
  hit_name_->setText(row ? text::clip_white(row->MANA) : QString());
}

// The names shown belong to the decree's own units in calc_.SCR; the cadre record decides only
// whether the sub-unit is named too. When adding, or when that record cannot be read, both flags
// stay 0 and the main unit stands alone.
void YkarDecreeForm::show_unit_names(bool by_cadre_record) {
  const schema::Ykar& y = calc_.SCR;
  // Changing, a sub-unit name joins when the person's active cadre record has a sub-unit.
  qint64 duty_sub = 0, cadre_sub = 0;
  if (by_cadre_record) {
    schema::Fpkad c;
    c.SIC_NUM = y.SIC_NUM;
    if (db().get(c) == db::status::ok) {
      duty_sub = c.GOR_ALT;
      cadre_sub = c.KAD_ALT;
    }
  }
  auto name = [&](qint64 main, qint64 sub, bool with_sub) {
    const frame::UnitNames u =
        lookups_.unit_name_path_simple(int(main), by_cadre_record ? int(sub) : 0, 0, frame::ZeroLevels::blank);
    return text::clip_white(with_sub ? text::clip_white(u.main) + " " + text::clip_white(u.sub) : text::clip_white(u.main)).left(variant_.administrative ? 40 : 60);
  };
  gor_ana_name_->setText(name(y.GOR_ANA, y.GOR_ALT, duty_sub != 0));
  kad_ana_name_->setText(name(y.KAD_ANA, y.KAD_ALT, cadre_sub != 0));
}

// The checks run from the cheapest to the write, and each one that fails returns with the form
// still open.
void YkarDecreeForm::accept_pressed() {
  if (!take_values()) return;
  // The stamps are set on a copy, so a write that fails leaves the form's own record as the user
  // had it.
  db::Record row = SCR();
  // The registry number and the decree number together identify the decree, so neither may be 0.
  if (row.value(QStringLiteral("SIC_NUM")).toLongLong() == 0 || row.value(QStringLiteral("KNUM")).toLongLong() == 0) {
    ui::message(decree_key_needed);
    return;
  }
  const frame::Rights& rights = state().rights;
  const int group = frame::rights_group::yakkar_yidkar;
  const bool adding = mode() == person::form_mode::add;
  if (adding && !rights.may_add(group)) {
    ui::message(QStringLiteral("Kayıt ekleme hakkınız yok.."));
    return;
  }
  if (!adding && !rights.may_change(group)) {
    ui::message(QStringLiteral("Kayıt düzeltme hakkınız yok.."));
    return;
  }
  const QDate today = QDate::currentDate();
  if (adding) {
    // A decree copied from an earlier one is still this user's of today.
    row.set(QStringLiteral("USRNAME"), state().UAD);
    row.set(QStringLiteral("KAY_TAR"), today);
    row.set(QStringLiteral("YIL"), today.year());
  } else {
    // A change keeps the stamps of the record as it was read, whatever the entries hold, so the
    // decree stays under the user, day and year it was first saved with.
    for (const char* stamp : {"USRNAME", "KAY_TAR", "YIL"})
      row.set(QString::fromLatin1(stamp), as_read().value(QString::fromLatin1(stamp)));
  }
  const int st = adding ? db().add(row) : db().put(as_read(), row);
  if (st != db::status::ok) {
    // The form keeps what was typed, so the user may mend it.
    ui::message(frame::failure::code_and_driver_text(db(), st));
    return;
  }
  // The written row is stored before accept() closes the form, so it is in place by the time the
  // opener continues.
  written_ = row;
  accept();
}

}  // namespace decrees

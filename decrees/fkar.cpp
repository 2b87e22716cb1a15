#include "decrees/fkar.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QItemSelectionModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "decrees/cover_letter_tab.h"
#include "decrees/decree_calc.h"
#include "decrees/decree_sheet.h"
#include "decrees/fkarolr.h"
#include "decrees/ykar_screens.h"
#include "frame/code_lists.h"
#include "frame/lookups.h"
#include "person/registry_number.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "registers/common.h"

namespace decrees {

namespace {

using FK = frame::FieldKind;

// The decree number as the list shows it: the typed text read as a number, 0 when it is not one.
QVariant decree_number_value(const QString& text) {
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok ? v : 0.0;
}

std::vector<frame::Choice> list_choices(const frame::CodeLists* lists, int group) {
  return lists ? frame::choices_of(lists->qq(group)) : std::vector<frame::Choice>{};
}

// The text of a reason code, blank for none.
QString hitap_text(FkarInput& in, qint64 code) {
  if (code == 0) return {};
  frame::Lookups look(in.db, in.state.code_lists.get());
  const frame::ServiceReason r = look.load_service_reason_code(double(code));
  return r.found ? registers::clip(r.text) : QString();
}

// The form's working record through the calculation and back.
void recompute(frame::RegisterForm& form, FkarInput& in, bool person_only, const DecreeVariant& variant) {
  form.take_values();
  DecreeForm d;
  d.SCR = schema::Fkar::from(form.row());
  d.request = form.adding() ? 1 : 2;
  d.kind = form.adding() ? int(d.SCR.KAR_TUR) : 0;
  d.number = d.SCR.SIC_NUM;
  d.BUGUN = QDate::currentDate();
  frame::Lookups lookups(in.db, in.state.code_lists.get());
  DecreeContext ctx{in.db, lookups, [](const QString& m) { ui::message(m); }, QDate::currentDate()};
  if (person_only) {
    fill_decree_person(ctx, variant, d);
    load_decree_education_lines(ctx, variant, d);
  } else {
    compute_decree_by_kind(ctx, variant, d);
  }
  form.edit_row() = d.SCR.record();
  // The person's records were read again: what the approval form keeps beside the record follows.
  if (in.person_filled && (person_only || (d.request == 1 && d.kind != 0))) in.person_filled(d);
}

}  // namespace

void decorate_decree_form(frame::RegisterForm& form, std::shared_ptr<FkarInput> in, bool approval) {
  const DecreeVariant& variant = approval ? fkarolr_variant : fkar_variant;
  auto* panel = new QWidget(&form);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(0, 0, 0, 0);
  auto* note = new QLabel(QStringLiteral("Dikkat : Önceki kayıtlarımızda \nad ve soyadın bitişik olduğunu \n unutmayınız..."), panel);
  note->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
  grid->addWidget(note, 0, 0, 2, 1);
  auto button = [&](const char* label, const char* text, int r, int c) {
    auto* b = new QPushButton(QString::fromUtf8(text), panel);
    b->setObjectName(QString::fromLatin1(label));
    b->setAutoDefault(false);
    grid->addWidget(b, r, c);
    return b;
  };
  QPushButton* from_person = button("BYARAR1", "Personel Bilgisinden Yararlan", 0, 1);
  QPushButton* from_last = button("BYARAR2", "Personel Bilgisi ve Önceki Kararnameden Yararlan", 0, 2);
  QPushButton* new_number = button("BYENISIC", "Yeni Personel Sicil Numarası Al", 1, 1);
  auto* drm_box = new QWidget(panel);
  auto* drm_row = new QHBoxLayout(drm_box);
  drm_row->setContentsMargins(0, 0, 0, 0);
  auto* cadre = new QRadioButton(QStringLiteral(" Kadrolu"), drm_box);
  auto* staff = new QRadioButton(QStringLiteral(" Hizmetli"), drm_box);
  cadre->setObjectName(QStringLiteral("DRM1"));
  staff->setObjectName(QStringLiteral("DRM2"));
  cadre->setChecked(true);
  drm_row->addWidget(cadre);
  drm_row->addWidget(staff);
  grid->addWidget(drm_box, 1, 2);
  QPushButton* check = button("BSAKKON", "Sakıncalı Personel Kontrol", 2, 1);
  QPushButton* redo = button("BTEKRAR", "Tekrar yap", 2, 2);
  QPushButton* objectionable = button("BSAKINCA", approval ? "SAKINCALI PERSONEL" : "Sakıncalı Personel", 4, 1);
  // The approval form has no screens of the person's records and builds its own sheet.
  QPushButton* education = nullptr;
  QPushButton* cadre_screen = nullptr;
  QPushButton* identity = nullptr;
  QPushButton* summary = nullptr;
  QPushButton* sheet_button = nullptr;
  QPushButton* letter_button = nullptr;
  if (!approval) {
    education = button("BEGITIM", " Eğitim", 3, 0);
    cadre_screen = button("BKADRO", " Kadro", 3, 1);
    identity = button("BNUFUS", " Nufus", 3, 2);
    summary = button("BSICOZ", "Sicil Özet Dökümü", 4, 0);
    sheet_button = button("BKARARNAME", "Kararname", 4, 2);
    letter_button = button("BUSTYAZI", "Üst Yazı", 6, 2);
  }
  // The approval fields are the login state's letter constants: an edit stays for every later letter.
  frame::LoginState& st = in->state;
  const frame::CodeLists* lists = st.code_lists.get();
  auto constant = [&](const char* label, QString& field, const frame::CodeList* offered, int r, int c) {
    auto* drop = new QComboBox(panel);
    drop->setObjectName(QString::fromLatin1(label));
    drop->setEditable(true);
    if (offered)
      for (const frame::Choice& ch : frame::choices_of(*offered)) drop->addItem(ch.text);
    drop->setCurrentText(field);
    QObject::connect(drop, &QComboBox::currentTextChanged, panel, [&field](const QString& t) { field = t; });
    grid->addWidget(drop, r, c);
  };
  // Names over the names' list, titles over the titles' list.
  if (!approval) {
    constant("POL_ADI", st.POL_ADI, lists ? &lists->ADQUE : nullptr, 5, 0);
    constant("POL_UNV", st.POL_UNV, lists ? &lists->UNVADIQUE : nullptr, 5, 1);
    constant("P_RA", st.P_RA, nullptr, 5, 2);
    constant("PGEN_ADI", st.PGEN_ADI, lists ? &lists->ADQUE : nullptr, 6, 0);
    constant("PGEN_UNV", st.PGEN_UNV, lists ? &lists->UNVADIQUE : nullptr, 6, 1);
  }
  person::add_to_form(form, panel);

  frame::RegisterForm* f = &form;
  auto sic = [f] {
    f->take_values();
    return f->row().value(QStringLiteral("SIC_NUM")).toLongLong();
  };
  auto needs_number = [sic] {
    if (sic() != 0) return true;
    ui::message(registry_number_needed);
    return false;
  };
  if (!form.adding()) {
    from_person->setEnabled(false);
    from_last->setEnabled(false);
  }
  QObject::connect(from_person, &QPushButton::clicked, &form, [f, in, needs_number, &variant] {
    if (!needs_number()) return;
    recompute(*f, *in, true, variant);
    db::Record& r = f->edit_row();
    r.set(QStringLiteral("KNUM"), next_decree_number(in->db, r.value(QStringLiteral("SIC_NUM")).toLongLong()));
    f->show_values();
  });
  QObject::connect(from_last, &QPushButton::clicked, &form, [f, in, needs_number, &variant] {
    if (!needs_number()) return;
    recompute(*f, *in, true, variant);
    schema::Fkar scr = schema::Fkar::from(f->row());
    int code = 0;
    if (!copy_last_decree(in->db, scr, &code)) ui::message(db::error_message(code) + QLatin1Char(' ') + in->db.failing_file());
    f->edit_row() = scr.record();
    f->show_values();
  });
  auto allot = [f, in, staff] {
    const RegistryNumber n = next_registry_number(in->db, staff->isChecked() ? RegistryRange::staff : RegistryRange::cadre);
    if (!n.refusal.isEmpty()) {
      ui::message(n.refusal);  // the field keeps what it holds
      return;
    }
    f->take_values();
    f->edit_row().set(QStringLiteral("SIC_NUM"), n.number);
    f->show_values();
    if (QWidget* w = f->field(QStringLiteral("KNUM"))) w->setFocus();
  };
  QObject::connect(new_number, &QPushButton::clicked, &form, allot);
  for (QRadioButton* b : {cadre, staff})
    QObject::connect(b, &QRadioButton::toggled, &form, [f, b, allot](bool on) {
      if (on && f->adding()) allot();
      (void)b;
    });
  QObject::connect(check, &QPushButton::clicked, &form, [f, in] {
    f->take_values();
    int code = db::status::ok;
    const int n = count_objectionable_staff(in->db, f->row().value(QStringLiteral("AD")).toString(),
                                            f->row().value(QStringLiteral("SOY_AD")).toString(), &code);
    // A failed read gives no count: its own message says why.
    ui::message(code == db::status::ok ? objectionable_staff_text(n) : db::error_message(code));
    if (QWidget* w = f->field(QStringLiteral("DOG_YY"))) w->setFocus();
  });
  QObject::connect(redo, &QPushButton::clicked, &form, [f, in, &variant] {
    recompute(*f, *in, false, variant);
    f->show_values();
  });
  for (auto [b, procedure] : {std::pair{education, "egitek"}, std::pair{cadre_screen, "qpr"},
                              std::pair{identity, "pnk"}, std::pair{summary, "sicdok"}}) {
    if (!b) continue;
    const QString p = QString::fromLatin1(procedure);
    QObject::connect(b, &QPushButton::clicked, &form, [f, in, p, needs_number, sic] {
      if (!needs_number()) return;
      frame::ScreenContext c{in->db, in->state, f};
      frame::open_screen(p, c, sic());
    });
  }
  // The sheet shows what the form holds, saved or not.
  if (sheet_button) QObject::connect(sheet_button, &QPushButton::clicked, &form, [f, in] {
    f->take_values();
    DecreeSheetInput d;
    d.SCR = schema::Fkar::from(f->row());
    d.HIT_ADI = hitap_text(*in, d.SCR.HIT_KOD);
    d.PGEN_UNV = in->state.PGEN_UNV;
    d.PGEN_ADI = in->state.PGEN_ADI;
    d.POL_UNV = in->state.POL_UNV;
    d.POL_ADI = in->state.POL_ADI;
    d.P_RA = in->state.P_RA;
    const sheet::SaveResult r = sheet::save_and_open(write_decree_sheet(fkar_sheet_layout(), d), decree_sheet_file_name(d.SCR));
    (void)r;  // a failure has been shown
  });
  // The cover letter of the decree as the form holds it; its unit is the one the form looks up.
  if (letter_button) QObject::connect(letter_button, &QPushButton::clicked, &form, [f, in] {
    f->take_values();
    const schema::Fkar scr = schema::Fkar::from(f->row());
    frame::Lookups lookups(in->db, in->state.code_lists.get());
    FormCoverLetter l;
    l.EKONU = QStringLiteral("Konu  : ") + registers::clip(scr.SUR_ATA);
    l.NER2 = finance_addressee;
    l.text = form_cover_letter_text(scr.KAR_TUR ? lookups.code_text(1, 55, int(scr.KAR_TUR)) : QString());
    l.officials.name = in->state.PAD;
    l.officials.title = in->state.PUN;
    l.POL_UNV = in->state.POL_UNV;
    l.POL_ADI = in->state.POL_ADI;
    l.sic_num = scr.SIC_NUM;
    l.first_name = scr.AD;
    l.surname = scr.SOY_AD;
    l.YKAD = scr.YKAD;
    const frame::UnitNames u = f->adding() ? lookups.person_cadre_unit_path(scr.SIC_NUM)
                                           : lookups.unit_name_path_simple(int(scr.GOR_ANA), int(scr.GOR_ALT), 0);
    l.NER1 = lookups.unit_document_code(scr.GOR_ANA, 0, 0);
    l.unit_names = QStringList{registers::clip(u.main), registers::clip(u.sub), registers::clip(u.department)}.join(u' ');
    const sheet::SaveResult r = sheet::save_and_open(
        decree_cover_letter_sheet(l, lookups, QDate::currentDate(), frame::letter_logo(false, in->state)),
        cover_letter_file_name(scr.SIC_NUM, scr.KNUM));
    (void)r;  // a failure has been shown
  });
  QObject::connect(objectionable, &QPushButton::clicked, &form, [f, in] {
    frame::ScreenContext c{in->db, in->state, f};
    frame::open_screen(QStringLiteral("sakinca"), c, 0);
  });
  if (auto* hit = qobject_cast<QLineEdit*>(form.field(QStringLiteral("HIT_KOD")))) {
    auto* hit_name = new QLabel(panel);
    hit_name->setObjectName(QStringLiteral("HIT_ADI"));
    grid->addWidget(hit_name, 7, 0, 1, 3);
    auto show = [hit, hit_name, in] { hit_name->setText(hitap_text(*in, hit->text().trimmed().toLongLong())); };
    QObject::connect(hit, &QLineEdit::editingFinished, panel, show);
    show();
  }
  // A wording carries its decree kind as its code; the kind's list keeps what it shows.
  for (const char* column : {"SUR_ATA", "KAR_TUR"})
    if (auto* drop = qobject_cast<QComboBox*>(form.field(QString::fromLatin1(column))))
      QObject::connect(drop, &QComboBox::activated, &form, [f, drop](int i) {
        f->take_values();
        f->edit_row().set(QStringLiteral("KAR_TUR"), drop->itemData(i).toLongLong());
      });
  // The closing sentence follows the wording when a decree is added.
  if (form.adding())
    if (auto* not2 = qobject_cast<QLineEdit*>(form.field(QStringLiteral("NOT2"))))
      QObject::connect(not2, &QLineEdit::editingFinished, &form, [f] {
        f->take_values();
        db::Record& r = f->edit_row();
        r.set(QStringLiteral("ATA1"), QStringLiteral("Yukarıda durumu açık olan adı geçenin") + u' ' +
                                          registers::clip(r.value(QStringLiteral("SUR_ATA")).toString()) +
                                          QStringLiteral("ni"));
        r.set(QStringLiteral("ATA2"), QString());
        f->show_values();
      });
  if (in->form_opening) in->form_opening(form);
  if (form.adding() && form.row().value(QStringLiteral("KAR_TUR")).toInt() != 0) {
    recompute(form, *in, false, variant);
    form.show_values();
  }
}

frame::RegisterSpec fkar_spec(std::shared_ptr<FkarInput> in) {
  frame::RegisterSpec s;
  s.table = &schema::Fkar::def();
  s.title = fkar_title;
  s.form_title = decree_form_title;
  s.rights_group = decree_rights_group;
  s.whole_university_only = true;
  s.load_on_open = false;
  s.select_last_after_fill = true;
  s.delete_question = QStringLiteral("Eminmisiniz..!");
  s.delete_failure = frame::failure::message_then_table(schema::Fkar::def());
  s.stamp = false;  // the record date is the form's, set when it opens
  auto at = [](const char* c) { return person::column_value(schema::Fkar::def(), c); };
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->person_of(r); };
  auto sic = at("SIC_NUM"), knum = at("KNUM"), kind = at("KAR_TUR"), ana = at("GOR_ANA"), alt = at("GOR_ALT"),
       wording = at("SUR_ATA"), kar_num = at("KAR_NUM");
  using ui::column;
  auto bare = [](int width, Qt::Alignment a = Qt::AlignRight, const char* pic = "n2b") {
    return column(QString(), width, a, QString::fromLatin1(pic));
  };
  s.columns = {
      {column("SİCİL", 6, Qt::AlignRight, QStringLiteral("n5")), {}, sic},
      {column("TC NO", 11), {}, [person](const db::Record& r) { return person(r).tc_number.left(11); }},
      {column("KNUM", 3, Qt::AlignRight, QStringLiteral("n2b")), {}, knum},
      {bare(2), {}, kind},
      {column("KARARNAME TURU", 18), {}, [in, kind, sic, knum, wording](const db::Record& r) -> QVariant {
         if (in->worded.count({sic(r).toLongLong(), knum(r).toLongLong()})) return registers::clip(wording(r).toString());
         const int k = kind(r).toInt();
         return k ? in->names.code_text(55, k).left(30) : QString();
       }},
      {column("", 1), {}, [person](const db::Record& r) { return person(r).mark(); }},
      {column("UNVAN", 13), {}, at("YKAD")},
      {column("AD", 13), {}, at("AD")},
      {column("SOYAD", 13), {}, at("SOY_AD")},
      {bare(3, Qt::AlignRight, "n3b"), {}, ana},
      {bare(3, Qt::AlignRight, "n3b"), {}, alt},
      {column("GÖREV BIRIMI", 20), {}, [in, ana, alt](const db::Record& r) {
         return in->names.unit_path(ana(r).toInt(), alt(r).toInt(), 0).left(60);
       }},
      {column("KAR. TAR.", 10, Qt::AlignRight, QStringLiteral("d06")), {}, at("KAR_TAR")},
      {column("KAY. TAR.", 10, Qt::AlignRight, QStringLiteral("d06")), {}, at("KAY_TAR")},
      {column("KAR.NUM", 8, Qt::AlignRight, QStringLiteral("n4b")), {}, [kar_num](const db::Record& r) {
         return decree_number_value(kar_num(r).toString());
       }},
      {bare(5, Qt::AlignRight, "n5b"), {}, at("YIL")},
      {column("", 10), {}, [](const db::Record&) { return QString(); }},
  };
  s.columns.back().view.sortable = false;
  const frame::CodeLists* lists = in->state.code_lists.get();
  auto text = [](const char* c, const char* prompt, int width = 0) {
    return frame::register_field(c, prompt, width, FK::Text);
  };
  frame::RegisterField wording_field = frame::register_field("SUR_ATA", "Ne Suretle Atandı", 0, FK::Choice);
  wording_field.editable = true;
  wording_field.choices = [lists] {
    return lists ? frame::choices_of(lists->NSAQ) : std::vector<frame::Choice>{};
  };
  frame::RegisterField kind_field = frame::register_field("KAR_TUR", "Kararname Türü ...", 0, FK::Choice);
  kind_field.choices = [lists] { return list_choices(lists, 55); };
  kind_field.code_beside = true;
  // The kind follows the picks of both drop lists (decorate), not what the kind's list shows.
  kind_field.chosen = [](db::Record&, const QVariant&) {};
  frame::RegisterField number_field = frame::register_field("KNUM", "Kar. No", 3, FK::Number);
  number_field.read_only = true;
  s.fields = {
      frame::register_field("SIC_NUM", "Sicil No", 6, FK::Number),
      number_field,
      text("KAR_NUM", "Kararname No"),
      frame::register_field("KAR_TAR", "Kararname Tarihi"),
      kind_field,
      wording_field,
      text("AD", "Adı"),
      text("SOY_AD", "Soyadı"),
      text("TC_NUM", "TC Kimlik No"),
      text("DOG_YY", "Doğum Yeri ve Yılı"),
      text("EKAD", "Kadro Ünvanı (Eski)"),
      text("EGOR1", "Görev Yeri (Eski)"),
      text("EGOR2", ""),
      text("EKD", "K.D."),
      text("EGA", "G.A."),
      text("EKH", "K.H."),
      text("EEM", "E.M."),
      text("YKAD", "Kadro Ünvanı (Yeni)"),
      text("YGOR1", "Görev Yeri (Yeni)"),
      text("YGOR2", ""),
      text("YKD", "K.D."),
      text("YGA", "G.A."),
      text("YKH", "K.H."),
      text("YEM", "E.M."),
      text("KIM_AC", "Kadronun Kimden Açıldığı"),
      text("KAN_MAD", "Kanun Maddesi"),
      text("NOT1", "Not 1"),
      text("NOT2", "Not 2"),
      text("NOT3", "Not 3"),
      text("ATA1", "Alt Yazı"),
      text("ATA2", ""),
      frame::register_field("HIT_KOD", "Hitap Kodu", 3, FK::Number),
  };
  s.init_new = [in](db::Record& r) {
    const qint64 n = in->selected_sic ? in->selected_sic() : 0;
    r.set(QStringLiteral("SIC_NUM"), n);
    r.set(QStringLiteral("KAR_TUR"), in->filter.kind);  // whether the kind filter is on or not
    r.set(QStringLiteral("KAY_TAR"), QDate::currentDate());
    r.set(QStringLiteral("YIL"), QDate::currentDate().year());
    r.set(QStringLiteral("KNUM"), n ? next_decree_number(in->db, n) : 0);
  };
  s.validate = [](db::Database&, const db::Record& r, bool) {
    return r.value(QStringLiteral("SIC_NUM")).toLongLong() == 0 || r.value(QStringLiteral("KNUM")).toLongLong() == 0
               ? decree_key_needed
               : QString();
  };
  s.add_right = frame::RightCheck::after_checks;
  s.change_right = frame::RightCheck::after_checks;
  // The number the form showed may have been taken meanwhile by another station.
  s.number_in_unit = [](db::Database& db, db::Record& r) {
    int code = 0;
    const qint64 n = next_decree_number(db, r.value(QStringLiteral("SIC_NUM")).toLongLong(), &code);
    if (code == db::status::ok) r.set(QStringLiteral("KNUM"), n);
    return code;
  };
  s.after_write = [in](frame::Register&, frame::WriteKind kind, const db::Record& r) {
    if (kind != frame::WriteKind::remove)
      in->worded.insert({r.value(QStringLiteral("SIC_NUM")).toLongLong(), r.value(QStringLiteral("KNUM")).toLongLong()});
  };
  s.decorate_form = [in](frame::RegisterForm& form) { decorate_decree_form(form, in, false); };
  s.load = [in](db::Database& db, const frame::LoginState&, int* code) {
    in->worded.clear();
    return in->take(load_decree_list(db, in->filter, code));
  };
  return s;
}

namespace {

class FkarScreen : public person::PersonRegisterScreen {
 public:
  FkarScreen(std::shared_ptr<FkarInput> in, frame::RegisterSpec spec, const DecreeBrowse& browse,
             frame::ScreenContext& context)
      : PersonRegisterScreen(std::move(spec), options(browse), context, context.parent),
        in_(std::move(in)),
        browse_(browse) {
    in_->filter.no_kind_lists_all = browse.no_kind_lists_all;
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    one_ = new QRadioButton(QStringLiteral(" Sicil No ..........................."), panel);
    one_->setObjectName(QStringLiteral("OPTX1"));
    all_ = new QRadioButton(QStringLiteral(" Tümü"), panel);
    all_->setObjectName(QStringLiteral("OPTX2"));
    one_->setChecked(true);
    filters_ = std::make_unique<DecreeFilterControls>(panel, lists, 0, 99999);
    kind_ = filters_->kind;
    grid->addWidget(one_, 0, 0);
    grid->addWidget(all_, 0, 1);
    filters_->place(grid, 1);
    filter_row()->addWidget(panel);
    // The kind is passed to an add whether its filter is on or not.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] { in_->filter.kind = person::chosen_code(kind_); });
    before_fill = [this] {
      take_filter();
      if (in_->filter.one_person && in_->filter.sic_num == 0) {
        ui::message(QStringLiteral("Sicil Numarası giriniz...."));
        return false;
      }
      return true;
    };
    search_ = findChild<QPushButton*>(QStringLiteral("BBUL"));
    if (browse.finder) {
      QPushButton* finder = person::add_person_search_button(*this, QStringLiteral("Ekle"));
      finder->setIcon(QApplication::windowIcon());
      finder->setToolTip(QStringLiteral("personel bulma"));
    }
    // The frame writes the bare count; this list writes "(n)" and keeps it when nothing matches.
    connect(search_, &QPushButton::clicked, this, [this] { show_count(); });
    in_->selected_sic = [this] { return sic_num() ? sic_num() : selected_sic_num(); };
    add_cover_letter_tab(context, browse.procedure == QLatin1String("fkarolr"));
    in_->current_row = [this] { return selected(); };
  }
  void list_now() {
    reload();
    show_count();
  }

 private:
  static person::PersonRegisterOptions options(const DecreeBrowse& browse) {
    person::PersonRegisterOptions o;
    o.own_procedure = browse.procedure;
    o.every_user_edits = browse.every_user_edits;
    return o;
  }
  void take_filter() {
    DecreeFilter& f = in_->filter;
    f.sic_num = sic_num();
    f.one_person = one_->isChecked();
    filters_->take(f);
    f.no_kind_lists_all = browse_.no_kind_lists_all;
  }
  void show_count() {
    const int n = list()->list()->size();
    if (n > 0)
      shown_text_ = browse_.plain_count ? QString::number(n) : QLatin1Char('(') + QString::number(n) + QLatin1Char(')');
    search_->setText(shown_text_);
  }

  // Several rows may be marked (selected) for the cover letter.
  void add_cover_letter_tab(frame::ScreenContext& context, bool approval) {
    ui::ListBox* view = list();
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    letter_ = new CoverLetterTab(context, approval, [this] { return marked(); }, this);
    into_tabs(this, static_cast<QBoxLayout*>(layout()), 0, QStringLiteral("SORGU"), letter_,
              QStringLiteral("Döküm Dosyası"));
    connect(view, &ui::ListBox::current_row_changed, this, [this](int row) {
      if (const db::Record* r = record_at(row))
        letter_->row_chosen(in_->names.unit_path(r->value(QStringLiteral("GOR_ANA")).toInt(),
                                                 r->value(QStringLiteral("GOR_ALT")).toInt(), 0));
    });
  }
  std::vector<CoverPerson> marked() {
    std::vector<CoverPerson> out;
    ui::ListModel* model = list()->list();
    QItemSelectionModel* marks = list()->selectionModel();
    for (int row = 0; row < model->size(); ++row) {
      const QModelIndex i = model->index_of_row(row);
      if (!marks->isRowSelected(i.row(), i.parent())) continue;
      const db::Record* r = record_at(row);
      if (!r) continue;
      CoverPerson p;
      p.sic_num = r->value(QStringLiteral("SIC_NUM")).toLongLong();
      p.tc_number = in_->person_of(*r).tc_number;
      p.title = r->value(QStringLiteral("YKAD")).toString();
      p.first_name = r->value(QStringLiteral("AD")).toString();
      p.surname = r->value(QStringLiteral("SOY_AD")).toString();
      p.kind = r->value(QStringLiteral("KAR_TUR")).toInt();
      p.kind_name = p.kind ? in_->names.code_text(55, p.kind) : QString();
      out.push_back(std::move(p));
    }
    return out;
  }

  std::shared_ptr<FkarInput> in_;
  DecreeBrowse browse_;
  CoverLetterTab* letter_ = nullptr;
  QRadioButton *one_, *all_;
  std::unique_ptr<DecreeFilterControls> filters_;
  QComboBox* kind_;
  QPushButton* search_ = nullptr;
  QString shown_text_;
};

}  // namespace

void run_decree_browse(frame::ScreenContext& context, std::shared_ptr<FkarInput> in, frame::RegisterSpec spec,
                       const DecreeBrowse& browse, qint64 sic_num) {
  FkarScreen s(in, std::move(spec), browse, context);
  if (sic_num) {
    s.registry_number()->set_value(sic_num);
    s.list_now();
  }
  s.exec();
}

void fkar(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<FkarInput>(context.db, context.state);
  run_decree_browse(context, in, fkar_spec(in), DecreeBrowse{}, sic_num);
}

void register_screens() {
  frame::register_screen(QStringLiteral("fkar"), fkar);
  frame::register_screen(QStringLiteral("fkarolr"), [](frame::ScreenContext& c, qint64) { fkarolr(c); });
  register_ykar_screens();
}

}  // namespace decrees

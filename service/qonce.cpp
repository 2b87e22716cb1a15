/*
 * Shows and edits the rows of the old service table `fonc` in a modal register screen. One shared
 * QonceInput carries the state: `before_load` copies the filter widgets into it, the declaration's
 * `load` searches with it, and the closing text and the last examined person come back through it
 * to the screen. `qonce_decl` sets up the columns, the entry form and the write hooks;
 * `QonceScreen` adds the filter row, the six search options and two buttons. `load` and
 * `after_write` keep `last_listed` current, so that a new row can start from it.
 */
#include "service/qonce.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "frame/code_lists.h"
#include "frame/user_admin.h"
#include "person/registry_number.h"
#include "platform/ui/controls.h"
#include "platform/ui/photo.h"
#include "platform/ui/prompt.h"
#include "service/sicoz_browse.h"
#include "service/sicoz_search.h"
#include "service/sicoz2.h"
#include "service/sicoz_row.h"

namespace service {

namespace {

const QString qonce_title = QStringLiteral("DAHA ÖNCE ÇALIŞILAN YERLER (qonce)");

}  // namespace

// Hands its result back two ways: the rows as the return value, the closing text and the last
// examined person through `in`, which the call therefore changes. The database code is stored when
// the caller passes a pointer for it.
std::vector<person::PersonRow> list_old_service_rows(db::Database& db, QonceInput& in, int* code) {
  ServiceSearch s;
  s.sic_num = in.sic_num;
  s.reason = int(in.reason);
  s.reason_text = in.reason_text;
  s.workplace = in.workplace;
  s.working_only = in.working_only;
  ServiceSearchResult r = run_service_search(db, fonc_table(), in.state, s, in.option);
  if (code) *code = r.code;
  in.closing = r.closing;
  in.last_examined = r.last_examined;
  std::vector<person::PersonRow> rows = person_rows(std::move(r.rows));
  return rows;
}

// The hooks that need the search state capture the shared pointer by value, so the state lives as
// long as the declaration does. The plain `lists` pointer has no such hold: the code lists must
// stay loaded while the hooks can run.
frame::RegisterDecl qonce_decl(std::shared_ptr<QonceInput> in) {
  frame::RegisterDecl s;
  const db::TableDef& t = schema::Fonc::def();
  s.table = &t;
  s.title = qonce_title;
  s.title_with_rights = false;
  s.form_title = QStringLiteral("   DAHA ÖNCE ÇALIŞILAN YERLER");
  s.rights_group = sicoz_rights_group;
  s.add_right_at_button = s.change_right_at_button = false;  // the form tests the rights
  s.delete_question = QStringLiteral("Silinecek Eminmisin ..!");
  s.select_last_after_fill = true;
  s.stamp = false;
  s.double_click_needs_change_flag = false;
  s.add_failure = s.change_failure = frame::failure::message_then_table(t);
  s.focus_on_change = QStringLiteral("BIT_TAR");
  s.cancel_text = QStringLiteral("Çıkış");
  auto at = [&t](const char* c) { return person::column_value(t, c); };
  using ui::column;
  const Qt::Alignment right = Qt::AlignRight;
  auto num = [&](const char* head, const char* col, int width = 3) {
    return frame::RegisterColumn{ui::unsorted(column(QString::fromUtf8(head), width, right, QStringLiteral("n8b"))), {}, at(col)};
  };
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->person_of(r); };
  // Unlike `num`, this fills the last member with the column's database name, which is what the
  // list sorts by; the columns built with `ui::unsorted` leave it out.
  auto sorted = [&](const char* head, const char* col, int width, Qt::Alignment a = Qt::AlignLeft) {
    return frame::RegisterColumn{column(QString::fromUtf8(head), width, a), {}, at(col), {QString::fromLatin1(col)}};
  };
  s.columns = {
      {ui::unsorted(column(QString(), 1)), {}, [person](const db::Record& r) {
         // The star marks a person who is no longer active, the same mark the sheet gets; the
         // form's hint text explains it to the user.
         return person(r).active() ? QString() : QStringLiteral("*");
       }},
      sorted("SİCİL", "SIC_NUM", 6, right),
      num("", "UNV_KOD", 5),
      {ui::unsorted(column(QStringLiteral("SIN"), 4)), {}, at("SIN_ADI")},
      sorted(" GOREVI", "GOREV", 20),
      num("EMEG", "EME_GOS", 5),
      num("KHAG", "KHA_GOS", 5),
      num("KD", "KAD_DER"),
      num("KH", "KAZ_DER"),
      num("KK", "KAZ_KAD"),
      num("ED", "ONC_DER"),
      num("EK", "ONC_KAD"),
      num(" OD", "GOR_DER"),
      num(" OK", "GOR_KAD"),
      {ui::unsorted(column(QStringLiteral("BAS. TAR"), 10, Qt::AlignLeft, QStringLiteral("d06"))), {}, at("BAS_TAR")},
      {ui::unsorted(column(QStringLiteral("BITIS TAR"), 10, Qt::AlignLeft, QStringLiteral("d06"))), {}, at("BIT_TAR")},
      num("", "SEB_KOD", 5),
      {column(QStringLiteral("SEBEP"), 24), {}, [u = at("SEBEP")](const db::Record& r) { return u(r).toString().left(80); },
       {QStringLiteral("SEBEP")}},
      {column(QStringLiteral("ÇAL. YER"), 22), {}, [u = at("ONC_YER")](const db::Record& r) { return u(r).toString().left(60); },
       {QStringLiteral("ONC_YER")}},
      {ui::unsorted(column(QStringLiteral("GG"), 2)), {}, [](const db::Record&) { return QString(); }},
      {ui::unsorted(column(QStringLiteral("CG"), 2)), {}, [](const db::Record&) { return QString(); }},
  };

  const frame::CodeLists* lists = in->state.code_lists.get();
  // A choice carries its position in UNVTUMQ, not a title code. The title handler of the form
  // reads that position back to find the general code and the class, so the number must stay the
  // list's own index.
  auto title_choices = [lists] {
    std::vector<frame::Choice> out;
    if (!lists) return out;
    const frame::CodeList& q = lists->UNVTUMQ;
    for (int i = 0; i < q.size(); ++i) out.push_back({i, frame::clipped(q.text(i, QStringLiteral("AD")))});
    return out;
  };
  // Takes over the rows of HICTUMQ in order, blank ones included. The form's reason handler uses
  // the combo index directly as the list row, so skipping or sorting here would pair a text with
  // another reason's code.
  auto reason_choices = [lists] {
    std::vector<frame::Choice> out;
    if (!lists) return out;
    const frame::CodeList& q = lists->HICTUMQ;
    for (int i = 0; i < q.size(); ++i) out.push_back({i, frame::clipped(q.text(i, QStringLiteral("MANA"))).left(90)});
    return out;
  };
  using K = frame::FieldKind;
  s.fields = {
      {"SIC_NUM", "Sicil No", 7, K::Number},
      {"BAS_TAR", "Başlama Tarihi", 0, K::Date},
      {"BIT_TAR", "Bitiş Tarihi", 0, K::Date},
      {"ONC_YER", "Çalıştığı Yer", 45, K::Text},
      {"GOREV", "Görevi", 30, K::Choice, title_choices, false, {}, true},
      {"SEBEP", "Sebebi", 0, K::Choice, reason_choices, false, {}, true},
      {"KAD_DER", "Kadro Derecesi", 2, K::Number},
      {"ONC_DER", "Emekli Müktesebi Derece", 2, K::Number},
      {"ONC_KAD", "Emekli Müktesebi Kademe", 2, K::Number},
      {"GOR_DER", "Aylık Derece", 2, K::Number},
      {"GOR_KAD", "Aylık Kademe", 2, K::Number},
      {"KAZ_DER", "Kazanılmış Hak Derece", 2, K::Number},
      {"KAZ_KAD", "Kazanılmış Hak Kademe", 2, K::Number},
      {"KHA_GOS", "KH Gösterge", 0, K::Decimal},
      {"EME_GOS", "EME Gösterge", 0, K::Decimal},
      {"PUA_MAA", "Puan / Maaş", 11, K::Text},
      {"UNV_KOD", "Unvan genel kod", 6, K::Number},
      {"SIN_ADI", "Sınıfı", 4, K::Text},
      {"SEB_KOD", "Sebep Kodu", 5, K::Number},
  };
  // A new row starts from the list's last row, the registry number and all.
  s.init_new = [in](db::Record& r) {
    // With an empty list there is nothing to copy, and the record stays as it was passed in.
    if (in->last_listed) r = *in->last_listed;
  };
  // After an add the form goes on with the same person: the number is taken out before the record
  // is replaced by a blank one, then put back. Unlike `init_new`, nothing else of the last row is
  // kept.
  s.next_after_add = [](db::Record& r) {
    const QVariant sic = r.value(QStringLiteral("SIC_NUM"));
    r = schema::Fonc{}.record();
    r.set(QStringLiteral("SIC_NUM"), sic);
  };
  s.focus_after_add = QStringLiteral("BAS_TAR");
  s.after_write = [in](frame::Register&, frame::WriteKind kind, const db::Record& row) {
    // An added row becomes the pattern for the next new one, ahead of the last row of the list.
    // Changes and deletions leave the pattern alone; the next load sets it again.
    if (kind == frame::WriteKind::add) in->last_listed = row;
  };
  // Builds the additions first and wires them afterwards. The widgets made here are children of
  // the form or of its panels, and the connections use the form as context, so the captured
  // pointers go out of use together with the form.
  s.decorate_form = [in, lists](frame::RegisterForm& form) {
    person::show_person_on_form(form);
    auto* hints = new QWidget(&form);
    auto* col = new QVBoxLayout(hints);
    col->setContentsMargins(0, 0, 0, 0);
    // The person's cadre title and the button that orders the titles, beside the name.
    auto* cadre_panel = new QWidget(&form);
    auto* cadre = new QHBoxLayout(cadre_panel);
    cadre->setContentsMargins(0, 0, 0, 0);
    auto* title_name = new QLabel(cadre_panel);
    title_name->setObjectName(QStringLiteral("KADUNV_ADI"));
    auto* title_gen = new QLabel(cadre_panel);
    title_gen->setObjectName(QStringLiteral("KADUNV_GEN"));
    auto* title_code = new QLabel(cadre_panel);
    title_code->setObjectName(QStringLiteral("KADUNV_KOD"));
    // Room for six digits is reserved, so the row does not shift when the codes appear or go
    // blank.
    for (QLabel* l : {title_gen, title_code}) l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("000000")));
    auto* order = new QPushButton(QStringLiteral("Unvan sırası"), cadre_panel);
    order->setObjectName(QStringLiteral("BUNVSIRA"));
    order->setAutoDefault(false);
    cadre->addWidget(new QLabel(QStringLiteral("Kadro:"), cadre_panel));
    cadre->addWidget(title_name, 2);
    cadre->addWidget(title_gen);
    cadre->addWidget(title_code);
    cadre->addWidget(order);
    person::beside_person_on_form(form, cadre_panel);
    auto* date_hint = new QLabel(hints);
    date_hint->setObjectName(QStringLiteral("TARIH_IPUCU"));
    auto* group_hint = new QLabel(hints);
    group_hint->setObjectName(QStringLiteral("GRUP_IPUCU"));
    col->addWidget(date_hint);
    col->addWidget(group_hint);
    col->addWidget(new QLabel(QStringLiteral(" *  : Üniversitede halen çalışmamaktadır...."), hints));
    col->addWidget(new QLabel(QStringLiteral("Bilgi girişinde \" işaretini kullanmayınız ..Görevi ve Çalıştığı yer "
                                             "kısmını boş geçmeyin.."),
                              hints));
    col->addWidget(new QLabel(QStringLiteral("** Yeni kayıt girişinde personelin en son kaydından yararlanılmaktadır.."),
                              hints));
    person::add_to_form(form, hints);
    // "İptal" empties the entries and starts again at the registry number; "Çıkış" closes.
    if (auto* accept = form.findChild<QPushButton*>(QStringLiteral("BKABUL"))) {
      auto* clear = new QPushButton(QStringLiteral("İptal"), &form);
      clear->setObjectName(QStringLiteral("BTEMIZLE"));
      clear->setAutoDefault(false);
      // The layout holding the accept button is found by asking the form's box layouts in turn;
      // `indexOf` gives -1 where the button is not a direct item. The new button goes right after
      // it.
      for (QBoxLayout* row : form.findChildren<QBoxLayout*>())
        if (row->indexOf(accept) >= 0) {
          row->insertWidget(row->indexOf(accept) + 1, clear);
          break;
        }
      QObject::connect(clear, &QPushButton::clicked, &form, [&form, date_hint, group_hint] {
        // The record is replaced first and then shown, so that the widgets and the edited row
        // agree. The hints are cleared as well, since they describe a reason code that is now
        // blank.
        form.edit_row() = schema::Fonc{}.record();
        form.show_values();
        date_hint->clear();
        group_hint->clear();
        if (QWidget* w = form.field(QStringLiteral("SIC_NUM"))) w->setFocus();
      });
    }
    auto* title = qobject_cast<QComboBox*>(form.field(QStringLiteral("GOREV")));
    auto* reason = qobject_cast<QComboBox*>(form.field(QStringLiteral("SEBEP")));
    auto* gen = qobject_cast<QLineEdit*>(form.field(QStringLiteral("UNV_KOD")));
    auto* cls = qobject_cast<QLineEdit*>(form.field(QStringLiteral("SIN_ADI")));
    auto* code = qobject_cast<QLineEdit*>(form.field(QStringLiteral("SEB_KOD")));
    // `qobject_cast` gives null for an absent field and for one of another widget type. In either
    // case the form keeps its layout and plain entry, but none of the look-ups below are
    // connected.
    if (!title || !reason || !gen || !cls || !code) return;
    db::Database& db = form.logic().db();
    // A zero code is shown as an empty label, not as "0".
    auto show_cadre_title = [&db, &state = in->state, title_name, title_gen, title_code](qint64 n) {
      const CadreTitle t = cadre_title(db, state, n);
      title_name->setText(t.name);
      title_gen->setText(t.gen_code ? QString::number(qint64(t.gen_code)) : QString());
      title_code->setText(t.code ? QString::number(t.code) : QString());
    };
    // An existing row has its number already, so the title is shown at once. In an adding form it
    // is read when the user finishes the number field.
    if (!form.adding()) show_cadre_title(form.row().value(QStringLiteral("SIC_NUM")).toLongLong());
    if (auto* number = qobject_cast<QLineEdit*>(form.field(QStringLiteral("SIC_NUM"))))
      QObject::connect(number, &QLineEdit::editingFinished, &form,
                       [number, show_cadre_title] { show_cadre_title(number->text().trimmed().toLongLong()); });
    if (lists) {
      // Shared because a lambda's own copy would be constant inside the handler. It is flipped
      // before use: the first click passes true, the second false, and so on.
      auto by_code = std::make_shared<bool>(false);
      QObject::connect(order, &QPushButton::clicked, &form, [lists, title, by_code] {
        fill_title_choices(title, lists->UNVTUMQ, *by_code = !*by_code);
      });
      // `activated` comes from the user's choice and not from code setting the combo, so showing a
      // stored row does not overwrite its general code and class.
      QObject::connect(title, &QComboBox::activated, &form, [lists, title, gen, cls](int index) {
        const frame::CodeList& q = lists->UNVTUMQ;
        // The position comes from the item data, since the combo may have been reordered and its
        // index no longer matches the list. For index -1 the data is empty and reads as 0, a valid
        // row, which is why the index itself is tested too.
        const int i = title->itemData(index).toInt();
        if (index < 0 || i < 0 || i >= q.size()) return;
        const qint64 g = qint64(q.number(i, QStringLiteral("GEN_KOD")));
        gen->setText(g ? QString::number(g) : QString());
        cls->setText(frame::clipped(q.text(i, QStringLiteral("SIN_ADI"))));
      });
    }
    // The reason's text and what it asks of the dates, from the reason table.
    auto look_up = [&db, lists, reason, date_hint, group_hint](qint64 k) {
      frame::Lookups lookups(db, lists);
      const frame::ServiceReason r = lookups.load_service_reason_code(double(k));
      if (!r.found) {
        reason->setEditText(QString());
        date_hint->clear();
        group_hint->clear();
        return;
      }
      reason->setEditText(frame::clipped(r.text));
      group_hint->setText(staff_group_hint(r));
      date_hint->setText(r.BIT == 1   ? QStringLiteral("Bu sebep kodunda bitiş tarihi zorunludur..")
                         : r.BAS == 1 ? QStringLiteral("Bu sebep kodunda başlama tarihi zorunludur..")
                                      : QString());
    };
    if (lists) {
      QObject::connect(reason, &QComboBox::activated, &form, [lists, code, look_up](int i) {
        const frame::CodeList& q = lists->HICTUMQ;
        if (i < 0 || i >= q.size()) return;
        const qint64 k = qint64(q.number(i, QStringLiteral("KOD")));
        // `setText` does not raise `editingFinished`, so the look-up has to be called here; the
        // connection below covers codes typed by hand. A zero code leaves the field empty but is
        // still looked up.
        code->setText(k ? QString::number(k) : QString());
        look_up(k);
      });
    }
    QObject::connect(code, &QLineEdit::editingFinished, &form,
                     [code, look_up] { look_up(code->text().trimmed().toLongLong()); });
  };
  s.load = [in](db::Database& db, const frame::LoginState&, int* code) {
    auto records = in->take(list_old_service_rows(db, *in, code));
    // Cleared before the test, so that an empty result does not leave the last row of an earlier
    // search as the pattern for new rows.
    in->last_listed.reset();
    if (!records.empty()) in->last_listed = records.back();
    return records;
  };
  return s;
}

// ---------------------------------------------------------------- the screen

namespace {

// The filter widgets are read in `before_load`, just ahead of a fill. The option is the exception:
// the radio buttons write it to the shared state as soon as they are switched.
class QonceScreen : public person::PersonRegisterScreen {
 public:
  // The base class is initialised before `in_`, so `qonce_decl(in)` still sees a full pointer; the
  // move empties it afterwards. The body must therefore use `in_`, not `in`.
  QonceScreen(std::shared_ptr<QonceInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(qonce_decl(in), options(), context, context.parent), in_(std::move(in)) {
    registry_number()->set_read_only(false);
    const frame::CodeLists* lists = context.state.code_lists.get();
    workplace_ = new QLineEdit(this);
    workplace_->setObjectName(QStringLiteral("ONC_YER"));
    workplace_->setMaxLength(45);
    reason_ = new QComboBox(this);
    reason_->setObjectName(QStringLiteral("SEBEP"));
    // The blank first item carries 0, meaning no reason filter. List rows with code 0 are skipped
    // below, so no real reason can be mistaken for it.
    reason_->addItem(QString(), 0);
    if (lists) {
      const frame::CodeList& q = lists->qq(40);
      for (int i = 0; i < q.size(); ++i)
        if (const qint64 k = qint64(q.number(i, QStringLiteral("KOD"))); k != 0)
          reason_->addItem(frame::clipped(q.text(i, QStringLiteral("MANA"))).left(60), k);
    }
    reason_code_ = ui::digits_entry(this, QStringLiteral("SEB_KOD"), 3);
    reason_code_->setReadOnly(true);
    reason_code_->setFocusPolicy(Qt::NoFocus);
    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("ADSOY"));
    name_->setMinimumWidth(200);
    filter_row()->addWidget(new QLabel(QStringLiteral("Adı Soyadı"), this));
    filter_row()->addWidget(name_);
    filter_row()->addWidget(new QLabel(QStringLiteral("Çalıştığı Yer"), this));
    filter_row()->addWidget(workplace_, 1);
    filter_row()->addWidget(new QLabel(QStringLiteral("Sebep"), this));
    filter_row()->addWidget(reason_, 1);
    filter_row()->addWidget(reason_code_);
    // Connected after the combo is filled, so the filling does not trigger it. The code field
    // follows the combo and takes no input of its own.
    connect(reason_, &QComboBox::currentIndexChanged, this, [this] {
      const qint64 k = reason_->currentData().toLongLong();
      reason_code_->setText(k ? QString::number(k) : QString());
    });

    const char* options_text[] = {"", " Sicil Özeti Olmayan Personel",
                                  " Memuriyet Giriş Tarihi ile Sicil Özeti İlk Kayıt Tarihi Farklı Olanlar",
                                  " İlk sicil kaydı - Mem.Gir.Tar. > 365 gün olanlar", " Bugün - bit_tar > 365 olanlar",
                                  " Unvan kodu bulunmayanlar"};
    // In two rows: in one they are wider than a workstation's screen.
    auto* radios = new QGridLayout;
    // The position of a text decides its option: i = 4 is the fifth text, sets option 5 and stands
    // in the second row, second column. The first button is checked before its signal is
    // connected, which is harmless because the option already starts at 1. A switch raises the
    // signal on both buttons, hence the test of `on`.
    for (int i = 0; i < 6; ++i) {
      auto* r = new QRadioButton(QString::fromUtf8(options_text[i]), this);
      r->setObjectName(QStringLiteral("SECIM%1").arg(i + 1));
      r->setChecked(i == 0);
      connect(r, &QRadioButton::toggled, this, [this, i](bool on) {
        if (on) in_->option = i + 1;
      });
      radios->addWidget(r, i / 3, i % 3);
    }
    radios->setColumnStretch(3, 1);
    // The cast is unchecked and relies on the base screen's top layout being a box layout.
    static_cast<QBoxLayout*>(layout())->insertLayout(1, radios);

    QPushButton* military = make_button(QStringLiteral("BASKERLIK"), QStringLiteral("Askerlik"));
    // The button stays grey unless a screen of that name is registered.
    military->setEnabled(frame::screen_exists(QStringLiteral("asker")));
    button_row()->insertWidget(3, military);
    connect(military, &QPushButton::clicked, this, [this] {
      const qint64 n = selected_sic_num();
      if (n == 0) return;
      // The inner context names this screen as parent, so the opened screen belongs to it and not
      // to this screen's own parent.
      frame::ScreenContext inner{this->context().db, this->context().state, this};
      frame::open_screen(QStringLiteral("asker"), inner, n);
    });
    QPushButton* sheet = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    button_row()->insertWidget(4, sheet);
    // The rows hold pointers to the register's records. That works because they are used up within
    // this click; they must not be kept past a reload.
    connect(sheet, &QPushButton::clicked, this, [this] {
      std::vector<QonceSheetRow> rows;
      for (int i = 0; i < list()->list()->size(); ++i)
        if (const db::Record* r = record_at(i)) {
          const person::PersonColumns& p = in_->person_of(*r);
          rows.push_back({r, p.active() ? QString() : QStringLiteral("*"), p.full_name().left(40)});
        }
      save_qonce_list(rows);
    });

    connect(list(), &ui::ListBox::current_row_changed, this, [this](int) {
      if (const db::Record* r = selected()) name_->setText(in_->person(r->value(QStringLiteral("SIC_NUM")).toLongLong()).full_name());
    });
    own_decl().popup = [](frame::RegisterScreen&, int, const QPoint&) {};
    show_last_examined(own_decl(), registry_number(), [in = in_] { return in->last_examined; });
    // Returning false refuses the fill. The row search needs a number, a workplace or a reason;
    // "working only" does not count as a filter. With option 2 and all fields empty, the check
    // still runs.
    own_decl().before_load = [this](frame::RegisterScreen&) {
      in_->sic_num = sic_num();
      in_->workplace = workplace_->text().trimmed();
      in_->reason = reason_->currentData().toLongLong();
      in_->reason_text = reason_->currentIndex() > 0 ? reason_->currentText() : QString();
      in_->working_only = working_only();
      // Emptied before the test below, so a refused fill cannot leave the previous search's
      // closing text for the "Bul" button to show again.
      in_->closing.clear();
      if (in_->option == 1 && in_->sic_num == 0 && in_->workplace.isEmpty() && in_->reason == 0) return false;
      if (in_->sic_num) name_->setText(in_->person(in_->sic_num).full_name());
      return true;
    };
    if (auto* find = findChild<QPushButton*>(QStringLiteral("BBUL"))) {
      find->setText(QStringLiteral("Bul"));
      // After the frame's own fill, which is connected first.
      connect(find, &QPushButton::clicked, this, [this] {
        if (!in_->closing.isEmpty()) ui::message(in_->closing);
      });
    }
    // A failed delete closes the screen: the list no longer says what is stored.
    own_decl().delete_failure = [this](int code) {
      // Closing waits for the event loop, so this handler can first return its message. With
      // `this` as context the call is dropped if the screen is gone by then.
      QTimer::singleShot(0, this, [this] { reject(); });
      return db::error_message(code) + QStringLiteral("fonc");
    };
  }

  // A zero number leaves the screen open and empty, for the user to search. Otherwise the number
  // is entered before the reload, because `before_load` takes it from the screen.
  void open_for(qint64 sic_num) {
    if (sic_num == 0) return;
    registry_number()->set_value(sic_num);
    photo()->show_person(sic_num);
    reload();
  }

 private:
  // Static because it is called for the base class's constructor, when this object's own members
  // do not exist yet.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.long_popup = false;
    o.own_procedure = QStringLiteral("qonce");
    o.working_text = QStringLiteral(" Çalışan personeli listele");
    o.every_user_edits = true;
    o.selector_searches = false;
    return o;
  }

  std::shared_ptr<QonceInput> in_;
  QLineEdit* workplace_ = nullptr;
  QComboBox* reason_ = nullptr;
  QLineEdit* reason_code_ = nullptr;
  QLabel* name_ = nullptr;
};

}  // namespace

// The state is made here and shared with the screen and its declaration; `exec` blocks until the
// screen is closed.
void qonce(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<QonceInput>(context.db, context.state);
  QonceScreen s(in, context);
  s.open_for(sic_num);
  s.exec();
}

}  // namespace service

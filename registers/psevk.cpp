/*
 * Searches, lists and edits the referrals of patients, one year at a time. The screen copies its
 * search row into the shared PsevkInput and reloads; the declaration's load step then hands that
 * search to search_referrals, which builds a statement from the fields that are filled in. New
 * entries take their number from next_referral_number, both when a form opens and after an entry
 * is added. The declaration and the screen hold the same PsevkInput, so the search must be stored
 * there before a reload.
 */
#include "registers/psevk.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>

#include "platform/text/text_utils.h"
#include "frame/code_controls.h"
#include "frame/code_lists.h"
#include "person/person_register.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"
#include "platform/ui/controls.h"

namespace registers {

namespace {

// The texts of code list 50, trimmed, with blank ones left out. Without loaded code lists the
// result is empty, so the combo boxes still open and simply offer nothing.
std::vector<frame::Choice> institutions(const frame::CodeLists* lists) {
  std::vector<frame::Choice> out;
  if (!lists) return out;
  const frame::CodeList& q = lists->qq(50);
  for (int i = 0; i < q.size(); ++i) {
    const QString t = text::clip_white(q.text(i, QStringLiteral("MANA")));
    if (!t.isEmpty()) out.push_back({t, t});  // the text is what the row keeps
  }
  return out;
}

}  // namespace

// The year is compared in every search, while a zero number or relation and a blank text add no
// condition. With year 2024 and relation 2 the condition becomes "YIL = :yil AND YAK_DER = :yak",
// with one bind for each placeholder.
std::vector<db::Record> search_referrals(db::Database& db, const ReferralSearch& s, int* code) {
  QStringList where{QStringLiteral("YIL = :yil")};
  db::Binds binds{{QStringLiteral(":yil"), qint64(s.year)}};
  if (s.number != 0) {
    where << QStringLiteral("KAY_NUM = :num");
    binds.emplace_back(QStringLiteral(":num"), s.number);
  }
  // Typed texts are literal prefixes: an apostrophe, "%" or "_" in them is only a letter.
  const std::pair<const char*, const QString*> texts[] = {
      {"AD_SOY", &s.staff_name}, {"HAS_AD", &s.patient_name}, {"KUR_ADI", &s.institution}};
  for (const auto& [column, text] : texts) {
    const QString t = text::clip_white(*text);
    if (t.isEmpty()) continue;
    // The placeholder is the column name in lower case, so AD_SOY is bound as ":ad_soy". The same
    // string goes into the condition and the bind, which keeps the two in step. Column names come
    // from the fixed table above; the typed text reaches the statement as a bound value.
    const QString ph = QStringLiteral(":") + QString::fromLatin1(column).toLower();
    where << QString::fromLatin1(column) + QStringLiteral(" LIKE ") + ph + QStringLiteral(" ESCAPE '!'");
    binds.emplace_back(ph, frame::prefix_like_pattern(t));
  }
  if (s.relation != 0) {
    where << QStringLiteral("YAK_DER = :yak");
    binds.emplace_back(QStringLiteral(":yak"), qint64(s.relation));
  }
  std::vector<db::Record> out;
  db::Cursor c = db.stream_select(schema::Psevk::def(),
                                  QStringLiteral("WHERE ") + where.join(QStringLiteral(" AND ")) +
                                      QStringLiteral(" ORDER BY KAY_NUM, TARIH NULLS FIRST"),
                                  binds);
  db::Record r;
  int st;
  while ((st = c.next(r)) == db::status::ok) out.push_back(std::move(r));
  // Running out of rows is the normal end and is reported as ok. Any other status goes to the
  // caller, together with the rows read before it.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

// MAX over a year without rows gives NULL, which counts as 0, so the first referral gets 1; a year
// whose highest number is 41 gives 42. A failed read shows its message here, so callers need only
// test ok() and leave the number out.
frame::ServerNumber next_referral_number(db::Database& db, int year) {
  int code = db::status::ok;
  const QVariant v =
      db.value(QStringLiteral("SELECT MAX(KAY_NUM) FROM psevk WHERE YIL = :yil"), {{QStringLiteral(":yil"), qint64(year)}}, &code);
  if (code != db::status::ok) {
    ui::message(frame::server_failure_text(code));
    return {code, 0};
  }
  return {db::status::ok, (v.isNull() ? 0 : v.toLongLong()) + 1};
}

// The callbacks share ownership of the input, so it lives as long as the declaration does. The
// code lists are held as a plain pointer, so the login state must keep them alive for as long as
// the declaration is in use.
frame::RegisterDecl psevk_decl(std::shared_ptr<PsevkInput> in, const frame::LoginState& state) {
  frame::RegisterDecl s;
  s.table = &schema::Psevk::def();
  s.title = QStringLiteral("    DIŞ KURUMLAR HASTA SEVKLERİ ( 197 - psevk )");
  s.title_with_rights = false;
  s.form_title = QStringLiteral("HASTA SEVK KAYDI");
  s.rights_group = psevk_rights_group;
  s.add_right_at_button = s.change_right_at_button = false;  // the form tests the flags on saving
  s.whole_university_only = true;
  s.load_on_open = false;
  s.delete_question = QStringLiteral("Silinecek Eminmisin ..!");
  s.select_last_after_fill = true;
  s.progress_wrap = 60;
  s.cancel_text = QStringLiteral("Çıkış");
  s.stamp = false;
  const frame::CodeLists* lists = state.code_lists.get();
  // Turns the relation code into its text by walking the code list for each row shown. Code 0, an
  // unknown code and absent lists all give an empty text.
  auto relation_text = [lists](const db::Record& r) -> QVariant {
    const int k = int(r.value(QStringLiteral("YAK_DER")).toLongLong());
    if (!lists || k == 0) return QString();
    const frame::CodeList& q = lists->YAKQ;
    for (int i = 0; i < q.size(); ++i)
      if (int(q.number(i, QStringLiteral("KOD"))) == k) return text::clip_white(q.text(i, QStringLiteral("MANA"))).left(20);
    return QString();
  };
  using ui::column;
  // This column has no heading: it shows the bare code to the right of the relation's text.
  ui::ListColumn code = column("", 3, Qt::AlignRight);
  code.sortable = false;
  s.columns = {
      {column("KAYIT NO", 8, Qt::AlignRight), "KAY_NUM"},
      {column("TARIH", 10, Qt::AlignLeft, "d06"), "TARIH"},
      {column("KURUMU", 24), "KUR_ADI"},
      {column("AD - SOYAD", 22), "AD_SOY"},
      {column("HASTA ADI", 22), "HAS_AD"},
      {column("YAKINLIK", 12), {}, relation_text},
      {code, "YAK_DER"},
  };
  using FK = frame::FieldKind;
  // The row stores the text itself and no code, which is why the field can be editable: an
  // institution outside the list is kept just as it was typed.
  frame::RegisterField where{"KUR_ADI", "Kurumu", 50, FK::Choice, [lists] { return institutions(lists); }};
  where.editable = true;
  frame::RegisterField kin{"YAK_DER", "Yakınlık", 0, FK::Choice,
                           [lists] { return lists ? frame::choices_of(lists->YAKQ) : std::vector<frame::Choice>{}; }};
  kin.code_beside = true;
  s.fields = {
      {"KAY_NUM", "Kayıt No", 6, FK::Number},
      {"TARIH", "Tarih"},
      where,
      {"AD_SOY", "Ad - Soyad"},
      {"HAS_AD", "Hasta Adı"},
      kin,
      {"YIL", "Yıl", 4, FK::Spin},
  };
  s.init_new = [in](db::Record& r) {
    const int year = QDate::currentDate().year();
    r.set(QStringLiteral("YIL"), qint64(year));
    const frame::ServerNumber n = next_referral_number(in->db, year);
    // On failure the number stays unset; next_referral_number has already told the user why.
    if (n.ok()) r.set(QStringLiteral("KAY_NUM"), n.value);
  };
  // The next entry gets the next number of the year just written, and waits for its date.
  s.next_after_add = [in](db::Record& r) {
    // The year has to be read before the record is replaced two lines below, which wipes it.
    const int year = int(r.value(QStringLiteral("YIL")).toLongLong());
    const frame::ServerNumber n = next_referral_number(in->db, year);
    // A fresh record carries nothing over from the patient just entered. Its YIL is unset as well,
    // and that is what keeps "Kabul" off in decorate_form until a date gives the year.
    r = db::Record(schema::Psevk::def());
    if (n.ok()) r.set(QStringLiteral("KAY_NUM"), n.value);
  };
  s.focus_after_add = QStringLiteral("TARIH");
  s.focus_on_change = QStringLiteral("KUR_ADI");
  s.add_failure = frame::failure::code_then_table(schema::Psevk::def(), QStringLiteral("..."));
  s.change_failure = s.add_failure;
  // The search is read from the shared input at the moment of loading, so each reload uses what
  // the search button stored last.
  s.load = [in](db::Database& db, const frame::LoginState&, int* code) {
    std::vector<db::Record> rows = search_referrals(db, in->search, code);
    ui::message(QStringLiteral("Arama işlemi bitti.."));
    return rows;
  };
  s.popup = [](frame::RegisterScreen&, int, const QPoint&) {};
  s.decorate_form = [](frame::RegisterForm& form) {
    auto* date = qobject_cast<QLineEdit*>(form.field(QStringLiteral("TARIH")));
    auto* year = qobject_cast<QSpinBox*>(form.field(QStringLiteral("YIL")));
    if (!date || !year) return;
    // "Kabul" waits for a year: after an add it is 0 until the next date is accepted.
    if (auto* ok = form.findChild<QPushButton*>(QStringLiteral("BKABUL"))) {
      // The state is set once by hand, because valueChanged reports later changes only and not the
      // value the form opens with.
      ok->setEnabled(year->value() != 0);
      QObject::connect(year, &QSpinBox::valueChanged, ok, [ok](int v) { ok->setEnabled(v != 0); });
    }
    // The year follows the date once it is accepted; the number stays as it was given.
    QObject::connect(date, &QLineEdit::editingFinished, &form, [date, year] {
      bool ok = false;
      const QDate d = frame::parse_date(date->text(), &ok);
      if (ok && d.isValid()) year->setValue(d.year());
    });
    // The zero timer runs when control is back in the event loop, after the form has finished
    // setting itself up, so a focus set during that work does not win. With the date field as
    // context, the call is dropped if the field is gone by then.
    if (form.adding()) QTimer::singleShot(0, date, [date] { date->setFocus(); });
  };
  return s;
}

// ---------------------------------------------------------------- the screen

namespace {

// The order of the bases matters: the holder is built first, so held_decl exists when
// RegisterScreen receives it, and it is destroyed after RegisterScreen.
class PsevkScreen : private person::RegisterDeclHolder, public frame::RegisterScreen {
 public:
  PsevkScreen(std::shared_ptr<PsevkInput> in, frame::ScreenContext& context)
      : RegisterDeclHolder(psevk_decl(in, context.state)),
        RegisterScreen(held_decl, context.db, context.state, context.parent),
        in_(std::move(in)) {
    // Static, so that a reference to the empty list stays valid after the constructor has
    // returned.
    static const frame::CodeList none;
    const frame::CodeLists* lists = context.state.code_lists.get();
    auto* row = new QHBoxLayout;
    auto label = [&](const char* text) { row->addWidget(new QLabel(QString::fromUtf8(text), this)); };
    auto entry = [&](const char* text, const char* use_label, int width) {
      label(text);
      auto* e = new QLineEdit(this);
      e->setObjectName(QString::fromLatin1(use_label));
      e->setMaxLength(width);
      // The width is that of at most 16 digits plus 12 pixels: the 6 character number gets 6
      // digits, a 30 character name gets 16 and scrolls.
      e->setMinimumWidth(QFontMetrics(e->font()).horizontalAdvance(QLatin1Char('0')) * qMin(width, 16) + 12);
      row->addWidget(e);
      return e;
    };
    number_ = entry("Kayıt No", "ARA_NUM", 6);
    // An empty field is accepted too; it converts to 0, which the search takes as any number.
    number_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}")), number_));
    number_->setMaximumWidth(70);
    staff_ = entry("Ad - Soyad", "ARA_ADSOY", 30);
    label("Kurum Adı");
    institution_ = new QComboBox(this);
    institution_->setObjectName(QStringLiteral("ARA_KURUM"));
    institution_->setEditable(true);
    institution_->setMinimumContentsLength(16);
    // The blank first item leaves the institution out of the search.
    institution_->addItem(QString());
    for (const auto& c : institutions(lists)) institution_->addItem(c.text);
    institution_->lineEdit()->setMaxLength(30);
    row->addWidget(institution_);
    patient_ = entry("Hasta Adı", "ARA_HASTA", 30);
    label("Yakınlık");
    relation_ = frame::code_filter(this, QStringLiteral("ARA_YAK"), lists ? lists->YAKQ : none);
    row->addWidget(relation_);
    label("Yıl");
    year_ = new QSpinBox(this);
    year_->setObjectName(QStringLiteral("ARA_YIL"));
    year_->setRange(0, 9999);
    year_->setValue(QDate::currentDate().year());
    row->addWidget(year_);
    row->addStretch(1);
    static_cast<QBoxLayout*>(layout())->insertLayout(0, row);

    if (auto* search = findChild<QPushButton*>(QStringLiteral("BBUL"))) {
      search->setText(QStringLiteral("0"));
      // The button's existing connections to this screen are removed first; otherwise a click
      // would also run them beside the handler below.
      disconnect(search, &QPushButton::clicked, this, nullptr);
      connect(search, &QPushButton::clicked, this, [this] {
        in_->search = {number_->text().toLongLong(), staff_->text().left(30), patient_->text().left(30),
                       institution_->currentText().left(30), ui::chosen_code(relation_), year_->value()};
        reload();
      });
    }
    // A failed delete closes the screen: the list may no longer say what is stored.
    held_decl.delete_failure = [this](int code) {
      // The closing waits for the event loop, so the code that asked for this text can finish with
      // the screen still open.
      QTimer::singleShot(0, this, [this] { reject(); });
      return db::error_message(code) + QStringLiteral("psevk");
    };
  }

 private:
  std::shared_ptr<PsevkInput> in_;
  QLineEdit *number_ = nullptr, *staff_ = nullptr, *patient_ = nullptr;
  QComboBox *institution_ = nullptr, *relation_ = nullptr;
  QSpinBox* year_ = nullptr;
};

}  // namespace

void psevk(frame::ScreenContext& context) {
  auto in = std::make_shared<PsevkInput>(context.db);
  PsevkScreen s(in, context);
  s.exec();
}

}  // namespace registers

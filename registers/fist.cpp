/*
 * Shows and edits one table of dated gaps, each row holding a person, a start date, an end date
 * and the length in years, months and days. The screen and the callbacks of its declaration share
 * one FistInput: the screen writes the registry number into it before a fill, the load callback
 * reads it there, and the form leaves a pointer to itself for the failure handler. The form works
 * out the name and the lengths itself, so those fields are read-only.
 */
#include "registers/fist.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

#include "frame/lookups.h"
#include "frame/periods.h"
#include "person/rows_by_person.h"
#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace registers {

namespace {

const QString fist_title = QStringLiteral("  İSTİFA - GÖREVE BAŞLAMA ARASINDA GEÇEN SÜRELER ( 183 - fist ) HK:");

}  // namespace

std::vector<person::PersonRow> fist_rows(db::Database& db, const frame::LoginState& state, qint64 sic_num, int* code) {
  std::vector<person::PersonRow> rows = person::rows_by_person(db, schema::Fist::def(), sic_num, code);
  // Hidden people are dropped after the read, so an empty result with a good status can also mean
  // that the user may see none of the rows. Each row must carry a person, since the pointer is
  // dereferenced unchecked.
  std::erase_if(rows, [&](const person::PersonRow& r) { return !person::person_visible(state, *r.person); });
  return rows;
}

frame::RegisterDecl fist_decl(std::shared_ptr<FistInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fist::def();
  s.title = fist_title + in->state.rights.group(fist_rights_group);
  s.title_with_rights = false;
  s.rights_group = fist_rights_group;
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  s.select_last_after_fill = true;
  s.stamp = false;
  // The number and start date are locked on a change, and the name and lengths are read-only,
  // which leaves the end date as the one field to type in.
  s.focus_on_change = QStringLiteral("BIT_TAR");
  auto at = [](const char* c) { return person::column_value(schema::Fist::def(), c); };
  using ui::column;
  const Qt::Alignment right = Qt::AlignRight;
  s.columns = {
      {column("SICIL", 6, right), {}, at("SIC_NUM")},
      {column("  AD- SOYAD", 24), {}, at("AD_SOY")},
      {column("BAS-TAR", 10, Qt::AlignLeft, "d06"), {}, at("BAS_TAR")},
      {column("BİT-TAR", 10, Qt::AlignLeft, "d06"), {}, at("BIT_TAR")},
      {column("GUN", 3, right), {}, at("GUN")},
      {column("AY", 3, right), {}, at("AY")},
      {column("YIL", 3, right), {}, at("YIL")},
  };
  using FK = frame::FieldKind;
  frame::RegisterField sic = frame::register_field("SIC_NUM", "Sicil No", 7, FK::Number);
  sic.key_locked_on_change = true;
  frame::RegisterField name = frame::register_field("AD_SOY", "Adı Soyadı", 30, FK::Text);
  name.read_only = true;
  frame::RegisterField start = frame::register_field("BAS_TAR", "Başlama Tarihi");
  start.key_locked_on_change = true;
  auto length = [&](const char* col, const char* prompt) {
    frame::RegisterField f = frame::register_field(col, prompt, 3, FK::Number);
    f.read_only = true;
    return f;
  };
  s.fields = {sic, name, start, frame::register_field("BIT_TAR", "Bitiş Tarihi"), length("YIL", "Yıl"), length("AY", "Ay"),
              length("GUN", "Gün")};

  // Reads sic_num when called, not when declared, so the number stored last is the one that
  // counts.
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    return in->take(fist_rows(db, state, in->sic_num, code));
  };
  s.validate = [](db::Database&, const db::Record& row, bool) -> QString {
    if (row.value(QStringLiteral("SIC_NUM")).toLongLong() == 0) return QStringLiteral("Sicil numarası giriniz..");
    return {};
  };
  // A fresh row keeps the last person's name and lengths out of the next entry.
  s.next_after_add = [](db::Record& row) { row = db::Record(schema::Fist::def()); };
  s.focus_after_add = QStringLiteral("SIC_NUM");
  s.add_failure = [in](int) { return in->db.failing_file() + QStringLiteral("...") + in->db.driver_text(); };
  // A failed write-back closes the form; a failed add keeps it with its values.
  s.change_failure = [in](int code) {
    // The zero timer puts the close off until control is back in the event loop, after this
    // handler has returned its text. With the form as context, the call is dropped if the form
    // dies first.
    if (QWidget* f = in->form) QTimer::singleShot(0, f, [f] { static_cast<QDialog*>(f)->reject(); });
    return db::error_message(code);
  };
  s.delete_failure = frame::failure::bare_code();
  s.decorate_form = [in](frame::RegisterForm& form) {
    in->form = &form;
    person::add_form_heading(form, QStringLiteral("İSTİFA SÜRELERİ"));
    db::Database& db = form.logic().db();
    const frame::CodeLists* lists = form.logic().state().code_lists.get();
    auto* sic = qobject_cast<QLineEdit*>(form.field(QStringLiteral("SIC_NUM")));
    auto* name = qobject_cast<QLineEdit*>(form.field(QStringLiteral("AD_SOY")));
    auto* start = qobject_cast<QLineEdit*>(form.field(QStringLiteral("BAS_TAR")));
    auto* end = qobject_cast<QLineEdit*>(form.field(QStringLiteral("BIT_TAR")));
    if (!sic || !name || !start || !end) return;
    // A blank or non-numeric entry converts to 0 and clears the name without a lookup. The row and
    // the editor are both set, because nobody types into this field.
    QObject::connect(sic, &QLineEdit::editingFinished, &form, [&form, &db, lists, sic, name] {
      const qint64 n = sic->text().trimmed().toLongLong();
      const QString full = n ? frame::Lookups(db, lists).person_full_name(n).left(30) : QString();
      form.edit_row().set(QStringLiteral("AD_SOY"), full);
      name->setText(full);
    });
    // The lengths change only when the end date is accepted.
    QObject::connect(end, &QLineEdit::editingFinished, &form, [&form, start, end] {
      bool ok1 = false, ok2 = false;
      const QDate from = frame::parse_date(start->text(), &ok1);
      const QDate to = frame::parse_date(end->text(), &ok2);
      if (!ok1 || !ok2) return;
      const frame::Span span = frame::date_difference(from, to);
      db::Record& row = form.edit_row();
      row.set(QStringLiteral("YIL"), span.years);
      row.set(QStringLiteral("AY"), span.months);
      row.set(QStringLiteral("GUN"), span.days);
      for (const char* c : {"YIL", "AY", "GUN"})
        if (auto* e = qobject_cast<QLineEdit*>(form.field(QString::fromLatin1(c))))
          e->setText(QString::number(row.value(QString::fromLatin1(c)).toLongLong()));
    });
  };
  return s;
}

namespace {

class FistScreen : public person::PersonRegisterScreen {
 public:
  // The base is initialised before in_, so fist_decl gets its copy of the pointer before the move
  // empties the parameter.
  FistScreen(std::shared_ptr<FistInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(fist_decl(in), options(), context, context.parent), in_(std::move(in)) {
    filter_row()->addWidget(
        new QLabel(QStringLiteral("Başlama ve bitiş tarihleri arasında personel çalışmamış gözükmektedir..."), this));
    filter_row()->addStretch(1);
    auto* note = new QLabel(
        QStringLiteral("Başlama tarihi istifa ettiği, bitiş tarihi tekrar göreve döndüğü tarihi belirtir."), this);
    static_cast<QBoxLayout*>(layout())->insertWidget(1, note);
    before_fill = [this] {
      in_->sic_num = sic_num();
      progress()->setValue(0);
      return true;
    };
  }

 private:
  // Static, because it is called for the base's arguments, before this object's own members exist.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.long_popup = false;
    o.own_procedure = QStringLiteral("fist");
    o.progress_wrap = 60;
    return o;
  }
  std::shared_ptr<FistInput> in_;
};

}  // namespace

void fist(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<FistInput>(context.db, context.state);
  FistScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

}  // namespace registers

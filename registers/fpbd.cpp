/*
 * Shows, edits and exports the periods that people spent in science branches. The screen's
 * before_fill copies its controls into the shared FpbdInput, the load function reads that filter
 * through fpbd_rows, and the columns then take names from the same input. The branch tree is read
 * once when the screen opens and serves the filter panel, the entry form and the name lookups, so
 * its row order links the list boxes to the vector. The declaration, the screen and the sheet
 * share one FpbdInput through a shared pointer.
 */
#include "registers/fpbd.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "platform/text/text_utils.h"
#include "frame/code_lists.h"
#include "person/registry_number.h"
#include "platform/ui/list_box.h"
#include "platform/ui/prompt.h"
#include "reference/hizmet.h"
#include "schema/catalogue.h"
#include "platform/text/pictures.h"

namespace registers {

namespace {

// Ends at the colon because fpbd_decl appends the rights text of the group to it, with
// title_with_rights set to false.
const QString fpbd_title = QStringLiteral(" PERSONEL BİLİM DALI  ( 185 - fpbd ) İEDS:");

// A missing or non-numeric value becomes 0, which the branch codes use for "no unit at this
// level".
int iv(const db::Record& r, const char* c) { return int(r.value(QString::fromLatin1(c)).toLongLong()); }

// The pattern also accepts an empty text, so a code can be cleared again; the largest entry is
// 999, which fits the thousands used in department_name's key.
QLineEdit* code_entry(QWidget* parent, const QString& use_label) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(use_label);
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), e));
  e->setMaximumWidth(50);
  return e;
}

// An empty box fails toInt and so counts as 0, the counterpart of the tree handlers, which show a
// 0 as an empty text.
int entry_code(const QLineEdit* e) { return e ? e->text().trimmed().toInt() : 0; }

}  // namespace

// The order of the statement matters: a unit's own row has 0 in the lower codes and so comes
// before its children, as 3/1/0/0 before 3/1/2/0 and 3/1/2/4. A row's index in the result later
// serves as its row number in the list boxes.
std::vector<Branch> load_branch_tree(db::Database& db, int* code) {
  std::vector<Branch> out;
  db::Cursor c = db.stream(QStringLiteral("SELECT ANA_H, ALT_H, ABD_H, BD_H, HIZ_ADI FROM %1 ORDER BY ANA_H, ALT_H, ABD_H, BD_H")
                               .arg(db.table_ref(schema::Fbd::def())),
                           {});
  int st;
  while ((st = c.next()) == db::status::ok) {
    Branch b;
    b.ana = c.value(0).toInt();
    b.alt = c.value(1).toInt();
    b.abd = c.value(2).toInt();
    b.bd = c.value(3).toInt();
    b.name = text::clip_white(c.value(4).toString());
    b.level = reference::branch_tree_level(b.alt, b.abd, b.bd);
    out.push_back(std::move(b));
  }
  // Running out of rows is the normal end and is reported as ok. Another status is passed on,
  // together with the rows read up to then.
  if (code) *code = st == db::status::end_of_data ? db::status::ok : st;
  return out;
}

void show_branch_tree(ui::ListBox* list, const std::vector<Branch>& tree, bool with_branch_column) {
  std::vector<ui::ListColumn> cols = {ui::column(QStringLiteral("BİRİMLER"), 32), ui::column(QStringLiteral("ANA"), 3, Qt::AlignRight),
                                      ui::column(QStringLiteral("ALT"), 3, Qt::AlignRight),
                                      ui::column(QStringLiteral("ABD"), 3, Qt::AlignRight)};
  if (with_branch_column) cols.push_back(ui::column(QStringLiteral("BD"), 3, Qt::AlignRight));
  // Sorting is turned off on each column so that the rows stay in the code order in which their
  // levels were worked out.
  for (auto& c : cols) c.sortable = false;
  list->list()->set_columns(cols);
  std::vector<QVariantList> rows;
  std::vector<int> levels;
  rows.reserve(tree.size());
  levels.reserve(tree.size());
  for (const Branch& b : tree) {
    // The name is value 0 and the codes are values 1 to 4. The form's double-click handler reads
    // them by these positions, so a new column in front would shift the codes it writes.
    QVariantList v{b.name, b.ana, b.alt, b.abd};
    if (with_branch_column) v << b.bd;
    rows.push_back(std::move(v));
    levels.push_back(b.level);
  }
  // Rows and levels are parallel: entry i of both comes from tree[i].
  list->list()->set_rows(std::move(rows), std::move(levels));
}

std::vector<person::PersonRow> fpbd_rows(db::Database& db, const frame::LoginState& state, const FpbdFilter& f,
                                         int* code) {
  // The branch filter wins over the person, and without either the whole table is read. People
  // whom the login may not see are removed afterwards in memory, so the statement can return more
  // rows than the caller gets.
  db::Binds binds;
  QString tail;
  if (f.by_branch) {
    // All four codes must match, so 3/1/2/4 finds that branch alone and not its neighbours under
    // 3/1/2.
    tail = QStringLiteral("WHERE r.ANA_H = :ana AND r.ALT_H = :alt AND r.ABD_H = :abd AND r.BD_H = :bd");
    binds = {{QStringLiteral(":ana"), f.ana}, {QStringLiteral(":alt"), f.alt}, {QStringLiteral(":abd"), f.abd},
             {QStringLiteral(":bd"), f.bd}};
  } else if (f.sic_num != 0) {
    // The whole number, six digits and more, as a value of the statement.
    tail = QStringLiteral("WHERE r.SIC_NUM = :sic");
    binds.emplace_back(QStringLiteral(":sic"), f.sic_num);
  }
  // The leading space parts this from the WHERE text. A period without a starting date comes
  // before the person's dated ones.
  tail += QStringLiteral(" ORDER BY r.SIC_NUM, r.BAS_TAR NULLS FIRST");
  std::vector<person::PersonRow> rows = person::rows_with_persons(db, schema::Fpbd::def(), tail, binds, code);
  std::erase_if(rows, [&](const person::PersonRow& r) { return !person::person_visible(state, *r.person); });
  return rows;
}

// Searches the loaded tree and not the database, so the tree must be filled first. The name is cut
// at 120 characters.
QString FpbdInput::branch_name(int ana, int alt, int abd, int bd) const {
  if (bd == 0) return {};
  for (const Branch& b : tree)
    if (b.ana == ana && b.alt == alt && b.abd == abd && b.bd == bd) return b.name.left(120);
  return {};
}

QString FpbdInput::department_name(int ana, int alt, int abd) {
  // Packs the three codes into one number: 3, 12 and 5 give 3012005. The key is unique only while
  // ALT and ABD stay below 1000.
  const qint64 k = (qint64(ana) * 1000 + alt) * 1000 + abd;
  auto it = departments_.find(k);
  // The lookup runs once for each triple. An empty name is stored as well, so a unit without one
  // is not looked up again.
  if (it == departments_.end()) {
    frame::Lookups l(db, state.code_lists.get());
    it = departments_.emplace(k, text::clip_white(l.unit_name_path_simple(ana, alt, abd).department)).first;
  }
  return it->second;
}

// The functions stored in the declaration hold the shared pointer, so the input lives as long as
// they do. They read its filter, tree and persons when called, not when the declaration is built.
frame::RegisterDecl fpbd_decl(std::shared_ptr<FpbdInput> in) {
  frame::RegisterDecl s;
  s.table = &schema::Fpbd::def();
  s.title = fpbd_title + in->state.rights.group(fpbd_rights_group);
  s.title_with_rights = false;
  s.form_title = s.title;
  s.rights_group = fpbd_rights_group;
  s.delete_question = QStringLiteral("Silinecek Eminmisin ..!");
  s.select_last_after_fill = true;
  s.stamp = false;
  s.accept_text = QStringLiteral("Kabül");
  s.cancel_text = QStringLiteral("İptal");
  auto at = [](const char* c) { return person::column_value(schema::Fpbd::def(), c); };
  // The return type is spelled out because a lambda would otherwise return a copy of the person
  // for each cell drawn.
  auto person = [in](const db::Record& r) -> const person::PersonColumns& { return in->person_of(r); };
  using ui::column;
  const Qt::Alignment right = Qt::AlignRight;
  s.columns = {
      {column("SİCİL", 6, right), {}, at("SIC_NUM")},
      {column("AD - SOYAD", 20), {}, [person](const db::Record& r) { return person(r).full_name().left(30); }},
      {column("BAŞ TAR.", 10, Qt::AlignLeft, "d06"), {}, at("BAS_TAR")},
      {column("BİT TAR", 10, Qt::AlignLeft, "d06"), {}, at("BIT_TAR")},
      {column("ANA", 3, right), {}, at("ANA_H"), {QStringLiteral("ANA_H"), QStringLiteral("ALT_H"), QStringLiteral("ABD_H"), QStringLiteral("BD_H")}},
      {ui::unsorted(column("ALT", 3, right)), {}, at("ALT_H")},
      {ui::unsorted(column("ABD", 3, right)), {}, at("ABD_H")},
      {ui::unsorted(column("BD", 3, right)), {}, at("BD_H")},
      {column("BİLİM DALI", 30), {}, [in](const db::Record& r) {
         return in->branch_name(iv(r, "ANA_H"), iv(r, "ALT_H"), iv(r, "ABD_H"), iv(r, "BD_H"));
       }},
      {ui::unsorted(column("TC", 11)), {}, [person](const db::Record& r) { return person(r).tc_number.left(11); }},
  };
  // Empty text or text that is no number gives 0, and then the database is not asked.
  auto name_of = [](db::Database& db, const QString& typed) {
    const qint64 n = typed.trimmed().toLongLong();
    return n ? person::load_person_columns(db, n).full_name().left(35) : QString();
  };
  using FK = frame::FieldKind;
  s.fields = {
      {"SIC_NUM", "Sicil No", 6, FK::Number, {}, true, {}, false, {}, {}, false, name_of},
      {"BAS_TAR", "Başlama Tarihi", 0, FK::Date, {}, true},
      {"BIT_TAR", "Bitiş Tarihi"},
      {"ANA_H", "Ana - Alt - Abd - Bd", 3, FK::Number},
      {"ALT_H", "", 3, FK::Number},
      {"ABD_H", "", 3, FK::Number},
      {"BD_H", "", 3, FK::Number},
  };
  s.load = [in](db::Database& db, const frame::LoginState& state, int* code) {
    // Uses the filter as it stands at this moment, so before_fill must have written it before the
    // load runs.
    return in->take(fpbd_rows(db, state, in->filter, code));
  };
  // Without a branch "Kabül" does nothing.
  s.own_accept = [](frame::RegisterForm& form) { return form.row().value(QStringLiteral("BD_H")).toLongLong() == 0; };
  // An open period or one that ends before it starts is said so, and stored all the same.
  s.before_write = [](db::Database&, db::Record& row) {
    // Equal dates pass without a message, and so does a valid end beside a missing start. An end
    // on the 1st for a start on the 10th brings the message.
    const QDate start = row.value(QStringLiteral("BAS_TAR")).toDate(), end = row.value(QStringLiteral("BIT_TAR")).toDate();
    if (!end.isValid() || (start.isValid() && end < start))
      ui::message(QStringLiteral("Bitiş tarihi başlangıç tarihinden küçük olmaması gerekir.."));
  };
  s.add_failure = frame::failure::text_then_code(QStringLiteral("Hata.."));
  s.change_failure = frame::failure::text_then_code(QStringLiteral("Hata.."));
  s.change_read_failure = frame::failure::bare_code();
  s.delete_read_failure = frame::failure::text_then_code(QStringLiteral("Hata.."));
  s.focus_on_change = QStringLiteral("BIT_TAR");
  s.decorate_form = [in](frame::RegisterForm& form) {
    person::add_to_form(form, new QLabel(QStringLiteral("Bilim Dalı İçin aşağıdaki listeden çift tıklayarak seçim yapınız ..."), &form));
    auto* tree = new ui::ListBox(&form);
    tree->setObjectName(QStringLiteral("HXLST"));
    tree->setMinimumSize(480, 220);
    show_branch_tree(tree, in->tree, true);
    person::add_to_form(form, tree);
    // The form is the connection's context object, so the connection goes with the form that the
    // lambda refers to.
    QObject::connect(tree, &ui::ListBox::row_activated, &form, [&form, tree](int row) {
      if (row < 0) return;
      const QVariantList& v = tree->list()->row(row);
      const char* names[] = {"ANA_H", "ALT_H", "ABD_H", "BD_H"};
      // Value 0 is the name, hence i + 1. A code of 0 empties its field: double-clicking the node
      // 3/1/0/0 writes 3 and 1 and clears ABD_H and BD_H, which leaves the form without a branch.
      for (int i = 0; i < 4; ++i)
        if (auto* e = qobject_cast<QLineEdit*>(form.field(QString::fromLatin1(names[i]))))
          e->setText(v.value(i + 1).toLongLong() ? v.value(i + 1).toString() : QString());
    });
    // A new row has no branch yet to open the tree at, so the form starts at the person's number.
    if (form.adding()) {
      if (QWidget* w = form.field(QStringLiteral("SIC_NUM"))) w->setFocus();
      return;
    }
    // The tree opens along the row's branch.
    const db::Record& r = form.row();
    // The index i serves both the vector and the list box, because show_branch_tree adds the rows
    // in the vector's order.
    for (int i = 0; i < int(in->tree.size()); ++i) {
      const Branch& b = in->tree[size_t(i)];
      if (b.ana == iv(r, "ANA_H") && b.alt == iv(r, "ALT_H") && b.abd == iv(r, "ABD_H") && b.bd == iv(r, "BD_H")) {
        const QModelIndex at = tree->list()->index_of_row(i);
        // Opens each node above the branch, from its parent upwards, until the invalid index over
        // the top level ends the loop.
        for (QModelIndex up = at.parent(); up.isValid(); up = up.parent()) tree->expand(up);
        tree->select_row(i);
        break;
      }
    }
  };
  return s;
}

// The input is not const because department_name fills its cache while the rows are written.
sheet::ListExport fpbd_sheet(FpbdInput& in, const std::vector<db::Record>& rows, const QDate& today) {
  std::vector<sheet::ListColumn> cols = {{"SİCİL NO", 7}, {"AD-SOYAD", 20}, {"BAŞ.TAR", 9, sheet::HAlign::Right},
                                         {"BİT.TAR", 9, sheet::HAlign::Right}, {"ABD ADI", 20}, {"BD ADI", 20},
                                         {"TC", 10}};
  std::vector<std::vector<sheet::CellValue>> out;
  out.reserve(rows.size());
  for (const db::Record& r : rows) {
    const schema::Fpbd f = schema::Fpbd::from(r);
    const person::PersonColumns& p = in.person(f.SIC_NUM);
    // The cells follow the order of cols; a column added to one must be added at the same place in
    // the other.
    out.push_back({f.SIC_NUM, p.full_name().left(30), person::date_cell(f.BAS_TAR), person::date_cell(f.BIT_TAR),
                   in.department_name(int(f.ANA_H), int(f.ALT_H), int(f.ABD_H)),
                   in.branch_name(int(f.ANA_H), int(f.ALT_H), int(f.ABD_H), int(f.BD_H)), p.tc_number.left(11)});
  }
  const QString title = QStringLiteral("BİLİM DALLARINDAKİ PERSONELLER");
  sheet::ListExport list = person::person_list_sheet(
      title + QStringLiteral(" (") + text::day_month_year(today) + QLatin1Char(')'), std::move(cols),
      std::move(out));
  list.caption = title;
  list.orientation = sheet::Orientation::Portrait;
  list.font_size = 8;
  list.bold_centred_header = true;
  list.grid = true;
  return list;
}

// ---------------------------------------------------------------- the screen

namespace {

// Puts a filter panel with four code boxes and a branch tree on the person register, and passes
// their contents to the declaration through in_->filter.
class FpbdScreen : public person::PersonRegisterScreen {
 public:
  // The base class is built before in_, so fpbd_decl still gets a filled pointer and the move
  // comes after it.
  FpbdScreen(std::shared_ptr<FpbdInput> in, frame::ScreenContext& context)
      : PersonRegisterScreen(fpbd_decl(in), options(), context, context.parent), in_(std::move(in)) {
    // Anybody may look a person up; only the department changes the periods.
    registry_number()->set_read_only(false);
    progress()->hide();
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("ADSOYX"));
    name_->setReadOnly(true);
    name_->setMinimumWidth(220);
    connect(registry_number(), &person::RegistryNumberCombo::accepted, this, [this](qint64) { show_name(); });

    auto* panel = new QWidget(this);
    auto* col = new QVBoxLayout(panel);
    col->setContentsMargins(0, 0, 0, 0);
    auto* codes = new QHBoxLayout;
    by_branch_ = new QCheckBox(QStringLiteral("  Birim Seç"), panel);
    by_branch_->setObjectName(QStringLiteral("BRM"));
    codes->addWidget(name_);
    codes->addWidget(by_branch_);
    // The order here is a contract: before_fill and the tree's handler address the boxes as 0 to 3
    // for ana, alt, abd and bd.
    for (const char* c : {"ANA_H", "ALT_H", "ABD_H", "BD_H"}) {
      QLineEdit* e = code_entry(panel, QString::fromLatin1(c));
      codes->addWidget(e);
      entries_.push_back(e);
    }
    codes->addStretch(1);
    col->addLayout(codes);
    tree_ = new ui::ListBox(panel);
    tree_->setObjectName(QStringLiteral("HXLST"));
    tree_->setMinimumHeight(160);
    show_branch_tree(tree_, in_->tree, false);
    col->addWidget(tree_);
    filter_row()->addWidget(panel, 1);
    connect(tree_, &ui::ListBox::row_activated, this, [this](int row) {
      if (row < 0) return;
      const QVariantList& v = tree_->list()->row(row);
      // This list is shown without the BD column, so the branch code is taken from the vector
      // entry and not from the displayed values.
      const Branch& b = in_->tree[size_t(tree_->list()->row_id(row))];
      (void)v;
      const int codes[] = {b.ana, b.alt, b.abd, b.bd};
      for (int i = 0; i < 4; ++i) entries_[size_t(i)]->setText(codes[i] ? QString::number(codes[i]) : QString());
    });

    sheet_ = make_button(QStringLiteral("BEXCEL"), QStringLiteral("Excel"));
    // Stays off until the first fill is requested; before_fill turns it on.
    sheet_->setEnabled(false);
    button_row()->insertWidget(3, sheet_);
    connect(sheet_, &QPushButton::clicked, this, [this] { export_sheet(); });
    own_decl().print = [this](frame::RegisterScreen&) { export_sheet(); };
    // Copies the controls into the filter just before a load. With the branch box ticked and BD
    // empty or 0 it returns false, since branch_name and the form treat 0 as no branch.
    before_fill = [this] {
      sheet_->setEnabled(true);
      show_name();
      FpbdFilter& f = in_->filter;
      f.sic_num = sic_num();
      f.by_branch = by_branch_->isChecked();
      f.ana = entry_code(entries_[0]);
      f.alt = entry_code(entries_[1]);
      f.abd = entry_code(entries_[2]);
      f.bd = entry_code(entries_[3]);
      return !(f.by_branch && f.bd == 0);
    };
  }

 private:
  // Static because it is called for the base class's constructor, before the screen object exists.
  static person::PersonRegisterOptions options() {
    person::PersonRegisterOptions o;
    o.long_popup = false;
    o.selector_searches = false;
    return o;
  }
  // Without a number the name is cleared, so the name of the previous person does not stay beside
  // an empty box.
  void show_name() {
    const qint64 n = sic_num();
    name_->setText(n ? in_->person(n).full_name() : QString());
  }
  void export_sheet() {
    // Exports the rows the screen shows, without running the statement again; an empty list writes
    // no sheet.
    const std::vector<db::Record> rows = person::shown_rows(*this);
    if (rows.empty()) return;
    person::save_list_sheet(fpbd_sheet(*in_, rows, QDate::currentDate()), "fpbd");
  }

  std::shared_ptr<FpbdInput> in_;
  QLineEdit* name_ = nullptr;
  QCheckBox* by_branch_ = nullptr;
  std::vector<QLineEdit*> entries_;
  ui::ListBox* tree_ = nullptr;
  QPushButton* sheet_ = nullptr;
};

}  // namespace

void fpbd(frame::ScreenContext& context, qint64 sic_num) {
  auto in = std::make_shared<FpbdInput>(context.db, context.state);
  // The tree must be loaded before the screen is built, because the constructor already puts it
  // into its list box.
  in->tree = load_branch_tree(context.db);
  FpbdScreen s(in, context);
  s.start(sic_num);
  s.exec();
}

}  // namespace registers

/*
 * Lets a user type or pick a staff number. A table model exposes the staff list to an editable
 * combo, whose popup is a multi-column table view. Typed keys go through an event filter and popup
 * choices through the activated signal, and both end in accept_text, which remembers the text and
 * emits accepted. set_value changes the text without that signal. The closing function is
 * independent of the combo and compares the user's main unit with the person's cadre record.
 */
#include "person/registry_number.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableView>

#include "frame/code_lists.h"
#include "frame/lookups.h"

namespace person {

namespace {

// Header, ADSOYQUE field and width in characters of each drop-list column.
struct StaffColumn {
  const char* header;
  const char* field;
  int width;
};
// The position in this table is the model's column number, used by data, headerData and the widths
// alike. Two columns share the heading BİRİM, so a column is looked up by its field and not by its
// heading.
const StaffColumn staff_columns[] = {
    {"SICIL", "SIC_NUM", 7},   {"", "STAT", 1},       {"AD - SOYAD", "ADSOY", 28}, {"UNVAN", "UNV_ADI", 22},
    {"KAD", "KAD_ANA", 4},     {"BİRİM", "KAD_ADI", 24}, {"GOR", "GOR_ANA", 4},     {"BİRİM", "GOR_ADI", 24},
};
constexpr int staff_column_count = int(std::size(staff_columns));

}  // namespace

StaffListModel::StaffListModel(const frame::CodeList* staff, QObject* parent)
    : QAbstractTableModel(parent), staff_(staff) {}

// The reset makes attached views drop indexes and row counts taken from the old list; without it
// they could ask for rows the new list does not have.
void StaffListModel::set_list(const frame::CodeList* staff) {
  beginResetModel();
  staff_ = staff;
  endResetModel();
}

qint64 StaffListModel::sic_num(int row) const {
  // A missing list or a row outside it, such as -1 for no selection, gives 0, which set_value
  // shows as an empty field.
  if (!staff_ || row < 0 || row >= staff_->size()) return 0;
  return qint64(staff_->number(row, QStringLiteral("SIC_NUM")));
}

// The override is stored by column number and headerData prefers it to the built-in heading. An
// unknown field is ignored.
void StaffListModel::set_header(const QString& field, const QString& header) {
  const int c = column_of(field);
  if (c < 0) return;
  headers_[c] = header;
  emit headerDataChanged(Qt::Horizontal, c, c);
}

int StaffListModel::column_of(const QString& field) {
  for (int i = 0; i < staff_column_count; ++i)
    if (field == QLatin1String(staff_columns[i].field)) return i;
  return -1;
}

int StaffListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !staff_ ? 0 : staff_->size();
}

int StaffListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : staff_column_count; }

QVariant StaffListModel::data(const QModelIndex& index, int role) const {
  if (!staff_ || !index.isValid()) return {};
  const StaffColumn& c = staff_columns[index.column()];
  const QString field = QString::fromLatin1(c.field);
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    const QVariant v = staff_->value(index.row(), field);
    // Codes and numbers of the blank first entry show nothing.
    if (field == QLatin1String("SIC_NUM") || field.endsWith(QLatin1String("_ANA"))) {
      // Goes through double so that a number delivered as a real also converts: 1234.0 shows as
      // 1234, while null or 0 shows as an empty cell.
      const qint64 n = qint64(v.toDouble());
      return n == 0 ? QString() : QString::number(n);
    }
    return v.toString();
  }
  if (role == Qt::TextAlignmentRole && (field == QLatin1String("SIC_NUM") || field.endsWith(QLatin1String("_ANA"))))
    return int(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant StaffListModel::headerData(int section, Qt::Orientation o, int role) const {
  if (o != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= staff_column_count) return {};
  if (auto h = headers_.find(section); h != headers_.end()) return h->second;
  return QString::fromUtf8(staff_columns[section].header);
}

RegistryNumberCombo::RegistryNumberCombo(const frame::CodeList* staff, QWidget* parent, const QString& use_label)
    : QComboBox(parent) {
  setObjectName(use_label);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // The default completer of an editable combo would extend a typed 12 to a matching entry such as
  // 1234, and Enter would then accept the wrong number.
  setCompleter(nullptr);
  model_ = new StaffListModel(staff, this);

  auto* view = new QTableView(this);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  view->setShowGrid(false);
  view->setWordWrap(false);
  setModel(model_);
  setView(view);
  setModelColumn(0);
  // Widths are set after the view has its model, because header sections exist only once the model
  // supplies columns.
  const int ch = fontMetrics().horizontalAdvance(QLatin1Char('M'));
  int width = 0;
  for (int i = 0; i < staff_column_count; ++i) {
    view->setColumnWidth(i, ch * staff_columns[i].width);
    width += ch * staff_columns[i].width;
  }
  view->setMinimumWidth(width + 24);
  setMaxVisibleItems(20);

  lineEdit()->setObjectName(use_label);
  // Nine digits at most keep a typed number far inside qint64; the empty text is valid too.
  lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this));
  lineEdit()->installEventFilter(this);
  // A key typed into the field goes to the combo, which holds the focus and passes
  // it on to its line edit directly, past any filter there: watch both.
  installEventFilter(this);
  setMinimumContentsLength(8);
  setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  // setModel selects the first entry of a filled list, so the selection is removed again to start
  // with an empty field.
  setCurrentIndex(-1);

  connect(this, qOverload<int>(&QComboBox::activated), this, [this](int row) {
    if (read_only_) return;
    set_value(model_->sic_num(row));
    accept_text();
  });
}

void RegistryNumberCombo::show_columns(const std::vector<std::pair<QString, QString>>& field_headers) {
  auto* table = qobject_cast<QTableView*>(view());
  if (!table) return;
  const int ch = fontMetrics().horizontalAdvance(QLatin1Char('M'));
  int width = 0;
  for (int i = 0; i < staff_column_count; ++i) table->setColumnHidden(i, true);
  for (int at = 0; at < int(field_headers.size()); ++at) {
    const auto& [field, header] = field_headers[at];
    const int c = StaffListModel::column_of(field);
    if (c < 0) continue;
    if (!header.isEmpty()) model_->set_header(field, header);
    table->setColumnHidden(c, false);
    // moveSection works on visual positions while c is the model's number. For SIC_NUM then ADSOY,
    // the second pass moves column 2 from visual place 2 to 1; the model's own numbering stays as
    // it was.
    table->horizontalHeader()->moveSection(table->horizontalHeader()->visualIndex(c), at);
    width += ch * staff_columns[c].width;
  }
  table->setMinimumWidth(width + 24);
}

qint64 RegistryNumberCombo::value() const { return lineEdit()->text().trimmed().toLongLong(); }

bool RegistryNumberCombo::blank() const { return lineEdit()->text().trimmed().isEmpty(); }

void RegistryNumberCombo::set_value(qint64 sic_num) {
  const QString text = sic_num == 0 ? QString() : QString::number(sic_num);
  // Dropping the selection empties the line edit, so the text must be set afterwards.
  setCurrentIndex(-1);
  lineEdit()->setText(text);
  // Counting a shown number as accepted keeps a later Tab over the unchanged field from emitting
  // the signal.
  last_accepted_ = text;
}

void RegistryNumberCombo::set_read_only(bool read_only) {
  read_only_ = read_only;
  lineEdit()->setReadOnly(read_only);
}

void RegistryNumberCombo::showPopup() {
  if (read_only_) return;
  QComboBox::showPopup();
}

void RegistryNumberCombo::accept_text() {
  last_accepted_ = lineEdit()->text();
  emit accepted(value());
}

bool RegistryNumberCombo::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == lineEdit() || watched == this) && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    // The combo's own Enter would pick the matching entry and accept it, read-only or not.
    if (read_only_) return enter;
    // After 1234 was accepted, Tab merely moves on; once the text is 1235, Tab accepts it and the
    // event still goes through, so focus moves as usual. Enter accepts even an unchanged text.
    const bool tab = k->key() == Qt::Key_Tab && lineEdit()->text() != last_accepted_;
    if (enter || tab) {
      accept_text();
      // Enter takes the number; it must not also press the form's default button.
      if (enter) return true;
    }
  }
  return QComboBox::eventFilter(watched, event);
}

QString person_access_refusal(db::Database& db, const frame::LoginState& state, qint64 sic_num) {
  // Tested before the cadre is read, so main unit 99 costs no query and also passes for a person
  // without a cadre record.
  if (state.user_main_unit == 99) return {};
  const frame::PersonCadre c = frame::Lookups(db).load_person_cadre(sic_num);
  // A person without a cadre record has no unit, whatever the user's.
  if (c.found && (c.cadre.KAD_ANA == state.user_main_unit || c.cadre.GOR_ANA == state.user_main_unit)) return {};
  return QString::number(sic_num) + QStringLiteral(" sicil nolu personelin bilgilerine erişim hakkınız yoktur..");
}

}  // namespace person

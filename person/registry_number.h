#pragma once
// The registry-number field of the person screens: a drop combo over the
// staff list loaded at login (ADSOYQUE) into which a number can also be
// typed, and the unit rule that decides whether the user may see a person.
#include <QAbstractTableModel>
#include <QComboBox>
#include <QString>
#include <map>
#include <utility>
#include <vector>

#include "frame/login_state.h"
#include "platform/db/database.h"

namespace frame {
class CodeList;
}

namespace person {

// The staff list as the combo's drop list shows it: "SICIL", the leaver
// mark, "AD - SOYAD", "UNVAN", "KAD", "BİRİM", "GOR", "BİRİM". It reads the
// list in place, so 20,000 entries cost nothing to show.
class StaffListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit StaffListModel(const frame::CodeList* staff, QObject* parent = nullptr);
  void set_list(const frame::CodeList* staff);
  qint64 sic_num(int row) const;
  // A screen's own heading for the column of an ADSOYQUE field ("ADSOY" -> "ADI SOYADI").
  void set_header(const QString& field, const QString& header);
  // The column of an ADSOYQUE field, or -1.
  static int column_of(const QString& field);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;

 private:
  const frame::CodeList* staff_ = nullptr;
  std::map<int, QString> headers_;
};

// A registry number is accepted by Enter, by Tab after a change, or by
// choosing an entry of the drop list (which puts its number in the field).
class RegistryNumberCombo : public QComboBox {
  Q_OBJECT
 public:
  // `staff` may be null (no list loaded): the field then takes typed numbers only.
  explicit RegistryNumberCombo(const frame::CodeList* staff, QWidget* parent = nullptr,
                               const QString& use_label = QStringLiteral("SIC_NUM"));

  // The typed number; 0 also for a text that is no number (see blank()).
  qint64 value() const;
  bool blank() const;
  // Shows a number without accepting it; 0 shows an empty field.
  void set_value(qint64 sic_num);
  void clear_value() { set_value(0); }
  // Read-only: no typing and no drop list.
  void set_read_only(bool read_only);
  bool read_only() const { return read_only_; }
  StaffListModel* staff_model() const { return model_; }
  // Shows only these ADSOYQUE fields in the drop list, in their own order, under
  // their headings (an empty heading keeps the list's own).
  void show_columns(const std::vector<std::pair<QString, QString>>& field_headers);

  void showPopup() override;

 signals:
  void accepted(qint64 sic_num);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void accept_text();

  StaffListModel* model_ = nullptr;
  bool read_only_ = false;
  QString last_accepted_;
};

// The unit rule of the person screens: a user outside main unit 99 sees only
// the persons whose cadre or duty main unit is the user's own. Returns the
// refusal (" sicil nolu personelin bilgilerine erişim hakkınız yoktur.."
// after the number), empty when the user may see the person.
QString person_access_refusal(db::Database& db, const frame::LoginState& state, qint64 sic_num);

}  // namespace person

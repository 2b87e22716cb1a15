#pragma once
// The identity form shared by `pnk` and `mispnk`: the pnk columns in one
// arrangement, the six code drop lists, the population-registry panel with
// its pull and "Aktar". Each screen declares what differs and writes its own save.
#include <QLabel>
#include <QString>

#include "frame/identity_registry.h"
#include "person/person_form.h"
#include "person/registry_panel.h"
#include "schema/catalogue.h"

class QLineEdit;

class QTabWidget;

namespace person {

struct IdentityFormDecl {
  PersonFormDecl form;
  QString title;
  bool card_serial = true;  // the card serial SER_NUM; else the old card's NUF_SER and NUF_NUM
  QString left_mark;        // DURUM of a person without an active cadre record
  PullOptions pull;
  TransferKind transfer = TransferKind::identity_screen;
  QString registry_heading = QStringLiteral("MERKEZİ NÜFUS BİLGİLERİ (MERNİS)");
  QString registry_address_heading = QStringLiteral("MERNİS Adres Bilgisi");
};

class IdentityForm : public PersonForm {
  Q_OBJECT
 public:
  IdentityForm(const IdentityFormDecl& decl, frame::ScreenContext& context, QWidget* parent = nullptr);

  schema::Pnk scr() const { return schema::Pnk::from(SCR()); }
  void set_scr(const schema::Pnk& row);
  schema::Pnk stored() const { return schema::Pnk::from(as_read()); }
  const RegistryPanel& registry_panel() const { return panel_; }

  // "TC No ile Mernisten bilgi çek" and "Aktar".
  void pull_from_registry();
  void transfer_from_registry();
  // The registry stand-in of tests; the database's own by default.
  void set_registry(frame::IdentityRegistry* registry) { registry_ = registry; }

  // The column lists of the read-only rule for other units.
  static QStringList identity_columns();

 protected:
  void before_read(qint64 sic_num) override;
  void person_read(bool found) override;
  void cleared() override;
  void show_panel();
  void set_durum(const QString& text);
  QPushButton* transfer_button() const { return transfer_; }
  QPushButton* pull_button() const { return pull_; }
  QLabel* tc_fault_label() const { return tc_fault_; }
  // The identity number was accepted: the check digits, unless exempt.
  virtual void tc_accepted() {}
  QLineEdit* tc_entry() const { return tc_; }

 private:
  IdentityFormDecl decl_;
  RegistryPanel panel_;
  frame::DatabaseIdentityRegistry own_registry_;
  frame::IdentityRegistry* registry_ = nullptr;
  QPushButton *transfer_ = nullptr, *pull_ = nullptr;
  QLabel *tc_fault_ = nullptr, *durum_ = nullptr, *attempt_ = nullptr;
  QLineEdit* tc_ = nullptr;
  QTabWidget* pages_ = nullptr;  // the stored record, the registry's answer
  std::vector<std::pair<QLineEdit*, const QString RegistryPanel::*>> panel_fields_;
};

}  // namespace person

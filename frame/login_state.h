#pragma once
// Who is working and what they may do: set at start-up and login, read by every screen.
#include <QDate>
#include <QString>
#include <array>
#include <memory>

#include "frame/report_state.h"
#include "platform/db/database.h"

namespace frame {

class CodeLists;  // the drop lists loaded at login

// Rights groups that the screen list gives no position of its own; they live in
// free groups of the rights string so the rights editors can grant them.
namespace rights_group {
inline constexpr int eimz = 61;
inline constexpr int kadtlp = 62;
inline constexpr int fisci_workers = 63;  // the workers' office, besides group 7
inline constexpr int yakkar_yidkar = 52;
inline constexpr int sozkar = 53;  // the contract-staff decrees
// The salary screens (m_tahak, m_sabit) have no group of their own in the
// screen list; they take free group 20.
inline constexpr int salary = 20;
inline constexpr int last = 63;
}  // namespace rights_group

// A user's rights: four flags per screen group (open, add, change, delete) and
// one flag per program. A flag allows only when it is "1"; a blank or a missing
// position refuses, so a short string never lets anyone write.
class Rights {
 public:
  static constexpr int groups = rights_group::last;
  static constexpr int programs = 254;

  Rights();
  // From the stored strings; an absent screen row gives "0000" in every group.
  static Rights from_strings(const QString* screen_rights, const QString* program_rights);

  QString group(int n) const;  // four characters, blanks where the string ended
  bool may_open(int n) const { return flag(n, 0); }
  bool may_add(int n) const { return flag(n, 1); }
  bool may_change(int n) const { return flag(n, 2); }
  bool may_delete(int n) const { return flag(n, 3); }
  bool program(int k) const;
  QChar program_flag(int k) const;

 private:
  bool flag(int n, int i) const;
  std::array<QString, groups + 1> record_;  // index 1..63
  QString program_;
};

struct LoginState {
  QString connection_text;
  int program_number = 1;
  bool photo_share_connected = false;

  QString UAD;      // user name, written as USRNAME into edited rows
  QString UAD_SOY;  // full name
  QString user_email;
  qint64 USIC_NUM = 0;
  qint64 user_main_unit = 0;
  qint64 user_sub_unit = 0;
  int user_level = 0;
  int user_program_code = 0;
  QDate DOK_TAR;
  QString client_ip;
  QString user_tc_number;

  // Signatories and the user's initialling officials.
  QString PGEN_UNV, PGEN_ADI, RYD_UNV, RYD_ADI, POL_UNV, POL_ADI, PDB_UNV, PDB_ADI;
  // The line above the approver's title, printed on the approver's behalf; blank after
  // login, set by the letter constants.
  QString P_RA = QStringLiteral("Rektör a.");
  std::array<QString, 7> PUN, PAD;  // 1..6
  QString user_number_prefix;
  // The user's letter profile (name and code); blank after login, set in the letter-constants window.
  QString PKULAD, PKUL_KOD;
  // The number line the letter constants set ("Sayı  : ..."); blank after login.
  QString PSAYI;
  // The official who signs ordinary letters; blank after login.
  QString PON_ADI, PON_UNV;
  // The entry of the letter-number list every letter window builds its number from;
  // -1 while none was picked: the user's own prefix.
  int letter_number_entry = -1;

  QString popup_menu_short, popup_menu_long, popup_menu_records;
  QString template_folder;

  Rights rights;
  std::shared_ptr<CodeLists> code_lists;
  ReportState report;

  // The administrative duty last chosen in the duty list: its unit name and duty
  // title, for the acting-duty letter.
  struct SelectedDuty {
    QString unit, title;
  } selected_admin_duty;

  // Unit 99/2 is the whole university.
  bool whole_university() const { return user_main_unit == 99 && user_sub_unit == 2; }
};

// Fills the rights from the user's phak and phprg rows.
Rights load_user_rights(db::Database& db, const QString& user_name);

// The staff a user may see, as a condition over a table's duty and cadre unit columns
// (e.g. "p." prefix for fpkad aliased p). Empty for the whole university.
QString unit_condition(const LoginState& s, db::Binds& binds, const QString& prefix = {});

// The rights checks of the add, change and delete buttons: false after showing the refusal.
bool check_add_right(const LoginState& s, int group);
bool check_change_right(const LoginState& s, int group);
bool check_delete_right(const LoginState& s, int group);

}  // namespace frame

/*
 * Turns stored rights strings into yes/no answers and the user's unit into an SQL condition.
 * load_user_rights reads the two rights rows and hands their texts to Rights::from_strings, which
 * cuts them into groups; the check functions then test one flag and show the refusal themselves.
 * Absent rows, short strings and numbers out of range all end as something other than "1", and so
 * refuse.
 */
#include "frame/login_state.h"

#include "platform/ui/prompt.h"
#include "schema/catalogue.h"

namespace frame {

Rights::Rights() {
  for (auto& g : record_) g = QStringLiteral("    ");
  program_ = QString(programs, QLatin1Char(' '));
}

Rights Rights::from_strings(const QString* screen, const QString* program) {
  Rights r;
  for (int n = 1; n <= groups; ++n) {
    if (!screen) {
      r.record_[size_t(n)] = QStringLiteral("0000");
      continue;
    }
    // Group n starts at (n - 1) * 4, so group 7 takes characters 24 to 27; where the string ends
    // earlier, blanks fill the four places.
    r.record_[size_t(n)] = screen->mid((n - 1) * 4, 4).leftJustified(4, QLatin1Char(' '));
  }
  if (program) r.program_ = program->left(programs).leftJustified(programs, QLatin1Char(' '));
  return r;
}

// The result has four characters even for a group out of range, which is what lets flag() index it
// without a length check.
QString Rights::group(int n) const {
  if (n < 1 || n > groups) return QStringLiteral("    ");
  return record_[size_t(n)];
}

bool Rights::flag(int n, int i) const { return group(n).at(i) == QLatin1Char('1'); }

QChar Rights::program_flag(int k) const {
  if (k < 1 || k > programs) return QLatin1Char(' ');
  return program_.at(k - 1);
}

bool Rights::program(int k) const { return program_flag(k) == QLatin1Char('1'); }

Rights load_user_rights(db::Database& db, const QString& user_name) {
  schema::Phak phak;
  phak.AD = user_name.trimmed();
  bool has_screen = db.get(phak) == db::status::ok;
  schema::Phprg phprg;
  phprg.AD = user_name.trimmed();
  bool has_program = db.get(phprg) == db::status::ok;
  return Rights::from_strings(has_screen ? &phak.HAK : nullptr, has_program ? &phprg.HAK : nullptr);
}

// Binds are added in step with the text, :user_alt only when the condition names it. An empty
// result adds none, and the caller then has no condition to join with AND.
QString unit_condition(const LoginState& s, db::Binds& binds, const QString& p) {
  if (s.whole_university()) return {};
  binds.emplace_back(QStringLiteral(":user_ana"), s.user_main_unit);
  if (s.user_sub_unit == 0)
    return QStringLiteral("(%1GOR_ANA = :user_ana OR %1KAD_ANA = :user_ana)").arg(p);
  binds.emplace_back(QStringLiteral(":user_alt"), s.user_sub_unit);
  return QStringLiteral("((%1GOR_ANA = :user_ana AND %1GOR_ALT = :user_alt) OR "
                        "(%1KAD_ANA = :user_ana AND %1KAD_ALT = :user_alt))")
      .arg(p);
}

static bool check(bool allowed, const char* refusal) {
  if (!allowed) ui::message(QString::fromUtf8(refusal));
  return allowed;
}

bool check_add_right(const LoginState& s, int g) { return check(s.rights.may_add(g), "Kayıt ekleme hakkınız yok.."); }
bool check_change_right(const LoginState& s, int g) {
  return check(s.rights.may_change(g), "Kayıt düzeltme hakkınız yok..");
}
bool check_delete_right(const LoginState& s, int g) {
  return check(s.rights.may_delete(g), "Kayıt silme hakkınız yok..");
}

}  // namespace frame

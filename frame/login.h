#pragma once
// The login: checking the account, and the sequence that fills the login state once it is accepted.
#include <QString>
#include <functional>

#include "frame/login_state.h"
#include "frame/open_all_tables.h"
#include "platform/db/database.h"

namespace frame {

enum class LoginOutcome {
  Stay,      // the window stays for another try
  End,       // the login ends and the program with it
  Accepted,  // go on with the success sequence
};

struct LoginCheck {
  LoginOutcome outcome = LoginOutcome::Stay;
  QStringList messages;  // shown in order, each in its own box
};

// Checks a name and password against the accounts of this program. On
// acceptance (and on a missing e-mail address) the user's fields are set in `state`.
LoginCheck check_login(db::Database& db, const QString& name, const QString& password, LoginState& state);

// The message for a user without an e-mail address.
QString missing_email_message();

// Everything after the user was accepted, up to the main window: opens the tables and
// code lists, loads the rights, the signatories, the letter initials, the popup texts,
// the client address and the user's identity number.
void complete_login(db::Database& db, LoginState& state, const ProgressFn& progress);

class Lookups;
// A signatory's title and name as the login loads them: the two texts of code row 1/25/row.
void load_signatory(Lookups& look, int row, QString& title, QString& name);

}  // namespace frame

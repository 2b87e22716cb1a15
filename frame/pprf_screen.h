#pragma once
// Letter initials: per program user (by registry number) the letter-number
// prefix and the six officials who initial the user's letters. A register
// screen on the frame; the login reads the logged-in user's row.
#include <map>
#include <memory>

#include "frame/register_frame.h"

namespace frame {

struct ScreenContext;
class CodeLists;

inline constexpr int pprf_rights_group = 50;

// What the list shows of a row's person, read with the list in one query.
struct InitialsNames {
  QString AD_SOY;   // person name
  QString HIZ_ADI;  // the duty unit's path, 30 characters
};
using InitialsNameCache = std::map<qint64, InitialsNames>;

// The rows of pprf by registry number, filling `names` for the list's columns.
std::vector<db::Record> load_initials_list(db::Database& db, const CodeLists* lists, InitialsNameCache& names,
                                           int* code = nullptr);
// The officials of kodlar 1/25 with a name, sorted by name, after a blank entry (code 0).
std::vector<Choice> initialling_officials(db::Database& db);
// The main units of the drop list, after a blank entry.
std::vector<Choice> initials_units(db::Database& db, const CodeLists* lists);

// The register's declaration; `names` is filled by its loads and read by its columns.
RegisterDecl pprf_decl(db::Database& db, const CodeLists* lists, std::shared_ptr<InitialsNameCache> names);

void pprf(ScreenContext& context);

}  // namespace frame

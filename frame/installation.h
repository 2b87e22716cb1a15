#pragma once
// Creating the schema of a new installation and the rows it cannot start without.
#include "platform/db/ddl.h"

namespace frame {

// Creates every table, key and sequence of the catalogue that is missing and seeds
// the version table. Running it again changes nothing.
db::SchemaReport install_database(db::Database& db);

}  // namespace frame

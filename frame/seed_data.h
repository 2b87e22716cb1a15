#pragma once
// The rows of the code table a new installation starts with (frame/seed/kodlar.tsv).
#include <QString>

namespace frame {
QString code_table_seed_text();
}

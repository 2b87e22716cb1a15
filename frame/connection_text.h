#pragma once
// The connection text is kept scrambled in the settings so it is not read at a glance
// (it may hold a database password). The key is a setting with a built-in default.
#include <QString>

namespace frame {

// Turns the stored text ("group/group/...", each group digits and a marker letter) back into the connection text.
QString decode_connection_string(const QString& scrambled, const QString& key = {});
// One group to one character; an unreadable group gives no character.
QString decode_connection_char(const QString& group, int position, const QString& key = {});
// The inverse, used by the administration tool.
QString encode_connection_string(const QString& plain, const QString& key = {});

// The connection text the program uses: PERSONEL_CONNECTION when set, else the settings' value.
QString configured_connection_text();

}  // namespace frame

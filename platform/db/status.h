#pragma once
// The runtime's file status codes, which screens show to the user, and the
// table of texts for them.
#include <QString>

namespace db {

namespace status {
inline constexpr int ok = 0;
inline constexpr int file_not_found = 2;  // the table does not exist
inline constexpr int access_denied = 5;
inline constexpr int end_of_data = 33;
inline constexpr int not_found = 35;
inline constexpr int file_not_open = 37;
inline constexpr int duplicate_key = 40;
inline constexpr int held_by_another = 43;
inline constexpr int transaction_active = 56;
inline constexpr int changed_by_another = 89;
inline constexpr int driver_error = 90;
}  // namespace status

// error_messages of the original: the text for a code, blank for a code without one.
QString error_message(int code);
// What a message shows for a code: its text where it has one ("Hata-43 : ..."), the number otherwise.
QString code_shown(int code);

}  // namespace db

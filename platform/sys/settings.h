#pragma once
// The installation's settings: where the original read the registry or used a
// fixed path, we read a setting. On Windows the store is the registry key the
// original used; elsewhere an ini file (PERSONEL_SETTINGS names another one).
#include <QString>
#include <QStringList>

namespace sys {

// Keys of the settings every part of the program may read.
namespace key {
inline constexpr const char* connection = "Software/Platform/ORACLE/ppdc";  // scrambled connection text
inline constexpr const char* scramble_key = "personel/scramble_key";
inline constexpr const char* photo_folder = "personel/photo_folder";
inline constexpr const char* local_photo_folder = "personel/local_photo_folder";  // the workstation's own photos; unset: photo_folder
inline constexpr const char* transfer_stamp_user = "personel/transfer_stamp_user";  // user name of rows moved by the transfer tools
inline constexpr const char* output_folder = "personel/output_folder";
inline constexpr const char* export_a = "personel/export_a";  // the diskette A: of the original
inline constexpr const char* export_c = "personel/export_c";  // drive C: of the original
inline constexpr const char* template_folder = "personel/template_folder";  // used when the code table names none
inline constexpr const char* update_program = "personel/update_program";
inline constexpr const char* share_check_folder = "personel/share_check_folder";
inline constexpr const char* share_connect_script = "personel/share_connect_script";
inline constexpr const char* drive_mapping_command = "personel/drive_mapping_command";
inline constexpr const char* share_path = "personel/share_path";
inline constexpr const char* share_account = "personel/share_account";
inline constexpr const char* share_password = "personel/share_password";
inline constexpr const char* mail_domain = "personel/mail_domain";
inline constexpr const char* salary_schema = "personel/salary_schema";
inline constexpr const char* payroll_schema = "personel/payroll_schema";
inline constexpr const char* statement_timeout = "personel/statement_timeout";  // seconds a statement of a batch pass may run
inline constexpr const char* screen_call_timeout = "personel/screen_call_timeout";  // seconds a screen's call may hold its window
inline constexpr const char* headless = "personel/headless";
inline constexpr const char* test_photo = "personel/test_photo";  // photo of the spreadsheet and letter tests
inline constexpr const char* test_letter = "personel/test_letter";  // template of the letter test
inline constexpr const char* credit_text = "personel/credit_text";  // first zone of the status bar
inline constexpr const char* registry_account = "personel/registry_account";    // account the registry function is called with
inline constexpr const char* registry_password = "personel/registry_password";  // its password; never logged or shown
inline constexpr const char* outbox_token = "personel/outbox_token";  // request token of the change outbox; never shown
inline constexpr const char* institution_id = "personel/institution_id";  // the university's id in outbox messages
inline constexpr const char* position_id = "personel/position_id";  // the receiving system's position id in duty messages
inline constexpr const char* sound_file = "personel/sound_file";  // played at the login's "Kabül" and on a drop
inline constexpr const char* senate_folder = "personel/senate_folder";  // the senate's decision documents
inline constexpr const char* word_processor = "personel/word_processor";  // the program letters open blank
inline constexpr const char* institution_code = "personel/institution_code";  // the university's code on official forms
inline constexpr const char* province_code = "personel/province_code";  // the code of the university's province
inline constexpr const char* union_dues_account = "personel/union_dues_account";  // account the union dues go to
inline constexpr const char* province_name = "personel/province_name";
inline constexpr const char* district_name = "personel/district_name";
inline constexpr const char* sgk_number_prefix = "personel/sgk_number_prefix";  // the social-security directorate's letter numbers, ending in "/"
inline constexpr const char* hitap_reference_date = "personel/hitap_reference_date";  // AYRTAR of the HITAP screen, yyyy-mm-dd
}  // namespace key

// The value of a setting, or its default for this system when unset.
QString setting(const char* key);
// Writes a setting. The store is created readable by its owner only.
bool set_setting(const char* key, const QString& value);
// The default of a key on this system (the original's value on Windows).
QString default_setting(const char* key);
// Where the settings live (a file path, or the registry key on Windows).
QString settings_location();
// True when the program must not open windows of other programs (tests, CI).
bool headless();

// A folder setting with a trailing separator, "~" expanded.
QString folder_setting(const char* key);

}  // namespace sys

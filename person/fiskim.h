#pragma once
// `fiskim`: the identity-card data of workers (table fiskim), listed, added,
// changed and deleted; a few users assign unit and title codes to the
// selected row with one key; the two-sided worker identity card is prepared
// from the edit form.
#include <QString>
#include <QStringList>
#include <memory>

#include "frame/register_frame.h"
#include "frame/screen_registry.h"
#include "platform/report/pages.h"
#include "schema/catalogue.h"

namespace person {

inline constexpr int fiskim_rights_group = 38;
// The user names allowed the quick-assign keys, separated by commas or blanks.
inline constexpr const char* quick_assign_users_key = "personel/quick_assign_users";
// The university's emblem on the card's front.
inline constexpr const char* card_emblem_key = "personel/card_emblem";

struct FiskimFilter {
  bool new_number_only = false;  // " Yeni Sicil Numarası Olanları Göster"
  bool tc_only = false;          // " TC Numarası  Olanları Göster"
};

struct FiskimInput {
  FiskimInput(db::Database& db, frame::LoginState& state) : db(db), state(state) {}
  db::Database& db;
  frame::LoginState& state;
  FiskimFilter filter;
};

// The rows in registry-number order as the options leave them; `messages`
// gets one line per row whose identity number has 2 to 10 characters.
std::vector<db::Record> fiskim_rows(db::Database& db, const FiskimFilter& f, QStringList* messages,
                                    int* code = nullptr);

frame::RegisterDecl fiskim_decl(std::shared_ptr<FiskimInput> in);

// The quick-assign keys F8 to F11.
enum class QuickAssign { cadre_place, duty_place, cadre_title, duty_title };
// A listed user who may also change the screen's rows.
bool may_quick_assign(const frame::LoginState& state);
// Writes the unit (main, sub, department) or the title code into the worker's
// row; gives the status and, on success, the row as written. Refused (-1,
// nothing written) for a user who may not.
int quick_assign(db::Database& db, const frame::LoginState& state, qint64 sic_num, QuickAssign key, int main,
                 int sub, int department, int title, schema::Fiskim* written = nullptr);

// What the card prints: option 1 " Geçici İşçi", 2 "Daimi İşçi".
struct CardTexts {
  QString title, english;
  std::vector<std::pair<QString, QString>> front;  // label and value
  QStringList back;                                // the lines under "NÜFUS KAYIT ÖRNEĞİ"
};
CardTexts fiskim_card_texts(const schema::Fiskim& row, int option, const QString& blood_group_text);
// Front and back, one page each.
report::Pages fiskim_card(const CardTexts& texts, qint64 sic_num);

void fiskim(frame::ScreenContext& context, qint64 sic_num = 0);

}  // namespace person

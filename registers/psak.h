#pragma once
// `psak` (198): disabled members of staff and disabled relatives of staff,
// with the medical report and the letter that reported it.
#include <QDate>
#include <QDialog>
#include <QPointer>
#include <memory>

#include "person/person_register.h"

namespace registers {

inline constexpr int psak_rights_group = 41;

struct PsakFilter {
  qint64 sic_num = 0;
  QString name;          // the disabled person's name begins with it; replaces the number
  int relation = 0;      // YAK_DER; 0: every relation
  bool working_only = true;    // "Çalışan personeli göster"
  bool left_between = false;   // "Tarihler arasında ayrılanları göster"
  QDate from, to;
};

// "İlk tarih ikinciden küçük olması gerekir.." for a turned-round range that is ticked.
QString psak_range_refusal(const PsakFilter& f);

// The list in one statement: the leaving events of the range are looked up in it, not per member.
std::vector<person::PersonRow> psak_rows(db::Database& db, const frame::LoginState& state, const PsakFilter& f,
                                         int* code = nullptr);

struct PsakInput : person::PersonListState {
  using PersonListState::PersonListState;
  PsakFilter filter;
  QPointer<QDialog> form;  // the edit form while it is open

  // The member of a row; the list asks for every column of a row in turn, so
  // the member found last is asked first.
  const person::PersonColumns& member(const db::Record& row);
  std::vector<db::Record> fill(std::vector<person::PersonRow> rows);

 private:
  qint64 last_sic_ = -1;
  const person::PersonColumns* last_ = nullptr;
};

frame::RegisterDecl psak_decl(std::shared_ptr<PsakInput> input);

// "ÖZÜRLÜ PERSONEL LİSTESİ": the rows as the list shows them.
sheet::ListExport psak_sheet(PsakInput& input, const std::vector<db::Record>& rows, const QDate& today);

void psak(frame::ScreenContext& context);

}  // namespace registers

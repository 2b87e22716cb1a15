#pragma once
// The "Dr." rule of the faculty cards in its set-wise form: a person whose
// education rows hold a doctor's level (frame::education::doctor_levels) gets
// "Dr." after the title. The test is a column of the find's own statement, so
// a find of any size reads the education of all its rows at once.
#include <QString>

#include "platform/db/database.h"

namespace cards {

// 1 when the person of `sic_column` (a column of the outer statement) has an
// education row of a doctor's level, else 0; its levels are bound by doctor_binds.
QString doctor_column(db::Database& db, const QString& sic_column);
void add_doctor_binds(db::Binds& binds);

// The note the windows that apply the rule show.
inline const QString doctor_note = QStringLiteral(
    "** Personelin eğitim bilgileri içinde doktora, tıpta uzmanlık, 6 yıllık fakülte mevcut ise unvana Dr. eklenir...");

}  // namespace cards

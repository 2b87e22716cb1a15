#pragma once
// The education levels of code list 1/2 (fegi.EGI_KOD), named once for the
// program's checks and for the synthetic university that writes them.
#include <QString>
#include <array>

#include "platform/db/null_order.h"

namespace frame::education {

inline constexpr int primary = 1;              // İlkokul
inline constexpr int middle = 2;               // Ortaokul
inline constexpr int primary_eight_year = 3;   // İlköğretim
inline constexpr int high = 4;                 // Lise
inline constexpr int vocational_high = 5;      // Meslek lisesi
inline constexpr int associate = 6;            // Ön lisans (2 yıllık)
inline constexpr int college = 7;              // Yüksekokul (3 yıllık)
inline constexpr int bachelor = 8;             // Lisans (4 yıllık)
inline constexpr int bachelor_five_year = 9;   // Lisans (5 yıllık)
inline constexpr int dentistry_veterinary = 10;
inline constexpr int medicine = 11;            // Tıp fakültesi
inline constexpr int master_without_thesis = 12;
inline constexpr int medical_speciality = 13;  // Tıpta uzmanlık
inline constexpr int master = 14;              // Yüksek lisans (tezli)
inline constexpr int doctorate = 15;
inline constexpr int art_proficiency = 16;     // Sanatta yeterlik
inline constexpr int associate_professorship = 17;  // Doçentlik
inline constexpr int professorship = 18;

// The levels that put " Dr." after a title.
inline constexpr std::array<int, 3> doctor_levels = {medicine, medical_speciality, doctorate};

// The order of a person's education rows by graduation over the fegi columns
// of `alias`, the latest last: an unfinished row (no end date) ended on day 0,
// so it comes before every dated row and is the latest only when the person has
// no dated row. The last row read is the person's latest education.
// An empty `alias` names the column alone.
inline QString end_date_column(const QString& alias) {
  return alias.isEmpty() ? QStringLiteral("BIT_TAR") : alias + QStringLiteral(".BIT_TAR");
}
inline QString graduation_order(const QString& alias = {}) { return db::ascending(end_date_column(alias)); }

// The same order with the latest first.
inline QString latest_first_order(const QString& alias = {}) { return db::descending(end_date_column(alias)); }

// A scalar subquery: the level code of the latest education of the person whose
// registry number is `sic_column`, NULL when the person has no education row.
inline QString latest_education_code(const QString& fegi_table, const QString& sic_column) {
  return QStringLiteral("(SELECT x.EGI_KOD FROM %1 x WHERE x.SIC_NUM = %2 ORDER BY %3 LIMIT 1)")
      .arg(fegi_table, sic_column, latest_first_order(QStringLiteral("x")));
}

}  // namespace frame::education

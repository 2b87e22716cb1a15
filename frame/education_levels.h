#pragma once
// The education levels of code list 1/2 (fegi.EGI_KOD), named once for the
// program's checks and for the synthetic university that writes them.
#include <QString>
#include <array>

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

// The order of a person's education rows by graduation, the latest last, over
// the fegi columns of `alias`: rows without a date come after the dated ones,
// as the original's database returns them.
inline QString graduation_order(const QString& alias) {
  return QStringLiteral("CASE WHEN %1.BIT_TAR IS NULL THEN 1 ELSE 0 END, %1.BIT_TAR").arg(alias);
}

}  // namespace frame::education

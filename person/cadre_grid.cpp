/*
 * Lays the fields of the cadre forms on one grid, row by row. The constant tables hold each row's
 * labels and column names, and PersonForm makes the entries for those columns. The shared `row`
 * cursor says where the next block goes: the row methods start there and move it past what they
 * laid, so the order of calls is the order on screen. unit_names alone looks back, at the rows
 * units has just filled.
 */
#include "person/cadre_grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include "frame/code_lists.h"
#include "person/person_form.h"
#include "person/title_drop.h"

namespace person {

namespace {

struct DateRow {
  const char* label;
  const char* column;
};
// Indexed by CadreDate, so this order must match the enum's; a swap would put a label over another
// date's column without any error.
constexpr DateRow date_rows[] = {{"Memur. Gir. Tar", "MEM_TAR"}, {"Kad. Alış Tar", "KAD_TAR"},
                                 {"Asa. Alış.Tarihi", "ASA_TAR"}, {"Üniv. Gir. Tar", "UNI_TAR"},
                                 {"Ünv Alış Tar", "UNV_TAR"},     {"Gör.Sür.Son. Tar", "SON_TAR"}};

struct TrackRow {
  const char* label;
  const char* degree;
  const char* step;
  const char* date;
  const char* indicator;
};
// Indexed by PayTrack: ODE, KAZ, EME.
constexpr TrackRow track_rows[] = {{"Görev Aylığı", "ODE_DER", "ODE_KAD", "ODE_TAR", "ODE_GOS"},
                                   {"Kaz. Hak.Aylığı", "KAZ_DER", "KAZ_KAD", "KAZ_TAR", "KHA_GOS"},
                                   {"Emekliliğe. Esas", "EME_DER", "EME_KAD", "EME_TAR", "EME_GOS"}};

struct UnitRow {
  const char* label;
  const char* prefix;
};
// units and unit_names both walk this table, so a name lands beside the entries with the same
// prefix.
constexpr UnitRow unit_rows[] = {{"Kadro Birimi", "KAD"}, {"Görev Birimi", "GOR"}, {"Eski Birim", "ESK"}};

}  // namespace

void CadreGrid::label(const QString& text, int r, int c) { grid_->addWidget(new QLabel(text, box_), r, c); }

std::vector<std::pair<QComboBox*, QLineEdit*>> CadreGrid::titles(std::initializer_list<CadreTitle> rows,
                                                                 const frame::CodeLists* lists) {
  std::vector<std::pair<QComboBox*, QLineEdit*>> out;
  for (const CadreTitle& t : rows) {
    const QString c = QString::fromLatin1(t.column);
    label(QString::fromUtf8(t.label), row, 0);
    QLineEdit* code = t.text ? form_.text_entry(c, 5) : form_.number_entry(c, 4);
    grid_->addWidget(code, row, 1);
    auto* drop = new QComboBox(box_);
    drop->setObjectName(c + QStringLiteral("_ADI"));
    // Without code lists the drop list gets a null list, while the code entry is still made and
    // tied.
    fill_title_drop(drop, lists ? (t.all_titles ? &lists->UNVTUMQ : &lists->UNVQ) : nullptr);
    tie_title_drop(drop, code);
    out.emplace_back(drop, code);
    grid_->addWidget(drop, row, 2, 1, 3);
    ++row;
  }
  return out;
}

void CadreGrid::dates(const std::array<CadreDate, 6>& order) {
  for (int i = 0; i < 6; ++i) {
    const DateRow& d = date_rows[int(order[i])];
    // Label and entry take two columns: i = 4 gives the second row, columns 2 and 3.
    label(QString::fromUtf8(d.label), row + i / 3, (i % 3) * 2);
    grid_->addWidget(form_.date_entry(QString::fromLatin1(d.column)), row + i / 3, (i % 3) * 2 + 1);
  }
  row += 2;
}

void CadreGrid::pay_tracks(std::initializer_list<PayTrack> order, bool indicators) {
  for (PayTrack k : order) {
    const TrackRow& t = track_rows[int(k)];
    label(QString::fromUtf8(t.label), row, 0);
    grid_->addWidget(form_.number_entry(QString::fromLatin1(t.degree), 2), row, 1);
    grid_->addWidget(form_.number_entry(QString::fromLatin1(t.step), 2), row, 2);
    grid_->addWidget(form_.date_entry(QString::fromLatin1(t.date)), row, 3);
    if (indicators) grid_->addWidget(form_.number_entry(QString::fromLatin1(t.indicator), 5), row, 4);
    ++row;
  }
}

int CadreGrid::seniority() {
  label(QStringLiteral("Kıdem (G/A/Y)"), row, 0);
  grid_->addWidget(form_.number_entry(QStringLiteral("SIG_GUN"), 2), row, 1);
  grid_->addWidget(form_.number_entry(QStringLiteral("SIG_AY"), 2), row, 2);
  grid_->addWidget(form_.number_entry(QStringLiteral("SIG_YIL"), 2), row, 3);
  // Returns the row just used, then steps past it: laid on row 7, it returns 7 and leaves `row` at
  // 8.
  return row++;
}

std::array<QLineEdit*, 3> CadreGrid::units() {
  std::array<QLineEdit*, 3> mains{};
  for (int u = 0; u < 3; ++u) {
    label(QString::fromUtf8(unit_rows[u].label), row, 0);
    const QString p = QString::fromLatin1(unit_rows[u].prefix);
    mains[u] = form_.number_entry(p + QStringLiteral("_ANA"), 3);
    grid_->addWidget(mains[u], row, 1);
    grid_->addWidget(form_.number_entry(p + QStringLiteral("_ALT"), 3), row, 2);
    grid_->addWidget(form_.number_entry(p + QStringLiteral("_ABD"), 3), row, 3);
    ++row;
  }
  return mains;
}

// Must directly follow units: it counts three rows back from `row`. Units laid on rows 5 to 7
// leave `row` at 8, and 8 - 3 + u finds them again.
void CadreGrid::unit_names(const std::array<QLabel**, 3>& names, int span) {
  for (int u = 0; u < 3; ++u) {
    auto* name = new QLabel(box_);
    name->setObjectName(QString::fromLatin1(unit_rows[u].prefix) + QStringLiteral("_ADI"));
    grid_->addWidget(name, row - 3 + u, 4, 1, span);
    *names[u] = name;
  }
}

}  // namespace person

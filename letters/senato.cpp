/*
 * Lists the word-processor files of a configured folder and opens a chosen one as a numbered,
 * landscape copy in the output folder. The window reads the folder once, when it is built, and
 * keeps the entries in the order of the rows it hands to the list. A double click or the open
 * button maps the row back to its entry, and the copy is made from that entry's full name.
 */
#include "letters/senato.h"

#include <QBoxLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <algorithm>

#include "platform/letter/letter.h"
#include "platform/sys/settings.h"
#include "platform/text/turkish.h"
#include "platform/ui/list_box.h"
#include "platform/ui/output.h"
#include "platform/ui/screen.h"
#include "platform/text/pictures.h"

namespace letters {

namespace {

// Combines the flags into one number that also serves as the first sort key. A read-only file
// gives 0x20 | 0x01 = 0x21 and a hidden folder 0x10 | 0x02 = 0x12.
int attribute_byte(const QFileInfo& f) {
  int a = f.isDir() ? 0x10 : 0x20;
  // The owner's write bit from the listing's own file status, not a question to the system per file.
  if (!f.permission(QFileDevice::WriteOwner)) a |= 0x01;
  if (f.isHidden()) a |= 0x02;
  return a;
}

}  // namespace

std::vector<SenateEntry> senate_entries(const QString& folder) {
  std::vector<SenateEntry> out;
  QDir dir(folder);
  // An empty path would make QDir stand for the working directory, so it is turned away before the
  // listing.
  if (folder.isEmpty() || !dir.exists()) return out;
  const QFileInfoList found =
      dir.entryInfoList({QStringLiteral("*.doc"), QStringLiteral("*.docx")},
                        QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort);
  out.reserve(size_t(found.size()));
  for (const QFileInfo& f : found) out.push_back({f.fileName(), f.lastModified(), f.isDir() ? 0 : f.size(), attribute_byte(f)});
  std::vector<QString> names;
  names.reserve(out.size());
  for (const auto& e : out) names.push_back(e.name);
  // Ranks are worked out once for the whole list, so the sort compares plain integers instead of
  // collating two names at each step.
  const std::vector<int> rank = text::turkish_ranks(names);
  std::vector<size_t> order(out.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts positions rather than entries, because rank is indexed by the original position and
  // would no longer match if the entries moved. Folders (0x10) come before plain files (0x20), and
  // read-only files (0x21) follow the plain ones.
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (out[a].attributes != out[b].attributes) return out[a].attributes < out[b].attributes;
    return rank[a] < rank[b];
  });
  std::vector<SenateEntry> sorted;
  sorted.reserve(out.size());
  for (size_t i : order) sorted.push_back(std::move(out[i]));
  return sorted;
}

QString senate_copy(const QString& folder, const QString& name, const QString& output_folder) {
  const QFileInfo source(QDir(folder).filePath(name));
  // Only a file of the listed folder itself, never a path a name could lead elsewhere.
  if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || !source.isFile()) return {};
  if (!QDir().mkpath(output_folder)) return {};
  // completeBaseName keeps inner dots: "karar.2020.docx" becomes "karar.2020-1.docx", then
  // "karar.2020-2.docx" if the first is taken.
  const QString base = source.completeBaseName(), suffix = source.suffix();
  // Tries the numbers 1 to 9999 and gives an empty path when all are taken. A copy that fails ends
  // the search at once; it does not move on to the next number.
  for (int n = 1; n < 10000; ++n) {
    const QString target = QDir(output_folder).filePath(QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(suffix));
    if (QFileInfo::exists(target)) continue;
    if (!QFile::copy(source.filePath(), target)) return {};
    // The copy is the user's new document: writable by its owner only.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Decisions are read across the page, whichever of the two names the document bears.
    // A file the turn cannot read as a package (the old binary format) opens as it came.
    letter::make_landscape(target);
    return target;
  }
  return {};
}

namespace {

class SenateScreen : public ui::Screen {
 public:
  SenateScreen(QWidget* parent) : ui::Screen(QStringLiteral("     SENATO KARARLARI (senato)"), parent) {
    folder_ = sys::folder_setting(sys::key::senate_folder);
    auto* layout = new QVBoxLayout(this);
    list_ = new ui::ListBox(this);
    list_->setObjectName(QStringLiteral("DIZINLISTE"));
    QFont f = list_->font();
    f.setFamily(QStringLiteral("Arial"));
    list_->setFont(f);
    list_->list()->set_columns({ui::column(QStringLiteral("   DIZIN ADI"), 20), ui::column(QStringLiteral("   TARIH"), 10),
                                ui::column(QStringLiteral("  SAAT"), 8), ui::column(QStringLiteral("  BOYUT"), 11, Qt::AlignRight)});
    layout->addWidget(list_, 1);
    auto* buttons = new QHBoxLayout;
    auto* open = make_button(QStringLiteral("BAC"), QStringLiteral("Dosyayı Aç"));
    auto* quit = make_button(QStringLiteral("BCIKIS"), QStringLiteral("Çıkış"));
    buttons->addWidget(open);
    buttons->addStretch(1);
    buttons->addWidget(quit);
    layout->addLayout(buttons);
    connect(open, &QPushButton::clicked, this, &SenateScreen::open_chosen);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &ui::ListBox::row_activated, this, [this](int) { open_chosen(); });

    // The index of an entry here is the id of its row in the list, so entries_ must not be
    // reordered or reloaded without setting the rows again.
    entries_ = senate_entries(folder_);
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    std::vector<QVariantList> rows;
    rows.reserve(entries_.size());
    // The name is cut to 20 characters for display alone; opening uses the full name kept in
    // entries_. Sizes get Turkish digit grouping, so 12345 shows as "12.345", and folders show 0.
    for (const auto& e : entries_)
      rows.push_back({e.name.left(20), text::day_month_year(e.changed.date()),
                      e.changed.time().toString(QStringLiteral("HH:mm:ss")), turkish.toString(e.size)});
    list_->list()->set_rows(std::move(rows));
    resize(520, 460);
  }

 private:
  // Goes from the visible row to its id and from there to the entry, so it does not rely on the
  // display order. A folder that matched the name filter can be chosen, but senate_copy returns an
  // empty path for it and nothing opens.
  void open_chosen() {
    const int row = list_->current_row();
    if (row < 0) return;
    const int id = list_->list()->row_id(row);
    if (id < 0 || id >= int(entries_.size())) return;
    const QString copy = senate_copy(folder_, entries_[size_t(id)].name, sys::folder_setting(sys::key::output_folder));
    if (!copy.isEmpty()) ui::open_output(copy);
  }

  QString folder_;
  ui::ListBox* list_ = nullptr;
  std::vector<SenateEntry> entries_;
};

}  // namespace

void senato(QWidget* parent) {
  SenateScreen s(parent);
  s.exec();
}

}  // namespace letters

/*
 * Lists the entries of a local photo folder, looks up the persons whose registry numbers start the
 * file names, and shows the pictures in a person list screen. The search callback keeps the folder
 * in a shared PhotoView and turns the result of folder_photos into list rows; moving through the
 * list or activating a row then reads a picture from that same folder. The database is asked at
 * most once per search, for names only. The widget pointers in PhotoView are filled while the
 * window is built, so the callbacks depend on that being finished before the screen runs.
 */
#include "exchange/photo_folder.h"

#include <QBoxLayout>
#include <QDirIterator>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/lookups.h"
#include "person/person_list_frame.h"
#include "platform/sys/settings.h"
#include "platform/text/text_utils.h"
#include "platform/ui/photo.h"
#include "schema/catalogue.h"

namespace exchange {

// Callers join a file name straight onto this result, so the folder has to end in its own
// separator.
QString local_photo_folder() {
  const QString own = sys::folder_setting(sys::key::local_photo_folder);
  return own.isEmpty() ? sys::folder_setting(sys::key::photo_folder) : own;
}

qint64 number_in_file_name(const QString& name) {
  // At most 12 digits are taken, which a qint64 holds without overflow. isDigit also accepts
  // digits of other scripts, so the limit of 128 keeps the prefix to plain 0 to 9.
  qsizetype n = 0;
  while (n < name.size() && n < 12 && name[n].isDigit() && name[n].unicode() < 128) ++n;
  return n == 0 ? 0 : name.left(n).toLongLong();
}

std::vector<FolderPhoto> folder_photos(db::Database& db, const QString& folder, int* code) {
  std::vector<FolderPhoto> out;
  // Set first, so that the early return for a folder without numbered files still reports success.
  if (code) *code = db::status::ok;
  // Subfolders, hidden and system entries come too; a subfolder passes the same name test as a
  // file and is listed with size 0. No sorting is asked for.
  QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  while (it.hasNext() && int(out.size()) < folder_photo_limit) {
    it.next();
    const QFileInfo info = it.fileInfo();
    const QString name = text::clip_blanks(info.fileName());
    // Skipped names do not count towards the limit. "1234.JPG" has 8 characters and is left out,
    // "12345.JPG" has 9 and is kept.
    if (name.size() <= 8) continue;
    out.push_back({name, number_in_file_name(name), info.isFile() ? info.size() : 0, QStringLiteral("---")});
  }
  std::vector<qint64> numbers;
  for (const FolderPhoto& p : out)
    if (p.sic_num > 0) numbers.push_back(p.sic_num);
  // Without a number there is nobody to look up, and the rows keep the "---" they were given
  // above.
  if (numbers.empty()) return out;
  QHash<qint64, QString> names;
  db::Cursor c = db.query(QStringLiteral("SELECT SIC_NUM, PER_ADI, SOY_ADI FROM %1 WHERE %2")
                              .arg(db.table_ref(schema::Pnk::def()),
                                   db.one_of(QStringLiteral("SIC_NUM"), QStringLiteral(":numbers"))),
                          {{QStringLiteral(":numbers"), db.number_set(numbers)}});
  int st;
  while ((st = c.next()) == db::status::ok) names.insert(c.int_at(0), frame::person_full_name(c.text_at(1, 50), c.text_at(2, 50)));
  // Reaching the end of the data is the normal finish; a different status goes to the caller,
  // while the rows are still returned with the names read so far.
  if (code && st != db::status::end_of_data) *code = st;
  for (FolderPhoto& p : out) p.name_of_person = names.value(p.sic_num, QStringLiteral("---"));
  return out;
}

namespace {

struct PhotoView {
  ui::PhotoControl* folder_picture = nullptr;
  QLineEdit* sic_num = nullptr;
  QLineEdit* name = nullptr;
  QString folder;
};

// A click shows the system's photo of the row's number from the folder.
void show_numbered(PhotoView& v, const person::PersonListRow* row) {
  if (!row) {
    v.folder_picture->clear_photo();
    return;
  }
  // The picture is looked up by the padded registry number, not by the row's own file name. Both
  // spellings of the extension are tried because a file system may tell them apart.
  const QString base = v.folder + frame::pad_registry_number(row->sic_num);
  if (!v.folder_picture->show_file(base + QStringLiteral(".JPG"))) v.folder_picture->show_file(base + QStringLiteral(".jpg"));
}

QGroupBox* picture_box(QWidget* parent, const QString& caption, const QString& name, ui::PhotoControl** control) {
  auto* box = new QGroupBox(caption, parent);
  auto* l = new QVBoxLayout(box);
  *control = new ui::PhotoControl(box);
  (*control)->setObjectName(name);
  (*control)->setMinimumSize(120, 160);
  l->addWidget(*control);
  return box;
}

}  // namespace

// The view is shared because the search, activation, row change and button callbacks all hold it.
void pfoto(frame::ScreenContext& context) {
  auto view = std::make_shared<PhotoView>();
  person::PersonListDecl decl;
  decl.title = QStringLiteral("RESİM KAYDI ( Klasörden Oracle a foto aktarımı )  (pfoto)");
  decl.list_name = QStringLiteral("KIMLIKLISTE");
  using ui::column;
  decl.columns = {{column(" No", 13)}, {column("sicil", 7, Qt::AlignRight)}, {column("size", 9, Qt::AlignRight)},
                  {column("X", 1)}, {column("  AD - SOYAD", 30)}};
  decl.find_label = QStringLiteral("BDIZIN");
  decl.find_text = QStringLiteral("Dizinle");
  decl.count_caption = [](const std::vector<person::PersonListRow>&) { return QStringLiteral("Dizinle"); };
  decl.photo = false;
  decl.person_popup = false;
  decl.popup = [](person::PersonListScreen&, int, const QPoint&) {};
  decl.legend = {QStringLiteral("*** Program vesika klasöründeki resimleri falb dosyasına kaydeder.")};
  // The folder is read anew at each search and kept, so the pictures come from the folder the rows
  // were listed from. The five values follow the order of the columns above; activation relies on
  // 0 being the file name and 4 the person's name.
  decl.search = [view](person::PersonListScreen& screen, int* code) {
    std::vector<person::PersonListRow> out;
    view->folder = local_photo_folder();
    for (const FolderPhoto& p : folder_photos(screen.context().db, view->folder, code))
      out.push_back({p.sic_num, {p.name, p.sic_num, p.size, QString(), p.name_of_person}});
    return out;
  };
  // Activation shows the very file of the row, whereas a row change goes through show_numbered and
  // the number.
  decl.activated = [view](person::PersonListScreen& screen, int row) {
    const person::PersonListRow* r = screen.row_at(row);
    if (!r) return;
    view->folder_picture->show_file(view->folder + r->values[0].toString());
    view->sic_num->setText(QString::number(r->sic_num));
    view->name->setText(r->values[4].toString().left(30));
  };
  decl.size = QSize(900, 600);
  person::PersonListScreen screen(decl, context, context.parent);
  auto* top = new QHBoxLayout;
  ui::PhotoControl* oracle = nullptr;
  top->addWidget(picture_box(&screen, QStringLiteral("KLASÖR RESİM"), QStringLiteral("RESIM1"), &view->folder_picture));
  top->addWidget(picture_box(&screen, QStringLiteral("ORACLE"), QStringLiteral("RESIM2"), &oracle));
  auto* fields = new QVBoxLayout;
  auto* number_row = new QHBoxLayout;
  number_row->addWidget(new QLabel(QStringLiteral("Sicil Numarasi ... :"), &screen));
  view->sic_num = new QLineEdit(&screen);
  view->sic_num->setObjectName(QStringLiteral("SIC_NUM"));
  view->sic_num->setReadOnly(true);
  view->sic_num->setMaximumWidth(90);
  number_row->addWidget(view->sic_num);
  number_row->addStretch(1);
  fields->addLayout(number_row);
  view->name = new QLineEdit(&screen);
  view->name->setObjectName(QStringLiteral("AD_SOY"));
  view->name->setReadOnly(true);
  view->name->setMaxLength(30);
  fields->addWidget(view->name);
  fields->addStretch(1);
  top->addLayout(fields, 1);
  screen.filter_area()->addLayout(top);
  QObject::connect(screen.list(), &ui::ListBox::current_row_changed, &screen,
                   [view, &screen](int row) { show_numbered(*view, screen.row_at(row)); });
  // This button runs the same display as a row change, for the selected row.
  screen.add_button(QStringLiteral("BKAYDET"), QStringLiteral("Resmi Kaydet"),
                    [view, &screen] { show_numbered(*view, screen.selected()); });
  // Nothing is stored or deleted from here: the two buttons stay, but cannot be pressed.
  screen.add_button(QStringLiteral("BSIL"), QStringLiteral("Resmi Sil"), [] {})->setEnabled(false);
  screen.add_button(QStringLiteral("BYENI"), QStringLiteral("Yeni Resim"), [] {})->setEnabled(false);
  screen.exec();
}

}  // namespace exchange

#include "frame/giris.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFormLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>

#include "frame/login.h"
#include "frame/anamenu.h"
#include "frame/photo_test.h"
#include "platform/sys/settings.h"
#include "platform/ui/prompt.h"
#include "platform/ui/sound.h"

namespace frame {

namespace {
const char* logo_file = "Velmora44.jpg";

// A share is configured when the installation names its path or a command that connects it.
bool photo_share_configured() {
  return !sys::setting(sys::key::share_path).trimmed().isEmpty() ||
         !sys::setting(sys::key::share_connect_script).trimmed().isEmpty();
}

bool load_logo(QLabel* target) {
  QImage img(sys::folder_setting(sys::key::share_check_folder) + QString::fromLatin1(logo_file));
  if (img.isNull()) return false;
  target->setPixmap(QPixmap::fromImage(img.scaledToHeight(72, Qt::SmoothTransformation)));
  return true;
}

// Runs a configured command and waits for it; nothing runs when the setting is empty.
void run_setting_command(const char* key, const QString& password = {}) {
  QString command = sys::setting(key).trimmed();
  if (command.isEmpty()) return;
  QStringList args = QProcess::splitCommand(command);
  if (args.isEmpty()) return;
  QString program = args.takeFirst();
  if (qstrcmp(key, sys::key::drive_mapping_command) == 0) {
    QString path = sys::setting(sys::key::share_path);
    QString account = sys::setting(sys::key::share_account);
    if (path.isEmpty()) return;
    args << path;
    if (!account.isEmpty()) args << QStringLiteral("/user:") + account << QStringLiteral("*");
  }
  QProcess p;
  p.start(program, args);
  if (!p.waitForStarted(5000)) return;
  // The password goes to the command's prompt, never onto its command line.
  if (!password.isEmpty()) p.write((password + QStringLiteral("\r\n")).toLocal8Bit());
  p.closeWriteChannel();
  p.waitForFinished(30000);
}
}  // namespace

Giris::Giris(db::Database& db, LoginState& state, MainWindowFn main_window, QWidget* parent)
    : ui::Screen(QStringLiteral("      VELMORA ÜNİVERSİTESİ PERSONEL SİSTEMİ"), parent),
      db_(db),
      state_(state),
      main_window_(std::move(main_window)) {
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* form = new QFormLayout;
  name_ = new QLineEdit(this);
  name_->setObjectName(QStringLiteral("AD"));
  name_->setMaxLength(10);
  password_ = new QLineEdit(this);
  password_->setObjectName(QStringLiteral("PAS"));
  password_->setEchoMode(QLineEdit::Password);
  password_->setMaxLength(32);
  form->addRow(QStringLiteral("Adınızı Giriniz ...."), name_);
  form->addRow(QStringLiteral("Şifreniz ..............."), password_);
  top->addLayout(form, 1);
  logo_ = new QLabel(this);
  logo_->setObjectName(QStringLiteral("RESO"));
  logo_->setMinimumSize(72, 72);
  logo_->setAlignment(Qt::AlignCenter);
  top->addWidget(logo_);
  layout->addLayout(top);

  auto* ok = add_accept_row(layout, QStringLiteral("Kabül"), QStringLiteral("İptal"));

  share_ = new QLabel(this);
  share_->setObjectName(QStringLiteral("MSJ"));
  layout->addWidget(share_);

  progress_area_ = new QWidget(this);
  auto* pl = new QVBoxLayout(progress_area_);
  pl->setContentsMargins(0, 0, 0, 0);
  auto* wait = new QLabel(QStringLiteral("Lütfen Bekleyiniz......"), progress_area_);
  wait->setObjectName(QStringLiteral("STRING3"));
  progress_text_ = new QLabel(progress_area_);
  progress_text_->setObjectName(QStringLiteral("FD"));
  progress_ = new QProgressBar(progress_area_);
  progress_->setObjectName(QStringLiteral("PB"));
  progress_->setRange(0, 20);
  progress_->setTextVisible(false);
  pl->addWidget(wait);
  pl->addWidget(progress_text_);
  pl->addWidget(progress_);
  layout->addWidget(progress_area_);
  progress_area_->hide();  // shown once a user is accepted

  connect(ok, &QPushButton::clicked, this, &Giris::accept_pressed);
  // A hidden check of the spreadsheet side, as on the old login window; it takes no part in the login.
  auto* sheet_test = make_button(QStringLiteral("BEXCELTEST"), QStringLiteral("Excel"));
  sheet_test->hide();
  connect(sheet_test, &QPushButton::clicked, this, [] {
    sheet::SaveResult r = excel_photo_test(excel_photo_test_file());
    if (!r.ok()) ui::message(r.error);
  });
  setMinimumWidth(460);
  check_photo_share();
  name_->setFocus();
}

void Giris::check_photo_share() {
  state_.photo_share_connected = false;
  if (load_logo(logo_)) {
    state_.photo_share_connected = true;
    return;
  }
  // Without a share to reach there is nothing to connect to and nothing to
  // report: photos then come from a local folder, and the logo box goes.
  if (!photo_share_configured()) {
    logo_->hide();
    return;
  }
  run_setting_command(sys::key::share_connect_script);
  run_setting_command(sys::key::drive_mapping_command, sys::setting(sys::key::share_password));
  if (load_logo(logo_)) {
    share_->setText(QStringLiteral("Ağ bağlantısı kuruldu."));
    state_.photo_share_connected = true;
  } else {
    share_->setText(QStringLiteral("Hata..Ağa bağlanılamadı."));
  }
}

void Giris::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_E && e->modifiers() == (Qt::ControlModifier | Qt::AltModifier)) {
    update();
    return;
  }
  if (e->key() == Qt::Key_W && e->modifiers() == (Qt::ControlModifier | Qt::AltModifier)) {
    // The letter side's check: the template folder of the code table, as the letters find it.
    const letter::Result r = word_photo_test(load_installation_places(db_).template_folder, excel_photo_test_file());
    if (!r.ok()) ui::message(r.error);
    return;
  }
  ui::Screen::keyPressEvent(e);
}

void Giris::accept_pressed() {
  // The checks start once the sound has played, as users of the old window knew it.
  ui::play_sound(sys::setting(sys::key::sound_file), true);
  LoginCheck check = check_login(db_, name_->text(), password_->text(), state_);
  for (const QString& m : check.messages) ui::message(m);
  if (check.outcome == LoginOutcome::Stay) return;
  if (check.outcome == LoginOutcome::End) {
    reject();
    return;
  }
  accepted_ = true;
  password_->clear();
  progress_area_->show();
  adjustSize();
  complete_login(db_, state_, [this](const QString& text, int value) {
    progress_text_->setText(text);
    progress_->setValue(value);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  setEnabled(false);  // stays underneath without handling events
  ScreenContext context{db_, state_, this};
  if (main_window_) {
    main_window_(context);
  } else {
    ui::message(QStringLiteral("Giriş yapıldı: ") + state_.UAD_SOY + QStringLiteral(" (") + state_.UAD +
                QStringLiteral(")"));
  }
  accept();
}

int giris(db::Database& db, LoginState& state, const MainWindowFn& main_window) {
  Giris window(db, state, main_window);
  window.exec();
  return 0;
}

}  // namespace frame

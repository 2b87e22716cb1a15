#pragma once
// The login window.
#include <QString>
#include <functional>
#include <memory>

#include "frame/login_state.h"
#include "frame/screen_registry.h"
#include "platform/db/database.h"
#include "platform/ui/screen.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QWidget;

namespace frame {

// What runs once the login is complete (the main window); returns when it closes.
using MainWindowFn = std::function<void(ScreenContext&)>;

class Giris : public ui::Screen {
  Q_OBJECT
 public:
  Giris(db::Database& db, LoginState& state, MainWindowFn main_window, QWidget* parent = nullptr);
  bool accepted_user() const { return accepted_; }

  void check_photo_share();
  void accept_pressed();

 protected:
  void keyPressEvent(QKeyEvent* e) override;

 private:
  db::Database& db_;
  LoginState& state_;
  MainWindowFn main_window_;
  QLineEdit* name_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLabel* logo_ = nullptr;
  QLabel* share_ = nullptr;
  QWidget* progress_area_ = nullptr;
  QLabel* progress_text_ = nullptr;
  QProgressBar* progress_ = nullptr;
  bool accepted_ = false;
};

// The login procedure: returns when the main window has closed or the login ended.
int giris(db::Database& db, LoginState& state, const MainWindowFn& main_window);

}  // namespace frame

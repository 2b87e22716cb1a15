/*
 * Plays a short wave file, either in the background or holding the caller until it has ended.
 * play_sound hands the request to an installed test player if there is one; otherwise it does
 * nothing in a headless run, for a path that leads to no file, or without an audio output.
 * play_file creates the effect, and clean_up_after_playing then takes it over and has it delete
 * itself once it stops or fails.
 */
#include "platform/ui/sound.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include "platform/sys/settings.h"

namespace ui {

namespace {

std::function<void(const QString&, bool)>& test_player() {
  static std::function<void(const QString&, bool)> p;
  return p;
}

// The path as given wins over the one with the extension: "ding" gives "ding" when that file
// exists, else "ding.wav". Directories do not count, and an empty result means there is nothing to
// play.
QString existing_file(const QString& path) {
  if (path.trimmed().isEmpty()) return {};
  for (const QString& candidate : {path, path + QStringLiteral(".wav")})
    if (QFileInfo(candidate).isFile()) return candidate;
  return {};
}

// The effect outlives its caller when the caller does not wait, or gives up waiting.
void clean_up_after_playing(QSoundEffect* effect) {
  // The handlers of a waiting caller go first, so a sound that becomes ready late is not started
  // by both sets.
  QObject::disconnect(effect, nullptr, nullptr, nullptr);
  if (effect->status() == QSoundEffect::Error || (effect->status() == QSoundEffect::Ready && !effect->isPlaying())) {
    effect->deleteLater();
    return;
  }
  QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
    if (effect->status() == QSoundEffect::Ready && !effect->isPlaying()) effect->play();
    if (effect->status() == QSoundEffect::Error) effect->deleteLater();
  });
  QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
    if (!effect->isPlaying()) effect->deleteLater();
  });
}

void play_file(const QString& file, bool wait) {
  auto* effect = new QSoundEffect;
  effect->setSource(QUrl::fromLocalFile(file));
  if (!wait) {
    clean_up_after_playing(effect);
    return;
  }
  QEventLoop loop;
  QObject::connect(effect, &QSoundEffect::statusChanged, &loop, [effect, &loop] {
    if (effect->status() == QSoundEffect::Ready && !effect->isPlaying()) effect->play();
    if (effect->status() == QSoundEffect::Error) loop.quit();
  });
  QObject::connect(effect, &QSoundEffect::playingChanged, &loop, [effect, &loop] {
    if (!effect->isPlaying()) loop.quit();
  });
  // A sound that never reports its end must not hold the window for ever.
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  // Loading and playing report through signals, so a loop has to run here; clicks and keys stay
  // queued until it ends.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  clean_up_after_playing(effect);
}

}  // namespace

void set_sound_player(std::function<void(const QString& path, bool wait)> player) { test_player() = std::move(player); }

void play_sound(const QString& path, bool wait) {
  if (test_player()) {
    test_player()(path, wait);
    return;
  }
  if (sys::headless()) return;
  const QString file = existing_file(path);
  // Without a speaker the effect never reports an end: a login would wait for nothing.
  if (!file.isEmpty() && !QMediaDevices::audioOutputs().isEmpty()) play_file(file, wait);
}

}  // namespace ui

#pragma once
// Short sounds of the screens (the login's "Kabül", a drop in the moving tool).
#include <QString>
#include <functional>

namespace ui {

// Plays a wave file; `wait` returns only after it has played. A missing file,
// an empty path or a machine without sound plays nothing and the caller goes on.
// A path without extension is also tried with ".wav", as Windows names its sounds.
void play_sound(const QString& path, bool wait);

// Tests see what would be played instead of hearing it; an empty function restores the speaker.
void set_sound_player(std::function<void(const QString& path, bool wait)> player);

}  // namespace ui

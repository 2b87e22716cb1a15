#pragma once
// The pictures of the typed cards, drawn by the program under the names the
// card layouts give them ("Velmora.jpg", "hastane.jpg", "tip.jpg", "kart2.bmp",
// "erasmus9.jpg", "erasmus.jpg").
#include <QImage>
#include <QString>
#include <QStringList>

namespace cards {

// An empty image for a name the cards do not carry.
QImage typed_card_picture(const QString& name);
QStringList typed_card_picture_names();

}  // namespace cards

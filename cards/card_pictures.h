#pragma once
// The pictures the cards carry, drawn by the program itself under the names
// the card layouts give them: the university's logo "Velmora.jpg" and the
// card designs the later card screens add here.
#include <QImage>
#include <QString>
#include <QStringList>

namespace cards {

// The picture of that name; an empty image for a name no card carries.
QImage card_picture(const QString& name);
QStringList card_picture_names();

}  // namespace cards

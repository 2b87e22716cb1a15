#pragma once
// The card designs of the faculty cards (zakd1/zakd2, zida1/zida2) and of the entry card (gb1/gb2), drawn by
// the program at 980 by 638 pixels.
#include <QImage>

namespace cards {

QImage faculty_card_front(bool academic);
QImage faculty_card_back(bool academic);
// The entry card's (gb1, gb2).
QImage entry_card_front();
QImage entry_card_back();

}  // namespace cards

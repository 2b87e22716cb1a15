#pragma once
// The eleven typed cards, each a declaration on the typed card frame.
#include <QStringList>

#include "cards/typed_card.h"

namespace cards {

// `kimbas3`, `kimbas4`, `okd`, `mogbas`, `gisbas`, `iscibas`, `hasbas`, `tipbas`, `tekno`, `erasmus`, `arkabos`.
QStringList typed_card_procedures();
// The declaration of one of them; nullptr for another name.
const TypedCardDecl* typed_card(const QString& procedure);
void register_typed_cards();

}  // namespace cards

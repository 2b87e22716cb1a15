// Runs the shared generator include over the cards table declarations.
#define CATALOGUE_FILE "schema/tables/cards.def"
#include "schema/catalogue_gen.inc"

// Runs the shared generator include over the promotions table declarations.
#define CATALOGUE_FILE "schema/tables/promotions.def"
#include "schema/catalogue_gen.inc"

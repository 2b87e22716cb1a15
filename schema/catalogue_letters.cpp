// Runs the shared generator include over the letters table declarations.
#define CATALOGUE_FILE "schema/tables/letters.def"
#include "schema/catalogue_gen.inc"

// Runs the shared generator include over the decrees table declarations.
#define CATALOGUE_FILE "schema/tables/decrees.def"
#include "schema/catalogue_gen.inc"

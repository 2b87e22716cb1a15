// Runs the shared generator include over the reference table declarations.
#define CATALOGUE_FILE "schema/tables/reference.def"
#include "schema/catalogue_gen.inc"

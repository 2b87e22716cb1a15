// Runs the shared generator include over the reference-named table declarations in registers.def.
#define CATALOGUE_FILE "schema/tables/registers.def"
#include "schema/catalogue_gen.inc"

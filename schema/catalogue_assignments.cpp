// Runs the shared generator include over the assignments table declarations.
#define CATALOGUE_FILE "schema/tables/assignments.def"
#include "schema/catalogue_gen.inc"

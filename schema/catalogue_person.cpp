// Runs the shared generator include over the person table declarations.
#define CATALOGUE_FILE "schema/tables/person.def"
#include "schema/catalogue_gen.inc"

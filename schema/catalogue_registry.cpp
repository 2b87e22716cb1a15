// Runs the shared generator include over the registry table declarations.
#define CATALOGUE_FILE "schema/tables/registry.def"
#include "schema/catalogue_gen.inc"

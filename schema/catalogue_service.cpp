// Runs the shared generator include over the service table declarations.
#define CATALOGUE_FILE "schema/tables/service.def"
#include "schema/catalogue_gen.inc"

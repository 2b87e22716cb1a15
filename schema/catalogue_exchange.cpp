// Runs the shared generator include over the exchange table declarations.
#define CATALOGUE_FILE "schema/tables/exchange.def"
#include "schema/catalogue_gen.inc"

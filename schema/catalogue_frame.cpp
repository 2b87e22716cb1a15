// Runs the shared generator include over the frame table declarations.
#define CATALOGUE_FILE "schema/tables/frame.def"
#include "schema/catalogue_gen.inc"

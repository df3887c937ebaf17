// The colour table is constant data in the header; this unit keeps the header compiling on its own.
#include "colors.h"

// makeDataLevel: writes the table module dataLevel from the designers' tables (see convert/Converters.cpp).
#include "convert/Converters.h"

int main(int argc, char** argv) { return convert::runConverter(convert::converterNamed("makeDataLevel"), argc, argv); }

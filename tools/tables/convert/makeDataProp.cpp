// makeDataProp: writes the table module dataProp from the designers' tables (see convert/Converters.cpp).
#include "convert/Converters.h"

int main(int argc, char** argv) { return convert::runConverter(convert::converterNamed("makeDataProp"), argc, argv); }

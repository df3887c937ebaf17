// makeDataPlayer: writes the table module dataPlayer from the designers' tables (see convert/Converters.cpp).
#include "convert/Converters.h"

int main(int argc, char** argv) { return convert::runConverter(convert::converterNamed("makeDataPlayer"), argc, argv); }

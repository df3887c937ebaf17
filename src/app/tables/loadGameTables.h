#pragma once
// Loads the constant game tables once at start-up, before the splash: binds every table module
// and sizes the enemy table's regions and spawn points to the visible screen. A bad table throws
// tabletext::BindError naming the module, table and row; start-up's protected call reports it.
#include "engine/Geometry.h"

namespace tables {

void loadGameTables(engine::Size visible);

}  // namespace tables

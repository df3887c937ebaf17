#pragma once
// Builds a widget tree from a layout file (our own JSON format, described in res/ui/README.md).
#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

// The root widget of the layout at `path` (found through the search paths; ".json" is added when the path
// has none and the file does not exist as named). Null, with an error naming the file and the element, when
// the file is missing, is not valid JSON, or does not follow the format (an unknown widget type or property,
// a value of the wrong kind). A missing picture, sheet or font is logged and left out; the rest is built.
WidgetPtr loadLayout(const std::string& path);

}  // namespace engine::ui

#pragma once
// The frames of a sprite sheet (an XML property list, "format" 0 to 3), as read from the file.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct SheetFrame {
    std::string name;
    Rect rect;  // texels from the top left, the picture's unturned size
    bool rotated = false;
    Vec2 offset;
    Size sourceSize;
};

struct SpriteSheet {
    int format = 0;
    std::string textureFileName;  // from the metadata; may be empty
    std::vector<SheetFrame> frames;
};

// Nullopt (logged, naming `what`) when the document is no sprite sheet; a broken frame is logged and left out.
std::optional<SpriteSheet> parseSpriteSheet(std::string_view xml, const std::string& what);

// Removes the frames that reach past the texture's edge and returns their names.
std::vector<std::string> dropFramesOutside(SpriteSheet& sheet, Size texture);

}  // namespace engine

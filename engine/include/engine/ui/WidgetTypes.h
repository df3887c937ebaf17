#pragma once
// The small enumerations the screens pass to widgets. Their values are fixed: the game's configuration
// aliases them (Touch_Event_Began, TextureResType_Plist).

namespace engine::ui {

// The phases a widget reports to its touch callback. Began: a press inside the widget. Moved: the touch
// moved (inside or outside). Ended: released inside the widget. Cancelled: released outside it, cancelled
// by the system, or taken over by a scrolling view the widget sits in.
enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

// Where a picture comes from: a file of its own (Local) or a frame of a loaded sprite sheet (Plist).
enum class TextureResType { Local = 0, Plist = 1 };

}  // namespace engine::ui

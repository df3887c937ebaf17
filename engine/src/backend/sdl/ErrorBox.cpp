/*
 * Shows an error in an SDL message box; on failure it logs a warning and returns false.
 */
#include "engine/ErrorBox.h"

#include <SDL.h>

#include "engine/Log.h"

namespace engine {

bool showErrorBox(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0) return true;
    logWarning(std::string("no message box could be shown: ") + SDL_GetError());
    return false;
}

}  // namespace engine

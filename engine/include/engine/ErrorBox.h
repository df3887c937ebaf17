#pragma once
// A message box for an error that stops the program before any window is up, so the player who started it
// from a desktop sees why it did not start.
#include <string>

namespace engine {

// Shows the box and waits until it is closed; false (logged) when the system has no way to show one.
bool showErrorBox(const std::string& title, const std::string& message);

}  // namespace engine

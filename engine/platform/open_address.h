// Opening an address (a store page, a web link) with the desktop's opener. The address is
// handed to xdg-open as one argument, never through a shell, so no text in it can run.
#pragma once
#include <string>

namespace engine {

class Engine;

// Starts `opener` (a program on PATH, or a path) with the address as its one argument and
// returns its process id, or -1 with `error` set. Addresses starting with '-' are refused:
// the opener would read them as options.
long startOpener(const std::string& opener, const std::string& address, std::string& error);
// xdg-open, reaped in the background: the game never waits for the browser.
bool openAddressOnDesktop(const std::string& address, std::string& error);
// Makes engine.openAddress() use it (windowed play); failures go to the engine's log.
void useDesktopOpener(Engine& engine);

}  // namespace engine

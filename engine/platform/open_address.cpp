/*
 * Hands an address to a separate desktop program without waiting for it. startOpener() launches
 * the program and returns its process id, openAddressOnDesktop() passes that id to a thread that
 * collects the exit, and useDesktopOpener() plugs this into the engine.
 */
#include "engine/platform/open_address.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/engine.h"

extern char** environ;

namespace engine {

long startOpener(const std::string& opener, const std::string& address, std::string& error) {
    if (address.empty()) {
        error = "no address to open";
        return -1;
    }
    if (address.front() == '-') {
        error = "refusing to open '" + address + "': not an address";
        return -1;
    }
    std::string program = opener, argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so the message is made from failed and not
    // from errno.
    int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        error = "cannot start " + opener + ": ";
        error += std::strerror(failed);
        return -1;
    }
    return child;
}

bool openAddressOnDesktop(const std::string& address, std::string& error) {
    long child = startOpener("xdg-open", address, error);
    if (child < 0) return false;
    // The child must be waited for, or it stays a zombie after it exits.
    std::thread([child] {
        int status = 0;
        waitpid(static_cast<pid_t>(child), &status, 0);
    }).detach();
    return true;
}

void useDesktopOpener(Engine& engine) {
    // The callback keeps a reference, so the engine must outlive it.
    engine.setAddressOpener([&engine](const std::string& address) {
        std::string error;
        if (!openAddressOnDesktop(address, error)) engine.log().write("Open address failed: " + error);
    });
}

}  // namespace engine

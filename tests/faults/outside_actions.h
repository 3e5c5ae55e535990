#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

// What a window manager does when the person closes the window: a WM_PROTOCOLS client message
// carrying WM_DELETE_WINDOW, sent on a connection of its own.
void SendDeleteWindow(const std::string& display, unsigned long window);

// Runs xdotool with `arguments` on `display` and waits for it; false if it failed.
bool RunXdotool(const std::string& display, const std::vector<std::string>& arguments);

// The process's resident memory in kilobytes (VmRSS), or -1 once it has gone.
long ResidentKilobytes(pid_t pid);

}  // namespace testing_support

#pragma once

#include <string_view>

struct _XDisplay;

namespace rt::x11 {

// Shows `text` in a small window of its own titled `title`, and waits until the person
// dismisses it with a key, a click or the window manager's close. X has no message box of its
// own; this is the one the program's run-time error report uses.
void ShowMessageBox(_XDisplay* display, std::string_view title, std::string_view text);

}  // namespace rt::x11

#pragma once

#include <memory>

#include "runtime/backend.h"
#include "runtime/result.h"

namespace rt {

// The real window of this platform: Xlib on Linux, the Win32 API on Windows.
Result<std::unique_ptr<Backend>> CreateNativeBackend();

}  // namespace rt

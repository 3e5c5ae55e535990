#pragma once

#include <span>

#include "runtime/embedded_file.h"

namespace resources {

// The window description and the frame pictures, built into the program.
std::span<const rt::EmbeddedFile> Files();

}  // namespace resources

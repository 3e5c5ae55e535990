#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "runtime/embedded_file.h"
#include "runtime/form.h"
#include "runtime/result.h"

namespace rt {

// The stored window description, by its file name among the embedded files.
inline constexpr std::string_view kWindowDescriptionFile = "Form1.window";

// Builds the window and its controls from the stored description, decoding every picture it
// names from the embedded files. Whatever is missing, unknown or malformed is an error that names
// the control, the setting and the line.
Result<std::unique_ptr<Form>> LoadForm(std::string_view description,
                                       std::span<const EmbeddedFile> files);

}  // namespace rt

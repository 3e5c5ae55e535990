/*
 * Gives tests the window description the program carries, and a copy of its resource list in which
 * that one file holds other text.
 */
#include "stored_resources.h"

#include <gtest/gtest.h>

#include "embedded_resources.h"
#include "runtime/form_loader.h"

namespace testing_support {

std::string StoredDescription() {
  return std::string(rt::TextOf(*rt::FindFile(resources::Files(), rt::kWindowDescriptionFile)));
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  if (at == std::string::npos) {
    ADD_FAILURE() << "the text has no \"" << from << "\"";
    // ADD_FAILURE records the failure without stopping the test, so the caller goes on with the
    // text unchanged.
    return text;
  }
  return text.replace(at, from.size(), to);
}

ResourcesWithDescription::ResourcesWithDescription(std::string description)
    : description_(std::move(description)),
      files_(resources::Files().begin(), resources::Files().end()) {
  for (rt::EmbeddedFile& file : files_) {
    if (file.name == rt::kWindowDescriptionFile) {
      // The span only views description_, so that string must stay unchanged and in place while
      // files_ is in use.
      file.data = std::span(reinterpret_cast<const std::uint8_t*>(description_.data()),
                            description_.size());
    }
  }
}

}  // namespace testing_support

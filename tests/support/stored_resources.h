#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/embedded_file.h"

namespace testing_support {

// The text of the window description the program carries.
std::string StoredDescription();

// `text` with the first `from` replaced by `to`; a test failure when `from` is not in it.
std::string Replaced(std::string text, const std::string& from, const std::string& to);

// The program's resources with another window description in place of the stored one.
class ResourcesWithDescription {
 public:
  explicit ResourcesWithDescription(std::string description);
  ResourcesWithDescription(const ResourcesWithDescription&) = delete;
  ResourcesWithDescription& operator=(const ResourcesWithDescription&) = delete;

  std::span<const rt::EmbeddedFile> files() const { return files_; }

 private:
  std::string description_;  // the files refer to it
  std::vector<rt::EmbeddedFile> files_;
};

}  // namespace testing_support

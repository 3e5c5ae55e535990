#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/result.h"

namespace rt {

// One setting of a control as the description states it: `Key = value`. A quoted value has its
// quotes removed ("" inside stands for one quote).
struct Setting {
  std::string key;
  std::string value;
  bool quoted = false;
  int line = 0;
};

// A control of the stored window description: `Begin Kind Name`, its settings, the controls it
// contains, `End`.
struct ControlDescription {
  std::string kind;
  std::string name;
  int line = 0;
  std::vector<Setting> settings;
  std::vector<ControlDescription> children;

  const Setting* Find(std::string_view key) const;
};

// Reads the text of a window description: exactly one top-level control. Lines that are blank or
// start with '#' are ignored. Errors name the line.
Result<ControlDescription> ParseDescription(std::string_view text);

}  // namespace rt

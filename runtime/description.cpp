/*
 * Parses the text of a window description into a tree of controls, line by line. ParseDescription
 * keeps the controls still open on a stack: a Begin pushes one, a setting goes to the innermost,
 * and an End moves the finished control into its parent or, at the outermost level, makes it the
 * result. ParseBegin and ParseSetting take single lines apart, and the first error ends the parse.
 */
#include "runtime/description.h"

#include <cctype>
#include <cstddef>
#include <optional>
#include <string>

namespace rt {
namespace {

// The window holds controls three deep; a limit far beyond that keeps a malformed description
// from nesting so deep that freeing its tree overflows the stack.
constexpr std::size_t kMostNesting = 16;

// The casts matter, because std::isspace is undefined for negative char values. Trimming also
// drops the carriage return of a line that ends in CR LF.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

bool IsName(std::string_view s) {
  if (s.empty() || !std::isalpha(static_cast<unsigned char>(s.front()))) return false;
  for (char c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  }
  return true;
}

Error At(int line, const std::string& what) {
  return Error{"window description line " + std::to_string(line) + ": " + what};
}

// Splits `Begin Kind Name` into its two names.
std::optional<ControlDescription> ParseBegin(std::string_view rest, int line) {
  rest = Trim(rest);
  const auto space = rest.find_first_of(" \t");
  if (space == std::string_view::npos) return std::nullopt;
  ControlDescription control;
  control.kind = std::string(rest.substr(0, space));
  control.name = std::string(Trim(rest.substr(space)));
  control.line = line;
  // Anything beyond two words ends up in the name, so `Begin Image A B` fails here on the blank in
  // "A B".
  if (!IsName(control.kind) || !IsName(control.name)) return std::nullopt;
  return control;
}

Result<Setting> ParseSetting(std::string_view text, int line) {
  // Only the first '=' separates, so a value may hold more of them.
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) return At(line, "expected `Key = value`, `Begin` or `End`");
  Setting setting{std::string(Trim(text.substr(0, equals))), {}, false, line};
  if (!IsName(setting.key)) return At(line, "a setting needs a name before '='");
  std::string_view value = Trim(text.substr(equals + 1));
  if (value.empty()) return At(line, "setting " + setting.key + " has no value");
  // An unquoted value is taken as it stands to the end of the line, inner blanks included; its
  // type is not checked here.
  if (value.front() != '"') {
    setting.value = std::string(value);
    return setting;
  }
  setting.quoted = true;
  // Walks the text after the opening quote. For "a""b" it adds a, turns the doubled quote into one
  // and steps over its second half, adds b, and returns at the last quote.
  for (std::size_t i = 1; i < value.size(); ++i) {
    if (value[i] != '"') {
      setting.value += value[i];
    } else if (i + 1 < value.size() && value[i + 1] == '"') {
      setting.value += '"';
      ++i;
    } else if (i + 1 == value.size()) {
      return setting;
    } else {
      return At(line, "text after the closing quote of " + setting.key);
    }
  }
  // Reached when the value runs out first, also for a lone quote, where the loop never starts.
  return At(line, "setting " + setting.key + " has no closing quote");
}

}  // namespace

// The pointer leads into the settings vector, so adding settings or moving the control's contents
// elsewhere can make it invalid. Null means the key is absent.
const Setting* ControlDescription::Find(std::string_view key) const {
  for (const Setting& setting : settings) {
    if (setting.key == key) return &setting;
  }
  return nullptr;
}

Result<ControlDescription> ParseDescription(std::string_view text) {
  std::vector<ControlDescription> open;  // the controls whose End has not come yet
  std::optional<ControlDescription> top;
  int line = 0;
  while (!text.empty()) {
    ++line;
    const auto newline = text.find('\n');
    const std::string_view raw = text.substr(0, newline);
    // The last line may lack a newline; removing all that is left then ends the loop.
    text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    const std::string_view content = Trim(raw);
    if (content.empty() || content.front() == '#') continue;

    // The blank is part of the test, so a setting whose key merely starts with Begin is still read
    // as a setting.
    if (content.starts_with("Begin ") || content.starts_with("Begin\t")) {
      // The result is set once the outermost control has closed, so any later Begin would start a
      // second window.
      if (top) return At(line, "a second top-level control; the description holds one window");
      auto control = ParseBegin(content.substr(5), line);
      if (!control) return At(line, "expected `Begin Kind Name`");
      // Checked before the push, so the sixteenth level is accepted and the seventeenth refused.
      if (open.size() == kMostNesting) {
        return At(line, "controls nested more than " + std::to_string(kMostNesting) + " deep");
      }
      open.push_back(std::move(*control));
    } else if (content == "End") {
      if (open.empty()) return At(line, "`End` without `Begin`");
      // Taken off the stack first, so that the new back is the parent it belongs to.
      ControlDescription done = std::move(open.back());
      open.pop_back();
      if (open.empty()) {
        top = std::move(done);
      } else {
        open.back().children.push_back(std::move(done));
      }
    } else {
      if (open.empty()) return At(line, "a setting outside any control");
      auto setting = ParseSetting(content, line);
      if (!setting) return setting.error();
      // Refusing duplicates here is what lets Find stop at the first match.
      if (open.back().Find(setting.value().key)) {
        return At(line, "setting " + setting.value().key + " given twice");
      }
      open.back().settings.push_back(std::move(setting).value());
    }
  }
  if (!open.empty()) {
    // The innermost open control is named, with the line of its Begin.
    return At(open.back().line, open.back().name + " has no `End`");
  }
  if (!top) return Error{"window description: no control in it"};
  return std::move(*top);
}

}  // namespace rt

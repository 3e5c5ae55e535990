/*
 * Runs a reader on raw bytes and reduces the result to a ReadOutcome, judging refusals and
 * successes by separate rules. A refusal is sound when its message names the kind of input and
 * says something more; a success is sound when the loaded sizes hold together.
 */
#include "input_checks.h"

#include <string_view>

#include "embedded_resources.h"
#include "runtime/description.h"
#include "runtime/form_loader.h"
#include "runtime/picture.h"

namespace testing_support {
namespace {

ReadOutcome Failed(const std::string& message, std::string_view names) {
  // Searching backwards from position 0 can match only at the start. The bare prefix "BMP " is
  // unsound, as nothing follows it.
  return ReadOutcome{false, message, message.rfind(names, 0) == 0 && message.size() > names.size()};
}

bool Consistent(const rt::Picture& picture) {
  // A stride of 4 and a height of 5 call for exactly 20 bytes of rows.
  return picture.width() > 0 && picture.height() > 0 &&
         picture.rows().size() == static_cast<std::size_t>(picture.stride()) *
                                      static_cast<std::size_t>(picture.height());
}

}  // namespace

ReadOutcome ReadWindowDescription(std::span<const std::uint8_t> bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  constexpr std::string_view kNames = "window description";
  // The parser alone, as well as the whole load: each has its own errors to get right.
  auto parsed = rt::ParseDescription(text);
  if (!parsed) return Failed(parsed.error().message, kNames);
  auto form = rt::LoadForm(text, resources::Files());
  if (!form) return Failed(form.error().message, kNames);
  const rt::Form& loaded = *form.value();
  const bool sound = loaded.settings().client_width > 0 && loaded.settings().client_height > 0;
  return ReadOutcome{true, "", sound};
}

ReadOutcome ReadBmp(std::span<const std::uint8_t> bytes) {
  auto picture = rt::DecodeBmp(bytes);
  if (!picture) return Failed(picture.error().message, "BMP ");
  // The null test comes first because Consistent takes a reference.
  return ReadOutcome{true, "", picture.value() && Consistent(*picture.value())};
}

}  // namespace testing_support

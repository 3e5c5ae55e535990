// libFuzzer target, built once per reader (SWIVLANE_FUZZ_READER names its function in
// input_checks.h): any bytes either load or give an error that says what is wrong; a crash, a
// sanitizer report or an unsound outcome is a finding.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "input_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto outcome = testing_support::SWIVLANE_FUZZ_READER({data, size});
  if (!outcome.sound) {
    std::fprintf(stderr, "unsound outcome; error text: \"%s\"\n", outcome.error.c_str());
    std::abort();
  }
  return 0;
}

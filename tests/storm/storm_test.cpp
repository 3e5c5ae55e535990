// Random input in great amounts: whatever arrives, the state keeps its rules, each pass shows
// the frame its position names, and only Esc, a double-click or the system's close ends it.
//
// SWIVLANE_STORM_EVENTS sets how many events the long storm delivers (a million by default;
// say 100000000 for a long run) and SWIVLANE_STORM_SEED its first seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "storm_run.h"

namespace {

using Kind = rt::InputEvent::Kind;
using testing_support::StormRun;

std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

rt::InputEvent Character(int code) {
  rt::InputEvent event{Kind::kCharacter};
  event.code = code;
  return event;
}

TEST(Storm, EveryPassKeepsTheRulesAndShowsItsFrame) {
  const std::uint64_t total = FromEnvironment("SWIVLANE_STORM_EVENTS", 1000000);
  const std::uint64_t first_seed = FromEnvironment("SWIVLANE_STORM_SEED", 20261219);
  // Several programs, each a fresh start from its own seed, so loading is stormed too.
  constexpr std::uint64_t kPerProgram = 250000;
  std::uint64_t events = 0, passes = 0, programs = 0;
  for (std::uint64_t seed = first_seed; events < total; ++seed) {
    StormRun run(seed, std::min(kPerProgram, total - events), {Character(27)});
    const int status = run.Run();
    ASSERT_EQ(run.violation(), "") << "seed " << seed;
    ASSERT_EQ(status, 0) << "seed " << seed << ": "
                         << (run.backend.errors().empty() ? "" : run.backend.errors()[0]);
    events += run.events_delivered();
    passes += run.passes_checked();
    ++programs;
  }
  std::printf("storm: %llu events in %llu programs, %llu passes checked\n",
              static_cast<unsigned long long>(events), static_cast<unsigned long long>(programs),
              static_cast<unsigned long long>(passes));
}

struct Ending {
  const char* name;
  std::vector<rt::InputEvent> events;
  bool hides;  // Esc and the double-click hide the window before the end; the system's close not
};

class StormEnding : public testing::TestWithParam<Ending> {};

TEST_P(StormEnding, EndsAtOnceWithNothingRunAfter) {
  StormRun run(7 + std::hash<std::string>{}(GetParam().name) % 1000, 20000, GetParam().events);
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(run.violation(), "");
  EXPECT_TRUE(run.backend.errors().empty());
  ASSERT_NE(run.ending_call(), 0) << "the storm ended the program before its end";
  EXPECT_EQ(run.backend.polls(), run.ending_call()) << "events were processed after the end";
  EXPECT_TRUE(run.backend.steps().empty()) << "a picture or pause came after the end";
  EXPECT_EQ(run.backend.hidden(), GetParam().hides);
  EXPECT_TRUE(run.backend.closed());
}

INSTANTIATE_TEST_SUITE_P(
    Endings, StormEnding,
    testing::Values(Ending{"Esc", {Character(27)}, true},
                    Ending{"DoubleClick",
                           {rt::InputEvent{Kind::kClick}, rt::InputEvent{Kind::kDoubleClick}},
                           true},
                    Ending{"CloseRequest", {rt::InputEvent{Kind::kCloseRequest}}, false},
                    Ending{"EscBeforeMoreInput",
                           {Character(27), Character(' '), rt::InputEvent{Kind::kClick},
                            rt::InputEvent{Kind::kDoubleClick}},
                           true}),
    [](const testing::TestParamInfo<Ending>& case_info) {
      return std::string(case_info.param.name);
    });

}  // namespace

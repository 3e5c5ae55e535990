// Replays the fuzz corpus of stored inputs, malformed ones above all: each loads or gives an
// error that says what is wrong, and the cases listed in corpus/expected.txt give the outcome
// written there. Findings of scripts/fuzz.sh that are kept join the corpus and are replayed too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "input_checks.h"

namespace {

using testing_support::ReadOutcome;
namespace fs = std::filesystem;

const fs::path kCorpus = SWIVLANE_FUZZ_CORPUS;

std::vector<std::uint8_t> Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The corpus folder names the reader.
ReadOutcome Read(const fs::path& relative) {
  const auto bytes = Bytes(kCorpus / relative);
  const std::string reader = relative.begin()->string();
  if (reader == "bmp") return testing_support::ReadBmp(bytes);
  EXPECT_EQ(reader, "window_description") << "no reader for " << relative;
  return testing_support::ReadWindowDescription(bytes);
}

TEST(FuzzCorpus, EveryInputLoadsOrNamesWhatIsWrong) {
  int files = 0;
  for (const char* reader : {"bmp", "window_description"}) {
    for (const auto& entry : fs::directory_iterator(kCorpus / reader)) {
      const fs::path relative = fs::path(reader) / entry.path().filename();
      const ReadOutcome outcome = Read(relative);
      EXPECT_TRUE(outcome.sound) << relative << " gave the error \"" << outcome.error << "\"";
      ++files;
    }
  }
  EXPECT_GE(files, 40) << "the corpus has gone";
}

struct Expected {
  std::string file;
  std::string outcome;  // "loads", or a part of the error's text
};

std::vector<Expected> ReadExpected() {
  std::vector<Expected> cases;
  std::ifstream in(kCorpus / "expected.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#') continue;
    std::istringstream fields(line);
    Expected c;
    fields >> c.file >> std::ws;
    std::getline(fields, c.outcome);
    cases.push_back(c);
  }
  return cases;
}

TEST(FuzzCorpus, EachListedCaseGivesItsOutcome) {
  const auto cases = ReadExpected();
  ASSERT_GE(cases.size(), 40u);
  for (const Expected& c : cases) {
    ASSERT_TRUE(fs::exists(kCorpus / c.file)) << c.file;
    const ReadOutcome outcome = Read(c.file);
    if (c.outcome == "loads") {
      EXPECT_TRUE(outcome.loaded) << c.file << " should load; error: " << outcome.error;
    } else {
      EXPECT_FALSE(outcome.loaded) << c.file << " loaded; expected an error with: " << c.outcome;
      EXPECT_NE(outcome.error.find(c.outcome), std::string::npos)
          << c.file << ": expected an error with \"" << c.outcome << "\", got \"" << outcome.error
          << "\"";
    }
  }
}

TEST(FuzzCorpus, ControlsNestedThousandsDeepAreAnErrorNotAStackOverflow) {
  std::string text = "Begin Form Form1\n";
  constexpr int kDepth = 200000;
  for (int i = 0; i < kDepth; ++i) text += "Begin PictureBox Picture1\n";
  for (int i = 0; i <= kDepth; ++i) text += "End\n";
  const ReadOutcome outcome = testing_support::ReadWindowDescription(
      {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  EXPECT_FALSE(outcome.loaded);
  EXPECT_NE(outcome.error.find("line 17: controls nested more than 16 deep"), std::string::npos)
      << outcome.error;
}

}  // namespace

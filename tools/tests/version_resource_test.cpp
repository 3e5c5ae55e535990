// The version resource's text gives exactly the fields and strings the program carries.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "bmp_reader.h"

namespace {

// A file that cannot be opened gives an empty vector, not an error; the first test checks for
// that.
std::vector<std::string> lines_of(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Dropping the trailing \r lets a file with CRLF line ends match too. A blank line gives an empty
// string, and so does a lone \r: first is 0, last is npos, and the length wraps to 0.
std::string trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(" \t");
  const auto last = line.find_last_not_of(" \t\r");
  return first == std::string::npos ? "" : line.substr(first, last - first + 1);
}

// Read once, during static initialization, and shared by both tests.
const std::vector<std::string> kRc =
    lines_of(framegen_test::source_dir() / "resources" / "version.rc");

// The whole trimmed line must match, so spacing inside it counts.
bool has_line(const std::string& expected) {
  for (const std::string& line : kRc) {
    if (trimmed(line) == expected) return true;
  }
  return false;
}

TEST(VersionResource, FixedPartNamesVersionOneOfAnApplication) {
  ASSERT_FALSE(kRc.empty()) << "resources/version.rc is missing";
  for (const char* expected :
       {"1 VERSIONINFO", "FILEVERSION 1,0,0,0", "PRODUCTVERSION 1,0,0,0", "FILEFLAGS 0x0L",
        "FILEOS VOS__WINDOWS32", "FILETYPE VFT_APP", "FILESUBTYPE VFT2_UNKNOWN",
        "BLOCK \"040904B0\"", "VALUE \"Translation\", 0x0409, 1200"}) {
    EXPECT_TRUE(has_line(expected)) << "expected the line: " << expected;
  }
}

TEST(VersionResource, StringTableHoldsExactlySixEntriesInOrder) {
  // Both parts must be quoted, which leaves out the Translation line with its bare numbers. The
  // closing \s* takes a trailing \r, since these lines are not trimmed.
  const std::regex value(R"re(\s*VALUE "(\w+)", "([^"]*)"\s*)re");
  std::vector<std::pair<std::string, std::string>> got;
  for (const std::string& line : kRc) {
    std::smatch match;
    if (std::regex_match(line, match, value)) got.emplace_back(match[1], match[2]);
  }
  // Must stop the test on a wrong count, because the checks below index got up to 5.
  ASSERT_EQ(got.size(), 6u) << "expected six string entries";
  const std::vector<std::string> names = {"CompanyName",    "ProductName",  "FileVersion",
                                          "ProductVersion", "InternalName", "OriginalFilename"};
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(got[i].first, names[i]) << "entry " << i;
  }
  // CompanyName may hold any text except none; the other five values are fixed.
  EXPECT_FALSE(got[0].second.empty()) << "CompanyName";
  EXPECT_EQ(got[1].second, "Qelmar SwivlaneTarnevo");
  EXPECT_EQ(got[2].second, "1.00");
  EXPECT_EQ(got[3].second, "1.00");
  EXPECT_EQ(got[4].second, "swivlane");
  EXPECT_EQ(got[5].second, "swivlane.exe");
}

}  // namespace

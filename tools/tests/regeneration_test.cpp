// The committed resources are exactly what the drawing code makes, so the two never drift.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bmp_reader.h"
#include "outputs.h"

namespace {

using framegen_test::read_bytes;
using framegen_test::source_dir;

TEST(Regeneration, RewritesEveryCommittedFileByteForByte) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // directory.
  const std::filesystem::path temp = std::filesystem::temp_directory_path() /
                                     ("framegen-regeneration-" + std::to_string(::getpid()));
  // Leftovers from an earlier run with the same id would otherwise sit among the new files.
  std::filesystem::remove_all(temp);
  const auto files = framegen::generated_files();
  std::string error;
  ASSERT_TRUE(framegen::write_files(temp, files, error)) << error;

  for (const auto& file : files) {
    const auto regenerated = read_bytes(temp / file.path);
    const auto committed = read_bytes(source_dir() / file.path);
    // EXPECT, not ASSERT, lets the loop go on, so one run names each file that differs.
    EXPECT_EQ(regenerated.size(), committed.size())
        << file.path << ": expected the committed size, got another; rerun the generator";
    // Comparing inside EXPECT_TRUE keeps gtest from printing the bytes themselves when they
    // differ.
    EXPECT_TRUE(regenerated == committed)
        << file.path << " differs from what the generator writes now; rerun the generator";
  }
  std::filesystem::remove_all(temp);
}

TEST(Regeneration, WritesThirtySixFramesInControlOrder) {
  const auto files = framegen::generated_files();
  for (int i = 0; i < 36; ++i) {
    // The number is padded to two digits: i = 8 gives Image09.bmp, i = 9 gives Image10.bmp.
    const std::string expected =
        "resources/frames/Image" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1) + ".bmp";
    // Stops the test before the index below could run past a short list.
    ASSERT_LT(static_cast<std::size_t>(i), files.size());
    EXPECT_EQ(files[static_cast<std::size_t>(i)].path, expected);
  }
}

}  // namespace

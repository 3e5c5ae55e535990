/*
 * Draws and encodes every output in memory, then writes the results to disk as a separate step.
 * The frames are drawn once and serve both the single bitmaps and the contact sheet, and the large
 * icon picture likewise goes into both the icon file and the PNG.
 */
#include "outputs.h"

#include <array>
#include <fstream>

#include "assembly.h"
#include "bmp_writer.h"
#include "contact_sheet.h"
#include "cycle.h"
#include "ico_writer.h"
#include "icon_drawing.h"
#include "png_writer.h"

namespace framegen {
namespace {

// Frame i is carried by the image control numbered i + 1; two digits keep the files in
// that order when listed.
std::string frame_path(int index) {
  const int number = index + 1;
  return "resources/frames/Image" + std::string(number < 10 ? "0" : "") + std::to_string(number) +
         ".bmp";
}

}  // namespace

std::vector<Bitmap> draw_all_frames() {
  std::vector<Bitmap> frames;
  // The loop order fixes the file numbers: position p of sequence s becomes frame s * kPositions +
  // p. With 18 positions, the second sequence starts at frame 18, which is Image19.bmp.
  for (int sequence = 0; sequence < kSequences; ++sequence) {
    for (int position = 0; position < kPositions; ++position) {
      frames.push_back(draw_frame(pose_at(sequence, position)));
    }
  }
  return frames;
}

std::vector<OutputFile> generated_files() {
  const std::vector<Bitmap> frames = draw_all_frames();
  std::vector<OutputFile> files;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    files.push_back({frame_path(static_cast<int>(i)), encode_bmp(frames[i])});
  }
  files.push_back({"docs/frames.png", encode_png(contact_sheet(frames, kPositions))});
  const IconPicture large = draw_icon(32);
  const std::array<IconImage, 3> icon_images = {IconImage{large, 1}, IconImage{large, 4},
                                                IconImage{draw_icon(16), 4}};
  files.push_back({"resources/swivlane.ico", encode_ico(icon_images)});
  files.push_back({"resources/swivlane.png", encode_png(icon_as_png(large))});
  return files;
}

bool write_files(const std::filesystem::path& root, const std::vector<OutputFile>& files,
                 std::string& error) {
  for (const OutputFile& file : files) {
    const std::filesystem::path target = root / file.path;
    // A failure to make the folder is not reported here; opening the file below then fails as
    // well, and the stream check returns the error.
    std::error_code ignored;
    std::filesystem::create_directories(target.parent_path(), ignored);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.bytes.data()),
              static_cast<std::streamsize>(file.bytes.size()));
    if (!out) {
      // Stops at the first failure; files written earlier stay on disk.
      error = "cannot write " + target.string();
      return false;
    }
  }
  return true;
}

}  // namespace framegen

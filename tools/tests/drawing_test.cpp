// Measures the stored frames against what the drawings are meant to show: where the arms
// reach, where the bulges point, and which parts the two sequences share.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <vector>

#include "bmp_reader.h"

namespace {

using framegen_test::Frame;
using framegen_test::load_frame;

constexpr int kPositions = 18;
constexpr int kRestRow = 373;
constexpr int kMiddle = 181;  // the column about which the assembly is symmetric
constexpr int kCentreX = 181;
constexpr int kCentreY = 182;

// The cycle, position by position: the direction of the bulge that points right at
// position 0, and how far each arm's lowest point lies below the rest row in the first and
// in the second sequence.
struct Step {
  int direction;
  std::array<int, 2> right_drop;
  std::array<int, 2> left_drop;
};
constexpr std::array<Step, kPositions> kCycle = {{
    {0, {10, 3}, {0, 0}},
    {20, {14, 5}, {0, 0}},
    {40, {16, 6}, {0, 0}},
    {60, {13, 5}, {0, 0}},
    {80, {8, 3}, {0, 0}},
    {100, {1, 0}, {0, 0}},
    {120, {0, 0}, {0, 0}},
    {140, {0, 0}, {0, 0}},
    {160, {0, 0}, {0, 0}},
    {180, {0, 0}, {0, 0}},
    {200, {0, 0}, {0, 0}},
    {220, {0, 0}, {0, 0}},
    {240, {0, 0}, {6, 1}},
    {260, {0, 0}, {15, 5}},
    {280, {0, 0}, {19, 8}},
    {300, {0, 0}, {19, 8}},
    {320, {0, 0}, {14, 6}},
    {340, {1, 1}, {6, 3}},
}};

struct Box {
  int left, top, right, bottom;  // inclusive
  bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

// The small fixed squares at the tips of the flat pieces, with a margin around each.
constexpr std::array<Box, 4> kStops = {{
    {79, 360, 89, 370},    // left outer tip
    {153, 304, 163, 314},  // left inner tip
    {273, 360, 283, 370},  // right outer tip
    {199, 304, 209, 314},  // right inner tip
}};

// Where the two frames of one position may differ while both arms rest: the tab beside
// the small circle, and the right half's lower edge and end block, one pixel off.
constexpr std::array<Box, 3> kRestDifferences = {{
    {212, 84, 252, 122},  // the tab
    {181, 77, 330, 84},   // the right half's lower edge
    {300, 62, 335, 98},   // the right end block
}};

class DrawingTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    frames_ = new std::vector<Frame>();
    for (int i = 0; i < 2 * kPositions; ++i) frames_->push_back(load_frame(i));
  }
  static void TearDownTestSuite() {
    delete frames_;
    frames_ = nullptr;
  }
  static const Frame& frame(int sequence, int position) {
    return (*frames_)[static_cast<std::size_t>(sequence * kPositions + position)];
  }

  static std::vector<Frame>* frames_;
};
std::vector<Frame>* DrawingTest::frames_ = nullptr;

int lowest_ink_row(const Frame& frame, int first_column, int last_column) {
  for (int y = frame.height - 1; y >= 0; --y) {
    for (int x = first_column; x <= last_column; ++x) {
      if (frame.at(x, y)) return y;
    }
  }
  return -1;
}

TEST_F(DrawingTest, ArmsReachTheRestRowPlusTheirDrop) {
  for (int sequence = 0; sequence < 2; ++sequence) {
    for (int p = 0; p < kPositions; ++p) {
      const Step& step = kCycle[static_cast<std::size_t>(p)];
      const Frame& f = frame(sequence, p);
      const auto s = static_cast<std::size_t>(sequence);
      EXPECT_EQ(lowest_ink_row(f, 0, kMiddle - 1), kRestRow + step.left_drop[s])
          << "left arm, sequence " << sequence + 1 << ", position " << p;
      EXPECT_EQ(lowest_ink_row(f, kMiddle, f.width - 1), kRestRow + step.right_drop[s])
          << "right arm, sequence " << sequence + 1 << ", position " << p;
    }
  }
}

// The paper between the centre circle and the outline with the bulges, found by filling
// from a point just outside the centre circle. An outline with a gap lets the fill escape.
std::vector<bool> inside_outline(const Frame& frame) {
  std::vector<bool> seen(frame.ink.size(), false);
  std::deque<std::pair<int, int>> open = {{kCentreX + 46, kCentreY}};
  while (!open.empty()) {
    const auto [x, y] = open.front();
    open.pop_front();
    if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
    const auto at = static_cast<std::size_t>(y * frame.width + x);
    if (seen[at] || frame.at(x, y)) continue;
    seen[at] = true;
    open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  return seen;
}

bool touches_border(const Frame& frame, const std::vector<bool>& area) {
  for (int x = 0; x < frame.width; ++x) {
    if (area[static_cast<std::size_t>(x)] ||
        area[static_cast<std::size_t>((frame.height - 1) * frame.width + x)]) {
      return true;
    }
  }
  return false;
}

// Distance from the centre to the outline in each whole degree, clockwise from right: how
// far a ray runs through the paper inside it. Asking for the first ink instead would let a
// ray slip between the two pixels of a diagonal step.
std::array<double, 360> outline_profile(const Frame& frame) {
  const std::vector<bool> inside = inside_outline(frame);
  std::array<double, 360> profile{};
  for (int degree = 0; degree < 360; ++degree) {
    const double angle = degree * 3.14159265358979 / 180.0;
    for (double r = 40.0; r < 80.0; r += 0.25) {
      const int x = static_cast<int>(std::lround(kCentreX + r * std::cos(angle)));
      const int y = static_cast<int>(std::lround(kCentreY + r * std::sin(angle)));
      if (!inside[static_cast<std::size_t>(y * frame.width + x)]) {
        profile[static_cast<std::size_t>(degree)] = r;
        break;
      }
    }
  }
  return profile;
}

// The middle direction of each stretch where the outline stands well out from the round
// part: one per bulge. A ray counts as out when it and its neighbours on both sides reach
// past the threshold, so that the staircase of the pixels does not split a stretch.
std::vector<int> bulge_directions(const std::array<double, 360>& profile) {
  constexpr double kBulgeThreshold = 60.0;
  auto reach = [&](int degree) { return profile[static_cast<std::size_t>((degree + 720) % 360)]; };
  auto out = [&](int degree) {
    return std::max({reach(degree - 2), reach(degree - 1), reach(degree), reach(degree + 1),
                     reach(degree + 2)}) >= kBulgeThreshold;
  };
  int start = 0;
  while (start < 360 && out(start)) ++start;  // begin the scan inside a gap between bulges
  std::vector<int> middles;
  for (int d = start; d < start + 360; ++d) {
    if (out(d) && !out(d - 1)) {
      int end = d;
      while (out(end + 1)) ++end;
      middles.push_back(((d + end) / 2) % 360);
    }
  }
  return middles;
}

int angle_between(int a, int b) {
  const int difference = std::abs(a - b) % 360;
  return std::min(difference, 360 - difference);
}

TEST_F(DrawingTest, BulgesPointWhereTheCycleTurnsThem) {
  constexpr int kTolerance = 3;
  for (int sequence = 0; sequence < 2; ++sequence) {
    for (int p = 0; p < kPositions; ++p) {
      const int first = kCycle[static_cast<std::size_t>(p)].direction;
      const int second = (first + 360 - 110) % 360;
      const std::vector<int> found = bulge_directions(outline_profile(frame(sequence, p)));
      ASSERT_EQ(found.size(), 2u) << "sequence " << sequence + 1 << ", position " << p
                                  << ": expected two bulges, got " << found.size();
      const bool in_order = angle_between(found[0], first) <= angle_between(found[1], first);
      const int got_first = in_order ? found[0] : found[1];
      const int got_second = in_order ? found[1] : found[0];
      EXPECT_LE(angle_between(got_first, first), kTolerance)
          << "sequence " << sequence + 1 << ", position " << p << ": expected a bulge at " << first
          << " degrees, got " << got_first;
      EXPECT_LE(angle_between(got_second, second), kTolerance)
          << "sequence " << sequence + 1 << ", position " << p << ": expected a bulge at " << second
          << " degrees, got " << got_second;
    }
  }
}

TEST_F(DrawingTest, OutlineWithBulgesIsClosedAndAlikeInBothSequences) {
  for (int p = 0; p < kPositions; ++p) {
    const std::vector<bool> first = inside_outline(frame(0, p));
    const std::vector<bool> second = inside_outline(frame(1, p));
    EXPECT_FALSE(touches_border(frame(0, p), first)) << "outline open at position " << p;
    EXPECT_TRUE(first == second) << "outline differs between the sequences at position " << p;
    // The outline itself and the centre circle: every pixel within reach of the centre
    // that the fill bounds.
    for (int y = kCentreY - 70; y <= kCentreY + 70; ++y) {
      for (int x = kCentreX - 70; x <= kCentreX + 70; ++x) {
        const auto at = static_cast<std::size_t>(y * frame(0, p).width + x);
        const bool bounded = first[at - 1] || first[at + 1] ||
                             first[at - static_cast<std::size_t>(frame(0, p).width)] ||
                             first[at + static_cast<std::size_t>(frame(0, p).width)];
        const bool near_centre =
            (x - kCentreX) * (x - kCentreX) + (y - kCentreY) * (y - kCentreY) <= 38 * 38;
        if (bounded || near_centre) {
          ASSERT_EQ(frame(0, p).at(x, y), frame(1, p).at(x, y))
              << "position " << p << ", pixel (" << x << ", " << y << ")";
        }
      }
    }
  }
}

TEST_F(DrawingTest, AtRestTheSequencesDifferOnlyInTheTabAndTheRightHalfsOffset) {
  for (int p = 6; p <= 11; ++p) {
    int tab_changes = 0;
    for (int y = 0; y < 400; ++y) {
      for (int x = 0; x < 360; ++x) {
        if (frame(0, p).at(x, y) == frame(1, p).at(x, y)) continue;
        bool allowed = false;
        for (const Box& box : kRestDifferences) allowed = allowed || box.holds(x, y);
        EXPECT_TRUE(allowed) << "position " << p << ": unexpected difference at (" << x << ", " << y
                             << ")";
        if (kRestDifferences[0].holds(x, y)) ++tab_changes;
      }
    }
    EXPECT_GT(tab_changes, 20) << "position " << p << ": expected the tab to turn";
  }
}

TEST_F(DrawingTest, StopsAreTheSameInEveryFrame) {
  for (const Box& box : kStops) {
    int ink = 0;
    for (int i = 0; i < 2 * kPositions; ++i) {
      for (int y = box.top; y <= box.bottom; ++y) {
        for (int x = box.left; x <= box.right; ++x) {
          if (i == 0) ink += frame(0, 0).at(x, y) ? 1 : 0;
          ASSERT_EQ((*frames_)[static_cast<std::size_t>(i)].at(x, y), frame(0, 0).at(x, y))
              << "frame " << i << ", pixel (" << x << ", " << y << ")";
        }
      }
    }
    EXPECT_GT(ink, 0) << "expected a stop near (" << box.left << ", " << box.top << ")";
  }
}

// Below the centre outline, at rest, the arms and stops are mirror images about column 181.
TEST_F(DrawingTest, ArmsAtRestAreMirrorImages) {
  const Frame& f = frame(0, 8);
  for (int y = 255; y < f.height; ++y) {
    for (int x = 0; x < kMiddle; ++x) {
      ASSERT_EQ(f.at(x, y), f.at(2 * kMiddle - x, y))
          << "pixel (" << x << ", " << y << ") and its mirror image";
    }
  }
}

TEST_F(DrawingTest, NoTwoFramesAreAlike) {
  for (std::size_t a = 0; a < frames_->size(); ++a) {
    for (std::size_t b = a + 1; b < frames_->size(); ++b) {
      EXPECT_FALSE((*frames_)[a].ink == (*frames_)[b].ink)
          << "frames " << a << " and " << b << " are alike";
    }
  }
}

}  // namespace

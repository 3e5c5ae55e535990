// The integer sine agrees with the floating-point one to the last unit.
#include "fixed_trig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FixedTrig, MatchesTheRoundedSineAndCosineOfEveryDegree) {
  constexpr std::int64_t kScale = 1 << 20;
  // The range passes a full turn both ways, so negative angles and those beyond 360 are covered:
  // -400 must give the same sine as 320.
  for (int degrees = -400; degrees <= 400; ++degrees) {
    // The scale makes 1.0 equal to 1,048,576, so the tolerance of 1 is about a millionth.
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    EXPECT_NEAR(static_cast<double>(framegen::scaled_sine(degrees, kScale)),
                std::round(std::sin(radians) * kScale), 1.0)
        << "sine of " << degrees;
    EXPECT_NEAR(static_cast<double>(framegen::scaled_cosine(degrees, kScale)),
                std::round(std::cos(radians) * kScale), 1.0)
        << "cosine of " << degrees;
  }
}

TEST(FixedTrig, PointsClockwiseFromPointingRight) {
  // Rows grow downwards, so 90 degrees adds the radius to y: 182 + 20 = 202.
  EXPECT_EQ(framegen::point_at({181, 182}, 20, 0), (framegen::Point{201, 182}));
  EXPECT_EQ(framegen::point_at({181, 182}, 20, 90), (framegen::Point{181, 202}));   // down
  EXPECT_EQ(framegen::point_at({181, 182}, 20, -90), (framegen::Point{181, 162}));  // up
}

}  // namespace

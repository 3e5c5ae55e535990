#include <cfenv>
#include <cmath>

#include "runtime/error.h"
#include "window/form1.h"

using rt::Int;
using rt::Value;

void Form1::HandleMouseMove(std::int16_t& /*Button*/, std::int16_t& /*Shift*/, float& X, float& Y) {
  if (nm == Int(0)) {
    // The pace from the pointer: X × 70 × Y in double precision, rounded to single once. The
    // volatile stores keep the arithmetic between the clearing and the testing of the flags.
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double product = double{X} * 70.0 * double{Y};
    volatile float speed = static_cast<float>(product);
    const float pace = speed;
    if (std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) || !std::isfinite(pace)) {
      rt::RaiseRunTimeError(rt::ErrorNumber::kOverflow, "pause count from the pointer");
    }
    k = Value::Single(pace);
  }
  if (nm != Int(0)) {
    // Mouse mode: every move steps one frame, forward unless the pointer went up.
    k = Value::Long(80000);
    const Value y = Value::Single(Y);
    n = y >= yyy ? Int(2) : Int(-2);
    yyy = y;
  }
}

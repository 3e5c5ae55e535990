#include <string>

#include "runtime/error.h"
#include "window/form1.h"

using rt::Int;
using rt::Value;

void Form1::HandleActivate() {
  frames[0] = form_.GetImage("Image1").Picture();
  if (!Picture1.SetPicture(frames[0])) {
    rt::RaiseRunTimeError(rt::ErrorNumber::kPictureFailed, "Picture1.Picture");
  }
  // Events run after each later frame is taken, so that the window answers while it loads.
  for (int i = 1; i < kFrameCount; ++i) {
    frames[static_cast<std::size_t>(i)] = form_.GetImage("Image" + std::to_string(i + 1)).Picture();
    platform_.DoEvents();
  }

  n = Int(1);
  k = Value::Long(1000000);
  hl = Int(0);
  for (;;) RunPass();
}

void Form1::RunPass() {
  // Requests: each test sees what the ones before it left; at most one applies, since an
  // applied request leaves n at 1 or 0.
  if (n == Int(-1)) {
    l = Mod(l + Int(17), Int(18));
    mm = Int(0);
    m = Int(1);
    n = Int(1);
  }
  if (n == Int(3)) {
    l = Mod(l + Int(1), Int(18));
    m = Int(0);
    mm = Int(1);
    n = Int(1);
  }
  if (n == Int(-2)) {
    l = Mod(l + Int(17) + m + mm, Int(18));
    mm = Int(0);
    m = Int(0);
    n = Int(0);
  }
  if (n == Int(2)) {
    l = Mod(l + Int(1) - m - mm, Int(18));
    mm = Int(0);
    m = Int(0);
    n = Int(0);
  }
  // A step back adds 17 rather than subtracting 1, so the remainder is never negative.
  if (n != Int(0) && m == Int(0)) l = Mod(l + n, Int(18));
  if (m == Int(1)) l = Mod(l + Int(17), Int(18));

  const std::int32_t index = (l + Int(kFramesPerSequence) * hl).ToLong();
  if (index < 0 || index >= kFrameCount) {
    rt::RaiseRunTimeError(rt::ErrorNumber::kSubscriptOutOfRange,
                          "frames(" + std::to_string(index) + ")");
  }
  if (!Picture1.SetPicture(frames[static_cast<std::size_t>(index)])) {
    rt::RaiseRunTimeError(rt::ErrorNumber::kPictureFailed, "Picture1.Picture");
  }
  Pause();
}

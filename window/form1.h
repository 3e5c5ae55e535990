#pragma once

#include <array>
#include <cstdint>

#include "runtime/form.h"
#include "runtime/picture.h"
#include "runtime/platform.h"
#include "runtime/value.h"

// The program's one window: it loads the 36 frames, runs the animation loop and lets the
// keyboard and mouse steer it. All of the program's state lives here.
class Form1 {
 public:
  static constexpr int kFrameCount = 36;
  static constexpr int kFramesPerSequence = 18;

  // Binds the handlers below to the events of the window and its picture box.
  explicit Form1(rt::Platform& platform);

  // Loads the frames, then runs the animation loop; returns only by ending the program.
  void HandleActivate();
  void HandleClick();
  void HandleDblClick();
  void HandleKeyPress(std::int16_t& KeyAscii);
  void HandleMouseMove(std::int16_t& Button, std::int16_t& Shift, float& X, float& Y);

 private:
  friend struct Form1Access;  // lets tests look at and set the state

  // One pass of the animation loop: apply a request, move, show a frame, pause.
  void RunPass();
  // Counts from 0 to `k` doing nothing, then lets pending events run.
  void Pause();
  // The window method called just before program end.
  void HideBeforeEnd();

  rt::Platform& platform_;
  rt::Form& form_;
  rt::PictureBox& Picture1;

  std::array<rt::PictureRef, kFrameCount> frames;

  rt::Value k;   // pause count: a 32-bit integer or a single real
  rt::Value l;   // frame position within the sequence, 0 … 17
  rt::Value m;   // 1 while running backward
  rt::Value mm;  // 1 while running forward
  rt::Value n;   // motion command: 1 run, 0 hold, -1 / 3 run requests, -2 / 2 stop requests
  rt::Value n1;  // n, mm and m saved while mouse mode is on
  rt::Value m1;
  rt::Value mm1;
  rt::Value nm;   // mouse mode: 1 on
  rt::Value yyy;  // the pointer's Y at the previous move in mouse mode
  rt::Value hl;   // which sequence: 0 or 1
};

#pragma once

#include <array>

#include "runtime/value.h"
#include "window/form1.h"

// What the tests read of Form1's state, and how they set it where no input could.
struct Form1Access {
  struct State {
    rt::Value k, l, m, mm, n, n1, m1, mm1, nm, yyy, hl;
    std::array<rt::PictureRef, Form1::kFrameCount> frames;
  };

  static State Take(const Form1& form) {
    return State{form.k,  form.l,   form.m,  form.mm,  form.n,  form.n1,
                 form.m1, form.mm1, form.nm, form.yyy, form.hl, form.frames};
  }

  static rt::Value& k(Form1& form) { return form.k; }
  static rt::Value& l(Form1& form) { return form.l; }
  static rt::Value& m(Form1& form) { return form.m; }
  static rt::Value& mm(Form1& form) { return form.mm; }
  static rt::Value& n(Form1& form) { return form.n; }
  static rt::Value& hl(Form1& form) { return form.hl; }
};

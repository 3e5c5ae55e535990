/*
 * Connects window and picture box events to the handlers through lambdas that capture `this`, so
 * the object must stay in place while events can arrive.
 */
#include "window/form1.h"

#include "runtime/error.h"

// Picture1 is looked up through form_, which must therefore be declared first.
Form1::Form1(rt::Platform& platform)
    : platform_(platform), form_(platform.form()), Picture1(form_.GetPictureBox("Picture1")) {
  form_.Activate = [this] { HandleActivate(); };
  Picture1.Click = [this] { HandleClick(); };
  Picture1.DblClick = [this] { HandleDblClick(); };
  Picture1.KeyPress = [this](std::int16_t& key_ascii) { HandleKeyPress(key_ascii); };
  Picture1.MouseMove = [this](std::int16_t& button, std::int16_t& shift, float& x, float& y) {
    HandleMouseMove(button, shift, x, y);
  };
}

void Form1::HideBeforeEnd() {
  if (!form_.Hide()) rt::RaiseRunTimeError(rt::ErrorNumber::kWindowFailed, "Form1.Hide");
}

#include "runtime/text.h"
#include "window/form1.h"

using rt::Chr;
using rt::Int;

void Form1::HandleKeyPress(std::int16_t& KeyAscii) {
  if (KeyAscii == 27) {
    HideBeforeEnd();
    platform_.End();
  }
  // Each test stands on its own. Where two characters share a command, both comparisons are
  // made (`|`, not `||`).
  if (Chr(KeyAscii) == "-") n = Int(-1);
  if ((Chr(KeyAscii) == "+") | (Chr(KeyAscii) == ",")) n = Int(3);
  if (Chr(KeyAscii) == "/") n = Int(-2);
  if ((Chr(KeyAscii) == "*") | (Chr(KeyAscii) == ".")) n = Int(2);
  if (Chr(KeyAscii) == " ") hl = Mod(hl + Int(1), Int(2));
}

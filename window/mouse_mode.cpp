#include "window/form1.h"

using rt::Int;

void Form1::HandleClick() {
  // Switching mouse mode on saves the motion state; switching it off puts it back, type and all.
  if (nm == Int(0)) {
    n1 = n;
    mm1 = mm;
    m1 = m;
  }
  nm = Mod(nm + Int(1), Int(2));
  if (nm == Int(0)) {
    n = n1;
    mm = mm1;
    m = m1;
  }
}

void Form1::HandleDblClick() {
  HideBeforeEnd();
  platform_.End();
}

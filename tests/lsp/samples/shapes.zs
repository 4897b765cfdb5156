' Shapes: a class, a group, functions and variables, with an include.
#include("helpers.zs")

point {
  _new() { this\x = 0; this\y = 0 }
  _def() { pop this\x, this\y }
  turn() { return math\sin(this\x) * this\y }
}

colours {
  red = 255
  green = 65280
}

area(w, h) { return w * h }

title = "Shapes"
count = 3
p.point(3, 4)
std\console\print(title)
output area(2, count), twice(5)

a = 1
b = 2
oops(x) { x + missing }

' a _del that deletes the variable it is freed with, then assigns to it
c {
  _new() { }
  _del() { delete x; x = 5 }
}
x.c
delete x
defined? x

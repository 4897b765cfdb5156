' a _del that assigns to the value being freed and to its variable
c {
  _new() { this\n = 0 }
  _del() { this\n = [1, 2]; x = 4 }
}
x.c
delete x

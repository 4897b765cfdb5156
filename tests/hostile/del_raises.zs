' a _del that raises an error while its value is freed
c {
  _new() { }
  _del() { 1 + "a" }
}
x.c
delete x

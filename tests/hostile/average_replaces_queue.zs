' average whose item class _add replaces the queue variable
' expect output: >>> : 7
c {
  _new() { }
  _def() { }
  _set() { }
  _add() { q = 5; this }
  _div() { 7 }
}
q.queue
q:appendValue(c)
q:appendValue(c)
q:appendValue(c)
output q:average

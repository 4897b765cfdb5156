' printing a queue whose item class _form replaces the queue variable
c {
  _new() { }
  _def() { }
  _form() { q = "gone"; "c" }
}
q.queue
q:appendValue(c)
q:appendValue(c)
output q

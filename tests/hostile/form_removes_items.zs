' printing a queue whose item class _form removes the queue's items
' expect output: >>> : [c, <DELETED>, <DELETED>]
c {
  _new() { }
  _def() { }
  _form() { q:remove(0, 1, 2); "c" }
}
q.queue
q:appendValue(c)
q:appendValue(c)
q:appendValue(c)
output q

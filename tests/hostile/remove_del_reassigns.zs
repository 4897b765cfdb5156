' items whose _del reassigns the queue they are removed from
' expect output: >>> : []
c { _new() { }; _def() { }; _del() { q = [7, 8, 9] } }
q.queue
q:appendValue(c)
q:appendValue(c)
q:appendValue(c)
q:remove(0, 1, 2)
output q

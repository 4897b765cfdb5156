' an _eq that removes the item its argument is
' expect output: >>> : False
' expect output: >>> : 1
c { _new() { }; _def() { }; _eq() { q:remove(1); 1 == 0 } }
q.queue
q:appendValue(c)
q:appendValue(c)
output q[0] == q[1], q:count

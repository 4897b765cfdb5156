' methods called through a reference to a queue add to the queue itself
' expect output: >>> : [0, 2, 3, 9]
q = [1, 2]
rq.ref
rq = q
rq:append(3)
rq:prepend(0)
rq:appendValue(integer, 9)
rq:remove(1)
output q

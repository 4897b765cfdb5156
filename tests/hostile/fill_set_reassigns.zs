' fill whose item _set reassigns the queue
' expect error: The queue is in use and can not be changed.
c { _new() { }; _def() { }; _set() { pop; q = [1]; this } }
q.queue
q:appendValue(c)
q:appendValue(c)
v.c
q:fill(v)
output q:count

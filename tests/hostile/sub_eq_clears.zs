' a difference whose item _eq clears the left queue
' expect error: The queue is in use and can not be changed.
c { _new() { }; _def() { }; _eq() { pop; q = []; 1 == 0 } }
q.queue
q:appendValue(c)
q:appendValue(c)
r = [1]
output q - r

' push of a queue that holds itself
' expect error: A queue that holds itself can not be copied.
q = [1]
q:appendRef(q)
f() { q:push; 1 }
f()

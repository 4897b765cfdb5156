' dup of a queue that holds a reference to itself
' expect error: A queue that holds itself can not be copied.
q = [1]
q:appendRef(q)
r = dup(q)

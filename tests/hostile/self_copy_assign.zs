' assigning a queue that holds itself to another queue
' expect error: A queue that holds itself can not be copied.
q = [1]
q:appendRef(q)
r = []
r = q

' printing a queue that holds itself
' expect error: The text of a queue that holds itself does not end.
q = [1]
q:appendRef(q)
output q

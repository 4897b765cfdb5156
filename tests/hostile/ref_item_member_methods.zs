' methods called through references to a queue item and to a group member
' expect output: >>> : [[1, 3], 2]
' expect output: >>> : [0, 1]
q = [[1], 2]
r.ref = q[0]
r:append(3)
g { a = [1] }
s.ref = g\a
s:prepend(0)
output q, g\a

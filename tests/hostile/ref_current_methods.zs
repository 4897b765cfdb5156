' appending through references to the current element of a for
' expect output: >>> : [[1, 3], [2, 3]]
q = [[1], [2]]
for (q[0], q[1]) { current:append(3) }
output q

' an argument that removes the queue item the method runs on
' expect output: >>> : [2]
q = [[1], 2]
q[0]:append(q:remove(0))
output q

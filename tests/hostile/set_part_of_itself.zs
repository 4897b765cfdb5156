' a queue assigned a part of itself
' expect output: >>> : [1, 2, 3]
' expect output: >>> : [5, 6]
q = [[1, 2, 3], 4]
q = q[0]
output q
r = [[5, 6], 7, 8]
r = r[0]
output r

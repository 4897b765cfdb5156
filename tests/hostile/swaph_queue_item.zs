' swapH of a queue and its own item
' expect error: A value can not swap headers with a value it holds.
q = [[1]]
swapH(q[0], q)
output q

' a block repeated beyond what memory holds
' expect error: Out of memory: the result is too large.
n.int = 20000000
b = { x = 1 } * n

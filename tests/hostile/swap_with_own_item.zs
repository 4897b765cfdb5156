' swap of a queue with one of its items
' expect error: The class don't contains a method: "queue\_fSet"
q = [[1, 2], [3]]
swap(q, q[0])
output q

' for over queue items whose body clears the queue and appends to it
' expect output: >>> : 1
' expect output: >>> : [9]
q = [1, 2, 3]
for (q[0], q[1], q[2]) { output current; q = []; q:append(9) }
output q

' for over queue items whose body removes the items still to come
' expect output: >>> : 1
' expect output: >>> : 3
' expect output: >>> : 1
q = [1, 2, 3]
for (q[0], q[1], q[2]) { q:remove(1); output current }
q:count
output q:count

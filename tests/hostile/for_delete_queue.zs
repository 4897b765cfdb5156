' for over a queue whose body deletes the queue variable
' expect output: >>> : []
q = [1, 2, 3]
for (q) { delete q; output current }

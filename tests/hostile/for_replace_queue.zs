' for over a queue and its items whose body replaces the queue variable
q = [1, 2, 3]
for (q, q[0], q[2]) { q = 5; output current }

' indexing a queue while the index expressions clear and replace it
q = [1, 2, 3]
f() { q:remove(0, 1, 2); 0 }
g() { q = 5; 1 }
q[f(), 1]
q = [1, 2, 3]
q[g()]
q = [1, 2, 3]
q[f()] = 4

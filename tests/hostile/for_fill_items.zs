' for over queue items whose body replaces every item with fill
q = [1, 2, 3]
for (q[0], q[1], q[2]) { q:fill("x"); output current }

' a queue that holds many references to itself: replacing it, or an item of
' it, searches what it holds once, not once per path to it
q = [1, 2]
repeat (40) { q:prependRef(q) }
q[40] = 5
q = [7]
r = [1]
repeat (40) { r:appendRef(r) }
swapH(r[0], r[1])

' swapH of a queue with one of its items, through a reference re-aimed at an object member (leak allocated in NewValueRecord < CreateClassValue)
q1[3].int(2)
o0.object
r1.ref = q1
w1 = 0
while (w1 < 3) { w1 += 1; setRef(r1, o0\m); swapH(q1, q1[1]); delete grp\a, grp\sub\b }

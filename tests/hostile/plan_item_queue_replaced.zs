' items read and assigned by plans while the queue is replaced, emptied and
' made a number between passes
q = [1, 2, 3]
i = 0
while (i < 12) {
  q[1] = q[0] * 2 + q[2]
  t = q[i] + 1
  if (i == 3) { q = [] }
  if (i == 5) { q = 7 }
  if (i == 7) { q = [1.5.d, 2.5.d, 3.5.d] }
  i += 1
}
output q, t

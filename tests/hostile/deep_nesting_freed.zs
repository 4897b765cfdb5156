' queues nested 200,000 deep, made through a reference and freed at the end
' expect output: >>> : 200000
q = []
r.ref = q
n = 0
while (n < 200000) { r:appendValue(queue); setRef(r, r[0]); n++ }
output n

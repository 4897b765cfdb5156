' a call hands back a queue literal of records that die with its locals: the
' record of a reference parameter, items of a local queue, an item itself
g(p.ref) { return [p] }
h(p.ref) { return [p, [p]] }
f() { w = [[1], 5]; return [w[0], w[1]] }
k() { w = [1, 5]; return w[1] }
m() { w = [[1], 5]; return w[0] }
x = [1, 2]
n = 5
output g(x), g(n), h(x), f(), k(), m()
y = g(x)
z = f()
output y, z

v = []
i = 0
repeat (100000) { v:append(i); i += 1 }
total = 0.q
i = 0
repeat (100000) { total += v[i]; i += 1 }
output v:count, total

'{ Indexing walks the queue, so the count is kept small enough for a quick run. }'
v = []
i = 0
repeat (25000) { v:append(i); i += 1 }
total = 0.q
i = 0
repeat (25000) { total += v[i]; i += 1 }
output v:count, total

ok = 1
output ok

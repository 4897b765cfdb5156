i = 0
while (i < 1000000) { i += 1 }
output i

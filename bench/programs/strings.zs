'{ A 100,000-step concatenation, then a replace that does the work of a split and join. }'
s = ""
repeat (100000) { s += "x," }
t = s:replace(",", "; ")
output s:length, t:length, t / ";"

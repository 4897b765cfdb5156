'{ Each += copies the text, so the count is kept small enough for a quick run. }'
s = ""
repeat (30000) { s += "x," }
t = s:replace(",", "; ")
output s:length, t:length, t / ";"

' a switch whose later pass deletes the value an earlier pass gave
' expect output: >>> : [1, 5]
a = 1
b = 2
z = 5
r = switch (a, b) { else { if (case == 2) { delete a }; a if (case == 1) else (z) } }
output r

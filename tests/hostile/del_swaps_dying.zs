' a _del that swaps the headers of the value being freed
' expect output: >>> : s
c { _new() { this\a = 1 }; _del() { swapH(this, y) } }
y = "s"
x.c
delete x
output y

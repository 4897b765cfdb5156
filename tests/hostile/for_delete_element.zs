' for over variables whose body deletes the variable of the next element
' expect output: >>> : 1
' expect output: >>> : 3
a = 1
b = 2
c = 3
for (a, b, c) { output current; if (current == 1) { delete b } }

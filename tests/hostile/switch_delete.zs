' switch over variables whose case lines delete them
a = 1
b = 2
switch (a, b) { == (1) { delete b; 10 } }

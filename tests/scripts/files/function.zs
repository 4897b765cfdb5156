f(a) a * 3

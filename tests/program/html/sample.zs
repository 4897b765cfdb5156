define x = 10 'set
#pi * "a b"

' a variable with dimensions far beyond memory
' expect error: Out of memory: the result is too large.
a[100000000, 100000000].int

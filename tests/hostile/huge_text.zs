' a text repeated beyond what memory holds
' expect error: Out of memory: the result is too large.
s = "abc" * 2000000000

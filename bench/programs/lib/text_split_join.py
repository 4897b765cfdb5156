# Splits a 10 MB text at its blanks and joins the words again when the mode is
# "full"; the mode "make" only makes the text. The size is how many times the
# line is repeated.
import sys

mode, n = sys.argv[1], int(sys.argv[2])
s = "alpha beta gamma delta epsilon zeta eta theta\r\n" * n
if mode == "make":
    print(len(s))
else:
    joined = " ".join(s.split())
    print(len(joined), joined.count(" ") + 1)

# Splits a 10 MB text at its blanks and joins the words again.
s = "alpha beta gamma delta epsilon zeta eta theta\r\n" * 210000
joined = " ".join(s.split())
print(len(joined), joined.count(" ") + 1)

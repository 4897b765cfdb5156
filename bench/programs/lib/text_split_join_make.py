# Only makes the text of text_split_join.py, to take its cost off.
s = "alpha beta gamma delta epsilon zeta eta theta\r\n" * 210000
print(len(s))

'{ Splits a 10 MB text at its blanks and joins the words again. }'
import("text")
s = ("alpha beta gamma delta epsilon zeta eta theta" << text\char(13) << text\char(10)) * 210000
joined = text\join(text\split(s), " ")
output joined:length, joined / " " + 1

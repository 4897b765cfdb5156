'{ Splits a 10 MB text at its blanks and joins the words again when the mode
  is "full"; the mode "make" only makes the text, so the driver can take its
  cost off. The size is how many times the line is repeated. }'
import("text")

run(mode.str, n.int) {
  s = ("alpha beta gamma delta epsilon zeta eta theta" << text\char(13) << text\char(10)) * n
  if (mode == "make") {
    output s:length
    return 0
  }
  joined = text\join(text\split(s), " ")
  output joined:length << " " << joined / " " + 1
}

run(system\arguments[0], system\arguments[1])

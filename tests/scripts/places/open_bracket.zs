one = 1
two = (2 +
  3
three = 3

' A bracket left open.
y = (1 +

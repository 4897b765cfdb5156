' the left operand freed by a lone function name on the right
' expect error: A value was deleted while an operation still used it.
f() { delete s; 1 }
s = "a"
output s + f

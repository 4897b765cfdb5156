' a call in the right operand deletes the queue and text of the left operand
' expect error: A value was deleted while an operation still used it.
x = "ab"
f() { delete x; "c" }
x + f()

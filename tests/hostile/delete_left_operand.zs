' an operator whose right operand deletes the variable of its left operand
' expect error: A value was deleted while an operation still used it.
x = 5
x + (delete x)

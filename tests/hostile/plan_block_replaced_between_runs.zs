' a block whose statements ran by plans gets other tokens, then runs again:
' the plans went with the old tokens
y = 1.5.d; x = 0.0.d; i = 0
b = { x = y * 2.0.d + x; z = i }
repeat (5) { b:call(); i += 1 }
b = "x = x - y * 4.0.d; z = 2"
repeat (5) { b:call() }
b = { x = x / 0.0.d; z = 3 }
repeat (3) { b:call() }
output x, z

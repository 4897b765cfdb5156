' a function whose result class was deleted
' expect error: The result class of the function was deleted: "f"
c { n = 1 }
f().c { 5 }
delete c
f()

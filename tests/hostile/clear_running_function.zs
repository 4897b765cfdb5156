' clearing the group of the running function from its body
' expect error: The object is in use and can not be deleted: "g\f"
g { f() { p = @g; p:clear; output 1 } }
g\f()

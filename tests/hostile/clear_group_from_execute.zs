' clearing the running function's group from execute
' expect error: The object is in use and can not be deleted: "g\f"
g { f() { execute("p:clear"); output 1 } }
p = @g
g\f()

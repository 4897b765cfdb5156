' a _form that clears main while the value is printed
' expect error: The object is in use and can not be deleted: "main"
c { _new() { }; _form() { p = @main; p:clear; "c" } }
v.c
output v

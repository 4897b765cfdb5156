' a switch inside a function whose case deletes the function
' expect error: The object is in use and can not be deleted: "f"
f() { switch (1) { == (1) { delete f } } }
f()

' a member's _del that deletes the object being cleared
' expect output: >>> : {}
c { _new() { }; _del() { delete o } }
o.object
o\a.c
o\b.c
o:clear
output o

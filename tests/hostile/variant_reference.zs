' a reference to an unassigned variant fills the variant
' expect output: >>> : x
' expect output: >>> : @string
vv.variant
rr.ref
rr = vv
rr = "x"
output vv, classOf(vv)

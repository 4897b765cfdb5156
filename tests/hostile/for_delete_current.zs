' a for body that deletes its own loop variable
' expect output: >>> : 1
' expect output: >>> : 1
for (1, 2) { delete current; output 1 }

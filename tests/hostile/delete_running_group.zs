' for over a group's children whose body deletes the group and the children
' expect error: The object is in use and can not be deleted: "g"
g { a = 1; b = 2; h() { for (a, b) { delete g } } }
g\h()

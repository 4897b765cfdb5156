' Includes a file whose brackets do not close.
x = 1
#include("unclosed.zs")

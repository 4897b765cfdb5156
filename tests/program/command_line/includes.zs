x = 1
#include("unclosed.zs")

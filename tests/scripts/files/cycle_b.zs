#include("files/cycle_a.zs")

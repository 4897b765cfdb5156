#include("files/cycle_b.zs")

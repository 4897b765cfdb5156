#include("files/two.zs")
nested = included * 10

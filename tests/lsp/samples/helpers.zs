' Helpers included by shapes.zs.
twice(n) { return n * 2 }

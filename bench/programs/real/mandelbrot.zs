' The Mandelbrot set on an N x N grid over [-1.5, 0.5] x [-1, 1]: a point is in
' the set when 50 steps of z = z * z + c leave |z| <= 2; prints how many are.
' main holds only the function: every other name is local to the call.

run(n.int) {
  inside = 0
  y = 0
  while (y < n) {
    ci = 2.0.d * y / n - 1.0.d
    x = 0
    while (x < n) {
      cr = 2.0.d * x / n - 1.5.d
      zr = 0.0.d
      zi = 0.0.d
      tr = 0.0.d
      ti = 0.0.d
      i = 0
      while (i < 50 and tr + ti <= 4.0.d) {
        zi = 2.0.d * zr * zi + ci
        zr = tr - ti + cr
        tr = zr * zr
        ti = zi * zi
        i += 1
      }
      if (tr + ti <= 4.0.d) { inside += 1 }
      x += 1
    }
    y += 1
  }
  output n << " x " << n << ": " << inside << " points in the set"
}

run(system\arguments[0] if (system\arguments:count) else ("840"))

' The spectral norm of the infinite matrix A(i, j) = 1 / ((i + j)(i + j + 1) / 2 + i + 1),
' cut to N x N, by ten steps of the power method; prints it in units of 1e-9.
' main holds only the functions: every other name is local to a call.

a(i, j) { return 1.0.d / ((i + j) * (i + j + 1) / 2 + i + 1) }

mulAv(n, v.ref, dest.ref) {
  i = 0
  while (i < n) {
    s = 0.0.d
    j = 0
    while (j < n) {
      s += a(i, j) * v[j]
      j += 1
    }
    dest[i] = s
    i += 1
  }
}

mulAtv(n, v.ref, dest.ref) {
  i = 0
  while (i < n) {
    s = 0.0.d
    j = 0
    while (j < n) {
      s += a(j, i) * v[j]
      j += 1
    }
    dest[i] = s
    i += 1
  }
}

mulAtAv(n, v.ref, dest.ref, tmp.ref) {
  mulAv(n, v, tmp)
  mulAtv(n, tmp, dest)
}

run(n.int) {
  u[n].d(1.0.d)
  v[n].d(0.0.d)
  tmp[n].d(0.0.d)
  repeat (10) {
    mulAtAv(n, u, v, tmp)
    mulAtAv(n, v, u, tmp)
  }
  vBv = 0.0.d
  vv = 0.0.d
  i = 0
  while (i < n) {
    vBv += u[i] * v[i]
    vv += v[i] * v[i]
    i += 1
  }
  output "spectral norm: " << (// (vBv / vv) * 1000000000.0.d) as quad
}

run(system\arguments[0] if (system\arguments:count) else ("550"))

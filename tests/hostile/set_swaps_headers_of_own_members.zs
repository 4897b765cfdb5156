' a _set that swaps the headers of a member and of an item of that member (leak allocated in NewElement < CopyList)
fuel = 100
armed = 0
c0 {
  _new() { fuel -= 1; this\n = [1, 2]; if (armed) { p0 = @grp } }
  _def() { fuel -= 1; this\j = rr }
  _set() { fuel -= 1; if (armed) { swapH(x1\n, this\n[0]) }; return rr }
}
x1 = c0(0)
armed = 1
x1 = x0

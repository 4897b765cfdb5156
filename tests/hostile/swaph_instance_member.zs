' swapH of an instance with its own member (leak allocated in NewGroupPayload < CreateGroup)
fuel = 100
armed = 0
c0 {
  _new() { fuel -= 1; this\k = @g0 }
  _def() { fuel -= 1; if (armed) { r1.ref = q0[0] } }
}
x0.c0(3)
swapH(x0, x0\m)

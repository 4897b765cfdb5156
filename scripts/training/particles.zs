' Training: particles falling under gravity and bouncing off the floor, kept
' as instances with double members in a queue, stepped in loops.

particle {
  _new() { this\y = 0.0.d; this\v = 0.0.d; this\bounces = 0 }
  _def() { pop this\y, this\v }
  _set() { other.ref = pop; this\y = other\y; this\v = other\v; this\bounces = other\bounces; return this }
}

run(count, steps) {
  all = []
  k = 0
  while (k < count) {
    all:append(particle(10.0.d + k, 0.0.d))
    k += 1
  }
  p.ref = all[0]
  dt = 0.01.d
  energy = 0.0.d
  s = 0
  while (s < steps) {
    k = 0
    while (k < count) {
      setRef(p, all[k])
      p\v = p\v - 9.81.d * dt
      p\y = p\y + p\v * dt
      if (p\y < 0.0.d and p\v < 0.0.d) {
        p\v = -p\v * 0.9.d
        p\bounces += 1
      }
      energy = energy * 0.5.d + p\v * p\v / 2.0.d + 9.81.d * p\y
      k += 1
    }
    s += 1
  }
  output "energy " << (energy * 1000.0.d) as quad
}

run(20, 8000)

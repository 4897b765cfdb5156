' The n-body simulation of the Jovian planets: N steps of 0.01 days; prints the
' energy before and after, in units of 1e-9, rounded.
' Every name used in the functions is local to them: main holds only the
' functions and the class.

body {
  _new() {
    this\x = 0.0.d; this\y = 0.0.d; this\z = 0.0.d
    this\vx = 0.0.d; this\vy = 0.0.d; this\vz = 0.0.d
    this\mass = 0.0.d
  }
  _def() {
    pop this\x, this\y, this\z, this\vx, this\vy, this\vz, this\mass
    this\vx *= 365.24.d
    this\vy *= 365.24.d
    this\vz *= 365.24.d
    this\mass *= solarMass()
  }
  _set() {
    other.ref = pop
    this\x = other\x; this\y = other\y; this\z = other\z
    this\vx = other\vx; this\vy = other\vy; this\vz = other\vz
    this\mass = other\mass
    return this
  }
}

solarMass() { return 4.0.d * 3.141592653589793.d * 3.141592653589793.d }

makeBodies() {
  list = []
  list:append(body(0.0.d, 0.0.d, 0.0.d, 0.0.d, 0.0.d, 0.0.d, 1.0.d))
  list:append(body(4.84143144246472090.d, -1.16032004402742839.d, -0.103622044471123109.d,
    0.00166007664274403694.d, 0.00769901118419740425.d, -0.0000690460016972063023.d,
    0.000954791938424326609.d))
  list:append(body(8.34336671824457987.d, 4.12479856412430479.d, -0.403523417114321381.d,
    -0.00276742510726862411.d, 0.00499852801234917238.d, 0.0000230417297573763929.d,
    0.000285885980666130812.d))
  list:append(body(12.8943695621391310.d, -15.1111514016986312.d, -0.223307578892655734.d,
    0.00296460137564761618.d, 0.00237847173959480950.d, -0.0000296589568540237556.d,
    0.0000436624404335156298.d))
  list:append(body(15.3796971148509165.d, -25.9193146099879641.d, 0.179258772950371181.d,
    0.00268067772490389322.d, 0.00162824170038242295.d, -0.0000951592254519715870.d,
    0.0000515138902046611451.d))
  return list
}

offsetMomentum(bodies.ref) {
  px = 0.0.d
  py = 0.0.d
  pz = 0.0.d
  b.ref = bodies[0]
  i = 0
  repeat (bodies:count) {
    setRef(b, bodies[i])
    px += b\vx * b\mass
    py += b\vy * b\mass
    pz += b\vz * b\mass
    i += 1
  }
  sun.ref = bodies[0]
  sun\vx = -px / solarMass()
  sun\vy = -py / solarMass()
  sun\vz = -pz / solarMass()
}

energy(bodies.ref) {
  e = 0.0.d
  n = bodies:count
  b.ref = bodies[0]
  c.ref = bodies[0]
  i = 0
  while (i < n) {
    setRef(b, bodies[i])
    e += 0.5.d * b\mass * (b\vx * b\vx + b\vy * b\vy + b\vz * b\vz)
    j = i + 1
    while (j < n) {
      setRef(c, bodies[j])
      dx = b\x - c\x
      dy = b\y - c\y
      dz = b\z - c\z
      e -= b\mass * c\mass / // (dx * dx + dy * dy + dz * dz)
      j += 1
    }
    i += 1
  }
  return e
}

advance(bodies.ref, dt) {
  n = bodies:count
  b.ref = bodies[0]
  c.ref = bodies[0]
  i = 0
  while (i < n) {
    setRef(b, bodies[i])
    j = i + 1
    while (j < n) {
      setRef(c, bodies[j])
      dx = b\x - c\x
      dy = b\y - c\y
      dz = b\z - c\z
      d2 = dx * dx + dy * dy + dz * dz
      mag = dt / (d2 * // d2)
      bm = b\mass * mag
      cm = c\mass * mag
      b\vx -= dx * cm
      b\vy -= dy * cm
      b\vz -= dz * cm
      c\vx += dx * bm
      c\vy += dy * bm
      c\vz += dz * bm
      j += 1
    }
    i += 1
  }
  i = 0
  while (i < n) {
    setRef(b, bodies[i])
    b\x += dt * b\vx
    b\y += dt * b\vy
    b\z += dt * b\vz
    i += 1
  }
}

run(n.int) {
  bodies = makeBodies()
  offsetMomentum(bodies)
  output "energy before: " << (energy(bodies) * 1000000000.0.d) as quad
  repeat (n) { advance(bodies, 0.01.d) }
  output "energy after: " << (energy(bodies) * 1000000000.0.d) as quad
}

run(system\arguments[0] if (system\arguments:count) else ("400000"))

# The Mandelbrot set on an N x N grid over [-1.5, 0.5] x [-1, 1]: a point is in
# the set when 50 steps of z = z * z + c leave |z| <= 2; prints how many are.
proc main {argv} {
  set n [expr {[llength $argv] > 0 ? [lindex $argv 0] : 840}]
  set inside 0
  for {set y 0} {$y < $n} {incr y} {
    set ci [expr {2.0 * $y / $n - 1.0}]
    for {set x 0} {$x < $n} {incr x} {
      set cr [expr {2.0 * $x / $n - 1.5}]
      set zr 0.0
      set zi 0.0
      set tr 0.0
      set ti 0.0
      set i 0
      while {$i < 50 && $tr + $ti <= 4.0} {
        set zi [expr {2.0 * $zr * $zi + $ci}]
        set zr [expr {$tr - $ti + $cr}]
        set tr [expr {$zr * $zr}]
        set ti [expr {$zi * $zi}]
        incr i
      }
      if {$tr + $ti <= 4.0} { incr inside }
    }
  }
  puts "$n x $n: $inside points in the set"
}

main $argv

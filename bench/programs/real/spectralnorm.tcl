# The spectral norm of the infinite matrix A(i, j) = 1 / ((i + j)(i + j + 1) / 2 + i + 1),
# cut to N x N, by ten steps of the power method; prints it in units of 1e-9.
# The vectors are lists, read with lindex and written with lset.
proc a {i j} {
  return [expr {1.0 / (($i + $j) * ($i + $j + 1) / 2 + $i + 1)}]
}

proc mul_av {n v outVar} {
  upvar 1 $outVar out
  for {set i 0} {$i < $n} {incr i} {
    set s 0.0
    for {set j 0} {$j < $n} {incr j} {
      set s [expr {$s + [a $i $j] * [lindex $v $j]}]
    }
    lset out $i $s
  }
}

proc mul_atv {n v outVar} {
  upvar 1 $outVar out
  for {set i 0} {$i < $n} {incr i} {
    set s 0.0
    for {set j 0} {$j < $n} {incr j} {
      set s [expr {$s + [a $j $i] * [lindex $v $j]}]
    }
    lset out $i $s
  }
}

proc mul_atav {n v outVar tmpVar} {
  upvar 1 $outVar out $tmpVar tmp
  mul_av $n $v tmp
  mul_atv $n $tmp out
}

proc main {argv} {
  set n [expr {[llength $argv] > 0 ? [lindex $argv 0] : 550}]
  set u [lrepeat $n 1.0]
  set v [lrepeat $n 0.0]
  set tmp [lrepeat $n 0.0]
  for {set k 0} {$k < 10} {incr k} {
    mul_atav $n $u v tmp
    mul_atav $n $v u tmp
  }
  set vbv 0.0
  set vv 0.0
  for {set i 0} {$i < $n} {incr i} {
    set vbv [expr {$vbv + [lindex $u $i] * [lindex $v $i]}]
    set vv [expr {$vv + [lindex $v $i] * [lindex $v $i]}]
  }
  puts "spectral norm: [expr {entier(floor(sqrt($vbv / $vv) * 1000000000.0 + 0.5))}]"
}

main $argv

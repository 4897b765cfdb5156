proc ggt {a b} {
  while {$b != 0} { set t [expr {$a % $b}]; set a $b; set b $t }
  return $a
}
proc main {} {
  set positive 0; set g 0; set n 0
  set word "Benchmark"
  for {set i 1} {$i <= 50000} {incr i} {
    if {sin($i) > 0} { incr positive }
    incr g [ggt $i 360]
    incr n [string length [string toupper $word]]
  }
  puts $positive
  puts $g
  puts $n
}
main

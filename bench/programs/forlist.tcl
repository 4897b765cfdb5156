proc main {} {
  set values {}
  for {set i 1} {$i <= 1000} {incr i} { lappend values $i }
  set s 0
  for {set r 0} {$r < 1000} {incr r} {
    foreach x $values { incr s $x }
  }
  puts $s
}
main

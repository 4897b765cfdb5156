proc main {} {
  set v {}
  for {set i 0} {$i < 100000} {incr i} { lappend v $i }
  set total 0
  for {set i 0} {$i < 100000} {incr i} { incr total [lindex $v $i] }
  puts [llength $v]
  puts $total
}
main

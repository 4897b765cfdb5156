proc main {} {
  set s ""
  for {set i 0} {$i < 100000} {incr i} { append s "x," }
  set t [string map {, "; "} $s]
  puts [string length $s]
  puts [string length $t]
  puts [regexp -all {;} $t]
}
main

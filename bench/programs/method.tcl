oo::class create Counter {
  variable n
  constructor {} { set n 0 }
  method inc {} { incr n }
  method get {} { return $n }
}
proc main {} {
  set c [Counter new]
  for {set i 0} {$i < 300000} {incr i} { $c inc }
  puts [$c get]
}
main

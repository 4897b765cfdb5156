oo::class create Item {
  variable v
  constructor {value} { set v $value }
  method twice {} { return [expr {$v * 2}] }
}
proc main {} {
  set total 0
  for {set i 1} {$i <= 100000} {incr i} {
    set o [Item new $i]
    incr total [$o twice]
    $o destroy
  }
  puts $total
}
main

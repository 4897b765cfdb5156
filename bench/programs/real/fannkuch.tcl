# Fannkuch-redux: for every permutation of 0..N-1, in the order of the counting
# scheme, flip the first k + 1 items while the first item k is not 0; prints the
# checksum (the flip counts added with alternating signs) and the most flips.
proc fannkuch {n} {
  set perm1 {}
  for {set i 0} {$i < $n} {incr i} { lappend perm1 $i }
  set count [lrepeat $n 0]
  set max_flips 0
  set checksum 0
  set sign 1
  set r $n
  while 1 {
    while {$r != 1} {
      lset count [expr {$r - 1}] $r
      incr r -1
    }
    set perm $perm1
    set flips 0
    set k [lindex $perm 0]
    while {$k != 0} {
      set i 0
      set j $k
      while {$i < $j} {
        set t [lindex $perm $i]
        lset perm $i [lindex $perm $j]
        lset perm $j $t
        incr i
        incr j -1
      }
      incr flips
      set k [lindex $perm 0]
    }
    if {$flips > $max_flips} { set max_flips $flips }
    incr checksum [expr {$sign * $flips}]
    set sign [expr {-$sign}]
    while 1 {
      if {$r == $n} { return [list $checksum $max_flips] }
      set perm0 [lindex $perm1 0]
      set i 0
      while {$i < $r} {
        lset perm1 $i [lindex $perm1 [expr {$i + 1}]]
        incr i
      }
      lset perm1 $r $perm0
      lset count $r [expr {[lindex $count $r] - 1}]
      if {[lindex $count $r] > 0} { break }
      incr r
    }
  }
}

proc main {argv} {
  set n [expr {[llength $argv] > 0 ? [lindex $argv 0] : 9}]
  lassign [fannkuch $n] checksum max_flips
  puts $checksum
  puts "Pfannkuchen($n) = $max_flips"
}

main $argv

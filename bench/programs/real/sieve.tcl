# The sieve of Eratosthenes over a list of N flags; prints how many primes lie
# below N, and the largest of them. i * i < n is tested as i <= (n - 1) / i,
# which cannot overflow 32 bits.
proc main {argv} {
  set n [expr {[llength $argv] > 0 ? [lindex $argv 0] : 10000000}]
  set flags [lrepeat $n 1]
  set count 0
  set largest 0
  for {set i 2} {$i < $n} {incr i} {
    if {[lindex $flags $i]} {
      incr count
      set largest $i
      if {$i <= ($n - 1) / $i} {
        for {set j [expr {$i * $i}]} {$j < $n} {incr j $i} {
          lset flags $j 0
        }
      }
    }
  }
  puts "primes below $n: $count, the largest $largest"
}

main $argv

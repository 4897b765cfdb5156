# Objects: a bank of 100 accounts of three kinds (checking, savings, loan), each
# kind with its own deposit, withdraw, month_end and value methods, takes N
# operations drawn by a linear congruential generator: deposits, withdrawals
# and transfers, and a month's end every 1000 operations. Prints the sum of the
# values, a sum weighted by the account's number and the refused operations.
# Amounts are integer cents, never negative where they are divided.
oo::class create Lcg {
  variable seed
  constructor {s} { set seed $s }
  # The next number, from 0 to 32767.
  method next {} {
    set seed [expr {($seed * 1103515245 + 12345) % 2147483648}]
    return [expr {$seed / 65536}]
  }
}

oo::class create Checking {
  variable balance
  constructor {b} { set balance $b }
  method deposit {amount} { incr balance $amount }
  # An overdraft of up to 500.00 is allowed.
  method withdraw {amount} {
    if {$amount > $balance + 50000} { return 0 }
    incr balance -$amount
    return 1
  }
  method month_end {} {
    if {$balance < 0} {
      incr balance -1500
    } elseif {$balance < 100000} {
      incr balance -200
    }
  }
  method value {} { return $balance }
}

oo::class create Savings {
  variable balance withdrawals
  constructor {b} { set balance $b; set withdrawals 0 }
  method deposit {amount} { incr balance $amount }
  # At most six withdrawals a month, never below zero.
  method withdraw {amount} {
    if {$amount > $balance || $withdrawals == 6} { return 0 }
    incr balance -$amount
    incr withdrawals
    return 1
  }
  method month_end {} {
    incr balance [expr {$balance * 25 / 10000}]
    set withdrawals 0
  }
  method value {} { return $balance }
}

oo::class create Loan {
  variable owed
  constructor {o} { set owed $o }
  # A deposit pays the loan back.
  method deposit {amount} {
    if {$amount >= $owed} { set owed 0 } else { incr owed -$amount }
  }
  # A withdrawal borrows more, up to 50,000.00.
  method withdraw {amount} {
    if {$owed + $amount > 5000000} { return 0 }
    incr owed $amount
    return 1
  }
  method month_end {} { incr owed [expr {$owed * 75 / 10000}] }
  method value {} { return [expr {-$owed}] }
}

oo::class create Bank {
  variable accounts refused
  constructor {} {
    set accounts {}
    set refused 0
    for {set i 0} {$i < 100} {incr i} {
      set kind [expr {$i % 3}]
      if {$kind == 0} {
        lappend accounts [Checking new [expr {10000 + $i * 100}]]
      } elseif {$kind == 1} {
        lappend accounts [Savings new [expr {50000 + $i * 100}]]
      } else {
        lappend accounts [Loan new [expr {200000 + $i * 100}]]
      }
    }
  }
  method deposit {k amount} { [lindex $accounts $k] deposit $amount }
  method withdraw {k amount} {
    if {![[lindex $accounts $k] withdraw $amount]} { incr refused }
  }
  method transfer {k m amount} {
    if {[[lindex $accounts $k] withdraw $amount]} {
      [lindex $accounts $m] deposit $amount
    } else {
      incr refused
    }
  }
  method month_end {} {
    foreach a $accounts { $a month_end }
  }
  method total {} {
    set t 0
    foreach a $accounts { incr t [$a value] }
    return $t
  }
  method weighted {} {
    set t 0
    set i 0
    foreach a $accounts {
      incr i
      incr t [expr {$i * [$a value]}]
    }
    return $t
  }
  method refused {} { return $refused }
}

proc main {argv} {
  set n [expr {[llength $argv] > 0 ? [lindex $argv 0] : 2200000}]
  set rng [Lcg new 7]
  set bank [Bank new]
  set days 0
  for {set s 0} {$s < $n} {incr s} {
    set r [$rng next]
    set k [expr {$r % 100}]
    set op [expr {$r / 100 % 4}]
    set amount [expr {100 + [$rng next] % 5000}]
    if {$op < 2} {
      $bank deposit $k $amount
    } elseif {$op == 2} {
      $bank withdraw $k $amount
    } else {
      $bank transfer $k [expr {[$rng next] % 100}] $amount
    }
    incr days
    if {$days == 1000} {
      $bank month_end
      set days 0
    }
  }
  puts "total: [$bank total]"
  puts "weighted: [$bank weighted]"
  puts "refused: [$bank refused]"
}

main $argv

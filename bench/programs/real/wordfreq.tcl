# Word frequencies: a text of N words in lines of twelve, each word of one to
# three syllables drawn by a linear congruential generator (the first syllables
# more often than the last), is split line by line at its blanks and its words
# counted; prints the number of distinct words and the three most frequent
# (ties go to the word that sorts first). The counts are a dict.
set SYLLABLES {ka lo mi nu re ta po si ve du fa go he ji wu ze}
set WORDS_PER_LINE 12

oo::class create Lcg {
  variable seed
  constructor {s} { set seed $s }
  # The next number, from 0 to 32767.
  method next {} {
    set seed [expr {($seed * 1103515245 + 12345) % 2147483648}]
    return [expr {$seed / 65536}]
  }
}

proc make_text {n rng} {
  global SYLLABLES WORDS_PER_LINE
  set lines {}
  set line ""
  set in_line 0
  for {set w 0} {$w < $n} {incr w} {
    set r [$rng next]
    set parts [expr {1 + $r % 3}]
    set word ""
    for {set p 0} {$p < $parts} {incr p} {
      set r [expr {[$rng next] % 64}]
      append word [lindex $SYLLABLES [expr {$r * $r / 256}]]
    }
    if {$in_line == 0} { set line $word } else { append line " " $word }
    incr in_line
    if {$in_line == $WORDS_PER_LINE} {
      lappend lines $line
      set in_line 0
    }
  }
  if {$in_line > 0} { lappend lines $line }
  return $lines
}

# Whether a word counted c times ranks before one counted bc times.
proc better {c w bc bw} {
  return [expr {$c > $bc || ($c == $bc && [string compare $w $bw] < 0)}]
}

proc main {argv} {
  set n [expr {[llength $argv] > 0 ? [lindex $argv 0] : 1700000}]
  set rng [Lcg new 42]
  set lines [make_text $n $rng]
  set counts [dict create]
  set total 0
  foreach line $lines {
    foreach w [split $line " "] {
      incr total
      dict incr counts $w
    }
  }
  set top_w [list "" "" ""]
  set top_c [list 0 0 0]
  dict for {w c} $counts {
    if {[better $c $w [lindex $top_c 2] [lindex $top_w 2]]} {
      set k 2
      while {$k > 0 && [better $c $w [lindex $top_c [expr {$k - 1}]] [lindex $top_w [expr {$k - 1}]]]} {
        lset top_c $k [lindex $top_c [expr {$k - 1}]]
        lset top_w $k [lindex $top_w [expr {$k - 1}]]
        incr k -1
      }
      lset top_c $k $c
      lset top_w $k $w
    }
  }
  puts "lines: [llength $lines], words: $total, distinct: [dict size $counts]"
  for {set k 0} {$k < 3} {incr k} {
    puts "[expr {$k + 1}]. [lindex $top_w $k] [lindex $top_c $k]"
  }
}

main $argv

# Binary trees: builds perfect binary trees bottom-up and walks them to count
# their nodes, many short-lived trees of each depth beside one long-lived tree
# of depth N. A node is a list of its two subtrees; a leaf is the empty list.
proc bottom_up {depth} {
  if {$depth == 0} { return {} }
  incr depth -1
  return [list [bottom_up $depth] [bottom_up $depth]]
}

proc item_check {tree} {
  if {[llength $tree] == 0} { return 1 }
  return [expr {1 + [item_check [lindex $tree 0]] + [item_check [lindex $tree 1]]}]
}

proc main {argv} {
  set n [expr {[llength $argv] > 0 ? [lindex $argv 0] : 16}]
  set min_depth 4
  set max_depth [expr {max($min_depth + 2, $n)}]
  set stretch [expr {$max_depth + 1}]
  puts "stretch tree of depth $stretch check: [item_check [bottom_up $stretch]]"
  set long_lived [bottom_up $max_depth]
  for {set depth $min_depth} {$depth <= $max_depth} {incr depth 2} {
    set iterations [expr {2 ** ($max_depth - $depth + $min_depth)}]
    set total 0
    for {set i 0} {$i < $iterations} {incr i} {
      incr total [item_check [bottom_up $depth]]
    }
    puts "$iterations trees of depth $depth check: $total"
  }
  puts "long lived tree of depth $max_depth check: [item_check $long_lived]"
}

main $argv

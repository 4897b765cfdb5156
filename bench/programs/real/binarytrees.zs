' Binary trees: builds perfect binary trees bottom-up and walks them to count
' their nodes, many short-lived trees of each depth beside one long-lived tree
' of depth N. A node is a queue of its two subtrees; a leaf is the empty queue.
' main holds only the functions: every other name is local to a call.

bottomUp(depth) {
  if (depth == 0) { return [] }
  return [bottomUp(depth - 1), bottomUp(depth - 1)]
}

' The tree is shared, not copied, on the way down.
itemCheck(tree.ref) {
  if (tree:count == 0) { return 1 }
  return 1 + itemCheck(tree[0]) + itemCheck(tree[1])
}

run(n.int) {
  minDepth = 4
  maxDepth = n
  if (maxDepth < minDepth + 2) { maxDepth = minDepth + 2 }
  stretch = maxDepth + 1
  output "stretch tree of depth " << stretch << " check: " << itemCheck(bottomUp(stretch))
  longLived = bottomUp(maxDepth)
  depth = minDepth
  while (depth <= maxDepth) {
    iterations = 2 ** (maxDepth - depth + minDepth)
    total = 0
    repeat (iterations) { total += itemCheck(bottomUp(depth)) }
    output iterations << " trees of depth " << depth << " check: " << total
    depth += 2
  }
  output "long lived tree of depth " << maxDepth << " check: " << itemCheck(longLived)
}

run(system\arguments[0] if (system\arguments:count) else ("16"))

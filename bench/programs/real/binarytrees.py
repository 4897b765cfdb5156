# Binary trees: builds perfect binary trees bottom-up and walks them to count
# their nodes, many short-lived trees of each depth beside one long-lived tree
# of depth N. A node is a list of its two subtrees; a leaf is the empty list.
import sys


def bottom_up(depth):
    if depth == 0:
        return []
    return [bottom_up(depth - 1), bottom_up(depth - 1)]


def item_check(tree):
    if not tree:
        return 1
    return 1 + item_check(tree[0]) + item_check(tree[1])


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 16
    min_depth = 4
    max_depth = max(min_depth + 2, n)
    stretch = max_depth + 1
    print("stretch tree of depth %d check: %d" % (stretch, item_check(bottom_up(stretch))))
    long_lived = bottom_up(max_depth)
    depth = min_depth
    while depth <= max_depth:
        iterations = 2 ** (max_depth - depth + min_depth)
        total = 0
        for _ in range(iterations):
            total += item_check(bottom_up(depth))
        print("%d trees of depth %d check: %d" % (iterations, depth, total))
        depth += 2
    print("long lived tree of depth %d check: %d" % (max_depth, item_check(long_lived)))


main()

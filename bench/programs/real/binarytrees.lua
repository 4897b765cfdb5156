-- Binary trees: builds perfect binary trees bottom-up and walks them to count
-- their nodes, many short-lived trees of each depth beside one long-lived tree
-- of depth N. A node is a table of its two subtrees; a leaf is the empty table.
local function bottom_up(depth)
  if depth == 0 then return {} end
  return { bottom_up(depth - 1), bottom_up(depth - 1) }
end

local function item_check(tree)
  if tree[1] == nil then return 1 end
  return 1 + item_check(tree[1]) + item_check(tree[2])
end

local function main()
  local n = tonumber(arg[1]) or 16
  local min_depth = 4
  local max_depth = math.max(min_depth + 2, n)
  local stretch = max_depth + 1
  print(string.format("stretch tree of depth %d check: %d", stretch, item_check(bottom_up(stretch))))
  local long_lived = bottom_up(max_depth)
  for depth = min_depth, max_depth, 2 do
    local iterations = 1 << (max_depth - depth + min_depth)
    local total = 0
    for _ = 1, iterations do
      total = total + item_check(bottom_up(depth))
    end
    print(string.format("%d trees of depth %d check: %d", iterations, depth, total))
  end
  print(string.format("long lived tree of depth %d check: %d", max_depth, item_check(long_lived)))
end

main()

local Item = {}
Item.__index = Item
function Item.new(v) return setmetatable({v = v}, Item) end
function Item:twice() return self.v * 2 end
local function main()
  local total = 0
  for i = 1, 100000 do total = total + Item.new(i):twice() end
  print(total)
end
main()

local Counter = {}
Counter.__index = Counter
function Counter.new() return setmetatable({n = 0}, Counter) end
function Counter:inc() self.n = self.n + 1 end
local function main()
  local c = Counter.new()
  for _ = 1, 300000 do c:inc() end
  print(c.n)
end
main()

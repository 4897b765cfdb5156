-- Lua strings are immutable, so the concatenation goes through a buffer.
local function main()
  local parts = {}
  for i = 1, 100000 do parts[i] = "x," end
  local s = table.concat(parts)
  local t = s:gsub(",", "; ")
  local _, n = t:gsub(";", "")
  print(#s) print(#t) print(n)
end
main()

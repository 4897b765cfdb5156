local function main()
  local values = {}
  for i = 1, 1000 do values[i] = i end
  local s = 0
  for _ = 1, 1000 do
    for _, x in ipairs(values) do s = s + x end
  end
  print(s)
end
main()

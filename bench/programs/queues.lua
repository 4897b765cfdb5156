local function main()
  local v = {}
  for i = 0, 99999 do v[#v + 1] = i end
  local total = 0
  for i = 1, #v do total = total + v[i] end
  print(#v) print(total)
end
main()

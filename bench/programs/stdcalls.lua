local function ggt(a, b)
  while b ~= 0 do a, b = b, a % b end
  return a
end
local function main()
  local positive, g, n = 0, 0, 0
  local word = "Benchmark"
  for i = 1, 50000 do
    if math.sin(i) > 0 then positive = positive + 1 end
    g = g + ggt(i, 360)
    n = n + #word:upper()
  end
  print(positive) print(g) print(n)
end
main()

-- The sieve of Eratosthenes over a table of N flags; prints how many primes lie
-- below N, and the largest of them. i * i < n is tested as i <= (n - 1) / i,
-- which cannot overflow 32 bits. Indices run from 0, as in the other three.
local function main()
  local n = tonumber(arg[1]) or 10000000
  local flags = {}
  for k = 0, n - 1 do flags[k] = true end
  local count, largest = 0, 0
  local i = 2
  while i < n do
    if flags[i] then
      count = count + 1
      largest = i
      if i <= (n - 1) // i then
        local j = i * i
        while j < n do
          flags[j] = false
          j = j + i
        end
      end
    end
    i = i + 1
  end
  print(string.format("primes below %d: %d, the largest %d", n, count, largest))
end

main()

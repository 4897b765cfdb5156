-- Fannkuch-redux: for every permutation of 0..N-1, in the order of the counting
-- scheme, flip the first k + 1 items while the first item k is not 0; prints the
-- checksum (the flip counts added with alternating signs) and the most flips.
-- Indices run from 0, as in the other three programs.
local function fannkuch(n)
  local perm1, perm, count = {}, {}, {}
  for i = 0, n - 1 do perm1[i] = i; perm[i] = 0; count[i] = 0 end
  local max_flips, checksum, sign = 0, 0, 1
  local r = n
  while true do
    while r ~= 1 do
      count[r - 1] = r
      r = r - 1
    end
    table.move(perm1, 0, n - 1, 0, perm)
    local flips = 0
    local k = perm[0]
    while k ~= 0 do
      local i, j = 0, k
      while i < j do
        local t = perm[i]
        perm[i] = perm[j]
        perm[j] = t
        i = i + 1
        j = j - 1
      end
      flips = flips + 1
      k = perm[0]
    end
    if flips > max_flips then max_flips = flips end
    checksum = checksum + sign * flips
    sign = -sign
    while true do
      if r == n then return checksum, max_flips end
      local perm0 = perm1[0]
      local i = 0
      while i < r do
        perm1[i] = perm1[i + 1]
        i = i + 1
      end
      perm1[r] = perm0
      count[r] = count[r] - 1
      if count[r] > 0 then break end
      r = r + 1
    end
  end
end

local function main()
  local n = tonumber(arg[1]) or 9
  local checksum, max_flips = fannkuch(n)
  print(checksum)
  print(string.format("Pfannkuchen(%d) = %d", n, max_flips))
end

main()

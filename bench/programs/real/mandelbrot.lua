-- The Mandelbrot set on an N x N grid over [-1.5, 0.5] x [-1, 1]: a point is in
-- the set when 50 steps of z = z * z + c leave |z| <= 2; prints how many are.
local function main()
  local n = tonumber(arg[1]) or 840
  local inside = 0
  for y = 0, n - 1 do
    local ci = 2.0 * y / n - 1.0
    for x = 0, n - 1 do
      local cr = 2.0 * x / n - 1.5
      local zr, zi, tr, ti = 0.0, 0.0, 0.0, 0.0
      local i = 0
      while i < 50 and tr + ti <= 4.0 do
        zi = 2.0 * zr * zi + ci
        zr = tr - ti + cr
        tr = zr * zr
        ti = zi * zi
        i = i + 1
      end
      if tr + ti <= 4.0 then inside = inside + 1 end
    end
  end
  print(string.format("%d x %d: %d points in the set", n, n, inside))
end

main()

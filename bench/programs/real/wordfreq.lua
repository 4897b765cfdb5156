-- Word frequencies: a text of N words in lines of twelve, each word of one to
-- three syllables drawn by a linear congruential generator (the first syllables
-- more often than the last), is split line by line at its blanks and its words
-- counted; prints the number of distinct words and the three most frequent
-- (ties go to the word that sorts first).
local SYLLABLES = { [0] = "ka", "lo", "mi", "nu", "re", "ta", "po", "si",
                    "ve", "du", "fa", "go", "he", "ji", "wu", "ze" }
local WORDS_PER_LINE = 12

local Lcg = {}
Lcg.__index = Lcg
function Lcg.new(seed) return setmetatable({ seed = seed }, Lcg) end
-- The next number, from 0 to 32767.
function Lcg:next()
  self.seed = (self.seed * 1103515245 + 12345) % 2147483648
  return self.seed // 65536
end

local function make_text(n, rng)
  local lines = {}
  local line = ""
  local in_line = 0
  for _ = 1, n do
    local r = rng:next()
    local parts = 1 + r % 3
    local word = ""
    for _ = 1, parts do
      r = rng:next() % 64
      word = word .. SYLLABLES[r * r // 256]
    end
    if in_line == 0 then line = word else line = line .. " " .. word end
    in_line = in_line + 1
    if in_line == WORDS_PER_LINE then
      lines[#lines + 1] = line
      in_line = 0
    end
  end
  if in_line > 0 then lines[#lines + 1] = line end
  return lines
end

-- Whether a word counted c times ranks before one counted bc times.
local function better(c, w, bc, bw)
  return c > bc or (c == bc and w < bw)
end

local function main()
  local n = tonumber(arg[1]) or 1700000
  local lines = make_text(n, Lcg.new(42))
  local counts = {}
  local total, distinct = 0, 0
  for _, line in ipairs(lines) do
    for w in line:gmatch("[^ ]+") do
      total = total + 1
      local c = counts[w]
      if c then
        counts[w] = c + 1
      else
        counts[w] = 1
        distinct = distinct + 1
      end
    end
  end
  local top_w = { [0] = "", "", "" }
  local top_c = { [0] = 0, 0, 0 }
  for w, c in pairs(counts) do
    if better(c, w, top_c[2], top_w[2]) then
      local k = 2
      while k > 0 and better(c, w, top_c[k - 1], top_w[k - 1]) do
        top_c[k] = top_c[k - 1]
        top_w[k] = top_w[k - 1]
        k = k - 1
      end
      top_c[k] = c
      top_w[k] = w
    end
  end
  print(string.format("lines: %d, words: %d, distinct: %d", #lines, total, distinct))
  for k = 0, 2 do
    print(string.format("%d. %s %d", k + 1, top_w[k], top_c[k]))
  end
end

main()

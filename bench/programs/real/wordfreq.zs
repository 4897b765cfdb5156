' Word frequencies: a text of N words in lines of twelve, each word of one to
' three syllables drawn by a linear congruential generator (the first syllables
' more often than the last), is split line by line at its blanks and its words
' counted; prints the number of distinct words and the three most frequent
' (ties go to the word that sorts first).
' The words are split by text\split and counted in a collections\dictionary,
' as the peers use their own split and dictionary.
' main holds only the functions and the class: every other name is local.

import("text", "collections")

lcg {
  _new() { this\seed = 0.q }
  _def() { pop this\seed }
  ' The next number, from 0 to 32767.
  next() {
    this\seed = this\seed * 1103515245 + 12345
    this\seed -= this\seed / 2147483648 * 2147483648
    return (this\seed / 65536) as int
  }
}

makeText(n, rng.ref) {
  syllables = ["ka", "lo", "mi", "nu", "re", "ta", "po", "si",
    "ve", "du", "fa", "go", "he", "ji", "wu", "ze"]
  lines = []
  line = ""
  inLine = 0
  repeat (n) {
    r = rng:next()
    parts = 1 + r - r / 3 * 3
    word = ""
    repeat (parts) {
      r = rng:next()
      r -= r / 64 * 64
      word += syllables[r * r / 256]
    }
    if (inLine == 0) { line = word } else { line += " " + word }
    inLine += 1
    if (inLine == 12) {
      lines:append(line)
      inLine = 0
    }
  }
  if (inLine > 0) { lines:append(line) }
  return lines
}

' Whether a word counted c times ranks before one counted bc times.
better(c, w, bc, bw) { return c > bc or (c == bc and w < bw) }

run(n.int) {
  rng.lcg(42)
  lines = makeText(n, rng)
  counts.collections\dictionary
  total = 0
  i = 0
  repeat (lines:count) {
    words = text\split(lines[i], " ")
    j = 0
    repeat (words:count) {
      w = words[j]
      total += 1
      counts:set(w, counts:get(w, 0) + 1)
      j += 1
    }
    i += 1
  }
  topW = ["", "", ""]
  topC = [0, 0, 0]
  keys = counts:keys
  i = 0
  repeat (keys:count) {
    w = keys[i]
    c = counts:get(w)
    if (better(c, w, topC[2], topW[2])) {
      k = 2
      while (k > 0 and better(c, w, topC[k - 1], topW[k - 1])) {
        topC[k] = topC[k - 1]
        topW[k] = topW[k - 1]
        k -= 1
      }
      topC[k] = c
      topW[k] = w
    }
    i += 1
  }
  output "lines: " << lines:count << ", words: " << total << ", distinct: " << counts:count
  k = 0
  repeat (3) {
    output (k + 1) << ". " << topW[k] << " " << topC[k]
    k += 1
  }
}

run(system\arguments[0] if (system\arguments:count) else ("1700000"))

# Word frequencies: a text of N words in lines of twelve, each word of one to
# three syllables drawn by a linear congruential generator (the first syllables
# more often than the last), is split line by line at its blanks and its words
# counted; prints the number of distinct words and the three most frequent
# (ties go to the word that sorts first).
import sys

SYLLABLES = ["ka", "lo", "mi", "nu", "re", "ta", "po", "si",
             "ve", "du", "fa", "go", "he", "ji", "wu", "ze"]
WORDS_PER_LINE = 12


class Lcg:
    def __init__(self, seed):
        self.seed = seed

    # The next number, from 0 to 32767.
    def next(self):
        self.seed = (self.seed * 1103515245 + 12345) % 2147483648
        return self.seed // 65536


def make_text(n, rng):
    lines = []
    line = ""
    in_line = 0
    for _ in range(n):
        r = rng.next()
        parts = 1 + r % 3
        word = ""
        for _ in range(parts):
            r = rng.next() % 64
            word += SYLLABLES[r * r // 256]
        if in_line == 0:
            line = word
        else:
            line += " " + word
        in_line += 1
        if in_line == WORDS_PER_LINE:
            lines.append(line)
            in_line = 0
    if in_line > 0:
        lines.append(line)
    return lines


# Whether a word counted c times ranks before one counted bc times.
def better(c, w, bc, bw):
    return c > bc or (c == bc and w < bw)


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 1700000
    lines = make_text(n, Lcg(42))
    counts = {}
    total = 0
    for line in lines:
        for w in line.split(" "):
            total += 1
            if w in counts:
                counts[w] += 1
            else:
                counts[w] = 1
    top_w = ["", "", ""]
    top_c = [0, 0, 0]
    for w, c in counts.items():
        if better(c, w, top_c[2], top_w[2]):
            k = 2
            while k > 0 and better(c, w, top_c[k - 1], top_w[k - 1]):
                top_c[k] = top_c[k - 1]
                top_w[k] = top_w[k - 1]
                k -= 1
            top_c[k] = c
            top_w[k] = w
    print("lines: %d, words: %d, distinct: %d" % (len(lines), total, len(counts)))
    for k in range(3):
        print("%d. %s %d" % (k + 1, top_w[k], top_c[k]))


main()

' Every class of the generator, and the forms where they meet.
'{ a block comment
   '{ nested }' still inside
}'
n = 12 + 3.25 - 1$0101 * 7#FF / 90° ** 2 // 3
s = "a string" << "with 'quote' and #hash"
t = "a string
over two lines"
#limit = 3
#if (#limit > 2) { output "big" } else { output "small" }
#twice(a) { return a + " * 2" }
#include("helpers.zs")
output #twice(21), #pi, #true and x, #a b, #name\part, # , #x\ (1 + (2)) y
p.point(1, 2); q = p\x; r = p:length; s2 = std\\console; a...; b..; c.; d::e; @f
if (n <> 3 and Not (n >= 4)) { n += 1; n -= 1; n *= 2; n /= 2; n++; n-- }
elseIf (x == y) { define z } else { delete z }
while (defined? z) { break }
repeat (3) { pop a, b; return }
for (1, 2) { switch (current) { == (1) { out "one" } } }
def q2 = 1; del q2; def? q2; end
xif = ifx + x1if + a$b + $c + under_score! + what? + Ölfaß
queue[3] = [1, 2] & x % y | z != w

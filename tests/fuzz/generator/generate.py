#!/usr/bin/env python3
"""Seeded random Zelmar programs that attack the run-time's memory safety.

  generate.py SEED            one program on standard output
  generate.py SEED COUNT DIR  programs SEED .. SEED+COUNT-1 as DIR/<seed>.zs

A program defines globals, queues, objects, pointers, references and a few
classes whose special methods delete, reassign, swap, re-aim and clear what
is around them (globals, queue items, members of this, arguments), then runs
a list of statements on them. Every loop has a fixed bound, recursion has a
depth argument, and every scripted method and function first takes one unit
of a global fuel, so a sound run-time ends each program quickly; ending with
an error is a normal outcome.
"""
import os
import random
import sys

FUEL_CHECK = "fuel -= 1; if (fuel < 0) { return 0 }"

# Names the statements may change or delete. Loop counters and fuel are
# never among them, so the bounds hold whatever the statements do.
GLOBALS = ["g0", "g1", "g2", "q0", "q1", "o0", "r0", "p0", "p1", "v0", "x0", "x1", "grp"]
QUEUES = ["q0", "q1"]
POINTERS = ["p0", "p1"]
INSTANCES = ["x0", "x1"]
SPECIALS = ["_set", "_form", "_add", "_sub", "_eq", "_true?", "_args", "_fSet",
            "_fAdd", "_inc", "_neg", "_le", "_gr", "_mul", "_add!"]


class Generator:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.counter = 0
        self.classes = []
        self.functions = []

    def pick(self, seq):
        return self.r.choice(seq)

    def chance(self, p):
        return self.r.random() < p

    def fresh(self, prefix):
        self.counter += 1
        return "%s%d" % (prefix, self.counter)

    # ---- values -------------------------------------------------------

    def literal(self):
        k = self.r.randrange(9)
        if k == 0:
            return str(self.r.randrange(10))
        if k == 1:
            return self.pick(["1.5", "2.5.d", "7.q", "0", "-3", "12345678"])
        if k == 2:
            return '"%s"' % self.pick(["a", "ab", "xyz", "", "q0", "g1"])
        if k == 3:
            return "[%s]" % ", ".join(self.simple_literal() for _ in range(self.r.randrange(4)))
        if k == 4:
            return "[[1, 2], [%s]]" % self.simple_literal()
        if k == 5 and self.classes:
            return "%s(%s)" % (self.pick(self.classes), self.simple_literal())
        if k == 6:
            return "{ %s }" % self.pick(["g0 += 1", "q0:remove(0)", "delete g1", "x0 = 1", "1 + 2"])
        return self.simple_literal()

    def scalar(self, ctx):
        pool = ["1", "2", '"s"', "2.5", "0", '"7"', "g2", "x0\\m"]
        return self.pick(pool + (["this\\m"] if ctx.get("this") else []))

    def simple_literal(self):
        return self.pick(["1", "2", "3", '"s"', "2.5", "[1]", "0"])

    def lvalue(self, ctx):
        """A place the statements may assign to, delete or swap."""
        pool = list(GLOBALS) + ["q0[0]", "q1[1]", "o0\\m", "grp\\a", "grp\\sub\\b", "x0\\m", "x1\\n"]
        if ctx.get("this"):
            pool += ["this", "this\\m", "this\\m", "this\\n", "this\\n[0]"]
        if ctx.get("params"):
            pool += ctx["params"] * 2
        return self.pick(pool)

    def expr(self, ctx, depth=0):
        if depth > 1 or self.chance(0.35):
            return self.pick([self.literal(), self.lvalue(ctx), self.lvalue(ctx)])
        k = self.r.randrange(15)
        a = self.expr(ctx, depth + 1)
        b = self.expr(ctx, depth + 1)
        if k == 0:
            return "%s %s %s" % (a, self.pick(["+", "-", "*", "/", "<<", "**"]), b)
        if k == 1:
            return "(%s %s %s)" % (a, self.pick(["==", "<>", "<", ">", "<=", ">="]), b)
        if k == 2:
            return "%s[%d]" % (self.pick(QUEUES + INSTANCES + ["this"] if ctx.get("this") else QUEUES + INSTANCES),
                               self.r.randrange(3))
        if k == 3:
            return "%s:%s" % (self.pick(QUEUES), self.pick(["count", "sum", "average", "count"]))
        if k == 4:
            return "dup(%s)" % self.lvalue(ctx)
        if k == 5:
            return "@%s" % self.lvalue(ctx)
        if k == 6 and self.functions:
            name, params = self.pick(self.functions)
            return "%s(%s)" % (name, ", ".join(self.expr(ctx, depth + 1) for _ in params))
        if k == 7:
            return "execute(%s)" % self.execute_text(ctx)
        if k == 8:
            return "%s as %s" % (self.lvalue(ctx), self.pick(["int", "string", "double", "int"]))
        if k == 9:
            return "-%s" % self.lvalue(ctx)
        if k == 10 and self.classes:
            return "%s(%s)" % (self.pick(self.classes), a)
        if k == 11:
            return "%s - [%s]" % (self.pick(QUEUES), self.simple_literal())
        if k == 12:
            return "classOf(%s)" % a
        if k == 13:
            return "%s:poke(%s)" % (self.pick(INSTANCES), a)
        return "(%s)" % a

    def execute_text(self, ctx):
        text = self.pick([self.hostile(ctx), self.expr(ctx, 1)])
        if "#" in text or "execute" in text:
            text = "g0 + 1"
        return '"%s"' % text.replace('"', "#q")

    # ---- statements ---------------------------------------------------

    def hostile(self, ctx):
        """One statement that changes or frees something others may hold."""
        k = self.r.randrange(30)
        lv = lambda: self.lvalue(ctx)
        q = self.pick(QUEUES)
        p = self.pick(POINTERS)
        if k == 0:
            return "delete %s" % lv()
        if k == 1:
            return "delete %s, %s" % (lv(), lv())
        if k == 2:
            return "%s = %s" % (lv(), self.expr(ctx) if self.chance(0.4) else self.scalar(ctx))
        if k == 3:
            return "%s:remove(%s)" % (q, ", ".join(str(self.r.randrange(3)) for _ in range(self.r.randint(1, 3))))
        if k == 4:
            return "%s = []" % q
        if k == 5:
            return "%s:fill(%s)" % (q, self.pick([self.simple_literal(), self.scalar(ctx), "x0", "x1"]))
        if k == 6:
            return "swap(%s, %s)" % (lv(), lv())
        if k == 7:
            return "swapH(%s, %s)" % (lv(), lv())
        if k == 8:
            return "setRef(%s, %s)" % (self.pick(["r0", "r0", "r1"] + (["rr"] if ctx.get("this") else [])), lv())
        if k == 9:
            return "%s = @%s" % (p, lv())
        if k == 10:
            return "%s:clear" % self.pick(POINTERS + ["o0"])
        if k == 11:
            return "%s:rename(%s)" % (self.pick(POINTERS + ["o0"]), self.pick(['"g0"', '"q1"', '"zz"', '"x0"', '"m"']))
        if k == 12:
            return "delete (%s)" % p
        if k == 13:
            return "%s%s" % (p, self.pick(["++", "--"]))
        if k == 14:
            return "%s:%s(%s)" % (q, self.pick(["appendRef", "prependRef"]), lv())
        if k == 15:
            # Copies of queues are not appended: repeated, they would double a
            # queue on every call.
            return "%s:%s(%s)" % (q, self.pick(["append", "prepend"]), self.pick(
                [self.simple_literal(), self.scalar(ctx), "x0", "x1", "g2", "o0\\m"]))
        if k == 16 and self.classes:
            return "%s:appendValue(%s, %s)" % (q, self.pick(self.classes), self.simple_literal())
        if k == 17:
            return "r0 = %s" % lv()
        if k == 18:
            return "%s.ref = %s" % (self.pick(["r1", "rr"]), lv())
        if k == 19 and ctx.get("params"):
            return self.pick(["arg\\queue:remove(0)", "arg\\queue:append(%s)" % lv(), "pop",
                              "arg\\queue = []", "delete %s" % self.pick(ctx["params"])])
        if k == 20:
            return "%s\\%s = %s" % (self.pick(["o0", "grp", "x0", "x1"]), self.pick(["m", "n", "k"]), self.expr(ctx))
        if k == 21:
            return "%s:sum" % q
        if k == 22:
            return "%s = %s" % (self.pick(INSTANCES), self.pick(["5", '"t"', "[1]", "0"] + self.classes_calls()))
        if k == 23:
            return "%s[%d] = %s" % (q, self.r.randrange(3), self.expr(ctx))
        if k == 24:
            return "execute(%s)" % self.execute_text(ctx)
        if k == 25:
            return "%s = dup(%s)" % (lv(), lv())
        if k == 26 and ctx.get("this"):
            return self.pick(["delete this", "delete this\\m", "this = %s" % self.expr(ctx),
                              "swapH(this, %s)" % lv(), "swap(this\\n, %s)" % q,
                              "%s:appendRef(this)" % q, "p0 = @this", "setRef(r0, this)",
                              "this\\n:remove(0)", "this\\n = this", "g0 = this"])
        if k == 27:
            return "v0.var = %s" % lv()
        if k == 28:
            return "%s %s= %s" % (lv(), self.pick(["+", "-", "*"]), self.expr(ctx))
        return "output %s" % self.expr(ctx)

    def number_expr(self, operands, depth=0):
        """Integers and doubles combined the way loops of numbers combine them."""
        if depth > 2 or self.chance(0.3):
            return self.pick(operands)
        a = self.number_expr(operands, depth + 1)
        b = self.number_expr(operands, depth + 1)
        k = self.r.randrange(8)
        if k == 0:
            return "(%s %s %s)" % (a, self.pick(["==", "<>", "<", ">", "<=", ">="]), b)
        if k == 1:
            return "(%s %s %s)" % (a, self.pick(["and", "or"]), b)
        if k == 2:
            return "// %s" % a
        if k == 3:
            return "(%s)" % a
        return "%s %s %s" % (a, self.pick(["+", "-", "*", "/"]), b)

    def number_loop(self, ctx):
        """A loop of number statements on locals, items and members, with now
        and then a statement that deletes, retypes or replaces what they read."""
        w, n, d = self.fresh("w"), self.fresh("n"), self.fresh("d")
        places = [n, d, n, d, "q0[%d]" % self.r.randrange(3), "grp\\a", "x0\\m", "o0\\m"]
        operands = places + ["1", "2", "0", "-1", "1.5.d", "0.25.d", "2.0.d", "0.0.d", w]
        body = []
        for _ in range(self.r.randint(1, 4)):
            if self.chance(0.2):
                body.append(self.pick([self.hostile(ctx), "delete %s" % self.pick([n, d]),
                                       "%s = %s" % (self.pick([n, d]), self.pick(["1", "2.5", "1.0.d", '"s"', "[1]"])),
                                       "q0 = [%s, 1.0.d]" % self.pick(["1", "2.0.d"])]))
            else:
                body.append("%s %s %s" % (self.pick(places), self.pick(["=", "+=", "-=", "*=", "/="]),
                                          self.number_expr(operands)))
        return "%s = 0; %s = 1; %s = 0.5.d\n  while (%s < %d and %s) { %s += 1; %s }" % (
            w, n, d, w, self.r.randint(1, 6), self.number_expr(operands), w, "; ".join(body))

    def classes_calls(self):
        return ["%s(1)" % c for c in self.classes]

    def statement(self, ctx, depth, indent):
        """A statement, possibly a control statement with nested bodies."""
        pad = "  " * indent
        k = self.r.randrange(20) if depth < 2 else 0
        if k == 1:
            return pad + "if (%s) { %s } else { %s }" % (self.expr(ctx), self.hostile(ctx), self.hostile(ctx))
        if k == 2:
            w = self.fresh("w")
            body = "; ".join(self.hostile(ctx) for _ in range(self.r.randint(1, 3)))
            return pad + "%s = 0\n%swhile (%s < %d) { %s += 1; %s }" % (
                w, pad, w, self.r.randint(1, 4), w, body)
        if k == 3:
            items = ", ".join(self.lvalue(ctx) for _ in range(self.r.randint(1, 3)))
            body = "; ".join(self.pick([self.hostile(ctx), "output current", "current = %s" % self.expr(ctx),
                                        "delete current"]) for _ in range(self.r.randint(1, 3)))
            return pad + "for (%s) { %s }" % (items, body)
        if k == 4:
            lines = [pad + "switch (%s) {" % self.pick([self.lvalue(ctx), "%s, %s" % (self.lvalue(ctx), self.lvalue(ctx))])]
            for _ in range(self.r.randint(1, 3)):
                lines.append(pad + "  %s (%s) { %s } else { %s }" % (
                    self.pick(["==", "<", ">", "<>"]), self.simple_literal(), self.hostile(ctx), self.hostile(ctx)))
            lines.append(pad + "}")
            return "\n".join(lines)
        if k == 5:
            body = "\n".join(self.statement(ctx, depth + 1, indent + 1) for _ in range(self.r.randint(1, 3)))
            return pad + "repeat (%d) {\n%s\n%s}" % (self.r.randint(1, 3), body, pad)
        if k == 6 and self.functions:
            name, params = self.pick(self.functions)
            return pad + "%s(%s)" % (name, ", ".join(self.expr(ctx) for _ in params))
        if k == 7:
            return pad + "output %s" % ", ".join(self.expr(ctx) for _ in range(self.r.randint(1, 3)))
        if k == 8:
            return pad + "%s:poke(%s)" % (self.pick(INSTANCES), self.expr(ctx))
        if k == 9:
            return pad + "%s = %s" % (self.lvalue(ctx), self.expr(ctx))
        if k == 11:
            return pad + self.number_loop(ctx)
        if k == 10 and ctx.get("top"):
            return pad + "%s.%s(%s)" % (self.pick(INSTANCES + ["y0"]), self.pick(self.classes), self.simple_literal()) \
                if self.classes else pad + "output 1"
        return pad + self.hostile(ctx)

    # ---- definitions --------------------------------------------------

    def special(self, name, ctx):
        """A special method: a fuel check, hostile statements, a fitting result."""
        n = self.r.choice([0, 1, 1, 2, 3])
        body = [self.armed(ctx, n)] if n else []
        if name in ("_set", "_def", "_add", "_sub", "_mul", "_eq", "_le", "_gr", "_args", "_fAdd", "_add!"):
            body.insert(0, self.pick(["rr.ref = pop", "rr.ref = pop", "rr.ref = pop", "pop rr"]))
        result = {
            "_new": None,
            "_del": None,
            "_def": None,
            "_form": 'return "c" << %s' % self.pick(["this\\m", "1", "this\\n:count"]),
            "_true?": "return %s" % self.pick(["1", "0", "this\\m"]),
            "_eq": "return %s" % self.pick(["1", "rr", "(this\\m == rr)", "this"]),
            "_le": "return %s" % self.pick(["1", "0", "rr"]),
            "_gr": "return %s" % self.pick(["1", "0", "rr"]),
            "_args": "return %s" % self.pick(["this\\n", "this\\m", "rr", "this\\n[0]"]),
            "_fSet": "(pop) = %s" % self.pick(["1", "1", "this\\m", "this"]),
            "_inc": "this\\m += 1",
            "_neg": "return %s" % self.pick(["this", "this\\m", "0"]),
        }.get(name, "return %s" % self.pick(["this", "rr", "this\\m", "1", "this\\n"]))
        if result:
            body.append(result)
        return "%s() { %s; %s }" % (name, FUEL_CHECK, "; ".join(body))

    def armed(self, ctx, n):
        """Hostile statements of a method, run once the set-up is done."""
        return "if (armed) { %s }" % "; ".join(self.hostile(ctx) for _ in range(n))

    def klass(self, name):
        ctx = {"this": True}
        members = self.pick(["this\\m = 1; this\\n = [1, 2]", "this\\m = [3]; this\\n = [1, 2, 3]",
                             'this\\m = "s"; this\\n = []; this\\k = @g0'])
        # _new runs for every copy: a _new that grows a queue would double it
        # on each copy of that queue, so it only frees and replaces.
        new_extra = ""
        if self.chance(0.25):
            h = self.hostile(ctx)
            while any(w in h for w in (":append", ":prepend", ":fill", "execute", ":poke")):
                h = self.hostile(ctx)
            new_extra = "; if (armed) { %s }" % h
        lines = ["%s {" % name,
                 "  _new() { %s; %s%s }" % (FUEL_CHECK, members, new_extra),
                 "  _def() { %s; rr.ref = pop; this\\j = rr%s }" % (FUEL_CHECK, ("; " + self.armed(ctx, 1)) if self.chance(0.4) else "")]
        lines.append("  " + self.special("_set", ctx))
        for special in self.r.sample(SPECIALS[1:], self.r.randint(2, 6)):
            lines.append("  " + self.special(special, ctx))
        if self.chance(0.6):
            lines.append("  " + self.special("_del", ctx))
        lines.append("  poke(a) { %s; %s; return this }" % (
            FUEL_CHECK, self.armed(dict(ctx, params=["a"]), self.r.randint(1, 2))))
        lines.append("}")
        return "\n".join(lines)

    def function(self, name, params, recursive):
        ctx = {"params": list(params)}
        body = [FUEL_CHECK]
        if recursive:
            body.append("if (d > 0) { %s(%s) }" % (name, ", ".join(
                "d - 1" if p == "d" else self.pick([p, self.expr(ctx)]) for p in params)))
        for _ in range(self.r.randint(1, 4)):
            body.append(self.statement(ctx, 1, 1).strip())
        result = self.pick(params + ["1", "g0", "q0"])
        if recursive and self.chance(0.4):
            # A queue literal of calls' results, nested as deep as the recursion.
            result = "[%s]" % ", ".join(self.pick(["%s(%s)" % (name, ", ".join(
                "d - 1" if p == "d" else p for p in params)) if "d" in params else "[]",
                "d * 2", '"s" << d' if "d" in params else '"s"', "[d, [d]]" if "d" in params else "[1]",
                self.pick(params)]) for _ in range(self.r.randint(1, 3)))
            body.insert(1, "if (d <= 0) { return [] }" if "d" in params else "1")
        body.append("return %s" % result)
        return "%s(%s) {\n%s\n}" % (name, ", ".join(params), "\n".join("  " + s for s in body))

    def program(self):
        # Most programs arm the methods' hostile statements only after the
        # set-up, so that it completes; the others attack it as well.
        early = self.chance(0.25)
        out = ["' generated", "fuel = %d" % self.r.choice([40, 100, 300]), "armed = %d" % early]
        out += ["g0 = %s" % self.literal(), "g1 = %s" % self.literal(), "g2 = %s" % self.pick(["5", '"text"', "2.5"]),
                "q0 = [%s]" % ", ".join(self.simple_literal() for _ in range(self.r.randint(1, 4))),
                self.pick(["q1[3].int(2)", "q1 = [[1], 2, \"a\"]", "q1[2, 2]"]),
                "o0.object", "o0\\m = %s" % self.literal(),
                "grp { a = 1; b = [2]; sub { b = 3; c = \"c\" } }",
                "r0.ref = %s" % self.pick(["g0", "q0", "g2", "o0\\m"]),
                "r1.ref = %s" % self.pick(["g1", "q1", "grp\\a"]),
                "p0 = @%s" % self.pick(["g0", "q0", "grp", "grp\\a", "o0\\m", "grp\\sub"]),
                "p1 = @%s" % self.pick(["g1", "grp", "grp\\sub\\b", "q1", "o0"]),
                "v0.var"]
        # Some queues grow long enough to be read through their index of
        # positions, which the hostile statements then change under them.
        if self.chance(0.3):
            out.append("repeat (%d) { q0:append(%s) }" % (self.r.randint(16, 40), self.simple_literal()))
        if self.chance(0.1):
            out.append(self.pick(["#{ t0 = [1, 2] }", "#{ t0 = \"pp\" }", "#t0 = 3"]))
            out.append("t1 = #t0")
        for i in range(self.r.randint(1, 3)):
            self.classes.append("c%d" % i)
        defined_classes = []
        for c in self.classes:
            out.append(self.klass(c))
            defined_classes.append(c)
        out.append("x0.%s(%s)" % (self.classes[0], self.simple_literal()))
        out.append("x1 = %s(%s)" % (self.pick(self.classes), self.simple_literal()))
        out.append("q0:appendValue(%s, %s)" % (self.pick(self.classes), self.simple_literal()))
        if self.chance(0.5):
            out.append("q1:appendRef(%s)" % self.pick(["x0", "x1", "g0", "q0"]))
        for i in range(self.r.randint(1, 3)):
            params = self.r.sample(["a", "b", "d"], self.r.randint(1, 3))
            recursive = "d" in params and self.chance(0.7)
            name = "f%d" % i
            out.append(self.function(name, params, recursive))
            self.functions.append((name, params))
        out.append("armed = 1")
        top = {"top": True}
        for _ in range(self.r.randint(6, 18)):
            out.append(self.statement(top, 0, 0))
        if self.chance(0.3):
            out.append("output %s" % ", ".join(self.pick(GLOBALS) for _ in range(3)))
        return "\n".join(out) + "\n"


def generate(seed):
    return Generator(seed).program()


def main(argv):
    if len(argv) not in (2, 4):
        sys.stderr.write(__doc__)
        return 2
    seed = int(argv[1])
    if len(argv) == 2:
        sys.stdout.write(generate(seed))
        return 0
    count, folder = int(argv[2]), argv[3]
    os.makedirs(folder, exist_ok=True)
    for s in range(seed, seed + count):
        with open(os.path.join(folder, "%d.zs" % s), "w") as f:
            f.write(generate(s))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

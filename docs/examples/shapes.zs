' shapes.zs - a small library for the guide's include example.
area(w, h) w * h
square(s) area(s, s)

' a function that replaces its own body while it runs
f() { f = 5; 1 }
f()

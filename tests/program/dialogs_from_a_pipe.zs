r = sys\message("Save", "Save the file?", 4)
output r
r = sys\msg("", "Try again?", 5)
output r
name = sys\input("Who", "Your name", "Bob")
output name
name = sys\input("Who", "Your name", "Bob")
output name
ok = cns\inputyn("Go on?")
output ok
line = cns\input("Say")
output line

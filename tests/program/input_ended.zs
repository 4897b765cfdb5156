output sys\message("Quit", "Leave now?", 1)
output "[" << sys\input("Name") << "]"
output cns\inputyn("Sure?")
output 1 / 0
output "not reached"

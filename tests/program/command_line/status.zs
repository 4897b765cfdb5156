output "before"
status.int = system\arguments[0]
system\exit(status)
output "after"

included = 2
output "included"

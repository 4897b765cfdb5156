output "in a folder with a dot"

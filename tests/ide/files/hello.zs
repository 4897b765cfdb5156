output "hello from " + "script"

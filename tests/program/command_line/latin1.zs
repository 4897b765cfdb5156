output "héllo " << "héllo":length

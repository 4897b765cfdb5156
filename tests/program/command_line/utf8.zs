#!/usr/bin/env zelmar
output "héllo " << "héllo":length
output system\arguments

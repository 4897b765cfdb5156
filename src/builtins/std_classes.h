// std_classes.h - the tables of the classes that std holds: fileStream and program.
#pragma once
#include "core/descriptor.h"

namespace zelmar {

// class_file_stream.cpp: open files read and written in the byte form of values.
void DescribeFileStream(TableBuilder& t);
// class_program.cpp: started programs that live as long as their value.
void DescribeProgram(TableBuilder& t);

}  // namespace zelmar

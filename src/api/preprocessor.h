// preprocessor.h - the forms after "#": symbols, evaluation, execution and directives.
#pragma once

namespace zelmar {

// Makes the lexer hand its "#" forms to the preprocessor.
void InstallPreprocessor();

}  // namespace zelmar

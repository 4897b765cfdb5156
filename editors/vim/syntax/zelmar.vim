" syntax/zelmar.vim - Zelmar scripts in the ten classes of the HTML
" generator: default, number, string, operator, bracket, control, separator,
" keyword, symbol and comment. Later items win where two start alike.
if exists("b:current_syntax")
  finish
endif
syntax case match
syntax iskeyword @,48-57,_,192-255,!,$,?

syntax match zelmarOperator "[-+*/=<>&%!|]\+"
syntax match zelmarBracket "[()\[\]{}]"
syntax match zelmarControl "\\\\\=\|\.\{1,3}\|::\=\|@"
syntax match zelmarSeparator "[,;]"
" A name is default text; its start keeps keywords and numbers out of it.
syntax match zelmarName "\<[A-Za-z_\d192-\d255]\k*"
syntax match zelmarNumber "\<\d\%(\$[0oOQ1iI]*\|#\x*\|[0-9.]*\%d176\=\)"
syntax keyword zelmarKeyword define defined? delete pop if else elseIf while repeat for switch
syntax keyword zelmarKeyword and or xor Not break return output end def def? del out
" A symbol or directive: "#" and its name, with names joined by blanks or backslashes.
syntax match zelmarSymbol "#\%([A-Za-z_\d192-\d255]\k*\%(\%(\s\+\|\s*\\\\\=\s*\)[A-Za-z_\d192-\d255]\k*\)*\)\="
syntax region zelmarString start=+"+ end=+"+
syntax match zelmarComment "'\%({\)\@!.*$"
syntax region zelmarBlockComment start="'{" end="}'" contains=zelmarBlockComment

highlight default link zelmarNumber Number
highlight default link zelmarString String
highlight default link zelmarOperator Operator
highlight default link zelmarBracket Delimiter
highlight default link zelmarControl Special
highlight default link zelmarSeparator Delimiter
highlight default link zelmarKeyword Keyword
highlight default link zelmarSymbol PreProc
highlight default link zelmarComment Comment
highlight default link zelmarBlockComment Comment

let b:current_syntax = "zelmar"

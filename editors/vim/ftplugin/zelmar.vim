" ftplugin/zelmar.vim - comments and words in Zelmar scripts.
if exists("b:did_ftplugin")
  finish
endif
let b:did_ftplugin = 1
" A "'" starts a line comment; "'{" ... "}'" is a block comment.
setlocal commentstring='\ %s
setlocal comments=:'
" Names hold letters, digits, "_", Latin-1 letters and "!", "$", "?".
setlocal iskeyword=@,48-57,_,192-255,!,$,?
let b:undo_ftplugin = "setlocal commentstring< comments< iskeyword<"

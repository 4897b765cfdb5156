" ftdetect/zelmar.vim - Zelmar scripts end in .zs.
autocmd BufRead,BufNewFile *.zs setfiletype zelmar

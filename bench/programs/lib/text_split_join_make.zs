'{ Only makes the text of text_split_join.zs, to take its cost off. }'
import("text")
s = ("alpha beta gamma delta epsilon zeta eta theta" << text\char(13) << text\char(10)) * 210000
output s:length

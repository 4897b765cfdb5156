' dimensions behind the class name that ask for a huge queue
a.int[100000000][100000000]

' an assignment whose right side deletes its target variable
x = [1, 2]
f() { delete x; 3 }
x = f()

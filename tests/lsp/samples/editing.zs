' Edited in the editor tests.
std\console\print("hello")
x = 1
y = (2 +

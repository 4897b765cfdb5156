' swap of a queue with one of its items (heap-use-after-free in AssignedDirectly < SetValue)
q0 = [[1], "s"]
swap(q0, q0[0])

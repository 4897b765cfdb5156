' assigning a queue's item to the queue itself (heap-use-after-free in OperateSlot < OperateValue)
q0 = [[1], "s"]
q0 = q0[0]

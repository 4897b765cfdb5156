' swapH of an object with its own member (leak allocated in NewGroupPayload < CreateGroup)
o0.object
swapH(o0\m, o0)

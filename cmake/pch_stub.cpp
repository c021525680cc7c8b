// Gives the test programs' shared precompiled header a target to be compiled in.

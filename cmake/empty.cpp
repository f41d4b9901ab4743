// Gives the targets that only hold a precompiled header something to compile.

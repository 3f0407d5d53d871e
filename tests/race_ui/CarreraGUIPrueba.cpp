// The race tests' fixture and circuit, built into this program too.
#include "race/CircuitoPrueba.cpp"
#include "race/EscenaCarreraPrueba.cpp"

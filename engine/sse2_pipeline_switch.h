#pragma once
// On x86-64 the engine's pipeline is compiled twice: for SSE2's 16 vector registers and for
// AVX-512VL's 32, with which fewer of the pipeline's values wait on the stack. Both copies do the
// same operations on 128-bit registers and give the same bits; each block runs the second copy
// where the processor has AVX-512VL.

// Keeps every later block on the SSE2 copy (true), or lets the processor choose again (false).
// The tests use it to check both copies on one machine; where there is one copy it does nothing.
void EngineForceSse2Pipeline(bool force);

#pragma once

// Which instruction set the hottest pixel loops run on. Those loops are compiled twice, for any
// x86-64 and for AVX2, and the AVX2 copy is taken when the processor has it; both give the same
// bytes. Tests switch the AVX2 copy off to compare the two.
namespace NqvSimd {
// True when the AVX2 copies run: the processor has AVX2 and they are not switched off.
bool useAvx2();
// Switches the AVX2 copies off (false) or back on where the processor has AVX2 (true).
void setAvx2Allowed(bool allowed);
// The few loops that also have an AVX-512 copy take it when this is true: the processor has
// AVX-512F, and neither it nor AVX2 is switched off.
bool useAvx512();
void setAvx512Allowed(bool allowed);
} // namespace NqvSimd

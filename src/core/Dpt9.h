#pragma once

// KNX 2-octet float (DPT 9) codec: a 4-bit exponent and an 11-bit two's
// complement mantissa in hundredths.
int encodeDpt9(float value);
float decodeDpt9(int raw);

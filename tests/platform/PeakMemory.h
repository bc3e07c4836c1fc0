#pragma once

// Peak resident memory of this process so far (in WebAssembly: the size its memory has grown
// to), in MiB: what a test allows a refused claim to cost.
long PeakMiB();

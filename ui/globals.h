#pragma once

class TfPetalix;
class TfFlowers;

// The two windows of the program. fPetalix is set by the main window's constructor before its
// start-up runs; fFlowers is set by main right after the main window exists. Both stay valid until
// the program ends; a window clears its reference when it is destroyed.
extern TfPetalix* fPetalix;
extern TfFlowers* fFlowers;

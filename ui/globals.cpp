#include "globals.h"

TfPetalix* fPetalix = nullptr;
TfFlowers* fFlowers = nullptr;

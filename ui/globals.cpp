#include "ui/globals.h"

TfPetalix* fPetalix = nullptr;
TfFlowers* fFlowers = nullptr;

#pragma once

#include <string>
#include <string_view>

// JPEG fixtures with EXIF data, made in the tests (no camera file checked in).

// The JPEG `jpeg` with an EXIF segment (APP1) right after its start that gives `orientation`
// (1 to 8; 6: turn a quarter to the right for showing, 8: to the left, 3: half a turn): a TIFF
// header and one directory entry, Orientation (0x0112), one SHORT. `extra` is put into the
// segment after the directory, as a camera puts its preview picture there.
std::string WithExifOrientation(std::string_view jpeg, int orientation,
                                std::string_view extra = {});

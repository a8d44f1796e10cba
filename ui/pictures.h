#pragma once

#include <string>

class QLabel;

// Loads the picture file at `path` (relative paths resolve against the working directory) and
// shows it in `target`. Throws std::runtime_error with a German message naming the file when the
// file is missing or cannot be read as a picture; `target` then keeps what it showed.
void LoadPicture(QLabel* target, const std::string& path);

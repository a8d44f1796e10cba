#pragma once

#include <string>
#include <string_view>

// UTF-8 <-> code points. Decoding never fails: every byte that is not part of a well-formed
// sequence (stray continuation bytes, truncated or overlong sequences, surrogates, values above
// U+10FFFF) becomes one U+FFFD, so each bad byte fills exactly one column.
std::u32string DecodeUtf8(std::string_view bytes);
// The same into `out`, which is emptied first and keeps its storage.
void DecodeUtf8(std::string_view bytes, std::u32string& out);
std::string EncodeUtf8(std::u32string_view text);

inline constexpr char32_t kReplacementChar = 0xFFFD;

// True when the text holds a control character: U+0000 to U+001F, U+007F or U+0080 to U+009F.
bool HasControlChars(std::string_view utf8);

// The text with every control character made visible, for messages: U+0000 to U+001F and U+007F
// become their control pictures (NUL "␀", tab "␉", DEL "␡"), U+0080 to U+009F become "<U+0085>"
// and the like. Everything else stays; the result holds no NUL, so it survives a C string.
std::string ShowControls(std::string_view utf8);

#pragma once

#include <string>
#include <string_view>

// UTF-8 <-> code points. Decoding never fails: every byte that is not part of a well-formed
// sequence (stray continuation bytes, truncated or overlong sequences, surrogates, values above
// U+10FFFF) becomes one U+FFFD, so each bad byte fills exactly one column.
std::u32string DecodeUtf8(std::string_view bytes);
std::string EncodeUtf8(std::u32string_view text);

inline constexpr char32_t kReplacementChar = 0xFFFD;

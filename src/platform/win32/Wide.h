#pragma once

#include <string>

namespace zelva::platform::win32 {

// UTF-8 <-> UTF-16 at the Win32 boundary. Invalid sequences become U+FFFD.
std::wstring toWide(const std::string& text);
std::string toUtf8(const std::wstring& text);
std::string toUtf8(const wchar_t* text);

// The system's own text for a Win32 error code, without the trailing line break.
std::string systemMessage(unsigned long errorCode);

}  // namespace zelva::platform::win32

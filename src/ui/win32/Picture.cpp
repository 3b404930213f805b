/*
 * Loads a picture file into an OLE picture object, then reports its size and draws it. load reads
 * the whole file into movable global memory, wraps that memory in a stream that frees it on
 * release, and lets OleLoadPicture decode it; any failure along the way gives an empty picture.
 * size and draw read the picture's HIMETRIC extent, either converting it to pixels at 96 DPI or
 * using it as the source rectangle.
 */
#include "ui/win32/Picture.h"

#include <objidl.h>

#include "platform/win32/Handles.h"
#include "platform/win32/Wide.h"

namespace zelva::ui::win32 {

namespace {

// Hundredths of a millimetre per inch, the unit IPicture reports sizes in.
constexpr long kHimetricPerInch = 2540;

// The file's bytes in movable global memory, which a stream can own.
HGLOBAL readIntoGlobal(const std::string& path, DWORD& size) {
    platform::win32::UniqueHandle file(CreateFileW(platform::win32::toWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                                   nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) {
        return nullptr;
    }
    // Empty files and files over 64 MiB are refused, which also keeps the size inside a DWORD.
    LARGE_INTEGER length{};
    // Pictures larger than this are not what a window shows.
    if (!GetFileSizeEx(file.get(), &length) || length.QuadPart <= 0 || length.QuadPart > 64 * 1024 * 1024) {
        return nullptr;
    }
    size = static_cast<DWORD>(length.QuadPart);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr) {
        return nullptr;
    }
    DWORD read = 0;
    void* bytes = GlobalLock(memory);
    // A short read counts as a failure, so no stream is ever made over partly filled memory.
    const bool ok = bytes != nullptr && ReadFile(file.get(), bytes, size, &read, nullptr) && read == size;
    // Unlocked whether the read worked or not, before the memory is freed or handed on.
    GlobalUnlock(memory);
    if (!ok) {
        GlobalFree(memory);
        return nullptr;
    }
    return memory;
}

}  // namespace

Picture Picture::load(const std::string& path) {
    Picture result;
    if (path.empty()) {
        return result;
    }
    DWORD size = 0;
    HGLOBAL memory = readIntoGlobal(path, size);
    if (memory == nullptr) {
        return result;
    }
    platform::win32::ComRef<IStream> stream;
    // TRUE gives the stream ownership of the memory, which it frees on release; only when no
    // stream was made is the memory freed here.
    if (FAILED(CreateStreamOnHGlobal(memory, TRUE, reinterpret_cast<IStream**>(stream.receive())))) {
        GlobalFree(memory);
        return result;
    }
    if (FAILED(OleLoadPicture(stream.get(), static_cast<LONG>(size), FALSE, IID_IPicture, result.picture_.receive()))) {
        // Any reference left by a failed load is dropped, so the picture tests false.
        result.picture_.reset();
    }
    return result;
}

SIZE Picture::size() const {
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    if (picture_) {
        picture_->get_Width(&width);
        picture_->get_Height(&height);
    }
    // A picture 2540 HIMETRIC wide gives 2540 × 96 / 2540 = 96 pixels; an empty picture gives 0 ×
    // 0.
    return SIZE{MulDiv(width, 96, kHimetricPerInch), MulDiv(height, 96, kHimetricPerInch)};
}

void Picture::draw(HDC dc, const RECT& target) const {
    if (!picture_) {
        return;
    }
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    // The whole picture is stretched into target, whatever its own size.
    picture_->get_Width(&width);
    picture_->get_Height(&height);
    // HIMETRIC runs upwards, hence the source starting at the bottom.
    picture_->Render(dc, target.left, target.top, target.right - target.left, target.bottom - target.top, 0, height,
                     width, -height, nullptr);
}

}  // namespace zelva::ui::win32

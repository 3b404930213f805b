#pragma once

#include <stdexcept>
#include <string>

namespace zelva::platform {

// Raised by registry operations; the text names the key or value that failed.
class RegistryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised by file operations; the text names the file that failed.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised when a text does not convert to the number or boolean it must hold.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace zelva::platform

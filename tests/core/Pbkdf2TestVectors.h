/*
 * Lists PBKDF2-HMAC-SHA256 cases for tests of a crypto backend. Each case gives the password,
 * salt, iteration count, derived key length in bytes and the expected key in hex. The hex
 * therefore has twice `length` digits: 32 bytes give 64 digits. The cases range from 1 to 80000
 * iterations and from 16 to 64 bytes of output.
 */
#pragma once

#include <string_view>

namespace zelva::testing {

// Published PBKDF2-HMAC-SHA256 vectors (RFC 7914 section 11 and the widely used
// set after RFC 6070), plus an empty password, which the Windows API only takes
// through a workaround.
struct Pbkdf2Vector {
    std::string_view password;
    std::string_view salt;
    unsigned iterations;
    std::size_t length;
    std::string_view hexKey;
};

// The case with embedded NULs builds its string_views with explicit lengths of 9 and 5, so the
// zero bytes are kept. The literals alone would stop at the first NUL.
inline constexpr Pbkdf2Vector kPbkdf2Vectors[] = {
    {"password", "salt", 1, 32, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
    {"password", "salt", 2, 32, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
    {"password", "salt", 4096, 32, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
    {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40,
     "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
    {std::string_view("pass\0word", 9), std::string_view("sa\0lt", 5), 4096, 16, "89b69d0516f829893c696226650a8687"},
    {"passwd", "salt", 1, 64,
     "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e30bd5"
     "09112041d3a19783"},
    {"Password", "NaCl", 80000, 64,
     "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56a1d425a1225833549adb841b51c9b3176a272bdebba1d0"
     "78478f62b397f33c8d"},
    {"", "salt", 1, 32, "f135c27993baf98773c5cdb40a5706ce6a345cde61b000a67858650cd6a324d7"},
};

}  // namespace zelva::testing

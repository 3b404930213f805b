// The native side of the password and usage-record cross-check: the same core
// code on OpenSSL and POSIX files. There is no registry here, so the commands
// that store or check against stored passwords work on an in-memory one.
// Commands are listed in tests/e2e/tools/check_commands.h.

#include "../tools/check_commands.h"
#include "fakes/FakeRegistry.h"
#include "platform/posix/PosixCrypto.h"
#include "platform/posix/PosixFiles.h"

int main(int argc, char** argv) {
    zelva::platform::posix::PosixCrypto crypto;
    zelva::platform::posix::PosixFiles files;
    zelva::fakes::FakeRegistry registry;
    zelva::e2e::CheckPlatform platform{crypto, files, registry};
    return zelva::e2e::runCheckCommandSafely(std::vector<std::string>(argv + 1, argv + argc), platform);
}

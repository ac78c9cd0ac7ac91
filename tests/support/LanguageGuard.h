#pragma once
// Puts the process-wide language state back as every test expects it (no
// interface-language source, the test-host switch on) when it goes out of
// scope, so a test that fails halfway cannot leave another language behind.
//
//     test::LanguageGuard guard;
//     setTestHost(false);
//     Localized::setInterfaceLanguageSource(...);
#include "base/Localized.h"
#include "base/TestHost.h"

namespace mivato::test {
class LanguageGuard {
public:
    LanguageGuard() = default;
    ~LanguageGuard()
    {
        Localized::setInterfaceLanguageSource({});
        setTestHost(true);
    }
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;
};
} // namespace mivato::test

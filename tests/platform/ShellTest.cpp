/*
 * Checks IsWebAddress against a table of addresses, each paired with whether it counts as a web
 * address. A separate case covers an address with a NUL byte inside it.
 */
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Web is the result IsWebAddress is expected to give for Url.
struct AddressCase {
    const char* Url;
    bool Web;
};

// Only a web address reaches the desktop: anything else could start a program or open a file.
const AddressCase Addresses[] = {
    {"https://zahlorin.example.org/", true},
    {"http://zahlorin.example.org/seite?x=1#y", true},
    {"https://", false},
    {"https:///etc/passwd", false},
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"HTTPS://zahlorin.example.org/", false},
    {"ftp://zahlorin.example.org/", false},
    {" https://zahlorin.example.org/", false},
    {"https://zahlorin.example.org/ --flag", false},
    {"https://zahlorin.example.org/\n", false},
    {"https://zahlorin.example.org/\x7f", false},
    {"", false},
};

TEST(IsWebAddress, TakesHttpAndHttpsAddressesOnly) {
    for (const AddressCase& address : Addresses) {
        // The address is quoted in the failure message so that leading spaces and trailing
        // characters stay visible.
        EXPECT_EQ(IsWebAddress(address.Url), address.Web) << '"' << address.Url << '"';
    }
}

TEST(IsWebAddress, RefusesAnAddressWithANulInside) {
    // The explicit length of 31 keeps the NUL and the trailing x in the string. Built from the
    // literal alone, the string would stop at the NUL and hold an acceptable address.
    EXPECT_FALSE(IsWebAddress(std::string("https://zahlorin.example.org/\0x", 31)));
}

} // namespace

/*
 * Checks what SystemLinks passes to its opener program and what it prints when it refuses an
 * address or cannot start the opener. Warnings are captured only while open runs, so they must be
 * out before it returns; the effect of the opener is waited for instead.
 */
#include "platform/system_links.h"

#include <gmock/gmock.h>

#include "tests/support/eventually.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

using testing::HasSubstr;

std::string warningsOfOpening(const std::string& opener, const std::string& address) {
    testing::internal::CaptureStderr();
    SystemLinks(opener).open(address);
    return testing::internal::GetCapturedStderr();
}

TEST(SystemLinks, HandsOverWebAndStoreAddressesUntouched) {
    const support::TempDir folder;
    // The script logs its argument count and first argument. A line starting "1:" proves that the
    // address came as one argument, its shell characters unexpanded.
    const auto opener = folder.write("opener", "#!/bin/sh\necho \"$#:$1\" > \"$0.log\"\n");
    permissions(opener, std::filesystem::perms::owner_all);

    for (const std::string address : {"https://example.org/?a=1&b=$(id); `id` 'c'",
                                      "HTTP://example.org", "market://details?id=latch"}) {
        EXPECT_EQ(warningsOfOpening(opener, address), "");
        EXPECT_TRUE(support::eventually([&] {
            return folder.read("opener.log") == "1:" + address + '\n';
        })) << address;
    }
}

TEST(SystemLinks, RefusesEverythingElse) {
    for (const std::string address :
         {"", "file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "--help", "example.org",
          "httpsx://example.org", " https://example.org", "ftp://example.org/https://"}) {
        // The command true prints nothing, so the message comes from SystemLinks.
        EXPECT_THAT(warningsOfOpening("true", address), HasSubstr("not opening")) << address;
    }
}

TEST(SystemLinks, SaysSoWhenThereIsNoOpener) {
    EXPECT_THAT(warningsOfOpening("no-such-opener", "https://example.org"),
                HasSubstr("no-such-opener"));
}

}  // namespace
}  // namespace platform

/*
 * Checks how two version strings are ordered, which prompt an update status leads to, and how
 * update information is read from a manifest. The first two tests run tables of cases and name the
 * failing case in the message. The manifest test keeps two kinds of bad input apart: a required
 * key that is absent, null or empty gives no value, while a value of the wrong type throws.
 */
#include "app_state/update_info.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace kestrand {
namespace {

// Parts compare as numbers, so 1.4.10 is above 1.4.2 although it sorts lower as text. Missing
// trailing parts count as 0, and so does a part that is not a number, which makes 1.x equal to
// 1.0. Anything from a hyphen or plus sign on is ignored, so a beta equals its release.
TEST(CompareVersions, NumericPartsOnly) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"1.4.2", "1.4.10", -1},
        {"1.4.10", "1.4.2", 1},
        {"1.4.0", "1.4", 0},
        {"1.4", "1.4.0", 0},
        {"1.10.0", "1.9.9", 1},
        {"2.0.0-beta", "2.0.0", 0},
        {"1.2.3+45", "1.2.3", 0},
        {"1.x", "1.0", 0},
        {" 1 . 2 ", "1.2", 0},
        {"", "0", 0},
        {"1.2.3-rc.1+b", "1.2.3", 0},
        {"0.9", "1", -1},
        {"99999999999999999999", "1", -1},  // not an integer: counts as 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.expected)
            << c.a << " vs " << c.b;
    }
}

// The values follow the field order of the aggregate: latest version, download URL, minimum
// version, notes. An empty minimum stands for no minimum.
AppUpdateInfo info(const char* latest, const char* minimum = "") {
    return AppUpdateInfo{QString::fromLatin1(latest),
                         QStringLiteral("https://example.invalid/download"),
                         QString::fromLatin1(minimum), QString()};
}

TEST(UpdatePrompt, FromStatus) {
    struct Case {
        const char* name;
        UpdateStatus status;
        UpdatePrompt prompt;
    };
    // The minimum itself is still supported: with minimum 1.4.0, version 1.3.0 is unsupported and
    // 1.4.0 is merely offered 1.5.0. If either side of the status is missing there is nothing to
    // compare, so no prompt appears.
    const Case cases[] = {
        {"newer patch", {info("1.4.10"), QStringLiteral("1.4.2")}, UpdatePrompt::available},
        {"older latest", {info("1.4.2"), QStringLiteral("1.4.10")}, UpdatePrompt::none},
        {"equal with fewer parts", {info("1.4"), QStringLiteral("1.4.0")}, UpdatePrompt::none},
        {"below the minimum",
         {info("1.5.0", "1.4.0"), QStringLiteral("1.3.0")},
         UpdatePrompt::unsupported},
        {"at the minimum",
         {info("1.5.0", "1.4.0"), QStringLiteral("1.4.0")},
         UpdatePrompt::available},
        {"empty minimum is no minimum",
         {info("1.5.0", ""), QStringLiteral("0.0.1")},
         UpdatePrompt::available},
        {"no current version", {info("9.0.0", "8.0.0"), std::nullopt}, UpdatePrompt::none},
        {"no update information", {std::nullopt, QStringLiteral("1.0.0")}, UpdatePrompt::none},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(updatePromptFor(c.status), c.prompt) << c.name;
    }
}

TEST(AppUpdateInfo, ReadsTheManifest) {
    using Json = nlohmann::ordered_json;
    const auto full = AppUpdateInfo::fromJson(Json::parse(
        R"({"latestVersion":"1.5.0","downloadUrl":"https://x.invalid/d","minSupportedVersion":"1.2","notes":"Fixes"})"));
    ASSERT_TRUE(full);
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(*full, (AppUpdateInfo{"1.5.0", "https://x.invalid/d", "1.2", "Fixes"}));

    const auto minimal = AppUpdateInfo::fromJson(Json::parse(
        R"({"latestVersion":"1.5.0","downloadUrl":"https://x.invalid/d","minSupportedVersion":null})"));
    ASSERT_TRUE(minimal);
    EXPECT_TRUE(minimal->minSupportedVersion.isEmpty());
    EXPECT_TRUE(minimal->notes.isEmpty());

    // Absent, null or empty required keys: no update information at all.
    for (const char* text :
         {R"({"downloadUrl":"https://x.invalid/d"})", R"({"latestVersion":null,"downloadUrl":"u"})",
          R"({"latestVersion":"","downloadUrl":"u"})", R"({"latestVersion":"1.0"})", "{}"}) {
        EXPECT_FALSE(AppUpdateInfo::fromJson(Json::parse(text))) << text;
    }
    // A present value of the wrong type is the reader's error, also for an optional key.
    for (const char* text :
         {R"({"latestVersion":1.5,"downloadUrl":"u"})",
          R"({"latestVersion":"1","downloadUrl":["u"]})",
          R"({"latestVersion":"1","downloadUrl":"u","notes":{}})",
          R"({"latestVersion":"1","downloadUrl":"u","minSupportedVersion":2})", "[]", "\"x\""}) {
        EXPECT_THROW(AppUpdateInfo::fromJson(Json::parse(text)), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace kestrand

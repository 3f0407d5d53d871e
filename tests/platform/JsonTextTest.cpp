#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

using engine::JsonText;
using Json = nlohmann::ordered_json;

TEST(JsonText, FlatContainersGoOnOneLineAndMembersKeepTheirOrder) {
    Json j;
    j["z"] = 1;
    j["a"] = {{"x", 1.5f}, {"list", {1, 2}}};
    j["rows"] = Json::array({Json{{"k", "v"}}, Json{{"k", "w"}}});
    j["none"] = Json::array();
    EXPECT_EQ(JsonText::Write(j),
              "{\n"
              "  \"z\": 1,\n"
              "  \"a\": {\"x\": 1.5, \"list\": [1, 2]},\n"
              "  \"rows\": [\n"
              "    {\"k\": \"v\"},\n"
              "    {\"k\": \"w\"}\n"
              "  ],\n"
              "  \"none\": []\n"
              "}\n");
}

TEST(JsonText, NumbersAreExactAndNeverBareInfinities) {
    Json j = {{"f", 0.1f}, {"zero", -0.0f}, {"i", INFINITY}, {"m", -INFINITY}, {"n", NAN}, {"t", 2.0f}};
    EXPECT_EQ(JsonText::Write(j),
              "{\"f\": 0.1, \"zero\": -0.0, \"i\": \"inf\", \"m\": \"-inf\", \"n\": \"nan\", \"t\": 2.0}\n");
    JsonText::Style fixed;
    fixed.decimals = 3;
    fixed.decimals_of = {{"t", 1}};
    EXPECT_EQ(JsonText::Write(Json{{"f", 0.1f}, {"t", 2.0f}}, fixed), "{\"f\": 0.100, \"t\": 2.0}\n");
}

TEST(JsonText, StringsThatAreNotUtf8PrintAsReplacementCharacters) {
    EXPECT_EQ(JsonText::Quote("a\xff\"\n\x01"), "\"a\xef\xbf\xbd\\\"\\n\\u0001\"");
    EXPECT_EQ(JsonText::Utf8Problem("\xc3\xa9"), "");
    EXPECT_NE(JsonText::Utf8Problem("ok \xff z").find("index 3"), std::string::npos);
    EXPECT_NE(JsonText::Utf8Problem("ok \xc3").find("incomplete"), std::string::npos);
}

TEST(JsonText, ReadingRefusesWhatIsNotStrictJson) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"a": 1, "a": 2})", "appears twice"},
        {R"([{"b": {"a": 1, "c": {"a": 2}, "a": 3}}])", "appears twice"},
        {"[\"\xff\"]", "not UTF-8"},
        {R"(["\udc00"])", "surrogate"},
        {R"(["\ud800x"])", "surrogate"},
        {"[\"a\tb\"]", "control character"},
        {"[1,]", "syntax error"},
        {"{} {}", "syntax error"},
        {std::string(100, '[') + std::string(100, ']'), "nested too deeply"},
        {"", "syntax error"},
    };
    for (const auto& [text, why] : cases) {
        std::string error;
        EXPECT_FALSE(JsonText::Read(text, error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << text << " -> " << error;
    }
    std::string error;
    auto ok = JsonText::Read(R"({"a": {"a": 1}, "b": [{"a": 1}, {"a": 2}], "s": "\ud83d\ude00"})", error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ((*ok)["s"], "\xf0\x9f\x98\x80");
}

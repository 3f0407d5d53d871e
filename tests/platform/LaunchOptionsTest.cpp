#include <gtest/gtest.h>

#include "platform/LaunchOptions.h"

using engine::LaunchOptions;

TEST(LaunchOptions, TakesBothFormsAndPlainDecimalNumbers) {
    std::string error;
    auto o = LaunchOptions::Parse({"--frames=010", "--seconds", "2.5", "--seed=18446744073709551615",
                                   "--coche=2", "--data-dir", "d", "--no-ads", "--help"},
                                  {"coche"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(*o->frames, 10) << "decimal, not octal";
    EXPECT_DOUBLE_EQ(*o->seconds, 2.5);
    EXPECT_EQ(*o->seed, 18446744073709551615ull);
    EXPECT_EQ(o->extra.at("coche"), "2");
    EXPECT_EQ(o->dataDir, "d");
    EXPECT_TRUE(o->noAds);
    EXPECT_TRUE(o->help);
}

TEST(LaunchOptions, RefusesValuesThatWouldRunForEverOrElsewhere) {
    for (auto args : std::vector<std::vector<std::string>>{{"--seconds", "nan"},
                                                           {"--seconds", "inf"},
                                                           {"--seconds", "-1"},
                                                           {"--seconds", "1e400"},
                                                           {"--frames", "0x10"},
                                                           {"--frames", " 5"},
                                                           {"--seed", "-1"},
                                                           {"--data-dir", ""},
                                                           {"--data-dir="},
                                                           {"--data-dir=", "--headless"},
                                                           {"--script", "/"},
                                                           {"--script", "/no/such/script.txt"},
                                                           {"stray"}}) {
        std::string error;
        EXPECT_FALSE(LaunchOptions::Parse(args, {}, error)) << args[0];
        EXPECT_FALSE(error.empty()) << args[0];
    }
}

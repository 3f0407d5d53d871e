// Runs the built paddock-career executable against a temporary data directory.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "EjecucionHerramienta.h"
#include "TemporaryDirectory.h"
#include "career/DatosGenerales.h"
#include "career/DatosPilotos.h"
#include "platform/PreferenceStore.h"

namespace {
class CareerTool : public ::testing::Test {
protected:
    void SetUp() override {
        tool_ = std::filesystem::path(PADDOCK_BIN_DIR) / "paddock-career";
        ASSERT_TRUE(std::filesystem::exists(tool_)) << "build paddock-career first: " << tool_;
        data_ = dir_.path() / "data";
    }

    Result Run(const std::vector<std::string>& args, bool with_data_dir = true) {
        std::string cmd = Quote(tool_.string());
        if (with_data_dir) cmd += " --data-dir " + Quote(data_.string());
        for (const auto& a : args) cmd += " " + Quote(a);
        return RunCapturing(cmd, dir_.path() / "stderr.txt");
    }

    // Every file of the data directory with its bytes.
    std::map<std::string, std::string> Snapshot() {
        std::map<std::string, std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(data_))
            files[e.path().filename().string()] = ReadAll(e.path());
        return files;
    }

    std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
        auto p = dir_.path() / name;
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }

    TemporaryDirectory dir_;
    std::filesystem::path tool_, data_;
};

const char* kHeader = R"({"format": "paddock-career", "version": 1, "keys": )";
}  // namespace

TEST_F(CareerTool, SetGetAndListEachKind) {
    EXPECT_EQ(Run({"set", "Money", "-42", "--int"}).status, 0);
    EXPECT_EQ(Run({"set", "TiempoParadaBoxes", "--float", "4.8"}).status, 0);
    EXPECT_EQ(Run({"set", "Nombre_Piloto_Player", "--string", "O'Brien \"x\""}).status, 0);
    EXPECT_EQ(Run({"get", "Money"}).out, "-42\n");
    EXPECT_EQ(Run({"get", "TiempoParadaBoxes"}).out, "4.8\n");
    EXPECT_EQ(Run({"get", "Nombre_Piloto_Player"}).out, "O'Brien \"x\"\n");
    Result missing = Run({"get", "NotStored"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(
        Run({"list"}).out,
        "Money int -42\nNombre_Piloto_Player string \"O'Brien \\\"x\\\"\"\nTiempoParadaBoxes float 4.8\n");
}

TEST_F(CareerTool, ShowReadsTheCareerAsTheGameDoes) {
    std::filesystem::create_directories(data_);
    {
        auto opened = engine::PreferenceStore::Open(data_ / "career.db");
        ASSERT_TRUE(opened.store);
        auto previous = engine::PreferenceStore::SetCurrent(std::move(opened.store));
        DatosGenerales::SetDinero(777);
        DatosGenerales::SetCarreraActual(5, 2);
        DatosPilotos::SetPilotoContratado(4);
        DatosPilotos::SetValorHabilidadPilotos(0, 4, 10);
        engine::PreferenceStore::SetCurrent(std::move(previous));
    }
    Result json = Run({"show", "--json"});
    EXPECT_EQ(json.status, 0);
    for (const char* expected :
         {"\"money\": 777", "\"next_circuit\": \"España\"", "\"next_scene\": \"EscenaJuego_29\"",
          "\"hired\": 4", "\"salary\": 5120", "\"engine_performance\": 10"})
        EXPECT_NE(json.out.find(expected), std::string::npos) << expected << "\n" << json.out;
    Result text = Run({"show"});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("money: 777\n"), std::string::npos) << text.out;
}

TEST_F(CareerTool, ExportNewImportGivesBackTheSameCareer) {
    const std::vector<engine::PreferenceEntry> career = {
        {"Money", -2147483647 - 1}, {"MillasRealizadas_Coche0", 0.1f},
        {"Tiny", 1e-38f},           {"Negative zero", -0.0f},
        {"Infinite", INFINITY},     {"Nombre_Piloto_IA_3", std::string("Ü. Ñandú \\ \"q\" \t\n\x01")},
        {"Empty", std::string()},
    };
    std::filesystem::create_directories(data_);
    {
        auto opened = engine::PreferenceStore::Open(data_ / "career.db");
        ASSERT_TRUE(opened.store);
        ASSERT_TRUE(opened.store->SetMany(career));
    }
    auto a = dir_.path() / "a.json";
    ASSERT_EQ(Run({"export", a.string()}).status, 0);
    EXPECT_EQ(Run({"export"}).out, ReadAll(a));

    Result fresh = Run({"new"});
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    EXPECT_EQ(Run({"list"}).out, "");
    int backups = 0;
    for (const auto& e : std::filesystem::directory_iterator(data_))
        backups += e.path().filename().string().starts_with("career-backup-") ? 1 : 0;
    EXPECT_EQ(backups, 1);

    Result imported = Run({"import", a.string()});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(Run({"export"}).out, ReadAll(a));
    auto opened = engine::PreferenceStore::Open(data_ / "career.db");
    ASSERT_TRUE(opened.store);
    auto expected = career;
    std::sort(expected.begin(), expected.end(), [](auto& x, auto& y) { return x.key < y.key; });
    EXPECT_EQ(opened.store->Entries(), expected);
}

TEST_F(CareerTool, ImportReplacesEveryKey) {
    ASSERT_EQ(Run({"set", "Old", "1", "--int"}).status, 0);
    auto file =
        WriteFile("in.json", std::string(kHeader) + R"([{"key": "New", "kind": "int", "value": 2}]})");
    ASSERT_EQ(Run({"import", file.string()}).status, 0);
    EXPECT_EQ(Run({"list"}).out, "New int 2\n");
}

// Whatever is wrong with the input, the tool says so, exits with 2 and leaves every file as it was.
TEST_F(CareerTool, BadInputChangesNothing) {
    ASSERT_EQ(Run({"set", "Money", "100", "--int"}).status, 0);
    ASSERT_EQ(Run({"set", "Nombre", "A. B", "--string"}).status, 0);
    auto before = Snapshot();
    ASSERT_TRUE(before.count("career.db"));

    auto import_of = [&](const std::string& name, const std::string& text) {
        return std::vector<std::string>{"import", WriteFile(name, text).string()};
    };
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"frobnicate"},
        {"--data-dir"},
        {"set", "Money", "1.5", "--int"},
        {"set", "Money", "99999999999", "--int"},
        {"set", "Money", "", "--int"},
        {"set", "Money", " 7", "--int"},
        {"set", "T", "abc", "--float"},
        {"set", "T", "nan", "--float"},
        {"set", "T", "1e60", "--float"},
        {"set", "Money", "1", "--bool"},
        {"set", "Money", "1"},
        {"set", "Money", "1", "--int", "--float"},
        {"set", "Money", "1.5", "--float"},  // the game reads Money as an int only
        {"set", "Nombre_Piloto_IA_4", "7", "--int"},
        {"set", "Nombre_Piloto_IA_4", std::string(21, 'n'), "--string"},
        {"set", "Notas", std::string(5000, 'n'), "--string"},
        {"set", "TiempoParadaBoxes", "1e30", "--float"},
        {"set", "TiempoParadaBoxes", "-2", "--float"},
        {"set", "", "1", "--int"},
        {"set", "Money", "--int"},
        {"get"},
        {"get", "a", "b"},
        {"show", "--yaml"},
        {"list", "x"},
        {"export", "a", "b"},
        {"export", (dir_.path() / "no-such-dir" / "x.json").string()},
        {"new", "now"},
        {"import"},
        {"import", (dir_.path() / "missing.json").string()},
        import_of("m1.json", "{not json"),
        import_of("m2.json", std::string(kHeader) + "[{\"key\": \"Money\", \"kind\": \"int\", \"value\": 1}"),
        import_of("m3.json", R"({"format": "other", "version": 1, "keys": []})"),
        import_of("m4.json", R"({"format": "paddock-career", "version": 2, "keys": []})"),
        import_of("m5.json", std::string(kHeader) + R"([{"key": "Money", "kind": "int", "value": 1.5}]})"),
        import_of("m6.json", std::string(kHeader) + R"([{"key": "Money", "kind": "int", "value": "1"}]})"),
        import_of("m7.json", std::string(kHeader) + R"([{"key": "Money", "kind": "bool", "value": 1}]})"),
        import_of("m8.json",
                  std::string(kHeader) + R"([{"key": "Money", "kind": "int", "value": 2147483648}]})"),
        import_of(
            "m9.json",
            std::string(kHeader) +
                R"([{"key": "A", "kind": "int", "value": 1}, {"key": "A", "kind": "int", "value": 2}]})"),
        import_of("m10.json",
                  std::string(kHeader) + R"([{"key": "A", "kind": "string", "value": "x", "extra": 1}]})"),
        import_of("m11.json", std::string(kHeader) + R"([{"key": "", "kind": "int", "value": 1}]})"),
        import_of("m12.json", std::string(kHeader) + R"([{"key": "F", "kind": "float", "value": 1e999}]})"),
        import_of("m13.json",
                  std::string(kHeader) + R"([{"key": "S", "kind": "string", "value": "\ud800"}]})"),
        import_of("m14.json", std::string(kHeader) + "[]} trailing"),
        import_of("m15.json", std::string(200000, '[')),
        import_of("m16.json", ""),
        import_of("m18.json", std::string(kHeader) +
                                  R"([{"key": "Nombre_Piloto_Player", "kind": "string", "value": ")" +
                                  std::string(100000, 'n') + R"("}]})"),
        import_of("m19.json", std::string(kHeader) +
                                  R"([{"key": "TiempoParadaBoxes", "kind": "float", "value": "inf"}]})"),
        import_of("m17.json", std::string(kHeader) +
                                  R"([{"key": "MillasRealizadas_Coche1", "kind": "int", "value": 3}]})"),
        // Strings: lone surrogates, raw control characters and bytes that are not UTF-8.
        import_of("s1.json",
                  std::string(kHeader) + R"([{"key": "S", "kind": "string", "value": "\udc00"}]})"),
        import_of("s2.json",
                  std::string(kHeader) + R"([{"key": "S", "kind": "string", "value": "\ud800\u0041"}]})"),
        import_of("s3.json",
                  std::string(kHeader) + "[{\"key\": \"S\", \"kind\": \"string\", \"value\": \"a\x01\"}]}"),
        import_of("s4.json",
                  std::string(kHeader) + "[{\"key\": \"S\", \"kind\": \"string\", \"value\": \"a\tb\"}]}"),
        import_of("s5.json",
                  std::string(kHeader) + "[{\"key\": \"S\", \"kind\": \"string\", \"value\": \"\xff\"}]}"),
        import_of("s6.json", std::string(kHeader) +
                                 "[{\"key\": \"S\", \"kind\": \"string\", \"value\": \"\xc0\xaf\"}]}"),
        import_of("s7.json",
                  std::string(kHeader) + "[{\"key\": \"S\xed\xa0\x80\", \"kind\": \"int\", \"value\": 1}]}"),
        // A member given twice would let one of them win unseen.
        import_of("d1.json",
                  std::string(kHeader) + R"([{"key": "A", "key": "B", "kind": "int", "value": 1}]})"),
        import_of("d2.json", R"({"format": "paddock-career", "version": 1, "version": 1, "keys": []})"),
        // Keys that are not one line of UTF-8 text, or are too long to be any key of the game.
        {"set", "A\nMoney int 999999999", "1", "--int"},
        {"set", "A\x01", "1", "--int"},
        {"set", "A\x7f", "1", "--int"},
        {"set", "A\xc2\x85", "1", "--int"},
        {"set", "\xff", "1", "--int"},
        {"set", std::string(201, 'k'), "1", "--int"},
        import_of("k1.json", std::string(kHeader) +
                                 R"([{"key": "A\nMoney int 999999999", "kind": "int", "value": 1}]})"),
        import_of("k2.json", std::string(kHeader) + R"([{"key": "A\u0007", "kind": "int", "value": 1}]})"),
        // Endless or huge input is refused before it is read whole.
        {"import", "/dev/zero"},
        import_of("huge.json", std::string(std::size_t{9} * 1024 * 1024, ' ')),
        {"set", "Nombre_Piloto_Player", "\xff", "--string"},
        {"set", "Nombre_Piloto_Player", "A\xc3", "--string"},
        {"--data-dir=", "list"},
        // The store and its journal files are never an export target.
        {"export", (data_ / "career.db").string()},
        {"export", (data_ / "career.db-wal").string()},
        {"export", (data_ / "career.db-shm").string()},
        {"export", (data_ / ".." / "data" / "career.db").string()},
        {"export", data_.string()},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args) shown += " " + a;
        Result r = Run(args);
        EXPECT_EQ(r.status, 2) << shown << "\n" << r.err;
        EXPECT_NE(r.err.find("paddock-career: "), std::string::npos) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(Snapshot(), before) << shown;
    }
    EXPECT_EQ(Run({"get", "Money"}).out, "100\n");
}

// A key stored by some other means is listed on one line whatever it holds.
TEST_F(CareerTool, ListPrintsEveryKeyOnALineOfItsOwn) {
    std::filesystem::create_directories(data_);
    {
        auto opened = engine::PreferenceStore::Open(data_ / "career.db");
        ASSERT_TRUE(opened.store);
        ASSERT_TRUE(opened.store->SetMany({{"A\nMoney int 999999999", 1},
                                           {"Money", 5},
                                           {"\"Q\" int 3", 2},
                                           {"Two words", 3},
                                           {"\xff", 4}}));
    }
    EXPECT_EQ(
        Run({"list"}).out,
        "\"\\\"Q\\\" int 3\" int 2\n\"A\\nMoney int 999999999\" int 1\nMoney int 5\n\"Two words\" int 3\n"
        "\"\xef\xbf\xbd\" int 4\n");
}

// The commands that only read work on a career on read-only media (a folder mounted read-only in a
// mount namespace of the tool's own): one whose log was folded in, and one whose log still holds
// commits (copied while the game had it open, as a player copies a career off a running machine).
TEST_F(CareerTool, TheCommandsThatReadWorkOnReadOnlyMedia) {
    const auto mount = dir_.path() / "media";
    std::filesystem::create_directories(mount);
    auto read_only = [&](const std::filesystem::path& folder, const std::string& then) {
        return "unshare -m sh -c " +
               Quote("mount --bind " + Quote(folder.string()) + " " + Quote(mount.string()) +
                     " && mount -o remount,bind,ro " + Quote(mount.string()) + " && " + then);
    };
    if (RunCapturing(read_only(dir_.path(), "! touch " + Quote((mount / "probe").string())),
                     dir_.path() / "e")
            .status != 0)
        GTEST_SKIP() << "no read-only mounts here (needs unshare and mount)";
    const auto folded = dir_.path() / "folded", logged = dir_.path() / "logged";
    for (const auto& folder : {data_, folded, logged}) std::filesystem::create_directories(folder);
    {
        auto opened = engine::PreferenceStore::Open(data_ / "career.db");
        ASSERT_TRUE(opened.store);
        ASSERT_TRUE(opened.store->SetInt("Money", 777));
        ASSERT_TRUE(opened.store->Checkpoint());
        ASSERT_TRUE(opened.store->SetString("Nombre_Piloto_Player", "R. Castell"));
        for (const auto& e : std::filesystem::directory_iterator(data_))
            std::filesystem::copy_file(e.path(), logged / e.path().filename());
    }
    std::filesystem::copy_file(data_ / "career.db", folded / "career.db");
    ASSERT_GT(std::filesystem::file_size(logged / "career.db-wal"), 0u);
    const std::string exported = (dir_.path() / "out.json").string();
    const std::vector<std::vector<std::string>> commands = {
        {"show"}, {"show", "--json"}, {"get", "Nombre_Piloto_Player"},
        {"list"}, {"export"},         {"export", exported}};
    for (const auto& folder : {folded, logged}) {
        for (const auto& args : commands) {
            std::string shown = folder.filename().string();
            std::string cmd = Quote(tool_.string()) + " --data-dir " + Quote(mount.string());
            for (const auto& a : args) cmd += " " + Quote(a), shown += " " + a;
            Result media = RunCapturing(read_only(folder, cmd), dir_.path() / "stderr.txt");
            std::string exported_there = args.size() == 2 && args[0] == "export" ? ReadAll(exported) : "";
            Result writable = Run(args);
            EXPECT_EQ(media.status, 0) << shown << "\n" << media.err;
            EXPECT_EQ(media.err, "") << shown;
            // The same career read from a writable folder (show names the file it read).
            std::string expected = writable.out;
            for (std::size_t at; (at = expected.find(data_.string())) != std::string::npos;)
                expected.replace(at, data_.string().size(), mount.string());
            EXPECT_EQ(media.out, expected) << shown;
            EXPECT_EQ(exported_there, args.size() == 2 && args[0] == "export" ? ReadAll(exported) : "")
                << shown;
        }
    }
    EXPECT_EQ(Run({"get", "Money"}).out, "777\n");
}

TEST_F(CareerTool, AnUnusableDataDirectoryIsReported) {
    auto plain = WriteFile("plain", "x");
    data_ = plain;
    Result r = Run({"list"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("not a directory"), std::string::npos) << r.err;
}

TEST_F(CareerTool, ImportAcceptsEquivalentForms) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"format": "paddock-career", "version": 1.0, "keys": [{"key": "A", "kind": "int", "value": 1}]})",
         "A int 1\n"},
        {R"({"version": 1e0, "keys": [{"value": "\ud83d\ude00\u0001", "kind": "string", "key": "A"}],
             "format": "paddock-career"})",
         "A string \"\xf0\x9f\x98\x80\\u0001\"\n"},
    };
    for (auto [text, listed] : cases) {
        Result r = Run({"import", WriteFile("ok.json", text).string()});
        EXPECT_EQ(r.status, 0) << text << "\n" << r.err;
        EXPECT_EQ(Run({"list"}).out, listed) << text;
    }
}

// Commands that only read, and any rejected command, leave a missing data directory missing.
TEST_F(CareerTool, ReadOnlyAndRejectedCommandsCreateNoStore) {
    const std::vector<std::vector<std::string>> cases = {
        {"show"},
        {"show", "--json"},
        {"get", "Money"},
        {"list"},
        {"export"},
        {"export", (dir_.path() / "no-such-dir" / "x.json").string()},
        {"set", "Money", "x", "--int"},
        {"import", (dir_.path() / "missing.json").string()},
    };
    // get of a key not stored: exit 1, the one status that is neither success nor bad input.
    for (const auto& args : cases) {
        Result r = Run(args);
        EXPECT_FALSE(std::filesystem::exists(data_)) << args[0] << " created " << data_;
        bool reads = args[0] == "show" || args[0] == "list" || (args[0] == "export" && args.size() == 1);
        if (args[0] != "get") {
            EXPECT_EQ(r.status, reads ? 0 : 2) << args[0] << "\n" << r.err;
        }
    }
    EXPECT_EQ(Run({"get", "Money"}).status, 1);
}

// The export replaces its target in one rename: another name for the old file keeps the old bytes.
TEST_F(CareerTool, ExportReplacesItsTargetWhole) {
    ASSERT_EQ(Run({"set", "Money", "5", "--int"}).status, 0);
    auto target = WriteFile("out.json", "old");
    auto other_name = dir_.path() / "other-name.json";
    std::filesystem::create_hard_link(target, other_name);
    ASSERT_EQ(Run({"export", target.string()}).status, 0);
    EXPECT_EQ(ReadAll(other_name), "old");
    EXPECT_EQ(ReadAll(target), Run({"export"}).out);
    for (const auto& e : std::filesystem::directory_iterator(dir_.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// Whatever the store holds, every JSON output is JSON: no bare inf or nan, no broken UTF-8.
TEST_F(CareerTool, JsonOutputsStayJsonWhateverIsStored) {
    std::filesystem::create_directories(data_);
    {
        auto opened = engine::PreferenceStore::Open(data_ / "career.db");
        ASSERT_TRUE(opened.store);
        ASSERT_TRUE(opened.store->SetMany({{"TiempoParadaBoxes", INFINITY},
                                           {"MillasRealizadas_Coche0", -INFINITY},
                                           {"Nombre_Piloto_Player", std::string("bad \xff name")}}));
    }
    for (const std::vector<std::string>& args : {std::vector<std::string>{"show", "--json"}, {"export"}}) {
        Result r = Run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(nlohmann::json::accept(r.out)) << args[0] << "\n" << r.out;
    }
    // The export keeps what is stored; show reports what the game reads (damaged values as defaults).
    nlohmann::json exported = nlohmann::json::parse(Run({"export"}).out);
    std::map<std::string, nlohmann::json> stored;
    for (const auto& k : exported["keys"]) stored[k["key"]] = k["value"];
    EXPECT_EQ(stored["TiempoParadaBoxes"], "inf");
    EXPECT_EQ(stored["MillasRealizadas_Coche0"], "-inf");
    nlohmann::json show = nlohmann::json::parse(Run({"show", "--json"}).out);
    EXPECT_EQ(show["pit_stop_time"], 8.0);
}

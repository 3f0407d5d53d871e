#include "CareerTool.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "CareerFile.h"
#include "CareerReport.h"
#include "ExportTarget.h"
#include "career/CatalogoClaves.h"
#include "platform/CommandLine.h"
#include "platform/DataDirectory.h"
#include "platform/JsonText.h"
#include "platform/PreferenceStore.h"
#include "platform/StoreBackup.h"

using engine::CommandLine;
using engine::PreferenceStore;

namespace {
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}
}  // namespace

int CareerTool::BadInput(const std::string& message) {
    std::fprintf(stderr, "paddock-career: %s\nRun with --help for more information.\n", message.c_str());
    return kBadInput;
}

int CareerTool::Run(const std::vector<std::string>& args) {
    Invocation call;
    CLI::App app("Inspects and edits a career store.", "paddock-career");
    app.require_subcommand(1);
    app.fallthrough();  // --data-dir after the command too
    app.add_option("--data-dir", call.data_dir, "the folder of the career")->check(CommandLine::NotEmpty());

    CLI::App* show = app.add_subcommand("show", "the career as the game reads it");
    show->add_flag("--json", call.json, "as JSON");
    CLI::App* get = app.add_subcommand("get", "the stored value of KEY (exit 1 when not stored)");
    get->add_option("KEY", call.key, "the key")->required();
    CLI::App* set = app.add_subcommand("set", "store VALUE under KEY");
    set->add_option("KEY", call.key, "the key")->required()->check(CommandLine::NotEmpty());
    set->add_option("VALUE", call.value, "the value")->required();
    std::map<std::string, bool> kinds = {{"int", false}, {"float", false}, {"string", false}};
    CLI::Option* as_int = set->add_flag("--int", kinds["int"], "VALUE is a whole number");
    CLI::Option* as_float = set->add_flag("--float", kinds["float"], "VALUE is a finite float");
    CLI::Option* as_string = set->add_flag("--string", kinds["string"], "VALUE is UTF-8 text");
    as_int->excludes(as_float)->excludes(as_string);
    as_float->excludes(as_string);
    app.add_subcommand("list", "every stored key with its kind and value");
    CLI::App* exported =
        app.add_subcommand("export", "every stored key as JSON (standard output without FILE)");
    exported->add_option("FILE", call.file, "the file to write");
    CLI::App* imported = app.add_subcommand("import", "replace the career with the keys of an export");
    imported->add_option("FILE", call.file, "an export")->required();
    app.add_subcommand("new", "keep the career as a dated backup and start a new one");

    CommandLine::Outcome outcome = CommandLine::Parse(app, args);
    if (outcome.kind != CommandLine::Outcome::Kind::Run)
        return CommandLine::Report(outcome, "paddock-career");
    for (const auto& [name, given] : kinds)
        if (given) call.kind = engine::KindFromName(name);

    const std::map<std::string, std::function<int(const Invocation&)>> commands = {
        {"show", Show},     {"get", Get},       {"set", Set}, {"list", List},
        {"export", Export}, {"import", Import}, {"new", New}};
    return commands.at(app.get_subcommands().front()->get_name())(call);
}

std::filesystem::path CareerTool::StoreFile(const Invocation& call) {
    return engine::DataDirectory::Resolve(call.data_dir) / engine::DataDirectory::kStoreFileName;
}

bool CareerTool::OpenStore(const Invocation& call) {
    std::string error;
    if (PreferenceStore::OpenCurrentInDataDirectory(call.data_dir, error)) return true;
    std::fprintf(stderr, "paddock-career: %s\n", error.c_str());
    return false;
}

bool CareerTool::OpenStoreToRead(const Invocation& call) {
    std::filesystem::path dir = engine::DataDirectory::Resolve(call.data_dir);
    std::error_code ec;
    if (!dir.empty() && !std::filesystem::exists(dir / engine::DataDirectory::kStoreFileName, ec) &&
        (!std::filesystem::exists(dir, ec) || std::filesystem::is_directory(dir, ec))) {
        PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
        return true;
    }
    return OpenStore(call);
}

int CareerTool::Show(const Invocation& call) {
    if (!OpenStoreToRead(call)) return kBadInput;
    nlohmann::ordered_json report = CareerReport::Build(StoreFile(call));
    std::fputs(call.json ? engine::JsonText::Write(report).c_str() : CareerReport::Text(report).c_str(),
               stdout);
    return kOk;
}

int CareerTool::Get(const Invocation& call) {
    if (!OpenStoreToRead(call)) return kBadInput;
    auto value = PreferenceStore::Current().Find(call.key);
    if (!value) return kFailure;
    std::cout << CareerFile::FormatValue(*value) << '\n';
    return kOk;
}

int CareerTool::Set(const Invocation& call) {
    if (!call.kind) return BadInput("set needs the kind of the value: --int, --float or --string");
    if (std::string why = CareerFile::KindMismatch(call.key, *call.kind); !why.empty()) return BadInput(why);
    std::string error;
    auto value = CareerFile::ParseValue(call.value, *call.kind, error);
    if (!value) return BadInput(error);
    if (std::string why = CatalogoClaves::Rechazo(call.key, *value); !why.empty()) return BadInput(why);
    if (!OpenStore(call)) return kBadInput;
    return PreferenceStore::Current().Set(call.key, *value) ? kOk : kFailure;
}

int CareerTool::List(const Invocation& call) {
    if (!OpenStoreToRead(call)) return kBadInput;
    for (const auto& e : PreferenceStore::Current().Entries()) {
        std::string value = CareerFile::FormatValue(e.value);
        if (e.kind() == engine::PreferenceKind::String) value = engine::JsonText::Quote(value);
        std::cout << e.key << ' ' << engine::KindName(e.kind()) << ' ' << value << '\n';
    }
    return kOk;
}

int CareerTool::Export(const Invocation& call) {
    if (!call.file.empty())
        if (std::string why = ExportTarget::Problem(call.file, StoreFile(call)); !why.empty())
            return BadInput(why);
    if (!OpenStoreToRead(call)) return kBadInput;
    std::string json = CareerFile::Export(PreferenceStore::Current().Entries());
    if (call.file.empty()) {
        std::fputs(json.c_str(), stdout);
        return kOk;
    }
    std::string error;
    if (ExportTarget::Write(call.file, json, error)) return kOk;
    std::fprintf(stderr, "paddock-career: %s\n", error.c_str());
    return kFailure;
}

int CareerTool::Import(const Invocation& call) {
    std::string text, error;
    if (!ReadFile(call.file, text)) return BadInput("cannot read " + call.file);
    auto entries = CareerFile::Import(text, error);
    if (!entries) return BadInput(call.file + ": " + error);
    if (!OpenStore(call)) return kBadInput;
    if (!PreferenceStore::Current().ReplaceAll(*entries)) return kFailure;
    std::fprintf(stderr, "paddock-career: imported %zu keys\n", entries->size());
    return kOk;
}

int CareerTool::New(const Invocation& call) {
    std::filesystem::path file = StoreFile(call);
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        // Open and close it first: closing folds the write-ahead log in, so the backup is one file.
        if (!OpenStore(call)) return kBadInput;
        PreferenceStore::Current().Checkpoint();
        PreferenceStore::SetCurrent(nullptr);
        std::string error;
        std::filesystem::path backup = engine::StoreBackup::MoveAside(file, "backup", error);
        if (backup.empty()) {
            std::fprintf(stderr, "paddock-career: %s\n", error.c_str());
            return kFailure;
        }
        std::fprintf(stderr, "paddock-career: the career was moved to %s\n", backup.c_str());
    }
    if (!OpenStore(call)) return kBadInput;
    std::fprintf(stderr, "paddock-career: a new career starts in %s\n", file.c_str());
    return kOk;
}

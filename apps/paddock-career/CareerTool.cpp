/*
 * Carries out the subcommands of the career tool. Run parses the arguments into one Invocation and
 * calls the handler with the subcommand's name, whose return value becomes the exit status. A
 * handler checks its input, opens a store and then works on it through PreferenceStore::Current(),
 * the shared state that ties the opening functions to the rest. Reading commands go through
 * OpenStoreToRead, while Set and Import use OpenStore; New moves the old store aside and opens a
 * fresh one itself. The handlers put their messages on standard error and leave standard output to
 * the data.
 */
#include "CareerTool.h"

#include <cstdio>
#include <functional>
#include <iostream>
#include <map>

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
#include "platform/TextFile.h"

using engine::CommandLine;
using engine::PreferenceStore;

// Returns the status so that a handler can print and leave in one statement. Failures to open a
// store are printed without the hint about --help, as the command line was not at fault.
int CareerTool::BadInput(const std::string& message) {
    std::fprintf(stderr, "paddock-career: %s\nRun with --help for more information.\n", message.c_str());
    return kBadInput;
}

int CareerTool::Run(const std::vector<std::string>& args) {
    // The options below are bound to the fields of this object and filled in during the parse, so
    // it has to outlive `app`'s use of them.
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
    // The flags write straight into these map elements, which std::map does not move. The names
    // are also what KindFromName is given later, so they have to be names it knows.
    std::map<std::string, bool> kinds = {{"int", false}, {"float", false}, {"string", false}};
    CLI::Option* as_int = set->add_flag("--int", kinds["int"], "VALUE is a whole number");
    CLI::Option* as_float = set->add_flag("--float", kinds["float"], "VALUE is a finite float");
    CLI::Option* as_string = set->add_flag("--string", kinds["string"], "VALUE is UTF-8 text");
    // Together with the next line this covers all three pairs, so at most one kind can be given.
    // Giving none is allowed here and refused in Set.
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
    // At most one flag is true; with none, `call.kind` stays empty.
    for (const auto& [name, given] : kinds)
        if (given) call.kind = engine::KindFromName(name);

    // The names must match those passed to add_subcommand, as `at` throws for one that is absent.
    // front() has an element because exactly one subcommand is required.
    const std::map<std::string, std::function<int(const Invocation&)>> commands = {
        {"show", Show},     {"get", Get},       {"set", Set}, {"list", List},
        {"export", Export}, {"import", Import}, {"new", New}};
    return commands.at(app.get_subcommands().front()->get_name())(call);
}

std::filesystem::path CareerTool::StoreFile(const Invocation& call) {
    return engine::DataDirectory::Resolve(call.data_dir) / engine::DataDirectory::kStoreFileName;
}

// On success the store is the current one. On failure the reason has already been printed, so
// callers just return their status.
bool CareerTool::OpenStore(const Invocation& call) {
    std::string error;
    if (PreferenceStore::OpenCurrentInDataDirectory(call.data_dir, error)) return true;
    std::fprintf(stderr, "paddock-career: %s\n", error.c_str());
    return false;
}

bool CareerTool::OpenStoreToRead(const Invocation& call) {
    std::filesystem::path dir = engine::DataDirectory::Resolve(call.data_dir);
    std::error_code ec;
    std::string error;
    // An existing path that is not a folder is an error, whereas a folder that does not exist yet
    // goes on to the empty career below.
    if (dir.empty() || (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec))) {
        engine::DataDirectory::Prepare(dir, error);  // says what is wrong, and makes nothing
        std::fprintf(stderr, "paddock-career: %s\n", error.c_str());
        return false;
    }
    std::filesystem::path file = dir / engine::DataDirectory::kStoreFileName;
    if (!std::filesystem::exists(file, ec)) {
        // An empty store in memory lets the handlers use Current() without a special case for a
        // career that does not exist.
        PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
        return true;
    }
    PreferenceStore::OpenResult opened = PreferenceStore::OpenReadOnly(file);
    if (!opened.store) {
        std::fprintf(stderr, "paddock-career: %s\n", opened.error.c_str());
        return false;
    }
    PreferenceStore::SetCurrent(std::move(opened.store));
    return true;
}

int CareerTool::Show(const Invocation& call) {
    if (!OpenStoreToRead(call)) return kBadInput;
    nlohmann::ordered_json report = CareerReport::Build(StoreFile(call));
    // Both strings are temporaries that live until the end of this full statement, long enough for
    // fputs to read them.
    std::fputs(call.json ? engine::JsonText::Write(report).c_str() : CareerReport::Text(report).c_str(),
               stdout);
    return kOk;
}

int CareerTool::Get(const Invocation& call) {
    if (!OpenStoreToRead(call)) return kBadInput;
    auto value = PreferenceStore::Current().Find(call.key);
    // A key that is not stored gives status 1 without a message, which a script can tell from the
    // 2 of a store that could not be opened.
    if (!value) return kFailure;
    std::cout << CareerFile::FormatValue(*value) << '\n';
    return kOk;
}

// The order follows what each check needs: KindMismatch and ParseValue need the kind, and Rechazo
// needs the parsed value. With --int, the value 12.5 is refused by ParseValue with status 2,
// before a store is opened.
int CareerTool::Set(const Invocation& call) {
    if (std::string why = CareerFile::KeyProblem(call.key); !why.empty()) return BadInput(why);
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
        // Quoting keeps a string with a line break on one output line and shows where it ends.
        if (e.kind() == engine::PreferenceKind::String) value = engine::JsonText::Quote(value);
        std::cout << CareerFile::ListedKey(e.key) << ' ' << engine::KindName(e.kind()) << ' ' << value
                  << '\n';
    }
    return kOk;
}

int CareerTool::Export(const Invocation& call) {
    // The target is checked before the store is opened or any text is built. An empty `file` means
    // standard output, which needs no such check.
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

// The file is read and checked in full before the store is opened, so a faulty export leaves the
// present career as it is.
int CareerTool::Import(const Invocation& call) {
    std::string text, error;
    // The limit passed is 8 * 1024 * 1024 = 8388608 bytes.
    if (!engine::TextFile::Read(call.file, kMaxImportBytes, text, error)) return BadInput(error);
    auto entries = CareerFile::Import(text, error);
    // The file name goes in front of the place given by CareerFile::Import, as in "old.json:
    // keys[2]: ...".
    if (!entries) return BadInput(call.file + ": " + error);
    if (!OpenStore(call)) return kBadInput;
    if (!PreferenceStore::Current().ReplaceAll(*entries)) return kFailure;
    std::fprintf(stderr, "paddock-career: imported %zu keys\n", entries->size());
    return kOk;
}

// Works in steps that can be undone: prepare the folder, move the old store aside, open a fresh
// one, and hand over to PutBack if that last step fails.
int CareerTool::New(const Invocation& call) {
    std::filesystem::path file = StoreFile(call);
    std::string error;
    if (!engine::DataDirectory::Prepare(file.parent_path(), error)) {
        std::fprintf(stderr, "paddock-career: %s\n", error.c_str());
        return kBadInput;
    }
    // Stays empty when there was no store to move; the code below and PutBack read it that way.
    std::filesystem::path backup;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        // Open and close it first: closing folds the write-ahead log in, so the backup is one file.
        if (!OpenStore(call)) return kBadInput;
        PreferenceStore::Current().Checkpoint();
        // Lets go of the store before its file is moved. From here until the fresh store is set,
        // Current() must not be used.
        PreferenceStore::SetCurrent(nullptr);
        // An empty path signals failure, with the reason in `error`; New then stops before opening
        // anything at the old place.
        backup = engine::StoreBackup::MoveAside(file, "backup", error);
        if (backup.empty()) {
            std::fprintf(stderr, "paddock-career: %s\n", error.c_str());
            return kFailure;
        }
    }
    PreferenceStore::OpenResult fresh = PreferenceStore::Open(file);
    if (!fresh.store) return PutBack(backup, file, fresh.error);
    PreferenceStore::SetCurrent(std::move(fresh.store));
    if (!backup.empty()) std::fprintf(stderr, "paddock-career: the career was moved to %s\n", backup.c_str());
    std::fprintf(stderr, "paddock-career: a new career starts in %s\n", file.c_str());
    return kOk;
}

// Prints the original cause first and then, if there was a career, where it can be found now. Each
// path ends in kFailure, since no new career was started even when the old one is back.
int CareerTool::PutBack(const std::filesystem::path& backup, const std::filesystem::path& file,
                        const std::string& why) {
    std::fprintf(stderr, "paddock-career: %s\n", why.c_str());
    std::string error;
    std::error_code ec;
    if (backup.empty()) {
        // Nothing to put back: only the file that could not be set up goes.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ec);
    } else if (engine::StoreBackup::MoveBack(backup, file, error)) {
        std::fprintf(stderr, "paddock-career: the career stays as it was in %s\n", file.c_str());
    } else {
        std::fprintf(stderr, "paddock-career: %s; the career is kept in %s\n", error.c_str(), backup.c_str());
    }
    return kFailure;
}

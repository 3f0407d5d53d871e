/*
 * Runs one command of the command-line tool and returns its exit code. Run sorts the arguments
 * into an Invocation and hands it to the command's method, which checks its own operands, calls
 * OpenStore and then works on PreferenceStore::Current(). Results go to standard output, while
 * errors and progress notes go to standard error, so output can be piped. CareerFile does the
 * conversion and checking of values, and CareerReport builds what `show` prints.
 */
#include "CareerTool.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "CareerFile.h"
#include "CareerReport.h"
#include "JsonValue.h"
#include "career/CatalogoClaves.h"
#include "platform/DataDirectory.h"
#include "platform/PreferenceStore.h"
#include "platform/StoreBackup.h"

using engine::PreferenceStore;

namespace {
bool ReadFile(const std::string& path, std::string& text) {
    // Binary mode hands the parser the bytes exactly as they are on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file yields an empty text. Inserting nothing sets the fail bit of `buffer`, but the
    // result below looks only at `in`.
    text = buffer.str();
    return !in.bad();
}
}  // namespace

std::string CareerTool::Usage() {
    return "usage: paddock-career [--data-dir DIR] COMMAND\n"
           "  show [--json]                         the career as the game reads it\n"
           "  get KEY                               the stored value of KEY (exit 1 when not stored)\n"
           "  set KEY VALUE --int|--float|--string  store VALUE under KEY\n"
           "  list                                  every stored key with its kind and value\n"
           "  export [FILE]                         every stored key as JSON (standard output without FILE)\n"
           "  import FILE                           replace the career with the keys of an export\n"
           "  new                                   keep the career as a dated backup and start a new one\n";
}

// Returns the exit code, so that callers can report and leave in one statement.
int CareerTool::BadInput(const std::string& message) {
    std::fprintf(stderr, "paddock-career: %s\n%s", message.c_str(), Usage().c_str());
    return kBadInput;
}

int CareerTool::Run(const std::vector<std::string>& args) {
    Invocation call;
    // Options are recognised anywhere on the line, before or after the command. The first other
    // word is the command and the rest are its operands, in order.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir") {
            if (i + 1 >= args.size() || args[i + 1].empty()) return BadInput("--data-dir needs a directory");
            // The increment consumes the directory, so it isn't taken for a command. When the
            // option is given twice, the last one counts.
            call.data_dir = args[++i];
        } else if (args[i] == "--help" || args[i] == "-h") {
            std::fputs(Usage().c_str(), stdout);
            // Help ends the run as soon as it is met, so the arguments after it are not looked at.
            return kOk;
        } else if (call.command.empty()) {
            call.command = args[i];
        } else {
            call.args.push_back(args[i]);
        }
    }
    if (call.command.empty()) return BadInput("no command given");
    if (call.command == "show") return Show(call);
    if (call.command == "get") return Get(call);
    if (call.command == "set") return Set(call);
    if (call.command == "list") return List(call);
    if (call.command == "export") return Export(call);
    if (call.command == "import") return Import(call);
    if (call.command == "new") return New(call);
    return BadInput("unknown command '" + call.command + "'");
}

// Must succeed before a command uses PreferenceStore::Current(). The error is printed here, so
// callers only return a code.
bool CareerTool::OpenStore(const Invocation& call) {
    std::string error;
    if (PreferenceStore::OpenCurrentInDataDirectory(call.data_dir, error)) return true;
    std::fprintf(stderr, "paddock-career: %s\n", error.c_str());
    return false;
}

int CareerTool::Show(const Invocation& call) {
    bool json = false;
    for (const auto& a : call.args) {
        // The loop accepts --json more than once and stops at the first argument that is anything
        // else.
        if (a != "--json") return BadInput("show takes only --json, not '" + a + "'");
        json = true;
    }
    if (!OpenStore(call)) return kFailure;
    JsonValue report = CareerReport::Build();
    std::fputs(json ? report.Dump().c_str() : CareerReport::Text(report).c_str(), stdout);
    return kOk;
}

int CareerTool::Get(const Invocation& call) {
    if (call.args.size() != 1) return BadInput("get needs exactly one KEY");
    if (!OpenStore(call)) return kFailure;
    auto value = PreferenceStore::Current().Find(call.args[0]);
    // A key that isn't stored prints nothing; the exit code alone tells it apart from a stored
    // empty string, which prints an empty line.
    if (!value) return kFailure;
    std::cout << CareerFile::FormatValue(*value) << '\n';
    return kOk;
}

int CareerTool::Set(const Invocation& call) {
    std::vector<std::string> operands;
    std::optional<engine::PreferenceKind> kind;
    // The kind may stand before, between or after the operands: "Money 500 --int" and "--int Money
    // 500" give the same result. A single dash is not an option, so -5 works as a value.
    for (const auto& a : call.args) {
        if (a.starts_with("--")) {
            auto named = engine::KindFromName(a.substr(2));
            if (!named) return BadInput("unknown kind '" + a + "': use --int, --float or --string");
            // A second kind is refused even when it repeats the first.
            if (kind) return BadInput("set takes one kind, not two");
            kind = named;
        } else {
            operands.push_back(a);
        }
    }
    if (operands.size() != 2) return BadInput("set needs KEY VALUE and one of --int, --float, --string");
    if (!kind) return BadInput("set needs the kind of the value: --int, --float or --string");
    if (operands[0].empty()) return BadInput("the key must not be empty");
    // The kind is checked before the text is parsed, so a wrong kind is named as such and not
    // reported as a malformed value.
    if (std::string why = CareerFile::KindMismatch(operands[0], *kind); !why.empty()) return BadInput(why);
    std::string error;
    auto value = CareerFile::ParseValue(operands[1], *kind, error);
    if (!value) return BadInput(error);
    // The catalogue judges the parsed value, so this can only come after ParseValue. Import
    // applies the same two checks to each entry.
    if (std::string why = CatalogoClaves::Rechazo(operands[0], *value); !why.empty()) return BadInput(why);
    if (!OpenStore(call)) return kFailure;
    return PreferenceStore::Current().Set(operands[0], *value) ? kOk : kFailure;
}

int CareerTool::List(const Invocation& call) {
    if (!call.args.empty()) return BadInput("list takes no arguments");
    if (!OpenStore(call)) return kFailure;
    for (const auto& e : PreferenceStore::Current().Entries()) {
        std::string value = CareerFile::FormatValue(e.value);
        // Strings are quoted here but not in Get, which prints the bare text.
        if (e.kind() == engine::PreferenceKind::String) value = JsonValue::Quote(value);
        std::cout << e.key << ' ' << engine::KindName(e.kind()) << ' ' << value << '\n';
    }
    return kOk;
}

int CareerTool::Export(const Invocation& call) {
    if (call.args.size() > 1) return BadInput("export takes at most one FILE");
    if (!OpenStore(call)) return kFailure;
    std::string json = CareerFile::Export(PreferenceStore::Current().Entries());
    if (call.args.empty()) {
        std::fputs(json.c_str(), stdout);
        return kOk;
    }
    std::ofstream out(call.args[0], std::ios::binary | std::ios::trunc);
    out << json;
    // Buffered data may only reach the disk on close, so the stream is tested afterwards; testing
    // earlier could miss a failed last write.
    out.close();
    if (!out) return BadInput("cannot write " + call.args[0]);
    return kOk;
}

int CareerTool::Import(const Invocation& call) {
    if (call.args.size() != 1) return BadInput("import needs exactly one FILE");
    std::string text, error;
    if (!ReadFile(call.args[0], text)) return BadInput("cannot read " + call.args[0]);
    // The whole file is parsed and checked before the store is opened, so a faulty export leaves
    // the present career as it was.
    auto entries = CareerFile::Import(text, error);
    if (!entries) return BadInput(call.args[0] + ": " + error);
    if (!OpenStore(call)) return kFailure;
    // Replaces rather than merges, so stored keys that the export lacks do not survive. An export
    // with no keys is valid and passes an empty list.
    if (!PreferenceStore::Current().ReplaceAll(*entries)) return kFailure;
    std::fprintf(stderr, "paddock-career: imported %zu keys\n", entries->size());
    return kOk;
}

int CareerTool::New(const Invocation& call) {
    if (!call.args.empty()) return BadInput("new takes no arguments");
    std::filesystem::path dir = engine::DataDirectory::Resolve(call.data_dir);
    std::filesystem::path file = dir / engine::DataDirectory::kStoreFileName;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        // Open and close it first: closing folds the write-ahead log in, so the backup is one file.
        if (!OpenStore(call)) return kFailure;
        PreferenceStore::Current().Checkpoint();
        // Has to follow the checkpoint, which still needs the open store, and precede the move.
        // Nothing may use Current() again until OpenStore has run below.
        PreferenceStore::SetCurrent(nullptr);
        std::string error;
        std::filesystem::path backup = engine::StoreBackup::MoveAside(file, "backup", error);
        // An empty path means the move failed. Returning here matters, since the open below would
        // otherwise find the old career and present it as new.
        if (backup.empty()) {
            std::fprintf(stderr, "paddock-career: %s\n", error.c_str());
            return kFailure;
        }
        std::fprintf(stderr, "paddock-career: the career was moved to %s\n", backup.c_str());
    }
    // Reached with the old file moved away or with none found, so this open starts the new career.
    if (!OpenStore(call)) return kFailure;
    std::fprintf(stderr, "paddock-career: a new career starts in %s\n", file.c_str());
    return kOk;
}

// script_compile: the script compiler as a command-line program, so that a
// benchmark can time it as a whole process beside `luac5.4 -o /dev/null`.
//
//   script_compile [-o output] source
//
// Reads the source file (windows-1252 bytes, as the dump hands them to the
// compiler), compiles it and writes the 4098-byte compiled script file, with
// execution address 0, to `output` (nothing without -o). Diagnostics go to the
// standard error. Exit code: 0 compiled, 1 syntax or semantic errors, 2 too
// large for the image, 3 wrong arguments or a file that cannot be read or
// written.
//
// It links the compiler alone (qivo_script_compiler, the standard library
// and no Qt), so that its start-up is what a command-line compiler's costs.
#include "scripts/CompiledScriptFile.h"
#include "scripts/CompilerPipeline.h"
#include "scripts/LargeTextMemory.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kCompiled = 0;
constexpr int kErrors = 1;
constexpr int kOutOfBounds = 2;
constexpr int kFailure = 3;

bool readFile(const char* path, std::string* bytes)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return false;
    // Sized once from the file's length, so the text is not copied as it
    // grows, and its pages made ready in one go rather than one fault each.
    if (std::fseek(file, 0, SEEK_END) == 0) {
        const long length = std::ftell(file);
        if (length > 0) {
            bytes->reserve(static_cast<std::size_t>(length));
            adviseLargePages(*bytes);
            prefaultForWriting(bytes->data(), static_cast<std::size_t>(length));
        }
        std::rewind(file);
    }
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes->append(buffer, count);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

bool writeFile(const char* path, const CompiledScriptFile::Bytes& bytes)
{
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

int usage()
{
    std::fputs("usage: script_compile [-o output] source\n", stderr);
    return kFailure;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* output = nullptr;
    const char* source = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-o" && i + 1 < argc)
            output = argv[++i];
        else if (!source && !argument.empty() && argument[0] != '-')
            source = argv[i];
        else
            return usage();
    }
    if (!source)
        return usage();

    std::string bytes;
    if (!readFile(source, &bytes)) {
        std::fprintf(stderr, "script_compile: cannot read %s\n", source);
        return kFailure;
    }
    const PipelineResult compiled = CompilerPipeline::runForImage(std::move(bytes));
    for (const std::string& error : compiled.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    switch (compiled.outcome) {
    case CompileOutcome::SyntaxError:
    case CompileOutcome::SemanticError:
        return kErrors;
    case CompileOutcome::OutOfBounds:
        std::fprintf(stderr, "script_compile: %s does not fit in the image\n", source);
        return kOutOfBounds;
    case CompileOutcome::Success:
        break;
    }
    if (output && !writeFile(output, CompiledScriptFile::bytes(0, compiled.image))) {
        std::fprintf(stderr, "script_compile: cannot write %s\n", output);
        return kFailure;
    }
    return kCompiled;
}

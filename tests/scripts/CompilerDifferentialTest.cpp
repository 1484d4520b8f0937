// Differential test of the script compiler: a few thousand generated scripts,
// valid and broken, each compiled and listed; a digest of everything the
// compiler gives back (outcome, diagnostics and their line numbers, compile log,
// intermediate code, text assembly, instruction image, and both window
// listings) must equal the digest recorded in
// tests/scripts/data/compiler_digests.txt. The file freezes what the compiler
// produces, so that work on its speed cannot change a single byte of output.
//
// The digests are recorded once, from a compiler known to be right. To write
// the file anew (only when the compiler's output is meant to change):
//
//   QIVO_RECORD_COMPILER_DIGESTS=1 build/tests/test_scripts --gtest_filter='*CompilerDifferential.*'
//
// The generator below must stay as it is: every script is a function of its
// index alone, built with its own small random source.
#include "core/Windows1252.h"
#include "scripts/ScriptCompiler.h"
#include "scripts/ScriptListing.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kScripts = 4000;

QString digestPath()
{
    return QStringLiteral(QIVO_SOURCE_DIR "/tests/scripts/data/compiler_digests.txt");
}

// splitmix64: the same numbers on every platform and library, unlike the
// standard distributions.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 12345) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(int percent) { return below(100) < percent; }
    template <std::size_t N>
    const char* pick(const std::array<const char*, N>& items)
    {
        return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }

private:
    std::uint64_t state_;
};

const std::array<const char*, 44> kNames = {
    "var1",  "var2",   "var3",    "var5",    "var9",     "var10",    "param",  "g_var1", "g_var2", "g_var9",
    "g_var10", "g_var17", "g_var31", "g_var32", "o1",     "o2",       "o8",     "o9",     "o16",    "lab0",
    "lab1",  "lab2",   "lab3",    "var0",    "var11",    "var12",    "var44",  "var45",  "var255", "g_var0",
    "g_var33", "g_var05", "o0",   "o17",     "x",        "a_b.c",    "var1.5", "fin",    "endif",  "inicio",
    "g_var",  "xg_var1", "read",  "param2",
};

const std::array<const char*, 34> kNumbers = {
    "0",     "1",     "2",     "7",          "10",         "50",          "255",        "256",      "500",
    "1000",  "65535", "65536", "2147483647", "2147483648", "4294967296",  "99999999999", "16777217", "2.5",
    "0.1",   "1.005", "5.",    "655.35",     "21.5",       "0.29",        "670760.96",  "670760.97", "1.",
    "0.0",   "00",    "007",   "65535.99",   "255.5",      "3.14159",     "100.005",
};

const std::array<const char*, 6> kRelations = {"==", "!=", "<", "<=", ">", ">="};
const std::array<const char*, 4> kOperators = {"+", "-", "*", "/"};
const std::array<const char*, 6> kDpts = {"dpt1", "dpt5", "dpt7", "dpt9", "dpt2", "DPT9"};
const std::array<const char*, 6> kOptions = {"write", "read", "escribir", "leer", "var1", "writ"};
const std::array<const char*, 7> kSpaces = {" ", "  ", "\t", "\r\n", "\n", "", " # note\n"};

const std::array<const char*, 40> kFragments = {
    "enciende", "apaga", "regula", "espera", "goto", "envia_telegrama", "if", "else", "switch_on", "set",
    "(",        ")",     ",",      ";",      ":",    "=",               "==", "!=",   "<",         ">=",
    "+",        "-",     "*",      "/",      "#",    "\n",              "$",  "!",    ".",         "\xF1",
    "1/2/3",    "1/2/",  "31/7/2047", "//",  "1..2", "var1",            "o1", "9.9.9", "\x81",     "\0",
};

// A keyword as written: lower case, upper case, or mixed, since the language ignores case.
std::string cased(Random& random, const std::string& word)
{
    std::string text = word;
    const int style = random.below(5);
    for (char& c : text) {
        if (c < 'a' || c > 'z')
            continue;
        if (style == 1 || (style == 2 && random.chance(50)))
            c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

std::string space(Random& random)
{
    return random.chance(70) ? std::string(" ") : std::string(random.pick(kSpaces));
}

std::string number(Random& random)
{
    if (random.chance(80))
        return random.pick(kNumbers);
    std::string digits;
    for (int i = random.below(random.chance(10) ? 400 : 12) + 1; i > 0; --i)
        digits += static_cast<char>('0' + random.below(10));
    if (random.chance(30)) {
        digits += '.';
        for (int i = random.below(8); i > 0; --i)
            digits += static_cast<char>('0' + random.below(10));
    }
    return digits;
}

std::string name(Random& random)
{
    return cased(random, random.pick(kNames));
}

std::string leaf(Random& random)
{
    return random.chance(55) ? name(random) : number(random);
}

std::string expression(Random& random, int depth)
{
    if (depth <= 0 || random.chance(35))
        return leaf(random);
    std::string text;
    if (random.chance(25)) {
        text = "(" + space(random) + expression(random, depth - 1) + space(random) + ")";
    } else {
        text = expression(random, depth - 1) + space(random) + random.pick(kOperators) + space(random) +
               expression(random, depth - 1);
    }
    return text;
}

std::string groupAddress(Random& random)
{
    if (random.chance(15))
        return random.pick(std::array<const char*, 6>{"1/2/", "1//3", "1/2", "1/2/3/4", "/1/2", "99999999999/1/1"});
    return std::to_string(random.below(40)) + "/" + std::to_string(random.below(10)) + "/" +
           std::to_string(random.below(random.chance(10) ? 5000 : 300));
}

std::string value(Random& random)
{
    return random.chance(50) ? name(random) : number(random);
}

std::string statement(Random& random, int depth);

std::string ifStatement(Random& random, int depth)
{
    return cased(random, "if") + space(random) + "(" + expression(random, 2) + space(random) + random.pick(kRelations) +
           space(random) + expression(random, 2) + ")" + space(random) + statement(random, depth - 1);
}

std::string statement(Random& random, int depth)
{
    const int form = random.below(depth > 0 ? 12 : 11);
    const std::string s = space(random);
    switch (form) {
    case 0:
        return name(random) + s + "=" + space(random) + expression(random, random.below(5)) + ";";
    case 1:
        return cased(random, random.chance(70) ? "enciende" : "switch_on") + s + value(random) + ";";
    case 2:
        return cased(random, random.chance(70) ? "apaga" : "switch_off") + s + value(random) + ";";
    case 3:
        return cased(random, random.chance(70) ? "regula" : "set") + s + value(random) + " " + value(random) + ";";
    case 4:
        return cased(random, random.chance(70) ? "espera" : "sleep") + s + value(random) + ";";
    case 5:
        return cased(random, random.chance(70) ? "envia_telegrama" : "send_telegram") + "(" + groupAddress(random) +
               "," + s + cased(random, random.pick(kDpts)) + ", " + value(random) + "," + space(random) +
               cased(random, random.pick(kOptions)) + ")" + ";";
    case 6:
        return cased(random, "goto") + s + "lab" + std::to_string(random.below(5)) + ";";
    case 7:
        return "lab" + std::to_string(random.below(5)) + s + ":";
    case 8:
        return ";";
    case 9:
        return cased(random, "goto") + s + name(random) + ";";
    case 10:
        return name(random) + s + ":";
    default:
        return ifStatement(random, depth);
    }
}

// A script of statements that mostly parse; names and operands are often wrong.
std::string statements(Random& random, int count)
{
    std::string text;
    if (random.chance(20))
        text += "# script\r\n";
    for (int i = 0; i < count; ++i) {
        text += statement(random, 3);
        text += random.chance(60) ? std::string("\r\n") : space(random);
    }
    return text;
}

// A script that mostly compiles: names from the reserved ones, defined labels.
std::string cleanScript(Random& random)
{
    const std::array<const char*, 8> variables = {"var1", "var2", "var10", "param", "g_var1", "g_var32", "var7", "g_var16"};
    std::string text = "lab0:\n";
    for (int i = random.below(random.chance(10) ? 300 : 30) + 1; i > 0; --i) {
        switch (random.below(8)) {
        case 0:
        case 1: {
            std::string e = random.pick(variables);
            for (int k = random.below(6); k > 0; --k)
                e += std::string(" ") + random.pick(kOperators) + " " +
                     (random.chance(50) ? std::string(random.pick(variables)) : std::to_string(random.below(300)));
            if (random.chance(30))
                e = "(" + e + ") * " + random.pick(variables);
            text += std::string(random.pick(variables)) + " = " + e + ";\n";
            break;
        }
        case 2:
            text += "if (" + std::string(random.pick(variables)) + " " + random.pick(kRelations) + " " +
                    std::to_string(random.below(1000)) + ") goto lab" + std::to_string(random.below(2)) + ";\n";
            break;
        case 3:
            text += "enciende o" + std::to_string(random.below(16) + 1) + "; apaga " + random.pick(variables) + ";\n";
            break;
        case 4:
            text += "regula o" + std::to_string(random.below(16) + 1) + " " + std::to_string(random.below(256)) +
                    "; espera " + std::to_string(random.below(65536)) + ";\n";
            break;
        case 5:
            text += "envia_telegrama(" + std::to_string(random.below(32)) + "/" + std::to_string(random.below(8)) + "/" +
                    std::to_string(random.below(256)) + ", " + random.pick(std::array<const char*, 4>{"dpt1", "dpt5", "dpt7", "dpt9"}) +
                    ", " + (random.chance(50) ? std::string(random.pick(variables)) : std::to_string(random.below(256))) +
                    ", " + random.pick(std::array<const char*, 2>{"write", "read"}) + ");\n";
            break;
        case 6:
            text += "if (" + std::string(random.pick(variables)) + " + 1 < " + random.pick(variables) + " * 2) if (" +
                    random.pick(variables) + " != 0) espera " + random.pick(variables) + ";\n";
            break;
        default:
            text += "step" + std::to_string(i) + ": ; " + random.pick(variables) + " = " + random.pick(variables) + ";\n";
            break;
        }
    }
    if (text.find("lab1:") == std::string::npos)
        text += "lab1:";
    return text;
}

// A valid or broken script with a few random edits: deletions, insertions of
// fragments or bytes, truncation.
std::string mutated(Random& random, std::string text)
{
    for (int e = random.below(5) + 1; e > 0; --e) {
        const std::size_t at = static_cast<std::size_t>(random.below(static_cast<int>(text.size()) + 1));
        switch (random.below(5)) {
        case 0:
            if (at < text.size())
                text.erase(at, static_cast<std::size_t>(random.below(6) + 1));
            break;
        case 1: {
            const char* fragment = random.pick(kFragments);
            text.insert(at, fragment[0] == '\0' ? std::string(1, '\0') : std::string(fragment));
            break;
        }
        case 2:
            if (at < text.size())
                text[at] = static_cast<char>(random.below(256));
            break;
        case 3:
            text.resize(at);
            break;
        default:
            text.insert(at, text.substr(at, static_cast<std::size_t>(random.below(20))));
            break;
        }
    }
    return text;
}

std::string tokenSoup(Random& random)
{
    std::string text;
    for (int i = random.below(80); i > 0; --i) {
        const char* fragment = random.pick(kFragments);
        text += fragment[0] == '\0' ? std::string(1, '\0') : std::string(fragment);
        if (random.chance(50))
            text += space(random);
        if (random.chance(15))
            text += leaf(random);
    }
    return text;
}

std::string randomBytes(Random& random)
{
    std::string text(static_cast<std::size_t>(random.below(300)), '\0');
    for (char& c : text)
        c = static_cast<char>(random.below(random.chance(50) ? 128 : 256));
    return text;
}

// Sizes and limits: long lines, images that overflow, deep nesting, many
// temporaries, labels repeated past the line cap, long names and literals.
std::string limitScript(Random& random)
{
    const int count = random.below(1200) + 1;
    switch (random.below(10)) {
    case 0: {  // one long line of statements
        std::string text;
        for (int i = 0; i < count; ++i)
            text += "var1 = var1 + " + std::to_string(i) + "; enciende o" + std::to_string(i % 16 + 1) + "; ";
        return text;
    }
    case 1: {  // near and past the image's slots
        std::string text;
        for (int i = 0; i < 900 + random.below(300); ++i)
            text += i % 3 == 0 ? "if (var1 > var2) espera 5;\n" : "enciende o1;\n";
        return text;
    }
    case 2: {  // parentheses around the nesting limit
        const int depth = 990 + random.below(20);
        return "var1 = " + std::string(static_cast<std::size_t>(depth), '(') + "1" +
               std::string(static_cast<std::size_t>(depth), ')') + ";";
    }
    case 3: {  // ifs around the nesting limit
        const int depth = 990 + random.below(20);
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "if (var1 < " + std::to_string(i) + ") ";
        return text + "enciende o1;";
    }
    case 4: {  // a chain around the expression height limit
        std::string text = "var1 = var2";
        for (int i = 995 + random.below(10); i > 0; --i)
            text += random.chance(50) ? " + var3" : " * 2";
        return text + ";";
    }
    case 5: {  // right-nested operations: temporaries run out
        const int depth = 200 + random.below(30);
        std::string text = "var1 = ";
        for (int i = 0; i < depth; ++i)
            text += "var2 + (";
        text += "var3";
        return text + std::string(static_cast<std::size_t>(depth), ')') + ";";
    }
    case 6: {  // a label repeated past the cap of repeated-label lines
        std::string text;
        for (int i = 0; i < 30 + random.below(30); ++i)
            text += "again:\n";
        return text + "goto again;";
    }
    case 7:  // a long name and a long literal
        return std::string(static_cast<std::size_t>(count * 10), 'v') + " = " +
               std::string(static_cast<std::size_t>(count), '9') + ";";
    case 8: {  // many gotos and labels
        std::string text;
        for (int i = 0; i < count; ++i)
            text += "l" + std::to_string(i) + ": goto l" + std::to_string(random.below(count + 2)) + ";\n";
        return text;
    }
    default: {  // comments and blank lines only, or an unterminated statement at the end
        std::string text;
        for (int i = 0; i < count / 10; ++i)
            text += random.chance(50) ? "# comment " + std::to_string(i) + "\r\n" : "\n\n";
        return text + (random.chance(50) ? "enciende o1" : "if (var1 ==");
    }
    }
}

std::string script(int index)
{
    Random random(static_cast<std::uint64_t>(index));
    switch (index % 8) {
    case 0:
    case 1:
        return statements(random, random.below(12) + 1);
    case 2:
    case 3:
        return cleanScript(random);
    case 4:
        return mutated(random, random.chance(50) ? cleanScript(random) : statements(random, random.below(8) + 1));
    case 5:
        return tokenSoup(random);
    case 6:
        return randomBytes(random);
    default:
        return index % 40 == 7 ? limitScript(random) : mutated(random, statements(random, random.below(6) + 1));
    }
}

// Adds one field with its length first, so that no two outputs share a byte stream.
void add(QCryptographicHash& hash, QByteArrayView bytes)
{
    const QByteArray length = QByteArray::number(bytes.size()) + ':';
    hash.addData(length);
    hash.addData(bytes);
}

void add(QCryptographicHash& hash, const QStringList& lines)
{
    add(hash, QByteArray::number(lines.size()));
    for (const QString& line : lines)
        add(hash, line.toUtf8());
}

QByteArray shortDigest(const QCryptographicHash& hash)
{
    return hash.result().toHex().left(16);
}

// Everything compileBytes gives back, the compile log and the parse hook included.
QByteArray compileDigest(const std::string& source)
{
    QStringList log;
    int parsedStatements = -1;
    const CompiledScript compiled = ScriptCompiler::compileBytes(
        source, [&log](const QString& entry) { log.append(entry); },
        [&parsedStatements](const Script&) { parsedStatements = 0; });
    QCryptographicHash hash(QCryptographicHash::Sha256);
    add(hash, QByteArray::number(static_cast<int>(compiled.outcome)));
    add(hash, QByteArray::number(parsedStatements));
    add(hash, compiled.errors);
    add(hash, log);
    add(hash, QByteArrayView(compiled.intermediateCode));
    add(hash, QByteArrayView(compiled.assemblyText));
    add(hash, QByteArrayView(reinterpret_cast<const char*>(compiled.image.data()),
                             static_cast<qsizetype>(compiled.image.size())));
    return shortDigest(hash);
}

// The script window's two listings: tokens, tree, intermediate code, assembly, byte dump.
QByteArray listingDigest(const std::string& source, int index)
{
    const QString code = Windows1252::decode(QByteArrayView(source));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    add(hash, ScriptListing::saveAndCompile(code));
    add(hash, ScriptListing::debugListing(code, index % 65536));
    return shortDigest(hash);
}

QByteArray digestLine(int index)
{
    const std::string source = script(index);
    return QByteArray::number(index) + ' ' + compileDigest(source) + ' ' + listingDigest(source, index);
}

// A script as C text, to show in a failure.
std::string escaped(const std::string& text)
{
    std::string shown;
    for (unsigned char c : text.substr(0, 600)) {
        if (c >= 32 && c < 127 && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
            shown += buffer;
        }
    }
    return text.size() > 600 ? shown + "..." : shown;
}

// The recorded lines, index order; empty when the file cannot be read.
std::vector<QByteArray> recordedDigests()
{
    QFile file(digestPath());
    std::vector<QByteArray> recorded;
    if (!file.open(QIODevice::ReadOnly))
        return recorded;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty() && !line.startsWith('#'))
            recorded.push_back(line);
    }
    return recorded;
}

// Four shards of the scripts, so that the suite runs them side by side.
constexpr int kShards = 4;

class CompilerDifferential : public ::testing::TestWithParam<int> {};

TEST_P(CompilerDifferential, EveryOutputMatchesTheRecordedDigests)
{
    // The listings show values with the system's decimal separator; the digests were taken with '.'.
    if (QLocale::system().decimalPoint() != QStringLiteral("."))
        GTEST_SKIP() << "digests are recorded under a locale with a decimal point";

    if (qEnvironmentVariableIsSet("QIVO_RECORD_COMPILER_DIGESTS")) {
        if (GetParam() != 0)
            GTEST_SKIP() << "the first shard records every digest";
        QFile file(digestPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << digestPath().toStdString();
        file.write("# index, digest of the compile result, digest of the window listings\n");
        for (int i = 0; i < kScripts; ++i)
            file.write(digestLine(i) + '\n');
        GTEST_SKIP() << "recorded " << kScripts << " digests into " << digestPath().toStdString();
    }

    const std::vector<QByteArray> recorded = recordedDigests();
    ASSERT_EQ(recorded.size(), static_cast<std::size_t>(kScripts)) << digestPath().toStdString();

    int differences = 0;
    const int perShard = kScripts / kShards;
    for (int i = GetParam() * perShard; i < (GetParam() + 1) * perShard; ++i) {
        const QByteArray line = digestLine(i);
        if (line == recorded[static_cast<std::size_t>(i)])
            continue;
        if (++differences <= 10)
            ADD_FAILURE() << "script " << i << " gives " << line.toStdString() << ", recorded "
                          << recorded[static_cast<std::size_t>(i)].toStdString() << "\nsource: " << escaped(script(i));
    }
    EXPECT_EQ(differences, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, CompilerDifferential, ::testing::Range(0, kShards));

}  // namespace

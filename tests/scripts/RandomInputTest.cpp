// A few thousand pseudo-random and mutated sources (fixed seeds): the compiler
// never crashes, every failure carries diagnostics, and what compiles holds only
// instructions the image can encode.
#include "ScriptTestSupport.h"
#include "scripts/CodeGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>

namespace {

using scripttest::linesOf;

const std::array<const char*, 62> kFragments = {
    "enciende", "apaga",  "regula", "espera", "goto",   "envia_telegrama", "if",   "else",  "switch_on", "set",
    "var1",     "var10",  "var11",  "param",  "g_var1", "g_var32",         "o1",   "o16",   "o17",       "fin",
    "endif",    "read",   "write",  "dpt1",   "dpt5",   "dpt7",            "dpt9", "0",     "1",         "255",
    "65535",    "65536",  "2.5",    "99999999999", "1/2/3", "31/7/255",    "1/2/300", "1/2/", "(",       ")",
    ",",        ";",      ":",      "=",      "==",     "!=",              "<",    "<=",    ">",         ">=",
    "+",        "-",      "*",      "/",      "#",      "\n",              "$",    "!",     ".",         "\xF1",
    "g_var",    "xg_var1",
};

const std::array<const char*, 8> kValidScripts = {
    "var2 = var1 + 2 * g_var3;\r\nif (param >= 10) goto fin;\r\nfin:\r\n",
    "inicio: enciende o1; espera 1000; apaga o1; espera var3; goto inicio;",
    "envia_telegrama(1/2/3, dpt9, 21.5, write); envia_telegrama(1/2/3, dpt1, var3, read);",
    "if (var1 == 1) if (var2 != 0) apaga o2; regula o3 50;",
    "var1 = (var2 + var3) * (var4 - 5) / 2 - 8 - 4;",
    "# comment\nendif: g_var32 = 7; if (g_var32 < var1) goto endif;",
    "var1 = 8 - 4 - 2; var2 = 8 / 4 / 2; sleep 500; set o9 255;",
    "; if (var1 <= var2) ; switch_off o16; send_telegram(0/0/1, dpt7, 65535, escribir);",
};

// Codes the encoder writes a slot for.
const std::set<int> kEncodable = {30, 31, 35, 36, 38, 41, 42, 43, 44, 45, 46, 47, 50, 51, 53, 54, 55, 58, 59,
                                  60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71};

std::string randomBytes(std::mt19937& random)
{
    std::uniform_int_distribution<int> length(0, 200);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text(static_cast<std::size_t>(length(random)), '\0');
    for (char& c : text)
        c = static_cast<char>(byte(random));
    return text;
}

std::string tokenSoup(std::mt19937& random)
{
    std::uniform_int_distribution<int> count(0, 60);
    std::uniform_int_distribution<std::size_t> pick(0, kFragments.size() - 1);
    std::bernoulli_distribution space(0.6);
    std::string text;
    for (int i = count(random); i > 0; --i) {
        text += kFragments[pick(random)];
        if (space(random))
            text += ' ';
    }
    return text;
}

std::string mutated(std::mt19937& random)
{
    std::uniform_int_distribution<std::size_t> pickScript(0, kValidScripts.size() - 1);
    std::string text = kValidScripts[pickScript(random)];
    std::uniform_int_distribution<int> edits(0, 4);
    std::uniform_int_distribution<int> kind(0, 3);
    std::uniform_int_distribution<std::size_t> pickFragment(0, kFragments.size() - 1);
    for (int e = edits(random); e > 0; --e) {
        std::uniform_int_distribution<std::size_t> at(0, text.size());
        const std::size_t position = at(random);
        switch (kind(random)) {
        case 0:
            if (position < text.size())
                text.erase(position, 1);
            break;
        case 1:
            text.insert(position, kFragments[pickFragment(random)]);
            break;
        case 2:
            if (position < text.size())
                text[position] = static_cast<char>(std::uniform_int_distribution<int>(32, 126)(random));
            break;
        default:
            text.insert(position, text.substr(position, std::min<std::size_t>(12, text.size() - position)));
            break;
        }
    }
    return text;
}

// Each compiled line is an encodable instruction over names the image can index.
void expectEncodable(const CompiledScript& compiled, const std::string& source)
{
    for (const std::string& line : linesOf(compiled.assemblyText)) {
        if (line == "endif")
            continue;
        const std::vector<std::string> f = split(line, ':');
        ASSERT_EQ(f.size(), 4u) << line << " from: " << source;
        EXPECT_TRUE(kEncodable.count(std::stoi(f[1]))) << line << " from: " << source;
        for (const std::string& field : {f[0], f[2], f[3]}) {
            if (field.rfind("var", 0) == 0) {
                EXPECT_LE(std::stoi(field.substr(3)), 255) << line << " from: " << source;
            }
        }
    }
}

void check(const std::string& source)
{
    const CompiledScript compiled = ScriptCompiler::compileBytes(source);
    switch (compiled.outcome) {
    case CompileOutcome::SyntaxError:
    case CompileOutcome::SemanticError:
        EXPECT_FALSE(compiled.errors.isEmpty()) << source;
        break;
    case CompileOutcome::Success: {
        EXPECT_TRUE(compiled.errors.isEmpty()) << source;
        expectEncodable(compiled, source);
        const CompiledScript again = ScriptCompiler::compileBytes(source);
        EXPECT_EQ(again.image, compiled.image) << source;
        break;
    }
    case CompileOutcome::OutOfBounds:
        break;
    }
}

TEST(RandomInput, RandomBytes)
{
    std::mt19937 random(20240501);
    for (int i = 0; i < 3000; ++i)
        check(randomBytes(random));
}

TEST(RandomInput, TokenSoup)
{
    std::mt19937 random(77);
    for (int i = 0; i < 5000; ++i)
        check(tokenSoup(random));
}

TEST(RandomInput, MutatedScripts)
{
    std::mt19937 random(1234);
    int compiledCleanly = 0;
    for (int i = 0; i < 5000; ++i) {
        const std::string source = mutated(random);
        check(source);
        compiledCleanly += ScriptCompiler::compileBytes(source).succeeded() ? 1 : 0;
    }
    // The mutations must leave enough valid scripts to exercise the back end.
    EXPECT_GT(compiledCleanly, 500);
}

TEST(RandomInput, UnicodeSources)
{
    std::mt19937 random(99);
    std::uniform_int_distribution<int> unit(1, 0xFFFF);
    for (int i = 0; i < 300; ++i) {
        QString text = QString::fromStdString(tokenSoup(random));
        for (int k = 0; k < 5; ++k)
            text.insert(static_cast<qsizetype>(random() % static_cast<unsigned>(text.size() + 1)),
                        QChar(static_cast<char16_t>(unit(random))));
        const CompiledScript compiled = ScriptCompiler::compile(text);
        if (!compiled.succeeded() && compiled.outcome != CompileOutcome::OutOfBounds) {
            EXPECT_FALSE(compiled.errors.isEmpty());
        }
    }
}

}  // namespace

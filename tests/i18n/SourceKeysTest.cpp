// Every text the source hands to translate() must have English, in the table
// or in its fallback list, so that new code cannot show Spanish to an English
// user unnoticed. The source tree is scanned for the literals themselves.
#include "i18n/Translation.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <string>
#include <vector>

namespace {

// One literal passed to translate() or translateTo(), and where.
struct SourceKey {
    QString key;
    QString where;  // file:line
};

// Just enough of a C++ scanner to find the literals in the first argument of
// translate(...) and translateTo(...): comments are skipped, adjacent literals
// are joined, escapes and raw strings are read as the compiler reads them.
class TranslateCallScanner {
public:
    TranslateCallScanner(const std::string& text, const QString& file) : m_text(text), m_file(file) {}

    std::vector<SourceKey> keys()
    {
        tokenize();
        std::vector<SourceKey> found;
        for (std::size_t i = 0; i + 1 < m_tokens.size(); ++i) {
            const Token& name = m_tokens[i];
            if (name.kind != Token::Word || (name.text != "translate" && name.text != "translateTo") ||
                m_tokens[i + 1].text != "(")
                continue;
            collectFirstArgument(i + 2, found);
        }
        return found;
    }

private:
    struct Token {
        enum Kind { Word, Literal, Punct } kind;
        std::string text;  // a literal's value, UTF-8
        int line;
    };

    void collectFirstArgument(std::size_t i, std::vector<SourceKey>& found) const
    {
        int depth = 1;
        std::string run;
        int runLine = 0;
        bool inRun = false;
        for (; i < m_tokens.size() && depth > 0; ++i) {
            const Token& token = m_tokens[i];
            if (token.kind == Token::Literal) {
                if (!inRun)
                    runLine = token.line;
                run += token.text;
                inRun = true;
                continue;
            }
            if (inRun) {
                found.push_back({QString::fromUtf8(run), m_file + QLatin1Char(':') + QString::number(runLine)});
                run.clear();
                inRun = false;
            }
            if (token.text == "(")
                ++depth;
            else if (token.text == ")")
                --depth;
            else if (token.text == "," && depth == 1)
                break;
        }
    }

    void tokenize()
    {
        while (m_pos < m_text.size()) {
            const char c = m_text[m_pos];
            if (c == '\n') {
                ++m_line;
                ++m_pos;
            } else if (isSpace(c)) {
                ++m_pos;
            } else if (startsWith("//")) {
                skipTo("\n", false);
            } else if (startsWith("/*")) {
                skipTo("*/", true);
            } else if (isWordStart(c)) {
                readWord();
            } else if (isDigit(c)) {
                readNumber();
            } else if (c == '"') {
                ++m_pos;
                push(Token::Literal, readQuoted('"'));
            } else if (c == '\'') {
                ++m_pos;
                readQuoted('\'');
            } else {
                push(Token::Punct, std::string(1, c));
                ++m_pos;
            }
        }
    }

    void readWord()
    {
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && (isWordStart(m_text[m_pos]) || isDigit(m_text[m_pos])))
            ++m_pos;
        const std::string word = m_text.substr(start, m_pos - start);
        const char next = m_pos < m_text.size() ? m_text[m_pos] : '\0';
        const bool rawPrefix = word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
        const bool prefix = word == "u8" || word == "u" || word == "U" || word == "L";
        if (rawPrefix && next == '"') {
            ++m_pos;
            push(Token::Literal, readRaw());
        } else if (prefix && (next == '"' || next == '\'')) {
            ++m_pos;
            const std::string value = readQuoted(next);
            if (next == '"')
                push(Token::Literal, value);
        } else {
            push(Token::Word, word);
        }
    }

    // Digits, letters, dots and digit separators (1'000) all belong to a number.
    void readNumber()
    {
        while (m_pos < m_text.size() &&
               (isWordStart(m_text[m_pos]) || isDigit(m_text[m_pos]) || m_text[m_pos] == '.' || m_text[m_pos] == '\''))
            ++m_pos;
    }

    // The value of a quoted literal whose opening quote was just read.
    std::string readQuoted(char quote)
    {
        std::string value;
        while (m_pos < m_text.size() && m_text[m_pos] != quote && m_text[m_pos] != '\n') {
            if (m_text[m_pos] == '\\' && m_pos + 1 < m_text.size()) {
                ++m_pos;
                readEscape(value);
            } else {
                value += m_text[m_pos++];
            }
        }
        ++m_pos;  // the closing quote
        return value;
    }

    void readEscape(std::string& value)
    {
        const char c = m_text[m_pos++];
        switch (c) {
        case 'n': value += '\n'; return;
        case 't': value += '\t'; return;
        case 'r': value += '\r'; return;
        case 'a': value += '\a'; return;
        case 'b': value += '\b'; return;
        case 'f': value += '\f'; return;
        case 'v': value += '\v'; return;
        case 'x': value += char(readNumberIn(16, 8)); return;
        case 'u': appendUtf8(value, readNumberIn(16, 4)); return;
        case 'U': appendUtf8(value, readNumberIn(16, 8)); return;
        default:
            if (c >= '0' && c <= '7') {
                --m_pos;
                value += char(readNumberIn(8, 3));
            } else {
                value += c;  // \\ \" \' \?
            }
        }
    }

    unsigned readNumberIn(int base, int maxDigits)
    {
        unsigned number = 0;
        for (int digits = 0; digits < maxDigits && m_pos < m_text.size(); ++digits) {
            const int d = digitValue(m_text[m_pos]);
            if (d < 0 || d >= base)
                break;
            number = number * unsigned(base) + unsigned(d);
            ++m_pos;
        }
        return number;
    }

    // R"delim( ... )delim" after the opening quote.
    std::string readRaw()
    {
        const std::size_t open = m_text.find('(', m_pos);
        if (open == std::string::npos) {
            m_pos = m_text.size();
            return {};
        }
        const std::string end = ')' + m_text.substr(m_pos, open - m_pos) + '"';
        const std::size_t close = m_text.find(end, open + 1);
        const std::size_t stop = close == std::string::npos ? m_text.size() : close;
        std::string value = m_text.substr(open + 1, stop - open - 1);
        for (char ch : value)
            m_line += ch == '\n';
        m_pos = close == std::string::npos ? m_text.size() : close + end.size();
        return value;
    }

    void skipTo(const char* end, bool pastEnd)
    {
        const std::size_t found = m_text.find(end, m_pos + 2);
        const std::size_t stop = found == std::string::npos ? m_text.size() : found;
        for (std::size_t i = m_pos; i < stop; ++i)
            m_line += m_text[i] == '\n';
        m_pos = pastEnd && found != std::string::npos ? found + std::string(end).size() : stop;
    }

    void push(Token::Kind kind, std::string text) { m_tokens.push_back({kind, std::move(text), m_line}); }
    bool startsWith(const char* what) const { return m_text.compare(m_pos, std::string(what).size(), what) == 0; }

    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isWordStart(char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || (static_cast<unsigned char>(c) >= 0x80);
    }
    static int digitValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
    static void appendUtf8(std::string& out, unsigned codePoint)
    {
        const char32_t unit = char32_t(codePoint);
        out += QString::fromUcs4(&unit, 1).toStdString();
    }

    const std::string& m_text;
    const QString m_file;
    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
    int m_line = 1;
};

std::vector<SourceKey> scan(const std::string& text, const QString& file = QStringLiteral("snippet"))
{
    return TranslateCallScanner(text, file).keys();
}

QStringList keysOf(const std::vector<SourceKey>& found)
{
    QStringList keys;
    for (const SourceKey& key : found)
        keys << key.key;
    return keys;
}

// Every translate() literal under src/, with where it was found.
std::vector<SourceKey> scanSourceTree()
{
    const QString root = QStringLiteral(QIVO_SOURCE_DIR "/src");
    std::vector<SourceKey> found;
    QDirIterator files(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.inc")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            continue;
        }
        const std::string text = file.readAll().toStdString();
        const QString relative = path.mid(root.size() - 3);  // from "src/"
        for (SourceKey& key : scan(text, relative))
            found.push_back(std::move(key));
    }
    return found;
}

// The %1..%99 placeholders of a text, in order.
QStringList placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList list;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        list << match.captured();
    list.sort();
    return list;
}

class SourceKeys : public ::testing::Test {
protected:
    void SetUp() override { buildTranslations(); }
};

TEST_F(SourceKeys, ScannerReadsLiteralsAsTheCompilerDoes)
{
    struct Case {
        const char* name;
        const char* source;
        QStringList keys;
    };
    const Case cases[] = {
        {"PlainAndWrapped", R"(translate("Abrir"); translate(QStringLiteral("Guardar")).arg(x);)",
         {"Abrir", "Guardar"}},
        {"AdjacentLiteralsJoin", "translate(\"Los siguientes \"\n    \"scripts\")", {"Los siguientes scripts"}},
        {"Escapes", R"(translate("A \"%1\".\n\x41\u00f1"))", {QString::fromUtf8("A \"%1\".\nAñ")}},
        {"RawString", R"cpp(translate(R"x(a "b")x"))cpp", {"a \"b\""}},
        {"OnlyTheFirstArgumentOfTranslateTo", R"(translateTo("Salir", lang("Otro")))", {"Salir"}},
        {"EachBranchOfAChoice", R"(translate(up ? QStringLiteral("Amanecer") : QStringLiteral("Ocaso")))",
         {"Amanecer", "Ocaso"}},
        {"CommentsAndLookalikesIgnored",
         "// translate(\"uno\")\n/* translate(\"dos\") */ s = \"translate(\\\"tres\\\")\"; mytranslate(\"cuatro\");"
         " c = u'\"'; n = 1'000; translate(\"cinco\");",
         {"cinco"}},
        {"NoLiteral", "translate(QString::fromUtf8(label))", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keysOf(scan(c.source)), c.keys) << c.name;

    const std::vector<SourceKey> lines = scan("a;\n/* x\n*/\ntranslate(\n\"Hora\");");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].where, "snippet:5");
}

TEST_F(SourceKeys, EveryTranslatedLiteralHasEnglish)
{
    const std::vector<SourceKey> found = scanSourceTree();
    // The scan must see the program's texts, or the check below proves nothing.
    ASSERT_GT(found.size(), 50u);
    ASSERT_TRUE(keysOf(found).contains(QStringLiteral("Transferencia detenida")));

    QStringList missing;
    QStringList brokenPlaceholders;
    for (const SourceKey& key : found) {
        if (!hasEnglish(key.key)) {
            missing << QStringLiteral("  \"%1\" (%2)").arg(key.key, key.where);
            continue;
        }
        if (placeholders(translateTo(key.key, 1)) != placeholders(key.key))
            brokenPlaceholders << QStringLiteral("  \"%1\" (%2)").arg(key.key, key.where);
    }
    missing.removeDuplicates();
    EXPECT_TRUE(missing.isEmpty()) << "texts with no English; add them to the fallback list of "
                                      "src/i18n/TranslationRows.inc:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(brokenPlaceholders.isEmpty()) << "English that drops or adds a %n placeholder:\n"
                                              << brokenPlaceholders.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

#include "scripts/Expression.h"

#include "scripts/SourceText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace tree {

std::string indent(int depth)
{
    return std::string(static_cast<std::size_t>(std::max(depth, 0)), '\t');
}

std::string valueText(float value, std::string_view decimalPoint)
{
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value), std::chars_format::general, 15);
    std::string text;
    for (const char* c = buffer; c != result.ptr; ++c) {
        if (*c == '.')
            text += decimalPoint;
        else
            text += *c;
    }
    return text;
}

std::size_t writeConstant(float value, char* buffer, std::size_t size)
{
    // Whole numbers, nearly every constant of a script, print their digits and
    // ".00" directly: the same text, without the general conversion.
    if (value >= 0.0f && value < 1e9f && !std::signbit(value) && value == std::floor(value)) {
        const auto digits = std::to_chars(buffer, buffer + size, static_cast<std::uint32_t>(value));
        std::memcpy(digits.ptr, ".00", 3);
        return static_cast<std::size_t>(digits.ptr + 3 - buffer);
    }
    // A float times 100 is exact in a double (24 + 7 bits), so a value with at
    // most two decimals prints as its hundredths, with no rounding to repeat.
    const double hundredths = static_cast<double>(value) * 100.0;
    if (value > 0.0f && value < 1e9f && hundredths == std::floor(hundredths)) {
        const auto whole = static_cast<std::uint64_t>(hundredths);
        char* end = std::to_chars(buffer, buffer + size, whole / 100).ptr;
        end[0] = '.';
        end[1] = static_cast<char>('0' + whole % 100 / 10);
        end[2] = static_cast<char>('0' + whole % 10);
        return static_cast<std::size_t>(end + 3 - buffer);
    }
    const auto result = std::to_chars(buffer, buffer + size, static_cast<double>(value), std::chars_format::fixed, 2);
    return static_cast<std::size_t>(result.ptr - buffer);
}

std::string constantText(float value)
{
    char buffer[kConstantTextSize];
    return std::string(buffer, writeConstant(value, buffer, sizeof buffer));
}

std::string decoded(std::string_view bytes)
{
    return SourceText::toUtf8(bytes);
}

}  // namespace tree

namespace {

void printNamed(const char* head, std::string_view name, int depth, const ListingSink& log)
{
    if (!log.write)
        return;
    const std::string pad = tree::indent(depth);
    log.write(pad + head + "\r\n");
    log.write(pad + "\t- " + tree::decoded(name) + "\r\n");
}

void printConstant(const char* head, float value, int depth, const ListingSink& log)
{
    if (!log.write)
        return;
    const std::string pad = tree::indent(depth);
    log.write(pad + head + "\r\n");
    log.write(pad + "\t- " + tree::valueText(value, log.decimalPoint) + "\r\n");
}

// The literal's decimal value as a 32-bit integer; a literal beyond that range
// keeps its size (saturated far outside every field) so the operand check refuses it.
float integerLiteralValue(std::string_view text)
{
    std::int64_t value = 0;
    constexpr std::int64_t kCap = std::int64_t{1} << 40;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        value = std::min<std::int64_t>(value * 10 + (c - '0'), kCap);
    }
    if (value > std::numeric_limits<std::int32_t>::max())
        return static_cast<float>(value);
    return static_cast<float>(static_cast<std::int32_t>(value));
}

float realLiteralValue(std::string_view text)
{
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // A literal too long even for a double is out of every range, never 0.
    if (result.ec == std::errc::result_out_of_range || !std::isfinite(value) ||
        std::fabs(value) > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(value);
}

// The constant's "%0.2f" text as an operand, written without a string of its own.
void generateConstant(float value, IntermediateCode& code)
{
    char buffer[tree::kConstantTextSize];
    code.operand(std::string_view(buffer, tree::writeConstant(value, buffer, sizeof buffer)));
}

float fold(float left, std::string_view op, float right)
{
    if (op == "+")
        return left + right;
    if (op == "-")
        return left - right;
    if (op == "*")
        return left * right;
    // Division: a zero divisor folds to 0 (the fold is only shown in the listing).
    return right == 0.0f ? 0.0f : left / right;
}

}  // namespace

Ident::Ident(std::string_view n) : Expression(Kind::Ident), name(n)
{
    value = 1.0f;
}

void Ident::print(int depth, const ListingSink& log) const
{
    printNamed("+ IDENT", name, depth, log);
}

void Ident::generate(IntermediateCode& code) const
{
    code.operand(name);
}

Dpt::Dpt(std::string_view n) : Expression(Kind::Dpt), name(n) {}

void Dpt::print(int depth, const ListingSink& log) const
{
    printNamed("+ DPT", name, depth, log);
}

void Dpt::generate(IntermediateCode& code) const
{
    code.operand(name);
}

GroupAddressLiteral::GroupAddressLiteral(std::string_view n) : Expression(Kind::GroupAddressLiteral), name(n) {}

void GroupAddressLiteral::print(int depth, const ListingSink& log) const
{
    printNamed("+ DIR_GRUPO", name, depth, log);
}

void GroupAddressLiteral::generate(IntermediateCode& code) const
{
    code.operand(name);
}

Arithmetic::Arithmetic(Expression* l, std::string_view o, Expression* r)
    : Expression(Kind::Arithmetic), left(l), op(o), right(r)
{
    value = fold(left->value, op, right->value);
    height = 1 + std::max(left->height, right->height);
}

void Arithmetic::print(int depth, const ListingSink& log) const
{
    if (log.write)
        log.write(tree::indent(depth) + "+ ARITMETICA (" + tree::valueText(value, log.decimalPoint) +
                  ")\r\n");
    left->print(depth + 1, log);
    if (log.write)
        log.write(tree::indent(depth) + "\t+ op(" + tree::decoded(op) + ")\r\n");
    right->print(depth + 1, log);
}

void Arithmetic::generate(IntermediateCode& code) const
{
    if (op == "+")
        code.keyword(IntermediateCode::Add);
    else if (op == "-")
        code.keyword(IntermediateCode::Sub);
    else if (op == "*")
        code.keyword(IntermediateCode::Mult);
    else
        code.keyword(IntermediateCode::Div);
    left->generate(code);
    right->generate(code);
}

IntConstant::IntConstant(std::string_view t) : Expression(Kind::IntConstant), text(t)
{
    value = integerLiteralValue(text);
}

void IntConstant::print(int depth, const ListingSink& log) const
{
    printConstant("+ CTE_INT", value, depth, log);
}

void IntConstant::generate(IntermediateCode& code) const
{
    generateConstant(value, code);
}

RealConstant::RealConstant(std::string_view t) : Expression(Kind::RealConstant), text(t)
{
    value = realLiteralValue(text);
}

void RealConstant::print(int depth, const ListingSink& log) const
{
    printConstant("+ CTE_REAL", value, depth, log);
}

void RealConstant::generate(IntermediateCode& code) const
{
    generateConstant(value, code);
}

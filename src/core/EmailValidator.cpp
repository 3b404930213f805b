/*
 * Checks an address in fixed rule groups: the first character, the at sign, hyphens, dots, then
 * the shape around the last dot. Every group runs even after a failure, and each failing rule
 * overwrites the verdict's message. Characters reads the text as Windows-1252 and answers no
 * character outside it, so rules can look one place past an edge; that never passes the table
 * test.
 */
#include "core/EmailValidator.h"

#include <string_view>

#include "core/Windows1252.h"

namespace zelva::core {
namespace {

// One character per position, as the address field holds it (Windows-1252), so
// that "ç" is one character like "c".
class Characters {
  public:
    explicit Characters(const std::string& utf8) : bytes_(utf8ToWindows1252(utf8)) {}

    // The character at 0-based `k`; 0 (no character) outside the text.
    char at(long long k) const { return k >= 0 && k < size() ? bytes_[static_cast<std::size_t>(k)] : '\0'; }
    // Signed, so that k - 1 at position 0 becomes -1 and reads as no character instead of
    // wrapping.
    long long size() const { return static_cast<long long>(bytes_.size()); }

  private:
    std::string bytes_;
};

// Digits, lower-case letters, "-" and "_"; no character at all is not one of them.
bool inCharacterTable(char c) {
    // Upper-case letters and dots are outside the table; only the characters beside the at sign
    // and the last dot are tested against it.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || c == '-' || c == '_';
}

bool isDotOrHyphen(char c) {
    return c == '.' || c == '-';
}

constexpr std::string_view kBadStart = "Caractere(s) inválido(s) no início do e-mail.";
constexpr std::string_view kNoAtSign = "Símbolo @ não foi encontrado.";
constexpr std::string_view kTooManyAtSigns = "Excesso do símbolo @. Encontrado(s): ";
constexpr std::string_view kBadBeforeAt = "Caractere(s) inválido(s) antes do símbolo @.";
constexpr std::string_view kBadAfterAt = "Caractere(s) inválido(s) depois do símbolo @.";
constexpr std::string_view kBadGrouping = "Agrupamento de caractere(s) inválido(s) a esqueda do @.";
constexpr std::string_view kNoDot = "Não existe ponto(s) digitado(s).";
constexpr std::string_view kDotAtEnd = "Ponto encontrado no final do e-mail.";
constexpr std::string_view kNothingAfterLastDot = "Ausência de caractere(s) após o último ponto.";
constexpr std::string_view kTooManyDotsRight = "Excesso de ponto(s) a direita do @. Encontrado(s): ";
constexpr std::string_view kDotsMisplaced =
    "Ponto(s) disposto(s) de forma errada após o @.\nEncontrado(s) a esquerda do @: ";
constexpr std::string_view kFoundRight = "Encontrado(s) a direita do @: ";
constexpr std::string_view kBadBeforeDot = "Caractere(s) inválido(s) antes do ponto.";
constexpr std::string_view kBadAfterDot = "Caractere(s) inválido(s) depois do ponto.";
constexpr std::string_view kNotAcceptable = "Formato de E-mail não aceitável!!";

}  // namespace

EmailVerdict validateEmailAddress(const std::string& text) {
    const Characters c(text);
    EmailVerdict verdict;
    const auto fail = [&verdict](std::string message) {
        verdict.accepted = false;
        verdict.rejectionText = std::move(message);
    };

    // The start.
    const char first = c.at(0);
    if (first == '@' || first == '.' || first == '-' || first == '_') {
        fail(std::string(kBadStart));
    }

    // The at sign.
    long long atCount = 0;
    // Holds the last at sign's index, 0 when there is none; the dot counts below split on it.
    long long atIndex = 0;
    for (long long k = 0; k < c.size(); ++k) {
        if (c.at(k) == '@') {
            ++atCount;
            atIndex = k;
        }
    }
    if (atCount == 0) {
        fail(std::string(kNoAtSign));
    } else if (atCount >= 2) {
        fail(std::string(kTooManyAtSigns) + std::to_string(atCount) + ".");
    } else if (!inCharacterTable(c.at(atIndex - 1))) {
        fail(std::string(kBadBeforeAt));
    } else if (!inCharacterTable(c.at(atIndex + 1))) {
        fail(std::string(kBadAfterAt));
    }

    // Hyphens after a dot or a hyphen, on either side of the at sign.
    for (long long k = 0; k < c.size(); ++k) {
        // "a-b" passes; "a.-b" and "a--b" fail.
        if (c.at(k) == '-' && isDotOrHyphen(c.at(k - 1))) {
            fail(std::string(kBadGrouping));
        }
    }

    // Dots.
    long long dotCount = 0;
    long long dotsLeft = 0;
    long long dotsRight = 0;
    long long lastDotPosition = 0;  // 1-based
    for (long long k = 0; k < c.size(); ++k) {
        if (c.at(k) != '.') {
            continue;
        }
        ++dotCount;
        lastDotPosition = k + 1;
        // Dots after the at sign count as right; with no at sign, every dot past index 0 does.
        ++(k > atIndex ? dotsRight : dotsLeft);
        if (isDotOrHyphen(c.at(k - 1))) {
            fail(std::string(kBadGrouping));
        }
    }

    // The dot structure: the first check that fails ends the rules.
    const long long length = c.size();
    const long long tail = length - lastDotPosition;
    if (dotCount == 0) {
        fail(std::string(kNoDot));
    } else if (c.at(length - 1) == '.') {
        fail(std::string(kDotAtEnd));
    } else if (c.at(length - 2) == '.') {
        fail(std::string(kNothingAfterLastDot));
    } else if (dotsRight > 2) {
        fail(std::string(kTooManyDotsRight) + std::to_string(dotCount) + "\n" + std::string(kFoundRight) +
             std::to_string(dotsRight) + ".");
    } else if (!((tail == 3 && dotsRight == 1) || (tail == 2 && (dotsRight == 1 || dotsRight == 2)))) {
        fail(std::string(kDotsMisplaced) + std::to_string(dotsLeft) + "\n" + std::string(kFoundRight) +
             std::to_string(dotsRight) + ".");
    } else if (!inCharacterTable(c.at(lastDotPosition - 2))) {
        fail(std::string(kBadBeforeDot));
    } else if (!inCharacterTable(c.at(lastDotPosition))) {
        fail(std::string(kBadAfterDot));
    }
    return verdict;
}

std::string emailWarningText(const EmailVerdict& verdict) {
    return verdict.rejectionText + "\n" + std::string(kNotAcceptable);
}

}  // namespace zelva::core

/*
 * Tests validateEmailAddress. An accepted address carries an empty rejection text. A rejected one
 * must carry an exact Portuguese message, and when several rules fail, the message comes from the
 * last rule that failed. emailWarningText appends a fixed closing line to that message.
 */
#include <gtest/gtest.h>

#include "core/EmailValidator.h"

namespace zelva::core {
namespace {

// Shared start of the misplaced-dot message; the dot counts left and right of the at sign are
// appended after it.
const std::string kMisplacedDots = "Ponto(s) disposto(s) de forma errada após o @.\nEncontrado(s) a esquerda do @: ";
const std::string kGrouping = "Agrupamento de caractere(s) inválido(s) a esqueda do @.";

TEST(EmailValidator, AcceptedAddresses) {
    // Accepted forms include a leading plus, a trailing underscore in the user part, hyphens on
    // both sides, and domains of two or three labels.
    for (const char* text : {"xx@xx.xxx", "xx@xx.xx", "xx@xx.xx.xx", "x.x@xx.xxx", "x_@xx.xxx", "+x@xx.xxx",
                             "a-b@c-d.com", "joao.silva@provedor.com.br", "x1@2x.io", "a@b.cd"}) {
        const EmailVerdict verdict = validateEmailAddress(text);
        EXPECT_TRUE(verdict.accepted) << text << ": " << verdict.rejectionText;
        EXPECT_EQ(verdict.rejectionText, "") << text;
    }
}

TEST(EmailValidator, TheLastFailingRuleNamesTheFault) {
    const struct {
        const char* text;
        std::string message;
    } cases[] = {
        {"xx@xx.xxxx", kMisplacedDots + "0\nEncontrado(s) a direita do @: 1."},
        {"xx@xx.xx.xxx", kMisplacedDots + "0\nEncontrado(s) a direita do @: 2."},
        {"x.x@xx.x.xxx", kMisplacedDots + "1\nEncontrado(s) a direita do @: 2."},
        {"xx@x.x.x.xx", "Excesso de ponto(s) a direita do @. Encontrado(s): 3\nEncontrado(s) a direita do @: 3."},
        {"x.x@x.x.x.xx", "Excesso de ponto(s) a direita do @. Encontrado(s): 4\nEncontrado(s) a direita do @: 3."},
        {"xx.xxx", "Símbolo @ não foi encontrado."},
        {"xx.xx.xx.xx", "Excesso de ponto(s) a direita do @. Encontrado(s): 3\nEncontrado(s) a direita do @: 3."},
        {"x@x@xx.xxx", "Excesso do símbolo @. Encontrado(s): 2."},
        {"x@@@xx.xxx", "Excesso do símbolo @. Encontrado(s): 3."},
        {"_x@xx.xxx", "Caractere(s) inválido(s) no início do e-mail."},
        {"-x@xx.xxx", "Caractere(s) inválido(s) no início do e-mail."},
        {"x+@xx.xxx", "Caractere(s) inválido(s) antes do símbolo @."},
        {"X@xx.xxx", "Caractere(s) inválido(s) antes do símbolo @."},  // upper case is not in the table
        {"xx@.xx.xx", "Caractere(s) inválido(s) depois do símbolo @."},
        {"xx@xx.-x.xx", kGrouping},
        {"x--x@xx.xxx", kGrouping},
        {"x..x@xx.xxx", kGrouping},
        {"x-.x@xx.xxx", kGrouping},
        {"xx@xx.x", "Ausência de caractere(s) após o último ponto."},
        {"xx@xx.", "Ponto encontrado no final do e-mail."},
        {"", "Não existe ponto(s) digitado(s)."},
        {"xx@xx", "Não existe ponto(s) digitado(s)."},
        {"xx@x+.com", "Caractere(s) inválido(s) antes do ponto."},
        {"xx@xx.+om", "Caractere(s) inválido(s) depois do ponto."},
        {"xx@xx.çom", "Caractere(s) inválido(s) depois do ponto."},  // "ç" is one character
        // The start rule runs first, and a later rule replaces its message.
        {"@xx.xxx", "Caractere(s) inválido(s) antes do símbolo @."},
        {".x@xx.xxxx", kMisplacedDots + "1\nEncontrado(s) a direita do @: 1."},
        // An at sign at the very end: nothing after it.
        {"xx.xx@",
         "Ponto(s) disposto(s) de forma errada após o @.\nEncontrado(s) a esquerda do @: 1\n"
         "Encontrado(s) a direita do @: 0."},
    };
    for (const auto& c : cases) {
        const EmailVerdict verdict = validateEmailAddress(c.text);
        EXPECT_FALSE(verdict.accepted) << c.text;
        // The whole message is compared, so any wording change in the validator must be mirrored
        // here.
        EXPECT_EQ(verdict.rejectionText, c.message) << c.text;
    }
}

TEST(EmailValidator, TheWarningAddsTheClosingLine) {
    // The closing line follows the rejection text after a single newline.
    EXPECT_EQ(emailWarningText(validateEmailAddress("xx.xxx")),
              "Símbolo @ não foi encontrado.\nFormato de E-mail não aceitável!!");
}

TEST(EmailValidator, LongAddressesGetTheSameRules) {
    // A 60-character user part is accepted, which shows that length alone is not a rejection
    // reason in these rules.
    const std::string user(60, 'a');
    EXPECT_TRUE(validateEmailAddress(user + "@provedor.com.br").accepted);
    EXPECT_EQ(validateEmailAddress(user + "@provedor.comx").rejectionText,
              kMisplacedDots + "0\nEncontrado(s) a direita do @: 1.");
    // Without any dot, the no-dot message wins even though the rest of the address is well formed.
    EXPECT_EQ(validateEmailAddress(user + "@" + user).rejectionText, "Não existe ponto(s) digitado(s).");
}

}  // namespace
}  // namespace zelva::core

/*
 * Drives TVEZuValidador and its free functions with tables of Brazilian document numbers, one
 * expected text per row. A row goes through the same path: choose the type, assign number and
 * complement, call Valida, then compare the returned flag, the stored message and sometimes the
 * cleaned number. Later tests cover the object's state between calls: the notice callback, the
 * optional exception, and when an earlier result is dropped. The last ones check the GTIN digit
 * function and the GTIN prefix table directly. Expected texts are compared exactly, so a changed
 * accent or full stop in a message breaks them.
 */
#include "fiscal/core/Validador.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fiscal/core/PrefixosGtin.h"
#include "platform/base/Erros.h"

namespace {

// One table row. In the formatting test Mensagem holds the expected formatted number instead of an
// error, so its meaning depends on the test that uses the row.
struct Caso {
  TVEZuValTipoDocto Tipo;
  const char* Documento;
  const char* Complemento;
  const char* Mensagem;  // empty when valid
};

// Names the row in a failure, since every row of a table reaches the same EXPECT lines. The
// brackets make blanks inside the values visible, as in " SP ".
std::string Rotulo(const Caso& C) {
  return std::to_string(C.Tipo) + " [" + C.Documento + "] [" + C.Complemento + "]";
}

// Sets the type, then the number, then the complement, without validating. Options such as
// ExibeDigitoCorreto are left to the caller, which sets them beforehand.
void Prepara(TVEZuValidador& V, const Caso& C) {
  V.TipoDocto = C.Tipo;
  V.AtribuiDocumento(C.Documento);
  V.AtribuiComplemento(C.Complemento);
}

}  // namespace

TEST(Validador, NumerosValidosEInvalidosDeCadaTipo) {
  // Some rows traced. Letters in a CNPJ count as their character code minus 48, so A is 17:
  // 12ABC34501DE sums to 459, remainder 8, digit 3; with the 3 appended the sum is 424, remainder
  // 6, digit 5. CNS 700000000000013 is weighted 15 down to 1: 105 + 2 + 3 = 110, a multiple of 11.
  // For the GTIN prefix the check digit is tested first: 1500000000004 has a correct 4 and fails
  // on prefix 150 alone, while 7891000315508 reports only its digit.
  const Caso Casos[] = {
      {docCPF, "111.444.777-35", "", ""},
      {docCPF, "529.982.247-25", "", ""},
      {docCPF, "111.444.777-34", "", "CPF inválido."},
      {docCPF, "111.444.777-25", "", "CPF inválido."},
      {docCPF, "111.111.111-11", "", "CPF inválido !"},
      {docCPF, "000.000.000-00", "", "CPF inválido !"},
      {docCPF, "1114447773", "", "CPF deve ter 11 dígitos. (Apenas números)"},
      {docCPF, "111.444.777-3A", "", "CPF deve ter 11 dígitos. (Apenas números)"},
      {docCPF, "111 444 777 35", "", "CPF deve ter 11 dígitos. (Apenas números)"},

      {docCNPJ, "11.222.333/0001-81", "", ""},
      {docCNPJ, "60.701.190/0001-04", "", ""},
      {docCNPJ, "11.222.333/0001-91", "", "CNPJ inválido."},
      {docCNPJ, "11.222.333/0001-82", "", "CNPJ inválido."},
      {docCNPJ, "00.000.000/0000-00", "", "CNPJ inválido."},
      {docCNPJ, "1122233300018", "", "CNPJ deve ter 14 dígitos. (Apenas números)"},
      {docCNPJ, "12.ABC.345/01DE-35", "", ""},  // alphanumeric
      {docCNPJ, "12abc34501de35", "", ""},      // upper-cased by the cleaning
      {docCNPJ, "12.ABC.345/01DE-36", "", "CNPJ inválido."},
      {docCNPJ, "12.ABC.345/01DE-3A", "", "CNPJ deve ter 14 dígitos. (Apenas números)"},

      {docUF, "SP", "", ""},
      {docUF, "sp", "", ""},  // the number is upper-cased by the cleaning
      {docUF, "EX", "", ""},
      {docUF, "XX", "", "UF inválido: XX"},
      {docUF, "AC,AL", "", "UF inválido: AC,AL"},

      {docNumCheque, "12345679", "", ""},
      {docNumCheque, "12345678", "", "Número de Cheque inválido."},
      {docNumCheque, "12A", "", "Digite apenas os números do Cheque"},

      {docPIS, "120.54257.43-7", "", ""},
      {docPIS, "12054257438", "", "PIS inválido."},
      {docPIS, "1234", "", "PIS deve ter 11 dígitos. (Apenas números)"},

      {docCEP, "01310-100", "SP", ""},
      {docCEP, "01310-100", "", ""},
      {docCEP, "01310-100", " SP ", ""},
      {docCEP, "01310-100", "RJ", "CEP inválido para RJ !"},
      {docCEP, "01310-100", "rj", "UF inválido: rj"},
      {docCEP, "69899999", "AM", ""},
      {docCEP, "69300000", "RR", ""},
      {docCEP, "69300000", "AM", "CEP inválido para AM !"},
      {docCEP, "73700000", "GO", ""},
      {docCEP, "78900000", "", "CEP inválido !"},
      {docCEP, "78900000", "MT", "CEP inválido para MT !"},
      {docCEP, "78900000", "RO", "CEP inválido para RO !"},
      {docCEP, "00999999", "", "CEP inválido !"},
      {docCEP, "0131010", "SP", "CEP deve ter 8 dígitos. (Apenas números)"},

      {docCartaoCredito, "4111111111111111", "", ""},
      {docCartaoCredito, "378282246310005", "", ""},  // 15 digits
      {docCartaoCredito, "4222222222222", "", ""},    // 13 digits
      {docCartaoCredito, "4111111111111112", "", "Numero do Cartão Inválido."},
      {docCartaoCredito, "378282246310006", "", "Numero do Cartão Inválido."},
      {docCartaoCredito, "4111 1111", "", "Cartão deve ter apenas Números"},

      {docSuframa, "101580100", "", ""},
      {docSuframa, "1015801009999", "", ""},
      {docSuframa, "101580101", "", "Número SUFRAMA inválido."},
      {docSuframa, "10158010", "", "Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)"},

      {docGTIN, "7891000315507", "", ""},
      {docGTIN, "12345670", "", ""},
      {docGTIN, "036000291452", "", ""},
      {docGTIN, "17891000315504", "", ""},
      {docGTIN, "7891000315508", "", "Código GTIN inválido."},
      {docGTIN, "78910003155", "",
       "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres."},
      {docGTIN, "789100031550A", "",
       "Código GTIN inválido, o código GTIN deve conter somente números."},

      {docRenavam, "63988496702", "", ""},
      {docRenavam, "00639884962", "", ""},
      {docRenavam, "12345678900", "", ""},
      {docRenavam, "63988496703", "", "RENAVAM inválido."},
      {docRenavam, "639884962", "", "RENAVAM deve ter 11 dígitos. (Apenas números)"},

      {docEmail, "fulano@empresa.com.br", "", ""},
      {docEmail, "a@b.com", "", "e-mail não pode conter menos do que 8 caracteres!"},
      {docEmail, "ã@b.com", "", "e-mail não pode conter menos do que 8 caracteres!"},
      {docEmail, "ãã@ab.br", "", "e-mail inválido!"},
      {docEmail, " fulano@empresa.com", "", "e-mail inválido!"},
      {docEmail, "fulano@@empresa.com", "", "e-mail inválido!"},
      {docEmail, "fulano@empresa@com.br", "", "e-mail inválido!"},
      {docEmail, "fulano@empresa..com", "", "e-mail inválido!"},
      {docEmail, ".fulano@empresa.com", "", "e-mail inválido!"},
      {docEmail, "fulano@empresa.com.", "", "e-mail inválido!"},
      {docEmail, "@fulano.empresa.com", "", "e-mail inválido!"},
      {docEmail, "fulano.@empresa.com", "", "e-mail inválido!"},
      {docEmail, "fulano@.empresa.com", "", "e-mail inválido!"},
      {docEmail, "fu.lano@empresacom", "", "e-mail inválido!"},
      {docEmail, "joão@empresa.com", "", "e-mail inválido!"},
      {docEmail, "fulano(a)@empresa.com", "", "e-mail inválido!"},
      {docEmail, "fulano@empresa.com;", "", "e-mail inválido!"},

      {docCNH, "98765432109", "", ""},  // first remainder 10: the second digit takes 2 off
      {docCNH, "12345678900", "", ""},  // second digit 10 becomes 0
      {docCNH, "98765432100", "", "C.N.H. Inválida !!"},
      {docCNH, "98765432119", "", "C.N.H. Inválida !!"},
      {docCNH, "11111111111", "", "C.N.H. não deve conter números repetidos !"},
      {docCNH, "1234567890", "", "C.N.H. deve ter 11 dígitos. (Apenas números)"},

      {docPrefixoGTIN, "7891000315507", "", ""},
      {docPrefixoGTIN, "12345670", "", ""},         // prefix 123
      {docPrefixoGTIN, "036000291452", "", ""},     // prefix 003
      {docPrefixoGTIN, "17891000315504", "", ""},   // prefix 789
      {docPrefixoGTIN, "7891000315508", "", "Código GTIN inválido."},
      {docPrefixoGTIN, "1500000000004", "",
       "Prefixo \"150\" do GTIN \"1500000000004\" informado inválido"},
      {docPrefixoGTIN, "14000003", "", "Prefixo \"140\" do GTIN \"14000003\" informado inválido"},

      {docCAEPF, "123.456.789/012-42", "", ""},
      {docCAEPF, "00000000000103", "", ""},  // 91 + 12 passes 100
      {docCAEPF, "12345678901230", "", "CAEPF inválido."},
      {docCAEPF, "00000000000000", "", "CAEPF inválido."},
      {docCAEPF, "1234567890124", "", "CAEPF deve ter 14 dígitos. (Apenas números)"},

      {docPlacaMercosul, "ABC1D23", "", ""},
      {docPlacaMercosul, "abc-1234", "", ""},
      {docPlacaMercosul, "ABC1D2", "", "Placa deve ter 7 dígitos. (Somente letras e números)"},
      {docPlacaMercosul, "AB 1D23", "", "Placa deve ter 7 dígitos. (Somente letras e números)"},
      {docPlacaMercosul, "ABÇ1D23", "", "Placa deve ter 7 dígitos. (Somente letras e números)"},

      {docCNS, "123456789010000", "", ""},
      {docCNS, "200000000000003", "", ""},
      {docCNS, "100000000060018", "", ""},  // remainder 1: "001" and 8
      {docCNS, "100000000060008", "", "O número do Cartão Nacional do SUS informado é inválido!"},
      {docCNS, "700000000000013", "", ""},
      {docCNS, "898001717498215", "", ""},
      {docCNS, "898001717498216", "", "O número do Cartão Nacional do SUS informado é inválido!"},
      {docCNS, "300000000000000", "", "O número do Cartão Nacional do SUS informado é inválido!"},
      {docCNS, "12345678901", "", "O número do Cartão Nacional do SUS deve ter 15 dígitos"},
      {docCNS, "1A3456789010006", "", "O número do Cartão Nacional do SUS deve ter 15 dígitos"},
  };
  // The reference avoids copying the row; SCOPED_TRACE lasts for one pass, so a failure shows only
  // its own row.
  for (const Caso& C : Casos) {
    SCOPED_TRACE(Rotulo(C));
    // A new validator per row keeps state from leaking. Neighbouring rows repeat a number with
    // another UF, and assigning an equal number does not discard the previous result.
    TVEZuValidador V;
    Prepara(V, C);
    // The flag and the message must agree: true goes with an empty message, false with a text.
    EXPECT_EQ(V.Valida(), std::string(C.Mensagem).empty());
    EXPECT_EQ(V.LeMsgErro(), C.Mensagem);
    // The free function takes the raw number and must give the same text as the object, including
    // the empty text for a valid document.
    EXPECT_EQ(ObtemErroDocumento(C.Tipo, C.Documento, C.Complemento), C.Mensagem);
  }
}

// With ExibeDigitoCorreto on, the message also carries the digits that would have been right. All
// check digits are given, even when one alone is wrong: CPF ending in 34 reports 35. A CPF of one
// repeated digit is refused with its plain message and no digits. The CAEPF row ends in 30, its
// two digits before the constant 12 is added, and so reports 30 + 12 = 42.
TEST(Validador, DigitoCorretoNaMensagem) {
  const Caso Casos[] = {
      {docCPF, "111.444.777-34", "", "CPF inválido... Dígito calculado: 35"},
      {docCPF, "111.111.111-11", "", "CPF inválido !"},
      {docCNPJ, "11.222.333/0001-82", "", "CNPJ inválido... Digito calculado: 81"},
      {docCNPJ, "12.ABC.345/01DE-53", "", "CNPJ inválido... Digito calculado: 35"},
      {docNumCheque, "12345678", "", "Número de Cheque inválido... Dígito correto: 9"},
      {docPIS, "12054257438", "", "PIS inválido... Dígito calculado: 7"},
      {docCartaoCredito, "4111111111111112", "", "Numero do Cartão Inválido... Dígito calculado: 1"},
      {docSuframa, "101580101", "", "Número SUFRAMA inválido. Dígito calculado: 0"},
      {docGTIN, "7891000315508", "", "Código GTIN inválido. Dígito calculado: 7"},
      {docRenavam, "63988496703", "", "RENAVAM inválido... Dígito calculado: 2"},
      {docCAEPF, "12345678901230", "", "CAEPF inválido... Digito calculado: 42"},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(Rotulo(C));
    TVEZuValidador V;
    // Set before Prepara and Valida, because the message is built during validation.
    V.ExibeDigitoCorreto = true;
    Prepara(V, C);
    EXPECT_FALSE(V.Valida());
    EXPECT_EQ(V.LeMsgErro(), C.Mensagem);
  }
}

// AjustarTamanho fills the cleaned number with zeros on the left up to the length of its type.
// "1.444.777-00" cleans to the 9 digits 144477700 and becomes 00144477700, whose check digits are
// right. Filling repairs only the length: the PIS and CNS rows reach full size and still fail on
// their digits. Nothing is cut off, so the 12-digit CPF stays as it is and gets the length error.
TEST(Validador, AjustarTamanhoCompletaComZeros) {
  const struct {
    TVEZuValTipoDocto Tipo;
    const char* Documento;
    const char* Limpo;
    const char* Mensagem;
  } Casos[] = {
      {docCPF, "1.444.777-00", "00144477700", ""},
      {docCNPJ, "1.222.333/0001-28", "01222333000128", ""},
      {docPIS, "2054257437", "02054257437", "PIS inválido."},
      {docCEP, "1310100", "01310100", ""},
      {docRenavam, "639884962", "00639884962", ""},
      {docCAEPF, "103", "00000000000103", ""},
      {docCNS, "23456789010000", "023456789010000",
       "O número do Cartão Nacional do SUS informado é inválido!"},
      {docCPF, "111.444.777-350", "111444777350", "CPF deve ter 11 dígitos. (Apenas números)"},
  };
  // The type and AjustarTamanho are set before the number, and DocumentoLimpo is read after
  // Valida, when the filled form is expected.
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Documento);
    TVEZuValidador V;
    V.TipoDocto = C.Tipo;
    V.AjustarTamanho = true;
    V.AtribuiDocumento(C.Documento);
    EXPECT_EQ(V.Valida(), std::string(C.Mensagem).empty());
    EXPECT_EQ(V.LeMsgErro(), C.Mensagem);
    EXPECT_EQ(V.DocumentoLimpo(), C.Limpo);
  }
  // The shortcut does not fill with zeros, so the number accepted in the first row is too short
  // here.
  EXPECT_EQ(ObtemErroCpf("1.444.777-00"), "CPF deve ter 11 dígitos. (Apenas números)");
}

// Each type has its own name in the message for an empty number. The Inscrição Estadual row sets
// no UF and still expects the empty-number message, so that check has to come before the one that
// asks for the UF in the complement.
TEST(Validador, VazioComESemPermissao) {
  const std::pair<TVEZuValTipoDocto, const char*> Nomes[] = {
      {docCPF, "CPF"},
      {docCNPJ, "CNPJ"},
      {docUF, "UF"},
      {docInscEst, "Inscrição Estadual"},
      {docNumCheque, "Número de Cheque"},
      {docPIS, "PIS"},
      {docCEP, "CEP"},
      {docCartaoCredito, "Número de Cartão"},
      {docSuframa, "SUFRAMA"},
      {docGTIN, "GTIN"},
      {docRenavam, "Renavam"},
      {docEmail, "E-Mail"},
      {docCNH, "Carteira Nacional de Habilitação"},
      {docPrefixoGTIN, "Prefixo do Código GTIN"},
      {docCAEPF, "CAEPF"},
      {docPlacaMercosul, "Placa"},
      {docCNS, "Número Cartão Nacional do SUS"},
  };
  for (const auto& [Tipo, Nome] : Nomes) {
    SCOPED_TRACE(Nome);
    // Declared before the validator, whose callback holds a reference to it, so it outlives the
    // callback.
    std::vector<std::string> Avisos;
    TVEZuValidador V;
    V.TipoDocto = Tipo;
    V.OnMsgErro = [&](const std::string& M) { Avisos.push_back(M); };
    // Separators alone count as empty once cleaned. The e-mail row uses blanks only, since dots
    // and hyphens can belong to an address and are not stripped from it.
    V.AtribuiDocumento(Tipo == docEmail ? "  " : " ./- ");

    // The allowed case runs first, while Avisos is still empty, so a notice sent by mistake would
    // show.
    V.PermiteVazio = true;
    EXPECT_TRUE(V.Valida());
    EXPECT_TRUE(Avisos.empty());

    // The number is not assigned again: Valida must apply the changed option to the one it already
    // has.
    V.PermiteVazio = false;
    EXPECT_FALSE(V.Valida());
    const std::string Esperada = std::string(Nome) + " não pode ser vazio.";
    EXPECT_EQ(V.LeMsgErro(), Esperada);
    // Comparing the whole list proves that one failed validation gives exactly one notice, with
    // the same text as LeMsgErro.
    EXPECT_EQ(Avisos, std::vector<std::string>{Esperada});
  }
}

// With RaiseExcept on, a failure throws EVEZuException instead of returning false, but the
// callback runs first. The notice is in Avisos although Valida never returned; throwing before the
// callback would leave the list empty.
TEST(Validador, RaiseExceptLevantaDepoisDoAviso) {
  std::vector<std::string> Avisos;
  TVEZuValidador V;
  V.TipoDocto = docCNPJ;
  V.RaiseExcept = true;
  V.OnMsgErro = [&](const std::string& M) { Avisos.push_back(M); };
  V.AtribuiDocumento("11.222.333/0001-82");
  try {
    V.Valida();
    // Reached only if Valida returns normally; without it a missing exception would let the try
    // block pass silently.
    FAIL() << "sem exceção";
  } catch (const EVEZuException& E) {
    EXPECT_STREQ(E.what(), "CNPJ inválido.");
  }
  EXPECT_EQ(Avisos, std::vector<std::string>{"CNPJ inválido."});

  // The object stays usable after the exception: a valid number then returns true and does not
  // throw, with RaiseExcept still on.
  V.AtribuiDocumento("11.222.333/0001-81");
  EXPECT_TRUE(V.Valida());
}

// RaiseExcept is left untouched here, unlike in the test above, yet an unknown type throws: it is
// treated as a wrong use of the class and not as an invalid document.
TEST(Validador, TipoForaDaEnumeracaoLevantaSempre) {
  TVEZuValidador V;
  V.TipoDocto = static_cast<TVEZuValTipoDocto>(17);
  V.AtribuiDocumento("123");
  try {
    V.Valida();
    FAIL() << "sem exceção";
  } catch (const EVEZuException& E) {
    EXPECT_STREQ(E.what(), "Tipo de documento informado inválido!");
  }
}

// Follows the result through assignments. No type is set, so the CPF texts also pin CPF as the
// default. Before any number the message is empty; a new number replaces it with the reminder that
// validation was not called, and clears the computed digits. The cleaned number is available at
// once, without Valida.
TEST(Validador, AtribuiDocumentoPedeNovaValidacao) {
  TVEZuValidador V;
  EXPECT_EQ(V.LeMsgErro(), "");
  V.AtribuiDocumento("111.444.777-34");
  EXPECT_EQ(V.LeMsgErro(), "Função Validar não foi chamada");
  EXPECT_EQ(V.DocumentoLimpo(), "11144477734");
  EXPECT_FALSE(V.Valida());
  EXPECT_EQ(V.DigitoApurado(), "35");

  // An equal number keeps the message and the digits of the last validation, so callers may assign
  // again without validating again.
  V.AtribuiDocumento("111.444.777-34");  // same value
  EXPECT_EQ(V.LeMsgErro(), "CPF inválido.");
  EXPECT_EQ(V.DigitoApurado(), "35");

  // One different digit is enough to drop both results until Valida runs.
  V.AtribuiDocumento("111.444.777-35");
  EXPECT_EQ(V.LeMsgErro(), "Função Validar não foi chamada");
  EXPECT_EQ(V.DigitoApurado(), "");
  EXPECT_TRUE(V.Valida());
  EXPECT_EQ(V.LeMsgErro(), "");
}

// IgnorarChar lists the characters removed from the number. With an empty list the dots and the
// hyphen remain, and the CPF fails the test for 11 digits.
TEST(Validador, IgnorarCharDefineOQueSaiDoNumero) {
  TVEZuValidador V;
  V.IgnorarChar = "";
  V.AtribuiDocumento("111.444.777-35");
  EXPECT_FALSE(V.Valida());
  EXPECT_EQ(V.LeMsgErro(), "CPF deve ter 11 dígitos. (Apenas números)");

  // The ç takes two bytes in UTF-8, so it has to be removed as one whole character; a stray byte
  // left behind would spoil the 11 digits. The list is set before the number is assigned.
  V.IgnorarChar = ". -ç";
  V.AtribuiDocumento("111 444ç777-35");
  EXPECT_TRUE(V.Valida());
  EXPECT_EQ(V.DocumentoLimpo(), "11144477735");
}

// Formata works without a call to Valida. It cleans first, so lower case and separators in the
// input do not matter, and then applies the mask of the type. CEP "1310100" is filled to 8 digits
// and gives 01310-100 even with AjustarTamanho unset. The mask for Inscrição Estadual depends on
// the UF in the complement. Types without a mask, such as card and SUFRAMA, come back as the
// cleaned number, and an e-mail is only trimmed, keeping its case.
TEST(Validador, FormataPeloTipo) {
  const Caso Casos[] = {
      {docCPF, "11144477735", "", "111.444.777-35"},
      {docCNPJ, "11222333000181", "", "11.222.333/0001-81"},
      {docCNPJ, "12abc34501de35", "", "12.ABC.345/01DE-35"},
      {docUF, "sp", "", "SP"},
      {docInscEst, "110042490114", "SP", "110.042.490.114"},
      {docNumCheque, "12345679", "", "123456-7"},
      {docPIS, "12054257437", "", "120.54257.43-7"},
      {docCEP, "1310100", "", "01310-100"},
      {docCartaoCredito, "4111111111111111", "", "4111111111111111"},
      {docSuframa, "101.580.100", "", "101580100"},
      {docEmail, " Fulano@Empresa.com ", "", "Fulano@Empresa.com"},
      {docCAEPF, "12345678901242", "", "123.456.789/012-42"},
      {docPlacaMercosul, "abc-1d23", "", "ABC-1D23"},
      {docCNS, "123456789010000", "", "123456789010000"},
  };
  for (const Caso& C : Casos) {
    SCOPED_TRACE(Rotulo(C));
    TVEZuValidador V;
    Prepara(V, C);
    // Mensagem is the expected formatted text here.
    EXPECT_EQ(V.Formata(), C.Mensagem);
  }
}

// The shortcuts return the error text, empty when valid, and by default an empty number is an
// error. Inscrição Estadual cannot be checked without its UF, so a missing one is an error of its
// own.
TEST(Validador, AtalhosDeObtemErro) {
  EXPECT_EQ(ObtemErroCpf("111.444.777-35"), "");
  EXPECT_EQ(ObtemErroCpf(""), "CPF não pode ser vazio.");
  EXPECT_EQ(ObtemErroCnpj("11.222.333/0001-82"), "CNPJ inválido.");
  EXPECT_EQ(ObtemErroInscEstadual("110.042.490.114", "SP"), "");
  EXPECT_EQ(ObtemErroInscEstadual("110.042.490.114", ""), "Informe a UF no campo Complemento");
  EXPECT_EQ(ObtemErroGtin("7891000315508"), "Código GTIN inválido.");
}

// The argument is the number without its check digit. Weights 3 and 1 alternate from the right:
// 789100031550 sums to 73, and 7 more reach 80. 1234567 sums to 60, already a multiple of ten, so
// the digit is 0 and not 10. An empty number also gives 0. Input longer than 13 keeps its first 13
// digits: 7891000315507 sums to 104, giving 6.
TEST(Validador, DigitoGtin) {
  const std::pair<const char*, int> Casos[] = {
      {"789100031550", 7}, {"1234567", 0}, {"03600029145", 2}, {"1789100031550", 4},
      {"", 0},  {"78910003155079", 6},  // longer than 13: 7891000315507 counts
  };
  for (const auto& [Numero, Digito] : Casos) {
    SCOPED_TRACE(Numero);
    EXPECT_EQ(CalculaDigitoGtin(Numero), Digito);
  }
}

// Checks the form of every entry and then looks up sample prefixes. Prefixes are compared as
// integers of at most three digits, so the lookup of 25 stands for the printed 025.
TEST(Validador, TabelaDePrefixosGtin) {
  for (const PrefixoGtin& P : TabelaPrefixosGtin) {
    SCOPED_TRACE(P.Inicial);
    EXPECT_LE(P.Inicial, P.Final);
    EXPECT_LE(P.Final, 999);
    // ASSERT stops the test here, because the lookup below builds a std::string from Nome, which
    // must not be null.
    ASSERT_NE(P.Nome, nullptr);
  }
  // Both ends of a range are included and the first matching entry wins. The empty text means that
  // no range holds the prefix.
  const auto Nome = [](int Prefixo) {
    for (const PrefixoGtin& P : TabelaPrefixosGtin)
      if (Prefixo >= P.Inicial && Prefixo <= P.Final) return std::string(P.Nome);
    return std::string();
  };
  EXPECT_EQ(Nome(789), "GS1 Brasil");
  EXPECT_EQ(Nome(790), "GS1 Brasil");
  EXPECT_EQ(Nome(25), "Números de circulação restrita dentro da região");
  EXPECT_EQ(Nome(978), "Bookland (ISBN)");
  EXPECT_EQ(Nome(951), "Numeracao para EPC Tag Data Standard");
  // The gap at 140 is what makes GTIN-8 14000003 fail in the first test, although its check digit
  // is right.
  EXPECT_EQ(Nome(140), "");
  EXPECT_EQ(Nome(970), "");
}

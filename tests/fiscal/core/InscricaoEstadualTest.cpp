/*
 * Checks Brazilian state registrations along two routes: the TVEZuValidador object and the free
 * functions that take the number and the UF. The validation tests go through Verifica, which
 * builds a new validator for each call, so no case inherits options or messages from an earlier
 * one. In two of the tables ObtemErroInscEstadual must give the very text the validator gives. The
 * mask and format tests call their functions directly with the text as typed. Cases sit in tables,
 * and SCOPED_TRACE names the row that failed.
 */
#include "fiscal/core/InscricaoEstadual.h"

#include <gtest/gtest.h>

#include "fiscal/core/Validador.h"

namespace {

// Copy of what a validation left behind, needed because the validator is local to Verifica and is
// destroyed on return. Limpo is the number without punctuation and with any zeros put in front of
// it, and it is filled when the verdict is false too.
struct Resultado {
  bool Valido;
  std::string Mensagem;
  std::string Limpo;
};

// Sets type, options, number and UF before validating. With the defaults a short number is
// completed only where the UF's own rule does so, and the message doesn't reveal the computed
// digit; a test that wants either passes true.
Resultado Verifica(const std::string& Inscricao, const std::string& UF, bool AjustarTamanho = false,
                   bool ExibeDigitoCorreto = false) {
  TVEZuValidador V;
  V.TipoDocto = docInscEst;
  V.AjustarTamanho = AjustarTamanho;
  V.ExibeDigitoCorreto = ExibeDigitoCorreto;
  V.AtribuiDocumento(Inscricao);
  V.AtribuiComplemento(UF);
  // Kept in a variable so that the validation has run before the message and the cleaned number
  // are read; both are results of this call.
  const bool Valido = V.Valida();
  return {Valido, V.LeMsgErro(), V.DocumentoLimpo()};
}

}  // namespace

// One valid and one invalid registration per UF. The valid ones are the
// examples the states publish, except those marked "à mão" (worked out by hand
// from the state's rule); each invalid one is a valid one with a check digit changed.
TEST(InscricaoEstadual, UmValidoEUmInvalidoPorUF) {
  // Some UFs have several rows because they take more than one layout: PE accepts 9 digits
  // (0321418-40) and 14 digits (18.1.001.0000004-9). A plain modulus 11 row works like PA
  // 15-999999-5: 1*9+5*8+9*(7+6+5+4+3+2) = 292, remainder 6, and 11 - 6 gives the digit 5.
  const struct {
    const char* UF;
    const char* Valida;
    const char* Invalida;
  } Casos[] = {
      {"AC", "01.004.823/001-12", "01.004.823/001-13"},
      {"AC", "01.004.823-5", "01.004.823-4"},  // à mão: 1*8+4*5+8*4+2*3+3*2 = 72, 11 - 6
      {"AL", "24000004-8", "24000004-7"},
      {"AP", "03.012.345-9", "03.012.345-8"},
      {"AM", "04.341.003-0", "04.341.003-4"},  // à mão: 4*8+3*7+4*6+1*5+3*2 = 88, resto 0
      {"BA", "1234567-48", "1234567-49"},
      {"BA", "123456-63", "123456-73"},
      {"BA", "1000003-06", "1000003-07"},
      {"CE", "06000001-5", "06000001-6"},
      {"DF", "07.300001.001-09", "07.300001.001-19"},
      {"ES", "99999999-0", "99999999-1"},
      {"GO", "10.987.654-7", "10.987.654-8"},
      {"MA", "12000038-5", "12000038-4"},
      {"MT", "0013000001-9", "0013000001-8"},
      {"MS", "28.312.945-0", "28.312.945-5"},  // à mão: soma 177, resto 1
      {"MG", "062.307.904/0081", "062.307.904/0082"},
      {"PA", "15-999999-5", "15-999999-6"},
      {"PB", "16000001-7", "16000001-5"},  // à mão: 1*9+6*8+1*2 = 59, 11 - 4
      {"PR", "123.45678-50", "123.45678-51"},
      {"PE", "0321418-40", "0321418-41"},
      {"PE", "18.1.001.0000004-9", "18.1.001.0000004-8"},
      {"PI", "19.301.656-7", "19.301.656-8"},  // à mão: soma 158, 11 - 4
      {"RJ", "99.999.99-3", "99.999.99-4"},
      {"RN", "20.040.040-1", "20.040.040-2"},
      {"RN", "20.0.040.040-0", "20.0.040.040-1"},
      {"RS", "224/3658792", "224/3658793"},
      {"RO", "101.62521-3", "101.62521-4"},
      {"RO", "0000000062521-3", "0000000062521-4"},
      {"RR", "24006628-1", "24006628-2"},
      {"SC", "251.040.852", "251.040.853"},
      {"SP", "110.042.490.114", "110.042.490.115"},
      {"SP", "P-01100424.3/002", "P-01100424.4/002"},
      {"SE", "27123456-3", "27123456-4"},
      {"TO", "29.01.022783-6", "29.01.022783-7"},
      {"TO", "29.022.783-6", "29.022.783-7"},  // à mão: 2*9+9*8+2*6+2*5+7*4+8*3+3*2 = 170, 11 - 5
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.UF) + " " + C.Valida);
    const Resultado Bom = Verifica(C.Valida, C.UF);
    EXPECT_TRUE(Bom.Valido);
    EXPECT_EQ(Bom.Mensagem, "");
    // The free function receives the number with its punctuation, just as the validator does, so
    // callers need not clean it first.
    EXPECT_EQ(ObtemErroInscEstadual(C.Valida, C.UF), "");

    // Length, prefix and punctuation are those of the valid number, so the check digit is the only
    // thing left to fail. Comparing the whole message shows if a row falls at some other step
    // instead.
    const Resultado Ruim = Verifica(C.Invalida, C.UF);
    EXPECT_FALSE(Ruim.Valido);
    EXPECT_EQ(Ruim.Mensagem,
              std::string("Insc.Estadual inválida para ") + C.UF + " Dígito verificador inválido.");
  }
}

// The rules the states publish now: Pará's registrations from 07/10/2024 on
// begin with 75 to 79 (same check digit); Paraíba and Piauí fix no prefix;
// São Paulo's rural producer is P0MMMSSSSD000, a zero after the P.
TEST(InscricaoEstadual, RegrasPublicadasPelosEstados) {
  // The rows that expect a digit position message carry a correct check digit, so the prefix alone
  // rejects them. PA 70-000001-1 gives 7*9+1*2 = 65, remainder 10, digit 1, yet its second digit
  // is outside 5-9. For the rural producer, P-01100424.3/002 weighs the eight digits after the P
  // by 1,3,4,5,6,7,8,10: 3+4+28+16+40 = 91, remainder 3, which is the digit before the slash.
  const struct {
    const char* UF;
    const char* Inscricao;
    const char* Mensagem;
  } Casos[] = {
      {"PA", "15-999999-5", ""},
      {"PA", "75-000001-5", ""},
      {"PA", "76-123456-0", ""},
      {"PA", "77-654321-0", ""},
      {"PA", "78-000999-1", ""},
      {"PA", "79-999999-7", ""},
      {"PA", "75-000001-6", "Insc.Estadual inválida para PA Dígito verificador inválido."},
      {"PA", "70-000001-1", "Insc.Estadual inválida para PA Dígito 2 deveria ser 5-9 "},
      {"PA", "80-000001-3", "Insc.Estadual inválida para PA Dígito 1 deveria ser 1 "},
      {"PA", "16-000001-7", "Insc.Estadual inválida para PA Dígito 2 deveria ser 5 "},
      {"PB", "06000001-5", ""},  // the state's example
      {"PB", "16000001-7", ""},
      {"PB", "06000001-4", "Insc.Estadual inválida para PB Dígito verificador inválido."},
      {"PI", "01234567-9", ""},  // the state's example
      {"PI", "16960915-4", ""},
      {"PI", "19.301.656-7", ""},
      {"PI", "16960915-5", "Insc.Estadual inválida para PI Dígito verificador inválido."},
      {"SP", "P-01100424.3/002", ""},  // the state's example
      {"SP", "P-64509835.2/111", "Insc.Estadual inválida para SP Dígito 2 deveria ser 0 "},
      {"SP", "P-01100424.4/002", "Insc.Estadual inválida para SP Dígito verificador inválido."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.UF) + " " + C.Inscricao);
    // An empty expected text means the number is valid; the next test checks that the verdict and
    // an empty message go together.
    EXPECT_EQ(Verifica(C.Inscricao, C.UF).Mensagem, C.Mensagem);
    EXPECT_EQ(ObtemErroInscEstadual(C.Inscricao, C.UF), C.Mensagem);
  }
}

// The rows show which check speaks first. An exempt registration passes even with no UF, and wrong
// characters are reported before a wrong length ("1P"). A leading P selects the 13 character
// layout only for SP; for RJ the same shape is measured against 8. The UF must be in capitals
// here, though the mask functions take "ac" and "rs". Positions count from 1 at the left: in TO
// 29040227836 the fourth digit is 4, outside 1,2,3,9.
TEST(InscricaoEstadual, MensagensDeCadaPasso) {
  const struct {
    const char* Inscricao;
    const char* UF;
    const char* Mensagem;
  } Casos[] = {
      {"isento", "", ""},
      {"  Isento ", "SP", ""},
      {"110042490114", "", "Informe a UF no campo Complemento"},
      {"110042490114", "sp", "UF inválido: sp"},
      {"110042490114", "XX", "UF inválido: XX"},
      {"11004249A114", "SP", "Caracteres inválidos na Inscrição Estadual"},
      {"P11", "SP", "Insc.Estadual inválida para SP Tamanho inválido: Esperado 13 caracteres, "
                    "mas foram digitados somente 3 caracteres."},
      {"1P", "SP", "Caracteres inválidos na Inscrição Estadual"},
      {"1", "SP", "Caracteres inválidos na Inscrição Estadual"},
      {"240066281", "EX", "Insc.Estadual inválida para EX Tamanho inválido: Esperado 0 "
                          "caracteres, mas foram digitados somente 9 caracteres."},
      {"11004249011", "SP", "Insc.Estadual inválida para SP Tamanho inválido: Esperado 12 "
                            "caracteres, mas foram digitados somente 11 caracteres."},
      {"29999993", "RJ", "Insc.Estadual inválida para RJ Dígito 1 deveria ser 1,7,8,9 "},
      {"140000048", "AL", "Insc.Estadual inválida para AL Dígito 1 deveria ser 2 "},
      {"0690000100109", "DF", "Insc.Estadual inválida para DF Dígito 2 deveria ser 7,8 "},
      {"29040227836", "TO", "Insc.Estadual inválida para TO Dígito 4 deveria ser 1,2,3,9 "},
      {"001625213", "RO", "Insc.Estadual inválida para RO Dígito 1 deveria ser 1-9 "},
      {"18000100000049", "PE", "Insc.Estadual inválida para PE Dígito 3 deveria ser 1-9 "},
      {"P111004243002", "RJ", "Insc.Estadual inválida para RJ Tamanho inválido: Esperado 8 "
                              "caracteres, mas foram digitados somente 13 caracteres."},
      // Checks pass, the prefix is wrong.
      {"150000006", "GO", "Insc.Estadual inválida para GO Prefixo IE Inválido 10 ou 11 / 20 a 29"},
      // A later failure replaces the prefix message.
      {"150000007", "GO", "Insc.Estadual inválida para GO Dígito verificador inválido."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.UF) + " " + C.Inscricao);
    const Resultado R = Verifica(C.Inscricao, C.UF);
    EXPECT_EQ(R.Mensagem, C.Mensagem);
    // The verdict and the message must never disagree: valid exactly when there is no message.
    EXPECT_EQ(R.Valido, R.Mensagem.empty());
  }
}

TEST(InscricaoEstadual, DigitoCalculadoNaMensagem) {
  // With ExibeDigitoCorreto the message ends in the expected digit. The second SP digit weighs the
  // first eleven by 3,2,10,9,8,7,6,5,4,3,2: 3+2+32+14+24+45+3+2 = 125, remainder 4, while the
  // number ends in 5.
  EXPECT_EQ(Verifica("110.042.490.115", "SP", false, true).Mensagem,
            "Insc.Estadual inválida para SP Dígito verificador inválido... Calculado: 4");
  // First digit wrong: the second is not computed.
  EXPECT_EQ(Verifica("110.042.491.114", "SP", false, true).Mensagem,
            "Insc.Estadual inválida para SP Dígito verificador inválido... Calculado: 0");
}

// AP: up to 030170009 the constant is 5, to 030190229 it is 9 and a computed
// 11 becomes 1, after that nothing is added.
TEST(InscricaoEstadual, FaixasDoAmapa) {
  // The rows straddle both limits. For 03017001 the weights 9 to 2 give 24+6+35+2 = 67; adding 9
  // makes 76, remainder 10, digit 1, whereas adding 5 would make 72, remainder 6, digit 5. For
  // 03017007 the sum 79+9 = 88 leaves 0, so 11 is computed and becomes 1.
  const struct {
    const char* Inscricao;
    bool Valida;
  } Casos[] = {
      {"030000020", true},   // 5 added, computed 11 gives 0
      {"030170011", true},   // 9 added
      {"030170015", false},  // the digit with 5 added
      {"030170071", true},   // 9 added, computed 11 gives 1
      {"030170070", false},
      {"030190231", true},   // nothing added
      {"030190233", false},  // the digit with 9 added
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Inscricao);
    EXPECT_EQ(Verifica(C.Inscricao, "AP").Valido, C.Valida);
  }
}

// GO: a computed 10 is 1 from 101031050 to 101199979, else 0.
TEST(InscricaoEstadual, FaixaDeGoias) {
  // Inside the range: 10103105 gives 9+7+15+4+10 = 45, remainder 1, so 10 is computed and the
  // digit is 1.
  EXPECT_TRUE(Verifica("101031051", "GO").Valido);
  EXPECT_FALSE(Verifica("101031050", "GO").Valido);
  // Just above the range: 10120003 gives 9+7+12+6 = 34, again remainder 1 and a computed 10, but
  // now the digit is 0.
  EXPECT_TRUE(Verifica("101200030", "GO").Valido);
  EXPECT_FALSE(Verifica("101200031", "GO").Valido);
}

TEST(InscricaoEstadual, CompletaComZeros) {
  // Completing means zeros on the left up to the length of the UF. MT needs 11 digits: 9 digits
  // get two zeros without being asked, while 10 digits get theirs only with AjustarTamanho.
  const struct {
    const char* Inscricao;
    const char* UF;
    bool AjustarTamanho;
    bool Valida;
    const char* Limpo;
  } Casos[] = {
      // BA shorter than 9 and MT of 9 digits are always completed.
      {"12345663", "BA", false, true, "012345663"},
      {"130000019", "MT", false, true, "00130000019"},
      {"0130000019", "MT", false, false, "0130000019"},
      {"0130000019", "MT", true, true, "00130000019"},
      {"4000048", "AL", true, false, "004000048"},
      // The AP ranges are read on the completed registration.
      {"30170011", "AP", true, true, "030170011"},
      {"30170011", "AP", false, false, "30170011"},
      // A longer registration is not cut to size.
      {"1100424901140", "SP", true, false, "1100424901140"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.UF) + " " + C.Inscricao);
    const Resultado R = Verifica(C.Inscricao, C.UF, C.AjustarTamanho);
    EXPECT_EQ(R.Valido, C.Valida) << R.Mensagem;
    // The completed number is reported for a rejected one as well: AL 4000048 becomes 004000048
    // and still fails.
    EXPECT_EQ(R.Limpo, C.Limpo);
  }
}

TEST(InscricaoEstadual, Mascaras) {
  // The mask depends on the length as well as on the UF, and each * stands for one character. For
  // EX and for an unknown UF it is a plain run of stars as long as the text given, so "12.345"
  // yields six, its dot included. A lone P isn't enough to select the rural mask of SP.
  const struct {
    const char* Inscricao;
    const char* UF;
    const char* Mascara;
  } Casos[] = {
      {"0100482300112", "ac", "**.***.***/***-**"},
      {"123", "EX", "***"},
      {"12.345", "XX", "******"},
      {"032141840", "PE", "*******-**"},
      {"18100100000049", "PE", "**.*.***.*******-*"},
      {"2000400400", "RN", "**.*.***.***-*"},
      {"200400401", "RN", "**.***.***-*"},
      {"00000000625213", "RO", "*************-*"},
      {"101625213", "RO", "***.*****-*"},
      {"P011004243002", "SP", "*-********.*/***"},
      {"P", "SP", "***.***.***.***"},
      {"29010227836", "TO", "**.**.******-*"},
      {"290227836", "TO", "**.***.***-*"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.UF) + " " + C.Inscricao);
    EXPECT_EQ(ObtemMascaraInscricaoEstadual(C.Inscricao, C.UF), C.Mascara);
  }
}

TEST(InscricaoEstadual, Formata) {
  // Punctuation is dropped and then set again by the mask, which is why "12.345" for EX, whose
  // mask has none, comes back as 12345. A short number is first filled with zeros: MG 062307904
  // becomes 0000062307904 and then 000.006.230/7904. An exempt registration returns untouched,
  // spaces included.
  const struct {
    const char* Inscricao;
    const char* UF;
    const char* Formatada;
  } Casos[] = {
      {"P-01100424.3/002", "SP", "P-01100424.3/002"},
      {"110042490114", "SP", "110.042.490.114"},
      {"0623079040081", "MG", "062.307.904/0081"},
      {"062307904", "MG", "000.006.230/7904"},
      {" isento ", "MG", " isento "},
      {"0100482300112", "AC", "01.004.823/001-12"},
      {"1234567-48", "BA", "1234567-48"},
      {"2243658792", "rs", "224/3658792"},
      {"12.345", "EX", "12345"},
      // A formatted registration keeps its own mask.
      {"0321418-40", "PE", "0321418-40"},
      {"18.1.001.0000004-9", "PE", "18.1.001.0000004-9"},
      {"20.040.040-1", "RN", "20.040.040-1"},
      {"20.0.040.040-0", "RN", "20.0.040.040-0"},
      {"29.01.022783-6", "TO", "29.01.022783-6"},
      {"101.62521-3", "RO", "101.62521-3"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.UF) + " " + C.Inscricao);
    EXPECT_EQ(FormataInscricaoEstadual(C.Inscricao, C.UF), C.Formatada);
  }
}

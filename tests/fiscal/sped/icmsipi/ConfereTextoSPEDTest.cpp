/*
 * Checks that ConfereTextoSPED reports faults, using one small correct text and altered copies of
 * it. Confere joins a text with the ICMS/IPI layout table and a context for January 2020, and gets
 * back a list of messages, empty when nothing is wrong. Troca makes the copies from TextoCorreto,
 * so a line added there moves the line numbers and totals expected in the messages.
 */
#include "tests/fiscal/sped/ConfereTextoSPED.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/fiscal/sped/AuxiliarSPED.h"
#include "tests/fiscal/sped/icmsipi/LeiauteICMSIPI.h"

namespace {

const std::string TextoCorreto =
    "|0000|017|0|01012020|31012020|Empresa|11222333000181||SP|110042490114|3550308|||A|1|\r\n"
    "|0001|1|\r\n"
    "|0990|3|\r\n"
    "|H001|1|\r\n"
    "|H990|2|\r\n"
    "|9001|0|\r\n"
    "|9900|0000|1|\r\n"
    "|9900|0001|1|\r\n"
    "|9900|0990|1|\r\n"
    "|9900|H001|1|\r\n"
    "|9900|H990|1|\r\n"
    "|9900|9001|1|\r\n"
    "|9900|9900|9|\r\n"
    "|9900|9990|1|\r\n"
    "|9900|9999|1|\r\n"
    "|9990|12|\r\n"
    "|9999|17|\r\n";

std::vector<std::string> Confere(const std::string& Texto, int Versao = 17) {
  return ConfereTextoSPED(Texto, LeiauteICMSIPI(),
                          {Versao, "A", EncodeDate(2020, 1, 1), EncodeDate(2020, 1, 31)});
}

}  // namespace

TEST(ConfereTextoSPED, TextoCorretoPassa) { EXPECT_EQ(Confere(TextoCorreto), std::vector<std::string>{}); }

TEST(ConfereTextoSPED, CadaFalhaEApontada) {
  const struct {
    const char* Nome;
    std::string Texto;
    const char* Falha;
  } Casos[] = {
      {"sem | final", Troca(TextoCorreto, "|0001|1|\r\n", "|0001|1\r\n"),
       "linha 2: não começa e termina com |"},
      {"LF sem CR", Troca(TextoCorreto, "|0001|1|\r\n", "|0001|1|\n"), "linha 2: LF sem CR"},
      {"última linha sem CR LF", TextoCorreto.substr(0, TextoCorreto.size() - 2),
       "a última linha não termina em CR LF"},
      {"campo a mais", Troca(TextoCorreto, "|0001|1|", "|0001|1|X|"),
       "linha 2: registro 0001 com 3 campos em vez de 2"},
      {"registro desconhecido", Troca(TextoCorreto, "|H001|1|", "|H002|1|"),
       "linha 4: registro desconhecido \"H002\""},
      {"X990 errado", Troca(TextoCorreto, "|0990|3|", "|0990|4|"),
       "linha 3: 0990 (linhas do bloco) deveria ser 3"},
      {"contagem 9900 errada", Troca(TextoCorreto, "|9900|0001|1|", "|9900|0001|2|"),
       "linha 8: 9900 de 0001 deveria ser 1"},
      {"linha 9900 ausente", Troca(TextoCorreto, "|9900|H990|1|\r\n", ""),
       "registro H990 com 0 linhas 9900 em vez de uma"},
      {"9990 errado", Troca(TextoCorreto, "|9990|12|", "|9990|11|"),
       "linha 16: 9990 (linhas do bloco 9) deveria ser 12"},
      {"9999 errado", Troca(TextoCorreto, "|9999|17|", "|9999|18|"),
       "linha 17: 9999 (linhas do arquivo) deveria ser 17"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    const std::vector<std::string> Falhas = Confere(C.Texto);
    // Looks for one message instead of comparing whole lists, since a change can break several
    // totals: dropping the 9900 line of H990 also makes 9990 and 9999 wrong.
    EXPECT_NE(std::find(Falhas.begin(), Falhas.end(), C.Falha), Falhas.end())
        << testing::PrintToString(Falhas);
  }
}

TEST(ConfereTextoSPED, CamposConformeVersaoEPeriodo) {
  const std::string Com0220 =
      Troca(Troca(TextoCorreto, "|0990|3|", "|0220|CX|1,000000|789|\r\n|0990|4|"),
            "|9900|0990|1|", "|9900|0220|1|\r\n|9900|0990|1|");
  const std::string Completo =
      Troca(Troca(Troca(Com0220, "|9900|9900|9|", "|9900|9900|10|"), "|9990|12|", "|9990|13|"),
            "|9999|17|", "|9999|19|");
  EXPECT_EQ(Confere(Completo, 16), std::vector<std::string>{});
  EXPECT_EQ(Confere(Completo, 15),
            std::vector<std::string>{"linha 3: registro 0220 com 4 campos em vez de 3"});
  // The table has E116 from version 3 on, so version 2 knows the code but has no row for it.
  EXPECT_EQ(Confere(Troca(TextoCorreto, "|H001|1|", "|E116|1|"), 2).at(0),
            "linha 4: registro E116 fora do seu leiaute");
}

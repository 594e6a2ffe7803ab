// The tax summary's own text report, printed to a file, against the
// expected body for a company in the Simples and for one that is not.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "forms/faturamento/ConResumoImpostos.h"
#include "platform/base/DataHora.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// The expected file's lines joined by CR LF, as the text page writes them;
// the page ends after the last one.
std::string Esperado(const std::string& Nome) {
  std::string Texto = LeArquivo(std::string(PASTA_ESPERADOS) + "/" + Nome), R;
  if (!Texto.empty() && Texto.back() == '\n') Texto.pop_back();
  for (char C : Texto) R += C == '\n' ? std::string("\r\n") : std::string(1, C);
  return R + "\f";
}

// June 2025: invoice 2000 billed 1.000 with its taxes, 2001 cancelled;
// entries of ICMS 70 and IPI 12,5.
TEST(ConResumoImpostosRelatorio, CorpoPelaConfiguracaoSimples) {
  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, DATAEMISSAO, STATUSNOTA, TOTALNOTASAIDA,"
                  " TOTALICMS, TOTALIPI, VALORISS, VALORPIS, VALORCOFINS, VALORINSS, VALORIR, VALORCSLL,"
                  " VALORICMSSIMPLES) values (2000, 2000, 1, '2025-06-10', 'T', 1000, 180, 50, 20, 16.5, 76, 11,"
                  " 15, 10, 40)",
                  "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, DATAEMISSAO, STATUSNOTA, TOTALNOTASAIDA)"
                  " values (2001, 2001, 1, '2025-06-11', 'C', 500)",
                  "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, DATAEMISSAO, TOTALICMS, TOTALIPI)"
                  " values (1, 1, '2025-06-05', 70, 12.5)"});
  for (const auto& [Simples, Arquivo] : {std::pair{"N", "ResumoImpostosNormal.txt"},
                                         std::pair{"S", "ResumoImpostosSimples.txt"}}) {
    SCOPED_TRACE(Simples);
    Sessao.Executa({std::string("update EMPRESAS set SIMPLESNACIONAL = '") + Simples + "' where PK = 1"});
    RecarregaConfiguracaoLoja();
    TConResumoImpostos C(nullptr);
    C.DataInicial = EncodeDate(2025, 6, 1);
    C.DataFinal = EncodeDate(2025, 6, 30);
    C.Carrega();
    const std::string Saida = Amb.Filas / "Resumo.txt";
    std::filesystem::remove(Saida);
    Amb.Configura([](TLibConfigImpressao& Config) { TDriverSemJanela::Clica(*Config.CKArquivo); });
    Amb.SalvaComo(Saida);
    C.BtnImprimir->Click();
    const std::string Texto = LeArquivo(Saida);
    EXPECT_NE(Texto.find("Resumo de Impostos - 01/06/2025 a 30/06/2025"), std::string::npos) << Texto;
    // The body follows the standard header's last line.
    const size_t Cabecalho = Texto.find("]\r\n");
    ASSERT_NE(Cabecalho, std::string::npos) << Texto;
    EXPECT_EQ(Texto.substr(Cabecalho + 3, Esperado(Arquivo).size()), Esperado(Arquivo)) << Texto;
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  }
}

}  // namespace

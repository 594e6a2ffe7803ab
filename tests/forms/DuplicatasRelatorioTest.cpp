// The built-in trade-bill report printed by the report generator with the
// installments' keys as one list of integers.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "Lib/printing/DMGeradorRelatorios.h"
#include "Lib/printing/LibConfigImpressao.h"
#include "Relatorios.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Installments 812, 813 and 815 of invoice 77's title.
class DuplicatasImpressas : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (41, 1, 41, 'MARIA', 'S')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (77, 1, 41, 77)",
        "insert into TITULOPAGARRECEBER (PK, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALSAIDA, PAGARRECEBER, DATAEMISSAO,"
        " VALORTOTAL) values (10, 1, 41, 77, 'R', '2026-03-01', 300)",
    });
    // Installment n falls due on day 10 of month n + 3, so 812 is due 2026-04-10 and 815
    // 2026-06-10. The month is a literal 0 plus one digit, which gives a valid date only up to
    // installment 6.
    for (const auto& [Pk, Numero] : {std::pair{812, 1}, std::pair{813, 2}, std::pair{815, 3}})
      Sessao.Executa({"insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA,"
                      " FK_TIPOPAGAMENTORECEBIMENTO, DOCUMENTOPARCELA, VALORTOTAL, VALORPARCELA, DATAVENCIMENTO)"
                      " values (" + std::to_string(Pk) + ", 10, " + std::to_string(Numero) + ", 6, '000077-" +
                      std::to_string(Numero) + "/3', 100, 100, '2026-0" + std::to_string(Numero + 3) + "-10')"});
  }

  // Declared before Amb, so it is built first and still exists while Amb is destroyed.
  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
};

}  // namespace

// 813 lies between the two keys asked for, so a list read as a range, or a filter by title alone,
// would print it and fail.
TEST_F(DuplicatasImpressas, SoAsParcelasDaLista) {
  const std::string Arquivo = Amb.Filas / "Duplicatas.txt";
  Amb.Configura([](TLibConfigImpressao& Config) { TDriverSemJanela::Clica(*Config.CKArquivo); });
  Amb.SalvaComo(Arquivo);
  Amb.Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
  ImprimeLayoutCustomizado(nullptr, 6000, "Duplicatas", {"PksParcelas=812,815"});
  // The streamed front() is evaluated only when the check fails, so it never runs on an empty
  // list.
  EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
  const std::string Texto = LeArquivo(Arquivo);
  std::vector<std::string> Impressas;
  // The groups take the invoice number, document and due date. Issue date, customer and value are
  // fixed text, so a row with any of them wrong does not match and goes missing below.
  static const std::regex Linha(R"((\d+) +(000077-\d/3) +01/03/26 +(\d\d/\d\d/26) +MARIA +100,00)");
  for (std::sregex_iterator I(Texto.begin(), Texto.end(), Linha), Fim; I != Fim; ++I)
    Impressas.push_back((*I)[1].str() + " " + (*I)[2].str() + " " + (*I)[3].str());
  EXPECT_EQ(Impressas, (std::vector<std::string>{"77 000077-1/3 10/04/26", "77 000077-3/3 10/06/26"})) << Texto;
}

// The built-in report of batch stock postings printed by the report
// generator with the selection's six parameter lines: the company's batches
// of the codes, dates and operation given, each item with its product.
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

// Batches 15 (02/03, entry), 16 (05/03, exit) and 18 (09/03, entry) of
// company 1, one item each; batch 17 of company 2.
class LotesLctoEstoqueImpressos : public ::testing::Test {
protected:
  // Stores the rows the four report cases share. Operations 911 and 912 have the codes 11 and 12,
  // and it is the codes that the report prints.
  void SetUp() override {
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'SEGUNDA')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
        "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO)"
        " values (911, 1, 11, 'ENTRADA', 'E')",
        "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO)"
        " values (912, 1, 12, 'SAIDA', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (21, 1, 'P', 'P', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'PARAFUSO',"
        " 'S')",
    });
    // Batch 73 has a code, a date and an operation that fit the widest selection, so the company
    // condition alone keeps it out of the expected lists.
    const struct {
      int Pk, Empresa, Codigo;
      const char* Data;
      int Operacao;
    } Lotes[] = {{70, 1, 15, "2026-03-02", 911},
                 {71, 1, 16, "2026-03-05", 912},
                 {72, 1, 18, "2026-03-09", 911},
                 {73, 2, 17, "2026-03-05", 911}};
    // The item's key is the batch's plus 100, so batch 70 gets item 170. Quantity 2 at 1.5 gives
    // the total 3, which the report shows as 2,000 and 3,00.
    for (const auto& L : Lotes) {
      const std::string Pk = std::to_string(L.Pk), Operacao = std::to_string(L.Operacao);
      Sessao.Executa(
          {"insert into LOTELANCAMENTOSESTOQUE (PK, FK_EMPRESAS, CODIGO, DATALANCAMENTO, FK_OPFISICAESTOQUE)"
           " values (" +
               Pk + ", " + std::to_string(L.Empresa) + ", " + std::to_string(L.Codigo) + ", '" + L.Data + "', " +
               Operacao + ")",
           "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, FK_LOTELANCAMENTOESTOQUE, DATALANCAMENTO,"
           " FK_OPFISICAESTOQUE, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE, VALORUNITARIO, VALORTOTAL)"
           " values (" +
               std::to_string(L.Pk + 100) + ", " + std::to_string(L.Empresa) + ", " + Pk + ", '" + L.Data + "', " +
               Operacao + ", 31, 5, 2, 1.5, 3)"});
    }
  }
  // The codes of the batches printed with the lines.
  std::vector<std::string> Impressos(const std::vector<std::string>& Linhas) {
    // The counter rises before use, giving Lotes1.txt, Lotes2.txt and so on, so a case cannot read
    // the output of the one before it.
    const std::string Arquivo = Amb.Filas / ("Lotes" + std::to_string(++Impressoes) + ".txt");
    // These preparations come before the print call because the windows they answer open inside
    // it: the output is sent to a file, the file name is supplied, and the timer of the next form
    // is fired.
    Amb.Configura([](TLibConfigImpressao& Config) { TDriverSemJanela::Clica(*Config.CKArquivo); });
    Amb.SalvaComo(Arquivo);
    Amb.Driver.QuandoAbrir([](TCustomForm& Form) { TDriverSemJanela::Procura<TTimer>(Form, "Timer")->Dispara(); });
    ImprimeLayoutCustomizado(nullptr, 8300, "Lotes", Linhas);
    // The streamed front() is evaluated only when the check fails, that is, when the list has a
    // message.
    EXPECT_TRUE(Amb.Mensagens().empty()) << Amb.Mensagens().front();
    const std::string Texto = LeArquivo(Arquivo);
    std::vector<std::string> Codigos;
    // Captures code, date and operation, so a printed item becomes "000015 02/03/2026 11".
    // Product, quantity and total are fixed in the pattern: an item printed with another value is
    // not matched and goes missing from the result.
    static const std::regex Linha(R"((\d{6}) +(\d\d/\d\d/\d{4}) +(\d+) +P01 +PARAFUSO +2,000 +3,00)");
    for (std::sregex_iterator I(Texto.begin(), Texto.end(), Linha), Fim; I != Fim; ++I)
      Codigos.push_back((*I)[1].str() + " " + (*I)[2].str() + " " + (*I)[3].str());
    return Codigos;
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  int Impressoes = 0;
};

}  // namespace

TEST_F(LotesLctoEstoqueImpressos, CodigosDatasEOperacaoDaSelecao) {
  // The first case is the widest, and its operation 0 lets both 11 and 12 through. The others
  // change one limit each: final date 05.03 drops batch 18, operation 911 drops batch 16, and
  // final code 15 leaves batch 15 alone.
  const struct {
    const char *Final, *DataFinal, *Operacao;
    std::vector<std::string> Codigos;
  } Casos[] = {{"18", "09.03.2026", "0", {"000015 02/03/2026 11", "000016 05/03/2026 12", "000018 09/03/2026 11"}},
               {"18", "05.03.2026", "0", {"000015 02/03/2026 11", "000016 05/03/2026 12"}},
               {"18", "09.03.2026", "911", {"000015 02/03/2026 11", "000018 09/03/2026 11"}},
               {"15", "09.03.2026", "0", {"000015 02/03/2026 11"}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Final) + " " + C.DataFinal + " " + C.Operacao);
    // The dates carry their own single quotes inside the value, while keys and codes go bare. The
    // comparison is of ordered lists, so the printing order counts too.
    EXPECT_EQ(Impressos({"FK_Empresas=1", "CodigoInicial=15", std::string("CodigoFinal=") + C.Final,
                         "DataInicial='02.03.2026'", std::string("DataFinal='") + C.DataFinal + "'",
                         std::string("FK_OpFisicaEstoque=") + C.Operacao}),
              C.Codigos);
  }
}

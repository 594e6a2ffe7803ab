// The import of a counted stock over a real server on 127.0.0.1: a file of
// 500 lines with a bad one is refused whole, its line listed and nothing
// stored; the same file fixed is stored as one batch, and every product's
// balance read through the server is the quantity counted.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Lib/core/DMClient.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/estoque/ImportaLoteLctoEstoque.h"
#include "platform/base/DataHora.h"
#include "platform/data/Params.h"
#include "platform/interacao/Interacao.h"
#include "platform/net/SocketConnection.h"
#include "tests/forms/ImportaLoteLctoEstoqueTeste.h"
#include "tests/forms/SaldoEstoqueTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using namespace ImportaLoteTeste;
namespace fs = std::filesystem;

constexpr int LinhasDoArquivo = 500;

// Products C001 to C500 (variants 1001 to 1500) besides the shared ones;
// every fifth with 10 in stock on 01/03/2026.
std::vector<std::string> ProdutosContados() {
  std::vector<std::string> C;
  for (int N = 1; N <= LinhasDoArquivo; ++N) {
    const std::string Pk = std::to_string(1000 + N), Codigo = "C" + std::to_string(1000 + N).substr(1);
    C.push_back(
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE,"
        " FK_TIPOPRODUTO, FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA) values (" +
        Pk + ", 1, '" + Codigo + "', 'CONTADO', 'S', 'S', 1, 5, 5, 5)");
    C.push_back("insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (" + Pk + ", " +
                Pk + ", '" + Codigo + "', 'CONTADO', 'S')");
    if (N % 5 == 0)
      C.push_back(
          "insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE, FK_UNIDADEMEDIDA,"
          " DATALANCAMENTO, QUANTIDADE, VALORTOTAL) values (1, " +
          Pk + ", 913, 5, '2026-03-01', 10, 50)");
  }
  return C;
}

// Product N counted at N mod 13 + 4 (10 for N = 6, 19, ...).
int Contado(int N) { return N % 13 + 4; }

std::string ArquivoContado(int LinhaRuim) {
  std::vector<std::string> Linhas;
  for (int N = 1; N <= LinhasDoArquivo; ++N)
    Linhas.push_back(Linha("C" + std::to_string(1000 + N).substr(1), "C", std::to_string(Contado(N)) + ",000", "3,25",
                           N == LinhaRuim ? "XX" : "UN"));
  return Texto(Linhas);
}

class ImportaLoteLctoEstoquePeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(Cadastro);
    Sessao.Executa(ProdutosContados());
    Saldos.Liga();
    Arquivo = fs::temp_directory_path() / ("importa-lote-tcp-" + std::to_string(::getpid()) + ".txt");
  }
  void TearDown() override { fs::remove(Arquivo); }

  bool Importa(const std::string& Bytes, bool ComErros, std::vector<std::string>& Erros) {
    Escreve(Arquivo, Bytes);
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Preenche(F, Arquivo.string());
      Confirma(Janelas, F, ComErros, Erros);
    });
    return AbreImportaLoteLctoEstoque(nullptr);
  }

  // The balance of the variant in stock 91 on 31/03/2026, read through the server.
  std::string SaldoDaGrade(int Grade) {
    return Saldos.Le(901, Grade, EncodeDate(2026, 3, 31)).FieldByName("SALDOESTOQUE").AsBCD().ParaTexto();
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TSaldoEstoqueTeste Saldos;
  fs::path Arquivo;
};

TEST_F(ImportaLoteLctoEstoquePeloServidor, ArquivoRecusadoDepoisCorrigidoEGravado) {
  ASSERT_TRUE(Sessao.PorTcp());
  std::vector<std::string> Erros;
  EXPECT_FALSE(Importa(ArquivoContado(250), true, Erros));
  EXPECT_EQ(Erros, std::vector<std::string>{"Linha número 250. Unidade de Medida inválida."});
  EXPECT_EQ(Sessao.Valor("select count(*) from LOTELANCAMENTOSESTOQUE"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE where FK_LOTELANCAMENTOESTOQUE is not null"), "0");

  Erros.clear();
  ASSERT_TRUE(Importa(ArquivoContado(0), false, Erros));
  EXPECT_TRUE(Erros.empty());
  EXPECT_EQ(Sessao.Valor("select count(*) from LOTELANCAMENTOSESTOQUE"), "1");
  // Of the 100 with 10 in stock, those counted at 10 post nothing.
  int Movimentos = 0;
  for (int N = 1; N <= LinhasDoArquivo; ++N) Movimentos += N % 5 == 0 && Contado(N) == 10 ? 0 : 1;
  EXPECT_EQ(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE L join LOTELANCAMENTOSESTOQUE B"
                         " on B.PK = L.FK_LOTELANCAMENTOESTOQUE"),
            std::to_string(Movimentos));
  for (int N = 1; N <= LinhasDoArquivo; ++N) {
    SCOPED_TRACE(N);
    EXPECT_EQ(SaldoDaGrade(1000 + N), std::to_string(Contado(N)) + ".000000");
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

}  // namespace

// The import of a counted stock typed and confirmed through its dialog over
// a real database: a table of files built here, each with the error list it
// shows (nothing stored then) or the batch and movements it stores against
// the balances; the file dialog of the button and of Ctrl+Enter, and a file
// that cannot be opened.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "forms/comum/TelaGenerica.h"
#include "forms/estoque/ImportaLoteLctoEstoque.h"
#include "platform/base/Codificacao.h"
#include "platform/interacao/Interacao.h"
#include "tests/forms/ImportaLoteLctoEstoqueTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using namespace ImportaLoteTeste;
namespace fs = std::filesystem;

class ImportaLoteLctoEstoque : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(Cadastro);
    Pasta = fs::temp_directory_path() / ("importa-lote-" + std::to_string(::getpid()));
    fs::create_directories(Pasta);
  }
  void TearDown() override { fs::remove_all(Pasta); }

  // The file imported through the dialog; the error list's rows and whether a batch was saved.
  bool Importa(const std::string& Bytes, bool ComErros, std::vector<std::string>& Erros) {
    const fs::path Arquivo = Pasta / "contagem.txt";
    Escreve(Arquivo, Bytes);
    bool Fechou = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Preenche(F, Arquivo.string());
      Confirma(Janelas, F, ComErros, Erros);
      Fechou = F.ModalResult() != mrNone;
    });
    const bool Gravou = AbreImportaLoteLctoEstoque(nullptr);
    EXPECT_TRUE(Fechou);
    return Gravou;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Local};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  fs::path Pasta;
};

// The batch's items: operation, variant, quantity, unit value and total.
const char* const ItensDoLote =
    "select O.CODIGOOPFISICAESTOQUE, L.FK_GRADEPRODUTOS, L.QUANTIDADE, L.VALORUNITARIO, L.VALORTOTAL,"
    " L.FK_UNIDADEMEDIDA, L.DATALANCAMENTO, L.DOCUMENTO, L.OBSERVACAO"
    " from LANCAMENTOESTOQUE L join OPFISICAESTOQUE O on O.PK = L.FK_OPFISICAESTOQUE"
    " join LOTELANCAMENTOSESTOQUE B on B.PK = L.FK_LOTELANCAMENTOESTOQUE order by L.PK";

std::vector<std::string> Item(const char* Operacao, const char* Grade, const char* Quantidade, const char* Valor,
                              const char* Total) {
  return {Operacao, Grade, Quantidade, Valor, Total, "5", "10/03/2026", "INV-1", "CONTAGEM"};
}

TEST_F(ImportaLoteLctoEstoque, CadaArquivoDaSeusErrosOuSeusMovimentos) {
  const std::string Boa = Linha("P1", "C", "10");
  const struct {
    const char* Nome;
    std::string Bytes;
    std::vector<std::string> Erros;
    TLinhas Itens;
  } Casos[] = {
      {"terceira linha com 65",
       Texto({Boa, Boa, Boa.substr(0, 65)}),
       {"Linha número 3. Tamanho de linha inválido."},
       {}},
      {"terceira linha com 67", Texto({Boa, Boa, Boa + " "}), {"Linha número 3. Tamanho de linha inválido."}, {}},
      {"tipo minúsculo", Texto({Linha("P1", "b", "8")}), {"Linha número 1. Tipo do Codigo do Produto inválido."}, {}},
      {"produto desconhecido", Texto({Boa, Linha("P9", "C", "8")}), {"Linha número 2. Produto inválido."}, {}},
      {"unidade desconhecida",
       Texto({Linha("P1", "C", "8", "5,00", "CX")}),
       {"Linha número 1. Unidade de Medida inválida."},
       {}},
      {"quantidade zero", Texto({Linha("P1", "C", "0")}), {"Linha número 1. Quantidade inválida."}, {}},
      {"valor zero", Texto({Linha("P1", "C", "8", "0")}), {"Linha número 1. Valor Unitário inválido"}, {}},
      {"cada linha com seu erro",
       Texto({Linha("P1", "X", "8"), Boa, Linha("P1", "C", "8", "")}),
       {"Linha número 1. Tipo do Codigo do Produto inválido.", "Linha número 3. Valor Unitário inválido"},
       {}},
      {"saldo 10 contado 8", Texto({Linha("P1", "C", "8")}), {}, {Item("12", "31", "2.000000", "5.000000", "10.00")}},
      {"saldo 10 contado 12 pelo código de barras",
       Texto({Linha("7891234567895", "B", "12", "2,5")}),
       {},
       {Item("11", "31", "2.000000", "2.500000", "5.00")}},
      {"contado igual ao saldo", Texto({Boa}), {}, {}},
      {"vírgula e ponto na mesma linha duas vezes",
       Texto({Linha("P1", "C", "1.234,5", "1,111"), Linha("P1", "C", "1234.5", "1.111")}),
       {},
       {Item("11", "31", "1224.500000", "1.111000", "1360.42"),
        Item("11", "31", "1224.500000", "1.111000", "1360.42")}},
      {"cedilha em Windows-1252",
       Utf8ParaWindows1252(Texto({Linha("AÇO1", "C", "3")})),
       {},
       {Item("11", "32", "3.000000", "5.000000", "15.00")}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    std::vector<std::string> Erros;
    const bool Gravou = Importa(C.Bytes, !C.Erros.empty(), Erros);
    EXPECT_EQ(Erros, C.Erros);
    EXPECT_EQ(Gravou, C.Erros.empty());
    EXPECT_EQ(Sessao.Valor("select count(*) from LOTELANCAMENTOSESTOQUE"), C.Erros.empty() ? "1" : "0");
    EXPECT_EQ(Sessao.Linhas(ItensDoLote), C.Itens);
    if (Gravou) {
      EXPECT_EQ(Sessao.Linhas("select FK_EMPRESAS, DATALANCAMENTO, DOCUMENTO, OBSERVACAO, USAPRECOCUSTOENTRADA,"
                              " CODIGO from LOTELANCAMENTOSESTOQUE"),
                (TLinhas{{"1", "10/03/2026", "INV-1", "CONTAGEM", "N", "null"}}));
    }
    Sessao.Executa({"delete from LANCAMENTOESTOQUE where FK_LOTELANCAMENTOESTOQUE is not null",
                    "delete from LOTELANCAMENTOSESTOQUE"});
  }
  EXPECT_TRUE(Roteiro.Textos().empty());
}

// The differences are movements posted by the stock: the balances after
// the count are the counted ones.
TEST_F(ImportaLoteLctoEstoque, SaldosDepoisDaContagem) {
  std::vector<std::string> Erros;
  ASSERT_TRUE(Importa(Texto({Linha("P1", "C", "7,5"), Linha("AÇO1", "C", "4")}), false, Erros));
  for (const auto& [Grade, Saldo] : {std::pair{"31", "7.500000"}, {"32", "4.000000"}}) {
    SCOPED_TRACE(Grade);
    EXPECT_EQ(Sessao.Valor(std::string("select NSALDOATUALFISICO from P_SALDOESTOQUEPRODUTO(901, 1, ") + Grade +
                           ", '2026-03-31', 'N', 'N')"),
              Saldo);
  }
}

// The import's movements are posted with the running figures recomputed
// once at the save: each posting of the day and the later exit carry the
// figures worked by hand (P1: 10 at 5.00 on the 1st, two entries of 2 at
// 6.00 on the 10th, an exit of 3 on the 20th; AÇO1: an entry of 4 at 2.50).
TEST_F(ImportaLoteLctoEstoque, FigurasDasPostagensDepoisDaContagem) {
  Sessao.Executa({"insert into LANCAMENTOESTOQUE (FK_EMPRESAS, FK_GRADEPRODUTOS, FK_OPFISICAESTOQUE,"
                  " FK_UNIDADEMEDIDA, DATALANCAMENTO, QUANTIDADE) values (1, 31, 912, 5, '2026-03-20', 3)"});
  std::vector<std::string> Erros;
  ASSERT_TRUE(Importa(Texto({Linha("P1", "C", "12", "6,00"), Linha("AÇO1", "C", "4", "2,50"),
                             Linha("P1", "C", "12", "6,00")}),
                      false, Erros));
  const std::vector<std::vector<std::string>> Esperadas{
      {"31", "01/03/2026", "E", "10.000000", "50.00", "5.000000"},
      {"31", "10/03/2026", "E", "12.000000", "62.00", "5.166667"},
      {"31", "10/03/2026", "E", "14.000000", "74.00", "5.285714"},
      {"31", "20/03/2026", "S", "11.000000", "58.14", "5.285714"},
      {"32", "10/03/2026", "E", "4.000000", "10.00", "2.500000"}};
  EXPECT_EQ(Sessao.Linhas("select FK_GRADEPRODUTO, DATALANCAMENTO, TIPOENTRADASAIDA, SALDOATUAL, VALORTOTALESTOQUE,"
                          " PRECOMEDIO from MOVIMENTOESTOQUE order by FK_GRADEPRODUTO, DATALANCAMENTO,"
                          " FK_LANCAMENTOESTOQUE"),
            Esperadas);
}

// Two lines of one product each counted below its balance make two exits
// from the same balance; under an exit that refuses a negative balance the
// database refuses the second, its message is shown and nothing is stored.
TEST_F(ImportaLoteLctoEstoque, GravacaoRecusadaNaoGuardaNada) {
  Sessao.Executa({"update OPFISICAESTOQUE set PERMITENEGATPRIMEIRO = 'N' where PK = 912"});
  std::vector<std::string> Erros;
  EXPECT_FALSE(Importa(Texto({Linha("P1", "C", "2"), Linha("P1", "C", "2")}), false, Erros));
  EXPECT_TRUE(Erros.empty());
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Saldo insuficiente no estoque LOJA para o produto P1"});
  EXPECT_EQ(Sessao.Valor("select count(*) from LOTELANCAMENTOSESTOQUE"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE"), "1");
  // The next save starts afresh: its movement posted, the balance the counted one.
  ASSERT_TRUE(Importa(Texto({Linha("P1", "C", "8")}), false, Erros));
  EXPECT_EQ(Roteiro.Textos().size(), 1u);
  EXPECT_EQ(Sessao.Valor("select NSALDOATUALFISICO from P_SALDOESTOQUEPRODUTO(901, 1, 31, '2026-03-31', 'N', 'N')"),
            "8.000000");
}

// The button and Ctrl+Enter in the file name open the dialog of text files
// and put the file chosen in the field; a file that cannot be opened is
// reported with the system's message, and the dialog stays open.
TEST_F(ImportaLoteLctoEstoque, EscolhaDoArquivoEArquivoQueNaoAbre) {
  const std::string Inexistente = (Pasta / "nao-existe.txt").string();
  std::string PeloBotao, PeloTeclado;
  bool Aberto = false;
  Janelas.RespondeArquivo((Pasta / "a.txt").string());
  Janelas.RespondeArquivo((Pasta / "b.txt").string());
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Driver::Clica(Controle(F, "BtnArquivo"));
    PeloBotao = dynamic_cast<TCustomEdit&>(Controle(F, "DBEDNomeArquivo")).Text();
    F.FocusControl(&Controle(F, "DBEDNomeArquivo"));
    Driver::Pressiona(Teclas::VK_RETURN, ssCtrl);
    PeloTeclado = dynamic_cast<TCustomEdit&>(Controle(F, "DBEDNomeArquivo")).Text();
    Preenche(F, Inexistente);
    std::vector<std::string> Erros;
    Confirma(Janelas, F, false, Erros);
    Aberto = F.ModalResult() == mrNone;
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  EXPECT_FALSE(AbreImportaLoteLctoEstoque(nullptr));
  EXPECT_EQ(PeloBotao, (Pasta / "a.txt").string());
  EXPECT_EQ(PeloTeclado, (Pasta / "b.txt").string());
  std::vector<std::string> Dialogos;
  for (const auto& M : Janelas.Mostrados())
    if (M.Classe == "TOpenDialog") Dialogos.insert(Dialogos.end(), M.Textos.begin(), M.Textos.end());
  EXPECT_EQ(Dialogos, (std::vector<std::string>{"Arquivo Texto (*.txt)|*.txt", "Arquivo Texto (*.txt)|*.txt"}));
  EXPECT_TRUE(Aberto);
  EXPECT_EQ(Roteiro.Textos(),
            std::vector<std::string>{"Erro na abertura do arquivo texto.\rNo such file or directory"});
  EXPECT_EQ(Sessao.Valor("select count(*) from LOTELANCAMENTOSESTOQUE"), "0");
}

// The operation lookups offer only the inventory operations of the chosen
// stock's direction: a purchase typed as the entry is not taken.
TEST_F(ImportaLoteLctoEstoque, OperacoesSoDeInventario) {
  int Entrada = -1, Saida = -1;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Digita(F, "DBLCFK_Estoque", "91", "DBLCFK_OpFisicaEntrada");
    Digita(F, "DBLCFK_OpFisicaEntrada", "13", "DBLCFK_OpFisicaSaida");
    Digita(F, "DBLCFK_OpFisicaSaida", "11", "DBEDDataLancamento");
    auto& Tela = dynamic_cast<TTelaGenerica&>(F);
    Entrada = Tela.DataSet().FieldByName("FK_OpFisicaEntrada").IsNull() ? 0 : 1;
    Saida = Tela.DataSet().FieldByName("FK_OpFisicaSaida").IsNull() ? 0 : 1;
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  AbreImportaLoteLctoEstoque(nullptr);
  EXPECT_EQ(Entrada, 0);
  EXPECT_EQ(Saida, 0);
}

}  // namespace

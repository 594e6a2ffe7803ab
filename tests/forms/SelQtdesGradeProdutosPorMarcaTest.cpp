// The grid quantities by brand over a real database, driven headless by keys
// and clicks: the brand's (or every brand's) active variants with the
// caller's quantities, the launches written at once into the caller's
// selection, the delivery schedule, cost prices, "&Sair" keeping and
// "C&ancela" undoing, and when prices may be typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "forms/vendas/SelQtdesGradeProdutosPorMarca.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Brand 7 ALFA: product 21 (cost 1,25) with active P01 and P02; brand 8
// BETA: product 22 (cost 2) with active Q01 and inactive Q02; P01 priced
// 12,5 in table 1.
class SelQtdesGradeProdutosPorMarca : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA,"
        " CASASDECIMAISVALORES, EDITAQUANTIDADEITEM) values (1, 1, 2, 2, 2, 'N') matching (FK_EMPRESAS)",
        "insert into MARCAS (PK, CODIGO, DESCRICAO) values (7, 7, 'ALFA')",
        "insert into MARCAS (PK, CODIGO, DESCRICAO) values (8, 8, 'BETA')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, PRECOCUSTO, FK_MARCAS)"
        " values (21, 1, 'P', 'PRODUTO P', 'S', 1.25, 7)",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, PRECOCUSTO, FK_MARCAS)"
        " values (22, 1, 'Q', 'PRODUTO Q', 'S', 2, 8)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (31, 21, 'P01', 'PRIMEIRO', 'PRI', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (32, 21, 'P02', 'SEGUNDO', 'SEG', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (41, 22, 'Q01', 'QUE', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (42, 22, 'Q02', 'QUI', 'N')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
        " values (1, 1, 1, 'VAREJO', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, MARGEMLUCRO, TIPOATUALIZACAO)"
        " values (1, 21, 1, 12.5, 0, 'M')",
    });
    RecarregaConfiguracaoLoja();
    CriaSelecaoGrade(Selecao);
  }

  void Linha(int Grade, const char* Codigo, double Quantidade) {
    Selecao.Append();
    Selecao.FieldByName("CalcFK_GradeProduto").SetAsInteger(Grade);
    Selecao.FieldByName("CalcCodigoProduto").SetAsString(Codigo);
    Selecao.FieldByName("CalcQuantidade").SetAsFloat(Quantidade);
    Selecao.Post();
  }
  std::string Linhas() {
    std::string R;
    for (int I = 1; I <= Selecao.RecordCount(); ++I)
      Selecao.LeRegistro(I, [&] {
        R += (R.empty() ? "" : " ") + Selecao.FieldByName("CalcCodigoProduto").AsString() + "=" +
             Selecao.FieldByName("CalcQuantidade").AsString();
      });
    return R;
  }
  static std::string Grade(TSelQtdesGradeProdutosPorMarca& F, const char* Coluna = "CalcQuantidade") {
    TKvClientDataSet& G = F.cdsSelQtdeGradeProduto;
    std::string R;
    for (int I = 1; I <= G.RecordCount(); ++I)
      G.LeRegistro(I, [&] {
        R += (R.empty() ? "" : " ") + G.FieldByName("CODIGOPRODUTO").AsString() + "=" + G.FieldByName(Coluna).AsString();
      });
    return R;
  }
  static void Pesquisa(TSelQtdesGradeProdutosPorMarca& F, const char* Marca) {
    Driver::Clica(*F.DBLCBMarca->Edit());
    Driver::Digita(Marca);
    Driver::Pressiona(Teclas::VK_TAB);
    Driver::Clica(*F.BtnPesquisa);
  }
  // Enter on the current variant answered with the quantity.
  void Lanca(const char* Quantidade) {
    Janelas.QuandoAbrir([Quantidade](TCustomForm& Form) {
      auto& D = dynamic_cast<TAlteraValor&>(Form);
      EXPECT_EQ(D.Caption(), "Quantidade");
      Driver::Digita(Quantidade);
      Driver::Clica(*D.BtnConfirma);
    });
    Driver::Pressiona(Teclas::VK_RETURN);
  }
  bool Abre(std::function<void(TSelQtdesGradeProdutosPorMarca&)> Acao, int Marca = 0, bool Custo = false,
            TKvClientDataSet* Prazos = nullptr) {
    Janelas.QuandoAbrir([Acao](TCustomForm& Form) { Acao(dynamic_cast<TSelQtdesGradeProdutosPorMarca&>(Form)); });
    return AbreSelQtdesGradeProdutosPorMarca(nullptr, Selecao, 1, false, "S", 0, 0, Prazos, Prazos != nullptr, Custo,
                                             Marca);
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TKvClientDataSet Selecao;
};

// No brand: every brand's active variants; a caller's variant shows its
// quantity; 0 outside the selection adds nothing, 0 inside keeps the row at
// 0; "&Sair" answers false and keeps what was typed.
TEST_F(SelQtdesGradeProdutosPorMarca, TodasAsMarcasESair) {
  Linha(32, "P02", 2);
  std::string Inicial, Depois, Total;
  EXPECT_FALSE(Abre([&](TSelQtdesGradeProdutosPorMarca& F) {
    EXPECT_EQ(F.Caption(), "Seleção Grade Produto por Marca");
    Driver::Clica(*F.BtnPesquisa);
    Inicial = Grade(F);
    Lanca("0");  // P01, outside the selection
    Lanca("0");  // still P01: a 0 does not move on
    Driver::Pressiona(Teclas::VK_DOWN);
    Lanca("0");  // P02
    Driver::Pressiona(Teclas::VK_DOWN);
    Lanca("4");  // Q01
    Depois = Grade(F);
    Total = Utf8::Apara(F.ENQuantidadeTotal->Text());
    Driver::Clica(*F.BtnSair);
  }));
  EXPECT_EQ(Inicial, "P01= P02=2 Q01=");
  EXPECT_EQ(Depois, "P01=0 P02=0 Q01=4");
  EXPECT_EQ(Total, "4,00");
  EXPECT_EQ(Linhas(), "P02=0 Q01=4");
}

// The brand passed is searched at once; the cost price shown as the sale
// price; "C&ancela" takes the selection and the schedule back, then
// "&Confirma" answers true.
TEST_F(SelQtdesGradeProdutosPorMarca, MarcaCustoECancela) {
  Linha(31, "P01", 1);
  TKvClientDataSet Prazos;
  Prazos.FieldDefs = {{.Name = "CalcFk_GradeProduto", .DataType = TFieldType::ftInteger},
                      {.Name = "QuantidadePrevista", .DataType = TFieldType::ftFloat},
                      {.Name = "DataPrevista", .DataType = TFieldType::ftDate}};
  Prazos.CreateDataSet();
  std::vector<std::string> Programadas;
  const TAbreManPrazosEntrega Anterior =
      InstalaAbreManPrazosEntrega([&](TComponent*, TKvClientDataSet& P, const TPrazosEntregaVariante& V) {
        Programadas.push_back(P.Filter() + " " + std::to_string(static_cast<int>(V.Quantidade)) + " " +
                              V.Campos.back());
        P.Append();
        P.FieldByName("CalcFk_GradeProduto").SetAsInteger(32);
        P.FieldByName("QuantidadePrevista").SetAsFloat(static_cast<double>(V.Quantidade));
        P.Post();
      });
  std::string Precos, DepoisCancela;
  EXPECT_TRUE(Abre(
      [&](TSelQtdesGradeProdutosPorMarca& F) {
        ASSERT_TRUE(F.PGradeProduto->Enabled());
        Precos = Grade(F, "PRECOVENDA");
        Driver::Pressiona(Teclas::VK_DOWN);
        Lanca("3");
        EXPECT_EQ(Linhas(), "P01=1 P02=3");
        EXPECT_EQ(Prazos.RecordCount(), 1);
        Driver::Clica(*F.BtnCancela);
        EXPECT_TRUE(F.PSelecao->Enabled());
        DepoisCancela = Linhas() + " prazos " + std::to_string(Prazos.RecordCount());
        Driver::Clica(*F.BtnPesquisa);
        Driver::Clica(*F.BtnConfirma);
      },
      7, true, &Prazos));
  InstalaAbreManPrazosEntrega(Anterior);
  EXPECT_EQ(Precos, "P01=1,25 P02=1,25");
  EXPECT_EQ(Programadas, std::vector<std::string>{"CalcFk_GradeProduto = 32 3 FK_TipoSaidaProduto"});
  EXPECT_EQ(DepoisCancela, "P01=1 prazos 0");
  EXPECT_EQ(Linhas(), "P01=1");
}

// Prices may be typed exactly when (no price table or allowed) and (an
// entry or EditaQuantidadeItem "S").
TEST_F(SelQtdesGradeProdutosPorMarca, PrecoEditavel) {
  const struct {
    int Tabela;
    bool Permite;
    const char *Tipo, *Edita;
    bool Editavel;
  } Casos[] = {{0, false, "S", "S", true},  {0, false, "S", "N", false}, {1, false, "E", "S", false},
               {1, true, "S", "S", true},   {1, true, "E", "N", true},   {0, false, "E", "N", true},
               {1, true, "S", "N", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tabela) + C.Tipo + C.Edita + (C.Permite ? "P" : ""));
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set EDITAQUANTIDADEITEM = '") + C.Edita + "'"});
    RecarregaConfiguracaoLoja();
    TSelQtdesGradeProdutosPorMarca F(nullptr, Selecao, C.Tabela, C.Permite, C.Tipo, 0, Date(), nullptr, false, false,
                                     0);
    EXPECT_EQ(F.PermiteInformarPreco(), C.Editavel);
  }
}

}  // namespace

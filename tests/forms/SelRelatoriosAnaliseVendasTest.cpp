// The sales-analysis report selections over the server: products without
// movement, customers by seller, the product ranking and the cost
// comparison in its three modes, with the lines and titles they hand the
// report generator, the layouts they offer and the inputs they require.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/ConNotasSaida.h"
#include "forms/faturamento/SelRelatoriosVendas.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// One layout for each report type the screens offer (layout code = type
// key, 1401 for the ranking's group 14), written over any rows of the same
// keys the database already holds.
class SelRelatoriosAnaliseVendas : public ::testing::Test {
protected:
  void SetUp() override {
    for (const auto& [Tipo, Grupo] : {std::pair{222, 0}, std::pair{211, 0}, std::pair{112, 0}, std::pair{1401, 14},
                                      std::pair{116, 0}, std::pair{62, 0}, std::pair{95, 0}, std::pair{96, 0}}) {
      const std::string T = std::to_string(Tipo), Layout = std::to_string(90000 + Tipo);
      Sessao.Executa(
          {"update or insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (" +
               T + ", " + (Grupo ? std::to_string(Grupo) : "null") + ", " + T + ", 'TIPO " + T +
               "', 'select 1 from RDB$DATABASE') matching (PK)",
           "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS,"
           " FLAGSISTEMA, IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (" +
               Layout + ", " + T + ", " + Layout + ", 'LAYOUT " + T + "', 'N', 'N', 'N', 6, 'N')"});
    }
    Sessao.Executa({
        "insert into MARCAS (PK, CODIGO, DESCRICAO) values (61, 7, 'MARCA SETE')",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (71, 1, 5, 'FERRAGENS')",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (72, 1, 9, 'TINTAS')",
        "insert into TIPOSGRUPOPRODUTO (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (81, 1, 3, 'LINHA')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (42, 1, 42, 'ACO FORTE', 'S')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (43, 1, 43, 'ACO FRACO', 'S')",
        "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (51, 1, 12, 'VENDEDOR')",
        "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME) values (52, 1, 99, 'ULTIMO')",
        "insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO) values (91, 1, 1, 'LOJA')",
        "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO)"
        " values (95, 1, 4, 'VENDA', 'S')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
        " values (97, 1, 2, 'VAREJO', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (101, 1, 'PARAF', 'PARAFUSO', 'S')",
    });
  }

  static bool Lista(TKvDbLookupComboBox& Caixa, int Codigo) {
    Caixa.AtribuiText(std::to_string(Codigo));
    Caixa.ValidaConteudo();
    return !Caixa.Dados().IsEmpty() && Caixa.Dados().FieldByName("CODIGO").AsInteger() == Codigo;
  }

  struct TChamada {
    int Layout = -1;
    std::string Titulo = "nenhuma";
    std::vector<std::string> Linhas;
  };
  static TChamada Imprime(TSelRelatorioNotas& F) {
    TChamada C;
    F.Imprime = [&C](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
      C = {L, T, P};
    };
    F.BtnImprime->Click();
    return C;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Both screens send the same lines; the title names only the boxes that
// hold a code, and the start date is required.
TEST_F(SelRelatoriosAnaliseVendas, ProdutosSemMovimento) {
  TSelRelProdutosSemFaturamentoPeriodo Faturamento(nullptr);
  TSelRelProdutosSemPedidoPeriodo Pedido(nullptr);
  EXPECT_EQ(Faturamento.Caption(), "Relatório de Produtos sem Faturamento  no Período");
  EXPECT_EQ(Pedido.Caption(), "Relatório de Produtos sem Pedidos  no Período");
  EXPECT_TRUE(Lista(*Faturamento.DBLCConfiguracao, 90222));
  EXPECT_FALSE(Lista(*Faturamento.DBLCConfiguracao, 90211));
  EXPECT_TRUE(Lista(*Pedido.DBLCConfiguracao, 90211));
  for (TSelRelProdutosSemMovimento* F : {static_cast<TSelRelProdutosSemMovimento*>(&Faturamento),
                                         static_cast<TSelRelProdutosSemMovimento*>(&Pedido)}) {
    SCOPED_TRACE(F->Caption());
    F->AplicaDireitos();
    F->DBLCConfiguracao->AtribuiText(F == &Faturamento ? "90222" : "90211");
    EXPECT_EQ(Imprime(*F).Titulo, "nenhuma");
    EXPECT_EQ(F->ActiveControl(), F->EDInicial);
    F->EDInicial->SetText("01/03/2026");
    TChamada C = Imprime(*F);
    EXPECT_EQ(C.Layout, F == &Faturamento ? 90222 : 90211);
    EXPECT_EQ(C.Titulo, "Produtos sem Pedido desde 01/03/2026 - ");
    EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "iFK_Marcas=0",
                                                  "iFK_Grupo=0", "iFk_TipoGrupo=0", "iFK_Entidades=0",
                                                  "iFK_TipoProduto=0", "dInicial='01.03.2026'"}));
    F->DBLCMarca->AtribuiText("7");
    F->DBLCTipoGrupo->AtribuiText("3");
    F->DBLCFornecedor->AtribuiText("42");
    C = Imprime(*F);
    EXPECT_EQ(C.Titulo, "Produtos sem Pedido desde 01/03/2026 -  Marca: MARCA SETE Forn.: ACO FORTE");
    EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "iFK_Marcas=61",
                                                  "iFK_Grupo=0", "iFk_TipoGrupo=81", "iFK_Entidades=42",
                                                  "iFK_TipoProduto=0", "dInicial='01.03.2026'"}));
    F->DBLCGrupoProduto->AtribuiText("5");
    EXPECT_EQ(Imprime(*F).Titulo,
              "Produtos sem Pedido desde 01/03/2026 -  Marca: MARCA SETE Grupo: FERRAGENS Forn.: ACO FORTE");
  }
  for (const auto& T : Roteiro.Textos()) EXPECT_EQ(T, "Campo de preenchimento Obrigatório.");
}

// Typed seller codes, the city as one literal with its apostrophe doubled,
// the postal codes as typed with their hyphen.
TEST_F(SelRelatoriosAnaliseVendas, ClientesPorVendedor) {
  TSelRelClientesPorVendedor F(nullptr);
  EXPECT_EQ(F.EDCepInicial->Text(), "00000-000");
  EXPECT_EQ(F.EDCepFinal->Text(), "99999-999");
  EXPECT_EQ(F.EDCidade->MaxLength(), 20);
  EXPECT_TRUE(Lista(*F.DBLCConfiguracao, 90112));
  F.DBLCConfiguracao->AtribuiText("90112");
  F.DBLCVendedorInicial->AtribuiText("12");
  EXPECT_EQ(Imprime(F).Titulo, "nenhuma");
  EXPECT_EQ(F.ActiveControl(), F.DBLCVendedorFinal);
  F.DBLCVendedorFinal->AtribuiText("99");
  F.EDCidade->SetText("Santa Bárbara D'Oeste");
  const TChamada C = Imprime(F);
  EXPECT_EQ(C.Layout, 90112);
  EXPECT_EQ(C.Titulo, "Relação de Clientes por Vendedor - Vendedor de:000012 até:000099");
  EXPECT_EQ(C.Linhas, (std::vector<std::string>{
                          "iFK_Empresas=1", "iFK_GrupoEmpresas=1", "iCodigoInicial=12", "iCodigoFinal=99",
                          "iFk_GrupoCliente=0", "iFk_Regiao=0", "iFk_Estado=0", "cCidade='Santa Bárbara D''Oeste'",
                          "cCEPInicial='00000-000'", "cCEPFinal='99999-999'", "iFk_Situacao=0"}));
  for (const auto& T : Roteiro.Textos()) EXPECT_EQ(T, "Campo de preenchimento Obrigatório.");
}

TEST_F(SelRelatoriosAnaliseVendas, RankingProdutos) {
  {
    SCOPED_TRACE("sem grade");
    TSelRelRankingProdutos F(nullptr);
    EXPECT_TRUE(Lista(*F.DBLCConfiguracao, 91401));
    EXPECT_FALSE(Lista(*F.DBLCConfiguracao, 90116));
    F.DBLCConfiguracao->AtribuiText("91401");
    F.DBLCEstoque->AtribuiText("1");
    EXPECT_EQ(Imprime(F).Titulo, "nenhuma");
    EXPECT_EQ(F.ActiveControl(), F.DBLCOpFisicaEstoque);
    F.DBLCOpFisicaEstoque->AtribuiText("4");
    F.EDInicial->SetText("01/03/2026");
    TChamada C = Imprime(F);
    EXPECT_EQ(C.Layout, 91401);
    EXPECT_EQ(C.Titulo, "Ranking de Produtos 01/03/2026 a   /  /    ");
    EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFk_Estoque=91", "iFk_OpFisicaEstoque=95",
                                                  "IFK_GrupoProduto=0", "IFK_Fornecedor=0", "IFK_Marca=0",
                                                  "iFK_TipoProduto=0", "dInicial='01.03.26'", "dFinal='30.12.99'",
                                                  "nQtdeItensRetornar=0"}));
    F.DBLCGrupoProduto->AtribuiText("9");
    F.DBLCMarca->AtribuiText("7");
    F.DBLCFornecedor->AtribuiText("43");
    F.EDFinal->SetText("31/03/2026");
    F.EDPrimeiros->SetText("10");
    C = Imprime(F);
    EXPECT_EQ(C.Titulo, "Ranking de Produtos 01/03/2026 a 31/03/2026 Grupo: TINTAS Marca: MARCA SETE - 10 Primeiros");
    EXPECT_EQ(C.Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFk_Estoque=91", "iFk_OpFisicaEstoque=95",
                                                  "IFK_GrupoProduto=72", "IFK_Fornecedor=43", "IFK_Marca=61",
                                                  "iFK_TipoProduto=0", "dInicial='01.03.26'", "dFinal='31.03.26'",
                                                  "nQtdeItensRetornar=10"}));
  }
  Sessao.Executa({"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO) values (1, 1, 'S') matching (FK_EMPRESAS)"});
  RecarregaConfiguracaoLoja();
  {
    SCOPED_TRACE("com grade");
    TSelRelRankingProdutos F(nullptr);
    EXPECT_TRUE(Lista(*F.DBLCConfiguracao, 91401));
    EXPECT_TRUE(Lista(*F.DBLCConfiguracao, 90116));
    EXPECT_FALSE(Lista(*F.DBLCConfiguracao, 90062));
  }
  for (const auto& T : Roteiro.Textos()) EXPECT_EQ(T, "Campo de preenchimento Obrigatório.");
}

// Each mode: its caption, the inputs it shows and requires, its layouts and
// its lines.
TEST_F(SelRelatoriosAnaliseVendas, CustoVendaPorModo) {
  const struct {
    int Modo;
    const char* Nome;
    int Layout;
    std::vector<const char*> Visiveis, Ocultos;
    std::vector<std::string> Linhas;
  } Casos[] = {
      {0,
       "Produtos",
       90062,
       {"DBLCFornecedorInicial", "DBLCGrupoInicial", "CKPorMargem", "EDMargem", "LbMenorQue"},
       {"DBLCFornecedorFinal", "DBLCTipoGrupo", "DBLCGrupoFinal"},
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "sCodigoFamilia='PARAF'", "iFK_TabelaPreco=97", "iFK_TipoProduto=0",
        "iFK_Marcas=61", "iFK_Fornecedor=42", "iFK_GrupoProdutos=71", "sPorMargem='S'", "nMargemLimite=-12.50"}},
      {1,
       "Fornecedores",
       90095,
       {"DBLCFornecedorInicial", "DBLCFornecedorFinal", "DBLCGrupoInicial"},
       {"DBLCTipoGrupo", "DBLCGrupoFinal", "CKPorMargem", "EDMargem", "LbMenorQue"},
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "sCodigoFamilia='PARAF'", "iFK_TabelaPreco=97", "iFK_TipoProduto=0",
        "iFK_Marcas=61", "iFornecedorInicial=42", "iFornecedorFinal=43", "iFK_GrupoProdutos=71"}},
      {2,
       "Grupo de Produtos",
       90096,
       {"DBLCFornecedorInicial", "DBLCTipoGrupo", "DBLCGrupoInicial", "DBLCGrupoFinal"},
       {"DBLCFornecedorFinal", "CKPorMargem", "EDMargem", "LbMenorQue"},
       {"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "sCodigoFamilia='PARAF'", "iFK_TabelaPreco=97", "iFK_TipoProduto=0",
        "iFK_Marcas=61", "iFK_Fornecedor=42", "iFk_TipoGrupo=81", "iGrupoInicial=5", "iGrupoFinal=9"}},
  };
  for (const auto& Caso : Casos) {
    SCOPED_TRACE(Caso.Nome);
    TSelConsultaCustoVenda F(nullptr, Caso.Modo);
    EXPECT_EQ(F.Caption(), std::string("Seleção Consulta Comparativo de Preços de Custo e Venda por ") + Caso.Nome);
    EXPECT_EQ(F.BtnImprime->Caption(), "&Imprimir");
    for (const char* Nome : Caso.Visiveis) EXPECT_TRUE(static_cast<TControl*>(F.FindComponent(Nome))->Visible()) << Nome;
    for (const char* Nome : Caso.Ocultos) EXPECT_FALSE(static_cast<TControl*>(F.FindComponent(Nome))->Visible()) << Nome;
    EXPECT_TRUE(Lista(*F.DBLCConfiguracao, Caso.Layout));
    EXPECT_FALSE(Lista(*F.DBLCConfiguracao, Caso.Modo == 0 ? 90095 : 90062));
    F.DBLCConfiguracao->AtribuiText(std::to_string(Caso.Layout));
    // The price table first, then each range of the mode, is required.
    EXPECT_EQ(Imprime(F).Titulo, "nenhuma");
    EXPECT_EQ(F.ActiveControl(), F.DBLCTabelaPreco);
    F.DBLCTabelaPreco->AtribuiText("2");
    if (Caso.Modo == 1) {
      EXPECT_EQ(Imprime(F).Titulo, "nenhuma");
      EXPECT_EQ(F.ActiveControl(), F.DBLCFornecedorInicial);
    }
    if (Caso.Modo == 2) {
      EXPECT_EQ(Imprime(F).Titulo, "nenhuma");
      EXPECT_EQ(F.ActiveControl(), F.DBLCTipoGrupo);
    }
    F.DBLCProduto->AtribuiText("PARAF");
    F.DBLCMarca->AtribuiText("7");
    F.DBLCFornecedorInicial->AtribuiText("42");
    F.DBLCFornecedorFinal->AtribuiText("43");
    F.DBLCTipoGrupo->AtribuiText("3");
    F.DBLCGrupoInicial->AtribuiText("5");
    F.DBLCGrupoFinal->AtribuiText("9");
    if (Caso.Modo == 0) {
      EXPECT_FALSE(F.EDMargem->Enabled());
      F.CKPorMargem->SetChecked(true);
      EXPECT_TRUE(F.EDMargem->Enabled());
      F.EDMargem->AtribuiAsFloat(-12.5);
    }
    const TChamada C = Imprime(F);
    EXPECT_EQ(C.Layout, Caso.Layout);
    EXPECT_EQ(C.Titulo, std::string("Relação de Preços de Custo e Venda por ") + Caso.Nome);
    EXPECT_EQ(C.Linhas, Caso.Linhas);
  }
  // Unchecking the margin disables its edit and sets it to 0.
  TSelConsultaCustoVenda F(nullptr, 0);
  F.CKPorMargem->SetChecked(true);
  F.EDMargem->AtribuiAsFloat(3.5);
  F.CKPorMargem->SetChecked(false);
  EXPECT_FALSE(F.EDMargem->Enabled());
  EXPECT_EQ(F.EDMargem->LeAsFloat(), 0);
  for (const auto& T : Roteiro.Textos()) EXPECT_EQ(T, "Campo de preenchimento Obrigatório.");
}

// Modes that hide more rows give a shorter form.
TEST_F(SelRelatoriosAnaliseVendas, CustoVendaEncolhePelasLinhasOcultas) {
  TSelConsultaCustoVenda Produtos(nullptr, 0), Fornecedores(nullptr, 1), Grupos(nullptr, 2);
  const int Linha = Grupos.DBLCGrupoFinal->Top() - Grupos.DBLCGrupoInicial->Top();
  EXPECT_GT(Linha, 0);
  EXPECT_EQ(Grupos.ClientHeight() - Fornecedores.ClientHeight(), Linha);
  EXPECT_GT(Produtos.DBLCConfiguracao->Top(), Produtos.CKPorMargem->Top());
  EXPECT_EQ(Fornecedores.DBLCConfiguracao->Top() - Fornecedores.DBLCGrupoInicial->Top(), Linha);
}

// The invoice query's product box lists only active grade rows.
TEST_F(SelRelatoriosAnaliseVendas, ProdutoDaConsultaDeNotasSoAtivos) {
  Sessao.Executa({"insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
                  " values (111, 101, 'PARAF-A', 'PARAFUSO ATIVO', 'S')",
                  "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO)"
                  " values (112, 101, 'PARAF-I', 'PARAFUSO INATIVO', 'N')"});
  TSelConsultaNotasSaida F(nullptr);
  const auto Lista = [&F](const char* Codigo) {
    F.DBLCProduto->AtribuiText(Codigo);
    return F.DBLCProduto->ValidaConteudo() && !F.DBLCProduto->Dados().IsEmpty() &&
           F.DBLCProduto->Dados().FieldByName("CODIGOPRODUTO").AsString() == Codigo;
  };
  EXPECT_TRUE(Lista("PARAF-A"));
  EXPECT_FALSE(Lista("PARAF-I"));
}

}  // namespace

// The production estimate, the inputs consumed and the stock movement
// selections keyed in through the Qt windows: typed inputs and a click on
// "&Imprime" hand the layout, the title and the lines to the report
// generator (recorded); a final consumption date before the initial one
// shows its error window and keeps the focus on the date; the movement's
// last direction box cannot be unchecked.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "Lib/controls/CLibCheckBox.h"
#include "Lib/controls/CLibCustomComboBox1.h"
#include "forms/estoque/SelecaoRelatorioTela.h"
#include "tests/forms/TelasXvfb.h"

namespace {

class SelRelatoriosProducaoXvfb : public TTelasXvfb {
protected:
  QWidget* WidgetDoControle(TTelaGenerica& Forma, const std::string& Nome) {
    auto* C = dynamic_cast<TControl*>(TDriverSemJanela::Procura(Forma, Nome));
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return nullptr;
    if (auto* Combo = dynamic_cast<TKvCustomComboBox1*>(C)) C = Combo->Edit();
    return Widget(*C);
  }
  // A click on the control, then the text typed and the control left with Tab.
  void Preenche(TTelaGenerica& Forma, const std::string& Nome, const QString& Texto) {
    QWidget* W = WidgetDoControle(Forma, Nome);
    ASSERT_NE(W, nullptr) << Nome;
    UsuarioQt::Clica(W);
    UsuarioQt::Digita(Texto);
    UsuarioQt::Tecla(Qt::Key_Tab);
  }
};

TEST_F(SelRelatoriosProducaoXvfb, EstimativaDigitadaImprime) {
  Sessao.Executa({
      "update or insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO, TEXTOSQL) values (127, 127, 'ESTIMATIVA',"
      " 'select 1 from RDB$DATABASE') matching (PK)",
      "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (1271, 127, 1271,"
      " 'ESTIMATIVA')",
      "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
      " values (901, 1, 1, 91, 'LOJA', 1)",
      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (921, 1, 'MESA', 'MESA', 'S')",
      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (922, 1, 'TABUA', 'TABUA',"
      " 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (932, 922, 'TABUA', 'TABUA',"
      " 'S')",
      "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, QUANTIDADE) values (961, 921, 932, 4)"});
  auto Forma = Abre("TSelRelEstimativaProducao");
  auto& Selecao = dynamic_cast<TSelecaoRelatorioTela&>(*Forma);
  int Layout = -1;
  std::string Titulo;
  std::vector<std::string> Linhas;
  Selecao.Imprime = [&](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
    Layout = L;
    Titulo = T;
    Linhas = P;
  };
  Preenche(*Forma, "DBLCProduto", "MESA");
  Preenche(*Forma, "DBLCEstoque", "91");
  Preenche(*Forma, "ENQuantidade", "1234,50");
  Preenche(*Forma, "DBLCConfiguracao", "1271");
  UsuarioQt::Clica(Widget(*Selecao.BtnImprime));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Layout != -1; }));
  EXPECT_EQ(Layout, 1271);
  EXPECT_EQ(Titulo, "Estimativa de Produção - Estoque: LOJA");
  EXPECT_EQ(Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_Estoque=901", "iPkProduto=921",
                                              "nQtdeAProduzir=1234.5"}));
  Forma->Close();
}

TEST_F(SelRelatoriosProducaoXvfb, DataFinalAntesDaInicialRecusada) {
  auto Forma = Abre("TSelRelInsumosConsumidosProducao");
  Preenche(*Forma, "EDConsumoInicial", "100326");
  bool Mostrada = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Data Inicial maior que Data Final"; },
                            [&Mostrada](QWidget& J) {
                              Mostrada = true;
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  Preenche(*Forma, "EDConsumoFinal", "010326");
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Mostrada; }));
  EXPECT_TRUE(UsuarioQt::Espera([&] { return Forma->ActiveControl() == Forma->FindComponent("EDConsumoFinal"); }));
  Forma->Close();
}

// The movement selection: the period and the product typed, "Entradas"
// unchecked by a click; a click on "Saídas" then shows "Nenhum Tipo de
// Lançamento definido." and leaves it checked; the layout of group 12 typed.
TEST_F(SelRelatoriosProducaoXvfb, MovimentoDeEstoqueDigitadoImprime) {
  Sessao.Executa({
      "update or insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (1201, 12,"
      " 1201, 'MOVIMENTO', 'select 1 from RDB$DATABASE') matching (PK)",
      "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (1201, 1201, 1201,"
      " 'MOVIMENTO')",
      "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (921, 1, 'MESA', 'MESA', 'S')"});
  auto Forma = Abre("TSelRelMovtoEstoque");
  auto& Selecao = dynamic_cast<TSelecaoRelatorioTela&>(*Forma);
  int Layout = -1;
  std::string Titulo;
  std::vector<std::string> Linhas;
  Selecao.Imprime = [&](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
    Layout = L;
    Titulo = T;
    Linhas = P;
  };
  Preenche(*Forma, "EDDataInicial", "01032026");
  Preenche(*Forma, "EDDataFinal", "31032026");
  Preenche(*Forma, "DBLCProduto", "MESA");
  auto* Entradas = dynamic_cast<TKvCheckBox*>(Forma->FindComponent("CKEntradas"));
  auto* Saidas = dynamic_cast<TKvCheckBox*>(Forma->FindComponent("CKSaidas"));
  ASSERT_TRUE(Entradas && Saidas);
  UsuarioQt::Clica(Widget(*Entradas));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return !Entradas->Checked(); }));
  bool Mostrada = false;
  UsuarioQt::QuandoAparecer([](const QString& T) { return T == "Nenhum Tipo de Lançamento definido."; },
                            [&Mostrada](QWidget& J) {
                              Mostrada = true;
                              EXPECT_TRUE(UsuarioQt::Responde(J, "Ok"));
                            });
  UsuarioQt::Clica(Widget(*Saidas));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Mostrada; }));
  EXPECT_TRUE(Saidas->Checked());
  Preenche(*Forma, "DBLCConfiguracao", "1201");
  UsuarioQt::Clica(Widget(*Selecao.BtnImprime));
  ASSERT_TRUE(UsuarioQt::Espera([&] { return Layout != -1; }));
  EXPECT_EQ(Layout, 1201);
  EXPECT_EQ(Titulo, "Movimento de Estoque - 01/03/2026 a 31/03/2026");
  EXPECT_EQ(Linhas, (std::vector<std::string>{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "dDataInicial='01.03.2026'",
                                              "dDataFinal='31.03.2026'", "sCodigoFamilia='MESA'", "sConsolidado='N'",
                                              "sEntradas='N'", "sSaidas='S'", "sOrigemLcto='T'", "iFK_Estoque=0",
                                              "iFK_GrupoProduto=0", "iFK_Marcas=0", "iFK_TipoProduto=0",
                                              "iFK_Fornecedor=0", "iFK_OpFisicaEstoque=0"}));
  Forma->Close();
}

}  // namespace

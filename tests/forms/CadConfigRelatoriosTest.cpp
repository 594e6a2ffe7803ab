// The report layout editor over a real database: built-in layouts are the
// system maintainer's, whose new layouts and rows are built-in and take the
// system's keys.
#include <gtest/gtest.h>

#include <fstream>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/printing/LibReposicionaLinhaColuna.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/os/Programa.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Layout 1 built-in, layout 2 the users', both of report type 1.
void PreparaLayouts(TSessaoTelas& Sessao) {
  Sessao.Executa({"insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO) values (1, 1, 'Pedidos')",
                  "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, FLAGSISTEMA)"
                  " values (1, 1, 1, 'Do sistema', 'S')",
                  "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, FLAGSISTEMA)"
                  " values (2, 1, 2, 'Do usuário', 'N')"});
}

TEST(CadConfigRelatorios, LayoutsDoSistemaSaoDoMantenedor) {
  const struct {
    const char* Usuario;
    int Layout;
    const char* Botao;
    const char* Recusa;  // empty: the toolbar goes on
  } Casos[] = {
      {"COMUM", 1, "BtnAltera", "Configuração de Relatório do Sistema não pode ser alterada."},
      {"COMUM", 1, "BtnExclue", "Configuração de Relatório do Sistema não pode ser excluída."},
      {"COMUM", 2, "BtnAltera", ""},
      {"COMUM", 2, "BtnExclue", ""},
      {"ADMINISTRADOR", 1, "BtnAltera", ""},
      {"ADMINISTRADOR", 1, "BtnExclue", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Usuario) + " " + std::to_string(C.Layout) + " " + C.Botao);
    TSessaoTelas Sessao(C.Usuario);
    std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini", std::ios::app) << "UsuarioMantenedor=ADMINISTRADOR\n";
    PreparaLayouts(Sessao);
    TDriverSemJanela Janelas;
    TRoteiroInteracao Roteiro;
    TTelaGenerica Tela(nullptr, TelaDaClasse("TCadConfigRelatorios"));
    ASSERT_TRUE(Tela.Abre(C.Layout));
    Tela.Show();
    ASSERT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), C.Layout);
    const bool Exclui = std::string(C.Botao) == "BtnExclue";
    // The deletion's confirmation comes only after the form's check.
    if (Exclui && !*C.Recusa) Roteiro.Responde("Sim");
    TDriverSemJanela::Procura<TCustomButton>(Tela, C.Botao)->Click();
    const std::string Resta =
        Sessao.Valor("select count(*) from LAYOUTSCUSTOMIZADOS where PK = " + std::to_string(C.Layout));
    if (*C.Recusa) {
      EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{C.Recusa});
      EXPECT_EQ(Tela.Barra().Modo(), 0);
      EXPECT_EQ(Resta, "1");
      continue;
    }
    EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
    if (Exclui) EXPECT_EQ(Resta, "0");
    else EXPECT_EQ(Tela.Barra().Modo(), 2);
  }
}

TEST(CadConfigRelatorios, NovosDoMantenedorSaoDoSistema) {
  const struct {
    const char* Usuario;
    const char* Flag;
    const char* Prefixo;
    std::string Numeracao;
  } Casos[] = {
      {"COMUM", "N", "G_", "CONFIGURAÇÃO DE RELATÓRIOS"},
      {"ADMINISTRADOR", "S", "G_KV_", ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Usuario);
    TSessaoTelas Sessao(C.Usuario);
    std::ofstream(PastaDoPrograma() + "ServerKovraEmpresarial.ini", std::ios::app) << "UsuarioMantenedor=ADMINISTRADOR\n";
    TDriverSemJanela Janelas;
    TRoteiroInteracao Roteiro;
    TTelaGenerica Tela(nullptr, TelaDaClasse("TCadConfigRelatorios"));
    ASSERT_TRUE(Tela.Abre(0));
    Tela.Show();
    EXPECT_EQ(Tela.Barra().Generator(), std::string(C.Prefixo) + "LAYOUTSCUSTOMIZADOS");
    EXPECT_EQ(Tela.Barra().TabelaNumeroAutomatica(), C.Numeracao);
    for (const char* Detalhe : {"ORDEMRELATORIO", "AREASRELATORIO", "CAMPOSRELATORIO", "ACUMULADORESRELATORIO"}) {
      bool Achou = false;
      for (const TTelaGenerica::TDetalhe& D : Tela.Detalhes())
        Achou = Achou || D.Barra->Generator() == std::string(C.Prefixo) + Detalhe;
      EXPECT_TRUE(Achou) << Detalhe;
    }
    Tela.Barra().BotaoInclue()->Click();
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    EXPECT_EQ(Tela.DataSet().FieldByName("FLAGSISTEMA").AsString(), C.Flag);
    EXPECT_EQ(Tela.DataSet().FieldByName("LINHASPORPOLEGADA").AsInteger(), 6);
    EXPECT_TRUE(Roteiro.Textos().empty());
  }
}

// An area's break entry on leaving it, by the area's kind: break entries
// (sort entry 11 a break, 12 not) only for the break kinds 3 and 5.
TEST(CadConfigRelatorios, QuebraDaAreaConformeOTipo) {
  const struct {
    int Tipo;
    int Quebra;  // 0: empty
    const char* Mensagem;  // empty: accepted
    int Fica;  // the entry afterwards
  } Casos[] = {
      {4, 11, "Campo Quebra desnecessário se Tipo da Área não for Inicio/Fim de Quebra.", 0},
      {3, 0, "Campo Quebra obrigatório se Tipo=Inicio/Fim de Quebra.", 0},
      {5, 12, "Somente serão aceitos campos definidos como \"Quebra\"", 12},
      {3, 11, "", 11},
      {4, 0, "", 0},
  };
  TSessaoTelas Sessao;
  PreparaLayouts(Sessao);
  Sessao.Executa({"insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)"
                  " values (11, 2, 1, 'VENDEDOR', 'S', 'N')",
                  "insert into ORDEMRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, ORDEM, NOMECAMPO, QUEBRA, DESCENDENTE)"
                  " values (12, 2, 2, 'CLIENTE', 'N', 'N')",
                  "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA)"
                  " values (21, 2, 1, 4, 1)"});
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TTelaGenerica Tela(nullptr, TelaDaClasse("TCadConfigRelatorios"));
  ASSERT_TRUE(Tela.Abre(2));
  Tela.Show();
  Tela.Barra().BotaoAltera()->Click();
  TTelaGenerica::TDetalhe& Areas = *Tela.Detalhe("Areas");
  Areas.Barra->Botao(TKvCustomToolBarDetalhe::bAltera)->Click();
  TWinControl* Quebra = Areas.Controles.at("FK_ORDEMRELATORIO");
  TWinControl* Altura = Areas.Controles.at("ALTURALINHA");
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Tipo) + " " + std::to_string(C.Quebra));
    const size_t Antes = Roteiro.Textos().size();
    Areas.DataSet.FieldByName("FK_TIPOAREARELATORIO").SetAsInteger(C.Tipo);
    Tela.FocusControl(Quebra);
    if (C.Quebra) Areas.DataSet.FieldByName("FK_ORDEMRELATORIO").SetAsInteger(C.Quebra);
    else Areas.DataSet.FieldByName("FK_ORDEMRELATORIO").Clear();
    Tela.FocusControl(Altura);
    const std::vector<std::string> Textos = Roteiro.Textos();
    const std::vector<std::string> Novos(Textos.begin() + static_cast<long>(Antes), Textos.end());
    EXPECT_EQ(Novos, *C.Mensagem ? std::vector<std::string>{C.Mensagem} : std::vector<std::string>{});
    EXPECT_EQ(Tela.ActiveControl() == Quebra, *C.Mensagem != 0);
    EXPECT_EQ(Areas.DataSet.FieldByName("FK_ORDEMRELATORIO").AsInteger(), C.Fica);
  }
}

// The items of the area shown moved by "Reposiciona" and saved with the
// layout: lines by +2 (the item on line 999 stays), or columns by -3 on
// every line; the other area's item stays.
TEST(CadConfigRelatorios, ReposicionaItensDaArea) {
  const struct {
    const char* Nome;
    bool Linhas;
    int Quantidade;
    TLinhas Depois;  // (PK, LINHA, COLUNA)
  } Casos[] = {
      {"linhas +2", true, 2, {{"31", "3", "10"}, {"32", "4", "20"}, {"33", "999", "30"}, {"34", "1", "5"}}},
      {"colunas -3", false, -3, {{"31", "1", "7"}, {"32", "2", "17"}, {"33", "999", "27"}, {"34", "1", "5"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TSessaoTelas Sessao;
    PreparaLayouts(Sessao);
    Sessao.Executa({"insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA)"
                    " values (21, 2, 1, 4, 3)",
                    "insert into AREASRELATORIO (PK, FK_LAYOUTSCUSTOMIZADOS, CODIGO, FK_TIPOAREARELATORIO, ALTURALINHA)"
                    " values (22, 2, 2, 4, 1)",
                    "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA) values (31, 21, 1, 10)",
                    "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA) values (32, 21, 2, 20)",
                    "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA) values (33, 21, 999, 30)",
                    "insert into CAMPOSRELATORIO (PK, FK_AREASRELATORIO, LINHA, COLUNA) values (34, 22, 1, 5)"});
    TDriverSemJanela Janelas;
    TRoteiroInteracao Roteiro;
    TTelaGenerica Tela(nullptr, TelaDaClasse("TCadConfigRelatorios"));
    ASSERT_TRUE(Tela.Abre(2));
    Tela.Show();
    Tela.Barra().BotaoAltera()->Click();
    ASSERT_TRUE(Tela.Detalhe("Areas")->DataSet.Locate("PK", {TValor::Inteiro32(21)}, 0));
    Janelas.QuandoAbrir([&C](TCustomForm& Form) {
      auto& D = dynamic_cast<TLibReposicionaLinhaColuna&>(Form);
      // Lines and "Acrescer" come chosen.
      if (!C.Linhas) TDriverSemJanela::Clica(*D.RBHorizontal);
      if (C.Quantidade < 0) TDriverSemJanela::Clica(*D.RBReduzir);
      D.EDQuantidade->AtribuiAsInteger(C.Quantidade < 0 ? -C.Quantidade : C.Quantidade);
      TDriverSemJanela::Clica(*D.BtnConfirma);
    });
    TDriverSemJanela::Procura<TBitBtn>(Tela, "BtnReposiciona")->Click();
    Tela.Barra().BotaoGrava()->Click();
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    EXPECT_EQ(Sessao.Linhas("select PK, LINHA, COLUNA from CAMPOSRELATORIO order by PK"), C.Depois);
    EXPECT_TRUE(Roteiro.Textos().empty());
  }
}

}  // namespace

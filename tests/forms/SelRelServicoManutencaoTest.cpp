// The maintenance report selection over a real database: typed and clicked as
// a user does, the layout, title and parameter lines each kind hands the
// report generator, the layouts each kind offers (none of the other kind,
// none the user is denied), and the built-in report queries run over those
// lines.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <regex>
#include <utility>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibRadioGroup.h"
#include "forms/servicos/SelRelServicoManutencao.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using LinhasRelManut = std::vector<std::string>;

// Customers 8 and 9, product 21 (variant 31); quotation 60 (code 3, 10/02,
// FX-1, tag PAT-1, warranty S, now in diagnosis) of customer 8, 61 (code 4,
// 20/02, SR-2, no warranty, open) of 9; order 70 (code 15, 25/02) of
// quotation 60's product, open; a layout of each kind, 1521 and 1481, and
// 1522 the common user (10) is denied.
const std::vector<std::string> DocumentosRelManut{
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (8, 1, 8, 'OFICINA', 'S')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (9, 1, 9, 'MARCENARIA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (21, 1, 'FUR', 'FURADEIRA', 'FURADEIRA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'FUR', 'FURADEIRA', 'S')",
    "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL) values (60, 1, 3, '2026-02-10', 110)",
    "insert into ORCAMENTOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL) values (61, 1, 4, '2026-02-20', 40)",
    "insert into PEDIDOMANUTENCAO (PK, FK_EMPRESAS, CODIGO, DATA, VALORTOTAL) values (70, 1, 15, '2026-02-25', 110)",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_PEDIDOMANUTENCAO, FK_ENTIDADES, FK_GRADEPRODUTO,"
    " DESCRICAOPRODUTO, NUMERODESERIE, CONTROLEPATRIMONIAL, GARANTIA) values (80, 60, 70, 8, 31, 'FURADEIRA', 'FX-1',"
    " 'PAT-1', 'S')",
    "insert into PRODUTOSEMMANUTENCAO (PK, FK_ORCAMENTOMANUTENCAO, FK_ENTIDADES, DESCRICAOPRODUTO, NUMERODESERIE,"
    " GARANTIA) values (81, 61, 9, 'SERRA', 'SR-2', 'N')",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (60, 1, '2026-02-10')",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (60, 2, '2026-02-11')",
    "insert into HISTORICOORCAMENTOMANUTENCAO (FK_ORCAMENTOMANUTENCAO, FK_SITUACAOORCAMENTOMANUTENCAO, DATA)"
    " values (61, 1, '2026-02-20')",
    "insert into HISTORICOPEDIDOMANUTENCAO (FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
    " values (70, 1, '2026-02-25')",
    "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (1521, 152, 1521, 'ORCAMENTOS')",
    "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (1522, 152, 1522, 'NEGADO')",
    "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (1481, 148, 1481, 'PEDIDOS')",
    "insert into LAYOUTSUSUARIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_USUARIOS, ACESSO) values (1523, 1522, 10, 'N')"};

class SelRelServicoManutencao : public ::testing::Test {
protected:
  void SetUp() override { Sessao.Executa(DocumentosRelManut); }

  // The text typed over the control's, then the focus sent on to the print button.
  static void Digita(TSelRelServicoManutencao& F, TWinControl& Controle, const std::string& Texto) {
    F.FocusControl(&Controle);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&Controle))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(&Controle))
      Edit->SelectAll();
    TDriverSemJanela::Digita(Texto);
    F.FocusControl(F.BtnImprime);
  }

  static bool Oferece(TKvDbLookupComboBox& Caixa, const char* Codigo) {
    Caixa.AtribuiText(Codigo);
    Caixa.ValidaConteudo();
    return !Caixa.Dados().IsEmpty() && Caixa.Dados().FieldByName("CODIGO").AsString() == Codigo;
  }

  // The report query of the type over the lines (each value in its place).
  TLinhas Relatorio(int Tipo, const LinhasRelManut& Parametros) {
    std::string Sql = Sessao.Valor("select TEXTOSQL from SELECTSRELATORIOS where PK = " + std::to_string(Tipo));
    for (const std::string& L : Parametros) {
      const auto Igual = L.find('=');
      Sql = std::regex_replace(Sql, std::regex(":" + L.substr(0, Igual) + "\\b"),
                               std::regex_replace(L.substr(Igual + 1), std::regex("\\$"), "$$$$"));
    }
    return Sessao.Linhas("select CODIGO, NOMECLIENTE, DESCRICAOSITUACAO from (" + Sql + ")");
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

struct TChamadaRelManut {
  int Layout = -1;
  std::string Titulo = "nenhuma";
  LinhasRelManut Parametros;
};

TChamadaRelManut ImprimeRelManut(TSelRelServicoManutencao& F) {
  TChamadaRelManut C;
  F.Imprime = [&C](TComponent*, int L, const std::string& T, const LinhasRelManut& P) { C = {L, T, P}; };
  TDriverSemJanela::Clica(*F.BtnImprime);
  return C;
}

TEST_F(SelRelServicoManutencao, CadaTipoEntregaSuasLinhasAoGerador) {
  const struct {
    const char* Nome;
    int Tipo;
    std::function<void(TSelRelServicoManutencao&)> Preenche;
    std::string Caption;
    int Layout;
    std::string Titulo;
    LinhasRelManut Parametros;
    TLinhas Relatorio;
  } Casos[] = {
      {"orçamentos sem filtros: textos vazios entre aspas, garantia de todos",
       0,
       [](TSelRelServicoManutencao& F) { Digita(F, *F.DBLCConfiguracao, "1521"); },
       "Seleção para Relatório de Orçamento Manutenção",
       1521,
       "Orçamento de Manutenção",
       {"iFK_Empresas=1", "dInicial='30.12.1899'", "dFinal='30.12.1899'", "iFK_Entidades=0", "iFK_Produtos=0",
        "iFK_Situacao=0", "sNumeroDeSerie=''", "sControlePatrimonial=''", "sGarantia='T'"},
       {{"3", "OFICINA", "Em Diagnostico"}, {"4", "MARCENARIA", "Em Aberto"}}},
      {"orçamentos de um período, cliente, produto, situação, série e garantia",
       0,
       [](TSelRelServicoManutencao& F) {
         Digita(F, *F.EDInicial, "010226");
         Digita(F, *F.EDFinal, "150226");
         Digita(F, *F.DBLCCliente, "8");
         Digita(F, *F.DBLCProduto, "FUR");
         Digita(F, *F.DBLCSituacao, "2");
         Digita(F, *F.EdNumeroDeSerie, "FX-1");
         Digita(F, *F.EdControlePatrimonial, "PAT-1");
         TDriverSemJanela::Clica(*F.RGGarantia->Botao(1));
         Digita(F, *F.DBLCConfiguracao, "1521");
       },
       "Seleção para Relatório de Orçamento Manutenção",
       1521,
       "Orçamento de Manutenção",
       {"iFK_Empresas=1", "dInicial='01.02.2026'", "dFinal='15.02.2026'", "iFK_Entidades=8", "iFK_Produtos=21",
        "iFK_Situacao=2", "sNumeroDeSerie='FX-1'", "sControlePatrimonial='PAT-1'", "sGarantia='S'"},
       {{"3", "OFICINA", "Em Diagnostico"}}},
      {"uma aspa na série fica no texto procurado",
       0,
       [](TSelRelServicoManutencao& F) {
         Digita(F, *F.EdNumeroDeSerie, "X' or '1'='1");
         Digita(F, *F.DBLCConfiguracao, "1521");
       },
       "Seleção para Relatório de Orçamento Manutenção",
       1521,
       "Orçamento de Manutenção",
       {"iFK_Empresas=1", "dInicial='30.12.1899'", "dFinal='30.12.1899'", "iFK_Entidades=0", "iFK_Produtos=0",
        "iFK_Situacao=0", "sNumeroDeSerie='X'' or ''1''=''1'", "sControlePatrimonial=''", "sGarantia='T'"},
       {}},
      {"pedidos sem garantia: a situação é a do pedido",
       1,
       [](TSelRelServicoManutencao& F) {
         Digita(F, *F.DBLCSituacao, "1");
         TDriverSemJanela::Clica(*F.RGGarantia->Botao(2));
         Digita(F, *F.DBLCConfiguracao, "1481");
       },
       "Seleção para Relatório de Pedido Manutenção",
       1481,
       "Pedido de Manutenção",
       {"iFK_Empresas=1", "dInicial='30.12.1899'", "dFinal='30.12.1899'", "iFK_Entidades=0", "iFK_Produtos=0",
        "iFK_Situacao=1", "sNumeroDeSerie=''", "sControlePatrimonial=''", "sGarantia='N'"},
       {}},
      {"pedidos em aberto de todas as garantias",
       1,
       [](TSelRelServicoManutencao& F) {
         Digita(F, *F.DBLCSituacao, "1");
         Digita(F, *F.DBLCConfiguracao, "1481");
       },
       "Seleção para Relatório de Pedido Manutenção",
       1481,
       "Pedido de Manutenção",
       {"iFK_Empresas=1", "dInicial='30.12.1899'", "dFinal='30.12.1899'", "iFK_Entidades=0", "iFK_Produtos=0",
        "iFK_Situacao=1", "sNumeroDeSerie=''", "sControlePatrimonial=''", "sGarantia='T'"},
       {{"15", "OFICINA", "Em Aberto"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    TSelRelServicoManutencao F(nullptr, C.Tipo);
    ASSERT_TRUE(F.Abre(0));
    F.Show();
    EXPECT_EQ(F.Caption(), C.Caption);
    C.Preenche(F);
    const TChamadaRelManut Chamada = ImprimeRelManut(F);
    EXPECT_EQ(Chamada.Layout, C.Layout);
    EXPECT_EQ(Chamada.Titulo, C.Titulo);
    EXPECT_EQ(Chamada.Parametros, C.Parametros);
    EXPECT_EQ(Relatorio(C.Tipo == 0 ? 152 : 148, Chamada.Parametros), C.Relatorio);
  }
}

TEST_F(SelRelServicoManutencao, OfereceSoOsLayoutsDoTipoQueOUsuarioPode) {
  const struct {
    int Tipo;
    const char* Codigo;
    bool Oferecido;
  } Casos[] = {{0, "1521", true}, {0, "1522", true}, {0, "1481", false}, {1, "1481", true}, {1, "1521", false}};
  for (const auto& C : Casos) {
    TSelRelServicoManutencao F(nullptr, C.Tipo);
    ASSERT_TRUE(F.Abre(0));
    F.Show();
    EXPECT_EQ(Oferece(*F.DBLCConfiguracao, C.Codigo), C.Oferecido) << C.Tipo << " " << C.Codigo;
  }
}

TEST(SelRelServicoManutencaoUsuario, LayoutNegadoNaoEOferecido) {
  TSessaoTelas Sessao("COMUM");
  TDriverSemJanela Janelas;
  Sessao.Executa(DocumentosRelManut);
  Sessao.Executa({"insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE,"
                  " IMPRIME) select 1531, F.PK, U.PK, 'S', 'S', 'S', 'S', 'S' from FORMS F, USUARIOSPORSISTEMA U"
                  " where F.NOMEINTERNO = 'SelRelServicoManutencao' and U.FK_USUARIOS = 10 and U.FK_SISTEMA = 2",
                  "insert into LAYOUTSUSUARIO (PK, FK_LAYOUTSCUSTOMIZADOS, FK_USUARIOS, ACESSO) values (1524, 1521, 10, 'S')"});
  TSelRelServicoManutencao F(nullptr, 0);
  ASSERT_TRUE(F.Abre(0));
  F.Show();
  for (const auto& [Codigo, Oferecido] : {std::pair{"1521", true}, {"1522", false}}) {
    F.DBLCConfiguracao->AtribuiText(Codigo);
    F.DBLCConfiguracao->ValidaConteudo();
    EXPECT_EQ(!F.DBLCConfiguracao->Dados().IsEmpty(), Oferecido) << Codigo;
  }
}

TEST_F(SelRelServicoManutencao, SemLayoutNadaImprime) {
  TSelRelServicoManutencao F(nullptr, 0);
  ASSERT_TRUE(F.Abre(0));
  F.Show();
  EXPECT_EQ(ImprimeRelManut(F).Titulo, "nenhuma");
}

}  // namespace

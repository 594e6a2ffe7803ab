// The products report selection over the server: the fourteen lines in
// their order, the title by brand, supplier and group, the layouts a
// company with and without grids sees, and the export mode.
#include "forms/produtos/SelRelProdutos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Seeds a session database before each test, builds the selection form directly and drives its
// controls from code. Lista probes which codes the layout box accepts, while Imprime swaps the
// form's print callback for one that records layout, title and lines, so the tests check what
// would be handed on without producing a report. Both helpers work on the form the test owns, so
// values set on it carry over from one print to the next. The form is built after the seeding and
// goes away before the fixture's members.
class SelRelProdutos : public ::testing::Test {
protected:
  void SetUp() override {
    // Report type 2201 of group 22 and the grid items' type 53 of the same group, one layout each.
    for (const int Tipo : {2201, 53}) {
      // The layout key is 90000 plus the type, so type 2201 gets layout 92201 and type 53 gets
      // 90053, the codes the tests type.
      const std::string T = std::to_string(Tipo), Layout = std::to_string(90000 + Tipo);
      // The type row is written whether or not its key already exists; the layout is a plain
      // insert that refers to it, so the type has to come first.
      Sessao.Executa(
          {"update or insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL) values (" +
               T + ", 22, " + T + ", 'TIPO " + T + "', 'select 1 from RDB$DATABASE') matching (PK)",
           "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS,"
           " FLAGSISTEMA, IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (" +
               Layout + ", " + T + ", " + Layout + ", 'LAYOUT " + T + "', 'N', 'N', 'N', 6, 'N')"});
    }
    // Brand, group and grid type have keys unlike their codes (61 for 7, 71 for 5, 73 for 4), so a
    // line carrying the code in place of the key would fail the test.
    Sessao.Executa({
        "insert into MARCAS (PK, CODIGO, DESCRICAO) values (61, 7, 'MARCA SETE')",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (71, 1, 5, 'FERRAGENS')",
        "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (73, 1, 4, 'TAMANHOS')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (42, 1, 42, 'ACO FORTE', 'S')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (44, 1, 44, 'LOJA BOA', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (101, 1, 'PARAF', 'PARAFUSO', 'PARAF. SEXT.', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (102, 1, 'PORCA', 'PORCA', 'PORCA', 'N')",
    });
  }

  // Types the code and validates it, then looks at the box's rows. The empty check comes first so
  // that CODIGO is read only when there is a row.
  static bool Lista(TKvDbLookupComboBox& Caixa, int Codigo) {
    Caixa.AtribuiText(std::to_string(Codigo));
    Caixa.ValidaConteudo();
    return !Caixa.Dados().IsEmpty() && Caixa.Dados().FieldByName("CODIGO").AsInteger() == Codigo;
  }

  // The defaults mark a print that never reached the callback: layout -1 and title "nenhuma".
  struct TChamada {
    int Layout = -1;
    std::string Titulo = "nenhuma";
    std::vector<std::string> Linhas;
  };
  // The result is read as soon as Click returns, so the callback has to run within the click.
  static TChamada Imprime(TSelRelatorioNotas& F) {
    TChamada C;
    F.Imprime = [&C](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) { C = {L, T, P}; };
    F.BtnImprime->Click();
    return C;
  }

  // Members are destroyed in reverse order, so the session outlives the window driver and the
  // interaction script.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(SelRelProdutos, LinhasETitulo) {
  TSelRelProdutos F(nullptr, false);
  EXPECT_EQ(F.Caption(), "Seleção para Relatório de Produtos");
  EXPECT_EQ(F.BtnImprime->Caption(), "&Imprime");
  EXPECT_FALSE(F.Exportacao);
  // The layout is required.
  EXPECT_EQ(Imprime(F).Titulo, "nenhuma");
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{"Campo de preenchimento Obrigatório."});
  F.DBLCConfiguracao->AtribuiText("92201");
  // Nothing chosen, both boxes unchecked: zeros, "N" twice, the empty date.
  F.CKAtivos->SetChecked(false);
  TChamada C = Imprime(F);
  EXPECT_EQ(C.Layout, 92201);
  EXPECT_EQ(C.Titulo, "Produtos");
  // Order matters, as the vectors are compared whole. 30.12.1899 is day zero of a Delphi date.
  EXPECT_EQ(C.Linhas, (std::vector<std::string>{
                          "iFK_Empresas=1", "iFK_GrupoEmpresas=1", "sCodigoInicial=''", "sCodigoFinal=''",
                          "dInicial='30.12.1899'", "dFinal='30.12.1899'", "iFK_TipoProduto=0", "iFk_Marcas=0",
                          "sIncluiAtivos='N'", "sIncluiInativos='N'", "iFK_GrupoProduto=0", "iFK_TipoGrade=0",
                          "iFK_Fornecedor=0", "iFK_Cliente=0"}));
  F.CKAtivos->SetChecked(true);
  F.CKInativos->SetChecked(true);
  F.DBLCProdutoInicial->AtribuiText("PARAF");
  F.DBLCProdutoFinal->AtribuiText("PORCA");
  F.EDCadastroInicial->SetText("01/03/26");
  F.EDCadastroFinal->SetText("31/03/26");
  F.DBLCMarca->AtribuiText("7");
  F.DBLCFornecedor->AtribuiText("42");
  F.DBLCGrupoProduto->AtribuiText("5");
  F.DBLCTipoGrade->AtribuiText("4");
  F.DBLCCliente->AtribuiText("44");
  C = Imprime(F);
  // Customer and grid type are also chosen but stay out of the title; they show only in the lines.
  EXPECT_EQ(C.Titulo, "Produtos - Marca: MARCA SETE - Fornec: ACO FORTE - Grupo: FERRAGENS");
  // Typed codes come out as keys, such as brand 7 as 61, while products keep their code as quoted
  // text. Dates typed as 01/03/26 come out as 01.03.2026.
  EXPECT_EQ(C.Linhas, (std::vector<std::string>{
                          "iFK_Empresas=1", "iFK_GrupoEmpresas=1", "sCodigoInicial='PARAF'", "sCodigoFinal='PORCA'",
                          "dInicial='01.03.2026'", "dFinal='31.03.2026'", "iFK_TipoProduto=0", "iFk_Marcas=61",
                          "sIncluiAtivos='S'", "sIncluiInativos='S'", "iFK_GrupoProduto=71", "iFK_TipoGrade=73",
                          "iFK_Fornecedor=42", "iFK_Cliente=44"}));
  // A code not in the table hands nothing on.
  F.DBLCProdutoInicial->AtribuiText("X' or 1=1");
  F.DBLCMarca->AtribuiText("");
  C = Imprime(F);
  EXPECT_EQ(C.Linhas[2], "sCodigoInicial=''");
  // Clearing the brand drops its part with the separator; supplier and group remain from the
  // previous print.
  EXPECT_EQ(C.Titulo, "Produtos - Fornec: ACO FORTE - Grupo: FERRAGENS");
}

TEST_F(SelRelProdutos, LayoutsDaGradeSoComGrade) {
  {
    // This form lives in its own block, so it is gone before the grid setting changes.
    TSelRelProdutos F(nullptr, false);
    EXPECT_TRUE(Lista(*F.DBLCConfiguracao, 92201));
    EXPECT_FALSE(Lista(*F.DBLCConfiguracao, 90053));
  }
  Sessao.Executa({"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO) values (1, 1, 'S') matching (FK_EMPRESAS)"});
  // The reload follows the write and precedes the second form, which is then expected to offer
  // both layouts.
  RecarregaConfiguracaoLoja();
  TSelRelProdutos F(nullptr, false);
  EXPECT_TRUE(Lista(*F.DBLCConfiguracao, 92201));
  EXPECT_TRUE(Lista(*F.DBLCConfiguracao, 90053));
}

TEST_F(SelRelProdutos, ModoExportacao) {
  TSelRelProdutos F(nullptr, true);
  EXPECT_EQ(F.Caption(), "Seleção de Produtos para Exportação");
  EXPECT_EQ(F.BtnImprime->Caption(), "&Exporta");
  EXPECT_TRUE(F.Exportacao);
  F.DBLCConfiguracao->AtribuiText("92201");
  // Export mode hands its layout through the same callback as printing.
  EXPECT_EQ(Imprime(F).Layout, 92201);
}

}  // namespace

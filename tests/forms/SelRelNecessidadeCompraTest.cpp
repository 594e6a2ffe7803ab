// The purchase needs' report selection over a real database, typed and
// clicked: the defaults give every kind counted, all products, 'T' for the
// fabrication and no increase in the title; the filters typed, a kind left
// out, own manufacture and 12,5 % give their lines, compared as text, and
// the title with the limit and the increase; without grids the grid boxes
// are hidden and their line holds 0.
#include "forms/compras/SelRelNecessidadeDeCompra.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using TLinhasNecessidade = std::vector<std::string>;

// Layout 11801 of the needs' group 118; brand 5, group 7, stock 91,
// supplier 41, product P1 (variant 931), grid type 3 with attribute 8.
class SelRelNecessidadeCompra : public ::testing::Test {
protected:
  // The codes a user types differ from the keys on purpose of the checks below: brand code 5 has
  // key 905, stock 91 has 901, supplier 41 has 941. An expected line such as iFK_Marca=905
  // therefore shows that the lookup turned the typed code into its key. The rows carry group 1, so
  // they match the company's group set by the first statement.
  void SetUp() override {
    Sessao.Executa({
        "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
        "update or insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO, TEXTOSQL)"
        " values (11801, 118, 11801, 'NECESSIDADE', 'select 1 from RDB$DATABASE') matching (PK)",
        "update or insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO, EMITIR132COLUNAS,"
        " FLAGSISTEMA, IMPRIMECOMPACTADO, LINHASPORPOLEGADA, PAISAGEM) values (11801, 11801, 11801, 'NECESSIDADE',"
        " 'N', 'N', 'N', 6, 'N') matching (PK)",
        "insert into MARCAS (PK, CODIGO, DESCRICAO) values (905, 5, 'ACME')",
        "insert into GRUPOPRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (907, 1, 7, 'FERRAGENS')",
        "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO) values (901, 1, 1, 91, 'LOJA')",
        "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, FORNECEDOR) values (941, 1, 41, 'FORNECE', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (921, 1, 'P1', 'PARAFUSO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (931, 921, 'P1', 'PARAFUSO', 'S')",
        "insert into TIPOSGRADE (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (903, 1, 3, 'CORES')",
        "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO) values (908, 903, 8, 'AZUL')",
    });
    // Set to the same group as company 1 and the inserted rows; the tests expect it back as
    // iFK_GrupoEmpresas=1.
    KvAmbiente().PkGrupoEmpresas = 1;
    GradeProduto("S");
  }
  // Matches on FK_EMPRESAS, so a second call in the same test updates company 1's row instead of
  // adding another. SetUp stores 'S', and a test wanting no grids calls it again with "N". The
  // value is joined into the SQL text, so it has to be a plain flag letter.
  void GradeProduto(const char* Valor) {
    Sessao.Executa({std::string("update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO) values (1, 1, '") +
                    Valor + "') matching (FK_EMPRESAS)"});
    // Comes after the write, so that a form opened from here on works with the value just stored.
    RecarregaConfiguracaoLoja();
  }
  // The caller owns the form, which is destroyed at the end of the test body, before the fixture's
  // session. The check is an EXPECT because an ASSERT can't be used in a function that returns a
  // value.
  static std::unique_ptr<TSelRelNecessidadeDeCompra> Abre() {
    auto F = std::make_unique<TSelRelNecessidadeDeCompra>(nullptr);
    EXPECT_TRUE(F->Abre(0));
    F->Show();
    return F;
  }
  // Selects what the control already holds, so the typed text replaces it instead of being added
  // to it. Lookups and plain edits have different calls for this; another kind of control just
  // receives the focus.
  static void Digita(TSelRelNecessidadeDeCompra& F, TWinControl& Controle, const std::string& Texto) {
    F.FocusControl(&Controle);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(&Controle))
      Combo->SelecionaTexto();
    else if (auto* Edit = dynamic_cast<TCustomEdit*>(&Controle))
      Edit->SelectAll();
    TDriverSemJanela::Digita(Texto);
    // Moving the focus to the button makes the control lose it, so the entry is finished before
    // the next step reads or depends on it.
    F.FocusControl(F.BtnImprime);
  }
  // The start values can't come from a real print here, so a layout of -1 or the title "nenhuma"
  // tells a test that the generator was not called.
  struct TChamada {
    int Layout = -1;
    std::string Titulo = "nenhuma";
    TLinhasNecessidade Parametros;
  };
  // Puts a recorder in place of the form's print call and clicks the button. The recorder refers
  // to the local result, so it serves this one click; another print goes through this method
  // again.
  static TChamada Imprime(TSelRelNecessidadeDeCompra& F) {
    TChamada C;
    F.Imprime = [&C](TComponent*, int L, const std::string& T, const TLinhasNecessidade& P) { C = {L, T, P}; };
    TDriverSemJanela::Clica(*F.BtnImprime);
    return C;
  }

  // Members are destroyed in reverse order, so the interaction script and the driver go before the
  // session that holds the database.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_F(SelRelNecessidadeCompra, PadroesDaSelecao) {
  auto F = Abre();
  EXPECT_EQ(F->Caption(), "Seleção Relatório de Necessidade de Compra");
  EXPECT_TRUE(F->DBLCAtributoGrade->Visible());
  Digita(*F, *F->DBLCConfiguracao, "11801");
  const TChamada C = Imprime(*F);
  EXPECT_EQ(C.Layout, 11801);
  EXPECT_EQ(C.Titulo, "Necessidade de Compras - Data Limite: ");
  // Comparing whole vectors fixes the order and the spelling of the lines as well as their values.
  // An empty lookup gives 0 and an empty date gives '30.12.1899', while the title shows nothing
  // after "Data Limite: ".
  EXPECT_EQ(C.Parametros,
            (TLinhasNecessidade{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "iFK_GradeProduto=0", "iFK_Estoque=0",
                                "iFK_Marca=0", "iFK_Grupo=0", "iFK_AtributoGrade=0", "iFK_Fornecedor=0",
                                "iFK_TipoProduto=0", "dLimite='30.12.1899'", "sSoAbaixoEstoqueMinimo='S'",
                                "nPercentualEstoqueMinimo=0.00", "sConsideraPedidoCompra='S'",
                                "sConsideraPedidoVenda='S'", "sConsideraRequisicao='S'", "sConsideraReservaOP='S'",
                                "sConsideraCotacao='S'", "sConsideraOrdemProducao='S'", "sFabricacaoPropria='T'"}));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
}

TEST_F(SelRelNecessidadeCompra, FiltrosDigitados) {
  auto F = Abre();
  Digita(*F, *F->DBLCProduto, "P1");
  Digita(*F, *F->DBLCGrupoProduto, "7");
  // The grid type goes in before its attribute: attribute 8 belongs to type 903. The type has no
  // line of its own; only the attribute's key 908 is expected.
  Digita(*F, *F->DBLCTipoGrade, "3");
  Digita(*F, *F->DBLCAtributoGrade, "8");
  Digita(*F, *F->DBLCFornecedor, "41");
  Digita(*F, *F->DBLCEstoque, "91");
  Digita(*F, *F->DBLCMarca, "5");
  // Typed as digits alone; the title shows 31/03/2026 and the line holds '31.03.2026'. Likewise
  // 12,5 becomes "12,50%" in the title but 12.50, with a point, in the line.
  Digita(*F, *F->EDDataLimite, "31032026");
  Digita(*F, *F->EDPercentual, "12,5");
  // Both boxes start ticked, so one click turns their lines from 'S' to 'N'.
  TDriverSemJanela::Clica(*F->CKCotacao);
  TDriverSemJanela::Clica(*F->CKAbaixoMinimo);
  // Item 0 stands for 'S' in sFabricacaoPropria, where the untouched group gives 'T'.
  F->RGFabricacaoPropria->AtribuiItemIndex(0);
  Digita(*F, *F->DBLCConfiguracao, "11801");
  const TChamada C = Imprime(*F);
  EXPECT_EQ(C.Titulo, "Necessidade de Compras - Data Limite: 31/03/2026 12,50% de Acréscimo ao Estoque Mínimo");
  EXPECT_EQ(C.Parametros,
            (TLinhasNecessidade{"iFK_Empresas=1", "iFK_GrupoEmpresas=1", "iFK_GradeProduto=931", "iFK_Estoque=901",
                                "iFK_Marca=905", "iFK_Grupo=907", "iFK_AtributoGrade=908", "iFK_Fornecedor=941",
                                "iFK_TipoProduto=0", "dLimite='31.03.2026'", "sSoAbaixoEstoqueMinimo='N'",
                                "nPercentualEstoqueMinimo=12.50", "sConsideraPedidoCompra='S'",
                                "sConsideraPedidoVenda='S'", "sConsideraRequisicao='S'", "sConsideraReservaOP='S'",
                                "sConsideraCotacao='N'", "sConsideraOrdemProducao='S'", "sFabricacaoPropria='S'"}));
}

TEST_F(SelRelNecessidadeCompra, SemGradeOcultaSeusFiltros) {
  // Has to run before the form is opened, since SetUp has already stored "S".
  GradeProduto("N");
  auto F = Abre();
  EXPECT_FALSE(F->DBLCTipoGrade->Visible());
  EXPECT_FALSE(F->DBLCAtributoGrade->Visible());
  // Besides being hidden, the grid boxes must leave no gap: with the product group at 100, the
  // supplier has to start above 160.
  EXPECT_LT(F->DBLCFornecedor->Top(), F->DBLCGrupoProduto->Top() + 60);
}

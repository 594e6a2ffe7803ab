// The sale price tables and currencies screens and the price-table print
// selection over a real database.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/produtos/SelRelatoriosProdutos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Company 1 of group 1; company 2 of no group. Tables 1 (code 1) and 2
// (code 2, following table 1) of group 1; table 3 of company 2 with code 5.
class TabelasPreco : public ::testing::Test {
protected:
  // Table 2 starts with a principal, 10 percent and both flags on, so that clearing the principal
  // has something to reset. The sequence restarts at 10 to keep generated keys clear of the keys 1
  // to 3 given here by hand.
  void SetUp() override {
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
        " values (1, 1, 1, 'VAREJO', 'S')",
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO,"
        " FK_TABELAPRECOPRINCIPAL, PERCDIFTABPRINCIPAL, ATUALIZACAOAUTOMATICA, ATUALIZAPORGRADE)"
        " values (2, 1, 2, 'ATACADO', 'S', 1, 10, 'S', 'S')",
        "insert into TABELAPRECOVENDA (PK, FK_EMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
        " values (3, 2, 5, 'OUTRA', 'S')",
        "alter sequence G_TABELAPRECOVENDA restart with 10",
    });
  }
  // Works whether or not company 1 already has a configuration row, because the statement matches
  // on FK_EMPRESAS. The tests call it before Abre, so the screen is built with the grid option
  // already in force.
  void Grade(const char* GradeProduto) {
    Sessao.Executa({std::string("update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, GRADEPRODUTO) values"
                                " (1, 1, '") + GradeProduto + "') matching (FK_EMPRESAS)"});
    RecarregaConfiguracaoLoja();
  }
  // A screen with a factory of its own is built by it, any other as a plain TTelaGenerica from its
  // definition. The caller owns the form.
  std::unique_ptr<TTelaGenerica> Abre(const std::string& Classe, int Chave = 0) {
    const DefinicaoTela& D = TelaDaClasse(Classe);
    std::unique_ptr<TTelaGenerica> Tela(D.Fabrica ? D.Fabrica(nullptr) : new TTelaGenerica(nullptr, D));
    // EXPECT, because an ASSERT can only return from a void function and this one returns the
    // form.
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  // The Enabled check turns a click on a disabled button into a failure. A failed ASSERT leaves
  // only this helper, and the calling test goes on.
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TCustomButton>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    B->Click();
  }
  // The codes the principal-table lookup offers for the row shown.
  static std::vector<std::string> Principais(TTelaGenerica& Tela) {
    auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo("FK_TabelaPrecoPrincipal"));
    // The lookup is opened first, and the rows are then read from its own data set in the order it
    // holds them.
    Combo.ClickBtnConsulta();
    std::vector<std::string> Codigos;
    for (Combo.Dados().First(); !Combo.Dados().Eof(); Combo.Dados().Next())
      Codigos.push_back(Combo.Dados().FieldByName("CODIGOTABELAPRECO").AsString());
    // Escape leaves the list without picking a row, so reading the offers does not choose a
    // principal.
    Driver::Pressiona(Teclas::VK_ESCAPE);
    return Codigos;
  }
  // The texts recorded since a count taken earlier: with 3 texts before the action and 4 after it,
  // only the fourth is returned. Antes must not exceed the current count.
  std::vector<std::string> Desde(size_t Antes) const {
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  // Members are destroyed in reverse order, so the session outlives the driver and the script. The
  // forms are locals of the tests and go before all three.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// A table is never its own principal, and one with a principal is never
// offered; emptying the principal clears the percentage and both flags.
TEST_F(TabelasPreco, TabelaPrincipal) {
  Grade("S");
  auto Tela = Abre("TCadTabelaPrecoVenda", 1);
  Clica(*Tela, "BtnAltera");
  EXPECT_TRUE(Tela->ControleDoCampo("AtualizaPorGrade")->Visible());
  EXPECT_FALSE(Tela->ControleDoCampo("PercDifTabPrincipal")->Enabled());
  // Nothing is left to offer table 1: it is the row itself, table 2 has a principal, and table 3
  // belongs to company 2.
  EXPECT_EQ(Principais(*Tela), std::vector<std::string>{});
  // Ends the edit before the variable takes the next form. That form is built and opened first,
  // and only then is this one destroyed.
  Tela->DataSet().Cancel();

  Tela = Abre("TCadTabelaPrecoVenda", 2);
  Clica(*Tela, "BtnAltera");
  // Table 1 has no principal and is of the same group, so its code is the single offer.
  EXPECT_EQ(Principais(*Tela), std::vector<std::string>{"1"});
  for (const char* Campo : {"PercDifTabPrincipal", "AtualizacaoAutomatica", "AtualizaPorGrade"})
    EXPECT_TRUE(Tela->ControleDoCampo(Campo)->Enabled()) << Campo;
  // Cleared through the field and not the lookup, so the controls have to follow the data. They
  // are checked before saving.
  Tela->DataSet().FieldByName("FK_TabelaPrecoPrincipal").Clear();
  for (const char* Campo : {"PercDifTabPrincipal", "AtualizacaoAutomatica", "AtualizaPorGrade"})
    EXPECT_FALSE(Tela->ControleDoCampo(Campo)->Enabled()) << Campo;
  Clica(*Tela, "BtnGrava");
  // A null in a concatenation would make the whole text null, so coalesce gives 0 for the missing
  // principal and -1 for the missing percentage, printed with four decimals. The last two letters
  // are the flags, both back to N.
  EXPECT_EQ(Sessao.Valor("select coalesce(FK_TABELAPRECOPRINCIPAL, 0) || ' ' || coalesce(PERCDIFTABPRINCIPAL, -1)"
                         " || ' ' || ATUALIZACAOAUTOMATICA || ATUALIZAPORGRADE from TABELAPRECOVENDA where PK = 2"),
            "0 -1.0000 NN");
}

// Without grids the box is hidden and a new table stores "N"; the code is
// refused within the group on saving, while the other company's code is free.
TEST_F(TabelasPreco, NovaTabelaSemGrade) {
  Grade("N");
  auto Tela = Abre("TCadTabelaPrecoVenda");
  EXPECT_FALSE(Tela->ControleDoCampo("AtualizaPorGrade")->Visible());
  Clica(*Tela, "BtnInclue");
  // Code 2 is already taken by ATACADO in group 1.
  Tela->DataSet().FieldByName("CodigoTabelaPreco").SetAsInteger(2);
  Tela->DataSet().FieldByName("Descricao").SetAsString("PROMOCAO");
  // Counted just before the save, so that Desde returns only what the save itself says.
  const size_t Antes = Roteiro.Textos().size();
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Código já existe"});
  // The refused save keeps the insert open with what was typed, so only the code has to change for
  // the second try.
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsInsert);
  Tela->DataSet().FieldByName("CodigoTabelaPreco").SetAsInteger(5);
  Clica(*Tela, "BtnGrava");
  // Table 3 also has code 5 but no group, so the group condition picks the new row. The test typed
  // none of the three flags: NNS is what the screen stored by itself.
  EXPECT_EQ(Sessao.Valor("select DESCRICAO || ' ' || FK_GRUPOEMPRESAS || ' ' || ATUALIZACAOAUTOMATICA ||"
                         " ATUALIZAPORGRADE || ATIVO from TABELAPRECOVENDA where CODIGOTABELAPRECO = 5"
                         " and FK_GRUPOEMPRESAS = 1"),
            "PROMOCAO 1 NNS");
}

// A new currency is not monthly.
TEST_F(TabelasPreco, NovaMoeda) {
  auto Tela = Abre("TCadMoedas");
  Clica(*Tela, "BtnInclue");
  // Read before any field is typed, so the N comes from the insert itself.
  EXPECT_EQ(Tela->DataSet().FieldByName("ValorMensal").AsString(), "N");
  Tela->DataSet().FieldByName("Codigo").SetAsInteger(3);
  Tela->DataSet().FieldByName("Descricao").SetAsString("Dólar");
  Tela->DataSet().FieldByName("IndiceMoeda").SetAsString("M");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select CODIGO || ' ' || VALORMENSAL || INDICEMOEDA from MOEDAS"), "3 NM");
}

// The price-table selection's title and parameter lines, the codes as typed.
TEST_F(TabelasPreco, SelecaoDasTabelas) {
  // The layout chosen below, 221, hangs from the report select 2201 added with it.
  Sessao.Executa({
      "insert into SELECTSRELATORIOS (PK, FK_GRUPOSRELATORIOS, CODIGO, DESCRICAO) values (2201, 22, 2201, 'T')",
      "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (221, 2201, 221, 'T')",
  });
  // The title pads each code to six digits, 1 giving 000001 and an empty code 000000.
  const struct {
    const char *Inicial, *Final;
    const char* Titulo;
  } Casos[] = {{"1", "2", "Relação de Tabelas de Preço - Codigos de:000001 ate:000002"},
               {"", "", "Relação de Tabelas de Preço - Codigos de:000000 ate:000000"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Inicial);
    std::unique_ptr<TSelRelatorioProdutos> F(CriaSelRelatorioProdutos("AbreSelRelatorioTabelasPrecos", nullptr));
    ASSERT_NE(F, nullptr);
    int Layout = 0;
    std::string Titulo;
    std::vector<std::string> Linhas;
    // Takes the place of the printing and keeps what it would receive. The variables are new in
    // each pass, so a click that never prints leaves Layout at 0 and fails.
    F->Imprime = [&](TComponent*, int L, const std::string& T, const std::vector<std::string>& P) {
      Layout = L;
      Titulo = T;
      Linhas = P;
    };
    F->DBLCInicial->AtribuiText(C.Inicial);
    F->DBLCFinal->AtribuiText(C.Final);
    F->DBLCConfiguracao->AtribuiText("221");
    F->BtnImprime->Click();
    EXPECT_EQ(Layout, 221);
    EXPECT_EQ(Titulo, C.Titulo);
    // The codes go out unpadded here: 1 stays "1", and an empty code leaves nothing after the
    // equals sign.
    EXPECT_EQ(Linhas, (std::vector<std::string>{"FK_Empresas=1", "FK_GrupoEmpresas=1",
                                                std::string("CodigoInicial=") + C.Inicial,
                                                std::string("CodigoFinal=") + C.Final}));
  }
}

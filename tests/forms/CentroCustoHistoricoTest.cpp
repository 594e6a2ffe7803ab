// The cost centres' and history texts' screens over the server: the
// customer line offered by the company's setting and its check in the
// group, the area and cost centre that exclude their apportionments, the
// copied display codes, and the accounting account kept as a nested row.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Company 3 outside group 1; customer 50 of group 1 and 51 shared by
// company 3; company 3's cost centre of customer 50.
class CentroCustoHistorico : public ::testing::Test {
protected:
  // The sequences restart at 100, above the fixed keys 1 and 2 seeded here, so a key the screens
  // generate cannot collide with a seeded one. History 1 starts with area apportionment 1 and
  // account 1.1.01, the state the history tests build on.
  void SetUp() override {
    Sessao.Executa(
        {"insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'FORA DO GRUPO')",
         "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS)"
         " values (50, 50, 'CLIENTE UM', 'UM', 'S', 'N', 1)",
         "insert into CENTROCUSTO (PK, FK_EMPRESAS, CODIGOCENTROCUSTO, DESCRICAO, ATIVO, FK_ENTIDADES)"
         " values (1, 3, 1, 'DE FORA', 'S', 50)",
         "insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, UTILIZARATEIOCENTROCUSTO, UTILIZARATEIOAREAS,"
         " UTILIZACLASSFINANCEIRA, INTEGRACOMCONTABILIDADE) values (1, 'N', 'S', 'S', 'S')",
         "insert into AREAS (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, ATIVO) values (1, 1, 1, 'VENDAS', 'S')",
         "insert into RATEIOAREASEMPRESA (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (1, 1, 7, 'METADE')",
         // A group account (its code ends in an empty group) and one below it.
         "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO)"
         " values (1, 1, '1.', 'RECEITAS')",
         "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO)"
         " values (2, 1, '1.01', 'VENDAS')",
         "insert into HISTORICO (PK, FK_GRUPOEMPRESAS, CODIGOHISTORICO, DESCRICAO, FK_RATEIOAREASEMPRESA)"
         " values (1, 1, 1, 'RECEBIMENTO', 1)",
         "insert into CONTACONTABILANALITICA (PK, FK_HISTORICO, FK_EMPRESAS, FK_TIPOCONTACONTABIL, CONTA)"
         " values (1, 1, 1, 1, '1.1.01')",
         "alter sequence G_CENTROCUSTO restart with 100", "alter sequence G_HISTORICO restart with 100",
         "alter sequence G_CONTACONTABILANALITICA restart with 100"});
    // The settings row was written straight through SQL, so the settings are loaded again before a
    // screen opens.
    RecarregaConfiguracaoLoja();
  }
  // Atribuicao is pasted into the SET clause, so it must be a SQL assignment such as
  // UTILIZARATEIOCENTROCUSTO = 'S'. Company 1's row alone changes, and the tests open a new screen
  // after the call instead of going on with the one already open.
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOFINANCEIRO set " + Atribuicao + " where FK_EMPRESA = 1"});
    RecarregaConfiguracaoLoja();
  }
  // Uses the class's own factory when its definition has one and the generic screen otherwise; the
  // caller owns the result. Opening is checked with EXPECT because ASSERT cannot be used in a
  // function that returns a value.
  std::unique_ptr<TTelaGenerica> Abre(const char* Classe, int Chave = 0) {
    const DefinicaoTela& D = TelaDaClasse(Classe);
    std::unique_ptr<TTelaGenerica> Tela(D.Fabrica ? D.Fabrica(nullptr) : new TTelaGenerica(nullptr, D));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  // A failed ASSERT leaves this function only, so the calling test carries on after a missing
  // button.
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TCustomButton>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    B->Click();
  }
  static TField& Campo(TTelaGenerica& Tela, const std::string& Nome) { return Tela.DataSet().FieldByName(Nome); }
  // A lookup through its edit.
  static bool Habilitado(TTelaGenerica& Tela, const std::string& Nome) {
    TWinControl* Controle = Tela.ControleDoCampo(Nome);
    // The cast gives null for a control that is not a lookup, and that control then answers for
    // itself.
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(Controle)) return L->Edit()->Enabled();
    return Controle->Enabled();
  }
  // A new cost centre of the customer (0 none), saved; the messages shown.
  size_t NovoCentro(TTelaGenerica& Tela, int Codigo, int Cliente) {
    Clica(Tela, "BtnInclue");
    Campo(Tela, "CodigoCentroCusto").SetAsInteger(Codigo);
    Campo(Tela, "Descricao").SetAsString("NOVO");
    // With 0 the field is left untouched and stays null, which the test's query turns back into 0.
    if (Cliente) Campo(Tela, "FK_Entidades").SetAsInteger(Cliente);
    // Counted just before the save, so a message raised while the record is opened or filled in
    // stays out of the result.
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    return Roteiro.Textos().size() - Antes;
  }

  // Members are destroyed in reverse order, so the session outlives the window driver and the
  // message script.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(CentroCustoHistorico, ClienteDoCentroSoComRateioPorCentro) {
  auto Tela = Abre("TCadCentroCusto");
  // The parent is asked because the whole customer line is hidden, not just the lookup within it.
  EXPECT_FALSE(Tela->ControleDoCampo("FK_Entidades")->Parent()->Visible());
  EXPECT_EQ(NovoCentro(*Tela, 2, 0), 0u);
  // A null operand would make the whole concatenation null, hence the coalesce for the missing
  // customer. ATIVO and the group were not typed, so S and 1 are filled in for a new record.
  EXPECT_EQ(Sessao.Valor("select ATIVO || ' ' || FK_GRUPOEMPRESAS || ' ' || coalesce(FK_ENTIDADES, 0)"
                         " from CENTROCUSTO where CODIGOCENTROCUSTO = 2"),
            "S 1 0");

  Configura("UTILIZARATEIOCENTROCUSTO = 'S'");
  Tela = Abre("TCadCentroCusto");
  EXPECT_TRUE(Tela->ControleDoCampo("FK_Entidades")->Parent()->Visible());
  // Company 3's cost centre of the same customer is outside the group.
  EXPECT_EQ(NovoCentro(*Tela, 3, 50), 0u);
  EXPECT_EQ(Sessao.Valor("select FK_ENTIDADES from CENTROCUSTO where CODIGOCENTROCUSTO = 3"), "50");
  // Centre 3, saved just above, already holds customer 50 within the group. ASSERT stops the test
  // on a wrong count, since back() on an empty list is undefined.
  ASSERT_EQ(NovoCentro(*Tela, 4, 50), 1u);
  EXPECT_EQ(Roteiro.Textos().back(), "Já existe um Centro de Custo para este Cliente.");
  // The refused record is still pending in the data set and is dropped here.
  Tela->DataSet().Cancel();
  // The two are company 3's seeded centre and centre 3; centre 4 was not written.
  EXPECT_EQ(Sessao.Valor("select count(*) from CENTROCUSTO where FK_ENTIDADES = 50"), "2");
}

// An area empties and locks the area apportionment; clearing it unlocks it
// empty. A group title is refused as the classification.
TEST_F(CentroCustoHistorico, AreaExcluiRateioDeAreas) {
  auto Tela = Abre("TCadHistorico", 1);
  Clica(*Tela, "BtnAltera");
  // Both states follow the seeded settings: UTILIZARATEIOAREAS is S, UTILIZARATEIOCENTROCUSTO is
  // N.
  EXPECT_TRUE(Habilitado(*Tela, "FK_RateioAreasEmpresa"));
  EXPECT_FALSE(Habilitado(*Tela, "FK_RateioCentroCusto"));
  Campo(*Tela, "FK_AreasEmpresa").SetAsInteger(1);
  EXPECT_TRUE(Campo(*Tela, "FK_RateioAreasEmpresa").IsNull());
  EXPECT_FALSE(Habilitado(*Tela, "FK_RateioAreasEmpresa"));
  Campo(*Tela, "FK_AreasEmpresa").Clear();
  EXPECT_TRUE(Campo(*Tela, "FK_RateioAreasEmpresa").IsNull());
  EXPECT_TRUE(Habilitado(*Tela, "FK_RateioAreasEmpresa"));

  Campo(*Tela, "FK_RateioAreasEmpresa").SetAsInteger(1);
  // Setting the key alone fills both display fields, from row 1 of RATEIOAREASEMPRESA.
  EXPECT_EQ(Campo(*Tela, "CodigoRateioAreasEmpresa").AsString(), "7");
  EXPECT_EQ(Campo(*Tela, "DescricaoAreasEmpresa").AsString(), "METADE");

  TWinControl* Classificacao = Tela->ControleDoCampo("FK_ClassFinanceira");
  // The order matters: 2 comes last, so the accepted classification is the one left in the record
  // for the checks and the save below.
  for (const int Pk : {1, 2}) {
    SCOPED_TRACE(Pk);
    const size_t Antes = Roteiro.Textos().size();
    Campo(*Tela, "FK_ClassFinanceira").SetAsInteger(Pk);
    // Setting the field moves no focus, so the exit handler that makes the check is called by
    // hand.
    Classificacao->OnExit(Classificacao);
    EXPECT_EQ(Roteiro.Textos().size() - Antes, Pk == 1 ? 1u : 0u);
    if (Pk == 1) {
      EXPECT_EQ(Roteiro.Textos().back(), "Lançamento não permitido em título de grupo.");
    }
  }
  EXPECT_EQ(Campo(*Tela, "CodigoClassificacao").AsString(), "1.01");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select FK_CLASSFINANCEIRA || ' ' || FK_RATEIOAREASEMPRESA from HISTORICO where PK = 1"),
            "2 1");
}

// The account typed is kept in the nested row of type 1 of the company;
// cleared, the row goes on save.
TEST_F(CentroCustoHistorico, ContaContabilComoLinhaAninhada) {
  auto Tela = Abre("TCadHistorico", 1);
  auto* Conta = Driver::Procura<TEdit>(*Tela, "DbECalcContaContabil");
  ASSERT_NE(Conta, nullptr);
  EXPECT_EQ(Conta->Text(), "1.1.01");
  Clica(*Tela, "BtnAltera");
  Conta->SetText("");
  Clica(*Tela, "BtnGrava");
  // Emptying the text deletes the row on save instead of keeping one with a blank account.
  EXPECT_EQ(Sessao.Valor("select count(*) from CONTACONTABILANALITICA where FK_HISTORICO = 1"), "0");

  Clica(*Tela, "BtnInclue");
  Campo(*Tela, "CodigoHistorico").SetAsInteger(2);
  Campo(*Tela, "Descricao").SetAsString("PAGAMENTO");
  EXPECT_EQ(Campo(*Tela, "UtilizaContasPagar").AsString(), "S");
  Conta->SetText("2.1.05");
  Clica(*Tela, "BtnGrava");
  // The history's key is generated, so the row is reached through code 2. The expected text reads
  // company 1, account type 1, account 2.1.05.
  EXPECT_EQ(Sessao.Valor("select C.FK_EMPRESAS || ' ' || C.FK_TIPOCONTACONTABIL || ' ' || C.CONTA"
                         " from CONTACONTABILANALITICA C join HISTORICO H on H.PK = C.FK_HISTORICO"
                         " where H.CODIGOHISTORICO = 2"),
            "1 1 2.1.05");

  Configura("INTEGRACOMCONTABILIDADE = 'N'");
  Tela = Abre("TCadHistorico", 1);
  EXPECT_FALSE(Driver::Procura<TEdit>(*Tela, "DbECalcContaContabil")->Parent()->Visible());
  Clica(*Tela, "BtnAltera");
  Clica(*Tela, "BtnGrava");
  // The one row left belongs to history 2. History 1 lost its row above, and saving it with the
  // account line hidden does not create another.
  EXPECT_EQ(Sessao.Valor("select count(*) from CONTACONTABILANALITICA"), "1");
}

}  // namespace

// The invoice operations' screen against the server on 127.0.0.1: the
// defaults of a new operation by the company, the controls each choice
// enables, the party asked for, the lookups that follow the record, the code
// check in the scope and the list's printout.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/cadastros/SelecaoImpressaoCadastro.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Operations of group 1: 1 outgoing of goods with the outgoing options
// checked, 2 and 3 outgoing services, 4 incoming services; 5 of company 3,
// which has no group. Natures of group 1 and one of company 3.
class OperacoesNota : public ::testing::Test {
protected:
  void SetUp() override {
    // The company comes first because later rows refer to it. Operations use keys 1 to 5, and the
    // sequence restarts at 100 so that records saved by the form can't collide with them.
    std::vector<std::string> Comandos{
        "insert into EMPRESAS (PK, CODIGO, NOME) values (3, 3, 'FORA DO GRUPO')",
        "insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,"
        " FK_FINALIDADEEMISSAONF, FK_SITUACAOTRIBUTARIAISS, GERAFINANCEIRO, CONTROLAEXPEDICAO, OPERACAOVENDA,"
        " PRECOMEDIOVALORUNITARIO, SOLICITACLIENTEFORNECEDOR) values (1, 1, 1, 'VENDA', 'S', 1, 1, 1, 'S', 'S', 'S',"
        " 'S', 'C')",
        "insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,"
        " FK_FINALIDADEEMISSAONF, FK_SITUACAOTRIBUTARIAISS, PERCENTUALISS, RETEMISS) values (2, 1, 2, 'SERVICO', 'S',"
        " 2, 1, 1, 5, 'S')",
        "insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,"
        " FK_FINALIDADEEMISSAONF, FK_SITUACAOTRIBUTARIAISS) values (3, 1, 3, 'LOCACAO', 'S', 3, 1, 1)",
        "insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,"
        " FK_FINALIDADEEMISSAONF, FK_SITUACAOTRIBUTARIAISS) values (4, 1, 4, 'SERVICO TOMADO', 'E', 2, 1, 1)",
        "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,"
        " FK_FINALIDADEEMISSAONF, FK_SITUACAOTRIBUTARIAISS) values (5, 3, 5, 'DE FORA', 'S', 2, 1, 1)",
        "alter sequence G_OPNOTAFISCAL restart with 100",
        "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, DESCRICAO) values (99, 3, '5.101', 'FORA')"};
    // Keys run from 1 for "1.102" to 12 for "7.101", clear of key 99, the nature of company 3.
    int Pk = 0;
    for (const char* Codigo : {"1.102", "1.403", "2.203", "2.204", "2.403", "3.101", "5.102", "5.405", "6.107",
                               "6.109", "6.403", "7.101"})
      Comandos.push_back("insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO) values (" +
                         std::to_string(++Pk) + ", 1, '" + Codigo + "', 'CFOP " + Codigo + "')");
    Sessao.Executa(Comandos);
  }
  // Tests that change a record pass its key; those that insert or print leave it at 0. The caller
  // owns the form, which is destroyed with the returned pointer.
  std::unique_ptr<TTelaGenerica> Abre(int Chave = 0) {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadOpNotaFiscal").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  // The assertions leave only this helper, not the calling test, so a missing or disabled button
  // is reported and the test goes on without the click.
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TCustomButton>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    ASSERT_TRUE(B->Enabled()) << Botao;
    B->Click();
  }
  // Setting the returned field works on the form's own dataset and moves no focus, so the
  // control's enter and exit handlers don't run.
  static TField& Campo(TTelaGenerica& Tela, const std::string& Nome) { return Tela.DataSet().FieldByName(Nome); }
  // The field typed between entering and leaving its control.
  static void Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Valor) {
    TWinControl* Controle = Tela.ControleDoCampo(Nome);
    // Assigning a field doesn't move the focus, so both handlers are called by hand around it, for
    // rules that act when a control is left. Either handler may be unset.
    if (Controle->OnEnter) Controle->OnEnter(Controle);
    Campo(Tela, Nome).SetAsString(Valor);
    if (Controle->OnExit) Controle->OnExit(Controle);
  }
  // A lookup through its edit.
  static bool Habilitado(TTelaGenerica& Tela, const std::string& Nome) {
    TWinControl* Controle = Tela.ControleDoCampo(Nome);
    // For a lookup, the enabled state that matters is that of its inner edit, not of the lookup
    // control itself.
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(Controle)) return L->Edit()->Enabled();
    return Controle->Enabled();
  }
  // The codes the lookup of the field lists, in order.
  static std::vector<std::string> Lista(TTelaGenerica& Tela, const std::string& Nome) {
    auto& Lookup = dynamic_cast<TKvDbLookupComboBox&>(*Tela.ControleDoCampo(Nome));
    // Every tab sheet above the lookup is made the active page, from the innermost outwards, so
    // that the edit is on a visible page when it takes the focus.
    for (TWinControl* P = Lookup.Parent(); P; P = P->Parent())
      if (auto* Folha = dynamic_cast<TTabSheet*>(P)) Folha->PageControl()->SetActivePage(Folha);
    Tela.FocusControl(Lookup.Edit());
    // The rows are read after the query button is clicked and before Escape, while the lookup is
    // being consulted.
    Driver::Clica(*Lookup.BotaoConsulta());
    std::vector<std::string> Codigos;
    for (Lookup.Dados().First(); !Lookup.Dados().Eof(); Lookup.Dados().Next())
      Codigos.push_back(Lookup.Dados().FieldByName(Lookup.KeyFieldDisplay()).AsString());
    Driver::Pressiona(Teclas::VK_ESCAPE);
    return Codigos;
  }

  // Declared first, the session is built before the window driver and the message script and
  // destroyed after them.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(OperacoesNota, NovaOperacaoComOsImpostosDaEmpresa) {
  // The first row turns all four taxes off for a company under Simples. Outside it, type "I" turns
  // all on, "C" leaves only IPI off, and "S" leaves the four fields unset.
  const struct {
    const char *Simples, *Tipo;
    const char* Impostos;  // ICMS, IPI, PIS, COFINS; "-" unset
  } Casos[] = {{"S", "I", "NNNN"}, {"N", "I", "SSSS"}, {"N", "C", "SNSS"}, {"N", "S", "----"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Simples) + C.Tipo);
    Sessao.Executa({std::string("update EMPRESAS set SIMPLESNACIONAL = '") + C.Simples + "', TIPOEMPRESA = '" + C.Tipo +
                    "' where PK = 1"});
    // The company's row was changed directly in the database, so the loaded configuration has to
    // be refreshed before the form takes its defaults from it.
    RecarregaConfiguracaoLoja();
    auto Tela = Abre();
    Clica(*Tela, "BtnInclue");
    std::string Impostos;
    // An unset field is written as "-", which keeps it apart from an explicit 'N'.
    for (const char* Nome : {"CalculaIcms", "CalculaIpi", "CalculaPis", "CalculaCofins"})
      Impostos += Campo(*Tela, Nome).IsNull() ? "-" : Campo(*Tela, Nome).AsString();
    EXPECT_EQ(Impostos, C.Impostos);
    EXPECT_EQ(Campo(*Tela, "FK_ClassificacaoOpNota").AsInteger(), 1);
    EXPECT_EQ(Campo(*Tela, "GeraFinanceiro").AsString(), "S");
    EXPECT_EQ(Campo(*Tela, "FK_GrupoEmpresas").AsInteger(), 1);
    // Nothing was typed into this insert, so cancelling it needs no answer prepared in the script.
    Clica(*Tela, "BtnCancela");
  }
}

TEST_F(OperacoesNota, TipoDeSaidaParaEntrada) {
  auto Tela = Abre(1);
  Clica(*Tela, "BtnAltera");
  // Operation 1 is outgoing with its options at 'S', so the values and enabled states checked
  // further down come from the change of type.
  EXPECT_TRUE(Habilitado(*Tela, "OperacaoVenda"));
  EXPECT_FALSE(Habilitado(*Tela, "EmissaoEmNotaPropria"));
  // Changing to incoming must both clear the three outgoing options and disable them. It also
  // turns the party from 'C' to 'F'.
  Digita(*Tela, "Tipo", "E");
  for (const char* Nome : {"ControlaExpedicao", "OperacaoVenda", "PrecoMedioValorUnitario"}) {
    SCOPED_TRACE(Nome);
    EXPECT_EQ(Campo(*Tela, Nome).AsString(), "N");
    EXPECT_FALSE(Habilitado(*Tela, Nome));
  }
  EXPECT_TRUE(Habilitado(*Tela, "EmissaoEmNotaPropria"));
  EXPECT_FALSE(Habilitado(*Tela, "OperacaoBeneficiamento"));
  EXPECT_EQ(Campo(*Tela, "SolicitaClienteFornecedor").AsString(), "F");
  Clica(*Tela, "BtnGrava");
  // The stored row is read as one text: type E, three options at N and party F. In SQL a null in
  // any of the columns would make the whole result null, so this also proves that none was left
  // unset.
  EXPECT_EQ(Sessao.Valor("select TIPO || CONTROLAEXPEDICAO || OPERACAOVENDA || PRECOMEDIOVALORUNITARIO ||"
                         " SOLICITACLIENTEFORNECEDOR from OPNOTAFISCAL where PK = 1"),
            "ENNNF");
}

// Leaving the type or the purpose changed asks for the party of the table.
TEST_F(OperacoesNota, ParteSolicitadaPelaFinalidade) {
  // Purpose "4" swaps the usual party: an outgoing operation normally asks for 'C' and here for
  // 'F', an incoming one the reverse. The last two rows check the usual side with other purposes.
  const struct {
    const char* Tipo;
    const char* Finalidade;
    const char* Parte;
  } Casos[] = {{"S", "4", "F"}, {"E", "4", "C"}, {"S", "1", "C"}, {"E", "2", "F"}};
  auto Tela = Abre();
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Tipo) + C.Finalidade);
    Clica(*Tela, "BtnInclue");
    Digita(*Tela, "Tipo", C.Tipo);
    Digita(*Tela, "FK_FinalidadeEmissaoNF", C.Finalidade);
    EXPECT_EQ(Campo(*Tela, "SolicitaClienteFornecedor").AsString(), C.Parte);
    // The record has typed values by now, so the cancellation asks for confirmation; the answer
    // must be queued before the click.
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnCancela");
  }
}

TEST_F(OperacoesNota, SituacaoIssSemTributacaoZeraAliquota) {
  auto Tela = Abre(2);
  Clica(*Tela, "BtnAltera");
  EXPECT_TRUE(Habilitado(*Tela, "PercentualIss"));
  EXPECT_TRUE(Habilitado(*Tela, "RetemIss"));
  // The field is set without entering or leaving its control, so the effects below must follow
  // from the change of the field itself.
  Campo(*Tela, "FK_SituacaoTributariaIss").SetAsInteger(2);
  // The rate was stored as 5 and the retention as 'S', so the 0 and the 'N' are the result of the
  // change.
  EXPECT_EQ(Campo(*Tela, "PercentualIss").AsFloat(), 0);
  EXPECT_EQ(Campo(*Tela, "RetemIss").AsString(), "N");
  EXPECT_FALSE(Habilitado(*Tela, "PercentualIss"));
  EXPECT_FALSE(Habilitado(*Tela, "RetemIss"));
  // Going back to the first situation enables the rate again but doesn't bring back the old
  // values: the retention stays at 'N'.
  Campo(*Tela, "FK_SituacaoTributariaIss").SetAsInteger(1);
  EXPECT_TRUE(Habilitado(*Tela, "PercentualIss"));
  EXPECT_EQ(Campo(*Tela, "RetemIss").AsString(), "N");
}

// A goods operation keeps only the conjugated service operation of its
// service page; the lookup lists the outgoing services of the scope, never
// the record itself.
TEST_F(OperacoesNota, OperacaoConjugadaDeServico) {
  auto Tela = Abre(1);
  Clica(*Tela, "BtnAltera");
  EXPECT_FALSE(Habilitado(*Tela, "CodigoServico"));
  EXPECT_FALSE(Habilitado(*Tela, "FK_SituacaoTributariaIss"));
  EXPECT_TRUE(Habilitado(*Tela, "FK_OpNotaFiscalServConjugada"));
  std::vector<std::string> Conjugadas = Lista(*Tela, "FK_OpNotaFiscalServConjugada");
  // Sorted because only the content matters here. Of the five operations, 1 is the goods record
  // itself, 4 is incoming and 5 belongs to company 3, which leaves 2 and 3.
  std::sort(Conjugadas.begin(), Conjugadas.end());
  EXPECT_EQ(Conjugadas, (std::vector<std::string>{"2", "3"}));
  Campo(*Tela, "FK_OpNotaFiscalServConjugada").SetAsInteger(2);
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select FK_OPNOTAFISCALSERVCONJUGADA from OPNOTAFISCAL where PK = 1"), "2");

  // The new form is opened before the assignment destroys the old one. Operation 2 is a service,
  // so its own code drops out of the list and only 3 remains.
  Tela = Abre(2);
  Clica(*Tela, "BtnAltera");
  EXPECT_TRUE(Habilitado(*Tela, "CodigoServico"));
  EXPECT_EQ(Lista(*Tela, "FK_OpNotaFiscalServConjugada"), (std::vector<std::string>{"3"}));
}

TEST_F(OperacoesNota, NaturezasPeloTipoDaOperacao) {
  using L = std::vector<std::string>;
  // Each row names a lookup and the codes it must list for an incoming and an outgoing operation,
  // compared in order. Only the consumer lookup gives the same codes for both types. The code
  // 5.101 belongs to company 3 and must not appear beside 5.102 and 5.405.
  const struct {
    const char* Campo;
    L Entrada, Saida;
  } Casos[] = {
      {"FK_NaturezaLocal", {"1.102", "1.403"}, {"5.102", "5.405"}},
      {"FK_NaturezaInterestadual", {"2.203", "2.204", "2.403"}, {"6.107", "6.109", "6.403"}},
      {"FK_NaturezaInternacional", {"3.101"}, {"7.101"}},
      {"FK_NaturezaConsumidor", {"5.102", "6.107"}, {"5.102", "6.107"}},
      {"FK_NaturezaZFM", {"2.203", "2.204"}, {"6.109"}},
      {"FK_NaturezaEstadualSTrib", {"1.403"}, {"5.405"}},
      {"FK_NaturezaInterestadualSTrib", {"2.403"}, {"6.403"}},
  };
  // Operation 4 is the incoming one and 2 the outgoing one; both are services, so only the type
  // differs between the two expected columns.
  for (const int Pk : {4, 2}) {
    auto Tela = Abre(Pk);
    Clica(*Tela, "BtnAltera");
    for (const auto& C : Casos) {
      SCOPED_TRACE(std::string(C.Campo) + (Pk == 4 ? " E" : " S"));
      EXPECT_EQ(Lista(*Tela, C.Campo), Pk == 4 ? C.Entrada : C.Saida);
    }
  }
}

// The same code in a company outside the group is accepted; a second one in
// the group is refused.
TEST_F(OperacoesNota, CodigoUnicoNoEscopo) {
  auto Tela = Abre();
  // The first pass saves code 5, so far used only by company 3, and the second meets the record
  // just saved in the group.
  for (const bool Primeira : {true, false}) {
    SCOPED_TRACE(Primeira);
    // Saving an insert starts the next one.
    if (Tela->DataSet().State() != TDataSetState::dsInsert) Clica(*Tela, "BtnInclue");
    Campo(*Tela, "CodigoOpNota").SetAsInteger(5);
    Campo(*Tela, "Descricao").SetAsString("NOVA");
    Digita(*Tela, "Tipo", "S");
    const size_t Antes = Roteiro.Textos().size();
    Clica(*Tela, "BtnGrava");
    if (Primeira) {
      EXPECT_EQ(Roteiro.Textos().size(), Antes);
    } else {
      // The count is asserted first, as back() needs at least one message and an older one must
      // not pass for this refusal.
      ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
      EXPECT_EQ(Roteiro.Textos().back(), "Código já existe");
      // The refused insert is still pending, and cancelling it on the dataset leaves nothing open
      // when the form is destroyed.
      Tela->DataSet().Cancel();
    }
  }
  // The two rows are operation 5 of company 3 and the one saved in the first pass; the refused one
  // was never stored.
  EXPECT_EQ(Sessao.Valor("select count(*) from OPNOTAFISCAL where CODIGOOPNOTA = 5"), "2");
}

TEST_F(OperacoesNota, ListagemEntregaTituloEParametrosAoGerador) {
  Sessao.Executa({"insert into SELECTSRELATORIOS (PK, CODIGO, DESCRICAO) values (6, 6, 'Operações')",
                  "insert into LAYOUTSCUSTOMIZADOS (PK, FK_SELECTSRELATORIOS, CODIGO, DESCRICAO) values (60, 6, 3, 'Lista')"});
  int Layout = 0;
  std::string Titulo;
  std::vector<std::string> Parametros;
  std::vector<bool> Marcas;
  // The selection window lives only while BtnImprime's click is being handled, so the handler does
  // everything there and copies the results to locals checked afterwards.
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TSelecaoImpressaoCadastro&>(Form);
    EXPECT_EQ(F.Caption(), "Seleção para Impressão das Operações de Notas");
    // The seven boxes are read before anything is typed, so they show the state the window opens
    // with.
    for (const char* Marca : {"CkBEntradas", "CkBSaidas", "CkBInventario", "CkBProduto", "CkBServico", "CkBOutros",
                              "CkBConjugada"})
      Marcas.push_back(Driver::Procura<TCheckBox>(F, Marca)->Checked());
    // The print callback is replaced by one that keeps its arguments, so the test checks what
    // would be handed over without producing a report.
    F.Imprime = [&](TComponent*, int Pk, const std::string& T, const std::vector<std::string>& P) {
      Layout = Pk;
      Titulo = T;
      Parametros = P;
    };
    F.DBLCInicial->AtribuiText("1");
    F.DBLCFinal->AtribuiText("4");
    F.DBLCConfiguracao->AtribuiText("3");
    // The click on the print button must come after the three boxes are filled, and the one on
    // cancel last, to end the window.
    F.BtnImprime->Click();
    F.BtnCancela->Click();
  });
  auto Tela = Abre();
  Clica(*Tela, "BtnImprime");
  EXPECT_EQ(Marcas, std::vector<bool>(7, true));
  // The layout was chosen by its code, 3, but the callback receives the key of that row, 60.
  EXPECT_EQ(Layout, 60);
  // The title pads the codes to six digits, 1 becoming 000001, while the parameters carry them as
  // typed. With all seven boxes checked, the parameters hold just the scope and the range.
  EXPECT_EQ(Titulo, "Relação de Operação de Nota - Codigos de:000001 ate:000004");
  EXPECT_EQ(Parametros,
            (std::vector<std::string>{"FK_Empresas=1", "FK_GrupoEmpresas=1", "CodigoInicial=1", "CodigoFinal=4"}));
}

}  // namespace

// The production order of one phase over a real database, driven through its
// controls: a new order's defaults, the product's inputs and tools copied
// and replaced, the minimum quantity, the operations, the schedule's sums
// and dates, the quantity's question, the phase status and the order status
// it gives, and a posting's employees with their cost, intervals and names.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/producao/GeraOrdemProdPrazoEntrega.h"
#include "forms/producao/GeraOrdemProducao.h"
#include "forms/producao/SelEmissaoOrdemProducao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Unit UN; the single phase 41 MONTAGEM; MESA (variant 31, made in house, 30
// per operation, at least 50) of TAMPO ×1 and PE ×4 with the SAW; CADEIRA
// (34, made in house) of PE ×4 without tools; employees ANA 20,00/h and
// BRUNO 30,00/h; order 900 of 100 MESA with its phase 901 and one schedule row.
const std::vector<std::string> CadastroOP{
    "update EMPRESAS set FK_GRUPOEMPRESAS = 1 where PK = 1",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA) values (1, 1, 3, 2)",
    "insert into FASESPRODUCAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (41, 1, 1, 'MONTAGEM')",
    "insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, FK_FASEPRODUCAOUNICA, USAPROGRAMACAOPORFASE, MATERIAPRIMACLIENTE)"
    " values (1, 1, 41, 'N', 'N')",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA, FK_UNIDADEESTOQUE,"
    " QTDEPRODUZIDAPOROPERACAO, MINIMOPARAPRODUCAO) values (21, 1, 'P01', 'MESA', 'S', 'S', 5, 30, 50)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADEESTOQUE)"
    " values (22, 1, 'P02', 'TAMPO', 'S', 5)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_UNIDADEESTOQUE)"
    " values (23, 1, 'P03', 'PE', 'S', 5)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FABRICACAOPROPRIA, FK_UNIDADEESTOQUE)"
    " values (24, 1, 'P04', 'CADEIRA', 'S', 'S', 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'MESA', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 22, 'P02', 'TAMPO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (33, 23, 'P03', 'PE', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (34, 24, 'P04', 'CADEIRA', 'S')",
    "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE) values (51, 21, 32, 5, 1)",
    "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE) values (52, 21, 33, 5, 4)",
    "insert into COMPOSICAOPRODUTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADE) values (53, 24, 33, 5, 4)",
    "insert into FERRAMENTAS (PK, CODIGO, DESCRICAO, FK_EMPRESAS) values (61, 1, 'SERRA', 1)",
    "insert into FERRAMENTASPRODUTO (PK, FK_PRODUTOS, FK_FERRAMENTAS, OBSERVACAO) values (62, 21, 61, 'AFIAR')",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, VALORCUSTOHORA) values (71, 1, 1, 'ANA', 20)",
    "insert into FUNCIONARIOS (PK, FK_EMPRESAS, CODIGO, NOME, VALORCUSTOHORA) values (72, 1, 2, 'BRUNO', 30)",
    "insert into ORDEMPRODUCAO (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO, FK_GRADEPRODUTO, DESCRICAOPRODUTO, QUANTIDADE,"
    " FK_STATUSORDEMPRODUCAO, PRODUCAOINTERNA, MATERIAPRIMACLIENTE) values (900, 1, 90, '2026-03-02', 31, 'MESA', 100,"
    " 1, 'S', 'N')",
    "insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, FK_STATUSFASEPRODUCAO, CODIGO,"
    " QUANTIDADEOPERACOES, FATORCONVERSAO) values (901, 900, 41, 1, 1, 4, 1)",
    "insert into PROGRAMACAOPRODUCAO (PK, FK_FASESORDEMPRODUCAO, CODIGO, QUANTIDADEPREVISTA) values (902, 901, 1, 100)"};

// Each test gets a new fixture object, and SetUp inserts rows with fixed keys, so the session has
// to start without them. The tests work the form by control names and then check two places: the
// form's datasets for what is being edited, and the database, through Sessao.Valor, for what a
// save wrote.
class OrdemProducaoTela : public ::testing::Test {
protected:
  // The default argument gives gtest the constructor without arguments that it needs. Derived
  // fixtures can pass another transport up to Sessao, as OrdemProducaoTcp does through
  // OrdemPorFaseTela.
  explicit OrdemProducaoTela(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    Sessao.Executa(CadastroOP);
    KvAmbiente().PkGrupoEmpresas = 1;
    // Reloaded after the inserts, because CadastroOP has just created the company's
    // CONFIGURACAOLOJA row and its decimal places.
    RecarregaConfiguracaoLoja();
  }
  // The form is built by class name without an owner, so the returned pointer is what destroys it.
  // The record is opened before the form is shown. A failed opening is recorded by EXPECT_TRUE but
  // does not stop the test, and the form is still returned.
  std::unique_ptr<TTelaGenerica> Abre(int Chave) {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadOrdemProducao").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Nome) { Driver::Clica(ControleDoForm(Tela, Nome)); }
  // The tab chosen, as its click does.
  static void MostraPagina(TTelaGenerica& Tela, const std::string& Nome) {
    // The cast is to a reference, so a name that is not a tab sheet throws here instead of passing
    // a null page on.
    auto& Pagina = dynamic_cast<TTabSheet&>(ControleDoForm(Tela, Nome));
    Pagina.PageControl()->SetActivePage(&Pagina);
  }
  // Returns the texts that came up since the previous call and marks them as seen. With 3 texts in
  // the script and FVistas at 2, it returns the third, and a second call returns nothing. For this
  // reason the tests also call it alone, to drop messages they do not check before the next step
  // that they do.
  std::vector<std::string> Mensagens() {
    const std::vector<std::string> Todas = Roteiro.Textos();
    std::vector<std::string> Novas(Todas.begin() + static_cast<std::ptrdiff_t>(FVistas), Todas.end());
    FVistas = Todas.size();
    return Novas;
  }
  // The schedule rows' planned quantities, in order.
  static std::string Programacao(TTelaGenerica& Tela) {
    // Gives a text such as "1:60.000 2:40.000", code and quantity at three decimals. In the forms,
    // the rows are those of the current phase. The loop moves the form's own dataset to its end,
    // so the row that was current before the call is no longer so.
    TClientDataSet& P = *Tela.DataSetPorNome("cdsProgramacaoProducao");
    std::string Lista;
    for (P.First(); !P.Eof(); P.Next())
      Lista += (Lista.empty() ? "" : " ") + P.FieldByName("Codigo").AsString() + ":" +
               P.FieldByName("QuantidadePrevista").AsBCD().ComEscala(3).ParaTexto();
    return Lista;
  }
  // A schedule row of the open order changed to that quantity.
  static void AlteraProgramacao(TTelaGenerica& Tela, const std::string& Quantidade) {
    MostraPagina(Tela, "TabProgramacao");
    Clica(Tela, "BtnAlteraProgramacao");
    // The last argument names the control that the entry goes on to. The tests read the effects of
    // a typed value, such as a refusal or a recalculated quantity, right after this call.
    DigitaNoForm(Tela, "DBEDQuantidadePrevistaProgramacao", Quantidade, "DBEDDataPrevistaProgramacao");
    Clica(Tela, "BtnGravaProgramacao");
  }

  // Sessao is declared before the window driver and the message script, so it is destroyed after
  // them.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;

private:
  // How many of the script's texts Mensagens has already returned. It only moves forward, up to
  // the size of the script's list.
  size_t FVistas = 0;
};

// Compared with Mensagens instead of testing for empty, so that a failure prints the messages that
// were not expected.
const std::vector<std::string> NenhumaMensagemOP;

// A new order: today, open, in house, the single phase open; the product's
// inputs and tools copied, another product replacing them all; 49 under the
// minimum refused; 100 at 30 per operation makes 4 operations and one
// schedule row of 100; rows of 60 and 40 save, a third one is refused;
// saved, the order goes to its print dialog and a next new order starts.
TEST_F(OrdemProducaoTela, NovaOrdemDoProdutoComProgramacao) {
  // Key 0 stands for no saved order; the new one begins with BtnInclue.
  auto Tela = Abre(0);
  Clica(*Tela, "BtnInclue");
  // O and F refer to the form's live datasets, so the checks below see each later change without
  // fetching them again.
  TKvClientDataSet& O = Tela->DataSet();
  TClientDataSet& F = *Tela->DataSetPorNome("cdsFasesOrdemProducao");
  EXPECT_EQ(O.FieldByName("DataEmissao").AsDateTime(), Date());
  EXPECT_EQ(O.FieldByName("FK_StatusOrdemProducao").AsInteger(), 1);
  EXPECT_EQ(O.FieldByName("ProducaoInterna").AsString(), "S");
  EXPECT_EQ(O.FieldByName("MateriaPrimaCliente").AsString(), "N");
  EXPECT_EQ(F.FieldByName("Codigo").AsInteger(), 1);
  EXPECT_EQ(F.FieldByName("FK_FasesProducao").AsInteger(), 41);
  EXPECT_EQ(F.FieldByName("FK_StatusFaseProducao").AsInteger(), 1);
  // A typed code lets the last query find this order by CODIGO = 500, apart from the seeded order
  // of code 90.
  DigitaNoForm(*Tela, "DBEDCodigo", "500", "DBEDDataEmissao");
  // CADEIRA comes first because its contents differ: one input and no tool. When P01 follows, a
  // proper replacement leaves 2 inputs and 1 tool, while adding to the old ones would leave 3
  // inputs.
  DigitaNoForm(*Tela, "DBLCFK_GradeProduto", "P04", "DBEDQuantidade");
  TClientDataSet& C = *Tela->DataSetPorNome("cdsComposicaoOrdemProducao");
  TClientDataSet& T = *Tela->DataSetPorNome("cdsFerramentasOrdemProducao");
  EXPECT_EQ(C.RecordCount(), 1);
  EXPECT_EQ(T.RecordCount(), 0);
  EXPECT_EQ(O.FieldByName("DescricaoProduto").AsString(), "CADEIRA");
  DigitaNoForm(*Tela, "DBLCFK_GradeProduto", "P01", "DBEDQuantidade");
  ASSERT_EQ(C.RecordCount(), 2);
  // The count was asserted just before, so there is a first row to read. It is TAMPO, and it shows
  // that code, description and unit come along with the copied input.
  C.First();
  EXPECT_EQ(C.FieldByName("CodigoProduto").AsString() + " " + C.FieldByName("DescricaoProduto").AsString() + " " +
                C.FieldByName("CodigoUnidade").AsString(),
            "P02 TAMPO UN");
  ASSERT_EQ(T.RecordCount(), 1);
  EXPECT_EQ(T.FieldByName("Descricao").AsString() + " " + T.FieldByName("Observacao").AsString(), "SERRA AFIAR");
  EXPECT_EQ(Mensagens(), NenhumaMensagemOP);

  // 49 is the largest whole quantity under MESA's minimum of 50.
  DigitaNoForm(*Tela, "DBEDQuantidade", "49", "DBEDDataLimiteProducao");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Quantidade menor que o Mínimo de Produção do Produto."});
  DigitaNoForm(*Tela, "DBEDQuantidade", "100", "DBEDDataLimiteProducao");
  EXPECT_EQ(Mensagens(), NenhumaMensagemOP);
  // 100 units at 30 per operation is 3.33, which is rounded up to 4 operations.
  EXPECT_EQ(F.FieldByName("QuantidadeOperacoes").AsInteger(), 4);
  EXPECT_EQ(Programacao(*Tela), "1:100.000");
  // The last input is PE, 4 for each table, so the order needs 4 × 100 = 400.
  C.Last();
  EXPECT_EQ(C.FieldByName("CalcQuantidadeProducao").AsBCD().ComEscala(3).ParaTexto(), "400.000");

  // The single row of 100 goes down to 60, which leaves 40 to plan. The row included next takes
  // those 40 without anything being typed. With 60 + 40 = 100 planned, the next inclusion has
  // nothing left and is refused.
  AlteraProgramacao(*Tela, "60");
  Clica(*Tela, "BtnInclueProgramacao");
  Clica(*Tela, "BtnGravaProgramacao");
  EXPECT_EQ(Programacao(*Tela), "1:60.000 2:40.000");
  Clica(*Tela, "BtnInclueProgramacao");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"A Quantidade Prevista atingiu a Quantidade a ser Produzida."});
  // The saved order's print dialog shows it as the first and the last code.
  std::string Emissao;
  // Registered before the save, because the dialog is opened by it. The codes are copied into
  // Emissao while the dialog is open, since its controls cannot be read afterwards.
  Janelas.QuandoAbrir([&Emissao](TCustomForm& Dialogo) {
    auto& D = dynamic_cast<TSelEmissaoOrdemProducao&>(Dialogo);
    Emissao = Utf8::Apara(D.DbLCBCodigoInicial->LeText()) + " a " + Utf8::Apara(D.DbLCBCodigoFinal->LeText());
  });
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), NenhumaMensagemOP);
  // The highest code is the new order's 500, as the only other order has code 90.
  const std::string Codigo = Sessao.Valor("select max(CODIGO) from ORDEMPRODUCAO");
  EXPECT_EQ(Emissao, Codigo + " a " + Codigo);
  // The form has already left the saved order for a new one, so the saved values have to be read
  // from the database and no longer from O.
  EXPECT_EQ(O.State(), TDataSetState::dsInsert);
  // The parts are company, variant, phase code, phase, operations, number of inputs, number of
  // tools and the schedule. The quantities show the database's six decimals, not the three that
  // Programacao uses.
  EXPECT_EQ(Sessao.Valor("select O.FK_EMPRESAS || '/' || O.FK_GRADEPRODUTO || '/' || F.CODIGO || '/' ||"
                         " F.FK_FASESPRODUCAO || '/' || F.QUANTIDADEOPERACOES || '/' ||"
                         " (select count(*) from COMPOSICAOORDEMPRODUCAO C where C.FK_ORDEMPRODUCAO = O.PK) || '/' ||"
                         " (select count(*) from FERRAMENTASORDEMPRODUCAO T where T.FK_ORDEMPRODUCAO = O.PK) || '/' ||"
                         " (select list(P.QUANTIDADEPREVISTA, ' ') from PROGRAMACAOPRODUCAO P"
                         "   where P.FK_FASESORDEMPRODUCAO = F.PK)"
                         " from ORDEMPRODUCAO O join FASESORDEMPRODUCAO F on F.FK_ORDEMPRODUCAO = O.PK"
                         " where O.CODIGO = 500"),
            "1/31/1/41/4/2/1/60.000000 40.000000");
}

// The save refused while the schedule does not add up; a second row typed
// past what is left is cut to it; a forecast before the issue date or after
// the limit date refused.
TEST_F(OrdemProducaoTela, ProgramacaoRecusada) {
  auto Tela = Abre(900);
  Clica(*Tela, "BtnAltera");
  AlteraProgramacao(*Tela, "60");
  Clica(*Tela, "BtnInclueProgramacao");
  // The first row holds 60 of 100, so 40 are left. Typing 50 gives the message and the field is
  // cut to 40, not put back to what it was.
  DigitaNoForm(*Tela, "DBEDQuantidadePrevistaProgramacao", "50", "DBEDDataPrevistaProgramacao");
  EXPECT_EQ(Mensagens(),
            std::vector<std::string>{"A Quantidade Total Prevista é maior que a Quantidade a ser Produzida."});
  TClientDataSet& P = *Tela->DataSetPorNome("cdsProgramacaoProducao");
  EXPECT_EQ(P.FieldByName("QuantidadePrevista").AsBCD().ComEscala(3).ParaTexto(), "40.000");
  // 60 + 39.999 = 99.999, short by the smallest step at three decimals. The row itself can be
  // saved like this; the sum is compared with the order's quantity when the order is saved. The
  // comma is the decimal separator that the form takes.
  DigitaNoForm(*Tela, "DBEDQuantidadePrevistaProgramacao", "39,999", "DBEDDataPrevistaProgramacao");
  Clica(*Tela, "BtnGravaProgramacao");
  // Drops whatever the row's save had to say, so that the next check sees the order's refusal
  // alone.
  Mensagens();
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"A Quantidade Prevista difere da Quantidade a ser Produzida."});
  // Still the one seeded row: the refused save wrote nothing, and the second row exists only in
  // the form.
  EXPECT_EQ(Sessao.Valor("select count(*) from PROGRAMACAOPRODUCAO where FK_FASESORDEMPRODUCAO = 901"), "1");

  // With the seeded issue date of 2 March, this limit leaves 2 to 10 March 2026 for the forecast.
  // The cases below take the day before it, the day after it and a date inside it. Dates are typed
  // as day, month and year without separators.
  DigitaNoForm(*Tela, "DBEDDataLimiteProducao", "10032026", "DBEDQuantidade");
  const struct {
    const char* Data;
    const char* Mensagem;
  } Datas[] = {{"01032026", "A Data de Previsão de Produção não pode ser menor que a Data de Emissão."},
               {"11032026", "A Data Previsão de Produção não pode ser maior que a Data Limite de Produção."},
               {"05032026", nullptr}};
  // The row is put in edit once for all three dates. Each refused date is typed over by the next
  // case, and the accepted 5 March comes last so that it is the one saved.
  Clica(*Tela, "BtnAlteraProgramacao");
  for (const auto& D : Datas) {
    SCOPED_TRACE(D.Data);
    DigitaNoForm(*Tela, "DBEDDataPrevistaProgramacao", D.Data, "DBEDQuantidadePrevistaProgramacao");
    EXPECT_EQ(Mensagens(), D.Mensagem ? std::vector<std::string>{D.Mensagem} : NenhumaMensagemOP);
  }
  // Brings the sum back to 60 + 40 = 100, without which the order's save would be refused again.
  DigitaNoForm(*Tela, "DBEDQuantidadePrevistaProgramacao", "40", "DBEDDataPrevistaProgramacao");
  Clica(*Tela, "BtnGravaProgramacao");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), NenhumaMensagemOP);
  // The inner select sorts the rows because list() does not order them by itself.
  EXPECT_EQ(Sessao.Valor("select list(QUANTIDADEPREVISTA, ' ') from (select QUANTIDADEPREVISTA from"
                         " PROGRAMACAOPRODUCAO where FK_FASESORDEMPRODUCAO = 901 order by CODIGO)"),
            "60.000000 40.000000");
}

// Another quantity over schedule rows asks first: Não puts the quantity
// back with the rows, Sim leaves one row of the new quantity.
TEST_F(OrdemProducaoTela, QuantidadeComProgramacaoPergunta) {
  auto Tela = Abre(900);
  Clica(*Tela, "BtnAltera");
  // Two rows, 60 and 40, are set up so that keeping the schedule can be told from making it anew,
  // which gives a single row.
  AlteraProgramacao(*Tela, "60");
  Clica(*Tela, "BtnInclueProgramacao");
  Clica(*Tela, "BtnGravaProgramacao");
  Mensagens();
  // The answer is given to the script before the typing, because the question comes up while the
  // quantity is being entered.
  Roteiro.Responde("Não");
  DigitaNoForm(*Tela, "DBEDQuantidade", "120", "DBEDDataLimiteProducao");
  EXPECT_EQ(Mensagens(), std::vector<std::string>{"Ao alterar a Quantidade a ser Produzida as Programações serão "
                                                  "elimidas.\nConfirma alteração ?"});
  // After Não both sides have to be as before. A quantity of 120 over rows that sum to 100 would
  // be refused by the order's save.
  EXPECT_EQ(Tela->DataSet().FieldByName("Quantidade").AsBCD().ComEscala(3).ParaTexto(), "100.000");
  EXPECT_EQ(Programacao(*Tela), "1:60.000 2:40.000");
  // The same entry again, now confirmed: the rows of 60 and 40 give way to one row of 120.
  Roteiro.Responde("Sim");
  DigitaNoForm(*Tela, "DBEDQuantidade", "120", "DBEDDataLimiteProducao");
  // Drops the question that the second entry asked again, so that the check after the save counts
  // only the save's messages.
  Mensagens();
  EXPECT_EQ(Programacao(*Tela), "1:120.000");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), NenhumaMensagemOP);
  EXPECT_EQ(Sessao.Valor("select O.QUANTIDADE || '/' || (select list(P.QUANTIDADEPREVISTA) from PROGRAMACAOPRODUCAO P"
                         " where P.FK_FASESORDEMPRODUCAO = 901) from ORDEMPRODUCAO O where O.PK = 900"),
            "120.000000/120.000000");
}

// The phase status chosen gives the order's: 4 concluded, 5 cancelled, any other open.
TEST_F(OrdemProducaoTela, StatusDaFaseDaOStatusDaOrdem) {
  // The cases run one after another on the same order, each starting from the status the previous
  // one saved. Phase status 2 after 5 therefore also shows that a cancelled order goes back to
  // open, and that BtnAltera still works on a concluded or cancelled order.
  const struct { const char *Fase, *Ordem; } Casos[] = {{"4", "2"}, {"5", "3"}, {"2", "1"}, {"3", "1"}, {"1", "1"}};
  auto Tela = Abre(900);
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Fase);
    Clica(*Tela, "BtnAltera");
    DigitaNoForm(*Tela, "DBLCFK_StatusFaseProducaoFase", C.Fase, "DBEDQuantidade");
    Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Mensagens(), NenhumaMensagemOP);
    // Both statuses are read from the database, order first and phase second, such as "2/4" for a
    // concluded phase.
    EXPECT_EQ(Sessao.Valor("select O.FK_STATUSORDEMPRODUCAO || '/' || F.FK_STATUSFASEPRODUCAO from ORDEMPRODUCAO O"
                           " join FASESORDEMPRODUCAO F on F.FK_ORDEMPRODUCAO = O.PK where O.PK = 900"),
              std::string(C.Ordem) + "/" + C.Fase);
  }
}

// A posting's employees: 08:00 to 10:30 at 20,00 an hour costs 50,00; an
// end before the start, an interval from another's end and a date outside
// the posting refused; the names read "ANA / BRUNO" before and after the save.
TEST_F(OrdemProducaoTela, FuncionariosDoApontamento) {
  auto Tela = Abre(900);
  Clica(*Tela, "BtnAltera");
  MostraPagina(*Tela, "TabApontamento");
  Clica(*Tela, "BtnInclueApontamentos");
  // The posting is filled in completely before any employee is added, because a new employee row
  // takes its date and hours from it. Hours are typed as four digits, 0800 for 08:00.
  DigitaNoForm(*Tela, "DBEDDataInicioApontamentos", "05032026", "DBEDHoraInicioApontamentos");
  DigitaNoForm(*Tela, "DBEDHoraInicioApontamentos", "0800", "DBEDDataTerminoApontamentos");
  DigitaNoForm(*Tela, "DBEDDataTerminoApontamentos", "05032026", "DBEDHoraTerminoApontamentos");
  DigitaNoForm(*Tela, "DBEDHoraTerminoApontamentos", "1030", "DBEDQuantidadeProduzidaApontamentos");
  DigitaNoForm(*Tela, "DBEDQuantidadeProduzidaApontamentos", "10", "DBEDObservacaoApontamentos");
  EXPECT_EQ(Mensagens(), NenhumaMensagemOP);

  TClientDataSet& E = *Tela->DataSetPorNome("cdsFuncionariosApontamento");
  MostraPagina(*Tela, "TabFuncionariosResiduos");
  Clica(*Tela, "BtnInclueFuncionarios");
  DigitaNoForm(*Tela, "DBLCFK_FuncionariosFuncionarios", "1", "DBEDDataFuncionarios");
  // Only the employee was typed; the hours are those of the posting. The first five characters
  // leave the seconds out.
  EXPECT_EQ(
      E.FieldByName("HoraInicio").AsString().substr(0, 5) + " " + E.FieldByName("HoraTermino").AsString().substr(0, 5),
      "08:00 10:30");
  EXPECT_EQ(E.FieldByName("Data").AsDateTime(), EncodeDate(2026, 3, 5));
  // 08:00 to 10:30 is 2.5 hours, and 2.5 × 20 = 50.00.
  EXPECT_EQ(E.FieldByName("ValorCustoTotal").AsBCD().ComEscala(2).ParaTexto(), "50.00");
  Clica(*Tela, "BtnGravaFuncionarios");
  // Cancelling after the save does not undo ANA's row: she is still in the names read further
  // down, and her interval makes the second refusal below.
  Clica(*Tela, "BtnCancelaFuncionarios");
  EXPECT_EQ(Mensagens(), NenhumaMensagemOP);

  // 22:00 to 02:00 is refused, so an interval cannot run past midnight. 10:30 to 11:00 only
  // touches the end of ANA's 08:00 to 10:30 and is refused too. The last case keeps clear of those
  // hours, so that its date, a day after the posting, is the single reason left.
  const struct {
    const char *Data, *Inicio, *Termino, *Mensagem;
  } Recusas[] = {{"05032026", "2200", "0200", "Hora de término não pode ser inforior a hora de inicio."},
                 {"05032026", "1030", "1100", "Intervalo de apontamento já lançado."},
                 {"06032026", "1100", "1200", "Data de apontamento do funcionário fora do período apontado."}};
  for (const auto& R : Recusas) {
    SCOPED_TRACE(R.Mensagem);
    // Each case adds a new row for the same employee, ANA, because the rule on repeated intervals
    // looks at one employee. BRUNO later takes the same hours as hers without a refusal.
    Clica(*Tela, "BtnInclueFuncionarios");
    DigitaNoForm(*Tela, "DBLCFK_FuncionariosFuncionarios", "1", "DBEDDataFuncionarios");
    DigitaNoForm(*Tela, "DBEDDataFuncionarios", R.Data, "DBEDHoraInicioFuncionarios");
    DigitaNoForm(*Tela, "DBEDHoraInicioFuncionarios", R.Inicio, "DBEDHoraTerminoFuncionarios");
    DigitaNoForm(*Tela, "DBEDHoraTerminoFuncionarios", R.Termino, "DBEDDataFuncionarios");
    Clica(*Tela, "BtnGravaFuncionarios");
    EXPECT_EQ(Mensagens(), std::vector<std::string>{R.Mensagem});
    // The refused row is still being edited, so its cancel gets its confirmation ready in advance.
    // The text of that question is then dropped, and the next case starts with no messages
    // waiting.
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnCancelaFuncionarios");
    Mensagens();
  }
  // BRUNO's row keeps the posting's 08:00 to 10:30. At 30 an hour it costs 2.5 × 30 = 75.00, the
  // second value in the last query.
  Clica(*Tela, "BtnInclueFuncionarios");
  DigitaNoForm(*Tela, "DBLCFK_FuncionariosFuncionarios", "2", "DBEDDataFuncionarios");
  Clica(*Tela, "BtnGravaFuncionarios");
  Clica(*Tela, "BtnCancelaFuncionarios");
  EXPECT_EQ(Mensagens(), NenhumaMensagemOP);
  // The names are a calculated field of the posting, not of the employees' dataset, and join the
  // employees of the posting with a slash.
  TClientDataSet& A = *Tela->DataSetPorNome("cdsApontamentoProducao");
  EXPECT_EQ(A.FieldByName("CalcNomesFuncionarios").AsString(), "ANA / BRUNO");
  MostraPagina(*Tela, "TabApontamento");
  // The saves go from the inside out: employees, posting, then the order. It is the order's save
  // that sends them to the database.
  Clica(*Tela, "BtnGravaApontamentos");
  Clica(*Tela, "BtnCancelaApontamentos");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), NenhumaMensagemOP);
  // Read a second time because the save must not leave the calculated names empty or out of date.
  EXPECT_EQ(A.FieldByName("CalcNomesFuncionarios").AsString(), "ANA / BRUNO");
  EXPECT_EQ(Sessao.Valor("select list(F.VALORCUSTOTOTAL, ' ') from FUNCIONARIOSAPONTAMENTO F"
                         " join APONTAMENTOPRODUCAO A on A.PK = F.FK_APONTAMENTOPRODUCAO"
                         " where A.FK_FASESORDEMPRODUCAO = 901"),
            "50.00 75.00");
}

}  // namespace

namespace {

// The customer's raw material is refused for an order whose origins name two
// customers, and taken for one of a single customer; the origins read
// "Manual" without a document.
TEST_F(OrdemProducaoTela, MateriaPrimaDeUmSoCliente) {
  // This origin names a customer but no delivery and no invoice item, which is why it reads
  // "Manual".
  Sessao.Executa({"insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (81, 1, 1, 'ALFA', 'S')",
                  "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE) values (82, 1, 2, 'BETA', 'S')",
                  "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTIDADES, QUANTIDADE) values (900, 81, 60)"});
  // The order of the cases matters. The first runs with ALFA alone, and the second adds BETA's 40
  // to the 60 already there; that row would stay for any case placed after it.
  const struct {
    bool DoisClientes;
    const char* Marcado;
  } Casos[] = {{false, "S"}, {true, "N"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.DoisClientes);
    if (C.DoisClientes)
      Sessao.Executa({"insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTIDADES, QUANTIDADE) values (900, 82, 40)"});
    auto Tela = Abre(900);
    TClientDataSet& O = *Tela->DataSetPorNome("cdsOrigemProducao");
    O.First();
    EXPECT_EQ(O.FieldByName("CalcOrigem").AsString(), "Manual");
    Clica(*Tela, "BtnAltera");
    // The space bar toggles the focused check box, and moving the focus away ends the entry. The
    // message and the field's value are read after that.
    Tela->FocusControl(&ControleDoForm(*Tela, "DBCKMateriaPrimaCliente"));
    Driver::Pressiona(Teclas::VK_SPACE);
    Tela->FocusControl(&ControleDoForm(*Tela, "DBEDObservacao"));
    EXPECT_EQ(Mensagens(), C.DoisClientes
                               ? std::vector<std::string>{"Somente poderá ser utilizada a matéria prima do "
                                                          "estoque cliente se a ordem de produção referir-se "
                                                          "a apenas um cliente"}
                               : NenhumaMensagemOP);
    EXPECT_EQ(Tela->DataSet().FieldByName("MateriaPrimaCliente").AsString(), C.Marcado);
    Roteiro.Responde("Sim");
    // The order is given up, so the "S" of the first case is not saved. Otherwise the space bar in
    // the second case would clear the box instead of marking it.
    Clica(*Tela, "BtnCancela");
    Mensagens();
  }
}

}  // namespace

namespace {

// Sales order 700 of ALFA open (orders need no approval), item 1 of MESA in
// boxes of 12 with deliveries of 5 boxes on 20/03/2026 and 3 boxes on
// 27/03/2026; incoming invoice 300 of BETA with items 4 and 5 of MESA, 6
// already in production by order 900.
const std::vector<std::string> DocumentosOP{
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FORNECEDOR) values (81, 1, 1, 'ALFA', 'S', 'N')",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FORNECEDOR) values (82, 1, 2, 'BETA', 'N', 'S')",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (6, 1, 'CX', 'CAIXA')",
    "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
    " values (1, 21, 6, 12, 'M')",
    "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO, FK_SITUACAOPEDIDO)"
    " values (700, 1, 81, 700, '2026-03-02', 1)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE,"
    " DESCRICAOPRODUTO) values (701, 700, 1, 31, 6, 8, 'MESA')",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
    " values (711, 701, 1, '2026-03-20', 5)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
    " values (712, 701, 2, '2026-03-27', 3)",
    "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO, DATALANCAMENTO)"
    " values (300, 1, 82, 300, '2026-03-05', '2026-03-06')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADEITEM,"
    " DESCRICAOPRODUTO) values (304, 300, 4, 31, 5, 7, 'MESA')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADEITEM,"
    " DESCRICAOPRODUTO) values (305, 300, 5, 31, 5, 9, 'MESA')",
    "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, QUANTIDADEITEM,"
    " DESCRICAOPRODUTO) values (306, 300, 6, 31, 5, 2, 'MESA')",
    "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ITENSNOTAENTRADA, FK_ENTIDADES, QUANTIDADE) values (900, 306, 82, 2)"};

// Adds the sales order and the incoming invoice to the base registration. Gera runs one item of
// the "Gera OP" menu through its dialog, and Geradas then reads from the database what that
// produced.
class GeraOrdemProducaoTela : public OrdemProducaoTela {
protected:
  void SetUp() override {
    // The base rows go in first because the documents refer to its product 21, variant 31, unit 5
    // and order 900.
    OrdemProducaoTela::SetUp();
    Sessao.Executa(DocumentosOP);
  }
  // The dialog of the "Gera OP" item filled as typed (control, text; empty: left empty) and confirmed.
  void Gera(TTelaGenerica& Tela, const char* Item, std::vector<std::pair<std::string, std::string>> Digitados) {
    // The handler is set before the menu item is chosen, because the dialog is opened, filled and
    // confirmed during that choice. Digitados is captured by value, so the handler has its own
    // copy of the list.
    Janelas.QuandoAbrir([this, Digitados](TCustomForm& Dialogo) {
      // Each entry needs a different control to go on to: the first goes on to the last one, and
      // the others go back to the first. The list therefore needs at least two controls. For a
      // sales order, typing the order goes on to the item, and typing the item goes back to the
      // order.
      for (const auto& [Nome, Texto] : Digitados)
        DigitaNoForm(Dialogo, Nome, Texto,
                     Nome == Digitados.front().first ? Digitados.back().first : Digitados.front().first);
      // Confirming opens a second, waiting window that works from a timer. This handler has to be
      // in place before the click, and it fires the timer directly instead of letting time pass.
      Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      Driver::Clica(ControleDoForm(Dialogo, "BtnConfirma"));
    });
    Clica(Tela, "BtnGeraOP");
    // This ASSERT leaves Gera alone, not the test that called it; the test goes on with its own
    // checks and has the failure recorded.
    ASSERT_TRUE(Driver::EscolheMenu(Tela, Item));
  }
  // The orders made from the documents: quantity, limit date, material of the customer and origins.
  std::string Geradas() {
    // The orders come in the order of their keys, without the seeded 900. One reads "60.000000
    // 2026-03-20 N 711/81/60.000000": quantity, limit date, customer's material, then document,
    // customer and quantity of each origin. The coalesce calls are needed because a null in a
    // concatenation would make the whole text null.
    return Sessao.Valor(
        "select list(X, ' | ') from (select O.QUANTIDADE || ' ' || coalesce(O.DATALIMITEPRODUCAO, '-') || ' ' ||"
        " O.MATERIAPRIMACLIENTE || ' ' || (select list(coalesce(R.FK_ENTREGAPEDIDOVENDA, R.FK_ITENSNOTAENTRADA) || '/' ||"
        " R.FK_ENTIDADES || '/' || R.QUANTIDADE) from ORIGEMPRODUCAO R where R.FK_ORDEMPRODUCAO = O.PK) as X"
        " from ORDEMPRODUCAO O where O.PK <> 900 order by O.PK)");
  }
};

// By the sales order item: one order per delivery in the stock unit by its
// date, the form on the last; the item is then no longer offered. By the
// incoming invoice: one order per item not yet in production, of the
// sender's material, by the entry date.
TEST_F(GeraOrdemProducaoTela, PeloItemDoPedidoEPelaNotaDeEntrada) {
  auto Tela = Abre(900);
  // Checked while browsing, so that the disabled button at the end of the test is known to come
  // from the edit mode.
  EXPECT_TRUE(ControleDoForm(*Tela, "BtnGeraOP").Enabled());
  // The item is in boxes of 12: the delivery of 5 gives 5 × 12 = 60 units, and the one of 3 gives
  // 36. The second order is below MESA's minimum of 50, which does not stop this way of making
  // orders.
  Gera(*Tela, "imGerarPorItemPedido", {{"DBLCFK_PedidoVenda", "700"}, {"DBLCFK_ItensPedidoVenda", "1"}});
  EXPECT_EQ(Geradas(), "60.000000 2026-03-20 N 711/81/60.000000 | 36.000000 2026-03-27 N 712/81/36.000000");
  // The form leaves order 900 for the last one made, the 36 units of the second delivery.
  EXPECT_EQ(Tela->DataSet().FieldByName("Quantidade").AsBCD().ComEscala(0).ParaTexto(), "36");
  Mensagens();

  // With the item left empty, the whole invoice is taken. Item 306 has its 2 units already in
  // order 900 and is skipped, leaving 304 with 7 and 305 with 9. Their limit date is the entry
  // date, 6 March, not the issue date of 5 March, and their origin is the sender 82.
  Gera(*Tela, "imGerarPorNotaEntrada",
       {{"DBLCFK_Entidades", "2"}, {"DBLCFK_NotaFiscalEntrada", "300"}, {"DBLCFK_ItensNotaEntrada", ""}});
  EXPECT_EQ(Geradas(),
            "60.000000 2026-03-20 N 711/81/60.000000 | 36.000000 2026-03-27 N 712/81/36.000000 | "
            "7.000000 2026-03-06 S 304/82/7.000000 | 9.000000 2026-03-06 S 305/82/9.000000");
  Mensagens();

  Clica(*Tela, "BtnAltera");
  EXPECT_FALSE(ControleDoForm(*Tela, "BtnGeraOP").Enabled());
}

// One item of the invoice chosen: only its order is made; all of them then
// make the one item left.
TEST_F(GeraOrdemProducaoTela, PelaNotaDeEntradaUmItemEscolhido) {
  auto Tela = Abre(900);
  // Item code 5 is the row 305 with 9 units; item 4, the row 304, must stay available.
  Gera(*Tela, "imGerarPorNotaEntrada",
       {{"DBLCFK_Entidades", "2"}, {"DBLCFK_NotaFiscalEntrada", "300"}, {"DBLCFK_ItensNotaEntrada", "5"}});
  EXPECT_EQ(Geradas(), "9.000000 2026-03-06 S 305/82/9.000000");
  Mensagens();
  // An empty item now finds only 304: 305 was taken by the step above and 306 by order 900. The
  // result lists 9 before 7 because it follows the order of creation, not the item codes.
  Gera(*Tela, "imGerarPorNotaEntrada",
       {{"DBLCFK_Entidades", "2"}, {"DBLCFK_NotaFiscalEntrada", "300"}, {"DBLCFK_ItensNotaEntrada", ""}});
  EXPECT_EQ(Geradas(), "9.000000 2026-03-06 S 305/82/9.000000 | 7.000000 2026-03-06 S 304/82/7.000000");
}

}  // namespace

namespace {

// Another order's input line of a phase, made in house, gets its order of
// the line's quantity times the order's, by its limit date; the line is then
// no longer offered.
TEST_F(GeraOrdemProducaoTela, SubOrdemDaComposicao) {
  // Order 900 is seeded without a limit date, so it gets one here for the new order to take over.
  // The input line is of CADEIRA, which is made in house, and asks for 2 per unit.
  Sessao.Executa({"update ORDEMPRODUCAO set DATALIMITEPRODUCAO = '2026-04-10' where PK = 900",
                  "insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO,"
                  " FK_UNIDADEMEDIDA, CODIGOITEM, QUANTIDADE, DESCRICAOPRODUTO) values (950, 900, 901, 34, 5, 1, 2,"
                  " 'CADEIRA')"});
  // This only prepares the answers for the next dialog and opens nothing itself. It has to be
  // called before each opening. Nothing is typed, since the order and the line are given as
  // arguments by the calls below.
  const auto Confirma = [this] {
    Janelas.QuandoAbrir([this](TCustomForm& Dialogo) {
      Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      Driver::Clica(ControleDoForm(Dialogo, "BtnConfirma"));
    });
  };
  Confirma();
  const int Sub = AbreGeraOPPorComposicaoOutraOP(nullptr, 900, 950);
  ASSERT_NE(Sub, 0);
  EXPECT_EQ(Sessao.Valor("select FK_COMPOSICAOORDEMPRODUCAO || ' ' || FK_GRADEPRODUTO || ' ' || QUANTIDADE || ' ' ||"
                         " DATALIMITEPRODUCAO from ORDEMPRODUCAO where PK = " +
                         std::to_string(Sub)),
            "950 34 200.000000 2026-04-10");
  auto Tela = Abre(Sub);
  // The form shows the parent order by its code 90, not by its key 900.
  EXPECT_EQ(Tela->DataSet().FieldByName("CodigoOPOrgem").AsString(), "90");
  // The dialog is confirmed a second time over the same line. The result is 0 and the count stays
  // at 1, so repeating the routine does not produce a second order.
  Confirma();
  EXPECT_EQ(AbreGeraOPPorComposicaoOutraOP(nullptr, 900, 950), 0);
  EXPECT_EQ(Sessao.Valor("select count(*) from ORDEMPRODUCAO where FK_COMPOSICAOORDEMPRODUCAO = 950"), "1");
}

}  // namespace

namespace {

// Deliveries of MESA still to plan, by date: 711 (5 boxes, 60 units), 712
// (3 boxes, 36), 721 (100 units, 40 in production), 723 (30) and 724 (20);
// 722 (100, all of it in production) is no longer offered. Marking takes the
// pending quantity, a changed one is lost on unmarking; nothing marked keeps
// the dialog; 723 and 724 make one order of 50 with their two origins and
// one schedule row of 50, put in production; saved, it goes to its print
// dialog and stays shown instead of a next new order.
TEST_F(GeraOrdemProducaoTela, PelosPrazosDeEntrega) {
  // Item 702 is in the stock unit, so its four deliveries, 100 + 100 + 30 + 20 = 250, need no
  // conversion. The two origins link part of 721 and the whole of 722 to order 900, leaving 60 and
  // 0 units pending.
  Sessao.Executa(
      {"insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE,"
       " DESCRICAOPRODUTO) values (702, 700, 2, 31, 5, 250, 'MESA')",
       "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
       " values (721, 702, 1, '2026-04-01', 100)",
       "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
       " values (722, 702, 2, '2026-04-02', 100)",
       "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
       " values (723, 702, 3, '2026-04-03', 30)",
       "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
       " values (724, 702, 4, '2026-04-04', 20)",
       "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, FK_ENTIDADES, QUANTIDADE)"
       " values (900, 721, 81, 40)",
       "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, FK_ENTIDADES, QUANTIDADE)"
       " values (900, 722, 81, 100)"});
  auto Tela = Abre(900);
  // The handler writes to these locals by reference. That works because it runs during
  // EscolheMenu, while the test is still waiting there.
  std::string Oferecidas;
  std::vector<std::string> Marcacoes;
  bool FicouAberto = false;
  Janelas.QuandoAbrir([&](TCustomForm& Dialogo) {
    DigitaNoForm(Dialogo, "DBLCBProduto", "P01", "EdEntregaInicial");
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Driver::Clica(ControleDoForm(Dialogo, "BtnPesquisa"));
    auto& G = dynamic_cast<TGeraOrdemProdPrazoEntrega&>(Dialogo);
    TClientDataSet& E = G.cdsEntregasProgramadas;
    // Each row is written as the delivery's key and its pending quantity in units, such as 721:60
    // for 100 less the 40 in production.
    for (E.First(); !E.Eof(); E.Next())
      Oferecidas += (Oferecidas.empty() ? "" : " ") + E.FieldByName("PK").AsString() + ":" +
                    E.FieldByName("QUANTIDADE").AsBCD().ComEscala(0).ParaTexto();
    // Confirmed with no row marked. The modal result stays mrNone, so the dialog remains open and
    // the steps below go on in it.
    Driver::Clica(ControleDoForm(Dialogo, "BtnConfirma"));
    FicouAberto = Dialogo.ModalResult() == mrNone;
    // The mark and the quantity of the current row together: "X60" is marked with 60, " 0" is
    // unmarked.
    const auto Linha = [&] {
      return E.FieldByName("CalcMarcado").AsString() + E.FieldByName("CalcQtdeParaGerar").AsString();
    };
    // The loop above ended past the last row. First and two Next calls reach the third one,
    // delivery 721, whose pending 60 differs from its planned 100.
    E.First();
    E.Next();
    E.Next();
    Dialogo.FocusControl(G.DBGEntregas);
    Driver::Pressiona(Teclas::VK_SPACE);
    Marcacoes.push_back(Linha());
    // Enter on a marked row asks for another quantity in a small form, so its handler has to be
    // ready before the key is pressed.
    Janelas.QuandoAbrir([](TCustomForm& Valor) {
      DigitaNoForm(Valor, "EdValor", "10", "BtnConfirma");
      Driver::Clica(ControleDoForm(Valor, "BtnConfirma"));
    });
    Driver::Pressiona(Teclas::VK_RETURN);
    Marcacoes.push_back(Linha());
    // Unmarking clears the typed 10, and marking again gives the pending 60, not the 10. The last
    // press leaves 721 unmarked, so that only 723 and 724 go into the order.
    Driver::Pressiona(Teclas::VK_SPACE);
    Marcacoes.push_back(Linha());
    Driver::Pressiona(Teclas::VK_SPACE);
    Marcacoes.push_back(Linha());
    Driver::Pressiona(Teclas::VK_SPACE);
    E.Next();
    Driver::Pressiona(Teclas::VK_SPACE);
    E.Next();
    Driver::Pressiona(Teclas::VK_SPACE);
    // Leads to the phase status 2 in the last query, while the order's own status remains 1.
    Driver::Clica(*G.CkColocaEmProducao);
    Driver::Clica(ControleDoForm(Dialogo, "BtnConfirma"));
  });
  Clica(*Tela, "BtnGeraOP");
  ASSERT_TRUE(Driver::EscolheMenu(*Tela, "imGerarPorPrazosEntrega"));
  EXPECT_EQ(Oferecidas, "711:60 712:36 721:60 723:30 724:20");
  EXPECT_TRUE(FicouAberto);
  EXPECT_EQ(Marcacoes, (std::vector<std::string>{"X60", "X10", " 0", "X60"}));
  TKvClientDataSet& O = Tela->DataSet();
  // Unlike the other menu items, this one writes no order by itself: the form is left on a new,
  // unsaved one, which BtnGrava saves further down.
  ASSERT_EQ(O.State(), TDataSetState::dsInsert);
  // The two marked deliveries add up to 30 + 20 = 50, which just reaches MESA's minimum.
  EXPECT_EQ(O.FieldByName("Quantidade").AsBCD().ComEscala(0).ParaTexto(), "50");
  EXPECT_EQ(Programacao(*Tela), "1:50.000");
  EXPECT_EQ(Tela->DataSetPorNome("cdsComposicaoOrdemProducao")->RecordCount(), 2);
  DigitaNoForm(*Tela, "DBEDCodigo", "501", "DBEDDataEmissao");
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), NenhumaMensagemOP);
  // The form stays on the saved order 501. In NovaOrdemDoProdutoComProgramacao the same button
  // leaves it in insertion.
  EXPECT_EQ(O.State(), TDataSetState::dsBrowse);
  EXPECT_EQ(O.FieldByName("Codigo").AsInteger(), 501);
  Clica(*Tela, "BtnImprime");
  EXPECT_EQ(Mensagens(), NenhumaMensagemOP);
  // The parts are quantity, order status, phase status, origins and schedule. Each delivery keeps
  // its own origin of 30 and 20, although they share one schedule row of 50.
  EXPECT_EQ(
      Sessao.Valor("select O.QUANTIDADE || ' ' || O.FK_STATUSORDEMPRODUCAO || ' ' || F.FK_STATUSFASEPRODUCAO || ' ' ||"
                   " (select list(R.FK_ENTREGAPEDIDOVENDA || '/' || R.QUANTIDADE) from ORIGEMPRODUCAO R"
                   " where R.FK_ORDEMPRODUCAO = O.PK) || ' ' || (select list(P.QUANTIDADEPREVISTA)"
                   " from PROGRAMACAOPRODUCAO P where P.FK_FASESORDEMPRODUCAO = F.PK)"
                   " from ORDEMPRODUCAO O join FASESORDEMPRODUCAO F on F.FK_ORDEMPRODUCAO = O.PK"
                   " where O.CODIGO = 501"),
      "50.000000 1 2 723/30.000000,724/20.000000 50.000000");
}

}  // namespace

namespace {

// A delivery of 10 boxes of MESA (120 units) with 60 linked offers 60; the
// customer GAMA and the product CADEIRA, whose only delivery is all linked,
// are offered by neither lookup.
TEST_F(GeraOrdemProducaoTela, EntregaTodaVinculadaSaiDosLookups) {
  // Delivery 733 is in boxes but its link is in units, so it has to be converted before the
  // subtraction: 10 × 12 - 60 = 60. GAMA's delivery 742 has 100 planned and 100 linked, and it is
  // the only one of that customer and of CADEIRA.
  Sessao.Executa(
      {"insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FORNECEDOR)"
       " values (83, 1, 3, 'GAMA', 'S', 'N')",
       "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE,"
       " DESCRICAOPRODUTO) values (703, 700, 3, 31, 6, 10, 'MESA')",
       "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
       " values (733, 703, 1, '2026-04-10', 10)",
       "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, FK_ENTIDADES, QUANTIDADE)"
       " values (900, 733, 81, 60)",
       "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, DATAEMISSAO, FK_SITUACAOPEDIDO)"
       " values (740, 1, 83, 740, '2026-03-02', 1)",
       "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE,"
       " DESCRICAOPRODUTO) values (741, 740, 1, 34, 5, 100, 'CADEIRA')",
       "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
       " values (742, 741, 1, '2026-04-11', 100)",
       "insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, FK_ENTIDADES, QUANTIDADE)"
       " values (900, 742, 83, 100)"});
  // Opens the lookup's list with its button, as a user would, and collects the codes it shows.
  // Escape closes the list before the caller goes on to the next control.
  const auto Listados = [](TCustomForm& Dialogo, TKvDbLookupComboBox& Lookup) {
    Dialogo.FocusControl(Lookup.Edit());
    Driver::Clica(*Lookup.BotaoConsulta());
    std::string Codigos;
    for (Lookup.Dados().First(); !Lookup.Dados().Eof(); Lookup.Dados().Next())
      Codigos += (Codigos.empty() ? "" : " ") + Lookup.Dados().FieldByName(Lookup.KeyFieldDisplay()).AsString();
    Driver::Pressiona(Teclas::VK_ESCAPE);
    return Codigos;
  };
  std::string Clientes, Produtos, Oferecidas;
  Janelas.QuandoAbrir([&](TCustomForm& Dialogo) {
    auto& G = dynamic_cast<TGeraOrdemProdPrazoEntrega&>(Dialogo);
    // Both lists are read before a product is typed, so the product typed afterwards has no part
    // in what they show.
    Clientes = Listados(Dialogo, *G.DBLCBCliente);
    Produtos = Listados(Dialogo, *G.DBLCBProduto);
    DigitaNoForm(Dialogo, "DBLCBProduto", "P01", "EdEntregaInicial");
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Driver::Clica(ControleDoForm(Dialogo, "BtnPesquisa"));
    TClientDataSet& E = G.cdsEntregasProgramadas;
    for (E.First(); !E.Eof(); E.Next())
      Oferecidas += (Oferecidas.empty() ? "" : " ") + E.FieldByName("PK").AsString() + ":" +
                    E.FieldByName("QUANTIDADE").AsBCD().ComEscala(0).ParaTexto();
    // Leaves the dialog without confirming, which is why the call below returns false.
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  // The form made by Abre is a temporary that lives until this whole expression ends, so its
  // dataset stays valid while the dialog uses it.
  EXPECT_FALSE(AbreGeraOrdemProdPrazoEntrega(nullptr, *Abre(900)->DataSetPorNome("cdsItensProgramacao")));
  // Only ALFA, code 1, still has something to plan; GAMA's code 3 is missing.
  EXPECT_EQ(Clientes, "1");
  EXPECT_EQ(Produtos, "P01");
  EXPECT_EQ(Oferecidas, "711:60 712:36 733:60");
}

}  // namespace

namespace {

// The company schedules by phase; MESA has CORTE (1), MONTAGEM (2, factor
// 0,5) and PINTURA (3, factor 4) registered.
class OrdemPorFaseTela : public OrdemProducaoTela {
protected:
  // Passes the transport on, so that a derived fixture can run the same registration over the
  // server.
  explicit OrdemPorFaseTela(TTransporte Transporte = TTransporte::Padrao) : OrdemProducaoTela(Transporte) {}
  void SetUp() override {
    OrdemProducaoTela::SetUp();
    // The product's own codes set the sequence of the phases: MONTAGEM has code 1 in the general
    // registration but comes second for MESA.
    Sessao.Executa(
        {"update CONFIGURACAOPCP set USAPROGRAMACAOPORFASE = 'S'",
         "insert into FASESPRODUCAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (42, 1, 2, 'CORTE')",
         "insert into FASESPRODUCAO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO) values (43, 1, 3, 'PINTURA')",
         "insert into FASESPRODUCAOPRODUTO (PK, FK_PRODUTOS, FK_FASESPRODUCAO, CODIGO, TEMPOSETUP, PRODUCAOHORA,"
         " FATORCONVERSAO) values (91, 21, 42, 1, '00:15', 20, 1)",
         "insert into FASESPRODUCAOPRODUTO (PK, FK_PRODUTOS, FK_FASESPRODUCAO, CODIGO, TEMPOSETUP, PRODUCAOHORA,"
         " FATORCONVERSAO) values (92, 21, 41, 2, '00:30', 12, 0.5)",
         "insert into FASESPRODUCAOPRODUTO (PK, FK_PRODUTOS, FK_FASESPRODUCAO, CODIGO, TEMPOSETUP, PRODUCAOHORA,"
         " FATORCONVERSAO) values (93, 21, 43, 3, '01:00', 5, 4)"});
    // The base has already loaded the configuration, but before the update above set
    // USAPROGRAMACAOPORFASE to 'S', so it is loaded again.
    RecarregaConfiguracaoLoja();
  }
  // Does what Abre does, but with the form of scheduled phases.
  std::unique_ptr<TTelaGenerica> AbrePorFase(int Chave) {
    std::unique_ptr<TTelaGenerica> Tela(TelaDaClasse("TCadOPProgramacaoFases").Fabrica(nullptr));
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  // Code, description, setup, hourly production, factor and the phase's quantity of every phase.
  static std::string Fases(TTelaGenerica& Tela) {
    // Gives for each phase a text such as "3 PINTURA 01:00 5 4.0 25". The loop leaves the dataset
    // at its end, so a test that wants the schedule of a given phase has to move to that phase
    // first.
    TClientDataSet& F = *Tela.DataSetPorNome("cdsFasesOrdemProducao");
    std::string Lista;
    for (F.First(); !F.Eof(); F.Next())
      Lista += (Lista.empty() ? "" : " | ") + F.FieldByName("Codigo").AsString() + " " +
               F.FieldByName("Descricao").AsString() + " " + F.FieldByName("TempoSetup").AsString().substr(0, 5) + " " +
               F.FieldByName("ProducaoHora").AsBCD().ComEscala(0).ParaTexto() + " " +
               F.FieldByName("FatorConversao").AsBCD().ComEscala(1).ParaTexto() + " " +
               F.FieldByName("CalcQuantidadeFase").AsBCD().ComEscala(0).ParaTexto();
    return Lista;
  }
};

// The main menu's routine opens the phase form when the company schedules by phase.
TEST_F(OrdemPorFaseTela, RotinaAbreAProgramacaoPorFase) {
  std::string Aberta;
  // The routine creates the form itself, so its class name is noted from inside the handler.
  Janelas.QuandoAbrir([&Aberta](TCustomForm& F) { Aberta = F.Classe().Nome(); });
  AbreRotinaNomeada("AbreCadOrdemProducao", nullptr, 0);
  EXPECT_EQ(Aberta, "TCadOPProgramacaoFases");
}

// The product's registered phases become the order's, with their setup,
// hourly production and factors, the phase's quantity by its factor (0,5
// counting as 1); a product without phases gets one phase of code 1. A
// second phase planned at 50 saves while the first one, planned at 100, is
// the current phase.
TEST_F(OrdemPorFaseTela, FasesDoProdutoEProgramacaoDaFaseAtual) {
  auto Tela = AbrePorFase(0);
  Clica(*Tela, "BtnInclue");
  DigitaNoForm(*Tela, "DBEDCodigo", "600", "DBEDDataEmissao");
  // CADEIRA has no registered phases and gets a single one. When P01 is chosen next, that phase is
  // replaced by the three of MESA.
  DigitaNoForm(*Tela, "DBLCFK_GradeProduto", "P04", "DBEDQuantidade");
  EXPECT_EQ(Tela->DataSetPorNome("cdsFasesOrdemProducao")->RecordCount(), 1);
  EXPECT_EQ(Tela->DataSetPorNome("cdsFasesOrdemProducao")->FieldByName("Codigo").AsString(), "1");
  DigitaNoForm(*Tela, "DBLCFK_GradeProduto", "P01", "DBEDQuantidade");
  DigitaNoForm(*Tela, "DBEDQuantidade", "100", "DBEDDataLimiteProducao");
  // The quantity is divided by the factor: 100 / 1 = 100 for CORTE and 100 / 4 = 25 for PINTURA.
  // MONTAGEM's 0.5 would double it to 200, but counts as 1 and gives 100.
  EXPECT_EQ(Fases(*Tela), "1 CORTE 00:15 20 1.0 100 | 2 MONTAGEM 00:30 12 0.5 100 | 3 PINTURA 01:00 5 4.0 25");
  EXPECT_EQ(Tela->DataSetPorNome("cdsComposicaoOrdemProducao")->RecordCount(), 2);
  TClientDataSet& F = *Tela->DataSetPorNome("cdsFasesOrdemProducao");
  MostraPagina(*Tela, "TabProgramacao");
  // Fases left the dataset at its last phase. The schedule shown is that of the current phase, so
  // the first one has to be current before its row of 100 can be read.
  F.First();
  EXPECT_EQ(Programacao(*Tela), "1:100.000");
  MostraPagina(*Tela, "TabFases");
  // Moves on to MONTAGEM, which has no schedule rows yet, and puts it in edit before the row is
  // added.
  Clica(*Tela, "BtnPosteriorFases");
  Clica(*Tela, "BtnAlteraFases");
  MostraPagina(*Tela, "TabProgramacao");
  Clica(*Tela, "BtnInclueProgramacao");
  DigitaNoForm(*Tela, "DBEDQuantidadePrevistaProgramacao", "50", "DBEDDataPrevistaProgramacao");
  MostraPagina(*Tela, "TabFases");
  // An answer is left ready for the phase's save, as only 50 of its 100 are planned. Any text from
  // it is dropped before the order is saved.
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnGravaFases");
  EXPECT_EQ(Programacao(*Tela), "1:50.000");
  Clica(*Tela, "BtnPrimeiroFases");
  Mensagens();
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), NenhumaMensagemOP);
  // Phase 3 was given no rows, so its list is null and the coalesce writes "-"; without it, that
  // null would take the phase out of the result. The inner select sorts the phases by code.
  EXPECT_EQ(Sessao.Valor("select list(F.CODIGO || ':' || coalesce((select list(P.QUANTIDADEPREVISTA)"
                         " from PROGRAMACAOPRODUCAO P where P.FK_FASESORDEMPRODUCAO = F.PK), '-'), ' ')"
                         " from (select F.* from FASESORDEMPRODUCAO F join ORDEMPRODUCAO O on O.PK = F.FK_ORDEMPRODUCAO"
                         " where O.CODIGO = 600 order by F.CODIGO) F"),
            "1:100.000000 2:50.000000 3:-");
}

}  // namespace

namespace {

// An order the database generated opens in both forms with its phase,
// schedule, inputs and tools, and saves unchanged.
TEST_F(GeraOrdemProducaoTela, GeradaAbreEGravaNasDuasTelas) {
  // Gives MESA one registered phase, so the generated orders are expected with exactly one phase
  // in both forms.
  Sessao.Executa(
      {"insert into FASESPRODUCAOPRODUTO (PK, FK_PRODUTOS, FK_FASESPRODUCAO, CODIGO, PRODUCAOHORA,"
       " FATORCONVERSAO) values (91, 21, 41, 1, 20, 1)"});
  // Counts the rows of whole tables, not just those of one order, so that a row added or lost
  // anywhere by a save changes the text.
  const std::string Conteudo =
      "select count(*) || ' ' || (select count(*) from FASESORDEMPRODUCAO) || ' ' ||"
      " (select count(*) from PROGRAMACAOPRODUCAO) || ' ' || (select count(*) from COMPOSICAOORDEMPRODUCAO) || ' ' ||"
      " (select count(*) from FERRAMENTASORDEMPRODUCAO) || ' ' || (select count(*) from ORIGEMPRODUCAO) || ' ' ||"
      " (select list(QUANTIDADEPREVISTA) from PROGRAMACAOPRODUCAO P join FASESORDEMPRODUCAO F"
      "   on F.PK = P.FK_FASESORDEMPRODUCAO where F.FK_ORDEMPRODUCAO <> 900) from ORDEMPRODUCAO";
  auto Tela = Abre(900);
  Gera(*Tela, "imGerarPorItemPedido", {{"DBLCFK_PedidoVenda", "700"}, {"DBLCFK_ItensPedidoVenda", "1"}});
  Mensagens();
  // The highest key is the last order generated, the one of 36 units.
  const int Gerada = std::stoi(Sessao.Valor("select max(PK) from ORDEMPRODUCAO where PK <> 900"));
  const std::string Antes = Sessao.Valor(Conteudo);
  // Orders, phases and schedule rows are 3 each: the seeded one and two generated. The inputs are
  // 2 × 2 = 4 and the tools 2, since order 900 was seeded without them. The origins are the two
  // deliveries and invoice item 306.
  EXPECT_EQ(Antes, "3 3 3 4 2 3 60.000000,36.000000");
  for (const char* Classe : {"TCadOrdemProducao", "TCadOPProgramacaoFases"}) {
    SCOPED_TRACE(Classe);
    std::unique_ptr<TTelaGenerica> T(TelaDaClasse(Classe).Fabrica(nullptr));
    ASSERT_TRUE(T->Abre(Gerada));
    T->Show();
    EXPECT_EQ(T->DataSetPorNome("cdsFasesOrdemProducao")->RecordCount(), 1);
    EXPECT_EQ(Programacao(*T), "1:36.000");
    EXPECT_EQ(T->DataSetPorNome("cdsComposicaoOrdemProducao")->RecordCount(), 2);
    EXPECT_EQ(T->DataSetPorNome("cdsFerramentasOrdemProducao")->RecordCount(), 1);
    Clica(*T, "BtnAltera");
    // Saved without a change. The second form opens the order after the first one has saved it, so
    // it also checks what that save left behind.
    Clica(*T, "BtnGrava");
    EXPECT_EQ(Mensagens(), NenhumaMensagemOP);
    EXPECT_EQ(Sessao.Valor(Conteudo), Antes);
  }
}

}  // namespace

namespace {

// Over the server on 127.0.0.1: in the form of scheduled phases, the sales
// order delivery of 5 boxes of MESA (60 units) makes an order with the
// product's three phases, its schedule of 60 on the first one, its inputs
// and tool; read back from the server, the phases, inputs and tools are the
// product's registration, the inputs scaled to the quantity.
class OrdemProducaoTcp : public OrdemPorFaseTela {
protected:
  OrdemProducaoTcp() : OrdemPorFaseTela(TTransporte::Tcp) {}
  void SetUp() override {
    OrdemPorFaseTela::SetUp();
    // The documents are inserted here because this fixture descends from OrdemPorFaseTela, not
    // from GeraOrdemProducaoTela, which adds them for its own tests.
    Sessao.Executa(DocumentosOP);
  }
};

TEST_F(OrdemProducaoTcp, EntregaDoPedidoViraOrdemPorFases) {
  // Without this check the test could run on another connection, pass, and say nothing about the
  // server.
  ASSERT_TRUE(Sessao.PorTcp());
  auto Tela = AbrePorFase(900);
  Janelas.QuandoAbrir([&](TCustomForm& Dialogo) {
    DigitaNoForm(Dialogo, "DBLCBProduto", "P01", "EdEntregaInicial");
    Janelas.QuandoAbrir([](TCustomForm& Espera) { Driver::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Driver::Clica(ControleDoForm(Dialogo, "BtnPesquisa"));
    auto& G = dynamic_cast<TGeraOrdemProdPrazoEntrega&>(Dialogo);
    Dialogo.FocusControl(G.DBGEntregas);
    // Marks the row the search left current, the earliest delivery, 711; the origin read at the
    // end confirms it.
    Driver::Pressiona(Teclas::VK_SPACE);
    Driver::Clica(ControleDoForm(Dialogo, "BtnConfirma"));
  });
  Clica(*Tela, "BtnGeraOP");
  ASSERT_TRUE(Driver::EscolheMenu(*Tela, "imGerarPorPrazosEntrega"));
  ASSERT_EQ(Tela->DataSet().State(), TDataSetState::dsInsert);
  // The factors apply to the delivery's 60 units: 60 for CORTE, 60 for MONTAGEM with its 0.5
  // counting as 1, and 60 / 4 = 15 for PINTURA.
  EXPECT_EQ(Fases(*Tela), "1 CORTE 00:15 20 1.0 60 | 2 MONTAGEM 00:30 12 0.5 60 | 3 PINTURA 01:00 5 4.0 15");
  MostraPagina(*Tela, "TabFases");
  // Fases ended on the last phase, which has no schedule. The first one holds the 60 and is made
  // current again before the save.
  Clica(*Tela, "BtnPrimeiroFases");
  Clica(*Tela, "BtnGrava");
  ASSERT_EQ(Mensagens(), NenhumaMensagemOP);
  // Goes to the saved order by its key, so that the checks below look at what the server returns
  // and not at the values left from the editing.
  Tela->Barra().VaiParaRegistro(std::stoi(Sessao.Valor("select max(PK) from ORDEMPRODUCAO where PK <> 900")), true);
  TClientDataSet& C = *Tela->DataSetPorNome("cdsComposicaoOrdemProducao");
  std::string Insumos;
  for (C.First(); !C.Eof(); C.Next())
    Insumos += C.FieldByName("CodigoProduto").AsString() + ":" +
               C.FieldByName("CalcQuantidadeProducao").AsBCD().ComEscala(0).ParaTexto() + " ";
  // For the 60 tables, TAMPO at 1 each gives 60 and PE at 4 each gives 240.
  EXPECT_EQ(Insumos, "P02:60 P03:240 ");
  EXPECT_EQ(Tela->DataSetPorNome("cdsFerramentasOrdemProducao")->FieldByName("Descricao").AsString(), "SERRA");
  EXPECT_EQ(Fases(*Tela), "1 CORTE 00:15 20 1.0 60 | 2 MONTAGEM 00:30 12 0.5 60 | 3 PINTURA 01:00 5 4.0 15");
  Tela->DataSetPorNome("cdsFasesOrdemProducao")->First();
  EXPECT_EQ(Programacao(*Tela), "1:60.000");
  EXPECT_EQ(Tela->DataSetPorNome("cdsOrigemProducao")->FieldByName("FK_EntregaPedidoVenda").AsString(), "711");
}

}  // namespace

namespace {

// Browsing, "Baixa Insumos" takes a phase of status 1 to 3 and
// "Apontamento" one of 2 to 4, both disabled while the order is edited; a
// phase waiting (3) refuses the posting, the phase form naming its status.
TEST_F(OrdemPorFaseTela, BotoesDaFasePeloStatus) {
  // The two buttons cover different ranges: status 1 allows only the inputs, 4 only the posting, 2
  // and 3 both, and 5 neither.
  const struct {
    int Status;
    bool Baixa, Apontamento;
  } Casos[] = {{1, true, false}, {2, true, true}, {3, true, true}, {4, false, true}, {5, false, false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Status);
    // There is only the seeded phase 901, so the update needs no condition. It comes before the
    // forms are created, because they read the status when they open.
    Sessao.Executa({"update FASESORDEMPRODUCAO set FK_STATUSFASEPRODUCAO = " + std::to_string(C.Status)});
    for (const char* Classe : {"TCadOrdemProducao", "TCadOPProgramacaoFases"}) {
      SCOPED_TRACE(Classe);
      std::unique_ptr<TTelaGenerica> T(TelaDaClasse(Classe).Fabrica(nullptr));
      ASSERT_TRUE(T->Abre(900));
      T->Show();
      EXPECT_EQ(ControleDoForm(*T, "BtnBaixaInsumos").Enabled(), C.Baixa);
      EXPECT_EQ(ControleDoForm(*T, "BtnApontamento").Enabled(), C.Apontamento);
      // With status 3 the button is enabled, yet the click is refused, so the enabled state alone
      // does not mean that a posting can be made.
      if (C.Status == 3) {
        Clica(*T, "BtnApontamento");
        EXPECT_EQ(Mensagens(), std::vector<std::string>{std::string(Classe) == "TCadOrdemProducao"
                                                            ? "Produção não pode ser lançada."
                                                            : "Produção não pode ser lançada. Status: Em Espera"});
      }
      Clica(*T, "BtnAltera");
      EXPECT_FALSE(ControleDoForm(*T, "BtnBaixaInsumos").Enabled());
      EXPECT_FALSE(ControleDoForm(*T, "BtnApontamento").Enabled());
      EXPECT_FALSE(ControleDoForm(*T, "BtnGeraOP").Enabled());
      // The edit is given up, so the next form finds the order as the update left it.
      Roteiro.Responde("Sim");
      Clica(*T, "BtnCancela");
      Mensagens();
    }
  }
}

// The second phase put in production in the form of scheduled phases, over
// (inputs consumed by it, by phase 1): none while phase 1 has some is
// refused with its message and the status put back, any other case taken.
TEST_F(OrdemPorFaseTela, BaixaDeInsumosDaSegundaFase) {
  // Phase 903 comes second by its CODIGO 2 and starts with status 1, the value expected back when
  // the change is refused.
  Sessao.Executa(
      {"insert into FASESORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_FASESPRODUCAO, FK_STATUSFASEPRODUCAO,"
       " CODIGO, QUANTIDADEOPERACOES, FATORCONVERSAO) values (903, 900, 42, 1, 2, 4, 1)"});
  const struct {
    bool DaFase, DaFase1;
    std::vector<std::string> Mensagens;
    const char* Status;
  } Casos[] = {{false, true, {"Baixa de Insumos não realizada."}, "1"},
               {false, false, {}, "2"},
               {true, true, {}, "2"},
               {true, false, {}, "2"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.DaFase) + std::to_string(C.DaFase1));
    // Clears what the previous case left, so that the two flags alone decide which phases have
    // consumed inputs.
    Sessao.Executa({"delete from INSUMOSCONSUMIDOS"});
    if (C.DaFase)
      Sessao.Executa(
          {"insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE)"
           " values (961, 903, 32, 1)"});
    if (C.DaFase1)
      Sessao.Executa(
          {"insert into INSUMOSCONSUMIDOS (PK, FK_FASESORDEMPRODUCAO, FK_GRADEPRODUTO, QUANTIDADE)"
           " values (962, 901, 32, 1)"});
    // A new form for each case, opened after the inserts, so that it does not work with data read
    // for the case before.
    auto Tela = AbrePorFase(900);
    TClientDataSet& F = *Tela->DataSetPorNome("cdsFasesOrdemProducao");
    MostraPagina(*Tela, "TabFases");
    Clica(*Tela, "BtnPosteriorFases");
    // Stops the test if the button did not reach the second phase, as the status would then be
    // changed on the first one.
    ASSERT_EQ(F.FieldByName("Codigo").AsInteger(), 2);
    Clica(*Tela, "BtnAlteraFases");
    // Drops the texts of the steps so far, so that the check after the status is typed sees only
    // what that change causes.
    Mensagens();
    DigitaNoForm(*Tela, "DBLCFK_StatusFaseProducaoFases", "2", "DBEDProducaoHoraFases");
    EXPECT_EQ(Mensagens(), C.Mensagens);
    EXPECT_EQ(F.FieldByName("FK_StatusFaseProducao").AsString(), C.Status);
    // Two edits are open, the phase and the order around it, and each cancel has its own answer.
    // Nothing is saved, so the next case finds the phase with status 1 again.
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnCancelaFases");
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnCancela");
    Mensagens();
  }
}

// A save that meets the order locked by another session is refused and the
// order stays in edit with its schedule; once the other session is done it saves.
TEST_F(OrdemProducaoTela, GravacaoTravadaFicaEmEdicao) {
  auto Tela = Abre(900);
  Clica(*Tela, "BtnAltera");
  AlteraProgramacao(*Tela, "60");
  Clica(*Tela, "BtnInclueProgramacao");
  Clica(*Tela, "BtnGravaProgramacao");
  DigitaNoForm(*Tela, "DBEDObservacao", "URGENTE", "DBEDQuantidade");
  Mensagens();
  // A second transaction on the same database plays the other session. Its update is not
  // committed, and so keeps order 900 locked while the form tries to save.
  TKvTransaction Outra;
  Outra.SetDefaultDatabase(&Sessao.Banco());
  Outra.StartTransaction();
  TKvQuery Q;
  Q.SetDatabase(&Sessao.Banco());
  Q.SetTransaction(&Outra);
  Q.SetSQLText("update ORDEMPRODUCAO set OBSERVACAO = 'OUTRA' where PK = 900");
  Q.ExecutaSQL();
  // An answer is ready in case the failed save asks something. The test requires that a message
  // comes up but does not fix its text.
  Roteiro.Responde("Não");
  Clica(*Tela, "BtnGrava");
  EXPECT_FALSE(Mensagens().empty());
  // The failed save must not cost the user any work: the form is still editing, with the typed
  // note and both schedule rows in place.
  EXPECT_NE(Tela->DataSet().State(), TDataSetState::dsBrowse);
  EXPECT_EQ(Tela->DataSet().FieldByName("Observacao").AsString(), "URGENTE");
  EXPECT_EQ(Programacao(*Tela), "1:60.000 2:40.000");
  // Releases the lock and throws the note 'OUTRA' away. The same form then saves with a plain
  // second click, without typing anything again.
  Outra.Rollback();
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Sessao.Valor("select O.OBSERVACAO || ' ' || (select list(P.QUANTIDADEPREVISTA) from PROGRAMACAOPRODUCAO P"
                         " where P.FK_FASESORDEMPRODUCAO = 901) from ORDEMPRODUCAO O where O.PK = 900"),
            "URGENTE 60.000000,40.000000");
}

}  // namespace

namespace {

// The order's customer makes its manual origin of the order quantity;
// cleared, only the manual origin goes, the delivery's stays.
TEST_F(GeraOrdemProducaoTela, ClienteDaOrigemManual) {
  // A manual origin has no delivery, so it is written with 0 and sorted first. The form's origin
  // thus reads "0/81/100.000000", and the delivery's "711/81/60.000000".
  const std::string Origens =
      "select list(coalesce(FK_ENTREGAPEDIDOVENDA, 0) || '/' || FK_ENTIDADES || '/' || QUANTIDADE, ' ')"
      " from (select * from ORIGEMPRODUCAO where FK_ORDEMPRODUCAO = 900 order by FK_ENTREGAPEDIDOVENDA nulls first)";
  // Takes away the seeded origin from invoice item 306, so that the manual origin made by the form
  // is the only one.
  Sessao.Executa({"delete from ORIGEMPRODUCAO where FK_ORDEMPRODUCAO = 900"});
  {
    // The block destroys this first form before the next origin is inserted directly, and the
    // second form then reads both origins when it opens.
    auto Tela = Abre(900);
    Clica(*Tela, "BtnAltera");
    MostraPagina(*Tela, "TabOrigem");
    DigitaNoForm(*Tela, "DBLCBCliente", "1", "BtnOrigem");
    TClientDataSet& R = *Tela->DataSetPorNome("cdsOrigemProducao");
    ASSERT_EQ(R.RecordCount(), 1);
    EXPECT_EQ(R.FieldByName("CalcOrigem").AsString() + " " + R.FieldByName("Nome").AsString(), "Manual ALFA");
    Clica(*Tela, "BtnGrava");
    EXPECT_EQ(Mensagens(), NenhumaMensagemOP);
    EXPECT_EQ(Sessao.Valor(Origens), "0/81/100.000000");
  }
  // Adds a delivery origin for the same customer, ALFA. Clearing the customer therefore has to
  // tell the two apart by their document, not by their customer.
  Sessao.Executa(
      {"insert into ORIGEMPRODUCAO (FK_ORDEMPRODUCAO, FK_ENTREGAPEDIDOVENDA, FK_ENTIDADES, QUANTIDADE)"
       " values (900, 711, 81, 60)"});
  auto Tela = Abre(900);
  Clica(*Tela, "BtnAltera");
  MostraPagina(*Tela, "TabOrigem");
  auto& Cliente = dynamic_cast<TKvDbLookupComboBox&>(ControleDoForm(*Tela, "DBLCBCliente"));
  // The field is emptied as a user would do it: focus, select the whole text, Delete, and on to
  // another control.
  Tela->FocusControl(&Cliente);
  Cliente.SelecionaTexto();
  Driver::Pressiona(Teclas::VK_DELETE);
  Tela->FocusControl(&ControleDoForm(*Tela, "BtnOrigem"));
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Mensagens(), NenhumaMensagemOP);
  EXPECT_EQ(Sessao.Valor(Origens), "711/81/60.000000");
}

}  // namespace

namespace {

// An input variant already on the order is refused by the order of one
// phase and accepted by the order of scheduled phases.
TEST_F(OrdemPorFaseTela, InsumoRepetidoSoNaProgramacaoPorFase) {
  // The order already has variant 32, the one that P02 brings in again below.
  Sessao.Executa(
      {"insert into COMPOSICAOORDEMPRODUCAO (PK, FK_ORDEMPRODUCAO, FK_GRADEPRODUTO, FK_UNIDADEMEDIDA, CODIGOITEM,"
       " QUANTIDADE, DESCRICAOPRODUTO) values (951, 900, 32, 5, 1, 1, 'TAMPO')"});
  // The accepting form has to come second, since it leaves a second row in the table. In the other
  // order, the form of one phase would find 2 rows instead of 1.
  const struct {
    const char* Classe;
    std::vector<std::string> Mensagens;
    const char* Linhas;
  } Casos[] = {{"TCadOrdemProducao", {"Código repetido !!!"}, "1"}, {"TCadOPProgramacaoFases", {}, "2"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Classe);
    std::unique_ptr<TTelaGenerica> T(TelaDaClasse(C.Classe).Fabrica(nullptr));
    ASSERT_TRUE(T->Abre(900));
    T->Show();
    Clica(*T, "BtnAltera");
    MostraPagina(*T, "TabInsumos");
    Clica(*T, "BtnInclueComponentes");
    DigitaNoForm(*T, "DBLCFK_GradeProdutoComponentes", "P02", "DBEDQuantidadeComponentes");
    DigitaNoForm(*T, "DBEDQuantidadeComponentes", "2", "DBLCFK_GradeProdutoComponentes");
    Mensagens();
    Clica(*T, "BtnGravaComponentes");
    EXPECT_EQ(Mensagens(), C.Mensagens);
    // The cancel follows in both cases. After a refusal it gives up the row, while after an
    // accepted save it leaves the row alone, as the count of 2 shows.
    Roteiro.Responde("Sim");
    Clica(*T, "BtnCancelaComponentes");
    Mensagens();
    // The order is saved even after the refusal, so the count shows that the repeated input did
    // not get into the database with it.
    Clica(*T, "BtnGrava");
    Mensagens();
    EXPECT_EQ(Sessao.Valor("select count(*) from COMPOSICAOORDEMPRODUCAO where FK_ORDEMPRODUCAO = 900"), C.Linhas);
  }
}

}  // namespace

namespace {

// The side button (Ctrl+Enter) of the product and of an input opens the
// product registration on the variant's product, asking for a variant back.
TEST_F(OrdemPorFaseTela, BotaoDoProdutoAbreOCadastroDoProduto) {
  std::vector<std::pair<std::string, std::vector<TValorRotina>>> Abertas;
  // Puts a recorder in place of the routine opener, so that the product registration is not really
  // opened. It notes the routine and its arguments and returns 0 instead of a key.
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
    Abertas.emplace_back(Rotina, V);
    return 0;
  });
  // The focus goes to the edit inside the lookup before the key is pressed, because the key goes
  // to whatever control has the focus.
  const auto CadastroPeloTeclado = [](TTelaGenerica& T, const std::string& Nome) {
    auto& Combo = dynamic_cast<TKvDbLookupComboBox&>(ControleDoForm(T, Nome));
    T.FocusControl(Combo.Edit());
    Driver::Pressiona(Teclas::VK_RETURN, ssCtrl);
  };
  // The first argument is the product's key, not the variant's: 21 for variant 31 and 22 for
  // variant 32. The entries are in the order of the key presses, the order's product before the
  // input.
  const std::vector<std::pair<std::string, std::vector<TValorRotina>>> Esperadas{{"AbreCadProdutos", {21, 1}},
                                                                                 {"AbreCadProdutos", {22, 1}}};
  for (const char* Classe : {"TCadOrdemProducao", "TCadOPProgramacaoFases"}) {
    SCOPED_TRACE(Classe);
    Abertas.clear();
    std::unique_ptr<TTelaGenerica> T(TelaDaClasse(Classe).Fabrica(nullptr));
    ASSERT_TRUE(T->Abre(900));
    T->Show();
    Clica(*T, "BtnAltera");
    CadastroPeloTeclado(*T, "DBLCFK_GradeProduto");
    MostraPagina(*T, "TabInsumos");
    Clica(*T, "BtnInclueComponentes");
    // The new input row needs a variant first, since the registration is opened on that variant's
    // product.
    DigitaNoForm(*T, "DBLCFK_GradeProdutoComponentes", "P02", "DBEDQuantidadeComponentes");
    CadastroPeloTeclado(*T, "DBLCFK_GradeProdutoComponentes");
    EXPECT_EQ(Abertas, Esperadas);
    Roteiro.Responde("Sim");
    Clica(*T, "BtnCancelaComponentes");
    Roteiro.Responde("Sim");
    Clica(*T, "BtnCancela");
    Mensagens();
  }
  // Puts the real opener back, because the recorder refers to the local list Abertas, which ends
  // with this test.
  DefineAberturaRotinas(AbreRotinaPorNome);
}

}  // namespace

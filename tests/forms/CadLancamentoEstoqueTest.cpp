// The stock movement register over a real database, driven through its
// controls: a value-only movement saved and one of neither refused; the lot
// rows' remaining quantity, pre-filled quantities and refusals, re-stamped by
// a new operation; a generated movement locked and its origin shown, opened
// and reprocessed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomComboBox1.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibKovraProp.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Stock 91 (own) with an entry (11) and an exit (12) operation and an exit
// into stock 92 (13); product P01 and product L01 under lot control, lots A
// and B of L01 holding 3 and 1 in stock 91.
const std::vector<std::string> Cadastro{
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
    " values (901, 1, 1, 91, 'PROPRIO', 1)",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
    " values (902, 1, 1, 92, 'OUTRO', 1)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (911, 1, 11, 'ENTRADA', 'E', 901, 'S')",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (912, 1, 12, 'SAIDA', 'S', 901, 'S')",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (913, 1, 13, 'SAIDA OUTRO', 'S', 902, 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA) values (21, 1, 'P01', 'PRODUTO', 'S', 'S', 1, 5, 5, 5)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA, CONTROLALOTEPRODUTO)"
    " values (22, 1, 'L01', 'COM LOTE', 'S', 'S', 1, 5, 5, 5, 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (31, 21, 'P01', 'PRODUTO', 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (32, 22, 'L01', 'COM LOTE', 'S')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (41, 1, 32, 'A')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (42, 1, 32, 'B')",
    "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA, ORDEMLANCAMENTO)"
    " values (51, 41, 901, 3, 'E', 1)",
    "insert into MOVTOLOTEPRODUTO (PK, FK_LOTEPRODUTO, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA, ORDEMLANCAMENTO)"
    " values (52, 42, 901, 1, 'E', 1)",
    "alter sequence G_LANCAMENTOESTOQUE restart with 300"};

// Fixture of the tests below. GoogleTest builds a new instance for each test, so the rows, the
// recorded messages and the form never pass from one test to the next. The helpers reach controls
// through Tela, so Abre must run before any of them.
class CadLancamentoEstoque : public ::testing::Test {
protected:
  // Runs before each test body. Rows that a single test needs are added by that test with its own
  // Sessao.Executa before it calls Abre.
  void SetUp() override {
    Sessao.Executa(Cadastro);
    RecarregaConfiguracaoLoja();
  }
  // Builds the form from its registered class name and shows it at the given key; 0 opens the last
  // movement when there is one. The new form is built before reset deletes the one held, so a test
  // that reopens calls Tela.reset() first to have the old one gone by then.
  void Abre(int Chave = 0) {
    Tela.reset(TelaDaClasse("TCadLancamentoEstoque").Fabrica(nullptr));
    // A failed ASSERT leaves only this helper, not the test that called it, which goes on with a
    // form that was not shown.
    ASSERT_TRUE(Tela->Abre(Chave));
    Tela->Show();
  }
  TWinControl& Controle(const std::string& Nome) { return ControleDoForm(*Tela, Nome); }
  void Clica(const std::string& Botao) { Driver::Clica(Controle(Botao)); }
  void Digita(const char* Nome, const std::string& Texto, const char* Destino) {
    DigitaNoForm(*Tela, Nome, Texto, Destino);
  }
  // The text typed over the edit's and Enter pressed, which validates it.
  void DigitaEConfirma(const char* Nome, const std::string& Texto) {
    TWinControl& C = Controle(Nome);
    Tela->FocusControl(&C);
    // Selecting all makes the typed text replace what the edit holds. Without it a "4" typed over
    // a pre-filled 3 would be added to the 3 instead of taking its place.
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&C)) Edit->SelectAll();
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_RETURN);
  }
  // A new movement of the operation and product, numbered.
  void Novo(const char* Numero, const char* Operacao, const char* Produto) {
    // Leaves the quantity for the caller to type, since some tests save without one. The number
    // typed here is the LANCAMENTO value by which the tests find the saved row in their SQL.
    Clica("BtnInclue");
    Digita("DbENCodigo", Numero, "DbLCBOpFisica");
    Digita("DbLCBOpFisica", Operacao, "DbLCBCodProduto");
    Digita("DbLCBCodProduto", Produto, "DbENQuantidade");
  }
  // Messages shown since the count Antes, which the caller takes just before the action under
  // test; it must not exceed the present count. An empty result means that the action showed
  // nothing.
  std::vector<std::string> Desde(size_t Antes) const {
    // Held in one local so that both iterators below come from the same vector.
    const auto T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  // The tab chosen, as its click does.
  void MostraPagina(const char* Nome) {
    // Casting to a reference throws std::bad_cast when the name belongs to a control that is not a
    // tab, so a wrong name fails at once.
    auto& Pagina = dynamic_cast<TTabSheet&>(Controle(Nome));
    // A tab can be hidden by the product's controls, as TabLotes is for the serial product, and a
    // user could not click it then.
    ASSERT_TRUE(Pagina.TabVisible()) << Nome;
    Pagina.PageControl()->SetActivePage(&Pagina);
  }
  // Looked up through Tela at each call, so it follows a rebuilt form. A reference kept from it is
  // good only while that form lives.
  TClientDataSet& Lotes() { return Tela->Detalhe("Lotes")->DataSet; }
  // Joins the field of every lot row with spaces, giving "" when there are none. It walks the real
  // dataset and leaves the cursor past the last row, so a caller that needs a current row must
  // position it again.
  std::string LinhasLote(const char* Campo) {
    std::string R;
    TClientDataSet& L = Lotes();
    for (L.First(); !L.Eof(); L.Next()) R += (R.empty() ? "" : " ") + L.FieldByName(Campo).AsString();
    return R;
  }
  bool Habilitado(const char* Nome) {
    TWinControl& C = Controle(Nome);
    // For a combo the state that counts is that of its inner edit, the part that takes the typing;
    // other controls answer for themselves.
    if (auto* Combo = dynamic_cast<TKvCustomComboBox1*>(&C)) return Combo->Edit()->Enabled();
    return C.Enabled();
  }

  // Members are destroyed in reverse order, so the form goes first, while the message script, the
  // window driver and the session it was opened under still exist. Keep Tela last and Sessao
  // first.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::unique_ptr<TTelaGenerica> Tela;
};

// Quantity 0 with a total of 100,00 saves; neither refuses and stays in insert.
TEST_F(CadLancamentoEstoque, SomenteValorGravaENenhumRecusa) {
  Abre();
  Novo("1", "11", "P01");
  // The quantity is left untouched. The query below wraps it in coalesce, so a null and a zero
  // both read as 0.
  Digita("DBEDValorTotal", "100", "DBEDObservacao");
  Clica("BtnGrava");
  // 911 is the key of operation 11. The unit was never typed: 5 is the unit that product P01
  // carries.
  EXPECT_EQ(Sessao.Valor("select coalesce(QUANTIDADE, 0) || '/' || VALORTOTAL || '/' || FK_EMPRESAS || '/' ||"
                         " FK_OPFISICAESTOQUE || '/' || FK_UNIDADEMEDIDA from LANCAMENTOESTOQUE where LANCAMENTO = 1"),
            "0.000000/100.00/1/911/5");
  // Saving a new movement starts the next one.
  ASSERT_EQ(Tela->DataSet().State(), TDataSetState::dsInsert);
  // Typed field by field rather than through Novo, which would click the include button although
  // the form is already inserting.
  Digita("DbENCodigo", "2", "DbLCBOpFisica");
  Digita("DbLCBOpFisica", "11", "DbLCBCodProduto");
  Digita("DbLCBCodProduto", "P01", "DbENQuantidade");
  // Counted after the typing, so the comparison covers only what the save itself shows.
  const size_t Antes = Roteiro.Textos().size();
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Deve ser informada a Quantidade ou o Valor Total do Produto."});
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsInsert);
  EXPECT_EQ(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE where LANCAMENTO = 2"), "0");
}

// 10 of a lot-controlled product: lots of 9 refused, the next row pre-filled
// with the 1 left saves; with nothing left no row starts.
TEST_F(CadLancamentoEstoque, LotesCompletamAQuantidade) {
  Abre();
  Novo("5", "11", "L01");
  Digita("DbENQuantidade", "10", "DBEDValorUnitario");
  MostraPagina("TabLotes");
  Clica("BtnInclueLotes");
  // No lot row exists yet, so the whole quantity is still to be allotted: 10 - 0 = 10.
  EXPECT_EQ(Lotes().FieldByName("Quantidade").AsString(), "10");
  Digita("DBLCBLoteProduto", "A", "DBEDQuantidadeLote");
  Digita("DBEDQuantidadeLote", "9", "DBLCBLoteProduto");
  Clica("BtnGravaLotes");
  size_t Antes = Roteiro.Textos().size();
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Total dos Lotes difere da quantidade lançada."});
  Clica("BtnInclueLotes");
  // The refused save kept the first row, so the new one is offered what is left: 10 - 9 = 1. Only
  // the lot is typed below, and the offered 1 is saved as it stands.
  EXPECT_EQ(Lotes().FieldByName("Quantidade").AsString(), "1");
  Digita("DBLCBLoteProduto", "B", "DBEDQuantidadeLote");
  Clica("BtnGravaLotes");
  // The lots now total 9 + 1 = 10, so the request for another row has nothing to offer and must
  // answer with a message.
  Antes = Roteiro.Textos().size();
  Clica("BtnInclueLotes");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Total dos lotes é igual a quantidade do lançamento do estoque"});
  Clica("BtnGrava");
  // The direction E and the stock 901 were not typed on the lot rows; they come from operation 11.
  EXPECT_EQ(Sessao.Valor("select list(L.NUMERO || ':' || M.QUANTIDADE || ':' || M.ENTRADASAIDA || ':' || M.FK_ESTOQUE,"
                         " ' ') from MOVTOLOTEPRODUTO M join LOTEPRODUTO L on L.PK = M.FK_LOTEPRODUTO"
                         " join LANCAMENTOESTOQUE E on E.PK = M.FK_LANCAMENTOESTOQUE where E.LANCAMENTO = 5"),
            "A:9.000000:E:901 B:1.000000:E:901");
}

// Lot A holds 3: with 5 remaining an exit takes 3 and an entry 5; the
// exit's row is refused above the lot's balance; a new operation re-stamps
// the rows' direction and stock.
TEST_F(CadLancamentoEstoque, LoteEscolhidoPeloSaldoEReestampado) {
  Abre();
  Novo("6", "12", "L01");
  Digita("DbENQuantidade", "5", "DBEDValorUnitario");
  MostraPagina("TabLotes");
  Clica("BtnInclueLotes");
  Digita("DBLCBLoteProduto", "A", "DBEDQuantidadeLote");
  // The exit offers the smaller of what remains and what the lot holds: 5 and 3 give 3.
  EXPECT_EQ(Lotes().FieldByName("Quantidade").AsString(), "3");
  size_t Antes = Roteiro.Textos().size();
  // 4 is within the movement's 5 but above the lot's 3, so only the balance check can refuse it.
  DigitaEConfirma("DBEDQuantidadeLote", "4");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Quantidade maior que a Quantidade do Saldo do Lote"});
  Antes = Roteiro.Textos().size();
  // 6 passes both the lot's 3 and the movement's 5, yet a single message is expected, the one
  // about the total.
  DigitaEConfirma("DBEDQuantidadeLote", "6");
  EXPECT_EQ(Desde(Antes),
            std::vector<std::string>{"Quantidade Total do Lote maior que a quantidade do Lançamento de Estoque"});
  // Drops the refused row, so the next one starts under the new operation with its quantity
  // offered anew.
  Clica("BtnCancelaLotes");
  Digita("DbLCBOpFisica", "11", "DbLCBCodProduto");
  Clica("BtnInclueLotes");
  Digita("DBLCBLoteProduto", "A", "DBEDQuantidadeLote");
  // An entry adds to the lot, so its balance of 3 sets no limit and the full 5 is offered.
  EXPECT_EQ(Lotes().FieldByName("Quantidade").AsString(), "5");
  Digita("DBEDQuantidadeLote", "2", "DBLCBLoteProduto");
  Clica("BtnGravaLotes");
  // Operation 13 differs from 11 in both direction and stock, so the two checks below would each
  // catch a value left as it was: E would remain for the first, 901 for the second.
  Digita("DbLCBOpFisica", "13", "DbLCBCodProduto");
  EXPECT_EQ(LinhasLote("EntradaSaida"), "S");
  EXPECT_EQ(LinhasLote("FK_Estoque"), "902");
}

// An exit of 2 saved on lot A (3, then 1 left): its row edited takes up to
// 3 on A, what it holds counted back, but only the 1 of lot B once moved there.
TEST_F(CadLancamentoEstoque, SaidaEditadaContaOQueOLoteJaDeu) {
  Abre();
  Novo("8", "12", "L01");
  Digita("DbENQuantidade", "5", "DBEDValorUnitario");
  MostraPagina("TabLotes");
  Clica("BtnInclueLotes");
  Digita("DBLCBLoteProduto", "A", "DBEDQuantidadeLote");
  Digita("DBEDQuantidadeLote", "2", "DBLCBLoteProduto");
  Clica("BtnGravaLotes");
  Clica("BtnCancelaLotes");
  // The save demands that the lots add up to the quantity. The row holds 2, so the movement goes
  // down from 5 to 2 to be accepted.
  Digita("DbENQuantidade", "2", "DBEDValorUnitario");
  Clica("BtnGrava");
  // The lot's 3 less the 2 just taken. The limits in the steps below rest on this 1, so the test
  // stops here if it differs.
  ASSERT_EQ(Sessao.Valor("select SALDO from V_SALDOLOTEPRODUTO where FK_LOTEPRODUTO = 41 and FK_ESTOQUE = 901"),
            "1.000000");
  // Destroys the form first, so the next one reads the saved movement from the database instead of
  // keeping anything typed.
  Tela.reset();
  Abre(0);
  ASSERT_EQ(Tela->DataSet().FieldByName("Lancamento").AsInteger(), 8);
  Clica("BtnAltera");
  // Raised to 5 so that the check against the movement's total stays out of the way: the largest
  // quantity tried below is 4, which leaves the lot's balance as the only possible refusal.
  Digita("DbENQuantidade", "5", "DBEDValorUnitario");
  MostraPagina("TabLotes");
  Clica("BtnAlteraLotes");
  // The steps share one row and depend on their order; an empty Lote keeps the lot of the step
  // before. On A the limit is the 1 left plus the row's own saved 2, so 3 passes and 4 is refused.
  // On B the saved 2 does not count, as it was taken from A, so 2 is refused and 1 passes.
  const struct {
    const char *Lote, *Quantidade;
    std::vector<std::string> Mensagens;
  } Passos[] = {{"", "3", {}},
                {"", "4", {"Quantidade maior que a Quantidade do Saldo do Lote"}},
                {"B", "2", {"Quantidade maior que a Quantidade do Saldo do Lote"}},
                {"", "1", {}}};
  for (const auto& P : Passos) {
    SCOPED_TRACE(std::string(P.Lote) + P.Quantidade);
    if (*P.Lote) Digita("DBLCBLoteProduto", P.Lote, "DBEDQuantidadeLote");
    const size_t Antes = Roteiro.Textos().size();
    DigitaEConfirma("DBEDQuantidadeLote", P.Quantidade);
    EXPECT_EQ(Desde(Antes), P.Mensagens);
  }
}

// Entry decimals 2, exit 4 and values 3: the quantity and lot edits take 4
// decimals, the unit value 3, and the movement's and postings' quantities,
// balances and average prices are shown so.
TEST_F(CadLancamentoEstoque, DecimaisDaEmpresa) {
  // The three settings differ, so each expected format can come from only one of them. The
  // movement is an entry, yet its quantity is expected with the exit's four decimals, not the
  // entry's two.
  Sessao.Executa(
      {"update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA,"
       " CASASDECIMAISQTDESAIDA, CASASDECIMAISVALORES) values (1, 1, 2, 4, 3) matching (FK_EMPRESAS)",
       "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, LANCAMENTO, DATALANCAMENTO, FK_OPFISICAESTOQUE,"
       " FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE, VALORTOTAL) values (101, 1, 1, '2026-03-02', 911,"
       " 31, 5, 3, 10)"});
  Abre(0);
  // The digits after the comma in the picture are the decimals that the edit accepts:
  // "9.999.999,9999" takes four.
  const auto Picture = [&](TWinControl& C) { return dynamic_cast<TKvCustomEditNum&>(C).Picture(); };
  EXPECT_EQ(Picture(Controle("DbENQuantidade")), "9.999.999,9999");
  EXPECT_EQ(Picture(Controle("DBEDQuantidadeLote")), "9.999.999,9999");
  EXPECT_EQ(Picture(Controle("DBEDValorUnitario")), "99.999.999,999");
  EXPECT_EQ(Tela->DataSet().FieldByName("Quantidade").DisplayFormat, "#,##0.0000");
  TClientDataSet& Postagens = Tela->Detalhe("Desmenbramento")->DataSet;
  // Operation 911 defines a first posting and no second one, so the movement has a single row
  // here.
  ASSERT_EQ(Postagens.RecordCount(), 1);
  for (const char* Campo : {"Quantidade", "SaldoAnterior", "SaldoAtual"}) {
    SCOPED_TRACE(Campo);
    EXPECT_EQ(Postagens.FieldByName(Campo).DisplayFormat, "#,##0.0000");
  }
  EXPECT_EQ(Postagens.FieldByName("PrecoMedio").DisplayFormat, "#,##0.000");
  EXPECT_EQ(Lotes().FieldByName("Quantidade").DisplayFormat, "#,##0.0000");
}

// Another product typed while lot rows exist asks first: "Não" puts the
// product back with its rows, "Sim" takes the new one and deletes them.
TEST_F(CadLancamentoEstoque, TrocaDeProdutoPerguntaPelosLotes) {
  Abre();
  Novo("9", "11", "L01");
  Digita("DbENQuantidade", "2", "DBEDValorUnitario");
  MostraPagina("TabLotes");
  Clica("BtnInclueLotes");
  Digita("DBLCBLoteProduto", "A", "DBEDQuantidadeLote");
  Clica("BtnGravaLotes");
  Clica("BtnCancelaLotes");
  const char* Pergunta = "Ao trocar o produto os Lotes selecionados serão apagados. Confima alteração ?";
  // The order matters: "Não" leaves L01 (32) and its row in place, so typing P01 asks again in the
  // second case. Had "Sim" come first, no lot rows would be left to ask about. 31 is P01.
  const struct {
    const char* Resposta;
    int Grade, Linhas;
  } Casos[] = {{"Não", 32, 1}, {"Sim", 31, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Resposta);
    // The answer is queued before the typing, because the question comes up while Digita is still
    // running.
    Roteiro.Responde(C.Resposta);
    const size_t Antes = Roteiro.Textos().size();
    Digita("DbLCBCodProduto", "P01", "DbENQuantidade");
    EXPECT_EQ(Desde(Antes), std::vector<std::string>{Pergunta});
    EXPECT_EQ(Tela->DataSet().FieldByName("FK_GradeProdutos").AsInteger(), C.Grade);
    EXPECT_EQ(Lotes().RecordCount(), C.Linhas);
  }
}

// A serial product of quantity 2: one serial refuses the save, the second
// row starts by itself, a third is refused; saved with both serials.
TEST_F(CadLancamentoEstoque, NumerosDeSerieCompletamAQuantidade) {
  Sessao.Executa(
      {"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
       " FK_UNIDADEESTOQUE, FK_UNIDADECOMPRA, FK_UNIDADESAIDA, CONTROLANUMEROSERIE)"
       " values (23, 1, 'S01', 'COM SERIE', 'S', 'S', 1, 5, 5, 5, 'S')",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (33, 23, 'S01', 'COM SERIE', 'S')",
       "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, ATIVO) values (61, 33, 'N1', 'S')",
       "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, ATIVO) values (62, 33, 'N2', 'S')"});
  Abre();
  Novo("10", "11", "S01");
  Digita("DbENQuantidade", "2", "DBEDValorUnitario");
  Digita("DBEDValorTotal", "20", "DBEDObservacao");
  // S01 is under serial control only, so the lots tab must be hidden while the serial one can be
  // shown.
  EXPECT_FALSE(dynamic_cast<TTabSheet&>(Controle("TabLotes")).TabVisible());
  MostraPagina("TabNumeroSerie");
  TClientDataSet& Series = Tela->Detalhe("NumeroSerie")->DataSet;
  Clica("BtnInclueNumeroSerie");
  Digita("DBLCBNumeroSerieProduto", "N1", "DBLCBNumeroSerieProduto");
  Clica("BtnGravaNumeroSerie");
  // One serial of two is in, so saving the row must already have begun the next.
  ASSERT_EQ(Series.State(), TDataSetState::dsInsert);
  // Discards the row that started by itself, so the save below finds exactly one serial against a
  // quantity of 2.
  Clica("BtnCancelaNumeroSerie");
  size_t Antes = Roteiro.Textos().size();
  Clica("BtnGrava");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{"Total de Números de Série difere da quantidade lançada."});
  Clica("BtnInclueNumeroSerie");
  Digita("DBLCBNumeroSerieProduto", "N2", "DBLCBNumeroSerieProduto");
  Clica("BtnGravaNumeroSerie");
  // Two serials for a quantity of 2: the series is complete, so this time saving the row starts no
  // other.
  EXPECT_NE(Series.State(), TDataSetState::dsInsert);
  Antes = Roteiro.Textos().size();
  Clica("BtnInclueNumeroSerie");
  EXPECT_EQ(Desde(Antes),
            std::vector<std::string>{"Total dos Números de Série é igual a quantidade do lançamento do estoque"});
  Clica("BtnGrava");
  // The inner select is ordered so that the list comes out as N1 then N2. The 33 shows that each
  // serial row also carries the product variant's key.
  EXPECT_EQ(Sessao.Valor("select list(N.NUMEROSERIE || ':' || M.FK_GRADEPRODUTO, ' ') from (select * from"
                         " MOVTONUMEROSERIEPRODUTO order by FK_NUMEROSERIEPRODUTO) M join NUMEROSERIEPRODUTO N on"
                         " N.PK = M.FK_NUMEROSERIEPRODUTO join LANCAMENTOESTOQUE E on E.PK = M.FK_LANCAMENTOESTOQUE"
                         " where E.LANCAMENTO = 10"),
            "N1:33 N2:33");
}

// An operation posting into a stock of other parties' goods makes the
// entity required; an own stock's operation frees it again.
TEST_F(CadLancamentoEstoque, EntidadeObrigatoriaComEstoqueDeTerceiros) {
  // Operation 14 takes from the own stock 901 and enters 903, whose stock type is 2 where the
  // others have 1. Only its second posting touches that stock, so the form has to look beyond the
  // first one.
  Sessao.Executa(
      {"insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
       " values (903, 1, 1, 93, 'TERCEIROS', 2)",
       "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO,"
       " PRIMEIROLANCAMENTO, FK_ESTOQUELCTO1, SEGUNDOLANCAMENTO, FK_ESTOQUELCTO2)"
       " values (914, 1, 14, 'PARA TERCEIROS', 'S', 901, 'E', 903)"});
  Abre();
  Clica("BtnInclue");
  // Reads the property anew at each call, so the same lambda serves before and after each change
  // of operation.
  const auto Obrigatoria = [&] {
    return dynamic_cast<TKvDbLookupComboBox&>(Controle("DbLCBEntidade")).Kovra()->Obrigatorio();
  };
  EXPECT_FALSE(Obrigatoria());
  Digita("DbLCBOpFisica", "14", "DbLCBCodProduto");
  EXPECT_TRUE(Obrigatoria());
  Digita("DbLCBOpFisica", "11", "DbLCBCodProduto");
  EXPECT_FALSE(Obrigatoria());
}

// A movement of an outgoing invoice's item: no delete, its main fields
// locked, "Nota Fiscal de Saída" with both buttons; a valuation's shows its
// text, opens the valuation and is not reprocessed; key 0 opens the last.
TEST_F(CadLancamentoEstoque, LancamentoGeradoTravadoComSuaOrigem) {
  // What marks a movement as generated is its link to the source row: 101 points to invoice item
  // 8001 and 102 to valuation 61. Each link leads to its own origin text and buttons.
  Sessao.Executa(
      {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, CODIGONOTA, DATAEMISSAO, INIBELCTOESTOQUE)"
       " values (7001, 1, 501, '2026-03-02', 'S')",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, VALORTOTAL)"
       " values (8001, 7001, 31, 1, 10)",
       "insert into VALORIZACAOESTOQUE (PK, FK_EMPRESAS, CODIGO, DATA, FK_OPFISICAESTOQUE, VALOR)"
       " values (61, 1, 40, '2026-03-03', 911, 5)",
       "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, LANCAMENTO, DATALANCAMENTO, FK_OPFISICAESTOQUE,"
       " FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE, VALORTOTAL, FK_ITENSNOTAFISCALSAIDA)"
       " values (101, 1, 1, '2026-03-02', 912, 31, 5, 1, 10, 8001)",
       "insert into LANCAMENTOESTOQUE (PK, FK_EMPRESAS, LANCAMENTO, DATALANCAMENTO, FK_OPFISICAESTOQUE,"
       " FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA, QUANTIDADE, VALORTOTAL, FK_VALORIZACAOESTOQUE)"
       " values (102, 1, 2, '2026-03-03', 911, 31, 5, 0, 5, 61)"});
  Abre(0);
  EXPECT_EQ(Tela->DataSet().FieldByName("Pk").AsInteger(), 102);
  EXPECT_EQ(Tela->DataSet().FieldByName("CalcOrigem").AsString(), "Valorização de Estoque");
  EXPECT_TRUE(Controle("BtnIr").Enabled());
  EXPECT_FALSE(Controle("BtnReprocessa").Enabled());
  std::vector<std::string> Abertas;
  // Set before the click, since the window opens during it. The caption is noted and the window
  // closed, so that the click can return to the test.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abertas.push_back(F.Caption());
    F.Close();
  });
  Clica("BtnIr");
  ASSERT_FALSE(Abertas.empty());
  // rfind at position 0 tests for a prefix only, so the caption may go on after the valuation's
  // title.
  EXPECT_EQ(Abertas.front().rfind("Valorização de Estoque", 0), 0u) << Abertas.front();
  Tela.reset();
  Abre(101);
  EXPECT_EQ(Tela->DataSet().FieldByName("CalcOrigem").AsString(), "Nota Fiscal de Saída");
  EXPECT_TRUE(Controle("BtnIr").Enabled());
  EXPECT_TRUE(Controle("BtnReprocessa").Enabled());
  const size_t Antes = Roteiro.Textos().size();
  Clica("BtnExclue");
  EXPECT_EQ(Desde(Antes), std::vector<std::string>{
                              "Este Lançamento de Estoque foi gerado automaticamente, não podendo ser excluido"});
  // The message alone does not prove the refusal, so the row is looked for in the database too.
  EXPECT_EQ(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE where PK = 101"), "1");
  // Editing shows what the lock covers: product and quantity stay disabled while the note can
  // still be changed. Both origin buttons, enabled a moment ago, are off until the edit ends.
  Clica("BtnAltera");
  EXPECT_FALSE(Habilitado("DbLCBCodProduto"));
  EXPECT_FALSE(Habilitado("DbENQuantidade"));
  EXPECT_TRUE(Habilitado("DBEDObservacao"));
  EXPECT_FALSE(Controle("BtnIr").Enabled());
  EXPECT_FALSE(Controle("BtnReprocessa").Enabled());
  // Cancelling the edit asks for confirmation. The cancel must go through, as the reprocess button
  // is disabled during the edit.
  Roteiro.Responde("Sim");
  Clica("BtnCancela");
  // "Reprocessa" posts that invoice of that date again, under the wait window.
  Janelas.QuandoAbrir([](TCustomForm& Espera) {
    EXPECT_EQ(Espera.Caption(), "Processando");
    // The test fires the wait window's timer by hand instead of waiting for it to elapse.
    Driver::Procura<TTimer>(Espera, "Timer")->Dispara();
  });
  // Counts the requests made so far, so that only those caused by the click are searched below.
  // The check is for presence: other requests may stand around the expected one.
  const size_t Pedidos = Sessao.Pedidos().size();
  Clica("BtnReprocessa");
  const std::vector<std::string> Feitos(Sessao.Pedidos().begin() + static_cast<long>(Pedidos), Sessao.Pedidos().end());
  EXPECT_NE(std::find(Feitos.begin(), Feitos.end(), "GetRecords dspReprocessaNFSaida"), Feitos.end());
}

// With the stock closed today a movement of today is refused with the
// closing's date and stays typed; dated tomorrow it saves.
TEST_F(CadLancamentoEstoque, EstoqueFechadoRecusaOMovimento) {
  Sessao.Executa({"insert into FECHAMENTOINVENTARIO (PK, FK_EMPRESAS, DATA) values (1, 1, current_date)"});
  // Gives an SQL date expression as dd/mm/yyyy, so 2 March 2026 becomes 02/03/2026. The database
  // works it out, so the text follows the same current_date as the closing row inserted above.
  const auto Dia = [this](const char* Data) {
    return Sessao.Valor(std::string("select lpad(extract(day from ") + Data + "), 2, '0') || '/' || lpad(extract(month"
                        " from " + Data + "), 2, '0') || '/' || extract(year from " + Data + ") from RDB$DATABASE");
  };
  Abre();
  Novo("9", "11", "P01");
  Digita("DbENQuantidade", "2", "DBEDValorUnitario");
  const size_t Antes = Roteiro.Textos().size();
  Clica("BtnGrava");
  const std::vector<std::string> Mostrados = Desde(Antes);
  // Stops the test when the count is not one, as the lines below index the first message.
  ASSERT_EQ(Mostrados.size(), 1u);
  // Searched for within the message rather than compared whole, so other text may surround it.
  EXPECT_NE(Mostrados[0].find("Estoque fechado em " + Dia("current_date") +
                              ": movimentação não permitida nesta data."),
            std::string::npos)
      << Mostrados[0];
  EXPECT_EQ(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE where LANCAMENTO = 9"), "0");
  ASSERT_NE(Tela->DataSet().State(), TDataSetState::dsBrowse);
  // Only the date is typed again. The other fields must have survived the refusal, or the row
  // saved below would not hold the quantity 2.
  Digita("DBEDDataLancamento", Dia("current_date + 1"), "DBEDDocumento");
  Clica("BtnGrava");
  EXPECT_EQ(Sessao.Valor("select QUANTIDADE from LANCAMENTOESTOQUE where LANCAMENTO = 9"), "2.000000");
}

}  // namespace

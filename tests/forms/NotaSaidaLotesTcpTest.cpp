// An outgoing invoice of batch, serial-number and grid products through a
// real server on 127.0.0.1: the customer and products made through their
// registrations' providers; a batch item whose suggested batches are taken
// after a batch above its balance is refused, a serial item with its
// serials picked, and two grid variants entered through the grid
// selection; saved, then the batch balances, the batch and serial
// movements and the items read back.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/ManNumeroSerieProduto.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverLotesTcp = TDriverSemJanela;

// Operation 20 (a sale, nature 60 moving stock 1 out, no negative balance),
// series 30, price table 30, unit 5; the customer and products are made in
// the test.
class NotaSaidaLotesPeloServidor : public ::testing::Test {
protected:
  // The statements run in the order listed, and each row follows the rows it names: stock 1, then
  // the stock operation on it, then nature 60 with that operation, then operation 20 with that
  // nature. The update of CONFIGURACAOLOJA stands last because it names operation 20 and changes
  // the row the first statement makes sure of; an update that finds no row would change nothing
  // and raise no error.
  void SetUp() override {
    MunicipiosDoCorreio(Sessao);
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, SUGERELOTEPRODUTONASSAIDAS) values (1, 1, 'S')"
        " matching (FK_EMPRESAS)",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (5, 1, 'UN',"
        " 'Unidade', 'N')",
        "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
        "insert into OPFISICAESTOQUE (PK, FK_ESTOQUELCTO1, PRIMEIROLANCAMENTO, PERMITENEGATPRIMEIRO, PERMITENEGATSEGUNDO)"
        " values (1, 1, 'S', 'N', 'N')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL,"
        " FK_OPFISICAESTOQUE) values (60, 1, '5.102', 'S', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, SEQUENCIAL, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S', 'S')",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS, ATIVO)"
        " values (30, 30, 'VAREJO', 1, 'S')",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, NOTASAIDASEMPEDIDO = 'S', GRADEPRODUTO = 'S',"
        " EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S', PRODUTOSALDONEGATIVONOTA = 'N' where FK_EMPRESAS = 1",
    });
    // Called after the update so that the reloaded settings are the ones just written, among them
    // NOTASAIDASEMPEDIDO and GRADEPRODUTO.
    RecarregaConfiguracaoLoja();
    // Both values are keys of rows inserted above. The price table must be the one Produto writes
    // its prices into, which is 30 there too.
    GravaIniCliente("Client", "TabelaPreco", "30");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  // RotinasNotaSaida() hands out one shared object that outlives the fixture, so it is set back to
  // its default value for the next test.
  void TearDown() override { RotinasNotaSaida() = {}; }

  // Runs Acao on the invoice form and closes it. The action is queued first and
  // AbreCadNotaFiscalSaida called after, because the form runs the queued action while it is open.
  // An ASSERT that fails inside Acao returns from Acao alone, so F.Close() is still reached.
  void NaTela(const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalSaida&>(F));
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    // Without this check a form that never opened would leave Acao, and all the expectations
    // inside it, unrun with no failure reported.
    EXPECT_TRUE(Abriu);
  }
  // ASSERT_NE returns from this helper, not from the test: a missing button is recorded as a
  // failure under its name and the caller goes on with its next step. The macro also needs the
  // helper to return void.
  static void Clica(TComponent& Raiz, const std::string& Botao) {
    auto* B = DriverLotesTcp::Procura<TControl>(Raiz, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverLotesTcp::Clica(*B);
  }
  // The text typed into the edit (or lookup) of that name, left with Tab.
  static void DigitaEm(TComponent& Raiz, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverLotesTcp::Procura<TWinControl>(Raiz, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    // A lookup is typed into through its inner edit, so the target is swapped before the click
    // that gives it the focus.
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    DriverLotesTcp::Clica(*C);
    // Selecting everything makes the typed text replace what is there: "9" over a suggested 8 must
    // give 9, not a number holding both digits.
    if (auto* E = dynamic_cast<TCustomEdit*>(C)) E->SelectAll();
    DriverLotesTcp::Digita(Texto);
    DriverLotesTcp::Pressiona(Teclas::VK_TAB);
  }
  // A product of unit 5 priced 10 in table 30, with its controls; answers its grid items.
  std::vector<int> Produto(const std::string& Codigo, const std::string& Descricao, const TValoresCadastro& Controles,
                           const TValoresCadastro& Grades) {
    // The fields common to the three products come first and the caller's controls are appended,
    // so an empty Controles, as for the shirts, leaves a product with neither batches nor serials
    // asked for.
    TValoresCadastro Campos{{"FK_EMPRESAS", "1"}, {"FK_UNIDADEESTOQUE", "5"}, {"FK_UNIDADESAIDA", "5"}};
    Campos.insert(Campos.end(), Controles.begin(), Controles.end());
    const std::vector<int> Itens = NovoProduto(Codigo, Descricao, Campos, Grades);
    // The caller has grid item keys only, so the select reads the product's key from the first
    // grid item. One price row per product results, even for the shirts with their two grid items.
    // Itens must not be empty, since front() is taken from it.
    Sessao.Executa({"insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) select next value for"
                    " G_PRECOVENDA, FK_PRODUTOS, 30, 10 from GRADEPRODUTO where PK = " +
                    std::to_string(Itens.front())});
    return Itens;
  }
  // The messages shown since a count taken earlier: with 3 before and 4 now, the last one is
  // returned. Antes must come from Roteiro.Textos().size() and so never exceed the present size.
  // The list is held in one local because both iterators have to belong to the same vector.
  std::vector<std::string> Novas(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<std::ptrdiff_t>(Antes), T.end()};
  }

  // Declared first, the session is built before the window driver and the script of answers and
  // destroyed after them. The Tcp argument is what asks for a real server.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Four stages that depend on each other: registrations give the keys, the keys go into the opening
// balances, the form enters and saves the items, and the queries read the result. The codes L700,
// S700 and G700 link what is typed to what is read back.
TEST_F(NotaSaidaLotesPeloServidor, LotesSeriesEGradeGravados) {
  // A session on another transport could pass everything below without touching the server, so the
  // test stops here instead.
  ASSERT_TRUE(Sessao.PorTcp());
  NovoCliente("700", "LOJA CENTRO", {{"FK_PAISES", "1"}});
  const int Tubo = Produto("L700", "TUBO", {{"CONTROLAESTOQUE", "S"}, {"CONTROLALOTEPRODUTO", "S"}}, {{"L700", "TUBO"}})
                       .front();
  const int Motor = Produto("S700", "MOTOR", {{"CONTROLAESTOQUE", "S"}, {"CONTROLANUMEROSERIE", "S"}},
                            {{"S700", "MOTOR"}})
                        .front();
  const std::vector<int> Camisa =
      Produto("G700", "CAMISA", {}, {{"G700P", "CAMISA PEQUENA"}, {"G700M", "CAMISA MEDIA"}});
  const std::string T = std::to_string(Tubo), M = std::to_string(Motor);
  // Batch A12 (March) with 4 and B07 (January) with 8 in stock 1; the
  // motor's serials S1 to S3; 20 of each product in stock.
  std::vector<std::string> Dados{
      "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE, SALDO) values (1, 1, " + T +
          ", 'A12', '2026-03-31', 4)",
      "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE, SALDO) values (2, 1, " + T +
          ", 'B07', '2026-01-31', 8)",
      "insert into MOVTOLOTEPRODUTO (FK_LOTEPRODUTO, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA) values (1, 1, 4, 'E')",
      "insert into MOVTOLOTEPRODUTO (FK_LOTEPRODUTO, FK_ESTOQUE, QUANTIDADE, ENTRADASAIDA) values (2, 1, 8, 'E')",
  };
  // The keys are built as text, "5" followed by the number, giving 51, 52 and 53 for S1, S2 and
  // S3.
  for (int S = 1; S <= 3; ++S)
    Dados.push_back("insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, ATIVO) values (5" +
                    std::to_string(S) + ", " + M + ", 'S" + std::to_string(S) + "', 'S')");
  // One entry of 20 at an average price of 2, hence a total of 40, for each of the four grid
  // items. That covers the 10, 2, 3 and 5 sold, and exceeds the 12 tubes held in batches, so the
  // batch balance is the tighter limit.
  for (int Grade : {Tubo, Motor, Camisa[0], Camisa[1]})
    Dados.push_back("insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO,"
                    " ORDEMPARASALDO, TIPOENTRADASAIDA, QUANTIDADE, SALDOATUAL, PRECOMEDIO, VALORTOTALESTOQUE)"
                    " values (next value for G_MOVIMENTOESTOQUE, 1, 1, " + std::to_string(Grade) +
                    ", '2025-01-10', 1, 'E', 20, 20, 2, 40)");
  Sessao.Executa(Dados);
  const std::string SaldosLotes = "select L.NUMERO, S.SALDO from V_SALDOLOTEPRODUTO S join LOTEPRODUTO L on"
                                  " L.PK = S.FK_LOTEPRODUTO where S.FK_ESTOQUE = 1 order by L.NUMERO";
  // The starting point is checked with the same query used at the end, so the later 2 and 0 can be
  // put down to the invoice's exits from 4 and 8.
  EXPECT_EQ(Sessao.Linhas(SaldosLotes), (TLinhas{{"A12", "4.000000"}, {"B07", "8.000000"}}));

  // Filled inside the batch dialog and compared after the form has closed, so it lives outside
  // both actions.
  std::vector<std::string> Recusas;
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    // The control is found through its field and then passed by name, since DigitaEm searches by
    // name.
    TWinControl* Cliente = Tela.ControleDoCampo("FK_ENTIDADES");
    ASSERT_NE(Cliente, nullptr);
    DigitaEm(Tela, Cliente->Name(), "700");
    auto* Itens = DriverLotesTcp::Procura<TTabSheet>(Tela, "TSItens");
    ASSERT_NE(Itens, nullptr);
    Itens->PageControl()->SetActivePage(Itens);

    // 10 tubes: A12 2 and B07 8 suggested; B07 raised to 9 is above its balance.
    Clica(Tela, "BtnInclueItensNota");
    DigitaEm(Tela, "DbLCBCodProduto", "L700");
    // Queued before the quantity is typed and the item saved, because the dialog takes the action
    // that is waiting when it opens. The suggestion adds up to the item: the January batch gives
    // all its 8 and the March batch the 2 left of 10.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Lotes = dynamic_cast<TManLoteProduto&>(F);
      const size_t Antes = Roteiro.Textos().size();
      // The edit acts on the current row, and the last one is B07's. Its 9 is one above the
      // balance of 8, the smallest whole excess.
      Lotes.Linhas.Last();
      Clica(Lotes, "BtnAltera");
      DigitaEm(Lotes, "DBEQuantidade", "9");
      Clica(Lotes, "BtnGravaItem");
      Recusas = Novas(Antes);
      // The refused row is dropped from edit before confirming, so the suggested 2 and 8 are what
      // the dialog returns.
      Clica(Lotes, "BtnCancelaItem");
      DriverLotesTcp::Clica(*Lotes.BtnConfirma);
    });
    DigitaEm(Tela, "DbENQuantidadeItem", "10");
    Clica(Tela, "BtnGravaItensNota");

    // 2 motors: S1 and S3 picked.
    if (!Tela.cdsItensNotaFiscalSaida.EmEdicao()) Clica(Tela, "BtnInclueItensNota");
    DigitaEm(Tela, "DbLCBCodProduto", "S700");
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Series = dynamic_cast<TManNumeroSerieProduto&>(F);
      // S2 is skipped on purpose: had the first two free serials been taken instead of the picked
      // ones, the final query would show S1 and S2. Two serials match the quantity of 2.
      for (const char* S : {"S1", "S3"}) {
        Clica(Series, "BtnInclue");
        DigitaEm(Series, "DBLCNumeroSerie", S);
        Clica(Series, "BtnGravaItem");
      }
      DriverLotesTcp::Clica(*Series.BtnConfirma);
    });
    DigitaEm(Tela, "DbENQuantidadeItem", "2");
    Clica(Tela, "BtnGravaItensNota");
    // An item begun after the save is cancelled here, so the grid selection starts with two
    // finished items and nothing half-entered.
    if (Tela.cdsItensNotaFiscalSaida.EmEdicao()) Clica(Tela, "BtnCancelaItensNota");

    // The shirts through the grid selection: 3 small and 5 medium.
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
      DigitaEm(F, "DBLCBProduto", "G700");
      DriverLotesTcp::Clica(*F.BtnPesquisa);
      // The rows are met medium first, which is why 5 is typed before 3 and the medium shirt
      // becomes item 3. No arrow key is pressed between the two: the second Enter acts on the next
      // variant.
      for (const char* Quantidade : {"5", "3"}) {
        // One action serves one opening, so it is queued anew in each turn, ahead of the Enter
        // that opens the value dialog. The quantity is captured by value.
        Janelas.QuandoAbrir([Quantidade](TCustomForm& Valor) {
          DriverLotesTcp::Digita(Quantidade);
          DriverLotesTcp::Clica(*dynamic_cast<TAlteraValor&>(Valor).BtnConfirma);
        });
        DriverLotesTcp::Pressiona(Teclas::VK_RETURN);
      }
      DriverLotesTcp::Clica(*F.BtnConfirma);
      // Queued after the confirming click, when the value dialogs have already used up their own
      // actions, so it is left for the wait window. Its timer is fired by hand.
      Janelas.QuandoAbrir(
          [](TCustomForm& Aguarde) { DriverLotesTcp::Procura<TTimer>(Aguarde, "Timer")->Dispara(); });
    });
    const size_t AntesGrade = Roteiro.Textos().size();
    Clica(Tela, "BtnLancaGrade");
    EXPECT_EQ(Novas(AntesGrade), std::vector<std::string>{});
    // One tube item, one motor item and two shirt variants.
    EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.RecordCount(), 4);
    const size_t Antes = Roteiro.Textos().size();
    EnderecoFaturamentoCompleto(Tela);
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    // A mode still at inclusion after the save means another invoice was begun. The answer is
    // queued before the cancel click because the question comes up during that click.
    if (Tela.Barra().Modo() == 1) {
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    }
  });
  // Equality with a one-message list covers three failures: the dialog never opened, the 9 was
  // accepted, or something further was shown.
  EXPECT_EQ(Recusas, std::vector<std::string>{"Saldo do Lote insuficiente."});
  // No invoice key is needed in the query, as this test saves a single invoice. CODITEM follows
  // the order of entry.
  EXPECT_EQ(Sessao.Linhas("select I.CODITEM, I.CODIGOPRODUTO, I.QUANTIDADEITEM, I.DESCRICAOPRODUTO from"
                          " ITENSNOTAFISCALSAIDA I order by I.CODITEM"),
            (TLinhas{{"1", "L700", "10.000000", "TUBO"},
                     {"2", "S700", "2.000000", "MOTOR"},
                     {"3", "G700M", "5.000000", "CAMISA MEDIA"},
                     {"4", "G700P", "3.000000", "CAMISA PEQUENA"}}));
  // The inner join on the invoice item drops the two opening entries, which have none. The exits
  // of 2 and 8 make up the 10 sold, and their side and stock agree with the nature's stock
  // operation.
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOPRODUTO, L.NUMERO, M.QUANTIDADE, M.ENTRADASAIDA, M.FK_ESTOQUE from"
                          " MOVTOLOTEPRODUTO M join LOTEPRODUTO L on L.PK = M.FK_LOTEPRODUTO join ITENSNOTAFISCALSAIDA I"
                          " on I.PK = M.FK_ITENSNOTAFISCALSAIDA order by L.NUMERO"),
            (TLinhas{{"L700", "A12", "2.000000", "S", "1"}, {"L700", "B07", "8.000000", "S", "1"}}));
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOPRODUTO, N.NUMEROSERIE from MOVTONUMEROSERIEPRODUTO M join"
                          " NUMEROSERIEPRODUTO N on N.PK = M.FK_NUMEROSERIEPRODUTO join ITENSNOTAFISCALSAIDA I on"
                          " I.PK = M.FK_ITENSNOTAFISCALSAIDA order by N.NUMEROSERIE"),
            (TLinhas{{"S700", "S1"}, {"S700", "S3"}}));
  // The batches' balances after the exits.
  EXPECT_EQ(Sessao.Linhas(SaldosLotes), (TLinhas{{"A12", "2.000000"}, {"B07", "0.000000"}}));
}

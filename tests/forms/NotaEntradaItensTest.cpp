// The incoming invoice's items typed by keys and clicks on a real
// database: the refusals of a new item, the product's purchase data with the
// destination's ST rate, the values and taxes as quantity and discount
// change, the same variant refused, a service without weights, ICMS or IPI,
// the quantity below the orders' refused after rounding, a unit without
// factor, the typed total of a complementary invoice, and the generation
// menu and the tax dialog reached by name.
#include "forms/compras/CadNotaFiscalEntrada.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/AlteraQtdeValor.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverItensEntrada = TDriverSemJanela;
using TTextosItensEntrada = std::vector<std::string>;

// The company in SP (35); supplier 10 in MG (31) and 13 without a state;
// interstate rate MG-SP 12 %, SP's internal 18 %; operation 20 of entry with
// ST, its interstate natures 2102 and, for ST, 2403; products 1 (on invoice
// 100, 4 received for order 1), 3 (CST 10, 40 % margin, IPI 10 %, 100.00
// the supplier's last price, in UN with CX unconverted) and 2 (a service);
// invoice 100 of supplier 10.
class NotaEntradaItens : public ::testing::Test {
protected:
  // Runs before each test, so a test starts from the same rows and settings whatever the one
  // before it changed or saved. The tests add their own rows on top, with keys that do not clash
  // with those below.
  void SetUp() override {
    // Rows go in with the ones they point to first: the supplier before its address, the products
    // before their variants, the invoice before its item, and that item before the delivery
    // linking it to the order. The settings row is updated or inserted because Configura only
    // updates, and an update of a missing row would change nothing.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update EMPRESAS set TIPOEMPRESA = 'C', FK_ESTADOS = 35, SIMPLESNACIONAL = 'N' where PK = 1",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES, SIMPLESNACIONAL)"
        " values (10, 10, 'ACO FORTE', 'S', 1, 1, 'N')",
        "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS) values (1, 10, 2, 31)",
        "insert into ALIQUOTASICMSPORESTADO (PK, FK_ESTADOORIGEM, FK_ESTADODESTINO, ALIQUOTA) values (1, 31, 35, 12)",
        "insert into ALIQUOTASICMSPORESTADO (PK, FK_ESTADOORIGEM, FK_ESTADODESTINO, ALIQUOTA) values (2, 35, 35, 18)",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO)"
        " values (1, 1, '2102', 'COMPRA', 'S', 'S')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO)"
        " values (2, 1, '2403', 'COMPRA ST', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR, CALCULAICMSSUBSTTRIB, FK_NATUREZAINTERESTADUAL,"
        " FK_NATUREZAINTERESTADUALSTRIB) values (20, 20, 'COMPRA', 'E', 1, 1, 'N', 'F', 'S', 1, 2)",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (1, 1, 'UN', 'UNIDADE')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (2, 1, 'CX', 'CAIXA')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
        " FK_UNIDADEESTOQUE, CONTROLAESTOQUE) values (1, 1, 'P1', 'PARAFUSO', 1, 1, 1, 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (1, 1, 'P1', 'PARAFUSO', 'S')",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_UNIDADECOMPRA,"
        " FK_UNIDADEESTOQUE, CONTROLAESTOQUE, FK_SITUACAOTRIBUTARIAICMS, MARGEMSUBSTRIBUTARIA, ALIQUOTAICMS,"
        " FK_SITUACAOTRIBUTARIAIPI, ALIQUOTAIPI, PESOBRUTOKG, PESOLIQUIDOKG)"
        " values (3, 1, 'P3', 'BATERIA', 1, 1, 1, 'S', 2, 40, 18, 1, 10, 1.25, 1.2)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (3, 3, 'P3', 'BATERIA 60AH', 'S')",
        "insert into FORNECEDORPRODUTO (PK, FK_ENTIDADES, FK_PRODUTOS, PRECOULTIMACOMPRA) values (1, 10, 3, 100)",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, FK_SITUACAOTRIBUTARIAICMS,"
        " ALIQUOTAICMS, FK_SITUACAOTRIBUTARIAIPI, ALIQUOTAIPI, PESOBRUTOKG) values (2, 1, 'S2', 'MONTAGEM', 10, 1, 18, 1,"
        " 10, 3)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (2, 2, 'S2', 'MONTAGEM', 'S')",
        "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, FK_SITUACAOPEDIDO) values (1, 1, 10, 701, 1)",
        "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE) values (11, 1, 1, 1, 10)",
        "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGONOTA, SERIENOTA, DATAEMISSAO,"
        " DATALANCAMENTO, STATUSNOTA, FK_TIPOFRETE, FK_FINALIDADEEMISSAONF, FK_TIPOCALCULOICMS,"
        " FRETESEGURODESPACESSBASEIPI) values (100, 1, 10, 20, 900, '1', '2026-03-10', '2026-03-11', 'N', 1, 1, 2, 'N')",
        "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, CODIGOPRODUTO, QUANTIDADEITEM,"
        " VALORUNITARIO, VALORTOTAL, FK_UNIDADEMEDIDA) values (200, 100, 1, 1, 'P1', 4, 2.5, 10, 1)",
        "insert into ENTREGAPEDCOMPRAREALIZADO (PK, FK_ITENSNOTAENTRADA, FK_ITENSPEDIDOCOMPRA, QUANTIDADEENTREGUE)"
        " values (1, 200, 11, 4)",
    });
    // Two decimals for entry quantities is what makes 4.001 count as 4,00 in the order quantity
    // test, and two for values gives amounts such as 5,56 from 5.555.
    Configura("CASASDECIMAISQTDEENTRADA = 2, CASASDECIMAISVALORES = 2");
  }
  // Takes the text after SET, so several settings may go in one call separated by commas. The
  // reload comes after the update, otherwise a form opened next would still work with the settings
  // loaded before.
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // Opens invoice 100 and runs Acao on the form while it is open. The handler is registered before
  // the form is opened and closes it at the end, so the opening call can return. An ASSERT failing
  // inside Acao leaves only Acao: the form is still closed and the test goes on after NaNota.
  void NaNota(const std::function<void(TCadNotaFiscalEntrada&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      // The cast is to a reference, so a window of another class throws std::bad_cast here instead
      // of giving a null form to Acao.
      Acao(dynamic_cast<TCadNotaFiscalEntrada&>(F));
      F.Close();
    });
    // The handler holds Abriu and Acao by reference, so it has to run within this call.
    AbreCadNotaFiscalEntrada(nullptr, 100);
    // If the form did not open, the checks in Acao would not run and the test would pass with
    // nothing verified; this turns that into a failure.
    EXPECT_TRUE(Abriu);
  }
  // Gives the texts recorded after the first Antes ones. Antes is a count taken earlier from the
  // same script, so it cannot exceed the present size. The list is copied once so that both
  // iterators belong to the same vector.
  std::vector<std::string> Desde(size_t Antes) {
    const std::vector<std::string> Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // Clicks a control found by name and returns the messages that click produced; an empty list
  // means it went through silently. Messages from earlier steps are left out by counting them
  // before the click.
  std::vector<std::string> Clique(TTelaGenerica& Tela, const std::string& Nome) {
    const size_t Antes = Roteiro.Textos().size();
    auto* C = DriverItensEntrada::Procura<TControl>(Tela, Nome);
    // EXPECT and not ASSERT, because an ASSERT of googletest cannot be used in a function that
    // returns a value. The test on C below then avoids clicking a null control.
    EXPECT_NE(C, nullptr) << Nome;
    if (C) DriverItensEntrada::Clica(*C);
    return Desde(Antes);
  }
  // Types as a user would: click, replace the content, leave with Tab. It returns the messages
  // from the click on, so a complaint raised by leaving the previous field also shows up here.
  std::vector<std::string> Digita(TTelaGenerica& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverItensEntrada::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    // A lookup combo takes its text in an inner edit, so the click and the keys go to that edit;
    // other controls receive them directly.
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    const size_t Antes = Roteiro.Textos().size();
    DriverItensEntrada::Clica(Alvo);
    // Selecting the old text makes the typing replace it. Otherwise "10" typed into a field
    // showing 1 could end up as 110 or 101.
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    // Typing an empty text sends no keys and would leave the old value, so the selection is erased
    // with Backspace.
    if (Texto.empty()) DriverItensEntrada::Pressiona(Teclas::VK_BACK);
    DriverItensEntrada::Digita(Texto);
    // Tab takes the focus away, and the checks after Digita rely on the value having reached the
    // dataset and the item having been recalculated.
    DriverItensEntrada::Pressiona(Teclas::VK_TAB);
    return Desde(Antes);
  }
  // A click on the edit, its text selected and typed over; the focus stays.
  void DigitaSemSair(TTelaGenerica& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverItensEntrada::Procura<TWinControl>(Tela, Nome);
    // The ASSERT ends this helper and not the test that called it; the caller carries on with the
    // failure recorded.
    ASSERT_NE(C, nullptr) << Nome;
    DriverItensEntrada::Clica(*C);
    // There is no step into a combo's inner edit as in Digita, so this is for plain edits. With no
    // Tab at the end, the typed value is still pending when the caller clicks the save button.
    if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    DriverItensEntrada::Digita(Texto);
  }
  // Reads the item the cursor is on, so the caller positions the dataset first. The text has a
  // decimal comma and no trailing zeros, 157.20 reading "157,2", and an empty field reads "".
  static std::string Campo(TCadNotaFiscalEntrada& Tela, const char* Nome) {
    return Tela.cdsItensNota().FieldByName(Nome).AsString();
  }
  // Uses EXPECT with the field's name in the message, so one run reports the whole set of wrong
  // fields and not just the first.
  static void ConfereCampos(TCadNotaFiscalEntrada& Tela,
                            const std::vector<std::pair<const char*, const char*>>& Esperados) {
    for (const auto& [Nome, Valor] : Esperados) EXPECT_EQ(Campo(Tela, Nome), Valor) << Nome;
  }
  // True for an edit that is enabled and not read-only. A missing control or one that is no edit
  // also gives false, so a false result does not by itself show that the edit exists.
  static bool Editavel(TCadNotaFiscalEntrada& Tela, const char* Campo) {
    auto* E = dynamic_cast<TCustomEdit*>(Tela.Detalhe("ItensNota")->Controles[Campo]);
    return E && E->Enabled() && !E->ReadOnly();
  }
  // Returns the first column of the first row; a query without rows throws std::out_of_range from
  // at. The tests join several columns with || so that one comparison covers them.
  std::string Le(const std::string& Sql) { return Sessao.Linhas(Sql).at(0).at(0); }

  // Declared first, so the session is built before the window driver and the script and destroyed
  // after them.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  // Records the messages shown and hands out the answers queued with Responde. An answer is queued
  // before the action that asks the question, and one that nobody asks for stays for the next
  // question.
  TRoteiroInteracao Roteiro;
};

}  // namespace

// Typed from the product: the purchase data for the supplier of MG with the
// ST rate of SP; 10 x 100.00 less 10 %: 900.00, IPI 10 % 90.00, ICMS 12 %
// 108.00, ST base (900 + 90) x 1.4 = 1,386.00, ST 18 % 249.48 - 108 = 141.48.
TEST_F(NotaEntradaItens, ItemDoProdutoComPadroesEImpostos) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    // The invoice itself goes into edit before an item is added; the other tests that add or
    // change items take the same two steps.
    ASSERT_EQ(Clique(Tela, "BtnAltera"), TTextosItensEntrada{});
    ASSERT_EQ(Clique(Tela, "BtnInclueItensNota"), TTextosItensEntrada{});
    ASSERT_TRUE(Tela.cdsItensNota().EmEdicao());
    // The invoice starts with item 1, so the new one is numbered 2.
    EXPECT_EQ(Campo(Tela, "CODITEM"), "2");
    EXPECT_EQ(Digita(Tela, "DbLCBCodProduto", "P3"), TTextosItensEntrada{});
    // The ICMS rate is the 12 % from MG to SP and not the 18 % on the product, while 18 comes back
    // as the ST rate of the destination. The price is the supplier's last one, and nature 2 is the
    // 2403 chosen for an item with ST.
    ConfereCampos(Tela, {{"CODIGOPRODUTO", "P3"},
                         {"DESCRICAOPRODUTO", "BATERIA 60AH"},
                         {"FK_UNIDADEMEDIDA", "1"},
                         {"FK_SITUACAOTRIBUTARIAICMS", "2"},
                         {"ALIQUOTAICMS", "12"},
                         {"ALIQUOTAICMSSUBSTTRIB", "18"},
                         {"IVASUBSTTRIB", "40"},
                         {"FK_SITUACAOTRIBUTARIAIPI", "1"},
                         {"ALIQUOTAIPI", "10"},
                         {"VALORUNITARIOBRUTO", "100"},
                         {"VALORUNITARIO", "100"},
                         {"FK_NATUREZAFISCAL", "2"},
                         {"GERAFINANCEIRO", "S"}});
    // Before the discount: 10 x 100.00 = 1,000.00, IPI 100.00, ICMS 12 % 120.00, ST base (1,000 +
    // 100) x 1.4 = 1,540.00, ST 277.20 - 120 = 157.20. The gross weight is 10 x 1.25 kg.
    EXPECT_EQ(Digita(Tela, "DbENQuantidadeItem", "10"), TTextosItensEntrada{});
    ConfereCampos(Tela, {{"VALORTOTAL", "1000"},
                         {"PESOBRUTO", "12,5"},
                         {"VALORIPI", "100"},
                         {"VALORICMS", "120"},
                         {"BASEICMSSUBSTTRIB", "1540"},
                         {"VALORICMSSUBSTTRIB", "157,2"}});
    // The discount lowers the net unit price from 100 to 90, and the total, the bases and the
    // taxes all have to follow without the quantity being typed again.
    EXPECT_EQ(Digita(Tela, "DbENPercentualDesconto", "10"), TTextosItensEntrada{});
    ConfereCampos(Tela, {{"VALORUNITARIO", "90"},
                         {"VALORTOTAL", "900"},
                         {"BASEIPI", "900"},
                         {"VALORIPI", "90"},
                         {"BASEICMS", "900"},
                         {"VALORICMS", "108"},
                         {"BASEICMSSUBSTTRIB", "1386"},
                         {"VALORICMSSUBSTTRIB", "141,48"}});
    EXPECT_EQ(Clique(Tela, "BtnGravaItensNota"), TTextosItensEntrada{});
    // The item seeded in SetUp and the battery just saved.
    EXPECT_EQ(Tela.cdsItensNota().RecordCount(), 2);

    // The same variant again.
    ASSERT_EQ(Clique(Tela, "BtnInclueItensNota"), TTextosItensEntrada{});
    Digita(Tela, "DbLCBCodProduto", "P1");
    // P1 is already item 1 of the invoice. The refusal is checked at the save, which leaves the
    // new item open and makes the cancel below necessary.
    EXPECT_EQ(Clique(Tela, "BtnGravaItensNota"), TTextosItensEntrada{"Código repetido !!!"});
    // Cancelling asks for confirmation, so the answer has to be waiting before the click.
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancelaItensNota");
    EXPECT_EQ(Tela.cdsItensNota().RecordCount(), 2);

    // A service: no weights, IPI or ICMS, its unit left free.
    ASSERT_EQ(Clique(Tela, "BtnInclueItensNota"), TTextosItensEntrada{});
    EXPECT_EQ(Digita(Tela, "DbLCBCodProduto", "S2"), TTextosItensEntrada{});
    // The service has no purchase price on record for this supplier, so its price is typed.
    Digita(Tela, "DbENValorUnitarioBruto", "50");
    // The quantity typed and the item saved at once: computed before it saves.
    DigitaSemSair(Tela, "DbENQuantidadeItem", "2");
    EXPECT_EQ(Clique(Tela, "BtnGravaItensNota"), TTextosItensEntrada{});
    // An item still being inserted after the save is cancelled here, so that the Locate below
    // fails clearly and the remaining steps do not run with a row left open.
    if (Tela.cdsItensNota().State() == TDataSetState::dsInsert) {
      Roteiro.Responde("Sim");
      Clique(Tela, "BtnCancelaItensNota");
    }
    // The item is looked up by its code so that the checks do not depend on where the save left
    // the cursor.
    ASSERT_TRUE(Tela.cdsItensNota().Locate("CODIGOPRODUTO", {TValor::Texto("S2")}, 0));
    // The product S2 is seeded with ICMS 18 %, IPI 10 % and a gross weight of 3 kg, so the zeros
    // come from its being a service and not from missing data. The total is 2 x 50 = 100, and no
    // purchase unit is recorded, which leaves the unit empty.
    ConfereCampos(Tela, {{"CODIGOPRODUTO", "S2"},
                         {"VALORTOTAL", "100"},
                         {"PESOBRUTO", "0"},
                         {"VALORIPI", "0"},
                         {"VALORICMS", "0"},
                         {"BASEICMS", "0"},
                         {"FK_UNIDADEMEDIDA", ""}});

    // The earlier saves were of single items; the invoice is saved here, and the query after the
    // form closes reads what reached the database.
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosItensEntrada{});
  });
  // The total is 10.00 of the seeded item + 900.00 + 100.00. The ST is the battery's alone, since
  // sum skips nulls and the service has none. The database gives a decimal point where the form
  // shows a comma.
  EXPECT_EQ(Le("select count(*) || ' ' || sum(VALORTOTAL) || ' ' || sum(VALORICMSSUBSTTRIB) from ITENSNOTAENTRADA"
               " where FK_NOTAFISCALENTRADA = 100"),
            "3 1010.00 141.48");
}

// Without an operation or a supplier no item starts; the quantity below the
// 4 received for the order is refused once rounded at 2 decimals; a unit
// converted to the stock unit gives the stock quantity.
TEST_F(NotaEntradaItens, RecusasQuantidadeDoPedidoEUnidadeSemFator) {
  // Invoice 101 has no operation, and its supplier 13 no address. The conversion says that one CX
  // (unit 2) makes 12 UN (unit 1), the stock unit of P1.
  Sessao.Executa(
      {"insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (13, 13, 'SEM UF', 'S',"
       " 1)",
       "insert into CONVERSAOUNIDADEMEDIDA (PK, FK_UNIDADEACRESCIDA, FK_UNIDADEREDUZIDA, FATOR) values (1, 2, 1, 12)",
       "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, SERIENOTA, DATAEMISSAO,"
       " STATUSNOTA, FK_FINALIDADEEMISSAONF) values (101, 1, 13, 901, '1', '2026-03-12', 'N', 1)"});
  bool Abriu = false;
  // NaNota opens invoice 100, so its steps are repeated here by hand for invoice 101, with the
  // same check that the form did open.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    auto& Tela = dynamic_cast<TCadNotaFiscalEntrada&>(F);
    Clique(Tela, "BtnAltera");
    // The operation is checked before the supplier: the invoice still has its supplier here, and
    // the message is about the operation.
    EXPECT_EQ(Clique(Tela, "BtnInclueItensNota"), TTextosItensEntrada{"Tipo de Nota não definido."});
    EXPECT_FALSE(Tela.cdsItensNota().EmEdicao());
    // Both fields are changed straight in the dataset: the operation now passes and the supplier
    // is emptied, so the next refusal can only be the supplier's.
    Tela.DataSet().FieldByName("FK_OPNOTAFISCAL").SetAsInteger(20);
    Tela.DataSet().FieldByName("FK_ENTIDADES").Clear();
    EXPECT_EQ(Clique(Tela, "BtnInclueItensNota"), TTextosItensEntrada{"Fornecedor não definido."});
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
    F.Close();
  });
  AbreCadNotaFiscalEntrada(nullptr, 101);
  EXPECT_TRUE(Abriu);

  // 4.001 received: 4,00 at the entry quantities' decimals.
  Sessao.Executa({"update ENTREGAPEDCOMPRAREALIZADO set QUANTIDADEENTREGUE = 4.001"});
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    Tela.cdsItensNota().First();
    ASSERT_EQ(Clique(Tela, "BtnAlteraItensNota"), TTextosItensEntrada{});
    // The field keeps the three decimals of the received quantity; the rounding belongs to the
    // comparison.
    EXPECT_EQ(Campo(Tela, "QTDEPEDIDO"), "4,001");
    // The cases run in order on the same item. 3,99 is below 4,00 and refused; 4 is accepted
    // although 4 < 4.001, because the received quantity is rounded first. The 6 comes last because
    // the checks after the loop start from it. The spaces before 4,00 belong to the message.
    const struct {
      const char* Texto;
      TTextosItensEntrada Mensagens;
    } Casos[] = {
        {"3,99",
         {"A quantidade não pode ser menor que a quantidade faturada de Pedidos. Quantidade Faturada:             4,00"}},
        {"4", {}},  // 4,00 as the order's once rounded
        {"6", {}},
    };
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Texto);
      EXPECT_EQ(Digita(Tela, "DbENQuantidadeItem", C.Texto), C.Mensagens);
    }
    // 6 x 2.5, from the last quantity of the loop.
    EXPECT_EQ(Campo(Tela, "VALORTOTAL"), "15");
    // Typed and saved at once, the refused quantity keeps the item in edit.
    DigitaSemSair(Tela, "DbENQuantidadeItem", "3");
    // The click on the save button takes the focus from the edit, so the pending 3 is validated at
    // that moment. The message must come once and stop the save.
    EXPECT_EQ(Clique(Tela, "BtnGravaItensNota"),
              TTextosItensEntrada{"A quantidade não pode ser menor que a quantidade faturada de Pedidos. Quantidade "
                                  "Faturada:             4,00"});
    EXPECT_TRUE(Tela.cdsItensNota().EmEdicao());
    // Puts an accepted quantity back, which the conversions below build on.
    EXPECT_EQ(Digita(Tela, "DbENQuantidadeItem", "6"), TTextosItensEntrada{});
    // The item's unit is still UN, the product's own stock unit, so the stock quantity is not
    // typed. The total is closed as well on a normal invoice; a complementary one opens it.
    EXPECT_FALSE(Editavel(Tela, "QUANTIDADEESTOQUE"));
    EXPECT_FALSE(Editavel(Tela, "VALORTOTAL"));
    // A box of 12 units: the stock quantity converted, not typed.
    EXPECT_EQ(Digita(Tela, "DbLCBUnidade", "CX"), TTextosItensEntrada{});
    // 6 boxes x 12 units.
    EXPECT_EQ(Campo(Tela, "QUANTIDADEESTOQUE"), "72");
    EXPECT_FALSE(Editavel(Tela, "QUANTIDADEESTOQUE"));
    EXPECT_EQ(Digita(Tela, "DbENQuantidadeItem", "8"), TTextosItensEntrada{});
    // 8 x 12: changing the quantity converts again, not just changing the unit.
    EXPECT_EQ(Campo(Tela, "QUANTIDADEESTOQUE"), "96");
    // The item and then the invoice are cancelled, each with its own confirmation, so the
    // quantities typed here are not saved.
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancelaItensNota");
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}

// A complementary invoice keeps the total typed as quantity and price change.
TEST_F(NotaEntradaItens, NotaComplementarGuardaOTotalDigitado) {
  // Purpose 2 makes the seeded invoice complementary; it has to be set before the form opens and
  // reads the invoice.
  Sessao.Executa({"update NOTAFISCALENTRADA set FK_FINALIDADEEMISSAONF = 2 where PK = 100"});
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    ASSERT_EQ(Clique(Tela, "BtnInclueItensNota"), TTextosItensEntrada{});
    Digita(Tela, "DbLCBCodProduto", "P3");
    EXPECT_EQ(Campo(Tela, "VALORUNITARIOBRUTO"), "");  // no last price on a complement
    EXPECT_TRUE(Editavel(Tela, "VALORTOTAL"));
    // The total goes in first on purpose: the quantity and the price typed after it would give 3 x
    // 7 = 21 on a normal invoice.
    Digita(Tela, "DbENValorTotal", "55,55");
    Digita(Tela, "DbENQuantidadeItem", "3");
    Digita(Tela, "DbENValorUnitarioBruto", "7");
    // The taxes are taken from the typed total: IPI 10 % of 55.55 is 5.555, rounded to 5,56, and
    // ICMS 12 % is 6.666, rounded to 6,67.
    ConfereCampos(Tela, {{"VALORTOTAL", "55,55"}, {"VALORIPI", "5,56"}, {"VALORICMS", "6,67"}});
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancelaItensNota");
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}

// A supplier of SP reloads every item with the internal rate: ICMS 18 % of
// 1,000.00 = 180.00, ST (1,000 + 100) x 1.4 x 18 % = 277.20 less 180 =
// 97.20, under the local natures, and the totals and the title with them; a
// new number makes the title's document "000950" and its installment's
// "000950-1/1".
TEST_F(NotaEntradaItens, FornecedorRecarregaItensENumeroRefazDocumentoDoTitulo) {
  // Item 201 is stored without taxes and under the interstate nature, and the title and its
  // installment hold 1,010.00, so the values checked later must come from the recalculation. The
  // operation receives its natures inside the state and now generates the financial title.
  Sessao.Executa({
      "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_PAISES, SIMPLESNACIONAL)"
      " values (12, 12, 'ACO PAULISTA', 'S', 1, 1, 'N')",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS) values (2, 12, 2, 35)",
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO)"
      " values (3, 1, '1403', 'COMPRA ST', 'S', 'S')",
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO)"
      " values (4, 1, '1102', 'COMPRA', 'S', 'S')",
      "update OPNOTAFISCAL set FK_NATUREZALOCAL = 4, FK_NATUREZAESTADUALSTRIB = 3, GERAFINANCEIRO = 'S' where PK = 20",
      "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, CODIGOPRODUTO, QUANTIDADEITEM,"
      " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL, FK_UNIDADEMEDIDA, FK_NATUREZAFISCAL) values (201, 100, 2, 3, 'P3',"
      " 10, 100, 100, 1000, 1, 2)",
      "insert into TITULOPAGARRECEBER (PK, PAGARRECEBER, FK_EMPRESAS, FK_ENTIDADES, FK_NOTAFISCALENTRADA,"
      " QUANTIDADEPARCELAS, VALORORIGINAL, VALORTOTAL, DOCUMENTO, DATAEMISSAO)"
      " values (500, 'P', 1, 10, 100, 1, 1010, 1010, '000900', '2026-03-10')",
      "insert into PARCPAGARRECEBER (PK, FK_TITULOPAGARRECEBER, NUMERODAPARCELA, VALORPARCELA, VALOREMABERTOPARCELA,"
      " DOCUMENTOPARCELA) values (501, 500, 1, 1010, 1010, '000900-1/1')",
  });
  // Title numbers of six digits are what turn 950 into "000950". The reload after it makes the new
  // setting count for the form opened next.
  Sessao.Executa(
      {"update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA, TAMANHONUMEROTITULO) values (1, 6)"
       " matching (FK_EMPRESA)"});
  RecarregaConfiguracaoLoja();
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    // Only the supplier is typed. The items are not opened, so the new rates and natures reach
    // them through the change of supplier.
    EXPECT_EQ(Digita(Tela, "DbLCBFornecedores", "12"), TTextosItensEntrada{});
    // Both items are checked, each found by its key, because the cursor's place after the reload
    // is not something to count on.
    Tela.cdsItensNota().Locate("PK", {TValor::Inteiro32(201)}, 0);
    // Supplier and company are both in SP, so the internal 18 % replaces the 12 %. Nature 3 is the
    // 1403, the ST nature inside the state.
    ConfereCampos(Tela, {{"ALIQUOTAICMS", "18"},
                         {"ALIQUOTAICMSSUBSTTRIB", "18"},
                         {"VALORICMS", "180"},
                         {"VALORIPI", "100"},
                         {"BASEICMSSUBSTTRIB", "1540"},
                         {"VALORICMSSUBSTTRIB", "97,2"},
                         {"FK_NATUREZAFISCAL", "3"}});
    Tela.cdsItensNota().Locate("PK", {TValor::Inteiro32(200)}, 0);
    // P1 has no ST and gets nature 4, the 1102. Its price and total stay as stored: reloading the
    // item does not wipe them although no last price is recorded for it.
    ConfereCampos(Tela, {{"FK_NATUREZAFISCAL", "4"}, {"VALORUNITARIO", "2,5"}, {"VALORTOTAL", "10"}});
    // The totals and the title follow: 1,000.00 + 100.00 IPI + 97.20 ST + 10.00.
    EXPECT_EQ(Tela.DataSet().FieldByName("VALORTOTAL").AsString(), "1207,2");
    EXPECT_EQ(Tela.cdsTitulosPagar.FieldByName("VALORTOTAL").AsString(), "1207,2");
    EXPECT_EQ(Tela.cdsParcelasPagar.FieldByName("VALORPARCELA").AsString(), "1207,2");
    // The number is changed after the supplier, so the same save carries the new document, the new
    // supplier and the new amounts.
    EXPECT_EQ(Digita(Tela, "DBEDCodigoNota", "950"), TTextosItensEntrada{});
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosItensEntrada{});
  });
  // Read after the form has closed. The title keeps its key 500, so it was updated in place and
  // not replaced by a new one.
  EXPECT_EQ(Le("select T.DOCUMENTO || ' ' || P.DOCUMENTOPARCELA || ' ' || T.FK_ENTIDADES from TITULOPAGARRECEBER T"
               " join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK where T.PK = 500"),
            "000950 000950-1/1 12");
  EXPECT_EQ(Le("select VALORICMSSUBSTTRIB || ' ' || FK_NATUREZAFISCAL from ITENSNOTAENTRADA where PK = 201"),
            "97.20 3");
}

// The add buttons: the supplier's registration, the customers' for a
// return; the carriers' on none; the product's on the variant's product;
// the production order's, its answer not taken. The cost centres and the
// production order show as the settings say.
TEST_F(NotaEntradaItens, BotoesDeCadastroEConfiguracoes) {
  // Operation 21 asks for a customer ('C') where operation 20 asks for a supplier ('F'); that
  // letter decides which registration the same add button opens.
  Sessao.Executa(
      {"insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
       " GERAFINANCEIRO, SOLICITACLIENTEFORNECEDOR) values (21, 21, 'DEVOLUCAO', 'E', 1, 4, 'N', 'C')"});
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    // With the settings off, the fields must not have a control at all, neither on the invoice nor
    // on the item.
    EXPECT_EQ(Tela.ControleDoCampo("FK_CENTROCUSTO"), nullptr);
    EXPECT_EQ(Tela.Detalhe("ItensNota")->Controles.count("FK_CENTROCUSTO"), 0u);
    EXPECT_EQ(Tela.Detalhe("ItensNota")->Controles.count("FK_ORDEMPRODUCAO"), 0u);
  });
  // The controls are checked on a form opened anew, since the settings have to be in place before
  // it opens. The production order depends on a second table, so the reload is repeated once that
  // one is written.
  Configura("APROPESTOQUECENTROCUSTO = 'S', APROPESTOQUEPORITEMCOMPRA = 'S'");
  Sessao.Executa(
      {"update or insert into CONFIGURACAOPCP (PK, FK_EMPRESAS, APROPRIACOMPRAPOROP) values (1, 1, 'S')"
       " matching (FK_EMPRESAS)"});
  RecarregaConfiguracaoLoja();
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    EXPECT_NE(Tela.ControleDoCampo("FK_CENTROCUSTO"), nullptr);
    EXPECT_NE(Tela.Detalhe("ItensNota")->Controles["FK_CENTROCUSTO"], nullptr);
    ASSERT_NE(Tela.Detalhe("ItensNota")->Controles["FK_ORDEMPRODUCAO"], nullptr);
    TTextosItensEntrada Chamadas;
    // Replaces the routine that opens screens by one that notes the name and the parameters, so no
    // registration form opens. The parameters are read as int; one of another type would make
    // std::get throw.
    DefineAberturaRotinas([&](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
      std::string Texto = Rotina;
      for (const TValorRotina& Valor : V) Texto += " " + std::to_string(std::get<int>(Valor));
      Chamadas.push_back(Texto);
      // Zero stands for no answer, and the check of FK_GRADEPRODUTO further down shows that the
      // item keeps its variant.
      return 0;
    });
    // The ASSERT leaves the lambda alone, so a combo that is missing also shows up as a missing
    // entry in Chamadas.
    const auto Adiciona = [&](const char* Nome) {
      auto* L = DriverItensEntrada::Procura<TKvDbLookupComboBox>(Tela, Nome);
      ASSERT_NE(L, nullptr) << Nome;
      L->ClickBtnAdicional();
    };
    Clique(Tela, "BtnAltera");
    Adiciona("DbLCBFornecedores");
    Adiciona("DbLCBTransportadora");
    Tela.cdsItensNota().First();
    Clique(Tela, "BtnAlteraItensNota");
    Adiciona("DbLCBCodProduto");
    Adiciona("DbLCBOrdemProducao");
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancelaItensNota");
    // Switching to the return operation makes the supplier's button, pressed a second time, open
    // the customers with the same entity 10.
    Tela.DataSet().FieldByName("FK_OPNOTAFISCAL").SetAsInteger(21);
    Adiciona("DbLCBFornecedores");
    // The noting routine refers to the local Chamadas, so the real one is put back before the list
    // goes out of scope.
    DefineAberturaRotinas(AbreRotinaPorNome);
    // The order is that of the buttons pressed. The 0 after the carriers and the production order
    // is an empty field.
    EXPECT_EQ(Chamadas, (TTextosItensEntrada{"AbreCadFornecedores 10", "AbreCadTransportadoras 0",
                                             "AbreCadProdutos 1 1", "AbreCadOrdemProducao 0", "AbreCadClientes 10"}));
    EXPECT_EQ(Campo(Tela, "FK_GRADEPRODUTO"), "1");
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}

// A normal invoice asks for the item's unit; a complementary one does not.
TEST_F(NotaEntradaItens, UnidadeExigidaSoNaNotaNormal) {
  // P4 has no purchase unit, so choosing it leaves the item's unit empty, which is what both cases
  // need.
  Sessao.Executa(
      {"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO)"
       " values (4, 1, 'P4', 'ARRUELA', 1)",
       "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO)"
       " values (4, 4, 'P4', 'ARRUELA', 'S')"});
  // Purpose 1 refuses the save and leaves the one seeded item; purpose 2 accepts it and makes two.
  // The invoice is cancelled at the end of a case, so the second again starts from one item.
  const struct {
    int Finalidade;
    TTextosItensEntrada Mensagens;
    int Itens;
  } Casos[] = {{1, {"Campo de preenchimento Obrigatório."}, 1}, {2, {}, 2}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Finalidade);
    Sessao.Executa(
        {"update NOTAFISCALENTRADA set FK_FINALIDADEEMISSAONF = " + std::to_string(C.Finalidade) + " where PK = 100"});
    NaNota([&](TCadNotaFiscalEntrada& Tela) {
      Clique(Tela, "BtnAltera");
      ASSERT_EQ(Clique(Tela, "BtnInclueItensNota"), TTextosItensEntrada{});
      Digita(Tela, "DbLCBCodProduto", "P4");
      Digita(Tela, "DbENQuantidadeItem", "1");
      Digita(Tela, "DbENValorUnitarioBruto", "2");
      EXPECT_EQ(Campo(Tela, "FK_UNIDADEMEDIDA"), "");
      EXPECT_EQ(Clique(Tela, "BtnGravaItensNota"), C.Mensagens);
      // Only the refused item is still open. In the accepted case an answer queued here would be
      // left for the next question.
      if (Tela.cdsItensNota().EmEdicao()) {
        Roteiro.Responde("Sim");
        Clique(Tela, "BtnCancelaItensNota");
      }
      EXPECT_EQ(Tela.cdsItensNota().RecordCount(), C.Itens);
      Roteiro.Responde("Sim");
      Clique(Tela, "BtnCancela");
    });
  }
}

// "Seleção Grade" shows with the store's grids: 7 of P3 at 80,00 launched
// makes a new item with its product's data and taxes, P1 launched 0 takes
// its item away, and the items are numbered again.
TEST_F(NotaEntradaItens, SelecaoGradeLancaERetiraItens) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    // The store's grid setting is not on yet, so the button exists but is hidden.
    EXPECT_FALSE(DriverItensEntrada::Procura<TControl>(Tela, "BtnLancaGrade")->Visible());
  });
  Configura("GRADEPRODUTO = 'S'");
  Sessao.Executa({"update PRODUTOS set ATIVO = 'S'"});
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    auto* Botao = DriverItensEntrada::Procura<TControl>(Tela, "BtnLancaGrade");
    ASSERT_TRUE(Botao->Visible());
    Clique(Tela, "BtnAltera");
    // The quantity and the unit price asked for the variant.
    const auto Lanca = [&](const char* Quantidade, const char* Valor) {
      // Registered before the Enter below, which opens the dialog. The texts are captured by value
      // because the handler runs after this call has set it up.
      Janelas.QuandoAbrir([Quantidade, Valor](TCustomForm& Form) {
        auto& D = dynamic_cast<TAlteraQtdeValor&>(Form);
        // The quantity is typed without a click first, so the dialog must open with the focus on
        // it; the price needs its own click.
        DriverItensEntrada::Digita(Quantidade);
        DriverItensEntrada::Clica(*D.ENValor);
        DriverItensEntrada::Digita(Valor);
        DriverItensEntrada::Clica(*D.BtnConfirma);
      });
      // Enter goes to the control with the focus, the grid of variants filled by the search just
      // before.
      DriverItensEntrada::Pressiona(Teclas::VK_RETURN);
    };
    // Picks the product by its code and searches. The Tab has to come before the search so that
    // the combo has taken the product.
    const auto Pesquisa = [&](TSelQtdesGradeProdutos& F, const char* Codigo) {
      DriverItensEntrada::Clica(*F.DBLCBProduto->Edit());
      F.DBLCBProduto->Edit()->SelectAll();
      DriverItensEntrada::Digita(Codigo);
      DriverItensEntrada::Pressiona(Teclas::VK_TAB);
      DriverItensEntrada::Clica(*F.BtnPesquisa);
    };
    // One product's variants per selection.
    for (const auto& [Produto, Quantidade, Valor] : {std::tuple{"P3", "7", "80"}, std::tuple{"P1", "0", "0"}}) {
      // The structured bindings are copied into captures of their own because C++17 does not let a
      // lambda capture them directly. This handler works the selection window and in turn
      // registers the one for the quantity dialog opened on top of it.
      Janelas.QuandoAbrir([&, Produto = Produto, Quantidade = Quantidade, Valor = Valor](TCustomForm& Form) {
        auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
        Pesquisa(F, Produto);
        Lanca(Quantidade, Valor);
        DriverItensEntrada::Clica(*F.BtnConfirma);
      });
      EXPECT_EQ(Clique(Tela, "BtnLancaGrade"), TTextosItensEntrada{}) << Produto;
    }
    // One seeded item, plus P3, minus P1.
    ASSERT_EQ(Tela.cdsItensNota().RecordCount(), 1);
    Tela.cdsItensNota().First();
    // The battery was added after P1 and still ends as item 1, which is the renumbering. Its rates
    // and nature match those of an item typed by hand.
    ConfereCampos(Tela, {{"CODITEM", "1"},
                         {"CODIGOPRODUTO", "P3"},
                         {"DESCRICAOPRODUTO", "BATERIA 60AH"},
                         {"QUANTIDADEITEM", "7"},
                         {"FK_UNIDADEMEDIDA", "1"},
                         {"ALIQUOTAICMSSUBSTTRIB", "18"},
                         {"FK_NATUREZAFISCAL", "2"}});
    // 7 x 80,00 = 560,00, IPI 56,00, ICMS 12 % 67,20, ST (560 + 56) x 1.4 x 18 % = 155,23 - 67,20 = 88,03.
    ConfereCampos(Tela, {{"VALORUNITARIOBRUTO", "80"},
                         {"VALORTOTAL", "560"},
                         {"VALORIPI", "56"},
                         {"VALORICMS", "67,2"},
                         {"VALORICMSSUBSTTRIB", "88,03"}});
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosItensEntrada{});
  });
  // With a single row left, min(CODIGOPRODUTO) is simply its code, so both the removal of P1 and
  // the new P3 were saved.
  EXPECT_EQ(Le("select count(*) || ' ' || min(CODIGOPRODUTO) from ITENSNOTAENTRADA where FK_NOTAFISCALENTRADA = 100"),
            "1 P3");
}

// "Etiquetas" asks one label per item, as many as its quantity, for a saved
// invoice only.
TEST_F(NotaEntradaItens, EtiquetasDosItens) {
  // The 2.5 is there to see what a fractional quantity makes of the number of labels.
  Sessao.Executa(
      {"insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, CODITEM, FK_GRADEPRODUTO, CODIGOPRODUTO,"
       " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, FK_UNIDADEMEDIDA) values (201, 100, 2,"
       " 3, 'P3', 'BATERIA 60AH', 2.5, 100, 250, 1)"});
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    std::vector<std::string> Linhas;
    // Reads the rows the invoice handed to the label window and closes it; nothing is printed.
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& F = dynamic_cast<TSelImpEtiquetaProdutos&>(Form);
      TClientDataSet& D = F.cdsSelecaoEtiquetas;
      for (D.First(); !D.Eof(); D.Next())
        Linhas.push_back(D.FieldByName("PkGradeProduto").AsString() + " " + D.FieldByName("Quantidade").AsString());
      Form.Close();
    });
    EXPECT_EQ(Clique(Tela, "BtnEtiquetas"), TTextosItensEntrada{});
    // Whole labels.
    EXPECT_EQ(Linhas, (std::vector<std::string>{"1 4", "3 2"}));
    Clique(Tela, "BtnAltera");
    // While the invoice is being edited its items may differ from the saved ones, so the button is
    // off, and it comes back after the cancel.
    EXPECT_FALSE(DriverItensEntrada::Procura<TControl>(Tela, "BtnEtiquetas")->Enabled());
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
    EXPECT_TRUE(DriverItensEntrada::Procura<TControl>(Tela, "BtnEtiquetas")->Enabled());
  });
}

// The taxable quantity and unit value are typed only with a taxable unit:
// each gives the other from the item's total of 10,00; no unit, both 0.
TEST_F(NotaEntradaItens, UnidadeTributavel) {
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    Tela.cdsItensNota().First();
    ASSERT_EQ(Clique(Tela, "BtnAlteraItensNota"), TTextosItensEntrada{});
    auto* Pagina = DriverItensEntrada::Procura<TTabSheet>(Tela, "TSItemInfAdicionais");
    ASSERT_NE(Pagina, nullptr);
    // The controls typed below sit on this page, so it is brought to the front before they are
    // clicked.
    Pagina->PageControl()->SetActivePage(Pagina);
    EXPECT_FALSE(Editavel(Tela, "QUANTIDADETRIBUTAVEL"));
    EXPECT_EQ(Digita(Tela, "DbLCBUnidadeTributavel", "CX"), TTextosItensEntrada{});
    EXPECT_TRUE(Editavel(Tela, "QUANTIDADETRIBUTAVEL"));
    EXPECT_TRUE(Editavel(Tela, "VALORUNITARIOTRIBUTAVEL"));
    Digita(Tela, "DBENQuantidadeTributavel", "4");
    // 10,00 / 4.
    EXPECT_EQ(Campo(Tela, "VALORUNITARIOTRIBUTAVEL"), "2,5");
    Digita(Tela, "DBENValorUnitarioTributavel", "2");
    // 10,00 / 2 = 5 replaces the 4 typed before: the field typed last stands and the other one is
    // derived from it.
    EXPECT_EQ(Campo(Tela, "QUANTIDADETRIBUTAVEL"), "5");
    // The empty text makes Digita erase the combo with Backspace, which clears the unit and closes
    // both fields again.
    EXPECT_EQ(Digita(Tela, "DbLCBUnidadeTributavel", ""), TTextosItensEntrada{});
    EXPECT_EQ(Campo(Tela, "QUANTIDADETRIBUTAVEL") + " " + Campo(Tela, "VALORUNITARIOTRIBUTAVEL"), "0 0");
    EXPECT_FALSE(Editavel(Tela, "QUANTIDADETRIBUTAVEL"));
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancelaItensNota");
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}

// "Gera Nota" while browsing: "Pelo XML" opens the XML dialog without a
// file, "Retorno Locação" does nothing; the invoice and its items stay.
TEST_F(NotaEntradaItens, GeraNotaPeloXMLERetornoLocacao) {
  // An empty window name means that the menu item is expected to open none.
  const struct {
    const char* Item;
    const char* Janela;
  } Casos[] = {{"imPeloXML", "GeraNFEntradaPeloXML"}, {"imRetornoLocacao", ""}};
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Item);
      const size_t Antes = Roteiro.Textos().size();
      // "-" stays when no dialog opened and differs from the empty file name that an opened dialog
      // shows.
      std::string Aberta, Arquivo = "-";
      Janelas.QuandoAbrir([&](TCustomForm& F) {
        Aberta = F.Name();
        Arquivo = DriverItensEntrada::Procura<TCustomEdit>(F, "ECArquivoXML")->Text();
        DriverItensEntrada::Clica(*DriverItensEntrada::Procura<TControl>(F, "BtnSair"));
      });
      // The click brings up the menu, and the item is then chosen from it by name.
      Clique(Tela, "BtnGeraNota");
      EXPECT_TRUE(DriverItensEntrada::EscolheMenu(Tela, C.Item));
      EXPECT_EQ(Aberta, C.Janela);
      // The first character of the name tells the two cases apart: a window is expected to show no
      // file, and no window leaves the "-".
      EXPECT_EQ(Arquivo, *C.Janela ? "" : "-");
      EXPECT_EQ(Desde(Antes), TTextosItensEntrada{});
      // The same invoice is still current, not in edit, and with its single item.
      EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), 100);
      EXPECT_FALSE(Tela.DataSet().EmEdicao());
      EXPECT_EQ(Tela.cdsItensNota().RecordCount(), 1);
    }
    Clique(Tela, "BtnAltera");
    EXPECT_FALSE(DriverItensEntrada::Procura<TControl>(Tela, "BtnGeraNota")->Enabled());
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}

// "Tributação": the tax dialog cancelled changes nothing; its values are the
// item's, the operation's and the supplier's in the dialog's order, and what
// it answers is written back into the item.
TEST_F(NotaEntradaItens, TributacaoDoItem) {
  // The item, the operation and the supplier get values of their own, so that the list received
  // later shows which one filled which position.
  Sessao.Executa({"update ITENSNOTAENTRADA set FK_ORIGEMMERCADORIA = 2, ALIQUOTAICMS = 12, VALORCOFINS = 0.76"
                  " where PK = 200",
                  "update NOTAFISCALENTRADA set VALORMERCADORIAS = 10 where PK = 100",
                  "update OPNOTAFISCAL set CALCULAPIS = 'S', RECALCULOAUTOMATICOIMPOSTOS = 'S' where PK = 20",
                  "update ENTIDADES set ABATEICMSBASEPISCOFINS = 'S' where PK = 10"});
  NaNota([&](TCadNotaFiscalEntrada& Tela) {
    Clique(Tela, "BtnAltera");
    Tela.cdsItensNota().First();
    Clique(Tela, "BtnAlteraItensNota");
    // The dialog opened and cancelled changes nothing.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = F.Name() == "TributacaoNFEntrada";
      DriverItensEntrada::Clica(*DriverItensEntrada::Procura<TControl>(F, "BtnCancela"));
    });
    // No routine is replaced yet, so this click opens the real dialog.
    EXPECT_EQ(Clique(Tela, "BtnTributacao"), TTextosItensEntrada{});
    EXPECT_TRUE(Abriu);
    ConfereCampos(Tela, {{"ALIQUOTAICMS", "12"}, {"FK_ORIGEMMERCADORIA", "2"}});

    std::vector<TValorRotina> Recebidos;
    // The values arrive by reference: what is written into V is the dialog's answer, and returning
    // 1 says that it was confirmed.
    DefineAberturaRotinasValores([&](const std::string& Rotina, TComponent*, std::vector<TValorRotina>& V) {
      EXPECT_EQ(Rotina, "AbreTributacaoNFEntrada");
      // The copy is taken before V is changed, otherwise the checks would see the answers in place
      // of the values sent.
      Recebidos = V;
      // The position in the list is the agreement between the form and the dialog, so inserting a
      // value in the middle would shift those after it.
      V[16] = 0;                      // FK_ORIGEMMERCADORIA
      V[20] = std::string("18.00");   // ALIQUOTAICMS
      V[49] = std::string("1.52");    // VALORCOFINS
      return 1;
    });
    Clique(Tela, "BtnTributacao");
    // The replacement refers to the local Recebidos, so the real routine is put back before
    // anything else can open a dialog.
    DefineAberturaRotinasValores(AbreRotinaPorNomeValores);
    // The loop below indexes up to position 50, so a shorter list has to stop here.
    ASSERT_EQ(Recebidos.size(), 51u);
    // Not the full list of 51, just the positions with a known value. The type is compared too:
    // keys and flags go as int, amounts as text with two decimals and a point.
    const std::vector<std::pair<size_t, TValorRotina>> Esperados{
        {0, 0},  // being edited
        {1, 1},
        {2, std::string("N")},
        {3, 1},  // ST computed by the operation
        {4, 0},
        {5, 1},
        {6, 0},
        {7, std::string("10.00")},
        {12, std::string("10.00")},
        {13, 2},
        {14, std::string("N")},
        {15, std::string("S")},
        {16, 2},
        {20, std::string("12.00")},
        {37, 0},  // no IPI situation
        {49, std::string("0.76")},
        {50, 1}};
    for (const auto& [Posicao, Valor] : Esperados) EXPECT_EQ(Recebidos[Posicao], Valor) << Posicao;
    // The text "18.00" reads back as 18, and "1.52" as 1,52. The origin answered as 0 is stored as
    // an empty field, not as key 0.
    ConfereCampos(Tela, {{"ALIQUOTAICMS", "18"}, {"FK_ORIGEMMERCADORIA", ""}, {"VALORCOFINS", "1,52"}});
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancelaItensNota");
    Roteiro.Responde("Sim");
    Clique(Tela, "BtnCancela");
  });
}

// A quantity typed on an item whose product controls lots or serial numbers
// opens their dialogs for the stock quantity when its nature posts stock,
// lots first; a nature without stock or a product without control none.
TEST_F(NotaEntradaItens, QuantidadeAbreLotesESeries) {
  // Physical operation 1 posts an entry to a stock and operation 2 posts to none. The item is put
  // under nature 1, whose physical operation each case sets.
  Sessao.Executa({"insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 1, 'DEPOSITO', 1)",
                  "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO,"
                  " FK_ESTOQUELCTO1, PRIMEIROLANCAMENTO) values (1, 1, 1, 'ENTRADA', 1, 'E')",
                  "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO)"
                  " values (2, 1, 2, 'SEM ESTOQUE')",
                  "update ITENSNOTAENTRADA set FK_NATUREZAFISCAL = 1 where PK = 200"});
  // The third case controls lots but its operation posts no stock, and the last posts stock for a
  // product without control; neither may open a dialog.
  const struct {
    const char *Lote, *Serie;
    int Operacao;
    std::vector<std::string> Dialogos;
  } Casos[] = {{"S", "S", 1, {"TManLoteProduto 6", "TManNumeroSerieProduto 6"}},
               {"N", "S", 1, {"TManNumeroSerieProduto 6"}},
               {"S", "N", 2, {}},
               {"N", "N", 1, {}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Lote) + C.Serie + std::to_string(C.Operacao));
    // Product and nature are changed before the form opens, so it reads the case's values.
    Sessao.Executa({std::string("update PRODUTOS set CONTROLALOTEPRODUTO = '") + C.Lote +
                        "', CONTROLANUMEROSERIE = '" + C.Serie + "' where PK = 1",
                    "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = " + std::to_string(C.Operacao) + " where PK = 1"});
    NaNota([&](TCadNotaFiscalEntrada& Tela) {
      std::vector<std::string> Abertos;
      Clique(Tela, "BtnAltera");
      Tela.cdsItensNota().First();
      Clique(Tela, "BtnAlteraItensNota");
      // One handler per dialog expected, in the order they should open; the cases without dialogs
      // register none.
      for (size_t D = 0; D < C.Dialogos.size(); ++D)
        Janelas.QuandoAbrir([&](TCustomForm& F) {
          // The quantity is read while the dialog is open: the 6 shows that the field already had
          // the new value by then.
          Abertos.push_back(F.ClassName() + " " + Campo(Tela, "QUANTIDADEITEM"));
          // Queued before Close, because closing the dialog is what asks.
          Roteiro.Responde("Sim");
          F.Close();
        });
      // 6 is above the 4 received for the order, so the quantity itself is not refused.
      Digita(Tela, "DbENQuantidadeItem", "6");
      EXPECT_EQ(Abertos, C.Dialogos);
      Roteiro.Responde("Sim");
      Clique(Tela, "BtnCancelaItensNota");
      Roteiro.Responde("Sim");
      Clique(Tela, "BtnCancela");
    });
  }
}

// An item controlling lots or serial numbers gets their button and not the
// other's, both gone under a nature posting no stock; saved with lots or serial numbers that do not make its quantity it
// asks: "Não" keeps it being edited, "Sim" opens the dialog again and asks again.
TEST_F(NotaEntradaItens, GravacaoDoItemAcertaLotesESeries) {
  // Nature 1 gets an operation that posts stock. Nature 2 gets none, and the end of the test uses
  // it to switch the buttons off.
  Sessao.Executa({"insert into ESTOQUE (PK, CODIGOESTOQUE, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 1, 'DEPOSITO', 1)",
                  "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO,"
                  " FK_ESTOQUELCTO1, PRIMEIROLANCAMENTO) values (1, 1, 1, 'ENTRADA', 1, 'E')",
                  "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 1",
                  "update ITENSNOTAENTRADA set FK_NATUREZAFISCAL = 1 where PK = 200",
                  "delete from ENTREGAPEDCOMPRAREALIZADO"});
  const struct {
    const char *Lote, *Serie, *Dialogo, *Pergunta;
  } Casos[] = {
      {"S", "N", "TManLoteProduto",
       "Quantidade dos Lotes diferente da Quantidade do Item. Deseja acertar a definição dos Lotes ?"},
      {"N", "S", "TManNumeroSerieProduto",
       "Quantidade dos Números de Série diferente da Quantidade do Item. Deseja acertar a definição dos Lotes ?"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Dialogo);
    Sessao.Executa({std::string("update PRODUTOS set CONTROLALOTEPRODUTO = '") + C.Lote + "', CONTROLANUMEROSERIE = '" +
                    C.Serie + "' where PK = 1"});
    NaNota([&](TCadNotaFiscalEntrada& Tela) {
      const auto Habilitado = [&Tela](const char* Nome) {
        return DriverItensEntrada::Procura<TControl>(Tela, Nome)->Enabled();
      };
      // The buttons follow the current item, so the cursor is placed before they are checked.
      Tela.cdsItensNota().First();
      EXPECT_EQ(Habilitado("BtnLotes"), std::string(C.Lote) == "S");
      EXPECT_EQ(Habilitado("BtnNumeroSerie"), std::string(C.Serie) == "S");
      Clique(Tela, "BtnAltera");
      Tela.cdsItensNota().First();
      Clique(Tela, "BtnAlteraItensNota");
      std::vector<std::string> Abertos;
      // The dialog closed with nothing typed, then the answer to what comes next.
      const auto Fecha = [&](const char* Depois) {
        // The handler holds Depois by value, since it runs after Fecha has returned. It queues
        // "Sim" for its own closing and then, if given, the answer to the question that follows
        // it.
        Janelas.QuandoAbrir([&, Depois](TCustomForm& F) {
          Abertos.push_back(F.ClassName());
          Roteiro.Responde("Sim");
          if (Depois) Roteiro.Responde(Depois);
          F.Close();
        });
      };
      // This dialog is the one opened by typing the quantity; nothing is asked after it closes.
      Fecha(nullptr);
      Digita(Tela, "DbENQuantidadeItem", "6");
      // Counted after the typing, so just the questions of the two saves are compared.
      const size_t Antes = Roteiro.Textos().size();
      // First save: the lots or serial numbers do not add up to 6, and "Não" leaves the item in
      // edit without opening the dialog.
      Roteiro.Responde("Não");
      Clique(Tela, "BtnGravaItensNota");
      EXPECT_TRUE(Tela.cdsItensNota().EmEdicao());
      // Second save: the "Sim" queued below answers the question and opens the dialog; the handler
      // then queues "Sim" for the closing and "Não" for the question asked again. Registering the
      // handler queues no answer yet, so the order holds.
      Fecha("Não");
      Roteiro.Responde("Sim");
      Clique(Tela, "BtnGravaItensNota");
      // One dialog from the typed quantity and one from the second save.
      EXPECT_EQ(Abertos, (std::vector<std::string>{C.Dialogo, C.Dialogo}));
      EXPECT_TRUE(Tela.cdsItensNota().EmEdicao());
      const std::vector<std::string> Todos = Roteiro.Textos();
      // One question in the first save and two in the second, before and after the dialog.
      EXPECT_EQ(std::count(Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end(), C.Pergunta), 3);
      // A nature posting no stock takes the buttons away.
      Digita(Tela, "DBLCBNatureza", "2403");
      EXPECT_EQ(Campo(Tela, "FK_NATUREZAFISCAL"), "2");
      EXPECT_FALSE(Habilitado("BtnLotes"));
      EXPECT_FALSE(Habilitado("BtnNumeroSerie"));
      Clique(Tela, "BtnCancelaItensNota");
      Roteiro.Responde("Sim");
      Clique(Tela, "BtnCancela");
      // Nothing left over means that the questions expected were really asked; an unused answer
      // would otherwise have gone to a later question.
      EXPECT_EQ(Roteiro.RespostasPendentes(), 0u);
    });
  }
}

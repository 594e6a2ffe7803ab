// The quotation form's items, typed as a user does: the refusals of a new
// item, its quantity, the table price (in the package unit too), the price
// formula, the sales multiple, the discount both ways with its checks, a
// product without price, F11 and the item saved at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/vendas/CadOrcamento.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CasasDecimaisTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverItensOrcamento = TDriverSemJanela;

// Company 1, customer 10, operation 20, price table 30; quotation 400 with
// item 1; products 80 (25,00 in table 30, multiple 5, maximum discount
// 10 %, sold by the unit "UN") and 81 (no price).
class OrcamentoItens : public ::testing::Test {
protected:
  // Runs again before each test, on a new fixture object, so a test may change rows and settings
  // freely. The rows go in parents first: customer, operation, price table and units before the
  // products, the grade rows before the prices, and quotation 400 before its item.
  void SetUp() override {
    // The three settings rows are written with "update or insert ... matching", so one row for
    // company 1 exists whether or not the database already had it. Configura depends on that: its
    // update would change nothing if the row were absent.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, EMBALAGEM, FK_GRUPOEMPRESAS) values (1, 'UN', 'UNIDADE',"
        " 'N', 1)",
        "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, EMBALAGEM, FK_GRUPOEMPRESAS) values (2, 'CX', 'CAIXA',"
        " 'S', 1)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, MULTIPLOPARAVENDA,"
        " PERCDESCONTOMAXIMO, FK_UNIDADESAIDA, FK_UNIDADEEMBALAGEM, QTDEEMBALAGEM) values (80, '080', 'TUBO PVC', 'S',"
        " 1, 1, 5, 10, 1, 2, 12)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'TUBO PVC', 'TUBO PVC 1\"', 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
        " values (81, '081', 'QUEIJO', 'S', 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (810, 81, '081', 'QUEIJO', 'QUEIJO', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 80, 30, 25)",
        "insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_TABELAPRECO,"
        " FK_SITUACAOORCAMENTO, DATAEMISSAO, DATAVALIDADE) values (400, 400, 1, 10, 20, 30, 2, current_date,"
        " current_date + 30)",
        "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADE, VALORUNITARIOBRUTO, VALORUNITARIO,"
        " VALORTOTALITEM) values (900, 400, 1, 10, 10, 10, 100)",
    });
    // Baseline for the tests: a new item's quantity can be edited. Tests that need another setting
    // call Configura again, which overwrites just the columns it names.
    Configura("CONFIGURACAOLOJA", "FK_OPNOTAFISCALORCAMENTO = 20, EDITAQUANTIDADEITEM = 'S'");
    // The same price table, 30, that quotation 400 carries and where 080 has its price of 25,00.
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  // Sets the routine opener to AbreRotinaPorNome after the test, whatever opener was in use while
  // it ran.
  void TearDown() override { DefineAberturaRotinas(AbreRotinaPorNome); }
  // Atribuicao is pasted as it stands into the SQL "set" list, so it may hold several assignments
  // separated by commas, and text values need their own quotes. The settings are reloaded after
  // the update; code that changes them through Sessao.Executa has to do the reload itself.
  void Configura(const std::string& Tabela, const std::string& Atribuicao) {
    Sessao.Executa({"update " + Tabela + " set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // Quotation 400 opened by its routine, Acao run on it, then closed.
  void NaTela(std::function<void(TCadOrcamento&)> Acao) {
    // Set inside the handler and checked at the end. Without it a form that did not open would
    // skip the expectations inside Acao, and the test would pass without having checked anything.
    bool Abriu = false;
    // The handler is registered before the routine is called, because the form is driven while it
    // is open, inside AbreCadOrcamento. The Close at its end lets that call return.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      // A cast to a reference: if a form of another class opens, it throws std::bad_cast instead
      // of going on with a null pointer.
      Acao(dynamic_cast<TCadOrcamento&>(F));
      F.Close();
    });
    AbreCadOrcamento(nullptr, 0, 400);
    EXPECT_TRUE(Abriu);
  }
  // The ASSERT leaves just this helper when the button is not found; the calling test records the
  // failure and continues with its next line.
  static void Clica(TCadOrcamento& Tela, const std::string& Botao) {
    auto* B = DriverItensOrcamento::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverItensOrcamento::Clica(*B);
  }
  // Replaces the control's text as a user would: click, select what is there, type over it, leave
  // with Tab. The Tab matters, since the form corrects or refuses the value when the control is
  // left, as when a quantity of 7 becomes 10. A control that is not a TCustomEdit is typed into
  // without the selection.
  static void DigitaEm(TWinControl& C, const std::string& Texto) {
    DriverItensOrcamento::Clica(C);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&C)) Edit->SelectAll();
    DriverItensOrcamento::Digita(Texto);
    DriverItensOrcamento::Pressiona(Teclas::VK_TAB);
  }
  // Nome must be the name of a TWinControl on the form, because the search result is dereferenced
  // without a test.
  static TWinControl& Controle(TCadOrcamento& Tela, const char* Nome) {
    return *DriverItensOrcamento::Procura<TWinControl>(Tela, Nome);
  }
  // The quotation changed, its items shown and a new item started.
  static void IniciaItem(TCadOrcamento& Tela) {
    // The order counts: the quotation is put in change first, then the items' page is made active,
    // and just then is the item's include button clicked. The item may be refused at that last
    // click, so this helper asserts nothing about it.
    Clica(Tela, "BtnAltera");
    auto* Pagina = DriverItensOrcamento::Procura<TTabSheet>(Tela, "TabProdutos");
    Pagina->PageControl()->SetActivePage(Pagina);
    Clica(Tela, "BtnInclueItensOrcamento");
  }
  // For tests where the item must be accepted: it stops if the items are not in edit after the
  // include. The Tab that ends DigitaEm completes the choice of the product, so its price, its
  // unit and possible messages are there on return.
  static void NovoItem(TCadOrcamento& Tela, const std::string& Produto) {
    IniciaItem(Tela);
    ASSERT_TRUE(Tela.Registro.cdsItensOrcamento.EmEdicao());
    DigitaEm(*Tela.DBLCFK_GradeProduto->Edit(), Produto);
  }
  // Reads the current item, so the result follows the dataset's position. Keys and item numbers
  // are read as floating point too; values this small are exact, which is why some tests compare
  // them with EXPECT_EQ.
  static double Item(TCadOrcamento& Tela, const char* Campo) {
    return Tela.Registro.cdsItensOrcamento.FieldByName(Campo).AsFloat();
  }
  // The messages shown since the caller noted Antes, the count of texts before the action. The
  // list is held in T so that both iterators belong to the same vector.
  std::vector<std::string> Novas(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  // Leaves the quotation without saving it. The answer is queued before the click because the
  // question comes up during the click. Nothing being stored, a loop can open quotation 400 again
  // in the same state for its next case.
  void Sai(TCadOrcamento& Tela) {
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  }

  // Declared before the driver and the script, so it is constructed before them and destroyed
  // after them.
  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// One condition is broken per case, and the include must then show exactly one message and leave
// the items out of edit. In the last case the limit is 1 and quotation 400 already has item 1, so
// it is full before the click.
TEST_F(OrcamentoItens, InclusaoRecusada) {
  const struct {
    const char* Caso;
    const char* Ajuste;
    const char* Mensagem;
  } Casos[] = {
      {"sem operação", "update ORCAMENTO set FK_OPNOTAFISCAL = null where PK = 400", "Tipo de Nota não definido."},
      {"sem cliente", "update ORCAMENTO set FK_ENTIDADES = null where PK = 400", "Cliente não definido."},
      {"máximo de itens", "update CONFIGURACAOLOJA set MAXIMOITENSPORVENDA = 1 where FK_EMPRESAS = 1",
       "O Máximo de Ítens por Venda foi atingido."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // The good values are restored first and the case's own statement runs last. In the other
    // order the restore would undo the adjustment, and without the restore a case would inherit
    // the one before it.
    Sessao.Executa({"update ORCAMENTO set FK_OPNOTAFISCAL = 20, FK_ENTIDADES = 10 where PK = 400",
                    "update CONFIGURACAOLOJA set MAXIMOITENSPORVENDA = 0 where FK_EMPRESAS = 1", C.Ajuste});
    // The settings were changed by direct SQL and not through Configura, so they are reloaded
    // here.
    RecarregaConfiguracaoLoja();
    NaTela([&](TCadOrcamento& Tela) {
      const size_t Antes = Roteiro.Textos().size();
      IniciaItem(Tela);
      EXPECT_EQ(Novas(Antes), (std::vector<std::string>{C.Mensagem}));
      EXPECT_FALSE(Tela.Registro.cdsItensOrcamento.EmEdicao());
      Sai(Tela);
    });
  }
}

// An editable quantity starts at 0, to be typed; a quantity that is not editable starts at 1, and
// a null setting counts as not editable. Edita holds the SQL literal with its quotes, which lets
// null be one of the cases.
TEST_F(OrcamentoItens, QuantidadeDoNovoItem) {
  const struct {
    const char* Edita;
    double Quantidade;
  } Casos[] = {{"'S'", 0}, {"'N'", 1}, {"null", 1}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Edita);
    Configura("CONFIGURACAOLOJA", std::string("EDITAQUANTIDADEITEM = ") + C.Edita);
    NaTela([&](TCadOrcamento& Tela) {
      IniciaItem(Tela);
      EXPECT_DOUBLE_EQ(Item(Tela, "QUANTIDADE"), C.Quantidade);
      // Item 2 in the three cases: quotation 400 has item 1, and the items started by the earlier
      // cases were cancelled.
      EXPECT_EQ(Item(Tela, "CODIGOITEM"), 2);
      Sai(Tela);
    });
  }
}

// A new item's number follows the highest one: 1 on a quotation without
// items, 6 after items 1 to 5 with 3 deleted.
TEST_F(OrcamentoItens, NumeroDoNovoItem) {
  const struct {
    const char* Caso;
    std::vector<int> Itens;
    int Numero;
  } Casos[] = {{"sem itens", {}, 1}, {"1 a 5 sem o 3", {1, 2, 4, 5}, 6}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Clears the item from SetUp and those of the previous case. With 1, 2, 4 and 5 there are four
    // items, so a number taken from the count would be 5, already in use; the highest plus one
    // gives 6.
    Sessao.Executa({"delete from ITENSORCAMENTO where FK_ORCAMENTO = 400"});
    for (int Numero : C.Itens)
      Sessao.Executa({"insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, QUANTIDADE) values (" +
                      std::to_string(900 + Numero) + ", 400, " + std::to_string(Numero) + ", 1)"});
    NaTela([&](TCadOrcamento& Tela) {
      IniciaItem(Tela);
      EXPECT_EQ(Item(Tela, "CODIGOITEM"), C.Numero);
      Sai(Tela);
    });
  }
}

// One item is carried through the whole chain, so each step starts from the values the previous
// one left and the steps cannot be reordered without new numbers. It starts at 25,00 gross and
// net, without discount.
TEST_F(OrcamentoItens, PrecoDaTabelaMultiploEDescontoNosDoisSentidos) {
  Configura("CONFIGURACAOLOJA", "EDITAVALORUNITARIOITEM = 'S', DESCONTOPORITEM = 'S'");
  NaTela([&](TCadOrcamento& Tela) {
    NovoItem(Tela, "080");
    EXPECT_EQ(Item(Tela, "FK_GRADEPRODUTO"), 800);
    EXPECT_EQ(Tela.Registro.cdsItensOrcamento.FieldByName("DESCRICAOPRODUTO").AsString(), "TUBO PVC");
    EXPECT_EQ(Item(Tela, "FK_UNIDADEMEDIDA"), 1);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), 25);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIO"), 25);
    // The sales multiple.
    DigitaEm(Controle(Tela, "DBEDQuantidade"), "7");
    // 7 is not a multiple of 5 and rises to the next one, 10; the total follows, 10 x 25 = 250.
    // Typing 10 afterwards changes nothing, as it is already a multiple.
    EXPECT_DOUBLE_EQ(Item(Tela, "QUANTIDADE"), 10);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTALITEM"), 250);
    DigitaEm(Controle(Tela, "DBEDQuantidade"), "10");
    EXPECT_DOUBLE_EQ(Item(Tela, "QUANTIDADE"), 10);
    const struct {
      const char *Controle, *Texto, *Mensagem, *Campo;
      double Mantido;
    } Recusas[] = {
        {"DBEDPercDescontoItem", "12", "O Desconto aplicado superior ao Desconto Máximo para o Produto.",
         "PERCDESCONTOITEM", 0},
        {"DBEDValorUnitario", "26", "o Valor Unitário não pode ser maior que o Valor Unitário Bruto.", "VALORUNITARIO",
         25},
    };
    // Both values are just past their limits: 12 % against the product's 10 %, and 26 against the
    // gross 25. A refusal shows its message, keeps the old value in the field and leaves the focus
    // on the control, where the next DigitaEm types over the refused text.
    for (const auto& R : Recusas) {
      SCOPED_TRACE(R.Controle);
      const size_t Antes = Roteiro.Textos().size();
      DigitaEm(Controle(Tela, R.Controle), R.Texto);
      EXPECT_EQ(Novas(Antes), (std::vector<std::string>{R.Mensagem}));
      EXPECT_DOUBLE_EQ(Item(Tela, R.Campo), R.Mantido);
      EXPECT_EQ(Tela.ActiveControl(), &Controle(Tela, R.Controle));
    }
    // Exactly the maximum is accepted: 25 less 10 % is 22,50, and 10 of them make 225.
    DigitaEm(Controle(Tela, "DBEDPercDescontoItem"), "10");
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIO"), 22.5);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTALITEM"), 225);
    // The other direction, where the price typed gives the percentage: (25 - 20) / 25 = 20 %, and
    // 10 x 20 = 200.
    DigitaEm(Controle(Tela, "DBEDValorUnitario"), "20");
    EXPECT_DOUBLE_EQ(Item(Tela, "PERCDESCONTOITEM"), 20);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTALITEM"), 200);
    // A new gross price keeps the percentage and moves the net price: 40 less 20 % is 32, and 10 x
    // 32 = 320.
    DigitaEm(Controle(Tela, "DBEDValorUnitarioBruto"), "40");
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIO"), 32);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTALITEM"), 320);
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGravaItensOrcamento");
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    // Saved; the toolbar goes on with the next item.
    EXPECT_EQ(Item(Tela, "CODIGOITEM"), 3);
    // Saving an item starts the next one, so that empty item 3 is cancelled before the quotation
    // itself is saved.
    Clica(Tela, "BtnCancelaItensOrcamento");
    const size_t AntesGrava = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Novas(AntesGrava), std::vector<std::string>{});
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  // The stored rows are compared as text, with the decimals of each column and "null" for an empty
  // one. Item 1 must come out as SetUp wrote it, and item 3 must not be there.
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIOBRUTO, PERCDESCONTOITEM,"
                          " VALORUNITARIO, VALORTOTALITEM from ITENSORCAMENTO where FK_ORCAMENTO = 400 order by CODIGOITEM"),
            (TLinhas{{"1", "null", "10.000000", "10.000000", "null", "10.000000", "100.00"},
                     {"2", "800", "10.000000", "40.000000", "20.0000", "32.000000", "320.00"}}));
}

// The package unit typed: the price in it, the unit's code on the item.
TEST_F(OrcamentoItens, UnidadeDaEmbalagemDigitada) {
  // 12,50 is the price of one "UN". The package "CX" holds 12 of them, so choosing it must show 12
  // x 12,50 = 150 as the gross price.
  Sessao.Executa({"update PRECOVENDA set VALOR = 12.5 where PK = 1"});
  Configura("CONFIGURACAOLOJA", "EDITAUNIDADEITEM = 'S'");
  NaTela([&](TCadOrcamento& Tela) {
    NovoItem(Tela, "080");
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), 12.5);
    DigitaEm(*Tela.DBLCFK_UnidadeMedida->Edit(), "CX");
    EXPECT_EQ(Item(Tela, "FK_UNIDADEMEDIDA"), 2);
    EXPECT_EQ(Tela.Registro.cdsItensOrcamento.FieldByName("CODIGOUNIDADE").AsString(), "CX");
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), 150);
    Sai(Tela);
  });
}

// The percentage goes to the items already on the quotation, but each one takes no more than its
// product allows, and the excess is cut down instead of refused.
TEST_F(OrcamentoItens, DescontoParaTodosRespeitaOMaximo) {
  NaTela([&](TCadOrcamento& Tela) {
    NovoItem(Tela, "080");
    DigitaEm(Controle(Tela, "DBEDQuantidade"), "2");
    Clica(Tela, "BtnGravaItensOrcamento");
    Clica(Tela, "BtnCancelaItensOrcamento");
    std::string Caption;
    // Registered before the button is clicked, because the dialog opens and closes within that
    // click. The caption is copied out here, while the dialog still exists, and checked
    // afterwards.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Dialogo = dynamic_cast<TAlteraValor&>(F);
      Caption = Dialogo.Caption();
      // Item 1 takes the whole 15 %: 10 x 0,85 = 8,50, times 10 is 85,00. Item 2 takes 10 %: 25 x
      // 0,90 = 22,50, times 5 is 112,50.
      DigitaEm(*Dialogo.EdValor, "15");
      DriverItensOrcamento::Clica(*Dialogo.BtnConfirma);
    });
    Clica(Tela, "BtnDescontoTodosItens");
    EXPECT_EQ(Caption, "Percentual de Desconto");
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  // Item 1 has no maximum; 080's is 10 %; 2 of it rose to its multiple 5.
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, PERCDESCONTOITEM, VALORUNITARIO, VALORTOTALITEM from ITENSORCAMENTO"
                          " where FK_ORCAMENTO = 400 order by CODIGOITEM"),
            (TLinhas{{"1", "15.0000", "8.500000", "85.00"}, {"2", "10.0000", "22.500000", "112.50"}}));
}

// 080 is already on item 2 with 5: a new item of it adds its quantity to
// item 2, is a third item, or is refused as it is saved.
TEST_F(OrcamentoItens, ProdutoRepetidoAgrupado) {
  Sessao.Executa({"insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE,"
                  " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTALITEM) values (901, 400, 2, 800, 5, 25, 25, 125)"});
  const struct {
    const char* Caso;
    const char* Ajuste;
    std::vector<std::string> Mensagens;
    TLinhas Itens;
  } Casos[] = {
      {"agrupado", "LANCARPRODUTOREPETIDONOTAPEDIDO = 'S', AGRUPAPRODUTOREPETIDONOTAPEDIDO = 'S', EDITAQUANTIDADEITEM = 'N'",
       {}, {{"1", "null", "10.000000"}, {"2", "800", "6.000000"}}},
      {"repetido aceito", "LANCARPRODUTOREPETIDONOTAPEDIDO = 'S', AGRUPAPRODUTOREPETIDONOTAPEDIDO = 'N',"
       " EDITAQUANTIDADEITEM = 'N'", {}, {{"1", "null", "10.000000"}, {"2", "800", "5.000000"}, {"3", "800", "1.000000"}}},
      {"repetido recusado", "LANCARPRODUTOREPETIDONOTAPEDIDO = 'N', EDITAQUANTIDADEITEM = 'N'",
       {"Código repetido !!!"}, {{"1", "null", "10.000000"}, {"2", "800", "5.000000"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // Undoes the previous case: items added by it are deleted, and item 2 goes back to 5 after the
    // grouping made it 6.
    Sessao.Executa({"delete from ITENSORCAMENTO where PK not in (900, 901)", "update ITENSORCAMENTO set QUANTIDADE = 5 where PK = 901"});
    Configura("CONFIGURACAOLOJA", C.Ajuste);
    NaTela([&](TCadOrcamento& Tela) {
      // With the quantity not editable the new item has 1, which is not raised to the multiple 5:
      // grouping gives 5 + 1 = 6, and the accepted repetition is a third item with 1.
      NovoItem(Tela, "080");
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGravaItensOrcamento");
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      // Needed in the three cases before the quotation can be saved: it drops either the next item
      // begun by the toolbar or the refused one, still in edit.
      Clica(Tela, "BtnCancelaItensOrcamento");
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    });
    EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE from ITENSORCAMENTO where FK_ORCAMENTO = 400"
                            " order by CODIGOITEM"),
              C.Itens);
  }
}

// The package is now the product's own sale unit, so choosing the product is enough to give the
// converted price, 12 x 12,50 = 150, without a unit being typed.
TEST_F(OrcamentoItens, PrecoNaUnidadeDaEmbalagem) {
  Sessao.Executa({"update PRECOVENDA set VALOR = 12.5 where PK = 1", "update PRODUTOS set FK_UNIDADESAIDA = 2 where PK = 80"});
  NaTela([&](TCadOrcamento& Tela) {
    NovoItem(Tela, "080");
    EXPECT_EQ(Item(Tela, "FK_UNIDADEMEDIDA"), 2);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), 150);
    Sai(Tela);
  });
}

TEST_F(OrcamentoItens, ProdutoSemPrecoRecusado) {
  NaTela([&](TCadOrcamento& Tela) {
    // Counted before NovoItem, since the message appears when the Tab leaves the product. The
    // focus must then be back on the product, so that another can be chosen.
    const size_t Antes = Roteiro.Textos().size();
    NovoItem(Tela, "081");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"Produto 081 sem preço definido para essa Tabela de Preço.\r"
      "Informe-o na tela Produtos, página Preços / Vendas, quadro Preços de Venda: campos Tabela e Valor."}));
    EXPECT_EQ(Tela.ActiveControl(), Tela.DBLCFK_GradeProduto);
    Sai(Tela);
  });
}

// The formula's result replaces the table price, both gross and net: a constant gives itself, and
// PRECOVENDA * 2 gives 2 x 25 = 50. A formula that yields no number shows the error, and the table
// price of 25 stays.
TEST_F(OrcamentoItens, FormulaDoPreco) {
  const struct {
    const char* Formula;
    double Bruto;
    std::vector<std::string> Mensagens;
  } Casos[] = {
      {"150", 150, {}},
      {"PRECOVENDA * 2", 50, {}},
      {"DESCRICAOPRODUTO", 25, {"Erro na Fórmula para Preço."}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Formula);
    // The same row, 10, is rewritten for each case and the settings point to it. The formula is
    // placed between single quotes, so a case containing one would need it doubled.
    Sessao.Executa({"update or insert into FORMULAS (PK, FORMULA) values (10, '" + std::string(C.Formula) +
                        "') matching (PK)",
                    "update CONFIGURACAOVENDAS set FK_FORMULAPRECONAVENDA = 10 where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    NaTela([&](TCadOrcamento& Tela) {
      const size_t Antes = Roteiro.Textos().size();
      NovoItem(Tela, "080");
      EXPECT_EQ(Novas(Antes), C.Mensagens);
      EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), C.Bruto);
      EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIO"), C.Bruto);
      Sai(Tela);
    });
  }
}

// F11 on the product opens the quantity that is not normally editable and
// leaving it goes back to the product.
TEST_F(OrcamentoItens, F11AbreAQuantidade) {
  Configura("CONFIGURACAOLOJA", "EDITAQUANTIDADEITEM = 'N'");
  NaTela([&](TCadOrcamento& Tela) {
    IniciaItem(Tela);
    TWinControl* Produto = Tela.DBLCFK_GradeProduto->Edit();
    DriverItensOrcamento::Clica(*Produto);
    // Typed without a Tab: F11 itself must complete the choice of the product, which the price of
    // 25 read after it proves.
    DriverItensOrcamento::Digita("080");
    DriverItensOrcamento::Pressiona(Teclas::VK_F1 + 10);
    EXPECT_EQ(Tela.ActiveControl(), &Controle(Tela, "DBEDQuantidade"));
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORUNITARIOBRUTO"), 25);
    // Typed over the quantity without selecting it here. The 3 rises to the multiple 5, and 5 x 25
    // = 125.
    DriverItensOrcamento::Digita("3");
    DriverItensOrcamento::Pressiona(Teclas::VK_TAB);
    EXPECT_DOUBLE_EQ(Item(Tela, "QUANTIDADE"), 5);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTALITEM"), 125);
    // Compared with the lookup's inner edit, the control that really receives the keys.
    EXPECT_EQ(Tela.ControleFocado(), Produto);
    Sai(Tela);
  });
}

// With no setting allowing item edits, a priced product saves its item at once.
TEST_F(OrcamentoItens, SemEdicaoGravaOItemAoEscolherOProduto) {
  // The five settings are written out as 'N', because SetUp leaves the quantity editable and one
  // permitted edit is enough to change the case being tested.
  Configura("CONFIGURACAOLOJA", "EDITAQUANTIDADEITEM = 'N', EDITAVALORUNITARIOITEM = 'N', DESCONTOPORITEM = 'N',"
                                " EDITADESCRICAOITEM = 'N', EDITAUNIDADEITEM = 'N'");
  NaTela([&](TCadOrcamento& Tela) {
    NovoItem(Tela, "080");
    // Saved; the toolbar goes on with the next item.
    EXPECT_EQ(Item(Tela, "CODIGOITEM"), 3);
    Clica(Tela, "BtnCancelaItensOrcamento");
    TKvClientDataSet& Itens = Tela.Registro.cdsItensOrcamento;
    ASSERT_EQ(Itens.RecordCount(), 2);
    // The new item is the last of the two. It was saved with quantity 1, hence a total of 25; the
    // multiple of 5 did not raise it.
    Itens.Last();
    EXPECT_EQ(Item(Tela, "FK_GRADEPRODUTO"), 800);
    EXPECT_DOUBLE_EQ(Item(Tela, "VALORTOTALITEM"), 25);
    Sai(Tela);
  });
}

// The unit lookup answers, for the unit typed, what one of it is in the
// item product's stock unit.
TEST_F(OrcamentoItens, UnidadeComFatorDeConversao) {
  // The stock unit is "UN". "CX" has a conversion row with factor 12; "PC" is created without one
  // and answers 1, as does the stock unit itself.
  Sessao.Executa({"update PRODUTOS set FK_UNIDADEESTOQUE = 1, MULTIPLOPARAVENDA = null where PK = 80",
                  "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, EMBALAGEM, FK_GRUPOEMPRESAS) values (3, 'PC',"
                  " 'PECA', 'N', 1)",
                  "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
                  " values (1, 80, 2, 12, 'M')"});
  Configura("CONFIGURACAOLOJA", "EDITAUNIDADEITEM = 'S'");
  const struct {
    const char* Unidade;
    double Fator;
  } Casos[] = {{"CX", 12}, {"PC", 1}, {"UN", 1}};
  // The three units are typed in turn on the same item, so a factor left over from "CX" would show
  // in the cases after it. The factor is read from the lookup's own data, not from the item.
  NaTela([&](TCadOrcamento& Tela) {
    NovoItem(Tela, "080");
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Unidade);
      DigitaEm(*Tela.DBLCFK_UnidadeMedida->Edit(), C.Unidade);
      EXPECT_DOUBLE_EQ(Tela.DBLCFK_UnidadeMedida->Dados().FieldByName("NFATOR").AsFloat(), C.Fator);
    }
    Sai(Tela);
  });
}

// The breakdown of a quotation item is stored with it: the own row at
// 100 - p and the input's at p.
TEST_F(OrcamentoItens, DesmembramentoGravadoComOItem) {
  Configura("CONFIGURACAOVENDAS", "USADESMEMBRAMENTOPRODUTO = 'S'");
  // The multiple is removed so that the quantity typed, 2, stays 2. The price of 100 makes each
  // row's unit price equal to its percentage.
  Sessao.Executa({"update PRODUTOS set MULTIPLOPARAVENDA = null, PERCENTUALDESMEMBRO = 30 where PK = 80",
                  "update PRECOVENDA set VALOR = 100 where PK = 1",
                  "insert into INSUMOSPOSSIVEISBENEFICIAMENTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO) values (1, 80, 810)"});
  NaTela([&](TCadOrcamento& Tela) {
    // Registered before the item is begun, so it is ready whenever the breakdown window opens. It
    // chooses 081, the one input allowed for 080, and confirms.
    Janelas.QuandoAbrir([](TCustomForm& F) {
      auto* Insumo = DriverItensOrcamento::Procura<TWinControl>(F, "DBLCInsumo");
      ASSERT_NE(Insumo, nullptr);
      DriverItensOrcamento::Clica(*dynamic_cast<TKvDbLookupComboBox*>(Insumo)->Edit());
      DriverItensOrcamento::Digita("081");
      DriverItensOrcamento::Pressiona(Teclas::VK_TAB);
      DriverItensOrcamento::Clica(*DriverItensOrcamento::Procura<TControl>(F, "BtnConfirma"));
    });
    NovoItem(Tela, "080");
    DigitaEm(Controle(Tela, "DBEDQuantidade"), "2");
    Clica(Tela, "BtnGravaItensOrcamento");
    Clica(Tela, "BtnCancelaItensOrcamento");
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  // The input's 30 % of 100 is 30, times 2 is 60; the product's own 70 % is 70, times 2 is 140.
  // Together they make the item's total, 200.
  EXPECT_EQ(Sessao.Linhas("select G.CODIGOPRODUTO, D.PERCENTUAL, D.VALORUNITARIO, D.VALORTOTAL from"
                          " DESMEMBROITENSORCAMENTO D join GRADEPRODUTO G on G.PK = D.FK_GRADEPRODUTO join ITENSORCAMENTO I"
                          " on I.PK = D.FK_ITENSORCAMENTO where I.FK_ORCAMENTO = 400 order by G.CODIGOPRODUTO"),
            (TLinhas{{"080", "70.00", "70.000000", "140.00"}, {"081", "30.00", "30.000000", "60.00"}}));
}

}  // namespace

TEST_F(OrcamentoItens, CasasDecimaisDaLoja) {
  for (const TCasoCasasDecimais& C : CasosCasasDecimais) {
    SCOPED_TRACE(C.Atribuicao);
    // The case's assignment is joined to the one for the unit price, so a single update sets both
    // before the form is opened.
    Configura("CONFIGURACAOLOJA", std::string("EDITAVALORUNITARIOITEM = 'S', ") + C.Atribuicao);
    NaTela([&](TCadOrcamento& Tela) {
      NovoItem(Tela, "080");
      ConfereCasasDecimais({.Quantidade = Controle(Tela, "DBEDQuantidade"),
                            .Bruto = Controle(Tela, "DBEDValorUnitarioBruto"),
                            .Unitario = Controle(Tela, "DBEDValorUnitario"),
                            .Itens = Tela.Registro.cdsItensOrcamento},
                           C);
      Sai(Tela);
    });
  }
}

// 080 is on item 2 with 5; a new item of it left by F11 is grouped by the
// quantity left unchanged, not by a quantity typed (5, its multiple, then).
TEST_F(OrcamentoItens, QuantidadeSemMudancaAgrupaORepetido) {
  Sessao.Executa({"insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE,"
                  " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTALITEM) values (901, 400, 2, 800, 5, 25, 25, 125)"});
  Configura("CONFIGURACAOLOJA", "LANCARPRODUTOREPETIDONOTAPEDIDO = 'S', AGRUPAPRODUTOREPETIDONOTAPEDIDO = 'S'");
  const struct {
    const char* Digitada;  // nothing: left as it is
    TLinhas Itens;
  } Casos[] = {
      {"", {{"1", "null", "10.000000", "100.00"}, {"2", "800", "6.000000", "150.00"}}},
      {"3", {{"1", "null", "10.000000", "100.00"}, {"2", "800", "5.000000", "125.00"}, {"3", "800", "5.000000", "125.00"}}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitada);
    // The total is restored along with the quantity, because this test compares it too.
    Sessao.Executa({"delete from ITENSORCAMENTO where PK not in (900, 901)",
                    "update ITENSORCAMENTO set QUANTIDADE = 5, VALORTOTALITEM = 125 where PK = 901"});
    NaTela([&](TCadOrcamento& Tela) {
      IniciaItem(Tela);
      // The product is typed and left by F11, not by Tab as in NovoItem, so that the quantity is
      // entered in the way under test.
      DriverItensOrcamento::Clica(*Tela.DBLCFK_GradeProduto->Edit());
      DriverItensOrcamento::Digita("080");
      DriverItensOrcamento::Pressiona(Teclas::VK_F1 + 10);
      TWinControl& Quantidade = Controle(Tela, "DBEDQuantidade");
      DriverItensOrcamento::Clica(Quantidade);
      // An empty text means that nothing is typed: the quantity is just entered and left. Item 2
      // then becomes 5 + 1 = 6, worth 150; with 3 typed, a third item of 5 is made, worth 125.
      if (*C.Digitada) {
        dynamic_cast<TCustomEdit&>(Quantidade).SelectAll();
        DriverItensOrcamento::Digita(C.Digitada);
      }
      DriverItensOrcamento::Pressiona(Teclas::VK_TAB);
      Clica(Tela, "BtnGravaItensOrcamento");
      // The two ways may leave the toolbar in different states, so the cancel is clicked only when
      // an item is still in edit; the quotation is saved in both.
      if (Tela.Registro.cdsItensOrcamento.EmEdicao()) Clica(Tela, "BtnCancelaItensOrcamento");
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    });
    EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORTOTALITEM from ITENSORCAMENTO"
                            " where FK_ORCAMENTO = 400 order by CODIGOITEM"),
              C.Itens);
  }
}

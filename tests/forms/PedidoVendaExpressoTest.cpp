// The express sales order over the server: the defaults checked at opening,
// products entered from the keyboard with the multiplier, a scale label and
// a zero price, the items deleted without renumbering, the change of the
// amount tendered, and the save of the order with its seller, commissions and
// installment in one transaction, answering its key to the cash register.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomDbEditNum.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesIni.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/OperacaoCaixaTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Builds an exact decimal from text, so that a value read with AsBCD is compared as a number:
// Dp("7.2") serves for a tax of 7.20. Item() instead compares text, where the field's number of
// decimals counts.
TDecimal Dp(const char* Texto) { return TDecimal::DeTexto(Texto); }

// Operation 20 (nature 60) the default order type; customer 10 of the
// company the default; table 30 with P01 at 10.00 (commission 2 %), P02 at
// 25.00 (code 12345 of the scale labels), P03 without a price, P04 at 3.00
// sold in multiples of 6; seller 5 at 5 % adding the product's percentage.
class PedidoVendaExpresso : public ::testing::Test {
protected:
  // The rows are inserted parents first: the operation, customer and price table exist before the
  // settings and prices that refer to them, and products come before their grid rows and prices.
  // The three settings tables use "update or insert ... matching (FK_EMPRESAS)", which works
  // whether or not company 1 already has its row there.
  void SetUp() override {
    Sessao.Executa(OperacaoVendaCaixaTeste());
    Sessao.Executa({
        "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_EMPRESAS)"
        " values (10, 10, 'CLIENTE BALCAO', 'BALCAO', 'S', 'N', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_CLIENTEDEFAULTVENDA, FK_OPNOTAFISCALORCAMENTO,"
        " FK_TIPOCALCULOICMSDEFAULT, CASASDECIMAISQTDESAIDA, CASASDECIMAISVALORES, EMITIRPEDIDONAGRAVACAO)"
        " values (1, 1, 10, 20, 4, 3, 2, 'N') matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, EDITAVALORUNITARIOZERADO, VENDAEXPRESSAPORTELEFONE)"
        " values (1, 1, 'N', 'N') matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOECF (PK, FK_EMPRESAS, ETIQBALANCAIDENTIFICADOR, ETIQBALANCAINICIOCODPROD,"
        " ETIQBALANCATAMANHOCODPROD, ETIQBALANCAINICIOPRECO, ETIQBALANCATAMANHOPRECO) values (1, 1, '2', 2, 5, 7, 6)"
        " matching (FK_EMPRESAS)",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO, CALCULACOMISSAO)"
        " values (1, 1, 1, 'S', 'P01', 'PARAFUSO', 'S')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO, CALCULACOMISSAO)"
        " values (2, 1, 1, 'S', '12345', 'QUEIJO', 'N')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO) values (3, 1, 1, 'S', 'P03', 'ARRUELA')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO, MULTIPLOPARAVENDA)"
        " values (4, 1, 1, 'S', 'P04', 'OVOS', 6)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO) values (10, 1, 'P01', 'PARAFUSO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO) values (20, 2, '12345', 'QUEIJO', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO) values (30, 3, 'P03', 'ARRUELA', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO) values (40, 4, 'P04', 'OVOS', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (1, 1, 30, 10, 2)",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 2, 30, 25)",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (4, 4, 30, 3)",
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS, PERCENTUALCOMISSAO, SOMAPERCCOMISSAOPRODUTO)"
        " values (5, 5, 'VENDEDOR', 'S', 1, 5, 'S')",
    });
    // The settings were written straight to the database, so they are loaded again before a form
    // opens. A test that changes them by SQL has to repeat this call after its updates and before
    // the routine is opened.
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "30");
    // No seller by default: SemVendedorSemComissao relies on this 0, and a test that needs a
    // seller picks one with F10 or writes its key here before opening the form.
    GravaIniInteiro("Client", "PkVendedor", 0);
  }
  // The ini values are kept outside the database, so they are put back by hand; otherwise the
  // seller 5 written by FalhaDosVinculosNaoDeixaPedido could reach the next test and give its
  // order a commission.
  void TearDown() override {
    GravaIniCliente("Client", "TabelaPreco", "");
    GravaIniInteiro("Client", "PkVendedor", 0);
  }
  // The form opened by its routine, Acao run on it, then closed ("Sim" to the question).
  int NaTela(const std::function<void(TCustomForm&)>& Acao, bool FechaAoGravar = false) {
    bool Abriu = false;
    // The action is registered before the routine is opened because AbreRotinaNomeada comes back
    // only after the form has closed; everything done on the form has to happen inside this
    // callback. Capturing the locals by reference works for the same reason. An ASSERT that fails
    // inside Acao returns from Acao alone, so the form is still closed below and the call can end.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(F);
      // The answer is queued before Close, since the question is asked during that call. It is
      // queued even when Acao has already saved the order and there is nothing left to ask.
      Roteiro.Responde("Sim");
      F.Close();
    });
    // The second value chooses between the two ways of use: 1 closes the form on saving and
    // answers the order's key, as the cash register needs, and 0 leaves it open for another order.
    // Abriu tells a form that never opened from one that answered 0.
    const int Resposta = AbreRotinaNomeada("AbreCadPedidoVendaExpresso", nullptr, {0, FechaAoGravar ? 1 : 0});
    EXPECT_TRUE(Abriu);
    return Resposta;
  }
  // Throws with the control's name when the form has none so called, so a test stops there with a
  // readable reason instead of going on with a null pointer.
  static TControl& Controle(TCustomForm& F, const char* Nome) {
    auto* C = Driver::Procura<TControl>(F, Nome);
    if (!C) throw std::runtime_error(std::string("sem ") + Nome);
    return *C;
  }
  // Two functions share this name: this one gives the product control itself, for its text and
  // focus, and the one with a text argument types into it and so normally adds an item.
  static TKvDbLookupComboBox& Produto(TCustomForm& F) {
    return dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBCodProduto"));
  }
  // Typed in the product field, then Enter.
  static void Produto(TCustomForm& F, const std::string& Texto) {
    // Keys go to whichever control has the focus, and an entry may leave it elsewhere, as a zero
    // price does by moving to ENValorUnitario. The focus is therefore set on the combo's inner
    // edit before each entry.
    F.FocusControl(Produto(F).Edit());
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_RETURN);
  }
  static TDecimal Numero(TCustomForm& F, const char* Nome) {
    return dynamic_cast<TKvEditNum&>(Controle(F, Nome)).LeAsBCD();
  }
  // Gives the text as the clerk sees it, with a decimal comma ("30,00"), while Item() gives the
  // stored decimal with a point ("30.00"). The expected strings differ for that reason and can't
  // be swapped.
  static std::string Texto(TCustomForm& F, const char* Nome) { return dynamic_cast<TCustomEdit&>(Controle(F, Nome)).Text(); }
  // The dataset behind the items grid, with the same cursor the grid and the delete button use.
  // Moving it in a test, with First or Next, changes the row that Item() reads and the row that a
  // click on delete removes.
  static TClientDataSet& Itens(TCustomForm& F) {
    return *dynamic_cast<TKvDbGrid*>(&Controle(F, "dbGItensPedido"))->DataSource()->DataSet();
  }
  // Reads the current row, which is the new item right after a product is entered. The text keeps
  // the field's decimals: a quantity of 3 is "3.000000" and a total of 30 is "30.00".
  static std::string Item(TCustomForm& F, const char* Campo) { return Itens(F).FieldByName(Campo).AsBCD().ParaTexto(); }

  // Members are built in this order and destroyed in reverse, so the session is ready before the
  // window driver and the scripted answers, and outlives both.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Only the first missing default's message, and no form.
TEST_F(PedidoVendaExpresso, PadroesQueFaltam) {
  // Each case fills in one default more than the case before, so the expected messages also fix
  // the order of the checks: price table, ICMS calculation type, order type. The first case lacks
  // all three and still expects a single message.
  struct TCaso {
    std::string Tabela, Tipo, Operacao, Mensagem;
  } Casos[] = {{"", "", "", "Tabela de Preço default não definida."},
               {"30", "", "", "Tipo de calculo de Icms default não definido."},
               {"30", "4", "", "Tipo de Pedido default não definido."}};
  for (const TCaso& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    GravaIniCliente("Client", "TabelaPreco", C.Tabela);
    // An empty text in the case becomes an SQL null, which is how a default is left undefined in
    // the database; the table has to be reloaded afterwards for the form to notice.
    Sessao.Executa({"update CONFIGURACAOLOJA set FK_TIPOCALCULOICMSDEFAULT = " + (C.Tipo.empty() ? "null" : C.Tipo) +
                    ", FK_OPNOTAFISCALORCAMENTO = " + (C.Operacao.empty() ? "null" : C.Operacao)});
    RecarregaConfiguracaoLoja();
    const size_t Antes = Roteiro.Textos().size();
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm&) { Abriu = true; });
    EXPECT_EQ(AbreRotinaNomeada("AbreCadPedidoVendaExpresso", nullptr, {0, 1}), 0);
    EXPECT_FALSE(Abriu);
    // The count is compared as well as the last text, because the last text alone would not show
    // an extra message given before it.
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), C.Mensagem);
  }
}

// The store's orders of today are not the form's: it starts empty.
TEST_F(PedidoVendaExpresso, AbreVazioComPedidosDeHoje) {
  // Order 900 has today's date and already an item 1. If the form loaded it, the grid would open
  // with one row and P01 would be numbered 2 instead of 1.
  Sessao.Executa({"insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, DATAEMISSAO, FK_SITUACAOPEDIDO)"
                  " values (900, 900, 1, current_date, 1)",
                  "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
                  " values (901, 900, 1, 10, 1)"});
  NaTela([](TCustomForm& F) {
    EXPECT_EQ(Itens(F).RecordCount(), 0);
    EXPECT_FALSE(Controle(F, "BtnGrava").Enabled());
    Produto(F, "P01");
    EXPECT_EQ(Itens(F).FieldByName("CODIGOITEM").AsString(), "1");
    EXPECT_EQ(Itens(F).RecordCount(), 1);
  });
  // Only order 900 is left: the item typed on the form was dropped when NaTela closed it without
  // saving.
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOVENDA"), "1");
}

// 3x, 2.5x and 0x before P01 at 10.00; "2,5x" is the product field's text.
TEST_F(PedidoVendaExpresso, MultiplicadorAntesDoProduto) {
  NaTela([](TCustomForm& F) {
    Produto(F, "3xP01");
    ASSERT_EQ(Itens(F).RecordCount(), 1);
    EXPECT_EQ(Item(F, "QUANTIDADE"), "3.000000");
    EXPECT_EQ(Item(F, "VALORTOTAL"), "30.00");
    EXPECT_EQ(Texto(F, "ENTotalLiquido"), "30,00");
    // The multiplier takes a point as its decimal separator: 2.5 x 10.00 = 25.00. The comma, used
    // in the form's other numbers, is tried further down and is not taken as a multiplier.
    Produto(F, "2.5xP01");
    EXPECT_EQ(Item(F, "QUANTIDADE"), "2.500000");
    EXPECT_EQ(Item(F, "VALORTOTAL"), "25.00");
    // A multiplier of zero neither enters an item of quantity 0 nor repeats the 2.5 of the entry
    // before; the item goes in with quantity 1.
    Produto(F, "0xP01");
    EXPECT_EQ(Item(F, "QUANTIDADE"), "1.000000");
    // Enter is left out on purpose: the check is on the text as typed, which stays whole in the
    // field while the quantity remains 1.
    F.FocusControl(Produto(F).Edit());
    Driver::Digita("2,5x");
    EXPECT_EQ(Produto(F).LeText(), "2,5x");
    EXPECT_EQ(Numero(F, "ENQuantidade"), Dp("1"));
  });
}

// Label 2 12345 001250 3: 12.50 over 25.00 is 0.500 at the store's three
// decimals; without a price the unit is 12.50 and the quantity 1; with a
// wrong check digit the thirteen digits are a code that finds nothing.
TEST_F(PedidoVendaExpresso, EtiquetaDeBalanca) {
  NaTela([](TCustomForm& F) {
    // The settings read the label as identifier 2, five digits of code from position 2 (12345) and
    // six of price from position 7 (001250, 12.50). The last digit is the EAN-13 check: the odd
    // positions add up to 14 and the even ones to 11, 14 + 3 x 11 = 47, and 3 are missing to 50.
    // Ending in 4, the same label fails.
    Produto(F, "2123450012503");
    ASSERT_EQ(Itens(F).RecordCount(), 1);
    EXPECT_EQ(Item(F, "QUANTIDADE"), "0.500000");
    EXPECT_EQ(Item(F, "VALORUNITARIO"), "25.000000");
    EXPECT_EQ(Item(F, "VALORTOTAL"), "12.50");
    Produto(F, "2123450012504");
    EXPECT_EQ(Itens(F).RecordCount(), 1);
  });
  // Both changes go together: with EDITAVALORUNITARIOZERADO at 'N' a product without a price is
  // refused, as P03 is in PrecoZeradoEMultiploDeVenda. With no unit price to divide by, the
  // quantity can't be worked out from the label, so its 12.50 becomes the unit value of one unit.
  Sessao.Executa({"delete from PRECOVENDA where PK = 2",
                  "update CONFIGURACAOVENDAS set EDITAVALORUNITARIOZERADO = 'S'"});
  RecarregaConfiguracaoLoja();
  NaTela([](TCustomForm& F) {
    Produto(F, "2123450012503");
    ASSERT_EQ(Itens(F).RecordCount(), 1);
    EXPECT_EQ(Item(F, "QUANTIDADE"), "1.000000");
    EXPECT_EQ(Item(F, "VALORUNITARIO"), "12.500000");
    EXPECT_EQ(Item(F, "VALORTOTAL"), "12.50");
  });
}

// The two ways the store's rules change or stop an entry: P03, without a price while zero prices
// are not allowed, gives a message and no item; P04, sold in sixes, has its quantity raised to the
// next multiple.
TEST_F(PedidoVendaExpresso, PrecoZeradoEMultiploDeVenda) {
  NaTela([this](TCustomForm& F) {
    Produto(F, "P03");
    EXPECT_EQ(Itens(F).RecordCount(), 0);
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_EQ(Roteiro.Textos().back(), "Preço de Venda não definido para o Produto.");
    // The function keys have consecutive codes, so VK_F1 + 10 is F11, which goes to the quantity.
    // In the same way + 8 is F9 for the customer, + 9 is F10 for the seller and + 11 is F12 for
    // saving.
    Driver::Pressiona(Teclas::VK_F1 + 10);
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "ENQuantidade"));
    // 7 is not a multiple of 6 and goes up to 12, not down to 6; 12 x 3.00 = 36.00. The quantity
    // typed here holds for the product entered next, as a multiplier would.
    Driver::Digita("7");
    F.FocusControl(Produto(F).Edit());
    Produto(F, "P04");
    ASSERT_EQ(Itens(F).RecordCount(), 1);
    EXPECT_EQ(Item(F, "QUANTIDADE"), "12.000000");
    EXPECT_EQ(Item(F, "VALORTOTAL"), "36.00");
  });
}

// A box of 12 at 2.50 each sold by the box is 12 x 2.50 = 30.00, two boxes
// 60.00; sold by the unit, or a package of one, it stays 2.50.
TEST_F(PedidoVendaExpresso, PrecoNaUnidadeDeEmbalagem) {
  Sessao.Executa({
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
      "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (6, 1, 'CX', 'CAIXA')",
  });
  struct TCaso {
    int Saida;
    const char* QtdeEmbalagem;
    const char* Unitario;
    const char* Total;
  };
  // The package unit is 6 in all three cases. Only the first is both sold in that unit and packed
  // by more than one, so only there is the price multiplied; the other two each break one of the
  // conditions.
  const std::vector<TCaso> Casos = {{6, "12", "30.000000", "60.00"}, {5, "12", "2.500000", "5.00"}, {6, "1", "2.500000", "5.00"}};
  // One key serves the product, its grid row and its price in each case. It starts at 50 to stay
  // clear of the fixture's keys, which go up to 40 in those tables, and it also makes the product
  // code, E50 to E52.
  int Pk = 50;
  for (const TCaso& C : Casos) {
    const std::string Codigo = "E" + std::to_string(Pk);
    const std::string Chave = std::to_string(Pk);
    Sessao.Executa({
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO, FK_UNIDADESAIDA,"
        " FK_UNIDADEEMBALAGEM, QTDEEMBALAGEM) values (" + Chave + ", 1, 1, 'S', '" + Codigo + "', 'LAPIS', " +
            std::to_string(C.Saida) + ", 6, " + C.QtdeEmbalagem + ")",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO) values (" + Chave + ", " +
            Chave + ", '" + Codigo + "', 'LAPIS', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (" + Chave + ", " + Chave + ", 30, 2.5)",
    });
    NaTela([&](TCustomForm& F) {
      Produto(F, "2x" + Codigo);
      ASSERT_EQ(Itens(F).RecordCount(), 1) << Codigo;
      EXPECT_EQ(Item(F, "VALORUNITARIO"), C.Unitario) << Codigo;
      EXPECT_EQ(Item(F, "VALORTOTAL"), C.Total) << Codigo;
    });
    ++Pk;
  }
}

// Ctrl+Enter on the product field opens the product registration; the
// product it answers gives its active grid row of the lowest key.
TEST_F(PedidoVendaExpresso, CadastroDoProdutoDevolveGradeAtiva) {
  // The three grid rows are arranged so that only the full rule gives 62: 61 has the lowest key
  // but is inactive, and 63 is active and inserted first but has a higher key.
  Sessao.Executa({
      "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, ATIVO, CODIGOPRODUTO, DESCRICAO) values (6, 1, 1, 'S', 'G6', 'CAMISA')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO) values (63, 6, 'G63', 'CAMISA G', 'S')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO) values (61, 6, 'G61', 'CAMISA P', 'N')",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAOALTERNATIVA, ATIVO) values (62, 6, 'G62', 'CAMISA M', 'S')",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (6, 6, 30, 40)",
  });
  std::vector<std::string> Rotinas;
  // Stands in for the product registration alone and passes every other routine on to the usual
  // opener. The 6 it answers is the key of the product, not of a grid row, so the form has to find
  // the row by itself.
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& Valores) {
    if (Rotina != "AbreCadProdutos") return AbreRotinaPorNome(Rotina, Dono, Valores);
    Rotinas.push_back(Rotina);
    return 6;
  });
  NaTela([](TCustomForm& F) {
    F.FocusControl(Produto(F).Edit());
    // Ctrl+Enter only brings the product back into the field; the item is added by the plain Enter
    // that follows.
    Driver::Pressiona(Teclas::VK_RETURN, ssCtrl);
    EXPECT_EQ(Produto(F).LeText(), "G62");
    Driver::Pressiona(Teclas::VK_RETURN);
    ASSERT_EQ(Itens(F).RecordCount(), 1);
    EXPECT_EQ(Itens(F).FieldByName("FK_GRADEPRODUTOS").AsInteger(), 62);
    EXPECT_EQ(Item(F, "VALORTOTAL"), "40.00");
  });
  // The usual opener is put back before the test ends, because the replacement holds a reference
  // to the local Rotinas and must not be called after it is gone.
  DefineAberturaRotinas(AbreRotinaPorNome);
  EXPECT_EQ(Rotinas, (std::vector<std::string>{"AbreCadProdutos"}));
}

// "Consulta" opens the products available for sale and puts the one picked in
// the product field; "Pedidos" opens the orders' list without a customer.
TEST_F(PedidoVendaExpresso, BotoesConsultaEPedidos) {
  std::vector<std::pair<std::string, std::vector<TValorRotina>>> Chamadas;
  // The two buttons open their routines by different ways, one of them with values the routine may
  // change, so both openers are replaced. They write to the same list, which therefore shows the
  // order of the calls as well as their arguments. The 10 answered here is the grid row of P01.
  DefineAberturaRotinasValores([&](const std::string& Rotina, TComponent*, std::vector<TValorRotina>& Valores) {
    Chamadas.emplace_back(Rotina, Valores);
    return 10;
  });
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& Valores) {
    if (Rotina != "AbreCadPedidoVendaReduzido") return AbreRotinaPorNome(Rotina, Dono, Valores);
    Chamadas.emplace_back(Rotina, Valores);
    return 0;
  });
  NaTela([](TCustomForm& F) {
    Driver::Clica(Controle(F, "BtnPrecos"));
    EXPECT_EQ(Produto(F).LeText(), "P01");
    EXPECT_TRUE(Produto(F).Focused() || Produto(F).Edit()->Focused());
    Driver::Pressiona(Teclas::VK_RETURN);
    ASSERT_EQ(Itens(F).RecordCount(), 1);
    EXPECT_EQ(Item(F, "VALORTOTAL"), "10.00");
    Driver::Clica(Controle(F, "BtnPedidos"));
    // Opening the list of orders must leave the order being typed as it was, with its one item.
    EXPECT_EQ(Itens(F).RecordCount(), 1);
  });
  DefineAberturaRotinas(AbreRotinaPorNome);
  DefineAberturaRotinasValores(AbreRotinaPorNomeValores);
  const std::vector<std::pair<std::string, std::vector<TValorRotina>>> Esperadas = {
      {"AbreConProdutosDisponivelVendas", {1, 0}}, {"AbreCadPedidoVendaReduzido", {0, 0, 1, 0}}};
  EXPECT_EQ(Chamadas, Esperadas);
}

// Deleting the middle item leaves the gap; the next takes the last + 1;
// deleting all disables F12 and the next item is 1.
TEST_F(PedidoVendaExpresso, ExclusaoSemRenumerar) {
  NaTela([this](TCustomForm& F) {
    Produto(F, "P01");
    Produto(F, "P01");
    Produto(F, "P01");
    // First and then Next put the cursor on item 2, the row the button will delete. The
    // confirmation is queued before the click because the question comes up during it.
    Itens(F).First();
    Itens(F).Next();
    Roteiro.Responde("Sim");
    Driver::Clica(Controle(F, "BtnExclueItensPedido"));
    Produto(F, "P01");
    std::string Codigos;
    // Items 1 and 3 remain after the deletion, and the new one takes 3 + 1 = 4. A number taken
    // from the count of items would give 3 again and repeat an existing code.
    for (Itens(F).First(); !Itens(F).Eof(); Itens(F).Next()) Codigos += Itens(F).FieldByName("CODIGOITEM").AsString() + " ";
    EXPECT_EQ(Codigos, "1 3 4 ");
    EXPECT_EQ(Texto(F, "ENTotalLiquido"), "30,00");
    // Each deletion asks for itself and uses up one answer, so the "Sim" is queued inside the
    // loop, once per item.
    while (!Itens(F).IsEmpty()) {
      Roteiro.Responde("Sim");
      Driver::Clica(Controle(F, "BtnExclueItensPedido"));
    }
    EXPECT_FALSE(Controle(F, "BtnGrava").Enabled());
    EXPECT_EQ(Texto(F, "ENTotalLiquido"), "0,00");
    Produto(F, "P01");
    EXPECT_EQ(Itens(F).FieldByName("CODIGOITEM").AsString(), "1");
  });
}

// Saved with seller 5 (5 % + the product's 2 % = 7 %): the order, its items,
// one seller row, one commission row for P01 (base 20.00, value 1.40) linked
// to its item, the installment of 32.50 due today; the cash register's call
// answers the order's key.
TEST_F(PedidoVendaExpresso, GravaComVendedorComissaoEParcela) {
  const int Pk = NaTela(
      [](TCustomForm& F) {
        // F10 takes the focus to the seller, where the 5 is typed. Moving to the product field
        // afterwards leaves the seller's field, so the choice is made before the items go in.
        Driver::Pressiona(Teclas::VK_F1 + 9);
        auto& Vendedor = dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBVendedorUnico"));
        EXPECT_TRUE(Vendedor.Focused() || Vendedor.Edit()->Focused());
        Driver::Digita("5");
        F.FocusControl(Produto(F).Edit());
        Produto(F, "2xP01");
        Produto(F, "P01");
        Produto(F, "2123450012503");
        // 2 x 10.00 + 10.00 + the label's 12.50 = 42.50. The label's product has CALCULACOMISSAO
        // 'N', so the commission base further down is only 42.50 - 12.50 = 30.00.
        EXPECT_EQ(Texto(F, "ENTotalLiquido"), "42,50");
        Driver::Pressiona(Teclas::VK_F1 + 11);
      },
      true);
  ASSERT_NE(Pk, 0);
  const std::string Chave = std::to_string(Pk);
  EXPECT_EQ(Sessao.Linhas("select FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SITUACAOPEDIDO, FK_TABELAPRECO, TOTALBRUTO,"
                          " TOTALLIQUIDO from PEDIDOVENDA where PK = " + Chave),
            (TLinhas{{"10", "20", "1", "30", "42.50", "42.50"}}));
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORTOTAL from ITENSPEDIDOVENDA"
                          " where FK_PEDIDOVENDA = " + Chave + " order by CODIGOITEM"),
            (TLinhas{{"1", "10", "2.000000", "20.00"}, {"2", "10", "1.000000", "10.00"}, {"3", "20", "0.500000", "12.50"}}));
  // The join through FK_ITENSPEDIDOVENDA shows that each commission row points to the right stored
  // item. The seller's totals come repeated on both lines: 30.00 at 7 % is 2.10, the sum of 1.40
  // and 0.70.
  EXPECT_EQ(Sessao.Linhas("select V.FK_VENDEDOR, V.BASECOMISSAO, V.VALORCOMISSAO, I.CODIGOITEM, C.BASECOMISSAO,"
                          " C.PERCENTUALCOMISSAO, C.VALORCOMISSAO from VENDEDORPEDIDOVENDA V join ITENSVENDEDORPEDIDO C"
                          " on C.FK_VENDEDORPEDIDOVENDA = V.PK join ITENSPEDIDOVENDA I on I.PK = C.FK_ITENSPEDIDOVENDA"
                          " where V.FK_PEDIDOVENDA = " + Chave + " order by I.CODIGOITEM"),
            (TLinhas{{"5", "30.00", "2.10", "1", "20.00", "7.0000", "1.40"},
                     {"5", "30.00", "2.10", "2", "10.00", "7.0000", "0.70"}}));
  // The due date is compared inside the database with its own current date, so the expected line
  // needs no date and holds on whatever day the test runs.
  EXPECT_EQ(Sessao.Linhas("select T.NUMEROPARCELAS, T.VALORTOTAL, T.FK_TIPOPAGAMENTORECEBIMENTO, P.NUMEROPARCELA,"
                          " P.VALOR, P.DATAVENCIMENTO = current_date from DEFINICAOTITULOPEDIDO T join"
                          " DEFINICAOPARCELASPEDIDO P on P.FK_DEFINICAOTITULOPEDIDO = T.PK where T.FK_PEDIDOVENDA = " +
                          Chave),
            (TLinhas{{"1", "42.50", "1", "1", "42.50", "True"}}));
}

// Without a seller the order has no seller nor commission row.
TEST_F(PedidoVendaExpresso, SemVendedorSemComissao) {
  const int Pk = NaTela(
      [](TCustomForm& F) {
        // P01 does calculate commission and its price carries 2 %, so the missing rows can only
        // come from the missing seller. The counts cover the whole tables, which works because the
        // fixture inserts no orders.
        Produto(F, "P01");
        Driver::Pressiona(Teclas::VK_F1 + 11);
      },
      true);
  ASSERT_NE(Pk, 0);
  EXPECT_EQ(Sessao.Valor("select count(*) from VENDEDORPEDIDOVENDA"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from ITENSVENDEDORPEDIDO"), "0");
  EXPECT_EQ(Sessao.Valor("select TOTALLIQUIDO from PEDIDOVENDA where PK = " + std::to_string(Pk)), "10.00");
}

// With EmitirPedidoNaGravacao "S" the order saved is printed on the
// station's layout, without the selection.
TEST_F(PedidoVendaExpresso, ImprimeAoGravar) {
  Sessao.Executa({"update CONFIGURACAOLOJA set EMITIRPEDIDONAGRAVACAO = 'S'"});
  RecarregaConfiguracaoLoja();
  std::vector<std::vector<TValorRotina>> Impressoes;
  // Records the values given to the printing routine instead of opening it. The list is compared
  // whole at the end, so the order has to be printed exactly once, with its key as the first
  // value.
  DefineAberturaRotinas([&](const std::string& Rotina, TComponent* Dono, const std::vector<TValorRotina>& Valores) {
    if (Rotina != "AbreSelEmissaoPedidoVenda") return AbreRotinaPorNome(Rotina, Dono, Valores);
    Impressoes.push_back(Valores);
    return 0;
  });
  const int Pk = NaTela(
      [](TCustomForm& F) {
        Produto(F, "P01");
        Driver::Pressiona(Teclas::VK_F1 + 11);
      },
      true);
  DefineAberturaRotinas(AbreRotinaPorNome);
  ASSERT_NE(Pk, 0);
  EXPECT_EQ(Impressoes, (std::vector<std::vector<TValorRotina>>{{Pk, 0, 0, 1}}));
}

// A zero price typed after the item went in at 0; a unit value above the
// store's maximum refused with its three lines; the item kept at 0 when the
// clerk goes back to the product field.
TEST_F(PedidoVendaExpresso, PrecoDigitadoEMaximo) {
  // The first setting lets P03 in at zero, so that its price can be typed on the item; the second
  // sets the limit of 100.00 that the 150,00 typed below goes over.
  Sessao.Executa({"update CONFIGURACAOVENDAS set EDITAVALORUNITARIOZERADO = 'S', VALORUNITARIOMAXIMOVENDA = 100"});
  RecarregaConfiguracaoLoja();
  NaTela([this](TCustomForm& F) {
    Produto(F, "P03");
    ASSERT_EQ(Itens(F).RecordCount(), 1);
    EXPECT_EQ(Item(F, "VALORUNITARIO"), "0.000000");
    EXPECT_EQ(F.ActiveControl(), &Controle(F, "ENValorUnitario"));
    Driver::Digita("150,00");
    // Leaving the field is what makes the form check the value and carry it to the current item,
    // so each price typed here is followed by Tab.
    Driver::Pressiona(Teclas::VK_TAB);
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_EQ(Roteiro.Textos().back(), "Valor superior ao Valor Máximo configurado.\rValor Unitário do Item do Pedido: "
                                       "150,00\rValor Máximo Configurado: 100,00");
    auto& Unitario = dynamic_cast<TCustomEdit&>(Controle(F, "ENValorUnitario"));
    F.FocusControl(&Unitario);
    // Selecting the text makes the new price replace what the field holds; typed without it, the
    // digits could join those already there.
    Unitario.SelectAll();
    Driver::Digita("7,50");
    Driver::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(Item(F, "VALORUNITARIO"), "7.500000");
    EXPECT_EQ(Item(F, "VALORTOTAL"), "7.50");
    EXPECT_EQ(Texto(F, "ENTotalLiquido"), "7,50");
  });
}

// F9 to F12 with a modifier, or outside the product field, do nothing; the
// customer typed after the items becomes the order's with its ICMS type (a
// final consumer of an industry: 1), the prices kept; "Cancela" drops the
// order without asking.
TEST_F(PedidoVendaExpresso, TeclasEClienteDepoisDosItens) {
  Sessao.Executa({"update EMPRESAS set TIPOEMPRESA = 'I' where PK = 1",
                  "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS)"
                  " values (11, 11, 'CONSUMIDOR FINAL', 'FINAL', 'S', 'N', 1)",
                  "update or insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS)"
                  " values (11, 11, 'S', 'N') matching (FK_ENTIDADES)"});
  // The test changed the company's row as well as the customers, and TIPOEMPRESA 'I' is part of
  // what gives ICMS type 1 below, so the company is loaded again before the form opens.
  KvAmbiente().CarregaEmpresa();
  RecarregaConfiguracaoLoja();
  NaTela([this](TCustomForm& F) {
    Produto(F, "P01");
    auto& Cliente = dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DbLCBCliente"));
    Driver::Pressiona(Teclas::VK_F1 + 8, ssShift);
    // TabStop serves here as the sign that the customer's field is open for typing: F9 from the
    // product field turns it on and leaving the field turns it off again. While it is off, the key
    // pressed has had no effect.
    EXPECT_FALSE(Cliente.TabStop());
    F.FocusControl(&dynamic_cast<TWinControl&>(Controle(F, "BtnGrava")));
    Driver::Pressiona(Teclas::VK_F1 + 8);
    EXPECT_FALSE(Cliente.TabStop());
    F.FocusControl(Produto(F).Edit());
    // Ctrl+F12 must not save. The item still being on the form shows it at once, and the count of
    // orders at the end, 0, confirms it.
    Driver::Pressiona(Teclas::VK_F1 + 11, ssCtrl);
    EXPECT_EQ(Itens(F).RecordCount(), 1);
    Driver::Pressiona(Teclas::VK_F1 + 8);
    EXPECT_TRUE(Cliente.TabStop());
    // The field already holds the default customer, so its text is selected for the 11 to replace
    // it.
    Cliente.SelecionaTexto();
    Driver::Digita("11");
    Driver::Pressiona(Teclas::VK_TAB);
    EXPECT_FALSE(Cliente.TabStop());
    // The order's own dataset is reached through a field bound to it, since the items grid gives
    // only the items. The store's default ICMS type is 4, so the 1 read below comes from the new
    // customer.
    TClientDataSet& Pedido = *dynamic_cast<TKvDbEditNum&>(Controle(F, "DbENDesconto")).DataSource()->DataSet();
    EXPECT_EQ(Pedido.FieldByName("FK_ENTIDADES").AsInteger(), 11);
    EXPECT_EQ(Pedido.FieldByName("FK_TIPOCALCULOICMS").AsInteger(), 1);
    EXPECT_EQ(Item(F, "VALORUNITARIO"), "10.000000");
    const size_t Antes = Roteiro.Textos().size();
    Driver::Clica(Controle(F, "BtnCancela"));
    EXPECT_EQ(Roteiro.Textos().size(), Antes);
    EXPECT_EQ(Itens(F).RecordCount(), 0);
    EXPECT_FALSE(Controle(F, "BtnGrava").Enabled());
  });
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOVENDA"), "0");
}

// P01 and P02 in situation 2 with the state's margin of 40 % and rate of
// 18 %, typed for a contributor: 10 x 10.00 = 100.00 with ICMS 18.00, ST
// base 140.00 and ST 25.20 - 18.00 = 7.20; 2 x 25.00 = 50.00 with ICMS 9.00,
// ST base 70.00 and ST 12.60 - 9.00 = 3.60; net 150.00 + 10.80 = 160.80. A
// final consumer, or a customer not contributing ICMS, typed after the items
// leaves no ST on any item and the net at 150.00.
TEST_F(PedidoVendaExpresso, ClienteSemSTDepoisDosItensZeraST) {
  // Everything substitution needs to be charged: the operation calculates both ICMS and ST, the
  // products have a fiscal classification and situation 2, and the margin of 40 % is registered
  // for that classification inside state 35.
  Sessao.Executa({
      "update EMPRESAS set FK_ESTADOS = 35, SIMPLESNACIONAL = 'N' where PK = 1",
      "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 18 where FK_ESTADOORIGEM = 35 and FK_ESTADODESTINO = 35",
      "update OPNOTAFISCAL set CALCULAICMS = 'S', CALCULAICMSSUBSTTRIB = 'S' where PK = 20",
      "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (1, '3917.23.00', 'TUBOS')",
      "update PRODUTOS set FK_CLASSIFICACAOFISCALIPI = 1, ALIQUOTAICMS = 18, FK_SITUACAOTRIBUTARIAICMS = 2"
      " where PK in (1, 2)",
      "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM, FK_ESTADOSDESTINO,"
      " FK_SITUACAOTRIBUTARIAICMS, IVASUBSTTRIB) values (1, 1, 35, 35, 2, 40)",
  });
  // Customer 13 contributes ICMS and is not a final consumer, so it is charged ST. Customers 14
  // and 15 each differ from it in one flag only, which shows that either flag alone is enough to
  // remove the ST.
  const struct {
    int Entidade;
    const char *Consumidor, *Contribuinte;
  } Clientes[] = {{13, "N", "S"}, {14, "S", "S"}, {15, "N", "N"}};
  for (const auto& C : Clientes) {
    const std::string Pk = std::to_string(C.Entidade);
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_EMPRESAS,"
                    " FK_GRUPOEMPRESAS) values (" + Pk + ", " + Pk + ", 'CLIENTE " + Pk + "', 'C" + Pk + "', 'S', 'S', 1, 1)",
                    "update or insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (" + Pk +
                        ", " + Pk + ", '" + C.Consumidor + "', '" + C.Contribuinte + "') matching (FK_ENTIDADES)",
                    "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE) values (" +
                        Pk + ", " + Pk + ", 2, 35, 'SP')"});
  }
  // Customer 13 is made the default so that the items are first entered with ST; the change of
  // customer then has something to clear.
  Sessao.Executa({"update CONFIGURACAOLOJA set FK_CLIENTEDEFAULTVENDA = 13 where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  const char* CamposST[] = {"IVASUBSTTRIB",        "BASEICMSSUBSTTRIB",   "VALORICMSSUBSTTRIB", "ALIQUOTAICMSSUBSTTRIB",
                            "REDUCAOICMSSUBSTTRIB", "BASEFCPST",           "PERCFCPST",          "VALORFCPST"};
  for (const char* Sem : {"14", "15"}) {
    SCOPED_TRACE(Sem);
    NaTela([&](TCustomForm& F) {
      Produto(F, "10xP01");
      Produto(F, "2x12345");
      TClientDataSet& I = Itens(F);
      ASSERT_EQ(I.RecordCount(), 2);
      const struct {
        const char *Icms, *Base, *Valor;
      } Esperados[] = {{"18", "140", "7.2"}, {"9", "70", "3.6"}};
      // The cursor is on the last item entered, so it goes back to the first before the rows are
      // compared in order. The same is done again after the change of customer.
      I.First();
      for (const auto& E : Esperados) {
        EXPECT_EQ(I.FieldByName("VALORICMS").AsBCD(), Dp(E.Icms));
        EXPECT_EQ(I.FieldByName("IVASUBSTTRIB").AsBCD(), Dp("40"));
        EXPECT_EQ(I.FieldByName("ALIQUOTAICMSSUBSTTRIB").AsBCD(), Dp("18"));
        EXPECT_EQ(I.FieldByName("BASEICMSSUBSTTRIB").AsBCD(), Dp(E.Base));
        EXPECT_EQ(I.FieldByName("VALORICMSSUBSTTRIB").AsBCD(), Dp(E.Valor));
        I.Next();
      }
      TClientDataSet& Pedido = *dynamic_cast<TKvDbEditNum&>(Controle(F, "DbENDesconto")).DataSource()->DataSet();
      EXPECT_EQ(Pedido.FieldByName("VALORICMSSUBSTTRIB").AsBCD(), Dp("10.8"));
      EXPECT_EQ(Texto(F, "ENTotalLiquido"), "160,80");
      F.FocusControl(Produto(F).Edit());
      Driver::Pressiona(Teclas::VK_F1 + 8);
      auto& Cliente = dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DbLCBCliente"));
      Cliente.SelecionaTexto();
      Driver::Digita(Sem);
      Driver::Pressiona(Teclas::VK_TAB);
      EXPECT_EQ(Pedido.FieldByName("FK_ENTIDADES").AsString(), Sem);
      ASSERT_EQ(I.RecordCount(), 2);
      I.First();
      // Only the ST fields go to zero, the rate and margin included. The own ICMS of 18.00 and
      // 9.00 must stay, which is why the same expected values are used again.
      for (const auto& E : Esperados) {
        for (const char* Campo : CamposST) EXPECT_EQ(I.FieldByName(Campo).AsBCD(), TDecimal()) << Campo;
        EXPECT_EQ(I.FieldByName("VALORICMS").AsBCD(), Dp(E.Icms));
        I.Next();
      }
      for (const char* Campo : {"BASEICMSSUBSTTRIB", "VALORICMSSUBSTTRIB", "BASEFCPST", "VALORFCPST"})
        EXPECT_EQ(Pedido.FieldByName(Campo).AsBCD(), TDecimal()) << Campo;
      // The net is checked both in the dataset and on the screen: 160.80 less the 10.80 of ST is
      // 150.00, and a total not worked out again would still show the old value in one of them.
      EXPECT_EQ(Pedido.FieldByName("TOTALLIQUIDO").AsBCD(), Dp("150"));
      EXPECT_EQ(Texto(F, "ENTotalLiquido"), "150,00");
    });
  }
}

// With the sale by telephone the search opens as the form shows (Esc: no
// customer taken) and on F9, whose customer becomes the order's; its
// observation is shown when the store asks it.
TEST_F(PedidoVendaExpresso, ClientePeloTelefoneComObservacao) {
  Sessao.Executa({"update CONFIGURACAOVENDAS set VENDAEXPRESSAPORTELEFONE = 'S', EXIBIROBSCLIENTENOPEDIDO = 'S'",
                  "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS,"
                  " OBSERVACAO) values (12, 12, 'MARIA', 'MARIA', 'S', 'N', 1, 'ENTREGAR NO PORTAO')",
                  "insert into ENTIDADESTELEFONE (PK, FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE)"
                  " values (612, 12, 4, '(11)97777-6666')"});
  RecarregaConfiguracaoLoja();
  int Buscas = 0;
  // The callbacks are taken in the order the windows open. The search comes up first, as the form
  // shows, so this one is registered before NaTela registers the form's.
  Janelas.QuandoAbrir([&](TCustomForm&) {
    ++Buscas;
    Driver::Pressiona(Teclas::VK_ESCAPE);
  });
  NaTela([&](TCustomForm& F) {
    Produto(F, "P01");
    // The second search is registered only here, just before F9 opens it. The number is typed
    // without area code or punctuation and still finds the one stored as (11)97777-6666.
    Janelas.QuandoAbrir([&](TCustomForm& Pesquisa) {
      ++Buscas;
      Pesquisa.FocusControl(&dynamic_cast<TWinControl&>(Controle(Pesquisa, "ECTelefonePesquisa")));
      Driver::Digita("977776666");
      Driver::Pressiona(Teclas::VK_RETURN);
    });
    F.FocusControl(Produto(F).Edit());
    Driver::Pressiona(Teclas::VK_F1 + 8);
    TClientDataSet& Pedido = *dynamic_cast<TKvDbEditNum&>(Controle(F, "DbENDesconto")).DataSource()->DataSet();
    EXPECT_EQ(Pedido.FieldByName("FK_ENTIDADES").AsInteger(), 12);
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_EQ(Roteiro.Textos().back(), "ENTREGAR NO PORTAO");
  });
  // Exactly two searches: one as the form showed and one on F9. Entering the product between them
  // opened none.
  EXPECT_EQ(Buscas, 2);
}

// Closing an order not saved asks; "Não" keeps the form with its items.
TEST_F(PedidoVendaExpresso, FecharSemGravarPergunta) {
  NaTela([this](TCustomForm& F) {
    Produto(F, "P01");
    // This "Não" is used up by the question that Esc raises. FimModal still false shows that the
    // form was not told to end, and NaTela then closes it with its own "Sim".
    Roteiro.Responde("Não");
    Driver::Pressiona(Teclas::VK_ESCAPE);
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_EQ(Roteiro.Textos().back(), "Deseja Cancelar Operação ?");
    EXPECT_FALSE(F.FimModal());
    EXPECT_EQ(Itens(F).RecordCount(), 1);
  });
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOVENDA"), "0");
}

// The seller-item links refused by the database: nothing of the order is
// stored, the order stays on the form, and closing it answers 0.
TEST_F(PedidoVendaExpresso, FalhaDosVinculosNaoDeixaPedido) {
  // The procedure keeps its name and parameter but divides by zero, which the database raises as
  // an error. The save therefore fails at the seller-item links, and the order, items, seller and
  // installment must all be undone with them.
  Sessao.Executa({"create or alter procedure P_AJUSTAITENSVENDEDORPEDIDO (SLISTA blob sub_type text) as"
                  " declare variable X integer; begin X = 1 / 0; end"});
  // A seller is needed for there to be links at all; without one the save writes no commission
  // rows and would not meet the failure. It is written before the form opens, so no F10 is needed.
  GravaIniInteiro("Client", "PkVendedor", 5);
  const int Pk = NaTela(
      [this](TCustomForm& F) {
        Produto(F, "P01");
        const size_t Antes = Roteiro.Textos().size();
        Driver::Pressiona(Teclas::VK_F1 + 11);
        EXPECT_GT(Roteiro.Textos().size(), Antes);
        // The form was opened to close on saving, so its items still being there and the save
        // still enabled show that the failure did not count as a save and the clerk can try again.
        EXPECT_EQ(Itens(F).RecordCount(), 1);
        EXPECT_TRUE(Controle(F, "BtnGrava").Enabled());
      },
      true);
  EXPECT_EQ(Pk, 0);
  // One query gives the four counts as a single text; RDB$DATABASE is the system table with
  // exactly one row, which serves as the source for such a select.
  EXPECT_EQ(Sessao.Valor("select (select count(*) from PEDIDOVENDA) || ' ' || (select count(*) from ITENSPEDIDOVENDA)"
                         " || ' ' || (select count(*) from VENDEDORPEDIDOVENDA) || ' ' || (select count(*) from"
                         " DEFINICAOTITULOPEDIDO) from RDB$DATABASE"),
            "0 0 0 0");
}

// 100.00 tendered on 42.50 shows 57.50; the amount to pay itself is refused.
TEST_F(PedidoVendaExpresso, TrocoParaDinheiro) {
  NaTela([this](TCustomForm& F) {
    Produto(F, "2123450012503");
    // 12.50 from the label and 3 x 10.00 make 42.50, and 100.00 - 42.50 = 57.50. The second amount
    // is exactly 42.50, the limit itself, and its refusal shows that the amount tendered has to be
    // greater, not just enough.
    Produto(F, "3xP01");
    auto& TrocoPara = dynamic_cast<TWinControl&>(Controle(F, "DBENTrocoPara"));
    F.FocusControl(&TrocoPara);
    Driver::Digita("100,00");
    Driver::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(Texto(F, "ENValorTroco"), "57,50");
    F.FocusControl(&TrocoPara);
    dynamic_cast<TCustomEdit&>(TrocoPara).SelectAll();
    Driver::Digita("42,50");
    Driver::Pressiona(Teclas::VK_TAB);
    ASSERT_FALSE(Roteiro.Textos().empty());
    EXPECT_EQ(Roteiro.Textos().back(), "O valor para troco deve ser maior que o valor a pagar");
  });
}

// From the menu, after one order was saved, closing does not ask and the
// order being typed is not saved.
TEST_F(PedidoVendaExpresso, FechaSemPerguntarDepoisDeGravar) {
  bool Abriu = false;
  // The form is opened here without NaTela, which would queue a "Sim" and close without counting
  // the messages; this test has to show that closing adds none.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    Produto(F, "P01");
    Driver::Pressiona(Teclas::VK_F1 + 11);
    Produto(F, "P01");
    const size_t Perguntas = Roteiro.Textos().size();
    F.Close();
    EXPECT_EQ(Roteiro.Textos().size(), Perguntas);
  });
  // With 0 as the second value the form stays open after F12, which lets the second P01 be typed.
  // The answer is still not 0, as one order was saved before closing.
  EXPECT_NE(AbreRotinaNomeada("AbreCadPedidoVendaExpresso", nullptr, {0, 0}), 0);
  EXPECT_TRUE(Abriu);
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOVENDA"), "1");
  // One item in all: the one saved by F12. The P01 typed after it went away with the form.
  EXPECT_EQ(Sessao.Valor("select count(*) from ITENSPEDIDOVENDA"), "1");
}

}  // namespace

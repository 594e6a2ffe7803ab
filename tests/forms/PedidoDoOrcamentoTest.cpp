// An order built from a quotation on the full order form, headless over a
// test server and driven by clicks and keys: "Gera Pedido" → "Orçamento",
// the items picked, the order saved with its quotation links, serial
// numbers, user fields, seller and plan, the quotation's situation after
// each order and after a deletion, and an item refused by the stock check.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/LancalQtdesGradePedidoVenda.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/SelecaoItensOrcamento.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Customer 10, order type 20 with a payment plan on nature 60, price table
// 30, condition 60 of three installments, seller 41; products 800, 810 and
// 820. Quotation 70 (seller 41, condition 60, three installments of 333,33)
// of items 701 (10 of 800 at 10,00 with two serial numbers and the user
// fields "Cor" and "Lote"), 702 (5 of 810 at 20,00) and 703 (2 of 820 at 30,00).
class PedidoDoOrcamento : public ::testing::Test {
protected:
  // Each test starts on this data. The database rows go in first, then the shop settings are
  // changed and reloaded, so forms opened by a test find both already in place.
  void SetUp() override {
    // The settings rows may already exist for company 1, so they are written with "update or
    // insert" matched on the company. The user fields come in two sets: 601 "Cor" and 602 "Lote"
    // under purpose 6 for quotation items, and 701 "Cor" under purpose 7 for order items. "Lote"
    // therefore has no counterpart on the order side.
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (10, 10, 'CLIENTE', 'S',"
        " 1, 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO, FATURAMENTO,"
        " FK_GRUPOEMPRESAS) values (60, '5102', 'VENDA', 'S', 'S', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, GERAFINANCEIRO, DEFINEPARCELAMENTOPEDIDO,"
        " FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB,"
        " FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL, FK_NATUREZAZFM, FK_GRUPOEMPRESAS)"
        " values (20, 20, 'VENDA', 'S', 'S', 'S', 60, 60, 60, 60, 60, 60, 60, 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER,"
        " FK_GRUPOEMPRESAS) values (60, 60, 'TRES VEZES', 3, 'S', 1)",
        "insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, ATIVO, FK_GRUPOEMPRESAS)"
        " values (41, 41, 'ANA', 5, 'S', 1)",
        "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO, CRIA)"
        " values (601, 6, 61, 'Cor', 'MODELAGEMDINAMICA', 'Cor', 1, 'S')",
        "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO, CRIA)"
        " values (602, 6, 62, 'Lote', 'MODELAGEMDINAMICA', 'Lote', 1, 'S')",
        "insert into CAMPOSMD (PK, FK_FINALIDADECAMPOSMD, CODIGO, DESCRICAO, CAMPO, NOMECAMPO, FK_TIPOCAMPO, CRIA)"
        " values (701, 7, 71, 'Cor', 'MODELAGEMDINAMICA', 'Cor', 1, 'S')",
    });
    // The grid key is the product key times ten, so product 80 gets grid row 800. Quotation items
    // and serial numbers refer to the grid key, while stock control and possible size grids are
    // set on the product key.
    for (const auto& [Produto, Codigo] : {std::pair{80, "080"}, {81, "081"}, {82, "082"}})
      Sessao.Executa({"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, CALCULACOMISSAO)"
                      " values (" + std::to_string(Produto) + ", '" + Codigo + "', 'PRODUTO " + Codigo + "', 'S', 1, 1, 'S')",
                      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
                      " values (" + std::to_string(Produto * 10) + ", " + std::to_string(Produto) + ", '" + Codigo +
                      "', 'PRODUTO " + Codigo + "', 'PRODUTO " + Codigo + "', 'S')"});
    // The quotation's total of 999,99 deliberately differs from its items, 10 x 10 + 5 x 20 + 2 x
    // 30 = 260. An installment copied from the quotation (333,33) can thus be told from one
    // computed on the order. Situation 2 is the starting point that the tests compare with.
    Sessao.Executa({
        "insert into ORCAMENTO (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGO, FK_SITUACAOORCAMENTO, DATAEMISSAO, DATAVALIDADE,"
        " FK_OPNOTAFISCAL, FK_TABELAPRECO, FK_CONDICAOPAGAMENTO, NUMEROPARCELAS, FK_VENDEDORES, TOTALPAGAR,"
        " QUANTIDADEDIASENTREGA, REFERENCIA) values (70, 1, 10, 70, 2, current_date, current_date + 30, 20, 30, 60, 3,"
        " 41, 999.99, 10, 'OBRA')",
        "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO,"
        " VALORUNITARIOBRUTO, DESCRICAOPRODUTO) values (701, 70, 1, 800, 10, 10, 10, 'PRODUTO 080')",
        "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO,"
        " VALORUNITARIOBRUTO, DESCRICAOPRODUTO) values (702, 70, 2, 810, 5, 20, 20, 'PRODUTO 081')",
        "insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO,"
        " VALORUNITARIOBRUTO, DESCRICAOPRODUTO) values (703, 70, 3, 820, 2, 30, 30, 'PRODUTO 082')",
        "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR) values (1, 800, 'S-1', 'A')",
        "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR) values (2, 800, 'S-2', 'B')",
        "insert into MOVTONUMEROSERIEPRODUTO (FK_EMPRESAS, FK_GRADEPRODUTO, FK_ITENSORCAMENTO, FK_NUMEROSERIEPRODUTO)"
        " values (1, 800, 701, 1)",
        "insert into MOVTONUMEROSERIEPRODUTO (FK_EMPRESAS, FK_GRADEPRODUTO, FK_ITENSORCAMENTO, FK_NUMEROSERIEPRODUTO)"
        " values (1, 800, 701, 2)",
        "insert into MD_ITENSORCAMENTO (FK_ITENSORCAMENTO, FK_CAMPOSMD, CARACTER) values (701, 601, 'AZUL')",
        "insert into MD_ITENSORCAMENTO (FK_ITENSORCAMENTO, FK_CAMPOSMD, CARACTER) values (701, 602, 'L-9')",
        "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, VALOR, QTDEDIAS) values (70, 1, 333.33, 30)",
        "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, VALOR, QTDEDIAS) values (70, 2, 333.33, 60)",
        "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, VALOR, QTDEDIAS) values (70, 3, 333.33, 90)",
    });
    // This has to follow the inserts above: it is a plain update and would change nothing without
    // the company's settings row.
    Configura("FK_OPNOTAFISCALORCAMENTO = 20");
    GravaIniCliente("Client", "TabelaPreco", "0");
  }
  // One test swaps the routine opener for a lambda that refers to a local vector. Putting the
  // standard opener back here keeps that lambda from outliving its test, even when the test ends
  // early.
  void TearDown() override { DefineAberturaRotinas(AbreRotinaPorNome); }
  // Atribuicao is pasted as it is into the SQL, so a text value needs its own quotes, as in "X =
  // 'S'". The reload is needed because the settings are also held in memory, and a form opened
  // afterwards would otherwise work with the old value.
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // Opens the order form on order Chave, or on none for 0, runs Acao on it and closes it. The
  // handler is registered before the opening call, because the form is driven while that call
  // runs. A failed ASSERT inside Acao leaves only Acao, so the form is still closed and the test
  // goes on after NaTela.
  void NaTela(int Chave, std::function<void(TCadPedidoVenda&)> Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      // The cast is to a reference, so a different form opening here throws std::bad_cast instead
      // of passing a null pointer on to Acao.
      Acao(dynamic_cast<TCadPedidoVenda&>(F));
      F.Close();
    });
    AbreCadPedidoVenda(nullptr, Chave, 0, false);
    // Without this check a form that failed to open would skip every expectation inside Acao and
    // the test could still pass.
    EXPECT_TRUE(Abriu);
  }
  static void Clica(const TComponent& Tela, const std::string& Nome) {
    // A missing control fails the test by name, but ASSERT returns from this helper only, so the
    // caller carries on with its next step.
    auto* B = Driver::Procura<TControl>(Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    Driver::Clica(*B);
  }
  // "Gera Pedido" → "Orçamento" on quotation 70, the items at Desmarca (1-based rows) unmarked.
  void GeraDoOrcamento(TCadPedidoVenda& Tela, std::vector<int> Desmarca) {
    // The picker opens during the menu choice at the end of this method, so its handler has to be
    // waiting before then. Desmarca is captured by value and stays valid whenever the handler
    // runs.
    Janelas.QuandoAbrir([Desmarca](TCustomForm& F) {
      auto& S = dynamic_cast<TSelecaoItensOrcamento&>(F);
      Driver::Clica(*S.DBLCBOrcamento->Edit());
      Driver::Digita("70");
      // Leaving the lookup with Tab takes the typed code as the chosen quotation before the search
      // button is clicked.
      Driver::Pressiona(Teclas::VK_TAB);
      Driver::Clica(*S.BtnPesquisa);
      // Each round goes back to the first row, so the row numbers are absolute and do not depend
      // on the previous round. Row 3 is Home, Down twice, then Space. An empty list leaves the
      // items as the picker marked them.
      for (int Linha : Desmarca) {
        Driver::Clica(*S.DBGItens);
        Driver::Pressiona(Teclas::VK_HOME);
        for (int I = 1; I < Linha; ++I) Driver::Pressiona(Teclas::VK_DOWN);
        Driver::Pressiona(Teclas::VK_SPACE);
      }
      Driver::Clica(*S.BtnConfirma);
    });
    // The button only drops down its menu; the choice of the menu item is what starts the
    // generation and opens the picker.
    Clica(Tela, "BtnGeraPedido");
    ASSERT_TRUE(Driver::EscolheMenu(Tela, "imPorOrcamento"));
  }
  // Read from the database rather than from a form, so it shows what was really saved.
  std::string Situacao() { return Sessao.Valor("select FK_SITUACAOORCAMENTO from ORCAMENTO where PK = 70"); }
  std::string Pedidos() { return Sessao.Valor("select count(*) from PEDIDOVENDA"); }

  // Members are built in this order and destroyed in reverse, so the session exists before the
  // window driver and the answer script and outlasts both.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Items 1 and 2 make the first order: its links record the quantities
// handed over, item 1 has its two serial numbers and only the user field
// that order items have, the quotation's seller is the order's with a row
// per item, and the plan is the generator's for 200,00 in three
// installments, not the quotation's. The quotation is then in situation 4;
// a second order of item 3 turns it to 5; deleting the first brings 4 back.
TEST_F(PedidoDoOrcamento, PedidosDeParteEDoRestoMudamASituacao) {
  // Filled inside the form's handler. It stays 0 if the handler stops early, and the ASSERT after
  // the form then ends the test before any query runs on a meaningless key.
  int Primeiro = 0;
  NaTela(0, [&](TCadPedidoVenda& Tela) {
    GeraDoOrcamento(Tela, {3});
    ASSERT_EQ(Tela.DataSet().State(), TDataSetState::dsInsert);
    // The flag is still on while the generated order waits to be saved. The stock test below
    // expects it off after a refused generation.
    EXPECT_TRUE(Tela.CarregandoOrcamento);
    EXPECT_EQ(Tela.DataSet().FieldByName("REFERENCIA").AsString(), "OBRA");
    // Items 1 and 2 only: 10 x 10,00 + 5 x 20,00 = 200,00.
    EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("TOTALLIQUIDO").AsFloat(), 200);
    Clica(Tela, "BtnGrava");
    // Mode 0 is browsing, so this tells that the save was completed and the form is no longer
    // editing.
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    Primeiro = Tela.DataSet().FieldByName("PK").AsInteger();
  });
  ASSERT_NE(Primeiro, 0);
  // Shared by the queries below, which must therefore give ITENSPEDIDOVENDA the alias I.
  const std::string De = " where I.FK_PEDIDOVENDA = " + std::to_string(Primeiro);
  EXPECT_EQ(Sessao.Linhas("select L.FK_ITENSORCAMENTO, L.QUANTIDADE from ITENSORCAMITENSPEDVENDA L join ITENSPEDIDOVENDA I"
                          " on I.PK = L.FK_ITENSPEDIDOVENDA" + De + " order by 1"),
            (TLinhas{{"701", "10.000000"}, {"702", "5.000000"}}));
  // The join goes through the order item, so the movements that belong to the quotation's item 701
  // are not counted here.
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOITEM, N.NUMEROSERIE from MOVTONUMEROSERIEPRODUTO M join ITENSPEDIDOVENDA I"
                          " on I.PK = M.FK_ITENSPEDIDOVENDA join NUMEROSERIEPRODUTO N on N.PK = M.FK_NUMEROSERIEPRODUTO" +
                          De + " order by 2"),
            (TLinhas{{"1", "S-1"}, {"1", "S-2"}}));
  // The value "AZUL" was stored under definition 601 and must now stand under 701, the order
  // items' own "Cor". "L-9" has no definition to go to and leaves no row.
  EXPECT_EQ(Sessao.Linhas("select M.FK_CAMPOSMD, M.CARACTER from MD_ITENSPEDIDOVENDA M join ITENSPEDIDOVENDA I"
                          " on I.PK = M.FK_ITENSPEDIDOVENDA" + De),
            (TLinhas{{"701", "AZUL"}}));
  // The left join with count(IV.PK) keeps a seller without item rows in the result as 0, so
  // missing item rows show up as a wrong count and not as a missing seller.
  EXPECT_EQ(Sessao.Linhas("select V.FK_VENDEDOR, count(IV.PK) from VENDEDORPEDIDOVENDA V left join ITENSVENDEDORPEDIDO IV"
                          " on IV.FK_VENDEDORPEDIDOVENDA = V.PK where V.FK_PEDIDOVENDA = " + std::to_string(Primeiro) +
                          " group by 1"),
            (TLinhas{{"41", "2"}}));
  // 200,00 / 3 rounds to 66,67. Two of those make 133,34, and the last installment takes the
  // remaining 66,66 so that the plan adds up to the total.
  EXPECT_EQ(Sessao.Linhas("select P.NUMEROPARCELA, P.VALOR from DEFINICAOPARCELASPEDIDO P join DEFINICAOTITULOPEDIDO T"
                          " on T.PK = P.FK_DEFINICAOTITULOPEDIDO where T.FK_PEDIDOVENDA = " + std::to_string(Primeiro) +
                          " order by P.NUMEROPARCELA"),
            (TLinhas{{"1", "66.67"}, {"2", "66.67"}, {"3", "66.66"}}));
  EXPECT_EQ(Situacao(), "4");

  NaTela(0, [&](TCadPedidoVenda& Tela) {
    // Nothing is unmarked, yet only one item arrives: items 1 and 2 were used up by the first
    // order, so item 3 is all that is left.
    GeraDoOrcamento(Tela, {});
    EXPECT_EQ(Tela.Registro.cdsItensPedidoVenda.RecordCount(), 1);
    Clica(Tela, "BtnGrava");
  });
  EXPECT_EQ(Situacao(), "5");

  NaTela(Primeiro, [&](TCadPedidoVenda& Tela) {
    // The answer to the confirmation is queued before the click, because the question comes up
    // while the click is being handled.
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnExclue");
  });
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOVENDA where PK = " + std::to_string(Primeiro)), "0");
  // The second order still holds item 3, so the quotation goes back to partly ordered and not to
  // its initial situation 2.
  EXPECT_EQ(Situacao(), "4");
}

// The user's own seller 42 joins an order typed on the form, but not one
// made from the quotation, which takes the quotation's seller 41 only.
TEST_F(PedidoDoOrcamento, VendedorDoUsuarioSoNoPedidoDigitado) {
  // The seller is tied to the logged-in user by FK_USUARIOS, and is inserted before the form
  // opens.
  Sessao.Executa({"insert into VENDEDOR (PK, CODIGO, NOME, PERCENTUALCOMISSAO, ATIVO, FK_GRUPOEMPRESAS, FK_USUARIOS)"
                  " values (42, 42, 'RUI', 5, 'S', 1, " + std::to_string(KvAmbiente().iPkUsuario) + ")"});
  // Walks the form's own seller dataset, not the database, so it also works on an order not yet
  // saved. It leaves the dataset at its end.
  const auto Vendedores = [](TCadPedidoVenda& Tela) {
    std::vector<std::string> Chaves;
    TKvClientDataSet& V = Tela.Registro.cdsVendedores;
    for (V.First(); !V.Eof(); V.Next()) Chaves.push_back(V.FieldByName("FK_VENDEDOR").AsString());
    return Chaves;
  };
  NaTela(0, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnInclue");
    EXPECT_EQ(Vendedores(Tela), std::vector<std::string>{"42"});
    // The script's texts accumulate, so the count before the click is what proves that cancelling
    // asked exactly one question.
    const size_t Perguntas = Roteiro.Textos().size();
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
    // The generation below starts from a browsing form, so the typed order must be fully cancelled
    // first.
    ASSERT_EQ(Tela.Barra().Modo(), 0);
    EXPECT_EQ(Roteiro.Textos().size(), Perguntas + 1);
    GeraDoOrcamento(Tela, {3});
    EXPECT_EQ(Vendedores(Tela), std::vector<std::string>{"41"});
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  // There is no filter by order: the cancelled order must have left no seller row, and the
  // generated one exactly one.
  EXPECT_EQ(Sessao.Linhas("select FK_VENDEDOR from VENDEDORPEDIDOVENDA"), (TLinhas{{"41"}}));
}

// The customer's order remark joins the quotation's, its delivery address
// comes with it, so do the quotation's weights; each item has one delivery
// row for its quantity on the quotation's 10 days; item 2 brings its
// breakdown row (40 % at 8,00: 40,00 for its five units).
TEST_F(PedidoDoOrcamento, CabecalhoEntregasDesmembroEPesos) {
  // The breakdown row belongs to item 2, whose price is 20,00: 40 % of it is 8,00, and five units
  // at 8,00 make 40,00. The percentage and the total share the same digits by coincidence.
  Sessao.Executa({
      "update CLIENTES set OBSPEDIDO = 'ENTREGAR CEDO' where FK_ENTIDADES = 10",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, ENDERECO, NUMERO, BAIRRO, CIDADE)"
      " values (1, 10, 4, 'RUA B', '10', 'CENTRO', 'SANTOS')",
      "update ORCAMENTO set OBSERVACAO = 'DO ORCAMENTO', PESOBRUTO = 12.5, PESOLIQUIDO = 11 where PK = 70",
      "insert into DESMEMBROITENSORCAMENTO (PK, FK_GRADEPRODUTO, FK_ITENSORCAMENTO, DESCRICAO, PERCENTUAL,"
      " VALORUNITARIO, VALORUNITARIOBRUTO, VALORTOTAL) values (1, 800, 702, 'PARTE', 40, 8, 8, 40)",
  });
  int Pedido = 0;
  NaTela(0, [&](TCadPedidoVenda& Tela) {
    GeraDoOrcamento(Tela, {3});
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    Pedido = Tela.DataSet().FieldByName("PK").AsInteger();
  });
  ASSERT_NE(Pedido, 0);
  const std::string P = std::to_string(Pedido);
  // The quotation's remark comes first and the customer's follows on a new line. Joining with ||
  // gives null when one part is null, so a single missing address field or weight fails its whole
  // column. The dates are compared with each other, which keeps the result independent of the day
  // of the run.
  EXPECT_EQ(Sessao.Linhas("select OBSERVACAO, ENDERECOENTREGA || ', ' || NUMEROENTREGA || ' ' || BAIRROENTREGA || ' '"
                          " || CIDADEENTREGA, DATAENTREGA > DATAEMISSAO, PESOBRUTO || ' ' || PESOLIQUIDO"
                          " from PEDIDOVENDA where PK = " + P),
            (TLinhas{{"DO ORCAMENTO\r\nENTREGAR CEDO", "RUA B, 10 CENTRO SANTOS", "True", "12.500 11.000"}}));
  // The planned date is compared with the order's own delivery date, so both must come from the
  // same calculation.
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOITEM, E.CODIGOENTREGA, E.QUANTIDADEPREVISTA, E.DATAPREVISTA = P.DATAENTREGA"
                          " from ENTREGAPEDIDOVENDA E join ITENSPEDIDOVENDA I on I.PK = E.FK_ITENSPEDIDOVENDA"
                          " join PEDIDOVENDA P on P.PK = I.FK_PEDIDOVENDA where P.PK = " + P + " order by 1"),
            (TLinhas{{"1", "1", "10.000000", "True"}, {"2", "1", "5.000000", "True"}}));
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOITEM, D.FK_GRADEPRODUTO, D.DESCRICAO, D.PERCENTUAL, D.VALORUNITARIO,"
                          " D.VALORTOTAL from DESMEMBROITENSPEDVENDA D join ITENSPEDIDOVENDA I"
                          " on I.PK = D.FK_ITENSPEDIDOVENDA where I.FK_PEDIDOVENDA = " + P),
            (TLinhas{{"2", "800", "PARTE", "40.00", "8.000000", "40.00"}}));
}

// With grid entry on, product 810 has a size grid: item 2's five units are
// split on the picker's grid dialog into 3 G and 2 P, and the saved order
// item has them.
TEST_F(PedidoDoOrcamento, GradeDoItemDoOrcamento) {
  // The size grid is bound to product 81, the product of grid row 810. The other two products get
  // none, so item 2 is the one with sizes to enter.
  Sessao.Executa({
      "insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS) values (1, 1, 'TAMANHO', 1)",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
      " values (11, 1, 1, 'GRANDE', 'G')",
      "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
      " values (12, 1, 2, 'PEQUENO', 'P')",
      "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (1, 81, 1)",
  });
  Configura("LANCAITENSPEDIDOVENDAPORGRADE = 'S'");
  // Counts how often the grid dialog appears; the check after the save expects exactly one.
  int Aberturas = 0;
  // The grid dialog: 3 on "G", 2 on "P".
  const std::function<void(TCustomForm&)> Dialogo = [&](TCustomForm& Janela) {
    auto& G = dynamic_cast<TLancalQtdesGradePedidoVenda&>(Janela);
    ++Aberturas;
    Driver::Clica(*G.DBGSelQtdeGradeProduto);
    Driver::Pressiona(Teclas::VK_HOME);
    // Return on a row opens the value dialog, so its handler is registered before each key press.
    // No arrow key is sent between the two quantities: the test relies on the grid moving on to
    // the next row once a value is confirmed.
    for (const char* Quantidade : {"3", "2"}) {
      Janelas.QuandoAbrir([Quantidade](TCustomForm& Valor) {
        Driver::Digita(Quantidade);
        Driver::Clica(*dynamic_cast<TAlteraValor&>(Valor).BtnConfirma);
      });
      Driver::Pressiona(Teclas::VK_RETURN);
    }
    // 3 + 2 matches the five units of the quotation item.
    Driver::Clica(*G.BtnConfirma);
  };
  int Pedido = 0;
  NaTela(0, [&](TCadPedidoVenda& Tela) {
    // The picker is driven step by step here instead of through GeraDoOrcamento, because the grid
    // dialog has to be filled in between the unmarking and the confirmation.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& S = dynamic_cast<TSelecaoItensOrcamento&>(F);
      Driver::Clica(*S.DBLCBOrcamento->Edit());
      Driver::Digita("70");
      Driver::Pressiona(Teclas::VK_TAB);
      Driver::Clica(*S.BtnPesquisa);
      Driver::Clica(*S.DBGItens);
      // Home and two Downs reach row 3, which Space unmarks. Up then returns to row 2, so that the
      // grid button acts on item 2.
      Driver::Pressiona(Teclas::VK_HOME);
      Driver::Pressiona(Teclas::VK_DOWN);
      Driver::Pressiona(Teclas::VK_DOWN);
      Driver::Pressiona(Teclas::VK_SPACE);
      Driver::Pressiona(Teclas::VK_UP);
      // Registered only now, directly before the click that opens the dialog, while the picker
      // itself is still open.
      Janelas.QuandoAbrir(Dialogo);
      Driver::Clica(*S.BtnQuantidadeGrade);
      Driver::Clica(*S.BtnConfirma);
    });
    Clica(Tela, "BtnGeraPedido");
    ASSERT_TRUE(Driver::EscolheMenu(Tela, "imPorOrcamento"));
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    Pedido = Tela.DataSet().FieldByName("PK").AsInteger();
  });
  EXPECT_EQ(Aberturas, 1);
  // Attribute 11 is "G" and 12 is "P", so the order by attribute gives the three large units
  // first.
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOITEM, G.FK_ATRIBUTOSTIPOGRADE, G.QUANTIDADE from ITENSPEDIDOVENDAPORGRADE G"
                          " join ITENSPEDIDOVENDA I on I.PK = G.FK_ITENSPEDIDOVENDA where I.FK_PEDIDOVENDA = " +
                          std::to_string(Pedido) + " order by 2"),
            (TLinhas{{"2", "11", "3.000000"}, {"2", "12", "2.000000"}}));
}

// While browsing, the button beside the quotation number opens order 90's
// quotation 70, without customer, on the form TipoTelaOrcamento names; on
// order 91, without quotation, it opens nothing.
TEST_F(PedidoDoOrcamento, BotaoDoOrcamentoDoPedido) {
  // The orders are inserted directly, without the form. Order 91 leaves FK_ORCAMENTO out, so it is
  // null.
  Sessao.Executa({"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_OPNOTAFISCAL,"
                  " FK_ORCAMENTO, FK_SITUACAOPEDIDO, DATAEMISSAO) values (90, 1, 10, 90, 20, 70, 1, current_date)",
                  "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA, FK_OPNOTAFISCAL,"
                  " FK_SITUACAOPEDIDO, DATAEMISSAO) values (91, 1, 10, 91, 20, 1, current_date)"});
  // Each expected line is the routine's name followed by its arguments: 0 for no customer, then
  // quotation 70. The empty list means that the opener must not be called at all.
  const struct {
    int Pedido;
    const char* Tipo;
    std::vector<std::string> Abertas;
  } Casos[] = {{90, "N", {"AbreCadOrcamento 0 70"}}, {90, "R", {"AbreCadOrcamentoReduzido 0 70"}}, {91, "N", {}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Pedido) + " " + C.Tipo);
    // Configura cannot be used here, as it writes to CONFIGURACAOLOJA and this setting is in
    // CONFIGURACAOVENDAS. The reload is the same for both.
    Sessao.Executa({std::string("update CONFIGURACAOVENDAS set TIPOTELAORCAMENTO = '") + C.Tipo +
                    "' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    std::vector<std::string> Abertas;
    // Records each call instead of opening a form. std::get<int> throws if an argument is not an
    // integer. NaTela opens the order form by a direct call, so that opening does not pass through
    // here and is not recorded.
    DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
      std::string Linha = Rotina;
      for (const TValorRotina& Valor : V) Linha += " " + std::to_string(std::get<int>(Valor));
      Abertas.push_back(Linha);
      return 0;
    });
    NaTela(C.Pedido, [&](TCadPedidoVenda& Tela) {
      ASSERT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), C.Pedido);
      ASSERT_EQ(Tela.Barra().Modo(), 0);
      Clica(Tela, "BtnOrcamento");
    });
    // Restored before Abertas goes out of scope at the end of this round, since the lambda holds a
    // reference to it.
    DefineAberturaRotinas(AbreRotinaPorNome);
    EXPECT_EQ(Abertas, C.Abertas);
  }
}

// Product 820 controls its stock, has none and its operation allows no
// negative balance: the third item is refused with the stock message, no
// question is asked and no order is left.
TEST_F(PedidoDoOrcamento, ItemSemEstoqueNaoDeixaPedido) {
  // Three settings work together: nature 60 gets a stock operation that allows no negative
  // balance, that operation points to stock 1, and product 82 controls its stock. No stock entry
  // is made for it, so its two units cannot be covered.
  Sessao.Executa({
      "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
      "insert into OPFISICAESTOQUE (PK, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, PERMITENEGATSEGUNDO) values (1, 1, 'N', 'N')",
      "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 60",
      "update PRODUTOS set CONTROLAESTOQUE = 'S' where PK = 82",
  });
  Configura("PRODUTOSALDONEGATIVOPEDIDO = 'N'");
  const std::string Antes = Pedidos();
  // Questions and messages are both kept in this list, so a single extra text later also proves
  // that nothing was asked.
  const size_t Mensagens = Roteiro.Textos().size();
  NaTela(0, [&](TCadPedidoVenda& Tela) {
    // Save is not clicked in this test: the refusal has to come from the generation itself, which
    // must return the form to browsing and clear its loading flag.
    GeraDoOrcamento(Tela, {});
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    EXPECT_FALSE(Tela.CarregandoOrcamento);
  });
  const std::vector<std::string> Textos = Roteiro.Textos();
  // Stops the test when no text was added, so that back() below is not called on an empty list.
  ASSERT_EQ(Textos.size(), Mensagens + 1);
  // rfind with position 0 tests the beginning of the text only. The message must start with this
  // wording and product 082, and what follows the code is left open.
  EXPECT_EQ(Textos.back().rfind("Saldo do Estoque do produto insuficiente para a operação.\rProduto: 082", 0), 0u)
      << Textos.back();
  EXPECT_EQ(Pedidos(), Antes);
  // Still the situation set in SetUp, as no order took any of the items.
  EXPECT_EQ(Situacao(), "2");
}

}  // namespace

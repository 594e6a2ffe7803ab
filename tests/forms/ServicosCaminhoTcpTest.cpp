// The maintenance order and the rental through a real server on 127.0.0.1,
// typed on their forms: an order of a service, a part under lot control and
// a part under serial control, saved "Em Aberto", then, under maintenance,
// its lot and serial number picked and saved; a rental of two objects cut
// into monthly periods, renewed, its scaffolds shipped and brought back
// through the item's history, and the query of the renewal chain.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/servicos/CadHistoricoItemLocacao.h"
#include "forms/servicos/CadLocacao.h"
#include "forms/servicos/CadPedidoManutencao.h"
#include "forms/servicos/ConsultaLocacaoComRevisoes.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverServicosTcp = TDriverSemJanela;

// Stock 901 of the exit operation 912; customer 8 paying by condition 7;
// the labour "MO" (a service), the part "L01" under lot control with lot A,
// the part "S01" under serial control with N1, the drill "FUR" under
// repair; the scaffold "ANDAIME" and the mixer "BETONEIRA" rented, shipped
// by operation 21; every item value typed.
const std::vector<std::string> CadastroServicosTcp{
    "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (21, 21, 'REMESSA', 'S', 1)",
    "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDEENTRADA, CASASDECIMAISQTDESAIDA,"
    " CASASDECIMAISVALORES, LANCARPRODUTOREPETIDONOTAPEDIDO, EDITAQUANTIDADEITEM, EDITAUNIDADEITEM,"
    " EDITAVALORUNITARIOITEM, FK_OPNOTAFISCALREMESSALOCACAO) values (1, 1, 3, 3, 2, 'N', 'S', 'S', 'S', 21)"
    " matching (FK_EMPRESAS)",
    "insert into CONDICAOPAGAMENTO (PK, FK_GRUPOEMPRESAS, CODIGO, DESCRICAO, UTILIZATITULOSRECEBER, NUMEROPARCELAS)"
    " values (7, 1, 7, 'MENSAL', 'S', 1)",
    "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO) values (5, 1, 'UN', 'UNIDADE')",
    "insert into ESTOQUE (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO, FK_TIPOESTOQUE)"
    " values (901, 1, 1, 91, 'OFICINA', 1)",
    "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, PRIMEIROLANCAMENTO,"
    " FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO) values (912, 1, 12, 'SAIDA', 'S', 901, 'S')",
    "update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, FK_OPFISICAESTOQUESAIDA) values (1, 1, 912)"
    " matching (FK_EMPRESAS)",
    "insert into ENTIDADES (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, CLIENTE, FK_SITUACAO, FK_TIPOBLOQUEIO,"
    " FK_CONDICAOPAGAMENTO) values (8, 1, 8, 'OFICINA CLIENTE', 'S', 1, 1, 7)",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (21, 1, 'MO', 'MAO DE OBRA', 'S', 'N', 10, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (31, 21, 'MO', 'MAO DE OBRA', 'MAO DE OBRA', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, CONTROLALOTEPRODUTO) values (22, 1, 'L01', 'COM LOTE', 'S', 'S', 1, 5, 5,"
    " 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (34, 22, 'L01', 'COM LOTE', 'COM LOTE', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA, CONTROLANUMEROSERIE) values (23, 1, 'S01', 'COM SERIE', 'S', 'S', 1, 5, 5,"
    " 'S')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (35, 23, 'S01', 'COM SERIE', 'COM SERIE', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, CONTROLAESTOQUE, FK_TIPOPRODUTO,"
    " FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (24, 1, 'FUR', 'FURADEIRA', 'S', 'S', 1, 5, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (36, 24, 'FUR', 'FURADEIRA 650W', 'FURADEIRA 650W', 'S')",
    "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO) values (41, 1, 34, 'A')",
    "insert into MOVTOLOTEPRODUTO (PK, FK_ESTOQUE, FK_LOTEPRODUTO, ENTRADASAIDA, QUANTIDADE, ORDEMLANCAMENTO)"
    " values (49, 901, 41, 'E', 10, 1)",
    "insert into NUMEROSERIEPRODUTO (PK, FK_GRADEPRODUTO, NUMEROSERIE, IDENTIFICADOR, ATIVO)"
    " values (61, 35, 'N1', 'UM', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, FK_UNIDADEESTOQUE)"
    " values (50, 1, 'ANDAIME', 'ANDAIME TUBULAR', 'S', 1, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (51, 50, 'ANDAIME', 'ANDAIME TUBULAR', 'ANDAIME TUBULAR', 'S')",
    "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, FK_UNIDADEESTOQUE)"
    " values (52, 1, 'BETONEIRA', 'BETONEIRA 400L', 'S', 1, 5)",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
    " values (53, 52, 'BETONEIRA', 'BETONEIRA 400L', 'BETONEIRA 400L', 'S')"};

// Both tests share the register above and one session over TCP. The helpers type through the
// forms' own controls, and the results are read back by SQL, so a value that stayed on the screen
// without reaching the database is noticed.
class ServicosCaminhoTcp : public ::testing::Test {
protected:
  void SetUp() override {
    // A session that did not come up over TCP ends the setup, and gtest then skips the test body,
    // so nothing passes over another transport.
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.Executa(CadastroServicosTcp);
    // The rows above change the store's configuration, decimals and shipping operation included,
    // so it is read again before a screen is opened.
    RecarregaConfiguracaoLoja();
  }
  static void Clica(TCustomForm& F, const std::string& Nome) { DriverServicosTcp::Clica(ControleDoForm(F, Nome)); }
  // Brings the page forward through its page control instead of clicking on the tab. The items'
  // controls are on such a page, so this comes before they are used.
  static void Aba(TCustomForm& F, const char* Nome) {
    auto* Pagina = dynamic_cast<TTabSheet*>(F.FindComponent(Nome));
    ASSERT_NE(Pagina, nullptr) << Nome;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // An item typed and saved, the continued insert's blank one left.
  static void ItemManutencao(TCadPedidoManutencao& T, const char* Produto, const char* Quantidade, const char* Valor) {
    Aba(T, "TabItensEmpregados");
    Clica(T, "BtnInclueItens");
    DigitaNoForm(T, "DBLCBProduto", Produto, "DbENQuantidade");
    DigitaNoForm(T, "DbENQuantidade", Quantidade, "DbENValorUnitario");
    DigitaNoForm(T, "DbENValorUnitario", Valor, "DbLCBUnidadeMedida");
    Clica(T, "BtnGravaItens");
    // Saving an item may start the next one at once. That blank insert is cancelled so that it
    // does not stay pending when the order is saved, and nothing is done when the dataset is
    // already out of insert.
    if (T.Itens().State() == TDataSetState::dsInsert) Clica(T, "BtnCancelaItens");
  }
  // The same round on the rental's items, with one more value: 80 for shipping and return. It does
  // not enter the rental's total, which stays at quantity times unit value.
  static void ItemLocacao(TCadLocacao& T, const char* Produto, const char* Quantidade, const char* Valor) {
    Aba(T, "TabItensLocacao");
    Clica(T, "BtnInclueItens");
    DigitaNoForm(T, "DbLCBProduto", Produto, "DBENQuantidade");
    DigitaNoForm(T, "DBENQuantidade", Quantidade, "DBENValorUnitario");
    DigitaNoForm(T, "DBENValorUnitario", Valor, "DBENVlrUnitRemessaRetorno");
    DigitaNoForm(T, "DBENVlrUnitRemessaRetorno", "80", "DBENQuantidade");
    Clica(T, "BtnGravaItens");
    if (T.Itens().State() == TDataSetState::dsInsert) Clica(T, "BtnCancelaItens");
  }

  // Declared first so that the connection outlives the two drivers. The screens are locals of the
  // tests and close before it.
  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Typed "Em Aberto": 1 h of labour at 80.00, 2 of L01 at 5.00 and 1 of S01
// at 7.00 make 97.00 with no lot asked; under maintenance (the execution's
// status row), lot A of 2 and serial N1 picked for the parts and saved.
TEST_F(ServicosCaminhoTcp, PedidoDeManutencaoComLotesESeries) {
  // Held by pointer because the test later closes this screen and opens the same order on a new
  // one.
  auto Tela = std::make_unique<TCadPedidoManutencao>(nullptr);
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  Clica(*Tela, "BtnInclue");
  DigitaNoForm(*Tela, "DbLCBCliente", "8", "DbLCBVendedor");
  DigitaNoForm(*Tela, "DBLCBProdutoManutencao", "FUR", "DbEDDescricaoProduto");
  ItemManutencao(*Tela, "MO", "1", "80");
  ItemManutencao(*Tela, "L01", "2", "5");
  ItemManutencao(*Tela, "S01", "1", "7");
  Clica(*Tela, "BtnGrava");
  // This is the only order in the database, so the query needs no filter. The key is checked
  // before use, since "nenhuma" would break the SQL below and make std::stoi throw.
  const std::string Pedido = Sessao.Valor("select PK from PEDIDOMANUTENCAO");
  ASSERT_NE(Pedido, "nenhuma");
  // 1 × 80 + 2 × 5 + 1 × 7 = 97, with the net value equal to the total.
  EXPECT_EQ(Sessao.Linhas("select VALORTOTAL, VALORLIQUIDO from PEDIDOMANUTENCAO"), (TLinhas{{"97.00", "97.00"}}));
  EXPECT_EQ(Sessao.Valor("select FK_STATUS from P_STATUSATUALPEDIDOMANUT(" + Pedido + ")"), "1");
  // Counts movements tied to an order's item. The register's own entry of 10 in lot A has no such
  // item and stays out.
  EXPECT_EQ(Sessao.Valor("select count(*) from MOVTOLOTEPRODUTO where FK_ITENSPEDIDOMANUTENCAO is not null"), "0");

  // The change of status is written straight into the history, as status 2. It is dated tomorrow
  // so that it falls after whatever the save recorded today.
  Sessao.Executa(
      {"insert into HISTORICOPEDIDOMANUTENCAO (PK, FK_PEDIDOMANUTENCAO, FK_SITUACAOPEDIDOMANUTENCAO, DATA)"
       " values (900, " +
       Pedido + ", 2, current_date + 1)"});
  // The old screen is released first: assigning alone would build the new one while the old was
  // still open. The new one then reads the order with the status just written.
  Tela.reset();
  Tela = std::make_unique<TCadPedidoManutencao>(nullptr);
  ASSERT_TRUE(Tela->Abre(std::stoi(Pedido)));
  Tela->Show();
  Clica(*Tela, "BtnAltera");
  Aba(*Tela, "TabItensEmpregados");
  const std::string L01 = Sessao.Valor("select PK from ITENSPEDIDOMANUTENCAO where FK_GRADEPRODUTO = 34");
  // The edit button works on the current item, so the part under lot control is made current
  // first.
  ASSERT_TRUE(Tela->Itens().Locate("PK", {TValor::Inteiro32(std::stoi(L01))}, 0));
  Clica(*Tela, "BtnAlteraItens");
  // Saving the item now opens the lot form, so the handler that fills it in is set before that
  // click. The cast to a reference throws if some other form opens instead.
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    auto& F = dynamic_cast<TManLoteProduto&>(Form);
    DriverServicosTcp::Procura<TControl>(F, "BtnInclue")->Click();
    DriverServicosTcp::Clica(*F.DBLCLoteProduto->Edit());
    DriverServicosTcp::Digita("A");
    // The quantity is entered but not typed over; the movement checked at the end still has 2, the
    // item's quantity.
    DriverServicosTcp::Clica(*F.DBEQuantidade);
    DriverServicosTcp::Procura<TControl>(F, "BtnGravaItem")->Click();
    F.BtnConfirma->Click();
  });
  // The answer is queued ahead of the click, because the question comes while the click is being
  // handled.
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnGravaItens");
  const std::string S01 = Sessao.Valor("select PK from ITENSPEDIDOMANUTENCAO where FK_GRADEPRODUTO = 35");
  ASSERT_TRUE(Tela->Itens().Locate("PK", {TValor::Inteiro32(std::stoi(S01))}, 0));
  Clica(*Tela, "BtnAlteraItens");
  // The same steps for the serial number, on a form reached by component names alone. There is no
  // quantity here: the number N1 stands for the single unit of S01.
  Janelas.QuandoAbrir([](TCustomForm& Form) {
    DriverServicosTcp::Procura<TControl>(Form, "BtnInclue")->Click();
    auto* Numeros = DriverServicosTcp::Procura<TKvDbLookupComboBox>(Form, "DBLCNumeroSerie");
    DriverServicosTcp::Clica(*Numeros->Edit());
    DriverServicosTcp::Digita("N1");
    // The number is committed by leaving the combo before the row is saved.
    DriverServicosTcp::Pressiona(Teclas::VK_TAB);
    DriverServicosTcp::Procura<TControl>(Form, "BtnGravaItem")->Click();
    DriverServicosTcp::Procura<TControl>(Form, "BtnConfirma")->Click();
  });
  Roteiro.Responde("Sim");
  Clica(*Tela, "BtnGravaItens");
  // The items were saved one by one; this saves the order that holds them, and the checks below
  // read the database after it.
  Clica(*Tela, "BtnGrava");
  EXPECT_EQ(Tela->DataSet().State(), TDataSetState::dsBrowse);
  // Lot A leaves with the item's quantity of 2, marked "S" as an exit, against the "E" of the
  // register's entry of 10.
  EXPECT_EQ(Sessao.Linhas("select L.NUMERO, M.QUANTIDADE, M.ENTRADASAIDA from MOVTOLOTEPRODUTO M join LOTEPRODUTO L"
                          " on L.PK = M.FK_LOTEPRODUTO where M.FK_ITENSPEDIDOMANUTENCAO = " +
                          L01),
            (TLinhas{{"A", "2.000000", "S"}}));
  EXPECT_EQ(Sessao.Linhas("select N.NUMEROSERIE from MOVTONUMEROSERIEPRODUTO M join NUMEROSERIEPRODUTO N"
                          " on N.PK = M.FK_NUMEROSERIEPRODUTO where M.FK_ITENSPEDIDOMANUTENCAO = " +
                          S01),
            (TLinhas{{"N1"}}));
  // Saving the order again keeps the status at 2 and does not bring back the 1 of the first save.
  EXPECT_EQ(Sessao.Valor("select FK_STATUS from P_STATUSATUALPEDIDOMANUT(" + Pedido + ")"), "2");
}

// Ten scaffolds at 12.50 and a mixer at 30.00 a month, 01/01-31/03/2025,
// cut into three months and renewed to 30/06 (the origin "Renovada"); the
// scaffolds shipped by invoice 101 and brought back by the customer's 301,
// linked through the item's history: 10 sent, 10 back, nothing left; the
// query from the renewal lists both rentals, the first marked for both
// links, each at the chosen rental's 155.00.
TEST_F(ServicosCaminhoTcp, LocacaoRenovadaRemetidaERetornada) {
  // A pointer again, since the rental is closed and reopened twice below.
  auto Tela = std::make_unique<TCadLocacao>(nullptr);
  ASSERT_TRUE(Tela->Abre(0));
  Tela->Show();
  Clica(*Tela, "BtnInclue");
  // The code is typed so that the rental can be found by it afterwards: 7 for this one, 8 for its
  // renewal.
  DigitaNoForm(*Tela, "DBENCodigo", "7", "DBEDContato");
  DigitaNoForm(*Tela, "DBLCBCliente", "8", "DBEDContato");
  DigitaNoForm(*Tela, "DBEDInicio", "01/01/2025", "DBEDContato");
  DigitaNoForm(*Tela, "DBEDTermino", "31/03/2025", "DBEDContato");
  ItemLocacao(*Tela, "ANDAIME", "10", "12,5");
  ItemLocacao(*Tela, "BETONEIRA", "1", "30");
  Aba(*Tela, "TabPeriodos");
  // The periods are cut from the dates typed above, so those come first, and they are saved
  // together with the rental.
  Clica(*Tela, "BtnCriaPeriodosMensais");
  Clica(*Tela, "BtnGrava");
  const std::string Origem = Sessao.Valor("select PK from LOCACAO where CODIGO = 7");
  ASSERT_NE(Origem, "nenhuma");
  // Calendar months, the second ending on the 28th because 2025 is not a leap year. The order by
  // keeps the comparison from depending on how the rows are stored.
  EXPECT_EQ(Sessao.Linhas("select DATAINICIAL, DATAFINAL from PERIODOCOBRANCA where FK_LOCACAO = " + Origem +
                          " order by DATAINICIAL"),
            (TLinhas{{"01/01/2025", "31/01/2025"}, {"01/02/2025", "28/02/2025"}, {"01/03/2025", "31/03/2025"}}));
  // Closes the screen and opens the rental of the given key on a new one, so that what follows
  // starts from the saved rows. A failed opening ends the lambda alone, not the test.
  const auto Reabre = [&](const std::string& Pk) {
    Tela.reset();
    Tela = std::make_unique<TCadLocacao>(nullptr);
    ASSERT_TRUE(Tela->Abre(std::stoi(Pk)));
    Tela->Show();
  };
  Reabre(Origem);
  Clica(*Tela, "BtnCriaLocacaoRenovada");
  // The renewal is a new rental still being inserted on the same screen. Just its code and end
  // date are typed; the customer and the items are not entered again.
  ASSERT_EQ(Tela->DataSet().State(), TDataSetState::dsInsert);
  DigitaNoForm(*Tela, "DBENCodigo", "8", "DBEDContato");
  DigitaNoForm(*Tela, "DBEDTermino", "30/06/2025", "DBEDContato");
  // Queued before the save, whose question is answered with a no.
  Roteiro.Responde("Não");
  Clica(*Tela, "BtnGrava");
  const std::string Renovada = Sessao.Valor("select PK from LOCACAO where CODIGO = 8");
  ASSERT_NE(Renovada, "nenhuma");
  // Saving the renewal also writes to the first rental: its status becomes 3, and the new one
  // points back to it.
  EXPECT_EQ(Sessao.Valor("select FK_STATUSRENOVACAO from LOCACAO where PK = " + Origem), "3");
  EXPECT_EQ(Sessao.Valor("select FK_ORIGEMRENOVACAO from LOCACAO where PK = " + Renovada), Origem);

  // Filtered by rental as well as by product, because the renewal has scaffolds of its own.
  const std::string Andaimes =
      Sessao.Valor("select PK from ITENSLOCACAO where FK_GRADEPRODUTO = 51 and FK_LOCACAO = " + Origem);
  // The invoices are made by SQL because the test is about linking them. They agree with the
  // rental: customer 8, the scaffold's variant 51, a quantity of 10, and on the way out operation
  // 21, the one configured for shipping rentals.
  Sessao.Executa(
      {"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO,"
       " FK_OPNOTAFISCAL) values (1, 1, 8, 101, '2025-01-02', 21)",
       "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, FK_GRADEPRODUTOS, CODITEM, QUANTIDADEITEM)"
       " values (1001, 1, 51, 1, 10)",
       "insert into NOTAFISCALENTRADA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA, DATAEMISSAO)"
       " values (30, 1, 8, 301, '2025-03-31')",
       "insert into ITENSNOTAENTRADA (PK, FK_NOTAFISCALENTRADA, FK_GRADEPRODUTO, CODITEM, QUANTIDADEITEM)"
       " values (3001, 30, 51, 1, 10)"});
  Reabre(Origem);
  Aba(*Tela, "TabItensLocacao");
  ASSERT_TRUE(Tela->Itens().Locate("PK", {TValor::Inteiro32(std::stoi(Andaimes))}, 0));
  std::string Saldos;
  // The balances are read while the history form is open and kept in Saldos, since the form is
  // closed when the click returns.
  Janelas.QuandoAbrir([&Saldos](TCustomForm& Form) {
    auto& H = dynamic_cast<TCadHistoricoItemLocacao&>(Form);
    // One link per turn: the option chooses the kind of invoice, the combo of that kind takes its
    // number, and the link is saved before the next begins.
    for (const auto& [Opcao, Combo, Nota] : {std::tuple{"RBNotaRemessa", "DBLCBNotaRemessa", "101"},
                                             std::tuple{"RBNotaRetornoCliente", "DBLCBNotaRetornoCliente", "301"}}) {
      Clica(H, "BtnInclue");
      Clica(H, Opcao);
      DigitaNoForm(H, Combo, Nota, "BtnGrava");
      Clica(H, "BtnGrava");
    }
    // Scale 0 drops the decimals, so the four values join as "10 10 0 0": shipped, returned, left
    // to ship and left to return.
    for (TKvEditNum* E : {H.EnQtdeTotalRemessa, H.EnQtdeTotalRetorno, H.EnSaldoRemeter, H.EnSaldoRetornar})
      Saldos += (Saldos.empty() ? "" : " ") + E->LeAsBCD().ComEscala(0).ParaTexto();
    // Closing the form from in here lets the click that opened it return.
    H.Close();
  });
  Clica(*Tela, "BtnHistoricoLocacao");
  EXPECT_EQ(Saldos, "10 10 0 0");
  // Two rows for the item, one per link, each with the other invoice's column null.
  EXPECT_EQ(Sessao.Linhas("select FK_ITENSNOTAREMESSA, FK_ITENSNOTARETORNOCLIENTE from ITENSNOTASITENSLOCACAO"
                          " where FK_ITENSLOCACAO = " +
                          Andaimes + " order by PK"),
            (TLinhas{{"1001", "null"}, {"null", "3001"}}));
  // The rental's own item row shows the new quantities without the screen being reopened.
  EXPECT_EQ(Tela->Itens().FieldByName("QtdRemessa").AsBCD(), TDecimal(10, 0));
  EXPECT_EQ(Tela->Itens().FieldByName("QtdRetornoNFCliente").AsBCD(), TDecimal(10, 0));
  Tela.reset();

  // Has no owner and lives on the stack, so it is gone before the fixture's session closes.
  TConsultaLocacaoComRevisoes Consulta(nullptr);
  ASSERT_TRUE(Consulta.Abre(0));
  Consulta.Show();
  // The renewal is chosen, yet the chain has to go back to the rental it came from.
  DigitaNoForm(Consulta, "DBLCBLocacao", "8", "BtnAtualiza");
  TKvClientDataSet& Cadeia = Consulta.DataSet();
  // Fatal, since the reads below need both rows.
  ASSERT_EQ(Cadeia.RecordCount(), 2);
  Cadeia.First();
  EXPECT_EQ(Cadeia.FieldByName("CODIGO").AsInteger(), 7);
  // The mark is compared with its eight leading spaces, which are part of the field's text.
  EXPECT_EQ(Cadeia.FieldByName("CalcTemNotaRemessa").AsString(), "        X");
  EXPECT_EQ(Cadeia.FieldByName("CalcTemNotaRetorno").AsString(), "        X");
  // 10 × 12.50 + 1 × 30.00 = 155.00, brought to two decimals before comparing.
  EXPECT_EQ(Cadeia.FieldByName("VALORTOTALLOCACAO").AsBCD().ComEscala(2), TDecimal(15500, 2));
  Cadeia.Next();
  EXPECT_EQ(Cadeia.FieldByName("CODIGO").AsInteger(), 8);
  // The invoices were linked to the first rental's item, so the renewal carries no shipping mark.
  EXPECT_EQ(Cadeia.FieldByName("CalcTemNotaRemessa").AsString(), "");
  EXPECT_EQ(Cadeia.FieldByName("VALORTOTALLOCACAO").AsBCD().ComEscala(2), TDecimal(15500, 2));
}

}  // namespace

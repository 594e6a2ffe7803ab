// The sales order and quotation query screens over the server, driven as a user does: the
// situation boxes and the delivery bound of the selection, the seller rule,
// the order and document buttons and the calls of other screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/DefinicaoConsulta.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/ConOrcamento.h"
#include "forms/vendas/ConPedidosSaida.h"
#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Customers ALFA (100) and BETA (101); grid items 11 "P1" and 21 "P2".
// Orders (key, number, company, customer, date, situation; items):
//   500 #1 1 ALFA 2026-03-10 open: P1 "PRIMEIRO AZUL" due 03-20, delivered
//       by coupon 77 (key 900) and by invoice 1000
//   501 #2 1 BETA 2026-03-15 to ship: P2 "SEGUNDO" due 04-10 (seller 1)
//   502 #3 2 ALFA 2026-03-11 cancelled: P2 "SEGUNDO"
// Store: 2 decimals for quantities.
const std::vector<std::string> CadastroPedidosVenda = {
    "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'SEGUNDA', 1)",
    "insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISVALORES, CASASDECIMAISQTDESAIDA) values (1, 1, 2, 2)",
    "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (1, 1)",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (100, 1, 'ALFA', 'S')",
    "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE) values (101, 2, 'BETA', 'S')",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO) values (1, 'P1', 'PRIMEIRO')",
    "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO) values (2, 'P2', 'SEGUNDO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (11, 1, 'P1', 'PRIMEIRO')",
    "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO) values (21, 2, 'P2', 'SEGUNDO')",
    "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, FK_MODELODOCUMENTOFISCAL) values (1, 1, 1, 26)",
    "insert into VENDEDOR (PK, CODIGO, NOME, FK_EMPRESAS, ATIVO) values (1, 1, 'VENDE UM', 1, 'S')",
    "insert into NOTAFISCALSAIDA (PK, CODIGONOTA, FK_EMPRESAS, FK_SERIENOTA, DATAEMISSAO, NOTASERVICO)"
    " values (1000, 1000, 1, 1, '2026-03-12', 'N')",
    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, QUANTIDADEITEM)"
    " values (1, 1000, 1, 11, 1)",
    "insert into CUPOMFISCAL (PK, FK_EMPRESAS, CODIGO, DATAEMISSAO) values (900, 1, 77, '2026-03-11')",
    "insert into ITENSCUPOMFISCAL (PK, FK_CUPOMFISCAL, FK_GRADEPRODUTO, QUANTIDADE, VALORUNITARIO)"
    " values (9001, 900, 11, 2, 31)",
    "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALLIQUIDO) values (500, 1, 1, 100, '2026-03-10', 1, 100)",
    "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALLIQUIDO) values (501, 2, 1, 101, '2026-03-15', 2, 70.5)",
    "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO, FK_SITUACAOPEDIDO,"
    " TOTALLIQUIDO) values (502, 3, 2, 100, '2026-03-11', 3, 10)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (5001, 500, 1, 11, 'PRIMEIRO AZUL', 3)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (5011, 501, 1, 21, 'SEGUNDO', 1)",
    "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO, QUANTIDADE)"
    " values (5021, 502, 1, 21, 'SEGUNDO', 1)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA,"
    " SALDOAENTREGAR) values (1, 5001, 1, '2026-03-20', 3, 0)",
    "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA, QUANTIDADEPREVISTA)"
    " values (2, 5011, 1, '2026-04-10', 1)",
    "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSPEDIDOVENDA, FK_ITENSCUPOMFISCAL, DATAENTREGA, QUANTIDADEENTREGUE)"
    " values (1, 5001, 9001, '2026-03-11', 2)",
    "insert into ENTREGAPEDVENDAREALIZADO (PK, FK_ITENSPEDIDOVENDA, FK_ITENSNOTAFISCALSAIDA, DATAENTREGA,"
    " QUANTIDADEENTREGUE) values (2, 5001, 1, '2026-03-12', 1)",
    "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (1, 501, 1)",
};

// The shown values of the field of every row, joined by " ".
std::string Valores(TClientDataSet& D, const std::string& Campo) {
  // "fechado" keeps a data set that was not opened apart from one that is open and empty, which
  // gives an empty string.
  if (!D.Active()) return "fechado";
  std::string R;
  for (D.First(); !D.Eof(); D.Next()) R += (R.empty() ? "" : " ") + D.FieldByName(Campo).DisplayText();
  // The walk ends past the last row; the cursor goes back to the first because callers then press
  // buttons that act on the current row.
  D.First();
  return R;
}

// A test reaches the result in two ways: ConsultaNaSelecao goes through the selection screen as a
// user would, and NoResultado opens it straight from a set of filters. Both must set up the
// handling of the windows before opening them, since the open routine returns only after they have
// been used.
class ConsultaPedidosVenda : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa(CadastroPedidosVenda);
    // The settings were inserted after the session began, so they are read again; the two decimals
    // of the quantities depend on it.
    RecarregaConfiguracaoLoja();
  }

  // The orders the result screen lists after the user's actions on the
  // selection screen and "&Consulta".
  std::string ConsultaNaSelecao(const std::function<void(TSelConsultaPedidosSaida&)>& Acoes) {
    // Stays as it is if the result never opens, which tells that apart from an empty result.
    std::string Pedidos = "não aberta";
    // Each handler serves one window, in the order they open: the selection, the waiting window,
    // the result. The last two are set before the click on BtnConsulta, which opens them. A window
    // of another class makes the cast throw.
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& S = dynamic_cast<TSelConsultaPedidosSaida&>(Form);
      Acoes(S);
      // No real clock runs in the test, so the timer of the waiting window is fired by hand to let
      // the query go on.
      Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      Janelas.QuandoAbrir([&](TCustomForm& Resultado) {
        // The list is read while the result is open and copied out, because the form and its data
        // set may be gone once the routine returns.
        Pedidos = Valores(dynamic_cast<TConPedidosSaida&>(Resultado).cdsConPedidoVenda, "NUMEROPEDIDOVENDA");
      });
      TDriverSemJanela::Clica(*S.BtnConsulta);
    });
    AbreSelConsultaPedidosSaida(nullptr);
    return Pedidos;
  }

  // The user's actions on the result screen opened with the filters.
  void NoResultado(const TFiltrosPedidosSaida& Filtros, const std::function<void(TConPedidosSaida&)>& Acoes) {
    // Only two windows open on this path, the waiting one and the result.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Janelas.QuandoAbrir([&](TCustomForm& Resultado) { Acoes(dynamic_cast<TConPedidosSaida&>(Resultado)); });
    AbreConPedidosSaida(nullptr, Filtros);
  }

  // Declared first and so destroyed last, after the window driver and the script.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Besides the orders above: #8 without items and #9 whose only item has no
// description, never listed.
TEST_F(ConsultaPedidosVenda, SelecaoPelasCaixasEPelaEntrega) {
  // Order 9 has a delivery but no item description, so having a delivery is not enough to be
  // listed.
  Sessao.Executa({"insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO,"
                  " FK_SITUACAOPEDIDO) values (508, 8, 1, 100, '2026-03-10', 1)",
                  "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO,"
                  " FK_SITUACAOPEDIDO) values (509, 9, 1, 100, '2026-03-10', 1)",
                  "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE)"
                  " values (5091, 509, 1, 11, 1)",
                  "insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, DATAPREVISTA,"
                  " QUANTIDADEPREVISTA) values (9, 5091, 1, '2026-03-12', 1)"});
  // Without filters only the orders of company 1 appear. The rows come by issue date, not by
  // number: consolidated, order 3 of 03-11 stands between order 1 of 03-10 and order 2 of 03-15.
  const struct {
    const char* Caso;
    std::function<void(TSelConsultaPedidosSaida&)> Acoes;
    std::string Pedidos;
  } Casos[] = {
      {"sem filtro", [](TSelConsultaPedidosSaida&) {}, "1 2"},
      {"nenhuma situação",
       [](TSelConsultaPedidosSaida& S) {
         // The boxes start ticked, so a click clears them. With none ticked the list is empty: no
         // situation chosen does not mean every situation.
         for (TKvCheckBox* C : {S.CKEmAberto, S.CKAExpedir, S.CKCancelado, S.CKReservado, S.CKFaturado,
                                S.CKFaturadoParcial, S.CKRecebido})
           TDriverSemJanela::Clica(*C);
       },
       ""},
      {"só a expedir",
       [](TSelConsultaPedidosSaida& S) {
         // Every box but "a expedir" is cleared, which leaves only order 2, in situation 2.
         for (TKvCheckBox* C : {S.CKEmAberto, S.CKCancelado, S.CKReservado, S.CKFaturado, S.CKFaturadoParcial,
                                S.CKRecebido})
           TDriverSemJanela::Clica(*C);
       },
       "2"},
      {"consolidado", [](TSelConsultaPedidosSaida& S) { TDriverSemJanela::Clica(*S.CKConsolidado); }, "1 3 2"},
      {"só entrega final",
       [](TSelConsultaPedidosSaida& S) {
         // The start of the period stays empty, so only the end limits it: order 1, due on 03-20,
         // falls within 21/03/2026 and order 2, due on 04-10, does not. The date is typed as
         // digits, without separators.
         TDriverSemJanela::Clica(*S.EDEntregaFinal);
         TDriverSemJanela::Digita("21032026");
       },
       "1"},
      {"descrição",
       [](TSelConsultaPedidosSaida& S) {
         // The match ignores case and takes a part of the text. "AZUL" is only in the description
         // written on the order item, not in that of the product, so it is the item that is
         // searched.
         TDriverSemJanela::Clica(*S.EdDescricaoProduto);
         TDriverSemJanela::Digita("azul");
       },
       "1"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    EXPECT_EQ(ConsultaNaSelecao(C.Acoes), C.Pedidos);
  }
}

// Consolidated: every company of the group, each row naming its company.
TEST_F(ConsultaPedidosVenda, ConsolidadoNomeiaAEmpresa) {
  Sessao.Executa({"update EMPRESAS set NOME = 'PRIMEIRA' where PK = 1"});
  std::string Empresas;
  // By issue date the orders are 1, 3 and 2, so the company names alternate.
  NoResultado({.Consolidado = "S"}, [&](TConPedidosSaida& R) { Empresas = Valores(R.cdsConPedidoVenda, "NOMEEMPRESA"); });
  EXPECT_EQ(Empresas, "PRIMEIRA SEGUNDA PRIMEIRA");
}

// Seller 1 asked for: the orders of that seller; with the sales filtered by
// seller and a user without one, the selection's seller box stays editable
// and the result takes no seller.
TEST_F(ConsultaPedidosVenda, VendedorDoUsuarioQuandoFiltraPorVendedor) {
  // With the filter off, the seller asked for counts and only order 2 has seller 1. With it on,
  // the user's own seller replaces the one asked for; this user has none, so both orders come
  // back.
  for (const auto& [Filtra, Pedidos] : {std::pair{"N", "2"}, std::pair{"S", "1 2"}}) {
    SCOPED_TRACE(Filtra);
    Sessao.Executa({std::string("update CONFIGURACAOVENDAS set FILTRAVENDASDOVENDEDOR = '") + Filtra + "'"});
    RecarregaConfiguracaoLoja();
    // Starts false, so the check also fails if the selection screen never opens.
    bool Editavel = false;
    ConsultaNaSelecao([&](TSelConsultaPedidosSaida& S) { Editavel = !S.DBLCVendedor->ReadOnly(); });
    EXPECT_TRUE(Editavel);
    std::string Achados;
    NoResultado({.Vendedor = 1}, [&](TConPedidosSaida& R) { Achados = Valores(R.cdsConPedidoVenda, "NUMEROPEDIDOVENDA"); });
    EXPECT_EQ(Achados, Pedidos);
  }
}

TEST_F(ConsultaPedidosVenda, BotoesAbremPedidoEDocumento) {
  // An empty type, "R" and "E" all open the reduced form and only "N" the full one, which takes
  // one argument fewer. 500 is the key of the first order, whose number is 1.
  for (const auto& [Tipo, Rotina] : {std::pair{"", "AbreCadPedidoVendaReduzido 500 0 0 0"},
                                     std::pair{"R", "AbreCadPedidoVendaReduzido 500 0 0 0"},
                                     std::pair{"E", "AbreCadPedidoVendaReduzido 500 0 0 0"},
                                     std::pair{"N", "AbreCadPedidoVenda 500 0 0"}}) {
    SCOPED_TRACE(Tipo);
    Sessao.Executa({std::string("update CONFIGURACAOVENDAS set TIPOTELAPEDIDOVENDA = '") + Tipo + "'"});
    RecarregaConfiguracaoLoja();
    // A new recorder for each case, so its list holds only the call made in that case.
    TRotinasGravadas Rotinas;
    NoResultado({}, [](TConPedidosSaida& C) { TDriverSemJanela::Clica(*C.BtnPedido); });
    EXPECT_EQ(Rotinas.Abertas, std::vector<std::string>{Rotina});
  }
  TRotinasGravadas Rotinas;
  std::string Total, Saldo, Documentos;
  NoResultado({}, [&](TConPedidosSaida& C) {
    // 100 + 70,50 = 170,50; the 10 of order 3 is left out because it belongs to company 2.
    Total = C.LbTotalLiquido->Caption();
    // The delivery and document lists follow the current order, which is order 1 on opening: one
    // delivery with nothing left to deliver and two documents.
    Saldo = Valores(C.cdsConPedidoEntrega, "SALDOAENTREGAR");
    Documentos = Valores(C.cdsConPedidoEntregaDoc, "CODIGONOTA");
    // The document cursor is on invoice 1000, the first row, because Valores put it back there.
    TDriverSemJanela::Clica(*C.BtnNota);
    TDriverSemJanela::Clica(*C.GrdDocumentos);
    // Down moves to the coupon. Enter opens it by its key 900, while the list shows its number 77,
    // and the kind of document decides which screen opens.
    TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
    TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
  });
  EXPECT_EQ(Total, "Total Liquido: 170,50");
  EXPECT_EQ(Saldo, "0,00");
  EXPECT_EQ(Documentos, "1000 77");
  EXPECT_EQ(Rotinas.Abertas, (std::vector<std::string>{"AbreCadNotaFiscalSaida 1000 0 0", "AbreConCupomFiscal 900"}));
}

// Besides the orders above, 500 orders #1001..#1500 of ALFA issued on
// 2026-04-01, order #1000+N of net total N + (N mod 100) / 100, each with one
// item. Asked for that day: the screen opens on the first packet of 50 and
// shows the total of all 500, summed by hand: 1 + ... + 500 = 125.250,00
// plus five times 0,00 + ... + 0,99 = 5 x 49,50 = 247,50, so 125.497,50.
// Page Down reads the next packet while the cursor is still on the first;
// Ctrl+End reads the rest, and the rows read add up to that total.
TEST_F(ConsultaPedidosVenda, ListaLidaPorPacotes) {
  // The recursive query counts from 1 to 500, within Firebird's limit on recursion depth. Dividing
  // by 100.00 rather than 100 keeps the cents: N = 250 gives 250,50, while whole numbers would
  // give 250. The second insert uses the order key as the item key as well.
  Sessao.Executa(
      {"insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, DATAEMISSAO,"
       " FK_SITUACAOPEDIDO, TOTALLIQUIDO)"
       " with recursive N (N) as (select 1 from RDB$DATABASE union all select N + 1 from N where N < 500)"
       " select 10000 + N, 1000 + N, 1, 100, date '2026-04-01', 1, N + mod(N, 100) / 100.00 from N",
       "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
       " QUANTIDADE) select PK, PK, 1, 11, 'PRIMEIRO', 1 from PEDIDOVENDA where PK > 10000"});
  // Counts the requests logged from a given point whose text is exactly this provider's read, so
  // those for deliveries and documents do not add to it.
  const auto Leituras = [this](size_t Desde, const std::string& Provedor) {
    return std::count(Sessao.Pedidos().begin() + static_cast<long>(Desde), Sessao.Pedidos().end(),
                      "GetRecords " + Provedor);
  };
  // Taken before the screen opens, to leave out the requests made by the set-up.
  const size_t Inicio = Sessao.Pedidos().size();
  long PacotesAoAbrir = 0, PacotesNoPageDown = 0;
  int LinhasAoAbrir = 0, LinhaAoLerMais = 0, LinhasNoPageDown = 0, LinhasNoFim = 0, LinhaNoFim = 0;
  std::string Total, UltimoPedido;
  Currency Soma;
  // The same day at both ends still finds its orders, so both limits are included.
  NoResultado({.EmissaoInicial = EncodeDate(2026, 4, 1), .EmissaoFinal = EncodeDate(2026, 4, 1)},
              [&](TConPedidosSaida& C) {
                TClientDataSet& D = C.cdsConPedidoVenda;
                PacotesAoAbrir = Leituras(Inicio, "dspConPedidoSaida");
                LinhasAoAbrir = D.RecordCount();
                Total = C.LbTotalLiquido->Caption();
                // Presses Page Down until the row count grows. The limit of 50 presses ends the
                // loop if no packet ever arrives, and the checks below then fail.
                for (int Vezes = 0; Vezes < 50 && D.RecordCount() == LinhasAoAbrir; ++Vezes)
                  TDriverSemJanela::Pressiona(Teclas::VK_NEXT);
                // Noted right after the new packet arrived: a row of at most 50 shows that the
                // reading happens ahead of the cursor.
                LinhaAoLerMais = D.RecNo();
                PacotesNoPageDown = Leituras(Inicio, "dspConPedidoSaida");
                LinhasNoPageDown = D.RecordCount();
                // Going to the end has to fetch the remaining eight packets, as the last row is
                // not known before.
                TDriverSemJanela::Pressiona(Teclas::VK_END, ssCtrl);
                LinhasNoFim = D.RecordCount();
                LinhaNoFim = D.RecNo();
                UltimoPedido = D.FieldByName("NUMEROPEDIDOVENDA").AsString();
                // Reads each row by its number, counted from 1, and adds up the values. This
                // checks the total on the label, shown when only 50 rows had been read, against
                // the rows themselves.
                for (int I = 1; I <= D.RecordCount(); ++I)
                  D.LeRegistro(I, [&] { Soma += D.FieldByName("TOTALLIQUIDO").AsCurrency(); });
              });
  EXPECT_EQ(PacotesAoAbrir, 1);
  EXPECT_EQ(LinhasAoAbrir, PacoteConsulta);
  EXPECT_EQ(Total, "Total Liquido: 125.497,50");
  EXPECT_LE(LinhaAoLerMais, PacoteConsulta);
  EXPECT_EQ(PacotesNoPageDown, 2);
  EXPECT_EQ(LinhasNoPageDown, 2 * PacoteConsulta);
  EXPECT_EQ(LinhasNoFim, 500);
  EXPECT_EQ(LinhaNoFim, 500);
  EXPECT_EQ(UltimoPedido, "1500");
  // Currency is exact to four decimals, so 500 additions leave no rounding difference and equality
  // can be asked for.
  EXPECT_EQ(Soma, Currency::DeTexto("125497.50"));
  // 500 / 50 = 10 reads in all: the two before, eight more, and no extra empty one to find the
  // end.
  EXPECT_EQ(Leituras(Inicio, "dspConPedidoSaida"), 500 / PacoteConsulta);
}

// A delivering invoice of services opens the service invoice form.
TEST_F(ConsultaPedidosVenda, NotaDeServicoAbreOFormularioDeServico) {
  // Only the flag of the invoice changes, so it must be the flag that picks the form.
  Sessao.Executa({"update NOTAFISCALSAIDA set NOTASERVICO = 'S' where PK = 1000"});
  TRotinasGravadas Rotinas;
  NoResultado({}, [](TConPedidosSaida& C) {
    // The grid opens on the invoice, its first row, so Enter needs no arrow key first.
    TDriverSemJanela::Clica(*C.GrdDocumentos);
    TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
  });
  EXPECT_EQ(Rotinas.Abertas, std::vector<std::string>{"AbreCadNotaFiscalServico 1000"});
}

// The customer registration's call (that customer, every situation,
// consolidated, no dates) and the alert's (deliveries due up to a date,
// situations 1, 2, 4, 6 and 7) through the result's open routine.
TEST_F(ConsultaPedidosVenda, ChamadasDeOutrasTelas) {
  // Filters not named keep their defaults, which include every situation. ALFA consolidated
  // therefore gives order 1 and also order 3, cancelled and of company 2. The alert gives order 1,
  // due on 03-20; order 2 is due after 03-22.
  const struct {
    const char* Caso;
    TFiltrosPedidosSaida Filtros;
    std::string Pedidos;
  } Casos[] = {
      {"cliente ALFA", {.Cliente = 100, .Consolidado = "S"}, "1 3"},
      {"alerta de entregas", {.EntregaFinal = EncodeDate(2026, 3, 22), .Cancelado = "N", .Faturado = "N"}, "1"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::string Pedidos;
    NoResultado(C.Filtros, [&](TConPedidosSaida& R) { Pedidos = Valores(R.cdsConPedidoVenda, "NUMEROPEDIDOVENDA"); });
    EXPECT_EQ(Pedidos, C.Pedidos);
  }
}

// Quotations (code, company, situation, gross, discount, total): 1 1 open
// 100 10 90; 2 1 open 50 0 50; 3 1 cancelled 30 0 30; 4 2 with order
// 20 0 20; 5 1 open without items.
class ConsultaOrcamentos : public ConsultaPedidosVenda {
protected:
  void SetUp() override {
    // The base comes first: the quotations point to its customer 100 and grid item 11.
    ConsultaPedidosVenda::SetUp();
    std::vector<std::string> Comandos;
    // Code and key are the same number, and so is the key of the item. Situations 1 and 2 both
    // count as open, 3 is cancelled and 5 has an order.
    const struct {
      int Pk, Empresa, Situacao;
      // The three amounts are already written as SQL and go into the command as they are, in the
      // order gross, discount, total.
      const char* Valores;
      bool ComItem;
    } Orcamentos[] = {{1, 1, 1, "100, 10, 90", true}, {2, 1, 2, "50, 0, 50", true}, {3, 1, 3, "30, 0, 30", true},
                      {4, 2, 5, "20, 0, 20", true},   {5, 1, 1, "10, 0, 10", false}};
    for (const auto& O : Orcamentos) {
      const std::string Pk = std::to_string(O.Pk);
      Comandos.push_back("insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_SITUACAOORCAMENTO, DATAEMISSAO,"
                         " VALORBRUTO, VALORDESCONTO, TOTALPAGAR) values (" + Pk + ", " + Pk + ", " +
                         std::to_string(O.Empresa) + ", 100, " + std::to_string(O.Situacao) + ", '2026-03-10', " +
                         O.Valores + ")");
      // Quotation 5 gets no item, so it must appear neither in the lists nor in the totals.
      if (O.ComItem)
        Comandos.push_back("insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, DESCRICAOPRODUTO,"
                           " QUANTIDADE) values (" + Pk + ", " + Pk + ", 1, 11, 'PRIMEIRO', 1)");
    }
    Sessao.Executa(Comandos);
  }
  // The user's actions on the result screen opened with the filters.
  void NoResultadoOrcamentos(const TFiltrosOrcamento& Filtros, const std::function<void(TConOrcamento&)>& Acoes) {
    // As for the orders, the waiting window comes before the result, so the handlers are set in
    // that order.
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Janelas.QuandoAbrir([&](TCustomForm& Resultado) { Acoes(dynamic_cast<TConOrcamento&>(Resultado)); });
    AbreConOrcamento(nullptr, Filtros);
  }
};

TEST_F(ConsultaOrcamentos, SituacoesTotaisEEmpresa) {
  // The totals follow the rows listed: 100 + 50 + 30 = 180 gross, less 10 of discount, gives 170.
  // Consolidated adds the 20 of company 2, for 200 and 190. An empty list shows 0,00 rather than a
  // blank label.
  const struct {
    const char* Caso;
    TFiltrosOrcamento Filtros;
    std::string Codigos, Totais;
    bool Empresa;
  } Casos[] = {
      {"todas", {}, "1 2 3",
       "Total Bruto Orçamentos: 180,00   Valor Total Descontos: 10,00   Total Liquido Orçamentos: 170,00", false},
      {"só em aberto", {.Cancelado = "N", .ComPedidoParcial = "N", .ComPedido = "N"}, "1 2",
       "Total Bruto Orçamentos: 150,00   Valor Total Descontos: 10,00   Total Liquido Orçamentos: 140,00", false},
      {"nenhuma", {.EmAberto = "N", .Cancelado = "N", .ComPedidoParcial = "N", .ComPedido = "N"}, "",
       "Total Bruto Orçamentos: 0,00   Valor Total Descontos: 0,00   Total Liquido Orçamentos: 0,00", false},
      {"consolidado", {.Consolidado = "S"}, "1 2 3 4",
       "Total Bruto Orçamentos: 200,00   Valor Total Descontos: 10,00   Total Liquido Orçamentos: 190,00", true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    std::string Codigos, Totais;
    bool Empresa = false;
    NoResultadoOrcamentos(C.Filtros, [&](TConOrcamento& R) {
      Codigos = Valores(R.cdsConOrcamento, "CODIGO");
      Totais = R.LbTotais->Caption();
      // The company is the last column of the grid and shows only when consolidated; a column
      // added after it would break this check.
      Empresa = R.GrdOrcamentos->Columns().back()->Visible;
    });
    EXPECT_EQ(Codigos, C.Codigos);
    EXPECT_EQ(Totais, C.Totais);
    EXPECT_EQ(Empresa, C.Empresa);
  }
}

// The selection's boxes and description part reach the result: only "Em
// Aberto" ticked lists situations 1 and 2; a description no item holds, none.
TEST_F(ConsultaOrcamentos, PelaSelecao) {
  const struct {
    const char* Caso;
    std::function<void(TSelConsultaOrcamento&)> Acoes;
    std::string Codigos;
  } Casos[] = {
      {"todas", [](TSelConsultaOrcamento&) {}, "1 2 3"},
      {"só em aberto",
       [](TSelConsultaOrcamento& S) {
         // These three boxes start ticked and are cleared, leaving only the open situations.
         for (TKvCheckBox* C : {S.CKCancelado, S.CKComPedidoParcial, S.CKComPedido}) TDriverSemJanela::Clica(*C);
       },
       "1 2"},
      {"descrição",
       [](TSelConsultaOrcamento& S) {
         TDriverSemJanela::Clica(*S.EdDescricaoProduto);
         TDriverSemJanela::Digita("nada");
       },
       ""},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // An empty list is a valid answer in the last case, so a result that never opened needs a
    // different value.
    std::string Codigos = "não aberta";
    Janelas.QuandoAbrir([&](TCustomForm& Form) {
      auto& S = dynamic_cast<TSelConsultaOrcamento&>(Form);
      C.Acoes(S);
      // Set before the click on BtnConsulta, which opens the waiting window and then the result.
      Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
      Janelas.QuandoAbrir([&](TCustomForm& R) { Codigos = Valores(dynamic_cast<TConOrcamento&>(R).cdsConOrcamento, "CODIGO"); });
      TDriverSemJanela::Clica(*S.BtnConsulta);
    });
    AbreSelConsultaOrcamento(nullptr);
    EXPECT_EQ(Codigos, C.Codigos);
  }
}

// "Orçamento" opens the full quotation form even when the store uses the reduced one.
TEST_F(ConsultaOrcamentos, BotaoAbreOFormularioCompleto) {
  // The setting is put to the reduced form on purpose: with the full form set, the test would pass
  // even if the button obeyed it.
  Sessao.Executa({"update CONFIGURACAOVENDAS set TIPOTELAORCAMENTO = 'R'"});
  RecarregaConfiguracaoLoja();
  TRotinasGravadas Rotinas;
  NoResultadoOrcamentos({}, [](TConOrcamento& R) {
    TDriverSemJanela::Clica(*R.GrdOrcamentos);
    // Moves to the second row, so the key passed is 2 and not that of the row the screen opened
    // on.
    TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
    TDriverSemJanela::Clica(*R.BtnOrcamento);
  });
  EXPECT_EQ(Rotinas.Abertas, std::vector<std::string>{"AbreCadOrcamento 0 2"});
}

}  // namespace

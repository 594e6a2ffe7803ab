// The confirmation of planned deliveries over a real database, in the
// session and through the real server on 127.0.0.1, typed and clicked.
// Products P1 (1.5 % on table 1), P2 (1 %) and P3 (none); sellers 7 ANA
// (2 %, not adding the product's) and 8 BRUNO (5 %, adding it); orders of
// customer 40 (13 of customer 41) on table 1, each item with one pending delivery:
//   12 issued 01/12/2026: item 121 P1 10 units 1000.00 (planned 10 on
//      10/12/2026), item 122 P2 3 units 100.00 (planned 3 on 11/12/2026);
//   13 issued 05/12/2026: item 131 P3 5 units 500.00 (planned 5);
//   14 issued 20/12/2026: item 141 P1 4 units 400.00 (planned 4);
//   15 cancelled, with a pending delivery never offered.
// Worked by hand with BRUNO: 4 of item 121 is 1000.00 / 10 x 4 = 400.00 at
// 5 + 1.5 = 6.5 % = 26.00; 1 of item 122 is 100.00 / 3 = 33.33 at 6 % =
// 1.9998, 2.00; order 12's record 28.00; item 131's product earns nothing:
// base 0.00 at 5 %, 0.00. With ANA item 141 whole is 400.00 at 2 % = 8.00.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/core/LibFuncoesLoja.h"
#include "forms/produtos/AlteraValor.h"
#include "Lib/controls/CLibCustomEditDate.h"
#include "Lib/controls/CLibDbGrid.h"
#include "forms/vendas/ManConfirmacaoPrazoEntrega.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPrazo = TDriverSemJanela;

constexpr const char* PerguntaData =
    "Mudando-se a Data de Confirmação serão desmarcados os Pedidos com Data de Emissão superior";
constexpr const char* MensagemEmissaoPrazo =
    "A Data de Confirmação de Entrega não pode ser inferior a Data de Emissão do Pedido.";

class ManConfirmacaoPrazoEntrega : public ::testing::TestWithParam<TTransporte> {
protected:
  void SetUp() override {
    std::vector<std::string> C{
        "insert into TABELAPRECOVENDA (PK, FK_GRUPOEMPRESAS, CODIGOTABELAPRECO, DESCRICAO, ATIVO)"
        " values (1, 1, 1, 'VAREJO', 'S')",
        "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, FK_GRUPOEMPRESAS)"
        " values (40, 40, 'OBRAS SUL', 'OBRAS', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CLIENTE, FK_GRUPOEMPRESAS)"
        " values (41, 41, 'LOJA NORTE', 'NORTE', 'S', 1)",
        "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, ATIVO, PERCENTUALCOMISSAO, SOMAPERCCOMISSAOPRODUTO)"
        " values (7, 1, 7, 'ANA', 'S', 2, 'N')",
        "insert into VENDEDOR (PK, FK_GRUPOEMPRESAS, CODIGO, NOME, ATIVO, PERCENTUALCOMISSAO, SOMAPERCCOMISSAOPRODUTO)"
        " values (8, 1, 8, 'BRUNO', 'S', 5, 'S')"};
    for (const auto& [Pk, Perc] : std::vector<std::pair<int, const char*>>{{1, "1.5"}, {2, "1"}, {3, "0"}}) {
      const std::string P = std::to_string(Pk);
      C.push_back("insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_GRUPOEMPRESAS) values (" + P + ", 'P" + P +
                  "', 'PRODUTO " + P + "', 1)");
      C.push_back("insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (" + P +
                  "1, " + P + ", 'P" + P + ".01', 'PRODUTO " + P + "', 'S')");
      C.push_back("insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (" +
                  P + ", " + P + ", 1, 10, " + Perc + ")");
    }
    const struct {
      int Pedido, Situacao, Cliente;
      const char* Emissao;
      std::vector<std::tuple<int, int, const char*, const char*, const char*>> Itens;  // item, grid, qty, total, date
    } Pedidos[] = {{12, 2, 40, "2026-12-01",
                    {{121, 11, "10", "1000", "2026-12-10"}, {122, 21, "3", "100", "2026-12-11"}}},
                   {13, 2, 41, "2026-12-05", {{131, 31, "5", "500", "2026-12-12"}}},
                   {14, 1, 40, "2026-12-20", {{141, 11, "4", "400", "2026-12-22"}}},
                   {15, 3, 40, "2026-12-02", {{151, 11, "2", "200", "2026-12-22"}}}};
    for (const auto& P : Pedidos) {
      const std::string Pk = std::to_string(P.Pedido);
      C.push_back("insert into PEDIDOVENDA (PK, FK_EMPRESAS, NUMEROPEDIDOVENDA, FK_SITUACAOPEDIDO, DATAEMISSAO,"
                  " FK_ENTIDADES, FK_TABELAPRECO, TOTALLIQUIDO) values (" + Pk + ", 1, " + Pk + ", " +
                  std::to_string(P.Situacao) + ", '" + P.Emissao + "', " + std::to_string(P.Cliente) + ", 1, 100)");
      for (const auto& [Item, Grade, Qtde, Total, Data] : P.Itens) {
        const std::string I = std::to_string(Item);
        C.push_back("insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, DESCRICAOPRODUTO,"
                    " QUANTIDADE, VALORTOTAL) values (" + I + ", " + Pk + ", " + I.substr(2) + ", " +
                    std::to_string(Grade) + ", 'PRODUTO', " + Qtde + ", " + Total + ")");
        C.push_back("insert into ENTREGAPEDIDOVENDA (PK, FK_ITENSPEDIDOVENDA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
                    " DATAPREVISTA) values (" + I + "1, " + I + ", 1, " + Qtde + ", '" + Data + "')");
      }
    }
    if (GetParam() == TTransporte::Tcp) {
      ASSERT_TRUE(Sessao.PorTcp());
    }
    Sessao.Executa(C);
    RecarregaConfiguracaoLoja();
  }

  std::unique_ptr<TManConfirmacaoPrazoEntrega> Abre() {
    std::unique_ptr<TManConfirmacaoPrazoEntrega> Tela(
        dynamic_cast<TManConfirmacaoPrazoEntrega*>(TelaDaClasse("TManConfirmacaoPrazoEntrega").Fabrica(nullptr)));
    EXPECT_TRUE(Tela->Abre(0));
    Tela->Prepara(false, 0);
    Tela->Show();
    return Tela;
  }
  static void Clica(const TComponent& Form, const std::string& Nome) {
    auto* B = DriverPrazo::Procura<TControl>(Form, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    ASSERT_TRUE(B->Enabled()) << Nome;
    DriverPrazo::Clica(*B);
  }
  // The seller and the confirmation date typed (the date's question, asked
  // as it leaves today's, answered Sim), the grid on its first row.
  void Dados(TManConfirmacaoPrazoEntrega& F, const std::string& Vendedor, const std::string& Data) {
    DigitaNoForm(F, "DBLCBVendedor", Vendedor, "EDConfirmacao");
    const bool Muda = F.EDConfirmacao->Text() != Data;
    if (Muda) Roteiro.Responde("Sim");
    DigitaNoForm(F, "EDConfirmacao", Data, "DBGItens");
    EXPECT_EQ(Mensagens(), Muda ? std::string(PerguntaData) + "|" : std::string());
    F.cdsConfirmaPrazo.First();
  }
  // The date changed to Data, the question answered.
  void MudaData(TManConfirmacaoPrazoEntrega& F, const std::string& Data, const char* Resposta) {
    Roteiro.Responde(Resposta);
    F.FocusControl(F.EDConfirmacao);
    F.EDConfirmacao->SelectAll();
    if (Data.empty()) DriverPrazo::Pressiona(Teclas::VK_DELETE);
    else DriverPrazo::Digita(Data);
    F.FocusControl(F.DBGItens);
    EXPECT_EQ(Mensagens(), std::string(PerguntaData) + "|");
  }
  // The current row's quantity to deliver typed in its dialog (Enter on the grid).
  void Quantidade(TManConfirmacaoPrazoEntrega& F, const char* Valor) {
    Janelas.QuandoAbrir([Valor](TCustomForm& Dialogo) {
      EXPECT_EQ(Dialogo.Caption(), "Quantidade Entregar");
      DriverPrazo::Digita(Valor);
      DriverPrazo::Clica(*dynamic_cast<TAlteraValor&>(Dialogo).BtnConfirma);
    });
    F.FocusControl(F.DBGItens);
    DriverPrazo::Pressiona(Teclas::VK_RETURN);
  }
  void Espaco(TManConfirmacaoPrazoEntrega& F) {
    F.FocusControl(F.DBGItens);
    DriverPrazo::Pressiona(Teclas::VK_SPACE);
  }
  // Each row: order/product code/planned/to deliver/mark.
  static std::string Linhas(TManConfirmacaoPrazoEntrega& F) {
    std::string Texto;
    TClientDataSet& D = F.cdsConfirmaPrazo;
    for (D.First(); !D.Eof(); D.Next())
      Texto += D.FieldByName("NUMEROPEDIDOVENDA").AsString() + "/" + D.FieldByName("CODIGOPRODUTO").AsString() + "/" +
               D.FieldByName("QUANTIDADEPREVISTA").AsBCD().ComEscala(0).ParaTexto() + "/" +
               D.FieldByName("CalcQuantidadeEntregar").AsBCD().ComEscala(0).ParaTexto() + "/" +
               D.FieldByName("ENTREGACONFIRMADA").AsString() + " ";
    D.First();
    return Texto;
  }
  std::string Mensagens() {
    std::string Textos;
    for (size_t I = FLidas; I < Roteiro.Mostradas().size(); ++I) Textos += Roteiro.Mostradas()[I].Texto + "|";
    FLidas = Roteiro.Mostradas().size();
    return Textos;
  }
  std::string Entregas() {
    return Sessao.Valor(
        "select list(FK_ITENSPEDIDOVENDA || '|' || cast(QUANTIDADEPREVISTA as integer) || '|' || ENTREGACONFIRMADA ||"
        " '|' || coalesce(DATACONFIRMACAO, '-') || '|' || coalesce(DATAPREVISTA, '-'), ' ') from (select * from"
        " ENTREGAPEDIDOVENDA order by FK_ITENSPEDIDOVENDA, ENTREGACONFIRMADA desc)");
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", GetParam()};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  size_t FLidas = 0;
};

TEST_P(ManConfirmacaoPrazoEntrega, EntregaParcialEComissoesPorPedido) {
  auto F = Abre();
  EXPECT_TRUE(F->PSelecao->Enabled());
  EXPECT_FALSE(F->PDados->Enabled());
  Clica(*F, "BtnPesquisa");
  ASSERT_TRUE(F->cdsConfirmaPrazo.Active());
  EXPECT_TRUE(F->PDados->Enabled());
  EXPECT_FALSE(F->PSelecao->Enabled());
  // Order 15 is cancelled.
  EXPECT_EQ(Linhas(*F), "12/P1.01/10/0/N 12/P2.01/3/0/N 13/P3.01/5/0/N 14/P1.01/4/0/N ");
  Dados(*F, "8", "15/12/2026");
  Espaco(*F);
  // More than planned is refused by the dialog; cancelled, the row keeps its quantity.
  Janelas.QuandoAbrir([](TCustomForm& Dialogo) {
    auto& V = dynamic_cast<TAlteraValor&>(Dialogo);
    DriverPrazo::Digita("11");
    DriverPrazo::Clica(*V.BtnConfirma);
    DriverPrazo::Clica(*V.BtnCancela);
  });
  Clica(*F, "BtnQuantidadeEntregar");
  EXPECT_EQ(Mensagens().rfind("Quantidade Entregar não pode ser maior que 10", 0), 0u);
  EXPECT_EQ(Linhas(*F).substr(0, 16), "12/P1.01/10/10/S");
  Quantidade(*F, "4");
  F->cdsConfirmaPrazo.Next();
  Espaco(*F);
  Quantidade(*F, "1");
  F->cdsConfirmaPrazo.Next();
  F->DBGItens->OnDblClick(F->DBGItens);
  EXPECT_EQ(Linhas(*F), "12/P1.01/10/4/S 12/P2.01/3/1/S 13/P3.01/5/5/S 14/P1.01/4/0/N ");
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Mensagens(), "");
  EXPECT_FALSE(F->cdsConfirmaPrazo.Active());
  EXPECT_TRUE(F->PSelecao->Enabled());
  // One record per order, consecutive keys, their rows summing to the record.
  const TLinhas Registros = Sessao.Linhas(
      "select V.PK, V.FK_PEDIDOVENDA, V.FK_VENDEDOR, V.PERCENTUALCOMISSAO, V.VALORCOMISSAO from VENDEDORPEDIDOVENDA V"
      " order by V.PK");
  ASSERT_EQ(Registros.size(), 2u);
  EXPECT_EQ(std::stoi(Registros[1][0]), std::stoi(Registros[0][0]) + 1);
  EXPECT_EQ(Registros[0][1] + "|" + Registros[0][2] + "|" + Registros[0][3] + "|" + Registros[0][4],
            "12|8|5.0000|28.00");
  EXPECT_EQ(Registros[1][1] + "|" + Registros[1][4], "13|0.00");
  EXPECT_EQ(Sessao.Valor("select list(V.FK_PEDIDOVENDA || '|' || I.FK_ITENSPEDIDOVENDA || '|' || I.BASECOMISSAO ||"
                         " '|' || I.PERCENTUALCOMISSAO || '|' || I.VALORCOMISSAO, ' ') from (select * from"
                         " ITENSVENDEDORPEDIDO order by FK_ITENSPEDIDOVENDA) I join VENDEDORPEDIDOVENDA V on"
                         " V.PK = I.FK_VENDEDORPEDIDOVENDA"),
            "12|121|400.00|6.5000|26.00 12|122|33.33|6.0000|2.00 13|131|0.00|5.0000|0.00");
  // The confirmed rows with what they delivered, their rests pending on
  // the same planned dates, each confirmed row linked to its order's record.
  EXPECT_EQ(Entregas(),
            "121|4|S|2026-12-15|2026-12-10 121|6|N|-|2026-12-10 122|1|S|2026-12-15|2026-12-11 "
            "122|2|N|-|2026-12-11 131|5|S|2026-12-15|2026-12-12 141|4|N|-|2026-12-22 151|2|N|-|2026-12-22");
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTREGAPEDIDOVENDA E join VENDEDORPEDIDOVENDA V on"
                         " V.PK = E.FK_VENDEDORPEDIDOVENDA join ITENSPEDIDOVENDA I on I.PK = E.FK_ITENSPEDIDOVENDA"
                         " where V.FK_PEDIDOVENDA = I.FK_PEDIDOVENDA"),
            "3");
  // The next search lists the rests as pending.
  Clica(*F, "BtnPesquisa");
  EXPECT_EQ(Linhas(*F), "12/P1.01/6/0/N 12/P2.01/2/0/N 14/P1.01/4/0/N ");
}

// Item 141 delivered whole (400.00): ANA's 2 % alone; BRUNO's 5 % with the
// product's 1.5 %; BRUNO's with the row's percentage changed to 2.5 on the
// screen (7.5 %, 30.00). The record deleted after each returns the delivery
// to pending.
TEST_P(ManConfirmacaoPrazoEntrega, PercentualDoVendedorSomaOuNaoODoProduto) {
  const struct {
    const char* Vendedor;
    const char* Percentual;  // typed in "Altera % Comissão"; null: the product's
    const char* Esperado;
  } Casos[] = {{"7", nullptr, "400.00|2.0000|8.00"},
               {"8", nullptr, "400.00|6.5000|26.00"},
               {"8", "2,5", "400.00|7.5000|30.00"}};
  auto F = Abre();
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Vendedor) + (C.Percentual ? C.Percentual : ""));
    DigitaNoForm(*F, "DBLCBCodProduto", "P1.01", "EDEmissaoInicial");
    DigitaNoForm(*F, "EDEmissaoInicial", "10/12/2026", "BtnPesquisa");
    Clica(*F, "BtnPesquisa");
    ASSERT_EQ(Linhas(*F), "14/P1.01/4/0/N ");
    Dados(*F, C.Vendedor, "22/12/2026");
    Espaco(*F);
    if (C.Percentual) {
      Janelas.QuandoAbrir([&C](TCustomForm& Dialogo) {
        EXPECT_EQ(Dialogo.Caption(), "Percentual de Comissão");
        DriverPrazo::Digita(C.Percentual);
        DriverPrazo::Clica(*dynamic_cast<TAlteraValor&>(Dialogo).BtnConfirma);
      });
      Clica(*F, "BtnAlteraPercComissao");
      EXPECT_EQ(F->cdsConfirmaPrazo.FieldByName("PERCCOMISSAO").AsBCD().ComEscala(4).ParaTexto(), "2.5000");
    }
    Clica(*F, "BtnConfirma");
    EXPECT_EQ(Mensagens(), "");
    EXPECT_EQ(Sessao.Valor("select I.BASECOMISSAO || '|' || I.PERCENTUALCOMISSAO || '|' || I.VALORCOMISSAO from"
                           " ITENSVENDEDORPEDIDO I"),
              C.Esperado);
    Sessao.Executa({"delete from VENDEDORPEDIDOVENDA"});
    EXPECT_EQ(Sessao.Valor("select ENTREGACONFIRMADA || coalesce(FK_VENDEDORPEDIDOVENDA, 0) from ENTREGAPEDIDOVENDA"
                           " where PK = 1411"),
              "N0");
  }
}

// "[ + ] Confirma Todos" on 03/12/2026: order 12's two rows marked, order
// 13's refused once, order 14's left as it was; the date moved to 04/12
// with Sim unmarks nothing more, to 25/12 then back to 04/12 with Sim
// unmarks exactly orders 13 and 14; Não puts the date back.
TEST_P(ManConfirmacaoPrazoEntrega, MarcacaoPelaDataDeConfirmacao) {
  auto F = Abre();
  Clica(*F, "BtnPesquisa");
  Dados(*F, "8", "03/12/2026");
  F->cdsConfirmaPrazo.Next();
  F->FocusControl(F->DBGItens);
  DriverPrazo::Pressiona(Teclas::VK_ADD);
  EXPECT_EQ(Mensagens(), std::string(MensagemEmissaoPrazo) + "|");
  EXPECT_EQ(Linhas(*F), "12/P1.01/10/10/S 12/P2.01/3/3/S 13/P3.01/5/0/N 14/P1.01/4/0/N ");
  DriverPrazo::Pressiona(Teclas::VK_SUBTRACT);
  EXPECT_EQ(Linhas(*F), "12/P1.01/10/0/N 12/P2.01/3/0/N 13/P3.01/5/0/N 14/P1.01/4/0/N ");
  // A blank date marks nothing.
  MudaData(*F, "", "Sim");
  Clica(*F, "BtnConfirmaTodos");
  EXPECT_EQ(Mensagens(), std::string(MensagemEmissaoPrazo) + "|");
  EXPECT_EQ(Linhas(*F), "12/P1.01/10/0/N 12/P2.01/3/0/N 13/P3.01/5/0/N 14/P1.01/4/0/N ");

  MudaData(*F, "25/12/2026", "Sim");
  Clica(*F, "BtnConfirmaTodos");
  EXPECT_EQ(Mensagens(), "");
  EXPECT_EQ(Linhas(*F), "12/P1.01/10/10/S 12/P2.01/3/3/S 13/P3.01/5/5/S 14/P1.01/4/4/S ");
  MudaData(*F, "04/12/2026", "Não");
  EXPECT_EQ(F->EDConfirmacao->Text(), "25/12/2026");
  EXPECT_EQ(Linhas(*F), "12/P1.01/10/10/S 12/P2.01/3/3/S 13/P3.01/5/5/S 14/P1.01/4/4/S ");
  MudaData(*F, "04/12/2026", "Sim");
  EXPECT_EQ(Linhas(*F), "12/P1.01/10/10/S 12/P2.01/3/3/S 13/P3.01/5/0/N 14/P1.01/4/0/N ");
  EXPECT_EQ(F->cdsConfirmaPrazo.FieldByName("DATACONFIRMACAO").AsDateTime(), F->EDConfirmacao->LeValorData());
}

// Nothing marked: "&Confirma" does nothing, nor without the seller; a search of no pending row
// tells so and goes back to the filters; Esc closes.
TEST_P(ManConfirmacaoPrazoEntrega, SemMarcaOuSemLinhas) {
  auto F = Abre();
  DigitaNoForm(*F, "DbLCBCliente", "40", "BtnPesquisa");
  EXPECT_EQ(F->FindComponent("EdBCliente") ? dynamic_cast<TEdit&>(*F->FindComponent("EdBCliente")).Text() : "",
            "OBRAS SUL");
  Clica(*F, "BtnPesquisa");
  // Order 13 is customer 41's.
  EXPECT_EQ(Linhas(*F), "12/P1.01/10/0/N 12/P2.01/3/0/N 14/P1.01/4/0/N ");
  Clica(*F, "BtnCancela");
  F->FocusControl(F->DbLCBCliente->Edit());
  F->DbLCBCliente->SelecionaTexto();
  DriverPrazo::Pressiona(Teclas::VK_DELETE);
  Clica(*F, "BtnPesquisa");
  Dados(*F, "8", "15/12/2026");
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Mensagens(), "");
  EXPECT_TRUE(F->cdsConfirmaPrazo.Active());
  EXPECT_EQ(Sessao.Valor("select count(*) from VENDEDORPEDIDOVENDA"), "0");
  // A marked row without the seller: the required check stops the save.
  F->FocusControl(F->DBLCBVendedor->Edit());
  F->DBLCBVendedor->SelecionaTexto();
  DriverPrazo::Pressiona(Teclas::VK_DELETE);
  F->FocusControl(F->DBGItens);
  Espaco(*F);
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Mensagens(), "Campo de preenchimento Obrigatório.|");
  EXPECT_EQ(Sessao.Valor("select count(*) from VENDEDORPEDIDOVENDA"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTREGAPEDIDOVENDA where ENTREGACONFIRMADA = 'S'"), "0");
  Clica(*F, "BtnCancela");
  EXPECT_FALSE(F->cdsConfirmaPrazo.Active());
  DigitaNoForm(*F, "DbLCBPedidoVenda", "13", "DBLCBCodProduto");
  DigitaNoForm(*F, "DBLCBCodProduto", "P1.01", "BtnPesquisa");
  Clica(*F, "BtnPesquisa");
  EXPECT_EQ(Mensagens(), "Não existem itens a serem entreges.|");
  EXPECT_TRUE(F->PSelecao->Enabled());
  EXPECT_FALSE(F->PDados->Enabled());
  DriverPrazo::Pressiona(Teclas::VK_ESCAPE);
  EXPECT_FALSE(F->Visible());
}

// The deliveries' save refused by the database after the seller records
// went: nothing stays written, the marks and quantities stay on the
// screen, and the next "&Confirma" writes once.
TEST_P(ManConfirmacaoPrazoEntrega, GravacaoRecusadaVoltaAoPontoSalvo) {
  Sessao.Executa({"create table TESTE_RECUSA (ATIVA integer)", "insert into TESTE_RECUSA values (1)",
                  "create exception E_PRAZO_TESTE 'Entrega recusada.'",
                  "create trigger T_RECUSA_PRAZO for ENTREGAPEDIDOVENDA before update as begin"
                  " if (exists (select 1 from TESTE_RECUSA)) then exception E_PRAZO_TESTE; end",
                  "grant select on TESTE_RECUSA to trigger T_RECUSA_PRAZO",
                  "grant usage on exception E_PRAZO_TESTE to trigger T_RECUSA_PRAZO"});
  auto F = Abre();
  Clica(*F, "BtnPesquisa");
  Dados(*F, "8", "15/12/2026");
  Espaco(*F);
  Quantidade(*F, "4");
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Mensagens(), "Entrega recusada.|");
  EXPECT_EQ(Sessao.Valor("select count(*) from VENDEDORPEDIDOVENDA"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from ITENSVENDEDORPEDIDO"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTREGAPEDIDOVENDA"), "5");
  ASSERT_TRUE(F->cdsConfirmaPrazo.Active());
  EXPECT_EQ(Linhas(*F), "12/P1.01/10/4/S 12/P2.01/3/0/N 13/P3.01/5/0/N 14/P1.01/4/0/N ");
  EXPECT_EQ(F->cdsConfirmaPrazo.FieldByName("DATACONFIRMACAO").AsDateTime(), F->EDConfirmacao->LeValorData());
  EXPECT_EQ(F->cdsVendedor.RecordCount(), 0);
  Sessao.Executa({"delete from TESTE_RECUSA"});
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Mensagens(), "");
  EXPECT_EQ(Sessao.Valor("select count(*) || '|' || sum(VALORCOMISSAO) from VENDEDORPEDIDOVENDA"), "1|26.00");
  EXPECT_EQ(Sessao.Valor("select count(*) from ITENSVENDEDORPEDIDO"), "1");
  EXPECT_EQ(Entregas(),
            "121|4|S|2026-12-15|2026-12-10 121|6|N|-|2026-12-10 122|3|N|-|2026-12-11 131|5|N|-|2026-12-12 "
            "141|4|N|-|2026-12-22 151|2|N|-|2026-12-22");
}

// The seller records' keys refused by the database: nothing is sent and
// the rows stay as marked, no rest split off.
TEST_P(ManConfirmacaoPrazoEntrega, ChaveDoVendedorRecusadaNadaEnvia) {
  const std::string Usuarios = "KOVRA_GENERICO, KOVRA_MODULOS, KOVRA_CONFIGURACOES, KOVRA_USUARIOS";
  auto F = Abre();
  Clica(*F, "BtnPesquisa");
  Dados(*F, "8", "15/12/2026");
  Espaco(*F);
  Quantidade(*F, "4");
  Sessao.Executa({"revoke usage on sequence G_VENDEDORPEDIDOVENDA from " + Usuarios});
  Clica(*F, "BtnConfirma");
  EXPECT_EQ(Mensagens(), "Erro ao tentar ler generator G_VENDEDORPEDIDOVENDA|");
  EXPECT_EQ(Linhas(*F), "12/P1.01/10/4/S 12/P2.01/3/0/N 13/P3.01/5/0/N 14/P1.01/4/0/N ");
  EXPECT_EQ(F->cdsConfirmaPrazo.ChangeCount(), 1);
  EXPECT_EQ(F->cdsVendedor.RecordCount(), 0);
  EXPECT_EQ(Sessao.Valor("select count(*) from VENDEDORPEDIDOVENDA"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTREGAPEDIDOVENDA where ENTREGACONFIRMADA = 'S'"), "0");
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTREGAPEDIDOVENDA"), "5");
}

// Opened as the order invoicing opens it: the order shown, only its
// pending deliveries listed, the form closed by a confirmation.
TEST_P(ManConfirmacaoPrazoEntrega, AbertoComPedidoFechaAoConfirmar) {
  bool Mostrou = false;
  std::string Listadas;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    auto& F = dynamic_cast<TManConfirmacaoPrazoEntrega&>(Form);
    Mostrou = true;
    EXPECT_EQ(F.DbLCBPedidoVenda->LeText(), "12");
    Clica(F, "BtnPesquisa");
    Listadas = Linhas(F);
    Dados(F, "8", "15/12/2026");
    Espaco(F);
    Clica(F, "BtnConfirma");
    EXPECT_NE(F.ModalResult(), 0);
  });
  AbreManConfirmacaoPrazoEntrega(nullptr, true, 12);
  EXPECT_TRUE(Mostrou);
  EXPECT_EQ(Listadas, "12/P1.01/10/0/N 12/P2.01/3/0/N ");
  EXPECT_EQ(Mensagens(), "");
  EXPECT_EQ(Sessao.Valor("select FK_PEDIDOVENDA || '|' || VALORCOMISSAO from VENDEDORPEDIDOVENDA"), "12|65.00");
}

INSTANTIATE_TEST_SUITE_P(NaSessao, ManConfirmacaoPrazoEntrega, ::testing::Values(TTransporte::Padrao));
INSTANTIATE_TEST_SUITE_P(PeloServidor, ManConfirmacaoPrazoEntrega, ::testing::Values(TTransporte::Tcp));

// A user without the form's access right, the supervisor's consent declined:
// no screen and nothing read of its module.
TEST(ManConfirmacaoPrazoEntregaSemDireito, NadaLidoDoModulo) {
  TSessaoTelas Sessao("SEMACESSO", TTransporte::Local);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  const size_t Antes = Janelas.Mostrados().size();
  AbreManConfirmacaoPrazoEntrega(nullptr, false, 0);
  ASSERT_EQ(Janelas.Mostrados().size(), Antes + 1);
  EXPECT_EQ(Janelas.Mostrados().back().Classe, "TLibMsgErroDireito");
  for (const std::string& Pedido : Sessao.Pedidos()) EXPECT_EQ(Pedido.find("DMManPrazoEntraga"), std::string::npos);
  EXPECT_FALSE(Sessao.Pedidos().empty());
}

}  // namespace

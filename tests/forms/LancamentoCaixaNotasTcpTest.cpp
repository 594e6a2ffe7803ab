// Two orders received at the cash register in one confirmation, end to end
// through a real server on 127.0.0.1 over TLS on the demonstration data:
// both typed on the order form, picked on the order picker, 10 % off the
// receipt, paid by a cheque and a credit card in three installments; the
// orders rewritten, their commissions recomputed, one invoice per order
// with its NF-e valid by the official schema, the titles, settlements,
// cheque and card controls and movements read back; then the receipt undone
// on its screen, leaving none of its rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/balcao/LancamentoCaixa.h"
#include "forms/comum/Rotinas.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/fiscal/core/EsquemaXml.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/PedidoDemonstracaoTeste.h"
#include "tests/forms/RegrasNFeTeste.h"
#include "tests/forms/SessaoTelas.h"
#include "tests/server/comum/BancoTeste.h"

namespace {

class LancamentoCaixaNotasTcp : public ::testing::Test {
protected:
  // The desk's batch opened with 20.00 in money; the store invoices at the
  // receipt and prints nothing on saving; the two products earn commission.
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.CarregaDemonstracao();
    Sessao.Executa({AliquotaCBSDoAnoCorrente});
    const std::string Caixa = Sessao.Valor("select PK from CAIXA where FK_EMPRESAS = 1 and CODIGO = 1");
    Sessao.Executa({"insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (9001, " + Caixa +
                        ", 1, (select PK from USUARIOS where NOME = 'ADMINISTRADOR'))",
                    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO,"
                    " FK_TIPOPAGAMENTORECEBIMENTO, VALOR) values (9001, 9001, 1, 1, 20)",
                    "update CONFIGURACAOLOJA set USACONFIRMACAOENTREGA = 'N', EMITENOTASAIDANAGRAVACAO = 'N'"
                    " where FK_EMPRESAS = 1",
                    "update PRODUTOS set CALCULACOMISSAO = 'S' where CODIGOPRODUTO in ('01.001.0001', '01.002.0001')"});
    RecarregaConfiguracaoLoja();
    GravaCaixaSelecionado(std::stoi(Caixa));
  }
  void TearDown() override { GravaCaixaSelecionado(0); }
  static TWinControl& Controle(TCustomForm& F, const char* Nome) { return ControleDoForm(F, Nome); }
  static void Digita(TCustomForm& F, const char* Nome, const std::string& Texto) {
    TWinControl* Edit = &Controle(F, Nome);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(Edit)) Edit = Combo->Edit();
    TDriverSemJanela::Clica(*Edit);
    if (auto* E = dynamic_cast<TCustomEdit*>(Edit)) E->SelectAll();
    TDriverSemJanela::Digita(Texto);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }
  static void Clica(TCustomForm& F, const char* Nome) { TDriverSemJanela::Clica(Controle(F, Nome)); }
  // The orders' rows of the receipt, by their keys.
  std::string DoRecebimento() {
    return Sessao.Valor(
        "select (select count(*) from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA in (select FK_NOTAFISCALSAIDA"
        " from NOTASPEDIDOVENDA where FK_PEDIDOVENDA in (" + Pedidos + "))) || ' ' ||"
        " (select count(*) from BAIXAPAGARRECEBER B where exists(select 1 from MOVIMENTOCAIXA M where"
        " M.FK_BAIXAPAGARRECEBER = B.PK and M.FK_LOTEMOVIMENTOCAIXA = 9001)) || ' ' ||"
        " (select count(*) from MOVIMENTOCAIXA where FK_LOTEMOVIMENTOCAIXA = 9001) || ' ' ||"
        " (select count(*) from CONTROLECHEQUE C where C.CHEQUE = '000777') || ' ' ||"
        " (select count(*) from CONTROLECARTAO C where C.APROVACAO = 'APR3') || ' ' ||"
        " (select count(*) from PEDIDOSPORMOVTOCAIXA) || ' ' ||"
        " (select count(*) from NOTAFISCALSAIDA N join NOTASPEDIDOVENDA NP on NP.FK_NOTAFISCALSAIDA = N.PK"
        " where NP.FK_PEDIDOVENDA in (" + Pedidos + ") and coalesce(N.STATUSNOTA, '') <> 'C') || ' ' ||"
        " (select list(distinct FK_SITUACAOPEDIDO) from PEDIDOVENDA where PK in (" + Pedidos + "))"
        " from RDB$DATABASE");
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::string Pedidos;
};

// Two orders of 100 x 0.85 + 100 x 0.35 = 120.00 of customer 1, ICMS kind
// 7, seller 1 at 3 %: 240.00 less 10 % = 216.00, 12.00 off each order
// (8.50 on its 85.00 item, 3.50 on its 35.00 one), their commissions on
// 76.50 and 31.50 at 3 % = 2.30 and 0.95 (2.295 and 0.945 half up); paid by
// cheque 100.00 (50.00 on each title) and by credit card 116.00 (58.00 on
// each) in three installments of the administrator's 2.00 %: repasses of
// 38.67, 38.67 and 38.66 receiving 37.90, 37.90 and 37.89.
TEST_F(LancamentoCaixaNotasTcp, DoisPedidosFaturadosNoCaixaEDesfeitos) {
  const int Primeiro = PedidoDemonstracaoDigitado(Janelas, Roteiro, "1");
  const int Segundo = PedidoDemonstracaoDigitado(Janelas, Roteiro, "1");
  ASSERT_NE(Primeiro, 0);
  ASSERT_NE(Segundo, 0);
  Pedidos = std::to_string(Primeiro) + ", " + std::to_string(Segundo);
  Sessao.Executa({"update PEDIDOVENDA set FK_SITUACAOPEDIDO = 2, FK_TIPOCALCULOICMS = 7 where PK in (" + Pedidos + ")",
                  "delete from VENDEDORPEDIDOVENDA where FK_PEDIDOVENDA in (" + Pedidos + ")",
                  "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, PERCENTUALCOMISSAO)"
                  " select next value for G_VENDEDORPEDIDOVENDA, P.PK, V.PK, 3 from PEDIDOVENDA P"
                  " join VENDEDOR V on V.FK_GRUPOEMPRESAS = 1 and V.CODIGO = 1 where P.PK in (" + Pedidos + ")"});
  // The orders' rows on the picker, in number order.
  const std::string Oferecidos = Sessao.Valor(
      "select list(PK, ' ') from (select PK from PEDIDOVENDA where coalesce(TOTALLIQUIDO, 0) <> 0 and"
      " (FK_SITUACAOPEDIDO = 2 or (FK_SITUACAOPEDIDO = 1 and exists(select 1 from CONFIGURACAOLOJA L where"
      " L.FK_EMPRESAS = 1 and L.APROVACAOPEDIDOVENDA = 'N'))) order by NUMEROPEDIDOVENDA)");
  std::vector<int> Linhas;
  {
    int Linha = 0;
    for (std::string Resto = Oferecidos + " "; !Resto.empty();) {
      const std::string Chave = Resto.substr(0, Resto.find(' '));
      Resto.erase(0, Chave.size() + 1);
      ++Linha;
      if (Chave == std::to_string(Primeiro) || Chave == std::to_string(Segundo)) Linhas.push_back(Linha);
    }
  }
  ASSERT_EQ(Linhas.size(), 2u);
  bool Abriu = false;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    Abriu = true;
    auto& F = dynamic_cast<TLancamentoCaixa&>(Form);
    Janelas.QuandoAbrir([Linhas](TCustomForm&) {
      int Atual = 1;
      for (int L : Linhas) {
        for (; Atual < L; ++Atual) TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
        TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
      }
      TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
    });
    TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DbLCBPedidos")).BtnAdicional());
    Clica(F, "BtnRecebimento");
    Digita(F, "dbENDesconto", "10");
    Clica(F, "BtnInclueRecebimento");
    Digita(F, "DbLCBTipoRecebimento", "2");
    Digita(F, "DbENValorParcela", "100,00");
    Digita(F, "DbLCBBanco", "341");
    Digita(F, "ECNumeroCheque", "000777");
    Clica(F, "BtnGravaRecebimento");
    Digita(F, "DbLCBTipoRecebimento", "3");
    Digita(F, "DbLCBAdmCartao", "1");
    Digita(F, "DBENParcCartao", "3");
    Digita(F, "ECAprovacao", "APR3");
    Clica(F, "BtnGravaRecebimento");
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    Clica(F, "BtnConfirma");
    EXPECT_FALSE(Controle(F, "BtnConfirma").Enabled());
    EXPECT_TRUE(F.cdsPedidosVenda.IsEmpty());
    F.Close();
  });
  AbreRotinaNomeada("AbreLancamentoCaixa", nullptr, 0);
  EXPECT_TRUE(Abriu);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});

  // The orders rewritten and invoiced, their commissions recomputed.
  EXPECT_EQ(Sessao.Linhas("select TOTALBRUTO, DESCONTOVALOR, TOTALLIQUIDO, FK_SITUACAOPEDIDO from PEDIDOVENDA"
                          " where PK in (" + Pedidos + ") order by PK"),
            (TLinhas{{"120.00", "12.00", "108.00", "5"}, {"120.00", "12.00", "108.00", "5"}}));
  EXPECT_EQ(Sessao.Linhas("select I.DESCONTOPROPORCIONAL, IV.BASECOMISSAO, IV.VALORCOMISSAO from ITENSPEDIDOVENDA I"
                          " join ITENSVENDEDORPEDIDO IV on IV.FK_ITENSPEDIDOVENDA = I.PK where I.FK_PEDIDOVENDA in (" +
                          Pedidos + ") order by I.FK_PEDIDOVENDA, I.CODIGOITEM"),
            (TLinhas{{"8.50", "76.50", "2.30"},
                     {"3.50", "31.50", "0.95"},
                     {"8.50", "76.50", "2.30"},
                     {"3.50", "31.50", "0.95"}}));
  // One invoice per order, in the orders' order, its title of its number.
  const TLinhas Notas = Sessao.Linhas(
      "select N.PK, N.CODIGONOTA, N.TOTALNOTASAIDA, T.DESCRICAOHISTORICO, T.DOCUMENTO, T.VALORTOTAL"
      " from NOTASPEDIDOVENDA NP join NOTAFISCALSAIDA N on N.PK = NP.FK_NOTAFISCALSAIDA"
      " join TITULOPAGARRECEBER T on T.FK_NOTAFISCALSAIDA = N.PK where NP.FK_PEDIDOVENDA in (" + Pedidos +
      ") order by NP.FK_PEDIDOVENDA");
  ASSERT_EQ(Notas.size(), 2u);
  EXPECT_EQ(std::stoi(Notas[1][1]), std::stoi(Notas[0][1]) + 1);
  for (const std::vector<std::string>& N : Notas) {
    SCOPED_TRACE(N[1]);
    EXPECT_EQ(N[2], "108.00");
    EXPECT_EQ(N[3], "TITULO A RECEBER REFERENTE N.FISCAL " + N[1]);
    EXPECT_EQ(N[4], N[1]);
    EXPECT_EQ(N[5], "108.00");
    // Its NF-e built from what the server reads of it.
    const std::string Xml = NFeDaNotaDemonstracao(N[0]).Xml;
    EXPECT_EQ(ValidaContraEsquema(Xml, RegrasNFeTeste::EsquemaDoPacote(Xml, "nfe_v4.00.xsd")), "");
    EXPECT_EQ(RegrasNFeTeste::ConfereRegrasNFe(Xml), "");
    EXPECT_NE(Xml.find("<vNF>108.00</vNF>"), std::string::npos);
  }
  // The settlements spread over both titles, the cheque and card controls, the movements.
  EXPECT_EQ(Sessao.Linhas("select B.FK_TIPOPAGAMENTORECEBIMENTO, B.VALORPAGOBAIXA, list(PB.VALORBAIXA, ' ')"
                          " from BAIXAPAGARRECEBER B join PARCELASPAGASBAIXA PB on PB.FK_BAIXAPAGARRECEBER = B.PK"
                          " join MOVIMENTOCAIXA M on M.FK_BAIXAPAGARRECEBER = B.PK where M.FK_LOTEMOVIMENTOCAIXA = 9001"
                          " group by B.PK, B.FK_TIPOPAGAMENTORECEBIMENTO, B.VALORPAGOBAIXA order by B.PK"),
            (TLinhas{{"2", "100.00", "50.00 50.00"}, {"3", "116.00", "58.00 58.00"}}));
  EXPECT_EQ(Sessao.Linhas("select H.FK_STATUSCHEQUE, C.VALOR from CONTROLECHEQUE C join HISTORICOCHEQUE H"
                          " on H.FK_CONTROLECHEQUE = C.PK where C.CHEQUE = '000777' order by H.FK_STATUSCHEQUE"),
            (TLinhas{{"1", "100.00"}, {"2", "100.00"}}));
  EXPECT_EQ(Sessao.Linhas("select C.CARTAODEBITOCREDITO, C.TAXAADMINISTRATIVA, P.NUMEROPARCELA, P.VALORPARCELA,"
                          " P.VALORRECEBER from CONTROLECARTAO C join PARCELASCONTROLECARTAO P"
                          " on P.FK_CONTROLECARTAO = C.PK where C.APROVACAO = 'APR3' order by P.NUMEROPARCELA"),
            (TLinhas{{"C", "2.00", "1", "38.67", "37.90"},
                     {"C", "2.00", "2", "38.67", "37.90"},
                     {"C", "2.00", "3", "38.66", "37.89"}}));
  const std::string Numeros = Sessao.Valor("select list(NUMEROPEDIDOVENDA, '/') from (select NUMEROPEDIDOVENDA from"
                                           " PEDIDOVENDA where PK in (" + Pedidos + ") order by NUMEROPEDIDOVENDA)");
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOPAGAMENTORECEBIMENTO, VALOR, DESCRICAOHISTORICO from MOVIMENTOCAIXA"
                          " where FK_LOTEMOVIMENTOCAIXA = 9001 and FK_TIPOMOVIMENTO = 2 order by PK"),
            (TLinhas{{"2", "100.00", "Pedido: " + Numeros + " Parc:1"}, {"3", "116.00", "Pedido: " + Numeros + " Parc:1"}}));
  EXPECT_EQ(DoRecebimento(), "2 2 3 1 1 4 2 5");

  // The receipt undone on its screen by its first order: none of its rows left.
  Janelas.QuandoAbrir([&](TCustomForm& Tela) {
    DigitaESai(dynamic_cast<TTelaGenerica&>(Tela), "DBLCBPedidoVenda", Numeros.substr(0, Numeros.find('/')), "BtnConfirma");
    Janelas.QuandoAbrir([](TCustomForm& Espera) { TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara(); });
    TDriverSemJanela::Clica(ControleDoForm(Tela, "BtnConfirma"));
  });
  AbreRotinaNomeada("AbreDesfazVendaCaixa", nullptr, 0);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(DoRecebimento(), "0 0 1 0 0 0 0 2");
}

}  // namespace

// The counter sale end to end through a real server on 127.0.0.1 over TLS,
// on the demonstration data: the station's desk opened, two products typed
// (the screw by its barcode, the nut by its code), the sale received in
// money with change and confirmed; the invoice, its items, the title, its
// installment, the settlement and the cash movement read back with the
// stock the items took, the desk's money read by the server when the counter
// opens again, and the sale undone there by its invoice, the stock back;
// and a day at the desk paid by cheque and card up to the closing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

class CaixaExpressoPeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.CarregaDemonstracao();
    GravaCaixaSelecionado(std::stoi(Sessao.Valor("select PK from CAIXA where FK_EMPRESAS = 1 and CODIGO = 1")));
  }
  void TearDown() override { GravaCaixaSelecionado(0); }
  void NaTela(const std::function<void(TCustomForm&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(F);
      Roteiro.Responde("Sim");
      F.Close();
    });
    AbreRotinaNomeada("AbreCaixaExpresso", nullptr, 0);
    EXPECT_TRUE(Abriu);
  }
  static TControl& Controle(TCustomForm& F, const char* Nome) {
    auto* C = TDriverSemJanela::Procura<TControl>(F, Nome);
    if (!C) throw std::runtime_error(std::string("sem ") + Nome);
    return *C;
  }
  static void DigitaTcp(TCustomForm& F, const char* Nome, const std::string& Texto) {
    auto* C = dynamic_cast<TWinControl*>(&Controle(F, Nome));
    TWinControl* Edit = C;
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(C)) Edit = Combo->Edit();
    TDriverSemJanela::Clica(*Edit);
    if (auto* E = dynamic_cast<TCustomEdit*>(Edit)) E->SelectAll();
    TDriverSemJanela::Digita(Texto);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }
  static std::string TextoTcp(TCustomForm& F, const char* Nome) {
    return dynamic_cast<TCustomEdit&>(Controle(F, Nome)).Text();
  }
  // The physical stock of the screw and of the nut in the sale nature's
  // first posting stock, as the database answers it today.
  std::string SaldosEstoque() {
    const std::string Estoque =
        "(select O.FK_ESTOQUELCTO1 from NATUREZAFISCAL N join OPFISICAESTOQUE O on O.PK = N.FK_OPFISICAESTOQUE"
        " where N.FK_GRUPOEMPRESAS = 1 and N.CODIGONATUREZA = '5.102')";
    std::string R;
    for (const char* Produto : {"01.001.0001", "01.002.0001"})
      R += (R.empty() ? "" : " ") +
           Sessao.Valor("select S.NSALDOATUALFISICO from GRADEPRODUTO G cross join P_SALDOESTOQUEPRODUTO(" + Estoque +
                        ", 1, G.PK, current_date, 'N', 'N') S where G.CODIGOPRODUTO = '" + Produto + "'");
    return R;
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(CaixaExpressoPeloServidor, VendaDeDoisItensEmDinheiroComTroco) {
  // The stock shown beside the item.
  Sessao.Executa({"update CONFIGURACAOLOJA set EXIBESALDOESTOQUEVENDA = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  // The demonstration's screw: 100 in, 10 out, 50 in; no nut.
  EXPECT_EQ(SaldosEstoque(), "140.000000 0.000000");
  NaTela([this](TCustomForm& F) {
    TDriverSemJanela::Clica(Controle(F, "BtnAbertura"));
    EXPECT_EQ(TextoTcp(F, "ENSaldoCaixa"), "0,00");
    EXPECT_TRUE(Controle(F, "ENSaldoEstoque").Visible());
    DigitaTcp(F, "DBLCBCodProduto", "7891000000014");
    EXPECT_EQ(TextoTcp(F, "ENSaldoEstoque"), "140,000");
    DigitaTcp(F, "DBLCBCodProduto", "01.002.0001");
    EXPECT_EQ(TextoTcp(F, "ENSaldoEstoque"), "0,000");
    // Back on the first item, its stock again.
    TDriverSemJanela::Clica(Controle(F, "BtnPrimeiroProdutos"));
    EXPECT_EQ(TextoTcp(F, "ENSaldoEstoque"), "140,000");
    EXPECT_EQ(TextoTcp(F, "ENTotalVenda"), "1,20");
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    DigitaTcp(F, "ENValorPago", "5,00");
    EXPECT_EQ(TextoTcp(F, "ENTroco"), "3,80");
    Janelas.QuandoAbrir([](TCustomForm& E) { TDriverSemJanela::Procura<TTimer>(E, "Timer")->Dispara(); });
    TDriverSemJanela::Clica(Controle(F, "BtnConfirma"));
    EXPECT_EQ(TextoTcp(F, "ENSaldoCaixa"), "1,20");
  });
  EXPECT_EQ(Sessao.Linhas("select N.TOTALNOTASAIDA, E.CODIGO, S.CODSERIENOTA, N.STATUSNOTA, N.CODIGONOTA,"
                          " I.CODITEM, I.CODIGOPRODUTO, I.QUANTIDADEITEM, I.VALORTOTAL from NOTAFISCALSAIDA N"
                          " join ENTIDADES E on E.PK = N.FK_ENTIDADES join SERIENOTA S on S.PK = N.FK_SERIENOTA"
                          " join ITENSNOTAFISCALSAIDA I on I.FK_NOTAFISCALSAIDA = N.PK order by I.CODITEM"),
            (TLinhas{{"1.20", "4", "1", "N", "1", "1", "01.001.0001", "1.000000", "0.85"},
                     {"1.20", "4", "1", "N", "1", "2", "01.002.0001", "1.000000", "0.35"}}));
  EXPECT_EQ(Sessao.Linhas("select T.VALORTOTAL, T.PAGARRECEBER, P.NUMERODAPARCELA, P.VALORPARCELA,"
                          " B.VALORPAGOBAIXA, PB.BAIXATOTAL from TITULOPAGARRECEBER T"
                          " join NOTAFISCALSAIDA N on N.PK = T.FK_NOTAFISCALSAIDA"
                          " join PARCPAGARRECEBER P on P.FK_TITULOPAGARRECEBER = T.PK"
                          " join PARCELASPAGASBAIXA PB on PB.FK_PARCELAPAGARRECEBER = P.PK"
                          " join BAIXAPAGARRECEBER B on B.PK = PB.FK_BAIXAPAGARRECEBER"),
            (TLinhas{{"1.20", "R", "1", "1.20", "1.20", "S"}}));
  EXPECT_EQ(Sessao.Linhas("select M.FK_TIPOMOVIMENTO, M.FK_TIPOPAGAMENTORECEBIMENTO, M.VALOR, M.DESCRICAOHISTORICO"
                          " from MOVIMENTOCAIXA M order by M.PK"),
            (TLinhas{{"1", "1", "0.00", "null"}, {"2", "1", "1.20", "Recebimento"}}));
  // The items' stock postings lower each product's stock by its quantity.
  EXPECT_EQ(SaldosEstoque(), "139.000000 -1.000000");
  EXPECT_EQ(Sessao.Valor("select count(*) from LANCAMENTOESTOQUE L join ITENSNOTAFISCALSAIDA I on"
                         " I.PK = L.FK_ITENSNOTAFISCALSAIDA"),
            "2");
  // The desk's money as the server answers it to the counter opened again;
  // the sale undone by its invoice there leaves none of its rows and the
  // money as before it.
  NaTela([this](TCustomForm& F) {
    EXPECT_EQ(TextoTcp(F, "ENSaldoCaixa"), "1,20");
    Janelas.QuandoAbrir([this](TCustomForm& Dialogo) {
      DigitaNoForm(Dialogo, "DBLCBNotaFiscal", "1", "BtnConfirma");
      Janelas.QuandoAbrir([](TCustomForm& E) { TDriverSemJanela::Procura<TTimer>(E, "Timer")->Dispara(); });
      TDriverSemJanela::Clica(Controle(Dialogo, "BtnConfirma"));
    });
    TDriverSemJanela::Clica(Controle(F, "BtnDesfazVenda"));
    EXPECT_EQ(TextoTcp(F, "ENSaldoCaixa"), "0,00");
  });
  EXPECT_EQ(Sessao.Valor("select STATUSNOTA || ' ' || (select count(*) from MOVIMENTOCAIXA) || ' ' ||"
                         " (select count(*) from BAIXAPAGARRECEBER) || ' ' || (select count(*) from PARCELASPAGASBAIXA)"
                         " || ' ' || (select count(*) from TITULOPAGARRECEBER where FK_NOTAFISCALSAIDA = N.PK) || ' '"
                         " || (select count(*) from PARCPAGARRECEBER P where not exists (select 1 from TITULOPAGARRECEBER T"
                         " where T.PK = P.FK_TITULOPAGARRECEBER)) from NOTAFISCALSAIDA N"),
            "C 1 0 0 0 0");
  // The cancelled invoice's postings are gone: the stock is as before the sale.
  EXPECT_EQ(SaldosEstoque(), "140.000000 0.000000");
}

// The demonstration's screw (0.85) and nut (0.35) carry ICMS situation 1 at
// 18 %: a discount of 0.10 goes 0.10 × 0.85 / 1.20 = 0.0708… → 0.07 to the
// screw and the rest, 0.03, to the nut; the sale of 1.10 stored.
TEST_F(CaixaExpressoPeloServidor, DescontoRateadoNosItensComIcms) {
  Sessao.Executa({"update CONFIGURACAOLOJA set USADESCONTOCAIXA = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NaTela([this](TCustomForm& F) {
    TDriverSemJanela::Clica(Controle(F, "BtnAbertura"));
    DigitaTcp(F, "DBLCBCodProduto", "01.001.0001");
    DigitaTcp(F, "DBLCBCodProduto", "01.002.0001");
    DigitaTcp(F, "DBENValorDesconto", "0,10");
    EXPECT_EQ(TextoTcp(F, "ENTotalVenda"), "1,10");
    TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBCodProduto")).Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    DigitaTcp(F, "ENValorPago", "1,10");
    Janelas.QuandoAbrir([](TCustomForm& E) { TDriverSemJanela::Procura<TTimer>(E, "Timer")->Dispara(); });
    TDriverSemJanela::Clica(Controle(F, "BtnConfirma"));
  });
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOPRODUTO, I.FK_SITUACAOTRIBUTARIAICMS, I.ALIQUOTAICMS, I.DESCONTOPROPORCIONAL,"
                          " N.TOTALNOTASAIDA from ITENSNOTAFISCALSAIDA I join NOTAFISCALSAIDA N on"
                          " N.PK = I.FK_NOTAFISCALSAIDA order by I.CODITEM"),
            (TLinhas{{"01.001.0001", "1", "18.00", "0.07", "1.10"}, {"01.002.0001", "1", "18.00", "0.03", "1.10"}}));
}

// On day one the counter's reinforcement takes the demonstration's cash
// history text picked on its dialog.
TEST_F(CaixaExpressoPeloServidor, ReforcoComOHistoricoDaDemonstracao) {
  NaTela([this](TCustomForm& F) {
    TDriverSemJanela::Clica(Controle(F, "BtnAbertura"));
    Janelas.QuandoAbrir([](TCustomForm& D) {
      DigitaTcp(D, "ENValor", "25,00");
      DigitaTcp(D, "DbLCBHistorico", "2");
      TDriverSemJanela::Clica(Controle(D, "BtnConfirma"));
    });
    TDriverSemJanela::Clica(Controle(F, "BtnReforco"));
    EXPECT_EQ(TextoTcp(F, "ENSaldoCaixa"), "25,00");
  });
  EXPECT_EQ(Sessao.Linhas("select FK_TIPOMOVIMENTO, FK_TIPOPAGAMENTORECEBIMENTO, VALOR, DESCRICAOHISTORICO"
                          " from MOVIMENTOCAIXA where FK_TIPOMOVIMENTO = 4"),
            (TLinhas{{"4", "1", "25.00", "Reforço de troco"}}));
}

// A day at the desk over the server: 100 screws (85.00) and a nut (0.35)
// paid by a cheque of 25.35 and a credit card of 60.00 in 3 installments of
// the demonstration's administrator (its fee up to 3, 2.00 %: three repasses
// of 20.00 with 19.60 to receive); a reinforcement of 10.00; a withdrawal of
// 4.00 in money with the cheque and the voucher; the closing. By payment
// kind: money 10.00 − 4.00 = 6.00, cheque 25.35 − 25.35 = 0.00, credit card
// 60.00 − 60.00 = 0.00; the desk keeps the 6.00.
TEST_F(CaixaExpressoPeloServidor, ChequeCartaoReforcoSangriaEFechamento) {
  const auto Espera = [this] {
    Janelas.QuandoAbrir([](TCustomForm& E) { TDriverSemJanela::Procura<TTimer>(E, "Timer")->Dispara(); });
  };
  NaTela([&](TCustomForm& F) {
    TDriverSemJanela::Clica(Controle(F, "BtnAbertura"));
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 10);
    DigitaTcp(F, "ENQuantidade", "100");
    DigitaTcp(F, "DBLCBCodProduto", "7891000000014");
    DigitaTcp(F, "DBLCBCodProduto", "01.002.0001");
    EXPECT_EQ(TextoTcp(F, "ENTotalVenda"), "85,35");
    TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBCodProduto")).Edit());
    TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
    DigitaTcp(F, "DbLCBTipoRecebimento", "2");
    DigitaTcp(F, "ENValorPago", "25,35");
    DigitaTcp(F, "DbLCBBanco", "1");
    DigitaTcp(F, "ECNumeroCheque", "000777");
    DigitaTcp(F, "EDDataParaDeposito", "10/02/2027");
    DigitaTcp(F, "DbLCBTipoRecebimento", "3");
    DigitaTcp(F, "ENValorPago", "60,00");
    DigitaTcp(F, "DbLCBAdmCartao", "1");
    DigitaTcp(F, "ENParcCartao", "3");
    DigitaTcp(F, "ECAprovacaoCartao", "TCP3");
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
    ASSERT_TRUE(Controle(F, "BtnConfirma").Enabled());
    Espera();
    TDriverSemJanela::Clica(Controle(F, "BtnConfirma"));
    EXPECT_EQ(TextoTcp(F, "ENSaldoCaixa"), "25,35");
    Janelas.QuandoAbrir([](TCustomForm& D) {
      DigitaTcp(D, "ENValor", "10,00");
      DigitaTcp(D, "DbLCBHistorico", "2");
      TDriverSemJanela::Clica(Controle(D, "BtnConfirma"));
    });
    TDriverSemJanela::Clica(Controle(F, "BtnReforco"));
    EXPECT_EQ(TextoTcp(F, "ENSaldoCaixa"), "35,35");
    Espera();
    Janelas.QuandoAbrir([](TCustomForm& D) {
      DigitaTcp(D, "ENSangriaDinheiro", "4,00");
      TDriverSemJanela::Clica(Controle(D, "BtnConfirma"));
    });
    TDriverSemJanela::Clica(Controle(F, "BtnSangria"));
    EXPECT_EQ(TextoTcp(F, "ENSaldoCaixa"), "6,00");
    TDriverSemJanela::Clica(Controle(F, "BtnFechamento"));
    EXPECT_EQ(dynamic_cast<TMemo&>(Controle(F, "ECStatusCaixa")).Text(), "Caixa\nFechado");
  });
  EXPECT_EQ(Sessao.Linhas("select C.CARTAODEBITOCREDITO, C.NUMEROPARCELAS, C.TAXAADMINISTRATIVA, C.EMCAIXA,"
                          " P.NUMEROPARCELA, P.VALORPARCELA, P.VALORRECEBER from CONTROLECARTAO C join"
                          " PARCELASCONTROLECARTAO P on P.FK_CONTROLECARTAO = C.PK order by P.NUMEROPARCELA"),
            (TLinhas{{"C", "3", "2.00", "N", "1", "20.00", "19.60"},
                     {"C", "3", "2.00", "N", "2", "20.00", "19.60"},
                     {"C", "3", "2.00", "N", "3", "20.00", "19.60"}}));
  EXPECT_EQ(Sessao.Linhas("select C.CHEQUE, C.VALOR, H.FK_STATUSCHEQUE from CONTROLECHEQUE C join HISTORICOCHEQUE H"
                          " on H.FK_CONTROLECHEQUE = C.PK order by H.FK_STATUSCHEQUE"),
            (TLinhas{{"000777", "25.35", "1"}, {"000777", "25.35", "2"}, {"000777", "25.35", "3"}}));
  EXPECT_EQ(Sessao.Linhas("select M.FK_TIPOPAGAMENTORECEBIMENTO, sum(iif(M.FK_TIPOMOVIMENTO in (1, 2, 4), M.VALOR,"
                          " -M.VALOR)) from MOVIMENTOCAIXA M where M.FK_TIPOPAGAMENTORECEBIMENTO is not null"
                          " group by M.FK_TIPOPAGAMENTORECEBIMENTO order by 1"),
            (TLinhas{{"1", "6.00"}, {"2", "0.00"}, {"3", "0.00"}}));
  EXPECT_EQ(Sessao.Valor("select count(*) from MOVIMENTOCAIXA where FK_TIPOMOVIMENTO = 7 and VALOR = 0"), "1");
  EXPECT_EQ(Sessao.Valor("select SALDODINHEIRO from CAIXA where FK_EMPRESAS = 1 and CODIGO = 1"), "6.00");
}

}  // namespace

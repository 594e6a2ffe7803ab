// The cash register's receipt end to end through a real server on 127.0.0.1
// over TLS, on the demonstration data with an open batch of the
// administrator on the shop's front desk: two orders of one customer picked,
// their plan on "30/60 dias" with 10 % off shared over them, the first
// installment paid in money with change and the second by cheque, by keys;
// the screen and the temporary datasets hold the hand-worked figures and
// nothing is stored before the receipt's confirmation.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/balcao/LancamentoCaixa.h"
#include "forms/comum/Rotinas.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/DigitacaoTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

class LancamentoCaixaPeloServidor : public ::testing::Test {
protected:
  // Orders 901 (100.00) and 902 (50.00) of the first customer, approved; the
  // desk's batch opened with 20.00 in money.
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.CarregaDemonstracao();
    const std::string Caixa = Sessao.Valor("select PK from CAIXA where FK_EMPRESAS = 1 and CODIGO = 1");
    const std::string Cliente = Sessao.Valor("select first 1 PK from ENTIDADES where CLIENTE = 'S' order by CODIGO");
    Cliente_ = Sessao.Valor("select NOME from ENTIDADES where PK = " + Cliente);
    Sessao.Executa({"insert into LOTEMOVIMENTOCAIXA (PK, FK_CAIXA, FK_EMPRESAS, FK_USUARIOS) values (9001, " + Caixa +
                        ", 1, (select PK from USUARIOS where NOME = 'ADMINISTRADOR'))",
                    "insert into MOVIMENTOCAIXA (PK, FK_LOTEMOVIMENTOCAIXA, FK_TIPOMOVIMENTO,"
                    " FK_TIPOPAGAMENTORECEBIMENTO, VALOR) values (9001, 9001, 1, 1, 20)"});
    for (const auto& [Numero, Total] : {std::pair{"901", "100"}, std::pair{"902", "50"}})
      Sessao.Executa({std::string("insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, NUMEROPEDIDOVENDA,"
                                  " FK_SITUACAOPEDIDO, TOTALLIQUIDO, TOTALBRUTO, DESCONTOVALOR) values (") +
                      Numero + ", 1, " + Cliente + ", " + Numero + ", 2, " + Total + ", " + Total + ", 0)"});
    GravaCaixaSelecionado(std::stoi(Caixa));
  }
  void TearDown() override { GravaCaixaSelecionado(0); }
  static TWinControl& Controle(TCustomForm& F, const char* Nome) { return ControleDoForm(F, Nome); }
  // A click on the control (a lookup's edit), the text typed over, and Tab.
  static void DigitaTcp(TCustomForm& F, const char* Nome, const std::string& Texto) {
    TWinControl* Edit = &Controle(F, Nome);
    if (auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(Edit)) Edit = Combo->Edit();
    TDriverSemJanela::Clica(*Edit);
    if (auto* E = dynamic_cast<TCustomEdit*>(Edit)) E->SelectAll();
    TDriverSemJanela::Digita(Texto);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
  }
  static std::string Texto(TCustomForm& F, const char* Nome) {
    return Utf8::Apara(dynamic_cast<TCustomEdit&>(Controle(F, Nome)).Text());
  }
  static std::string Coluna(TClientDataSet& D, const char* Campo) {
    std::string T;
    for (D.First(); !D.Eof(); D.Next()) {
      const TField& C = D.FieldByName(Campo);
      T += (T.empty() ? "" : " ") +
           (C.DataType() == TFieldType::ftBCD ? C.AsBCD().ComEscala(2).ParaTexto() : C.AsString());
    }
    return T;
  }
  std::string Gravados() {
    return Sessao.Valor(
        "select (select count(*) from TITULOPAGARRECEBER) || ' ' || (select count(*) from BAIXAPAGARRECEBER) || ' ' ||"
        " (select count(*) from MOVIMENTOCAIXA) || ' ' || (select count(*) from CONTROLECHEQUE) || ' ' ||"
        " (select list(FK_SITUACAOPEDIDO) from PEDIDOVENDA where PK in (901, 902)) from RDB$DATABASE");
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::string Cliente_;
};

// 150.00 less 10 % = 135.00, shared 10.00 and 5.00: titles of 90.00 and
// 45.00 in two halves (45.00 + 22.50 each), paid 67.50 in money (70.00 handed
// over, 2.50 change) and 67.50 by cheque 000777.
TEST_F(LancamentoCaixaPeloServidor, DoisPedidosComDescontoDinheiroECheque) {
  const std::string Antes = Gravados();
  bool Abriu = false;
  Janelas.QuandoAbrir([&](TCustomForm& Form) {
    Abriu = true;
    auto& F = dynamic_cast<TLancamentoCaixa&>(Form);
    EXPECT_EQ(dynamic_cast<TMemo&>(Controle(F, "ECStatusCaixa")).Text(), "Caixa\r\nAberto");
    EXPECT_EQ(Texto(F, "ENSaldoCaixa"), "20,00");
    Janelas.QuandoAbrir([](TCustomForm&) {
      TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
      TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
      TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
      TDriverSemJanela::Pressiona(Teclas::VK_RETURN);
    });
    TDriverSemJanela::Clica(*dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DbLCBPedidos")).BtnAdicional());
    EXPECT_EQ(Texto(F, "ECPedidos"), "901/902");
    EXPECT_EQ(Texto(F, "ENValorOriginal"), "150,00");
    TDriverSemJanela::Clica(Controle(F, "BtnRecebimento"));
    DigitaTcp(F, "DbLCBCondicaoPagamento", "1");
    DigitaTcp(F, "dbENDesconto", "10");
    EXPECT_EQ(Texto(F, "DBENValorDesconto"), "15,00");
    EXPECT_EQ(Texto(F, "dbENValorParcelamento"), "135,00");
    EXPECT_EQ(Coluna(F.cdsPedidosVenda, "CalcValorDescontoTitulo"), "10.00 5.00");
    EXPECT_EQ(Coluna(F.cdsTitulosPagarReceber, "VALORTOTAL"), "90.00 45.00");
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "VALORTOTAL"), "67.50 67.50");
    TDriverSemJanela::Clica(Controle(F, "BtnInclueRecebimento"));
    DigitaTcp(F, "DbLCBTipoRecebimento", "1");
    DigitaTcp(F, "DbENValorParcela", "67,50");
    DigitaTcp(F, "DbENValorRecebidoGrande", "70,00");
    EXPECT_EQ(Texto(F, "DbENValorTroco"), "2,50");
    TDriverSemJanela::Clica(Controle(F, "BtnGravaRecebimento"));
    EXPECT_EQ(F.cdsTempBaixas.FieldByName("CalcNumeroParcela").AsInteger(), 2);
    DigitaTcp(F, "DbLCBTipoRecebimento", "2");
    DigitaTcp(F, "DbLCBBanco", "341");
    DigitaTcp(F, "ECNumeroCheque", "000777");
    TDriverSemJanela::Clica(Controle(F, "BtnGravaRecebimento"));
    EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcNumeroParcela"), "1 2");
    EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcFK_TipoPagamento"), "1 2");
    EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcValorParcela"), "67.50 67.50");
    EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcValorTroco"), "2.50 0.00");
    EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcCheque"), "000777");
    EXPECT_EQ(Coluna(F.cdsTempBaixas, "CalcEmitenteCheque"), Cliente_);
    EXPECT_EQ(Coluna(F.cdsTempParcelasReceber, "CalcValorBaixado"), "67.50 67.50");
    EXPECT_TRUE(Controle(F, "BtnConfirma").Focused());
    EXPECT_EQ(Gravados(), Antes);
    F.Close();
  });
  AbreRotinaNomeada("AbreLancamentoCaixa", nullptr, 0);
  EXPECT_TRUE(Abriu);
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Gravados(), Antes);
}

}  // namespace

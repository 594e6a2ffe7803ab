// An order item taxed through the order form: the "Tributação" button opens
// the item tax dialog on the item being edited (view-only otherwise), its
// confirmed values reach the item and the totals; the item's shares changed
// by the apportionment work its taxes out again, as the rules answer.
#include <gtest/gtest.h>

#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/TributacaoIcmsIpi.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "regras/impostos/LibImpostos.h"
#include "regras/vendas/TributacaoItem.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;
using Campo = RegrasTributacaoItem::TCampo;

// Order type 20 calculating ICMS and IPI, customer 10 (a taxpayer), ICMS calculation type 1.
class PedidoVendaTributacao : public ::testing::Test {
protected:
  PedidoVendaTributacao() : Sessao("ADMINISTRADOR") {}
  void SetUp() override {
    // The settings tables use "update or insert ... matching (FK_EMPRESAS)", so a row already
    // there for company 1 is changed instead of doubled. The customer, the product and the order
    // type are plain inserts and need their keys free.
    Sessao.Executa({
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, CALCULABASEICMSDIFERIDO)"
        " values (1, 1, 'N') matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, PESSOAJURIDICA, FK_GRUPOEMPRESAS)"
        " values (10, 10, 'CLIENTE', 'S', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        // The item's product, which the item's product lookup finds.
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
        " values (1, '001', 'PRODUTO', 'S', 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (1, 1, '001', 'PRODUTO', 'PRODUTO', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, CALCULAICMS, CALCULAIPI, CALCULAICMSSUBSTTRIB,"
        " FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 'S', 'S', 'N', 1)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_OPNOTAFISCALORCAMENTO, FK_CLIENTEDEFAULTVENDA,"
        " FK_TIPOCALCULOICMSDEFAULT, FRETESEGURODESPACESSBASEIPI) values (1, 1, 20, 10, 1, 'N') matching (FK_EMPRESAS)",
    });
    // Read again once the rows are written, so that the form opened by a test works with order
    // type 20, customer 10 and ICMS calculation type 1.
    RecarregaConfiguracaoLoja();
  }
  // Runs Acao on a new order inside the open form. The handler has to be registered before
  // AbreCadPedidoVenda, because the including, the test's own steps and the cancelling all happen
  // while that call is showing the window.
  void NovoPedido(std::function<void(TCadPedidoVenda&)> Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadPedidoVenda&>(F);
      Driver::Clica(*Tela.Barra().BotaoInclue());
      Acao(Tela);
      // The answer is queued before the click, since the question comes up within the click on
      // cancel. The order is given up, not saved.
      Roteiro.Responde("Sim");
      Driver::Clica(*Tela.Barra().BotaoCancela());
      F.Close();
    });
    AbreCadPedidoVenda(nullptr, 0, 0, false);
    // Acao holds the test's expectations, so a form that never opened would otherwise pass with
    // nothing checked.
    EXPECT_TRUE(Abriu);
  }
  // Goods of 1.000,00 with a freight share of 50,00 and a discount share of
  // 20,00, ICMS situation 1 at 18 %, IPI situation 1 at 10 % (item entry is another screen's).
  static void Item(TCadPedidoVenda& Tela) {
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    I.Append();
    // Ties the item to the order just included, so the form must already be on its new record when
    // this is called.
    I.FieldByName("FK_PEDIDOVENDA").SetAsInteger(Tela.DataSet().FieldByName("PK").AsInteger());
    I.FieldByName("CODIGOITEM").SetAsInteger(1);
    I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(1);
    I.FieldByName("FK_TIPOPRODUTO").SetAsInteger(1);
    I.FieldByName("QUANTIDADE").SetAsString("1");
    I.FieldByName("VALORTOTAL").SetAsString("1000.00");
    // Values set on the fields are written with a decimal point, while the dialog's edits show a
    // comma: this "50.00" is expected there as "50,00".
    I.FieldByName("FRETEPROPORCIONAL").SetAsString("50.00");
    I.FieldByName("DESCONTOPROPORCIONAL").SetAsString("20.00");
    I.FieldByName("INCORPORANOTOTAL").SetAsString("S");
    I.FieldByName("FK_SITUACAOTRIBUTARIAICMS").SetAsInteger(1);
    I.FieldByName("ALIQUOTAICMS").SetAsString("18");
    I.FieldByName("FK_SITUACAOTRIBUTARIAIPI").SetAsInteger(1);
    I.FieldByName("ALIQUOTAIPI").SetAsString("10");
    // Leaves the item in browse. A test that needs it being edited calls Edit itself, and that
    // state decides how the tax dialog opens.
    I.Post();
  }
  static double Valor(TClientDataSet& D, const char* Campo) { return D.FieldByName(Campo).AsFloat(); }
  // Types over what the control holds and moves the focus on. An edit's text is selected first so
  // that the new text replaces it, and the click on Proximo makes the control lose the focus, so
  // Proximo must be another control.
  static void DigitaESai(TWinControl& Controle, const std::string& Texto, TWinControl& Proximo) {
    Driver::Clica(Controle);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Controle)) Edit->SelectAll();
    Driver::Digita(Texto);
    Driver::Clica(Proximo);
  }
  TControl& BtnTributacao(TCadPedidoVenda& Tela) {
    auto* B = Driver::Procura<TControl>(Tela, "BtnTributacao");
    EXPECT_NE(B, nullptr);
    return *B;
  }

  // Members are built in this order and destroyed in reverse, so the session outlives the window
  // driver and the scripted answers that work on top of it.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(PedidoVendaTributacao, BotaoAbreODialogoNoItemEOConfirmadoChegaAosTotais) {
  NovoPedido([&](TCadPedidoVenda& Tela) {
    Item(Tela);
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    // The item being edited, as its toolbar's change leaves it.
    I.Edit();
    bool Viu = false;
    // Registered from within the order form's own handler: that window is already open, so this
    // one waits for the dialog that the button brings up.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& D = dynamic_cast<TTributacaoIcmsIpi&>(F);
      Viu = true;
      EXPECT_TRUE(D.BtnConfirma->Visible());
      // Calculation type 1 comes from FK_TIPOCALCULOICMSDEFAULT in SetUp. Its text says that
      // freight and IPI enter the ICMS base, which the checks on BASEICMS below lean on.
      EXPECT_EQ(D.ECTributacao->Text(), "1 - Mercadorias + frete, seguro e despesas + IPI");
      EXPECT_EQ(Utf8::Apara(D.ENFreteProporcional->Text()), "50,00");
      EXPECT_EQ(Utf8::Apara(D.ENDescProporcional->Text()), "20,00");
      // The IPI on the goods less the discount: 10 % of 980,00.
      EXPECT_EQ(Utf8::Apara(D.Edit(Campo::ValorIpi).Text()), "98,00");
      // Going on to the ICMS value makes the rate edit lose the focus with 12 in it, before the
      // confirm button is clicked.
      DigitaESai(D.Edit(Campo::AliquotaIcms), "12", D.Edit(Campo::ValorIcms));
      Driver::Clica(*D.BtnConfirma);
    });
    Driver::Clica(BtnTributacao(Tela));
    // The dialog's expectations sit in the handler, so the test stops here if it never ran.
    ASSERT_TRUE(Viu);
    EXPECT_DOUBLE_EQ(Valor(I, "ALIQUOTAICMS"), 12);
    EXPECT_DOUBLE_EQ(Valor(I, "BASEIPI"), 980);
    EXPECT_DOUBLE_EQ(Valor(I, "VALORIPI"), 98);
    const double BaseIcms = Valor(I, "BASEICMS");
    // Only a lower bound: the freight of 50,00 and the IPI of 98,00 outweigh the discount of
    // 20,00, so the base must pass the goods' 1.000,00. The ICMS is then checked against the base
    // found, at the 12 % typed and not the item's first 18 %.
    EXPECT_GT(BaseIcms, 1000);
    EXPECT_DOUBLE_EQ(Valor(I, "VALORICMS"),
                     static_cast<double>(CalculaValorIcms(TDecimal::DeDuplo(BaseIcms, 2), TDecimal(12, 0)).ParaReal()));
    // The item saved: the totals follow it.
    I.Post();
    // Called with false, where the apportionment test passes true to spread the header's amounts
    // over the items.
    Tela.CalculaTotais(false);
    TKvClientDataSet& P = Tela.DataSet();
    EXPECT_DOUBLE_EQ(Valor(P, "TOTALIPI"), 98);
    EXPECT_DOUBLE_EQ(Valor(P, "TOTALICMS"), Valor(I, "VALORICMS"));
    // Goods of 1.000,00 plus IPI of 98,00. The item's shares of 50,00 and 20,00 do not count here,
    // as the order's own freight and discount were not filled in; the ICMS is not added either.
    EXPECT_DOUBLE_EQ(Valor(P, "TOTALLIQUIDO"), 1098);
    // Not being edited: view-only.
    bool SoFechar = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& D = dynamic_cast<TTributacaoIcmsIpi&>(F);
      // Kept in a flag that starts false, so the check after the click also fails if the dialog
      // does not open.
      SoFechar = !D.BtnConfirma->Visible() && D.BtnCancela->Caption() == "Fechar";
      Driver::Clica(*D.BtnCancela);
    });
    Driver::Clica(BtnTributacao(Tela));
    EXPECT_TRUE(SoFechar);
    // Looking at the taxes must not put the item into edit.
    EXPECT_EQ(I.State(), TDataSetState::dsBrowse);
  });
}

TEST_F(PedidoVendaTributacao, ParteDoFreteRateadaDeNovoRefazOsImpostosDoItem) {
  NovoPedido([&](TCadPedidoVenda& Tela) {
    Item(Tela);
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    TKvClientDataSet& P = Tela.DataSet();
    // The header's freight and discount (their edits are another screen's).
    P.FieldByName("VALORFRETE").SetAsString("30.00");
    P.FieldByName("DESCONTOVALOR").SetAsString("10.00");
    // True spreads the header's amounts over the items. With a single item it takes them whole, so
    // its shares go from 50,00 and 20,00 to 30,00 and 10,00.
    Tela.CalculaTotais(true);
    EXPECT_DOUBLE_EQ(Valor(I, "FRETEPROPORCIONAL"), 30);
    EXPECT_DOUBLE_EQ(Valor(I, "DESCONTOPROPORCIONAL"), 10);
    // The expected taxes come from the same rules run outside the form on the item's inputs. The
    // test therefore shows that the form feeds the rules the new shares and stores their answers;
    // it does not check the arithmetic on its own.
    RegrasTributacaoItem::TItemPedido Esperado{.FK_SituacaoTributariaIcms = 1,
                                               .FK_SituacaoTributariaIpi = 1,
                                               .ValorTotal = 1000,
                                               .FreteProporcional = 30,
                                               .DescontoProporcional = 10,
                                               .AliquotaIpi = 10,
                                               .AliquotaIcms = 18};
    // These have to match what SetUp stores for the company, the order type and the customer, or
    // the two sides would be worked out under different settings.
    const RegrasTributacaoItem::TPedidoImpostos Pedido{.FreteSeguroDespAcessBaseIpi = "N",
                                                       .FK_TipoCalculoIcms = 1,
                                                       .SimplesNacional = "N",
                                                       .CalculaBaseIcmsDiferido = "N",
                                                       .CalculaIcmsSubstTrib = "N",
                                                       .ConsumidorFinal = "N",
                                                       .ContribuinteIcms = "S"};
    // IPI goes first, because under calculation type 1 the ICMS base includes it and PassoIcms
    // needs the value already in Esperado.
    RegrasTributacaoItem::PassoIpi(Esperado, Pedido);
    RegrasTributacaoItem::PassoIcms(Esperado, Pedido);
    EXPECT_DOUBLE_EQ(Valor(I, "BASEIPI"), static_cast<double>(Esperado.BaseIpi));
    EXPECT_DOUBLE_EQ(Valor(I, "VALORIPI"), static_cast<double>(Esperado.ValorIpi));
    EXPECT_DOUBLE_EQ(Valor(I, "BASEICMS"), static_cast<double>(Esperado.BaseIcms));
    EXPECT_DOUBLE_EQ(Valor(I, "VALORICMS"), static_cast<double>(Esperado.ValorIcms));
    EXPECT_DOUBLE_EQ(Valor(P, "TOTALICMS"), static_cast<double>(Esperado.ValorIcms));
    EXPECT_DOUBLE_EQ(Valor(P, "TOTALIPI"), static_cast<double>(Esperado.ValorIpi));
    // Here the header does hold freight and discount, so both enter the total. With an IPI of
    // 99,00, 10 % of 990,00, that makes 1.119,00.
    EXPECT_DOUBLE_EQ(Valor(P, "TOTALLIQUIDO"), 1000 + static_cast<double>(Esperado.ValorIpi) + 30 - 10);
  });
}

// The difference of rates of the order's item as the invoice's item has it:
// 1.000,00 sold at 7 % to a customer of Bahia (19 % inside, the double
// base). To one who is not a contributor the base is (1.000,00 - 70,00) /
// 0,81 = 1.148,15 and the DIFAL 218,15 - 70,00; with an FCP of 2 % in the
// gross-up (1.000,00 - 70,00) / 0,79 = 1.177,22, DIFAL 223,67 - 70,00 and
// FCP 23,54; a contributor gets none. The tax dialog shows them.
TEST_F(PedidoVendaTributacao, DifalDoItemComoNaNota) {
  // Written before any order is opened. The sharing is switched on in the order type, the double
  // base in state 29, and the address row links customer 10 to that state.
  Sessao.Executa({"update OPNOTAFISCAL set CALCULAPARTILHAICMS = 'S' where PK = 20",
                  "update ESTADOS set DIFALBASEDUPLA = 'S', FCPNABASEDUPLA = 'S' where PK = 29",
                  "update ENTIDADES set FK_PAISES = 1 where PK = 10",
                  "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE)"
                  " values (10, 10, 2, 29, 'SALVADOR')"});
  // The expected fields are written with a decimal point for DeTexto, and Mostrados as the dialog
  // formats them, each text closed by a bar. The contributor keeps the FCP rate of 2, so its zeros
  // come from the customer and not from a missing rate.
  const struct {
    const char* Caso;
    const char *Consumidor, *Contribuinte, *Inscricao, *Fcp;
    const char *Base, *Difal, *ValorFcp, *Mostrados;
  } Casos[] = {
      {"não contribuinte", "S", "N", "", "0", "1148.15", "148.15", "0", "1.148,15|148,15|0,00|"},
      {"não contribuinte com FCP", "S", "N", "", "2", "1177.22", "153.67", "23.54", "1.177,22|153,67|23,54|"},
      {"contribuinte", "N", "S", "123456789", "2", "0", "0", "0", "0,00|0,00|0,00|"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // All three customer columns are written for every case, since the rows still hold what the
    // case before left in them.
    Sessao.Executa({std::string("update CLIENTES set CONSUMIDORFINAL = '") + C.Consumidor + "', CONTRIBUINTEICMS = '" +
                        C.Contribuinte + "' where PK = 10",
                    std::string("update ENTIDADES set INSCRICAOESTADUAL = '") + C.Inscricao + "' where PK = 10"});
    NovoPedido([&](TCadPedidoVenda& Tela) {
      Item(Tela);
      TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
      I.Edit();
      // Freight, discount and IPI are cleared so that the ICMS base is the plain 1.000,00 and 7 %
      // of it is 70,00.
      for (const auto& [Coluna, Texto] :
           {std::pair{"FRETEPROPORCIONAL", "0"}, std::pair{"DESCONTOPROPORCIONAL", "0"}, std::pair{"ALIQUOTAIPI", "0"},
            std::pair{"ALIQUOTAICMS", "7"}, std::pair{"ALIQUOTAICMSINTERESTADUAL", "7"},
            std::pair{"ALIQUOTAICMSUFDESTINO", "19"}, std::pair{"ALIQUOTAFCPUFDESTINO", C.Fcp}})
        I.FieldByName(Coluna).SetAsString(Texto);
      // Called while the item is in edit, as its results are written into the item's fields; Post
      // then keeps them.
      Tela.CalculaImpostosItem();
      I.Post();
      // Compared as exact decimals, not doubles. The item's own ICMS is the same 70,00 in all
      // three cases; only the destination's part changes.
      EXPECT_EQ(I.FieldByName("VALORICMS").AsBCD(), TDecimal(7000, 2));
      EXPECT_EQ(I.FieldByName("BASEICMSUFDESTINO").AsBCD(), TDecimal::DeTexto(C.Base));
      EXPECT_EQ(I.FieldByName("VALORICMSINTERESTUFDESTINO").AsBCD(), TDecimal::DeTexto(C.Difal));
      EXPECT_EQ(I.FieldByName("VALORFCPUFDESTINO").AsBCD(), TDecimal::DeTexto(C.ValorFcp));
      std::string Mostrados;
      // The texts are gathered while the dialog is open and compared after it closes. If it never
      // opened, Mostrados would stay empty and match no case. The item is already posted, so the
      // dialog is view-only and is left by BtnCancela.
      Janelas.QuandoAbrir([&](TCustomForm& F) {
        for (const char* Nome : {"ENBaseIcmsUFDestino", "ENValorIcmsUFDestino", "ENValorFCPUFDestino"})
          Mostrados += Utf8::Apara(Driver::Procura<TKvEditNum>(F, Nome)->Text()) + "|";
        Driver::Clica(*dynamic_cast<TTributacaoIcmsIpi&>(F).BtnCancela);
      });
      Driver::Clica(BtnTributacao(Tela));
      EXPECT_EQ(Mostrados, C.Mostrados);
    });
  }
}

}  // namespace

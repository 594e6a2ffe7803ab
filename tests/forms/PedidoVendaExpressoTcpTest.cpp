// The express sales order end to end through a real server on 127.0.0.1
// over TLS, on the demonstration data: the customer found by its telephone
// when the form shows, three nuts by the multiplier, the screw by a scale
// label, the seller by F10, and F12 from the cash register's call; the order,
// its items, the seller's commissions and the installment read back.
#include <gtest/gtest.h>

#include <string>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/LibFuncoesIni.h"
#include "forms/comum/Rotinas.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

class PedidoExpressoPeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(Sessao.PorTcp());
    Sessao.CarregaDemonstracao();
    GravaIniInteiro("Client", "PkVendedor", 0);
  }
  void TearDown() override { GravaIniInteiro("Client", "PkVendedor", 0); }
  static TControl& Controle(TCustomForm& F, const char* Nome) {
    auto* C = Driver::Procura<TControl>(F, Nome);
    if (!C) throw std::runtime_error(std::string("sem ") + Nome);
    return *C;
  }
  static void ProdutoTcp(TCustomForm& F, const std::string& Texto) {
    F.FocusControl(dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBCodProduto")).Edit());
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_RETURN);
  }
  static std::string TextoTcp(TCustomForm& F, const char* Nome) {
    return dynamic_cast<TCustomEdit&>(Controle(F, Nome)).Text();
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The demonstration's customer 1 by its mobile 98888-7777; the nut at 0.35
// (3 x 0.35 = 1.05); the screw at 0.85 read from label 2 12345 000170 5,
// 1.70 / 0.85 = 2 units; seller 1 at 5 % on both items (the screw's 0.85 x 2
// = 1.70 and the nut's 1.05: 0.09 and 0.05); ICMS 18 % of 1.05 = 0.189 ->
// 0.19 and of 1.70 = 0.306 -> 0.31; one installment of 2.75 today.
TEST_F(PedidoExpressoPeloServidor, PedidoPeloTelefoneEtiquetaEMultiplicador) {
  const std::string Cliente = Sessao.Valor("select PK from ENTIDADES where FK_GRUPOEMPRESAS = 1 and CODIGO = 1");
  Sessao.Executa({"insert into ENTIDADESTELEFONE (FK_ENTIDADES, FK_TIPOTELEFONE, TELEFONE) values (" + Cliente +
                      ", 4, '(11)98888-7777')",
                  "update CONFIGURACAOVENDAS set VENDAEXPRESSAPORTELEFONE = 'S' where FK_EMPRESAS = 1",
                  "update CONFIGURACAOECF set ETIQBALANCAIDENTIFICADOR = '2', ETIQBALANCAINICIOCODPROD = 2,"
                  " ETIQBALANCATAMANHOCODPROD = 5, ETIQBALANCAINICIOPRECO = 7, ETIQBALANCATAMANHOPRECO = 6"
                  " where FK_EMPRESAS = 1",
                  "update GRADEPRODUTO set CODIGOPRODUTO = '12345' where CODIGOPRODUTO = '01.001.0001'",
                  "update VENDEDOR set PERCENTUALCOMISSAO = 5 where FK_GRUPOEMPRESAS = 1 and CODIGO = 1",
                  "update PRODUTOS set CALCULACOMISSAO = 'S' where FK_GRUPOEMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  // The search shown over the form first, then the form.
  Janelas.QuandoAbrir([](TCustomForm& Pesquisa) {
    Pesquisa.FocusControl(&dynamic_cast<TWinControl&>(Controle(Pesquisa, "ECTelefonePesquisa")));
    Driver::Digita("988887777");
    Driver::Pressiona(Teclas::VK_RETURN);
  });
  Janelas.QuandoAbrir([this](TCustomForm& F) {
    EXPECT_EQ(TextoTcp(F, "ECCliente").empty(), false);
    ProdutoTcp(F, "3x01.002.0001");
    ProdutoTcp(F, "2123450001705");
    EXPECT_EQ(TextoTcp(F, "ENTotalLiquido"), "2,75");
    Driver::Pressiona(Teclas::VK_F1 + 9);
    Driver::Digita("1");
    F.FocusControl(dynamic_cast<TKvDbLookupComboBox&>(Controle(F, "DBLCBCodProduto")).Edit());
    Driver::Pressiona(Teclas::VK_F1 + 11);
  });
  const int Pk = AbreRotinaNomeada("AbreCadPedidoVendaExpresso", nullptr, {0, 1});
  EXPECT_TRUE(Roteiro.Textos().empty()) << ::testing::PrintToString(Roteiro.Textos());
  ASSERT_NE(Pk, 0);
  const std::string Chave = std::to_string(Pk);
  // Numbered by the database, as every order.
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOVENDA where PK = " + Chave + " and NUMEROPEDIDOVENDA > 0"), "1");
  EXPECT_EQ(Sessao.Linhas("select FK_ENTIDADES, TOTALBRUTO, VALORSERVICO, VALORIR, VALOROUTROSIMPSERV, TOTALLIQUIDO"
                          " from PEDIDOVENDA where PK = " + Chave),
            (TLinhas{{Cliente, "2.75", "0.00", "0.00", "0.00", "2.75"}}));
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOITEM, G.CODIGOPRODUTO, I.QUANTIDADE, I.VALORUNITARIO, I.VALORTOTAL"
                          " from ITENSPEDIDOVENDA I join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS"
                          " where I.FK_PEDIDOVENDA = " + Chave + " order by I.CODIGOITEM"),
            (TLinhas{{"1", "01.002.0001", "3.000000", "0.350000", "1.05"},
                     {"2", "12345", "2.000000", "0.850000", "1.70"}}));
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOITEM, I.FK_SITUACAOTRIBUTARIAICMS, I.ALIQUOTAICMS, I.BASEICMS, I.VALORICMS,"
                          " I.BASEIPI, I.VALORIPI, I.VALORICMSSUBSTTRIB from ITENSPEDIDOVENDA I where I.FK_PEDIDOVENDA = " +
                          Chave + " order by I.CODIGOITEM"),
            (TLinhas{{"1", "1", "18.00", "1.05", "0.19", "0.00", "0.00", "0.00"},
                     {"2", "1", "18.00", "1.70", "0.31", "0.00", "0.00", "0.00"}}));
  // Calculation type 7: the own ICMS stays out of the net total.
  EXPECT_EQ(Sessao.Linhas("select BASEICMS, TOTALICMS, TOTALIPI, FK_TIPOCALCULOICMS from PEDIDOVENDA where PK = " + Chave),
            (TLinhas{{"2.75", "0.50", "0.00", "7"}}));
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOITEM, C.BASECOMISSAO, C.PERCENTUALCOMISSAO, C.VALORCOMISSAO"
                          " from VENDEDORPEDIDOVENDA V join ITENSVENDEDORPEDIDO C on C.FK_VENDEDORPEDIDOVENDA = V.PK"
                          " join ITENSPEDIDOVENDA I on I.PK = C.FK_ITENSPEDIDOVENDA where V.FK_PEDIDOVENDA = " +
                          Chave + " order by I.CODIGOITEM"),
            (TLinhas{{"1", "1.05", "5.0000", "0.05"}, {"2", "1.70", "5.0000", "0.09"}}));
  EXPECT_EQ(Sessao.Linhas("select P.NUMEROPARCELA, P.VALOR, P.DATAVENCIMENTO = current_date from"
                          " DEFINICAOTITULOPEDIDO T join DEFINICAOPARCELASPEDIDO P on P.FK_DEFINICAOTITULOPEDIDO = T.PK"
                          " where T.FK_PEDIDOVENDA = " + Chave),
            (TLinhas{{"1", "2.75", "True"}}));
}

}  // namespace

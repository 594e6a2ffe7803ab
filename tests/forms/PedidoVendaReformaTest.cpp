// The IBS, CBS and IS of a sales order saved through its screen over the
// real server and database: the items' columns and the order's totals as
// worked by hand, and the stop of a year without the CBS rate.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/CadPedidoVendaReduzido.h"
#include "forms/vendas/SelDuplicaPedidoVenda.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/AliquotaReformaTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPedido = TDriverSemJanela;

// Order 50 of customer 10, operation 20, with item 500 of product 080 (full
// taxation by its product) 10 x 10,00 and item 501 of product 082 (reduced
// by 60 %) 3 x 50,00, dated by the case.
class PedidoVendaReforma : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update EMPRESAS set SIMPLESNACIONAL = 'N' where PK = 1",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (10, 10, 'CLIENTE', 'S', 1, 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, FK_GRUPOEMPRESAS)"
        " values (60, '5102', 'VENDA', 'S', 1)",
        "delete from CLASSIFICACAOTRIBUTARIA where FK_EMPRESAS = 1",
        "insert into CLASSIFICACAOTRIBUTARIA (PK, FK_EMPRESAS, CODIGO, CST, REDUCAO, PERCREDUCAOIBS, PERCREDUCAOCBS,"
        " DESCRICAO) values (2, 1, '200034', '200', 'S', 60, 60, 'ALIMENTOS')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, CSTIBSCBS, CCLASSTRIB)"
        " values (80, '080', 'TUBO', 'S', 1, '000', '000001')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (800, 80, '080', 'TUBO', 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, CSTIBSCBS, CCLASSTRIB)"
        " values (82, '082', 'ARROZ', 'S', 1, '200', '200034')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (820, 82, '082', 'ARROZ', 'S')",
    });
    Sessao.Executa(
        {"insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS)"
         " values (30, 30, 'VAREJO', 1)",
         "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = 4"
         " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "0");
  }
  void Pedido(const std::string& Emissao) {
    Sessao.Executa({
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SITUACAOPEDIDO,"
        " FK_TABELAPRECO, FK_TIPOFRETE, DATAEMISSAO, TOTALBRUTO, TOTALLIQUIDO) values (50, 50, 1, 10, 20, 1, 30, 2, '" +
            Emissao + "', 250, 250)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_NATUREZAFISCAL, FK_GRADEPRODUTOS, QUANTIDADE,"
        " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (500, 50, 1, 60, 800, 10, 10, 10, 100)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_NATUREZAFISCAL, FK_GRADEPRODUTOS, QUANTIDADE,"
        " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (501, 50, 2, 60, 820, 3, 50, 50, 150)",
    });
  }
  // The order changed and saved through its toolbar; the messages shown.
  std::vector<std::string> AlteraEGrava() {
    std::vector<std::string> Mensagens;
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadPedidoVenda&>(F);
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnAltera");
      Clica(Tela, "BtnGrava");
      const std::vector<std::string> T = Roteiro.Textos();
      Mensagens.assign(T.begin() + static_cast<long>(Antes), T.end());
      if (Tela.Barra().Modo() != 0) {
        Roteiro.Responde("Sim");
        Clica(Tela, "BtnCancela");
      }
      F.Close();
    });
    AbreTela();
    EXPECT_TRUE(Abriu);
    return Mensagens;
  }
  // Order 50 copied through its dialog: the copy's key (0: none) and the messages shown.
  std::pair<int, std::vector<std::string>> Duplica() {
    const size_t Antes = Roteiro.Textos().size();
    Janelas.QuandoAbrir([](TCustomForm& F) {
      auto& Dialogo = dynamic_cast<TSelDuplicaPedidoVenda&>(F);
      DriverPedido::Clica(*Dialogo.BtnConfirma);
      if (F.ModalResult() == mrNone) DriverPedido::Clica(*Dialogo.BtnCancela);
    });
    const int Copia = AbreSelDuplicaPedidoVenda(nullptr, 50);
    const std::vector<std::string> T = Roteiro.Textos();
    return {Copia, std::vector<std::string>(T.begin() + static_cast<long>(Antes), T.end())};
  }
  static void Clica(TCadPedidoVenda& Tela, const std::string& Botao) {
    auto* B = DriverPedido::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverPedido::Clica(*B);
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  // The order form that saves: the full one, or the reduced one on its default price table.
  std::function<void()> AbreTela = [] { AbreCadPedidoVenda(nullptr, 50, 0, false); };
  void UsaReduzido() {
    GravaIniCliente("Client", "TabelaPreco", "30");
    AbreTela = [] { AbreCadPedidoVendaReduzido(nullptr, 50, 0, false, false); };
  }
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

const std::string ItensReforma =
    "select CODIGOITEM, CSTIBSCBS, CCLASSTRIB, BASEIBSCBS, VALORIBSUF, VALORIBSMUN, VALORCBS, VALORIBS, ALIQEFETIBSUF,"
    " ALIQEFETCBS from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = 50 order by CODIGOITEM";
const std::string TotaisReforma =
    "select BASEIBSCBS, VALORIBSUF, VALORIBSMUN, VALORIBS, VALORCBS from PEDIDOVENDA where PK = 50";

}  // namespace

// In 2026: 080 base 100,00, IBS 0,10, CBS 0,90; 082 base 150,00 at 0,04 %
// and 0,36 %: IBS 0,06, CBS 0,54. Totals: base 250,00, IBS 0,16, CBS 1,44.
TEST_F(PedidoVendaReforma, ItensETotaisComoCalculadosAMao) {
  Pedido("2026-05-04");
  EXPECT_EQ(AlteraEGrava(), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Linhas(ItensReforma),
            (TLinhas{{"1", "000", "000001", "100.00", "0.10", "0.00", "0.90", "0.10", "null", "null"},
                     {"2", "200", "200034", "150.00", "0.06", "0.00", "0.54", "0.06", "0.0400", "0.3600"}}));
  EXPECT_EQ(Sessao.Linhas(TotaisReforma), (TLinhas{{"250.00", "0.16", "0.00", "0.16", "1.44"}}));
}

// In 2027 without a CBS rate the save stops with the message and the order
// keeps no value; with 8,8 % typed on the rates screen: 080 IBS 0,05 + 0,05, CBS 8,80;
// 082 at 0,02 % + 0,02 % and 3,52 %: IBS 0,03 + 0,03, CBS 5,28.
TEST_F(PedidoVendaReforma, AnoSemAliquotaDaCBSNaoGrava) {
  Pedido("2027-02-10");
  EXPECT_EQ(AlteraEGrava(), std::vector<std::string>{"Não há alíquota da CBS cadastrada para o ano de 2027."});
  EXPECT_EQ(Sessao.Linhas(TotaisReforma), (TLinhas{{"null", "null", "null", "null", "null"}}));
  DigitaAliquotaCBS("2027", "8,8");
  ASSERT_EQ(Sessao.Valor("select ALIQUOTA from ALIQUOTAREFORMA where ANO = 2027 and TRIBUTO = 'CBS'"), "8.8000");
  EXPECT_EQ(AlteraEGrava(), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Linhas(ItensReforma),
            (TLinhas{{"1", "000", "000001", "100.00", "0.05", "0.05", "8.80", "0.10", "null", "null"},
                     {"2", "200", "200034", "150.00", "0.03", "0.03", "5.28", "0.06", "0.0200", "3.5200"}}));
  EXPECT_EQ(Sessao.Linhas(TotaisReforma), (TLinhas{{"250.00", "0.08", "0.08", "0.16", "14.08"}}));
}

// The reduced form saves the same values, and stops the same way in 2027.
TEST_F(PedidoVendaReforma, ReduzidoGravaOsMesmosValores) {
  UsaReduzido();
  Pedido("2026-05-04");
  EXPECT_EQ(AlteraEGrava(), std::vector<std::string>{});
  EXPECT_EQ(Sessao.Linhas(ItensReforma),
            (TLinhas{{"1", "000", "000001", "100.00", "0.10", "0.00", "0.90", "0.10", "null", "null"},
                     {"2", "200", "200034", "150.00", "0.06", "0.00", "0.54", "0.06", "0.0400", "0.3600"}}));
  EXPECT_EQ(Sessao.Linhas(TotaisReforma), (TLinhas{{"250.00", "0.16", "0.00", "0.16", "1.44"}}));
  Sessao.Executa(
      {"update PEDIDOVENDA set DATAEMISSAO = '2027-02-10', BASEIBSCBS = null, VALORIBSUF = null,"
       " VALORIBSMUN = null, VALORIBS = null, VALORCBS = null where PK = 50"});
  EXPECT_EQ(AlteraEGrava(), std::vector<std::string>{"Não há alíquota da CBS cadastrada para o ano de 2027."});
  EXPECT_EQ(Sessao.Linhas(TotaisReforma), (TLinhas{{"null", "null", "null", "null", "null"}}));
}

// The copy of last year's order is issued today, so its items and totals
// take this year's rates, not the values the source keeps: with the IBS at
// 0,05 % + 0,05 % and the CBS at 8,8 % of this year, 080 base 100,00 gives
// IBS 0,05 + 0,05 and CBS 8,80; 082 reduced by 60 % at 0,02 % + 0,02 % and
// 3,52 % gives 0,03 + 0,03 and 5,28. Without this year's CBS rate the copy
// stops with the message and no order is made.
TEST_F(PedidoVendaReforma, CopiaComOsValoresDoSeuAno) {
  const std::string Ano = Sessao.Valor("select extract(year from current_date) from RDB$DATABASE");
  Pedido(std::to_string(std::stoi(Ano) - 1) + "-05-04");
  Sessao.Executa(
      {"delete from ALIQUOTAREFORMA where ANO = " + Ano, InsereAliquotaReforma(Ano, "IBSUF", "0.05"),
       InsereAliquotaReforma(Ano, "IBSMUN", "0.05"),
       "update ITENSPEDIDOVENDA set CSTIBSCBS = '000', CCLASSTRIB = '000001', BASEIBSCBS = 100, VALORIBSUF = 0.10,"
       " VALORIBSMUN = 0, VALORCBS = 0.90, VALORIBS = 0.10 where PK = 500",
       "update ITENSPEDIDOVENDA set CSTIBSCBS = '200', CCLASSTRIB = '200034', BASEIBSCBS = 150, VALORIBSUF = 0.06,"
       " VALORIBSMUN = 0, VALORCBS = 0.54, VALORIBS = 0.06, ALIQEFETIBSUF = 0.04, ALIQEFETCBS = 0.36 where PK = 501",
       "update PEDIDOVENDA set BASEIBSCBS = 250, VALORIBSUF = 0.16, VALORIBSMUN = 0, VALORIBS = 0.16, VALORCBS = 1.44"
       " where PK = 50"});
  const auto [Nenhuma, Recusa] = Duplica();
  EXPECT_EQ(Nenhuma, 0);
  EXPECT_EQ(Recusa, std::vector<std::string>{"Não há alíquota da CBS cadastrada para o ano de " + Ano + "."});
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOVENDA"), "1");

  Sessao.Executa({InsereAliquotaReforma(Ano, "CBS", "8.8")});
  const auto [Copia, Mensagens] = Duplica();
  ASSERT_NE(Copia, 0);
  EXPECT_EQ(Mensagens, std::vector<std::string>{});
  const std::string Chave = std::to_string(Copia);
  EXPECT_EQ(Sessao.Valor("select DATAEMISSAO - current_date from PEDIDOVENDA where PK = " + Chave), "0");
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, CSTIBSCBS, CCLASSTRIB, BASEIBSCBS, VALORIBSUF, VALORIBSMUN, VALORCBS,"
                          " VALORIBS, ALIQEFETIBSUF, ALIQEFETCBS from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = " +
                          Chave + " order by CODIGOITEM"),
            (TLinhas{{"1", "000", "000001", "100.00", "0.05", "0.05", "8.80", "0.10", "null", "null"},
                     {"2", "200", "200034", "150.00", "0.03", "0.03", "5.28", "0.06", "0.0200", "3.5200"}}));
  EXPECT_EQ(Sessao.Linhas(
                "select BASEIBSCBS, VALORIBSUF, VALORIBSMUN, VALORIBS, VALORCBS from PEDIDOVENDA where PK = " + Chave),
            (TLinhas{{"250.00", "0.08", "0.08", "0.16", "14.08"}}));
  EXPECT_EQ(Sessao.Linhas(TotaisReforma), (TLinhas{{"250.00", "0.16", "0.00", "0.16", "1.44"}}));
}

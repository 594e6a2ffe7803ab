// The invoices of the batch invoicing of sales orders printed after the
// run, over the real form-printing module on the series' text layout: a
// form not pre-numbered prints exactly the generated invoices; a
// pre-numbered one of two item lines splits the order of three items and
// prints the split-off invoice after the generated ones.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Ferramentas.h"

#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesIni.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Relatorios.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/FaturamentoPedVenda.h"
#include "platform/data/Field.h"
#include "platform/os/IniFile.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/LayoutNumeroTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Series 61 numbering from 51 on text layout 40; orders 15 (three items of
// products 901, 902 and 903 at 10.00) and 22 (one item of 40.00) of customer
// 8 on operation 901, both open.
class FaturamentoPedVendaImpressao : public ::testing::Test {
protected:
  void SetUp() override {
    // Creates form configuration 40, which the series inserted next refers to, so it runs first.
    // It prints the invoice number, the text that the tests later look for in the print job.
    Sessao.Executa(LayoutNumeroTeste(40, 4, "N.CODIGONOTA"));
    // ULTIMONUMERO 51 is the number the first invoice takes, not the last one used: the tests
    // expect 51 and then 52.
    Sessao.Executa({
        "insert into TIPOIMPRESSORA (PK, CODIGO, NOME, FK_DRIVERIMPRESSORA, AVANCOESQUERDA)"
        " values (1, 1, 'epson lx-300', 1, 0)",
        "insert into SERIENOTA (PK, FK_EMPRESAS, CODSERIENOTA, DESCRICAO, FK_CONFIGURACAOFORMULARIOS, SEQUENCIAL,"
        " ULTIMONUMERO, ATIVO) values (61, 1, 61, 'SERIE 61', 40, 'S', 51, 'S')",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, APROVACAOPEDIDOVENDA) values (1, 1, 'S')"
        " matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, FK_EMPRESAS, CODIGO, NOME, CLIENTE) values (8, 1, 8, 'CLIENTE', 'S')",
        "insert into OPNOTAFISCAL (PK, FK_EMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO) values (901, 1, 901, 'VENDA', 'S')",
        "insert into NATUREZAFISCAL (PK, FATURAMENTO) values (901, 'S')",
        "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (901, 'UN')",
    });
    // Product and grade share one key, so an item can use 901, 902 or 903 directly as its
    // FK_GRADEPRODUTOS.
    for (const int P : {901, 902, 903}) {
      const std::string K = std::to_string(P);
      Sessao.Executa({"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (" + K + ", 'P" + K +
                          "', 'PRODUTO', 1)",
                      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (" + K + ", " + K + ", 'P" +
                          K + "')"});
    }
    // The key doubles as the order number. Each total must agree with the items inserted below: 3
    // × 10.00 = 30 for order 15 and 1 × 40.00 = 40 for order 22. Situation 2 keeps both orders
    // listed with the store's approval set to 'S'.
    for (const auto& [Pk, Total] : {std::tuple{15, "30"}, std::tuple{22, "40"}})
      Sessao.Executa({"insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
                      " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO, TOTALLIQUIDO, TOTALBRUTO, DESCONTOVALOR) values (" +
                      std::to_string(Pk) + ", 1, 8, 901, " + std::to_string(Pk) + ", 2, 'N', " + Total + ", " +
                      Total + ", 0)"});
    // Item keys are the order times 10 plus the position, so the third item of order 15 is 153.
    // Every quantity is 1, which lets one value serve as unit price, gross price and total.
    for (const auto& [Item, Pedido, Codigo, Produto, Valor] :
         std::vector<std::tuple<int, int, int, int, const char*>>{
             {151, 15, 1, 901, "10"}, {152, 15, 2, 902, "10"}, {153, 15, 3, 903, "10"}, {221, 22, 1, 901, "40"}})
      Sessao.Executa({"insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS,"
                      " FK_NATUREZAFISCAL, FK_UNIDADEMEDIDA, DESCRICAOPRODUTO, QUANTIDADE, VALORUNITARIO,"
                      " VALORUNITARIOBRUTO, VALORTOTAL, DESCONTOPROPORCIONAL) values (" + std::to_string(Item) + ", " +
                      std::to_string(Pedido) + ", " + std::to_string(Codigo) + ", " + std::to_string(Produto) +
                      ", 901, 901, 'PRODUTO', 1, " + Valor + ", " + Valor + ", " + Valor + ", 0)"});
    // Follows the SQL, so that the configuration row written above is the one in use when the
    // screen opens.
    RecarregaConfiguracaoLoja();
    // Sends the text queue to a file among the test's own queues, where Trabalho(1) reads the job
    // back. The name after the bar is that of the printer type inserted above, apart from case.
    TIniFile(KvAmbiente().CaminhoArquivoIni()).WriteString("FilasImpressao", "Texto", Amb.Filas / "fila|EPSON LX-300");
    GravaIniInteiro("Client", "SerieNota", 61);
  }
  // The station's series is kept in the ini file and not in the session's database, so it has to
  // be put back by hand. 0 means that no series is defined.
  void TearDown() override { GravaIniInteiro("Client", "SerieNota", 0); }
  // Both orders marked and invoiced, the Esperas wait windows run at once
  // and the print set-up confirmed; answers the keys the screen printed.
  std::string Fatura(int Esperas) {
    std::string Impressas;
    // Registered before the routine is opened, because the whole run happens inside this callback:
    // the routine comes back after F.Close(), and Impressas is filled by then.
    Amb.Driver.QuandoAbrir([&](TCustomForm& F) {
      auto& T = dynamic_cast<TFaturamentoPedVenda&>(F);
      TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(T, "DBGPedidos"));
      // Marking order decides the numbering: order 15 is marked first and gets invoice 51, then
      // order 22 gets 52.
      TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
      TDriverSemJanela::Pressiona(Teclas::VK_DOWN);
      TDriverSemJanela::Pressiona(Teclas::VK_SPACE);
      // One handler is queued for each wait window expected, before the key that makes them
      // appear. Firing the window's timer by hand starts its work without waiting for real time to
      // pass.
      for (int I = 0; I < Esperas; ++I)
        Amb.Driver.QuandoAbrir([this](TCustomForm& Espera) {
          TextosEspera.push_back(dynamic_cast<TLibAguardeProcessando&>(Espera).LblMsg->Caption());
          TDriverSemJanela::Procura<TTimer>(Espera, "Timer")->Dispara();
        });
      Amb.Configura();
      // The answer must be waiting before F12 (VK_F1 + 11) is pressed, as the confirmation is
      // asked while the key is being handled.
      Amb.Roteiro.Responde("Sim");
      TDriverSemJanela::Pressiona(Teclas::VK_F1 + 11);
      // Read before the form is closed, into a string that outlives it.
      Impressas = T.NotasImpressas();
      F.Close();
    });
    AbreRotinaNomeada("AbreFaturamentoPedVenda", nullptr, 0);
    return Impressas;
  }
  // Gives the invoices' keys in number order, each followed by a semicolon, the same form as
  // NotasImpressas(): keys 7 and 8 would give "7;8;". Numeros goes into the SQL as it stands, so
  // it must be a comma-separated list of numbers.
  std::string Chaves(const char* Numeros) {
    return Sessao.Valor(std::string("select list(PK || ';', '') from (select PK from NOTAFISCALSAIDA where CODIGONOTA"
                                    " in (") + Numeros + ") order by CODIGONOTA)");
  }

  TSessaoTelas Sessao;
  TAmbienteRelatorio Amb;
  std::vector<std::string> TextosEspera;  // the wait windows' texts
};

TEST_F(FaturamentoPedVendaImpressao, FormularioComumImprimeAsNotasGeradas) {
  const std::string Impressas = Fatura(1);
  EXPECT_EQ(Sessao.Linhas("select CODIGONOTA, TOTALNOTASAIDA from NOTAFISCALSAIDA order by CODIGONOTA"),
            (TLinhas{{"51", "30.00"}, {"52", "40.00"}}));
  EXPECT_EQ(Impressas, Chaves("51, 52"));
  // Both invoices come out in the first print job, in number order.
  EXPECT_EQ(NumerosImpressosTeste(Amb.Filas.Trabalho(1)), "51 52");
  EXPECT_EQ(TextosEspera, std::vector<std::string>{"Gerando Nota Fiscal."});
  // The confirmation is the one message of the run, so an error shown along the way would fail
  // here.
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{"Confirma o Faturamento do(s) Pedido(s) ?"});
}

// Two item lines: invoice 51 keeps order 15's first two items, its third
// goes to invoice 53, printed after 51 and 52.
TEST_F(FaturamentoPedVendaImpressao, FormularioPreNumeradoImprimeAsDesmembradasDepois) {
  Sessao.Executa({
      "update CONFIGURACAOFORMULARIOS set NFSPRENUMERADA = 'S' where PK = 40",
      "insert into LOOPFORMULARIOS (PK, FK_CONFIGURACAOFORMULARIOS, FK_TIPOLOOP, LINHAINICIAL, LINHAFINAL,"
      " QUANTIDADELINHAS) values (400, 40, 2, 20, 21, 2)",
      "insert into CAMPOSFORMULARIOSELECIONADOS (PK, FK_LOOPFORMULARIOS, FK_CAMPOSFORMULARIODISPONIVEIS, LINHA,"
      " COLUNA, TAMANHO, QUEBRALINHA, COMPACTADO, EXPANDIDO, NEGRITO, CAMPORODAPE, INTEIROS, DECIMAIS,"
      " SEPARADORMILHAR, OCORRENCIA, FK_AREALOOPIMPRIMIR, FK_FORMATOIMPRESSAOCAMPO) values (403, 400,"
      " (select D.PK from CAMPOSFORMULARIODISPONIVEIS D join TABELASDISPONIVEIS T on T.PK = D.FK_TABELASDISPONIVEIS"
      " where T.FK_FINALIDADEFORMULARIO = 4 and D.NOMEINTERNO = 'I.CODIGOPRODUTO'),"
      " 1, 2, 6, 'N', 'N', 'N', 'N', 'N', 0, 0, 'N', 1, 1, 1)",
  });
  // Two wait windows this time, one for generating the invoices and one for splitting them.
  const std::string Impressas = Fatura(2);
  // The split-off invoice is 53 and not 52 because the split runs after both orders have been
  // invoiced, when 52 already belongs to order 22.
  EXPECT_EQ(Sessao.Linhas("select N.CODIGONOTA, I.CODIGOPRODUTO, I.VALORTOTAL from NOTAFISCALSAIDA N"
                          " join ITENSNOTAFISCALSAIDA I on I.FK_NOTAFISCALSAIDA = N.PK order by N.CODIGONOTA, I.CODITEM"),
            (TLinhas{{"51", "P901", "10.00"}, {"51", "P902", "10.00"}, {"52", "P901", "40.00"}, {"53", "P903", "10.00"}}));
  // Joined from two lists to mirror the expected order: generated invoices first, then the
  // split-off one.
  EXPECT_EQ(Impressas, Chaves("51, 52") + Chaves("53"));
  // The split-off invoice shares the print job of the other two.
  EXPECT_EQ(NumerosImpressosTeste(Amb.Filas.Trabalho(1)), "51 52 53");
  EXPECT_EQ(TextosEspera, (std::vector<std::string>{"Gerando Nota Fiscal.", "Quebrando Nota Fiscal de Saida."}));
  EXPECT_EQ(Amb.Mensagens(), std::vector<std::string>{"Confirma o Faturamento do(s) Pedido(s) ?"});
}

}  // namespace

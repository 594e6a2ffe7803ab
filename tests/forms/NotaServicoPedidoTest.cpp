// The service invoice made from sales orders on the service invoice form,
// headless over a real database and driven by clicks and keys: "Gera Nota",
// "Pedido de Venda", the customer's two orders marked in the order
// selection, the new invoice holding their items with their delivery rows,
// their sellers and the installments of their plans, saved and read back;
// one order keeping its discount's percentage; the items' nature message
// once; a client above his credit, or two items for an RPS of one, refused
// with the new invoice cancelled.
#include "forms/servicos/CadNotaFiscalServico.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPedidoServico = TDriverSemJanela;

// Company 1 with its service series 40 (model 999, with its print form) and
// operation 22 of services without retentions (ISS 2 % not withheld), of
// receivables billed by the invoice; the company client 10 paying on any
// weekday; the commissionable services S1 and S2 of nature 5.933 (billing,
// receivables); sellers 7 (5 %) and 8 (3 %).
// Order 101 (key 41): S1, 1 × 600.00, seller 7, plan 300.00 at 30 days and
// 300.00 at 60. Order 205 (key 42): S2, 2 × 200.00 with a discount of 10.00,
// seller 8, plan 200.00 at 30 days and 190.00 at 60.
class NotaServicoPedido : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'RPS', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO, SEQUENCIAL) values (40, 7, 'RPS', 1,"
        " (select PK from MODELODOCUMENTOFISCAL where CODIGO = '999'), 1, 'S', 'S')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, INCORPORANOTOTAL,"
        " GERAFINANCEIRO) values (70, 1, '5.933', 'SERVICO', 'S', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, PERCENTUALISS, RETEMISS, FK_SITUACAOTRIBUTARIAISS, GERAFINANCEIRO,"
        " SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL,"
        " FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL, FK_NATUREZAZFM)"
        " values (22, 22, 'SERVICOS', 'S', 2, 1, 1, 2, 'N', 1, 'S', 'C', 70, 70, 70, 70, 70, 70, 70)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES)"
        " values (10, 10, 'ENGENHARIA', 'S', 1, 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS, PAGA2A, PAGA3A, PAGA4A, PAGA5A,"
        " PAGA6A) values (10, 10, 'N', 'N', 'S', 'S', 'S', 'S', 'S')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO,"
        " CALCULACOMISSAO) values (51, 1, 1, 'S1', 'MONTAGEM', 10, 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (51, 51, 'S1', 'MONTAGEM', 'MONTAGEM', 'S')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO,"
        " CALCULACOMISSAO) values (52, 1, 1, 'S2', 'MANUTENCAO', 10, 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (52, 52, 'S2', 'MANUTENCAO', 'MANUTENCAO', 'S')",
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS, PERCENTUALCOMISSAO)"
        " values (7, 7, 'ANA', 'S', 1, 5)",
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS, PERCENTUALCOMISSAO)"
        " values (8, 8, 'BRUNO', 'S', 1, 3)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
        " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO, MENSAGEM, FK_TIPOCALCULOICMS)"
        " values (41, 1, 10, 22, 101, 2, 'N', 'OBRA A', 1)",
        "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
        " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO, MENSAGEM, FK_TIPOCALCULOICMS, DESCONTOVALOR)"
        " values (42, 1, 10, 22, 205, 2, 'N', 'OBRA B', 1, 10)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
        " QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
        " values (411, 41, 1, 51, 70, 1, 600, 600, 'MONTAGEM')",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
        " QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO, DESCONTOPROPORCIONAL)"
        " values (421, 42, 1, 52, 70, 2, 200, 200, 'MANUTENCAO', 10)",
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, PERCENTUALCOMISSAO) values (1, 41, 7, 5)",
        "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, PERCENTUALCOMISSAO,"
        " BASECOMISSAO, VALORCOMISSAO) values (1, 1, 411, 5, 600, 30)",
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, PERCENTUALCOMISSAO) values (2, 42, 8, 3)",
        "insert into ITENSVENDEDORPEDIDO (PK, FK_VENDEDORPEDIDOVENDA, FK_ITENSPEDIDOVENDA, PERCENTUALCOMISSAO,"
        " BASECOMISSAO, VALORCOMISSAO) values (2, 2, 421, 3, 390, 11.70)",
        "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, NUMEROPARCELAS, FK_TIPOPAGAMENTORECEBIMENTO)"
        " values (1, 41, 2, 6)",
        "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
        " FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, 1, 30, 300, 6)",
        "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
        " FK_TIPOPAGAMENTORECEBIMENTO) values (2, 1, 2, 60, 300, 6)",
        "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA, NUMEROPARCELAS, FK_TIPOPAGAMENTORECEBIMENTO)"
        " values (2, 42, 2, 6)",
        "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
        " FK_TIPOPAGAMENTORECEBIMENTO) values (3, 2, 1, 30, 200, 6)",
        "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
        " FK_TIPOPAGAMENTORECEBIMENTO) values (4, 2, 2, 60, 190, 6)",
        "update CONFIGURACAOFATURAMENTO set REPASSAMENSAGEMPEDIDONOTA = 'S' where FK_EMPRESAS = 1",
        "update CONFIGURACAOLOJA set FK_SERIENOTASERVICO = 40, FK_OPNOTAFISCALSERVICO = 22,"
        " FK_TIPOCALCULOICMSDEFAULT = 1, EDITAQUANTIDADEITEM = 'S', FINANCEIROPELOPEDIDO = 'N',"
        " VARIOSVENDEDORESNOTAPEDIDO = 'S', SAIDADIFERENTEPEDIDO = 'S' where FK_EMPRESAS = 1",
    });
    RecarregaConfiguracaoLoja();
    GravaFiltroEmpresa("FiltroNFServico", "iUltimosDias", 0);
    GravaFiltroEmpresa("FiltroNFServico", "iPkSerieNF", 0);
  }
  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Texto) {
    DriverPedidoServico::Clica(*Combo.Edit());
    DriverPedidoServico::Digita(Texto);
    DriverPedidoServico::Pressiona(Teclas::VK_TAB);
  }
  void Aguarda() {
    Janelas.QuandoAbrir([](TCustomForm& F) { DriverPedidoServico::Procura<TTimer>(F, "Timer")->Dispara(); });
  }
  // The form open; "Gera Nota", "Pedido de Venda" and the customer's orders
  // marked (or the one order typed) and confirmed; Confere run on the new
  // invoice, which is then saved.
  void NotaDosPedidos(const std::function<void(TCadNotaFiscalServico&)>& Confere, const char* Pedido = nullptr) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& T = dynamic_cast<TCadNotaFiscalServico&>(F);
      Janelas.QuandoAbrir([&](TCustomForm& G) {
        auto& Gera = dynamic_cast<TGeraNotaSaidaPedido&>(G);
        if (Pedido) {
          Aguarda();
          Digita(*Gera.DBLCBPedidoVenda, Pedido);
        } else {
          Digita(*Gera.DbLCBOperacaoNota, "22");
          Digita(*Gera.DBLCBEntidade, "10");
          Aguarda();
          DriverPedidoServico::Clica(*Gera.BtnPesquisa);
          DriverPedidoServico::Clica(*Gera.BtnMarcaTodosPedidos);
        }
        DriverPedidoServico::Clica(*Gera.BtnConfirma);
      });
      DriverPedidoServico::Clica(*DriverPedidoServico::Procura<TControl>(T, "BtnGeraNota"));
      ASSERT_TRUE(DriverPedidoServico::EscolheMenu(T, "imPedidoVenda"));
      Confere(T);
      if (T.Barra().Modo() == 1) {
        const size_t Antes = Roteiro.Textos().size();
        DriverPedidoServico::Clica(*T.Barra().BotaoGrava());
        const std::vector<std::string> Textos = Roteiro.Textos();
        EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<std::ptrdiff_t>(Antes), Textos.end()),
                  std::vector<std::string>{});
        // Saved, the batch inclusion starts the next invoice, with no order.
        EXPECT_EQ(T.Barra().Modo(), 1);
        EXPECT_FALSE(T.NotaGeradaDePedido);
      }
      if (T.Barra().Modo() != 0) {
        Roteiro.Responde("Sim");
        DriverPedidoServico::Clica(*T.Barra().BotaoCancela());
      }
      F.Close();
    });
    AbreCadNotaFiscalServico(nullptr, 0);
    EXPECT_TRUE(Abriu);
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The new invoice: both orders' numbers and messages, their discounts summed
// (10.00, no percentage); S1 600.00 and S2 400.00 each with its delivery
// row, the discount shared 6.00 and 4.00 by their values; total 1,000.00 -
// 10.00 = 990.00 (the ISS of 20.00 not withheld). Sellers: ANA 5 % of
// 600.00 - 6.00 = 594.00 is 29.70, BRUNO 3 % of 400.00 - 4.00 = 396.00 is
// 11.88. The plans' installments of the same number summed: 500.00 at 30
// days and 490.00 at 60, which make the 990.00 financed. Saved: both orders
// invoiced, the title and its installments, the sellers and the order links.
TEST_F(NotaServicoPedido, DoisPedidosNaNotaDeServico) {
  int Pk = 0;
  NotaDosPedidos([&](TCadNotaFiscalServico& T) {
    ASSERT_EQ(T.Barra().Modo(), 1) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
    TKvClientDataSet& N = T.DataSet();
    Pk = N.Pk();
    EXPECT_EQ(N.FieldByName("FK_OPNOTAFISCAL").AsInteger(), 22);
    EXPECT_EQ(N.FieldByName("FK_ENTIDADES").AsInteger(), 10);
    EXPECT_EQ(N.FieldByName("PEDIDOSVENDA").AsString(), "101/205");
    EXPECT_EQ(N.FieldByName("MENSAGEMFISCAL").AsString(), "OBRA A\r\nOBRA B");
    EXPECT_EQ(N.FieldByName("PERCPRIMEIRODESCONT").AsBCD(), TDecimal());
    EXPECT_EQ(N.FieldByName("VALORPRIMEIRODESC").AsBCD(), TDecimal::DeTexto("10.00"));
    EXPECT_EQ(N.FieldByName("VALORSERVICO").AsBCD(), TDecimal::DeTexto("1000.00"));
    EXPECT_EQ(N.FieldByName("VALORISS").AsBCD(), TDecimal::DeTexto("20.00"));
    EXPECT_EQ(N.FieldByName("TOTALNOTASAIDA").AsBCD(), TDecimal::DeTexto("990.00"));
    std::vector<std::string> Itens;
    TKvClientDataSet& I = T.cdsItensNotaFiscalSaida();
    for (I.First(); !I.Eof(); I.Next()) {
      std::string L = I.FieldByName("CODIGOPRODUTO").AsString() + " " + I.FieldByName("QUANTIDADEITEM").AsString() +
                      " " + I.FieldByName("VALORTOTAL").AsString() + " " +
                      I.FieldByName("DESCONTOPROPORCIONAL").AsString() + " |";
      for (T.cdsEntregaPedido.First(); !T.cdsEntregaPedido.Eof(); T.cdsEntregaPedido.Next())
        L += " " + T.cdsEntregaPedido.FieldByName("FK_ITENSPEDIDOVENDA").AsString() + ":" +
             T.cdsEntregaPedido.FieldByName("QUANTIDADEENTREGUE").AsString();
      Itens.push_back(L);
    }
    EXPECT_EQ(Itens, (std::vector<std::string>{"S1 1 600 6 | 411:1", "S2 2 400 4 | 421:2"}));
    std::vector<std::string> Vendedores;
    TKvClientDataSet& V = T.VendedoresNota.Vendedores();
    for (V.First(); !V.Eof(); V.Next())
      Vendedores.push_back(V.FieldByName("FK_VENDEDOR").AsString() + " " + V.FieldByName("BASECOMISSAO").AsBCD().ParaTexto() +
                           " " + V.FieldByName("VALORCOMISSAO").AsBCD().ParaTexto());
    EXPECT_EQ(Vendedores, (std::vector<std::string>{"7 594.00 29.70", "8 396.00 11.88"}));
    TKvClientDataSet& P = T.cdsParcelasReceber();
    const double Emissao = N.FieldByName("DATAEMISSAO").AsDateTime();
    std::vector<std::string> Parcelas;
    for (P.First(); !P.Eof(); P.Next()) {
      const double Dias = P.FieldByName("DATAVENCIMENTO").AsDateTime() - Emissao;
      Parcelas.push_back(P.FieldByName("NUMERODAPARCELA").AsString() + " " +
                         P.FieldByName("VALORPARCELA").AsBCD().ParaTexto() + " " +
                         (Dias >= 30 && Dias < 33   ? "30"
                          : Dias >= 60 && Dias < 63 ? "60"
                                                    : std::to_string(Dias)));
    }
    EXPECT_EQ(Parcelas, (std::vector<std::string>{"1 500.00 30", "2 490.00 60"}));
    EXPECT_EQ(T.cdsNotasPedidoVenda.RecordCount(), 2);
  });
  ASSERT_NE(Pk, 0);
  const std::string Nota = std::to_string(Pk);
  EXPECT_EQ(Sessao.Linhas("select NOTASERVICO, TOTALNOTASAIDA from NOTAFISCALSAIDA where PK = " + Nota),
            (TLinhas{{"S", "990.00"}}));
  EXPECT_EQ(Sessao.Linhas("select P.NUMERODAPARCELA, P.VALORPARCELA from PARCPAGARRECEBER P join TITULOPAGARRECEBER T"
                          " on T.PK = P.FK_TITULOPAGARRECEBER where T.FK_NOTAFISCALSAIDA = " +
                          Nota + " order by P.NUMERODAPARCELA"),
            (TLinhas{{"1", "500.00"}, {"2", "490.00"}}));
  EXPECT_EQ(
      Sessao.Linhas("select V.FK_VENDEDOR, V.BASECOMISSAO, V.VALORCOMISSAO, count(I.PK) from VENDEDORNOTAFISCAL V"
                    " left join ITENSVENDEDORNOTA I on I.FK_VENDEDORNOTAFISCAL = V.PK where V.FK_NOTAFISCALSAIDA = " +
                    Nota + " group by 1, 2, 3 order by 1"),
      (TLinhas{{"7", "594.00", "29.70", "1"}, {"8", "396.00", "11.88", "1"}}));
  EXPECT_EQ(Sessao.Linhas("select FK_PEDIDOVENDA from NOTASPEDIDOVENDA where FK_NOTAFISCALSAIDA = " + Nota +
                          " order by 1"),
            (TLinhas{{"41"}, {"42"}}));
  EXPECT_EQ(Sessao.Linhas("select PK, FK_SITUACAOPEDIDO from PEDIDOVENDA order by PK"),
            (TLinhas{{"41", "5"}, {"42", "5"}}));
}

// The new invoice refused with its message and cancelled without asking;
// nothing saved, the orders still open: a client of 500.00 of credit, the
// store blocking invoices above it, for the orders' 990.00; an RPS of a
// company of municipality 3505708, which takes one item, for their two.
TEST_F(NotaServicoPedido, NotaRecusadaCancelada) {
  const struct {
    const char* Caso;
    std::vector<std::string> Ajustes;
    const char* Mensagem;
  } Casos[] = {
      {"crédito",
       {"update CONFIGURACAOLOJA set BLOQUEIANOTASEMLIMITECREDITO = 'S' where FK_EMPRESAS = 1",
        "update ENTIDADES set LIMITECREDITO = 500 where PK = 10"},
       "O Limite de Crédito Disponível para Venda é menor que o Total da Venda.\r\nTotal disponível:           500,00"},
      {"um item", {"update EMPRESAS set CODIGOMUNICIPIO = 3505708 where PK = 1"}, "Apenas um item permitido."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa(C.Ajustes);
    RecarregaConfiguracaoLoja();
    size_t Antes = Roteiro.Textos().size(), Vistas = 0;
    NotaDosPedidos([&](TCadNotaFiscalServico& T) {
      EXPECT_EQ(T.Barra().Modo(), 0);
      const std::vector<std::string> Textos = Roteiro.Textos();
      ASSERT_GT(Textos.size(), Antes);
      EXPECT_EQ(Textos.back(), C.Mensagem);
      for (size_t K = Antes; K < Textos.size(); ++K) EXPECT_NE(Textos[K], "Deseja Cancelar a Operação ?");
      Vistas = Textos.size();
    });
    EXPECT_EQ(Roteiro.Textos().size(), Vistas);
    EXPECT_EQ(Sessao.Valor("select count(*) from NOTAFISCALSAIDA"), "0");
    EXPECT_EQ(Sessao.Linhas("select PK, FK_SITUACAOPEDIDO from PEDIDOVENDA order by PK"),
              (TLinhas{{"41", "2"}, {"42", "2"}}));
    Sessao.Executa({"update CONFIGURACAOLOJA set BLOQUEIANOTASEMLIMITECREDITO = 'N' where FK_EMPRESAS = 1",
                    "update EMPRESAS set CODIGOMUNICIPIO = null where PK = 1"});
  }
}

// Order 205 alone, its discount of 2.5 % (10.00 of 400.00): the invoice
// keeps the percentage and its value, 400.00 - 10.00 = 390.00.
TEST_F(NotaServicoPedido, UmPedidoComSeuPercentualDeDesconto) {
  Sessao.Executa({"update PEDIDOVENDA set DESCONTOPERCENTUAL = 2.5 where PK = 42"});
  NotaDosPedidos(
      [&](TCadNotaFiscalServico& T) {
        ASSERT_EQ(T.Barra().Modo(), 1) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
        TKvClientDataSet& N = T.DataSet();
        EXPECT_EQ(N.FieldByName("PEDIDOSVENDA").AsString(), "205");
        EXPECT_EQ(N.FieldByName("PERCPRIMEIRODESCONT").AsBCD(), TDecimal::DeTexto("2.5"));
        EXPECT_EQ(N.FieldByName("VALORPRIMEIRODESC").AsBCD(), TDecimal::DeTexto("10.00"));
        EXPECT_EQ(N.FieldByName("TOTALNOTASAIDA").AsBCD(), TDecimal::DeTexto("390.00"));
        EXPECT_EQ(T.cdsItensNotaFiscalSaida().RecordCount(), 1);
      },
      "205");
  EXPECT_EQ(Sessao.Linhas("select PK, FK_SITUACAOPEDIDO from PEDIDOVENDA order by PK"),
            (TLinhas{{"41", "2"}, {"42", "5"}}));
}

// The nature of both items with its standard fiscal message: the message
// follows the orders' ones once, however many items reach it.
TEST_F(NotaServicoPedido, MensagemDaNaturezaUmaVez) {
  Sessao.Executa({"insert into MENSAGEMPADRAO (PK, FK_GRUPOEMPRESAS, FK_TIPOMENSAGEM, CODIGOMENSAGEM, DESCRICAO,"
                  " DESCRICAOREDUZIDA) values (90, 1, 1, 9, 'ISS DEVIDO NO MUNICIPIO DO PRESTADOR', 'ISS')",
                  "update NATUREZAFISCAL set FK_MENSAGEMPADRAO = 90 where PK = 70"});
  NotaDosPedidos([&](TCadNotaFiscalServico& T) {
    ASSERT_EQ(T.Barra().Modo(), 1) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
    EXPECT_EQ(T.cdsItensNotaFiscalSaida().RecordCount(), 2);
    EXPECT_EQ(T.DataSet().FieldByName("MENSAGEMFISCAL").AsString(),
              "OBRA A\r\nOBRA B\r\nISS DEVIDO NO MUNICIPIO DO PRESTADOR");
  });
}

}  // namespace

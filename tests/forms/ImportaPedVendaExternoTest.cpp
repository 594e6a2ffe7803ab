// "Importa Pedido de Venda Externo" driven headless on a real database: the
// file chosen and confirmed, the order reviewed and saved with its new
// customer in one transaction; the same file refused afterwards; an item of
// no product struck through and refused at saving; the item taxes, service
// withholdings, commissions and installments as the order's rules give them.
// The files are built from the layouts' columns; the CNPJ is one of
// python-stdnum's valid examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Repeticao.h"
#include "forms/vendas/DefinePagtoPedidoVenda.h"
#include "forms/vendas/ImportaPedVendaExterno.h"
#include "forms/vendas/TributacaoIcmsIpi.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "regras/vendas/ArquivoVendaExterna.h"
#include "regras/vendas/ParcelasPedido.h"
#include "regras/vendas/TotaisPedido.h"
#include "tests/forms/ArquivoVendaExternaTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace ImportaPedVendaExternoTeste {

namespace VE = VendaExterna;

using ArquivoVendaExternaTeste::TItemTeste;

std::string Arquivo(const std::vector<TItemTeste>& Itens, const std::string& Condicao = "7") {
  return ArquivoVendaExternaTeste::ArquivoVendaExterna("PED", Itens, Condicao);
}

// Operation 20 with IPI and a payment plan, nature 5 counted in the totals,
// product 001 (IPI 10 %, barcode 7890000000017), service 900, seller 26 at
// 5 % and condition 7 of two installments; a store where quantities and
// prices may be typed.
class ImportaPedVendaExterno : public ArquivoVendaExternaTeste::TImportacaoTeste<TImportaPedVendaExterno> {
protected:
  ImportaPedVendaExterno() : TImportacaoTeste(AbreImportaPedVendaExterno, "pedido-externo-") {}
  void SetUp() override {
    Sessao.Executa({
        "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, PERCENTUALCOMISSAO, FK_GRUPOEMPRESAS)"
        " values (26, 26, 'EXTERNO', 'S', 5, 1)",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, FATURAMENTO, GERAFINANCEIRO,"
        " FK_GRUPOEMPRESAS) values (5, '5102', 'VENDA', 'S', 'S', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, CALCULAICMS, CALCULAIPI, CALCULAICMSSUBSTTRIB,"
        " GERAFINANCEIRO, DEFINEPARCELAMENTOPEDIDO, PERCENTUALISS, PERCENTUALIR, FK_FINALIDADEEMISSAONF,"
        " FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL, FK_GRUPOEMPRESAS)"
        " values (20, 20, 'VENDA', 'S', 'N', 'S', 'N', 'S', 'S', 5, 1.5, 1, 5, 5, 1)",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, FK_SITUACAOTRIBUTARIAIPI,"
        " ALIQUOTAIPI, FK_EMPRESAS, FK_GRUPOEMPRESAS) values (1, '001', 'PARAFUSO', 'S', 1, 1, 10, 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, CODIGOBARRA, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (1, 1, '001', '7890000000017', 'PARAFUSO', 'PARAFUSO', 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
        " values (2, '900', 'MONTAGEM', 'S', 10, 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (2, 2, '900', 'MONTAGEM', 'MONTAGEM', 'S')",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, PARCELAMENTO, UTILIZATITULOSRECEBER,"
        " FK_GRUPOEMPRESAS) values (7, 7, '30/60', 2, '30-50;60-50', 'S', 1)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_OPNOTAFISCALORCAMENTO, FK_TIPOCALCULOICMSDEFAULT,"
        " FRETESEGURODESPACESSBASEIPI, EDITAQUANTIDADEITEM, EDITAVALORUNITARIOITEM) values (1, 1, 20, 1, 'N', 'S', 'S')"
        " matching (FK_EMPRESAS)",
    });
    RecarregaConfiguracaoLoja();
  }
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // Operation 20 with ICMS and ST; product 004 (NCM 27101932, 18 %, CST 10, margin 40).
  void OleoComST() {
    Sessao.Executa({
        "update OPNOTAFISCAL set CALCULAICMS = 'S', CALCULAICMSSUBSTTRIB = 'S' where PK = 20",
        "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (4, '27101932', 'OLEOS')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_TIPOPRODUTO, ALIQUOTAICMS,"
        " FK_SITUACAOTRIBUTARIAICMS, MARGEMSUBSTRIBUTARIA, FK_CLASSIFICACAOFISCALIPI, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
        " values (4, '004', 'OLEO', 'S', 1, 18, 2, 40, 4, 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (4, 4, '004', 'OLEO', 'OLEO', 'S')",
    });
  }
};

}  // namespace ImportaPedVendaExternoTeste

using ImportaPedVendaExternoTeste::Arquivo;
using ImportaPedVendaExternoTeste::ImportaPedVendaExterno;
using ArquivoVendaExternaTeste::TItemTeste;

// Two units of 001 typed by its code and one by its barcode, each at 100,00
// with IPI at 10 %; the customer new, saved with the order; the file again
// refused as already imported.
TEST_F(ImportaPedVendaExterno, GravaClienteEPedidoERecusaOMesmoArquivo) {
  Escreve(Arquivo({{"001", "2", "100,00"}, {"7890000000017", "1", "100.00"}}));
  const int Chave = NaTela([&](TImportaPedVendaExterno& Tela) {
    EXPECT_TRUE(Tela.PnlDados->Enabled()) << ::testing::PrintToString(Roteiro.Textos());
    TKvClientDataSet& I = Tela.Pedido.cdsItensPedidoVenda;
    EXPECT_EQ(I.RecordCount(), 2);
    EXPECT_EQ(I.FieldByName("FK_GRADEPRODUTOS").AsInteger(), 1);
    EXPECT_EQ(I.FieldByName("CODIGOPRODUTO").AsString(), "001");
    TDriverSemJanela::Clica(*Tela.BtnGrava);
  });
  EXPECT_NE(Chave, 0) << ::testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(Linhas("select E.NOME, E.PESSOAJURIDICA, P.CODIGOPEDIDOVENDEDOR, P.NUMEROPEDIDOCLIENTE, P.FK_SITUACAOPEDIDO,"
                   " P.FK_OPNOTAFISCAL, P.TOTALBRUTO, P.TOTALIPI, P.TOTALLIQUIDO from PEDIDOVENDA P"
                   " join ENTIDADES E on E.PK = P.FK_ENTIDADES where P.PK = " + std::to_string(Chave)),
            (TLinhas{{"Comércio de Peças São João Ltda", "S", "42", "OC-9", "1", "20", "300.00", "30.00", "330.00"}}));
  EXPECT_EQ(Sessao.Valor("select OBSERVACAO from PEDIDOVENDA where PK = " + std::to_string(Chave)), "AB\r\nCD");
  EXPECT_EQ(Linhas("select CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIO, VALORTOTAL, VALORIPI"
                   " from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = " + std::to_string(Chave) + " order by CODIGOITEM"),
            (TLinhas{{"1", "1", "2.000000", "100.000000", "200.00", "20.00"},
                     {"2", "1", "1.000000", "100.000000", "100.00", "10.00"}}));
  EXPECT_EQ(Linhas("select FK_VENDEDOR, EXTERNO, PERCENTUALCOMISSAO, BASECOMISSAO, VALORCOMISSAO"
                   " from VENDEDORPEDIDOVENDA where FK_PEDIDOVENDA = " + std::to_string(Chave)),
            (TLinhas{{"26", "S", "5.0000", "300.00", "15.00"}}));
  EXPECT_EQ(Sessao.Valor("select count(*) from ITENSVENDEDORPEDIDO IV join VENDEDORPEDIDOVENDA V"
                         " on V.PK = IV.FK_VENDEDORPEDIDOVENDA where V.FK_PEDIDOVENDA = " + std::to_string(Chave) +
                         " and IV.FK_ITENSPEDIDOVENDA is not null"),
            "2");
  EXPECT_EQ(Linhas("select P.NUMEROPARCELA, P.QTDEDIASPARCELA, P.VALOR from DEFINICAOPARCELASPEDIDO P"
                   " join DEFINICAOTITULOPEDIDO T on T.PK = P.FK_DEFINICAOTITULOPEDIDO where T.FK_PEDIDOVENDA = " +
                   std::to_string(Chave) + " order by P.NUMEROPARCELA"),
            (TLinhas{{"1", "30", "165.00"}, {"2", "60", "165.00"}}));
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADESTELEFONE T join ENTIDADES E on E.PK = T.FK_ENTIDADES"
                         " where E.CNPJ = '16.727.230/0001-97'"),
            "1");

  const std::string Pedidos = Sessao.Valor("select count(*) from PEDIDOVENDA");
  EXPECT_EQ(NaTela([&](TImportaPedVendaExterno& Tela) { EXPECT_FALSE(Tela.PnlDados->Enabled()); }), 0);
  EXPECT_EQ(Roteiro.Textos().back(), "Pedido já Importado.");
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOVENDA"), Pedidos);
}

// A code that matches nothing: the item is kept without a product, its row
// struck through, and the save refused with nothing written.
TEST_F(ImportaPedVendaExterno, ProdutoNaoDeterminadoRecusaAGravacao) {
  Escreve(Arquivo({{"001", "1", "10"}, {"NENHUM", "1", "10"}}));
  const std::string Entidades = Sessao.Valor("select count(*) from ENTIDADES");
  EXPECT_EQ(NaTela([&](TImportaPedVendaExterno& Tela) {
              TKvClientDataSet& I = Tela.Pedido.cdsItensPedidoVenda;
              I.Last();
              EXPECT_EQ(I.FieldByName("FK_GRADEPRODUTOS").AsInteger(), 0);
              bool Risca = false;
              Tela.DBGItens->OnRiscaLinha(Tela.DBGItens, Risca);
              EXPECT_TRUE(Risca);
              TDriverSemJanela::Clica(*Tela.BtnGrava);
              EXPECT_EQ(Roteiro.Textos().back(), "Produto não determinado.");
              TDriverSemJanela::Clica(*Tela.BtnCancela);
            }),
            0);
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADES"), Entidades);
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOVENDA"), "0");
}

// Product 001 of full taxation (CST 000, 000001): on 10/03/2026 two units of
// 100,00 give the base 200,00, the state's IBS 0,1 % = 0,20, the town's 0,00
// and the CBS 0,9 % = 1,80 on the item and the order; dated in 2027 without
// a CBS rate the save stops with the message and writes nothing.
TEST_F(ImportaPedVendaExterno, TributosDaReformaComoCalculadosAMao) {
  Sessao.Executa({"update EMPRESAS set SIMPLESNACIONAL = 'N' where PK = 1",
                  "update PRODUTOS set CSTIBSCBS = '000', CCLASSTRIB = '000001' where PK = 1"});
  RecarregaConfiguracaoLoja();
  const auto Importa = [&](const std::string& Data) {
    Escreve(ArquivoVendaExternaTeste::ArquivoVendaExterna("PED", {{"001", "2", "100,00"}}, "7", "", "001A", Data));
    return NaTela([&](TImportaPedVendaExterno& Tela) {
      TDriverSemJanela::Clica(*Tela.BtnGrava);
      if (Tela.PnlDados->Enabled()) TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  };
  EXPECT_EQ(Importa("10/03/2027"), 0);
  EXPECT_EQ(Roteiro.Textos().back(), "Não há alíquota da CBS cadastrada para o ano de 2027.");
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOVENDA"), "0");
  const int Chave = Importa("10/03/2026");
  ASSERT_NE(Chave, 0) << ::testing::PrintToString(Roteiro.Textos());
  const std::string Pedido = std::to_string(Chave);
  EXPECT_EQ(Linhas("select CSTIBSCBS, CCLASSTRIB, BASEIBSCBS, VALORIBSUF, VALORIBSMUN, VALORIBS, VALORCBS"
                   " from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = " +
                   Pedido),
            (TLinhas{{"000", "000001", "200.00", "0.20", "0.00", "0.20", "1.80"}}));
  EXPECT_EQ(
      Linhas("select BASEIBSCBS, VALORIBSUF, VALORIBSMUN, VALORIBS, VALORCBS from PEDIDOVENDA where PK = " + Pedido),
      (TLinhas{{"200.00", "0.20", "0.00", "0.20", "1.80"}}));
}

// Services to a legal person: the service counts in ValorServico with no
// unit from its product and no taxes of its own; ISS, IR and PIS, COFINS and
// CSLL by the operation's rates through the order form's retention routine
// (no services floor for an issue after 22/06/2015, IR or the three nothing
// at 10,00 or less); a condition 0 leaves no payment definition.
TEST_F(ImportaPedVendaExterno, ServicoNaoTributadoERetencoes) {
  Sessao.Executa({"insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, FK_GRUPOEMPRESAS) values (3, 'HR', 'HORA', 1)",
                  "update PRODUTOS set FK_UNIDADESAIDA = 3 where PK = 2",
                  "update OPNOTAFISCAL set PERCENTUALPIS = 0.65, PERCENTUALCOFINS = 3, PERCENTUALCSLL = 1 where PK = 20"});
  const struct {
    const char* Texto;
    double Valor, Iss, Ir, Pis, Cofins, Csll;
  } Casos[] = {{"1000,00", 1000, 50, 15, 6.5, 30, 10}, {"600,00", 600, 30, 0, 3.9, 18, 6}, {"200,00", 200, 10, 0, 0, 0, 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Texto);
    Escreve(Arquivo({{"900", "1", C.Texto}}, "0"));
    NaTela([&](TImportaPedVendaExterno& Tela) {
      TKvClientDataSet& P = Tela.Pedido.cdsPedidoVenda;
      TKvClientDataSet& I = Tela.Pedido.cdsItensPedidoVenda;
      EXPECT_EQ(I.FieldByName("FK_UNIDADEMEDIDA").AsInteger(), 0);
      EXPECT_EQ(I.FieldByName("VALORIPI").AsFloat(), 0);
      EXPECT_EQ(P.FieldByName("TOTALBRUTO").AsFloat(), 0);
      EXPECT_DOUBLE_EQ(P.FieldByName("VALORSERVICO").AsFloat(), C.Valor);
      const auto Dec = [](double V) { return TDecimal::DeDuplo(V, 2); };
      const RegrasPedidoVenda::TRetencoesServico Forma = RegrasPedidoVenda::RetencoesServico(
          Dec(C.Valor), true, {.Iss = Dec(5), .Ir = Dec(1.5), .Pis = Dec(0.65), .Cofins = Dec(3), .Csll = Dec(1)},
          P.FieldByName("DATAEMISSAO").AsDateTime(), {});
      const struct {
        const char* Campo;
        double Valor;
        TDecimal DaForma;
      } Valores[] = {{"VALORISS", C.Iss, Forma.Iss},        {"VALORIR", C.Ir, Forma.Ir},
                     {"VALORPIS", C.Pis, Forma.Pis},        {"VALORCOFINS", C.Cofins, Forma.Cofins},
                     {"VALORCSLL", C.Csll, Forma.Csll},
                     {"VALOROUTROSIMPSERV", C.Pis + C.Cofins + C.Csll, Forma.OutrosImpServ}};
      for (const auto& V : Valores) {
        EXPECT_DOUBLE_EQ(P.FieldByName(V.Campo).AsFloat(), V.Valor) << V.Campo;
        EXPECT_EQ(P.FieldByName(V.Campo).AsBCD(), V.DaForma) << V.Campo;
      }
      EXPECT_TRUE(Tela.Pedido.cdsDefTituloPedido.IsEmpty());
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// The order screen reads only an order's file of at least three lines: a
// quotation's or one of two lines is refused with nothing read; one of
// three lines gives an order without items.
TEST_F(ImportaPedVendaExterno, ArquivosRecusadosOuSemItens) {
  const std::string Tres = Arquivo({});
  const struct {
    std::string Texto;
    const char* Mensagem;  // nullptr: read
  } Casos[] = {
      {ArquivoVendaExternaTeste::ArquivoVendaExterna("ORC", {{"001", "1", "10"}}),
       "Arquivo não formatado como pedido de venda."},
      {Tres.substr(0, Tres.find("\r\n", Tres.find("\r\n") + 2) + 2),
       "Arquivo incompleto: são necessárias as linhas da empresa, do cliente e do documento."},
      {Tres, nullptr},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem ? C.Mensagem : "lido");
    Escreve(C.Texto);
    const size_t Antes = Roteiro.Textos().size();
    NaTela([&](TImportaPedVendaExterno& Tela) {
      EXPECT_EQ(Tela.PnlDados->Enabled(), !C.Mensagem);
      if (C.Mensagem) {
        ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
        EXPECT_EQ(Roteiro.Textos().back(), C.Mensagem);
        EXPECT_FALSE(Tela.Cliente.cdsEntidades.Active() && !Tela.Cliente.cdsEntidades.IsEmpty());
      } else {
        EXPECT_TRUE(Tela.Pedido.cdsItensPedidoVenda.IsEmpty());
        EXPECT_EQ(Tela.Pedido.cdsPedidoVenda.FieldByName("CODIGOPEDIDOVENDEDOR").AsInteger(), 42);
        TDriverSemJanela::Clica(*Tela.BtnCancela);
      }
    });
  }
}

// A known customer of the Free Zone (exemption reason 8): the relief as the
// order form computes it, in its own columns, the goods total kept whole.
TEST_F(ImportaPedVendaExterno, ZonaFrancaComoNoPedido) {
  Sessao.Executa({
      "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CNPJ, PESSOAJURIDICA, CLIENTE, FK_GRUPOEMPRESAS)"
      " values (70, 70, 'ANTIGO', 'ANT', '16.727.230/0001-97', 'S', 'S', 1)",
      "update or insert into MOTIVOISENCAOICMS (PK, CODIGO, DESCRICAO) values (8, 8, 'ZONA FRANCA')",
      "insert into CLIENTES (PK, FK_ENTIDADES, FK_MOTIVOISENCAOICMS, CONSUMIDORFINAL) values (70, 70, 8, 'N')",
      "update OPNOTAFISCAL set OPERACAOVENDA = 'S', PERCENTUALPIS = 1.65, PERCENTUALCOFINS = 7.6 where PK = 20",
      "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, DESCONTAIMPOSTOSZFM) values (1, 1, 'S')"
      " matching (FK_EMPRESAS)",
  });
  RecarregaConfiguracaoLoja();
  Escreve(Arquivo({{"001", "3", "100,00"}}));
  NaTela([&](TImportaPedVendaExterno& Tela) {
    TKvClientDataSet& P = Tela.Pedido.cdsPedidoVenda;
    EXPECT_EQ(P.FieldByName("FK_ENTIDADES").AsInteger(), 70);
    EXPECT_DOUBLE_EQ(P.FieldByName("TOTALBRUTO").AsFloat(), 300);
    EXPECT_DOUBLE_EQ(P.FieldByName("VALORICMSZFM").AsFloat(), 21);
    EXPECT_DOUBLE_EQ(P.FieldByName("VALORPISZFM").AsFloat(), 4.95);
    EXPECT_DOUBLE_EQ(P.FieldByName("VALORCOFINSZFM").AsFloat(), 22.8);
    EXPECT_DOUBLE_EQ(P.FieldByName("VALORPIS").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(P.FieldByName("TOTALLIQUIDO").AsFloat(), 300 + 30 - 21 - 4.95 - 22.8);
    TDriverSemJanela::Clica(*Tela.BtnCancela);
  });
}

// An operation without a payment plan of the order keeps no payment definition.
TEST_F(ImportaPedVendaExterno, OperacaoSemParcelamentoNaoDefinePagamento) {
  for (const char* Coluna : {"GERAFINANCEIRO", "DEFINEPARCELAMENTOPEDIDO"}) {
    SCOPED_TRACE(Coluna);
    Sessao.Executa({"update OPNOTAFISCAL set GERAFINANCEIRO = 'S', DEFINEPARCELAMENTOPEDIDO = 'S' where PK = 20",
                    std::string("update OPNOTAFISCAL set ") + Coluna + " = 'N' where PK = 20"});
    Escreve(Arquivo({{"001", "1", "100,00"}}));
    NaTela([&](TImportaPedVendaExterno& Tela) {
      EXPECT_TRUE(Tela.Pedido.cdsDefTituloPedido.IsEmpty());
      EXPECT_TRUE(Tela.Pedido.cdsDefParcelasPedido.IsEmpty());
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// The order's ICMS-ST does not look at ContribuinteIcms: a known customer
// of São Paulo marked not a contributor still gets it (the quotation import
// gives it none). Product 004 (18 %, margin 40) with its own ICMS reduced by
// half by the line of its NCM inside São Paulo: the ST of 140,00 at 18 %
// deducts the item's ICMS, and for a company of the Simples Nacional also
// the own-operation ICMS (50,00 at 18 %); the average-load choice deducts nothing.
TEST_F(ImportaPedVendaExterno, IcmsSTSemOlharContribuinte) {
  OleoComST();
  Sessao.Executa({
      "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 18 where FK_ESTADOORIGEM = 35 and FK_ESTADODESTINO = 35",
      "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM, FK_ESTADOSDESTINO,"
      " FK_SITUACAOTRIBUTARIAICMS, REDUCAOICMSINTERNA, IVASUBSTTRIB, IVASIMPLESNACIONAL) values (4, 4, 35, 35, 2, 50, 40, 40)",
      "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CNPJ, PESSOAJURIDICA, CLIENTE, FK_GRUPOEMPRESAS)"
      " values (70, 70, 'ANTIGO', 'ANT', '16.727.230/0001-97', 'S', 'S', 1)",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE)"
      " values (70, 70, 2, 35, 'SAO PAULO')",
      "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (70, 70, 'N', 'N')",
  });
  // A company of the Simples Nacional has no ICMS of its own on the item.
  const struct {
    const char *Simples, *CargaMedia;
    double Icms, IcmsST;
  } Casos[] = {{"N", "N", 9, 25.2 - 9}, {"S", "N", 0, 25.2 - 9}, {"N", "S", 9, 25.2}, {"S", "S", 0, 25.2}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string("Simples ") + C.Simples + ", carga média " + C.CargaMedia);
    Sessao.Executa({std::string("update EMPRESAS set FK_ESTADOS = 35, SIMPLESNACIONAL = '") + C.Simples +
                        "' where PK = 1",
                    std::string("update SITUACAOTRIBUTARIAICMSPORESTADO set CALCULASTPORCARGAMEDIA = '") +
                        C.CargaMedia + "' where PK = 4"});
    RecarregaConfiguracaoLoja();
    Escreve(Arquivo({{"004", "1", "100,00"}}));
    NaTela([&](TImportaPedVendaExterno& Tela) {
      TKvClientDataSet& I = Tela.Pedido.cdsItensPedidoVenda;
      EXPECT_EQ(I.FieldByName("CALCULASTPORCARGAMEDIA").AsString(), C.CargaMedia);
      EXPECT_DOUBLE_EQ(I.FieldByName("BASEICMSSUBSTTRIB").AsFloat(), 140);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORICMS").AsFloat(), C.Icms);
      EXPECT_NEAR(I.FieldByName("VALORICMSSUBSTTRIB").AsFloat(), C.IcmsST, 1e-9);
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// A customer of Bahia, a contributor: product 004 (margin 40 on the line of
// its NCM from São Paulo to Bahia) at 100,00 pays 4 % of its own ICMS
// (4,00) and the ST at the 18 % of Bahia. The line that asks for the
// adjusted margin gives 1,40 x 0,96 / 0,82 - 1 = 63,9024 %: base 163,90,
// ST 29,50 - 4,00; the line that does not keeps 40 %: base 140,00, ST
// 25,20 - 4,00.
TEST_F(ImportaPedVendaExterno, IvaAjustadoEntreEstados) {
  OleoComST();
  Sessao.Executa({
      "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 4 where FK_ESTADOORIGEM = 35 and FK_ESTADODESTINO = 29",
      "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 18 where FK_ESTADOORIGEM = 29 and FK_ESTADODESTINO = 29",
      "update EMPRESAS set FK_ESTADOS = 35, SIMPLESNACIONAL = 'N' where PK = 1",
      "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM, FK_ESTADOSDESTINO,"
      " FK_SITUACAOTRIBUTARIAICMS, IVASUBSTTRIB) values (4, 4, 35, 29, 2, 40)",
      "insert into ENTIDADES (PK, CODIGO, NOME, NOMEREDUZIDO, CNPJ, PESSOAJURIDICA, CLIENTE, FK_GRUPOEMPRESAS)"
      " values (70, 70, 'ANTIGO', 'ANT', '16.727.230/0001-97', 'S', 'S', 1)",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE)"
      " values (70, 70, 2, 29, 'SALVADOR')",
      "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (70, 70, 'N', 'S')",
  });
  RecarregaConfiguracaoLoja();
  const struct {
    const char* Ajustada;
    double Iva, BaseST, IcmsST;
  } Casos[] = {{"S", 63.9024, 163.90, 25.50}, {"N", 40, 140, 21.20}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string("ajustada ") + C.Ajustada);
    Sessao.Executa({std::string("update SITUACAOTRIBUTARIAICMSPORESTADO set CALCULAMVAAJUSTADA = '") + C.Ajustada +
                    "' where PK = 4"});
    Escreve(Arquivo({{"004", "1", "100,00"}}));
    NaTela([&](TImportaPedVendaExterno& Tela) {
      TKvClientDataSet& I = Tela.Pedido.cdsItensPedidoVenda;
      EXPECT_EQ(I.FieldByName("IVASUBSTTRIB").AsBCD(), TDecimal::DeReal(C.Iva, 4));
      EXPECT_EQ(I.FieldByName("VALORICMS").AsBCD(), TDecimal(400, 2));
      EXPECT_EQ(I.FieldByName("BASEICMSSUBSTTRIB").AsBCD(), TDecimal::DeReal(C.BaseST, 2));
      EXPECT_EQ(I.FieldByName("VALORICMSSUBSTTRIB").AsBCD(), TDecimal::DeReal(C.IcmsST, 2));
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// Two units of 001 at 100,00 (IPI 10 %, sold in multiples of 5) corrected
// on the review, each typed and left: the quantity, the gross price and the
// discount; the item, the totals, the commission and the plan follow.
TEST_F(ImportaPedVendaExterno, CorrecoesDaRevisao) {
  Sessao.Executa({"update PRODUTOS set MULTIPLOPARAVENDA = 5 where PK = 1"});
  const struct {
    const char* Controle;
    const char* Texto;
    double Quantidade, Unitario, Liquido;
  } Casos[] = {{"DBEDQuantidadeItem", "3", 5, 100, 550},
               {"DBEDValorBrutoItem", "120", 2, 120, 264},
               {"DBEDDescontoItem", "10", 2, 90, 198}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Controle);
    Escreve(Arquivo({{"001", "2", "100,00"}}));
    NaTela([&](TImportaPedVendaExterno& Tela) {
      TKvClientDataSet& P = Tela.Pedido.cdsPedidoVenda;
      TKvClientDataSet& I = Tela.Pedido.cdsItensPedidoVenda;
      ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, C.Controle, C.Texto));
      EXPECT_DOUBLE_EQ(I.FieldByName("QUANTIDADE").AsFloat(), C.Quantidade);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORUNITARIO").AsFloat(), C.Unitario);
      EXPECT_DOUBLE_EQ(P.FieldByName("TOTALLIQUIDO").AsFloat(), C.Liquido);
      EXPECT_DOUBLE_EQ(Tela.Pedido.cdsVendedores.FieldByName("VALORCOMISSAO").AsFloat(),
                       C.Quantidade * C.Unitario * 0.05);
      TKvClientDataSet& Parcelas = Tela.Pedido.cdsDefParcelasPedido;
      ASSERT_EQ(Parcelas.RecordCount(), 2);
      Parcelas.First();
      EXPECT_DOUBLE_EQ(Parcelas.FieldByName("VALOR").AsFloat(), C.Liquido / 2);
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// A file of no condition: after reading, no installment definition; the
// condition typed on the review builds its plan and locks the number of
// installments; without one, the number typed builds that many of the
// 220,00.
TEST_F(ImportaPedVendaExterno, CondicaoEParcelasDaRevisao) {
  const struct {
    const char* Controle;
    const char* Texto;
    int Parcelas;
    double Primeira;
    bool NumeroAberto;
  } Casos[] = {{"DbLCBCondicaoPagamento", "7", 2, 110, false}, {"DBEDNumeroParcelas", "3", 3, 73.33, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Controle);
    Escreve(Arquivo({{"001", "2", "100,00"}}, "0"));
    NaTela([&](TImportaPedVendaExterno& Tela) {
      TKvClientDataSet& Parcelas = Tela.Pedido.cdsDefParcelasPedido;
      auto* Numero = TDriverSemJanela::Procura<TWinControl>(Tela, "DBEDNumeroParcelas");
      ASSERT_NE(Numero, nullptr);
      EXPECT_TRUE(Tela.Pedido.cdsDefTituloPedido.IsEmpty());
      EXPECT_TRUE(Numero->Enabled());
      ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, C.Controle, C.Texto));
      EXPECT_EQ(Tela.Pedido.cdsDefTituloPedido.RecordCount(), 1);
      EXPECT_EQ(Numero->Enabled(), C.NumeroAberto);
      ASSERT_EQ(Parcelas.RecordCount(), C.Parcelas);
      Parcelas.First();
      EXPECT_DOUBLE_EQ(Parcelas.FieldByName("VALOR").AsFloat(), C.Primeira);
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// Three installments typed, then 0: refused with the number kept and the
// focus left in it when the operation demands a plan; otherwise taken, the
// definition gone and "Grava" focused.
TEST_F(ImportaPedVendaExterno, NumeroDeParcelasZero) {
  for (const char* Obrigatorio : {"S", "N"}) {
    SCOPED_TRACE(Obrigatorio);
    Sessao.Executa({std::string("update OPNOTAFISCAL set PARCELAMENTOOBRIGATORIO = '") + Obrigatorio +
                    "' where PK = 20"});
    Escreve(Arquivo({{"001", "2", "100,00"}}, "0"));
    NaTela([&](TImportaPedVendaExterno& Tela) {
      TKvClientDataSet& Def = Tela.Pedido.cdsDefTituloPedido;
      auto* Numero = TDriverSemJanela::Procura<TWinControl>(Tela, "DBEDNumeroParcelas");
      ASSERT_NE(Numero, nullptr);
      ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBEDNumeroParcelas", "3"));
      EXPECT_EQ(Tela.Pedido.cdsDefParcelasPedido.RecordCount(), 3);
      const size_t Antes = Roteiro.Textos().size();
      ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBEDNumeroParcelas", "0"));
      if (*Obrigatorio == 'S') {
        ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
        EXPECT_EQ(Roteiro.Textos().back(), "Campo de Preenchimento Obrigatório.");
        EXPECT_EQ(Def.FieldByName("NUMEROPARCELAS").AsInteger(), 3);
        EXPECT_EQ(Tela.Pedido.cdsDefParcelasPedido.RecordCount(), 3);
        EXPECT_EQ(Tela.ActiveControl(), Numero);
      } else {
        EXPECT_EQ(Roteiro.Textos().size(), Antes);
        EXPECT_TRUE(Def.IsEmpty());
        EXPECT_EQ(Tela.ActiveControl(), Tela.BtnGrava);
      }
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// "Tributação" shows the item's taxes view-only while the item is browsed,
// and editable once "Altera" began its change: the IPI rate typed as 5 %
// and the item saved, the order's totals follow. "&Parcelamento" opens the
// installment dialog on the plan of condition 7, and 150,00 typed in the
// first of its two rows leaves the rest to the second.
TEST_F(ImportaPedVendaExterno, TributacaoEParcelamentoDaRevisao) {
  Sessao.Executa({"update PRODUTOS set FK_SITUACAOTRIBUTARIAICMS = 1 where PK = 1"});
  Escreve(Arquivo({{"001", "2", "100,00"}}));
  NaTela([&](TImportaPedVendaExterno& Tela) {
    auto* BtnTributacao = TDriverSemJanela::Procura<TControl>(Tela, "BtnTributacao");
    ASSERT_NE(BtnTributacao, nullptr);
    ArquivoVendaExternaTeste::MostraPagina(*BtnTributacao);
    for (const bool Altera : {false, true}) {
      SCOPED_TRACE(Altera);
      if (Altera) TDriverSemJanela::Clica(*Tela.TBarDItens->BotaoAltera());
      bool Aberta = false;
      Janelas.QuandoAbrir([&](TCustomForm& F) {
        auto& D = dynamic_cast<TTributacaoIcmsIpi&>(F);
        Aberta = true;
        EXPECT_EQ(Utf8::Apara(D.Edit(RegrasTributacaoItem::TCampo::ValorIpi).Text()), "20,00");
        EXPECT_EQ(D.BtnConfirma->Visible(), Altera);
        if (!Altera) return TDriverSemJanela::Clica(*D.BtnCancela);
        auto& Aliquota = D.Edit(RegrasTributacaoItem::TCampo::AliquotaIpi);
        TDriverSemJanela::Clica(Aliquota);
        Aliquota.SelectAll();
        TDriverSemJanela::Digita("5");
        TDriverSemJanela::Pressiona(Teclas::VK_TAB);
        TDriverSemJanela::Clica(*D.BtnConfirma);
      });
      TDriverSemJanela::Clica(*BtnTributacao);
      EXPECT_TRUE(Aberta);
    }
    TDriverSemJanela::Clica(*Tela.TBarDItens->BotaoGrava());
    TKvClientDataSet& I = Tela.Pedido.cdsItensPedidoVenda;
    EXPECT_DOUBLE_EQ(I.FieldByName("ALIQUOTAIPI").AsFloat(), 5);
    EXPECT_DOUBLE_EQ(I.FieldByName("VALORIPI").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(Tela.Pedido.cdsPedidoVenda.FieldByName("TOTALLIQUIDO").AsFloat(), 210);

    bool Parcelamento = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& D = dynamic_cast<TDefinePagtoPedidoVenda&>(F);
      Parcelamento = true;
      ASSERT_EQ(D.Linhas().Quantidade(), 2);
      auto* Valor = dynamic_cast<TCustomEdit*>(D.Linhas().Controle(0, "EnValor"));
      ASSERT_NE(Valor, nullptr);
      TDriverSemJanela::Clica(*Valor);
      Valor->SelectAll();
      TDriverSemJanela::Digita("150,00");
      TDriverSemJanela::Pressiona(Teclas::VK_TAB);
      TDriverSemJanela::Clica(*TDriverSemJanela::Procura<TControl>(F, "BtnConfirma"));
    });
    auto* BtnParcelamento = TDriverSemJanela::Procura<TControl>(Tela, "BtnParcelamento");
    ArquivoVendaExternaTeste::MostraPagina(*BtnParcelamento);
    TDriverSemJanela::Clica(*BtnParcelamento);
    EXPECT_TRUE(Parcelamento);
    TKvClientDataSet& Parcelas = Tela.Pedido.cdsDefParcelasPedido;
    std::vector<double> Valores;
    for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) Valores.push_back(Parcelas.FieldByName("VALOR").AsFloat());
    EXPECT_EQ(Valores, (std::vector<double>{150, 60}));
    TDriverSemJanela::Clica(*Tela.BtnCancela);
  });
}

// The first of condition 7's two installments of 110,00 corrected: its days
// give its due date from the issue date; its value leaves the rest to the
// second.
TEST_F(ImportaPedVendaExterno, ParcelaCorrigidaNaRevisao) {
  const struct {
    const char* Controle;
    const char* Texto;
    int Dias;
    std::vector<double> Valores;
  } Casos[] = {{"DBEDQtdeDiasParcela", "45", 45, {110, 110}}, {"DBEDValorParcela", "150,00", 30, {150, 70}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Controle);
    Escreve(Arquivo({{"001", "2", "100,00"}}));
    NaTela([&](TImportaPedVendaExterno& Tela) {
      TKvClientDataSet& P = Tela.Pedido.cdsPedidoVenda;
      TKvClientDataSet& Parcelas = Tela.Pedido.cdsDefParcelasPedido;
      Parcelas.First();
      ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, C.Controle, C.Texto));
      EXPECT_EQ(Parcelas.State(), TDataSetState::dsBrowse);
      std::vector<double> Valores;
      for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) Valores.push_back(Parcelas.FieldByName("VALOR").AsFloat());
      EXPECT_EQ(Valores, C.Valores);
      Parcelas.First();
      EXPECT_EQ(Parcelas.FieldByName("QTDEDIASPARCELA").AsInteger(), C.Dias);
      EXPECT_EQ(Parcelas.FieldByName("DATAVENCIMENTO").AsDateTime(),
                DataBaseParcelas(P.FieldByName("DATAENTREGA").AsDateTime(), P.FieldByName("DATAEMISSAO").AsDateTime()) +
                    C.Dias);
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// The financial classification typed on the review: a group heading is
// refused with the former one kept and the focus left in it; one below it
// is taken.
TEST_F(ImportaPedVendaExterno, ClassificacaoDeGrupoRecusada) {
  Sessao.Executa({"insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO)"
                  " values (81, 1, '1.', 'RECEITAS')",
                  "insert into CLASSFINANCEIRA (PK, FK_GRUPOEMPRESAS, CODIGOCLASSIFICACAO, DESCRICAO)"
                  " values (82, 1, '1.01', 'VENDAS')"});
  const struct {
    const char* Codigo;
    bool Recusado;
    int Classificacao;
  } Casos[] = {{"1.", true, 0}, {"1.01", false, 82}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Codigo);
    Escreve(Arquivo({{"001", "2", "100,00"}}));
    NaTela([&](TImportaPedVendaExterno& Tela) {
      auto* Lookup = TDriverSemJanela::Procura<TKvDbLookupComboBox>(Tela, "DBLCBClassFinanceira");
      ASSERT_NE(Lookup, nullptr);
      const size_t Antes = Roteiro.Textos().size();
      ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBLCBClassFinanceira", C.Codigo));
      EXPECT_EQ(Roteiro.Textos().size(), Antes + (C.Recusado ? 1 : 0));
      if (C.Recusado) {
        EXPECT_EQ(Roteiro.Textos().back(), "Lançamento não permitido em título de grupo.");
        EXPECT_EQ(Tela.ControleFocado(), Lookup->Edit());
      }
      EXPECT_EQ(Tela.Pedido.cdsDefTituloPedido.FieldByName("FK_CLASSFINANCEIRA").AsInteger(), C.Classificacao);
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// "12a" in the quantity of the second item: the reading stops naming its
// line, field and text; the selection stays, nothing is read or saved.
TEST_F(ImportaPedVendaExterno, QuantidadeQueNaoEhNumeroParaALeitura) {
  Escreve(Arquivo({{"001", "1", "10"}, {"001", "12a", "10"}}));
  const std::string Entidades = Sessao.Valor("select count(*) from ENTIDADES");
  EXPECT_EQ(NaTela([&](TImportaPedVendaExterno& Tela) {
              const std::string Texto = Roteiro.Textos().back();
              EXPECT_EQ(Texto.rfind("Linha 5, campo \"", 0), 0u) << Texto;
              EXPECT_NE(Texto.find("12a\" não é"), std::string::npos) << Texto;
              EXPECT_FALSE(Tela.PnlDados->Enabled());
              EXPECT_TRUE(Tela.PnlSelecao->Enabled());
              EXPECT_FALSE(Tela.Pedido.cdsPedidoVenda.Active());
              EXPECT_FALSE(Tela.Cliente.cdsEntidades.Active() && !Tela.Cliente.cdsEntidades.IsEmpty());
              TDriverSemJanela::Clica(*Tela.BtnSair);
            }),
            0);
  EXPECT_EQ(Sessao.Valor("select count(*) from ENTIDADES"), Entidades);
  EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOVENDA"), "0");
}

// With deliveries by item, the quantity corrected gives the item its first
// delivery row on the issue date, then that single row takes the next
// quantity typed; without, the item keeps no delivery row.
TEST_F(ImportaPedVendaExterno, QuantidadeCorrigidaProgramaAEntrega) {
  for (const char* Prazo : {"S", "N"}) {
    SCOPED_TRACE(Prazo);
    Sessao.Executa({std::string("update CONFIGURACAOLOJA set PRAZOENTREGASAIDA = '") + Prazo +
                    "' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    Escreve(Arquivo({{"001", "2", "100,00"}}));
    NaTela([&](TImportaPedVendaExterno& Tela) {
      TKvClientDataSet& E = Tela.Pedido.cdsEntregaItens;
      EXPECT_TRUE(E.IsEmpty());
      for (const char* Quantidade : {"3", "4"}) {
        ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBEDQuantidadeItem", Quantidade));
        if (*Prazo == 'N') {
          EXPECT_TRUE(E.IsEmpty());
          continue;
        }
        ASSERT_EQ(E.RecordCount(), 1);
        E.First();
        EXPECT_EQ(E.FieldByName("CODIGOENTREGA").AsInteger(), 1);
        EXPECT_EQ(E.FieldByName("DATAPREVISTA").AsDateTime(),
                  Tela.Pedido.cdsPedidoVenda.FieldByName("DATAEMISSAO").AsDateTime());
        EXPECT_DOUBLE_EQ(E.FieldByName("QUANTIDADEPREVISTA").AsFloat(), std::stod(Quantidade));
      }
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// The customer's name and main address and the order's issue date
// corrected on the review: a street, a name or an issue date left empty
// refuses "Grava" with nothing saved; a street typed is saved with the
// customer.
TEST_F(ImportaPedVendaExterno, ClienteCorrigidoNaRevisao) {
  const struct {
    const char* Controle;
    const char* Texto;
    bool Grava;
  } Casos[] = {{"DBEEndereco", "", false},
               {"DBENome", "", false},
               {"DBEDDataEmissao", "", false},
               {"DBEEndereco", "RUA NOVA", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Controle) + " " + C.Texto);
    Escreve(Arquivo({{"001", "2", "100,00"}}));
    const int Chave = NaTela([&](TImportaPedVendaExterno& Tela) {
      auto* Edit = TDriverSemJanela::Procura<TCustomEdit>(Tela, C.Controle);
      ASSERT_NE(Edit, nullptr);
      ArquivoVendaExternaTeste::MostraPagina(*Edit);
      TDriverSemJanela::Clica(*Edit);
      Edit->SelectAll();
      if (*C.Texto) TDriverSemJanela::Digita(C.Texto);
      else TDriverSemJanela::Pressiona(Teclas::VK_DELETE);
      TDriverSemJanela::Pressiona(Teclas::VK_TAB);
      const size_t Antes = Roteiro.Textos().size();
      TDriverSemJanela::Clica(*Tela.BtnGrava);
      if (!C.Grava) {
        ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
        EXPECT_EQ(Roteiro.Textos().back(), "Campo de preenchimento Obrigatório.");
        EXPECT_TRUE(Tela.PnlDados->Enabled());
        TDriverSemJanela::Clica(*Tela.BtnCancela);
      }
    });
    EXPECT_EQ(Chave != 0, C.Grava) << ::testing::PrintToString(Roteiro.Textos());
    if (C.Grava)
      EXPECT_EQ(Sessao.Valor("select A.ENDERECO from ENTIDADESENDERECOS A join PEDIDOVENDA P"
                             " on P.FK_ENTIDADES = A.FK_ENTIDADES where P.PK = " + std::to_string(Chave)),
                "RUA NOVA");
    else
      EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOVENDA"), "0");
  }
}

// Condition 7 paid in cash: its installments in cash; the payment type
// typed as 2 on the review, the definition and both installments by cheque.
TEST_F(ImportaPedVendaExterno, FormaDePagamentoSegueNasParcelas) {
  Sessao.Executa({"update CONDICAOPAGAMENTO set FK_TIPOPAGAMENTORECEBIMENTO = 1 where PK = 7"});
  Escreve(Arquivo({{"001", "2", "100,00"}}));
  NaTela([&](TImportaPedVendaExterno& Tela) {
    TKvClientDataSet& Def = Tela.Pedido.cdsDefTituloPedido;
    TKvClientDataSet& Parcelas = Tela.Pedido.cdsDefParcelasPedido;
    const auto Tipos = [&Parcelas] {
      std::vector<std::string> T;
      for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next())
        T.push_back(Parcelas.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsString() + " " +
                    Parcelas.FieldByName("DESCRICAO").AsString());
      return T;
    };
    EXPECT_EQ(Def.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(), 1);
    EXPECT_EQ(Tipos(), (std::vector<std::string>{"1 Dinheiro", "1 Dinheiro"}));
    ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBLCBFormaPagamento", "2"));
    EXPECT_EQ(Def.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(), 2);
    EXPECT_EQ(Def.FieldByName("CalcTipoPagamento").AsString(), "Cheque");
    EXPECT_EQ(Def.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Tipos(), (std::vector<std::string>{"2 Cheque", "2 Cheque"}));
    TDriverSemJanela::Clica(*Tela.BtnCancela);
  });
}

// The item's unit and fiscal nature chosen on the review: the unit's code
// and whether the nature counts in the totals come with them; a nature that
// does not count leaves the order's goods empty once the item is saved.
TEST_F(ImportaPedVendaExterno, UnidadeENaturezaDaRevisao) {
  Sessao.Executa({"insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, FK_GRUPOEMPRESAS) values (3, 'CX', 'CAIXA', 1)",
                  "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, FK_GRUPOEMPRESAS)"
                  " values (6, '5949', 'REMESSA', 'N', 1)"});
  const struct {
    const char* Controle;
    const char* Texto;
    const char* Campo;
    const char* Valor;
    double TotalBruto;
  } Casos[] = {{"DbLCBUnidadeMedida", "CX", "CODIGOUNIDADE", "CX", 200},
               {"DBLCBNatureza", "5949", "INCORPORANOTOTAL", "N", 0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Controle);
    Escreve(Arquivo({{"001", "2", "100,00"}}));
    NaTela([&](TImportaPedVendaExterno& Tela) {
      TKvClientDataSet& I = Tela.Pedido.cdsItensPedidoVenda;
      ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, C.Controle, C.Texto));
      EXPECT_EQ(I.State(), TDataSetState::dsBrowse);
      EXPECT_EQ(I.FieldByName(C.Campo).AsString(), C.Valor);
      EXPECT_DOUBLE_EQ(Tela.Pedido.cdsPedidoVenda.FieldByName("TOTALBRUTO").AsFloat(), C.TotalBruto);
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// The order's weights start as the items' sums (001 weighs 1,5 gross and
// 1,2 net) and follow a corrected quantity; a gross weight typed by hand
// is kept while the net one still follows.
TEST_F(ImportaPedVendaExterno, PesosSeguemOsItensAteSeremDigitados) {
  Sessao.Executa({"update PRODUTOS set PESOBRUTOKG = 1.5, PESOLIQUIDOKG = 1.2 where PK = 1"});
  Escreve(Arquivo({{"001", "2", "100,00"}}));
  NaTela([&](TImportaPedVendaExterno& Tela) {
    TKvClientDataSet& P = Tela.Pedido.cdsPedidoVenda;
    const auto Pesos = [&P] {
      return std::pair{P.FieldByName("PESOBRUTO").AsFloat(), P.FieldByName("PESOLIQUIDO").AsFloat()};
    };
    EXPECT_EQ(Pesos(), (std::pair{3.0, 2.4}));
    ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBEDQuantidadeItem", "4"));
    EXPECT_EQ(Pesos(), (std::pair{6.0, 4.8}));
    ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBEDPesoBruto", "10"));
    EXPECT_EQ(P.State(), TDataSetState::dsBrowse);
    ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBEDQuantidadeItem", "5"));
    EXPECT_DOUBLE_EQ(Pesos().first, 10);
    EXPECT_DOUBLE_EQ(Pesos().second, 6);
    TDriverSemJanela::Clica(*Tela.BtnCancela);
  });
}

// An installment's payment type typed as 2 on the review: that installment
// by cheque with its description, the other and the definition as they were.
TEST_F(ImportaPedVendaExterno, FormaDePagamentoDeUmaParcela) {
  Sessao.Executa({"update CONDICAOPAGAMENTO set FK_TIPOPAGAMENTORECEBIMENTO = 1 where PK = 7"});
  Escreve(Arquivo({{"001", "2", "100,00"}}));
  NaTela([&](TImportaPedVendaExterno& Tela) {
    TKvClientDataSet& Parcelas = Tela.Pedido.cdsDefParcelasPedido;
    Parcelas.First();
    ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBLCBFormaPagamentoParcela", "2"));
    std::vector<std::string> Tipos;
    for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next())
      Tipos.push_back(Parcelas.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsString() + " " +
                      Parcelas.FieldByName("DESCRICAO").AsString());
    EXPECT_EQ(Tipos, (std::vector<std::string>{"2 Cheque", "1 Dinheiro"}));
    EXPECT_EQ(Tela.Pedido.cdsDefTituloPedido.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(), 1);
    TDriverSemJanela::Clica(*Tela.BtnCancela);
  });
}

// The review's three tabs; the items and installments toolbars change,
// save, cancel and move but neither insert nor delete; the customer's
// e-mails and contact listed; "Parcelas a partir da emissão do pedido"
// clicked is saved with the order; the reset shows the customer's tab.
TEST_F(ImportaPedVendaExterno, PaginasBarrasEParcelasAPartirDaEmissao) {
  namespace C = VE::LinhaCliente;
  // The customer line with a contact and two e-mails in place of the file's own.
  std::string Texto = Arquivo({{"001", "2", "100,00"}});
  const size_t Inicio = Texto.find("\r\n") + 2;
  Texto.replace(Inicio, Texto.find("\r\n", Inicio) - Inicio,
                ArquivoVendaExternaTeste::Linha("CLI", {{C::TipoPessoa, "J"},
                                                        {C::Cnpj, "16.727.230/0001-97"},
                                                        {C::Nome, "Comércio de Peças São João Ltda"},
                                                        {C::NomeReduzido, "Peças São João"},
                                                        {C::Endereco, "Avenida Paulista"},
                                                        {C::NomeContato, "Ana"},
                                                        {C::EmailContato, "ana@exemplo.com.br"},
                                                        {C::Email1, "nfe@exemplo.com.br"},
                                                        {C::Email2, "financeiro@exemplo.com.br"}}));
  Escreve(Texto);
  const int Chave = NaTela([&](TImportaPedVendaExterno& Tela) {
    std::vector<std::string> Paginas;
    for (int I = 0; I < Tela.PgcDados->PageCount(); ++I) Paginas.push_back(Tela.PgcDados->Pages(I)->Caption());
    EXPECT_EQ(Paginas, (std::vector<std::string>{"Dados do Cliente", "Dados do Pedido", "Definição de Pagamento"}));
    for (TKvToolBarDetalhe* Barra : {Tela.TBarDItens, Tela.TBarDParcelas}) {
      EXPECT_EQ(Barra->BotaoInclue(), nullptr);
      EXPECT_EQ(Barra->BotaoExclue(), nullptr);
      EXPECT_TRUE(Barra->BotaoAltera()->Enabled());
      EXPECT_FALSE(Barra->BotaoGrava()->Enabled());
    }
    EXPECT_EQ(Tela.DBGInternet->DataSource()->DataSet()->RecordCount(), 2);
    EXPECT_EQ(Tela.DBGContatos->DataSource()->DataSet()->RecordCount(), 1);
    auto* Marca = TDriverSemJanela::Procura<TWinControl>(Tela, "DBCKParcelasAPartirPedido");
    ASSERT_NE(Marca, nullptr);
    ArquivoVendaExternaTeste::MostraPagina(*Marca);
    TDriverSemJanela::Clica(*Marca);
    TDriverSemJanela::Pressiona(Teclas::VK_TAB);
    EXPECT_EQ(Tela.Pedido.cdsDefTituloPedido.State(), TDataSetState::dsBrowse);
    TDriverSemJanela::Clica(*Tela.BtnGrava);
    EXPECT_EQ(Tela.PgcDados->ActivePage(), Tela.TabCliente);
  });
  ASSERT_NE(Chave, 0) << ::testing::PrintToString(Roteiro.Textos());
  EXPECT_EQ(Sessao.Valor("select PARCELASAPARTIRPEDIDO from DEFINICAOTITULOPEDIDO where FK_PEDIDOVENDA = " +
                         std::to_string(Chave)),
            "S");
}

// 001 at 2 x 100,00 with IPI at 10 %, its quantity corrected to 3. When the
// quantity may be typed, the item's total and IPI follow at once, and, when
// the price may not, the item tax dialog runs too (shown here by the store
// setting). When it may not be typed, only the item saved brings the total;
// the focus is back on the product and the quantity is read-only.
TEST_F(ImportaPedVendaExterno, QuantidadeCorrigidaConformeALoja) {
  const struct {
    const char* Ajuste;
    bool Dialogo, Digitavel;
    double Total;  // once left
  } Casos[] = {
      {"EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S', EXIBETELATRIBUTACAOSAIDA = 'S'", false, true, 300},
      {"EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'N', EXIBETELATRIBUTACAOSAIDA = 'S'", true, true, 300},
      {"EDITAQUANTIDADEITEM = 'N', EDITAVALORUNITARIOITEM = 'N', EXIBETELATRIBUTACAOSAIDA = 'S'", false, false, 200},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Ajuste);
    Configura(C.Ajuste);
    Escreve(Arquivo({{"001", "2", "100,00"}}));
    NaTela([&](TImportaPedVendaExterno& Tela) {
      TKvClientDataSet& I = Tela.Pedido.cdsItensPedidoVenda;
      std::vector<std::string> Dialogos;
      if (C.Dialogo)
        Janelas.QuandoAbrir([&](TCustomForm& F) {
          auto& D = dynamic_cast<TTributacaoIcmsIpi&>(F);
          Dialogos.push_back(Utf8::Apara(D.Edit(RegrasTributacaoItem::TCampo::ValorIpi).Text()));
          TDriverSemJanela::Clica(*D.BtnConfirma);
        });
      const size_t Antes = Janelas.Mostrados().size();
      ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBEDQuantidadeItem", "3", false));
      EXPECT_EQ(Janelas.Mostrados().size() - Antes, C.Dialogo ? 1u : 0u);
      EXPECT_EQ(Dialogos, C.Dialogo ? std::vector<std::string>{"30,00"} : std::vector<std::string>{});
      EXPECT_DOUBLE_EQ(I.FieldByName("QUANTIDADE").AsFloat(), 3);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORTOTAL").AsFloat(), C.Total);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORIPI").AsFloat(), C.Total / 10);
      EXPECT_EQ(Tela.ControleFocado() == Tela.DBLCBCodProduto->Edit(), !C.Digitavel);
      ASSERT_TRUE(ArquivoVendaExternaTeste::CorrigeNaRevisao(Tela, "DBEDQuantidadeItem", "4"));
      EXPECT_DOUBLE_EQ(I.FieldByName("QUANTIDADE").AsFloat(), C.Digitavel ? 4 : 3);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORTOTAL").AsFloat(), C.Digitavel ? 400 : 300);
      EXPECT_DOUBLE_EQ(Tela.Pedido.cdsPedidoVenda.FieldByName("TOTALLIQUIDO").AsFloat(), C.Digitavel ? 440 : 330);
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

// The review's quantity and gross price show the store's decimals, and so
// do the item's quantity and net price.
TEST_F(ImportaPedVendaExterno, CasasDecimaisDaLoja) {
  for (const TCasoCasasDecimais& C : CasosCasasDecimais) {
    SCOPED_TRACE(C.Atribuicao);
    Configura(C.Atribuicao);
    Escreve(Arquivo({{"001", "2", "100,00"}}));
    NaTela([&](TImportaPedVendaExterno& Tela) {
      ArquivoVendaExternaTeste::ConfereCasasDecimaisRevisao(Tela, Tela.Pedido.cdsItensPedidoVenda, "DBEDQuantidadeItem",
                                                            "DBEDValorBrutoItem", C);
      TDriverSemJanela::Clica(*Tela.BtnCancela);
    });
  }
}

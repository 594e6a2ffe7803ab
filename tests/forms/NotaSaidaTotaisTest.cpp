// The outgoing invoice's totals on a real database, driven by clicks: the
// totalise button writes the items' sums, the retentions of a company
// customer's services and the total; while the invoice is only browsed it
// changes nothing and leaves the item where it was.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/NotaInteiraTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverTotais = TDriverSemJanela;

// A company customer of the home country; an operation retaining INSS 11,
// IR 1.5, PIS 0.65, COFINS 3 and CSLL 1 and the ISS; invoice 100 of ISS 5 %
// with goods of 1,000.00 (IPI 100.00) and a service of 400.00 taxed by INSS.
class NotaSaidaTotais : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES)"
        " values (10, 10, 'CLIENTE', 'S', 1, 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, PERCENTUALINSS, PERCENTUALIR, PERCENTUALPIS, PERCENTUALCOFINS, PERCENTUALCSLL,"
        " RETEMISS) values (20, 20, 'VENDA', 'S', 1, 1, 1, 11, 1.5, 0.65, 3, 1, 'S')",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO) values (50, 1, 'P1', 'PARAFUSO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (50, 50, 'P1')",
        "insert into PRODUTOS (PK, FK_EMPRESAS, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO)"
        " values (51, 1, 'S1', 'MONTAGEM', 10)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (51, 51, 'S1')",
        "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
        " DATAEMISSAO, STATUSNOTA, FK_TIPOCALCULOICMS, PERCENTUALISS, SERVICONOMUNICIPIO, BASEIR)"
        " values (100, 1, 30, 20, 100, 10, '2024-03-11', 'N', 1, 5, 'S', 77)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
        " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, INCORPORANOTOTAL, BASEICMS, VALORICMS, BASEIPI, VALORIPI,"
        " FK_TIPOCALCULOPISCOFINS, VALORPIS, VALORCOFINS, VALORTOTALIMPOSTOS) values (101, 100, 1, 50, 'P1', 10,"
        " 100, 1000, 'S', 1000, 180, 1000, 100, 1, 16.5, 76, 300)",
        "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
        " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, INCORPORANOTOTAL, TRIBUTADOINSS, FK_TIPOCALCULOPISCOFINS,"
        " VALORPIS, VALORCOFINS) values (102, 100, 2, 51, 'S1', 1, 400, 400, 'S', 'S', 1, 6.6, 30.4)",
    });
    Sessao.Executa({"update CONFIGURACAOLOJA set NOTASAIDASEMPEDIDO = 'S' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "0");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  void TearDown() override { RotinasNotaSaida() = {}; }
  void NaTela(const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalSaida&>(F));
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 100, 0, "");
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TWinControl& Tela, const std::string& Botao) {
    auto* B = DriverTotais::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverTotais::Clica(*B);
  }
  static void MostraTotais(TCadNotaFiscalSaida& Tela) {
    auto* Pagina = DriverTotais::Procura<TTabSheet>(Tela, "TSTotais");
    ASSERT_NE(Pagina, nullptr);
    Pagina->PageControl()->SetActivePage(Pagina);
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(NotaSaidaTotais, TotalizaRetencoesDeClienteEmpresa) {
  MunicipiosDoCorreio(Sessao);
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    MostraTotais(Tela);
    Clica(Tela, "BtnTotalizaNota");
    TKvClientDataSet& N = Tela.DataSet();
    const struct {
      const char* Campo;
      double Valor;
    } Esperados[] = {{"TOTALMERCADORIAS", 1000}, {"VALORSERVICO", 400},     {"BASEICMS", 1000},
                     {"TOTALICMS", 180},         {"TOTALIPI", 100},         {"VALORPISMERCADORIAS", 16.5},
                     {"VALORPISSERVICO", 6.6},   {"VALORTOTALIMPOSTOS", 300}, {"VALORISS", 20},
                     {"BASEINSS", 400},          {"VALORINSS", 44},         {"BASEIR", 400},
                     {"VALORIRRETIDO", 0},       {"VALORPISRETIDO", 2.6},   {"VALORCOFINSRETIDO", 12},
                     {"VALORCSLL", 4},           {"VALOROUTROSIMPSERV", 18.6}, {"CalcValorTotalProdutos", 1000},
                     {"TOTALNOTASAIDA", 1500}};
    for (const auto& E : Esperados) {
      SCOPED_TRACE(E.Campo);
      EXPECT_NEAR(N.FieldByName(E.Campo).AsFloat(), E.Valor, 1e-9);
    }
    // The total is the NF-e's (1000 + 400 + IPI 100); the receivable leaves
    // out what the customer withholds (INSS 44 + ISS 20 + 18.60): with no
    // item that bills, 1500 - 82.60 - 1000 - 400.
    EXPECT_EQ(Tela.RetidoNota(), TDecimal::DeDuplo(82.60, 2));
    EXPECT_EQ(Tela.ValorFinanciadoNota(), TDecimal(1740, 2)) << Tela.ValorFinanciadoNota().ParaTexto();
    // The billing address the save requires, typed.
    EnderecoFaturamentoCompleto(Tela);
    Clica(Tela, "BtnGrava");
    ASSERT_EQ(Tela.Barra().Modo(), 0) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
  });
  // The saved columns, read from the database: ISS 5 % of 400,00, INSS 11 %
  // of 400,00, PIS 0,65 %, COFINS 3 % and CSLL 1 % of 400,00, IR 1,5 % of
  // 400,00 (6,00) not above 10,00, and the total 1.000,00 + 100,00 + 400,00,
  // the withheld taxes apart.
  EXPECT_EQ(Sessao.Linhas("select TOTALMERCADORIAS, VALORSERVICO, VALORISS, BASEINSS, VALORINSS, BASEIR,"
                          " VALORIRRETIDO, VALORPISRETIDO, VALORCOFINSRETIDO, VALORCSLL, VALOROUTROSIMPSERV,"
                          " TOTALNOTASAIDA from NOTAFISCALSAIDA where PK = 100"),
            (TLinhas{{"1000.00", "400.00", "20.00", "400.00", "44.00", "400.00", "0.00", "2.60", "12.00", "4.00",
                      "18.60", "1500.00"}}));
}

TEST_F(NotaSaidaTotais, NotaSoConsultadaNaoMuda) {
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    I.Last();
    MostraTotais(Tela);
    Clica(Tela, "BtnTotalizaNota");
    EXPECT_EQ(I.FieldByName("PK").AsInteger(), 102);
    EXPECT_EQ(Tela.DataSet().FieldByName("TOTALMERCADORIAS").AsFloat(), 0);
    EXPECT_EQ(Tela.DataSet().FieldByName("BASEIR").AsFloat(), 77);
  });
}

// An earlier invoice of the customer in the month, the company accumulating
// the month's retentions: the earlier retentions are read once for several
// totals and count that invoice, not this one, and again once another
// customer is typed; the installments are made again only when the total
// changed.
TEST_F(NotaSaidaTotais, AnterioresUmaVezEParcelasSoComTotalMudado) {
  Sessao.Executa({"update CONFIGURACAOFATURAMENTO set ACUMULARETENCOESMES = 'S' where FK_EMPRESAS = 1",
                  "update NOTAFISCALSAIDA set VALORSERVICO = 5000 where PK = 100",
                  "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
                  " DATAEMISSAO, STATUSNOTA, VALORSERVICO) values (99, 1, 30, 20, 99, 10, '2024-03-11', 'N', 1000)",
                  "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, PESSOAJURIDICA, FK_PAISES)"
                  " values (12, 12, 'OUTRO CLIENTE', 'S', 1, 'S', 1)",
                  "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (12, 12, 'N', 'S')"});
  RecarregaConfiguracaoLoja();
  int Parcelas = 0;
  RotinasNotaSaida().GeraParcelasCondicao = [&Parcelas](TCadNotaFiscalSaida&, bool, const TDecimal&) { ++Parcelas; };
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    TKvClientDataSet& R = Tela.cdsRetencoesAnterioresNFS;
    int Leituras = 0;
    auto Abertura = R.AfterOpen;
    R.AfterOpen = [&Leituras, Abertura](TClientDataSet& D) {
      ++Leituras;
      if (Abertura) Abertura(D);
    };
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    MostraTotais(Tela);
    for (int Vez = 1; Vez <= 3; ++Vez) {
      SCOPED_TRACE(Vez);
      Clica(Tela, "BtnTotalizaNota");
      EXPECT_EQ(Leituras, 1);
      EXPECT_EQ(Parcelas, 1);
    }
    // Forced, an unchanged total makes them again.
    Tela.TotalizaNota(false, true, false);
    EXPECT_EQ(Parcelas, 2);
    EXPECT_EQ(R.FieldByName("NBASEANTERIOR").AsFloat(), 1000);
    // PIS 0.65 % of the 1,400.00 of the month.
    EXPECT_NEAR(Tela.DataSet().FieldByName("VALORPISRETIDO").AsFloat(), 9.10, 1e-9);
    auto* Cliente = dynamic_cast<TWinControl*>(Tela.ControleDoCampo("FK_ENTIDADES"));
    ASSERT_NE(Cliente, nullptr);
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(Cliente)) Cliente = L->Edit();
    DriverTotais::Clica(*Cliente);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(Cliente)) Edit->SelectAll();
    DriverTotais::Digita("12");
    DriverTotais::Pressiona(Teclas::VK_TAB);
    ASSERT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), 12);
    Clica(Tela, "BtnTotalizaNota");
    EXPECT_EQ(Leituras, 2);
    EXPECT_EQ(R.FieldByName("NBASEANTERIOR").AsFloat(), 0);
    R.AfterOpen = Abertura;
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// An item that refuses its recalculation: the failure reaches the caller
// with the item grid enabled again, that item as it was and the item
// cursor where it was.
TEST_F(NotaSaidaTotais, FalhaNoItemReabilitaAGrade) {
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    I.Last();
    auto Gravacao = I.BeforePost;
    I.BeforePost = [Gravacao](TClientDataSet& D) {
      if (D.FieldByName("PK").AsInteger() == 101) throw std::runtime_error("item recusado");
      if (Gravacao) Gravacao(D);
    };
    EXPECT_THROW(Tela.TotalizaNota(false, false, true), std::runtime_error);
    I.BeforePost = Gravacao;
    EXPECT_FALSE(I.ControlsDisabled());
    EXPECT_FALSE(I.EmEdicao());
    EXPECT_EQ(I.FieldByName("PK").AsInteger(), 102);
    ASSERT_TRUE(I.Locate("PK", {TValor::Inteiro32(101)}, 0));
    EXPECT_EQ(I.FieldByName("VALORICMS").AsFloat(), 180);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// Totalled again with its items as the first totalling left them, with the
// freight shared out and every item recalculated: no item is put in edit
// and the header's totals stand as they were.
TEST_F(NotaSaidaTotais, TotalizadaDeNovoNaoGravaItens) {
  Sessao.Executa({"update NOTAFISCALSAIDA set VALORFRETE = 14 where PK = 100",
                  "update OPNOTAFISCAL set RECALCULOAUTOMATICOIMPOSTOS = 'S' where PK = 20"});
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    TKvClientDataSet& N = Tela.DataSet();
    Tela.TotalizaNota(true, false, true);
    // The freight of 14.00 shared among the items.
    TDecimal Fretes;
    for (I.First(); !I.Eof(); I.Next()) Fretes += I.FieldByName("FRETEPROPORCIONAL").AsBCD();
    EXPECT_EQ(Fretes, TDecimal(1400, 2));
    const char* const Totais[] = {"TOTALMERCADORIAS", "VALORSERVICO", "BASEICMS", "TOTALICMS",     "TOTALIPI",
                                  "VALORINSS",        "VALORISS",     "BASEIR",   "TOTALNOTASAIDA"};
    std::vector<TDecimal> Antes;
    for (const char* Campo : Totais) Antes.push_back(N.FieldByName(Campo).AsBCD());
    int Gravacoes = 0;
    auto Gravacao = I.BeforePost;
    I.BeforePost = [&Gravacoes, Gravacao](TClientDataSet& D) {
      ++Gravacoes;
      if (Gravacao) Gravacao(D);
    };
    Tela.TotalizaNota(true, false, true);
    I.BeforePost = Gravacao;
    EXPECT_EQ(Gravacoes, 0);
    for (size_t K = 0; K < std::size(Totais); ++K) {
      SCOPED_TRACE(Totais[K]);
      EXPECT_EQ(N.FieldByName(Totais[K]).AsBCD(), Antes[K]);
    }
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// Totalled, then an item deleted between totallings: goods 10 x 100,00
// (IPI 100,00, ICMS 180,00) and the service 400,00; the goods deleted from
// the first row, the service moving there, each totalling after it from the
// item left.
TEST_F(NotaSaidaTotais, TotaisSeguemOsItensEntreTotalizacoes) {
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    TKvClientDataSet& N = Tela.DataSet();
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    const auto Totais = [&] {
      MostraTotais(Tela);
      Clica(Tela, "BtnTotalizaNota");
      return N.FieldByName("TOTALMERCADORIAS").AsString() + " " + N.FieldByName("VALORSERVICO").AsString() + " " +
             N.FieldByName("TOTALIPI").AsString() + " " + N.FieldByName("TOTALICMS").AsString();
    };
    EXPECT_EQ(Totais(), "1000 400 100 180");
    EXPECT_EQ(Totais(), "1000 400 100 180");
    auto* Itens = DriverTotais::Procura<TTabSheet>(Tela, "TSItens");
    ASSERT_NE(Itens, nullptr);
    Itens->PageControl()->SetActivePage(Itens);
    I.First();
    ASSERT_EQ(I.FieldByName("PK").AsInteger(), 101);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnExclueItensNota");
    ASSERT_EQ(I.RecordCount(), 1);
    for (int Vez = 0; Vez < 2; ++Vez) EXPECT_EQ(Totais(), "0 400 0 0");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// A freight of 14,00 on the invoice, its taxes recalculated by the button
// twice (the first pass rewrites the items, the second finds them as they
// are): the goods stay 1.000,00, the service 400,00, the items' freight
// shares add up to 14,00 and the total is 1.000,00 + 400,00 + 14,00 (the
// items' IPI recalculated to none without rates); the invoice saved and
// totalled afresh on a new form gives the same header.
TEST_F(NotaSaidaTotais, RecalculadaDuasVezesTotalizaComoDeNovo) {
  Sessao.Executa({"update NOTAFISCALSAIDA set VALORFRETE = 14 where PK = 100",
                  "update OPNOTAFISCAL set RECALCULOAUTOMATICOIMPOSTOS = 'S' where PK = 20"});
  MunicipiosDoCorreio(Sessao);
  const char* const Campos[] = {"TOTALMERCADORIAS", "VALORSERVICO",        "BASEICMS",  "TOTALICMS",
                                "TOTALIPI",         "VALORTOTALIMPOSTOS",  "VALORISS",  "VALORINSS",
                                "VALORPISMERCADORIAS", "VALORCOFINSMERCADORIAS", "TOTALNOTASAIDA"};
  const auto Cabecalho = [&](TCadNotaFiscalSaida& Tela) {
    std::vector<std::string> R;
    for (const char* C : Campos) R.push_back(std::string(C) + "=" + Tela.DataSet().FieldByName(C).AsString());
    return R;
  };
  std::vector<std::string> Recalculada, DeNovo;
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    MostraTotais(Tela);
    Clica(Tela, "BtnRecalculaImpostos");
    Clica(Tela, "BtnRecalculaImpostos");
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    TDecimal Fretes;
    for (I.First(); !I.Eof(); I.Next()) Fretes += I.FieldByName("FRETEPROPORCIONAL").AsBCD();
    EXPECT_EQ(Fretes, TDecimal(1400, 2));
    Recalculada = Cabecalho(Tela);
    EnderecoFaturamentoCompleto(Tela);
    Clica(Tela, "BtnGrava");
    ASSERT_EQ(Tela.Barra().Modo(), 0) << (Roteiro.Textos().empty() ? "" : Roteiro.Textos().back());
  });
  ASSERT_EQ(Recalculada.size(), std::size(Campos));
  EXPECT_EQ(Recalculada[0], "TOTALMERCADORIAS=1000");
  EXPECT_EQ(Recalculada[1], "VALORSERVICO=400");
  EXPECT_EQ(Recalculada.back(), "TOTALNOTASAIDA=1414");
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnAltera");
    MostraTotais(Tela);
    Clica(Tela, "BtnTotalizaNota");
    DeNovo = Cabecalho(Tela);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  EXPECT_EQ(Recalculada, DeNovo);
}

// A sale to a final consumer of Bahia who is not a contributor (19 %
// inside, the double base with the FCP of 2 % in it), goods of 600,00 and
// 400,00 at 7 % and a freight of 50,00 shared 30,00 / 20,00, taxes
// recalculated by the button. Item 1: base 630,00, ICMS 44,10, double base
// (630,00 - 44,10) / 0,79 = 741,65, DIFAL 140,91 - 44,10 = 96,81, FCP 14,83.
// Item 2: base 420,00, ICMS 29,40, (420,00 - 29,40) / 0,79 = 494,43, DIFAL
// 93,94 - 29,40 = 64,54, FCP 9,89. The header holds the items' sums.
TEST_F(NotaSaidaTotais, DifalDoCabecalhoSomaOsItensComFreteRateado) {
  Sessao.Executa(
      {"update OPNOTAFISCAL set CALCULAPARTILHAICMS = 'S', RECALCULOAUTOMATICOIMPOSTOS = 'S' where PK = 20",
       "update ESTADOS set DIFALBASEDUPLA = 'S', FCPNABASEDUPLA = 'S' where PK = 29",
       "update CLIENTES set CONSUMIDORFINAL = 'S', CONTRIBUINTEICMS = 'N' where PK = 10",
       "update ENTIDADES set PESSOAJURIDICA = 'N' where PK = 10",
       "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE)"
       " values (10, 10, 2, 29, 'SALVADOR')",
       "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
       " values (62, 1, '6.108', 'S', 'S')",
       "update NOTAFISCALSAIDA set VALORFRETE = 50 where PK = 100",
       "update ITENSNOTAFISCALSAIDA set QUANTIDADEITEM = 6, VALORTOTAL = 600, VALORIPI = 0, BASEIPI = 0,"
       " PESOLIQUIDO = 6, VALORPIS = 0, VALORCOFINS = 0, VALORTOTALIMPOSTOS = 0 where PK = 101",
       "update ITENSNOTAFISCALSAIDA set FK_GRADEPRODUTOS = 50, CODIGOPRODUTO = 'P1', QUANTIDADEITEM = 4,"
       " VALORUNITARIO = 100, VALORTOTAL = 400, PESOLIQUIDO = 4, TRIBUTADOINSS = 'N', VALORPIS = 0, VALORCOFINS = 0"
       " where PK = 102",
       "update ITENSNOTAFISCALSAIDA set FK_SITUACAOTRIBUTARIAICMS = 1, ALIQUOTAICMS = 7,"
       " ALIQUOTAICMSINTERESTADUAL = 7, ALIQUOTAICMSUFDESTINO = 19, ALIQUOTAFCPUFDESTINO = 2,"
       " ALIQUOTAIPI = 0, FK_NATUREZAFISCAL = 62 where FK_NOTAFISCALSAIDA = 100"});
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    MostraTotais(Tela);
    Clica(Tela, "BtnRecalculaImpostos");
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    const struct {
      int Pk;
      const char *Frete, *Icms, *Difal, *Fcp;
    } Itens[] = {{101, "30", "44.10", "96.81", "14.83"}, {102, "20", "29.40", "64.54", "9.89"}};
    for (const auto& E : Itens) {
      SCOPED_TRACE(E.Pk);
      ASSERT_TRUE(I.Locate("PK", {TValor::Inteiro32(E.Pk)}, 0));
      EXPECT_EQ(I.FieldByName("FRETEPROPORCIONAL").AsBCD(), TDecimal::DeTexto(E.Frete));
      EXPECT_EQ(I.FieldByName("VALORICMS").AsBCD(), TDecimal::DeTexto(E.Icms));
      EXPECT_EQ(I.FieldByName("VALORICMSINTERESTUFDESTINO").AsBCD(), TDecimal::DeTexto(E.Difal));
      EXPECT_EQ(I.FieldByName("VALORICMSINTERESTUFREMETENTE").AsBCD(), TDecimal());
      EXPECT_EQ(I.FieldByName("VALORFCPUFDESTINO").AsBCD(), TDecimal::DeTexto(E.Fcp));
    }
    TKvClientDataSet& N = Tela.DataSet();
    EXPECT_EQ(N.FieldByName("TOTALICMS").AsBCD(), TDecimal::DeTexto("73.50"));
    EXPECT_EQ(N.FieldByName("VALORICMSINTERESTUFDESTINO").AsBCD(), TDecimal::DeTexto("161.35"));
    EXPECT_EQ(N.FieldByName("VALORICMSINTERESTUFREMETENTE").AsBCD(), TDecimal());
    EXPECT_EQ(N.FieldByName("VALORFCPUFDESTINO").AsBCD(), TDecimal::DeTexto("24.72"));
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The whole invoice's first discount typed and left with Tab: the totals
// with redistribution and every item recalculated.
TEST_F(NotaSaidaTotais, NotaInteiraPeloDescontoDigitado) {
  Sessao.Executa(NotaInteiraTeste::Linhas());
  RecarregaConfiguracaoLoja();
  bool Abriu = false;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Abriu = true;
    auto& Tela = dynamic_cast<TCadNotaFiscalSaida&>(F);
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    auto* Complemento = DriverTotais::Procura<TTabSheet>(Tela, "TSComplemento");
    ASSERT_NE(Complemento, nullptr);
    Complemento->PageControl()->SetActivePage(Complemento);
    auto* Desconto = dynamic_cast<TWinControl*>(Tela.ControleDoCampo("PERCPRIMEIRODESCONT"));
    ASSERT_NE(Desconto, nullptr);
    DriverTotais::Clica(*Desconto);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(Desconto)) Edit->SelectAll();
    DriverTotais::Digita("10");
    DriverTotais::Pressiona(Teclas::VK_TAB);
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    for (const auto& Item : NotaInteiraTeste::ItensEsperados()) {
      SCOPED_TRACE(Item.Pk);
      ASSERT_TRUE(I.Locate("PK", {TValor::Inteiro32(Item.Pk)}, 0));
      for (const auto& C : Item.Campos) {
        SCOPED_TRACE(C.Campo);
        EXPECT_NEAR(I.FieldByName(C.Campo).AsFloat(), C.Valor, 1e-9);
      }
    }
    for (const auto& C : NotaInteiraTeste::CabecalhoEsperado()) {
      SCOPED_TRACE(C.Campo);
      EXPECT_NEAR(Tela.DataSet().FieldByName(C.Campo).AsFloat(), C.Valor, 1e-9);
    }
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
    F.Close();
  });
  AbreCadNotaFiscalSaida(nullptr, 110, 0, "");
  EXPECT_TRUE(Abriu);
}

// The INSS floor is the company's setting: 11 % of 263,63 is 28,9993,
// retained as 29,00 under the current-law floor (dropped below 10,00) and
// dropped with the floor at 29,00 "not greater than".
TEST_F(NotaSaidaTotais, PisoDoInssDaConfiguracaoDaEmpresa) {
  Sessao.Executa({"update ITENSNOTAFISCALSAIDA set VALORUNITARIO = 263.63, VALORTOTAL = 263.63 where PK = 102"});
  const struct {
    const char* Configuracao;
    double Inss;
  } Casos[] = {{"update CONFIGURACAOFATURAMENTO set LIMITERETENCAOINSS = null, COMPARACAOLIMITEINSS = null"
                " where FK_EMPRESAS = 1",
                29},
               {"update CONFIGURACAOFATURAMENTO set LIMITERETENCAOINSS = 29, COMPARACAOLIMITEINSS = 'N'"
                " where FK_EMPRESAS = 1",
                0}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Configuracao);
    Sessao.Executa({C.Configuracao});
    RecarregaConfiguracaoLoja();
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      Clica(Tela, "BtnAltera");
      ASSERT_EQ(Tela.Barra().Modo(), 2);
      MostraTotais(Tela);
      Clica(Tela, "BtnTotalizaNota");
      EXPECT_NEAR(Tela.DataSet().FieldByName("VALORINSS").AsFloat(), C.Inss, 1e-9);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

}  // namespace

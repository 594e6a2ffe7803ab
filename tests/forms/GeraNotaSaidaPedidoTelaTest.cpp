// The invoice generation from sales orders, headless over a test server and
// driven by keys and clicks: one order typed, the marks with the credit, the
// items locked by the settings, the batches suggested and their texts, the
// formula's names, the confirmation's checks and what it hands to the work
// datasets.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/ConfirmaDadosNota.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "forms/produtos/AlteraValor.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverGera = TDriverSemJanela;

class GeraNotaSaidaPedidoTela : public ::testing::Test {
protected:
  // Customer 10; operation 1 (goods, finality 1) selling from stock 1;
  // product 1 (grid item 101) by batches with the balances 5 (L1, valid to
  // 31/12/25) and 10 (L2, to 30/06/26); product 2 (102) plain. Order 501:
  // items 11 (12 units of 101) and 12 (3 of 102 at 4.00), a type-11 plan of
  // 100.00 of which an earlier invoice used 30.00. Order 502: item 21 (2 of 102).
  void SetUp() override {
    Sessao.Executa(
        {"insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, CASASDECIMAISQTDESAIDA, CASASDECIMAISVALORES,"
         " SAIDADIFERENTEPEDIDO) values (1, 1, 3, 2, 'S')",
         "update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, SUGERELOTEPRODUTONASSAIDAS)"
         " values (901, 1, 'S') matching (FK_EMPRESAS)",
         "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
         "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
         "insert into ESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOESTOQUE, DESCRICAO) values (1, 1, 1, 'GERAL')",
         "insert into OPFISICAESTOQUE (PK, FK_GRUPOEMPRESAS, CODIGOOPFISICAESTOQUE, DESCRICAO, FK_ESTOQUELCTO1)"
         " values (1, 1, 1, 'SAIDA', 1)",
         "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO, FK_OPFISICAESTOQUE)"
         " values (1, 1, '5.101', 'S', 1)",
         "insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA,"
         " FK_FINALIDADEEMISSAONF) values (1, 1, 1, 'VENDA', 'S', 1, 1)",
         "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE) values (1, 'UN')",
         "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO, CONTROLALOTEPRODUTO, CONTROLAESTOQUE)"
         " values (1, 'P1', 'PARAFUSO', 1, 'S', 'S')",
         "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, FK_TIPOPRODUTO) values (2, 'P2', 'PORCA', 1)",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (101, 1, 'P1')",
         "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO) values (102, 2, 'P2')",
         "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO, VALIDADE)"
         " values (1, 1, 101, 'L1', 5, '2025-12-31')",
         "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, SALDO, VALIDADE)"
         " values (2, 1, 101, 'L2', 10, '2026-06-30')",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
         " NUMEROPEDIDOCLIENTE, FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO) values (1, 1, 10, 1, 501, 'OC-9', 2, 'N')",
         "insert into PEDIDOVENDA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, NUMEROPEDIDOVENDA,"
         " FK_SITUACAOPEDIDO, FATURAPORDESMEMBRAMENTO) values (2, 1, 10, 1, 502, 2, 'N')",
         "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
         " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
         " values (11, 1, 1, 101, 1, 1, 12, 2, 2, 'PARAFUSO 1/4\"')",
         "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
         " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
         " values (12, 1, 2, 102, 1, 1, 3, 4, 4, 'PORCA')",
         "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_UNIDADEMEDIDA,"
         " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIO, VALORUNITARIOBRUTO, DESCRICAOPRODUTO)"
         " values (21, 2, 1, 102, 1, 1, 2, 4, 4, 'PORCA')",
         "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOVENDA) values (1, 1)",
         "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR,"
         " FK_TIPOPAGAMENTORECEBIMENTO) values (1, 1, 1, 0, 100, 11)",
         "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGONOTA) values (900, 1, 10, 900)",
         "insert into NOTASPEDIDOVENDA (PK, FK_NOTAFISCALSAIDA, FK_PEDIDOVENDA, CREDITOUTILIZADO)"
         " values (1, 900, 1, 30)"});
    RecarregaConfiguracaoLoja();
  }
  void TearDown() override { DefineAberturaRotinas(AbreRotinaPorNome); }
  void Configura(const std::string& Ajuste, const char* Tabela = "CONFIGURACAOLOJA") {
    Sessao.Executa({std::string("update ") + Tabela + " set " + Ajuste + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  static void Digita(TKvDbLookupComboBox& Combo, const std::string& Codigo) {
    DriverGera::Clica(*Combo.Edit());
    DriverGera::Digita(Codigo);
    DriverGera::Pressiona(Teclas::VK_TAB);
  }
  // The wait window's routine run as the window shows.
  void Aguarde() {
    Janelas.QuandoAbrir([](TCustomForm& F) { TDriverSemJanela::Procura<TTimer>(F, "Timer")->Dispara(); });
  }
  // Operation 1 and customer 10 chosen and searched.
  void PesquisaCliente(TGeraNotaSaidaPedido& F) {
    Digita(*F.DbLCBOperacaoNota, "1");
    Digita(*F.DBLCBEntidade, "10");
    Aguarde();
    DriverGera::Clica(*F.BtnPesquisa);
  }
  // Order 501 typed, searched at once.
  void DigitaPedido(TGeraNotaSaidaPedido& F) {
    Aguarde();
    Digita(*F.DBLCBPedidoVenda, "501");
  }
  // The orders: number, mark and credit to use; under each its items:
  // code, mark and quantity to invoice.
  static std::string Estado(TGeraNotaSaidaPedido& F) {
    std::string T;
    TKvClientDataSet& P = F.cdsPedidos;
    TKvClientDataSet& I = F.cdsItensPedidos;
    const int Linha = P.RecNo();
    for (P.First(); !P.Eof(); P.Next()) {
      T += (T.empty() ? "" : " | ") + P.FieldByName("NUMEROPEDIDOVENDA").AsString() +
           P.FieldByName("CalcMarcado").AsString() + P.FieldByName("CalcCreditoUtilizado").AsString() + ":";
      for (I.First(); !I.Eof(); I.Next())
        T += " " + I.FieldByName("ICODIGOITEM").AsString() + I.FieldByName("CalcMarcado").AsString() +
             I.FieldByName("CalcQtdeFaturar").AsString();
    }
    P.SetRecNo(Linha);
    return T;
  }
  // Every item's batches (the form shows the current item's only).
  static std::vector<std::string> Lotes(TGeraNotaSaidaPedido& F) {
    std::vector<std::string> R;
    TKvClientDataSet& L = F.cdsLotesItem;
    const bool Filtrado = L.Filtered();
    L.SetFiltered(false);
    for (L.First(); !L.Eof(); L.Next())
      R.push_back(L.FieldByName("FK_ITENSPEDIDOVENDA").AsString() + ":" + L.FieldByName("NUMERO").AsString() + "=" +
                  L.FieldByName("QUANTIDADE").AsString());
    L.SetFiltered(Filtrado);
    return R;
  }
  static void VaiPara(TKvDbGrid& Grade, int Linha) {
    DriverGera::Clica(Grade);
    DriverGera::Pressiona(Teclas::VK_HOME);
    for (int I = 1; I < Linha; ++I) DriverGera::Pressiona(Teclas::VK_DOWN);
  }
  // The value dialog answered with the text typed.
  void Responde(const std::string& Texto) {
    Janelas.QuandoAbrir([Texto](TCustomForm& Valor) {
      auto& D = dynamic_cast<TAlteraValor&>(Valor);
      DriverGera::Clica(*D.EdValor);
      DriverGera::Pressiona(Teclas::VK_END);
      for (int I = 0; I < 12; ++I) DriverGera::Pressiona(Teclas::VK_BACK);
      DriverGera::Digita(Texto);
      DriverGera::Clica(*D.BtnConfirma);
      if (D.ModalResult() == mrNone) DriverGera::Pressiona(Teclas::VK_ESCAPE);
    });
  }
  bool Abre(const std::function<void(TGeraNotaSaidaPedido&)>& Acao, bool* Agrupa = nullptr) {
    Janelas.QuandoAbrir([&](TCustomForm& F) { Acao(dynamic_cast<TGeraNotaSaidaPedido&>(F)); });
    bool Agrupou = false;
    auto Dados = Trabalho.Dados();
    const bool Confirmou = AbreGeraNotaSaidaPedido(nullptr, false, Agrupou, Dados);
    if (Agrupa) *Agrupa = Agrupou;
    return Confirmou;
  }
  static std::vector<std::string> Linhas(TClientDataSet& D, std::initializer_list<const char*> Campos) {
    std::vector<std::string> Todas;
    for (D.First(); !D.Eof(); D.Next()) {
      std::string L;
      for (const char* C : Campos) L += (L.empty() ? "" : ",") + D.FieldByName(C).AsString();
      Todas.push_back(L);
    }
    return Todas;
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TDadosTrabalhoPedido Trabalho;
};

// Order 501 typed: operation and customer filled, the search run at once,
// the order marked with its credit balance 70 and every item with its open
// quantity; item 11's 12 units from the batches 5 and 7.
TEST_F(GeraNotaSaidaPedidoTela, PedidoDigitadoMarcaTudo) {
  EXPECT_FALSE(Abre([&](TGeraNotaSaidaPedido& F) {
    EXPECT_EQ(F.Caption(), "Gerar Nota através dos Pedidos de Venda");
    EXPECT_LE(F.ClientWidth(), 1366);
    EXPECT_LE(F.ClientHeight(), 768 - 60);
    EXPECT_FALSE(F.PGeraNota->Enabled());
    DigitaPedido(F);
    EXPECT_EQ(ChaveEscolhida(*F.DbLCBOperacaoNota), 1);
    EXPECT_EQ(ChaveEscolhida(*F.DBLCBEntidade), 10);
    EXPECT_TRUE(F.PGeraNota->Enabled());
    EXPECT_FALSE(F.PSelecao->Enabled());
    EXPECT_EQ(Estado(F), "501X70: 1X12 2X3");
    EXPECT_EQ(Lotes(F), (std::vector<std::string>{"11:L1=5", "11:L2=7"}));
    DriverGera::Pressiona(Teclas::VK_ESCAPE);
  }));
}

// By customer both orders come unmarked; marking 501 takes its credit
// balance and its items, unmarking gives 0 and drops the batches. The
// credit dialog refuses more than the balance and takes 50.
TEST_F(GeraNotaSaidaPedidoTela, MarcasECredito) {
  EXPECT_FALSE(Abre([&](TGeraNotaSaidaPedido& F) {
    PesquisaCliente(F);
    EXPECT_EQ(Estado(F), "501: 1 2 | 502: 1");
    VaiPara(*F.DBGPedidos, 1);
    DriverGera::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Estado(F), "501X70: 1X12 2X3 | 502: 1");
    DriverGera::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Estado(F), "501 0: 1 0 2 0 | 502: 1");
    EXPECT_TRUE(Lotes(F).empty());
    DriverGera::Pressiona(107);
    EXPECT_EQ(Estado(F), "501X70: 1X12 2X3 | 502X0: 1X2");
    VaiPara(*F.DBGPedidos, 1);
    Responde("80");
    DriverGera::Clica(*F.BtnCreditoUtilizado);
    EXPECT_EQ(Roteiro.Textos().back(), "Valor não pode ser maior que 70,00.");
    Responde("50");
    DriverGera::Clica(*F.BtnCreditoUtilizado);
    EXPECT_EQ(F.cdsPedidos.FieldByName("CalcCreditoUtilizado").AsString(), "50");
    DriverGera::Pressiona(Teclas::VK_ESCAPE);
  }));
}

// With SaidaDiferentePedido "N" the item buttons are disabled and the space
// bar leaves the item marked; with "S" the item is unmarked, its batches
// deleted, and marked again they are suggested afresh.
TEST_F(GeraNotaSaidaPedidoTela, ItensPelaConfiguracao) {
  for (const char* Diferente : {"N", "S"}) {
    SCOPED_TRACE(Diferente);
    Configura(std::string("SAIDADIFERENTEPEDIDO = '") + Diferente + "'");
    EXPECT_FALSE(Abre([&](TGeraNotaSaidaPedido& F) {
      DigitaPedido(F);
      const bool Altera = std::string(Diferente) == "S";
      for (TButton* B : {F.BtnMarcaItem, F.BtnMarcaTodosItens, F.BtnDesmarcaTodosItens, F.BtnAlteraQtde})
        EXPECT_EQ(B->Enabled(), Altera);
      EXPECT_FALSE(F.BtnAlteraValor->Enabled());
      VaiPara(*F.DBGItensPedido, 1);
      DriverGera::Pressiona(Teclas::VK_SPACE);
      EXPECT_EQ(Estado(F), Altera ? "501X70: 1 0 2X3" : "501X70: 1X12 2X3");
      EXPECT_EQ(Lotes(F).size(), Altera ? 0u : 2u);
      if (Altera) {
        VaiPara(*F.DBGItensPedido, 1);
        DriverGera::Pressiona(Teclas::VK_SPACE);
        EXPECT_EQ(Lotes(F), (std::vector<std::string>{"11:L1=5", "11:L2=7"}));
      }
      DriverGera::Pressiona(Teclas::VK_ESCAPE);
    }));
  }
}

// The information formula over the current item: the batches' text (L2
// without validity and with 7 is read first), the inch mark of the
// description, an unknown name and the taxes of a nature that does not
// invoice.
TEST_F(GeraNotaSaidaPedidoTela, InformacaoCalculada) {
  Sessao.Executa({"update LOTEPRODUTO set VALIDADE = null, SALDO = 7 where PK = 2"});
  const struct {
    const char *Formula, *Esperado;
  } Casos[] = {
      {"LOTESPRODUTO", "Lote: L1 Qtd.: 5,000 Val.: 31/12/25, L2 Qtd.: 7,000 Val.: Indeterminado"},
      {"DESCRICAOPRODUTO || \" \" || CODIGOPRODUTO", "PARAFUSO 1/4\" P1"},
      {"\"[\" || NAOEXISTE || \"]\"", "[]"},
      {"NUMEROPEDIDOCLIENTE", "OC-9"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Formula);
    Configura(std::string("FORMULADESCRICAOPRODUTO = '") + C.Formula + "'", "CONFIGURACAOFATURAMENTO");
    EXPECT_FALSE(Abre([&](TGeraNotaSaidaPedido& F) {
      DigitaPedido(F);
      F.cdsItensPedidos.First();
      EXPECT_EQ(F.cdsItensPedidos.FieldByName("CalcInfCalculada").AsString(), C.Esperado);
      DriverGera::Pressiona(Teclas::VK_ESCAPE);
    }));
  }
  Sessao.Executa({"update NATUREZAFISCAL set FATURAMENTO = 'N'"});
  Configura("FORMULADESCRICAOPRODUTO = 'VALORTOTALIMPOSTOS'", "CONFIGURACAOFATURAMENTO");
  EXPECT_FALSE(Abre([&](TGeraNotaSaidaPedido& F) {
    DigitaPedido(F);
    F.cdsItensPedidos.First();
    EXPECT_EQ(F.MontaDescricaoProduto("valortotalimpostos"), "0");
    DriverGera::Pressiona(Teclas::VK_ESCAPE);
  }));
}

// Item 11 at 20: the batches hold 15, the row is struck through and the
// confirmation refuses with the work datasets untouched; at 15 it goes,
// with the confirmation of the invoice data answered, into one header row
// and the two items with their batches.
TEST_F(GeraNotaSaidaPedidoTela, ConfirmaConfereLotesETransfere) {
  Sessao.Executa({"insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
                  " SEQUENCIAL) values (31, 1, 'SERIE 1', 1, 1, 'S')",
                  "update PEDIDOVENDA set FK_TIPOFRETE = 1, FK_TIPOCALCULOICMS = 1 where PK = 1"});
  GravaIniCliente("Client", "SerieNota", "31");
  Trabalho.cdsDadosPedido.Append();
  Trabalho.cdsDadosPedido.FieldByName("CalcPk").SetAsInteger(77);
  Trabalho.cdsDadosPedido.Post();
  bool Agrupa = true;
  const bool Confirmou = Abre(
      [&](TGeraNotaSaidaPedido& F) {
        DigitaPedido(F);
        VaiPara(*F.DBGItensPedido, 1);
        Responde("20");
        DriverGera::Pressiona(Teclas::VK_RETURN);
        EXPECT_EQ(Lotes(F), (std::vector<std::string>{"11:L1=5", "11:L2=10"}));
        EXPECT_TRUE(F.ItemRiscado());
        DriverGera::Clica(*F.BtnConfirma);
        EXPECT_EQ(Roteiro.Textos().back(), "Quantidade dos Lotes diferente da Quantidade do Item.");
        EXPECT_EQ(Linhas(Trabalho.cdsDadosPedido, {"CalcPk"}), (std::vector<std::string>{"77"}));
        VaiPara(*F.DBGItensPedido, 1);
        Responde("15");
        DriverGera::Pressiona(Teclas::VK_RETURN);
        EXPECT_FALSE(F.ItemRiscado());
        DriverGera::Clica(*F.CBRetornoSelecionados);
        EXPECT_TRUE(F.CBLancaRetorno->Checked());
        Janelas.QuandoAbrir([](TCustomForm& Dialogo) {
          DriverGera::Clica(*dynamic_cast<TConfirmaDadosNota&>(Dialogo).BtnConfirma);
        });
        DriverGera::Clica(*F.BtnConfirma);
      },
      &Agrupa);
  ASSERT_TRUE(Confirmou);
  EXPECT_FALSE(Agrupa);
  EXPECT_EQ(Linhas(Trabalho.cdsDadosPedido, {"CalcPk", "CalcNumeroPedido", "CalcCreditoUtilizado"}),
            (std::vector<std::string>{"1,501,70"}));
  EXPECT_EQ(Linhas(Trabalho.cdsDadosItensPedido, {"CalcPk", "CalcQuantidade"}),
            (std::vector<std::string>{"11,15", "12,3"}));
  EXPECT_EQ(Linhas(Trabalho.cdsDadosLotesItemPedido, {"FK_ITENSPEDIDOVENDA", "NUMERO", "QUANTIDADE"}),
            (std::vector<std::string>{"11,L1,5", "11,L2,10"}));
}

// A credit plan of 150,000,000,000,030.01 less the 30.00 used leaves
// 150,000,000,000,000.01, which a double holds as 150,000,000,000,000.00:
// the order typed takes the cent and hands it to the work data. Order 502,
// without a credit plan, asks no credit.
TEST_F(GeraNotaSaidaPedidoTela, CreditoExatoESemPlanoNaoPergunta) {
  Sessao.Executa({"insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
                  " SEQUENCIAL) values (31, 1, 'SERIE 1', 1, 1, 'S')",
                  "update PEDIDOVENDA set FK_TIPOFRETE = 1, FK_TIPOCALCULOICMS = 1 where PK = 1",
                  "update DEFINICAOPARCELASPEDIDO set VALOR = 150000000000030.01 where PK = 1"});
  GravaIniCliente("Client", "SerieNota", "31");
  EXPECT_FALSE(Abre([&](TGeraNotaSaidaPedido& F) {
    PesquisaCliente(F);
    VaiPara(*F.DBGPedidos, 2);
    DriverGera::Pressiona(Teclas::VK_SPACE);
    EXPECT_EQ(Estado(F), "501: 1 2 | 502X0: 1X2");
    const size_t Mostrados = Janelas.Mostrados().size();
    DriverGera::Clica(*F.BtnCreditoUtilizado);
    EXPECT_EQ(Janelas.Mostrados().size(), Mostrados);
    EXPECT_EQ(Estado(F), "501: 1 2 | 502X0: 1X2");
    DriverGera::Pressiona(Teclas::VK_ESCAPE);
  }));
  ASSERT_TRUE(Abre([&](TGeraNotaSaidaPedido& F) {
    DigitaPedido(F);
    EXPECT_EQ(Estado(F), "501X150000000000000,01: 1X12 2X3");
    Janelas.QuandoAbrir(
        [](TCustomForm& Dialogo) { DriverGera::Clica(*dynamic_cast<TConfirmaDadosNota&>(Dialogo).BtnConfirma); });
    DriverGera::Clica(*F.BtnConfirma);
  }));
  EXPECT_EQ(Linhas(Trabalho.cdsDadosPedido, {"CalcPk", "CalcCreditoUtilizado"}),
            (std::vector<std::string>{"1,150000000000000,01"}));
}

// Every item unmarked: the confirmation copies nothing and the form stays
// open without a message.
TEST_F(GeraNotaSaidaPedidoTela, SemPedidoQualificadoFicaAberta) {
  EXPECT_FALSE(Abre([&](TGeraNotaSaidaPedido& F) {
    DigitaPedido(F);
    DriverGera::Clica(*F.BtnDesmarcaTodosItens);
    const size_t Antes = Roteiro.Textos().size();
    DriverGera::Clica(*F.BtnConfirma);
    EXPECT_EQ(F.ModalResult(), mrNone);
    EXPECT_EQ(Roteiro.Textos().size(), Antes);
    DriverGera::Clica(*F.BtnCancela);
    EXPECT_FALSE(F.cdsPedidos.Active());
    EXPECT_TRUE(F.PSelecao->Enabled());
    DriverGera::Clica(*F.BtnSair);
  }));
}

// A blocked customer is refused with its message and the combo keeps none.
TEST_F(GeraNotaSaidaPedidoTela, ClienteBloqueadoRecusado) {
  Sessao.Executa({"insert into TIPOBLOQUEIOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inadimplente')",
                  "update ENTIDADES set FK_TIPOBLOQUEIO = 2 where PK = 10"});
  EXPECT_FALSE(Abre([&](TGeraNotaSaidaPedido& F) {
    Digita(*F.DbLCBOperacaoNota, "1");
    Digita(*F.DBLCBEntidade, "10");
    EXPECT_EQ(Roteiro.Textos().back(), "Cliente Bloqueado.");
    EXPECT_EQ(ChaveEscolhida(*F.DBLCBEntidade), 0);
    DriverGera::Clica(*F.BtnSair);
  }));
}

// An order typed whose operation is not a goods one, whose party is not a
// customer or whose customer is blocked: the message names why, and nothing
// is searched, so no invoice can come of it.
TEST_F(GeraNotaSaidaPedidoTela, PedidoDigitadoRecusado) {
  Sessao.Executa({"insert into TIPOBLOQUEIOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inadimplente')"});
  const struct {
    const char *Nome, *Ajuste, *Volta, *Mensagem;
  } Casos[] = {
      {"operação de serviços", "update OPNOTAFISCAL set FK_CLASSIFICACAOOPNOTA = 2 where PK = 1",
       "update OPNOTAFISCAL set FK_CLASSIFICACAOOPNOTA = 1 where PK = 1",
       "A Operação do Pedido não gera Nota Fiscal de produtos: confira \"Tipo\" e \"Classificação da Operação\" na"
       " tela \"Operação de Entrada e Saida de Notas Fiscais\"."},
      {"entidade que não é cliente", "update ENTIDADES set CLIENTE = 'N' where PK = 10",
       "update ENTIDADES set CLIENTE = 'S' where PK = 10",
       "A Entidade do Pedido não é Cliente: confira o seu cadastro na tela \"Clientes\"."},
      {"cliente bloqueado", "update ENTIDADES set FK_TIPOBLOQUEIO = 2 where PK = 10",
       "update ENTIDADES set FK_TIPOBLOQUEIO = null where PK = 10", "Cliente Bloqueado."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Nome);
    Sessao.Executa({C.Ajuste});
    EXPECT_FALSE(Abre([&](TGeraNotaSaidaPedido& F) {
      Digita(*F.DBLCBPedidoVenda, "501");
      ASSERT_FALSE(Roteiro.Textos().empty());
      EXPECT_EQ(Roteiro.Textos().back(), C.Mensagem);
      EXPECT_FALSE(F.cdsPedidos.Active());
      EXPECT_FALSE(F.PGeraNota->Enabled());
      DriverGera::Clica(*F.BtnConfirma);
      EXPECT_EQ(F.ModalResult(), mrNone);
      DriverGera::Pressiona(Teclas::VK_ESCAPE);
    }));
    EXPECT_TRUE(Linhas(Trabalho.cdsDadosPedido, {"CalcPk"}).empty());
    Sessao.Executa({C.Volta});
  }
}

// The serial numbers of item 12 (none recorded for 3 units) and its grid
// rows (1 of 3) each refuse the confirmation with their message, the work
// datasets untouched.
TEST_F(GeraNotaSaidaPedidoTela, ConfirmaConfereSeriesEGrade) {
  Sessao.Executa({"insert into TIPOSGRADE (PK, CODIGO, DESCRICAO, DESCRICAOREDUZIDA) values (1, 1, 'TAMANHO', 'TAM')",
                  "insert into ATRIBUTOSTIPOSGRADE (PK, FK_TIPOSGRADE, CODIGO, DESCRICAO, DESCRICAOREDUZIDA)"
                  " values (1, 1, 1, 'PEQ', 'P')",
                  "insert into GRADESPOSSIVEISPRODUTO (PK, FK_PRODUTO, FK_TIPOSGRADE) values (1, 2, 1)",
                  "insert into ITENSPEDIDOVENDAPORGRADE (PK, FK_ITENSPEDIDOVENDA, FK_ATRIBUTOSTIPOGRADE, QUANTIDADE)"
                  " values (1, 12, 1, 1)",
                  "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS, USANUMEROSERIEVENDAS)"
                  " values (901, 1, 'S') matching (FK_EMPRESAS)"});
  const struct {
    const char *Produto, *Grade, *Mensagem;
  } Casos[] = {{"CONTROLANUMEROSERIE = 'S', CONTROLAESTOQUE = 'S'", "N",
                "Quantidade dos Número Séries diferente da Quantidade do Item."},
               {"CONTROLANUMEROSERIE = 'N'", "S", "Quantidade lançada por grade é diferente da quantidade total do item"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    Sessao.Executa({std::string("update PRODUTOS set ") + C.Produto + " where PK = 2"});
    Configura(std::string("LANCAITENSPEDIDOVENDAPORGRADE = '") + C.Grade + "'");
    EXPECT_FALSE(Abre([&](TGeraNotaSaidaPedido& F) {
      DigitaPedido(F);
      DriverGera::Clica(*F.BtnConfirma);
      EXPECT_EQ(Roteiro.Textos().back(), C.Mensagem);
      EXPECT_EQ(F.ModalResult(), mrNone);
      EXPECT_TRUE(Linhas(Trabalho.cdsDadosPedido, {"CalcPk"}).empty());
      DriverGera::Pressiona(Teclas::VK_ESCAPE);
    }));
  }
}

// For a service invoice, opened by name: only the service operation 2 is
// offered and the return boxes are hidden; Esc answers 0.
TEST_F(GeraNotaSaidaPedidoTela, ServicoPelaRotina) {
  Sessao.Executa({"insert into OPNOTAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGOOPNOTA, DESCRICAO, TIPO,"
                  " FK_CLASSIFICACAOOPNOTA, FK_FINALIDADEEMISSAONF) values (2, 1, 2, 'SERVICO', 'S', 2, 1)"});
  Janelas.QuandoAbrir([&](TCustomForm& Janela) {
    auto& F = dynamic_cast<TGeraNotaSaidaPedido&>(Janela);
    EXPECT_FALSE(F.CBLancaRetorno->Visible());
    Digita(*F.DbLCBOperacaoNota, "1");
    EXPECT_EQ(ChaveEscolhida(*F.DbLCBOperacaoNota), 0);
    Digita(*F.DbLCBOperacaoNota, "2");
    EXPECT_EQ(ChaveEscolhida(*F.DbLCBOperacaoNota), 2);
    DriverGera::Pressiona(Teclas::VK_ESCAPE);
  });
  EXPECT_EQ(AbreRotinaPorNome("AbreGeraNotaSaidaPedido", nullptr, {1}), 0);
}

// Without the access right the form is not shown and the answer is false,
// "Agrupa Produtos" untouched.
TEST(GeraNotaSaidaPedidoSemDireito, NaoMostraEFalso) {
  TSessaoTelas Sessao("SEMACESSO", TTransporte::Local);
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  TDadosTrabalhoPedido Trabalho;
  auto Dados = Trabalho.Dados();
  bool Agrupa = true;
  EXPECT_FALSE(AbreGeraNotaSaidaPedido(nullptr, false, Agrupa, Dados));
  EXPECT_TRUE(Agrupa);
  ASSERT_EQ(Janelas.Mostrados().size(), 1u);
  EXPECT_EQ(Janelas.Mostrados().back().Classe, "TLibMsgErroDireito");
}

}  // namespace

// The outgoing invoice's items on a real database, driven by clicks and
// keys: the refusals of a new item, a new item's number and quantity by the
// settings, a product typed by its code (the quick entry saving the item by
// itself, or not, by the settings) and a product without price refused.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibAguardeProcessando.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/produtos/ManLoteProduto.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "platform/base/Decimal.h"
#include "platform/base/Texto.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CasasDecimaisTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverItens = TDriverSemJanela;

// Customer 10; operation 20 (sale, asks for a customer, natures 60);
// series 30 (model 01 with form layout 1); price table 30; products 080 (price 25.00) and 081 (no price).
class NotaSaidaItens : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (10, 10, 'CLIENTE', 'S', 1, 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
        " values (60, 1, '5.102', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S')",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS, ATIVO)"
        " values (30, 30, 'VAREJO', 1, 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
        " values (80, '080', 'TUBO PVC', 'S', 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'TUBO PVC', 'TUBO PVC', 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
        " values (81, '081', 'QUEIJO', 'S', 1, 1)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (810, 81, '081', 'QUEIJO', 'QUEIJO', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (1, 80, 30, 25, 5)",
    });
    Configura("FK_OPNOTAFISCALORCAMENTO = 20, FK_CLIENTEDEFAULTVENDA = 10, NOTASAIDASEMPEDIDO = 'S'");
    GravaIniCliente("Client", "TabelaPreco", "30");
    GravaIniCliente("Client", "SerieNota", "30");
  }
  void TearDown() override { RotinasNotaSaida() = {}; }
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // The form on the invoice of that key (0: a new one's default).
  void NaTela(const std::function<void(TCadNotaFiscalSaida&)>& Acao, int Chave = 0) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalSaida&>(F));
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, Chave, 0, "");
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCadNotaFiscalSaida& Tela, const std::string& Botao) {
    auto* B = DriverItens::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverItens::Clica(*B);
  }
  static void MostraPagina(TCadNotaFiscalSaida& Tela, const std::string& Nome) {
    auto* Pagina = DriverItens::Procura<TTabSheet>(Tela, Nome);
    ASSERT_NE(Pagina, nullptr) << Nome;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // A new invoice on its items' tab.
  static void NovaNotaNosItens(TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    MostraPagina(Tela, "TSItens");
  }
  // The product code typed into the item's lookup, left with Tab.
  static void DigitaProduto(TCadNotaFiscalSaida& Tela, const std::string& Codigo) {
    auto* L = DriverItens::Procura<TKvDbLookupComboBox>(Tela, "DbLCBCodProduto");
    ASSERT_NE(L, nullptr);
    DriverItens::Clica(*L->Edit());
    L->Edit()->SelectAll();
    DriverItens::Digita(Codigo);
    DriverItens::Pressiona(Teclas::VK_TAB);
  }
  static TKvToolBarDetalhe& BarraItens(TCadNotaFiscalSaida& Tela) {
    return *DriverItens::Procura<TKvToolBarDetalhe>(Tela, "TBarDItensNotaFiscal");
  }
  // The text typed into the edit (or lookup) of that name, left with Tab.
  static void DigitaEm(TCadNotaFiscalSaida& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverItens::Procura<TWinControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DigitaNo(C, Texto);
  }
  static void DigitaNo(TWinControl* C, const std::string& Texto) {
    ASSERT_NE(C, nullptr);
    if (auto* L = dynamic_cast<TKvDbLookupComboBox*>(C)) C = L->Edit();
    DriverItens::Clica(*C);
    if (auto* E = dynamic_cast<TCustomEdit*>(C)) E->SelectAll();
    DriverItens::Digita(Texto);
    DriverItens::Pressiona(Teclas::VK_TAB);
  }
  // Units 5 "UN" (the product's stock and sales unit), 6 "CX" (a package of
  // 12, its packaging unit, converted by the product), 7 "PC" (no
  // conversion) and 8 "FD" (another package); every item value typed.
  void UnidadesEValoresDigitados() {
    Sessao.Executa({
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (5, 1, 'UN', 'Unidade', 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (6, 1, 'CX', 'Caixa', 'S')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (7, 1, 'PC', 'Peça', 'N')",
        "insert into UNIDADEMEDIDA (PK, FK_GRUPOEMPRESAS, CODIGOUNIDADE, DESCRICAO, EMBALAGEM) values (8, 1, 'FD', 'Fardo', 'S')",
        "update PRODUTOS set FK_UNIDADEESTOQUE = 5, FK_UNIDADESAIDA = 5, FK_UNIDADEEMBALAGEM = 6, QTDEEMBALAGEM = 12,"
        " PESOBRUTOKG = 0.5, PESOLIQUIDOKG = 0.4, CONTROLAESTOQUE = 'S', PERCDESCONTOMAXIMO = 10 where PK = 80",
        "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
        " values (1, 80, 6, 12, 'M')",
    });
    Configura("EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S', DESCONTOPORITEM = 'S', EDITAUNIDADEITEM = 'S'");
  }
  // A new invoice with a new item of product 080.
  static void NovoItem080(TCadNotaFiscalSaida& Tela) {
    NovaNotaNosItens(Tela);
    Clica(Tela, "BtnInclueItensNota");
    DigitaProduto(Tela, "080");
  }
  std::string UltimaMensagem() const {
    const std::vector<std::string> T = Roteiro.Textos();
    return T.empty() ? "" : T.back();
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(NotaSaidaItens, RecusasAoIniciarUmItem) {
  const struct {
    const char* Configuracao;
    const char* Operacao;  // SOLICITACLIENTEFORNECEDOR
    bool UmItemAntes;
    const char* Mensagem;
  } Casos[] = {
      {"FK_OPNOTAFISCALORCAMENTO = null", "C", false, "Tipo de Nota não definido."},
      {"FK_CLIENTEDEFAULTVENDA = null", "C", false, "Cliente não definido."},
      {"FK_CLIENTEDEFAULTVENDA = null", "F", false, "Fornecedor não definido."},
      {"MAXIMOITENSPORVENDA = 1", "C", true, "O Máximo de Ítens por Venda foi atingido."},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    Configura("FK_OPNOTAFISCALORCAMENTO = 20, FK_CLIENTEDEFAULTVENDA = 10, MAXIMOITENSPORVENDA = 0");
    Configura(C.Configuracao);
    Sessao.Executa({std::string("update OPNOTAFISCAL set SOLICITACLIENTEFORNECEDOR = '") + C.Operacao + "'"});
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovaNotaNosItens(Tela);
      if (C.UmItemAntes) {
        Clica(Tela, "BtnInclueItensNota");
        DigitaProduto(Tela, "080");
        // Saved by itself; the next item is not started at the maximum.
        EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.RecordCount(), 1);
        EXPECT_EQ(BarraItens(Tela).Modo(), 0);
      }
      Roteiro.Textos();
      Clica(Tela, "BtnInclueItensNota");
      EXPECT_EQ(UltimaMensagem(), C.Mensagem);
      EXPECT_FALSE(Tela.cdsItensNotaFiscalSaida.EmEdicao());
      EXPECT_EQ(BarraItens(Tela).Modo(), 0);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// The quick entry saves an item by itself only when nothing of it is typed
// but the product; a typed quantity starts at 0.
TEST_F(NotaSaidaItens, EntradaRapidaPelasConfiguracoes) {
  const struct {
    const char* Configuracao;
    double Quantidade;
    bool GravaSozinho;
  } Casos[] = {
      {"EDITAQUANTIDADEITEM = 'N', EDITAVALORUNITARIOITEM = 'N'", 1, true},
      {"EDITAQUANTIDADEITEM = 'N', EDITAVALORUNITARIOITEM = 'S'", 1, false},
      {"EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'N'", 0, false},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Configuracao);
    Configura(C.Configuracao);
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovaNotaNosItens(Tela);
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      Clica(Tela, "BtnInclueItensNota");
      ASSERT_EQ(I.State(), TDataSetState::dsInsert);
      EXPECT_EQ(I.FieldByName("CODITEM").AsInteger(), 1);
      EXPECT_DOUBLE_EQ(I.FieldByName("QUANTIDADEITEM").AsFloat(), C.Quantidade);
      DigitaProduto(Tela, "080");
      if (C.GravaSozinho) {
        // Saved, and the next item started with the next number.
        ASSERT_EQ(I.State(), TDataSetState::dsInsert);
        EXPECT_EQ(I.FieldByName("CODITEM").AsInteger(), 2);
        Clica(Tela, "BtnCancelaItensNota");
        ASSERT_EQ(I.RecordCount(), 1);
        I.First();
      }
      EXPECT_EQ(I.FieldByName("CODIGOPRODUTO").AsString(), "080");
      EXPECT_EQ(I.FieldByName("DESCRICAOPRODUTO").AsString(), "TUBO PVC");
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORUNITARIOBRUTO").AsFloat(), 25);
      EXPECT_EQ(I.FieldByName("FK_NATUREZAFISCAL").AsInteger(), 60);
      if (!C.GravaSozinho) {
        EXPECT_EQ(I.State(), TDataSetState::dsInsert);
      }
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// The product lookup shows the short or the full description by
// DescricaoReduzidaSaida.
TEST_F(NotaSaidaItens, DescricaoDoProdutoPelaConfiguracao) {
  Sessao.Executa({"update GRADEPRODUTO set DESCRICAO = 'TUBO PVC SOLDAVEL 20MM' where PK = 800"});
  const struct {
    const char* Reduzida;
    const char* Coluna;
    const char* Mostrada;
  } Casos[] = {{"S", "DescricaoAlternativa", "TUBO PVC"}, {"N", "Descricao", "TUBO PVC SOLDAVEL 20MM"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Reduzida);
    Configura(std::string("DESCRICAOREDUZIDASAIDA = '") + C.Reduzida + "', EDITAVALORUNITARIOITEM = 'S'");
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      auto* L = DriverItens::Procura<TKvDbLookupComboBox>(Tela, "DbLCBCodProduto");
      ASSERT_NE(L, nullptr);
      EXPECT_EQ(L->KeyFieldAssociado, C.Coluna);
      NovaNotaNosItens(Tela);
      Clica(Tela, "BtnInclueItensNota");
      DigitaProduto(Tela, "080");
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      EXPECT_EQ(L->Dados().FieldByName(C.Coluna).AsString(), C.Mostrada);
      if (L->EditAssociado()) {
        EXPECT_EQ(L->EditAssociado()->Text(), C.Mostrada);
      }
      EXPECT_EQ(I.FieldByName("CODIGOPRODUTO").AsString(), "080");
      Clica(Tela, "BtnCancelaItensNota");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

TEST_F(NotaSaidaItens, ProdutoSemPrecoRecusado) {
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    NovaNotaNosItens(Tela);
    Clica(Tela, "BtnInclueItensNota");
    DigitaProduto(Tela, "081");
    EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.State(), TDataSetState::dsInsert);
    Clica(Tela, "BtnGravaItensNota");
    EXPECT_EQ(UltimaMensagem(), "Produto 081 sem preço definido para essa Tabela de Preço.\r"
      "Informe-o na tela Produtos, página Preços / Vendas, quadro Preços de Venda: campos Tabela e Valor.");
    EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.State(), TDataSetState::dsInsert);
    EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.RecordCount(), 0);
    Clica(Tela, "BtnCancelaItensNota");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The quantity rises to the product's sales multiple as it is left.
TEST_F(NotaSaidaItens, QuantidadeNoMultiploDeVenda) {
  UnidadesEValoresDigitados();
  Sessao.Executa({"update PRODUTOS set MULTIPLOPARAVENDA = 12 where PK = 80"});
  const struct {
    const char* Digitada;
    double Quantidade;
  } Casos[] = {{"13", 24}, {"12", 12}, {"0,5", 12}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Digitada);
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovoItem080(Tela);
      DigitaEm(Tela, "DbENQuantidadeItem", C.Digitada);
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      EXPECT_DOUBLE_EQ(I.FieldByName("QUANTIDADEITEM").AsFloat(), C.Quantidade);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORTOTAL").AsFloat(), C.Quantidade * 25);
      Clica(Tela, "BtnCancelaItensNota");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// Gross price, discount and net price typed, each giving the others at the
// store's decimals of values.
// The quantity typed in its box and the item posted from there, by the
// item's "Grava" or through the invoice's Alt+G and its question: the item
// posted with the quantity and its total, 10 × 25,00 = 250,00.
TEST_F(NotaSaidaItens, QuantidadeNaCaixaEntraNoTotalAoPostarOItem) {
  Configura("EDITAQUANTIDADEITEM = 'S'");
  const struct {
    const char* Caso;
    bool PelaNota;
  } Casos[] = {{"Grava do item", false}, {"Alt+G da nota", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovoItem080(Tela);
      auto* Quantidade = DriverItens::Procura<TCustomEdit>(Tela, "DbENQuantidadeItem");
      ASSERT_NE(Quantidade, nullptr);
      DriverItens::Clica(*Quantidade);
      Quantidade->SelectAll();
      DriverItens::Digita("10");
      if (C.PelaNota) {
        Roteiro.Responde("Sim");
        DriverItens::Pressiona('G', ssAlt);
      } else {
        Clica(Tela, "BtnGravaItensNota");
      }
      // The next item the item's "Grava" opened is dropped.
      if (BarraItens(Tela).Modo() != 0) Clica(Tela, "BtnCancelaItensNota");
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      ASSERT_EQ(I.RecordCount(), 1);
      I.First();
      EXPECT_DOUBLE_EQ(I.FieldByName("QUANTIDADEITEM").AsFloat(), 10);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORUNITARIO").AsFloat(), 25);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORTOTAL").AsFloat(), 250);
      if (Tela.Barra().Modo() == 0) return;
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

TEST_F(NotaSaidaItens, PrecoEDescontoDigitados) {
  UnidadesEValoresDigitados();
  const struct {
    int Decimais;
    const char* Bruto;
    const char* Desconto;  // typed, or none
    const char* Unitario;  // typed, or none
    double Percentual, ValorUnitario, ValorTotal;
  } Casos[] = {
      {2, "19,90", "7,5", nullptr, 7.5, 18.41, 36.82},
      {4, "19,90", "7,5", nullptr, 7.5, 18.4075, 36.82},
      {6, "100", nullptr, "98,765432", 1.2346, 98.765432, 197.53},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Decimais);
    Configura("CASASDECIMAISVALORES = " + std::to_string(C.Decimais));
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovoItem080(Tela);
      DigitaEm(Tela, "DbENQuantidadeItem", "2");
      DigitaEm(Tela, "DbENValorUnitarioBruto", C.Bruto);
      if (C.Desconto) DigitaEm(Tela, "DBENPercDescontoItem", C.Desconto);
      if (C.Unitario) DigitaEm(Tela, "DbENValorUnitario", C.Unitario);
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      EXPECT_DOUBLE_EQ(I.FieldByName("PERCENTUALDESCONTO").AsFloat(), C.Percentual);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORUNITARIO").AsFloat(), C.ValorUnitario);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORTOTAL").AsFloat(), C.ValorTotal);
      Clica(Tela, "BtnCancelaItensNota");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// Quantity and price of six decimals typed make a total of quantity x
// price exact, rounded once: 0,199999 x 5.000,200001 = 1.000,034999999999,
// 1.000,03 (its sixteen digits in binary read as 1.000,035, went to 1.000,04).
TEST_F(NotaSaidaItens, TotalExatoDeSeisDecimais) {
  UnidadesEValoresDigitados();
  Configura("CASASDECIMAISVALORES = 6, CASASDECIMAISQTDESAIDA = 6");
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    NovoItem080(Tela);
    DigitaEm(Tela, "DbENQuantidadeItem", "0,199999");
    DigitaEm(Tela, "DbENValorUnitarioBruto", "5000,200001");
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    EXPECT_EQ(I.FieldByName("QUANTIDADEITEM").AsBCD(), TDecimal::DeTexto("0.199999"));
    EXPECT_EQ(I.FieldByName("VALORUNITARIO").AsBCD(), TDecimal::DeTexto("5000.200001"));
    EXPECT_EQ(I.FieldByName("VALORTOTAL").AsBCD(), TDecimal::DeTexto("1000.03"));
    Clica(Tela, "BtnCancelaItensNota");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// A net price above the gross, a discount above the product's maximum and a
// quantity below what orders invoiced are refused with their messages.
TEST_F(NotaSaidaItens, RecusasDosValoresDoItem) {
  UnidadesEValoresDigitados();
  const struct {
    const char* Edit;
    const char* Digitado;
    double QtdePedido;
    const char* Mensagem;
  } Casos[] = {
      {"DbENValorUnitario", "30", 0, "o Valor Unitário não pode ser maior que o Valor Unitário Bruto."},
      {"DBENPercDescontoItem", "15", 0, "O Desconto aplicado superior ao Desconto Máximo para o Produto."},
      {"DbENQuantidadeItem", "3", 5,
       "A quantidade não pode ser menor que a quantidade faturada de Pedidos. Quantidade Faturada:            5,000"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Edit);
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovoItem080(Tela);
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      // What a generation from orders leaves on the item.
      I.FieldByName("QTDEPEDIDO").SetAsFloat(C.QtdePedido);
      // The quantity a normal invoice's item requires.
      if (std::string(C.Edit) != "DbENQuantidadeItem") DigitaEm(Tela, "DbENQuantidadeItem", "1");
      Roteiro.Textos();
      DigitaEm(Tela, C.Edit, C.Digitado);
      Clica(Tela, "BtnGravaItensNota");
      EXPECT_EQ(UltimaMensagem(), C.Mensagem);
      EXPECT_EQ(DriverItens::Procura<TWinControl>(Tela, C.Edit), Tela.ActiveControl());
      EXPECT_EQ(I.State(), TDataSetState::dsInsert);
      Clica(Tela, "BtnCancelaItensNota");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// The package unit converts the quantity to stock units, takes the table
// price of the package and the package's weights; another package unit
// typed is corrected to the product's.
TEST_F(NotaSaidaItens, UnidadeDeEmbalagemConvertida) {
  UnidadesEValoresDigitados();
  Sessao.Executa({"update CONFIGURACAOFATURAMENTO set TOTALIZAPESONF = 'S' where FK_EMPRESAS = 1"});
  for (const char* Corrige : {"N", "S"}) {
    SCOPED_TRACE(Corrige);
    Sessao.Executa({std::string("update CONFIGURACAOVENDAS set CORRIGEDIGITACAOUNIDEMBALAGEM = '") + Corrige +
                    "' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovoItem080(Tela);
      DigitaEm(Tela, "DbENQuantidadeItem", "2");
      DigitaEm(Tela, "DbLCBUnidade", *Corrige == 'S' ? "FD" : "CX");
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      EXPECT_EQ(I.FieldByName("FK_UNIDADEMEDIDA").AsInteger(), 6);
      EXPECT_DOUBLE_EQ(I.FieldByName("QUANTIDADEESTOQUE").AsFloat(), 24);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORUNITARIOBRUTO").AsFloat(), 300);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORTOTAL").AsFloat(), 600);
      EXPECT_DOUBLE_EQ(I.FieldByName("PESOBRUTO").AsFloat(), 12);
      EXPECT_DOUBLE_EQ(I.FieldByName("PESOLIQUIDO").AsFloat(), 9.6);
      Clica(Tela, "BtnCancelaItensNota");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// A table price of 0 for the package leaves the gross price typed.
TEST_F(NotaSaidaItens, PrecoZeroDaTabelaMantemOBruto) {
  UnidadesEValoresDigitados();
  Sessao.Executa({
      "update PRODUTOS set FK_UNIDADEESTOQUE = 5, FK_UNIDADESAIDA = 5, FK_UNIDADEEMBALAGEM = 6, QTDEEMBALAGEM = 12"
      " where PK = 81",
      "insert into CONVERSAOUNIDADEPRODUTO (PK, FK_PRODUTOS, FK_UNIDADEMEDIDA, FATOR, MULTIPLICACAODIVISAO)"
      " values (2, 81, 6, 12, 'M')",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (2, 81, 30, 0, 0)",
  });
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    NovaNotaNosItens(Tela);
    Clica(Tela, "BtnInclueItensNota");
    DigitaProduto(Tela, "081");
    DigitaEm(Tela, "DbENValorUnitarioBruto", "30");
    DigitaEm(Tela, "DbLCBUnidade", "CX");
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    EXPECT_EQ(I.FieldByName("FK_UNIDADEMEDIDA").AsInteger(), 6);
    EXPECT_DOUBLE_EQ(I.FieldByName("VALORUNITARIOBRUTO").AsFloat(), 30);
    Clica(Tela, "BtnCancelaItensNota");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The stock quantity is typed only for a unit that nothing converts to the
// stock unit of a product that controls stock; elsewhere it is 0.
TEST_F(NotaSaidaItens, QuantidadeEstoqueSoSemConversao) {
  UnidadesEValoresDigitados();
  const struct {
    const char* Unidade;
    const char* ControlaEstoque;
    bool Habilitada;
  } Casos[] = {{"PC", "S", true}, {"PC", "N", false}, {"UN", "S", false}, {"CX", "S", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Unidade) + C.ControlaEstoque);
    Sessao.Executa({std::string("update PRODUTOS set CONTROLAESTOQUE = '") + C.ControlaEstoque + "' where PK = 80"});
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovoItem080(Tela);
      DigitaEm(Tela, "DbENQuantidadeItem", "2");
      DigitaEm(Tela, "DbLCBUnidade", C.Unidade);
      auto* Estoque = DriverItens::Procura<TWinControl>(Tela, "DBENQuantidadeEstoque");
      EXPECT_EQ(Estoque->Enabled(), C.Habilitada);
      if (C.Habilitada) {
        DigitaEm(Tela, "DBENQuantidadeEstoque", "7");
        EXPECT_DOUBLE_EQ(Tela.cdsItensNotaFiscalSaida.FieldByName("QUANTIDADEESTOQUE").AsFloat(), 7);
      } else if (std::string(C.Unidade) != "CX") {
        EXPECT_DOUBLE_EQ(Tela.cdsItensNotaFiscalSaida.FieldByName("QUANTIDADEESTOQUE").AsFloat(), 0);
      }
      Clica(Tela, "BtnCancelaItensNota");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// Items saved one after the other: the quantity and the gross price typed.
void GravaItensDe080(TCadNotaFiscalSaida& Tela, const std::vector<std::pair<const char*, const char*>>& Itens) {
  for (const auto& [Quantidade, Bruto] : Itens) {
    if (!Tela.cdsItensNotaFiscalSaida.EmEdicao())
      DriverItens::Clica(*DriverItens::Procura<TControl>(Tela, "BtnInclueItensNota"));
    auto* L = DriverItens::Procura<TKvDbLookupComboBox>(Tela, "DbLCBCodProduto");
    DriverItens::Clica(*L->Edit());
    DriverItens::Digita("080");
    DriverItens::Pressiona(Teclas::VK_TAB);
    for (const auto& [Nome, Texto] : {std::pair{"DbENQuantidadeItem", Quantidade}, std::pair{"DbENValorUnitarioBruto", Bruto}}) {
      auto* E = DriverItens::Procura<TCustomEdit>(Tela, Nome);
      DriverItens::Clica(*E);
      E->SelectAll();
      DriverItens::Digita(Texto);
      DriverItens::Pressiona(Teclas::VK_TAB);
    }
    DriverItens::Clica(*DriverItens::Procura<TControl>(Tela, "BtnGravaItensNota"));
  }
  // The next item the toolbar started is dropped.
  if (Tela.cdsItensNotaFiscalSaida.EmEdicao())
    DriverItens::Clica(*DriverItens::Procura<TControl>(Tela, "BtnCancelaItensNota"));
}

// Ten items of 080 typed at 0,10: their doubles add up to less than 1,00; the
// goods and the invoice total by hand are 1,00 on the screen.
TEST_F(NotaSaidaItens, TotalDecimalDeDezItensDeDezCentavos) {
  UnidadesEValoresDigitados();
  Configura("LANCARPRODUTOREPETIDONOTAPEDIDO = 'S', AGRUPAPRODUTOREPETIDONOTAPEDIDO = 'N'");
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    NovaNotaNosItens(Tela);
    GravaItensDe080(Tela, std::vector<std::pair<const char*, const char*>>(10, {"1", "0,10"}));
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    if (I.EmEdicao()) Clica(Tela, "BtnCancelaItensNota");
    ASSERT_EQ(I.RecordCount(), 10);
    double Dupla = 0;
    for (I.First(); !I.Eof(); I.Next()) Dupla += I.FieldByName("VALORTOTAL").AsFloat();
    EXPECT_NE(Dupla, 1.0);
    TKvClientDataSet& N = Tela.DataSet();
    EXPECT_EQ(N.FieldByName("TOTALMERCADORIAS").AsBCD(), TDecimal(100, 2));
    EXPECT_EQ(N.FieldByName("TOTALNOTASAIDA").AsBCD(), TDecimal(100, 2));
    auto* Total = dynamic_cast<TCustomEdit*>(Tela.ControleDoCampo("TOTALNOTASAIDA"));
    ASSERT_NE(Total, nullptr);
    EXPECT_EQ(Utf8::Apara(Total->Text()), "1,00");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// "Recalcula Valores Proporcionais" shares the typed freight over the items,
// the last one taking what rounding left, and leaves the current item where it was.
TEST_F(NotaSaidaItens, FreteRateadoPeloBotao) {
  UnidadesEValoresDigitados();
  Configura("LANCARPRODUTOREPETIDONOTAPEDIDO = 'S'");
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    NovaNotaNosItens(Tela);
    GravaItensDe080(Tela, {{"1", "100"}, {"1", "100"}, {"1", "100"}});
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    ASSERT_EQ(I.RecordCount(), 3);
    I.First();
    I.Next();
    MostraPagina(Tela, "TSTransporte");
    DigitaEm(Tela, "DbENValorFrete", "10");
    MostraPagina(Tela, "TSTotais");
    Clica(Tela, "BitBtn1");
    EXPECT_EQ(I.FieldByName("CODITEM").AsInteger(), 2);
    std::vector<double> Fretes;
    for (I.First(); !I.Eof(); I.Next()) Fretes.push_back(I.FieldByName("FRETEPROPORCIONAL").AsFloat());
    EXPECT_EQ(Fretes, (std::vector<double>{3.33, 3.33, 3.34}));
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// "Desconto para todos os Item" asks the percentage and gives each item the
// smaller of it and the product's maximum.
TEST_F(NotaSaidaItens, DescontoParaTodosOsItens) {
  UnidadesEValoresDigitados();
  Sessao.Executa({"update PRODUTOS set PERCDESCONTOMAXIMO = 0 where PK = 80",
                  "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS,"
                  " PERCDESCONTOMAXIMO, FK_UNIDADEESTOQUE, FK_UNIDADESAIDA) values (82, '082', 'LUVA', 'S', 1, 1, 10, 5, 5)",
                  "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
                  " values (820, 82, '082', 'LUVA', 'LUVA', 'S')",
                  "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 82, 30, 40)"});
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    NovaNotaNosItens(Tela);
    GravaItensDe080(Tela, {{"1", "100"}});
    Clica(Tela, "BtnInclueItensNota");
    DigitaProduto(Tela, "082");
    DigitaEm(Tela, "DbENQuantidadeItem", "1");
    Clica(Tela, "BtnGravaItensNota");
    if (Tela.cdsItensNotaFiscalSaida.EmEdicao()) Clica(Tela, "BtnCancelaItensNota");
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    ASSERT_EQ(I.RecordCount(), 2);
    bool Perguntou = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Perguntou = F.Caption() == "Percentual de Desconto";
      auto* Valor = DriverItens::Procura<TCustomEdit>(F, "EdValor");
      DriverItens::Clica(*Valor);
      Valor->SelectAll();
      DriverItens::Digita("15");
      DriverItens::Clica(*DriverItens::Procura<TControl>(F, "BtnConfirma"));
    });
    Clica(Tela, "BtnDescontoItens");
    EXPECT_TRUE(Perguntou);
    std::vector<std::pair<double, double>> Descontos;
    for (I.First(); !I.Eof(); I.Next())
      Descontos.emplace_back(I.FieldByName("PERCENTUALDESCONTO").AsFloat(), I.FieldByName("VALORUNITARIO").AsFloat());
    EXPECT_EQ(Descontos, (std::vector<std::pair<double, double>>{{15, 85}, {10, 36}}));
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The header's discounts: each percentage gives its value, the second on
// what the first left, and the invoice is totalled again sharing its
// values; a value that takes the discounts above the goods is refused.
TEST_F(NotaSaidaItens, DescontosDaNota) {
  std::vector<bool> Redistribuicoes;
  RotinasNotaSaida().TotalizaNota = [&Redistribuicoes](TCadNotaFiscalSaida&, bool Redistribui, bool, bool) {
    Redistribuicoes.push_back(Redistribui);
  };
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    MostraPagina(Tela, "TSTotais");
    DigitaNo(Tela.ControleDoCampo("TOTALMERCADORIAS"), "100");
    MostraPagina(Tela, "TSComplemento");
    DigitaEm(Tela, "DBENPercDesconto1", "10");
    DigitaEm(Tela, "DBENPercDesconto2", "10");
    TKvClientDataSet& N = Tela.DataSet();
    EXPECT_DOUBLE_EQ(N.FieldByName("VALORPRIMEIRODESC").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(N.FieldByName("VALORSEGUNDODESCONT").AsFloat(), 9);
    EXPECT_EQ(Redistribuicoes, (std::vector<bool>{true, true}));
    Roteiro.Textos();
    DigitaEm(Tela, "DBENValorDesconto1", "91,01");
    EXPECT_EQ(UltimaMensagem(), "O valor do desconto não pode ser maior que o total das mercadorias");
    EXPECT_EQ(DriverItens::Procura<TWinControl>(Tela, "DBENValorDesconto1"), Tela.ActiveControl());
    DigitaEm(Tela, "DBENValorDesconto1", "91");
    EXPECT_DOUBLE_EQ(N.FieldByName("VALORPRIMEIRODESC").AsFloat(), 91);
    EXPECT_EQ(Redistribuicoes, (std::vector<bool>{true, true, true}));
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// Freight, insurance and other expenses typed total the invoice again,
// sharing its values; the same value typed again does not.
TEST_F(NotaSaidaItens, ValoresDaNotaRedistribuidos) {
  std::vector<bool> Redistribuicoes;
  RotinasNotaSaida().TotalizaNota = [&Redistribuicoes](TCadNotaFiscalSaida&, bool Redistribui, bool, bool) {
    Redistribuicoes.push_back(Redistribui);
  };
  for (const auto& [Pagina, Edit] : {std::pair{"TSTransporte", "DbENValorFrete"},
                                     std::pair{"TSTransporte", "DbENValorSeguro"},
                                     std::pair{"TSComplemento", "DBENValorDespAcessoria"}}) {
    SCOPED_TRACE(Edit);
    Redistribuicoes.clear();
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      Clica(Tela, "BtnInclue");
      MostraPagina(Tela, Pagina);
      DigitaEm(Tela, Edit, "10");
      DigitaEm(Tela, Edit, "10");
      EXPECT_EQ(Redistribuicoes, (std::vector<bool>{true}));
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// A processing item read shows its labour and its raw material's
// percentage; an item of a nature without raw material has no labour.
TEST_F(NotaSaidaItens, MaoDeObraDoBeneficiamento) {
  const struct {
    int Natureza;  // 61 carries raw material, 60 does not
    double Total, MatPrima;
    double MaoObra, PercMatPrima;
  } Casos[] = {{61, 1000, 300, 700, 30}, {60, 1000, 300, 0, 0}, {61, 500, 0, 500, 0}};
  Sessao.Executa({"insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL,"
                  " LANCAMATPRIMABENEF) values (61, 1, '5.124', 'S', 'S', 'S')",
                  "update NATUREZAFISCAL set LANCAMATPRIMABENEF = 'N' where PK = 60"});
  Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA,"
                  " FK_ENTIDADES, DATAEMISSAO, STATUSNOTA) values (70, 1, 30, 20, 70, 10, current_date, 'N')"});
  int Item = 0;
  for (const auto& C : Casos) {
    ++Item;
    Sessao.Executa({"insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS,"
                    " CODIGOPRODUTO, DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL,"
                    " FK_NATUREZAFISCAL, VALORMATPRIMABENEF) values (" +
                    std::to_string(700 + Item) + ", 70, " + std::to_string(Item) + ", 800, '080', 'TUBO PVC', 1, " +
                    std::to_string(C.Total) + ", " + std::to_string(C.Total) + ", " + std::to_string(C.Natureza) + ", " +
                    std::to_string(C.MatPrima) + ")"});
  }
  NaTela(
      [&](TCadNotaFiscalSaida& Tela) {
        TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
        ASSERT_EQ(I.RecordCount(), 3);
        I.First();
        for (const auto& C : Casos) {
          SCOPED_TRACE(I.FieldByName("CODITEM").AsInteger());
          EXPECT_DOUBLE_EQ(I.FieldByName("CalcValorMaoObraBenef").AsFloat(), C.MaoObra);
          EXPECT_DOUBLE_EQ(I.FieldByName("CalcPercMatPrimaBenef").AsFloat(), C.PercMatPrima);
          I.Next();
        }
      },
      70);
}

// With repeated products grouped, product 080 chosen again (after 081 and
// a quantity typed) grows the earlier item by that quantity, at least 1.
TEST_F(NotaSaidaItens, ProdutoRepetidoAgrupado) {
  UnidadesEValoresDigitados();
  Configura("LANCARPRODUTOREPETIDONOTAPEDIDO = 'S', AGRUPAPRODUTOREPETIDONOTAPEDIDO = 'S'");
  Sessao.Executa({"insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 81, 30, 9)"});
  const struct {
    const char* Segunda;
    double Quantidade;
  } Casos[] = {{"0", 3}, {"0,5", 3}, {"1", 3}, {"3", 5}, {"1,1", 3.1}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Segunda);
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovaNotaNosItens(Tela);
      GravaItensDe080(Tela, {{"2", "25"}});
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      ASSERT_EQ(I.RecordCount(), 1);
      Clica(Tela, "BtnInclueItensNota");
      DigitaProduto(Tela, "081");
      DigitaEm(Tela, "DbENQuantidadeItem", C.Segunda);
      DigitaProduto(Tela, "080");
      EXPECT_EQ(I.State(), TDataSetState::dsEdit);
      Clica(Tela, "BtnGravaItensNota");
      if (I.EmEdicao()) Clica(Tela, "BtnCancelaItensNota");
      ASSERT_EQ(I.RecordCount(), 1);
      I.First();
      EXPECT_EQ(I.FieldByName("CODIGOPRODUTO").AsString(), "080");
      EXPECT_DOUBLE_EQ(I.FieldByName("QUANTIDADEITEM").AsFloat(), C.Quantidade);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORTOTAL").AsFloat(), C.Quantidade * 25);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// A saved item changed to the product of an earlier item is merged into it
// and leaves the invoice.
TEST_F(NotaSaidaItens, ItemAlteradoParaProdutoRepetidoAgrupado) {
  UnidadesEValoresDigitados();
  Configura("LANCARPRODUTOREPETIDONOTAPEDIDO = 'S', AGRUPAPRODUTOREPETIDONOTAPEDIDO = 'S'");
  Sessao.Executa({"insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 81, 30, 9)",
                  "update PRODUTOS set FK_UNIDADEESTOQUE = 5, FK_UNIDADESAIDA = 5 where PK = 81"});
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    NovaNotaNosItens(Tela);
    GravaItensDe080(Tela, {{"2", "25"}});
    Clica(Tela, "BtnInclueItensNota");
    DigitaProduto(Tela, "081");
    DigitaEm(Tela, "DbENQuantidadeItem", "4");
    Clica(Tela, "BtnGravaItensNota");
    if (BarraItens(Tela).Modo() != 0) Clica(Tela, "BtnCancelaItensNota");
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    ASSERT_EQ(I.RecordCount(), 2);
    I.Last();
    Clica(Tela, "BtnAlteraItensNota");
    DigitaProduto(Tela, "080");
    EXPECT_EQ(I.State(), TDataSetState::dsEdit);
    Clica(Tela, "BtnGravaItensNota");
    ASSERT_EQ(I.RecordCount(), 1);
    I.First();
    EXPECT_EQ(I.FieldByName("CODIGOPRODUTO").AsString(), "080");
    EXPECT_DOUBLE_EQ(I.FieldByName("QUANTIDADEITEM").AsFloat(), 6);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// A new goods total spread over the unit prices of the items from the
// current one on, at the decimals of values (quantities in whole units).
TEST_F(NotaSaidaItens, PrecosRepartidosPeloTotal) {
  UnidadesEValoresDigitados();
  Configura("LANCARPRODUTOREPETIDONOTAPEDIDO = 'S', CASASDECIMAISQTDESAIDA = 0, CASASDECIMAISVALORES = 2");
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    NovaNotaNosItens(Tela);
    GravaItensDe080(Tela, {{"3", "100"}, {"7", "100"}});
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    ASSERT_EQ(I.RecordCount(), 2);
    EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("TOTALMERCADORIAS").AsFloat(), 1000);
    I.First();
    Tela.RepartePrecoPorTotal(TDecimal::DeTexto("1234.56"));
    std::vector<std::pair<double, double>> Valores;
    for (I.First(); !I.Eof(); I.Next())
      Valores.emplace_back(I.FieldByName("VALORUNITARIO").AsFloat(), I.FieldByName("VALORTOTAL").AsFloat());
    EXPECT_EQ(Valores, (std::vector<std::pair<double, double>>{{123.46, 370.38}, {123.46, 864.22}}));
    // From the last item on (the goods still 1,000.00): the first keeps its price.
    I.Last();
    Tela.RepartePrecoPorTotal(TDecimal::DeTexto("500"));
    EXPECT_DOUBLE_EQ(I.FieldByName("VALORUNITARIO").AsFloat(), 61.73);
    I.First();
    EXPECT_DOUBLE_EQ(I.FieldByName("VALORUNITARIO").AsFloat(), 123.46);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The store's price formula gives the gross price as the quantity changes;
// a result that is not a number is refused and the price stays.
TEST_F(NotaSaidaItens, FormulaDoPrecoNaQuantidade) {
  UnidadesEValoresDigitados();
  const struct {
    const char* Formula;
    double Bruto;
    std::vector<std::string> Mensagens;
  } Casos[] = {
      {"150", 150, {}},
      {"PRECOVENDA * 2", 50, {}},
      {"DESCRICAOPRODUTO", 25, {"Erro na Fórmula para Preço."}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Formula);
    Sessao.Executa({"update or insert into FORMULAS (PK, FORMULA) values (10, '" + std::string(C.Formula) +
                        "') matching (PK)",
                    "update CONFIGURACAOVENDAS set FK_FORMULAPRECONAVENDA = 10 where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovoItem080(Tela);
      const size_t Antes = Roteiro.Textos().size();
      DigitaEm(Tela, "DbENQuantidadeItem", "2");
      const std::vector<std::string> Textos = Roteiro.Textos();
      EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<std::ptrdiff_t>(Antes), Textos.end()), C.Mensagens);
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORUNITARIOBRUTO").AsFloat(), C.Bruto);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORTOTAL").AsFloat(), 2 * C.Bruto);
      Clica(Tela, "BtnCancelaItensNota");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// The calculated description of a saved item (whose text was "ANTERIOR")
// when its product is changed: the formula's text, an empty text for an
// unknown name, and the interpreter's error with the text kept for a
// formula that gives no text.
TEST_F(NotaSaidaItens, InformacaoCalculadaPelaFormula) {
  UnidadesEValoresDigitados();
  const struct {
    const char* Formula;
    const char* Texto;
    const char* Erro;  // or none
  } Casos[] = {
      {"DESCRICAOPRODUTO || \" - \" || CODIGOPRODUTO", "QUEIJO - 081", nullptr},
      {"NOMEDESCONHECIDO", "", nullptr},
      {"1 + 1", "ANTERIOR", "Não é expressão caractere: 2"},
  };
  Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA,"
                  " FK_ENTIDADES, DATAEMISSAO, STATUSNOTA) values (70, 1, 30, 20, 70, 10, current_date, 'N')",
                  "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
                  " DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, FK_NATUREZAFISCAL,"
                  " INFORMACOESCALCULADA) values (701, 70, 1, 800, '080', 'TUBO PVC', 1, 25, 25, 60, 'ANTERIOR')"});
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Formula);
    Sessao.Executa({"update CONFIGURACAOFATURAMENTO set FORMULADESCRICAOPRODUTO = '" + std::string(C.Formula) +
                    "' where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    NaTela(
        [&](TCadNotaFiscalSaida& Tela) {
          Clica(Tela, "BtnAltera");
          MostraPagina(Tela, "TSItens");
          Clica(Tela, "BtnAlteraItensNota");
          const size_t Antes = Roteiro.Textos().size();
          DigitaProduto(Tela, "081");
          TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
          EXPECT_EQ(I.FieldByName("INFORMACOESCALCULADA").AsString(), C.Texto);
          if (C.Erro) EXPECT_EQ(UltimaMensagem(), C.Erro);
          else EXPECT_EQ(Roteiro.Textos().size(), Antes);
          Clica(Tela, "BtnCancelaItensNota");
          Roteiro.Responde("Sim");
          Clica(Tela, "BtnCancela");
        },
        70);
  }
}

// Without a maximum of the store the invoice holds 990 items: the 990th is
// typed and saves itself, a 991st is refused.
TEST_F(NotaSaidaItens, NovecentosENoventaItensNoMaximo) {
  Configura("MAXIMOITENSPORVENDA = 0, LANCARPRODUTOREPETIDONOTAPEDIDO = 'S'");
  std::vector<std::string> Comandos{"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL,"
                                     " CODIGONOTA, FK_ENTIDADES, DATAEMISSAO, STATUSNOTA, FK_TABELAPRECOVENDA) values"
                                     " (70, 1, 30, 20, 70, 10, current_date, 'N', 30)"};
  for (int Item = 1; Item <= 989; ++Item)
    Comandos.push_back("insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS,"
                       " CODIGOPRODUTO, DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, FK_NATUREZAFISCAL)"
                       " values (" + std::to_string(1000 + Item) + ", 70, " + std::to_string(Item) +
                       ", 800, '080', 'TUBO PVC', 1, 25, 25, 60)");
  Sessao.Executa(Comandos);
  NaTela(
      [&](TCadNotaFiscalSaida& Tela) {
        TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
        ASSERT_EQ(I.RecordCount(), 989);
        Clica(Tela, "BtnAltera");
        MostraPagina(Tela, "TSItens");
        Clica(Tela, "BtnInclueItensNota");
        EXPECT_EQ(I.FieldByName("CODITEM").AsInteger(), 990);
        DigitaProduto(Tela, "080");
        EXPECT_EQ(I.RecordCount(), 990);
        EXPECT_EQ(BarraItens(Tela).Modo(), 0);
        Roteiro.Textos();
        Clica(Tela, "BtnInclueItensNota");
        EXPECT_EQ(UltimaMensagem(), "O Máximo de Ítens por Venda foi atingido.");
        EXPECT_EQ(I.RecordCount(), 990);
        EXPECT_FALSE(I.EmEdicao());
        Roteiro.Responde("Sim");
        Clica(Tela, "BtnCancela");
      },
      70);
}

// On a complementary invoice (finality 2) every item value is typed, even
// with the store's settings keeping quantity, description and discount.
TEST_F(NotaSaidaItens, NotaComplementarEditaTodosOsValores) {
  Configura("EDITAQUANTIDADEITEM = 'N', EDITAVALORUNITARIOITEM = 'S', DESCONTOPORITEM = 'N', EDITADESCRICAOITEM = 'N'");
  const struct {
    int Finalidade;
    double Quantidade, Desconto;
    const char* Descricao;
  } Casos[] = {{1, 1, 0, "TUBO PVC"}, {2, 3, 10, "AJUSTE"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Finalidade);
    Sessao.Executa({"update OPNOTAFISCAL set FK_FINALIDADEEMISSAONF = " + std::to_string(C.Finalidade)});
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovoItem080(Tela);
      DigitaEm(Tela, "DbENQuantidadeItem", "3");
      DigitaEm(Tela, "DBENPercDescontoItem", "10");
      DigitaEm(Tela, "DBECDescricaoProduto", "AJUSTE");
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      EXPECT_EQ(I.FieldByName("DESCRICAOPRODUTO").AsString(), C.Descricao);
      EXPECT_DOUBLE_EQ(I.FieldByName("QUANTIDADEITEM").AsFloat(), C.Quantidade);
      EXPECT_DOUBLE_EQ(I.FieldByName("PERCENTUALDESCONTO").AsFloat(), C.Desconto);
      Clica(Tela, "BtnCancelaItensNota");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// An item of 3 with a typed description, CST 60 and the product's earlier
// ST of 10.00 / 1.80 per unit: a change of operation (to 21, of nature 62)
// or of customer reads its product data again, the description kept, the
// nature replaced, the earlier ST still times the quantity.
TEST_F(NotaSaidaItens, ItensRelidosNaMudancaDeOperacaoOuCliente) {
  UnidadesEValoresDigitados();
  Configura("EDITADESCRICAOITEM = 'S'");
  Sessao.Executa({
      "insert into DADOSPRODUTOEMPRESA (PK, FK_EMPRESAS, FK_PRODUTOS, BASEICMSSTANTERIOR, VALORICMSSTANTERIOR)"
      " values (1, 1, 80, 10, 1.8)",
      "update PRODUTOS set FK_SITUACAOTRIBUTARIAICMS = 9 where PK = 80",
      "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
      " values (62, 1, '5.405', 'S', 'S')",
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
      " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
      " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
      " FK_NATUREZAZFM) values (21, 21, 'VENDA ST', 'S', 1, 1, 1, 'C', 62, 62, 62, 62, 62, 62, 62)",
      "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (11, 11, 'OUTRO', 'S', 1, 1)",
      "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (11, 11, 'N', 'S')",
  });
  const struct {
    const char* Campo;
    const char* Codigo;
    int Natureza;
  } Casos[] = {{"FK_OPNOTAFISCAL", "21", 62}, {"FK_ENTIDADES", "11", 60}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Campo);
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovoItem080(Tela);
      DigitaEm(Tela, "DbENQuantidadeItem", "3");
      DigitaEm(Tela, "DBECDescricaoProduto", "TUBO ESPECIAL");
      Clica(Tela, "BtnGravaItensNota");
      if (BarraItens(Tela).Modo() != 0) Clica(Tela, "BtnCancelaItensNota");
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      ASSERT_EQ(I.RecordCount(), 1);
      // Emptied here, so that only a reload fills it again.
      I.Edit();
      I.FieldByName("FK_NATUREZAFISCAL").Clear();
      I.Post();
      DigitaNo(Tela.ControleDoCampo(C.Campo), C.Codigo);
      I.First();
      EXPECT_EQ(I.FieldByName("DESCRICAOPRODUTO").AsString(), "TUBO ESPECIAL");
      EXPECT_EQ(I.FieldByName("FK_NATUREZAFISCAL").AsInteger(), C.Natureza);
      EXPECT_EQ(I.FieldByName("FK_SITUACAOTRIBUTARIAICMS").AsInteger(), 9);
      EXPECT_DOUBLE_EQ(I.FieldByName("BASEICMSSTANTERIOR").AsFloat(), 30);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORICMSSTANTERIOR").AsFloat(), 5.4);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// Saving an item drops its export detail when nothing of it is filled (the
// registration's punctuation and the key's dots and blanks aside) and its
// fuel detail without an ANP code; filled ones stay. The rows are put in as
// the export and fuel tabs would.
TEST_F(NotaSaidaItens, DetalhesVaziosSaemAoGravarOItem) {
  UnidadesEValoresDigitados();
  const struct {
    const char* Registro;
    const char* Chave;
    double Quantidade;
    int CodigoANP;
    int Ficam;
  } Casos[] = {{"  .  /  -  ", " . . ", 0, 0, 0}, {"12.345/6", "", 0, 210203001, 1}, {"", "", 5, 0, 1}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Registro);
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovoItem080(Tela);
      DigitaEm(Tela, "DbENQuantidadeItem", "1");
      TKvClientDataSet& X = Tela.cdsItensNotaExportacao;
      X.Append();
      X.FieldByName("REGISTROEXPORTACAO").SetAsString(C.Registro);
      X.FieldByName("CHAVENFE").SetAsString(C.Chave);
      X.FieldByName("QUANTIDADEEXPORTADA").SetAsFloat(C.Quantidade);
      X.Post();
      TKvClientDataSet& F = Tela.cdsDetalhamentoCombustivel;
      F.Append();
      F.FieldByName("CODIGOANP").SetAsInteger(C.CodigoANP);
      F.Post();
      Clica(Tela, "BtnGravaItensNota");
      if (BarraItens(Tela).Modo() != 0) Clica(Tela, "BtnCancelaItensNota");
      Tela.cdsItensNotaFiscalSaida.First();
      EXPECT_EQ(X.RecordCount(), C.Ficam);
      EXPECT_EQ(F.RecordCount(), C.CodigoANP != 0 ? 1 : 0);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// An exported item's page: the key refused when a registration is typed
// without it, and checked for its 44 digits.
TEST_F(NotaSaidaItens, ChaveExportadaSobORegistro) {
  UnidadesEValoresDigitados();
  Sessao.Executa({"update ENTIDADES set FK_PAISES = 30 where PK = 10"});
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    NovoItem080(Tela);
    DigitaEm(Tela, "DbENQuantidadeItem", "1");
    auto* Pagina = DriverItens::Procura<TTabSheet>(Tela, "TSItensExportacao");
    ASSERT_NE(Pagina, nullptr);
    ASSERT_TRUE(Pagina->TabVisible());
    Pagina->PageControl()->SetActivePage(Pagina);
    DigitaEm(Tela, "DBECRegistroExportacao", "123456789012");
    const size_t Antes = Roteiro.Textos().size();
    DigitaEm(Tela, "DBECChaveNFeExportada", "");
    DigitaEm(Tela, "DBECChaveNFeExportada", "1234");
    DigitaEm(Tela, "DBECChaveNFeExportada", "35190412345678000199550010000001231000001234");
    const std::vector<std::string> Todos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()),
              (std::vector<std::string>{"Campo de preenchimento obrigatório.", "Erro na Chave da NF-e."}));
    EXPECT_EQ(Tela.cdsItensNotaExportacao.FieldByName("CHAVENFE").AsString(),
              "3519.0412.3456.7800.0199.5500.1000.0001.2310.0000.1234");
    Clica(Tela, "BtnCancelaItensNota");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// The item grid strikes out a goods item of a model-55 invoice without a
// nature or without an NCM; not a service (product 081 here), an
// adjustment invoice (finality 3) or another model.
TEST_F(NotaSaidaItens, LinhaRiscadaSemNaturezaOuNCM) {
  Sessao.Executa({"insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
                  " FK_CONFIGURACAOFORMULARIOS, ATIVO) values (31, 2, 'NFE', 1, 26, 1, 'S')",
                  "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
                  " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR) values (22, 22, 'AJUSTE', 'S', 1, 1, 3, 'C')",
                  "update PRODUTOS set FK_TIPOPRODUTO = 10 where PK = 81"});
  const struct {
    const char* Caso;
    int Serie, Operacao, Produto;
    const char* Natureza;
    const char* NCM;
    bool Riscada;
  } Casos[] = {
      {"completo", 31, 20, 800, "60", "'84145190'", false},
      {"sem natureza", 31, 20, 800, "null", "'84145190'", true},
      {"sem NCM", 31, 20, 800, "60", "'.'", true},
      {"serviço", 31, 20, 810, "null", "null", false},
      {"ajuste", 31, 22, 800, "null", "null", false},
      {"modelo 01", 30, 20, 800, "null", "null", false},
  };
  int Pk = 70;
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    const std::string N = std::to_string(++Pk);
    Sessao.Executa({"insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA,"
                    " FK_ENTIDADES, DATAEMISSAO, STATUSNOTA) values (" + N + ", 1, " + std::to_string(C.Serie) + ", " +
                        std::to_string(C.Operacao) + ", " + N + ", 10, current_date, 'N')",
                    "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS,"
                    " CODIGOPRODUTO, DESCRICAOPRODUTO, QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL, FK_NATUREZAFISCAL,"
                    " CLASSIFICACAOIPI) values (" + N + ", " + N + ", 1, " + std::to_string(C.Produto) +
                        ", '080', 'ITEM', 1, 25, 25, " + C.Natureza + ", " + C.NCM + ")"});
    NaTela(
        [&](TCadNotaFiscalSaida& Tela) {
          auto* Grade = DriverItens::Procura<TKvDbGrid>(Tela, "DbGItens");
          ASSERT_NE(Grade, nullptr);
          ASSERT_EQ(Tela.cdsItensNotaFiscalSaida.RecordCount(), 1);
          bool Risca = false;
          Grade->OnRiscaLinha(Grade, Risca);
          EXPECT_EQ(Risca, C.Riscada);
        },
        Pk);
  }
}

// The product's data copied into a saved item being changed, by the three
// flags (fiscal fields reloaded, description replaced, product information
// queried again), over an item with its fields filled and one without.
TEST_F(NotaSaidaItens, DadosDoProdutoPelasTresIndicacoes) {
  UnidadesEValoresDigitados();
  // A typed description, which showing the product does not replace.
  Configura("EDITADESCRICAOITEM = 'S'");
  Sessao.Executa({"insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (1, '3917.23.00', 'TUBOS')",
                  "update PRODUTOS set FK_CLASSIFICACAOFISCALIPI = 1, FK_ORIGEMMERCADORIA = 1, FK_UNIDADESAIDA = 5"
                  " where PK in (80, 81)",
                  "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA,"
                  " FK_ENTIDADES, DATAEMISSAO, STATUSNOTA) values (70, 1, 30, 20, 70, 10, current_date, 'N')",
                  "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO,"
                  " QUANTIDADEITEM, VALORUNITARIO, VALORTOTAL) values (701, 70, 1, 800, '080', 1, 25, 25)"});
  const struct {
    bool Recarrega, Substitui, Reabre, Preenchido;
    int Grade;  // the item's product when the data are copied
    const char* Descricao;
    const char* NCM;
    int Unidade, Origem;
  } Casos[] = {
      {true, true, true, true, 800, "TUBO PVC", "3917.23.00", 5, 1},
      {true, false, true, true, 800, "TEXTO DO ITEM", "3917.23.00", 7, 1},
      {false, false, true, true, 800, "TEXTO DO ITEM", "1111.11.11", 7, 3},
      {false, false, true, false, 800, "TUBO PVC", "3917.23.00", 5, 1},
      {true, true, true, true, 810, "QUEIJO", "3917.23.00", 5, 1},
      // Product 080's information, read before, copied as it is.
      {true, true, false, true, 810, "TUBO PVC", "3917.23.00", 5, 1},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Recarrega) + std::to_string(C.Substitui) + std::to_string(C.Reabre) +
                 std::to_string(C.Preenchido) + " " + std::to_string(C.Grade));
    Sessao.Executa({C.Preenchido ? "update ITENSNOTAFISCALSAIDA set DESCRICAOPRODUTO = 'TEXTO DO ITEM',"
                                   " CLASSIFICACAOIPI = '1111.11.11', FK_UNIDADEMEDIDA = 7, FK_ORIGEMMERCADORIA = 3"
                                 : "update ITENSNOTAFISCALSAIDA set DESCRICAOPRODUTO = null, CLASSIFICACAOIPI = null,"
                                   " FK_UNIDADEMEDIDA = null, FK_ORIGEMMERCADORIA = null"});
    NaTela(
        [&](TCadNotaFiscalSaida& Tela) {
          Clica(Tela, "BtnAltera");
          MostraPagina(Tela, "TSItens");
          Clica(Tela, "BtnAlteraItensNota");
          TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
          ASSERT_TRUE(I.EmEdicao());
          // Product 080's information read first, for the case that does not query it again.
          if (!C.Reabre) Tela.CarregaDadosProdutoItem(false, false, true);
          I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(C.Grade);
          Tela.CarregaDadosProdutoItem(C.Recarrega, C.Substitui, C.Reabre);
          EXPECT_EQ(I.FieldByName("DESCRICAOPRODUTO").AsString(), C.Descricao);
          EXPECT_EQ(I.FieldByName("CLASSIFICACAOIPI").AsString(), C.NCM);
          EXPECT_EQ(I.FieldByName("FK_UNIDADEMEDIDA").AsInteger(), C.Unidade);
          EXPECT_EQ(I.FieldByName("FK_ORIGEMMERCADORIA").AsInteger(), C.Origem);
          Clica(Tela, "BtnCancelaItensNota");
          Roteiro.Responde("Sim");
          Clica(Tela, "BtnCancela");
        },
        70);
  }
}

// Customer 10 in Bahia, two of product 080 (25,00, CST 10, margin 40 on
// the line of its NCM from São Paulo to Bahia) at 4 % between the states
// (2,00) and 18 % inside Bahia: the line that asks for the adjusted margin
// gives 1,40 x 0,96 / 0,82 - 1 = 63,9024 %, ST base 50,00 x 1,639024 =
// 81,95 and ST 14,75 - 2,00; the one that does not keeps 40 %: 70,00 and
// 12,60 - 2,00.
TEST_F(NotaSaidaItens, IvaAjustadoEntreEstados) {
  UnidadesEValoresDigitados();
  Configura("FK_TIPOCALCULOICMSDEFAULT = 1");
  Sessao.Executa({
      "update EMPRESAS set FK_ESTADOS = 35, SIMPLESNACIONAL = 'N' where PK = 1",
      "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 4 where FK_ESTADOORIGEM = 35 and FK_ESTADODESTINO = 29",
      "update ALIQUOTASICMSPORESTADO set ALIQUOTA = 18 where FK_ESTADOORIGEM = 29 and FK_ESTADODESTINO = 29",
      "insert into ENTIDADESENDERECOS (PK, FK_ENTIDADES, FK_TIPOENDERECOS, FK_ESTADOS, CIDADE)"
      " values (10, 10, 2, 29, 'SALVADOR')",
      "update OPNOTAFISCAL set CALCULAICMS = 'S', CALCULAICMSSUBSTTRIB = 'S' where PK = 20",
      "insert into CLASSIFICACAOFISCALIPI (PK, CODIGO, DESCRICAO) values (1, '3917.23.00', 'TUBOS')",
      "update PRODUTOS set FK_CLASSIFICACAOFISCALIPI = 1, ALIQUOTAICMS = 18, FK_SITUACAOTRIBUTARIAICMS = 2"
      " where PK = 80",
      "insert into SITUACAOTRIBUTARIAICMSPORESTADO (PK, FK_CLASSIFICACAOFISCALIPI, FK_ESTADOSORIGEM, FK_ESTADOSDESTINO,"
      " FK_SITUACAOTRIBUTARIAICMS, IVASUBSTTRIB) values (1, 1, 35, 29, 2, 40)",
  });
  const struct {
    const char* Ajustada;
    const char *Iva, *BaseST, *IcmsST;
  } Casos[] = {{"S", "63.9024", "81.95", "12.75"}, {"N", "40", "70", "10.60"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string("ajustada ") + C.Ajustada);
    Sessao.Executa({std::string("update SITUACAOTRIBUTARIAICMSPORESTADO set CALCULAMVAAJUSTADA = '") + C.Ajustada +
                    "' where PK = 1"});
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovoItem080(Tela);
      DigitaEm(Tela, "DbENQuantidadeItem", "2");
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      EXPECT_EQ(I.FieldByName("IVASUBSTTRIB").AsBCD(), TDecimal::DeTexto(C.Iva));
      EXPECT_EQ(I.FieldByName("VALORICMS").AsBCD(), TDecimal(200, 2));
      EXPECT_EQ(I.FieldByName("BASEICMSSUBSTTRIB").AsBCD(), TDecimal::DeTexto(C.BaseST));
      EXPECT_EQ(I.FieldByName("VALORICMSSUBSTTRIB").AsBCD(), TDecimal::DeTexto(C.IcmsST));
      Clica(Tela, "BtnCancelaItensNota");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// Product 080 in batches in stock 1, the first stock of the nature's
// operation (exits by "S"): A12 of March with 4 and B07 of January with 8;
// the quantity is typed and batches are suggested on exits.
class NotaSaidaLotes : public NotaSaidaItens {
protected:
  void SetUp() override {
    NotaSaidaItens::SetUp();
    Sessao.Executa({
        "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
        "insert into OPFISICAESTOQUE (PK, FK_ESTOQUELCTO1, PRIMEIROLANCAMENTO, PERMITENEGATPRIMEIRO, PERMITENEGATSEGUNDO)"
        " values (1, 1, 'S', 'S', 'S')",
        "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 60",
        "update PRODUTOS set CONTROLAESTOQUE = 'S', CONTROLALOTEPRODUTO = 'S' where PK = 80",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE, SALDO) values"
        " (1, 1, 800, 'A12', '2026-03-31', 4)",
        "insert into LOTEPRODUTO (PK, FK_EMPRESAS, FK_GRADEPRODUTO, NUMERO, VALIDADE, SALDO) values"
        " (2, 1, 800, 'B07', '2026-01-31', 8)",
        "update or insert into CONFIGURACAOESTOQUE (PK, FK_EMPRESAS, SUGERELOTEPRODUTONASSAIDAS) values (1, 1, 'S')"
        " matching (FK_EMPRESAS)",
    });
    UnidadesEValoresDigitados();
  }
  // The item's batch rows: number and quantity, in number order.
  static std::vector<std::pair<std::string, double>> Lotes(TCadNotaFiscalSaida& Tela) {
    std::vector<std::pair<std::string, double>> Linhas;
    TKvClientDataSet& L = Tela.cdsMovtoLoteProduto;
    for (L.First(); !L.Eof(); L.Next())
      Linhas.emplace_back(L.FieldByName("NUMERO").AsString(), L.FieldByName("QUANTIDADE").AsFloat());
    return Linhas;
  }
  // The quantity typed; the batch dialog it opens closed without a change.
  void DigitaQuantidade(TCadNotaFiscalSaida& Tela, const std::string& Quantidade) {
    bool Dialogo = false;
    Janelas.QuandoAbrir([this, &Dialogo](TCustomForm& F) {
      Dialogo = dynamic_cast<TManLoteProduto*>(&F) != nullptr;
      Roteiro.Responde("Sim");
      F.Close();
    });
    DigitaEm(Tela, "DbENQuantidadeItem", Quantidade);
    EXPECT_TRUE(Dialogo);
  }
};

TEST_F(NotaSaidaLotes, SugeridosPelaValidadeMaisAntiga) {
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    NovoItem080(Tela);
    auto* Botao = DriverItens::Procura<TControl>(Tela, "BtnLotes");
    ASSERT_NE(Botao, nullptr);
    EXPECT_TRUE(Botao->Enabled());
    DigitaQuantidade(Tela, "10");
    EXPECT_EQ(Lotes(Tela), (std::vector<std::pair<std::string, double>>{{"A12", 2}, {"B07", 8}}));
    // 15: both balances and 3 left; saving the item asks, "Não" keeps it in edit.
    DigitaQuantidade(Tela, "15");
    EXPECT_EQ(Lotes(Tela), (std::vector<std::pair<std::string, double>>{{"A12", 4}, {"B07", 8}}));
    Roteiro.Textos();
    Roteiro.Responde("Não");
    Clica(Tela, "BtnGravaItensNota");
    EXPECT_EQ(UltimaMensagem(),
              "Quantidade dos Lotes diferente da Quantidade do Item. Deseja acertar a definição dos Lotes ?");
    EXPECT_TRUE(Tela.cdsItensNotaFiscalSaida.EmEdicao());
    Clica(Tela, "BtnCancelaItensNota");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// Batches whose balances add up to the quantity, as decimals, are taken
// whole and the item is saved without asking.
TEST_F(NotaSaidaLotes, LotesDecimaisSomamAQuantidade) {
  const struct {
    const char *Quantidade, *SaldoB07, *SaldoA12;
    std::vector<std::pair<std::string, double>> Lotes;
  } Casos[] = {{"0,3", "0.1", "0.2", {{"A12", 0.2}, {"B07", 0.1}}},
               {"10000000,3", "0.1", "10000000.2", {{"A12", 10000000.2}, {"B07", 0.1}}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Quantidade);
    Sessao.Executa({std::string("update LOTEPRODUTO set SALDO = ") + C.SaldoB07 + " where NUMERO = 'B07'",
                    std::string("update LOTEPRODUTO set SALDO = ") + C.SaldoA12 + " where NUMERO = 'A12'"});
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovoItem080(Tela);
      DigitaQuantidade(Tela, C.Quantidade);
      EXPECT_EQ(Lotes(Tela), C.Lotes);
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGravaItensNota");
      EXPECT_EQ(Roteiro.Textos().size(), Antes) << UltimaMensagem();
      Clica(Tela, "BtnCancelaItensNota");
      EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.RecordCount(), 1);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// The batches confirmed in their dialog reach the calculated information.
TEST_F(NotaSaidaLotes, TextoDosLotesNaInformacaoCalculada) {
  Sessao.Executa({"update CONFIGURACAOFATURAMENTO set FORMULADESCRICAOPRODUTO = 'LOTESPRODUTO' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    NovoItem080(Tela);
    Janelas.QuandoAbrir([](TCustomForm& F) { DriverItens::Clica(*dynamic_cast<TManLoteProduto&>(F).BtnConfirma); });
    DigitaEm(Tela, "DbENQuantidadeItem", "10");
    EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.FieldByName("INFORMACOESCALCULADA").AsString(),
              "Lote: A12 Qtd.: 2,000 Val.: 31/03/26, B07 Qtd.: 8,000 Val.: 31/01/26");
    Clica(Tela, "BtnCancelaItensNota");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

TEST_F(NotaSaidaLotes, NadaSugeridoSemAConfiguracao) {
  Sessao.Executa({"update CONFIGURACAOESTOQUE set SUGERELOTEPRODUTONASSAIDAS = 'N' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    NovoItem080(Tela);
    DigitaQuantidade(Tela, "10");
    EXPECT_TRUE(Lotes(Tela).empty());
    Clica(Tela, "BtnCancelaItensNota");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

// Invoice 100 stored with 10 of 080 out of 16; six more in stock 1, whose
// operation allows no negative balance: changing the item checks only the
// increase.
TEST_F(NotaSaidaLotes, ItemGravadoVerificaOAumento) {
  Sessao.Executa({
      "update PRODUTOS set CONTROLALOTEPRODUTO = 'N' where PK = 80",
      "update OPFISICAESTOQUE set PERMITENEGATPRIMEIRO = 'N', PERMITENEGATSEGUNDO = 'N' where PK = 1",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, SALDOATUAL, PRECOMEDIO, VALORTOTALESTOQUE)"
      " values (next value for G_MOVIMENTOESTOQUE, 1, 1, 800, '2025-01-10', 1, 'E', 16, 16, 2, 32)",
      "insert into NOTAFISCALSAIDA (PK, FK_EMPRESAS, FK_SERIENOTA, FK_OPNOTAFISCAL, CODIGONOTA, FK_ENTIDADES,"
      " DATAEMISSAO, STATUSNOTA, NOTASERVICO, FK_TIPOFRETE, FK_TIPOCALCULOICMS, ENTRADASAIDA, FK_TABELAPRECOVENDA)"
      " values (100, 1, 30, 20, 100, 10, '2026-03-10', 'N', 'N', 1, 1, 'S', 30)",
      "insert into ITENSNOTAFISCALSAIDA (PK, FK_NOTAFISCALSAIDA, CODITEM, FK_GRADEPRODUTOS, CODIGOPRODUTO, DESCRICAOPRODUTO,"
      " FK_NATUREZAFISCAL, FK_UNIDADEMEDIDA, QUANTIDADEITEM, VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values"
      " (1000, 100, 1, 800, '080', 'TUBO PVC', 60, 5, 10, 25, 25, 250)",
  });
  Configura("PRODUTOSALDONEGATIVONOTA = 'N'");
  const struct {
    const char* Quantidade;
    const char* Operacao;  // empty: accepted
  } Casos[] = {{"12", ""}, {"16", ""}, {"17", "Para a Operacao....: 7,000"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Quantidade);
    NaTela(
        [&](TCadNotaFiscalSaida& Tela) {
          Clica(Tela, "BtnAltera");
          MostraPagina(Tela, "TSItens");
          Clica(Tela, "BtnAlteraItensNota");
          ASSERT_EQ(Tela.cdsItensNotaFiscalSaida.State(), TDataSetState::dsEdit);
          const size_t Antes = Roteiro.Textos().size();
          DigitaEm(Tela, "DbENQuantidadeItem", C.Quantidade);
          Clica(Tela, "BtnGravaItensNota");
          const std::vector<std::string> Todos = Roteiro.Textos();
          const std::string Nova = Todos.size() > Antes ? Todos.back() : "";
          if (*C.Operacao) {
            EXPECT_NE(Nova.find(C.Operacao), std::string::npos) << Nova;
            EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.State(), TDataSetState::dsEdit);
            Clica(Tela, "BtnCancelaItensNota");
          } else {
            EXPECT_EQ(Nova, "");
            EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.State(), TDataSetState::dsBrowse);
          }
          Roteiro.Responde("Sim");
          Clica(Tela, "BtnCancela");
        },
        100);
  }
}

// Items saved while the nature moved no stock are checked at saving the
// invoice once it does: 083 (no batches) first, then 080 with 10 units;
// the failing item stays current.
TEST_F(NotaSaidaLotes, ConferidosAoGravarANota) {
  const struct {
    const char* Produto;  // what 080 controls
    const char* Mensagem;
  } Casos[] = {{"CONTROLALOTEPRODUTO = 'S', CONTROLANUMEROSERIE = 'N'", "Quantidade dos Lotes diferente da Quantidade do Item."},
               {"CONTROLALOTEPRODUTO = 'N', CONTROLANUMEROSERIE = 'S'",
                "Quantidade dos Número Séries diferente da Quantidade do Item."}};
  Sessao.Executa({
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE,"
      " FK_UNIDADESAIDA) values (83, '083', 'LUVA', 'S', 1, 1, 5, 5)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
      " (830, 83, '083', 'LUVA', 'LUVA', 'S')",
      "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (2, 83, 30, 3, 0)",
  });
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    Sessao.Executa({std::string("update PRODUTOS set ") + C.Produto + " where PK = 80",
                    "update OPFISICAESTOQUE set FK_ESTOQUELCTO1 = null where PK = 1"});
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovaNotaNosItens(Tela);
      for (const char* Produto : {"083", "080"}) {
        Clica(Tela, "BtnInclueItensNota");
        DigitaProduto(Tela, Produto);
        DigitaEm(Tela, "DbENQuantidadeItem", "10");
        Clica(Tela, "BtnGravaItensNota");
      }
      Clica(Tela, "BtnCancelaItensNota");
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      ASSERT_EQ(I.RecordCount(), 2);
      I.First();
      Sessao.Executa({"update OPFISICAESTOQUE set FK_ESTOQUELCTO1 = 1 where PK = 1"});
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(UltimaMensagem(), C.Mensagem);
      EXPECT_EQ(I.FieldByName("CODIGOPRODUTO").AsString(), "080");
      EXPECT_TRUE(Tela.DataSet().EmEdicao());
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// Six units in stock 1, whose operation allows no negative balance.
TEST_F(NotaSaidaLotes, QuantidadeAlemDoSaldoRecusada) {
  Sessao.Executa({
      "update PRODUTOS set CONTROLALOTEPRODUTO = 'N' where PK = 80",
      "update OPFISICAESTOQUE set PERMITENEGATPRIMEIRO = 'N', PERMITENEGATSEGUNDO = 'N' where PK = 1",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, SALDOATUAL, PRECOMEDIO, VALORTOTALESTOQUE)"
      " values (next value for G_MOVIMENTOESTOQUE, 1, 1, 800, '2025-01-10', 1, 'E', 6, 6, 2, 12)",
  });
  const struct {
    const char* Permite;  // ProdutoSaldoNegativoNota
    const char* Quantidade;
    bool Recusa;
  } Casos[] = {{"N", "8", true}, {"N", "6", false}, {"S", "8", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Permite) + C.Quantidade);
    Configura(std::string("PRODUTOSALDONEGATIVONOTA = '") + C.Permite + "'");
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovoItem080(Tela);
      const size_t Antes = Roteiro.Textos().size();
      DigitaEm(Tela, "DbENQuantidadeItem", C.Quantidade);
      Clica(Tela, "BtnGravaItensNota");
      const std::vector<std::string> Todos = Roteiro.Textos();
      const std::vector<std::string> Textos(Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end());
      // Saved, the next item starts; refused, the item stays unsaved.
      EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.RecordCount(), C.Recusa ? 0 : 1);
      if (C.Recusa) {
        ASSERT_FALSE(Textos.empty());
        EXPECT_EQ(Textos.back(),
                  "Saldo do Estoque do produto insuficiente para a operação.\rProduto: 080 - TUBO PVC\r"
                  "Saldo Fisico...........: 6,000\rSaldo Empenhado.: 0,000\rSaldo Disponivel....: 6,000\r"
                  "Para a Operacao....: 8,000");
        Clica(Tela, "BtnCancelaItensNota");
      } else {
        EXPECT_EQ(Textos, std::vector<std::string>{});
      }
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// The check compares in the stock unit: two boxes of 12 (the product's sales
// unit) against the six units in stock are refused as 24, two units are not.
TEST_F(NotaSaidaLotes, SaldoNaUnidadeDoEstoque) {
  Sessao.Executa({
      "update PRODUTOS set CONTROLALOTEPRODUTO = 'N' where PK = 80",
      "update OPFISICAESTOQUE set PERMITENEGATPRIMEIRO = 'N', PERMITENEGATSEGUNDO = 'N' where PK = 1",
      "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
      " TIPOENTRADASAIDA, QUANTIDADE, SALDOATUAL, PRECOMEDIO, VALORTOTALESTOQUE)"
      " values (next value for G_MOVIMENTOESTOQUE, 1, 1, 800, '2025-01-10', 1, 'E', 6, 6, 2, 12)",
  });
  Configura("PRODUTOSALDONEGATIVONOTA = 'N'");
  const struct {
    int Unidade;
    const char* Operacao;  // empty: accepted
  } Casos[] = {{6, "Para a Operacao....: 24,000"}, {5, ""}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Unidade);
    Sessao.Executa({"update PRODUTOS set FK_UNIDADESAIDA = " + std::to_string(C.Unidade) + " where PK = 80"});
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovoItem080(Tela);
      EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.FieldByName("FK_UNIDADEMEDIDA").AsInteger(), C.Unidade);
      const size_t Antes = Roteiro.Textos().size();
      DigitaEm(Tela, "DbENQuantidadeItem", "2");
      Clica(Tela, "BtnGravaItensNota");
      const std::vector<std::string> Todos = Roteiro.Textos();
      const std::string Nova = Todos.size() > Antes ? Todos.back() : "";
      if (*C.Operacao)
        EXPECT_NE(Nova.find(C.Operacao), std::string::npos) << Nova;
      else
        EXPECT_EQ(Nova, "");
      EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.RecordCount(), *C.Operacao ? 0 : 1);
      Clica(Tela, "BtnCancelaItensNota");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// "Estoque [ F12 ]" opens the products available for sale with the
// invoice's price table, or by its customer with UtilizaCodigoProdutoCliente;
// the product answered starts an item.
TEST_F(NotaSaidaItens, EstoqueIniciaOItemDoProdutoEscolhido) {
  const struct {
    const char* Ajuste;
    const char* Aberta;
  } Casos[] = {{"N", "AbreConProdutosDisponivelVendas 1 30"}, {"S", "AbreConProdutosDisponivelCliente 10"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Ajuste);
    Sessao.Executa({std::string("update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS, UTILIZACODIGOPRODUTOCLIENTE)"
                                " values (1, 1, '") + C.Ajuste + "') matching (FK_EMPRESAS)"});
    RecarregaConfiguracaoLoja();
    std::vector<std::string> Abertas;
    DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
      std::string Linha = Rotina;
      for (const auto& Valor : V) Linha += " " + std::to_string(std::get<int>(Valor));
      Abertas.push_back(Linha);
      return 800;
    });
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovaNotaNosItens(Tela);
      Clica(Tela, "BtnEstoqueItem");
      EXPECT_EQ(Abertas, std::vector<std::string>{C.Aberta});
      TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
      EXPECT_EQ(I.State(), TDataSetState::dsInsert);
      EXPECT_EQ(I.FieldByName("FK_GRADEPRODUTOS").AsInteger(), 800);
      Clica(Tela, "BtnCancelaItensNota");
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
    DefineAberturaRotinas(AbreRotinaPorNome);
  }
}

// Product 090 in three grades, 25,00 in table 30: "090G", "090M", "090P".
class NotaSaidaGrade : public NotaSaidaItens {
protected:
  void SetUp() override {
    NotaSaidaItens::SetUp();
    UnidadesEValoresDigitados();
    Sessao.Executa({
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_UNIDADEESTOQUE,"
        " FK_UNIDADESAIDA) values (90, '090', 'CAMISA', 'S', 1, 1, 5, 5)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (901, 90, '090P', 'CAMISA P', 'CAMISA PEQUENA', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (902, 90, '090M', 'CAMISA M', 'CAMISA MEDIA', 'S')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (903, 90, '090G', 'CAMISA G', 'CAMISA GRANDE', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR, PERCENTUALCOMISSAO) values (3, 90, 30, 25, 0)",
    });
    Configura("GRADEPRODUTO = 'S'");
  }
  // An item of that grade and quantity saved through the item's controls.
  static void ItemDigitado(TCadNotaFiscalSaida& Tela, const std::string& Codigo, const std::string& Quantidade) {
    Clica(Tela, "BtnInclueItensNota");
    DigitaProduto(Tela, Codigo);
    DigitaEm(Tela, "DbENQuantidadeItem", Quantidade);
    Clica(Tela, "BtnGravaItensNota");
    Clica(Tela, "BtnCancelaItensNota");
  }
  // The grid dialog on product 090: each quantity launched on the grades in
  // code order ("" moves down), then "&Confirma", the wait window run.
  void LancaGrade(TCadNotaFiscalSaida& Tela, const std::vector<std::string>& Lancamentos) {
    Janelas.QuandoAbrir([this, Lancamentos](TCustomForm& Form) {
      auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
      DriverItens::Clica(*F.DBLCBProduto->Edit());
      DriverItens::Digita("090");
      DriverItens::Pressiona(Teclas::VK_TAB);
      DriverItens::Clica(*F.BtnPesquisa);
      for (const std::string& Quantidade : Lancamentos) {
        if (Quantidade.empty()) {
          DriverItens::Pressiona(Teclas::VK_DOWN);
          continue;
        }
        Janelas.QuandoAbrir([Quantidade](TCustomForm& Valor) {
          DriverItens::Digita(Quantidade);
          DriverItens::Clica(*dynamic_cast<TAlteraValor&>(Valor).BtnConfirma);
        });
        DriverItens::Pressiona(Teclas::VK_RETURN);
      }
      DriverItens::Clica(*F.BtnConfirma);
      Janelas.QuandoAbrir([this](TCustomForm& Aguarde) {
        Espera = dynamic_cast<TLibAguardeProcessando&>(Aguarde).LblMsg->Caption();
        DriverItens::Procura<TTimer>(Aguarde, "Timer")->Dispara();
      });
    });
    Clica(Tela, "BtnLancaGrade");
  }
  // The items as "number code quantity description", in number order.
  static std::vector<std::string> Itens(TCadNotaFiscalSaida& Tela) {
    std::vector<std::string> Linhas;
    TKvClientDataSet& I = Tela.cdsItensNotaFiscalSaida;
    for (int N = 1; N <= I.RecordCount(); ++N)
      I.LeRegistro(N, [&] {
        Linhas.push_back(I.FieldByName("CODITEM").AsString() + " " + I.FieldByName("CODIGOPRODUTO").AsString() + " " +
                         I.FieldByName("QUANTIDADEITEM").AsString() + " " + I.FieldByName("DESCRICAOPRODUTO").AsString());
      });
    std::sort(Linhas.begin(), Linhas.end());
    return Linhas;
  }
  std::string Espera;
};

TEST_F(NotaSaidaGrade, SelecaoAplicadaAosItens) {
  const struct {
    const char* Caso;
    std::vector<std::string> Lancamentos;  // on 090G, 090M, 090P
    std::vector<std::string> Itens;
  } Casos[] = {
      {"igual aos itens", {"", "4", "2"}, {"1 090P 2 CAMISA PEQUENA", "2 090M 4 CAMISA MEDIA"}},
      {"zero apaga, aumento e novo no fim", {"3", "0", "", "5"}, {"1 090P 5 CAMISA PEQUENA", "2 090G 3 CAMISA GRANDE"}},
      // 10 of each of 090P and 090M in stock: 090M at 20 is refused, 090G is not added.
      {"recusado para o resto", {"3", "20", "5"}, {"1 090P 5 CAMISA PEQUENA", "2 090M 4 CAMISA MEDIA"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    if (C.Lancamentos.size() == 3 && C.Lancamentos[1] == "20")
      Sessao.Executa({
          "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
          "insert into OPFISICAESTOQUE (PK, FK_ESTOQUELCTO1, PERMITENEGATPRIMEIRO, PERMITENEGATSEGUNDO) values (1, 1, 'N', 'N')",
          "update NATUREZAFISCAL set FK_OPFISICAESTOQUE = 1 where PK = 60",
          "update PRODUTOS set CONTROLAESTOQUE = 'S' where PK = 90",
          "update CONFIGURACAOLOJA set PRODUTOSALDONEGATIVONOTA = 'N' where FK_EMPRESAS = 1",
          "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
          " TIPOENTRADASAIDA, QUANTIDADE, SALDOATUAL, PRECOMEDIO, VALORTOTALESTOQUE)"
          " values (next value for G_MOVIMENTOESTOQUE, 1, 1, 901, '2025-01-10', 1, 'E', 10, 10, 2, 20)",
          "insert into MOVIMENTOESTOQUE (PK, FK_EMPRESAS, FK_ESTOQUE, FK_GRADEPRODUTO, DATALANCAMENTO, ORDEMPARASALDO,"
          " TIPOENTRADASAIDA, QUANTIDADE, SALDOATUAL, PRECOMEDIO, VALORTOTALESTOQUE)"
          " values (next value for G_MOVIMENTOESTOQUE, 1, 1, 902, '2025-01-10', 1, 'E', 10, 10, 2, 20)",
      });
    RecarregaConfiguracaoLoja();
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovaNotaNosItens(Tela);
      ItemDigitado(Tela, "090P", "2");
      ItemDigitado(Tela, "090M", "4");
      ASSERT_EQ(Itens(Tela), (std::vector<std::string>{"1 090P 2 CAMISA PEQUENA", "2 090M 4 CAMISA MEDIA"}));
      Espera.clear();
      LancaGrade(Tela, C.Lancamentos);
      EXPECT_EQ(Espera, "Gerando os itens.");
      EXPECT_EQ(Itens(Tela), C.Itens);
      EXPECT_TRUE(Tela.DataSet().EmEdicao());
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

// Quantities at 3 decimals: a new grade is added when its quantity rounded
// half up to 2 decimals is not 0 (0,005 is 0,01; 0,004 is 0,00).
TEST_F(NotaSaidaGrade, QuantidadesDecimaisNaSelecao) {
  Configura("CASASDECIMAISQTDESAIDA = 3");
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    NovaNotaNosItens(Tela);
    LancaGrade(Tela, {"0,005", "0,004", "1,125"});
    EXPECT_EQ(Itens(Tela), (std::vector<std::string>{"1 090G 0,005 CAMISA GRANDE", "2 090P 1,125 CAMISA PEQUENA"}));
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

}  // namespace

TEST_F(NotaSaidaItens, CasasDecimaisDaLoja) {
  UnidadesEValoresDigitados();
  for (const TCasoCasasDecimais& C : CasosCasasDecimais) {
    SCOPED_TRACE(C.Atribuicao);
    Configura(C.Atribuicao);
    NaTela([&](TCadNotaFiscalSaida& Tela) {
      NovaNotaNosItens(Tela);
      Clica(Tela, "BtnInclueItensNota");
      DigitaProduto(Tela, "080");
      ConfereCasasDecimais({.Quantidade = *DriverItens::Procura<TWinControl>(Tela, "DbENQuantidadeItem"),
                            .Bruto = *DriverItens::Procura<TWinControl>(Tela, "DbENValorUnitarioBruto"),
                            .Unitario = *DriverItens::Procura<TWinControl>(Tela, "DbENValorUnitario"),
                            .Itens = Tela.cdsItensNotaFiscalSaida,
                            .CampoQuantidade = "QUANTIDADEITEM"},
                           C);
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
  }
}

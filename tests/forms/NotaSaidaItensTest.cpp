// The outgoing invoice's items on a real database, driven by clicks and
// keys: the refusals of a new item, a new item's number and quantity by the
// settings, a product typed by its code (the quick entry saving the item by
// itself, or not, by the settings) and a product without price refused.
#include "forms/faturamento/CadNotaFiscalSaida.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/controls/CLibToolBarDetalhe.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaidaRegras.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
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
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into NATUREZAFISCAL (PK, FK_EMPRESAS, CODIGONATUREZA, FATURAMENTO, INCORPORANOTOTAL)"
        " values (60, 1, '5.102', 'S', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'C', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS) values (30, 1, 'SERIE 1', 1, 1, 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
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
  void NaTela(const std::function<void(TCadNotaFiscalSaida&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadNotaFiscalSaida&>(F));
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCadNotaFiscalSaida& Tela, const std::string& Botao) {
    auto* B = DriverItens::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverItens::Clica(*B);
  }
  // A new invoice on its items' tab.
  static void NovaNotaNosItens(TCadNotaFiscalSaida& Tela) {
    Clica(Tela, "BtnInclue");
    auto* Pagina = DriverItens::Procura<TTabSheet>(Tela, "TSItens");
    ASSERT_NE(Pagina, nullptr);
    Pagina->PageControl()->SetActivePage(Pagina);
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

TEST_F(NotaSaidaItens, ProdutoSemPrecoRecusado) {
  NaTela([&](TCadNotaFiscalSaida& Tela) {
    NovaNotaNosItens(Tela);
    Clica(Tela, "BtnInclueItensNota");
    DigitaProduto(Tela, "081");
    EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.State(), TDataSetState::dsInsert);
    Clica(Tela, "BtnGravaItensNota");
    EXPECT_EQ(UltimaMensagem(), "Produto 081 sem preço definido para essa Tabela de Preço.");
    EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.State(), TDataSetState::dsInsert);
    EXPECT_EQ(Tela.cdsItensNotaFiscalSaida.RecordCount(), 0);
    Clica(Tela, "BtnCancelaItensNota");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

}  // namespace

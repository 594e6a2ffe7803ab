// The reduced order form opened as its routine opens it: the three store
// defaults refusing the form, the payment tab by the default operation, the
// brand by VendaPorMarca, the customer preset, read-only and the list view.
#include "forms/vendas/CadPedidoVendaReduzido.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Lib/controls/CLibBotoesToolBar.h"
#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

// Company 1; customer 10; operation 20 (receivables, the plan defined in the
// order), the store's default order operation; price table 30.
class PedidoVendaReduzido : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, GERAFINANCEIRO,"
        " DEFINEPARCELAMENTOPEDIDO) values (20, 20, 'VENDA', 'S', 1, 'S', 'S')",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
    });
    Configura("CONFIGURACAOLOJA", "FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = 4");
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  void Configura(const std::string& Tabela, const std::string& Atribuicao) {
    Sessao.Executa({"update " + Tabela + " set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // The routine with its four values; Acao on the form once shown. Answers whether it showed.
  bool Abre(int Cliente, bool SomenteLeitura, bool MostraGrade,
            const std::function<void(TCadPedidoVendaReduzido&)>& Acao) {
    bool Abriu = false;
    // The list read under the wait window, whose routine runs when it shows.
    if (MostraGrade)
      Janelas.QuandoAbrir([](TCustomForm& F) { TDriverSemJanela::Procura<TTimer>(F, "Timer")->Dispara(); });
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadPedidoVendaReduzido&>(F);
      Acao(Tela);
      if (Tela.Barra().Modo() != 0) {
        Roteiro.Responde("Sim");
        TDriverSemJanela::Clica(*Tela.Barra().BotaoCancela());
      }
      F.Close();
    });
    EXPECT_EQ(AbreRotinaNomeada("AbreCadPedidoVendaReduzido", nullptr,
                                {0, Cliente, SomenteLeitura ? 1 : 0, MostraGrade ? 1 : 0}),
              0);
    return Abriu;
  }
  static bool AbaVisivel(TCadPedidoVendaReduzido& Tela, const char* Aba) {
    auto* Folha = TDriverSemJanela::Procura<TTabSheet>(Tela, Aba);
    return Folha && Folha->TabVisible();
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(PedidoVendaReduzido, PadroesDaLojaRecusamATela) {
  const struct {
    const char* TabelaPreco;
    const char* Atribuicao;
    const char* Mensagem;
  } Casos[] = {{"0", "FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = 4",
                "Tabela de Preço default não definida."},
               {"30", "FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = null",
                "Tipo de calculo de Icms default não definido."},
               {"30", "FK_OPNOTAFISCALORCAMENTO = null, FK_TIPOCALCULOICMSDEFAULT = 4",
                "Tipo de Pedido default não definido."}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Mensagem);
    GravaIniCliente("Client", "TabelaPreco", C.TabelaPreco);
    Configura("CONFIGURACAOLOJA", C.Atribuicao);
    const size_t Antes = Roteiro.Textos().size();
    EXPECT_FALSE(Abre(0, false, false, [](TCadPedidoVendaReduzido&) {}));
    ASSERT_EQ(Roteiro.Textos().size(), Antes + 1);
    EXPECT_EQ(Roteiro.Textos().back(), C.Mensagem);
  }
}

// The payment tab only when the default operation makes receivables and defines the plan.
TEST_F(PedidoVendaReduzido, AbaDePagamentoPelaOperacaoPadrao) {
  const struct {
    const char *GeraFinanceiro, *DefineParcelamento;
    bool Aba;
  } Casos[] = {{"S", "S", true}, {"S", "N", false}, {"N", "S", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.GeraFinanceiro) + C.DefineParcelamento);
    Sessao.Executa({std::string("update OPNOTAFISCAL set GERAFINANCEIRO = '") + C.GeraFinanceiro +
                    "', DEFINEPARCELAMENTOPEDIDO = '" + C.DefineParcelamento + "' where PK = 20"});
    EXPECT_TRUE(Abre(0, false, false, [&](TCadPedidoVendaReduzido& Tela) {
      EXPECT_EQ(Tela.DefinePagamento(), C.Aba);
      EXPECT_EQ(AbaVisivel(Tela, "TabDefinicaoPagamento"), C.Aba);
      EXPECT_TRUE(AbaVisivel(Tela, "TabProdutos"));
      EXPECT_TRUE(AbaVisivel(Tela, "TabDadosAdicionais"));
    }));
  }
}

// Without VendaPorMarca no brand and no customer order number, the tabs 50 pixels taller.
TEST_F(PedidoVendaReduzido, MarcaPorVendaPorMarca) {
  int AlturaComMarca = 0;
  const struct {
    const char* VendaPorMarca;
    bool Visiveis;
  } Casos[] = {{"'S'", true}, {"'N'", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.VendaPorMarca);
    Configura("CONFIGURACAOVENDAS", std::string("VENDAPORMARCA = ") + C.VendaPorMarca);
    EXPECT_TRUE(Abre(0, false, false, [&](TCadPedidoVendaReduzido& Tela) {
      for (const char* Campo : {"FK_Marcas", "NumeroPedidoCliente"})
        EXPECT_EQ(Tela.ControleDoCampo(Campo)->Visible(), C.Visiveis) << Campo;
      const int Altura = TDriverSemJanela::Procura<TControl>(Tela, "PageControl")->Height();
      if (C.Visiveis) AlturaComMarca = Altura;
      else EXPECT_EQ(Altura, AlturaComMarca + 50);
    }));
  }
}

// A customer preset starts a new order for it; read-only leaves no insert,
// change or delete; the list view shows the grid.
TEST_F(PedidoVendaReduzido, ArgumentosDaAbertura) {
  EXPECT_TRUE(Abre(10, false, false, [](TCadPedidoVendaReduzido& Tela) {
    EXPECT_EQ(Tela.DataSet().State(), TDataSetState::dsInsert);
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), 10);
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger(), 20);
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_TABELAPRECO").AsInteger(), 30);
    EXPECT_FALSE(Tela.Barra().VisaoGrid());
  }));
  EXPECT_TRUE(Abre(0, true, false, [](TCadPedidoVendaReduzido& Tela) {
    EXPECT_EQ(Tela.DataSet().State(), TDataSetState::dsBrowse);
    for (TCustomButton* B : {Tela.Barra().BotaoInclue(), Tela.Barra().BotaoAltera(), Tela.Barra().BotaoExclue()})
      EXPECT_FALSE(B->Enabled()) << B->Name();
  }));
  EXPECT_TRUE(Abre(0, false, true, [](TCadPedidoVendaReduzido& Tela) {
    EXPECT_TRUE(Tela.Barra().VisaoGrid());
    EXPECT_TRUE(Tela.Barra().BotaoInclue()->Enabled());
  }));
}

// The main window's order button with TipoTelaPedidoVenda "R" shows this form.
TEST_F(PedidoVendaReduzido, BotaoDoPedidoComTipoR) {
  Configura("CONFIGURACAOVENDAS", "TIPOTELAPEDIDOVENDA = 'R'");
  Janelas.QuandoAbrir([](TCustomForm& F) {
    EXPECT_NE(dynamic_cast<TCadPedidoVendaReduzido*>(&F), nullptr);
    F.Close();
  });
  const size_t Antes = Janelas.Mostrados().size();
  AbreBotaoPedidoVenda(nullptr);
  ASSERT_EQ(Janelas.Mostrados().size(), Antes + 1);
  EXPECT_EQ(Janelas.Mostrados().back().Classe, "TCadPedidoVendaReduzido");
}

// The brand changed on an order with items: "Não" keeps the items and puts
// the brand of the field's entry back; "Sim" deletes the items, the totals
// and the seller's base and value recomputed; a first brand asks nothing.
TEST_F(PedidoVendaReduzido, TrocaDeMarcaComItens) {
  Sessao.Executa({
      "insert into MARCAS (PK, CODIGO, DESCRICAO) values (1, 1, 'ACME')",
      "insert into MARCAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRA')",
      "insert into VENDEDOR (PK, CODIGO, NOME, ATIVO, FK_GRUPOEMPRESAS) values (41, 41, 'ANA', 'S', 1)",
      "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS) values"
      " (83, '083', 'TUBO', 'S', 1, 1)",
      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, ATIVO) values (830, 83, '083', 'TUBO', 'S')",
  });
  Configura("CONFIGURACAOVENDAS", "VENDAPORMARCA = 'S'");
  const struct {
    const char* MarcaGravada;
    const char* Resposta;  // "" no question
    int MarcaDepois, ItensDepois;
    double TotalDepois, BaseDepois;
  } Casos[] = {{"1", "Não", 1, 2, 300, 300}, {"1", "Sim", 2, 0, 0, 0}, {"null", "", 2, 2, 300, 300}};
  int Pedido = 500;
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.MarcaGravada) + C.Resposta);
    const std::string P = std::to_string(++Pedido);
    Sessao.Executa({
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_TABELAPRECO,"
        " FK_SITUACAOPEDIDO, FK_TIPOFRETE, DATAEMISSAO, FK_MARCAS, TOTALBRUTO, TOTALLIQUIDO) values (" + P + ", " + P +
            ", 1, 10, 20, 30, 1, 2, current_date, " + C.MarcaGravada + ", 300, 300)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIOBRUTO,"
        " VALORUNITARIO, VALORTOTAL) values (" + P + "1, " + P + ", 1, 830, 10, 10, 10, 100)",
        "insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIOBRUTO,"
        " VALORUNITARIO, VALORTOTAL) values (" + P + "2, " + P + ", 2, 830, 20, 10, 10, 200)",
        "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR, BASECOMISSAO, VALORCOMISSAO) values (" + P +
            ", " + P + ", 41, 300, 15)",
    });
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadPedidoVendaReduzido&>(F);
      TDriverSemJanela::Clica(*Tela.Barra().BotaoAltera());
      ASSERT_TRUE(Tela.DataSet().EmEdicao());
      const size_t Antes = Roteiro.Textos().size();
      if (*C.Resposta) Roteiro.Responde(C.Resposta);
      auto* Marca = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_Marcas"));
      TDriverSemJanela::Clica(*Marca->Edit());
      dynamic_cast<TCustomEdit*>(Marca->Edit())->SelectAll();
      TDriverSemJanela::Digita("2");
      TDriverSemJanela::Pressiona(Teclas::VK_TAB);
      EXPECT_EQ(Roteiro.Textos().size(), Antes + (*C.Resposta ? 1 : 0));
      if (*C.Resposta) {
        EXPECT_EQ(Roteiro.Textos().back(),
                  "Ao troicar a marca todos os itens serão excluidos. Deseja contibuar a operação ?");
      }
      EXPECT_EQ(Tela.DataSet().FieldByName("FK_MARCAS").AsInteger(), C.MarcaDepois);
      EXPECT_EQ(Tela.Registro.cdsItensPedidoVenda.RecordCount(), C.ItensDepois);
      EXPECT_DOUBLE_EQ(Tela.DataSet().FieldByName("TOTALBRUTO").AsFloat(), C.TotalDepois);
      EXPECT_DOUBLE_EQ(Tela.Registro.cdsVendedores.FieldByName("BASECOMISSAO").AsFloat(), C.BaseDepois);
      Roteiro.Responde("Sim");
      TDriverSemJanela::Clica(*Tela.Barra().BotaoCancela());
      F.Close();
    });
    AbreRotinaNomeada("AbreCadPedidoVendaReduzido", nullptr, {std::stoi(P), 0, 0, 0});
    EXPECT_TRUE(Abriu);
  }
}

}  // namespace

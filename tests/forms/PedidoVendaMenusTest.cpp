// The full order form's menus "Gera Pedido" and "Outras Opções", the copy
// and transfer dialogs, headless over a test server and driven by clicks and
// keys: the menus only while browsing, the routines each entry opens and
// what the form does with their answers, the product labels, the copy's
// customer checks and the transfer of an order of another company.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/SelDuplicaPedidoVenda.h"
#include "forms/vendas/SelTransferePedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/net/Protocolo.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

void EscolheNaCaixa(TKvDbLookupComboBox& Caixa, const std::string& Codigo) {
  Driver::Clica(*Caixa.Edit());
  Driver::Pressiona(Teclas::VK_END);
  for (int I = 0; I < 10; ++I) Driver::Pressiona(Teclas::VK_BACK);
  Driver::Digita(Codigo);
  Driver::Pressiona(Teclas::VK_TAB);
}

// Company 1 and company 2 of group 1, company 3 of group 2; customers 10
// and 12 (blocked, with a note) and 13 (inactive); order type 20 on nature
// 60; products 800, 810 and 820. Order 50 (number 50, customer 10) of
// company 1 with three items; order 51 without items nor customer; orders
// 90 (number 15, situation 1, one item of 4 × 25,00 stored with a wrong
// total) and 91 (situation 3) of company 2; order 92 of company 3.
class PedidoVendaMenus : public ::testing::Test {
protected:
  explicit PedidoVendaMenus(const char* Usuario = "ADMINISTRADOR") : Sessao(Usuario) {}
  void SetUp() override {
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (2, 2, 'FILIAL', 'FILIAL', 1)",
        "insert into GRUPOEMPRESAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRO')",
        "insert into EMPRESAS (PK, CODIGO, NOME, NOMEREDUZ, FK_GRUPOEMPRESAS) values (3, 3, 'ALHEIA', 'ALHEIA', 2)",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into TIPOBLOQUEIOENTIDADES (PK, CODIGO, DESCRICAO) values (1, 1, 'Aviso') matching (PK)",
        "update or insert into TIPOBLOQUEIOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inadimplente')"
        " matching (PK)",
        "update or insert into SITUACAOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'INATIVO') matching (PK)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS, FK_PAISES) values (10, 10, 'CLIENTE', 'S',"
        " 1, 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, FATURAMENTO, FK_GRUPOEMPRESAS)"
        " values (60, '5102', 'VENDA', 'S', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB,"
        " FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL,"
        " FK_NATUREZAZFM, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 60, 60, 60, 60, 60, 60, 60, 1)",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SITUACAOPEDIDO,"
        " DATAEMISSAO) values (50, 50, 1, 10, 20, 1, current_date)",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_OPNOTAFISCAL, FK_SITUACAOPEDIDO, DATAEMISSAO)"
        " values (51, 51, 1, 20, 1, current_date)",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SITUACAOPEDIDO,"
        " DATAEMISSAO, TOTALLIQUIDO) values (90, 15, 2, 10, 20, 1, current_date, 1)",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SITUACAOPEDIDO,"
        " DATAEMISSAO) values (91, 16, 2, 10, 20, 3, current_date)",
        "insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_SITUACAOPEDIDO,"
        " DATAEMISSAO) values (92, 17, 3, 10, 20, 1, current_date)",
        "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
        " values (1, 1, 6, 'S', 700)",
    });
    for (const auto& [Produto, Codigo] : {std::pair{80, "080"}, {81, "081"}, {82, "082"}})
      Sessao.Executa({"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
                      " values (" + std::to_string(Produto) + ", '" + Codigo + "', 'PRODUTO " + Codigo + "', 'S', 1, 1)",
                      "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
                      " values (" + std::to_string(Produto * 10) + ", " + std::to_string(Produto) + ", '" + Codigo +
                      "', 'PRODUTO " + Codigo + "', 'PRODUTO " + Codigo + "', 'S')"});
    for (const auto& [Codigo, Grade, Quantidade] : {std::tuple{"1", 800, "3"}, {"2", 810, "2"}, {"3", 820, "1"}})
      Sessao.Executa({std::string("insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS,"
                                  " FK_NATUREZAFISCAL, QUANTIDADE, VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL,"
                                  " DESCRICAOPRODUTO) values (50") +
                      Codigo + ", 50, " + Codigo + ", " + std::to_string(Grade) + ", 60, " + Quantidade + ", 1, 1, 1, 'ITEM " + Codigo +
                      "')"});
    Sessao.Executa({"insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, FK_GRADEPRODUTOS, FK_NATUREZAFISCAL,"
                    " QUANTIDADE, VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL, DESCRICAOPRODUTO)"
                    " values (901, 90, 1, 800, 60, 4, 25, 25, 1, 'PRODUTO 080')"});
    Configura("FK_OPNOTAFISCALORCAMENTO = 20");
    GravaIniCliente("Client", "TabelaPreco", "0");
  }
  void TearDown() override { DefineAberturaRotinas(AbreRotinaPorNome); }
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  void NaTela(int Chave, std::function<void(TCadPedidoVenda&)> Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadPedidoVenda&>(F));
      F.Close();
    });
    AbreCadPedidoVenda(nullptr, Chave, 0, false);
    EXPECT_TRUE(Abriu);
  }
  static void Clica(const TComponent& Tela, const std::string& Nome) {
    auto* B = Driver::Procura<TControl>(Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    Driver::Clica(*B);
  }
  static bool Escolhe(TCadPedidoVenda& Tela, const char* Botao, const char* Item) {
    Clica(Tela, Botao);
    return Driver::EscolheMenu(Tela, Item);
  }
  // The routines opened by name, each with its values; Responde answers them.
  void GravaRotinas(std::function<int(const std::string&)> Responde) {
    DefineAberturaRotinas([this, Responde](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& V) {
      std::string Linha = Rotina;
      for (const TValorRotina& Valor : V) Linha += " " + std::to_string(std::get<int>(Valor));
      Abertas.push_back(Linha);
      return Responde(Rotina);
    });
  }
  std::string DoPedido(int Pk, const char* Colunas) {
    return Sessao.Valor(std::string("select ") + Colunas + " from PEDIDOVENDA where PK = " + std::to_string(Pk));
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::vector<std::string> Abertas;
};

// While the order is changed neither menu opens (the customer notes do,
// and do again while browsing); browsing, the entries open their routines
// with the order's key. The copy cancelled (0) leaves the form on order 50;
// one that answers a key moves to it, as the external order's import does.
// The situation changed by its dialog shows at once; the stock query with
// UtilizaCodigoProdutoCliente is the customer's, 0 on an order without one.
TEST_F(PedidoVendaMenus, EntradasDosMenus) {
  Sessao.Executa({"update CONFIGURACAOGERAL set UTILIZACODIGOPRODUTOCLIENTE = 'S' where FK_EMPRESAS = 1"});
  RecarregaConfiguracaoLoja();
  int Copia = 0;
  GravaRotinas([&](const std::string& Rotina) {
    if (Rotina == "AbreMudaStatusPedidoVenda") Sessao.Executa({"update PEDIDOVENDA set FK_SITUACAOPEDIDO = 2 where PK = 50"});
    if (Rotina == "AbreImportaPedVendaExterno") return 51;
    return Rotina == "AbreSelDuplicaPedidoVenda" ? Copia : 0;
  });
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnAltera");
    EXPECT_FALSE(Tela.BtnGeraPedido->Enabled());
    EXPECT_FALSE(Tela.BtnOutrasOpcoes->Enabled());
    Clica(Tela, "BtnObsCliente");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
    EXPECT_TRUE(Tela.BtnGeraPedido->Enabled());
    EXPECT_TRUE(Tela.BtnOutrasOpcoes->Enabled());
    Clica(Tela, "BtnObsCliente");
    EXPECT_TRUE(Escolhe(Tela, "BtnGeraPedido", "imDuplicaPedido"));
    EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), 50);
    Copia = 51;
    EXPECT_TRUE(Escolhe(Tela, "BtnGeraPedido", "imDuplicaPedido"));
    EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), 51);
    EXPECT_TRUE(Escolhe(Tela, "BtnOutrasOpcoes", "imConsultaEstoque"));
    Tela.Barra().VaiParaRegistro(50, true);
    EXPECT_TRUE(Escolhe(Tela, "BtnOutrasOpcoes", "imConsultaEstoque"));
    EXPECT_EQ(Tela.DataSet().FieldByName("DESCRICAOSITUACAO").AsString(), "Em Aberto");
    EXPECT_TRUE(Escolhe(Tela, "BtnOutrasOpcoes", "imMudaSituacaoPedido"));
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_SITUACAOPEDIDO").AsInteger(), 2);
    for (const char* Item : {"imEmissaoEtiquetasItensPedido", "imDevolucaoVenda", "imInformacoesNFDevolucao"})
      EXPECT_TRUE(Escolhe(Tela, "BtnOutrasOpcoes", Item)) << Item;
    ASSERT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), 50);
    EXPECT_TRUE(Escolhe(Tela, "BtnGeraPedido", "imPedidoVendaExterna"));
    EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), 51);
  });
  EXPECT_EQ(Abertas, (std::vector<std::string>{"AbreConObsCliente 10", "AbreConObsCliente 10", "AbreSelDuplicaPedidoVenda 50", "AbreSelDuplicaPedidoVenda 50",
                                               "AbreConProdutosDisponivelCliente 0",
                                               "AbreConProdutosDisponivelCliente 10", "AbreMudaStatusPedidoVenda 50",
                                               "AbreEmissaoEtiquetasPedidoVenda 50", "AbreCadDevolucaoVenda 0 1",
                                               "AbreManInformacoesNFDevolucao 0 50", "AbreImportaPedVendaExterno"}));
}

// Through the catalogue of open routines every entry of both menus opens
// its own window (closed at once), none answering the not-available notice.
TEST_F(PedidoVendaMenus, EntradasAbremSuasTelasPeloCatalogo) {
  Sessao.Executa({"update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, FK_OPNOTAFISCALDEVOLUCAO)"
                  " values (1, 1, 20) matching (FK_EMPRESAS)"});
  RecarregaConfiguracaoLoja();
  std::vector<std::string> Vistas;
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    for (const auto& [Botao, Item] :
         {std::pair{"BtnGeraPedido", "imDuplicaPedido"}, {"BtnGeraPedido", "imPorOrcamento"},
          {"BtnGeraPedido", "imPedidoVendaExterna"}, {"BtnOutrasOpcoes", "imEmissaoEtiquetasProdutos"},
          {"BtnOutrasOpcoes", "imEmissaoEtiquetasItensPedido"}, {"BtnOutrasOpcoes", "imConsultaEstoque"},
          {"BtnOutrasOpcoes", "imTransferePedido"}, {"BtnOutrasOpcoes", "imDevolucaoVenda"},
          {"BtnOutrasOpcoes", "imMudaSituacaoPedido"}, {"BtnOutrasOpcoes", "imInformacoesNFDevolucao"}}) {
      SCOPED_TRACE(Item);
      ASSERT_EQ(Tela.Barra().Modo(), 0);
      Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
      const size_t Antes = Janelas.Mostrados().size();
      EXPECT_TRUE(Escolhe(Tela, Botao, Item));
      Vistas.push_back(std::string(Item) + " " +
                       (Janelas.Mostrados().size() > Antes ? Janelas.Mostrados()[Antes].Classe : "-"));
    }
  });
  EXPECT_EQ(Vistas, (std::vector<std::string>{
                        "imDuplicaPedido TSelDuplicaPedidoVenda", "imPorOrcamento TSelecaoItensOrcamento",
                        "imPedidoVendaExterna TImportaPedVendaExterno",
                        "imEmissaoEtiquetasProdutos TSelImpEtiquetaProdutos",
                        "imEmissaoEtiquetasItensPedido TEmissaoEtiquetasPedidoVenda",
                        "imConsultaEstoque TConProdutosDisponivelVendas", "imTransferePedido TSelTransferePedidoVenda",
                        "imDevolucaoVenda TCadDevolucaoVenda", "imMudaSituacaoPedido TMudaStatusPedidoVenda",
                        "imInformacoesNFDevolucao TManInformacoesNFDevolucao"}));
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
}

// "Emissão de Etiquetas - Produtos": order 51 without items opens the
// label selection without requests, order 50 with one per item.
TEST_F(PedidoVendaMenus, EtiquetasDosProdutos) {
  const struct {
    int Pedido;
    std::vector<std::string> Pedidos;
  } Casos[] = {{51, {}}, {50, {"800 080 ITEM 1 3 ", "810 081 ITEM 2 2 ", "820 082 ITEM 3 1 "}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Pedido);
    NaTela(C.Pedido, [&](TCadPedidoVenda& Tela) {
      std::vector<std::string> Vistos;
      bool Abriu = false;
      Janelas.QuandoAbrir([&](TCustomForm& F) {
        Abriu = true;
        TClientDataSet& D = dynamic_cast<TSelImpEtiquetaProdutos&>(F).cdsSelecaoEtiquetas;
        for (D.First(); !D.Eof(); D.Next())
          Vistos.push_back(D.FieldByName("PkGradeProduto").AsString() + " " + D.FieldByName("CodigoProduto").AsString() +
                           " " + D.FieldByName("DescricaoProduto").AsString() + " " +
                           D.FieldByName("Quantidade").AsString() + " " + D.FieldByName("Obs").AsString());
        F.Close();
      });
      EXPECT_TRUE(Escolhe(Tela, "BtnOutrasOpcoes", "imEmissaoEtiquetasProdutos"));
      EXPECT_TRUE(Abriu);
      EXPECT_EQ(Vistos, C.Pedidos);
    });
  }
}

// The copy's dialog on order 50 by the customer's block and situation: the
// message, then whether a copy was made.
TEST_F(PedidoVendaMenus, CopiaPeloClienteDoPedido) {
  Sessao.Executa({"update ENTIDADES set FK_TIPOBLOQUEIO = null where PK = 10"});
  const std::string ComNota = "Cliente Bloqueado.\rMotivo: Inadimplente\rLigar antes";
  const struct {
    const char* Caso;
    const char* Cliente;
    const char* Loja;
    std::vector<std::string> Mensagens;
    bool Copiado;
  } Casos[] = {
      {"bloqueio 1", "FK_TIPOBLOQUEIO = 1", "LANCARPEDIDOCLIENTEBLOQUEADO = 'N'", {}, true},
      {"bloqueio 2 com nota", "FK_TIPOBLOQUEIO = 2, OBSERVACAOBLOQUEIO = 'Ligar antes'",
       "LANCARPEDIDOCLIENTEBLOQUEADO = 'N'", {ComNota, ComNota}, false},
      {"bloqueio 2 sem nota", "FK_TIPOBLOQUEIO = 2, OBSERVACAOBLOQUEIO = null", "LANCARPEDIDOCLIENTEBLOQUEADO = 'N'",
       {"Cliente Bloqueado.\rMotivo: Inadimplente", "Cliente Bloqueado.\rMotivo: Inadimplente"}, false},
      {"bloqueio 2 aceito", "FK_TIPOBLOQUEIO = 2", "LANCARPEDIDOCLIENTEBLOQUEADO = 'S'", {}, true},
      {"inativo", "FK_TIPOBLOQUEIO = null, FK_SITUACAO = 2", "REATIVARCLIENTESAUTOMATICAMENTE = 'N'",
       {"Cliente Inativo.", "Cliente Inativo."}, false},
      {"inativo aceito", "FK_SITUACAO = 2", "REATIVARCLIENTESAUTOMATICAMENTE = 'S'", {}, true},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa({std::string("update ENTIDADES set ") + C.Cliente + " where PK = 10"});
    Configura(C.Loja);
    const size_t Antes = Roteiro.Textos().size();
    const std::string Pedidos = Sessao.Valor("select count(*) from PEDIDOVENDA");
    Janelas.QuandoAbrir([](TCustomForm& F) {
      auto& D = dynamic_cast<TSelDuplicaPedidoVenda&>(F);
      EXPECT_EQ(D.DbLCBPedidoVenda->LeText(), "50");
      EXPECT_EQ(D.ECPedidoVenda->Text(), "CLIENTE");
      Driver::Clica(*D.DbLCBPedidoVenda->Edit());
      Driver::Pressiona(Teclas::VK_TAB);
      Driver::Clica(*D.BtnConfirma);
      if (D.ModalResult() == mrNone) Driver::Clica(*D.BtnCancela);
    });
    const int Copia = AbreSelDuplicaPedidoVenda(nullptr, 50);
    const std::vector<std::string> Textos = Roteiro.Textos();
    EXPECT_EQ(std::vector<std::string>(Textos.begin() + static_cast<long>(Antes), Textos.end()), C.Mensagens);
    EXPECT_EQ(Copia != 0, C.Copiado);
    EXPECT_EQ(std::stoi(Sessao.Valor("select count(*) from PEDIDOVENDA")), std::stoi(Pedidos) + (C.Copiado ? 1 : 0));
  }
}

// The source gone as the copy is asked: 0, the dialog open; the second
// "&Confirma" after the source is back answers the second result.
TEST_F(PedidoVendaMenus, SegundaConfirmacaoDepoisDeZero) {
  TSelDuplicaPedidoVenda Form(nullptr, 51);
  Form.Show();
  Sessao.AoAtender([this](const TMensagem& Pedido) {
    if (Pedido.Tipo == TTipoMensagem::GetRecords && Pedido.Valores.at(1).ComoTexto() == "dspDuplicaPedido")
      Sessao.Executa({"update PEDIDOVENDA set PK = 510 where PK = 51"});
  });
  Driver::Clica(*Form.BtnConfirma);
  Sessao.AoAtender({});
  EXPECT_EQ(Form.ModalResult(), mrNone);
  EXPECT_EQ(Form.PedidoGerado(), 0);
  Sessao.Executa({"update PEDIDOVENDA set PK = 51 where PK = 510"});
  Driver::Clica(*Form.BtnConfirma);
  EXPECT_EQ(Form.ModalResult(), mrOk);
  EXPECT_NE(Form.PedidoGerado(), 0);
  EXPECT_EQ(DoPedido(Form.PedidoGerado(), "FK_SITUACAOPEDIDO || ' ' || FK_EMPRESAS"), "1 1");
}

// The transfer dialog of a user of company 1 who may also work in company
// 3 (another group): company 2 of the group is offered only once he has a
// right on it, never company 1 nor 3; of company 2 the order in situation 1
// is offered, not the one in situation 5.
class TransferenciaDoUsuario : public PedidoVendaMenus {
protected:
  TransferenciaDoUsuario() : PedidoVendaMenus("COMUM") {}
};

TEST_F(TransferenciaDoUsuario, OfereceEmpresasDoGrupoComDireito) {
  // The transfer is of the order screen, whose lookups the server reads for its right.
  Sessao.Executa(
      {"update PEDIDOVENDA set FK_SITUACAOPEDIDO = 5 where PK = 91",
       "insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (3010, 3, 10)",
       "insert into FORMSUSUARIO (PK, FK_FORMS, FK_USUARIOSPORSISTEMA, ACESSO, INCLUE, ALTERA, EXCLUE, IMPRIME)"
       " select 9320, PK, 110, 'S', 'S', 'S', 'S', 'S' from FORMS where NOMEINTERNO = 'CadPedidoVenda'"});
  const struct {
    const char* Caso;
    const char* Empresa;
    bool Listada;
  } Casos[] = {{"a atual", "1", false}, {"sem direito", "2", false}, {"outro grupo", "3", false},
               {"com direito", "2", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    if (C.Listada) Sessao.Executa({"insert into USUARIOSPOREMPRESA (PK, FK_EMPRESAS, FK_USUARIOS) values (2010, 2, 10)"});
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& D = dynamic_cast<TSelTransferePedidoVenda&>(F);
      EXPECT_EQ(D.Caption(), "Transfere Pedido de Venda");
      EscolheNaCaixa(*D.DBLCBEmpresaOrigem, C.Empresa);
      EXPECT_EQ(ChaveEscolhida(*D.DBLCBEmpresaOrigem) != 0, C.Listada);
      if (C.Listada) {
        EscolheNaCaixa(*D.DbLCBPedidoVenda, "16");
        EXPECT_EQ(ChaveEscolhida(*D.DbLCBPedidoVenda), 0);
        EscolheNaCaixa(*D.DbLCBPedidoVenda, "15");
        EXPECT_EQ(D.ECPedidoVendaInicial->Text(), "CLIENTE");
        Driver::Clica(*D.BtnConfirma);
      } else {
        Driver::Pressiona(Teclas::VK_ESCAPE);
      }
    });
    int Origem = -1;
    const int Pedido = AbreSelTransferePedidoVenda(nullptr, Origem);
    EXPECT_EQ(Pedido, C.Listada ? 90 : 0);
    EXPECT_EQ(Origem, C.Listada ? 2 : 0);
  }
}

// "Transfere Pedido" of order 90 of company 2: with kind 6 shared in the
// group the saved order keeps its number, otherwise it takes company 1's
// next; the same key under company 1 with its item's total recomputed.
TEST_F(PedidoVendaMenus, TransferePedidoDeOutraEmpresa) {
  const struct {
    const char* Grupo;
    const char* Numero;
  } Casos[] = {{"S", "15"}, {"N", "700"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Grupo);
    Sessao.Executa({"update PEDIDOVENDA set FK_EMPRESAS = 2, NUMEROPEDIDOVENDA = 15 where PK = 90",
                    std::string("update TIPOCADASTRO set UTILIZAGRUPOEMPRESA = '") + C.Grupo + "' where PK = 6"});
    NaTela(50, [&](TCadPedidoVenda& Tela) {
      Janelas.QuandoAbrir([](TCustomForm& F) {
        auto& D = dynamic_cast<TSelTransferePedidoVenda&>(F);
        EscolheNaCaixa(*D.DBLCBEmpresaOrigem, "2");
        EscolheNaCaixa(*D.DbLCBPedidoVenda, "15");
        Driver::Clica(*D.BtnConfirma);
      });
      ASSERT_TRUE(Escolhe(Tela, "BtnOutrasOpcoes", "imTransferePedido"));
      ASSERT_EQ(Tela.DataSet().State(), TDataSetState::dsEdit);
      EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), 90);
      EXPECT_EQ(Tela.EmpresaTransferencia, 2);
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo(), 0);
      EXPECT_EQ(Tela.EmpresaTransferencia, 0);
    });
    EXPECT_EQ(DoPedido(90, "FK_EMPRESAS || ' ' || NUMEROPEDIDOVENDA"), std::string("1 ") + C.Numero);
    EXPECT_EQ(Sessao.Valor("select VALORTOTAL from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = 90"), "100.00");
  }
}

// A cancelled order (situation 3, still listed) is refused by the change
// rules and stays in company 2; a transfer cancelled leaves order 90 there
// and brings the list back to company 1's last order.
TEST_F(PedidoVendaMenus, TransferenciaRecusadaOuCancelada) {
  NaTela(50, [&](TCadPedidoVenda& Tela) {
    Janelas.QuandoAbrir([](TCustomForm& F) {
      auto& D = dynamic_cast<TSelTransferePedidoVenda&>(F);
      EscolheNaCaixa(*D.DBLCBEmpresaOrigem, "2");
      EscolheNaCaixa(*D.DbLCBPedidoVenda, "16");
      Driver::Clica(*D.BtnConfirma);
    });
    const size_t Antes = Roteiro.Textos().size();
    ASSERT_TRUE(Escolhe(Tela, "BtnOutrasOpcoes", "imTransferePedido"));
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    EXPECT_GT(Roteiro.Textos().size(), Antes);
    EXPECT_EQ(Tela.EmpresaTransferencia, 0);

    Janelas.QuandoAbrir([](TCustomForm& F) {
      auto& D = dynamic_cast<TSelTransferePedidoVenda&>(F);
      EscolheNaCaixa(*D.DBLCBEmpresaOrigem, "2");
      EscolheNaCaixa(*D.DbLCBPedidoVenda, "15");
      Driver::Clica(*D.BtnConfirma);
    });
    ASSERT_TRUE(Escolhe(Tela, "BtnOutrasOpcoes", "imTransferePedido"));
    ASSERT_EQ(Tela.DataSet().State(), TDataSetState::dsEdit);
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
    EXPECT_EQ(Tela.EmpresaTransferencia, 0);
    EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), 51);
  });
  EXPECT_EQ(DoPedido(91, "FK_EMPRESAS"), "2");
  EXPECT_EQ(DoPedido(90, "FK_EMPRESAS || ' ' || NUMEROPEDIDOVENDA"), "2 15");
}

}  // namespace

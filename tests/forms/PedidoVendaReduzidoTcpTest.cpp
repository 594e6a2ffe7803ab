// The reduced sales order typed on its form through a real server on
// 127.0.0.1: the customer and the products saved by their registrations'
// providers, an item by product code, one by barcode and one by a scale
// label, the payment condition, "Grava", then "Exporta Pedido"; the same
// order typed on the full form stores the same rows, and the export file
// holds the expected bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "forms/vendas/CadPedidoVendaReduzido.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/EtiquetaBalanca.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverReduzidoTcp = TDriverSemJanela;

// The names of one form's item entry.
struct TNomesItensTcp {
  const char* Pagina;
  const char* Inclue;
  const char* Grava;
  const char* Cancela;
  const char* Quantidade;
};
const TNomesItensTcp ItensDoReduzido{"TabProdutos", "BtnInclueProdutos", "BtnGravaProdutos", "BtnCancelaProdutos",
                                     "DBENQuantidade"};
const TNomesItensTcp ItensDoCompleto{"TabItens", "BtnInclueItensPedido", "BtnGravaItensPedido",
                                     "BtnCancelaItensPedido", "DBEDQuantidadeItem"};

// Order type 20, the store's default, on nature 60 with a payment plan;
// price table 30; condition 60 in three installments; orders numbered from
// 100; scale labels "2" + the product's three digits + three blanks + the
// price, with the EAN check digit.
class PedidoVendaReduzidoPeloServidor : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOECF (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "insert into NATUREZAFISCAL (PK, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL, GERAFINANCEIRO, FATURAMENTO,"
        " FK_GRUPOEMPRESAS) values (60, '5102', 'VENDA', 'S', 'S', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, GERAFINANCEIRO,"
        " DEFINEPARCELAMENTOPEDIDO, FK_NATUREZACONSUMIDOR, FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL,"
        " FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL, FK_NATUREZALOCAL, FK_NATUREZAZFM)"
        " values (20, 20, 'VENDA', 'S', 1, 'S', 'S', 60, 60, 60, 60, 60, 60, 60)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER,"
        " FK_TIPOPAGAMENTORECEBIMENTO, FK_GRUPOEMPRESAS) values (60, 60, 'TRES VEZES', 3, 'S', 6, 1)",
        "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
        " values (1, 1, 6, 'S', 100)",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = 4,"
        " EDITAQUANTIDADEITEM = 'S' where FK_EMPRESAS = 1",
        "update CONFIGURACAOECF set ETIQBALANCAIDENTIFICADOR = '2', ETIQBALANCAINICIOCODPROD = 2,"
        " ETIQBALANCATAMANHOCODPROD = 3, ETIQBALANCAINICIOPRECO = 8, ETIQBALANCATAMANHOPRECO = 5 where FK_EMPRESAS = 1",
    });
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "30");
    Pasta = std::filesystem::temp_directory_path() / ("exporta-pedido-tcp-" + std::to_string(::getpid()));
    std::filesystem::remove_all(Pasta);
    std::filesystem::create_directories(Pasta);
    GravaIniCliente("Client", "DirExportaPedido", Pasta.string());
  }
  void TearDown() override {
    GravaIniCliente("Client", "DirExportaPedido", "");
    GravaIniCliente("Client", "TabelaPreco", "0");
    std::filesystem::remove_all(Pasta);
  }

  static void Clica(const TComponent& Tela, const std::string& Nome) {
    auto* B = DriverReduzidoTcp::Procura<TControl>(Tela, Nome);
    ASSERT_NE(B, nullptr) << Nome;
    DriverReduzidoTcp::Clica(*B);
  }
  // A click on the control (a lookup's edit), the text typed over what it holds, then Tab.
  static void Digita(TWinControl& C, const std::string& Texto) {
    TWinControl* Alvo = &C;
    if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Alvo)) Alvo = Lookup->Edit();
    DriverReduzidoTcp::Clica(*Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(Alvo)) Edit->SelectAll();
    DriverReduzidoTcp::Digita(Texto);
    DriverReduzidoTcp::Pressiona(Teclas::VK_TAB);
  }
  static void Mostra(const TComponent& Tela, const char* Nome) {
    auto* Pagina = DriverReduzidoTcp::Procura<TTabSheet>(Tela, Nome);
    ASSERT_NE(Pagina, nullptr) << Nome;
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  std::vector<std::string> Novas(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  // The order typed on either form: Inclue, the customer, each item (what is
  // typed into the product and, when given, the quantity), the condition,
  // Grava; answers the order's key.
  struct TItemTcp {
    std::string Produto;
    const char* Quantidade;
  };
  int Digitado(TCadPedidoVenda& Tela, const TNomesItensTcp& Nomes, const std::vector<TItemTcp>& Itens) {
    Clica(Tela, "BtnInclue");
    EXPECT_EQ(Tela.Barra().Modo(), 1);
    Digita(*Tela.ControleDoCampo("FK_Entidades"), "700");
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), Cliente);
    Mostra(Tela, Nomes.Pagina);
    for (const TItemTcp& I : Itens) {
      SCOPED_TRACE(I.Produto);
      Clica(Tela, Nomes.Inclue);
      EXPECT_TRUE(Tela.Registro.cdsItensPedidoVenda.EmEdicao());
      Digita(*Tela.DBLCFK_GradeProdutos->Edit(), I.Produto);
      if (I.Quantidade) Digita(*DriverReduzidoTcp::Procura<TWinControl>(Tela, Nomes.Quantidade), I.Quantidade);
      Clica(Tela, Nomes.Grava);
      // The next item is started at once; cancelled.
      if (Tela.Registro.cdsItensPedidoVenda.EmEdicao()) Clica(Tela, Nomes.Cancela);
    }
    EXPECT_EQ(Tela.Registro.cdsItensPedidoVenda.RecordCount(), static_cast<int>(Itens.size()));
    Mostra(Tela, "TabDefinicaoPagamento");
    Digita(*Tela.DBLCFK_CondicaoPagamento, "60");
    EXPECT_EQ(Tela.Registro.cdsDefParcelasPedido.RecordCount(), 3);
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    return Tela.DataSet().FieldByName("PK").AsInteger();
  }

  // Every column of the table's rows where Filtro holds as "NAME=value", but
  // those Fora, ordered by Ordem.
  TLinhas Colunas(const std::string& Tabela, const std::string& Filtro, const std::string& Ordem,
                  const std::vector<std::string>& Fora) {
    std::string Lista;
    for (const std::vector<std::string>& C :
         Sessao.Linhas("select trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS where RDB$RELATION_NAME = '" + Tabela +
                       "' order by RDB$FIELD_POSITION")) {
      if (std::find(Fora.begin(), Fora.end(), C[0]) != Fora.end()) continue;
      Lista += (Lista.empty() ? "" : ", ") + ("'" + C[0] + "=' || coalesce(cast(X." + C[0] + " as varchar(8191)), '-')");
    }
    return Sessao.Linhas("select " + Lista + " from " + Tabela + " X where " + Filtro + " order by " + Ordem);
  }
  // The order's header, items, payment definition and installments, keys,
  // number and the moment of saving left out.
  TLinhas Gravado(int Chave) {
    const std::string P = std::to_string(Chave);
    const std::string Definicao = "(select PK from DEFINICAOTITULOPEDIDO where FK_PEDIDOVENDA = " + P + ")";
    TLinhas L = Colunas("PEDIDOVENDA", "X.PK = " + P, "X.PK", {"PK", "NUMEROPEDIDOVENDA"});
    for (const TLinhas& Mais :
         {Colunas("ITENSPEDIDOVENDA", "X.FK_PEDIDOVENDA = " + P, "X.CODIGOITEM", {"PK", "FK_PEDIDOVENDA"}),
          Colunas("DEFINICAOTITULOPEDIDO", "X.FK_PEDIDOVENDA = " + P, "X.PK", {"PK", "FK_PEDIDOVENDA"}),
          Colunas("DEFINICAOPARCELASPEDIDO", "X.FK_DEFINICAOTITULOPEDIDO = " + Definicao, "X.NUMEROPARCELA",
                  {"PK", "FK_DEFINICAOTITULOPEDIDO"})})
      L.insert(L.end(), Mais.begin(), Mais.end());
    return L;
  }

  static std::string Le(const std::filesystem::path& Arquivo) {
    std::ifstream Entrada(Arquivo, std::ios::binary);
    std::ostringstream Texto;
    Texto << Entrada.rdbuf();
    return Texto.str();
  }

  TSessaoTelas Sessao{"ADMINISTRADOR", TTransporte::Tcp};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
  std::filesystem::path Pasta;
  int Cliente = 0;
};

}  // namespace

// Four tubes at 25,00 by code, two valves at 12,50 by barcode and the label
// of 25,00 for the cheese at 50,00 (half a unit): 150,00 in three
// installments of 50,00. The reduced order 100 and the full form's 101 of
// the same items store the same rows; the export file of order 100 holds
// one line per item.
TEST_F(PedidoVendaReduzidoPeloServidor, DigitadoGravadoExportadoIgualAoCompleto) {
  ASSERT_TRUE(Sessao.PorTcp());
  Cliente = NovoCliente("700", "CONSTRUTORA");
  Sessao.Executa({"update ENTIDADES set FK_TABELAPRECOVENDA = 30, FK_PAISES = 1 where PK = " + std::to_string(Cliente)});
  const std::string Tubo = EtiquetaBalancaEan("789100000001");
  const std::string Valvula = EtiquetaBalancaEan("789100000002");
  const std::string Queijo = EtiquetaBalancaEan("789100000003");
  const std::string Etiqueta = EtiquetaBalancaEan("250300002500");
  for (const std::string* Codigo : {&Tubo, &Valvula, &Queijo, &Etiqueta}) ASSERT_EQ(Codigo->size(), 13u);
  const struct {
    const char *Codigo, *Descricao, *Preco;
    const std::string& Barras;
  } Produtos[] = {{"501", "TUBO", "25", Tubo}, {"502", "VALVULA", "12.5", Valvula}, {"503", "QUEIJO", "50", Queijo}};
  for (const auto& P : Produtos)
    NovoProdutoComDados(P.Codigo, P.Descricao, {.ColunasGrade = {{"CODIGOBARRA", P.Barras}}, .Precos = {{30, P.Preco}}});

  int Reduzido = 0;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& Tela = dynamic_cast<TCadPedidoVendaReduzido&>(F);
    Reduzido = Digitado(Tela, ItensDoReduzido, {{"501", "4"}, {Valvula, "2"}, {Etiqueta, nullptr}});
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnOutrasOpcoes");
    EXPECT_TRUE(DriverReduzidoTcp::EscolheMenu(Tela, "imExportaPedido"));
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"Pedido Exportado."}));
    F.Close();
  });
  AbreRotinaNomeada("AbreCadPedidoVendaReduzido", nullptr, {0, 0, 0, 0});
  ASSERT_NE(Reduzido, 0);

  // The full form's lookup finds products by code only.
  int Completo = 0;
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    Completo = Digitado(dynamic_cast<TCadPedidoVenda&>(F), ItensDoCompleto, {{"501", "4"}, {"502", "2"}, {Etiqueta, nullptr}});
    F.Close();
  });
  AbreCadPedidoVenda(nullptr, 0, 0, false);
  ASSERT_NE(Completo, 0);

  EXPECT_EQ(Sessao.Linhas("select PK, NUMEROPEDIDOVENDA, TOTALLIQUIDO from PEDIDOVENDA order by PK"),
            (TLinhas{{std::to_string(Reduzido), "100", "150.00"}, {std::to_string(Completo), "101", "150.00"}}));
  EXPECT_EQ(Sessao.Linhas("select I.CODIGOITEM, G.CODIGOPRODUTO, I.QUANTIDADE, I.VALORUNITARIO, I.VALORTOTAL from"
                          " ITENSPEDIDOVENDA I join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS where I.FK_PEDIDOVENDA = " +
                          std::to_string(Reduzido) + " order by I.CODIGOITEM"),
            (TLinhas{{"1", "501", "4.000000", "25.000000", "100.00"},
                     {"2", "502", "2.000000", "12.500000", "25.00"},
                     {"3", "503", "0.500000", "50.000000", "25.00"}}));
  const TLinhas DoReduzido = Gravado(Reduzido), DoCompleto = Gravado(Completo);
  ASSERT_EQ(DoReduzido.size(), DoCompleto.size());
  // An amount one form leaves empty and the other writes as 0 (the
  // reduced form's silent item taxes, the full form's weights and Free Zone
  // relief) is the same amount.
  const auto Valor = [](const std::string& Celula) {
    const size_t Igual = Celula.find('=');
    const std::string V = Celula.substr(Igual + 1);
    const bool Zero = V.size() > 2 && V.starts_with("0.") && V.find_first_not_of('0', 2) == std::string::npos;
    return Celula.substr(0, Igual + 1) + (Zero ? "-" : V);
  };
  std::vector<std::string> Diferentes;
  for (size_t L = 0; L < DoReduzido.size(); ++L)
    for (size_t C = 0; C < DoReduzido[L].size(); ++C)
      if (Valor(DoReduzido[L][C]) != Valor(DoCompleto[L][C]))
        Diferentes.push_back(std::to_string(L) + ": " + DoReduzido[L][C] + " / " + DoCompleto[L][C]);
  EXPECT_EQ(Diferentes, std::vector<std::string>{});

  const std::string Ano = Sessao.Valor("select extract(year from DATAEMISSAO) from PEDIDOVENDA where PK = " +
                                       std::to_string(Reduzido));
  EXPECT_EQ(Le(Pasta / (Ano + "000100.ped")), "0" + Tubo + "|4000|25,000|\r\n0" + Valvula + "|2000|12,500|\r\n0" +
                                                  Queijo + "|500|50,000|\r\n");
}

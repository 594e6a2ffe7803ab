#pragma once
// An order typed and saved on the sales order form and its invoice made by
// "Gera Nota" on the invoice form, as a user runs them: operation 20 for
// orders and invoices (nature 60), price table 30, payment condition 60 in
// three installments billed by the order, series 30, orders numbered from
// 100.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/faturamento/CadNotaFiscalSaida.h"
#include "forms/faturamento/ConfirmaDadosNota.h"
#include "forms/faturamento/GeraNotaSaidaPedido.h"
#include "forms/faturamento/LancalQtdesGradePedidoVenda.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/vendas/CadPedidoVenda.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/NotaEnderecoTeste.h"
#include "tests/forms/SessaoTelas.h"

class TPedidoNotaDigitados {
public:
  using Driver = TDriverSemJanela;

  TPedidoNotaDigitados(TSessaoTelas& Sessao, TDriverSemJanela& Janelas, TRoteiroInteracao& Roteiro)
      : Sessao(Sessao), Janelas(Janelas), Roteiro(Roteiro) {}

  // The invoice's billing address typed in the company's state, not in PR.
  bool EnderecoNoEstado = false;

  // The registrations and settings the order and its invoice read.
  void Prepara() {
    MunicipiosDoCorreio(Sessao);
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOFINANCEIRO (FK_EMPRESA) values (1) matching (FK_EMPRESA)",
        "update or insert into CONFIGURACAOECF (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "insert into ESTOQUE (PK, FK_EMPRESAS, CODIGOESTOQUE, DESCRICAO, DISPONIVELVENDAS) values (1, 1, 1, 'LOJA', 'S')",
        "insert into OPFISICAESTOQUE (PK, FK_ESTOQUELCTO1, PRIMEIROLANCAMENTO, PERMITENEGATPRIMEIRO, PERMITENEGATSEGUNDO)"
        " values (1, 1, 'S', 'N', 'N')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, FATURAMENTO, INCORPORANOTOTAL,"
        " FK_OPFISICAESTOQUE) values (60, 1, '5.102', 'VENDA', 'S', 'S', 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_CLASSIFICACAOOPNOTA, FK_GRUPOEMPRESAS,"
        " FK_FINALIDADEEMISSAONF, SOLICITACLIENTEFORNECEDOR, DEFINEPARCELAMENTOPEDIDO, FK_NATUREZACONSUMIDOR,"
        " FK_NATUREZAESTADUALSTRIB, FK_NATUREZAINTERESTADUAL, FK_NATUREZAINTERESTADUALSTRIB, FK_NATUREZAINTERNACIONAL,"
        " FK_NATUREZALOCAL, FK_NATUREZAZFM) values (20, 20, 'VENDA', 'S', 1, 1, 1, 'C', 'S', 60, 60, 60, 60, 60, 60, 60)",
        "insert into CONFIGURACAOFORMULARIOS (PK, CODIGO, DESCRICAO, FK_EMPRESAS, FK_FINALIDADEFORMULARIO)"
        " values (1, 1, 'NOTA', 1, 1)",
        "insert into SERIENOTA (PK, CODSERIENOTA, DESCRICAO, FK_EMPRESAS, FK_MODELODOCUMENTOFISCAL,"
        " FK_CONFIGURACAOFORMULARIOS, SEQUENCIAL, ATIVO) values (30, 1, 'SERIE 1', 1, 1, 1, 'S', 'S')",
        "insert into PARAMETRONUMERACAO (PK, FK_EMPRESAS, FK_TIPOCADASTRO, SEQUENCIAL, ULTIMONUMERO)"
        " values (1, 1, 6, 'S', 100)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS, ATIVO)"
        " values (30, 30, 'VAREJO', 1, 'S')",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER,"
        " FK_TIPOPAGAMENTORECEBIMENTO, FK_GRUPOEMPRESAS) values (60, 60, 'TRES VEZES', 3, 'S', 6, 1)",
        "update CONFIGURACAOLOJA set FK_OPNOTAFISCALORCAMENTO = 20, EDITAQUANTIDADEITEM = 'S',"
        " FINANCEIROPELOPEDIDO = 'S', SAIDADIFERENTEPEDIDO = 'S', NOTASAIDASEMPEDIDO = 'N',"
        " PRODUTOSALDONEGATIVOPEDIDO = 'N', PRODUTOSALDONEGATIVONOTA = 'N' where FK_EMPRESAS = 1",
        "update CONFIGURACAOECF set ETIQBALANCAIDENTIFICADOR = '2', ETIQBALANCAINICIOCODPROD = 2,"
        " ETIQBALANCATAMANHOCODPROD = 3, ETIQBALANCAINICIOPRECO = 8, ETIQBALANCATAMANHOPRECO = 5 where FK_EMPRESAS = 1",
    });
    RecarregaConfiguracaoLoja();
    GravaIniCliente("Client", "TabelaPreco", "0");
    GravaIniCliente("Client", "SerieNota", "30");
  }

  // A product priced in table 30, with its other fields; answers its grid item.
  int Produto(const std::string& Codigo, const std::string& Descricao, const char* Preco,
              const TValoresCadastro& Outros = {}) {
    const int Item = NovoProduto(Codigo, Descricao, Outros);
    Sessao.Executa(
        {"insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) select FK_PRODUTOS,"
         " FK_PRODUTOS, 30, " +
         std::string(Preco) + " from GRADEPRODUTO where PK = " + std::to_string(Item)});
    return Item;
  }
  static void Clica(TComponent& Raiz, const std::string& Botao) {
    auto* B = Driver::Procura<TControl>(Raiz, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    Driver::Clica(*B);
  }
  // A click on the control (a lookup's edit), the text typed over what it
  // holds, then Tab.
  static void DigitaEm(TWinControl& C, const std::string& Texto) {
    TWinControl* Alvo = &C;
    if (auto* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Alvo)) Alvo = Lookup->Edit();
    Driver::Clica(*Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(Alvo)) Edit->SelectAll();
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  static void Mostra(TComponent& Tela, const char* Nome) {
    auto* Pagina = Driver::Procura<TTabSheet>(Tela, Nome);
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // The wait window of the next form run.
  void Aguarda() {
    Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Procura<TTimer>(F, "Timer")->Dispara(); });
  }
  // The boxes shown since there were Antes.
  std::vector<std::string> Novas(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<std::ptrdiff_t>(Antes), T.end()};
  }

  // An order item as typed: product code, quantity and, for a product of
  // grid quantities, the quantity typed on each attribute of its dialog.
  struct TItemDigitado {
    std::string Produto, Quantidade;
    std::vector<const char*> Grade;
    // What the user does in the item's delivery schedule, opened by
    // "Programação de Entrega" unless the quantity opened it.
    std::function<void(TCustomForm&)> Entregas = {};
  };
  // The order of the customer typed and saved with its items, condition 60;
  // answers its key.
  int PedidoDigitado(const std::string& Cliente, const std::vector<TItemDigitado>& Itens) {
    int Chave = 0;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Tela = dynamic_cast<TCadPedidoVenda&>(F);
      Clica(Tela, "BtnInclue");
      Chave = Tela.DataSet().FieldByName("PK").AsInteger();
      DigitaEm(*Tela.ControleDoCampo("FK_Entidades"), Cliente);
      Mostra(Tela, "TabItens");
      for (const TItemDigitado& Item : Itens) {
        if (!Tela.Registro.cdsItensPedidoVenda.EmEdicao()) Clica(Tela, "BtnInclueItensPedido");
        DigitaEm(*Tela.DBLCFK_GradeProdutos->Edit(), Item.Produto);
        if (!Item.Grade.empty()) QuantidadesDaGrade(Item.Grade);
        bool Programou = false;
        if (Item.Entregas)
          Janelas.QuandoAbrir([&Programou, &Item](TCustomForm& Prazos) {
            Programou = true;
            Item.Entregas(Prazos);
          });
        DigitaEm(*Driver::Procura<TWinControl>(Tela, "DBEDQuantidadeItem"), Item.Quantidade);
        if (Item.Entregas && !Programou) Clica(Tela, "BtnProgramacaoEntrega");
        EXPECT_TRUE(!Item.Entregas || Programou) << Item.Produto;
        Clica(Tela, "BtnGravaItensPedido");
      }
      // The saved item leaves a new one open.
      if (Tela.Registro.cdsItensPedidoVenda.EmEdicao()) Clica(Tela, "BtnCancelaItensPedido");
      Mostra(Tela, "TabDefinicaoPagamento");
      DigitaEm(*Tela.DBLCFK_CondicaoPagamento, "60");
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
      EXPECT_EQ(Tela.Barra().Modo(), 0);
      F.Close();
    });
    AbreCadPedidoVenda(nullptr, 0, 0, false);
    return Chave;
  }
  // The grid dialog the item's quantity opens: the quantities typed down its
  // attributes, confirmed.
  void QuantidadesDaGrade(const std::vector<const char*>& Quantidades) {
    Janelas.QuandoAbrir([this, Quantidades](TCustomForm& Janela) {
      auto& G = dynamic_cast<TLancalQtdesGradePedidoVenda&>(Janela);
      Driver::Clica(*G.DBGSelQtdeGradeProduto);
      Driver::Pressiona(Teclas::VK_HOME);
      for (const char* Q : Quantidades) {
        Janelas.QuandoAbrir([Q](TCustomForm& Valor) {
          Driver::Digita(Q);
          Driver::Clica(*dynamic_cast<TAlteraValor&>(Valor).BtnConfirma);
        });
        Driver::Pressiona(Teclas::VK_RETURN);
      }
      Driver::Clica(*G.BtnConfirma);
    });
  }
  // On the invoice form: the order's number typed on the generation from
  // orders, the quantity of its first item changed when given, confirmed;
  // Confere run on the form, then a new invoice saved with its billing
  // address.
  void NotaDoPedido(const std::string& Numero, const char* Quantidade,
                    const std::function<void(TCadNotaFiscalSaida&)>& Confere) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& T = dynamic_cast<TCadNotaFiscalSaida&>(F);
      Janelas.QuandoAbrir([&](TCustomForm& G) {
        auto& Gera = dynamic_cast<TGeraNotaSaidaPedido&>(G);
        Aguarda();
        DigitaEm(*Gera.DBLCBPedidoVenda, Numero);
        if (Quantidade) {
          Driver::Clica(*Gera.DBGItensPedido);
          Driver::Pressiona(Teclas::VK_HOME);
          Janelas.QuandoAbrir([Quantidade](TCustomForm& Valor) {
            auto& D = dynamic_cast<TAlteraValor&>(Valor);
            Driver::Clica(*D.EdValor);
            Driver::Pressiona(Teclas::VK_END);
            for (int I = 0; I < 12; ++I) Driver::Pressiona(Teclas::VK_BACK);
            Driver::Digita(Quantidade);
            Driver::Clica(*D.BtnConfirma);
          });
          Driver::Pressiona(Teclas::VK_RETURN);
        }
        // The order left the ICMS base empty: "Mercadorias" chosen.
        Janelas.QuandoAbrir([](TCustomForm& Dados) {
          auto& D = dynamic_cast<TConfirmaDadosNota&>(Dados);
          DigitaEm(*D.DBLCTipoCalculoIcms, "4");
          Driver::Clica(*D.BtnConfirma);
        });
        Driver::Clica(*Gera.BtnConfirma);
      });
      Clica(T, "BtnGeraNota");
      ASSERT_TRUE(Driver::EscolheMenu(T, "imPedidoVenda"));
      Confere(T);
      if (T.Barra().Modo() != 1) return F.Close();
      const size_t Antes = Roteiro.Textos().size();
      EnderecoFaturamentoCompleto(T, EnderecoNoEstado);
      Clica(T, "BtnGrava");
      // Saved; the next invoice the toolbar starts is refused, as it comes from no order.
      EXPECT_EQ(Novas(Antes), std::vector<std::string>{"Não se pode lançar Nota Fiscal sem Pedido de Venda."});
      EXPECT_EQ(T.Barra().Modo(), 0);
      F.Close();
    });
    AbreCadNotaFiscalSaida(nullptr, 0, 0, "");
    EXPECT_TRUE(Abriu);
  }

private:
  TSessaoTelas& Sessao;
  TDriverSemJanela& Janelas;
  TRoteiroInteracao& Roteiro;
};

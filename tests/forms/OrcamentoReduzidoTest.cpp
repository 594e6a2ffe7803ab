// The reduced quotation form, typed as a user does: the brand by
// VendaPorMarca (the product list and the grid dialog), the payment tab and
// the installments' check by the store's quotation operation, F11, ICMS-ST by
// the customer alone, the header discount's limit, the discount for all
// items, the contact a new customer clears, the situation changed by
// "Sit. &Orçamento", the breakdown rows left as stored, the registration's
// sales multiple, the description the product chosen gives, the last item
// discount taken as the quotation is changed, and the item and seller
// settings (prices and discount editable, prices and seller required).
#include "forms/vendas/CadOrcamentoReduzido.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/produtos/AlteraValor.h"
#include "forms/vendas/SelQtdesGradeProdutosPorMarca.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "tests/forms/CasasDecimaisTeste.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverReduzido = TDriverSemJanela;

// Company 1; customers 10 (a contributor, not a final consumer) and 11 (its
// default contact 51); operation 20 (ICMS, ST, receivables with the plan),
// the store's quotation operation; price table 30; brands 1 and 2; products
// 80 (brand 1, 25,00, maximum discount 10 %) and 81 (brand 2, 40,00);
// quotation 400 of customer 10 with contact 50, items 1 (100,00 of 80) and
// 2 (200,00 of 81), ICMS situation 1 at 18 %.
class OrcamentoReduzido : public ::testing::Test {
protected:
  void SetUp() override {
    Sessao.Executa({
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (11, 11, 'OUTRO', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (11, 11, 'N', 'S')",
        "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, NOME) values (50, 10, 'JOAO')",
        "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, NOME, PADRAO) values (51, 11, 'MARIA', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, CALCULAICMS, CALCULAIPI,"
        " CALCULAICMSSUBSTTRIB, GERAFINANCEIRO, DEFINEPARCELAMENTOPEDIDO) values (20, 20, 'VENDA', 'S', 1, 'S', 'S',"
        " 'S', 'S', 'S')",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
        "insert into MARCAS (PK, CODIGO, DESCRICAO) values (1, 1, 'ACME')",
        "insert into MARCAS (PK, CODIGO, DESCRICAO) values (2, 2, 'OUTRA')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_MARCAS,"
        " PERCDESCONTOMAXIMO) values (80, '080', 'TUBO PVC', 'S', 1, 1, 1, 10)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (800, 80, '080', 'TUBO PVC', 'TUBO PVC', 'S')",
        "insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS, FK_MARCAS)"
        " values (81, '081', 'JOELHO', 'S', 1, 1, 2)",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO) values"
        " (810, 81, '081', 'JOELHO', 'JOELHO', 'S')",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (1, 80, 30, 25)",
        "insert into PRECOVENDA (PK, FK_PRODUTOS, FK_TABELAPRECOVENDA, VALOR) values (2, 81, 30, 40)",
        "insert into ORCAMENTO (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, FK_TABELAPRECO,"
        " FK_SITUACAOORCAMENTO, DATAEMISSAO, DATAVALIDADE, FK_ENTIDADESCONTATO, CONTATO, VALORBRUTO, TOTALPAGAR)"
        " values (400, 400, 1, 10, 20, 30, 2, current_date, current_date + 30, 50, 'JOAO', 300, 300)",
    });
    Item(900, 1, 800, 100);
    Item(901, 2, 810, 200);
    Configura("CONFIGURACAOLOJA", "FK_OPNOTAFISCALORCAMENTO = 20, FK_TIPOCALCULOICMSDEFAULT = 4");
    GravaIniCliente("Client", "TabelaPreco", "30");
  }
  void TearDown() override { DefineAberturaRotinas(AbreRotinaPorNome); }
  void Configura(const std::string& Tabela, const std::string& Atribuicao) {
    Sessao.Executa({"update " + Tabela + " set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // An item of quantity 1 at that value with ICMS situation 1 at 18 %.
  void Item(int Pk, int Numero, int Grade, double Valor) {
    const std::string V = std::to_string(Valor);
    Sessao.Executa({"insert into ITENSORCAMENTO (PK, FK_ORCAMENTO, CODIGOITEM, FK_GRADEPRODUTO, QUANTIDADE,"
                    " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTALITEM, FK_SITUACAOTRIBUTARIAICMS, ALIQUOTAICMS)"
                    " values (" + std::to_string(Pk) + ", 400, " + std::to_string(Numero) + ", " +
                    std::to_string(Grade) + ", 1, " + V + ", " + V + ", " + V + ", 1, 18)"});
  }
  // Quotation 400 opened by the routine, Acao run on it, left without saving and closed.
  void NaTela(const std::function<void(TCadOrcamentoReduzido&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Tela = dynamic_cast<TCadOrcamentoReduzido&>(F);
      Acao(Tela);
      if (Tela.Barra().Modo() != 0) {
        Roteiro.Responde("Sim");
        Clica(Tela, "BtnCancela");
      }
      F.Close();
    });
    EXPECT_EQ(AbreRotinaNomeada("AbreCadOrcamentoReduzido", nullptr, {0, 400}), 0);
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCustomForm& Tela, const std::string& Botao) {
    auto* B = DriverReduzido::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    DriverReduzido::Clica(*B);
  }
  static void DigitaEm(TWinControl& C, const std::string& Texto) {
    DriverReduzido::Clica(C);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&C)) Edit->SelectAll();
    DriverReduzido::Digita(Texto);
    DriverReduzido::Pressiona(Teclas::VK_TAB);
  }
  static void Digita(TCustomForm& Tela, const char* Controle, const std::string& Texto) {
    auto* C = DriverReduzido::Procura<TWinControl>(Tela, Controle);
    ASSERT_NE(C, nullptr) << Controle;
    DigitaEm(*C, Texto);
  }
  // The code typed into the lookup of the field.
  static void DigitaCodigo(TCadOrcamentoReduzido& Tela, const char* Campo, const std::string& Codigo) {
    auto* Combo = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo(Campo));
    ASSERT_NE(Combo, nullptr) << Campo;
    DigitaEm(*Combo->Edit(), Codigo);
  }
  static void MostraAba(TCadOrcamentoReduzido& Tela, const char* Aba) {
    auto* Folha = DriverReduzido::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Folha, nullptr) << Aba;
    Folha->PageControl()->SetActivePage(Folha);
  }
  // The quotation changed and a new item started on the tab "Produtos".
  static void NovoItem(TCadOrcamentoReduzido& Tela) {
    if (Tela.Barra().Modo() == 0) Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabProdutos");
    Clica(Tela, "BtnInclueItensOrcamento");
    ASSERT_TRUE(Tela.Registro.cdsItensOrcamento.EmEdicao());
  }
  std::vector<std::string> Novas(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// Without VendaPorMarca the brand is hidden, every product is listed and the
// general grid dialog opens; with it the chosen brand restricts the product
// typed and the dialog by brand opens.
TEST_F(OrcamentoReduzido, VendaPorMarca) {
  const struct {
    const char* VendaPorMarca;
    bool MarcaVisivel;
    int ProdutoDeOutraMarca;  // the item's variant after "081" is typed with brand 1
    bool DialogoPorMarca;
  } Casos[] = {{"'N'", false, 810, false}, {"'S'", true, 0, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.VendaPorMarca);
    Configura("CONFIGURACAOVENDAS", std::string("VENDAPORMARCA = ") + C.VendaPorMarca);
    Configura("CONFIGURACAOLOJA", "GRADEPRODUTO = 'S'");
    NaTela([&](TCadOrcamentoReduzido& Tela) {
      EXPECT_EQ(Tela.ControleDoCampo("FK_Marcas")->Visible(), C.MarcaVisivel);
      Clica(Tela, "BtnAltera");
      if (C.MarcaVisivel) DigitaCodigo(Tela, "FK_Marcas", "1");
      NovoItem(Tela);
      DigitaEm(*Tela.DBLCFK_GradeProduto->Edit(), "081");
      EXPECT_EQ(Tela.Registro.cdsItensOrcamento.FieldByName("FK_GRADEPRODUTO").AsInteger(), C.ProdutoDeOutraMarca);
      DigitaEm(*Tela.DBLCFK_GradeProduto->Edit(), "080");
      EXPECT_EQ(Tela.Registro.cdsItensOrcamento.FieldByName("FK_GRADEPRODUTO").AsInteger(), 800);
      Clica(Tela, "BtnCancelaItensOrcamento");
      bool Abriu = false, PorMarca = false;
      Janelas.QuandoAbrir([&](TCustomForm& F) {
        Abriu = true;
        PorMarca = dynamic_cast<TSelQtdesGradeProdutosPorMarca*>(&F) != nullptr;
        F.Close();
      });
      Clica(Tela, "BtnSelecaoGrade");
      EXPECT_TRUE(Abriu);
      EXPECT_EQ(PorMarca, C.DialogoPorMarca);
    });
  }
}

// The payment tab and the installments' check at saving only when the
// store's quotation operation makes receivables and defines the plan.
TEST_F(OrcamentoReduzido, PlanoPelaOperacaoDaLoja) {
  Sessao.Executa({"update ORCAMENTO set NUMEROPARCELAS = 2 where PK = 400",
                  "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR) values"
                  " (400, 1, 30, 100)",
                  "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR) values"
                  " (400, 2, 60, 100)",
                  "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, FK_GRUPOEMPRESAS, UTILIZATITULOSRECEBER)"
                  " values (5, 5, 'A VISTA', 1, 'S')"});
  const struct {
    const char *GeraFinanceiro, *DefineParcelamento;
    bool Plano;
  } Casos[] = {{"S", "S", true}, {"N", "S", false}, {"S", "N", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.GeraFinanceiro) + C.DefineParcelamento);
    Sessao.Executa({std::string("update OPNOTAFISCAL set GERAFINANCEIRO = '") + C.GeraFinanceiro +
                    "', DEFINEPARCELAMENTOPEDIDO = '" + C.DefineParcelamento + "' where PK = 20"});
    NaTela([&](TCadOrcamentoReduzido& Tela) {
      EXPECT_EQ(DriverReduzido::Procura<TTabSheet>(Tela, "TabDefinicaoPagamento")->TabVisible(), C.Plano);
      Clica(Tela, "BtnAltera");
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo() != 0, C.Plano);
      EXPECT_EQ(Novas(Antes).size(), C.Plano ? 1u : 0u);
      if (!C.Plano) return;
      // A condition typed: the payment type takes the focus.
      MostraAba(Tela, "TabDefinicaoPagamento");
      DigitaCodigo(Tela, "FK_CondicaoPagamento", "5");
      auto* Tipo = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_TipoPagamentoRecebimento"));
      EXPECT_EQ(Tela.ControleFocado(), Tipo->Edit());
    });
  }
}

// A new item's quantity is 1 and "F11 - Lança Qtde" shown when the quantity
// is not typed; the button then opens the quantity.
TEST_F(OrcamentoReduzido, QuantidadeDoNovoItem) {
  const struct {
    const char* EditaQuantidade;
    double Quantidade;
    bool LancaQtde;
  } Casos[] = {{"'S'", 0, false}, {"'N'", 1, true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.EditaQuantidade);
    Configura("CONFIGURACAOLOJA", std::string("EDITAQUANTIDADEITEM = ") + C.EditaQuantidade);
    NaTela([&](TCadOrcamentoReduzido& Tela) {
      EXPECT_EQ(Tela.BtnLancaQtde->Visible(), C.LancaQtde);
      NovoItem(Tela);
      EXPECT_DOUBLE_EQ(Tela.Registro.cdsItensOrcamento.FieldByName("QUANTIDADE").AsFloat(), C.Quantidade);
      if (!C.LancaQtde) return;
      DigitaEm(*Tela.DBLCFK_GradeProduto->Edit(), "080");
      Clica(Tela, "BtnLancaQtde");
      EXPECT_EQ(Tela.ActiveControl(), DriverReduzido::Procura<TWinControl>(Tela, "DBEDQuantidade"));
      DriverReduzido::Digita("3");
      DriverReduzido::Pressiona(Teclas::VK_TAB);
      EXPECT_DOUBLE_EQ(Tela.Registro.cdsItensOrcamento.FieldByName("QUANTIDADE").AsFloat(), 3);
    });
  }
}

// ST for a contributor that is not a final consumer whatever the operation
// says; none for a final consumer.
TEST_F(OrcamentoReduzido, SubstituicaoPeloCliente) {
  Sessao.Executa({"update ITENSORCAMENTO set FK_SITUACAOTRIBUTARIAICMS = 2, IVASUBSTTRIB = 40, ALIQUOTAICMSSUBSTTRIB = 18"
                  " where PK = 900"});
  const struct {
    const char *ConsumidorFinal, *Operacao, *ValorST;
  } Casos[] = {{"N", "S", "7.20"}, {"N", "N", "7.20"}, {"S", "S", "0.00"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.ConsumidorFinal) + C.Operacao);
    Sessao.Executa({std::string("update CLIENTES set CONSUMIDORFINAL = '") + C.ConsumidorFinal + "' where PK = 10",
                    std::string("update OPNOTAFISCAL set CALCULAICMSSUBSTTRIB = '") + C.Operacao + "' where PK = 20"});
    NaTela([&](TCadOrcamentoReduzido& Tela) {
      Clica(Tela, "BtnAltera");
      Digita(Tela, "DBEDValorDesconto", "1");
      Digita(Tela, "DBEDValorDesconto", "0");
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo(), 0);
    });
    EXPECT_EQ(Sessao.Valor("select VALORICMSSUBSTTRIB from ITENSORCAMENTO where PK = 900"), C.ValorST);
  }
}

// A header discount equal to the goods is accepted, one cent more refused
// and the value put back; "% Desc." gives the value as it is left.
TEST_F(OrcamentoReduzido, DescontoDoCabecalho) {
  NaTela([&](TCadOrcamentoReduzido& Tela) {
    TKvClientDataSet& O = Tela.DataSet();
    // Browsing: "Estoque" and "Sit. &Orçamento" only; editing: "F12 - Lista Preço" only.
    const auto Botoes = [&Tela] {
      return std::vector<bool>{Tela.BtnEstoqueDisponivel->Enabled(), Tela.BtnSitOrcamento->Enabled(),
                               Tela.BtnEstoque->Enabled()};
    };
    EXPECT_EQ(Botoes(), (std::vector<bool>{true, true, false}));
    Clica(Tela, "BtnAltera");
    EXPECT_EQ(Botoes(), (std::vector<bool>{false, false, true}));
    const size_t Antes = Roteiro.Textos().size();
    Digita(Tela, "DBEDValorDesconto", "300");
    EXPECT_EQ(Novas(Antes), std::vector<std::string>{});
    EXPECT_DOUBLE_EQ(O.FieldByName("TOTALPAGAR").AsFloat(), 0);
    Digita(Tela, "DBEDValorDesconto", "300,01");
    EXPECT_EQ(Novas(Antes), (std::vector<std::string>{"O Desconto não pode ser maior que o valor das mercadorias."}));
    EXPECT_EQ(Tela.ActiveControl(), DriverReduzido::Procura<TWinControl>(Tela, "DBEDValorDesconto"));
    EXPECT_DOUBLE_EQ(O.FieldByName("VALORDESCONTO").AsFloat(), 300);
    Digita(Tela, "DBEDValorDesconto", "0");
    Digita(Tela, "DBEDPercDesconto", "10");
    EXPECT_DOUBLE_EQ(O.FieldByName("VALORDESCONTO").AsFloat(), 30);
    EXPECT_DOUBLE_EQ(O.FieldByName("TOTALPAGAR").AsFloat(), 270);
  });
}

// "Desconto para todos os Item" with 15: 10 to the item whose maximum is 10,
// 15 to the one without a maximum.
TEST_F(OrcamentoReduzido, DescontoParaTodosOsItens) {
  Configura("CONFIGURACAOLOJA", "DESCONTOPORITEM = 'S'");
  NaTela([&](TCadOrcamentoReduzido& Tela) {
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabProdutos");
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Dialogo = dynamic_cast<TAlteraValor&>(F);
      DigitaEm(*Dialogo.EdValor, "15");
      DriverReduzido::Clica(*Dialogo.BtnConfirma);
    });
    Clica(Tela, "BtnDescontoTodosItens");
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, PERCDESCONTOITEM, VALORTOTALITEM from ITENSORCAMENTO"
                          " where FK_ORCAMENTO = 400 order by CODIGOITEM"),
            (TLinhas{{"1", "10.0000", "90.00"}, {"2", "15.0000", "170.00"}}));
}

// Another customer leaves the quotation without contact, even one with a
// default contact.
TEST_F(OrcamentoReduzido, ClienteTrocadoLimpaOContato) {
  NaTela([&](TCadOrcamentoReduzido& Tela) {
    Clica(Tela, "BtnAltera");
    DigitaCodigo(Tela, "FK_Entidades", "11");
    EXPECT_TRUE(Tela.DataSet().FieldByName("FK_ENTIDADESCONTATO").IsNull());
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Sessao.Linhas("select FK_ENTIDADES, coalesce(FK_ENTIDADESCONTATO, 0), coalesce(CONTATO, '') from ORCAMENTO"
                          " where PK = 400"),
            (TLinhas{{"11", "0", ""}}));
}

// "Sit. &Orçamento" changes the situation in its dialog; the record on
// screen shows it, and "Altera" follows it.
TEST_F(OrcamentoReduzido, SituacaoMudadaNaTela) {
  NaTela([&](TCadOrcamentoReduzido& Tela) {
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Clica(F, "BtnPesquisa");
      auto* Situacao = DriverReduzido::Procura<TKvDbLookupComboBox>(F, "DBLCBSituacaoOrcamento");
      ASSERT_NE(Situacao, nullptr);
      DigitaEm(*Situacao->Edit(), "3");
      Clica(F, "BtnConfirma");
    });
    Clica(Tela, "BtnSitOrcamento");
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_SITUACAOORCAMENTO").AsInteger(), 3);
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnAltera");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    EXPECT_EQ(Novas(Antes).size(), 1u);
  });
  EXPECT_EQ(Sessao.Valor("select FK_SITUACAOORCAMENTO from ORCAMENTO where PK = 400"), "3");
}

// The unit is one of the group's units, kept as typed: a packaging unit
// other than the product's is not corrected, even with
// CorrigeDigitacaoUnidEmbalagem "S".
TEST_F(OrcamentoReduzido, UnidadeDigitadaFica) {
  Sessao.Executa({"insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, EMBALAGEM, FK_GRUPOEMPRESAS) values"
                  " (2, 'CX', 'CAIXA', 'S', 1)",
                  "insert into UNIDADEMEDIDA (PK, CODIGOUNIDADE, DESCRICAO, EMBALAGEM, FK_GRUPOEMPRESAS) values"
                  " (3, 'FD', 'FARDO', 'S', 1)",
                  "update PRODUTOS set FK_UNIDADEEMBALAGEM = 2, QTDEEMBALAGEM = 10 where PK = 80"});
  Configura("CONFIGURACAOVENDAS", "CORRIGEDIGITACAOUNIDEMBALAGEM = 'S'");
  Configura("CONFIGURACAOLOJA", "EDITAUNIDADEITEM = 'S'");
  NaTela([&](TCadOrcamentoReduzido& Tela) {
    NovoItem(Tela);
    DigitaEm(*Tela.DBLCFK_GradeProduto->Edit(), "080");
    DigitaEm(*Tela.DBLCFK_UnidadeMedida->Edit(), "FD");
    EXPECT_EQ(Tela.Registro.cdsItensOrcamento.FieldByName("FK_UNIDADEMEDIDA").AsInteger(), 3);
    EXPECT_EQ(Tela.DBLCFK_UnidadeMedida->LeText(), "FD");
  });
}

// The gross price left unchanged while the item is edited still gives the
// net price and the total: an item stored with 10 % off but its full price
// becomes 90,00.
TEST_F(OrcamentoReduzido, BrutoDeixadoRecalculaOItem) {
  Sessao.Executa({"update ITENSORCAMENTO set PERCDESCONTOITEM = 10 where PK = 900"});
  NaTela([&](TCadOrcamentoReduzido& Tela) {
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabProdutos");
    Clica(Tela, "BtnAlteraItensOrcamento");
    ASSERT_TRUE(Tela.Registro.cdsItensOrcamento.EmEdicao());
    auto* Bruto = DriverReduzido::Procura<TWinControl>(Tela, "DBEDValorUnitarioBruto");
    DriverReduzido::Clica(*Bruto);
    DriverReduzido::Pressiona(Teclas::VK_TAB);
    TKvClientDataSet& I = Tela.Registro.cdsItensOrcamento;
    EXPECT_DOUBLE_EQ(I.FieldByName("VALORUNITARIO").AsFloat(), 90);
    EXPECT_DOUBLE_EQ(I.FieldByName("VALORTOTALITEM").AsFloat(), 90);
  });
}

// A payment type chosen from the list is the plan rows' as the list shows
// it, before the field is left.
TEST_F(OrcamentoReduzido, TipoPagamentoEscolhidoNaLista) {
  Sessao.Executa({"update ORCAMENTO set NUMEROPARCELAS = 2, FK_TIPOPAGAMENTORECEBIMENTO = 1 where PK = 400",
                  "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR,"
                  " FK_TIPOPAGAMENTORECEBIMENTO) values (400, 1, 30, 150, 1)",
                  "insert into DEFINICAOPAGTOORCAMENTO (FK_ORCAMENTO, NUMEROPARCELA, QTDEDIAS, VALOR,"
                  " FK_TIPOPAGAMENTORECEBIMENTO) values (400, 2, 60, 150, 1)"});
  NaTela([&](TCadOrcamentoReduzido& Tela) {
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabDefinicaoPagamento");
    auto* Tipo = dynamic_cast<TKvDbLookupComboBox*>(Tela.ControleDoCampo("FK_TipoPagamentoRecebimento"));
    DriverReduzido::Clica(*Tipo->Edit());
    Tipo->ClickBtnConsulta();
    DriverReduzido::Digita("Che");
    DriverReduzido::Pressiona(Teclas::VK_RETURN);
    EXPECT_EQ(Tela.ControleFocado(), Tipo->Edit());
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(), 2);
    std::vector<std::string> Tipos;
    TKvClientDataSet& Plano = Tela.Registro.cdsDefinicaoPagamento;
    for (Plano.First(); !Plano.Eof(); Plano.Next())
      Tipos.push_back(Plano.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsString() + " " +
                      Plano.FieldByName("DESCRICAO").AsString());
    EXPECT_EQ(Tipos, (std::vector<std::string>{"2 Cheque", "2 Cheque"}));
  });
}

// The items' breakdown rows are left as stored: a broken-down product taken
// asks for no input and needs no rows, an item's new quantity does not value
// its rows again, and the price formula reads no component from them.
TEST_F(OrcamentoReduzido, DesmembramentoFicaComoGravado) {
  Configura("CONFIGURACAOVENDAS", "USADESMEMBRAMENTOPRODUTO = 'S'");
  Configura("CONFIGURACAOLOJA", "EDITAQUANTIDADEITEM = 'S', LANCARPRODUTOREPETIDONOTAPEDIDO = 'S'");
  Sessao.Executa({"update PRODUTOS set PERCENTUALDESMEMBRO = 30 where PK = 80",
                  "insert into INSUMOSPOSSIVEISBENEFICIAMENTO (PK, FK_PRODUTOS, FK_GRADEPRODUTO) values (1, 80, 810)",
                  "insert into DESMEMBROITENSORCAMENTO (PK, FK_ITENSORCAMENTO, FK_GRADEPRODUTO, DESCRICAO, PERCENTUAL,"
                  " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (1, 900, 800, 'TUBO PVC', 70, 70, 70, 70)",
                  "insert into DESMEMBROITENSORCAMENTO (PK, FK_ITENSORCAMENTO, FK_GRADEPRODUTO, DESCRICAO, PERCENTUAL,"
                  " VALORUNITARIOBRUTO, VALORUNITARIO, VALORTOTAL) values (2, 900, 810, 'JOELHO', 30, 30, 30, 30)",
                  "insert into FORMULAS (PK, FORMULA) values (10, 'IF(CODIGOPRODUTODESMEMBRO = \"081\", 60, 50)')"});
  Configura("CONFIGURACAOVENDAS", "FK_FORMULAPRECONAVENDA = 10");
  const size_t Janelas0 = Janelas.Mostrados().size();
  NaTela([&](TCadOrcamentoReduzido& Tela) {
    TKvClientDataSet& I = Tela.Registro.cdsItensOrcamento;
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabProdutos");
    I.First();
    Clica(Tela, "BtnAlteraItensOrcamento");
    Digita(Tela, "DBEDQuantidade", "2");
    EXPECT_DOUBLE_EQ(I.FieldByName("VALORUNITARIOBRUTO").AsFloat(), 50);
    EXPECT_DOUBLE_EQ(I.FieldByName("VALORTOTALITEM").AsFloat(), 100);
    Clica(Tela, "BtnGravaItensOrcamento");
    if (I.EmEdicao()) Clica(Tela, "BtnCancelaItensOrcamento");
    NovoItem(Tela);
    DigitaEm(*Tela.DBLCFK_GradeProduto->Edit(), "080");
    Clica(Tela, "BtnGravaItensOrcamento");
    if (I.EmEdicao()) Clica(Tela, "BtnCancelaItensOrcamento");
    EXPECT_EQ(I.RecordCount(), 3);
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Roteiro.Textos(), std::vector<std::string>{});
  EXPECT_EQ(Janelas.Mostrados().size(), Janelas0 + 1);
  EXPECT_EQ(Sessao.Linhas("select D.FK_ITENSORCAMENTO, D.FK_GRADEPRODUTO, D.PERCENTUAL, D.VALORUNITARIO, D.VALORTOTAL"
                          " from DESMEMBROITENSORCAMENTO D join ITENSORCAMENTO I on I.PK = D.FK_ITENSORCAMENTO"
                          " where I.FK_ORCAMENTO = 400 order by D.PK"),
            (TLinhas{{"900", "800", "70.00", "70.000000", "70.00"}, {"900", "810", "30.00", "30.000000", "30.00"}}));
  EXPECT_EQ(Sessao.Valor("select VALORTOTALITEM from ITENSORCAMENTO where PK = 900"), "100.00");
}

// The quantity is raised to the product registration's sales multiple; left
// where it may be typed it groups a repeated product that F11 let through.
TEST_F(OrcamentoReduzido, QuantidadePeloMultiploDoCadastro) {
  Configura("CONFIGURACAOLOJA", "EDITAQUANTIDADEITEM = 'S', LANCARPRODUTOREPETIDONOTAPEDIDO = 'S'");
  Sessao.Executa({"update PRODUTOS set MULTIPLOPARAVENDA = 4 where PK = 80"});
  const struct {
    const char* Digitada;
    double Quantidade;
  } Casos[] = {{"3", 4}, {"8", 8}, {"9", 12}};
  NaTela([&](TCadOrcamentoReduzido& Tela) {
    TKvClientDataSet& I = Tela.Registro.cdsItensOrcamento;
    NovoItem(Tela);
    DigitaEm(*Tela.DBLCFK_GradeProduto->Edit(), "080");
    for (const auto& C : Casos) {
      SCOPED_TRACE(C.Digitada);
      Digita(Tela, "DBEDQuantidade", C.Digitada);
      EXPECT_DOUBLE_EQ(I.FieldByName("QUANTIDADE").AsFloat(), C.Quantidade);
      EXPECT_DOUBLE_EQ(I.FieldByName("VALORTOTALITEM").AsFloat(), 25 * C.Quantidade);
    }
  });
  Configura("CONFIGURACAOLOJA", "AGRUPAPRODUTOREPETIDONOTAPEDIDO = 'S'");
  NaTela([&](TCadOrcamentoReduzido& Tela) {
    TKvClientDataSet& I = Tela.Registro.cdsItensOrcamento;
    NovoItem(Tela);
    // F11 leaves the product without grouping; the quantity left adds it to item 1 (100,00).
    DriverReduzido::Clica(*Tela.DBLCFK_GradeProduto->Edit());
    DriverReduzido::Digita("080");
    DriverReduzido::Pressiona(Teclas::VK_F1 + 10);
    Digita(Tela, "DBEDQuantidade", "4");
    EXPECT_EQ(I.FieldByName("PK").AsInteger(), 900);
    EXPECT_DOUBLE_EQ(I.FieldByName("QUANTIDADE").AsFloat(), 5);
    EXPECT_DOUBLE_EQ(I.FieldByName("VALORTOTALITEM").AsFloat(), 500);
  });
}

// The product chosen in the list describes the item unless the description
// may be typed and the item has one; leaving the product describes it anyway.
TEST_F(OrcamentoReduzido, DescricaoDoProdutoMostrado) {
  const struct {
    const char* EditaDescricao;
    const char* Digitada;
    const char* Mostrada;
    bool Editavel;
  } Casos[] = {{"'N'", "", "TUBO PVC", false}, {"'S'", "", "TUBO PVC", true}, {"'S'", "TUBO AZUL", "TUBO AZUL", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.EditaDescricao) + C.Digitada);
    Configura("CONFIGURACAOLOJA", std::string("EDITADESCRICAOITEM = ") + C.EditaDescricao);
    NaTela([&](TCadOrcamentoReduzido& Tela) {
      TKvClientDataSet& I = Tela.Registro.cdsItensOrcamento;
      NovoItem(Tela);
      auto* Descricao = DriverReduzido::Procura<TCustomEdit>(Tela, "DBEDDescricaoProduto");
      ASSERT_NE(Descricao, nullptr);
      EXPECT_EQ(!Descricao->ReadOnly(), C.Editavel);
      if (*C.Digitada) DigitaEm(*Descricao, C.Digitada);
      DriverReduzido::Clica(*Tela.DBLCFK_GradeProduto->Edit());
      Tela.DBLCFK_GradeProduto->ClickBtnConsulta();
      // The list filtered by the description, then the row taken.
      DriverReduzido::Digita("TUBO");
      DriverReduzido::Pressiona(Teclas::VK_RETURN);
      DriverReduzido::Pressiona(Teclas::VK_RETURN);
      ASSERT_EQ(I.FieldByName("FK_GRADEPRODUTO").AsInteger(), 800);
      EXPECT_EQ(I.FieldByName("DESCRICAOPRODUTO").AsString(), C.Mostrada);
      DriverReduzido::Pressiona(Teclas::VK_TAB);
      EXPECT_EQ(I.FieldByName("DESCRICAOPRODUTO").AsString(), "TUBO PVC");
    });
  }
}

// Changing the quotation takes the current item's discount as the last one,
// which a new item repeats with RepeteDescontoPorItem.
TEST_F(OrcamentoReduzido, NovoItemRepeteODescontoDoItemAtual) {
  Sessao.Executa({"update ITENSORCAMENTO set PERCDESCONTOITEM = 7 where PK = 900"});
  Configura("CONFIGURACAOVENDAS", "REPETEDESCONTOPORITEM = 'S'");
  NaTela([&](TCadOrcamentoReduzido& Tela) {
    Tela.Registro.cdsItensOrcamento.First();
    NovoItem(Tela);
    EXPECT_DOUBLE_EQ(Tela.Registro.cdsItensOrcamento.FieldByName("PERCDESCONTOITEM").AsFloat(), 7);
  });
}

// The item prices and discount editable by EditaValorUnitarioItem and
// DescontoPorItem (the net price by both).
TEST_F(OrcamentoReduzido, PrecosEDescontoEditaveisPelasConfiguracoes) {
  const struct {
    const char *EditaValor, *Desconto;
    std::vector<bool> Editaveis;  // gross, discount, net
  } Casos[] = {{"'N'", "'N'", {false, false, false}},
               {"'S'", "'N'", {true, false, false}},
               {"'N'", "'S'", {false, true, false}},
               {"'S'", "'S'", {true, true, true}}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.EditaValor) + C.Desconto);
    Configura("CONFIGURACAOLOJA",
              std::string("EDITAVALORUNITARIOITEM = ") + C.EditaValor + ", DESCONTOPORITEM = " + C.Desconto);
    NaTela([&](TCadOrcamentoReduzido& Tela) {
      NovoItem(Tela);
      std::vector<bool> Editaveis;
      for (const char* Nome : {"DBEDValorUnitarioBruto", "DBEDPercDescontoItem", "DBEDValorUnitario"})
        Editaveis.push_back(!DriverReduzido::Procura<TCustomEdit>(Tela, Nome)->ReadOnly());
      EXPECT_EQ(Editaveis, C.Editaveis);
    });
  }
}

// A product without a price typed with its price editable: the item is
// refused while its prices are empty unless PermiteItemComValorZerado.
TEST_F(OrcamentoReduzido, ItemSemPrecoPeloPermiteValorZerado) {
  Sessao.Executa({"insert into PRODUTOS (PK, CODIGOPRODUTO, DESCRICAO, ATIVO, FK_EMPRESAS, FK_GRUPOEMPRESAS)"
                  " values (82, '082', 'LUVA', 'S', 1, 1)",
                  "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
                  " values (820, 82, '082', 'LUVA', 'LUVA', 'S')"});
  Configura("CONFIGURACAOLOJA", "EDITAVALORUNITARIOITEM = 'S', DESCONTOPORITEM = 'S', EDITAQUANTIDADEITEM = 'S'");
  const struct {
    const char* PermiteZerado;
    int Itens;
  } Casos[] = {{"'N'", 2}, {"'S'", 3}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.PermiteZerado);
    Configura("CONFIGURACAOVENDAS", std::string("PERMITEITEMCOMVALORZERADO = ") + C.PermiteZerado);
    NaTela([&](TCadOrcamentoReduzido& Tela) {
      NovoItem(Tela);
      DigitaEm(*Tela.DBLCFK_GradeProduto->Edit(), "082");
      Digita(Tela, "DBEDQuantidade", "2");
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGravaItensOrcamento");
      EXPECT_EQ(Novas(Antes), C.Itens == 2 ? std::vector<std::string>{"Campo de preenchimento Obrigatório."}
                                           : std::vector<std::string>{});
      if (Tela.Registro.cdsItensOrcamento.EmEdicao()) Clica(Tela, "BtnCancelaItensOrcamento");
      EXPECT_EQ(Tela.Registro.cdsItensOrcamento.RecordCount(), C.Itens);
    });
  }
}

// The seller is required at saving only with VendedorObrigatorioPedidoNota.
TEST_F(OrcamentoReduzido, VendedorObrigatorioPelaConfiguracao) {
  const struct {
    const char* Obrigatorio;
    bool Gravado;
  } Casos[] = {{"'N'", true}, {"'S'", false}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Obrigatorio);
    Configura("CONFIGURACAOLOJA", std::string("VENDEDOROBRIGATORIOPEDIDONOTA = ") + C.Obrigatorio);
    NaTela([&](TCadOrcamentoReduzido& Tela) {
      Clica(Tela, "BtnAltera");
      const size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnGrava");
      EXPECT_EQ(Tela.Barra().Modo() == 0, C.Gravado);
      EXPECT_EQ(Novas(Antes), C.Gravado ? std::vector<std::string>{}
                                        : std::vector<std::string>{"Campo de preenchimento Obrigatório."});
    });
  }
}

}  // namespace

TEST_F(OrcamentoReduzido, CasasDecimaisDaLoja) {
  for (const TCasoCasasDecimais& C : CasosCasasDecimais) {
    SCOPED_TRACE(C.Atribuicao);
    Configura("CONFIGURACAOLOJA", std::string("EDITAQUANTIDADEITEM = 'S', EDITAVALORUNITARIOITEM = 'S', ") + C.Atribuicao);
    NaTela([&](TCadOrcamentoReduzido& Tela) {
      NovoItem(Tela);
      DigitaEm(*Tela.DBLCFK_GradeProduto->Edit(), "080");
      ConfereCasasDecimais({.Quantidade = *DriverReduzido::Procura<TWinControl>(Tela, "DBEDQuantidade"),
                            .Bruto = *DriverReduzido::Procura<TWinControl>(Tela, "DBEDValorUnitarioBruto"),
                            .Unitario = *DriverReduzido::Procura<TWinControl>(Tela, "DBEDValorUnitario"),
                            .Itens = Tela.Registro.cdsItensOrcamento},
                           C);
    });
  }
}

// The purchase order form on a real database, driven by clicks and keys: a
// new order's defaults, alteration and deletion only in situations 1 and 2,
// the number within the company, the header's checks and the freight type,
// the item-insert guard and the save with one delivery row per item.
#include "forms/compras/CadPedidoCompra.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/compras/DefinePagtoPedidoCompra.h"
#include "forms/compras/MudaStatusPedidoCompra.h"
#include "forms/compras/SelDuplicaPedidoCompra.h"
#include "forms/compras/SelGeraPedidoCompraPorNecessidade.h"
#include "forms/comum/Lookups.h"
#include "forms/comum/Repeticao.h"
#include "forms/produtos/AlteraQtdeValor.h"
#include "forms/produtos/SelImpEtiquetaProdutos.h"
#include "forms/produtos/SelQtdesGradeProdutos.h"
#include "forms/vendas/TributacaoIcmsIpi.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "regras/compras/PedidoCompra.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using DriverPedidoCompra = TDriverSemJanela;
using TTextosPedidoCompra = std::vector<std::string>;

// Suppliers 10 (with default contact 31) and 11 (inactive); operation 20 of
// entry; product P1; orders 101 to 107 of company 1 (numbers 701 to 707) in
// situations 1 to 7, order 102 with an item of 10 units, and order 108 of
// company 2 numbered 950.
class PedidoCompraTela : public ::testing::Test {
protected:
  // Besides the orders, three operations set up the payment tests: 20 makes no financial entries,
  // 21 requires an installment plan and 22 makes financial entries but defines no plan. Supplier
  // 10 has condition 60, of three installments. Parents are inserted before the rows that refer to
  // them.
  void SetUp() override {
    std::vector<std::string> Comandos{
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update EMPRESAS set TIPOEMPRESA = 'C' where PK = 1",
        "insert into EMPRESAS (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (2, 2, 'OUTRA', 1)",
        "insert into SITUACAOENTIDADES (PK, CODIGO, DESCRICAO) values (2, 2, 'Inativo')",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS) values (10, 10, 'ACO FORTE', 'S', 1)",
        "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_SITUACAO)"
        " values (11, 11, 'PARADO', 'S', 1, 2)",
        "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME, PADRAO) values (30, 10, 1, 'JOAO', 'N')",
        "insert into ENTIDADESCONTATO (PK, FK_ENTIDADES, CODIGO, NOME, PADRAO) values (31, 10, 2, 'MARIA', 'S')",
        "insert into NATUREZAFISCAL (PK, FK_GRUPOEMPRESAS, CODIGONATUREZA, DESCRICAO, INCORPORANOTOTAL)"
        " values (1, 1, '1102', 'COMPRA', 'S')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL) values (20, 20, 'COMPRA', 'E', 1, 1, 'N', 1, 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, DEFINEPARCELAMENTOPEDIDO, PARCELAMENTOOBRIGATORIO, FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL)"
        " values (21, 21, 'COMPRA A PRAZO', 'E', 1, 1, 'S', 'S', 'S', 1, 1)",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS, FK_FINALIDADEEMISSAONF,"
        " GERAFINANCEIRO, DEFINEPARCELAMENTOPEDIDO, FK_NATUREZALOCAL, FK_NATUREZAINTERESTADUAL)"
        " values (22, 22, 'COMPRA NA NOTA', 'E', 1, 1, 'S', 'N', 1, 1)",
        "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSPAGAR,"
        " FK_TIPOPAGAMENTORECEBIMENTO, FK_GRUPOEMPRESAS) values (60, 60, 'TRES VEZES', 3, 'S', 1, 1)",
        "update ENTIDADES set FK_CONDICAOPAGAMENTO = 60 where PK = 10",
        "insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (1, 1, 'P1', 'PARAFUSO')",
        "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
        " values (1, 1, 'P1', 'PARAFUSO', 'PARAFUSO', 'S')",
        "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, CODIGOPEDIDO, FK_SITUACAOPEDIDO, DATAEMISSAO)"
        " values (108, 2, 10, 950, 1, '2026-03-10')",
    };
    // Key, number and situation go together: situation 3 gives order 103 with number 703. The
    // tests rely on this, going from a situation to its order by adding 100. All are dated
    // 10/03/2026, which the delivery date checks use.
    for (int Situacao = 1; Situacao <= 7; ++Situacao)
      Comandos.push_back(
          "insert into PEDIDOCOMPRA (PK, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL, CODIGOPEDIDO,"
          " FK_SITUACAOPEDIDO, DATAEMISSAO, FK_TIPOFRETE) values (" +
          std::to_string(100 + Situacao) + ", 1, 10, 20, " + std::to_string(700 + Situacao) + ", " +
          std::to_string(Situacao) + ", '2026-03-10', 1)");
    // Added after the loop because its order, 102, has to exist first.
    Comandos.push_back(
        "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE,"
        " DESCRICAOPRODUTO) values (11, 102, 1, 1, 10, 'PARAFUSO')");
    Sessao.Executa(Comandos);
  }
  // Atribuicao is the SQL assignment itself, such as "GRADEPRODUTO = 'S'". The reload makes the
  // new value count for forms opened afterwards, so call this before NoPedido.
  void Configura(const std::string& Atribuicao) {
    Sessao.Executa({"update CONFIGURACAOLOJA set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // Opens the form on order Pk, or on none when Pk is 0, and runs Acao while it is open. The form
  // is closed after Acao, so database checks that follow see only what was saved.
  void NoPedido(int Pk, const std::function<void(TCadPedidoCompra&)>& Acao) {
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      Acao(dynamic_cast<TCadPedidoCompra&>(F));
      F.Close();
    });
    AbreCadPedidoCompra(nullptr, Pk);
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCustomForm& Tela, const std::string& Nome) {
    auto* C = DriverPedidoCompra::Procura<TControl>(Tela, Nome);
    ASSERT_NE(C, nullptr) << Nome;
    DriverPedidoCompra::Clica(*C);
  }
  // Returns the messages raised by this typing alone, from the click to the Tab that leaves the
  // control.
  TTextosPedidoCompra Digita(TCustomForm& Tela, const std::string& Nome, const std::string& Texto) {
    auto* C = DriverPedidoCompra::Procura<TWinControl>(Tela, Nome);
    EXPECT_NE(C, nullptr) << Nome;
    if (!C) return {};
    auto* L = dynamic_cast<TKvDbLookupComboBox*>(C);
    TWinControl& Alvo = L ? *L->Edit() : *C;
    const size_t Antes = Roteiro.Textos().size();
    DriverPedidoCompra::Clica(Alvo);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(&Alvo)) Edit->SelectAll();
    // With an empty text no key would be typed and the selected content would stay, so Backspace
    // clears it.
    if (Texto.empty()) DriverPedidoCompra::Pressiona(Teclas::VK_BACK);
    DriverPedidoCompra::Digita(Texto);
    DriverPedidoCompra::Pressiona(Teclas::VK_TAB);
    const TTextosPedidoCompra Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  // Clica with the messages it raised: an empty list means that the click went through without a
  // word.
  TTextosPedidoCompra Clique(TCustomForm& Tela, const std::string& Nome) {
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, Nome);
    const TTextosPedidoCompra Todos = Roteiro.Textos();
    return {Todos.begin() + static_cast<std::ptrdiff_t>(Antes), Todos.end()};
  }
  static void MostraAba(TTelaGenerica& Tela, const char* Aba) {
    auto* Pagina = DriverPedidoCompra::Procura<TTabSheet>(Tela, Aba);
    ASSERT_NE(Pagina, nullptr);
    Pagina->PageControl()->SetActivePage(Pagina);
  }
  // The "Sim" is queued before the click, since the form asks for confirmation while the click is
  // still running. A test that ends with this leaves its order unsaved.
  void Cancela(TTelaGenerica& Tela) {
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  }
  // Takes the first column of the first row, so the query must return at least one row; aggregates
  // such as count do so even when nothing matches.
  std::string Le(const std::string& Sql) { return Sessao.Linhas(Sql).at(0).at(0); }
  // A null pointer or a control that is not an edit also gives false. To prove that a field is
  // locked, and not just absent, check first that it was found.
  static bool ControleEditavel(TWinControl* C) {
    auto* E = dynamic_cast<TCustomEdit*>(C);
    return E && !E->ReadOnly();
  }

  TSessaoTelas Sessao{"ADMINISTRADOR"};
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

// The type of the company decides the ICMS calculation of a new order: "I" gives 1, "C" and "S"
// give 2. The other defaults are the same for all three, so one table covers them.
TEST_F(PedidoCompraTela, NovoPedidoTemSeusPadroesEOCalculoDoIcmsPeloTipoDaEmpresa) {
  const struct {
    const char* TipoEmpresa;
    const char* Calculo;
  } Casos[] = {{"I", "1"}, {"C", "2"}, {"S", "2"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.TipoEmpresa);
    Sessao.Executa({std::string("update EMPRESAS set TIPOEMPRESA = '") + C.TipoEmpresa + "' where PK = 1"});
    // The type was changed directly in the database, so the settings are read again before the
    // form opens.
    RecarregaConfiguracaoLoja();
    NoPedido(0, [&](TCadPedidoCompra& Tela) {
      EXPECT_EQ(Clique(Tela, "BtnInclue"), TTextosPedidoCompra{});
      ASSERT_TRUE(Tela.DataSet().EmEdicao());
      TKvClientDataSet& D = Tela.DataSet();
      EXPECT_EQ(D.FieldByName("DATAEMISSAO").AsDateTime(), Date());
      // The user's name is looked up by the key the order itself holds, so the check ties the two
      // fields together without fixing a name; the line after the loop makes sure that the key is
      // not zero.
      for (const auto& [Campo, Valor] : std::vector<std::pair<const char*, std::string>>{
               {"FK_EMPRESAS", "1"},
               {"FK_SITUACAOPEDIDO", "1"},
               {"DESCRICAOSITUACAOPEDIDO", "Em Aberto"},
               {"FK_TIPOFRETE", "1"},
               {"FRETESEGURODESPACESSBASEIPI", "N"},
               {"SUBSTTRIBPORTOTAIS", "N"},
               {"FK_TIPOCALCULOICMS", C.Calculo},
               {"NOMEUSUARIO", Le("select NOME from USUARIOS where PK = " + D.FieldByName("FK_USUARIOS").AsString())}})
        EXPECT_EQ(D.FieldByName(Campo).AsString(), Valor) << Campo;
      EXPECT_NE(D.FieldByName("FK_USUARIOS").AsInteger(), 0);
      Cancela(Tela);
    });
  }
}

// The refused situations 3 to 7 come first, then alteration on order 102 and deletion on order
// 101, which are in situations 2 and 1.
TEST_F(PedidoCompraTela, SoAbertoEEmAprovacaoSaoAlteradosOuExcluidosEAlterarReabre) {
  for (int Situacao = 3; Situacao <= 7; ++Situacao) {
    SCOPED_TRACE(Situacao);
    // The expected text takes the situation's description from the database and the wording from
    // the same rule the form uses. That alone would accept any wording, so the literal comparison
    // after the loop fixes it once.
    const std::string Recusa = RegrasPedidoCompra::MensagemSituacao(
        Le("select DESCRICAO from SITUACAOPEDIDO where PK = " + std::to_string(Situacao)));
    NoPedido(100 + Situacao, [&](TCadPedidoCompra& Tela) {
      EXPECT_EQ(Clique(Tela, "BtnAltera"), TTextosPedidoCompra{Recusa});
      EXPECT_FALSE(Tela.DataSet().EmEdicao());
      EXPECT_EQ(Clique(Tela, "BtnExclue"), TTextosPedidoCompra{Recusa});
    });
    // The refused deletion must also have left the row in the database.
    EXPECT_EQ(Le("select count(*) from PEDIDOCOMPRA where PK = " + std::to_string(100 + Situacao)), "1");
  }
  EXPECT_EQ(RegrasPedidoCompra::MensagemSituacao("Cancelado"),
            "Pedido não pode ser alterado, pois sua situação é: \r\nCancelado");
  NoPedido(102, [&](TCadPedidoCompra& Tela) {
    EXPECT_EQ(Clique(Tela, "BtnAltera"), TTextosPedidoCompra{});
    ASSERT_TRUE(Tela.DataSet().EmEdicao());
    // Order 102 was in situation 2 and goes back to 1 as soon as alteration begins, before any
    // save; the query after the form closes shows that the save stores it.
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_SITUACAOPEDIDO").AsInteger(), 1);
    EXPECT_EQ(Tela.DataSet().FieldByName("DESCRICAOSITUACAOPEDIDO").AsString(), "Em Aberto");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoCompra{});
    EXPECT_FALSE(Tela.DataSet().EmEdicao());
  });
  EXPECT_EQ(Le("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = 102"), "1");
  NoPedido(101, [&](TCadPedidoCompra& Tela) {
    // Deletion asks first. The single message expected is that question, so a refusal or an error
    // after it would make the count wrong.
    Roteiro.Responde("Sim");
    EXPECT_EQ(Clique(Tela, "BtnExclue").size(), 1u);
  });
  EXPECT_EQ(Le("select count(*) from PEDIDOCOMPRA where PK = 101"), "0");
}

// Two sessions on the form: the supplier and date checks on existing order 102, then the number
// and contact checks on a new one. Both are cancelled.
TEST_F(PedidoCompraTela, CabecalhoConfereNumeroFornecedorDatasEFrete) {
  NoPedido(102, [&](TCadPedidoCompra& Tela) {
    Clica(Tela, "BtnAltera");
    ASSERT_TRUE(Tela.DataSet().EmEdicao());
    // The cases run in this order on one open order. The good supplier follows the refused one and
    // puts the field right before the dates are tried. Order 102 was issued on 10/03/2026, so the
    // 9th is refused and the 10th itself is accepted.
    const struct {
      const char* Controle;
      const char* Texto;
      TTextosPedidoCompra Mensagens;
    } Casos[] = {
        {"DbLCBFornecedor", "11", {"Fornecedor Inativo."}},
        {"DbLCBFornecedor", "10", {}},
        {"DBEDDataEntrega", "09032026", {"A Data de Entrega não pode ser inferior a Data de Emissão."}},
        {"DBEDDataEntrega", "10032026", {}},
    };
    for (const auto& C : Casos) {
      SCOPED_TRACE(std::string(C.Controle) + " " + C.Texto);
      EXPECT_EQ(Digita(Tela, C.Controle, C.Texto), C.Mensagens);
    }
    Cancela(Tela);
  });
  // A new order's number is checked within the company; another supplier
  // brings its default contact.
  NoPedido(0, [&](TCadPedidoCompra& Tela) {
    Clica(Tela, "BtnInclue");
    // Number 703 belongs to order 103 of the same company.
    EXPECT_EQ(Digita(Tela, "DBEDCodigoPedido", "703"), TTextosPedidoCompra{"Código já existe"});
    // Company 2's order of the number is not this company's.
    EXPECT_EQ(Digita(Tela, "DBEDCodigoPedido", "950"), TTextosPedidoCompra{});
    EXPECT_EQ(Digita(Tela, "DbLCBFornecedor", "10"), TTextosPedidoCompra{});
    // Contact 31 is chosen by its default flag, not by being first: contact 30 has the lower key
    // and code.
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADESCONTATO").AsInteger(), 31);
    EXPECT_EQ(Tela.DataSet().FieldByName("CONTATO").AsString(), "MARIA");
    // The contact is typed by its code within the supplier, so "1" is JOAO, whose key is 30.
    EXPECT_EQ(Digita(Tela, "DbLCBContato", "1"), TTextosPedidoCompra{});
    EXPECT_EQ(Tela.DataSet().FieldByName("CONTATO").AsString(), "JOAO");
    Cancela(Tela);
  });
}

// The freight type's code (not its key) decides: code 1 types freight and
// insurance, any other zeroes and locks them.
TEST_F(PedidoCompraTela, TipoDeFreteDiferenteDeUmZeraETravaFreteESeguro) {
  NoPedido(101, [&](TCadPedidoCompra& Tela) {
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabPedido");
    TKvClientDataSet& D = Tela.DataSet();
    auto* Frete = DriverPedidoCompra::Procura<TWinControl>(Tela, "DBEDValorFrete");
    // Needed before the editable checks, which would read a missing control as a locked one.
    ASSERT_NE(Frete, nullptr);
    EXPECT_EQ(Digita(Tela, "DbLCBTipoFrete", "1"), TTextosPedidoCompra{});
    EXPECT_TRUE(ControleEditavel(Frete));
    Digita(Tela, "DBEDValorFrete", "100,00");
    Digita(Tela, "DBEDValorSeguro", "7,50");
    // Shows that there really is an amount to clear; without it the zero expected after the change
    // to type 2 would prove nothing.
    EXPECT_EQ(D.FieldByName("VALORFRETE").AsBCD(), TDecimal(10000, 2));
    EXPECT_EQ(Digita(Tela, "DbLCBTipoFrete", "2"), TTextosPedidoCompra{});
    EXPECT_TRUE(D.FieldByName("VALORFRETE").AsBCD().EhZero());
    EXPECT_TRUE(D.FieldByName("VALORSEGURO").AsBCD().EhZero());
    EXPECT_FALSE(ControleEditavel(Frete));
    EXPECT_FALSE(ControleEditavel(DriverPedidoCompra::Procura<TWinControl>(Tela, "DBEDValorSeguro")));
    // Going back to code 1 unlocks the field, so the lock follows the current type and does not
    // last for the whole edit.
    Digita(Tela, "DbLCBTipoFrete", "1");
    EXPECT_TRUE(ControleEditavel(Frete));
    Cancela(Tela);
  });
}

// The guards are met one by one: an item needs the operation, then the supplier; the save needs an
// item, then the order's number. After each refusal the dataset is checked, so a message alone
// does not count as a refusal. The second half covers how the delivery rows are made.
TEST_F(PedidoCompraTela, ItemPedeOperacaoEFornecedorEGravacaoDaUmaEntregaPorItem) {
  NoPedido(0, [&](TCadPedidoCompra& Tela) {
    Clica(Tela, "BtnInclue");
    MostraAba(Tela, "TabItens");
    EXPECT_EQ(Clique(Tela, "BtnInclueItensPedido"), TTextosPedidoCompra{"Tipo de Pedido não definido."});
    EXPECT_FALSE(Tela.cdsItensPedidoCompra().EmEdicao());
    EXPECT_EQ(Digita(Tela, "DbLCBOpNotaFiscal", "20"), TTextosPedidoCompra{});
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_OPNOTAFISCAL").AsInteger(), 20);
    EXPECT_EQ(Clique(Tela, "BtnInclueItensPedido"), TTextosPedidoCompra{"Fornecedor não definido."});
    EXPECT_FALSE(Tela.cdsItensPedidoCompra().EmEdicao());
    Digita(Tela, "DbLCBFornecedor", "10");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoCompra{"Não existem itens para o Pedido."});
    ASSERT_TRUE(Tela.DataSet().EmEdicao());
    ASSERT_EQ(Clique(Tela, "BtnInclueItensPedido"), TTextosPedidoCompra{});
    Digita(Tela, "DbLCBProduto", "P1");
    Digita(Tela, "DBEDDescricaoProduto", "PARAFUSO");
    Digita(Tela, "DBEDQuantidade", "10");
    EXPECT_EQ(Clique(Tela, "BtnGravaItensPedido"), TTextosPedidoCompra{});
    // Without the company's automatic numbering the number is typed.
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoCompra{"Campo de preenchimento Obrigatório."});
    ASSERT_TRUE(Tela.DataSet().EmEdicao());
    // 708 is free: the company's orders inserted by SetUp stop at 707.
    EXPECT_EQ(Digita(Tela, "DBEDCodigoPedido", "708"), TTextosPedidoCompra{});
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoCompra{});
    EXPECT_FALSE(Tela.DataSet().EmEdicao());
  });
  const std::string Pedido = Le("select PK from PEDIDOCOMPRA where FK_EMPRESAS = 1 and CODIGOPEDIDO = 708");
  // No delivery date was typed, so the one row, numbered 1 and for all 10 units, falls on today.
  EXPECT_EQ(Le("select count(*) || ';' || min(E.CODIGOENTREGA) || ';' || min(E.QUANTIDADEPREVISTA) || ';' ||"
               " iif(min(E.DATAPREVISTA) = current_date, 'S', 'N')"
               " from ENTREGAPEDIDOCOMPRA E join ITENSPEDIDOCOMPRA I on I.PK = E.FK_ITENSPEDIDOCOMPRA"
               " where I.FK_PEDIDOCOMPRA = " +
               Pedido),
            "1;1;10.000000;S");
  // An item that has its row gets it updated on the delivery date.
  NoPedido(102, [&](TCadPedidoCompra& Tela) {
    Clica(Tela, "BtnAltera");
    Digita(Tela, "DBEDDataEntrega", "20032026");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoCompra{});
  });
  // SetUp gives item 11 no delivery row. After the save it has exactly one, for its 10 units, on
  // the date typed in the header.
  EXPECT_EQ(Le("select count(*) || ';' || min(QUANTIDADEPREVISTA) || ';' || min(DATAPREVISTA)"
               " from ENTREGAPEDIDOCOMPRA where FK_ITENSPEDIDOCOMPRA = 11"),
            "1;10.000000;2026-03-20");
  // With the per-item schedule, leaving the quantity makes its row and
  // opens the schedule; the save makes none.
  Configura("PRAZOENTREGAENTRADA = 'S'");
  NoPedido(101, [&](TCadPedidoCompra& Tela) {
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabItens");
    ASSERT_EQ(Clique(Tela, "BtnInclueItensPedido"), TTextosPedidoCompra{});
    Digita(Tela, "DbLCBProduto", "P1");
    bool Programacao = false;
    // Armed before the quantity is typed, because leaving that field opens the schedule. The
    // handler closes it unchanged, so the row checked below is the one made on the way out of the
    // field.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Programacao = true;
      F.Close();
    });
    Digita(Tela, "DBEDQuantidade", "5");
    EXPECT_TRUE(Programacao);
    EXPECT_EQ(Clique(Tela, "BtnGravaItensPedido"), TTextosPedidoCompra{});
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoCompra{});
  });
  // One row of 5 units, so the save added no second one. Its date is the order's issue date,
  // 10/03/2026, as no delivery date was given.
  EXPECT_EQ(
      Le("select count(*) || ';' || min(QUANTIDADEPREVISTA) || ';' || iif(min(DATAPREVISTA) = '2026-03-10', 'S', 'N')"
         " from ENTREGAPEDIDOCOMPRA E join ITENSPEDIDOCOMPRA I on I.PK = E.FK_ITENSPEDIDOCOMPRA"
         " where I.FK_PEDIDOCOMPRA = 101"),
      "1;5.000000;S");
}

// A product's purchase data without tax situations give ICMS 6 and IPI 4;
// the item's price, total and the order's totals follow what is typed, the
// freight shared into the item.
TEST_F(PedidoCompraTela, ItemTomaOsPadroesDoProdutoEOPedidoSeusTotais) {
  // Follows one order from the item to its totals, in an order that matters: the item first, then
  // the freight, then the discounts, each figure resting on those before it.
  NoPedido(0, [&](TCadPedidoCompra& Tela) {
    Clica(Tela, "BtnInclue");
    Digita(Tela, "DBEDCodigoPedido", "709");
    Digita(Tela, "DbLCBOpNotaFiscal", "20");
    Digita(Tela, "DbLCBFornecedor", "10");
    MostraAba(Tela, "TabItens");
    ASSERT_EQ(Clique(Tela, "BtnInclueItensPedido"), TTextosPedidoCompra{});
    // A reference to the form's own dataset, so each read below shows the current item after the
    // field just typed, without fetching it again.
    TKvClientDataSet& I = Tela.cdsItensPedidoCompra();
    Digita(Tela, "DbLCBProduto", "P1");
    EXPECT_EQ(I.FieldByName("CODIGOPRODUTO").AsString(), "P1");
    EXPECT_EQ(I.FieldByName("DESCRICAOPRODUTO").AsString(), "PARAFUSO");
    EXPECT_EQ(I.FieldByName("FK_SITUACAOTRIBUTARIAICMS").AsInteger(), 6);
    EXPECT_EQ(I.FieldByName("FK_SITUACAOTRIBUTARIAIPI").AsInteger(), 4);
    Digita(Tela, "DBEDQuantidade", "3");
    Digita(Tela, "DBEDValorUnitarioBruto", "12,50");
    Digita(Tela, "DBEDPercentualDesconto", "10");
    // 12.50 x 0.9 = 11.25; x 3 = 33.75.
    EXPECT_EQ(I.FieldByName("VALORUNITARIO").AsBCD(), TDecimal(1125, 2));
    EXPECT_EQ(I.FieldByName("VALORTOTAL").AsBCD(), TDecimal(3375, 2));
    EXPECT_EQ(Clique(Tela, "BtnGravaItensPedido"), TTextosPedidoCompra{});
    // The next item started by the save is let go.
    if (I.State() == TDataSetState::dsInsert) Clica(Tela, "BtnCancelaItensPedido");
    TKvClientDataSet& D = Tela.DataSet();
    EXPECT_EQ(D.FieldByName("TOTALBRUTO").AsBCD(), TDecimal(3375, 2));
    EXPECT_EQ(D.FieldByName("TOTALLIQUIDO").AsBCD(), TDecimal(3375, 2));
    MostraAba(Tela, "TabPedido");
    Digita(Tela, "DbLCBTipoFrete", "1");
    Digita(Tela, "DBEDValorFrete", "6,25");
    // 33.75 + 6.25, the freight all on the only item.
    EXPECT_EQ(D.FieldByName("TOTALLIQUIDO").AsBCD(), TDecimal(4000, 2));
    // The item was already saved when the freight was typed, so the share is written back into
    // existing items too.
    EXPECT_EQ(I.FieldByName("FRETEPROPORCIONAL").AsBCD(), TDecimal(625, 2));
    Digita(Tela, "DBEDDescontoPercentual", "10");
    // 10 % of 33.75 = 3.375, half up 3.38: 40.00 - 3.38.
    EXPECT_EQ(D.FieldByName("DESCONTOVALOR").AsBCD(), TDecimal(338, 2));
    EXPECT_EQ(D.FieldByName("TOTALLIQUIDO").AsBCD(), TDecimal(3662, 2));
    // The percentage is cleared first, so that the discount typed next as an amount stands alone.
    EXPECT_EQ(Digita(Tela, "DBEDDescontoPercentual", "0"), TTextosPedidoCompra{});
    // The limit is the goods, 33.75, and not the order's total: 40,00 equals the total with
    // freight and is still refused.
    EXPECT_EQ(Digita(Tela, "DBEDDescontoValor", "40,00"),
              TTextosPedidoCompra{"O valor do desconto não pode ser maior que o total das mercadorias"});
    Digita(Tela, "DBEDDescontoValor", "3,75");
    // 33.75 + 6.25 - 3.75 = 36.25.
    EXPECT_EQ(D.FieldByName("TOTALLIQUIDO").AsBCD(), TDecimal(3625, 2));
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoCompra{});
  });
  // The new order's key is not known, so it is found as the one outside 101 to 107; order 108 is
  // left out by its company.
  EXPECT_EQ(Le("select TOTALBRUTO || ';' || VALORFRETE || ';' || DESCONTOVALOR || ';' || TOTALLIQUIDO from PEDIDOCOMPRA"
               " where FK_EMPRESAS = 1 and PK not between 101 and 107"),
            "33.75;6.25;3.75;36.25");
}

// With the per-item schedule an item of 10 with deliveries of 4 and 5 is
// not saved until its schedule or its quantity agree.
TEST_F(PedidoCompraTela, ProgramacaoDiferenteDaQuantidadeRecusaOItem) {
  // The deliveries add up to 9 against the item's 10. They are inserted before the form opens, so
  // the difference is there without any schedule having been touched.
  Sessao.Executa(
      {"insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
       " DATAPREVISTA) values (1, 11, 1, 4, '2026-03-20')",
       "insert into ENTREGAPEDIDOCOMPRA (PK, FK_ITENSPEDIDOCOMPRA, CODIGOENTREGA, QUANTIDADEPREVISTA,"
       " DATAPREVISTA) values (2, 11, 2, 5, '2026-03-25')"});
  Configura("PRAZOENTREGAENTRADA = 'S'");
  const std::string Pergunta =
      "Quantidade Prevista para Entrega diferente da Quantidade do Item. Deseja acertar a definição da Programação "
      "de Entrega ?";
  NoPedido(102, [&](TCadPedidoCompra& Tela) {
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabItens");
    Clica(Tela, "BtnAlteraItensPedido");
    ASSERT_TRUE(Tela.cdsItensPedidoCompra().EmEdicao());
    // "Não" keeps the item open for editing instead of saving it with the difference.
    Roteiro.Responde("Não");
    EXPECT_EQ(Clique(Tela, "BtnGravaItensPedido"), TTextosPedidoCompra{Pergunta});
    EXPECT_TRUE(Tela.cdsItensPedidoCompra().EmEdicao());
    // "Sim" opens the schedule; left as it was, the question comes again.
    int Programacoes = 0;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      ++Programacoes;
      F.Close();
    });
    // Two answers are queued because the question comes twice: "Sim" opens the schedule, which
    // closes unchanged, and "Não" then ends what would otherwise go on asking.
    Roteiro.Responde("Sim");
    Roteiro.Responde("Não");
    EXPECT_EQ(Clique(Tela, "BtnGravaItensPedido"), (TTextosPedidoCompra{Pergunta, Pergunta}));
    EXPECT_EQ(Programacoes, 1);
    EXPECT_TRUE(Tela.cdsItensPedidoCompra().EmEdicao());
    // Changing the quantity opens the schedule as the field is left, so it needs a handler of its
    // own.
    Janelas.QuandoAbrir([](TCustomForm& F) { F.Close(); });
    // 9 matches the 4 + 5 already scheduled, so the item is saved without a question and the
    // deliveries stay as they are.
    Digita(Tela, "DBEDQuantidade", "9");
    EXPECT_EQ(Clique(Tela, "BtnGravaItensPedido"), TTextosPedidoCompra{});
    EXPECT_FALSE(Tela.cdsItensPedidoCompra().EmEdicao());
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoCompra{});
  });
  EXPECT_EQ(Le("select QUANTIDADE from ITENSPEDIDOCOMPRA where PK = 11"), "9.000000");
}

// A new order numbered from 801 of operation Operacao with one item of 1 x Valor, the next item let go.
void NovoPedidoComItem(TCadPedidoCompra& Tela,
                       const std::function<TTextosPedidoCompra(const std::string&, const std::string&)>& Digita,
                       const std::function<void(const std::string&)>& Clica, const char* Operacao, const char* Valor) {
  // Static, so each call in the same run takes the next number, 801, then 802, and so on. They
  // never meet 701 to 707, which the form would refuse as existing.
  static int Numero = 800;
  Clica("BtnInclue");
  Digita("DBEDCodigoPedido", std::to_string(++Numero));
  Digita("DbLCBOpNotaFiscal", Operacao);
  Digita("DbLCBFornecedor", "10");
  auto* Itens = DriverPedidoCompra::Procura<TTabSheet>(Tela, "TabItens");
  Itens->PageControl()->SetActivePage(Itens);
  Clica("BtnInclueItensPedido");
  Digita("DbLCBProduto", "P1");
  Digita("DBEDQuantidade", "1");
  Digita("DBEDValorUnitarioBruto", Valor);
  Clica("BtnGravaItensPedido");
  if (Tela.cdsItensPedidoCompra().State() == TDataSetState::dsInsert) Clica("BtnCancelaItensPedido");
}

// The installment values as text with two decimals, in dataset order. It leaves the cursor past
// the last row, so go back to First before reading a single installment.
std::vector<std::string> ParcelasDoPedido(TCadPedidoCompra& Tela) {
  std::vector<std::string> Valores;
  TKvClientDataSet& P = Tela.cdsDefParcelasPedido();
  for (P.First(); !P.Eof(); P.Next()) Valores.push_back(P.FieldByName("VALOR").AsBCD().ComEscala(2).ParaTexto());
  return Valores;
}

}  // namespace

// Adds to the order form's fixture what the payment tests share: an order with one item already in
// it, and the payment dialog opened over it. SetUp is inherited, so supplier 10's condition of
// three installments and operations 21 and 22 are there.
class PedidoCompraPagamento : public PedidoCompraTela {
protected:
  // Runs Acao on a new order that has its item but is not yet saved; Acao decides whether to save
  // or cancel it. The lambdas hand this fixture's Digita and Clica to a function outside the
  // class.
  void NoNovo(const char* Operacao, const char* Valor, const std::function<void(TCadPedidoCompra&)>& Acao) {
    NoPedido(0, [&](TCadPedidoCompra& Tela) {
      NovoPedidoComItem(
          Tela, [&](const std::string& N, const std::string& T) { return Digita(Tela, N, T); },
          [&](const std::string& N) { Clica(Tela, N); }, Operacao, Valor);
      Acao(Tela);
    });
  }
  // The payment dialog opened by "&Parcelamento", Acao run on it.
  void NoDialogo(TCadPedidoCompra& Tela, const std::function<void(TDefinePagtoPedidoCompra&)>& Acao) {
    // The handler does not close the dialog, so Acao has to confirm it. On return the order form
    // holds the plan the dialog passed back.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      auto& Dialogo = dynamic_cast<TDefinePagtoPedidoCompra&>(F);
      EXPECT_EQ(F.Caption(), "Definição Pagamento do Pedido de Compra");
      Acao(Dialogo);
    });
    MostraAba(Tela, "TabDefinicaoPagamento");
    Clica(Tela, "BtnParcelamento");
    EXPECT_TRUE(Abriu);
  }
  // Linha counts from 0 and Coluna is the name of the control within the row. The Tab makes the
  // dialog recalculate, and that can add or remove rows, so look a row up again after each call
  // instead of keeping its control.
  void DigitaNoDialogo(TDefinePagtoPedidoCompra& D, int Linha, const char* Coluna, const std::string& Texto) {
    auto* C = D.Linhas().Controle(Linha, Coluna);
    ASSERT_NE(C, nullptr);
    DriverPedidoCompra::Clica(*C);
    if (auto* E = dynamic_cast<TCustomEdit*>(C)) E->SelectAll();
    DriverPedidoCompra::Digita(Texto);
    DriverPedidoCompra::Pressiona(Teclas::VK_TAB);
  }
};

// Operation 22 does make financial entries, but it is marked as not defining installments, and
// that is enough for the order to have no definition, on the form or in the database.
TEST_F(PedidoCompraPagamento, OperacaoQueNaoDefineParcelamentoNaoTemDefinicao) {
  NoNovo("22", "100,00", [&](TCadPedidoCompra& Tela) {
    EXPECT_EQ(Tela.DataSet().FieldByName("TOTALLIQUIDO").AsBCD(), TDecimal(10000, 2));
    EXPECT_TRUE(Tela.cdsDefTituloPedido().IsEmpty());
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoCompra{});
  });
  EXPECT_EQ(Le("select count(*) from DEFINICAOTITULOPEDIDO"), "0");
}

// Supplier 10's condition splits 100.00 into three: 33.33 twice, and the last takes the remaining
// 33.34, so the sum is exact.
TEST_F(PedidoCompraPagamento, PlanoDaCondicaoDoFornecedorSegueTotalEDatas) {
  NoNovo("21", "100,00", [&](TCadPedidoCompra& Tela) {
    TKvClientDataSet& Def = Tela.cdsDefTituloPedido();
    ASSERT_FALSE(Def.IsEmpty());
    EXPECT_EQ(Def.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger(), 60);
    EXPECT_EQ(Def.FieldByName("VALORTOTAL").AsBCD(), TDecimal(10000, 2));
    EXPECT_EQ(ParcelasDoPedido(Tela), (std::vector<std::string>{"33.33", "33.33", "33.34"}));
    // The delivery date set moves every due date to it plus its days.
    TKvClientDataSet& P = Tela.cdsDefParcelasPedido();
    std::vector<int> Dias;
    // The days are kept before the delivery date changes, so the loop below can show that only the
    // due dates moved and the intervals did not.
    for (P.First(); !P.Eof(); P.Next()) Dias.push_back(P.FieldByName("QTDEDIASPARCELA").AsInteger());
    const TDateTime Entrega = Date() + 10;
    Digita(Tela, "DBEDDataEntrega", FormatDateTime("ddmmyyyy", Entrega));
    size_t N = 0;
    for (P.First(); !P.Eof(); P.Next(), ++N)
      EXPECT_EQ(P.FieldByName("DATAVENCIMENTO").AsDateTime(), Entrega + Dias.at(N)) << N;
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoCompra{});
  });
  EXPECT_EQ(Le("select count(*) || ';' || sum(VALOR) from DEFINICAOPARCELASPEDIDO"), "3;100.00");
}

// Another supplier's condition goes into the definition and makes its plan;
// a supplier without one leaves the definition's.
TEST_F(PedidoCompraPagamento, OutroFornecedorLevaSuaCondicaoParaADefinicao) {
  // Supplier 12 has condition 61, of two installments and payment type 2, and 13 has none. Both
  // are inserted before the form opens, so that its lookups can offer them.
  Sessao.Executa({"insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSPAGAR,"
                  " FK_TIPOPAGAMENTORECEBIMENTO, FK_GRUPOEMPRESAS) values (61, 61, 'DUAS VEZES', 2, 'S', 2, 1)",
                  "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS, FK_CONDICAOPAGAMENTO)"
                  " values (12, 12, 'FERRO SUL', 'S', 1, 61)",
                  "insert into ENTIDADES (PK, CODIGO, NOME, FORNECEDOR, FK_GRUPOEMPRESAS)"
                  " values (13, 13, 'SEM PRAZO', 'S', 1)"});
  NoNovo("21", "100,00", [&](TCadPedidoCompra& Tela) {
    TKvClientDataSet& Def = Tela.cdsDefTituloPedido();
    ASSERT_EQ(ParcelasDoPedido(Tela), (std::vector<std::string>{"33.33", "33.33", "33.34"}));
    Digita(Tela, "DbLCBFornecedor", "12");
    // Key, number of installments and payment type must all change: condition 60 had 3 and type 1,
    // so a field left behind would show.
    EXPECT_EQ(Def.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger(), 61);
    EXPECT_EQ(Def.FieldByName("NUMEROPARCELAS").AsInteger(), 2);
    EXPECT_EQ(Def.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").AsInteger(), 2);
    EXPECT_EQ(ParcelasDoPedido(Tela), (std::vector<std::string>{"50.00", "50.00"}));
    // The order now has a supplier without a condition, and the plan of the previous one stays,
    // installments included.
    Digita(Tela, "DbLCBFornecedor", "13");
    EXPECT_EQ(Def.FieldByName("FK_CONDICAOPAGAMENTO").AsInteger(), 61);
    EXPECT_EQ(ParcelasDoPedido(Tela), (std::vector<std::string>{"50.00", "50.00"}));
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoCompra{});
  });
  EXPECT_EQ(Le("select FK_CONDICAOPAGAMENTO || ';' || NUMEROPARCELAS from DEFINICAOTITULOPEDIDO"), "61;2");
  EXPECT_EQ(Le("select count(*) || ';' || sum(VALOR) from DEFINICAOPARCELASPEDIDO"), "2;100.00");
}

TEST_F(PedidoCompraPagamento, DialogoRedistribuiOsValoresPeloTotal) {
  // The difference goes to the rows after the one typed: 50,00 on the first leaves 50.00 for the
  // other two, 25.00 each. The last row has none after it, so its excess is spread over all three,
  // itself included, and the 40,00 typed ends as 37.78.
  const struct {
    const char* Caso;
    int Linha;
    const char* Valor;
    std::vector<std::string> Esperado;
  } Casos[] = {
      {"a primeira de três a 50,00", 0, "50,00", {"50.00", "25.00", "25.00"}},
      // 100 - 106.66 = -6.66 over three: -2.22 on each but the last, which takes the rest.
      {"a última de três a 40,00", 2, "40,00", {"31.11", "31.11", "37.78"}},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    // A new order for each case, so each starts from 33.33, 33.33 and 33.34; it is cancelled once
    // the result has been read.
    NoNovo("21", "100,00", [&](TCadPedidoCompra& Tela) {
      NoDialogo(Tela, [&](TDefinePagtoPedidoCompra& D) {
        ASSERT_EQ(D.Linhas().Quantidade(), 3);
        DigitaNoDialogo(D, C.Linha, "EnValor", C.Valor);
        DriverPedidoCompra::Clica(*DriverPedidoCompra::Procura<TControl>(D, "BtnConfirma"));
      });
      EXPECT_EQ(ParcelasDoPedido(Tela), C.Esperado);
      Cancela(Tela);
    });
  }
  // The first row taking the whole total leaves it alone; a 0 on the only
  // row puts it back to the total on the base date.
  NoNovo("21", "100,00", [&](TCadPedidoCompra& Tela) {
    NoDialogo(Tela, [&](TDefinePagtoPedidoCompra& D) {
      DigitaNoDialogo(D, 0, "EnValor", "100,00");
      // With 100.00 on the first row nothing is left for the others, and they are removed instead
      // of staying at zero.
      EXPECT_EQ(D.Modelo().Linhas().size(), 1u);
      DigitaNoDialogo(D, 0, "EnValor", "0");
      ASSERT_EQ(D.Modelo().Linhas().size(), 1u);
      EXPECT_EQ(D.Modelo().Linhas()[0].Valor, TDecimal(10000, 2));
      EXPECT_EQ(D.Modelo().Linhas()[0].Dias, 0);
      EXPECT_EQ(D.Modelo().Linhas()[0].Data, Date());
      DriverPedidoCompra::Clica(*DriverPedidoCompra::Procura<TControl>(D, "BtnConfirma"));
    });
    EXPECT_EQ(ParcelasDoPedido(Tela), (std::vector<std::string>{"100.00"}));
    Cancela(Tela);
  });
}

// A row the dialog adds is saved with a key and the definition's payment
// type; a date typed moves the row's days and the later rows.
TEST_F(PedidoCompraPagamento, LinhaAcrescentadaPeloDialogoGravaComChaveETipo) {
  NoNovo("21", "100,00", [&](TCadPedidoCompra& Tela) {
    NoDialogo(Tela, [&](TDefinePagtoPedidoCompra& D) {
      // The last row drops from 33.34 to 10.00, and the missing 23.34 becomes a fourth row. Too
      // little on the last row adds a row, while too much is spread over those there.
      DigitaNoDialogo(D, 2, "EnValor", "10,00");
      ASSERT_EQ(D.Modelo().Linhas().size(), 4u);
      EXPECT_EQ(D.Modelo().Linhas()[3].Valor, TDecimal(2334, 2));
      // Days are optional, and -1 stands for a row without them. They are read before the date is
      // typed, since that moves them.
      const int Dias1 = D.Modelo().Linhas()[1].Dias.value_or(-1), Dias2 = D.Modelo().Linhas()[2].Dias.value_or(-1);
      // Typed with a two-digit year. Row 1 gets a date five days later, and the checks below
      // expect the same five days on row 2 as well.
      DigitaNoDialogo(D, 1, "EdData", FormatDateTime("ddmmyy", Date() + Dias1 + 5));
      EXPECT_EQ(D.Modelo().Linhas()[1].Dias, Dias1 + 5);
      EXPECT_EQ(D.Modelo().Linhas()[2].Dias, Dias2 + 5);
      // Gives the added row its days, which count from the same base as those of the others.
      DigitaNoDialogo(D, 3, "EnDias", "120");
      DriverPedidoCompra::Clica(*DriverPedidoCompra::Procura<TControl>(D, "BtnConfirma"));
    });
    EXPECT_EQ(ParcelasDoPedido(Tela), (std::vector<std::string>{"33.33", "33.33", "10.00", "23.34"}));
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoCompra{});
  });
  // count(PK) skips nulls, so its being equal to count(*) shows that the added row has a key.
  // Equal minimum and maximum show that all four rows have payment type 1, that of condition 60.
  EXPECT_EQ(Le("select count(*) || ';' || count(PK) || ';' || min(FK_TIPOPAGAMENTORECEBIMENTO) || ';' ||"
               " max(FK_TIPOPAGAMENTORECEBIMENTO) from DEFINICAOPARCELASPEDIDO"),
            "4;4;1;1");
}

// The plan is stored directly in the database, as 50 + 49.99 = 99.99 against a total of 100, so
// the save meets a difference that no dialog has evened out.
TEST_F(PedidoCompraPagamento, GravacaoRecusaParcelasQueNaoSomamOTotal) {
  Sessao.Executa({
      "update PEDIDOCOMPRA set FK_OPNOTAFISCAL = 21, TOTALBRUTO = 100, TOTALLIQUIDO = 100 where PK = 101",
      "insert into ITENSPEDIDOCOMPRA (PK, FK_PEDIDOCOMPRA, CODIGOITEM, FK_GRADEPRODUTOS, QUANTIDADE, VALORUNITARIO,"
      " VALORUNITARIOBRUTO, VALORTOTAL, DESCRICAOPRODUTO) values (12, 101, 1, 1, 1, 100, 100, 100, 'PARAFUSO')",
      "insert into DEFINICAOTITULOPEDIDO (PK, FK_PEDIDOCOMPRA, NUMEROPARCELAS, VALORTOTAL, FK_TIPOPAGAMENTORECEBIMENTO)"
      " values (1, 101, 2, 100, 1)",
      "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR)"
      " values (1, 1, 1, 30, 50)",
      "insert into DEFINICAOPARCELASPEDIDO (PK, FK_DEFINICAOTITULOPEDIDO, NUMEROPARCELA, QTDEDIASPARCELA, VALOR)"
      " values (2, 1, 2, 60, 49.99)",
  });
  NoPedido(101, [&](TCadPedidoCompra& Tela) {
    Clica(Tela, "BtnAltera");
    EXPECT_EQ(Clique(Tela, "BtnGrava"),
              TTextosPedidoCompra{"Soma das Parcelas: 99,99\r\nDifere do Total a Pagar: 100,00"});
    // The refusal leaves the order in edit, so the user can correct the plan and save again.
    EXPECT_TRUE(Tela.DataSet().EmEdicao());
    Cancela(Tela);
  });
}

// The situation by hand: a partly invoiced order asks before it is
// cancelled; opened with an order the dialog closes after the change,
// from the menu it stays for the next order.
TEST_F(PedidoCompraTela, SituacaoMudaComPerguntaNoParcialmenteFaturado) {
  const std::string Pergunta = "Pedido já faturado parcialmente. Deseja cancelar assim mesmo ?";
  bool Fechou = false;
  // First pass, with order 106 given: it is in situation 6, the partly invoiced one. The search
  // button brings it up for editing without a number being typed.
  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& D = dynamic_cast<TMudaStatusPedidoCompra&>(F);
    EXPECT_EQ(F.Caption(), "Muda Situação Pedido Compra");
    EXPECT_EQ(D.DBLCBLbMotivoCancelamento, nullptr);
    Clica(D, "BtnPesquisa");
    ASSERT_TRUE(D.cdsMudaStatus.EmEdicao());
    // Refused, the change is undone on the form as well: the new situation reads 6 again. The same
    // code is then typed once more and accepted.
    Roteiro.Responde("Não");
    EXPECT_EQ(Digita(D, "DBLCBSituacaoPedido", "3"), TTextosPedidoCompra{Pergunta});
    EXPECT_EQ(D.DBLCBNovaSituacao->LeText(), "6");
    Roteiro.Responde("Sim");
    EXPECT_EQ(Digita(D, "DBLCBSituacaoPedido", "3"), TTextosPedidoCompra{Pergunta});
    EXPECT_EQ(Clique(D, "BtnConfirma"), TTextosPedidoCompra{});
    // Kept in a variable because the dialog no longer exists when the opening call returns.
    Fechou = D.ModalResult() == mrOk;
  });
  AbreMudaStatusPedidoCompra(nullptr, 106);
  EXPECT_TRUE(Fechou);
  EXPECT_EQ(Le("select FK_SITUACAOPEDIDO from PEDIDOCOMPRA where PK = 106"), "3");

  Janelas.QuandoAbrir([&](TCustomForm& F) {
    auto& D = dynamic_cast<TMudaStatusPedidoCompra&>(F);
    // Two orders in one opening. After each confirmation the dialog has no result and its dataset
    // is closed, so the next number can be typed. Neither order is in situation 6, so 701 goes to
    // 3 without a question.
    for (const auto& [Pedido, Situacao] : {std::pair{"701", "3"}, std::pair{"702", "7"}}) {
      SCOPED_TRACE(Pedido);
      Digita(D, "DbLCBPedidoCompra", Pedido);
      Clica(D, "BtnPesquisa");
      // Any situation is taken, and only a partly invoiced order asks.
      EXPECT_EQ(Digita(D, "DBLCBSituacaoPedido", Situacao), TTextosPedidoCompra{});
      EXPECT_EQ(Clique(D, "BtnConfirma"), TTextosPedidoCompra{});
      EXPECT_EQ(D.ModalResult(), mrNone);
      EXPECT_FALSE(D.cdsMudaStatus.Active());
    }
    Clica(D, "BtnSair");
  });
  AbreMudaStatusPedidoCompra(nullptr, 0);
  EXPECT_EQ(Le("select list(FK_SITUACAOPEDIDO, ';') from (select FK_SITUACAOPEDIDO from PEDIDOCOMPRA"
               " where PK in (101, 102) order by PK)"),
            "3;7");
}

// The copy from the order form's "Gera Pedido": a new order of the company
// with the items, a new number, open, the form moved to it.
TEST_F(PedidoCompraTela, DuplicaPedidoCopiaItensComNovoNumeroEmAberto) {
  // Filled in by the dialog's handler and used after it, on the form and in the queries. Zero
  // means that no copy was made.
  int Gerado = 0;
  NoPedido(102, [&](TCadPedidoCompra& Tela) {
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& D = dynamic_cast<TSelDuplicaPedidoCompra&>(F);
      // The dialog starts with the order shown on the form, so confirming it straight away copies
      // order 102.
      EXPECT_EQ(ChaveEscolhida(*D.DbLCBPedidoCompra), 102);
      EXPECT_EQ(Clique(D, "BtnConfirma"), TTextosPedidoCompra{});
      Gerado = D.PedidoGerado();
    });
    Clica(Tela, "BtnGeraPedido");
    auto* Item = dynamic_cast<TMenuItem*>(Tela.FindComponent("imDuplicaPedido"));
    ASSERT_NE(Item, nullptr);
    Item->Click();
    ASSERT_NE(Gerado, 0);
    EXPECT_EQ(Tela.DataSet().FieldByName("PK").AsInteger(), Gerado);
    EXPECT_EQ(Tela.cdsItensPedidoCompra().RecordCount(), 1);
  });
  const std::string Pk = std::to_string(Gerado);
  // The blank after "novo" belongs to the result: iif gives both texts one fixed length, that of
  // "mesmo", and the shorter is padded with a space.
  EXPECT_EQ(Le("select FK_EMPRESAS || ';' || FK_SITUACAOPEDIDO || ';' || iif(CODIGOPEDIDO = 702, 'mesmo', 'novo')"
               " from PEDIDOCOMPRA where PK = " +
               Pk),
            "1;1;novo ");
  EXPECT_EQ(Le("select count(*) || ';' || min(QUANTIDADE) from ITENSPEDIDOCOMPRA where FK_PEDIDOCOMPRA = " + Pk),
            "1;10.000000");
}

// "Requisição de Compra": the company's pending requisitions listed (not
// the quoted one, nor company 2's), confirming with none marked keeps the
// dialog, "+" marks them all; a new order of the supplier and operation
// chosen gets one item per requisition, two of the same product included,
// and the save links each requisition to its item.
TEST_F(PedidoCompraTela, PedidoPelasRequisicoesLigaCadaUmaAoSeuItem) {
  // 51 and 52 are the pending ones, both for the same product but with their own descriptions. 53
  // is already tied to a quotation item and 54 belongs to company 2.
  Sessao.Executa(
      {"insert into COTACAO (PK, FK_EMPRESAS, CODIGO) values (1, 1, 1)",
       "insert into ITENSCOTACAO (PK, FK_COTACAO, CODIGOITEM) values (1, 1, 1)",
       "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, FK_GRADEPRODUTO, CODIGO, DATA, QUANTIDADE, DESCRICAOPRODUTO)"
       " values (51, 1, 1, 1, '2026-03-01', 4, 'PARAFUSO DA LINHA 1')",
       "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, FK_GRADEPRODUTO, CODIGO, DATA, QUANTIDADE, DESCRICAOPRODUTO)"
       " values (52, 1, 1, 2, '2026-03-02', 6, 'PARAFUSO DA LINHA 2')",
       "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, FK_GRADEPRODUTO, CODIGO, DATA, QUANTIDADE, DESCRICAOPRODUTO,"
       " FK_ITENSCOTACAO) values (53, 1, 1, 3, '2026-03-03', 9, 'COTADA', 1)",
       "insert into REQUISICAOCOMPRA (PK, FK_EMPRESAS, FK_GRADEPRODUTO, CODIGO, DATA, QUANTIDADE, DESCRICAOPRODUTO)"
       " values (54, 2, 1, 1, '2026-03-01', 2, 'DA OUTRA EMPRESA')"});
  NoPedido(0, [&](TCadPedidoCompra& Tela) {
    bool Escolheu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& D = dynamic_cast<TSelGeraPedidoCompraPorNecessidade&>(F);
      EXPECT_EQ(F.Caption(), "Gera Pedido de Compra por Requisição de Compra");
      Digita(D, "DbLCBFornecedor", "10");
      Digita(D, "DbLCBOpNotaFiscal", "20");
      Clica(D, "BtnPesquisa");
      std::string Codigos;
      for (D.cdsRequisicao.First(); !D.cdsRequisicao.Eof(); D.cdsRequisicao.Next())
        Codigos += D.cdsRequisicao.FieldByName("CODIGO").AsString() + " ";
      EXPECT_EQ(Codigos, "1 2 ");
      // Nothing is marked yet, so the confirmation must leave the dialog open, without a result.
      Clica(D, "BtnConfirma");
      EXPECT_EQ(D.ModalResult(), mrNone);
      // Puts the focus on the grid, so that the numeric plus key reaches it.
      DriverPedidoCompra::Clica(*D.DBGRequisicoes);
      DriverPedidoCompra::Pressiona(Teclas::VK_ADD);
      // Marking takes the whole quantity asked for: 4 on the row that is current, requisition 1.
      EXPECT_EQ(D.cdsRequisicao.FieldByName("CalcQtdeSelecionada").AsFloat(), 4);
      Clica(D, "BtnConfirma");
      Escolheu = D.ModalResult() == mrOk;
    });
    Clica(Tela, "BtnGeraPedido");
    auto* Item = dynamic_cast<TMenuItem*>(Tela.FindComponent("imRequisicaoCompra"));
    ASSERT_NE(Item, nullptr);
    Item->Click();
    ASSERT_TRUE(Escolheu);
    TKvClientDataSet& P = Tela.DataSet();
    ASSERT_EQ(P.State(), TDataSetState::dsInsert);
    EXPECT_EQ(P.FieldByName("FK_ENTIDADES").AsInteger(), 10);
    EXPECT_EQ(P.FieldByName("FK_OPNOTAFISCAL").AsInteger(), 20);
    TKvClientDataSet& I = Tela.cdsItensPedidoCompra();
    std::string Itens;
    for (I.First(); !I.Eof(); I.Next())
      Itens += I.FieldByName("CODIGOITEM").AsString() + ":" + I.FieldByName("DESCRICAOPRODUTO").AsString() + ":" +
               I.FieldByName("QUANTIDADE").AsBCD().ComEscala(3).ParaTexto() + " ";
    // Two items of P1 and not one of 10 units. Merging them would leave no separate item for each
    // requisition to be linked to.
    EXPECT_EQ(Itens, "1:PARAFUSO DA LINHA 1:4.000 2:PARAFUSO DA LINHA 2:6.000 ");
    Digita(Tela, "DBEDCodigoPedido", "820");
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoCompra{});
    EXPECT_FALSE(P.EmEdicao());
  });
  // The left join keeps the requisitions without an item, so the result also shows that 53 and 54
  // were not linked to anything.
  EXPECT_EQ(Sessao.Linhas("select R.PK, I.CODIGOITEM from REQUISICAOCOMPRA R"
                          " left join ITENSPEDIDOCOMPRA I on I.PK = R.FK_ITENSPEDIDOCOMPRA order by R.PK"),
            (TLinhas{{"51", "1"}, {"52", "2"}, {"53", "null"}, {"54", "null"}}));
}

// "Seleção Grade" shows with the store's grids: P1 launched at 4 x 5,00
// changes order 702's item, P2 at 3 x 7,00 makes a new item from its
// product, P1 at 0 takes its item away; the items numbered again, each with
// one delivery row, and the totals.
TEST_F(PedidoCompraTela, SelecaoGradeMudaAcrescentaERetiraItens) {
  // Opened once before the setting is changed, to show that the button is hidden without it.
  NoPedido(102, [&](TCadPedidoCompra& Tela) {
    EXPECT_FALSE(DriverPedidoCompra::Procura<TControl>(Tela, "BtnLancaGrade")->Visible());
  });
  Configura("GRADEPRODUTO = 'S'");
  Sessao.Executa({"insert into PRODUTOS (PK, FK_GRUPOEMPRESAS, CODIGOPRODUTO, DESCRICAO) values (2, 1, 'P2', 'PORCA')",
                  "insert into GRADEPRODUTO (PK, FK_PRODUTOS, CODIGOPRODUTO, DESCRICAO, DESCRICAOALTERNATIVA, ATIVO)"
                  " values (2, 2, 'P2', 'PORCA', 'PORCA', 'S')",
                  "update PRODUTOS set ATIVO = 'S'"});
  NoPedido(102, [&](TCadPedidoCompra& Tela) {
    ASSERT_TRUE(DriverPedidoCompra::Procura<TControl>(Tela, "BtnLancaGrade")->Visible());
    Clica(Tela, "BtnAltera");
    MostraAba(Tela, "TabItens");
    // The three rounds build on one another: P1's item goes from 10 units to 4 x 5 = 20, P2 adds 3
    // x 7 = 21, and P1 at 0 leaves P2 alone, hence one item and a gross total of 21.00.
    for (const auto& [Produto, Quantidade, Valor] :
         {std::tuple{"P1", "4", "5"}, std::tuple{"P2", "3", "7"}, std::tuple{"P1", "0", "0"}}) {
      // The three names come from a structured binding, so they are captured by explicit copies,
      // which also lets the inner handler capture them.
      Janelas.QuandoAbrir([&, Produto = Produto, Quantidade = Quantidade, Valor = Valor](TCustomForm& Form) {
        auto& F = dynamic_cast<TSelQtdesGradeProdutos&>(Form);
        DriverPedidoCompra::Clica(*F.DBLCBProduto->Edit());
        F.DBLCBProduto->Edit()->SelectAll();
        DriverPedidoCompra::Digita(Produto);
        DriverPedidoCompra::Pressiona(Teclas::VK_TAB);
        DriverPedidoCompra::Clica(*F.BtnPesquisa);
        // Armed before Return is pressed on the grid, since that key opens the quantity and price
        // dialog. The quantity goes to the field that has the focus, and the price field is
        // clicked first.
        Janelas.QuandoAbrir([Quantidade, Valor](TCustomForm& Q) {
          auto& D = dynamic_cast<TAlteraQtdeValor&>(Q);
          DriverPedidoCompra::Digita(Quantidade);
          DriverPedidoCompra::Clica(*D.ENValor);
          DriverPedidoCompra::Digita(Valor);
          DriverPedidoCompra::Clica(*D.BtnConfirma);
        });
        DriverPedidoCompra::Pressiona(Teclas::VK_RETURN);
        DriverPedidoCompra::Clica(*F.BtnConfirma);
      });
      EXPECT_EQ(Clique(Tela, "BtnLancaGrade"), TTextosPedidoCompra{}) << Produto;
    }
    ASSERT_EQ(Tela.cdsItensPedidoCompra().RecordCount(), 1);
    EXPECT_EQ(Tela.DataSet().FieldByName("TOTALBRUTO").AsBCD(), TDecimal(2100, 2));
    EXPECT_EQ(Clique(Tela, "BtnGrava"), TTextosPedidoCompra{});
  });
  // P2 was added second but is stored as item 1, because the items are renumbered when P1's goes.
  // Its one delivery row was made without a schedule being opened.
  EXPECT_EQ(
      Le("select list(L, ';') from (select I.CODIGOITEM || ':' || G.CODIGOPRODUTO || ':' || I.QUANTIDADE || ':' ||"
         " I.VALORTOTAL || ':' || (select count(*) from ENTREGAPEDIDOCOMPRA E where E.FK_ITENSPEDIDOCOMPRA = I.PK)"
         " as L from ITENSPEDIDOCOMPRA I join GRADEPRODUTO G on G.PK = I.FK_GRADEPRODUTOS"
         " where I.FK_PEDIDOCOMPRA = 102 order by I.CODIGOITEM)"),
      "1:P2:3.000000:21.00:1");
}

// "Tributação" shows the edited item's taxes in the tax dialog; with the
// store's setting a gross price typed shows them too.
TEST_F(PedidoCompraTela, TributacaoDoItemPeloBotaoEPeloPreco) {
  // The button comes first, with the setting still untouched; the second round switches it on and
  // types a price instead. Both must show the dialog exactly once.
  for (const bool PeloPreco : {false, true}) {
    SCOPED_TRACE(PeloPreco);
    if (PeloPreco) Configura("EXIBETELATRIBUTACAOCOMPRA = 'S'");
    NoPedido(102, [&](TCadPedidoCompra& Tela) {
      Clica(Tela, "BtnAltera");
      MostraAba(Tela, "TabItens");
      Clica(Tela, "BtnAlteraItensPedido");
      ASSERT_TRUE(Tela.cdsItensPedidoCompra().EmEdicao());
      int Mostrado = 0;
      Janelas.QuandoAbrir([&](TCustomForm& F) {
        ++Mostrado;
        EXPECT_EQ(F.Caption(), "Tributação do Icms e Ipi");
        // The item is being edited, so the dialog must let its taxes be changed.
        EXPECT_FALSE(dynamic_cast<TTributacaoIcmsIpi&>(F).Parametros().SomenteLeitura);
        F.Close();
      });
      if (PeloPreco)
        Digita(Tela, "DBEDValorUnitarioBruto", "7,00");
      else
        Clica(Tela, "BtnTributacao");
      EXPECT_EQ(Mostrado, 1);
      Cancela(Tela);
    });
  }
}

// "Outras Opções" / "Emissão de Etiquetas de Produtos": one label request
// per item with its variant, code and quantity.
TEST_F(PedidoCompraTela, EtiquetasDeProdutosDosItens) {
  // The order is only opened, not altered: the labels are available without editing.
  NoPedido(102, [&](TCadPedidoCompra& Tela) {
    std::vector<std::string> Vistos;
    // The rows are copied out while the label window is open, because its dataset goes away with
    // it. The comparison waits until the menu click has returned.
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      TClientDataSet& D = dynamic_cast<TSelImpEtiquetaProdutos&>(F).cdsSelecaoEtiquetas;
      for (D.First(); !D.Eof(); D.Next())
        Vistos.push_back(D.FieldByName("PkGradeProduto").AsString() + " " + D.FieldByName("CodigoProduto").AsString() +
                         " " + D.FieldByName("Quantidade").AsString());
      F.Close();
    });
    Clica(Tela, "BtnOutrasOpcoes");
    auto* Item = dynamic_cast<TMenuItem*>(Tela.FindComponent("imEtiquetasProdutos"));
    ASSERT_NE(Item, nullptr);
    Item->Click();
    EXPECT_EQ(Vistos, (std::vector<std::string>{"1 P1 10"}));
  });
}

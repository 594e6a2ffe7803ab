// The full sales order form's shell: what a new order gets from the store's
// settings, "Altera" and "Exclue" by the order's situation, the order number
// within the company, the customer handed in and the read-only opening, the
// list's filter and its dialog, the choice of the order form, and the save
// with its follow-ups in the module's transaction.
#include "forms/vendas/CadPedidoVenda.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <tuple>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/controls/CLibListBox.h"
#include "Lib/controls/CLibPesquisa.h"
#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/DMClient.h"
#include "Lib/core/DMKovraLoja.h"
#include "Lib/core/KvClientDataSet.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/KvAmbiente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "Lib/core/LibServidor.h"
#include "client/RotinasAbertura.h"
#include "forms/comum/Rotinas.h"
#include "forms/vendas/CadPedidoVendaLeituras.h"
#include "forms/vendas/FiltroPedidoVenda.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/data/Params.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/Controles.h"
#include "platform/ui/SemJanela.h"
#include "regras/vendas/ComissaoVendedor.h"
#include "regras/vendas/ParcelasPedido.h"
#include "regras/vendas/TotaisPedido.h"
#include "regras/vendas/TributacaoItem.h"
#include "tests/forms/CadastrosPeloProvedor.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// Company 1 (group 1) and company 2, customers 10 (contributor) and 11
// (final consumer), order type 20, price table 30.
class PedidoVenda : public ::testing::Test {
protected:
  // The default argument lets the test framework build this fixture without arguments, while a
  // derived fixture can pick another transport for the same setup and helpers.
  explicit PedidoVenda(TTransporte Transporte = TTransporte::Padrao) : Sessao("ADMINISTRADOR", Transporte) {}
  void SetUp() override {
    // The rows shared by the tests of this fixture. The two customers differ in the flags that
    // matter for tax: 10 is a contributor and no final consumer, 11 the reverse.
    Sessao.Executa({
        "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA')",
        "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOGERAL (PK, FK_EMPRESAS) values (1, 1) matching (FK_EMPRESAS)",
        "update or insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1) matching (FK_EMPRESAS)",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (10, 10, 'N', 'S')",
        "insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (11, 11, 'CONSUMIDOR', 'S', 1)",
        "insert into CLIENTES (PK, FK_ENTIDADES, CONSUMIDORFINAL, CONTRIBUINTEICMS) values (11, 11, 'S', 'N')",
        "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
        "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
    });
    Configura("CONFIGURACAOLOJA", "FK_OPNOTAFISCALORCAMENTO = 20");
    // One test writes table 30 to this entry; setting it to "0" here keeps that from reaching the
    // tests that follow.
    GravaIniCliente("Client", "TabelaPreco", "0");
  }
  // Puts the real opening by name back. The test of the form's choice installs a function that
  // refers to a local vector of its own, which must not be called once that test has ended.
  void TearDown() override { DefineAberturaRotinas(AbreRotinaPorNome); }
  // Writes the assignment for company 1 and reloads, as the two belong together: a form opened
  // after the update alone could still work with the settings read earlier. Several assignments
  // can go in one call, separated by commas.
  void Configura(const std::string& Tabela, const std::string& Atribuicao) {
    Sessao.Executa({"update " + Tabela + " set " + Atribuicao + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
  }
  // Inserts the header directly, without the form: customer 10, type 20, dated today and without
  // items. A test that wants the form to save such an order has to add an item first.
  void Pedido(int Pk, int Numero, int Empresa, int Situacao) {
    Sessao.Executa({"insert into PEDIDOVENDA (PK, NUMEROPEDIDOVENDA, FK_EMPRESAS, FK_ENTIDADES, FK_OPNOTAFISCAL,"
                    " FK_SITUACAOPEDIDO, DATAEMISSAO) values (" +
                    std::to_string(Pk) + ", " + std::to_string(Numero) + ", " + std::to_string(Empresa) +
                    ", 10, 20, " + std::to_string(Situacao) + ", current_date)"});
  }
  // The order form opened by its routine, Acao run on it, then closed.
  void NaTela(int Chave, int Cliente, bool SomenteLeitura, std::function<void(TCadPedidoVenda&)> Acao) {
    // Chave 0 opens the form on no given order, and a Cliente other than 0 starts a new order for
    // that customer. The handler is set before the opening, and Abriu catches the case in which no
    // form came up and Acao never ran.
    bool Abriu = false;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      Abriu = true;
      // The cast to a reference throws if another form opens first, instead of running Acao on the
      // wrong one.
      Acao(dynamic_cast<TCadPedidoVenda&>(F));
      F.Close();
    });
    AbreCadPedidoVenda(nullptr, Chave, Cliente, SomenteLeitura);
    EXPECT_TRUE(Abriu);
  }
  static void Clica(TCadPedidoVenda& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    Driver::Clica(*B);
  }
  // The text typed into the field's control, which is left with Tab.
  static void Digita(TCadPedidoVenda& Tela, const std::string& Campo, const std::string& Texto) {
    TWinControl* C = Tela.ControleDoCampo(Campo);
    ASSERT_NE(C, nullptr) << Campo;
    // The click goes to the field's control itself, not to an edit inside it, so this helper is
    // used here for plain edits; the lookups are typed into through their Edit.
    Driver::Clica(*C);
    if (auto* Edit = dynamic_cast<TCustomEdit*>(C)) Edit->SelectAll();
    Driver::Digita(Texto);
    Driver::Pressiona(Teclas::VK_TAB);
  }
  // Returns the messages shown since the count Antes was taken, in their order; callers take that
  // count right before the step they watch.
  std::vector<std::string> NovasMensagens(size_t Antes) const {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }

  // Being the first member, the session outlives the window driver and the message script when the
  // fixture is destroyed.
  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

TEST_F(PedidoVenda, NovoPedidoComOsPadroesDaLoja) {
  // The cases build on one another: an adjustment stays in force for the cases after it, as with
  // customer 11, set in the third. This does no harm because a case compares a single field. An
  // empty list means that SetUp, or the default, must already give the value.
  const struct {
    const char* Caso;
    std::vector<std::string> Ajustes;
    const char* Campo;
    std::string Esperado;
  } Casos[] = {
      {"frete 0 e 2", {"update CONFIGURACAOVENDAS set FK_TIPOFRETEVENDA = null where FK_EMPRESAS = 1"}, "FK_TIPOFRETE",
       "2"},
      {"frete 3", {"update CONFIGURACAOVENDAS set FK_TIPOFRETEVENDA = 3 where FK_EMPRESAS = 1"}, "FK_TIPOFRETE", "3"},
      {"cliente padrão", {"update CONFIGURACAOLOJA set FK_CLIENTEDEFAULTVENDA = 11 where FK_EMPRESAS = 1"},
       "FK_ENTIDADES", "11"},
      {"tipo do pedido", {}, "FK_OPNOTAFISCAL", "20"},
      {"situação", {}, "DESCRICAOSITUACAO", "Em Aberto"},
      {"usuário", {}, "FK_USUARIOS", std::to_string(KvAmbiente().iPkUsuario)},
      {"sem grupo", {}, "FK_GRUPOEMPRESAS", ""},
      {"grupo", {"update TIPOCADASTRO set UTILIZAGRUPOEMPRESA = 'S' where PK = 6"}, "FK_GRUPOEMPRESAS", "1"},
      {"desmembramento", {"update CONFIGURACAOVENDAS set FATURAPORDESMEMBRAMENTO = 'S' where FK_EMPRESAS = 1"},
       "FATURAPORDESMEMBRAMENTO", "S"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Caso);
    Sessao.Executa(C.Ajustes);
    RecarregaConfiguracaoLoja();
    // Starts at a value no case expects, so a lambda that stops at its ASSERT cannot pass for a
    // correct empty field.
    std::string Valor = "?";
    NaTela(0, 0, false, [&](TCadPedidoVenda& Tela) {
      Clica(Tela, "BtnInclue");
      ASSERT_EQ(Tela.Barra().Modo(), 1);
      // Checked again in every case: whatever the settings, a new order is in situation 1, dated
      // today and already has its key.
      EXPECT_EQ(Tela.DataSet().FieldByName("FK_SITUACAOPEDIDO").AsInteger(), 1);
      EXPECT_EQ(Tela.DataSet().FieldByName("DATAEMISSAO").AsDateTime(), Date());
      EXPECT_NE(Tela.DataSet().FieldByName("PK").AsInteger(), 0);
      // Read before the cancel, which throws the new order away.
      Valor = Tela.DataSet().FieldByName(C.Campo).AsString();
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
    EXPECT_EQ(Valor, C.Esperado);
    // The one adjustment that is undone, because it sits in the registration types and not in the
    // company's settings. The case without a group runs before the one that sets it.
    Sessao.Executa({"update TIPOCADASTRO set UTILIZAGRUPOEMPRESA = 'N' where PK = 6"});
  }
}

TEST_F(PedidoVenda, TabelaDaEstacaoVendedorDoUsuarioEDadosExtras) {
  GravaIniCliente("Client", "TabelaPreco", "30");
  // The seller is tied to the session's user, which is what makes the form propose him. Of the
  // dynamic field types, the third gets two values, 53 with code 1 and 54 with code 2, so that the
  // test shows which of them is proposed.
  Sessao.Executa({"insert into VENDEDOR (PK, CODIGO, NOME, FK_USUARIOS, FK_GRUPOEMPRESAS) values (40, 40, 'ANA', " +
                      std::to_string(KvAmbiente().iPkUsuario) + ", 1)",
                  "insert into TABELASDINAMICAS (PK, NOMEINTERNO, EMUSO) values (1, 'MD_PEDIDOVENDA', 'S')",
                  "insert into TIPOCAMPODINAMICO (PK, CODIGO, DESCRICAO) values (1, 1, 'SIM OU NAO')",
                  "insert into TIPOCAMPODINAMICO (PK, CODIGO, DESCRICAO) values (2, 2, 'GRAVACAO')",
                  "insert into TIPOCAMPODINAMICO (PK, CODIGO, DESCRICAO) values (3, 3, 'APROVACAO')",
                  "insert into VALORESTIPOCAMPODINAMICO (PK, FK_TIPOCAMPODINAMICO, CODIGO, DESCRICAO)"
                  " values (51, 1, 1, 'SIM')",
                  "insert into VALORESTIPOCAMPODINAMICO (PK, FK_TIPOCAMPODINAMICO, CODIGO, DESCRICAO)"
                  " values (52, 2, 1, 'LASER')",
                  "insert into VALORESTIPOCAMPODINAMICO (PK, FK_TIPOCAMPODINAMICO, CODIGO, DESCRICAO)"
                  " values (53, 3, 1, 'APROVADA')",
                  "insert into VALORESTIPOCAMPODINAMICO (PK, FK_TIPOCAMPODINAMICO, CODIGO, DESCRICAO)"
                  " values (54, 3, 2, 'PENDENTE')"});
  NaTela(0, 0, false, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnInclue");
    EXPECT_EQ(Tela.DataSet().FieldByName("FK_TABELAPRECO").AsInteger(), 30);
    TKvClientDataSet& V = Tela.Registro.cdsVendedores;
    ASSERT_EQ(V.RecordCount(), 1);
    EXPECT_EQ(V.FieldByName("FK_VENDEDOR").AsInteger(), 40);
    // The row has its key before anything is saved, so rows that depend on it could already refer
    // to it.
    EXPECT_NE(V.FieldByName("PK").AsInteger(), 0);
    auto* Aba = Driver::Procura<TTabSheet>(Tela, "TabOutrasInformacoes");
    EXPECT_TRUE(Aba->TabVisible());
    TKvClientDataSet& Extra = *Tela.Registro.cdsMD_PedidoVenda;
    ASSERT_EQ(Extra.RecordCount(), 1);
    // The extra row must point at the key of the order being inserted, though that order is not in
    // the database yet.
    EXPECT_EQ(Extra.FieldByName("FK_PEDIDOVENDA").AsInteger(), Tela.DataSet().FieldByName("PK").AsInteger());
    // The fields fall into three kinds: one takes 52 from type 2, three take 51 from type 1, and
    // three take 53 from type 3, the value with code 1 rather than 54.
    for (const auto& [Campo, Valor] : {std::pair{"FKTC_TIPOGRAVACAO", 52}, std::pair{"FKTC_PANTONES", 51},
                                       std::pair{"FKTC_ARTEFINAL", 53}, std::pair{"FKTC_LAYOUT", 53},
                                       std::pair{"FKTC_FOTOLITO", 53}, std::pair{"FKTC_AMOSTRA", 51},
                                       std::pair{"FKTC_CORTELASER", 51}})
      EXPECT_EQ(Extra.FieldByName(Campo).AsInteger(), Valor) << Campo;
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  // Without the dynamic table, no extra row and the tab hidden; without a seller of the user, no seller row.
  Sessao.Executa({"update TABELASDINAMICAS set EMUSO = 'N'", "delete from VENDEDOR"});
  // A second opening, since the new order's rows and the tab are looked at from a fresh form after
  // the database has changed.
  NaTela(0, 0, false, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnInclue");
    EXPECT_TRUE(Tela.Registro.cdsVendedores.IsEmpty());
    EXPECT_TRUE(Tela.Registro.cdsMD_PedidoVenda->IsEmpty());
    EXPECT_FALSE(Driver::Procura<TTabSheet>(Tela, "TabOutrasInformacoes")->TabVisible());
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
}

TEST_F(PedidoVenda, TipoCalculoIcmsDoNovoPedido) {
  Configura("CONFIGURACAOLOJA", "FK_TIPOCALCULOICMSDEFAULT = 3");
  // The store's default is 3. It gives way to 1 in one combination: customer 11, final consumer
  // and no contributor, with company type "I". Customer 10, company type "C" or no customer at all
  // keep the 3.
  const struct {
    int Cliente;
    const char* TipoEmpresa;
    int Esperado;
  } Casos[] = {{10, "I", 3}, {11, "I", 1}, {11, "C", 3}, {0, "I", 3}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::to_string(C.Cliente) + C.TipoEmpresa);
    // The company type belongs to EMPRESAS, outside what Configura can reach with its condition on
    // FK_EMPRESAS, so the update and the reload are written out.
    Sessao.Executa({std::string("update EMPRESAS set TIPOEMPRESA = '") + C.TipoEmpresa + "' where PK = 1"});
    RecarregaConfiguracaoLoja();
    int Tipo = -1;
    NaTela(0, C.Cliente, false, [&](TCadPedidoVenda& Tela) {
      // A customer handed in starts a new order for it at once.
      if (C.Cliente != 0) {
        EXPECT_EQ(Tela.Barra().Modo(), 1);
        EXPECT_EQ(Tela.DataSet().FieldByName("FK_ENTIDADES").AsInteger(), C.Cliente);
      } else {
        Clica(Tela, "BtnInclue");
      }
      // Read after the branch, so that both ways of starting an order, by the customer handed in
      // and by the button, are judged by the same line.
      Tipo = Tela.DataSet().FieldByName("FK_TIPOCALCULOICMS").AsInteger();
      Roteiro.Responde("Sim");
      Clica(Tela, "BtnCancela");
    });
    EXPECT_EQ(Tipo, C.Esperado);
  }
}

TEST_F(PedidoVenda, AlteraEExcluePelaSituacao) {
  // Indexed by the situation's number; the empty entry at 0 is there because the situations tested
  // run from 1 to 7.
  const char* const Descricoes[] = {"", "Em Aberto", "A Expedir", "Cancelado", "Reservado",
                                    "Faturado", "Faturado Parcial", "Recebido"};
  for (int Situacao = 1; Situacao <= 7; ++Situacao) {
    SCOPED_TRACE(Situacao);
    // The situation serves as the order's key too, which makes the seven orders distinct; their
    // numbers run from 101 to 107.
    Pedido(Situacao, 100 + Situacao, 1, Situacao);
    // One item: an order without items is not saved.
    Sessao.Executa({"insert into ITENSPEDIDOVENDA (PK, FK_PEDIDOVENDA, CODIGOITEM, QUANTIDADE) values (" +
                    std::to_string(Situacao) + ", " + std::to_string(Situacao) + ", 1, 1)"});
    // Situations 1, 2 and 4 let the order be changed and deleted; 3, 5, 6 and 7 refuse both, and
    // the message names the situation.
    const bool Permite = Situacao == 1 || Situacao == 2 || Situacao == 4;
    NaTela(Situacao, 0, false, [&](TCadPedidoVenda& Tela) {
      size_t Antes = Roteiro.Textos().size();
      Clica(Tela, "BtnAltera");
      if (Permite) {
        EXPECT_TRUE(NovasMensagens(Antes).empty());
        ASSERT_EQ(Tela.Barra().Modo(), 2);
        // Entering the edit already puts the order back to open: one in situation 2 or 4 shows "Em
        // Aberto" before it is saved.
        EXPECT_EQ(Tela.DataSet().FieldByName("DESCRICAOSITUACAO").AsString(), "Em Aberto");
        Clica(Tela, "BtnGrava");
        EXPECT_EQ(Tela.Barra().Modo(), 0);
      } else {
        EXPECT_EQ(NovasMensagens(Antes), std::vector<std::string>{
                                             std::string("Pedido não pode ser alterado, pois sua situação é: \r\n") +
                                             Descricoes[Situacao]});
        EXPECT_EQ(Tela.Barra().Modo(), 0);
      }
      Antes = Roteiro.Textos().size();
      // The question is answered with "Não", so the deletion can be tested up to its confirmation
      // while the row stays for the check below.
      Roteiro.Responde("Não");
      Clica(Tela, "BtnExclue");
      EXPECT_EQ(NovasMensagens(Antes),
                std::vector<std::string>{Permite ? std::string("Confirma Exclusão")
                                                 : std::string("Pedido não pode ser excluido, pois sua situação é: "
                                                               "\r\n") + Descricoes[Situacao]});
      if (!Permite) Roteiro.Responde(TRespostaMensagem::TAcao{});
    });
    // An order that could be changed has been saved as 1, so 4 becomes 1, while a refused one
    // keeps its number, so 5 stays 5. That a row is found at all also shows nothing was deleted.
    EXPECT_EQ(Sessao.Valor("select FK_SITUACAOPEDIDO from PEDIDOVENDA where PK = " + std::to_string(Situacao)),
              std::to_string(Permite ? 1 : Situacao));
  }
}

// The number is checked as its edit is left, and again by the save: another
// order's of the company is refused with the focus kept in the edit; another
// company's is this company's to use.
TEST_F(PedidoVenda, NumeroDeOutroPedidoDaEmpresa) {
  // The default customer fills the new order, so the save further down is not held up for want of
  // one.
  Configura("CONFIGURACAOLOJA", "FK_CLIENTEDEFAULTVENDA = 10");
  // Number 100 is taken in company 1 and number 300 in company 2. The session works in company 1,
  // so the first must be refused and the second accepted.
  Pedido(901, 100, 1, 1);
  Pedido(903, 300, 2, 1);
  NaTela(0, 0, false, [&](TCadPedidoVenda& Tela) {
    Clica(Tela, "BtnInclue");
    // One item: an order without items is not saved.
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    // The item is put straight into the dataset, as its entry is not what is tested; it has to
    // carry the key of the order being inserted.
    I.Append();
    I.FieldByName("FK_PEDIDOVENDA").SetAsInteger(Tela.DataSet().FieldByName("PK").AsInteger());
    I.FieldByName("CODIGOITEM").SetAsInteger(1);
    I.FieldByName("QUANTIDADE").SetAsString("1");
    I.Post();
    TWinControl* Numero = Tela.ControleDoCampo("NumeroPedidoVenda");
    ASSERT_NE(Numero, nullptr);
    const std::vector<std::string> Recusa{"Código já existe"};
    size_t Antes = Roteiro.Textos().size();
    Digita(Tela, "NumeroPedidoVenda", "100");
    EXPECT_EQ(NovasMensagens(Antes), Recusa);
    // The refused edit keeps the focus, which is what the next step needs: the save is clicked
    // with the duplicate number still in place.
    EXPECT_EQ(Tela.ActiveControl(), Numero);
    // Left for the save: the save's own check alone.
    Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    // Exactly one message is expected; if leaving the edit and the save both complained, the list
    // would hold two.
    EXPECT_EQ(NovasMensagens(Antes), Recusa);
    EXPECT_EQ(Tela.Barra().Modo(), 1);
    Antes = Roteiro.Textos().size();
    Digita(Tela, "NumeroPedidoVenda", "300");
    EXPECT_TRUE(NovasMensagens(Antes).empty());
    EXPECT_NE(Tela.ActiveControl(), Numero);
    Clica(Tela, "BtnGrava");
    // Antes is not taken again after the typing, so this covers the messages of the typing and of
    // the save together.
    EXPECT_TRUE(NovasMensagens(Antes).empty());
    // Saved and shown.
    EXPECT_EQ(Sessao.Valor("select count(*) from PEDIDOVENDA where FK_EMPRESAS = 1 and NUMEROPEDIDOVENDA = 300"), "1");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
}

TEST_F(PedidoVenda, SomenteLeituraSemInclusaoAlteracaoNemExclusao) {
  Pedido(1, 100, 1, 1);
  // The editable opening runs first as the control case: without it, buttons that were disabled
  // for some other reason would look like a correct read-only form.
  for (const bool SomenteLeitura : {false, true}) {
    SCOPED_TRACE(SomenteLeitura);
    NaTela(1, 0, SomenteLeitura, [&](TCadPedidoVenda& Tela) {
      for (const char* Botao : {"BtnInclue", "BtnAltera", "BtnExclue"})
        EXPECT_EQ(Driver::Procura<TControl>(Tela, Botao)->Enabled(), !SomenteLeitura) << Botao;
      // The attachment is chosen only while editing.
      EXPECT_FALSE(Driver::Procura<TControl>(Tela, "BtnLocalizarArquivo")->Enabled());
      // Browsing again keeps them so.
      Clica(Tela, "BtnAtualiza");
      // Refreshing sets the buttons anew, so the read-only state has to hold beyond the moment of
      // opening.
      EXPECT_EQ(Driver::Procura<TControl>(Tela, "BtnAltera")->Enabled(), !SomenteLeitura);
    });
  }
}

// The orders the list reads as the stored filter, its button and the store
// setting say: 1 today of seller 41, 2 today of the user's seller 40, 3 of
// 31 days ago of seller 41, 4 of 40 days ago of seller 40, 5 today of none.
TEST_F(PedidoVenda, ListaPeloFiltro) {
  // Seller 40 belongs to the session's user and 41 to nobody, so the stored filter and the store
  // setting ask for different sellers.
  Sessao.Executa({"insert into VENDEDOR (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (41, 41, 'BIA', 1)",
                  "insert into VENDEDOR (PK, CODIGO, NOME, FK_USUARIOS, FK_GRUPOEMPRESAS) values (40, 40, 'ANA', " +
                      std::to_string(KvAmbiente().iPkUsuario) + ", 1)"});
  for (int Pk = 1; Pk <= 5; ++Pk) Pedido(Pk, 100 + Pk, 1, 1);
  // Three of the dates stay as today. 31 days lies one day beyond the stored filter of 30, and 40
  // days well beyond it.
  Sessao.Executa({"update PEDIDOVENDA set DATAEMISSAO = current_date - 31 where PK = 3",
                  "update PEDIDOVENDA set DATAEMISSAO = current_date - 40 where PK = 4",
                  "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (1, 1, 41)",
                  "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (2, 2, 40)",
                  "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (3, 3, 41)",
                  "insert into VENDEDORPEDIDOVENDA (PK, FK_PEDIDOVENDA, FK_VENDEDOR) values (4, 4, 40)"});
  GravaFiltroEmpresa("FiltroPedidoVenda", "iUltimosDias", 30);
  GravaFiltroEmpresa("FiltroPedidoVenda", "iPkVendedor", 41);
  // Active with "N", the filter leaves order 1, as 3 is of seller 41 too but too old. Switched
  // off, all five are read. With "S" the user's seller 40 replaces the stored 41, giving order 2;
  // switching the filter off lifts the days but not the seller, so order 4 joins in.
  const struct {
    const char* Filtra;
    bool Desativa;
    const char* Pedidos;
    const char* Titulo;
  } Casos[] = {{"N", false, "1", "*** Filtro Ativo ***"},
               {"N", true, "1 2 3 4 5", "*** Filtro Inativo ***"},
               {"S", false, "2", "*** Filtro Ativo ***"},
               {"S", true, "2 4", "*** Filtro Inativo ***"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Filtra) + (C.Desativa ? " desativado" : ""));
    Configura("CONFIGURACAOVENDAS", std::string("FILTRAVENDASDOVENDEDOR = '") + C.Filtra + "'");
    std::string Lidos;
    NaTela(0, 0, false, [&](TCadPedidoVenda& Tela) {
      if (C.Desativa) {
        // The handler for the filter dialog is set before the button is clicked, because the
        // dialog runs within that click.
        Janelas.QuandoAbrir([](TCustomForm& F) { Driver::Clica(*Driver::Procura<TControl>(F, "BtnDesativa")); });
        Clica(Tela, "BtnFiltro");
      }
      EXPECT_NE(Tela.Caption().find(C.Titulo), std::string::npos) << Tela.Caption();
      // Loaded after the filter may have been changed, so the list reflects the state the caption
      // shows.
      Tela.Barra().CarregaListaPesquisa();
      TKvClientDataSet& L = Tela.Barra().ListaPesquisa();
      std::vector<int> Chaves;
      for (L.First(); !L.Eof(); L.Next()) Chaves.push_back(L.FieldByName("PK").AsInteger());
      // The keys are sorted because the question is which orders are read, not in what order the
      // list holds them.
      std::sort(Chaves.begin(), Chaves.end());
      for (int K : Chaves) Lidos += (Lidos.empty() ? "" : " ") + std::to_string(K);
    });
    EXPECT_EQ(Lidos, C.Pedidos);
  }
}

TEST_F(PedidoVenda, DialogoDoFiltro) {
  Sessao.Executa({"insert into VENDEDOR (PK, CODIGO, NOME, FK_GRUPOEMPRESAS) values (41, 41, 'BIA', 1)",
                  "insert into VENDEDOR (PK, CODIGO, NOME, FK_USUARIOS, FK_GRUPOEMPRESAS) values (40, 40, 'ANA', " +
                      std::to_string(KvAmbiente().iPkUsuario) + ", 1)"});
  GravaFiltroEmpresa("FiltroPedidoVenda", "iUltimosDias", 0);
  GravaFiltroEmpresa("FiltroPedidoVenda", "iPkVendedor", 0);
  // Shows both stored values as one text, days before seller: "15/41" is fifteen days of seller
  // 41. A "-" would mean that the entry does not exist.
  const auto Guardado = [] {
    return LeIniCliente("E1_FiltroPedidoVenda", "iUltimosDias", "-") + "/" +
           LeIniCliente("E1_FiltroPedidoVenda", "iPkVendedor", "-");
  };
  // The rows run in sequence and share the stored filter, so Gravado depends on those before. The
  // first stores 15/41; deactivating or closing with 20 typed leaves it at 15/41, activating with
  // nothing typed keeps it, and cleaning makes it 0/0. Moving a row changes what the later ones
  // must expect.
  const struct {
    const char* Filtra;
    bool Ativo;
    const char *Dias, *Vendedor, *Botao;
    bool Confirma, AtivoDepois;
    const char* Gravado;
  } Casos[] = {
      {"N", false, "15", "41", "BtnSalvar", true, true, "15/41"},
      {"N", true, "20", "", "BtnDesativa", true, false, "15/41"},
      {"N", false, "20", "", "BtnFechar", false, false, "15/41"},
      {"N", false, "", "", "BtnAtiva", true, true, "15/41"},
      {"N", true, "", "", "BtnLimpar", true, true, "0/0"},
      // The user's seller whatever is stored, also when cleaned.
      {"S", true, "5", "", "BtnSalvar", true, true, "5/40"},
      {"S", true, "", "", "BtnLimpar", true, true, "0/40"},
  };
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Filtra) + " " + C.Botao);
    Configura("CONFIGURACAOVENDAS", std::string("FILTRAVENDASDOVENDEDOR = '") + C.Filtra + "'");
    // A copy, since the dialog changes it through the parameter; the buttons are checked against
    // the state it started with.
    bool Ativo = C.Ativo;
    bool VendedorFixo = false;
    std::string VendedorMostrado;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Dialogo = dynamic_cast<TFiltroPedidoVenda&>(F);
      EXPECT_EQ(F.Caption(), "Filtro da Tela de Pedido de Venda ");
      // The dialog offers just the change that makes sense: an active filter can be switched off,
      // an inactive one switched on.
      EXPECT_EQ(Dialogo.BtnDesativa->Enabled(), C.Ativo);
      EXPECT_EQ(Dialogo.BtnAtiva->Enabled(), !C.Ativo);
      // Both are copied out while the dialog is open, as they are compared after it has closed.
      VendedorFixo = Dialogo.DBLCVendedor->ReadOnly();
      VendedorMostrado = Dialogo.DBLCVendedor->LeText();
      // An empty text in the table means the field is not touched, which is different from
      // clearing it.
      if (*C.Dias) {
        Driver::Clica(*Dialogo.EdUltimosDias);
        Dialogo.EdUltimosDias->SelectAll();
        Driver::Digita(C.Dias);
        Driver::Pressiona(Teclas::VK_TAB);
      }
      if (*C.Vendedor) {
        Driver::Clica(*Dialogo.DBLCVendedor->Edit());
        Driver::Digita(C.Vendedor);
        Driver::Pressiona(Teclas::VK_TAB);
      }
      Driver::Clica(*Driver::Procura<TControl>(F, C.Botao));
    });
    // The result tells whether the dialog was confirmed, and Ativo is changed along with it;
    // closing returns false and leaves both Ativo and the stored values alone.
    EXPECT_EQ(AbreFiltroPedidoVenda(nullptr, Ativo), C.Confirma);
    EXPECT_EQ(Ativo, C.AtivoDepois);
    // With the store limiting users to their own sales, the seller cannot be edited and already
    // shows 40, though 0/0 was stored by the case before.
    EXPECT_EQ(VendedorFixo, std::string(C.Filtra) == "S");
    if (std::string(C.Filtra) == "S") {
      EXPECT_EQ(VendedorMostrado, "40");
    }
    EXPECT_EQ(Guardado(), C.Gravado);
  }
  // The other company's section is its own.
  EXPECT_EQ(LeIniCliente("E2_FiltroPedidoVenda", "iUltimosDias", "-"), "-");
}

TEST_F(PedidoVenda, EscolhaDaTelaDoPedido) {
  std::vector<std::string> Abertas;
  // Takes the place of the real opening for this test: it notes the routine's name with the number
  // of values passed and returns 0, so no form is opened.
  DefineAberturaRotinas([&Abertas](const std::string& Rotina, TComponent*, const std::vector<TValorRotina>& Valores) {
    Abertas.push_back(Rotina + "/" + std::to_string(Valores.size()));
    return 0;
  });
  // The two entrances treat the setting differently. AbreTelaPedidoVenda opens the full form for
  // "N" and the reduced one otherwise. The button opens the full form for an empty setting as
  // well, and has an express form for "E", where the other entrance still takes the reduced one.
  const struct {
    const char* Tipo;
    const char *Abertura, *Botao;
  } Casos[] = {{"N", "AbreCadPedidoVenda/3", "AbreCadPedidoVenda/3"},
               {"", "AbreCadPedidoVendaReduzido/4", "AbreCadPedidoVenda/3"},
               {"R", "AbreCadPedidoVendaReduzido/4", "AbreCadPedidoVendaReduzido/4"},
               {"E", "AbreCadPedidoVendaReduzido/4", "AbreCadPedidoVendaExpresso/2"}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(C.Tipo);
    Configura("CONFIGURACAOVENDAS", std::string("TIPOTELAPEDIDOVENDA = '") + C.Tipo + "'");
    // Emptied for each case, so the list compared holds the two openings that follow and nothing
    // from the case before.
    Abertas.clear();
    AbreTelaPedidoVenda(nullptr, 5, 10);
    AbreBotaoPedidoVenda(nullptr);
    EXPECT_EQ(Abertas, (std::vector<std::string>{C.Abertura, C.Botao}));
  }
}

// The same over TCP, the server on 127.0.0.1.
class PedidoVendaPeloServidor : public PedidoVenda {
protected:
  // Changes the transport and nothing else; the rows of SetUp and the helpers are those of the
  // base fixture.
  PedidoVendaPeloServidor() : PedidoVenda(TTransporte::Tcp) {}
};

// The business path: a customer, a seller and two products made by their
// registrations; an order typed for the customer, two items and three
// installments put into its datasets, under the seller with a commission
// row per item; saved, found again by the toolbar's search by number,
// changed and deleted, the database read after each step.
TEST_F(PedidoVendaPeloServidor, GravaAlteraEExcluiComSeusSeguimentos) {
  ASSERT_TRUE(Sessao.PorTcp());
  Configura("CONFIGURACAOLOJA", "FINANCEIROPELOPEDIDO = 'S'");
  const int Cliente = NovoCliente("500", "CONSTRUTORA");
  const int Vendedor = NovoVendedor("41", "BIA");
  const int Parafuso = NovoProduto("P500", "PARAFUSO");
  const int Porca = NovoProduto("P501", "PORCA");
  // Puts an item into the form's dataset without going through its entry controls, with a quantity
  // of 1 so that the unit price equals the total. It returns the key found in the row after Post,
  // which the commission rows need.
  const auto Item = [](TCadPedidoVenda& Tela, int Codigo, int Produto, const char* Total) {
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    I.Append();
    I.FieldByName("FK_PEDIDOVENDA").SetAsInteger(Tela.DataSet().FieldByName("PK").AsInteger());
    I.FieldByName("CODIGOITEM").SetAsInteger(Codigo);
    I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(Produto);
    I.FieldByName("QUANTIDADE").SetAsString("1");
    I.FieldByName("VALORUNITARIO").SetAsString(Total);
    I.FieldByName("VALORTOTAL").SetAsString(Total);
    I.Post();
    return I.FieldByName("PK").AsInteger();
  };
  // Replaces the installments rather than adding to them, so that the later change from three to
  // two leaves no old one behind. A title row must exist already, as its key is written into the
  // installments.
  const auto Parcelas = [](TCadPedidoVenda& Tela, const std::vector<const char*>& Valores) {
    TKvClientDataSet& P = Tela.Registro.cdsDefParcelasPedido;
    while (!P.IsEmpty()) P.Delete();
    int N = 0;
    for (const char* Valor : Valores) {
      P.Append();
      P.FieldByName("PK").SetAsInteger(LeGenerator("G_DEFINICAOPARCELASPEDIDO"));
      P.FieldByName("FK_DEFINICAOTITULOPEDIDO").SetAsInteger(Tela.Registro.cdsDefTituloPedido.FieldByName("PK").AsInteger());
      // N grows here, before the due date is worked out, so the first installment is number 1 and
      // falls due in 30 days, the second in 60, the third in 90.
      P.FieldByName("NUMEROPARCELA").SetAsInteger(++N);
      P.FieldByName("DATAVENCIMENTO").SetAsDateTime(Date() + 30 * N);
      P.FieldByName("VALOR").SetAsString(Valor);
      P.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(6);
      P.Post();
    }
  };
  // The order of that number found by the toolbar's search: the number
  // typed in the search form, Enter, then "Confirma".
  const auto Procura = [this](TCadPedidoVenda& Tela, const std::string& Numero) {
    size_t Achados = 0;
    Janelas.QuandoAbrir([&](TCustomForm& F) {
      auto& Pesquisa = dynamic_cast<TLibPesquisa&>(F);
      // The search depends on the field chosen in the list: the number is matched as the code, so
      // this must be the selected entry before anything is typed.
      EXPECT_EQ(Pesquisa.LBCampos->Items()[static_cast<size_t>(Pesquisa.LBCampos->ItemIndex())], "Código");
      Driver::Digita(Numero);
      Driver::Pressiona(Teclas::VK_RETURN);
      Achados = static_cast<size_t>(Pesquisa.cdsPesquisa.RecordCount());
      Driver::Clica(*Pesquisa.BtnConfirma);
    });
    Clica(Tela, "BtnPesquisa");
    EXPECT_EQ(Achados, 1u) << Numero;
    // One hit is not enough; the order form itself must now stand on the order with that number.
    EXPECT_EQ(Tela.DataSet().FieldByName("NUMEROPEDIDOVENDA").AsString(), Numero);
  };
  int Chave = 0, Item1 = 0, Item2 = 0;
  // The customer is handed in, so the form is already inserting and "BtnInclue" is not clicked.
  NaTela(0, Cliente, false, [&](TCadPedidoVenda& Tela) {
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    Chave = Tela.DataSet().FieldByName("PK").AsInteger();
    Digita(Tela, "NumeroPedidoVenda", "700");
    Digita(Tela, "Referencia", "OBRA NOVA");
    Item1 = Item(Tela, 1, Parafuso, "60.00");
    Item2 = Item(Tela, 2, Porca, "40.00");
    TKvClientDataSet& V = Tela.Registro.cdsVendedores;
    // The seller's row is posted before the rows per item, since they take its key, and after the
    // items, whose keys they take as well.
    V.Append();
    V.FieldByName("FK_PEDIDOVENDA").SetAsInteger(Chave);
    V.FieldByName("FK_VENDEDOR").SetAsInteger(Vendedor);
    V.Post();
    for (int ItemDoVendedor : {Item1, Item2}) {
      TKvClientDataSet& IV = Tela.Registro.cdsItensPorVendedor;
      IV.Append();
      IV.FieldByName("FK_VENDEDORPEDIDOVENDA").SetAsInteger(V.FieldByName("PK").AsInteger());
      IV.FieldByName("FK_ITENSPEDIDOVENDA").SetAsInteger(ItemDoVendedor);
      IV.FieldByName("VALORCOMISSAO").SetAsString("1.00");
      IV.Post();
    }
    TKvClientDataSet& T = Tela.Registro.cdsDefTituloPedido;
    T.Append();
    T.FieldByName("FK_PEDIDOVENDA").SetAsInteger(Chave);
    T.FieldByName("FK_TIPOPAGAMENTORECEBIMENTO").SetAsInteger(6);
    T.FieldByName("VALORTOTAL").SetAsString("100.00");
    T.Post();
    // Called after the title's row is posted. The last installment takes the odd cent: 33.33 +
    // 33.33 + 33.34 = 100.00, the total of the two items.
    Parcelas(Tela, {"33.33", "33.33", "33.34"});
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    EXPECT_TRUE(NovasMensagens(Antes).empty());
    // The saved order is shown; no next order is started.
    EXPECT_EQ(Tela.Barra().Modo(), 0);
    EXPECT_EQ(Tela.DataSet().FieldByName("NUMEROPEDIDOVENDA").AsString(), "700");
  });
  const std::string P = std::to_string(Chave);
  // The queries are kept as texts and run again after each step, so that all the comparisons look
  // at the same columns in the same order.
  const std::string Cabecalho = "select NUMEROPEDIDOVENDA, REFERENCIA, FK_ENTIDADES, FK_SITUACAOPEDIDO from PEDIDOVENDA"
                                " where PK = " + P;
  const std::string Itens = "select CODIGOITEM, FK_GRADEPRODUTOS, VALORTOTAL from ITENSPEDIDOVENDA where"
                            " FK_PEDIDOVENDA = " + P + " order by CODIGOITEM";
  // The commission rows reach their items through the list procedure.
  const std::string Comissoes = "select V.FK_VENDEDOR, IV.FK_ITENSPEDIDOVENDA from ITENSVENDEDORPEDIDO IV join"
                                " VENDEDORPEDIDOVENDA V on V.PK = IV.FK_VENDEDORPEDIDOVENDA where V.FK_PEDIDOVENDA = " +
                                P + " order by IV.FK_ITENSPEDIDOVENDA";
  const std::string Parcelamento = "select D.NUMEROPARCELA, D.VALOR from DEFINICAOPARCELASPEDIDO D join"
                                   " DEFINICAOTITULOPEDIDO T on T.PK = D.FK_DEFINICAOTITULOPEDIDO where"
                                   " T.FK_PEDIDOVENDA = " + P + " order by D.NUMEROPARCELA";
  // The receivable title made from the order, with its installments joined into one text; it is
  // compared apart from the order's own installment definition, which is another table.
  const std::string Titulo = "select T.VALORTOTAL, T.QUANTIDADEPARCELAS, (select list(P.VALORPARCELA, ' ') from"
                             " PARCPAGARRECEBER P where P.FK_TITULOPAGARRECEBER = T.PK) from TITULOPAGARRECEBER T"
                             " where T.FK_PEDIDOVENDA = " + P;
  const std::string C = std::to_string(Cliente), V = std::to_string(Vendedor);
  const std::string I1 = std::to_string(Item1), I2 = std::to_string(Item2);
  const std::string G1 = std::to_string(Parafuso), G2 = std::to_string(Porca);
  EXPECT_EQ(Sessao.Linhas(Cabecalho), (TLinhas{{"700", "OBRA NOVA", C, "1"}}));
  EXPECT_EQ(Sessao.Linhas(Itens), (TLinhas{{"1", G1, "60.00"}, {"2", G2, "40.00"}}));
  // One row per seller and item; the keys compared are those the form's datasets gave to the items
  // before the save.
  EXPECT_EQ(Sessao.Linhas(Comissoes), (TLinhas{{V, I1}, {V, I2}}));
  EXPECT_EQ(Sessao.Linhas(Parcelamento), (TLinhas{{"1", "33.33"}, {"2", "33.33"}, {"3", "33.34"}}));
  EXPECT_EQ(Sessao.Linhas(Titulo), (TLinhas{{"100.00", "3", "33.33 33.33 33.34"}}));

  // Found and changed: two installments; the title follows.
  NaTela(0, 0, false, [&](TCadPedidoVenda& Tela) {
    Procura(Tela, "700");
    Clica(Tela, "BtnAltera");
    ASSERT_EQ(Tela.Barra().Modo(), 2);
    Digita(Tela, "Referencia", "OBRA VELHA");
    // The order is found through the search in a form opened anew, so the rows changed here are
    // those read back from the database, not left over from the insert.
    Parcelas(Tela, {"50.00", "50.00"});
    Clica(Tela, "BtnGrava");
    EXPECT_EQ(Tela.Barra().Modo(), 0);
  });
  EXPECT_EQ(Sessao.Linhas(Cabecalho), (TLinhas{{"700", "OBRA VELHA", C, "1"}}));
  // The items and commissions were not touched in the edit, and must come through the save as they
  // were.
  EXPECT_EQ(Sessao.Linhas(Itens), (TLinhas{{"1", G1, "60.00"}, {"2", G2, "40.00"}}));
  EXPECT_EQ(Sessao.Linhas(Comissoes), (TLinhas{{V, I1}, {V, I2}}));
  EXPECT_EQ(Sessao.Linhas(Parcelamento), (TLinhas{{"1", "50.00"}, {"2", "50.00"}}));
  // The title has followed the change, with two installments of 50 in place of the three and the
  // same total.
  EXPECT_EQ(Sessao.Linhas(Titulo), (TLinhas{{"100.00", "2", "50.00 50.00"}}));

  // An installment moved: the next save is refused whole.
  Sessao.Executa({"insert into HISTORICOPARCPAGARRECEBER (FK_PARCPAGARRECEBER, FK_STATUSPARCPAGARRECEBER, DATA)"
                  " select P.PK, 10, current_date from PARCPAGARRECEBER P where P.NUMERODAPARCELA = 1"});
  // The first installment now has an entry in its history. The form still opens the order for
  // editing; it is the save that finds the movement and refuses.
  NaTela(0, 0, false, [&](TCadPedidoVenda& Tela) {
    Procura(Tela, "700");
    Clica(Tela, "BtnAltera");
    Digita(Tela, "Referencia", "RECUSADA");
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    const std::vector<std::string> Novas = NovasMensagens(Antes);
    // One message and no more; its text is searched rather than compared whole, so wording around
    // the sentence does not matter.
    ASSERT_EQ(Novas.size(), 1u);
    EXPECT_NE(Novas[0].find("Pedido já possui títulos com movimentação financeira."), std::string::npos) << Novas[0];
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnCancela");
  });
  // The new reference must not have reached the table either: the refusal undoes the header along
  // with everything else.
  EXPECT_EQ(Sessao.Linhas(Cabecalho), (TLinhas{{"700", "OBRA VELHA", C, "1"}}));
  EXPECT_EQ(Sessao.Linhas(Parcelamento), (TLinhas{{"1", "50.00"}, {"2", "50.00"}}));
  EXPECT_EQ(Sessao.Linhas(Titulo), (TLinhas{{"100.00", "2", "50.00 50.00"}}));

  // Deleted, once the installment is open again: no row of it is left.
  Sessao.Executa({"delete from HISTORICOPARCPAGARRECEBER where FK_STATUSPARCPAGARRECEBER = 10"});
  NaTela(0, 0, false, [&](TCadPedidoVenda& Tela) {
    Procura(Tela, "700");
    Roteiro.Responde("Sim");
    Clica(Tela, "BtnExclue");
  });
  EXPECT_TRUE(Sessao.Linhas(Cabecalho).empty());
  // Items, commissions, installments and title are each looked up on their own, as a row orphaned
  // in one of them would not show in the header's query.
  EXPECT_TRUE(Sessao.Linhas(Itens).empty());
  EXPECT_TRUE(Sessao.Linhas(Comissoes).empty());
  EXPECT_TRUE(Sessao.Linhas(Parcelamento).empty());
  EXPECT_TRUE(Sessao.Linhas(Titulo).empty());
}


// Money as the currency columns read back, with that many decimals.
std::string Decimais(double Valor, int Casas = 2) {
  char Texto[40];
  // Rounds to the wanted number of places and fills with zeros, so 30 becomes "30.00", the form in
  // which the database values are compared.
  std::snprintf(Texto, sizeof Texto, "%.*f", Casas, Valor);
  return Texto;
}
// The same text from a decimal value, without a detour through floating point.
std::string Decimais(const TDecimal& Valor, int Casas = 2) { return Valor.ComEscala(Casas).ParaTexto(); }
// For the tax rules, whose inputs for the shares are plain doubles while the apportionment returns
// decimals.
double Real(const TDecimal& Valor) { return static_cast<double>(Valor.ParaReal()); }

// The money path: two goods items and a service to a legal person, taxed
// and apportioned by the form's totals, three installments from the payment
// condition and two sellers by their toolbar, saved through the form and
// read back from the database, each equal to the rules' answer for the
// same inputs.
TEST_F(PedidoVendaPeloServidor, PedidoTributadoRateadoParceladoComDoisVendedores) {
  namespace RPV = RegrasPedidoVenda;
  namespace RTI = RegrasTributacaoItem;
  ASSERT_TRUE(Sessao.PorTcp());
  Sessao.Executa({"update or insert into CONFIGURACAOFATURAMENTO (PK, FK_EMPRESAS, CALCULABASEICMSDIFERIDO)"
                  " values (1, 1, 'N') matching (FK_EMPRESAS)",
                  "update OPNOTAFISCAL set CALCULAICMS = 'S', CALCULAIPI = 'S', CALCULAICMSSUBSTTRIB = 'N',"
                  " GERAFINANCEIRO = 'S', DEFINEPARCELAMENTOPEDIDO = 'S', PERCENTUALISS = 2, PERCENTUALIR = 1.5,"
                  " PERCENTUALPIS = 0.65, PERCENTUALCOFINS = 3, PERCENTUALCSLL = 1 where PK = 20",
                  "insert into CONDICAOPAGAMENTO (PK, CODIGO, DESCRICAO, NUMEROPARCELAS, UTILIZATITULOSRECEBER,"
                  " FK_TIPOPAGAMENTORECEBIMENTO, FK_GRUPOEMPRESAS) values (60, 60, 'TRES VEZES', 3, 'S', 6, 1)"});
  // These settings steer the form; the expected values further down get the same choices written
  // by hand in Impostos. Whoever changes one here has to change it there too, or the two sides
  // will part.
  Configura("CONFIGURACAOLOJA", "FINANCEIROPELOPEDIDO = 'S', VARIOSVENDEDORESNOTAPEDIDO = 'S',"
                                " CALCULACOMISSAOPORITEM = 'S', FK_TIPOCALCULOICMSDEFAULT = 1,"
                                " FRETESEGURODESPACESSBASEIPI = 'N'");
  const int Cliente = NovoCliente("600", "INDUSTRIA");
  const int Ana = NovoVendedor("42", "ANA"), Bia = NovoVendedor("43", "BIA");
  // Ana's 3 % is added to the product's own commission, Bia's 4 % is not. The pair is repeated in
  // the loop that works out the expected commissions.
  Sessao.Executa({"update VENDEDOR set PERCENTUALCOMISSAO = 3, SOMAPERCCOMISSAOPRODUTO = 'S' where PK = " +
                      std::to_string(Ana),
                  "update VENDEDOR set PERCENTUALCOMISSAO = 4 where PK = " + std::to_string(Bia)});
  // One table feeds both sides, the form's dataset and the rules. The position gives the item's
  // code, and product type 10 marks the service, which gets no item taxes. The second item has an
  // IPI rate of 0, and just the first has a weight and a commission of its own.
  const struct TItem {
    int Produto;
    const char* Valor;
    double Peso;
    int TipoProduto;
    double AliquotaIcms, AliquotaIpi, ComissaoTabela;
  } Itens[] = {{NovoProduto("P600", "CHAPA"), "600.00", 2, 1, 18, 10, 2},
               {NovoProduto("P601", "PERFIL"), "400.00", 0, 1, 12, 0, 0},
               {NovoProduto("S602", "MONTAGEM"), "2000.00", 0, 10, 0, 0, 0}};
  const double Frete = 30, Desconto = 10;

  int Chave = 0;
  NaTela(0, Cliente, false, [&](TCadPedidoVenda& Tela) {
    ASSERT_EQ(Tela.Barra().Modo(), 1);
    Chave = Tela.DataSet().FieldByName("PK").AsInteger();
    Digita(Tela, "NumeroPedidoVenda", "800");
    // The header's freight and discount and the items (their entry is another screen's).
    Tela.DataSet().FieldByName("VALORFRETE").SetAsFloat(Frete);
    Tela.DataSet().FieldByName("DESCONTOVALOR").SetAsFloat(Desconto);
    TKvClientDataSet& I = Tela.Registro.cdsItensPedidoVenda;
    int Codigo = 0;
    for (const TItem& Item : Itens) {
      I.Append();
      I.FieldByName("FK_PEDIDOVENDA").SetAsInteger(Chave);
      I.FieldByName("CODIGOITEM").SetAsInteger(++Codigo);
      I.FieldByName("FK_GRADEPRODUTOS").SetAsInteger(Item.Produto);
      I.FieldByName("FK_TIPOPRODUTO").SetAsInteger(Item.TipoProduto);
      I.FieldByName("QUANTIDADE").SetAsString("1");
      I.FieldByName("VALORUNITARIO").SetAsString(Item.Valor);
      I.FieldByName("VALORTOTAL").SetAsString(Item.Valor);
      I.FieldByName("PESOBRUTO").SetAsFloat(Item.Peso);
      // The flags are set by hand because the entry that would fill them is bypassed. The rules
      // are given the same in IncorporaNoTotal, so the two must agree.
      for (const char* Sim : {"INCORPORANOTOTAL", "GERAFINANCEIRO", "CALCULACOMISSAO", "FATURAMENTO"})
        I.FieldByName(Sim).SetAsString("S");
      if (Item.TipoProduto != 10) {
        I.FieldByName("FK_SITUACAOTRIBUTARIAICMS").SetAsInteger(1);
        I.FieldByName("ALIQUOTAICMS").SetAsFloat(Item.AliquotaIcms);
        I.FieldByName("FK_SITUACAOTRIBUTARIAIPI").SetAsInteger(1);
        I.FieldByName("ALIQUOTAIPI").SetAsFloat(Item.AliquotaIpi);
      }
      I.FieldByName("PERCENTUALCOMISSAO").SetAsFloat(Item.ComissaoTabela);
      I.Post();
    }
    // As the discount and freight edits leave: shares, the items' taxes, the totals.
    Tela.CalculaTotais(true);
    // The condition is typed after the totals are worked out, since the installments divide the
    // net total.
    auto* Condicao = Tela.DBLCFK_CondicaoPagamento;
    Driver::Clica(*Condicao->Edit());
    Driver::Digita("60");
    Driver::Pressiona(Teclas::VK_TAB);
    ASSERT_EQ(Tela.Registro.cdsDefParcelasPedido.RecordCount(), 3);
    auto* Pagina = Driver::Procura<TTabSheet>(Tela, "TabVendedores");
    Pagina->PageControl()->SetActivePage(Pagina);
    // Typed by their codes, as a user would, whereas the expected rows use the keys returned by
    // the registrations.
    for (const char* Vendedor : {"42", "43"}) {
      Clica(Tela, "BtnInclueVendedores");
      TWinControl* Lookup = dynamic_cast<TKvDbLookupComboBox*>(Tela.FindComponent("DBLCFK_Vendedor"))->Edit();
      Driver::Clica(*Lookup);
      Driver::Digita(Vendedor);
      Driver::Pressiona(Teclas::VK_TAB);
      Clica(Tela, "BtnGravaVendedores");
      // Pressed after each save; the count of two below shows that it takes away nothing that was
      // saved.
      Clica(Tela, "BtnCancelaVendedores");
    }
    ASSERT_EQ(Tela.Registro.cdsVendedores.RecordCount(), 2);
    const size_t Antes = Roteiro.Textos().size();
    Clica(Tela, "BtnGrava");
    // If a message did appear, its text is printed, because the cause of a refused save is
    // otherwise hard to tell from a failed test.
    EXPECT_TRUE(NovasMensagens(Antes).empty()) << (NovasMensagens(Antes).empty() ? "" : NovasMensagens(Antes)[0]);
    Roteiro.Responde("Sim");
    // After a save that failed the form would still be inserting; it is cancelled, with the answer
    // prepared above, so that it can close.
    if (Tela.Barra().Modo() != 0) Clica(Tela, "BtnCancela");
  });

  // The rules' answer for the same inputs.
  std::vector<RPV::TItemRateio> ParaRatear;
  const auto Dec = [](double V) { return TDecimal::DeDuplo(V, 6); };
  // The apportionment takes the items in table order, so Partes[N] is the share of Itens[N] in all
  // the loops below.
  for (const TItem& Item : Itens) ParaRatear.push_back({true, TDecimal::DeTexto(Item.Valor), Dec(Item.Peso)});
  // The discount goes first in this list and the freight second; both are doubles in the test, so
  // swapping them would compile and give other shares.
  const std::vector<RPV::TRateio> Partes = RPV::RateiaPedido(ParaRatear, {Dec(Desconto), Dec(Frete), {}, {}});
  // The conditions under which the form taxes the items. SimplesNacional is read from the store's
  // settings because the test does not set it; the rest repeats what was configured or belongs to
  // the customer.
  const RTI::TPedidoImpostos Impostos{.FreteSeguroDespAcessBaseIpi = "N",
                                      .FK_TipoCalculoIcms = 1,
                                      .SimplesNacional = CampoConfiguracaoLoja("SimplesNacional").AsString(),
                                      .CalculaBaseIcmsDiferido = "N",
                                      .CalculaIcmsSubstTrib = "N",
                                      .ConsumidorFinal = "N",
                                      .ContribuinteIcms = "S"};
  std::vector<RPV::TItemTotais> ParaTotalizar;
  TLinhas ItensEsperados;
  for (size_t N = 0; N < std::size(Itens); ++N) {
    const TItem& Item = Itens[N];
    // The item gets its shares of freight and discount before it is taxed, so the steps below see
    // the same amounts the form had when it worked out the totals.
    RTI::TItemPedido Tributado{.FK_SituacaoTributariaIcms = Item.TipoProduto != 10 ? 1 : 0,
                               .FK_SituacaoTributariaIpi = Item.TipoProduto != 10 ? 1 : 0,
                               .ValorTotal = std::stod(Item.Valor),
                               .FreteProporcional = Real(Partes[N].Frete),
                               .DescontoProporcional = Real(Partes[N].Desconto),
                               .AliquotaIpi = Item.AliquotaIpi,
                               .AliquotaIcms = Item.AliquotaIcms};
    if (Item.TipoProduto != 10) {
      // Both steps write into the same item, and the IPI runs first, so the ICMS step receives an
      // item that already carries the IPI's results.
      RTI::PassoIpi(Tributado, Impostos);
      RTI::PassoIcms(Tributado, Impostos);
    }
    const auto D = [](long double V) { return static_cast<double>(V); };
    const auto Centavos = [](long double V) { return TDecimal::DeReal(V, 2); };
    // The taxes are brought to cents here, before they are added up. Adding unrounded values and
    // rounding the sum could differ by a cent from the stored items.
    ParaTotalizar.push_back({.Servico = Item.TipoProduto == 10,
                             .IncorporaNoTotal = true,
                             .Quantidade = TDecimal(1, 0),
                             .ValorTotal = TDecimal::DeTexto(Item.Valor),
                             .BaseIcms = Centavos(Tributado.BaseIcms),
                             .ValorIcms = Centavos(Tributado.ValorIcms),
                             .BaseIpi = Centavos(Tributado.BaseIpi),
                             .ValorIpi = Centavos(Tributado.ValorIpi),
                             .PesoBruto = Dec(Item.Peso),
                             .Rateio = Partes[N]});
    // A service has no item taxes.
    const auto Imposto = [&Item, &D](long double V) { return Item.TipoProduto == 10 ? "null" : Decimais(D(V)); };
    // The columns follow the order of the select on ITENSPEDIDOVENDA further down. For the service
    // the four taxes are the text "null", as an empty column reads, and not "0.00".
    ItensEsperados.push_back({std::to_string(N + 1), Decimais(Partes[N].Frete), Decimais(Partes[N].Desconto),
                              Imposto(Tributado.BaseIpi), Imposto(Tributado.ValorIpi), Imposto(Tributado.BaseIcms),
                              Imposto(Tributado.ValorIcms)});
  }
  // The retention percentages come from the order type as stored, so the figures written in the
  // update at the start are not repeated here.
  const LeiturasPedidoVenda::TTipoPedido Tipo = LeiturasPedidoVenda::TipoPedido(20);
  const RPV::TTotaisPedido T = RPV::CalculaTotaisPedido(
      ParaTotalizar, {.DataEmissao = Date(),
                      .TipoCalculoIcms = 1,
                      .DescontoValor = Dec(Desconto),
                      .ValorFrete = Dec(Frete),
                      .Percentuais = {Tipo.PercentualIss, Tipo.PercentualIr, Tipo.PercentualPis, Tipo.PercentualCofins,
                                      Tipo.PercentualCsll},
                      .PessoaJuridica = true,
                      .ForcaRateio = true});
  // Two datasets in memory stand in for the form's title and installments, with the fields
  // declared by hand, so that the installment rule can run without the form.
  TClientDataSet Definicao, Parcelas;
  Definicao.FieldDefs = {{.Name = "PK", .DataType = TFieldType::ftInteger},
                         {.Name = "ValorTotal", .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18},
                         {.Name = "Fk_TipoPagamentoRecebimento", .DataType = TFieldType::ftInteger},
                         {.Name = "CalcTipoPagamento", .DataType = TFieldType::ftString, .Size = 60},
                         {.Name = "NumeroParcelas", .DataType = TFieldType::ftInteger}};
  Definicao.CreateDataSet();
  Definicao.Append();
  // The net total worked out by the rules is the amount to be divided, not one read from the saved
  // order, which keeps the expected side independent of the form.
  Definicao.FieldByName("ValorTotal").SetAsBCD(T.TotalLiquido);
  Definicao.Post();
  Parcelas.FieldDefs = {{.Name = "Pk", .DataType = TFieldType::ftInteger},
                        {.Name = "FK_DefinicaoTituloPedido", .DataType = TFieldType::ftInteger},
                        {.Name = "NumeroParcela", .DataType = TFieldType::ftInteger},
                        {.Name = "QtdeDiasParcela", .DataType = TFieldType::ftInteger},
                        {.Name = "DataVencimento", .DataType = TFieldType::ftDate},
                        {.Name = "Valor", .DataType = TFieldType::ftBCD, .Size = 2, .Precision = 18},
                        {.Name = "Fk_TipoPagamentoRecebimento", .DataType = TFieldType::ftInteger},
                        {.Name = "Descricao", .DataType = TFieldType::ftString, .Size = 60}};
  Parcelas.CreateDataSet();
  // Fixes the walk below to ascending numbers, the same order the query on the stored installments
  // asks for.
  Parcelas.SetIndexFieldNames("NumeroParcela");
  GeraParcelasPedido(0, 3, Definicao, Date(), Parcelas, "", "N", TDecimal(), "N", TDecimal());
  TLinhas ParcelasEsperadas;
  double SomaParcelas = 0;
  std::string ValoresTitulo;
  for (Parcelas.First(); !Parcelas.Eof(); Parcelas.Next()) {
    const double V = Parcelas.FieldByName("Valor").AsFloat();
    SomaParcelas += V;
    ParcelasEsperadas.push_back({Parcelas.FieldByName("NumeroParcela").AsString(), Decimais(V)});
    // Joined with single blanks, as list() does in the query on the title, so the two texts can be
    // compared directly.
    ValoresTitulo += (ValoresTitulo.empty() ? "" : " ") + Decimais(V);
  }
  TLinhas ComissoesEsperadas, VendedoresEsperados;
  // Ana comes before Bia because the queries sort by the seller's key and she was registered
  // first; the rows are compared position by position.
  for (const auto& [Vendedor, Percentual, Soma] : {std::tuple{Ana, 3.0, true}, std::tuple{Bia, 4.0, false}}) {
    std::vector<RPV::TComissao> Linhas;
    for (size_t N = 0; N < std::size(Itens); ++N) {
      // The commission is taken on the item's value with its share of the discount, and the
      // product's own percentage is passed for both sellers. The Soma flag decides whether that
      // percentage counts, which is why the two sellers differ in more than their rates.
      const RPV::TComissao C = RPV::ComissaoItem(
          {TDecimal::DeDuplo(Percentual, 4), TDecimal::DeDuplo(Percentual, 4), Soma},
          {TDecimal::DeTexto(Itens[N].Valor), Partes[N].Desconto, TDecimal::DeDuplo(Itens[N].ComissaoTabela, 4)});
      Linhas.push_back(C);
      ComissoesEsperadas.push_back({std::to_string(Vendedor), std::to_string(N + 1), Decimais(C.Base),
                                    Decimais(C.Percentual, 4), Decimais(C.Valor)});
    }
    // The seller's totals are made from his rows per item, the same list that was just added to
    // the expected commissions.
    const RPV::TTotaisVendedor Totais = RPV::TotaisVendedor(Linhas);
    VendedoresEsperados.push_back(
        {std::to_string(Vendedor), Decimais(Totais.BaseComissao), Decimais(Totais.ValorComissao)});
  }

  const std::string P = std::to_string(Chave);
  EXPECT_EQ(Sessao.Linhas("select TOTALBRUTO, VALORSERVICO, VALORIR, VALOROUTROSIMPSERV, BASEIPI, TOTALIPI, BASEICMS,"
                          " TOTALICMS, DESCONTOVALOR, TOTALLIQUIDO from PEDIDOVENDA where PK = " + P),
            (TLinhas{{Decimais(T.TotalBruto), Decimais(T.ValorServico), Decimais(T.Retencoes.Ir),
                      Decimais(T.Retencoes.OutrosImpServ), Decimais(T.BaseIpi), Decimais(T.TotalIpi),
                      Decimais(T.BaseIcms), Decimais(T.TotalIcms), Decimais(T.DescontoValor),
                      Decimais(T.TotalLiquido)}}));
  EXPECT_EQ(Sessao.Linhas("select CODIGOITEM, FRETEPROPORCIONAL, DESCONTOPROPORCIONAL, BASEIPI, VALORIPI, BASEICMS,"
                          " VALORICMS from ITENSPEDIDOVENDA where FK_PEDIDOVENDA = " + P + " order by CODIGOITEM"),
            ItensEsperados);
  EXPECT_EQ(Sessao.Linhas("select D.NUMEROPARCELA, D.VALOR from DEFINICAOPARCELASPEDIDO D join DEFINICAOTITULOPEDIDO T"
                          " on T.PK = D.FK_DEFINICAOTITULOPEDIDO where T.FK_PEDIDOVENDA = " + P +
                          " order by D.NUMEROPARCELA"),
            ParcelasEsperadas);
  // Compares the sum as text with two decimals, which drops the tiny errors of adding doubles but
  // would still show a cent lost or gained in the division.
  EXPECT_EQ(Decimais(SomaParcelas), Decimais(T.TotalLiquido));
  EXPECT_EQ(Sessao.Linhas("select V.FK_VENDEDOR, I.CODIGOITEM, IV.BASECOMISSAO, IV.PERCENTUALCOMISSAO,"
                          " IV.VALORCOMISSAO from ITENSVENDEDORPEDIDO IV join VENDEDORPEDIDOVENDA V on"
                          " V.PK = IV.FK_VENDEDORPEDIDOVENDA join ITENSPEDIDOVENDA I on I.PK = IV.FK_ITENSPEDIDOVENDA"
                          " where V.FK_PEDIDOVENDA = " + P + " order by V.FK_VENDEDOR, I.CODIGOITEM"),
            ComissoesEsperadas);
  EXPECT_EQ(Sessao.Linhas("select FK_VENDEDOR, BASECOMISSAO, VALORCOMISSAO from VENDEDORPEDIDOVENDA where"
                          " FK_PEDIDOVENDA = " + P + " order by FK_VENDEDOR"),
            VendedoresEsperados);
  // The installments are sorted in an inner select before they are joined, because list() by
  // itself promises no order and the expected text is in order of number.
  EXPECT_EQ(Sessao.Linhas("select T.VALORTOTAL, T.QUANTIDADEPARCELAS, (select list(P.VALORPARCELA, ' ') from"
                          " (select VALORPARCELA from PARCPAGARRECEBER where FK_TITULOPAGARRECEBER = T.PK"
                          " order by NUMERODAPARCELA) P) from TITULOPAGARRECEBER T where T.FK_PEDIDOVENDA = " + P),
            (TLinhas{{Decimais(T.TotalLiquido), "3", ValoresTitulo}}));
}

}  // namespace

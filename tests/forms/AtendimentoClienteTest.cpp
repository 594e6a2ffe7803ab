// The customer service records: the return kind that empties and locks the
// return date and time, codes per company, the times of day, the order and
// quotation forms by the company's settings, the tree of linked records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Lib/controls/CLibToolBar.h"
#include "Lib/core/ArquivoIniCliente.h"
#include "Lib/core/LibFuncoesLoja.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"
#include "platform/data/Field.h"
#include "platform/interacao/Interacao.h"
#include "platform/ui/SemJanela.h"
#include "platform/ui/TreeView.h"
#include "tests/forms/SessaoTelas.h"

namespace {

using Driver = TDriverSemJanela;

// The cases write records straight to the database, open the form on one of them and press its
// buttons by name. What the form did is read from its fields, from the messages caught by Roteiro
// and from the windows caught by Janelas.
class Atendimento : public ::testing::Test {
protected:
  void SetUp() override {
    // Customer 10 is the one Registro links to, and company 2 lets the same code exist twice.
    // Generated keys start at 100, clear of the keys 1 to 3 written by hand. The sales settings
    // row must exist because the cases later change it with a plain update.
    Sessao.Executa({"insert into ENTIDADES (PK, CODIGO, NOME, CLIENTE, FK_GRUPOEMPRESAS) values (10, 10, 'CLIENTE', 'S', 1)",
                    "insert into EMPRESAS (PK, CODIGO, NOME) values (2, 2, 'OUTRA')",
                    "alter sequence G_ATENDIMENTOCLIENTE restart with 100",
                    "insert into CONFIGURACAOVENDAS (PK, FK_EMPRESAS) values (901, 1)"});
  }
  std::unique_ptr<TTelaGenerica> Abre(int Chave = 0) {
    auto Tela = std::make_unique<TTelaGenerica>(nullptr, TelaDaClasse("TCadAtendimentoCliente"));
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(Tela->Abre(Chave));
    Tela->Show();
    return Tela;
  }
  static void Clica(TTelaGenerica& Tela, const std::string& Botao) {
    auto* B = Driver::Procura<TControl>(Tela, Botao);
    ASSERT_NE(B, nullptr) << Botao;
    B->Click();
  }
  static TField& Campo(TTelaGenerica& Tela, const std::string& Nome) { return Tela.DataSet().FieldByName(Nome); }
  // The messages that came after the first Antes ones. The caller takes the count before the
  // action, so earlier messages do not mix in. Both iterators must come from the same vector,
  // hence the local.
  std::vector<std::string> NovasMensagens(size_t Antes) {
    const std::vector<std::string> T = Roteiro.Textos();
    return {T.begin() + static_cast<long>(Antes), T.end()};
  }
  // Anterior goes into the statement as SQL, without quotes, so it is either null or a key such as
  // 2. The day is one digit from 1 to 9 after the fixed zero: key 1 gives 2026-01-02 and key 3
  // gives 2026-01-04.
  void Registro(int Pk, int Empresa, int Codigo, const std::string& Anterior = "null") {
    Sessao.Executa({"insert into ATENDIMENTOCLIENTE (PK, CODIGO, FK_EMPRESAS, FK_ENTIDADES, FK_ATENDIMENTOCLIENTE,"
                    " FK_TIPORETORNOATENDIMENTO, DATA, HORAINICIO, DESCRICAO) values (" +
                    std::to_string(Pk) + ", " + std::to_string(Codigo) + ", " + std::to_string(Empresa) + ", 10, " +
                    Anterior + ", 2, '2026-01-0" + std::to_string(Pk % 9 + 1) + "', '09:00', 'REGISTRO " +
                    std::to_string(Pk) + "')"});
  }

  TSessaoTelas Sessao;
  TDriverSemJanela Janelas;
  TRoteiroInteracao Roteiro;
};

}  // namespace

TEST_F(Atendimento, NovoSemRetornoECodigoPorEmpresa) {
  // Code 5 is already taken, but in company 2, so it must not stop the first save below.
  Registro(1, 2, 5);
  auto Tela = Abre();
  Clica(*Tela, "BtnInclue");
  // A new record starts on return kind 1, the one that locks the return date and time, which is
  // why both are off and null below.
  EXPECT_EQ(Campo(*Tela, "FK_TIPORETORNOATENDIMENTO").AsInteger(), 1);
  EXPECT_EQ(Campo(*Tela, "DATA").AsDateTime(), Date());
  for (const char* C : {"DataRetorno", "HoraRetorno"}) {
    EXPECT_FALSE(Tela->ControleDoCampo(C)->Enabled()) << C;
    EXPECT_TRUE(Campo(*Tela, C).IsNull()) << C;
  }
  const size_t Antes = Roteiro.Textos().size();
  // The same code is saved twice: the first save is accepted and the second must be refused.
  for (int I = 0; I < 2; ++I) {
    // The first pass finds the form already inserting from the click above, so the button is
    // pressed again only once that record was saved.
    if (Tela->Barra().Modo() != 1) Clica(*Tela, "BtnInclue");
    Campo(*Tela, "CODIGO").SetAsInteger(5);
    Campo(*Tela, "FK_ENTIDADES").SetAsInteger(10);
    Campo(*Tela, "DESCRICAO").SetAsString("LIGOU");
    Clica(*Tela, "BtnGrava");
  }
  // Exactly one message over the two passes, which means the first save raised none.
  EXPECT_EQ(NovasMensagens(Antes), std::vector<std::string>{"Código já existe"});
  // The codes 5 that were stored, one in each company; a third entry would mean that the repeated
  // save went through.
  EXPECT_EQ(Sessao.Valor("select list(FK_EMPRESAS, ' ') from (select FK_EMPRESAS from ATENDIMENTOCLIENTE"
                         " where CODIGO = 5 order by FK_EMPRESAS)"),
            "1 2");
}

TEST_F(Atendimento, RetornoCodigoUmLimpaETrava) {
  Registro(1, 1, 1);
  // Gives the record a return date and time, so that there is something to clear when the kind
  // changes.
  Sessao.Executa({"update ATENDIMENTOCLIENTE set DATARETORNO = '2026-02-01', HORARETORNO = '10:00' where PK = 1"});
  auto Tela = Abre(1);
  EXPECT_TRUE(Tela->ControleDoCampo("DataRetorno")->Enabled());
  Clica(*Tela, "BtnAltera");
  // The kind is set in the field and not through its control, so the clearing and the lock have to
  // follow the change of the data.
  Campo(*Tela, "FK_TIPORETORNOATENDIMENTO").SetAsInteger(1);
  EXPECT_TRUE(Campo(*Tela, "DATARETORNO").IsNull());
  EXPECT_TRUE(Campo(*Tela, "HORARETORNO").IsNull());
  EXPECT_FALSE(Tela->ControleDoCampo("DataRetorno")->Enabled());
  // Another kind must unlock the date again within the same edit.
  Campo(*Tela, "FK_TIPORETORNOATENDIMENTO").SetAsInteger(3);
  EXPECT_TRUE(Tela->ControleDoCampo("DataRetorno")->Enabled());
}

TEST_F(Atendimento, HorasDoDia) {
  Registro(1, 1, 1);
  auto Tela = Abre(1);
  Clica(*Tela, "BtnAltera");
  // The values sit at the edges: 23:59 is the last time accepted, while 24:00 and 10:60 are one
  // past in the hour and in the minute. A mask with nothing but its colon counts as not filled in
  // and is accepted.
  const struct {
    const char *Campo, *Texto;
    bool Recusada;
  } Casos[] = {{"HoraInicio", "24:00", true}, {"HoraInicio", "10:60", true}, {"HoraInicio", "23:59", false},
               {"HoraFinal", "", false},      {"HoraFinal", "  :  ", false}, {"HoraRetorno", "25:10", true}};
  for (const auto& C : Casos) {
    SCOPED_TRACE(std::string(C.Campo) + " " + C.Texto);
    auto* Edit = dynamic_cast<TCustomEdit*>(Tela->ControleDoCampo(C.Campo));
    ASSERT_NE(Edit, nullptr);
    Edit->SetText(C.Texto);
    const size_t Antes = Roteiro.Textos().size();
    // SetText does not move the focus, so the exit handler that checks the time is called by hand.
    if (Edit->OnExit) Edit->OnExit(Edit);
    EXPECT_EQ(NovasMensagens(Antes), C.Recusada ? std::vector<std::string>{"Hora inválida."} : std::vector<std::string>{});
  }
}

TEST_F(Atendimento, PedidoEOrcamentoPelaConfiguracao) {
  Registro(1, 1, 1);
  // The defaults the reduced order form opens with.
  Sessao.Executa({
      "insert into OPNOTAFISCAL (PK, CODIGOOPNOTA, DESCRICAO, TIPO, FK_GRUPOEMPRESAS) values (20, 20, 'VENDA', 'S', 1)",
      "insert into TABELAPRECOVENDA (PK, CODIGOTABELAPRECO, DESCRICAO, FK_GRUPOEMPRESAS) values (30, 30, 'VAREJO', 1)",
      "update or insert into CONFIGURACAOLOJA (PK, FK_EMPRESAS, FK_OPNOTAFISCALORCAMENTO, FK_TIPOCALCULOICMSDEFAULT)"
      " values (1, 1, 20, 1) matching (FK_EMPRESAS)",
  });
  // 30 is the price table inserted above.
  GravaIniCliente("Client", "TabelaPreco", "30");
  auto Tela = Abre(1);
  // The order form of the setting ("N" the full one, any other the reduced
  // one), a new order of the record's customer at once.
  const struct {
    // Ajuste is SQL text with its own quotes, so that the table of quotations below can also pass
    // null.
    const char *Ajuste, *Classe;
  } Pedidos[] = {{"'R'", "TCadPedidoVendaReduzido"}, {"'N'", "TCadPedidoVenda"}};
  int Cliente = 0;
  for (const auto& C : Pedidos) {
    SCOPED_TRACE(C.Ajuste);
    Sessao.Executa({std::string("update CONFIGURACAOVENDAS set TIPOTELAPEDIDOVENDA = ") + C.Ajuste +
                    " where FK_EMPRESAS = 1"});
    // The setting was changed by SQL, outside the program, so the loaded settings are read again
    // before the click.
    RecarregaConfiguracaoLoja();
    // Back to 0 on each pass, so that the customer seen in the pass before cannot satisfy the
    // check.
    Cliente = 0;
    // Runs while the click below is still in progress. It reads the customer only if the form
    // opened in insert mode, otherwise Cliente stays 0 and the check fails; then Escape closes the
    // form so that the click can return.
    Janelas.QuandoAbrir([&Cliente](TCustomForm& F) {
      auto& Pedido = dynamic_cast<TTelaGenerica&>(F);
      if (Pedido.Barra().Modo() == 1) Cliente = Pedido.DataSet().FieldByName("FK_ENTIDADES").AsInteger();
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    // Leaving the new order is confirmed.
    Roteiro.Responde("Sim");
    // The window handler and the answer must both be in place by now, as the click opens the form
    // and waits for it to close.
    Clica(*Tela, "BtnPedido");
    EXPECT_EQ(Janelas.Mostrados().back().Classe, C.Classe);
    EXPECT_EQ(Cliente, 10);
  }
  // The quotation form of the setting ("N" the full one, any other the
  // reduced one), a new quotation of the record's customer at once.
  const struct {
    const char *Ajuste, *Classe;
  } Orcamentos[] = {{"null", "TCadOrcamentoReduzido"}, {"'R'", "TCadOrcamentoReduzido"}, {"'N'", "TCadOrcamento"}};
  // Same steps as for the orders, with one more row: a setting that is null must also open the
  // reduced form.
  for (const auto& C : Orcamentos) {
    SCOPED_TRACE(C.Ajuste);
    Sessao.Executa({std::string("update CONFIGURACAOVENDAS set TIPOTELAORCAMENTO = ") + C.Ajuste + " where FK_EMPRESAS = 1"});
    RecarregaConfiguracaoLoja();
    Cliente = 0;
    Janelas.QuandoAbrir([&Cliente](TCustomForm& F) {
      auto& Orcamento = dynamic_cast<TTelaGenerica&>(F);
      if (Orcamento.Barra().Modo() == 1) Cliente = Orcamento.DataSet().FieldByName("FK_ENTIDADES").AsInteger();
      Driver::Pressiona(Teclas::VK_ESCAPE);
    });
    Roteiro.Responde("Sim");
    Clica(*Tela, "BtnOrcamento");
    EXPECT_EQ(Janelas.Mostrados().back().Classe, C.Classe);
    EXPECT_EQ(Cliente, 10);
  }
}

// 1 <- 2 <- 3: the same three from any of them, each under the one it follows.
TEST_F(Atendimento, ArvoreDosVinculados) {
  Registro(1, 1, 1);
  Registro(2, 1, 2, "1");
  Registro(3, 1, 3, "2");
  // Opened from the head, the middle and the end of the chain, so the links have to be followed
  // both ways.
  for (int Pk : {1, 2, 3}) {
    SCOPED_TRACE(Pk);
    auto Tela = Abre(Pk);
    auto* Arvore = Driver::Procura<TTreeView>(*Tela, "TVAtendimentos");
    ASSERT_NE(Arvore, nullptr);
    EXPECT_EQ(Arvore->Items().Count(), 3);
    const TTreeNode* Topo = Arvore->Items().GetFirstNode();
    ASSERT_NE(Topo, nullptr);
    // A node's Data is the key of its record, which the checks below use to follow the chain.
    EXPECT_EQ(Topo->Data(), 1);
    ASSERT_EQ(Topo->Count(), 1);
    EXPECT_EQ(Topo->Item(0)->Data(), 2);
    ASSERT_EQ(Topo->Item(0)->Count(), 1);
    EXPECT_EQ(Topo->Item(0)->Item(0)->Data(), 3);
    EXPECT_EQ(Topo->Item(0)->Item(0)->Text().substr(0, 4), "3 - ");
    // Whatever the tree had selected, the button must bring the selection to the record the form
    // was opened on.
    Clica(*Tela, "BtnSelecionaNaArvore");
    ASSERT_NE(Arvore->Selected(), nullptr);
    EXPECT_EQ(Arvore->Selected()->Data(), Pk);
  }
}
